/*
 * Draws an order's progress as a rounded bar with a centred percentage, and returns the same
 * percentage as the cell's text.
 */
#include "FillProgressDelegate.h"

#include <QPainter>

#include "DemoTheme.h"

namespace {

// Widened to 64 bits before multiplying, so large orders do not overflow. Division truncates: 2 of
// 3 gives 66. A total of zero or less gives 0.
int percentOf(const UW::progressData& row)
{
    return row.m_nTotal > 0 ? int(qint64(row.m_nCurrent) * 100 / row.m_nTotal) : 0;
}

} // namespace

QString CFillProgressDelegate::getText(const QString& key)
{
    return QString::number(percentOf(itemData(key))) + QLatin1Char('%');
}

void CFillProgressDelegate::handlePaint(const QString& key, QRect cell, QPainter* painter, bool)
{
    if (!painter || !hasItem(key))
        return;
    const UW::progressData row = itemData(key);
    if (!row.m_bVisible)
        return;
    // Centres the track vertically: a 30 px cell loses 8 px above and below, leaving 14.
    const QRect track = cell.adjusted(6, (cell.height() - 14) / 2, -6, -(cell.height() - 14) / 2);
    const int filled = row.m_nTotal > 0 ? barWidth(track.width(), row.m_nCurrent, row.m_nTotal) : 0;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(themeColor("clr_border_default"));
    painter->drawRoundedRect(track, 3, 3);
    if (filled > 0) {
        // The colour switches once the current amount reaches the total.
        painter->setBrush(themeColor(row.m_nCurrent >= row.m_nTotal ? "clr_text_down" : "clr_task_progress_background"));
        painter->drawRoundedRect(QRect(track.topLeft(), QSize(filled, track.height())), 3, 3);
    }
    painter->setPen(themeColor("clr_text_highlight"));
    painter->setFont(themeFont("fnt_table_number_default"));
    painter->drawText(track, Qt::AlignCenter, QString::number(percentOf(row)) + QLatin1Char('%'));
    painter->restore();
}
