#pragma once

#include <QHash>
#include <QString>
#include <QVector>

#include "VantrelExport.h"

namespace Quennet {

class CBiffStream;

// The shared string table of a workbook: every distinct cell text once, cells
// refer to it by index. Written as an SST record with as many CONTINUE records
// as it needs, followed by the EXTSST index into it.
class VANTREL_EXPORT CXlsStringTable
{
public:
    // The index of the text (added on first use); counts one more cell
    // referring to the table.
    quint32 add(const QString& text);

    int uniqueCount() const { return m_texts.size(); }
    quint32 referenceCount() const { return m_nReferences; }
    const QString& text(int index) const { return m_texts.at(index); }

    // Strings per EXTSST bucket: at least 8, and few enough buckets that the
    // index stays within one record.
    int bucketSize() const;

    // Appends SST, its CONTINUE records and EXTSST to the stream.
    void write(CBiffStream& stream) const;

private:
    QHash<QString, quint32> m_indexByText;  // text -> index in m_texts
    QVector<QString> m_texts;               // index -> text
    quint32 m_nReferences = 0;
};

} // namespace Quennet
