#pragma once

#include <QMouseEvent>
#include <QVector>

#include <functional>

#include "CRecordingDeliverer.h"

namespace VantrelTest {

// A recording host that can also act on what climbs to it: the hook runs
// after an event is recorded and may write into its data (as a table
// answering a query does); the answer stays the recorder's (setAnswer).
class CHookedHost : public CRecordingWidget
{
public:
    typedef std::function<void(int type, int id, int value, const QString& text, void* data)> Hook;

    explicit CHookedHost(QWidget* parent = nullptr) : CRecordingWidget(parent) {}

    void setHook(Hook hook) { m_hook = std::move(hook); }

    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        const bool answer = CRecordingWidget::handleEvent(type, id, value, text, data);
        if (m_hook)
            m_hook(type, id, value, text, data);
        return answer;
    }

private:
    Hook m_hook;
};

// A recording host that takes the mouse presses reaching it and counts them
// (a press a child ignores climbs here).
class CPressCountingHost : public CRecordingWidget
{
public:
    explicit CPressCountingHost(QWidget* parent = nullptr) : CRecordingWidget(parent) {}

    int presses() const { return m_nPresses; }

protected:
    void mousePressEvent(QMouseEvent*) override { ++m_nPresses; }

private:
    int m_nPresses = 0;
};

// The values of the recorded events of one type, in order.
inline QVector<int> eventValues(const CRecordingDeliverer& host, int type)
{
    QVector<int> result;
    for (const auto& event : host.eventsOfType(type))
        result.append(event.value);
    return result;
}

} // namespace VantrelTest
