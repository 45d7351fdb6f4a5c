#include "CBaseTableHeader.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMouseEvent>
#include <QStringList>
#include <QTimer>

#include <climits>
#include <cstdlib>
#include <memory>

#include "BaseTableDebugLog_p.h"
#include "CBaseTableHeaderCell.h"
#include "CBaseTableHeaderDrag_p.h"
#include "CBaseTableHeaderHitTest_p.h"
#include "CBaseTableHeaderResize_p.h"
#include "CBaseTableHeaderSections_p.h"
#include "CBaseTableNumberCell.h"
#include "CBaseTablePlaceHolderCell.h"
#include "CLumaret.h"
#include "ConfigStringNumber_p.h"
#include "EventTypes.h"

namespace UW {

namespace {

// Log centre switches of the header's debug lines.
const int kLogDragStart = 8;
const int kLogAnimationStart = 9;   // console; file 9 belongs to the cells
const int kLogCellEvents = 11;
const int kLogLayout = 12;
const int kLogDrag = 15;
const int kLogAnimation = 16;
const int kLogDragMove = 19;

const int kDragThreshold = 10;
const int kDragTimerMSec = 20;

const int DRAG_NONE = CBaseTableHeaderDrag::None;
const int DRAG_PRESSED = CBaseTableHeaderDrag::Pressed;
const int DRAG_MOVING = CBaseTableHeaderDrag::Moving;

using BaseTableDebugLog::consoleLine;
using BaseTableDebugLog::consoleOn;
using BaseTableDebugLog::fileLine;
using BaseTableDebugLog::fileOn;

QString pairsText(const QMap<int, int>& map)
{
    QString text;
    for (auto it = map.constBegin(); it != map.constEnd(); ++it)
        text += QStringLiteral("%1-%2, ").arg(it.key()).arg(it.value());
    return text;
}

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
    m_nHeaderHeight = height() - 2 * m_nSplitLineWidth;
    m_pNumberCell = new CBaseTableNumberCell(QString(), -1, -1, -1, -1, this);
    m_pNumberCell->setFlag(m_flag);
    m_pNumberCell->setCellLocked(true);
    m_pPlaceHolderCell = new CBaseTablePlaceHolderCell(QString(), -1, -1, -1, -1, this);
    m_pPlaceHolderCell->setFlag(m_flag);
    m_pDragTimer = new QTimer(this);
    m_pDragTimer->setObjectName(QStringLiteral("vantrel_header_drag_timer"));
    connect(m_pDragTimer, &QTimer::timeout, this, &CBaseTableHeader::onDragTimerTimeout);
}

CBaseTableHeader::~CBaseTableHeader()
{
    m_pDragTimer->stop();
    // The cells die with the header as its children.
    const QList<CBaseTableHeaderCell*> cells = allCells();
    m_cellOf.clear();
    m_sections->clear();
    for (CBaseTableHeaderCell* cell : cells)
        releaseHeader(cell);
}

// --- columns ------------------------------------------------------------

QList<CBaseTableHeaderCell*> CBaseTableHeader::allCells() const
{
    QList<CBaseTableHeaderCell*> cells;
    cells.reserve(m_sections->count());
    for (int id : m_sections->order())
        cells.append(m_cellOf.value(id));
    return cells;
}

CBaseTableHeaderCell* CBaseTableHeader::acquireHeader(QString image, int columnID, int left, int top, int right,
                                                      int bottom, QWidget* parent)
{
    CBaseTableHeaderCell* cell = m_releasedCells.take(columnID);
    if (cell) {
        cell->setJiuGongImage(image, left, right, top, bottom);
        cell->setParent(parent);
    } else {
        cell = new CBaseTableHeaderCell(image, columnID, left, top, right, bottom, parent);
    }
    cell->setCellVisible(true);
    cell->setCellLocked(false);
    return cell;
}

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
    cell->setJiuGongImage(m_qsHeaderImage, m_imageCuts[0], m_imageCuts[2], m_imageCuts[1], m_imageCuts[3]);
    applyTextInfo(cell);
}

int CBaseTableHeader::cellFrameWidth() const
{
    return 2 * (lumaret()->getSize(QStringLiteral("siz_table_cell_border_margin")) + m_nSplitLineWidth);
}

void CBaseTableHeader::finishColumnChange()
{
    updateVisibleButtonList();
    resetHeaderWidth();
    resetLayout(size());
    m_pNumberCell->raise();
}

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
    CBaseTableHeaderCell* cell = m_cellOf.value(id);
    applyCellAppearance(cell);
    // A column added after setHeaderColor must not be the one cell without it.
    if (m_bUseButtonColor)
        cell->setButtonColor(m_buttonColor);
    finishColumnChange();
    return id;
}

void CBaseTableHeader::setColumnCount(int count)
{
    if (count <= columnCount())
        return;
    while (columnCount() < count)
        appendColumn();
    QList<CBaseTableHeaderCell*> all = allCells();
    all << m_pPlaceHolderCell << m_pNumberCell;
    for (CBaseTableHeaderCell* cell : all) {
        cell->setHeaderHeight(m_nHeaderHeight);
        cell->setSplitLine(m_szSplitLineColorKey, m_nSplitLineWidth);
        cell->setJiuGongImage(m_qsHeaderImage, m_imageCuts[0], m_imageCuts[2], m_imageCuts[1], m_imageCuts[3]);
        applyTextInfo(cell);
        if (m_bUseButtonColor)
            cell->setButtonColor(m_buttonColor);
    }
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
    finishColumnChange();
}

void CBaseTableHeader::clearColumnsImpl()
{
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

void CBaseTableHeader::moveColumn_byIndex(int from, int to)
{
    moveColumnImpl_byIndex(from, to);
    // Laid out even for a move onto itself: a dropped cell must snap back.
    updateVisibleButtonList();
    resetLayout(size());
    update();
}

void CBaseTableHeader::setColumnIndex(int columnID, int index)
{
    m_sections->overrideIndex(columnID, index);
}

void CBaseTableHeader::setColumnLocked(int columnID, bool locked)
{
    CBaseTableHeaderCell* cell = getHeaderCell(columnID);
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
    resetHeaderWidth();
}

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

int CBaseTableHeader::xToColumnIndex(int x) const
{
    const auto cellAt = [this](int position) {
        const CBaseTableHeaderCell* cell = m_visibleButtons.at(position);
        const CBaseTableHeaderHitTest::Kind kind = cell == m_pNumberCell ? CBaseTableHeaderHitTest::NumberCell
                                                   : cell == m_pPlaceHolderCell ? CBaseTableHeaderHitTest::PlaceHolder
                                                                                : CBaseTableHeaderHitTest::Column;
        const QRect g = cell->geometry();
        return CBaseTableHeaderHitTest::Cell{kind, g.left(), g.right(), cell->cellLocked()};
    };
    const int position = CBaseTableHeaderHitTest::positionAt(m_visibleButtons.size(), cellAt, x, m_nSplitLineWidth,
                                                             m_flag.testFlag(BTF_NUMBER_COLUMN));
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
    if (m_nLastPressX < 0)
        return -1;
    return columnID(xToColumnIndex(m_nLastPressX));
}

// --- appearance ---------------------------------------------------------

void CBaseTableHeader::setHeaderImage(QString image, int left, int top, int right, int bottom)
{
    m_qsHeaderImage = image;
    m_imageCuts[0] = left;
    m_imageCuts[1] = top;
    m_imageCuts[2] = right;
    m_imageCuts[3] = bottom;
    QList<CBaseTableHeaderCell*> all = allCells();
    all << m_pPlaceHolderCell << m_pNumberCell;
    for (CBaseTableHeaderCell* cell : all)
        cell->setJiuGongImage(image, left, right, top, bottom);
}

void CBaseTableHeader::setHeaderColor(CButtonColor colors)
{
    m_buttonColor = colors;
    m_bUseButtonColor = true;
    QList<CBaseTableHeaderCell*> all = allCells();
    all << m_pPlaceHolderCell << m_pNumberCell;
    for (CBaseTableHeaderCell* cell : all)
        cell->setButtonColor(colors);
}

void CBaseTableHeader::setHeaderTextInfo(const char* colorKey, const char* fontKey)
{
    m_szTextColorKey = colorKey;
    m_szTextFontKey = fontKey;
    QList<CBaseTableHeaderCell*> all = allCells();
    all << m_pPlaceHolderCell << m_pNumberCell;
    for (CBaseTableHeaderCell* cell : all)
        applyTextInfo(cell);
}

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
    QList<CBaseTableHeaderCell*> all = allCells();
    all << m_pPlaceHolderCell << m_pNumberCell;
    for (CBaseTableHeaderCell* cell : all)
        cell->setHeaderHeight(height);
    resetHeight();
}

void CBaseTableHeader::resetHeight()
{
    setFixedHeight(m_nHeaderHeight < 1 ? 0 : m_nHeaderHeight + 2 * m_nSplitLineWidth);
}

void CBaseTableHeader::setSplitLine(const char* colorKey, int width)
{
    m_szSplitLineColorKey = colorKey;
    m_nSplitLineWidth = width;
    QList<CBaseTableHeaderCell*> all = allCells();
    all << m_pPlaceHolderCell << m_pNumberCell;
    for (CBaseTableHeaderCell* cell : all)
        cell->setSplitLine(colorKey, width);
    resetHeaderWidth();
    resetHeight();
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
    updateVisibleButtonList();
    resetHeaderWidth();
}

void CBaseTableHeader::setFontSize(int, bool) {}
void CBaseTableHeader::clearFilter() {}

// --- configuration string -----------------------------------------------

QString CBaseTableHeader::saveConfigStr()
{
    return m_sections->columnPart([this](int id) { return m_cellOf.value(id)->width(); });
}

void CBaseTableHeader::loadConfigStr(QString text)
{
    const int frame = cellFrameWidth();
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
    updateVisibleButtonList();
}

// --- layout -------------------------------------------------------------

void CBaseTableHeader::updateVisibleButtonList()
{
    m_visibleButtons.clear();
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
    int width = s;
    if (m_flag.testFlag(BTF_NUMBER_COLUMN))
        width += m_pNumberCell->width() - s;
    for (const CBaseTableHeaderCell* cell : allCells()) {
        if (cell->cellVisible())
            width += cell->width() - s;
    }
    m_nHeaderWidth = width;
    resetLayout(size());
    deliverEvent(EVT_TABLE_HEADER_RESIZED, -1, width, QString(), nullptr);
}

void CBaseTableHeader::moveCell(CBaseTableHeaderCell* cell, int& x, int)
{
    cell->move(cell->cellLocked() ? x + m_nHorizontalPosition : x, 0);
    cell->lower();
    x += cell->width() - m_nSplitLineWidth;
}

void CBaseTableHeader::placeHolderAndMaps(int x, QSize size)
{
    if (m_flag.testFlag(BTF_PLACEHOLDER_CELL) && m_pPlaceHolderCell)
        m_pPlaceHolderCell->setGeometry(x, 0, std::max(0, size.width() - x), height());
    updateHeaderPositionMaps();
}

void CBaseTableHeader::resetLayout(QSize size)
{
    fileLine(kLogLayout, QStringLiteral("UW::CBaseTableHeader::resetLayout"));
    if (m_drag->state == DRAG_MOVING) {
        layoutForDrag(size);
        return;
    }
    int x = -m_nHorizontalPosition;
    if (m_flag.testFlag(BTF_NUMBER_COLUMN) && m_pNumberCell->cellVisible())
        moveCell(m_pNumberCell, x, 0);
    for (CBaseTableHeaderCell* cell : allCells()) {
        if (cell->cellVisible())
            moveCell(cell, x, 0);
    }
    placeHolderAndMaps(x, size);
}

void CBaseTableHeader::layoutForDrag(QSize size)
{
    int x = -m_nHorizontalPosition;
    if (m_flag.testFlag(BTF_NUMBER_COLUMN) && m_pNumberCell->cellVisible())
        moveCell(m_pNumberCell, x, 0);
    const CBaseTableHeaderCell* dragged = getHeaderCellConst_byIndex(m_drag->draggedIndex);
    QString placed;
    for (int q = 0; q < columnCount(); ++q) {
        if (m_drag->reversePosMap.contains(q)) {
            const int index = m_drag->reversePosMap.value(q);
            CBaseTableHeaderCell* cell = getHeaderCell_byIndex(index);
            if (cell && cell->cellVisible()) {
                moveCell(cell, x, 0);
                placed += QStringLiteral("%1,").arg(index);
            }
        } else if (q == m_drag->gap && dragged) {
            x += dragged->width() - m_nSplitLineWidth;
        }
    }
    consoleLine(kLogDrag, QStringLiteral("on dragging reset layout (%1) : %2")
                              .arg(m_drag->reversePosMap.size())
                              .arg(placed));
    placeHolderAndMaps(x, size);
}

void CBaseTableHeader::updateHeaderPositionMaps()
{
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
        fileLine(kLogCellEvents, QString::asprintf("EVT_PUSH_BUTTON_MOUSEDOWN, startdrag, button=%p", data));
        if (id != 0 || m_flag.testFlag(BTF_FIRST_COLUMN_MOVE))
            startDragColumn(id, value);
        return true;
    case EVT_PUSH_BUTTON_MOUSEMOVE:
        if (consoleOn(kLogDragMove))
            consoleLine(kLogDragMove, QString::asprintf("drag button, x=%d, y=%s, button=%p", value,
                                                        text.toUtf8().constData(), data));
        if (m_flag.testFlag(BTF_COLUMN_MOVE) && m_drag->pressX != -1) {
            if (std::abs(m_drag->pressX - value) > kDragThreshold || m_drag->state == DRAG_MOVING) {
                m_drag->state = DRAG_MOVING;
                draggingColumn(value);
            }
        }
        return true;
    case EVT_PUSH_BUTTON_MOUSEUP:
        fileLine(kLogCellEvents, QString::asprintf("EVT_PUSH_BUTTON_MOUSEUP, enddrag, button=%p", data));
        endDragColumn();
        return true;
    case EVT_PUSH_BUTTON_CLICKED:
        fileLine(kLogCellEvents, QString::asprintf("EVT_PUSH_BUTTON_CLICKED, enddrag, button=%p", data));
        if (endDragColumn())
            deliverEvent(EVT_TABLE_HEADER_CLICKED, -1, id, QString(), nullptr);
        return true;
    case EVT_PUSH_BUTTON_LEAVE:
        if (value == PBS_PRESSED) {
            fileLine(kLogCellEvents, QString::asprintf("EVT_PUSH_BUTTON_LEAVE, enddrag, button=%p", data));
            endDragColumn();
        }
        return true;
    case EVT_HEADER_CELL_MENU_PRESSED:
        deliverEvent(EVT_TABLE_HEADER_MENU, id, 0, QString(), nullptr);
        return true;
    default:
        return CVantrel::handleEvent(type, id, value, text, data);
    }
}

void CBaseTableHeader::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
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
    if (m_pDragTimer->isActive())
        return;
    if (!m_resize->active()) {
        m_resize->arm();
        return;
    }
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
    const CBaseTableHeaderCell* cell = getHeaderCellConst_byIndex(index);
    if (!cell)
        return;
    m_resize->start(event->x(), index, cell->x(), cell->width());
    setOriginalCursor(Qt::SplitHCursor);
    setCursor(Qt::SplitHCursor);
    grabMouse();
}

void CBaseTableHeader::mouseReleaseEvent(QMouseEvent* event)
{
    CVantrel::mouseReleaseEvent(event);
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
    QVector<CBaseTableHeaderResize::Column> columns;
    columns.reserve(columnCount());
    for (int i = 0; i < columnCount(); ++i) {
        const CBaseTableHeaderCell* cell = getHeaderCellConst_byIndex(i);
        columns.append({cell->x(), cell->width(), cell->cellVisible()});
    }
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

void CBaseTableHeader::logPosMaps()
{
    if (!consoleOn(kLogDrag))
        return;
    consoleLine(kLogDrag, QStringLiteral("pos map : ") + pairsText(m_drag->posMap));
    consoleLine(kLogDrag, QStringLiteral("pos REVERSE map : ") + pairsText(m_drag->reversePosMap));
}

void CBaseTableHeader::startDragColumn(int columnID, int x)
{
    if (!m_flag.testFlag(BTF_COLUMN_MOVE) || columnID < 0)
        return;
    const int index = columnIndex(columnID);
    CBaseTableHeaderCell* pressed = getHeaderCell_byIndex(index);
    if (!pressed)
        return;
    fileLine(kLogDrag, QString::asprintf("start drag column : m_iColIndexCellDrag = %d, id = %d.", index, columnID));
    fileLine(kLogDragStart, QString::asprintf("start drag column, id=%d, curr_index=%d.", columnID, index));
    const QList<CBaseTableHeaderCell*> cells = allCells();
    QList<int> shown;
    for (int i = 0; i < cells.size(); ++i) {
        if (cells.at(i)->cellVisible())
            shown.append(i);
    }
    m_drag->press(index, x, shown);
    consoleLine(kLogDrag, QStringLiteral("m_draggingColumnNextPosMap clear 2."));
    logPosMaps();

    // The pressed cell goes over the cells of its own block only: an
    // unlocked one still passes under the locked block.
    if (pressed->cellLocked()) {
        for (CBaseTableHeaderCell* cell : cells) {
            if (cell != pressed && cell->cellLocked())
                cell->lower();
        }
    }
    for (CBaseTableHeaderCell* cell : cells) {
        if (cell != pressed && !cell->cellLocked())
            cell->lower();
    }

    pressed->grabMouse();
    fileLine(kLogCellEvents, QString::asprintf("%p grab mouse.", static_cast<void*>(pressed)));
    deliverEvent(EVT_TABLE_COLUMN_DRAG_START, index, 0, QString(), nullptr);
}

void CBaseTableHeader::draggingColumn(int x)
{
    if (m_drag->state != DRAG_MOVING)
        return;
    CBaseTableHeaderCell* dragged = getHeaderCell_byIndex(m_drag->draggedIndex);
    if (!dragged)
        return;
    deliverEvent(EVT_DRAG_AUTO_SCROLL_STOP, 0, 0, QString(), nullptr);
    if (x != m_drag->pressX) {
        dragged->move(dragged->x() + x - m_drag->pressX, dragged->y());
        update();
        deliverEvent(EVT_TABLE_COLUMN_DRAG_MOVE, m_drag->draggedIndex, dragged->mapToGlobal(QPoint(0, 0)).x(),
                     QString(), nullptr);
    }
    bool scrolling = false;
    deliverEvent(EVT_DRAG_AUTO_SCROLL_START, -1, 0, QString(), &scrolling);
    if (scrolling) {
        if (m_drag->animating)
            consoleLine(kLogDrag, QStringLiteral("timer stops 2 : move scroll bar."));
        endTimerMoveColumn();
        return;
    }

    const int cursorX = mapFromGlobal(QCursor::pos()).x();
    int target = -1;
    for (int i = 0; i < columnCount(); ++i) {
        const CBaseTableHeaderCell* cell = getHeaderCellConst_byIndex(i);
        if (i == m_drag->draggedIndex || !cell->cellVisible())
            continue;
        if (cell->x() < cursorX && cursorX <= cell->geometry().right()) {
            target = i;
            break;
        }
    }
    if (target < 0)
        return;
    int next = m_drag->posMap.value(target, -1);
    if (next < 0)
        return;
    // Locked columns stay a prefix: neither block can be dropped into the other.
    if (dragged->cellLocked())
        next = std::min(next, lockedColumnCount() - 1);
    else
        next = std::max(next, lockedColumnCount());
    m_drag->targetGap = next;
    consoleLine(kLogDragMove, QString::asprintf("next gap position %d, try start...", next));
    tryStartTimer(m_drag->targetGap, m_drag->gap, dragged->width() - m_nSplitLineWidth);
}

void CBaseTableHeader::tryStartTimer(int nextGap, int prevGap, int distance)
{
    if (!m_pDragTimer || m_drag->animating || nextGap == prevGap)
        return;
    consoleLine(kLogAnimationStart,
                QString::asprintf("Timer img_about to start, prev gap index = %d, next gap index = %d.", prevGap,
                                  nextGap));
    const bool logAnimation = consoleOn(kLogAnimation);
    if (logAnimation)
        consoleLine(kLogAnimation, QStringLiteral("prev pos map : ") + pairsText(m_drag->posMap));

    m_drag->plan(nextGap, prevGap, distance);
    consoleLine(kLogDrag, QStringLiteral("m_draggingColumnNextPosMap clear 1."));
    if (logAnimation) {
        QString moving;
        for (auto it = m_drag->posMap.constBegin(); it != m_drag->posMap.constEnd(); ++it) {
            if (!m_drag->moving.contains(it.key()))
                continue;
            const int cond = m_drag->nextPosMap.value(it.key()) < it.value() ? 1 : 2;
            moving += QStringLiteral("%1 (cond %2, nPos = %3, iPrev = %4, iNext = %5)    ")
                          .arg(it.key()).arg(cond).arg(it.value()).arg(prevGap).arg(nextGap);
        }
        consoleLine(kLogAnimation, QStringLiteral("moving cell keys : ") + moving);
        consoleLine(kLogAnimation, QStringLiteral("drag index = %1, prev gap = %2, next gap = %3, next pos map : %4")
                                       .arg(m_drag->draggedIndex)
                                       .arg(prevGap)
                                       .arg(nextGap)
                                       .arg(pairsText(m_drag->nextPosMap)));
    }
    consoleLine(kLogDrag, QString::asprintf("Timer starts, distance = %d, next gap = %d.", m_drag->distance, nextGap));
    m_pDragTimer->start(kDragTimerMSec);
}

void CBaseTableHeader::onDragTimerTimeout()
{
    if (!m_drag->animating)
        return;
    const int step = m_drag->step();
    for (int index : qAsConst(m_drag->moving)) {
        CBaseTableHeaderCell* cell = getHeaderCell_byIndex(index);
        if (index == m_drag->draggedIndex || !cell || !cell->cellVisible())
            continue;
        cell->move(cell->x() + step, cell->y());
        deliverEvent(EVT_TABLE_COLUMN_AUTO_SHIFT, index, step, QString(), nullptr);
    }
    update();
    if (m_drag->distance != 0)
        return;

    consoleLine(kLogDrag, QStringLiteral("timer stops 1 : move end."));
    consoleLine(kLogAnimation, QStringLiteral("animation complete 1 : time out, moving end."));
    endTimerMoveColumn();
    consoleLine(kLogAnimation, QString::asprintf("animation complete, check if start again, m_iTempNextGapPos=%d.",
                                                 m_drag->targetGap));
    // The cursor may have moved on while the cells slid.
    if (const CBaseTableHeaderCell* dragged = getHeaderCellConst_byIndex(m_drag->draggedIndex))
        tryStartTimer(m_drag->targetGap, m_drag->gap, dragged->width() - m_nSplitLineWidth);
}

void CBaseTableHeader::endTimerMoveColumn()
{
    if (!m_drag->animating)
        return;
    m_pDragTimer->stop();
    const bool planned = !m_drag->nextPosMap.isEmpty();
    m_drag->finishAnimation();
    if (planned) {
        consoleLine(kLogDrag, QStringLiteral("m_draggingColumnNextPosMap clear 3."));
        logPosMaps();
    }
}

void CBaseTableHeader::releaseDragGrab()
{
    QWidget* grabber = QWidget::mouseGrabber();
    if (grabber && (grabber == this || isAncestorOf(grabber)))
        grabber->releaseMouse();
}

bool CBaseTableHeader::endDragColumn()
{
    const bool result = m_drag->state == DRAG_PRESSED || !m_flag.testFlag(BTF_COLUMN_MOVE);
    if (m_drag->state != DRAG_PRESSED && m_drag->state != DRAG_MOVING)
        return result;
    if (m_drag->animating)
        consoleLine(kLogDrag, QStringLiteral("timer stops 3 : mouse release."));
    endTimerMoveColumn();
    consoleLine(kLogAnimation, QStringLiteral("animation complete 2 : mouse release, end drag"));
    CBaseTableHeaderCell* dragged = getHeaderCell_byIndex(m_drag->draggedIndex);
    const bool wasMoving = m_drag->state == DRAG_MOVING;
    // The dragged column may have gone while the mouse was down: the drag
    // ends all the same, or the next press would find a stale state.
    m_pDragTimer->stop();
    m_drag->state = DRAG_NONE;
    if (dragged) {
        dragged->releaseMouse();
        if (wasMoving) {
            consoleLine(kLogAnimationStart,
                        QString::asprintf("DRAG END : move col(%d) to %d.", dragged->getID(), m_drag->gap));
            deliverEvent(EVT_TABLE_COLUMN_DRAG_END, dragged->getID(), m_drag->gap, QString(), nullptr);
        }
    } else {
        releaseDragGrab();
    }
    fileLine(kLogCellEvents, QString::asprintf("2 : m_iColIndexCellDrag = %d.", m_drag->draggedIndex));
    m_drag->release();
    if (wasMoving) {
        // Cells the table did not move stay where the drag left them otherwise.
        resetLayout(size());
        update();
    }
    return result;
}

} // namespace UW
