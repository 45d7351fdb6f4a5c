/*
 * Checks a horizontal slider's pixel arithmetic and its mouse handling. Most tests call
 * makeSlider() for a given width and thumb size, then compare positions read through CSlider with
 * numbers worked out by hand. With the range 0 to 100, a value sits at x = E + value * L / 100,
 * where E is the margin at each end and L the track between them. Mouse tests send events to the
 * slider and read the release event from the recording host, which is its parent. The thumb image
 * is stored in the shared lumaret() object, so the theme is reset around each test.
 */
#include <QMouseEvent>
#include <QPixmap>

#include "CBaseSlider.h"
#include "CBaseSliderIndicator.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// The slider is given this key, not the pixmap itself; makeSlider() stores a thumb of the wanted
// size under it first.
const QString kThumbKey = QStringLiteral("img_test_slider_thumb");

// The slider with its geometry opened for the tests.
class CSlider : public CBaseSlider
{
public:
    using CBaseSlider::CBaseSlider;
    using CBaseSlider::extraHorizontalMargin;
    using CBaseSlider::getBarRect;
    using CBaseSlider::getProgressRectCurrent;
    using CBaseSlider::getSliderRect;
    using CBaseSlider::valueToXPos;
    using CBaseSlider::xPosToValue;
};

} // namespace

class TestBaseSlider : public QObject
{
    Q_OBJECT

    VantrelTest::CRecordingWidget* m_host = nullptr;
    // Owned by m_host as its child, and set by makeSlider(), which a test calls at most once.
    CSlider* m_slider = nullptr;

    // A slider of width w with a square thumb of side t.
    void makeSlider(int w, int t, bool centred = true)
    {
        QPixmap thumb(t, t);
        thumb.fill(Qt::white);
        lumaret()->setPixmap(kThumbKey, thumb);
        // Id 9 is what the release event must carry back.
        m_slider = new CSlider(9, centred, m_host);
        m_slider->setSliderImage(kThumbKey);
        m_slider->setGeometry(0, 0, w, 20);
    }

    // A move with the button held, as the window system delivers it.
    void dragTo(QPoint pos, Qt::MouseButtons buttons)
    {
        // A move has no button of its own, so NoButton comes first and the held buttons are passed
        // separately. sendEvent() delivers it before returning, so the value can be checked on the
        // next line.
        QMouseEvent move(QEvent::MouseMove, pos, m_slider->mapToGlobal(pos), Qt::NoButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(m_slider, &move);
    }

private slots:
    void init()
    {
        lumaret()->resetTheme();
        m_host = new VantrelTest::CRecordingWidget;
        m_host->resize(300, 60);
    }

    void cleanup()
    {
        // Deleting the host deletes its child widgets too, slider and bubble included, so m_slider
        // is just cleared.
        delete m_host;
        m_host = nullptr;
        m_slider = nullptr;
        lumaret()->resetTheme();
    }

    void defaults()
    {
        CBaseSlider slider(1, false);
        QCOMPARE(slider.objectName(), QStringLiteral("vomb_telmora_baseslider"));
        QCOMPARE(slider.minimum(), 0);
        QCOMPARE(slider.maximum(), 100);
        QCOMPARE(slider.value(), 0);
        QCOMPARE(slider.minStep(), 1);
        QCOMPARE(slider.mouseEventRule(), MER_ACCEPT);
    }

    // The column extra is the margin E, which is thumb / 2 + 1 less the progress margin; x is the
    // value's position and filled the width of the progress bar up to it.
    void geometry_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("thumb");
        QTest::addColumn<int>("leftMargin");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("extra");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("filled");
        // E 6, L 108: value 50 sits at 60.
        QTest::newRow("W120 thumb10") << 120 << 10 << 0 << 50 << 6 << 60 << 54;
        QTest::newRow("W120 thumb10 v0") << 120 << 10 << 0 << 0 << 6 << 6 << 0;
        QTest::newRow("W120 thumb10 v100") << 120 << 10 << 0 << 100 << 6 << 114 << 108;
        // A progress margin eats into the extra margin and the track.
        QTest::newRow("left margin 1") << 120 << 10 << 1 << 50 << 5 << 60 << 54;
        // E is 14 / 2 + 1 = 8 and the track 70 - 16 = 54, so half the range fills 27 px and ends
        // at 35.
        QTest::newRow("thumb 14") << 70 << 14 << 0 << 50 << 8 << 35 << 27;
    }

    void geometry()
    {
        QFETCH(int, width);
        QFETCH(int, thumb);
        QFETCH(int, leftMargin);
        QFETCH(int, value);
        QFETCH(int, extra);
        QFETCH(int, x);
        QFETCH(int, filled);
        makeSlider(width, thumb);
        // The margin goes on both sides. With 1, E drops from 6 to 5 and the bar grows to 110, but
        // the track stays 110 - 2 = 108, so value 50 remains at 60.
        m_slider->setProgressMargin(leftMargin, 0, leftMargin, 0);
        m_slider->setValue(value);
        QCOMPARE(m_slider->extraHorizontalMargin(), extra);
        QCOMPARE(m_slider->getBarRect().x(), extra);
        QCOMPARE(m_slider->getBarRect().width(), width - 2 * extra);
        QCOMPARE(m_slider->valueToXPos(value, width), x);
        QCOMPARE(m_slider->xPosToValue(x, width), value);
        QCOMPARE(m_slider->getProgressRectCurrent().width(), filled);
        // The 10 is the bar's height when none is set. A 14 px thumb thus starts 2 px above the
        // bar and 7 px left of x.
        QCOMPARE(m_slider->getSliderRect(), QRect(x - thumb / 2, m_slider->getBarRect().top() - (thumb - 10) / 2,
                                                  thumb, thumb));
    }

    void barSitsAtTheBottomUnlessCentred()
    {
        makeSlider(120, 16, false);
        m_slider->setBarHeight(4);
        // A thumb centred on the bar ends at the bottom edge.
        QCOMPARE(m_slider->getBarRect().top(), 20 + (16 - 4) / 2 - 16);
        QCOMPARE(m_slider->getSliderRect().bottom(), 19);
        // These sliders live on the stack and are gone before cleanup() deletes their parent, so
        // they are not deleted twice.
        CSlider centred(0, true, m_host);
        centred.setGeometry(0, 0, 100, 20);
        centred.setBarHeight(4);
        QCOMPARE(centred.getBarRect().top(), 8);
        CSlider noThumb(0, false, m_host);
        noThumb.setGeometry(0, 0, 100, 20);
        // With no thumb to make room for, the 10 px bar itself rests on the bottom edge: 20 - 10 =
        // 10.
        QCOMPARE(noThumb.getBarRect().top(), 10);
        QVERIFY(noThumb.getSliderRect().isEmpty());
    }

    void degenerateRangeAndTrack()
    {
        makeSlider(120, 10);
        m_slider->setRange(50, 50);
        QCOMPARE(m_slider->maximum(), 50);
        // A range of one value has no span to spread over the track, so there is no position and
        // -1 is returned.
        QCOMPARE(m_slider->valueToXPos(50, 120), -1);
        QCOMPARE(m_slider->getProgressRectCurrent().width(), 0);
        // A usable range is restored so that the next -1 comes from the track alone: width 12 less
        // two margins of 6 leaves nothing.
        m_slider->setRange(0, 100);
        QCOMPARE(m_slider->xPosToValue(5, 12), -1);  // track shorter than a pixel
    }

    void rangeSetters()
    {
        CBaseSlider slider(0, true);
        // setRange() does not take the negative minimum, which ends at 0, while the maximum still
        // becomes 10. setMinimum() below does accept -10.
        slider.setRange(-10, 10);
        QCOMPARE(slider.minimum(), 0);
        QCOMPARE(slider.maximum(), 10);
        slider.setRange(0, 100);
        slider.setValue(70);
        slider.setMinimum(-10);
        QCOMPARE(slider.minimum(), -10);
        // Lowering the maximum below the current value of 70 pulls the value down with it.
        slider.setMaximum(0);
        QCOMPARE(slider.maximum(), 0);
        QCOMPARE(slider.value(), 0);
        // -10 equals the minimum, and setMaximum() refuses even that, although setRange() accepts
        // equal ends.
        slider.setMaximum(-10);  // would cross the minimum
        QCOMPARE(slider.maximum(), 0);
        slider.setMinimum(5);
        QCOMPARE(slider.minimum(), -10);
        // The value was 0, so it is raised to the new minimum.
        slider.setRange(20, 40);
        QCOMPARE(slider.value(), 20);
        slider.setValue(400);  // unclamped
        QCOMPARE(slider.value(), 400);
    }

    void snapsToTheStep_data()
    {
        // With a step of 25 the nearest multiple wins: 12 is nearer to 0 and 13 to 25, while 37
        // and 38 lie on either side of the midpoint 37.5.
        QTest::addColumn<int>("pointerValue");
        QTest::addColumn<int>("expected");
        QTest::newRow("12 down") << 12 << 0;
        QTest::newRow("13 up") << 13 << 25;
        QTest::newRow("half up") << 37 << 25;
        QTest::newRow("38") << 38 << 50;
        QTest::newRow("exact") << 75 << 75;
        QTest::newRow("120 clamped") << 120 << 100;
        QTest::newRow("below") << -20 << 0;
    }

    void snapsToTheStep()
    {
        QFETCH(int, pointerValue);
        QFETCH(int, expected);
        // W 112, thumb 10: E 6, L 100, so x = value + 6.
        makeSlider(112, 10);
        m_slider->setMinStep(25);
        // Pointer values 120 and -20 become x 126 and -14, outside the 112 px widget, and must
        // land on the ends of the range.
        QTest::mousePress(m_slider, Qt::LeftButton, Qt::NoModifier, QPoint(pointerValue + 6, 10));
        QCOMPARE(m_slider->value(), expected);
        // The press has already changed the value, but the host hears of it on release.
        QCOMPARE(m_host->count(EVT_SLIDER_RELEASED), 0);
        QTest::mouseRelease(m_slider, Qt::LeftButton, Qt::NoModifier, QPoint(pointerValue + 6, 10));
        QCOMPARE(m_host->count(EVT_SLIDER_RELEASED), 1);
        const auto ev = m_host->last(EVT_SLIDER_RELEASED);
        QCOMPARE(ev.id, 9);
        QCOMPARE(ev.value, expected);
        QCOMPARE(ev.text, QString());
        QVERIFY(!ev.data);
    }

    void stepsBelowOneAreRefused()
    {
        makeSlider(112, 10);
        m_slider->setMinStep(25);
        m_slider->setMinStep(0);
        m_slider->setMinStep(-5);
        QCOMPARE(m_slider->minStep(), 25);
        // Shows that the step of 25 is still in use: with a step of 1 this press would give 13.
        QTest::mousePress(m_slider, Qt::LeftButton, Qt::NoModifier, QPoint(13 + 6, 10));
        QCOMPARE(m_slider->value(), 25);
    }

    void dragsOnlyFromTheThumb()
    {
        makeSlider(112, 10);
        m_slider->setMinStep(10);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
        // A press beside the thumb jumps there and then drags (the thumb is under it).
        QTest::mousePress(m_slider, Qt::LeftButton, Qt::NoModifier, QPoint(40 + 6, 10));
        QCOMPARE(m_slider->value(), 40);
        QVERIFY(m_slider->isDragging());
        // The pointer stands at 71, which the step of 10 rounds to 70.
        dragTo(QPoint(71 + 6, 10), Qt::LeftButton);
        QCOMPARE(m_slider->value(), 70);
        QTest::mouseRelease(m_slider, Qt::LeftButton, Qt::NoModifier, QPoint(71 + 6, 10));
        QVERIFY(!m_slider->isDragging());
        QCOMPARE(m_host->last(EVT_SLIDER_RELEASED).value, 70);
        // Moves without a drag leave the value.
        dragTo(QPoint(20, 10), Qt::NoButton);
        QCOMPARE(m_slider->value(), 70);
        // Leaving ends a drag.
        QTest::mousePress(m_slider, Qt::LeftButton, Qt::NoModifier, QPoint(50 + 6, 10));
        // Leave is sent by hand while the button is still down, so it alone must end the drag.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_slider, &leave);
        QVERIFY(!m_slider->isDragging());
    }

    // The row-height pop-up's slider: 16 to 32 in steps of 1 over about
    // 110 px, a 14 px thumb and a 36 px bubble, so a step is ~7 px.
    void dragMovesWithThePointer_data()
    {
        // Offsets of 6 px either way still fall on the 14 px thumb, which reaches 7 px from its
        // centre.
        QTest::addColumn<int>("grab");  // from the thumb's centre
        QTest::addColumn<int>("dx");
        QTest::newRow("right") << 0 << 40;
        QTest::newRow("left") << 0 << -40;
        QTest::newRow("one step right") << 0 << 7;
        QTest::newRow("one step left") << 0 << -7;
        QTest::newRow("grab left edge, right") << -6 << 30;
        QTest::newRow("grab right edge, left") << 6 << -30;
        QTest::newRow("past the end") << 0 << 200;
        QTest::newRow("past the start") << 0 << -200;
    }

    void dragMovesWithThePointer()
    {
        QFETCH(int, grab);
        QFETCH(int, dx);
        makeSlider(150, 14, false);
        auto* bubble = new CBaseSliderIndicator(m_host);
        bubble->resize(36, 22);
        // The bubble is wider than the thumb and so widens the end margins. It has to be attached
        // before any position is read, or the press would miss the thumb.
        m_slider->setIndicator(bubble);
        m_slider->setProgressMargin(1, 1, 1, 1);
        m_slider->setRange(16, 32);
        // 24 is the middle of the range, leaving 8 steps, some 56 px, on either side: a 40 px drag
        // stays inside and a 200 px one runs past the end.
        m_slider->setValue(24);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host));

        const QRect thumb = m_slider->getSliderRect();
        // Mirrors getSliderRect(), whose left edge is x - thumb / 2. QRect::center() would give
        // one pixel less for an even width.
        const int centre = thumb.left() + thumb.width() / 2;
        // Six pixels off centre is almost a whole step, so taking the value under the pointer
        // would turn 24 into 23 or 25.
        const QPoint press(centre + grab, thumb.center().y());
        QTest::mousePress(m_slider, Qt::LeftButton, Qt::NoModifier, press);
        // Grabbing the thumb keeps the value.
        QCOMPARE(m_slider->value(), 24);
        QVERIFY(m_slider->isDragging());

        const QPoint to = press + QPoint(dx, 0);
        dragTo(to, Qt::LeftButton);
        QTest::mouseRelease(m_slider, Qt::LeftButton, Qt::NoModifier, to);
        const int value = m_slider->value();
        QCOMPARE(m_host->last(EVT_SLIDER_RELEASED).value, value);
        QVERIFY2(dx > 0 ? value > 24 : value < 24, qPrintable(QString::number(value)));
        QVERIFY(value >= 16 && value <= 32);
        // The thumb stays under the grabbed point, within half a step,
        // unless the end of the track stopped it.
        const QRect after = m_slider->getSliderRect();
        // Half of one step's pixel width, rounded up: a 7 px step allows 4.
        const int halfStep = (m_slider->valueToXPos(17, 150) - m_slider->valueToXPos(16, 150) + 1) / 2;
        if (value != 16 && value != 32)
            QVERIFY2(qAbs(after.left() + after.width() / 2 + grab - to.x()) <= halfStep,
                     qPrintable(QStringLiteral("thumb %1, pointer %2").arg(after.center().x()).arg(to.x())));
        else
            QCOMPARE(value, dx > 0 ? 32 : 16);
    }

    // Every value's own position maps back to the value.
    void positionsMapBackToTheirValues()
    {
        // E is 8 and the track 134 px, over 8 px for each of the 16 steps, so rounding a position
        // to a whole pixel cannot reach a neighbouring value.
        makeSlider(150, 14);
        m_slider->setRange(16, 32);
        for (int v = 16; v <= 32; ++v)
            QCOMPARE(m_slider->xPosToValue(m_slider->valueToXPos(v, 150), 150), v);
    }

    void bubbleFollowsTheThumb()
    {
        makeSlider(112, 10);
        auto* bubble = new CBaseSliderIndicator(m_host);
        QCOMPARE(bubble->objectName(), QStringLiteral("vomb_telmora_basesliderindicator"));
        bubble->resize(20, 16);
        // No bubble yet: every indicator call is a no-op.
        m_slider->setIndicatorTextMargin(1, 2, 3, 4);
        m_slider->setIndicator(bubble);
        m_slider->setIndicatorTextMargin(1, 2, 3, 4);
        QCOMPARE(bubble->textMargin(), CSpaceInfo(1, 2, 3, 4));
        // The bubble is the host's child, not the slider's, so the slider's offset of 20 and 30
        // has to be added in the checks below.
        m_slider->move(20, 30);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
        m_slider->setPercentageFormat(true);
        m_slider->setValue(40);
        QCOMPARE(bubble->text(), QStringLiteral("40%"));
        // E is now 20 / 2 + 1 = 11, so the track is 112 - 22 = 90 long.
        const int x = m_slider->valueToXPos(40, 112);
        // This is 36 + 11 = 47, which puts the bubble's centre at 67 in the host.
        QCOMPARE(x, 40 * 90 / 100 + 11);
        // QRect::bottom() is the last row inside, so adding 1 gives the edge: the bubble rests on
        // the thumb's top without a gap.
        QCOMPARE(bubble->geometry().bottom() + 1, 30 + m_slider->getSliderRect().top());
        QCOMPARE(bubble->x() + bubble->width() / 2, 20 + x);
        QVERIFY(bubble->isVisible());
    }

    void bubbleImageKeepsCentreAndBottom()
    {
        QPixmap image(30, 10);
        image.fill(Qt::blue);
        lumaret()->setPixmap(QStringLiteral("img_test_bubble"), image);
        CBaseSliderIndicator bubble;
        bubble.setGeometry(100, 50, 20, 20);  // centre 110, bottom 69
        bubble.setBackgroundImage(QStringLiteral("img_test_bubble"));
        // The new size is laid out around the old centre and bottom edge: 110 - 15 = 95 and 70 -
        // 10 = 60.
        QCOMPARE(bubble.geometry(), QRect(95, 60, 30, 10));
        // The point given is the bubble's bottom centre, not its corner: 200 - 15 = 185 and 100 -
        // 10 = 90.
        bubble.moveTo(QPoint(200, 100));
        QCOMPARE(bubble.pos(), QPoint(185, 90));
    }
};

VANTREL_TEST_MAIN(TestBaseSlider)
#include "tst_CBaseSlider.moc"
