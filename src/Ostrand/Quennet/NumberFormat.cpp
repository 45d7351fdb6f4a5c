#include "NumberFormat.h"

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>

#include <QByteArray>

namespace Quennet {

namespace {

constexpr int kMaxDecimals = 15;
// Shortest text of any finite double in fixed notation: up to 309 integer
// digits, or "0." and up to 323 fraction digits plus 17 significant ones.
constexpr int kBufferSize = 400;

// A decimal number being built as text: sign, integer digits (no leading
// zeros but a lone "0") and fraction digits, in fixed buffers.
struct CDecimal
{
    bool negative = false;
    char intDigits[kBufferSize];
    int intLength = 0;
    char fracDigits[kBufferSize];
    int fracLength = 0;
};

// Which separator and group size the flags ask for; 0 for none.
// FNF_THOUSANDS wins when both grouping bits are set.
int groupSize(CFormatNumberFlags flags, char& separator)
{
    if (flags.testFlag(tavvik::FNF_THOUSANDS)) {
        separator = ',';
        return 3;
    }
    if (flags.testFlag(tavvik::FNF_GROUP4_SPACE)) {
        separator = ' ';
        return 4;
    }
    separator = 0;
    return 0;
}

QString assemble(const CDecimal& d, CFormatNumberFlags flags, bool percent)
{
    char separator = 0;
    const int group = groupSize(flags, separator);
    QString out;
    out.reserve(d.intLength * 2 + d.fracLength + 4);
    // The sign goes in front of the first group, never into it.
    if (d.negative)
        out += QLatin1Char('-');
    for (int i = 0; i < d.intLength; ++i) {
        if (group > 0 && i > 0 && (d.intLength - i) % group == 0)
            out += QLatin1Char(separator);
        out += QLatin1Char(d.intDigits[i]);
    }
    if (d.fracLength > 0) {
        out += QLatin1Char('.');
        out += QLatin1String(d.fracDigits, d.fracLength);
    }
    if (percent)
        out += QLatin1Char('%');
    return out;
}

void setUnsigned(CDecimal& d, unsigned long long magnitude)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    d.intLength = static_cast<int>(result.ptr - buffer);
    std::copy(buffer, result.ptr, d.intDigits);
    d.fracLength = 0;
}

void stripLeadingZeros(CDecimal& d)
{
    int skip = 0;
    while (skip < d.intLength - 1 && d.intDigits[skip] == '0')
        ++skip;
    if (skip > 0) {
        std::copy(d.intDigits + skip, d.intDigits + d.intLength, d.intDigits);
        d.intLength -= skip;
    }
}

// value * 100 exactly: two digits move from the fraction to the integer part.
void timesHundred(CDecimal& d)
{
    for (int k = 0; k < 2; ++k) {
        d.intDigits[d.intLength++] = d.fracLength > 0 ? d.fracDigits[0] : '0';
        if (d.fracLength > 0) {
            std::copy(d.fracDigits + 1, d.fracDigits + d.fracLength, d.fracDigits);
            --d.fracLength;
        }
    }
    stripLeadingZeros(d);
}

// Rounds the fraction to `decimals` digits, half away from zero, on the
// digits as they stand; pads with zeros.
void roundTo(CDecimal& d, int decimals)
{
    if (d.fracLength <= decimals) {
        while (d.fracLength < decimals)
            d.fracDigits[d.fracLength++] = '0';
        return;
    }
    const bool up = d.fracDigits[decimals] >= '5';
    d.fracLength = decimals;
    if (!up)
        return;
    int i = d.fracLength - 1;
    for (; i >= 0; --i) {
        if (d.fracDigits[i] != '9') {
            ++d.fracDigits[i];
            return;
        }
        d.fracDigits[i] = '0';
    }
    // Carry into the integer part.
    for (i = d.intLength - 1; i >= 0; --i) {
        if (d.intDigits[i] != '9') {
            ++d.intDigits[i];
            return;
        }
        d.intDigits[i] = '0';
    }
    std::copy_backward(d.intDigits, d.intDigits + d.intLength, d.intDigits + d.intLength + 1);
    d.intDigits[0] = '1';
    ++d.intLength;
}

bool isZero(const CDecimal& d)
{
    for (int i = 0; i < d.intLength; ++i)
        if (d.intDigits[i] != '0')
            return false;
    for (int i = 0; i < d.fracLength; ++i)
        if (d.fracDigits[i] != '0')
            return false;
    return true;
}

bool isShowable(long double value)
{
    // The largest double is the no-value sentinel (of either sign).
    return std::isfinite(value) && std::fabs(value) < static_cast<long double>(DBL_MAX);
}

QString formatDouble(long double value, int decimals, CFormatNumberFlags flags, bool percent,
                     bool trimZeros, const QString& invalidText)
{
    if (!isShowable(value))
        return invalidText;
    decimals = decimals < 0 ? 0 : (decimals > kMaxDecimals ? kMaxDecimals : decimals);

    // The shortest decimal text that reads back as the same double: what the
    // value "is" to whoever typed or computed it (2.675, not 2.67499999...).
    const double v = static_cast<double>(value);
    char buffer[kBufferSize];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(v), std::chars_format::fixed);
    if (result.ec != std::errc())
        return invalidText;

    CDecimal d;
    d.negative = std::signbit(v);
    const char* p = buffer;
    while (p < result.ptr && *p != '.')
        d.intDigits[d.intLength++] = *p++;
    if (p < result.ptr)
        ++p;
    while (p < result.ptr)
        d.fracDigits[d.fracLength++] = *p++;
    if (d.intLength == 0)
        d.intDigits[d.intLength++] = '0';

    if (percent)
        timesHundred(d);
    roundTo(d, decimals);
    if (trimZeros)
        while (d.fracLength > 0 && d.fracDigits[d.fracLength - 1] == '0')
            --d.fracLength;
    if (isZero(d))
        d.negative = false; // no "-0.00"
    return assemble(d, flags, percent);
}

QString formatInteger(bool negative, unsigned long long magnitude, CFormatNumberFlags flags)
{
    CDecimal d;
    d.negative = negative && magnitude != 0;
    setUnsigned(d, magnitude);
    const bool percent = flags.testFlag(tavvik::FNF_PERCENT);
    if (percent && magnitude != 0)
        timesHundred(d);
    return assemble(d, flags, percent);
}

bool isAsciiDigit(QChar c)
{
    return c.unicode() >= '0' && c.unicode() <= '9';
}

// Accepts the characters of a display text: digits with separators between
// digits of the integer part, a point, an exponent. Writes the text without
// separators to out (ASCII); false when the text is no number.
bool stripSeparators(const QString& text, QByteArray& out)
{
    out.clear();
    out.reserve(text.size());
    const int n = text.size();
    bool seenPoint = false;
    bool seenExponent = false;
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const ushort u = c.unicode();
        if (u == ',' || u == ' ') {
            const bool digitBefore = i > 0 && isAsciiDigit(text.at(i - 1));
            const bool digitAfter = i + 1 < n && isAsciiDigit(text.at(i + 1));
            if (!digitBefore || !digitAfter || seenPoint || seenExponent)
                return false;
            continue;
        }
        if (u >= 0x80)
            return false;
        if (u == '.')
            seenPoint = true;
        else if (u == 'e' || u == 'E')
            seenExponent = true;
        else if (!(u >= '0' && u <= '9') && u != '+' && u != '-')
            return false;
        out.append(static_cast<char>(u));
    }
    return !out.isEmpty();
}

} // namespace

QString formatIntNumber(int value, int, CFormatNumberFlags flags)
{
    return formatLonglongNumber(value, 0, flags);
}

QString formatLonglongNumber(long long value, int, CFormatNumberFlags flags)
{
    const bool negative = value < 0;
    // Unsigned negation: LLONG_MIN has no positive long long.
    const unsigned long long magnitude = negative ? 0ULL - static_cast<unsigned long long>(value)
                                                  : static_cast<unsigned long long>(value);
    return formatInteger(negative, magnitude, flags);
}

QString formatDoubleNumber(long double value, int decimals, CFormatNumberFlags flags, bool trimZeros,
                           const QString& invalidText)
{
    return formatDouble(value, decimals, flags, flags.testFlag(tavvik::FNF_PERCENT), trimZeros, invalidText);
}

QString formatDoubleNumberSpace(long double value, int decimals, CFormatNumberFlags flags, bool trimZeros,
                                const QString& invalidText)
{
    return formatDouble(value, decimals, flags, false, trimZeros, invalidText);
}

double parseDoubleNumber(const QString& text, bool& ok)
{
    QString t = text.trimmed();
    bool percent = false;
    if (t.endsWith(QLatin1Char('%'))) {
        percent = true;
        t.chop(1);
        t = t.trimmed();
    }
    QByteArray plain;
    bool read = stripSeparators(t, plain);
    double value = 0;
    if (read) {
        // The C locale: a point is the decimal point whatever the host's locale.
        const char* begin = plain.constData();
        const char* end = begin + plain.size();
        const char* digits = begin;
        if (*digits == '+')
            ++digits; // from_chars takes a '-' but no '+'
        if (digits == end || *digits == '+' || (digits != begin && *digits == '-')) {
            read = false;
        } else {
            const auto result = std::from_chars(digits, end, value, std::chars_format::general);
            read = result.ec == std::errc() && result.ptr == end && std::isfinite(value);
        }
    }
    if (!read) {
        ok = false;
        return 0;
    }
    return percent ? value / 100 : value;
}

int getMaxSameLevel(int n)
{
    // |n| without overflow, then 9, 99, ... with that many digits; ten digits
    // give INT_MAX (the only ten-digit results an int can hold).
    unsigned int magnitude = n < 0 ? 0u - static_cast<unsigned int>(n) : static_cast<unsigned int>(n);
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    if (digits >= 10)
        return INT_MAX;
    int result = 9;
    for (int i = 1; i < digits; ++i)
        result = result * 10 + 9;
    return result;
}

} // namespace Quennet
