/*
 * Tests the table frame that ties together a header, an optional body, two scroll bars and a
 * paging bar. Each test gets a new host widget that records the events reaching it, and most build
 * a table inside it with makeTable. A test then calls the table directly, or sends an event from a
 * temporary child so that it passes the table on its way to the host. The results are read from
 * the geometry, the bar values, the body's state and the host's record. Sizes come from theme keys
 * set before each test, so the expected pixel values stay fixed.
 */
#include <QCursor>
#include <QWheelEvent>

#include <limits>

#include "BaseTableScroll_p.h"
#include "CBaseTableRowSettingWidget.h"
#include "CLumaret.h"
#include "CPagingQueryWidget.h"
#include "CStandScrollBar.h"
#include "CTableManager.h"
#include "EventTypes.h"
#include "FrameTestSupport.h"
#include "HeaderTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using FrameTest::CTable;
using VantrelTest::CRecordingWidget;

namespace {

// Written into the theme by setTestTheme and used again in the expected geometry, so the two agree
// whatever width the theme itself has.
const int kBarWidth = 12;
const int kTableID = 5;

// The header's visible column ids, as the frame reports them.
QStringList ids(const CTable* table)
{
    return table->headerOrder();
}

void setTestTheme()
{
    // The reset comes first: tests change theme sizes and colours, such as the scroll bar margin,
    // and those must not carry over. The two sizes set afterwards would otherwise be at risk of
    // being reset themselves.
    lumaret()->resetTheme();
    lumaret()->setSize(QStringLiteral("siz_scroll_bar_width"), kBarWidth);
    lumaret()->setSize(QStringLiteral("siz_table_scrollbar_margin"), 0);
}

// Builds a vertical wheel event with an angle delta in Qt's unit, where 120 is one notch and a
// positive value turns away from the user. The pixel delta stays null, so just the angle can cause
// scrolling.
QWheelEvent wheel(int delta)
{
    return QWheelEvent(QPointF(10, 40), QPointF(10, 40), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
}

} // namespace

// Qt Test calls init and cleanup around each test function and around each row of its data, so no
// row sees a table, a theme size or a recorded event left by another.
class TestIBaseTable : public QObject
{
    Q_OBJECT

    CRecordingWidget* m_host = nullptr;

    // A table with a body of `columns` columns 100 px wide and `rows` rows,
    // shown at the given size inside the recording host.
    CTable* makeTable(int columns, int rows, QSize size)
    {
        // The host is the parent and deletes the table in cleanup, so tests need not delete what
        // they get from here. The last argument asks for a body.
        CTable* table = new CTable(kTableID, m_host, true);
        for (int i = 0; i < columns; ++i)
            table->setColumnWidth(table->addColumn(), 100);
        table->body()->setRows(rows);
        table->resize(size);
        table->show();
        table->updateUi();
        // Building, showing and laying out the table can send events of their own. Clearing the
        // record last lets a test count from zero.
        m_host->clear();
        return table;
    }

    // Sends an event to the table as one of its children would.
    void sendFromChild(QWidget* table, int type, int id, int value, void* data = nullptr)
    {
        // The child has the table as its parent, so what it sends meets the table before the host.
        // It lives on the stack and takes itself out of the table's children when this method
        // returns.
        CRecordingWidget child(table);
        child.send(type, id, value, QString(), data);
    }

private slots:
    void init()
    {
        setTestTheme();
        m_host = new CRecordingWidget;
        m_host->resize(1000, 700);
        m_host->show();
        // Waits for the window to be on screen, since isVisible() is true just when all the
        // parents are shown too.
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
    }

    void cleanup()
    {
        // Deletes the tables that are still children of the host as well. Tables on a test's stack
        // are gone by now and have already left the host's list of children.
        delete m_host;
        m_host = nullptr;
    }

    void constructsItsPartsAndRegisters()
    {
        CTable* table = new CTable(kTableID, m_host, false);
        table->show();
        QCOMPARE(table->objectName(), QStringLiteral("vomb_telmora_i_basetable"));
        QCOMPARE(int(table->flag()), 0x20185FFB);
        QCOMPARE(table->getID(), kTableID);

        QMap<int, Qt::Orientation> bars;
        // The search is limited to direct children, so bars nested inside another part don't
        // count. Keying the map by id also means that two bars sharing an id would give a size of
        // 1 and fail the next check.
        for (CStandScrollBar* bar : table->findChildren<CStandScrollBar*>(QString(), Qt::FindDirectChildrenOnly))
            bars.insert(bar->id(), bar->orientation());
        QCOMPARE(bars.size(), 2);
        QCOMPARE(bars.value(0), Qt::Horizontal);
        QCOMPARE(bars.value(1), Qt::Vertical);
        QCOMPARE(table->m_pHScrollBar->height(), kBarWidth);
        QCOMPARE(table->m_pVScrollBar->width(), kBarWidth);

        QVERIFY(table->getHeader()->isVisible());
        // isHidden() reports the widget's own state, whereas !isVisible() would also be true if
        // just a parent were hidden.
        QVERIFY(table->m_pPagingWidget->isHidden());
        QVERIFY(table->m_pRowSettingWidget->isHidden());
        QVERIFY(table->m_pMoveScrollTimer);

        QVERIFY(CTableManager::instance()->getTables().contains(table));
        // Deleted here and not in cleanup so that leaving the manager's list can be checked. The
        // pointer is afterwards used for comparison alone and not followed.
        delete table;
        QVERIFY(!CTableManager::instance()->getTables().contains(table));
    }

    // A table without a body must answer every call made here. Numbers that can't be read come
    // back as the largest value of their type, ids and indexes as -1, texts and lists as empty. A
    // caller can therefore tell a missing int from a real 0.
    void withoutBodyGivesTheFallbacks()
    {
        CTable table(kTableID, m_host, false);
        QCOMPARE(table.rowCount(), 0);
        QCOMPARE(table.realRowCount(), 0);
        QCOMPARE(table.itemText(0, 0), QString());
        QCOMPARE(table.itemInt(0, 0), std::numeric_limits<int>::max());
        QCOMPARE(table.itemLonglong(0, 0), std::numeric_limits<long long>::max());
        QCOMPARE(table.itemDouble(0, 0), std::numeric_limits<double>::max());
        QCOMPARE(table.itemType(0, 0), QVariant::Invalid);
        QCOMPARE(table.getSortColumnID(), -1);
        QCOMPARE(table.getSortOrder(), -1);
        QCOMPARE(table.selectedRow(), -1);
        QVERIFY(table.selectedRows().empty());
        QCOMPARE(table.rowID(0), -1);
        QCOMPARE(table.getStartRowIndex(), -1);
        QCOMPARE(table.columnDelegate(0), nullptr);
        QCOMPARE(table.itemHeight(), 0);

        // Without a body no column can be added: addColumn reports -1, and a wanted count of 3
        // still leaves 0.
        QCOMPARE(table.addColumn(), -1);
        table.setColumnCount(3);
        QCOMPARE(table.columnCount(), 0);

        // The layout still places header, bars and paging bar.
        table.setFlag(table.flag() | BTF_PAGING);
        table.resize(300, 200);
        table.updateUi();
        QCOMPARE(table.getHeader()->geometry(), QRect(0, 0, 300, table.getHeader()->height()));
        QVERIFY(!table.m_pPagingWidget->isHidden());
        // The table is 200 px high and QRect::bottom() is y + height - 1, so 199 puts the paging
        // bar flush with the lower edge.
        QCOMPARE(table.m_pPagingWidget->geometry().bottom(), 199);
    }

    void withoutHeaderGivesTheFallbacks()
    {
        CTable table(kTableID, m_host, false);
        // Takes the header away from a table that has no body either, so the calls below find
        // neither part.
        table.dropHeader();
        QCOMPARE(table.columnCount(), 0);
        QCOMPARE(table.columnID(0), -1);
        QCOMPARE(table.columnIndex(0), -1);
        QCOMPARE(table.columnWidth(0), 0);
        QVERIFY(!table.columnVisible(0));
        QVERIFY(!table.columnLocked(0));
        // Filterable is the one yes among the column fallbacks here; visible and locked both
        // answer no.
        QVERIFY(table.columnFilterable(0));
        QCOMPARE(table.columnHeader(0), QString());
        QCOMPARE(table.getColumnAdjustedWidth(0), 0);
        QCOMPARE(table.getHeaderHeight(), 0);
        // These setters have no result to compare. The test is that they return normally without a
        // header and that the layout pass after them still works, leaving both bars hidden.
        table.setColumnHeader(0, QStringLiteral("x"));
        table.setHeaderHeight(30);
        table.setHeaderHeightKey("siz_standard_table_header_height");
        table.setSplitLine("clr_table_split_line", 2, 2);
        table.setFixFont();
        table.removeCurrentHeader();
        table.resize(300, 200);
        table.updateUi();
        QVERIFY(table.m_pHScrollBar->isHidden());
        QVERIFY(table.m_pVScrollBar->isHidden());
    }

    // Header and body keep one column order through every column operation.
    void columnOperationsKeepBodyAndHeaderInStep()
    {
        CTable* table = makeTable(4, 5, QSize(600, 300));
        QCOMPARE(ids(table), QStringList({"0", "1", "2", "3"}));
        QVERIFY(table->bodyFollowsHeader());
        // m_columnWidths is keyed by column id and, being a sorted map, lists its keys in id order
        // whatever the display order is.
        QCOMPARE(table->m_columnWidths.keys(), QList<int>({0, 1, 2, 3}));

        table->moveColumn(3, 0);
        QCOMPARE(ids(table), QStringList({"3", "0", "1", "2"}));
        QVERIFY(table->bodyFollowsHeader());

        table->moveColumn(1, 9);  // a target beyond the columns moves nothing
        QCOMPARE(ids(table), QStringList({"3", "0", "1", "2"}));
        QVERIFY(table->bodyFollowsHeader());

        // Locking also moves the column: 3, 0, 1, 2 becomes 2, 3, 0, 1, since locked columns have
        // to be the leading ones.
        table->setColumnLocked(2, true);
        QCOMPARE(ids(table), QStringList({"2", "3", "0", "1"}));
        QCOMPARE(table->getHeader()->lockedColumnCount(), 1);
        QVERIFY(table->bodyFollowsHeader());

        // Remembers the body's widget for id 0. After the removal, addColumn hands out the freed
        // id 0 again and the body must bring back this same widget, so removing a column does not
        // delete it.
        IBaseTablePanelColumn* widget = table->body()->getColumn(0);
        table->removeColumn(0);
        QCOMPARE(ids(table), QStringList({"2", "3", "1"}));
        QVERIFY(!table->m_columnWidths.contains(0));
        QVERIFY(table->bodyFollowsHeader());

        QCOMPARE(table->addColumn(), 0);
        QCOMPARE(table->body()->getColumn(0), widget);
        QVERIFY(table->bodyFollowsHeader());

        table->setColumnCount(2);  // only grows
        QCOMPARE(table->columnCount(), 4);
        table->setColumnCount(6);
        QCOMPARE(table->columnCount(), 6);
        QVERIFY(table->bodyFollowsHeader());
        QCOMPARE(table->m_columnWidths.size(), 6);

        // Column 3 is still there after being hidden: the header knows it as not visible and its
        // body widget is hidden, whereas removeColumn above took the id out of the order.
        table->setColumnVisible(3, false);
        QVERIFY(!table->columnVisible(3));
        QVERIFY(table->body()->getColumn(3)->isHidden());

        table->clearColumns();
        QCOMPARE(table->columnCount(), 0);
        QVERIFY(table->m_columnWidths.isEmpty());
        QVERIFY(table->bodyFollowsHeader());
    }

    // A move keeps the locked columns the first ones, as a drag does: a
    // locked column stops at the end of its block, an unlocked one just
    // behind it. Columns 0 and 1 of 0..4 are locked.
    void moveColumnKeepsTheLockedBlock_data()
    {
        QTest::addColumn<int>("columnID");
        QTest::addColumn<int>("toIndex");
        QTest::addColumn<QStringList>("order");
        // With two locked columns, positions 0 and 1 form the block. Column 0 is sent to 3 but
        // stops at 1, giving 1, 0, 2, 3, 4. In the next row column 3 is sent to 0 but stops at 2,
        // giving 0, 1, 3, 2, 4.
        QTest::newRow("locked column past the block") << 0 << 3 << QStringList({"1", "0", "2", "3", "4"});
        QTest::newRow("unlocked column into the block") << 3 << 0 << QStringList({"0", "1", "3", "2", "4"});
        QTest::newRow("inside the block") << 1 << 0 << QStringList({"1", "0", "2", "3", "4"});
        QTest::newRow("behind the block") << 4 << 2 << QStringList({"0", "1", "4", "2", "3"});
    }
    void moveColumnKeepsTheLockedBlock()
    {
        QFETCH(int, columnID);
        QFETCH(int, toIndex);
        CTable* table = makeTable(5, 5, QSize(600, 300));
        table->setColumnLocked(0, true);
        table->setColumnLocked(1, true);
        QCOMPARE(ids(table), QStringList({"0", "1", "2", "3", "4"}));

        table->moveColumn(columnID, toIndex);
        // QTEST compares with the value of the named data column, here the expected order.
        QTEST(ids(table), "order");
        QVERIFY(table->bodyFollowsHeader());
        const QString problem = HeaderTest::headerConsistency(*table->getHeader());
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        QCOMPARE(table->getHeader()->lockedColumnCount(), 2);
        for (int i = 0; i < table->columnCount(); ++i) {
            const int id = table->columnID(i);
            // Walks by display index but asks by id, so it proves that the locked columns take
            // positions 0 and 1 and that header and body agree on it.
            QCOMPARE(table->columnLocked(id), i < 2);
            QCOMPARE(table->body()->getColumn(id)->columnLocked(), i < 2);
        }
    }

    // After a removal the header hands out the freed id first; the body must
    // get a widget for that id, not for the next display index.
    void growingAfterARemovalGivesTheBodyTheHeadersIds()
    {
        CTable* table = makeTable(4, 5, QSize(600, 300));
        IBaseTablePanelColumn* pooled = table->body()->getColumn(1);
        table->removeColumn(1);
        table->setColumnCount(5);
        // Removing 1 leaves 0, 2, 3. Growing to 5 adds two columns, first the freed id 1 and then
        // the new id 4. Using the display index instead would ask for id 3 at position 3, which is
        // already taken.
        QCOMPARE(ids(table), QStringList({"0", "2", "3", "1", "4"}));
        QVERIFY(table->bodyFollowsHeader());
        QCOMPARE(table->body()->getColumn(1), pooled);
    }

    void unknownColumnIdsDoNothing()
    {
        CTable* table = makeTable(3, 5, QSize(600, 300));
        // One column is locked beforehand so that a wrong lock or unlock shows up as a count other
        // than 1.
        table->setColumnLocked(0, true);
        const QStringList before = ids(table);
        table->setColumnWidth(99, 50);
        table->setColumnVisible(99, false);
        table->setColumnLocked(99, true);
        table->moveColumn(99, 0);
        table->removeColumn(99);
        table->setColListVisible(99, false);
        QCOMPARE(ids(table), before);
        QCOMPARE(table->getHeader()->lockedColumnCount(), 1);
        QVERIFY(table->bodyFollowsHeader());
        QCOMPARE(table->columnIndex(99), -1);
        QCOMPARE(table->itemInt(0, 99), std::numeric_limits<int>::max());
        QCOMPARE(table->itemText(0, 99), QString());
        QCOMPARE(table->columnDelegate(99), nullptr);
    }

    void itemsAreReadByColumnId()
    {
        CTable* table = makeTable(3, 5, QSize(600, 300));
        // After the move id 2 is at position 0 and id 0 at position 1. The unit is set for id 2
        // alone, so a lookup by position would put the percent sign on the wrong column.
        table->moveColumn(2, 0);
        table->setColUnitText(2, QStringLiteral("%"));
        QCOMPARE(table->itemInt(4, 2), 40);
        QCOMPARE(table->itemText(3, 2), QStringLiteral("r3%"));
        QCOMPARE(table->itemTextFromAll(3, 2), QStringLiteral("r3%"));
        QCOMPARE(table->itemText(3, 0), QStringLiteral("r3"));
    }

    void initColumnsOnlyOnAnEmptyTable()
    {
        static const CBaseTableColumnInfo infos[] = {{0, "代码"}, {1, "名称"}, {2, "最新价"}};
        CTable table(kTableID, m_host, true);
        // A null array adds nothing even though the count says 3. The table stays empty, so the
        // real call that follows is still accepted.
        table.initColumns(nullptr, 3);
        QCOMPARE(table.columnCount(), 0);

        table.initColumns(infos, 3);
        QCOMPARE(table.columnCount(), 3);
        QCOMPARE(table.columnHeader(1), QStringLiteral("名称"));
        QCOMPARE(table.columnHeader(2), QStringLiteral("最新价"));

        // The table already has three columns, so this call changes nothing: it neither cuts them
        // to two nor adds two more.
        table.initColumns(infos, 2);
        QCOMPARE(table.columnCount(), 3);
        QVERIFY(table.bodyFollowsHeader());
    }

    void flagWordReachesHeaderBodyAndColumns()
    {
        CTable* table = makeTable(2, 50, QSize(600, 300));
        // With row scrolling on, one step is a whole row: 20 px of item height plus a split line
        // of 1 px. Once the flag is off the step is 1 px.
        QCOMPARE(table->m_pVScrollBar->singleStep(), 21);

        // Starts from the default word and changes three bits, so the other flags stay as they
        // were. The header loses its place, rows stop snapping and the paging bar appears.
        const EBaseTableFlags flags = (EBaseTableFlags(BTF_DEFAULT) & ~EBaseTableFlags(BTF_HEADER | BTF_ROW_SCROLL))
                                      | BTF_PAGING;
        table->setFlag(flags);
        QCOMPARE(table->flag(), flags);
        QCOMPARE(table->getHeader()->flag(), flags);
        QCOMPARE(table->body()->flag(), flags);
        QCOMPARE(table->body()->getColumn(1)->flag(), flags);
        QVERIFY(table->getHeader()->isHidden());
        QVERIFY(!table->m_pPagingWidget->isHidden());
        QCOMPARE(table->m_pVScrollBar->singleStep(), 1);

        // Without a header the body starts at the top and ends above the
        // paging bar.
        QCOMPARE(table->getHeaderHeight(), 0);
        QCOMPARE(table->body()->y(), 0);
        QCOMPARE(table->body()->geometry().bottom() + 1, table->m_pPagingWidget->y());
    }

    void headerJustWiderThanTheViewStillGetsAUsableRange()
    {
        CTable* table = makeTable(3, 2, QSize(600, 300));
        // Makes the view 3 px narrower than the header. A range of just those 3 px would hardly be
        // usable, so the bar gets 2 * 12 + 1 = 25 instead.
        table->resize(table->getHeader()->headerWidth() - 3, 300);
        table->updateUi();
        QVERIFY(table->m_bHScrollBarShown);
        QVERIFY(!table->m_bVScrollBarShown);
        QCOMPARE(table->m_pHScrollBar->maximum(), 2 * kBarWidth + 1);
        QCOMPARE(table->m_pHScrollBar->pageStep(), table->width());
    }

    void verticalRangeCoversTheRowsBelowTheView()
    {
        CTable* table = makeTable(3, 100, QSize(600, 300));
        QVERIFY(table->m_bVScrollBarShown);
        QVERIFY(!table->m_bHScrollBarShown);
        // The body starts one pixel above the header's lower edge, so the two overlap by the width
        // of one split line.
        const int headerPart = table->getHeader()->height() - 1;
        const int view = 300 - headerPart;
        // The body keeps the full 600 px although the vertical bar is shown: the bar lies over it
        // and takes no width from it.
        QCOMPARE(table->body()->geometry(), QRect(0, headerPart, 600, view));
        QCOMPARE(table->m_pVScrollBar->maximum(), table->body()->getCellTotalHeight() - view);
        QCOMPARE(table->m_pVScrollBar->pageStep(), view);
    }

    void barsSitBetweenHeaderPagingBarAndMargins()
    {
        // Has to be set before the table is laid out, because init has put the margin at 0.
        lumaret()->setSize(QStringLiteral("siz_table_scrollbar_margin"), 2);
        CTable* table = makeTable(10, 100, QSize(400, 300));
        table->setFlag(table->flag() | BTF_PAGING);
        QVERIFY(table->m_bHScrollBarShown);
        QVERIFY(table->m_bVScrollBarShown);
        const int paging = table->m_pPagingWidget->height();
        const int header = table->getHeader()->height();
        // The margin of 2 applies on both sides of the horizontal bar: it starts at 2 and is 400 -
        // 2 * 2 = 396 wide. Its top is the table height less the paging bar and its own 12 px.
        QCOMPARE(table->m_pHScrollBar->geometry(), QRect(2, 300 - paging - kBarWidth, 396, kBarWidth));
        QCOMPARE(table->m_pVScrollBar->geometry(),
                 QRect(400 - kBarWidth, 2 + header, kBarWidth, 300 - kBarWidth - paging - header - 2));
        QCOMPARE(table->m_pPagingWidget->geometry(), QRect(0, 300 - paging, 396, paging));
        // The body ends above the horizontal bar and the paging bar.
        const int inner = 300 - (header - 1) - kBarWidth - paging;
        // Unlike the vertical bar, the horizontal one does take space from the body. The vertical
        // maximum must use this reduced height, or the last rows could not be scrolled clear of
        // the bar.
        QCOMPARE(table->body()->height(), inner);
        QCOMPARE(table->m_pVScrollBar->maximum(), table->body()->getCellTotalHeight() - inner);
    }

    void rowScrollPutsTheBodyOnARowStart_data()
    {
        QTest::addColumn<bool>("rowScroll");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("offset");
        // Row pitch 21: item height 20 and split line 1.
        QTest::newRow("row scroll") << true << 50 << 42;
        // An offset of 50 lies in the row that covers 42 to 62, so it goes back to 2 * 21 = 42. An
        // offset of 63 is 3 * 21 and stays.
        QTest::newRow("row scroll on a row start") << true << 63 << 63;
        QTest::newRow("pixel scroll") << false << 50 << 50;
    }

    void rowScrollPutsTheBodyOnARowStart()
    {
        QFETCH(bool, rowScroll);
        QFETCH(int, value);
        QFETCH(int, offset);
        CTable* table = makeTable(3, 100, QSize(600, 300));
        EBaseTableFlags flags(BTF_DEFAULT);
        flags.setFlag(BTF_ROW_SCROLL, rowScroll);
        table->setFlag(flags);
        // Setting the bar is enough to move the body: the frame follows the bar's value and then
        // reports the new layout to the host under the table's id.
        table->m_pVScrollBar->setValue(value);
        QCOMPARE(table->body()->verticalPosition(), offset);
        QCOMPARE(m_host->last(EVT_TABLE_LAYOUT_CHANGED).id, kTableID);
    }

    void rowScrollKeepsTheExactMaximum()
    {
        CTable* table = makeTable(3, 100, QSize(600, 300));
        const int maximum = table->m_pVScrollBar->maximum();
        // Makes sure that the maximum is not a row start, as the test would otherwise prove
        // nothing. At the maximum the body must not snap back, or the lower edge of the last row
        // would stay out of view.
        QVERIFY(maximum % 21 != 0);
        table->m_pVScrollBar->setValue(maximum);
        QCOMPARE(table->body()->verticalPosition(), maximum);
    }

    void negativeSplitLinesCountAsZero()
    {
        CTable* table = makeTable(3, 100, QSize(600, 300));
        // Both line sizes are taken as 0, so the pitch is just the item height of 20. That is why
        // 50 snaps to 40 and not to 42, and why the header height no longer loses a pixel to the
        // overlap.
        table->setSplitLine("clr_table_split_line", -3, -2);
        QCOMPARE(table->m_nSplitLineWidth, 0);
        QCOMPARE(table->body()->splitLineWidth(), 0);
        QCOMPARE(table->m_pVScrollBar->singleStep(), table->itemHeight());
        QCOMPARE(table->getHeaderHeight(), table->getHeader()->height());
        table->m_pVScrollBar->setValue(50);
        QCOMPARE(table->body()->verticalPosition(), 40);
    }

    void rowSnappingNeedsAPositivePitch_data()
    {
        QTest::addColumn<int>("pitch");
        QTest::newRow("zero") << 0;
        QTest::newRow("negative") << -21;
    }

    void rowSnappingNeedsAPositivePitch()
    {
        QFETCH(int, pitch);
        // There are no row starts to snap to when the pitch is zero or negative, so the offset of
        // 50 must come back unchanged.
        QCOMPARE(BaseTableScroll::snapToRow(50, 300, pitch), 50);
    }

    void wheelScrollsTwoStepsANotch_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("change");
        // One notch is two steps of 21 px. Turning away from the user scrolls up, so the value
        // falls by 42.
        QTest::newRow("one notch away") << 120 << -42;
        QTest::newRow("one notch toward") << -120 << 42;
        QTest::newRow("two notches away") << 240 << -84;
    }

    void wheelScrollsTwoStepsANotch()
    {
        QFETCH(int, delta);
        QFETCH(int, change);
        CTable* table = makeTable(3, 100, QSize(600, 300));
        // 105 is 5 * 21, a row start with enough room above it: even the largest change, -84, ends
        // at 21 and is not cut off at the minimum.
        table->m_pVScrollBar->setValue(105);
        QWheelEvent event = wheel(delta);
        table->wheelEvent(&event);
        QVERIFY(event.isAccepted());
        QCOMPARE(table->m_pVScrollBar->value(), 105 + change);
    }

    // A high-resolution wheel or a touchpad sends a notch in pieces; 120 of
    // delta scrolls as one notch does however it is split.
    void wheelPiecesAddUpToNotches_data()
    {
        QTest::addColumn<QVector<int>>("deltas");
        QTest::addColumn<int>("change");
        QTest::newRow("4 x 30") << QVector<int>{30, 30, 30, 30} << -42;
        QTest::newRow("15 x 8") << QVector<int>(15, 8) << -42;
        QTest::newRow("8 x -15") << QVector<int>(8, -15) << 42;
        // Half a notch, a delta of 60, is worth one step of 21. Seven times 20 is 140, which holds
        // two steps and leaves 20 over; that rest moves nothing yet.
        QTest::newRow("7 x 20: a notch and a rest") << QVector<int>(7, 20) << -42;
        QTest::newRow("half a notch") << QVector<int>{40, 20} << -21;
        // Pieces of opposite sign cancel out, so the bar ends where it began.
        QTest::newRow("back and forth") << QVector<int>{50, -50, 50, -50} << 0;
        // The sum is 180, or three steps: 63 px. Counting each event by itself would drop both
        // pieces of 30 and give just 42, so the rest has to be kept from one event to the next.
        QTest::newRow("a piece, then a notch") << QVector<int>{30, 120, 30} << -63;
    }
    void wheelPiecesAddUpToNotches()
    {
        QFETCH(QVector<int>, deltas);
        QFETCH(int, change);
        CTable* table = makeTable(3, 100, QSize(600, 300));
        table->m_pVScrollBar->setValue(105);
        for (const int delta : deltas) {
            QWheelEvent event = wheel(delta);
            table->wheelEvent(&event);
            // A piece too small to scroll is accepted as well; a refused one would go on to the
            // parent widget.
            QVERIFY(event.isAccepted());
        }
        QCOMPARE(table->m_pVScrollBar->value(), 105 + change);
    }

    void wheelWithoutVerticalBarIsLeftToQt()
    {
        CTable* table = makeTable(3, 3, QSize(600, 300));
        QVERIFY(!table->m_bVScrollBarShown);
        QWheelEvent event = wheel(120);
        table->wheelEvent(&event);
        // A new QWheelEvent starts out accepted, so this shows that the table refused it. Qt then
        // offers a refused wheel event to the parent, which lets an outer area scroll.
        QVERIFY(!event.isAccepted());
    }

    void arrowKeysScrollHorizontally()
    {
        CTable* table = makeTable(10, 3, QSize(400, 300));
        QVERIFY(table->m_bHScrollBarShown);
        table->setHorizontalScrollBarSingleStep(30);
        QTest::keyClick(table, Qt::Key_Right);
        QTest::keyClick(table, Qt::Key_Right);
        // Two presses of 30 px each. The header widget itself stays at x 0 and is not shifted by
        // the scrolling.
        QCOMPARE(table->m_pHScrollBar->value(), 60);
        QCOMPARE(table->getHeader()->geometry().x(), 0);
        QCOMPARE(table->body()->horizontalPosition(), 60);
        QTest::keyClick(table, Qt::Key_Left);
        QCOMPARE(table->m_pHScrollBar->value(), 30);
    }

    void edgeAutoScrollRunsOutAtTheEnd_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QList<int>>("distances");  // to the end scrolled toward, after each tick
        // The bar starts 25 px from the end and a tick moves it by 10: 15 left, then 5, then 0,
        // because the last tick is cut at the end of the range.
        QTest::newRow("left edge") << false << QList<int>({15, 5, 0});
        QTest::newRow("right edge") << true << QList<int>({15, 5, 0});
    }

    void edgeAutoScrollRunsOutAtTheEnd()
    {
        QFETCH(bool, right);
        QFETCH(QList<int>, distances);
        CTable* table = makeTable(10, 3, QSize(400, 300));
        QScrollBar* bar = table->m_pHScrollBar;
        const int end = right ? bar->maximum() : bar->minimum();
        // Lets both directions share the same arithmetic: a distance is subtracted from the
        // maximum on the right and added to the minimum on the left.
        const int sign = right ? -1 : 1;
        bar->setValue(end + sign * 25);
        // The frame goes by the real mouse position, so the pointer has to be placed, here 3 px
        // inside the edge.
        QCursor::setPos(table->mapToGlobal(QPoint(right ? table->width() - 3 : 3, 10)));

        bool running = false;
        // The data pointer leads to a bool through which the frame answers whether scrolling has
        // started. A sender may pass null if it doesn't want the answer.
        sendFromChild(table, EVT_DRAG_AUTO_SCROLL_START, -1, 0, &running);
        QVERIFY(running);
        QVERIFY(table->m_pMoveScrollTimer->isActive());
        QCOMPARE(table->m_pMoveScrollTimer->interval(), 30);

        for (int distance : distances) {
            // Calls the tick by hand. The event loop does not run between these calls, so the real
            // 30 ms timer can't add ticks of its own.
            table->onMoveScrollTimerTimeout();
            QCOMPARE(bar->value(), end + sign * distance);
            QVERIFY(table->m_pMoveScrollTimer->isActive());
        }
        // The tick that reaches the end leaves the timer running. The next one finds no room left
        // and stops it without moving the bar.
        table->onMoveScrollTimerTimeout();
        QVERIFY(!table->m_pMoveScrollTimer->isActive());
        QCOMPARE(bar->value(), end);
    }

    void edgeAutoScrollStartsOnlyAtAnEdgeWithRoomLeft_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("value");
        // The first row has room to scroll but its pointer is in the middle of the 400 px table.
        // The second has its pointer at the left edge but the bar is already at 0.
        QTest::newRow("inside") << 200 << 25;
        QTest::newRow("left edge at the minimum") << 3 << 0;
    }

    void edgeAutoScrollStartsOnlyAtAnEdgeWithRoomLeft()
    {
        QFETCH(int, x);
        QFETCH(int, value);
        CTable* table = makeTable(10, 3, QSize(400, 300));
        table->m_pHScrollBar->setValue(value);
        QCursor::setPos(table->mapToGlobal(QPoint(x, 10)));
        bool running = false;
        sendFromChild(table, EVT_DRAG_AUTO_SCROLL_START, -1, 0, &running);
        QVERIFY(!running);
        QVERIFY(!table->m_pMoveScrollTimer->isActive());
    }

    void edgeAutoScrollStopsInsideAndOnDrop()
    {
        CTable* table = makeTable(10, 3, QSize(400, 300));
        table->m_pHScrollBar->setValue(100);
        QCursor::setPos(table->mapToGlobal(QPoint(2, 10)));
        sendFromChild(table, EVT_DRAG_AUTO_SCROLL_START, -1, 0, nullptr);
        QVERIFY(table->m_pMoveScrollTimer->isActive());

        // A stop event is a hint that the frame checks against the pointer: at the edge the timer
        // goes on, and at x 200 it ends.
        sendFromChild(table, EVT_DRAG_AUTO_SCROLL_STOP, 0, 0);  // still at the edge
        QVERIFY(table->m_pMoveScrollTimer->isActive());
        QCursor::setPos(table->mapToGlobal(QPoint(200, 10)));
        sendFromChild(table, EVT_DRAG_AUTO_SCROLL_STOP, 0, 0);
        QVERIFY(!table->m_pMoveScrollTimer->isActive());

        QCursor::setPos(table->mapToGlobal(QPoint(2, 10)));
        sendFromChild(table, EVT_DRAG_AUTO_SCROLL_START, -1, 0, nullptr);
        // The end of a drag stops the timer even with the pointer still at the edge. It also
        // carries out the drop, with the column in the id and the target index in the value, so
        // column 4 ends up first.
        sendFromChild(table, EVT_TABLE_COLUMN_DRAG_END, 4, 0);
        QVERIFY(!table->m_pMoveScrollTimer->isActive());
        QCOMPARE(table->columnID(0), 4);
        QVERIFY(table->bodyFollowsHeader());
    }

    // Which events the frame keeps and which climb on to the host.
    void eventsConsumedAndPassed_data()
    {
        QTest::addColumn<bool>("withBody");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("reachesHost");
        QTest::addColumn<QList<int>>("sorts");
        // The value names the column to sort by. The test sends 1 as the id with each event, so an
        // expected sort of 2 shows that the id was not used.
        QTest::newRow("header click sorts and climbs") << true << int(EVT_TABLE_HEADER_CLICKED) << 2 << true
                                                       << QList<int>({2});
        // A value of -1 stands for the number cell, which has no column to sort, yet the host
        // still hears of the click.
        QTest::newRow("number cell click only climbs") << true << int(EVT_TABLE_HEADER_CLICKED) << -1 << true
                                                       << QList<int>();
        QTest::newRow("header click without body") << false << int(EVT_TABLE_HEADER_CLICKED) << 2 << true
                                                   << QList<int>();
        QTest::newRow("row selected climbs") << true << int(EVT_TABLE_ROW_SELECTED) << 3 << true << QList<int>();
        QTest::newRow("delete key climbs") << true << int(EVT_TABLE_DELETE_KEY) << 3 << true << QList<int>();
        // The rows without a body check that the frame still keeps these drag events to itself and
        // gets through them with nothing to move.
        QTest::newRow("drag start without body") << false << int(EVT_TABLE_COLUMN_DRAG_START) << 0 << false
                                                 << QList<int>();
        QTest::newRow("drag move without body") << false << int(EVT_TABLE_COLUMN_DRAG_MOVE) << 40 << false
                                                << QList<int>();
        QTest::newRow("auto shift without body") << false << int(EVT_TABLE_COLUMN_AUTO_SHIFT) << 4 << false
                                                 << QList<int>();
        QTest::newRow("vertical scroll request") << true << int(EVT_TABLE_VSCROLL_TO) << 30 << false << QList<int>();
        QTest::newRow("context menu") << true << int(EVT_TABLE_CONTEXT_MENU) << 0 << false << QList<int>();
        QTest::newRow("header resized") << true << int(EVT_TABLE_HEADER_RESIZED) << 300 << false << QList<int>();
        QTest::newRow("column resize") << true << int(EVT_TABLE_COLUMN_RESIZE) << 120 << false << QList<int>();
        QTest::newRow("number column width") << true << int(EVT_TABLE_NUMBER_COLUMN_WIDTH) << 40 << false
                                             << QList<int>();
        QTest::newRow("customise columns") << true << int(EVT_TABLE_CUSTOMIZE_COLUMNS) << 0 << false << QList<int>();
        QTest::newRow("adjust column width") << true << int(EVT_TABLE_ADJUST_COLUMN_WIDTH) << 0 << false
                                             << QList<int>();
        QTest::newRow("adjust row height") << true << int(EVT_TABLE_ADJUST_ROW_HEIGHT) << 0 << false << QList<int>();
        QTest::newRow("hide column") << true << int(EVT_TABLE_SET_COLUMN_VISIBLE) << 0 << false << QList<int>();
        QTest::newRow("lock column") << true << int(EVT_TABLE_SET_COLUMN_LOCKED) << 1 << false << QList<int>();
        QTest::newRow("row height") << true << int(EVT_TABLE_SET_ROW_HEIGHT) << 24 << false << QList<int>();
        QTest::newRow("font size") << true << int(EVT_TABLE_SET_FONT_SIZE) << 14 << false << QList<int>();
        QTest::newRow("font scale") << true << int(EVT_FONT_SCALE_CHANGED) << 125 << false << QList<int>();
        QTest::newRow("drop") << true << int(EVT_TABLE_COLUMN_DRAG_END) << 0 << false << QList<int>();
        QTest::newRow("panel layout climbs") << true << int(EVT_TABLE_PANEL_LAYOUT_CHANGED) << 0 << true
                                             << QList<int>();
    }

    void eventsConsumedAndPassed()
    {
        QFETCH(bool, withBody);
        QFETCH(int, type);
        QFETCH(int, value);
        QFETCH(bool, reachesHost);
        QFETCH(QList<int>, sorts);
        // Both tables belong to the host. The one without a body does not come from makeTable, so
        // the record is cleared once more below.
        CTable* table = withBody ? makeTable(3, 5, QSize(600, 300)) : new CTable(kTableID, m_host, false);
        m_host->clear();
        sendFromChild(table, type, 1, value);
        QCOMPARE(m_host->count(type), reachesHost ? 1 : 0);
        if (reachesHost)
            QCOMPARE(m_host->last(type).value, value);
        // The list of sorts is kept by the body, so there is none to read without one.
        if (withBody)
            QCOMPARE(table->body()->reverseSorts.toList(), sorts);
    }

    void scrollBarEventsFromOtherBarsDoNothing()
    {
        CTable* table = makeTable(3, 100, QSize(600, 300));
        table->m_pVScrollBar->setValue(63);
        m_host->clear();
        // The frame's own bars have the ids 0 and 1. Were id 5 taken for one of them, the value 0
        // would move the body away from 63. The event is also swallowed, so a host with bars of
        // its own doesn't see it.
        sendFromChild(table, EVT_SCROLL_BAR_VALUE_CHANGED, 5, 0);
        QCOMPARE(m_host->count(EVT_SCROLL_BAR_VALUE_CHANGED), 0);
        QCOMPARE(m_host->count(EVT_TABLE_LAYOUT_CHANGED), 0);
        QCOMPARE(table->body()->verticalPosition(), 63);
    }

    void eventsActOnTheTable()
    {
        CTable* table = makeTable(3, 100, QSize(600, 300));
        const int headerWidth = table->columnWidth(1);
        sendFromChild(table, EVT_TABLE_COLUMN_RESIZE, 1, 140);
        QCOMPARE(table->body()->getColumn(1)->columnWidth(), 140);
        // Compares the gain, 140 - 100, and not the width itself, because the header's width for a
        // column need not equal the body's.
        QCOMPARE(table->columnWidth(1), headerWidth + 40);

        sendFromChild(table, EVT_TABLE_SET_COLUMN_VISIBLE, 2, 0);
        QVERIFY(!table->columnVisible(2));
        sendFromChild(table, EVT_TABLE_SET_COLUMN_LOCKED, 1, 1);
        QVERIFY(table->columnLocked(1));
        QVERIFY(table->bodyFollowsHeader());

        sendFromChild(table, EVT_TABLE_NUMBER_COLUMN_WIDTH, -1, 44);
        const int numberWidth = table->getHeader()->numberButtonWidth();
        sendFromChild(table, EVT_TABLE_NUMBER_COLUMN_WIDTH, -1, 60);
        // Again a difference, 60 - 44 = 16, so anything the header adds to the requested width
        // drops out.
        QCOMPARE(table->getHeader()->numberButtonWidth(), numberWidth + 16);

        // 84 is 4 * 21, a row start, so snapping leaves it alone and bar and body show the same
        // number.
        sendFromChild(table, EVT_TABLE_VSCROLL_TO, -1, 84);
        QCOMPARE(table->m_pVScrollBar->value(), 84);
        QCOMPARE(table->body()->verticalPosition(), 84);

        sendFromChild(table, EVT_TABLE_SET_ROW_HEIGHT, 0, 30);
        QCOMPARE(table->itemHeight(), 30);
        // The new row height of 30 plus the split line of 1.
        QCOMPARE(table->m_pVScrollBar->singleStep(), 31);
    }

    void layoutChangesAreReported()
    {
        CTable* table = makeTable(3, 100, QSize(600, 300));
        table->resize(500, 280);
        // Exactly one report for one resize: a single change of size must not reach the host as
        // several layout changes.
        QCOMPARE(m_host->count(EVT_TABLE_LAYOUT_CHANGED), 1);
        QCOMPARE(m_host->last(EVT_TABLE_LAYOUT_CHANGED).id, kTableID);

        QWidget above(table);
        above.resize(500, 30);
        table->setCustomWidgetAbovePanel(&above);
        QCOMPARE(m_host->count(EVT_TABLE_LAYOUT_CHANGED), 2);
        const int headerPart = table->getHeaderHeight();
        // The extra widget goes right under the header and keeps its height of 30, and the body
        // moves down by that amount.
        QCOMPARE(above.geometry(), QRect(0, headerPart, 500, 30));
        QCOMPARE(table->body()->y(), headerPart + 30);
        // The widget is on this function's stack and is destroyed before the table, so the table
        // is told to let go of it first.
        table->setCustomWidgetAbovePanel(nullptr);
    }

    // The table does not own the widget above its body: once the host
    // deletes it, the body moves back up under the header.
    void deletedWidgetAboveTheBodyIsForgotten()
    {
        CTable* table = makeTable(3, 100, QSize(600, 300));
        auto* above = new QWidget(table);
        above->resize(600, 30);
        table->setCustomWidgetAbovePanel(above);
        const int headerPart = table->getHeaderHeight();
        QCOMPARE(table->body()->y(), headerPart + 30);

        delete above;
        // The resize forces a new layout while the table had last been given a widget that is now
        // gone. adjustTableSize is tried afterwards because it must not reckon with the old 30 px
        // either.
        table->resize(580, 290);
        QCOMPARE(table->body()->y(), headerPart);
        table->adjustTableSize();
        QCOMPARE(table->body()->y(), headerPart);
    }

    void eventsReachTheirHooks()
    {
        CTable* table = makeTable(3, 5, QSize(600, 300));
        QRect cell(40, 50, 100, 24);
        sendFromChild(table, EVT_TABLE_SHOW_FILTER_MENU, 2, 0, &cell);
        QCOMPARE(table->filterRect, cell);
        QCursor::setPos(QPoint(321, 123));
        sendFromChild(table, EVT_TABLE_SHOW_FILTER_MENU, 1, 0);
        // Without a rectangle from the sender, the menu is placed at the mouse pointer, with an
        // empty size.
        QCOMPARE(table->filterRect, QRect(QPoint(321, 123), QSize(0, 0)));

        CRecordingWidget child(table);
        child.send(EVT_TABLE_APPLY_COLUMN_CONFIG, 0, 0, QStringLiteral("0-1-100,1-1-80"));
        child.send(EVT_TABLE_CLEAR_FILTER, 0, 0);
        // Clearing the filter first empties it and then filters again; in the reverse order the
        // rows would still be filtered by the old conditions.
        QCOMPARE(table->calls, QStringList({"showFilterMenu 2", "showFilterMenu 1", "loadConfigStr 0-1-100,1-1-80",
                                            "clearFilter", "filterColumn"}));
        // The host hears of the outcome, a changed filter under the table's id, and not of the
        // request that caused it.
        QCOMPARE(m_host->count(EVT_TABLE_FILTER_CHANGED), 1);
        QCOMPARE(m_host->last(EVT_TABLE_FILTER_CHANGED).id, kTableID);
        QCOMPARE(m_host->count(EVT_TABLE_CLEAR_FILTER), 0);

        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // Both key presses contain Ctrl and C, but with Shift added it is another shortcut, so
        // there is just one copy.
        QCOMPARE(table->calls.count(QStringLiteral("copyData")), 1);
    }

    void fontSizeReachesEveryColumn()
    {
        CTable* table = makeTable(3, 5, QSize(600, 300));
        sendFromChild(table, EVT_TABLE_SET_FONT_SIZE, 0, 15);
        QCOMPARE(table->m_nFontSize, 15);
        QCOMPARE(table->body()->fontSizes, (QMap<int, int>{{0, 15}, {1, 15}, {2, 15}}));
    }

    void scaleChangeResizesTheHeaderUnlessFontsAreFixed_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::newRow("scaled") << false;
        QTest::newRow("fixed fonts") << true;
    }

    void scaleChangeResizesTheHeaderUnlessFontsAreFixed()
    {
        QFETCH(bool, fixed);
        CTable* table = makeTable(3, 5, QSize(600, 300));
        table->setHeaderHeight(24);
        const int before = table->getHeader()->height();
        if (fixed)
            table->setFixFont();
        lumaret()->setSize(QStringLiteral("siz_test_header_height"), 40);
        // The null key must leave the current key in place. If it were taken, the scale change
        // below would have no size to look up.
        table->setHeaderHeightKey(nullptr);  // ignored
        QCOMPARE(table->getHeader()->height(), before);
        lumaret()->setSize(QStringLiteral("siz_standard_table_header_height"), 40);
        table->scaleChanged();
        // The theme size goes from the 24 set by hand to 40, so the header grows by 16. With fixed
        // fonts the scale change leaves it alone.
        QCOMPARE(table->getHeader()->height(), fixed ? before : before + 16);
        QCOMPARE(table->body()->y(), table->getHeaderHeight());
    }

    void adjustTableSizeShowsEveryRow()
    {
        CTable* table = makeTable(3, 7, QSize(600, 100));
        QVERIFY(table->m_bVScrollBarShown);
        table->adjustTableSize();
        // Seven rows of 21 px, one closing pixel and the header. At that height nothing needs
        // scrolling, so the vertical bar goes and row 6, the last one, is in view.
        QCOMPARE(table->height(), 7 * 21 + 1 + table->getHeader()->height());
        QVERIFY(!table->m_bVScrollBarShown);
        QCOMPARE(table->body()->getEndRowIndex(), 6);
    }

    void boldDigitSettingRefreshesEveryTable()
    {
        CTable first(kTableID, m_host, true);
        CTable second(kTableID + 1, m_host, false);
        IBaseTable::setBoldOnDigitColumn(false);
        QVERIFY(!IBaseTable::boldOnDigitColumn());
        IBaseTable::setBoldOnDigitColumn(true);
        // The setting is static and shared by all tables, so each of the two calls must refresh
        // both tables, including the one without a body.
        QCOMPARE(first.statBoldFontUpdates, 2);
        QCOMPARE(second.statBoldFontUpdates, 2);
    }

    void fixedFontStopsScaleHandling()
    {
        CTable table(kTableID, m_host, true);
        table.setFixFont();
        QVERIFY(table.flag().testFlag(BTF_FIXED_FONT));
        // The flag has to reach the header as well, as it is a separate widget with a flag word of
        // its own.
        QVERIFY(table.getHeader()->flag().testFlag(BTF_FIXED_FONT));
    }

    void paintsTheBackgroundKey()
    {
        lumaret()->setColor(QStringLiteral("clr_table_background"), QColor(10, 20, 30));
        lumaret()->setColor(QStringLiteral("clr_test_frame"), QColor(200, 100, 50));
        CTable* table = new CTable(kTableID, m_host, false);
        table->resize(200, 120);
        table->show();
        // grab() paints the widget at once, so there is no need to wait for a paint event. The
        // point is below the header and clear of the bars, where a table without a body shows its
        // background.
        QCOMPARE(table->grab().toImage().pixelColor(100, 100), QColor(10, 20, 30));
        table->setBackgroundColorKey("clr_test_frame", nullptr);
        QCOMPARE(table->grab().toImage().pixelColor(100, 100), QColor(200, 100, 50));
    }
};

VANTREL_TEST_MAIN(TestIBaseTable)
#include "tst_IBaseTable.moc"
