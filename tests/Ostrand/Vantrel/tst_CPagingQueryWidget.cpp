/*
 * Drives a CPagingQueryWidget as a user would, with clicks, typed page numbers and combo box
 * choices, and checks the query events that reach its parent. The parent is a recording widget
 * which keeps the events by type; a paging query carries the row offset as its value and the rows
 * per page as its text. Each test gets a new host and bar from init(), and most call fill() first,
 * since the bar takes no total before it has a page size. Clicks run on a fake clock that click()
 * moves forward.
 */
#include <climits>

#include "CComboBox.h"
#include "CLineEdit.h"
#include "CLumaret.h"
#include "CPagingQueryWidget.h"
#include "CPushButton.h"
#include "CRecordingDeliverer.h"
#include "CSimpleTextWidget.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// The IDs given to button() and to setPagingQueryBtnEnable(), and the ones the host receives in
// simple mode. They must match the bar's own numbering, in which 3 is the last page and 4 the
// next.
enum { BTN_FIRST = 1, BTN_PREV = 2, BTN_LAST = 3, BTN_NEXT = 4, BTN_REFRESH = 5 };

QString rangeText(int first, int last, int total)
{
    // The chained arg() calls fill %1, %2 and %3 in turn. This works because a number put in
    // earlier can not contain a new place marker.
    return QStringLiteral("当前第 %1 至 %2 条数据, 共 %3 条数据").arg(first).arg(last).arg(total);
}

} // namespace

class TestPagingQueryWidget : public QObject
{
    Q_OBJECT

    double m_now = 1.0e6;
    // Owns m_bar as its child, so cleanup() deletes the host alone and then clears both pointers.
    VantrelTest::CRecordingWidget* m_host = nullptr;
    CPagingQueryWidget* m_bar = nullptr;

    void click(int buttonId)
    {
        // The fake clock stands still unless it is moved here. Without the step, two clicks would
        // carry the same time and code that measures the interval between them would see 0.
        m_now += 1000.0;
        CPushButton* button = m_bar->button(buttonId);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

    void typePage(const QString& page)
    {
        CLineEdit* edit = m_bar->pageEdit();
        // Typing replaces the selected text. Without the selection the digits would be added to
        // the page number already shown, such as 17 in place of 7.
        edit->selectAll();
        QTest::keyClicks(edit, page);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // The last query as (offset, rows per page).
    QPair<int, QString> lastQuery() const
    {
        const auto ev = m_host->last(EVT_PAGING_QUERY);
        return {ev.value, ev.text};
    }

    // 100 rows per page over the given total.
    void fill(int total)
    {
        // The row list has to come first, because a total set without a page size is dropped.
        // Filling the list sends a query of its own, which clear() removes so that the tests count
        // from zero.
        m_bar->setRowItems(PQT_DEFAULT);
        m_bar->setTotalDataCount(total);
        m_host->clear();
    }

private slots:
    // The source captures this and would outlive the test object, so cleanupTestCase() takes it
    // out again.
    void initTestCase() { tavvik::setClockMSecSource([this] { return m_now; }); }
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }

    void init()
    {
        m_host = new VantrelTest::CRecordingWidget;
        m_host->resize(900, 40);
        m_bar = new CPagingQueryWidget(42, m_host);
        m_bar->resize(900, 30);
        m_host->show();
        // The mouse and key events and the isVisible() checks need a window that is really on
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
    }

    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
        m_bar = nullptr;
    }

    // With no rows and no total the bar still stands on page 1 of 1, while a plain
    // CTablePageSetting starts with zeros.
    void startsEmpty()
    {
        QCOMPARE(m_bar->objectName(), QStringLiteral("pagingquery_widget"));
        QCOMPARE(m_bar->height(), 30);
        QCOMPARE(m_bar->rowsCombo()->count(), 0);
        QCOMPARE(m_bar->getDisplayCountPerPage(), 0);
        QCOMPARE(m_bar->pageEdit()->text(), QStringLiteral("1"));
        QCOMPARE(m_bar->pageLabel()->getText(), QStringLiteral("当前第"));
        const CTablePageSetting s = m_bar->getPageSetting();
        QCOMPARE(s.m_nPageCount, 1);
        QCOMPARE(s.m_nCurrentPage, 1);
        QCOMPARE(s.m_nCountPerPage, 0);
        QCOMPARE(s.m_nTotalCount, 0);
        // Without a page size a total is not taken.
        m_bar->setTotalDataCount(500);
        QCOMPARE(m_bar->getPageSetting().m_nTotalCount, 0);
        CTablePageSetting blank;
        QCOMPARE(blank.m_nPageCount + blank.m_nCurrentPage + blank.m_nCountPerPage + blank.m_nTotalCount, 0);
    }

    void rowListsByType_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("items");
        QTest::newRow("default") << 0 << QStringList{"100", "200", "300"};
        QTest::newRow("1000-3000") << 1 << QStringList{"1000", "2000", "3000"};
        QTest::newRow("1000-5000") << 2 << QStringList{"1000", "3000", "5000"};
        QTest::newRow("100-500") << 3 << QStringList{"100", "200", "500"};
        QTest::newRow("100-300-500") << 4 << QStringList{"100", "300", "500"};
        QTest::newRow("30-90") << 5 << QStringList{"30", "60", "90"};
        QTest::newRow("25-100") << 6 << QStringList{"25", "50", "100"};
        QTest::newRow("1000-10000") << 7 << QStringList{"1000", "3000", "5000", "10000"};
        // Types 8 and 12 have no list of their own here and show the default one, yet
        // rowItemsType() still returns the type that was passed in.
        QTest::newRow("custom type") << 8 << QStringList{"100", "200", "300"};
        QTest::newRow("outside") << 12 << QStringList{"100", "200", "300"};
    }

    void rowListsByType()
    {
        QFETCH(int, type);
        QFETCH(QStringList, items);
        m_bar->setRowItems(EPageQueryType(type));
        QStringList shown;
        for (int i = 0; i < m_bar->rowsCombo()->count(); ++i)
            shown << m_bar->rowsCombo()->itemText(i);
        QCOMPARE(shown, items);
        QCOMPARE(m_bar->rowItemsType(), EPageQueryType(type));
        // Filling selects the first entry and asks for its first page.
        QCOMPARE(m_host->count(EVT_PAGING_QUERY), 1);
        const auto ev = m_host->last(EVT_PAGING_QUERY);
        QCOMPARE(ev.id, 42);
        QCOMPARE(ev.value, 0);
        QCOMPARE(ev.text, items.first());
        QVERIFY(!ev.data);
        QCOMPARE(m_bar->getDisplayCountPerPage(), items.first().toInt());
    }

    // Filling the list sends the first query with 15 rows, and choosing the second entry sends
    // another with 45. The offset stays 0 because the bar is on page 1.
    void customRows()
    {
        m_bar->setRowItsms({"15", "45"});
        QCOMPARE(m_bar->rowItemsType(), PQT_CUSTOM);
        QCOMPARE(lastQuery(), qMakePair(0, QStringLiteral("15")));
        m_bar->rowsCombo()->setCurrentIndex(1);
        QCOMPARE(lastQuery(), qMakePair(0, QStringLiteral("45")));
        QCOMPARE(m_host->count(EVT_PAGING_QUERY), 2);
    }

    // The page count is the total divided by 100, rounded up, and at least 1: 1001 rows need 11
    // pages and 12345 need 124. The range ends at the total if the page is not full, as with 50
    // rows, and reads 0 to 0 when there are none.
    void pageCountFromTotal_data()
    {
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("range");
        QTest::newRow("1000") << 1000 << 10 << rangeText(1, 100, 1000);
        QTest::newRow("1001") << 1001 << 11 << rangeText(1, 100, 1001);
        QTest::newRow("0") << 0 << 1 << rangeText(0, 0, 0);
        QTest::newRow("50") << 50 << 1 << rangeText(1, 50, 50);
        QTest::newRow("12345") << 12345 << 124 << rangeText(1, 100, 12345);
    }

    void pageCountFromTotal()
    {
        QFETCH(int, total);
        QFETCH(int, pages);
        QFETCH(QString, range);
        fill(total);
        QCOMPARE(m_bar->getPageSetting().m_nPageCount, pages);
        QCOMPARE(m_bar->getPageSetting().m_nTotalCount, total);
        QCOMPARE(m_bar->pageCountLabel()->getText(), QStringLiteral("页, 共%1页").arg(pages));
        QCOMPARE(m_bar->recordLabel()->getText(), range);
        QCOMPARE(m_host->count(EVT_PAGING_QUERY), 0);  // a total sends nothing
    }

    // -1 and INT_MAX do not count as totals; the bar keeps the 1000 it had.
    void ignoresSentinelTotals()
    {
        fill(1000);
        m_bar->setTotalDataCount(-1);
        m_bar->setTotalDataCount(INT_MAX);
        QCOMPARE(m_bar->getPageSetting().m_nTotalCount, 1000);
    }

    void buttonsStepThroughThePages()
    {
        fill(1000);
        m_bar->resetPageNum(3);
        click(BTN_NEXT);
        // The offset is (page - 1) * rows per page, so page 4 starts at 300 and its records are
        // numbered from 301.
        QCOMPARE(lastQuery(), qMakePair(300, QStringLiteral("100")));
        QCOMPARE(m_bar->pageEdit()->text(), QStringLiteral("4"));
        QCOMPARE(m_bar->recordLabel()->getText(), rangeText(301, 400, 1000));
        click(BTN_LAST);
        QCOMPARE(lastQuery().first, 900);
        const int queries = m_host->count(EVT_PAGING_QUERY);
        click(BTN_NEXT);  // on the last page: the same page again
        QCOMPARE(m_host->count(EVT_PAGING_QUERY), queries + 1);
        QCOMPARE(lastQuery().first, 900);
        click(BTN_PREV);
        QCOMPARE(lastQuery().first, 800);
        click(BTN_FIRST);
        QCOMPARE(lastQuery().first, 0);
        click(BTN_PREV);  // on page 1: page 1 again
        QCOMPARE(lastQuery().first, 0);
        QCOMPARE(m_bar->getPageSetting().m_nCurrentPage, 1);
        click(BTN_REFRESH);
        // Five clicks follow the count taken on the last page: next, previous, first, previous and
        // refresh. Each sends one query, also those at either end that can not move.
        QCOMPARE(m_host->count(EVT_PAGING_QUERY), queries + 5);
        // The bar consumes its buttons' clicks.
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 0);
    }

    void newPageSizeKeepsThePage()
    {
        fill(1000);
        m_bar->resetPageNum(2);
        m_bar->rowsCombo()->setCurrentIndex(2);  // 300
        // Page 2 is kept, so the offset changes from 100 to 300 with the new size. This holds
        // while the new offset is still inside the total.
        QCOMPARE(lastQuery(), qMakePair(300, QStringLiteral("300")));
    }

    // Return sends one query for a new page within the range and none for the page already shown.
    // A page beyond the last is refused without a query, and both the edit and the current page go
    // back to 1.
    void pageBox()
    {
        fill(1000);
        typePage(QStringLiteral("7"));
        QCOMPARE(lastQuery().first, 600);
        QCOMPARE(m_host->count(EVT_PAGING_QUERY), 1);
        typePage(QStringLiteral("7"));  // the current page again
        QCOMPARE(m_host->count(EVT_PAGING_QUERY), 1);
        typePage(QStringLiteral("11"));  // beyond the last page
        QCOMPARE(m_host->count(EVT_PAGING_QUERY), 1);
        QCOMPARE(m_bar->pageEdit()->text(), QStringLiteral("1"));
        QCOMPARE(m_bar->getPageSetting().m_nCurrentPage, 1);
        // The edit's own events stay in the bar.
        for (int type : {EVT_LINE_EDIT_TEXT_EDITED, EVT_LINE_EDIT_TEXT_CHANGED, EVT_LINE_EDIT_EDITING_FINISHED,
                         EVT_LINE_EDIT_RETURN_PRESSED})
            QCOMPARE(m_host->count(type), 0);
    }

    void pagesBelowOneStartAtTheFirst_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("0") << 0;
        QTest::newRow("-1") << -1;
        // The page has to be raised to 1 before the offset is computed, since INT_MIN - 1
        // overflows an int.
        QTest::newRow("INT_MIN") << INT_MIN;
    }

    void pagesBelowOneStartAtTheFirst()
    {
        QFETCH(int, page);
        fill(1000);
        m_bar->resetPageNum(page);
        QCOMPARE(m_host->count(EVT_PAGING_QUERY), 1);
        QCOMPARE(lastQuery().first, 0);
        QCOMPARE(m_bar->getPageSetting().m_nCurrentPage, 1);
        QCOMPARE(m_bar->pageEdit()->text(), QStringLiteral("1"));
        QCOMPARE(m_bar->recordLabel()->getText(), rangeText(1, 100, 1000));
    }

    // The counterpart of newPageSizeKeepsThePage(): page 10 would start at 9 * 300 = 2700, past
    // the 1000 rows, so page 1 is queried with the new size.
    void offsetBeyondTheTotalFallsBack()
    {
        fill(1000);
        m_bar->resetPageNum(10);
        // Page 10 of 300 rows lies beyond the 1000 rows: the query restarts at page 1.
        m_bar->rowsCombo()->setCurrentIndex(2);
        QCOMPARE(lastQuery(), qMakePair(0, QStringLiteral("300")));
        QCOMPARE(m_bar->getPageSetting().m_nCurrentPage, 1);
        QCOMPARE(m_bar->pageEdit()->text(), QStringLiteral("1"));
    }

    // 300 rows make 3 pages, so refreshing page 10 would ask for offset 900. Unlike a change of
    // the page size, this sends no query; the bar just returns to page 1.
    void shrunkTotalRefusesTheOldPage()
    {
        fill(1000);
        m_bar->resetPageNum(10);
        m_bar->setTotalDataCount(300);
        const int queries = m_host->count(EVT_PAGING_QUERY);
        click(BTN_REFRESH);
        QCOMPARE(m_host->count(EVT_PAGING_QUERY), queries);
        QCOMPARE(m_bar->getPageSetting().m_nCurrentPage, 1);
        QCOMPARE(m_bar->pageEdit()->text(), QStringLiteral("1"));
    }

    // The last page starts at 123 * 100 = 12300 and holds 45 rows, so the range ends at the total
    // and not at 12400.
    void queryOf12345Rows()
    {
        fill(12345);
        click(BTN_LAST);
        QCOMPARE(lastQuery(), qMakePair(12300, QStringLiteral("100")));
        QCOMPARE(m_bar->recordLabel()->getText(), rangeText(12301, 12345, 12345));
        QCOMPARE(m_bar->pageEdit()->text(), QStringLiteral("124"));
    }

    void buttonVisibilityAndEnabling()
    {
        // The refresh button is hidden together with the first and last ones, while previous and
        // next stay.
        m_bar->setFirstEndButtonVisible(false);
        QVERIFY(!m_bar->button(BTN_FIRST)->isVisible());
        QVERIFY(!m_bar->button(BTN_LAST)->isVisible());
        QVERIFY(!m_bar->button(BTN_REFRESH)->isVisible());
        QVERIFY(m_bar->button(BTN_PREV)->isVisible());
        QVERIFY(m_bar->button(BTN_NEXT)->isVisible());
        // Disabling has no effect on the refresh button, and an unknown ID such as 99 is passed
        // over.
        m_bar->setPagingQueryBtnEnable(BTN_REFRESH, false);
        QVERIFY(m_bar->button(BTN_REFRESH)->isEnabled());
        m_bar->setPagingQueryBtnEnable(BTN_NEXT, false);
        QVERIFY(!m_bar->button(BTN_NEXT)->isEnabled());
        m_bar->setPagingQueryBtnEnable(99, false);
    }

    // In simple mode the click reaches the host as a button event with the button's ID and no
    // query is sent, the reverse of the normal mode. The host then has to work out the page
    // itself.
    void simpleModeLeavesClicksToTheHost()
    {
        fill(1000);
        m_bar->setSimplePagingQueryType();
        QVERIFY(m_bar->isSimple());
        QVERIFY(!m_bar->rowsCombo()->isVisible());
        QVERIFY(!m_bar->pageEdit()->isVisible());
        QVERIFY(!m_bar->recordLabel()->isVisible());
        QVERIFY(!m_bar->button(BTN_LAST)->isVisible());
        QVERIFY(m_bar->button(BTN_NEXT)->isVisible());
        QCOMPARE(m_bar->button(BTN_NEXT)->toolTip(), QStringLiteral("下一页"));
        QCOMPARE(m_bar->button(BTN_FIRST)->toolTip(), QStringLiteral("首页"));
        QCOMPARE(m_bar->button(BTN_PREV)->focusPolicy(), Qt::NoFocus);
        click(BTN_NEXT);
        QCOMPARE(m_host->count(EVT_PAGING_QUERY), 0);
        QCOMPARE(m_host->last(EVT_PUSH_BUTTON_CLICKED).id, BTN_NEXT);
    }

    void paintsPanelAndTopLine()
    {
        lumaret()->setColor(QStringLiteral("clr_global_panel_bg"), QColor(1, 2, 3));
        lumaret()->setColor(QStringLiteral("clr_table_page_top_line"), QColor(200, 100, 50));
        const QImage image = m_bar->grab().toImage();
        // The theme is shared and a failed QCOMPARE leaves the function at once, so the reset
        // comes before the checks. Otherwise the test colours would stay for later tests.
        lumaret()->resetTheme();
        // Row 0 is the line and row 1 already the panel, so the line is one pixel high.
        QCOMPARE(image.pixelColor(450, 0), QColor(200, 100, 50));
        QCOMPARE(image.pixelColor(image.width() - 2, 1), QColor(1, 2, 3));
    }
};

VANTREL_TEST_MAIN(TestPagingQueryWidget)
#include "tst_CPagingQueryWidget.moc"
