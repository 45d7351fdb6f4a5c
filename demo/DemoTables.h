#pragma once

namespace UW {
class IBaseTable;
}

namespace Demo {

// Sets the columns (ids 0 to count - 1, all shown) to their default widths
// plus a share of what the table has to spare beside its vertical scroll
// bar, in proportion to those widths: no empty strip stands right of the
// last column. Nothing changes when the defaults do not fit.
void spreadColumns(UW::IBaseTable* table, const int* widths, int count);

} // namespace Demo
