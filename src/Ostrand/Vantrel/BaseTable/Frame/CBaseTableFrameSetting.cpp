/*
 * Converts the frame part of a table configuration between four integers and text joined by "!",
 * so setString reads back what toString writes.
 */
#include "CBaseTableFrameSetting.h"

#include <QStringList>

#include "CLumaret.h"
#include "ConfigStringNumber_p.h"

namespace UW {

CBaseTableFrameSetting::CBaseTableFrameSetting()
    : m_nRowHeight(lumaret()->getSize(QStringLiteral("siz_standard_table_item_height")))
    , m_nFontSize(lumaret()->getFont(QStringLiteral("fnt_default_normal"))->pixelSize())
{
}

void CBaseTableFrameSetting::setString(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('!'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() != 4)
        return;
    // All four fields are parsed into a local array first, so a bad third field cannot leave a new
    // row height beside the old sort column.
    int values[4];
    for (int i = 0; i < 4; ++i) {
        if (!readConfigInt(parts[i], values[i]))
            return;
    }
    m_nRowHeight = values[0];
    m_nFontSize = values[1];
    m_nSortColumnID = values[2];
    m_nSortOrder = values[3];
}

QString CBaseTableFrameSetting::toString() const
{
    return QStringLiteral("%1!%2!%3!%4").arg(m_nRowHeight).arg(m_nFontSize).arg(m_nSortColumnID).arg(m_nSortOrder);
}

} // namespace UW
