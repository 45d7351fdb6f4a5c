/*
 * Checks how CVantrel passes mouse and activation events to its parents, applies its mouse rule
 * and spreads the active state to its children, and how CVantrelEx paints its frame. CProbe is
 * used as a receiver that records event types and can change the mouse parameter before the sender
 * sees it again. CDirect calls the widget's own event handler, which keeps Qt's propagation to the
 * parent out of the result. Where a parent chain is tested, a recording host at its top shows what
 * got past the widgets below.
 */
#include <QMouseEvent>
#include <QSignalSpy>

#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "CVantrel.h"
#include "CVantrelEx.h"
#include "CVantrelMouseEventParam.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using VantrelTest::CRecordingWidget;

namespace {

// A base widget that records what reaches its handler and its onActive calls.
class CProbe : public UW::CVantrel
{
public:
    explicit CProbe(QWidget* parent = nullptr, QStringList* log = nullptr)
        : UW::CVantrel(QStringLiteral("vomb_telmora_vantrel"), false, parent), m_log(log)
    {
    }
    using UW::CVantrel::procMouseEvent;

    QVector<int> handled;
    // These two are written into each mouse parameter that arrives, so a test can switch them
    // between events.
    bool clearProcess = false;
    bool setHandled = false;

protected:
    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        handled.append(type);
        // The data pointer has no type of its own, so it is cast only for types 13 to 16; others
        // may carry null, as the activation event does. The flags are set before the base handler
        // runs, whose result decides whether the event goes further up.
        if (auto* param = (type >= 13 && type <= 16) ? static_cast<UW::CVantrelMouseEventParam*>(data) : nullptr) {
            if (clearProcess)
                param->m_bProcMouseEvent = false;
            if (setHandled)
                param->m_bHandled = true;
        }
        return UW::CVantrel::handleEvent(type, id, value, text, data);
    }
    // The base version is not called. The order of the logged names is the order in which the
    // widgets were notified.
    void onActive() override
    {
        if (m_log)
            *m_log << objectName();
    }

private:
    QStringList* m_log;
};

// A base widget whose own handler can be called without Qt's propagation
// to the parent widget, so the acceptance it leaves can be read.
class CDirect : public UW::CVantrel
{
public:
    using UW::CVantrel::CVantrel;
    bool handleDirectly(QEvent* event) { return UW::CVantrel::event(event); }
};

// Sends one mouse event at (5, 5) and returns whether it ended up accepted. With direct set, the
// widget must be a CDirect, because the cast is not checked.
bool sendMouse(QWidget* widget, QEvent::Type type, bool direct = false)
{
    QMouseEvent event(type, QPointF(5, 5), widget->mapToGlobal(QPoint(5, 5)), Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    // Qt creates events as accepted. Clearing that first means that, on the direct path, a true
    // result can come only from the widget's handler.
    event.setAccepted(false);
    if (direct)
        static_cast<CDirect*>(widget)->handleDirectly(&event);
    else
        QCoreApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

} // namespace

class TestVantrel : public QObject
{
    Q_OBJECT

private slots:
    void constructorDefaults()
    {
        UW::CVantrel widget;
        QCOMPARE(widget.objectName(), QString("vomb_telmora_vantrel"));
        QCOMPARE(widget.mouseEventRule(), UW::MER_DELIVER);
        QCOMPARE(widget.focusPolicy(), Qt::NoFocus);
        QVERIFY(widget.hasMouseTracking());
        QVERIFY(!widget.testAttribute(Qt::WA_OpaquePaintEvent));
        QCOMPARE(widget.font(), *UW::lumaret()->getFont("fnt_default_normal"));
        QVERIFY(!widget.isActive());
        // The framed class leaves the object name empty, whatever its first argument is. The
        // second argument is what sets the opaque paint attribute, which the default widget above
        // does not have.
        UW::CVantrelEx framed("abc", true, nullptr);
        QVERIFY(framed.objectName().isEmpty());
        QVERIFY(framed.testAttribute(Qt::WA_OpaquePaintEvent));
    }

    // host > top-level base widget > base widget > base widget
    void childMouseEventsStopAtTheFirstWindow()
    {
        CRecordingWidget host;
        auto* top = new CProbe(&host);
        // The window flag makes it top-level but keeps its Qt parent. The deliverer link to the
        // host is therefore intact, and a press that fails to arrive there was stopped on purpose.
        top->setWindowFlags(Qt::Window);
        auto* middle = new CProbe(top);
        auto* inner = new CProbe(middle);
        QVERIFY(top->isWindow());
        QCOMPARE(top->parentDeliverer(), static_cast<UW::CEventDeliverer*>(&host));

        QVERIFY(sendMouse(inner, QEvent::MouseButtonPress));
        // Comparing the whole list also proves that the press came once. Had it been left
        // unaccepted, Qt would have passed it to the parent widget, which could then have
        // delivered it again.
        QCOMPARE(middle->handled, QVector<int>{UW::EVT_WIDGET_MOUSEDOWN});
        QCOMPARE(top->handled, QVector<int>{UW::EVT_WIDGET_MOUSEDOWN});
        QCOMPARE(host.count(UW::EVT_WIDGET_MOUSEDOWN), 0);

        // Double-clicks are not consumed by base widgets.
        sendMouse(inner, QEvent::MouseButtonDblClick);
        QCOMPARE(host.count(UW::EVT_WIDGET_MOUSEDBLCLICK), 1);
    }

    void mouseRules_data()
    {
        QTest::addColumn<int>("rule");
        QTest::addColumn<bool>("delivered");
        QTest::addColumn<bool>("accepted");
        // Delivery and acceptance are separate: the accept rule swallows the event without telling
        // the parent, and the deliver rule does both.
        QTest::newRow("ignore") << int(UW::MER_IGNORE) << false << false;
        QTest::newRow("deliver") << int(UW::MER_DELIVER) << true << true;
        QTest::newRow("accept") << int(UW::MER_ACCEPT) << false << true;
    }

    void mouseRules()
    {
        QFETCH(int, rule);
        QFETCH(bool, delivered);
        QFETCH(bool, accepted);
        CRecordingWidget host;
        auto* widget = new CDirect(QStringLiteral("w"), false, &host);
        widget->setMouseEventRule(UW::EMouseEventRule(rule));
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseMove}) {
            // Cleared for each type, so the size below stands for one event and not for a running
            // total.
            host.clear();
            QCOMPARE(sendMouse(widget, type, true), accepted);
            QCOMPARE(host.events().size(), delivered ? 1 : 0);
        }
    }

    void moveOnAWindowDeliversNothing()
    {
        CRecordingWidget host;
        auto* window = new CDirect(QStringLiteral("w"), false, &host);
        window->setWindowFlags(Qt::Window);
        // Under the default deliver rule the move is still accepted, although the host hears
        // nothing of it.
        QVERIFY(sendMouse(window, QEvent::MouseMove, true));
        QCOMPARE(host.count(UW::EVT_WIDGET_MOUSEMOVE), 0);
        // Under the ignore rule a window leaves a move untouched: an event
        // that arrives accepted stays accepted, while a press is ignored.
        window->setMouseEventRule(UW::MER_IGNORE);
        // Built by hand because sendMouse() clears the accepted flag, while this check needs an
        // event that starts out accepted.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        window->handleDirectly(&move);
        QVERIFY(move.isAccepted());
        QVERIFY(!sendMouse(window, QEvent::MouseButtonPress, true));
    }

    // Delivery is synchronous, so the sender can read m_bHandled afterwards. If the receiver left
    // it unset, the original cursor returns; if it was set, the current cursor stays as it is.
    void deliveredPressRestoresTheCursorUnlessHandled()
    {
        CProbe receiver;
        auto* widget = new UW::CVantrel(QStringLiteral("w"), false, &receiver);
        widget->setOriginalCursor(Qt::PointingHandCursor);
        widget->setCursor(Qt::IBeamCursor);
        sendMouse(widget, QEvent::MouseButtonPress);
        QCOMPARE(widget->cursor().shape(), Qt::PointingHandCursor);

        receiver.setHandled = true;
        widget->setCursor(Qt::IBeamCursor);
        sendMouse(widget, QEvent::MouseButtonPress);
        QCOMPARE(widget->cursor().shape(), Qt::IBeamCursor);
    }

    void receiverCanStopTheSendersOwnHandling()
    {
        CProbe receiver;
        auto* widget = new CProbe(&receiver);
        // The receiver clears m_bProcMouseEvent in the parameter, and the sender then reports it
        // through procMouseEvent(). The answer holds for one event: the release, which the
        // receiver leaves alone, turns it back to true.
        receiver.clearProcess = true;
        sendMouse(widget, QEvent::MouseButtonPress);
        QVERIFY(!widget->procMouseEvent());
        receiver.clearProcess = false;
        sendMouse(widget, QEvent::MouseButtonRelease);
        QVERIFY(widget->procMouseEvent());
    }

    void setActiveReportsInPostOrder()
    {
        QStringList order;
        CRecordingWidget host;
        auto* parent = new CProbe(&host, &order);
        parent->setObjectName("parent");
        auto* child = new CProbe(parent, &order);
        child->setObjectName("child");
        auto* grandChild = new CProbe(child, &order);
        grandChild->setObjectName("grandChild");
        // Activation goes down through children that are base widgets themselves. A plain QWidget
        // in between ends that path, so the probe behind it stays inactive.
        auto* plain = new QWidget(parent);
        auto* hidden = new CProbe(plain, &order);
        hidden->setObjectName("behind a plain widget");
        QSignalSpy spy(parent, &UW::CVantrel::sig_activeChanged);

        QVERIFY(parent->setActive(true, false));
        // Children come before their parent, so when a widget is notified, the whole branch below
        // it is already active.
        QCOMPARE(order, QStringList({"grandChild", "child", "parent"}));
        QVERIFY(child->isActive() && grandChild->isActive());
        QVERIFY(!hidden->isActive());
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        // Each active widget's 0 climbs past its (consenting) parents to the host.
        QCOMPARE(host.count(UW::EVT_WIDGET_ACTIVATED), 3);
        QCOMPARE(host.last(UW::EVT_WIDGET_ACTIVATED).data, nullptr);
    }

    void setActiveSemantics_data()
    {
        QTest::addColumn<bool>("initial");
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("force");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<int>("events");
        QTest::addColumn<int>("calls"); // onActive calls and signals
        // Three results are kept apart. The return value tells whether the state changed, even
        // when forced; the event is sent on every activation and never on deactivation; onActive()
        // and the signal need a change or force.
        QTest::newRow("activate") << false << true << false << true << 1 << 1;
        QTest::newRow("again, no force") << true << true << false << false << 1 << 0;
        QTest::newRow("again, forced") << true << true << true << false << 1 << 1;
        QTest::newRow("deactivate forced") << true << false << true << true << 0 << 0;
        QTest::newRow("deactivate twice") << false << false << false << false << 0 << 0;
    }

    void setActiveSemantics()
    {
        QFETCH(bool, initial);
        QFETCH(bool, active);
        QFETCH(bool, force);
        QFETCH(bool, changed);
        QFETCH(int, events);
        QFETCH(int, calls);
        QStringList order;
        CRecordingWidget host;
        auto* widget = new CProbe(&host, &order);
        // Brings the widget into its starting state. What this call reports is cleared below, and
        // the spy is created later still, so the counts cover the tested call alone.
        if (initial)
            widget->setActive(true, false);
        host.clear();
        order.clear();
        QSignalSpy spy(widget, &UW::CVantrel::sig_activeChanged);
        QCOMPARE(widget->setActive(active, force), changed);
        QCOMPARE(widget->isActive(), active);
        QCOMPARE(host.count(UW::EVT_WIDGET_ACTIVATED), events);
        QCOMPARE(order.size(), calls);
        QCOMPARE(spy.count(), calls);
    }

    void framedPanelPaintsFrameAndTitle()
    {
        UW::CLumaret* theme = UW::lumaret();
        const QColor border(200, 10, 10), panel(10, 200, 10);
        theme->setColor("clr_border_default", border);
        theme->setColor("clr_global_panel_bg", panel);
        UW::CVantrelEx framed("abc", false, nullptr);
        framed.resize(200, 100);
        const QImage image = framed.grab().toImage();
        // Restored before the checks, because a failing QCOMPARE returns at once and would leave
        // the changed colours to later tests. The image has already been taken.
        theme->resetTheme();
        QCOMPARE(image.pixelColor(100, 90), border);      // bottom edge of the inset frame
        QCOMPARE(image.pixelColor(10, 50), border);       // left edge
        // The frame runs 10 pixels inside the 200 by 100 widget, so its top edge lies at y 10. At
        // x 20 the title box has painted over that line in the panel colour; at x 150 the short
        // title has ended and the line shows again.
        QCOMPARE(image.pixelColor(20, 10), panel);        // the title box covers the top edge
        QCOMPARE(image.pixelColor(150, 10), border);      // right of the title
    }
};

VANTREL_TEST_MAIN(TestVantrel)
#include "tst_CVantrel.moc"
