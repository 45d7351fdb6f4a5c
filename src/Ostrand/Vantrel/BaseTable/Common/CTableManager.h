#pragma once

#include <QObject>
#include <QSet>

#include "CSingletonT.h"
#include "VantrelExport.h"

namespace UW {
class CTableManager;
}

// One instance for the whole process, created in the library.
extern template class VANTREL_EXPORT tavvik::CSingletonT<UW::CTableManager>;

namespace UW {

class IBaseTable;

// The process-wide set of live tables. Every table enters itself when built
// and leaves as its destruction starts; the set itself is used on the GUI
// thread only.
class VANTREL_EXPORT CTableManager : public QObject, public tavvik::CSingletonT<CTableManager>
{
public:
    CTableManager();

    void registerTable(IBaseTable* table);
    void removeTable(IBaseTable* table);
    // A copy: walking it is safe while tables register or leave, as long as
    // each table is looked up with contains() before it is touched.
    QSet<IBaseTable*> getTables() const { return m_tables; }
    bool contains(IBaseTable* table) const { return m_tables.contains(table); }

    // Whether digit columns paint in bold, for every table of the process;
    // kept here so that cells and delegates read it without the frame.
    // IBaseTable::setBoldOnDigitColumn sets it and refreshes the tables.
    static bool boldOnDigitColumn() { return s_bBoldOnDigitColumn; }
    static void setBoldOnDigitColumnFlag(bool bold) { s_bBoldOnDigitColumn = bold; }

private:
    QSet<IBaseTable*> m_tables;
    static bool s_bBoldOnDigitColumn;
};

} // namespace UW
