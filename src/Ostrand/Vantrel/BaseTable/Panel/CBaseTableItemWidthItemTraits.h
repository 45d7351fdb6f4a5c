#pragma once

#include "CBaseTableItemWidthItem.h"
#include "CHeapT.h"
#include "VantrelExport.h"

namespace UW {

// The width heap's view of an entry: keyed by row id, the wider entry is the
// greater one, so the widest row is on top.
class VANTREL_EXPORT CBaseTableItemWidthItemTraits
{
public:
    int key(const CBaseTableItemWidthItem& e) const { return e.m_nKey; }
    // b's width minus a's width (positive when b is wider), held to the int
    // range so that extreme widths cannot wrap round and invert the order.
    int compareValue(const CBaseTableItemWidthItem& a, const CBaseTableItemWidthItem& b) const;
};

// A column's widest-row tracker: one entry per row id (pushing a row id again
// replaces its entry), widest on top.
using CBaseTableItemWidthHeap = tavvik::CHeapT<CBaseTableItemWidthItem, CBaseTableItemWidthItemTraits>;

} // namespace UW
