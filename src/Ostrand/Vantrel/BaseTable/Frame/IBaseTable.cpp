/*
 * Runs the frame that tables share: header, body panel, scroll bars, paging bar, context menu and
 * setting pop-ups. Child widgets report through handleEvent, which turns their events into calls
 * of the table's own methods. Changes to geometry go through recalcAndUpdate, which settles the
 * scroll bars before it places the parts that depend on them. Column and configuration work needs
 * both header and panel, and is skipped until both exist. Filters, menu entries, width fitting,
 * edge scrolling and export are kept in helper objects, and several table members are bound to the
 * state inside them.
 */
#include "IBaseTable.h"

#include <QClipboard>
#include <QCursor>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QWheelEvent>

#include <limits>

#include "BaseTableDebugLog_p.h"
#include "BaseTableScroll_p.h"
#include "CBaseTableColumnFilterWidget.h"
#include "CBaseTableColumnSettingWidget.h"
#include "CBaseTableColumnSync_p.h"
#include "CBaseTableConfigString_p.h"
#include "CBaseTableEdgeScroll_p.h"
#include "CBaseTableExportFlow_p.h"
#include "CBaseTableExportWriter.h"
#include "CBaseTableFilterState_p.h"
#include "CBaseTableHeader.h"
#include "CBaseTableMenuBuilder_p.h"
#include "CBaseTableRowSettingWidget.h"
#include "CBaseTableUiSettingWidget.h"
#include "CBaseTableWidthFitter_p.h"
#include "CBasicExcelReader.h"
#include "CLumaret.h"
#include "CMenu.h"
#include "CPagingQueryWidget.h"
#include "CParameterAction.h"
#include "CRangeFilterData.h"
#include "CStandScrollBar.h"
#include "CStyleSheetCenter.h"
#include "CTableManager.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "IBaseTablePanel.h"
#include "IBaseTablePanelColumn.h"
#include "InfoLog_p.h"
#include "KDLog.h"
#include "ScreenUtils.h"
#include "WidgetUtils.h"

namespace UW {

// Static, so switching it on one table changes it for all of them.
bool IBaseTable::m_bAutoAdjust = false;
bool IBaseTable::m_bAdjstColumnAfterExit = true;
boost::function<void(const std::string&, const int&)> IBaseTable::m_funcExportRecord;

namespace {
const int kLogAdjustWidth = 55;  // file switch of the width-fitting time
const char* const kDefaultFontKey = "fnt_default_normal";

int themeSize(const char* key) { return lumaret()->getSize(QString::fromLatin1(key)); }
int themeFontPixelSize(const char* key) { return lumaret()->getFontValue(QString::fromLatin1(key)).pixelSize(); }
} // namespace

// The helpers must be declared before the members bound to their contents, because C++ initializes
// in declaration order. The menu entries are still null at this point; build fills them later, and
// the code below sees them through these members only as long as they refer to the builder's own
// pointers.
IBaseTable::IBaseTable(int tableID, QWidget* parent, EBaseTableMenuFlags menuFlags)
    : CVantrel(QStringLiteral("vomb_telmora_i_basetable"), false, parent)
    , m_pFilterState(new CBaseTableFilterState)
    , m_pMenuBuilder(new CBaseTableMenuBuilder)
    , m_pWidthFitter(new CBaseTableWidthFitter)
    , m_pEdgeScroll(new CBaseTableEdgeScroll)
    , m_pExportFlow(new CBaseTableExportFlow)
    , m_nTableID(tableID)
    , m_nScrollStep(m_pEdgeScroll->step())
    , m_pMoveScrollTimer(m_pEdgeScroll->timer())
    , m_bHeaderVisible(m_flag.testFlag(BTF_HEADER))
    , m_nFilterColumnID(m_pFilterState->lastColumn())
    , m_pLockAction(m_pMenuBuilder->actions().lock)
    , m_pUnlockAction(m_pMenuBuilder->actions().unlock)
    , m_pDefaultLayoutAction(m_pMenuBuilder->actions().defaultLayout)
    , m_pLockSeparator(m_pMenuBuilder->actions().lockSeparator)
    , m_pAdjustColumnWidthAction(m_pMenuBuilder->actions().adjustColumnWidth)
    , m_pCustomizeColumnAction(m_pMenuBuilder->actions().customizeColumns)
    , m_pExportDataAction(m_pMenuBuilder->actions().exportData)
    , m_pCopyDataAction(m_pMenuBuilder->actions().copyData)
    , m_pPasteDataAction(m_pMenuBuilder->actions().pasteData)
    , m_pDelSelectionAction(m_pMenuBuilder->actions().delSelection)
    , m_pDelAllAction(m_pMenuBuilder->actions().delAll)
    , m_pPopTradeLayoutAction(m_pMenuBuilder->actions().popTradeLayout)
    , m_columnFilters(m_pFilterState->valueFilters())
    , m_rangeFilters(m_pFilterState->rangeFilters())
    , m_rangeFilterColumns(m_pFilterState->rangeColumns())
    , m_lastExportDir(m_pExportFlow->lastDir())
    , m_columnWidths(m_pWidthFitter->widths())
    , m_nAdjustColumnWidthCount(m_pWidthFitter->presses())
{
    const int barWidth = themeSize("siz_scroll_bar_width");
    // The first argument is the id the bar reports in its events: handleEvent treats 0 as
    // horizontal and 1 as vertical.
    m_pHScrollBar = new CStandScrollBar(0, Qt::Horizontal, this);
    m_pHScrollBar->resize(m_pHScrollBar->width(), barWidth);
    m_pEdgeScroll->setBar(m_pHScrollBar);
    m_pVScrollBar = new CStandScrollBar(1, Qt::Vertical, this);
    m_pVScrollBar->resize(barWidth, m_pVScrollBar->height());

    m_pHeader = new CBaseTableHeader(m_nTableID, this);
    m_pHeader->setVisible(m_bHeaderVisible);

    m_pPagingWidget = new CPagingQueryWidget(m_nTableID, this);
    m_pPagingWidget->hide();

    m_pMenu = new CMenu(this);
    // The entries have to exist before setFlag below, which arranges them by the table flags.
    createMenuActions(menuFlags);

    // Named with its class because a virtual call in a constructor would not reach a derived
    // override anyway.
    IBaseTable::setFlag(m_flag);

    m_pRowSettingWidget = new CBaseTableRowSettingWidget(this);
    m_pRowSettingWidget->hide();

    // Registration is what lets setBoldOnDigitColumn reach this table; the destructor takes it
    // back, so the registry does not keep a dangling pointer.
    CTableManager::instance()->registerTable(this);

    m_nFontSize = themeFontPixelSize(kDefaultFontKey);
}

IBaseTable::~IBaseTable() { CTableManager::instance()->removeTable(this); }

// ---------------------------------------------------------------------------
// Flag word and layout

void IBaseTable::setFlag(EBaseTableFlags flag)
{
    // Replaces the whole flag word. To change one bit, callers combine it with m_flag first, as
    // setFixFont and enableLockUi do. The menu and the paging bar follow the flags even while
    // there is no header or panel yet.
    m_flag = flag;
    arrangeMenuActions();
    if (m_pPagingWidget)
        m_pPagingWidget->setVisible(m_flag.testFlag(BTF_PAGING));
    if (!hasHeaderAndPanel())
        return;
    m_bHeaderVisible = m_flag.testFlag(BTF_HEADER);
    m_pHeader->setVisible(m_bHeaderVisible);
    m_pHeader->setFlag(m_flag);
    m_pPanel->setFlag(m_flag);
    // The step depends on the row scroll flag, so a changed flag word needs it recomputed.
    resetVScrollMinStep();
    recalcAndUpdate(size());
}

// The distance from one row to the next: a height of 24 with a split line of 1 gives 25. Without a
// panel it is 0, which callers must expect.
int IBaseTable::rowPitch() const { return m_pPanel ? m_pPanel->itemHeight() + m_nSplitLineWidth : 0; }
void IBaseTable::updateUi() { recalcAndUpdate(size()); }
int IBaseTable::getInnerHeight(int height) const { return height - (m_bHScrollBarShown ? m_pHScrollBar->height() : 0); }
int IBaseTable::getInnerWidth(int width) const { return width; }
void IBaseTable::moveHorizontalScrollBarCenter() { m_pHScrollBar->setValue(m_pHScrollBar->maximum() / 2); }
void IBaseTable::moveHorizontalScrollBarEnd() { m_pHScrollBar->setValue(m_pHScrollBar->maximum()); }
void IBaseTable::setHorizontalScrollBarSingleStep(int step) { m_pHScrollBar->setSingleStep(step); }
// Tells listeners that the table's geometry or vertical position changed. recalcAndUpdate does not
// send it, so callers that need it add it themselves.
void IBaseTable::sendLayoutChanged() { deliverEvent(EVT_TABLE_LAYOUT_CHANGED, m_nTableID, 0, QString(), nullptr); }

void IBaseTable::resetVScrollMinStep()
{
    if (!m_pVScrollBar)
        return;
    const int pitch = rowPitch();
    // With row scrolling and a pitch of 25, one step moves 25 pixels, a whole row. Otherwise, or
    // while the pitch is 0, a step is one pixel, since a step of 0 would not move at all.
    m_pVScrollBar->setSingleStep(m_flag.testFlag(BTF_ROW_SCROLL) && pitch > 0 ? pitch : 1);
}

// The order matters: resetScrollBar decides which bars are shown and clamps their values, and the
// move methods read both. Raising comes last, so the bars stay above the widgets they overlap.
void IBaseTable::recalcAndUpdate(QSize size)
{
    resetScrollBar(size);
    moveHeader(size);
    moveWidgetAbovePanel(size);
    movePanel(size);
    movePagingWidget(size);
    raiseScrollBar();
    update();
}

int IBaseTable::getBottomMargin() const
{
    if (m_pPagingWidget && m_flag.testFlag(BTF_PAGING))
        return m_pPagingWidget->height();
    return 0;
}

// One split line is taken off, so the body starts that much higher and overlaps the header's lower
// edge: a 30 pixel header with a 1 pixel line counts as 29. A hidden header counts as 0.
int IBaseTable::getHeaderHeight() const
{
    if (m_pHeader && m_bHeaderVisible)
        return m_pHeader->height() - m_nSplitLineWidth;
    return 0;
}

int IBaseTable::getInnerPanelHeight(int height) const
{
    return BaseTableScroll::innerPanelHeight(height, getHeaderHeight(),
                                             m_bHScrollBarShown ? m_pHScrollBar->height() : 0, getBottomMargin());
}

// Gathers the sizes of all parts, lets BaseTableScroll::layout compute from them, and applies the
// result to both bars. The shown flags stored here are what the rest of the layout goes by, so it
// must run before the other move methods.
void IBaseTable::resetScrollBar(QSize size)
{
    BaseTableScroll::CLayoutInput in;
    in.size = size;
    in.contentWidth = m_pHeader ? m_pHeader->headerWidth() : 0;
    in.contentHeight = (m_pPanel ? m_pPanel->getCellTotalHeight() : 0)
                       - (m_pCustomWidget ? m_pCustomWidget->height() : 0);
    in.headerPart = getHeaderHeight();
    in.headerHeight = m_pHeader ? m_pHeader->height() : 0;
    in.bottomMargin = getBottomMargin();
    in.pagingHeight = m_pPagingWidget && m_flag.testFlag(BTF_PAGING) ? m_pPagingWidget->height() : 0;
    in.hBarHeight = m_pHScrollBar->height();
    in.vBarWidth = m_pVScrollBar->width();
    in.margin = themeSize("siz_table_scrollbar_margin");
    const BaseTableScroll::CLayout out = BaseTableScroll::layout(in);

    m_bHScrollBarShown = out.hShown;
    m_bVScrollBarShown = out.vShown;
    m_pHScrollBar->setVisible(out.hShown);
    m_pVScrollBar->setVisible(out.vShown);

    // A hidden bar returns to 0, so content that now fits starts at its edge and no old offset
    // comes back when the bar reappears.
    if (!out.hShown) {
        m_pHScrollBar->setValue(0);
    } else {
        m_pHScrollBar->setRange(0, out.hMaximum);  // clamps the value
        m_pHScrollBar->setPageStep(out.hPageStep);
        m_pHScrollBar->setGeometry(out.hGeometry);
    }
    if (!out.vShown) {
        m_pVScrollBar->setValue(0);
    } else {
        m_pVScrollBar->setRange(0, out.vMaximum);
        m_pVScrollBar->setPageStep(out.vPageStep);
        m_pVScrollBar->setGeometry(out.vGeometry);
    }
}

void IBaseTable::moveHeader(QSize size)
{
    if (!m_pHeader)
        return;
    m_pHeader->setGeometry(0, 0, size.width(), m_pHeader->height());
    const int position = m_bHScrollBarShown ? m_pHScrollBar->value() : 0;
    // The second argument is the visible part of the columns: a header 1200 wide in a table 800
    // wide gives 800, while columns totalling 500 give 500.
    m_pHeader->setHorizontalPosition(position, qMin(m_pHeader->headerWidth(), size.width()));
}

void IBaseTable::moveWidgetAbovePanel(QSize size)
{
    if (m_pCustomWidget)
        m_pCustomWidget->setGeometry(0, getHeaderHeight(), size.width(), m_pCustomWidget->height());
}

void IBaseTable::movePanel(QSize size)
{
    if (!m_pPanel)
        return;
    const int h = m_bHScrollBarShown ? m_pHScrollBar->value() : 0;
    const int panelHeight = getInnerPanelHeight(size.height());
    int v = m_bVScrollBarShown ? m_pVScrollBar->value() : 0;
    // Only the offset handed to the panel is snapped; the bar keeps its own value, so slow
    // dragging can still add up to the next row.
    if (m_flag.testFlag(BTF_ROW_SCROLL))
        v = BaseTableScroll::snapToRow(v, m_pVScrollBar->maximum(), rowPitch());
    // The body begins below the header and the custom widget: 29 for the header part and 40 for
    // the widget put it at 69.
    const int top = (m_pCustomWidget ? m_pCustomWidget->height() : 0) + getHeaderHeight();
    m_pPanel->setGeometry(0, top, size.width(), panelHeight);
    m_pPanel->setPosition(h, qMin(m_pPanel->width(), size.width()), v);
}

void IBaseTable::movePagingWidget(QSize size)
{
    if (!m_pPagingWidget)
        return;
    const int margin = themeSize("siz_table_scrollbar_margin");
    // Kept at the bottom edge even while hidden, so it is in place when the paging flag shows it.
    // Two margins come off the right side: 800 with a margin of 4 leaves 792.
    m_pPagingWidget->setGeometry(0, size.height() - m_pPagingWidget->height(), size.width() - 2 * margin,
                                 m_pPagingWidget->height());
}

void IBaseTable::raiseScrollBar()
{
    if (m_bHScrollBarShown)
        m_pHScrollBar->raise();
    if (m_bVScrollBarShown)
        m_pVScrollBar->raise();
}

void IBaseTable::adjustTableSize()
{
    int height = (m_pPanel ? m_pPanel->getCellTotalHeight() : 0) - (m_pCustomWidget ? m_pCustomWidget->height() : 0);
    if (m_bHScrollBarShown)
        height += m_pHScrollBar->height();
    if (m_pHeader && m_bHeaderVisible)
        height += m_pHeader->height();
    // The width stays as it is. A changed height brings a resize event, which lays the table out
    // again.
    resize(width(), height);
}

void IBaseTable::setItemHeight(int height)
{
    if (m_pPanel) {
        m_pPanel->setItemHeight(height);
        // The row height is part of the pitch, so the scroll step has to follow before the layout
        // runs.
        resetVScrollMinStep();
    }
    recalcAndUpdate(size());
}

void IBaseTable::setSplitLine(const char* colorKey, int rowWidth, int headerWidth, const char* sortKey,
                              const char* sortNoActiveKey, const char* headerColorKey)
{
    if (hasHeaderAndPanel()) {
        // A negative width would shift every row and break the row pitch.
        m_nSplitLineWidth = qMax(rowWidth, 0);
        m_nHeaderSplitLineWidth = qMax(headerWidth, 0);
        // The header uses the row line's color unless it is given one of its own.
        m_pHeader->setSplitLine(headerColorKey ? headerColorKey : colorKey, m_nHeaderSplitLineWidth);
        m_pPanel->setSplitLine(colorKey, m_nSplitLineWidth, sortKey, sortNoActiveKey);
        // The split line counts towards the row pitch, so a new line width changes the scroll step
        // too.
        resetVScrollMinStep();
    }
    recalcAndUpdate(size());
}

void IBaseTable::setCustomWidgetAbovePanel(QWidget* widget)
{
    // Just the pointer is kept. A widget set earlier is neither hidden nor deleted here, and null
    // leaves the body directly below the header.
    m_pCustomWidget = widget;
    recalcAndUpdate(size());
    sendLayoutChanged();
}

void IBaseTable::setFontSize(int pixelSize)
{
    if (!hasHeaderAndPanel())
        return;
    // Stored only after the check above, so a call before the panel exists leaves the remembered
    // size unchanged.
    m_nFontSize = pixelSize;
    for (int i = 0; i < m_pHeader->columnCount(); ++i)
        m_pPanel->setFontSize(m_pHeader->columnID(i), pixelSize, true);
    m_pHeader->setFontSize(pixelSize, true);
    // The number column is not among the header's columns, so the loop above misses it and it gets
    // the size separately.
    if (IBaseTablePanelColumn* number = m_pPanel->getNumberColumn())
        number->setFontSize(pixelSize, true);
    recalcAndUpdate(size());
}

// ---------------------------------------------------------------------------
// Widget handlers

void IBaseTable::resizeEvent(QResizeEvent* event)
{
    CVantrel::resizeEvent(event);
    recalcAndUpdate(size());
    sendLayoutChanged();
}

void IBaseTable::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), lumaret()->getColorValue(m_backgroundColorKey));
}

void IBaseTable::wheelEvent(QWheelEvent* event)
{
    if (!m_pVScrollBar || !m_bVScrollBarShown) {
        // QWidget's handler ignores the event, which lets a scrollable parent take the wheel when
        // this table has nothing to scroll.
        QWidget::wheelEvent(event);
        return;
    }
    const int change = BaseTableScroll::wheelScroll(m_nWheelPending, event->angleDelta().y(),
                                                    m_pVScrollBar->singleStep(), m_pVScrollBar->wheelMultiple());
    m_pVScrollBar->setValue(m_pVScrollBar->value() + change);
    // Accepting stops the event here, so a parent does not scroll along with the table.
    event->accept();
}

void IBaseTable::keyPressEvent(QKeyEvent* event)
{
    // QWidget's handler marks the event as ignored and nothing below accepts it, so the parent
    // widget gets these keys as well.
    QWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Left:
        m_pHScrollBar->moveLeftRight(true);
        break;
    case Qt::Key_Right:
        m_pHScrollBar->moveLeftRight(false);
        break;
    case Qt::Key_Delete:
        // Goes through the menu entry's slot, so the host receives the same deletion event either
        // way.
        if (m_flag.testFlag(BTF_DELETE_KEY))
            onDelSelectionTriggered(false);
        break;
    case Qt::Key_C:
        // The comparison is exact: Ctrl+C copies, Ctrl+Shift+C does not.
        if (event->modifiers() == Qt::ControlModifier)
            copyData();
        break;
    default:
        break;
    }
}

// Dispatches what child widgets report. A case that returns true ends the event here; one that
// breaks passes it on to the base class, as a header click does so the host can react after the
// sort.
bool IBaseTable::handleEvent(int type, int id, int value, QString text, void* data)
{
    switch (type) {
    case EVT_SCROLL_BAR_VALUE_CHANGED:
        // Horizontal scrolling moves header and body together, or titles would no longer stand
        // over their columns. Vertical scrolling moves just the body and announces the new
        // position.
        if (id == 0) {
            moveHeader(size());
            movePanel(size());
            movePagingWidget(size());
        } else if (id == 1) {
            movePanel(size());
            sendLayoutChanged();
        }
        return true;
    case EVT_TABLE_COLUMN_RESIZE: setColumnWidth(id, value); return true;
    case EVT_TABLE_NUMBER_COLUMN_WIDTH:
        if (m_pHeader)
            m_pHeader->setNumberButtonWidth(value);
        return true;
    case EVT_TABLE_VSCROLL_TO:
        // A hidden bar must stay at 0, so a request to scroll is dropped while everything fits.
        if (m_bVScrollBarShown)
            m_pVScrollBar->setValue(value);
        return true;
    case EVT_TABLE_HEADER_RESIZED:
        if (m_pPanel)
            m_pPanel->updateUi();
        updateUi();
        return true;
    case EVT_TABLE_CUSTOMIZE_COLUMNS: customizeColumns(); return true;
    case EVT_TABLE_ADJUST_COLUMN_WIDTH: adjustColumnWidth(); return true;
    case EVT_TABLE_ADJUST_ROW_HEIGHT: adjustRowHeight(); return true;
    case EVT_TABLE_SET_COLUMN_VISIBLE: setColumnVisible(id, value != 0); return true;
    case EVT_TABLE_SET_COLUMN_LOCKED: setColumnLocked(id, value != 0); return true;
    case EVT_TABLE_SHOW_FILTER_MENU:
        // data carries the header cell's rectangle. Without one the pop-up opens at the mouse
        // cursor.
        showFilterMenu(id, data ? *static_cast<QRect*>(data) : QRect(QCursor::pos(), QSize(0, 0)));
        return true;
    case EVT_TABLE_HEADER_CLICKED:
        // The number cell reports column -1: a sort by it would drop the
        // current sort, so it only goes on to the host.
        if (m_pPanel && value >= 0)
            m_pPanel->reverseSortByColumn(value);
        break;
    case EVT_TABLE_COLUMN_DRAG_START:
        if (m_pPanel)
            m_pPanel->raiseColumn_byIndex(id);
        return true;
    case EVT_TABLE_COLUMN_DRAG_MOVE:
        if (m_pPanel)
            m_pPanel->dragColumnToPos_byIndex(id, value);
        return true;
    case EVT_TABLE_COLUMN_AUTO_SHIFT:
        if (m_pPanel)
            m_pPanel->autoShiftColumn_byIndex(id, value);
        return true;
    case EVT_DRAG_AUTO_SCROLL_START: tryStartTimer(static_cast<bool*>(data)); return true;
    case EVT_DRAG_AUTO_SCROLL_STOP: tryStopTimer(); return true;
    case EVT_TABLE_COLUMN_DRAG_END:
        // Stopped before the move, so the timer does not keep scrolling once the column has been
        // dropped. value is the target index.
        m_pEdgeScroll->stop();
        moveColumn(id, value);
        return true;
    case EVT_TABLE_APPLY_COLUMN_CONFIG: loadConfigStr(text); return true;
    case EVT_TABLE_SET_ROW_HEIGHT: setItemHeight(value); return true;
    case EVT_TABLE_SET_FONT_SIZE: setFontSize(value); return true;
    case EVT_TABLE_CONTEXT_MENU: showMenu(); return true;
    case EVT_FONT_SCALE_CHANGED: adjustVisibleRowsColumnWidth(); return true;
    // The stored filters go first, then filterColumn lets the table apply the emptied state, and
    // the event comes last so that listeners find the new rows.
    case EVT_TABLE_CLEAR_FILTER:
        clearFilter();
        filterColumn();
        deliverEvent(EVT_TABLE_FILTER_CHANGED, m_nTableID, 0, QString(), nullptr);
        return true;
    default:
        break;
    }
    return CVantrel::handleEvent(type, id, value, text, data);
}

void IBaseTable::scaleChanged()
{
    // A table with a fixed font keeps its header height and column widths when the scale changes.
    if (m_flag.testFlag(BTF_FIXED_FONT))
        return;
    if (m_pHeader)
        m_pHeader->setHeaderHeight(themeSize(m_headerHeightKey));
    recalcAndUpdate(size());
    adjustVisibleRowsColumnWidth();
}

void IBaseTable::setFixFont()
{
    // The flag makes later scale changes return early in scaleChanged.
    setFlag(m_flag | BTF_FIXED_FONT);
    if (m_pHeader)
        m_pHeader->setHeaderTextInfo("clr_table_text_default", "fnt_default_normal_fix");
}

// ---------------------------------------------------------------------------
// Edge auto-scroll while a header column is dragged

void IBaseTable::tryStartTimer(bool* running)
{
    // The cursor is converted to the table's own coordinates because the edges are judged against
    // its width.
    m_pEdgeScroll->tryStart(m_bHScrollBarShown, mapFromGlobal(QCursor::pos()), width(), running);
}

void IBaseTable::tryStopTimer() { m_pEdgeScroll->tryStop(mapFromGlobal(QCursor::pos()).x(), width()); }
void IBaseTable::onMoveScrollTimerTimeout() { m_pEdgeScroll->tick(); }

// ---------------------------------------------------------------------------
// Columns

CBaseTableColumnSync IBaseTable::columns() { return CBaseTableColumnSync(*m_pHeader, *m_pPanel, *m_pWidthFitter); }
// columns() dereferences header and panel, so both must exist. The callers of applyColumnConfig
// check this before they get here.
void IBaseTable::refillColumnWidths() { columns().refillWidths(); }
void IBaseTable::moveColumn(int columnID, int toIndex) { if (hasHeaderAndPanel()) columns().move(columnID, toIndex); }

int IBaseTable::addColumn()
{
    // The -1 tells overrides that nothing was added; the totals row table tests for it before it
    // adds a column of its own.
    if (!hasHeaderAndPanel())
        return -1;
    const int id = columns().add(m_flag);
    recalcAndUpdate(size());
    return id;
}

void IBaseTable::clearColumns()
{
    // The width snapshot is dropped even without a header, so a later restore cannot name columns
    // that are gone.
    m_pWidthFitter->clear();
    if (!hasHeaderAndPanel())
        return;
    columns().clear();
    recalcAndUpdate(size());
}

void IBaseTable::setColumnCount(int count)
{
    // grow reports whether anything changed, and the layout runs only then. removeColumn and
    // setColumnWidth work the same way.
    if (hasHeaderAndPanel() && columns().grow(count, m_flag))
        recalcAndUpdate(size());
}

void IBaseTable::removeColumn(int columnID)
{
    if (hasHeaderAndPanel() && columns().remove(columnID))
        recalcAndUpdate(size());
}

void IBaseTable::setColumnVisible(int columnID, bool visible)
{
    if (hasHeaderAndPanel())
        columns().setVisible(columnID, visible);
}

void IBaseTable::setColumnLocked(int columnID, bool locked)
{
    if (hasHeaderAndPanel())
        columns().setLocked(columnID, locked);
}

void IBaseTable::setColumnWidth(int columnID, int width)
{
    if (hasHeaderAndPanel() && columns().setWidth(columnID, width))
        recalcAndUpdate(size());
}

void IBaseTable::initColumns(const CBaseTableColumnInfo* infos, int count)
{
    // Fills an empty header only, so a second call changes nothing. infos must hold at least count
    // entries, and its texts are read as UTF-8.
    if (!infos || !m_pHeader || m_pHeader->columnCount() != 0)
        return;
    setColumnCount(count);
    for (int i = 0; i < count; ++i)
        setColumnHeader(infos[i].m_nColumnID, QString::fromUtf8(infos[i].m_szHeader));
}

void IBaseTable::removeCurrentHeader() { if (m_pHeader) removeColumn(m_pHeader->getCurrentColId()); }
// Without rows of its own the frame has no narrower answer than the full fit. CStatRowTableT
// overrides this to measure just the visible rows.
int IBaseTable::getAdjustVisibleRowsColumnWidth(int columnID) const { return getColumnAdjustedWidth(columnID); }

void IBaseTable::setColListVisible(int columnID, bool visible)
{
    if (!hasHeaderAndPanel())
        return;
    // Changes both the header's list entry and the column itself, so the two stay in agreement.
    m_pHeader->setColListVisible(columnID, visible);
    setColumnVisible(columnID, visible);
}

void IBaseTable::setColumnDelegate(int columnID, CBaseTableColumnWidgetDelegate* delegate)
{
    if (m_pPanel)
        m_pPanel->setColumnDelegate(columnID, delegate);
}

int IBaseTable::getColumnAdjustedWidth(int columnID) const
{
    if (!m_pHeader)
        return 0;
    // Covers the header cell alone; overrides widen the result by what body and totals need.
    return m_pHeader->getColumnMinSize(columnID).width();
}

void IBaseTable::setInnerEnabled(bool enabled)
{
    if (m_pHeader)
        m_pHeader->setEnabled(enabled);
    if (m_pPanel)
        m_pPanel->setEnabled(enabled);
}

void IBaseTable::setNumberTextInfo(const char* colorKey, const char* fontKey, EAligns align)
{
    if (m_pPanel)
        m_pPanel->setNumberTextInfo(colorKey, fontKey, align);
}

// ---------------------------------------------------------------------------
// Other settings

void IBaseTable::setCodeadditionalinfo(int codeColumnID, int nameColumnID)
{
    m_nCodeInfo1 = codeColumnID;
    m_nCodeInfo2 = nameColumnID;
}

void IBaseTable::setRowHeightRange(int minimum, int maximum)
{
    if (m_pRowSettingWidget)
        m_pRowSettingWidget->setRange(minimum, maximum);
}

void IBaseTable::setSliderImg(QString) {}
void IBaseTable::updateStatBoldFont() {}

void IBaseTable::setBoldOnDigitColumn(bool bold)
{
    CTableManager::setBoldOnDigitColumnFlag(bold);
    CTableManager* registry = CTableManager::instance();
    // A local copy of the set, so tables that come or go during the loop do not disturb the
    // iteration.
    const QSet<IBaseTable*> tables = registry->getTables();
    for (IBaseTable* table : tables) {
        // What an earlier table's relayout set off may have destroyed it.
        if (!registry->contains(table))
            continue;
        table->updateStatBoldFont();
        table->recalcAndUpdate(table->size());
    }
}

void IBaseTable::setExportRecordFunc(const boost::function<void(const std::string&, const int&)>& func)
{
    // One callback serves all tables, and a later call replaces the earlier one.
    m_funcExportRecord = func;
}

// ---------------------------------------------------------------------------
// Configuration string, export and filters

QString IBaseTable::saveConfigStr()
{
    // An empty result means there was nothing to save; loadConfigStr ignores empty text, so
    // feeding it back changes nothing.
    if (!hasHeaderAndPanel())
        return QString();
    return CBaseTableConfigString::write(m_pPanel->itemHeight(), m_nFontSize, m_pPanel->getSortColumnID(),
                                         m_pPanel->getSortOrder(), m_pHeader->saveConfigStr(), m_defaultConfig);
}

void IBaseTable::loadConfigStr(QString text)
{
    if (text.isEmpty() || !hasHeaderAndPanel())
        return;
    const CBaseTableConfigString::CSections parts = CBaseTableConfigString::split(text);
    if (parts.hasFrame)
        loadFontHeightConfigStr(parts.frame);
    // The default part is remembered here, not applied. loadDefaulfConfigStr applies it on
    // request, and saveConfigStr writes it out again.
    if (parts.hasDefault)
        m_defaultConfig = parts.defaultConfig;
    applyColumnConfig(parts.columns);
}

void IBaseTable::applyColumnConfig(const QString& columns)
{
    // The header reads the text, then the panel copies the header's arrangement, so these two
    // cannot be swapped. The snapshot is refilled last, so that a restoring press of the fit entry
    // returns to the loaded widths.
    m_pHeader->loadConfigStr(columns);
    m_pPanel->updateByHeaderConfig();
    m_pHeader->resetHeaderWidth();
    refillColumnWidths();
}

void IBaseTable::loadFontHeightConfigStr(QString frame)
{
    const CBaseTableConfigString::CFrameFields fields =
        CBaseTableConfigString::readFrame(frame, themeSize("siz_standard_table_item_height"));
    // Each field is applied on its own, so a frame text that lacks one of them leaves that setting
    // as it was.
    if (fields.hasHeight)
        setItemHeight(fields.height);
    if (fields.hasFontSize)
        setFontSize(fields.fontSize);
    if (fields.hasSort)
        sortByColumn(fields.sortColumn, fields.sortOrder);
}

void IBaseTable::loadDefaulfConfigStr(QString)
{
    QString columns;
    // The argument is ignored: the columns come from the default configuration remembered by
    // loadConfigStr, and without one nothing happens.
    if (hasHeaderAndPanel() && CBaseTableConfigString::defaultColumns(m_defaultConfig, columns))
        applyColumnConfig(columns);
}

CBaseTableSettingParam IBaseTable::getTableSetting()
{
    // Goes through the configuration text, so the record holds what saveConfigStr would write,
    // with the column titles looked up by id. setTableSetting takes the same way back.
    return CBaseTableConfigString::toSetting(saveConfigStr(), [this](int id) { return columnHeader(id); });
}

void IBaseTable::setTableSetting(const CBaseTableSettingParam& setting) { loadConfigStr(setting.toString()); }
// Empty here: a table that does not override it stores filters and marks headers, but its rows do
// not change.
void IBaseTable::filterColumn() {}
void IBaseTable::filterColumnRange() {}
void IBaseTable::addRangeFilterColumn(int columnId, bool numeric) { m_pFilterState->addRangeColumn(columnId, numeric); }
std::string IBaseTable::getTableName() { return std::string(); }
QList<QString> IBaseTable::getMenuItems(int) { return QList<QString>(); }

void IBaseTable::clearFilter()
{
    // Runs before the header check, so stored filters are dropped even when there is no header to
    // unmark.
    m_pFilterState->clear();
    if (!m_pHeader)
        return;
    for (int i = 0; i < m_pHeader->columnCount(); ++i)
        m_pHeader->setColumnHeaderFilteredStyle(m_pHeader->columnID(i), false);
}

void IBaseTable::showFilterMenu(int columnID, QRect cellRect)
{
    // Made at the first use and kept. As a child of the table it is deleted with it, which also
    // keeps the table pointer in the apply callback below valid.
    if (!m_pFilterWidget) {
        m_pFilterWidget = new CBaseTableColumnFilterWidget(this);
        m_pFilterWidget->setWindowFlags(m_pFilterWidget->windowFlags() | Qt::WindowStaysOnTopHint);
    }
    QList<QString> chosen = m_pFilterState->storedValues(columnID);
    const int filterType = m_pFilterState->storedType(columnID);
    // The choices are collected again at each opening, so they match the current rows, at the cost
    // of reading a text for each of them.
    QList<QString> values = CBaseTableFilterState::distinctValues(
        realRowCount(), [this, columnID](int r) { return itemTextFromAll(rowID(r), columnID); });
    auto apply = [this](int column, int type, QSet<QString>& set) { onFilterTrigger(column, type, set); };
    m_pFilterWidget->showFilter(cellRect.bottomRight(), columnID, filterType == FT_CONTAIN, values, chosen, apply,
                                QList<QString>());
}

void IBaseTable::onFilterTrigger(int columnID, int filterType, QSet<QString>& values)
{
    // setValueFilter returns false when no value is chosen, which also takes the mark off the
    // header. The filter has to be stored before filterColumn, which works from the stored state.
    setColumnHeaderFilteredStyle(columnID, m_pFilterState->setValueFilter(columnID, filterType, values));
    filterColumn();
    deliverEvent(EVT_TABLE_FILTER_CHANGED, m_nTableID, 0, QString(), nullptr);
}

void IBaseTable::onFilterTriggerRange(int columnID, int filterType, boost::shared_ptr<CRangeFilterData> range,
                                      QSet<QString>& values)
{
    // Follows the same order as the value filter: store and mark, apply, then announce.
    setColumnHeaderFilteredStyle(columnID, m_pFilterState->setRangeFilter(columnID, filterType, range, values));
    filterColumnRange();
    deliverEvent(EVT_TABLE_FILTER_CHANGED, m_nTableID, 0, QString(), nullptr);
}

void IBaseTable::logFilter(int columnID, const QPair<EFilterType, QSet<QString>>& filter)
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("KDStdFile");
    // Checked before the line is put together, so a disabled log level does not cost building the
    // text.
    if (!logger->isInfoEnabled())
        return;
    LOG4CXX_INFO(logger, infoLinePrefix(this, "UW::IBaseTable::logFilter")
                             + CBaseTableFilterState::logLine(m_nTableID, columnID, columnHeader(columnID), filter));
}

void IBaseTable::enableLockUi(bool enable)
{
    // Goes through setFlag instead of writing m_flag, because the layout entries have to be put
    // into or taken out of the menu.
    setFlag(enable ? (m_flag | BTF_LAYOUT_LOCK_MENU) : (m_flag & ~EBaseTableFlags(BTF_LAYOUT_LOCK_MENU)));
    update();
}

void IBaseTable::updateLockStaus(bool unlocked)
{
    // A table may be built with only one of the two entries.
    if (m_pLockAction)
        m_pLockAction->setChecked(!unlocked);
    if (m_pUnlockAction)
        m_pUnlockAction->setChecked(unlocked);
}

// ---------------------------------------------------------------------------
// Context menu

void IBaseTable::createMenuActions(EBaseTableMenuFlags menuFlags)
{
    // build must run first, since the entries connected below are null until then. Entries left
    // out by the menu flags stay null and are skipped.
    m_pMenuBuilder->build(m_pMenu, this, menuFlags);
    auto connectEntry = [this](QAction* action, void (IBaseTable::*slot)(bool)) {
        if (action)
            connect(action, &QAction::triggered, this, slot);
    };
    connectEntry(m_pLockAction, &IBaseTable::onLockTriggered);
    connectEntry(m_pUnlockAction, &IBaseTable::onUnlockTriggerd);
    connectEntry(m_pDefaultLayoutAction, &IBaseTable::onDeafaultTriggerd);
    connectEntry(m_pAdjustColumnWidthAction, &IBaseTable::onAdjustColumnWidthTriggered);
    connectEntry(m_pCustomizeColumnAction, &IBaseTable::onCustomizeColumnTriggered);
    connectEntry(m_pExportDataAction, &IBaseTable::onExportDataTriggered);
    connectEntry(m_pCopyDataAction, &IBaseTable::onCopyDataTriggered);
    connectEntry(m_pPasteDataAction, &IBaseTable::onPasteDataTriggered);
    connectEntry(m_pDelSelectionAction, &IBaseTable::onDelSelectionTriggered);
    connectEntry(m_pDelAllAction, &IBaseTable::onDelAllTriggered);
}

void IBaseTable::arrangeMenuActions()
{
    // arrange creates this entry when a flag word first shows it. Connecting just on that change
    // keeps later calls from adding a second connection, which would send the event twice per
    // click.
    const bool hadPopTrade = m_pPopTradeLayoutAction;
    m_pMenuBuilder->arrange(m_flag);
    if (!hadPopTrade && m_pPopTradeLayoutAction)
        connect(m_pPopTradeLayoutAction, &QAction::triggered, this, &IBaseTable::onPopTradeLayoutTriggered);
}

void IBaseTable::showMenu()
{
    if (!m_pMenu || !m_flag.testFlag(BTF_CONTEXT_MENU))
        return;
    // Fetched at each opening, so a changed style takes effect the next time the menu appears.
    m_pMenu->setStyleSheet(CStyleSheetCenter::getStyle(SS_MENU, nullptr));
    m_pMenu->popup(QCursor::pos());
}

void IBaseTable::setPasteDataFunc(const QString& tooltip, boost::function<void()> func)
{
    if (m_pPasteDataAction)
        m_pPasteDataAction->setToolTip(tooltip);
    m_funcPasteData = func;
}

QAction* IBaseTable::addMenuAction(const QString& text) { return m_pMenuBuilder->addAction(text); }
QAction* IBaseTable::addMenuSeparator() { return m_pMenuBuilder->addSeparator(); }
void IBaseTable::addMenu(CMenu* subMenu) { m_pMenuBuilder->addMenu(subMenu); }
void IBaseTable::removeMenuAction(QAction* action) { m_pMenuBuilder->removeAction(action); }
void IBaseTable::adjustColumnWidth() { applyAdjustedWidths(false); }
void IBaseTable::adjustVisibleRowsColumnWidth() { applyAdjustedWidths(true); }
void IBaseTable::onCustomizeColumnTriggered(bool) { customizeColumns(); }
void IBaseTable::onAdjustRowHeightTriggered(bool) { adjustRowHeight(); }
void IBaseTable::onExportDataTriggered(bool) { exportData(QStringLiteral(".")); }
void IBaseTable::onCopyDataTriggered(bool) { copyData(); }
// Does nothing until the host has supplied a function through setPasteDataFunc.
void IBaseTable::onPasteDataTriggered(bool) { if (m_funcPasteData) m_funcPasteData(); }
// The value is 1 to lock and 0 to unlock. The table does not change its own layout here; it
// reports the request together with its id.
void IBaseTable::onLockTriggered(bool) { deliverEvent(EVT_TABLE_LAYOUT_LOCK, m_nTableID, 1, QString(), nullptr); }
void IBaseTable::onUnlockTriggerd(bool) { deliverEvent(EVT_TABLE_LAYOUT_LOCK, m_nTableID, 0, QString(), nullptr); }
void IBaseTable::onDeafaultTriggerd(bool) { deliverEvent(EVT_TABLE_DEFAULT_LAYOUT, 0, 0, QString(), nullptr); }
void IBaseTable::onAdjustFontTriggered(bool) { adjustFont(); }
void IBaseTable::onPopTradeLayoutTriggered(bool) { deliverEvent(EVT_TABLE_POP_TRADE_LAYOUT, 0, 0, QString(), nullptr); }

CParameterAction* IBaseTable::addMenuAction(const QString& text, int id, QString parameter)
{
    return m_pMenuBuilder->addAction(text, id, parameter);
}

void IBaseTable::placePopup(QWidget* popup)
{
    const QPoint p = Quennet::ptInsideScreen(mapToGlobal(QPoint(0, getHeaderHeight())), this, popup);
    // Moved before it is shown, so it does not flash up elsewhere. raise brings a pop-up that was
    // already open back to the front.
    popup->move(p);
    popup->show();
    popup->raise();
}

void IBaseTable::customizeColumns()
{
    if (!m_pColumnSettingWidget)
        m_pColumnSettingWidget = new CBaseTableColumnSettingWidget(this);
    // Handed over at each opening, because the default configuration may have changed since the
    // pop-up was made.
    m_pColumnSettingWidget->setHeader(m_pHeader);
    m_pColumnSettingWidget->setDefaultConfig(m_defaultConfig);
    placePopup(m_pColumnSettingWidget);
}

void IBaseTable::adjustRowHeight()
{
    if (!m_pRowSettingWidget)
        return;
    m_pRowSettingWidget->setItemHeight(itemHeight());
    placePopup(m_pRowSettingWidget);
}

// Fits the columns one by one through setColumnWidth, so that overrides such as the totals row's
// follow. Fitting to visible rows caps a width of 420 at 300, while the full fit keeps 420. The
// measured time ends before the final layout.
void IBaseTable::applyAdjustedWidths(bool visibleRowsOnly)
{
    if (!m_pHeader)
        return;
    const double start = tavvik::clockMSec();
    for (int i = 0; i < m_pHeader->columnCount(); ++i) {
        const int id = m_pHeader->columnID(i);
        const int fitted = visibleRowsOnly ? getAdjustVisibleRowsColumnWidth(id) : getColumnAdjustedWidth(id);
        setColumnWidth(id, CBaseTableWidthFitter::appliedWidth(fitted, visibleRowsOnly));
    }
    const double elapsed = tavvik::clockMSec() - start;
    recalcAndUpdate(size());
    if (BaseTableDebugLog::fileOn(kLogAdjustWidth))
        BaseTableDebugLog::fileLine(kLogAdjustWidth,
                                    QStringLiteral("total adjust width time = %1 msec.").arg(qint64(elapsed)));
}

void IBaseTable::onAdjustColumnWidthTriggered(bool)
{
    // On a table that reverts, the first press fits and the second puts back the remembered
    // widths; on others each press fits.
    if (m_pWidthFitter->pressFits(m_bRevertColumn)) {
        adjustColumnWidth();
        return;
    }
    for (auto it = m_columnWidths.constBegin(); it != m_columnWidths.constEnd(); ++it)
        setColumnWidth(it.key(), it.value());
    recalcAndUpdate(size());
}

void IBaseTable::onAutoAdjustToggled(bool on)
{
    m_bAutoAdjust = on;
    // The switch is shared by all tables, but only the one it was toggled on is fitted at once.
    if (on)
        adjustColumnWidth();
}

void IBaseTable::onDelSelectionTriggered(bool)
{
    // Holds row ids, not positions, so removing one row does not shift the others. The event
    // carries a pointer to this local set, so a receiver has to copy what it wants to keep.
    std::set<int> rows = selectedRows();
    for (int id : rows)
        removeRow(id);
    deliverEvent(EVT_TABLE_DELETE_ROWS, m_nTableID, 0, QString(), &rows);
}

void IBaseTable::onDelAllTriggered(bool)
{
    // The ids are collected before clear, because afterwards there are no rows left to ask.
    std::set<int> rows;
    const int count = rowCount();
    for (int r = 0; r < count; ++r)
        rows.insert(rowID(r));
    clear();
    deliverEvent(EVT_TABLE_DELETE_ROWS, m_nTableID, 0, QString(), &rows);
}

// ---------------------------------------------------------------------------
// Export, copy and the font pop-up.

void IBaseTable::exportColumns(QList<int>& columnIDs, QStringList& header) const
{
    for (int i = 0; i < columnCount(); ++i) {
        const int id = columnID(i);
        // Hidden columns are left out. Ids and titles are appended together, so the same index
        // means the same column in both lists.
        if (columnVisible(id)) {
            columnIDs << id;
            header << columnHeader(id);
        }
    }
}

CBaseTableExportWriter IBaseTable::exportWriter()
{
    QList<int> columnIDs;
    QStringList header;
    exportColumns(columnIDs, header);
    // The ids are copied into the callback, but the table is captured by pointer and the row count
    // is taken now. The writer must therefore be used while the table exists and before its rows
    // change.
    return CBaseTableExportWriter(header, rowCount(), [this, columnIDs](int rowIndex) {
        const int id = rowID(rowIndex);
        QVector<CBaseTableExportWriter::Cell> cells;
        cells.reserve(columnIDs.size());
        for (int columnID : columnIDs)
            cells.append({itemText(id, columnID), itemType(id, columnID)});
        return cells;
    });
}

bool IBaseTable::exportData(QString startDir)
{
    // The export flow gets its dialogs and its data as callbacks, which keeps it independent of
    // the table. A false result ends here, so an export that was not completed is not recorded.
    CBaseTableExportFlow::CHooks hooks;
    hooks.fileName = [this](const QString& caption, const QString& dir, const QString& filter, QString* chosen) {
        return getExportFileName(caption, dir, filter, chosen);
    };
    hooks.confirmOverwrite = [this](const QString& path) { return confirmOverwrite(path); };
    hooks.writer = [this]() { return exportWriter(); };
    int rows = 0;
    if (!m_pExportFlow->run(startDir, hooks, &rows))
        return false;
    // Needs both the flag and a registered function; calling an empty boost::function would throw.
    if (m_flag.testFlag(BTF_EXPORT_RECORD) && m_funcExportRecord)
        m_funcExportRecord(getTableName(), rows);
    return true;
}

// Uses the same writer as the export, so the clipboard gets the same visible columns and rows.
void IBaseTable::copyData() { QGuiApplication::clipboard()->setText(exportWriter().tabText()); }
void IBaseTable::filterSymbol(QString& text, QVariant::Type type) { CBaseTableExportWriter::filterSymbol(text, type); }

QString IBaseTable::getExportFileName(const QString& caption, const QString& startDir, const QString& filter,
                                      QString* selectedFilter)
{
    // Qt returns an empty string when the dialog is cancelled.
    return QFileDialog::getSaveFileName(this, caption, startDir, filter, selectedFilter);
}

bool IBaseTable::confirmOverwrite(const QString& path)
{
    return QMessageBox::question(this, CBaseTableExportFlow::caption(), CBaseTableExportFlow::overwriteQuestion(path),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
           == QMessageBox::Yes;
}

bool IBaseTable::writeDataToFile(const QString& text, QString path)
{
    return CBaseTableExportFlow::appendText(text, path);
}

bool IBaseTable::writeExcelDataToFile(QList<QStringList>& rows, QString path)
{
    return Quennet::CBasicExcelReader().write(path, rows);
}

void IBaseTable::adjustFont()
{
    if (!m_pUiSettingWidget)
        m_pUiSettingWidget = new CBaseTableUiSettingWidget(this);
    // A size of 0 counts as not set, and the theme's size is shown in its place.
    m_pUiSettingWidget->setFont(m_nFontSize != 0 ? m_nFontSize : themeFontPixelSize(kDefaultFontKey));
    m_pUiSettingWidget->setHeight(itemHeight());
    placePopup(m_pUiSettingWidget);
}

} // namespace UW
