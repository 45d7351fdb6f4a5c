#include "CBaseTableColumnSync_p.h"

#include <algorithm>

#include "CBaseTableHeader.h"
#include "CBaseTableHeaderCell.h"
#include "CBaseTableWidthFitter_p.h"
#include "IBaseTablePanel.h"

namespace UW {

CBaseTableColumnSync::CBaseTableColumnSync(CBaseTableHeader& header, IBaseTablePanel& panel,
                                           CBaseTableWidthFitter& widths)
    : m_header(header)
    , m_panel(panel)
    , m_widths(widths)
{
}

int CBaseTableColumnSync::contentWidth(int columnID) const
{
    const CBaseTableHeaderCell* cell = m_header.getHeaderCellConst(columnID);
    return cell ? cell->cellWidth() : 0;
}

void CBaseTableColumnSync::refillWidths()
{
    // Restoring the header's own widths would widen every column.
    m_widths.clear();
    for (int i = 0; i < m_header.columnCount(); ++i) {
        const int id = m_header.columnID(i);
        m_widths.remember(id, contentWidth(id));
    }
}

int CBaseTableColumnSync::add(EBaseTableFlags flag)
{
    const int id = m_header.addColumn();
    m_panel.addColumn(id);
    m_header.setFlag(flag);
    m_panel.setFlag(flag);
    m_widths.remember(id, contentWidth(id));
    return id;
}

void CBaseTableColumnSync::clear()
{
    m_header.clearColumns();
    m_panel.clearColumns();
}

bool CBaseTableColumnSync::grow(int count, EBaseTableFlags flag)
{
    const int before = m_header.columnCount();
    if (count <= before)
        return false;
    m_header.setColumnCount(count);
    // The header hands out freed ids first, so the new columns are not
    // always the next display indexes: the body gets exactly the header's.
    for (int i = before; i < m_header.columnCount(); ++i)
        m_panel.addColumn(m_header.columnID(i));
    m_panel.setColumnCount(count);
    m_header.setFlag(flag);
    m_panel.setFlag(flag);
    refillWidths();
    return true;
}

bool CBaseTableColumnSync::remove(int columnID)
{
    const int index = m_header.columnIndex(columnID);
    if (index < 0)
        return false;
    m_header.removeColumn(columnID);
    m_panel.removeColumn_byIndex(index);
    m_widths.forget(columnID);
    return true;
}

int CBaseTableColumnSync::moveTarget(int index, int toIndex, int count, int lockedCount, bool locked)
{
    if (index < 0 || toIndex < 0 || toIndex >= count)
        toIndex = index;
    if (index < 0)
        return toIndex;
    return locked ? std::min(toIndex, lockedCount - 1) : std::max(toIndex, lockedCount);
}

bool CBaseTableColumnSync::move(int columnID, int toIndex)
{
    const int index = m_header.columnIndex(columnID);
    // Header and body must move the same column to the same place, or their
    // orders part; a target the header refuses only lays both out again, so
    // a dropped column snaps back in both.
    const int target = moveTarget(index, toIndex, m_header.columnCount(), m_header.lockedColumnCount(),
                                  index >= 0 && m_header.columnLocked(columnID));
    m_header.moveColumn_byIndex(index, target);
    m_panel.moveColumn_byIndex(index, target);
    return index >= 0;
}

bool CBaseTableColumnSync::setVisible(int columnID, bool visible)
{
    const int index = m_header.columnIndex(columnID);
    if (index < 0)
        return false;
    m_header.setColumnVisible(columnID, visible);
    m_panel.setColumnVisible_byIndex(index, visible);
    return true;
}

bool CBaseTableColumnSync::setLocked(int columnID, bool locked)
{
    // The body moves the widget from where the column stood before the
    // header moved it into or out of the locked block.
    const int index = m_header.columnIndex(columnID);
    if (index < 0)
        return false;
    m_header.setColumnLocked(columnID, locked);
    m_panel.setColumnLocked_byIndex(index, locked);
    return true;
}

bool CBaseTableColumnSync::setWidth(int columnID, int width)
{
    const int index = m_header.columnIndex(columnID);
    if (index < 0)
        return false;
    m_header.setColumnWidth(columnID, width);
    m_panel.setColumnWidth_byIndex(index, width);
    return true;
}

} // namespace UW
