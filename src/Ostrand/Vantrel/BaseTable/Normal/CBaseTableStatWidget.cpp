/*
 * Runs a normal table panel as a single fixed totals row with a title widget lying over its
 * columns. Column changes go to the base classes first and then raise the title again, while
 * changes to the title's text, font or margin, and every resize, recompute its geometry. Row
 * height, vertical position, title rectangle and background band all come from
 * CTableStatRowLayout, so these stay in agreement. Sorting and selection are overridden with empty
 * bodies, and a left press goes straight to the pressed column's editor.
 */
#include "CBaseTableStatWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "CBaseNormalTablePanelColumn.h"
#include "CBaseTableHeader.h"
#include "CBaseTableStatTitleWidget.h"
#include "CLumaret.h"
#include "CTableStatRowLayout_p.h"

namespace UW {

CBaseTableStatWidget::CBaseTableStatWidget(int tableID, CBaseTableHeader* header, QWidget* parent)
    : CBaseNormalTablePanel(tableID, header, parent)
    , m_nStatTextMargin(0)
    , m_pTitleWidget(new CBaseTableStatTitleWidget(this))
{
    resetNumberColumnWidth();
    setRowCount(1);
    setStatStyle(true);
    // The row-number cell is made before the style is known.
    if (m_pNumberColumn)
        m_pNumberColumn->setStatStyle(true);
}

CBaseTableStatWidget::~CBaseTableStatWidget() = default;

QVector<int> CBaseTableStatWidget::setRowCount(int)
{
    // The requested count is ignored, so a caller asking for 0 or 50 rows still gets one.
    return CBaseNormalTablePanel::setRowCount(1);
}

void CBaseTableStatWidget::clearColumns()
{
    CBaseNormalTablePanel::clearColumns();
    // The panel's clear took the row too; the columns added next need it.
    setRowCount(1);
    // A newly created child widget is stacked above its older siblings, so a column added after
    // the title would cover it until the title is raised.
    raiseTitle();
}

void CBaseTableStatWidget::setColumnCount(int count)
{
    IBaseTablePanel::setColumnCount(count);
    raiseTitle();
}

void CBaseTableStatWidget::addColumn(int columnID)
{
    CBaseNormalTablePanel::addColumn(columnID);
    // Must follow the base call: the index lookup needs the column to be in place already. The 0
    // is the id of the only row.
    setItemTextFontKey(0, columnIndex(columnID), "fnt_table_stat_column_default", true);
    raiseTitle();
}

void CBaseTableStatWidget::removeColumn_byIndex(int index)
{
    CBaseNormalTablePanel::removeColumn_byIndex(index);
    raiseTitle();
}

void CBaseTableStatWidget::setColumnLockedImpl_byIndex(int index, bool locked)
{
    IBaseTablePanel::setColumnLockedImpl_byIndex(index, locked);
    raiseTitle();
}

void CBaseTableStatWidget::scaleChanged()
{
    // The body's row count sizes the header's number cell: reporting this
    // row's one-row width would cut the body's row numbers.
    if (m_pNumberColumn && m_pHeader)
        m_pNumberColumn->resize(m_pHeader->numberButtonWidth(), m_pNumberColumn->height());
}

void CBaseTableStatWidget::setBackgroundColorKey(const char* key, const char* titleKey)
{
    // The null second key leaves the row-number column without a background of its own. The title
    // keeps titleKey as a bare pointer, so that text must outlive its use there.
    IBaseTablePanel::setBackgroundColorKey(key, nullptr);
    if (m_pTitleWidget)
        m_pTitleWidget->setStatBackgroundColorKey(titleKey);
    update();
}

void CBaseTableStatWidget::setItemHeight(int height)
{
    CBaseNormalTablePanel::setItemHeight(height);
    // The row height is derived from the item height plus twice the split-line width, so it is
    // fitted again after either changes. An item height of 30 with a line width of 1 gives 32.
    CTableStatRowLayout::fitRowHeight(this);
}

void CBaseTableStatWidget::setSplitLine(const char* colorKey, int width)
{
    IBaseTablePanel::setSplitLine(colorKey, width, nullptr, nullptr);
    CTableStatRowLayout::fitRowHeight(this);
}

void CBaseTableStatWidget::setPosition(int horizontalPosition, int width, int verticalPosition)
{
    CBaseNormalTablePanel::setPosition(horizontalPosition, width,
                                       CTableStatRowLayout::verticalPosition(verticalPosition));
}

// These empty bodies stop the inherited sorting and selection from acting on the totals row when a
// caller treats it like the body panel.
void CBaseTableStatWidget::reverseSortByColumn(int) {}
void CBaseTableStatWidget::sortByColumn(int, int) {}
void CBaseTableStatWidget::setSelectedRow(int) {}
void CBaseTableStatWidget::toggleRowSelectedByCtrl(int) {}
void CBaseTableStatWidget::shiftSelectRowsByShiftEnd(int) {}

void CBaseTableStatWidget::setStatText(const QString& text)
{
    if (m_pTitleWidget)
        m_pTitleWidget->setStatText(text);
    // The title's width depends on its text, so it is laid out again at the current size;
    // otherwise a longer text would keep the old width.
    resetTitleGeometry(size());
}

void CBaseTableStatWidget::setStatTextInfo(QString colorKey, QString fontKey)
{
    if (m_pTitleWidget)
        m_pTitleWidget->setStatTextInfo(colorKey, fontKey);
    resetTitleGeometry(size());
}

void CBaseTableStatWidget::setStatTextMargin(int margin)
{
    m_nStatTextMargin = margin;
    resetTitleGeometry(size());
}

void CBaseTableStatWidget::raiseTitle()
{
    if (m_pTitleWidget)
        m_pTitleWidget->raise();
}

void CBaseTableStatWidget::resetTitleGeometry(QSize size)
{
    if (!m_pTitleWidget)
        return;
    // The width starts from what the title's text needs at this moment, so this has to run after
    // the title has taken a new text or font.
    m_pTitleWidget->setGeometry(CTableStatRowLayout::titleGeometry(size, m_pTitleWidget->minimumSizeHint().width(),
                                                                   m_nStatTextMargin, m_nSplitLineWidth));
}

void CBaseTableStatWidget::paintEvent(QPaintEvent* event)
{
    CBaseNormalTablePanel::paintEvent(event);
    // Without a background key only the base painting takes place.
    if (!m_backgroundColorKey)
        return;
    QPainter painter(this);
    const QRect band =
        CTableStatRowLayout::backgroundRect(m_nSplitLineWidth, m_nHorizontalPosition, panelWidth(), height());
    // Filled on the panel's own surface after the base painting; child widgets such as the columns
    // and the title are painted later and lie on top.
    painter.fillRect(band, lumaret()->getColorValue(QLatin1String(m_backgroundColorKey)));
}

void CBaseTableStatWidget::resizeEvent(QResizeEvent* event)
{
    CBaseNormalTablePanel::resizeEvent(event);
    resetTitleGeometry(event->size());
}

// No selection, no context menu and no press event: a left press only opens
// the pressed cell's editor.
void CBaseTableStatWidget::mousePressEvent(QMouseEvent* event)
{
    // Calls CVantrel directly, passing over the normal panel's handler and whatever it would do
    // with a body row.
    CVantrel::mousePressEvent(event);
    if (!procMouseEvent() || event->button() != Qt::LeftButton)
        return;
    // The x position picks the column and the y position its row id. A press that hits no column
    // yields null and is dropped; startEditItem itself opens only enabled, editable cells.
    CBaseNormalTablePanelColumn* column = getNormalColumn_byIndex(xToColumnIndex(event->pos().x()));
    if (column)
        column->startEditItem(column->yToRowID(event->pos().y()));
}

// The totals row is no body row: a double-click reports nothing.
void CBaseTableStatWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    CVantrel::mouseDoubleClickEvent(event);
}

} // namespace UW
