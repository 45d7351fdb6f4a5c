/*
 * Arranges child widgets as a scrolling grid and shows just the cells that meet the view. A layout
 * runs from fullyRecalcAndUpdate, which has calcRowAndColumn store the grid's measures and decide
 * on the scroll bar, through recalcAndUpdate, which sets the bar's range, to updateByRecalc, which
 * places the cells. Scrolling enters at that last step and reuses the stored measures, so they
 * must match the current list and size. The first widget is the model for the others: its height,
 * and without auto expansion its width, apply to every cell.
 */
#include "CVScrollWidgetTable.h"

#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "CLumaret.h"
#include "EventTypes.h"

namespace UW {

CVScrollWidgetTable::CVScrollWidgetTable(QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_vscrollwidgettable"), false, parent)
    , m_pScrollBar(new QScrollBar(Qt::Vertical, this))
    , m_nAutoExpandWidth(0)
    , m_nCellWidth(0)
    , m_nRowCount(0)
    , m_nColumnCount(0)
    , m_nContentHeight(0)
    , m_nLeftMargin(0)
    , m_nRightMargin(0)
    , m_nTopMargin(0)
    , m_nBottomMargin(0)
    , m_nHSpacing(0)
    , m_nVSpacing(0)
    , m_bScrollBarShown(false)
    , m_bBottomWidgetShown(false)
    , m_pBottomWidget(nullptr)
{
    // The width must be set before the first layout, because calcRowAndColumn subtracts it while
    // the bar is still hidden. The height is given later by fullyRecalcAndUpdate.
    m_pScrollBar->resize(lumaret()->getSize(QStringLiteral("siz_scroll_bar_width")), m_pScrollBar->height());
    m_pScrollBar->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollBar->setMinimum(0);
    m_pScrollBar->hide();
    connect(m_pScrollBar, &QScrollBar::valueChanged, this, &CVScrollWidgetTable::onScrollValueChanged);
}

CVScrollWidgetTable::~CVScrollWidgetTable() = default;

void CVScrollWidgetTable::addWidget(QWidget* widget)
{
    if (!widget)
        return;
    // Qt hides a widget when it moves to a new parent, so a new cell stays out of sight until a
    // layout places and shows it.
    widget->setParent(this);
    m_widgets.append(widget);
}

void CVScrollWidgetTable::removeWidgetAt(int index)
{
    if (index < 0 || index >= m_widgets.size())
        return;
    // The widget is hidden but remains a child of the table, so it is not deleted here. The later
    // cells move up one index and change place at the next layout.
    if (QWidget* widget = m_widgets.takeAt(index))
        widget->hide();
}

void CVScrollWidgetTable::removeLastWidget()
{
    // On an empty list the index is -1, which removeWidgetAt rejects.
    removeWidgetAt(m_widgets.size() - 1);
}

void CVScrollWidgetTable::clearWidgets()
{
    for (QWidget* widget : qAsConst(m_widgets)) {
        if (widget)
            widget->hide();
    }
    // The list is emptied before the bar goes back to 0, because setValue can emit valueChanged
    // and run updateByRecalc at once, which would show the hidden cells again.
    m_widgets.clear();
    if (m_pScrollBar) {
        m_pScrollBar->setValue(0);
        m_bScrollBarShown = false;
        m_pScrollBar->hide();
    }
    fullyRecalcAndUpdate(width(), height());
}

QWidget* CVScrollWidgetTable::getWidgetAt(int index)
{
    return index >= 0 && index < m_widgets.size() ? m_widgets[index] : nullptr;
}

QWidget* CVScrollWidgetTable::getLastWidget()
{
    return m_widgets.isEmpty() ? nullptr : m_widgets.last();
}

void CVScrollWidgetTable::setAutoExpand(int minWidth)
{
    m_nAutoExpandWidth = minWidth;
}

void CVScrollWidgetTable::setMarginInfo(int left, int right, int top, int bottom)
{
    m_nLeftMargin = left;
    m_nRightMargin = right;
    m_nTopMargin = top;
    m_nBottomMargin = bottom;
}

void CVScrollWidgetTable::setSpacingInfo(int hSpacing, int vSpacing)
{
    m_nHSpacing = hSpacing;
    m_nVSpacing = vSpacing;
}

void CVScrollWidgetTable::setBottomWidget(QWidget* widget)
{
    // Just the pointer is kept, and layouts read through it while the widget is switched on. Its
    // geometry is set in the coordinates of whatever parent it already has.
    m_pBottomWidget = widget;
}

void CVScrollWidgetTable::showBottomWidget(bool show)
{
    if (!m_pBottomWidget)
        return;
    m_pBottomWidget->setVisible(show);
    // The content height takes the change into account from the next full layout on.
    m_bBottomWidgetShown = show;
}

void CVScrollWidgetTable::updateUi()
{
    fullyRecalcAndUpdate(width(), height());
}

void CVScrollWidgetTable::onAtEnd()
{
    deliverEvent(EVT_VSCROLL_WIDGET_TABLE_AT_END, 0, 0, QString(), nullptr);
}

// Leaves both outputs untouched when there is no first widget, so callers initialise them. One
// spacing is added to the available width because n columns have n - 1 gaps. With width 320, side
// margins of 10, spacing 10 and a minimum of 90, the result is (300 + 10) / 100 = 3 columns, each
// 310 / 3 - 10 = 93 wide.
void CVScrollWidgetTable::getWidgetWidthAndColCount(int& cellWidth, int& columns, int width) const
{
    if (m_widgets.isEmpty() || !m_widgets.first())
        return;
    const int available = width - m_nLeftMargin - m_nRightMargin;
    if (m_nAutoExpandWidth > 0) {
        const int divisor = m_nAutoExpandWidth + m_nHSpacing;
        columns = divisor > 0 ? (available + m_nHSpacing) / divisor : 0;
        if (columns < 1) {
            cellWidth = 0;
            columns = 0;
            return;
        }
        cellWidth = (available + m_nHSpacing) / columns - m_nHSpacing;
        return;
    }
    cellWidth = m_widgets.first()->width();
    const int divisor = cellWidth + m_nHSpacing;
    // A cell of no width (or a spacing that cancels it) fits no column.
    columns = divisor > 0 ? (available + m_nHSpacing) / divisor : 0;
}

void CVScrollWidgetTable::storeGrid(int cellWidth, int rows, int columns, int contentHeight)
{
    m_nCellWidth = cellWidth;
    m_nRowCount = rows;
    m_nColumnCount = columns;
    m_nContentHeight = contentHeight;
}

// Needs a non-null first widget. Three rows of height 50 with spacing 10 and margins of 5 give 60
// * 3 - 10 + 10 = 180; the subtraction drops the gap after the last row.
int CVScrollWidgetTable::gridContentHeight(int rows) const
{
    int content = (m_widgets.first()->height() + m_nVSpacing) * rows - m_nVSpacing + m_nTopMargin + m_nBottomMargin;
    if (m_bBottomWidgetShown && m_pBottomWidget)
        content += m_pBottomWidget->height();
    return content;
}

// Returns whether the scroll bar is needed, and stores the measures on every path so that none
// remain from an earlier layout.
bool CVScrollWidgetTable::calcRowAndColumn(int width, int height)
{
    if (m_widgets.isEmpty()) {
        if (m_bBottomWidgetShown && m_pBottomWidget)
            storeGrid(0, 0, 0, m_pBottomWidget->height());
        else
            storeGrid(0, 0, 0, 0);
        return false;
    }
    if (!m_widgets.first()) {
        storeGrid(0, 0, 0, 0);
        return false;
    }

    int cellWidth = 0;
    int columns = 0;
    getWidgetWidthAndColCount(cellWidth, columns, width);
    if (columns < 1) {
        storeGrid(0, 0, 0, 0);
        return false;
    }
    // Division rounded up: 7 widgets in 3 columns give 6 / 3 + 1 = 3 rows.
    int rows = (m_widgets.size() - 1) / columns + 1;
    int content = gridContentHeight(rows);
    // The bar takes width from the cells, so the grid is counted again. A narrower grid never has
    // more columns, so the content cannot shrink back to a height that fits.
    if (content > height && m_pScrollBar) {
        cellWidth = 0;
        columns = 0;
        getWidgetWidthAndColCount(cellWidth, columns, width - m_pScrollBar->width());
        if (columns < 1) {
            storeGrid(0, 0, 0, 0);
            return false;
        }
        rows = (m_widgets.size() - 1) / columns + 1;
        storeGrid(cellWidth, rows, columns, gridContentHeight(rows));
        return true;
    }
    storeGrid(cellWidth, rows, columns, content);
    return false;
}

void CVScrollWidgetTable::fullyRecalcAndUpdate(int width, int height)
{
    if (calcRowAndColumn(width, height)) {
        // The flag must be set before the last call below, since getScrollWidth and getScrollValue
        // return 0 while it is false.
        m_bScrollBarShown = true;
        m_pScrollBar->setGeometry(width - m_pScrollBar->width(), 0, m_pScrollBar->width(), height);
        m_pScrollBar->show();
    } else {
        m_bScrollBarShown = false;
        if (m_pScrollBar)
            m_pScrollBar->hide();
    }
    recalcAndUpdate(width - getScrollWidth(), height, getScrollValue());
}

void CVScrollWidgetTable::recalcAndUpdate(int width, int height, int scrollValue)
{
    if (m_bScrollBarShown && m_pScrollBar) {
        // Content of 1000 in a view of 400 gives a maximum of 600. If the bar stood at 700,
        // setMaximum lowers it and emits valueChanged, so the cells are placed before this call
        // returns; scrollValue still holds the old 700.
        m_pScrollBar->setMaximum(m_nContentHeight - height);
        m_pScrollBar->setPageStep(height);
        if (scrollValue > m_pScrollBar->maximum()) {
            // The bar's signal places the cells at the clamped value.
            m_pScrollBar->setValue(m_pScrollBar->maximum());
            return;
        }
    }
    updateByRecalc(width, height, scrollValue);
}

void CVScrollWidgetTable::hideEverything()
{
    for (QWidget* widget : qAsConst(m_widgets)) {
        if (widget)
            widget->hide();
    }
    m_bScrollBarShown = false;
    if (m_pScrollBar)
        m_pScrollBar->hide();
}

void CVScrollWidgetTable::updateByRecalc(int width, int height, int scrollValue)
{
    if (!m_widgets.isEmpty() && m_widgets.first()) {
        // No room for one column: there is no grid to place (and no divisor).
        if (m_nColumnCount < 1) {
            hideEverything();
            return;
        }
        const int h = m_widgets.first()->height();
        for (int i = 0; i < m_widgets.size(); ++i) {
            QWidget* widget = m_widgets[i];
            if (!widget)
                continue;
            // Cells fill row by row: with 3 columns, index 7 lands in row 2, column 1.
            const int row = i / m_nColumnCount;
            const int column = i % m_nColumnCount;
            const int x = m_nLeftMargin + column * (m_nCellWidth + m_nHSpacing);
            const int y = m_nTopMargin + row * (h + m_nVSpacing);
            // Positions are compared in content coordinates and shifted by the scroll value just
            // when moving. Cells that merely touch an edge of the view count as visible.
            if (y + h >= scrollValue && y <= scrollValue + height) {
                widget->move(x, y - scrollValue);
                widget->resize(m_nCellWidth, h);
                widget->show();
            } else {
                widget->hide();
            }
        }
    }

    if (m_bBottomWidgetShown && m_pBottomWidget) {
        // The content height includes the bottom widget, so subtracting its height gives its top
        // in content coordinates.
        const int row = m_nContentHeight - m_pBottomWidget->height();
        if (m_bScrollBarShown) {
            if (row - scrollValue < height) {
                m_pBottomWidget->setGeometry(0, row - scrollValue, width, m_pBottomWidget->height());
                m_pBottomWidget->show();
            } else {
                m_pBottomWidget->hide();
            }
        } else {
            m_pBottomWidget->setGeometry(0, row, width, m_pBottomWidget->height());
            m_pBottomWidget->show();
        }
    }

    // Comes last, so a receiver may add cells and lay out again without disturbing the loop above.
    // With the bar shown, it reports on each placement at the maximum, not just on arrival there.
    if (m_pScrollBar && scrollValue == m_pScrollBar->maximum())
        onAtEnd();
}

int CVScrollWidgetTable::getScrollValue() const
{
    return m_bScrollBarShown && m_pScrollBar ? m_pScrollBar->value() : 0;
}

int CVScrollWidgetTable::getScrollWidth() const
{
    return m_bScrollBarShown && m_pScrollBar ? m_pScrollBar->width() : 0;
}

void CVScrollWidgetTable::onScrollValueChanged(int value)
{
    // Scrolling changes neither the columns nor the content height, so the cells are placed
    // without a recount.
    updateByRecalc(width() - getScrollWidth(), height(), value);
}

void CVScrollWidgetTable::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fullyRecalcAndUpdate(event->size().width(), event->size().height());
}

void CVScrollWidgetTable::wheelEvent(QWheelEvent* event)
{
    if (!m_bScrollBarShown || !m_pScrollBar) {
        // An ignored wheel event goes on to the parent widget, which lets an outer scroller use
        // it.
        event->ignore();
        return;
    }
    // Turning the wheel up gives a positive delta and so lowers the value: 300 with a delta of 120
    // becomes 180. The bar clamps the result to its range.
    m_pScrollBar->setValue(m_pScrollBar->value() - event->angleDelta().y());
    event->accept();
}

} // namespace UW
