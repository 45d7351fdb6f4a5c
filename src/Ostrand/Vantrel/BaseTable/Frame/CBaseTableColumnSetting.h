#pragma once

#include <QString>

#include "VantrelExport.h"

namespace UW {

// One column of a table configuration: id, flags (1 visible, 2 locked) and
// width, written as "id-flags-width". The title is filled by the table for
// the host and never written.
struct VANTREL_EXPORT CBaseTableColumnSetting
{
    // Applies "id-flags-width"; any other text (a wrong part count or a
    // field that is not a plain decimal integer) leaves the record unchanged.
    void setString(const QString& text);
    QString toString() const;

    int m_nColumnID = -1;
    int m_nFlag = 0;
    int m_nWidth = 100;
    QString m_qsTitle;
};

} // namespace UW
