#include <QMouseEvent>

#include "CImage.h"
#include "CImageWidget.h"
#include "CJiuGongImage.h"
#include "CLumaret.h"
#include "CMultiStatusImgWidget.h"
#include "CRecordingDeliverer.h"
#include "CTimerMultiImageWidget.h"
#include "EventTypes.h"
#include "PixelBox.h"
#include "TestHosts.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

namespace {

const QColor kStates[] = {QColor(200, 0, 0), QColor(0, 200, 0), QColor(0, 0, 200)};

} // namespace

class tst_CImageWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QImage strip(30, 6, QImage::Format_ARGB32);
        for (int state = 0; state < 3; ++state)
            for (int x = 0; x < 10; ++x)
                for (int y = 0; y < 6; ++y)
                    strip.setPixelColor(state * 10 + x, y, kStates[state]);
        lumaret()->setPixmap(QStringLiteral("img_test_three"), QPixmap::fromImage(strip));
        QPixmap plain(12, 7);
        plain.fill(kStates[1]);
        lumaret()->setPixmap(QStringLiteral("img_test_plain"), plain);
    }

    void clickableImageReportsPresses()
    {
        VantrelTest::CPressCountingHost host;
        auto* image = new CImageWidget(4, QStringLiteral("img_test_plain"), &host);
        QCOMPARE(image->objectName(), QStringLiteral("vomb_telmora_imagewidget"));
        VantrelTest::press(image, QPoint(2, 2), Qt::LeftButton);
        QCOMPARE(host.presses(), 1);  // not clickable: the parent gets the press
        QCOMPARE(host.count(EVT_IMAGE_CLICKED), 0);

        image->setClickable(true);
        QVERIFY(image->hasMouseTracking());
        QVERIFY(VantrelTest::press(image, QPoint(2, 2), Qt::LeftButton));
        QVERIFY(VantrelTest::press(image, QPoint(2, 2), Qt::RightButton));
        QCOMPARE(host.presses(), 1);
        const auto clicks = host.eventsOfType(EVT_IMAGE_CLICKED);
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(clicks[0].id, 4);
        QCOMPARE(clicks[0].value, 1);
        QCOMPARE(clicks[1].value, 2);

        image->setClickable(false);
        VantrelTest::press(image, QPoint(2, 2), Qt::LeftButton);
        QCOMPARE(host.presses(), 2);
    }

    void imageSizes()
    {
        CImageWidget plain(1, QStringLiteral("img_test_plain"));
        QCOMPARE(plain.size(), QSize(12, 7));
        QCOMPARE(VantrelTest::centreColour(&plain), kStates[1]);
        plain.setImage(QString());  // ignored
        QCOMPARE(plain.size(), QSize(12, 7));
        QPixmap other(5, 9);
        other.fill(kStates[2]);
        plain.setPixmap(other);
        QCOMPARE(plain.size(), QSize(5, 9));
        QCOMPARE(VantrelTest::centreColour(&plain), kStates[2]);

        CImageWidget grid(2, QStringLiteral("img_test_plain"), 2, 10, 2, 5);
        grid.resize(60, 30);
        QCOMPARE(grid.size(), QSize(60, 30));  // nine-grid keeps the size
        QCOMPARE(VantrelTest::centreColour(&grid), kStates[1]);

        CImageWidget none(3, QString());
        none.resize(10, 10);
        none.setPixmap(other);  // no image yet: ignored
        QCOMPARE(none.size(), QSize(10, 10));
        QVERIFY(none.image() == nullptr);
    }

    void multiStatusSteps()
    {
        CMultiStatusImgWidget widget(QStringLiteral("img_test_three"), 3);
        QCOMPARE(widget.size(), QSize(10, 6));
        QCOMPARE(widget.currentStatus(), 1);
        QCOMPARE(VantrelTest::centreColour(&widget), kStates[1]);
        widget.show();
        QVERIFY(widget.isAnimating());
        QVector<int> seen;
        for (int i = 0; i < 3; ++i) {
            widget.slot_timeout();
            seen.append(widget.currentStatus());
        }
        QCOMPARE(seen, (QVector<int>{2, 0, 1}));
        widget.slot_timeout();
        QCOMPARE(VantrelTest::centreColour(&widget), kStates[2]);
        widget.hide();
        QVERIFY(!widget.isAnimating());
        widget.show();
        QCOMPARE(widget.currentStatus(), 2);  // not reset
    }

    void multiStatusWithOneStateStaysInRange()
    {
        CMultiStatusImgWidget widget(QStringLiteral("img_test_plain"), 1);
        QCOMPARE(widget.currentStatus(), 0);
        widget.slot_timeout();
        widget.slot_timeout();
        QCOMPARE(widget.currentStatus(), 0);
        QCOMPARE(VantrelTest::centreColour(&widget), kStates[1]);
    }

    void timerImagesCycle()
    {
        CTimerMultiImageWidget widget;
        const QColor nothing = widget.palette().color(QPalette::Window);  // a window's own fill
        auto tick = [&widget] { QVERIFY(QMetaObject::invokeMethod(&widget, "onTimeout")); };
        tick();  // no images: nothing to divide by
        QCOMPARE(widget.currentIndex(), 0);
        QCOMPARE(VantrelTest::centreColour(&widget), nothing);

        widget.addImage(new CImage(QStringLiteral("img_test_plain")));
        QCOMPARE(widget.size(), QSize(12, 7));
        widget.addImage(nullptr);
        widget.addImage(new CJiuGongImage(true, QStringLiteral("img_test_three"), 1, 2, 1, 2));
        widget.start(40);
        QVERIFY(widget.isRunning());
        QCOMPARE(widget.currentIndex(), 0);
        QCOMPARE(VantrelTest::centreColour(&widget), kStates[1]);
        tick();
        QCOMPARE(widget.currentIndex(), 1);
        QCOMPARE(VantrelTest::centreColour(&widget), nothing);  // the null entry shows nothing
        tick();
        QCOMPARE(widget.currentIndex(), 2);

        widget.clearImages();
        QCOMPARE(widget.currentIndex(), 2);  // kept
        QCOMPARE(VantrelTest::centreColour(&widget), nothing);
        widget.addImage(new CImage(QStringLiteral("img_test_plain")));
        widget.addImage(new CImage(QStringLiteral("img_test_plain")));
        tick();
        QCOMPARE(widget.currentIndex(), 1);  // (2 + 1) mod 2
        tick();
        QCOMPARE(widget.currentIndex(), 0);
        widget.clearImages();
        tick();
        QCOMPARE(widget.currentIndex(), 0);
    }

    void timerRunsOnItsInterval()
    {
        CTimerMultiImageWidget widget;
        widget.addImage(new CImage(QStringLiteral("img_test_plain")));
        widget.addImage(new CImage(QStringLiteral("img_test_plain")));
        widget.start(10);
        QTRY_COMPARE(widget.currentIndex(), 1);
    }
};

VANTREL_TEST_MAIN(tst_CImageWidgets)
#include "tst_CImageWidgets.moc"
