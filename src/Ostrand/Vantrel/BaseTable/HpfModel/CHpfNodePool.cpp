/*
 * Serves equal blocks from a list of freed ones first, then from the newest slab; a freed block's
 * own first bytes hold the link to the next one.
 */
#include "CHpfNodePool_p.h"

namespace UW {

void* CHpfNodePool::allocate(size_t size)
{
    if (m_blockSize == 0)
        m_blockSize = size;
    ++m_live;
    if (m_free) {
        CFree* block = m_free;
        m_free = block->next;
        return block;
    }
    // The count starts at SLAB_BLOCKS, so the very first block makes a slab too.
    if (m_usedInLastSlab == SLAB_BLOCKS) {
        m_slabs.emplace_back(new char[m_blockSize * SLAB_BLOCKS]);
        m_usedInLastSlab = 0;
    }
    return m_slabs.back().get() + m_blockSize * m_usedInLastSlab++;
}

void CHpfNodePool::deallocate(void* block)
{
    CFree* freed = static_cast<CFree*>(block);
    freed->next = m_free;
    m_free = freed;
    if (--m_live == 0) {
        // Nothing in use: give the slabs back.
        m_slabs.clear();
        m_free = nullptr;
        m_usedInLastSlab = SLAB_BLOCKS;
    }
}

} // namespace UW
