/*
 * Gives the optional getters of a row record their neutral answers, so a host record need override
 * only those it uses: filter text falls back to the display text, units and icon texts are empty,
 * and a row counts as flat, without parent, background or flash.
 */
#include "IBaseHpfTableData.h"

namespace UW {

IBaseHpfTableData::IBaseHpfTableData()
    : m_nSeq(0)
    , m_bOrderFlag(false)
{
}

IBaseHpfTableData::~IBaseHpfTableData() = default;

QString IBaseHpfTableData::getFilterQString(int column) { return getDisplayQString(column); }
QString IBaseHpfTableData::getDisplayUnit(int) { return QString(); }
QStringList IBaseHpfTableData::getIndexFromName() const { return QStringList(); }
QString IBaseHpfTableData::getItemIconKey(int) const { return QString(); }
QString IBaseHpfTableData::getItemIconTip(int) const { return QString(); }
const QColor* IBaseHpfTableData::getBackgroundColor(int) const { return nullptr; }
double IBaseHpfTableData::getChangedValue(int) { return 0.0; }
bool IBaseHpfTableData::isFlashChange(int) const { return false; }
const IBaseHpfTableData* IBaseHpfTableData::treeParentRow() const { return nullptr; }
bool IBaseHpfTableData::isTreeRow() const { return false; }

} // namespace UW
