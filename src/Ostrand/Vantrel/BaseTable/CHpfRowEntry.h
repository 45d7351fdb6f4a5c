#pragma once

#include <boost/shared_ptr.hpp>

#include "IBaseHpfTableData.h"

namespace UW {

// One key of the row model: its current record and whether it is visible.
// The key index owns the entries; both row lists hold pointers to them, so
// replacing a record whose sort place does not change touches no list.
struct CHpfRowEntry
{
    boost::shared_ptr<IBaseHpfTableData> data;
    bool visible = false;
};

} // namespace UW
