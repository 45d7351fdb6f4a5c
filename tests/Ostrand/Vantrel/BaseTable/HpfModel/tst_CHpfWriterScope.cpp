// VANTREL_TSAN_SAFE: std::thread writers and readers, no Qt threading.
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include <boost/thread/shared_mutex.hpp>

#include "CHpfRowLock_p.h"
#include "CHpfWriterScope_p.h"
#include "VantrelTest.h"

using UW::CHpfRowLock;
using UW::CHpfWriterScope;

namespace {

// The counters a model keeps beside its row mutex.
struct CLockState
{
    boost::shared_mutex mutex;
    UW::CHpfRowLockState lock;
    std::atomic<bool> updated{false};
    std::atomic<int> writersRunning{0};
};

// A writer of state's flag on a mutex and lock state of its own choosing.
std::unique_ptr<CHpfWriterScope> openScope(CLockState& state, boost::shared_mutex& mutex, UW::CHpfRowLockState& lock)
{
    return std::unique_ptr<CHpfWriterScope>(new CHpfWriterScope(mutex, lock, state.updated, state.writersRunning));
}

} // namespace

class TestCHpfWriterScope : public QObject
{
    Q_OBJECT

private slots:
    // The flag reads false while any writer runs and turns true when the
    // last one ends, whichever ends first.
    void updatedFlagFollowsLastWriter_data()
    {
        QTest::addColumn<bool>("firstEndsFirst");
        QTest::newRow("first ends first") << true;
        QTest::newRow("second ends first") << false;
    }
    void updatedFlagFollowsLastWriter()
    {
        QFETCH(bool, firstEndsFirst);
        CLockState state;
        state.updated = true;
        // Two writers of one flag on different mutexes, so one thread can hold both.
        boost::shared_mutex other;
        UW::CHpfRowLockState otherLock;
        auto first = openScope(state, state.mutex, state.lock);
        QVERIFY(!state.updated);
        auto second = openScope(state, other, otherLock);
        (firstEndsFirst ? first : second).reset();
        QVERIFY(!state.updated);
        QCOMPARE(state.writersRunning.load(), 1);
        (firstEndsFirst ? second : first).reset();
        QVERIFY(state.updated);
        QCOMPARE(state.writersRunning.load(), 0);
    }

    // The scope releases the mutex when it ends.
    void scopeReleasesLock()
    {
        CLockState state;
        {
            const CHpfWriterScope scope(state.mutex, state.lock, state.updated, state.writersRunning);
            QVERIFY(!state.mutex.try_lock_shared());
            QVERIFY(!state.lock.writers.try_lock()); // other writers queue
        }
        QVERIFY(state.mutex.try_lock());
        state.mutex.unlock();
        QVERIFY(state.lock.writers.try_lock());
        state.lock.writers.unlock();
        {
            const CHpfRowLock shared(state.mutex, state.lock, CHpfRowLock::Shared);
            QVERIFY(state.mutex.try_lock_shared()); // readers share
            state.mutex.unlock_shared();
            QVERIFY(!state.mutex.try_lock());
        }
        QVERIFY(state.mutex.try_lock());
        state.mutex.unlock();
    }

    // Writers exclude each other and the readers: a pair written in two steps
    // is never seen half-written, no increment is lost, and the flag is true
    // once everyone is done.
    void writersExcludeUnderLoad()
    {
        CLockState state;
        long long first = 0, second = 0; // second == 2 * first outside a writer
        const int writers = 4, readers = 2, rounds = 20000;
        std::atomic<bool> stop{false};
        std::atomic<int> torn{0};
        std::vector<std::thread> threads;
        for (int w = 0; w < writers; ++w)
            threads.emplace_back([&] {
                for (int i = 0; i < rounds; ++i) {
                    const CHpfWriterScope scope(state.mutex, state.lock, state.updated, state.writersRunning);
                    ++first;
                    second += 2;
                }
            });
        std::vector<std::thread> readerThreads;
        for (int r = 0; r < readers; ++r)
            readerThreads.emplace_back([&] {
                while (!stop.load()) {
                    const CHpfRowLock lock(state.mutex, state.lock, CHpfRowLock::Shared);
                    if (second != 2 * first)
                        torn.fetch_add(1);
                }
            });
        for (std::thread& t : threads)
            t.join();
        stop = true;
        for (std::thread& t : readerThreads)
            t.join();
        QCOMPARE(first, static_cast<long long>(writers) * rounds);
        QCOMPARE(second, 2 * first);
        QCOMPARE(torn.load(), 0);
        QVERIFY(state.updated);
        QCOMPARE(state.writersRunning.load(), 0);
        QCOMPARE(state.lock.readersWaiting.load(), 0);
    }
};

VANTREL_TEST_GUILESS_MAIN(TestCHpfWriterScope)
#include "tst_CHpfWriterScope.moc"
