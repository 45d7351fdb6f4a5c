#include "CXlsStringTable.h"

#include <algorithm>
#include <vector>

#include "CBiffStream.h"

namespace Quennet {

namespace {

constexpr quint16 RecordSst = 0x00FC;
constexpr quint16 RecordContinue = 0x003C;
constexpr quint16 RecordExtSst = 0x00FF;
constexpr int StringHeaderSize = 3;  // character count and option byte
constexpr int RecordHeaderSize = 4;

// Where a string starts: its record and its offset in that record's data.
struct CStringStart
{
    int record;
    int offset;
};

} // namespace

quint32 CXlsStringTable::add(const QString& text)
{
    ++m_nReferences;
    const auto it = m_indexByText.constFind(text);
    if (it != m_indexByText.constEnd())
        return it.value();
    const quint32 index = static_cast<quint32>(m_texts.size());
    m_indexByText.insert(text, index);
    m_texts.append(text);
    return index;
}

int CXlsStringTable::bucketSize() const
{
    return std::max(8, m_texts.size() / 128 + 1);
}

void CXlsStringTable::write(CBiffStream& stream) const
{
    // The record data parts: the SST's first, then each CONTINUE's.
    std::vector<QByteArray> records(1);
    CBiffStream::putU32(records[0], m_nReferences);
    CBiffStream::putU32(records[0], static_cast<quint32>(m_texts.size()));

    const int bucket = bucketSize();
    std::vector<CStringStart> bucketStarts;
    for (int index = 0; index < m_texts.size(); ++index) {
        const QString& text = m_texts.at(index);
        const bool wide = !CBiffStream::isCompressible(text);
        const int charSize = wide ? 2 : 1;
        // A string's header is never split, and a record ends rather than
        // hold a header without any of the string's characters.
        if (records.back().size() + StringHeaderSize + charSize > CBiffStream::MaxRecordData)
            records.emplace_back();
        if (index % bucket == 0)
            bucketStarts.push_back({int(records.size()) - 1, records.back().size()});
        CBiffStream::putU16(records.back(), static_cast<quint16>(text.size()));
        CBiffStream::putU8(records.back(), wide ? 1 : 0);

        int written = 0;
        while (written < text.size()) {
            int fit = (CBiffStream::MaxRecordData - records.back().size()) / charSize;
            int take = std::min(fit, text.size() - written);
            // Keep a surrogate pair in one record so that each part decodes.
            if (take > 0 && take < text.size() - written && text.at(written + take - 1).isHighSurrogate())
                --take;
            if (take == 0) {
                // The rest goes on in a CONTINUE record, which begins with the
                // option byte again.
                records.emplace_back();
                CBiffStream::putU8(records.back(), wide ? 1 : 0);
                continue;
            }
            CBiffStream::putChars(records.back(), text, written, take, wide);
            written += take;
        }
    }

    // Stream position of each record's header.
    std::vector<int> recordPositions;
    int position = stream.size();
    for (const QByteArray& data : records) {
        recordPositions.push_back(position);
        position += RecordHeaderSize + data.size();
    }
    stream.appendRecord(RecordSst, records[0]);
    for (size_t i = 1; i < records.size(); ++i)
        stream.appendRecord(RecordContinue, records[i]);

    // EXTSST: per bucket, the stream position of its first string and that
    // string's offset in its record, both counting the record header.
    QByteArray index;
    CBiffStream::putU16(index, static_cast<quint16>(bucket));
    for (const CStringStart& start : bucketStarts) {
        CBiffStream::putU32(index, static_cast<quint32>(recordPositions[start.record] + RecordHeaderSize + start.offset));
        CBiffStream::putU16(index, static_cast<quint16>(RecordHeaderSize + start.offset));
        CBiffStream::putU16(index, 0);
    }
    stream.appendRecord(RecordExtSst, index);
}

} // namespace Quennet
