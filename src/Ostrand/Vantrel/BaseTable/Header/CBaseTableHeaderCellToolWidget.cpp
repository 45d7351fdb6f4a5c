/*
 * Places the lock and hide buttons side by side and turns their clicks into column requests. A
 * click does not change the state here: the lock button's look and m_bCurrentlyLocked change when
 * setCurrentlyLocked is called.
 */
#include "CBaseTableHeaderCellToolWidget.h"

#include "CPushButton.h"
#include "EventTypes.h"

namespace UW {

namespace {
const int kHideButtonID = 0;
const int kLockButtonID = 1;
const char* const kLockImage = "img_column_header_lock";
const char* const kUnlockImage = "img_column_header_unlock";
} // namespace

CBaseTableHeaderCellToolWidget::CBaseTableHeaderCellToolWidget(int columnID, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_basetableheadercelltoolwidget"), false, parent)
    , m_flag(BTF_DEFAULT)
    , m_pHideButton(nullptr)
    , m_pLockButton(nullptr)
    , m_bCurrentlyLocked(false)
    , m_nColumnID(columnID)
{
    // The lock button comes first because its width places the hide button: a lock button 16 wide
    // puts the other at x = 16.
    m_pLockButton = new CPushButton(QLatin1String(kLockImage), kLockButtonID, this);
    m_pLockButton->setToolTip(QStringLiteral("锁定列"));
    m_pLockButton->move(0, 0);
    m_pHideButton = new CPushButton(QStringLiteral("img_column_header_hide"), kHideButtonID, this);
    m_pHideButton->setToolTip(QStringLiteral("隐藏列"));
    m_pHideButton->move(m_pLockButton->width(), 0);
    setFixedSize(m_pLockButton->width() + m_pHideButton->width(),
                 std::max(m_pLockButton->height(), m_pHideButton->height()));
    // Needs both buttons, so it comes last.
    setCurrentlyLocked(false);
}

void CBaseTableHeaderCellToolWidget::setCurrentlyLocked(bool locked)
{
    m_bCurrentlyLocked = locked;
    // The image and tooltip name what a click will do, not the current state.
    m_pLockButton->setImage(QLatin1String(locked ? kUnlockImage : kLockImage));
    m_pLockButton->setToolTip(locked ? QStringLiteral("解锁列") : QStringLiteral("锁定列"));
    // A locked column stays in view, so it cannot be hidden.
    m_pHideButton->setEnabled(!locked);
}

void CBaseTableHeaderCellToolWidget::setFlag(EBaseTableFlags flag)
{
    m_flag = flag;
    // Hiding one button neither moves the other nor shrinks the widget.
    m_pLockButton->setVisible(flag.testFlag(BTF_LOCK_BUTTON));
    m_pHideButton->setVisible(flag.testFlag(BTF_HIDE_BUTTON));
}

bool CBaseTableHeaderCellToolWidget::handleEvent(int type, int id, int, QString, void*)
{
    // The value is the wanted state: 1 asks to lock an unlocked column, 0 to unlock a locked one.
    // All other events end here too.
    if (type == EVT_PUSH_BUTTON_CLICKED) {
        if (id == kHideButtonID)
            deliverEvent(EVT_TABLE_SET_COLUMN_VISIBLE, m_nColumnID, 0, QString(), nullptr);
        else if (id == kLockButtonID)
            deliverEvent(EVT_TABLE_SET_COLUMN_LOCKED, m_nColumnID, m_bCurrentlyLocked ? 0 : 1, QString(), nullptr);
    }
    return true;
}

void CBaseTableHeaderCellToolWidget::showEvent(QShowEvent*) {}

} // namespace UW
