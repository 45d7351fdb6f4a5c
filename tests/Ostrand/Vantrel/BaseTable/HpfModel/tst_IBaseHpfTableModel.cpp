// VANTREL_TSAN_SAFE: no threads at all; widget-free model tests.
#include <cfloat>
#include <climits>
#include <type_traits>

#include "CLumaret.h"
#include "HpfTestRows.h"
#include "VantrelTest.h"

using namespace HpfTest;
using UW::CRangeFilterData;
using UW::EFilterType;
// Tests a keyed table model through Qt Test: rows enter one by one or in batches, are sorted,
// filtered, summed and removed, and the visible and full key lists are compared with expected
// orders. A slot ending in _data fills a table of cases, and the slot of the same name runs once
// per case, fetching the columns by name. Models and delegates are local to a run, so no rows or
// settings pass from one case to the next. The theme colour changed in badInput is the exception,
// and that slot resets it. Many slots finish with checkInvariants, so a wrong internal list fails
// even where the visible order looks right.
typedef QPair<EFilterType, QSet<QString>> Filter;
// A default-constructed RangePtr is null, which filterColumnRange takes as "no range condition";
// valueFilter relies on that.
typedef boost::shared_ptr<CRangeFilterData> RangePtr;

namespace {

// Five rows a..e with ints 10..50, sorted ascending by the int column.
void fillFive(CModel& model)
{
    // The letters follow the ints, so a is 10, b is 20 and so on up to e at 50; the expected
    // orders in the tests below are worked out from these numbers.
    const char* keys[] = {"a", "b", "c", "d", "e"};
    for (int i = 0; i < 5; ++i)
        model.addData(row(QLatin1String(keys[i]), (i + 1) * 10, i + 0.5));
    // The sort stays in force after this call, so a later addData or updateData places its row by
    // the int column. Order 0 is ascending, 1 descending.
    model.sortByColumnID(COL_INT, 0);
}

Filter makeFilter(EFilterType type, const QStringList& members)
{
    // Both iterators must come from one list, hence the named parameter. Duplicates collapse, and
    // an empty list gives an empty set, which the tests use to take a filter off a column.
    return Filter(type, QSet<QString>(members.begin(), members.end()));
}

// How a test takes the sort away.
enum EUnsort
{
    // Ends the sort directly with clearSort.
    UNSORT_CLEAR,
    // Ends it through reSortByColumnID without a backupSortColumnID before it, so there is no
    // column to return to.
    UNSORT_RESORT_NOTHING_SAVED
};


// What happens to the row showing "-" after it entered the model.
enum class DashStep { Add, Replace, Remove };
// How the list order is broken before the rows are updated and removed.
enum class OrderBreaker { Exchange, ClearSort, Backup, StaleDelegate, ReAdd };

} // namespace

// The macro specialises a Qt template and so must stand at global scope, outside the unnamed
// namespace, and before the addColumn and QFETCH calls that use the enums.
Q_DECLARE_METATYPE(DashStep)
Q_DECLARE_METATYPE(OrderBreaker)

class TestHpfModel : public QObject
{
    Q_OBJECT

private slots:
    // Checks the destructor twice: by type trait, and by deleting a derived record through the
    // base pointer and counting.
    void recordHasVirtualDestructor()
    {
        QVERIFY(std::has_virtual_destructor<UW::IBaseHpfTableData>::value);
        // Static because a local class cannot use an automatic variable of the function around it.
        static int destroyed = 0;
        struct CCounted : public CRow
        {
            CCounted() : CRow(QStringLiteral("x")) {}
            ~CCounted() override { ++destroyed; }
        };
        // The pointer has the base type on purpose: without a virtual destructor the delete would
        // be undefined and CCounted's destructor could be skipped.
        UW::IBaseHpfTableData* base = new CCounted;
        delete base;
        QCOMPARE(destroyed, 1);
    }

    // addData of a visible key replaces the record at its sorted place and
    // keeps the sequence number.
    void addDataReplacesVisibleRow_data()
    {
        // The column types have to match both the values streamed into newRow and the types named
        // in QFETCH, because Qt Test compares them at run time.
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("value");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("value unchanged") << "c" << 30 << QStringList{"a", "b", "c", "d", "e"};
        // d goes from 40 to 5, below a at 10, so it becomes the first row.
        QTest::newRow("moves to the front") << "d" << 5 << QStringList{"d", "a", "b", "c", "e"};
        QTest::newRow("moves to the end") << "a" << 99 << QStringList{"b", "c", "d", "e", "a"};
        // b goes from 20 to 35 and lands between c at 30 and d at 40.
        QTest::newRow("moves one step") << "b" << 35 << QStringList{"a", "c", "b", "d", "e"};
    }
    // Replaces one row of the sorted five and checks its place in both lists, the identity of the
    // stored record and its sequence number.
    void addDataReplacesVisibleRow()
    {
        QFETCH(QString, key);
        QFETCH(int, value);
        QFETCH(QStringList, order);
        CModel model;
        fillFive(model);
        // Read before addData, because afterwards the key leads to the new record.
        const int seq = model.getDataByKey(key)->m_nSeq;
        RowPtr fresh = row(key, value);
        model.addData(fresh);
        QCOMPARE(model.visibleKeys(), order);
        QCOMPARE(model.allKeys(), order);
        // Compares pointers: the model must hold the very record passed in, not the old one
        // refilled.
        QCOMPARE(model.getDataByKey(key).get(), fresh.get());
        // The sequence number is carried over from the replaced record to the new one, so a later
        // sort by sequence still finds the row at its old rank.
        QCOMPARE(fresh->m_nSeq, seq);
        QCOMPARE(model.size(), 5);
        QVERIFY(model.checkInvariants());
    }

    // Contrast to the replacement of a visible row: adding a key that the filter hides drops the
    // old record and numbers the new one as a newcomer.
    void addDataOfHiddenKeyTakesNewSequence()
    {
        CModel model;
        fillFive(model);
        Filter f = makeFilter(UW::FT_NOT_CONTAIN, {"c"});
        model.addData(row("cc", 1));
        // The filter reads the text column and not the key, so rows c and cc stay although their
        // keys contain the letter.
        model.filterColumn(COL_TEXT, f); // no text yet: nothing hidden
        QCOMPARE(model.size(), 6);
        // "c-row" contains c, so the row is kept in the full list but not shown: size stays 6
        // while originalSize becomes 7.
        RowPtr hidden = row("x", 7, 0, "c-row");
        model.addData(hidden); // fails the filter
        QCOMPARE(model.size(), 6);
        QCOMPARE(model.originalSize(), 7);
        // Numbers start at 0: a to e took 0 to 4, cc took 5, so x gets 6.
        QCOMPARE(hidden->m_nSeq, 6);
        RowPtr again = row("x", 8, 0, "still c");
        model.addData(again);
        QCOMPARE(again->m_nSeq, 7);
        // Still 7 because the second x took the place of the hidden first one; a leftover would
        // make it 8.
        QCOMPARE(model.originalSize(), 7);
        QCOMPARE(model.getDataByKey("x").get(), again.get());
        QVERIFY(model.checkInvariants());
    }

    // updateData changes existing rows and, unlike addData, must not create one for an unknown
    // key.
    void updateOfUnknownKeyAddsNothing()
    {
        CModel model;
        fillFive(model);
        model.updateData(row("zz", 1));
        QCOMPARE(model.size(), 5);
        QVERIFY(!model.containData("zz"));
    }

    void appendSeqPlacesNewRows_data()
    {
        QTest::addColumn<bool>("appendSeq");
        QTest::addColumn<QStringList>("order");
        // With the flag set, a new row goes behind the others, so the order is that of arrival.
        QTest::newRow("append") << true << QStringList{"a", "b", "c"};
        // Without it, each new row goes to the front, so the last one added leads.
        QTest::newRow("prepend") << false << QStringList{"c", "b", "a"};
    }
    // Gives the three rows the same int, so that nothing but the constructor flag can decide their
    // order.
    void appendSeqPlacesNewRows()
    {
        QFETCH(bool, appendSeq);
        QFETCH(QStringList, order);
        CModel model(appendSeq);
        for (const char* k : {"a", "b", "c"})
            model.addData(row(QLatin1String(k), 1));
        QCOMPARE(model.visibleKeys(), order);
        // A sort by sequence keeps that order whatever the sort order says.
        model.sortByColumnID(-1, 1);
        QCOMPARE(model.visibleKeys(), order);
    }

    void exchangeRowIndex_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QStringList>("order");
        // This is a move and not a swap: c goes to the front, and a and b shift down by one. A
        // swap would give c, b, a, d, e.
        QTest::newRow("2 to 0") << 2 << 0 << QStringList{"c", "a", "b", "d", "e"};
        QTest::newRow("0 to 4") << 0 << 4 << QStringList{"b", "c", "d", "e", "a"};
        // Index 5 is one past the last row; an index outside the list, on either side, leaves the
        // order as it was.
        QTest::newRow("from 5") << 5 << 0 << QStringList{"a", "b", "c", "d", "e"};
        QTest::newRow("to -1") << 1 << -1 << QStringList{"a", "b", "c", "d", "e"};
    }
    void exchangeRowIndex()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QStringList, order);
        CModel model;
        fillFive(model);
        model.exchangeRowIndex(from, to);
        QCOMPARE(model.visibleKeys(), order);
        // The manual move touches the visible list; the full list keeps its sorted order.
        QCOMPARE(model.allKeys(), (QStringList{"a", "b", "c", "d", "e"}));
        QVERIFY(model.checkInvariants());
    }

    // Sort orders: sentinels, key ties, delegate columns, pinyin.
    void sortOrder_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("viaDelegate");
        QTest::addColumn<bool>("byPin");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QVariantList>("values");
        QTest::addColumn<QStringList>("expected");
        // INT_MAX is the int columns' mark for "no value". It must not be ranked as a large
        // number: q holds it in the four cases that use this list.
        const QVariantList ints{3, INT_MAX, 1};
        // p is 3, r is 1 and q has no value, giving r, p, q.
        QTest::newRow("int ascending, no value last") << int(COL_INT) << 0 << false << false
                                                      << QStringList{"p", "q", "r"} << ints
                                                      << QStringList{"r", "p", "q"};
        // The order turns to 3, 1, but the missing value stays at the end; a plain reversal would
        // have put q first.
        QTest::newRow("int descending, no value last") << int(COL_INT) << 1 << false << false
                                                       << QStringList{"p", "q", "r"} << ints
                                                       << QStringList{"p", "r", "q"};
        // A delegate column differs from a plain one here: its missing value is reversed along
        // with the rest, so q leads when descending.
        QTest::newRow("delegate int descending, no value first") << int(COL_DLG_INT) << 1 << true << false
                                                                 << QStringList{"p", "q", "r"} << ints
                                                                 << QStringList{"q", "p", "r"};
        QTest::newRow("delegate int ascending, no value last") << int(COL_DLG_INT) << 0 << true << false
                                                               << QStringList{"p", "q", "r"} << ints
                                                               << QStringList{"r", "p", "q"};
        // With equal ints the keys decide, shorter ones first: a and c before bb, although bb
        // would precede c alphabetically.
        QTest::newRow("ties by key ascending") << int(COL_INT) << 0 << false << false
                                               << QStringList{"bb", "a", "c"} << QVariantList{5, 5, 5}
                                               << QStringList{"a", "c", "bb"};
        // The tie-break reverses with the sort order too, so the list is the exact mirror of the
        // ascending one.
        QTest::newRow("ties by key reverse with the order") << int(COL_INT) << 1 << false << false
                                                            << QStringList{"bb", "a", "c"} << QVariantList{5, 5, 5}
                                                            << QStringList{"bb", "c", "a"};
        // The values differ by 1e-6, inside the tolerance of 1e-5, so they count as equal and y
        // precedes z by key although z holds the smaller number.
        QTest::newRow("double within 1e-5 falls back to keys") << int(COL_DOUBLE) << 0 << false << false
                                                               << QStringList{"z", "y"}
                                                               << QVariantList{1.000001, 1.000002}
                                                               << QStringList{"y", "z"};
        // DBL_MAX is the missing value of double columns and stays last in descending order as in
        // the int case.
        QTest::newRow("double no value last descending") << int(COL_DOUBLE) << 1 << false << false
                                                         << QStringList{"u", "v", "w"}
                                                         << QVariantList{DBL_MAX, 2.5, -1.0}
                                                         << QStringList{"v", "w", "u"};
        // One-letter texts come before "bb"; between them "B" (0x42) precedes "a" (0x61), so k3
        // leads.
        QTest::newRow("text length first") << int(COL_TEXT) << 0 << false << false << QStringList{"k1", "k2", "k3"}
                                           << QVariantList{"bb", "a", "B"} << QStringList{"k3", "k2", "k1"};
        // By pinyin the cities read a, bei, shang, hence k2, k3, k1. By code point 上 (U+4E0A), 北
        // (U+5317), 阿 (U+963F) would come out the other way round, so the case shows that the
        // collation is really used.
        QTest::newRow("pinyin") << int(COL_TEXT) << 0 << false << true << QStringList{"k1", "k2", "k3"}
                                << QVariantList{QString::fromUtf8("上海"), QString::fromUtf8("阿里"),
                                                QString::fromUtf8("北京")}
                                << QStringList{"k2", "k3", "k1"};
        QTest::newRow("pinyin descending") << int(COL_TEXT) << 1 << false << true << QStringList{"k1", "k2", "k3"}
                                           << QVariantList{QString::fromUtf8("上海"), QString::fromUtf8("阿里"),
                                                           QString::fromUtf8("北京")}
                                           << QStringList{"k1", "k3", "k2"};
    }
    // Feeds the same records to two models, one sorted after the last row and one before the
    // first, and expects the same order from both. This ties the insertion search to the full
    // sort.
    void sortOrder()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(bool, viaDelegate);
        QFETCH(bool, byPin);
        QFETCH(QStringList, keys);
        QFETCH(QVariantList, values);
        QFETCH(QStringList, expected);
        CModel model;
        CDelegate delegate(column);
        if (viaDelegate)
            model.setColumnDelegate(column, &delegate);
        model.setSortByPin(byPin);
        // Rows inserted one by one into a sorted model and rows sorted at once
        // must agree.
        CModel sortedFirst;
        if (viaDelegate)
            sortedFirst.setColumnDelegate(column, &delegate);
        sortedFirst.setSortByPin(byPin);
        // Sorting the empty model first makes every addData below find its place by comparison.
        sortedFirst.sortByColumnID(column, order);
        for (int i = 0; i < keys.size(); ++i) {
            RowPtr r = row(keys[i]);
            const QVariant& v = values[i];
            // The value goes into the field that the tested column reads; the last branch serves
            // both the plain and the delegate int column.
            if (column == COL_DOUBLE)
                r->m_d = v.toDouble();
            else if (column == COL_TEXT)
                r->m_text = v.toString();
            else
                r->m_i = v.toInt();
            // Must precede addData: sortedFirst places the row on entry and asks the delegate for
            // this key's value then.
            if (viaDelegate)
                delegate.m_ints.setValue(keys[i], v.toInt());
            model.addData(r);
            // Both models share the record and its m_nSeq. That works because each receives the
            // rows in the same order and so gives them the same numbers.
            sortedFirst.addData(r);
        }
        model.sortByColumnID(column, order);
        QCOMPARE(model.visibleKeys(), expected);
        QCOMPARE(model.allKeys(), expected);
        QCOMPARE(sortedFirst.visibleKeys(), expected);
        QVERIFY(model.checkInvariants());
        QVERIFY(sortedFirst.checkInvariants());
    }

    void compareKeysLengthFirst_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("result");
        // Length decides before the letters do, so "z" precedes "aa".
        QTest::newRow("shorter first") << "z" << "aa" << -1;
        QTest::newRow("longer last") << "aa" << "z" << 1;
        // At equal length the comparison is by code: b (0x62) comes after B (0x42), which gives 1.
        QTest::newRow("lower case after") << "ab" << "aB" << 1;
        QTest::newRow("equal") << "key" << "key" << 0;
    }
    void compareKeysLengthFirst()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, result);
        // The result itself is compared, so the function must return -1, 0 or 1 and not just a
        // value of the right sign.
        QCOMPARE(UW::compareKeysLengthFirst(a, b), result);
    }

    void sentinelComparisons_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("order");
        QTest::addColumn<int>("result");
        QTest::newRow("both missing") << INT_MAX << INT_MAX << 0 << 0;
        // Ascending, the missing value counts as the larger one and goes to the end.
        QTest::newRow("x missing ascending") << INT_MAX << 1 << 0 << 1;
        // Descending, the answer is turned to -1. A caller that negates results for descending
        // order then gets 1, and the missing value is last again.
        QTest::newRow("x missing descending") << INT_MAX << 1 << 1 << -1;
        QTest::newRow("y missing ascending") << 1 << INT_MAX << 0 << -1;
        QTest::newRow("y missing descending") << 1 << INT_MAX << 1 << 1;
        // With order 1 two real values still compare as 1 before 2. The order argument affects
        // missing values here, not the ordinary comparison.
        QTest::newRow("plain") << 1 << 2 << 1 << -1;
    }
    void sentinelComparisons()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(int, order);
        QFETCH(int, result);
        QCOMPARE(UW::compareIntWithSentinel(x, y, order), result);
        // The cases are written with INT_MAX and mapped to each type's own missing value, since
        // INT_MAX would be an ordinary number to the long long and double versions.
        QCOMPARE(UW::compareLongLongWithSentinel(x == INT_MAX ? LLONG_MAX : x, y == INT_MAX ? LLONG_MAX : y, order),
                 result);
        QCOMPARE(UW::compareDoubleWithSentinel(x == INT_MAX ? DBL_MAX : x, y == INT_MAX ? DBL_MAX : y, order), result);
    }

    void stringListDelegateOrder_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("expected");
        // The first list entry is the mode and takes part in the comparison: with "1" the
        // three-entry list precedes the two-entry one.
        QTest::newRow("mode 1: longer first") << "1" << QStringList{"long", "short"};
        // The key tie-break would put "long" (4 letters) before "short" (5), so this order can
        // come only from the lists.
        QTest::newRow("mode 0: shorter first") << "0" << QStringList{"short", "long"};
    }
    void stringListDelegateOrder()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, expected);
        CModel model;
        CDelegate delegate(COL_LIST);
        model.setColumnDelegate(COL_LIST, &delegate);
        // Both lists start with the same mode and share "x"; they differ in length alone, two
        // entries against three.
        delegate.m_lists.setValue("short", QStringList{mode, "x"});
        delegate.m_lists.setValue("long", QStringList{mode, "x", "y"});
        model.addData(row("short"));
        model.addData(row("long"));
        model.sortByColumnID(COL_LIST, 0);
        QCOMPARE(model.visibleKeys(), expected);
    }

    void treeRowsStayUnderParents_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("expected");
        // The parents are ordered by their own ints, 1 and 2, and the children within each parent:
        // 10 before 90. c2 has the smallest int of all, 0, yet stays below p2.
        QTest::newRow("ascending") << 0 << QStringList{"p1", "c1b", "c1a", "p2", "c2"};
        // Descending turns the parents round and the children inside each group, but a parent
        // still precedes its children.
        QTest::newRow("descending") << 1 << QStringList{"p2", "c2", "p1", "c1a", "c1b"};
    }
    void treeRowsStayUnderParents()
    {
        QFETCH(int, order);
        QFETCH(QStringList, expected);
        CModel model;
        RowPtr p1 = row("p1", 1), p2 = row("p2", 2);
        RowPtr c1a = row("c1a", 90), c1b = row("c1b", 10), c2 = row("c2", 0);
        for (const RowPtr& c : {c1a, c1b})
            c->m_parent = p1;
        c2->m_parent = p2;
        // The children arrive mixed and c1a even before its parent, so the grouping has to come
        // from m_parent and not from the order of arrival. m_tree is set on parents and children
        // alike.
        for (const RowPtr& r : {c1a, p2, c2, p1, c1b}) {
            r->m_tree = true;
            model.addData(r);
        }
        model.sortByColumnID(COL_INT, order);
        QCOMPARE(model.visibleKeys(), expected);
    }

    // Backup puts the sort column aside and leaves the model unsorted without moving rows; re-sort
    // brings column and direction back.
    void backupAndResort()
    {
        CModel model;
        fillFive(model);
        model.sortByColumnID(COL_INT, 1);
        model.backupSortColumnID();
        QCOMPARE(model.sortColumnID(), -1);
        QCOMPARE(model.visibleKeys(), (QStringList{"e", "d", "c", "b", "a"})); // present order kept
        model.addData(row("f", 1));
        // With no sort in force the new row is appended. Its int, 1, is also the smallest, so it
        // stays last when the descending sort returns.
        QCOMPARE(model.visibleKeys().last(), QStringLiteral("f"));
        model.reSortByColumnID();
        QCOMPARE(model.sortColumnID(), int(COL_INT));
        QCOMPARE(model.visibleKeys(), (QStringList{"e", "d", "c", "b", "a", "f"}));
        QVERIFY(model.checkInvariants());

        CModel unsorted;
        unsorted.addData(row("b", 1));
        unsorted.addData(row("a", 2));
        // Saving while unsorted stores no column, so the re-sort that follows must not invent one;
        // b stays before a, as they arrived.
        unsorted.backupSortColumnID();
        unsorted.reSortByColumnID();
        QCOMPARE(unsorted.sortColumnID(), -1);
        QCOMPARE(unsorted.visibleKeys(), (QStringList{"b", "a"}));
    }

    // A re-sort with no column saved leaves the model unsorted as clearSort
    // does: rows keep their places, updates stay in place, new rows append.
    void unsortedAfterResortWithNothingSaved_data()
    {
        QTest::addColumn<int>("unsort");
        QTest::newRow("clearSort") << int(UNSORT_CLEAR);
        QTest::newRow("reSortByColumnID, nothing saved") << int(UNSORT_RESORT_NOTHING_SAVED);
    }
    // Takes the sort away in one of two ways and then makes changes that would move rows if the
    // model still sorted.
    void unsortedAfterResortWithNothingSaved()
    {
        QFETCH(int, unsort);
        CModel model;
        model.addData(row("a", 5));
        model.addData(row("b", 1));
        model.sortByColumnID(COL_INT, 0);
        QCOMPARE(model.visibleKeys(), (QStringList{"b", "a"}));
        if (unsort == UNSORT_CLEAR)
            model.clearSort();
        else
            model.reSortByColumnID();
        QCOMPARE(model.sortColumnID(), -1);
        // a drops from 5 to 0, below b at 1, but has to keep its second place.
        model.updateData(row("a", 0));
        // -1 would be the first row in a sorted model; here it goes to the end.
        model.addData(row("c", -1));
        QCOMPARE(model.visibleKeys(), (QStringList{"b", "a", "c"}));
        QString why;
        QVERIFY2(model.checkInvariants(&why), qPrintable(why));
    }

    // clear drops the rows and restarts the numbering, while the filter and the sort stay and act
    // on the rows added afterwards.
    void clearKeepsFiltersAndSort()
    {
        CModel model;
        fillFive(model);
        Filter f = makeFilter(UW::FT_NOT_CONTAIN, {"hide"});
        model.filterColumn(COL_TEXT, f);
        model.clear();
        QCOMPARE(model.size(), 0);
        RowPtr a = row("a", 9), b = row("b", 1), hidden = row("h", 5, 0, "hide me");
        model.addData(a);
        model.addData(b);
        model.addData(hidden);
        // b (1) before a (9) shows that the sort survived; the missing h shows that the filter
        // did.
        QCOMPARE(model.visibleKeys(), (QStringList{"b", "a"}));
        QCOMPARE(a->m_nSeq, 0);
        // The hidden row is counted here, as the full list holds it.
        QCOMPARE(model.originalSize(), 3);
    }

    // Value and range filters.
    void valueFilter_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("passes");
        QTest::newRow("contain ignores case") << 1 << QStringList{"ab"} << "xABy" << true;
        // An empty cell does not contain "ab", so it is hidden.
        QTest::newRow("contain, empty cell") << 1 << QStringList{"ab"} << "" << false;
        // An empty member lets empty cells through, which is how blanks are selected next to real
        // texts.
        QTest::newRow("contain empty member, empty cell") << 1 << QStringList{"ab", ""} << "" << true;
        QTest::newRow("contain, second member") << 1 << QStringList{"zz", "cd"} << "abcd" << true;
        QTest::newRow("contain none") << 1 << QStringList{"zz", "qq", "rr", "ss", "tt"} << "abcd" << false;
        // An empty set does not mean "nothing matches": it puts no condition on the column.
        QTest::newRow("contain, empty set") << 1 << QStringList{} << "abcd" << true;
        QTest::newRow("not contain hides") << 2 << QStringList{"ab"} << "xab" << false;
        QTest::newRow("not contain shows") << 2 << QStringList{"ab"} << "cd" << true;
        QTest::newRow("equal exact") << 0 << QStringList{"AB"} << "AB" << true;
        QTest::newRow("equal case-sensitive") << 0 << QStringList{"AB"} << "ab" << false;
        // The number 7 is none of the kinds used above; a value filter of unknown kind hides
        // nothing.
        QTest::newRow("unknown kind passes") << 7 << QStringList{"AB"} << "zz" << true;
    }
    void valueFilter()
    {
        QFETCH(int, type);
        QFETCH(QStringList, members);
        QFETCH(QString, cell);
        QFETCH(bool, passes);
        CModel model;
        // A second row keeps the model from being empty when k is hidden. It may pass or fail by
        // itself, so the check below asks for k and not for the size.
        model.addData(row("other", 1, 0, "never matching 123"));
        model.addData(row("k", 2, 0, cell));
        Filter f = makeFilter(static_cast<EFilterType>(type), members);
        // An empty set removes a filter; test the kinds that take one through the range path.
        RangePtr none;
        model.filterColumnRange(COL_TEXT, none, f);
        QCOMPARE(model.getDataIndexByKey("k") >= 0, passes);
        QVERIFY(model.checkInvariants());
    }

    // Filtering visits rows by sequence number; rows whose numbers a host
    // changed (out of range, or the same as another's) are filtered too.
    // Filtering may visit rows by sequence number; rows whose numbers a host
    // changed (out of range, or the same as another's) are filtered too. The
    // large variant has enough rows for that path.
    void filterWithForeignSequenceNumbers_data()
    {
        QTest::addColumn<int>("seqB");
        QTest::addColumn<int>("seqC");
        QTest::addColumn<int>("fillers");
        for (int fillers : {0, 300000}) {
            const char* size = fillers ? ", large" : "";
            QTest::addRow("as given%s", size) << 1 << 2 << fillers;
            // One number lies far beyond the row count even in the large case, the other is
            // negative; neither can be used as an index.
            QTest::addRow("out of range%s", size) << 1000000 << -5 << fillers;
            // b and c both take 0, which a already has, so three rows share one number.
            QTest::addRow("shared%s", size) << 0 << 0 << fillers;
        }
    }
    void filterWithForeignSequenceNumbers()
    {
        QFETCH(int, seqB);
        QFETCH(int, seqC);
        QFETCH(int, fillers);
        CModel model;
        // Sorted before the rows arrive, so the order by int is d, b, c, a whatever the sequence
        // numbers become.
        model.sortByColumnID(COL_INT, 0);
        RowPtr a = row("a", 3, 0, "keep"), b = row("b", 1, 0, "drop"), c = row("c", 2, 0, "keep");
        RowPtr d = row("d", 0, 0, "keep");
        for (const RowPtr& r : {a, b, c, d})
            model.addData(r);
        // Rows that sort after the four and that the filter hides.
        QVector<DataPtr> batch;
        // The ints from 100 up keep the fillers behind the four named rows. With no fillers the
        // batch is empty and the update must change nothing.
        for (int i = 0; i < fillers; ++i)
            batch << row(QStringLiteral("f%1").arg(i), 100 + i, 0, "filler");
        model.updateDatas(batch);
        // Set after the rows are in, because the model assigns its own number on entry and would
        // overwrite an earlier one.
        b->m_nSeq = seqB;
        c->m_nSeq = seqC;
        Filter f = makeFilter(UW::FT_CONTAIN, {"keep"});
        model.filterColumn(COL_TEXT, f);
        QCOMPARE(model.visibleKeys(), (QStringList{"d", "c", "a"}));
        // Goes from key to index and back, which fails if a row was listed twice or the lookup
        // still used the old positions.
        for (const QString& key : QStringList{"d", "c", "a"})
            QCOMPARE(model.getDataKeyByIndex(model.getDataIndexByKey(key)), key);
        Filter none = makeFilter(UW::FT_CONTAIN, {});
        model.filterColumn(COL_TEXT, none);
        QCOMPARE(model.size(), 4 + fillers);
        // b is back between d and c: removing the filter restores the sorted place and does not
        // append the row.
        QCOMPARE(model.visibleKeys().mid(0, 4), (QStringList{"d", "b", "c", "a"}));
        QString why;
        QVERIFY2(model.checkInvariants(&why), qPrintable(why));
    }

    // Cell texts and delegate texts are swapped between the two rows. The filter must read the
    // delegate, which shows a; reading the cells would show b.
    void valueFilterThroughDelegate()
    {
        CModel model;
        CDelegate delegate(COL_TEXT);
        model.setColumnDelegate(COL_TEXT, &delegate);
        delegate.m_texts.setValue("a", "apple");
        delegate.m_texts.setValue("b", "berry");
        model.addData(row("a", 1, 0, "berry"));
        model.addData(row("b", 2, 0, "apple"));
        Filter f = makeFilter(UW::FT_CONTAIN, {"APP"});
        model.filterColumn(COL_TEXT, f);
        QCOMPARE(model.visibleKeys(), QStringList{"a"});
    }

    void rangeFilter_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("dir1");
        QTest::addColumn<QString>("cond1");
        QTest::addColumn<bool>("case1");
        QTest::addColumn<bool>("andMode");
        QTest::addColumn<int>("dir2");
        QTest::addColumn<QString>("cond2");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("passes");
        const int num = UW::RFT_NUMBER, txt = UW::RFT_TEXT;
        // The directions are given as numbers: in these cases 5 is "at least", 0 "equal", 2 "less"
        // and 4 "greater".
        QTest::newRow(">= 12.5: 12.5") << num << 5 << "12.5" << true << false << 0 << "" << "12.5" << true;
        // 12.499999 is below the limit by 1e-6, within the 1e-5 tolerance, and so counts as equal
        // to 12.5.
        QTest::newRow(">= 12.5: 12.499999") << num << 5 << "12.5" << true << false << 0 << "" << "12.499999" << true;
        QTest::newRow(">= 12.5: 13") << num << 5 << "12.5" << true << false << 0 << "" << "13" << true;
        QTest::newRow(">= 12.5: 12.4") << num << 5 << "12.5" << true << false << 0 << "" << "12.4" << false;
        // The cell with a thousands separator is not read as a number and fails, although 1200 is
        // above 12.5.
        QTest::newRow(">= 12.5: 1,200") << num << 5 << "12.5" << true << false << 0 << "" << "1,200" << false;
        QTest::newRow(">= 12.5: empty") << num << 5 << "12.5" << true << false << 0 << "" << "" << false;
        // A condition that is not a number matches no cell; it is not ignored the way an empty one
        // is.
        QTest::newRow("operand not a number") << num << 5 << "abc" << true << false << 0 << "" << "13" << false;
        QTest::newRow("equal within 1e-5") << num << 0 << "1" << true << false << 0 << "" << "1.000001" << true;
        QTest::newRow("text < M: A") << txt << 2 << "M" << true << false << 0 << "" << "A" << true;
        QTest::newRow("text < M: L") << txt << 2 << "M" << true << false << 0 << "" << "L" << true;
        // Case counts here: a (0x61) is above M (0x4D), so it fails, while the next case ignores
        // case and lets it pass.
        QTest::newRow("text < M: a") << txt << 2 << "M" << true << false << 0 << "" << "a" << false;
        QTest::newRow("text < M ignoring case: a") << txt << 2 << "M" << false << false << 0 << "" << "a" << true;
        // The empty first condition drops out instead of failing, leaving 11 > 10 to decide.
        QTest::newRow("or, second alone decides") << num << 0 << "" << true << false << 4 << "10" << "11" << true;
        QTest::newRow("or, second alone fails") << num << 0 << "" << true << false << 4 << "10" << "9" << false;
        // 11 < 0 is false and 11 > 10 is true; one of them is enough because andMode is off.
        QTest::newRow("or, either") << num << 2 << "0" << true << false << 4 << "10" << "11" << true;
        QTest::newRow("and, both") << num << 4 << "0" << true << true << 2 << "10" << "5" << true;
        // 11 > 0 holds but 11 < 10 does not, and with andMode on both must.
        QTest::newRow("and, one fails") << num << 4 << "0" << true << true << 2 << "10" << "11" << false;
        // A direction outside the known ones matches nothing, even where the cell equals the
        // condition.
        QTest::newRow("bad direction") << num << 9 << "1" << true << false << 0 << "" << "1" << false;
    }
    void rangeFilter()
    {
        QFETCH(int, kind);
        QFETCH(int, dir1);
        QFETCH(QString, cond1);
        QFETCH(bool, case1);
        QFETCH(bool, andMode);
        QFETCH(int, dir2);
        QFETCH(QString, cond2);
        QFETCH(QString, cell);
        QFETCH(bool, passes);
        CModel model;
        RowPtr r = row("k", 1);
        // The cell text goes into the record's display map, which is where the range filter has to
        // find it. It is set before addData so that the record is complete on entry.
        r->m_display.insert(COL_TEXT, cell);
        model.addData(r);
        RangePtr range(new CRangeFilterData);
        range->m_filterType = kind;
        range->m_dir1 = static_cast<UW::EDirectionType>(dir1);
        range->m_qsCondition1 = cond1;
        range->m_bUpperLower1 = case1;
        range->m_bAnd = andMode;
        range->m_dir2 = static_cast<UW::EDirectionType>(dir2);
        range->m_qsCondition2 = cond2;
        // The empty value filter adds no condition, so the outcome comes from the range alone.
        Filter none(UW::FT_EQUAL, {});
        model.filterColumnRange(COL_TEXT, range, none);
        QCOMPARE(model.size() == 1, passes);
        // The model keeps its own copy of the record.
        range->m_bSelectedAll = true;
        // A second row with the same cell has to be judged like the first, giving 2 or 0 rows; a
        // count of 1 would mean that the change to the caller's record reached the filter.
        RowPtr other = row("k2", 1);
        other->m_display.insert(COL_TEXT, cell);
        model.addData(other);
        QCOMPARE(model.size(), passes ? 2 : 0);
    }

    // First hides the row with "greater than 10" against a cell of 5, then passes a record without
    // conditions, which must act as removal and bring the row back.
    void emptyRangeRemovesFilter()
    {
        CModel model;
        RowPtr r = row("k", 1);
        r->m_display.insert(COL_TEXT, "5");
        model.addData(r);
        RangePtr range(new CRangeFilterData);
        range->m_qsCondition1 = "10";
        range->m_dir1 = UW::DT_GREATER;
        Filter none(UW::FT_EQUAL, {});
        model.filterColumnRange(COL_TEXT, range, none);
        QCOMPARE(model.size(), 0);
        RangePtr inactive(new CRangeFilterData);
        model.filterColumnRange(COL_TEXT, inactive, none);
        QCOMPARE(model.size(), 1);
    }

    // A filter set before the column's delegate changed is still the one that
    // a later filter on the column replaces or removes.
    void filterRemovableAfterDelegateSet_data()
    {
        QTest::addColumn<int>("setter");
        QTest::addColumn<bool>("delegateFirst");
        // The index into this array is the setter number that the switch in the test uses, so both
        // must keep the same order.
        const char* setters[] = {"filterColumn", "filterColumnCombin", "value through range call", "range"};
        for (int setter = 0; setter < 4; ++setter) {
            QTest::addRow("%s, delegate set after", setters[setter]) << setter << false;
            QTest::addRow("%s, delegate cleared after", setters[setter]) << setter << true;
        }
    }
    // Sets a filter, switches the column's delegate on or off, then replaces and removes the
    // filter. Each step checks that no condition from before the switch is left behind.
    void filterRemovableAfterDelegateSet()
    {
        QFETCH(int, setter);
        QFETCH(bool, delegateFirst);
        CModel model;
        CDelegate delegate(COL_TEXT);
        // The delegate shows the cell's own text: the filter's outcome does
        // not depend on which of the two it reads.
        delegate.m_texts.setValue("a", "apple");
        delegate.m_texts.setValue("b", "berry");
        model.addData(row("a", 1, 0, "apple"));
        model.addData(row("b", 2, 0, "berry"));
        if (delegateFirst)
            model.setColumnDelegate(COL_TEXT, &delegate);

        // Keeps the rows whose text is word; an empty word removes the filter.
        auto apply = [&model, setter](const QString& word) {
            const bool byValue = setter != 3 && !word.isEmpty();
            Filter value = makeFilter(UW::FT_CONTAIN, byValue ? QStringList{word} : QStringList());
            // Stays null unless setter 3 has a word to look for; a null range together with an
            // empty value set removes the filter.
            RangePtr range;
            if (setter == 3 && !word.isEmpty()) {
                range.reset(new CRangeFilterData);
                range->m_filterType = UW::RFT_TEXT;
                range->m_dir1 = UW::DT_EQUAL;
                range->m_qsCondition1 = word;
            }
            // Setters 2 and 3 share the last branch: one passes a value with a null range, the
            // other a range with an empty value.
            switch (setter) {
            case 0: model.filterColumn(COL_TEXT, value); break;
            case 1: model.filterColumnCombin(COL_TEXT, value); break;
            default: model.filterColumnRange(COL_TEXT, range, value); break;
            }
            // Test every row again (the combined call tests only visible ones).
            Filter none(UW::FT_EQUAL, {});
            // After "apple" only a is visible, so filterColumnCombin with "berry" would look at a
            // alone and never bring b back. The empty filter on another column forces a pass over
            // the full list.
            model.filterColumn(COL_INT, none);
        };

        apply("apple");
        QCOMPARE(model.visibleKeys(), QStringList{"a"});
        model.setColumnDelegate(COL_TEXT, delegateFirst ? nullptr : &delegate);
        // If the "apple" filter were still in force beside this one, no row could meet both and
        // the list would be empty.
        apply("berry"); // replaces the first filter
        QCOMPARE(model.visibleKeys(), QStringList{"b"});
        apply(QString());
        QCOMPARE(model.visibleKeys(), (QStringList{"a", "b"}));
        QVERIFY(model.checkInvariants());
    }

    void filterRebuildKeepsAllListOrder()
    {
        // Built with prepending, so the list runs against the order of arrival and a rebuild by
        // sequence number alone would show up as a reversed list.
        CModel model(false);
        for (const char* k : {"a", "b", "c", "d"})
            model.addData(row(QLatin1String(k), 1, 0, QLatin1String(k)));
        QCOMPARE(model.visibleKeys(), (QStringList{"d", "c", "b", "a"}));
        Filter f = makeFilter(UW::FT_NOT_CONTAIN, {"b"});
        model.filterColumn(COL_TEXT, f);
        QCOMPARE(model.visibleKeys(), (QStringList{"d", "c", "a"}));
        Filter combin = makeFilter(UW::FT_NOT_CONTAIN, {"c"});
        model.filterColumnCombin(COL_INT, combin); // int column text is "1": no change
        QCOMPARE(model.visibleKeys(), (QStringList{"d", "c", "a"}));
        // The rebuild has to put b back between c and a, its place in the full list.
        Filter empty(UW::FT_NOT_CONTAIN, {});
        model.filterColumn(COL_TEXT, empty);
        QCOMPARE(model.visibleKeys(), (QStringList{"d", "c", "b", "a"}));
        QVERIFY(model.checkInvariants());
    }

    // updateData does not apply the filters: the row stays visible with a text that fails, until
    // the next filterColumn tests it.
    void updateFailingFilterStaysVisible()
    {
        CModel model;
        model.addData(row("a", 1, 0, "keep"));
        Filter f = makeFilter(UW::FT_CONTAIN, {"keep"});
        model.filterColumn(COL_TEXT, f);
        QCOMPARE(model.size(), 1);
        model.updateData(row("a", 2, 0, "drop"));
        QCOMPARE(model.size(), 1);
        model.filterColumn(COL_TEXT, f);
        QCOMPARE(model.size(), 0);
        // The row is hidden then, not lost.
        QCOMPARE(model.originalSize(), 1);
    }

    // Sums.
    void intSums()
    {
        CModel model;
        model.setColumnStatEnable(COL_INT, true);
        model.addData(row("a", 5));
        model.addData(row("b", INT_MAX));
        model.addData(row("c", 7));
        // 5 + 7; the INT_MAX of b means "no value" and is left out of the sum.
        QCOMPARE(model.getStatColumnInt(COL_INT), 12);
        QCOMPARE(model.getStatColumnLongLong(COL_INT), 12LL);
        model.removeDataByKey("c");
        QCOMPARE(model.getStatColumnInt(COL_INT), 5);
        // A column without statistics answers with the missing value and not with 0.
        QCOMPARE(model.getStatColumnInt(COL_LL), INT_MAX);
        // The int column has a sum that can be read as int or long long, but asking for it as
        // double gives the missing value.
        QCOMPARE(model.getStatColumnDouble(COL_INT), DBL_MAX);
        model.setColumnStatEnable(COL_LL, true);
        // Enabling the column does not make a long long sum readable as int.
        QCOMPARE(model.getStatColumnInt(COL_LL), INT_MAX);
    }

    void dashRowsLeaveSumsAlone_data()
    {
        QTest::addColumn<DashStep>("step");
        QTest::newRow("add") << DashStep::Add;
        QTest::newRow("replace") << DashStep::Replace;
        QTest::newRow("remove") << DashStep::Remove;
    }
    // Adds a row that shows "-" in the summed column, then leaves, replaces or removes it. Its
    // stored 100 or 200 must neither enter the sum nor be subtracted from it.
    void dashRowsLeaveSumsAlone()
    {
        QFETCH(DashStep, step);
        CModel model;
        model.setColumnStatEnable(COL_INT, true);
        model.addData(row("a", 5));
        RowPtr dash = row("d", 100);
        dash->m_dashColumns.insert(COL_INT);
        model.addData(dash);
        QCOMPARE(model.getStatColumnInt(COL_INT), 5);
        if (step == DashStep::Replace) {
            RowPtr dash2 = row("d", 200);
            dash2->m_dashColumns.insert(COL_INT);
            model.addData(dash2);
        } else if (step == DashStep::Remove) {
            model.removeDataByKey("d");
        }
        QCOMPARE(model.getStatColumnInt(COL_INT), 5);
    }

    // A side that shows "-" counts as 0 on replace: the row enters or leaves the sum.
    void dashToValueEntersSum_data()
    {
        QTest::addColumn<bool>("fromDash");
        QTest::addColumn<int>("expected");
        // a gives 10 and the new b adds 5; the old side counted as 0, so nothing is subtracted.
        QTest::newRow("- to 5") << true << 15;
        // The 5 of the old b leaves the sum and the dash adds nothing, so 10 remains.
        QTest::newRow("5 to -") << false << 10;
    }
    void dashToValueEntersSum()
    {
        QFETCH(bool, fromDash);
        QFETCH(int, expected);
        CModel model;
        model.setColumnStatEnable(COL_INT, true);
        model.addData(row("a", 10));
        // Both records hold 5, so the change in the sum can come from the dash alone; the flag
        // decides which of the two gets it.
        RowPtr first = row("b", 5), second = row("b", 5);
        (fromDash ? first : second)->m_dashColumns.insert(COL_INT);
        model.addData(first);
        model.updateData(second);
        QCOMPARE(model.getStatColumnInt(COL_INT), expected);
    }

    void doubleSumWithChangedValue()
    {
        CModel model;
        model.setColumnStatEnable(COL_DOUBLE, true);
        model.addData(row("a", 1, 1.5));
        RowPtr next = row("a", 1, 2.0);
        // The changed amount counts on top of the new value when the row is updated: 2.0 + 0.25 =
        // 2.25, compared with a small tolerance because the sum is kept in doubles.
        next->m_changed = 0.25;
        model.updateData(next);
        QVERIFY(qAbs(model.getStatColumnDouble(COL_DOUBLE) - 2.25) < 1e-9);
    }

    // A column enabled while rows are visible starts at their sum.
    void enablingStartsAtVisibleSum()
    {
        CModel model;
        model.addData(row("a", 5));
        model.addData(row("b", 7, 0, "hidden"));
        Filter f = makeFilter(UW::FT_NOT_CONTAIN, {"hidden"});
        model.filterColumn(COL_TEXT, f);
        model.setColumnStatEnable(COL_INT, true);
        QCOMPARE(model.getStatColumnInt(COL_INT), 5);
        model.addData(row("c", 1));
        QCOMPARE(model.getStatColumnInt(COL_INT), 6);
        model.clearFilter();
        QCOMPARE(model.getStatColumnInt(COL_INT), 13);
        model.filterColumn(COL_TEXT, f);
        QCOMPARE(model.getStatColumnInt(COL_INT), 6);
        model.clear();
        QCOMPARE(model.getStatColumnInt(COL_INT), 0);
    }

    // removeData subtracts what the sums hold: the stored record's values.
    void removeDataSubtractsStoredValues()
    {
        CModel model;
        model.sortByColumnID(COL_INT, 0);
        model.setColumnStatEnable(COL_DOUBLE, true);
        model.addData(row("a", 5, 1.5));
        model.addData(row("b", 6, 2.0));
        // The lookup needs the key and the sort value to match, which they do. Subtracting the
        // caller's 9.0 would turn 3.5 into -5.5, while the stored 1.5 leaves the expected 2.0.
        RowPtr caller = row("a", 5, 9.0); // same sort values and key, other sum values
        model.removeData(caller);
        QCOMPARE(model.size(), 1);
        QVERIFY(qAbs(model.getStatColumnDouble(COL_DOUBLE) - 2.0) < 1e-9);
        // A record whose sort values differ stands for nothing.
        model.removeData(row("b", 7, 2.0));
        QCOMPARE(model.size(), 1);
        model.removeDataByKey("b");
        QCOMPARE(model.size(), 0);
    }

    // Manual moves, a cleared sort, re-adds and stale delegate values break
    // the list order; rows must stay reachable and removable.
    void outOfOrderListsLoseNothing_data()
    {
        QTest::addColumn<OrderBreaker>("breaker");
        QTest::newRow("exchangeRowIndex") << OrderBreaker::Exchange;
        QTest::newRow("clearSort") << OrderBreaker::ClearSort;
        QTest::newRow("backupSortColumnID") << OrderBreaker::Backup;
        QTest::newRow("stale delegate values") << OrderBreaker::StaleDelegate;
        QTest::newRow("re-add at sort column -1") << OrderBreaker::ReAdd;
    }
    // Breaks the order in one of five ways, then updates and removes every row by key. A search
    // that trusts the sort order would miss rows here, so the model needs another way to find
    // them.
    void outOfOrderListsLoseNothing()
    {
        QFETCH(OrderBreaker, breaker);
        CModel model;
        CDelegate delegate(COL_DLG_INT);
        Filter f = makeFilter(UW::FT_NOT_CONTAIN, {"hide"});
        const QStringList keys{"a", "b", "c", "d", "e", "f", "g"};
        // Values rise with the keys at first, so the list sorted through the delegate starts out
        // in key order.
        for (int i = 0; i < keys.size(); ++i)
            delegate.m_ints.setValue(keys[i], i);
        if (breaker == OrderBreaker::StaleDelegate) {
            model.setColumnDelegate(COL_DLG_INT, &delegate);
            model.sortByColumnID(COL_DLG_INT, 0);
        } else if (breaker != OrderBreaker::ReAdd) {
            model.sortByColumnID(COL_INT, 0);
        }
        for (int i = 0; i < keys.size(); ++i)
            model.addData(row(keys[i], i * 10));
        if (breaker == OrderBreaker::ReAdd)
            model.filterColumn(COL_TEXT, f);

        if (breaker == OrderBreaker::Exchange) {
            // The first move gives g, a, b, c, d, e, f and the second, taking index 1 to 5, gives
            // g, b, c, d, e, a, f.
            model.exchangeRowIndex(6, 0);
            model.exchangeRowIndex(1, 5);
        } else if (breaker == OrderBreaker::ClearSort) {
            model.sortByColumnID(COL_INT, 1);
            model.clearSort();
            // Appended at the end, although 35 would belong between e (40) and d (30) in the
            // descending order that the rows still show.
            model.addData(row("h", 35));
        } else if (breaker == OrderBreaker::Backup) {
            model.sortByColumnID(COL_INT, 1);
            model.backupSortColumnID();
            model.addData(row("h", 35));
        } else if (breaker == OrderBreaker::StaleDelegate) {
            // The model is not told of the change: the rows still stand in the old order while
            // comparisons now see 100 down to 94.
            for (int i = 0; i < keys.size(); ++i)
                delegate.m_ints.setValue(keys[i], 100 - i); // reversed, no re-sort
        } else if (breaker == OrderBreaker::ReAdd) {
            RowPtr hidden = row("c", 20, 0, "hide");
            model.addData(hidden); // a visible key: replaced, stays visible
            // Only this new pass hides c, since the replacement above left it visible; the next
            // addData then meets a hidden key.
            model.filterColumn(COL_TEXT, f);
            model.addData(row("c", 21)); // hidden key comes back with a new sequence number
            model.addData(row("a", 1, 0, "hide"));
            model.filterColumn(COL_TEXT, f);
            model.addData(row("a", 2)); // and again
        }
        QString why;
        // Stale delegate values leave the order behind; everything else holds.
        const bool orderKnown = breaker != OrderBreaker::StaleDelegate;
        QVERIFY2(model.checkInvariants(&why, orderKnown), qPrintable(why));

        // Update every row; every update must land.
        const QStringList present = model.allKeys();
        for (const QString& key : present) {
            // Every row gets the same int, so sorted rows move while the loop runs and in the end
            // only their keys tell them apart.
            RowPtr next = row(key, 3);
            next->m_version = 1;
            model.updateData(next);
            QCOMPARE(model.getDataByKey(key).get(), next.get());
            QVERIFY2(model.getDataIndexByKey(key) >= 0, qPrintable(key));
            // Reads the record through the visible list, while the check by key above goes through
            // the lookup; both must lead to the new one.
            QCOMPARE(model.getData(model.getDataIndexByKey(key)).get(), next.get());
        }
        QVERIFY2(model.checkInvariants(&why, orderKnown), qPrintable(why));
        // And every row can be removed: no ghosts after clearFilter.
        for (const QString& key : present)
            model.removeDataByKey(key);
        QCOMPARE(model.originalSize(), 0);
        QCOMPARE(model.size(), 0);
        model.clearFilter();
        QCOMPARE(model.size(), 0);
        // The order can be checked in every case now, as the model is empty.
        QVERIFY2(model.checkInvariants(&why), qPrintable(why));
    }

    // Without setSortInfo the traits compare by sequence number. INT_MAX - (-2) does not fit an
    // int, so a comparison by subtraction could come out with the wrong sign.
    void sequenceComparisonDoesNotOverflow()
    {
        CModel model;
        UW::CHpfTableModelCompareTraits traits(&model);
        RowPtr high = row("h"), low = row("l");
        high->m_nSeq = INT_MAX;
        low->m_nSeq = -2;
        QVERIFY(traits.compare(high, low) > 0);
        QVERIFY(traits.compare(low, high) < 0);
        QVERIFY(traits.lessThan(low, high));
    }

    // A search's comparison against one record agrees in sign with the full
    // comparison, ties, sentinels and the order included.
    void targetComparisonMatchesFullComparison_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("byPinyin");
        // The casts give the list one element type; five columns, two orders and the pinyin switch
        // make 20 cases.
        for (int column : {int(COL_INT), int(COL_LL), int(COL_DOUBLE), int(COL_TEXT), int(COL_LIST)})
            for (int order : {0, 1})
                for (bool byPinyin : {false, true})
                    QTest::addRow("column %d, order %d%s", column, order, byPinyin ? ", pinyin" : "")
                        << column << order << byPinyin;
    }
    void targetComparisonMatchesFullComparison()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(bool, byPinyin);
        CModel model;
        model.setSortByPin(byPinyin);
        UW::CHpfTableModelCompareTraits traits(&model);
        // Set before bind, so that the bound comparison is taken with this case's column and
        // order.
        traits.setSortInfo(column, order);
        UW::CHpfTableModelCompareTraits::CBound bound = traits.bind();
        // The rows have no parents, so the comparison can treat them as a flat list.
        bound.treeRows = false;
        const QStringList texts{"a", "b", "ab", QString::fromUtf8("中"), QString::fromUtf8("国")};
        QVector<RowPtr> rows;
        // The different remainders mix the cases: keys repeat after 7 rows, every fifth int and
        // every sixth double is missing, and the other doubles differ by as little as 1e-6, which
        // is inside the tolerance.
        for (int i = 0; i < 40; ++i) {
            const int v = i % 5 == 0 ? INT_MAX : i % 4;
            RowPtr r = row(QStringLiteral("k%1").arg(i % 7), v, i % 6 == 0 ? DBL_MAX : (i % 3) * 1e-6 + i % 2,
                           texts[i % texts.size()], i % 9 == 0 ? LLONG_MAX : i % 3);
            rows << r;
        }
        // The two comparisons have to agree in direction; the size of the result may differ.
        auto sign = [](int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); };
        for (const RowPtr& target : rows) {
            // One probe per target, compared with all 40 rows including itself, makes 1600 pairs
            // per case.
            const UW::CHpfTableModelCompareTraits::CTarget probe(bound, target.get());
            for (const RowPtr& r : rows)
                QCOMPARE(sign(probe.compare(r.get())), sign(bound.compare(r.get(), target.get())));
        }
    }

    // Two different keys that the collator ranks equal must stay two rows.
    void collatorTieKeepsRowsApart()
    {
        const QString k1 = QStringLiteral("x");
        const QString k2 = QStringLiteral("x") + QChar(0x200B); // ignorable to the collator
        // The collator sees no difference, so compareHpfTexts needs a further step that tells the
        // keys apart; identical keys still give 0.
        QVERIFY(UW::compareHpfTexts(k1, k2, true) != 0);
        QCOMPARE(UW::compareHpfTexts(k1, k1, true), 0);
        CModel model;
        model.setSortByPin(true);
        model.sortByColumnID(COL_TEXT, 0);
        model.addData(row(k1, 1, 0, "same"));
        model.addData(row(k2, 2, 0, "same"));
        // Both rows have the text "same", so the key alone separates them. If the two keys
        // compared equal, this update could hit the row of k1.
        model.updateData(row(k2, 3, 0, "same"));
        model.addData(row(k1, 4, 0, "same"));
        QCOMPARE(model.size(), 2);
        QCOMPARE(model.getDataByKey(k1)->getInt(COL_INT), 4);
        QCOMPARE(model.getDataByKey(k2)->getInt(COL_INT), 3);
        QVERIFY(model.checkInvariants());
    }

    void batchUpdate()
    {
        CModel model;
        model.sortByColumnID(COL_INT, 0);
        model.setColumnStatEnable(COL_INT, true);
        model.addData(row("a", 50));
        Filter f = makeFilter(UW::FT_NOT_CONTAIN, {"hide"});
        model.filterColumn(COL_TEXT, f);
        QVector<DataPtr> batch;
        // The null entry has to be skipped without ending the batch.
        batch << row("n1", 30) << row("n2", 10, 0, "hide") << DataPtr() << row("a", 20)
              << row("n3", 40) << row("n1", 60); // n1 twice: the last wins
        model.updateDatas(batch);
        // Sorted by int: n2 10, a 20, n3 40, n1 60. The 30 given first for n1 has left no trace.
        QCOMPARE(model.allKeys(), (QStringList{"n2", "a", "n3", "n1"}));
        // New rows of a batch go through the filters too.
        QCOMPARE(model.visibleKeys(), (QStringList{"a", "n3", "n1"}));
        // 20 + 40 + 60: the hidden n2 is not counted, and neither are the old 50 of a and the
        // first value of n1.
        QCOMPARE(model.getStatColumnInt(COL_INT), 120);
        QCOMPARE(model.getDataByKey("n1")->getInt(COL_INT), 60);
        QVERIFY(model.checkInvariants());

        // Many new rows at once: merged, not re-sorted one by one.
        QVector<DataPtr> big;
        // 300 rows spread over the 101 values from 0 to 100, so the input is unsorted and each
        // value occurs two or three times, leaving ties to the keys.
        for (int i = 0; i < 300; ++i)
            big << row(QStringLiteral("m%1").arg(i), (i * 37) % 101);
        model.updateDatas(big);
        // Three visible rows from before plus 300 new ones; n2 stays hidden.
        QCOMPARE(model.size(), 303);
        QVERIFY(model.checkInvariants());
    }

    // A batch puts the whole list back in sort order: the manual move of e to the front is undone,
    // whereas single moves are otherwise kept.
    void batchRestoresManualOrder()
    {
        CModel model;
        fillFive(model);
        model.exchangeRowIndex(4, 0);
        QVector<DataPtr> batch;
        batch << row("f", 60);
        model.updateDatas(batch);
        QCOMPARE(model.visibleKeys(), (QStringList{"a", "b", "c", "d", "e", "f"}));
        QVERIFY(model.checkInvariants());
    }

    void badInput()
    {
        CModel model;
        fillFive(model);
        // Null records, unknown keys and indexes outside the list must pass without effect; the
        // size is checked after the whole group.
        model.addData(DataPtr());
        model.updateData(DataPtr());
        model.removeData(DataPtr());
        model.removeDataByKey("nope");
        model.relocateData(99);
        model.relocateData(-1);
        QCOMPARE(model.size(), 5);
        // size() is one past the last row, the nearest index that is not valid.
        QVERIFY(!model.getData(model.size()));
        QVERIFY(!model.getData(-1));
        QVERIFY(!model.getDataByKey("nope"));
        QCOMPARE(model.getDataIndexByKey("nope"), -1);
        QCOMPARE(model.getDataIndex(DataPtr()), -1);
        QCOMPARE(model.getDataKeyByIndex(5), QString());
        // Reading outside the rows gives the same marks that stand for "no value" in a cell, so
        // callers need a single test for both.
        QCOMPARE(model.getInt(5, COL_INT), INT_MAX);
        QCOMPARE(model.getDouble(5, COL_DOUBLE), DBL_MAX);
        QCOMPARE(model.getLongLong(5, COL_LL), LLONG_MAX);
        QCOMPARE(model.getDisplayQString(5, COL_INT), QString());
        // The cast gives the null pointer the same type as the result, which QCOMPARE needs.
        QCOMPARE(model.getBackgroundColor(5, COL_INT), static_cast<const QColor*>(nullptr));
        QVERIFY(!model.isFlashChange(5, COL_INT));
        QCOMPARE(model.getDisplayQStringFromAll(5, COL_INT), QString());
        // Outside the rows getColor falls back to the theme's default text colour, so the colour
        // is changed first to show that it is looked up and not fixed.
        UW::lumaret()->setColor("clr_text_default", QColor(10, 20, 30));
        QCOMPARE(*model.getColor(5, COL_INT), QColor(10, 20, 30));
        // The theme is shared by the whole program, so the change is taken back before other slots
        // run.
        UW::lumaret()->resetTheme();
        QCOMPARE(*model.getColor(0, COL_INT), QColor(1, 2, 3));
        QCOMPARE(model.getDisplayQString(0, COL_INT), QStringLiteral("10"));
        QCOMPARE(model.getDataKeyByIndex(0), QStringLiteral("a"));
    }

    // A count reaching past the end (INT_MAX for "to the end") stops at the
    // last row; rows before 0 do not exist.
    void getDatasWithHugeCount_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("from 0, INT_MAX") << 5 << 0 << INT_MAX << QStringList{"a", "b", "c", "d", "e"};
        // 1 + INT_MAX does not fit an int, so the end cannot be found by simply adding first and
        // count.
        QTest::newRow("from 1, INT_MAX") << 5 << 1 << INT_MAX << QStringList{"b", "c", "d", "e"};
        QTest::newRow("from 4, INT_MAX") << 5 << 4 << INT_MAX << QStringList{"e"};
        QTest::newRow("from 5, INT_MAX") << 5 << 5 << INT_MAX << QStringList{};
        QTest::newRow("from INT_MAX, INT_MAX") << 5 << INT_MAX << INT_MAX << QStringList{};
        QTest::newRow("from 2, INT_MAX - 1") << 5 << 2 << INT_MAX - 1 << QStringList{"c", "d", "e"};
        // The range covers -2, -1, 0 and 1; the two rows before 0 use up half of the count, so
        // only a and b are returned.
        QTest::newRow("from -2, 4") << 5 << -2 << 4 << QStringList{"a", "b"};
        QTest::newRow("from -1, INT_MAX") << 5 << -1 << INT_MAX << QStringList{"a", "b", "c", "d", "e"};
        // INT_MIN + INT_MAX is -1, so the range ends before row 0 and holds nothing.
        QTest::newRow("from INT_MIN, INT_MAX") << 5 << INT_MIN << INT_MAX << QStringList{};
        QTest::newRow("from 1, negative") << 5 << 1 << -3 << QStringList{};
        QTest::newRow("from 1, 2") << 5 << 1 << 2 << QStringList{"b", "c"};
        QTest::newRow("empty, INT_MAX") << 0 << 0 << INT_MAX << QStringList{};
        QTest::newRow("empty, from 3, INT_MAX") << 0 << 3 << INT_MAX << QStringList{};
        QTest::newRow("empty, from -1, INT_MAX") << 0 << -1 << INT_MAX << QStringList{};
    }
    void getDatasWithHugeCount()
    {
        QFETCH(int, rows);
        QFETCH(int, first);
        QFETCH(int, count);
        QFETCH(QStringList, keys);
        CModel model;
        if (rows)
            fillFive(model);
        // The list starts with a foreign record, which shows that getDatas replaces the content,
        // also when no row is in range.
        QList<DataPtr> out{row("stale")};
        model.getDatas(first, count, out);
        QStringList got;
        for (const DataPtr& r : out)
            got << r->getKey();
        QCOMPARE(got, keys);
    }

    void readersOfKeysAndIndexes()
    {
        CModel model;
        fillFive(model);
        // getDataByKey returns the base pointer; the static cast is valid because the model's
        // records here come from row().
        RowPtr c = boost::static_pointer_cast<CRow>(model.getDataByKey("c"));
        QCOMPARE(model.getDataIndex(c), 2);
        // The record is found by key and sort value and not by address; with 31 in place of 30 the
        // same key is not found.
        QCOMPARE(model.getDataIndex(row("c", 30)), 2); // an equal record
        QCOMPARE(model.getDataIndex(row("c", 31)), -1);
        // The stale entry must be gone afterwards: the set is refilled and not extended.
        QSet<QString> keys{"stale"};
        model.getVisibleDataKey(keys);
        QCOMPARE(keys, (QSet<QString>{"a", "b", "c", "d", "e"}));
        QVERIFY(model.containData("e"));
    }

    // The flag rises on a change of rows and again on a sort; the caller lowers it with
    // setUpdated(false) in between.
    void updatedFlag()
    {
        CModel model;
        QVERIFY(!model.updated());
        model.addData(row("a"));
        QVERIFY(model.updated());
        model.setUpdated(false);
        model.sortByColumnID(COL_INT, 0);
        QVERIFY(model.updated());
    }

    void delegateInterfaceDefaults()
    {
        CDelegate delegate(3);
        // Calls go through the base reference, so the results show what a table sees that knows
        // just the interface.
        UW::CBaseTableColumnWidgetDelegate& base = delegate;
        QCOMPARE(base.columnID(), 3);
        delegate.m_texts.setValue("k", "text");
        QCOMPARE(base.getFilterText("k"), QStringLiteral("text"));
        // Overrides getText and handlePaint alone, so the other calls below reach the defaults of
        // the base class.
        struct CPlain : public UW::CBaseTableColumnWidgetDelegate
        {
            CPlain() : UW::CBaseTableColumnWidgetDelegate(1, nullptr) {}
            QString getText(const QString& key) override { return key + "!"; }
            void handlePaint(const QString&, QRect, QPainter*, bool) override {}
        } plain;
        QString key = "k";
        // By default the filter text is the display text: "k" becomes "k!" through getText.
        QCOMPARE(plain.getFilterText(key), QStringLiteral("k!"));
        // The default numbers are the "no value" marks, so a delegate without numbers sorts its
        // rows as missing values.
        QCOMPARE(plain.getInt(key), INT_MAX);
        QCOMPARE(plain.getDouble(key), DBL_MAX);
        QVERIFY(plain.getStringList(key).isEmpty());
        QCOMPARE(plain.getAdjustedWidth(), 0);
        QCOMPARE(plain.minimumSizeHint(), QSize(0, 0));
        QVERIFY(!plain.isShowTip(key));
        QVERIFY(plain.getTipText(key).isEmpty());
        QVERIFY(plain.itemVisible(key));
        QVERIFY(!plain.isInfluenceSort());
        UW::CEventDeliverer parent;
        // Set after construction, so the copy below can have them only if the copy constructor
        // carries the state over.
        plain.setParent(&parent);
        plain.setBoldFont(true);
        CPlain copy(plain);
        QCOMPARE(copy.parentDeliverer(), &parent);
        QVERIFY(copy.boldFont());
        QCOMPARE(copy.columnID(), 1);
    }
};

// Qt Test finds the slots through the class's meta-object. As the Q_OBJECT class is defined in a
// .cpp file, the generated .moc has to be included after it.
VANTREL_TEST_GUILESS_MAIN(TestHpfModel)
#include "tst_IBaseHpfTableModel.moc"
