#pragma once

#include <QString>

namespace Demo {

// How the gallery's pages write numbers: as trading boards do.

// Digit groups: "12,345,678".
QString groupedNumber(long long value);
// In 万 from ten thousand, in 亿 from a hundred million: "3.46亿",
// "5,678.90万", "9,999".
QString amountText(double value);
// A change with its sign: "+0.35", "-1.20", "0.00" (only for no change).
QString signedNumber(double value, int decimals = 2);
// A change in percent with its sign: "+1.23%".
QString signedPercent(double percent);

} // namespace Demo
