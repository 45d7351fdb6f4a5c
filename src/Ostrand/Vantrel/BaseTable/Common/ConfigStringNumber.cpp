/*
 * Checks the characters first, so toInt can then fail only on range: "-" stops at the size test,
 * "2147483648" at ok, with value untouched.
 */
#include "ConfigStringNumber_p.h"

#include <QString>

namespace UW {

bool readConfigInt(const QString& text, int& value)
{
    const int start = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() == start)
        return false;
    for (int i = start; i < text.size(); ++i) {
        const ushort c = text.at(i).unicode();
        if (c < '0' || c > '9')
            return false;
    }
    bool ok = false;
    const int read = text.toInt(&ok, 10);
    if (ok)
        value = read;
    return ok;
}

} // namespace UW
