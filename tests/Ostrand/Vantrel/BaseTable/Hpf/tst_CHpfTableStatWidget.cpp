#include <QtTest>

#include <QMouseEvent>

#include "CBaseHpfStatColumn.h"
#include "CBaseTableHeader.h"
#include "CBaseTableStatTitleWidget.h"
#include "CDragFolatWidget.h"
#include "CHpfTableStatWidget.h"
#include "CLumaret.h"
#include "CTableStatRowLayout_p.h"
#include "HpfWidgetTestSupport.h"
#include "TableTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using namespace HpfWidgetTest;
using TableTest::CTableStandIn;

namespace {

const QColor kBorder(0, 250, 250);

class CStatRow : public CHpfTableStatWidget
{
public:
    using CHpfTableStatWidget::CHpfTableStatWidget;
    // Returns null when getColumn gives nothing or a column of another type. The tests use the
    // result unchecked, so they may only ask for ids that were added.
    CBaseHpfStatColumn* cell(int id) { return dynamic_cast<CBaseHpfStatColumn*>(getColumn(id)); }
};

// Delivers the event straight to the widget and returns after it is handled, so position and held
// buttons are exactly those passed in. pos is in the widget's own coordinates.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

class TestHpfTableStatWidget : public QObject
{
    Q_OBJECT

    CTableStandIn* m_table = nullptr;
    CBaseTableHeader* m_header = nullptr;
    CStatRow* m_row = nullptr;
    CPaintModel* m_model = nullptr;

    void addColumn()
    {
        // The header hands out the id and the row reuses it, so both describe the same column. The
        // tests count on ids from 0: init adds 0 to 2 and a later call gives 3.
        const int id = m_header->addColumn();
        m_header->setColumnWidth(id, 100);
        m_row->addColumn(id);
    }

private slots:
    void init()
    {
        lumaret()->resetTheme();
        lumaret()->setSize(QStringLiteral("siz_table_column_x_min_margin"), 6);
        lumaret()->setColor(QStringLiteral("clr_table_text_default"), kText);
        lumaret()->setColor(QStringLiteral("clr_table_stat_border"), kBorder);
        lumaret()->setColor(QStringLiteral("clr_test_back"), kBack);
        m_table = new CTableStandIn;
        m_table->resize(800, 300);
        m_header = new CBaseTableHeader(7, m_table);
        m_header->setNumberButtonWidth(20);
        m_row = new CStatRow(7, m_header, m_table);
        m_row->setGeometry(0, 30, 600, 24);
        m_row->setBackgroundColorKey("clr_test_back", "clr_test_back");
        m_model = new CPaintModel;
        m_model->addData(paintRow(QStringLiteral("r0"), QStringLiteral("b")));
        m_model->addData(paintRow(QStringLiteral("r1"), QStringLiteral("a")));
        for (int i = 0; i < 3; ++i)
            addColumn();
        m_row->setDataModel(m_model);
        m_row->updateTable();
        m_row->setItemHeight(22);
        m_row->setSplitLine("clr_table_split_line", 1);
        m_table->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_table));
        m_table->clear();
    }

    void cleanup()
    {
        delete m_table;
        m_table = nullptr;
        m_header = nullptr;
        m_row = nullptr;
        delete m_model;
        m_model = nullptr;
    }

    void construction()
    {
        // A local child of the table: it is destroyed at the end of the test, before cleanup
        // deletes the parent, so it is not deleted twice.
        CStatRow fresh(8, m_header, m_table);
        QVERIFY(fresh.titleWidget());
        QCOMPARE(fresh.titleWidget()->statText(), QStringLiteral("合计"));
        QCOMPARE(fresh.rowCount(), 1);
        QCOMPARE(fresh.appendRow(), -1);
        QCOMPARE(fresh.prependRow(), -1);
        QCOMPARE(fresh.insertRow_byIndex(2), -1);
        QCOMPARE(fresh.addRowBegin(), -1);
        QCOMPARE(fresh.rowCount(), 1);
    }

    void heightFollowsItemHeightAndSplitLine()
    {
        // Two split line widths are added to the item height: 22 + 2 * 1 = 24, then 30 + 2 * 1 =
        // 32, then 30 + 2 * 2 = 34.
        QCOMPARE(m_row->height(), 24);
        m_row->setItemHeight(30);
        QCOMPARE(m_row->height(), 32);
        m_row->setSplitLine("clr_table_split_line", 2);
        QCOMPARE(m_row->height(), 34);
        QCOMPARE(m_row->width(), 600);
        QCOMPARE(CTableStatRowLayout::rowHeight(22, 1), 24);
    }

    // Built without an item height of its own the row is still one row
    // high: its row count follows the body's, and every row paints the
    // totals text, so a taller row showed the text a second time.
    void freshRowShowsItsTextOnce()
    {
        CStatRow fresh(8, m_header, m_table);
        QCOMPARE(fresh.height(), CTableStatRowLayout::rowHeight(fresh.itemHeight(), fresh.splitLineWidth()));
        for (int i = 0; i < m_header->columnCount(); ++i)
            fresh.addColumn(m_header->columnID(i));
        for (int i = 0; i < 4; ++i)
            m_model->addData(paintRow(QStringLiteral("x%1").arg(i), QStringLiteral("c")));
        fresh.setDataModel(m_model);
        fresh.updateTable();
        const int id = m_header->columnID(1);
        m_model->statTexts.insert(id, QStringLiteral("8888"));
        fresh.setGeometry(0, 100, 600, fresh.height());
        fresh.show();
        const QImage image = fresh.cell(id)->grab().toImage();
        // Runs of pixel rows holding text ink: one line of text is one run.
        int runs = 0;
        bool inRun = false;
        // Counting starts below the top border. A run begins where ink follows a row without ink,
        // so one line of text over rows 6 to 14 adds 1 and a repeat further down adds another. The
        // digit 8 suits this because it has no vertical gap; a glyph with one would count twice.
        for (int y = 1; y < image.height(); ++y) {
            const bool ink = !inkBox(image, kText, QRect(0, y, image.width(), 1)).isEmpty();
            runs += ink && !inRun ? 1 : 0;
            inRun = ink;
        }
        QCOMPARE(runs, 1);
    }

    void positionNeverScrollsVertically()
    {
        m_row->setPosition(30, 400, 50);
        QCOMPARE(m_row->horizontalPosition(), 30);
        QCOMPARE(m_row->verticalPosition(), 0);
        QCOMPARE(m_row->cell(0)->verticalPosition(), 0);
    }

    void titleGeometry_data()
    {
        QTest::addColumn<QSize>("rowSize");
        QTest::addColumn<int>("textWidth");
        QTest::addColumn<QRect>("title");
        // The title is as wide as its text plus both margins, 40 + 2 * 6 = 52, but no wider than
        // the row inside its split lines: 30 - 2 * 1 = 28 in the narrow case. The height is 24 - 2
        // * 1 = 22.
        QTest::newRow("room for the text") << QSize(300, 24) << 40 << QRect(1, 1, 52, 22);
        QTest::newRow("narrow row") << QSize(30, 24) << 40 << QRect(1, 1, 28, 22);
    }

    void titleGeometry()
    {
        QFETCH(QSize, rowSize);
        QFETCH(int, textWidth);
        QFETCH(QRect, title);
        QCOMPARE(CTableStatRowLayout::titleGeometry(rowSize, textWidth, 6, 1), title);
        // The row lays its title out by the same rule from its text.
        m_row->setStatTextMargin(6);
        m_row->resize(rowSize);
        const int hint = m_row->titleWidget()->minimumSizeHint().width();
        QCOMPARE(m_row->titleWidget()->geometry(), CTableStatRowLayout::titleGeometry(rowSize, hint, 6, 1));
    }

    // A totals cell is no body row: a press or double-click sends no
    // selection, press or double-click event and drags nothing; the right
    // press still asks for the menu.
    void pressesActOnNoBodyRow()
    {
        // Row drag and multiple selection are switched on, so the missing events cannot be put
        // down to a disabled feature. The move covers 18 px, more than Qt's default drag distance
        // of 10.
        m_row->setFlag(m_row->flag() | BTF_ROW_DRAG | BTF_MULTI_SELECT);
        const QStringList before = m_model->visibleKeys();
        QWidget* cell = m_row->cell(1);
        sendMouse(cell, QEvent::MouseButtonPress, QPoint(20, 5), Qt::LeftButton, Qt::LeftButton);
        sendMouse(cell, QEvent::MouseMove, QPoint(20, 23), Qt::NoButton, Qt::LeftButton);
        sendMouse(cell, QEvent::MouseButtonRelease, QPoint(20, 23), Qt::LeftButton, Qt::NoButton);
        sendMouse(cell, QEvent::MouseButtonDblClick, QPoint(20, 5), Qt::LeftButton, Qt::LeftButton);
        sendMouse(cell, QEvent::MouseButtonRelease, QPoint(20, 5), Qt::LeftButton, Qt::NoButton);
        for (int type : {int(EVT_TABLE_ROW_SELECTED), int(EVT_TABLE_ROWS_SELECTED), int(EVT_TABLE_ITEM_DOUBLE_CLICKED),
                         int(EVT_TABLE_ITEM_PRESSED), int(EVT_TABLE_ROW_DRAG_START)})
            QCOMPARE(m_table->count(type), 0);
        QVERIFY(!m_row->dragFloat()->isVisible());
        QCOMPARE(m_model->visibleKeys(), before);
        QVERIFY(m_row->selectedRows().empty());
        sendMouse(cell, QEvent::MouseButtonPress, QPoint(20, 5), Qt::RightButton, Qt::RightButton);
        QCOMPARE(m_table->count(EVT_TABLE_CONTEXT_MENU), 1);
    }

    void sortingAndSelectionDoNothing()
    {
        // The records are r0 with "b" and r1 with "a", so an ascending sort by text would swap
        // them and show up in visibleKeys.
        const QStringList before = m_model->visibleKeys();
        m_row->reverseSortByColumn(HpfTest::COL_TEXT);
        m_row->sortByColumn(HpfTest::COL_TEXT, 0);
        m_row->setSelectedRow(0);
        m_row->toggleRowSelectedByCtrl(0);
        QCOMPARE(m_row->getSortColumnID(), -1);
        QCOMPARE(m_model->visibleKeys(), before);
        QVERIFY(m_row->selectedRows().empty());
    }

    // The model's totals text, centred in the totals font, under the top border.
    void cellPaintsTheModelsTotalsText()
    {
        QFont big = *lumaret()->getFont(QStringLiteral("fnt_table_stat_column_default"));
        big.setPixelSize(18);
        lumaret()->setFont(QStringLiteral("fnt_table_stat_column_default"), big);
        m_model->statTexts.insert(1, QStringLiteral("8888"));
        CBaseHpfStatColumn* cell = m_row->cell(1);
        // The pointer is fetched again after setFont, because the cell has to use the font the
        // theme holds now, not one remembered from its construction.
        QCOMPARE(cell->itemStyle().m_pFont, lumaret()->getFont(QStringLiteral("fnt_table_stat_column_default")));
        QCOMPARE(cell->itemText(0), QStringLiteral("8888"));
        const QImage image = cell->grab().toImage();
        QVERIFY(near(image.pixelColor(image.width() / 2, 0), kBorder));
        const QRect ink = inkBox(image, kText, image.rect().adjusted(0, 1, 0, 0));
        QVERIFY(!ink.isEmpty());
        QVERIFY2(qAbs(ink.center().x() - image.width() / 2) <= 4, "not centred");
        QVERIFY(ink.height() >= 10);  // the totals font, not the default 12 px one
        QVERIFY(inkBox(m_row->cell(0)->grab().toImage(), kText, image.rect()).isEmpty());
    }

    void noModelPaintsBorderOnly()
    {
        // The model does have a totals text for column 0, so only detaching it can explain the
        // missing ink. The border does not depend on the model.
        m_model->statTexts.insert(0, QStringLiteral("8888"));
        m_row->setDataModel(nullptr);
        CBaseHpfStatColumn* cell = m_row->cell(0);
        const QImage image = cell->grab().toImage();
        QVERIFY(near(image.pixelColor(image.width() / 2, 0), kBorder));
        QVERIFY(inkBox(image, kText, image.rect()).isEmpty());
        QCOMPARE(cell->itemText(0), QString());
        QCOMPARE(cell->getItemMinSize(0), QSize(0, 0));
    }

    void statTextInfoReachesTitleAndLaterCells()
    {
        m_row->setStatTextInfo(QStringLiteral("clr_test_a"), QStringLiteral("fnt_test_b"));
        QCOMPARE(m_row->titleWidget()->textColorKey(), QStringLiteral("clr_test_a"));
        for (int id = 0; id < 3; ++id)
            QCOMPARE(m_row->cell(id)->textColorKey(), QStringLiteral("clr_table_text_default"));
        // Cells created before setStatTextInfo keep their colour key; a column added afterwards
        // takes the new one. Qt also stacks a new child above its older siblings, so the title has
        // to be kept on top for childAt to find it.
        addColumn();
        QCOMPARE(m_row->cell(3)->textColorKey(), QStringLiteral("clr_test_a"));
        // The title stays above the cells.
        QCOMPARE(m_row->childAt(m_row->titleWidget()->geometry().center()), m_row->titleWidget());
    }
};

VANTREL_TEST_MAIN(TestHpfTableStatWidget)
#include "tst_CHpfTableStatWidget.moc"
