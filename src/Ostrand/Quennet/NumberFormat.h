#pragma once

#include <QString>

#include "EFormatNumberFlag.h"
#include "VantrelExport.h"

namespace Quennet {

using tavvik::CFormatNumberFlags;

// Display texts of numbers. With no flags the text is the plain decimal
// number ("-1234.5"). FNF_THOUSANDS groups the integer digits by three with
// "," ("1,234,567.89"), FNF_GROUP4_SPACE by four with " " ("123 4567"); when
// both are set FNF_THOUSANDS wins. FNF_PERCENT shows value * 100 followed by
// "%" ("12.34%"). A leading minus never joins a group ("-123,456"). Bits of
// the flags word below 0x10000 (a cell's decimal count) are ignored.
// The texts do not depend on the host's locale.

// The middle int of the integer forms is unused (the tables pass 0). The
// whole range formats exactly, LLONG_MIN included; the no-value marks INT_MAX
// and LLONG_MAX are ordinary numbers here.
VANTREL_EXPORT QString formatIntNumber(int value, int reserved, CFormatNumberFlags flags);
VANTREL_EXPORT QString formatLonglongNumber(long long value, int reserved, CFormatNumberFlags flags);

// value with `decimals` decimals (clamped to 0..15). The value is taken as the
// shortest decimal text that reads back as the same double and rounded half
// away from zero on that text (2.675 -> "2.68", -0.125 -> "-0.13"); a result
// of zero has no minus sign. A value that cannot be shown (NaN, infinite, the
// no-value sentinel DBL_MAX of either sign, or beyond it) gives invalidText.
// trimZeros drops trailing zeros of the fraction, then a point left last.
VANTREL_EXPORT QString formatDoubleNumber(long double value, int decimals, CFormatNumberFlags flags,
                                          bool trimZeros, const QString& invalidText);
// The editing text of a number: as formatDoubleNumber, grouped by the same
// flags, but FNF_PERCENT is ignored, so removing "," and " " from the result
// gives the plain number again (formatDoubleNumber with no flags).
VANTREL_EXPORT QString formatDoubleNumberSpace(long double value, int decimals, CFormatNumberFlags flags,
                                               bool trimZeros, const QString& invalidText);

// Reads a display text back into a number: surrounding white space, group
// separators "," and " " between digits of the integer part and a trailing
// "%" (value / 100) are accepted, as are a sign, a point and an exponent.
// ok must be true on entry; it stays true only when the text was a finite
// number, else it becomes false and 0 is returned. Locale-independent.
VANTREL_EXPORT double parseDoubleNumber(const QString& text, bool& ok);

// A number with the same count of decimal digits as n (sign ignored): equal
// for two counts of the same digit count, different otherwise. It is the
// largest such int (9, 99, ..., 999999999, INT_MAX), so its text is as wide
// as any count of that digit count.
VANTREL_EXPORT int getMaxSameLevel(int n);

} // namespace Quennet
