/*
 * Builds compound documents around a single stream and has an independent reader take them apart
 * again. The stream test writes the document and the original bytes to a temporary directory, and
 * the script compares them and checks the sector structure. Its sizes sit on both sides of each
 * point where the layout changes. A second test covers arguments that write() must refuse.
 */
#include <random>

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include "CCompoundFileWriter.h"
#include "VantrelTest.h"
#include "XlsReadBack.h"

using Quennet::CCompoundFileWriter;

namespace {

// The size is also the seed, and std::mt19937 yields a fixed sequence for a seed, so a failing row
// fails with the same bytes again. Random content makes swapped or repeated sectors visible, which
// a constant fill would hide.
QByteArray randomBytes(int size)
{
    std::mt19937 random(size);
    QByteArray bytes(size, '\0');
    for (char& b : bytes)
        b = char(random() & 0xFF);
    return bytes;
}

// The file is closed when the function returns, so its content is written out before the reader
// process opens it.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestCompoundFileWriter : public QObject
{
    Q_OBJECT

private slots:
    // The stream comes back byte for byte through the reader, and every
    // sector of the document is accounted for: around the mini-stream cut-off
    // (4096 bytes) and where the FAT outgrows the header's 109 entries and
    // then a first DIFAT sector.
    void streamReadsBack_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("1 byte") << 1;
        QTest::newRow("one mini sector") << 64;
        QTest::newRow("one mini sector and a byte") << 65;
        QTest::newRow("largest mini stream") << 4095;
        QTest::newRow("smallest sector stream") << 4096;
        QTest::newRow("sector stream and a byte") << 4097;
        // A FAT sector describes 128 sectors: 126 of data, one for the directory and the FAT
        // sector itself fill it exactly. One more data sector needs a second one.
        QTest::newRow("one FAT sector full") << 126 * 512;
        QTest::newRow("two FAT sectors") << 127 * 512;
        // 13842 data sectors, one directory and 109 FAT sectors make 13952, which is 109 * 128.
        QTest::newRow("109 FAT sectors") << 13842 * 512;
        QTest::newRow("110 FAT sectors, one DIFAT sector") << 13843 * 512;
        // The 100 extra bytes make 29972 data sectors. With the directory they need 237 FAT
        // sectors, one more than the 109 in the header and 127 in a first DIFAT sector can list.
        QTest::newRow("two DIFAT sectors") << 29971 * 512 + 100;
    }
    void streamReadsBack()
    {
        QFETCH(int, size);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray stream = randomBytes(size);
        const QByteArray document = CCompoundFileWriter::build(QStringLiteral("Workbook"), stream);
        QVERIFY(!document.isEmpty());
        // A 512-byte header is followed by whole sectors of the same size.
        QCOMPARE(document.size() % 512, 0);
        QVERIFY(writeFile(dir.filePath("document"), document));
        QVERIFY(writeFile(dir.filePath("stream"), stream));

        QString error;
        const QJsonObject result =
            XlsReadBack::run({QStringLiteral("stream"), dir.filePath("document"), dir.filePath("stream")}, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(result.value("length").toInt(), size);
        QVERIFY(result.value("equal").toBool());
    }

    void refusesWhatDoesNotFit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("openDevice");
        QTest::newRow("empty name") << QString() << true;
        // A directory entry has room for 32 UTF-16 units including the closing null, so 31
        // characters are the limit.
        QTest::newRow("name of 32 characters") << QString(32, 'n') << true;
        QTest::newRow("device not open") << QStringLiteral("Workbook") << false;
    }
    void refusesWhatDoesNotFit()
    {
        QFETCH(QString, name);
        QFETCH(bool, openDevice);
        QByteArray target;
        QBuffer buffer(&target);
        if (openDevice)
            buffer.open(QIODevice::WriteOnly);
        // Data and the other arguments are valid in each row, so a refusal comes from the one
        // property the row names.
        QVERIFY(!CCompoundFileWriter::write(&buffer, name, QByteArray("data")));
        QVERIFY(!CCompoundFileWriter::write(nullptr, QStringLiteral("Workbook"), QByteArray("data")));
    }
};

VANTREL_TEST_MAIN(TestCompoundFileWriter)
#include "tst_CCompoundFileWriter.moc"
