#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <functional>

#include "VantrelExport.h"

class QIODevice;

namespace UW {

// Writes what a table shows (a header line, then its rows) as tab-separated
// text, comma-separated text or a legacy spreadsheet, and as the clipboard's
// tab-separated text. The rows are read one by one through a reader, so the
// text formats never hold more than one chunk of lines in memory.
//
// A file already at the path is replaced only once the export was written
// completely: the text formats go through one QSaveFile committed after the
// last chunk, the spreadsheet writers replace the file only when done.
class VANTREL_EXPORT CBaseTableExportWriter
{
public:
    enum EFormat
    {
        EF_NONE = 0,
        EF_TEXT,   // ".txt": tab-separated, tabs and line breaks in fields become spaces
        EF_CSV,    // ".csv": comma-separated, quoted where needed
        EF_XLS     // ".xls": legacy spreadsheet
    };

    // One cell as the table shows it, with its value type.
    struct Cell
    {
        QString text;
        QVariant::Type type;
    };

    // The cells of body row index rowIndex, one per exported column.
    using RowReader = std::function<QVector<Cell>(int rowIndex)>;

    // Lines per chunk of a text export; the first chunk holds the header.
    static const int kChunkLines = 1000;

    CBaseTableExportWriter(QStringList header, int rowCount, RowReader reader);

    // The format named by a path's ending, compared case-insensitively.
    static EFormat formatOfPath(const QString& path);
    // The format a save-dialog filter such as "Excel Files(*.csv)" offers.
    static EFormat formatOfFilter(const QString& filter);
    // ".txt", ".csv", ".xls"; "" for EF_NONE.
    static QString suffixOf(EFormat format);

    // Numbers lose their grouping: for the numeric types (int, unsigned
    // int, long long, unsigned long long, double) every " " and "," goes.
    static void filterSymbol(QString& text, QVariant::Type type);
    // A comma-separated field: a text with a double quote has them doubled
    // and is enclosed in double quotes, so is one with a comma, CR or LF.
    static QString csvField(const QString& text);
    // A tab-separated field: a tab, CR or LF inside it is replaced by a
    // space, so the field keeps its column and its line (the format has no
    // quoting that readers agree on).
    static QString txtField(const QString& text);

    // Writes the file. False when nothing or only part of it could be
    // written (EF_NONE included); a file at path is then left as it was.
    bool write(EFormat format, const QString& path);
    // A text format onto an open device, each chunk in one write; false on
    // a failed write or a format other than EF_TEXT and EF_CSV.
    bool writeText(EFormat format, QIODevice* device);
    // The header line and every row of raw texts, joined by tab, each line
    // ending in "\n".
    QString tabText() const;

    // The rows written after the header.
    int rowCount() const { return m_nRowCount; }
    // Why the last write failed ("" after a good one).
    QString errorString() const { return m_qsError; }

private:
    static void appendField(QString& out, EFormat format, const QString& text);
    QStringList rowTexts(int rowIndex, bool cleaned) const;
    bool writeTextFile(EFormat format, const QString& path);
    bool writeXlsFile(const QString& path);

    QStringList m_header;
    int m_nRowCount;
    RowReader m_reader;
    QString m_qsError;
};

} // namespace UW
