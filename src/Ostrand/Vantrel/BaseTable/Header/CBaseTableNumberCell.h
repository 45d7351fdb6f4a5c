#pragma once

#include "CBaseTablePlaceHolderCell.h"
#include "VantrelExport.h"

namespace UW {

// The cell above the row-number column; shown by BTF_NUMBER_COLUMN.
class VANTREL_EXPORT CBaseTableNumberCell : public CBaseTablePlaceHolderCell
{
    Q_OBJECT

public:
    CBaseTableNumberCell(QString image, int left, int top, int right, int bottom, QWidget* parent = nullptr);

    void setFlag(EBaseTableFlags flag) override;
};

} // namespace UW
