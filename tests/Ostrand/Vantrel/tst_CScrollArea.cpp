/*
 * Drives a scroll area of 400 x 300 inside a recording host and checks how it places content,
 * shows its bars and passes events on. A test sizes a content widget, hands it over with setWidget
 * and then acts through the bars, the wheel or a resize. The results are read back as the bars'
 * page step, maximum and geometry, and as the content's position, which is the negative of the bar
 * values. The theme behind lumaret() is shared by the tests, so the fixture sets the bar width
 * there and resets it at the end.
 */
#include <QWheelEvent>

#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "CScrollArea.h"
#include "CStandScrollBar.h"
#include "EventTypes.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using VantrelTest::CRecordingWidget;

namespace {

// Answers whether the widget took the turn (an ignored one goes on to the parent).
// A view of 400 x 300 with bars 12 wide, inside a recording host.
struct Fixture
{
    Fixture()
    {
        // Set before the area is built, so the bar width of 12 is in place when the area first
        // lays out its bars. The expected numbers below depend on it.
        UW::lumaret()->setSize("siz_scroll_bar_width", 12);
        area = new UW::CScrollArea(&host);
        area->resize(400, 300);
        // Has no parent until setWidget makes the area its parent.
        content = new QWidget;
        host.show();
    }
    // Puts the shared theme back so that the next fixture does not inherit these values. The body
    // runs before the members are destroyed, so the area still exists at this point.
    ~Fixture() { UW::lumaret()->resetTheme(); }

    CRecordingWidget host;
    UW::CScrollArea* area;
    QWidget* content;
};

} // namespace

class TestScrollArea : public QObject
{
    Q_OBJECT

private slots:
    // A page step is the view length left beside the other bar, and a maximum is the content
    // length minus that page. The bars lie 3 pixels inside the ends: alone, the horizontal one is
    // 400 - 6 = 394 long, and with the vertical one 394 - 12 = 382.
    void barsAppearOnlyWhenNeeded_data()
    {
        QTest::addColumn<QSize>("content");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("hPage");
        QTest::addColumn<int>("hMaximum");
        QTest::addColumn<QRect>("hGeometry");
        QTest::addColumn<int>("vPage");
        QTest::addColumn<int>("vMaximum");
        QTest::addColumn<QRect>("vGeometry");
        QTest::newRow("fits") << QSize(300, 200) << false << false << 0 << 0 << QRect() << 0 << 0 << QRect();
        // The vertical bar takes 12 pixels, after which 390 no longer fits.
        QTest::newRow("both by the vertical bar") << QSize(390, 400) << true << true << 388 << 2
                                                  << QRect(3, 288, 382, 12) << 288 << 112 << QRect(388, 3, 12, 282);
        QTest::newRow("only horizontal") << QSize(500, 100) << true << false << 400 << 100 << QRect(3, 288, 394, 12)
                                         << 0 << 0 << QRect();
        QTest::newRow("only vertical") << QSize(380, 500) << false << true << 0 << 0 << QRect() << 300 << 200
                                       << QRect(388, 3, 12, 294);
        // A content height of exactly 300 equals the view and needs no bar, so the full width of
        // 400 stays free for 395.
        QTest::newRow("narrow but fits in height") << QSize(395, 300) << false << false << 0 << 0 << QRect() << 0
                                                   << 0 << QRect();
    }

    void barsAppearOnlyWhenNeeded()
    {
        QFETCH(QSize, content);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        Fixture f;
        f.content->resize(content);
        f.area->setWidget(f.content);
        UW::CStandScrollBar* h = f.area->horizontalScrollBar();
        UW::CStandScrollBar* v = f.area->verticalScrollBar();
        QCOMPARE(h->isVisible(), horizontal);
        QCOMPARE(v->isVisible(), vertical);
        // Rows without a bar hold only placeholders in these columns, so the numbers are compared
        // just for a visible bar.
        if (horizontal) {
            QTEST(h->pageStep(), "hPage");
            QTEST(h->maximum(), "hMaximum");
            QTEST(h->geometry(), "hGeometry");
        }
        if (vertical) {
            QTEST(v->pageStep(), "vPage");
            QTEST(v->maximum(), "vMaximum");
            QTEST(v->geometry(), "vGeometry");
        }
        QCOMPARE(f.content->parentWidget(), static_cast<QWidget*>(f.area));
    }

    void scrollingMovesTheContentAndShrinkingBringsItBack()
    {
        Fixture f;
        f.content->resize(800, 900);
        f.area->setWidget(f.content);
        f.content->show();  // the caller shows it; hidden widgets get no resize events
        f.area->horizontalScrollBar()->setValue(150);
        f.area->verticalScrollBar()->setValue(200);
        QCOMPARE(f.content->pos(), QPoint(-150, -200));
        // At 420 x 500 both bars stay. The horizontal maximum is 420 - 388 = 32, which pulls the
        // value 150 back to 32, while the vertical maximum of 500 - 288 = 212 leaves 200 alone.
        f.content->resize(420, 500);  // the area follows the content's size
        QCOMPARE(f.area->horizontalScrollBar()->maximum(), 32);
        QCOMPARE(f.content->pos(), QPoint(-32, -200));
        f.content->resize(100, 100);
        QVERIFY(!f.area->horizontalScrollBar()->isVisible());
        QVERIFY(!f.area->verticalScrollBar()->isVisible());
        QCOMPARE(f.content->pos(), QPoint(0, 0));
        // The area takes the value events; the bars' others climb on.
        QCOMPARE(f.host.count(UW::EVT_SCROLL_BAR_VALUE_CHANGED), 0);
        f.content->resize(800, 900);
        // Called directly to raise the pressed event without a real mouse press.
        f.area->verticalScrollBar()->slotPressed();
        QCOMPARE(f.host.count(UW::EVT_SCROLL_BAR_PRESSED), 1);
    }

    void wheelScrollsVerticallyOnly()
    {
        Fixture f;
        f.content->resize(500, 100);
        f.area->setWidget(f.content);
        f.content->show();
        QVERIFY(!VantrelTest::wheelTaken(f.area, -120));  // no vertical bar: it goes on to the parent
        QCOMPARE(f.content->pos(), QPoint(0, 0));

        // Now only the vertical bar is needed: page 300, maximum 500 - 300 = 200. A turn of 120
        // moves the content by 120 pixels, so the positions go 120, then 360 cut to 200, then 80.
        f.content->resize(380, 500);
        QVERIFY(VantrelTest::wheelTaken(f.area, -120));
        QCOMPARE(f.content->pos(), QPoint(0, -120));
        VantrelTest::wheelTaken(f.area, -240);
        QCOMPARE(f.content->pos(), QPoint(0, -200));  // clamped at the maximum
        VantrelTest::wheelTaken(f.area, 120);
        QCOMPARE(f.content->pos(), QPoint(0, -80));
    }

    void wheelOnTheBarNeverScrollsPastTheEnd()
    {
        Fixture f;
        f.content->resize(380, 500);
        f.area->setWidget(f.content);
        UW::CStandScrollBar* v = f.area->verticalScrollBar();
        // Starts at the maximum of 200, so that the next turn can only run past the end.
        v->setValue(v->maximum());
        // The bar reports maximum + step for a turn past its end.
        VantrelTest::wheelTaken(v, -120);
        QCOMPARE(f.content->pos(), QPoint(0, -200));
    }

    void nullWidgetIsIgnoredAndTheFormerStopsBeingFollowed()
    {
        Fixture f;
        f.content->resize(800, 900);
        f.area->setWidget(f.content);
        f.content->show();
        // A null widget changes nothing: the present content stays set and followed.
        f.area->setWidget(nullptr);
        QCOMPARE(f.area->widget(), f.content);
        auto* next = new QWidget;
        next->resize(100, 100);
        f.area->setWidget(next);
        QVERIFY(!f.area->verticalScrollBar()->isVisible());
        // The former content is still a child of the area, but its size no longer counts. If it
        // were still followed, 900 x 900 would bring the bars back.
        f.content->resize(900, 900);
        QVERIFY(!f.area->verticalScrollBar()->isVisible());
        QCOMPARE(f.content->parentWidget(), static_cast<QWidget*>(f.area));
    }

    void contentDeletedByItsOwnerIsForgotten()
    {
        Fixture f;
        f.content->resize(800, 900);
        f.area->setWidget(f.content);
        // f.content dangles from here on and must not be used again. The resize and the value
        // change below make the area lay out and scroll with no content, which must not reach the
        // deleted widget.
        delete f.content;
        QCOMPARE(f.area->widget(), nullptr);
        f.area->resize(300, 200);
        f.area->verticalScrollBar()->setValue(10);
        QVERIFY(!f.area->verticalScrollBar()->isHidden());
    }

    void paintsItsBackgroundKey()
    {
        Fixture f;
        // This is the key the area starts with. No content is set, so the pixel at (50, 50) shows
        // the area's own background.
        UW::lumaret()->setColor("clr_graph_background", QColor(10, 20, 30));
        UW::lumaret()->setColor("clr_custom_bg", QColor(200, 100, 50));
        QCOMPARE(f.area->grab().toImage().pixelColor(50, 50), QColor(10, 20, 30));
        f.area->setBackgroundColorKey("clr_custom_bg");
        QCOMPARE(f.area->grab().toImage().pixelColor(50, 50), QColor(200, 100, 50));
    }
};

VANTREL_TEST_MAIN(TestScrollArea)
#include "tst_CScrollArea.moc"
