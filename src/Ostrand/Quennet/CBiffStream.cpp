#include "CBiffStream.h"

#include <cstring>

namespace Quennet {

bool CBiffStream::appendRecord(quint16 type, const QByteArray& data)
{
    if (data.size() > MaxRecordData)
        return false;
    putU16(m_bytes, type);
    putU16(m_bytes, static_cast<quint16>(data.size()));
    m_bytes.append(data);
    return true;
}

void CBiffStream::patchU32(int offset, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        m_bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

void CBiffStream::putU8(QByteArray& out, quint8 value)
{
    out.append(static_cast<char>(value));
}

void CBiffStream::putU16(QByteArray& out, quint16 value)
{
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>(value >> 8));
}

void CBiffStream::putU32(QByteArray& out, quint32 value)
{
    putU16(out, static_cast<quint16>(value & 0xFFFF));
    putU16(out, static_cast<quint16>(value >> 16));
}

void CBiffStream::putDouble(QByteArray& out, double value)
{
    quint64 bits = 0;
    static_assert(sizeof bits == sizeof value, "IEEE double expected");
    std::memcpy(&bits, &value, sizeof bits);
    putU32(out, static_cast<quint32>(bits & 0xFFFFFFFFu));
    putU32(out, static_cast<quint32>(bits >> 32));
}

bool CBiffStream::isCompressible(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() > 0xFF)
            return false;
    }
    return true;
}

void CBiffStream::putChars(QByteArray& out, const QString& text, int from, int count, bool wide)
{
    const QChar* chars = text.constData() + from;
    for (int i = 0; i < count; ++i) {
        if (wide)
            putU16(out, chars[i].unicode());
        else
            putU8(out, static_cast<quint8>(chars[i].unicode()));
    }
}

void CBiffStream::putShortString(QByteArray& out, const QString& text)
{
    const bool wide = !isCompressible(text);
    putU8(out, static_cast<quint8>(text.size()));
    putU8(out, wide ? 1 : 0);
    putChars(out, text, 0, text.size(), wide);
}

void CBiffStream::putString(QByteArray& out, const QString& text)
{
    const bool wide = !isCompressible(text);
    putU16(out, static_cast<quint16>(text.size()));
    putU8(out, wide ? 1 : 0);
    putChars(out, text, 0, text.size(), wide);
}

} // namespace Quennet
