#include "CHpfRowLock_p.h"

#include <algorithm>
#include <thread>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace UW {

namespace {

// A spin-wait hint to the processor.
inline void pause()
{
#if defined(__x86_64__) || defined(__i386__)
    _mm_pause();
#else
    std::this_thread::yield();
#endif
}

} // namespace

void CHpfRowLock::lockExclusive()
{
    // Another writer holds the queue for a few microseconds at most: wait
    // for it on the spot (backing off, so the waiters do not fight over the
    // lock's cache line), and sleep only when it takes far longer.
    bool queued = m_state.writers.try_lock();
    for (int round = 0, pauses = 1; !queued && round < 6; ++round) {
        for (int p = 0; p < pauses; ++p)
            pause();
        pauses = std::min(pauses * 2, 64);
        queued = m_state.writers.try_lock();
    }
    if (!queued)
        m_state.writers.lock();
    for (int i = 0; i < 256 && m_state.readersWaiting.load(std::memory_order_relaxed) > 0; ++i)
        std::this_thread::yield();
    for (int i = 0; i < 32; ++i) {
        if (m_mutex.try_lock())
            return;
        if (i >= 8)
            std::this_thread::yield();
    }
    m_mutex.lock();
}

void CHpfRowLock::lockShared()
{
    m_state.readersWaiting.fetch_add(1, std::memory_order_relaxed);
    m_mutex.lock_shared();
    m_state.readersWaiting.fetch_sub(1, std::memory_order_relaxed);
}

} // namespace UW
