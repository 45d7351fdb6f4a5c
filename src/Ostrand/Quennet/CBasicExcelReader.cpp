#include "CBasicExcelReader.h"

#include "CXlsWorkbook.h"

namespace Quennet {

CBasicExcelReader::CBasicExcelReader() = default;

CBasicExcelReader::~CBasicExcelReader() = default;

bool CBasicExcelReader::write(QString path, QList<QStringList>& rows)
{
    m_qsError = CXlsWorkbook::checkRows(rows);
    if (!m_qsError.isEmpty())
        return false;
    CXlsWorkbook book;
    book.setRows(book.addSheet(), rows);
    return book.save(path, &m_qsError);
}

} // namespace Quennet
