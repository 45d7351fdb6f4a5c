/*
 * Drives the tree table's node bookkeeping through short text scripts and compares the rows left
 * in the model with an expected set of keys. A fixture links eight nodes into two trees, connects
 * model and delegate, and feeds the two roots. Each script step goes through run(), which calls
 * the table and, for a removal, also unlinks the node as a host would. The consistency checks of
 * nodes and model run after the steps, so a broken state is reported at the step that caused it.
 * Further tests cover return values, the delegate's statuses, null nodes and a table without a
 * model.
 */
#include <QMap>

#include "CBaseTableColumnVHeaderDelegate.h"
#include "CHpfTreeTableNodes.h"
#include "TreeTestRows.h"
#include "VantrelTest.h"

using namespace TreeTest;
using UW::CBaseTableColumnVHeaderDelegate;
using UW::CHpfTreeTableNodes;

namespace {

// A ── A1 ── A1a, A1b
//   └─ A2 ── A2a
// B ── B1
// all expanded and shown, fed as the two roots.
struct CFixture
{
    // The order matters: nodes exist before they are linked, and the model is set before the first
    // feed, since a table without one ignores what it is fed.
    CFixture()
    {
        for (const char* key : {"A", "A1", "A1a", "A1b", "A2", "A2a", "B", "B1"})
            make(QLatin1String(key));
        link("A", "A1");
        link("A1", "A1a");
        link("A1", "A1b");
        link("A", "A2");
        link("A2", "A2a");
        link("B", "B1");
        nodes.setModel(&model);
        nodes.setDelegate(&delegate);
        // Feeding the roots is enough: an expanded node brings its children, so all eight rows
        // enter from these two calls.
        nodes.updateData(tree["A"]);
        nodes.updateData(tree["B"]);
    }
    // Lets go of the delegate while all members are still alive. They then die in reverse order of
    // declaration: tree, nodes, delegate, model.
    ~CFixture() { nodes.setDelegate(nullptr); }

    NodePtr make(const QString& key) { return tree[key] = node(key); }
    // Both keys must have been made before, because operator[] would insert a null pointer for a
    // missing one. The table isn't told about the link.
    void link(const QString& parent, const QString& child) { tree[parent]->appendChild(tree[child]); }

    // One step of a script: "verb key [parent]".
    void run(const QString& step)
    {
        // "add A3 A" gives three words. value() returns an empty string for a missing word instead
        // of asserting.
        const QStringList w = step.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        const QString verb = w.value(0);
        const QString key = w.value(1);
        if (verb == QLatin1String("expand"))
            nodes.expandItem(key);
        else if (verb == QLatin1String("fold"))
            nodes.foldItem(key);
        else if (verb == QLatin1String("hide"))
            nodes.hideItem(key);
        else if (verb == QLatin1String("hideNR"))
            nodes.hideItemNoRecursive(key);
        else if (verb == QLatin1String("show"))
            nodes.showItem(key);
        else if (verb == QLatin1String("showNR"))
            nodes.showItemNoRecursive(key);
        else if (verb == QLatin1String("remove")) {
            // The host unlinks what it removes.
            nodes.removeDataByKey(key);
            // value() is used so that an unknown key, as in "remove X", leaves no null entry in
            // the map. The removed node stays in tree, which lets a later "feed A" hand the same
            // object back.
            if (const NodePtr n = tree.value(key))
                if (const UW::CHpfTreeTableData::NodePtr parent = n->parent())
                    parent->removeChild(n);
        }
        else if (verb == QLatin1String("feed"))
            nodes.updateDatas({tree[key]});
        else if (verb == QLatin1String("update"))
            nodes.updateData(tree[key]);
        else if (verb == QLatin1String("add")) {
            // Creates and links without feeding, so the new node is unknown to the table until a
            // feed or update reaches it.
            make(key);
            link(w.value(2), key);
        } else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }

    // Sorting drops the row order: these scripts check which rows are in the model, not where they
    // stand.
    QStringList keys() const
    {
        QStringList k = model.visibleKeys();
        k.sort();
        return k;
    }

    CTreeModel model;
    CBaseTableColumnVHeaderDelegate delegate;
    CHpfTreeTableNodes nodes;
    QMap<QString, NodePtr> tree;
};

} // namespace

// QVERIFY2 returns from the enclosing function on failure, so this has to be expanded in the test
// function itself. The do/while makes it a single statement, which the unbraced if in scripts()
// needs.
#define VERIFY_NODES(f)                                              \
    do {                                                             \
        QString why;                                                 \
        QVERIFY2((f).nodes.checkConsistency(&why), qPrintable(why)); \
        QVERIFY2((f).model.checkInvariants(&why), qPrintable(why));  \
    } while (0)

class tst_CHpfTreeTableNodes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after every test function and data row, when the local fixture is already
    // destroyed.
    void cleanup() { releaseNodes(); }

    void scripts_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");

        // Expected keys may be listed in any order, as both sides are sorted before the
        // comparison. That is why " A3" can simply be appended.
        const QString all = QStringLiteral("A A1 A1a A1b A2 A2a B B1");
        QTest::newRow("fed roots bring their expanded subtrees") << "" << all;
        QTest::newRow("fold a root") << "fold A" << "A B B1";
        // Folding A1 takes out A1a and A1b, folding A the rest of its subtree. Expanding A returns
        // A1, A2 and A2a, but A1 is still folded, so its two children stay out.
        QTest::newRow("fold then expand: same rows, folded branch stays folded")
            << "fold A1; fold A; expand A" << "A A1 A2 A2a B B1";
        // A1 is not in the model when its expand arrives, so the call is ignored and its fold
        // survives.
        QTest::newRow("expand of a key folded away does nothing")
            << "fold A1; fold A; expand A1; expand A" << "A A1 A2 A2a B B1";
        QTest::newRow("fold of a key folded away does nothing")
            << "fold A; fold A2; expand A" << all;
        QTest::newRow("fold of a leaf does nothing") << "fold A1a" << all;
        QTest::newRow("unknown keys do nothing") << "expand X; fold X; hide X; show X; remove X" << all;
        // Hiding A1 marks A1a and A1b hidden as well. Showing A1 clears its own mark and finds no
        // child that is still marked shown.
        QTest::newRow("hide then show brings back the node alone") << "hide A1; show A1" << "A A1 A2 A2a B B1";
        QTest::newRow("descendants come back by key") << "hide A1; show A1; show A1b" << "A A1 A1b A2 A2a B B1";
        QTest::newRow("hidden while folded away stays out when the parent expands")
            << "fold A; hide A1; expand A" << "A A2 A2a B B1";
        // Hiding a node that is folded away marks that node alone. A1a and A1b keep their shown
        // mark and therefore return together with A1.
        QTest::newRow("hidden while folded away comes back by key")
            << "fold A; hide A1; expand A; show A1" << all;
        QTest::newRow("hide without recursion keeps the descendants") << "hideNR A1" << "A A1a A1b A2 A2a B B1";
        QTest::newRow("show without recursion") << "hide A; showNR A" << "A B B1";
        QTest::newRow("show of a key in the model changes nothing") << "show A1" << all;
        QTest::newRow("hidden root refolded and reexpanded") << "hide A2a; fold A; expand A" << "A A1 A1a A1b A2 B B1";
        QTest::newRow("remove takes the subtree") << "remove A1" << "A A2 A2a B B1";
        QTest::newRow("a hidden descendant of a removed node does not come back")
            << "hide A1a; remove A1; show A1a" << "A A2 A2a B B1";
        QTest::newRow("a removed hidden node does not come back") << "hide A1; remove A1; show A1" << "A A2 A2a B B1";
        // A1 waits hidden while A1a and A1b are still rows, so the removal has to reach through a
        // node that is not in the model itself.
        QTest::newRow("remove takes the rows below a node hidden without recursion")
            << "hideNR A1; remove A1" << "A A2 A2a B B1";
        QTest::newRow("removing a root takes the rows below a node hidden without recursion")
            << "hideNR A1; remove A; show A1; showNR A1a" << "B B1";
        QTest::newRow("feeding a hidden root keeps it hidden") << "hide A; feed A" << "B B1";
        QTest::newRow("updating a hidden root keeps it hidden") << "hide A; update A" << "B B1";
        // The hidden mark of A1a outlives the removal because the same node objects are fed again.
        QTest::newRow("refeeding a removed root keeps its hidden descendants out")
            << "hide A1a; remove A; feed A" << "A A1 A1b A2 A2a B B1";
        QTest::newRow("feeding a child of a folded parent keeps it out") << "fold A; add A3 A; feed A3" << "A B B1";
        QTest::newRow("feeding a child of a folded parent, then expanding")
            << "fold A; add A3 A; feed A3; expand A" << all + " A3";
        QTest::newRow("a new child enters with its parent's update") << "add A3 A; update A" << all + " A3";
        QTest::newRow("a new child of a folded node waits for the expand")
            << "fold A; add A3 A; update A; expand A" << all + " A3";
        QTest::newRow("updating a parent brings no hidden child back") << "hide A2; update A; feed A" << "A A1 A1a A1b B B1";
        // A1a is itself marked shown and all its ancestors are expanded, but it waits below the
        // hidden A1. Feeding it directly must not put it in the model ahead of its parent.
        QTest::newRow("an update keeps a node waiting under a parent hidden while folded away out")
            << "fold A; hide A1; expand A; update A1a; feed A1b" << "A A2 A2a B B1";
        QTest::newRow("an update keeps a node waiting under a parent hidden without recursion out")
            << "hideNR A1; fold A; expand A; update A1a; feed A1b" << "A A2 A2a B B1";
        QTest::newRow("nodes kept out by an update come back with their parent")
            << "hideNR A1; fold A; expand A; update A1a; show A1" << all;
    }

    void scripts()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        CFixture f;
        VERIFY_NODES(f);
        // An empty script yields no steps, so that row tests just the state after the fixture's
        // own feed.
        for (const QString& step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            f.run(step.trimmed());
            if (!step.trimmed().startsWith(QLatin1String("add")))  // linking alone is the host's half-step
                VERIFY_NODES(f);
        }
        QStringList want = expected.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        want.sort();
        QCOMPARE(f.keys(), want);
    }

    // A removed node's status goes with it, also below a node hidden without
    // recursion, so a tree with churn keeps as many statuses as nodes.
    void removedNodesTakeTheirStatuses()
    {
        CFixture f;
        f.run(QStringLiteral("hideNR A1"));
        f.run(QStringLiteral("remove A"));
        QCOMPARE(f.delegate.getStatusMap().keys(), (QStringList{"B", "B1"}));
        QCOMPARE(f.delegate.lastKey(), QStringLiteral("B"));
        // Each round adds a node and its child below B, giving four statuses: B, B1 and the two
        // new ones. One status left behind by a removal would make the next round count five.
        for (int i = 0; i < 300; ++i) {
            const QString key = QStringLiteral("C%1").arg(i);
            f.run(QStringLiteral("add %1 B").arg(key));
            f.run(QStringLiteral("add %1x %1").arg(key));
            f.nodes.updateData(f.tree[key]);
            QCOMPARE(f.delegate.getStatusMap().size(), 4);
            f.run(QStringLiteral("remove ") + key);
            // The script's remove keeps the pointers in the fixture's map, so both are dropped
            // here.
            f.tree.remove(key);
            f.tree.remove(key + QLatin1Char('x'));
        }
        QCOMPARE(f.delegate.getStatusMap().keys(), (QStringList{"B", "B1"}));
        VERIFY_NODES(f);
        QCOMPARE(f.keys(), (QStringList{"B", "B1"}));
    }

    // The calls build on one another: A must be folded before A1 counts as folded away, and the
    // last expand works because A was folded above.
    void expandAndFoldAnswerWhetherTheyActed()
    {
        CFixture f;
        QVERIFY(!f.nodes.expandItem(QStringLiteral("A")));  // already expanded
        QVERIFY(f.nodes.foldItem(QStringLiteral("A")));
        QVERIFY(!f.delegate.itemExpand(QStringLiteral("A")));
        QVERIFY(!f.nodes.foldItem(QStringLiteral("A")));
        QVERIFY(!f.nodes.foldItem(QStringLiteral("A1")));  // folded away
        QVERIFY(!f.nodes.expandItem(QStringLiteral("B1")));  // no children
        QVERIFY(f.nodes.expandItem(QStringLiteral("A")));
        QVERIFY(f.delegate.itemExpand(QStringLiteral("A")));
    }

    void statuses_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("noChildren");
        QTest::addColumn<bool>("last");
        QTest::addColumn<QStringList>("path");

        // The last flag given for a root is not compared, see the level check in statuses().
        QTest::newRow("root") << "A" << 0 << false << false << QStringList{"A"};
        QTest::newRow("first child") << "A1" << 1 << false << false << QStringList{"A", "A1"};
        QTest::newRow("last child") << "A2" << 1 << false << true << QStringList{"A", "A2"};
        QTest::newRow("leaf, not last") << "A1a" << 2 << true << false << QStringList{"A", "A1", "A1a"};
        QTest::newRow("leaf, last") << "A1b" << 2 << true << true << QStringList{"A", "A1", "A1b"};
        QTest::newRow("only child") << "B1" << 1 << true << true << QStringList{"B", "B1"};
    }

    void statuses()
    {
        QFETCH(QString, key);
        QFETCH(int, level);
        QFETCH(bool, noChildren);
        QFETCH(bool, last);
        QFETCH(QStringList, path);
        CFixture f;
        const auto map = f.delegate.getStatusMap();
        QVERIFY(map.contains(key));
        const CBaseTableColumnVHeaderDelegate::VHeaderStatus s = map.value(key);
        QCOMPARE(s.m_qsText, key);
        QCOMPARE(s.m_nLevel, level);
        QCOMPARE(s.m_bNoChildren, noChildren);
        if (level > 0)  // the delegate keeps the last-root mark itself
            QCOMPARE(s.m_bLast, last);
        QCOMPARE(s.m_qsKeyPath, path);
        QVERIFY(s.m_bExpand);
        // The row is in the model here and the flag is still false, so it cannot be read as "this
        // row is showing".
        QVERIFY(!s.m_bVisible);
        QVERIFY(s.m_bEnabled);
    }

    void nullNodesAreSkipped()
    {
        CFixture f;
        f.nodes.updateData(NodePtr());
        f.nodes.updateVHeader(NodePtr());
        f.nodes.updateVHeaderNoRecursive(NodePtr());
        // Nulls stand on both sides of the valid node, so a null may neither end the batch nor
        // spoil it.
        f.nodes.updateDatas({NodePtr(), f.make(QStringLiteral("C")), NodePtr()});
        VERIFY_NODES(f);
        QVERIFY(f.model.containData(QStringLiteral("C")));
    }

    void withoutModelNothingHappens()
    {
        CFixture f;
        // Shares the fixture's delegate but has no model. Its calls must leave the fixture alone:
        // A stays marked shown and all eight rows remain.
        CHpfTreeTableNodes bare;
        bare.setDelegate(&f.delegate);
        QVERIFY(!bare.expandItem(QStringLiteral("A")));
        QVERIFY(!bare.foldItem(QStringLiteral("A")));
        bare.hideItem(QStringLiteral("A"));
        bare.hideItemNoRecursive(QStringLiteral("A"));
        bare.showItem(QStringLiteral("A"));
        bare.removeDataByKey(QStringLiteral("A"));
        bare.updateDatas({f.tree["A"]});
        QVERIFY(!bare.getData(0));
        QVERIFY(!bare.getDataByKey(QStringLiteral("A")));
        QCOMPARE(bare.getDataIndex(f.tree["A"]), -1);
        QVERIFY(f.tree["A"]->isShow());
        QCOMPARE(f.keys().size(), 8);
    }

    void readsTreeNodesOnly()
    {
        CFixture f;
        QCOMPARE(f.nodes.getDataByKey(QStringLiteral("A1")), UW::CHpfTreeTableData::NodePtr(f.tree["A1"]));
        QVERIFY(!f.nodes.getData(-1));
        // With eight rows the valid indexes are 0 to 7, so -1 and 8 are the nearest misses on
        // either side.
        QVERIFY(!f.nodes.getData(8));
        const UW::CHpfTreeTableData::NodePtr first = f.nodes.getData(0);
        QVERIFY(first);
        QCOMPARE(f.nodes.getDataIndex(first), 0);
        f.nodes.foldItem(QStringLiteral("A"));
        // A folded-away node still belongs to the tree but has no row, hence -1.
        QCOMPARE(f.nodes.getDataIndex(f.tree["A1"]), -1);
    }
};

VANTREL_TEST_MAIN(tst_CHpfTreeTableNodes)
#include "tst_CHpfTreeTableNodes.moc"
