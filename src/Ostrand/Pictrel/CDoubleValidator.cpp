/*
 * Checks typed decimals in two stages: QDoubleValidator judges a copy of the text without group
 * separators, then NumberValidation::judge combines that state with the range and the step. The
 * verdict gives both the returned state and the signal to emit. fixup strips in the same way but
 * writes the result back into the input.
 */
#include "CDoubleValidator.h"

#include <QLocale>

#include <cmath>

#include "NumberValidation_p.h"

namespace UW {

CDoubleValidator::CDoubleValidator(double minimum, double maximum, int decimals, QObject* parent)
    : QDoubleValidator(minimum, maximum, decimals, parent)
    , m_dMinStep(0.0)
{
    setNotation(StandardNotation);
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    setLocale(c);
}

CDoubleValidator::~CDoubleValidator() = default;

void CDoubleValidator::setMinStep(double step)
{
    m_dMinStep = step > 0.0 ? step : 0.0;
}

double CDoubleValidator::minStep() const
{
    return m_dMinStep > 0.0 ? m_dMinStep : std::pow(10.0, -decimals());
}

bool CDoubleValidator::isStepMultiple(double value) const
{
    if (m_dMinStep <= 0.0)
        return true;
    const double steps = value / m_dMinStep;
    // Binary fractions seldom divide evenly, so a small gap is allowed, counted in steps. 0.3 with
    // a step of 0.1 gives 2.9999999999999996 and passes, while 0.25 gives 2.5 and fails.
    return std::fabs(steps - std::round(steps)) < 1e-6;
}

QValidator::State CDoubleValidator::validate(QString& input, int& pos) const
{
    QString plain = NumberValidation::withoutGroupSeparators(input);
    // The base class gets copies, so the caller's text and cursor stay as they are.
    int plainPos = pos;
    const State state = QDoubleValidator::validate(plain, plainPos);
    bool ok = false;
    const double value = plain.toDouble(&ok);
    const NumberValidation::Verdict verdict =
        NumberValidation::judge(state, ok, value, bottom(), top(), isStepMultiple(value));
    if (verdict.report == NumberValidation::Report::Range)
        emit sigInvalidate(bottom(), top());
    else if (verdict.report == NumberValidation::Report::Step)
        emit sigInvalidMinStep(minStep());
    return verdict.state;
}

void CDoubleValidator::fixup(QString& input) const
{
    QString plain = NumberValidation::withoutGroupSeparators(input).trimmed();
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return;
    if (NumberValidation::outOfRange(ok, value, bottom(), top()))
        emit sigInvalidate(bottom(), top());
    const int point = plain.indexOf(QLatin1Char('.'));
    // With 2 decimals, "1.239" has three digits after the point and becomes "1.24", while "1.2" is
    // kept without padding.
    if (point >= 0 && plain.size() - point - 1 > decimals())
        plain = QString::number(value, 'f', decimals());
    input = plain;
}

} // namespace UW
