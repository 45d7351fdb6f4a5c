/*
 * Checks how CProgressBar divides its area into completed part, header and background, how it
 * paints them from theme images, and how its style sheet follows a theme change. The images are
 * plain squares of one colour each, registered once in the shared theme before the tests, so a
 * single pixel tells which layer was painted there. A last test covers the icon settings of
 * CIconMenuBar and uses one of the same images.
 */
#include "CIconMenuBar.h"
#include "CLumaret.h"
#include "CNStateImage.h"
#include "CProgressBar.h"
#include "CStyleSheetCenter.h"
#include "PixelBox.h"
#include "VantrelTest.h"

using namespace UW;

class tst_CProgressBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        lumaret()->setPixmap(QStringLiteral("img_test_pb_bg"), VantrelTest::solidPixmap(QSize(9, 9), Qt::red));
        lumaret()->setPixmap(QStringLiteral("img_test_pb_done"), VantrelTest::solidPixmap(QSize(9, 9), Qt::green));
        lumaret()->setPixmap(QStringLiteral("img_test_pb_head"), VantrelTest::solidPixmap(QSize(9, 9), Qt::blue));
    }

    void rectangles_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("inverted");
        QTest::addColumn<QRect>("completed");
        QTest::addColumn<QRect>("header");
        // The header ends where the progress ends, and the completed part takes what is left
        // before it. At 50 of 100 on 200 pixels the progress reaches x 100, so a header 10 wide
        // starts at 90 and the completed part is 90 wide.
        QTest::newRow("half") << 50 << false << QRect(0, 0, 90, 12) << QRect(90, 0, 10, 12);
        // Mirrored, the progress runs from the right edge down to x 100: the header covers 100 to
        // 109 and the completed part begins at 110.
        QTest::newRow("half, inverted") << 50 << true << QRect(110, 0, 90, 12) << QRect(100, 0, 10, 12);
        // At the minimum the same sum gives a completed width of 0 - 10 = -10, an invalid
        // rectangle, and puts the header wholly left of the bar.
        QTest::newRow("minimum") << 0 << false << QRect(0, 0, -10, 12) << QRect(-10, 0, 10, 12);
        QTest::newRow("full") << 100 << false << QRect(0, 0, 190, 12) << QRect(190, 0, 10, 12);
    }
    void rectangles()
    {
        QFETCH(int, value);
        QFETCH(bool, inverted);
        QFETCH(QRect, completed);
        QFETCH(QRect, header);
        CProgressBar bar(1);
        bar.resize(200, 12);
        bar.setRange(0, 100);
        bar.setValue(value);
        bar.setInvertedAppearance(inverted);
        bar.setHeaderImg(QStringLiteral("img_test_pb_head"), 2, 6, 2, 6, 10);
        QCOMPARE(bar.completedRect(), completed);
        QCOMPARE(bar.headerRect(), header);
    }

    void customPainting()
    {
        CProgressBar bar(2);
        bar.resize(200, 12);
        bar.setRange(0, 100);
        bar.setValue(50);
        bar.setBackgroundImg(QStringLiteral("img_test_pb_bg"), 2, 6, 2, 6);
        bar.setCompletedImg(QStringLiteral("img_test_pb_done"), 2, 6, 2, 6);
        bar.setHeaderImg(QStringLiteral("img_test_pb_head"), 2, 6, 2, 6, 10);
        // The images set above take effect with this switch. The points checked next lie in the
        // three areas: 45 in the completed part (0 to 89), 95 in the header (90 to 99) and 150 in
        // the background.
        bar.setUseCustomImage(true);
        QImage image = bar.grab().toImage();
        QCOMPARE(image.pixelColor(45, 6), QColor(Qt::green));
        QCOMPARE(image.pixelColor(95, 6), QColor(Qt::blue));
        QCOMPARE(image.pixelColor(150, 6), QColor(Qt::red));

        // An empty range shows the background only, and does not divide by zero.
        bar.setRange(30, 30);
        QVERIFY(bar.completedRect().isNull());
        image = bar.grab().toImage();
        QCOMPARE(image.pixelColor(5, 6), QColor(Qt::red));
        QCOMPARE(image.pixelColor(195, 6), QColor(Qt::red));

        // A vertical bar too.
        bar.setRange(0, 100);
        // The value is set again because 50 was outside the range of 30 to 30 and can not be
        // relied on after it.
        bar.setValue(50);
        bar.setOrientation(Qt::Vertical);
        bar.resize(200, 12);
        image = bar.grab().toImage();
        // The same point was green in the horizontal bar at the same value and size.
        QCOMPARE(image.pixelColor(45, 6), QColor(Qt::red));
    }

    void customPaintingWithoutImagesPaintsNothing()
    {
        CProgressBar bar(3);
        bar.resize(100, 10);
        bar.setValue(50);
        bar.setUseCustomImage(true);
        bar.setStyleSheet(QString());  // so only the window's own fill is under it
        QVERIFY(bar.isUseCustomImage());
        const QColor window = bar.palette().color(QPalette::Window);
        const QImage image = bar.grab().toImage();
        // Samples every seventh pixel along the middle row, across both the half that would be
        // completed and the rest.
        for (int x = 0; x < 100; x += 7)
            QCOMPARE(image.pixelColor(x, 5), window);
    }

    void styleSheetFollowsTheTheme()
    {
        CProgressBar bar(4);
        QVERIFY(!bar.styleSheet().isEmpty());
        QCOMPARE(bar.styleSheet(), CStyleSheetCenter::getStyle(SS_PROGRESS_BAR, nullptr));
        lumaret()->setColor(QStringLiteral("clr_task_progress_background"), QColor(1, 2, 3));
        lumaret()->notifyThemeChanged();
        QCOMPARE(bar.styleSheet(), CStyleSheetCenter::getStyle(SS_PROGRESS_BAR, nullptr));
        // The comparison above would also hold if both sheets still had the old colour, so this
        // looks for the new colour itself.
        QVERIFY(bar.styleSheet().contains(lumaret()->getColorSheetByKey(QStringLiteral("clr_task_progress_background"))));
        lumaret()->resetTheme();
    }

    // Before an icon is set, alignment and spacing are -1 and the icon is null, so callers must
    // test pixIcon() before using it. After setIcon() the image is held with four states under its
    // theme key.
    void iconMenuBarKeepsItsIcon()
    {
        CIconMenuBar bar;
        QCOMPARE(int(bar.iconAlign()), -1);
        QCOMPARE(bar.textIconSpace(), -1);
        QVERIFY(bar.pixIcon() == nullptr);
        bar.setIcon(QStringLiteral("img_test_pb_head"), IA_RIGHT, 6);
        QCOMPARE(bar.iconAlign(), IA_RIGHT);
        QCOMPARE(bar.textIconSpace(), 6);
        QVERIFY(bar.pixIcon());
        QCOMPARE(bar.pixIcon()->stateCount(), 4);
        QCOMPARE(bar.pixIcon()->imageKey(), QStringLiteral("img_test_pb_head"));
    }
};

VANTREL_TEST_MAIN(tst_CProgressBar)
#include "tst_CProgressBar.moc"
