/*
 * Keeps a long list of row pointers in consecutive chunks, with a parallel array holding the index
 * of each chunk's first row. Index access and edits first turn a list index into a chunk and an
 * offset, then touch that chunk. Single-row edits correct the later starts by one, while bulk
 * edits recompute them all at the end. Between calls no chunk is empty, the starts rise strictly
 * from 0, and the size equals the sum of the chunk sizes. Entries are never deleted here; removal
 * drops only the pointer.
 */
#include "CHpfRowSequence_p.h"

#include <algorithm>
#include <cassert>

namespace UW {

CHpfRowSequence::CHpfRowSequence()
    : m_nSize(0)
{
}

void CHpfRowSequence::locate(int i, int& chunk, int& offset) const
{
    // The first start above i belongs to the chunk after the wanted one. With starts 0, 512, 1024
    // and i = 600 it is the third, so the result is chunk 1, offset 88.
    auto it = std::upper_bound(m_starts.begin(), m_starts.end(), i);
    chunk = static_cast<int>(it - m_starts.begin()) - 1;
    offset = i - m_starts[chunk];
}

void CHpfRowSequence::locateInsert(int i, int& chunk, int& offset) const
{
    if (i < m_nSize) {
        locate(i, chunk, offset);
        return;
    }
    // No chunk holds index size(), so an append goes behind the last row of the last chunk.
    chunk = static_cast<int>(m_chunks.size()) - 1;
    offset = static_cast<int>(m_chunks[chunk].size());
}

void CHpfRowSequence::shiftStarts(int fromChunk, int delta)
{
    for (size_t c = static_cast<size_t>(fromChunk); c < m_starts.size(); ++c)
        m_starts[c] += delta;
}

void CHpfRowSequence::rebuildStarts()
{
    m_starts.resize(m_chunks.size());
    int start = 0;
    for (size_t c = 0; c < m_chunks.size(); ++c) {
        m_starts[c] = start;
        start += static_cast<int>(m_chunks[c].size());
    }
    m_nSize = start;
}

CHpfRowSequence::Row CHpfRowSequence::at(int i) const
{
    assert(i >= 0 && i < m_nSize);
    int chunk, offset;
    locate(i, chunk, offset);
    return m_chunks[chunk][offset];
}

void CHpfRowSequence::replace(int i, const Row& row)
{
    assert(i >= 0 && i < m_nSize);
    int chunk, offset;
    locate(i, chunk, offset);
    m_chunks[chunk][offset] = row;
}

void CHpfRowSequence::insert(int i, const Row& row)
{
    assert(i >= 0 && i <= m_nSize);
    if (m_chunks.empty()) {
        m_chunks.emplace_back();
        m_chunks.back().reserve(CHUNK_TARGET);
        m_starts.push_back(0);
    }
    int chunk, offset;
    locateInsert(i, chunk, offset);
    std::vector<Row>& rows = m_chunks[chunk];
    rows.insert(rows.begin() + offset, row);
    ++m_nSize;
    // Done before a split, so the starts behind this chunk are already right when the new chunk's
    // start is slipped in.
    shiftStarts(chunk + 1, 1);
    if (rows.size() > CHUNK_MAX) {
        // Split in two halves; appending at the end keeps a full chunk behind.
        const size_t keep = (i == m_nSize - 1) ? static_cast<size_t>(CHUNK_MAX) : rows.size() / 2;
        // A middle insert that makes 1025 rows leaves 512 and 513; an append leaves 1024 and 1.
        std::vector<Row> tail(std::make_move_iterator(rows.begin() + keep),
                              std::make_move_iterator(rows.end()));
        rows.resize(keep);
        // This may reallocate the chunk array, so the rows reference must not be used from here
        // on.
        m_chunks.insert(m_chunks.begin() + chunk + 1, std::move(tail));
        m_starts.insert(m_starts.begin() + chunk + 1, m_starts[chunk] + static_cast<int>(keep));
    }
}

void CHpfRowSequence::removeAt(int i)
{
    assert(i >= 0 && i < m_nSize);
    int chunk, offset;
    locate(i, chunk, offset);
    std::vector<Row>& rows = m_chunks[chunk];
    rows.erase(rows.begin() + offset);
    --m_nSize;
    // An empty chunk has to go: lowerBound reads the last row of the chunks it probes. The next
    // chunk then takes this position, so shifting begins at it.
    if (rows.empty()) {
        m_chunks.erase(m_chunks.begin() + chunk);
        m_starts.erase(m_starts.begin() + chunk);
        shiftStarts(chunk, -1);
    } else {
        shiftStarts(chunk + 1, -1);
    }
}

void CHpfRowSequence::removeRange(int from, int count)
{
    assert(from >= 0 && count >= 0 && from + count <= m_nSize);
    if (count == 0)
        return;
    int chunk, offset;
    locate(from, chunk, offset);
    // Only the first chunk is cut from an offset; later ones lose rows from their front. The
    // starts are stale until the rebuild below.
    for (int left = count; left > 0; offset = 0) {
        std::vector<Row>& rows = m_chunks[chunk];
        const int take = std::min(left, static_cast<int>(rows.size()) - offset);
        rows.erase(rows.begin() + offset, rows.begin() + offset + take);
        left -= take;
        if (rows.empty())
            m_chunks.erase(m_chunks.begin() + chunk);
        else
            ++chunk;
    }
    rebuildStarts();
}

void CHpfRowSequence::insertRange(int i, const std::vector<Row>& rows)
{
    assert(i >= 0 && i <= m_nSize);
    if (rows.empty())
        return;
    if (m_chunks.empty()) {
        // assign empties its argument, so it gets a copy and the caller's rows stay intact.
        assign(std::vector<Row>(rows));
        return;
    }
    int chunk, offset;
    locateInsert(i, chunk, offset);
    std::vector<Row>& target = m_chunks[chunk];
    target.insert(target.begin() + offset, rows.begin(), rows.end());
    if (target.size() > CHUNK_MAX) {
        std::vector<std::vector<Row>> pieces;
        // 1100 rows become pieces of 512, 512 and 76.
        for (size_t begin = 0; begin < target.size(); begin += CHUNK_TARGET)
            pieces.emplace_back(target.begin() + begin, target.begin() + std::min(target.size(), begin + CHUNK_TARGET));
        m_chunks.erase(m_chunks.begin() + chunk);
        m_chunks.insert(m_chunks.begin() + chunk, std::make_move_iterator(pieces.begin()),
                        std::make_move_iterator(pieces.end()));
    }
    rebuildStarts();
}

void CHpfRowSequence::move(int from, int to)
{
    if (from == to)
        return;
    Row row = at(from);
    removeAt(from);
    // Here to counts in the list without the row: moving 0 to 2 in A B C D gives B C A D.
    insert(to, row);
}

void CHpfRowSequence::clear()
{
    m_chunks.clear();
    m_starts.clear();
    m_nSize = 0;
}

int CHpfRowSequence::indexOfPointer(const CHpfRowEntry* row) const
{
    if (!row)
        return -1;
    for (size_t c = 0; c < m_chunks.size(); ++c) {
        const std::vector<Row>& rows = m_chunks[c];
        for (size_t k = 0; k < rows.size(); ++k)
            if (rows[k] == row)
                return m_starts[c] + static_cast<int>(k);
    }
    return -1;
}

void CHpfRowSequence::assign(std::vector<Row>&& rows)
{
    m_chunks.clear();
    const size_t n = rows.size();
    m_chunks.reserve(n / CHUNK_TARGET + 1);
    for (size_t begin = 0; begin < n; begin += CHUNK_TARGET) {
        const size_t end = std::min(n, begin + CHUNK_TARGET);
        m_chunks.emplace_back(std::make_move_iterator(rows.begin() + begin),
                              std::make_move_iterator(rows.begin() + end));
    }
    rows.clear();
    rebuildStarts();
}

std::vector<CHpfRowSequence::Row> CHpfRowSequence::toVector() const
{
    std::vector<Row> out;
    out.reserve(m_nSize);
    forEach([&out](const Row& row) { out.push_back(row); });
    return out;
}

} // namespace UW
