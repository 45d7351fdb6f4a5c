/*
 * Widens a table's columns to fill its width, working from the width the table has at the time of
 * the call.
 */
#include "DemoTables.h"

#include <numeric>

#include "CBaseTableHeader.h"
#include "CLumaret.h"
#include "IBaseTable.h"

namespace Demo {

void spreadColumns(UW::IBaseTable* table, const int* widths, int count)
{
    if (!table || !table->getHeader() || count <= 0)
        return;
    // The defaults go in first because headerWidth() below has to measure them, not the earlier
    // widths.
    for (int c = 0; c < count; ++c)
        table->setColumnWidth(c, widths[c]);
    const int viewport = table->width() - UW::lumaret()->getSize(QStringLiteral("siz_scroll_bar_width"));
    const int spare = viewport - table->getHeader()->headerWidth();
    const int total = std::accumulate(widths, widths + count, 0);
    if (spare <= 0 || total <= 0)
        return;
    int given = 0;
    for (int c = 0; c < count; ++c) {
        // Integer division drops fractions, so the last column takes the rest. Widths 100, 50, 50
        // with 33 to spare get 16, 8 and 9.
        const int share = c + 1 < count ? spare * widths[c] / total : spare - given;
        table->setColumnWidth(c, widths[c] + share);
        given += share;
    }
}

} // namespace Demo
