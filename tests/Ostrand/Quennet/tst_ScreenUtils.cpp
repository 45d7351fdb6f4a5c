/*
 * Checks where ptInsideScreen puts a popup so that it stays within the screen's available area.
 * Each case asks the primary screen for its geometry, derives a point and the expected result from
 * it, and calls the function with real widgets that are never shown. The cases cover points that
 * fit, points past an edge or off the screen, popups larger than the screen, and null widgets. The
 * first slot must pass before the others mean anything, because the helper dereferences the
 * primary screen.
 */
#include <QScreen>
#include <QWidget>

#include "ScreenUtils.h"
#include "VantrelTest.h"

using namespace Quennet;

namespace {

QRect available()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

// The expected points are derived from the primary screen's available
// geometry (the offscreen platform has one screen), never from fixed sizes.
class TestScreenUtils : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // This has to come first, since available() would dereference a null screen on the next
        // line. The 150 pixel popup in usesTheCurrentSize relies on the width checked there.
        QVERIFY(QGuiApplication::primaryScreen());
        QVERIFY(available().width() > 200 && available().height() > 200);
    }

    void popupIsKeptInside_data()
    {
        const QRect a = available();
        const QSize s(120, 80);
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");

        const QPoint centre = a.center();
        QTest::newRow("fits: unchanged") << centre << s << centre;
        QTest::newRow("top-left corner fits") << a.topLeft() << s << a.topLeft();
        // QRect::right() is left + width - 1, hence the + 1. On an area 800 wide starting at 0,
        // right() is 799 and a popup 120 wide may start at 799 - 120 + 1 = 680 at the latest,
        // covering 680 to 799.
        QTest::newRow("exactly at the bottom-right")
            << QPoint(a.right() - s.width() + 1, a.bottom() - s.height() + 1) << s
            << QPoint(a.right() - s.width() + 1, a.bottom() - s.height() + 1);
        QTest::newRow("one pixel too far right")
            << QPoint(a.right() - s.width() + 2, centre.y()) << s
            << QPoint(a.right() - s.width() + 1, centre.y());
        QTest::newRow("past the right edge")
            << QPoint(a.right() - 10, centre.y()) << s << QPoint(a.right() - s.width() + 1, centre.y());
        QTest::newRow("past the bottom edge")
            << QPoint(centre.x(), a.bottom() - 5) << s << QPoint(centre.x(), a.bottom() - s.height() + 1);
        QTest::newRow("bottom-right corner")
            << a.bottomRight() << s
            << QPoint(a.right() - s.width() + 1, a.bottom() - s.height() + 1);
        // Aligning to the right edge would give right() - (width + 50) + 1, which is 50 pixels
        // left of the area. The top-left corner wins, so the start of the popup stays visible.
        QTest::newRow("larger than the screen: top-left")
            << centre << QSize(a.width() + 50, a.height() + 50) << a.topLeft();
        QTest::newRow("as large as the screen")
            << centre << a.size() << a.topLeft();
    }
    void popupIsKeptInside()
    {
        QFETCH(QPoint, point);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        QWidget owner;
        QWidget popup(nullptr, Qt::Popup);
        popup.resize(size);
        // Confirms that the widget took the requested size, as the expected point was computed
        // from it.
        QCOMPARE(popup.size(), size);
        const QPoint p = ptInsideScreen(point, &owner, &popup);
        QCOMPARE(p, expected);
        // The oversized row cannot be contained, so it is left to the comparison above.
        if (size.width() <= available().width() && size.height() <= available().height())
            QVERIFY(available().contains(QRect(p, size)));
    }

    // A point off every screen is placed on the owner's (here the primary) screen.
    void pointOffTheScreen_data()
    {
        const QRect a = available();
        QTest::addColumn<QPoint>("point");
        QTest::newRow("left") << QPoint(a.left() - 500, a.center().y());
        QTest::newRow("above") << QPoint(a.center().x(), a.top() - 500);
        QTest::newRow("far right and below") << QPoint(a.right() + 10000, a.bottom() + 10000);
    }
    void pointOffTheScreen()
    {
        QFETCH(QPoint, point);
        QWidget owner;
        // The owner is placed inside the primary screen, because a point outside every screen
        // gives no hint which screen to use.
        owner.setGeometry(QRect(available().topLeft() + QPoint(10, 10), QSize(100, 100)));
        QWidget popup(nullptr, Qt::Popup);
        popup.resize(60, 40);
        const QPoint p = ptInsideScreen(point, &owner, &popup);
        QVERIFY(available().contains(QRect(p, popup.size())));
        // Only the coordinates that were outside moved.
        if (point.x() >= available().left() && point.x() + 60 <= available().right() + 1)
            QCOMPARE(p.x(), point.x());
        if (point.y() >= available().top() && point.y() + 40 <= available().bottom() + 1)
            QCOMPARE(p.y(), point.y());
    }

    void withoutPopupOrOwner()
    {
        const QRect a = available();
        QCOMPARE(ptInsideScreen(a.center(), nullptr, nullptr), a.center());
        // Without a popup the point itself is kept inside, as if the size were one pixel: right()
        // - 1 + 1 is right().
        QCOMPARE(ptInsideScreen(a.bottomRight() + QPoint(50, 50), nullptr, nullptr), a.bottomRight());
        QCOMPARE(ptInsideScreen(a.topLeft() - QPoint(5, 5), nullptr, nullptr), a.topLeft());
    }

    void usesTheCurrentSize()
    {
        const QRect a = available();
        QWidget popup(nullptr, Qt::Popup);
        const QPoint point(a.right() - 100, a.top());
        popup.resize(50, 50);
        // Same popup and same point, only the size differs between the calls. At 50 wide it ends
        // at right() - 51 and stays; at 150 it has to move to right() - 150 + 1, so a size
        // remembered from the first call would fail.
        QCOMPARE(ptInsideScreen(point, nullptr, &popup), point);
        popup.resize(150, 50);
        QCOMPARE(ptInsideScreen(point, nullptr, &popup), QPoint(a.right() - 149, a.top()));
    }
};

VANTREL_TEST_MAIN(TestScreenUtils)
#include "tst_ScreenUtils.moc"
