#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QString>
#include <QVector>
#include <QWheelEvent>
#include <QWidget>
#include <QtTest>

#include "CRecordingDeliverer.h"

// Input sent straight to a widget as the window system delivers it: the
// global position is taken from the widget at send time, `button` is the
// button that changed (none for a move) and `held` the buttons down after
// the event. Unlike QTest's mouse functions nothing is synthesised around
// it (no move before a press, no double-click timing).
namespace VantrelTest {

// The point at the middle of the widget (rounded down).
inline QPoint middleOf(const QWidget* widget)
{
    return QPoint(widget->width() / 2, widget->height() / 2);
}

// Sends one mouse event; answers whether the receiver accepted it.
inline bool sendMouse(QWidget* widget, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, held, modifiers);
    QCoreApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

inline bool press(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return sendMouse(widget, QEvent::MouseButtonPress, pos, button, button, modifiers);
}

inline bool release(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return sendMouse(widget, QEvent::MouseButtonRelease, pos, button, Qt::NoButton, modifiers);
}

// Press and release at one point.
inline void click(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton,
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    press(widget, pos, button, modifiers);
    release(widget, pos, button, modifiers);
}

// A move with `held` down; with nothing held it is a hover.
inline bool move(QWidget* widget, QPoint pos, Qt::MouseButtons held = Qt::NoButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    return sendMouse(widget, QEvent::MouseMove, pos, Qt::NoButton, held, modifiers);
}

// Press at `from`, moves with the button held through each point of `path`,
// release at the last point (at `from` for an empty path).
inline void drag(QWidget* widget, QPoint from, const QVector<QPoint>& path, Qt::MouseButton button = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    press(widget, from, button, modifiers);
    for (const QPoint& point : path)
        move(widget, point, button, modifiers);
    release(widget, path.isEmpty() ? from : path.last(), button, modifiers);
}

// A vertical wheel turn delivered as the system does (an ignored one goes
// on to the parents).
inline void sendWheel(QWidget* widget, int delta, QPoint pos = QPoint(2, 2))
{
    QWheelEvent event(QPointF(pos), widget->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

// The widget's own answer to a wheel turn: whether it took it, nothing
// passed on.
inline bool wheelTaken(QWidget* widget, int delta, QPoint pos = QPoint(5, 5))
{
    QWheelEvent event(QPointF(pos), widget->mapToGlobal(pos), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    event.setAccepted(false);
    static_cast<QObject*>(widget)->event(&event);
    return event.isAccepted();
}

// Types text key by key; unlike QTest::keyClicks it takes any character.
inline void typeText(QWidget* widget, const QString& text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

// The types of the recorded events, in order.
inline QVector<int> eventTypes(const CRecordingDeliverer& host)
{
    QVector<int> result;
    for (const auto& event : host.events())
        result.append(event.type);
    return result;
}

} // namespace VantrelTest
