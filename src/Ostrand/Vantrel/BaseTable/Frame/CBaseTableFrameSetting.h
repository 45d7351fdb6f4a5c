#pragma once

#include <QString>

#include "VantrelExport.h"

namespace UW {

// The frame part of a table configuration: row height, font pixel size, sort
// column id and Qt sort order, written as "H!F!S!O". A fresh record takes
// row height and font size from the theme.
struct VANTREL_EXPORT CBaseTableFrameSetting
{
    CBaseTableFrameSetting();

    // Applies "H!F!S!O"; any other text (a wrong part count or a field that
    // is not a plain decimal integer) leaves the record unchanged.
    void setString(const QString& text);
    QString toString() const;

    int m_nRowHeight;
    int m_nFontSize;
    int m_nSortColumnID = -1;
    int m_nSortOrder = -1;
};

} // namespace UW
