/*
 * Checks the pop-up in which a table's columns are arranged: its buttons, its scrolling and the
 * layout it sends when confirmed. open() fills the header, hands it to the pop-up, shows it and
 * clears the record; the tests then work the buttons and rows with mouse events. The chosen layout
 * leaves as the text of EVT_TABLE_APPLY_COLUMN_CONFIG, which the host records, and the last test
 * loads that text into the header. Scrolling is driven by the wheel, or by calling the timer slot
 * directly.
 */
#include <QTimer>
#include <QWheelEvent>

#include "CBaseTableColumnSettingWidget.h"
#include "CBaseTableHeaderCell.h"
#include "CCheckBox.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "CScrollBar.h"
#include "CSimpleTextWidget.h"
#include "ChooserTestSupport.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// The pop-up with its timer slot opened for the tests.
class CPopup : public CBaseTableColumnSettingWidget
{
public:
    using CBaseTableColumnSettingWidget::CBaseTableColumnSettingWidget;
    using CBaseTableColumnSettingWidget::m_nScrollStep;
    using CBaseTableColumnSettingWidget::onMoveScrollTimerTimeout;
};

// Height taken by everything but the list: title 24 + 2 x (border 13 + 40).
const int kChrome = 24 + 2 * (13 + 40);

// Ids run from 0 to count - 1, all visible and unlocked, with widths from 60 up: a count of 2
// gives 0-1-60,1-1-61. A count of 0 gives an empty string.
QString plainLayout(int count)
{
    QStringList items;
    for (int id = 0; id < count; ++id)
        items << QStringLiteral("%1-1-%2").arg(id).arg(60 + id);
    return items.join(QLatin1Char(','));
}

} // namespace

// The scroll figures below rest on these sizes: of the pop-up's 420 pixels 130 go to everything
// but the list, which leaves 290 for rows of 26. Five rows need 130 and fit; thirty need 780 and
// do not.
class TestBaseTableColumnSettingWidget : public QObject
{
    Q_OBJECT

    double m_now = 1.0e6;
    VantrelTest::CRecordingWidget* m_host = nullptr;
    CBaseTableHeader* m_header = nullptr;
    // Has m_host as parent, so its events climb there and cleanup() deletes it with the host.
    CPopup* m_popup = nullptr;

    // Searches the whole child tree for the first button with this text and returns null if there
    // is none.
    CPushButton* button(const QString& text) const
    {
        for (CPushButton* b : m_popup->findChildren<CPushButton*>()) {
            if (b->text() == text)
                return b;
        }
        return nullptr;
    }

    void click(QWidget* widget)
    {
        // Stops here if button() found nothing, before the pointer is used.
        QVERIFY(widget);
        m_now += 1000.0;
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

    // The layout has to be in the header before setHeader(), since the rows are built from it. The
    // record is cleared last, so that a test counts only what its own actions send.
    void open(int columns, const QString& layout)
    {
        ChooserTest::fillHeader(m_header, columns, layout);
        m_popup->setHeader(m_header);
        m_popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_popup));
        m_host->clear();
    }

    // Looks a row up by its present position, not by id: after a lock or a drag the same index can
    // give another row.
    CBaseTableColumnListItem* row(int index) const { return m_popup->columnList()->itemAt(index); }

private slots:
    void initTestCase() { tavvik::setClockMSecSource([this] { return m_now; }); }
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }

    void init()
    {
        lumaret()->resetTheme();
        lumaret()->setSize(QStringLiteral("siz_table_column_setting_width"), 280);
        lumaret()->setSize(QStringLiteral("siz_table_column_setting_height"), 420);
        m_host = new VantrelTest::CRecordingWidget;
        m_host->resize(700, 100);
        m_header = new CBaseTableHeader(1, m_host);
        m_header->setGeometry(0, 0, 700, 26);
        m_popup = new CPopup(m_host);
    }

    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
        // The theme outlives the test, so the sizes set in init() are taken back.
        lumaret()->resetTheme();
    }

    void buildsItsParts()
    {
        QCOMPARE(m_popup->titleWidget()->getText(), QStringLiteral("定制列"));
        QCOMPARE(m_popup->width(), 280);
        QCOMPARE(m_popup->height(), 420);
        QCOMPARE(m_popup->minimumHeight(), 420);
        // Equal limits fix the width, while 420 is only the least height; manyColumnsScroll()
        // relies on being able to make the pop-up taller.
        QCOMPARE(m_popup->minimumWidth(), m_popup->maximumWidth());
        for (const char* text : {"全选", "反选", "默认顺序", "确定", "取消"}) {
            CPushButton* b = button(QString::fromUtf8(text));
            QVERIFY2(b, text);
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(button(QStringLiteral("默认顺序"))->width(), 64);
        QCOMPARE(button(QStringLiteral("确定"))->size(), QSize(70, 24));
        QCOMPARE(m_popup->closeButton()->getID(), 101);
        QCOMPARE(m_popup->scrollBar()->width(), lumaret()->getSize(QStringLiteral("siz_scroll_bar_width")));
        QVERIFY(!m_popup->moveScrollTimer()->isActive());
    }

    // The text is the column part alone, without the colon that a default string has. With
    // untouched rows it equals what the header itself saves.
    void okSendsTheColumnPartAndCloses()
    {
        open(5, QStringLiteral("3-3-80,1-3-100,2-0-120,0-1-90,4-1-70"));
        click(button(QStringLiteral("确定")));
        QCOMPARE(m_host->count(EVT_TABLE_APPLY_COLUMN_CONFIG), 1);
        const auto ev = m_host->last(EVT_TABLE_APPLY_COLUMN_CONFIG);
        QCOMPARE(ev.id, 0);
        QCOMPARE(ev.value, 0);
        QCOMPARE(ev.text, m_header->saveConfigStr());
        QVERIFY(!ev.data);
        QVERIFY(!m_popup->isVisible());
    }

    void cancelAndCloseSendNothing()
    {
        open(5, plainLayout(5));
        click(button(QStringLiteral("取消")));
        QVERIFY(!m_popup->isVisible());
        // Closing only hides the pop-up, so it can be shown again and left by the other button.
        m_popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_popup));
        click(m_popup->closeButton());
        QVERIFY(!m_popup->isVisible());
        QCOMPARE(m_host->count(EVT_TABLE_APPLY_COLUMN_CONFIG), 0);
        // The close button sits at the top right, inside the border.
        QCOMPARE(m_popup->closeButton()->x(), 280 - 4 - 13 - m_popup->closeButton()->width());
        QCOMPARE(m_popup->closeButton()->y(), 13);
    }

    void barButtonsActOnTheList()
    {
        open(5, QStringLiteral("3-3-80,1-3-100,2-0-120,0-1-90,4-1-70"));
        CBaseTableColumnList* list = m_popup->columnList();
        click(button(QStringLiteral("反选")));
        QCOMPARE(list->genConfigStr(), QStringLiteral("3-3-80,1-3-100,2-1-120,0-0-90,4-0-70"));
        click(button(QStringLiteral("全选")));
        QCOMPARE(list->genConfigStr(), QStringLiteral("3-3-80,1-3-100,2-1-120,0-1-90,4-1-70"));
        m_popup->setDefaultConfig(QStringLiteral("0-0-0:0-1-90,1-1-100,2-0-120,3-1-80,4-3-70"));
        click(button(QStringLiteral("默认顺序")));
        // Id 4 is the one locked entry behind the colon and so leads; ids 3 and 1 lose their
        // locks, and id 2 is hidden again after having been checked by 全选 (select all).
        QCOMPARE(list->genConfigStr(), QStringLiteral("4-3-70,0-1-90,1-1-100,2-0-120,3-1-80"));
        QCOMPARE(list->lockedCount(), 1);
        // A default without ":" changes nothing.
        m_popup->setDefaultConfig(QStringLiteral("3-1-80"));
        click(button(QStringLiteral("默认顺序")));
        QCOMPARE(list->genConfigStr(), QStringLiteral("4-3-70,0-1-90,1-1-100,2-0-120,3-1-80"));
        QVERIFY(m_popup->isVisible());
    }

    // With 130 pixels of rows in a list of 290 there is nowhere to scroll to, so neither the wheel
    // nor a drag to the edge may have an effect.
    void fewColumnsNeedNoScrolling()
    {
        open(5, plainLayout(5));
        QVERIFY(!m_popup->isScrollBarShown());
        QVERIFY(!m_popup->scrollBar()->isVisible());
        QWheelEvent wheel(QPointF(100, 200), m_popup->mapToGlobal(QPoint(100, 200)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_popup, &wheel);
        QCOMPARE(m_popup->columnList()->scrollPosition(), 0);
        // Dragging at the list's bottom edge starts no timer.
        CBaseTableColumnList* list = m_popup->columnList();
        QTest::mousePress(row(0), Qt::LeftButton, Qt::NoModifier, QPoint(60, 13));
        ChooserTest::moveHeld(row(0), list, QPoint(60, list->height() - 2));
        QVERIFY(!m_popup->moveScrollTimer()->isActive());
        QTest::mouseRelease(row(0), Qt::LeftButton, Qt::NoModifier, QPoint(60, 13));
    }

    void manyColumnsScroll()
    {
        open(30, plainLayout(30));
        const int page = 420 - kChrome;
        QVERIFY(m_popup->isScrollBarShown());
        QVERIFY(m_popup->scrollBar()->isVisible());
        // The range is the content less one page: 780 - 290 = 490.
        QCOMPARE(m_popup->scrollBar()->maximum(), 30 * 26 - page);
        QCOMPARE(m_popup->scrollBar()->pageStep(), page);
        QWheelEvent wheel(QPointF(100, 200), m_popup->mapToGlobal(QPoint(100, 200)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_popup, &wheel);
        // A wheel step of -120 moves the view down by 120 pixels, which takes row 5 from 130 to
        // 10.
        QCOMPARE(m_popup->scrollBar()->value(), 120);
        QCOMPARE(m_popup->columnList()->scrollPosition(), 120);
        QCOMPARE(row(5)->y(), 5 * 26 - 120);
        // Growing until everything fits hides the bar and goes back to the top.
        m_popup->resize(280, 30 * 26 + kChrome);
        // The list is now 780 high, exactly its content, and an equal height counts as fitting.
        // The position has to return to 0, or the top rows would be out of view with no bar to
        // bring them back.
        QVERIFY(!m_popup->isScrollBarShown());
        QVERIFY(!m_popup->scrollBar()->isVisible());
        QCOMPARE(m_popup->columnList()->scrollPosition(), 0);
    }

    // A dragged row held near the top or bottom edge of the list starts a timer that scrolls 5
    // pixels at a time, every 20 ms. The test calls the slot itself instead of waiting for the
    // timer.
    void edgeAutoScrollWhileDragging()
    {
        open(30, plainLayout(30));
        CBaseTableColumnList* list = m_popup->columnList();
        CScrollBar* bar = m_popup->scrollBar();
        CBaseTableColumnListItem* dragged = row(3);
        QTest::mousePress(dragged, Qt::LeftButton, Qt::NoModifier, QPoint(60, 13));
        ChooserTest::moveHeld(dragged, list, QPoint(60, list->height() - 3));
        QVERIFY(m_popup->moveScrollTimer()->isActive());
        QCOMPARE(m_popup->moveScrollTimer()->interval(), 20);
        QCOMPARE(m_popup->m_nScrollStep, 5);
        m_popup->onMoveScrollTimerTimeout();
        QCOMPARE(bar->value(), 5);
        QCOMPARE(list->scrollPosition(), 5);
        // 490 / 5 = 98 steps reach the end. The bound of 200 ends the loop even if the timer did
        // not stop.
        for (int i = 0; i < 200 && m_popup->moveScrollTimer()->isActive(); ++i)
            m_popup->onMoveScrollTimerTimeout();
        // The timer stops at the end of the range although the pointer is still held at the edge.
        QVERIFY(!m_popup->moveScrollTimer()->isActive());
        QCOMPARE(bar->value(), bar->maximum());
        // Back up at the top edge it scrolls the other way; the middle stops it.
        ChooserTest::moveHeld(dragged, list, QPoint(60, 2));
        QVERIFY(m_popup->moveScrollTimer()->isActive());
        // The sign gives the direction, so the next step goes from 490 back to 485.
        QCOMPARE(m_popup->m_nScrollStep, -5);
        m_popup->onMoveScrollTimerTimeout();
        QCOMPARE(bar->value(), bar->maximum() - 5);
        ChooserTest::moveHeld(dragged, list, QPoint(60, list->height() / 2));
        QVERIFY(!m_popup->moveScrollTimer()->isActive());
        m_now += 1000.0;
        QTest::mouseRelease(dragged, Qt::LeftButton, Qt::NoModifier, dragged->mapFromGlobal(QCursor::pos()));
        QVERIFY(!list->isDragging());
        // The drag ends with every row on its slot again.
        for (int i = 0; i < list->count(); ++i)
            QCOMPARE(row(i)->y(), i * 26 - list->scrollPosition());
    }

    // Takes one change of each kind, hiding, showing, locking and dragging, through the pop-up and
    // into the header.
    void chosenLayoutReachesTheHeader()
    {
        open(6, QStringLiteral("0-3-80,1-1-100,2-1-90,3-1-70,4-0-60,5-1-110"));
        // The check boxes come before the lock, because locking id 3 moves it to index 1 and
        // shifts ids 1 and 2 down by one.
        click(row(2)->checkBox());    // id 2 hidden
        click(row(4)->checkBox());    // id 4 shown
        click(row(3)->lockButton());  // id 3 locked: second row
        CBaseTableColumnList* list = m_popup->columnList();
        // id 5 dragged up to the top of the unlocked part.
        CBaseTableColumnListItem* five = row(5);
        // The lock changed indexes 1 to 3 only, so id 5 was still found at index 5. Its last y of
        // 60 lies in slot 60 / 26 = 2, right below the locked ids 0 and 3.
        QTest::mousePress(five, Qt::LeftButton, Qt::NoModifier, QPoint(60, 13));
        for (int y : {120, 90, 60})
            ChooserTest::moveHeld(five, list, QPoint(60, y));
        m_now += 1000.0;
        QTest::mouseRelease(five, Qt::LeftButton, Qt::NoModifier, five->mapFromGlobal(QCursor::pos()));
        click(button(QStringLiteral("确定")));
        const QString text = m_host->last(EVT_TABLE_APPLY_COLUMN_CONFIG).text;
        QCOMPARE(text, QStringLiteral("0-3-80,3-3-70,5-1-110,1-1-100,2-0-90,4-1-60"));

        // As the table does with event 40.
        m_header->loadConfigStr(text);
        m_header->resetHeaderWidth();
        QCOMPARE(m_header->saveConfigStr(), text);
        const QList<int> order{0, 3, 5, 1, 2, 4};
        for (int i = 0; i < order.size(); ++i)
            QCOMPARE(m_header->columnID(i), order[i]);
        QCOMPARE(m_header->lockedColumnCount(), 2);
        // columnID() takes a position, but the calls from here on take an id: position 3 holds id
        // 1, which is not locked, while id 3 is.
        QVERIFY(m_header->columnLocked(3));
        QVERIFY(!m_header->columnVisible(2));
        QVERIFY(m_header->columnVisible(4));
        // The host is not shown in this test, so isVisible() would be false for every cell.
        // isVisibleTo() asks whether the cell would appear together with its header.
        QVERIFY(!m_header->getHeaderCell(2)->isVisibleTo(m_header));
    }
};

VANTREL_TEST_MAIN(TestBaseTableColumnSettingWidget)
#include "tst_CBaseTableColumnSettingWidget.moc"
