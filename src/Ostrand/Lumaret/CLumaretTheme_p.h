#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>

namespace UW {
namespace LumaretTheme {

// The built-in dark theme: the values behind the keys the library asks for.
// Keys the tables do not list still resolve, to the fallbacks below.
struct FontSpec
{
    int pixelSize;
    bool bold;
};

const QHash<QString, QColor>& colors();
const QHash<QString, FontSpec>& fonts();
const QHash<QString, int>& sizes();

// The built-in value of a colour key, or its fallback when the table lacks it.
QColor builtInColor(const QString& key);

QColor fallbackColor(const QString& key);
FontSpec fallbackFont(const QString& key);
int fallbackSize(const QString& key);

// The families tried in order for every theme font (CJK-capable first).
QStringList fontFamilies();

} // namespace LumaretTheme
} // namespace UW
