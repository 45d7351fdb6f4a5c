#pragma once

#include <boost/shared_ptr.hpp>

#include "BaseTable/IBaseHpfTableData.h"
#include "VantrelExport.h"

namespace UW {

// The order of sibling tree rows: by key, the shorter key first
// (compareKeysLengthFirst), reversed for a descending parent. Two rows that
// both carry m_bOrderFlag stay ascending under either parent. A null row is
// the smallest in both orders.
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
