#pragma once

#include <atomic>

#include <boost/thread/shared_mutex.hpp>

#include "CHpfRowLock_p.h"
#include "VantrelExport.h"

namespace UW {

// One writer of the row model: holds the row lock exclusively for its scope
// and keeps the updated flag. The flag reads false from the start of the
// scope and turns true once the last of overlapping writers has ended (with
// several feeder threads, the first writer to end must not announce the
// others' work). The lock is released before the flag turns true.
class VANTREL_EXPORT CHpfWriterScope
{
public:
    // The lock state and the flag are the model's; writersRunning counts the
    // writer scopes alive now.
    CHpfWriterScope(boost::shared_mutex& mutex, CHpfRowLockState& lockState, std::atomic<bool>& updated,
                    std::atomic<int>& writersRunning)
        : m_flag(updated, writersRunning)
        , m_lock(mutex, lockState, CHpfRowLock::Exclusive)
    {
    }
    CHpfWriterScope(const CHpfWriterScope&) = delete;
    CHpfWriterScope& operator=(const CHpfWriterScope&) = delete;

private:
    class CUpdatedFlag
    {
    public:
        CUpdatedFlag(std::atomic<bool>& flag, std::atomic<int>& running);
        ~CUpdatedFlag();
        CUpdatedFlag(const CUpdatedFlag&) = delete;
        CUpdatedFlag& operator=(const CUpdatedFlag&) = delete;

    private:
        std::atomic<bool>& m_flag;
        std::atomic<int>& m_running;
    };

    // Declared first: cleared before the lock is taken, set after it is released.
    CUpdatedFlag m_flag;
    CHpfRowLock m_lock;
};

} // namespace UW
