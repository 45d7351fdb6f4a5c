// Batch merges and run removals on plain lists, key index and sums, then
// the same through the model with its invariants checked.
// VANTREL_TSAN_SAFE: single-threaded, no Qt threading.
#include <algorithm>
#include <memory>
#include <unordered_set>
#include <vector>

#include <QtTest>

#include "CHpfBatchMerge_p.h"
#include "CHpfColumnSums_p.h"
#include "CHpfFilterSet_p.h"
#include "CHpfKeyIndex_p.h"
#include "CHpfRowEntry_p.h"
#include "CHpfRowPlacement_p.h"
#include "CHpfRowSequence_p.h"
#include "HpfTestRows.h"
#include "VantrelTest.h"

using namespace HpfTest;
using UW::CHpfBatchMerge;
using UW::CHpfRowEntry;
using UW::CHpfRowPlacement;
using UW::CHpfRowSequence;

namespace {

typedef CHpfBatchMerge::Bound Bound;

// What a model holds for a merge, and hooks that record what they are asked.
struct CState
{
    CModel host; // hosts the comparison only
    CHpfRowSequence visible;
    CHpfRowSequence all;
    CHpfRowPlacement placement{visible, all};
    UW::CHpfKeyIndex keys;
    UW::CHpfColumnSums sums{[](int column) { return column == COL_INT ? int(QVariant::Int) : int(QVariant::String); }};
    UW::CHpfFilterSet filters;
    int nextSeq = 0;
    QStringList updated;
    QStringList removed;
    int sortColumn = -1;
    int order = 0;

    explicit CState(int column = -1, int sortOrder = 0) : sortColumn(column), order(sortOrder)
    {
        placement.setSortColumnID(column);
        sums.enable(COL_INT);
    }
    Bound bound()
    {
        UW::CHpfTableModelCompareTraits traits(&host);
        traits.setSortInfo(sortColumn, order);
        Bound b = traits.bind();
        b.treeRows = true;
        return b;
    }
    UW::CHpfMergeHooks hooks(bool seqAscending = true)
    {
        UW::CHpfMergeHooks h;
        h.update = [this](const DataPtr& data) { updated << data->getKey(); };
        h.number = [this](UW::IBaseHpfTableData* data) { data->m_nSeq = nextSeq++; };
        h.filters = [this] { return filters.bind([](int) { return nullptr; }); };
        h.boundAll = [this] { return bound(); };
        h.boundVisible = [this] { return bound(); };
        h.removedBelow = [this](UW::IBaseHpfTableData* r, UW::IBaseHpfTableData* a) {
            removed << r->getKey() + QLatin1Char('<') + a->getKey();
        };
        h.seqAscending = seqAscending;
        return h;
    }
    void merge(const QVector<DataPtr>& batch, bool seqAscending = true)
    {
        CHpfBatchMerge(placement, keys, sums).merge(batch, hooks(seqAscending));
    }
    long long sum() const { return sums.integerSum(COL_INT); }
};

QString keysOf(const CHpfRowSequence& list)
{
    QStringList out;
    list.forEach([&out](CHpfRowEntry* e) { out << e->data->getKey(); });
    return out.join(QLatin1Char(' '));
}

QVector<DataPtr> ints(const QStringList& keysAndValues)
{
    QVector<DataPtr> out;
    for (const QString& kv : keysAndValues) {
        const QStringList parts = kv.split(QLatin1Char('='));
        out << row(parts[0], parts[1].toInt());
    }
    return out;
}

// The model with its protected batch operations in reach.
class CTreeModel : public CModel
{
public:
    using CModel::removeRowsBelow;
};

} // namespace

class TestCHpfBatchMerge : public QObject
{
    Q_OBJECT

private slots:
    // New keys of one batch into sorted lists: a few into a long list (one
    // search each), a block between two rows, and a merge over the list.
    void newRowsTakeTheirSortedPlaces_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("batch");
        QTest::addColumn<QString>("expected");
        QTest::newRow("merged, ascending") << 0 << QStringList{"a=1", "c=3", "e=5"}
                                           << QStringList{"f=6", "b=2", "d=4", "a2=1"} << "a a2 b c d e f";
        QTest::newRow("merged, descending") << 1 << QStringList{"a=1", "c=3", "e=5"}
                                            << QStringList{"f=6", "b=2", "d=4", "a2=1"} << "f e d c b a2 a";
        QTest::newRow("block between two rows") << 0 << QStringList{"a=1", "z=9"}
                                                << QStringList{"m=5", "k=4", "n=5"} << "a k m n z";
        QTest::newRow("block at the end") << 0 << QStringList{"a=1", "b=2"} << QStringList{"d=4", "c=3"}
                                          << "a b c d";
        QStringList many;
        QString expected;
        for (int i = 0; i < 40; ++i) {
            many << QStringLiteral("r%1=%2").arg(i, 2, 10, QLatin1Char('0')).arg(i * 10);
            expected += QStringLiteral("r%1 ").arg(i, 2, 10, QLatin1Char('0'));
            if (i == 17)
                expected += QStringLiteral("x ");
        }
        QTest::newRow("one into many") << 0 << many << QStringList{"x=175"} << expected.trimmed();
    }
    void newRowsTakeTheirSortedPlaces()
    {
        QFETCH(int, order);
        QFETCH(QStringList, first);
        QFETCH(QStringList, batch);
        QFETCH(QString, expected);
        CState state(COL_INT, order);
        state.merge(ints(first));
        state.merge(ints(batch));
        QCOMPARE(keysOf(state.all), expected);
        QCOMPARE(keysOf(state.visible), expected);
        QVERIFY(state.updated.isEmpty());
        QCOMPARE(int(state.keys.map.size()), state.all.size());
    }

    // Without a sort column the batch goes to the end in its order, or to
    // the front (each row before the last) when the sequence runs descending.
    void unsortedBatches_data()
    {
        QTest::addColumn<bool>("seqAscending");
        QTest::addColumn<QString>("expected");
        QTest::newRow("ascending") << true << "a b c d";
        QTest::newRow("descending") << false << "d c a b";
    }
    void unsortedBatches()
    {
        QFETCH(bool, seqAscending);
        QFETCH(QString, expected);
        CState state;
        state.merge(ints({"a=1", "b=2"}));
        state.merge(ints({"c=3", "d=4"}), seqAscending);
        QCOMPARE(keysOf(state.all), expected);
        QCOMPARE(keysOf(state.visible), expected);
        QCOMPARE(state.keys.find("d")->data->m_nSeq, 3);
    }

    // Known keys go through the update, once per record and in turn; a key
    // new to the model twice in the batch is one row with the last record.
    void lastRecordOfAKeyWins()
    {
        CState state(COL_INT);
        state.merge(ints({"a=1", "b=2"}));
        const QVector<DataPtr> batch = ints({"b=7", "n=5", "a=0", "n=3", "b=8"});
        state.merge(batch);
        QCOMPARE(state.updated, (QStringList{"b", "a", "b"}));
        QCOMPARE(keysOf(state.all), QStringLiteral("a b n"));
        CHpfRowEntry* n = state.keys.find("n");
        QVERIFY(n->data == batch[3]);
        QCOMPARE(n->data->m_nSeq, 2);
        QCOMPARE(n->allHint.load(), -1);
        QCOMPARE(state.nextSeq, 3);
        QCOMPARE(state.sum(), 1LL + 2 + 3);
    }

    // New rows that fail the filters are kept but not visible or summed.
    void filtersDecideVisibility()
    {
        CState state(COL_INT);
        state.filters.setValueFilter(COL_INT, qMakePair(UW::FT_EQUAL, QSet<QString>{"2", "4"}), false);
        state.merge(ints({"d=4", "a=1", "c=3", "b=2"}));
        QCOMPARE(keysOf(state.all), QStringLiteral("a b c d"));
        QCOMPARE(keysOf(state.visible), QStringLiteral("b d"));
        QVERIFY(!state.keys.find("a")->isVisible());
        QVERIFY(state.keys.find("b")->isVisible());
        QCOMPARE(state.sum(), 6LL);
    }

    // Null records and an empty batch change nothing.
    void emptyBatches()
    {
        CState state(COL_INT);
        state.merge({DataPtr(), DataPtr()});
        state.merge({});
        QVERIFY(state.all.isEmpty());
        QCOMPARE(state.nextSeq, 0);
    }

    // A run of tree rows under their ancestor leaves in one step; a wrong
    // ancestor, lists out of order or a visible flag out of step change nothing.
    void removeRowsBelow_data()
    {
        QTest::addColumn<QString>("breakIt");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<QString>("all");
        QTest::addColumn<QString>("visible");
        QTest::newRow("run removed") << "" << true << "a p z" << "a p z";
        QTest::newRow("another record of the ancestor") << "record" << false << "a p p1 p2 z" << "a p p1 p2 z";
        QTest::newRow("all list out of order") << "order" << false << "a p p1 p2 z" << "a p p1 p2 z";
        QTest::newRow("flag out of step") << "flag" << false << "a p p1 p2 z" << "a p p1 p2 z";
    }
    void removeRowsBelow()
    {
        QFETCH(QString, breakIt);
        QFETCH(bool, removed);
        QFETCH(QString, all);
        QFETCH(QString, visible);
        CState state(COL_INT);
        const RowPtr p = row("p", 5);
        p->m_tree = true;
        const RowPtr p1 = row("p1", 9), p2 = row("p2", 1);
        p1->m_parent = p;
        p2->m_parent = p;
        state.merge({row("a", 1), p, p1, p2, row("z", 7)});
        QCOMPARE(keysOf(state.all), QStringLiteral("a p p2 p1 z"));
        const std::unordered_set<const UW::IBaseHpfTableData*> below = {p1.get(), p2.get()};
        DataPtr ancestor = p;
        if (breakIt == "record")
            ancestor = row("p", 5);
        else if (breakIt == "order")
            state.placement.setAllOrdered(false);
        else if (breakIt == "flag")
            state.keys.find("p1")->setVisible(false);
        const long long sumBefore = state.sum();
        CHpfBatchMerge merge(state.placement, state.keys, state.sums);
        QCOMPARE(merge.removeRowsBelow(ancestor, below, state.hooks()), removed);
        QStringList expectedAll = all.split(QLatin1Char(' '));
        QStringList allKeys = keysOf(state.all).split(QLatin1Char(' '));
        std::sort(allKeys.begin(), allKeys.end());
        QCOMPARE(allKeys, expectedAll);
        QStringList visibleKeys = keysOf(state.visible).split(QLatin1Char(' '));
        std::sort(visibleKeys.begin(), visibleKeys.end());
        QCOMPARE(visibleKeys, visible.split(QLatin1Char(' ')));
        if (removed) {
            QCOMPARE(state.sum(), sumBefore - 9 - 1);
            QVERIFY(!state.keys.find("p1"));
            QCOMPARE(state.removed, (QStringList{"p2<p", "p1<p"}));
        } else {
            QCOMPARE(state.sum(), sumBefore);
            QVERIFY(state.keys.find("p1"));
            QVERIFY(state.removed.isEmpty());
        }
    }

    // Through the model: one batch moves known rows, keeps rows whose sort
    // values stay, adds new ones; a run under a tree row leaves in one step.
    void modelBatches_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("batch");
        QTest::addColumn<QString>("expected");
        // Before: a 1, b 2, c 3, d 4.
        QTest::newRow("moves") << 0 << QStringList{"a=5", "d=0"} << "d b c a";
        QTest::newRow("moves, descending") << 1 << QStringList{"a=5", "d=0"} << "a c b d";
        QTest::newRow("in place") << 0 << QStringList{"b=2", "c=3"} << "a b c d";
        QTest::newRow("into a tie") << 0 << QStringList{"d=2", "bb=2"} << "a b d bb c";
        QTest::newRow("moves and new rows") << 0 << QStringList{"c=0", "e=3", "b=9"} << "c a e d b";
    }
    void modelBatches()
    {
        QFETCH(int, order);
        QFETCH(QStringList, batch);
        QFETCH(QString, expected);
        CModel model;
        model.sortByColumnID(COL_INT, order);
        model.updateDatas(ints({"c=3", "a=1", "d=4", "b=2"}));
        model.updateDatas(ints(batch));
        QString why;
        QVERIFY2(model.checkInvariants(&why), qPrintable(why));
        QCOMPARE(model.visibleKeys().join(QLatin1Char(' ')), expected);
        QCOMPARE(model.allKeys().join(QLatin1Char(' ')), expected);
    }

    void modelRemovesARunBelow()
    {
        CTreeModel model;
        model.setColumnStatEnable(COL_INT, true);
        model.sortByColumnID(COL_INT, 0);
        const RowPtr p = row("p", 5);
        p->m_tree = true;
        const RowPtr p1 = row("p1", 9), p2 = row("p2", 1);
        p1->m_parent = p;
        p2->m_parent = p;
        model.updateDatas({row("a", 1), p, p1, p2, row("z", 7)});
        QCOMPARE(model.visibleKeys().join(QLatin1Char(' ')), QStringLiteral("a p p2 p1 z"));
        QVERIFY(model.removeRowsBelow(p, {p1.get(), p2.get()}));
        QString why;
        QVERIFY2(model.checkInvariants(&why), qPrintable(why));
        QCOMPARE(model.visibleKeys().join(QLatin1Char(' ')), QStringLiteral("a p z"));
        QCOMPARE(model.getStatColumnInt(COL_INT), 13);
        QVERIFY(!model.containData("p1"));
    }
};

VANTREL_TEST_GUILESS_MAIN(TestCHpfBatchMerge)
#include "tst_CHpfBatchMerge.moc"
