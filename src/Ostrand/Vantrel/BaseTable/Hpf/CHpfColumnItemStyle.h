#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>

#include "EAlign.h"
#include "EBaseTableCellFlag.h"
#include "VantrelExport.h"

namespace UW {

typedef QFlags<EBaseTableCellFlag> EBaseTableCellFlags;

// Cell kind and text style of a high-performance column. The pointers are
// theme objects (never owned); a null one falls back to a fixed theme key,
// looked up at each call.
struct VANTREL_EXPORT CHpfColumnItemStyle
{
    EBaseTableCellFlags m_cellFlag;                  // BTCF_NUMBER: the column draws row numbers
    const QColor* m_pTextColor = nullptr;            // row-number colour
    const QColor* m_pBackgroundColor = nullptr;      // column background
    const QColor* m_pLockBackgroundColor = nullptr;  // background while locked
    const QFont* m_pFont = nullptr;                  // text font
    const QFont* m_pNumberFont = nullptr;            // bold digit columns
    EAligns m_align = AL_CENTER;

    const QColor* textColor() const;            // or "clr_text_default"
    const QColor* lockBackgroundColor() const;  // or "clr_table_lock_column_background"
    const QFont* textFont() const;              // or "fnt_table_text_default"
    const QFont* numberFont() const;            // or "fnt_table_num_text_default"
};

} // namespace UW
