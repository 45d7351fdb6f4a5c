#include <QMouseEvent>

#include "CLumaret.h"
#include "CSplitContainer.h"
#include "CSpliter.h"
#include "CSplitterHandle.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using UW::CSplitContainer;
using UW::CSpliter;

namespace {

const char* const kHandleKey = "clr_test_splitter_handle";

// A horizontal splitter of plain panes (no minimum size) with room for the
// sizes plus one-pixel handles, shown.
struct ShownSplitter
{
    explicit ShownSplitter(int panes, int length = 552)
        : splitter(kHandleKey, Qt::Horizontal)
    {
        for (int i = 0; i < panes; ++i)
            splitter.addWidget(new QWidget);
        splitter.resize(length, 80);
        splitter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splitter));
    }
    CSpliter splitter;
};

QList<int> listOf(const QVector<int>& v) { return QList<int>(v.begin(), v.end()); }

// Drags the bar of a container by (dx, dy), starting in the bar's middle.
void dragBar(CSplitContainer* c, int dx, int dy)
{
    const QPoint start = c->spliterRect().center();
    VantrelTest::drag(c, start, {start + QPoint(dx, dy)});
}

} // namespace

class TestSpliter : public QObject
{
    Q_OBJECT

private slots:
    void init() { UW::lumaret()->resetTheme(); }

    void constructionAndHandles()
    {
        CSpliter splitter(kHandleKey, Qt::Vertical);
        QCOMPARE(splitter.orientation(), Qt::Vertical);
        QCOMPARE(splitter.handleWidth(), 1);
        QVERIFY(!splitter.childrenCollapsible());
        splitter.addWidget(new QWidget);
        splitter.addWidget(new QWidget);
        auto* handle = dynamic_cast<UW::CSplitterHandle*>(splitter.handle(1));
        QVERIFY(handle);
        QCOMPARE(handle->orientation(), Qt::Vertical);
        QCOMPARE(QString::fromLatin1(handle->colorKey()), QString::fromLatin1(kHandleKey));
    }

    void handlePaintsItsThemeColour()
    {
        UW::lumaret()->setColor(QString::fromLatin1(kHandleKey), QColor(10, 200, 30));
        CSpliter splitter(kHandleKey, Qt::Horizontal);
        splitter.addWidget(new QWidget);
        splitter.addWidget(new QWidget);
        splitter.setHandleWidth(6);
        splitter.resize(200, 50);
        splitter.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splitter));
        const QImage image = splitter.handle(1)->grab().toImage();
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2), QColor(10, 200, 30));
    }

    void saveOfThreePanes()
    {
        ShownSplitter s(3);
        s.splitter.setSizes({200, 0, 350});
        QCOMPARE(s.splitter.sizes(), (QList<int>{200, 0, 350}));
        QString out;
        QVERIFY(s.splitter.saveState(out));
        QCOMPARE(out, QStringLiteral("200|0|350"));
        s.splitter.setSizes({100, 100, 350});
        s.splitter.restoreState(out);
        QCOMPARE(s.splitter.sizes(), (QList<int>{200, 0, 350}));
    }

    void saveWhenHiddenAnswersFalse()
    {
        CSpliter splitter(kHandleKey, Qt::Horizontal);
        splitter.addWidget(new QWidget);
        QString out = QStringLiteral("kept");
        QVERIFY(!splitter.saveState(out));
        QCOMPARE(out, QStringLiteral("kept"));
    }

    // Every string saveState writes restores identically.
    void savedStringsRestoreIdentically_data()
    {
        QTest::addColumn<QVector<int>>("sizes");
        QTest::newRow("one pane") << QVector<int>{552};
        QTest::newRow("two panes") << QVector<int>{1, 550};
        QTest::newRow("zero first") << QVector<int>{0, 551};
        QTest::newRow("three with a zero") << QVector<int>{200, 0, 350};
        QTest::newRow("three even") << QVector<int>{183, 183, 184};
        QTest::newRow("four with zeros") << QVector<int>{0, 549, 0, 0};
        QTest::newRow("six") << QVector<int>{10, 20, 30, 40, 50, 397};
    }

    void savedStringsRestoreIdentically()
    {
        QFETCH(QVector<int>, sizes);
        const int panes = sizes.size();
        ShownSplitter s(panes);
        int sum = 0;
        for (int v : sizes)
            sum += v;
        s.splitter.resize(sum + panes - 1, 80);
        s.splitter.setSizes(listOf(sizes));
        QString saved;
        QVERIFY(s.splitter.saveState(saved));
        QCOMPARE(s.splitter.sizes(), listOf(sizes));
        // Disturb, restore, save again: the same sizes and the same text.
        QList<int> other;
        for (int i = 0; i < panes; ++i)
            other << (i == 0 ? sum : 0);
        s.splitter.setSizes(other);
        if (panes > 1)
            QVERIFY(s.splitter.sizes() != listOf(sizes));
        s.splitter.restoreState(saved);
        QCOMPARE(s.splitter.sizes(), listOf(sizes));
        QString again;
        QVERIFY(s.splitter.saveState(again));
        QCOMPARE(again, saved);
        QVERIFY(CSpliter::parseState(saved, panes, nullptr));
    }

    // Stored strings that are not a state of this splitter change nothing.
    void malformedStringsLeaveSizesUnchanged_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("empty") << QString();
        QTest::newRow("letters") << QStringLiteral("abc");
        QTest::newRow("decimal point") << QStringLiteral("1.5");
        QTest::newRow("exponent") << QStringLiteral("1e3");
        QTest::newRow("hex") << QStringLiteral("0x10");
        QTest::newRow("negative") << QStringLiteral("-40");
        QTest::newRow("empty middle part") << QStringLiteral("120||80");
        QTest::newRow("count mismatch") << QStringLiteral("200|350");
        QTest::newRow("one part too many") << QStringLiteral("200|0|350|0");
        QTest::newRow("trailing separator") << QStringLiteral("200|0|350|");
        QTest::newRow("negative part") << QStringLiteral("200|-1|350");
        QTest::newRow("plus sign") << QStringLiteral("+200|0|350");
        QTest::newRow("space") << QStringLiteral("200| 0|350");
        QTest::newRow("other separator") << QStringLiteral("200,0,350");
        QTest::newRow("beyond int") << QStringLiteral("2147483648|0|350");
        QTest::newRow("full-width digits") << QString::fromUtf8("２００|0|350");
        QTest::newRow("arabic-indic digits") << QString::fromUtf8("٢٠٠|0|350");
        QString many = QStringLiteral("7");
        for (int i = 1; i < 10000; ++i)
            many += QStringLiteral("|7");
        QTest::newRow("10,000 parts") << many;
        QTest::newRow("10,000 digits") << QString(10000, QLatin1Char('9')) + QStringLiteral("|0|350");
    }

    void malformedStringsLeaveSizesUnchanged()
    {
        QFETCH(QString, state);
        ShownSplitter s(3);
        s.splitter.setSizes({100, 150, 300});
        const QList<int> before = s.splitter.sizes();
        QCOMPARE(before, (QList<int>{100, 150, 300}));
        QVERIFY(!CSpliter::parseState(state, 3, nullptr));
        s.splitter.restoreState(state);
        QCOMPARE(s.splitter.sizes(), before);
        QString saved;
        QVERIFY(s.splitter.saveState(saved));
        QCOMPARE(saved, QStringLiteral("100|150|300"));
    }

    void wellFormedStringsAreRead_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QVector<int>>("expected");
        QTest::newRow("plain") << QStringLiteral("200|0|350") << QVector<int>{200, 0, 350};
        QTest::newRow("leading zeros") << QStringLiteral("007|0|00") << QVector<int>{7, 0, 0};
        QTest::newRow("largest int") << QStringLiteral("2147483647|0|1") << QVector<int>{2147483647, 0, 1};
    }

    void wellFormedStringsAreRead()
    {
        QFETCH(QString, state);
        QFETCH(QVector<int>, expected);
        QList<int> sizes;
        QVERIFY(CSpliter::parseState(state, 3, &sizes));
        QCOMPARE(sizes, listOf(expected));
    }

    void emptyTextOfNoPanes()
    {
        // "" stands for a splitter without panes: saving it writes "", and
        // restoring any text changes nothing there.
        CSpliter splitter(kHandleKey, Qt::Horizontal);
        splitter.resize(100, 50);
        splitter.show();
        QString out = QStringLiteral("x");
        QVERIFY(splitter.saveState(out));
        QCOMPARE(out, QString());
        splitter.restoreState(out);
        QCOMPARE(splitter.count(), 0);
        QVERIFY(!CSpliter::parseState(QString(), 0, nullptr));
    }

    // --- CSplitContainer ---

    void containerLaysOutAndKeepsTheStableLength_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("firstStable");
        QTest::addColumn<QRect>("first");
        QTest::addColumn<QRect>("second");
        QTest::addColumn<QRect>("bar");
        QTest::addColumn<QRect>("firstAfter");
        QTest::addColumn<QRect>("secondAfter");
        // 300 x 200, bar 4, stable 100; then resized to 500 x 260.
        QTest::newRow("horizontal, first stable") << int(Qt::Horizontal) << true
            << QRect(0, 0, 100, 200) << QRect(104, 0, 196, 200) << QRect(100, 0, 4, 200)
            << QRect(0, 0, 100, 260) << QRect(104, 0, 396, 260);
        QTest::newRow("horizontal, second stable") << int(Qt::Horizontal) << false
            << QRect(0, 0, 196, 200) << QRect(200, 0, 100, 200) << QRect(196, 0, 4, 200)
            << QRect(0, 0, 396, 260) << QRect(400, 0, 100, 260);
        QTest::newRow("vertical, first stable") << int(Qt::Vertical) << true
            << QRect(0, 0, 300, 100) << QRect(0, 104, 300, 96) << QRect(0, 100, 300, 4)
            << QRect(0, 0, 500, 100) << QRect(0, 104, 500, 156);
        QTest::newRow("vertical, second stable") << int(Qt::Vertical) << false
            << QRect(0, 0, 300, 96) << QRect(0, 100, 300, 100) << QRect(0, 96, 300, 4)
            << QRect(0, 0, 500, 156) << QRect(0, 160, 500, 100);
    }

    void containerLaysOutAndKeepsTheStableLength()
    {
        QFETCH(int, orientation);
        QFETCH(bool, firstStable);
        QFETCH(QRect, first);
        QFETCH(QRect, second);
        QFETCH(QRect, bar);
        QFETCH(QRect, firstAfter);
        QFETCH(QRect, secondAfter);
        CSplitContainer c(Qt::Orientation(orientation), 4);
        auto* a = new QWidget;
        auto* b = new QWidget;
        c.setWidgets(a, b, firstStable, 100);
        QCOMPARE(a->parentWidget(), &c);
        QCOMPARE(b->parentWidget(), &c);
        c.resize(300, 200);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QCOMPARE(a->geometry(), first);
        QCOMPARE(b->geometry(), second);
        QCOMPARE(c.spliterRect(), bar);
        QCOMPARE(c.getSecondWidth(), second.width());
        c.resize(500, 260);
        QCOMPARE(a->geometry(), firstAfter);
        QCOMPARE(b->geometry(), secondAfter);
        QCOMPARE(c.stableLength(), 100);
    }

    void containerIgnoresNullPanes()
    {
        CSplitContainer c(Qt::Horizontal, 4);
        QWidget a;
        c.setWidgets(&a, nullptr, true, 80);
        QCOMPARE(c.firstWidget(), nullptr);
        QCOMPARE(c.stableLength(), 0);
        QCOMPARE(a.parentWidget(), nullptr);
        QCOMPARE(c.getSecondWidth(), 0);
    }

    void containerDragLimits_data()
    {
        QTest::addColumn<bool>("firstStable");
        QTest::addColumn<int>("dx");
        QTest::addColumn<int>("expected");
        // 300 wide, bar 4, stable 100, minimum 50; at most 300 - 21 = 279.
        QTest::newRow("first stable, right 30") << true << 30 << 130;
        QTest::newRow("first stable, left to the minimum") << true << -200 << 50;
        QTest::newRow("first stable, right to 21 outside") << true << 1000 << 279;
        QTest::newRow("second stable, towards it shortens it") << false << 30 << 70;
        QTest::newRow("second stable, away lengthens it") << false << -30 << 130;
        QTest::newRow("second stable, to the minimum") << false << 400 << 50;
        QTest::newRow("second stable, to 21 outside") << false << -1000 << 279;
    }

    void containerDragLimits()
    {
        QFETCH(bool, firstStable);
        QFETCH(int, dx);
        QFETCH(int, expected);
        CSplitContainer c(Qt::Horizontal, 4);
        auto* a = new QWidget;
        auto* b = new QWidget;
        c.setFirstMinLength(50);
        c.setWidgets(a, b, firstStable, 100);
        c.resize(300, 100);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        const QPoint start = c.spliterRect().center();
        VantrelTest::press(&c, start);
        QVERIFY(c.isDragging());
        VantrelTest::move(&c, start + QPoint(dx, 0), Qt::LeftButton);
        QCOMPARE(c.stableLength(), expected);
        QCOMPARE((firstStable ? a : b)->width(), expected);
        QCOMPARE((firstStable ? b : a)->width(), 300 - 4 - expected);
        VantrelTest::release(&c, start + QPoint(dx, 0));
        QVERIFY(!c.isDragging());
        // Moves after the release change nothing.
        VantrelTest::move(&c, start + QPoint(dx + 10, 0), Qt::LeftButton);
        QCOMPARE(c.stableLength(), expected);
    }

    void containerVerticalDragAndHoverCursor()
    {
        CSplitContainer c(Qt::Vertical, 6);
        c.setWidgets(new QWidget, new QWidget, true, 40);
        c.resize(100, 200);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        VantrelTest::move(&c, c.spliterRect().center(), Qt::LeftButton);
        QCOMPARE(c.cursor().shape(), Qt::SizeVerCursor);
        dragBar(&c, 500, 25);
        QCOMPARE(c.stableLength(), 65);
        CSplitContainer h(Qt::Horizontal, 6);
        h.setWidgets(new QWidget, new QWidget, true, 40);
        h.resize(200, 100);
        h.show();
        VantrelTest::move(&h, h.spliterRect().center(), Qt::LeftButton);
        QCOMPARE(h.cursor().shape(), Qt::SizeHorCursor);
        // A press outside the bar starts no drag.
        VantrelTest::press(&h, QPoint(5, 5));
        QVERIFY(!h.isDragging());
        // Leaving the container ends a drag.
        VantrelTest::press(&h, h.spliterRect().center());
        QVERIFY(h.isDragging());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&h, &leave);
        QVERIFY(!h.isDragging());
        QCOMPARE(h.cursor().shape(), Qt::ArrowCursor);
    }

    void containerMinimumRules()
    {
        CSplitContainer c(Qt::Horizontal, 4);
        c.setFirstMinLength(60);
        c.setWidgets(new QWidget, new QWidget, true, 20);
        QCOMPARE(c.stableLength(), 60);        // setWidgets raises to the minimum
        c.resize(300, 100);
        c.show();
        c.setStableLength(30);                 // stored unchanged
        QCOMPARE(c.stableLength(), 30);
        QCOMPARE(c.firstWidget()->width(), 30);
        dragBar(&c, 0, 0);                     // the next drag raises it again
        QCOMPARE(c.stableLength(), 60);
        c.setFirstMinLength(90);               // raises and lays out
        QCOMPARE(c.stableLength(), 90);
        QCOMPARE(c.firstWidget()->width(), 90);
        c.setFirstMinLength(10);               // never lowers
        QCOMPARE(c.stableLength(), 90);
    }

    void containerPaneVisibility()
    {
        CSplitContainer c(Qt::Horizontal, 4);
        auto* a = new QWidget;
        auto* b = new QWidget;
        c.setWidgets(a, b, false, 80);
        c.resize(300, 100);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        const QRect bar = c.spliterRect();
        c.setSecondVisible(false);
        QVERIFY(!c.secondVisible());
        QVERIFY(b->isHidden());
        QCOMPARE(a->geometry(), QRect(0, 0, 300, 100));
        QCOMPARE(c.spliterRect(), bar);
        // No drag while a pane is hidden.
        VantrelTest::press(&c, bar.center());
        QVERIFY(!c.isDragging());
        c.setSecondVisible(true);
        QCOMPARE(a->geometry(), QRect(0, 0, 216, 100));
        QCOMPARE(b->geometry(), QRect(220, 0, 80, 100));
        QVERIFY(b->isVisible());
        c.setFirstVisible(false);
        QVERIFY(a->isHidden());
        QCOMPARE(b->geometry(), QRect(0, 0, 300, 100));
        c.setSecondVisible(false);
        QVERIFY(a->isHidden());
        QVERIFY(b->isHidden());
    }

    void containerPaintsTheBarOnlyWhenVisible()
    {
        UW::lumaret()->setColor(QStringLiteral("clr_multi_splitter_default"), QColor(250, 0, 0));
        CSplitContainer c(Qt::Horizontal, 6);
        c.setWidgets(new QWidget, new QWidget, true, 50);
        c.resize(200, 40);
        c.show();
        QVERIFY(QTest::qWaitForWindowExposed(&c));
        QImage off = c.grab().toImage();
        QVERIFY(off.pixelColor(52, 20) != QColor(250, 0, 0));
        c.setSpliterVisible(true);
        QImage on = c.grab().toImage();
        QCOMPARE(on.pixelColor(52, 20), QColor(250, 0, 0));
        QCOMPARE(c.objectName(), QStringLiteral("vomb_telmora_splitcontainer"));
    }
};

VANTREL_TEST_MAIN(TestSpliter)
#include "tst_CSpliter.moc"
