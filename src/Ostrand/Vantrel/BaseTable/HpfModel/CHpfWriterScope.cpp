/*
 * Counts overlapping writers up on entry and down on exit, so only the scope that takes the count
 * from 1 to 0 raises the flag.
 */
#include "CHpfWriterScope_p.h"

namespace UW {

CHpfWriterScope::CUpdatedFlag::CUpdatedFlag(std::atomic<bool>& flag, std::atomic<int>& running)
    : m_flag(flag)
    , m_running(running)
{
    m_running.fetch_add(1, std::memory_order_acq_rel);
    m_flag.store(false);
}

CHpfWriterScope::CUpdatedFlag::~CUpdatedFlag()
{
    if (m_running.fetch_sub(1, std::memory_order_acq_rel) == 1)
        m_flag.store(true, std::memory_order_release);
}

} // namespace UW
