#pragma once

#include <QString>

#include "VantrelExport.h"

namespace UW {

// One unit label of a line edit. The text is also the key of the label's
// spin setting.
struct VANTREL_EXPORT LabelData
{
    bool m_bUseColor = false;   // the label button takes this label's own background colour
    QString m_qsColorKey;       // theme colour key of that background
    QString m_qsText;
};

} // namespace UW
