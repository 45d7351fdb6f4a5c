#pragma once

#include <QString>

#include <functional>

#include "CBaseTableSettingParam.h"
#include "VantrelExport.h"

namespace UW {

// The frame's side of a stored configuration string
// "height!font!sortColumn!sortOrder:columns", with ":defaultFrame:defaultColumns"
// behind it when a default is stored: how the frame writes one and which of
// its fields a read applies. The column part belongs to the header; this
// class only carries it. Hosts keep these strings, so the format is fixed.
class VANTREL_EXPORT CBaseTableConfigString
{
public:
    // A stored string split at ":".
    struct CSections
    {
        bool hasFrame = false;    // two or four parts: the first one is the frame part
        QString frame;
        QString columns;          // the second part; the last one of any other count
        bool hasDefault = false;  // four parts
        QString defaultConfig;    // parts three and four, joined by ":" again
    };

    // The fields of a frame part that apply. Height and font size are read
    // each on its own; the sort only with both of its fields, since a
    // half-read sort would sort by a column or order nobody stored.
    struct CFrameFields
    {
        bool hasHeight = false;
        int height = 0;
        bool hasFontSize = false;
        int fontSize = 0;
        bool hasSort = false;
        int sortColumn = 0;
        int sortOrder = 0;
    };

    // Frame fields, the header's column part and the stored default -> the
    // stored string; "" when there are no columns.
    static QString write(int itemHeight, int fontSize, int sortColumn, int sortOrder, const QString& columns,
                         const QString& defaultConfig);
    // Stored string -> its parts.
    static CSections split(const QString& text);
    // Frame part -> the fields that apply; a height below minHeight is
    // raised to it.
    static CFrameFields readFrame(const QString& frame, int minHeight);
    // Stored default "frame:columns" -> its column part; false when it has
    // no ":".
    static bool defaultColumns(const QString& defaultConfig, QString& columns);
    // Stored string -> record, each current column titled by titleOf(id).
    static CBaseTableSettingParam toSetting(const QString& text, const std::function<QString(int)>& titleOf);
};

} // namespace UW
