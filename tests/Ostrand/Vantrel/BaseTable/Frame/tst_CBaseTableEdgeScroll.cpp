#include <QPoint>
#include <QScrollBar>
#include <QTimer>

#include "CBaseTableEdgeScroll_p.h"
#include "VantrelTest.h"

using UW::CBaseTableEdgeScroll;

namespace {

// A horizontal bar over 0..100 at the given value, moved by a scroller.
struct CFixture
{
    QScrollBar bar{Qt::Horizontal};
    CBaseTableEdgeScroll scroll;

    explicit CFixture(int value)
    {
        bar.setRange(0, 100);
        bar.setValue(value);
        scroll.setBar(&bar);
    }
};

const int kWidth = 400;

} // namespace

class TestBaseTableEdgeScroll : public QObject
{
    Q_OBJECT

private slots:
    void startStep_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("step");  // bar range 0..100
        QTest::newRow("left side") << 0 << 400 << 50 << -10;
        QTest::newRow("last pixel of the left zone") << 5 << 400 << 50 << -10;
        QTest::newRow("first pixel inside") << 6 << 400 << 50 << 0;
        QTest::newRow("middle") << 200 << 400 << 50 << 0;
        QTest::newRow("last pixel inside") << 393 << 400 << 50 << 0;
        QTest::newRow("first pixel of the right zone") << 394 << 400 << 50 << 10;
        QTest::newRow("right side") << 399 << 400 << 50 << 10;
        QTest::newRow("left of the view") << -30 << 400 << 50 << -10;
        QTest::newRow("right of the view") << 450 << 400 << 50 << 10;
        QTest::newRow("left edge at the minimum") << 3 << 400 << 0 << 0;
        QTest::newRow("right edge at the maximum") << 397 << 400 << 100 << 0;
        QTest::newRow("left edge at the maximum") << 3 << 400 << 100 << -10;
        QTest::newRow("right edge at the minimum") << 397 << 400 << 0 << 10;
        QTest::newRow("narrow view, both zones: left first") << 4 << 8 << 50 << -10;
        QTest::newRow("narrow view, right zone") << 7 << 8 << 50 << 10;
        QTest::newRow("narrow view, left at the minimum falls to the right") << 4 << 8 << 0 << 10;
    }

    void startStep()
    {
        QFETCH(int, x);
        QFETCH(int, width);
        QFETCH(int, value);
        QFETCH(int, step);
        QCOMPARE(CBaseTableEdgeScroll::startStep(x, width, value, 0, 100), step);
    }

    void inside_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("inside");
        QTest::newRow("left zone") << 5 << 400 << false;
        QTest::newRow("first pixel inside") << 6 << 400 << true;
        QTest::newRow("last pixel inside") << 393 << 400 << true;
        QTest::newRow("right zone") << 394 << 400 << false;
        QTest::newRow("left of the view") << -1 << 400 << false;
        QTest::newRow("view narrower than both zones") << 6 << 10 << false;
    }

    void inside()
    {
        QFETCH(int, x);
        QFETCH(int, width);
        QFETCH(bool, inside);
        QCOMPARE(CBaseTableEdgeScroll::inside(x, width), inside);
    }

    void cutStep_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("minimum");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<int>("cut");  // maximum 100
        QTest::newRow("right, room for a whole step") << 10 << 50 << 0 << true << 10;
        QTest::newRow("right, exactly a step left") << 10 << 90 << 0 << true << 10;
        QTest::newRow("right, less than a step left") << 10 << 95 << 0 << true << 5;
        QTest::newRow("right, at the maximum") << 10 << 100 << 0 << false << 10;
        QTest::newRow("right, past the maximum") << 10 << 120 << 0 << false << 10;
        QTest::newRow("left, room for a whole step") << -10 << 50 << 0 << true << -10;
        QTest::newRow("left, less than a step left") << -10 << 3 << 0 << true << -3;
        QTest::newRow("left, at the minimum") << -10 << 0 << 0 << false << -10;
        QTest::newRow("left, raised minimum") << -10 << 25 << 20 << true << -5;
        QTest::newRow("no step") << 0 << 50 << 0 << false << 0;
    }

    void cutStep()
    {
        QFETCH(int, step);
        QFETCH(int, value);
        QFETCH(int, minimum);
        QFETCH(bool, goesOn);
        QFETCH(int, cut);
        QCOMPARE(CBaseTableEdgeScroll::cutStep(step, value, minimum, 100), goesOn);
        QCOMPARE(step, cut);
    }

    void startsAtAnEdgeAndTicksToTheEnd_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("values");  // after each tick
        QTest::newRow("left") << 2 << 25 << QList<int>({15, 5, 0});
        QTest::newRow("right") << 398 << 75 << QList<int>({85, 95, 100});
    }

    void startsAtAnEdgeAndTicksToTheEnd()
    {
        QFETCH(int, x);
        QFETCH(int, value);
        QFETCH(QList<int>, values);
        CFixture f(value);
        bool running = false;
        f.scroll.tryStart(true, QPoint(x, 5), kWidth, &running);
        QVERIFY(running);
        QVERIFY(f.scroll.timer()->isActive());
        QCOMPARE(f.scroll.timer()->interval(), 30);
        QCOMPARE(f.scroll.step(), x < 200 ? -10 : 10);
        for (int expected : values) {
            f.scroll.tick();
            QCOMPARE(f.bar.value(), expected);
            QVERIFY(f.scroll.timer()->isActive());
        }
        f.scroll.tick();
        QVERIFY(!f.scroll.timer()->isActive());
        QCOMPARE(f.bar.value(), values.last());
    }

    void theTimerDrivesTheTicks()
    {
        CFixture f(40);
        f.scroll.tryStart(true, QPoint(1, 5), kWidth, nullptr);
        QTRY_COMPARE(f.bar.value(), 0);
        QTRY_VERIFY(!f.scroll.timer()->isActive());
    }

    void startsOnlyWhereItCanScroll_data()
    {
        QTest::addColumn<bool>("barShown");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("value");
        QTest::newRow("bar hidden") << false << 2 << 50;
        QTest::newRow("cursor inside") << true << 200 << 50;
        QTest::newRow("left edge at the minimum") << true << 2 << 0;
        QTest::newRow("right edge at the maximum") << true << 398 << 100;
    }

    void startsOnlyWhereItCanScroll()
    {
        QFETCH(bool, barShown);
        QFETCH(int, x);
        QFETCH(int, value);
        CFixture f(value);
        bool running = false;
        f.scroll.tryStart(barShown, QPoint(x, 5), kWidth, &running);
        QVERIFY(!running);
        QVERIFY(!f.scroll.timer()->isActive());
        QCOMPARE(f.bar.value(), value);
    }

    void withoutABarNothingStarts()
    {
        CBaseTableEdgeScroll scroll;
        bool running = false;
        scroll.tryStart(true, QPoint(2, 5), kWidth, &running);
        QVERIFY(!running);
        QVERIFY(!scroll.timer()->isActive());
        scroll.tick();  // must not touch a bar
        QVERIFY(!scroll.timer()->isActive());
    }

    void aRunningScrollKeepsRunningAndReportsIt()
    {
        CFixture f(50);
        f.scroll.tryStart(true, QPoint(2, 5), kWidth, nullptr);
        bool running = false;
        f.scroll.tryStart(true, QPoint(200, 5), kWidth, &running);
        QVERIFY(running);
        QVERIFY(f.scroll.timer()->isActive());
        QCOMPARE(f.scroll.step(), -10);
    }

    void stopsOnlyBackInside()
    {
        CFixture f(50);
        f.scroll.tryStart(true, QPoint(2, 5), kWidth, nullptr);
        f.scroll.tryStop(3, kWidth);
        QVERIFY(f.scroll.timer()->isActive());
        f.scroll.tryStop(398, kWidth);
        QVERIFY(f.scroll.timer()->isActive());
        f.scroll.tryStop(200, kWidth);
        QVERIFY(!f.scroll.timer()->isActive());
        f.scroll.tryStop(200, kWidth);  // already stopped
        QVERIFY(!f.scroll.timer()->isActive());

        f.scroll.tryStart(true, QPoint(2, 5), kWidth, nullptr);
        f.scroll.stop();
        QVERIFY(!f.scroll.timer()->isActive());
        QCOMPARE(f.bar.value(), 50);
    }

    void destroyedWhileRunning()
    {
        QScrollBar bar(Qt::Horizontal);
        bar.setRange(0, 100);
        bar.setValue(50);
        {
            CBaseTableEdgeScroll scroll;
            scroll.setBar(&bar);
            scroll.tryStart(true, QPoint(2, 5), kWidth, nullptr);
            QVERIFY(scroll.timer()->isActive());
        }
        QTest::qWait(80);  // no tick may reach the scroller that is gone
        QCOMPARE(bar.value(), 50);
    }
};

VANTREL_TEST_MAIN(TestBaseTableEdgeScroll)
#include "tst_CBaseTableEdgeScroll.moc"
