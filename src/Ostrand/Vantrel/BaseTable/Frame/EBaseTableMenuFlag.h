#pragma once

#include <QFlags>

namespace UW {

// Which context-menu actions a table builds; read once, by the constructor.
enum EBaseTableMenuFlag : int
{
    BTMF_LOCK_LAYOUT = 0x1,          // "锁定布局", listed while BTF_LAYOUT_LOCK_MENU is set
    BTMF_UNLOCK_LAYOUT = 0x2,        // "解锁布局", likewise
    BTMF_ADJUST_COLUMN_WIDTH = 0x4,  // "调整列宽"
    BTMF_CUSTOMIZE_COLUMNS = 0x10,   // "定制列"
    BTMF_EXPORT_DATA = 0x20,         // "导出数据"
    BTMF_COPY_DATA = 0x40,           // "复制数据"
    BTMF_DEFAULT_LAYOUT = 0x100,     // "默认布局", listed while BTF_LAYOUT_LOCK_MENU is set
    BTMF_ALL = 0x1FF,
};
Q_DECLARE_FLAGS(EBaseTableMenuFlags, EBaseTableMenuFlag)

} // namespace UW

Q_DECLARE_OPERATORS_FOR_FLAGS(UW::EBaseTableMenuFlags)
