/*
 * Writes .xls files with two writers and reads them back through XlsReadBack, so the checks look
 * at what is in the file and not at the writers' own state. CBasicExcelReader takes a whole sheet
 * as a list of rows in one write() call; CExcelReader is filled cell by cell with addSheet() and
 * setData() and then stored with saveAs(). Refusals and failed writes are tested too: they must
 * answer false, and a file placed at the path beforehand must keep its content. The files all go
 * into one temporary directory, and the rows of a data table write the same file name again and
 * again.
 */
#include <climits>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "CBasicExcelReader.h"
#include "CExcelReader.h"
#include "VantrelTest.h"
#include "XlsReadBack.h"

using namespace Quennet;

// The data tables hold a whole sheet in one column, and QTest keeps column values through the
// meta-type system. The outer list is the rows, the inner one the cells of a row.
Q_DECLARE_METATYPE(QList<QStringList>)

using VantrelTest::writeFile;

namespace {

// A file that can't be opened gives an empty array, just like an empty file.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A string of n characters c.
QString repeated(int n, QChar c)
{
    return QString(n, c);
}

// One character outside the 16-bit range: it takes two QChars, a surrogate pair, and so adds 2 to
// the size() of a string.
QString emoji()
{
    return QString::fromUcs4(U"\U0001F600", 1);
}

} // namespace

// Each test makes its own writers, so only m_dir and the files in it carry over from one test to
// the next. QTest calls the private slots in the order they are declared and runs a test once for
// every row of its _data function.
class TestExcelWriters : public QObject
{
    Q_OBJECT

private:
    // Returns the book as JSON, or an empty object after a warning if the reader reports an error.
    // Looking into the empty result does not crash: QJsonArray::at() past the end gives an
    // undefined value, whose toObject() is empty.
    QJsonObject readBook(const QString& path)
    {
        QString error;
        const QJsonObject result = XlsReadBack::run({QStringLiteral("book"), path}, &error);
        if (!error.isEmpty())
            qWarning("%s", qPrintable(error));
        return error.isEmpty() ? result : QJsonObject();
    }

    // Deleted with all its files when the test object is destroyed.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // If this fails, QTest skips the other tests, which need the directory.
        QVERIFY(m_dir.isValid());
    }

    // Every cell written by the first writer comes back from the file, in its
    // row and column and as text, exactly as it was given.
    void basicWriterRoundTrip_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::newRow("header and rows")
            << QList<QStringList>{{"代码", "名称", "最新价"}, {"600000", "浦发银行", "7.85"}, {"000001", "平安银行", "1234"}};
        // As numbers, "0012" would come back as 12 and "1.50" as 1.5; the spaces around 7 have to
        // survive as well.
        QTest::newRow("numbers stay texts")
            << QList<QStringList>{{"1234", "0012", "1.50", "-0", "1e5", "1,234", " 7 ", "12万"}};
        // Rows of different lengths, one without any cell: "d" has to come back in row 2, column
        // 3, counted from 0, although the row above it is empty.
        QTest::newRow("empty cells and ragged rows")
            << QList<QStringList>{{"a", "", "c"}, {}, {"", "", "", "d"}, {"e"}, {""}};
        QTest::newRow("control and special characters")
            << QList<QStringList>{{"tab\there", "line\nbreak\r\n", "\"quoted\"", "<&>", "€ and ü", QString(QChar(0x7F))}};
        QTest::newRow("supplementary characters")
            << QList<QStringList>{{QString::fromUcs4(U"\U00020000", 1) + emoji(), QStringLiteral("a") + emoji()}};
        // 32,767 is the longest text accepted; basicWriterRefuses() tries one character more. At
        // two bytes a character it takes 65,534 bytes, nearly eight records, and "after" shows
        // that the string behind it is still found.
        QTest::newRow("longest text, wide") << QList<QStringList>{{repeated(32767, QChar(0x4E2D))}, {"after"}};
        QTest::newRow("longest text, compressed") << QList<QStringList>{{repeated(32767, 'x')}, {"中", "after"}};
        // Strings at the end of the shared-string record (8,224 bytes, of
        // which the first 8 are counts and each string has a 3-byte header).
        QTest::newRow("record full to the last byte") << QList<QStringList>{{repeated(8213, 'x'), "next", "中文"}};
        // 8 + 3 + 8,212 = 8,223 bytes, so the 3-byte header of "next" does not fit into the single
        // byte left.
        QTest::newRow("one byte left for the next header") << QList<QStringList>{{repeated(8212, 'x'), "next"}};
        // 8 + 3 + 8,211 = 8,222 bytes: still too little room for a header, and this time the
        // string that follows is wide.
        QTest::newRow("two bytes left for the next header") << QList<QStringList>{{repeated(8211, 'x'), "中文"}};
        // Wide characters take two bytes each: 8 + 3 + 2 * 4,106 = 8,223.
        QTest::newRow("wide text, one byte left") << QList<QStringList>{{repeated(4106, QChar(0x4E2D)), "next"}};
        // 8 + 3 + 2 * 4,105 = 8,221 bytes leave three, which is room for only one half of the
        // emoji's pair. Both halves must come back together, and the last character checks the
        // text after the boundary.
        QTest::newRow("surrogate pair at a record boundary")
            << QList<QStringList>{{repeated(4105, QChar(0x4E2D)) + emoji() + QStringLiteral("尾"), "next"}};
        // 8 + 3 + 9,000 = 9,011 bytes, 787 more than a record holds, so the text itself runs on
        // into the next record.
        QTest::newRow("compressed text split into a record") << QList<QStringList>{{repeated(9000, 'y'), "z"}};
        // The emoji makes even the 'm' texts wide. The lengths grow from 502 to 2,685 QChars,
        // about 191,000 bytes in all, so the record boundaries fall at many different places.
        QList<QStringList> mixed;
        for (int i = 0; i < 60; ++i)
            mixed << QStringList{repeated(500 + 37 * i, i % 2 ? QChar(0x6587) : QChar('m')) + emoji(),
                                 QString::number(i)};
        QTest::newRow("long texts across many records") << mixed;
        // 900 cells with only nine distinct texts: the two words and the digits 0 to 6.
        QList<QStringList> repeatedTexts;
        for (int i = 0; i < 300; ++i)
            repeatedTexts << QStringList{"买入", "卖出", QString::number(i % 7)};
        QTest::newRow("repeated texts") << repeatedTexts;
        QTest::newRow("header only") << QList<QStringList>{{"代码", "名称"}};
        QTest::newRow("no rows") << QList<QStringList>{};
        // One row with columns 0 to 255, the widest accepted; basicWriterRefuses() tries 257.
        QTest::newRow("256 columns") << QList<QStringList>{QStringList(QVector<QString>(256, "c").toList())};
    }
    void basicWriterRoundTrip()
    {
        QFETCH(QList<QStringList>, rows);
        const QString path = m_dir.filePath(QStringLiteral("basic.xls"));
        CBasicExcelReader writer;
        QVERIFY2(writer.write(path, rows), qPrintable(writer.errorString()));
        QVERIFY(writer.errorString().isEmpty());

        const QJsonObject book = readBook(path);
        QVERIFY(!book.isEmpty());
        QCOMPARE(book.value("codepage").toInt(), 1200);
        QCOMPARE(book.value("biff").toInt(), 80);
        const QJsonArray sheets = book.value("sheets").toArray();
        QCOMPARE(sheets.size(), 1);
        QCOMPARE(sheets.at(0).toObject().value("name").toString(), QStringLiteral("Sheet1"));
        // Both sides become lists of "row,column=text" entries counted from 0, so a cell in the
        // wrong place fails just as a wrong text does.
        QCOMPARE(XlsReadBack::cellsOf(sheets.at(0).toObject()), XlsReadBack::cellsOf(rows));
    }

    // The largest sheet the format holds: 65,536 rows, here with over
    // 260,000 distinct texts (a file long enough to need extra FAT sectors).
    void largestSheet()
    {
        QList<QStringList> rows;
        rows.reserve(65536);
        // The header and 65,535 further rows make 65,536. No text occurs twice, which gives 4 + 4
        // * 65,535 = 262,144 distinct ones.
        rows << QStringList{"序号", "名称", "代码", "说明"};
        for (int r = 1; r < 65536; ++r)
            rows << QStringList{QString::number(r), QStringLiteral("名称%1").arg(r), QStringLiteral("代码%1").arg(r * 7),
                                QStringLiteral("row %1 of the largest sheet").arg(r)};
        const QString path = m_dir.filePath(QStringLiteral("largest.xls"));
        CBasicExcelReader writer;
        QVERIFY2(writer.write(path, rows), qPrintable(writer.errorString()));
        // With 512-byte sectors, the header of a compound file lists 109 FAT sectors of 128
        // entries, enough for 109 * 128 * 512 = 7,143,424 bytes. A size above 7 MiB (7,340,032)
        // shows that the file really gets past that point.
        QVERIFY(QFileInfo(path).size() > 7 * 1024 * 1024);
        const QJsonObject book = readBook(path);
        QVERIFY(!book.isEmpty());
        const QJsonObject sheet = book.value("sheets").toArray().at(0).toObject();
        QCOMPARE(sheet.value("nrows").toInt(), 65536);
        QCOMPARE(XlsReadBack::cellsOf(sheet), XlsReadBack::cellsOf(rows));
    }

    // Rows beyond the format's limits are refused as a whole: false, a
    // reason, and the file at the path stays as it was.
    void basicWriterRefuses_data()
    {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("reason");
        QTest::newRow("70,000 rows") << QList<QStringList>(QVector<QStringList>(70000, QStringList{"x"}).toList())
                                     << "70000 rows";
        // One row more than largestSheet() writes successfully.
        QTest::newRow("65,537 rows") << QList<QStringList>(QVector<QStringList>(65537, QStringList{"x"}).toList())
                                     << "65537 rows";
        // The first row is narrow and the second too wide, so a check of the first row alone would
        // miss it.
        QTest::newRow("257 columns") << QList<QStringList>{{"a"}, QStringList(QVector<QString>(257, "c").toList())}
                                     << "257 columns";
        QTest::newRow("text of 32,768 characters") << QList<QStringList>{{"a", repeated(32768, QChar(0x4E2D))}}
                                                   << "32768 characters";
    }
    void basicWriterRefuses()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, reason);
        const QString path = m_dir.filePath(QStringLiteral("refused.xls"));
        // Old content at the path makes it visible if a refused write touches the file.
        writeFile(path, "kept");
        CBasicExcelReader writer;
        QVERIFY(!writer.write(path, rows));
        QVERIFY2(writer.errorString().contains(reason), qPrintable(writer.errorString()));
        QCOMPARE(contentOf(path), QByteArray("kept"));
        // Hidden files count too, so a temporary file with "refused" in its name would raise the
        // count. The filter also matches refusedcell.xls, so this test has to run before
        // workbookWriterRefusesCells(), which leaves that file behind.
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden).filter("refused").size(), 1);
    }

    void basicWriterFailsOnUnwritablePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing directory") << m_dir.filePath(QStringLiteral("missing/x.xls"));
        QTest::newRow("a directory") << m_dir.path();
        QTest::newRow("empty") << QString();
    }
    void basicWriterFailsOnUnwritablePath()
    {
        QFETCH(QString, path);
        QList<QStringList> rows{{"a"}};
        CBasicExcelReader writer;
        QVERIFY(!writer.write(path, rows));
        QVERIFY(!writer.errorString().isEmpty());
        // The writer must not create the missing directory on its own.
        QVERIFY(!QFile::exists(m_dir.filePath(QStringLiteral("missing"))));
    }

    // A small book stays in the file's buffer until the end: when that last
    // write fails (a full disk, a quota) both writers answer false and the
    // file already there stays whole, with no temporary file beside it.
    void lastWriteFailureKeepsTheExistingFile_data()
    {
        QTest::addColumn<bool>("workbookWriter");
        QTest::newRow("basic writer") << false;
        QTest::newRow("workbook writer") << true;
    }
    void lastWriteFailureKeepsTheExistingFile()
    {
        QFETCH(bool, workbookWriter);
        const QString path = m_dir.filePath(QStringLiteral("full.xls"));
        writeFile(path, "the previous book");
        // Makes a new writer on each call, so the second run does not inherit the failure of the
        // first. Both branches must return bool, because the return type is deduced.
        auto save = [&] {
            if (!workbookWriter) {
                QList<QStringList> rows{{"代码", "名称"}, {"600000", "浦发银行"}};
                return CBasicExcelReader().write(path, rows);
            }
            CExcelReader writer(false, nullptr);
            writer.addSheet();
            return writer.setData(1, 1, 1, "代码") && writer.saveAs(path);
        };
        // Neither book fits into 1,024 bytes, so save answers false, seen here as 0. The same save
        // must give 1 below, with a limit of 1 << 20 = 1,048,576 bytes, which shows that the limit
        // and not the book made it fail.
        QCOMPARE(VantrelTest::runWithFileSizeLimit(1024, save), 0);
        QCOMPARE(contentOf(path), QByteArray("the previous book"));
        // The pattern matches full.xls and names that add a suffix to it, so 1 means that only the
        // book itself is there.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("full.xls*")}, QDir::Files | QDir::Hidden).size(), 1);
        QCOMPARE(VantrelTest::runWithFileSizeLimit(1 << 20, save), 1);
        QVERIFY(contentOf(path) != QByteArray("the previous book"));
    }

    // A good write replaces an existing file completely.
    void basicWriterReplacesAnExistingFile()
    {
        const QString path = m_dir.filePath(QStringLiteral("replaced.xls"));
        // A long old file, so that a book written over it without truncating could leave old bytes
        // at the end.
        writeFile(path, QByteArray(100000, 'o'));
        QList<QStringList> rows{{"新"}};
        QVERIFY(CBasicExcelReader().write(path, rows));
        const QJsonObject book = readBook(path);
        QCOMPARE(XlsReadBack::cellsOf(book.value("sheets").toArray().at(0).toObject()), QStringList{"0,0=新"});
    }

    void fileIsACompoundDocument()
    {
        const QString path = m_dir.filePath(QStringLiteral("kind.xls"));
        QList<QStringList> rows{{"a"}};
        QVERIFY(CBasicExcelReader().write(path, rows));
        QProcess file;
        // With -b the answer leaves out the file name, so the check below can look at the start of
        // the text.
        file.start(QStringLiteral("file"), {QStringLiteral("-b"), path});
        // Also false when the program can't be started or takes longer than 10 seconds.
        QVERIFY2(file.waitForFinished(10000), "the file command is not installed");
        const QString kind = QString::fromUtf8(file.readAllStandardOutput());
        QVERIFY2(kind.startsWith(QStringLiteral("CDFV2 ")) && !kind.contains(QStringLiteral("corrupt"), Qt::CaseInsensitive), qPrintable(kind));
    }

    // The second writer: sheets, rows and columns from 1; cells of several
    // sheets, an overwritten cell and the far corner of a sheet.
    void workbookWriterSeveralSheets()
    {
        CExcelReader writer(false, nullptr);
        QVERIFY(writer.isValid());
        QVERIFY(writer.newfile());
        writer.addSheet();
        writer.addSheet();
        writer.addSheet();
        QCOMPARE(writer.sheetCount(), 3);
        QVERIFY(writer.setData(1, 1, 1, "代码"));
        QVERIFY(writer.setData(1, 1, 2, "名称"));
        QVERIFY(writer.setData(1, 2, 1, "600000"));
        // The next line writes the same cell again; the later text replaces this one, and the cell
        // is read back once.
        QVERIFY(writer.setData(1, 2, 2, "旧"));
        QVERIFY(writer.setData(1, 2, 2, "浦发银行"));
        QVERIFY(writer.setData(2, 3, 2, "1,234"));
        // The far corner is written before the first cell, yet the cells are read back in row
        // order. Reading counts from 0, so row 65536, column 256 becomes "65535,255".
        QVERIFY(writer.setData(3, 65536, 256, "角"));
        QVERIFY(writer.setData(3, 1, 1, "首"));
        const QString path = m_dir.filePath(QStringLiteral("sheets.xls"));
        QVERIFY2(writer.saveAs(path), qPrintable(writer.errorString()));

        const QJsonArray sheets = readBook(path).value("sheets").toArray();
        QCOMPARE(sheets.size(), 3);
        const QStringList names{sheets.at(0).toObject().value("name").toString(),
                                sheets.at(1).toObject().value("name").toString(),
                                sheets.at(2).toObject().value("name").toString()};
        QCOMPARE(names, (QStringList{"Sheet1", "Sheet2", "Sheet3"}));
        QCOMPARE(XlsReadBack::cellsOf(sheets.at(0).toObject()),
                 (QStringList{"0,0=代码", "0,1=名称", "1,0=600000", "1,1=浦发银行"}));
        QCOMPARE(XlsReadBack::cellsOf(sheets.at(1).toObject()), QStringList{"2,1=1,234"});
        QCOMPARE(XlsReadBack::cellsOf(sheets.at(2).toObject()), (QStringList{"0,0=首", "65535,255=角"}));
    }

    // As a table exports through it: header in row 1, body row r in row r + 2.
    void workbookWriterTableExport()
    {
        const QList<QStringList> table{{"代码", "名称"}, {"600000", "浦发银行"}, {"000001", ""}, {"", "平安"}};
        CExcelReader writer(false, nullptr);
        QVERIFY(writer.isValid() && writer.newfile());
        writer.addSheet();
        // The header is at index 0 of the table, so r + 1 puts it in row 1 and body row 0, at
        // index 1, in row 2. Empty texts are passed on too, and setData() must accept them.
        for (int r = 0; r < table.size(); ++r)
            for (int c = 0; c < table.at(r).size(); ++c)
                QVERIFY(writer.setData(1, r + 1, c + 1, table.at(r).at(c)));
        const QString path = m_dir.filePath(QStringLiteral("export.xls"));
        QVERIFY(writer.saveAs(path));
        QCOMPARE(XlsReadBack::cellsOf(readBook(path).value("sheets").toArray().at(0).toObject()),
                 XlsReadBack::cellsOf(table));
    }

    // A refused cell is never silently missing from a file: saving fails
    // until newfile() starts over.
    void workbookWriterRefusesCells_data()
    {
        QTest::addColumn<int>("sheet");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("length");
        QTest::newRow("sheet 0") << 0 << 1 << 1 << 1;
        // The test adds two sheets, so 3 is the first number past them.
        QTest::newRow("sheet not added") << 3 << 1 << 1 << 1;
        QTest::newRow("row 0") << 1 << 0 << 1 << 1;
        QTest::newRow("column 0") << 1 << 1 << 0 << 1;
        QTest::newRow("row 65,537") << 1 << 65537 << 1 << 1;
        QTest::newRow("column 257") << 1 << 1 << 257 << 1;
        // Subtracting 1 from INT_MIN to get an index from 0 would overflow, so the range has to be
        // checked on the number as given.
        QTest::newRow("most negative row") << 1 << INT_MIN << 1 << 1;
        QTest::newRow("most negative sheet") << INT_MIN << 1 << 1 << 1;
        QTest::newRow("text of 32,768 characters") << 2 << 1 << 1 << 32768;
    }
    void workbookWriterRefusesCells()
    {
        QFETCH(int, sheet);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(int, length);
        CExcelReader writer(false, nullptr);
        QVERIFY(writer.newfile());
        writer.addSheet();
        writer.addSheet();
        // With a good cell in the book, saveAs() below has something to write and still must fail
        // because of the refused one.
        QVERIFY(writer.setData(1, 1, 1, "good"));
        QVERIFY(!writer.setData(sheet, row, column, repeated(length, 'x')));
        QVERIFY(!writer.errorString().isEmpty());
        const QString path = m_dir.filePath(QStringLiteral("refusedcell.xls"));
        // The data row before this one ended with a successful save to the same path; without the
        // removal the exists() check below would find that file.
        QFile::remove(path);
        QVERIFY(!writer.saveAs(path));
        QVERIFY(!QFile::exists(path));

        // newfile() drops the sheets together with the refusal, so a sheet must be added before
        // setData() accepts a cell again.
        QVERIFY(writer.newfile());
        QCOMPARE(writer.sheetCount(), 0);
        writer.addSheet();
        QVERIFY(writer.setData(1, 1, 1, "again"));
        QVERIFY(writer.saveAs(path));
        QCOMPARE(XlsReadBack::cellsOf(readBook(path).value("sheets").toArray().at(0).toObject()),
                 QStringList{"0,0=again"});
    }

    // Without sheets: cells are refused, and saving writes one empty sheet.
    void workbookWriterWithoutSheets()
    {
        CExcelReader writer(false, nullptr);
        const QString path = m_dir.filePath(QStringLiteral("nosheet.xls"));
        // This save has to come before the refused cell, which makes the last saveAs() fail.
        QVERIFY(writer.saveAs(path));
        const QJsonArray sheets = readBook(path).value("sheets").toArray();
        QCOMPARE(sheets.size(), 1);
        QVERIFY(XlsReadBack::cellsOf(sheets.at(0).toObject()).isEmpty());
        // The empty sheet in the saved file was not added to the writer, so sheet 1 still does not
        // exist for setData().
        QVERIFY(!writer.setData(1, 1, 1, "x"));
        QVERIFY(!writer.saveAs(path));
    }

    void workbookWriterFailsOnUnwritablePath()
    {
        CExcelReader writer(false, nullptr);
        writer.addSheet();
        QVERIFY(writer.setData(1, 1, 1, "x"));
        QVERIFY(!writer.saveAs(m_dir.filePath(QStringLiteral("missing/x.xls"))));
        QVERIFY(!writer.errorString().isEmpty());
    }

    void workbookWriterBelongsToItsParent()
    {
        auto* owner = new QObject;
        // A QPointer turns null when its object is destroyed, so it can still be asked after the
        // delete. The writer is on the heap because its parent deletes it.
        QPointer<CExcelReader> writer = new CExcelReader(true, owner);
        QCOMPARE(writer->parent(), owner);
        delete owner;
        QVERIFY(writer.isNull());
    }
};

// Q_OBJECT is used in a .cpp file here, so the moc output has to be included after the class
// definition.
VANTREL_TEST_MAIN(TestExcelWriters)
#include "tst_ExcelWriters.moc"
