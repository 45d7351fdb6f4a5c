/*
 * Drives one table panel through long random sequences of row operations and checks its state
 * after each of them. A Runner holds the fixture, the random generator and a flag saying whether
 * the rows are due to be in order. Its step method performs one operation and updates that flag;
 * consistent and inOrder then judge the outcome. The test runs 1500 steps per seed on the same
 * Runner, so state builds up from step to step, and a failed check prints the latest step labels.
 */
#include <QtTest>

#include <random>

#include "CBaseNormalTableNumberColumn.h"
#include "NormalPanelTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using NormalPanelTest::CFixture;

namespace {

using Flags = CBaseNormalTablePanel::FormatFlags;

// Long random runs of row operations on a sorted-or-not panel: after every
// step the index structures agree with each other and with every column,
// and a panel that is to keep its order is in order.
struct Runner
{
    CFixture f;
    // Both the choice of operation and the values inside a step draw from this one generator, so a
    // seed replays its run. Adding or removing a draw changes everything that follows it.
    std::mt19937 random;
    // Set by sorting and cleared by operations that put a row somewhere regardless of its value.
    // Begin/end, removal, relocation and clear leave it alone, because they must preserve an
    // existing order.
    bool mustBeSorted = false;

    explicit Runner(unsigned seed) : random(seed) {}

    // Yields 0 to below - 1. The argument must be at least 1, since the distribution requires its
    // lower bound not to exceed its upper one.
    int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(random); }
    int sortColumnID() const { return f.header->columnID(0); }
    // Only 20 different values occur, so a panel with more than 20 rows is bound to hold ties.
    void setValue(int id) { f.panel->setItemInt(id, 0, pick(20), Flags(), false); }

    // Gives -1 on an empty panel instead of calling pick(0). Both remove steps hand that -1 on to
    // the panel; the relocate step skips it.
    int placedRow()
    {
        const int n = f.panel->placedRowCount();
        return n ? f.panel->rowID(pick(n)) : -1;
    }

    QString step(int op)
    {
        CBaseNormalTablePanel* p = f.panel;
        switch (op) {
        case 0:
            setValue(p->appendRow());
            mustBeSorted = false;
            return QStringLiteral("append");
        case 1:
            setValue(p->prependRow());
            mustBeSorted = false;
            return QStringLiteral("prepend");
        case 2:
            // The extra 1 lets the index lie just past the last row, and keeps pick's argument
            // valid when there are no rows.
            setValue(p->insertRow_byIndex(pick(p->placedRowCount() + 1)));
            mustBeSorted = false;
            return QStringLiteral("insert");
        case 3: {
            const int id = p->addRowBegin();
            // The value is written before addRowEnd, while the row is still being added. A sorted
            // panel must stay sorted for either argument, so the flag is not touched.
            setValue(id);
            p->addRowEnd(pick(2) == 0);
            return QStringLiteral("begin/end %1").arg(id);
        }
        case 4: {
            const int id = placedRow();
            p->removeRow(id);
            return QStringLiteral("remove %1").arg(id);
        }
        case 5: {
            const int id = placedRow();
            p->setSelectedRow(id);
            p->removeSelectedRow();
            return QStringLiteral("remove selected %1").arg(id);
        }
        case 6: {
            const int id = placedRow();
            if (id >= 0) {
                // The new value alone may leave the row out of order; relocateRow has to follow
                // before the order is checked again.
                setValue(id);
                p->relocateRow(id);
            }
            return QStringLiteral("relocate %1").arg(id);
        }
        case 7: {
            const int order = pick(2);
            p->sortByColumn(sortColumnID(), order);
            mustBeSorted = true;
            return QStringLiteral("sort %1").arg(order);
        }
        case 8:
            p->resort();
            // Without a sort column, for instance after clearSort, resort promises no order.
            mustBeSorted = p->getSortColumnID() >= 0;
            return QStringLiteral("resort");
        case 9: {
            // Grows by one to three rows; the returned ids are the rows that still need a value.
            const QVector<int> ids = p->setRowCount(p->rowCount() + 1 + pick(3));
            for (const int id : ids)
                setValue(id);
            mustBeSorted = false;
            return QStringLiteral("grow by %1").arg(ids.size());
        }
        case 10:
            p->clearSort();
            mustBeSorted = false;
            return QStringLiteral("clear sort");
        default:
            // An empty panel is trivially in order, so the flag stays: if it was set, rows added
            // later by begin/end must be sorted again.
            p->clear();
            return QStringLiteral("clear");
        }
    }

    bool consistent() const
    {
        if (!f.panel->checkConsistency() || !f.panel->getNumberColumnConst()->checkConsistency())
            return false;
        for (int i = 0; i < f.header->columnCount(); ++i) {
            if (!f.panel->getNormalColumnConst_byIndex(i)->checkConsistency())
                return false;
        }
        return true;
    }

    // Ascending for order 0, descending otherwise, by the sort column's values.
    bool inOrder() const
    {
        const CBaseNormalTablePanelColumn* column = f.panel->getNormalColumnConst_byIndex(0);
        const bool ascending = f.panel->getSortOrder() == 0;
        // Comparing neighbours is enough, and ties pass: 3, 5, 5 is ascending. Zero or one row
        // passes without a comparison.
        for (int i = 1; i < f.panel->placedRowCount(); ++i) {
            const int above = column->itemInt(f.panel->rowID(i - 1));
            const int below = column->itemInt(f.panel->rowID(i));
            if (ascending ? above > below : above < below)
                return false;
        }
        return true;
    }
};

} // namespace

class TestBaseNormalTablePanelRandomOps : public QObject
{
    Q_OBJECT

private slots:
    void randomRowOperationsKeepTheIndexAndTheOrder_data()
    {
        QTest::addColumn<unsigned>("seed");
        for (const unsigned seed : {1u, 7u, 42u, 2026u, 99991u})
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
    void randomRowOperationsKeepTheIndexAndTheOrder()
    {
        QFETCH(unsigned, seed);
        Runner run(seed);
        QStringList trail;
        // pick(11) gives 0 to 10, so operation 11, the clear, comes only from the one-in-60 draw:
        // about 25 times in 1500 steps.
        for (int n = 0; n < 1500; ++n) {
            // Clearing is rare: the runs are to grow into a few hundred rows.
            const int op = run.pick(60) == 0 ? 11 : run.pick(11);
            trail << run.step(op);
            if (trail.size() > 8)
                trail.removeFirst();
            // Comes before the order check, which reads rows through the index verified here. The
            // last label in the message names the step that failed.
            QVERIFY2(run.consistent(), qPrintable(trail.join(QStringLiteral(" | "))));
            if (run.mustBeSorted)
                QVERIFY2(run.inOrder(), qPrintable(trail.join(QStringLiteral(" | "))));
        }
    }
};

VANTREL_TEST_MAIN(TestBaseNormalTablePanelRandomOps)
#include "tst_CBaseNormalTablePanelRandomOps.moc"
