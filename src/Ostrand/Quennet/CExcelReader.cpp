#include "CExcelReader.h"

namespace Quennet {

CExcelReader::CExcelReader(bool visible, QObject* parent) : QObject(parent), m_bCellsRefused(false)
{
    Q_UNUSED(visible);
}

CExcelReader::~CExcelReader() = default;

bool CExcelReader::isValid() const
{
    return true;
}

bool CExcelReader::newfile()
{
    m_book.clear();
    m_bCellsRefused = false;
    m_qsError.clear();
    return true;
}

void CExcelReader::addSheet()
{
    m_book.addSheet();
}

bool CExcelReader::setData(int sheet, int row, int column, QString text)
{
    // Checked before counting from 0, so that no position can wrap round.
    if (sheet >= 1 && row >= 1 && column >= 1 && m_book.setCell(sheet - 1, row - 1, column - 1, text))
        return true;
    m_bCellsRefused = true;
    m_qsError = QStringLiteral("cell (%1, %2) of sheet %3 refused: outside the sheets or the format's limits")
                    .arg(row).arg(column).arg(sheet);
    return false;
}

bool CExcelReader::saveAs(QString path)
{
    if (m_bCellsRefused)
        return false;  // m_qsError names the refused cell
    return m_book.save(path, &m_qsError);
}

} // namespace Quennet
