/*
 * Checks a top-level window from three sides: where it is placed, which events it answers itself,
 * and what it logs about being shown. Placement rests on a static function that takes the screen
 * rectangles as a list, so setups with several screens are tested as plain data, while the tests
 * that show real windows use the primary screen. Events are sent from a small child deliverer, and
 * a recording host above the window reveals which ones were let through.
 */
#include <QScreen>

#include "CBaseWindow.h"
#include "CLumaret.h"
#include "CMemoryAppender.h"
#include "CRecordingDeliverer.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using UW::CBaseWindow;

namespace {

// Sends events as a widget deep inside the window would.
class CChildSender : public UW::CEventDeliverer
{
public:
    // The parent passed in is the next stop for events, so anything sent here meets the window
    // before the host.
    explicit CChildSender(UW::CEventDeliverer* parent) : UW::CEventDeliverer(parent) {}
    void send(int type, void* data) { deliverEvent(type, 1, 2, QStringLiteral("t"), data); }
};

// Builds the prefix the window puts before its log lines: its own address as a signed decimal
// number in brackets.
std::string addressOf(const void* p)
{
    return "[" + std::to_string(static_cast<long long>(reinterpret_cast<std::intptr_t>(p))) + "] ";
}

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

} // namespace

class TestBaseWindow : public QObject
{
    Q_OBJECT

private slots:
    // A rectangle lying wholly inside one screen is kept. Otherwise the screen with the largest
    // overlap wins, the size is cut down to that screen, and the result is centred on it: for 800
    // x 300 on the left screen, x = (1000 - 800) / 2 = 100 and y = (800 - 300) / 2 = 250.
    void fitRectToScreens_data()
    {
        QTest::addColumn<QVector<QRect>>("screens");  // default first, then 0 .. n-1
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("expected");
        const QRect left(0, 0, 1000, 800);
        const QRect right(1000, 0, 800, 600);
        // The left screen appears twice, once as the default and once at its own place in the
        // numbered list.
        const QVector<QRect> two{left, left, right};
        QTest::newRow("fits the default screen") << two << QRect(10, 20, 300, 200) << QRect(10, 20, 300, 200);
        QTest::newRow("fits the second screen") << two << QRect(1100, 50, 300, 200) << QRect(1100, 50, 300, 200);
        QTest::newRow("exactly the screen") << two << right << right;
        // 600 px on the left screen, 200 on the right: centred on the left.
        QTest::newRow("across, more on the left") << two << QRect(400, 100, 800, 300)
                                                  << QRect(100, 250, 800, 300);
        // 100 px left, 700 right: centred on the right.
        QTest::newRow("across, more on the right") << two << QRect(900, 100, 800, 300)
                                                   << QRect(1000, 150, 800, 300);
        // Larger than the screen that holds most of it: shrunk to it.
        QTest::newRow("larger than the screen") << two << QRect(1100, -100, 900, 900)
                                                << QRect(1000, 0, 800, 600);
        // The overlap is 1000 x 800 on the left and 800 x 600 on the right, so the left screen
        // wins and the window shrinks to fill it.
        QTest::newRow("larger than the default") << two << QRect(-50, -50, 2000, 2000)
                                                 << QRect(0, 0, 1000, 800);
        // Equal areas: the default screen is kept.
        const QRect a(0, 0, 1000, 800), b(1000, 0, 1000, 800);
        // Both overlaps are 100 x 100. The default is b here, so the result is centred there: 1000
        // + (1000 - 200) / 2 = 1400.
        QTest::newRow("tie keeps the default") << QVector<QRect>{b, a, b} << QRect(900, 0, 200, 100)
                                               << QRect(1400, 350, 200, 100);
        // The default has no overlap at all, while a and b tie. A later screen must be strictly
        // better to replace an earlier one, so a is kept.
        QTest::newRow("tie among later screens keeps the earlier") << QVector<QRect>{QRect(5000, 0, 10, 10), a, b}
                                                                   << QRect(900, 0, 200, 100)
                                                                   << QRect(400, 350, 200, 100);
        // With no overlap anywhere the default stays chosen: (1000 - 100) / 2 = 450 and (800 -
        // 100) / 2 = 350.
        QTest::newRow("on no screen: default") << two << QRect(3000, 3000, 100, 100)
                                               << QRect(450, 350, 100, 100);
        QTest::newRow("one screen") << QVector<QRect>{left, left} << QRect(900, 700, 200, 200)
                                    << QRect(400, 300, 200, 200);
        // With an empty list there is nothing to fit to, so the rectangle comes back unchanged.
        QTest::newRow("no screens") << QVector<QRect>{} << QRect(1, 2, 3, 4) << QRect(1, 2, 3, 4);
    }

    void fitRectToScreens()
    {
        QFETCH(QVector<QRect>, screens);
        QFETCH(QRect, rect);
        QFETCH(QRect, expected);
        QCOMPARE(CBaseWindow::fitRectToScreens(rect, screens), expected);
    }

    void construction()
    {
        // The capture has to exist before the window, because the line it waits for is written by
        // the constructor.
        VantrelTest::CLogCapture log("KDStdFile");
        CBaseWindow w(QStringLiteral("Title"), QStringLiteral("main_icon"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Title"));
        QCOMPARE(w.name(), QStringLiteral("main_icon"));
        QVERIFY(!w.shown());
        QVERIFY(!w.isVisible());
        QVERIFY(!w.testAttribute(Qt::WA_DeleteOnClose));
        const auto lines = log.lines();
        QCOMPARE(lines.size(), size_t(1));
        QCOMPARE(lines[0], addressOf(&w) + "[UW::CBaseWindow::CBaseWindow] m_bShown = 0");
    }

    void showAndHideAreLogged()
    {
        CBaseWindow w(QStringLiteral("T"), QStringLiteral("n"));
        // Started after construction, so only the show and hide lines are counted.
        VantrelTest::CLogCapture log("KDStdFile");
        w.show();
        QVERIFY(w.shown());
        QVERIFY(w.isInShow());
        w.hide();
        QVERIFY(!w.shown());
        QVERIFY(!w.isInShow());
        const auto lines = log.lines();
        QCOMPARE(lines.size(), size_t(2));
        QCOMPARE(lines[0], addressOf(&w) + "[UW::CBaseWindow::showEvent] m_bShown = 1");
        QCOMPARE(lines[1], addressOf(&w) + "[UW::CBaseWindow::hideEvent] m_bShown = 0");
    }

    void windowEvents_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("consumed");
        QTest::newRow("13 mouse move") << int(UW::EVT_WIDGET_MOUSEMOVE) << true;
        QTest::newRow("14 mouse down") << int(UW::EVT_WIDGET_MOUSEDOWN) << true;
        QTest::newRow("15 mouse up") << int(UW::EVT_WIDGET_MOUSEUP) << true;
        QTest::newRow("130 name") << int(UW::EVT_WINDOW_GET_NAME) << true;
        QTest::newRow("131 title") << int(UW::EVT_WINDOW_GET_TITLE) << true;
        QTest::newRow("151 activate") << int(UW::EVT_WINDOW_ACTIVATE) << true;
        QTest::newRow("157 widget") << int(UW::EVT_WINDOW_GET_WIDGET) << true;
        QTest::newRow("0 activated climbs") << int(UW::EVT_WIDGET_ACTIVATED) << false;
        QTest::newRow("5 button climbs") << int(UW::EVT_PUSH_BUTTON_CLICKED) << false;
        QTest::newRow("16 double-click climbs") << int(UW::EVT_WIDGET_MOUSEDBLCLICK) << false;
        QTest::newRow("64 tab climbs") << int(UW::EVT_TAB_ACTIVATED) << false;
    }

    // Each type, with and without data: consumed ones never reach the host;
    // null data is consumed with nothing written.
    void windowEvents()
    {
        QFETCH(int, type);
        QFETCH(bool, consumed);
        VantrelTest::CRecordingWidget host;
        CBaseWindow w(QStringLiteral("The title"), QStringLiteral("the_name"), &host, Qt::Window);
        // The child needs the window's event side as its parent, which the cast obtains from the
        // widget.
        CChildSender child(UW::castEventDeliverer(&w));
        child.send(type, nullptr);
        QCOMPARE(host.count(type), consumed ? 0 : 1);

        // Event 157 writes a QWidget*: it is not sent with a QString.
        QString text = QStringLiteral("untouched");
        // The pointer's real type depends on the event, so a wrong pairing would write one type
        // over the storage of another.
        if (type != UW::EVT_WINDOW_GET_WIDGET)
            child.send(type, &text);
        if (type == UW::EVT_WINDOW_GET_NAME)
            QCOMPARE(text, QStringLiteral("the_name"));
        else if (type == UW::EVT_WINDOW_GET_TITLE)
            QCOMPARE(text, QStringLiteral("The title"));
        else
            QCOMPARE(text, QStringLiteral("untouched"));

        // Left out for the same reason: name and title write a QString, which must not land in a
        // QWidget pointer.
        if (type != UW::EVT_WINDOW_GET_NAME && type != UW::EVT_WINDOW_GET_TITLE) {
            QWidget* widget = nullptr;
            child.send(type, &widget);
            QCOMPARE(widget, type == UW::EVT_WINDOW_GET_WIDGET ? static_cast<QWidget*>(&w) : nullptr);
        }
        // Types that climb are sent three times, with null, with a text and with a widget pointer,
        // so the host has counted 3 of them.
        QCOMPARE(host.count(type), consumed ? 0 : 3);
    }

    void showInRectFitsTheScreen_data()
    {
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("expected");
        const QRect s = available();
        const QRect inside(s.x() + 20, s.y() + 30, s.width() / 2, s.height() / 2);
        QTest::newRow("fits") << inside << inside;
        QTest::newRow("too large") << QRect(s.x() - 10, s.y() - 10, s.width() + 100, s.height() + 50) << s;
        // right() is the last column still on the screen, so 51 of the 200 columns are visible.
        // That is not a full fit, and the window is centred at its own size.
        QTest::newRow("partly outside") << QRect(s.right() - 50, s.y(), 200, 100)
                                        << QRect(s.x() + (s.width() - 200) / 2, s.y() + (s.height() - 100) / 2, 200, 100);
    }

    void showInRectFitsTheScreen()
    {
        QFETCH(QRect, rect);
        QFETCH(QRect, expected);
        // Frameless: the offscreen platform keeps a framed window's frame on screen.
        CBaseWindow w(QStringLiteral("T"), QStringLiteral("n"), nullptr, Qt::FramelessWindowHint);
        w.showInRect(rect);
        QVERIFY(w.isVisible());
        // Showing in a rectangle must leave the window in its normal state, even when the
        // rectangle fills the whole screen.
        QVERIFY(!w.maximized());
        QCOMPARE(w.geometry(), expected);
    }

    // Numbers past the last screen are brought down to it, and those below -1 are treated as -1,
    // the default screen.
    void showInScreenClampsAndMaximizes_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("past the last") << 99;
        QTest::newRow("below -1") << -5;
        QTest::newRow("default") << -1;
        QTest::newRow("first") << 0;
    }

    void showInScreenClampsAndMaximizes()
    {
        QFETCH(int, screen);
        CBaseWindow w(QStringLiteral("T"), QStringLiteral("n"));
        w.resize(200, 100);
        w.showInScreen(screen);
        QVERIFY(w.isVisible());
        QVERIFY(w.maximized());
        // Offscreen has one screen: every number lands on it.
        QCOMPARE(w.currentScreen(), QGuiApplication::screens().size() - 1);
        // Maximized on that screen already: nothing happens.
        w.showInScreen(screen);
        // The second call takes the early way out and must not toggle the window back to its
        // normal size.
        QVERIFY(w.maximized());
    }

    void scaleChangeTakesTheThemeFont()
    {
        CBaseWindow w(QStringLiteral("T"), QStringLiteral("n"));
        // Copies the theme's font, so changing the size does not touch the stored one until
        // setFont hands the copy back.
        QFont f = *UW::lumaret()->getFont(QStringLiteral("fnt_default_normal"));
        f.setPixelSize(31);
        UW::lumaret()->setFont(QStringLiteral("fnt_default_normal"), f);
        // The scale is set to the value it already has. The theme still announces it, and that
        // makes the window fetch the 31 pixel font.
        UW::lumaret()->setUIScale(UW::lumaret()->getUIScale());
        QCOMPARE(w.font().pixelSize(), 31);
        UW::lumaret()->resetTheme();
        UW::lumaret()->notifyThemeChanged();  // icon again; no crash without the resource
    }
};

VANTREL_TEST_MAIN(TestBaseWindow)
#include "tst_CBaseWindow.moc"
