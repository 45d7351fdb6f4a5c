#include "CLumaretTheme.h"

#include <QStringList>

namespace UW {
namespace LumaretTheme {

const QHash<QString, QColor>& colors()
{
    static const QHash<QString, QColor> table = {
        // panels and borders
        {"clr_global_panel_bg", QColor(0x16, 0x19, 0x1f)},
        {"clr_global_bg", QColor(0x10, 0x12, 0x17)},
        {"clr_panel_bg", QColor(0x1c, 0x20, 0x27)},
        {"clr_border_default", QColor(0x34, 0x3a, 0x46)},
        {"clr_border_focus", QColor(0x3d, 0x8b, 0xff)},
        {"clr_split_line", QColor(0x2a, 0x2f, 0x38)},
        // texts
        {"clr_text_default", QColor(0xd6, 0xdb, 0xe3)},
        {"clr_text_disabled", QColor(0x6b, 0x72, 0x7e)},
        {"clr_text_highlight", QColor(0xff, 0xff, 0xff)},
        {"clr_text_hint", QColor(0x8a, 0x93, 0xa0)},
        {"clr_text_up", QColor(0xf0, 0x4b, 0x4b)},
        {"clr_text_down", QColor(0x2e, 0xc2, 0x7e)},
        {"clr_text_flat", QColor(0xd6, 0xdb, 0xe3)},
        {"clr_text_link", QColor(0x4d, 0x9c, 0xff)},
        // menu
        {"clr_menu_bg", QColor(0x20, 0x24, 0x2c)},
        {"clr_menu_border", QColor(0x3a, 0x41, 0x4d)},
        {"clr_menu_item_bg", QColor(0x20, 0x24, 0x2c)},
        {"clr_menu_item_bg_selected", QColor(0x2f, 0x5f, 0xb3)},
        {"clr_menu_sep", QColor(0x3a, 0x41, 0x4d)},
        // selection and highlights
        {"clr_select_bg", QColor(0x26, 0x3f, 0x66)},
        {"clr_hover_bg", QColor(0x25, 0x2b, 0x35)},
        {"clr_masking_bg", QColor(0, 0, 0, 0x80)},
    };
    return table;
}

const QHash<QString, FontSpec>& fonts()
{
    static const QHash<QString, FontSpec> table = {
        {"fnt_default_normal", {12, false}},
        {"fnt_default_bold", {12, true}},
        {"fnt_default_small", {11, false}},
        {"fnt_default_large", {14, false}},
        {"fnt_default_large_bold", {14, true}},
        {"fnt_title", {13, true}},
        {"fnt_digit_normal", {12, false}},
        {"fnt_digit_bold", {12, true}},
    };
    return table;
}

const QHash<QString, int>& sizes()
{
    static const QHash<QString, int> table = {
        {"siz_menu_item_height", 24},
        {"siz_table_item_height", 20},
        {"siz_table_header_height", 24},
        {"siz_scroll_bar_width", 10},
        {"siz_button_height", 24},
        {"siz_margin", 4},
    };
    return table;
}

QColor fallbackColor(const QString& key)
{
    if (key.contains(QLatin1String("text")))
        return QColor(0xd6, 0xdb, 0xe3);
    if (key.contains(QLatin1String("border")) || key.contains(QLatin1String("line")))
        return QColor(0x34, 0x3a, 0x46);
    return QColor(0x1c, 0x20, 0x27);
}

FontSpec fallbackFont(const QString& key)
{
    return {12, key.contains(QLatin1String("bold"))};
}

int fallbackSize(const QString& key)
{
    if (key.contains(QLatin1String("margin")) || key.contains(QLatin1String("space")))
        return 4;
    return 20;
}

QStringList fontFamilies()
{
    return {QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
            QStringLiteral("DejaVu Sans")};
}

} // namespace LumaretTheme
} // namespace UW
