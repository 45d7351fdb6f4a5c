// VANTREL_TSAN_SAFE: no threads.
#include <vector>

#include "CBiffStream.h"
#include "CXlsStringTable.h"
#include "VantrelTest.h"

using namespace Quennet;

namespace {

// One record as cut from the stream: two bytes of type, two bytes of length, then the data.
// position counts from the start of the stream, which is what the index refers to, while data
// leaves out the four header bytes.
struct CRecord
{
    quint16 type;
    int position;  // of the record header in the stream
    QByteArray data;
};

// Reads size bytes in little-endian order, at most four: starting from the last byte, 0xFC 0x00
// gives 0x00FC. The cast to quint8 keeps bytes above 0x7F from being sign-extended.
quint32 readU(const QByteArray& bytes, int at, int size)
{
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | quint8(bytes.at(at + i));
    return value;
}

std::vector<CRecord> recordsOf(const QByteArray& stream)
{
    std::vector<CRecord> records;
    // The condition guarantees a whole header before type and length are read. mid() shortens data
    // if a length runs past the end, and the loop then stops.
    for (int at = 0; at + 4 <= stream.size();) {
        const int length = int(readU(stream, at + 2, 2));
        records.push_back({quint16(readU(stream, at, 2)), at, stream.mid(at + 4, length)});
        at += 4 + length;
    }
    return records;
}

// The appended number keeps the texts distinct, so the table cannot merge them: a count of 2 and a
// length of 3 with 'a' give "aaa0" and "aaa1".
QStringList textsOfSizes(int count, int length, QChar c)
{
    QStringList texts;
    for (int i = 0; i < count; ++i)
        texts << QString(length, c) + QString::number(i);
    return texts;
}

} // namespace

class TestXlsStringTable : public QObject
{
    Q_OBJECT

private slots:
    // Indexes follow the order of first appearance. A repeated text returns its old index and
    // raises the reference count but not the unique count, hence 4 against 3.
    void eachTextOnce()
    {
        CXlsStringTable table;
        QCOMPARE(table.add("买入"), 0u);
        QCOMPARE(table.add("卖出"), 1u);
        QCOMPARE(table.add("买入"), 0u);
        QCOMPARE(table.add("buy"), 2u);
        QCOMPARE(table.uniqueCount(), 3);
        QCOMPARE(table.referenceCount(), 4u);
        QCOMPARE(table.text(1), QStringLiteral("卖出"));
    }

    // The table as written: an SST and CONTINUE records none longer than the
    // format allows, then an EXTSST whose every bucket points at the header
    // of its first string, by stream position and by offset in its record.
    void layoutAndIndex_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("none") << QStringList();
        QTest::newRow("five") << textsOfSizes(5, 3, 'a');
        QTest::newRow("eight, one bucket") << textsOfSizes(8, 3, 'a');
        QTest::newRow("nine, two buckets") << textsOfSizes(9, 3, 'a');
        // Each text takes about 5,000 bytes at two bytes per character, so two do not fit in one
        // record of 8224 and texts have to continue in the next.
        QTest::newRow("long wide texts across records") << textsOfSizes(40, 2500, QChar(0x4E2D));
        QTest::newRow("long compressed texts across records") << textsOfSizes(40, 5000, 'x');
        // With 128 buckets at most, 20,000 texts need at least 157 per bucket instead of the usual
        // 8.
        QTest::newRow("20,000 texts, buckets of more than 8") << textsOfSizes(20000, 6, QChar(0x6587));
    }
    void layoutAndIndex()
    {
        QFETCH(QStringList, texts);
        CXlsStringTable table;
        // Adding each text twice separates the two counters at the start of the SST: the first
        // must be 2n and the second n.
        for (const QString& text : texts) {
            table.add(text);
            table.add(text);
        }
        CBiffStream stream;
        // These 20 bytes, header included, move the SST away from position 0. An index that
        // counted from the start of the table instead of the stream would then be wrong.
        stream.appendRecord(0x0809, QByteArray(16, '\0'));  // something before, as in a workbook
        table.write(stream);
        const std::vector<CRecord> records = recordsOf(stream.bytes());
        QCOMPARE(records.at(0).type, quint16(0x0809));
        QCOMPARE(records.at(1).type, quint16(0x00FC));
        QCOMPARE(readU(records.at(1).data, 0, 4), quint32(2 * texts.size()));
        QCOMPARE(readU(records.at(1).data, 4, 4), quint32(texts.size()));
        // The first two records and the last have their own checks; whatever lies between must be
        // a CONTINUE. With no texts there is nothing between them.
        for (size_t i = 2; i + 1 < records.size(); ++i)
            QCOMPARE(records.at(i).type, quint16(0x003C));
        for (const CRecord& record : records)
            QVERIFY(record.data.size() <= 8224);
        const CRecord& index = records.back();
        QCOMPARE(index.type, quint16(0x00FF));

        const int bucket = int(readU(index.data, 0, 2));
        QVERIFY(bucket >= 8);
        // The index data starts with two bytes for the bucket size. Each bucket then takes eight:
        // a four-byte stream position, a two-byte offset and two bytes not checked here.
        const int buckets = (index.data.size() - 2) / 8;
        QCOMPARE(index.data.size(), 2 + 8 * buckets);
        QVERIFY(buckets <= 128);
        // Division rounded up: nine texts in buckets of eight give (9 + 7) / 8 = 2, and no texts
        // give 0.
        QCOMPARE(buckets, (texts.size() + bucket - 1) / bucket);
        for (int b = 0; b < buckets; ++b) {
            const int position = int(readU(index.data, 2 + 8 * b, 4));
            const int offset = int(readU(index.data, 6 + 8 * b, 2));
            const CRecord* holder = nullptr;
            // Finds the record whose bytes, header included, contain the position. holder stays
            // null if the position points outside the stream.
            for (const CRecord& record : records) {
                if (record.position <= position && position < record.position + 4 + record.data.size())
                    holder = &record;
            }
            QVERIFY(holder && (holder->type == 0x00FC || holder->type == 0x003C));
            QCOMPARE(offset, position - holder->position);
            // The string header lies whole in the record, with its first character.
            const QString& expected = texts.at(b * bucket);
            // The stored offset counts from the record header, but data begins four bytes later.
            const int at = offset - 4;
            QVERIFY(at + 4 <= holder->data.size());
            QCOMPARE(int(readU(holder->data, at, 2)), expected.size());
            // After the two-byte length comes a flag byte. Its lowest bit tells whether characters
            // take two bytes or one, which decides how the first one is read.
            const bool wide = holder->data.at(at + 2) & 1;
            const QChar first = wide ? QChar(quint16(readU(holder->data, at + 3, 2))) : QChar(quint8(holder->data.at(at + 3)));
            QCOMPARE(first, expected.at(0));
        }
    }
};

VANTREL_TEST_GUILESS_MAIN(TestXlsStringTable)
#include "tst_CXlsStringTable.moc"
