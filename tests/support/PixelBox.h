#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QVector>
#include <QWidget>

// Where painting put which colour: bounding boxes of pixels and solid
// pixmaps to put into the theme, so painting tests assert places, not
// formulas.
namespace VantrelTest {

// Bounding box of the pixels of one colour; null when there are none.
inline QRect boxOf(const QImage& image, const QColor& colour)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                box |= QRect(x, y, 1, 1);
    return box;
}

// Bounding box of every pixel of none of the given colours (text: glyph
// edges are blended, so they are found as "not the background").
inline QRect boxOfOthers(const QImage& image, const QVector<QColor>& excluded)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!excluded.contains(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Bounding box of the pixels inside `area` where two pictures differ; null
// when they are the same there.
inline QRect boxOfDifferences(const QImage& a, const QImage& b, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

inline bool containsColour(const QImage& image, const QColor& colour)
{
    return !boxOf(image, colour).isNull();
}

// The colour at the middle of the painted widget.
inline QColor centreColour(QWidget* widget)
{
    return widget->grab().toImage().pixelColor(widget->width() / 2, widget->height() / 2);
}

inline QPixmap solidPixmap(const QSize& size, const QColor& colour)
{
    QPixmap pixmap(size);
    pixmap.fill(colour);
    return pixmap;
}

// A horizontal strip of square states side x side, one colour each, as the
// n-state images read them.
inline QPixmap stateStrip(const QVector<QColor>& colours, int side)
{
    QImage image(colours.size() * side, side, QImage::Format_ARGB32);
    for (int state = 0; state < colours.size(); ++state)
        for (int x = 0; x < side; ++x)
            for (int y = 0; y < side; ++y)
                image.setPixelColor(state * side + x, y, colours.at(state));
    return QPixmap::fromImage(image);
}

} // namespace VantrelTest
