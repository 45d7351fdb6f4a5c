#pragma once

#include "CPushButton.h"

namespace UW {

// The dialog's OK (id 102, "确定") or Cancel (id 103, "取消") button: 80 x 30,
// rounded, in the dialog button colours. Any other id keeps the medium
// nine-grid image and no text.
class VANTREL_EXPORT CDefaultPushButton : public CPushButton
{
public:
    explicit CDefaultPushButton(QWidget* parent = nullptr, int id = 102);
    ~CDefaultPushButton() override;
};

} // namespace UW
