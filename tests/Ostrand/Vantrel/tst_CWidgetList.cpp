#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "CWidgetList.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using UW::CWidgetList;

namespace {

QWidget* sized(int w, int h, int minimumWidth = 0)
{
    auto* widget = new QWidget;
    widget->resize(w, h);
    widget->setMinimumWidth(minimumWidth);
    return widget;
}

// Sends event 109 as the host would, from a child of the list.
class CChildSender : public UW::CEventDeliverer
{
public:
    explicit CChildSender(UW::CEventDeliverer* parent) : UW::CEventDeliverer(parent) {}
    void send(int type) { deliverEvent(type, 0, 0, QString(), nullptr); }
};

} // namespace

class TestWidgetList : public QObject
{
    Q_OBJECT

private slots:
    void stretchSharesTheFreeLength_data()
    {
        QTest::addColumn<int>("minimumOfFirstStretch");
        QTest::addColumn<QVector<int>>("xs");
        QTest::addColumn<QVector<int>>("widths");
        QTest::newRow("plain") << 0 << QVector<int>{6, 62, 110} << QVector<int>{50, 42, 84};
        // The first stretch widget is pushed to its minimum; the last takes what is left.
        QTest::newRow("minimum raises") << 60 << QVector<int>{6, 62, 128} << QVector<int>{50, 60, 66};
    }

    void stretchSharesTheFreeLength()
    {
        QFETCH(int, minimumOfFirstStretch);
        QFETCH(QVector<int>, xs);
        QFETCH(QVector<int>, widths);
        CWidgetList list(Qt::Horizontal, nullptr);
        list.resize(200, 40);
        list.show();
        QWidget* fixed = sized(50, 20);
        QWidget* one = sized(10, 20, minimumOfFirstStretch);
        QWidget* two = sized(10, 20);
        list.addFixedWidget(fixed, UW::WAN_FILL, true);
        list.addStretchWidget(one, 1, UW::WAN_FILL, true);
        list.addStretchWidget(two, 2, UW::WAN_FILL, true);
        const QVector<QWidget*> widgets{fixed, one, two};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(widgets[i]->x(), xs[i]);
            QCOMPARE(widgets[i]->width(), widths[i]);
            QCOMPARE(widgets[i]->y(), 6);
            QCOMPARE(widgets[i]->height(), 28);
        }
    }

    void anchorsPlaceAcross_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("start") << int(UW::WAN_START) << QRect(6, 6, 30, 11);
        QTest::newRow("center") << int(UW::WAN_CENTER) << QRect(6, 20, 30, 11); // 6 + (39 - 11) / 2
        QTest::newRow("end") << int(UW::WAN_END) << QRect(6, 34, 30, 11);
        QTest::newRow("other value as end") << 7 << QRect(6, 34, 30, 11);
        QTest::newRow("fill") << int(UW::WAN_FILL) << QRect(6, 6, 30, 39);
    }

    void anchorsPlaceAcross()
    {
        QFETCH(int, anchor);
        QFETCH(QRect, expected);
        CWidgetList list(Qt::Horizontal, nullptr);
        list.resize(100, 51);
        QWidget* widget = sized(30, 11);
        list.addFixedWidget(widget, UW::EWidgetAnchor(anchor), true);
        QCOMPARE(widget->geometry(), expected);
    }

    void followsShowAndHideOfItsWidgets()
    {
        CWidgetList list(Qt::Horizontal, nullptr);
        list.resize(300, 30);
        list.show();
        QWidget* a = sized(40, 10);
        QWidget* late = sized(40, 10);
        QWidget* c = sized(40, 10);
        list.addFixedWidget(a, UW::WAN_FILL, true);
        list.addFixedWidget(late, UW::WAN_FILL, false); // hidden after reparenting: no room yet
        list.addFixedWidget(c, UW::WAN_FILL, true);
        QCOMPARE(c->x(), 6 + 40 + 6);
        late->show();
        QCOMPARE(late->x(), 52);
        QCOMPARE(c->x(), 98);
        late->hide();
        QCOMPARE(c->x(), 52);

        // A force-shown widget keeps its room when hidden behind the list's back.
        a->hide();
        QCOMPARE(c->x(), 52);
    }

    void removedWidgetsNoLongerTakeRoom()
    {
        CWidgetList list(Qt::Horizontal, nullptr);
        list.resize(300, 30);
        list.show();
        QWidget* a = sized(40, 10);
        QWidget* b = sized(40, 10);
        list.addFixedWidget(a, UW::WAN_FILL, false);
        list.addFixedWidget(b, UW::WAN_FILL, false);
        a->show();
        b->show();
        list.clear();
        QCOMPARE(list.count(), 0);
        QVERIFY(a->isHidden());
        a->show(); // the filter passes it through: nothing to lay out
        QCOMPARE(list.count(), 0);

        list.addFixedWidget(b, UW::WAN_FILL, true);
        list.removeAllWidgets();
        QVERIFY(b->isHidden());
        QCOMPARE(list.removeWidget(b), -1);
    }

    void deletedChildLeavesTheList()
    {
        CWidgetList list(Qt::Horizontal, nullptr);
        list.resize(300, 30);
        list.show();
        QWidget* a = sized(40, 10);
        QWidget* b = sized(40, 10);
        list.addFixedWidget(a, UW::WAN_FILL, true);
        list.addFixedWidget(b, UW::WAN_FILL, true);
        delete a;
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.widgetAt(0), b);
        list.resize(310, 30); // lays out without the deleted widget
        QCOMPARE(b->x(), 6);
    }

    void insertAtBadIndexIsIgnored()
    {
        CWidgetList list(Qt::Horizontal, nullptr);
        list.addFixedSpace(10);
        QWidget* w = sized(40, 10);
        QCOMPARE(list.insertFixedWidget(5, w, UW::WAN_FILL, true), 5);
        QCOMPARE(list.insertStretchWidget(-1, w, 1, UW::WAN_FILL, true), -1);
        QCOMPARE(list.count(), 1);
        delete w;
    }

    void spacesAndRemoval()
    {
        CWidgetList list(Qt::Vertical, nullptr);
        list.addFixedSpace(10);
        QWidget* w = sized(20, 30);
        list.addFixedWidget(w, UW::WAN_FILL, true);
        list.removeWidgetAt(0); // a space stays
        QCOMPARE(list.count(), 2);
        list.removeWidgetAt(5);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.popWidgetAt(0), static_cast<QWidget*>(nullptr));
        QCOMPARE(list.count(), 1);
        QCOMPARE(list.popWidgetAt(0), w);
        QCOMPARE(w->parentWidget(), static_cast<QWidget*>(&list));
        QCOMPARE(list.popWidgetAt(-1), static_cast<QWidget*>(nullptr));
    }

    void naturalSize_data()
    {
        QTest::addColumn<bool>("visibleOnly");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("all items") << false << QSize(6 + 30 + 40 + 2 * 6 + 6, 6 + 25 + 6);
        QTest::newRow("visible only") << true << QSize(6 + 30 + 6 + 6, 6 + 20 + 6);
    }

    void naturalSize()
    {
        QFETCH(bool, visibleOnly);
        QFETCH(QSize, expected);
        CWidgetList list(Qt::Horizontal, nullptr);
        list.addFixedWidget(sized(30, 20), UW::WAN_START, true);
        list.addFixedWidget(sized(40, 25), UW::WAN_START, false); // not shown
        QCOMPARE(list.getSize(visibleOnly), expected);
        if (visibleOnly)
            QCOMPARE(list.minimumSizeHint(), expected);
    }

    void stretchChangesWaitForARelayout()
    {
        CWidgetList list(Qt::Horizontal, nullptr);
        list.resize(200, 30);
        QWidget* a = sized(10, 10);
        QWidget* b = sized(10, 10);
        list.addStretchWidget(a, 1, UW::WAN_FILL, true);
        list.addStretchWidget(b, 1, UW::WAN_FILL, true);
        const int before = a->width();
        list.changeStretch(a, 3);
        QCOMPARE(a->width(), before);
        list.reset();
        QVERIFY(a->width() > before);
        list.resetOldStretch(a);
        QCOMPARE(a->width(), before);
    }

    void relayoutEventMeasuresAgainAndIsConsumed()
    {
        VantrelTest::CRecordingWidget host;
        auto* list = new CWidgetList(Qt::Horizontal, &host);
        list->resize(300, 30);
        QWidget* a = sized(40, 10);
        QWidget* b = sized(40, 10);
        list->addFixedWidget(a, UW::WAN_FILL, true);
        list->addFixedWidget(b, UW::WAN_FILL, true);
        a->resize(70, 10);
        CChildSender sender(list);
        sender.send(UW::EVT_WIDGET_LIST_RELAYOUT);
        QCOMPARE(b->x(), 6 + 70 + 6);
        QCOMPARE(host.count(UW::EVT_WIDGET_LIST_RELAYOUT), 0);
        sender.send(UW::EVT_WIDGET_MOUSEDBLCLICK);
        QCOMPARE(host.count(UW::EVT_WIDGET_MOUSEDBLCLICK), 1);
    }

    void orientationChangeMeasuresAlongTheNewAxis()
    {
        CWidgetList list(Qt::Horizontal, nullptr);
        list.resize(100, 200);
        QWidget* a = sized(40, 15);
        QWidget* b = sized(40, 15);
        list.addFixedWidget(a, UW::WAN_START, true);
        list.addFixedWidget(b, UW::WAN_START, true);
        list.setOrientation(Qt::Vertical);
        QCOMPARE(b->pos(), QPoint(6, 6 + 15 + 6));
    }

    void backgroundColourFromTheTheme()
    {
        UW::lumaret()->setColor("clr_test_list_bg", QColor(1, 2, 3));
        CWidgetList list(Qt::Horizontal, QStringLiteral("clr_test_list_bg"), nullptr);
        list.resize(40, 20);
        QCOMPARE(list.grab().toImage().pixelColor(20, 10), QColor(1, 2, 3));
        QCOMPARE(list.objectName(), QString("vomb_telmora_widgetlist"));
        QCOMPARE(list.mouseEventRule(), UW::MER_IGNORE);
    }
};

VANTREL_TEST_MAIN(TestWidgetList)
#include "tst_CWidgetList.moc"
