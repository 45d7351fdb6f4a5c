#include "CTableStatRowLayout_p.h"

#include <algorithm>

#include "CLumaret.h"
#include "IBaseTablePanel.h"

namespace UW {

void CTableStatRowLayout::fitRowHeight(IBaseTablePanel* row)
{
    if (row)
        row->resize(row->width(), rowHeight(row->itemHeight(), row->splitLineWidth()));
}

QRect CTableStatRowLayout::titleGeometry(QSize rowSize, int titleTextWidth, int margin, int splitLineWidth)
{
    const int s = splitLineWidth;
    const int wanted = titleTextWidth + 2 * margin;
    return QRect(s, s, std::min(rowSize.width() - 2 * s, wanted), rowSize.height() - 2 * s);
}

QColor CTableStatRowLayout::background(const char* colorKey)
{
    return lumaret()->getColorValue(colorKey ? QLatin1String(colorKey) : QLatin1String("clr_table_stat_background"));
}

} // namespace UW
