/*
 * Starts a range filter out of force: both conditions are empty and pass-all is off, so isActive()
 * returns false.
 */
#include "CRangeFilterData.h"

namespace UW {

CRangeFilterData::CRangeFilterData()
    : m_filterType(RFT_NUMBER)
    , m_bSelectedAll(false)
    , m_dir1(DT_EQUAL)
    , m_bUpperLower1(true)
    , m_bAnd(false)
    , m_dir2(DT_EQUAL)
    , m_bUpperLower2(true)
{
}

bool CRangeFilterData::isActive() const
{
    return m_bSelectedAll || !m_qsCondition1.isEmpty() || !m_qsCondition2.isEmpty();
}

} // namespace UW
