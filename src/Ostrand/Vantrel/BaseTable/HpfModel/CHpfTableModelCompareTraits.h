#pragma once

#include <QString>

#include <boost/shared_ptr.hpp>

#include "IBaseHpfTableData.h"
#include "VantrelExport.h"

class QCollator;

namespace UW {

class CBaseTableColumnWidgetDelegate;
class IBaseHpfTableModel;

// A shorter string first; equal lengths by UTF-16 code units, case-sensitive.
// -1, 0 or 1.
VANTREL_EXPORT int compareKeysLengthFirst(const QString& a, const QString& b);
// The model's text rule: by pinyin order through a Chinese collator of the
// calling thread, ties between different texts broken by
// compareKeysLengthFirst; or compareKeysLengthFirst alone.
VANTREL_EXPORT int compareHpfTexts(const QString& a, const QString& b, bool byPinyin);
// The Chinese collator of the calling thread (QCollator is not thread-safe).
QCollator& hpfChineseCollator();

// Column comparisons that keep rows without value (the sentinel) last in both
// orders once the caller reverses the result for a descending order.
VANTREL_EXPORT int compareIntWithSentinel(int x, int y, int order);
VANTREL_EXPORT int compareLongLongWithSentinel(long long x, long long y, int order);
// Doubles compare by their bins of 1e-5, floor(x / 1e-5), not "equal within
// 1e-5", which is not transitive and so orders no list: 1.000001 and 1.000002
// share a bin and fall back to the keys, 0.000006 and 0.000012 do not. NaN
// counts as no value, like DBL_MAX.
VANTREL_EXPORT int compareDoubleWithSentinel(double x, double y, int order);
// A double within 1e-5 of DBL_MAX has no value.
VANTREL_EXPORT bool isDoubleNoValue(double value);
// No value for the order: isDoubleNoValue or NaN.
VANTREL_EXPORT bool isDoubleSortNoValue(double value);

// The place of a double in the order: its bin of 1e-5, floor(x / 1e-5). Beyond
// 1e300 in size (infinities included), where x / 1e-5 would overflow, the
// value itself in a class of its own below or above the bins; NaN above all.
// Comparing ranks is a strict weak ordering of every double.
struct CHpfDoubleRank
{
    int cls;    // -1 below -1e300, 0 binned, 1 above 1e300, 2 NaN
    double bin; // the bin for class 0, the value for -1 and 1
};
VANTREL_EXPORT CHpfDoubleRank hpfDoubleRank(double x);
// -1, 0 or 1.
VANTREL_EXPORT int compareDoubleRanks(const CHpfDoubleRank& x, const CHpfDoubleRank& y);

// The row order of the model's lists: by a column (ascending with order 0,
// descending otherwise), ties by key, or by sequence number for column -1.
// Tree rows stay under their parents in either order. Every comparison is a
// strict weak ordering (a sort or search of a list needs one); where the rule
// as first laid down was not, it departs from it: doubles by bins (see
// compareDoubleWithSentinel); a string-list delegate column puts rows with
// m_bOrderFlag first (among themselves by key), empty lists last, and lists
// of different modes (first elements) by mode; tree paths go on below two
// records that tie.
class VANTREL_EXPORT CHpfTableModelCompareTraits
{
public:
    explicit CHpfTableModelCompareTraits(const IBaseHpfTableModel* model);

    void setSortInfo(int columnID, int order);
    int columnID() const { return m_nColumnID; }
    int order() const { return m_nOrder; }

    // Negative when a comes first. Looks the column's type and delegate up on
    // every call; the model binds them once per operation instead.
    int compare(boost::shared_ptr<IBaseHpfTableData> a, boost::shared_ptr<IBaseHpfTableData> b) const;
    bool lessThan(const boost::shared_ptr<IBaseHpfTableData>& a,
                  const boost::shared_ptr<IBaseHpfTableData>& b) const;

    // The comparison with the column type, delegate and text rule looked up
    // once; valid for one operation under the model's row lock.
    class VANTREL_EXPORT CBound
    {
    public:
        int compare(IBaseHpfTableData* a, IBaseHpfTableData* b) const;
        // compare without the tree paths: two rows side by side.
        int compareRows(IBaseHpfTableData* a, IBaseHpfTableData* b) const;
        bool lessThan(IBaseHpfTableData* a, IBaseHpfTableData* b) const { return compare(a, b) < 0; }
        // Steps without the key tie and the order reversal.
        int compareValues(IBaseHpfTableData* a, IBaseHpfTableData* b) const;

        const IBaseHpfTableModel* model = nullptr;
        int columnID = -1;
        int order = 0;
        int type = 0;
        CBaseTableColumnWidgetDelegate* delegate = nullptr;
        bool byPinyin = false;
        bool seqAscending = true;
        // False when no tree row can be among the rows compared.
        bool treeRows = true;
    };
    CBound bind() const;

    // CBound::compare(row, target) for many rows against one target, with
    // the target's sort value and key fetched once (a search compares every
    // probed row with the same record). Valid while the bound comparison is.
    class VANTREL_EXPORT CTarget
    {
    public:
        CTarget(const CBound& cmp, IBaseHpfTableData* target);
        int compare(IBaseHpfTableData* row) const;

    private:
        enum EKind
        {
            TK_GENERIC,
            TK_INT,
            TK_LONGLONG,
            TK_DOUBLE,
            TK_TEXT
        };
        int tieByKey(IBaseHpfTableData* row, int r) const;

        const CBound& m_cmp;
        IBaseHpfTableData* m_pTarget;
        EKind m_kind = TK_GENERIC;
        long long m_i = 0;
        CHpfDoubleRank m_d = {0, 0.0};
        bool m_bNoDouble = false;
        QString m_text;
        mutable QString m_key;
        mutable bool m_bHaveKey = false;
    };

    int m_nOrder;
    int m_nColumnID;
    const IBaseHpfTableModel* m_pModel;
};

} // namespace UW
