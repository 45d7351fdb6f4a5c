/*
 * Drives a two-widget drag list with synthetic mouse events and checks how a drag moves length
 * from one neighbour to the other. Events go either straight to the list or to a child, whose
 * delivery rule passes them up to the list and, if the list does not take them, on to the host.
 * The host records what reaches it, so a count of 0 there shows that the list consumed the event.
 * The painting tests need no host: they set a theme colour, grab a list into an image and read its
 * pixels.
 */
#include <QMouseEvent>

#include "CDragWidgetList.h"
#include "CLineWidgetList.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "EventTypes.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using UW::CDragWidgetList;
using VantrelTest::CRecordingWidget;

namespace {

// A child base widget that delivers its mouse events up the chain.
class CChild : public UW::CVantrel
{
public:
    // This rule lets a press or move on a child reach the list, which the band tests on children
    // depend on.
    CChild() { setMouseEventRule(UW::MER_DELIVER); }
    bool processed() const { return procMouseEvent(); }
};

// A horizontal list of two 100-pixel stretch widgets inside a host: margins
// 1, spacing 2, so widget 1 spans x 1..100 and gap 0's hit band x 96..105.
struct Fixture
{
    CRecordingWidget host;
    CDragWidgetList* list;
    CChild* one;
    CChild* two;

    explicit Fixture(Qt::Orientation orientation = Qt::Horizontal)
    {
        host.resize(400, 400);
        list = new CDragWidgetList(orientation, &host);
        // 204 along the axis is 1 + 100 + 2 + 100 + 1: margins, two equal stretch shares and the
        // spacing, so the expected lengths come out whole.
        list->resize(orientation == Qt::Horizontal ? QSize(204, 30) : QSize(30, 204));
        one = new CChild;
        two = new CChild;
        list->addStretchWidget(one, 1, UW::WAN_FILL, true);
        list->addStretchWidget(two, 1, UW::WAN_FILL, true);
        host.show();
        // Qt lets only a visible widget grab the mouse, and the drag test checks that grab.
        QVERIFY2(QTest::qWaitForWindowExposed(&host), "host not exposed");
    }
    int length(QWidget* w) const { return list->orientation() == Qt::Horizontal ? w->width() : w->height(); }
    // The fixed 10 lies within the list's thickness of 30, so the position along the axis alone
    // decides whether the band is hit.
    QPoint at(int along) const { return list->orientation() == Qt::Horizontal ? QPoint(along, 10) : QPoint(10, along); }
};

} // namespace

class TestDragWidgetList : public QObject
{
    Q_OBJECT

private slots:
    void draggingAGapMovesLength_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::newRow("horizontal") << int(Qt::Horizontal);
        QTest::newRow("vertical") << int(Qt::Vertical);
    }

    // The two lengths add up to 200 after each move: what one widget gains the other loses.
    void draggingAGapMovesLength()
    {
        QFETCH(int, orientation);
        Fixture f(static_cast<Qt::Orientation>(orientation));
        QCOMPARE(f.length(f.one), 100);
        QCOMPARE(f.length(f.two), 100);
        // The band starts at 96, so this press has offset 5. The move to 131 then gives 131 - 5 -
        // 101 = 25, hence 125 and 75.
        VantrelTest::press(f.list, f.at(101));
        QVERIFY(f.list->isDragging());
        // The grab keeps moves coming when the pointer leaves the list, as the positions 400 and
        // -300 do.
        QCOMPARE(QWidget::mouseGrabber(), f.list);
        // The first move loses the 5 pixels between the band's start and the gap.
        VantrelTest::move(f.list, f.at(131), Qt::LeftButton);
        QCOMPARE(f.length(f.one), 125);
        QCOMPARE(f.length(f.two), 75);
        // Far past the end: the right widget keeps 21 pixels.
        VantrelTest::move(f.list, f.at(400), Qt::LeftButton);
        QCOMPARE(f.length(f.two), 21);
        QCOMPARE(f.length(f.one), 179);
        // A single move may jump from one limit to the other: now the left widget keeps 21 and 200
        // - 21 = 179 goes to the right one.
        VantrelTest::move(f.list, f.at(-300), Qt::LeftButton);
        QCOMPARE(f.length(f.one), 21);
        QCOMPARE(f.length(f.two), 179);
        VantrelTest::release(f.list, f.at(-300));
        QVERIFY(!f.list->isDragging());
        QVERIFY(QWidget::mouseGrabber() != f.list);
        // Without a drag moves change nothing.
        VantrelTest::move(f.list, f.at(150));
        QCOMPARE(f.length(f.one), 21);
    }

    void cursorOverTheBand()
    {
        Fixture f;
        VantrelTest::move(f.list, QPoint(98, 10));
        QCOMPARE(f.list->cursor().shape(), Qt::SizeHorCursor);
        // No real pointer leaves the list here, so the event that restores the arrow is sent by
        // hand.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(f.list, &leave);
        QCOMPARE(f.list->cursor().shape(), Qt::ArrowCursor);
    }

    void hiddenNeighbourBlocksTheDrag()
    {
        Fixture f;
        f.list->setWidgetVisible(f.two, false); // no visible item after gap 0
        f.list->reset();
        // The remaining widget takes the hidden one's 100 pixels and the spacing: 204 - 2 = 202.
        // The gap then starts at 203 and its band at 198, so the press at 200 hits it and just the
        // missing neighbour stops the drag.
        QCOMPARE(f.one->width(), 202);
        VantrelTest::press(f.list, QPoint(200, 10)); // on gap 0's band
        QVERIFY(!f.list->isDragging());
        f.list->setWidgetVisible(f.two, true);
        f.list->reset();
        VantrelTest::press(f.list, QPoint(101, 10));
        QVERIFY(f.list->isDragging());
        VantrelTest::release(f.list, QPoint(101, 10));
    }

    void childEventsOnTheBand()
    {
        Fixture f;
        // x 97 in the first child is x 98 in the list: inside the band.
        VantrelTest::move(f.one, QPoint(97, 5));
        // The child covers this part of the band, so its own cursor has to change. It gets the
        // split shape, while the list itself uses the size shape.
        QCOMPARE(f.one->cursor().shape(), Qt::SplitHCursor);
        QCOMPARE(f.host.count(UW::EVT_WIDGET_MOUSEMOVE), 0); // taken by the list
        // Off the band the event climbs on and the child's cursor returns.
        VantrelTest::move(f.one, QPoint(20, 5));
        QCOMPARE(f.host.count(UW::EVT_WIDGET_MOUSEMOVE), 1);
        QCOMPARE(f.one->cursor().shape(), Qt::ArrowCursor);

        VantrelTest::press(f.one, QPoint(97, 5));
        QVERIFY(f.list->isDragging());
        QVERIFY(!f.one->processed());
        QCOMPARE(f.host.count(UW::EVT_WIDGET_MOUSEDOWN), 0);
        VantrelTest::move(f.list, QPoint(128, 10), Qt::LeftButton); // offset 2: d = 128 - 2 - 101
        QCOMPARE(f.one->width(), 125);
        // The second child now starts at 1 + 125 + 2 = 128, so this release lands at 133, past the
        // band. It still ends the drag.
        VantrelTest::release(f.two, QPoint(5, 5));
        QVERIFY(!f.list->isDragging());
        QCOMPARE(f.host.count(UW::EVT_WIDGET_MOUSEUP), 1); // climbs on
    }

    // Disabling the drag stops the drag itself and the child's cursor change. Events on the band
    // are still kept from the host, and the list's own cursor still turns.
    void disabledDragStillTakesTheBand()
    {
        Fixture f;
        f.list->setDragEnable(false);
        QVERIFY(!f.list->isDragEnable());
        VantrelTest::move(f.one, QPoint(97, 5));
        QCOMPARE(f.host.count(UW::EVT_WIDGET_MOUSEMOVE), 0);
        QCOMPARE(f.one->cursor().shape(), Qt::ArrowCursor);
        VantrelTest::press(f.one, QPoint(97, 5));
        QCOMPARE(f.host.count(UW::EVT_WIDGET_MOUSEDOWN), 0);
        QVERIFY(!f.list->isDragging());
        VantrelTest::move(f.list, QPoint(98, 10));
        QCOMPARE(f.list->cursor().shape(), Qt::SizeHorCursor);
    }

    void bandsArePaintedInTheGaps()
    {
        UW::lumaret()->setColor(QStringLiteral("clr_drag_widget_list_splitter"), QColor(200, 10, 10));
        CDragWidgetList list(Qt::Horizontal, nullptr);
        list.resize(204, 30);
        auto* a = new QWidget;
        auto* b = new QWidget;
        list.addStretchWidget(a, 1, UW::WAN_FILL, true);
        list.addStretchWidget(b, 1, UW::WAN_FILL, true);
        // grab() renders the widget offscreen, so the list needs neither a parent nor a show().
        const QImage image = list.grab().toImage();
        // The painted band is as thick as the spacing: x 100..101.
        QCOMPARE(image.pixelColor(100, 15), QColor(200, 10, 10));
        QCOMPARE(image.pixelColor(101, 15), QColor(200, 10, 10));
        QVERIFY(image.pixelColor(103, 15) != QColor(200, 10, 10));

        CDragWidgetList single(Qt::Horizontal, nullptr);
        single.resize(204, 30);
        single.addStretchWidget(new QWidget, 1, UW::WAN_FILL, true);
        const QImage lone = single.grab().toImage();
        // One widget has no neighbour and so no gap. The whole row is scanned because a band at
        // any x would be wrong.
        for (int x = 0; x < lone.width(); ++x)
            QVERIFY(lone.pixelColor(x, 15) != QColor(200, 10, 10));
        // The theme object outlives this test, so the changed colour is dropped before other tests
        // paint.
        UW::lumaret()->resetTheme();
    }

    void relayoutEventClimbsOn()
    {
        Fixture f;
        // The deliverer hangs below the list, so its event has to pass through the list before the
        // host can count it.
        VantrelTest::CRecordingDeliverer child(f.list);
        child.send(UW::EVT_WIDGET_LIST_RELAYOUT);
        QCOMPARE(f.host.count(UW::EVT_WIDGET_LIST_RELAYOUT), 1);
    }

    void lineListPaintsItsBorder()
    {
        UW::lumaret()->setColor(QStringLiteral("clr_linewidgetlist_border"), QColor(0, 200, 0));
        UW::CLineWidgetList list(Qt::Horizontal, nullptr);
        // This colour is not the border's: the edge pixels are expected in the theme colour set
        // above.
        list.setColor(0xff0000);
        list.resize(50, 20);
        const QImage image = list.grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(0, 200, 0));
        QCOMPARE(image.pixelColor(49, 19), QColor(0, 200, 0));
        QCOMPARE(image.pixelColor(25, 0), QColor(0, 200, 0));
        QVERIFY(image.pixelColor(25, 10) != QColor(0, 200, 0));
        UW::lumaret()->resetTheme();
    }
};

VANTREL_TEST_MAIN(TestDragWidgetList)
#include "tst_CDragWidgetList.moc"
