// VANTREL_TSAN_SAFE: no threads.
#include <QVector>

#include "CBaseTableHeaderHitTest_p.h"
#include "VantrelTest.h"

using UW::CBaseTableHeaderHitTest;

using Row = QVector<CBaseTableHeaderHitTest::Cell>;
// Lets QTest carry a Row in a data table through addColumn() and QFETCH. The macro has to stand
// outside any namespace.
Q_DECLARE_METATYPE(Row)

namespace {

using Cell = CBaseTableHeaderHitTest::Cell;

// Flagged true like a locked column, since it stays put when the header scrolls.
Cell number(int left, int right) { return {CBaseTableHeaderHitTest::NumberCell, left, right, true}; }
Cell locked(int left, int right) { return {CBaseTableHeaderHitTest::Column, left, right, true}; }
Cell column(int left, int right) { return {CBaseTableHeaderHitTest::Column, left, right, false}; }
Cell placeHolder(int left, int right) { return {CBaseTableHeaderHitTest::PlaceHolder, left, right, false}; }

// A 500 px header scrolled by 50: the number cell and one locked column
// stay put, column 1 has slid half under the locked one. Cells share their
// 1 px split line with the next.
//   position 0: number cell [0, 19]
//   position 1: locked      [19, 119]
//   position 2: column      [69, 169]
//   position 3: column      [169, 269]
//   position 4: column      [269, 369]
//   position 5: placeholder [369, 499]
Row scrolledRow()
{
    return {number(0, 19), locked(19, 119), column(69, 169), column(169, 269), column(269, 369),
            placeHolder(369, 499)};
}

// Runs positionAt() over a plain list. The result is a position in the row, or -1 for no hit;
// `asked`, if given, is raised by one for each cell looked up.
int hit(const Row& row, int x, int split = 1, bool numberCellHits = true, int* asked = nullptr)
{
    return CBaseTableHeaderHitTest::positionAt(
        row.size(),
        [&row, asked](int position) {
            if (asked)
                ++*asked;
            // at() asserts the range in debug builds, so a search that leaves the row stops the
            // test there.
            return row.at(position);
        },
        x, split, numberCellHits);
}

} // namespace

// Checks which position a given x falls on, in rows where cells overlap or are missing, and how
// many cells the search looks at to find it.
class TestBaseTableHeaderHitTest : public QObject
{
    Q_OBJECT

private slots:
    void positionAt_data()
    {
        QTest::addColumn<Row>("row");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("split");
        QTest::addColumn<bool>("numberCellHits");
        QTest::addColumn<int>("position");
        const Row row = scrolledRow();
        // The number cell is not a result of its own: a hit on it counts as position 1, the column
        // next to it.
        QTest::newRow("number cell: the first column") << row << 5 << 1 << true << 1;
        // A cell reaches one split line beyond both its edges: with a split of 1, the cell [0, 19]
        // takes -1 to 20.
        QTest::newRow("number cell, split line left of it") << row << -1 << 1 << true << 1;
        QTest::newRow("left of the split line") << row << -2 << 1 << true << -1;
        QTest::newRow("number cell not laid out") << row << 5 << 1 << false << -1;
        QTest::newRow("locked column") << row << 50 << 1 << true << 1;
        // Both the locked cell [19, 119] and the scrolled column [69, 169] contain 100; the locked
        // one lies on top and wins.
        QTest::newRow("locked column over a scrolled one") << row << 100 << 1 << true << 1;
        // 119 plus the split line of 1 is 120, the last x of the locked column; 121 goes to the
        // column under it.
        QTest::newRow("locked column's split line") << row << 120 << 1 << true << 1;
        QTest::newRow("scrolled column out from under") << row << 121 << 1 << true << 2;
        QTest::newRow("middle column") << row << 200 << 1 << true << 3;
        // Position 2 takes 68 to 170 and position 3 takes 168 to 270, so both would do for 168.
        // The result depends on the order of the search.
        QTest::newRow("shared edge: the halving meets the right cell first") << row << 168 << 1 << true << 3;
        QTest::newRow("last column") << row << 300 << 1 << true << 4;
        QTest::newRow("placeholder") << row << 400 << 1 << true << 5;
        QTest::newRow("right of everything") << row << 501 << 1 << true << -1;
        QTest::newRow("empty row") << Row{} << 5 << 1 << true << -1;
        // A hit on the number cell needs a column at position 1, and here the row ends before it.
        QTest::newRow("only the number cell") << Row{number(0, 19)} << 5 << 1 << true << -1;
        // Position 1 exists but is the placeholder, which does not stand in for a first column.
        QTest::newRow("number cell before the placeholder")
            << Row{number(0, 19), placeHolder(19, 99)} << 5 << 1 << true << -1;
        QTest::newRow("no number cell first") << Row{column(0, 99), column(99, 199)} << 150 << 1 << true << 1;
        // Locked cells are asked in order before the search.
        QTest::newRow("second locked column")
            << Row{number(0, 19), locked(19, 119), locked(119, 219), column(150, 250)} << 200 << 1 << true << 2;
        // The first cell reaches to 99 + 5 = 104, while the second starts to count at 110 - 5 =
        // 105.
        QTest::newRow("a wider split line reaches further")
            << Row{column(0, 99), column(110, 199)} << 104 << 5 << true << 0;
    }

    void positionAt()
    {
        QFETCH(Row, row);
        QFETCH(int, x);
        QFETCH(int, split);
        QFETCH(bool, numberCellHits);
        QFETCH(int, position);
        QCOMPARE(hit(row, x, split, numberCellHits), position);
    }

    void aWideHeaderAsksForFewCells()
    {
        // 1000 columns 100 px wide, no split line.
        Row row;
        // The cells don't overlap here, so with a split of 0 each x belongs to one cell: 73450
        // lies in [73400, 73499], cell 734.
        for (int i = 0; i < 1000; ++i)
            row.append(column(100 * i, 100 * i + 99));
        int asked = 0;
        QCOMPARE(hit(row, 73450, 0, true, &asked), 734);
        // The number-cell and locked-block checks, then ten halvings at most.
        QVERIFY2(asked <= 12, qPrintable(QString::number(asked)));
        // hit() adds to the counter and doesn't clear it.
        asked = 0;
        // One past the last right edge, 99999: a miss has to run the search to its end and must
        // not cost more than a hit.
        QCOMPARE(hit(row, 100000, 0, true, &asked), -1);
        QVERIFY2(asked <= 12, qPrintable(QString::number(asked)));
    }
};

VANTREL_TEST_GUILESS_MAIN(TestBaseTableHeaderHitTest)
#include "tst_CBaseTableHeaderHitTest.moc"
