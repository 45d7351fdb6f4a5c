/*
 * Decides which of two table rows comes first, by a column's value, by sequence number, or level
 * by level along tree paths. setSortInfo stores the column and order, and bind copies them with
 * the model's type, delegate and text rule into a CBound, so later changes don't reach a
 * comparison already bound. CBound::compare settles tree paths and hands each pair to compareRows,
 * which takes the value result from compareValues, breaks ties by key and reverses once for a
 * descending order. The sentinel helpers return results already adjusted for that reversal.
 * CTarget repeats the same steps with one side's values fetched beforehand.
 */
#include "CHpfTableModelCompareTraits.h"

#include <cfloat>
#include <climits>
#include <cmath>

#include <QCollator>
#include <QLocale>
#include <QVarLengthArray>

#include "CBaseTableColumnWidgetDelegate.h"
#include "IBaseHighPerformanceTableModel.h"

namespace UW {

namespace {

// Reduces a library comparison result, of which only the sign counts, to -1, 0 or 1.
int sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

typedef QVarLengthArray<IBaseHpfTableData*, 8> Ancestry;

// The row, its parent, ... up to its root; reversed to root first.
void ancestry(IBaseHpfTableData* row, Ancestry& out)
{
    // The parent accessor returns a const row, while the comparators call non-const getters, hence
    // the cast. The walk ends at the row without a parent.
    for (IBaseHpfTableData* r = row; r; r = const_cast<IBaseHpfTableData*>(r->treeParentRow()))
        out.append(r);
    std::reverse(out.begin(), out.end());
}

// The mode of a string list: its first element as a decimal number, 0 when it is none.
int stringListMode(const QStringList& list)
{
    bool ok = false;
    const int mode = list.first().toInt(&ok);
    // A first element such as "abc" gives mode 0, the same as "0". The list must not be empty,
    // because first() is called unchecked; compareValues returns before this for empty lists.
    return ok ? mode : 0;
}

} // namespace

QCollator& hpfChineseCollator()
{
    thread_local QCollator collator(QLocale(QLocale::Chinese, QLocale::China));
    return collator;
}

int compareKeysLengthFirst(const QString& a, const QString& b)
{
    // Length decides before content, so unpadded numbers sort by size: "9" comes before "10",
    // which plain text order would reverse.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return sign(QString::compare(a, b, Qt::CaseSensitive));
}

int compareHpfTexts(const QString& a, const QString& b, bool byPinyin)
{
    // The collator may call two different strings equal. Going on to the length-first rule then
    // leaves 0 for identical strings only, so different keys never tie.
    if (byPinyin) {
        const int r = sign(hpfChineseCollator().compare(a, b));
        if (r != 0)
            return r;
    }
    return compareKeysLengthFirst(a, b);
}

bool isDoubleNoValue(double value)
{
    // Neighbouring doubles near DBL_MAX lie far more than 1e-5 apart, so in effect just DBL_MAX
    // itself matches. Infinity does not match and is ranked as a value, and NaN fails the
    // comparison.
    return std::fabs(value - DBL_MAX) <= 1e-5;
}

bool isDoubleSortNoValue(double value)
{
    return std::isnan(value) || isDoubleNoValue(value);
}

CHpfDoubleRank hpfDoubleRank(double x)
{
    const double huge = 1e300;
    // NaN has to be caught first: it fails both range tests below and would get a NaN bin, which
    // compares as equal to every other bin.
    if (std::isnan(x))
        return CHpfDoubleRank{2, 0.0};
    if (x < -huge)
        return CHpfDoubleRank{-1, x};
    if (x > huge)
        return CHpfDoubleRank{1, x};
    // floor keeps the bins equally wide across zero: 0.000003 falls in bin 0 and -0.000003 in bin
    // -1, where truncation would put both in bin 0.
    return CHpfDoubleRank{0, std::floor(x / 1e-5)};
}

int compareDoubleRanks(const CHpfDoubleRank& x, const CHpfDoubleRank& y)
{
    if (x.cls != y.cls)
        return x.cls < y.cls ? -1 : 1;
    return x.bin < y.bin ? -1 : (x.bin > y.bin ? 1 : 0);
}

namespace {

// A missing value sorts first in a descending order and last in an ascending
// one; two missing values are equal. Otherwise the plain comparison decides.
int compareWithMissing(bool xMissing, bool yMissing, int order, int plain)
{
    if (xMissing && yMissing)
        return 0;
    // The result is turned round here because the caller negates it for a descending order. With
    // order 1, x missing and y = 5 this gives -1, the caller makes it 1, and the missing row still
    // goes last.
    if (xMissing)
        return order != 0 ? -1 : 1;
    if (yMissing)
        return order != 0 ? 1 : -1;
    return plain;
}

template <class T>
int threeWay(T x, T y)
{
    return x < y ? -1 : (x > y ? 1 : 0);
}

} // namespace

int compareIntWithSentinel(int x, int y, int order)
{
    return compareWithMissing(x == INT_MAX, y == INT_MAX, order, threeWay(x, y));
}

int compareLongLongWithSentinel(long long x, long long y, int order)
{
    return compareWithMissing(x == LLONG_MAX, y == LLONG_MAX, order, threeWay(x, y));
}

namespace {

int compareDoubleRanksWithSentinel(double x, const CHpfDoubleRank& ry, bool yMissing, int order)
{
    const bool xMissing = isDoubleSortNoValue(x);
    // Missing values are settled before any ranks are compared, so the plain result passed here is
    // never used and can be 0.
    if (xMissing || yMissing)
        return compareWithMissing(xMissing, yMissing, order, 0);
    return compareDoubleRanks(hpfDoubleRank(x), ry);
}

} // namespace

int compareDoubleWithSentinel(double x, double y, int order)
{
    return compareDoubleRanksWithSentinel(x, hpfDoubleRank(y), isDoubleSortNoValue(y), order);
}

CHpfTableModelCompareTraits::CHpfTableModelCompareTraits(const IBaseHpfTableModel* model)
    : m_nOrder(0)
    , m_nColumnID(-1)
    , m_pModel(model)
{
}

void CHpfTableModelCompareTraits::setSortInfo(int columnID, int order)
{
    m_nColumnID = columnID;
    m_nOrder = order;
}

CHpfTableModelCompareTraits::CBound CHpfTableModelCompareTraits::bind() const
{
    CBound b;
    b.model = m_pModel;
    b.columnID = m_nColumnID;
    b.order = m_nOrder;
    // Without a model the defaults stay and compareRows treats any two non-null rows as equal. For
    // column -1 neither delegate nor type is looked up, since sequence order needs neither.
    if (m_pModel) {
        b.seqAscending = m_pModel->defaultSeqAscending();
        b.byPinyin = m_pModel->getSortByPin();
        if (m_nColumnID >= 0) {
            b.delegate = m_pModel->columnDelegate(m_nColumnID);
            b.type = const_cast<IBaseHpfTableModel*>(m_pModel)->getColumnDataType(m_nColumnID);
        }
    }
    return b;
}

int CHpfTableModelCompareTraits::compare(boost::shared_ptr<IBaseHpfTableData> a,
                                         boost::shared_ptr<IBaseHpfTableData> b) const
{
    return bind().compare(a.get(), b.get());
}

bool CHpfTableModelCompareTraits::lessThan(const boost::shared_ptr<IBaseHpfTableData>& a,
                                           const boost::shared_ptr<IBaseHpfTableData>& b) const
{
    return bind().compare(a.get(), b.get()) < 0;
}

int CHpfTableModelCompareTraits::CBound::compare(IBaseHpfTableData* a, IBaseHpfTableData* b) const
{
    // Two roots skip the path walk, as their paths would hold just themselves. One child is enough
    // to need it: child C of root R1 against root R2 is decided by R1 against R2, which keeps C
    // within R1's block.
    if (treeRows && a && b && a != b && (a->treeParentRow() || b->treeParentRow())) {
        // Tree paths compare level by level from the roots, rows first.
        Ancestry pa, pb;
        ancestry(a, pa);
        ancestry(b, pb);
        const int common = std::min(pa.size(), pb.size());
        for (int level = 0; level < common; ++level) {
            // A shared ancestor can't separate the rows, so the walk moves down to the first level
            // where the paths part.
            if (pa[level] == pb[level])
                continue;
            // Two records that tie (one key, one place) stand for one row:
            // the paths go on below it, or the order would not be transitive.
            const int r = compareRows(pa[level], pb[level]);
            if (r != 0)
                return r;
        }
        // One is an ancestor of the other: the parent first in both orders.
        return pa.size() == pb.size() ? 0 : (pa.size() < pb.size() ? -1 : 1);
    }
    return compareRows(a, b);
}

int CHpfTableModelCompareTraits::CBound::compareRows(IBaseHpfTableData* a, IBaseHpfTableData* b) const
{
    // Null rows are settled before the reversal below, so they come first in both orders, and two
    // nulls are equal.
    if (!a)
        return a == b ? 0 : -1;
    if (!b)
        return 1;
    if (!model)
        return 0;
    if (columnID < 0) {
        // Sequence order ignores the sort order; < and > (no subtraction overflow).
        const int r = a->m_nSeq < b->m_nSeq ? -1 : (a->m_nSeq > b->m_nSeq ? 1 : 0);
        return seqAscending ? r : -r;
    }
    int r = compareValues(a, b);
    // Equal values, including two missing ones, fall back to the key. The reversal below covers
    // this tie too, so keys also run backwards in a descending order.
    if (r == 0)
        r = compareHpfTexts(a->getKey(), b->getKey(), byPinyin);
    return order != 0 ? -r : r;
}

int CHpfTableModelCompareTraits::CBound::compareValues(IBaseHpfTableData* a, IBaseHpfTableData* b) const
{
    if (!delegate) {
        switch (type) {
        case QVariant::Int:
            return compareIntWithSentinel(a->getInt(columnID), b->getInt(columnID), order);
        case QVariant::LongLong:
            return compareLongLongWithSentinel(a->getLongLong(columnID), b->getLongLong(columnID), order);
        case QVariant::Double:
            return compareDoubleWithSentinel(a->getDouble(columnID), b->getDouble(columnID), order);
        case QVariant::String:
            return compareHpfTexts(a->getQString(columnID), b->getQString(columnID), byPinyin);
        default:
            // A column type with no value rule counts as a tie, which leaves the rows in key
            // order.
            return 0;
        }
    }
    const QString ka = a->getKey();
    const QString kb = b->getKey();
    switch (type) {
    case QVariant::Int: {
        const int x = delegate->getInt(ka), y = delegate->getInt(kb);
        // Unlike the sentinel helpers, this ignores the order. A missing value always compares as
        // greater, so the reversal in compareRows moves it to the front when descending.
        const bool nx = x == INT_MAX, ny = y == INT_MAX;
        if (nx || ny)
            return nx == ny ? 0 : (nx ? 1 : -1);
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    case QVariant::Double: {
        const double x = delegate->getDouble(ka), y = delegate->getDouble(kb);
        const bool nx = isDoubleSortNoValue(x), ny = isDoubleSortNoValue(y);
        if (nx || ny)
            return nx == ny ? 0 : (nx ? 1 : -1);
        return compareDoubleRanks(hpfDoubleRank(x), hpfDoubleRank(y));
    }
    case QVariant::StringList: {
        // Rows that carry the order flag go by key among themselves, before
        // the others; empty lists have no value and go last; lists of
        // different modes go by mode. Each keeps the order transitive.
        if (a->m_bOrderFlag != b->m_bOrderFlag)
            return a->m_bOrderFlag ? -1 : 1;
        // Two flagged rows tie here without their lists being read, and compareRows then orders
        // them by key.
        if (a->m_bOrderFlag)
            return 0;
        const QStringList la = delegate->getStringList(ka);
        const QStringList lb = delegate->getStringList(kb);
        if (la.isEmpty() || lb.isEmpty())
            return la.isEmpty() == lb.isEmpty() ? 0 : (la.isEmpty() ? 1 : -1);
        const int mode = stringListMode(la);
        const int modeB = stringListMode(lb);
        if (mode != modeB)
            return mode < modeB ? -1 : 1;
        const int common = std::min(la.size(), lb.size());
        // Starts at 1 because element 0 holds the mode, already found equal.
        for (int i = 1; i < common; ++i) {
            const int r = compareHpfTexts(la[i], lb[i], byPinyin);
            if (r != 0)
                return r;
        }
        if (la.size() == lb.size())
            return 0;
        const bool aLonger = la.size() > lb.size();
        // When one list is a prefix of the other, mode 1 puts the longer first and other modes the
        // shorter. So {"1","x","y"} precedes {"1","x"}, but {"2","x"} precedes {"2","x","y"},
        // before any reversal.
        if (mode == 1)
            return aLonger ? -1 : 1;
        return aLonger ? 1 : -1;
    }
    default:
        // Two child rows compare by key with the arguments swapped, so they run by descending key
        // when the order is ascending, and the delegate's text is not used.
        if (a->isTreeRow() && b->isTreeRow() && a->treeParentRow() && b->treeParentRow())
            return compareHpfTexts(kb, ka, byPinyin);
        return compareHpfTexts(delegate->getText(ka), delegate->getText(kb), byPinyin);
    }
}

// Holds the bound comparison by reference and the target as a plain pointer, so both must outlive
// this object. Whatever is not taken apart below stays TK_GENERIC and goes through
// CBound::compare.
CHpfTableModelCompareTraits::CTarget::CTarget(const CBound& cmp, IBaseHpfTableData* target)
    : m_cmp(cmp)
    , m_pTarget(target)
{
    // Only plain column comparisons are taken apart; tree rows, delegates and
    // the sequence order keep the full comparison.
    if (!target || !cmp.model || cmp.treeRows || cmp.columnID < 0 || cmp.delegate)
        return;
    switch (cmp.type) {
    case QVariant::Int:
        m_kind = TK_INT;
        m_i = target->getInt(cmp.columnID);
        break;
    case QVariant::LongLong:
        m_kind = TK_LONGLONG;
        m_i = target->getLongLong(cmp.columnID);
        break;
    case QVariant::Double: {
        m_kind = TK_DOUBLE;
        const double d = target->getDouble(cmp.columnID);
        m_bNoDouble = isDoubleSortNoValue(d);
        m_d = hpfDoubleRank(d);
        break;
    }
    case QVariant::String:
        m_kind = TK_TEXT;
        m_text = target->getQString(cmp.columnID);
        break;
    default: break;
    }
}

// Finishes a value result just as compareRows does, key tie first and reversal last. The two must
// stay in step, or a search would disagree with the order the list was sorted in.
int CHpfTableModelCompareTraits::CTarget::tieByKey(IBaseHpfTableData* row, int r) const
{
    if (r == 0) {
        // The target's key is fetched at the first tie and kept, so a search without ties never
        // asks for it. The const method writes the mutable cache, so threads must not share one
        // CTarget unguarded.
        if (!m_bHaveKey) {
            m_key = m_pTarget->getKey();
            m_bHaveKey = true;
        }
        r = compareHpfTexts(row->getKey(), m_key, m_cmp.byPinyin);
    }
    return m_cmp.order != 0 ? -r : r;
}

int CHpfTableModelCompareTraits::CTarget::compare(IBaseHpfTableData* row) const
{
    // A null row has no values to read; the full comparison handles it before touching any getter.
    if (!row)
        return m_cmp.compare(row, m_pTarget);
    const int column = m_cmp.columnID;
    switch (m_kind) {
    case TK_INT:
        // m_i was filled from getInt for this kind, so the cast back to int loses nothing and
        // INT_MAX is still recognised as missing.
        return tieByKey(row, compareIntWithSentinel(row->getInt(column), static_cast<int>(m_i), m_cmp.order));
    case TK_LONGLONG: return tieByKey(row, compareLongLongWithSentinel(row->getLongLong(column), m_i, m_cmp.order));
    case TK_DOUBLE:
        return tieByKey(row, compareDoubleRanksWithSentinel(row->getDouble(column), m_d, m_bNoDouble, m_cmp.order));
    case TK_TEXT: return tieByKey(row, compareHpfTexts(row->getQString(column), m_text, m_cmp.byPinyin));
    default: return m_cmp.compare(row, m_pTarget);
    }
}

} // namespace UW
