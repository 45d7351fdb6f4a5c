// Row placement on plain lists, without a model's operations (a test model
// only hosts the comparison: column types and the text rule).
// VANTREL_TSAN_SAFE: single-threaded, no Qt threading.
#include <cfloat>
#include <memory>
#include <vector>

#include <QtTest>

#include "CHpfFilterSet_p.h"
#include "CHpfRowEntry_p.h"
#include "CHpfRowPlacement_p.h"
#include "CHpfRowSequence_p.h"
#include "HpfTestRows.h"
#include "VantrelTest.h"

using namespace HpfTest;
using UW::CHpfRowEntry;
using UW::CHpfRowPlacement;
using UW::CHpfRowSequence;

namespace {

typedef CHpfRowPlacement::Bound Bound;

// Two lists and the entries they point at.
struct CLists
{
    CModel host;
    std::vector<std::unique_ptr<CHpfRowEntry>> entries;
    CHpfRowSequence visible;
    CHpfRowSequence all;
    CHpfRowPlacement placement{visible, all};

    CHpfRowEntry* entry(const RowPtr& record, int seq = 0)
    {
        record->m_nSeq = seq;
        entries.emplace_back(new CHpfRowEntry(record));
        return entries.back().get();
    }
    CHpfRowEntry* byKey(const QString& key) const
    {
        for (const auto& e : entries)
            if (e->data->getKey() == key)
                return e.get();
        return nullptr;
    }
    // The comparison of a column (-1: sequence order), as the model binds it.
    Bound bound(int column, int order, bool seqAscending = true)
    {
        host.setAppendSeq(seqAscending);
        UW::CHpfTableModelCompareTraits traits(&host);
        traits.setSortInfo(column, order);
        Bound b = traits.bind();
        b.treeRows = false;
        return b;
    }
    // Sorted by column, each of rows through insertIntoAll in turn.
    void insertAll(int column, int order, const QVector<RowPtr>& rows)
    {
        placement.setSortColumnID(column);
        const Bound cmp = bound(column, order);
        for (const RowPtr& r : rows)
            placement.insertIntoAll(entry(r), cmp, true);
    }
};

QString keys(const CHpfRowSequence& list)
{
    QStringList out;
    list.forEach([&out](CHpfRowEntry* e) { out << e->data->getKey(); });
    return out.join(QLatin1Char(' '));
}

RowPtr dbl(const QString& key, double value) { return row(key, 0, value); }

} // namespace

Q_DECLARE_METATYPE(QVector<HpfTest::RowPtr>)

class TestCHpfRowPlacement : public QObject
{
    Q_OBJECT

private slots:
    // Sorted inserts in any order of arrival end in one order. Doubles
    // compare by bins of 1e-5 (a: 1.000002 and b: 1.000001 share one), ties
    // by key, a shorter key first; no value (DBL_MAX) last in both orders.
    void insertsEndInSortOrder_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QVector<RowPtr>>("rows");
        QTest::addColumn<QString>("expected");
        const QVector<RowPtr> doubles = {dbl("b", 1.000001), dbl("e", DBL_MAX), dbl("d", 1.000015),
                                         dbl("a", 1.000002), dbl("c", 0.999985)};
        const QVector<RowPtr> reversed(doubles.rbegin(), doubles.rend());
        QTest::newRow("doubles ascending") << int(COL_DOUBLE) << 0 << doubles << "c a b d e";
        QTest::newRow("doubles ascending, other arrival") << int(COL_DOUBLE) << 0 << reversed << "c a b d e";
        QTest::newRow("doubles descending") << int(COL_DOUBLE) << 1 << doubles << "d b a c e";
        QTest::newRow("doubles descending, other arrival") << int(COL_DOUBLE) << 1 << reversed << "d b a c e";
        // 0.000006 and 0.000012 lie in different bins although within 1e-5.
        QTest::newRow("near values in two bins")
            << int(COL_DOUBLE) << 0 << QVector<RowPtr>{dbl("a", 0.000012), dbl("b", 0.000006)} << "b a";
        QTest::newRow("equal ints by key length, then code units")
            << int(COL_INT) << 0 << QVector<RowPtr>{row("bb", 5), row("a", 5), row("B", 5), row("c", 4)}
            << "c B a bb";
        QTest::newRow("equal ints descending")
            << int(COL_INT) << 1 << QVector<RowPtr>{row("bb", 5), row("a", 5), row("B", 5), row("c", 4)}
            << "bb a B c";
        QTest::newRow("no int value last")
            << int(COL_INT) << 1 << QVector<RowPtr>{row("x", INT_MAX), row("y", 1), row("z", 2)} << "z y x";
    }
    void insertsEndInSortOrder()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QVector<RowPtr>, rows);
        QFETCH(QString, expected);
        CLists lists;
        lists.insertAll(column, order, rows);
        QCOMPARE(keys(lists.all), expected);
    }

    // The answers of a search for a record not in the list.
    void searchAnswers_data()
    {
        QTest::addColumn<bool>("ordered");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("exact");
        QTest::addColumn<int>("insert");
        // The list: a 1.000005, b 2.000005, c 2.000005, d 3.000005 (values
        // mid-bin: a round 2.0 lies at the lower edge of bin 199999).
        QTest::newRow("first") << true << 0.5 << "z" << -1 << 0;
        QTest::newRow("last") << true << 9.0 << "z" << -1 << 4;
        QTest::newRow("in a tie, by key") << true << 2.000005 << "bb" << -1 << 3;
        QTest::newRow("same bin, same key") << true << 2.000009 << "b" << 1 << 1;
        QTest::newRow("next bin") << true << 2.000015 << "b" << -1 << 3;
        QTest::newRow("unordered path, first") << false << 0.5 << "z" << -1 << 0;
        QTest::newRow("unordered path, last") << false << 9.0 << "z" << -1 << 4;
        QTest::newRow("unordered path, found") << false << 3.000005 << "d" << 3 << 3;
    }
    void searchAnswers()
    {
        QFETCH(bool, ordered);
        QFETCH(double, value);
        QFETCH(QString, key);
        QFETCH(int, exact);
        QFETCH(int, insert);
        CLists lists;
        lists.insertAll(COL_DOUBLE, 0,
                        {dbl("d", 3.000005), dbl("b", 2.000005), dbl("a", 1.000005), dbl("c", 2.000005)});
        const Bound cmp = lists.bound(COL_DOUBLE, 0);
        const RowPtr probe = dbl(key, value);
        QCOMPARE(CHpfRowPlacement::binarySearch(lists.all, ordered, probe.get(), cmp, UW::BSBM_EXACT), exact);
        QCOMPARE(CHpfRowPlacement::binarySearch(lists.all, ordered, probe.get(), cmp, UW::BSBM_INSERT_INDEX), insert);
    }

    // Without a sort column new rows go to the end, or to the front when
    // the sequence runs descending.
    void unsortedInsertsFirstOrLast()
    {
        CLists lists;
        const Bound cmp = lists.bound(-1, 0);
        QCOMPARE(int(lists.placement.insertIntoAll(lists.entry(row("a"), 0), cmp, true).how),
                 int(CHpfRowPlacement::PH_APPEND));
        lists.placement.insertIntoAll(lists.entry(row("b"), 1), cmp, true);
        const CHpfRowPlacement::CPlaced front = lists.placement.insertIntoAll(lists.entry(row("c"), 2), cmp, false);
        QCOMPARE(int(front.how), int(CHpfRowPlacement::PH_PREPEND));
        QCOMPARE(front.index, 0);
        QCOMPARE(front.sizeBefore, 2);
        QCOMPARE(keys(lists.all), QStringLiteral("c a b"));
    }

    // Admission into the visible list: where, and never twice.
    void admission_data()
    {
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<bool>("seqAscending");
        QTest::addColumn<bool>("forceAppend");
        QTest::addColumn<int>("seq");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("how");
        QTest::addColumn<bool>("ordered");
        // Visible before: k0 (seq 0, value 0), k2 (seq 2, value 20), k4 (seq 4, value 40).
        QTest::newRow("by sequence, between") << -1 << true << false << 3 << "k0 k2 new k4"
                                              << int(CHpfRowPlacement::PH_SORTED) << true;
        QTest::newRow("by sequence, last") << -1 << true << false << 5 << "k0 k2 k4 new"
                                           << int(CHpfRowPlacement::PH_APPEND) << true;
        QTest::newRow("by sequence, first") << -1 << true << false << -1 << "new k0 k2 k4"
                                            << int(CHpfRowPlacement::PH_PREPEND) << true;
        QTest::newRow("forced to the end") << -1 << true << true << 1 << "k0 k2 k4 new"
                                           << int(CHpfRowPlacement::PH_APPEND) << true;
        // Appended against a descending sequence: the list is out of its order.
        QTest::newRow("forced against a descending sequence") << -1 << false << true << 1 << "k0 k2 k4 new"
                                                              << int(CHpfRowPlacement::PH_APPEND) << false;
        QTest::newRow("sorted by value") << int(COL_INT) << true << true << 9 << "k0 new k2 k4"
                                         << int(CHpfRowPlacement::PH_SORTED) << true;
    }
    void admission()
    {
        QFETCH(int, sortColumn);
        QFETCH(bool, seqAscending);
        QFETCH(bool, forceAppend);
        QFETCH(int, seq);
        QFETCH(QString, expected);
        QFETCH(int, how);
        QFETCH(bool, ordered);
        CLists lists;
        lists.placement.setSortColumnID(sortColumn);
        const Bound cmp = lists.bound(sortColumn, 0);
        for (int s : {0, 2, 4}) {
            CHpfRowEntry* e = lists.entry(row(QStringLiteral("k%1").arg(s), s * 10), s);
            lists.visible.append(e);
            e->setVisible(true);
        }
        CHpfRowEntry* fresh = lists.entry(row("new", 10), seq);
        QVERIFY(!fresh->isVisible());
        const CHpfRowPlacement::CPlaced placed = lists.placement.admit(fresh, cmp, forceAppend, seqAscending);
        QCOMPARE(int(placed.how), how);
        QCOMPARE(keys(lists.visible), expected);
        QVERIFY(fresh->isVisible());
        QCOMPARE(lists.placement.visibleOrdered(), ordered);
        // Visible already: nothing changes.
        QCOMPARE(int(lists.placement.admit(fresh, cmp, forceAppend, seqAscending).how),
                 int(CHpfRowPlacement::PH_NONE));
        QCOMPARE(lists.visible.size(), 4);
    }

    // A changed record moves to its sorted place, in either direction;
    // without a sort column nothing moves.
    void relocation_data()
    {
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("needed");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("expected");
        // Before: a 1.000005, b 2.000005, c 3.000005, d 4.000005.
        QTest::newRow("to the end") << int(COL_DOUBLE) << "a" << 5.0 << true << 3 << "b c d a";
        QTest::newRow("to the front") << int(COL_DOUBLE) << "d" << 0.0 << true << 0 << "d a b c";
        QTest::newRow("into a tie, before by key") << int(COL_DOUBLE) << "d" << 2.000005 << true << 2 << "a b d c";
        QTest::newRow("into a tie, first by key") << int(COL_DOUBLE) << "a" << 2.000001 << false << 0 << "a b c d";
        QTest::newRow("same bin stays") << int(COL_DOUBLE) << "b" << 2.000009 << false << 1 << "a b c d";
        QTest::newRow("unsorted stays") << -1 << "a" << 5.0 << false << 0 << "a b c d";
    }
    void relocation()
    {
        QFETCH(int, sortColumn);
        QFETCH(QString, key);
        QFETCH(double, value);
        QFETCH(bool, needed);
        QFETCH(int, to);
        QFETCH(QString, expected);
        CLists lists;
        lists.insertAll(COL_DOUBLE, 0,
                        {dbl("c", 3.000005), dbl("a", 1.000005), dbl("d", 4.000005), dbl("b", 2.000005)});
        lists.placement.setSortColumnID(sortColumn);
        const Bound cmp = lists.bound(COL_DOUBLE, 0);
        CHpfRowEntry* e = lists.byKey(key);
        const int from = lists.placement.findAll(e, cmp);
        e->data = dbl(key, value);
        QCOMPARE(lists.placement.needRelocateAll(from, cmp), needed);
        QCOMPARE(lists.placement.relocateAll(from, cmp), to);
        QCOMPARE(keys(lists.all), expected);
    }

    // A new record keeps the old one's place when its sort values are the same.
    void keepsPlace_data()
    {
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::addColumn<bool>("keeps");
        QTest::newRow("equal") << int(COL_DOUBLE) << 1.5 << 1.5 << true;
        QTest::newRow("same bin") << int(COL_DOUBLE) << 1.500001 << 1.500009 << true;
        QTest::newRow("next bin") << int(COL_DOUBLE) << 1.500009 << 1.500011 << false;
        QTest::newRow("unsorted") << -1 << 1.0 << 2.0 << true;
    }
    void keepsPlace()
    {
        QFETCH(int, sortColumn);
        QFETCH(double, before);
        QFETCH(double, after);
        QFETCH(bool, keeps);
        CLists lists;
        lists.placement.setSortColumnID(sortColumn);
        const RowPtr a = dbl("a", before), b = dbl("a", after);
        QCOMPARE(lists.placement.keepsPlace(a.get(), b.get(), lists.bound(COL_DOUBLE, 0)), keeps);
    }

    // Entries are found by record, by hint, and by identity once the list
    // is out of order; a hidden one is in no visible list.
    void findingEntries()
    {
        CLists lists;
        lists.insertAll(COL_INT, 0, {row("a", 1), row("b", 2), row("c", 3)});
        const Bound cmp = lists.bound(COL_INT, 0);
        CHpfRowEntry* c = lists.byKey("c");
        QCOMPARE(lists.placement.findAll(c, cmp), 2);
        QCOMPARE(c->allHint.load(), 2);
        // Moved by hand and its value changed: found by identity.
        lists.all.move(2, 0);
        lists.placement.setAllOrdered(false);
        c->data = row("c", 7);
        c->allHint.store(-1);
        QCOMPARE(lists.placement.findAll(c, cmp), 0);
        QCOMPARE(c->allHint.load(), 0);
        QCOMPARE(lists.placement.findVisible(c, cmp), -1);
        QCOMPARE(lists.placement.findAll(nullptr, cmp), -1);
    }

    // A row changed in mirrored lists moves the same way in both.
    void repositionMirrored()
    {
        CLists lists;
        lists.insertAll(COL_INT, 0, {row("a", 1), row("b", 2), row("c", 3), row("d", 4)});
        lists.all.forEach([&lists](CHpfRowEntry* e) {
            lists.visible.append(e);
            e->setVisible(true);
        });
        const Bound cmp = lists.bound(COL_INT, 0);
        CHpfRowEntry* b = lists.byKey("b");
        const CHpfRowPlacement::CPlaces at = lists.placement.locate(b, true, cmp, cmp);
        QCOMPARE(at.all, 1);
        QCOMPARE(at.visible, 1);
        QVERIFY(at.mirrored);
        b->data = row("b", 9);
        QCOMPARE(int(lists.placement.reposition(b, at, cmp, cmp, true).how), int(CHpfRowPlacement::PH_NONE));
        QCOMPARE(keys(lists.all), QStringLiteral("a c d b"));
        QCOMPARE(keys(lists.visible), QStringLiteral("a c d b"));
    }

    // A row in a visible subset: each list finds its own place.
    void repositionSubset()
    {
        CLists lists;
        lists.insertAll(COL_INT, 1, {row("a", 1), row("b", 2), row("c", 3), row("d", 4)});
        for (const char* key : {"d", "b", "a"}) {
            lists.visible.append(lists.byKey(key));
            lists.byKey(key)->setVisible(true);
        }
        const Bound cmp = lists.bound(COL_INT, 1);
        CHpfRowEntry* a = lists.byKey("a");
        const CHpfRowPlacement::CPlaces at = lists.placement.locate(a, true, cmp, cmp);
        QCOMPARE(at.all, 3);
        QCOMPARE(at.visible, 2);
        QVERIFY(!at.mirrored);
        a->data = row("a", 3);
        lists.placement.reposition(a, at, cmp, cmp, true);
        QCOMPARE(keys(lists.all), QStringLiteral("d c a b"));
        QCOMPARE(keys(lists.visible), QStringLiteral("d a b"));
    }

    // A known key back with a new sequence number goes where new rows go.
    void renewUnsorted_data()
    {
        QTest::addColumn<bool>("seqAscending");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascending") << true << "a c b";
        QTest::newRow("descending") << false << "b a c";
    }
    void renewUnsorted()
    {
        QFETCH(bool, seqAscending);
        QFETCH(QString, expected);
        CLists lists;
        const Bound cmp = lists.bound(-1, 0, seqAscending);
        for (const char* key : {"a", "b", "c"})
            lists.all.append(lists.entry(row(key)));
        lists.placement.renewInAll(lists.byKey("b"), 1, cmp, seqAscending);
        QCOMPARE(keys(lists.all), expected);
    }

    // The full sort: the visible rows take the order of the sorted all list.
    void sortKeepsTheVisibleSubset()
    {
        CLists lists;
        for (const RowPtr& r : {row("a", 3), row("b", 1), row("c", 2), row("d", 0)})
            lists.all.append(lists.entry(r));
        for (const char* key : {"a", "c", "d"}) {
            lists.visible.append(lists.byKey(key));
            lists.byKey(key)->setVisible(true);
        }
        lists.placement.setAllOrdered(false);
        lists.placement.setVisibleOrdered(false);
        lists.placement.sortLists(lists.bound(COL_INT, 0));
        QCOMPARE(keys(lists.all), QStringLiteral("d b c a"));
        QCOMPARE(keys(lists.visible), QStringLiteral("d c a"));
        QVERIFY(lists.placement.allOrdered());
        QVERIFY(lists.placement.visibleOrdered());
    }

    // The visible list rebuilt from candidates that pass, in their order,
    // with flags and hints set.
    void rebuildFromCandidates()
    {
        CLists lists;
        std::vector<CHpfRowEntry*> candidates;
        int seq = 0;
        for (const char* text : {"x", "y", "x", "z", "x"}) {
            candidates.push_back(lists.entry(row(QStringLiteral("k%1").arg(seq), 0, 0.0, text), seq));
            ++seq;
        }
        candidates[1]->setVisible(true); // visible before, fails now
        UW::CHpfFilterSet filters;
        filters.setValueFilter(COL_TEXT, qMakePair(UW::FT_EQUAL, QSet<QString>{"x"}), false);
        lists.placement.rebuildVisible(candidates, filters.bind([](int) { return nullptr; }), seq);
        QCOMPARE(keys(lists.visible), QStringLiteral("k0 k2 k4"));
        QVERIFY(!candidates[1]->isVisible());
        QCOMPARE(candidates[4]->visibleHint.load(), 2);
        // No filters: every candidate.
        UW::CHpfFilterSet none;
        lists.placement.rebuildVisible(candidates, none.bind([](int) { return nullptr; }), seq);
        QCOMPARE(keys(lists.visible), QStringLiteral("k0 k1 k2 k3 k4"));
    }

    void orderLostKeepsTrivialLists()
    {
        CLists lists;
        lists.all.append(lists.entry(row("a")));
        lists.all.append(lists.entry(row("b")));
        lists.visible.append(lists.byKey("a"));
        lists.placement.orderLost();
        QVERIFY(!lists.placement.allOrdered());
        QVERIFY(lists.placement.visibleOrdered());
        QVERIFY(!lists.placement.listsMirrored());
        lists.placement.clear();
        QVERIFY(lists.all.isEmpty());
        QVERIFY(lists.placement.allOrdered());
    }
};

VANTREL_TEST_GUILESS_MAIN(TestCHpfRowPlacement)
#include "tst_CHpfRowPlacement.moc"
