#include <QtTest>

#include <functional>

#include "CBaseHighPerformanceTable.h"
#include "CBaseHpfTablePanel.h"
#include "CBaseNormalTable.h"
#include "CBaseNormalTablePanel.h"
#include "CBaseTableColumnVHeaderDelegate.h"
#include "CHpfTreeTable.h"
#include "HpfTableTestRows.h"
#include "IBaseTablePanelColumn.h"
#include "TableTestSupport.h"
#include "TreeTestRows.h"
#include "VantrelTest.h"

using namespace UW;
using HpfTableTest::CQuoteModel;
using HpfTableTest::CTextDelegate;
using TableTest::CTrackedDelegate;

namespace {

const int kColumn = HpfTableTest::COL_NAME;

// The ways a host hands a column a delegate.
enum class Path
{
    Table,   // the table's setColumnDelegate
    Panel,   // the body's setColumnDelegate
    Column,  // the column widget's own setter
};

// A normal and a high-performance table of four columns, the latter on a
// quote model.
struct CTables
{
    CTables()
    {
        normal.setColumnCount(HpfTableTest::COLUMN_COUNT);
        hpf.setDataModel(&model);
    }
    ~CTables() { hpf.setDataModel(nullptr); }

    IBaseTable* table(bool highPerformance) { return highPerformance ? static_cast<IBaseTable*>(&hpf) : &normal; }

    static void setDelegate(IBaseTable* table, Path path, CBaseTableColumnWidgetDelegate* delegate)
    {
        switch (path) {
        case Path::Table: table->setColumnDelegate(kColumn, delegate); break;
        case Path::Panel: table->getPanel()->setColumnDelegate(kColumn, delegate); break;
        case Path::Column: table->getPanel()->getColumn(kColumn)->setWidgetDelegate(delegate); break;
        }
    }

    CBaseNormalTable normal{61};
    CQuoteModel model;
    CBaseHighPerformanceTable hpf{62};
};

void runEventLoopOnce()
{
    QCoreApplication::sendPostedEvents();
}

// Names "x" on row C1 alone.
CTextDelegate* namingDelegate()
{
    auto* d = new CTextDelegate(kColumn);
    d->m_texts.setValue(QStringLiteral("C1"), QStringLiteral("x"));
    return d;
}

// What happens to the high-performance column's delegate after the table
// gave it one.
enum class Change
{
    PanelReplaces,
    ColumnReplaces,
    ColumnReleases,
    PanelRemoves,
    ColumnRemoves,
    ReplacedAndSetAgain,
};

// A tree table over A with the children A1 and A2, all shown.
struct CTree
{
    CTree()
    {
        a->appendChild(a1);
        a->appendChild(a2);
        table.setDataModel(&model, 0);
        for (const TreeTest::NodePtr& n : {a, a1, a2})
            table.updateVHeader(n);
        table.updateDatas({a}, true);
    }
    ~CTree() { TreeTest::releaseNodes(); }

    TreeTest::NodePtr a = TreeTest::node(QStringLiteral("A"));
    TreeTest::NodePtr a1 = TreeTest::node(QStringLiteral("A1"));
    TreeTest::NodePtr a2 = TreeTest::node(QStringLiteral("A2"));
    TreeTest::CTreeModel model;
    CHpfTreeTable table{64};
};

// What happens to the tree column's delegate behind the tree table's back.
enum class TreeChange
{
    TableSetsAnother,
    TableSetsNone,
    ColumnReleases,
    PanelSetsTreeDelegate,
    ReplacedAndSetAgain,
};

} // namespace

Q_DECLARE_METATYPE(Path)
Q_DECLARE_METATYPE(Change)
Q_DECLARE_METATYPE(TreeChange)

class tst_TableDelegateLifetimes : public QObject
{
    Q_OBJECT

private slots:
    void delegateSetAgainIsKept_data()
    {
        QTest::addColumn<bool>("highPerformance");
        QTest::addColumn<Path>("path");
        QTest::newRow("normal table") << false << Path::Table;
        QTest::newRow("normal column") << false << Path::Column;
        QTest::newRow("high-performance table") << true << Path::Table;
        QTest::newRow("high-performance column") << true << Path::Column;
    }

    // A, then B, then A again in one turn of the event loop: A stays with
    // the column, B goes once the loop is back.
    void delegateSetAgainIsKept()
    {
        QFETCH(bool, highPerformance);
        QFETCH(Path, path);
        CTables tables;
        IBaseTable* table = tables.table(highPerformance);
        bool aDeleted = false;
        bool bDeleted = false;
        auto* a = new CTrackedDelegate(&aDeleted);
        auto* b = new CTrackedDelegate(&bDeleted);
        CTables::setDelegate(table, path, a);
        CTables::setDelegate(table, path, b);
        CTables::setDelegate(table, path, a);
        runEventLoopOnce();
        QVERIFY(!aDeleted);
        QVERIFY(bDeleted);
        QCOMPARE(table->getPanel()->columnDelegate(kColumn), a);
        // Still the column's: it goes when replaced, and only then.
        CTables::setDelegate(table, path, nullptr);
        runEventLoopOnce();
        QVERIFY(aDeleted);
    }

    void modelFollowsTheColumnsDelegate_data()
    {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("named");  // rows the filter on "x" keeps
        QTest::newRow("panel replaces") << Change::PanelReplaces << 1;
        QTest::newRow("column replaces") << Change::ColumnReplaces << 1;
        QTest::newRow("column releases") << Change::ColumnReleases << 0;
        QTest::newRow("panel sets none") << Change::PanelRemoves << 0;
        QTest::newRow("column sets none") << Change::ColumnRemoves << 0;
        QTest::newRow("replaced and set again") << Change::ReplacedAndSetAgain << 1;
    }

    // However the column's delegate changes, the model's next filter and
    // sort passes read the delegate the column holds, never the one it let go.
    void modelFollowsTheColumnsDelegate()
    {
        QFETCH(Change, change);
        CTables tables;
        for (int i = 0; i < 3; ++i)
            tables.model.addData(HpfTableTest::quote(QStringLiteral("C%1").arg(i), QStringLiteral("N%1").arg(i), i));
        CTextDelegate* first = namingDelegate();
        tables.hpf.setColumnDelegate(kColumn, first);
        QCOMPARE(tables.model.columnDelegate(kColumn), first);

        IBaseTablePanel* panel = tables.hpf.getPanel();
        IBaseTablePanelColumn* column = panel->getColumn(kColumn);
        switch (change) {
        case Change::PanelReplaces: panel->setColumnDelegate(kColumn, namingDelegate()); break;
        case Change::ColumnReplaces: column->setWidgetDelegate(namingDelegate()); break;
        case Change::ColumnReleases: column->releaseWidgetDelegate(); break;
        case Change::PanelRemoves: panel->setColumnDelegate(kColumn, nullptr); break;
        case Change::ColumnRemoves: column->setWidgetDelegate(nullptr); break;
        case Change::ReplacedAndSetAgain:
            column->setWidgetDelegate(namingDelegate());
            column->setWidgetDelegate(first);
            break;
        }
        QCOMPARE(tables.model.columnDelegate(kColumn), column->getWidgetDelegate());
        runEventLoopOnce();  // the delegate let go is deleted here

        tables.model.sortByColumnID(kColumn, 1);
        QSet<QString> named{QStringLiteral("x")};
        auto filter = qMakePair(FT_EQUAL, named);
        tables.model.filterColumn(kColumn, filter);
        QTEST(tables.model.size(), "named");
    }

    void treeTableFollowsItsTreeColumn_data()
    {
        QTest::addColumn<TreeChange>("change");
        QTest::newRow("table sets another kind") << TreeChange::TableSetsAnother;
        QTest::newRow("table sets none") << TreeChange::TableSetsNone;
        QTest::newRow("column releases") << TreeChange::ColumnReleases;
        QTest::newRow("panel sets a tree-name delegate") << TreeChange::PanelSetsTreeDelegate;
        QTest::newRow("replaced and set again") << TreeChange::ReplacedAndSetAgain;
    }

    // The tree table only ever uses the tree-name delegate column 0 holds;
    // without one it still folds, expands, takes statuses and clears.
    void treeTableFollowsItsTreeColumn()
    {
        QFETCH(TreeChange, change);
        CTree t;
        CBaseTableColumnVHeaderDelegate* own = t.table.vHeader();
        QVERIFY(own);
        IBaseTablePanel* panel = t.table.getPanel();
        IBaseTablePanelColumn* column = panel->getColumn(0);
        CBaseTableColumnVHeaderDelegate* expected = nullptr;
        switch (change) {
        case TreeChange::TableSetsAnother: t.table.setColumnDelegate(0, new CTrackedDelegate(nullptr)); break;
        case TreeChange::TableSetsNone: t.table.setColumnDelegate(0, nullptr); break;
        case TreeChange::ColumnReleases: column->releaseWidgetDelegate(); break;
        case TreeChange::PanelSetsTreeDelegate:
            expected = new CBaseTableColumnVHeaderDelegate();
            panel->setColumnDelegate(0, expected);
            break;
        case TreeChange::ReplacedAndSetAgain:
            column->setWidgetDelegate(new CTrackedDelegate(nullptr));
            column->setWidgetDelegate(own);
            expected = own;
            break;
        }
        runEventLoopOnce();  // a delegate let go is deleted here
        QCOMPARE(t.table.vHeader(), expected);

        t.table.updateVHeader(t.a);
        t.table.foldItem(QStringLiteral("A"));
        QCOMPARE(t.model.visibleKeys(), QStringList{"A"});
        if (expected)
            QVERIFY(!expected->itemExpand(QStringLiteral("A")));
        t.table.expandItem(QStringLiteral("A"));
        QCOMPARE(t.model.visibleKeys(), (QStringList{"A", "A1", "A2"}));
        if (expected)
            QVERIFY(expected->itemExpand(QStringLiteral("A")));
        t.table.clear();
        QVERIFY(t.model.visibleKeys().isEmpty());
    }

    // A delegate another table put into a shared model stays when this
    // table's column lets its own go.
    void columnLettingGoKeepsAnotherTablesDelegate()
    {
        CTables tables;
        CBaseHighPerformanceTable other(63);
        other.setDataModel(&tables.model);
        tables.hpf.setColumnDelegate(kColumn, namingDelegate());
        CTextDelegate* theirs = namingDelegate();
        other.setColumnDelegate(kColumn, theirs);
        tables.hpf.getPanel()->getColumn(kColumn)->releaseWidgetDelegate();
        QCOMPARE(tables.model.columnDelegate(kColumn), theirs);
        other.setDataModel(nullptr);
    }
};

VANTREL_TEST_MAIN(tst_TableDelegateLifetimes)
#include "tst_TableDelegateLifetimes.moc"
