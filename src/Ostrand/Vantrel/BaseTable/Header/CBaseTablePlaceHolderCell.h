#pragma once

#include "CBaseTableHeaderCell.h"
#include "VantrelExport.h"

namespace UW {

// The blank cell that fills the header right of the last column.
class VANTREL_EXPORT CBaseTablePlaceHolderCell : public CBaseTableHeaderCell
{
    Q_OBJECT

public:
    CBaseTablePlaceHolderCell(QString image, int left, int top, int right, int bottom, QWidget* parent = nullptr);

    // Takes the word without the column bits (resize, move, sort, lock and
    // hide buttons, filter tip) and shows itself by BTF_PLACEHOLDER_CELL.
    void setFlag(EBaseTableFlags flag) override;

protected:
    // The bits a special cell never acts on.
    static EBaseTableFlags specialCellFlag(EBaseTableFlags flag);
};

} // namespace UW
