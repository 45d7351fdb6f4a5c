#pragma once

#include "VantrelExport.h"

namespace UW {

// One entry of a column's width heap: a row and the minimum width of its cell.
class VANTREL_EXPORT CBaseTableItemWidthItem
{
public:
    CBaseTableItemWidthItem() = default;
    CBaseTableItemWidthItem(int key, int width) : m_nKey(key), m_nWidth(width) {}

    int m_nKey = -1;   // row id
    int m_nWidth = 0;  // minimum cell width in pixels
};

} // namespace UW
