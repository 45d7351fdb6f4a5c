/*
 * Drives a real push button with synthetic mouse, key and focus input and checks three things: the
 * events that reach its parent, the status it ends in and the pixels it paints. Before each test a
 * recording host window is shown and activated, and most tests create their buttons as its
 * children, so whatever a button sends lands in the host's event list. Time is read from a member
 * variable installed as the clock source, so a test decides how far apart two clicks are by moving
 * it. Colours and one icon strip are put into the theme once, and the paint tests compare grabbed
 * images with those same values.
 */
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>

#include "CLumaret.h"
#include "CMenu.h"
#include "CPushButton.h"
#include "CRecordingDeliverer.h"
#include "CSimpleText.h"
#include "CStyleSheetCenter.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "PixelBox.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

namespace {

// These are theme keys, not colours. initTestCase pairs keyOf(0) to keyOf(3) with the colour of
// the same index below, so both lists must keep the same order of states.
const CButtonColor kBackground(QStringLiteral("clr_test_btn_n"), QStringLiteral("clr_test_btn_h"),
                               QStringLiteral("clr_test_btn_p"), QStringLiteral("clr_test_btn_d"));
// Index 0 is normal, 1 hover, 2 pressed or down and 3 disabled. The four values differ from each
// other, so painting the wrong state cannot pass unnoticed.
const QColor kBackgroundColours[] = {QColor(10, 20, 30), QColor(40, 50, 60), QColor(70, 80, 90), QColor(100, 110, 120)};
const QColor kTextColour(250, 250, 250);
// Blending the light text colour into one of the backgrounds cannot give this magenta, so the icon
// can be found by exact comparison.
const QColor kIconColour(255, 0, 255);
const QColor kDashColour(0, 255, 0);

// The text's box: every pixel that is neither the background nor the icon
// (glyph edges are blended).
QRect textBoxOf(const QImage& image, const QColor& background)
{
    // This holds only while the image shows nothing but background, icon and text; a focus frame,
    // for example, would be counted as text.
    return VantrelTest::boxOfOthers(image, {background, kIconColour});
}

} // namespace

// One instance runs all the tests, so m_now grows from test to test, while the host window is made
// anew for each.
class tst_CPushButton : public QObject
{
    Q_OBJECT

    double m_now = 100000.0;
    // Parent and event recorder for the buttons; valid only between init and cleanup.
    CRecordingWidget* m_host = nullptr;

    // The host owns the button, so tests do not delete it. Each button gets the same rectangle, so
    // a second one lies on top of the first. The default id 7 is the one the event checks look
    // for.
    CPushButton* makeButton(const QString& text = QStringLiteral("买入"), int id = 7)
    {
        auto* button = new CPushButton(kBackground, id, m_host);
        button->setText(text);
        button->setGeometry(10, 10, 100, 30);
        button->show();
        return button;
    }
    void focus(QWidget* widget)
    {
        widget->setFocus(Qt::OtherFocusReason);
        // Focus may arrive only after some events are processed, hence the retry. On failure the
        // macro returns from this helper alone, and the calling test runs on with the failure
        // recorded.
        QTRY_VERIFY(widget->hasFocus());
    }
    // The position is in the button's own coordinates. The clock does not move here, so a test
    // that wants two accepted clicks must advance m_now by at least 150 ms between them.
    void click(QWidget* widget, QPoint pos = QPoint(20, 10))
    {
        VantrelTest::press(widget, pos);
        VantrelTest::release(widget, pos);
    }

private slots:
    void initTestCase()
    {
        tavvik::setClockMSecSource([this] { return m_now; });
        CLumaret* theme = lumaret();
        for (int i = 0; i < 4; ++i)
            theme->setColor(kBackground.keyOf(i), kBackgroundColours[i]);
        theme->setColor(QStringLiteral("clr_test_btn_text"), kTextColour);
        theme->setColor(QStringLiteral("clr_test_btn_dash"), kDashColour);
        // Four states of 8 by 8 pixels side by side. A button draws one of them, which is why the
        // tests expect an icon of 8 by 8 and not 32 by 8.
        QPixmap icon(32, 8);
        icon.fill(kIconColour);
        theme->setPixmap(QStringLiteral("img_test_btn_icon"), icon);
    }
    // The installed function captures this object, so it has to be replaced before the object is
    // destroyed.
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }

    void init()
    {
        // Runs before each data row too. The step of 10 seconds is far longer than the debounce
        // window, so a click from an earlier row cannot swallow the first click of this one.
        m_now += 10000.0;
        m_host = new CRecordingWidget;
        m_host->resize(300, 200);
        m_host->move(0, 0);
        // A widget gets keyboard focus only in an active window, and many of the tests depend on
        // focus.
        QVERIFY(VantrelTest::showActive(m_host));
    }
    void cleanup()
    {
        // Focus leaves while the host can still hear it.
        m_host->hide();
        // Takes along the buttons and any menus still parented to the host.
        delete m_host;
        m_host = nullptr;
    }

    // Clicks at these times after the first: how many events 5 come out.
    void debounce_data()
    {
        QTest::addColumn<QVector<double>>("times");
        QTest::addColumn<int>("clicks");
        QTest::newRow("100 ms apart") << QVector<double>{0, 100} << 1;
        QTest::newRow("200 ms apart") << QVector<double>{0, 200} << 2;
        // The limit itself counts as far enough apart: 150 is accepted, while 149 in the next row
        // is dropped.
        QTest::newRow("exactly 150 ms") << QVector<double>{0, 150} << 2;
        QTest::newRow("149 ms") << QVector<double>{0, 149} << 1;
        // The dropped click at 100 does not move the stamp, so 160 is accepted.
        QTest::newRow("dropped click keeps the stamp") << QVector<double>{0, 100, 160} << 2;
        // A negative gap counts as too close: the second click, stamped 100 ms before the first,
        // is dropped.
        QTest::newRow("clock running backwards") << QVector<double>{0, -100} << 1;
    }
    void debounce()
    {
        QFETCH(QVector<double>, times);
        QFETCH(int, clicks);
        CPushButton* button = makeButton();
        // The row's times are offsets from this one start, not from the previous click. With 0,
        // 100, 160 the third click comes 60 ms after the dropped one but 160 ms after the accepted
        // one.
        const double start = m_now;
        for (double t : times) {
            m_now = start + t;
            click(button);
        }
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), clicks);
        // Debouncing holds back only the clicked event. Mouse up still comes once per release,
        // including the releases of dropped clicks.
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_MOUSEUP), times.size());
    }

    void mouseClickSendsFiveBeforeFour()
    {
        CPushButton* button = makeButton();
        focus(button);
        // Taking focus sends events of its own, as focusEvents shows; they are dropped so that the
        // list below holds the click alone.
        m_host->clear();
        click(button, QPoint(20, 12));
        // Clicked comes before mouse up, so a parent has already handled the click when it learns
        // the final status from mouse up.
        QCOMPARE(VantrelTest::eventTypes(*m_host), (QVector<int>{EVT_PUSH_BUTTON_MOUSEDOWN, EVT_PUSH_BUTTON_CLICKED, EVT_PUSH_BUTTON_MOUSEUP}));
        const auto down = m_host->last(EVT_PUSH_BUTTON_MOUSEDOWN);
        QCOMPARE(down.id, 7);
        // The position travels in two parts: x as the value and y as decimal text, so (20, 12)
        // arrives as 20 and "12".
        QCOMPARE(down.value, 20);
        QCOMPARE(down.text, QStringLiteral("12"));
        // The sender is converted to QWidget* before it becomes a void pointer. A receiver must
        // cast back to QWidget* first, because in a class with several bases the addresses of the
        // bases can differ.
        QCOMPARE(down.data, static_cast<void*>(static_cast<QWidget*>(button)));
        const auto clicked = m_host->last(EVT_PUSH_BUTTON_CLICKED);
        QCOMPARE(clicked.text, QStringLiteral("买入"));
        QCOMPARE(m_host->last(EVT_PUSH_BUTTON_MOUSEUP).value, int(PBS_HOVER));  // status after release
        QCOMPARE(button->getButtonStatus(), PBS_HOVER);
    }

    void releaseOutsideSendsNoClick()
    {
        CPushButton* button = makeButton();
        focus(button);
        m_host->clear();
        VantrelTest::press(button, QPoint(20, 10));
        // The button is 100 pixels wide, so x = 200 is outside. The press ends with a mouse up and
        // no click, and the status falls back to normal although the button still has focus.
        VantrelTest::release(button, QPoint(200, 10));
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 0);
        QCOMPARE(m_host->last(EVT_PUSH_BUTTON_MOUSEUP).value, int(PBS_NORMAL));
    }

    // The status after a release inside depends on focus. The same click leaves hover on a focused
    // button, as in mouseClickSendsFiveBeforeFour, and normal here, where the policy keeps the
    // click from giving focus. The clicked event is sent either way.
    void releaseWithoutFocusLeavesNormal()
    {
        CPushButton* button = makeButton();
        button->setFocusPolicy(Qt::NoFocus);
        click(button);
        QVERIFY(!button->hasFocus());
        QCOMPARE(button->getButtonStatus(), PBS_NORMAL);
        QCOMPARE(m_host->last(EVT_PUSH_BUTTON_MOUSEUP).value, int(PBS_NORMAL));
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 1);
    }

    void focusEvents()
    {
        CPushButton* button = makeButton();
        CPushButton* other = makeButton(QStringLiteral("卖出"), 8);
        m_host->clear();
        focus(button);
        QCOMPARE(VantrelTest::eventTypes(*m_host), (QVector<int>{EVT_WIDGET_ACTIVATED, EVT_PUSH_BUTTON_ENTER}));
        m_host->clear();
        focus(other);
        const auto events = m_host->events();
        // The first four events have a fixed order: the button losing focus reports leave and
        // focus out before the one gaining it reports activation and enter. Whatever may follow is
        // not checked, hence "at least".
        QVERIFY(events.size() >= 4);
        QCOMPARE(events[0].type, int(EVT_PUSH_BUTTON_LEAVE));
        QCOMPARE(events[0].id, 7);
        QCOMPARE(events[1].type, int(EVT_PUSH_BUTTON_FOCUS_OUT));
        QCOMPARE(events[1].id, 7);
        QCOMPARE(events[2].type, int(EVT_WIDGET_ACTIVATED));
        QCOMPARE(events[3].type, int(EVT_PUSH_BUTTON_ENTER));
        QCOMPARE(events[3].id, 8);
    }

    void hoverAndLeave()
    {
        CPushButton* button = makeButton();
        VantrelTest::move(button, QPoint(5, 6));
        QCOMPARE(button->getButtonStatus(), PBS_HOVER);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_HOVER), 1);
        QCOMPARE(m_host->last(EVT_PUSH_BUTTON_HOVER).value, 5);
        QCOMPARE(m_host->last(EVT_PUSH_BUTTON_HOVER).text, QStringLiteral("6"));
        VantrelTest::move(button, QPoint(6, 6));
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_HOVER), 1);  // only the first move
        // Sent directly, so the result does not depend on where the real pointer is.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        QCOMPARE(button->getButtonStatus(), PBS_NORMAL);
        QCOMPARE(m_host->last(EVT_PUSH_BUTTON_LEAVE).value, int(PBS_NORMAL));
    }

    // For a toggle button the checked state decides the status after a click: down when checked,
    // normal when not, even though it has focus throughout. A move over the checked button gives
    // hover down, and from there it still accepts a press, unlike the stay style.
    void toggleStyle()
    {
        CPushButton* button = makeButton();
        button->setButtonDownStyle(PBDS_TOGGLE);
        QVERIFY(button->isCheckable());
        focus(button);
        click(button);
        QVERIFY(button->isChecked());
        QCOMPARE(button->getButtonStatus(), PBS_DOWN);
        QCOMPARE(m_host->last(EVT_PUSH_BUTTON_MOUSEUP).value, int(PBS_DOWN));
        VantrelTest::move(button, QPoint(21, 10));
        QCOMPARE(button->getButtonStatus(), PBS_HOVER_DOWN);
        // Without this step the second click would fall into the debounce window and its clicked
        // event would be missing from the count of 2.
        m_now += 1000;
        click(button);
        QVERIFY(!button->isChecked());
        QCOMPARE(button->getButtonStatus(), PBS_NORMAL);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 2);
    }

    // The first click checks the button, and after that it ignores the mouse: no hover, no press,
    // no click. Only setChecked(false) brings it back to normal.
    void stayStyleCannotBeClickedUp()
    {
        CPushButton* button = makeButton();
        button->setButtonDownStyle(PBDS_STAY);
        focus(button);
        click(button);
        QVERIFY(button->isChecked());
        QCOMPARE(button->getButtonStatus(), PBS_DOWN);
        VantrelTest::move(button, QPoint(22, 10));  // ignored while down
        QCOMPARE(button->getButtonStatus(), PBS_DOWN);
        m_host->clear();
        // Moves past the debounce window, so the missing click event below is due to the style and
        // not to timing.
        m_now += 1000;
        click(button);
        QVERIFY(button->isChecked());
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_MOUSEDOWN), 0);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 0);
        button->setChecked(false);  // only code releases it
        QCOMPARE(button->getButtonStatus(), PBS_NORMAL);
    }

    void pressWhileDownIsIgnored()
    {
        CPushButton* button = makeButton();
        // The down status alone blocks the press; the button is neither checkable nor checked
        // here.
        button->setButtonStatus(PBS_DOWN);
        VantrelTest::press(button, QPoint(20, 10));
        // isDown is Qt's own pressed flag, so this shows that the base class did not take the
        // press either.
        QVERIFY(!button->isDown());
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_MOUSEDOWN), 0);
        QCOMPARE(button->getButtonStatus(), PBS_DOWN);
    }

    // Disabling stores the current status and enabling brings it back: the move sets hover,
    // disabled replaces it, and hover returns at the end.
    void disableSavesAndRestoresStatus()
    {
        CPushButton* button = makeButton();
        VantrelTest::move(button, QPoint(5, 5));
        button->setEnabled(false);
        QCOMPARE(button->getButtonStatus(), PBS_DISABLED);
        // A leave that arrives while the button is disabled does not touch the stored status, so
        // hover returns and not normal.
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        button->setEnabled(true);
        QCOMPARE(button->getButtonStatus(), PBS_HOVER);
    }

    void keys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("space") << int(Qt::Key_Space) << false;
        QTest::newRow("space on a toggle button") << int(Qt::Key_Space) << true;
        QTest::newRow("return") << int(Qt::Key_Return) << false;
        QTest::newRow("enter") << int(Qt::Key_Enter) << false;
    }
    // One key press gives exactly one event 5; Space still toggles.
    void keys()
    {
        QFETCH(int, key);
        QFETCH(bool, checkable);
        CPushButton* button = makeButton();
        if (checkable)
            button->setButtonDownStyle(PBDS_TOGGLE);
        focus(button);
        m_host->clear();
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 1);
        // After the first key a toggle button is checked and a plain one is not, which is exactly
        // the value of checkable. The second key unchecks the toggle button, so false is right for
        // both kinds.
        QCOMPARE(button->isChecked(), checkable);
        // Keeps the second key press out of the debounce window.
        m_now += 1000;
        QTest::keyClick(button, Qt::Key(key));
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 2);
        QCOMPARE(button->isChecked(), false);
    }

    void heldReturnClicksOnce()
    {
        CPushButton* button = makeButton();
        focus(button);
        m_host->clear();
        QTest::keyPress(button, Qt::Key_Return);
        for (int i = 0; i < 3; ++i) {
            // The last argument marks the event as auto-repeat. A held key gives one real press,
            // then events like this, then the release; only the real press may count as a click.
            QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(button, &repeat);
        }
        QTest::keyRelease(button, Qt::Key_Return);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 1);
    }

    void popupMenuReplacesPressAndClick()
    {
        CPushButton* button = makeButton(QStringLiteral("限价"));
        auto* menu = new CMenu(m_host);
        QAction* market = menu->addAction(QStringLiteral("市价"));
        QAction* limit = menu->addAction(QStringLiteral("限价"));
        market->setCheckable(true);
        limit->setCheckable(true);
        // The check mark starts on the item that does not match the button's text, so the checks
        // below prove that opening the menu moves it to the item with the same text.
        market->setChecked(true);
        button->setPopupMenu(menu);
        QVERIFY(!menu->isVisible());
        m_host->clear();
        click(button);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_MOUSEDOWN), 0);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 0);
        QVERIFY(menu->isVisible());
        QCOMPARE(menu->styleSheet(), CStyleSheetCenter::getStyle(SS_MENU, nullptr));
        QVERIFY(limit->isChecked());
        QVERIFY(!market->isChecked());
        // The menu overlaps the button's last pixel row: with a height of 30 its top is at y = 29
        // in the button's coordinates.
        QCOMPARE(menu->pos(), button->mapToGlobal(QPoint(0, button->height() - 1)));
        menu->hide();
        // Closing the menu must leave nothing of the press behind, neither a down or hover status
        // nor Qt's pressed flag.
        QCOMPARE(button->getButtonStatus(), PBS_NORMAL);
        QVERIFY(!button->isDown());
    }

    void setPopupMenuWithTheSameMenuKeepsIt()
    {
        CPushButton* button = makeButton();
        // QPointer becomes null when its object is deleted, which lets the test see whether the
        // menu is still alive.
        QPointer<CMenu> menu = new CMenu(m_host);
        menu->addAction(QStringLiteral("市价"));
        button->setPopupMenu(menu);
        // A replaced menu is deleted, so the button has to notice that old and new are the same
        // one, or it would delete the menu it is meant to keep.
        button->setPopupMenu(menu);
        // Deletions requested with deleteLater wait for the event loop. Running them here makes a
        // wrongly scheduled one show up in the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(menu);
        click(button);
        QVERIFY(menu->isVisible());
        menu->hide();

        // Replacing it deletes the old menu later.
        QPointer<CMenu> next = new CMenu(m_host);
        button->setPopupMenu(next);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!menu);
        QCOMPARE(button->popupMenu(), next.data());
    }

    void menuDeletedElsewhereIsNeverPopped()
    {
        CPushButton* button = makeButton();
        auto* menu = new CMenu(m_host);
        button->setPopupMenu(menu);
        // The menu dies while it is still set on the button. From then on popupMenu returns null,
        // and a click gives the ordinary mouse down and clicked events again.
        delete menu;
        QCOMPARE(button->popupMenu(), static_cast<CMenu*>(nullptr));
        m_host->clear();
        click(button);  // must not touch the dead menu
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_MOUSEDOWN), 1);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 1);
        // Clearing must also work when the old menu is already gone and there is nothing left to
        // delete.
        button->setPopupMenu(nullptr);
    }

    void backgroundColourFollowsStatus_data()
    {
        QTest::addColumn<int>("status");
        // The index into kBackgroundColours. Six statuses share four colours: hover down is
        // painted like hover, and down like pressed.
        QTest::addColumn<int>("state");
        QTest::newRow("normal") << int(PBS_NORMAL) << 0;
        QTest::newRow("hover") << int(PBS_HOVER) << 1;
        QTest::newRow("hover down") << int(PBS_HOVER_DOWN) << 1;
        QTest::newRow("pressed") << int(PBS_PRESSED) << 2;
        QTest::newRow("down") << int(PBS_DOWN) << 2;
        QTest::newRow("disabled") << int(PBS_DISABLED) << 3;
        // A status outside the known values falls back to the normal background.
        QTest::newRow("out of range") << 9 << 0;
    }
    void backgroundColourFollowsStatus()
    {
        QFETCH(int, status);
        QFETCH(int, state);
        CPushButton* button = makeButton(QString());
        button->setButtonStatus(EPushButtonStatus(status));
        const QImage image = button->grab().toImage();
        // Two points one pixel inside opposite corners of the 100 by 30 button. The text is empty,
        // so no glyph can cover them.
        QCOMPARE(image.pixelColor(1, 1), kBackgroundColours[state]);
        QCOMPARE(image.pixelColor(98, 28), kBackgroundColours[state]);
    }

    void focusDashFrameOnlyWhenFocusedAndNormal()
    {
        CPushButton* button = makeButton(QString());
        button->setFocueDashLineColor("clr_test_btn_dash");
        // Looks down column 2, from y = 2 to y = 26 for a height of 30. One match is enough, since
        // a dashed line leaves gaps where the background shows.
        auto dashOnLeftEdge = [button] {
            const QImage image = button->grab().toImage();
            for (int y = 2; y < button->height() - 3; ++y)
                if (image.pixelColor(2, y) == kDashColour)
                    return true;
            return false;
        };
        QVERIFY(!dashOnLeftEdge());  // no focus
        focus(button);
        QVERIFY(dashOnLeftEdge());
        // The button keeps its focus; the change of status alone must remove the frame.
        button->setButtonStatus(PBS_HOVER);
        QVERIFY(!dashOnLeftEdge());
    }

    // Icon and text form one block centred in the button, the gap between
    // them; a right icon whose gap is wider than the button sits 5 pixels
    // from the right edge. Glyph ink may stand a pixel or two inside the
    // text's box, hence the slack.
    void iconPlacement_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<int>("gap");
        QTest::newRow("left") << int(IA_LEFT) << 4;
        QTest::newRow("right") << int(IA_RIGHT) << 4;
        // 500 is more than the button's width of 120, which selects the fixed distance from the
        // right edge.
        QTest::newRow("right, gap wider than the button") << int(IA_RIGHT) << 500;
        QTest::newRow("top") << int(IA_TOP) << 3;
    }
    void iconPlacement()
    {
        QFETCH(int, align);
        QFETCH(int, gap);
        const int kSlack = 3;
        const int w = 120;
        const int h = 60;
        CPushButton* button = makeButton(QStringLiteral("撤单"));
        button->setGeometry(10, 10, w, h);
        button->setTextColorKey("clr_test_btn_text", "clr_test_btn_text", "clr_test_btn_text", "clr_test_btn_text");
        button->setIcon(QStringLiteral("img_test_btn_icon"), EIconAlign(align), gap);
        const QImage image = button->grab().toImage();
        const QRect icon = VantrelTest::boxOf(image, kIconColour);
        const QRect text = textBoxOf(image, kBackgroundColours[0]);
        QCOMPARE(icon.size(), QSize(8, 8));  // one state of the four-state strip, whole
        QVERIFY(!text.isEmpty());
        QVERIFY(!text.intersects(icon));
        // Margins on both sides of a centred extent differ by rounding only.
        auto centred = [](int first, int last, int length, int slack) {
            // Compares the margin before the extent with the one after it. An icon in rows 26 to
            // 33 of a height of 60 has 26 rows above and 60 - 1 - 33 = 26 below, a difference of
            // 0.
            return qAbs(first - (length - 1 - last)) <= slack;
        };

        switch (align) {
        case IA_LEFT:
            QVERIFY(centred(icon.top(), icon.bottom(), h, 1));
            // Both edges are inclusive, so the free columns between them are the difference less
            // one: an icon ending at 40 and text starting at 45 leave 4.
            QVERIFY(text.left() - icon.right() - 1 >= gap);
            QVERIFY(text.left() - icon.right() - 1 <= gap + kSlack);
            QVERIFY(centred(icon.left(), text.right(), w, kSlack));
            break;
        case IA_RIGHT:
            QVERIFY(centred(icon.top(), icon.bottom(), h, 1));
            if (gap > w) {
                // The last column is 119, so 5 pixels further in is 114.
                QCOMPARE(icon.right(), w - 1 - 5);
                QVERIFY(text.right() < icon.left());
            } else {
                QVERIFY(icon.left() - text.right() - 1 >= gap);
                QVERIFY(icon.left() - text.right() - 1 <= gap + kSlack);
                QVERIFY(centred(text.left(), icon.right(), w, kSlack));
            }
            break;
        // Serves the top row of the data: the icon stands above the text, so the gap is measured
        // vertically.
        default:
            QVERIFY(centred(icon.left(), icon.right(), w, 1));
            QVERIFY(text.top() - icon.bottom() - 1 >= gap);
            QVERIFY(centred(icon.top(), text.bottom(), h, kSlack));
            QVERIFY(centred(text.left(), text.right(), w, kSlack));
        }
    }

    // The text is centred in the margins; "-" and "+" sit one pixel higher.
    void horizontalTextMatchesItsLayout_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("lift");
        QTest::newRow("minus") << QStringLiteral("-") << 1;
        QTest::newRow("plus") << QStringLiteral("+") << 1;
        QTest::newRow("other") << QStringLiteral("买") << 0;
        // The lift applies only when the sign is the whole text; two minus signs stay where the
        // layout puts them.
        QTest::newRow("minus among others") << QStringLiteral("--") << 0;
    }
    // Builds the expected picture with CSimpleText and compares it pixel by pixel, so text that is
    // off by a single pixel fails.
    void horizontalTextMatchesItsLayout()
    {
        QFETCH(QString, text);
        QFETCH(int, lift);
        CPushButton* button = makeButton(text);
        button->setGeometry(10, 10, 60, 31);
        button->setTextMargin(4, 3, 2, 0);
        button->setTextColorKey("clr_test_btn_text", "clr_test_btn_text", "clr_test_btn_text", "clr_test_btn_text");
        const CSimpleText simple(text, QStringLiteral("clr_test_btn_text"), button->textFontKey());
        const QSize s = simple.getSize(false);
        // The margins are left 4, top 3, right 2 and bottom 0, which leaves 60 - 2 - 4 = 54 by 31
        // - 0 - 3 = 28 pixels for the text.
        const QRect area(4, 3, 60 - 2 - 4, 31 - 0 - 3);
        // The halves are integer divisions. Text 13 wide in the 54 pixels gets (54 - 13) / 2 = 20,
        // so it starts at x = 24.
        const QRect expected(area.left() + (area.width() - s.width()) / 2,
                             area.top() + (area.height() - s.height()) / 2 - lift, s.width(), s.height());
        QImage reference(60, 31, QImage::Format_ARGB32_Premultiplied);
        reference.fill(kBackgroundColours[0]);
        QPainter painter(&reference);
        simple.drawText(&painter, expected, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, false, false);
        painter.end();
        // Images of different formats may compare unequal even when they look alike, so the
        // grabbed one is converted to the reference's format first.
        QCOMPARE(button->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied), reference);
    }

    void verticalTextOneCharacterPerLine()
    {
        CPushButton* button = makeButton(QStringLiteral("买入卖出"));
        button->setGeometry(10, 10, 40, 150);
        button->setTextColorKey("clr_test_btn_text", "clr_test_btn_text", "clr_test_btn_text", "clr_test_btn_text");
        button->setHorizontalText(false);
        const QSize one = CSimpleText(QStringLiteral("买"), QStringLiteral("clr_test_btn_text"), button->textFontKey())
                              .getSize(false);
        const QRect box = textBoxOf(button->grab().toImage(), kBackgroundColours[0]);
        QVERIFY(box.width() <= one.width());
        // Four characters must stand below each other. With a character height of 16 the box has
        // to be taller than 48 and at most 4 * 16 + 3 * 2 = 70, the last part being three spacings
        // of 2 pixels.
        QVERIFY(box.height() > 3 * one.height());
        QVERIFY(box.height() <= 4 * one.height() + 3 * 2);

        // An icon placed at the top is not drawn for vertical text.
        button->setIcon(QStringLiteral("img_test_btn_icon"), IA_TOP, 2);
        QVERIFY(VantrelTest::boxOf(button->grab().toImage(), kIconColour).isEmpty());
        button->setIcon(QStringLiteral("img_test_btn_icon"), IA_RIGHT, 2);
        const QImage withIcon = button->grab().toImage();
        const QRect icon = VantrelTest::boxOf(withIcon, kIconColour);
        QCOMPARE(icon.size(), QSize(8, 8));  // whole: not covered by the last character
        // For vertical text the right icon follows the text in its own direction, which puts it
        // below the last character.
        QVERIFY(icon.top() > textBoxOf(withIcon, kBackgroundColours[0]).bottom());
    }

    // The text alone measures as its own size; an icon adds its extent and
    // the gap along the text's direction and widens the other one to the
    // larger of the two. getMinWidth is the extent along the direction: a
    // vertical text grows by a character's height and the 2-pixel spacing
    // per character.
    void minimumSizeHint_data()
    {
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("icon");
        QTest::newRow("horizontal") << true << false;
        QTest::newRow("horizontal with icon") << true << true;
        QTest::newRow("vertical") << false << false;
        QTest::newRow("vertical with icon") << false << true;
    }
    void minimumSizeHint()
    {
        QFETCH(bool, horizontal);
        QFETCH(bool, icon);
        const int gap = 6;
        const QSize iconSize(8, 8);
        CPushButton* button = makeButton(QStringLiteral("全部撤单"));
        button->setHorizontalText(horizontal);
        const QSize text = CSimpleText(button->text(), QString(), button->textFontKey()).getSize(false);
        // The same measured size is expected in both directions; without an icon only getMinWidth
        // tells horizontal and vertical text apart.
        QCOMPARE(button->minimumSizeHint(), text);
        const int plainMinWidth = button->getMinWidth();
        if (horizontal) {
            QCOMPARE(plainMinWidth, text.width());
        } else {
            // A button with one character less isolates what a single character adds: its height
            // plus 2, so 18 for a height of 16.
            CPushButton* shorter = makeButton(QStringLiteral("全部撤"));
            shorter->setHorizontalText(false);
            const QSize one = CSimpleText(QStringLiteral("单"), QString(), button->textFontKey()).getSize(false);
            QCOMPARE(plainMinWidth - shorter->getMinWidth(), one.height() + 2);
        }

        if (icon) {
            button->setIcon(QStringLiteral("img_test_btn_icon"), IA_LEFT, gap);
            const QSize hint = button->minimumSizeHint();
            // With text of 52 by 17, the 8 by 8 icon and a gap of 6, the horizontal hint is 66 by
            // 17 and the vertical one 52 by 31.
            if (horizontal) {
                QCOMPARE(hint.width(), text.width() + iconSize.width() + gap);
                QCOMPARE(hint.height(), qMax(text.height(), iconSize.height()));
            } else {
                QCOMPARE(hint.width(), qMax(text.width(), iconSize.width()));
                QCOMPARE(hint.height(), text.height() + iconSize.height() + gap);
            }
            QCOMPARE(button->getMinWidth(), plainMinWidth + (horizontal ? iconSize.width() : iconSize.height()) + gap);

            // A cleared icon no longer counts.
            button->clearIcon();
            QCOMPARE(button->minimumSizeHint(), text);
            QCOMPARE(button->getMinWidth(), plainMinWidth);
        }
    }

    void imageBackgroundSizesAndKeys()
    {
        auto* button = new CPushButton(QStringLiteral("img_test_btn_icon"), 3, m_host);
        // Built from an image key, the button takes the size of one state, a quarter of the 32
        // pixel strip, without any call to resize.
        QCOMPARE(button->size(), QSize(8, 8));
        button->resize(50, 20);
        button->setImage(QStringLiteral("img_test_btn_icon"));  // same key: no resize
        QCOMPARE(button->size(), QSize(50, 20));
        QVERIFY(!button->isUseColorKey());
        // This point lies outside an 8 by 8 picture drawn at the top left, so the image has to
        // follow the button's new size.
        QCOMPARE(button->grab().toImage().pixelColor(25, 10), kIconColour);
        // The key is kept although this test class registers no image under it.
        button->setJiuGongImage(QStringLiteral("img_test_absent"));
        QCOMPARE(button->imageKey(), QStringLiteral("img_test_absent"));
    }

    void defaultButtonById_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("isDefault");
        // The id alone decides this in the constructor; of the three tried here only 102 gives a
        // default button.
        QTest::newRow("ok") << 102 << true;
        QTest::newRow("cancel") << 103 << false;
        QTest::newRow("other") << 5 << false;
    }
    void defaultButtonById()
    {
        QFETCH(int, id);
        QFETCH(bool, isDefault);
        CPushButton button(kBackground, id, nullptr);
        QCOMPARE(button.isDefault(), isDefault);
        QCOMPARE(button.getID(), id);
        QCOMPARE(button.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(button.focusPolicy(), Qt::StrongFocus);
    }
};

VANTREL_TEST_MAIN(tst_CPushButton)
#include "tst_CPushButton.moc"
