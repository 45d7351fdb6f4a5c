/*
 * Passes a written file to an embedded Python script and turns the script's JSON answer into
 * something a test can compare. run() starts the interpreter with the text from script() and
 * reports trouble through its error argument. The two cellsOf() overloads render the cells read
 * back and the texts given to a writer in one line format, so a test can compare the two lists
 * directly. A caller starts with an empty error string and checks it before trusting the returned
 * object.
 */
#pragma once

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>

// Reads a legacy workbook back with Debian's python3-xlrd through the script
// below, which also checks the compound document's structure. A missing
// interpreter or reader is an error here, never a skip: the writers' tests
// would pass on nothing.
namespace XlsReadBack {

// The script checks the container before it asks xlrd to read it. It follows the FAT, DIFAT,
// directory and mini-stream chains and records an owner for each sector on the way. A sector
// reached twice by these walks, a link outside the file, a sector without an owner or a used FAT
// entry past the end of the file becomes an entry in "problems". Lines logged by xlrd, and an
// exception from it, are added to the same list, so a mere warning also fails a test.
inline const char* script()
{
    // A raw literal passes escapes such as \xD0 on to Python unchanged. The script's lines must
    // keep their own indentation, without any added to match the C++ code, since Python takes it
    // as syntax. In "stream" mode the answer holds "equal" and "length"; in "book" mode it holds
    // "sheets", "codepage" and "biff".
    return R"PY("""Reads a legacy workbook back for the spreadsheet writer tests.

usage: book FILE         -> the sheets and their non-empty cells
       stream FILE BYTES -> whether FILE's "Workbook" stream is BYTES

Both also check the compound document's structure sector by sector. Prints
one JSON object; "problems" lists every structural fault and every warning
the reader logged.
"""
import io
import json
import struct
import sys

END = 0xFFFFFFFE
FREE = 0xFFFFFFFF
FATSECT = 0xFFFFFFFD
DIFSECT = 0xFFFFFFFC


def check_structure(data, problems):
    """Every sector is owned by exactly one thing, every chain is sound."""
    if data[:8] != b'\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1':
        problems.append('no compound document signature')
        return
    if len(data) % 512:
        problems.append('file size %d is not whole sectors' % len(data))
    minor, major, order, sshift, mshift = struct.unpack_from('<HHHHH', data, 24)
    if (major, order, sshift, mshift) != (3, 0xFFFE, 9, 6):
        problems.append('header fields %r' % ((major, order, sshift, mshift),))
    (ndir, nfat, dirstart, _, cutoff, minifatstart, nminifat, difatstart,
     ndifat) = struct.unpack_from('<9I', data, 40)
    if ndir != 0 or cutoff != 4096:
        problems.append('directory count %d, cut-off %d' % (ndir, cutoff))
    nsect = (len(data) - 512) // 512

    def sector(i):
        return data[512 + 512 * i:1024 + 512 * i]

    header_difat = list(struct.unpack_from('<109I', data, 76))
    fat_sectors = [s for s in header_difat if s != FREE]
    if FREE in header_difat and any(s != FREE for s in header_difat[header_difat.index(FREE):]):
        problems.append('gap in the header DIFAT')
    difat_sectors = []
    d = difatstart
    for _ in range(ndifat):
        if d >= nsect:
            problems.append('DIFAT sector %d outside the file' % d)
            return
        difat_sectors.append(d)
        entries = struct.unpack_from('<128I', sector(d))
        fat_sectors += [s for s in entries[:127] if s != FREE]
        d = entries[127]
    if d != END:
        problems.append('DIFAT chain does not end')
    if len(fat_sectors) != nfat:
        problems.append('%d FAT sectors listed, header says %d' % (len(fat_sectors), nfat))
    fat = []
    for s in fat_sectors:
        fat += struct.unpack_from('<128I', sector(s))
    if len(fat) < nsect:
        problems.append('FAT too short')
        return
    owner = {}
    for s in fat_sectors:
        owner[s] = 'FAT'
        if fat[s] != FATSECT:
            problems.append('FAT sector %d not marked' % s)
    for s in difat_sectors:
        owner[s] = 'DIFAT'
        if fat[s] != DIFSECT:
            problems.append('DIFAT sector %d not marked' % s)

    def walk(start, name, table, limit, mark):
        chain = []
        s = start
        while s != END:
            if s >= limit or s in mark:
                problems.append('%s chain broken at %d' % (name, s))
                return chain
            mark[s] = name
            chain.append(s)
            s = table[s]
        return chain

    dirchain = walk(dirstart, 'directory', fat, nsect, owner)
    minifat = []
    if nminifat or minifatstart != END:
        mchain = walk(minifatstart, 'mini FAT', fat, nsect, owner)
        if len(mchain) != nminifat:
            problems.append('mini FAT has %d sectors, header says %d' % (len(mchain), nminifat))
        for s in mchain:
            minifat += struct.unpack_from('<128I', sector(s))
    dirdata = b''.join(sector(s) for s in dirchain)
    entries = []
    for off in range(0, len(dirdata), 128):
        e = dirdata[off:off + 128]
        nlen = struct.unpack_from('<H', e, 64)[0]
        name = e[:max(nlen - 2, 0)].decode('utf-16-le')
        etype = e[66]
        start, size = struct.unpack_from('<II', e, 116)
        if etype == 0 and e != b'\0' * 68 + b'\xff' * 12 + b'\0' * 48:
            problems.append('unused directory entry %d not cleared' % (off // 128))
        entries.append((name, etype, start, size))
    root = entries[0]
    if root[:2] != ('Root Entry', 5):
        problems.append('first entry is %r' % (root[:2],))
    ministream = []
    if root[2] != END:
        ministream = walk(root[2], 'mini stream', fat, nsect, owner)
    if len(ministream) * 512 < root[3]:
        problems.append('mini stream shorter than its size')
    streams = [e for e in entries if e[1] == 2]
    for name, _, start, size in streams:
        if size >= 4096:
            chain = walk(start, name, fat, nsect, owner)
            if len(chain) != (size + 511) // 512:
                problems.append('%s has %d sectors for %d bytes' % (name, len(chain), size))
        elif size > 0:
            chain = walk(start, name, minifat, len(minifat), {})
            if len(chain) != (size + 63) // 64 or max(chain) * 64 + 64 > root[3]:
                problems.append('%s has %d mini sectors for %d bytes' % (name, len(chain), size))
    for s in range(nsect):
        if s not in owner:
            problems.append('sector %d belongs to nothing' % s)
    for s in range(nsect, len(fat)):
        if fat[s] != FREE:
            problems.append('FAT entry %d beyond the file is used' % s)


def read(mode, path, data, log, result):
    import xlrd
    from xlrd import compdoc
    if mode == 'stream':
        expected = open(sys.argv[3], 'rb').read()
        stream = compdoc.CompDoc(data, logfile=log).get_named_stream('Workbook')
        result['equal'] = stream == expected
        result['length'] = len(stream)
        return
    book = xlrd.open_workbook(path, logfile=log, formatting_info=True)
    sheets = []
    for sheet in book.sheets():
        cells = []
        for r in range(sheet.nrows):
            for c in range(sheet.ncols):
                cell = sheet.cell(r, c)
                if cell.ctype != xlrd.XL_CELL_EMPTY:
                    cells.append([r, c, cell.ctype, cell.value])
        sheets.append({'name': sheet.name, 'nrows': sheet.nrows, 'ncols': sheet.ncols, 'cells': cells})
    result['sheets'] = sheets
    result['codepage'] = book.codepage
    result['biff'] = book.biff_version


def main():
    mode, path = sys.argv[1], sys.argv[2]
    result = {'problems': []}
    try:
        import xlrd
        from xlrd import compdoc
    except ImportError as error:
        result['error'] = 'python3-xlrd is missing: %s' % error
        print(json.dumps(result))
        return
    data = open(path, 'rb').read()
    check_structure(data, result['problems'])
    log = io.StringIO()
    try:
        read(mode, path, data, log, result)
    except Exception as error:  # the reader gave up on the file
        result['problems'].append('reader failed: %r' % error)
    result['problems'] += [line for line in log.getvalue().splitlines() if line.strip()]
    print(json.dumps(result))


main()
)PY";
}

// Runs the script with "book FILE" or "stream FILE BYTES"; error is set when
// the reader is missing, fails or finds a fault in the structure.
inline QJsonObject run(const QStringList& arguments, QString* error)
{
    QProcess process;
    // With -c, Python puts "-c" itself in sys.argv[0], so the first entry of arguments arrives as
    // the mode in sys.argv[1] and the file path follows in sys.argv[2]. Passing a list avoids a
    // shell, so paths with blanks need no quoting.
    process.start(QStringLiteral("/usr/bin/python3"),
                  QStringList{QStringLiteral("-c"), QString::fromUtf8(script())} + arguments);
    // error must point to a string, since it is written without a null check. On success it is
    // left untouched, so old text in it would look like a failure.
    if (!process.waitForStarted(10000)) {
        *error = QStringLiteral("/usr/bin/python3 does not start: ") + process.errorString();
        return QJsonObject();
    }
    // The result of the wait is not needed. After a timeout no complete JSON has arrived, the
    // parsed object is empty and the next check reports it; the QProcess destructor then kills a
    // script that still runs.
    process.waitForFinished(240000);
    const QJsonObject result = QJsonDocument::fromJson(process.readAllStandardOutput()).object();
    // A finished script always prints at least "problems", so an empty object means that it
    // printed no valid answer. That includes an exception inside the structure check, which runs
    // outside the script's try block; its traceback then arrives here from standard error.
    if (result.isEmpty())
        *error = QStringLiteral("no answer from the reader: ") + QString::fromUtf8(process.readAllStandardError());
    else if (result.contains(QStringLiteral("error")))
        *error = result.value(QStringLiteral("error")).toString();
    else if (!result.value(QStringLiteral("problems")).toArray().isEmpty())
        *error = QStringLiteral("structure: ")
                 + QString::fromUtf8(QJsonDocument(result.value(QStringLiteral("problems")).toArray()).toJson());
    // The object is returned even when error is set, for example with structural problems listed
    // beside the cells that could still be read.
    return result;
}

// The non-empty cells of a sheet as "row,column=text" lines in row-major
// order; a cell that is not a text cell is marked with its type.
inline QStringList cellsOf(const QJsonObject& sheet)
{
    // The order comes from the script, which walks rows first and columns second. An object
    // without "cells", such as one for a sheet that was not found, gives an empty list.
    QStringList cells;
    for (const QJsonValue& value : sheet.value(QStringLiteral("cells")).toArray()) {
        const QJsonArray cell = value.toArray();
        // Type 1 is xlrd's text cell. The value of another type is not shown if it is a number,
        // because toString() yields an empty string for it: [0, 2, 2, 5.0] becomes "0,2=[type 2]",
        // while [2, 0, 1, "Buy"] becomes "2,0=Buy".
        const QString type = cell.at(2).toInt() == 1 ? QString() : QStringLiteral("[type %1]").arg(cell.at(2).toInt());
        // Type and text go into one arg() call, which replaces both markers at once. In separate
        // calls, a text put in before a later arg() could have its own "%1" replaced.
        cells << QStringLiteral("%1,%2=%3%4").arg(cell.at(0).toInt()).arg(cell.at(1).toInt()).arg(type,
                                                                                                  cell.at(3).toString());
    }
    return cells;
}

// The same lines for rows of texts as a writer was given them.
inline QStringList cellsOf(const QList<QStringList>& rows, int firstRow = 0)
{
    // firstRow shifts the row numbers for texts that do not start at the top of the sheet: {"a",
    // "", "b"} with firstRow 1 gives "1,0=a" and "1,2=b". Empty texts are left out because the
    // script skips empty cells; otherwise the two lists could not match.
    QStringList cells;
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows.at(r).size(); ++c) {
            if (!rows.at(r).at(c).isEmpty())
                cells << QStringLiteral("%1,%2=%3").arg(r + firstRow).arg(c).arg(rows.at(r).at(c));
        }
    }
    return cells;
}

} // namespace XlsReadBack
