#pragma once

#include <QColor>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVector>

#include "CBaseTableColumnWidgetDelegate.h"
#include "CRecordingDeliverer.h"

// Helpers of the cell-delegate tests: theme images with one flat colour per
// state, painting a cell into an image, and mouse events at a point.
namespace DelegateTest {

// States side by side, each width x height, state i filled with colours[i].
inline QPixmap stateStrip(const QVector<QColor>& colours, int width, int height)
{
    QImage image(width * colours.size(), height, QImage::Format_ARGB32);
    for (int state = 0; state < colours.size(); ++state)
        for (int x = 0; x < width; ++x)
            for (int y = 0; y < height; ++y)
                image.setPixelColor(state * width + x, y, colours[state]);
    return QPixmap::fromImage(image);
}

inline QImage paintCell(UW::CBaseTableColumnWidgetDelegate& delegate, const QString& key, const QRect& cell,
                        const QSize& canvas = QSize(200, 40), const QColor& background = Qt::black)
{
    QImage image(canvas, QImage::Format_ARGB32);
    image.fill(background);
    QPainter painter(&image);
    delegate.handlePaint(key, cell, &painter, false);
    return image;
}

inline QMouseEvent mouse(QEvent::Type type, QPoint pos)
{
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    return QMouseEvent(type, pos, button, buttons, Qt::NoModifier);
}

template <class D>
void move(D& d, const QString& key, QPoint pos, QRect cell = QRect())
{
    QMouseEvent e = mouse(QEvent::MouseMove, pos);
    d.handleMouseMove(key, cell, &e);
}

template <class D>
void press(D& d, const QString& key, QPoint pos, QRect cell = QRect())
{
    QMouseEvent e = mouse(QEvent::MouseButtonPress, pos);
    d.handlePress(key, cell, &e);
}

template <class D>
void release(D& d, const QString& key, QPoint pos, QRect cell = QRect())
{
    QMouseEvent e = mouse(QEvent::MouseButtonRelease, pos);
    d.handleRelease(key, cell, &e);
}

template <class D>
void click(D& d, const QString& key, QPoint pos, QRect cell = QRect())
{
    press(d, key, pos, cell);
    release(d, key, pos, cell);
}

// The event types recorded, in order.
inline QVector<int> types(const VantrelTest::CRecordingDeliverer& column)
{
    QVector<int> result;
    for (const auto& e : column.events())
        result.append(e.type);
    return result;
}

// Horizontal extent [first, last] of pixels of the colour within row y; (-1, -1) when none.
inline QPair<int, int> span(const QImage& image, int y, const QColor& colour)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y) == colour) {
            if (first < 0)
                first = x;
            last = x;
        }
    return {first, last};
}

} // namespace DelegateTest
