#pragma once

#include <QHash>
#include <QString>
#include <QVector>
#include <QWidget>

#include "CEventDeliverer.h"

namespace VantrelTest {

struct RecordedEvent
{
    int type;
    int id;
    int value;
    QString text;
    void* data;
};

// A deliverer that records every event offered to it and answers a set bool
// per type (false unless told otherwise), so tests see exactly what climbs.
class CRecordingDeliverer : public UW::CEventDeliverer
{
public:
    explicit CRecordingDeliverer(UW::CEventDeliverer* parent = nullptr);

    void setAnswer(int type, bool consumed) { m_answers[type] = consumed; }
    void setDefaultAnswer(bool consumed) { m_defaultAnswer = consumed; }

    const QVector<RecordedEvent>& events() const { return m_events; }
    QVector<RecordedEvent> eventsOfType(int type) const;
    int count(int type) const;
    // The last event of that type; a default event with type -1 when none.
    RecordedEvent last(int type) const;
    void clear() { m_events.clear(); }

    // Sends as a sender would (to this deliverer's parent).
    void send(int type, int id = 0, int value = 0, const QString& text = QString(), void* data = nullptr);

    bool handleEvent(int type, int id, int value, QString text, void* data) override;

private:
    QVector<RecordedEvent> m_events;
    QHash<int, bool> m_answers;
    bool m_defaultAnswer = false;
};

// A plain widget that is a recording deliverer: the parent of widgets under
// test, standing for the host or a table.
class CRecordingWidget : public QWidget, public CRecordingDeliverer
{
public:
    explicit CRecordingWidget(QWidget* parent = nullptr);
    // The recording part dies before QWidget deletes the children: none of
    // them may deliver to it from their own destruction (focus-out, hide).
    ~CRecordingWidget() override;
};

} // namespace VantrelTest
