/*
 * Decides whether a row passes the column filters, which test a cell's text against a set of
 * values or against up to two conditions. The set owns the filters, kept apart by whether the text
 * comes from the row itself or from a column delegate. Before rows are tested, bind turns them
 * into a flat list of steps with members split and condition numbers parsed, so that this work is
 * done once and not per row. A row must pass all steps. The bound steps point into the set, so the
 * set must outlive them and stay unchanged while they are in use.
 */
#include "CHpfFilterSet_p.h"

#include <charconv>
#include <cmath>

#include <boost/lexical_cast/try_lexical_convert.hpp>

#include "CBaseTableColumnWidgetDelegate.h"
#include "IBaseHpfTableData.h"
#include "Pinyin.h"

namespace UW {

namespace {

bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// Outside ASCII only KELVIN SIGN and LATIN SMALL LETTER LONG S fold to
// ASCII letters (k and s) in a case-insensitive comparison.
bool hasFoldToAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() == 0x212A || c.unicode() == 0x017F)
            return true;
    return false;
}

// A case-insensitive occurrence of an ASCII member is also a pinyin one
// (ASCII letters match themselves ignoring case, every other character
// itself), unless the text holds a character that folds to an ASCII letter:
// the pinyin search alone answers for such a member.
bool memberMatches(const QString& member, const QString& upperMember, bool asciiMember, const QString& text)
{
    // An empty member stands for empty cells; a plain substring search would find it in any text.
    if (member.isEmpty())
        return text.isEmpty();
    // For an ASCII member the pinyin search goes first and usually settles it; the substring
    // search is added just for texts with one of the two folding characters.
    if (asciiMember)
        return Quennet::isInByPy(text, upperMember)
               || (hasFoldToAscii(text) && text.contains(member, Qt::CaseInsensitive));
    return text.contains(member, Qt::CaseInsensitive) || Quennet::isInByPy(text, upperMember);
}

// FT_EQUAL needs the whole text, case included, to be in the set. FT_CONTAIN passes on the first
// member that matches and FT_NOT_CONTAIN fails on it. The three vectors are read by the same
// index, and an unknown type lets the row pass.
bool valueTest(EFilterType type, const QSet<QString>& set, const QVector<QString>& members,
               const QVector<QString>& upperMembers, const QVector<bool>& asciiMembers, const QString& text)
{
    switch (type) {
    case FT_EQUAL:
        return set.contains(text);
    case FT_CONTAIN:
        // Without members there is nothing to look for, so the filter does not restrict.
        if (members.isEmpty())
            return true;
        for (int i = 0; i < members.size(); ++i)
            if (memberMatches(members[i], upperMembers[i], asciiMembers[i], text))
                return true;
        return false;
    case FT_NOT_CONTAIN:
        for (int i = 0; i < members.size(); ++i)
            if (memberMatches(members[i], upperMembers[i], asciiMembers[i], text))
                return false;
        return true;
    default:
        return true;
    }
}

void splitMembers(const QSet<QString>& set, QVector<QString>& members, QVector<QString>& upperMembers,
                  QVector<bool>& asciiMembers)
{
    members.reserve(set.size());
    upperMembers.reserve(set.size());
    asciiMembers.reserve(set.size());
    // A QSet has no fixed order, so the three lists are filled in one pass to keep index i on the
    // same member in each.
    for (const QString& m : set) {
        members.append(m);
        upperMembers.append(m.toUpper());
        asciiMembers.append(isAscii(m));
    }
}

bool numberDirection(double d, EDirectionType dir)
{
    switch (dir) {
    case DT_EQUAL: return std::fabs(d) <= 1e-5;
    case DT_NOT_EQUAL: return std::fabs(d) > 1e-5;
    case DT_LESS: return d < -1e-5;
    case DT_LESS_EQUAL: return d <= 1e-5;
    case DT_GREATER: return d > 1e-5;
    case DT_GREATER_EQUAL: return d >= -1e-5;
    default: return false;
    }
}

bool joinConditions(const CRangeFilterData& range, bool c1, bool c2)
{
    // The checks report an empty condition as true, which is neutral for "and".
    if (range.m_bAnd)
        return c1 && c2;
    // For "or" that true would let every row in, so an empty condition is left out: with the first
    // one empty, the second alone decides. Two empty ones pass nothing.
    const bool has1 = !range.m_qsCondition1.isEmpty();
    const bool has2 = !range.m_qsCondition2.isEmpty();
    if (has1 && has2)
        return c1 || c2;
    if (has2)
        return c2;
    if (has1)
        return c1;
    return false;
}

} // namespace

// --- the set ---------------------------------------------------------------

void CHpfFilterSet::setValueFilter(int columnID, const ValueFilter& filter, bool viaDelegate)
{
    // Clearing both maps first means a column has one value filter at most, even when it moves
    // between its own text and the delegate's. An empty set of values thus just removes the
    // filter.
    m_columnFilters.remove(columnID);
    m_delegateFilters.remove(columnID);
    if (!filter.second.isEmpty())
        (viaDelegate ? m_delegateFilters : m_columnFilters).insert(columnID, filter);
}

void CHpfFilterSet::setRangeFilter(int columnID, const RangeFilterPtr& range, bool viaDelegate)
{
    m_rangeFilters.remove(columnID);
    m_delegateRangeFilters.remove(columnID);
    // A range that neither selects all nor has a condition is not stored, so isEmpty stays true
    // for it. A stored one is copied, which keeps later changes to the caller's record out of the
    // filter.
    if (!range || (!range->m_bSelectedAll && range->m_qsCondition1.isEmpty() && range->m_qsCondition2.isEmpty()))
        return;
    (viaDelegate ? m_delegateRangeFilters : m_rangeFilters).insert(columnID, RangeFilterPtr(new CRangeFilterData(*range)));
}

void CHpfFilterSet::clear()
{
    m_columnFilters.clear();
    m_rangeFilters.clear();
    m_delegateFilters.clear();
    m_delegateRangeFilters.clear();
}

bool CHpfFilterSet::isEmpty() const
{
    return m_columnFilters.isEmpty() && m_rangeFilters.isEmpty() && m_delegateFilters.isEmpty()
        && m_delegateRangeFilters.isEmpty();
}

CHpfFilterSet::CBound CHpfFilterSet::bind(const DelegateLookup& delegateOf) const
{
    // Delegates are looked up once per filter here and kept as raw pointers, so they too must live
    // as long as the result. Without a lookup function the delegate steps get null.
    CBound b;
    for (auto it = m_columnFilters.constBegin(); it != m_columnFilters.constEnd(); ++it)
        b.addValue(it.key(), it.value(), false, nullptr);
    for (auto it = m_rangeFilters.constBegin(); it != m_rangeFilters.constEnd(); ++it)
        b.addRange(it.key(), it.value(), false, nullptr);
    for (auto it = m_delegateFilters.constBegin(); it != m_delegateFilters.constEnd(); ++it)
        b.addValue(it.key(), it.value(), true, delegateOf ? delegateOf(it.key()) : nullptr);
    for (auto it = m_delegateRangeFilters.constBegin(); it != m_delegateRangeFilters.constEnd(); ++it)
        b.addRange(it.key(), it.value(), true, delegateOf ? delegateOf(it.key()) : nullptr);
    return b;
}

// --- the bound test ----------------------------------------------------------

void CHpfFilterSet::CBound::addValue(int column, const ValueFilter& filter, bool viaDelegate,
                                     CBaseTableColumnWidgetDelegate* delegate)
{
    Step step;
    step.column = column;
    step.viaDelegate = viaDelegate;
    step.delegate = delegate;
    step.type = filter.first;
    // Points at the filter's own set and copies nothing; removing or replacing that filter would
    // leave the pointer dangling.
    step.set = &filter.second;
    // FT_EQUAL asks the set directly and has no use for the split lists.
    if (filter.first == FT_CONTAIN || filter.first == FT_NOT_CONTAIN)
        splitMembers(filter.second, step.members, step.upperMembers, step.asciiMembers);
    m_steps.push_back(std::move(step));
}

void CHpfFilterSet::CBound::addRange(int column, const RangeFilterPtr& range, bool viaDelegate,
                                     CBaseTableColumnWidgetDelegate* delegate)
{
    if (!range)
        return; // an entry without a record passes
    Step step;
    step.column = column;
    step.range = true;
    step.viaDelegate = viaDelegate;
    step.delegate = delegate;
    step.rangeData = range.get();
    // Each condition is parsed once here. An empty one and one that is no number are kept apart,
    // because the first holds for any cell and the second for none.
    for (auto pair : {std::make_pair(&step.number1, &range->m_qsCondition1),
                      std::make_pair(&step.number2, &range->m_qsCondition2)}) {
        pair.first->empty = pair.second->isEmpty();
        pair.first->ok = !pair.first->empty && parseNumber(*pair.second, pair.first->value);
    }
    m_steps.push_back(std::move(step));
}

bool CHpfFilterSet::CBound::test(IBaseHpfTableData* data) const
{
    QString key;
    bool haveKey = false;
    // Steps are joined by "and", and the first that fails ends the test.
    for (const Step& step : m_steps) {
        QString text;
        if (step.viaDelegate) {
            // With no delegate the text stays empty and is still tested, so the row is judged as
            // if the cell were blank.
            if (step.delegate) {
                // The key is fetched when the first delegate step needs it and then reused by the
                // later ones.
                if (!haveKey) {
                    key = data->getKey();
                    haveKey = true;
                }
                text = step.delegate->getFilterText(key);
            }
        } else {
            text = data->getFilterQString(step.column);
        }
        if (!(step.range ? rangeTest(step, text) : valueTest(step.type, *step.set, step.members, step.upperMembers, step.asciiMembers, text)))
            return false;
    }
    return true;
}

bool CHpfFilterSet::CBound::rangeTest(const Step& step, const QString& text)
{
    const CRangeFilterData& range = *step.rangeData;
    if (range.m_bSelectedAll)
        return true;
    bool c1, c2;
    if (range.m_filterType == RFT_NUMBER) {
        double cell = 0.0;
        // The cell is parsed once for both conditions, and not at all when both are empty.
        const bool haveCell = (!step.number1.empty || !step.number2.empty) && parseNumber(text, cell);
        auto holds = [&](const CNumberCondition& c, EDirectionType dir) {
            if (c.empty)
                return true;
            // A cell that is no number fails even DT_NOT_EQUAL: "abc" does not pass "not equal to
            // 5".
            if (!c.ok || !haveCell)
                return false;
            return numberDirection(cell - c.value, dir);
        };
        c1 = holds(step.number1, range.m_dir1);
        c2 = holds(step.number2, range.m_dir2);
    } else {
        c1 = checkConditionString(text, range.m_dir1, range.m_qsCondition1, range.m_bUpperLower1);
        c2 = checkConditionString(text, range.m_dir2, range.m_qsCondition2, range.m_bUpperLower2);
    }
    return joinConditions(range, c1, c2);
}

// --- single tests ------------------------------------------------------------

bool CHpfFilterSet::testValue(const ValueFilter& filter, const QString& text)
{
    // Splits the members on each call, which suits a single text; for many rows a bound filter
    // spares that work.
    QVector<QString> members, upperMembers;
    QVector<bool> asciiMembers;
    splitMembers(filter.second, members, upperMembers, asciiMembers);
    return valueTest(filter.first, filter.second, members, upperMembers, asciiMembers, text);
}

bool CHpfFilterSet::testRange(const CRangeFilterData* range, const QString& text)
{
    if (!range)
        return true;
    if (range->m_bSelectedAll)
        return true;
    bool c1, c2;
    // Follows the same rules as the bound range test, but parses the condition texts anew each
    // time.
    if (range->m_filterType == RFT_NUMBER) {
        c1 = checkConditionNumber(text, range->m_dir1, range->m_qsCondition1);
        c2 = checkConditionNumber(text, range->m_dir2, range->m_qsCondition2);
    } else {
        c1 = checkConditionString(text, range->m_dir1, range->m_qsCondition1, range->m_bUpperLower1);
        c2 = checkConditionString(text, range->m_dir2, range->m_qsCondition2, range->m_bUpperLower2);
    }
    return joinConditions(*range, c1, c2);
}

bool CHpfFilterSet::checkConditionString(const QString& text, EDirectionType dir, const QString& condition,
                                         bool upperLower)
{
    if (condition.isEmpty())
        return true;
    // The comparison goes by character codes, not by numeric value or locale: "10" is less than
    // "9". With upperLower set, case matters.
    const int c = QString::compare(text, condition, upperLower ? Qt::CaseSensitive : Qt::CaseInsensitive);
    switch (dir) {
    case DT_EQUAL: return c == 0;
    case DT_NOT_EQUAL: return c != 0;
    case DT_LESS: return c < 0;
    case DT_LESS_EQUAL: return c <= 0;
    case DT_GREATER: return c > 0;
    case DT_GREATER_EQUAL: return c >= 0;
    default: return false;
    }
}

bool CHpfFilterSet::checkConditionNumber(const QString& text, EDirectionType dir, const QString& condition)
{
    if (condition.isEmpty())
        return true;
    double value = 0.0, operand = 0.0;
    // Either side failing to parse fails the condition, whatever the direction.
    if (!parseNumber(text, value) || !parseNumber(condition, operand))
        return false;
    return numberDirection(value - operand, dir);
}

// Succeeds only if the whole text is a number, and callers use value only after true.
bool CHpfFilterSet::parseNumber(const QString& text, double& value)
{
    const QByteArray utf8 = text.toUtf8();
    const char* begin = utf8.constData();
    const char* end = begin + utf8.size();
    // Plain decimal texts take the quick locale-free path; anything else
    // (inf, nan, stray characters) gets the full reading.
    bool plain = begin != end;
    for (const char* c = begin; c != end && plain; ++c)
        plain = (*c >= '0' && *c <= '9') || *c == '.' || *c == '-' || *c == '+' || *c == 'e' || *c == 'E';
    if (plain) {
        const char* from = begin;
        // std::from_chars takes no leading plus, so it is skipped by hand. A second sign must then
        // be refused, or "+-5" would be read as -5.
        if (*from == '+') {
            ++from;
            if (from == end || *from == '+' || *from == '-')
                return false;
        }
        double parsed = 0.0;
        const std::from_chars_result r = std::from_chars(from, end, parsed);
        // Stopping short of the end means leftover characters: "1.5-2" stops after 1.5 and is
        // refused.
        if (r.ec == std::errc() && r.ptr == end) {
            value = parsed;
            return true;
        }
        // The text is well formed but does not fit a double, such as "1e400"; the full conversion
        // decides whether it counts as a number.
        if (r.ec == std::errc::result_out_of_range)
            return boost::conversion::try_lexical_convert(utf8.toStdString(), value);
        return false;
    }
    // An empty text also ends up here, since it never counts as plain, and is refused by the
    // conversion.
    return boost::conversion::try_lexical_convert(utf8.toStdString(), value);
}

} // namespace UW
