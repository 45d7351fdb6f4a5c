#include <QWidget>

#include "CBaseTableColumnSync_p.h"
#include "CBaseTableHeader.h"
#include "CBaseTableWidthFitter_p.h"
#include "FrameTestSupport.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

const int kTableID = 3;

// A header and the test body on it, as a frame holds them.
struct CFixture
{
    QWidget host;
    CBaseTableHeader* header = new CBaseTableHeader(kTableID, &host);
    FrameTest::CPanel* panel = new FrameTest::CPanel(kTableID, header, &host);
    CBaseTableWidthFitter widths;

    CBaseTableColumnSync sync() { return CBaseTableColumnSync(*header, *panel, widths); }

    // Columns 0 .. count - 1, each 100 px wide.
    explicit CFixture(int count)
    {
        for (int i = 0; i < count; ++i)
            sync().setWidth(sync().add(EBaseTableFlags()), 100);
    }

    QStringList headerOrder() const
    {
        QStringList ids;
        for (int i = 0; i < header->columnCount(); ++i)
            ids << QString::number(header->columnID(i));
        return ids;
    }

    // Same columns in the same order, the same locked prefix.
    bool inStep() const
    {
        if (headerOrder() != panel->idOrder())
            return false;
        for (int i = 0; i < header->columnCount(); ++i) {
            const IBaseTablePanelColumn* column = panel->getColumnConst(header->columnID(i));
            if (!column || column->columnLocked() != (i < header->lockedColumnCount()))
                return false;
        }
        return true;
    }
};

} // namespace

class TestBaseTableColumnSync : public QObject
{
    Q_OBJECT

private slots:
    void moveTarget_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("toIndex");
        QTest::addColumn<int>("lockedCount");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<int>("target");  // of 5 columns
        QTest::newRow("unlocked, free move") << 2 << 4 << 0 << false << 4;
        QTest::newRow("to the first place") << 3 << 0 << 0 << false << 0;
        QTest::newRow("to the last place") << 0 << 4 << 0 << false << 4;
        QTest::newRow("target past the end stays") << 1 << 5 << 0 << false << 1;
        QTest::newRow("negative target stays") << 3 << -1 << 0 << false << 3;
        QTest::newRow("unknown column") << -1 << 2 << 0 << false << -1;
        QTest::newRow("unknown column, locked block") << -1 << 0 << 2 << false << -1;
        QTest::newRow("locked column past the block") << 0 << 3 << 2 << true << 1;
        QTest::newRow("locked column inside the block") << 1 << 0 << 2 << true << 0;
        QTest::newRow("unlocked column into the block") << 3 << 0 << 2 << false << 2;
        QTest::newRow("unlocked column behind the block") << 4 << 2 << 2 << false << 2;
        QTest::newRow("unlocked column, target past the end") << 3 << 7 << 2 << false << 3;
        QTest::newRow("every column locked") << 4 << 0 << 5 << true << 0;
    }

    void moveTarget()
    {
        QFETCH(int, index);
        QFETCH(int, toIndex);
        QFETCH(int, lockedCount);
        QFETCH(bool, locked);
        QFETCH(int, target);
        QCOMPARE(CBaseTableColumnSync::moveTarget(index, toIndex, 5, lockedCount, locked), target);
    }

    void addGivesBothTheColumnAndRemembersItsWidth()
    {
        CFixture f(3);
        QCOMPARE(f.headerOrder(), QStringList({"0", "1", "2"}));
        QVERIFY(f.inStep());
        QCOMPARE(f.widths.widths().keys(), QList<int>({0, 1, 2}));
        QCOMPARE(f.sync().add(BTF_DEFAULT), 3);
        QVERIFY(f.inStep());
        QVERIFY(f.widths.widths().contains(3));
    }

    void removeTakesTheColumnFromBoth()
    {
        CFixture f(4);
        QVERIFY(f.sync().remove(1));
        QCOMPARE(f.headerOrder(), QStringList({"0", "2", "3"}));
        QVERIFY(f.inStep());
        QCOMPARE(f.widths.widths().keys(), QList<int>({0, 2, 3}));
        QVERIFY(!f.sync().remove(1));
        QVERIFY(!f.sync().remove(99));
        QCOMPARE(f.headerOrder(), QStringList({"0", "2", "3"}));
        QVERIFY(f.inStep());
    }

    // The header hands out a freed id first; the body must get that id.
    void growGivesTheBodyTheHeadersIds()
    {
        CFixture f(4);
        IBaseTablePanelColumn* pooled = f.panel->getColumn(1);
        QVERIFY(f.sync().remove(1));
        QVERIFY(f.sync().grow(5, BTF_DEFAULT));
        QCOMPARE(f.headerOrder(), QStringList({"0", "2", "3", "1", "4"}));
        QVERIFY(f.inStep());
        QCOMPARE(f.panel->getColumn(1), pooled);
        QCOMPARE(f.widths.widths().keys(), QList<int>({0, 1, 2, 3, 4}));
    }

    void growOnlyGrows()
    {
        CFixture f(3);
        QVERIFY(!f.sync().grow(3, BTF_DEFAULT));
        QVERIFY(!f.sync().grow(1, BTF_DEFAULT));
        QCOMPARE(f.header->columnCount(), 3);
        QVERIFY(f.inStep());
    }

    void moveKeepsOneOrder()
    {
        CFixture f(4);
        QVERIFY(f.sync().move(3, 0));
        QCOMPARE(f.headerOrder(), QStringList({"3", "0", "1", "2"}));
        QVERIFY(f.inStep());
        QVERIFY(f.sync().move(1, 9));  // snaps back
        QCOMPARE(f.headerOrder(), QStringList({"3", "0", "1", "2"}));
        QVERIFY(f.inStep());
        QVERIFY(!f.sync().move(99, 0));
        QCOMPARE(f.headerOrder(), QStringList({"3", "0", "1", "2"}));
        QVERIFY(f.inStep());
    }

    void lockingMovesTheColumnInBoth()
    {
        CFixture f(4);
        QVERIFY(f.sync().setLocked(2, true));
        QCOMPARE(f.headerOrder(), QStringList({"2", "0", "1", "3"}));
        QCOMPARE(f.header->lockedColumnCount(), 1);
        QVERIFY(f.inStep());
        QVERIFY(f.sync().move(3, 0));  // an unlocked column stops behind the block
        QCOMPARE(f.headerOrder(), QStringList({"2", "3", "0", "1"}));
        QVERIFY(f.inStep());
        QVERIFY(f.sync().setLocked(2, false));
        QCOMPARE(f.header->lockedColumnCount(), 0);
        QVERIFY(f.inStep());
        QVERIFY(!f.sync().setLocked(99, true));
        QCOMPARE(f.header->lockedColumnCount(), 0);
    }

    void visibilityReachesTheBody()
    {
        CFixture f(3);
        QVERIFY(f.sync().setVisible(1, false));
        QVERIFY(!f.header->columnVisible(1));
        QVERIFY(f.panel->getColumn(1)->isHidden());
        QVERIFY(f.sync().setVisible(1, true));
        QVERIFY(f.header->columnVisible(1));
        QVERIFY(!f.sync().setVisible(99, false));
    }

    void widthReachesBothAndTheSnapshotOnRefill()
    {
        CFixture f(3);
        // The header adds its cell frame to the content width: from 100 to
        // 80 it loses 20; the body's widget narrows with it.
        const int headerBefore = f.header->columnWidth(1);
        const int bodyBefore = f.panel->getColumn(1)->width();
        QVERIFY(f.sync().setWidth(1, 80));
        QCOMPARE(f.header->columnWidth(1), headerBefore - 20);
        QVERIFY(f.panel->getColumn(1)->width() < bodyBefore);
        QCOMPARE(f.panel->getColumn(0)->width(), bodyBefore);
        QVERIFY(!f.sync().setWidth(99, 80));
        f.widths.remember(7, 1);  // a stale entry goes on refill
        f.sync().refillWidths();
        QCOMPARE(f.widths.widths().keys(), QList<int>({0, 1, 2}));
        QCOMPARE(f.widths.widths().value(0), 100);
        QCOMPARE(f.widths.widths().value(1), 80);
    }

    void clearEmptiesBothButLeavesTheSnapshot()
    {
        CFixture f(3);
        f.sync().clear();
        QCOMPARE(f.header->columnCount(), 0);
        QVERIFY(f.panel->idOrder().isEmpty());
        QCOMPARE(f.widths.widths().size(), 3);
    }
};

VANTREL_TEST_MAIN(TestBaseTableColumnSync)
#include "tst_CBaseTableColumnSync.moc"
