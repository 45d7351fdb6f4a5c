#include "CLumaretImageResource_p.h"

#include <QBuffer>
#include <QResource>
#include <QtEndian>

namespace UW {

namespace {

// The binary resource layout that QResource::registerResource reads (format
// version 1): a header, then a name table, a payload table and a tree of
// 14-byte nodes. Our tree is a root directory with a single file.
constexpr int kVersion = 1;
constexpr int kHeaderSize = 20;
constexpr quint16 kDirectoryFlag = 0x02;
constexpr quint16 kAnyCountry = 0;
constexpr quint16 kLanguageC = 1;

void put32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void put16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToBigEndian(value, bytes);
    out.append(bytes, 2);
}

QByteArray buildTree(const QString& fileName, const QByteArray& payload)
{
    QByteArray names;
    put16(names, quint16(fileName.size()));
    put32(names, qt_hash(fileName));
    for (QChar c : fileName)
        put16(names, c.unicode());

    QByteArray data;
    put32(data, quint32(payload.size()));
    data.append(payload);

    QByteArray tree;
    // node 0: the root directory, one child starting at node 1
    put32(tree, 0);
    put16(tree, kDirectoryFlag);
    put32(tree, 1);
    put32(tree, 1);
    // node 1: the file, locale-neutral, payload at offset 0
    put32(tree, 0);
    put16(tree, 0);
    put16(tree, kAnyCountry);
    put16(tree, kLanguageC);
    put32(tree, 0);

    const quint32 namesOffset = kHeaderSize;
    const quint32 dataOffset = namesOffset + quint32(names.size());
    const quint32 treeOffset = dataOffset + quint32(data.size());

    QByteArray blob;
    blob.append("qres", 4);
    put32(blob, kVersion);
    put32(blob, treeOffset);
    put32(blob, dataOffset);
    put32(blob, namesOffset);
    blob.append(names);
    blob.append(data);
    blob.append(tree);
    return blob;
}

} // namespace

CLumaretImageResource::CLumaretImageResource(const QString& root, const QString& name, const QPixmap& pixmap)
    : m_qsRoot(root)
    , m_qsFileName(name + QStringLiteral(".png"))
{
    if (pixmap.isNull())
        return;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!pixmap.save(&buffer, "PNG"))
        return;
    m_tree = buildTree(m_qsFileName, png);
    m_bRegistered = QResource::registerResource(reinterpret_cast<const uchar*>(m_tree.constData()), m_qsRoot);
}

CLumaretImageResource::~CLumaretImageResource()
{
    if (m_bRegistered)
        QResource::unregisterResource(reinterpret_cast<const uchar*>(m_tree.constData()), m_qsRoot);
}

QString CLumaretImageResource::path() const
{
    return QLatin1Char(':') + m_qsRoot + QLatin1Char('/') + m_qsFileName;
}

} // namespace UW
