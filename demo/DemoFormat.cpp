#include "DemoFormat.h"

#include <QLocale>

#include <cmath>

namespace Demo {

namespace {

const QLocale& locale()
{
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return english;
}

} // namespace

QString groupedNumber(long long value)
{
    return locale().toString(value);
}

QString amountText(double value)
{
    const double size = std::fabs(value);
    if (size >= 1e8)
        return locale().toString(value / 1e8, 'f', 2) + QStringLiteral("亿");
    if (size >= 1e4)
        return locale().toString(value / 1e4, 'f', 2) + QStringLiteral("万");
    return locale().toString(value, 'f', 0);
}

QString signedNumber(double value, int decimals)
{
    // The sign follows the value, also where the digits round to zero: a
    // change of -0.004 % is still a fall.
    const QString text = QString::number(value, 'f', decimals);
    return value > 0 ? QLatin1Char('+') + text : text;
}

QString signedPercent(double percent)
{
    return signedNumber(percent, 2) + QLatin1Char('%');
}

} // namespace Demo
