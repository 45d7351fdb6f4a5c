#pragma once

#include "VantrelExport.h"

namespace UW {

// The paging state of a paging bar as its owner reads it.
struct VANTREL_EXPORT CTablePageSetting
{
    int m_nPageCount = 0;
    int m_nCurrentPage = 0;
    int m_nCountPerPage = 0;
    int m_nTotalCount = 0;
};

} // namespace UW
