#include "CHpfTreeTableDataCompareTraits.h"

#include "BaseTable/CHpfTableModelCompareTraits.h"

namespace UW {

CHpfTreeTableDataCompareTraits::CHpfTreeTableDataCompareTraits(int order)
    : m_nOrder(order)
{
}

int CHpfTreeTableDataCompareTraits::compare(const boost::shared_ptr<IBaseHpfTableData>& a,
                                            const boost::shared_ptr<IBaseHpfTableData>& b) const
{
    return compare(a.get(), b.get());
}

int CHpfTreeTableDataCompareTraits::compare(IBaseHpfTableData* a, IBaseHpfTableData* b) const
{
    const bool descending = m_nOrder != 0;
    if (!a)
        return descending ? 1 : -1;
    if (!b)
        return descending ? -1 : 1;
    const int r = compareKeysLengthFirst(a->getKey(), b->getKey());
    if (a->m_bOrderFlag && b->m_bOrderFlag)
        return r;
    return descending ? -r : r;
}

} // namespace UW
