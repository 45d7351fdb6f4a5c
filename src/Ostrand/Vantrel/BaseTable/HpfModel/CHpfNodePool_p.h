#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

#include "VantrelExport.h"

namespace UW {

// Fixed-size blocks carved from slabs, for the nodes of a node-based
// container with many small entries (the row model's key index): a million
// keys take a few hundred slabs instead of a million heap blocks, without
// the heap's per-block overhead, and neighbouring keys stay close in memory.
// The block size is set by the first allocation. Freed blocks are reused;
// the slabs go back to the heap once no block is in use. Not thread-safe.
class VANTREL_EXPORT CHpfNodePool
{
public:
    CHpfNodePool() = default;
    CHpfNodePool(const CHpfNodePool&) = delete;
    CHpfNodePool& operator=(const CHpfNodePool&) = delete;

    // 0 until the first allocation.
    size_t blockSize() const { return m_blockSize; }
    // True when blocks of that size come from the pool.
    bool serves(size_t size) const { return m_blockSize == 0 || m_blockSize == size; }
    void* allocate(size_t size);
    void deallocate(void* block);
    // Blocks handed out and not given back.
    size_t liveBlocks() const { return m_live; }

private:
    enum { SLAB_BLOCKS = 1024 };
    struct CFree
    {
        CFree* next;
    };

    size_t m_blockSize = 0;
    std::vector<std::unique_ptr<char[]>> m_slabs;
    size_t m_usedInLastSlab = SLAB_BLOCKS;
    CFree* m_free = nullptr;
    size_t m_live = 0;
};

// The allocator that takes single nodes from a CHpfNodePool and anything
// else (bucket arrays, nodes of another size) from the heap.
template <class T>
class CHpfPoolAllocator
{
public:
    typedef T value_type;

    explicit CHpfPoolAllocator(CHpfNodePool* pool) noexcept : m_pool(pool) {}
    template <class U>
    CHpfPoolAllocator(const CHpfPoolAllocator<U>& other) noexcept : m_pool(other.pool())
    {
    }

    T* allocate(size_t n)
    {
        if (n == 1 && sizeof(T) >= sizeof(void*) && alignof(T) <= alignof(std::max_align_t) && m_pool->serves(sizeof(T)))
            return static_cast<T*>(m_pool->allocate(sizeof(T)));
        return static_cast<T*>(::operator new(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept
    {
        if (n == 1 && m_pool->blockSize() == sizeof(T) && sizeof(T) >= sizeof(void*)
            && alignof(T) <= alignof(std::max_align_t))
            m_pool->deallocate(p);
        else
            ::operator delete(p);
    }

    CHpfNodePool* pool() const noexcept { return m_pool; }
    template <class U>
    bool operator==(const CHpfPoolAllocator<U>& other) const noexcept
    {
        return m_pool == other.pool();
    }
    template <class U>
    bool operator!=(const CHpfPoolAllocator<U>& other) const noexcept
    {
        return m_pool != other.pool();
    }

private:
    CHpfNodePool* m_pool;
};

} // namespace UW
