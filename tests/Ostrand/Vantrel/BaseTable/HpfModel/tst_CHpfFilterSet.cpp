// VANTREL_TSAN_SAFE: single-threaded, no Qt threading.
#include <QMap>

#include "CHpfFilterSet_p.h"
#include "HpfTestRows.h"
#include "VantrelTest.h"

using namespace HpfTest;
using UW::CHpfFilterSet;
using UW::CRangeFilterData;

// Tests a filter set without a model: filters are filed per column, bound together with a delegate
// lookup, and the bound object then judges single records. The helpers below build value filters,
// range records and rows of display texts. Data-driven tests take their cases from the _data slot
// of the same name. Where a static test of one text runs as well, both paths must agree. The
// metatype lets a filter type be stored in a data column.
Q_DECLARE_METATYPE(UW::EFilterType)

namespace {

typedef CHpfFilterSet::ValueFilter Filter;
typedef CHpfFilterSet::RangeFilterPtr RangePtr;

Filter valueFilter(UW::EFilterType type, const QStringList& members)
{
    // Duplicate members collapse in the set. An empty list gives an empty set, which filing() uses
    // to remove a column's filter.
    return Filter(type, QSet<QString>(members.begin(), members.end()));
}

// Fills the first condition only; the second one, the and/or mode and the pass-all flag keep the
// record's defaults.
RangePtr numberRange(UW::EDirectionType dir, const QString& condition)
{
    RangePtr range(new CRangeFilterData);
    range->m_filterType = UW::RFT_NUMBER;
    range->m_dir1 = dir;
    range->m_qsCondition1 = condition;
    return range;
}

// A record with a filter text per column.
RowPtr textRow(const QString& key, const QMap<int, QString>& texts)
{
    RowPtr r = row(key);
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
        r->m_display.insert(it.key(), it.value());
    return r;
}

} // namespace

class TestCHpfFilterSet : public QObject
{
    Q_OBJECT

private slots:
    // Every filter must hold: plain and delegate filters, value and range,
    // over several columns.
    void filtersCombine_data()
    {
        QTest::addColumn<QString>("text0");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<QString>("delegateText");
        QTest::addColumn<bool>("passes");
        // column 0: contains "ab"; column 1: number >= 10; delegate column 2: equal "yes"
        QTest::newRow("all hold") << "xaby" << "12" << "yes" << true;
        QTest::newRow("value fails") << "xy" << "12" << "yes" << false;
        // As numbers 9.5 is below 10; compared as text "9.5" would come after "10" and pass.
        QTest::newRow("range fails") << "ab" << "9.5" << "yes" << false;
        // Read without its comma, 1200 would satisfy >= 10. The text is refused as a number, so
        // the condition fails instead of being skipped.
        QTest::newRow("range unreadable") << "ab" << "1,200" << "yes" << false;
        QTest::newRow("delegate fails") << "ab" << "12" << "no" << false;
        // The delegate answers with an empty text while the record holds "yes"; reading the record
        // would turn this case into a pass.
        QTest::newRow("record text of delegate column ignored") << "ab" << "12" << "" << false;
    }
    void filtersCombine()
    {
        QFETCH(QString, text0);
        QFETCH(QString, text1);
        QFETCH(QString, delegateText);
        QFETCH(bool, passes);
        CDelegate delegate(2);
        delegate.m_texts.setValue("k", delegateText);
        CHpfFilterSet set;
        set.setValueFilter(0, valueFilter(UW::FT_CONTAIN, {"ab"}), false);
        set.setRangeFilter(1, numberRange(UW::DT_GREATER_EQUAL, "10"), false);
        set.setValueFilter(2, valueFilter(UW::FT_EQUAL, {"yes"}), true);
        // The lookup hands out a pointer to a local, so the delegate is declared before the bound
        // object and outlives it.
        const CHpfFilterSet::CBound bound = set.bind([&](int column) {
            return column == 2 ? static_cast<UW::CBaseTableColumnWidgetDelegate*>(&delegate) : nullptr;
        });
        QVERIFY(!bound.isEmpty());
        // The record shows "yes" in column 2: only the delegate's text counts there.
        RowPtr r = textRow("k", {{0, text0}, {1, text1}, {2, QStringLiteral("yes")}});
        QCOMPARE(bound.test(r.get()), passes);
    }

    // A contains member matches ignoring case or by pinyin initials, the
    // bound test and the single test alike, whether or not the member is ASCII.
    void containsMember_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::newRow("ascii, other case") << "w12" << "xxW12y" << true;
        QTest::newRow("ascii, absent") << "w12" << "w1 2" << false;
        QTest::newRow("ascii, by initials") << "ZGPA" << QString::fromUtf8("中国平安") << true;
        // Initials and plain letters form one sequence: the text reads as x, z, g, a, and "zga" is
        // found from its second position.
        QTest::newRow("ascii, initials and letters") << "zgA" << QString::fromUtf8("x中国a") << true;
        QTest::newRow("ascii, full-width text") << "ab" << QString::fromUtf8("ＡＢ") << true;
        // U+212A is outside ASCII but case-folds to k, so an ASCII member cannot be matched by
        // comparing ASCII letters alone.
        QTest::newRow("ascii, kelvin sign") << "k" << QString(QStringLiteral("5 ") + QChar(0x212A)) << true;
        // U+017F folds to s, yet lower-casing leaves it unchanged, so lower-casing both sides
        // would not be enough.
        QTest::newRow("ascii, long s") << "ss" << QString(QString(QChar(0x017F)) + QChar(0x017F)) << true;
        QTest::newRow("ascii, punctuation") << "a.b" << "xA.By" << true;
        QTest::newRow("chinese member") << QString::fromUtf8("国平") << QString::fromUtf8("中国平安") << true;
        QTest::newRow("chinese member, absent") << QString::fromUtf8("安国") << QString::fromUtf8("中国平安") << false;
        QTest::newRow("mixed member, other case") << QString::fromUtf8("é1") << QString::fromUtf8("xÉ1") << true;
    }
    void containsMember()
    {
        QFETCH(QString, member);
        QFETCH(QString, text);
        QFETCH(bool, matches);
        const Filter contain = valueFilter(UW::FT_CONTAIN, {member});
        const Filter notContain = valueFilter(UW::FT_NOT_CONTAIN, {member});
        QCOMPARE(CHpfFilterSet::testValue(contain, text), matches);
        QCOMPARE(CHpfFilterSet::testValue(notContain, text), !matches);
        CHpfFilterSet set;
        set.setValueFilter(0, contain, false);
        // No filter here is filed under a delegate, so a null lookup will do. The temporary row
        // lives until the whole comparison has been evaluated, which keeps the raw pointer valid.
        QCOMPARE(set.bind(nullptr).test(textRow("k", {{0, text}}).get()), matches);
    }

    // A delegate filter of a column whose delegate is gone tests the empty text.
    void delegateFilterWithoutDelegate_data()
    {
        QTest::addColumn<UW::EFilterType>("type");
        QTest::addColumn<QStringList>("members");
        QTest::addColumn<bool>("passes");
        // The record below holds "a" in this column. Equal to "" passes and equal to "a" fails
        // only if that text is left unread.
        QTest::newRow("equal to empty text") << UW::FT_EQUAL << QStringList{""} << true;
        QTest::newRow("equal to a text") << UW::FT_EQUAL << QStringList{"a"} << false;
        QTest::newRow("not contain") << UW::FT_NOT_CONTAIN << QStringList{"a"} << true;
    }
    void delegateFilterWithoutDelegate()
    {
        QFETCH(UW::EFilterType, type);
        QFETCH(QStringList, members);
        QFETCH(bool, passes);
        CHpfFilterSet set;
        set.setValueFilter(3, valueFilter(type, members), true);
        RowPtr r = textRow("k", {{3, QStringLiteral("a")}});
        // A lookup that answers null and, on the next line, a default-constructed lookup must both
        // lead to the empty text.
        QCOMPARE(set.bind([](int) { return nullptr; }).test(r.get()), passes);
        QCOMPARE(set.bind(CHpfFilterSet::DelegateLookup()).test(r.get()), passes);
    }

    // Where a column's filter is filed, and what removes it.
    void filing()
    {
        CHpfFilterSet set;
        QVERIFY(set.isEmpty());
        QVERIFY(set.bind({}).isEmpty());
        set.setValueFilter(1, valueFilter(UW::FT_EQUAL, {"a"}), false);
        QCOMPARE(set.valueFilters().keys(), QList<int>{1});
        // The column got a delegate since: the new filter replaces the old one.
        set.setValueFilter(1, valueFilter(UW::FT_EQUAL, {"b"}), true);
        // The old entry must leave the plain map; filed in both, the outdated filter would go on
        // hiding rows.
        QVERIFY(set.valueFilters().isEmpty());
        QCOMPARE(set.delegateValueFilters().keys(), QList<int>{1});
        // An empty set removes the column's filter wherever it is filed.
        set.setValueFilter(1, valueFilter(UW::FT_CONTAIN, {}), false);
        // The flag given was false although the filter was filed under the delegate, so removal
        // has to look in both maps.
        QVERIFY(set.isEmpty());

        set.setRangeFilter(2, numberRange(UW::DT_LESS, "5"), true);
        set.setRangeFilter(2, numberRange(UW::DT_LESS, "7"), false);
        QVERIFY(set.delegateRangeFilters().isEmpty());
        QCOMPARE(set.rangeFilters().keys(), QList<int>{2});
        // Neither pass-all nor a condition: removed.
        set.setRangeFilter(2, numberRange(UW::DT_LESS, QString()), false);
        QVERIFY(set.isEmpty());
        // Filed again first, so that the null pointer on the next line has something to remove.
        set.setRangeFilter(2, numberRange(UW::DT_LESS, "7"), false);
        set.setRangeFilter(2, RangePtr(), false);
        QVERIFY(set.isEmpty());
        // Pass-all alone is kept.
        RangePtr all = numberRange(UW::DT_LESS, QString());
        all->m_bSelectedAll = true;
        set.setRangeFilter(2, all, false);
        QCOMPARE(set.rangeFilters().size(), 1);

        set.setValueFilter(4, valueFilter(UW::FT_EQUAL, {"x"}), false);
        // One range filter and one value filter are filed at this point, so clear() has to empty
        // both kinds.
        set.clear();
        QVERIFY(set.isEmpty());
    }

    // The set keeps its own copy of a range record: the caller's later
    // changes do not reach the rows.
    void rangeIsCopied()
    {
        CHpfFilterSet set;
        RangePtr range = numberRange(UW::DT_GREATER, "10");
        set.setRangeFilter(0, range, false);
        // Changed before bind(), so the copy must have been taken when the filter was set. With 10
        // the text "50" passes; with 100 it would fail.
        range->m_qsCondition1 = QStringLiteral("100");
        RowPtr r = textRow("k", {{0, QStringLiteral("50")}});
        QVERIFY(set.bind({}).test(r.get()));
        QVERIFY(set.rangeFilters().value(0) != range);
    }

    // Range conditions read the whole text as a number or not at all.
    void parseNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("decimal") << "12.5" << true << 12.5;
        QTest::newRow("negative") << "-0.25" << true << -0.25;
        QTest::newRow("plus sign") << "+3" << true << 3.0;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("thousands separator") << "1,200" << false << 0.0;
        QTest::newRow("percent") << "12%" << false << 0.0;
        QTest::newRow("unit") << QString::fromUtf8("12万") << false << 0.0;
        // Spaces are not trimmed at either end, so a padded number counts as unreadable.
        QTest::newRow("leading space") << " 12" << false << 0.0;
        QTest::newRow("trailing space") << "12 " << false << 0.0;
        QTest::newRow("two signs") << "+-1" << false << 0.0;
        QTest::newRow("sign alone") << "+" << false << 0.0;
    }
    void parseNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        // No case expects -1, so a parser that reports success without writing the result is
        // caught.
        double parsed = -1.0;
        QCOMPARE(CHpfFilterSet::parseNumber(text, parsed), ok);
        // On failure only the return value is fixed; the 0.0 in those cases is a filler and is not
        // compared.
        if (ok)
            QCOMPARE(parsed, value);
    }

    // The bound test of a range agrees with the single test of the same record.
    void boundRangeMatchesSingleTest_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("andMode");
        QTest::addColumn<QString>("cond1");
        QTest::addColumn<QString>("cond2");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<bool>("passes");
        const int num = UW::RFT_NUMBER, txt = UW::RFT_TEXT;
        // condition 1: >= cond1; condition 2: < cond2
        QTest::newRow("and, inside") << num << true << "10" << "20" << "15" << true;
        // The upper bound is exclusive: 20 >= 10 holds, 20 < 20 does not, and both are required.
        QTest::newRow("and, above") << num << true << "10" << "20" << "20" << false;
        // An empty condition is left out, so 5 < 20 decides alone; counted as a failure it would
        // reject the row.
        QTest::newRow("and, first empty") << num << true << "" << "20" << "5" << true;
        QTest::newRow("or, one holds") << num << false << "10" << "20" << "25" << true;
        // Here the empty condition must not count as met, or "or" would let 25 through although 25
        // < 20 is false.
        QTest::newRow("or, second alone decides") << num << false << "" << "20" << "25" << false;
        QTest::newRow("or, both empty") << num << false << "" << "" << "5" << false;
        // A condition that is present but unreadable fails, in contrast to an empty one, which is
        // skipped.
        QTest::newRow("bad operand") << num << true << "ten" << "" << "15" << false;
        QTest::newRow("text and") << txt << true << "B" << "D" << "C" << true;
        QTest::newRow("text below") << txt << true << "B" << "D" << "A" << false;
    }
    void boundRangeMatchesSingleTest()
    {
        QFETCH(int, kind);
        QFETCH(bool, andMode);
        QFETCH(QString, cond1);
        QFETCH(QString, cond2);
        QFETCH(QString, cell);
        QFETCH(bool, passes);
        RangePtr range(new CRangeFilterData);
        range->m_filterType = kind;
        range->m_bAnd = andMode;
        range->m_dir1 = UW::DT_GREATER_EQUAL;
        range->m_qsCondition1 = cond1;
        range->m_dir2 = UW::DT_LESS;
        range->m_qsCondition2 = cond2;
        QCOMPARE(CHpfFilterSet::testRange(range.get(), cell), passes);
        CHpfFilterSet set;
        set.setRangeFilter(0, range, false);
        RowPtr r = textRow("k", {{0, cell}});
        // Without a condition the record is not filed: the column is unfiltered.
        QCOMPARE(set.isEmpty(), cond1.isEmpty() && cond2.isEmpty());
        // With both conditions empty the single test says false, whereas the set files nothing and
        // leaves the column unfiltered; the two are compared only when a filter exists.
        if (!set.isEmpty())
            QCOMPARE(set.bind({}).test(r.get()), passes);
    }
};

VANTREL_TEST_GUILESS_MAIN(TestCHpfFilterSet)
#include "tst_CHpfFilterSet.moc"
