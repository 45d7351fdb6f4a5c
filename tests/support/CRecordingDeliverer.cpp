/*
 * Logs each event offered to a deliverer and replies with a preset answer, while sending goes to
 * the parent and leaves no entry in the sender's own log.
 */
#include "CRecordingDeliverer.h"

namespace VantrelTest {

CRecordingDeliverer::CRecordingDeliverer(UW::CEventDeliverer* parent)
    : UW::CEventDeliverer(parent)
{
}

QVector<RecordedEvent> CRecordingDeliverer::eventsOfType(int type) const
{
    QVector<RecordedEvent> result;
    for (const RecordedEvent& e : m_events) {
        if (e.type == type)
            result.append(e);
    }
    return result;
}

int CRecordingDeliverer::count(int type) const
{
    return eventsOfType(type).size();
}

RecordedEvent CRecordingDeliverer::last(int type) const
{
    // Scans from the newest entry back; an empty log starts at -1 and skips the loop.
    for (int i = m_events.size() - 1; i >= 0; --i) {
        if (m_events[i].type == type)
            return m_events[i];
    }
    return RecordedEvent{-1, 0, 0, QString(), nullptr};
}

void CRecordingDeliverer::send(int type, int id, int value, const QString& text, void* data)
{
    deliverEvent(type, id, value, text, data);
}

bool CRecordingDeliverer::handleEvent(int type, int id, int value, QString text, void* data)
{
    m_events.append(RecordedEvent{type, id, value, text, data});
    // Types without a set answer fall back to the default.
    return m_answers.value(type, m_defaultAnswer);
}

CRecordingWidget::CRecordingWidget(QWidget* parent)
    : QWidget(parent)
    , CRecordingDeliverer(UW::castEventDeliverer(parent))
{
}

CRecordingWidget::~CRecordingWidget()
{
    // Runs in the destructor body, while the recording base is still alive.
    UW::detachChildDeliverers(this, this);
}

} // namespace VantrelTest
