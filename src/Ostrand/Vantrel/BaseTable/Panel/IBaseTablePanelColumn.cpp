/*
 * Implements the part of a table column's widget that does not depend on its data: converting
 * between pixels and rows, holding display settings, showing the full-text tip and owning the
 * delegate. Item height, split-line width and vertical offset are the state that the row
 * arithmetic shares. Many setters store a value and request a repaint, and the derived column
 * supplies rows and painting. A mouse move runs from pixel to row index to row id to tryShowTip,
 * from which a derived column may call showTip. Presses go up to the panel, and delegate events
 * are sent on under the column's id.
 */
#include "IBaseTablePanelColumn.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopWidget>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>
#include <climits>

#include "BaseTableDebugLog_p.h"
#include "CBaseTableColumnWidgetDelegate.h"
#include "CBaseTableHeader.h"
#include "CBaseTableTipWidget.h"
#include "CLogCenter.h"
#include "CLumaret.h"
#include "CTableStatRowLayout_p.h"
#include "EventTypes.h"
#include "KDLog.h"

namespace UW {

namespace {

// Pixel cap on the width getAdjustedWidth measures itself; a delegate's answer and the
// visible-rows variant are not cut to it.
const int kMaxAutoWidth = 500;
// Debug lines of one column of one application table.
const int kDebugTableID = 345;   // DTID_COLUMN_UPDATE
const int kDebugColumnID = 6;
const int kDebugSwitch = 31;     // LSW_COLUMN_UPDATE

int marginSize()
{
    return lumaret()->getSize(QStringLiteral("siz_table_column_x_min_margin"));
}

// A pixel sum taken back to int; rows beyond a quarter of the range are far
// outside any widget, and Qt's rectangles may still add their height.
int toPixel(long long value)
{
    return static_cast<int>(std::clamp<long long>(value, INT_MIN / 4, INT_MAX / 4));
}

} // namespace

IBaseTablePanelColumn::IBaseTablePanelColumn(int tableID, int columnID, const CBaseTableHeader* header,
                                             QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_i_basetablepanelcolumn"), false, parent)
    , m_nTableID(tableID)
    , m_nColumnID(columnID)
    , m_bDrawBorder(false)
    , m_bFlashChange(false)
    , m_bDrawEdge(false)
    , m_nVerticalPosition(0)
    , m_flag(BTF_DEFAULT)
    , m_pCellPainter(nullptr)
    , m_pHeader(header)
    , m_selectedTextColorKey(nullptr)
    , m_selectedBackgroundColorKey(nullptr)
    , m_selectedNoFocusBackgroundColorKey(nullptr)
    , m_backgroundColorKey(nullptr)
    , m_splitLineColorKey(nullptr)
    , m_sortSplitLineColorKey(nullptr)
    , m_sortNoActiveSplitLineColorKey(nullptr)
    , m_motionRiseColorKey("clr_table_motion_rise_bg1")
    , m_motionFallColorKey("clr_table_motion_fall_bg1")
    , m_motionColorKey("clr_table_motion_bg1")
    , m_bSortShow(false)
    , m_nColumnWidth(100)
    , m_nSplitLineWidth(1)
    , m_nItemHeight(20)
    , m_bColumnVisible(false)
    , m_bColumnLocked(false)
    , m_bSort(false)
    , m_bSelectedTextColorOnly(false)
    , m_bStatStyle(false)
    , m_bColumnBoldFont(false)
    , m_bColumnShowIcon(false)
    , m_bDrawFocusEnterBkWhenSorted(true)
    , m_bInFocus(false)
    , m_bDrawCurStockBackground(false)
    , m_nCurStockRow(0)
    , m_pTipWidget(new CBaseTableTipWidget(this))
    , m_pWidgetDelegate(nullptr)
{
    m_pTipWidget->hide();
    resetTipHeight();
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, Qt sends moves only while a button is held, and the tip would not appear
    // on plain hovering.
    setMouseTracking(true);
    resetWidth();
}

// Frees the current delegate and also those retired but not yet deleted. A queued cleanup still
// pending is dropped by Qt together with its context object, so the list has to be emptied here.
IBaseTablePanelColumn::~IBaseTablePanelColumn()
{
    delete m_pWidgetDelegate;
    m_pWidgetDelegate = nullptr;
    qDeleteAll(m_retiredDelegates);
}

// Detaches the delegate at once but deletes it later, because the caller may be running inside one
// of that delegate's own handlers. The member is cleared first, so geometry and painting code no
// longer finds the old one.
void IBaseTablePanelColumn::retireWidgetDelegate()
{
    CBaseTableColumnWidgetDelegate* old = m_pWidgetDelegate;
    m_pWidgetDelegate = nullptr;
    if (!old)
        return;
    // What it still sends from the handler that replaced it reaches no one.
    old->setParent(nullptr);
    m_retiredDelegates.append(old);
    // Each retirement queues its own call. If two happen before the event loop runs, the first
    // call deletes both delegates and the second finds an empty list.
    QMetaObject::invokeMethod(
        this,
        [this] {
            qDeleteAll(m_retiredDelegates);
            m_retiredDelegates.clear();
        },
        Qt::QueuedConnection);
}

// The two id comparisons come before the switch query, so other columns do not ask the log centre
// at all.
void IBaseTablePanelColumn::logUpdate(const char* method) const
{
    if (m_nTableID == kDebugTableID && m_nColumnID == kDebugColumnID && tavvik::CLogCenter::conLogEnabled(kDebugSwitch))
        tavvik::kdDebugNew("UPDATE : by i_column : %s", method);
}

// --- virtual slots ---

void IBaseTablePanelColumn::setFontSize(int, bool) {}

void IBaseTablePanelColumn::setFlag(EBaseTableFlags flag)
{
    m_flag = flag;
}

// Like the other colour-key setters, this stores the pointer and not the characters: the string
// must live as long as the column uses it, as a string literal does.
void IBaseTablePanelColumn::setBackgroundColorKey(const char* key)
{
    m_backgroundColorKey = key;
    logUpdate("UW::IBaseTablePanelColumn::setBackgroundColorKey");
    update();
}

void IBaseTablePanelColumn::setMotionColorKeys(const char* plainKey, const char* riseKey, const char* fallKey)
{
    m_motionColorKey = plainKey;
    m_motionRiseColorKey = riseKey;
    m_motionFallColorKey = fallKey;
    update();
}

// The wish is kept in its own flag because QWidget::isVisible() also turns false when a parent is
// hidden.
void IBaseTablePanelColumn::setColumnVisible(bool visible)
{
    m_bColumnVisible = visible;
    setVisible(visible);
}

void IBaseTablePanelColumn::setColumnBoldFont(bool bold)
{
    m_bColumnBoldFont = bold;
}

void IBaseTablePanelColumn::setTextInfo(const char*, const char*, EAligns) {}

void IBaseTablePanelColumn::setSelectedRow(int)
{
    logUpdate("UW::IBaseTablePanelColumn::setSelectedRow");
    update();
}

void IBaseTablePanelColumn::setColUnitText(QString text)
{
    m_colUnitText = std::move(text);
}

std::set<int> IBaseTablePanelColumn::selectedRows()
{
    return std::set<int>();
}

void IBaseTablePanelColumn::toggleRowSelectedByCtrl(int)
{
    logUpdate("UW::IBaseTablePanelColumn::toggleRowSelectedByCtrl");
    update();
}

void IBaseTablePanelColumn::shiftSelectRowsByShiftEnd(int)
{
    logUpdate("UW::IBaseTablePanelColumn::shiftSelectRowsByShiftEnd");
    update();
}

bool IBaseTablePanelColumn::isRowSelected(int) const
{
    return false;
}

QString IBaseTablePanelColumn::getColUnit()
{
    return m_colUnitText;
}

int IBaseTablePanelColumn::getAdjustedWidth() const
{
    if (m_pWidgetDelegate)
        return m_pWidgetDelegate->getAdjustedWidth();
    const int margin = marginSize();
    int width = 0;
    const int rows = rowCount();
    // Stops as soon as the cap is reached, which spares measuring the rest of a long table. A 490
    // px cell with 8 px margins asks for 506, is cut to 500 and ends the loop.
    for (int i = 0; i < rows && width < kMaxAutoWidth; ++i)
        width = std::min(std::max(width, getItemMinSize(rowID(i)).width() + 2 * margin), kMaxAutoWidth);
    return width;
}

int IBaseTablePanelColumn::getAdjustVisibleRowsColumnWidth() const
{
    if (m_pWidgetDelegate)
        return m_pWidgetDelegate->getAdjustedWidth();
    const int margin = marginSize();
    const int end = getEndRowIndex();
    // The end row is inclusive, hence the + 1. When it is 0 or -1, the bound is the number of
    // whole rows that fit instead: 210 px at a pitch of 21 gives 10.
    const int bound = end > 0 ? end + 1 : height() / rowPitch();
    int width = 0;
    for (int i = getStartRowIndex(); i < bound; ++i)
        width = std::max(width, getItemMinSize(rowID(i)).width() + 2 * margin);
    return width;
}

// Qt does not move the widget when the table scrolls vertically; the offset enters rowTop and
// yToRowIndex, so the whole column is repainted at the new position.
void IBaseTablePanelColumn::setVerticalPosition(int verticalPosition)
{
    m_nVerticalPosition = verticalPosition;
    logUpdate("UW::IBaseTablePanelColumn::setVerticalPosition");
    update();
}

// --- queries ---

int IBaseTablePanelColumn::columnIndex() const
{
    return m_pHeader ? m_pHeader->columnIndex(m_nColumnID) : -1;
}

// The const_cast is needed because selectedRows() is not const, so overrides should leave the
// column unchanged. The set is sorted, which makes its first element the smallest id.
int IBaseTablePanelColumn::selectedRow() const
{
    const std::set<int> rows = const_cast<IBaseTablePanelColumn*>(this)->selectedRows();
    return rows.empty() ? -1 : *rows.begin();
}

// --- rows and pixels ---

int IBaseTablePanelColumn::yToRowIndex(int y) const
{
    return toPixel((static_cast<long long>(y) + m_nVerticalPosition - m_nSplitLineWidth) / rowPitch());
}

// Needs 64 bits: ten million rows at a pitch of 401 come to about 4 billion pixels, beyond int.
// The comparisons with height() use this value, not the capped one.
long long IBaseTablePanelColumn::cellTotalHeight64() const
{
    return static_cast<long long>(rowCount()) * rowPitch() + m_nSplitLineWidth;
}

int IBaseTablePanelColumn::getCellTotalHeight() const
{
    return static_cast<int>(std::min<long long>(cellTotalHeight64(), INT_MAX));
}

int IBaseTablePanelColumn::rowTop(int r) const
{
    return toPixel(static_cast<long long>(rowPitch()) * r - m_nVerticalPosition + m_nSplitLineWidth);
}

// When all rows fit, the offset is ignored and the first row is 0. Otherwise the division includes
// a partly visible row: offset 50 at a pitch of 21 gives row 2.
int IBaseTablePanelColumn::getStartRowIndex() const
{
    if (cellTotalHeight64() <= height())
        return 0;
    return m_nVerticalPosition / rowPitch();
}

// Subtracts the rows lying wholly below the view. For 100 rows at pitch 21 the total is 2101; with
// height 210 and offset 50, 1841 px remain below, which is 87 whole rows, so the last one in view
// is 99 - 87 = 12. Without rows the result is -1.
int IBaseTablePanelColumn::getEndRowIndex() const
{
    const int rows = rowCount();
    const long long total = cellTotalHeight64();
    if (total <= height())
        return rows - 1;
    return static_cast<int>(rows - 1 - (total - m_nVerticalPosition - height()) / rowPitch());
}

int IBaseTablePanelColumn::getEndRowIndexBound() const
{
    const int rows = rowCount();
    const long long total = cellTotalHeight64();
    if (total > height())
        return getEndRowIndex();
    // The division counts the empty bands that begin inside the widget. Three rows at pitch 21
    // take 64 px; in a height of 210 that gives 2 + (209 + 21 - 64) / 21 = 9, and band 9 starts at
    // y 190 while band 10 would start at 211.
    return static_cast<int>(rows - 1 + (height() - 1 + rowPitch() + m_nVerticalPosition - total) / rowPitch());
}

void IBaseTablePanelColumn::fillStatBackground(QPainter* painter) const
{
    if (m_bStatStyle)
        painter->fillRect(rect(), CTableStatRowLayout::background(m_backgroundColorKey));
}

// In a widget 102 px wide with a split line of 1, an unlocked cell covers x 1 to 100 and a locked
// one x 0 to 101.
QRect IBaseTablePanelColumn::cellRect(int r) const
{
    const int y = rowTop(r);
    if (m_bColumnLocked)
        return QRect(0, y, width(), m_nItemHeight);
    return QRect(m_nSplitLineWidth, y, width() - 2 * m_nSplitLineWidth, m_nItemHeight);
}

QRect IBaseTablePanelColumn::cellRectInner_byIndex(int r) const
{
    return cellRectInner_byIndex(r, size());
}

// Takes the width from the given size instead of the widget, and leaves out the split lines
// whether or not the column is locked.
QRect IBaseTablePanelColumn::cellRectInner_byIndex(int r, QSize size) const
{
    const int y = rowTop(r);
    return QRect(m_nSplitLineWidth, y, size.width() - 2 * m_nSplitLineWidth, m_nItemHeight);
}

QRect IBaseTablePanelColumn::cellRectOuter_byIndex(int r) const
{
    const int y = rowTop(r);
    return QRect(0, y, width(), m_nItemHeight);
}

// Must run after any change of content width or split-line width, or the inner cell rectangles no
// longer match the content width. The height is left as it is.
void IBaseTablePanelColumn::resetWidth()
{
    resize(m_nColumnWidth + 2 * m_nSplitLineWidth, height());
}

void IBaseTablePanelColumn::resetTipHeight()
{
    m_pTipWidget->setFixedHeight(m_nItemHeight + 2 * m_nSplitLineWidth);
}

// --- setters ---

void IBaseTablePanelColumn::setColumnLocked(bool locked)
{
    m_bColumnLocked = locked;
    if (locked)
        raise();
    else
        lower();
}

void IBaseTablePanelColumn::setColumnWidth(int width)
{
    m_nColumnWidth = width;
    resetWidth();
}

// Static, so that the panel can apply the same limits to its own item height and both compute the
// same row pitch.
int IBaseTablePanelColumn::boundedItemHeight(int height)
{
    return std::clamp(height, kMinItemHeight, kMaxItemHeight);
}

void IBaseTablePanelColumn::setItemHeight(int height)
{
    m_nItemHeight = boundedItemHeight(height);
    resetTipHeight();
    logUpdate("UW::IBaseTablePanelColumn::setItemHeight");
    update();
}

// The split-line width enters the row pitch, the widget width and the tip height, hence both
// resets. Going from 1 to 2 with a content width of 100 widens the widget from 102 to 104.
void IBaseTablePanelColumn::setSplitLine(const char* colorKey, int width, const char* sortColorKey,
                                         const char* sortNoActiveColorKey)
{
    m_splitLineColorKey = colorKey;
    // A negative width would shrink the row pitch and the widget below their content.
    m_nSplitLineWidth = std::max(width, 0);
    m_sortSplitLineColorKey = sortColorKey;
    m_sortNoActiveSplitLineColorKey = sortNoActiveColorKey;
    resetWidth();
    resetTipHeight();
    logUpdate("UW::IBaseTablePanelColumn::setSplitLine");
    update();
}

void IBaseTablePanelColumn::setItemSelectedBackgroundColorKey(const char* key, const char* noFocusKey)
{
    m_selectedBackgroundColorKey = key;
    m_selectedNoFocusBackgroundColorKey = noFocusKey;
    logUpdate("UW::IBaseTablePanelColumn::setItemSelectedBackgroundColorKey");
    update();
}

void IBaseTablePanelColumn::setItemSelectedTextColorKey(const char* key, bool textColorOnly)
{
    m_selectedTextColorKey = key;
    m_bSelectedTextColorOnly = textColorOnly;
    logUpdate("UW::IBaseTablePanelColumn::setItemSelectedTextColorKey");
    update();
}

void IBaseTablePanelColumn::setInFocus(bool inFocus)
{
    m_bInFocus = inFocus;
    logUpdate("UW::IBaseTablePanelColumn::setInFocus");
    update();
}

void IBaseTablePanelColumn::setDrawBorder(bool draw)
{
    if (m_bDrawBorder == draw)
        return;
    m_bDrawBorder = draw;
    logUpdate("UW::IBaseTablePanelColumn::setDrawBorder");
    update();
}

void IBaseTablePanelColumn::setDrawEdge(bool draw)
{
    if (m_bDrawEdge == draw)
        return;
    m_bDrawEdge = draw;
    update();
}

void IBaseTablePanelColumn::setEdgeColor(QString rowKey, QColor color)
{
    m_edgeColors.insert(rowKey, color);
    update();
}

void IBaseTablePanelColumn::deleteEdgeColor(QString rowKey)
{
    if (m_edgeColors.remove(rowKey) > 0)
        update();
}

void IBaseTablePanelColumn::drawCurStockBackground(int row, bool on)
{
    m_nCurStockRow = row;
    m_bDrawCurStockBackground = on;
    update();
}

void IBaseTablePanelColumn::setDrawItemSelectedTextBackground(int row, bool on)
{
    drawCurStockBackground(row, on);
}

// Replacing A by B and then setting A again before the event loop runs leaves only B among the
// retired, and A gets its parent back. Passing null retires the current delegate; if there is
// none, the early return also skips the signal.
void IBaseTablePanelColumn::setWidgetDelegate(CBaseTableColumnWidgetDelegate* delegate)
{
    if (delegate == m_pWidgetDelegate)
        return;
    retireWidgetDelegate();
    // Set again before the event loop ran: it must not go with the retired.
    m_retiredDelegates.removeAll(delegate);
    m_pWidgetDelegate = delegate;
    if (m_pWidgetDelegate) {
        // The parent is the receiver of the delegate's events, so this link is what brings them to
        // handleEvent below.
        m_pWidgetDelegate->setParent(castEventDeliverer(this));
        m_pWidgetDelegate->setWidgetParent(this);
    }
    update();
    emit widgetDelegateChanged();
}

void IBaseTablePanelColumn::releaseWidgetDelegate()
{
    if (!m_pWidgetDelegate)
        return;
    retireWidgetDelegate();
    update();
    // Sent when getWidgetDelegate() already answers null, while the old delegate object still
    // exists.
    emit widgetDelegateChanged();
}

// --- tip ---

void IBaseTablePanelColumn::showTip(QString text, QFont font, const QRect& cellRect)
{
    if (!m_pTipWidget)
        return;
    m_tipCellRect = cellRect;
    m_pTipWidget->setFont(font);
    m_pTipWidget->setText(text);
    // Starts one pixel above the cell; with a split line of 1, the tip's height then covers the
    // cell and the lines above and below it.
    QPoint pos = mapToGlobal(QPoint(cellRect.left(), cellRect.top() - 1));
    QScreen* shown = screen();
    const QRect area = shown ? shown->availableGeometry() : QApplication::desktop()->availableGeometry(this);
    // Shifts a tip that would run over the right edge: at x 1700 with width 300 and a right edge
    // of 1919 it moves to 1619. The left edge is checked last, so a tip wider than the screen area
    // shows its beginning.
    if (pos.x() + m_pTipWidget->width() > area.right())
        pos.setX(area.right() - m_pTipWidget->width());
    if (pos.x() < area.left())
        pos.setX(area.left());
    m_pTipWidget->move(pos);
    m_pTipWidget->show();
    m_pTipWidget->raise();
}

// --- widget handlers ---

void IBaseTablePanelColumn::mousePressEvent(QMouseEvent* event)
{
    event->ignore();
}

void IBaseTablePanelColumn::mouseReleaseEvent(QMouseEvent* event)
{
    event->ignore();
}

void IBaseTablePanelColumn::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->ignore();
}

void IBaseTablePanelColumn::mouseMoveEvent(QMouseEvent* event)
{
    CVantrel::mouseMoveEvent(event);
    // The index is not clamped, so below the last row rowID() is asked for an index past the rows,
    // and its answer goes to tryShowTip unchecked.
    tryShowTip(rowID(yToRowIndex(event->pos().y())));
}

void IBaseTablePanelColumn::wheelEvent(QWheelEvent* event)
{
    CVantrel::wheelEvent(event);
    // The tip stays while the cursor is within the rectangle it was last shown for, kept in column
    // coordinates.
    if (m_pTipWidget && !m_tipCellRect.contains(mapFromGlobal(QCursor::pos())))
        m_pTipWidget->hide();
}

void IBaseTablePanelColumn::leaveEvent(QEvent* event)
{
    CVantrel::leaveEvent(event);
    if (!m_pTipWidget)
        return;
    // The tip lies over its own cell, so its appearance under the cursor can itself cause a leave.
    // Hiding it then would make it flicker, since the next move could show it again.
    const QRect tipRect(m_pTipWidget->mapToGlobal(QPoint(0, 0)), m_pTipWidget->size());
    if (!tipRect.contains(QCursor::pos()))
        m_pTipWidget->hide();
}

void IBaseTablePanelColumn::focusInEvent(QFocusEvent* event)
{
    // The constructor sets Qt::NoFocus, so by default a focus event arriving here is handed to the
    // panel, which has its own focus handlers. Only a column given another policy handles it
    // itself.
    if (focusPolicy() != Qt::NoFocus) {
        CVantrel::focusInEvent(event);  // sends EVT_WIDGET_ACTIVATED
        return;
    }
    if (QWidget* panel = parentWidget())
        QCoreApplication::sendEvent(panel, event);
}

bool IBaseTablePanelColumn::handleEvent(int type, int id, int value, QString text, void* data)
{
    switch (type) {
    case EVT_DELEGATE_CHECK_STATE_CHANGED:
    case EVT_DELEGATE_CHECK_TOGGLED:
    case EVT_DELEGATE_TEXT_CLICKED:
    case EVT_DELEGATE_BUTTON_CLICKED:
    case EVT_DELEGATE_BUTTON_HOVER:
        Q_UNUSED(id);
        // The delegate's id is replaced by the column id, which tells the receiver the column the
        // event came from. Returning true marks it as handled.
        deliverEvent(type, m_nColumnID, value, text, data);
        return true;
    default:
        return CVantrel::handleEvent(type, id, value, text, data);
    }
}

// Usable as a sort predicate: null against a column is true, a column against null is false, and
// two nulls are false because b is tested first.
bool tablePanelColumnLessThan(const IBaseTablePanelColumn* a, const IBaseTablePanelColumn* b)
{
    // A strict weak order: two nulls are equivalent.
    if (!b)
        return false;
    if (!a)
        return true;
    return a->columnID() < b->columnID();
}

} // namespace UW
