/*
 * Checks how CVScrollWidgetTable arranges equal cells in a grid, scrolls them and reports the end
 * of its content. The Fixture fills a table with cells and shows its host; the tests then resize
 * the table, which chooses the column count and decides whether the bar is needed. The two depend
 * on each other, since the bar takes 16 pixels of width and fewer columns make the content higher.
 * Results are read from the cells' geometry and hidden state, the bar's range and the end events
 * counted by the host.
 */
#include <QScrollBar>

#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "CVScrollWidgetTable.h"
#include "EventTypes.h"
#include "ThemeFixtures.h"
#include "VantrelTest.h"

using UW::CVScrollWidgetTable;
using VantrelTest::CRecordingWidget;

namespace {

// The table and its host with a 16-pixel bar from the theme.
struct Fixture
{
    CRecordingWidget host;
    // Owned by host as its Qt parent.
    CVScrollWidgetTable* table;

    explicit Fixture(int cells, int cellWidth = 100, int cellHeight = 40)
    {
        UW::lumaret()->setSize(QStringLiteral("siz_scroll_bar_width"), 16);
        table = new CVScrollWidgetTable(&host);
        for (int i = 0; i < cells; ++i) {
            auto* cell = new QWidget;
            cell->resize(cellWidth, cellHeight);
            table->addWidget(cell);
        }
        // Columns are 10 apart and rows 5, so cells of the default size repeat every 110 pixels
        // across and every 45 down.
        table->setSpacingInfo(10, 5);
        // Resize events reach shown widgets only.
        host.resize(600, 400);
        host.show();
    }

    VantrelTest::ThemeReset themeReset;  // last: the theme goes back before the widgets die
};

} // namespace

class TestVScrollWidgetTable : public QObject
{
    Q_OBJECT

private slots:
    void gridRecomputedForTheBar()
    {
        Fixture f(7);
        // Without a bar, 330 / 110 gives 3 columns and 3 rows, 3 * 45 - 5 = 130 high, which is
        // more than 100. The bar then leaves 314 pixels, so only 2 columns fit; 7 cells need 4
        // rows, and the height becomes 4 * 45 - 5 = 175.
        f.table->resize(330, 100);
        QCOMPARE(f.table->columnCount(), 2);
        QCOMPARE(f.table->rowCount(), 4);
        QCOMPARE(f.table->contentHeight(), 175);
        QVERIFY(!f.table->scrollBar()->isHidden());
        QCOMPARE(f.table->scrollBar()->geometry(), QRect(314, 0, 16, 100));
        QCOMPARE(f.table->scrollBar()->maximum(), 75);
        QCOMPARE(f.table->scrollBar()->pageStep(), 100);
        // Rows 0 and 1 (y 0 and 45) meet the view, row 2 (y 90) too, row 3 (y 135) not.
        QCOMPARE(f.table->getWidgetAt(3)->geometry(), QRect(110, 45, 100, 40));
        QVERIFY(!f.table->getWidgetAt(5)->isHidden());
        QVERIFY(f.table->getWidgetAt(6)->isHidden());
        QCOMPARE(f.host.count(UW::EVT_VSCROLL_WIDGET_TABLE_AT_END), 0);

        f.table->scrollBar()->setValue(75);
        QCOMPARE(f.host.count(UW::EVT_VSCROLL_WIDGET_TABLE_AT_END), 1);
        QCOMPARE(f.table->getWidgetAt(6)->geometry(), QRect(0, 135 - 75, 100, 40));
        QVERIFY(f.table->getWidgetAt(0)->isHidden()); // 0 + 40 < 75
        // Every placement at the end reports again, also after a relayout.
        f.table->updateUi();
        QCOMPARE(f.host.count(UW::EVT_VSCROLL_WIDGET_TABLE_AT_END), 2);
    }

    void autoExpandWidensCells()
    {
        Fixture f(7);
        // The 90 acts as a least cell width: 330 / (90 + 10) gives 3 columns. Two gaps leave 310
        // pixels, and 310 / 3 rounds down to 103. The third column starts at 2 * (103 + 10) = 226.
        f.table->setAutoExpand(90);
        f.table->resize(330, 300);
        QVERIFY(f.table->scrollBar()->isHidden());
        QCOMPARE(f.table->columnCount(), 3);
        QCOMPARE(f.table->cellWidth(), 103);
        QCOMPARE(f.table->getWidgetAt(2)->geometry(), QRect(226, 0, 103, 40));
    }

    void bottomWidgetFollowsTheGrid()
    {
        // With no cells the bottom widget starts at 0 and is the whole content. It is stretched to
        // the table's width and keeps its own height.
        Fixture f(0);
        // Declared after the fixture, so it is destroyed first; a parent deletes the children it
        // still has, which must not happen to a widget on the stack.
        QWidget bottom;
        bottom.resize(50, 30);
        f.table->setBottomWidget(&bottom);
        f.table->showBottomWidget(true);
        f.table->resize(330, 100);
        QCOMPARE(f.table->contentHeight(), 30);
        QCOMPARE(bottom.geometry(), QRect(0, 0, 330, 30));

        Fixture g(2);
        QWidget bottom2;
        bottom2.resize(50, 30);
        g.table->setBottomWidget(&bottom2);
        g.table->showBottomWidget(true);
        g.table->resize(330, 100);
        // One row of 40 and the bottom widget, with no row spacing between them.
        QCOMPARE(g.table->contentHeight(), 40 + 30);
        QCOMPARE(bottom2.geometry(), QRect(0, 40, 330, 30));
    }

    void shrinkingClampsThroughTheBar()
    {
        Fixture f(20);
        // Two columns beside the bar make 10 rows, 445 high, so the maximum is 345. At a width of
        // 450 there are 3 columns and 7 rows, 310 high, and the maximum falls to 210.
        f.table->resize(330, 100);
        const int maximum = f.table->scrollBar()->maximum();
        f.table->scrollBar()->setValue(maximum);
        // Drops the end event from the scroll above, so the count below covers the resize alone.
        f.host.clear();
        // Three columns fit now, so the content shrinks below the value.
        f.table->resize(450, 100);
        QVERIFY(f.table->scrollBar()->maximum() < maximum);
        QCOMPARE(f.table->scrollBar()->value(), f.table->scrollBar()->maximum());
        QCOMPARE(f.host.count(UW::EVT_VSCROLL_WIDGET_TABLE_AT_END), 1);
        QWidget* last = f.table->getLastWidget();
        QVERIFY(!last->isHidden());
        // The last row starts at 6 * 45 = 270, which is 60 after scrolling by 210, so its cells
        // end exactly at the lower edge of the view.
        QCOMPARE(last->y() + last->height(), 100);
    }

    // With no room for one column there is no grid: nothing is shown and
    // nothing divides by the column count.
    void noColumnHidesEverything_data()
    {
        QTest::addColumn<int>("cellWidth");
        QTest::addColumn<int>("hSpacing");
        QTest::addColumn<int>("tableWidth");
        QTest::addColumn<int>("autoExpand");
        QTest::newRow("width 0") << 100 << 10 << 0 << 0;
        // In this row and the next, cell width plus spacing is 0, which would be the divisor for
        // the column count.
        QTest::newRow("zero-width cells, no spacing") << 0 << 0 << 330 << 0;
        QTest::newRow("spacing cancels the cell") << 10 << -10 << 330 << 0;
        QTest::newRow("narrower than the auto width") << 100 << 10 << 50 << 90;
    }

    void noColumnHidesEverything()
    {
        QFETCH(int, cellWidth);
        QFETCH(int, hSpacing);
        QFETCH(int, tableWidth);
        QFETCH(int, autoExpand);
        Fixture f(30, cellWidth);
        f.table->setSpacingInfo(hSpacing, 5);
        f.table->setAutoExpand(autoExpand);
        // The table is laid out at a normal width first, so in the rows with a narrower width the
        // cells shown by a valid grid have to be hidden again.
        f.table->resize(330, 100);
        f.table->updateUi();
        f.table->resize(tableWidth, 100);
        // In two rows the width stays 330, so the second resize sends no event and the layout must
        // be asked for.
        f.table->updateUi();
        QCOMPARE(f.table->columnCount(), 0);
        QCOMPARE(f.table->contentHeight(), 0);
        for (int i = 0; i < f.table->getWidgetCount(); ++i)
            QVERIFY(f.table->getWidgetAt(i)->isHidden());
        QVERIFY(f.table->scrollBar()->isHidden());
        // A scroll step must not place cells either.
        f.table->scrollBar()->setValue(5);
        QVERIFY(f.table->getWidgetAt(0)->isHidden());
    }

    void wheelScrollsOnlyWithTheBar()
    {
        Fixture f(7);
        f.table->resize(330, 100);
        QWheelEvent back(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.table, &back);
        QCOMPARE(f.table->scrollBar()->value(), 75); // clamped from 120
        QVERIFY(back.isAccepted());

        // A single row of 40 fits in 100, so there is nothing to scroll and the event is left to
        // the parent.
        Fixture g(1);
        g.table->resize(330, 100);
        QWheelEvent other(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(g.table, &other);
        QVERIFY(!other.isAccepted());
    }

    void removeAndClear()
    {
        Fixture f(7);
        f.table->resize(330, 100);
        QWidget* second = f.table->getWidgetAt(1);
        f.table->removeWidgetAt(1);
        QVERIFY(second->isHidden());
        QCOMPARE(f.table->getWidgetCount(), 6);
        // Six cells are left, so 6 is the first index past the end. Both this call and the
        // negative index change nothing.
        f.table->removeWidgetAt(6);
        f.table->removeWidgetAt(-1);
        QCOMPARE(f.table->getWidgetCount(), 6);
        QVERIFY(!f.table->getWidgetAt(6));
        f.table->scrollBar()->setValue(30);
        // The pointer is used after the clear, which relies on clearWidgets() hiding the cells
        // without destroying them on the spot.
        QWidget* third = f.table->getWidgetAt(2);
        f.table->clearWidgets();
        QVERIFY(third->isHidden()); // cleared cells leave the screen
        QCOMPARE(f.table->getWidgetCount(), 0);
        QVERIFY(!f.table->getLastWidget());
        QCOMPARE(f.table->scrollBar()->value(), 0);
        QVERIFY(f.table->scrollBar()->isHidden());
        QCOMPARE(f.table->contentHeight(), 0);
        // Removal only took the cell out of the table, so the test still has to delete it.
        delete second;
    }
};

VANTREL_TEST_MAIN(TestVScrollWidgetTable)
#include "tst_CVScrollWidgetTable.moc"
