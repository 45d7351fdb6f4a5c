/*
 * Reads and writes a whole table configuration, joining its parts with ":" and column items with
 * ",", and compares cell texts by number where both are numeric.
 */
#include "CBaseTableSettingParam.h"

#include <QStringList>

#include "NumberFormat.h"

namespace UW {

namespace {

QString joinColumns(const QList<CBaseTableColumnSetting>& columns)
{
    QStringList items;
    items.reserve(columns.size());
    for (const CBaseTableColumnSetting& column : columns)
        items << column.toString();
    return items.join(QLatin1Char(','));
}

// Adds to what the list already holds, so reading into a used record makes it longer. A part
// without a comma gives one entry, even when it is empty.
void appendColumns(const QString& part, QList<CBaseTableColumnSetting>& columns)
{
    const QStringList items = part.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive);
    for (const QString& item : items) {
        CBaseTableColumnSetting column;
        column.setString(item);
        columns.append(column);
    }
}

} // namespace

QString CBaseTableSettingParam::toString() const
{
    return QStringList{m_frameSetting.toString(), joinColumns(m_columnSettings), m_defaultFrameSetting.toString(),
                       joinColumns(m_defaultColumnSettings)}
        .join(QLatin1Char(':'));
}

void CBaseTableSettingParam::setString(const QString& text)
{
    if (text.isEmpty())
        return;
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    // Three parts are read like two, and parts after the fourth are ignored.
    if (parts.size() >= 2) {
        m_frameSetting.setString(parts[0]);
        appendColumns(parts[1], m_columnSettings);
    }
    if (parts.size() >= 4) {
        m_defaultFrameSetting.setString(parts[2]);
        appendColumns(parts[3], m_defaultColumnSettings);
    }
}

int textMinusConsiderNumber(const QString& a, const QString& b)
{
    bool aIsNumber = true;
    bool bIsNumber = true;
    const double x = Quennet::parseDoubleNumber(a, aIsNumber);
    const double y = Quennet::parseDoubleNumber(b, bIsNumber);
    if (aIsNumber && bIsNumber) {
        // Differences up to 0.00001 count as equal: 1.000001 and 1.000002 give 0, while 1.1 and
        // 1.2 give -1.
        const double diff = x - y;
        if (diff < -0.00001)
            return -1;
        if (diff > 0.00001)
            return 1;
        return 0;
    }
    bool aIsInt = false;
    bool bIsInt = false;
    const int i = a.toInt(&aIsInt, 10);
    const int j = b.toInt(&bIsInt, 10);
    if (aIsInt && bIsInt)
        return (i > j) - (i < j);  // the plain difference overflows for far-apart values
    // QString compares by UTF-16 code unit, not by locale, so "B" sorts before "a".
    if (a < b)
        return -1;
    if (b < a)
        return 1;
    return 0;
}

} // namespace UW
