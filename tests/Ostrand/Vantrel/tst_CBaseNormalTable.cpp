/*
 * Runs a CBaseNormalTable inside a recording host and checks the results from three sides: the
 * table's own getters, the body panel and totals row it is made of, and the events that arrive at
 * the host. The tests build a fresh Fixture per data row, so row ids and column ids start over
 * each time and can be written as plain numbers. Tests that count events clear the host right
 * before the step under test. Tests that ask for visibility show the host first, because a child
 * widget is not visible while its parent is hidden. Where rows or columns change, checkConsistency
 * is often asked as well, to catch damage that the getters do not show.
 */
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cfloat>
#include <memory>

#include "CBaseNormalTable.h"
#include "CBaseNormalTableNumberColumn.h"
#include "CBaseNormalTablePanel.h"
#include "CBaseNormalTablePanelColumn.h"
#include "CBaseTableCellPainter.h"
#include "CBaseTableColumnPushButtonDelegate.h"
#include "CBaseTableHeader.h"
#include "CBaseTableStatTitleWidget.h"
#include "CBaseTableStatWidget.h"
#include "CLumaret.h"
#include "CMenu.h"
#include "CPagingQueryWidget.h"
#include "CRecordingDeliverer.h"
#include "CStandScrollBar.h"
#include "EventTypes.h"
#include "ThemeFixtures.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using namespace UW;
using Flags = CBaseNormalTable::FormatFlags;

namespace {

const int kTableID = 61;

// The table with its protected parts opened; exports go to a fixed path.
class CTable : public CBaseNormalTable
{
public:
    using CBaseNormalTable::CBaseNormalTable;
    using CBaseNormalTable::getBottomMargin;
    using CBaseNormalTable::handleEvent;
    using CBaseNormalTable::m_pHScrollBar;
    using CBaseNormalTable::m_pPagingWidget;
    using CBaseNormalTable::m_pVScrollBar;

    // Has to be set before exportData is called, since the override below hands it out whatever
    // folder or name the table proposes.
    QString exportPath;

protected:
    QString getExportFileName(const QString&, const QString&, const QString&, QString*) override { return exportPath; }
};

// Counts the cells the body paints.
class CCountingPainter : public CBaseTableCellPainter
{
public:
    // A set, so a row counts once however many of its cells are drawn or how often. It is mutable
    // because drawCell is const.
    mutable QSet<int> rows;
    void drawCell(const CBaseNormalTablePanelCell*, QPainter*, const QRect*, int row, const char*, const char*, bool,
                  int) const override
    {
        // Only the row is noted and nothing is drawn, so images taken with this painter show no
        // cell content.
        rows.insert(row);
    }
};

// The table is created with its columns and headers first and its flags last; extra is added to
// BTF_DEFAULT and does not replace it. The host stays hidden until a test shows it.
struct Fixture
{
    VantrelTest::CRecordingWidget host;
    // Owned by host through the Qt parent link, so it is never deleted here.
    CTable* table = nullptr;

    explicit Fixture(int columns = 3, EBaseTableFlags extra = EBaseTableFlags())
    {
        host.resize(600, 400);
        table = new CTable(kTableID, &host);
        table->setGeometry(0, 0, 600, 400);
        table->setColumnCount(columns);
        for (int i = 0; i < columns; ++i)
            table->setColumnHeader(i, QStringLiteral("列%1").arg(i));
        table->setFlag(EBaseTableFlags(BTF_DEFAULT) | extra);
    }
    CBaseNormalTablePanel* panel() { return table->getPanel(); }
    CBaseTableStatWidget* stat() { return table->getStatWidget(); }

    QList<int> order()
    {
        QList<int> ids;
        for (int i = 0; i < table->rowCount(); ++i)
            ids << table->rowID(i);
        return ids;
    }

    // The column ids of a panel's widgets in display order, with their state.
    static QStringList columnsOf(IBaseTablePanel* panel, int count)
    {
        QStringList out;
        for (int i = 0; i < count; ++i) {
            const IBaseTablePanelColumn* c = panel->getColumn_byIndex(i);
            // A position without a column gives "none" instead of a null access, so a panel that
            // lacks a column shows up as a readable difference in the compared lists.
            out << (c ? QStringLiteral("%1:%2:%3:%4")
                            .arg(c->columnID())
                            .arg(c->columnVisible())
                            .arg(c->columnLocked())
                            .arg(c->columnWidth())
                      : QStringLiteral("none"));
        }
        return out;
    }
    // As the last member it is constructed before the constructor body creates the table, and
    // destroyed first, while host and table still exist.
    VantrelTest::ThemeReset theme;
};

} // namespace

class TestBaseNormalTable : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the _data function once and then runs the test of the same name for each row
    // it added; QFETCH reads the values by column name, so the names must match.
    void insertClampsAnyIndex_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("position");
        QTest::newRow("far above") << -5 << 0;
        QTest::newRow("inside") << 1 << 1;
        // Three rows occupy indexes 0 to 2, so the furthest place a new row can take is 3, behind
        // the last one.
        QTest::newRow("far below") << 1000 << 3;
    }
    void insertClampsAnyIndex()
    {
        QFETCH(int, index);
        QFETCH(int, position);
        Fixture f;
        f.table->setRowCount(3);
        const int id = f.table->insertRow_byIndex(index);
        QVERIFY(id >= 0);
        QCOMPARE(f.table->rowIndex(id), position);
        QCOMPARE(f.table->rowCount(), 4);
        QVERIFY(f.panel()->checkConsistency());
    }

    void insertWhileARowIsPendingStillPlaces()
    {
        Fixture f;
        f.table->setRowCount(2);
        const int pending = f.table->addRowBegin();
        const int id = f.table->insertRow_byIndex(1000);
        // Only the two finished rows count for the clamp: 1000 becomes 2, although a third row has
        // already been begun.
        QCOMPARE(f.table->rowIndex(id), 2);
        f.table->addRowEnd(true);
        // The pending row takes its place when it is ended, not when it was begun. By then three
        // rows stand at 0 to 2, so it lands at 3 behind the row inserted later.
        QCOMPARE(f.table->rowIndex(pending), 3);
        QVERIFY(f.panel()->checkConsistency());
    }

    void percentageText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // DBL_MAX is the marker for a cell without a value and must not be formatted as a number.
        QTest::newRow("no value") << DBL_MAX << QStringLiteral("-");
        // The value is a ratio: 0.123456 times 100 is 12.3456, which two decimals round to 12.35.
        QTest::newRow("percent") << 0.123456 << QStringLiteral("12.35%");
        // The thousands flag is passed here too, yet 1234.56 gets no comma: a percentage ignores
        // the grouping.
        QTest::newRow("percent alone, no grouping") << 12.3456 << QStringLiteral("1234.56%");
    }
    void percentageText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        Fixture f;
        const int id = f.table->appendRow();
        f.table->setItemPercentage(id, 1, value, 2, Flags(tavvik::FNF_THOUSANDS), true);
        QCOMPARE(f.table->itemText(id, 1), text);
    }

    void allNumericCellsTakeAndLoseAFlag()
    {
        Fixture f(4);
        const int id = f.table->appendRow();
        f.table->setItemInt(id, 0, 1234567);
        f.table->setItemLonglong(id, 1, 9876543210LL);
        f.table->setItemDouble(id, 2, 1234.5, 2);
        // Looks like a number but is stored as text, so the flag must pass it by: no comma appears
        // and the flag is not set on the cell.
        f.table->setItemText(id, 3, QStringLiteral("1234"));

        f.table->setAllItemCellFlag(Flags(tavvik::FNF_THOUSANDS), true);
        QCOMPARE(f.table->itemText(id, 0), QStringLiteral("1,234,567"));
        QCOMPARE(f.table->itemText(id, 1), QStringLiteral("9,876,543,210"));
        QCOMPARE(f.table->itemText(id, 2), QStringLiteral("1,234.50"));
        QCOMPARE(f.table->itemText(id, 3), QStringLiteral("1234"));
        for (int c = 0; c < 3; ++c)
            QVERIFY(f.table->itemFlag(id, c).testFlag(tavvik::FNF_THOUSANDS));
        QVERIFY(!f.table->itemFlag(id, 3).testFlag(tavvik::FNF_THOUSANDS));

        f.table->setAllItemCellFlag(Flags(tavvik::FNF_THOUSANDS), false);
        QCOMPARE(f.table->itemText(id, 0), QStringLiteral("1234567"));
        QCOMPARE(f.table->itemText(id, 1), QStringLiteral("9876543210"));
        // Taking the flag off removes the comma only. The two decimals given to setItemDouble
        // stay, so 1234.5 still reads 1234.50.
        QCOMPARE(f.table->itemText(id, 2), QStringLiteral("1234.50"));
        for (int c = 0; c < 3; ++c)
            QVERIFY(!f.table->itemFlag(id, c).testFlag(tavvik::FNF_THOUSANDS));
    }

    void unknownIdsDoNothing()
    {
        // Auto-fit is on so that a text which wrongly reached a cell would also widen a column,
        // and the host would hear of it.
        Fixture f(2, EBaseTableFlags(BTF_AUTO_FIT_WIDTH));
        const int id = f.table->appendRow();
        f.table->setItemText(id, 0, QStringLiteral("kept"));
        f.table->removeRow(f.table->appendRow());  // a freed id
        f.host.clear();
        // Far wider than a fresh column, which makes a misplaced write visible as a resize event.
        const QString wide(80, QLatin1Char('W'));
        // Three kinds of bad id follow: column 9 does not exist, row 42 was never handed out, and
        // row 1 was handed out and removed. The last is the risky one, as its storage may be used
        // again.
        f.table->setItemText(id, 9, wide);
        f.table->setItemText(42, 0, wide);
        f.table->setItemText(1, 0, wide);
        f.table->setItemWidget(42, 0, nullptr, EAligns());
        f.table->removeRow(42);
        f.table->setStatText(9, wide);
        QCOMPARE(f.table->itemText(id, 0), QStringLiteral("kept"));
        QCOMPARE(f.host.count(EVT_TABLE_COLUMN_RESIZE), 0);
        QCOMPARE(f.table->rowCount(), 1);
        // The freed id comes back blank.
        QCOMPARE(f.table->appendRow(), 1);
        // A blank text here shows that the write to id 1 while it was free left nothing behind for
        // the next row.
        QCOMPARE(f.table->itemText(1, 0), QString());
    }

    void cellsThatOutgrowTheirColumnWidenIt()
    {
        Fixture f(2, EBaseTableFlags(BTF_AUTO_FIT_WIDTH));
        const int id = f.table->appendRow();
        const int before = f.table->columnWidth(1);
        f.table->setItemTextColorKey(id, 1, "clr_table_text_default");
        f.table->setItemText(id, 1, QString(60, QLatin1Char('W')));
        QVERIFY(f.table->columnWidth(1) > before);
        const int widened = f.table->columnWidth(1);
        f.table->setItemText(id, 1, QStringLiteral("1"));
        // Auto-fit only widens. A column that shrank with its texts would jump about as values
        // change.
        QCOMPARE(f.table->columnWidth(1), widened);
        QCOMPARE(f.table->columnWidth(0), before);
    }

    void autoFitMeasuresAgainstTheLoadedLayout()
    {
        Fixture a(2);
        a.table->setColumnWidth(1, 400);
        // Saved from a table without auto-fit, so the width in the string is the one set by hand.
        const QString config = a.table->saveConfigStr();

        Fixture b(2, EBaseTableFlags(BTF_AUTO_FIT_WIDTH));
        b.table->loadConfigStr(config);
        // The width is read back rather than taken as 400, so the test holds whatever the load
        // makes of the stored value.
        const int loaded = b.table->columnWidth(1);
        const int id = b.table->appendRow();
        b.host.clear();
        // Wider than the column's first 100 px, narrower than the layout's 400.
        b.table->setItemText(id, 1, QString(20, QLatin1Char('W')));
        QCOMPARE(b.host.count(EVT_TABLE_COLUMN_RESIZE), 0);
        QCOMPARE(b.table->columnWidth(1), loaded);
    }

    void totalsRowShowsFromTheSecondRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("shown");
        QTest::newRow("one row") << 1 << false;
        QTest::newRow("two rows") << 2 << true;
        QTest::newRow("ten rows") << 10 << true;
    }
    void totalsRowShowsFromTheSecondRow()
    {
        QFETCH(int, rows);
        QFETCH(bool, shown);
        Fixture f(3, EBaseTableFlags(BTF_STAT_ROW));
        // Without this the isVisible checks below would be false for any row count.
        f.host.show();
        f.table->setRowCount(rows);
        QCOMPARE(f.stat()->isVisible(), shown);
        QCOMPARE(f.stat()->flag().testFlag(BTF_STAT_ROW_VISIBLE), shown);
        // Besides being visible, the totals row must have room reserved under the body. The height
        // check keeps a row of height 0 from passing as reserved, since any margin would be enough
        // for it.
        QCOMPARE(f.table->getBottomMargin() >= f.stat()->height() && f.stat()->height() > 0, shown);
        // Down to one row hides it again; so does clearing the table.
        while (f.table->rowCount() > 1)
            f.table->removeRow(f.table->rowID(0));
        QVERIFY(!f.stat()->isVisible());
        f.table->setRowCount(3);
        QVERIFY(f.stat()->isVisible());
        // Three rows are present again at this point, so clear is tested from a state where the
        // totals row shows.
        f.table->clear();
        QVERIFY(!f.stat()->isVisible());
        QCOMPARE(f.table->rowCount(), 0);
    }

    void totalsTitleCountsTheRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("margin");
        QTest::newRow("2") << 2 << true;
        QTest::newRow("9") << 9 << true;
        // The margin goes with a one-digit count: 9 still has it, 10 is the first count without
        // it.
        QTest::newRow("10") << 10 << false;
    }
    void totalsTitleCountsTheRows()
    {
        QFETCH(int, rows);
        QFETCH(bool, margin);
        Fixture f(3, EBaseTableFlags(BTF_STAT_ROW | BTF_STAT_ROW_COUNT));
        f.table->setRowCount(rows);
        // The title counts the body's rows; the totals panel itself has just one row.
        QCOMPARE(f.stat()->titleWidget()->statText(), QStringLiteral("共%1条").arg(rows));
        QCOMPARE(f.stat()->statTextMargin(),
                 margin ? lumaret()->getSize(QStringLiteral("siz_standard_table_stat_text_margin")) : 0);
    }

    void bodyTotalsAndPagingStackUp()
    {
        Fixture f(3, EBaseTableFlags(BTF_STAT_ROW | BTF_PAGING));
        f.host.show();
        f.table->setRowCount(40);
        const QRect body = f.panel()->geometry();
        const QRect totals = f.stat()->geometry();
        const QRect paging = f.table->m_pPagingWidget->geometry();
        QVERIFY(f.stat()->isVisible());
        QVERIFY(f.table->m_pPagingWidget->isVisible());
        // QRect::bottom() is the last pixel row inside the rectangle, so the strict comparison
        // lets two stacked widgets touch but not share a pixel row.
        QVERIFY2(body.bottom() < totals.top(), qPrintable(QStringLiteral("%1 %2").arg(body.bottom()).arg(totals.top())));
        QVERIFY(totals.bottom() < paging.top());
        QVERIFY(paging.bottom() < f.table->height());
    }

    void numberCellIsSizedFromTheStart()
    {
        Fixture f;
        // The header's own default is 100 until the body reports its width.
        QVERIFY(f.table->getHeader()->numberButtonWidth() < 100);
    }

    // The body's row count sizes the header's number cell; the one-row
    // totals row follows it, also when the UI scale changes.
    void numberCellKeepsTheBodysWidthOnAScaleChange()
    {
        Fixture f(3, EBaseTableFlags(BTF_STAT_ROW));
        f.table->setRowCount(100000);
        CBaseTableHeader* header = f.table->getHeader();
        // Taken with 100000 rows in the body. A width worked out from the single totals row would
        // differ, which is what the comparison after the scale call looks for.
        const int wide = header->numberButtonWidth();
        lumaret()->setUIScale(1.0);
        QCOMPARE(header->numberButtonWidth(), wide);
        QCOMPARE(f.stat()->getNumberColumnConst()->width(), f.panel()->getNumberColumnConst()->width());
    }

    void columnChangesReachTheTotalsRow_data()
    {
        QTest::addColumn<QString>("change");
        // Each name picks a branch in the test; "count" has no branch of its own and falls into
        // the final else, so a new name needs a branch before it.
        for (const char* c : {"add", "remove", "move", "hide", "lock", "width", "clear", "count"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void columnChangesReachTheTotalsRow()
    {
        QFETCH(QString, change);
        Fixture f(4);
        f.table->setRowCount(3);
        if (change == QLatin1String("add")) {
            f.table->addColumn();
        } else if (change == QLatin1String("remove")) {
            f.table->removeColumn(1);
        } else if (change == QLatin1String("move")) {
            f.table->moveColumn(3, 0);
            // From here index and id differ: id 3 stands at index 0. The checks at the end depend
            // on keeping the two apart.
            QCOMPARE(f.table->columnID(0), 3);
        } else if (change == QLatin1String("hide")) {
            f.table->setColumnVisible(2, false);
        } else if (change == QLatin1String("lock")) {
            f.table->setColumnLocked(2, true);
            // Locking also moves the column: id 2 goes from index 2 to the front.
            QCOMPARE(f.table->columnIndex(2), 0);
        } else if (change == QLatin1String("width")) {
            f.table->setColumnWidth(1, 177);
        } else if (change == QLatin1String("clear")) {
            f.table->clearColumns();
            f.table->setColumnCount(2);
        } else {
            // A column is removed before the count grows, so setColumnCount goes from three to
            // five columns with a gap in the ids instead of simply appending to 0 to 3.
            f.table->removeColumn(1);
            f.table->setColumnCount(5);
        }
        // Compares id, visibility, lock and width at each display position, so a column in the
        // wrong place fails as well as one with the wrong state.
        QCOMPARE(Fixture::columnsOf(f.stat(), f.table->columnCount()),
                 Fixture::columnsOf(f.panel(), f.table->columnCount()));
        QCOMPARE(f.stat()->rowCount(), 1);
        QVERIFY(f.panel()->checkConsistency());
        QVERIFY(f.stat()->checkConsistency());
        // Every column of the totals row takes a text.
        for (int i = 0; i < f.table->columnCount(); ++i) {
            f.table->setStatText(f.table->columnID(i), QStringLiteral("s%1").arg(i));
            // setStatText is addressed by column id, the panel's itemText by position. After the
            // move case "s0" is written to id 3 and read at position 0.
            QCOMPARE(f.stat()->itemText(0, i), QStringLiteral("s%1").arg(i));
        }
    }

    void horizontalScrollMovesTheTotalsRow()
    {
        Fixture f(8, EBaseTableFlags(BTF_STAT_ROW));
        f.host.show();
        f.table->setRowCount(3);
        // Eight columns of 150 px make 1200 px in a table 600 px wide, so the horizontal bar has
        // to appear.
        for (int i = 0; i < 8; ++i)
            f.table->setColumnWidth(i, 150);
        QVERIFY(f.table->m_pHScrollBar->isVisible());
        f.table->m_pHScrollBar->setValue(40);
        // The scroll event is handed over directly, with 0 naming the horizontal bar; the vertical
        // one is 1.
        f.table->handleEvent(EVT_SCROLL_BAR_VALUE_CHANGED, 0, 40, QString(), nullptr);
        QCOMPARE(f.stat()->horizontalPosition(), 40);
        QCOMPARE(f.panel()->horizontalPosition(), 40);
        QCOMPARE(f.stat()->verticalPosition(), 0);
    }

    void configStringCarriesOverToTheTotalsRow()
    {
        Fixture a(4);
        // Gives the order 0, 3, 1, 2, so a load that ignored the order could not pass the id
        // checks below.
        a.table->moveColumn(3, 1);
        a.table->setColumnWidth(2, 140);
        a.table->setColumnVisible(0, false);
        const QString config = a.table->saveConfigStr();
        QVERIFY(!config.isEmpty());

        Fixture b(4);
        b.table->loadConfigStr(config);
        // section with start 1 drops everything before the first colon; only the rest must survive
        // the round trip.
        QCOMPARE(b.table->saveConfigStr().section(QLatin1Char(':'), 1), config.section(QLatin1Char(':'), 1));
        QCOMPARE(Fixture::columnsOf(b.stat(), 4), Fixture::columnsOf(b.panel(), 4));
        for (int i = 0; i < 4; ++i) {
            const int id = a.table->columnID(i);
            QCOMPARE(b.table->columnID(i), id);
            QCOMPARE(b.table->columnWidth(id), a.table->columnWidth(id));
            // Compares the laid-out widgets too: a stored width could be right while the column on
            // screen was never resized.
            QCOMPARE(b.panel()->getColumn_byIndex(i)->geometry().width(),
                     a.panel()->getColumn_byIndex(i)->geometry().width());
        }
    }

    void exportAndCopyShowTheRows()
    {
        Fixture f(2);
        for (int r = 0; r < 3; ++r) {
            const int id = f.table->appendRow();
            f.table->setItemText(id, 0, QStringLiteral("股票%1").arg(r));
            f.table->setItemInt(id, 1, 100 * (r + 1));
        }
        // Replaces whatever the clipboard held.
        f.table->copyData();
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY(copied.contains(QStringLiteral("列0")));
        QVERIFY(copied.contains(QStringLiteral("股票2\t300")));

        // The folder and the exported file vanish when this goes out of scope; file is declared
        // later, so it is closed before that.
        QTemporaryDir dir;
        f.table->exportPath = dir.filePath(QStringLiteral("rows.txt"));
        QVERIFY(f.table->exportData(dir.path()));
        QFile file(f.table->exportPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString written = QString::fromUtf8(file.readAll());
        QVERIFY(written.contains(QStringLiteral("股票0")));
        QVERIFY(written.contains(QStringLiteral("200")));
    }

    void filtersAreLeftToTheHost()
    {
        Fixture f(2);
        for (int r = 0; r < 3; ++r)
            f.table->setItemText(f.table->appendRow(), 0, QStringLiteral("v%1").arg(r));
        f.host.clear();
        QSet<QString> values{QStringLiteral("v1")};
        f.table->onFilterTrigger(0, 0, values);
        // One value is selected and two rows do not match it, yet all three stay: the table
        // reports the filter and leaves hiding rows to the host.
        QCOMPARE(f.host.count(EVT_TABLE_FILTER_CHANGED), 1);
        QCOMPARE(f.table->rowCount(), 3);
    }

    void contextMenuDeletesAllRows()
    {
        Fixture f(2, EBaseTableFlags(BTF_MENU_DELETE_ALL));
        f.table->setRowCount(4);
        f.host.show();
        const QPoint at(f.panel()->getColumn_byIndex(0)->geometry().center().x(), 5);
        VantrelTest::press(f.panel(), at, Qt::RightButton);
        // Waits with a retry, so the menu need not be open by the time the press returns.
        QTRY_VERIFY(f.table->getMenu()->isVisible());
        QAction* deleteAll = nullptr;
        for (QAction* action : f.table->getMenu()->actions()) {
            if (action->text() == QStringLiteral("删除所有"))
                deleteAll = action;
        }
        // Hidden before the check, because a failing QVERIFY leaves the function at once and the
        // menu would stay open. The action is triggered directly and does not need the menu.
        f.table->getMenu()->hide();
        QVERIFY(deleteAll);
        deleteAll->trigger();
        QCOMPARE(f.table->rowCount(), 0);
    }

    void hugeTablesPaintOnlyVisibleRows()
    {
        Fixture f(2);
        auto* painter = new CCountingPainter();
        f.panel()->setCellPainter(painter);
        f.table->setRowCount(100000);
        f.host.show();
        QCOMPARE(f.table->rowCount(), 100000);
        // Rows are one pixel apart, hence the + 1; the 2 allows for rows cut off at the top and
        // bottom edge. A 360 px body with 23 px rows gives 360 / 24 + 2 = 17.
        const int perView = f.panel()->height() / (f.panel()->itemHeight() + 1) + 2;
        // Showing the host may already have painted rows; only those of the grab below, which
        // paints at once, are to be counted.
        painter->rows.clear();
        f.panel()->getColumn_byIndex(0)->grab();
        // Must come before the minimum is read: on an empty set min_element returns end(), which
        // cannot be dereferenced.
        QVERIFY(!painter->rows.isEmpty());
        QVERIFY(painter->rows.size() <= perView);
        QVERIFY(*std::min_element(painter->rows.begin(), painter->rows.end()) < 2);

        f.table->m_pVScrollBar->setValue(f.table->m_pVScrollBar->maximum() / 2);
        // The event carries 0 while the bar stands at half its maximum, so rows beyond 40000 are
        // painted only if the body goes by the bar's own value.
        f.table->handleEvent(EVT_SCROLL_BAR_VALUE_CHANGED, 1, 0, QString(), nullptr);
        painter->rows.clear();
        f.panel()->getColumn_byIndex(0)->grab();
        QVERIFY(painter->rows.size() <= perView);
        QVERIFY(*std::min_element(painter->rows.begin(), painter->rows.end()) > 40000);
    }

    void cellButtonsReachTheHost()
    {
        Fixture f(3);
        // The buttons are keyed by row id as text, not by row position.
        auto* buttons = new CBaseTableColumnPushButtonDelegate(2, nullptr);
        f.table->setColumnDelegate(2, buttons);
        f.table->setRowCount(3);
        for (int id = 0; id < 3; ++id) {
            buttons->setItemText(QString::number(id), QStringLiteral("撤单"), UT_UPDATE_LATER);
            buttons->setItemVisible(QString::number(id), true, UT_UPDATE_LATER);
        }
        f.host.show();
        IBaseTablePanelColumn* column = f.panel()->getColumn_byIndex(2);
        column->grab();  // the buttons learn where they are drawn
        const int pitch = f.panel()->itemHeight() + 1;
        // One pitch down plus half a pitch is the middle of the second row, which has id 1.
        const QPoint at(column->width() / 2, pitch + pitch / 2);
        f.host.clear();
        VantrelTest::press(column, at);
        VantrelTest::release(column, at);
        QCOMPARE(f.host.count(EVT_DELEGATE_BUTTON_CLICKED), 1);
        // The event carries column 2 as its id and the row id as its text.
        QCOMPARE(f.host.last(EVT_DELEGATE_BUTTON_CLICKED).id, 2);
        QCOMPARE(f.host.last(EVT_DELEGATE_BUTTON_CLICKED).text, QStringLiteral("1"));
        // A removed row's id comes back without the old button.
        f.table->removeRow(1);
        QCOMPARE(f.table->appendRow(), 1);
        // Button state is kept per row id, so removing a row has to drop it; otherwise the new row
        // 1 would show the button of the old one.
        QVERIFY(!buttons->itemVisible(QStringLiteral("1")));
    }

    void totalsRowDoubleClickReportsNoBodyRow()
    {
        Fixture f(3, EBaseTableFlags(BTF_STAT_ROW));
        f.table->setRowCount(3);
        f.host.show();
        f.host.clear();
        // The middle of column 1 in the totals row, a spot where a body row would have a cell to
        // report.
        const QPoint at(f.stat()->getColumn_byIndex(1)->geometry().center().x(), f.stat()->height() / 2);
        VantrelTest::sendMouse(f.stat(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        for (const int t : {EVT_TABLE_ROW_SELECTED, EVT_TABLE_ROWS_SELECTED, EVT_TABLE_ITEM_DOUBLE_CLICKED,
                            EVT_TABLE_ITEM_PRESSED})
            QCOMPARE(f.host.count(t), 0);
        // The totals row's only row has index 0; treating it as a body row would select one here.
        QCOMPARE(f.table->selectedRow(), -1);
    }
};

VANTREL_TEST_MAIN(TestBaseNormalTable)
#include "tst_CBaseNormalTable.moc"
