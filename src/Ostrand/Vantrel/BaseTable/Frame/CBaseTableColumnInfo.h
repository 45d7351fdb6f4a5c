#pragma once

namespace UW {

// One row of a static column table a host hands to IBaseTable::initColumns.
struct CBaseTableColumnInfo
{
    int m_nColumnID;        // column id
    const char* m_szHeader; // header text, UTF-8
};

} // namespace UW
