// VANTREL_TSAN_SAFE: std threads only.
#include <atomic>
#include <thread>
#include <vector>

#include "CSingletonT.h"
#include "VantrelTest.h"

namespace {

// Counts constructor runs over all threads; each test zeroes it just before the uses it wants to
// count.
std::atomic<int> g_constructed{0};

class CCounted : public tavvik::CSingletonT<CCounted>
{
public:
    CCounted()
    {
        ++g_constructed;
        // Widen the window in which a second thread could also create one.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    int value = 42;
};

} // namespace

class TestSingleton : public QObject
{
    Q_OBJECT

private slots:
    void concurrentFirstUseCreatesOnce()
    {
        g_constructed = 0;
        // Drops an instance an earlier test may have left, so that the threads below all start
        // from the empty state.
        CCounted::release();
        constexpr int threadCount = 8;
        std::vector<CCounted*> seen(threadCount, nullptr);
        // Start gate: the threads yield in a loop until all eight exist, so their first instance()
        // calls fall close together.
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int i = 0; i < threadCount; ++i) {
            threads.emplace_back([&, i] {
                while (!go.load())
                    std::this_thread::yield();
                // Each thread writes only its own element and the vector is never resized, so no
                // lock is needed; join() makes the writes visible to the checks.
                seen[i] = CCounted::instance();
                seen[i]->value; // read through the pointer on every thread
            });
        }
        go = true;
        for (auto& t : threads)
            t.join();
        QCOMPARE(g_constructed.load(), 1);
        for (CCounted* p : seen) {
            QVERIFY(p);
            QCOMPARE(p, seen.front());
            QCOMPARE(p->value, 42);
        }
    }

    void releaseThenInstanceCreatesAFreshOne()
    {
        // The 7 marks the old object: reading 42 after the release proves that a new one was
        // constructed.
        CCounted::instance()->value = 7;
        CCounted::release();
        CCounted::release(); // nothing to delete: no-op
        g_constructed = 0;
        QCOMPARE(CCounted::instance()->value, 42);
        QCOMPARE(g_constructed.load(), 1);
        CCounted::release();
    }
};

VANTREL_TEST_GUILESS_MAIN(TestSingleton)
#include "tst_CSingletonT.moc"
