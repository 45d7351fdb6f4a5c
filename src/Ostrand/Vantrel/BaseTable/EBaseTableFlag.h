#pragma once

#include <QFlags>

namespace UW {

// The flag word a table pushes down to its header, panel and columns.
enum EBaseTableFlag : int
{
    BTF_NUMBER_COLUMN = 0x1,            // row-number column and its header cell
    BTF_COLUMN_RESIZE = 0x10,           // columns resize at the header cell edges
    BTF_COLUMN_MOVE = 0x20,             // header cells can be dragged to reorder
    BTF_SORT = 0x40,                    // a header click sorts
    BTF_LOCK_BUTTON = 0x80,             // the cell tool widget shows its lock button
    BTF_HIDE_BUTTON = 0x100,            // the cell tool widget shows its hide button
    BTF_FILTER_TIP_CLICK = 0x200,       // a press on the filter tip asks for the filter pop-up
    BTF_FILTER_TIP_HOVER = 0x400,       // the filter tip shows when the mouse enters the cell
    BTF_FIRST_COLUMN_MOVE = 0x100000,   // the column with id 0 can be dragged too
    BTF_PLACEHOLDER_CELL = 0x200000,    // a blank cell fills the header right of the last column
    BTF_FIXED_FONT = 0x800000,          // header texts use the fixed font
    BTF_DEFAULT = 0x20185FFB,           // the word of a fresh table
};
Q_DECLARE_FLAGS(EBaseTableFlags, EBaseTableFlag)

} // namespace UW

Q_DECLARE_OPERATORS_FOR_FLAGS(UW::EBaseTableFlags)
