// VANTREL_TSAN_SAFE: no threads.
#include <QVector>

#include "CBaseTableHeaderResize_p.h"
#include "VantrelTest.h"

using UW::CBaseTableHeaderResize;

using Columns = QVector<CBaseTableHeaderResize::Column>;
// Needed for Columns to be used as a column of a QTest data table; it has to stand outside any
// namespace.
Q_DECLARE_METATYPE(Columns)

namespace {

// Reach on either side of an edge, both ends included: the edge at 100 is taken from 92 to 108.
const int kMargin = 8;

// Right edges at 100, 200, (250 hidden), 280.
Columns fourColumns()
{
    // Each entry is left, width, visible. The hidden column takes up no room, so the one after it
    // starts at 200 as well.
    return {{0, 100, true}, {100, 100, true}, {200, 50, false}, {200, 80, true}};
}

// A resize under way on column 1 of fourColumns(), taken at pressX.
CBaseTableHeaderResize resizing(int pressX)
{
    // arm() has to come before start(), which refuses otherwise. The column starts at 100 and is
    // 100 wide, so its edge is at 200 and pressX may lie a few px beside it.
    CBaseTableHeaderResize resize;
    resize.arm();
    resize.start(pressX, 1, 100, 100);
    return resize;
}

} // namespace

// Covers the two halves of a resize: finding the edge under the pointer with edgeAt(), and the run
// from arm() through start() and widthAt() to finish(). No widget is involved; positions and
// widths are plain numbers.
class TestBaseTableHeaderResize : public QObject
{
    Q_OBJECT

private slots:
    void edgeAt_data()
    {
        QTest::addColumn<Columns>("columns");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("index");
        QTest::newRow("on the first edge") << fourColumns() << 100 << 0;
        QTest::newRow("8 px left of it") << fourColumns() << 92 << 0;
        QTest::newRow("9 px left of it") << fourColumns() << 91 << -1;
        QTest::newRow("8 px right of it") << fourColumns() << 108 << 0;
        QTest::newRow("9 px right of it") << fourColumns() << 109 << -1;
        QTest::newRow("middle of a cell") << fourColumns() << 150 << -1;
        QTest::newRow("second edge") << fourColumns() << 203 << 1;
        // The hidden edge itself is passed over, and the nearest visible ones, at 200 and 280, are
        // out of reach.
        QTest::newRow("a hidden column's edge is not taken") << fourColumns() << 250 << -1;
        // 7 px left of the edge at 280, so within the margin.
        QTest::newRow("next to the hidden edge, the last edge") << fourColumns() << 273 << 3;
        QTest::newRow("left of the header") << fourColumns() << -5 << -1;
        QTest::newRow("no columns") << Columns{} << 100 << -1;
        QTest::newRow("all hidden") << Columns{{0, 100, false}} << 100 << -1;
        // Edges 10 px apart: the nearer wins, a tie goes to the first.
        const Columns close{{0, 100, true}, {100, 10, true}};
        // Both edges, at 100 and 110, are within reach of 104; the distances are 4 and 6.
        QTest::newRow("close edges, nearer the first") << close << 104 << 0;
        QTest::newRow("close edges, a tie") << close << 105 << 0;
        QTest::newRow("close edges, nearer the second") << close << 106 << 1;
        // Only the second edge is in reach: 7 px away, against 17 for the first.
        QTest::newRow("close edges, right of both") << close << 117 << 1;
    }

    void edgeAt()
    {
        QFETCH(Columns, columns);
        QFETCH(int, x);
        QFETCH(int, index);
        QCOMPARE(CBaseTableHeaderResize::edgeAt(columns, x, kMargin), index);
    }

    void edgeAtHonoursTheMargin()
    {
        QCOMPARE(CBaseTableHeaderResize::edgeAt(fourColumns(), 97, 2), -1);
        QCOMPARE(CBaseTableHeaderResize::edgeAt(fourColumns(), 98, 2), 0);
        // With no margin, only the exact pixel of the edge is taken.
        QCOMPARE(CBaseTableHeaderResize::edgeAt(fourColumns(), 100, 0), 0);
        QCOMPARE(CBaseTableHeaderResize::edgeAt(fourColumns(), 101, 0), -1);
    }

    void startsOnlyWhenArmed()
    {
        CBaseTableHeaderResize resize;
        QCOMPARE(resize.state(), CBaseTableHeaderResize::Idle);
        // The numbers behind the states are checked too, 0, 1 and 3 in this test, so renumbering
        // them makes it fail.
        QCOMPARE(int(resize.state()), 0);
        // A refused start() returns false and leaves no trace: the state stays Idle and the column
        // index -1.
        QVERIFY(!resize.start(200, 1, 100, 100));
        QCOMPARE(resize.state(), CBaseTableHeaderResize::Idle);
        QCOMPARE(resize.columnIndex(), -1);

        resize.arm();
        QCOMPARE(int(resize.state()), 1);
        QVERIFY(resize.armed());
        QVERIFY(resize.start(200, 1, 100, 100));
        QCOMPARE(int(resize.state()), 3);
        QVERIFY(resize.active());
        QCOMPARE(resize.columnIndex(), 1);
        // A second press while one runs takes nothing new.
        QVERIFY(!resize.start(100, 0, 0, 100));
        QCOMPARE(resize.columnIndex(), 1);
    }

    void movingDuringAResizeKeepsIt()
    {
        CBaseTableHeaderResize resize = resizing(200);
        // arm() takes effect only from Idle. If it reset a running resize, the column would be
        // lost while the mouse is still down.
        resize.arm();
        QVERIFY(resize.active());
        QCOMPARE(resize.columnIndex(), 1);
    }

    void finish()
    {
        CBaseTableHeaderResize resize = resizing(200);
        // The result tells whether a resize was ended, so a second call returns false.
        QVERIFY(resize.finish());
        QCOMPARE(resize.state(), CBaseTableHeaderResize::Idle);
        QCOMPARE(resize.columnIndex(), -1);
        QVERIFY(!resize.finish());

        // A release that ends no resize still disarms.
        resize.arm();
        QVERIFY(!resize.finish());
        QCOMPARE(resize.state(), CBaseTableHeaderResize::Idle);
    }

    // The width is x - left plus the distance from the press to the edge, and not less than
    // minWidth. Pressed at 205 the distance is -5, so x 190 gives 190 - 100 - 5 = 85.
    void widthAt_data()
    {
        // Column 1 spans [100, 200): its edge is at 200.
        QTest::addColumn<int>("pressX");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("minWidth");
        QTest::addColumn<int>("width");
        QTest::newRow("pressed on the edge, no move") << 200 << 200 << 100 << 10 << 100;
        QTest::newRow("pressed on the edge, 20 right") << 200 << 220 << 100 << 10 << 120;
        QTest::newRow("pressed on the edge, 30 left") << 200 << 170 << 100 << 10 << 70;
        // Without the 4 px between press and edge, the column would jump to 96 as soon as it is
        // grabbed.
        QTest::newRow("pressed 4 left of the edge, no move") << 196 << 196 << 100 << 10 << 100;
        QTest::newRow("pressed 4 left of the edge, 20 right") << 196 << 216 << 100 << 10 << 120;
        QTest::newRow("pressed 5 right of the edge, 15 left") << 205 << 190 << 100 << 10 << 85;
        // 150 - 100 gives 50, which is raised to the minimum of 60.
        QTest::newRow("narrower than the minimum") << 200 << 150 << 100 << 60 << 60;
        QTest::newRow("exactly the minimum") << 200 << 160 << 100 << 60 << 60;
        QTest::newRow("1 over the minimum") << 200 << 161 << 100 << 60 << 61;
        QTest::newRow("pointer left of the cell") << 200 << 40 << 100 << 60 << 60;
        // The plain result would be -60; even with a minimum of 0 the width doesn't go negative.
        QTest::newRow("pointer left of the cell, no minimum") << 200 << 40 << 100 << 0 << 0;
        // The cell has moved since the press (the header scrolled by 30).
        QTest::newRow("cell moved left") << 200 << 220 << 70 << 10 << 150;
    }

    void widthAt()
    {
        QFETCH(int, pressX);
        QFETCH(int, x);
        QFETCH(int, left);
        QFETCH(int, minWidth);
        QFETCH(int, width);
        // A new resize for each row, so only pressX carries over from the press.
        const CBaseTableHeaderResize resize = resizing(pressX);
        QCOMPARE(resize.widthAt(x, left, minWidth), width);
    }

    void widthIsFromThePressNotAccumulated()
    {
        const CBaseTableHeaderResize resize = resizing(200);
        QCOMPARE(resize.widthAt(220, 100, 10), 120);
        QCOMPARE(resize.widthAt(235, 100, 10), 135);
        // Going back to 210 gives 110 whatever widths were asked for before: widthAt() is const
        // and reckons from the press each time.
        QCOMPARE(resize.widthAt(210, 100, 10), 110);
    }

    void aNewResizeForgetsTheLastPress()
    {
        CBaseTableHeaderResize resize = resizing(205);
        // finish() and then arm() are both needed, as start() refuses while a resize runs and also
        // when idle.
        resize.finish();
        resize.arm();
        QVERIFY(resize.start(300, 3, 200, 80));
        QCOMPARE(resize.columnIndex(), 3);
        // Pressed 20 right of the edge at 280.
        QCOMPARE(resize.widthAt(300, 200, 10), 80);
        // The distance is now -20: 310 - 200 - 20 = 90. Had the -5 of the first press stayed, this
        // would be 105.
        QCOMPARE(resize.widthAt(310, 200, 10), 90);
    }
};

VANTREL_TEST_GUILESS_MAIN(TestBaseTableHeaderResize)
#include "tst_CBaseTableHeaderResize.moc"
