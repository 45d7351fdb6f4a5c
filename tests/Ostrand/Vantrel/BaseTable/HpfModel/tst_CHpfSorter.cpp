// VANTREL_TSAN_SAFE: single-threaded, no Qt threading.
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <memory>
#include <numeric>
#include <random>

#include <QVariant>

#include "CHpfSorter_p.h"
#include "HpfTestRows.h"
#include "VantrelTest.h"

using namespace HpfTest;
using UW::CHpfSorter;

// Checks the sorter against std::stable_sort run with a plain comparator. randomKeys builds a set
// of keys, CHpfSorter::sortKeys and referenceOrder each turn it into a list of row indices, and
// the two lists must be identical, ties included. Further tests cover the choice of the kind,
// small orders worked out by hand, and the fetching of values from entries. Seeds are fixed, so a
// failing data row fails again on the same input. The kind travels through QVariant in the data
// tables, which is why it is declared as a metatype.
Q_DECLARE_METATYPE(CHpfSorter::EKind)

namespace {

// UTF-8 bytes, so each use decodes them with fromUtf8. The uses index with % 10, so that modulus
// has to follow the number of entries.
const char* const kHanzi[] = {"中", "国", "平", "安", "银", "行", "招", "商", "万", "科"};

// Random sort values with many ties and no-value sentinels, and keys of
// differing lengths, some equal up to case.
CHpfSorter::CKeys randomKeys(CHpfSorter::EKind kind, int order, bool byPinyin, int n, unsigned seed)
{
    std::mt19937 rng(seed);
    CHpfSorter::CKeys keys;
    keys.kind = kind;
    keys.order = order;
    keys.byPinyin = byPinyin;
    for (int i = 0; i < n; ++i) {
        // One draw steers the whole value: 0 and 1 select the extremes, about one row in forty
        // each, and the other draws fold onto a few values so that ties are frequent.
        const int pick = static_cast<int>(rng() % 40);
        switch (kind) {
        case CHpfSorter::SK_INT:
        case CHpfSorter::SK_DELEGATE_INT:
            // The ordinary values run from -3 to 3, for example pick 9 gives 9 % 7 - 3 = -1.
            // INT_MIN is in the mix because it has no positive counterpart: an order reversed by
            // negating values would overflow on it.
            keys.integers.push_back(pick == 0 ? INT_MAX : (pick == 1 ? INT_MIN : pick % 7 - 3));
            break;
        case CHpfSorter::SK_LONGLONG:
            // The factor takes the values beyond 32 bits, up to 30000000000 either way, so a sort
            // that cut them down to int would put them in the wrong order.
            keys.integers.push_back(pick == 0 ? LLONG_MAX : (pick == 1 ? LLONG_MIN : (pick % 7 - 3) * 10000000000LL));
            break;
        case CHpfSorter::SK_DOUBLE:
        case CHpfSorter::SK_DELEGATE_DOUBLE:
            // Steps of 0.3e-5: neighbours compare equal, values further apart do not.
            keys.doubles.push_back(pick == 0 ? DBL_MAX : 1.0 + (pick % 9) * 0.3e-5 + (pick % 3));
            break;
        case CHpfSorter::SK_TEXT: {
            QString text;
            if (pick < 8) {
                // Long equal prefixes, mixed scripts, empty texts, characters
                // outside the basic plane, a NUL and an ignorable character.
                static const char* const awkward[] = {"abcdefgh", "abcdefgi", "abcdefg", "", "\xF0\x9F\x98\x80",
                                                      "\xF0\xA0\x80\x80" "a", "a\xE4\xB8\xAD" "b", "x\xE2\x80\x8B"};
                text = QString::fromUtf8(awkward[rng() % 8]);
                if (rng() % 3 == 0)
                    text += QChar(0);
                if (rng() % 2 == 0)
                    text += QString::fromUtf8(kHanzi[rng() % 10]);
            } else {
                // The pick settles length and script for the whole text: 11 gives three Chinese
                // characters, 12 gives one letter from a to c. Such short texts from small
                // alphabets repeat often.
                for (int c = 0; c < 1 + pick % 3; ++c)
                    text += pick % 2 ? QString::fromUtf8(kHanzi[rng() % 10])
                                     : QString(QChar(static_cast<ushort>('a' + rng() % 3)));
            }
            keys.texts.push_back(text);
            break;
        }
        default: break;
        }
        // Half as many numbers as rows, 1501 for 3000 rows, so keys repeat and some rows tie on
        // value and key alike; only those show whether the sort is stable. The + 1 keeps the
        // modulus above zero for a single row.
        QString key = QStringLiteral("k%1").arg(rng() % (n / 2 + 1));
        if (rng() % 5 == 0)
            key = key.toUpper();
        // Added after the upper-casing, so the prefix is the same in all rows that have it and
        // only the part behind it, such as "k5" or "K5", tells them apart.
        if (rng() % 7 == 0)
            key = QStringLiteral("longprefix") + key; // equal beyond a packed width
        keys.keys.push_back(key);
    }
    return keys;
}

// Compares instead of subtracting, since a difference such as LLONG_MAX - LLONG_MIN would
// overflow.
int threeWay(long long x, long long y) { return x < y ? -1 : (x > y ? 1 : 0); }

// The comparator's rule for two rows, from its sentinel comparisons and the
// text rule: the value, then the key, all reversed in a descending order.
int referenceCompare(const CHpfSorter::CKeys& keys, int a, int b)
{
    // Stays 0 for SK_NONE, which has no case below, so those rows are ordered by key alone.
    int r = 0;
    switch (keys.kind) {
    case CHpfSorter::SK_INT:
        // The order goes in here although the result is reversed at the end: the comparison has to
        // place a no-value so that it is still last after that reversal. Descending, 3, INT_MAX, 1
        // becomes 3, 1, INT_MAX.
        r = UW::compareIntWithSentinel(static_cast<int>(keys.integers[a]), static_cast<int>(keys.integers[b]), keys.order);
        break;
    case CHpfSorter::SK_LONGLONG:
        r = UW::compareLongLongWithSentinel(keys.integers[a], keys.integers[b], keys.order);
        break;
    case CHpfSorter::SK_DOUBLE: r = UW::compareDoubleWithSentinel(keys.doubles[a], keys.doubles[b], keys.order); break;
    case CHpfSorter::SK_DELEGATE_INT: {
        // A delegate's no-value is simply the largest value.
        const bool na = keys.integers[a] == INT_MAX, nb = keys.integers[b] == INT_MAX;
        // Two no-values tie and go on to the key; a single one is the larger. No order is passed
        // in, so the reversal at the end brings it to the front in a descending order.
        r = na || nb ? (na == nb ? 0 : (na ? 1 : -1)) : threeWay(keys.integers[a], keys.integers[b]);
        break;
    }
    case CHpfSorter::SK_DELEGATE_DOUBLE: {
        // By bins of 1e-5.
        const bool na = keys.doubles[a] == DBL_MAX, nb = keys.doubles[b] == DBL_MAX;
        // Rows tie when they share a bin, not when they are close: 1.000011 and 1.000019 both fall
        // in bin 100001, while 1.000019 and 1.000021 are nearer to each other but fall in bins
        // 100001 and 100002. For DBL_MAX the quotient is not used, as the no-value test comes
        // first.
        const double ba = std::floor(keys.doubles[a] / 1e-5), bb = std::floor(keys.doubles[b] / 1e-5);
        r = na || nb ? (na == nb ? 0 : (na ? 1 : -1)) : (ba < bb ? -1 : (ba > bb ? 1 : 0));
        break;
    }
    case CHpfSorter::SK_TEXT: r = UW::compareHpfTexts(keys.texts[a], keys.texts[b], keys.byPinyin); break;
    default: break;
    }
    // Equal values, two no-values and a kind without values all end up here.
    if (r == 0)
        r = UW::compareHpfTexts(keys.keys[a], keys.keys[b], keys.byPinyin);
    // A full tie stays 0 when negated, so equal rows keep their input order in a descending sort
    // too; they are not reversed with the rest.
    return keys.order != 0 ? -r : r;
}

// Sorts row numbers instead of rows: place i of the result holds the row that belongs there.
// Values 3, INT_MAX, 1 in ascending order give 2, 0, 1. This is the same form sortKeys returns, so
// the two can be compared directly.
std::vector<int> referenceOrder(const CHpfSorter::CKeys& keys)
{
    std::vector<int> order(keys.keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) { return referenceCompare(keys, a, b) < 0; });
    return order;
}

// Describes the first place two orders part.
QString firstDifference(const CHpfSorter::CKeys& keys, const std::vector<int>& got, const std::vector<int>& want)
{
    // Indexes got by the length of want, so callers compare the sizes first.
    for (size_t i = 0; i < want.size(); ++i)
        if (got[i] != want[i])
            return QStringLiteral("at %1: row %2 (key %3) instead of row %4 (key %5)")
                .arg(i)
                .arg(got[i])
                .arg(keys.keys[got[i]])
                .arg(want[i])
                .arg(keys.keys[want[i]]);
    return QString();
}

} // namespace

class TestCHpfSorter : public QObject
{
    Q_OBJECT

private slots:
    // The kind follows the column's type and delegate.
    void kindOf_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("delegate");
        QTest::addColumn<CHpfSorter::EKind>("kind");
        // A negative column decides before the type does: the same type and delegate flag with
        // column 0 give SK_INT in the next row.
        QTest::newRow("sequence order") << -1 << int(QVariant::Int) << false << CHpfSorter::SK_GENERIC;
        QTest::newRow("int") << 0 << int(QVariant::Int) << false << CHpfSorter::SK_INT;
        QTest::newRow("long long") << 0 << int(QVariant::LongLong) << false << CHpfSorter::SK_LONGLONG;
        QTest::newRow("double") << 0 << int(QVariant::Double) << false << CHpfSorter::SK_DOUBLE;
        QTest::newRow("text") << 0 << int(QVariant::String) << false << CHpfSorter::SK_TEXT;
        QTest::newRow("string list") << 0 << int(QVariant::StringList) << false << CHpfSorter::SK_NONE;
        QTest::newRow("delegate int") << 0 << int(QVariant::Int) << true << CHpfSorter::SK_DELEGATE_INT;
        QTest::newRow("delegate double") << 0 << int(QVariant::Double) << true << CHpfSorter::SK_DELEGATE_DOUBLE;
        // The delegate changes the kind for the same type: a long long is sorted as a number from
        // the record but as text through a delegate.
        QTest::newRow("delegate long long is text") << 0 << int(QVariant::LongLong) << true << CHpfSorter::SK_TEXT;
        QTest::newRow("delegate string list") << 0 << int(QVariant::StringList) << true << CHpfSorter::SK_GENERIC;
    }
    void kindOf()
    {
        QFETCH(int, column);
        QFETCH(int, type);
        QFETCH(bool, delegate);
        QFETCH(CHpfSorter::EKind, kind);
        QCOMPARE(CHpfSorter::kindOf(column, type, delegate), kind);
    }

    // Every kind in both orders and both text rules gives std::stable_sort's
    // order under the comparator's rule.
    void sortKeysMatchesStableSort_data()
    {
        QTest::addColumn<CHpfSorter::EKind>("kind");
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("byPinyin");
        QTest::addColumn<int>("rows");
        // SK_GENERIC is left out, as randomKeys makes no values for it and referenceCompare has no
        // case for it.
        const QVector<QPair<CHpfSorter::EKind, const char*>> kinds = {
            {CHpfSorter::SK_NONE, "none"},
            {CHpfSorter::SK_INT, "int"},
            {CHpfSorter::SK_LONGLONG, "long long"},
            {CHpfSorter::SK_DOUBLE, "double"},
            {CHpfSorter::SK_DELEGATE_INT, "delegate int"},
            {CHpfSorter::SK_DELEGATE_DOUBLE, "delegate double"},
            {CHpfSorter::SK_TEXT, "text"}};
        // Seven kinds, two orders and two text rules make 28 data rows. Their 3000 rows each stay
        // below both sizes named further down, so these cover the sort on one thread without
        // collation keys.
        for (const auto& kind : kinds)
            for (int order : {0, 1})
                for (bool byPinyin : {false, true})
                    QTest::addRow("%s, %s%s", kind.second, order ? "descending" : "ascending",
                                  byPinyin ? ", pinyin" : "")
                        << kind.first << order << byPinyin << 3000;
        // From 20000 texts on, pinyin order goes through collation keys.
        QTest::newRow("many texts, pinyin") << CHpfSorter::SK_TEXT << 0 << true << 20000;
        QTest::newRow("many texts, pinyin, descending") << CHpfSorter::SK_TEXT << 1 << true << 20000;
        QTest::newRow("one row") << CHpfSorter::SK_INT << 0 << false << 1;
        // From 100000 rows on the sort runs on several threads.
        for (const auto& kind : kinds)
            QTest::addRow("many rows, %s", kind.second) << kind.first << 1 << false << 120000;
        QTest::newRow("many rows, text, ascending") << CHpfSorter::SK_TEXT << 0 << false << 120000;
        QTest::newRow("many rows, text, pinyin") << CHpfSorter::SK_TEXT << 0 << true << 120000;
        QTest::newRow("many rows, text, pinyin, descending") << CHpfSorter::SK_TEXT << 1 << true << 120000;
        QTest::newRow("many rows, none, pinyin, descending") << CHpfSorter::SK_NONE << 1 << true << 120000;
    }
    void sortKeysMatchesStableSort()
    {
        QFETCH(CHpfSorter::EKind, kind);
        QFETCH(int, order);
        QFETCH(bool, byPinyin);
        QFETCH(int, rows);
        // The seed leaves out byPinyin, so for the same kind, order and row count both text rules
        // sort the same rows.
        const CHpfSorter::CKeys keys = randomKeys(kind, order, byPinyin, rows, 7u + kind * 2u + order);
        const std::vector<int> got = CHpfSorter::sortKeys(keys);
        const std::vector<int> want = referenceOrder(keys);
        // Has to come before the next check, whose message walks got by the length of want.
        QCOMPARE(got.size(), want.size());
        QVERIFY2(got == want, qPrintable(firstDifference(keys, got, want)));
    }

    // Many rows of texts the collator tells apart only at a later level
    // (case, width, an ignorable U+200B, expansions), with groups of equal
    // texts from a few rows to most of them: the pinyin order of equal texts
    // goes by key, differently for small and large groups.
    void sortPinyinGroupsMatchesStableSort_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("commonPercent");
        QTest::addColumn<int>("variants");
        for (int order : {0, 1}) {
            const char* name = order ? "descending" : "ascending";
            // The 19 texts form 361 ordered pairs. With 400 number endings that allows up to
            // 144400 texts for 120000 rows, so few rows share one; with 8 endings there are at
            // most 2888 texts, on average more than forty rows each.
            QTest::addRow("%s, groups of a few rows", name) << order << 0 << 400;
            QTest::addRow("%s, groups of some ten rows", name) << order << 0 << 8;
            QTest::addRow("%s, one text in most rows", name) << order << 85 << 8;
        }
    }
    void sortPinyinGroupsMatchesStableSort()
    {
        QFETCH(int, order);
        QFETCH(int, commonPercent);
        QFETCH(int, variants);
        // Some literals are split, as in the one ending in "a", because a hex escape takes in
        // every hex digit that follows; joined up, the letter would become part of the escape.
        static const char* const texts[] = {"", "a", "A", "a\xE2\x80\x8B", "\xE2\x80\x8B" "a", "ae", "\xC3\xA6",
                                            "\xC3\x86", "ss", "\xC3\x9F", "\xEF\xBD\x93\xEF\xBD\x93",
                                            "\xE4\xB8\xAD\xE5\x9B\xBD", "\xE4\xB8\xAD\xE5\x9C\x8B",
                                            "\xE4\xB8\xAD\xE5\x9B\xBD\xE2\x80\x8B", "\xF0\xA0\x80\x80",
                                            "\xF0\xA0\x80\x80" "a", "\xF0\x9F\x98\x80", "1", "\xEF\xBC\x91"};
        const int textCount = sizeof(texts) / sizeof(texts[0]);
        std::mt19937 rng(31u + order + commonPercent);
        CHpfSorter::CKeys keys;
        keys.kind = CHpfSorter::SK_TEXT;
        keys.order = order;
        keys.byPinyin = true;
        const int n = 120000;
        for (int i = 0; i < n; ++i) {
            QString text;
            // With 85 about 102000 of the 120000 rows get the empty text and form one huge group;
            // with 0 the branch is never taken.
            if (static_cast<int>(rng() % 100) < commonPercent) {
                text = QString::fromUtf8(texts[0]);
            } else {
                text = QString::fromUtf8(texts[rng() % textCount]);
                // Different pairs can spell the same text, for example "a" with "" and "" with
                // "a", which adds to the ties.
                text += QString::fromUtf8(texts[rng() % textCount]) + QString::number(rng() % variants);
            }
            keys.texts.push_back(text);
            // Keys begin with the same awkward texts, so ordering a group by key meets the same
            // late collation differences as ordering by text.
            QString key = QString::fromUtf8(texts[rng() % textCount]) + QStringLiteral("k%1").arg(rng() % 5000);
            if (rng() % 4 == 0)
                key = key.toUpper();
            keys.keys.push_back(key);
        }
        const std::vector<int> got = CHpfSorter::sortKeys(keys);
        const std::vector<int> want = referenceOrder(keys);
        QCOMPARE(got.size(), want.size());
        QVERIFY2(got == want, qPrintable(firstDifference(keys, got, want)));
    }

    // The edge cases of the rule, row by row.
    void sortKeysEdgeCases_data()
    {
        QTest::addColumn<CHpfSorter::EKind>("kind");
        QTest::addColumn<int>("order");
        QTest::addColumn<QVector<long long>>("values");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("no value last ascending")
            << CHpfSorter::SK_INT << 0 << QVector<long long>{3, INT_MAX, 1} << QStringList{"a", "b", "c"}
            << QStringList{"c", "a", "b"};
        QTest::newRow("no value last descending")
            << CHpfSorter::SK_INT << 1 << QVector<long long>{3, INT_MAX, 1} << QStringList{"a", "b", "c"}
            << QStringList{"a", "c", "b"};
        QTest::newRow("delegate no value first descending")
            << CHpfSorter::SK_DELEGATE_INT << 1 << QVector<long long>{3, INT_MAX, 1} << QStringList{"a", "b", "c"}
            << QStringList{"b", "a", "c"};
        QTest::newRow("smallest long long before no value, descending")
            << CHpfSorter::SK_LONGLONG << 1 << QVector<long long>{LLONG_MAX, LLONG_MIN, 0}
            << QStringList{"a", "b", "c"} << QStringList{"c", "b", "a"};
        QTest::newRow("ties by key, shorter first")
            << CHpfSorter::SK_INT << 0 << QVector<long long>{5, 5, 5} << QStringList{"bb", "a", "ab"}
            << QStringList{"a", "ab", "bb"};
        QTest::newRow("key ties reverse descending")
            << CHpfSorter::SK_INT << 1 << QVector<long long>{5, 5, 5} << QStringList{"bb", "a", "ab"}
            << QStringList{"bb", "ab", "a"};
        QTest::newRow("equal rows keep their order")
            << CHpfSorter::SK_INT << 1 << QVector<long long>{5, 5, 5} << QStringList{"x", "x", "x"}
            << QStringList{"x", "x", "x"};
    }
    void sortKeysEdgeCases()
    {
        QFETCH(CHpfSorter::EKind, kind);
        QFETCH(int, order);
        QFETCH(QVector<long long>, values);
        QFETCH(QStringList, keys);
        QFETCH(QStringList, sorted);
        CHpfSorter::CKeys k;
        k.kind = kind;
        k.order = order;
        // All the cases use integer kinds, so the values go into integers, whether the kind is int
        // or long long.
        k.integers.assign(values.begin(), values.end());
        k.keys.assign(keys.begin(), keys.end());
        QStringList got;
        // Turns row numbers back into keys: the first case yields 2, 0, 1, which reads as "c",
        // "a", "b".
        for (int index : CHpfSorter::sortKeys(k))
            got << keys[index];
        QCOMPARE(got, sorted);
    }

    // Sorting entries fetches each row's values from its record or the
    // column's delegate.
    void sortEntries_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("viaDelegate");
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("sorted");
        // rows a..d: int 3, 1, INT_MAX, 2; text "c", "a", "d", "b"; through
        // the delegate int 1, 3, 2, INT_MAX and text "b", "d", "a", "c".
        QTest::newRow("int") << int(QVariant::Int) << false << 0 << QStringList{"b", "d", "a", "c"};
        QTest::newRow("int descending") << int(QVariant::Int) << false << 1 << QStringList{"a", "d", "b", "c"};
        QTest::newRow("text") << int(QVariant::String) << false << 0 << QStringList{"b", "d", "a", "c"};
        QTest::newRow("delegate int") << int(QVariant::Int) << true << 0 << QStringList{"a", "c", "b", "d"};
        QTest::newRow("delegate int descending") << int(QVariant::Int) << true << 1 << QStringList{"d", "b", "c", "a"};
        QTest::newRow("delegate text") << int(QVariant::String) << true << 0 << QStringList{"c", "a", "d", "b"};
    }
    void sortEntries()
    {
        QFETCH(int, type);
        QFETCH(bool, viaDelegate);
        QFETCH(int, order);
        QFETCH(QStringList, sorted);
        CDelegate delegate(COL_INT);
        const QStringList keys = {"a", "b", "c", "d"};
        const QList<int> ints = {3, 1, INT_MAX, 2};
        const QList<int> delegateInts = {1, 3, 2, INT_MAX};
        const QStringList texts = {"c", "a", "d", "b"};
        std::vector<std::unique_ptr<UW::CHpfRowEntry>> entries;
        // The sort gets plain pointers and reorders only these; entries keeps owning the rows in
        // their first order and must outlive the vector.
        std::vector<UW::CHpfRowEntry*> rows;
        for (int i = 0; i < keys.size(); ++i) {
            RowPtr r = row(keys[i], ints[i], 0.0, texts[i]);
            delegate.m_ints.setValue(keys[i], delegateInts[i]);
            // Read from the back, so each row's delegate text differs from its record's text. The
            // ints differ row by row as well, so values fetched from the wrong source give another
            // order.
            delegate.m_texts.setValue(keys[i], texts[texts.size() - 1 - i]);
            entries.emplace_back(new UW::CHpfRowEntry(r));
            rows.push_back(entries.back().get());
        }
        UW::CHpfTableModelCompareTraits::CBound cmp;
        cmp.columnID = type == QVariant::String ? COL_TEXT : COL_INT;
        cmp.type = type;
        cmp.order = order;
        // Null makes the sort read the record itself, even though the delegate has been filled in
        // both cases.
        cmp.delegate = viaDelegate ? &delegate : nullptr;
        cmp.treeRows = false;
        CHpfSorter::sort(rows, cmp);
        QStringList got;
        for (UW::CHpfRowEntry* e : rows)
            got << e->data->getKey();
        QCOMPARE(got, sorted);
    }
};

// The test class sits in this .cpp with Q_OBJECT, so its moc output has to be included here, after
// the class definition.
VANTREL_TEST_GUILESS_MAIN(TestCHpfSorter)
#include "tst_CHpfSorter.moc"
