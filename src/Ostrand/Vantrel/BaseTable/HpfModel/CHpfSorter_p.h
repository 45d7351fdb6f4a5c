#pragma once

#include <vector>

#include <QString>

#include "CHpfRowEntry_p.h"
#include "CHpfTableModelCompareTraits.h"
#include "VantrelExport.h"

namespace UW {

// The full sort of the row model's lists. Each row's sort values are fetched
// once, then sorted stably by a comparison chosen once for the sort kind and
// order; the result is the order CHpfTableModelCompareTraits::CBound gives.
// Tree rows, string-list delegates and the sequence order go through the
// bound comparator itself.
class VANTREL_EXPORT CHpfSorter
{
public:
    enum EKind
    {
        SK_GENERIC,         // the bound comparator, row against row
        SK_NONE,            // no values: by key alone
        SK_INT,             // getInt, INT_MAX last in both orders
        SK_LONGLONG,        // getLongLong, LLONG_MAX last in both orders
        SK_DOUBLE,          // getDouble by bins of 1e-5, DBL_MAX and NaN last in both orders
        SK_DELEGATE_INT,    // the delegate's getInt; INT_MAX last ascending, first descending
        SK_DELEGATE_DOUBLE, // the delegate's getDouble; the same with DBL_MAX
        SK_TEXT             // the text rule on getQString or the delegate's getText
    };
    // The kind for a column id (-1: sequence order), its value type and
    // whether it has a delegate.
    static EKind kindOf(int columnID, int type, bool hasDelegate);

    // The sort values of n rows, index i for row i. Only the vector of the
    // kind is read: integers for the int kinds, doubles for the double
    // kinds, texts for SK_TEXT; keys always (ties go by key).
    struct CKeys
    {
        EKind kind = SK_NONE;
        int order = 0;        // 0 ascending, else descending (keys too)
        bool byPinyin = false;  // the text rule of compareHpfTexts
        std::vector<long long> integers;
        std::vector<double> doubles;
        std::vector<QString> texts;
        std::vector<QString> keys;
    };
    // The stable order of the rows: the first index is the row that comes first.
    static std::vector<int> sortKeys(const CKeys& keys);

    // Sorts rows stably by cmp.
    static void sort(std::vector<CHpfRowEntry*>& rows, const CHpfTableModelCompareTraits::CBound& cmp);
};

} // namespace UW
