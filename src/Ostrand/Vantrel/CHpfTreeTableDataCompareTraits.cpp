#include "CHpfTreeTableDataCompareTraits.h"

#include "CHpfTableModelCompareTraits.h"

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
    if (!descending)
        return r;
    // Under a descending parent the flagged rows keep ascending key order
    // before the others: mixing the two orders pair by pair is not transitive.
    if (a->m_bOrderFlag != b->m_bOrderFlag)
        return a->m_bOrderFlag ? -1 : 1;
    return a->m_bOrderFlag ? r : -r;
}

} // namespace UW
