#pragma once

namespace UW {

// State bits of a normal table cell.
enum EBaseTableCellFlag : int
{
    BTCF_ENABLED = 0x1,   // set at construction; only the start of editing tests it
    BTCF_NUMBER = 0x2,    // a row-number cell: draws its row number, not its value
    BTCF_EDITABLE = 0x4,  // the cell may be edited in place
};

// What a value setter saw change; the column picks its flash colours by it.
enum EBaseTableCellBgFlag : int
{
    BTCBF_NONE = 0,
    BTCBF_RISE = 1,
    BTCBF_CHANGED = 2,
    BTCBF_FALL = 3,
};

} // namespace UW
