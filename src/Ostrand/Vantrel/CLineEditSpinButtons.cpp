#include "CLineEditSpinButtons_p.h"

#include <QTimer>

#include <algorithm>
#include <climits>
#include <cmath>

#include "CLineEditButton.h"

namespace UW {

long long CLineEditSpinButtons::truncatedInt(double value)
{
    if (std::isnan(value))
        return 0;
    return static_cast<long long>(std::trunc(std::max(double(INT_MIN), std::min(double(INT_MAX), value))));
}

int CLineEditSpinButtons::steppedInt(long long current, double step, bool plus)
{
    const long long delta = truncatedInt(step);
    const long long stepped = plus ? current + delta : current - delta;
    return static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX - 1LL, stepped)));
}

double CLineEditSpinButtons::steppedDouble(double current, double step, bool plus)
{
    return plus ? current + step : current - step;
}

double CLineEditSpinButtons::appliedStep(double asked, double answer, double setting)
{
    return answer != asked ? answer : setting;
}

CLineEditSpinButtons::Placement CLineEditSpinButtons::place(int right, int height)
{
    const int s = std::min(height, kButtonMaxSize);
    const int y = (height - s) / 2;
    Placement placement;
    placement.plus = QRect(right - s, y, s, s);
    placement.minus = QRect(right - 2 * s - 1, y, s, s);
    placement.width = 2 * s + 1;
    return placement;
}

CLineEditButton* CLineEditSpinButtons::createButton(bool plus, QWidget* parent)
{
    auto* button = new CLineEditButton(plus ? kPlusId : kMinusId, parent);
    button->setTextFontKey(plus ? "fnt_spin_text_inc" : "fnt_spin_text_dec");
    button->setText(plus ? QStringLiteral("+") : QStringLiteral("-"));
    button->setFocusPolicy(Qt::NoFocus);
    button->hide();
    return button;
}

QTimer* CLineEditSpinButtons::createRepeatTimer(QObject* parent)
{
    auto* timer = new QTimer(parent);
    timer->setInterval(kRepeatDelayMSec);
    timer->setSingleShot(false);
    return timer;
}

} // namespace UW
