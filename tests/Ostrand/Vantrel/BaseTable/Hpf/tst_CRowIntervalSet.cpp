// VANTREL_TSAN_SAFE
#include <QtTest>

#include <climits>
#include <random>
#include <set>

#include "CRowIntervalSet.h"
#include "VantrelTest.h"

using namespace UW;

// Checks a set of row numbers kept as intervals against plain std::set<int> contents. Scripted
// cases go through apply, which turns short text steps into inserts and removals, and the result
// is then read back through the set's queries. Further tests build large ranges and unions
// directly, and a random run mirrors each edit in a plain set. The metatype declaration lets a
// std::set<int> travel as a test data column.
Q_DECLARE_METATYPE(std::set<int>)

namespace {

// Applies "+r", "+a..b" and "-r" steps in order.
void apply(CRowIntervalSet& set, const QStringList& steps)
{
    for (const QString& step : steps) {
        const QString body = step.mid(1);
        // A removal names one row, so taking out a range needs one step per row.
        if (step.startsWith(QLatin1Char('-'))) {
            set.remove(body.toInt());
        } else if (body.contains(QLatin1String(".."))) {
            const QStringList ends = body.split(QStringLiteral(".."));
            set.insertRange(ends.at(0).toInt(), ends.at(1).toInt());
        } else {
            set.insert(body.toInt());
        }
    }
}

} // namespace

class TestRowIntervalSet : public QObject
{
    Q_OBJECT

private slots:
    void steps_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<std::set<int>>("rows");
        QTest::addColumn<int>("intervals");

        QTest::newRow("empty") << QStringList() << std::set<int>() << 0;
        QTest::newRow("one row") << QStringList{"+4"} << std::set<int>{4} << 1;
        QTest::newRow("range either order") << QStringList{"+9..7"} << std::set<int>{7, 8, 9} << 1;
        // Rows 3 and 5 are two intervals until 4 touches both and joins them into one.
        QTest::newRow("neighbours merge") << QStringList{"+3", "+5", "+4"} << std::set<int>{3, 4, 5} << 1;
        QTest::newRow("gap stays") << QStringList{"+3", "+5"} << std::set<int>{3, 5} << 2;
        // The range 2..7 covers row 4 but only touches 1 and 8, so the single interval 1..8 needs
        // joining by adjacency at both ends.
        QTest::newRow("range swallows several") << QStringList{"+1", "+4", "+8", "+2..7"}
                                                << std::set<int>{1, 2, 3, 4, 5, 6, 7, 8} << 1;
        QTest::newRow("remove splits") << QStringList{"+1..5", "-3"} << std::set<int>{1, 2, 4, 5} << 2;
        QTest::newRow("remove an end") << QStringList{"+1..3", "-1", "-3"} << std::set<int>{2} << 1;
        // Row 0 lies directly below the interval's start, where an off-by-one would show.
        QTest::newRow("remove absent") << QStringList{"+1..3", "-7", "-0"} << std::set<int>{1, 2, 3} << 1;
        QTest::newRow("remove last row") << QStringList{"+6", "-6"} << std::set<int>() << 0;
        // No int lies above INT_MAX, so a neighbour test computing end + 1 would overflow here.
        // The two rows must stay separate.
        QTest::newRow("extremes do not wrap") << QStringList{QStringLiteral("+%1").arg(INT_MAX), "+0"}
                                              << std::set<int>{0, INT_MAX} << 2;
    }

    void steps()
    {
        QFETCH(QStringList, steps);
        QFETCH(std::set<int>, rows);
        QFETCH(int, intervals);
        CRowIntervalSet set;
        apply(set, steps);
        QString why;
        // Checked first, so that a broken interval list reports its reason rather than a mismatch
        // further down.
        QVERIFY2(set.checkConsistency(&why), qPrintable(why));
        QCOMPARE(set.toSet(), rows);
        QCOMPARE(int(set.intervals().size()), intervals);
        QCOMPARE(set.count(), static_cast<long long>(rows.size()));
        QCOMPARE(set.isEmpty(), rows.empty());
        // An empty set answers -1, which is no valid row.
        QCOMPARE(set.first(), rows.empty() ? -1 : *rows.begin());
        for (int r = -1; r <= 10; ++r)
            QCOMPARE(set.contains(r), rows.count(r) > 0);
    }

    // A million rows are one interval: the set holds no entry per row.
    void millionRowsAreOneInterval()
    {
        CRowIntervalSet set;
        // The ends are given high to low, as the range may come in either order.
        set.insertRange(999999, 0);
        QCOMPARE(set.intervals().size(), size_t(1));
        QCOMPARE(set.count(), 1000000LL);
        QVERIFY(set.contains(0));
        QVERIFY(set.contains(999999));
        QVERIFY(!set.contains(1000000));
    }

    void unionOfSets()
    {
        CRowIntervalSet a;
        a.insertRange(0, 2);
        a.insert(9);
        CRowIntervalSet b;
        b.insertRange(3, 5);
        b.insert(8);
        a.insert(b);
        QCOMPARE(a.toSet(), (std::set<int>{0, 1, 2, 3, 4, 5, 8, 9}));
        // 0..2 meets 3..5 and 9 meets 8, which leaves 0..5 and 8..9.
        QCOMPARE(a.intervals().size(), size_t(2));
        QVERIFY(a.checkConsistency());
    }

    // Random steps against a plain set of rows: after every step both hold
    // the same rows and the intervals stay consistent.
    void randomStepsMatchPlainSet()
    {
        // The fixed seed repeats the same engine sequence on each run.
        std::mt19937 random(20);
        // With just 61 possible rows, 2000 steps often overlap, touch or split existing intervals.
        std::uniform_int_distribution<int> rowOf(0, 60);
        std::uniform_int_distribution<int> kindOf(0, 2);
        CRowIntervalSet set;
        std::set<int> plain;
        for (int i = 0; i < 2000; ++i) {
            const int a = rowOf(random);
            const int b = rowOf(random);
            switch (kindOf(random)) {
            case 0:
                set.insert(a);
                plain.insert(a);
                break;
            case 1:
                set.insertRange(a, b);
                // The plain loop has to order the ends itself, unlike insertRange.
                for (int r = std::min(a, b); r <= std::max(a, b); ++r)
                    plain.insert(r);
                break;
            default:
                set.remove(a);
                plain.erase(a);
                break;
            }
            QString why;
            QVERIFY2(set.checkConsistency(&why), qPrintable(why));
            QCOMPARE(set.toSet(), plain);
        }
    }
};

VANTREL_TEST_GUILESS_MAIN(TestRowIntervalSet)
#include "tst_CRowIntervalSet.moc"
