#pragma once

#include <QByteArray>

#include "VantrelExport.h"

namespace Quennet {

class CXlsWorkbook;

// The BIFF8 "Workbook" stream of a workbook: the globals (fonts, formats, the
// cell styles, sheet list and shared strings) followed by one worksheet
// substream per sheet whose text cells refer to the shared strings.
class VANTREL_EXPORT CXlsWorkbookEncoder
{
public:
    // Empty when a sheet exceeds the format's limits (see CXlsWorkbook).
    static QByteArray encode(const CXlsWorkbook& book);
};

} // namespace Quennet
