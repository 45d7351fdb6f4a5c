#pragma once

#include <QList>
#include <QString>

#include "CBaseTableColumnSetting.h"
#include "CBaseTableFrameSetting.h"
#include "VantrelExport.h"

namespace UW {

// A table configuration string as a record: the current frame and columns
// and the default ones, written as four parts joined by ":".
struct VANTREL_EXPORT CBaseTableSettingParam
{
    QString toString() const;
    // Reads two or four parts and appends the column items to the lists;
    // every item becomes an entry, a malformed one with the defaults.
    void setString(const QString& text);

    CBaseTableFrameSetting m_frameSetting;
    QList<CBaseTableColumnSetting> m_columnSettings;
    CBaseTableFrameSetting m_defaultFrameSetting;
    QList<CBaseTableColumnSetting> m_defaultColumnSettings;
};

// Three-way comparison of two cell texts that prefers numbers: negative when
// a sorts before b, positive after, 0 when equal.
VANTREL_EXPORT int textMinusConsiderNumber(const QString& a, const QString& b);

} // namespace UW
