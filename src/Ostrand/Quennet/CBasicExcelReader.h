#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "VantrelExport.h"

namespace Quennet {

// Writes rows of texts as a legacy spreadsheet file (.xls) of one sheet,
// every cell a text cell exactly as given (see CXlsWorkbook for the limits).
class VANTREL_EXPORT CBasicExcelReader
{
public:
    CBasicExcelReader();
    ~CBasicExcelReader();

    // rows[0] is the first row of the sheet (a table's header), each list the
    // row's cells from the first column on. True when the file was written
    // with every cell; false when the rows exceed the format's limits (more
    // than 65,536 rows, 256 columns, or a text of more than 32,767
    // characters) or the file could not be written. On false the file at
    // path is left as it was.
    bool write(QString path, QList<QStringList>& rows);

    // Why the last write failed ("" after a good one).
    QString errorString() const { return m_qsError; }

private:
    QString m_qsError;
};

} // namespace Quennet
