/*
 * Paints the normal check box first and, while it is checked, fills a square in its own colour
 * over the left end.
 */
#include "CColorCheckBox.h"

#include <QPainter>

namespace UW {

CColorCheckBox::CColorCheckBox(int id, QString sid, QColor color, QString text, QWidget* parent)
    : CCheckBox(id, std::move(sid), std::move(text), parent)
    , m_color(color)
{
}

void CColorCheckBox::paintEvent(QPaintEvent* event)
{
    CCheckBox::paintEvent(event);
    if (!isChecked())
        return;
    QPainter painter(this);
    // A height of 20 gives a 19 by 19 square starting at y = 1.
    painter.fillRect(QRect(0, 1, height() - 1, height() - 1), m_color);
}

} // namespace UW
