#pragma once

#include <QString>

#include <functional>

#include "CBaseTableExportWriter.h"
#include "VantrelExport.h"

namespace UW {

// The steps of a table export apart from the frame: the save dialog's start
// directory, the format by the path's ending or else by the chosen filter,
// the question before a file of the completed name is replaced, and the
// writer's run. Each question goes back to the frame through a hook, so the
// frame's virtuals (and what hosts override them with) still answer them.
class VANTREL_EXPORT CBaseTableExportFlow
{
public:
    struct CHooks
    {
        // The save dialog; "" when cancelled, the chosen filter to *selectedFilter.
        std::function<QString(const QString& caption, const QString& startDir, const QString& filter,
                              QString* selectedFilter)>
            fileName;
        // Whether the file at the completed path may be replaced.
        std::function<bool(const QString& path)> confirmOverwrite;
        // What is written, asked for only once the path and format stand.
        std::function<CBaseTableExportWriter()> writer;
    };

    static QString caption();  // the dialog's title
    static QString filters();  // the dialog's filters, one per format

    // One export. True only when the whole file was written; *rowsWritten
    // (when given) then holds the rows after the header.
    bool run(const QString& startDir, const CHooks& hooks, int* rowsWritten = nullptr);

    // The directory of the last chosen file; the next dialog opens there
    // while it exists.
    QString& lastDir() { return m_lastDir; }

    // Appends text to the file in text mode; false when it cannot be opened
    // or written.
    static bool appendText(const QString& text, const QString& path);
    // The question asked before the file at path is replaced.
    static QString overwriteQuestion(const QString& path);

private:
    QString m_lastDir;
};

} // namespace UW
