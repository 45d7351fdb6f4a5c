#pragma once

#include <QPainter>
#include <QString>

#include <array>
#include <memory>

#include "CDelegateKeyStateT.h"
#include "CImage.h"
#include "CheckStatus.h"
#include "DelegatePainting_p.h"

namespace UW {

// The row operations the check-box and radio-button delegates share
// (internal, not installed). Images come in the order checked normal, hover,
// pressed, disabled, then the four unchecked ones.
namespace CheckMarkRows {

using Store = CDelegateKeyStateT<CheckStatus>;
using Images = std::array<std::unique_ptr<CImage>, 8>;

inline void uncheckOthers(Store::Map& map, const QString& key)
{
    for (auto it = map.begin(); it != map.end(); ++it)
        if (it.key() != key)
            it.value().m_bChecked = false;
}

// True when the row took the value; a disabled row or the same value
// changes nothing.
inline bool setChecked(Store& store, const QString& key, bool checked, bool exclusive)
{
    return store.modifyAll([&](Store::Map& map) {
        auto it = map.find(key);
        if (it == map.end())
            it = map.insert(key, CheckStatus());
        if (!it->m_bEnabled || it->m_bChecked == checked)
            return false;
        it->m_bChecked = checked;
        it->m_nState = 0;
        if (checked && exclusive)
            uncheckOthers(map, key);
        return true;
    });
}

// Inverts the row's mark (a click); returns the new mark.
inline bool toggle(Store& store, const QString& key, bool exclusive, bool uncheckAlways)
{
    return store.modifyAll([&](Store::Map& map) {
        auto it = map.find(key);
        if (it == map.end())
            return false;
        it->m_bChecked = !it->m_bChecked;
        const bool checked = it->m_bChecked;
        if (uncheckAlways || (checked && exclusive))
            uncheckOthers(map, key);
        return checked;
    });
}

inline bool setEnabled(Store& store, const QString& key, bool enabled)
{
    return store.update(key, [&](CheckStatus& s) {
        if (s.m_bEnabled == enabled)
            return false;
        s.m_bEnabled = enabled;
        s.m_nState = enabled ? 0 : 3;
        return true;
    });
}

inline bool setVisible(Store& store, const QString& key, bool visible)
{
    return store.update(key, [&](CheckStatus& s) {
        if (s.m_bVisible == visible)
            return false;
        s.m_bVisible = visible;
        return true;
    });
}

inline bool flag(const Store& store, const QString& key, bool CheckStatus::*field)
{
    return store.read(key, [&](const CheckStatus* s) { return s && s->*field; });
}

inline const CImage* image(const Images& images, const CheckStatus& status)
{
    if (!status.m_bVisible || status.m_nState < 0 || status.m_nState > 3)
        return nullptr;
    return images[(status.m_bChecked ? 0 : 4) + status.m_nState].get();
}

// Draws the row's mark centred at its own size and keeps where it went.
inline void paint(Store& store, const Images& images, const QString& key, const QRect& cell, QPainter* painter)
{
    if (!painter)
        return;
    CheckStatus status;
    if (!store.read(key, [&](const CheckStatus* s) { return s ? (status = *s, true) : false; }))
        return;
    const CImage* mark = image(images, status);
    if (!mark)
        return;
    const QRect rect = centredInCell(cell, mark->getSize());
    mark->drawImage(painter, rect);
    store.modify(key, [&](CheckStatus* s) {
        if (s)
            s->m_rect = rect;
        return true;
    });
}

} // namespace CheckMarkRows
} // namespace UW
