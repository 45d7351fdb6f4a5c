/*
 * Checks a totals row: a table panel that keeps exactly one row, turns down row changes, sorting
 * and selection, and shows a title beside its figures. Each test builds its own fixture, which
 * joins the widget to a header and to a host that counts events. Columns are created in the header
 * first and then handed to the panel. Results are read back as row state, geometry, event counts
 * or painted pixels.
 */
#include <QtTest>

#include "CBaseNormalTablePanelColumn.h"
#include "CBaseTableStatTitleWidget.h"
#include "CBaseTableStatWidget.h"
#include "CLumaret.h"
#include "CTableStatRowLayout_p.h"
#include "EventTypes.h"
#include "NormalPanelTestSupport.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using namespace UW;

namespace {

// Adds nothing but the inherited constructors, so the behaviour seen through the fixture is that
// of the base widget.
class CStat : public CBaseTableStatWidget
{
public:
    using CBaseTableStatWidget::CBaseTableStatWidget;
};

using CFixture = NormalPanelTest::CFixtureT<CStat>;

// Returns the pointer held by the cell in row 0, the only row. Comparing it with the pointer from
// lumaret() asks for the very same font object, not just an equal font.
const QFont* cellFont(CFixture& f, int index)
{
    return f.column(index)->getItemCellConst(0)->m_pFont;
}

} // namespace

class TestBaseTableStatWidget : public QObject
{
    Q_OBJECT

private slots:
    void holdsExactlyRowZero()
    {
        CFixture f;
        QCOMPARE(f.panel->rowCount(), 1);
        QCOMPARE(f.panel->rowID(0), 0);
        QCOMPARE(f.panel->appendRow(), -1);
        QCOMPARE(f.panel->prependRow(), -1);
        QCOMPARE(f.panel->insertRow_byIndex(0), -1);
        QCOMPARE(f.panel->addRowBegin(), -1);
        // No row was begun, as the -1 above shows, so this call and the removal below must leave
        // row 0 in place.
        f.panel->addRowEnd(true);
        f.panel->removeRow(0);
        QVERIFY(f.panel->setRowCount(10).isEmpty());
        QCOMPARE(f.panel->rowCount(), 1);
        QVERIFY(f.panel->checkConsistency());
    }

    // Emptying the columns empties a panel's rows; the totals row keeps its
    // one row for the columns that come next, and their totals show.
    void keepsItsRowThroughAColumnReset()
    {
        CFixture f;
        // In the table's order: the header first, then the row.
        f.header->clearColumns();
        f.panel->clearColumns();
        QCOMPARE(f.panel->rowCount(), 1);
        // The header hands out the column ID and the panel adds its column under that same ID.
        f.panel->addColumn(f.header->addColumn());
        QCOMPARE(f.panel->rowCount(), 1);
        QCOMPARE(f.panel->rowIndex(0), 0);
        // Reading the text back proves that the new column really has a cell for the kept row, not
        // only that the row count is right.
        f.panel->setItemText(0, 0, QStringLiteral("123"), true);
        QCOMPARE(f.column(0)->itemText(0), QStringLiteral("123"));
        QVERIFY(f.panel->checkConsistency());
        QVERIFY(f.column(0)->checkConsistency());
    }

    void neverSortsNorSelects()
    {
        CFixture f;
        // These calls are allowed but have no effect: sort column and selected row both stay at
        // -1, meaning none.
        f.panel->sortByColumn(0, 1);
        f.panel->reverseSortByColumn(0);
        f.panel->setSelectedRow(0);
        QCOMPARE(f.panel->getSortColumnID(), -1);
        QCOMPARE(f.panel->selectedRow(), -1);
    }

    void heightIsOneItemBetweenSplitLines()
    {
        CFixture f;
        f.panel->setSplitLine("clr_table_split_line", 1);
        f.panel->setItemHeight(22);
        QCOMPARE(f.panel->height(), 24);
        // The height is the item height plus a split line above and below: 22 + 2 * 1 = 24 before,
        // 22 + 2 * 3 = 28 now. Changing the line alone must already update it.
        f.panel->setSplitLine("clr_table_split_line", 3);
        QCOMPARE(f.panel->height(), 28);
    }

    void positionStaysAtTheTop()
    {
        CFixture f;
        // The horizontal position is taken over as 30, while the vertical one stays 0 despite the
        // other arguments.
        f.panel->setPosition(30, 400, 50);
        QCOMPARE(f.panel->horizontalPosition(), 30);
        QCOMPARE(f.panel->verticalPosition(), 0);
    }

    void titleLiesInsideTheSplitLines()
    {
        CFixture f;
        f.host.show();
        f.panel->setSplitLine("clr_table_split_line", 1);
        // With a split line of 1 the title starts at (1, 1) and is 24 - 2 = 22 high. The text
        // margin of 6 set below counts on both sides and so widens it by 12.
        f.panel->resize(300, 24);
        const int hint = f.panel->titleWidget()->minimumSizeHint().width();
        QCOMPARE(f.panel->titleWidget()->geometry(), QRect(1, 1, hint, 22));
        f.panel->setStatTextMargin(6);
        QCOMPARE(f.panel->titleWidget()->geometry(), QRect(1, 1, hint + 12, 22));
        f.panel->resize(30, 24);
        // At a width of 30 the expected rectangle comes from the layout helper, given the same
        // size, hint, margin and line width, so widget and helper must agree.
        QCOMPARE(f.panel->titleWidget()->geometry(), CTableStatRowLayout::titleGeometry(QSize(30, 24), hint, 6, 1));
        // A longer title grows its cell.
        f.panel->resize(300, 24);
        f.panel->setStatText(QStringLiteral("共12345条"));
        QVERIFY(f.panel->titleWidget()->geometry().width() > hint + 12);
        QCOMPARE(f.panel->titleWidget()->statText(), QStringLiteral("共12345条"));
    }

    void titleStaysAboveTheColumns()
    {
        CFixture f;
        const int id = f.header->addColumn();
        f.panel->addColumn(id);
        // Qt stacks siblings in the order of this list, later ones on top. A column added after
        // the title would cover it unless the title is raised again. A title that is not found
        // stays at -1 and fails the check.
        const QObjectList kids = f.panel->children();
        int title = -1;
        int lastColumn = -1;
        for (int i = 0; i < kids.size(); ++i) {
            if (kids.at(i) == f.panel->titleWidget())
                title = i;
            else if (qobject_cast<CBaseNormalTablePanelColumn*>(kids.at(i)))
                lastColumn = i;
        }
        QVERIFY(title > lastColumn);
    }

    void addedColumnsTakeTheTotalsFont()
    {
        // Columns 0 and 1 come from setColumnCount and have another font; column 2 comes from
        // addColumn and must carry the totals font.
        CFixture f(0);
        f.header->setColumnCount(2);
        f.panel->setColumnCount(2);
        const int id = f.header->addColumn();
        f.panel->addColumn(id);
        QCOMPARE(cellFont(f, 2), lumaret()->getFont(QStringLiteral("fnt_table_stat_column_default")));
        QVERIFY(cellFont(f, 0) != lumaret()->getFont(QStringLiteral("fnt_table_stat_column_default")));
    }

    void pressesActOnNoBodyRow_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("edits");
        // A single left press is the only case that opens the editor; right presses and
        // double-clicks do not.
        QTest::newRow("left press") << int(QEvent::MouseButtonPress) << int(Qt::LeftButton) << true;
        QTest::newRow("right press") << int(QEvent::MouseButtonPress) << int(Qt::RightButton) << false;
        QTest::newRow("left double-click") << int(QEvent::MouseButtonDblClick) << int(Qt::LeftButton) << false;
        QTest::newRow("right double-click") << int(QEvent::MouseButtonDblClick) << int(Qt::RightButton) << false;
    }
    void pressesActOnNoBodyRow()
    {
        QFETCH(int, type);
        QFETCH(int, button);
        QFETCH(bool, edits);
        CFixture f;
        // The pressed cell must be editable, otherwise the left press would have nothing to open.
        f.panel->setColumnEditable_byIndex(1, true);
        f.host.show();
        // Drops what was recorded while the fixture was set up and shown, so the counts below
        // belong to the press alone.
        f.host.clear();
        VantrelTest::sendMouse(f.panel, QEvent::Type(type), f.cellPoint(0, 1), Qt::MouseButton(button),
                               Qt::MouseButton(button));
        QCOMPARE(f.column(1)->isEditing(), edits);
        // Holds for all four presses, including the one that starts editing.
        for (const int t : {EVT_TABLE_ROW_SELECTED, EVT_TABLE_ROWS_SELECTED, EVT_TABLE_ITEM_DOUBLE_CLICKED,
                            EVT_TABLE_ITEM_PRESSED, EVT_TABLE_CONTEXT_MENU})
            QCOMPARE(f.host.count(t), 0);
        QCOMPARE(f.panel->selectedRow(), -1);
    }

    void paintsTheRowBackground()
    {
        CFixture f;
        f.panel->setBackgroundColorKey("clr_table_stat_background", "clr_table_stat_background");
        f.panel->resize(400, 24);
        const QImage image = f.panel->grab().toImage();
        // Right of the columns the fill of the row shows.
        const QColor expected = lumaret()->getColorValue(QStringLiteral("clr_table_stat_background"));
        // Samples two pixels in from the right edge at half height. rgb() leaves transparency out
        // of the comparison.
        QCOMPARE(image.pixelColor(f.panel->width() - 2, 12).rgb(), expected.rgb());
    }
};

VANTREL_TEST_MAIN(TestBaseTableStatWidget)
#include "tst_CBaseTableStatWidget.moc"
