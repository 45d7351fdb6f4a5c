#include <QCursor>

#include <algorithm>

#include "CBaseTableHeaderDrag_p.h"
#include "CLogCenter.h"
#include "CMemoryAppender.h"
#include "ClockMSec.h"
#include "HeaderTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using HeaderTest::dragTimer;
using HeaderTest::idOrder;
using HeaderTest::tickAnimation;
using HeaderTest::CTableStandIn;

namespace {

// Collects, in the order recorded, the pixel steps reported for one display index. The list is
// empty if that column was never shifted.
QList<int> stepsOf(const CTableStandIn& table, int index)
{
    QList<int> steps;
    for (const VantrelTest::RecordedEvent& e : table.eventsOfType(EVT_TABLE_COLUMN_AUTO_SHIFT)) {
        if (e.id == index)
            steps << e.value;
    }
    return steps;
}

} // namespace

class TestBaseTableHeaderDrag : public QObject
{
    Q_OBJECT

    double m_now = 1.0e6;
    // cleanup() deletes only the table and then clears both pointers, so the header must not be
    // used after it.
    CTableStandIn* m_table = nullptr;
    CBaseTableHeader* m_header = nullptr;
    // Width handed to the table in resize events. The widget is 97 + 2 * (2 + 1) = 103 wide, and
    // neighbours overlap by one pixel, so columns start 102 apart.
    static const int kContentWidth = 97;
    static const int kCellWidth = 103;  // content 97, margin 2, split line 1

    // Looks up by display index, so after a move or a removal the same index can give a different
    // cell.
    CBaseTableHeaderCell* cellAt(int index) { return m_header->getHeaderCell_byIndex(index); }

    // Presses column `from` at x 50 and drags it until the cursor is over the
    // middle of the column now at `over`; the animation is left to the test.
    void pressAndDrag(int from, int over)
    {
        CBaseTableHeaderCell* cell = cellAt(from);
        QTest::mousePress(cell, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
        // In header coordinates, while the move below needs cell coordinates. From column 2 to 5
        // that is three columns of 102 plus 51, so x = 357 inside the pressed cell.
        const QPoint target(cellAt(over)->x() + kCellWidth / 2, 10);
        // The real cursor is placed where the synthetic move goes, so both ways of reading the
        // position agree.
        QCursor::setPos(m_header->mapToGlobal(target));
        QTest::mouseMove(cell, QPoint(50 + target.x() - (cell->x() + 50), 10));
        // Ticks are driven by hand below.
        dragTimer(m_header)->stop();
    }

    void runAnimation()
    {
        // The guard turns an animation that never ends into a failure instead of a hang. A normal
        // shift of 102 pixels takes 6 ticks.
        for (int guard = 0; m_header->dragState().animating && guard < 200; ++guard)
            tickAnimation(m_header);
        // A failing QVERIFY leaves only this helper; the calling test is marked as failed but runs
        // on.
        QVERIFY(!m_header->dragState().animating);
    }

    // The id of the column whose right edge a press at x on the header
    // takes hold of for a resize; -1 when the press starts no resize.
    int columnResizedFrom(int x)
    {
        const QPoint p(x, 10);
        // Two moves: a move onto the last cursor position is dropped.
        QTest::mouseMove(m_header, p + QPoint(0, 1));
        QTest::mouseMove(m_header, p);
        QTest::mousePress(m_header, Qt::LeftButton, Qt::NoModifier, p);
        int id = -1;
        // State 3 means that a resize is under way. The list is cleared first so that last()
        // returns the event caused by the one-pixel move.
        if (m_header->resizeState() == 3) {
            m_table->clear();
            QTest::mouseMove(m_header, p + QPoint(1, 0));
            id = m_table->last(EVT_TABLE_COLUMN_RESIZE).id;
        }
        // Released whether or not a resize began, so the helper can be called several times in a
        // row.
        QTest::mouseRelease(m_header, Qt::LeftButton, Qt::NoModifier, p);
        return id;
    }

    // The cell is looked up at the time of release. After a drag without a reorder, the index is
    // still that of the pressed cell.
    void release(int index)
    {
        m_now += 1000.0;
        QTest::mouseRelease(cellAt(index), Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    }

private slots:
    void initTestCase() { tavvik::setClockMSecSource([this] { return m_now; }); }
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }

    void init()
    {
        m_table = new CTableStandIn;
        m_header = HeaderTest::makeHeader(m_table, 1000);
        HeaderTest::addColumns(m_header, 8, 97);
        m_table->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_table));
        // Building and showing the header may already have sent events; dropping them lets the
        // tests count from zero.
        m_table->clear();
    }

    void cleanup()
    {
        // The result is taken while the header exists but checked after the deletion, because a
        // failing check returns at once and would leave the table behind.
        const QString problem = HeaderTest::headerConsistency(*m_header);
        delete m_table;
        m_table = nullptr;
        m_header = nullptr;
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // A grab left behind would send the next test's mouse events to the wrong widget.
        QVERIFY(!QWidget::mouseGrabber());
    }

    // --- the drag state alone, without widgets ---

    void animationSteps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("distance");
        QTest::addColumn<QList<int>>("steps");
        // distance / 5 a tick, a last shorter tick for the remainder.
        QTest::newRow("gap right, cells left") << 2 << 5 << 102 << QList<int>{-20, -20, -20, -20, -20, -2};
        // The cells move against the gap: when the gap goes left they step right, so the steps are
        // positive.
        QTest::newRow("gap left, cells right") << 5 << 2 << 102 << QList<int>{20, 20, 20, 20, 20, 2};
        QTest::newRow("exact fifths") << 2 << 3 << 10 << QList<int>{-2, -2, -2, -2, -2};
        // 3 / 5 is 0 in integer division, so the step is held at a minimum of 1 pixel; otherwise
        // the animation would never end.
        QTest::newRow("below five: 1 px ticks") << 3 << 2 << 3 << QList<int>{1, 1, 1};
        QTest::newRow("five") << 2 << 3 << 5 << QList<int>{-1, -1, -1, -1, -1};
    }

    void animationSteps()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, distance);
        QFETCH(QList<int>, steps);
        CBaseTableHeaderDrag drag;
        // The list holds the display indexes of the visible columns; here all eight are visible.
        drag.press(from, 50, {0, 1, 2, 3, 4, 5, 6, 7});
        // The arguments are the wanted gap, the present gap and the pixels to cover.
        QVERIFY(drag.plan(to, from, distance));
        QList<int> ticks;
        for (int guard = 0; drag.distance != 0 && guard < 200; ++guard)
            ticks << drag.step();
        QCOMPARE(ticks, steps);
        // With no distance left a further step moves nothing.
        QCOMPARE(drag.step(), 0);
    }

    void planShiftsTheCellsBetweenTheGaps_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("moving");
        QTest::addColumn<QList<int>>("after");  // position of display index 0..7 afterwards, -1 for the dragged
        // The gap moves from 2 to 5, so cells 3, 4 and 5 each drop one position, to 2, 3 and 4.
        // The others keep theirs.
        QTest::newRow("2 to 5") << 2 << 5 << QList<int>{3, 4, 5} << QList<int>{0, 1, -1, 2, 3, 4, 6, 7};
        QTest::newRow("5 to 2") << 5 << 2 << QList<int>{2, 3, 4} << QList<int>{0, 1, 3, 4, 5, -1, 6, 7};
        QTest::newRow("to a neighbour") << 0 << 1 << QList<int>{1} << QList<int>{-1, 0, 2, 3, 4, 5, 6, 7};
    }

    void planShiftsTheCellsBetweenTheGaps()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, moving);
        QFETCH(QList<int>, after);
        CBaseTableHeaderDrag drag;
        drag.press(from, 50, {0, 1, 2, 3, 4, 5, 6, 7});
        // On a press the gap is the dragged column's own place, and that column is taken out of
        // the position map.
        QCOMPARE(drag.gap, from);
        QVERIFY(!drag.posMap.contains(from));
        QVERIFY(drag.plan(to, from, 100));
        // The gap changes as soon as the move is planned, not when the animation ends.
        QCOMPARE(drag.gap, to);
        QVERIFY(drag.animating);
        // Nothing else starts while one runs, nor for a gap that stays.
        QVERIFY(!drag.plan(from, to, 100));
        // Sorted because the test is about which cells move, not the order in which they are held.
        QList<int> sorted = drag.moving.values();
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(sorted, moving);
        // Returns true only for the call that ends a running animation; the positions checked
        // below hold from then on.
        QVERIFY(drag.finishAnimation());
        QVERIFY(!drag.animating);
        QVERIFY(!drag.finishAnimation());
        QVERIFY(!drag.plan(to, to, 100));
        // Both maps must stay inverse to each other. For 5 to 2, index 2 is at position 3 and
        // position 3 leads back to 2, while the dragged index 5 is in neither.
        for (int index = 0; index < after.size(); ++index) {
            QCOMPARE(drag.posMap.value(index, -1), after[index]);
            if (after[index] >= 0)
                QCOMPARE(drag.reversePosMap.value(after[index]), index);
        }
        drag.release();
        QCOMPARE(drag.state, int(CBaseTableHeaderDrag::None));
        QCOMPARE(drag.draggedIndex, -1);
        QCOMPARE(drag.targetGap, int(CBaseTableHeaderDrag::kNoGap));
        QVERIFY(drag.posMap.isEmpty() && drag.reversePosMap.isEmpty());
    }

    void hiddenColumnsTakeNoPosition()
    {
        CBaseTableHeaderDrag drag;
        // Index 2 is hidden and so missing from the list. Positions are not closed up: column 3
        // stays at position 3.
        drag.press(1, 10, {0, 1, 3});
        QCOMPARE(drag.state, int(CBaseTableHeaderDrag::Pressed));
        QCOMPARE(drag.posMap.keys(), (QList<int>{0, 3}));
        QCOMPARE(drag.reversePosMap.value(3), 3);
    }

    // --- the header ---

    void pressNearARightEdgeResizes_data()
    {
        // The reach is 8 pixels and includes its limit: -8 takes hold of the edge, -9 does not.
        QTest::addColumn<int>("distance");
        QTest::addColumn<bool>("resizes");
        QTest::newRow("8 px left of the edge") << -8 << true;
        QTest::newRow("9 px left of the edge") << -9 << false;
        QTest::newRow("on the edge") << 0 << true;
        QTest::newRow("8 px right of the edge") << 8 << true;
    }

    void pressNearARightEdgeResizes()
    {
        QFETCH(int, distance);
        QFETCH(bool, resizes);
        const CBaseTableHeaderCell* cell = cellAt(1);
        // QRect::right() is the last column inside the rectangle, so 1 is added to get the edge
        // itself.
        const QPoint p(cell->geometry().right() + 1 + distance, 10);
        QTest::mouseMove(m_header, p);
        QCOMPARE(m_header->resizeState(), 1);
        QTest::mousePress(m_header, Qt::LeftButton, Qt::NoModifier, p);
        // Hovering gives state 1 even out of reach; only a left press within reach raises it to 3.
        QCOMPARE(m_header->resizeState(), resizes ? 3 : 1);
        if (!resizes) {
            QTest::mouseRelease(m_header, Qt::LeftButton, Qt::NoModifier, p);
            return;
        }
        QCOMPARE(m_header->cursor().shape(), Qt::SplitHCursor);
        QCOMPARE(QWidget::mouseGrabber(), m_header);
        QTest::mouseMove(m_header, p + QPoint(20, 0));
        QTest::mouseMove(m_header, p + QPoint(35, 0));
        const QVector<VantrelTest::RecordedEvent> sizes = m_table->eventsOfType(EVT_TABLE_COLUMN_RESIZE);
        QCOMPARE(sizes.size(), 2);
        QCOMPARE(sizes[0].id, 1);
        // The content width, as the table applies it.
        QCOMPARE(sizes[0].value, kContentWidth + 20);
        // From the press, not accumulated.
        QCOMPARE(sizes[1].value, kContentWidth + 35);
        QTest::mouseMove(m_header, QPoint(cell->x() + 2, 10));
        QCOMPARE(HeaderTest::cellWidgetWidth(m_table->last(EVT_TABLE_COLUMN_RESIZE).value),
                 cell->minimumSizeHint().width());
        QTest::mouseRelease(m_header, Qt::LeftButton, Qt::NoModifier, p);
        QCOMPARE(m_header->resizeState(), 0);
        QCOMPARE(m_header->cursor().shape(), Qt::ArrowCursor);
        QVERIFY(!QWidget::mouseGrabber());
    }

    void appliedResizeFollowsTheMouse_data()
    {
        // Offsets from the press, not from the move before: {20, 15} gives widths of 123 and then
        // 118.
        QTest::addColumn<QList<int>>("moves");
        QTest::newRow("1 px") << QList<int>{1};
        QTest::newRow("20 px, then back 5") << QList<int>{20, 15};
        QTest::newRow("narrower") << QList<int>{-10};
    }

    void appliedResizeFollowsTheMouse()
    {
        // The table applies each width as it arrives; the edge then stays
        // where the mouse holds it, from the first move on.
        QFETCH(QList<int>, moves);
        m_table->resizes = m_header;
        const CBaseTableHeaderCell* cell = cellAt(1);
        const int left = cell->x();
        const QPoint p(left + kCellWidth, 10);
        QTest::mouseMove(m_header, p);
        QTest::mousePress(m_header, Qt::LeftButton, Qt::NoModifier, p);
        QCOMPARE(m_header->resizeState(), 3);
        for (int dx : moves) {
            QTest::mouseMove(m_header, p + QPoint(dx, 0));
            QCOMPARE(cell->width(), kCellWidth + dx);
            // Only the right edge follows the mouse; the left one must not drift as the width
            // changes.
            QCOMPARE(cell->x(), left);
            QCOMPARE(m_header->columnWidth(1), kCellWidth + dx);
        }
        QTest::mouseRelease(m_header, Qt::LeftButton, Qt::NoModifier, p + QPoint(moves.last(), 0));
        m_table->resizes = nullptr;
    }

    void edgeZoneOfACellLeadsToAResize()
    {
        // The real path: the cell leaves the move and the press to the header.
        CBaseTableHeaderCell* cell = cellAt(2);
        // x = 99 is 4 pixels from the right edge of a cell 103 wide, well inside its 8-pixel zone.
        QTest::mouseMove(cell, QPoint(kCellWidth - 4, 10));
        QTest::mousePress(cell, Qt::LeftButton, Qt::NoModifier, QPoint(kCellWidth - 4, 10));
        QCOMPARE(m_header->resizeState(), 3);
        QCOMPARE(m_table->count(EVT_PUSH_BUTTON_MOUSEDOWN), 0);
        QCOMPARE(m_table->count(EVT_TABLE_COLUMN_DRAG_START), 0);
        // The press was 4 pixels left of the edge and this point is 6 right of it, so the mouse
        // has travelled 10 pixels and the content width becomes 107.
        QTest::mouseMove(m_header, cell->pos() + QPoint(kCellWidth + 6, 10));
        QCOMPARE(m_table->last(EVT_TABLE_COLUMN_RESIZE).id, 2);
        QCOMPARE(m_table->last(EVT_TABLE_COLUMN_RESIZE).value, kContentWidth + 10);
        QTest::mouseRelease(m_header, Qt::LeftButton, Qt::NoModifier, cell->pos() + QPoint(kCellWidth + 6, 10));
    }

    void noResizeWithoutTheFlagOrTheLeftButton()
    {
        const QPoint p(cellAt(1)->geometry().right() + 1, 10);
        QTest::mouseMove(m_header, p);
        QTest::mousePress(m_header, Qt::RightButton, Qt::NoModifier, p);
        QCOMPARE(m_header->resizeState(), 1);
        QTest::mouseRelease(m_header, Qt::RightButton, Qt::NoModifier, p);
        m_header->setFlag(EBaseTableFlags(BTF_DEFAULT) & ~EBaseTableFlags(BTF_COLUMN_RESIZE));
        // One pixel aside, since a move to the position already reached would be dropped.
        QTest::mouseMove(m_header, p + QPoint(1, 0));
        QTest::mousePress(m_header, Qt::LeftButton, Qt::NoModifier, p);
        QCOMPARE(m_header->resizeState(), 1);
        QTest::mouseRelease(m_header, Qt::LeftButton, Qt::NoModifier, p);
    }

    void nearestEdgeWins()
    {
        // Column 1 narrowed so that its right edge lies 10 px after column 0's.
        m_header->setColumnWidth(1, 5);
        // A content width of 5 makes a widget of 5 + 6 = 11, and with the one-pixel overlap the
        // two right edges are 10 apart.
        const int edge0 = cellAt(0)->geometry().right() + 1;
        QCOMPARE(cellAt(1)->geometry().right() + 1, edge0 + 10);
        // 4 pixels from edge 0 and 6 from edge 1; two lines down it is the other way round.
        QCOMPARE(columnResizedFrom(edge0 + 4), 0);
        QCOMPARE(columnResizedFrom(edge0 + 5), 0);  // a tie: first in display order
        QCOMPARE(columnResizedFrom(edge0 + 6), 1);
        QCOMPARE(columnResizedFrom(cellAt(3)->x() + 50), -1);  // no edge within reach
        // Without columns there is no edge to find, so a press must start nothing.
        m_header->clearColumns();
        QCOMPARE(columnResizedFrom(10), -1);
    }

    void noResizeWhileTheDragTimerRuns()
    {
        const QPoint p(cellAt(1)->geometry().right() + 1, 10);
        QTest::mouseMove(m_header, p);
        QTest::mousePress(m_header, Qt::LeftButton, Qt::NoModifier, p);
        // The interval is long enough that the timer counts as active but does not fire during the
        // test.
        dragTimer(m_header)->start(100000);
        QTest::mouseMove(m_header, p + QPoint(20, 0));
        QCOMPARE(m_table->count(EVT_TABLE_COLUMN_RESIZE), 0);
        dragTimer(m_header)->stop();
        QTest::mouseRelease(m_header, Qt::LeftButton, Qt::NoModifier, p);
    }

    void pressWithoutMovementIsAClick()
    {
        CBaseTableHeaderCell* cell = cellAt(2);
        QTest::mousePress(cell, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
        // The drag start is sent on the press, before it is known whether a drag or a click will
        // follow.
        QCOMPARE(m_table->count(EVT_TABLE_COLUMN_DRAG_START), 1);
        QCOMPARE(m_table->last(EVT_TABLE_COLUMN_DRAG_START).id, 2);
        QCOMPARE(m_header->dragState().state, 2);
        QCOMPARE(QWidget::mouseGrabber(), cell);
        // So small a move is still part of a click and leaves the state at pressed.
        QTest::mouseMove(cell, QPoint(60, 12));
        QCOMPARE(m_header->dragState().state, 2);
        release(2);
        QCOMPARE(m_table->count(EVT_TABLE_HEADER_CLICKED), 1);
        // The click carries the column in value, whereas the drag start carries it in id.
        QCOMPARE(m_table->last(EVT_TABLE_HEADER_CLICKED).value, 2);
        QCOMPARE(m_table->count(EVT_TABLE_COLUMN_DRAG_MOVE), 0);
        QCOMPARE(m_table->count(EVT_TABLE_COLUMN_DRAG_END), 0);
        QCOMPARE(m_header->dragState().state, 0);
        // The start comes before the click.
        const QVector<VantrelTest::RecordedEvent>& all = m_table->events();
        int start = -1, clicked = -1;
        for (int i = 0; i < all.size(); ++i) {
            if (all[i].type == EVT_TABLE_COLUMN_DRAG_START)
                start = i;
            if (all[i].type == EVT_TABLE_HEADER_CLICKED)
                clicked = i;
        }
        // Also fails if no click was recorded, because clicked would then still be -1.
        QVERIFY(start >= 0 && start < clicked);
    }

    void dragFromTwoToFiveAnimatesTheGap()
    {
        VantrelTest::CLogCapture file("KDDbgFile");
        VantrelTest::CLogCapture console("KDConsole");
        tavvik::CLogCenter::setFileLogEnabled(15, true);
        tavvik::CLogCenter::setConLogEnabled(9, true);
        // The starting positions are kept to tell the shifted cells from those that must stay.
        QList<int> before;
        for (int i = 0; i < 8; ++i)
            before << cellAt(i)->x();

        pressAndDrag(2, 5);
        QCOMPARE(m_header->dragState().state, 3);
        QCOMPARE(m_table->count(EVT_DRAG_AUTO_SCROLL_STOP), 1);
        QCOMPARE(m_table->count(EVT_DRAG_AUTO_SCROLL_START), 1);
        QCOMPARE(m_table->last(EVT_DRAG_AUTO_SCROLL_START).id, -1);
        QCOMPARE(m_table->count(EVT_TABLE_COLUMN_DRAG_MOVE), 1);
        QCOMPARE(m_table->last(EVT_TABLE_COLUMN_DRAG_MOVE).id, 2);
        // The value is the global x of the dragged cell after it has moved.
        QCOMPARE(m_table->last(EVT_TABLE_COLUMN_DRAG_MOVE).value, cellAt(2)->mapToGlobal(QPoint(0, 0)).x());
        // The grabbed point stays under the cursor.
        QCOMPARE(cellAt(2)->x() + 50, cellAt(5)->x() + kCellWidth / 2);
        QVERIFY(m_header->dragState().animating);
        // The gap already stands at its target while the cells are still on their way.
        QCOMPARE(m_header->dragState().gap, 5);

        runAnimation();
        // 102 px in ticks of 102 / 5 = 20 and a last tick for the remainder.
        const QList<int> expected{-20, -20, -20, -20, -20, -2};
        // Each of the three cells moves left by one column, 5 * 20 + 2 = 102 pixels, which is the
        // cell width less the shared pixel.
        for (int index : {3, 4, 5}) {
            QCOMPARE(stepsOf(*m_table, index), expected);
            QCOMPARE(cellAt(index)->x(), before[index] - (kCellWidth - 1));
        }
        for (int index : {0, 1, 6, 7}) {
            QVERIFY(stepsOf(*m_table, index).isEmpty());
            QCOMPARE(cellAt(index)->x(), before[index]);
        }
        QCOMPARE(m_header->dragState().posMap.value(3), 2);
        QCOMPARE(m_header->dragState().posMap.value(5), 4);
        QCOMPARE(m_header->dragState().posMap.value(6), 6);

        release(2);
        QCOMPARE(m_table->count(EVT_TABLE_COLUMN_DRAG_END), 1);
        // The end names the dragged column in id and the drop position in value. The header itself
        // has not reordered anything yet.
        QCOMPARE(m_table->last(EVT_TABLE_COLUMN_DRAG_END).id, 2);
        QCOMPARE(m_table->last(EVT_TABLE_COLUMN_DRAG_END).value, 5);
        QCOMPARE(m_table->count(EVT_TABLE_HEADER_CLICKED), 0);
        QCOMPARE(m_header->dragState().state, 0);
        QCOMPARE(m_header->dragState().draggedIndex, -1);
        // The table applies the move on the header; the cells snap into place.
        m_header->moveColumn_byIndex(2, 5);
        QCOMPARE(idOrder(*m_header), (QStringList{"0", "1", "3", "4", "5", "2", "6", "7"}));
        // Index 5 now holds the dragged column. As the widths are equal, it lands exactly where
        // the old fifth index was.
        QCOMPARE(cellAt(5)->x(), before[5]);

        // The log switches are global, so they are turned off again before the next test.
        tavvik::CLogCenter::setFileLogEnabled(15, false);
        tavvik::CLogCenter::setConLogEnabled(9, false);
        bool startLine = false;
        // Other lines may be logged as well, so the exact text is searched for rather than
        // expected at a fixed place.
        for (const std::string& line : file.lines())
            startLine |= line == "[dbg_id=15] start drag column : m_iColIndexCellDrag = 2, id = 2.";
        QVERIFY(startLine);
        bool endLine = false;
        for (const std::string& line : console.lines())
            endLine |= line == "DRAG END : move col(2) to 5.";
        QVERIFY(endLine);
    }

    void dropWhereItCameFromSnapsBack()
    {
        const int x2 = cellAt(2)->x();
        pressAndDrag(2, 3);
        // The first shift has to finish, since no new one can be planned while it runs.
        runAnimation();
        // Back over its own place before the drop.
        CBaseTableHeaderCell* cell = cellAt(2);
        QCursor::setPos(m_header->mapToGlobal(QPoint(x2 + 5, 10)));
        // The cell has moved with the cursor, so its present x is used to turn the target into
        // cell coordinates.
        QTest::mouseMove(cell, QPoint(50 + (x2 + 5) - (cell->x() + 50), 10));
        dragTimer(m_header)->stop();
        runAnimation();
        release(2);
        // The end is still sent, with the column's own index as target. No move is applied, yet
        // both cells must be back in place.
        QCOMPARE(m_table->last(EVT_TABLE_COLUMN_DRAG_END).value, 2);
        QCOMPARE(cellAt(2)->x(), x2);
        QCOMPARE(cellAt(3)->x(), x2 + kCellWidth - 1);
    }

    void locksBoundTheDrop()
    {
        m_header->setColumnLocked(0, true);
        m_header->setColumnLocked(1, true);
        // A locked column stops at the last locked position.
        pressAndDrag(1, 5);
        // Column 1 already stands at the last locked position, so the wanted gap is cut back to
        // the present one and nothing has to move.
        QVERIFY(!m_header->dragState().animating);
        release(1);
        QCOMPARE(m_table->last(EVT_TABLE_COLUMN_DRAG_END).id, 1);
        QCOMPARE(m_table->last(EVT_TABLE_COLUMN_DRAG_END).value, 1);

        // An unlocked one stops at the first unlocked position.
        m_table->clear();
        pressAndDrag(4, 0);
        QVERIFY(m_header->dragState().animating);
        // The cursor is over column 0, but with columns 0 and 1 locked the gap is held at 2.
        QCOMPARE(m_header->dragState().gap, 2);
        runAnimation();
        release(4);
        QCOMPARE(m_table->last(EVT_TABLE_COLUMN_DRAG_END).id, 4);
        QCOMPARE(m_table->last(EVT_TABLE_COLUMN_DRAG_END).value, 2);
        // Column 2 makes room for the drop, while the locked column 1 beside it must not move.
        QVERIFY(!stepsOf(*m_table, 2).isEmpty());
        QVERIFY(stepsOf(*m_table, 1).isEmpty());
    }

    void scrollingTableHoldsTheAnimation()
    {
        m_table->scrolling = true;
        pressAndDrag(2, 5);
        // The drag itself goes on while the table scrolls; only the shifting of the other cells is
        // held back.
        QCOMPARE(m_header->dragState().state, 3);
        QVERIFY(!m_header->dragState().animating);
        m_table->scrolling = false;
        CBaseTableHeaderCell* cell = cellAt(2);
        // One pixel is enough: the next move after scrolling starts the shift that was held back.
        QTest::mouseMove(cell, QPoint(51, 10));
        dragTimer(m_header)->stop();
        QVERIFY(m_header->dragState().animating);
        tickAnimation(m_header);
        // A move while the table scrolls stops the running animation.
        m_table->scrolling = true;
        QTest::mouseMove(cell, QPoint(52, 10));
        QVERIFY(!m_header->dragState().animating);
        QVERIFY(!dragTimer(m_header)->isActive());
        m_table->scrolling = false;
        release(2);
    }

    void endDragWithTheDraggedColumnGone_data()
    {
        QTest::addColumn<int>("dragged");
        QTest::addColumn<QStringList>("order");
        // Display index in the shortened order, used to check that a later press works.
        QTest::addColumn<int>("pressAfter");
        QTest::newRow("last column") << 7 << QStringList{"0", "1", "2", "3", "4", "5", "6"} << 1;
        // The removed column's display index passes to the next column,
        // which must not be reported as dropped.
        QTest::newRow("middle column") << 2 << QStringList{"0", "1", "3", "4", "5", "6", "7"} << 1;
        QTest::newRow("first column") << 0 << QStringList{"1", "2", "3", "4", "5", "6", "7"} << 3;
    }

    void endDragWithTheDraggedColumnGone()
    {
        QFETCH(int, dragged);
        QFETCH(QStringList, order);
        QFETCH(int, pressAfter);
        // The cursor where the press is, whatever the row before left.
        QCursor::setPos(cellAt(dragged)->mapToGlobal(QPoint(50, 10)));
        pressAndDrag(dragged, 5);
        QCOMPARE(m_header->dragState().state, 3);
        QVERIFY(m_header->dragState().animating);
        // pressAndDrag() stopped the timer, so it is started again; otherwise the later check that
        // it is inactive would prove nothing.
        dragTimer(m_header)->start(100000);
        m_header->removeColumn(dragged);
        QCOMPARE(idOrder(*m_header), order);
        // Hiding the pressed cell ended the drag: nothing is left to end.
        QCOMPARE(m_header->dragState().state, 0);
        // The drag state must be fully cleared and not carried over to the column that takes the
        // freed index.
        QCOMPARE(m_header->dragState().draggedIndex, -1);
        QCOMPARE(m_header->dragState().pressX, -1);
        QVERIFY(!dragTimer(m_header)->isActive());
        QVERIFY(!QWidget::mouseGrabber());
        QCOMPARE(m_table->count(EVT_TABLE_COLUMN_DRAG_END), 0);

        // The next press starts afresh.
        m_table->clear();
        QTest::mousePress(cellAt(pressAfter), Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
        release(pressAfter);
        // A click is recognised again, so nothing of the broken-off drag is left over.
        QCOMPARE(m_table->count(EVT_TABLE_HEADER_CLICKED), 1);
    }

    void noDragWithoutTheMoveFlag()
    {
        m_header->setFlag(EBaseTableFlags(BTF_DEFAULT) & ~EBaseTableFlags(BTF_COLUMN_MOVE));
        pressAndDrag(2, 5);
        QCOMPARE(m_table->count(EVT_TABLE_COLUMN_DRAG_START), 0);
        QCOMPARE(m_table->count(EVT_TABLE_COLUMN_DRAG_MOVE), 0);
        QCOMPARE(m_header->dragState().state, 0);
        release(2);
        // Without the flag the long move is ignored, and the release still counts as a plain
        // click.
        QCOMPARE(m_table->count(EVT_TABLE_HEADER_CLICKED), 1);
        QCOMPARE(m_table->count(EVT_TABLE_COLUMN_DRAG_END), 0);
    }

    void animationRunsOnItsTimer()
    {
        pressAndDrag(2, 3);
        // The helper stopped the timer, so it is restarted to let the animation run through the
        // event loop.
        dragTimer(m_header)->start(20);
        QCOMPARE(dragTimer(m_header)->interval(), 20);
        // Six ticks of 20 ms need about 120 ms, so the limit leaves plenty of room on a slow
        // machine.
        QTRY_VERIFY_WITH_TIMEOUT(!m_header->dragState().animating, 2000);
        QCOMPARE(stepsOf(*m_table, 3).size(), 6);
        release(2);
    }
};

// As the test class is declared in this source file, its moc output has to follow the class
// definition.
VANTREL_TEST_MAIN(TestBaseTableHeaderDrag)
#include "tst_CBaseTableHeaderDrag.moc"
