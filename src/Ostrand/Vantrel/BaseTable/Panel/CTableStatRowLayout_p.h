#pragma once

#include <QColor>
#include <QRect>
#include <QSize>

#include "VantrelExport.h"

class QWidget;

namespace UW {

class IBaseTablePanel;

// The geometry both totals rows share (the normal table's and the
// high-performance table's): a row one item high between two split lines,
// never scrolled vertically, with its title cell inside the split lines.
class VANTREL_EXPORT CTableStatRowLayout
{
public:
    // The row's height for an item height and a split-line width.
    static int rowHeight(int itemHeight, int splitLineWidth) { return itemHeight + 2 * splitLineWidth; }
    // Resizes the row to its width and rowHeight of the panel's item height
    // and split line; the end of setItemHeight and setSplitLine.
    static void fitRowHeight(IBaseTablePanel* row);
    // The vertical position setPosition passes on, whatever was asked.
    static int verticalPosition(int) { return 0; }
    // Title rectangle in a row of the size: inside the split lines, as wide
    // as its text plus the margin on each side, at most the row's inner width.
    static QRect titleGeometry(QSize rowSize, int titleTextWidth, int margin, int splitLineWidth);
    // The row's ground: its colour key's colour, else the theme's totals
    // colour "clr_table_stat_background".
    static QColor background(const char* colorKey);
    // The band the row's background fills: the cells' whole width from half
    // a split line in, moving with the horizontal scroll.
    static QRect backgroundRect(int splitLineWidth, int horizontalPosition, int panelWidth, int height)
    {
        return QRect(splitLineWidth / 2 - horizontalPosition, 0, panelWidth, height);
    }
};

} // namespace UW
