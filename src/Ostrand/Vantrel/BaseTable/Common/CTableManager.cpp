/*
 * Keeps the set of live tables as plain pointers: registering twice or removing an unknown table
 * changes nothing.
 */
#include "CTableManager.h"

template class tavvik::CSingletonT<UW::CTableManager>;

namespace UW {

bool CTableManager::s_bBoldOnDigitColumn = true;

CTableManager::CTableManager() = default;

void CTableManager::registerTable(IBaseTable* table)
{
    m_tables.insert(table);
}

void CTableManager::removeTable(IBaseTable* table)
{
    m_tables.remove(table);
}

} // namespace UW
