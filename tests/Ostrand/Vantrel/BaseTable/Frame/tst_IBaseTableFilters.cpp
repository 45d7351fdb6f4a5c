/*
 * Tests how a table takes a column filter, stores it under the column id, marks the header and
 * tells its host. Tests make a fresh table under the recording host that init builds, hand it a
 * value result or a range result, then compare the stored maps, the header mark, the recorded
 * calls and the events that climbed to the host. The popup tests start at showFilterMenu and
 * follow the chosen texts through the shared popup back into the same maps. Time comes from a fake
 * clock that the fixture moves by hand. The last test reads the log line instead of the maps.
 */
#include <cstdint>

#include "CBaseHpfColumnDrawListWidget.h"
#include "CBaseTableColumnFilterWidget.h"
#include "CCheckBox.h"
#include "CMemoryAppender.h"
#include "CRangeFilterData.h"
#include "CRecordingDeliverer.h"
#include "CSmallNormalButton.h"
#include "ClockMSec.h"
#include "DataTableTestSupport.h"
#include "EventTypes.h"
#include "FilterTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using DataTableTest::CTable;
using VantrelTest::CRecordingWidget;

namespace {

// Comes back as the id of the filter event and as [table|11] in the log line.
const int kTableID = 11;
// Controls inside the popup are found by these ids, not by their captions.
const int kClearAllButton = 15;
const int kCustomRuleBox = 12;

// Duplicates in the list collapse, and an empty list gives an empty set.
QSet<QString> setOf(const QStringList& list)
{
    return QSet<QString>(list.begin(), list.end());
}

// The prefix of a log line: the pointer as a signed decimal in brackets plus one space, so address
// 0x10 gives "[16] ".
std::string addressOf(const void* p)
{
    return "[" + std::to_string(static_cast<long long>(reinterpret_cast<std::intptr_t>(p))) + "] ";
}

} // namespace

class TestIBaseTableFilters : public QObject
{
    Q_OBJECT

    double m_now = 1.0e6;
    // Parent and owner of the tables from makeTable, so tests never delete those themselves.
    CRecordingWidget* m_host = nullptr;

    // Columns 0 to 2; column 1 reads a, "", b, a over rows 7, 3, 5, 9.
    CTable* makeTable()
    {
        CTable* table = new CTable(kTableID, m_host);
        table->makeColumns(3);
        // Column 2 also holds a duplicate and an empty text: 中国, 银行, 中国, "". The popup test relies
        // on both. Row ids are out of order on purpose of being told apart from positions.
        table->addRow(7, {QStringLiteral("x7"), QStringLiteral("a"), QStringLiteral("中国")});
        table->addRow(3, {QStringLiteral("x3"), QString(), QStringLiteral("银行")});
        table->addRow(5, {QStringLiteral("x5"), QStringLiteral("b"), QStringLiteral("中国")});
        table->addRow(9, {QStringLiteral("x9"), QStringLiteral("a"), QString()});
        table->resize(600, 300);
        table->show();
        // Drops what building and showing have sent, so later counts start at zero.
        m_host->clear();
        return table;
    }

    void clickClearAll(CBaseTableColumnFilterWidget* popup)
    {
        // One second passes on the fake clock first, so no click shares its time with an earlier
        // one.
        m_now += 1000.0;
        CSmallNormalButton* button = FilterTest::childById<CSmallNormalButton>(popup, kClearAllButton);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

private slots:
    void initTestCase()
    {
        // The lambda reads m_now through this, so moving the member moves the clock at once.
        tavvik::setClockMSecSource([this] { return m_now; });
        FilterTest::putCheckPixmap();
    }
    // The source holds a pointer to this fixture and has to be replaced before the fixture is
    // destroyed.
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }

    void init()
    {
        DataTableTest::setTestTheme();
        FilterTest::putCheckPixmap();
        m_host = new CRecordingWidget;
        m_host->resize(800, 600);
        m_host->show();
    }

    void cleanup()
    {
        // Takes the tables parented to the host along.
        delete m_host;
        m_host = nullptr;
    }

    void noFilterColumnBeforeTheFirstFilter()
    {
        CTable* table = makeTable();
        // Column ids start at 0, so -1 is free to mean that no column was filtered yet.
        QCOMPARE(table->m_nFilterColumnID, -1);
    }

    // The mark depends on whether the set holds a text, not on the filter type.
    void valueResultIsStoredAndAnnounced_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("marked");
        QTest::newRow("equal, two values") << int(FT_EQUAL) << QStringList{"a", "b"} << true;
        QTest::newRow("contain, one text") << int(FT_CONTAIN) << QStringList{"中"} << true;
        // The column had a filter before, so this row proves that an empty result leaves it
        // without a mark.
        QTest::newRow("empty set") << int(FT_EQUAL) << QStringList() << false;
    }

    void valueResultIsStoredAndAnnounced()
    {
        QFETCH(int, type);
        QFETCH(QStringList, values);
        QFETCH(bool, marked);
        CTable* table = makeTable();
        // A filter stood on the column before: the result replaces it.
        QSet<QString> earlier{QStringLiteral("x5")};
        table->onFilterTrigger(2, FT_CONTAIN, earlier);
        // Forgets the event and the call of the first filter; the counts below then belong to the
        // second one alone.
        m_host->clear();
        table->calls.clear();

        QSet<QString> set = setOf(values);
        table->onFilterTrigger(2, type, set);
        QCOMPARE(int(table->m_columnFilters.value(2).first), type);
        // The expected set is built anew from the list, so the check does not depend on what the
        // call left in set.
        QCOMPARE(table->m_columnFilters.value(2).second, setOf(values));
        QCOMPARE(table->headerFiltered(2), marked);
        QVERIFY(!table->headerFiltered(1));
        QCOMPARE(table->m_nFilterColumnID, 2);
        // The whole list is compared, so a second call or one for another column fails here.
        QCOMPARE(table->calls, QStringList{QStringLiteral("filterColumn 2")});
        QCOMPARE(m_host->count(EVT_TABLE_FILTER_CHANGED), 1);
        QCOMPARE(m_host->last(EVT_TABLE_FILTER_CHANGED).id, kTableID);
        // The frame hides no row.
        QCOMPARE(table->rowCount(), 4);
    }

    // Four inputs can mark the header. The first four rows set one of them at a time to show that
    // it suffices alone; the last row sets none.
    void rangeResultMarksAnyCondition_data()
    {
        QTest::addColumn<bool>("selectedAll");
        QTest::addColumn<QString>("condition1");
        QTest::addColumn<QString>("condition2");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("marked");
        QTest::newRow("pass-all only") << true << "" << "" << QStringList() << true;
        QTest::newRow("first condition") << false << "5" << "" << QStringList() << true;
        QTest::newRow("second condition") << false << "" << "abc" << QStringList() << true;
        QTest::newRow("values only") << false << "" << "" << QStringList{"a"} << true;
        QTest::newRow("nothing") << false << "" << "" << QStringList() << false;
    }

    void rangeResultMarksAnyCondition()
    {
        QFETCH(bool, selectedAll);
        QFETCH(QString, condition1);
        QFETCH(QString, condition2);
        QFETCH(QStringList, values);
        QFETCH(bool, marked);
        CTable* table = makeTable();
        boost::shared_ptr<CRangeFilterData> range(new CRangeFilterData);
        range->m_bSelectedAll = selectedAll;
        range->m_qsCondition1 = condition1;
        range->m_qsCondition2 = condition2;
        QSet<QString> set = setOf(values);
        table->onFilterTriggerRange(1, FT_EQUAL, range, set);
        // Compares pointers: the table has to keep this very object, not an equal one.
        QCOMPARE(table->m_rangeFilters.value(1), range);
        // A range result fills both maps, the range under m_rangeFilters and the texts under
        // m_columnFilters.
        QCOMPARE(table->m_columnFilters.value(1).second, setOf(values));
        QCOMPARE(table->headerFiltered(1), marked);
        QCOMPARE(table->m_nFilterColumnID, 1);
        QCOMPARE(table->calls, QStringList{QStringLiteral("filterColumnRange 1")});
        QCOMPARE(m_host->count(EVT_TABLE_FILTER_CHANGED), 1);
    }

    void unknownColumnKeepsTheEntry()
    {
        CTable* table = makeTable();
        QSet<QString> set{QStringLiteral("a")};
        // The table has ids 0 to 2, so 42 has no header to mark, yet the entry is stored and the
        // host still hears of it.
        table->onFilterTrigger(42, FT_EQUAL, set);
        QCOMPARE(table->m_columnFilters.value(42).second, set);
        QCOMPARE(m_host->count(EVT_TABLE_FILTER_CHANGED), 1);
    }

    void popupOffersEachTextOnce_data()
    {
        QTest::addColumn<int>("storedType");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<bool>("customRule");
        // A stored type of -1 means that the test puts nothing into the map.
        QTest::newRow("no filter yet") << -1 << QStringList() << false;
        QTest::newRow("equal filter") << int(FT_EQUAL) << QStringList{"b"} << false;
        // A contain filter is a rule and not a list of ticks, so the custom rule box is checked
        // and the ticks are not compared.
        QTest::newRow("contain filter") << int(FT_CONTAIN) << QStringList{"a"} << true;
    }

    void popupOffersEachTextOnce()
    {
        QFETCH(int, storedType);
        QFETCH(QStringList, stored);
        QFETCH(bool, customRule);
        CTable* table = makeTable();
        // Goes into the map directly, past onFilterTrigger, so the popup alone is under test.
        if (storedType >= 0)
            table->m_columnFilters.insert(1, qMakePair(EFilterType(storedType), setOf(stored)));
        table->showFilterMenu(1, QRect(100, 100, 80, 24));
        CBaseTableColumnFilterWidget* popup = table->getFilterWidget();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        QVERIFY(popup->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(popup->columnID(), 1);
        // The rows read a, "", b, a: the second a and the empty text are left out.
        QCOMPARE(popup->getBaseHpfColumnDrawListWidget()->values(),
                 (QList<QString>{QStringLiteral("a"), QStringLiteral("b")}));
        if (!customRule)
            QCOMPARE(popup->getBaseHpfColumnDrawListWidget()->getCheckList(), setOf(stored));
        QCOMPARE(FilterTest::checkBoxById(popup, kCustomRuleBox)->isChecked(), customRule);

        // Built once: the next column reuses it.
        table->showFilterMenu(2, QRect(100, 100, 80, 24));
        // Same widget, new contents: the texts of column 1 must be gone.
        QCOMPARE(table->getFilterWidget(), popup);
        QCOMPARE(popup->getBaseHpfColumnDrawListWidget()->values(),
                 (QList<QString>{QStringLiteral("中国"), QStringLiteral("银行")}));
    }

    void popupResultReachesTheTable()
    {
        CTable* table = makeTable();
        table->showFilterMenu(1, QRect(100, 100, 80, 24));
        CBaseTableColumnFilterWidget* popup = table->getFilterWidget();
        QList<QString> chosen{QStringLiteral("b")};
        popup->getBaseHpfColumnDrawListWidget()->setCheckList(chosen);
        // No button is pressed. Ticking b and hiding the popup has to be enough for the table to
        // store {b}.
        popup->hide();
        QCOMPARE(table->m_columnFilters.value(1).second, QSet<QString>{QStringLiteral("b")});
        QVERIFY(table->headerFiltered(1));
        QCOMPARE(m_host->count(EVT_TABLE_FILTER_CHANGED), 1);
        QCOMPARE(table->rowCount(), 4);
    }

    void clearAllForgetsEveryFilterWithOneAnnouncement()
    {
        CTable* table = makeTable();
        // Ids 1 and 2 on a table of two columns.
        table->removeColumn(0);
        // Positions are now 0 and 1 but the ids are 1 and 2. A loop that took positions for ids
        // would miss column 2.
        QCOMPARE(table->columnCount(), 2);
        QSet<QString> set{QStringLiteral("a")};
        table->onFilterTrigger(1, FT_EQUAL, set);
        boost::shared_ptr<CRangeFilterData> range(new CRangeFilterData);
        range->m_bSelectedAll = true;
        // Declares column 2 as one that filters by range; this is a setting of the column and not
        // a filter.
        table->addRangeFilterColumn(2, true);
        table->onFilterTriggerRange(2, FT_EQUAL, range, set);
        QVERIFY(table->headerFiltered(1));
        QVERIFY(table->headerFiltered(2));
        m_host->clear();
        table->calls.clear();

        table->showFilterMenu(1, QRect(100, 100, 80, 24));
        clickClearAll(table->getFilterWidget());
        QVERIFY(!table->getFilterWidget()->isVisible());
        // Two filters go, but the host is told once.
        QCOMPARE(m_host->count(EVT_TABLE_FILTER_CHANGED), 1);
        QVERIFY(table->m_columnFilters.isEmpty());
        QVERIFY(table->m_rangeFilters.isEmpty());
        // The setting from addRangeFilterColumn outlives the clearing, unlike the two filter maps.
        QCOMPARE(table->m_rangeFilterColumns.value(2, false), true);
        for (int i = 0; i < table->columnCount(); ++i)
            QVERIFY(!table->headerFiltered(table->columnID(i)));
        // Again one call for two filters, and it names column 2 although the popup stood on column
        // 1.
        QCOMPARE(table->calls, QStringList{QStringLiteral("filterColumn 2")});
    }

    void filterIsLogged()
    {
        CTable* table = makeTable();
        table->setColumnHeader(2, QStringLiteral("名称"));
        // Has to exist before logFilter runs, as it collects the lines written to that logger.
        VantrelTest::CLogCapture log("KDStdFile");
        QSet<QString> one{QStringLiteral("中国")};
        table->logFilter(2, qMakePair(FT_CONTAIN, one));
        table->logFilter(1, qMakePair(FT_EQUAL, QSet<QString>()));
        const auto lines = log.lines();
        QCOMPARE(lines.size(), size_t(2));
        // FT_CONTAIN is printed as its number 1, and the header text follows the column id in
        // brackets.
        QCOMPARE(QString::fromStdString(lines[0]),
                 QString::fromStdString(addressOf(table))
                     + QStringLiteral("[UW::IBaseTable::logFilter] [table|11] filter : column = 2 (名称), "
                                      "filter_type = 1, filters = [中国]"));
        QVERIFY(QString::fromStdString(lines[1]).endsWith(QStringLiteral("filter_type = 0, filters = []")));

        // Makes the next line number 0 again.
        log.clear();
        QSet<QString> two{QStringLiteral("a"), QStringLiteral("b")};
        table->logFilter(1, qMakePair(FT_EQUAL, two));
        // A QSet promises no order, so the expected text is joined by walking the set that was
        // logged: a|b or b|a.
        QStringList joined;
        for (const QString& text : two)
            joined << text;
        QVERIFY(QString::fromStdString(log.lines().at(0))
                    .endsWith(QStringLiteral("filters = [") + joined.join(QLatin1Char('|')) + QLatin1Char(']')));
    }
};

VANTREL_TEST_MAIN(TestIBaseTableFilters)
#include "tst_IBaseTableFilters.moc"
