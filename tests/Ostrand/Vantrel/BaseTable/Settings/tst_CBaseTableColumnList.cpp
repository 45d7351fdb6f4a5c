/*
 * Checks the list in which a table's columns are shown, hidden, locked and reordered, from the
 * header that fills it to the layout string it gives back. init() fills a header with five columns
 * from one layout string, hands it to the list and clears the recorded events. The tests then
 * click, drag or reset rows and compare genConfigStr(), which covers order, flags and widths in
 * one string. Locked rows have to stay together at the top, which lockedBlockHolds() confirms.
 * Time comes from a clock that the tests move forward by hand.
 */
#include "CCheckBox.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "ChooserTestSupport.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using ChooserTest::CList;

namespace {

// Ids 3 and 1 locked, 2 hidden, 0 and 4 plain.
const QString kLayout = QStringLiteral("3-3-80,1-3-100,2-0-120,0-1-90,4-1-70");

} // namespace

// A layout lists its entries in row order as id-flags-width. In the flags 1 means visible and 2
// locked, so 3-3-80 is id 3, visible and locked, 80 wide, and 2-0-120 is id 2, hidden and not
// locked.
class TestBaseTableColumnList : public QObject
{
    Q_OBJECT

    double m_now = 1.0e6;
    // Parent of the header and the list, so deleting it frees all three.
    VantrelTest::CRecordingWidget* m_host = nullptr;
    CBaseTableHeader* m_header = nullptr;
    CList* m_list = nullptr;

    // The clock stands still unless a test moves it. The step of 1000 keeps clicks in a row well
    // apart, however fast the test runs.
    void click(QWidget* widget)
    {
        m_now += 1000.0;
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    // Drags row `index` by its middle to y in list coordinates and drops it.
    void dragRow(int index, QList<int> ys)
    {
        // Looked up once, because the drag reorders the list and the index may name another row
        // afterwards.
        CBaseTableColumnListItem* row = m_list->itemAt(index);
        QTest::mousePress(row, Qt::LeftButton, Qt::NoModifier, QPoint(60, 13));
        // The press alone starts the drag, before the pointer has moved.
        QVERIFY(m_list->isDragging());
        for (int y : ys)
            ChooserTest::moveHeld(row, m_list, QPoint(60, y));
        m_now += 1000.0;
        // The row has moved since the press, so the release point is worked out from the cursor
        // and the row's present place.
        QTest::mouseRelease(row, Qt::LeftButton, Qt::NoModifier, row->mapFromGlobal(QCursor::pos()));
        QVERIFY(!m_list->isDragging());
    }

private slots:
    // The clock source reads m_now through this, so cleanupTestCase() has to take it out before
    // the test object is gone.
    void initTestCase() { tavvik::setClockMSecSource([this] { return m_now; }); }
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }

    void init()
    {
        lumaret()->resetTheme();
        m_host = new VantrelTest::CRecordingWidget;
        m_host->resize(600, 400);
        m_header = new CBaseTableHeader(1, m_host);
        m_header->setGeometry(0, 0, 600, 26);
        ChooserTest::fillHeader(m_header, 5, kLayout);
        // Confirms the starting point: the header gives back the string it was filled from, so a
        // later difference comes from the list.
        QCOMPARE(m_header->saveConfigStr(), kLayout);
        m_list = new CList(m_host);
        m_list->setGeometry(10, 40, 300, 300);
        m_list->setHeader(m_header);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
        // Drops what setting up and showing may have recorded, so that a test counts from zero.
        m_host->clear();
    }

    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
    }

    // A locked row cannot be unchecked and a hidden row cannot be locked, so each state disables
    // the other's control. The tool tip names what a click would do: 解锁 (unlock) on a locked row,
    // 锁定 (lock) on an unlocked one.
    void rowsFollowTheHeader()
    {
        QCOMPARE(m_list->objectName(), QStringLiteral("vomb_birchelwander_basetablecolumnlist"));
        QCOMPARE(m_list->idOrder(), (QStringList{"3", "1", "2", "0", "4"}));
        QCOMPARE(m_list->totalHeight(), 5 * 26);
        QCOMPARE(m_list->lockedCount(), 2);
        QVERIFY(m_list->lockedBlockHolds());
        for (int i = 0; i < m_list->count(); ++i) {
            CBaseTableColumnListItem* row = m_list->itemAt(i);
            QCOMPARE(row->geometry(), QRect(0, i * 26, 300, 26));
            QCOMPARE(row->title(), QStringLiteral("列%1").arg(row->getID()));
            QCOMPARE(row->focusPolicy(), Qt::NoFocus);
        }
        QVERIFY(!m_list->itemAt(2)->selected());
        QVERIFY(!m_list->itemAt(2)->lockButton()->isEnabled());
        QVERIFY(!m_list->itemAt(0)->checkBox()->isEnabled());
        QCOMPARE(m_list->itemAt(0)->lockButton()->toolTip(), QStringLiteral("解锁"));
        QCOMPARE(m_list->itemAt(3)->lockButton()->toolTip(), QStringLiteral("锁定"));
        QCOMPARE(m_list->genConfigStr(), kLayout);
        m_list->setScrollPosition(30);
        // Scrolling moves the rows themselves, here row 1 from 26 to -4.
        QCOMPARE(m_list->itemAt(1)->y(), 26 - 30);
    }

    void columnsKeptOutOfTheChooserGetNoRow()
    {
        m_header->setColListVisible(0, false);
        m_header->setColListVisible(4, false);
        // Handed over again, so that the list builds its rows from the changed header.
        m_list->setHeader(m_header);
        QCOMPARE(m_list->genConfigStr(), QStringLiteral("3-3-80,1-3-100,2-0-120"));
        QCOMPARE(m_list->totalHeight(), 3 * 26);
        // Null is ignored; an empty title gets no row.
        m_list->setHeader(nullptr);
        QCOMPARE(m_list->count(), 3);
        m_list->addItem(9, QString(), 50, true, false);
        QCOMPARE(m_list->count(), 3);
        CList empty;
        QCOMPARE(empty.genConfigStr(), QString());
    }

    // The value sent is the wanted state, 1 from an unlocked row and 0 from a locked one. The row
    // stands outside a list here, so its event reaches the host directly and the test sets the
    // locked state itself between the clicks.
    void rowSendsItsLockRequest()
    {
        CBaseTableColumnListItem row(7, QStringLiteral("名称"), 80, m_host);
        QVERIFY(!row.currentlyLocked());
        // An unchecked row has its lock button disabled, and the click would send nothing.
        row.select(true);
        click(row.lockButton());
        QCOMPARE(m_host->count(EVT_TABLE_SET_COLUMN_LOCKED), 1);
        auto ev = m_host->last(EVT_TABLE_SET_COLUMN_LOCKED);
        QCOMPARE(ev.id, 7);
        QCOMPARE(ev.value, 1);
        QVERIFY(!ev.data);
        row.setCurrentlyLocked(true);
        click(row.lockButton());
        QCOMPARE(m_host->last(EVT_TABLE_SET_COLUMN_LOCKED).value, 0);
        // The lock button's own press and click never reach the list as a row press.
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_MOUSEDOWN), 0);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 0);
    }

    // A newly locked row becomes the last of the block and a newly unlocked one the first below
    // it, so the block stays whole both ways. Id 4 goes from index 4 to 2; id 3 then goes from 0
    // to 2, right behind the two rows still locked. Widths and the visible flag travel with the
    // row.
    void lockingMovesToTheBlockEdge()
    {
        click(m_list->itemAt(4)->lockButton());  // id 4 locks: last of the block
        QCOMPARE(m_list->idOrder(), (QStringList{"3", "1", "4", "2", "0"}));
        QCOMPARE(m_list->lockedCount(), 3);
        QVERIFY(m_list->itemAt(2)->currentlyLocked());
        QCOMPARE(m_list->itemAt(2)->lockButton()->toolTip(), QStringLiteral("解锁"));
        QCOMPARE(m_list->itemAt(2)->y(), 52);
        click(m_list->itemAt(0)->lockButton());  // id 3, first of three, unlocks
        QCOMPARE(m_list->idOrder(), (QStringList{"1", "4", "3", "2", "0"}));
        QCOMPARE(m_list->lockedCount(), 2);
        QVERIFY(!m_list->itemAt(2)->currentlyLocked());
        QVERIFY(m_list->itemAt(2)->checkBox()->isEnabled());
        QVERIFY(m_list->lockedBlockHolds());
        QCOMPARE(m_list->genConfigStr(), QStringLiteral("1-3-100,4-3-70,3-1-80,2-0-120,0-1-90"));
    }

    // Row 3 is id 0, visible and unlocked at the start. Its lock button has to follow the check
    // box in both directions.
    void hiddenRowsCannotBeLocked()
    {
        CBaseTableColumnListItem* row = m_list->itemAt(3);
        click(row->checkBox());
        QVERIFY(!row->selected());
        QVERIFY(!row->lockButton()->isEnabled());
        click(row->checkBox());
        QVERIFY(row->lockButton()->isEnabled());
    }

    // Inverting turns id 2 from 0 to 1 and ids 0 and 4 from 1 to 0, while the locked ids 3 and 1
    // keep flags 3. A direct select(false) on a locked row is ignored too, so a locked column
    // cannot end up hidden this way.
    void selectAllAndInvertSkipLockedRows()
    {
        m_list->invertAll();
        QCOMPARE(m_list->genConfigStr(), QStringLiteral("3-3-80,1-3-100,2-1-120,0-0-90,4-0-70"));
        m_list->selectAll();
        QCOMPARE(m_list->genConfigStr(), QStringLiteral("3-3-80,1-3-100,2-1-120,0-1-90,4-1-70"));
        m_list->itemAt(0)->select(false);
        QVERIFY(m_list->itemAt(0)->selected());
    }

    void dragStaysInsideItsBlock()
    {
        // The unlocked id 4 over the locked block drops as the first unlocked row.
        dragRow(4, {90, 60, 30, 10});
        QCOMPARE(m_list->idOrder(), (QStringList{"3", "1", "4", "2", "0"}));
        // The locked id 3 below the block drops as the last locked row.
        dragRow(0, {40, 70, 100});
        QCOMPARE(m_list->idOrder(), (QStringList{"1", "3", "4", "2", "0"}));
        QVERIFY(m_list->lockedBlockHolds());
        for (int i = 0; i < m_list->count(); ++i)
            QCOMPARE(m_list->itemAt(i)->y(), i * 26);
        // Within the unlocked part.
        dragRow(4, {100, 70});
        // Slots are 26 high, so y 70 lies in slot 70 / 26 = 2, the first below the two locked
        // rows.
        QCOMPARE(m_list->idOrder(), (QStringList{"1", "3", "0", "4", "2"}));
        // Every move offers the auto-scroll to the pop-up: stop, then start with a flag.
        QVERIFY(m_host->count(EVT_DRAG_AUTO_SCROLL_STOP) > 0);
        QCOMPARE(m_host->count(EVT_DRAG_AUTO_SCROLL_START), m_host->count(EVT_DRAG_AUTO_SCROLL_STOP));
        QVERIFY(m_host->last(EVT_DRAG_AUTO_SCROLL_START).data);
    }

    void pressWithoutMoveChangesNothing()
    {
        QTest::mousePress(m_list->itemAt(3), Qt::LeftButton, Qt::NoModifier, QPoint(60, 13));
        QVERIFY(m_list->isDragging());
        // False means that no row moved, yet the drag is ended all the same.
        QVERIFY(!m_list->endDragColumn());
        QVERIFY(!m_list->isDragging());
        QCOMPARE(m_list->genConfigStr(), kLayout);
        QVERIFY(!m_list->endDragColumn());  // idle: nothing to end
    }

    // The columns stand behind the colon, and a string without exactly one colon leaves the list
    // as it is. An entry's place in the string sets the row's param, which orders the rows within
    // the locked and the unlocked part.
    void resetAllFromTheDefault_data()
    {
        QTest::addColumn<QString>("defaults");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("locked");
        QTest::newRow("no colon") << "0-1-90,1-1-100" << kLayout << 2;
        QTest::newRow("two colons") << "0:0-1-90:1" << kLayout << 2;
        // Each entry has flags 1, so both locks go and the rows take the order of the string,
        // whatever stands before the colon.
        QTest::newRow("plain default") << "1-2-3:0-1-90,1-1-100,2-1-120,3-1-80,4-1-70"
                                       << "0-1-90,1-1-100,2-1-120,3-1-80,4-1-70" << 0;
        // Locked rows lead (in the default's order), whatever their positions say.
        QTest::newRow("locks behind") << ":0-1-90,1-3-100,2-1-120,3-1-80,4-3-70"
                                      << "1-3-100,4-3-70,0-1-90,2-1-120,3-1-80" << 2;
        // A locked row the default marks hidden and unlocked ends hidden.
        QTest::newRow("unlock and hide") << ":3-0-80,1-1-100,2-1-120,0-1-90,4-1-70"
                                         << "3-0-80,1-1-100,2-1-120,0-1-90,4-1-70" << 0;
        // A hidden row that becomes locked takes the default's visible bit.
        QTest::newRow("lock a hidden row") << ":3-3-80,1-3-100,2-3-120,0-1-90,4-1-70"
                                           << "3-3-80,1-3-100,2-3-120,0-1-90,4-1-70" << 3;
        // A row locked already keeps its check state.
        QTest::newRow("stays locked") << ":3-2-80,1-3-100,2-0-120,0-1-90,4-1-70"
                                      << "3-3-80,1-3-100,2-0-120,0-1-90,4-1-70" << 2;
        // Broken entries are skipped; rows without an entry keep param 0 and their flags.
        QTest::newRow("broken entries") << ":x-1-90,1-1-100,2-1-120,3-zz-80,4-1-70,0-1"
                                        << "3-3-80,0-1-90,1-1-100,2-1-120,4-1-70" << 1;
        // Stored numbers are plain ASCII digits: a minus sign, blank or "+" breaks the entry.
        QTest::newRow("loose numbers") << QString::fromUtf8(":3-+3-80,\u22124-3-70,0- 1-90,1-1-100,2-1-120")
                                       << "3-3-80,0-1-90,4-1-70,1-1-100,2-1-120" << 1;
        // Id 4 comes first with flags 1 and last with flags 3. The last entry locks it, so it
        // leads the list, but its width stays 70 and does not become the 9 given there.
        QTest::newRow("later entry wins") << ":4-1-70,0-1-90,1-1-100,2-1-120,3-1-80,4-3-9"
                                          << "4-3-70,0-1-90,1-1-100,2-1-120,3-1-80" << 1;
    }

    void resetAllFromTheDefault()
    {
        QFETCH(QString, defaults);
        QFETCH(QString, expected);
        QFETCH(int, locked);
        // Has to come first, since resetAll() works from the stored default.
        m_list->setDefaultConfigStr(defaults);
        m_list->resetAll();
        QCOMPARE(m_list->genConfigStr(), expected);
        QCOMPARE(m_list->lockedCount(), locked);
        QVERIFY(m_list->lockedBlockHolds());
        for (int i = 0; i < m_list->count(); ++i)
            QCOMPARE(m_list->itemAt(i)->y(), i * 26);
    }

    // The row is laid out from both edges: the check box starts at the left margin of 7 and the
    // lock button ends 9 before the right edge. The drag handle is painted left of the lock
    // button, and only while the row is hovered.
    void rowLayoutAndHoverHandle()
    {
        lumaret()->setSize(QStringLiteral("siz_table_column_setting_item_left_margin"), 7);
        lumaret()->setSize(QStringLiteral("siz_table_column_setting_item_right_margin"), 9);
        QPixmap handle(6, 10);
        handle.fill(QColor(0, 200, 255));
        lumaret()->setPixmap(QStringLiteral("img_table_column_setting_drag"), handle);
        CBaseTableColumnListItem row(4, QStringLiteral("成交量"), 70, m_host);
        row.resize(240, 26);
        row.show();
        QCOMPARE(row.checkBox()->x(), 7);
        QCOMPARE(row.checkBox()->y(), (26 - row.checkBox()->height()) / 2);
        QCOMPARE(row.lockButton()->geometry().right() + 1, 240 - 9);
        // Counted back from the width of 240: right margin 9, a gap of 7, the lock button and the
        // handle's own 6. Adding 3 gives a pixel in the middle of the handle, at half the row
        // height.
        const int handleX = 240 - 9 - 7 - row.lockButton()->width() - 6;
        QVERIFY(row.grab().toImage().pixelColor(handleX + 3, 13) != QColor(0, 200, 255));
        // Enter and leave are sent by hand, so the result does not hang on where the real cursor
        // is.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(&row, &enter);
        QVERIFY(row.isHover());
        QCOMPARE(row.grab().toImage().pixelColor(handleX + 3, 13), QColor(0, 200, 255));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&row, &leave);
        QVERIFY(!row.isHover());
    }

    // a has the smaller id but the larger param, so the two orders run opposite ways and a
    // comparison by the wrong key would show. Equal values are not less, as a sort needs.
    void comparators()
    {
        CBaseTableColumnListItem a(1, QStringLiteral("a"), 10);
        CBaseTableColumnListItem b(2, QStringLiteral("b"), 10);
        a.setParam(5);
        b.setParam(3);
        QVERIFY(columnIDLessThan(&a, &b));
        QVERIFY(!columnIDLessThan(&b, &a));
        QVERIFY(columnParamLessThan(&b, &a));
        QVERIFY(!columnParamLessThan(&a, &a));
        QVERIFY(vectorLessThan(1, 2));
        QVERIFY(!vectorLessThan(2, 2));
    }
};

VANTREL_TEST_MAIN(TestBaseTableColumnList)
#include "tst_CBaseTableColumnList.moc"
