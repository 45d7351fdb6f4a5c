/*
 * Turns a header and rows fetched on demand into a text, CSV or spreadsheet file, or into one
 * tab-separated string. write() chooses the route: the text formats stream through writeText() in
 * chunks into a QSaveFile, while the spreadsheet route gathers the whole table first and turns to
 * a second writer if the first one fails. That second attempt reads the rows again, so the row
 * reader must be able to deliver a row more than once. Failure shows as a false result, with
 * m_qsError for the reason.
 */
#include "CBaseTableExportWriter.h"

#include <QIODevice>
#include <QSaveFile>
#include <QTextCodec>

#include <algorithm>
#include <utility>

#include "CBasicExcelReader.h"
#include "CExcelReader.h"
#include "CXlsWorkbook.h"

namespace UW {

namespace {

// The codec holds half a surrogate pair at the end of its input back for the
// other half, and drops it when no more input follows; anywhere else it
// writes "?". The end gets that "?" too.
void endWithoutHalfPair(QString& text)
{
    const int n = text.size();
    if (n == 0)
        return;
    const QChar last = text.at(n - 1);
    // A low half right behind its high half is a complete pair and stays. The length test must
    // come first, as a text of one character has nothing at n - 2.
    if (last.isHighSurrogate() || (last.isLowSurrogate() && (n < 2 || !text.at(n - 2).isHighSurrogate())))
        text[n - 1] = QLatin1Char('?');
}

} // namespace

// A negative row count is taken as 0, which leaves an export of the header alone and keeps the
// sizes computed from it valid.
CBaseTableExportWriter::CBaseTableExportWriter(QStringList header, int rowCount, RowReader reader)
    : m_header(std::move(header))
    , m_nRowCount(rowCount > 0 ? rowCount : 0)
    , m_reader(std::move(reader))
{
}

// Only the very end of the text counts, so "a.csv.bak" and "a.xlsx" give EF_NONE, while a bare
// pattern such as "*.csv" works as well as a path; formatOfFilter() makes use of that.
CBaseTableExportWriter::EFormat CBaseTableExportWriter::formatOfPath(const QString& path)
{
    if (path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return EF_TEXT;
    if (path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return EF_CSV;
    if (path.endsWith(QLatin1String(".xls"), Qt::CaseInsensitive))
        return EF_XLS;
    return EF_NONE;
}

CBaseTableExportWriter::EFormat CBaseTableExportWriter::formatOfFilter(const QString& filter)
{
    // The pattern sits in the brackets: "Text files (*.txt)" names ".txt".
    const int open = filter.lastIndexOf(QLatin1Char('('));
    const int close = filter.lastIndexOf(QLatin1Char(')'));
    // A missing ")" gives a close of -1, which is below any valid open and so is caught by the
    // second test.
    if (open < 0 || close < open)
        return EF_NONE;
    const QString pattern = filter.mid(open + 1, close - open - 1).trimmed();
    // A filter with several patterns, such as "(*.txt *.csv)", is refused: the ending test would
    // see only the last one and choose it for the user.
    if (!pattern.startsWith(QLatin1Char('*')) || pattern.contains(QLatin1Char(' ')))
        return EF_NONE;
    return formatOfPath(pattern);
}

QString CBaseTableExportWriter::suffixOf(EFormat format)
{
    switch (format) {
    case EF_TEXT:
        return QStringLiteral(".txt");
    case EF_CSV:
        return QStringLiteral(".csv");
    case EF_XLS:
        return QStringLiteral(".xls");
    case EF_NONE:
        break;
    }
    return QString();
}

// The type decides, not the look of the text: "1,234.50" of type Double becomes "1234.50", whereas
// the same text of a string type keeps its comma.
void CBaseTableExportWriter::filterSymbol(QString& text, QVariant::Type type)
{
    switch (type) {
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Double:
        text.remove(QLatin1Char(' '));
        text.remove(QLatin1Char(','));
        break;
    default:
        break;
    }
}

QString CBaseTableExportWriter::csvField(const QString& text)
{
    // Quotes are dealt with first because the enclosing done here covers commas and line breaks as
    // well: a"b,c becomes "a""b,c".
    if (text.contains(QLatin1Char('"'))) {
        QString quoted = text;
        quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
        return QLatin1Char('"') + quoted + QLatin1Char('"');
    }
    // A line break inside a field would otherwise start a new record.
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r')))
        return QLatin1Char('"') + text + QLatin1Char('"');
    return text;
}

QString CBaseTableExportWriter::txtField(const QString& text)
{
    auto splits = [](QChar c) { return c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'); };
    if (std::none_of(text.cbegin(), text.cend(), splits))
        return text;
    QString field = text;
    // Characters are replaced one for one, so a CR LF pair leaves two spaces.
    std::replace_if(field.begin(), field.end(), splits, QLatin1Char(' '));
    return field;
}

void CBaseTableExportWriter::appendField(QString& out, EFormat format, const QString& text)
{
    out += format == EF_CSV ? csvField(text) : txtField(text);
}

// The texts of one body row, empty without a reader. cleaned strips the grouping from numbers;
// without it the texts stay as the table shows them.
QStringList CBaseTableExportWriter::rowTexts(int rowIndex, bool cleaned) const
{
    QStringList texts;
    if (!m_reader)
        return texts;
    const QVector<Cell> cells = m_reader(rowIndex);
    texts.reserve(cells.size());
    for (const Cell& cell : cells) {
        QString text = cell.text;
        if (cleaned)
            filterSymbol(text, cell.type);
        texts << text;
    }
    return texts;
}

bool CBaseTableExportWriter::write(EFormat format, const QString& path)
{
    // The text route sets a reason only when it fails, so an old one has to go first.
    m_qsError.clear();
    switch (format) {
    case EF_TEXT:
    case EF_CSV:
        return writeTextFile(format, path);
    case EF_XLS:
        return writeXlsFile(path);
    case EF_NONE:
        break;
    }
    m_qsError = QStringLiteral("no export format for ") + path;
    return false;
}

bool CBaseTableExportWriter::writeText(EFormat format, QIODevice* device)
{
    if ((format != EF_TEXT && format != EF_CSV) || !device || !device->isWritable()) {
        m_qsError = QStringLiteral("not a text export or no writable device");
        return false;
    }
    const QChar separator = format == EF_CSV ? QLatin1Char(',') : QLatin1Char('\t');
    // The system's 8-bit encoding, as a Qt text stream would write.
    QTextCodec* codec = QTextCodec::codecForLocale();
    QString chunk;
    int lines = 0;
    // A full chunk ends with a line break, the last one without.
    auto flush = [&]() {
        // Matters for the last chunk, which can end in the middle of a field's text; a full chunk
        // ends in a line break. Since chunks are cut at line ends, a surrogate pair is not torn
        // between two conversions.
        endWithoutHalfPair(chunk);
        const QByteArray bytes = codec->fromUnicode(chunk);
        chunk.clear();
        lines = 0;
        // A short write counts as a failure just like the -1 of an error, or a cut file would pass
        // for a complete one.
        if (device->write(bytes) != bytes.size()) {
            m_qsError = device->errorString();
            return false;
        }
        return true;
    };
    auto endLine = [&]() {
        // Counts a finished line and flushes at kChunkLines. The header is counted too, so the
        // first chunk takes it and 999 rows.
        if (++lines < kChunkLines)
            return true;
        chunk += QLatin1Char('\n');
        return flush();
    };
    for (int c = 0; c < m_header.size(); ++c) {
        if (c > 0)
            chunk += separator;
        appendField(chunk, format, m_header.at(c));
    }
    if (!endLine())
        return false;
    for (int r = 0; r < m_nRowCount; ++r) {
        // The break goes in front of a row, not behind it. Right after a flush lines is 0 and the
        // chunk on the device already ended with its break, so a second one here would make an
        // empty line.
        if (lines > 0)
            chunk += QLatin1Char('\n');
        // Without a reader each row still takes its line, just an empty one.
        const QVector<Cell> cells = m_reader ? m_reader(r) : QVector<Cell>();
        for (int c = 0; c < cells.size(); ++c) {
            if (c > 0)
                chunk += separator;
            QString text = cells.at(c).text;
            filterSymbol(text, cells.at(c).type);
            appendField(chunk, format, text);
        }
        if (!endLine())
            return false;
    }
    // lines is 0 when the last row filled a chunk, which endLine() has then written already: 999
    // rows and the header make exactly 1000 lines.
    return lines == 0 || flush();
}

bool CBaseTableExportWriter::writeTextFile(EFormat format, const QString& path)
{
    QSaveFile file(path);
    // In text mode Qt writes each "\n" as the platform's line end, so writeText() can use a plain
    // "\n".
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        m_qsError = file.errorString();
        return false;
    }
    if (!writeText(format, &file)) {
        // The data has gone to a temporary file so far; cancelling drops it and leaves a file
        // already at path alone.
        file.cancelWriting();
        return false;
    }
    // commit() ignores a failure of the buffer's last write (a full disk, a
    // quota) and would put the cut file in place of the old one.
    if (!file.flush()) {
        m_qsError = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        m_qsError = file.errorString();
        return false;
    }
    return true;
}

bool CBaseTableExportWriter::writeXlsFile(const QString& path)
{
    // Neither writer takes a table beyond a sheet: say so before reading it.
    m_qsError = Quennet::CXlsWorkbook::checkSize(m_nRowCount + 1, m_header.size());
    if (!m_qsError.isEmpty())
        return false;
    QList<QStringList> rows;
    rows.reserve(m_nRowCount + 1);
    rows << m_header;
    // Numbers go to this writer without their grouping, unlike in the fallback below.
    for (int r = 0; r < m_nRowCount; ++r)
        rows << rowTexts(r, true);
    Quennet::CBasicExcelReader basic;
    if (basic.write(path, rows))
        return true;
    // Kept as the reason in case the fallback cannot even start a workbook, where the code returns
    // without setting another; a successful fallback clears it at the end.
    m_qsError = basic.errorString();
    // Frees the collected copy of the table before the second pass reads the rows again.
    rows.clear();

    // The cell-by-cell writer takes the texts as shown.
    Quennet::CExcelReader book(false, nullptr);
    if (!book.isValid() || !book.newfile())
        return false;
    book.addSheet();
    for (int c = 0; c < m_header.size(); ++c)
        book.setData(1, 1, c + 1, m_header.at(c));
    for (int r = 0; r < m_nRowCount; ++r) {
        const QStringList texts = rowTexts(r, false);
        // Sheet, row and column count from 1 here and the header takes row 1, so body row 0 goes
        // to row 2 and column 0 to column 1.
        for (int c = 0; c < texts.size(); ++c)
            book.setData(1, r + 2, c + 1, texts.at(c));
    }
    if (!book.saveAs(path)) {
        m_qsError = book.errorString();
        return false;
    }
    m_qsError.clear();
    return true;
}

// Tabs and line breaks inside a cell pass through unchanged, as neither txtField() nor
// filterSymbol() is applied. Unlike the text files, the whole result is built in memory.
QString CBaseTableExportWriter::tabText() const
{
    QString text = m_header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int r = 0; r < m_nRowCount; ++r)
        text += rowTexts(r, false).join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

} // namespace UW
