/*
 * Passes the masked flags to the header cell, then sets visibility from the unmasked word.
 */
#include "CBaseTableNumberCell.h"

namespace UW {

CBaseTableNumberCell::CBaseTableNumberCell(QString image, int left, int top, int right, int bottom, QWidget* parent)
    : CBaseTablePlaceHolderCell(std::move(image), left, top, right, bottom, parent)
{
}

void CBaseTableNumberCell::setFlag(EBaseTableFlags flag)
{
    // Bypasses the direct base class, whose setFlag() would go by BTF_PLACEHOLDER_CELL.
    CBaseTableHeaderCell::setFlag(specialCellFlag(flag));
    setCellVisible(flag.testFlag(BTF_NUMBER_COLUMN));
}

} // namespace UW
