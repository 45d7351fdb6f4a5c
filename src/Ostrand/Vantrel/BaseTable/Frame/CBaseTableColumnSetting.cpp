#include "CBaseTableColumnSetting.h"

#include <QStringList>

#include "ConfigStringNumber_p.h"

namespace UW {

void CBaseTableColumnSetting::setString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('-'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 3)
        return;
    int values[3];
    for (int i = 0; i < 3; ++i) {
        // A half-read item would name a column it was never meant for.
        if (!readConfigInt(parts[i], values[i]))
            return;
    }
    m_nColumnID = values[0];
    m_nFlag = values[1];
    m_nWidth = values[2];
}

QString CBaseTableColumnSetting::toString() const
{
    return QStringLiteral("%1-%2-%3").arg(m_nColumnID).arg(m_nFlag).arg(m_nWidth);
}

} // namespace UW
