/*
 * Words the refusals of a line edit's validator and shows them as a tip. The static functions
 * build each text from limits or a step, and decimalsOf derives the number of places from a double
 * validator's step. The one state kept is the pointer to the current tip, which show replaces.
 */
#include "CLineEditInvalidHint_p.h"

#include <QCoreApplication>

#include <cfloat>
#include <climits>
#include <cmath>

#include "CLineEdit.h"
#include "CMessageTip.h"
#include "EAlign.h"
#include "EFormatNumberFlag.h"
#include "NumberFormat.h"

namespace UW {

namespace {

// The texts keep the line edit's translation context.
QString translated(const char* text)
{
    return QCoreApplication::translate("UW::CLineEdit", text);
}

} // namespace

QString CLineEditInvalidHint::invalidText()
{
    return QStringLiteral("非法值");
}

CLineEditInvalidHint::CLineEditInvalidHint() = default;

CLineEditInvalidHint::~CLineEditInvalidHint() = default;

QString CLineEditInvalidHint::rangeMessage(int minimum, int maximum)
{
    // Tested before the open upper bound, so INT_MAX to INT_MAX still reads as a single allowed
    // value.
    if (minimum == maximum)
        return translated("只能输入整数 ") + QString::number(minimum);
    if (maximum == INT_MAX)
        return translated("请输入不小于 ") + QString::number(minimum) + QStringLiteral(" 的整数");
    return translated("请输入 ") + QString::number(minimum) + QStringLiteral(" 到 ") + QString::number(maximum)
        + QStringLiteral(" 之间的整数");
}

QString CLineEditInvalidHint::rangeMessage(double minimum, double maximum, int decimals, const QString& text)
{
    const int point = text.indexOf(QLatin1Char('.'));
    // For "1.234" the point is at 1 and the size is 5, so 5 - 1 - 1 = 3 places, too many when
    // decimals is 2. Text without a point gives -1 and goes on to the range texts.
    if (point >= 0 && text.size() - point - 1 > decimals)
        return QStringLiteral("仅支持小数点后%1位").arg(decimals);
    auto number = [decimals](double value) {
        return Quennet::formatDoubleNumber(value, decimals, tavvik::FNF_NONE, false, invalidText());
    };
    // Doubles next to DBL_MAX lie far more than 1e-5 apart, so no value but DBL_MAX itself passes
    // as unbounded.
    if (std::fabs(maximum - DBL_MAX) < 1e-5)
        return translated("请输入不小于 ") + number(minimum) + QStringLiteral(" 的浮点数");
    return translated("请输入 ") + number(minimum) + QStringLiteral(" 到 ") + number(maximum)
        + QStringLiteral(" 之间的浮点数");
}

QString CLineEditInvalidHint::stepMessage(int step)
{
    return QString::asprintf("您输入的数据必须是 %d 的整数倍", step);
}

QString CLineEditInvalidHint::stepMessage(double step)
{
    return QString::asprintf("您输入的数据必须是 %.3f 的整数倍", step);
}

int CLineEditInvalidHint::decimalsOf(const QValidator* validator)
{
    const auto* dv = qobject_cast<const CDoubleValidator*>(validator);
    return dv ? getPriceDecimalCount(dv->minStep()) : 2;
}

void CLineEditInvalidHint::show(QWidget* anchor, const QString& message, int seconds)
{
    // The QPointer turns null once its tip is destroyed, so this never calls close on a deleted
    // tip.
    if (m_pTip)
        m_pTip->close();
    m_pTip = CMessageTip::showTip(anchor, EAligns(AL_LEFT | AL_BOTTOM), message, seconds, kTipMaxWidth);
}

CMessageTip* CLineEditInvalidHint::tip() const
{
    return m_pTip;
}

} // namespace UW
