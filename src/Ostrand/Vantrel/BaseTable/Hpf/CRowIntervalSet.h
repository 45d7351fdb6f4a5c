#pragma once

#include <QString>

#include <map>
#include <set>

#include "VantrelExport.h"

namespace UW {

// A set of row indexes kept as closed intervals, so that selecting a range
// of a million rows costs one entry, not a million.
class VANTREL_EXPORT CRowIntervalSet
{
public:
    bool isEmpty() const { return m_intervals.empty(); }
    void clear() { m_intervals.clear(); }
    // Number of rows held.
    long long count() const;
    bool contains(int row) const;
    // The smallest row, -1 when empty.
    int first() const;

    void insert(int row) { insertRange(row, row); }
    // Every row from a to b, in either order.
    void insertRange(int a, int b);
    void insert(const CRowIntervalSet& other);
    void remove(int row);

    // Every row, one entry each: only for callers that need the rows listed.
    std::set<int> toSet() const;
    // first row -> last row, in order.
    const std::map<int, int>& intervals() const { return m_intervals; }

    // Intervals are non-empty, in order, and neither overlap nor touch.
    bool checkConsistency(QString* why = nullptr) const;

    bool operator==(const CRowIntervalSet& other) const { return m_intervals == other.m_intervals; }

private:
    std::map<int, int> m_intervals;  // first row -> last row (inclusive)
};

} // namespace UW
