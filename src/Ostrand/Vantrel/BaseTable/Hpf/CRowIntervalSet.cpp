/*
 * Keeps a set of int rows as a sorted map of closed intervals, so the work grows with the number
 * of intervals and not of rows. Inserting fuses what overlaps or touches and removing may split an
 * interval, which keeps neighbours at least one row apart. Lookups rely on that: the one interval
 * that can hold a row is the last that starts at or before it.
 */
#include "CRowIntervalSet.h"

#include <algorithm>
#include <climits>

namespace UW {

long long CRowIntervalSet::count() const
{
    // Both ends count, so 3..7 gives 5; widening before the subtraction lets INT_MIN..INT_MAX be
    // counted without overflow.
    long long n = 0;
    for (const auto& interval : m_intervals)
        n += static_cast<long long>(interval.second) - interval.first + 1;
    return n;
}

bool CRowIntervalSet::contains(int row) const
{
    // With 2..5 and 9..9, row 7 finds 9..9 here, steps back to 2..5 and fails, as 7 is past 5.
    auto it = m_intervals.upper_bound(row);
    if (it == m_intervals.begin())
        return false;
    --it;
    return row <= it->second;
}

int CRowIntervalSet::first() const
{
    return m_intervals.empty() ? -1 : m_intervals.begin()->first;
}

void CRowIntervalSet::insertRange(int a, int b)
{
    int lo = std::min(a, b);
    int hi = std::max(a, b);
    // Swallow every interval that overlaps or touches [lo, hi]; 64-bit sums
    // keep INT_MIN and INT_MAX from wrapping.
    auto it = m_intervals.upper_bound(lo);
    if (it != m_intervals.begin()) {
        auto before = std::prev(it);
        if (static_cast<long long>(before->second) + 1 >= lo)
            it = before;
    }
    // Inserting 4..6 into 1..3 and 7..9 starts at 1..3, which touches 4, swallows both and leaves
    // 1..9.
    while (it != m_intervals.end() && static_cast<long long>(it->first) <= static_cast<long long>(hi) + 1) {
        lo = std::min(lo, it->first);
        hi = std::max(hi, it->second);
        it = m_intervals.erase(it);
    }
    m_intervals.emplace(lo, hi);
}

void CRowIntervalSet::insert(const CRowIntervalSet& other)
{
    for (const auto& interval : other.m_intervals)
        insertRange(interval.first, interval.second);
}

void CRowIntervalSet::remove(int row)
{
    auto it = m_intervals.upper_bound(row);
    if (it == m_intervals.begin())
        return;
    --it;
    // The ends are copied because erase invalidates the iterator. Removing 15 from 10..20 leaves
    // 10..14 and 16..20; a row at an end leaves one piece.
    const int lo = it->first;
    const int hi = it->second;
    if (row > hi)
        return;
    m_intervals.erase(it);
    if (lo < row)
        m_intervals.emplace(lo, row - 1);
    if (row < hi)
        m_intervals.emplace(row + 1, hi);
}

std::set<int> CRowIntervalSet::toSet() const
{
    std::set<int> rows;
    for (const auto& interval : m_intervals) {
        // A 64-bit counter lets the loop end when the interval reaches INT_MAX.
        for (long long r = interval.first; r <= interval.second; ++r)
            rows.insert(rows.end(), static_cast<int>(r));
    }
    return rows;
}

bool CRowIntervalSet::checkConsistency(QString* why) const
{
    long long previousLast = 0;
    bool havePrevious = false;
    for (const auto& interval : m_intervals) {
        if (interval.first > interval.second) {
            if (why)
                *why = QStringLiteral("interval %1..%2 is empty").arg(interval.first).arg(interval.second);
            return false;
        }
        // Touching counts as a violation too: 1..3 followed by 4..6 fails, since 4 <= 3 + 1.
        if (havePrevious && interval.first <= previousLast + 1) {
            if (why)
                *why = QStringLiteral("interval at %1 overlaps or touches the one before").arg(interval.first);
            return false;
        }
        previousLast = interval.second;
        havePrevious = true;
    }
    return true;
}

} // namespace UW
