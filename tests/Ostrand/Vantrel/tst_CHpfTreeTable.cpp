/*
 * Tests a tree table together with its model and its row-header delegate. The fixture feeds two
 * root nodes into the table; the tests then fold, hide, show, remove or click rows and compare the
 * model's visible keys with the expected display order. A signal spy tells two paths apart: a
 * click on the expand box or an expand event emits itemStatus, while direct calls such as foldItem
 * emit nothing. Further tests swap or take away the model, which replaces or drops the delegate
 * too, and keep the name tip on the screen.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>

#include "CBaseHpfTablePanel.h"
#include "CBaseTableColumnVHeaderDelegate.h"
#include "CBaseTableTipWidget.h"
#include "CHpfTreeTable.h"
#include "CLumaret.h"
#include "EventTypes.h"
#include "IBaseTablePanelColumn.h"
#include "TreeTestRows.h"
#include "VantrelTest.h"

using namespace TreeTest;
using UW::CHpfTreeTable;

namespace {

// The protected parts a host's subclass reaches.
class CTable : public CHpfTreeTable
{
public:
    using CHpfTreeTable::CHpfTreeTable;
    using CHpfTreeTable::getColumnAdjustedWidth;
    using CHpfTreeTable::handleEvent;
};

// A ── A1 ── A1a, A1b
//   └─ A2
// B ── B1
// fed as roots into a shown table.
struct CFixture
{
    // Tests that click, or place the tip, need a window on the screen; those that just call the
    // table pass false and skip the wait.
    explicit CFixture(bool show = true)
    {
        for (const char* key : {"A", "A1", "A1a", "A1b", "A2", "B", "B1"})
            tree[QLatin1String(key)] = node(QLatin1String(key));
        // The links are made before the table is fed, because it is handed the roots alone and
        // finds the other nodes through them.
        link("A", "A1");
        link("A1", "A1a");
        link("A1", "A1b");
        link("A", "A2");
        link("B", "B1");
        table.resize(400, 300);
        table.setDataModel(&model, 0);
        for (const char* key : {"A", "B"})
            table.updateVHeader(tree[QLatin1String(key)]);
        // Two roots are passed, yet seven rows appear: linked descendants come along, expanded.
        table.updateDatas({tree["A"], tree["B"]}, true);
        if (show) {
            table.show();
            QVERIFY(QTest::qWaitForWindowExposed(&table));
        }
    }

    void link(const QString& parent, const QString& child) { tree[parent]->appendChild(tree[child]); }
    QWidget* treeColumn() { return table.getPanel()->getColumn(0); }
    int rowMiddle(int row)
    {
        // Rows of the theme's item height under a 1-px split line.
        const int item = UW::lumaret()->getSize(QStringLiteral("siz_standard_table_item_height"));
        // Each row takes the item height plus its split line. With an item height of 24, row 0 has
        // its middle at 0 + 1 + 12 = 13 and row 1 at 25 + 1 + 12 = 38.
        return (item + 1) * row + 1 + item / 2;
    }

    // Members are destroyed in reverse order, so the model, declared before the table, outlives
    // the table that points to it.
    CTreeModel model;
    CTable table{4711};
    QMap<QString, NodePtr> tree;
};

// The fully expanded tree in display order; a key's index here is its row number for the clicks.
const QStringList kAll{"A", "A1", "A1a", "A1b", "A2", "B", "B1"};

} // namespace

class tst_CHpfTreeTable : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and data row, when the fixture, a local of the
    // test, is already gone.
    void cleanup() { releaseNodes(); }

    void treeColumnAndFlags()
    {
        CFixture f;
        QCOMPARE(int(f.table.flag() & 0x100240), 0);
        QVERIFY(f.table.columnLocked(0));
        // Eighty wide letters need far more than the column's 100 pixels, so the two width checks
        // can tell the delegate's wish from the table's answer.
        f.tree["A1a"]->setName(QString(80, QLatin1Char('W')));
        f.table.updateVHeader(f.tree["A"]);
        QCOMPARE(f.table.getColumnAdjustedWidth(0), 100);
        QVERIFY(f.table.vHeader());
        QVERIFY(f.table.vHeader()->getAdjustedWidth() > 100);  // the long name is there, the table ignores it
        // What a header click asks: no sort without the sort flag.
        const QStringList before = f.model.visibleKeys();
        QCOMPARE(before, kAll);
        // The call is made as a header click would make it, and the row order has to stay as it
        // was.
        f.table.getPanel()->reverseSortByColumn(0);
        QCOMPARE(f.model.visibleKeys(), before);
    }

    // The level sets how far to the right the box lies, the row how far down. The last two columns
    // give the state the signal must report and the rows left afterwards.
    void expandBoxPress_data()
    {
        QTest::addColumn<QString>("folded");  // folded before the press, "" for none
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("expand");
        QTest::addColumn<QStringList>("rows");

        QTest::newRow("an expanded root folds") << "" << 0 << 0 << "A" << false << QStringList{"A", "B", "B1"};
        QTest::newRow("a folded root expands") << "A" << 0 << 0 << "A" << true << kAll;
        // Folding the inner node hides its two leaves, while its sibling A2 stays.
        QTest::newRow("an expanded child folds")
            << "" << 1 << 1 << "A1" << false << QStringList{"A", "A1", "A2", "B", "B1"};
        // B is at row 5 because the five rows of A's branch, 0 to 4, stand above it.
        QTest::newRow("the second root folds") << "" << 5 << 0 << "B" << false << QStringList{"A", "A1", "A1a", "A1b", "A2", "B"};
    }

    void expandBoxPress()
    {
        QFETCH(QString, folded);
        QFETCH(int, row);
        QFETCH(int, level);
        QFETCH(QString, key);
        QFETCH(bool, expand);
        QFETCH(QStringList, rows);
        CFixture f;
        // Folding happens before the spy exists, so the single signal counted below can come only
        // from the click.
        if (!folded.isEmpty())
            f.table.foldItem(folded);
        QSignalSpy spy(&f.table, &CHpfTreeTable::itemStatus);
        // Each level shifts the box by 18 pixels: x is 13 for a root and 31 for a child of a root.
        QTest::mouseClick(f.treeColumn(), Qt::LeftButton, {}, QPoint(level * 18 + 13, f.rowMiddle(row)));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), key);
        QCOMPARE(spy.at(0).at(1).toBool(), expand);
        QCOMPARE(f.model.visibleKeys(), rows);
        QCOMPARE(f.table.vHeader()->itemExpand(key), expand);
    }

    void pressOutsideTheBoxDoesNothing()
    {
        CFixture f;
        QSignalSpy spy(&f.table, &CHpfTreeTable::itemStatus);
        QTest::mouseClick(f.treeColumn(), Qt::LeftButton, {}, QPoint(40, f.rowMiddle(0)));  // on the name
        // At level 2 a box would be at 2 * 18 + 13 = 49, but row 2 is the leaf A1a, so a press at
        // that spot must do nothing.
        QTest::mouseClick(f.treeColumn(), Qt::LeftButton, {}, QPoint(18 * 2 + 13, f.rowMiddle(2)));  // a leaf
        QCOMPARE(spy.count(), 0);
        QCOMPARE(f.model.visibleKeys(), kAll);
    }

    void pressEventSignalsEvenWhenNothingChanged_data()
    {
        // A mark of 0 asks to expand and 1 asks to fold, as the expected flag in each row shows.
        QTest::addColumn<int>("mark");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("expand");

        QTest::newRow("expand asked of an expanded row") << 0 << "A" << true;
        QTest::newRow("fold asked of a leaf") << 1 << "A2" << false;
        QTest::newRow("a key outside the model") << 1 << "nowhere" << false;
    }

    void pressEventSignalsEvenWhenNothingChanged()
    {
        QFETCH(int, mark);
        QFETCH(QString, key);
        QFETCH(bool, expand);
        CFixture f(false);
        QSignalSpy spy(&f.table, &CHpfTreeTable::itemStatus);
        // The event goes straight to the handler, past the mouse code, so the table need not be
        // shown. The signal repeats what was asked, even if no row changes or the key is unknown.
        QVERIFY(f.table.handleEvent(UW::EVT_VHEADER_EXPAND_CLICKED, mark, 0, key, nullptr));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toString(), key);
        QCOMPARE(spy.at(0).at(1).toBool(), expand);
        QCOMPARE(f.model.visibleKeys(), kAll);
    }

    void hostCallsEmitNothing()
    {
        CFixture f(false);
        QSignalSpy spy(&f.table, &CHpfTreeTable::itemStatus);
        f.table.foldItem(QStringLiteral("A1"));
        // Folding A after A1 leaves two nested folds, so that expanding A alone can show whether
        // the inner one was remembered.
        f.table.foldItem(QStringLiteral("A"));
        // A1 is not among the visible rows now, so this call must not clear its fold either; the
        // check after A is expanded relies on that.
        f.table.expandItem(QStringLiteral("A1"));  // folded away: nothing
        f.table.expandItem(QStringLiteral("nowhere"));
        f.table.foldItem(QStringLiteral("nowhere"));
        QCOMPARE(f.model.visibleKeys(), (QStringList{"A", "B", "B1"}));
        f.table.expandItem(QStringLiteral("A"));
        // The folded branch stays folded.
        QCOMPARE(f.model.visibleKeys(), (QStringList{"A", "A1", "A2", "B", "B1"}));
        QCOMPARE(spy.count(), 0);
    }

    void showAndHideThroughTheTable()
    {
        CFixture f(false);
        // Hiding a node takes its whole branch away: A1a and A1b go with A1.
        f.table.hideItem(QStringLiteral("A1"), true);
        QCOMPARE(f.model.visibleKeys(), (QStringList{"A", "A2", "B", "B1"}));
        // A1 comes back alone; its two leaves stay out until they are shown themselves.
        f.table.showItem(QStringLiteral("A1"), true);
        QCOMPARE(f.model.visibleKeys(), (QStringList{"A", "A1", "A2", "B", "B1"}));
        // One leaf returns to its place under A1, and its sibling A1a is left out.
        f.table.showItemNoRecursive(QStringLiteral("A1b"), true);
        QCOMPARE(f.model.visibleKeys(), (QStringList{"A", "A1", "A1b", "A2", "B", "B1"}));

        f.table.foldItem(QStringLiteral("B"));
        // B1 is hidden while its parent is folded, so it is in no visible row at that moment.
        // Expanding B must not bring it back.
        f.table.hideItem(QStringLiteral("B1"), false);
        f.table.expandItem(QStringLiteral("B"));
        QVERIFY(!f.model.containData(QStringLiteral("B1")));

        // Removing the root's key drops its descendants as well, and B is the one row left.
        f.table.removeDatasByKey({QStringLiteral("A")}, true);
        QCOMPARE(f.model.visibleKeys(), (QStringList{"B"}));
    }

    // The rows the tree shows, in display order, the tree column's names.
    void copyTakesTheShownRows()
    {
        CFixture f(false);
        f.table.copyData();
        // The text starts with a header line, and each line ends with a newline, the last one
        // included.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("name\nA\nA1\nA1a\nA1b\nA2\nB\nB1\n"));
        f.table.foldItem(QStringLiteral("A1"));
        // Folded and hidden rows are both left out: A1a and A1b through the fold, B1 through the
        // hide.
        f.table.hideItem(QStringLiteral("B1"), true);
        f.table.copyData();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("name\nA\nA1\nA2\nB\n"));
    }

    void tipLeft_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("expected");

        // The area spans x 100 .. 899.
        QTest::newRow("inside") << 300 << 200 << 300;
        // 700 + 200 = 900 is the first x outside the area, so the tip just fits and is not moved.
        QTest::newRow("touching the right edge") << 700 << 200 << 700;
        // The tip is pushed left until it ends at the area's edge: 900 - 200 = 700.
        QTest::newRow("past the right edge") << 850 << 200 << 700;
        QTest::newRow("left of the left edge") << 40 << 200 << 100;
        // Fitting the right edge would give 900 - 1000 = -100. The left edge wins, so the start of
        // the text stays readable.
        QTest::newRow("wider than the area") << 500 << 1000 << 100;
    }

    void tipLeft()
    {
        QFETCH(int, x);
        QFETCH(int, width);
        QFETCH(int, expected);
        QCOMPARE(CHpfTreeTable::tipLeft(x, width, QRect(100, 0, 800, 600)), expected);
    }

    void nameTipStaysOnScreen()
    {
        CFixture f;
        const QRect screen = f.table.screen()->availableGeometry();
        // The cell starts 100 pixels into the table, so the tip begins roughly 50 pixels before
        // the screen's edge, too little for sixty wide letters.
        f.table.move(screen.right() - 150, screen.top() + 50);
        QCoreApplication::processEvents();
        QRect cell(100, 30, 100, 24);
        const QString longName = QString(60, QLatin1Char('M'));
        // The tip event carries the name as its text and a pointer to the cell's rectangle as its
        // data.
        QVERIFY(f.table.handleEvent(UW::EVT_VHEADER_TIP, 1, 26, longName, &cell));
        UW::CBaseTableTipWidget* tip = f.table.tipWidget();
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->text(), longName);
        // Checks the setup and not the table: if an unclamped tip fitted here, the next check
        // would prove nothing.
        QVERIFY2(f.table.mapToGlobal(cell.topLeft()).x() + tip->width() > screen.right(), "the clamp is not needed");
        QVERIFY2(tip->geometry().right() <= screen.right(), "tip passes the screen's right edge");
        QVERIFY(tip->geometry().left() >= screen.left());

        // Now the cell begins about 200 pixels left of the screen, so the other limit applies.
        f.table.move(screen.left() - 300, screen.top() + 50);
        QCoreApplication::processEvents();
        QVERIFY(f.table.mapToGlobal(cell.topLeft()).x() < screen.left());
        QVERIFY(f.table.handleEvent(UW::EVT_VHEADER_TIP, 1, 26, longName, &cell));
        QCOMPARE(tip->geometry().left(), screen.left());

        // A mouse move over a name that fits hides it.
        f.table.move(screen.topLeft() + QPoint(20, 20));
        // The event is sent straight to the tree column, at the place of row 0's name, the single
        // letter A.
        QMouseEvent move(QEvent::MouseMove, QPointF(40, f.rowMiddle(0)), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(f.treeColumn(), &move);
        QVERIFY(!tip->isVisible());
    }

    void withoutModel()
    {
        CFixture f(false);
        // Dropping the model also drops the delegate, so both accessors return null. The calls
        // below must then pass without effect.
        f.table.setDataModel(nullptr, 1);  // sorts nothing
        QVERIFY(!f.table.vHeader());
        QVERIFY(!f.table.treeModel());
        QSignalSpy spy(&f.table, &CHpfTreeTable::itemStatus);
        const NodePtr n = node(QStringLiteral("C"));
        f.table.updateData(n, true);
        f.table.updateDatas({n}, true);
        f.table.updateVHeader(n);
        f.table.hideItem(QStringLiteral("A"), true);
        f.table.showItem(QStringLiteral("A"), true);
        f.table.expandItem(QStringLiteral("A"));
        f.table.removeDatasByKey({}, true);
        f.table.clear();
        QVERIFY(!f.table.getData(0));
        QVERIFY(!f.table.getDataByKey(QStringLiteral("A")));
        // -1 is the answer for a node that has no row.
        QCOMPARE(f.table.getDataIndex(n), -1);
        // The old model must not have received the node that was passed while the table had no
        // model.
        QVERIFY(!f.model.containData(QStringLiteral("C")));

        // And back to a model, with a delegate of its own.
        f.table.setDataModel(&f.model, 0);
        QVERIFY(f.table.vHeader());
        // One call fills both sides: the model gets the row and the new delegate gets a status for
        // it.
        f.table.updateData(n, true);
        QVERIFY(f.model.containData(QStringLiteral("C")));
        QVERIFY(f.table.vHeader()->getStatusMap().contains(QStringLiteral("C")));
    }

    void switchingModelsKeepsOneLiveDelegate()
    {
        CFixture f;
        // Declared after the fixture, so this model is destroyed before the table. The table has
        // been moved off it by the end of the test.
        CTreeModel other;
        f.table.setDataModel(&other, 1);
        // The second argument of setDataModel is the sort order, and it reaches the model and the
        // new delegate alike.
        QCOMPARE(other.sortOrder(), 1);
        QVERIFY(f.table.vHeader());
        QCOMPARE(f.table.vHeader()->sortOrder(), 1);
        f.table.updateVHeader(f.tree["A"]);  // writes into the new delegate only
        f.table.updateDatas({f.tree["A"]}, true);
        // A's branch has five rows: A, A1, A1a, A1b and A2.
        QCOMPARE(other.visibleKeys().size(), 5);
        // repaint() paints at once, so a leftover pointer to the replaced delegate would be used
        // here and not at some later time.
        f.table.repaint();
        // A flat model on the tree table: shown, but no tree operations.
        f.table.setDataModel(static_cast<UW::IBaseHpfTableModel*>(&f.model));
        // The model is passed as its base type, yet treeModel() still returns one.
        QVERIFY(f.table.treeModel());
        f.table.setDataModel(nullptr, 0);
        QVERIFY(!f.table.treeModel());
    }

    void nullNodesAreSkipped()
    {
        CFixture f(false);
        const NodePtr c = node(QStringLiteral("C"));
        f.table.updateData(NodePtr(), true);
        f.table.updateVHeader(NodePtr());
        f.table.updateVHeaderNoRecursive(NodePtr());
        // The real node stands between two null ones, so skipping a null must neither end the loop
        // nor lose the node after it.
        f.table.updateDatas({NodePtr(), c, NodePtr()}, true);
        QVERIFY(f.model.containData(QStringLiteral("C")));
    }

    void clearEmptiesRowsHiddenAndStatuses()
    {
        CFixture f(false);
        f.table.hideItem(QStringLiteral("B"), false);
        // Makes sure there is a hidden entry to clear; otherwise the later check for 0 would pass
        // without proof.
        QVERIFY(f.model.hiddenSize() > 0);
        f.table.clear();
        QCOMPARE(f.model.size(), 0);
        QCOMPARE(f.model.hiddenSize(), 0);
        QVERIFY(f.table.vHeader()->getStatusMap().isEmpty());
        // The hidden node was forgotten along with the rows, so showing it afterwards finds
        // nothing to bring back.
        f.table.showItem(QStringLiteral("B"), true);
        QCOMPARE(f.model.size(), 0);
    }
};

// The test class is declared in a .cpp file, so its moc output is included below, after the class
// it refers to.
VANTREL_TEST_MAIN(tst_CHpfTreeTable)
#include "tst_CHpfTreeTable.moc"
