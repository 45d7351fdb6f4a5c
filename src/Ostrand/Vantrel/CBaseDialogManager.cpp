#include "CBaseDialogManager.h"

#include <QWidget>

template class tavvik::CSingletonT<UW::CBaseDialogManager>;

namespace UW {

CBaseDialogManager::CBaseDialogManager()
    : m_bLocked(false)
{
}

CBaseDialogManager::~CBaseDialogManager() = default;

void CBaseDialogManager::registerDialog(QWidget* dialog)
{
    m_dialogs.insert(dialog, false);
}

void CBaseDialogManager::removeDialog(QWidget* dialog)
{
    m_dialogs.remove(dialog);
}

void CBaseDialogManager::setLock(bool lock)
{
    if (lock == m_bLocked)
        return;
    m_bLocked = lock;
    // Hiding or showing runs user handlers that may destroy dialogs (which
    // leave the map): walk a snapshot and skip whatever has left.
    const QList<QWidget*> dialogs = m_dialogs.keys();
    for (QWidget* dialog : dialogs) {
        if (!dialog)
            continue;
        auto it = m_dialogs.find(dialog);
        if (it == m_dialogs.end())
            continue;
        if (lock) {
            it.value() = dialog->isVisible();
            dialog->hide();
        } else if (it.value()) {
            dialog->show();
        }
    }
}

} // namespace UW
