/*
 * Runs the header row of a table: a cell widget per column, a number cell in front and a
 * placeholder behind. m_sections holds order, locks and geometry by column ID and m_cellOf holds
 * the cells under the same IDs, so the two must change together. Adding or removing columns ends
 * in finishColumnChange(), which refreshes the visible list, the total width and the layout; the
 * layout writes the positions back to m_sections, where columnLeft() and columnWidth() read them.
 * Cell mouse events arrive in handleEvent() and drive the drag controller, whereas a resize is
 * only reported as an event for the table to apply. Removed cells are parked by ID for reuse.
 */
#include "CBaseTableHeader.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QTimer>

#include <climits>
#include <memory>

#include "BaseTableDebugLog_p.h"
#include "CBaseTableHeaderCell.h"
#include "CBaseTableHeaderDragController_p.h"
#include "CBaseTableHeaderDrag_p.h"
#include "CBaseTableHeaderHitTest_p.h"
#include "CBaseTableHeaderLog_p.h"
#include "CBaseTableHeaderResize_p.h"
#include "CBaseTableHeaderSections_p.h"
#include "CBaseTableNumberCell.h"
#include "CBaseTablePlaceHolderCell.h"
#include "CLumaret.h"
#include "EventTypes.h"

namespace UW {

namespace {

using namespace BaseTableHeaderLog;
using BaseTableDebugLog::consoleLine;
using BaseTableDebugLog::consoleOn;
using BaseTableDebugLog::fileLine;

} // namespace

CBaseTableHeader::CBaseTableHeader(int tableID, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_basetableheader"), false, parent)
    , m_nTableID(tableID)
    , m_pNumberCell(nullptr)
    , m_pPlaceHolderCell(nullptr)
    , m_sections(std::make_unique<CBaseTableHeaderSections>())
    , m_flag(BTF_DEFAULT)
    , m_nNumberButtonWidth(20)
    , m_nSplitLineWidth(1)
    , m_szSplitLineColorKey(nullptr)
    , m_imageCuts{-1, -1, -1, -1}
    , m_szTextColorKey(nullptr)
    , m_szTextFontKey(nullptr)
    , m_nHeaderHeight(0)
    , m_resize(std::make_unique<CBaseTableHeaderResize>())
    , m_drag(std::make_unique<CBaseTableHeaderDrag>())
    , m_nHorizontalPosition(0)
    , m_nHeaderWidth(0)
    , m_pDragTimer(nullptr)
    , m_nLastPressX(-1)
    , m_bUseButtonColor(false)
{
    // The reverse of resetHeight(): a widget 30 high with a split line of 1 has a content height
    // of 28, and 28 + 2 gives 30 again.
    m_nHeaderHeight = height() - 2 * m_nSplitLineWidth;
    m_pNumberCell = new CBaseTableNumberCell(QString(), -1, -1, -1, -1, this);
    m_pNumberCell->setFlag(m_flag);
    // Locked, so that moveCell() adds the scroll offset back and the number cell stays at the left
    // edge.
    m_pNumberCell->setCellLocked(true);
    m_pPlaceHolderCell = new CBaseTablePlaceHolderCell(QString(), -1, -1, -1, -1, this);
    m_pPlaceHolderCell->setFlag(m_flag);
    m_pDragTimer = new QTimer(this);
    m_pDragTimer->setObjectName(QStringLiteral("vantrel_header_drag_timer"));
    connect(m_pDragTimer, &QTimer::timeout, this, &CBaseTableHeader::onDragTimerTimeout);
    CBaseTableHeaderDragController::Host host;
    host.widget = this;
    host.timer = m_pDragTimer;
    host.columnCount = [this] { return columnCount(); };
    host.lockedColumnCount = [this] { return lockedColumnCount(); };
    host.cellAt = [this](int index) { return getHeaderCell_byIndex(index); };
    host.splitLineWidth = [this] { return m_nSplitLineWidth; };
    host.deliver = [this](int type, int id, int value, void* data) { deliverEvent(type, id, value, QString(), data); };
    // During a drag this leads back into the controller, because resetLayout() leaves the column
    // placement to its layOut() while the state is Moving.
    host.relayout = [this] { resetLayout(size()); };
    host.moveCell = [this](CBaseTableHeaderCell* cell, int& x) { moveCell(cell, x, 0); };
    // Header and controller share one drag state: the header reads m_drag->state to learn what the
    // controller did, so m_drag must not be replaced while the controller exists.
    m_dragController = std::make_unique<CBaseTableHeaderDragController>(*m_drag, std::move(host));
}

CBaseTableHeader::~CBaseTableHeader()
{
    // Stopped first so that no animation step runs on columns that are being cleared.
    // clearColumnsImpl() is used and not clearColumns(), which would also lay out and send a
    // resize event during destruction.
    m_pDragTimer->stop();
    // The cells die with the header as its children.
    clearColumnsImpl();
}

// --- columns ------------------------------------------------------------

QList<CBaseTableHeaderCell*> CBaseTableHeader::allCells() const
{
    // Listed in column order, hidden columns included, so a position in this list is a column
    // index.
    QList<CBaseTableHeaderCell*> cells;
    cells.reserve(m_sections->count());
    for (int id : m_sections->order())
        cells.append(m_cellOf.value(id));
    return cells;
}

// Leaves out the parked cells in m_releasedCells. They miss changes of appearance made meanwhile,
// which is why a reused cell goes through applyCellAppearance() again.
QList<CBaseTableHeaderCell*> CBaseTableHeader::everyCell() const
{
    return allCells() << m_pPlaceHolderCell << m_pNumberCell;
}

CBaseTableHeaderCell* CBaseTableHeader::acquireHeader(QString image, int columnID, int left, int top, int right,
                                                      int bottom, QWidget* parent)
{
    // take() removes the parked cell from the map, so a cell is never both parked and in use.
    CBaseTableHeaderCell* cell = m_releasedCells.take(columnID);
    if (cell) {
        // setJiuGongImage() wants left, right, top, bottom, while this method and the cell's
        // constructor use left, top, right, bottom. Cuts of 1, 2, 3, 4 are therefore passed as 1,
        // 3, 2, 4.
        cell->setJiuGongImage(image, left, right, top, bottom);
        cell->setParent(parent);
    } else {
        cell = new CBaseTableHeaderCell(image, columnID, left, top, right, bottom, parent);
    }
    // Both paths start visible and unlocked; a reused cell was hidden when it was released.
    cell->setCellVisible(true);
    cell->setCellLocked(false);
    return cell;
}

// The cell is parked, not deleted, and remains a child of the header. Its text, lock and filter
// mark are cleared so that they do not show up on the next column to use it.
void CBaseTableHeader::releaseHeader(CBaseTableHeaderCell* cell)
{
    if (!cell)
        return;
    m_releasedCells.insert(cell->getID(), cell);
    cell->setCellFilterable(false);
    cell->setCellLocked(false);
    cell->setText(QString());
    cell->hide();
}

// A null key means that the cell keeps what it has, so passing null later does not undo an earlier
// key. The same colour key is given for all four text colours.
void CBaseTableHeader::applyTextInfo(CBaseTableHeaderCell* cell)
{
    if (m_szTextColorKey)
        cell->setTextColorKey(m_szTextColorKey, m_szTextColorKey, m_szTextColorKey, m_szTextColorKey);
    if (m_szTextFontKey)
        cell->setTextFontKey(m_szTextFontKey);
}

void CBaseTableHeader::applyCellAppearance(CBaseTableHeaderCell* cell)
{
    cell->setHeaderHeight(m_nHeaderHeight);
    cell->setSplitLine(m_szSplitLineColorKey, m_nSplitLineWidth);
    // m_imageCuts is stored as left, top, right, bottom; the indices 0, 2, 1, 3 put it into the
    // order this call expects.
    cell->setJiuGongImage(m_qsHeaderImage, m_imageCuts[0], m_imageCuts[2], m_imageCuts[1], m_imageCuts[3]);
    applyTextInfo(cell);
    // A cell added after setHeaderColor must not be the one without it.
    if (m_bUseButtonColor)
        cell->setButtonColor(m_buttonColor);
}

// The difference between a cell's widget width and its content width: margin and split line on
// both sides. A margin of 4 and a line of 1 give 2 * (4 + 1) = 10.
int CBaseTableHeader::cellFrameWidth() const
{
    return 2 * (lumaret()->getSize(QStringLiteral("siz_table_cell_border_margin")) + m_nSplitLineWidth);
}

void CBaseTableHeader::finishColumnChange()
{
    // Refreshed before resetHeaderWidth(), because that sends an event, and a listener asking for
    // the column at some x must not be answered from the old list.
    updateVisibleButtonList();
    resetHeaderWidth();
    resetLayout(size());
    // The layout lowers each cell that it places, the number cell included; raising it afterwards
    // lets scrolled columns pass beneath it.
    m_pNumberCell->raise();
}

// Enters the new ID in both m_sections and m_cellOf, but sets no appearance and lays nothing out.
// Callers have to do both, which lets setColumnCount() do it once for many columns.
int CBaseTableHeader::appendColumn()
{
    const int id = m_sections->add();
    CBaseTableHeaderCell* cell = acquireHeader(m_qsHeaderImage, id, m_imageCuts[0], m_imageCuts[1], m_imageCuts[2],
                                               m_imageCuts[3], this);
    cell->setFlag(m_flag);
    m_cellOf.insert(id, cell);
    return id;
}

int CBaseTableHeader::addColumn()
{
    const int id = appendColumn();
    applyCellAppearance(m_cellOf.value(id));
    finishColumnChange();
    return id;
}

void CBaseTableHeader::setColumnCount(int count)
{
    // Only grows the header: an equal or smaller count changes nothing. Going from 2 to 5 appends
    // three columns and then runs one layout for all of them.
    if (count <= columnCount())
        return;
    while (columnCount() < count)
        appendColumn();
    for (CBaseTableHeaderCell* cell : everyCell())
        applyCellAppearance(cell);
    finishColumnChange();
}

void CBaseTableHeader::removeColumn(int columnID)
{
    // The column at the id's index: the index entry may have been set by hand.
    const int taken = m_sections->id(columnIndex(columnID));
    if (taken >= 0) {
        CBaseTableHeaderCell* cell = m_cellOf.take(taken);
        m_sections->remove(taken);
        // Out of the lists first: hiding a pressed cell ends a drag, whose
        // events must not find the cell still in place.
        releaseHeader(cell);
    }
    // Runs even if no column was found, so the resize event is sent in that case too.
    finishColumnChange();
}

void CBaseTableHeader::clearColumnsImpl()
{
    // Copied out first, because allCells() reads the order and the map that are emptied next. The
    // cells are released last, for the same reason as in removeColumn().
    const QList<CBaseTableHeaderCell*> cells = allCells();
    m_sections->clear();
    m_cellOf.clear();
    m_visibleButtons.clear();
    for (CBaseTableHeaderCell* cell : cells)
        releaseHeader(cell);
}

void CBaseTableHeader::clearColumns()
{
    clearColumnsImpl();
    finishColumnChange();
}

void CBaseTableHeader::moveColumnImpl_byIndex(int from, int to)
{
    m_sections->move(from, to);
}

// Moving changes no widths, so the total is not recalculated and no resize event is sent.
void CBaseTableHeader::moveColumn_byIndex(int from, int to)
{
    moveColumnImpl_byIndex(from, to);
    // Laid out even for a move onto itself: a dropped cell must snap back.
    updateVisibleButtonList();
    resetLayout(size());
    update();
}

// Changes only the index recorded for this ID and lays nothing out. Lookups by ID go through that
// index: after setColumnIndex(7, 2), getHeaderCell(7) answers the cell at position 2.
void CBaseTableHeader::setColumnIndex(int columnID, int index)
{
    m_sections->overrideIndex(columnID, index);
}

void CBaseTableHeader::setColumnLocked(int columnID, bool locked)
{
    CBaseTableHeaderCell* cell = getHeaderCell(columnID);
    // Uses the ID of the cell found, not the argument, since the two differ when the index was set
    // by hand. If m_sections reports no success, the cell is left alone, so both keep the same
    // lock state.
    if (!cell || !m_sections->setLocked(cell->getID(), locked))
        return;
    cell->setCellLocked(locked);
    updateVisibleButtonList();
    resetLayout(size());
    update();
}

void CBaseTableHeader::setColumnVisible(int columnID, bool visible)
{
    CBaseTableHeaderCell* cell = getHeaderCell(columnID);
    if (!cell)
        return;
    m_sections->setVisible(cell->getID(), visible);
    cell->setCellVisible(visible);
    updateVisibleButtonList();
    // Also lays the cells out, so no separate resetLayout() is needed.
    resetHeaderWidth();
}

// Takes the content width, whereas columnWidth() answers the widget width. With a frame of 10,
// passing a column's own width of 100 back in would make it 110.
void CBaseTableHeader::setColumnWidth(int columnID, int width)
{
    CBaseTableHeaderCell* cell = getHeaderCell(columnID);
    if (!cell)
        return;
    cell->setCellWidth(width);
    resetHeaderWidth();
}

void CBaseTableHeader::setColumnHeader(int columnID, QString text)
{
    if (CBaseTableHeaderCell* cell = getHeaderCell(columnID))
        cell->setText(text);
}

void CBaseTableHeader::setColumnIcon(int columnID, QString image)
{
    CBaseTableHeaderCell* cell = getHeaderCell(columnID);
    if (!cell)
        return;
    // An empty name removes the icon.
    if (image.isEmpty())
        cell->clearIcon();
    else
        cell->setIcon(image, IA_LEFT, 4);
}

void CBaseTableHeader::setColumnFilterable(int columnID, bool filterable)
{
    if (CBaseTableHeaderCell* cell = getHeaderCell(columnID))
        cell->setCellFilterable(filterable);
}

void CBaseTableHeader::setColumnHeaderFilteredStyle(int columnID, bool filtered)
{
    if (CBaseTableHeaderCell* cell = getHeaderCell(columnID))
        cell->setCellFilteredStyle(filtered);
}

void CBaseTableHeader::setColListVisible(int columnID, bool visible)
{
    if (CBaseTableHeaderCell* cell = getHeaderCell(columnID))
        cell->setColListVisible(visible);
}

void CBaseTableHeader::setColumnSetIconShow(int columnID)
{
    if (CBaseTableHeaderCell* cell = getHeaderCell(columnID))
        cell->setColumnSetIconShow();
}

// --- queries ------------------------------------------------------------

int CBaseTableHeader::columnCount() const
{
    return m_sections->count();
}

int CBaseTableHeader::lockedColumnCount() const
{
    return m_sections->lockedCount();
}

const CBaseTableHeaderSections& CBaseTableHeader::sections() const
{
    return *m_sections;
}

const CBaseTableHeaderDrag& CBaseTableHeader::dragState() const
{
    return *m_drag;
}

int CBaseTableHeader::columnID(int index) const
{
    const CBaseTableHeaderCell* cell = getHeaderCellConst_byIndex(index);
    return cell ? cell->getID() : -1;
}

int CBaseTableHeader::columnIndex(int columnID) const
{
    return m_sections->index(columnID);
}

int CBaseTableHeader::columnLeft(int columnID) const
{
    // Answers the position recorded by the last layout, not the cell's live position.
    return m_sections->left(columnID);
}

int CBaseTableHeader::columnWidth(int columnID) const
{
    return m_sections->width(columnID);
}

bool CBaseTableHeader::columnLocked(int columnID) const
{
    const CBaseTableHeaderCell* cell = getHeaderCellConst(columnID);
    return cell && cell->cellLocked();
}

bool CBaseTableHeader::columnVisible(int columnID) const
{
    const CBaseTableHeaderCell* cell = getHeaderCellConst(columnID);
    return cell && cell->cellVisible();
}

bool CBaseTableHeader::columnFilterable(int columnID) const
{
    const CBaseTableHeaderCell* cell = getHeaderCellConst(columnID);
    return cell && cell->getCellFilterable();
}

bool CBaseTableHeader::getColListVisible(int columnID)
{
    const CBaseTableHeaderCell* cell = getHeaderCellConst(columnID);
    return cell && cell->getColListVisible();
}

QString CBaseTableHeader::columnHeader(int columnID)
{
    const CBaseTableHeaderCell* cell = getHeaderCellConst(columnID);
    return cell ? cell->text() : QString();
}

// The margin is added on both sides: a margin of 6 and a hint of 50 by 20 give 62 by 20. An
// unknown column still answers the two margins, with height 0.
QSize CBaseTableHeader::getColumnMinSize(int columnID)
{
    const int margin = lumaret()->getSize(QStringLiteral("siz_table_column_x_min_margin"));
    const CBaseTableHeaderCell* cell = getHeaderCellConst(columnID);
    if (!cell)
        return QSize(2 * margin, 0);
    const QSize hint = cell->minimumSizeHint();
    return QSize(hint.width() + 2 * margin, hint.height());
}

CBaseTableHeaderCell* CBaseTableHeader::getHeaderCell(int columnID)
{
    return getHeaderCell_byIndex(columnIndex(columnID));
}

const CBaseTableHeaderCell* CBaseTableHeader::getHeaderCellConst(int columnID) const
{
    return getHeaderCellConst_byIndex(columnIndex(columnID));
}

CBaseTableHeaderCell* CBaseTableHeader::getHeaderCell_byIndex(int index)
{
    // The index is turned into an ID and the ID into a cell; an ID missing from m_cellOf gives
    // nullptr, which callers have to test.
    return m_cellOf.value(m_sections->id(index), nullptr);
}

const CBaseTableHeaderCell* CBaseTableHeader::getHeaderCellConst_byIndex(int index) const
{
    return m_cellOf.value(m_sections->id(index), nullptr);
}

int CBaseTableHeader::numberButtonWidth() const
{
    return m_flag.testFlag(BTF_NUMBER_COLUMN) ? m_pNumberCell->realWidth() : 0;
}

// Hit-tests the cells as they are placed now, in widget coordinates, so scrolling changes the
// answer for the same x.
int CBaseTableHeader::xToColumnIndex(int x) const
{
    const auto cellAt = [this](int position) {
        const CBaseTableHeaderCell* cell = m_visibleButtons.at(position);
        const CBaseTableHeaderHitTest::Kind kind = cell == m_pNumberCell ? CBaseTableHeaderHitTest::NumberCell
                                                   : cell == m_pPlaceHolderCell ? CBaseTableHeaderHitTest::PlaceHolder
                                                                                : CBaseTableHeaderHitTest::Column;
        // QRect::right() is the last pixel inside: a cell at 0 with a width of 100 gives 99, not
        // 100.
        const QRect g = cell->geometry();
        return CBaseTableHeaderHitTest::Cell{kind, g.left(), g.right(), cell->cellLocked()};
    };
    const int position = CBaseTableHeaderHitTest::positionAt(m_visibleButtons.size(), cellAt, x, m_nSplitLineWidth,
                                                             m_flag.testFlag(BTF_NUMBER_COLUMN));
    // A position in the visible list is not a column index, because the list starts with the
    // number cell and skips hidden columns. With the first column hidden, position 1 is the second
    // column, index 1; hence the way back through the ID.
    return position < 0 ? -1 : columnIndex(m_visibleButtons.at(position)->getID());
}

int CBaseTableHeader::getStartColumnIndex() const
{
    return xToColumnIndex(0);
}

int CBaseTableHeader::getEndColumnIndex() const
{
    return xToColumnIndex(m_nHeaderWidth - 1);
}

int CBaseTableHeader::getCurrentColId()
{
    // -1 until the first press. The column is then looked up in the present layout, so scrolling
    // or moving columns after the press can change the answer.
    if (m_nLastPressX < 0)
        return -1;
    return columnID(xToColumnIndex(m_nLastPressX));
}

// --- appearance ---------------------------------------------------------

void CBaseTableHeader::setHeaderImage(QString image, int left, int top, int right, int bottom)
{
    // Image and cuts are kept because columns added later are built from them.
    m_qsHeaderImage = image;
    m_imageCuts[0] = left;
    m_imageCuts[1] = top;
    m_imageCuts[2] = right;
    m_imageCuts[3] = bottom;
    for (CBaseTableHeaderCell* cell : everyCell())
        cell->setJiuGongImage(image, left, right, top, bottom);
}

void CBaseTableHeader::setHeaderColor(CButtonColor colors)
{
    m_buttonColor = colors;
    // From here on applyCellAppearance() colours new cells too; before the first call they keep
    // their own colours.
    m_bUseButtonColor = true;
    for (CBaseTableHeaderCell* cell : everyCell())
        cell->setButtonColor(colors);
}

void CBaseTableHeader::setHeaderTextInfo(const char* colorKey, const char* fontKey)
{
    m_szTextColorKey = colorKey;
    m_szTextFontKey = fontKey;
    for (CBaseTableHeaderCell* cell : everyCell())
        applyTextInfo(cell);
}

// Goes straight to the number cell and is not stored. setHeaderTextInfo(), and setColumnCount()
// when it adds columns, also reach this cell and put the common keys over these, so call this
// after them.
void CBaseTableHeader::setHeaderNumTextInfo(const char* colorKey, const char* fontKey, const char* text)
{
    if (colorKey)
        m_pNumberCell->setTextColorKey(colorKey, colorKey, colorKey, colorKey);
    if (fontKey)
        m_pNumberCell->setTextFontKey(fontKey);
    if (text)
        m_pNumberCell->setText(QString::fromUtf8(text));
}

void CBaseTableHeader::setHeaderHeight(int height)
{
    m_nHeaderHeight = height;
    for (CBaseTableHeaderCell* cell : everyCell())
        cell->setHeaderHeight(height);
    resetHeight();
}

void CBaseTableHeader::resetHeight()
{
    // A height below 1 collapses the whole header to 0 instead of leaving the two split lines
    // visible.
    setFixedHeight(m_nHeaderHeight < 1 ? 0 : m_nHeaderHeight + 2 * m_nSplitLineWidth);
}

void CBaseTableHeader::setSplitLine(const char* colorKey, int width)
{
    // Only the pointer is kept, and it is used again for cells added later, so the string must
    // outlive the header.
    m_szSplitLineColorKey = colorKey;
    m_nSplitLineWidth = width;
    for (CBaseTableHeaderCell* cell : everyCell())
        cell->setSplitLine(colorKey, width);
    resetHeaderWidth();
    resetHeight();
    // resetHeaderWidth() has laid out already, but the placeholder takes its height from height(),
    // which resetHeight() may just have changed.
    resetLayout(size());
    update();
}

void CBaseTableHeader::setNumberButtonWidth(int width)
{
    m_nNumberButtonWidth = width;
    if (m_flag.testFlag(BTF_NUMBER_COLUMN))
        m_pNumberCell->setCellWidth(width);
    resetHeaderWidth();
}

// Only the horizontal offset is used. A positive offset moves the unlocked columns to the left.
void CBaseTableHeader::setHorizontalPosition(int offset, int)
{
    m_nHorizontalPosition = offset;
    resetLayout(size());
}

void CBaseTableHeader::setFlag(EBaseTableFlags flag)
{
    m_flag = flag;
    for (CBaseTableHeaderCell* cell : m_cellOf)
        cell->setFlag(flag);
    // The special cells mask the word and show themselves by it.
    m_pPlaceHolderCell->setFlag(flag);
    m_pNumberCell->setFlag(flag);
    // The flag word decides whether the placeholder is in the visible list and whether the number
    // cell counts towards the width, so both are rebuilt.
    updateVisibleButtonList();
    resetHeaderWidth();
}

void CBaseTableHeader::setFontSize(int, bool) {}
void CBaseTableHeader::clearFilter() {}

// --- configuration string -----------------------------------------------

QString CBaseTableHeader::saveConfigStr()
{
    // Saves the widget width, frame included; loadConfigStr() takes the frame off again.
    return m_sections->columnPart([this](int id) { return m_cellOf.value(id)->width(); });
}

void CBaseTableHeader::loadConfigStr(QString text)
{
    const int frame = cellFrameWidth();
    // The reader gives back what it applied, and the loop below carries that over to the cells.
    // Its IDs are used without a null test, which relies on m_sections and m_cellOf holding the
    // same IDs.
    const QVector<CBaseTableHeaderSections::AppliedItem> applied =
        m_sections->readColumnPart(text, [this](int id) { return m_cellOf.value(id)->getColListVisible(); });
    for (const CBaseTableHeaderSections::AppliedItem& item : applied) {
        CBaseTableHeaderCell* cell = m_cellOf.value(item.id);
        cell->setCellVisible(item.visible);
        cell->setCellLocked(item.locked);
        // Through the content width, so that a later change of height or
        // split line keeps the stored width.
        cell->setCellWidth(item.width - frame);
    }
    // Locks the reader dropped behind the locked prefix.
    for (int id : m_sections->order()) {
        CBaseTableHeaderCell* cell = m_cellOf.value(id);
        if (cell->cellLocked() && !m_sections->locked(id))
            cell->setCellLocked(false);
    }
    // Refreshes only the visible list. Total width and positions are not recalculated here; that
    // waits for the next call that does so.
    updateVisibleButtonList();
}

// --- layout -------------------------------------------------------------

void CBaseTableHeader::updateVisibleButtonList()
{
    m_visibleButtons.clear();
    // Goes in first even without BTF_NUMBER_COLUMN; xToColumnIndex() hands that flag to the hit
    // test along with the list.
    m_visibleButtons.append(m_pNumberCell);
    for (CBaseTableHeaderCell* cell : allCells()) {
        if (cell->cellVisible())
            m_visibleButtons.append(cell);
    }
    if (m_flag.testFlag(BTF_PLACEHOLDER_CELL) && m_pPlaceHolderCell)
        m_visibleButtons.append(m_pPlaceHolderCell);
}

void CBaseTableHeader::resetHeaderWidth()
{
    const int s = m_nSplitLineWidth;
    // Neighbouring cells share a split line, so the sum starts with one line and each cell adds
    // its width less one. With a line of 1, a number cell of 20 and columns of 100 and 80, that is
    // 1 + 19 + 99 + 79 = 198. The placeholder is not counted.
    int width = s;
    if (m_flag.testFlag(BTF_NUMBER_COLUMN))
        width += m_pNumberCell->width() - s;
    for (const CBaseTableHeaderCell* cell : allCells()) {
        if (cell->cellVisible())
            width += cell->width() - s;
    }
    m_nHeaderWidth = width;
    resetLayout(size());
    // Sent after the layout, so a listener that asks for positions gets the new ones.
    deliverEvent(EVT_TABLE_HEADER_RESIZED, -1, width, QString(), nullptr);
}

void CBaseTableHeader::moveCell(CBaseTableHeaderCell* cell, int& x, int)
{
    // x starts at minus the scroll offset, and a locked cell adds the offset back. Scrolled by 50,
    // a first locked column lands at -50 + 50 = 0, while an unlocked one would stand at -50.
    cell->move(cell->cellLocked() ? x + m_nHorizontalPosition : x, 0);
    // Each cell goes beneath those placed before it, so the locked columns in front cover the
    // scrolled ones that slide under them.
    cell->lower();
    // Advances by one split line less than the width, so that the next cell overlaps this one's
    // line instead of doubling it.
    x += cell->width() - m_nSplitLineWidth;
}

void CBaseTableHeader::resetLayout(QSize size)
{
    fileLine(kLayout, QStringLiteral("UW::CBaseTableHeader::resetLayout"));
    int x = -m_nHorizontalPosition;
    if (m_flag.testFlag(BTF_NUMBER_COLUMN) && m_pNumberCell->cellVisible())
        moveCell(m_pNumberCell, x, 0);
    if (m_drag->state == CBaseTableHeaderDrag::Moving) {
        // While a column is being moved the controller places the columns and returns the x behind
        // the last one, from which the placeholder goes on.
        x = m_dragController->layOut(x);
    } else {
        for (CBaseTableHeaderCell* cell : allCells()) {
            if (cell->cellVisible())
                moveCell(cell, x, 0);
        }
    }
    if (m_flag.testFlag(BTF_PLACEHOLDER_CELL) && m_pPlaceHolderCell)
        m_pPlaceHolderCell->setGeometry(x, 0, std::max(0, size.width() - x), height());
    updateHeaderPositionMaps();
}

void CBaseTableHeader::updateHeaderPositionMaps()
{
    // Rebuilt from the real widget geometry after each layout, hidden columns included, so
    // positions during a drag are recorded as well.
    m_sections->clearGeometry();
    for (const CBaseTableHeaderCell* cell : m_cellOf)
        m_sections->setGeometry(cell->getID(), cell->x(), cell->width());
}

void CBaseTableHeader::resizeEvent(QResizeEvent* event)
{
    CVantrel::resizeEvent(event);
    resetLayout(event->size());
}

// --- events from the cells ----------------------------------------------

bool CBaseTableHeader::handleEvent(int type, int id, int value, QString text, void* data)
{
    switch (type) {
    case EVT_PUSH_BUTTON_MOUSEDOWN:
        fileLine(kCellEvents, QString::asprintf("EVT_PUSH_BUTTON_MOUSEDOWN, startdrag, button=%p", data));
        // For these events id is the column ID and value the mouse x. The test is on ID 0, not on
        // position 0: that column keeps its restriction wherever it stands.
        if (id != 0 || m_flag.testFlag(BTF_FIRST_COLUMN_MOVE))
            startDragColumn(id, value);
        return true;
    case EVT_PUSH_BUTTON_MOUSEMOVE:
        // Tested first so that the text is not formatted on each mouse move while logging is off.
        if (consoleOn(kDragMove))
            consoleLine(kDragMove, QString::asprintf("drag button, x=%d, y=%s, button=%p", value,
                                                        text.toUtf8().constData(), data));
        if (m_flag.testFlag(BTF_COLUMN_MOVE) && m_dragController->mouseMoved(value))
            draggingColumn(value);
        return true;
    case EVT_PUSH_BUTTON_MOUSEUP:
        fileLine(kCellEvents, QString::asprintf("EVT_PUSH_BUTTON_MOUSEUP, enddrag, button=%p", data));
        endDragColumn();
        return true;
    case EVT_PUSH_BUTTON_CLICKED:
        fileLine(kCellEvents, QString::asprintf("EVT_PUSH_BUTTON_CLICKED, enddrag, button=%p", data));
        // Counts as a header click only if the press did not become a move; otherwise letting go
        // of a dragged column would also report a click.
        if (endDragColumn())
            deliverEvent(EVT_TABLE_HEADER_CLICKED, -1, id, QString(), nullptr);
        return true;
    case EVT_PUSH_BUTTON_LEAVE:
        // Leaving matters only for a pressed button; plain hovering across cells must not end
        // anything.
        if (value == PBS_PRESSED) {
            fileLine(kCellEvents, QString::asprintf("EVT_PUSH_BUTTON_LEAVE, enddrag, button=%p", data));
            endDragColumn();
        }
        return true;
    case EVT_HEADER_CELL_MENU_PRESSED:
        // Here the column ID travels in the id argument, while EVT_TABLE_HEADER_CLICKED carries it
        // in value with -1 as id.
        deliverEvent(EVT_TABLE_HEADER_MENU, id, 0, QString(), nullptr);
        return true;
    default:
        return CVantrel::handleEvent(type, id, value, text, data);
    }
}

void CBaseTableHeader::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    // The column comes from the last recorded press, not from the position in this event, and is
    // -1 if there was no press yet.
    deliverEvent(EVT_TABLE_HEADER_MENU, getCurrentColId(), 0, QString(), nullptr);
}

// --- resizing -----------------------------------------------------------

int CBaseTableHeader::resizeState() const
{
    return m_resize->state();
}

void CBaseTableHeader::mouseMoveEvent(QMouseEvent* event)
{
    CVantrel::mouseMoveEvent(event);
    // While the drag animation runs, mouse moves neither arm nor continue a resize.
    if (m_pDragTimer->isActive())
        return;
    // The first move over the header itself only arms the resize; mousePressEvent() starts one
    // only when armed.
    if (!m_resize->active()) {
        m_resize->arm();
        return;
    }
    // Looked up again by index on each move, because the table may change the columns while it
    // handles the events sent from here.
    const CBaseTableHeaderCell* cell = getHeaderCellConst_byIndex(m_resize->columnIndex());
    if (!cell)
        return;
    const int width = m_resize->widthAt(event->x(), cell->x(), cell->minimumSizeHint().width());
    // The table applies the value as the content width (setColumnWidth):
    // the widget width would grow the column by the frame at the first move.
    deliverEvent(EVT_TABLE_COLUMN_RESIZE, cell->getID(), std::max(0, width - cellFrameWidth()), QString(), nullptr);
}

void CBaseTableHeader::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
    m_nLastPressX = event->x();
    // Only the left button resizes; other presses only mark the column for
    // the context menu.
    if (!m_resize->armed() || event->button() != Qt::LeftButton || !m_flag.testFlag(BTF_COLUMN_RESIZE))
        return;
    const int index = getNearestColumnRight(event->x());
    // If no edge is in reach, the index is INT_MAX, no cell is found and the press starts nothing.
    const CBaseTableHeaderCell* cell = getHeaderCellConst_byIndex(index);
    if (!cell)
        return;
    m_resize->start(event->x(), index, cell->x(), cell->width());
    setOriginalCursor(Qt::SplitHCursor);
    setCursor(Qt::SplitHCursor);
    // Keeps the moves coming here when the pointer leaves the header or crosses a cell;
    // mouseReleaseEvent() gives the mouse back.
    grabMouse();
}

void CBaseTableHeader::mouseReleaseEvent(QMouseEvent* event)
{
    CVantrel::mouseReleaseEvent(event);
    // finish() tells whether a resize was running. Only then was the mouse grabbed, so only then
    // is it released.
    const bool wasResizing = m_resize->finish();
    setOriginalCursor(Qt::ArrowCursor);
    setCursor(Qt::ArrowCursor);
    if (wasResizing)
        releaseMouse();
}

int CBaseTableHeader::getNearestColumnRight(int x) const
{
    if (!getHeaderCellConst_byIndex(0))
        return -1;
    // Hidden columns stay in the list with their visibility mark, so the position that edgeAt()
    // returns can be used as a column index directly.
    QVector<CBaseTableHeaderResize::Column> columns;
    for (const CBaseTableHeaderCell* cell : allCells())
        columns.append({cell->x(), cell->width(), cell->cellVisible()});
    const int index = CBaseTableHeaderResize::edgeAt(columns, x, CBaseTableHeaderCell::kEdgeMargin);
    // No edge in reach answers INT_MAX, as it always has; only a header
    // without columns answers -1.
    return index < 0 ? INT_MAX : index;
}

// --- dragging -----------------------------------------------------------

void CBaseTableHeader::genDraaginColumnReverseMap()
{
    m_drag->rebuildReverseMap();
}

bool CBaseTableHeader::isDraggingCellLocked() const
{
    const CBaseTableHeaderCell* cell = getHeaderCellConst_byIndex(m_drag->draggedIndex);
    return cell && cell->cellLocked();
}

void CBaseTableHeader::startDragColumn(int columnID, int x)
{
    // Without BTF_COLUMN_MOVE no press is recorded at all, and endDragColumn() allows for that.
    if (!m_flag.testFlag(BTF_COLUMN_MOVE) || columnID < 0)
        return;
    m_dragController->press(columnIndex(columnID), columnID, x);
}

void CBaseTableHeader::draggingColumn(int x)
{
    m_dragController->follow(x);
}

void CBaseTableHeader::tryStartTimer(int nextGap, int prevGap, int distance)
{
    m_dragController->tryStartAnimation(nextGap, prevGap, distance);
}

void CBaseTableHeader::onDragTimerTimeout()
{
    m_dragController->tick();
}

void CBaseTableHeader::endTimerMoveColumn()
{
    m_dragController->stopAnimation();
}

bool CBaseTableHeader::endDragColumn()
{
    // Read before release(), which ends the state it depends on. True means that the press can
    // count as a click: either it never became a move, or moving is switched off and no press was
    // recorded.
    const bool result = m_drag->state == CBaseTableHeaderDrag::Pressed || !m_flag.testFlag(BTF_COLUMN_MOVE);
    m_dragController->release();
    return result;
}

} // namespace UW
