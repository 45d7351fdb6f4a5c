#include "ScreenUtils.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace Quennet {

namespace {

QScreen* screenAt(const QPoint& point)
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().contains(point))
            return screen;
    return nullptr;
}

// The screen holding point; else the owner's; else the primary screen.
QScreen* screenFor(const QPoint& point, QWidget* owner)
{
    if (QScreen* screen = screenAt(point))
        return screen;
    if (owner) {
        if (QScreen* screen = screenAt(owner->mapToGlobal(owner->rect().center())))
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

// The start in [low, high - length] nearest to start; low when length does
// not fit.
int clampStart(int start, int length, int low, int high)
{
    if (start + length > high)
        start = high - length;
    if (start < low)
        start = low;
    return start;
}

} // namespace

QPoint ptInsideScreen(QPoint point, QWidget* owner, QWidget* popup)
{
    QScreen* screen = screenFor(point, owner);
    if (!screen)
        return point;
    const QRect area = screen->availableGeometry();
    // Without a pop-up the point itself (one pixel) must be inside.
    const QSize size = popup ? popup->size().expandedTo(QSize(1, 1)) : QSize(1, 1);
    // QRect::right() is left() + width() - 1: the end is one past it.
    return QPoint(clampStart(point.x(), size.width(), area.left(), area.left() + area.width()),
                  clampStart(point.y(), size.height(), area.top(), area.top() + area.height()));
}

} // namespace Quennet
