/*
 * Checks how a tool bar adds up the width its items need and where it places them, and how a group
 * box keeps its layout below the title strip. The bar tests set the theme's item margin to 4, so
 * each expected width is a sum that can be followed by hand: both outer margins, the items, and
 * one margin between neighbours. Items go through the bar into its widget list, whose geometry is
 * compared with the same sums. Painting is checked on single pixels of a grabbed image.
 */
#include <QPointer>
#include <QVBoxLayout>

#include "CBaseToolBar.h"
#include "CGroupBox.h"
#include "CImageWidget.h"
#include "CLumaret.h"
#include "CWidgetList.h"
#include "VantrelTest.h"

using UW::CBaseToolBar;
using UW::CGroupBox;

namespace {

// The widget has no parent yet; the test hands it to a bar.
QWidget* item(int w, int h = 16)
{
    auto* widget = new QWidget;
    widget->resize(w, h);
    return widget;
}

} // namespace

class TestBaseToolBar : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        UW::lumaret()->resetTheme();
        // Has to follow the reset, which would otherwise discard it, and has to come before any
        // bar is built.
        UW::lumaret()->setSize(QStringLiteral("siz_tool_bar_item_margin"), 4);
    }

    // Only -1 asks for the theme's height. Zero is a real height and must not be treated as unset.
    void heightRule_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("fromTheme");
        QTest::newRow("-1 takes the theme") << -1 << true;
        QTest::newRow("0 stays") << 0 << false;
        QTest::newRow("40 stays") << 40 << false;
    }

    void heightRule()
    {
        QFETCH(int, height);
        QFETCH(bool, fromTheme);
        UW::lumaret()->setSize(QStringLiteral("siz_tool_bar_size"), 33);
        CBaseToolBar bar(nullptr, height);
        QCOMPARE(bar.height(), fromTheme ? 33 : height);
        // Equal limits mean the height is fixed, so a surrounding layout cannot stretch the bar.
        QCOMPARE(bar.minimumHeight(), bar.maximumHeight());
        QCOMPARE(bar.objectName(), QStringLiteral("vomb_birchelwander_basetoolbar"));
        // An empty bar still needs its two outer margins, 4 + 4.
        QCOMPARE(bar.actualWidth(), 8);
        QCOMPARE(bar.itemMargin(), 4);
    }

    void actualWidthOfItemsAndSeparator()
    {
        CBaseToolBar bar(nullptr, 30);
        bar.resize(300, 30);
        bar.addToolItem(item(30));
        bar.addSeperator();
        bar.addToolItem(item(50));
        bar.show();
        QCOMPARE(bar.widgetList()->count(), 3);
        auto* separator = dynamic_cast<UW::CImageWidget*>(bar.widgetList()->widgetAt(1));
        QVERIFY(separator);
        QCOMPARE(separator->width(), 2);
        // The separator counts as an item 2 wide with a margin on each side. The right-hand side
        // adds up to 98.
        QCOMPARE(bar.actualWidth(), 8 + 30 + 4 + 2 + 4 + 50);  // 98
        // The list fills the bar; the items are lined up and centred across it.
        QCOMPARE(bar.widgetList()->geometry(), QRect(0, 0, 300, 30));
        // Across the bar the item is centred: (30 - 16) / 2 = 7. Along it, the separator starts at
        // 4 + 30 + 4 = 38 and the last item at 38 + 2 + 4 = 44.
        QCOMPARE(bar.widgetList()->widgetAt(0)->geometry(), QRect(4, 7, 30, 16));
        QCOMPARE(separator->x(), 38);
        QCOMPARE(bar.widgetList()->widgetAt(2)->x(), 44);
        // A null item is ignored and must not add a margin either.
        bar.addToolItem(nullptr);
        QCOMPARE(bar.actualWidth(), 98);
    }

    void clearHidesWithoutDeleting()
    {
        CBaseToolBar bar(nullptr, 30);
        bar.show();
        QPointer<QWidget> a = item(30);
        bar.addToolItem(a);
        bar.addSeperator();
        bar.clear();
        // The caller may still hold its items after clear(), so they are hidden and taken out of
        // the list but stay alive.
        QVERIFY(a);
        QVERIFY(a->isHidden());
        QCOMPARE(bar.widgetList()->count(), 0);
        QCOMPARE(bar.actualWidth(), 8);
        QWidget* b = item(30);
        bar.addToolItem(b);
        // Starts again from the bare margins: nothing of the cleared item or separator is left in
        // the sum.
        QCOMPARE(bar.actualWidth(), 8 + 30);
    }

    // Mended: updateItemLength recomputes the width the bar needs.
    void updateItemLengthRecomputesTheWidth()
    {
        // Added to a bar that is already shown: the host shows its items, the
        // bar shows its separator.
        CBaseToolBar bar(nullptr, 30);
        bar.resize(300, 30);
        bar.show();
        QWidget* a = item(30);
        QWidget* b = item(50);
        bar.addToolItem(a);
        a->show();
        bar.addSeperator();
        QVERIFY(bar.widgetList()->widgetAt(1)->isVisible());
        bar.addToolItem(b);
        b->show();
        // Resizing an item does not by itself tell the test anything about the bar; the call after
        // it is what must bring both the total and the later positions up to date.
        a->resize(70, 16);
        bar.updateItemLength(a);
        QCOMPARE(bar.actualWidth(), 8 + 70 + 4 + 2 + 4 + 50);
        QCOMPARE(bar.widgetList()->widgetAt(2)->x(), 4 + 70 + 4 + 2 + 4);
        b->resize(10, 16);
        bar.updateItemLength(b);
        QCOMPARE(bar.actualWidth(), 8 + 70 + 4 + 2 + 4 + 10);
        // Null is accepted and leaves the width as it was.
        bar.updateItemLength(nullptr);
        QCOMPARE(bar.actualWidth(), 8 + 70 + 4 + 2 + 4 + 10);
    }

    void borderPaint()
    {
        CBaseToolBar bar(nullptr, 20);
        bar.resize(40, 20);
        bar.setShowBorder(true);
        bar.setBorderColor(QColor(0, 255, 0));
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        const QImage image = bar.grab().toImage();
        QCOMPARE(image.pixelColor(0, 10), QColor(0, 255, 0));
        // The last column and the last row of a 40 x 20 bar, so the border lies inside the widget.
        // The pixel checked next is in the interior and must stay free of it.
        QCOMPARE(image.pixelColor(39, 19), QColor(0, 255, 0));
        QVERIFY(image.pixelColor(20, 10) != QColor(0, 255, 0));
    }

    // --- CGroupBox ---

    void groupBoxLaysOutUnderTheTitle()
    {
        CGroupBox box(QStringLiteral("Orders"));
        QCOMPARE(box.title(), QStringLiteral("Orders"));
        auto* layout = new QVBoxLayout(&box);
        // With the layout's own margins at zero, the offsets seen below come from the box alone.
        layout->setContentsMargins(0, 0, 0, 0);
        auto* child = new QWidget;
        child->setMinimumSize(10, 10);
        layout->addWidget(child);
        box.resize(200, 120);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        // The box keeps 1 pixel at the left, right and bottom and 19 at the top: 200 - 2 = 198
        // wide and 120 - 19 - 1 = 100 high.
        QCOMPARE(layout->geometry(), QRect(1, 19, 198, 100));
        QCOMPARE(child->geometry(), QRect(1, 19, 198, 100));
        box.resize(300, 80);
        QCOMPARE(child->geometry(), QRect(1, 19, 298, 60));
        // A widget added later: the layout runs again, still under the title.
        auto* late = new QWidget;
        late->setMinimumSize(10, 10);
        layout->addWidget(late);
        // Qt posts the layout request instead of running it at once, so the events are processed
        // before the geometry is read.
        QCoreApplication::processEvents();
        QCOMPARE(layout->geometry(), QRect(1, 19, 298, 60));
        QCOMPARE(child->y(), 19);
        box.setTitle(QStringLiteral("Positions"));
        QCoreApplication::processEvents();
        QCOMPARE(layout->geometry(), QRect(1, 19, 298, 60));
    }

    void groupBoxWithoutLayoutMovesNothing()
    {
        CGroupBox box;
        auto* child = new QWidget(&box);
        // y = 8 lies inside the 19 pixel title strip, so a box that moved children without a
        // layout would be noticed.
        child->setGeometry(7, 8, 20, 20);
        box.resize(200, 120);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(child->geometry(), QRect(7, 8, 20, 20));
    }

    void groupBoxPaintsImageAndTitle()
    {
        UW::lumaret()->setColor(QStringLiteral("clr_text_default"), QColor(255, 0, 255));
        CGroupBox box(QStringLiteral("WWWW"));
        box.resize(120, 60);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage image = box.grab().toImage();
        int titlePixels = 0;
        // Counts only pixels of exactly the title colour. Smoothed glyph edges are blended and do
        // not match, hence the low threshold of more than 5.
        for (int y = 3; y < 17; ++y)
            for (int x = 5; x < 60; ++x)
                titlePixels += image.pixelColor(x, y) == QColor(255, 0, 255);
        QVERIFY(titlePixels > 5);
        // The nine-grid image covers the box (no transparent pixel in its middle).
        QCOMPARE(image.pixelColor(60, 40).alpha(), 255);
    }
};

VANTREL_TEST_MAIN(TestBaseToolBar)
#include "tst_CBaseToolBar.moc"
