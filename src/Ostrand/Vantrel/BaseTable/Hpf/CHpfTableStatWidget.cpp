/*
 * Turns the high-performance panel into a one-row totals strip with a title widget laid over its
 * columns. Columns come from createColumn() as stat columns, and each change to the column set
 * ends by raising the title again. Row height, vertical position, title rectangle and background
 * band are computed by CTableStatRowLayout, so the setters here pass through it. Sorting and row
 * selection are switched off by empty overrides.
 */
#include "CHpfTableStatWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

#include "CBaseHpfStatColumn.h"
#include "CBaseTableStatTitleWidget.h"
#include "CLumaret.h"
#include "CTableStatRowLayout_p.h"

namespace UW {

CHpfTableStatWidget::CHpfTableStatWidget(int tableID, CBaseTableHeader* header, QWidget* parent)
    : CBaseHpfTablePanel(tableID, header, parent)
    , m_pTitleWidget(new CBaseTableStatTitleWidget(this))
    , m_nStatTextMargin(0)
    , m_itemTextColorKey(QStringLiteral("clr_table_text_default"))
{
    setRowCount(1);
    // One row high from the start: the row count follows the body's, and a
    // taller row would show the totals text again in a second row.
    CTableStatRowLayout::fitRowHeight(this);
    setStatStyle(true);
    // The row-number cell is made before the style is known.
    if (m_pNumberColumn)
        m_pNumberColumn->setStatStyle(true);
}

CHpfTableStatWidget::~CHpfTableStatWidget() = default;

IBaseTablePanelColumn* CHpfTableStatWidget::createColumn(int columnID)
{
    auto* column = new CBaseHpfStatColumn(m_nTableID, columnID, m_pHeader, this);
    // Clears just the number-column bit and keeps the column's other flags.
    column->setFlag(column->flag() & ~EBaseTableFlags(BTF_NUMBER_COLUMN));
    column->setColumnTableFlag(BTCF_ENABLED);
    column->setItemTextFontKey(columnID, "fnt_table_stat_column_default", true);
    // The key is read when the column is created, so setStatTextInfo() has to run before the
    // columns are made for its colour to reach them here.
    column->setTextColor(m_itemTextColorKey);
    return column;
}

void CHpfTableStatWidget::clearColumns()
{
    CBaseHpfTablePanel::clearColumns();
    // Columns and title are children of the same panel, and Qt puts a newly created child on top
    // of its siblings. Any override that changes the columns must therefore raise the title after
    // the base call, or a column could cover it.
    raiseTitle();
}

void CHpfTableStatWidget::setColumnCount(int count)
{
    CBaseHpfTablePanel::setColumnCount(count);
    raiseTitle();
}

void CHpfTableStatWidget::addColumn(int columnID)
{
    CBaseHpfTablePanel::addColumn(columnID);
    raiseTitle();
}

void CHpfTableStatWidget::removeColumn_byIndex(int index)
{
    CBaseHpfTablePanel::removeColumn_byIndex(index);
    raiseTitle();
}

void CHpfTableStatWidget::setColumnLockedImpl_byIndex(int index, bool locked)
{
    CBaseHpfTablePanel::setColumnLockedImpl_byIndex(index, locked);
    raiseTitle();
}

void CHpfTableStatWidget::setBackgroundColorKey(const char* key, const char* titleKey)
{
    // The base gets null for the title key because the title's background belongs to
    // m_pTitleWidget, which receives titleKey below.
    IBaseTablePanel::setBackgroundColorKey(key, nullptr);
    if (m_pTitleWidget)
        m_pTitleWidget->setStatBackgroundColorKey(titleKey);
    update();
}

void CHpfTableStatWidget::setItemHeight(int height)
{
    CBaseHpfTablePanel::setItemHeight(height);
    // Must follow the base call: the fit works on the height just set, and without it the strip
    // could show a second row. setSplitLine() refits for the same reason, as the line width
    // changes too.
    CTableStatRowLayout::fitRowHeight(this);
}

void CHpfTableStatWidget::setSplitLine(const char* colorKey, int width)
{
    CBaseHpfTablePanel::setSplitLine(colorKey, width, nullptr, nullptr);
    CTableStatRowLayout::fitRowHeight(this);
}

void CHpfTableStatWidget::setPosition(int horizontalPosition, int width, int verticalPosition)
{
    // The horizontal values pass unchanged; the vertical one is first mapped by the row layout,
    // since this strip does not scroll through rows as the body does.
    CBaseHpfTablePanel::setPosition(horizontalPosition, width, CTableStatRowLayout::verticalPosition(verticalPosition));
}

// These five overrides do nothing, so a sort or selection call made on the totals panel leaves its
// single row as it is.
void CHpfTableStatWidget::reverseSortByColumn(int) {}
void CHpfTableStatWidget::sortByColumn(int, int) {}
void CHpfTableStatWidget::setSelectedRow(int) {}
void CHpfTableStatWidget::toggleRowSelectedByCtrl(int) {}
void CHpfTableStatWidget::shiftSelectRowsByShiftEnd(int) {}

void CHpfTableStatWidget::setStatText(const QString& text)
{
    if (m_pTitleWidget)
        m_pTitleWidget->setStatText(text);
}

void CHpfTableStatWidget::setStatTextInfo(QString colorKey, QString fontKey)
{
    if (!m_pTitleWidget)
        return;
    m_pTitleWidget->setStatTextInfo(colorKey, fontKey);
    // Kept for createColumn(), so the title and the columns created later share one colour key.
    // The font key goes to the title alone.
    m_itemTextColorKey = colorKey;
}

void CHpfTableStatWidget::setStatTextMargin(int margin)
{
    m_nStatTextMargin = margin;
    // The margin is an input of the title rectangle, so the title is placed again at once instead
    // of waiting for the next resize.
    resetTitleGeometry(size());
}

void CHpfTableStatWidget::raiseTitle()
{
    if (m_pTitleWidget)
        m_pTitleWidget->raise();
}

void CHpfTableStatWidget::resetTitleGeometry(QSize size)
{
    if (!m_pTitleWidget)
        return;
    // The width comes from the title's minimum size hint, so the rectangle depends on its content
    // as well as on the panel size, text margin and split line width.
    m_pTitleWidget->setGeometry(CTableStatRowLayout::titleGeometry(size, m_pTitleWidget->minimumSizeHint().width(),
                                                                   m_nStatTextMargin, m_nSplitLineWidth));
}

void CHpfTableStatWidget::paintEvent(QPaintEvent* event)
{
    CBaseHpfTablePanel::paintEvent(event);
    // Without a background key the base painting stands alone.
    if (!m_backgroundColorKey)
        return;
    QPainter painter(this);
    const QRect band =
        CTableStatRowLayout::backgroundRect(m_nSplitLineWidth, m_nHorizontalPosition, panelWidth(), height());
    // Drawn after the base's painting and so over it, but beneath the columns and the title,
    // because Qt paints child widgets after their parent.
    painter.fillRect(band, *lumaret()->getColor(QLatin1String(m_backgroundColorKey)));
}

void CHpfTableStatWidget::resizeEvent(QResizeEvent* event)
{
    CBaseHpfTablePanel::resizeEvent(event);
    // Placed after the base has handled the resize, using the new size carried by the event.
    resetTitleGeometry(event->size());
}

// A totals cell is no body row: presses select nothing, send no press or
// double-click event and start no row drag; the panel base's right-press
// context-menu event stays.
void CHpfTableStatWidget::mousePressEvent(QMouseEvent* event)
{
    // Calls IBaseTablePanel directly and so skips the row handling of CBaseHpfTablePanel; going
    // through the direct base would bring it back. Release and double-click skip further, to
    // CVantrel.
    IBaseTablePanel::mousePressEvent(event);
}

void CHpfTableStatWidget::mouseReleaseEvent(QMouseEvent* event)
{
    CVantrel::mouseReleaseEvent(event);
}

void CHpfTableStatWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    CVantrel::mouseDoubleClickEvent(event);
}

} // namespace UW
