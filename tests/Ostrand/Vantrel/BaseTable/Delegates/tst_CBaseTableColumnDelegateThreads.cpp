// VANTREL_TSAN_SAFE: std::thread only, no widgets.
#include <atomic>
#include <cfloat>
#include <thread>
#include <vector>

#include "CBaseTableColumnPercentageTextDelegate.h"
#include "CBaseTableColumnSimpleTextDelegate.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

const int kKeys = 64;

// Maps 0 to 63 onto "1000" to "1063". The keys are numbers so that the same string can serve as
// key, text and expected double.
QString keyOf(int i)
{
    return QString::number(1000 + i);
}

} // namespace

// Feeder threads read a delegate's getters while the GUI thread changes its
// rows; each read sees a whole value.
class tst_CBaseTableColumnDelegateThreads : public QObject
{
    Q_OBJECT

private slots:
    void feederReadsWhileRowsChange()
    {
        CBaseTableColumnSimpleTextDelegate text(1, nullptr);
        CBaseTableColumnPercentageTextDelegate percent(2, nullptr);
        std::atomic<bool> stop{false};
        std::atomic<int> badReads{0};
        std::atomic<long> reads{0};

        std::vector<std::thread> readers;
        for (int t = 0; t < 4; ++t) {
            readers.emplace_back([&, t] {
                int i = t;
                while (!stop.load(std::memory_order_relaxed)) {
                    // Each reader starts at its own offset and cycles through the same keys as the
                    // writer. The text of a row is its key, so a result can be checked without
                    // sharing anything else.
                    const QString key = keyOf(i++ % kKeys);
                    const QString s = text.getText(key);
                    const double v = text.getDouble(key);
                    if (!s.isEmpty() && s != key)
                        ++badReads;
                    // DBL_MAX and the empty string stand for a row that is absent just now, which
                    // is a valid answer here.
                    if (v != DBL_MAX && v != key.toDouble())
                        ++badReads;
                    const double p = percent.getDouble(key);
                    // The fraction 0.5 with 2 decimals reads back as 50.0 and as "50.00%".
                    if (p != DBL_MAX && p != 50.0)
                        ++badReads;
                    const QString shown = percent.getText(key);
                    if (!shown.isEmpty() && shown != QStringLiteral("50.00%"))
                        ++badReads;
                    ++reads;
                }
            });
        }

        for (int round = 0; round < 300; ++round) {
            for (int i = 0; i < kKeys; ++i) {
                text.setItemText(keyOf(i), keyOf(i), true);
                percent.setPercentage(keyOf(i), 0.5, 2, true);
            }
            for (int i = 0; i < kKeys; i += 3) {
                text.setItemVisible(keyOf(i), round % 2 == 0, true);
                // At i = 63 the keys are "1064" and "1065", which were never added, so removal of
                // missing rows is covered too.
                text.removeItem(keyOf(i + 1), true);
                percent.removeKey(keyOf(i + 2));
            }
            if (round % 10 == 9) {
                text.clear();
                percent.clear();
            }
        }
        // The flag must be set before the joins, or the readers would loop for ever. The checks
        // follow the joins because a failing QVERIFY returns, and destroying a joinable
        // std::thread ends the program.
        stop = true;
        for (auto& r : readers)
            r.join();
        QVERIFY(reads.load() > 0);
        QCOMPARE(badReads.load(), 0);
    }
};

VANTREL_TEST_GUILESS_MAIN(tst_CBaseTableColumnDelegateThreads)
#include "tst_CBaseTableColumnDelegateThreads.moc"
