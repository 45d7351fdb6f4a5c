#pragma once

#include "VantrelExport.h"

class QPainter;
class QRect;

namespace UW {

class CBaseNormalTablePanelCell;

// The pluggable painter through which a column widget draws its normal
// cells. Panels own painters and lend them to their columns; a host may give
// a panel a painter of its own class, which then draws every data cell.
class VANTREL_EXPORT CBaseTableCellPainter
{
public:
    CBaseTableCellPainter() = default;
    CBaseTableCellPainter(const CBaseTableCellPainter&) = default;
    CBaseTableCellPainter& operator=(const CBaseTableCellPainter&) = default;
    // Panels delete host painters through this base.
    virtual ~CBaseTableCellPainter();

    // Draws one cell of display row `row`: the default hands it to the
    // cell's own draw. backgroundKey is the sort or locked-column background
    // (or null); sortFlag is 1 for the sort column showing its sort.
    // Nothing without a cell, painter or rectangle.
    virtual void drawCell(const CBaseNormalTablePanelCell* cell, QPainter* painter, const QRect* rect, int row,
                          const char* backgroundKey, const char* textColorKey, bool focus, int sortFlag) const;
};

} // namespace UW
