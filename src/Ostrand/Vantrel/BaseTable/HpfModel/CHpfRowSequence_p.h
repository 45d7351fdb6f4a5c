#pragma once

#include <vector>

#include <QList>

#include "CHpfRowEntry_p.h"
#include "VantrelExport.h"

namespace UW {

// The ordered row list of the row model: a sequence of key entries kept
// in chunks of a few hundred, so that an insert or removal in the middle of a
// million rows moves one chunk instead of the whole list. Index access is a
// binary search over the chunk starts. Not thread-safe: the model's row lock
// guards it.
class VANTREL_EXPORT CHpfRowSequence
{
public:
    typedef CHpfRowEntry* Row;

    CHpfRowSequence();

    int size() const { return m_nSize; }
    bool isEmpty() const { return m_nSize == 0; }
    // i must lie in [0, size()).
    Row at(int i) const;
    void replace(int i, const Row& row);
    // i in [0, size()]; size() appends.
    void insert(int i, const Row& row);
    void append(const Row& row) { insert(m_nSize, row); }
    void prepend(const Row& row) { insert(0, row); }
    void removeAt(int i);
    // The rows [from, from + count) out, or rows in before index i, in one
    // pass over the chunks they touch.
    void removeRange(int from, int count);
    void insertRange(int i, const std::vector<Row>& rows);
    // Moves the row at from so that it ends at index to.
    void move(int from, int to);
    void clear();

    // Index of that entry, -1 when absent; a linear scan.
    int indexOfPointer(const CHpfRowEntry* row) const;

    // For a list ordered by the comparison behind cmp (cmp(row) < 0 when the
    // row comes before the target): the index of the first row not before
    // the target. Searches the chunk ends first, then within one chunk.
    template <class F>
    int lowerBound(F cmp) const
    {
        size_t lo = 0, hi = m_chunks.size();
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            if (cmp(m_chunks[mid].back()) < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        if (lo == m_chunks.size())
            return m_nSize;
        const std::vector<Row>& rows = m_chunks[lo];
        size_t a = 0, b = rows.size();
        while (a < b) {
            const size_t mid = (a + b) / 2;
            if (cmp(rows[mid]) < 0)
                a = mid + 1;
            else
                b = mid;
        }
        return m_starts[lo] + static_cast<int>(a);
    }

    // Replaces the contents (rows in order).
    void assign(std::vector<Row>&& rows);
    std::vector<Row> toVector() const;

    template <class F>
    void forEach(F f) const
    {
        for (const auto& chunk : m_chunks)
            for (const Row& row : chunk)
                f(row);
    }

private:
    enum { CHUNK_TARGET = 512, CHUNK_MAX = 1024 };

    // Chunk holding index i and the offset within it.
    void locate(int i, int& chunk, int& offset) const;
    // The same for an insert before index i, size() included (chunks exist).
    void locateInsert(int i, int& chunk, int& offset) const;
    void shiftStarts(int fromChunk, int delta);
    void rebuildStarts();

    std::vector<std::vector<Row>> m_chunks;
    std::vector<int> m_starts;  // index of the first row of each chunk
    int m_nSize;
};

} // namespace UW
