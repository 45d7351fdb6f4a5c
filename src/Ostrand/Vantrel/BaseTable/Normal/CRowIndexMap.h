#pragma once

#include <QList>

#include <vector>

namespace UW {

// Row id -> display index of the normal table's placed rows, a flat vector:
// row ids are small and handed out again, so the vector stays dense. When
// rows shift, only the shifted tail of the id list is renumbered.
class CRowIndexMap
{
public:
    // The index of a placed row; defaultValue for any other id.
    int value(int rowID, int defaultValue = -1) const
    {
        return rowID >= 0 && rowID < static_cast<int>(m_index.size()) && m_index[rowID] >= 0 ? m_index[rowID]
                                                                                           : defaultValue;
    }
    bool contains(int rowID) const { return value(rowID) >= 0; }
    // Places the row at index (index >= 0).
    void insert(int rowID, int index)
    {
        if (rowID < 0 || index < 0)
            return;
        if (rowID >= static_cast<int>(m_index.size()))
            m_index.resize(rowID + 1, -1);
        if (m_index[rowID] < 0)
            ++m_nCount;
        m_index[rowID] = index;
    }
    void remove(int rowID)
    {
        if (!contains(rowID))
            return;
        m_index[rowID] = -1;
        --m_nCount;
    }
    void clear()
    {
        m_index.clear();
        m_nCount = 0;
    }
    // Number of placed rows.
    int size() const { return m_nCount; }
    // Places the rows of rowIDs from index from on at their positions there.
    void renumber(const QList<int>& rowIDs, int from)
    {
        for (int i = from < 0 ? 0 : from; i < rowIDs.size(); ++i)
            insert(rowIDs.at(i), i);
    }

private:
    std::vector<int> m_index;  // row id -> index, -1 when not placed
    int m_nCount = 0;
};

} // namespace UW
