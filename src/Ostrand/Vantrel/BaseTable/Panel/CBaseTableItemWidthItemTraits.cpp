/*
 * Orders width entries by clamped difference.
 */
#include "CBaseTableItemWidthItemTraits.h"

#include <algorithm>
#include <climits>

namespace UW {

int CBaseTableItemWidthItemTraits::compareValue(const CBaseTableItemWidthItem& a, const CBaseTableItemWidthItem& b) const
{
    // Widths 40 for a and 100 for b give 60, so b ranks greater.
    const long long difference = static_cast<long long>(b.m_nWidth) - a.m_nWidth;
    return static_cast<int>(std::clamp<long long>(difference, INT_MIN, INT_MAX));
}

} // namespace UW
