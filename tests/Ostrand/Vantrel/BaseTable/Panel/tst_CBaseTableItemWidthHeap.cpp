// VANTREL_TSAN_SAFE: no threads.
#include <climits>
#include <map>
#include <random>
#include <set>

#include "CBaseTableItemWidthItemTraits.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// Reaches the heap's internal moves and storage for the checks.
class CTestWidthHeap : public CBaseTableItemWidthHeap
{
public:
    using CBaseTableItemWidthHeap::siftDown;
    using CBaseTableItemWidthHeap::siftUp;
};

// Runs a script of heap operations separated by blanks:
//   +key:width  pushItem     =key:width  updateByKey     -key  removeByKey
// and answers "top key:width, count n", with "!" before the count for every
// update or remove that answered false. The heap's invariants are checked
// after each step.
QString runScript(CTestWidthHeap& heap, const QString& script)
{
    QString refused;
    for (const QString& step : script.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QChar op = step.at(0);
        const QStringList parts = step.mid(1).split(QLatin1Char(':'));
        const int key = parts.value(0).toInt();
        const int width = parts.value(1).toInt();
        if (op == QLatin1Char('+'))
            heap.pushItem(CBaseTableItemWidthItem(key, width));
        else if (op == QLatin1Char('=') && !heap.updateByKey(CBaseTableItemWidthItem(key, width)))
            refused += QLatin1Char('!');
        else if (op == QLatin1Char('-') && !heap.removeByKey(CBaseTableItemWidthItem(key, 0)))
            refused += QLatin1Char('!');
        if (!heap.isValid())
            return QStringLiteral("invalid after ") + step;
    }
    const QString top = heap.empty() ? QStringLiteral("none")
                                     : QStringLiteral("%1:%2").arg(heap.top().m_nKey).arg(heap.top().m_nWidth);
    return QStringLiteral("top %1, %2count %3").arg(top, refused).arg(heap.count());
}

} // namespace

class TestItemWidthHeap : public QObject
{
    Q_OBJECT

private slots:
    void defaultEntry()
    {
        const CBaseTableItemWidthItem item;
        QCOMPARE(item.m_nKey, -1);
        QCOMPARE(item.m_nWidth, 0);
    }

    void traitsOrderByWidth_data()
    {
        QTest::addColumn<int>("widthA");
        QTest::addColumn<int>("widthB");
        QTest::addColumn<int>("sign");
        QTest::newRow("b wider") << 10 << 30 << 1;
        QTest::newRow("a wider") << 30 << 10 << -1;
        QTest::newRow("equal") << 20 << 20 << 0;
        QTest::newRow("extremes, b wider") << INT_MIN << INT_MAX << 1;
        QTest::newRow("extremes, a wider") << INT_MAX << INT_MIN << -1;
    }
    void traitsOrderByWidth()
    {
        QFETCH(int, widthA);
        QFETCH(int, widthB);
        QFETCH(int, sign);
        const CBaseTableItemWidthItemTraits traits;
        const int value = traits.compareValue(CBaseTableItemWidthItem(1, widthA), CBaseTableItemWidthItem(2, widthB));
        QCOMPARE((value > 0) - (value < 0), sign);
        if (widthA > -1000 && widthB > -1000)
            QCOMPARE(value, widthB - widthA);  // the plain difference for real widths
        QCOMPARE(traits.key(CBaseTableItemWidthItem(7, widthA)), 7);
    }

    void edgeCases_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("expected");
        QTest::newRow("10, 30, 20 leave 30 on top") << "+1:10 +2:30 +3:20" << "top 2:30, count 3";
        QTest::newRow("30 updated to 5 puts 20 on top") << "+1:10 +2:30 +3:20 =2:5" << "top 3:20, count 3";
        QTest::newRow("then removing 20 puts 10 on top") << "+1:10 +2:30 +3:20 =2:5 -3" << "top 1:10, count 2";
        // 50 on top, 40 and 30 below; 10 and 20 under 40. Removing 40 moves the
        // last entry (20) into its place; updating that entry keeps order.
        QTest::newRow("remove from the middle, update the replacement")
            << "+1:50 +2:40 +3:30 +4:10 +5:20 -2 =5:60" << "top 5:60, count 4";
        QTest::newRow("replacement updated narrower")
            << "+1:50 +2:40 +3:30 +4:10 +5:20 -2 =5:1" << "top 1:50, count 4";
        QTest::newRow("pushing a row again replaces its entry") << "+1:10 +2:30 +2:5" << "top 1:10, count 2";
        QTest::newRow("update of an absent row is refused") << "+1:10 =2:99" << "top 1:10, !count 1";
        QTest::newRow("remove of an absent row is refused") << "+1:10 -2 -1 -1" << "top none, !!count 0";
        QTest::newRow("removing the top promotes the next widest") << "+1:10 +2:30 +3:20 +4:25 -2" << "top 4:25, count 3";
        QTest::newRow("equal widths keep the first on top") << "+1:20 +2:20 +3:20" << "top 1:20, count 3";
        QTest::newRow("empty widths") << "+1:0 +2:0" << "top 1:0, count 2";
    }
    void edgeCases()
    {
        QFETCH(QString, script);
        QFETCH(QString, expected);
        CTestWidthHeap heap;
        QCOMPARE(runScript(heap, script), expected);
    }

    // Two children of equal width, both wider than their parent: the right
    // one moves up.
    void equalChildrenRightMovesUp()
    {
        CTestWidthHeap heap;
        runScript(heap, QStringLiteral("+1:50 +2:40 +3:40"));
        heap.updateByKey(CBaseTableItemWidthItem(1, 10));
        QCOMPARE(heap.top().m_nKey, 3);
        QCOMPARE(heap.at(1).m_nKey, 2);
        QCOMPARE(heap.at(2).m_nKey, 1);
        QVERIFY(heap.isValid());
    }

    // clear() forgets every row but keeps the storage for reuse.
    void clearKeepsStorage()
    {
        CTestWidthHeap heap;
        runScript(heap, QStringLiteral("+1:10 +2:30 +3:20"));
        heap.clear();
        QVERIFY(heap.empty());
        QCOMPARE(heap.capacity(), size_t(3));
        QVERIFY(!heap.updateByKey(CBaseTableItemWidthItem(2, 40)));
        QCOMPARE(runScript(heap, QStringLiteral("+4:7")), QStringLiteral("top 4:7, count 1"));
        QCOMPARE(heap.capacity(), size_t(3));
    }

    // Random pushes, updates and removes against a multiset of widths: the
    // top is always the widest width in use and every answer matches.
    void randomAgainstMultiset()
    {
        std::mt19937 random(20261229);
        std::uniform_int_distribution<int> keyOf(0, 63);
        std::uniform_int_distribution<int> widthOf(0, 400);
        std::uniform_int_distribution<int> opOf(0, 9);
        CTestWidthHeap heap;
        std::map<int, int> widthByKey;  // row id -> width in use
        std::multiset<int> widths;      // every width in use
        for (int step = 0; step < 20000; ++step) {
            const int key = keyOf(random);
            const int width = widthOf(random);
            const int op = opOf(random);
            const auto it = widthByKey.find(key);
            const bool present = it != widthByKey.end();
            if (op < 4) {
                heap.pushItem(CBaseTableItemWidthItem(key, width));
                if (present)
                    widths.erase(widths.find(it->second));
                widthByKey[key] = width;
                widths.insert(width);
            } else if (op < 7) {
                QCOMPARE(heap.updateByKey(CBaseTableItemWidthItem(key, width)), present);
                if (present) {
                    widths.erase(widths.find(it->second));
                    it->second = width;
                    widths.insert(width);
                }
            } else if (op < 9) {
                QCOMPARE(heap.removeByKey(CBaseTableItemWidthItem(key, 0)), present);
                if (present) {
                    widths.erase(widths.find(it->second));
                    widthByKey.erase(it);
                }
            } else if (step % 1000 == 999) {
                heap.clear();
                widthByKey.clear();
                widths.clear();
            }
            QCOMPARE(heap.count(), widths.size());
            if (!widths.empty())
                QCOMPARE(heap.top().m_nWidth, *widths.rbegin());
            QVERIFY(heap.isValid());
        }
        // Every row in use sits where the heap says, with its latest width.
        for (const auto& kw : widthByKey) {
            const size_t position = heap.positionOf(kw.first);
            QVERIFY(position < heap.count());
            QCOMPARE(heap.at(position).m_nWidth, kw.second);
        }
    }
};

VANTREL_TEST_GUILESS_MAIN(TestItemWidthHeap)
#include "tst_CBaseTableItemWidthHeap.moc"
