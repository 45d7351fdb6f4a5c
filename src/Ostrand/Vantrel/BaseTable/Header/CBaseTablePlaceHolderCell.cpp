/*
 * Masks the column bits out of the flags before the header cell sees them, while visibility is
 * decided from the word as it came in.
 */
#include "CBaseTablePlaceHolderCell.h"

namespace UW {

CBaseTablePlaceHolderCell::CBaseTablePlaceHolderCell(QString image, int left, int top, int right, int bottom,
                                                     QWidget* parent)
    : CBaseTableHeaderCell(std::move(image), -1, left, top, right, bottom, parent)
{
}

EBaseTableFlags CBaseTablePlaceHolderCell::specialCellFlag(EBaseTableFlags flag)
{
    // Clears bits 4 to 10 and keeps the others, so 0x815 becomes 0x805.
    return EBaseTableFlags(int(flag) & ~0x7F0);
}

void CBaseTablePlaceHolderCell::setFlag(EBaseTableFlags flag)
{
    CBaseTableHeaderCell::setFlag(specialCellFlag(flag));
    setCellVisible(flag.testFlag(BTF_PLACEHOLDER_CELL));
}

} // namespace UW
