#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>

#include "CLumaret.h"
#include "EventTypes.h"
#include "TableTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using TableTest::CCountedPainter;
using TableTest::CTableStandIn;
using TableTest::CTestColumn;
using TableTest::CTestPanel;
using TableTest::CTrackedDelegate;

namespace {

// Theme key under which numberColumnWidth registers a font and later reads it back, so the panel
// and the test measure with the same one.
const char* const kNumberFontKey = "fnt_test_row_number";

// A link below the panel, as a cell editor is.
class CChildLink : public VantrelTest::CRecordingDeliverer
{
public:
    using VantrelTest::CRecordingDeliverer::CRecordingDeliverer;
};

} // namespace

// Qt Test runs init before and cleanup after each test function, and once per data row for
// functions with a _data partner, so no test sees the widgets of another. A _data function
// declares typed columns first and then fills them in the same order; the test fetches them by
// name.
class TestBaseTablePanel : public QObject
{
    Q_OBJECT

    CTableStandIn* m_table = nullptr;
    // Owned by m_table as its Qt child, like m_panel, so neither pointer may be used once the
    // table is deleted.
    CBaseTableHeader* m_header = nullptr;
    CTestPanel* m_panel = nullptr;

    // count columns of content width 100 in header and panel.
    void makeColumns(int count)
    {
        // The header hands out the id and the panel must add the same one, since the panel finds
        // columns by id through the header. A second call continues the numbering: after
        // makeColumns(1) twice, the ids are 0 and 1.
        for (int i = 0; i < count; ++i) {
            const int id = m_header->addColumn();
            m_header->setColumnWidth(id, 100);
            m_panel->addColumn(id);
        }
    }

    // Rows of 20 with split lines of 1 in a body 100 high.
    void makeRows(int rows)
    {
        // Row r then has its cell at r * 21 + 1 and ends at (r + 1) * 21, so 10 rows need 10 * 21
        // + 1 = 211 pixels, and 100 / 21 = 4 whole rows fit the view.
        m_panel->setRows(rows);
        m_panel->updateUi();
    }

    // Ids in display order, read from the panel's own list. Ids stay with a column while indexes
    // change when columns move or are locked, so the order tests compare this list.
    QVector<int> columnIDs() const
    {
        QVector<int> ids;
        for (IBaseTablePanelColumn* c : qAsConst(m_panel->m_columns))
            ids << c->columnID();
        return ids;
    }

    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sent straight to the panel, so key handling is tested without the window having to be
        // active or the panel focused.
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(m_panel, &event);
    }

private slots:
    void init()
    {
        // The theme object is shared by the tests, so it is reset before the sizes are set;
        // otherwise a value set by one test could change the geometry of the next.
        lumaret()->resetTheme();
        lumaret()->setSize(QStringLiteral("siz_table_cell_border_margin"), 2);
        lumaret()->setSize(QStringLiteral("siz_table_column_x_min_margin"), 6);
        m_table = new CTableStandIn;
        m_table->resize(800, 130);
        // The 7 is the id given to header and panel; it comes back as the id of the selection,
        // delete key, context menu and layout events checked below.
        m_header = new CBaseTableHeader(7, m_table);
        m_header->setGeometry(0, 0, 800, 26);
        m_header->setSplitLine("clr_table_split_line_header", 1);
        m_header->setHeaderHeight(24);
        m_header->setNumberButtonWidth(20);
        m_panel = new CTestPanel(7, m_header, m_table);
        // The body height of 100 is what the scroll and paging numbers are computed from; changing
        // it invalidates the expected offsets in the data tables.
        m_panel->setGeometry(0, 30, 800, 100);
        m_table->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_table));
        // Building and showing the widgets can already record events. Clearing here lets the tests
        // count from zero.
        m_table->clear();
    }

    void cleanup()
    {
        // Deletes header and panel too, as children. The pointer may already be null, as
        // cellPainterOwnership deletes the table itself, and deleting null does nothing.
        delete m_table;
        m_table = nullptr;
        m_header = nullptr;
        m_panel = nullptr;
    }

    void construction()
    {
        QCOMPARE(m_panel->objectName(), QStringLiteral("vomb_telmora_i_basetablepanel"));
        QCOMPARE(m_panel->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(m_panel->flag(), EBaseTableFlags(BTF_DEFAULT));
        QCOMPARE(m_panel->itemHeight(), 20);
        QCOMPARE(m_panel->splitLineWidth(), 1);
        QCOMPARE(m_panel->rowCount(), 0);
        QCOMPARE(m_panel->selectedRow(), -1);
        QCOMPARE(m_panel->getSortColumnID(), -1);
        QCOMPARE(m_panel->getSortOrder(), -1);
        QVERIFY(m_panel->getNumberColumn());
        QVERIFY(!m_panel->cellPainter());
    }

    void fallbacksWithoutHeaderOrRowNumberColumn()
    {
        // A local child of m_table: it is destroyed at the end of the function and takes itself
        // off the parent's child list, so the later delete of the table doesn't touch it.
        CTestPanel bare(3, nullptr, m_table, false);
        QCOMPARE(bare.rowCount(), 0);
        QCOMPARE(bare.getCellTotalHeight(), 0);
        QCOMPARE(bare.getStartRowIndex(), -1);
        QCOMPARE(bare.getEndRowIndex(), -1);
        QCOMPARE(bare.selectedRow(), -1);
        QVERIFY(bare.selectedRows().empty());
        QCOMPARE(bare.yToRowID(5), -1);
        bare.setColumnCount(2);  // ids 0 and 1, laid out nowhere without a header
        QCOMPARE(bare.m_columns.size(), 2);
        QVERIFY(!bare.getColumn(0));  // ids are found through the header
        QVERIFY(!bare.columnDelegate(0));
        bool deleted = false;
        auto* delegate = new CTrackedDelegate(&deleted);
        bare.setColumnDelegate(0, delegate);  // not taken over
        QVERIFY(!deleted);
        delete delegate;
        // A cell that can't be found answers with the largest value of its type rather than 0, so
        // it can't be mistaken for a cell that holds zero. Column 5 is past the end here, and -1
        // before the start.
        QCOMPARE(bare.itemInt(0, 5), INT_MAX);
        QCOMPARE(bare.itemLonglong(0, -1), LLONG_MAX);
        QCOMPARE(bare.itemDouble(0, 5), DBL_MAX);
        QCOMPARE(bare.itemText(0, 5), QString());
        QCOMPARE(bare.itemType(0, 5), QVariant::Invalid);
        QVERIFY(bare.itemFlag(0, 5).isEmpty());
        QCOMPARE(bare.getAdjustedWidth_byIndex(9), 0);
        // Indexes outside the two existing columns must be ignored by removing, locking and moving
        // alike; the size check below shows that the list is unchanged.
        bare.removeColumn_byIndex(7);
        bare.setColumnLocked_byIndex(9, true);
        bare.moveColumn_byIndex(5, 0);
        QCOMPARE(bare.m_columns.size(), 2);
        // With no row-number column to measure, the width is the minimum of 32, the same lower
        // bound that numberColumnWidth uses.
        QCOMPARE(bare.getNumberColumnWidth(), 32);
    }

    void setColumnCountOnlyAdds()
    {
        m_panel->setColumnCount(3);
        QCOMPARE(columnIDs(), QVector<int>({0, 1, 2}));
        // Asking for fewer columns than exist removes none: going to 5 and back to 3 leaves ids 0
        // to 4, and the creation counter shows that just five widgets were built.
        m_panel->setColumnCount(5);
        m_panel->setColumnCount(3);
        QCOMPARE(columnIDs(), QVector<int>({0, 1, 2, 3, 4}));
        QCOMPARE(m_panel->created, 5);
        for (IBaseTablePanelColumn* c : qAsConst(m_panel->m_columns))
            QCOMPARE(c->parentWidget(), m_panel);
    }

    void removedWidgetComesBackWithItsState()
    {
        // Eight columns give ids 0 to 7, so index 7 exists and is the last one. Removing it shifts
        // no other index.
        m_panel->setColumnCount(8);
        IBaseTablePanelColumn* seven = m_panel->getColumn_byIndex(7);
        bool deleted = false;
        seven->setWidgetDelegate(new CTrackedDelegate(&deleted));
        seven->setColUnitText(QStringLiteral("手"));
        m_panel->setMotionColorKeys_byIndex(7, "clr_plain", "clr_rise", "clr_fall");

        m_panel->removeColumn_byIndex(7);
        QCOMPARE(m_panel->m_columns.size(), 7);
        QVERIFY(seven->isHidden());
        // The removed widget is hidden and kept in a pool under its column id, so adding the same
        // id again can find it.
        QCOMPARE(m_panel->m_releasedColumns.value(7), seven);

        // Meanwhile the panel's look changes; a pooled widget takes it on return.
        CBaseTableCellPainter* painter = new CBaseTableCellPainter;
        // These settings are held by the panel and must reach a widget that was in the pool when
        // they changed. State belonging to the column itself, such as delegate, unit text and
        // motion colours, must survive the same trip untouched.
        m_panel->setCellPainter(painter);
        m_panel->setItemHeight(30);
        m_panel->setBackgroundColorKey("clr_body", "clr_number");
        m_panel->setItemSelectedBackgroundColorKey("clr_selected", "clr_selected_nofocus");
        m_panel->setStatStyle(true);
        m_panel->setPosition(0, 800, 63);

        m_panel->addColumn(7);
        QCOMPARE(m_panel->getColumn_byIndex(7), seven);
        // Still 8, so the widget was taken from the pool and no ninth one was built.
        QCOMPARE(m_panel->created, 8);
        QVERIFY(!seven->isHidden());
        QVERIFY(m_panel->m_releasedColumns.isEmpty());
        QVERIFY(!deleted);
        QVERIFY(seven->getWidgetDelegate());
        QCOMPARE(seven->getColUnit(), QStringLiteral("手"));
        QCOMPARE(QByteArray(seven->motionRiseColorKey()), QByteArray("clr_rise"));
        QCOMPARE(seven->cellPainter(), painter);
        QCOMPARE(seven->itemHeight(), 30);
        QCOMPARE(QByteArray(seven->backgroundColorKey()), QByteArray("clr_body"));
        QCOMPARE(QByteArray(static_cast<CTestColumn*>(seven)->selectedBackgroundKey()), QByteArray("clr_selected"));
        QCOMPARE(seven->verticalPosition(), 63);
        QVERIFY(seven->statStyle());
        seven->releaseWidgetDelegate();
        QCoreApplication::sendPostedEvents();  // deleted from the event loop
        QVERIFY(deleted);
    }

    void newWidgetsKeepColumnDefaultsOfForwardedOnlySettings()
    {
        // Motion colours are passed on to the columns present at the time of the call and are not
        // remembered by the panel. The column added afterwards therefore has the default key,
        // unlike item height or cell painter, which a returning widget picks up.
        makeColumns(1);
        m_panel->setMotionColorKeys("clr_plain", "clr_rise", "clr_fall");
        QCOMPARE(QByteArray(m_panel->column(0)->motionRiseColorKey()), QByteArray("clr_rise"));
        makeColumns(1);
        QCOMPARE(QByteArray(m_panel->column(1)->motionRiseColorKey()), QByteArray("clr_table_motion_rise_bg1"));
    }

    void itemHeightNeverBelow16()
    {
        makeColumns(2);
        // A height below 16 is raised to 16, and the raised value, not the 10 passed in, is what
        // the data columns and the row-number column get.
        m_panel->setItemHeight(10);
        QCOMPARE(m_panel->itemHeight(), 16);
        QCOMPARE(m_panel->column(1)->itemHeight(), 16);
        QCOMPARE(m_panel->numberColumn()->itemHeight(), 16);
    }

    void negativeSplitLineCountsAsNone()
    {
        makeColumns(2);
        // The width of -3 becomes 0 before it enters the row arithmetic. A row then takes exactly
        // 20 pixels, so 100 / 20 = 5 rows fit.
        m_panel->setSplitLine("clr_split", -3, nullptr, nullptr);
        QCOMPARE(m_panel->splitLineWidth(), 0);
        QCOMPARE(m_panel->column(0)->splitLineWidth(), 0);
        makeRows(10);
        QCOMPARE(m_panel->rowCountPerView(), 5);
        // Scrolling a row into view still lands on whole rows.
        m_panel->setFlag(EBaseTableFlags(BTF_DEFAULT) | BTF_ROW_SCROLL);
        // Without split lines row 7 ends at 8 * 20 = 160, and 160 - 100 = 60 puts that end on the
        // view's bottom. As 60 is three whole rows, row scrolling leaves it as it is.
        m_panel->confirmShowRow_byIndex(7);
        QCOMPARE(m_table->last(EVT_TABLE_VSCROLL_TO).value, 60);
    }

    void layoutFollowsTheHeader()
    {
        makeColumns(3);
        m_panel->updateUi();
        // The row-number column takes its width from the header's number button, so that both line
        // up at the left edge.
        QCOMPARE(m_panel->numberColumn()->geometry(), QRect(0, 0, m_header->numberButtonWidth(), 100));
        for (int i = 0; i < 3; ++i) {
            // Positions and widths are compared with the header's answers instead of fixed
            // numbers, because a cell is laid out from its content width of 100 and theme margins.
            QCOMPARE(m_panel->column(i)->geometry(),
                     QRect(m_header->columnLeft(i), 0, m_header->columnWidth(i), 100));
        }
        // A one-pixel wider cell makes a one-pixel wider widget.
        const int before = m_panel->column(1)->width();
        // The header is the source of the geometry, and the panel has to be told as well. The
        // widgets are compared after updateUi has laid them out again, which also moves column 2
        // to its new left edge.
        m_header->setColumnWidth(1, 101);
        m_panel->setColumnWidth_byIndex(1, 101);
        m_panel->updateUi();
        QCOMPARE(m_panel->column(1)->width(), before + 1);
        QCOMPARE(m_panel->column(2)->x(), m_header->columnLeft(2));
    }

    void lockedColumnCoversScrolledColumns()
    {
        makeColumns(3);
        m_header->setColumnLocked(0, true);
        m_panel->setColumnLocked_byIndex(0, true);
        // Scrolling by 50 moves the unlocked columns left while column 0 stays, which creates the
        // overlap that the stacking check needs.
        m_header->setHorizontalPosition(50, 800);
        m_panel->updateUi();
        // Column 1 slides under column 0: where both lie, column 0 is hit.
        IBaseTablePanelColumn* locked = m_panel->column(0);
        // Three pixels inside the right edge of the locked column is a point that the shifted
        // column 1 covers too; childAt returns the topmost widget there, so it reveals the
        // stacking order.
        const QPoint inLocked(locked->geometry().right() - 3, 50);
        QVERIFY(m_panel->column(1)->geometry().contains(inLocked));
        QCOMPARE(m_panel->childAt(inLocked), locked);
        // The row-number column lies above all.
        QCOMPARE(m_panel->childAt(QPoint(3, 50)), m_panel->numberColumn());
    }

    void borderMarksTheEndOfTheLockedBlock()
    {
        makeColumns(3);
        m_panel->updateByHeaderConfig();
        // With no locked column the block at the left consists of the row numbers alone, so they
        // carry the border. As soon as a column is locked, the border passes to the last locked
        // one.
        QVERIFY(m_panel->numberColumn()->drawBorder());
        QVERIFY(!m_panel->column(0)->drawBorder());

        m_header->setColumnLocked(1, true);
        // The header call takes a column id and the panel call a display index. They are equal
        // here because nothing has moved yet; after this call id 1 stands at index 0.
        m_panel->setColumnLocked_byIndex(1, true);
        QCOMPARE(columnIDs(), QVector<int>({1, 0, 2}));  // to the end of the locked block
        QVERIFY(m_panel->column(0)->columnLocked());
        QVERIFY(m_panel->column(0)->drawBorder());
        QVERIFY(!m_panel->numberColumn()->drawBorder());

        m_panel->setColumnLocked_byIndex(0, true);  // already locked: nothing
        QCOMPARE(columnIDs(), QVector<int>({1, 0, 2}));
    }

    void followsALoadedLayout()
    {
        makeColumns(4);
        // The layout is changed in the header alone, as loading a saved one would do. The single
        // updateByHeaderConfig call must bring over order, visibility, locking and border.
        m_header->moveColumn_byIndex(0, 3);
        m_header->setColumnVisible(2, false);
        m_header->setColumnLocked(3, true);
        m_panel->updateByHeaderConfig();
        QVector<int> expected;
        // The order is read from the header rather than written out, so the test demands agreement
        // between the two and does not fix how the header arranges locked columns.
        for (int i = 0; i < m_header->columnCount(); ++i)
            expected << m_header->columnID(i);
        QCOMPARE(columnIDs(), expected);
        for (int i = 0; i < 4; ++i) {
            const int id = m_header->columnID(i);
            QCOMPARE(m_panel->column(i)->columnLocked(), m_header->columnLocked(id));
            QCOMPARE(m_panel->column(i)->columnVisible(), m_header->columnVisible(id));
        }
        // Just one column is locked, so the locked block ends at index 0 and the border belongs
        // there.
        QCOMPARE(m_panel->column(0)->drawBorder(), true);
    }

    void itemAccessByDisplayIndex()
    {
        makeColumns(2);
        makeRows(3);
        // The unit is set by column id and appended to the text of that column; column 0, without
        // a unit, gives the plain text for the same row.
        m_panel->setColUnitText(1, QStringLiteral("元"));
        QCOMPARE(m_panel->itemText(2, 1), QStringLiteral("r2元"));
        QCOMPARE(m_panel->itemText(2, 0), QStringLiteral("r2"));
        QCOMPARE(m_panel->itemInt(2, 0), 20);
        QCOMPARE(m_panel->itemLonglong(2, 0), 200LL);
        QCOMPARE(m_panel->itemDouble(2, 0), 2.5);
        QCOMPARE(m_panel->itemType(2, 0), QVariant::Int);
        QCOMPARE(m_panel->itemFlag(2, 0), tavvik::CFlags<tavvik::EFormatNumberFlag>(tavvik::FNF_THOUSANDS));
        // Two columns have indexes 0 and 1, so index 2 is the first one out of range and yields
        // the not-found value.
        QCOMPARE(m_panel->itemInt(2, 2), INT_MAX);
        m_panel->setColUnitText(42, QStringLiteral("x"));  // unknown id: nothing
        QVERIFY(!m_panel->getColumn(42));
    }

    void bringingARowIntoView_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("rowScroll");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("scrollTo");  // -1: no event
        // Rows of 20 + 1, a view 100 high; 10 rows are 211 high.
        QTest::newRow("all rows fit") << 3 << 0 << false << 2 << -1;
        QTest::newRow("already in view") << 10 << 0 << false << 2 << -1;
        // Row 6 ends at 7 * 21 = 147, and 147 - 100 = 47. With whole-row scrolling that is cut
        // down to the multiple of 21 below it, 42.
        QTest::newRow("below: bottom meets bottom") << 10 << 0 << false << 6 << 47;
        QTest::newRow("below, whole rows") << 10 << 0 << true << 6 << 42;
        // Scrolling up aligns the cell, not the split line above it: row 1 has its cell at 1 * 21
        // + 1 = 22, which is above the offset of 42.
        QTest::newRow("above: top meets top") << 10 << 42 << false << 1 << 22;
        // The last row does not follow the bottom rule, which would give 9 * 21 + 1 + 20 - 100 =
        // 110; the expected request is 131.
        QTest::newRow("last row: to the end") << 10 << 0 << false << 9 << 131;
    }

    void bringingARowIntoView()
    {
        QFETCH(int, rows);
        QFETCH(int, offset);
        QFETCH(bool, rowScroll);
        QFETCH(int, row);
        QFETCH(int, scrollTo);
        makeColumns(1);
        makeRows(rows);
        // The true case passes BTF_DEFAULT unchanged, so it relies on the default containing
        // BTF_ROW_SCROLL; the false case masks that bit out.
        m_panel->setFlag(rowScroll ? EBaseTableFlags(BTF_DEFAULT) : EBaseTableFlags(BTF_DEFAULT) & ~BTF_ROW_SCROLL);
        // The starting offset is set before the recorder is cleared, so events caused by this
        // preparation don't mix with the scroll request under test.
        m_panel->setPosition(0, 800, offset);
        m_table->clear();
        m_panel->confirmShowRow_byIndex(row);
        if (scrollTo < 0) {
            QCOMPARE(m_table->count(EVT_TABLE_VSCROLL_TO), 0);
        } else {
            QCOMPARE(m_table->count(EVT_TABLE_VSCROLL_TO), 1);
            QCOMPARE(m_table->last(EVT_TABLE_VSCROLL_TO).id, -1);
            QCOMPARE(m_table->last(EVT_TABLE_VSCROLL_TO).value, scrollTo);
        }
    }

    void keysWithoutSelectionDoNothingButDelete_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("up") << int(Qt::Key_Up);
        QTest::newRow("down") << int(Qt::Key_Down);
        QTest::newRow("home") << int(Qt::Key_Home);
        QTest::newRow("end") << int(Qt::Key_End);
        QTest::newRow("page up") << int(Qt::Key_PageUp);
        QTest::newRow("page down") << int(Qt::Key_PageDown);
    }

    void keysWithoutSelectionDoNothingButDelete()
    {
        QFETCH(int, key);
        makeColumns(1);
        makeRows(10);
        m_table->clear();
        press(key);
        // No event of any type may appear, which also rules out a scroll request. Delete is the
        // exception: it is reported even without a selection, with -1 as the row.
        QVERIFY(m_table->events().isEmpty());
        press(Qt::Key_Delete);
        QCOMPARE(m_table->count(EVT_TABLE_DELETE_KEY), 1);
        QCOMPARE(m_table->last(EVT_TABLE_DELETE_KEY).id, 7);
        QCOMPARE(m_table->last(EVT_TABLE_DELETE_KEY).value, -1);
    }

    void keysMoveTheSelection_data()
    {
        QTest::addColumn<bool>("rowScroll");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");  // -1: no selection event
        // 10 rows, 4 whole rows per view.
        QTest::newRow("down") << false << 2 << int(Qt::Key_Down) << 3;
        QTest::newRow("up") << false << 2 << int(Qt::Key_Up) << 1;
        QTest::newRow("up on the first row") << false << 0 << int(Qt::Key_Up) << -1;
        QTest::newRow("down on the last row") << false << 9 << int(Qt::Key_Down) << -1;
        QTest::newRow("home") << false << 5 << int(Qt::Key_Home) << 0;
        QTest::newRow("end") << false << 5 << int(Qt::Key_End) << 9;
        // A page is the 4 whole rows of the view, and the target is kept within 0 to 9: 2 + 4 = 6,
        // 8 + 4 = 12 becomes 9, 5 - 4 = 1, and 2 - 4 = -2 becomes 0.
        QTest::newRow("page down") << false << 2 << int(Qt::Key_PageDown) << 6;
        QTest::newRow("page down at the end") << false << 8 << int(Qt::Key_PageDown) << 9;
        QTest::newRow("page up") << false << 5 << int(Qt::Key_PageUp) << 1;
        QTest::newRow("page up at the top") << false << 2 << int(Qt::Key_PageUp) << 0;
        // With row scrolling the page keys move the view and leave the selection alone;
        // rowScrollPagesByTheView checks the offsets they ask for.
        QTest::newRow("row scroll: page down only scrolls") << true << 2 << int(Qt::Key_PageDown) << -1;
        QTest::newRow("row scroll: page up only scrolls") << true << 5 << int(Qt::Key_PageUp) << -1;
    }

    void keysMoveTheSelection()
    {
        QFETCH(bool, rowScroll);
        QFETCH(int, selected);
        QFETCH(int, key);
        QFETCH(int, expected);
        makeColumns(2);
        makeRows(10);
        m_panel->setFlag(rowScroll ? EBaseTableFlags(BTF_DEFAULT) : EBaseTableFlags(BTF_DEFAULT) & ~BTF_ROW_SCROLL);
        m_panel->setSelectedRow(selected);
        // Selecting the starting row may itself scroll the table, so the recorder is emptied just
        // before the key press.
        m_table->clear();
        press(key);
        if (expected < 0) {
            QCOMPARE(m_table->count(EVT_TABLE_ROW_SELECTED), 0);
            QCOMPARE(m_panel->selectedRow(), selected);
            // No selection event was recorded in this case, so the checks on the last one below
            // must not run.
            return;
        }
        QCOMPARE(m_table->count(EVT_TABLE_ROW_SELECTED), 1);
        const VantrelTest::RecordedEvent event = m_table->last(EVT_TABLE_ROW_SELECTED);
        QCOMPARE(event.id, 7);
        QCOMPARE(event.value, expected);
        QCOMPARE(event.text, QStringLiteral("0"));
        // A key press belongs to no column, so the selection event carries -1 as its column id.
        QCOMPARE(m_table->selectionColumnIDs, QVector<int>({-1}));
        QCOMPARE(m_panel->selectedRow(), expected);
        QCOMPARE(m_panel->column(1)->selectedRow(), expected);
    }

    void selectionMoveKeepsTheRowNearTheMiddle()
    {
        makeColumns(1);
        makeRows(10);
        m_panel->setFlag(EBaseTableFlags(BTF_DEFAULT) & ~BTF_ROW_SCROLL);
        // Rows 0 to 4 in view, half the view is 2 rows: row 6 is shown as
        // row 8 would be, its bottom on the view's bottom.
        m_panel->setSelectedRowMove(6);
        QCOMPARE(m_panel->selectedRow(), 6);
        QCOMPARE(m_table->count(EVT_TABLE_VSCROLL_TO), 1);
        // Two rows beyond row 6 are brought into view, so that context stays visible below the
        // selection: 168 + 1 + 20 - 100 = 89.
        QCOMPARE(m_table->last(EVT_TABLE_VSCROLL_TO).value, 8 * 21 + 1 + 20 - 100);
        QCOMPARE(m_table->count(EVT_TABLE_ROW_SELECTED), 0);  // no event of its own
    }

    void draggedWidgetPaintsAboveItsNeighbours()
    {
        makeColumns(4);
        m_header->setColumnLocked(0, true);
        m_panel->setColumnLocked_byIndex(0, true);
        m_panel->updateUi();
        IBaseTablePanelColumn* dragged = m_panel->column(2);
        const QPoint start = dragged->pos();
        // Shifting column 2 left by 40 pushes its left edge over column 1. The point 5 pixels
        // inside that edge then lies in both, and raising decides which of them is hit.
        m_panel->autoShiftColumn_byIndex(2, -40);
        QCOMPARE(dragged->pos(), start - QPoint(40, 0));
        m_panel->raiseColumn_byIndex(2);
        const QPoint overlap(dragged->x() + 5, 50);
        QVERIFY(m_panel->column(1)->geometry().contains(overlap));
        QCOMPARE(m_panel->childAt(overlap), dragged);

        // An unlocked widget dragged over the locked block stays below it.
        m_panel->dragColumnToPos_byIndex(2, m_panel->mapToGlobal(m_panel->column(0)->pos()).x() + 10);
        QCOMPARE(dragged->x(), m_panel->column(0)->x() + 10);
        // Raising lifts the dragged widget above the other unlocked ones, but the locked block
        // must stay on top, or a dragged column would paint over it.
        m_panel->raiseColumn_byIndex(2);
        QCOMPARE(m_panel->childAt(QPoint(dragged->x() + 5, 50)), m_panel->column(0));
    }

    void rowScrollPagesByTheView()
    {
        makeColumns(1);
        makeRows(10);
        m_panel->setFlag(EBaseTableFlags(BTF_DEFAULT) | BTF_ROW_SCROLL);
        m_panel->setSelectedRow(5);
        m_panel->setPosition(0, 800, 42);
        m_table->clear();
        press(Qt::Key_PageDown);
        QCOMPARE(m_table->last(EVT_TABLE_VSCROLL_TO).value, 142);  // min(42 + 100, 211)
        m_panel->setPosition(0, 800, 150);
        press(Qt::Key_PageDown);
        QCOMPARE(m_table->last(EVT_TABLE_VSCROLL_TO).value, 211);
        press(Qt::Key_PageUp);
        // 150 - 100 = 50: the request for 211 before it has not changed the panel's own offset.
        QCOMPARE(m_table->last(EVT_TABLE_VSCROLL_TO).value, 50);
        m_panel->setPosition(0, 800, 42);
        press(Qt::Key_PageUp);
        // 42 - 100 would be negative, so the request stops at 0.
        QCOMPARE(m_table->last(EVT_TABLE_VSCROLL_TO).value, 0);
        QCOMPARE(m_table->count(EVT_TABLE_ROW_SELECTED), 0);
    }

    void upAndDownWithTheSelectionOutOfView_data()
    {
        QTest::addColumn<int>("viewHeight");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        // 10 rows of 20 + 1. A view of 100 ends on 16 pixels of a row (more
        // than half): Up takes that row. A view of 94 shows 10 (half or
        // less): Up skips it.
        QTest::newRow("up, last row more than half") << 100 << 42 << 9 << int(Qt::Key_Up) << 6;
        QTest::newRow("up, last row half or less") << 94 << 42 << 9 << int(Qt::Key_Up) << 5;
        QTest::newRow("down takes the first row in view") << 100 << 42 << 0 << int(Qt::Key_Down) << 2;
        // A view of 5 pixels shows part of row 0 only: Up stays on row 0.
        QTest::newRow("up never selects row -1") << 5 << 0 << 5 << int(Qt::Key_Up) << 0;
    }

    void upAndDownWithTheSelectionOutOfView()
    {
        QFETCH(int, viewHeight);
        QFETCH(int, offset);
        QFETCH(int, selected);
        QFETCH(int, key);
        makeColumns(1);
        // The height is changed before the rows are laid out, so the visible range is worked out
        // for the view under test.
        m_panel->resize(800, viewHeight);
        makeRows(10);
        m_panel->setFlag(EBaseTableFlags(BTF_DEFAULT) | BTF_ROW_SCROLL);
        m_panel->setPosition(0, 800, offset);
        m_panel->setSelectedRow(selected);
        m_panel->setPosition(0, 800, offset);  // the selection may have scrolled the table; keep the offset
        m_table->clear();
        press(key);
        QCOMPARE(m_table->count(EVT_TABLE_ROW_SELECTED), 1);
        QTEST(m_table->last(EVT_TABLE_ROW_SELECTED).value, "expected");
        QVERIFY(m_panel->selectedRow() >= 0);
    }

    void modifiersChooseTheSelectionEvent_data()
    {
        QTest::addColumn<bool>("multi");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        const int ctrl = Qt::ControlModifier;
        const int shift = Qt::ShiftModifier;
        // The event type tells a single from a multiple selection, and the text tells whether Ctrl
        // was held: "1" in each case with Ctrl, "0" in the others, Shift included.
        QTest::newRow("multi, plain") << true << 0 << int(EVT_TABLE_ROW_SELECTED) << "0";
        QTest::newRow("multi, ctrl toggles") << true << ctrl << int(EVT_TABLE_ROWS_SELECTED) << "1";
        QTest::newRow("multi, shift extends") << true << shift << int(EVT_TABLE_ROWS_SELECTED) << "0";
        // Ctrl and Shift together don't combine toggling and extending; they fall back to a single
        // selection, though the text still reports Ctrl.
        QTest::newRow("multi, ctrl+shift: single") << true << (ctrl | shift) << int(EVT_TABLE_ROW_SELECTED) << "1";
        QTest::newRow("single, ctrl: single") << false << ctrl << int(EVT_TABLE_ROW_SELECTED) << "1";
        QTest::newRow("single, shift: single") << false << shift << int(EVT_TABLE_ROW_SELECTED) << "0";
    }

    void modifiersChooseTheSelectionEvent()
    {
        QFETCH(bool, multi);
        QFETCH(int, modifiers);
        QFETCH(int, type);
        makeColumns(2);
        makeRows(10);
        EBaseTableFlags flag(BTF_DEFAULT);
        flag.setFlag(BTF_MULTI_SELECT, multi);
        m_panel->setFlag(flag);
        m_panel->setSelectedRow(2);
        m_table->clear();
        // The last argument is the id of the column acted on, and it comes back in
        // selectionColumnIDs.
        m_panel->selectRow_byIndex(4, Qt::KeyboardModifiers(modifiers), 1);
        // Exactly one event also means no scroll request, although row 4 ends at 5 * 21 = 105,
        // just below the view of 100.
        QCOMPARE(m_table->events().size(), 1);
        QCOMPARE(m_table->events().first().type, type);
        QCOMPARE(m_table->events().first().id, 7);
        QCOMPARE(m_table->events().first().value, 4);
        QTEST(m_table->events().first().text, "text");
        QCOMPARE(m_table->selectionColumnIDs, QVector<int>({1}));
        QVERIFY(m_panel->column(0)->isRowSelected(4));
    }

    void numberColumnWidth_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("widest");  // the widest number of that digit count
        QTest::newRow("no rows") << 0 << "9";
        QTest::newRow("5 rows") << 5 << "9";
        // The width depends on the digit count, not the number itself: 120 rows are measured as
        // "999", so it stays the same until a fourth digit is needed.
        QTest::newRow("120 rows") << 120 << "999";
        QTest::newRow("123456 rows") << 123456 << "999999";
    }

    void numberColumnWidth()
    {
        QFETCH(int, rows);
        QFETCH(QString, widest);
        QFont font = m_panel->font();
        font.setPixelSize(18);
        lumaret()->setFont(QLatin1String(kNumberFontKey), font);
        // The row count must be in place before the font is set, because setNumberTextInfo
        // measures the digits and reports the new width at once.
        m_panel->setRows(rows);
        m_table->clear();
        m_panel->setNumberTextInfo("clr_text_default", kNumberFontKey, AL_CENTER);
        const QFontMetrics metrics(*lumaret()->getFont(QLatin1String(kNumberFontKey)));
        // The text width gets 12 pixels of room, and the sum never drops below 32, which also
        // covers the case without rows.
        const int expected = std::max(metrics.horizontalAdvance(widest) + 12, 32);
        QCOMPARE(m_table->count(EVT_TABLE_NUMBER_COLUMN_WIDTH), 1);
        QCOMPARE(m_table->last(EVT_TABLE_NUMBER_COLUMN_WIDTH).id, -1);
        QCOMPARE(m_table->last(EVT_TABLE_NUMBER_COLUMN_WIDTH).value, expected);
        QCOMPARE(m_panel->numberColumn()->columnWidth(), expected);
        QVERIFY(expected >= 32);

        EBaseTableFlags flag(BTF_DEFAULT);
        flag.setFlag(BTF_NUMBER_COLUMN, false);
        m_panel->setFlag(flag);
        // Switching the row-number column off gives a width of 0, not the minimum of 32, so it
        // takes no space in the layout.
        QCOMPARE(m_panel->getNumberColumnWidth(), 0);
    }

    void cellPainterOwnership()
    {
        makeColumns(2);
        // Counts destructor calls of the painter. The panel owns what setCellPainter receives, so
        // the test never deletes a painter itself.
        int deaths = 0;
        auto* painter = new CCountedPainter(&deaths);
        m_panel->setCellPainter(painter);
        CBaseTableCellPainter* numberPainter = m_panel->numberCellPainter();
        QVERIFY(numberPainter);
        // The row-number column has a painter of its own, so replacing the painter for the cells
        // leaves the one for the numbers out of it.
        QVERIFY(numberPainter != painter);
        QCOMPARE(m_panel->column(0)->cellPainter(), painter);
        QCOMPARE(m_panel->numberColumn()->cellPainter(), numberPainter);

        // The painter already held is kept, and so is the row-number one.
        m_panel->setCellPainter(painter);
        QCOMPARE(deaths, 0);
        QCOMPARE(m_panel->cellPainter(), painter);
        QCOMPARE(m_panel->numberCellPainter(), numberPainter);
        QCOMPARE(m_panel->column(1)->cellPainter(), painter);

        int otherDeaths = 0;
        auto* other = new CCountedPainter(&otherDeaths);
        m_panel->setCellPainter(other);
        // A different painter replaces the old one, which is deleted exactly once, and the columns
        // must already point to the new one.
        QCOMPARE(deaths, 1);
        QCOMPARE(m_panel->column(1)->cellPainter(), other);
        QVERIFY(m_panel->numberColumn()->cellPainter() != other);

        // Deleting the table destroys the panel, which must release its current painter. The
        // pointer is cleared so that cleanup doesn't delete the table again; m_header and m_panel
        // are dangling from here until cleanup.
        delete m_table;
        m_table = nullptr;
        QCOMPARE(otherDeaths, 1);
    }

    void focusReachesEveryColumn()
    {
        makeColumns(2);
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(m_panel, &in);
        QCOMPARE(m_table->count(EVT_WIDGET_ACTIVATED), 1);
        // Both sides go through QWidget before void. With several base classes the address of the
        // QWidget part can differ from that of the whole object, and the comparison works on plain
        // addresses.
        QCOMPARE(m_table->last(EVT_WIDGET_ACTIVATED).data, static_cast<void*>(static_cast<QWidget*>(m_panel)));
        QVERIFY(m_panel->column(0)->inFocus());
        QVERIFY(m_panel->numberColumn()->inFocus());
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QCoreApplication::sendEvent(m_panel, &out);
        QVERIFY(!m_panel->column(1)->inFocus());
        QVERIFY(!m_panel->numberColumn()->inFocus());
    }

    void editorFinishingGivesThePanelTheFocus()
    {
        // A widget gains keyboard focus just while its window is active, so the final check
        // depends on this.
        QVERIFY(VantrelTest::showActive(m_table));
        CChildLink editor(m_panel);
        editor.send(EVT_LINE_EDIT_EDITING_FINISHED, 3, 0, QStringLiteral("12"));
        // The panel handles the editor's message itself, and the table above must not see it.
        QCOMPARE(m_table->count(EVT_LINE_EDIT_EDITING_FINISHED), 0);
        // Polls instead of checking once, as the focus may arrive after the event loop has run.
        QTRY_VERIFY(m_panel->hasFocus());
    }

    void rightPressAsksForTheContextMenu()
    {
        makeColumns(2);
        // The x of 700 lies right of both columns, on the empty part of the panel. The left press
        // first shows that the menu request depends on the button.
        QTest::mousePress(m_panel, Qt::LeftButton, Qt::NoModifier, QPoint(700, 50));
        QCOMPARE(m_table->count(EVT_TABLE_CONTEXT_MENU), 0);
        QTest::mousePress(m_panel, Qt::RightButton, Qt::NoModifier, QPoint(700, 50));
        QCOMPARE(m_table->count(EVT_TABLE_CONTEXT_MENU), 1);
        QCOMPARE(m_table->last(EVT_TABLE_CONTEXT_MENU).id, 7);
        // A press on a column widget travels on to the panel.
        IBaseTablePanelColumn* column = m_panel->column(0);
        // Qt hands a mouse press that a widget ignores to its parent, so this works as long as the
        // column widgets don't accept the right button.
        QTest::mousePress(column, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(m_table->count(EVT_TABLE_CONTEXT_MENU), 2);
    }

    void positionReachesEveryColumn()
    {
        makeColumns(2);
        m_table->clear();
        m_panel->setPosition(30, 800, 42);
        QCOMPARE(m_panel->horizontalPosition(), 30);
        QCOMPARE(m_panel->column(1)->verticalPosition(), 42);
        QCOMPARE(m_panel->numberColumn()->verticalPosition(), 42);
        // One call that changes the scroll position causes one layout event, not one per column. A
        // resize counts as a layout change too and passes the new height on to the columns.
        QCOMPARE(m_table->count(EVT_TABLE_PANEL_LAYOUT_CHANGED), 1);
        QCOMPARE(m_table->last(EVT_TABLE_PANEL_LAYOUT_CHANGED).id, 7);
        m_panel->resize(700, 90);
        QCOMPARE(m_table->count(EVT_TABLE_PANEL_LAYOUT_CHANGED), 2);
        QCOMPARE(m_panel->column(0)->height(), 90);
    }

    void sortStateBackup()
    {
        m_panel->sortByColumn(3, 1);
        m_panel->backupSortColumnID();
        // The backup clears the column id but leaves the order as it is, so -1 and not the order
        // shows that no column is sorted.
        QCOMPARE(m_panel->getSortColumnID(), -1);
        QCOMPARE(m_panel->getSortOrder(), 1);
        m_panel->sortByColumn(2, 0);
        // The sort by column 2 in between must not touch the backup: the reset brings back both
        // parts of the saved state, column 3 and order 1.
        m_panel->resetSortColumnID();
        QCOMPARE(m_panel->getSortColumnID(), 3);
        QCOMPARE(m_panel->getSortOrder(), 1);
    }

    void moveKeepsTheBorderOnTheLockedBlock()
    {
        makeColumns(3);
        m_header->setColumnLocked(0, true);
        m_panel->setColumnLocked_byIndex(0, true);
        m_header->setColumnLocked(1, true);
        m_panel->setColumnLocked_byIndex(1, true);
        QVERIFY(m_panel->column(1)->drawBorder());
        m_header->moveColumn_byIndex(1, 0);
        // Both lists are moved by the same indexes. The border belongs to the place at the end of
        // the locked block, so id 0, now at index 1, takes it over from id 1.
        m_panel->moveColumn_byIndex(1, 0);
        QCOMPARE(columnIDs(), QVector<int>({1, 0, 2}));
        QVERIFY(m_panel->column(1)->drawBorder());
        QVERIFY(!m_panel->column(0)->drawBorder());
        m_panel->moveColumn_byIndex(9, 0);  // bad index: nothing
        QCOMPARE(columnIDs(), QVector<int>({1, 0, 2}));
    }
};

// Supplies main for this test program. The moc file included after it is needed because a class
// with Q_OBJECT is defined in a source file rather than a header.
VANTREL_TEST_MAIN(TestBaseTablePanel)
#include "tst_IBaseTablePanel.moc"
