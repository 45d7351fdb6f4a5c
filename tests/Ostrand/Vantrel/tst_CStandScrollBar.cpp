#include <QLabel>
#include <QListWidget>
#include <QStyleOptionSlider>
#include <QWheelEvent>

#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "CStandScrollBar.h"
#include "CStyleSheetCenter.h"
#include "EventTypes.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using VantrelTest::CRecordingWidget;

namespace {

// Exposes the handle's rectangle as the style lays it out.
class CProbeBar : public UW::CStandScrollBar
{
public:
    using UW::CStandScrollBar::CStandScrollBar;
    QRect handleRect()
    {
        QStyleOptionSlider option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    }
};

} // namespace

class TestStandScrollBar : public QObject
{
    Q_OBJECT

private slots:
    void valueChangesClimbOnlyWhenTheValueMoves()
    {
        CRecordingWidget host;
        UW::CStandScrollBar bar(7, Qt::Vertical, &host);
        bar.setRange(0, 100);
        QCOMPARE(bar.orientation(), Qt::Vertical);
        bar.setValue(40);
        bar.setValue(40);
        bar.setValue(250);
        const auto events = host.eventsOfType(UW::EVT_SCROLL_BAR_VALUE_CHANGED);
        QCOMPARE(events.size(), 2);
        QCOMPARE(events[0].id, 7);
        QCOMPARE(events[0].value, 40);
        QCOMPARE(events[1].value, 100);
    }

    void wheelSteps_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("delta");
        QTest::addColumn<int>("expectedValue");
        QTest::addColumn<QVector<int>>("delivered");
        QTest::newRow("notch forward lowers") << 50 << 120 << 49 << QVector<int>{49};
        QTest::newRow("notch back raises") << 50 << -120 << 51 << QVector<int>{51};
        QTest::newRow("half notch moves nothing") << 50 << 60 << 50 << QVector<int>{};
        QTest::newRow("two notches") << 50 << -240 << 52 << QVector<int>{52};
        // Past the end the owner hears the unclamped target once.
        QTest::newRow("past the maximum") << 100 << -120 << 100 << QVector<int>{101};
        QTest::newRow("past the minimum") << 0 << 120 << 0 << QVector<int>{-1};
    }

    void wheelSteps()
    {
        QFETCH(int, start);
        QFETCH(int, delta);
        QFETCH(int, expectedValue);
        QFETCH(QVector<int>, delivered);
        CRecordingWidget host;
        UW::CStandScrollBar bar(3, Qt::Vertical, &host);
        bar.setRange(0, 100);
        bar.setValue(start);
        host.clear();
        VantrelTest::sendWheel(&bar, delta);
        QCOMPARE(bar.value(), expectedValue);
        QVector<int> values;
        for (const auto& e : host.eventsOfType(UW::EVT_SCROLL_BAR_VALUE_CHANGED))
            values << e.value;
        QCOMPARE(values, delivered);
    }

    void wheelPastTheEndReportsOnceThenComesBack()
    {
        CRecordingWidget host;
        UW::CStandScrollBar bar(0, Qt::Vertical, &host);
        bar.setRange(0, 100);
        bar.setSingleStep(5);
        bar.setValue(100);
        host.clear();
        VantrelTest::sendWheel(&bar, -120);
        VantrelTest::sendWheel(&bar, -120);
        VantrelTest::sendWheel(&bar, 120);
        QVector<int> values;
        for (const auto& e : host.eventsOfType(UW::EVT_SCROLL_BAR_VALUE_CHANGED))
            values << e.value;
        QCOMPARE(values, (QVector<int>{105, 95}));
        QCOMPARE(bar.value(), 95);
    }

    void sliderPressDragAndReleaseClimb()
    {
        CRecordingWidget host;
        host.resize(40, 300);
        auto* bar = new CProbeBar(2, Qt::Vertical, &host);
        bar->setGeometry(0, 0, 12, 300);
        bar->setRange(0, 1000);
        bar->setPageStep(100);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        const QRect handle = bar->handleRect();
        QVERIFY(!handle.isEmpty());
        host.clear();

        QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, handle.center());
        QCOMPARE(host.count(UW::EVT_SCROLL_BAR_PRESSED), 1);
        const QPoint to = handle.center() + QPoint(0, 60);
        QMouseEvent drag(QEvent::MouseMove, to, bar->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(bar, &drag);
        QCOMPARE(host.count(UW::EVT_SCROLL_BAR_DRAGGING), 1);
        // 18 carries value() at the moment of the signal, which the owner reads.
        QCOMPARE(host.last(UW::EVT_SCROLL_BAR_DRAGGING).id, 2);
        QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, handle.center() + QPoint(0, 60));
        QCOMPARE(host.count(UW::EVT_SCROLL_BAR_RELEASED), 1);
        QVERIFY(bar->value() > 0);
        QCOMPARE(host.last(UW::EVT_SCROLL_BAR_RELEASED).value, bar->value());
        QCOMPARE(host.last(UW::EVT_SCROLL_BAR_VALUE_CHANGED).value, bar->value());
    }

    void moveLeftRightOnlyOnHorizontalBars()
    {
        CRecordingWidget host;
        UW::CStandScrollBar horizontal(0, Qt::Horizontal, &host);
        horizontal.setRange(0, 10);
        horizontal.setValue(5);
        horizontal.moveLeftRight(true);
        QCOMPARE(horizontal.value(), 4);
        horizontal.moveLeftRight(false);
        horizontal.moveLeftRight(false);
        QCOMPARE(horizontal.value(), 6);
        UW::CStandScrollBar vertical(0, Qt::Vertical, &host);
        vertical.setRange(0, 10);
        vertical.setValue(5);
        vertical.moveLeftRight(true);
        QCOMPARE(vertical.value(), 5);
    }

    void attachWidgetOnlyTouchesScrollAreas()
    {
        CRecordingWidget owner;
        auto* list = new QListWidget(&owner);
        UW::CStandScrollBar::attachWidget(&owner, list, true, false);
        auto* vertical = qobject_cast<UW::CStandScrollBar*>(list->verticalScrollBar());
        QVERIFY(vertical);
        QCOMPARE(vertical->id(), 0);
        QVERIFY(!qobject_cast<UW::CStandScrollBar*>(list->horizontalScrollBar()));

        auto* label = new QLabel(&owner);
        const int before = owner.findChildren<UW::CStandScrollBar*>().size();
        UW::CStandScrollBar::attachWidget(&owner, label, true, true);
        QCOMPARE(owner.findChildren<UW::CStandScrollBar*>().size(), before);
    }

    void styleSheetFollowsTheThemeKeys()
    {
        UW::lumaret()->setColor("clr_scrollbar_slider", QColor(1, 2, 3));
        UW::lumaret()->setSize("siz_scroll_bar_width", 17);
        UW::CStandScrollBar vertical(0, Qt::Vertical, nullptr);
        QVERIFY(vertical.styleSheet().startsWith("QScrollBar:vertical{width:17px;"));
        QVERIFY(vertical.styleSheet().contains(UW::lumaret()->getColorSheetByKey("clr_scrollbar_slider")));
        QVERIFY(vertical.styleSheet().contains(QString(40, ' ') + "QScrollBar::handle:vertical"));
        QVERIFY(vertical.styleSheet().endsWith(UW::CStyleSheetCenter::getStyle(UW::SS_MENU, nullptr)));
        UW::CStandScrollBar horizontal(0, Qt::Horizontal, nullptr);
        QVERIFY(horizontal.styleSheet().startsWith("QScrollBar:horizontal{height:17px;"));

        UW::lumaret()->setColor("clr_scrollbar_slider", QColor(9, 8, 7));
        UW::lumaret()->notifyThemeChanged();
        QVERIFY(vertical.styleSheet().contains(UW::lumaret()->getColorSheetByKey("clr_scrollbar_slider")));
        UW::lumaret()->resetTheme();
    }
};

VANTREL_TEST_MAIN(TestStandScrollBar)
#include "tst_CStandScrollBar.moc"
