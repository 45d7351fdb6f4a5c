/*
 * Checks a list that draws its own lines and scrolls vertically: which lines it paints, which line
 * or band a point hits, and how selection, wheel, resize and options move the view. CCountingList
 * records each paint call, and paintNow clears the records and grabs the widget, so a test sees
 * exactly one painting. A test first sizes the list and then sets the line count, because a resize
 * brings the view back to the top. The pitch, a line height plus a splitter height, is the unit
 * behind the expected numbers. Tests for events and passed-on wheels put the list in a recording
 * host.
 */
#include <QPainter>
#include <QWheelEvent>

#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "CStandScrollBar.h"
#include "CVScrollDrawList.h"
#include "EventTypes.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using VantrelTest::CRecordingWidget;
using UW::EVScrollDrawFlag;

namespace {

// Counts what the list asks it to paint.
class CCountingList : public UW::CVScrollDrawList
{
public:
    CCountingList(QFlags<EVScrollDrawFlag> flags, int lineHeight, int splitterHeight, QWidget* parent = nullptr)
        : UW::CVScrollDrawList(flags, lineHeight, splitterHeight, parent)
    {
    }

    using UW::CVScrollDrawList::cursorPosToLineIndex;
    using UW::CVScrollDrawList::cursorPosToSplitterIndex;
    using UW::CVScrollDrawList::getFirstLineIndex;
    using UW::CVScrollDrawList::getLastLineIndex;
    using UW::CVScrollDrawList::getLineTop;
    using UW::CVScrollDrawList::getViewportTop;
    using UW::CVScrollDrawList::getLinesTotalHeight;

    // Resizes and shows the list's window, so the resize is delivered now
    // (a hidden window gets it again at every grab, and every resize
    // brings the list back to its top).
    void sizeTo(int w, int h)
    {
        // For a list with a parent, window() is the host, so this shows the host together with the
        // list.
        resize(w, h);
        window()->show();
    }

    void paintNow()
    {
        // The paint methods only add to these records, so without clearing them a second painting
        // would be mixed with the first. grab paints before it returns, so the results can be read
        // at once.
        lines.clear();
        lineRects.clear();
        splitters = 0;
        backgrounds = 0;
        grab();
    }

    // Line indexes in the order they were painted, so first() and last() are the top and bottom
    // lines of the page.
    QVector<int> lines;
    // Runs in step with lines: entry i is the rectangle of lines[i], relative to the widget.
    QVector<QRect> lineRects;
    int splitters = 0;
    int backgrounds = 0;

protected:
    void paintBackground(QPainter* painter) override
    {
        ++backgrounds;
        painter->fillRect(rect(), Qt::black);
    }
    void paintLine(QPainter* painter, int index, const QRect* rect) override
    {
        lines << index;
        // The rectangle is stored by value, since the pointer is only good for the length of this
        // call.
        lineRects << *rect;
        painter->fillRect(*rect, Qt::white);
    }
    void paintSplitter(QPainter* painter, const QRect* rect) const override
    {
        // The base method is const, so counting needs the cast. It is allowed because the lists in
        // these tests are not const objects.
        ++const_cast<CCountingList*>(this)->splitters;
        painter->fillRect(*rect, Qt::gray);
    }
};

// Answers whether the widget took the turn (an ignored one goes on to the parent).
} // namespace

class TestVScrollDrawList : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The bar is 10 pixels wide in each test, which leaves 290 of a 300 pixel list for the
        // lines.
        UW::lumaret()->setSize("siz_scroll_bar_width", 10);
    }
    void cleanup()
    {
        UW::lumaret()->resetTheme();
    }

    void paintsOnlyTheVisibleLines()
    {
        CCountingList list(UW::VSDF_SCROLL_BAR, 20, 1, nullptr);
        list.sizeTo(300, 210);  // ten pitches of 21
        list.setLineCount(100000);
        QVERIFY(list.scrollBar()->isVisibleTo(&list));
        list.paintNow();
        QCOMPARE(list.backgrounds, 1);
        QCOMPARE(list.lines.first(), 0);
        QCOMPARE(list.lines.size(), 11);  // ten whole lines and the top of the next
        QCOMPARE(list.lineRects.first(), QRect(0, 0, 290, 20));  // less the bar's width

        list.scrollBar()->setValue(list.scrollBar()->maximum() / 2);
        list.paintNow();
        QVERIFY(list.lines.size() <= 12);
        QVERIFY(list.lines.first() > 49000 && list.lines.last() < 51000);
        QVERIFY(list.splitters <= 11);
    }

    void viewportArithmeticHoldsAtTenMillionLines()
    {
        CCountingList list(UW::VSDF_SCROLL_BAR, 20, 4, nullptr);
        list.sizeTo(300, 240);
        const int count = 10000000;
        list.setLineCount(count);
        // The last line has no band below it, hence the 4 taken off: the total is 239999996
        // pixels, which still fits in an int.
        QCOMPARE(list.getLinesTotalHeight(), count * 24 - 4);
        list.scrollBar()->setValue(list.scrollBar()->maximum());
        // (T - S) * value overflows 32 bits here.
        QCOMPARE(list.getViewportTop(), count * 24 - 4 - 240);
        list.paintNow();
        QCOMPARE(list.lines.last(), count - 1);
        // QRect::bottom() is the last row inside the rectangle, so one is added to compare it with
        // the height. The last line ends exactly at the edge of the view.
        QCOMPARE(list.lineRects.last().bottom() + 1, 240);
        QCOMPARE(list.cursorPosToLineIndex(5, 239), count - 1);

        list.scrollBar()->setValue(list.scrollBar()->maximum() / 2);
        list.paintNow();
        QVERIFY(qAbs(list.lines.first() - count / 2) < 20);
    }

    void hitTest_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("splitter");
        // margins left 4, right 6, top 8, bottom 2; lines 20 high, bands 5.
        QTest::newRow("first line") << QPoint(10, 8) << 0 << -1;
        QTest::newRow("last row of line 0") << QPoint(10, 27) << 0 << -1;
        QTest::newRow("band below line 0") << QPoint(10, 28) << -1 << 0;
        QTest::newRow("line 1") << QPoint(10, 33) << 1 << -1;
        QTest::newRow("left margin") << QPoint(3, 10) << -1 << -1;
        // The lines cover x from 4 to 193, as 200 less the margin of 6 is 194, the first column
        // outside.
        QTest::newRow("right margin") << QPoint(194, 10) << -1 << -1;
        QTest::newRow("top margin") << QPoint(10, 7) << -1 << -1;
        // 98 is the height of 100 less the margin of 2, so it is the first row below the area for
        // lines. The next row, y = 85, gives (85 - 8) / 25 = 3, one past the last index.
        QTest::newRow("bottom margin") << QPoint(10, 98) << -1 << -1;
        // Below the last of three lines: clamped to the last line.
        QTest::newRow("below the lines") << QPoint(10, 85) << 2 << -1;
    }

    void hitTest()
    {
        QFETCH(QPoint, point);
        QFETCH(int, line);
        QFETCH(int, splitter);
        CCountingList list(QFlags<EVScrollDrawFlag>(), 20, 5, nullptr);
        // The order is left, right, top, bottom, which is not the order QMargins uses.
        list.setMarginInfo(4, 6, 8, 2);
        list.sizeTo(200, 100);
        list.setLineCount(3);
        QCOMPARE(list.cursorPosToLineIndex(point.x(), point.y()), line);
        QCOMPARE(list.cursorPosToSplitterIndex(point.x(), point.y()), splitter);
    }

    void clicksOnBandsAndMarginsChangeNothing()
    {
        CRecordingWidget host;
        auto* list = new CCountingList(QFlags<EVScrollDrawFlag>(), 20, 5, &host);
        list->setMarginInfo(4, 6, 8, 2);
        list->sizeTo(200, 100);
        list->setLineCount(3);
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(10, 35));
        QCOMPARE(list->selIndex(), 1);
        VantrelTest::move(list, QPoint(10, 12));
        QCOMPARE(list->hoverIndex(), 0);
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(10, 28));
        QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier, QPoint(2, 35));
        VantrelTest::move(list, QPoint(10, 29));
        QCOMPARE(list->selIndex(), 1);
        QCOMPARE(list->hoverIndex(), 0);
        // Its mouse input climbs as a base widget's does.
        QVERIFY(host.count(UW::EVT_WIDGET_MOUSEDOWN) >= 3);
    }

    void emptyAndSingleLineLists()
    {
        CCountingList list(UW::VSDF_SCROLL_BAR, 20, 5, nullptr);
        list.sizeTo(200, 100);
        list.paintNow();
        QCOMPARE(list.backgrounds, 1);
        QVERIFY(list.lines.isEmpty());
        QCOMPARE(list.splitters, 0);
        // An empty list answers 0 here and not -1, so the result alone does not prove that the
        // line exists.
        QCOMPARE(list.cursorPosToLineIndex(10, 10), 0);
        list.setSelIndex(42);
        // The selection follows the same rule: with no lines, 42 ends as 0.
        QCOMPARE(list.selIndex(), 0);

        list.setLineCount(1);
        list.paintNow();
        QCOMPARE(list.lines, QVector<int>{0});
        QCOMPARE(list.splitters, 0);

        // Two lines in a view four pitches high: bands run to the page's end.
        list.setLineCount(2);
        list.paintNow();
        QCOMPARE(list.lines, (QVector<int>{0, 1}));
        // Bands start at 20, 45, 70 and 95 in the view of 100 pixels, so two of them lie below the
        // last line.
        QCOMPARE(list.splitters, 4);
    }

    void zeroPitchDoesNotDivideByZero()
    {
        // Both heights are zero, so a division by the pitch would fail. Line step and snapping are
        // turned on to take those calculations through the same case.
        CCountingList list(UW::VSDF_SCROLL_BAR | UW::VSDF_LINE_STEP | UW::VSDF_SNAP_TOP, 0, 0, nullptr);
        list.sizeTo(100, 50);
        list.setLineCount(1000);
        list.paintNow();
        QCOMPARE(list.cursorPosToLineIndex(5, 5), -1);
        // The row count must stay above zero even here, so that code dividing by it or stepping by
        // it still works.
        QVERIFY(list.getRowCountPerView() > 0);
        // These last two calls have no result to compare. The test passes if they return.
        list.setSelIndex(500);
        VantrelTest::wheelTaken(&list, -120);
    }

    void selectionScrollsTheLineIntoView()
    {
        CCountingList list(UW::VSDF_SCROLL_BAR, 20, 0, nullptr);
        list.sizeTo(100, 100);  // five lines per page
        list.setLineCount(50);
        list.setSelIndex(3);
        QCOMPARE(list.getViewportTop(), 0);  // already in view
        list.setSelIndex(20);
        QCOMPARE(list.getLastLineIndex(true), 20);  // the bottom line
        QCOMPARE(list.getLineTop(20) + 20, 100);
        list.setSelIndex(10);
        QCOMPARE(list.getFirstLineIndex(true), 10);  // the top line
        QCOMPARE(list.getLineTop(10), 0);
        list.unselect();
        QCOMPARE(list.selIndex(), -1);
        // Clearing the selection also takes the view back to the top.
        QCOMPARE(list.getViewportTop(), 0);
    }

    void wheelScrollsOrPassesOn()
    {
        CRecordingWidget host;
        auto* list = new CCountingList(UW::VSDF_SCROLL_BAR, 20, 0, &host);
        list->sizeTo(100, 100);
        list->setLineCount(10);  // maximum 100
        QVERIFY(VantrelTest::wheelTaken(list, -120));
        QCOMPARE(list->scrollBar()->value(), 100);  // 120 clamped to the maximum
        // A type of -1 is what last() gives for an event the host never received.
        QCOMPARE(host.last(UW::EVT_SCROLL_BAR_VALUE_CHANGED).type, -1);  // the list consumes 17
        // Setting the same count again still resets the scroll position.
        list->setLineCount(10);
        QCOMPARE(list->scrollBar()->value(), 0);  // back to the top

        list->setLineCount(3);  // fits: the bar hides and wheels go to the parent
        QVERIFY(!list->scrollBar()->isVisibleTo(list));
        // Three lines need 60 of the 100 pixels, so there is nothing to scroll and the list must
        // not accept the wheel. An outer scrolling widget can then use it.
        QVERIFY(!VantrelTest::wheelTaken(list, -120));
        list->setSelIndex(2);
        QCOMPARE(list->getViewportTop(), 0);
    }

    void barEventsOtherThanValueClimbPastTheList()
    {
        CRecordingWidget host;
        auto* list = new CCountingList(UW::VSDF_SCROLL_BAR, 20, 0, &host);
        list->sizeTo(100, 100);
        list->setLineCount(10);
        // The slots are called directly, which sends the press and release events without aiming a
        // mouse at the bar.
        list->scrollBar()->slotPressed();
        list->scrollBar()->slotReleased();
        list->scrollBar()->setValue(30);
        QCOMPARE(host.count(UW::EVT_SCROLL_BAR_PRESSED), 1);
        QCOMPARE(host.count(UW::EVT_SCROLL_BAR_RELEASED), 1);
        QCOMPARE(host.count(UW::EVT_SCROLL_BAR_VALUE_CHANGED), 0);
    }

    void resizeReturnsToTheTopKeepingTheSelection()
    {
        CCountingList list(UW::VSDF_SCROLL_BAR, 20, 0, nullptr);
        list.sizeTo(100, 100);
        list.setLineCount(50);
        list.setSelIndex(30);
        QVERIFY(list.getViewportTop() > 0);
        list.sizeTo(100, 120);
        QCOMPARE(list.getViewportTop(), 0);
        // The selected line is now out of view, but resizing must not drop it.
        QCOMPARE(list.selIndex(), 30);
        // The bar keeps to the right edge, 100 less its 10 pixels, and takes the new full height.
        QCOMPARE(list.scrollBar()->geometry(), QRect(90, 0, 10, 120));
    }

    void partialLinesAreNeitherPaintedNorHitAtTheBottom()
    {
        CCountingList list(UW::VSDF_SCROLL_BAR | UW::VSDF_PARTIAL_LINE, 20, 0, nullptr);
        list.sizeTo(100, 100);
        list.setLineCount(50);  // maximum 900
        list.scrollBar()->setValue(10);  // lines 0 and 5 are cut
        list.paintNow();
        QCOMPARE(list.lines, (QVector<int>{1, 2, 3, 4}));
        QCOMPARE(list.cursorPosToLineIndex(5, 95), -1);  // line 5, cut by the bottom
        QCOMPARE(list.cursorPosToLineIndex(5, 3), 0);    // line 0, cut at the top, is still hit
    }

    void lineStepWithSnapStartsEachPageOnALine()
    {
        CCountingList list(UW::VSDF_SCROLL_BAR | UW::VSDF_LINE_STEP | UW::VSDF_SNAP_TOP, 18, 3, nullptr);
        list.sizeTo(100, 110);
        list.setLineCount(200);
        list.setLineCount(200);  // the second range uses whole pitches
        // 110 / 21 leaves room for five whole lines, so a page is 5 * 21 = 105 and the last 5
        // pixels do not count.
        QCOMPARE(list.scrollBar()->pageStep(), 105);
        // 1, 17, 250 and 333 are not multiples of 21, so without snapping each would cut the first
        // line.
        for (int value : {1, 17, 250, 333, list.scrollBar()->maximum()}) {
            list.scrollBar()->setValue(value);
            list.paintNow();
            QCOMPARE(list.lineRects.first().top(), 0);
        }
    }
};

VANTREL_TEST_MAIN(TestVScrollDrawList)
#include "tst_CVScrollDrawList.moc"
