/*
 * Checks the tree that gives its rows integer ids: how ids are handed out and refused, where rows
 * land, how they take their look from the theme, and how the expanded state is saved and restored.
 * Tests with a recording host click or activate rows and read the node id from the event that
 * arrives. The last tests cover ownership: a row can be registered by id and yet stand in no Qt
 * tree, and a global count of live items shows whether it and its children are deleted.
 */
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "CTreeWidget.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using UW::CTreeWidget;
using VantrelTest::CRecordingWidget;

namespace {

// Counts live items, so a test sees rows that nobody deletes.
int g_liveItems = 0;

// Counts only rows that a test creates itself, not those made by addNode. The base destructor is
// virtual, so the count also falls when Qt deletes a row through a QTreeWidgetItem pointer.
class CCountedItem : public QTreeWidgetItem
{
public:
    explicit CCountedItem(const QString& text) : QTreeWidgetItem(QStringList(text)) { ++g_liveItems; }
    ~CCountedItem() override { --g_liveItems; }
};

// The point is in viewport coordinates, so the clicks go to tree.viewport() and not to the tree.
// The row must be visible, because Qt gives an empty rectangle for a row under a collapsed parent.
QPoint centreOf(CTreeWidget& tree, QTreeWidgetItem* item)
{
    return tree.visualItemRect(item).center();
}

} // namespace

class TestTreeWidget : public QObject
{
    Q_OBJECT

private slots:
    void idsStartAtOneAndSkipTakenIds()
    {
        CTreeWidget tree(7, nullptr);
        // A parent id of -1 asks for a top-level row, and this overload returns the id it chose.
        QCOMPARE(tree.addNode(QStringLiteral("a"), -1, QString(), QString()), 1);
        QCOMPARE(tree.addNode(QStringLiteral("b"), -1, QString(), QString()), 2);
        QCOMPARE(tree.topLevelItemCount(), 2);

        CTreeWidget other(7, nullptr);
        QVERIFY(other.addNode(QStringLiteral("five"), -1, 5, QString(), QString()));
        // The overload that takes an id returns a bool. A taken id is refused and the first row
        // stays as it was.
        QVERIFY(!other.addNode(QStringLiteral("again"), -1, 5, QString(), QString()));
        QCOMPARE(other.topLevelItemCount(), 1);
        QCOMPARE(other.getTreeWidgetItemByID(5)->text(0), QStringLiteral("five"));
        QVector<int> ids;
        // The counter hands out 1 to 4, finds 5 taken and goes on with 6.
        for (int i = 0; i < 5; ++i)
            ids << other.addNode(QStringLiteral("n"), -1, QString(), QString());
        QCOMPARE(ids, (QVector<int>{1, 2, 3, 4, 6}));
        // Ids handed out by the counter are just as taken as those given by a caller, and root
        // rows share the same ids.
        QVERIFY(!other.addRootNode(QStringLiteral("taken"), 6, QString(), QString(), QSize()));
    }

    void parentsAndCounterAcrossClears()
    {
        CTreeWidget tree(1, nullptr);
        const int root = tree.addNode(QStringLiteral("账户"), -1, QString(), QString());
        const int child = tree.addNode(QStringLiteral("子账户"), root, QString(), QString());
        // No row has id 99, so this one is placed at the top level instead of being refused. It
        // gets id 3.
        const int stray = tree.addNode(QStringLiteral("无父"), 99, QString(), QString());
        QCOMPARE(tree.getTreeWidgetItemByID(child)->parent(), tree.getTreeWidgetItemByID(root));
        QVERIFY(!tree.getTreeWidgetItemByID(stray)->parent());
        QCOMPARE(tree.topLevelItemCount(), 2);

        tree.clear();
        QCOMPARE(tree.topLevelItemCount(), 0);
        QVERIFY(!tree.getTreeWidgetItemByID(root));
        // clear forgets the rows but not the counter: 1 to 3 were used, so 4 follows. An id kept
        // from before the clear therefore cannot match a new row.
        QCOMPARE(tree.addNode(QStringLiteral("x"), -1, QString(), QString()), 4);
        tree.deleteAllNodes();
        // deleteAllNodes also starts the counter again, so from here old ids can come back for
        // other rows.
        QCOMPARE(tree.addNode(QStringLiteral("y"), -1, QString(), QString()), 1);
    }

    void rowsUseThemeColourIconFontAndSize()
    {
        UW::lumaret()->setColor(QStringLiteral("clr_text_default"), QColor(1, 2, 3));
        CTreeWidget tree(1, nullptr);
        const int id = tree.addRootNode(QStringLiteral("r"), QString(), QStringLiteral("fnt_default_normal"), QSize(100, 24));
        QTreeWidgetItem* item = tree.getTreeWidgetItemByID(id);
        QCOMPARE(item->foreground(0).color(), QColor(1, 2, 3));
        QCOMPARE(item->sizeHint(0), QSize(100, 24));
        QCOMPARE(item->font(0), *UW::lumaret()->getFont(QStringLiteral("fnt_default_normal")));
        QVERIFY(tree.addRootNode(QStringLiteral("s"), 50, QString(), QString(), QSize(100, 24)));
        QCOMPARE(tree.getTreeWidgetItemByID(50)->sizeHint(0), QSize(100, 24));
        const int plain = tree.addRootNode(QStringLiteral("t"), QString(), QString(), QSize());
        // A default QSize is invalid and reads (-1, -1), the same as a row whose size hint was
        // never set.
        QCOMPARE(tree.getTreeWidgetItemByID(plain)->sizeHint(0), QSize(-1, -1));
        UW::lumaret()->resetTheme();
    }

    void expandStatusRoundTrips()
    {
        CTreeWidget tree(1, nullptr);
        const int a = tree.addNode(QStringLiteral("a"), -1, QString(), QString());
        const int a1 = tree.addNode(QStringLiteral("a1"), a, QString(), QString());
        tree.addNode(QStringLiteral("a11"), a1, QString(), QString());
        const int b = tree.addNode(QStringLiteral("b"), -1, QString(), QString());
        tree.addNode(QStringLiteral("b1"), b, QString(), QString());

        // Everything opens except a1, so the saved map holds both true and false.
        tree.expandAllExcept(a1);
        QVERIFY(tree.isNodeExpanded(a));
        QVERIFY(!tree.isNodeExpanded(a1));
        QVERIFY(tree.isNodeExpanded(b));
        QMap<int, bool> saved = tree.saveExpandStatus();
        // Each registered row has an entry, leaves included: a, a1, a11, b and b1.
        QCOMPARE(saved.size(), 5);

        tree.expandAll();
        // Now a1 is open and b is closed, the reverse of the saved state, so restoring has to both
        // open and close rows.
        tree.setNodeExpanded(b, false);
        saved.insert(1000, true); // no longer registered: skipped
        tree.setExpandStatus(saved);
        QMap<int, bool> expected = saved;
        expected.remove(1000);
        QCOMPARE(tree.saveExpandStatus(), expected);
        QVERIFY(tree.isNodeExpanded(a));
        QVERIFY(!tree.isNodeExpanded(a1));
        QVERIFY(tree.isNodeExpanded(b));
        QVERIFY(!tree.isNodeExpanded(1000));
    }

    void currentAndClickEventsCarryNodeIds()
    {
        CRecordingWidget host;
        host.resize(200, 200);
        auto* tree = new CTreeWidget(9, &host);
        tree->resize(200, 200);
        const int a = tree->addNode(QStringLiteral("甲"), -1, QString(), QString());
        const int b = tree->addNode(QStringLiteral("乙"), -1, QString(), QString());
        // This row is added through Qt's own call, so the tree has no id for it.
        auto* foreign = new QTreeWidgetItem(QStringList(QStringLiteral("外")));
        tree->addTopLevelItem(foreign);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        tree->activeNode(b);
        // A count of one also shows that adding the rows and showing the window sent no such
        // event.
        QCOMPARE(host.count(UW::EVT_TREE_WIDGET_CURRENT_CHANGED), 1);
        auto event = host.last(UW::EVT_TREE_WIDGET_CURRENT_CHANGED);
        QCOMPARE(event.id, 9);
        QCOMPARE(event.value, b);
        QCOMPARE(event.text, QStringLiteral("乙"));
        QCOMPARE(tree->getCurrentNodeId(), b);
        // An unknown id leaves the current row alone, so no event follows.
        tree->activeNode(12345);
        QCOMPARE(host.count(UW::EVT_TREE_WIDGET_CURRENT_CHANGED), 1);

        // A change to no current item sends nothing.
        tree->setCurrentItem(nullptr);
        QCOMPARE(host.count(UW::EVT_TREE_WIDGET_CURRENT_CHANGED), 1);
        QCOMPARE(tree->getCurrentNodeId(), -1);

        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          centreOf(*tree, tree->getTreeWidgetItemByID(a)));
        event = host.last(UW::EVT_TREE_WIDGET_ITEM_CLICKED);
        QCOMPARE(event.value, a);
        QCOMPARE(event.text, QStringLiteral("甲"));
        QCOMPARE(event.data, static_cast<void*>(nullptr));

        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, centreOf(*tree, foreign));
        event = host.last(UW::EVT_TREE_WIDGET_ITEM_CLICKED);
        // A row without an id is still reported, with -1 and its text. The click also makes it
        // current, and that event carries -1 too.
        QCOMPARE(event.value, -1);
        QCOMPARE(event.text, QStringLiteral("外"));
        QCOMPARE(host.last(UW::EVT_TREE_WIDGET_CURRENT_CHANGED).value, -1);
    }

    void clickOnRowAddedUnderAnItemReportsItsId()
    {
        CRecordingWidget host;
        host.resize(200, 200);
        auto* tree = new CTreeWidget(3, &host);
        tree->resize(200, 200);
        const int root = tree->addNode(QStringLiteral("root"), -1, QString(), QString());
        const int leaf = tree->addNode(tree->getTreeWidgetItemByID(root), QStringLiteral("leaf"));
        // The leaf must be on screen to be clicked, and it is hidden until its parent is expanded.
        tree->setNodeExpanded(root, true);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier,
                          centreOf(*tree, tree->getTreeWidgetItemByID(leaf)));
        QCOMPARE(host.last(UW::EVT_TREE_WIDGET_ITEM_CLICKED).value, leaf);
    }

    // Rows registered under no item stand in no Qt tree, so the tree itself
    // must delete them with its other rows.
    void detachedRowsAreDeleted_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("clear") << 0;
        QTest::newRow("deleteAllNodes") << 1;
        QTest::newRow("destructor") << 2;
    }

    void detachedRowsAreDeleted()
    {
        QFETCH(int, how);
        // The count is global and earlier data rows use it as well, so each run starts from zero.
        g_liveItems = 0;
        auto* tree = new CTreeWidget(1, nullptr);
        // A null parent item registers the row by id without placing it in the tree, so Qt's own
        // clean-up does not reach it.
        const int detached = tree->addNode(nullptr, QStringLiteral("alone"));
        QTreeWidgetItem* item = tree->getTreeWidgetItemByID(detached);
        QVERIFY(item);
        QVERIFY(!item->treeWidget());
        // Counted children under the detached row and in the tree itself.
        item->addChild(new CCountedItem(QStringLiteral("under alone")));
        tree->addTopLevelItem(new CCountedItem(QStringLiteral("in tree")));
        // One counted row hangs under the detached row and one stands in the tree, so forgetting
        // either of them would leave 1.
        QCOMPARE(g_liveItems, 2);
        if (how == 0)
            tree->clear();
        else if (how == 1)
            tree->deleteAllNodes();
        // In the destructor case nothing has been deleted yet, so the check has to wait for the
        // delete below.
        if (how != 2)
            QCOMPARE(g_liveItems, 0);
        delete tree;
        QCOMPARE(g_liveItems, 0);
    }

    void detachedRowTakenIntoTheTreeIsDeletedOnce()
    {
        g_liveItems = 0;
        CTreeWidget tree(1, nullptr);
        const int id = tree.addNode(nullptr, QStringLiteral("later placed"));
        QTreeWidgetItem* item = tree.getTreeWidgetItemByID(id);
        item->addChild(new CCountedItem(QStringLiteral("c")));
        // The row now belongs to Qt although it was registered as detached, so the clean-up must
        // look at where a row stands now and not at how it was added.
        tree.addTopLevelItem(item);
        tree.clear(); // Qt's clear deletes it; the tree must not delete it again
        QCOMPARE(g_liveItems, 0);
    }
};

VANTREL_TEST_MAIN(TestTreeWidget)
#include "tst_CTreeWidget.moc"
