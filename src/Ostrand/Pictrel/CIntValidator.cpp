/*
 * Strips group separators into a copy, lets QIntValidator judge it, and hands that state, the
 * number, the range and the step result to NumberValidation::judge, whose verdict gives the
 * returned state and the signal.
 */
#include "CIntValidator.h"

#include <QLocale>

#include "NumberValidation_p.h"

namespace UW {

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
    // Testing for 1 or less first keeps a step of 0 out of the modulo. With a step of 5, 15 and
    // -15 pass, while 12 leaves 2 and fails.
    return m_nMinStep <= 1 || value % m_nMinStep == 0;
}

QValidator::State CIntValidator::validate(QString& input, int& pos) const
{
    QString plain = NumberValidation::withoutGroupSeparators(input);
    int plainPos = pos;
    const State state = QIntValidator::validate(plain, plainPos);
    bool ok = false;
    // Read as long long, so 3000000000 still converts and can be compared with the int range.
    const long long value = plain.toLongLong(&ok);
    const NumberValidation::Verdict verdict =
        NumberValidation::judge<long long>(state, ok, value, bottom(), top(), isStepMultiple(value));
    if (verdict.report == NumberValidation::Report::Range)
        emit sigInvalidate(bottom(), top());
    else if (verdict.report == NumberValidation::Report::Step)
        emit sigInvalidMinStep(m_nMinStep);
    return verdict.state;
}

void CIntValidator::fixup(QString& input) const
{
    bool ok = false;
    const long long value = NumberValidation::withoutGroupSeparators(input).trimmed().toLongLong(&ok);
    if (NumberValidation::outOfRange<long long>(ok, value, bottom(), top()))
        emit sigInvalidate(bottom(), top());
    QIntValidator::fixup(input);
}

} // namespace UW
