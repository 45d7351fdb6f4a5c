/*
 * Checks a table panel column on its own inside a recording parent: row and pixel arithmetic,
 * delegate ownership, automatic widths, event forwarding, sort order, repainting, tip and focus.
 * init() builds a fresh column without a header and with a view 100 pixels high, and cleanup()
 * deletes the host, which takes the column with it. The geometry tests set a row count or scroll
 * offset and compare the answers with a row pitch of item height plus split line, 21 pixels by
 * default. Events from the column or its delegate climb to the host, whose record the tests read
 * back by type.
 */
#include <QFocusEvent>
#include <QMouseEvent>
#include <QScreen>

#include <climits>

#include "CBaseTableTipWidget.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "EventTypes.h"
#include "TableTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using TableTest::CTestColumn;
using TableTest::CTrackedDelegate;
using VantrelTest::CRecordingWidget;

// QtTest runs each private slot as a test between init() and cleanup(), and a slot ending in _data
// supplies the rows for the slot it is named after. Rows, sizes or a delegate that a test sets on
// the column therefore end with that test.
class TestBaseTablePanelColumn : public QObject
{
    Q_OBJECT

    CRecordingWidget* m_host = nullptr;
    // Owned by m_host through the parent link, so it dangles as soon as the host is deleted.
    CTestColumn* m_column = nullptr;

private slots:
    void init()
    {
        lumaret()->resetTheme();
        // The margin counts on both sides of a cell, so the automatic width tests expect 12 pixels
        // on top of the widest one.
        lumaret()->setSize(QStringLiteral("siz_table_column_x_min_margin"), 6);
        m_host = new CRecordingWidget;
        m_host->resize(400, 300);
        // The second argument is the column id, found again as 4 in the forwarded events. The null
        // is the header; without one the column reports index -1.
        m_column = new CTestColumn(1, 4, nullptr, m_host);
        // Keeps the width the constructor worked out and fixes the height, which decides the rows
        // in view: at offset 0 the last band is (100 - 1) / 21 = 4.
        m_column->resize(m_column->width(), 100);
    }

    void cleanup()
    {
        // Deleting null does nothing, which delegateOwnership() relies on after deleting the host
        // itself.
        delete m_host;
        m_host = nullptr;
        m_column = nullptr;
    }

    void construction()
    {
        QCOMPARE(m_column->objectName(), QStringLiteral("vomb_telmora_i_basetablepanelcolumn"));
        // 100 for the column plus a split line of 1 on each side.
        QCOMPARE(m_column->width(), 102);
        QCOMPARE(m_column->focusPolicy(), Qt::NoFocus);
        QVERIFY(m_column->tipWidget());
        QVERIFY(!m_column->tipWidget()->isVisible());
        QCOMPARE(m_column->tipWidget()->height(), 22);
        QCOMPARE(m_column->flag(), EBaseTableFlags(BTF_DEFAULT));
        QCOMPARE(m_column->columnIndex(), -1);  // no header
        QCOMPARE(m_column->selectedRow(), -1);
        QCOMPARE(QByteArray(m_column->motionRiseColorKey()), QByteArray("clr_table_motion_rise_bg1"));
        QCOMPARE(QByteArray(m_column->motionFallColorKey()), QByteArray("clr_table_motion_fall_bg1"));
        QCOMPARE(QByteArray(m_column->motionColorKey()), QByteArray("clr_table_motion_bg1"));
    }

    // The expected values follow from clamped inputs: the row height is held within 16 to 400 and
    // a negative split line becomes 0. The widget is then 100 + 2 x split wide and the tip is row
    // height + 2 x split high, so a split of 3 gives 106 and 26.
    void sizesFollowHeightAndSplitLine_data()
    {
        QTest::addColumn<int>("itemHeight");
        QTest::addColumn<int>("splitWidth");
        QTest::addColumn<int>("rowHeight");
        QTest::addColumn<int>("widgetWidth");
        QTest::addColumn<int>("tipHeight");
        QTest::newRow("defaults") << 20 << 1 << 20 << 102 << 22;
        QTest::newRow("height below the minimum") << 12 << 1 << 16 << 102 << 18;
        // Taller rows, as a stored layout string may ask, are capped.
        QTest::newRow("height at the cap") << 400 << 1 << 400 << 102 << 402;
        QTest::newRow("height above the cap") << 50000 << 1 << 400 << 102 << 402;
        // INT_MAX plus a split line overflows int, so the cap has to apply before the height
        // enters a sum.
        QTest::newRow("largest int height") << INT_MAX << 1 << 400 << 102 << 402;
        QTest::newRow("split 3") << 20 << 3 << 20 << 106 << 26;
        QTest::newRow("no split line") << 20 << 0 << 20 << 100 << 20;
        // A negative split line counts as none: rows never overlap.
        QTest::newRow("negative split") << 20 << -2 << 20 << 100 << 20;
    }

    void sizesFollowHeightAndSplitLine()
    {
        QFETCH(int, itemHeight);
        QFETCH(int, splitWidth);
        m_column->setItemHeight(itemHeight);
        // The tip height depends on both setters, so this call has to build on the row height
        // stored by the one before.
        m_column->setSplitLine("clr_split", splitWidth, nullptr, nullptr);
        QTEST(m_column->itemHeight(), "rowHeight");
        QTEST(m_column->width(), "widgetWidth");
        QTEST(m_column->tipWidget()->height(), "tipHeight");
        QVERIFY(m_column->splitLineWidth() >= 0);
        QCOMPARE(QByteArray(m_column->splitLineKey()), QByteArray("clr_split"));
    }

    // Each row takes 21 pixels and one closing split line is added: 3 rows need 3 x 21 + 1 = 64,
    // and no rows still need 1. The first row in view is offset / 21, the last is (offset + 99) /
    // 21 but at most rows - 1. Offset 42 gives 42 / 21 = 2 and 141 / 21 = 6. With no rows the end
    // is -1, so a loop from start to end runs zero times.
    void rowGeometry_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // Rows of 20 with a split line of 1, a widget 100 high.
        QTest::newRow("no rows") << 0 << 0 << 1 << 0 << -1;
        QTest::newRow("all fit") << 3 << 0 << 64 << 0 << 2;
        QTest::newRow("scrolled 42") << 10 << 42 << 211 << 2 << 6;
        QTest::newRow("at the top") << 10 << 0 << 211 << 0 << 4;
    }

    void rowGeometry()
    {
        QFETCH(int, rows);
        QFETCH(int, offset);
        m_column->rows = rows;
        m_column->setVerticalPosition(offset);
        QTEST(m_column->getCellTotalHeight(), "total");
        QTEST(m_column->getStartRowIndex(), "start");
        QTEST(m_column->getEndRowIndex(), "end");
    }

    // Rows of the tallest height in a table taller than int: the view still
    // shows only its own few rows, at the right places.
    void rowGeometryBeyondIntPixels_data()
    {
        QTest::addColumn<int>("offset");
        QTest::newRow("at the top") << 0;
        // Leaves 1000 below INT_MAX, so that offset plus the view height still fits in int.
        QTest::newRow("scrolled far") << INT_MAX - 1000;
    }
    void rowGeometryBeyondIntPixels()
    {
        QFETCH(int, offset);
        m_column->rows = 10000000;  // 10 million rows of 401 px: 4e9 px
        m_column->setItemHeight(INT_MAX);
        m_column->setVerticalPosition(offset);
        QCOMPARE(m_column->itemHeight(), 400);
        QCOMPARE(m_column->getCellTotalHeight(), INT_MAX);  // saturates, never wraps
        const int start = m_column->getStartRowIndex();
        QCOMPARE(start, offset / 401);
        QVERIFY(m_column->getEndRowIndex() >= start);
        // The view is shorter than one row of 401, so it can touch two rows at most. At the far
        // offset row 5355318 begins 129 pixels above the view and fills all of it, so start and
        // end are the same.
        QVERIFY(m_column->getEndRowIndex() <= start + 1);  // a 100 px view
        QCOMPARE(m_column->getEndRowIndexBound(), m_column->getEndRowIndex());
        // The product is taken in 64 bits and narrowed at the end; the + 1 steps over the split
        // line above the row. For the far offset this is 401 x 5355318 - 2147482647 + 1 = -128.
        QCOMPARE(m_column->cellRect(start).y(), int(401LL * start - offset + 1));
        QCOMPARE(m_column->yToRowIndex(50), int((50LL + offset - 1) / 401));
        // Far rows stay far away, in either direction.
        QVERIFY(m_column->cellRect(m_column->rows - 1).y() > 100);
        // At offset 0 the first row is itself in view, so the check on its bottom applies to the
        // scrolled case alone.
        QVERIFY(m_column->cellRect(0).bottom() < 0 || offset == 0);
    }

    // The bound leaves the row count out, (0 + 99) / 21 = 4, where getEndRowIndex() would stop at
    // row 2. Once the rows reach past the view, as 10 rows at offset 42 do, both give 6.
    void endBoundCountsEmptyBands()
    {
        // 3 rows fill 64 of 100 pixels: the bands of rows 3 and 4 still show.
        m_column->rows = 3;
        QCOMPARE(m_column->getEndRowIndexBound(), 4);
        m_column->rows = 10;
        m_column->setVerticalPosition(42);
        QCOMPARE(m_column->getEndRowIndexBound(), m_column->getEndRowIndex());
    }

    // A pixel maps to (y + offset - 1) / 21, so y 21 gives 20 / 21 = 0, y 22 gives 1, and y 1 at
    // offset 42 gives 42 / 21 = 2. yToRowIndex() runs on past the last row, 999 / 21 = 47 with 10
    // rows, while yToRowID() answers -1 there. A caller of the first must check the range itself.
    void pixelsToRows()
    {
        m_column->rows = 10;
        QCOMPARE(m_column->yToRowIndex(0), 0);   // the top split line belongs to row 0
        QCOMPARE(m_column->yToRowIndex(21), 0);
        QCOMPARE(m_column->yToRowIndex(22), 1);
        QCOMPARE(m_column->yToRowIndex(1000), 47);  // not clamped
        QCOMPARE(m_column->yToRowID(1000), -1);
        m_column->setVerticalPosition(42);
        QCOMPARE(m_column->yToRowIndex(1), 2);
    }

    // Row 1 starts at 1 x 21 + 1 - 10 = 12. The inner rectangle leaves out the split lines at the
    // sides and the outer one takes them in; top and height are the same in both.
    void cellRects()
    {
        m_column->setVerticalPosition(10);
        QCOMPARE(m_column->cellRect(1), QRect(1, 12, 100, 20));
        QCOMPARE(m_column->cellRectInner_byIndex(1), QRect(1, 12, 100, 20));
        // The size passed limits the width alone: 50 less two split lines is 48, while the height
        // stays at the row's 20 instead of 10.
        QCOMPARE(m_column->cellRectInner_byIndex(1, QSize(50, 10)), QRect(1, 12, 48, 20));
        QCOMPARE(m_column->cellRectOuter_byIndex(1), QRect(0, 12, 102, 20));
        // Locking switches cellRect() from the inner to the outer rectangle.
        m_column->setColumnLocked(true);
        QCOMPARE(m_column->cellRect(1), QRect(0, 12, 102, 20));
    }

    // The column owns the delegate it is given. Each tracked delegate sets its bool when
    // destroyed, which lets the test tell kept, deleted later and deleted at once apart.
    void delegateOwnership()
    {
        bool firstDeleted = false;
        bool secondDeleted = false;
        auto* first = new CTrackedDelegate(&firstDeleted);
        m_column->setWidgetDelegate(first);
        QCOMPARE(m_column->getWidgetDelegate(), first);
        QCOMPARE(first->widgetParent, m_column);

        // Retiring the current delegate without noticing that the new one is the same object would
        // leave the column with a dangling pointer.
        m_column->setWidgetDelegate(first);  // the same one is kept
        QVERIFY(!firstDeleted);
        QCOMPARE(m_column->getWidgetDelegate(), first);

        auto* second = new CTrackedDelegate(&secondDeleted);
        m_column->setWidgetDelegate(second);
        // A replaced delegate goes once the event loop is back (its own
        // handler may be what replaced it).
        QVERIFY(!firstDeleted);
        // Delivers the posted deletion here, without an event loop running.
        QCoreApplication::sendPostedEvents();
        QVERIFY(firstDeleted);
        QCOMPARE(m_column->getWidgetDelegate(), second);

        m_column->setWidgetDelegate(nullptr);
        QCoreApplication::sendPostedEvents();
        QVERIFY(secondDeleted);
        QVERIFY(!m_column->getWidgetDelegate());

        bool thirdDeleted = false;
        m_column->setWidgetDelegate(new CTrackedDelegate(&thirdDeleted));
        // Releasing deletes the delegate; it does not hand ownership back to the caller.
        m_column->releaseWidgetDelegate();
        QCoreApplication::sendPostedEvents();
        QVERIFY(thirdDeleted);
        m_column->releaseWidgetDelegate();  // nothing left: no-op

        bool lastDeleted = false;
        bool retiredDeleted = false;
        m_column->setWidgetDelegate(new CTrackedDelegate(&retiredDeleted));
        // No posted events are processed between this replacement and the end of the host, so the
        // first delegate is still waiting for its deletion then.
        m_column->setWidgetDelegate(new CTrackedDelegate(&lastDeleted));
        // The column takes both with it, the replaced one too.
        delete m_host;
        // Cleared so that cleanup() does not delete the host a second time.
        m_host = nullptr;
        QVERIFY(lastDeleted);
        QVERIFY(retiredDeleted);
    }

    // The result is the widest minimum size plus both margins, 70 + 12 = 82, held to 500, which
    // cuts 900 + 12. With no rows it is 0, although minSizes still has entries.
    void automaticWidth()
    {
        m_column->rows = 4;
        m_column->minSizes = {{0, QSize(40, 10)}, {2, QSize(70, 10)}};
        QCOMPARE(m_column->getAdjustedWidth(), 70 + 2 * 6);

        m_column->minSizes[3] = QSize(900, 10);
        QCOMPARE(m_column->getAdjustedWidth(), 500);
        m_column->rows = 0;
        QCOMPARE(m_column->getAdjustedWidth(), 0);

        // A delegate's width replaces the calculation altogether: 800 comes back above the limit
        // of 500 and with rows still at 0.
        m_column->setWidgetDelegate(new CTrackedDelegate(nullptr, 800));
        QCOMPARE(m_column->getAdjustedWidth(), 800);
        QCOMPARE(m_column->getAdjustVisibleRowsColumnWidth(), 800);
    }

    // At offset 42 row 3 decides with 60 + 12 = 72, since the wider rows 1 and 9 are out of view.
    // At offset 0 row 1 counts and gives 912, past the 500 that limits getAdjustedWidth(). The
    // answer thus depends on the scroll position.
    void visibleRowsWidthLooksOnlyAtRowsInView()
    {
        m_column->rows = 10;
        m_column->minSizes = {{1, QSize(900, 10)}, {3, QSize(60, 10)}, {9, QSize(300, 10)}};
        m_column->setVerticalPosition(42);  // rows 2 to 6 in view
        QCOMPARE(m_column->getAdjustVisibleRowsColumnWidth(), 60 + 2 * 6);
        m_column->setVerticalPosition(0);   // rows 0 to 4, no cap
        QCOMPARE(m_column->getAdjustVisibleRowsColumnWidth(), 900 + 2 * 6);
    }

    void delegateEventsLeaveWithTheColumnId_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("check state") << int(EVT_DELEGATE_CHECK_STATE_CHANGED);
        QTest::newRow("check toggled") << int(EVT_DELEGATE_CHECK_TOGGLED);
        QTest::newRow("text clicked") << int(EVT_DELEGATE_TEXT_CLICKED);
        QTest::newRow("button clicked") << int(EVT_DELEGATE_BUTTON_CLICKED);
        QTest::newRow("button hover") << int(EVT_DELEGATE_BUTTON_HOVER);
    }

    // The delegate sends id 0 and the column puts its own id in its place, so a listener can tell
    // which column the event is from. Value, text and data pointer pass unchanged, and the count
    // of 1 shows that the original does not climb beside the rewritten event.
    void delegateEventsLeaveWithTheColumnId()
    {
        QFETCH(int, type);
        auto* delegate = new CTrackedDelegate(nullptr);
        m_column->setWidgetDelegate(delegate);
        int payload = 0;
        delegate->send(type, 0, 3, QStringLiteral("600000"), &payload);
        QCOMPARE(m_host->count(type), 1);
        const VantrelTest::RecordedEvent event = m_host->last(type);
        QCOMPARE(event.id, 4);
        QCOMPARE(event.value, 3);
        QCOMPARE(event.text, QStringLiteral("600000"));
        QCOMPARE(event.data, static_cast<void*>(&payload));
    }

    // Rewriting the id of every delegate event would break this one, which has to arrive with the
    // 0 it was sent with.
    void otherDelegateEventsClimbUnchanged()
    {
        auto* delegate = new CTrackedDelegate(nullptr);
        m_column->setWidgetDelegate(delegate);
        delegate->send(EVT_DELEGATE_UPDATE, 0, 1, QString(), nullptr);
        QCOMPARE(m_host->count(EVT_DELEGATE_UPDATE), 1);
        QCOMPARE(m_host->last(EVT_DELEGATE_UPDATE).id, 0);
    }

    void lessThan_data()
    {
        QTest::addColumn<int>("a");  // column id, -1 for null
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("less");
        QTest::newRow("null, null") << -1 << -1 << false;
        QTest::newRow("null first") << -1 << 3 << true;
        QTest::newRow("nothing before null") << 3 << -1 << false;
        QTest::newRow("smaller id") << 2 << 3 << true;
        QTest::newRow("larger id") << 3 << 2 << false;
        QTest::newRow("same id") << 3 << 3 << false;
    }

    void lessThan()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        // Both columns live on the stack with m_host as parent. They are destroyed at the end of
        // this test and leave the host's child list then, so cleanup() does not delete them again.
        CTestColumn first(1, a, nullptr, m_host);
        CTestColumn second(1, b, nullptr, m_host);
        // An id of -1 stands for a null pointer; the column is built all the same but not passed.
        QTEST(tablePanelColumnLessThan(a < 0 ? nullptr : &first, b < 0 ? nullptr : &second), "less");
    }

    // std::sort needs a strict weak ordering, and a comparison that called null less than null
    // would make its behaviour undefined. The nulls count as equal and go to the front, followed
    // by ids 1 and 2.
    void sortingWithNullsIsAStrictOrder()
    {
        CTestColumn two(1, 2, nullptr, m_host);
        CTestColumn one(1, 1, nullptr, m_host);
        QList<const IBaseTablePanelColumn*> list = {&two, nullptr, &one, nullptr};
        std::sort(list.begin(), list.end(), tablePanelColumnLessThan);
        QVERIFY(!list.at(0) && !list.at(1));
        QCOMPARE(list.at(2), &one);
        QCOMPARE(list.at(3), &two);
    }

    void edgeColours()
    {
        // A hidden widget gets no paint events, so the paint counter is of use only with the
        // window exposed.
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
        m_column->setEdgeColor(QStringLiteral("a"), Qt::red);
        m_column->setEdgeColor(QStringLiteral("a"), Qt::blue);
        QCOMPARE(m_column->edgeColor(QStringLiteral("a")), QColor(Qt::blue));
        // Lets the repaints asked for so far happen, so that the count taken next is a settled
        // base. Deleting an unknown key must then leave it alone.
        QCoreApplication::processEvents();
        const int paints = m_column->paints;
        m_column->deleteEdgeColor(QStringLiteral("missing"));
        QCoreApplication::processEvents();
        QCOMPARE(m_column->paints, paints);
        m_column->deleteEdgeColor(QStringLiteral("a"));
        QCoreApplication::processEvents();
        QVERIFY(m_column->paints > paints);
        QVERIFY(!m_column->edgeColor(QStringLiteral("a")).isValid());
    }

    // y 25 lies in row (25 - 1) / 21 = 1. y 90 falls in band 4, past the 3 rows, so the request
    // carries -1.
    void mouseMovesAskForTheTip()
    {
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
        m_column->rows = 3;
        QTest::mouseMove(m_column, QPoint(10, 25));
        QTRY_VERIFY(!m_column->tipRequests.isEmpty());
        QCOMPARE(m_column->tipRequests.last(), 1);
        // Every move asks, also below the rows.
        QTest::mouseMove(m_column, QPoint(10, 90));
        QTRY_COMPARE(m_column->tipRequests.last(), -1);
    }

    // The tip starts one split line above the cell: cell top 22 gives 21 in column coordinates,
    // mapped to the screen for the comparison. Sideways it has to stay within the available screen
    // area.
    void showTipPlacesTheTipOverTheCell()
    {
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
        const QRect cell(1, 22, 100, 20);
        m_column->showTip(QStringLiteral("a long cut-off text"), m_host->font(), cell);
        CBaseTableTipWidget* tip = m_column->tipWidget();
        QVERIFY(tip->isVisible());
        QCOMPARE(tip->text(), QStringLiteral("a long cut-off text"));
        QCOMPARE(m_column->m_tipCellRect, cell);
        QCOMPARE(tip->pos().y(), m_column->mapToGlobal(QPoint(1, 21)).y());
        const QRect screen = m_column->screen()->availableGeometry();
        QVERIFY(tip->pos().x() >= screen.left());
        // QRect::right() is the last pixel column inside the area, so the tip's own last pixel
        // lies at least one before it.
        QVERIFY(tip->pos().x() + tip->width() <= screen.right());
    }

    // A QMouseEvent starts out accepted, so a false flag after delivery shows that it was ignored.
    // Qt offers an ignored mouse event to the parent widget, which is how a parent gets to handle
    // presses made on the column.
    void pressesTravelOnToTheParent()
    {
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_column, &press);
        QVERIFY(!press.isAccepted());
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(m_column, &release);
        QVERIFY(!release.isAccepted());
        // Nothing of the press reached the chain through the column.
        QCOMPARE(m_host->count(EVT_WIDGET_MOUSEDOWN), 0);
    }

    // Gained focus is reported only while the column has a focus policy. The default is NoFocus,
    // so the test sets another one first and clears the record before the second half.
    void focusInGoesToThePanelWithoutFocusPolicy()
    {
        m_column->setFocusPolicy(Qt::StrongFocus);
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(m_column, &in);
        QCOMPARE(m_host->count(EVT_WIDGET_ACTIVATED), 1);
        // A cast to void* keeps the address of the type it starts from, and with several base
        // classes these can differ. The receiver has to cast back to QWidget*.
        QCOMPARE(m_host->last(EVT_WIDGET_ACTIVATED).data, static_cast<void*>(static_cast<QWidget*>(m_column)));

        m_host->clear();
        m_column->setFocusPolicy(Qt::NoFocus);
        QCoreApplication::sendEvent(m_column, &in);
        QCOMPARE(m_host->count(EVT_WIDGET_ACTIVATED), 0);
    }

    void settersThatOnlyStore()
    {
        m_column->setColumnWidth(60);
        QCOMPARE(m_column->columnWidth(), 60);
        // The widget takes the column width plus a split line on each side, 60 + 2 = 62.
        QCOMPARE(m_column->width(), 62);
        m_column->setColumnVisible(false);
        QVERIFY(!m_column->columnVisible());
        QVERIFY(m_column->isHidden());
        m_column->setColUnitText(QStringLiteral("股"));
        QCOMPARE(m_column->getColUnit(), QStringLiteral("股"));
        // This setter and the next store their row in the same place, so curStockRow() gives the
        // later one: 5, then 6.
        m_column->drawCurStockBackground(5, true);
        QCOMPARE(m_column->curStockRow(), 5);
        m_column->setDrawItemSelectedTextBackground(6, false);
        QCOMPARE(m_column->curStockRow(), 6);
    }
};

VANTREL_TEST_MAIN(TestBaseTablePanelColumn)
#include "tst_IBaseTablePanelColumn.moc"
