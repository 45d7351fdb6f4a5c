/*
 * Checks a scroll bar's value rules, slider geometry and input handling, mostly on a vertical bar
 * of 12 x 210 with id 4. The length of 210 makes the slider easy to trace: its length is page *
 * 210 / (page + maximum), and its offset is the value's share of the track that is left. Input
 * goes in as synthetic mouse, wheel and key events or as direct calls of the timeout handler.
 * Results come from the bar's state and from the events its host records. A new range or page step
 * is followed by setValue before the slider is measured, since that call lays it out.
 */
#include <QKeyEvent>

#include <climits>
#include <QTimer>
#include <QWheelEvent>

#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "CScrollBar.h"
#include "CStyleSheetCenter.h"
#include "CVantrelMouseEventParam.h"
#include "EventTypes.h"
#include "TestHosts.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using VantrelTest::CRecordingWidget;

namespace {

// Exposes the repeat timer and the values of every event 17 that climbs.
class CProbeBar : public UW::CScrollBar
{
public:
    using UW::CScrollBar::CScrollBar;
    using UW::CScrollBar::repeatTimer;
};

// A vertical bar 12 x 210 with id 4 in a recording host.
struct Fixture
{
    Fixture()
    {
        bar = new CProbeBar(4, Qt::Vertical, &host);
        bar->resize(12, 210);
        bar->setValue(0);  // lays the slider out for the size
    }
    // Records the events that climb from the bar and can run a hook on them, through which a test
    // may change the event's data.
    VantrelTest::CHookedHost host;
    CProbeBar* bar;
};

} // namespace

class TestScrollBar : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        Fixture f;
        QCOMPARE(f.bar->objectName(), QString("vomb_hollisaberd_scrollbar"));
        QCOMPARE(f.bar->minimum(), 0);
        QCOMPARE(f.bar->maximum(), 100);
        QCOMPARE(f.bar->pageStep(), 5);
        QCOMPARE(f.bar->singleStep(), 1);
        QCOMPARE(f.bar->value(), 0);
        QCOMPARE(f.bar->wheelMultiple(), 1);
        QCOMPARE(f.bar->focusPolicy(), Qt::StrongFocus);
        // The minimum of 5 applies across the axis: the width of a vertical bar, the height of a
        // horizontal one.
        QCOMPARE(f.bar->minimumSize(), QSize(5, 0));
        // 5 / 105 of 210 pixels.
        QCOMPARE(f.bar->sliderRect(), QRect(0, 0, 12, 10));
        UW::CScrollBar horizontal(0, Qt::Horizontal, nullptr);
        QCOMPARE(horizontal.minimumSize(), QSize(0, 5));
        // A page step of 3 does not take hold; the step stays at 5.
        f.bar->setPageStep(3);
        QCOMPARE(f.bar->pageStep(), 5);
        // The bar's sheet is the scroll bar style followed by the menu style, in that order.
        QCOMPARE(f.bar->styleSheet(), UW::CStyleSheetCenter::getStyle(UW::SS_SCROLL_BAR, nullptr)
                                          + UW::CStyleSheetCenter::getStyle(UW::SS_MENU, nullptr));
    }

    // Of these calls two change the value: 250 is cut to 100 and -3 is raised to 0. Setting 0 at 0
    // and 100 at 100 sends nothing, so the host sees exactly 100 and 0.
    void setValueClampsAndNotifiesOnlyOnChange()
    {
        Fixture f;
        f.bar->setValue(0);
        f.bar->setValue(250);
        f.bar->setValue(100);
        f.bar->setValue(-3);
        QCOMPARE(VantrelTest::eventValues(f.host, UW::EVT_SCROLL_BAR_VALUE_CHANGED), (QVector<int>{100, 0}));
        QCOMPARE(f.host.last(UW::EVT_SCROLL_BAR_VALUE_CHANGED).id, 4);
    }

    void rangeSetters()
    {
        Fixture f;
        f.bar->setValue(50);
        // Drops the event of the value 50, so the list below holds just what setMaximum causes.
        f.host.clear();
        // A maximum below the minimum pulls the minimum down with it, and the value follows from
        // 50 to -5 with a single event.
        f.bar->setMaximum(-5);
        QCOMPARE(f.bar->minimum(), -5);
        QCOMPARE(f.bar->maximum(), -5);
        QCOMPARE(f.bar->value(), -5);
        QCOMPARE(VantrelTest::eventValues(f.host, UW::EVT_SCROLL_BAR_VALUE_CHANGED), QVector<int>{-5});
        // With the ends reversed the minimum wins: the maximum is raised to 10, and the value
        // moves up from -5 to 10.
        f.bar->setRange(10, 5);
        QCOMPARE(f.bar->minimum(), 10);
        QCOMPARE(f.bar->maximum(), 10);
        QCOMPARE(f.bar->value(), 10);
        f.bar->setRange(0, 40);
        QCOMPARE(f.bar->value(), 10);  // inside the new range: kept
    }

    void sliderGeometry_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("value");
        QTest::addColumn<QRect>("slider");
        QTest::newRow("start") << 0 << 100 << 5 << 0 << QRect(0, 0, 12, 10);
        QTest::newRow("end") << 0 << 100 << 5 << 100 << QRect(0, 200, 12, 10);
        QTest::newRow("middle") << 0 << 100 << 5 << 50 << QRect(0, 100, 12, 10);
        // The length is 100 * 210 / 200 = 105, which leaves 105 pixels of track. The value 50 of
        // 100 then gives 52.5, cut to 52.
        QTest::newRow("half page") << 0 << 100 << 100 << 50 << QRect(0, 52, 12, 105);
        // 5 * 210 / 100005 would come to 0 pixels, so the length is held at 5.
        QTest::newRow("minimum length") << 0 << 100000 << 5 << 0 << QRect(0, 0, 12, 5);
        QTest::newRow("empty range fills") << 7 << 7 << 5 << 7 << QRect(0, 0, 12, 210);
        // The formula adds the maximum itself and not the span of the range: 5 * 210 / (5 + 0) is
        // the whole bar, although the range holds 20 steps.
        QTest::newRow("maximum 0 fills") << -20 << 0 << 5 << -10 << QRect(0, 0, 12, 210);
        // page + maximum <= 0 gives no measure: the slider fills the bar.
        QTest::newRow("negative range fills") << -50 << -10 << 5 << -30 << QRect(0, 0, 12, 210);
        // A page longer than the range never gives a slider longer than the bar.
        QTest::newRow("clamped to the bar") << -10 << -2 << 5 << -6 << QRect(0, 0, 12, 210);
    }

    void sliderGeometry()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, page);
        QFETCH(int, value);
        Fixture f;
        f.bar->setRange(minimum, maximum);
        f.bar->setPageStep(page);
        f.bar->setValue(value);
        // Going one step on and back must give the same rectangle, as the slider depends on the
        // value and not on the way to it. At the upper end the extra step is clamped and changes
        // nothing.
        f.bar->setValue(value + 1);
        f.bar->setValue(value);
        QTEST(f.bar->sliderRect(), "slider");
    }

    void pagingRepeatsUntilTheSliderReachesThePointer()
    {
        Fixture f;
        f.bar->setPageStep(20);  // slider 20 * 210 / 120 = 35 pixels
        f.host.clear();
        // The slider covers 0 to 34, so a press at 120 lies beyond it and starts paging instead of
        // a drag.
        VantrelTest::press(f.bar, QPoint(6, 120));
        QVERIFY(f.bar->isPaging());
        QCOMPARE(VantrelTest::eventValues(f.host, UW::EVT_SCROLL_BAR_VALUE_CHANGED), QVector<int>{20});  // one page at once
        QVERIFY(f.bar->repeatTimer()->isActive());
        QCOMPARE(f.bar->repeatTimer()->interval(), 500);
        // Called by hand to avoid waiting for the timer. The first timeout also shortens the
        // interval from 500 ms to 50 ms, so a held button pages slowly once and then quickly.
        f.bar->onTimeout();
        QCOMPARE(f.bar->repeatTimer()->interval(), 50);
        QCOMPARE(f.bar->value(), 40);
        f.bar->onTimeout();
        QCOMPARE(f.bar->value(), 60);  // slider now covers 105..140
        // The free track is 210 - 35 = 175 pixels, so the value 60 puts the slider at 105 and the
        // pointer at 120 is now under it. This timeout ends the paging without moving the value.
        f.bar->onTimeout();
        QVERIFY(!f.bar->isPaging());
        QVERIFY(!f.bar->repeatTimer()->isActive());
        QCOMPARE(f.bar->value(), 60);

        // A new paging press waits 500 ms again; paging upwards.
        VantrelTest::press(f.bar, QPoint(6, 10));
        QCOMPARE(f.bar->repeatTimer()->interval(), 500);
        QCOMPARE(f.bar->value(), 40);
        VantrelTest::release(f.bar, QPoint(6, 10));
        QVERIFY(!f.bar->isPaging());
        QVERIFY(!f.bar->repeatTimer()->isActive());
    }

    void pagingPausesOutsideTheBarAndEndsOnLeave()
    {
        Fixture f;
        VantrelTest::press(f.bar, QPoint(6, 150));
        QCOMPARE(f.bar->value(), 5);
        // x = 40 is outside the width of 12. The timeout then moves nothing but leaves the timer
        // running, so this is a pause and not an end.
        VantrelTest::move(f.bar, QPoint(40, 150), Qt::LeftButton);
        f.bar->onTimeout();
        QCOMPARE(f.bar->value(), 5);
        QVERIFY(f.bar->repeatTimer()->isActive());
        // Leave is sent by hand, since moving the synthetic pointer out did not end the paging. It
        // stops both the paging state and the timer.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(f.bar, &leave);
        QVERIFY(!f.bar->isPaging());
        QVERIFY(!f.bar->repeatTimer()->isActive());
    }

    void pagingRepeatsOnItsOwnTimer()
    {
        Fixture f;
        VantrelTest::press(f.bar, QPoint(6, 200));
        QCOMPARE(f.bar->value(), 5);
        // The press gives 5 and two timeouts must add 10 more. They come after about 500 and 550
        // ms, so 1500 ms leaves room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(f.bar->value() >= 15, 1500);
    }

    void draggingFollowsThePointer()
    {
        Fixture f;
        f.bar->setPageStep(100);  // slider 105 pixels, free track 105
        f.bar->setValue(0);       // a page step shows at the next value set
        VantrelTest::press(f.bar, QPoint(6, 20));
        QVERIFY(f.bar->isDragging());
        // A drag is measured from the pressed point: 41 - 20 = 21 pixels of 105 free ones give 21
        // * 100 / 105 = 20.
        VantrelTest::move(f.bar, QPoint(6, 41), Qt::LeftButton);  // 21 of 105 pixels
        QCOMPARE(f.bar->value(), 20);
        VantrelTest::move(f.bar, QPoint(6, 62), Qt::LeftButton);
        QCOMPARE(f.bar->value(), 40);
        // Dragging goes on beyond the bar's end, with the value held at the maximum.
        VantrelTest::move(f.bar, QPoint(6, 400), Qt::LeftButton);
        QCOMPARE(f.bar->value(), 100);
        VantrelTest::release(f.bar, QPoint(6, 400));
        QVERIFY(!f.bar->isDragging());

        // No free track: dragging is inert.
        f.bar->setRange(0, 0);
        VantrelTest::press(f.bar, QPoint(6, 20));
        VantrelTest::move(f.bar, QPoint(6, 80), Qt::LeftButton);
        QCOMPARE(f.bar->value(), 0);
    }

    void mouseClimbsFirstAndAReceiverCanStopTheBar()
    {
        Fixture f;
        f.bar->setCursor(Qt::IBeamCursor);
        // The host tells the bar not to process its own mouse input.
        f.host.setHook([](int type, int, int, const QString&, void* data) {
            if (type >= UW::EVT_WIDGET_MOUSEMOVE && type <= UW::EVT_WIDGET_MOUSEUP)
                static_cast<UW::CVantrelMouseEventParam*>(data)->m_bProcMouseEvent = false;
        });
        VantrelTest::press(f.bar, QPoint(6, 150));
        QCOMPARE(f.host.last(UW::EVT_WIDGET_MOUSEDOWN).id, 4);
        QVERIFY(!f.bar->isPaging());
        QCOMPARE(f.bar->value(), 0);
        // The arrow replaces the I-beam although the host stopped the press, so the cursor does
        // not depend on the host's answer.
        QCOMPARE(f.bar->cursor().shape(), Qt::ArrowCursor);
        VantrelTest::move(f.bar, QPoint(6, 150), Qt::LeftButton);
        VantrelTest::release(f.bar, QPoint(6, 150));
        // A stopped press does not silence what follows: the move and the release still climb to
        // the host.
        QCOMPARE(f.host.count(UW::EVT_WIDGET_MOUSEMOVE), 1);
        QCOMPARE(f.host.count(UW::EVT_WIDGET_MOUSEUP), 1);
    }

    // 120 units of turn make one single step of 3, and a positive delta lowers the value. So 120
    // gives 50 - 3 = 47 and -240 gives 50 + 6 = 56.
    void wheelMovesBySingleSteps_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expected");
        QTest::newRow("notch forward") << 120 << 47;
        QTest::newRow("notch back") << -120 << 53;
        // 60 is less than a whole notch and moves nothing.
        QTest::newRow("half notch") << 60 << 50;
        QTest::newRow("two back") << -240 << 56;
    }

    void wheelMovesBySingleSteps()
    {
        QFETCH(int, delta);
        Fixture f;
        f.bar->setSingleStep(3);
        f.bar->setValue(50);
        VantrelTest::sendWheel(f.bar, delta);
        QTEST(f.bar->value(), "expected");
    }

    // From 50, with a page step of 10 and a single step of 2. Arrow keys across the bar's axis and
    // unrelated keys leave the value alone and the event unaccepted, so that another widget may
    // use them.
    void keys_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        QTest::addColumn<bool>("accepted");
        // Held as int to match the column type; keys() casts it back to Qt::Orientation.
        const int v = Qt::Vertical, h = Qt::Horizontal;
        QTest::newRow("home") << v << int(Qt::Key_Home) << 0 << true;
        QTest::newRow("end") << v << int(Qt::Key_End) << 100 << true;
        QTest::newRow("page up") << v << int(Qt::Key_PageUp) << 40 << true;
        QTest::newRow("page down") << v << int(Qt::Key_PageDown) << 60 << true;
        QTest::newRow("up") << v << int(Qt::Key_Up) << 48 << true;
        QTest::newRow("down") << v << int(Qt::Key_Down) << 52 << true;
        QTest::newRow("left on vertical") << v << int(Qt::Key_Left) << 50 << false;
        QTest::newRow("right on vertical") << v << int(Qt::Key_Right) << 50 << false;
        QTest::newRow("left") << h << int(Qt::Key_Left) << 48 << true;
        QTest::newRow("right") << h << int(Qt::Key_Right) << 52 << true;
        QTest::newRow("up on horizontal") << h << int(Qt::Key_Up) << 50 << false;
        QTest::newRow("other key") << v << int(Qt::Key_A) << 50 << false;
    }

    void keys()
    {
        QFETCH(int, orientation);
        QFETCH(int, key);
        Fixture f;
        f.bar->setOrientation(Qt::Orientation(orientation));
        f.bar->setPageStep(10);
        f.bar->setSingleStep(2);
        f.bar->setValue(50);
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        // A new key event starts out accepted, so the flag is cleared first. If it is set
        // afterwards, the bar has set it.
        event.setAccepted(false);
        // event() is protected in QWidget but public in QObject, hence the cast. The direct call
        // also keeps Qt from passing an ignored key on to the parents, so the flag shows the bar's
        // own answer.
        static_cast<QObject*>(f.bar)->event(&event);
        QTEST(f.bar->value(), "expected");
        QTEST(event.isAccepted(), "accepted");
    }

    void wholeIntRangeStaysInsideTheBar()
    {
        Fixture f;
        // The span of this range is 2^32 - 1 and does not fit in an int, nor does page + maximum.
        // The steps below start at the ends, where adding or subtracting in plain int would
        // overflow.
        f.bar->setRange(INT_MIN, INT_MAX);
        f.bar->setPageStep(INT_MAX);
        f.bar->setValue(INT_MAX);
        QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
        QCoreApplication::sendEvent(f.bar, &pageDown);
        QCOMPARE(f.bar->value(), INT_MAX);
        QVERIFY(f.bar->rect().contains(f.bar->sliderRect()));
        // 209 is the last pixel row of a bar 210 high, because QRect::bottom() is top + height -
        // 1.
        QCOMPARE(f.bar->sliderRect().bottom(), 209);
        f.bar->setValue(INT_MIN);
        // A forward turn at INT_MIN would step below the smallest int; the value must stay where
        // it is.
        VantrelTest::sendWheel(f.bar, 120);
        QCOMPARE(f.bar->value(), INT_MIN);
        QCOMPARE(f.bar->sliderRect().top(), 0);
    }

    // True means one single step to the left and false one to the right: 5 becomes 4, then two
    // steps right give 6. A vertical bar ignores the call.
    void moveLeftRightOnlyOnHorizontal()
    {
        Fixture f;
        f.bar->setValue(5);
        f.bar->moveLeftRight(true);
        QCOMPARE(f.bar->value(), 5);
        f.bar->setOrientation(Qt::Horizontal);
        f.bar->moveLeftRight(true);
        QCOMPARE(f.bar->value(), 4);
        f.bar->moveLeftRight(false);
        f.bar->moveLeftRight(false);
        QCOMPARE(f.bar->value(), 6);
    }

    void paintsBackgroundAndSliderImages()
    {
        // Plain single colours make the sampled pixels independent of how the images are stretched
        // or tiled.
        QPixmap background(8, 8), slider(8, 8), other(8, 8);
        background.fill(QColor(30, 30, 30));
        slider.fill(QColor(200, 0, 0));
        other.fill(QColor(0, 0, 200));
        UW::lumaret()->setPixmap("img_scrollbar_background", background);
        UW::lumaret()->setPixmap("img_scrollbar_slider", slider);
        UW::lumaret()->setPixmap("img_other_slider", other);
        Fixture f;
        f.bar->setValue(100);  // slider at 200..209
        QImage image = f.bar->grab().toImage();
        QCOMPARE(image.pixelColor(6, 100), QColor(30, 30, 30));
        QCOMPARE(image.pixelColor(6, 205), QColor(200, 0, 0));
        QVERIFY(image.pixelColor(0, 205) != QColor(200, 0, 0));  // inset 2 across the axis
        // Names another theme key. The next grab must already show the new image, without any
        // change of value.
        f.bar->setSliderImg("img_other_slider");
        image = f.bar->grab().toImage();
        QCOMPARE(image.pixelColor(6, 205), QColor(0, 0, 200));
        // The images sit in the shared theme and would otherwise stay for later tests.
        UW::lumaret()->resetTheme();
    }
};

VANTREL_TEST_MAIN(TestScrollBar)
#include "tst_CScrollBar.moc"
