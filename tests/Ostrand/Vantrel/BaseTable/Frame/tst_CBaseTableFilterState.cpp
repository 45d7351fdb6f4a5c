// VANTREL_TSAN_SAFE: plain containers, no Qt threading.
#include <algorithm>

#include "CBaseTableFilterState_p.h"
#include "CRangeFilterData.h"
#include "VantrelTest.h"

using UW::CBaseTableFilterState;
using UW::CRangeFilterData;

namespace {

QSet<QString> setOf(const QStringList& texts)
{
    return QSet<QString>(texts.begin(), texts.end());
}

// Takes the list by value to sort a copy. The values come out of a QSet, whose order is not fixed,
// so they can be compared as text only after sorting: "b", "a" becomes "a|b", and an empty list
// becomes "".
QString sorted(QList<QString> texts)
{
    std::sort(texts.begin(), texts.end());
    return QStringList(texts).join(QLatin1Char('|'));
}

} // namespace

// Covers the filter answers kept per column. Both setters store the answer and make its column the
// last one in every case; their return value only tells whether the answer really filters
// anything.
class TestBaseTableFilterState : public QObject
{
    Q_OBJECT

private slots:
    void freshStateHasNoFilter()
    {
        CBaseTableFilterState state;
        QCOMPARE(state.lastColumn(), -1);
        // A column without an answer reports type 0, which is also the number of FT_EQUAL. The
        // type alone therefore does not tell whether a filter is stored; valueFilters() does.
        QCOMPARE(state.storedType(3), 0);
        QVERIFY(state.storedValues(3).isEmpty());
        QVERIFY(state.valueFilters().isEmpty());
        QVERIFY(state.rangeFilters().isEmpty());
        QVERIFY(state.rangeColumns().isEmpty());
    }

    // The result depends on the values and not on the type: an empty set gives false, and a single
    // value is enough for true. The type is kept as given, even a 7 that comes from a host.
    void valueFilter_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("filtered");
        QTest::addColumn<QString>("stored");
        QTest::newRow("equal, one value") << 0 << QStringList{"a"} << true << "a";
        QTest::newRow("contain, two values") << 1 << QStringList{"b", "a"} << true << "a|b";
        QTest::newRow("not contain, no value") << 2 << QStringList{} << false << "";
        QTest::newRow("a host's own kind") << 7 << QStringList{"x"} << true << "x";
    }

    void valueFilter()
    {
        QFETCH(int, type);
        QFETCH(QStringList, values);
        QFETCH(bool, filtered);
        QFETCH(QString, stored);
        CBaseTableFilterState state;
        QCOMPARE(state.setValueFilter(4, type, setOf(values)), filtered);
        QCOMPARE(state.lastColumn(), 4);
        QCOMPARE(state.storedType(4), type);
        QCOMPARE(sorted(state.storedValues(4)), stored);
        // This also proves that an answer without values is stored: for the row with type 2 and no
        // value, a missing entry would yield a default pair with type 0.
        QCOMPARE(int(state.valueFilters().value(4).first), type);
        QVERIFY(state.rangeFilters().isEmpty());
        // Another column keeps its own answer; the last column follows.
        QCOMPARE(state.storedType(5), 0);
        state.setValueFilter(5, 1, setOf({"z"}));
        QCOMPARE(state.lastColumn(), 5);
        QCOMPARE(sorted(state.storedValues(4)), stored);
    }

    void aNewAnswerReplacesTheOldOne()
    {
        CBaseTableFilterState state;
        state.setValueFilter(2, 1, setOf({"a", "b"}));
        // The empty answer returns false but still overwrites type 1 with {a, b}. The entry stays
        // in the map with type 0 and no values, hence the size of 1 below.
        QVERIFY(!state.setValueFilter(2, 0, QSet<QString>()));
        QCOMPARE(state.storedType(2), 0);
        QVERIFY(state.storedValues(2).isEmpty());
        QCOMPARE(state.valueFilters().size(), 1);
    }

    // One of four things is enough to filter: a value, the select-all flag, a first condition or a
    // second condition. A range object with none of them counts as little as no range at all.
    void rangeFilter_data()
    {
        QTest::addColumn<bool>("hasRange");
        QTest::addColumn<bool>("selectedAll");
        QTest::addColumn<QString>("condition1");
        QTest::addColumn<QString>("condition2");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("filtered");
        QTest::newRow("no range, no value") << false << false << "" << "" << QStringList{} << false;
        QTest::newRow("no range, a value") << false << false << "" << "" << QStringList{"a"} << true;
        QTest::newRow("empty range") << true << false << "" << "" << QStringList{} << false;
        QTest::newRow("empty range, a value") << true << false << "" << "" << QStringList{"a"} << true;
        QTest::newRow("selects all") << true << true << "" << "" << QStringList{} << true;
        QTest::newRow("first condition") << true << false << "10" << "" << QStringList{} << true;
        QTest::newRow("second condition") << true << false << "" << "20" << QStringList{} << true;
    }

    void rangeFilter()
    {
        QFETCH(bool, hasRange);
        QFETCH(bool, selectedAll);
        QFETCH(QString, condition1);
        QFETCH(QString, condition2);
        QFETCH(QStringList, values);
        QFETCH(bool, filtered);
        // Stays null unless hasRange is set, so the rows without a range pass a null pointer to
        // the state.
        boost::shared_ptr<CRangeFilterData> range;
        if (hasRange) {
            range.reset(new CRangeFilterData);
            range->m_bSelectedAll = selectedAll;
            range->m_qsCondition1 = condition1;
            range->m_qsCondition2 = condition2;
        }
        CBaseTableFilterState state;
        QCOMPARE(state.setRangeFilter(1, 2, range, setOf(values)), filtered);
        QCOMPARE(state.lastColumn(), 1);
        // Needed beside the next check: for a missing column value(1) would be null too, and would
        // equal the null range of the first two rows.
        QVERIFY(state.rangeFilters().contains(1));
        // Compares the pointers, so the state must share the caller's object and not hold a copy
        // of it.
        QCOMPARE(state.rangeFilters().value(1), range);
        // The type and values of a range answer are read back through the same two getters as
        // those of a value filter.
        QCOMPARE(state.storedType(1), 2);
        QCOMPARE(state.storedValues(1).size(), values.size());
    }

    void clearDropsFiltersOnly()
    {
        CBaseTableFilterState state;
        state.addRangeColumn(2, true);
        state.setValueFilter(1, 1, setOf({"a"}));
        // The range is empty and filters nothing, yet it is stored and makes 2 the last column.
        state.setRangeFilter(2, 0, boost::shared_ptr<CRangeFilterData>(new CRangeFilterData), QSet<QString>());
        state.clear();
        QVERIFY(state.valueFilters().isEmpty());
        QVERIFY(state.rangeFilters().isEmpty());
        // The default of false makes a dropped entry fail here. Range columns describe the table
        // and survive clear(), and so does the last column, which therefore does not prove that a
        // filter is still set.
        QCOMPARE(state.rangeColumns().value(2, false), true);
        QCOMPARE(state.lastColumn(), 2);
        QCOMPARE(state.storedType(1), 0);
    }

    void rangeColumns()
    {
        CBaseTableFilterState state;
        state.addRangeColumn(3, true);
        state.addRangeColumn(5, false);
        QCOMPARE(state.rangeColumns().keys(), QList<int>({3, 5}));
        QCOMPARE(state.rangeColumns().value(3), true);
        QCOMPARE(state.rangeColumns().value(5), false);
        // Asking again decides anew.
        state.addRangeColumn(3, false);
        QCOMPARE(state.rangeColumns().size(), 2);
        QCOMPARE(state.rangeColumns().value(3), false);
    }

    // The result keeps the order of first occurrence and is not sorted: b, a, b, c, a gives b, a,
    // c. Only the empty text is skipped; a blank counts as a value, and texts that differ in case
    // stay apart.
    void distinctValues_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("values");
        QTest::newRow("no rows") << QStringList{} << "";
        QTest::newRow("first occurrence first") << QStringList{"b", "a", "b", "c", "a"} << "b|a|c";
        QTest::newRow("empty texts left out") << QStringList{"", "x", "", "y"} << "x|y";
        QTest::newRow("only empty texts") << QStringList{"", ""} << "";
        QTest::newRow("case kept apart") << QStringList{"A", "a", "A"} << "A|a";
        QTest::newRow("a blank is a value") << QStringList{" ", "", " "} << " ";
    }

    void distinctValues()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, values);
        QList<int> asked;
        const QList<QString> read = CBaseTableFilterState::distinctValues(rows.size(), [&](int r) {
            asked << r;
            return rows.at(r);
        });
        QCOMPARE(QStringList(read).join(QLatin1Char('|')), values);
        // The reader is asked as many times as there are rows, repeated and empty texts included,
        // and not at all for zero rows.
        QCOMPARE(asked.size(), rows.size());
    }

    void logLine_data()
    {
        QTest::addColumn<int>("tableID");
        QTest::addColumn<int>("columnID");
        QTest::addColumn<QString>("header");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("line");
        QTest::newRow("one value") << 11 << 2 << QStringLiteral("名称") << 1 << QStringLiteral("中国")
                                   << QStringLiteral("[table|11] filter : column = 2 (名称), filter_type = 1, "
                                                     "filters = [中国]");
        QTest::newRow("no value") << 3 << 0 << QString() << 0 << QString()
                                  << "[table|3] filter : column = 0 (), filter_type = 0, filters = []";
        QTest::newRow("a host's kind") << -1 << 9 << "c9" << 7 << "x"
                                       << "[table|-1] filter : column = 9 (c9), filter_type = 7, filters = [x]";
    }

    void logLine()
    {
        QFETCH(int, tableID);
        QFETCH(int, columnID);
        QFETCH(QString, header);
        QFETCH(int, type);
        QFETCH(QString, value);
        QFETCH(QString, line);
        QSet<QString> values;
        // A null value stands for an empty set. Inserting it would make a set with one empty text,
        // which joins to the same "[]" and would leave the case without values untested.
        if (!value.isNull())
            values.insert(value);
        const std::string text =
            CBaseTableFilterState::logLine(tableID, columnID, header, qMakePair(UW::EFilterType(type), values));
        // fromStdString() decodes UTF-8, so the row with the Chinese header and value passes only
        // if logLine() encodes its text that way.
        QCOMPARE(QString::fromStdString(text), line);
    }

    void logLineJoinsSeveralValuesByBar()
    {
        const QSet<QString> values{QStringLiteral("a"), QStringLiteral("b")};
        const QString text = QString::fromStdString(
            CBaseTableFilterState::logLine(1, 1, QStringLiteral("h"), qMakePair(UW::FT_EQUAL, values)));
        // A QSet may yield a and b in either order and logLine() is not bound to sort them, so
        // both lines are accepted.
        QVERIFY(text == QLatin1String("[table|1] filter : column = 1 (h), filter_type = 0, filters = [a|b]")
                || text == QLatin1String("[table|1] filter : column = 1 (h), filter_type = 0, filters = [b|a]"));
    }
};

VANTREL_TEST_GUILESS_MAIN(TestBaseTableFilterState)
#include "tst_CBaseTableFilterState.moc"
