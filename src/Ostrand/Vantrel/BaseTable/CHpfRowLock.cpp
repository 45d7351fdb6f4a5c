/*
 * Acquires the row mutex when waiting may be needed: readers count themselves as waiting and
 * block, while writers yield to that count, then spin, then block.
 */
#include "CHpfRowLock.h"

#include <thread>

namespace UW {

void CHpfRowLock::lockExclusive(std::atomic<int>& readersWaiting)
{
    // The limit of 256 yields keeps steady readers from holding a writer here forever.
    for (int i = 0; i < 256 && readersWaiting.load(std::memory_order_relaxed) > 0; ++i)
        std::this_thread::yield();
    for (int i = 0; i < 32; ++i) {
        if (m_mutex.try_lock())
            return;
        if (i >= 8)
            std::this_thread::yield();
    }
    m_mutex.lock();
}

void CHpfRowLock::lockShared(std::atomic<int>& readersWaiting)
{
    readersWaiting.fetch_add(1, std::memory_order_relaxed);
    m_mutex.lock_shared();
    readersWaiting.fetch_sub(1, std::memory_order_relaxed);
}

} // namespace UW
