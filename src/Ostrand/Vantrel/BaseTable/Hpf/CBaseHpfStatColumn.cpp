/*
 * Paints a totals cell in layers: background, top border line, then the model's text. The text is
 * not stored here, so measuring, itemText() and painting each ask the model again by column id.
 */
#include "CBaseHpfStatColumn.h"

#include <QPainter>

#include "CLumaret.h"
#include "CTableStatRowLayout_p.h"
#include "IBaseHighPerformanceTableModel.h"
#include "TableLines_p.h"

namespace UW {

CBaseHpfStatColumn::CBaseHpfStatColumn(int tableID, int columnID, const CBaseTableHeader* header, QWidget* parent)
    : CBaseHpfTablePanelColumn(tableID, columnID, header, parent)
    , m_textColorKey(QStringLiteral("clr_table_text_default"))
{
}

CBaseHpfStatColumn::~CBaseHpfStatColumn() = default;

void CBaseHpfStatColumn::setTextColor(QString colorKey)
{
    m_textColorKey = std::move(colorKey);
}

QString CBaseHpfStatColumn::itemText(int)
{
    return m_pHpfData ? m_pHpfData->getStatColumnText(m_nColumnID) : QString();
}

QSize CBaseHpfStatColumn::getItemMinSize(int) const
{
    if (!m_pFontMetrics || !m_pHpfData)
        return QSize(0, 0);
    return m_pFontMetrics->size(0, m_pHpfData->getStatColumnText(m_nColumnID));
}

void CBaseHpfStatColumn::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    // The whole cell, so that a locked one covers the columns under it.
    painter.fillRect(all, CTableStatRowLayout::background(m_backgroundColorKey));
    TableLines::line(painter, all.left(), all.top(), all.right(), all.top(),
                     *lumaret()->getColor(QStringLiteral("clr_table_stat_border")));
    // Background and border are already drawn, so a cell without a model still covers what lies
    // under it.
    if (!m_pHpfData)
        return;
    // Asked once before the loop, since the text depends on the column and not on the row.
    const QString text = m_pHpfData->getStatColumnText(m_nColumnID);
    const int m = lumaret()->getSize(QStringLiteral("siz_table_column_x_min_margin"));
    painter.setPen(*lumaret()->getColor(m_textColorKey));
    painter.setFont(*textFont());
    for (int r = getStartRowIndex(); r <= getEndRowIndexBound(); ++r) {
        // With a margin of 4, a cell covering pixels 0 to 99 leaves 5 to 95 for the text; the
        // extra pixel is on the left.
        const QRect cell = cellRect(r).adjusted(1 + m, 0, -m, 0);
        painter.drawText(cell, int(m_itemStyle.m_align), text);
    }
}

} // namespace UW
