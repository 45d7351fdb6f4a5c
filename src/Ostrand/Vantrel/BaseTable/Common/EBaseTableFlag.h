#pragma once

#include <QFlags>

namespace UW {

// The flag word a table pushes down to its header, panel and columns.
enum EBaseTableFlag : int
{
    BTF_NUMBER_COLUMN = 0x1,            // row-number column and its header cell
    BTF_CONTEXT_MENU = 0x2,             // a right press in the body opens the context menu
    BTF_CELL_TIP = 0x4,                 // a cut-off cell shows its full text in a tip
    BTF_STAT_ROW = 0x8,                 // totals row, shown while there is more than one row
    BTF_COLUMN_RESIZE = 0x10,           // columns resize at the header cell edges
    BTF_COLUMN_MOVE = 0x20,             // header cells can be dragged to reorder
    BTF_SORT = 0x40,                    // a header click sorts
    BTF_LOCK_BUTTON = 0x80,             // the cell tool widget shows its lock button
    BTF_HIDE_BUTTON = 0x100,            // the cell tool widget shows its hide button
    BTF_FILTER_TIP_CLICK = 0x200,       // a press on the filter tip asks for the filter pop-up
    BTF_FILTER_TIP_HOVER = 0x400,       // the filter tip shows when the mouse enters the cell
    BTF_ROW_SCROLL = 0x800,             // vertical scrolling in whole rows
    BTF_LAYOUT_LOCK_MENU = 0x1000,      // the context menu has the layout lock actions
    BTF_MULTI_SELECT = 0x2000,          // Ctrl and Shift select several rows
    BTF_AUTO_FIT_WIDTH = 0x4000,        // a normal cell wider than its column asks for more width
    BTF_MENU_PASTE = 0x8000,            // context menu: paste
    BTF_MENU_DELETE_SELECTED = 0x10000, // context menu: delete selected
    BTF_MENU_DELETE_ALL = 0x20000,      // context menu: delete all
    BTF_ROW_DRAG = 0x40000,             // rows of the high-performance body can be dragged
    BTF_DELETE_KEY = 0x80000,           // Delete on the table deletes the selected rows
    BTF_FIRST_COLUMN_MOVE = 0x100000,   // the column with id 0 can be dragged too
    BTF_PLACEHOLDER_CELL = 0x200000,    // a blank cell fills the header right of the last column
    BTF_EXPORT_RECORD = 0x400000,       // an export ends with the export-record callback
    BTF_FIXED_FONT = 0x800000,          // fixed, unscaled fonts
    BTF_STAT_ROW_VISIBLE = 0x1000000,   // set by the tables on the totals row's own word
    BTF_STAT_ROW_COUNT = 0x2000000,     // the totals title shows the row count
    BTF_MENU_POP_TRADE = 0x10000000,    // context menu: independent trading panel
    BTF_HEADER = 0x20000000,            // the header is shown
    BTF_PAGING = 0x40000000,            // the paging bar is shown
    BTF_DEFAULT = 0x20185FFB,           // the word of a fresh table
};
Q_DECLARE_FLAGS(EBaseTableFlags, EBaseTableFlag)

} // namespace UW

Q_DECLARE_OPERATORS_FOR_FLAGS(UW::EBaseTableFlags)
