#pragma once

#include <QChar>
#include <QString>

#include "VantrelExport.h"

// Digit grouping of a number being edited: the grouped text, the test that
// a typed text needs regrouping, and where the cursor goes after it.
namespace Quennet {

// How the integer digits are grouped; size 0 means not at all.
struct DigitGrouping
{
    QChar separator;
    int size = 0;

    bool isOn() const { return size > 0; }
};

// The grouping a number-format flag word asks of an edited number: exactly
// FNF_THOUSANDS groups by three with ",", exactly FNF_GROUP4_SPACE by four
// with " "; any other word (both bits together included) does not group.
VANTREL_EXPORT DigitGrouping digitGroupingOf(int flagWord);

// digits with the part before the first "." grouped from the right and the
// fraction appended unchanged. A leading "-" or "+" stays in front of the
// first group; other characters count as digits. Without grouping the text
// comes back unchanged.
VANTREL_EXPORT QString groupDigits(const QString& digits, DigitGrouping grouping);

// Whether the integer part of text (a leading sign skipped) is grouped
// wrongly: the first group longer than the group size, or a later one not
// exactly that size. Empty groups count (a doubled separator is wrong).
VANTREL_EXPORT bool isGroupingWrong(const QString& text, DigitGrouping grouping);

// text without the group characters "," and " " (both, under either grouping).
VANTREL_EXPORT QString withoutGroupSeparators(const QString& text);

// The cursor in regrouped that stands before the same characters, group
// characters not counted, as cursor stood before in text.
VANTREL_EXPORT int regroupedCursor(const QString& text, int cursor, const QString& regrouped, QChar separator);

} // namespace Quennet
