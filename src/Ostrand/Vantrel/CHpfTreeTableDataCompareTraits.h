#pragma once

#include <boost/shared_ptr.hpp>

#include "IBaseHpfTableData.h"
#include "VantrelExport.h"

namespace UW {

// The order of sibling tree rows: by key, the shorter key first
// (compareKeysLengthFirst), reversed for a descending parent. Two rows that
// both carry m_bOrderFlag stay ascending under either parent. A null row is
// the smallest in both orders. Unlike the rule first laid down (a flagged and
// an unflagged row by descending key), under a descending parent the flagged
// rows come before the others, which keeps the order transitive.
class VANTREL_EXPORT CHpfTreeTableDataCompareTraits
{
public:
    // 0 ascending, any other value descending.
    explicit CHpfTreeTableDataCompareTraits(int order);

    // Negative when a comes first.
    int compare(const boost::shared_ptr<IBaseHpfTableData>& a, const boost::shared_ptr<IBaseHpfTableData>& b) const;
    int compare(IBaseHpfTableData* a, IBaseHpfTableData* b) const;

    int m_nOrder;
};

} // namespace UW
