/*
 * Checks layout, scrolling, the hide animation and removal in CVScrollWidgetList against pixel
 * positions worked out by hand. A Fixture builds the list inside a recording host, shows it and
 * lays it out, so a test starts from a settled state. The tests then act through the list, its
 * scroll bar or wheel events, and read back widget geometry, contentHeight(), hideParam() and the
 * end events that the host has counted. The hide animation is mostly advanced by calling slotTimer
 * through step(), which makes its progress independent of the clock. After widgets are removed,
 * updateUi() has to run before positions or heights are read.
 */
#include <QPainter>
#include <QTimer>
#include <QWheelEvent>

#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "CScrollBar.h"
#include "CVScrollWidgetList.h"
#include "CVswlDefualtSplitter.h"
#include "EventTypes.h"
#include "ThemeFixtures.h"
#include "VantrelTest.h"

using UW::CVScrollWidgetList;
using VantrelTest::CRecordingWidget;

namespace {

const QFlags<UW::EVScrollWidgetFlag> kBar(UW::VSWF_SCROLL_BAR);

// A list of widgets of the given heights in a shown host, 200 wide, with a
// 16-pixel bar from the theme.
struct Fixture
{
    CRecordingWidget host;
    // Owned by host as its Qt parent, so the fixture does not delete it.
    CVScrollWidgetList* list;
    UW::CVswlDefualtSplitter splitter;

    Fixture(const QVector<int>& heights, int viewHeight, int band, QFlags<UW::EVScrollWidgetFlag> flags = kBar)
        : splitter(band)
    {
        // The constructor body runs after themeReset has been built, so the override falls within
        // its lifetime. In a list 200 wide, a shown bar leaves 184 pixels for the widgets.
        UW::lumaret()->setSize(QStringLiteral("siz_scroll_bar_width"), 16);
        host.resize(400, 600);
        list = new CVScrollWidgetList(flags, &host);
        // A band of 0 leaves the list without a splitter, for tests that want touching widgets or
        // install a splitter of their own.
        if (band > 0)
            list->setSplitter(&splitter);
        for (int h : heights) {
            auto* w = new QWidget;
            w->resize(50, h);
            list->addWidget(w);
        }
        host.show();
        list->setGeometry(0, 0, 200, viewHeight);
        // Lays the list out at once, so a test can read geometry without running the event loop
        // first.
        list->updateUi();
    }

    QWidget* at(int i) { return list->getWidgetAt(i); }
    // Finds the animation timer by its 20 ms interval among the active timers. The search covers
    // all descendants, so the interval is what tells it from a timer of the scroll bar or a child
    // widget. Null means that no animation is running.
    QTimer* hideTimer()
    {
        for (QTimer* timer : list->findChildren<QTimer*>()) {
            if (timer->isActive() && timer->interval() == 20)
                return timer;
        }
        return nullptr;
    }
    // Runs one animation tick synchronously. The slot is called by name, so renaming it still
    // compiles and shows up only as a failed check here. That failure returns from step() alone,
    // and the calling test goes on.
    void step() { QVERIFY(QMetaObject::invokeMethod(list, "slotTimer")); }
    int atEnd() const { return host.count(UW::EVT_VSCROLL_WIDGET_LIST_AT_END); }

    VantrelTest::ThemeReset themeReset;  // last: the theme goes back before the widgets die
};

// Sends one wheel event with an angle delta and no pixel delta. Qt passes an ignored wheel event
// on to the parent widget, so a false result means that neither the target nor its host took it.
void wheel(QWidget* target, int delta, bool* accepted)
{
    QWheelEvent event(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
    *accepted = event.isAccepted();
}

} // namespace

// Qt Test runs the private slots as tests; the slot ending in _data supplies the rows for the test
// of the same name.
class TestVScrollWidgetList : public QObject
{
    Q_OBJECT

private slots:
    void contentRangeAndEnd()
    {
        // Bands lie between widgets: 100 + 10 + 100 + 10 + 100 = 320, and the bar's maximum is 320
        // - 150 = 170. The third widget starts at 220, below the view, so it is hidden and not
        // merely placed outside.
        Fixture f({100, 100, 100}, 150, 10);
        QCOMPARE(f.list->contentHeight(), 320); // no band after the last widget
        QVERIFY(f.list->isScrollBarShown());
        QCOMPARE(f.list->scrollBar()->geometry(), QRect(184, 0, 16, 150));
        QCOMPARE(f.list->scrollBar()->maximum(), 170);
        QCOMPARE(f.list->scrollBar()->pageStep(), 150);
        QCOMPARE(f.at(0)->geometry(), QRect(0, 0, 184, 100));
        QCOMPARE(f.at(1)->geometry(), QRect(0, 110, 184, 100));
        QVERIFY(f.at(2)->isHidden());
        QCOMPARE(f.atEnd(), 0);

        f.list->scrollBar()->setValue(170);
        QCOMPARE(f.atEnd(), 1);
        QCOMPARE(f.at(2)->geometry(), QRect(0, 220 - 170, 184, 100));
        QVERIFY(f.at(0)->isHidden());
        // The end is reported by every layout made at the bottom, not just by the scroll that got
        // there. A repeated updateUi(), a change of width alone and a child's relayout request add
        // one event each.
        f.list->updateUi();
        QCOMPARE(f.atEnd(), 2);
        f.list->resize(210, 150);
        QCOMPARE(f.atEnd(), 3);
        VantrelTest::CRecordingDeliverer child(f.list);
        child.send(UW::EVT_WIDGET_LIST_RELAYOUT);
        QCOMPARE(f.atEnd(), 4);
        QCOMPARE(f.host.count(UW::EVT_WIDGET_LIST_RELAYOUT), 0); // consumed
    }

    void withoutTheBarNothingScrolls()
    {
        // Without the flag there is no bar object at all, so widgets get the full 200 pixels.
        // Content beyond the view cannot be reached, and no end is reported although the content
        // is higher than the view.
        Fixture f({100, 100, 100}, 150, 10, QFlags<UW::EVScrollWidgetFlag>());
        QVERIFY(!f.list->scrollBar());
        QCOMPARE(f.at(0)->geometry(), QRect(0, 0, 200, 100));
        QVERIFY(!f.at(1)->isHidden()); // starts at 110, within the view
        QVERIFY(f.at(2)->isHidden());
        bool accepted = true;
        wheel(f.list, -120, &accepted);
        QVERIFY(!accepted);
        QCOMPARE(f.at(0)->y(), 0);
        QCOMPARE(f.atEnd(), 0);
    }

    void wheelMovesByTheDelta()
    {
        Fixture f({100, 100, 100}, 150, 10);
        bool accepted = false;
        wheel(f.list, -120, &accepted);
        QVERIFY(accepted);
        QCOMPARE(f.list->scrollBar()->value(), 120);
        QCOMPARE(f.at(1)->y(), 110 - 120);
        // The angle delta is used as pixels. A second 120 would lead to 240, but the bar clamps it
        // to 170, which is the end and is reported.
        wheel(f.list, -120, &accepted);
        QCOMPARE(f.list->scrollBar()->value(), 170);
        QCOMPARE(f.atEnd(), 1);
    }

    // A 100 pixel widget loses 7 pixels a step: 14 steps take 98, and the 15th finishes. The view
    // of 600 holds everything, so no scroll offset mixes into the positions.
    void hideAnimationCollapsesInFifteenSteps()
    {
        Fixture f({100, 100, 100}, 600, 10);
        QVERIFY(!f.list->isScrollBarShown());
        f.list->hideWidget(1);
        QVERIFY(f.list->hideParam().m_bHiding);
        QVERIFY(!f.list->hideParam().m_bLastVisible);
        QVERIFY(f.hideTimer());
        for (int step = 1; step <= 14; ++step) {
            f.step();
            QCOMPARE(f.list->hideParam().m_nHiddenHeight, 7 * step);
            QCOMPARE(f.at(2)->y(), 220 - 7 * step);
            QVERIFY(!f.at(1)->isHidden());
        }
        // The last step also drops the band. The widget below jumps from 220 - 98 = 122 to 110,
        // which is the 2 pixels left over plus the band of 10.
        f.step();
        QVERIFY(f.at(1)->isHidden());
        QCOMPARE(f.at(2)->y(), 110);
        QCOMPARE(f.list->contentHeight(), 210);
        QVERIFY(!f.list->hideParam().m_bHiding);
        QCOMPARE(f.list->hideParam().m_nIndex, -1);
        QVERIFY(!f.hideTimer());
    }

    void hideAnimationRunsOnItsTimer()
    {
        Fixture f({100, 100, 100}, 600, 10);
        QElapsedTimer clock;
        clock.start();
        f.list->hideWidget(2);
        QVERIFY(f.list->hideParam().m_bLastVisible);
        QTRY_VERIFY_WITH_TIMEOUT(!f.list->hideParam().m_bHiding, 3000);
        // Fifteen ticks of 20 ms make 300 ms, and one tick of slack is allowed. The test sets only
        // this lower bound; the 3 second limit above catches an animation that never ends.
        QVERIFY(clock.elapsed() >= 15 * 20 - 20);
        QVERIFY(f.at(2)->isHidden());
        QCOMPARE(f.list->contentHeight(), 210);
    }

    void removalKeepsHiddenWidgetsHidden()
    {
        Fixture f({100, 100, 100, 100}, 600, 10);
        QWidget* hidden = f.at(3);
        f.list->hideWidget(3);
        QTRY_VERIFY_WITH_TIMEOUT(!f.list->hideParam().m_bHiding, 3000);
        QVERIFY(hidden->isHidden());
        // Removing the first widget moves the hidden one from index 3 to 2. The hidden state has
        // to move along with it, or the next layout would show it again.
        f.list->removeWidgetAt(0);
        f.list->updateUi();
        QCOMPARE(f.at(2), hidden);
        QVERIFY(hidden->isHidden());
        QVERIFY(!f.at(0)->isHidden() && !f.at(1)->isHidden());
    }

    // With no visible widget below to pull up, the collapsing widget moves instead: from 110 to
    // 103 after one step, while the content shrinks from 210 to 203.
    void lastVisibleSlidesUpItself()
    {
        Fixture f({100, 100}, 600, 10);
        f.list->hideWidget(1);
        f.step();
        QCOMPARE(f.at(1)->y(), 110 - 7);
        QCOMPARE(f.list->contentHeight(), 210 - 7);
    }

    void secondHideDuringAnimationIsImmediate()
    {
        Fixture f({100, 100, 100}, 600, 10);
        f.list->hideWidget(0);
        // One animation runs at a time. This call does not replace the one on widget 0; it drops
        // widget 2 and its band at once. That leaves 210, less the 7 pixels of the first step.
        f.list->hideWidget(2);
        QCOMPARE(f.list->hideParam().m_nIndex, 0);
        f.step();
        QVERIFY(f.at(2)->isHidden());
        QCOMPARE(f.list->contentHeight(), 210 - 7);
    }

    void hidingAgainReplaysTheCollapse()
    {
        Fixture f({100, 100, 100}, 600, 10);
        f.list->hideWidget(1);
        for (int i = 0; i < 15; ++i)
            f.step();
        QCOMPARE(f.list->contentHeight(), 210);
        // Hiding a widget that is already hidden starts over from its full height, so until the
        // first tick it is visible and the content is back at 320.
        f.list->hideWidget(1);
        f.list->updateUi();
        QCOMPARE(f.list->contentHeight(), 320); // takes its room back
        QVERIFY(!f.at(1)->isHidden());
    }

    // Hidden widgets take no room: the bar follows the laid-out content,
    // and the widgets are still placed when what is left fits the view.
    void barFollowsLaidOutContent()
    {
        // The content is 300 against a view of 250. Hiding one widget leaves 200, which fits, so
        // the bar goes away and the others widen from 184 to 200.
        Fixture f({100, 100, 100}, 250, 0);
        QVERIFY(f.list->isScrollBarShown());
        f.list->hideWidget(0);
        for (int i = 0; i < 15; ++i)
            f.step();
        QVERIFY(!f.list->isScrollBarShown());
        QVERIFY(f.list->scrollBar()->isHidden());
        QCOMPARE(f.list->contentHeight(), 200);
        QCOMPARE(f.at(1)->geometry(), QRect(0, 0, 200, 100));
        QCOMPARE(f.at(2)->geometry(), QRect(0, 100, 200, 100));
        QVERIFY(f.list->scrollBar()->maximum() >= 0);
    }

    // The end of an animation runs pending events; one of them may start the
    // next animation, which must survive.
    void animationStartedWhileEventsRunSurvives()
    {
        Fixture f({100, 100, 100}, 600, 10);
        f.list->hideWidget(1);
        for (int i = 0; i < 14; ++i)
            f.step();
        CVScrollWidgetList* list = f.list;
        // Queued, so it waits until the 15th step runs pending events. The new animation then
        // starts while the old one is still finishing, and cleaning up the old one must not reset
        // the new state or stop its timer.
        QMetaObject::invokeMethod(list, [list] { list->hideWidget(0); }, Qt::QueuedConnection);
        f.step();
        QVERIFY(f.list->hideParam().m_bHiding);
        QCOMPARE(f.list->hideParam().m_nIndex, 0);
        QVERIFY(f.hideTimer());
        QTRY_VERIFY_WITH_TIMEOUT(!f.list->hideParam().m_bHiding, 3000);
        QVERIFY(f.at(0)->isHidden());
        QCOMPARE(f.at(2)->y(), 0);
    }

    void removeOrClearCancelsTheAnimation_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("removeWidgetAt") << 0;
        QTest::newRow("removeLastWidget") << 1;
        QTest::newRow("clearWidgets") << 2;
        QTest::newRow("clearWidgetsAndReserve") << 3;
    }

    void removeOrClearCancelsTheAnimation()
    {
        QFETCH(int, how);
        Fixture f({100, 100, 100}, 600, 10);
        // The animated widget is also the last one, so removing by index 2 and removing the last
        // widget both hit it.
        f.list->hideWidget(2);
        f.step();
        if (how == 0)
            f.list->removeWidgetAt(2);
        else if (how == 1)
            f.list->removeLastWidget();
        else if (how == 2)
            f.list->clearWidgets(true);
        else
            f.list->clearWidgetsAndReserve();
        QVERIFY(!f.list->hideParam().m_bHiding);
        QCOMPARE(f.list->hideParam().m_nIndex, -1);
        QVERIFY(!f.hideTimer());
        f.step(); // a late tick finds nothing to do
        f.list->updateUi();
        QVERIFY(f.list->getWidgetCount() <= 2);
    }

    void removeKeepsOthersAndGettersGuardIndexes()
    {
        Fixture f({100, 100, 100}, 150, 10);
        QWidget* middle = f.at(1);
        // A removed widget is hidden but not deleted; the test deletes it at the end, while the
        // list still exists. A null pointer or an index out of range is ignored.
        f.list->removeWidgetAt(middle);
        QVERIFY(middle->isHidden());
        QCOMPARE(f.list->getWidgetCount(), 2);
        f.list->removeWidgetAt(nullptr);
        f.list->removeWidgetAt(7);
        QCOMPARE(f.list->getWidgetCount(), 2);
        QVERIFY(!f.list->getWidgetAt(2));
        QVERIFY(!f.list->getWidgetAt(-1));
        // Scrolling before the owner relayouts must not read past the widgets.
        f.list->scrollBar()->setValue(100);
        f.list->updateUi();
        QCOMPARE(f.list->contentHeight(), 210);
        delete middle;
    }

    void clearWidgetsAndReserveKeepsTheTop()
    {
        Fixture f({100, 100, 100, 100}, 150, 10);
        // The first two widgets survive the clear. The others leave the list's count but stay its
        // Qt children, and the scroll position returns to 0.
        f.list->setTopReserveWidgetCount(2);
        f.list->scrollBar()->setValue(100);
        QWidget* third = f.at(2);
        f.list->clearWidgetsAndReserve();
        QCOMPARE(f.list->getWidgetCount(), 2);
        QCOMPARE(f.list->scrollBar()->value(), 0);
        QVERIFY(f.list->scrollBar()->isHidden());
        QCOMPARE(third->parent(), f.list); // neither hidden nor deleted by the list
        f.list->updateUi();
        QCOMPARE(f.list->contentHeight(), 210);

        f.list->clearWidgets(false);
        QCOMPARE(f.list->getWidgetCount(), 0);
        QVERIFY(!f.list->getLastWidget());
    }

    void showWidgetAtScrollsTheLeastNeeded()
    {
        Fixture f({100, 300, 100, 100}, 150, 10);
        // content 100+10+300+10+100+10+100 = 630, maximum 480
        QCOMPARE(f.list->scrollBar()->maximum(), 480);
        f.list->showWidgetAt(0);
        QCOMPARE(f.list->scrollBar()->value(), 0); // in view already
        f.list->showWidgetAt(1); // taller than the view: top aligned
        QCOMPARE(f.list->scrollBar()->value(), 110);
        // The widget spans 530 to 630, below a view that starts at 110. Scrolling stops as soon as
        // its lower edge shows, at 630 - 150 = 480. Widget 2 then lies above the view, so its top
        // is aligned instead.
        f.list->showWidgetAt(3); // bottom aligned: 630 - 150
        QCOMPARE(f.list->scrollBar()->value(), 480);
        f.list->showWidgetAt(2); // top aligned: 420
        QCOMPARE(f.list->scrollBar()->value(), 420);
        f.list->showWidgetAt(99);
        QCOMPARE(f.list->scrollBar()->value(), 420);
    }

    void shrinkingClampsThroughTheBar()
    {
        Fixture f({100, 100, 100}, 150, 10);
        f.list->scrollBar()->setValue(170);
        // It is the scroll range that shrinks here: the taller view cuts the maximum from 170 to
        // 320 - 250 = 70. The value has to follow, or the last widget would sit too high with a
        // gap below.
        f.list->resize(200, 250);
        QCOMPARE(f.list->scrollBar()->maximum(), 70);
        QCOMPARE(f.list->scrollBar()->value(), 70);
        QCOMPARE(f.at(2)->y(), 220 - 70);
    }

    void hidePartialHidesTheCutWidgetBelow()
    {
        Fixture f({100, 100, 100}, 150, 10, kBar | UW::VSWF_HIDE_PARTIAL);
        QVERIFY(!f.at(0)->isHidden());
        QVERIFY(f.at(1)->isHidden()); // 110..210 is cut by the lower edge
        // The view now covers 60 to 210. A widget that ends exactly on the lower edge counts as
        // whole, and being cut by the upper edge does not hide a widget.
        f.list->scrollBar()->setValue(60);
        QVERIFY(!f.at(0)->isHidden()); // cut by the upper edge: shown
        QVERIFY(!f.at(1)->isHidden()); // 110..210 ends at 60 + 150
    }

    void heightForASize()
    {
        Fixture f({100, 100, 100}, 150, 10);
        QSize size(200, 150);
        // Three times 100 + 10 gives 330, ten more than contentHeight(). The given height makes no
        // difference, whether the content fits in it or not.
        QCOMPARE(f.list->getHeight(size), 330); // keeps the band after the last widget
        QSize roomy(200, 1000);
        QCOMPARE(f.list->getHeight(roomy), 330);
    }

    void bandsArePaintedBySplitter()
    {
        // Declared before the fixture, so it is destroyed after the list that points to it.
        struct CRedSplitter : UW::IVScrollWidgetSplitter
        {
            int getSplitterHeight() const override { return 10; }
            void paintSplitter(QPainter* painter, const QRect* rect) const override
            {
                painter->fillRect(*rect, Qt::red);
            }
        } red;
        Fixture f({100, 100, 100}, 150, 0);
        f.list->setSplitter(&red);
        f.list->updateUi();
        const QImage image = f.list->grab().toImage();
        // The first band covers y 100 to 110, so 105 is in its middle, while 50 lies inside the
        // first widget. The positions assume a device pixel ratio of 1.
        QCOMPARE(image.pixelColor(20, 105), QColor(Qt::red));
        QVERIFY(image.pixelColor(20, 50) != QColor(Qt::red));
    }
};

VANTREL_TEST_MAIN(TestVScrollWidgetList)
#include "tst_CVScrollWidgetList.moc"
