#include "CBaseNormalColumnRows_p.h"

#include <QWidget>

#include <algorithm>

namespace UW {

CBaseNormalColumnRows::CBaseNormalColumnRows(const CRowIndexMap* rowIndexMap, const QList<int>* rowIDList,
                                             const int* addingRowID)
    : m_pRowIndexMap(rowIndexMap)
    , m_pRowIDList(rowIDList)
    , m_pAddingRowID(addingRowID)
    , m_nRoughRowCount(0)
    , m_nAnchorRowID(-1)
{
}

// --- ids ---

int CBaseNormalColumnRows::addRow(bool* reused)
{
    int id;
    bool old = true;
    if (!m_freeIDs.empty()) {
        id = *m_freeIDs.begin();
        m_freeIDs.erase(m_freeIDs.begin());
    } else if (m_nRoughRowCount < m_cells.size()) {
        id = m_nRoughRowCount++;
    } else {
        m_cells.append(CBaseNormalTablePanelCell());
        id = m_nRoughRowCount++;
        old = false;
    }
    if (reused)
        *reused = old;
    return id;
}

QVector<int> CBaseNormalColumnRows::setRowCount(int count, int* reused)
{
    QVector<int> ids;
    int needed = count - rowCount();
    if (reused)
        *reused = 0;
    if (needed <= 0)
        return ids;
    ids.reserve(needed);
    while (needed > 0 && !m_freeIDs.empty()) {
        ids.append(*m_freeIDs.begin());
        m_freeIDs.erase(m_freeIDs.begin());
        --needed;
    }
    while (needed > 0 && m_nRoughRowCount < m_cells.size()) {
        ids.append(m_nRoughRowCount++);
        --needed;
    }
    if (reused)
        *reused = ids.size();
    if (needed > 0) {
        const int first = m_cells.size();
        m_cells.resize(first + needed);
        for (int id = first; id < m_cells.size(); ++id)
            ids.append(id);
        m_nRoughRowCount = m_cells.size();
    }
    return ids;
}

bool CBaseNormalColumnRows::removeRow(int rowID)
{
    if (!isPlaced(rowID))
        return false;
    m_freeIDs.insert(rowID);
    // A freed id must not come back selected when it is handed out again.
    m_ctrlRows.erase(rowID);
    m_rangeRows.erase(rowID);
    if (m_nAnchorRowID == rowID) {
        // The rest of the range stays selected without its anchor.
        m_ctrlRows.insert(m_rangeRows.begin(), m_rangeRows.end());
        m_rangeRows.clear();
        m_nAnchorRowID = -1;
    }
    return true;
}

void CBaseNormalColumnRows::clear()
{
    m_freeIDs.clear();
    m_nRoughRowCount = 0;
    m_ctrlRows.clear();
    m_rangeRows.clear();
    m_nAnchorRowID = -1;
}

void CBaseNormalColumnRows::freeIdsLike(const CBaseNormalColumnRows& other)
{
    for (const int id : other.m_freeIDs) {
        if (id < m_nRoughRowCount)
            m_freeIDs.insert(id);
    }
}

bool CBaseNormalColumnRows::isOutOfOrder(int rowIndex, int order) const
{
    const CBaseNormalTablePanelCell* cell = cellOrNull(rowID(rowIndex));
    if (!cell)
        return false;
    if (const CBaseNormalTablePanelCell* previous = cellOrNull(rowID(rowIndex - 1))) {
        const int c = cell->compare(*previous);
        if ((c > 0 && order == 1) || (c < 0 && order == 0))
            return true;
    }
    if (const CBaseNormalTablePanelCell* next = cellOrNull(rowID(rowIndex + 1))) {
        const int c = cell->compare(*next);
        if ((c > 0 && order == 0) || (c < 0 && order == 1))
            return true;
    }
    return false;
}

// --- cell widgets ---

void CBaseNormalColumnRows::setWidget(int rowID, QWidget* widget)
{
    if (!hasCell(rowID))
        return;
    m_cells[rowID].m_pWidget = widget;
    if (widget)
        m_widgetRows.insert(widget, rowID);
}

QWidget* CBaseNormalColumnRows::takeWidget(int rowID)
{
    if (!hasCell(rowID))
        return nullptr;
    CBaseNormalTablePanelCell& cell = m_cells[rowID];
    QWidget* widget = cell.m_pWidget;
    if (!widget)
        return nullptr;
    m_widgetRows.remove(widget);
    cell.m_pWidget = nullptr;
    return widget;
}

bool CBaseNormalColumnRows::forgetWidget(const QObject* widget)
{
    const auto it = m_widgetRows.find(widget);
    if (it == m_widgetRows.end())
        return false;
    if (hasCell(it.value()))
        m_cells[it.value()].m_pWidget = nullptr;
    m_widgetRows.erase(it);
    return true;
}

// --- selection ---

void CBaseNormalColumnRows::setSelectedRow(int rowID)
{
    m_ctrlRows.clear();
    m_nAnchorRowID = rowID;
    m_rangeRows = {rowID};
}

void CBaseNormalColumnRows::toggleRowSelectedByCtrl(int rowID)
{
    if (m_nAnchorRowID >= 0 && !m_rangeRows.empty())
        m_ctrlRows.insert(m_rangeRows.begin(), m_rangeRows.end());
    if (m_ctrlRows.count(rowID) == 0) {
        m_nAnchorRowID = rowID;
        m_rangeRows = {rowID};
    } else {
        m_ctrlRows.erase(rowID);
        m_nAnchorRowID = rowID;
        m_rangeRows.clear();
    }
}

void CBaseNormalColumnRows::shiftSelectRowsByShiftEnd(int rowID)
{
    if (m_nAnchorRowID < 0)
        return;
    const int from = rowIndex(m_nAnchorRowID);
    const int to = rowIndex(rowID);
    const int rows = rowCount();
    if (from < 0 || from >= rows || to < 0 || to >= rows)
        return;
    m_rangeRows.clear();
    for (int index = std::min(from, to); index <= std::max(from, to); ++index)
        m_rangeRows.insert(this->rowID(index));
}

std::set<int> CBaseNormalColumnRows::selectedRows() const
{
    std::set<int> rows = m_ctrlRows;
    if (m_nAnchorRowID >= 0)
        rows.insert(m_rangeRows.begin(), m_rangeRows.end());
    return rows;
}

// --- consistency ---

QString CBaseNormalColumnRows::inconsistency() const
{
    if (m_nRoughRowCount < 0 || m_nRoughRowCount > m_cells.size())
        return QStringLiteral("%1 ids handed out for %2 cells").arg(m_nRoughRowCount).arg(m_cells.size());
    for (const int id : m_freeIDs) {
        if (id < 0 || id >= m_nRoughRowCount)
            return QStringLiteral("free id %1 not handed out").arg(id);
    }

    const int pending = m_pAddingRowID ? *m_pAddingRowID : -1;
    if (pending >= 0 && !isInUse(pending))
        return QStringLiteral("pending row %1 not in use").arg(pending);
    if (m_pRowIndexMap && m_pRowIDList) {
        if (m_pRowIndexMap->size() != m_pRowIDList->size())
            return QStringLiteral("map of %1 rows, list of %2").arg(m_pRowIndexMap->size()).arg(m_pRowIDList->size());
        if (m_pRowIDList->size() + (pending >= 0 ? 1 : 0) != rowCount())
            return QStringLiteral("%1 rows listed for %2 in use").arg(m_pRowIDList->size()).arg(rowCount());
        for (int index = 0; index < m_pRowIDList->size(); ++index) {
            const int id = m_pRowIDList->at(index);
            if (!isInUse(id) || id == pending)
                return QStringLiteral("row %1 at %2 not placeable").arg(id).arg(index);
            if (m_pRowIndexMap->value(id, -1) != index)
                return QStringLiteral("row %1 listed at %2, mapped to %3").arg(id).arg(index).arg(
                    m_pRowIndexMap->value(id, -1));
        }
    }

    // One cell per widget and back.
    int widgets = 0;
    for (int id = 0; id < m_cells.size(); ++id) {
        const QWidget* widget = m_cells.at(id).m_pWidget;
        if (!widget)
            continue;
        ++widgets;
        if (m_widgetRows.value(widget, -1) != id)
            return QStringLiteral("widget of row %1 mapped to row %2").arg(id).arg(m_widgetRows.value(widget, -1));
    }
    if (widgets != m_widgetRows.size())
        return QStringLiteral("%1 widgets in cells, %2 mapped").arg(widgets).arg(m_widgetRows.size());

    // Ctrl presses keep only real rows; a range holds its anchor or nothing,
    // and without an anchor at most the "no row" of a cleared selection.
    if (!m_ctrlRows.empty() && *m_ctrlRows.begin() < 0)
        return QStringLiteral("kept row %1").arg(*m_ctrlRows.begin());
    if (m_nAnchorRowID >= 0 && !m_rangeRows.empty() && m_rangeRows.count(m_nAnchorRowID) == 0)
        return QStringLiteral("range without its anchor %1").arg(m_nAnchorRowID);
    if (m_nAnchorRowID < 0 && !m_rangeRows.empty() && (m_rangeRows.size() > 1 || *m_rangeRows.begin() >= 0))
        return QStringLiteral("range of %1 rows without an anchor").arg(m_rangeRows.size());
    return QString();
}

} // namespace UW
