#pragma once

#include <atomic>
#include <climits>

#include <boost/shared_ptr.hpp>

#include "IBaseHpfTableData.h"

namespace UW {

// One key of the row model: its current record and whether it is visible.
// The key index owns the entries; both row lists hold pointers to them, so
// replacing a record whose sort place does not change touches no list.
struct CHpfRowEntry
{
    // The visible hint of a row that is not visible.
    enum { HIDDEN = INT_MIN };

    explicit CHpfRowEntry(const boost::shared_ptr<IBaseHpfTableData>& record) : data(record) {}
    CHpfRowEntry(const CHpfRowEntry&) = delete;
    CHpfRowEntry& operator=(const CHpfRowEntry&) = delete;

    // Whether the row is in the visible list; changed under the exclusive row lock.
    bool isVisible() const { return visibleHint.load(std::memory_order_relaxed) != HIDDEN; }
    void setVisible(bool visible)
    {
        if (visible != isVisible())
            visibleHint.store(visible ? -1 : HIDDEN, std::memory_order_relaxed);
    }

    boost::shared_ptr<IBaseHpfTableData> data;
    // Where the entry was last found in each list (-1: not known): checked
    // before searching. Readers update them under the shared lock, hence
    // atomic. The visible hint also carries the visible flag (HIDDEN), which
    // keeps an entry of a million-row index at 24 bytes.
    mutable std::atomic<int> visibleHint{HIDDEN};
    mutable std::atomic<int> allHint{-1};
};

} // namespace UW
