#pragma once

#include "CVantrel.h"
#include "EBaseTableFlag.h"
#include "VantrelExport.h"

namespace UW {

class CPushButton;

// The lock and hide buttons of a header cell; it also holds the cell's
// locked state. Clicks become requests to the table (lock 29, hide 28) and
// nothing from the buttons climbs further.
class VANTREL_EXPORT CBaseTableHeaderCellToolWidget : public CVantrel
{
    Q_OBJECT

public:
    CBaseTableHeaderCellToolWidget(int columnID, QWidget* parent);

    bool currentlyLocked() const { return m_bCurrentlyLocked; }
    void setCurrentlyLocked(bool locked);
    void setFlag(EBaseTableFlags flag);

    CPushButton* lockButton() const { return m_pLockButton; }
    CPushButton* hideButton() const { return m_pHideButton; }

protected:
    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void showEvent(QShowEvent* event) override;

    EBaseTableFlags m_flag;
    CPushButton* m_pHideButton;
    CPushButton* m_pLockButton;
    bool m_bCurrentlyLocked;
    int m_nColumnID;
};

} // namespace UW
