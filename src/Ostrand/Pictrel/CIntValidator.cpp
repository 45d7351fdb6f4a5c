#include "CIntValidator.h"

#include <QLocale>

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

CIntValidator::CIntValidator(int minimum, int maximum, QObject* parent)
    : QIntValidator(minimum, maximum, parent)
    , m_nMinStep(1)
{
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
    setLocale(c);
}

CIntValidator::~CIntValidator() = default;

bool CIntValidator::isStepMultiple(long long value) const
{
    return m_nMinStep <= 1 || value % m_nMinStep == 0;
}

QValidator::State CIntValidator::validate(QString& input, int& pos) const
{
    QString plain = withoutSeparators(input);
    int plainPos = pos;
    const State state = QIntValidator::validate(plain, plainPos);
    bool ok = false;
    const long long value = plain.toLongLong(&ok);
    if (state == Invalid) {
        emit sigInvalidate(bottom(), top());
        return Invalid;
    }
    if (state == Acceptable) {
        if (ok && !isStepMultiple(value)) {
            emit sigInvalidMinStep(m_nMinStep);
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

void CIntValidator::fixup(QString& input) const
{
    QString plain = withoutSeparators(input);
    bool ok = false;
    const long long value = plain.trimmed().toLongLong(&ok);
    if (ok && (value < bottom() || value > top()))
        emit sigInvalidate(bottom(), top());
    QIntValidator::fixup(input);
}

} // namespace UW
