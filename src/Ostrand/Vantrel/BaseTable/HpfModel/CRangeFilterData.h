#pragma once

#include <QString>

#include "EDirectionType.h"
#include "VantrelExport.h"

namespace UW {

// How a range filter compares its conditions.
enum ERangeFilterType
{
    RFT_NUMBER = 5,
    RFT_TEXT = 6
};

// A column's two-condition range filter. Shared through boost::shared_ptr by
// the table and its pop-up; the row model keeps a copy of its own.
class VANTREL_EXPORT CRangeFilterData
{
public:
    CRangeFilterData();

    // True when the filter is in force: pass-all, or at least one condition.
    bool isActive() const;

    int m_filterType;            // RFT_NUMBER compares numbers, anything else texts
    bool m_bSelectedAll;         // every row passes
    EDirectionType m_dir1;
    QString m_qsCondition1;      // empty: no first condition
    bool m_bUpperLower1;         // text comparison distinguishes case
    bool m_bAnd;                 // both conditions must hold (else either)
    EDirectionType m_dir2;
    QString m_qsCondition2;
    bool m_bUpperLower2;
};

} // namespace UW
