// The chunked row list against a plain vector, across many chunks.
// VANTREL_TSAN_SAFE: no Qt threading.

#include <memory>
#include <random>
#include <vector>

#include <QtTest>

#include "CHpfRowSequence_p.h"
#include "VantrelTest.h"

using UW::CHpfRowEntry;
using UW::CHpfRowSequence;

namespace {

// Applies the same random edits to a CHpfRowSequence and a std::vector and compares the two after
// each step, so a wrong shift or a lost row shows up at the step that caused it. The helper checks
// the sizes first, because its loop indexes the plain vector by the list's size, then reads the
// list both row by row and as a whole. Rows are compared by pointer, and a pool in the test owns
// them all.
bool same(const CHpfRowSequence& list, const std::vector<CHpfRowEntry*>& plain)
{
    if (list.size() != static_cast<int>(plain.size()))
        return false;
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i) != plain[size_t(i)])
            return false;
    return list.toVector() == plain;
}

} // namespace

class tst_CHpfRowSequence : public QObject
{
    Q_OBJECT

private slots:
    // Ranges in and out, small and spanning chunks, mixed with single rows.
    void rangesMatchAPlainVector_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("largest");  // longest range
        QTest::newRow("short ranges") << 1u << 40;
        QTest::newRow("ranges over chunks") << 2u << 3000;
    }
    void rangesMatchAPlainVector()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, largest);
        std::vector<std::unique_ptr<CHpfRowEntry>> pool;
        // Rows stay in the pool after removal, so no address is used twice and a stale pointer
        // cannot pass for a new row. Growing the pool moves the owners, not the rows.
        auto fresh = [&pool]() {
            pool.emplace_back(new CHpfRowEntry(boost::shared_ptr<UW::IBaseHpfTableData>()));
            return pool.back().get();
        };
        std::mt19937 random(seed);
        CHpfRowSequence list;
        std::vector<CHpfRowEntry*> plain;
        for (int step = 0; step < 600; ++step) {
            const int size = static_cast<int>(plain.size());
            const int kind = int(random() % 4);
            // Below 100 rows each step inserts, which also keeps size above zero for the modulo in
            // the removing branches.
            if (kind == 0 || size < 100) {
                std::vector<CHpfRowEntry*> rows(random() % unsigned(largest) + 1);
                for (CHpfRowEntry*& row : rows)
                    row = fresh();
                const int at = int(random() % unsigned(size + 1));
                list.insertRange(at, rows);
                plain.insert(plain.begin() + at, rows.begin(), rows.end());
            } else if (kind == 1) {
                const int from = int(random() % unsigned(size));
                // Cut to the rows left: with size 120 and from 110, a drawn count of 30 becomes
                // 10.
                const int count = std::min(size - from, int(random() % unsigned(largest)) + 1);
                list.removeRange(from, count);
                plain.erase(plain.begin() + from, plain.begin() + from + count);
            } else if (kind == 2) {
                const int at = int(random() % unsigned(size + 1));
                CHpfRowEntry* row = fresh();
                list.insert(at, row);
                plain.insert(plain.begin() + at, row);
            } else {
                const int at = int(random() % unsigned(size));
                list.removeAt(at);
                plain.erase(plain.begin() + at);
            }
            QVERIFY2(same(list, plain), qPrintable(QStringLiteral("differs after step %1").arg(step)));
        }
        // Emptied by one range, then filled by one.
        list.removeRange(0, list.size());
        QVERIFY(list.isEmpty());
        std::vector<CHpfRowEntry*> rows(2500);
        for (CHpfRowEntry*& row : rows)
            row = fresh();
        list.insertRange(0, rows);
        QVERIFY(same(list, rows));
        // Empty ranges, at the front part of a filled list, must change nothing.
        list.removeRange(5, 0);
        list.insertRange(7, {});
        QVERIFY(same(list, rows));
    }
};

VANTREL_TEST_GUILESS_MAIN(tst_CHpfRowSequence)
#include "tst_CHpfRowSequence.moc"
