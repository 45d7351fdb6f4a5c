#include "CBaseTableColumnListItem.h"

#include <QPainter>
#include <QResizeEvent>

#include "CCheckBox.h"
#include "CImage.h"
#include "CJiuGongImage.h"
#include "CLumaret.h"
#include "CSimpleText.h"
#include "EventTypes.h"

namespace UW {

namespace {

const int kTitleX = 55;
const int kTitleFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;  // 0x181

QString rowImage(bool locked)
{
    return locked ? QStringLiteral("img_table_custom_column_item_locked")
                  : QStringLiteral("img_table_custom_column_item_unlocked");
}

int leftMargin()
{
    return lumaret()->getSize(QStringLiteral("siz_table_column_setting_item_left_margin"));
}

int rightMargin()
{
    return lumaret()->getSize(QStringLiteral("siz_table_column_setting_item_right_margin"));
}

} // namespace

CBaseTableColumnListItem::CBaseTableColumnListItem(int columnID, QString title, int width, QWidget* parent)
    : CPushButton(rowImage(true), columnID, 2, 18, 2, 18, parent)
    , m_pCheckBox(new CCheckBox(0, QString(), this))
    , m_pDragImage(std::make_unique<CImage>(QStringLiteral("img_table_column_setting_drag")))
    , m_pRowImage(std::make_unique<CJiuGongImage>(true, QStringLiteral("img_table_column_setting_row"), 10, 17, 1, 6))
    , m_bCurrentlyLocked(false)
    , m_pLockButton(new CPushButton(QStringLiteral("img_btn_table_column_setting_lock"), 0, this))
    , m_qsTitle(std::move(title))
    , m_bHover(false)
    , m_nColumnWidth(width)
    , m_nParam(0)
{
    m_pCheckBox->resize(m_pCheckBox->minimumSizeHint());
    m_pCheckBox->setFocusPolicy(Qt::NoFocus);
    m_pLockButton->setToolTip(QStringLiteral("锁定"));
    m_pLockButton->setFocusPolicy(Qt::NoFocus);
}

CBaseTableColumnListItem::~CBaseTableColumnListItem() = default;

void CBaseTableColumnListItem::select(bool selected)
{
    if (m_bCurrentlyLocked)
        return;
    m_pCheckBox->setChecked(selected);
    m_pLockButton->setEnabled(selected);
}

bool CBaseTableColumnListItem::selected() const
{
    return m_pCheckBox->isChecked();
}

void CBaseTableColumnListItem::setCurrentlyLocked(bool locked)
{
    m_bCurrentlyLocked = locked;
    setJiuGongImage(rowImage(locked), 2, 18, 2, 18);
    m_pLockButton->setImage(locked ? QStringLiteral("img_btn_table_column_setting_unlock")
                                   : QStringLiteral("img_btn_table_column_setting_lock"));
    if (locked)
        raise();
    else
        lower();
    m_pCheckBox->setEnabled(!locked);
    m_pLockButton->setToolTip(locked ? QStringLiteral("解锁") : QStringLiteral("锁定"));
    update();
}

bool CBaseTableColumnListItem::handleEvent(int type, int id, int value, QString text, void* data)
{
    const bool fromLock = data == static_cast<QWidget*>(m_pLockButton);
    switch (type) {
    case EVT_PUSH_BUTTON_MOUSEDOWN:
    case EVT_PUSH_BUTTON_HOVER:
    case EVT_PUSH_BUTTON_MOUSEMOVE:
    case EVT_PUSH_BUTTON_MOUSEUP:
    case EVT_PUSH_BUTTON_LEAVE:
        // Pressing the lock button must never start a drag of the row.
        if (fromLock)
            return true;
        break;
    case EVT_PUSH_BUTTON_CLICKED:
        if (fromLock) {
            deliverEvent(EVT_TABLE_SET_COLUMN_LOCKED, m_nID, m_bCurrentlyLocked ? 0 : 1, QString(), nullptr);
            return true;
        }
        break;
    case EVT_CHECK_BOX_STATE_CHANGED:
        // A hidden column cannot be locked.
        m_pLockButton->setEnabled(value == Qt::Checked);
        break;
    default:
        break;
    }
    return CEventDeliverer::handleEvent(type, id, value, text, data);
}

void CBaseTableColumnListItem::enterEvent(QEvent* event)
{
    CPushButton::enterEvent(event);
    m_bHover = true;
    update();
}

void CBaseTableColumnListItem::leaveEvent(QEvent* event)
{
    CPushButton::leaveEvent(event);
    m_bHover = false;
    update();
}

void CBaseTableColumnListItem::paintEvent(QPaintEvent* event)
{
    CPushButton::paintEvent(event);
    QPainter painter(this);
    m_pRowImage->drawImage(&painter, rect());
    const CSimpleText title(m_qsTitle, QStringLiteral("clr_table_text_default"),
                            QStringLiteral("fnt_table_text_default_fix"));
    title.drawText(&painter, kTitleX, 0, width() - 40, height(), kTitleFlags, false, false);
    if (m_bHover) {
        const QSize size = m_pDragImage->getSize();
        const int x = width() - rightMargin() - leftMargin() - m_pLockButton->width() - size.width();
        m_pDragImage->drawImage(&painter, x, (height() - size.height()) / 2, size.width(), size.height());
    }
}

void CBaseTableColumnListItem::resizeEvent(QResizeEvent* event)
{
    CPushButton::resizeEvent(event);
    const int h = event->size().height();
    m_pCheckBox->move(leftMargin(), (h - m_pCheckBox->height()) / 2);
    m_pLockButton->move(event->size().width() - rightMargin() - m_pLockButton->width(),
                        (h - m_pLockButton->height()) / 2);
}

} // namespace UW
