// VANTREL_TSAN_SAFE: single-threaded, no Qt threading.
#include <cfloat>
#include <climits>

#include <QVariant>

#include "CHpfColumnSums_p.h"
#include "HpfTestRows.h"
#include "VantrelTest.h"

using namespace HpfTest;
using UW::CHpfColumnSums;

namespace {

// Runs small scripts of added, removed and replaced rows through the column sums and compares the
// totals of an int, a long long, a double and a text column. rowOf builds the record for a step,
// and the script test remembers the last record per key, so that a removal or replacement passes
// the earlier record back. typeOf is the callback by which the sums learn a column's type.
// Separate tests cover enabling and resetting columns, null records and a type that changes later.
const int SUM_INT = COL_INT, SUM_LL = COL_LL, SUM_DOUBLE = COL_DOUBLE, SUM_TEXT = COL_TEXT;

int typeOf(int column)
{
    switch (column) {
    case SUM_INT: return QVariant::Int;
    case SUM_LL: return QVariant::LongLong;
    case SUM_DOUBLE: return QVariant::Double;
    default: return QVariant::String;
    }
}

// One step of a script: "+" adds, "-" removes, "=" replaces the row of the
// same key; a value of "-" shows "-" in every summed column.
struct CStep
{
    // Any character other than "+" and "-" is run as a replacement.
    char op;
    QString key;
    // A number, or one of two special words: "-" as described above, and "none" for a row holding
    // the largest value of each type.
    QString value;
    double changed;
};

RowPtr rowOf(const CStep& step)
{
    RowPtr r = row(step.key);
    if (step.value == QLatin1String("-")) {
        r->m_dashColumns = {SUM_INT, SUM_LL, SUM_DOUBLE};
        // The values behind the dash are large on purpose: a sum that read them instead of
        // honouring the dash would be off by 1000.
        r->m_i = 1000;
        r->m_ll = 1000;
        r->m_d = 1000.0;
    } else if (step.value == QLatin1String("none")) {
        // The type's maximum marks a missing value, which the sums must skip.
        r->m_i = INT_MAX;
        r->m_ll = LLONG_MAX;
        r->m_d = DBL_MAX;
    } else {
        // Text such as "1.5" does not parse as an integer and gives 0 here, while the double
        // column gets 1.5.
        r->m_i = step.value.toInt();
        // The scale pushes the sum past 32 bits: a value of 5 becomes 5000000000.
        r->m_ll = step.value.toLongLong() * 1000000000LL;
        r->m_d = step.value.toDouble();
    }
    r->m_changed = step.changed;
    return r;
}

} // namespace

// Stands outside the unnamed namespace because the macro specialises a Qt template and must be
// used at global scope.
Q_DECLARE_METATYPE(QVector<CStep>)

class TestCHpfColumnSums : public QObject
{
    Q_OBJECT

private slots:
    void script_data()
    {
        QTest::addColumn<QVector<CStep>>("steps");
        QTest::addColumn<long long>("intSum");
        QTest::addColumn<double>("doubleSum");
        QTest::newRow("sentinel adds nothing")
            << QVector<CStep>{{'+', "a", "5", 0}, {'+', "b", "none", 0}, {'+', "c", "7", 0}} << 12LL << 12.0;
        QTest::newRow("remove")
            << QVector<CStep>{{'+', "a", "5", 0}, {'+', "b", "none", 0}, {'+', "c", "7", 0}, {'-', "c", "7", 0}}
            << 5LL << 5.0;
        QTest::newRow("dash row added and removed")
            << QVector<CStep>{{'+', "a", "5", 0}, {'+', "b", "-", 0}, {'-', "b", "-", 0}} << 5LL << 5.0;
        QTest::newRow("dash replaced by dash") << QVector<CStep>{{'+', "a", "5", 0}, {'+', "b", "-", 0}, {'=', "b", "-", 0.5}}
                                               << 5LL << 5.0;
        QTest::newRow("replace moves the sum") << QVector<CStep>{{'+', "a", "5", 0}, {'=', "a", "8", 0}} << 8LL << 8.0;
        // The double sum drops 1.5, takes 2 and adds the changed value 0.25, giving 2.25. The
        // integer columns go from 0 to 2.
        QTest::newRow("changed value of a double")
            << QVector<CStep>{{'+', "a", "1.5", 0}, {'=', "a", "2", 0.25}} << 2LL << 2.25;
        // A row that shows "-" before or after counts as 0 on that side, and
        // the changed value is left out.
        QTest::newRow("dash to value enters") << QVector<CStep>{{'+', "a", "-", 0}, {'=', "a", "4", 0.5}} << 4LL << 4.0;
        QTest::newRow("value to dash leaves") << QVector<CStep>{{'+', "a", "4", 0}, {'=', "a", "-", 0.5}} << 0LL << 0.0;
        QTest::newRow("value to no value") << QVector<CStep>{{'+', "a", "4", 0}, {'=', "a", "none", 0}} << 0LL << 0.0;
    }
    void script()
    {
        QFETCH(QVector<CStep>, steps);
        QFETCH(long long, intSum);
        QFETCH(double, doubleSum);
        CHpfColumnSums sums(typeOf);
        for (int column : {SUM_INT, SUM_LL, SUM_DOUBLE, SUM_TEXT})
            sums.enable(column);
        QHash<QString, RowPtr> rows;
        for (const CStep& step : steps) {
            RowPtr r = rowOf(step);
            if (step.op == '+')
                sums.add(r.get(), +1);
            else if (step.op == '-')
                sums.add(rows.value(step.key).get(), -1);
            else
                sums.replace(rows.value(step.key).get(), r.get());
            // Stored last, since the branches above still need the key's previous record.
            rows.insert(step.key, r);
        }
        QCOMPARE(sums.integerSum(SUM_INT), intSum);
        QCOMPARE(sums.integerSum(SUM_LL), intSum * 1000000000LL);
        // QCOMPARE allows doubles a relative tolerance, so an expected 0.0 matches only an exact
        // zero.
        QCOMPARE(sums.doubleSum(SUM_DOUBLE), doubleSum);
        // A text column sums nothing.
        QCOMPARE(sums.integerSum(SUM_TEXT), 0LL);
        QCOMPARE(sums.doubleSum(SUM_TEXT), 0.0);
    }

    // Columns come and go; an enabled column keeps its sum.
    void columns()
    {
        CHpfColumnSums sums(typeOf);
        QVERIFY(sums.isEmpty());
        RowPtr a = row("a", 5, 1.5);
        sums.add(a.get()); // nothing enabled: nothing kept
        // The second argument is the starting sum: 100 plus the row's 5 gives 105.
        sums.enable(SUM_INT, 100);
        QVERIFY(sums.isEnabled(SUM_INT));
        QVERIFY(!sums.isEnabled(SUM_DOUBLE));
        sums.add(a.get());
        QCOMPARE(sums.integerSum(SUM_INT), 105LL);
        // Enabling a column again ignores the new starting sum, so 105 stays.
        sums.enable(SUM_INT, 0);
        QCOMPARE(sums.integerSum(SUM_INT), 105LL);
        QCOMPARE(sums.integerSum(SUM_DOUBLE), 0LL); // not enabled
        // reset zeroes the sums but keeps the columns enabled, whereas clear below drops the
        // columns too.
        sums.reset();
        QVERIFY(sums.isEnabled(SUM_INT));
        QCOMPARE(sums.integerSum(SUM_INT), 0LL);
        sums.add(a.get());
        sums.disable(SUM_INT);
        QVERIFY(!sums.isEnabled(SUM_INT));
        QCOMPARE(sums.integerSum(SUM_INT), 0LL);
        sums.enable(SUM_DOUBLE);
        sums.clear();
        QVERIFY(sums.isEmpty());
        // Null records change nothing.
        sums.enable(SUM_INT);
        sums.add(nullptr);
        // A replacement with one side null does not turn into an add or a removal; the sum stays
        // 0.
        sums.replace(nullptr, a.get());
        sums.replace(a.get(), nullptr);
        QCOMPARE(sums.integerSum(SUM_INT), 0LL);
    }

    // The column's type is asked at each change, not kept from enabling.
    void typeAskedOnChange()
    {
        int type = QVariant::String;
        // The callback captures the local by reference, so assigning it later changes the answer
        // the sums get.
        CHpfColumnSums sums([&type](int) { return type; });
        sums.enable(0);
        RowPtr a = row("a", 5);
        sums.add(a.get());
        QCOMPARE(sums.integerSum(0), 0LL);
        type = QVariant::Int;
        sums.add(a.get());
        // The first add, made while the column was text, counted nothing and is not made up for,
        // hence 5 and not 10.
        QCOMPARE(sums.integerSum(0), 5LL);
    }
};

VANTREL_TEST_GUILESS_MAIN(TestCHpfColumnSums)
#include "tst_CHpfColumnSums.moc"
