/*
 * Runs the table widget against a small quote model held in memory, covering rows, totals row,
 * filters, sorting, export, copying and column delegates. init creates the host and the model, and
 * makeTable adds a table with the flags a test needs. Rows then go into the model with addData and
 * show up only after the table is updated; results are read back as cell texts or counted as
 * events at the host. The table does not own the model, so the order in which the two are
 * destroyed matters, both in cleanup and in tests with a local table or model.
 */
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

#include <cfloat>
#include <cstdint>

#include "CBaseHighPerformanceTable.h"
#include "CBaseHpfColumnDrawListWidget.h"
#include "CBaseHpfTablePanel.h"
#include "CBaseTableColumnFilterWidget.h"
#include "CBaseTableColumnRangeFilterWidget.h"
#include "CBaseTableHeader.h"
#include "CBaseTableHeaderCell.h"
#include "CBaseTableHeaderCellTipWidget.h"
#include "CBaseTableStatTitleWidget.h"
#include "CLumaret.h"
#include "CMemoryAppender.h"
#include "CRangeFilterData.h"
#include "CRecordingDeliverer.h"
#include "CSmallNormalButton.h"
#include "CStandScrollBar.h"
#include "ClockMSec.h"
#include "EDirectionType.h"
#include "EventTypes.h"
#include "FilterTestSupport.h"
#include "HpfTableTestRows.h"
#include "ThemeFixtures.h"
#include "VantrelTest.h"

using namespace UW;
using namespace HpfTableTest;
using VantrelTest::CRecordingWidget;

namespace {

// Also part of the expected log line in rangeFilterFiltersAndIsLogged, as "[table|71]".
const int kTableID = 71;
// init puts this into the theme. Being neither 0 nor left to the theme, it lets rowCountTitle tell
// the themed margin from none.
const int kThemeMargin = 7;

// Opens up members of the base class that the tests read directly, and takes the export path from
// a field, so that a test decides where exportData writes.
class CTable : public CBaseHighPerformanceTable
{
public:
    using CBaseHighPerformanceTable::CBaseHighPerformanceTable;
    using CBaseHighPerformanceTable::getBottomMargin;
    using CBaseHighPerformanceTable::getModel;
    using CBaseHighPerformanceTable::m_columnFilters;
    using CBaseHighPerformanceTable::m_pRangeFilterWidget;
    using CBaseHighPerformanceTable::m_pStatWidget;
    using CBaseHighPerformanceTable::m_pVScrollBar;
    using CBaseHighPerformanceTable::m_rangeFilters;

    QString exportPath;

protected:
    QString getExportFileName(const QString&, const QString&, const QString&, QString*) override { return exportPath; }
};

// Builds the prefix that a log line carries for its object: the address as a signed decimal number
// in brackets, then a space. Address 0x1000 gives "[4096] ".
std::string addressOf(const void* p)
{
    return "[" + std::to_string(static_cast<long long>(reinterpret_cast<std::intptr_t>(p))) + "] ";
}

// Row i gets a code padded to three digits, the name N and i, and the change i * 0.5 - 1.0; row 3
// is C003, N3, 0.5. Up to 1000 rows, the codes have equal length and sort as text in row order.
// The table is not updated here.
void fill(CQuoteModel& model, int rows)
{
    for (int i = 0; i < rows; ++i)
        model.addData(quote(QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("N%1").arg(i),
                            i * 0.5 - 1.0));
}

// Goes by rowCount(), which leaves out filtered rows, so the result gives both which rows are
// shown and in what order.
QStringList visibleCodes(CTable* table)
{
    QStringList codes;
    for (int r = 0; r < table->rowCount(); ++r)
        codes << table->itemText(r, COL_CODE);
    return codes;
}

} // namespace

class TestCBaseHighPerformanceTable : public QObject
{
    Q_OBJECT

    double m_now = 1.0e6;
    CRecordingWidget* m_host = nullptr;
    // Belongs to the test. The table and its parts only point to it, so it must outlive them or be
    // detached first.
    CQuoteModel* m_model = nullptr;
    CTable* m_table = nullptr;

    // Called by the tests and not by init, because the flags differ from test to test and some
    // tests build their own table.
    void makeTable(EBaseTableFlags extra = EBaseTableFlags(), EBaseTableFlags removed = EBaseTableFlags())
    {
        m_table = new CTable(kTableID, m_host);
        m_table->setGeometry(0, 0, 700, 400);
        // The removed flags are taken out last, so a flag given in both arguments ends up off.
        m_table->setFlag((EBaseTableFlags(BTF_DEFAULT) | extra) & ~removed);
        m_table->setDataModel(m_model);
        m_table->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_table));
        // Drops whatever was recorded during set-up, so that a test counts only its own events.
        m_host->clear();
    }

    // Four quotes whose names and changes repeat: 中国平安 twice, 0.50 twice.
    void fillQuotes()
    {
        m_model->addData(quote(QStringLiteral("601318"), QStringLiteral("中国平安"), 0.5, QStringLiteral("a")));
        // This note differs from the first row's "a" only by the line feed, which
        // textsDifferingByALineFeedStayTwoEntries relies on.
        m_model->addData(quote(QStringLiteral("600036"), QStringLiteral("招商银行"), -1.25, QStringLiteral("a\n")));
        m_model->addData(quote(QStringLiteral("000001"), QStringLiteral("平安银行"), 0.5, QStringLiteral("b")));
        m_model->addData(quote(QStringLiteral("601319"), QStringLiteral("中国平安"), 2.0, QStringLiteral("c")));
        m_table->updateTable();
    }

    CBaseTableColumnFilterWidget* openValuePopup(int columnID)
    {
        m_table->showFilterMenu(columnID, QRect(50, 50, 80, 24));
        // Asked for only after the menu was opened, since before that there may be no filter
        // widget yet.
        return m_table->getFilterWidget();
    }

    // Picks values in the open pop-up; it applies them when it closes.
    void pick(CBaseTableColumnFilterWidget* popup, QList<QString> values)
    {
        popup->getBaseHpfColumnDrawListWidget()->setCheckList(values);
        popup->hide();
    }

private slots:
    // Time stands still unless a test adds to m_now, so a test moves it on by 1000 before a click
    // that must count as a new one.
    void initTestCase() { tavvik::setClockMSecSource([this] { return m_now; }); }
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }

    void init()
    {
        // Reset here and again in cleanup, because the theme is shared and the margin set next
        // would otherwise reach other tests.
        lumaret()->resetTheme();
        lumaret()->setSize(QStringLiteral("siz_standard_table_stat_text_margin"), kThemeMargin);
        m_host = new CRecordingWidget;
        m_host->resize(800, 600);
        m_host->show();
        m_model = new CQuoteModel;
    }

    void cleanup()
    {
        delete m_host;  // the table goes with it, before the model
        m_host = nullptr;
        m_table = nullptr;
        delete m_model;
        m_model = nullptr;
        lumaret()->resetTheme();
    }

    // --- model and rows ---

    void modelGivesColumnsAndHeaders()
    {
        makeTable();
        QCOMPARE(m_table->columnCount(), int(COLUMN_COUNT));
        for (int i = 0; i < COLUMN_COUNT; ++i) {
            QCOMPARE(m_table->columnID(i), i);
            QCOMPARE(m_table->columnHeader(i), m_model->getColumnHeader(i));
        }
        QCOMPARE(m_table->getModel(), m_model);
        // The body and the totals row each hold the model themselves, so a change of model has to
        // reach both, and so does null further down.
        QCOMPARE(m_table->getPanel()->getDataModel(), m_model);
        QCOMPARE(m_table->m_pStatWidget->getDataModel(), m_model);

        m_table->setDataModel(nullptr);
        QCOMPARE(m_table->columnCount(), 0);
        QVERIFY(!m_table->getModel());
        QVERIFY(!m_table->m_pStatWidget->getDataModel());
        QCOMPARE(m_table->realRowCount(), 0);
        QCOMPARE(m_table->itemText(0, 0), QString());
    }

    void updateTableShowsTheModelsRows()
    {
        makeTable();
        fill(*m_model, 200);
        // Rows fed are not shown before updateTable.
        QCOMPARE(m_table->rowCount(), 0);
        m_table->updateTable();
        QCOMPARE(m_table->rowCount(), 200);
        QCOMPARE(m_table->realRowCount(), 200);
        // 200 rows do not fit into a table 400 pixels high, so there must be something to scroll.
        QVERIFY(m_table->m_pVScrollBar->maximum() > 0);
        QCOMPARE(m_table->itemText(3, COL_CODE), QStringLiteral("C003"));
        QCOMPARE(m_table->itemDouble(3, COL_CHANGE), 0.5);
        QCOMPARE(m_table->itemTextFromAll(4, COL_NAME), QStringLiteral("N4"));

        m_model->removeDataByKey(QStringLiteral("C000"));
        // Removing a row from the model does not by itself change what the table shows;
        // updateUiData brings the removal over.
        m_table->updateUiData();
        QCOMPARE(m_table->rowCount(), 199);
    }

    void withoutModelEveryReaderAnswersNoValue()
    {
        CTable table(kTableID, m_host);
        QCOMPARE(table.itemText(0, 0), QString());
        // With no model, numbers come back as DBL_MAX or INT_MAX, since 0 would look like a real
        // value; texts come back empty.
        QCOMPARE(table.itemDouble(0, 0), DBL_MAX);
        QCOMPARE(table.getStatColumnDouble(0), DBL_MAX);
        QCOMPARE(table.getStatColumnInt(0), INT_MAX);
        QCOMPARE(table.realRowCount(), 0);
        table.showFilterMenu(0, QRect(0, 0, 10, 10));
        // The filter pop-up exists even without a model; it just has nothing to list.
        QVERIFY(table.getFilterWidget()->getBaseHpfColumnDrawListWidget()->values().isEmpty());
    }

    // --- totals row ---

    void totalsRowShowsFromTheSecondRow_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("statFlag");
        QTest::addColumn<bool>("visible");
        QTest::newRow("one row") << 1 << true << false;
        QTest::newRow("two rows") << 2 << true << true;
        QTest::newRow("two rows, no totals flag") << 2 << false << false;
    }

    void totalsRowShowsFromTheSecondRow()
    {
        QFETCH(int, rows);
        QFETCH(bool, statFlag);
        QFETCH(bool, visible);
        // The flag is either added or removed explicitly, so the outcome does not depend on
        // whether BTF_DEFAULT contains it.
        makeTable(statFlag ? EBaseTableFlags(BTF_STAT_ROW) : EBaseTableFlags(),
                  statFlag ? EBaseTableFlags() : EBaseTableFlags(BTF_STAT_ROW));
        // Read before any row exists, while the totals row is hidden. The margin must grow past
        // this value exactly when the totals row appears.
        const int margin = m_table->getBottomMargin();
        fill(*m_model, rows);
        m_table->updateTable();
        QCOMPARE(m_table->m_pStatWidget->isVisible(), visible);
        QCOMPARE(m_table->getBottomMargin() > margin, visible);
    }

    void rowCountTitle_data()
    {
        QTest::addColumn<bool>("withModel");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("margin");
        QTest::newRow("9 rows") << true << 9 << QStringLiteral("共9条") << kThemeMargin;
        // The margin changes with the number of digits: at 9 rows the themed margin applies, at 10
        // it is 0.
        QTest::newRow("10 rows") << true << 10 << QStringLiteral("共10条") << 0;
        QTest::newRow("no model") << false << 0 << QStringLiteral("共0条") << kThemeMargin;
    }

    void rowCountTitle()
    {
        QFETCH(bool, withModel);
        QFETCH(int, rows);
        QFETCH(QString, title);
        QFETCH(int, margin);
        makeTable(EBaseTableFlags(BTF_STAT_ROW) | BTF_STAT_ROW_COUNT);
        if (!withModel)
            m_table->setDataModel(nullptr);
        // Without a model, rows is 0, so nothing is added and the title counts zero rows.
        fill(*m_model, rows);
        m_table->updateTable();
        CHpfTableStatWidget* row = m_table->m_pStatWidget;
        QCOMPARE(row->titleWidget()->statText(), title);
        // The margin in force: setting it again moves nothing.
        const QRect geometry = row->titleWidget()->geometry();
        row->setStatTextMargin(margin);
        QCOMPARE(row->titleWidget()->geometry(), geometry);
    }

    // The body's row count sizes the header's number cell; a scale change must
    // not let the one-row totals row cut it down to its own width.
    void numberCellKeepsTheBodysWidthOnAScaleChange()
    {
        makeTable(EBaseTableFlags(BTF_STAT_ROW));
        fill(*m_model, 1000);
        m_table->updateTable();
        CBaseTableHeader* header = m_table->getHeader();
        // Wide enough for the numbers of 1000 rows. The totals row, with its single row, would ask
        // for less.
        const int wide = header->numberButtonWidth();
        lumaret()->setUIScale(1.0);
        QCOMPARE(header->numberButtonWidth(), wide);
    }

    void filterHidingEveryRowStillCountsThem()
    {
        makeTable(EBaseTableFlags(BTF_STAT_ROW) | BTF_STAT_ROW_COUNT);
        fill(*m_model, 12);
        m_table->updateTable();
        // No name from N0 to N11 equals this text, so all twelve rows are filtered out. The title
        // and the visibility of the totals row go by the real row count, which stays 12.
        QSet<QString> none{QStringLiteral("nothing")};
        m_table->onFilterTrigger(COL_NAME, FT_EQUAL, none);
        QCOMPARE(m_table->rowCount(), 0);
        QCOMPARE(m_table->realRowCount(), 12);
        QCOMPARE(m_table->m_pStatWidget->titleWidget()->statText(), QStringLiteral("共12条"));
        QVERIFY(m_table->m_pStatWidget->isVisible());
    }

    // --- filters ---

    void valuePopupListsTheTextsTheFilterReads_data()
    {
        QTest::addColumn<bool>("delegate");
        QTest::addColumn<QList<QString>>("listed");
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QStringList>("kept");
        // The change shows "0.50%" but filters on "0.50".
        QTest::newRow("record") << false << QList<QString>{"0.50", "-1.25", "2.00"} << QStringLiteral("0.50")
                                << QStringList{"601318", "000001"};
        // The delegate's texts take the place of the record's. Three rows share one text and only
        // 600036 has the other, so the list has two entries and picking the second keeps one row.
        QTest::newRow("delegate") << true << QList<QString>{"涨", "跌"} << QStringLiteral("跌")
                                  << QStringList{"600036"};
    }

    void valuePopupListsTheTextsTheFilterReads()
    {
        QFETCH(bool, delegate);
        QFETCH(QList<QString>, listed);
        QFETCH(QString, picked);
        QFETCH(QStringList, kept);
        makeTable();
        fillQuotes();
        if (delegate) {
            // Not deleted here: the table takes the delegate over with setColumnDelegate.
            auto* d = new CTextDelegate(COL_CHANGE);
            // The delegate looks its texts up by row key, which for a quote is its code.
            for (const char* code : {"601318", "000001", "601319"})
                d->m_texts.setValue(QString::fromLatin1(code), QStringLiteral("涨"));
            d->m_texts.setValue(QStringLiteral("600036"), QStringLiteral("跌"));
            m_table->setColumnDelegate(COL_CHANGE, d);
        }
        CBaseTableColumnFilterWidget* popup = openValuePopup(COL_CHANGE);
        QCOMPARE(popup->getBaseHpfColumnDrawListWidget()->values(), listed);
        pick(popup, {picked});
        QCOMPARE(visibleCodes(m_table), kept);
        QCOMPARE(m_host->count(EVT_TABLE_FILTER_CHANGED), 1);
    }

    void popupListsAllRowsWhileValuesAreSelected()
    {
        makeTable();
        fillQuotes();
        pick(openValuePopup(COL_NAME), {QStringLiteral("招商银行")});
        QCOMPARE(m_table->rowCount(), 1);
        QCOMPARE(m_host->count(EVT_TABLE_FILTER_CHANGED), 1);

        // Its own column has a selection: every row, filtered ones too.
        CBaseTableColumnFilterWidget* popup = openValuePopup(COL_NAME);
        // Four rows give three entries, since the name that occurs twice is listed once. The two
        // names that are filtered out are there as well, so the selection can be widened again.
        QCOMPARE(popup->getBaseHpfColumnDrawListWidget()->values(),
                 (QList<QString>{"中国平安", "招商银行", "平安银行"}));
        QCOMPARE(popup->getBaseHpfColumnDrawListWidget()->getCheckList(), QSet<QString>{"招商银行"});
        popup->hide();
        // Closing the pop-up just now sent an event too; it must not count below.
        m_host->clear();
        // Another column without a selection: only the visible rows.
        popup = openValuePopup(COL_CODE);
        QCOMPARE(popup->getBaseHpfColumnDrawListWidget()->values(), QList<QString>{"600036"});
        popup->hide();
        // Nothing was ticked in this pop-up, so closing it is enough to announce a filter change.
        QCOMPARE(m_host->count(EVT_TABLE_FILTER_CHANGED), 1);
    }

    void textsDifferingByALineFeedStayTwoEntries()
    {
        makeTable();
        fillQuotes();
        CBaseTableColumnFilterWidget* popup = openValuePopup(COL_NOTE);
        // Trimming the texts, or joining and splitting them at line feeds, would merge the first
        // two entries and leave three.
        QCOMPARE(popup->getBaseHpfColumnDrawListWidget()->values(), (QList<QString>{"a", "a\n", "b", "c"}));
        // Each picks its own row.
        pick(popup, {QStringLiteral("a\n")});
        QCOMPARE(visibleCodes(m_table), QStringList{"600036"});
    }

    void codeColumnListsSortedCodesWithNames()
    {
        makeTable();
        fillQuotes();
        // Ties the name column to the code column, so that the code pop-up can show a name beside
        // each code.
        m_table->setCodeadditionalinfo(COL_CODE, COL_NAME);
        CBaseTableColumnFilterWidget* popup = openValuePopup(COL_CODE);
        // In sorted order, while the model holds 601318, 600036, 000001, 601319.
        QCOMPARE(popup->getBaseHpfColumnDrawListWidget()->values(),
                 (QList<QString>{"000001", "600036", "601318", "601319"}));
        // Matches the values entry by entry: the third and fourth codes have the same name, which
        // therefore appears twice and must not be merged.
        QCOMPARE(popup->getBaseHpfColumnDrawListWidget()->displayTexts(),
                 (QList<QString>{"平安银行", "招商银行", "中国平安", "中国平安"}));
        popup->hide();

        // Another column gets no names.
        popup = openValuePopup(COL_NAME);
        QVERIFY(popup->getBaseHpfColumnDrawListWidget()->displayTexts().isEmpty());
    }

    void containFilterByPinyinInitials()
    {
        makeTable();
        fillQuotes();
        // The initials of 中国平安, zhong guo ping an. 平安银行 gives PAYH, which does not contain them,
        // so two of the four rows remain.
        QSet<QString> initials{QStringLiteral("ZGPA")};
        m_table->onFilterTrigger(COL_NAME, FT_CONTAIN, initials);
        QCOMPARE(visibleCodes(m_table), (QStringList{"601318", "601319"}));
        QCOMPARE(m_host->count(EVT_TABLE_FILTER_CHANGED), 1);
    }

    void newRangeRecordTakesTheColumnsKind_data()
    {
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<int>("type");
        QTest::newRow("numeric") << true << int(RFT_NUMBER);
        QTest::newRow("text") << false << int(RFT_TEXT);
    }

    void newRangeRecordTakesTheColumnsKind()
    {
        QFETCH(bool, numeric);
        QFETCH(int, type);
        makeTable();
        fillQuotes();
        // The flag passed here decides the kind of the record, not the column's data type: the
        // change column is numeric in the model, yet false gives a text record.
        m_table->addRangeFilterColumn(COL_CHANGE, numeric);
        m_table->showFilterMenu(COL_CHANGE, QRect(50, 50, 80, 24));
        CBaseTableColumnRangeFilterWidget* popup = m_table->m_pRangeFilterWidget;
        QVERIFY(popup && popup->isVisible());
        QVERIFY(popup->rangeFilter());
        QCOMPARE(popup->rangeFilter()->m_filterType, type);
        // Only the pop-up's answer stores the record.
        QVERIFY(!m_table->m_rangeFilters.contains(COL_CHANGE));
        // The value pop-up may never have been created in this test, so null is accepted as well
        // as hidden.
        QVERIFY(!m_table->getFilterWidget() || !m_table->getFilterWidget()->isVisible());
    }

    void rangeFilterFiltersAndIsLogged()
    {
        makeTable();
        fillQuotes();
        m_table->addRangeFilterColumn(COL_CHANGE, true);
        // Has to exist before the filter call, or the line it writes would be missed.
        VantrelTest::CLogCapture log("KDStdFile");
        boost::shared_ptr<CRangeFilterData> range(new CRangeFilterData);
        range->m_filterType = RFT_NUMBER;
        range->m_dir1 = DT_LESS;  // a fall: below zero
        range->m_qsCondition1 = QStringLiteral("0");
        QSet<QString> none;
        m_table->onFilterTriggerRange(COL_CHANGE, FT_EQUAL, range, none);
        QCOMPARE(m_host->count(EVT_TABLE_FILTER_CHANGED), 1);

        bool found = false;
        for (const std::string& line : log.lines()) {
            // Other lines may be logged as well; only those of filterColumnRange are compared.
            if (line.find("CBaseHighPerformanceTable::filterColumnRange") == std::string::npos)
                continue;
            found = true;
            // The test sets only the first condition, so the remaining fields are printed from the
            // record itself and the expected text follows its defaults. The second condition is
            // empty, which leaves two spaces in a row after its equals sign.
            QCOMPARE(QString::fromStdString(line),
                     QString::fromStdString(addressOf(m_table))
                         + QStringLiteral("[UW::CBaseHighPerformanceTable::filterColumnRange] [table|71] filter : "
                                          "column = 2 (涨跌幅), filter_type = 5, m_dir1 = 2 m_qsCondition1 = 0 "
                                          "m_bUpperLower1 = %1 m_bAnd = %2 m_dir2 = %3 m_qsCondition2 =  "
                                          "m_bUpperLower2 = %4 m_bSelectedAll = 0")
                               .arg(int(range->m_bUpperLower1))
                               .arg(int(range->m_bAnd))
                               .arg(int(range->m_dir2))
                               .arg(int(range->m_bUpperLower2)));
        }
        // Without this check, the loop would pass even if no matching line had been logged.
        QVERIFY(found);
        // Of 0.50, -1.25, 0.50 and 2.00, only -1.25 lies below zero.
        QCOMPARE(visibleCodes(m_table), QStringList{"600036"});
    }

    // The header cell's filter tip opens the pop-up; its "全消" button
    // clears every filter: each step announces 53 once.
    void filterFromTheHeaderTipAndClearAll()
    {
        makeTable();
        fillQuotes();
        CBaseTableHeaderCell* cell = m_table->getHeader()->getHeaderCell(COL_NAME);
        QVERIFY(cell && cell->tipWidget());
        cell->setCellFilteredStyle(true);
        QTest::mousePress(cell->tipWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(cell->tipWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        CBaseTableColumnFilterWidget* popup = m_table->getFilterWidget();
        QVERIFY(popup && popup->isVisible());
        QCOMPARE(popup->columnID(), int(COL_NAME));
        pick(popup, {QStringLiteral("平安银行")});
        QCOMPARE(visibleCodes(m_table), QStringList{"000001"});
        QCOMPARE(m_host->count(EVT_TABLE_FILTER_CHANGED), 1);

        // Opened on the code column while the filter is on the name column, so the button must
        // clear the filters of other columns too and not just its own.
        m_table->showFilterMenu(COL_CODE, QRect(50, 50, 80, 24));
        m_now += 1000.0;
        // The button is found by its id, 15, among the children of the pop-up.
        auto* clearAll = FilterTest::childById<CSmallNormalButton>(popup, 15);
        QVERIFY(clearAll);
        QTest::mouseClick(clearAll, Qt::LeftButton, Qt::NoModifier, clearAll->rect().center());
        QCOMPARE(m_table->rowCount(), 4);
        // One event from closing the pop-up after the pick and one from the button, although the
        // button brings three rows back.
        QCOMPARE(m_host->count(EVT_TABLE_FILTER_CHANGED), 2);
    }

    void clearFilterShowsEveryRowAgain()
    {
        makeTable();
        fillQuotes();
        pick(openValuePopup(COL_NAME), {QStringLiteral("招商银行")});
        QCOMPARE(m_table->rowCount(), 1);
        m_table->clearFilter();
        QCOMPARE(m_table->rowCount(), 4);
        // The stored conditions must be gone as well as their effect, or a later filter run could
        // bring them back.
        QVERIFY(m_table->m_columnFilters.isEmpty());
    }

    // --- sorting ---

    void headerClickSortsTheModel()
    {
        makeTable();
        fillQuotes();
        CBaseTableHeaderCell* cell = m_table->getHeader()->getHeaderCell(COL_CHANGE);
        QVERIFY(cell);
        m_now += 1000.0;
        QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, QPoint(20, cell->height() / 2));
        // The click sorts the model; the table takes over the new order with the update.
        m_table->updateTable();
        QCOMPARE(m_model->sortColumnID(), int(COL_CHANGE));
        const QStringList first = visibleCodes(m_table);
        QCOMPARE(first.size(), 4);
        m_now += 1000.0;
        QTest::mouseClick(cell, Qt::LeftButton, Qt::NoModifier, QPoint(20, cell->height() / 2));
        m_table->updateTable();
        QStringList reversed = visibleCodes(m_table);
        // The two rows of 0.50 may keep their order; the ends swap.
        QCOMPARE(reversed.first(), first.last());
        QCOMPARE(reversed.last(), first.first());
        // Which direction the first click gives is left open. 601319 has the largest change, 2.00,
        // and no row shares it, so it must stand at one end or the other.
        QVERIFY(first.first() == QStringLiteral("601319") || first.last() == QStringLiteral("601319"));

        m_table->clearSort();
        // -1 means that the model has no sort column.
        QCOMPARE(m_model->sortColumnID(), -1);
    }

    // Any order but ascending, from the API or a layout string, sorts
    // descending and is kept and saved as descending.
    void otherSortOrdersAreKeptAsDescending_data()
    {
        QTest::addColumn<bool>("fromLayout");
        QTest::addColumn<int>("order");
        QTest::newRow("API, 2") << false << 2;
        QTest::newRow("API, -1") << false << -1;
        QTest::newRow("layout string, 7") << true << 7;
        QTest::newRow("layout string, -5") << true << -5;
    }
    void otherSortOrdersAreKeptAsDescending()
    {
        QFETCH(bool, fromLayout);
        QFETCH(int, order);
        makeTable();
        fillQuotes();
        if (fromLayout) {
            // The part between the first and second colon describes the columns. It is reused as
            // saved, so the string loaded next differs only in its sort fields.
            const QString columns = m_table->saveConfigStr().section(QLatin1Char(':'), 1, 1);
            // The part before the colon holds fields separated by "!", the third being the sort
            // column and the fourth the order. For order 7 it reads "24!12!2!7:".
            m_table->loadConfigStr(QStringLiteral("24!12!%1!%2:").arg(int(COL_CHANGE)).arg(order) + columns);
        } else {
            m_table->sortByColumn(COL_CHANGE, order);
        }
        m_table->updateTable();
        // 1 is the value for descending; the order passed in, such as 7 or -5, must not survive in
        // the table, the model or the saved string.
        QCOMPARE(m_table->getSortOrder(), 1);
        QCOMPARE(m_model->sortOrder(), 1);
        const QString frame = m_table->saveConfigStr().section(QLatin1Char(':'), 0, 0);
        // Everything from the third field on, which must read "2!1": the change column,
        // descending.
        QCOMPARE(frame.section(QLatin1Char('!'), 2), QStringLiteral("%1!1").arg(int(COL_CHANGE)));
        QCOMPARE(visibleCodes(m_table).first(), QStringLiteral("601319"));  // +2.00 first
        QCOMPARE(visibleCodes(m_table).last(), QStringLiteral("600036"));   // -1.25 last
    }

    // --- export and copy ---

    void exportAndCopyTakeTheVisibleRows()
    {
        makeTable();
        fillQuotes();
        // Leaves 601318 and 601319, so both the export and the copy can be checked for rows that
        // must be there and rows that must not.
        pick(openValuePopup(COL_NAME), {QStringLiteral("中国平安")});
        QTemporaryDir dir;
        // Must be set before exportData, which gets its file name from this field through the
        // override in CTable.
        m_table->exportPath = dir.filePath(QStringLiteral("rows.txt"));
        QVERIFY(m_table->exportData(dir.path()));
        QFile file(m_table->exportPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY(text.contains(QStringLiteral("601318")));
        QVERIFY(text.contains(QStringLiteral("601319")));
        QVERIFY(!text.contains(QStringLiteral("600036")));
        QVERIFY(!text.contains(QStringLiteral("000001")));

        m_table->copyData();
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied.count(QStringLiteral("中国平安")), 2);
        QVERIFY(!copied.contains(QStringLiteral("招商银行")));
    }

    // --- delegates and the model ---

    void delegateReachesTheModelAndLeavesWithTheTable()
    {
        makeTable();
        fillQuotes();
        auto* first = new CTextDelegate(COL_NAME);
        m_table->setColumnDelegate(COL_NAME, first);
        QCOMPARE(m_model->columnDelegate(COL_NAME), first);
        // Replaces the first delegate on the same column. The model must move on to the new one
        // and not keep a pointer to the old.
        auto* second = new CTextDelegate(COL_NAME);
        m_table->setColumnDelegate(COL_NAME, second);
        QCOMPARE(m_model->columnDelegate(COL_NAME), second);

        // The model outlives the table: it must forget the deleted delegate.
        delete m_table;
        m_table = nullptr;
        QVERIFY(!m_model->columnDelegate(COL_NAME));
        QSet<QString> set{QStringLiteral("x")};
        auto filter = qMakePair(FT_EQUAL, set);
        // Makes the model read the texts of the column whose delegate is gone, so a pointer left
        // behind would be used here. No name equals "x", and without rows the size is 0 in any
        // case.
        m_model->filterColumn(COL_NAME, filter);
        QCOMPARE(m_model->size(), 0);
    }

    void switchingModelsTakesTheDelegatesAlong()
    {
        makeTable();
        auto* d = new CTextDelegate(COL_NAME);
        m_table->setColumnDelegate(COL_NAME, d);
        QCOMPARE(m_model->columnDelegate(COL_NAME), d);
        CQuoteModel other;
        m_table->setDataModel(&other);
        QVERIFY(!m_model->columnDelegate(COL_NAME));
        // The delegate does not move over to the new model either; it would have to be set again.
        QVERIFY(!other.columnDelegate(COL_NAME));
        // The second model is local and dies at the end of this test, before cleanup deletes the
        // table, so it is detached first.
        m_table->setDataModel(nullptr);
    }

    void removedColumnTakesItsDelegateOutOfTheModel()
    {
        makeTable();
        auto* d = new CTextDelegate(COL_NOTE);
        m_table->setColumnDelegate(COL_NOTE, d);
        // The table and its model both live on here, so it is the removal of the column that must
        // unhook the delegate.
        m_table->removeColumn(COL_NOTE);
        QVERIFY(!m_model->columnDelegate(COL_NOTE));
    }

    // A delegate is passed to the model at the moment it is set, not when a model arrives later.
    // Code that wants the model to use its texts has to set the model first.
    void delegateSetBeforeTheModelNeverReachesIt()
    {
        CTable table(kTableID, m_host);
        // With no model to supply columns, they have to be created by hand before one can be given
        // a delegate.
        table.setColumnCount(COLUMN_COUNT);
        table.setColumnDelegate(COL_NAME, new CTextDelegate(COL_NAME));
        table.setDataModel(m_model);
        QVERIFY(!m_model->columnDelegate(COL_NAME));
        table.setDataModel(nullptr);
    }

    void delegateOfAnotherTableStaysInASharedModel()
    {
        makeTable();
        CTable other(kTableID + 1, m_host);
        other.setDataModel(m_model);
        auto* mine = new CTextDelegate(COL_NAME);
        m_table->setColumnDelegate(COL_NAME, mine);
        auto* theirs = new CTextDelegate(COL_NAME);
        // A model keeps one delegate per column, so this one replaces the first table's in the
        // shared model.
        other.setColumnDelegate(COL_NAME, theirs);
        // On its way out, the table may take only its own delegate from the model. Clearing the
        // column regardless would cut off the other table, which is still in use.
        delete m_table;
        m_table = nullptr;
        QCOMPARE(m_model->columnDelegate(COL_NAME), theirs);
        // Detaching works by the same rule: the delegate in the model is now this table's own, so
        // it leaves.
        other.setDataModel(nullptr);
        QVERIFY(!m_model->columnDelegate(COL_NAME));
    }
};

VANTREL_TEST_MAIN(TestCBaseHighPerformanceTable)
#include "tst_CBaseHighPerformanceTable.moc"
