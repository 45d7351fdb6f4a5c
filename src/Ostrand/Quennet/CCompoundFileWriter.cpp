#include "CCompoundFileWriter.h"

#include <QBuffer>
#include <QIODevice>

#include "CBiffStream.h"

namespace Quennet {

namespace {

constexpr quint32 SectorSize = 512;
constexpr quint32 MiniSectorSize = 64;
constexpr quint32 MiniStreamCutoff = 4096;
constexpr quint32 EntriesPerSector = SectorSize / 4;
constexpr quint32 HeaderDifatEntries = 109;
constexpr quint32 DirectoryEntrySize = 128;

constexpr quint32 FreeSector = 0xFFFFFFFF;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FatSector = 0xFFFFFFFD;
constexpr quint32 DifatSector = 0xFFFFFFFC;
constexpr quint32 NoStream = 0xFFFFFFFF;

quint32 sectorsFor(quint64 bytes, quint32 unit)
{
    return quint32((bytes + unit - 1) / unit);
}

// Where everything goes, in sector numbers: the data sectors (the stream
// itself, or the mini stream holding it), the mini FAT, one directory sector,
// the FAT and the DIFAT, in this order.
struct CLayout
{
    bool mini = false;
    quint32 miniSectors = 0;  // mini sectors of the stream
    quint32 dataSectors = 0;
    quint32 miniFatSectors = 0;
    quint32 fatSectors = 0;
    quint32 difatSectors = 0;

    quint32 miniFatStart() const { return dataSectors; }
    quint32 directoryStart() const { return dataSectors + miniFatSectors; }
    quint32 fatStart() const { return directoryStart() + 1; }
    quint32 difatStart() const { return fatStart() + fatSectors; }
    quint32 totalSectors() const { return difatStart() + difatSectors; }
};

CLayout layoutFor(quint32 streamSize)
{
    CLayout l;
    l.mini = streamSize < MiniStreamCutoff;
    if (l.mini) {
        l.miniSectors = sectorsFor(streamSize, MiniSectorSize);
        l.dataSectors = sectorsFor(quint64(l.miniSectors) * MiniSectorSize, SectorSize);
        l.miniFatSectors = sectorsFor(quint64(l.miniSectors) * 4, SectorSize);
    } else {
        l.dataSectors = sectorsFor(streamSize, SectorSize);
    }
    // The FAT maps its own sectors and the DIFAT's too.
    for (l.fatSectors = 1;; ++l.fatSectors) {
        l.difatSectors = l.fatSectors > HeaderDifatEntries
                             ? sectorsFor(l.fatSectors - HeaderDifatEntries, EntriesPerSector - 1)
                             : 0;
        if (quint64(l.fatSectors) * EntriesPerSector >= l.totalSectors())
            return l;
    }
}

// A chain of count sectors from first on, ending the chain.
void chain(QByteArray& table, quint32 first, quint32 count)
{
    for (quint32 i = 0; i < count; ++i) {
        const quint32 next = i + 1 < count ? first + i + 1 : EndOfChain;
        const int at = int((first + i) * 4);
        for (int b = 0; b < 4; ++b)
            table[at + b] = char((next >> (8 * b)) & 0xFF);
    }
}

void putEntryAt(QByteArray& table, quint32 index, quint32 value)
{
    for (int b = 0; b < 4; ++b)
        table[int(index * 4) + b] = char((value >> (8 * b)) & 0xFF);
}

QByteArray directoryEntry(const QString& name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray entry;
    for (const QChar c : name)
        CBiffStream::putU16(entry, c.unicode());
    entry.append(QByteArray(64 - entry.size(), '\0'));
    CBiffStream::putU16(entry, name.isEmpty() ? 0 : quint16((name.size() + 1) * 2));  // with the terminating 0
    CBiffStream::putU8(entry, type);
    CBiffStream::putU8(entry, type ? 1 : 0);  // black: a tree of one node; unused entries are all zero
    CBiffStream::putU32(entry, NoStream);
    CBiffStream::putU32(entry, NoStream);
    CBiffStream::putU32(entry, child);
    entry.append(QByteArray(16 + 4 + 8 + 8, '\0'));  // class id, state bits, creation and change times
    CBiffStream::putU32(entry, start);
    CBiffStream::putU32(entry, size);
    CBiffStream::putU32(entry, 0);
    return entry;
}

} // namespace

bool CCompoundFileWriter::write(QIODevice* device, const QString& streamName, const QByteArray& stream)
{
    if (!device || !device->isWritable() || streamName.isEmpty() || streamName.size() > 31)
        return false;
    const quint32 streamSize = quint32(stream.size());
    const CLayout l = layoutFor(streamSize);

    QByteArray header;
    header.append("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    header.append(QByteArray(16, '\0'));  // class id
    CBiffStream::putU16(header, 0x003E);  // minor version
    CBiffStream::putU16(header, 0x0003);  // major version 3: 512-byte sectors
    CBiffStream::putU16(header, 0xFFFE);  // little-endian
    CBiffStream::putU16(header, 9);       // sector size 2^9
    CBiffStream::putU16(header, 6);       // mini sector size 2^6
    header.append(QByteArray(6, '\0'));
    CBiffStream::putU32(header, 0);  // directory sectors: not counted in version 3
    CBiffStream::putU32(header, l.fatSectors);
    CBiffStream::putU32(header, l.directoryStart());
    CBiffStream::putU32(header, 0);  // no transactions
    CBiffStream::putU32(header, MiniStreamCutoff);
    CBiffStream::putU32(header, l.miniFatSectors ? l.miniFatStart() : EndOfChain);
    CBiffStream::putU32(header, l.miniFatSectors);
    CBiffStream::putU32(header, l.difatSectors ? l.difatStart() : EndOfChain);
    CBiffStream::putU32(header, l.difatSectors);
    for (quint32 i = 0; i < HeaderDifatEntries; ++i)
        CBiffStream::putU32(header, i < l.fatSectors ? l.fatStart() + i : FreeSector);

    auto writeAll = [device](const QByteArray& bytes) { return device->write(bytes) == bytes.size(); };
    if (!writeAll(header))
        return false;

    // Data sectors: the stream, or the mini stream that holds it, padded to
    // whole sectors.
    if (!writeAll(stream))
        return false;
    const quint64 dataBytes = quint64(l.dataSectors) * SectorSize;
    if (!writeAll(QByteArray(int(dataBytes - streamSize), '\0')))
        return false;

    if (l.miniFatSectors) {
        QByteArray miniFat(int(l.miniFatSectors * SectorSize), char(0xFF));
        chain(miniFat, 0, l.miniSectors);
        if (!writeAll(miniFat))
            return false;
    }

    QByteArray directory;
    const bool hasData = streamSize > 0;
    const quint32 rootStart = l.mini && hasData ? 0 : EndOfChain;
    const quint32 rootSize = l.mini ? l.miniSectors * MiniSectorSize : 0;
    directory.append(directoryEntry(QStringLiteral("Root Entry"), 5, 1, rootStart, rootSize));
    directory.append(directoryEntry(streamName, 2, NoStream, hasData ? 0 : EndOfChain, streamSize));
    while (directory.size() < int(SectorSize))
        directory.append(directoryEntry(QString(), 0, NoStream, 0, 0));
    if (!writeAll(directory))
        return false;

    QByteArray fat(int(l.fatSectors * SectorSize), char(0xFF));
    chain(fat, 0, l.dataSectors);
    chain(fat, l.miniFatStart(), l.miniFatSectors);
    chain(fat, l.directoryStart(), 1);
    for (quint32 i = 0; i < l.fatSectors; ++i)
        putEntryAt(fat, l.fatStart() + i, FatSector);
    for (quint32 i = 0; i < l.difatSectors; ++i)
        putEntryAt(fat, l.difatStart() + i, DifatSector);
    if (!writeAll(fat))
        return false;

    // Each DIFAT sector lists the next FAT sectors and ends with the number of
    // the next DIFAT sector.
    QByteArray difat(int(l.difatSectors * SectorSize), char(0xFF));
    quint32 fatIndex = HeaderDifatEntries;
    for (quint32 d = 0; d < l.difatSectors; ++d) {
        const quint32 base = d * EntriesPerSector;
        for (quint32 i = 0; i < EntriesPerSector - 1 && fatIndex < l.fatSectors; ++i, ++fatIndex)
            putEntryAt(difat, base + i, l.fatStart() + fatIndex);
        putEntryAt(difat, base + EntriesPerSector - 1, d + 1 < l.difatSectors ? l.difatStart() + d + 1 : EndOfChain);
    }
    return writeAll(difat);
}

QByteArray CCompoundFileWriter::build(const QString& streamName, const QByteArray& stream)
{
    QByteArray document;
    QBuffer buffer(&document);
    buffer.open(QIODevice::WriteOnly);
    if (!write(&buffer, streamName, stream))
        return QByteArray();
    return document;
}

} // namespace Quennet
