/*
 * Drives a CBaseTableHeaderDragController by hand and checks the three things it acts on: the
 * cells' places and stacking, the drag state it shares with the test, and the events it delivers.
 * init() wires the controller to the fixture through Host callbacks, so a test steers it by
 * changing members such as m_cells or m_scrolling. build() comes first, then press(), follow() and
 * tick(), and release() ends the drag. The tests set the Moving state themselves, place the real
 * cursor over the target column, and step the animation with tick() instead of waiting for the
 * timer.
 */
#include <QCursor>
#include <QTimer>
#include <QVector>

#include "CBaseTableHeaderCell.h"
#include "CBaseTableHeaderDragController_p.h"
#include "CBaseTableHeaderDrag_p.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// One call of the host's deliver callback. The data pointer is not kept, as it is only looked at
// during the call.
struct Delivered
{
    int type;
    int id;
    int value;
};

const int kCellWidth = 101;  // cells share their 1 px split line: one every 100 px
// Matches the overlap of the cells: kCellWidth less the 100 px step between them.
const int kSplit = 1;

} // namespace

// Four cells in a stand-in header, laid out at 0, 100, 200 and 300 and
// stacked as the header's layout leaves them (the first on top); the first
// `locked` of them are locked.
class TestBaseTableHeaderDragController : public QObject
{
    Q_OBJECT

    VantrelTest::CRecordingWidget* m_header = nullptr;
    // Child of m_header, so it goes when cleanup() deletes the header.
    QTimer* m_timer = nullptr;
    // The place in this list is the column index the controller asks the host for. The cells
    // themselves belong to m_header.
    QVector<CBaseTableHeaderCell*> m_cells;
    // Read by the host at each call. It has to agree with the locked flag of the cells, so build()
    // sets both.
    int m_locked = 1;
    // The host's answer to EVT_DRAG_AUTO_SCROLL_START: true tells the controller that the header
    // is scrolling.
    bool m_scrolling = false;
    int m_relayouts = 0;
    QVector<Delivered> m_delivered;
    // Shared with the controller: tests read results from it and also write the state into it. It
    // has to outlive m_controller.
    CBaseTableHeaderDrag m_drag;
    CBaseTableHeaderDragController* m_controller = nullptr;

    void build(int locked)
    {
        m_locked = locked;
        for (int i = 0; i < 4; ++i) {
            auto* cell = new CBaseTableHeaderCell(QString(), i, -1, -1, -1, -1, m_header);
            cell->setCellLocked(i < locked);
            cell->setGeometry(100 * i, 0, kCellWidth, 26);
            m_cells.append(cell);
        }
        // Each lower() puts a cell beneath all its siblings, so the last one lowered, cell 3, ends
        // at the bottom and cell 0 stays on top.
        for (CBaseTableHeaderCell* cell : qAsConst(m_cells))
            cell->lower();
        m_header->show();
        // A failure here returns from build() only; the calling test carries on after it.
        QVERIFY(QTest::qWaitForWindowExposed(m_header));
    }

    // Keeps the order of delivery, so element 0 is the first event of that type.
    QVector<Delivered> deliveredOfType(int type) const
    {
        QVector<Delivered> found;
        for (const Delivered& d : m_delivered) {
            if (d.type == type)
                found.append(d);
        }
        return found;
    }

    // Cell ids from the bottom of the stack to the top.
    QList<int> stacking() const
    {
        QList<int> ids;
        // Qt keeps child widgets in stacking order in children(), and raise() and lower()
        // rearrange that list. The timer is a child too; the cast drops it.
        for (QObject* child : m_header->children()) {
            if (auto* cell = qobject_cast<CBaseTableHeaderCell*>(child))
                ids << cell->getID();
        }
        return ids;
    }

    // Presses column `from` at x 50 and moves the mouse 20 px right with the
    // cursor over the middle of column `over`: the drag is under way.
    void dragOver(int from, int over)
    {
        m_controller->press(from, from, 50);
        // press() leaves the state at Pressed, in which follow() moves nothing, so the step to
        // Moving is made here.
        m_drag.state = CBaseTableHeaderDrag::Moving;
        // The target column comes from the cursor, the cell's shift from the argument of follow():
        // 70 after a press at 50 is 20 px, whichever column `over` names.
        QCursor::setPos(m_header->mapToGlobal(QPoint(100 * over + 50, 10)));
        m_controller->follow(70);
    }

    // Ticks until the controller clears the animating flag and returns the step delivered by each
    // tick: a slide of 100 px to the left gives five times -20.
    QList<int> runAnimation()
    {
        // With the timer stopped, the only ticks are the ones made below, so the steps can be
        // counted.
        m_timer->stop();
        QList<int> steps;
        // The guard ends the loop should the animation not finish; the comparison of the steps
        // then fails instead of the test hanging.
        for (int guard = 0; m_drag.animating && guard < 100; ++guard) {
            m_controller->tick();
            // Relies on the shift event being the last one a tick delivers.
            steps << (m_delivered.isEmpty() ? 0 : m_delivered.last().value);
        }
        return steps;
    }

private slots:
    void init()
    {
        lumaret()->resetTheme();
        m_header = new VantrelTest::CRecordingWidget;
        // Wider than the four cells, which end at 400: the rest is header without a column, used
        // by cursorOverNoColumnStartsNothing().
        m_header->resize(500, 26);
        m_timer = new QTimer(m_header);
        m_scrolling = false;
        m_relayouts = 0;
        m_delivered.clear();
        m_cells.clear();
        m_drag = CBaseTableHeaderDrag();
        CBaseTableHeaderDragController::Host host;
        host.widget = m_header;
        host.timer = m_timer;
        host.columnCount = [this] { return m_cells.size(); };
        host.lockedColumnCount = [this] { return m_locked; };
        // Null outside the list: this is how the controller learns that column 7 does not exist,
        // or that a column has gone during a drag.
        host.cellAt = [this](int index) { return index >= 0 && index < m_cells.size() ? m_cells[index] : nullptr; };
        host.splitLineWidth = [] { return kSplit; };
        host.deliver = [this](int type, int id, int value, void* data) {
            // For this event, data points to a bool that the receiver fills in. It is left alone
            // unless scrolling is on, so the controller's own default stands.
            if (type == EVT_DRAG_AUTO_SCROLL_START && m_scrolling)
                *static_cast<bool*>(data) = true;
            m_delivered.append({type, id, value});
        };
        host.relayout = [this] { ++m_relayouts; };
        m_controller = new CBaseTableHeaderDragController(m_drag, host);
    }

    void cleanup()
    {
        // The controller goes first, as its host points to the header and the timer, which are
        // deleted next along with the cells.
        delete m_controller;
        m_controller = nullptr;
        delete m_header;
        m_header = nullptr;
        // A grab left behind would send the mouse events of later tests to the wrong widget, so
        // each test is checked for it.
        QVERIFY(!QWidget::mouseGrabber());
    }

    void pressRaisesTheCellWithinItsBlock_data()
    {
        QTest::addColumn<int>("locked");
        QTest::addColumn<int>("pressed");
        QTest::addColumn<QList<int>>("stacking");  // ids bottom to top
        // Laid out: 3, 2, 1, 0 from the bottom.
        QTest::newRow("unlocked: over the unlocked, under the locked") << 1 << 2 << QList<int>{3, 1, 2, 0};
        QTest::newRow("last unlocked") << 1 << 3 << QList<int>{2, 1, 3, 0};
        // Columns 0 and 1 are both locked, so the pressed one has no block above it and goes to
        // the top, over 0.
        QTest::newRow("locked: over everything") << 2 << 1 << QList<int>{3, 2, 0, 1};
    }

    void pressRaisesTheCellWithinItsBlock()
    {
        QFETCH(int, locked);
        QFETCH(int, pressed);
        QFETCH(QList<int>, stacking);
        build(locked);
        // The fetched local hides the method of the same name, hence `this->`.
        QCOMPARE(this->stacking(), (QList<int>{3, 2, 1, 0}));
        m_controller->press(pressed, pressed, 50);
        QCOMPARE(this->stacking(), stacking);
        QCOMPARE(m_drag.state, int(CBaseTableHeaderDrag::Pressed));
        QCOMPARE(m_drag.draggedIndex, pressed);
        QCOMPARE(m_drag.pressX, 50);
        QCOMPARE(QWidget::mouseGrabber(), m_cells[pressed]);
        QCOMPARE(deliveredOfType(EVT_TABLE_COLUMN_DRAG_START).size(), 1);
        QCOMPARE(deliveredOfType(EVT_TABLE_COLUMN_DRAG_START)[0].id, pressed);
        m_controller->release();
    }

    void pressLeavesHiddenColumnsOutOfThePositions()
    {
        build(1);
        m_cells[2]->setCellVisible(false);
        m_controller->press(1, 1, 50);
        // Neither the hidden column 2 nor the pressed column 1 has a position: the map holds only
        // the visible columns the dragged one can pass.
        QCOMPARE(m_drag.posMap.keys(), (QList<int>{0, 3}));
        m_controller->release();
    }

    void pressOnNoCellDoesNothing()
    {
        build(1);
        m_controller->press(7, 7, 50);
        QCOMPARE(m_drag.state, int(CBaseTableHeaderDrag::None));
        QVERIFY(m_delivered.isEmpty());
        QVERIFY(!QWidget::mouseGrabber());
    }

    void followBeforeTheThresholdDoesNothing()
    {
        build(1);
        m_controller->press(1, 1, 50);
        // The same 20 px move as in dragOver(), but the state is still Pressed, so the cell stays
        // at 100 and no move event is delivered.
        m_controller->follow(70);
        QCOMPARE(m_cells[1]->x(), 100);
        QCOMPARE(m_delivered.size(), 1);  // the drag start
        m_controller->release();
    }

    void draggedCellFollowsAndTheGapOpens_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("over");
        QTest::addColumn<int>("shifted");  // the column that slides
        QTest::addColumn<int>("shiftedTo");
        QTest::addColumn<QList<int>>("steps");
        QTest::addColumn<int>("gap");
        // Column 1 leaves its place free, so column 2 slides from 200 to 100 and the gap moves to
        // position 2.
        QTest::newRow("right: the next slides left") << 1 << 2 << 2 << 100 << QList<int>{-20, -20, -20, -20, -20} << 2;
        QTest::newRow("left: the previous slides right") << 3 << 2 << 2 << 300 << QList<int>{20, 20, 20, 20, 20} << 2;
    }

    void draggedCellFollowsAndTheGapOpens()
    {
        QFETCH(int, from);
        QFETCH(int, over);
        QFETCH(int, shifted);
        QFETCH(int, shiftedTo);
        QFETCH(QList<int>, steps);
        QFETCH(int, gap);
        build(1);
        dragOver(from, over);
        // 20 px right of the press.
        QCOMPARE(m_cells[from]->x(), 100 * from + 20);
        QCOMPARE(deliveredOfType(EVT_DRAG_AUTO_SCROLL_STOP).size(), 1);
        const QVector<Delivered> moves = deliveredOfType(EVT_TABLE_COLUMN_DRAG_MOVE);
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves[0].id, from);
        // The cell's left edge on the screen.
        QCOMPARE(moves[0].value, m_header->mapToGlobal(QPoint(100 * from + 20, 0)).x());
        QVERIFY(m_timer->isActive());
        QCOMPARE(m_drag.targetGap, gap);
        // The distance is signed and covers the whole slide: five steps of -20 make -100.
        QCOMPARE(m_drag.distance, steps[0] * 5);

        QCOMPARE(runAnimation(), steps);
        QCOMPARE(m_cells[shifted]->x(), shiftedTo);
        for (const Delivered& d : deliveredOfType(EVT_TABLE_COLUMN_AUTO_SHIFT))
            QCOMPARE(d.id, shifted);
        QCOMPARE(m_drag.gap, gap);
        // The slid column has taken over the position the dragged one came from.
        QCOMPARE(m_drag.posMap.value(shifted), from);
        // Nothing else to do with the cursor where it is.
        QVERIFY(!m_timer->isActive());
        QVERIFY(!m_drag.animating);

        m_controller->release();
        const QVector<Delivered> ends = deliveredOfType(EVT_TABLE_COLUMN_DRAG_END);
        QCOMPARE(ends.size(), 1);
        QCOMPARE(ends[0].id, from);
        QCOMPARE(ends[0].value, gap);
        QCOMPARE(m_relayouts, 1);
        QCOMPARE(m_drag.state, int(CBaseTableHeaderDrag::None));
        QCOMPARE(m_drag.draggedIndex, -1);
    }

    void theGapStaysOutOfTheLockedBlock()
    {
        // Column 2 dragged over the locked column 0: the gap stops at 1.
        build(1);
        dragOver(2, 0);
        QCOMPARE(m_drag.targetGap, 1);
        QCOMPARE(runAnimation(), (QList<int>{20, 20, 20, 20, 20}));
        // Column 1 has slid from 100 into the place that column 2 left, while the locked column
        // did not move.
        QCOMPARE(m_cells[1]->x(), 200);
        QCOMPARE(m_cells[0]->x(), 0);
        m_controller->release();
        QCOMPARE(deliveredOfType(EVT_TABLE_COLUMN_DRAG_END)[0].value, 1);
    }

    void aLockedColumnStaysInItsBlock()
    {
        // Locked column 0 dragged over column 2: the gap stays at the end of
        // the locked block, where it is, and nothing slides.
        build(1);
        dragOver(0, 2);
        QCOMPARE(m_drag.targetGap, 0);
        QVERIFY(!m_timer->isActive());
        m_controller->release();
        // Dropping a column where it came from still delivers the end of the drag, with its own
        // position as the gap.
        QCOMPARE(deliveredOfType(EVT_TABLE_COLUMN_DRAG_END)[0].value, 0);
    }

    void autoScrollStopsTheAnimation()
    {
        build(1);
        dragOver(1, 2);
        QVERIFY(m_drag.animating);
        m_timer->stop();
        m_controller->tick();
        // One step of -20 from 200: the slide is now caught halfway.
        QCOMPARE(m_cells[2]->x(), 180);
        m_scrolling = true;
        // The host now answers that it is scrolling, which makes this follow() end the slide.
        m_controller->follow(75);
        QVERIFY(!m_drag.animating);
        QVERIFY(!m_timer->isActive());
        // The plan ends where it would have: the slid column now holds position 1.
        QCOMPARE(m_drag.posMap.value(2), 1);
        // Only the positions are brought to the end of the plan; the cell itself stays where the
        // last tick left it.
        QCOMPARE(m_cells[2]->x(), 180);
        m_controller->release();
    }

    void cursorOverNoColumnStartsNothing()
    {
        build(1);
        m_controller->press(1, 1, 50);
        m_drag.state = CBaseTableHeaderDrag::Moving;
        // Past the right edge of column 3 at 400, but still within the 500 px header.
        QCursor::setPos(m_header->mapToGlobal(QPoint(450, 10)));
        m_controller->follow(70);
        QCOMPARE(m_drag.targetGap, int(CBaseTableHeaderDrag::kNoGap));
        QVERIFY(!m_timer->isActive());
        m_controller->release();
    }

    void aSecondPlanWaitsForTheRunningOne()
    {
        build(1);
        dragOver(1, 2);
        m_timer->stop();
        m_controller->tick();
        // The cursor moves on over column 3 while column 2 slides.
        QCursor::setPos(m_header->mapToGlobal(QPoint(350, 10)));
        m_controller->follow(75);
        QCOMPARE(m_drag.targetGap, 3);
        // gap belongs to the slide that is running and targetGap to the latest cursor position, so
        // the two differ until the second slide starts.
        QCOMPARE(m_drag.gap, 2);
        // The rest of the first slide, then the second one right after it.
        for (int i = 0; i < 4; ++i)
            m_controller->tick();
        QCOMPARE(m_cells[2]->x(), 100);
        QVERIFY(m_drag.animating);
        // The tick that ended the first slide has already started the second, and gap changes at
        // its start, before column 3 has moved.
        QCOMPARE(m_drag.gap, 3);
        QCOMPARE(runAnimation(), (QList<int>{-20, -20, -20, -20, -20}));
        QCOMPARE(m_cells[3]->x(), 200);
        m_controller->release();
        QCOMPARE(deliveredOfType(EVT_TABLE_COLUMN_DRAG_END)[0].value, 3);
    }

    void releaseOfAPressIsNoDrop()
    {
        build(1);
        m_controller->press(1, 1, 50);
        m_controller->release();
        QCOMPARE(deliveredOfType(EVT_TABLE_COLUMN_DRAG_END).size(), 0);
        // Nothing was moved by a mere press, so there is nothing to lay out again.
        QCOMPARE(m_relayouts, 0);
        QCOMPARE(m_drag.state, int(CBaseTableHeaderDrag::None));
        QVERIFY(!QWidget::mouseGrabber());
        // A second release finds no drag.
        m_controller->release();
        QCOMPARE(m_relayouts, 0);
    }

    void releaseAfterTheColumnWentFreesTheGrab()
    {
        build(1);
        dragOver(3, 2);
        QCOMPARE(QWidget::mouseGrabber(), m_cells[3]);
        // The last column goes away while the mouse is down; its cell keeps
        // the grab.
        CBaseTableHeaderCell* gone = m_cells.takeAt(3);
        // cellAt(3) now gives null, so release() can't reach the grabbing cell through the host
        // and still has to free the grab.
        m_controller->release();
        QVERIFY(!QWidget::mouseGrabber());
        QVERIFY(!m_timer->isActive());
        QCOMPARE(deliveredOfType(EVT_TABLE_COLUMN_DRAG_END).size(), 0);
        QCOMPARE(m_drag.state, int(CBaseTableHeaderDrag::None));
        // Laid out again all the same, the drag having moved cells.
        QCOMPARE(m_relayouts, 1);
        // Already out of m_cells but still a child of the header; should a check above fail first,
        // cleanup() deletes it with the header.
        delete gone;
    }

    void sameGapStartsNoAnimation()
    {
        build(1);
        m_controller->press(1, 1, 50);
        // The first two arguments are equal, so no slide starts even though the third is 100.
        m_controller->tryStartAnimation(1, 1, 100);
        QVERIFY(!m_timer->isActive());
        QVERIFY(!m_drag.animating);
        m_controller->release();
    }
};

VANTREL_TEST_MAIN(TestBaseTableHeaderDragController)
#include "tst_CBaseTableHeaderDragController.moc"
