/*
 * Turns the frame's settings into one line of text and back, keeping no state between calls.
 * Writing joins four numbers with "!" and sets the column part behind a ":"; reading runs in two
 * stages, split() cutting at ":" and readFrame() cutting the first piece at "!". Sections are told
 * apart by their count alone, so the column part must not contain a ":" itself.
 */
#include "CBaseTableConfigString_p.h"

#include <QStringList>

#include "ConfigStringNumber_p.h"

namespace UW {

QString CBaseTableConfigString::write(int itemHeight, int fontSize, int sortColumn, int sortOrder,
                                      const QString& columns, const QString& defaultConfig)
{
    if (columns.isEmpty())
        return QString();
    // The columns are joined on after the last arg(), so a "%1" inside them is not taken for a
    // placeholder.
    QString text = QStringLiteral("%1!%2!%3!%4:").arg(itemHeight).arg(fontSize).arg(sortColumn).arg(sortOrder)
                   + columns;
    if (!defaultConfig.isEmpty())
        text += QLatin1Char(':') + defaultConfig;
    return text;
}

CBaseTableConfigString::CSections CBaseTableConfigString::split(const QString& text)
{
    // Empty parts have to count, since the number of parts decides what each one means: ":abc" is
    // still a frame part (empty) and columns. It also gives at least one part for an empty text,
    // which parts.last() below relies on.
    const QStringList parts = text.split(QLatin1Char(':'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    CSections out;
    if (parts.size() == 4) {
        out.hasFrame = true;
        out.frame = parts[0];
        out.columns = parts[1];
        out.hasDefault = true;
        out.defaultConfig = parts[2] + QLatin1Char(':') + parts[3];
    } else if (parts.size() == 2) {
        out.hasFrame = true;
        out.frame = parts[0];
        out.columns = parts[1];
    } else {
        // A column-only string, as the column chooser sends it.
        out.columns = parts.last();
    }
    return out;
}

CBaseTableConfigString::CFrameFields CBaseTableConfigString::readFrame(const QString& frame, int minHeight)
{
    const QStringList fields = frame.split(QLatin1Char('!'), Qt::KeepEmptyParts, Qt::CaseSensitive);
    CFrameFields out;
    int height = 0;
    if (!fields.isEmpty() && readConfigInt(fields[0], height)) {
        out.hasHeight = true;
        // With a minHeight of 18, a stored 12 comes out as 18 and a stored 25 stays.
        out.height = qMax(height, minHeight);
    }
    if (fields.size() >= 2 && readConfigInt(fields[1], out.fontSize))
        out.hasFontSize = true;
    int sortColumn = 0;
    int sortOrder = 0;
    // Read into locals first, so that a good column followed by an unreadable order leaves the
    // fields of out at 0.
    if (fields.size() >= 4 && readConfigInt(fields[2], sortColumn) && readConfigInt(fields[3], sortOrder)) {
        out.hasSort = true;
        out.sortColumn = sortColumn;
        out.sortOrder = sortOrder;
    }
    return out;
}

bool CBaseTableConfigString::defaultColumns(const QString& defaultConfig, QString& columns)
{
    const int colon = defaultConfig.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return false;
    columns = defaultConfig.mid(colon + 1);
    return true;
}

// The titles are filled in after parsing by a lookup per column id; titleOf must hold a function,
// as an empty one throws when called.
CBaseTableSettingParam CBaseTableConfigString::toSetting(const QString& text,
                                                         const std::function<QString(int)>& titleOf)
{
    CBaseTableSettingParam setting;
    setting.setString(text);
    for (CBaseTableColumnSetting& column : setting.m_columnSettings)
        column.m_qsTitle = titleOf(column.m_nColumnID);
    return setting;
}

} // namespace UW
