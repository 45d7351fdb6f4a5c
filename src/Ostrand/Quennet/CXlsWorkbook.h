#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

#include "VantrelExport.h"

namespace Quennet {

// The cells of a legacy spreadsheet workbook (BIFF8 in a compound document)
// and its saving. Every cell is a text cell, stored as given: a number shown
// as text stays exactly that text. Empty texts leave the cell empty.
//
// The format's limits hold: 65,536 rows and 256 columns per sheet, 32,767
// characters per cell, sheet names of 1 to 31 characters. A sheet or cell
// beyond them is refused rather than cut or written to a file that
// spreadsheet programs would reject.
class VANTREL_EXPORT CXlsWorkbook
{
public:
    static constexpr int MaxRows = 65536;
    static constexpr int MaxColumns = 256;
    static constexpr int MaxTextLength = 32767;
    static constexpr int MaxSheetNameLength = 31;

    struct CSheet
    {
        QString m_qsName;
        QList<QStringList> m_rows;  // row -> column -> text ("" for empty)
    };

    // Appends a sheet; an empty name gives "Sheet<n>". Answers its index
    // (from 0), or -1 for a name that is too long, holds one of : \ / ? * [ ]
    // or is already taken.
    int addSheet(const QString& name = QString());
    int sheetCount() const { return m_sheets.size(); }
    const CSheet& sheet(int index) const { return m_sheets.at(index); }

    // Replaces a sheet's cells (rows counted from 0); false, leaving the sheet
    // as it was, when the rows are beyond the limits.
    bool setRows(int sheet, const QList<QStringList>& rows);
    // One cell (row and column counted from 0); false when outside the limits
    // or the sheet does not exist.
    bool setCell(int sheet, int row, int column, const QString& text);
    // The text of a cell, "" for an empty one or one outside the sheet.
    QString cell(int sheet, int row, int column) const;

    // No sheets, no cells.
    void clear() { m_sheets.clear(); }

    // Writes the workbook to path, or leaves the file there as it was: the
    // file is replaced only once it was written completely. A workbook
    // without sheets is saved with one empty sheet.
    bool save(const QString& path, QString* error = nullptr) const;

    // Why rows or a text do not fit the format, or "" when they do.
    static QString checkRows(const QList<QStringList>& rows);
    // Why a sheet of that many rows and columns does not fit, or "" when it
    // does: answered before any cell is gathered.
    static QString checkSize(int rows, int columns);

private:
    QVector<CSheet> m_sheets;
};

} // namespace Quennet
