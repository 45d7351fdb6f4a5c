#pragma once

#include <QPoint>
#include <QString>

#include "CDelegateKeyStateT.h"

namespace UW {

// The hover, press and release steps of a delegate that draws one control
// per row (check box, radio button, push button). Internal, not installed.
//
// A record has m_bVisible, m_bEnabled and m_rect (its hit rectangle, empty
// until painted); its state field (0 normal, 1 hover, 2 pressed, 3
// disabled) is named by the member pointer. The steps only change records
// and the remembered keys; the caller sends the events afterwards, so none
// is sent under the records' lock.
struct DelegateMouseOutcome
{
    bool repaint = false;
    bool hoverEntered = false;  // the row under the mouse went into hover
    bool clicked = false;       // a release inside the pressed control
};

namespace DelegateMouse {

template <class R>
bool isLive(const R& record)
{
    return record.m_bVisible && record.m_bEnabled;
}

template <class R, class S>
DelegateMouseOutcome move(CDelegateKeyStateT<R>& store, S R::*state, QString& hovered, const QString& key,
                          const QPoint& pos)
{
    DelegateMouseOutcome outcome;
    if (!store.contains(key))
        return outcome;
    if (hovered != key) {
        bool changed = false;
        if (!hovered.isEmpty()) {
            changed = store.modify(hovered, [&](R* old) {
                if (!old || !isLive(*old) || int(old->*state) != 1)
                    return false;
                old->*state = S(0);
                return true;
            });
        }
        hovered.clear();
        const bool entered = store.modify(key, [&](R* r) {
            if (!r || !isLive(*r) || !r->m_rect.contains(pos) || int(r->*state) != 0)
                return false;
            r->*state = S(1);
            return true;
        });
        if (entered) {
            hovered = key;
            outcome.hoverEntered = true;
            outcome.repaint = true;
        } else {
            outcome.repaint = changed;
        }
        return outcome;
    }
    outcome.repaint = store.modify(key, [&](R* r) {
        if (!r || !isLive(*r) || int(r->*state) != 1 || r->m_rect.contains(pos))
            return false;
        r->*state = S(0);
        return true;
    });
    if (outcome.repaint)
        hovered.clear();
    return outcome;
}

template <class R, class S>
DelegateMouseOutcome press(CDelegateKeyStateT<R>& store, S R::*state, QString& pressed, const QString& key,
                           const QPoint& pos)
{
    DelegateMouseOutcome outcome;
    outcome.repaint = store.modify(key, [&](R* r) {
        if (!r || !isLive(*r) || !r->m_rect.contains(pos) || int(r->*state) >= 3)
            return false;
        r->*state = S(2);
        return true;
    });
    if (outcome.repaint)
        pressed = key;
    return outcome;
}

template <class R, class S>
DelegateMouseOutcome release(CDelegateKeyStateT<R>& store, S R::*state, QString& pressed, const QString& key,
                             const QPoint& pos)
{
    DelegateMouseOutcome outcome;
    if (!store.contains(key)) {
        pressed.clear();
        return outcome;
    }
    const auto resetPressed = [&](R* r) {
        if (!r || !isLive(*r) || int(r->*state) != 2)
            return false;
        r->*state = S(0);  // back to normal, not to hover
        return true;
    };
    if (pressed != key) {
        if (!pressed.isEmpty())
            outcome.repaint = store.modify(pressed, resetPressed);
    } else {
        bool inside = false;
        outcome.repaint = store.modify(key, [&](R* r) {
            if (!resetPressed(r))
                return false;
            inside = r->m_rect.contains(pos);
            return true;
        });
        outcome.clicked = outcome.repaint && inside;
    }
    pressed.clear();
    return outcome;
}

// A removed row's key is no longer hovered or pressed, so a row that reuses
// the key does not start in the old row's hover or press.
inline void forget(const QString& key, QString& hovered, QString& pressed)
{
    if (hovered == key)
        hovered.clear();
    if (pressed == key)
        pressed.clear();
}

// The mouse left the column: every live control goes back to normal.
template <class R, class S>
void leave(CDelegateKeyStateT<R>& store, S R::*state, QString& hovered)
{
    hovered.clear();
    store.modifyAll([&](typename CDelegateKeyStateT<R>::Map& map) {
        for (auto it = map.begin(); it != map.end(); ++it)
            if (isLive(it.value()))
                it.value().*state = S(0);
    });
}

} // namespace DelegateMouse
} // namespace UW
