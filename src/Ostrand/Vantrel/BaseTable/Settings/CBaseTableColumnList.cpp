#include "CBaseTableColumnList.h"

#include "ConfigStringNumber_p.h"

#include <QCursor>
#include <QResizeEvent>

#include <algorithm>

#include "CBaseTableColumnListItem.h"
#include "CBaseTableHeader.h"
#include "CBaseTableHeaderCell.h"
#include "EventTypes.h"

namespace UW {

bool columnIDLessThan(const CBaseTableColumnListItem* a, const CBaseTableColumnListItem* b)
{
    return a->getID() < b->getID();
}

bool columnParamLessThan(const CBaseTableColumnListItem* a, const CBaseTableColumnListItem* b)
{
    return a->getParam() < b->getParam();
}

bool vectorLessThan(int a, int b)
{
    return a < b;
}

namespace {

const int kFlagVisible = 1;
const int kFlagLocked = 2;

} // namespace

CBaseTableColumnList::CBaseTableColumnList(QWidget* parent)
    : CVantrel(QStringLiteral("vomb_birchelwander_basetablecolumnlist"), false, parent)
    , m_nTotalHeight(0)
    , m_nScrollPosition(0)
    , m_nLockedCount(0)
    , m_pHeader(nullptr)
    , m_bDragMoved(false)
    , m_eDragState(kIdle)
    , m_nDragIndex(-1)
    , m_nDragPressY(-1)
    , m_nDragTargetSlot(-1)
{
}

CBaseTableColumnList::~CBaseTableColumnList() = default;

void CBaseTableColumnList::setHeader(CBaseTableHeader* header)
{
    if (!header)
        return;
    for (CBaseTableColumnListItem* item : qAsConst(m_items)) {
        item->hide();
        item->deleteLater();
    }
    m_items.clear();
    m_slotMap.clear();
    m_nTotalHeight = 0;
    m_nLockedCount = 0;
    clearDrag();
    m_pHeader = header;
    for (int i = 0; i < header->columnCount(); ++i) {
        const int id = header->columnID(i);
        const CBaseTableHeaderCell* cell = header->getHeaderCellConst(id);
        if (!cell || !header->getColListVisible(id))
            continue;
        // The cell's own width, as the header writes it: the header's width
        // map is only refreshed by its next layout.
        addItem(id, header->columnHeader(id), cell->width(), header->columnVisible(id), header->columnLocked(id));
    }
}

void CBaseTableColumnList::addItem(int columnID, QString title, int width, bool selected, bool locked)
{
    if (title.isEmpty())
        return;
    auto* item = new CBaseTableColumnListItem(columnID, title, width, this);
    m_slotMap.insert(m_items.size(), m_items.size());
    item->setFocusPolicy(Qt::NoFocus);
    item->setFixedHeight(kRowHeight);
    item->select(selected);
    item->setCurrentlyLocked(locked);
    m_items.append(item);
    m_nTotalHeight += kRowHeight;
    if (locked)
        ++m_nLockedCount;
    item->show();
    resetLayout(size());
}

QString CBaseTableColumnList::genConfigStr() const
{
    QStringList parts;
    for (const CBaseTableColumnListItem* item : m_items) {
        const int flags = (item->selected() ? kFlagVisible : 0) | (item->currentlyLocked() ? kFlagLocked : 0);
        parts << QStringLiteral("%1-%2-%3").arg(item->getID()).arg(flags).arg(item->columnWidth());
    }
    return parts.join(QLatin1Char(','));
}

void CBaseTableColumnList::resetAll()
{
    const QStringList parts = m_qsDefaultConfigStr.split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return;
    // id -> (position in the default, flags); a later entry wins.
    QMap<int, QPair<int, int>> defaults;
    const QStringList entries = parts[1].split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (int n = 0; n < entries.size(); ++n) {
        const QStringList fields = entries[n].split(QLatin1Char('-'), Qt::KeepEmptyParts);
        if (fields.size() != 3)
            continue;
        int id = 0;
        int flags = 0;
        if (!readConfigInt(fields[0], id) || !readConfigInt(fields[1], flags))
            continue;
        defaults.insert(id, qMakePair(n, flags));
    }
    for (CBaseTableColumnListItem* item : qAsConst(m_items)) {
        const auto it = defaults.constFind(item->getID());
        if (it == defaults.constEnd())
            continue;
        item->setParam(it->first);
        // select() leaves locked rows alone: a row the default unlocks is
        // unlocked before it takes the visible bit, a row it locks is locked
        // after; a row locked throughout keeps its check state.
        const bool locked = (it->second & kFlagLocked) != 0;
        if (!locked && item->currentlyLocked())
            item->setCurrentlyLocked(false);
        item->select((it->second & kFlagVisible) != 0);
        if (locked && !item->currentlyLocked())
            item->setCurrentlyLocked(true);
    }
    std::stable_sort(m_items.begin(), m_items.end(), columnParamLessThan);
    // Locked rows lead, whatever the default's order says.
    std::stable_partition(m_items.begin(), m_items.end(),
                          [](const CBaseTableColumnListItem* item) { return item->currentlyLocked(); });
    m_nLockedCount = int(std::count_if(m_items.cbegin(), m_items.cend(),
                                       [](const CBaseTableColumnListItem* item) { return item->currentlyLocked(); }));
    resetLayout(size());
}

void CBaseTableColumnList::selectAll()
{
    for (CBaseTableColumnListItem* item : qAsConst(m_items))
        item->select(true);
}

void CBaseTableColumnList::invertAll()
{
    for (CBaseTableColumnListItem* item : qAsConst(m_items))
        item->select(!item->selected());
}

void CBaseTableColumnList::setScrollPosition(int position)
{
    m_nScrollPosition = position;
    resetLayout(size());
}

int CBaseTableColumnList::columnIndex(int columnID) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->getID() == columnID)
            return i;
    }
    return -1;
}

void CBaseTableColumnList::clearDrag()
{
    m_eDragState = kIdle;
    m_nDragIndex = -1;
    m_nDragPressY = -1;
    m_nDragTargetSlot = -1;
    m_bDragMoved = false;
}

void CBaseTableColumnList::resetSlotMap()
{
    m_slotMap.clear();
    for (int i = 0; i < m_items.size(); ++i)
        m_slotMap.insert(i, i);
}

void CBaseTableColumnList::resetLayout(QSize size)
{
    for (int i = 0; i < m_items.size(); ++i) {
        const int slot = m_slotMap.value(i, -1);
        if (slot < 0)
            continue;  // the dragged row stays under the cursor
        CBaseTableColumnListItem* item = m_items[i];
        item->setGeometry(0, slot * kRowHeight - m_nScrollPosition, size.width(), item->height());
    }
}

void CBaseTableColumnList::resizeEvent(QResizeEvent* event)
{
    CVantrel::resizeEvent(event);
    resetLayout(event->size());
}

void CBaseTableColumnList::moveColumn_byIndex(int from, int to)
{
    if (from < 0 || from >= m_items.size())
        return;
    CBaseTableColumnListItem* item = m_items.takeAt(from);
    m_items.insert(std::clamp(to, 0, m_items.size()), item);
    resetLayout(size());
}

// --- dragging ----------------------------------------------------------------

void CBaseTableColumnList::startDragColumn(int columnID, int y)
{
    const int index = columnIndex(columnID);
    if (columnID < 0 || index < 0)
        return;
    m_eDragState = kDragging;
    m_nDragIndex = index;
    m_nDragPressY = y;
    m_nDragTargetSlot = index;
    m_slotMap.clear();
    for (int i = 0; i < m_items.size(); ++i) {
        if (i != index)
            m_slotMap.insert(i, i);
    }
    for (int i = 0; i < m_items.size(); ++i) {
        if (i != index && !m_items[i]->currentlyLocked())
            m_items[i]->lower();
    }
    m_items[index]->raise();
    m_items[index]->grabMouseSafely();
}

void CBaseTableColumnList::draggingColumn(int y)
{
    if (m_eDragState != kDragging)
        return;
    deliverEvent(EVT_DRAG_AUTO_SCROLL_STOP, 0, 0, QString(), nullptr);
    CBaseTableColumnListItem* dragged = m_items[m_nDragIndex];
    if (y != m_nDragPressY) {
        dragged->move(dragged->x(), dragged->y() + (y - m_nDragPressY));
        update();
    }
    bool handled = false;
    deliverEvent(EVT_DRAG_AUTO_SCROLL_START, 0, 0, QString(), &handled);
    if (handled)
        return;

    const int cursorY = mapFromGlobal(QCursor::pos()).y();
    int candidate = -1;
    for (int i = 0; i < m_items.size(); ++i) {
        if (i == m_nDragIndex)
            continue;
        const QRect geometry = m_items[i]->geometry();
        if (geometry.top() < cursorY && cursorY <= geometry.bottom()) {
            candidate = m_slotMap.value(i, -1);
            break;
        }
    }
    if (candidate < 0)
        return;
    const int target = dragged->currentlyLocked() ? std::min(candidate, m_nLockedCount - 1)
                                                  : std::max(candidate, m_nLockedCount);
    if (target == m_nDragTargetSlot)
        return;
    m_bDragMoved = true;
    int slot = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        if (i == m_nDragIndex)
            continue;
        if (slot == target)
            ++slot;
        m_slotMap.insert(i, slot++);
    }
    m_nDragTargetSlot = target;
    resetLayout(size());
}

bool CBaseTableColumnList::endDragColumn()
{
    const bool moved = m_bDragMoved;
    if (m_eDragState == kDragging) {
        CBaseTableColumnListItem* dragged = m_items[m_nDragIndex];
        dragged->releaseMouse();
        m_items.removeAt(m_nDragIndex);
        m_items.insert(std::clamp(m_nDragTargetSlot, 0, m_items.size()), dragged);
        resetSlotMap();
        clearDrag();
        resetLayout(size());
    }
    return moved;
}

// --- events ------------------------------------------------------------------

void CBaseTableColumnList::lockRow(int index, bool locked)
{
    CBaseTableColumnListItem* item = m_items.value(index);
    // A request for the state the row already has would break the block count.
    if (!item || item->currentlyLocked() == locked)
        return;
    if (locked) {
        moveColumn_byIndex(index, m_nLockedCount);
        ++m_nLockedCount;
    } else {
        moveColumn_byIndex(index, m_nLockedCount - 1);
        --m_nLockedCount;
    }
    item->setCurrentlyLocked(locked);
    resetLayout(size());
}

bool CBaseTableColumnList::handleEvent(int type, int id, int value, QString text, void* data)
{
    switch (type) {
    case EVT_PUSH_BUTTON_MOUSEDOWN:
        startDragColumn(id, text.toInt());
        return true;
    case EVT_PUSH_BUTTON_HOVER:
        return true;
    case EVT_PUSH_BUTTON_MOUSEMOVE:
        draggingColumn(text.toInt());
        return true;
    case EVT_PUSH_BUTTON_MOUSEUP:
    case EVT_PUSH_BUTTON_CLICKED:
        endDragColumn();
        return true;
    case EVT_PUSH_BUTTON_LEAVE:
        if (value == PBS_PRESSED)
            endDragColumn();
        return true;
    case EVT_TABLE_SET_COLUMN_LOCKED:
        lockRow(columnIndex(id), value != 0);
        return true;
    default:
        return CVantrel::handleEvent(type, id, value, text, data);
    }
}

} // namespace UW
