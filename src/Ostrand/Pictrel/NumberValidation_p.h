#pragma once

#include <QString>
#include <QValidator>

// What the int and double validators share: group separators let through,
// and one rule for when a number is refused and which refusal is reported.
namespace UW {
namespace NumberValidation {

// The refusal a validator reports with its answer.
enum class Report
{
    None,
    Range,  // sigInvalidate with the range
    Step,   // sigInvalidMinStep with the step
};

struct Verdict
{
    QValidator::State state;
    Report report;
};

// The text without the group characters "," and " " of a grouped display.
inline QString withoutGroupSeparators(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char(','));
    plain.remove(QLatin1Char(' '));
    return plain;
}

// baseState is Qt's answer for the text without separators, parsed and
// value its reading, onStep whether value is a multiple of the step.
// A number Qt takes but that is off the step stays Intermediate; an
// unfinished one is refused only when more digits can take it further out
// of range (a value below a positive minimum may still grow into it).
template <typename T>
Verdict judge(QValidator::State baseState, bool parsed, T value, T bottom, T top, bool onStep)
{
    if (baseState == QValidator::Invalid)
        return {QValidator::Invalid, Report::Range};
    if (baseState == QValidator::Acceptable) {
        if (parsed && !onStep)
            return {QValidator::Intermediate, Report::Step};
        return {QValidator::Acceptable, Report::None};
    }
    if (parsed && ((value >= 0 && value > top) || (value < 0 && value < bottom)))
        return {QValidator::Invalid, Report::Range};
    return {QValidator::Intermediate, Report::None};
}

// Whether fixup reports the range: the text reads as a number outside it.
template <typename T>
bool outOfRange(bool parsed, T value, T bottom, T top)
{
    return parsed && (value < bottom || value > top);
}

} // namespace NumberValidation
} // namespace UW
