#include "CDoubleValidator.h"

#include <QLocale>

#include <cmath>

namespace UW {

namespace {

QString withoutSeparators(const QString& text)
{
    QString plain = text;
    plain.remove(QLatin1Char(','));
    plain.remove(QLatin1Char(' '));
    return plain;
}

} // namespace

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
    return std::fabs(steps - std::round(steps)) < 1e-6;
}

QValidator::State CDoubleValidator::validate(QString& input, int& pos) const
{
    QString plain = withoutSeparators(input);
    int plainPos = pos;
    const State state = QDoubleValidator::validate(plain, plainPos);
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (state == Invalid) {
        emit sigInvalidate(bottom(), top());
        return Invalid;
    }
    if (state == Acceptable) {
        if (ok && !isStepMultiple(value)) {
            emit sigInvalidMinStep(minStep());
            return Intermediate;
        }
        return Acceptable;
    }
    // Refuse what more digits can only take further out of range; a value
    // below a positive minimum may still grow into it.
    if (ok && ((value >= 0 && value > top()) || (value < 0 && value < bottom()))) {
        emit sigInvalidate(bottom(), top());
        return Invalid;
    }
    return Intermediate;
}

void CDoubleValidator::fixup(QString& input) const
{
    QString plain = withoutSeparators(input).trimmed();
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        return;
    if (value < bottom() || value > top())
        emit sigInvalidate(bottom(), top());
    const int point = plain.indexOf(QLatin1Char('.'));
    if (point >= 0 && plain.size() - point - 1 > decimals())
        plain = QString::number(value, 'f', decimals());
    input = plain;
}

} // namespace UW
