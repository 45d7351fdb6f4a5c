#pragma once

#include <QString>

#include "EFormatNumberFlag.h"
#include "VantrelExport.h"

namespace Quennet {

using tavvik::CFormatNumberFlags;

// Display texts of numbers. With no flags the text is the plain decimal
// number. FNF_THOUSANDS groups digits by three with ",", FNF_GROUP4_SPACE by
// four with " ", FNF_PERCENT shows value * 100 followed by "%". A leading
// minus never joins a group. The middle int of the integer forms is unused.
VANTREL_EXPORT QString formatIntNumber(int value, int reserved, CFormatNumberFlags flags);
VANTREL_EXPORT QString formatLonglongNumber(long long value, int reserved, CFormatNumberFlags flags);

// value with `decimals` decimals (clamped to 0..15). A value that cannot be
// shown (NaN, infinite, the double no-value sentinel) gives invalidText.
// trimZeros drops trailing zeros of the fraction.
VANTREL_EXPORT QString formatDoubleNumber(long double value, int decimals, CFormatNumberFlags flags,
                                          bool trimZeros, const QString& invalidText);
// As formatDoubleNumber; a grouping flag in flags always takes effect, and
// removing "," and " " from the result gives the plain number again.
VANTREL_EXPORT QString formatDoubleNumberSpace(long double value, int decimals, CFormatNumberFlags flags,
                                               bool trimZeros, const QString& invalidText);

// Reads a display text back into a number: surrounding spaces, group
// separators "," and " " and a trailing "%" (value / 100) are accepted.
// ok must be true on entry; it stays true only when the text was a number.
VANTREL_EXPORT double parseDoubleNumber(const QString& text, bool& ok);

// A number with the same count of decimal digits as n (sign ignored):
// equal for two counts of the same digit count, different otherwise.
VANTREL_EXPORT int getMaxSameLevel(int n);

} // namespace Quennet
