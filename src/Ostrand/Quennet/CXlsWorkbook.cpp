/*
 * Holds sheets as ragged rows of text in memory and refuses, on the way in, whatever would break
 * the format's limits. setRows() and setCell() check before they change anything, so the stored
 * cells stay within those limits. save() is the step that leaves memory: it has
 * CXlsWorkbookEncoder build the whole stream first and then lets CCompoundFileWriter write it to
 * the file.
 */
#include "CXlsWorkbook.h"

#include <algorithm>

#include <QSaveFile>

#include "CCompoundFileWriter.h"
#include "CXlsWorkbookEncoder.h"

namespace Quennet {

namespace {

bool isValidSheetName(const QString& name)
{
    static const QString forbidden = QStringLiteral(":\\/?*[]");
    if (name.isEmpty() || name.size() > CXlsWorkbook::MaxSheetNameLength)
        return false;
    for (const QChar c : name) {
        if (forbidden.contains(c))
            return false;
    }
    return true;
}

} // namespace

int CXlsWorkbook::addSheet(const QString& name)
{
    QString sheetName = name;
    if (sheetName.isEmpty()) {
        // Counting starts one past the number of sheets and skips names in use: with a single
        // sheet called "Sheet2", n = 2 is taken and the new sheet becomes "Sheet3".
        for (int n = m_sheets.size() + 1;; ++n) {
            sheetName = QStringLiteral("Sheet%1").arg(n);
            if (std::none_of(m_sheets.cbegin(), m_sheets.cend(),
                             [&](const CSheet& s) { return s.m_qsName.compare(sheetName, Qt::CaseInsensitive) == 0; }))
                break;
        }
    }
    if (!isValidSheetName(sheetName))
        return -1;
    for (const CSheet& s : qAsConst(m_sheets)) {
        // Spreadsheet programs tell sheet names apart without regard to case.
        if (s.m_qsName.compare(sheetName, Qt::CaseInsensitive) == 0)
            return -1;
    }
    m_sheets.append(CSheet{sheetName, {}});
    return m_sheets.size() - 1;
}

QString CXlsWorkbook::checkSize(int rows, int columns)
{
    if (rows > MaxRows)
        return QStringLiteral("%1 rows, a sheet holds at most %2").arg(rows).arg(MaxRows);
    if (columns > MaxColumns)
        return QStringLiteral("%1 columns, a sheet holds at most %2").arg(columns).arg(MaxColumns);
    return QString();
}

QString CXlsWorkbook::checkRows(const QList<QStringList>& rows)
{
    // Zero columns are passed so that just the row count is judged here; rows may differ in width,
    // and each is measured on its own below.
    const QString size = checkSize(rows.size(), 0);
    if (!size.isEmpty())
        return size;
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList& row = rows.at(r);
        if (row.size() > MaxColumns)
            return QStringLiteral("row %1 has %2 columns, a sheet holds at most %3").arg(r).arg(row.size()).arg(MaxColumns);
        for (int c = 0; c < row.size(); ++c) {
            if (row.at(c).size() > MaxTextLength)
                return QStringLiteral("the text at row %1, column %2 has %3 characters, a cell holds at most %4")
                    .arg(r).arg(c).arg(row.at(c).size()).arg(MaxTextLength);
        }
    }
    return QString();
}

bool CXlsWorkbook::setRows(int sheet, const QList<QStringList>& rows)
{
    if (sheet < 0 || sheet >= m_sheets.size() || !checkRows(rows).isEmpty())
        return false;
    m_sheets[sheet].m_rows = rows;
    return true;
}

bool CXlsWorkbook::setCell(int sheet, int row, int column, const QString& text)
{
    if (sheet < 0 || sheet >= m_sheets.size() || row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns
        || text.size() > MaxTextLength)
        return false;
    QList<QStringList>& rows = m_sheets[sheet].m_rows;
    // The grid grows just as far as needed: on an empty sheet, row 2 and column 1 add three rows,
    // of which the last alone gets cells, two of them. An empty text grows it as well.
    while (rows.size() <= row)
        rows.append(QStringList());
    QStringList& cells = rows[row];
    while (cells.size() <= column)
        cells.append(QString());
    cells[column] = text;
    return true;
}

QString CXlsWorkbook::cell(int sheet, int row, int column) const
{
    if (sheet < 0 || sheet >= m_sheets.size())
        return QString();
    // value() answers a default for an index out of range, so short rows and negative numbers end
    // as an empty text.
    return m_sheets.at(sheet).m_rows.value(row).value(column);
}

bool CXlsWorkbook::save(const QString& path, QString* error) const
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file name"));
    // Encoding comes before the file is opened, so a refused workbook leaves the disk untouched.
    // An empty stream can stand for failure because a successful one begins with a BOF record.
    const QByteArray stream = CXlsWorkbookEncoder::encode(*this);
    if (stream.isEmpty())
        return fail(QStringLiteral("the workbook exceeds the limits of the format"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return fail(file.errorString());
    // commit() ignores a failure of the buffer's last write (a full disk, a
    // quota) and would put the cut file in place of the old one.
    if (!CCompoundFileWriter::write(&file, QStringLiteral("Workbook"), stream) || !file.flush()) {
        file.cancelWriting();
        return fail(file.errorString());
    }
    if (!file.commit())
        return fail(file.errorString());
    if (error)
        error->clear();
    return true;
}

} // namespace Quennet
