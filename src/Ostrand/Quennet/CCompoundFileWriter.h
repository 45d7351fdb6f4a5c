#pragma once

#include <QByteArray>
#include <QString>

#include "VantrelExport.h"

class QIODevice;

namespace Quennet {

// Writes a compound document (structured storage, version 3 with 512-byte
// sectors) holding one stream under the root storage. A stream shorter than
// 4096 bytes lives in the mini stream, as readers expect; a long one in the
// sector chain, with as many FAT and DIFAT sectors as it needs.
class VANTREL_EXPORT CCompoundFileWriter
{
public:
    // Writes the document to the device; false when a write failed or the
    // stream or name does not fit the format (a name has at most 31 characters).
    static bool write(QIODevice* device, const QString& streamName, const QByteArray& stream);
    // The whole document in memory; empty on failure.
    static QByteArray build(const QString& streamName, const QByteArray& stream);
};

} // namespace Quennet
