/*
 * Checks how event widgets pass events up to a parent, and the helpers around them. A test
 * subclass opens the protected send call, and recording widgets higher up count what arrives by
 * type number, so a count shows which way an event went. The link follows the widget tree: plain
 * widgets in between are skipped, a moved widget reports to its new place, and a link set by hand
 * wins. Other tests cover placing an inner child, walking descendants, switching fonts, converting
 * text and the box layouts.
 */
#include <QLineEdit>
#include <QVBoxLayout>

#include "CEventWidgetT.h"
#include "CHBoxLayout.h"
#include "CLineEdit.h"  // declares the library's CEventWidgetT<QLineEdit>
#include "CLumaretChangeHandler.h"
#include "CRecordingDeliverer.h"
#include "CVantrel.h"
#include "CVBoxLayout.h"
#include "EventTypes.h"
#include "VantrelTest.h"
#include "WidgetUtils.h"

using VantrelTest::CRecordingDeliverer;
using VantrelTest::CRecordingWidget;

namespace {

using CEventLineEdit = UW::CEventWidgetT<QLineEdit>;

// Exposes the protected sender side of an event widget.
class CSender : public UW::CEventWidgetT<QWidget>
{
public:
    explicit CSender(QWidget* parent = nullptr) : UW::CEventWidgetT<QWidget>(parent, Qt::WindowFlags()) {}
    // Id, value, text and data stay empty, so the type number alone identifies the event in the
    // recorders.
    void send(int type) { deliverEvent(type, 0, 0, QString(), nullptr); }
};

// A themed widget that counts its font switches.
class CFontCounter : public QWidget, public UW::CLumaretChangeHandler
{
public:
    explicit CFontCounter(QWidget* parent) : QWidget(parent) {}
    // No font is changed here; the counter just shows whether the walk reached this widget, and
    // how often.
    void setFixFont() override { ++calls; }
    int calls = 0;
};

// Sends an event from its destructor, while its parent is being destroyed.
class CSendsWhenDying : public UW::CVantrel
{
public:
    explicit CSendsWhenDying(QWidget* parent) : UW::CVantrel(QStringLiteral("dying"), false, parent) {}
    // Qt deletes child widgets in the parent's ~QWidget, after the parent's CVantrel destructor
    // has run. A delivery to the parent at this point would use an object that is already partly
    // destroyed.
    ~CSendsWhenDying() override { deliverEvent(999, 0, 0, QString(), nullptr); }
};

} // namespace

class TestEventWidget : public QObject
{
    Q_OBJECT

private slots:
    void innerLayout_data()
    {
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<QSize>("childSize");
        QTest::addColumn<QSize>("widgetSize");
        QTest::addColumn<QRect>("expected");
        // The margins are left 2, top 3, right 4 and bottom 5: 100 - 2 - 4 = 94 wide and 50 - 3 -
        // 5 = 42 high.
        QTest::newRow("stretch with margins") << true << QSize(10, 10) << QSize(100, 50) << QRect(2, 3, 94, 42);
        // Odd remainders round down: (101 - 30) / 2 gives 35 and (21 - 10) / 2 gives 5.
        QTest::newRow("fixed centred") << false << QSize(30, 10) << QSize(101, 21) << QRect(35, 5, 30, 10);
        // A child that is too wide is neither shrunk nor pinned to the left edge: (100 - 120) / 2
        // = -10, so it overhangs by 10 on both sides.
        QTest::newRow("fixed wider than widget") << false << QSize(120, 10) << QSize(100, 20) << QRect(-10, 5, 120, 10);
    }

    void innerLayout()
    {
        QFETCH(bool, stretch);
        QFETCH(QSize, childSize);
        QFETCH(QSize, widgetSize);
        QFETCH(QRect, expected);
        CSender widget;
        auto* child = new QWidget;
        child->resize(childSize);
        if (stretch)
            widget.setInnerStretchWidget(child, 2, 3, 4, 5);
        else
            widget.setInnerFixWidget(child);
        // The child was created without a parent; both setters must adopt it, which also makes the
        // widget its owner.
        QCOMPARE(child->parentWidget(), static_cast<QWidget*>(&widget));
        widget.resize(widgetSize);
        // Qt holds back the resize event of a hidden widget until it is shown, so the child's
        // geometry is read after this call.
        widget.show();
        QCOMPARE(child->geometry(), expected);
    }

    void deletedInnerChildIsForgotten()
    {
        CSender widget;
        auto* child = new QWidget;
        widget.setInnerStretchWidget(child, 1, 1, 1, 1);
        widget.resize(50, 50);
        delete child;
        widget.resize(60, 60); // must not touch the deleted child
        QVERIFY(widget.findChildren<QWidget*>().isEmpty());
    }

    void laterInnerChildReplacesTheFirst()
    {
        CSender widget;
        widget.resize(100, 50);
        // Shown first, so that each later resize sends its event at once.
        widget.show();
        auto* first = new QWidget;
        widget.setInnerStretchWidget(first, 2, 3, 4, 5);
        widget.resize(200, 100);
        // At 200 x 100 the first child is 194 x 92. Were it still managed, the resize back to 100
        // x 50 would shrink it to 94 x 42, so an unchanged geometry proves it was let go.
        const QRect firstGeometry = first->geometry();
        auto* second = new QWidget;
        second->resize(20, 20);
        widget.setInnerFixWidget(second);
        widget.resize(100, 50);
        // The 20 x 20 child is centred: (100 - 20) / 2 = 40 and (50 - 20) / 2 = 15.
        QCOMPARE(second->pos(), QPoint(40, 15));
        QCOMPARE(first->geometry(), firstGeometry);
    }

    void focusInSendsActivatedOnce()
    {
        CRecordingWidget host;
        auto* edit = new CEventLineEdit(&host, Qt::WindowFlags());
        // Sending the event directly makes the test independent of the active window and of real
        // keyboard focus.
        QFocusEvent focusIn(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(edit, &focusIn);
        const auto events = host.eventsOfType(UW::EVT_WIDGET_ACTIVATED);
        QCOMPARE(events.size(), 1);
        const auto last = events.last();
        QCOMPARE(last.id, 0);
        QCOMPARE(last.value, 0);
        QVERIFY(last.text.isEmpty());
        // The cast to QWidget* comes first because void pointers compare plain addresses, and the
        // base parts of an object with several bases can lie at different ones.
        QCOMPARE(last.data, static_cast<void*>(static_cast<QWidget*>(edit)));
    }

    void reparentingMovesTheChain()
    {
        CRecordingWidget a;
        CRecordingWidget b;
        auto* sender = new CSender(&a);
        sender->send(200);
        sender->setParent(&b);
        sender->send(201);
        QCOMPARE(a.count(200), 1);
        QCOMPARE(a.count(201), 0);
        QCOMPARE(b.count(201), 1);
        // Without a parent the event has no receiver and must simply vanish. Nobody owns the
        // sender from here on, hence the delete below.
        sender->setParent(nullptr);
        sender->send(202);
        QCOMPARE(a.count(202) + b.count(202), 0);
        delete sender;
    }

    // Qt tells only the container of its parent change; the widgets inside
    // must still report to the window they now live in, also after the old
    // window is gone.
    void movedPlainContainerFollowsItsNewWindow()
    {
        auto* oldWindow = new CRecordingWidget;
        CRecordingWidget newWindow;
        auto* plain = new QWidget(oldWindow);
        auto* sender = new CSender(plain);
        sender->send(310);
        QCOMPARE(oldWindow->count(310), 1);
        plain->setParent(&newWindow);
        sender->send(311);
        QCOMPARE(oldWindow->count(311), 0);
        QCOMPARE(newWindow.count(311), 1);
        // The plain container has moved out, so it and the sender survive this delete. A link
        // still aimed at the old window would now point at freed memory.
        delete oldWindow;
        sender->send(312);
        QCOMPARE(newWindow.count(312), 1);
    }

    void redirectedLinkIsKept()
    {
        CRecordingWidget parent;
        CRecordingWidget elsewhere;
        auto* sender = new CSender(&parent);
        // The widget parent stays the same; only the event link is turned elsewhere, and it must
        // win over the parent.
        sender->setParentDeliverer(&elsewhere);
        sender->send(320);
        QCOMPARE(elsewhere.count(320), 1);
        QCOMPARE(parent.count(320), 0);
    }

    void plainContainerDoesNotCutTheChain()
    {
        CRecordingWidget host;
        auto* plain = new QWidget(&host);
        auto* sender = new CSender(plain);
        sender->send(300);
        QCOMPARE(host.count(300), 1);
    }

    void noDeliveryToADyingParent()
    {
        CRecordingWidget grandParent;
        // The middle widget is the one that dies. The grandparent stays alive and would count the
        // event if it climbed past the dying parent.
        auto* parent = new UW::CVantrel(QStringLiteral("p"), false, &grandParent);
        new CSendsWhenDying(parent);
        delete parent;
        QCOMPARE(grandParent.count(999), 0);
    }

    void enumChildrenIsPreOrder()
    {
        QWidget root;
        root.setObjectName("root");
        auto* a = new QWidget(&root);
        a->setObjectName("a");
        auto* a1 = new QWidget(a);
        a1->setObjectName("a1");
        new QObject(a); // not a widget: skipped
        auto* b = new QWidget(&root);
        b->setObjectName("b");
        QStringList visited;
        CSender::enumChildrenRecursive(&root, [&](QWidget* w) { visited << (w ? w->objectName() : "null"); });
        // A parent comes before its children, and siblings follow in creation order.
        QCOMPARE(visited, QStringList({"root", "a", "a1", "b"}));
        visited.clear();
        // A null root still causes one call, with a null widget, which is why the callback tests
        // its argument.
        CSender::enumChildrenRecursive(nullptr, [&](QWidget* w) { visited << (w ? w->objectName() : "null"); });
        QCOMPARE(visited, QStringList({"null"}));
    }

    void hasChildWidget()
    {
        CSender grand;
        auto* parent = new QWidget(&grand);
        auto* child = new QWidget(parent);
        // The relation is strict, so a widget does not contain itself. The static form takes both
        // widgets; the member form uses its own widget as the ancestor.
        QVERIFY(!CSender::hasChildWidget(child, child));
        QVERIFY(grand.hasChildWidget(child));
        QVERIFY(!CSender::hasChildWidget(nullptr, child));
        QVERIFY(!grand.hasChildWidget(nullptr));
    }

    void fixFontReachesDescendantsButNotRoot()
    {
        CFontCounter root(nullptr);
        auto* child = new CFontCounter(&root);
        // The themed grandchild sits below a plain widget, so the walk has to go on through
        // widgets without a font handler.
        auto* plain = new QWidget(&root);
        auto* grandChild = new CFontCounter(plain);
        UW::setAllChildrenFixFont(&root);
        UW::setAllChildrenFixFont(nullptr);
        QCOMPARE(root.calls, 0);
        QCOMPARE(child->calls, 1);
        QCOMPARE(grandChild->calls, 1);
    }

    void inShowFollowsShowAndHide()
    {
        CSender widget;
        QVERIFY(!widget.isInShow());
        widget.show();
        QVERIFY(widget.isInShow());
        widget.hide();
        QVERIFY(!widget.isInShow());
    }

    void toStdString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("empty") << QString() << QByteArray();
        QTest::newRow("ascii") << QString("abc") << QByteArray("abc");
        // Two characters of three bytes each: the result is UTF-8, whatever the local encoding.
        QTest::newRow("chinese") << QString::fromUtf8("全选") << QByteArray("\xe5\x85\xa8\xe9\x80\x89");
        // The explicit length 5 keeps the NUL and "cd" inside the QString; the conversion then
        // ends at the NUL, leaving two bytes.
        QTest::newRow("stops at NUL") << QString::fromUtf8("ab\0cd", 5) << QByteArray("ab");
    }

    void toStdString()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, expected);
        QCOMPARE(QByteArray::fromStdString(UW::toStdString(text)), expected);
    }

    void boxLayoutsPassEventsToTheirOwner()
    {
        CRecordingWidget owner;
        auto* layout = new UW::CVBoxLayout(&owner);
        // The reporter's parent is the layout, so the event takes two steps: from the reporter to
        // the layout, then to the owner.
        CRecordingDeliverer reporter(layout);
        reporter.send(400);
        QCOMPARE(owner.count(400), 1);

        QWidget plain;
        // Declared after its widget and so destroyed before it; the other way round the widget
        // would delete a layout that lives on the stack. A plain QWidget receives no events, so
        // the link stays null.
        UW::CHBoxLayout plainLayout(&plain);
        QCOMPARE(plainLayout.parentDeliverer(), static_cast<UW::CEventDeliverer*>(nullptr));
        UW::CHBoxLayout noParent;
        QCOMPARE(noParent.parentDeliverer(), static_cast<UW::CEventDeliverer*>(nullptr));
    }
};

VANTREL_TEST_MAIN(TestEventWidget)
#include "tst_CEventWidgetT.moc"
