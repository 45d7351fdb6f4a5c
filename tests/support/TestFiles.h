#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtTest>

namespace VantrelTest {

// The bytes of a file, or "<missing>" when it cannot be read, so a test can
// tell a missing file from an empty one.
inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Writes a file a test starts from; fails the test when it cannot.
inline void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace VantrelTest
