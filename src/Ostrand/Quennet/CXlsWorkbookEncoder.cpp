/*
 * Turns a workbook into one BIFF8 byte stream in two passes. encode() first checks the sheets and
 * gathers their non-empty texts into a shared string table, keeping the index of each text per
 * sheet; it then writes the globals and, after them, the worksheets, which quote those indices.
 * Fonts, cell formats and strings are referred to by position, so moving a call can change what a
 * number elsewhere means. Sheet positions are unknown while the sheet list is written, so they are
 * patched in later.
 */
#include "CXlsWorkbookEncoder.h"

#include <vector>

#include "CBiffStream.h"
#include "CXlsStringTable.h"
#include "CXlsWorkbook.h"

namespace Quennet {

namespace {

// Type numbers of the BIFF8 records written below. Their order in the stream comes from the calls
// in encode() and worksheet(), not from this list.
enum ERecord : quint16
{
    RecordEof = 0x000A,
    RecordCalcCount = 0x000C,
    RecordCalcMode = 0x000D,
    RecordPrecision = 0x000E,
    RecordRefMode = 0x000F,
    RecordDelta = 0x0010,
    RecordIteration = 0x0011,
    RecordProtect = 0x0012,
    RecordPassword = 0x0013,
    RecordHeader = 0x0014,
    RecordFooter = 0x0015,
    RecordWindowProtect = 0x0019,
    RecordDateMode = 0x0022,
    RecordPrintHeaders = 0x002A,
    RecordPrintGridLines = 0x002B,
    RecordFont = 0x0031,
    RecordWindow1 = 0x003D,
    RecordBackup = 0x0040,
    RecordCodePage = 0x0042,
    RecordDefColWidth = 0x0055,
    RecordWriteAccess = 0x005C,
    RecordSaveRecalc = 0x005F,
    RecordGuts = 0x0080,
    RecordWsBool = 0x0081,
    RecordGridSet = 0x0082,
    RecordHCenter = 0x0083,
    RecordVCenter = 0x0084,
    RecordBoundSheet = 0x0085,
    RecordCountry = 0x008C,
    RecordHideObj = 0x008D,
    RecordSetup = 0x00A1,
    RecordMms = 0x00C1,
    RecordBookBool = 0x00DA,
    RecordXf = 0x00E0,
    RecordInterfaceHdr = 0x00E1,
    RecordInterfaceEnd = 0x00E2,
    RecordLabelSst = 0x00FD,
    RecordTabId = 0x013D,
    RecordUsesElfs = 0x0160,
    RecordDsf = 0x0161,
    RecordProt4Rev = 0x01AF,
    RecordRefreshAll = 0x01B7,
    RecordProt4RevPass = 0x01BC,
    RecordDimensions = 0x0200,
    RecordDefaultRowHeight = 0x0225,
    RecordWindow2 = 0x023E,
    RecordStyle = 0x0293,
    RecordBof = 0x0809,
    RecordFormat = 0x041E
};

constexpr quint16 CodePageUtf16 = 1200;
// This is a position, not a free choice: cellFormats() writes one Normal and 14 outline formats
// first, so the cell format lands at index 15. Adding or removing an xf() call before it shifts
// this number.
constexpr quint16 CellXf = 15;  // the default cell format every cell uses
constexpr int WriteAccessSize = 112;

QByteArray u16(quint16 value)
{
    QByteArray out;
    CBiffStream::putU16(out, value);
    return out;
}

// Opens a substream; encode() passes 0x0005 for the globals and worksheet() 0x0010 for a sheet.
// Each one opened here needs its own EOF record at the end.
void bof(CBiffStream& stream, quint16 substreamType)
{
    QByteArray data;
    CBiffStream::putU16(data, 0x0600);  // BIFF8
    CBiffStream::putU16(data, substreamType);
    CBiffStream::putU16(data, 0x0DBB);  // build
    CBiffStream::putU16(data, 0x07CC);  // year
    CBiffStream::putU32(data, 0);       // file history
    CBiffStream::putU32(data, 0x06);    // lowest version that reads the file
    stream.appendRecord(RecordBof, data);
}

void writeAccess(CBiffStream& stream)
{
    QByteArray data;
    CBiffStream::putString(data, QStringLiteral("Vantrel"));
    // The record has a fixed size, so spaces fill what the encoded name leaves of the 112 bytes;
    // the name has to stay shorter than that for the count to be positive.
    data.append(QByteArray(WriteAccessSize - data.size(), ' '));
    stream.appendRecord(RecordWriteAccess, data);
}

void window1(CBiffStream& stream)
{
    QByteArray data;
    for (quint16 value : {quint16(0), quint16(0), quint16(0x4000), quint16(0x2000), quint16(0x0038), quint16(0),
                          quint16(0), quint16(1), quint16(0x0258)})
        CBiffStream::putU16(data, value);  // position, size, flags, active and first tab, selected tabs, tab ratio
    stream.appendRecord(RecordWindow1, data);
}

void fonts(CBiffStream& stream)
{
    // Index 4 is never used by the format, so five records give indices 0 to 3 and 5.
    for (int i = 0; i < 5; ++i) {
        QByteArray data;
        CBiffStream::putU16(data, 200);     // 10 points, in twips
        CBiffStream::putU16(data, 0);       // no italic or strike-out
        CBiffStream::putU16(data, 0x7FFF);  // automatic colour
        CBiffStream::putU16(data, 400);     // normal weight
        CBiffStream::putU16(data, 0);       // no super- or subscript
        CBiffStream::putU8(data, 0);        // no underline
        CBiffStream::putU8(data, 0);        // family
        CBiffStream::putU8(data, 0);        // character set
        CBiffStream::putU8(data, 0);
        CBiffStream::putShortString(data, QStringLiteral("Arial"));
        stream.appendRecord(RecordFont, data);
    }
}

void formats(CBiffStream& stream)
{
    // The number formats a workbook states for its built-in currency and
    // accounting styles.
    static const struct
    {
        // XF records refer to a number format by this index, not by its place in the table.
        quint16 index;
        const char* code;
    } builtIn[] = {
        {5, "\"$\"#,##0_);\\(\"$\"#,##0\\)"},
        {6, "\"$\"#,##0_);[Red]\\(\"$\"#,##0\\)"},
        {7, "\"$\"#,##0.00_);\\(\"$\"#,##0.00\\)"},
        {8, "\"$\"#,##0.00_);[Red]\\(\"$\"#,##0.00\\)"},
        {42, "_(\"$\"* #,##0_);_(\"$\"* \\(#,##0\\);_(\"$\"* \"-\"_);_(@_)"},
        {41, "_(* #,##0_);_(* \\(#,##0\\);_(* \"-\"_);_(@_)"},
        {44, "_(\"$\"* #,##0.00_);_(\"$\"* \\(#,##0.00\\);_(\"$\"* \"-\"??_);_(@_)"},
        {43, "_(* #,##0.00_);_(* \\(#,##0.00\\);_(* \"-\"??_);_(@_)"},
    };
    for (const auto& format : builtIn) {
        QByteArray data;
        CBiffStream::putU16(data, format.index);
        CBiffStream::putString(data, QString::fromLatin1(format.code));
        stream.appendRecord(RecordFormat, data);
    }
}

// An XF record carries no number of its own: its index is the count of XF records before it. The
// font argument is an index into the records of fonts(), format is a number-format index, and the
// fields add up to the 20 bytes BIFF8 expects.
void xf(CBiffStream& stream, quint16 font, quint16 format, bool style, quint8 usedAttributes)
{
    QByteArray data;
    CBiffStream::putU16(data, font);
    CBiffStream::putU16(data, format);
    // Locked; a style format has no parent (0xFFF), a cell format the Normal style.
    CBiffStream::putU16(data, style ? 0xFFF5 : 0x0001);
    CBiffStream::putU8(data, 0x20);  // aligned at the bottom
    CBiffStream::putU8(data, 0);     // no rotation
    CBiffStream::putU8(data, 0);     // no indent
    CBiffStream::putU8(data, usedAttributes);
    CBiffStream::putU32(data, 0);       // no borders
    CBiffStream::putU32(data, 0);       // no border colours, no fill
    CBiffStream::putU16(data, 0x20C0);  // automatic pattern colours
    stream.appendRecord(RecordXf, data);
}

void cellFormats(CBiffStream& stream)
{
    // 0: the Normal style; 1 to 14: the outline styles; 15: the cell format;
    // 16 to 20: the built-in comma, currency and percent styles.
    xf(stream, 0, 0, true, 0x00);
    static const quint16 outlineFonts[14] = {1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    for (quint16 font : outlineFonts)
        xf(stream, font, 0, true, 0xF4);
    xf(stream, 0, 0, false, 0x00);
    // The order decides the XF indices: format 43 becomes XF 16, 41 becomes 17, 44 becomes 18, 42
    // becomes 19 and 9 becomes 20. The styles table below relies on these pairs.
    for (quint16 format : {quint16(43), quint16(41), quint16(44), quint16(42), quint16(9)})
        xf(stream, 1, format, true, 0xF8);

    static const struct
    {
        quint16 xf;
        quint8 builtIn;
    } styles[] = {{16, 3}, {17, 6}, {18, 4}, {19, 7}, {0, 0}, {20, 5}};
    for (const auto& style : styles) {
        QByteArray data;
        // The top bit marks a built-in style and the low bits hold the XF index, so XF 16 gives
        // 0x8010.
        CBiffStream::putU16(data, quint16(0x8000 | style.xf));
        CBiffStream::putU8(data, style.builtIn);
        CBiffStream::putU8(data, 0xFF);  // no outline level
        stream.appendRecord(RecordStyle, data);
    }
}

// No header or footer, not centred, printer settings left to the printer.
void pageSetup(CBiffStream& stream)
{
    stream.appendRecord(RecordHeader, QByteArray());
    stream.appendRecord(RecordFooter, QByteArray());
    stream.appendRecord(RecordHCenter, u16(0));
    stream.appendRecord(RecordVCenter, u16(0));
    // Eight 16-bit fields, two eight-byte margins and the copy count make the 34 bytes of a SETUP
    // record; the fields have no tags, so their order is their meaning.
    QByteArray setup;
    for (quint16 value : {quint16(0), quint16(100), quint16(1), quint16(1), quint16(1), quint16(0x0006), quint16(600),
                          quint16(600)})
        CBiffStream::putU16(setup, value);  // paper, scale, first page, fit width and height, flags, resolutions
    CBiffStream::putDouble(setup, 0.5);    // header margin in inches
    CBiffStream::putDouble(setup, 0.5);    // footer margin
    CBiffStream::putU16(setup, 1);         // copies
    stream.appendRecord(RecordSetup, setup);
}

// The used range of a sheet's non-empty cells.
struct CDimensions
{
    int firstRow = 0, lastRowPlusOne = 0, firstColumn = 0, lastColumnPlusOne = 0;
};

// Empty strings inside the grid do not count, and a sheet without text keeps all four values at 0.
// Texts at row 2, column 3 and at row 4, column 1 give rows 2 to 5 and columns 1 to 4, the ends
// exclusive.
CDimensions dimensionsOf(const CXlsWorkbook::CSheet& sheet)
{
    CDimensions d;
    bool any = false;
    for (int r = 0; r < sheet.m_rows.size(); ++r) {
        const QStringList& row = sheet.m_rows.at(r);
        for (int c = 0; c < row.size(); ++c) {
            if (row.at(c).isEmpty())
                continue;
            if (!any) {
                d.firstRow = r;
                d.firstColumn = c;
                any = true;
            }
            d.firstColumn = std::min(d.firstColumn, c);
            // Rows are visited in ascending order, so the latest row is the largest and needs no
            // comparison; columns start over in each row and do.
            d.lastRowPlusOne = r + 1;
            d.lastColumnPlusOne = std::max(d.lastColumnPlusOne, c + 1);
        }
    }
    return d;
}

// stringIndices must hold one entry per non-empty cell of this sheet, in row order and by column
// within a row, as encode() gathers them.
void worksheet(CBiffStream& stream, const CXlsWorkbook::CSheet& sheet, const std::vector<quint32>& stringIndices,
               bool selected)
{
    bof(stream, 0x0010);
    stream.appendRecord(RecordCalcMode, u16(1));
    stream.appendRecord(RecordCalcCount, u16(100));
    stream.appendRecord(RecordRefMode, u16(1));
    stream.appendRecord(RecordIteration, u16(0));
    QByteArray delta;
    CBiffStream::putDouble(delta, 0.001);
    stream.appendRecord(RecordDelta, delta);
    stream.appendRecord(RecordSaveRecalc, u16(1));
    stream.appendRecord(RecordPrintHeaders, u16(0));
    stream.appendRecord(RecordPrintGridLines, u16(0));
    stream.appendRecord(RecordGridSet, u16(1));
    stream.appendRecord(RecordGuts, QByteArray(8, '\0'));
    QByteArray rowHeight;
    CBiffStream::putU16(rowHeight, 0);
    // Heights are in twips: 255 make 12.75 points.
    CBiffStream::putU16(rowHeight, 0x00FF);
    stream.appendRecord(RecordDefaultRowHeight, rowHeight);
    stream.appendRecord(RecordWsBool, u16(0x04C1));
    pageSetup(stream);
    stream.appendRecord(RecordDefColWidth, u16(8));

    const CDimensions d = dimensionsOf(sheet);
    QByteArray dimensions;
    // Rows take 32 bits since the exclusive end reaches 65,536 on a full sheet, one more than 16
    // bits hold; the column end stops at 256.
    CBiffStream::putU32(dimensions, quint32(d.firstRow));
    CBiffStream::putU32(dimensions, quint32(d.lastRowPlusOne));
    CBiffStream::putU16(dimensions, quint16(d.firstColumn));
    CBiffStream::putU16(dimensions, quint16(d.lastColumnPlusOne));
    CBiffStream::putU16(dimensions, 0);
    stream.appendRecord(RecordDimensions, dimensions);

    size_t next = 0;
    QByteArray cell;
    for (int r = 0; r < sheet.m_rows.size(); ++r) {
        const QStringList& row = sheet.m_rows.at(r);
        for (int c = 0; c < row.size(); ++c) {
            // This must skip exactly the cells encode() skipped, or later cells show another
            // cell's text. For a row "a", "", "b" at the top of a sheet, columns 0 and 2 take the
            // entries 0 and 1.
            if (row.at(c).isEmpty())
                continue;
            cell.clear();
            // checkRows() has run in encode(), so r is at most 65,535 and c at most 255, and
            // neither cast loses anything.
            CBiffStream::putU16(cell, quint16(r));
            CBiffStream::putU16(cell, quint16(c));
            CBiffStream::putU16(cell, CellXf);
            CBiffStream::putU32(cell, stringIndices[next++]);
            stream.appendRecord(RecordLabelSst, cell);
        }
    }

    // The two flag words below differ by 0x0600, the selected and the shown bit.
    QByteArray window;
    // Grid lines, headings, zeros, default header colour, outline symbols;
    // the first sheet is also the selected and shown one.
    CBiffStream::putU16(window, selected ? 0x06B6 : 0x00B6);
    CBiffStream::putU16(window, 0);     // top row
    CBiffStream::putU16(window, 0);     // left column
    CBiffStream::putU32(window, 0x40);  // header colour
    CBiffStream::putU16(window, 0);     // page-break preview zoom
    CBiffStream::putU16(window, 0);     // normal zoom
    CBiffStream::putU32(window, 0);
    stream.appendRecord(RecordWindow2, window);
    stream.appendRecord(RecordEof, QByteArray());
}

} // namespace

QByteArray CXlsWorkbookEncoder::encode(const CXlsWorkbook& book)
{
    // A workbook holds at least one sheet.
    CXlsWorkbook::CSheet emptySheet{QStringLiteral("Sheet1"), {}};
    // Pointers avoid copying the cells; they stay valid because book is not changed here and
    // emptySheet lives until the return.
    std::vector<const CXlsWorkbook::CSheet*> sheets;
    for (int i = 0; i < book.sheetCount(); ++i)
        sheets.push_back(&book.sheet(i));
    if (sheets.empty())
        sheets.push_back(&emptySheet);

    CXlsStringTable strings;
    std::vector<std::vector<quint32>> stringIndices(sheets.size());  // sheet -> non-empty cell -> string
    for (size_t s = 0; s < sheets.size(); ++s) {
        // Checked before the first record is written; the empty array is what save() takes as a
        // refusal.
        if (!CXlsWorkbook::checkRows(sheets[s]->m_rows).isEmpty())
            return QByteArray();
        for (const QStringList& row : sheets[s]->m_rows) {
            for (const QString& text : row) {
                if (!text.isEmpty())
                    stringIndices[s].push_back(strings.add(text));
            }
        }
    }

    CBiffStream stream;
    bof(stream, 0x0005);
    stream.appendRecord(RecordInterfaceHdr, u16(CodePageUtf16));
    stream.appendRecord(RecordMms, u16(0));
    stream.appendRecord(RecordInterfaceEnd, QByteArray());
    writeAccess(stream);
    stream.appendRecord(RecordCodePage, u16(CodePageUtf16));
    stream.appendRecord(RecordDsf, u16(0));
    QByteArray tabIds;
    for (size_t s = 0; s < sheets.size(); ++s)
        CBiffStream::putU16(tabIds, quint16(s + 1));
    // This record grows by two bytes with each sheet, and BIFF8 allows 8,224 bytes of data in one
    // record, room for 4,112 sheets; hence its result is looked at.
    if (!stream.appendRecord(RecordTabId, tabIds))
        return QByteArray();
    stream.appendRecord(RecordWindowProtect, u16(0));
    stream.appendRecord(RecordProtect, u16(0));
    stream.appendRecord(RecordPassword, u16(0));
    stream.appendRecord(RecordProt4Rev, u16(0));
    stream.appendRecord(RecordProt4RevPass, u16(0));
    window1(stream);
    stream.appendRecord(RecordBackup, u16(0));
    stream.appendRecord(RecordHideObj, u16(0));
    stream.appendRecord(RecordDateMode, u16(0));
    stream.appendRecord(RecordPrecision, u16(1));
    stream.appendRecord(RecordRefreshAll, u16(0));
    stream.appendRecord(RecordBookBool, u16(0));
    fonts(stream);
    formats(stream);
    cellFormats(stream);
    stream.appendRecord(RecordUsesElfs, u16(0));

    // Each sheet's entry gets the stream position of its BOF once known.
    std::vector<int> sheetPositionFields;
    for (const CXlsWorkbook::CSheet* sheet : sheets) {
        QByteArray entry;
        CBiffStream::putU32(entry, 0);
        CBiffStream::putU8(entry, 0);  // visible
        CBiffStream::putU8(entry, 0);  // worksheet
        CBiffStream::putShortString(entry, sheet->m_qsName);
        // Taken before the record is appended: the type and length fill four bytes, and the
        // position is the entry's first field. With 1,000 bytes written so far, the field starts
        // at 1,004.
        sheetPositionFields.push_back(stream.size() + 4);
        stream.appendRecord(RecordBoundSheet, entry);
    }
    QByteArray country;
    CBiffStream::putU16(country, 1);
    CBiffStream::putU16(country, 1);
    stream.appendRecord(RecordCountry, country);
    // The table is complete by now, since the texts of all sheets were gathered above; it belongs
    // to the globals, so it goes ahead of their EOF.
    strings.write(stream);
    stream.appendRecord(RecordEof, QByteArray());

    for (size_t s = 0; s < sheets.size(); ++s) {
        // The stream's end is where worksheet() is about to put the BOF, so the patch has to come
        // before that call.
        stream.patchU32(sheetPositionFields[s], quint32(stream.size()));
        worksheet(stream, *sheets[s], stringIndices[s], s == 0);
    }
    return stream.bytes();
}

} // namespace Quennet
