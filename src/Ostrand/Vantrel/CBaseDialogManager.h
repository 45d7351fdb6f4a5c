#pragma once

#include <QMap>
#include <QObject>

#include "CSingletonT.h"
#include "VantrelExport.h"

class QWidget;

namespace UW {
class CBaseDialogManager;
}

// One instance for the whole process, created in the library.
extern template class VANTREL_EXPORT tavvik::CSingletonT<UW::CBaseDialogManager>;

namespace UW {

// The registry of live dialogs. setLock(true) hides them all and remembers
// which were visible; setLock(false) shows exactly those again. GUI thread.
class VANTREL_EXPORT CBaseDialogManager : public QObject, public tavvik::CSingletonT<CBaseDialogManager>
{
public:
    CBaseDialogManager();
    ~CBaseDialogManager() override;

    // Enters the dialog as not visible (an existing entry is reset).
    void registerDialog(QWidget* dialog);
    void removeDialog(QWidget* dialog);
    bool isRegistered(QWidget* dialog) const { return m_dialogs.contains(dialog); }
    int dialogCount() const { return m_dialogs.size(); }

    // Locking while locked and unlocking while unlocked change nothing, so a
    // second lock cannot forget which dialogs the user had open.
    void setLock(bool lock);
    bool isLocked() const { return m_bLocked; }

private:
    QMap<QWidget*, bool> m_dialogs;  // dialog -> visible when the lock began
    bool m_bLocked;
};

} // namespace UW
