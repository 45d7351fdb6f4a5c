#include <QtTest>

#include <QMouseEvent>

#include "CBaseHpfTablePanel.h"
#include "CBaseHpfTablePanelColumn.h"
#include "CBaseTableHeader.h"
#include "CDragFolatWidget.h"
#include "CHpfPaintSlice_p.h"
#include "CHpfTableNumberColumn.h"
#include "CLumaret.h"
#include "HpfWidgetTestSupport.h"
#include "TableTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using namespace HpfWidgetTest;
using HpfTest::COL_TEXT;
using TableTest::CTableStandIn;

namespace {

const int kPitch = 21;  // item height 20 and split line 1

// Centre-left point of row r, in column or panel coordinates.
int rowY(int row, int inside = 2)
{
    // Rows repeat every 21 px, and the 1 steps past the split line: rowY(3) is 21 * 3 + 1 + 2 =
    // 66.
    return kPitch * row + 1 + inside;
}

// Sends a mouse event as the window system would: a widget that ignores
// it hands it on to its parent.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The global position is worked out from the receiving widget, as the ctrl-drag test compares
    // points sent to different widgets. The buttons argument is the state after the event: a press
    // includes its button, a release leaves it out, and a move has NoButton plus whatever is held.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// A delegate that records the keys it paints and answers a set sort influence.
class CKeyDelegate : public CBaseTableColumnWidgetDelegate
{
public:
    explicit CKeyDelegate(int column, bool influence = false)
        : CBaseTableColumnWidgetDelegate(column, nullptr), m_bInfluence(influence)
    {
    }
    QString getText(const QString& key) override { return key; }
    void handlePaint(const QString& key, QRect cell, QPainter*, bool) override
    {
        // Keeps the first row's cell and skips the rest, which start a pitch of 21 px or more
        // further down. A full paint of the column thus adds one key, the one that was on top at
        // that time.
        if (cell.top() <= 1)
            firstRowKeys << key;
    }
    bool isInfluenceSort() override { return m_bInfluence; }
    // Sends an event under this delegate's column id, as a delegate does when its data changes.
    void send(int type) { deliverEvent(type, m_nColumnID, 0, QString(), nullptr); }

    QStringList firstRowKeys;
    bool m_bInfluence;
};

// Makes the column lookup by id public so that the tests can reach single column widgets.
class CPanel : public CBaseHpfTablePanel
{
public:
    using CBaseHpfTablePanel::CBaseHpfTablePanel;
    using CBaseHpfTablePanel::getHpfColumn_byID;
};

} // namespace

// Fixture state is rebuilt for each test function and each data row. The table is the parent of
// header and panel, while the model belongs to the fixture and is deleted on its own.
class TestBaseHpfTablePanel : public QObject
{
    Q_OBJECT

    CTableStandIn* m_table = nullptr;
    CBaseTableHeader* m_header = nullptr;
    CPanel* m_panel = nullptr;
    CPaintModel* m_model = nullptr;

    CBaseHpfTablePanelColumn* column(int id) { return m_panel->getHpfColumn_byID(id); }

    void makeRows(int count)
    {
        // Numbering goes on from the current size, so repeated calls keep the keys unique:
        // makeRows(99) ends at r98 and a following makeRows(1) adds r99. The text is padded to
        // three digits so that sorting by text gives the same order as the numbers.
        const int from = m_model->size();
        for (int i = from; i < from + count; ++i)
            m_model->addData(paintRow(QStringLiteral("r%1").arg(i), QStringLiteral("t%1").arg(i, 3, 10, QLatin1Char('0'))));
        m_panel->updateTable();
    }

    QStringList keys() const { return m_model->visibleKeys(); }

    // Runs the pending repaints, then the slice drops they queued.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::sendPostedEvents();
    }

private slots:
    void init()
    {
        lumaret()->resetTheme();
        lumaret()->setSize(QStringLiteral("siz_table_column_x_min_margin"), 6);
        m_table = new CTableStandIn;
        m_table->resize(800, 300);
        m_header = new CBaseTableHeader(7, m_table);
        m_header->setHeaderHeight(24);
        m_header->setNumberButtonWidth(20);
        m_panel = new CPanel(7, m_header, m_table);
        m_panel->setGeometry(0, 30, 800, 250);
        m_panel->setItemHeight(20);
        m_panel->setSplitLine("clr_table_split_line", 1, nullptr, nullptr);
        m_model = new CPaintModel;
        for (int i = 0; i < 6; ++i) {
            // The header hands out the id and the panel column has to be added under the same one.
            // A fresh header gives 0 to 5, which the tests use as literals.
            const int id = m_header->addColumn();
            m_header->setColumnWidth(id, 100);
            m_panel->addColumn(id);
        }
        m_panel->setDataModel(m_model);
        m_table->show();
        // Geometry and painting are settled once the window is exposed. The records are cleared
        // after that, so what a test counts does not include events from the setup.
        QVERIFY(QTest::qWaitForWindowExposed(m_table));
        m_table->clear();
        m_table->selectionColumnIDs.clear();
    }

    void cleanup()
    {
        // Takes the header and the panel along as children, so those pointers are just reset. The
        // model goes last because the panel's columns point to it until they are gone.
        delete m_table;
        m_table = nullptr;
        m_header = nullptr;
        m_panel = nullptr;
        delete m_model;
        m_model = nullptr;
    }

    void construction()
    {
        auto* number = dynamic_cast<CHpfTableNumberColumn*>(m_panel->getNumberColumn());
        QVERIFY(number);
        // The row-number column has no header column behind it: its id is -1, it counts as locked,
        // and it gets no model, unlike the data columns.
        QCOMPARE(number->columnID(), -1);
        QVERIFY(number->columnLocked());
        QVERIFY(number->columnTableFlag().testFlag(BTCF_NUMBER));
        QCOMPARE(number->hpfData(), static_cast<IBaseHpfTableModel*>(nullptr));
        QCOMPARE(column(2)->hpfData(), static_cast<IBaseHpfTableModel*>(m_model));
        QVERIFY(column(2)->columnTableFlag().testFlag(BTCF_ENABLED));
        QCOMPARE(m_panel->dragFloat()->objectName(), QStringLiteral("drag_folat_widget"));
        QVERIFY(!m_panel->dragFloat()->isVisible());
        // The panel measures its row-number column as it is built.
        m_table->clear();
        // A local panel, destroyed at the end of the function and so before cleanup() deletes its
        // parent table.
        CPanel other(8, m_header, m_table);
        QCOMPARE(m_table->count(EVT_TABLE_NUMBER_COLUMN_WIDTH), 1);
    }

    void rowCountDigitChangeReMeasures()
    {
        makeRows(99);
        m_table->clear();
        makeRows(1);
        QCOMPARE(m_panel->rowCount(), 100);
        // Going from 99 to 100 rows adds a digit, so the number column is measured once. The next
        // row gives 101, still three digits, and the count must stay at 1.
        QCOMPARE(m_table->count(EVT_TABLE_NUMBER_COLUMN_WIDTH), 1);
        makeRows(1);
        QCOMPARE(m_panel->rowCount(), 101);
        QCOMPARE(m_table->count(EVT_TABLE_NUMBER_COLUMN_WIDTH), 1);
        QCOMPARE(column(0)->rowCount(), 101);
    }

    void pressAndDoubleClickName_rowAndColumn()
    {
        makeRows(6);
        CBaseHpfTablePanelColumn* five = column(5);
        QTest::mousePress(five, Qt::LeftButton, {}, QPoint(30, rowY(3)));
        const auto pressed = m_table->last(EVT_TABLE_ITEM_PRESSED);
        // The event carries the table id, the row as value and the column id as text. The column
        // is also noted in selectionColumnIDs, a list that is cleared separately from the events.
        QCOMPARE(pressed.id, 7);
        QCOMPARE(pressed.value, 3);
        QCOMPARE(pressed.text, QStringLiteral("5"));
        QCOMPARE(m_table->selectionColumnIDs.last(), 5);
        QCOMPARE(m_panel->selectedRows(), (std::set<int>{3}));
        QTest::mouseRelease(five, Qt::LeftButton, {}, QPoint(30, rowY(3)));
        m_table->clear();
        m_table->selectionColumnIDs.clear();
        // Sent after both records are emptied, so the single -1 noted as selection column belongs
        // to the double click and not to the press before it.
        sendMouse(five, QEvent::MouseButtonDblClick, QPoint(30, rowY(3)), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(m_table->count(EVT_TABLE_ITEM_DOUBLE_CLICKED), 1);
        const auto doubled = m_table->last(EVT_TABLE_ITEM_DOUBLE_CLICKED);
        QCOMPARE(doubled.value, 3);
        QCOMPARE(doubled.text, QStringLiteral("5"));
        QCOMPARE(m_table->selectionColumnIDs, QVector<int>{-1});
    }

    void pressOutsideTheRowsSendsNothing()
    {
        makeRows(2);
        // Row 5 would start at y 105, while two rows end at 42, so the press hits the column
        // widget below its last row.
        QTest::mousePress(column(1), Qt::LeftButton, {}, QPoint(30, rowY(5)));
        QCOMPARE(m_table->count(EVT_TABLE_ITEM_PRESSED), 0);
        QCOMPARE(m_table->count(EVT_TABLE_ROW_SELECTED), 0);
        // A press on the row numbers selects nothing either.
        QTest::mousePress(m_panel->getNumberColumn(), Qt::LeftButton, {}, QPoint(5, rowY(1)));
        QVERIFY(m_panel->selectedRows().empty());
        QCOMPARE(m_table->count(EVT_TABLE_ITEM_PRESSED), 0);
    }

    void lockedScrolledColumnIsHitFirst()
    {
        makeRows(3);
        // The lock is set on the header and on the panel separately; the panel call takes an
        // index, which equals the id here because nothing has been moved yet.
        m_header->setColumnLocked(0, true);
        m_panel->setColumnLocked_byIndex(0, true);
        m_header->setHorizontalPosition(50, 800);
        m_panel->updateUi();
        CBaseHpfTablePanelColumn* locked = column(0);
        // Scrolling by 50 slides column 1 under the right edge of the locked column 0. The point
        // lies in both, and childAt() returns the upper widget, so the locked one has to be
        // stacked on top.
        const QPoint inLocked(locked->geometry().right() - 3, rowY(1));
        QVERIFY(column(1)->geometry().contains(inLocked));
        sendMouse(m_panel->childAt(inLocked), QEvent::MouseButtonPress,
                  m_panel->childAt(inLocked)->mapFrom(m_panel, inLocked), Qt::LeftButton, Qt::LeftButton);
        QCOMPARE(m_table->last(EVT_TABLE_ITEM_PRESSED).text, QStringLiteral("0"));
    }

    void selectionOverColumns()
    {
        makeRows(12);
        m_panel->setFlag(m_panel->flag() | BTF_MULTI_SELECT);
        m_panel->setSelectedRow(3);
        m_panel->toggleRowSelectedByCtrl(7);
        // The shift range starts at the row toggled last, 7, and is added to what was selected: 3
        // stays and 7 to 9 join. A plain setSelectedRow() then replaces the whole set.
        m_panel->shiftSelectRowsByShiftEnd(9);
        const std::set<int> expected{3, 7, 8, 9};
        QCOMPARE(m_panel->selectedRows(), expected);
        QCOMPARE(column(4)->selectedRows(), expected);
        m_panel->setSelectedRow(5);
        QCOMPARE(m_panel->selectedRows(), (std::set<int>{5}));
        QCOMPARE(column(0)->selectedRows(), (std::set<int>{5}));
    }

    void headerClicksSortDescendingAscendingDescending()
    {
        makeRows(3);
        const QStringList ascending{"r0", "r1", "r2"};
        const QStringList descending{"r2", "r1", "r0"};
        m_panel->reverseSortByColumn(COL_TEXT);
        // Sort order 1 is descending and 0 ascending. The first click on a column sorts descending
        // and later clicks on the same one flip it.
        QCOMPARE(m_panel->getSortOrder(), 1);
        QCOMPARE(keys(), descending);
        m_panel->reverseSortByColumn(COL_TEXT);
        QCOMPARE(m_panel->getSortOrder(), 0);
        QCOMPARE(keys(), ascending);
        m_panel->reverseSortByColumn(COL_TEXT);
        QCOMPARE(m_panel->getSortOrder(), 1);
        QCOMPARE(keys(), descending);
        // Another column starts descending again.
        m_panel->reverseSortByColumn(COL_TEXT + 1);
        QCOMPARE(m_panel->getSortColumnID(), COL_TEXT + 1);
        QCOMPARE(m_panel->getSortOrder(), 1);
    }

    void sortThatCannotHappenChangesNothing_data()
    {
        QTest::addColumn<bool>("sortFlag");
        QTest::addColumn<int>("columnID");
        QTest::newRow("no column widget") << true << 99;
        QTest::newRow("BTF_SORT clear") << false << int(COL_TEXT + 1);
    }

    void sortThatCannotHappenChangesNothing()
    {
        QFETCH(bool, sortFlag);
        QFETCH(int, columnID);
        makeRows(3);
        // Starts from a sort that differs from the refused one in both column and order, so a
        // partly applied request would show. Both entry points are tried, and panel and model must
        // keep the old sort.
        m_panel->sortByColumn(COL_TEXT, 1);
        if (!sortFlag)
            m_panel->setFlag(m_panel->flag() & ~EBaseTableFlags(BTF_SORT));
        m_panel->reverseSortByColumn(columnID);
        m_panel->sortByColumn(columnID, 0);
        QCOMPARE(m_panel->getSortColumnID(), int(COL_TEXT));
        QCOMPARE(m_panel->getSortOrder(), 1);
        QCOMPARE(m_model->sortColumnID(), int(COL_TEXT));
        QCOMPARE(keys(), (QStringList{"r2", "r1", "r0"}));
    }

    // 60 re-sorts only for the sort column's delegate that influences sorting.
    void delegateUpdateReSortsOnlyWhenItInfluences_data()
    {
        QTest::addColumn<bool>("influence");
        QTest::addColumn<int>("delegateColumn");
        QTest::addColumn<bool>("resorted");
        QTest::newRow("influencing, sort column") << true << int(COL_TEXT) << true;
        QTest::newRow("not influencing") << false << int(COL_TEXT) << false;
        QTest::newRow("influencing, other column") << true << int(COL_TEXT + 1) << false;
    }

    void delegateUpdateReSortsOnlyWhenItInfluences()
    {
        QFETCH(bool, influence);
        QFETCH(int, delegateColumn);
        QFETCH(bool, resorted);
        makeRows(3);
        auto* delegate = new CKeyDelegate(delegateColumn, influence);
        m_panel->setColumnDelegate(delegateColumn, delegate);
        m_panel->sortByColumn(COL_TEXT, 0);
        // Gives r2,r1,r0 without the panel knowing. Only a new sort brings back r0,r1,r2, so the
        // key order tells whether the delegate's update caused one.
        m_model->exchangeRowIndex(0, 2);  // a manual move the next sort undoes
        const QStringList moved = keys();
        m_table->clear();
        delegate->send(EVT_DELEGATE_UPDATE);
        QCOMPARE(keys(), resorted ? (QStringList{"r0", "r1", "r2"}) : moved);
        QCOMPARE(m_table->count(EVT_DELEGATE_UPDATE), 0);  // consumed by the panel
    }

    // The offsets named below equal the press y less 20 for each row above: 45 - 40 = 5 and 135 -
    // 120 = 15. A drop takes the release y less that offset and divides by the pitch of 21 to find
    // the row.
    void rowDrag_data()
    {
        QTest::addColumn<int>("pressRow");
        QTest::addColumn<int>("pressInside");
        QTest::addColumn<int>("releaseY");
        QTest::addColumn<bool>("leaveFirst");
        QTest::addColumn<int>("target");  // -1: nothing moves
        // Press 2 px into row 2 (y 45, offset 5).
        QTest::newRow("one row height does nothing") << 2 << 2 << 45 + 20 << false << -1;
        // 108 - 5 = 103 lies in row 4, which covers 84 to 104. Without the offset, 108 would give
        // row 5.
        QTest::newRow("down lands under the mouse less the offset") << 2 << 2 << 45 + 63 << false << 4;
        // Press 8 px into row 6 (y 135, offset 15); 135 - 63 - 15 = 57 lies in row 2.
        QTest::newRow("up lands below the row under the mouse") << 6 << 8 << 135 - 63 << false << 3;
        // 245 - 5 = 240 is past the end of the ten rows at 210, so the target is limited to the
        // last row, 9.
        QTest::newRow("past the end lands last") << 2 << 2 << 245 << false << 9;
        QTest::newRow("a release after leaving still drops") << 2 << 2 << 45 + 63 << true << 4;
    }

    void rowDrag()
    {
        QFETCH(int, pressRow);
        QFETCH(int, pressInside);
        QFETCH(int, releaseY);
        QFETCH(bool, leaveFirst);
        QFETCH(int, target);
        makeRows(10);
        m_panel->setFlag(m_panel->flag() | BTF_ROW_DRAG);
        const QStringList before = keys();
        CBaseHpfTablePanelColumn* col = column(1);
        sendMouse(col, QEvent::MouseButtonPress, QPoint(30, rowY(pressRow, pressInside)), Qt::LeftButton,
                  Qt::LeftButton);
        sendMouse(col, QEvent::MouseMove, QPoint(30, releaseY), Qt::NoButton, Qt::LeftButton);
        // Looks at the drag in progress where one is expected: the mouse has to travel more than
        // the row height of 20, so the 20 px case is left out, as is the release at 245 near the
        // bottom edge.
        if (std::abs(releaseY - rowY(pressRow, pressInside)) > 20 && releaseY < 240) {
            QVERIFY(m_panel->dragFloat()->isVisible());
            QVERIFY(col->isMoving());
            QCOMPARE(column(4)->moveRow(), col->moveRow());
        }
        if (leaveFirst) {
            QEvent leave(QEvent::Leave);
            // Leaving hides the floating widget but must keep the pressed row, as the release that
            // follows still has to drop it.
            QApplication::sendEvent(m_panel, &leave);
            QVERIFY(!m_panel->dragFloat()->isVisible());
        }
        sendMouse(col, QEvent::MouseButtonRelease, QPoint(30, releaseY), Qt::LeftButton, Qt::NoButton);
        QVERIFY(!m_panel->dragFloat()->isVisible());
        QVERIFY(!col->isMoving());
        if (target < 0) {
            QCOMPARE(keys(), before);
            return;
        }
        QStringList expected = before;
        // QList::move takes the row out before inserting it, so target is the final position: 2 to
        // 4 turns r2,r3,r4 into r3,r4,r2. The selection follows the row to its new place.
        expected.move(pressRow, target);
        QCOMPARE(keys(), expected);
        QCOMPARE(m_panel->selectedRows(), (std::set<int>{target}));
    }

    void dragLineFollowsOverTheRowNumbers()
    {
        makeRows(10);
        m_panel->setFlag(m_panel->flag() | BTF_ROW_DRAG);
        // Grabbed 2 px into its row: the line lands in the row 2 px above the mouse.
        sendMouse(column(1), QEvent::MouseButtonPress, QPoint(30, rowY(1, 0)), Qt::LeftButton, Qt::LeftButton);
        QWidget* numbers = m_panel->getNumberColumn();
        // 116 less the offset of 2 is 114, in row 5; the second move gives 158 - 2 = 156, in row
        // 7. The events arrive at the number column, yet the line has to move in the data columns
        // too.
        sendMouse(numbers, QEvent::MouseMove, QPoint(5, rowY(5, 10)), Qt::NoButton, Qt::LeftButton);
        QVERIFY(column(1)->isMoving());
        QCOMPARE(column(1)->moveRow(), 5);
        sendMouse(numbers, QEvent::MouseMove, QPoint(5, rowY(7, 10)), Qt::NoButton, Qt::LeftButton);
        QCOMPARE(column(3)->moveRow(), 7);
        QCOMPARE(static_cast<CBaseHpfTablePanelColumn*>(numbers)->moveRow(), 7);
    }

    void numberTextInfoKeepsNumbersCentred()
    {
        lumaret()->setColor(QStringLiteral("clr_test_number"), QColor(1, 2, 3));
        // Colour and font are taken over, but the alignment argument is overruled: AL_RIGHT goes
        // in and the style still says AL_CENTER.
        m_panel->setNumberTextInfo("clr_test_number", "fnt_table_stat_column_default", AL_RIGHT);
        auto* number = static_cast<CBaseHpfTablePanelColumn*>(m_panel->getNumberColumn());
        QCOMPARE(number->itemStyle().m_pTextColor, lumaret()->getColor(QStringLiteral("clr_test_number")));
        QCOMPARE(number->itemStyle().m_pFont, lumaret()->getFont(QStringLiteral("fnt_table_stat_column_default")));
        QCOMPARE(number->itemStyle().m_align, EAligns(AL_CENTER));
    }

    // A release after a press the panel did not take (the row numbers)
    // drops nothing, whatever an earlier press left behind.
    void releaseAfterAPressElsewhereMovesNothing()
    {
        makeRows(10);
        m_panel->setFlag(m_panel->flag() | BTF_ROW_DRAG);
        CBaseHpfTablePanelColumn* col = column(1);
        sendMouse(col, QEvent::MouseButtonPress, QPoint(30, rowY(2)), Qt::LeftButton, Qt::LeftButton);
        sendMouse(col, QEvent::MouseButtonRelease, QPoint(30, rowY(2)), Qt::LeftButton, Qt::NoButton);
        const QStringList before = keys();
        QWidget* numbers = m_panel->getNumberColumn();
        sendMouse(numbers, QEvent::MouseButtonPress, QPoint(5, rowY(7)), Qt::LeftButton, Qt::LeftButton);
        // If the press in row 2 at y 45 were still remembered, this release at y 150 would look
        // like a drag of 105 px and move that row.
        sendMouse(numbers, QEvent::MouseButtonRelease, QPoint(5, rowY(7)), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(keys(), before);
    }

    // Ctrl-drag measures from the last left press on a row, in global
    // coordinates, whichever widget reports the move.
    void ctrlDragAsksForTheHostsDrag_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("leftHeld");
        QTest::addColumn<int>("dx");
        QTest::addColumn<bool>("overNumbers");
        QTest::addColumn<int>("sent");
        // The start distance is a setting of the application, so the far move is derived from it
        // and not fixed in pixels.
        const int far = QApplication::startDragDistance() + 5;
        // Two moves past the distance bring two requests: asking once does not silence the next
        // move.
        QTest::newRow("ctrl past the distance, twice") << int(Qt::ControlModifier) << true << far << false << 2;
        QTest::newRow("ctrl within the distance") << int(Qt::ControlModifier) << true << 1 << false << 0;
        QTest::newRow("ctrl+shift") << int(Qt::ControlModifier | Qt::ShiftModifier) << true << far << false << 0;
        QTest::newRow("no left button") << int(Qt::ControlModifier) << false << far << false << 0;
        QTest::newRow("near the press, over the row numbers") << int(Qt::ControlModifier) << true << 1 << true << 0;
    }

    void ctrlDragAsksForTheHostsDrag()
    {
        QFETCH(int, modifiers);
        QFETCH(bool, leftHeld);
        QFETCH(int, dx);
        QFETCH(bool, overNumbers);
        QFETCH(int, sent);
        makeRows(6);
        CBaseHpfTablePanelColumn* col = column(0);
        QWidget* numbers = m_panel->getNumberColumn();
        // Press near the row numbers so that a small move can reach them.
        const QPoint press(3, rowY(3));
        sendMouse(col, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
        m_table->clear();
        const Qt::MouseButtons buttons = leftHeld ? Qt::LeftButton : Qt::NoButton;
        for (int i = 0; i < 2; ++i) {
            QPoint at = press + QPoint(dx + i, 0);
            QWidget* over = col;
            if (overNumbers) {
                over = numbers;
                // The mouse is 1 px and then 2 px from the press in global terms, but its x in the
                // number column's own coordinates is not near the press's 3. Measuring in local
                // coordinates could take that for a long drag.
                at = numbers->mapFromGlobal(col->mapToGlobal(press - QPoint(dx + i, 0)));
            }
            sendMouse(over, QEvent::MouseMove, at, Qt::NoButton, buttons, Qt::KeyboardModifiers(modifiers));
        }
        QCOMPARE(m_table->count(EVT_TABLE_ROW_DRAG_START), sent);
        if (sent) {
            const auto e = m_table->last(EVT_TABLE_ROW_DRAG_START);
            QCOMPARE(e.id, 7);
            // The value is the row that was pressed, 3, not one worked out from the move.
            QCOMPARE(e.value, 3);
            QVERIFY(e.data);
        }
        // The moves still reach the table.
        QCOMPARE(m_table->count(EVT_WIDGET_MOUSEMOVE), 2);
    }

    // One repaint reads one slice: every column paints the same records,
    // even when a feeder inserts a row between two columns' paints.
    void oneSlicePerRepaint()
    {
        makeRows(5);
        // Sorted on the model directly, so that the row added later lands at the top and changes
        // the first painted key.
        m_model->sortByColumnID(COL_TEXT, 0);
        auto* first = new CKeyDelegate(0);
        auto* second = new CKeyDelegate(1);
        m_panel->setColumnDelegate(0, first);
        m_panel->setColumnDelegate(1, second);
        // Lets pending repaints and their slice drops finish first; otherwise they could add a
        // fetch to the count taken below.
        settle();
        QVERIFY(!m_panel->paintSlice()->isHeld());
        const int fetches = m_panel->paintSlice()->fetchCount();
        m_panel->grab();
        QCOMPARE(m_panel->paintSlice()->fetchCount(), fetches + 1);
        settle();
        QVERIFY(!m_panel->paintSlice()->isHeld());

        first->firstRowKeys.clear();
        second->firstRowKeys.clear();
        column(0)->grab();
        // No posted events run between the two grabs, so the slice that column 0 opened is still
        // held and column 1 must paint r0 although the model now starts with "a". After settle()
        // the slice is gone and the new row shows.
        m_model->addData(paintRow(QStringLiteral("a"), QStringLiteral("a")));  // sorts first
        column(1)->grab();
        QCOMPARE(first->firstRowKeys, QStringList{"r0"});
        QCOMPARE(second->firstRowKeys, QStringList{"r0"});
        settle();
        column(1)->grab();
        QCOMPARE(second->firstRowKeys.last(), QStringLiteral("a"));
    }

    // The host's update calls start a new slice at once: a repaint in the
    // same turn shows the new rows.
    void hostUpdatesDropTheSlice()
    {
        makeRows(3);
        auto* keysSeen = new CKeyDelegate(0);
        m_panel->setColumnDelegate(0, keysSeen);
        m_model->sortByColumnID(COL_TEXT, 0);
        column(0)->grab();
        // Same row count, other first row.
        m_model->removeDataByKey(QStringLiteral("r2"));
        m_model->addData(paintRow(QStringLiteral("a"), QStringLiteral("a")));
        // The row count is 3 before and after, so a changed count cannot be what triggers the
        // refresh. There is no settle() here on purpose: updateTable() itself has to drop the
        // slice opened by the first grab.
        m_panel->updateTable();
        column(0)->grab();
        QCOMPARE(keysSeen->firstRowKeys.last(), QStringLiteral("a"));
    }

    void dropBeyondTheModelMovesNothing()
    {
        makeRows(3);
        m_panel->setFlag(m_panel->flag() | BTF_ROW_DRAG);
        // The panel counts rows the model no longer has.
        m_model->removeDataByKey(QStringLiteral("r2"));
        // Without an updateTable() the panel still counts three rows while the model holds just
        // r0. The drag from row 2 at y 45 to y 3 is long enough to drop, but its source row is
        // gone and the model must stay as it is.
        m_model->removeDataByKey(QStringLiteral("r1"));
        const QStringList before = keys();
        CBaseHpfTablePanelColumn* col = column(1);
        sendMouse(col, QEvent::MouseButtonPress, QPoint(30, rowY(2)), Qt::LeftButton, Qt::LeftButton);
        sendMouse(col, QEvent::MouseButtonRelease, QPoint(30, rowY(0)), Qt::LeftButton, Qt::NoButton);
        QCOMPARE(keys(), before);
    }

    void noModelUpdatesNothing()
    {
        makeRows(3);
        m_panel->setDataModel(nullptr);
        m_model->addData(paintRow(QStringLiteral("x")));
        m_panel->updateTable();
        // With no model the update leaves the old count of 3 in place. Item queries fall back to
        // an empty text and to INT_MAX, even for rows within that count.
        QCOMPARE(m_panel->rowCount(), 3);
        QCOMPARE(m_panel->itemText(0, COL_TEXT), QString());
        QCOMPARE(m_panel->itemInt(0, 99), INT_MAX);
    }

    // A column added after a clear paints no rows until the next update.
    void columnAddedAfterClearPaintsNoRows()
    {
        makeRows(5);
        // Empties the panel but not the model, which still has five rows. The new column has to
        // take its row count of 0 from the panel; the later updateTable() brings the five back.
        m_panel->clear();
        QCOMPARE(m_panel->rowCount(), 0);
        const int id = m_header->addColumn();
        m_header->setColumnWidth(id, 100);
        m_panel->addColumn(id);
        CBaseHpfTablePanelColumn* added = column(id);
        QVERIFY(added);
        QCOMPARE(added->rowCount(), 0);
        const QImage image = added->grab().toImage();
        // Searches the whole image for pixels in the text colour; a null box means that none were
        // found.
        QVERIFY2(inkBox(image, kText, image.rect()).isNull(), "the new column paints rows of before the clear");
        m_panel->updateTable();
        QCOMPARE(added->rowCount(), 5);
    }
};

VANTREL_TEST_MAIN(TestBaseHpfTablePanel)
#include "tst_CBaseHpfTablePanel.moc"
