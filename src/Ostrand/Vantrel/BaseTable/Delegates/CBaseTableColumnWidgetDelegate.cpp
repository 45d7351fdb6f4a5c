/*
 * Gives column delegates neutral defaults, so that a concrete one overrides just what its cells
 * support. Number getters answer with the largest value of their type, mouse and leave handlers
 * ignore the input, and the state hooks do nothing. getText and handlePaint are pure virtual and
 * get no default here.
 */
#include "CBaseTableColumnWidgetDelegate.h"

#include <cfloat>
#include <climits>

namespace UW {

CBaseTableColumnWidgetDelegate::CBaseTableColumnWidgetDelegate(int columnID, CEventDeliverer* parent)
    : CEventDeliverer(parent)
    , m_nColumnID(columnID)
    , m_bBoldFont(false)
{
}

CBaseTableColumnWidgetDelegate::~CBaseTableColumnWidgetDelegate() = default;

void CBaseTableColumnWidgetDelegate::setWidgetParent(QWidget*) {}
void CBaseTableColumnWidgetDelegate::clear() {}
QSize CBaseTableColumnWidgetDelegate::minimumSizeHint() { return QSize(0, 0); }
int CBaseTableColumnWidgetDelegate::getAdjustedWidth() const { return 0; }
// Zero would be a valid cell value, so the type's maximum stands for none.
int CBaseTableColumnWidgetDelegate::getInt(const QString&) const { return INT_MAX; }
double CBaseTableColumnWidgetDelegate::getDouble(const QString&) const { return DBL_MAX; }
QStringList CBaseTableColumnWidgetDelegate::getStringList(const QString&) { return QStringList(); }
void CBaseTableColumnWidgetDelegate::handleMouseMove(const QString&, QRect, QMouseEvent*) {}
void CBaseTableColumnWidgetDelegate::handlePress(const QString&, QRect, QMouseEvent*) {}
void CBaseTableColumnWidgetDelegate::handleRelease(const QString&, QRect, QMouseEvent*) {}
void CBaseTableColumnWidgetDelegate::handleDoubleClick(const QString&, QRect, QMouseEvent*) {}
void CBaseTableColumnWidgetDelegate::handleLeaveEvent(QEvent*) {}
// The call is virtual, so a delegate that overrides getText alone is filtered by that same text.
QString CBaseTableColumnWidgetDelegate::getFilterText(const QString& key) { return getText(key); }
bool CBaseTableColumnWidgetDelegate::isInfluenceSort() { return false; }
bool CBaseTableColumnWidgetDelegate::isShowTip(QString&) { return false; }
QString CBaseTableColumnWidgetDelegate::getTipText(QString&) { return QString(); }
// A delegate that keeps no visible marks thus reports every row as visible.
bool CBaseTableColumnWidgetDelegate::itemVisible(const QString&) const { return true; }
void CBaseTableColumnWidgetDelegate::removeKey(const QString&) {}

} // namespace UW
