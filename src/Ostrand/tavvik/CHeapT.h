#pragma once

#include <cstddef>
#include <map>
#include <type_traits>
#include <utility>
#include <vector>

namespace tavvik {

// An array-based max-heap of entries T with a map from each entry's key to its
// position, so that an entry can be updated or removed by key in O(log n) and
// the greatest entry is always at position 0.
//
// Traits is a copyable object with
//   Key  key(const T& e) const;                       // the entry's key
//   int  compareValue(const T& a, const T& b) const;  // > 0 when b is greater
// T must be copyable, assignable and default-constructible.
//
// Positions 0 .. count() - 1 are in use; the storage vector may hold more
// entries (removals and clear() do not shrink it, so entries are reused).
// Invariants: the entry at (i - 1) / 2 is at least as great as the entry at i
// for every i in use, and every key in the map names its entry's position.
// Keys are unique among the entries in use: pushing a key that is in use
// replaces its entry (as updateByKey does) instead of adding a second one.
//
// Not thread-safe: its owner (a table column) uses it on the GUI thread.
template <class T, class Traits>
class CHeapT
{
public:
    using value_type = T;
    using traits_type = Traits;
    using key_type = std::decay_t<decltype(std::declval<const Traits&>().key(std::declval<const T&>()))>;

    explicit CHeapT(const Traits& traits = Traits()) : m_traits(traits) {}
    virtual ~CHeapT() = default;

    CHeapT(const CHeapT&) = default;
    CHeapT& operator=(const CHeapT&) = default;
    CHeapT(CHeapT&&) = default;
    CHeapT& operator=(CHeapT&&) = default;

    // Adds an entry (or, when its key is in use, replaces that key's entry).
    void pushItem(const T& e)
    {
        if (updateByKey(e))
            return;
        if (m_nCount == m_entries.size())
            m_entries.emplace_back();
        m_entries[m_nCount] = e;
        ++m_nCount;
        const std::size_t i = m_nCount - 1;
        m_positions[key(e)] = i;
        if (i > 0 && less(parentOf(i), i)) {
            swapNodes(i, parentOf(i));
            siftUp(parentOf(i));
        }
    }

    // Replaces the entry with e's key; false when that key has no entry in use.
    bool updateByKey(const T& e)
    {
        const std::size_t p = positionOf(key(e));
        if (p == npos)
            return false;
        m_entries[p] = e;
        if (p > 0 && less(parentOf(p), p)) {
            const std::size_t parent = parentOf(p);
            swapNodes(p, parent);
            siftUp(parent);
        }
        siftDown(p);
        return true;
    }

    // Removes the entry with e's key (only the key of e is read); false when
    // there is none.
    bool removeByKey(const T& e)
    {
        const std::size_t p = positionOf(key(e));
        if (p == npos)
            return false;
        m_positions.erase(key(e));
        const std::size_t last = m_nCount - 1;
        if (p != last) {
            // The removed entry goes to the old last position, out of use.
            std::swap(m_entries[p], m_entries[last]);
            setPosition(p);
        }
        --m_nCount;
        if (p < m_nCount) {
            siftUp(p);
            siftDown(p);
        }
        return true;
    }

    // Forgets every entry; the storage keeps its length.
    void clear()
    {
        m_positions.clear();
        m_nCount = 0;
    }

    // The storage gets `count` entries and all of them are in use (a table's
    // setRowCount): entries that come into use are default ones; keys whose
    // entries fall out of use are forgotten (so that no later push can reuse
    // their positions under the old key), and the heap order is restored.
    void resize(std::size_t count)
    {
        const std::size_t oldCount = m_nCount;
        m_entries.resize(count);
        for (std::size_t i = oldCount; i < count; ++i)
            m_entries[i] = T();
        if (count < oldCount) {
            for (auto it = m_positions.begin(); it != m_positions.end();) {
                if (it->second >= count)
                    it = m_positions.erase(it);
                else
                    ++it;
            }
        }
        m_nCount = count;
        for (std::size_t i = m_nCount / 2; i-- > 0;)
            siftDown(i);
    }

    bool empty() const { return m_nCount == 0; }
    std::size_t count() const { return m_nCount; }
    // Length of the storage (at least count()).
    std::size_t capacity() const { return m_entries.size(); }
    // The greatest entry; only while !empty().
    const T& top() const { return m_entries[0]; }
    // Entry at a position in use (0 .. count() - 1); the storage beyond count()
    // holds stale entries.
    const T& at(std::size_t position) const { return m_entries[position]; }
    const std::vector<T>& entries() const { return m_entries; }
    bool contains(const key_type& k) const { return positionOf(k) != npos; }
    // Position of the key's entry, or npos when it has none in use.
    std::size_t positionOf(const key_type& k) const
    {
        const auto it = m_positions.find(k);
        return it == m_positions.end() || it->second >= m_nCount ? npos : it->second;
    }
    const Traits& traits() const { return m_traits; }

    // Whether both invariants hold (for tests and assertions).
    bool isValid() const
    {
        for (std::size_t i = 1; i < m_nCount; ++i)
            if (less(parentOf(i), i))
                return false;
        std::size_t keyed = 0;
        for (const auto& kp : m_positions) {
            if (kp.second >= m_nCount)
                continue;
            if (!(key(m_entries[kp.second]) == kp.first))
                return false;
            ++keyed;
        }
        return keyed <= m_nCount;
    }

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

protected:
    // While i > 0 and its parent is smaller, the two trade places.
    void siftUp(std::size_t i)
    {
        while (i > 0) {
            const std::size_t p = parentOf(i);
            if (!less(p, i))
                return;
            swapNodes(i, p);
            i = p;
        }
    }

    // While a child in use is greater, i trades places with the greater child;
    // between two equally great children the right one moves up.
    void siftDown(std::size_t i)
    {
        for (;;) {
            const std::size_t l = 2 * i + 1;
            const std::size_t r = 2 * i + 2;
            const bool a = l < m_nCount && less(i, l);
            const bool b = r < m_nCount && less(i, r);
            if ((a && b && !less(r, l)) || (b && !a)) {
                swapNodes(i, r);
                i = r;
            } else if (a) {
                swapNodes(i, l);
                i = l;
            } else {
                return;
            }
        }
    }

    // The two entries trade places and the map records their new positions.
    void swapNodes(std::size_t i, std::size_t j)
    {
        std::swap(m_entries[i], m_entries[j]);
        setPosition(i);
        setPosition(j);
    }

private:
    static std::size_t parentOf(std::size_t i) { return (i - 1) / 2; }
    key_type key(const T& e) const { return m_traits.key(e); }
    // True when the entry at i is smaller than the one at j.
    bool less(std::size_t i, std::size_t j) const { return m_traits.compareValue(m_entries[i], m_entries[j]) > 0; }
    // Records position i for its entry's key, when the key is in the map
    // (default entries that resize() brought into use have no map entry).
    void setPosition(std::size_t i)
    {
        const auto it = m_positions.find(key(m_entries[i]));
        if (it != m_positions.end())
            it->second = i;
    }

    std::vector<T> m_entries;
    std::map<key_type, std::size_t> m_positions;
    std::size_t m_nCount = 0;
    Traits m_traits;
};

} // namespace tavvik
