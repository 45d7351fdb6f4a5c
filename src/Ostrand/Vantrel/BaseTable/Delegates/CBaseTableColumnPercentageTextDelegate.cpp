#include "CBaseTableColumnPercentageTextDelegate.h"

#include <cfloat>
#include <cmath>

#include "EFormatNumberFlag.h"
#include "NumberFormat.h"

namespace UW {

namespace {

bool isNoValue(double value)
{
    return std::fabs(value - DBL_MAX) <= 1e-5;
}

} // namespace

CBaseTableColumnPercentageTextDelegate::CBaseTableColumnPercentageTextDelegate(int columnID, CEventDeliverer* parent)
    : CBaseTableColumnSimpleTextDelegate(columnID, parent)
{
}

CBaseTableColumnPercentageTextDelegate::~CBaseTableColumnPercentageTextDelegate() = default;

void CBaseTableColumnPercentageTextDelegate::setPercentage(const QString& key, double value, int precision, bool update)
{
    // Sorting sees the number as shown (0.1234 at precision 2 is 12.34).
    m_numbers.setValue(key, value * std::pow(10.0, precision));
    const bool noValue = isNoValue(value);
    const QString text = noValue ? QStringLiteral("-")
                                 : Quennet::formatDoubleNumber(value, precision, tavvik::CFormatNumberFlags(tavvik::FNF_PERCENT), false,
                                                      QStringLiteral("非法值"));
    setItemText(key, text, update);
    if (!m_bAutoColor || noValue)
        return;
    const QString& colorKey = std::fabs(value) <= 1e-5 ? m_qsUnchangedKey : value > 1e-5 ? m_qsRisingKey : m_qsFallingKey;
    setItemColorKey(key, colorKey, update);
}

void CBaseTableColumnPercentageTextDelegate::setAutoSetColor(bool autoColor, const QString& rising,
                                                              const QString& falling, const QString& unchanged)
{
    m_bAutoColor = autoColor;
    m_qsRisingKey = rising;
    m_qsFallingKey = falling;
    m_qsUnchangedKey = unchanged;
}

double CBaseTableColumnPercentageTextDelegate::getDouble(const QString& key) const
{
    return m_numbers.value(key, DBL_MAX);
}

void CBaseTableColumnPercentageTextDelegate::rowsRemoved(const QStringList& keys)
{
    m_numbers.modifyAll([&](CDelegateKeyStateT<double>::Map& numbers) {
        for (const QString& key : keys)
            numbers.remove(key);
    });
}

} // namespace UW
