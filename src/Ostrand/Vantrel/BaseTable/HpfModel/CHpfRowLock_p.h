#pragma once

#include <atomic>
#include <mutex>

#include <boost/thread/shared_mutex.hpp>

#include "VantrelExport.h"

namespace UW {

// What the lockers of one row mutex share beside it.
struct CHpfRowLockState
{
    // Readers blocked on the mutex; writers step back while there are any.
    std::atomic<int> readersWaiting{0};
    // Writers queue here first, so the row mutex sees one writer at a time
    // (several feeders spinning on it at once would only slow each other).
    std::mutex writers;
};

// The row lock of the row model under feeders at market-data rates, held for
// one scope. A short spin before blocking keeps the hand-over between
// feeders out of the kernel (a blocked thread wakes far later than the
// microseconds a writer holds the lock), and writers step back while a
// reader waits, so painting is never starved by a stream of updates.
class VANTREL_EXPORT CHpfRowLock
{
public:
    enum EMode
    {
        Shared,
        Exclusive
    };

    CHpfRowLock(boost::shared_mutex& mutex, CHpfRowLockState& state, EMode mode)
        : m_mutex(mutex)
        , m_state(state)
        , m_mode(mode)
    {
        if (mode == Exclusive)
            lockExclusive();
        else if (!m_mutex.try_lock_shared())
            lockShared();
    }
    ~CHpfRowLock()
    {
        if (m_mode == Exclusive) {
            m_mutex.unlock();
            m_state.writers.unlock();
        } else {
            m_mutex.unlock_shared();
        }
    }
    CHpfRowLock(const CHpfRowLock&) = delete;
    CHpfRowLock& operator=(const CHpfRowLock&) = delete;

private:
    void lockExclusive();
    void lockShared();

    boost::shared_mutex& m_mutex;
    CHpfRowLockState& m_state;
    const EMode m_mode;
};

} // namespace UW
