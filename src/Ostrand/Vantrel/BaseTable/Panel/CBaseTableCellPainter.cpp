/*
 * Default painter that lets a cell draw itself, doing nothing if the cell, painter or rectangle is
 * null.
 */
#include "CBaseTableCellPainter.h"

#include "CBaseNormalTablePanelCell.h"

namespace UW {

CBaseTableCellPainter::~CBaseTableCellPainter() = default;

void CBaseTableCellPainter::drawCell(const CBaseNormalTablePanelCell* cell, QPainter* painter, const QRect* rect,
                                     int row, const char* backgroundKey, const char* textColorKey, bool,
                                     int sortFlag) const
{
    if (!cell || !painter || !rect)
        return;
    // The text colour key precedes the background key here, the reverse of this method's
    // parameters.
    cell->draw(painter, rect, row, textColorKey, backgroundKey, false, nullptr, sortFlag);
}

} // namespace UW
