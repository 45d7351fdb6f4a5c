#pragma once

#include "CBaseHpfTablePanelColumn.h"
#include "VantrelExport.h"

namespace UW {

// The row-number column of the high-performance panel: numbers the rows
// from 1 and shows itself while the table's flag word has
// BTF_NUMBER_COLUMN. It has no model. A press on it is a plain base-widget
// press (it selects nothing); mouse moves still reach the panel, so a row
// drag continues over the row numbers.
class VANTREL_EXPORT CHpfTableNumberColumn : public CBaseHpfTablePanelColumn
{
public:
    CHpfTableNumberColumn(int tableID, int columnID, const CBaseTableHeader* header, QWidget* parent);
    ~CHpfTableNumberColumn() override;

    // Keeps every bit; shows or hides the column by BTF_NUMBER_COLUMN.
    void setFlag(EBaseTableFlags flags) override;
    // Colour and font of the numbers; the alignment stays the column's.
    void setTextInfo(const char* colorKey, const char* fontKey, EAligns align) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

} // namespace UW
