#pragma once

#include "VantrelExport.h"

namespace UW {

// Margins or inner space of a box: left, top, right, bottom in pixels.
struct VANTREL_EXPORT CSpaceInfo
{
    CSpaceInfo() = default;
    CSpaceInfo(int left, int top, int right, int bottom)
        : m_nLeft(left), m_nTop(top), m_nRight(right), m_nBottom(bottom)
    {
    }

    int horizontalSpace() const { return m_nLeft + m_nRight; }
    int verticalSpace() const { return m_nTop + m_nBottom; }

    bool operator==(const CSpaceInfo& other) const
    {
        return m_nLeft == other.m_nLeft && m_nTop == other.m_nTop && m_nRight == other.m_nRight
            && m_nBottom == other.m_nBottom;
    }
    bool operator!=(const CSpaceInfo& other) const { return !(*this == other); }

    int m_nLeft = 0;
    int m_nTop = 0;
    int m_nRight = 0;
    int m_nBottom = 0;
};

} // namespace UW
