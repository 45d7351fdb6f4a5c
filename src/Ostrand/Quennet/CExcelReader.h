#pragma once

#include <QObject>
#include <QString>

#include "CXlsWorkbook.h"
#include "VantrelExport.h"

namespace Quennet {

// Builds a legacy spreadsheet workbook (.xls) cell by cell, over any number
// of sheets, and saves it. Sheets, rows and columns are counted from 1.
// Cells are text cells stored exactly as given (see CXlsWorkbook for the
// limits). A cell that cannot be stored (a sheet not added yet, a position
// beyond 65,536 rows or 256 columns, a text of more than 32,767 characters)
// is refused, and the workbook is then not saved until newfile() starts
// over, so a file never silently lacks cells.
class VANTREL_EXPORT CExcelReader : public QObject
{
    Q_OBJECT

public:
    // `visible` is kept for callers that ask for a visible spreadsheet
    // program; the workbook is written directly and nothing is shown.
    explicit CExcelReader(bool visible = false, QObject* parent = nullptr);
    ~CExcelReader() override;

    // Whether workbooks can be written: always, nothing outside is needed.
    bool isValid() const;
    // Starts an empty workbook without sheets.
    bool newfile();
    // Appends a sheet named "Sheet<n>".
    void addSheet();
    int sheetCount() const { return m_book.sheetCount(); }
    // Sets a cell; false when it is refused (see the class comment).
    bool setData(int sheet, int row, int column, QString text);
    // Writes the workbook to path (one empty sheet when none was added); the
    // file there is replaced only once written completely. False when cells
    // were refused or the file could not be written.
    bool saveAs(QString path);

    // Why the last refusal or failed save happened ("" when none).
    QString errorString() const { return m_qsError; }

private:
    CXlsWorkbook m_book;
    bool m_bCellsRefused;
    QString m_qsError;
};

} // namespace Quennet
