/*
 * Regroups a number's text while it is being edited. isGroupingWrong() tells whether work is due,
 * withoutGroupSeparators() yields the bare digits, groupDigits() groups them afresh and
 * regroupedCursor() finds the matching cursor; digitGroupingOf() supplies the separator and group
 * size. The functions keep no state.
 */
#include "DigitGrouping.h"

#include <QStringList>

#include "EFormatNumberFlag.h"

namespace Quennet {

namespace {

bool isSign(QChar c)
{
    return c == QLatin1Char('-') || c == QLatin1Char('+');
}

bool isGroupCharacter(QChar c)
{
    return c == QLatin1Char(',') || c == QLatin1Char(' ');
}

} // namespace

DigitGrouping digitGroupingOf(int flagWord)
{
    if (flagWord == int(tavvik::FNF_THOUSANDS))
        return DigitGrouping{QLatin1Char(','), 3};
    if (flagWord == int(tavvik::FNF_GROUP4_SPACE))
        return DigitGrouping{QLatin1Char(' '), 4};
    return DigitGrouping{};
}

QString groupDigits(const QString& digits, DigitGrouping grouping)
{
    if (!grouping.isOn())
        return digits;
    const int point = digits.indexOf(QLatin1Char('.'));
    QString integer = point < 0 ? digits : digits.left(point);
    const QString fraction = point < 0 ? QString() : digits.mid(point);
    // A leading sign is no digit: it stays in front of the first group.
    QString sign;
    if (!integer.isEmpty() && isSign(integer.at(0))) {
        sign = integer.left(1);
        integer.remove(0, 1);
    }
    QStringList groups;
    // What does not fill a group goes in front: "-1234567.5" by three has seven integer digits, so
    // lead is 1 and the result is "-1,234,567.5". Separators still in the input would count as
    // digits.
    const int lead = integer.size() % grouping.size;
    if (lead != 0)
        groups.append(integer.left(lead));
    for (int i = lead; i < integer.size(); i += grouping.size)
        groups.append(integer.mid(i, grouping.size));
    return sign + groups.join(grouping.separator) + fraction;
}

bool isGroupingWrong(const QString& text, DigitGrouping grouping)
{
    if (!grouping.isOn())
        return false;
    QString integer = text.section(QLatin1Char('.'), 0, 0);
    if (!integer.isEmpty() && isSign(integer.at(0)))
        integer.remove(0, 1);
    // Splitting an empty text still gives one empty part, so first() has something to read.
    // "1,2345" by three fails on its second part.
    const QStringList parts = integer.split(grouping.separator, Qt::KeepEmptyParts);
    if (parts.first().size() > grouping.size)
        return true;
    for (int i = 1; i < parts.size(); ++i)
        if (parts.at(i).size() != grouping.size)
            return true;
    return false;
}

QString withoutGroupSeparators(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char(','));
    plain.remove(QLatin1Char(' '));
    return plain;
}

int regroupedCursor(const QString& text, int cursor, const QString& regrouped, QChar separator)
{
    // Counting from the end copes with separators added in front: "1234" with the cursor at 1 has
    // three characters after it, which in "1,234" leads to position 2.
    int after = 0;
    for (int i = qMax(0, cursor); i < text.size(); ++i)
        after += !isGroupCharacter(text.at(i));
    int position = regrouped.size();
    while (after > 0 && position > 0) {
        --position;
        after -= regrouped.at(position) != separator;
    }
    return position;
}

} // namespace Quennet
