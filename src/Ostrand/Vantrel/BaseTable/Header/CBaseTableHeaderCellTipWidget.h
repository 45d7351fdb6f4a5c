#pragma once

#include "CNStateImageBackgroundPainterT.h"
#include "CVantrel.h"
#include "EBaseTableFlag.h"
#include "VantrelExport.h"

namespace UW {

// The small filter tip at the right end of a header cell; a left press on
// it (off its rightmost 3 pixels) asks the cell for the column's filter.
class VANTREL_EXPORT CBaseTableHeaderCellTipWidget : public CVantrel, public CBackgroundPainter
{
    Q_OBJECT

public:
    CBaseTableHeaderCellTipWidget(int columnID, QWidget* parent);

    void setFlag(EBaseTableFlags flag) { m_flag = flag; }
    // The filtered state shows through the tip staying visible only.
    void setFilteredStyle(bool filtered);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    EBaseTableFlags m_flag;
    int m_nColumnID;
};

} // namespace UW
