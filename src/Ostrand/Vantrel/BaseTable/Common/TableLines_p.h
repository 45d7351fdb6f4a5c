#pragma once

#include <QColor>
#include <QPainter>
#include <QPoint>
#include <QRect>

#include <algorithm>

// The tables' 1-px lines as filled rectangles over exactly the pixels an
// aliased 1-px pen covers: the raster engine strokes such a pen pixel by
// pixel, which made the split lines most of a table's paint.
namespace UW {
namespace TableLines {

// drawLine(x1, y1, x2, y2) of a 1-px pen on one row or one column: both ends
// are painted.
inline void line(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& color)
{
    painter.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))),
                     color);
}

// drawRect(r.adjusted(0, 0, -1, -1)) of a 1-px pen without a brush: the edge
// pixels of r, each painted once.
inline void frame(QPainter& painter, const QRect& r, const QColor& color)
{
    if (r.width() <= 0 || r.height() <= 0)
        return;
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), color);
    if (r.height() > 1)
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), color);
    if (r.height() > 2) {
        painter.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), color);
        if (r.width() > 1)
            painter.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), color);
    }
}

} // namespace TableLines
} // namespace UW
