/*
 * Holds the built-in dark theme as three key tables (colours, fonts, pixel sizes) plus the rules
 * for keys those tables lack. The constants at the top are the palette; the colour table combines
 * them with one-off shades, so many keys share one constant and move together when it changes.
 * Each table is a function-local static, filled on the first call and handed out by const
 * reference afterwards. builtInColor() joins table and fallback for colours. Fonts and sizes have
 * no such joint lookup here, so a caller consults fonts() or sizes() first and fallbackFont() or
 * fallbackSize() second.
 */
#include "CLumaretTheme_p.h"

namespace UW {
namespace LumaretTheme {

namespace {

// The few tones the whole dark theme is mixed from.
const QColor kBase(0x10, 0x12, 0x17);          // window ground
// The ground tones climb in small steps: kBase, kField, kPanel, kRaised, kHover, kPressed, with
// red parts 0x10, 0x12, 0x16, 0x1c, 0x25, 0x2c. Keep that order when retuning, because a raised
// panel or a hovered row differs from its surroundings by little more than this step.
const QColor kPanel(0x16, 0x19, 0x1f);         // panels, table body
// Doubles as the last resort of fallbackColor(), so a change here also recolours keys that no rule
// recognises.
const QColor kRaised(0x1c, 0x20, 0x27);        // raised panels, headers
const QColor kField(0x12, 0x15, 0x1a);         // edit fields
// Neutral surfaces grow lighter from hover to pressed, whereas the blue, amber and critical fills
// below grow darker when pressed.
const QColor kHover(0x25, 0x2b, 0x35);
const QColor kPressed(0x2c, 0x33, 0x3f);
// Also the fallback for unlisted keys that mention a border, line or separator.
const QColor kBorder(0x34, 0x3a, 0x46);
const QColor kBorderStrong(0x46, 0x4e, 0x5c);
// Sits between kRaised and kHover (red part 0x24 against 0x1c and 0x25), so grid lines show
// faintly on panels and nearly merge with a hovered row.
const QColor kLine(0x24, 0x29, 0x31);          // grid and split lines
// The ordinary text tone, and the fallback for unlisted text keys.
const QColor kText(0xd6, 0xdb, 0xe3);
const QColor kTextBright(0xee, 0xf1, 0xf5);
const QColor kTextLight(0xa9, 0xb1, 0xbd);
const QColor kTextHint(0x7d, 0x85, 0x91);
const QColor kTextDisabled(0x5c, 0x63, 0x6e);
const QColor kWhite(0xff, 0xff, 0xff);
const QColor kBlack(0x00, 0x00, 0x00);
// kUp and kDown each feed both the price text and, through alpha(), the translucent flash behind a
// changed value, so text and flash keep the same hue.
const QColor kUp(0xf0, 0x4b, 0x4b);            // rising prices are red
const QColor kDown(0x2e, 0xc2, 0x7e);          // falling prices are green
// Shared by the OK button, focus borders, the progress fill and the selected row's outline;
// retuning it shifts all of these at once.
const QColor kBlue(0x2f, 0x6f, 0xd6);          // selection and primary actions
const QColor kBlueHover(0x3d, 0x82, 0xea);
const QColor kBluePressed(0x25, 0x5c, 0xb5);
const QColor kBlueDisabled(0x26, 0x36, 0x52);
// An opaque fill for selected items. The table's row selection rectangle uses a translucent kBlue
// instead, so the two have to be adjusted separately.
const QColor kSelect(0x1f, 0x3a, 0x63);
// Bright enough that the focus dash on warning buttons is kBlack, while the one on normal and
// critical buttons is kWhite. A much darker amber would need that dash colour changed too.
const QColor kAmber(0xf0, 0xb4, 0x29);
const QColor kAmberHover(0xf7, 0xc5, 0x4a);
const QColor kAmberPressed(0xd4, 0x9a, 0x17);
// Kept apart from kUp although both are red, so button fills can be retuned without touching the
// price colours.
const QColor kCritical(0xd9, 0x3a, 0x3a);
const QColor kCriticalHover(0xea, 0x4f, 0x4f);
const QColor kCriticalPressed(0xb8, 0x2e, 0x2e);

// Gives a colour a new opacity, from 0 (invisible) to 255 (opaque). The masking layer's 0x80 is
// 128, about half; the row selection's 0x40 is 64, about a quarter, so what was painted beneath
// still shows through.
QColor alpha(const QColor& c, int a)
{
    // setAlpha() changes its object in place and the palette constants are const, so the work is
    // done on a copy.
    QColor result(c);
    result.setAlpha(a);
    return result;
}

} // namespace

// The reference stays valid for the rest of the run. Calling value() on the table with an unlisted
// key yields an invalid QColor, so lookups that need a usable colour go through builtInColor().
const QHash<QString, QColor>& colors()
{
    // Initialised once, on the first call, even if threads race for it. The entries copy the
    // palette constants, so the first call belongs after static initialisation. Keys must match
    // the callers letter for letter: if clr_lineeidt_plus_minus_button_bg_pressed were respelled
    // here alone, builtInColor() would find no entry, match "line" and answer kBorder instead of
    // kPressed.
    static const QHash<QString, QColor> table = {
        // ground, panels and lines
        {"clr_default", kText},
        {"clr_global_bg", kBase},
        {"clr_global_panel_bg", kPanel},
        {"clr_panel_bg", kRaised},
        {"clr_global_black", kBlack},
        {"clr_global_white", kWhite},
        {"clr_border_default", kBorder},
        {"clr_border_focus", kBlue},
        {"clr_split_line", kLine},
        {"clr_masking_bg", alpha(kBlack, 0x80)},
        {"clr_select_bg", kSelect},
        {"clr_hover_bg", kHover},
        {"clr_graph_back", kField},
        {"clr_graph_background", kPanel},

        // texts
        {"clr_text_default", kText},
        {"clr_text_standard", kTextBright},
        {"clr_text_light_default", kTextLight},
        {"clr_text_highlight_default", kWhite},
        {"clr_text_highlight", kWhite},
        {"clr_text_hint", kTextHint},
        {"clr_text_disabled", kTextDisabled},
        {"clr_simple_text_disable", kTextDisabled},
        {"clr_text_up", kUp},
        {"clr_text_down", kDown},
        {"clr_text_flat", kText},
        {"clr_text_link", QColor(0x4d, 0x9c, 0xff)},
        {"clr_mesage_tip_text", kText},
        {"clr_float_widget_title", kTextBright},
        {"clr_radio_button_text", kText},
        {"clr_tab_header_noninteractive", kTextDisabled},

        // push buttons: the generic and dialog buttons
        {"clr_btn_background_color", kRaised},
        {"clr_btn_text_color", kText},
        {"clr_btn_default", kText},
        {"clr_btn_d_default", kTextDisabled},
        {"clr_btn_default_ok_normal", kBlue},
        {"clr_btn_default_ok_hover", kBlueHover},
        {"clr_btn_default_ok_press", kBluePressed},
        {"clr_btn_default_ok_disable", kBlueDisabled},
        {"clr_btn_default_cancel_normal", QColor(0x2a, 0x30, 0x3a)},
        {"clr_btn_default_cancel_hover", QColor(0x34, 0x3b, 0x47)},
        {"clr_btn_default_cancel_press", QColor(0x22, 0x27, 0x2f)},
        {"clr_btn_default_cancel_disable", QColor(0x20, 0x24, 0x2b)},
        {"clr_btn_normal_normal", QColor(0x2a, 0x30, 0x3a)},
        {"clr_btn_normal_hover", QColor(0x34, 0x3b, 0x47)},
        {"clr_btn_normal_press", QColor(0x22, 0x27, 0x2f)},
        {"clr_btn_normal_disable", QColor(0x20, 0x24, 0x2b)},
        // text of the standard buttons: normal, hover, pressed, disabled
        {"clr_btn_s_normal_0", kTextBright},
        {"clr_btn_s_normal_1", kWhite},
        {"clr_btn_s_normal_2", kTextLight},
        {"clr_btn_s_normal_3", kTextDisabled},
        {"clr_btn_s_nonormal_0", kText},
        {"clr_btn_s_nonormal_1", kWhite},
        {"clr_btn_s_nonormal_2", kTextLight},
        {"clr_btn_s_nonormal_3", kTextDisabled},

        // small buttons by type: lite, normal, warning, critical
        {"clr_small_btn_lite_normal", QColor(0x2a, 0x30, 0x3a)},
        {"clr_small_btn_lite_hover", QColor(0x34, 0x3b, 0x47)},
        {"clr_small_btn_lite_press", QColor(0x22, 0x27, 0x2f)},
        {"clr_small_btn_lite_disable", QColor(0x20, 0x24, 0x2b)},
        {"clr_small_btn_normal_normal", kBlue},
        {"clr_small_btn_normal_hover", kBlueHover},
        {"clr_small_btn_normal_press", kBluePressed},
        {"clr_small_btn_normal_disable", kBlueDisabled},
        {"clr_small_btn_warning_normal", kAmber},
        {"clr_small_btn_warning_hover", kAmberHover},
        {"clr_small_btn_warning_press", kAmberPressed},
        {"clr_small_btn_warning_disable", QColor(0x4a, 0x3d, 0x1c)},
        {"clr_small_btn_critical_normal", kCritical},
        {"clr_small_btn_critical_hover", kCriticalHover},
        {"clr_small_btn_critical_press", kCriticalPressed},
        {"clr_small_btn_critical_disable", QColor(0x4a, 0x22, 0x24)},
        {"clr_btn_focus_dash_lite", kTextLight},
        {"clr_btn_focus_dash_normal", kWhite},
        {"clr_btn_focus_dash_warning", kBlack},
        {"clr_btn_focus_dash_critical", kWhite},

        // line edits and their spin buttons
        {"clr_lineedit_bg", kField},
        {"clr_lineedit_border", kBorder},
        {"clr_lineedit_border_focus", kBlue},
        {"clr_lineedit_btn_text_normal", kTextLight},
        {"clr_lineedit_hint_text", kTextHint},
        {"clr_searchtext_lineedit_border", kBorder},
        {"clr_lineeidt_plus_minus_button_bg", kRaised},
        {"clr_lineeidt_plus_minus_button_bg_hover", kHover},
        {"clr_lineeidt_plus_minus_button_bg_pressed", kPressed},
        {"clr_lineeidt_plus_minus_button_text", kTextLight},
        {"clr_lineeidt_plus_minus_button_text_hover", kWhite},
        {"clr_lineeidt_plus_minus_button_text_pressed", kText},
        {"clr_lineeidt_plus_minus_button_text_disabled", kTextDisabled},

        // combo boxes
        {"clr_combo_bg", kField},
        {"clr_concisestyle_combo_bg", kPanel},
        {"clr_combo_border", kBorder},
        {"clr_combo_list_item_bg", kRaised},
        {"clr_combo_list_item_hover_bg", kHover},
        {"clr_combo_list_item_selection_bg", kSelect},

        // menus
        {"clr_menu_bg", QColor(0x1e, 0x22, 0x2a)},
        {"clr_menu_border", kBorderStrong},
        {"clr_menu_item_bg", QColor(0x1e, 0x22, 0x2a)},
        {"clr_menu_item_bg_selected", kSelect},
        {"clr_menu_sep", kBorder},

        // list views, widget lists and splitters
        {"clr_list_view_item_bg", kPanel},
        {"clr_list_view_bg_hover", kHover},
        {"clr_list_view_bg_sel", kSelect},
        {"clr_list_view_border", kBorder},
        {"clr_list_view_disable", QColor(0x14, 0x16, 0x1b)},
        {"clr_list_view_spacing", kLine},
        {"clr_linewidgetlist_border", kBorder},
        {"clr_drag_widget_list_splitter", kBorderStrong},
        {"clr_multi_splitter_default", kLine},

        // scroll bars
        {"clr_scrollbar_background", kPanel},
        {"clr_scrollbar_slider", QColor(0x3a, 0x41, 0x4d)},
        {"clr_scrollbar_slider_hover", QColor(0x4c, 0x55, 0x64)},
        {"clr_scrollbar_slider_pressed", QColor(0x5d, 0x68, 0x79)},
        {"clr_scrollbar_addsub_page_pressed", QColor(0x1e, 0x22, 0x2a)},

        // slider, progress
        {"clr_money_transfer_slider_indicator", kBlack},
        {"clr_task_progress_background", kBlue},

        // tables: body, selection and lines
        {"clr_table_background", kPanel},
        {"clr_table_background3", kBase},
        {"clr_table_background_selected", kSelect},
        {"clr_table_background_selected_line", kBlue},
        {"clr_table_background_selected_no_focus", QColor(0x24, 0x2c, 0x3a)},
        {"clr_table_lock_column_background", QColor(0x19, 0x1c, 0x23)},
        {"clr_tree_table_lock_column_background_selected", kSelect},
        {"clr_table_number_background", kRaised},
        {"clr_table_number_background_selected", kSelect},
        {"clr_table_number_background_selected_nofocus", QColor(0x24, 0x2c, 0x3a)},
        {"clr_table_split_line", kLine},
        {"clr_table_split_line_header", kBorder},
        {"clr_table_row_select_border", kBlue},
        {"clr_table_row_select_border_nofocus", QColor(0x45, 0x55, 0x70)},
        {"clr_table_row_select_rect", alpha(kBlue, 0x40)},
        {"clr_table_row_select_rect_nofocus", alpha(QColor(0x8a, 0x93, 0xa0), 0x28)},
        {"clr_table_row_multi_select_border_nofocus", QColor(0x45, 0x55, 0x70)},
        {"clr_table_row_multi_select_rect_nofocus", alpha(QColor(0x8a, 0x93, 0xa0), 0x20)},
        {"clr_table_sort_background", QColor(0x1a, 0x21, 0x2d)},
        {"clr_table_sort_background_noactive", QColor(0x19, 0x1c, 0x23)},
        {"clr_table_sort_split_line", QColor(0x2c, 0x3a, 0x52)},
        {"clr_table_sort_noactive_split_line", kLine},
        {"clr_table_page_top_line", kBorder},
        // tables: texts
        {"clr_table_text_default", kText},
        {"clr_table_text_selected", kWhite},
        {"clr_table_header_text", kTextLight},
        // tables: column header cells
        {"clr_table_column_header_nomal", kRaised},
        {"clr_table_column_header_hover", kHover},
        {"clr_table_column_header_press", kPressed},
        {"clr_table_column_header_disable", QColor(0x19, 0x1c, 0x22)},
        // tables: totals row
        {"clr_table_stat_background", QColor(0x19, 0x1d, 0x24)},
        {"clr_table_stat_title_background", kRaised},
        {"clr_table_stat_border", kBorder},
        // tables: flashing changed values
        {"clr_table_motion_bg1", alpha(kAmber, 0x50)},
        {"clr_table_motion_rise_bg1", alpha(kUp, 0x60)},
        {"clr_table_motion_fall_bg1", alpha(kDown, 0x60)},
        {"clr_table_highlight_border", kAmber},
        {"clr_table_falsh_text", kWhite},
    };
    return table;
}

// Holds only size and weight; the family is a separate matter, answered by fontFamilies() for all
// theme fonts alike.
const QHash<QString, FontSpec>& fonts()
{
    // The inner braces fill FontSpec in declaration order, pixel size and then bold, so {14, true}
    // is a bold font 14 pixels high. Reordering the struct's members would break these entries.
    static const QHash<QString, FontSpec> table = {
        // general
        {"fnt_default", {12, false}},
        {"fnt_default_normal", {12, false}},
        {"fnt_default_normal_fix", {12, false}},
        {"fnt_default_bold", {12, true}},
        {"fnt_default_small", {11, false}},
        {"fnt_default_large", {14, false}},
        {"fnt_default_large_bold", {14, true}},
        {"fnt_title", {13, true}},
        {"fnt_digit_normal", {12, false}},
        {"fnt_digit_bold", {12, true}},
        // controls
        {"fnt_btn_default", {12, false}},
        {"fnt_radio_button", {12, false}},
        {"fnt_spin_text_inc", {14, true}},
        {"fnt_spin_text_dec", {14, true}},
        {"fnt_tab_header", {13, false}},
        {"fnt_msg_tip_content", {12, false}},
        {"fnt_output_log_text", {12, false}},
        {"fnt_money_transfer_slider_indicator", {11, false}},
        {"fnt_delegate_progress_text", {11, false}},
        // tables
        {"fnt_table_text_default", {12, false}},
        {"fnt_table_text_default_fix", {12, false}},
        {"fnt_table_num_text_default", {12, false}},
        {"fnt_table_num_text_default_fix", {12, false}},
        {"fnt_table_number_default", {12, false}},
        {"fnt_table_stat_column_default", {12, true}},
        {"fnt_table_stat_text_default", {12, false}},
        {"zv_fnt_vheader_text", {12, false}},
    };
    return table;
}

// Values are bare pixel counts. Zero is a legitimate entry (siz_table_scrollbar_margin), so a
// missing key has to be detected with contains() or constFind(), not by value() returning 0.
const QHash<QString, int>& sizes()
{
    // The plain and the "standard" table keys are independent entries that happen to agree, 24 for
    // rows and 26 for headers; changing one pair leaves the other as it was.
    static const QHash<QString, int> table = {
        // general
        {"siz_margin", 4},
        {"siz_scroll_bar_width", 10},
        {"siz_button_height", 24},
        {"siz_combo_pushbutton_height", 24},
        {"siz_small_nonormal_button", 72},
        {"siz_menu_item_height", 24},
        {"siz_list_view_item_height", 24},
        {"siz_tool_bar_size", 28},
        {"siz_tool_bar_item_margin", 4},
        {"zv_siz_querypanel_toolbar_item_height", 28},
        // message tip
        {"siz_msg_tip_content_margin_left", 12},
        {"siz_msg_tip_content_margin_top", 10},
        {"siz_msg_tip_content_margin_right", 12},
        {"siz_msg_tip_content_margin_bottom", 10},
        {"siz_msg_tip_content_margin_y_space", 6},
        // tables
        {"siz_table_item_height", 24},
        {"siz_table_header_height", 26},
        {"siz_standard_table_item_height", 24},
        {"siz_standard_table_header_height", 26},
        {"siz_standard_table_stat_text_margin", 8},
        {"siz_table_cell_border_margin", 2},
        {"siz_table_column_x_min_margin", 6},
        {"siz_table_scrollbar_margin", 0},
        {"siz_table_column_setting_width", 280},
        {"siz_table_column_setting_height", 420},
        {"siz_table_column_setting_item_left_margin", 10},
        {"siz_table_column_setting_item_right_margin", 10},
    };
    return table;
}

// Does not return an invalid colour for an unknown key: "clr_menu_border" comes from the table as
// kBorderStrong, while an unlisted "clr_foo_border" ends in fallbackColor() as kBorder.
QColor builtInColor(const QString& key)
{
    // One constFind() both tests for the key and fetches its value, with no second hash lookup.
    // The iterator stays usable because the table is not modified after it is built.
    const auto it = colors().constFind(key);
    return it != colors().constEnd() ? it.value() : fallbackColor(key);
}

// The tests are case-sensitive substring matches and the first hit wins, so their order is part of
// the result. Text comes first: "clr_foo_text_hover" must give a readable kText, not the dark
// kHover. It does not consult the table, so a listed key passed straight in gets the guess as
// well.
QColor fallbackColor(const QString& key)
{
    // A guess from the key's words keeps an unknown key readable on the dark ground.
    if (key.contains(QLatin1String("text")) || key.contains(QLatin1String("fg")))
        return kText;
    // Runs before the selection and hover tests, so "clr_foo_border_selected" gives kBorder.
    // "line" matches anywhere in the key, which also takes in names that merely begin with it,
    // such as "lineedit".
    if (key.contains(QLatin1String("border")) || key.contains(QLatin1String("line"))
        || key.contains(QLatin1String("sep")))
        return kBorder;
    // The short form covers "sel", "select" and "selected" alike. A key naming both selection and
    // hover counts as selection.
    if (key.contains(QLatin1String("sel")))
        return kSelect;
    // Reached only by keys without a text, border or selection word, for example
    // "clr_foo_hover_bg".
    if (key.contains(QLatin1String("hover")))
        return kHover;
    // Whatever is left, including an empty key, is treated as a raised surface, on which kText
    // stays legible.
    return kRaised;
}

// Like the size fallback, it knows nothing of its table: "fnt_title" passed straight in gives 12
// pixels regular, though fonts() lists it as 13 bold.
FontSpec fallbackFont(const QString& key)
{
    // 12 pixels is the size of fnt_default, so an unlisted font blends with the rest; only the
    // word "bold" in lower case changes the weight.
    return {12, key.contains(QLatin1String("bold"))};
}

// Guesses from the key's words, so sizes() has to be asked first: "siz_table_column_setting_width"
// is 280 in the table but would come out as 10 here.
int fallbackSize(const QString& key)
{
    // Tested before the width rule, so a key holding both words, such as "siz_foo_margin_width",
    // gives 4, the same as siz_margin.
    if (key.contains(QLatin1String("margin")) || key.contains(QLatin1String("space")))
        return 4;
    // Equals siz_scroll_bar_width. It suits narrow strips, so a key for a wide panel needs its own
    // table entry.
    if (key.contains(QLatin1String("width")))
        return 10;
    // The common height of rows, buttons and menu items in the table, used for heights and for
    // keys without a known word.
    return 24;
}

// Builds a new list on each call, so a caller may alter its copy freely.
QStringList fontFamilies()
{
    // Position is preference: an installed family earlier in the list wins over a later one. The
    // first four cover Chinese text on Windows, macOS and Linux; DejaVu Sans comes last as a
    // general face for systems with none of them.
    return {QStringLiteral("Microsoft YaHei"), QStringLiteral("PingFang SC"),
            QStringLiteral("Noto Sans CJK SC"), QStringLiteral("WenQuanYi Micro Hei"),
            QStringLiteral("DejaVu Sans")};
}

} // namespace LumaretTheme
} // namespace UW
