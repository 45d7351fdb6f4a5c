/*
 * Builds Qt style sheet text for eight kinds of standard widget out of theme values. getStyle()
 * picks a builder by control type, and the builder fills the numbered markers of a template with
 * what clr(), fnt(), px() and img() fetch from lumaret() by key. The result has the values written
 * into it, so after a theme change a widget needs a newly built sheet. Nothing is cached here, and
 * lumaret() must return a live object whenever a sheet is built.
 */
#include "CStyleSheetCenter.h"

#include "CLumaret.h"

namespace UW {

namespace {

// The templates place the result directly after "background:" or "1px solid", so it has to be a
// bare colour value without a semicolon.
QString clr(const char* key)
{
    return lumaret()->getColorSheetByKey(QLatin1String(key));
}

// Supplies the value of a "font:" declaration; the property name and the semicolon are in the
// template.
QString fnt(const char* key)
{
    return lumaret()->getFontSheetByKey(QLatin1String(key));
}

// Returns digits only, and the template adds the unit: a size of 10 in "width: %1px" becomes
// "width: 10px".
QString px(const char* key)
{
    return QString::number(lumaret()->getSize(QLatin1String(key)));
}

// A rule body "{ image: url(...); }" or "{ }" when the theme has no image.
QString img(const char* key)
{
    // An empty sheet must stay empty, since a lone semicolon would be left in the rule. Otherwise
    // the semicolon is needed because some templates continue after the image, as in "%14 width:
    // 9px;".
    const QString sheet = lumaret()->getImageSheet(QLatin1String(key));
    return sheet.isEmpty() ? QString() : sheet + QLatin1Char(';');
}

// The pointer must address an int holding SSO_ flags and is read only during the call. Null means
// no flags, which gives an edit with normal, hover and focus borders.
int optionBits(void* options)
{
    return options ? *static_cast<const int*>(options) : 0;
}

// The border declarations of an edit for its normal and its focused look.
struct EditBorders
{
    // Goes inside the widget's main rule, so it has to be a complete declaration ending in a
    // semicolon.
    QString normal;
    // Forms the whole body of the :hover rule.
    QString hover;
    // Forms the whole body of the :focus rule, which stands after :hover and so wins while the
    // pointer is over a focused edit.
    QString focus;
};

// Every visible border is 1px wide, so only its colour changes and the text does not shift on
// hover or focus.
EditBorders editBorders(int options)
{
    // Tested first, so it overrides SSO_NO_FOCUS_BORDER when both flags are set.
    if (options & SSO_NO_BORDER)
        return {QStringLiteral("border: none;"), QStringLiteral("border: none;"), QStringLiteral("border: none;")};
    const QString normal = QStringLiteral("border: 1px solid %1;").arg(clr("clr_lineedit_border"));
    // Borrows the scroll bar's hover colour, so changing that key also alters the hover border of
    // edits and spin boxes.
    const QString hover = QStringLiteral("border: 1px solid %1;").arg(clr("clr_scrollbar_slider_hover"));
    // Repeats the normal border as the focus one instead of leaving it empty; an empty :focus rule
    // would let the hover border show on a focused edit under the pointer.
    if (options & SSO_NO_FOCUS_BORDER)
        return {normal, hover, normal};
    return {normal, hover, QStringLiteral("border: 1px solid %1;").arg(clr("clr_lineedit_border_focus"))};
}

} // namespace

// Only the line edit and text edit cases read options; for the other types the pointer is ignored
// and may be anything.
QString CStyleSheetCenter::getStyle(const SS_ControlType& type, void* options)
{
    switch (type) {
    case SS_LINE_EDIT: return lineEditStyle(optionBits(options));
    case SS_TEXT_EDIT: return textEditStyle(optionBits(options));
    case SS_SPIN_BOX: return spinBoxStyle();
    case SS_SCROLL_BAR: return scrollBarStyle();
    case SS_LIST_WIDGET: return listWidgetStyle();
    case SS_TREE_WIDGET: return treeWidgetStyle();
    case SS_MENU: return menuStyle();
    case SS_PROGRESS_BAR: return progressBarStyle();
    }
    // Reached by a type value without a case above; the caller then gets an empty sheet.
    return QString();
}

// The nine-argument arg() fills %1 to %9 in one pass, and the single one then fills both
// occurrences of %10. That second pass scans the text already inserted, so no theme value may
// contain a percent sign followed by a digit. The disabled and read-only rules come last so that
// their background prevails.
QString CStyleSheetCenter::lineEditStyle(int options)
{
    const EditBorders b = editBorders(options);
    return QStringLiteral(
               "QLineEdit { background: %1; color: %2; %3 border-radius: 2px; padding: 0px 4px; font: %4;"
               " selection-background-color: %5; selection-color: %6; }"
               " QLineEdit:hover { %7 }"
               " QLineEdit:focus { %8 }"
               " QLineEdit:disabled { color: %9; background: %10; }"
               " QLineEdit:read-only { background: %10; }")
        .arg(clr("clr_lineedit_bg"), clr("clr_text_default"), b.normal, fnt("fnt_default_normal"),
             clr("clr_btn_default_ok_normal"), clr("clr_text_highlight_default"), b.hover, b.focus,
             clr("clr_lineedit_hint_text"))
        .arg(clr("clr_global_panel_bg"));
}

// Names both classes because QPlainTextEdit does not derive from QTextEdit. The scroll bar rules
// are appended so that the edit's own bars match the theme; they are joined after arg() has run
// and are not scanned for markers.
QString CStyleSheetCenter::textEditStyle(int options)
{
    const EditBorders b = editBorders(options);
    return QStringLiteral(
               "QTextEdit, QPlainTextEdit { background: %1; color: %2; %3 font: %4;"
               " selection-background-color: %5; selection-color: %6; }"
               " QTextEdit:hover, QPlainTextEdit:hover { %7 }"
               " QTextEdit:focus, QPlainTextEdit:focus { %8 }"
               " QTextEdit:disabled, QPlainTextEdit:disabled { color: %9; }")
               .arg(clr("clr_lineedit_bg"), clr("clr_text_default"), b.normal, fnt("fnt_default_normal"),
                    clr("clr_btn_default_ok_normal"), clr("clr_text_highlight_default"), b.hover, b.focus,
                    clr("clr_lineedit_hint_text"))
        + QLatin1Char(' ') + scrollBarStyle();
}

// Fills %1 to %9, then %10 to %15. Hover and focus set only border-color and rely on the width and
// style in the first rule. The right padding of 17px keeps the text clear of the 16px wide
// buttons, so change the two together.
QString CStyleSheetCenter::spinBoxStyle()
{
    return QStringLiteral(
               "QAbstractSpinBox { background: %1; color: %2; border: 1px solid %3; border-radius: 2px;"
               " padding: 0px 17px 0px 2px; font: %4; selection-background-color: %5; selection-color: %6; }"
               " QAbstractSpinBox:hover { border-color: %7; }"
               " QAbstractSpinBox:focus { border-color: %8; }"
               " QAbstractSpinBox:disabled { color: %9; background: %10; }"
               " QAbstractSpinBox::up-button, QAbstractSpinBox::down-button { width: 16px; border: none;"
               " border-left: 1px solid %3; background: %11; margin: 1px 1px 1px 0px; }"
               " QAbstractSpinBox::up-button { subcontrol-origin: border; subcontrol-position: top right; }"
               " QAbstractSpinBox::down-button { subcontrol-origin: border; subcontrol-position: bottom right; }"
               " QAbstractSpinBox::up-button:hover, QAbstractSpinBox::down-button:hover { background: %12; }"
               " QAbstractSpinBox::up-button:pressed, QAbstractSpinBox::down-button:pressed { background: %13; }"
               " QAbstractSpinBox::up-arrow { %14 width: 9px; height: 6px; }"
               " QAbstractSpinBox::down-arrow { %15 width: 9px; height: 6px; }")
        .arg(clr("clr_lineedit_bg"), clr("clr_text_default"), clr("clr_lineedit_border"), fnt("fnt_default_normal"),
             clr("clr_btn_default_ok_normal"), clr("clr_text_highlight_default"), clr("clr_scrollbar_slider_hover"),
             clr("clr_lineedit_border_focus"), clr("clr_lineedit_hint_text"))
        .arg(clr("clr_global_panel_bg"), clr("clr_lineeidt_plus_minus_button_bg"),
             clr("clr_lineeidt_plus_minus_button_bg_hover"), clr("clr_lineeidt_plus_minus_button_bg_pressed"),
             img("img_spin_up"), img("img_spin_down"));
}

// Used alone and also appended to the text edit, list and tree sheets, so an edit here reaches all
// four. The one size serves as the width of vertical and the height of horizontal bars: at 10px,
// the handle's 1px margins leave it 8px thick. The 20px minimum keeps the handle easy to grab in
// long content.
QString CStyleSheetCenter::scrollBarStyle()
{
    // Arrow-less bars like the library's own: track, handle and its hover and
    // press colours; the width is the theme's.
    return QStringLiteral(
               "QScrollBar:vertical { width: %1px; background: %2; margin: 0px; }"
               " QScrollBar:horizontal { height: %1px; background: %2; margin: 0px; }"
               " QScrollBar::handle { background: %3; border-radius: 2px; }"
               " QScrollBar::handle:vertical { min-height: 20px; margin: 1px; }"
               " QScrollBar::handle:horizontal { min-width: 20px; margin: 1px; }"
               " QScrollBar::handle:hover { background: %4; }"
               " QScrollBar::handle:pressed { background: %5; }"
               " QScrollBar::add-line, QScrollBar::sub-line { width: 0px; height: 0px; border: none; }"
               " QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
               " QScrollBar::add-page:pressed, QScrollBar::sub-page:pressed { background: %6; }")
        .arg(px("siz_scroll_bar_width"), clr("clr_scrollbar_background"), clr("clr_scrollbar_slider"),
             clr("clr_scrollbar_slider_hover"), clr("clr_scrollbar_slider_pressed"),
             clr("clr_scrollbar_addsub_page_pressed"));
}

// The selected rule follows the hover rule, so a selected item keeps its selection colour under
// the pointer. When the theme has no check images, the two indicator rules simply come out empty.
QString CStyleSheetCenter::listWidgetStyle()
{
    return QStringLiteral(
               "QListView { background: %1; color: %2; border: 1px solid %3; outline: 0px; font: %4; }"
               " QListView:disabled { background: %5; color: %6; }"
               " QListView::item { min-height: %7px; padding: 0px 6px; border: none; }"
               " QListView::item:hover { background: %8; }"
               " QListView::item:selected { background: %9; color: %10; }"
               " QListView::indicator:checked { %11 }"
               " QListView::indicator:unchecked { %12 }")
               .arg(clr("clr_list_view_item_bg"), clr("clr_text_default"), clr("clr_list_view_border"),
                    fnt("fnt_default_normal"), clr("clr_list_view_disable"), clr("clr_simple_text_disable"),
                    px("siz_list_view_item_height"), clr("clr_list_view_bg_hover"), clr("clr_list_view_bg_sel"))
               .arg(clr("clr_text_highlight_default"), img("img_chk_check"), img("img_chk_uncheck"))
        + QLatin1Char(' ') + scrollBarStyle();
}

// Takes nine values and then seven; keep that split when adding a marker, as the second call
// continues at %10. show-decoration-selected extends the highlight across the branch area, which
// is why the branch rules repeat the item colours. Header sections draw only right and bottom
// lines, so neighbours do not double them.
QString CStyleSheetCenter::treeWidgetStyle()
{
    return QStringLiteral(
               "QTreeView { background: %1; color: %2; border: 1px solid %3; outline: 0px; font: %4;"
               " show-decoration-selected: 1; }"
               " QTreeView::item { min-height: %5px; border: none; }"
               " QTreeView::item:hover, QTreeView::branch:hover { background: %6; }"
               " QTreeView::item:selected, QTreeView::branch:selected { background: %7; color: %8; }"
               " QTreeView::branch:has-children:closed { %9 }"
               " QTreeView::branch:has-children:open { %10 }"
               " QTreeView::indicator:checked { %11 }"
               " QTreeView::indicator:unchecked { %12 }"
               " QHeaderView::section { background: %13; color: %14; border: none;"
               " border-right: 1px solid %15; border-bottom: 1px solid %15; padding: 0px 6px; height: %16px; }")
               .arg(clr("clr_table_background"), clr("clr_table_text_default"), clr("clr_list_view_border"),
                    fnt("fnt_table_text_default"), px("siz_standard_table_item_height"),
                    clr("clr_list_view_bg_hover"), clr("clr_table_background_selected"),
                    clr("clr_table_text_selected"), img("img_tree_branch_closed"))
               .arg(img("img_tree_branch_open"), img("img_chk_check"), img("img_chk_uncheck"),
                    clr("clr_table_column_header_nomal"), clr("clr_table_header_text"),
                    clr("clr_table_split_line_header"), px("siz_standard_table_header_height"))
        + QLatin1Char(' ') + scrollBarStyle();
}

// The 32px left padding makes room for the check mark, which starts at 8px and is 16px wide,
// ending at 24px. The disabled rule follows the selected one and sets only the text colour, so a
// highlighted disabled item keeps the selection background with dimmed text.
QString CStyleSheetCenter::menuStyle()
{
    return QStringLiteral(
               "QMenu { menu-scrollable: 1; margin: 0px; padding: 3px 0px; background: %1; border: 1px solid %2;"
               " font: %3; }"
               " QMenu::item { margin: 1px; height: %4px; padding: 2px 20px 2px 32px; background: %5; color: %6; }"
               " QMenu::item:selected { background: %7; color: %8; }"
               " QMenu::item:disabled { color: %9; }"
               " QMenu::separator { height: 1px; background: %10; margin: 3px 8px 3px 32px; }"
               " QMenu::indicator { width: 16px; height: 16px; left: 8px; }"
               " QMenu::indicator:non-exclusive:checked, QMenu::indicator:exclusive:checked { %11 }"
               " QMenu::right-arrow { %12 width: 16px; height: 16px; }")
        .arg(clr("clr_menu_bg"), clr("clr_menu_border"), fnt("fnt_default_normal"), px("siz_menu_item_height"),
             clr("clr_menu_item_bg"), clr("clr_text_default"), clr("clr_menu_item_bg_selected"),
             clr("clr_text_highlight_default"), clr("clr_simple_text_disable"))
        .arg(clr("clr_menu_sep"), img("img_menu_check"), img("img_menu_arrow"));
}

// The chunk's 1px margin leaves a thin gap inside the frame, and its 1px radius fits within the
// frame's 2px corners. Five values fit a single arg() call.
QString CStyleSheetCenter::progressBarStyle()
{
    return QStringLiteral(
               "QProgressBar { background: %1; color: %2; border: 1px solid %3; border-radius: 2px;"
               " text-align: center; font: %4; }"
               " QProgressBar::chunk { background: %5; border-radius: 1px; margin: 1px; }")
        .arg(clr("clr_lineedit_bg"), clr("clr_text_standard"), clr("clr_border_default"),
             fnt("fnt_delegate_progress_text"), clr("clr_task_progress_background"));
}

} // namespace UW
