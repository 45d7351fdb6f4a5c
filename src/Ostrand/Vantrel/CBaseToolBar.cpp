/*
 * Lines up tool widgets and keeps a total of the width they need. Items and separators both pass
 * through appendItem(), which adds the item's width at that moment; updateItemLength() counts
 * again from scratch after a size change, and clear() falls back to the bare margins. The bar
 * fixes only its height and leaves the width to its owner.
 */
#include "CBaseToolBar.h"

#include <QPainter>

#include "CImageWidget.h"
#include "CLumaret.h"
#include "CWidgetList.h"

namespace UW {

CBaseToolBar::CBaseToolBar(QWidget* parent, int height)
    : CVantrel(QStringLiteral("vomb_birchelwander_basetoolbar"), false, parent)
    , m_pWidgetList(nullptr)
    , m_nHeight(height == -1 ? lumaret()->getSize(QStringLiteral("siz_tool_bar_size")) : height)
    , m_nActualWidth(0)
    , m_nItemMargin(0)
    , m_bShowBorder(false)
{
    createUi();
}

CBaseToolBar::~CBaseToolBar() = default;

void CBaseToolBar::createUi()
{
    setFixedHeight(m_nHeight);
    m_nItemMargin = lumaret()->getSize(QStringLiteral("siz_tool_bar_item_margin"));
    // The left and right margins, needed even without items.
    m_nActualWidth = 2 * m_nItemMargin;
    m_pWidgetList = new CWidgetList(Qt::Horizontal, this);
    m_pWidgetList->setMargin(m_nItemMargin, m_nItemMargin, m_nItemMargin, m_nItemMargin);
    m_pWidgetList->setSpacing(m_nItemMargin);
    setInnerStretchWidget(m_pWidgetList, 0, 0, 0, 0);
    resetInnerWidgetGeometry(size());
}

void CBaseToolBar::appendItem(QWidget* item)
{
    // The gap belongs between items, so the first adds none: margin 4 with items 20 and 30 wide
    // gives 8 + 20 + 4 + 30 = 62.
    if (m_pWidgetList->count() > 0)
        m_nActualWidth += m_nItemMargin;
    m_pWidgetList->addFixedWidget(item, WAN_CENTER, false);
    m_nActualWidth += item->width();
}

void CBaseToolBar::addToolItem(QWidget* item)
{
    if (!item)
        return;
    appendItem(item);
}

void CBaseToolBar::addSeperator()
{
    auto* separator = new CImageWidget(0, QStringLiteral("img_toolbar_seperator"), m_pWidgetList);
    // The bar's own widget: not left hidden when the bar is already shown.
    separator->show();
    appendItem(separator);
}

void CBaseToolBar::updateItemLength(const QWidget* item)
{
    m_pWidgetList->updateWidgetLength(item);
    // Mended: the width the bar needs follows the item's new size.
    int width = 2 * m_nItemMargin;
    const int count = m_pWidgetList->count();
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            width += m_nItemMargin;
        // An entry without a widget counts with its stored length, a negative one as 0.
        if (const QWidget* w = m_pWidgetList->widgetAtConst(i))
            width += w->width();
        else if (const CWidgetListItem* space = m_pWidgetList->getItem(i))
            width += qMax(0, space->m_nLength);
    }
    m_nActualWidth = width;
}

void CBaseToolBar::clear()
{
    m_pWidgetList->clear();
    m_nActualWidth = 2 * m_nItemMargin;
}

void CBaseToolBar::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_bShowBorder) {
        QPainter painter(this);
        painter.setPen(m_borderColor);
        painter.setBrush(Qt::NoBrush);
        // drawRect() with a 1-pixel pen covers one pixel more than the given size, so the 1 is
        // taken off to keep the right and bottom edges visible.
        painter.drawRect(0, 0, width() - 1, height() - 1);
    }
}

} // namespace UW
