#pragma once

#include <atomic>

#include <boost/shared_ptr.hpp>

#include "IBaseHpfTableData.h"

namespace UW {

// One key of the row model: its current record and whether it is visible.
// The key index owns the entries; both row lists hold pointers to them, so
// replacing a record whose sort place does not change touches no list.
struct CHpfRowEntry
{
    explicit CHpfRowEntry(const boost::shared_ptr<IBaseHpfTableData>& record) : data(record) {}
    CHpfRowEntry(const CHpfRowEntry&) = delete;
    CHpfRowEntry& operator=(const CHpfRowEntry&) = delete;

    boost::shared_ptr<IBaseHpfTableData> data;
    bool visible = false;
    // Where the entry was last found in each list: checked before searching.
    // Readers update them under the shared lock, hence atomic.
    mutable std::atomic<int> visibleHint{-1};
    mutable std::atomic<int> allHint{-1};
};

} // namespace UW
