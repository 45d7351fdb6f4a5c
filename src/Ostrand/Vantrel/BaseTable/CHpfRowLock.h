#pragma once

#include <atomic>

#include <boost/thread/shared_mutex.hpp>

#include "VantrelExport.h"

namespace UW {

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

    // readersWaiting counts the readers blocked on the mutex; writers yield to them.
    CHpfRowLock(boost::shared_mutex& mutex, std::atomic<int>& readersWaiting, EMode mode)
        : m_mutex(mutex)
        , m_mode(mode)
    {
        if (mode == Exclusive)
            lockExclusive(readersWaiting);
        else if (!m_mutex.try_lock_shared())
            lockShared(readersWaiting);
    }
    ~CHpfRowLock()
    {
        if (m_mode == Exclusive)
            m_mutex.unlock();
        else
            m_mutex.unlock_shared();
    }
    CHpfRowLock(const CHpfRowLock&) = delete;
    CHpfRowLock& operator=(const CHpfRowLock&) = delete;

private:
    void lockExclusive(std::atomic<int>& readersWaiting);
    void lockShared(std::atomic<int>& readersWaiting);

    boost::shared_mutex& m_mutex;
    const EMode m_mode;
};

} // namespace UW
