/*
 * Checks how a table model turns a tree of linked nodes into flat rows, and how it keeps a second
 * store, the hidden map, for nodes held back from the rows. Most tests build the same seven-node
 * tree, set fold or show flags, feed nodes to a fresh model and compare the keys that come out.
 * Folding and links are read while a node is added, so the flags must be set before. The model
 * shares the nodes with the tree, so removing rows must leave the links alone. Where row order is
 * not the point, keys are sorted before they are compared.
 */
#include <thread>

#include <QMap>

#include "CBaseTableColumnVHeaderDelegate.h"
#include "TreeTestRows.h"
#include "VantrelTest.h"

using namespace TreeTest;

namespace {

// Must be used directly in a test slot, since QVERIFY2 returns from the function around it when
// the check fails.
#define VERIFY_MODEL(m)                                      \
    do {                                                     \
        QString why;                                         \
        QVERIFY2((m).checkInvariants(&why), qPrintable(why)); \
    } while (0)

// r ── a ── a1, a2
//   └─ b ── b1
// with a1x below a1 for the deeper cases.
struct CTree
{
    CTree()
    {
        // The nodes are all made before the first link, because link() looks both ends up by key.
        for (const char* key : {"r", "a", "a1", "a2", "a1x", "b", "b1"})
            nodes.insert(QLatin1String(key), node(QLatin1String(key)));
        link("r", "a");
        link("r", "b");
        link("a", "a1");
        link("a", "a2");
        link("a1", "a1x");
        link("b", "b1");
    }
    ~CTree()
    {
        // Parents and children hold each other, so dropping the map alone would free nothing. The
        // destructor also runs when a failed check leaves the test early.
        for (const NodePtr& n : nodes)
            n->clear();  // breaks the parent-child cycles
    }
    // Both keys must already be in the map: for an unknown one, operator[] inserts a null pointer,
    // which is then dereferenced.
    void link(const QString& parent, const QString& child) { nodes[parent]->appendChild(nodes[child]); }
    // value() does not insert, so an unknown key gives null and the map keeps its size.
    NodePtr operator[](const QString& key) const { return nodes.value(key); }

    QMap<QString, NodePtr> nodes;
};

// Works on a copy. The order is plain text, "a1", "a1x", "a2", and the expected lists in the
// tables must be written the same way.
QStringList sorted(QStringList keys)
{
    keys.sort();
    return keys;
}

} // namespace

// Tests the model through its public calls. VERIFY_MODEL follows the changes, so that the model's
// own invariants are checked besides the rows.
class tst_CHpfTreeTableModel : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { releaseNodes(); }

    // A node comes with its children while it and its parent are expanded,
    // whatever the children's show flags.
    void addData_data()
    {
        QTest::addColumn<QStringList>("folded");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("added");
        QTest::addColumn<bool>("recursive");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("collapsed root alone") << QStringList{"r"} << QStringList{} << "r" << true
                                              << QStringList{"r"};
        // The folded "b" and "a1" become rows themselves, but "b1" and "a1x" below them do not.
        QTest::newRow("expanded root with expanded subtree")
            << QStringList{"b", "a1"} << QStringList{} << "r" << true << QStringList{"a", "a1", "a2", "b", "r"};
        QTest::newRow("whole tree") << QStringList{} << QStringList{} << "r" << true
                                    << QStringList{"a", "a1", "a1x", "a2", "b", "b1", "r"};
        // "a2" and "b" are hidden and still become rows, and so does "b1" below the hidden "b".
        // Only "a1x" is missing, because "a1" is folded.
        QTest::newRow("hidden children come along") << QStringList{"a1"} << QStringList{"a2", "b"} << "r" << true
                                                    << QStringList{"a", "a1", "a2", "b", "b1", "r"};
        // "a" itself is unfolded, but its parent is not, so its children stay out.
        QTest::newRow("below a collapsed ancestor alone") << QStringList{"r"} << QStringList{} << "a" << true
                                                          << QStringList{"a"};
        QTest::newRow("expanded inner node") << QStringList{} << QStringList{} << "a" << true
                                             << QStringList{"a", "a1", "a1x", "a2"};
        QTest::newRow("no recursion") << QStringList{} << QStringList{} << "r" << false << QStringList{"r"};
    }
    void addData()
    {
        QFETCH(QStringList, folded);
        QFETCH(QStringList, hidden);
        QFETCH(QString, added);
        QFETCH(bool, recursive);
        QFETCH(QStringList, rows);
        CTree tree;
        // Folding comes before the add, because the add decides then which children come along.
        for (const QString& key : folded)
            tree[key]->setExpanded(false);
        for (const QString& key : hidden)
            tree[key]->setShow(false);
        // Declared after the tree, so the model is destroyed first and the tree clears its nodes
        // afterwards.
        CTreeModel model;
        if (recursive)
            model.addData(tree[added]);
        else
            model.addDataNoRecursive(tree[added]);
        VERIFY_MODEL(model);
        QCOMPARE(sorted(model.visibleKeys()), rows);
        // The model must hand back the very node that was added, not an equal one.
        for (const QString& key : rows)
            QCOMPARE(model.getDataByKey(key).get(), static_cast<UW::IBaseHpfTableData*>(tree[key].get()));
        QCOMPARE(model.hiddenSize(), 0);
    }

    // Children the model lacks come in, unless they wait in the hidden map,
    // whose entry then takes the node handed over.
    void updateData()
    {
        CTree tree;
        tree["a1"]->setExpanded(false);
        CTreeModel model;
        model.addDataNoRecursive(tree["r"]);
        // Has the same key as the tree's "a" but is another node, which makes it visible whether
        // the hidden entry is replaced.
        NodePtr staleA = node("a");
        model.insertHiddenData(staleA, true);
        // "b" is missing, so it comes in with "b1". "a" waits in the hidden map, so it does not
        // become a row and its children stay out too, but its entry now holds the tree's node.
        model.updateData(tree["r"]);
        VERIFY_MODEL(model);
        QCOMPARE(sorted(model.visibleKeys()), (QStringList{"b", "b1", "r"}));
        QCOMPARE(model.getHiddenDataByKey("a").get(), tree["a"].get());
        QCOMPARE(model.getDataByKey("r").get(), static_cast<UW::IBaseHpfTableData*>(tree["r"].get()));

        // A folded node brings no children.
        tree["a"]->setExpanded(false);
        // With false the call takes the key out of the hidden map, so "a" can come back as an
        // ordinary row.
        model.insertHiddenData(tree["a"], false);
        model.addDataNoRecursive(tree["a"]);
        model.updateData(tree["a"]);
        VERIFY_MODEL(model);
        QCOMPARE(sorted(model.visibleKeys()), (QStringList{"a", "b", "b1", "r"}));
    }

    void updateHiddenData()
    {
        CTree tree;
        CTreeModel model;
        NodePtr stale = node("b");
        model.insertHiddenData(stale, true);
        // The key is in the hidden map, so only the entry changes and no row appears.
        model.updateHiddenData(tree["b"]);
        QCOMPARE(model.getHiddenDataByKey("b").get(), tree["b"].get());
        QCOMPARE(model.size(), 0);
        // Not hidden: added with its subtree.
        model.updateHiddenData(tree["a"]);
        VERIFY_MODEL(model);
        QCOMPARE(sorted(model.visibleKeys()), (QStringList{"a", "a1", "a1x", "a2"}));
        // The one entry left is "b", as adding "a" did not touch the map.
        QCOMPARE(model.hiddenSize(), 1);
        model.insertHiddenData(tree["b"], false);
        QVERIFY(!model.getHiddenDataByKey("b"));
        QVERIFY(!model.getHiddenDataByKey("unknown"));
    }

    // The node, found in the model or the hidden map, and its whole subtree
    // leave both, also below a node the model does not hold.
    void removeDataByKey_data()
    {
        QTest::addColumn<QStringList>("inModel");
        QTest::addColumn<QStringList>("hidden");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("hiddenAfter");
        const QStringList all{"a", "a1", "a1x", "a2", "b", "b1", "r"};
        const QStringList b1{"b1"};
        // "b1" is a row and a hidden entry at once. It is not below "a", so both stay.
        QTest::newRow("inner node") << all << b1 << "a" << QStringList{"b", "b1", "r"} << b1;
        // "b1" is below the root, so its hidden entry goes along with the rows.
        QTest::newRow("root") << all << b1 << "r" << QStringList{} << QStringList{};
        QTest::newRow("leaf") << all << b1 << "a2" << QStringList{"a", "a1", "a1x", "b", "b1", "r"} << b1;
        QTest::newRow("unknown key") << all << b1 << "zz" << all << b1;
        // "a1" is not in the model, yet "a1x" below it goes. The subtree is followed through the
        // node links and not through the rows.
        QTest::newRow("rows below a gap go too") << QStringList{"a", "a1x", "r"} << b1 << "r" << QStringList{}
                                                 << QStringList{};
        QTest::newRow("a hidden node takes its rows in the model along")
            << QStringList{"r", "b", "a1", "a1x", "a2"} << QStringList{"a", "b1"} << "a" << QStringList{"b", "r"}
            << b1;
        QTest::newRow("a hidden leaf leaves the map") << QStringList{"a", "b", "r"} << b1 << "b1"
                                                      << QStringList{"a", "b", "r"} << QStringList{};
        // "a" is in neither store, so there is no node to start from, and its descendants "a1" and
        // "a1x" stay.
        QTest::newRow("a key neither held nor hidden") << QStringList{"r", "a1", "a1x"} << b1 << "a"
                                                       << QStringList{"a1", "a1x", "r"} << b1;
    }
    void removeDataByKey()
    {
        QFETCH(QStringList, inModel);
        QFETCH(QStringList, hidden);
        QFETCH(QString, removed);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, hiddenAfter);
        CTree tree;
        CTreeModel model;
        // Adds the rows one at a time without their children, so the model holds exactly the
        // listed keys, gaps included.
        for (const QString& key : inModel)
            model.addDataNoRecursive(tree[key]);
        for (const QString& key : hidden)
            model.insertHiddenData(tree[key], true);
        model.removeDataByKey(removed);
        VERIFY_MODEL(model);
        QCOMPARE(sorted(model.visibleKeys()), rows);
        QStringList stillHidden;
        // QMap gives its keys in sorted order, so the result needs no sorting before the compare.
        for (const QString& key : tree.nodes.keys())
            if (model.getHiddenDataByKey(key))
                stillHidden << key;
        QCOMPARE(stillHidden, hiddenAfter);
        // The links stay.
        QCOMPARE(tree["r"]->size(), 2);
        QCOMPARE(tree["a"]->size(), 2);
        QCOMPARE(tree["a"]->parent().get(), tree["r"].get());
    }

    // The rows below a node leave both lists in one step while the lists
    // are in order, filtered rows too; out of order nothing changes.
    void removeRowsBelow_data()
    {
        QTest::addColumn<QString>("filteredOut");  // keys containing it fail the filter
        QTest::addColumn<bool>("manualOrder");
        QTest::addColumn<QString>("unlinked");     // its child links emptied
        QTest::addColumn<QString>("node");
        QTest::addColumn<bool>("done");
        QTest::addColumn<QStringList>("visible");
        QTest::addColumn<QStringList>("all");
        const QStringList whole{"a", "a1", "a1x", "a2", "b", "b1", "r"};
        // The node itself stays and only the rows below it go.
        QTest::newRow("inner node") << "" << false << "" << "a" << true << QStringList{"a", "b", "b1", "r"}
                                    << QStringList{"a", "b", "b1", "r"};
        QTest::newRow("root") << "" << false << "" << "r" << true << QStringList{"r"} << QStringList{"r"};
        // Having nothing below counts as done, so the answer is true although no row leaves.
        QTest::newRow("leaf") << "" << false << "" << "a2" << true << whole << whole;
        // "a2" is already out of the visible list because of the filter, but it must leave the
        // full list as well.
        QTest::newRow("a filtered row below") << "a2" << false << "" << "a" << true << QStringList{"a", "b", "b1", "r"}
                                              << QStringList{"a", "b", "b1", "r"};
        // The text "a1" is also part of "a1x", so both fail the filter. The call then takes "a1x"
        // out of the full list, while "a1" stays there.
        QTest::newRow("below a filtered node") << "a1" << false << "" << "a1" << true
                                               << QStringList{"a", "a2", "b", "b1", "r"}
                                               << QStringList{"a", "a1", "a2", "b", "b1", "r"};
        QTest::newRow("out of order") << "" << true << "" << "a" << false << whole << whole;
        // The run ends at a row the links do not reach; the caller removes
        // the rest row by row.
        QTest::newRow("a row the links do not reach") << "" << false << "a1" << "a" << true
                                                      << QStringList{"a", "a1x", "a2", "b", "b1", "r"}
                                                      << QStringList{"a", "a1x", "a2", "b", "b1", "r"};
    }
    void removeRowsBelow()
    {
        QFETCH(QString, filteredOut);
        QFETCH(bool, manualOrder);
        QFETCH(QString, unlinked);
        QFETCH(QString, node);
        QFETCH(bool, done);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, all);
        CTree tree;
        CTreeModel model;
        // Sorting first keeps the lists in order as rows come in, which removeRowsBelow needs to
        // take a node's rows out in one step.
        model.sortByColumnID(0, 0);
        model.addData(tree["r"]);
        // Emptied after the add, so "a1x" is still a row that no list reaches. Removing below "a"
        // then takes "a1", stops at "a1x" and leaves "a2" behind it too.
        if (!unlinked.isEmpty())
            tree[unlinked]->clear();
        if (!filteredOut.isEmpty()) {
            QPair<UW::EFilterType, QSet<QString>> filter(UW::FT_NOT_CONTAIN, {filteredOut});
            model.filterColumn(0, filter);
        }
        // Swapping two rows by hand breaks the sorted order, so the call must answer false and
        // leave both lists as they are.
        if (manualOrder)
            model.exchangeRowIndex(0, 2);
        QCOMPARE(model.removeRowsBelow(tree[node]), done);
        VERIFY_MODEL(model);
        QCOMPARE(sorted(model.visibleKeys()), visible);
        QStringList allKeys;
        for (const auto& row : model.getAllDatas())
            allKeys << row->getKey();
        QCOMPARE(sorted(allKeys), all);
        QCOMPARE(model.hiddenSize(), 0);
    }

    void clearEmptiesRowsAndHiddenMap()
    {
        CTree tree;
        CTreeModel model;
        model.addData(tree["r"]);
        // This node belongs to no tree and is no row, so only emptying the hidden map can make it
        // go.
        model.insertHiddenData(node("h"), true);
        model.clear();
        VERIFY_MODEL(model);
        QCOMPARE(model.size(), 0);
        QCOMPARE(model.hiddenSize(), 0);
        QVERIFY(!model.getHiddenDataByKey("h"));
    }

    // Every call here that takes a node gets a null one, with both values of the hidden flag, and
    // must add nothing to either store.
    void nullNodesAreSkipped()
    {
        CTreeModel model;
        const UW::CHpfTreeTableModel::NodePtr none;
        model.addData(none);
        model.addDataNoRecursive(none);
        model.updateData(none);
        model.updateHiddenData(none);
        model.insertHiddenData(none, true);
        model.insertHiddenData(none, false);
        VERIFY_MODEL(model);
        QCOMPARE(model.size(), 0);
        QCOMPARE(model.hiddenSize(), 0);
    }

    // Sorted by the tree column, children stay under their parents and
    // siblings follow the order.
    void sortByTreeColumn_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("ascending") << 0 << QStringList{"r", "a", "a1", "a1x", "a2", "b", "b1"};
        // Only siblings change places: "b" goes before "a" and "a2" before "a1", but a parent
        // still stands before its children.
        QTest::newRow("descending") << 1 << QStringList{"r", "b", "b1", "a", "a2", "a1", "a1x"};
    }
    void sortByTreeColumn()
    {
        QFETCH(int, order);
        QFETCH(QStringList, rows);
        CTree tree;
        // The delegate is declared before the model that gets its address, so it outlives the
        // model, also when a check returns early.
        UW::CBaseTableColumnVHeaderDelegate names;
        names.setSortOrder(order);
        // The map runs in key order, so "a" gets its status before its parent "r". The statuses
        // must not depend on parents coming first.
        for (const NodePtr& n : tree.nodes) {
            UW::CBaseTableColumnVHeaderDelegate::VHeaderStatus s;
            s.m_qsText = n->name();
            s.m_nLevel = n->level();
            // The path runs from the root down to the node. For "a1x" it is "r", "a", "a1", "a1x",
            // with level 3.
            s.m_qsKeyPath = n->getIndexFromName();
            s.m_bNoChildren = n->isEmpty();
            names.setStatus(n->parent() ? n->parent()->getKey() : QString(), n->getKey(), s, true);
        }
        CTreeModel model;
        model.setColumnDelegate(0, &names);
        model.addData(tree["r"]);
        model.sortByColumnID(0, order);
        VERIFY_MODEL(model);
        QCOMPARE(model.visibleKeys(), rows);
        // A row fed after the sort lands at its place too.
        NodePtr a3 = node("a3");
        // Put into the map before linking, because link() finds nodes there. The tree's destructor
        // then clears this node too.
        tree.nodes.insert("a3", a3);
        tree.link("a", "a3");
        UW::CBaseTableColumnVHeaderDelegate::VHeaderStatus s;
        s.m_nLevel = 2;
        s.m_qsKeyPath = a3->getIndexFromName();
        // The status is set before the row is added, so the sort column already knows its level
        // and path when the place is chosen.
        names.setStatus("a", "a3", s, true);
        model.addData(a3);
        VERIFY_MODEL(model);
        const QStringList keys = model.visibleKeys();
        // Ascending, "a3" follows "a2", which has no rows of its own in between. Descending, it is
        // the first of the siblings and stands right after "a".
        QCOMPARE(keys.indexOf("a3"), order == 0 ? keys.indexOf("a2") + 1 : keys.indexOf("a") + 1);
        model.setColumnDelegate(0, nullptr);
    }

    void ownerThread()
    {
        CTreeModel model;
        QVERIFY(model.onOwnerThread());
        bool elsewhere = true;
        // The result is only stored on the other thread and checked after the join, so no two
        // threads touch it at once, and QVERIFY, which returns on failure, stays in the test
        // function. It starts as true, so a thread that wrote nothing would fail the test.
        std::thread other([&] { elsewhere = model.onOwnerThread(); });
        other.join();
        QVERIFY(!elsewhere);
    }
};

VANTREL_TEST_MAIN(tst_CHpfTreeTableModel)
#include "tst_CHpfTreeTableModel.moc"
