/*
 * Holds one measured width per row id in a heap, so the widest can be read from its top. setOn
 * drops all entries and refresh refills them row by row through push; after that every row change
 * has to be reported through push, update or remove, since nothing here watches the rows.
 */
#include "CBaseNormalColumnWidths_p.h"

#include "CBaseNormalColumnRows_p.h"

namespace UW {

CBaseNormalColumnWidths::CBaseNormalColumnWidths(Measure measure)
    : m_measure(std::move(measure))
    , m_bOn(false)
{
}

void CBaseNormalColumnWidths::setOn(bool on, const CBaseNormalColumnRows& rows)
{
    if (on == m_bOn)
        return;
    m_bOn = on;
    m_heap.clear();
    refresh(rows);
}

void CBaseNormalColumnWidths::push(int rowID)
{
    if (m_bOn)
        m_heap.pushItem(CBaseTableItemWidthItem(rowID, m_measure(rowID)));
}

void CBaseNormalColumnWidths::refresh(const CBaseNormalColumnRows& rows)
{
    if (!m_bOn)
        return;
    for (int id = 0; id < rows.roughRowCount(); ++id) {
        if (rows.isInUse(id))
            push(id);
    }
}

void CBaseNormalColumnWidths::update(int rowID)
{
    if (m_bOn)
        m_heap.updateByKey(CBaseTableItemWidthItem(rowID, m_measure(rowID)));
}

void CBaseNormalColumnWidths::remove(int rowID)
{
    // The entry is looked up by row id, so 0 serves as the width and the leaving row is not
    // measured.
    if (m_bOn)
        m_heap.removeByKey(CBaseTableItemWidthItem(rowID, 0));
}

bool CBaseNormalColumnWidths::checkConsistency(const CBaseNormalColumnRows& rows) const
{
    if (!m_bOn)
        return m_heap.empty();
    // Equal counts plus every row in use found rule out a stale entry: with 3 rows and 3 entries,
    // a leftover id would mean that one of the 3 rows is missing.
    if (!m_heap.isValid() || static_cast<int>(m_heap.count()) != rows.rowCount())
        return false;
    for (int id = 0; id < rows.roughRowCount(); ++id) {
        if (rows.isInUse(id) && !m_heap.contains(id))
            return false;
    }
    return true;
}

} // namespace UW
