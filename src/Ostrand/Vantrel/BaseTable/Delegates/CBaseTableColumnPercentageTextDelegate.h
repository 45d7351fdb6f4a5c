#pragma once

#include <QString>

#include "CBaseTableColumnSimpleTextDelegate.h"
#include "CDelegateKeyStateT.h"
#include "VantrelExport.h"

namespace UW {

// A simple-text column of percentages: keeps each row's number (x 10^precision)
// for sorting and may colour the row by the number's sign. A number goes
// with its row.
class VANTREL_EXPORT CBaseTableColumnPercentageTextDelegate : public CBaseTableColumnSimpleTextDelegate
{
public:
    CBaseTableColumnPercentageTextDelegate(int columnID, CEventDeliverer* parent);
    ~CBaseTableColumnPercentageTextDelegate() override;

    // value is a fraction (0.1234 shows as a percentage with precision
    // decimals); DBL_MAX shows "-" and keeps the row's colour.
    void setPercentage(const QString& key, double value, int precision, bool update);
    // Colour keys for a rising, a falling and an unchanged value; rows
    // already set keep their colours.
    void setAutoSetColor(bool autoColor, const QString& rising, const QString& falling, const QString& unchanged);

    // The row's stored number; DBL_MAX without one.
    double getDouble(const QString& key) const override;

protected:
    void rowsRemoved(const QStringList& keys) override;

private:
    CDelegateKeyStateT<double> m_numbers;
    bool m_bAutoColor = false;
    QString m_qsRisingKey;
    QString m_qsFallingKey;
    QString m_qsUnchangedKey;
};

} // namespace UW
