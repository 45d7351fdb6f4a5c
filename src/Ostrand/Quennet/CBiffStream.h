#pragma once

#include <QByteArray>
#include <QString>

#include "VantrelExport.h"

namespace Quennet {

// A BIFF8 record stream being built: each record is a 16-bit type, a 16-bit
// length and at most MaxRecordData bytes of data, all little-endian. The
// static helpers append the field encodings the records are made of.
class VANTREL_EXPORT CBiffStream
{
public:
    // Longest data part of one record; longer data goes on in CONTINUE records.
    static constexpr int MaxRecordData = 8224;

    // Appends a record; false (nothing appended) when the data is too long.
    bool appendRecord(quint16 type, const QByteArray& data);
    // Overwrites four bytes already written (a stream offset known later).
    void patchU32(int offset, quint32 value);
    // Bytes written so far: the position of the next record.
    int size() const { return m_bytes.size(); }
    const QByteArray& bytes() const { return m_bytes; }

    static void putU8(QByteArray& out, quint8 value);
    static void putU16(QByteArray& out, quint16 value);
    static void putU32(QByteArray& out, quint32 value);
    static void putDouble(QByteArray& out, double value);
    // True when every character fits one byte, so the text can be stored in
    // the compressed (Latin-1) form; otherwise it is stored as UTF-16.
    static bool isCompressible(const QString& text);
    // Characters [from, from + count) of text, one byte each when !wide.
    static void putChars(QByteArray& out, const QString& text, int from, int count, bool wide);
    // Count (8-bit), option byte and characters; text of at most 255 characters.
    static void putShortString(QByteArray& out, const QString& text);
    // Count (16-bit), option byte and characters; text of at most 32767 characters.
    static void putString(QByteArray& out, const QString& text);

private:
    QByteArray m_bytes;
};

} // namespace Quennet
