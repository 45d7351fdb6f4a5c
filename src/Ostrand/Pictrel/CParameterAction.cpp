/*
 * Relays the action's trigger as a signal that also carries its number and text.
 */
#include "CParameterAction.h"

namespace UW {

CParameterAction::CParameterAction(const QString& text, int id, const QString& parameter, QObject* parent)
    : QAction(text, parent), m_nID(id), m_qsParameter(parameter)
{
    // The members are read when the action fires, so later setID and setParameter calls take
    // effect.
    connect(this, &QAction::triggered, this, [this]() { emit parameterTriggered(m_nID, m_qsParameter); });
}

CParameterAction::~CParameterAction() = default;

} // namespace UW
