#include "CSimpleText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QVector>

#include "CLumaret.h"

namespace UW {

CSimpleText::CSimpleText(const QString& text, const QString& colorKey, const QString& fontKey)
    : m_qsText(text), m_qsColorKey(colorKey), m_qsFontKey(fontKey)
{
}

QFont CSimpleText::font(bool bold) const
{
    QFont result = *lumaret()->getFont(m_qsFontKey);
    if (bold)
        result.setBold(true);
    return result;
}

QSize CSimpleText::getSize(bool bold) const
{
    return getSize(m_qsText, font(bold));
}

QSize CSimpleText::getTightSize(bool bold) const
{
    const QFontMetrics metrics(font(bold));
    return metrics.tightBoundingRect(m_qsText).size();
}

QSize CSimpleText::getSize(const QString& text, const QString& fontKey)
{
    return getSize(text, *lumaret()->getFont(fontKey));
}

QSize CSimpleText::getSize(const QString& text, const QFont& font)
{
    const QFontMetrics metrics(font);
    return QSize(metrics.horizontalAdvance(text), metrics.height());
}

bool CSimpleText::limitWidth(int width, const QString& suffix, bool bold)
{
    const QFontMetrics metrics(font(bold));
    if (metrics.horizontalAdvance(m_qsText) <= width)
        return false;

    // Candidate cut positions: every grapheme boundary.
    QVector<int> cuts;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, m_qsText);
    for (int position = finder.toNextBoundary(); position > 0 && position < m_qsText.size();
         position = finder.toNextBoundary())
        cuts.append(position);

    const int room = width - metrics.horizontalAdvance(suffix);
    int low = 0;  // cuts[low - 1] fits (0: nothing fits yet)
    int high = cuts.size();
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(m_qsText.left(cuts[middle - 1])) <= room)
            low = middle;
        else
            high = middle - 1;
    }
    m_qsText = (low > 0 ? m_qsText.left(cuts[low - 1]) : QString()) + suffix;
    return true;
}

void CSimpleText::drawText(QPainter* painter, const QRect& rect, int flags, bool bUnderline, bool bold) const
{
    if (!painter)
        return;
    QFont textFont = font(bold);
    if (bUnderline)
        textFont.setUnderline(true);
    painter->save();
    painter->setFont(textFont);
    painter->setPen(*lumaret()->getColor(m_qsColorKey));
    painter->drawText(rect, flags, m_qsText);
    painter->restore();
}

void CSimpleText::drawText(QPainter* painter, int x, int y, int w, int h, int flags, bool bUnderline,
                           bool bold) const
{
    drawText(painter, QRect(x, y, w, h), flags, bUnderline, bold);
}

} // namespace UW
