#include <QtTest>

#include <functional>

#include "BaseTable/CBaseHpfTablePanel.h"
#include "BaseTable/CBaseNormalTablePanel.h"
#include "BaseTable/IBaseTablePanelColumn.h"
#include "BaseTable/TableTestSupport.h"
#include "CBaseHighPerformanceTable.h"
#include "CBaseNormalTable.h"
#include "HpfTableTestRows.h"
#include "VantrelTest.h"

using namespace UW;
using HpfTableTest::CQuoteModel;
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

} // namespace

Q_DECLARE_METATYPE(Path)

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
};

VANTREL_TEST_MAIN(tst_TableDelegateLifetimes)
#include "tst_TableDelegateLifetimes.moc"
