/*
 * Paints a frame with a title that interrupts its top edge. The order of painting creates the
 * effect: first the frame, then a filled box over part of its top line, then the text in that box.
 * Colours and font are fetched from the theme on each paint, so a repaint picks up changes.
 */
#include "CVantrelEx.h"

#include <QPainter>

#include "CLumaret.h"

namespace UW {

CVantrelEx::CVantrelEx(QString title, bool opaquePaint, QWidget* parent)
    : CVantrel(QString(), opaquePaint, parent)
    , m_title(std::move(title))
{
}

void CVantrelEx::paintEvent(QPaintEvent*)
{
    CLumaret* theme = lumaret();
    QPainter painter(this);
    painter.setPen(QPen(*theme->getColor(QStringLiteral("clr_border_default")), 1, Qt::SolidLine, Qt::SquareCap,
                        Qt::BevelJoin));
    painter.drawRect(rect().adjusted(10, 10, -10, -10));

    const QFontMetrics metrics = painter.fontMetrics();
    const QRect titleBox(20, 5, metrics.horizontalAdvance(m_title), metrics.ascent() + metrics.descent());
    // The frame's top line runs at y = 10 and the box starts at y = 5, so the fill clears a gap
    // for the title.
    painter.fillRect(titleBox, *theme->getColor(QStringLiteral("clr_global_panel_bg")));

    painter.setFont(*theme->getFont(QStringLiteral("fnt_default_normal")));
    painter.setPen(QPen(*theme->getColor(QStringLiteral("clr_text_default")), 1));
    painter.drawText(titleBox, Qt::AlignLeft | Qt::TextSingleLine, m_title);
}

} // namespace UW
