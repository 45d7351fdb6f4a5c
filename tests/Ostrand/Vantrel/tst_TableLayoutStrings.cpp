#include <QtTest>

#include <memory>

#include "BaseTable/IBaseHighPerformanceTableModel.h"
#include "CBaseHighPerformanceTable.h"
#include "CBaseNormalTable.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "HpfTableTestRows.h"
#include "VantrelTest.h"

// Layout strings in the two real tables: what a stored string may hold (no
// sort, huge row heights).

using namespace UW;
using namespace HpfTableTest;

namespace {

const int kTableID = 81;
const int kRows = 200;

enum class Kind { Normal, Hpf };

// One table of either kind with four columns and kRows rows, in a host.
struct Fixture
{
    VantrelTest::CRecordingWidget host;
    CQuoteModel model;
    IBaseTable* table = nullptr;
    CBaseHighPerformanceTable* hpf = nullptr;

    explicit Fixture(Kind kind)
    {
        host.resize(700, 400);
        if (kind == Kind::Normal) {
            auto* normal = new CBaseNormalTable(kTableID, &host);
            normal->setColumnCount(COLUMN_COUNT);
            for (int c = 0; c < COLUMN_COUNT; ++c)
                normal->setColumnHeader(c, model.getColumnHeader(c));
            for (const int row : normal->setRowCount(kRows))
                normal->setItemInt(row, COL_CHANGE, (row * 37) % 101, {}, false);
            table = normal;
        } else {
            hpf = new CBaseHighPerformanceTable(kTableID, &host);
            hpf->setDataModel(&model);
            for (int i = 0; i < kRows; ++i)
                model.addData(quote(QStringLiteral("C%1").arg(i), QStringLiteral("N%1").arg(i), (i * 37) % 101));
            hpf->updateTable();
            table = hpf;
        }
        table->setGeometry(0, 0, 700, 400);
        host.show();
    }
    ~Fixture()
    {
        delete table;  // before the model
    }
    QString columns() { return table->saveConfigStr().section(QLatin1Char(':'), 1, 1); }
};

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestTableLayoutStrings : public QObject
{
    Q_OBJECT

    static void addKinds()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("normal table") << Kind::Normal;
        QTest::newRow("high-performance table") << Kind::Hpf;
    }

private slots:
    void init() { lumaret()->resetTheme(); }

    // A string that says "not sorted" ends the sort that was on.
    void notSortedStringEndsTheSort_data() { addKinds(); }
    void notSortedStringEndsTheSort()
    {
        QFETCH(Kind, kind);
        Fixture f(kind);
        const QString columns = f.columns();
        f.table->loadConfigStr(QStringLiteral("30!12!%1!1:").arg(int(COL_CHANGE)) + columns);
        QCOMPARE(f.table->saveConfigStr(), QStringLiteral("30!12!%1!1:").arg(int(COL_CHANGE)) + columns);
        if (f.hpf)
            QCOMPARE(f.model.sortColumnID(), int(COL_CHANGE));

        f.table->loadConfigStr(QStringLiteral("30!12!-1!-1:") + columns);
        QCOMPARE(f.table->saveConfigStr(), QStringLiteral("30!12!-1!-1:") + columns);
        QCOMPARE(f.table->getSortColumnID(), -1);
        if (f.hpf) {
            // Rows fed later are no longer sorted in.
            QCOMPARE(f.model.sortColumnID(), -1);
            f.model.addData(quote(QStringLiteral("Z"), QStringLiteral("last"), 1000.0));
            f.hpf->updateTable();
            QCOMPARE(f.table->itemText(f.table->rowCount() - 1, COL_CODE), QStringLiteral("Z"));
        }
    }

    // A stored row height has an upper bound: the body's sums stay
    // positive and a paint covers only the rows in view.
    void hugeRowHeightIsCapped_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("height");
        for (const QString& height : {QStringLiteral("50000"), QStringLiteral("2147483647")}) {
            QTest::newRow(qPrintable(QStringLiteral("normal table, ") + height)) << Kind::Normal << height;
            QTest::newRow(qPrintable(QStringLiteral("high-performance table, ") + height)) << Kind::Hpf << height;
        }
    }
    void hugeRowHeightIsCapped()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, height);
        Fixture f(kind);
        f.table->loadConfigStr(height + QStringLiteral("!12!-1!-1:") + f.columns());
        QCOMPARE(f.table->itemHeight(), 400);
        QVERIFY(f.table->saveConfigStr().startsWith(QStringLiteral("400!12!-1!-1:")));
        IBaseTablePanel* panel = f.table->getPanel();
        QCOMPARE(panel->getCellTotalHeight(), kRows * 401 + 1);
        QVERIFY(panel->getEndRowIndex() - panel->getStartRowIndex() <= panel->height() / 401 + 1);
        f.table->grab();  // paints
    }

};

VANTREL_TEST_MAIN(TestTableLayoutStrings)
#include "tst_TableLayoutStrings.moc"
