#pragma once

#include <QColor>
#include <QFont>

#include "CLumaret.h"

// Theme values for the gallery pages, looked up by key as the widgets do.
inline QColor themeColor(const char* key)
{
    return *UW::lumaret()->getColor(QString::fromLatin1(key));
}

inline QFont themeFont(const char* key)
{
    return *UW::lumaret()->getFont(QString::fromLatin1(key));
}
