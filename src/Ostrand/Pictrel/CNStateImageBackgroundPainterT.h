#pragma once

#include <QRect>
#include <QString>

#include "CImage.h"

class QPainter;

namespace UW {

// Mix-in that paints a widget's background from a theme image of class T
// (a grid image built from a key alone), in one of its states.
template <class T>
class CNStateImageBackgroundPainterT
{
public:
    explicit CNStateImageBackgroundPainterT(const QString& key) : m_background(key) {}
    virtual ~CNStateImageBackgroundPainterT() = default;

    void setImage(const QString& key) { m_background.setImage(key); }
    QString imageKey() const { return m_background.imageKey(); }
    const T& backgroundImage() const { return m_background; }

    void draw(QPainter* painter, const QRect& rect, int state = 0) const
    {
        m_background.drawImage(painter, state, rect);
    }

private:
    T m_background;
};

// The plain image background painter.
using CBackgroundPainter = CNStateImageBackgroundPainterT<CImage>;

} // namespace UW
