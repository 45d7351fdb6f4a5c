#pragma once

#include <QPixmap>
#include <QString>

#include "CLumaret.h"

namespace VantrelTest {

// Puts the built-in theme back (and the scale at 1) when it goes: a member
// of a fixture, declared last so it runs before the fixture's widgets die,
// or a local in a test that changes the theme.
class ThemeReset
{
public:
    ThemeReset() = default;
    ThemeReset(const ThemeReset&) = delete;
    ThemeReset& operator=(const ThemeReset&) = delete;
    ~ThemeReset()
    {
        UW::lumaret()->resetTheme();
        if (UW::lumaret()->getUIScale() != 1.0)
            UW::lumaret()->setUIScale(1.0);
    }
};

// One theme pixmap replaced for a while, the previous one (or none) back
// when it goes.
class ThemePixmap
{
public:
    ThemePixmap(const QString& key, const QPixmap& pixmap) : m_key(key)
    {
        if (const QPixmap* before = UW::lumaret()->getPixmap(key))
            m_before = *before;
        UW::lumaret()->setPixmap(key, pixmap);
    }
    ThemePixmap(const ThemePixmap&) = delete;
    ThemePixmap& operator=(const ThemePixmap&) = delete;
    ~ThemePixmap() { UW::lumaret()->setPixmap(m_key, m_before); }

private:
    QString m_key;
    QPixmap m_before;
};

} // namespace VantrelTest
