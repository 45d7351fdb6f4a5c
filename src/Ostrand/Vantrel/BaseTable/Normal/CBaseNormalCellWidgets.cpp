#include "CBaseNormalCellWidgets_p.h"

#include <QWidget>

#include "CBaseNormalColumnRows_p.h"
#include "CLogCenter.h"
#include "ClockMSec.h"
#include "KDLog.h"

namespace UW {

namespace {

const int kSetItemWidgetSwitch = 58;  // LSW_COLUMN_SET_ITEM_WIDGET

} // namespace

CBaseNormalCellWidgets::CBaseNormalCellWidgets(QWidget* column, CBaseNormalColumnRows& rows, CellRect cellRect)
    : m_pColumn(column)
    , m_rows(rows)
    , m_cellRect(std::move(cellRect))
{
}

void CBaseNormalCellWidgets::takeWidget(int rowID, bool deleteIt)
{
    QWidget* widget = m_rows.takeWidget(rowID);
    if (!widget)
        return;
    widget->hide();
    if (deleteIt)
        widget->deleteLater();
    else
        widget->setParent(nullptr);  // the host's again: it must not die with the column
}

void CBaseNormalCellWidgets::childRemoved(const QObject* child)
{
    m_rows.forgetWidget(child);
}

void CBaseNormalCellWidgets::setItemWidget(int rowID, QWidget* widget, EAligns align, bool deleteOld, bool visible,
                                           QSize size)
{
    if (!m_rows.hasCell(rowID))
        return;
    // Step times only for the debug line.
    const bool timed = tavvik::CLogCenter::fileLogEnabled(kSetItemWidgetSwitch);
    auto now = [timed] { return timed ? tavvik::clockMSec() : 0.0; };
    const double t1 = now();
    CBaseNormalTablePanelCell& cell = m_rows.cell(rowID);
    const bool same = widget && widget == cell.m_pWidget;
    const bool replaced = !same && cell.m_pWidget;
    if (replaced)
        takeWidget(rowID, deleteOld);
    // One widget, one cell: it leaves the cell it was in, in this column here
    // or in another one through the new parent (childRemoved there).
    if (widget && !same)
        m_rows.forgetWidget(widget);
    const double t2 = now();
    cell.m_nAlign = static_cast<int>(align);
    const double t3 = now();
    double t4 = t3;
    double t5 = t3;
    if (widget) {
        if (!same) {
            widget->setParent(m_pColumn);
            m_rows.setWidget(rowID, widget);
            widget->setVisible(visible);
            // Below the editor and the tip.
            widget->lower();
        }
        t4 = now();
        moveCellWidget(rowID, size);
        t5 = now();
    }
    if (timed) {
        const double t6 = now();
        tavvik::kdDbgLogNew("UW::CBaseNormalTablePanelColumn::setItemWidget : bOld = %d, total_time = %f : d12 = %f, "
                            "d23 = %f, d34 = %f, d45 = %f, d56 = %f.",
                            replaced ? 1 : 0, t6 - t1, t2 - t1, t3 - t2, t4 - t3, t5 - t4, t6 - t5);
    }
}

QRect CBaseNormalCellWidgets::placement(const QRect& r, QSize widget, int align)
{
    int w = widget.width();
    int h = widget.height();
    int x = r.left() + (r.width() - w) / 2;
    int y = r.top() + (r.height() - h) / 2;
    if (align & AL_LEFT) {
        x = r.left();
    } else if (align & AL_RIGHT) {
        x = r.right() - w + 1;
    } else if (align & AL_HFILL) {
        x = r.left();
        w = r.width();
    }
    if (align & AL_TOP) {
        y = r.top();
    } else if (align & AL_BOTTOM) {
        y = r.bottom() - h + 1;
    } else if (align & AL_VFILL) {
        y = r.top();
        h = r.height();
    }
    return QRect(x, y, w, h);
}

void CBaseNormalCellWidgets::moveCellWidget(int rowID, QSize size)
{
    if (!m_rows.hasCell(rowID))
        return;
    const CBaseNormalTablePanelCell& cell = m_rows.cell(rowID);
    QWidget* widget = cell.m_pWidget;
    const int index = m_rows.placedIndex(rowID);
    if (!widget || index < 0)
        return;
    widget->setGeometry(placement(m_cellRect(index, size), widget->size(), cell.m_nAlign));
}

void CBaseNormalCellWidgets::moveCellWidgets(QSize size)
{
    // A copy: a widget's own handlers may take it out while it moves.
    const QList<int> rows = m_rows.widgetRowIDs();
    for (const int rowID : rows)
        moveCellWidget(rowID, size);
}

void CBaseNormalCellWidgets::setVisible(bool visible)
{
    for (int id = 0; id < m_rows.roughRowCount(); ++id) {
        if (QWidget* widget = m_rows.cell(id).m_pWidget)
            widget->setVisible(visible);
    }
}

bool CBaseNormalCellWidgets::checkConsistency() const
{
    for (const int id : m_rows.widgetRowIDs()) {
        if (m_rows.cell(id).m_pWidget->parent() != m_pColumn)
            return false;
    }
    return true;
}

} // namespace UW
