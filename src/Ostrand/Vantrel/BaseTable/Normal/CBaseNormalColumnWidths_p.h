#pragma once

#include <functional>

#include "CBaseTableItemWidthItemTraits.h"
#include "VantrelExport.h"

namespace UW {

class CBaseNormalColumnRows;

// The widest-cell tracking of one normal-table column, off by default. On,
// every row id in use keeps its content width in a heap (row id -> width,
// widest on top); each change of a row's content measures it again.
class VANTREL_EXPORT CBaseNormalColumnWidths
{
public:
    // The content width of a row id.
    using Measure = std::function<int(int rowID)>;

    explicit CBaseNormalColumnWidths(Measure measure);

    bool isOn() const { return m_bOn; }
    // Switching empties the heap; on, every row in use is measured.
    void setOn(bool on, const CBaseNormalColumnRows& rows);
    // Each does nothing while off.
    // A row that came into use, or every row again after a column-wide change.
    void push(int rowID);
    void refresh(const CBaseNormalColumnRows& rows);
    // A row whose content changed.
    void update(int rowID);
    // A row that went.
    void remove(int rowID);
    void clear() { m_heap.clear(); }

    // The widest row's width; -1 while off or without rows.
    int widest() const { return m_bOn && !m_heap.empty() ? m_heap.top().m_nWidth : -1; }
    const CBaseTableItemWidthHeap& heap() const { return m_heap; }

    // On: a sound heap holding exactly the rows in use; off: an empty one.
    bool checkConsistency(const CBaseNormalColumnRows& rows) const;

private:
    Measure m_measure;
    bool m_bOn;
    CBaseTableItemWidthHeap m_heap;  // row id -> minimum cell width
};

} // namespace UW
