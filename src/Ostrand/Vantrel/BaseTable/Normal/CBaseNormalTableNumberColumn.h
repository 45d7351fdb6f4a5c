#pragma once

#include <QByteArray>

#include "CBaseNormalTablePanelColumn.h"
#include "VantrelExport.h"

namespace UW {

// The row-number column at the left of the normal table's body: it takes row
// ids from the panel like every data column, but its cells are row-number
// cells that draw the display position + 1 of the row they are painted in.
// Its column id is -1.
class VANTREL_EXPORT CBaseNormalTableNumberColumn : public CBaseNormalTablePanelColumn
{
    Q_OBJECT

public:
    CBaseNormalTableNumberColumn(int tableID, const CBaseTableHeader* header, const CRowIndexMap* rowIndexMap,
                                 const QList<int>* rowIDList, const int* addingRowID, QWidget* parent);

    // The look of the numbers: existing rows take it at once, later rows
    // too. The keys are copied.
    void setTextInfo(const char* colorKey, const char* fontKey, EAligns align) override;
    // The word without the resize, move, sort, lock and hide bits; the
    // column shows only with BTF_NUMBER_COLUMN.
    void setFlag(EBaseTableFlags flags) override;

    int textAlign() const { return m_nTextAlign; }

protected:
    void createCell(CBaseNormalTablePanelCell* cell, int rowID) override;
    void resetCell(CBaseNormalTablePanelCell* cell) override;

    // Straight to the base widget's handling: no delegate, no cell tip, and
    // a press is not left to the panel.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    QByteArray m_textColorKey;  // null until setTextInfo
    QByteArray m_fontKey;       // null until setTextInfo
    int m_nTextAlign;
};

} // namespace UW
