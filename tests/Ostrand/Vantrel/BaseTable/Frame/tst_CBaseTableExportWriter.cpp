#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include "../../../Quennet/XlsReadBack.h"
#include "CBaseTableExportWriter.h"
#include "FileSizeLimit.h"
#include "TestFiles.h"
#include "VantrelTest.h"

using namespace UW;
using Cell = CBaseTableExportWriter::Cell;
using Format = CBaseTableExportWriter::EFormat;

Q_DECLARE_METATYPE(CBaseTableExportWriter::EFormat)
Q_DECLARE_METATYPE(QVariant::Type)

using VantrelTest::writeFile;
using VantrelTest::contentOf;

namespace {

// A device that keeps every write apart, and fails the writes from
// failFrom on (counted from 0; -1 never).
class CChunkDevice : public QIODevice
{
public:
    explicit CChunkDevice(int failFrom = -1)
        : m_nFailFrom(failFrom)
    {
        open(QIODevice::WriteOnly);
    }

    QList<QByteArray> chunks;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override
    {
        if (m_nFailFrom >= 0 && chunks.size() >= m_nFailFrom)
            return -1;
        chunks << QByteArray(data, int(length));
        return length;
    }

private:
    int m_nFailFrom;
};

// rows rows of two columns: "n<r>" as a text and 1,234 * r as a grouped int.
CBaseTableExportWriter numberedWriter(int rows)
{
    return CBaseTableExportWriter({QStringLiteral("名称"), QStringLiteral("数量")}, rows, [](int r) {
        return QVector<Cell>{{QStringLiteral("n%1").arg(r), QVariant::String},
                             {QLocale(QLocale::English).toString(1234 * r), QVariant::Int}};
    });
}

// A writer over fixed rows of cells.
CBaseTableExportWriter writerOf(const QStringList& header, const QVector<QVector<Cell>>& rows)
{
    return CBaseTableExportWriter(header, rows.size(), [rows](int r) { return rows.at(r); });
}

} // namespace

class TestCBaseTableExportWriter : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString pathOf(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void formatOfPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Format>("format");
        QTest::newRow("txt") << "/a/x.txt" << CBaseTableExportWriter::EF_TEXT;
        QTest::newRow("TXT") << "/a/x.TXT" << CBaseTableExportWriter::EF_TEXT;
        QTest::newRow("Csv") << "x.Csv" << CBaseTableExportWriter::EF_CSV;
        QTest::newRow("xLS") << "/a.b/x.xLS" << CBaseTableExportWriter::EF_XLS;
        QTest::newRow("dat") << "/a/x.dat" << CBaseTableExportWriter::EF_NONE;
        QTest::newRow("no ending") << "/a/txt" << CBaseTableExportWriter::EF_NONE;
        QTest::newRow("ending in the directory") << "/a.txt/x" << CBaseTableExportWriter::EF_NONE;
        QTest::newRow("txt then more") << "/a/x.txt.bak" << CBaseTableExportWriter::EF_NONE;
    }
    void formatOfPath()
    {
        QFETCH(QString, path);
        QFETCH(Format, format);
        QCOMPARE(CBaseTableExportWriter::formatOfPath(path), format);
    }

    // The three filters of the export dialog, and what is no such filter.
    void formatOfFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<Format>("format");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("text") << "Text files (*.txt)" << CBaseTableExportWriter::EF_TEXT << ".txt";
        QTest::newRow("csv") << "Excel Files(*.csv)" << CBaseTableExportWriter::EF_CSV << ".csv";
        QTest::newRow("xls") << "Excel Files(*.xls)" << CBaseTableExportWriter::EF_XLS << ".xls";
        QTest::newRow("empty") << "" << CBaseTableExportWriter::EF_NONE << "";
        QTest::newRow("all files") << "All files (*)" << CBaseTableExportWriter::EF_NONE << "";
        QTest::newRow("two patterns") << "Texts (*.txt *.csv)" << CBaseTableExportWriter::EF_NONE << "";
    }
    void formatOfFilter()
    {
        QFETCH(QString, filter);
        QFETCH(Format, format);
        QFETCH(QString, suffix);
        QCOMPARE(CBaseTableExportWriter::formatOfFilter(filter), format);
        QCOMPARE(CBaseTableExportWriter::suffixOf(format), suffix);
    }

    // Grouping blanks and commas leave the numeric types only.
    void filterSymbol_data()
    {
        QTest::addColumn<QVariant::Type>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("int") << QVariant::Int << "1,234" << "1234";
        QTest::newRow("uint") << QVariant::UInt << "1 234 567" << "1234567";
        QTest::newRow("long long") << QVariant::LongLong << "-12,345,678,901" << "-12345678901";
        QTest::newRow("unsigned long long") << QVariant::ULongLong << "9, 9" << "99";
        QTest::newRow("double") << QVariant::Double << "1,234.50" << "1234.50";
        QTest::newRow("string keeps") << QVariant::String << "a, b" << "a, b";
        QTest::newRow("invalid keeps") << QVariant::Invalid << "1,234" << "1,234";
        QTest::newRow("bool keeps") << QVariant::Bool << "1 ,2" << "1 ,2";
    }
    void filterSymbol()
    {
        QFETCH(QVariant::Type, type);
        QFETCH(QString, text);
        QFETCH(QString, cleaned);
        CBaseTableExportWriter::filterSymbol(text, type);
        QCOMPARE(text, cleaned);
    }

    void csvField_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        QTest::newRow("plain") << "abc" << "abc";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("blank and tab stay") << " a\tb " << " a\tb ";
        QTest::newRow("comma") << "a,b" << "\"a,b\"";
        QTest::newRow("two quotes become four") << "say \"hi\"" << "\"say \"\"hi\"\"\"";
        QTest::newRow("quote and comma") << "\"a\",b" << "\"\"\"a\"\",b\"";
        QTest::newRow("line feed") << "a\nb" << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb" << "\"a\rb\"";
        QTest::newRow("chinese") << "浦发银行" << "浦发银行";
    }
    void csvField()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(CBaseTableExportWriter::csvField(text), field);
    }

    // Header and 999 rows, then 1000 rows, each with a final line break;
    // the rest without one.
    void textIsWrittenInChunksOfAThousandLines()
    {
        CBaseTableExportWriter writer = numberedWriter(2500);
        CChunkDevice device;
        QVERIFY(writer.writeText(CBaseTableExportWriter::EF_TEXT, &device));
        QCOMPARE(device.chunks.size(), 3);
        const QList<int> lineBreaks{1000, 1000, 500};
        for (int i = 0; i < 3; ++i)
            QCOMPARE(device.chunks.at(i).count('\n'), lineBreaks.at(i));
        QVERIFY(device.chunks.at(0).startsWith(QStringLiteral("名称\t数量\nn0\t0\nn1\t1234\n").toUtf8()));
        QVERIFY(device.chunks.at(0).endsWith("\nn998\t1231532\n"));
        QVERIFY(device.chunks.at(1).startsWith("n999\t1232766\n"));
        QVERIFY(device.chunks.at(2).endsWith("\nn2499\t3083766"));
    }

    // A line count that is a multiple of the chunk size ends with a break;
    // a header alone is one line without.
    void chunkBoundaries_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("chunks");
        QTest::addColumn<bool>("endsWithBreak");
        QTest::newRow("no rows") << 0 << 1 << false;
        QTest::newRow("998 rows") << 998 << 1 << false;
        QTest::newRow("999 rows") << 999 << 1 << true;
        QTest::newRow("1000 rows") << 1000 << 2 << false;
        QTest::newRow("1999 rows") << 1999 << 2 << true;
    }
    void chunkBoundaries()
    {
        QFETCH(int, rows);
        QFETCH(int, chunks);
        QFETCH(bool, endsWithBreak);
        CChunkDevice device;
        QVERIFY(numberedWriter(rows).writeText(CBaseTableExportWriter::EF_CSV, &device));
        QCOMPARE(device.chunks.size(), chunks);
        QCOMPARE(device.chunks.last().endsWith('\n'), endsWithBreak);
        int lines = 0;
        for (const QByteArray& chunk : device.chunks)
            lines += chunk.count('\n');
        QCOMPARE(lines, endsWithBreak ? rows + 1 : rows);
    }

    // A failed chunk is a failed export, not a success with a short file.
    void failedChunkFails()
    {
        CChunkDevice device(1);
        CBaseTableExportWriter writer = numberedWriter(2500);
        QVERIFY(!writer.writeText(CBaseTableExportWriter::EF_TEXT, &device));
        QCOMPARE(device.chunks.size(), 1);
        CChunkDevice spare;
        QVERIFY(!writer.writeText(CBaseTableExportWriter::EF_XLS, &spare));
        QVERIFY(spare.chunks.isEmpty());
    }

    // Numbers lose their grouping in both text formats; the comma-separated
    // one quotes header and cells by one rule.
    void textFiles_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("txt") << CBaseTableExportWriter::EF_TEXT
                             << QByteArray("code\tname, short\tqty\n600000\ta,b\t1234\n7\tsay \"hi\"\t-5");
        QTest::newRow("csv") << CBaseTableExportWriter::EF_CSV
                             << QByteArray("code,\"name, short\",qty\n600000,\"a,b\",1234\n"
                                           "7,\"say \"\"hi\"\"\",-5");
    }
    void textFiles()
    {
        QFETCH(Format, format);
        QFETCH(QByteArray, content);
        CBaseTableExportWriter writer = writerOf(
            {"code", "name, short", "qty"},
            {{{"600000", QVariant::String}, {"a,b", QVariant::String}, {"1,234", QVariant::Int}},
             {{"7", QVariant::String}, {"say \"hi\"", QVariant::String}, {"- 5", QVariant::Double}}});
        const QString path = pathOf(QStringLiteral("text%1").arg(int(format)));
        writeFile(path, "an older and much longer file that is replaced as a whole");
        QVERIFY(writer.write(format, path));
        QCOMPARE(contentOf(path), content);
        QVERIFY(writer.errorString().isEmpty());
    }

    // A tab or a line break inside a .txt field would split it and shift
    // every column after it: each is written as a space, in header and cells.
    // The .csv keeps them inside quotes.
    void textFieldsKeepTheirColumns_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QByteArray>("txt");
        QTest::addColumn<QByteArray>("csv");
        QTest::newRow("tab") << "a\tb" << QByteArray("h1\th 2\na b\tlast") << QByteArray("h1,h\t2\na\tb,last");
        QTest::newRow("line feed") << "a\nb" << QByteArray("h1\th 2\na b\tlast")
                                   << QByteArray("h1,h\t2\n\"a\nb\",last");
        QTest::newRow("CR LF") << "a\r\nb" << QByteArray("h1\th 2\na  b\tlast")
                               << QByteArray("h1,h\t2\n\"a\r\nb\",last");
        QTest::newRow("plain") << "ab" << QByteArray("h1\th 2\nab\tlast") << QByteArray("h1,h\t2\nab,last");
    }
    void textFieldsKeepTheirColumns()
    {
        QFETCH(QString, cell);
        QFETCH(QByteArray, txt);
        QFETCH(QByteArray, csv);
        CBaseTableExportWriter writer
            = writerOf({"h1", "h\t2"}, {{{cell, QVariant::String}, {"last", QVariant::String}}});
        CChunkDevice text;
        QVERIFY(writer.writeText(CBaseTableExportWriter::EF_TEXT, &text));
        QCOMPARE(text.chunks.join(), txt);
        CChunkDevice comma;
        QVERIFY(writer.writeText(CBaseTableExportWriter::EF_CSV, &comma));
        QCOMPARE(comma.chunks.join(), csv);
    }

    // Half a surrogate pair cannot be encoded: it comes out as "?" wherever
    // it stands, at the very end of the file as before a line break.
    void loneSurrogateComesOutInTheLastRowToo_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<QChar>("half");
        QTest::newRow("txt, high half") << CBaseTableExportWriter::EF_TEXT << QChar(0xD83D);
        QTest::newRow("txt, low half") << CBaseTableExportWriter::EF_TEXT << QChar(0xDE00);
        QTest::newRow("csv, high half") << CBaseTableExportWriter::EF_CSV << QChar(0xD83D);
    }
    void loneSurrogateComesOutInTheLastRowToo()
    {
        QFETCH(Format, format);
        QFETCH(QChar, half);
        const QString pair = QString::fromUcs4(U"\U0001F600", 1);
        CBaseTableExportWriter writer = writerOf({"h"}, {{{QStringLiteral("a") + half, QVariant::String}},
                                                         {{QStringLiteral("b") + pair, QVariant::String}},
                                                         {{QStringLiteral("c") + half, QVariant::String}}});
        CChunkDevice device;
        QVERIFY(writer.writeText(format, &device));
        QCOMPARE(device.chunks.join(), (QStringLiteral("h\na?\nb") + pair + QStringLiteral("\nc?")).toUtf8());
    }

    // Whatever cannot be written leaves the file that is there untouched.
    void failureKeepsTheExistingFile()
    {
        const QString path = pathOf(QStringLiteral("kept"));
        writeFile(path, "kept");
        QVERIFY(!numberedWriter(3).write(CBaseTableExportWriter::EF_NONE, path));
        QCOMPARE(contentOf(path), QByteArray("kept"));

        // More rows than a legacy sheet holds: both spreadsheet writers refuse.
        CBaseTableExportWriter tooLong = numberedWriter(65536);
        QVERIFY(!tooLong.write(CBaseTableExportWriter::EF_XLS, path));
        QVERIFY(!tooLong.errorString().isEmpty());
        QCOMPARE(contentOf(path), QByteArray("kept"));

        const QString nowhere = pathOf(QStringLiteral("no/such/dir/x.txt"));
        QVERIFY(!numberedWriter(3).write(CBaseTableExportWriter::EF_TEXT, nowhere));
        QVERIFY(!QFile::exists(nowhere));
    }

    // A table beyond a legacy sheet's rows (the header is one of them) or
    // columns is refused before a single cell is read.
    void refusedSpreadsheetReadsNoCell_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::newRow("65,536 rows and the header") << 65536 << 2;
        QTest::newRow("a million rows") << 1000000 << 4;
        QTest::newRow("257 columns") << 1 << 257;
    }
    void refusedSpreadsheetReadsNoCell()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QStringList header;
        for (int c = 0; c < columns; ++c)
            header << QStringLiteral("h%1").arg(c);
        int reads = 0;
        CBaseTableExportWriter writer(header, rows, [&reads, columns](int) {
            ++reads;
            return QVector<Cell>(columns, Cell{QStringLiteral("x"), QVariant::String});
        });
        const QString path = pathOf(QStringLiteral("wide.xls"));
        writeFile(path, "kept");
        QVERIFY(!writer.write(CBaseTableExportWriter::EF_XLS, path));
        QCOMPARE(reads, 0);
        QVERIFY(!writer.errorString().isEmpty());
        QCOMPARE(contentOf(path), QByteArray("kept"));
    }

    // A small export stays in the file's buffer until the end: the write
    // that fails there (a full disk, a quota) is a failed export, and the
    // file already at the path stays whole.
    void failedLastWriteKeepsTheExistingFile_data()
    {
        QTest::addColumn<Format>("format");
        QTest::newRow("txt") << CBaseTableExportWriter::EF_TEXT;
        QTest::newRow("csv") << CBaseTableExportWriter::EF_CSV;
        QTest::newRow("xls") << CBaseTableExportWriter::EF_XLS;
    }
    void failedLastWriteKeepsTheExistingFile()
    {
        QFETCH(Format, format);
        const QString path = pathOf(QStringLiteral("full%1").arg(int(format)));
        writeFile(path, "the previous export");
        // 50 rows need some 600 bytes as text and some kilobytes as a sheet.
        const int result = VantrelTest::runWithFileSizeLimit(
            200, [&] { return numberedWriter(50).write(format, path); });
        QCOMPARE(result, 0);
        QCOMPARE(contentOf(path), QByteArray("the previous export"));
        // No temporary file is left beside it.
        QCOMPARE(QDir(m_dir.path()).entryList({QFileInfo(path).fileName() + QLatin1Char('*')}, QDir::Files).size(), 1);
        QCOMPARE(VantrelTest::runWithFileSizeLimit(1 << 20, [&] { return numberedWriter(50).write(format, path); }), 1);
    }

    // Every cell comes back from the spreadsheet as cleaned text, the header
    // row first, Chinese texts included.
    void spreadsheetReadsBack()
    {
        const QStringList header{"代码", "名称", "最新价", "成交量"};
        const QVector<QVector<Cell>> rows{
            {{"600000", QVariant::String}, {"浦发银行", QVariant::String}, {"7.85", QVariant::Double},
             {"1,234", QVariant::Int}},
            {{"000001", QVariant::String}, {"平安银行, A", QVariant::String}, {"1 234.5", QVariant::Double},
             {"12,345,678", QVariant::LongLong}},
            {{"", QVariant::String}, {"\"引号\"", QVariant::String}, {"", QVariant::Double}, {"0", QVariant::Int}}};
        const QString path = pathOf(QStringLiteral("book.xls"));
        QVERIFY(writerOf(header, rows).write(CBaseTableExportWriter::EF_XLS, path));

        QString error;
        const QJsonObject book = XlsReadBack::run({QStringLiteral("book"), path}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QJsonArray sheets = book.value(QStringLiteral("sheets")).toArray();
        QCOMPARE(sheets.size(), 1);
        const QList<QStringList> expected{header,
                                          {"600000", "浦发银行", "7.85", "1234"},
                                          {"000001", "平安银行, A", "1234.5", "12345678"},
                                          {"", "\"引号\"", "", "0"}};
        QCOMPARE(XlsReadBack::cellsOf(sheets.at(0).toObject()), XlsReadBack::cellsOf(expected));
    }

    // The clipboard text: raw texts, tab-separated, every line ending in a
    // break, nothing quoted or cleaned.
    void tabText_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("text");
        QTest::newRow("no rows") << 0 << QStringLiteral("名称\t数量\n");
        QTest::newRow("three rows") << 3 << QStringLiteral("名称\t数量\nn0\t0\nn1\t1,234\nn2\t2,468\n");
    }
    void tabText()
    {
        QFETCH(int, rows);
        QFETCH(QString, text);
        QCOMPARE(numberedWriter(rows).tabText(), text);
    }
};

VANTREL_TEST_GUILESS_MAIN(TestCBaseTableExportWriter)
#include "tst_CBaseTableExportWriter.moc"
