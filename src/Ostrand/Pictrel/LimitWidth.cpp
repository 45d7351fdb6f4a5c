#include "LimitWidth.h"

#include <algorithm>
#include <cmath>

namespace UW {

namespace {

double rowWidth(const QVector<const QStaticText*>& glyphs)
{
    double width = 0.0;
    for (const QStaticText* glyph : glyphs) {
        if (glyph)
            width += glyph->size().width();
    }
    return width;
}

QSize rowSize(const QVector<const QStaticText*>& glyphs)
{
    double height = 0.0;
    for (const QStaticText* glyph : glyphs) {
        if (glyph)
            height = std::max(height, glyph->size().height());
    }
    return QSize(int(std::ceil(rowWidth(glyphs))), int(std::ceil(height)));
}

} // namespace

QSize limitWidth(QVector<const QStaticText*>& glyphs, int width, const QVector<const QStaticText*>& postfix)
{
    double total = rowWidth(glyphs);
    if (total <= width)
        return rowSize(glyphs);
    const double room = width - rowWidth(postfix);
    while (!glyphs.isEmpty() && total > room) {
        if (const QStaticText* last = glyphs.takeLast())
            total -= last->size().width();
    }
    glyphs += postfix;
    return rowSize(glyphs);
}

} // namespace UW
