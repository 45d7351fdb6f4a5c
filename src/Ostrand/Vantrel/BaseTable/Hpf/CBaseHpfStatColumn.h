#pragma once

#include <QString>

#include "CBaseHpfTablePanelColumn.h"
#include "VantrelExport.h"

namespace UW {

// One cell of the high-performance totals row: paints, under a top border
// line, the model's totals text of its column (asked at each paint).
class VANTREL_EXPORT CBaseHpfStatColumn : public CBaseHpfTablePanelColumn
{
public:
    CBaseHpfStatColumn(int tableID, int columnID, const CBaseTableHeader* header, QWidget* parent);
    ~CBaseHpfStatColumn() override;

    // Painted from the next repaint on.
    void setTextColor(QString colorKey);
    QString textColorKey() const { return m_textColorKey; }
    // The model's getStatColumnText of the column; "" without a model.
    QString itemText(int row) override;
    QSize getItemMinSize(int row) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

    QString m_textColorKey;
};

} // namespace UW
