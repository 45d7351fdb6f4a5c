#pragma once

#include <vector>

#include <QList>

#include <boost/shared_ptr.hpp>

#include "IBaseHpfTableData.h"

namespace UW {

// The ordered row list of the row model: a sequence of record pointers kept
// in chunks of a few hundred, so that an insert or removal in the middle of a
// million rows moves one chunk instead of the whole list. Index access is a
// binary search over the chunk starts. Not thread-safe: the model's row lock
// guards it.
class CHpfRowSequence
{
public:
    typedef boost::shared_ptr<IBaseHpfTableData> Row;

    CHpfRowSequence();

    int size() const { return m_nSize; }
    bool isEmpty() const { return m_nSize == 0; }
    // i must lie in [0, size()).
    const Row& at(int i) const;
    void replace(int i, const Row& row);
    // i in [0, size()]; size() appends.
    void insert(int i, const Row& row);
    void append(const Row& row) { insert(m_nSize, row); }
    void prepend(const Row& row) { insert(0, row); }
    void removeAt(int i);
    // Moves the row at from so that it ends at index to.
    void move(int from, int to);
    void clear();

    // Index of the row held by that pointer, -1 when absent; a linear scan.
    int indexOfPointer(const IBaseHpfTableData* row) const;

    // Replaces the contents (rows in order).
    void assign(std::vector<Row>&& rows);
    std::vector<Row> toVector() const;
    QList<Row> toList() const;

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
    void shiftStarts(int fromChunk, int delta);
    void rebuildStarts();

    std::vector<std::vector<Row>> m_chunks;
    std::vector<int> m_starts;  // index of the first row of each chunk
    int m_nSize;
};

} // namespace UW
