#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QStaticText>

#include "CLumaret.h"
#include "PixelBox.h"
#include "VantrelTest.h"

using UW::CLumaret;
using UW::lumaret;

namespace {

// Every key the library's widgets ask of the theme.
const char* const kLibraryKeys[] = {
    "clr_border_default", "clr_btn_background_color", "clr_btn_d_default", "clr_btn_default",
    "clr_btn_default_cancel_disable", "clr_btn_default_cancel_hover", "clr_btn_default_cancel_normal",
    "clr_btn_default_cancel_press", "clr_btn_default_ok_disable", "clr_btn_default_ok_hover",
    "clr_btn_default_ok_normal", "clr_btn_default_ok_press", "clr_btn_focus_dash_critical",
    "clr_btn_focus_dash_lite", "clr_btn_focus_dash_normal", "clr_btn_focus_dash_warning", "clr_btn_normal_disable",
    "clr_btn_normal_hover", "clr_btn_normal_normal", "clr_btn_normal_press", "clr_btn_s_nonormal_0",
    "clr_btn_s_nonormal_3", "clr_btn_s_normal_0", "clr_btn_s_normal_1", "clr_btn_s_normal_2", "clr_btn_s_normal_3",
    "clr_btn_text_color", "clr_combo_bg", "clr_combo_border", "clr_combo_list_item_bg",
    "clr_combo_list_item_hover_bg", "clr_combo_list_item_selection_bg", "clr_concisestyle_combo_bg", "clr_default",
    "clr_drag_widget_list_splitter", "clr_float_widget_title", "clr_global_black", "clr_global_panel_bg",
    "clr_global_white", "clr_graph_back", "clr_graph_background", "clr_lineedit_bg", "clr_lineedit_border",
    "clr_lineedit_border_focus", "clr_lineedit_btn_text_normal", "clr_lineedit_hint_text",
    "clr_lineeidt_plus_minus_button_bg", "clr_lineeidt_plus_minus_button_bg_hover",
    "clr_lineeidt_plus_minus_button_bg_pressed", "clr_lineeidt_plus_minus_button_text",
    "clr_lineeidt_plus_minus_button_text_disabled", "clr_lineeidt_plus_minus_button_text_hover",
    "clr_lineeidt_plus_minus_button_text_pressed", "clr_linewidgetlist_border", "clr_list_view_bg_hover",
    "clr_list_view_bg_sel", "clr_list_view_border", "clr_list_view_disable", "clr_list_view_item_bg",
    "clr_list_view_spacing", "clr_menu_bg", "clr_menu_border", "clr_menu_item_bg", "clr_menu_item_bg_selected",
    "clr_menu_sep", "clr_mesage_tip_text", "clr_money_transfer_slider_indicator", "clr_multi_splitter_default",
    "clr_radio_button_text", "clr_scrollbar_addsub_page_pressed", "clr_scrollbar_background",
    "clr_scrollbar_slider", "clr_scrollbar_slider_hover", "clr_scrollbar_slider_pressed",
    "clr_searchtext_lineedit_border", "clr_simple_text_disable", "clr_small_btn_critical_disable",
    "clr_small_btn_critical_hover", "clr_small_btn_critical_normal", "clr_small_btn_critical_press",
    "clr_small_btn_lite_disable", "clr_small_btn_lite_hover", "clr_small_btn_lite_normal",
    "clr_small_btn_lite_press", "clr_small_btn_normal_disable", "clr_small_btn_normal_hover",
    "clr_small_btn_normal_normal", "clr_small_btn_normal_press", "clr_small_btn_warning_disable",
    "clr_small_btn_warning_hover", "clr_small_btn_warning_normal", "clr_small_btn_warning_press",
    "clr_tab_header_noninteractive", "clr_table_background", "clr_table_background3",
    "clr_table_background_selected", "clr_table_background_selected_line", "clr_table_background_selected_no_focus",
    "clr_table_column_header_disable", "clr_table_column_header_hover", "clr_table_column_header_nomal",
    "clr_table_column_header_press", "clr_table_falsh_text", "clr_table_header_text", "clr_table_highlight_border",
    "clr_table_lock_column_background", "clr_table_motion_bg1", "clr_table_motion_fall_bg1",
    "clr_table_motion_rise_bg1", "clr_table_number_background", "clr_table_number_background_selected",
    "clr_table_number_background_selected_nofocus", "clr_table_page_top_line",
    "clr_table_row_multi_select_border_nofocus", "clr_table_row_multi_select_rect_nofocus",
    "clr_table_row_select_border", "clr_table_row_select_border_nofocus", "clr_table_row_select_rect",
    "clr_table_row_select_rect_nofocus", "clr_table_sort_background", "clr_table_sort_background_noactive",
    "clr_table_sort_noactive_split_line", "clr_table_sort_split_line", "clr_table_split_line",
    "clr_table_split_line_header", "clr_table_stat_background", "clr_table_stat_border",
    "clr_table_stat_title_background", "clr_table_text_default", "clr_table_text_selected",
    "clr_task_progress_background", "clr_text_default", "clr_text_highlight_default", "clr_text_light_default",
    "clr_text_standard", "clr_tree_table_lock_column_background_selected", "fnt_btn_default", "fnt_default",
    "fnt_default_normal", "fnt_default_normal_fix", "fnt_delegate_progress_text",
    "fnt_money_transfer_slider_indicator", "fnt_msg_tip_content", "fnt_output_log_text", "fnt_radio_button",
    "fnt_spin_text_dec", "fnt_spin_text_inc", "fnt_tab_header", "fnt_table_num_text_default",
    "fnt_table_num_text_default_fix", "fnt_table_number_default", "fnt_table_stat_column_default",
    "fnt_table_stat_text_default", "fnt_table_text_default", "fnt_table_text_default_fix",
    "img_btn_float_dialog_close", "img_btn_medium_normal", "img_btn_negative", "img_btn_positive",
    "img_btn_small_critical", "img_btn_small_lite", "img_btn_small_nonormal", "img_btn_small_normal",
    "img_btn_small_warning", "img_btn_table_column_setting_lock", "img_btn_table_column_setting_unlock",
    "img_checkbox_check", "img_checkbox_uncheck", "img_chk_check", "img_chk_check_disable", "img_chk_check_hover",
    "img_chk_check_pressed", "img_chk_uncheck", "img_chk_uncheck_disable", "img_chk_uncheck_hover",
    "img_chk_uncheck_pressed", "img_column_header_hide", "img_column_header_lock", "img_column_header_unlock",
    "img_combo_dropdown_hover", "img_combo_dropdown_normal", "img_combo_dropdown_on", "img_float_widget_bg",
    "img_float_widget_bg_h", "img_groupbox_bg", "img_list_view_check", "img_menu_arrow", "img_menu_check",
    "img_message_tip_bg", "img_message_tip_login_bg", "img_money_transfer_slider_bg",
    "img_money_transfer_slider_indicator", "img_money_transfer_slider_progress", "img_money_transfer_slider_slider",
    "img_radio_button_checked", "img_radio_button_checked_d", "img_radio_button_unchecked",
    "img_radio_button_unchecked_d", "img_scrollbar_background", "img_scrollbar_slider", "img_status_bar_zoom_in",
    "img_status_bar_zoom_out", "img_table_column_setting_drag", "img_table_column_setting_row",
    "img_table_custom_column_item_locked", "img_table_custom_column_item_unlocked",
    "img_table_filter_widget_seperator", "img_table_header_menu_btn", "img_table_sort_ascending",
    "img_table_sort_descending", "img_table_tip", "img_table_tool_widget", "img_text_filter_edit_bg",
    "img_text_filter_edit_btn_search", "img_toolbar_seperator", "siz_combo_pushbutton_height",
    "siz_list_view_item_height", "siz_menu_item_height", "siz_msg_tip_content_margin_bottom",
    "siz_msg_tip_content_margin_left", "siz_msg_tip_content_margin_right", "siz_msg_tip_content_margin_top",
    "siz_msg_tip_content_margin_y_space", "siz_scroll_bar_width", "siz_small_nonormal_button",
    "siz_standard_table_header_height", "siz_standard_table_item_height", "siz_standard_table_stat_text_margin",
    "siz_table_cell_border_margin", "siz_table_column_setting_height", "siz_table_column_setting_item_left_margin",
    "siz_table_column_setting_item_right_margin", "siz_table_column_setting_width", "siz_table_column_x_min_margin",
    "siz_table_scrollbar_margin", "siz_tool_bar_item_margin", "siz_tool_bar_size", "zv_fnt_vheader_text",
    "zv_siz_querypanel_toolbar_item_height",
    // spelled by the paging bar and the output edit without the leading prefix
    "vek_img_page_start ", "vek_img_page_up", "vek_img_page_down", "vek_img_page_end", "vek_img_page_refersh",
    "ry_img_all_select", "ry_img_copy", "ry_img_index_import_file",
};

QImage stateImage(const QPixmap& strip, int states, int state)
{
    const int w = strip.width() / states;
    return strip.copy(state * w, 0, w, strip.height()).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestLumaret : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { lumaret()->resetTheme(); }

    void everyLibraryKeyIsDefinedByTheTheme_data()
    {
        QTest::addColumn<QString>("key");
        for (const char* key : kLibraryKeys)
            QTest::newRow(key) << QString::fromLatin1(key);
    }
    void everyLibraryKeyIsDefinedByTheTheme()
    {
        QFETCH(QString, key);
        QVERIFY2(lumaret()->hasBuiltInKey(key), qPrintable(key));
        if (key.contains(QLatin1String("img_"))) {
            const QPixmap* pixmap = lumaret()->getPixmap(key);
            QVERIFY(pixmap);
            QVERIFY(!pixmap->isNull());
            const int states = lumaret()->getPixmapStateCount(key);
            QCOMPARE(pixmap->width() % states, 0);
        } else if (key.startsWith(QLatin1String("fnt_")) || key.startsWith(QLatin1String("zv_fnt_"))) {
            QVERIFY(lumaret()->getFont(key)->pixelSize() > 0);
        } else if (key.startsWith(QLatin1String("siz_")) || key.startsWith(QLatin1String("zv_siz_"))) {
            QVERIFY(lumaret()->getSize(key) >= 0);
        } else {
            QVERIFY(lumaret()->getColor(key)->isValid());
        }
    }

    void unknownKeysGetUsableFallbacks()
    {
        CLumaret centre;
        const QString key = QStringLiteral("clr_nowhere_defined_text");
        QVERIFY(!centre.hasBuiltInKey(key));
        const QColor* color = centre.getColor(key);
        QVERIFY(color);
        QVERIFY(color->isValid());
        QCOMPARE(color->alpha(), 255);
        const QFont* font = centre.getFont(QStringLiteral("fnt_nowhere_defined"));
        QVERIFY(font);
        QVERIFY(font->pixelSize() > 0);
        QVERIFY(centre.getSize(QStringLiteral("siz_nowhere_defined")) > 0);
        QVERIFY(!centre.getPixmap(QStringLiteral("img_nowhere_defined")));
        const QIcon* icon = centre.getIcon(QStringLiteral("img_nowhere_defined"));
        QVERIFY(icon);
        QVERIFY(icon->isNull());
        QCOMPARE(centre.getImageSheet(QStringLiteral("img_nowhere_defined")), QString());
    }

    void pointersAreStableAcrossCallsAndThemeChanges_data()
    {
        QTest::addColumn<QString>("colorKey");
        QTest::addColumn<QString>("fontKey");
        QTest::newRow("built-in") << "clr_text_default" << "fnt_default_normal";
        QTest::newRow("fallback") << "clr_only_a_fallback" << "fnt_only_a_fallback";
    }
    void pointersAreStableAcrossCallsAndThemeChanges()
    {
        QFETCH(QString, colorKey);
        QFETCH(QString, fontKey);
        CLumaret centre;
        const QColor* color = centre.getColor(colorKey);
        const QFont* font = centre.getFont(fontKey);
        QCOMPARE(centre.getColor(colorKey), color);
        QCOMPARE(centre.getFont(fontKey), font);
        // Grow the tables so a rehash would move values stored inline.
        for (int i = 0; i < 500; ++i) {
            centre.getColor(QStringLiteral("clr_filler_%1").arg(i));
            centre.getFont(QStringLiteral("fnt_filler_%1").arg(i));
        }
        centre.setColor(colorKey, QColor(1, 2, 3));
        QFont bigger(*font);
        bigger.setPixelSize(31);
        centre.setFont(fontKey, bigger);
        centre.notifyThemeChanged();
        QCOMPARE(centre.getColor(colorKey), color);
        QCOMPARE(centre.getFont(fontKey), font);
        centre.resetTheme();
        QCOMPARE(centre.getColor(colorKey), color);
        QCOMPARE(centre.getFont(fontKey), font);
    }

    void hooksChangeValuesInPlace()
    {
        CLumaret centre;
        const QColor* color = centre.getColor(QStringLiteral("clr_menu_bg"));
        const QFont* font = centre.getFont(QStringLiteral("fnt_btn_default"));
        const QColor hooked(0x12, 0x34, 0x56, 0x78);
        centre.setColor(QStringLiteral("clr_menu_bg"), hooked);
        QCOMPARE(*color, hooked);
        QCOMPARE(centre.getColorValue(QStringLiteral("clr_menu_bg")), hooked);
        QFont hookedFont(*font);
        hookedFont.setPixelSize(27);
        hookedFont.setBold(true);
        centre.setFont(QStringLiteral("fnt_btn_default"), hookedFont);
        QCOMPARE(font->pixelSize(), 27);
        QVERIFY(font->bold());
        QCOMPARE(centre.getFontValue(QStringLiteral("fnt_btn_default")).pixelSize(), 27);
        centre.setSize(QStringLiteral("siz_menu_item_height"), 41);
        QCOMPARE(centre.getSize(QStringLiteral("siz_menu_item_height")), 41);

        const QPixmap* pixmap = centre.getPixmap(QStringLiteral("img_menu_check"));
        QVERIFY(pixmap);
        centre.setPixmap(QStringLiteral("img_menu_check"), VantrelTest::solidPixmap(QSize(7, 5), Qt::magenta));
        QCOMPARE(centre.getPixmap(QStringLiteral("img_menu_check")), pixmap);
        QCOMPARE(pixmap->size(), QSize(7, 5));
    }

    void resetRestoresBuiltInsAndFallbacks()
    {
        CLumaret centre;
        const QColor builtIn = centre.getColorValue(QStringLiteral("clr_text_default"));
        const QColor fallback = centre.getColorValue(QStringLiteral("clr_set_by_hook_only"));
        const int fallbackSize = centre.getSize(QStringLiteral("siz_set_by_hook_only"));
        const int fallbackPixels = centre.getFont(QStringLiteral("fnt_set_by_hook_only"))->pixelSize();
        const QImage builtInCheck = centre.getPixmap(QStringLiteral("img_menu_check"))->toImage();

        centre.setColor(QStringLiteral("clr_text_default"), Qt::magenta);
        centre.setColor(QStringLiteral("clr_set_by_hook_only"), Qt::magenta);
        centre.setSize(QStringLiteral("siz_set_by_hook_only"), fallbackSize + 17);
        QFont font;
        font.setPixelSize(fallbackPixels + 9);
        centre.setFont(QStringLiteral("fnt_set_by_hook_only"), font);
        centre.setPixmap(QStringLiteral("img_menu_check"), VantrelTest::solidPixmap(QSize(3, 3), Qt::magenta));
        centre.setPixmap(QStringLiteral("img_set_by_hook_only"), VantrelTest::solidPixmap(QSize(3, 3), Qt::magenta));
        centre.setConciseStyle(true);
        QVERIFY(centre.getPixmap(QStringLiteral("img_set_by_hook_only")));
        QVERIFY(!centre.getIcon(QStringLiteral("img_set_by_hook_only"))->isNull());

        centre.resetTheme();
        QCOMPARE(centre.getColorValue(QStringLiteral("clr_text_default")), builtIn);
        QCOMPARE(centre.getColorValue(QStringLiteral("clr_set_by_hook_only")), fallback);
        QCOMPARE(centre.getSize(QStringLiteral("siz_set_by_hook_only")), fallbackSize);
        QCOMPARE(centre.getFont(QStringLiteral("fnt_set_by_hook_only"))->pixelSize(), fallbackPixels);
        QCOMPARE(centre.getPixmap(QStringLiteral("img_menu_check"))->toImage(), builtInCheck);
        QVERIFY(!centre.getPixmap(QStringLiteral("img_set_by_hook_only")));
        QVERIFY(centre.getIcon(QStringLiteral("img_set_by_hook_only"))->isNull());
        QCOMPARE(centre.getImageSheet(QStringLiteral("img_set_by_hook_only")), QString());
        QVERIFY(!centre.isConciseStyle());
    }

    void setPixmapBeforeFirstImageUseIsKept()
    {
        // The built-in images are drawn lazily; drawing them must not
        // overwrite an image set before.
        CLumaret centre;
        centre.setPixmap(QStringLiteral("img_menu_arrow"), VantrelTest::solidPixmap(QSize(5, 5), Qt::cyan));
        QCOMPARE(centre.getPixmap(QStringLiteral("img_menu_arrow"))->size(), QSize(5, 5));
    }

    void multiStateImagesShowDistinctStates_data()
    {
        QTest::addColumn<QString>("key");
        for (const QString& key : lumaret()->imageKeys()) {
            if (lumaret()->getPixmapStateCount(key) == 4)
                QTest::newRow(qPrintable(key)) << key;
        }
    }
    void multiStateImagesShowDistinctStates()
    {
        QFETCH(QString, key);
        const QPixmap* strip = lumaret()->getPixmap(key);
        QVERIFY(strip);
        const QImage normal = stateImage(*strip, 4, 0);
        QVERIFY2(normal != stateImage(*strip, 4, 1), "hover looks like normal");
        QVERIFY2(normal != stateImage(*strip, 4, 2), "pressed looks like normal");
        QVERIFY2(normal != stateImage(*strip, 4, 3), "disabled looks like normal");
    }

    void checkAndRadioImagesDifferByCheckState_data()
    {
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QString>("unchecked");
        QTest::newRow("check box") << "img_checkbox_check" << "img_checkbox_uncheck";
        QTest::newRow("cell") << "img_chk_check" << "img_chk_uncheck";
        QTest::newRow("cell disabled") << "img_chk_check_disable" << "img_chk_uncheck_disable";
        QTest::newRow("radio") << "img_radio_button_checked" << "img_radio_button_unchecked";
        QTest::newRow("radio disabled") << "img_radio_button_checked_d" << "img_radio_button_unchecked_d";
        QTest::newRow("lock") << "img_column_header_unlock" << "img_column_header_lock";
    }
    void checkAndRadioImagesDifferByCheckState()
    {
        QFETCH(QString, checked);
        QFETCH(QString, unchecked);
        const QPixmap* on = lumaret()->getPixmap(checked);
        const QPixmap* off = lumaret()->getPixmap(unchecked);
        QVERIFY(on && off);
        QCOMPARE(on->size(), off->size());
        QVERIFY(on->toImage() != off->toImage());
    }

    void iconFollowsThePixmapStates()
    {
        const QString key = QStringLiteral("img_btn_float_dialog_close");
        const QPixmap* strip = lumaret()->getPixmap(key);
        QVERIFY(strip);
        const QIcon* icon = lumaret()->getIcon(key);
        QCOMPARE(lumaret()->getIcon(key), icon);
        const QSize state(strip->width() / 4, strip->height());
        QCOMPARE(icon->availableSizes().value(0), state);
        QCOMPARE(icon->pixmap(state, QIcon::Normal).toImage().convertToFormat(QImage::Format_ARGB32),
                 stateImage(*strip, 4, 0));
        QCOMPARE(icon->pixmap(state, QIcon::Active).toImage().convertToFormat(QImage::Format_ARGB32),
                 stateImage(*strip, 4, 1));

        // A single image becomes the icon as it is; a new image updates the same icon.
        const QString single = QStringLiteral("img_menu_arrow");
        const QIcon* arrow = lumaret()->getIcon(single);
        QCOMPARE(arrow->availableSizes().value(0), lumaret()->getPixmap(single)->size());
        lumaret()->setPixmap(single, VantrelTest::solidPixmap(QSize(9, 9), Qt::yellow));
        QCOMPARE(lumaret()->getIcon(single), arrow);
        QCOMPARE(arrow->pixmap(QSize(9, 9)).toImage().pixelColor(4, 4), QColor(Qt::yellow));
    }

    void imageSheetServesTheCurrentPixmap()
    {
        const QString key = QStringLiteral("img_menu_check");
        lumaret()->setPixmap(key, VantrelTest::solidPixmap(QSize(8, 8), QColor(0x11, 0xee, 0x22)));
        const QString sheet = lumaret()->getImageSheet(key);
        QVERIFY2(sheet.startsWith(QLatin1String("image: url(:/")), qPrintable(sheet));
        QCOMPARE(lumaret()->getImageSheet(key), sheet);
        const QString path = sheet.mid(11, sheet.size() - 12);
        QImage loaded(path);
        QCOMPARE(loaded.size(), QSize(8, 8));
        QCOMPARE(loaded.pixelColor(3, 3), QColor(0x11, 0xee, 0x22));

        lumaret()->setPixmap(key, VantrelTest::solidPixmap(QSize(6, 6), QColor(0xee, 0x11, 0x22)));
        const QString newer = lumaret()->getImageSheet(key);
        QVERIFY(newer != sheet);
        QImage reloaded(newer.mid(11, newer.size() - 12));
        QCOMPARE(reloaded.pixelColor(2, 2), QColor(0xee, 0x11, 0x22));
        // A sheet set before the change still finds its image.
        QCOMPARE(QImage(path).size(), QSize(8, 8));
    }

    void imageSheetPaintsInAStyleSheet()
    {
        const QString key = QStringLiteral("img_radio_button_checked");
        lumaret()->setPixmap(key, VantrelTest::solidPixmap(QSize(40, 30), QColor(0xff, 0x00, 0xcc)));
        QFrame frame;
        frame.resize(40, 30);
        const QString url = lumaret()->getImageSheet(key).mid(6); // "url(...)"
        frame.setStyleSheet(QStringLiteral("QFrame { border: none; background-image: %1; }").arg(url));
        const QImage shot = frame.grab().toImage();
        QCOMPARE(shot.pixelColor(20, 15), QColor(0xff, 0x00, 0xcc));
    }

    void fontSheetIsAUsableShorthand()
    {
        QFont font = *lumaret()->getFont(QStringLiteral("fnt_default_normal"));
        font.setPixelSize(23);
        font.setBold(true);
        lumaret()->setFont(QStringLiteral("fnt_default_normal"), font);
        QLabel label(QStringLiteral("行情"));
        label.setStyleSheet(QStringLiteral("QLabel { font: %1; }")
                                .arg(lumaret()->getFontSheetByKey(QStringLiteral("fnt_default_normal"))));
        label.ensurePolished();
        QCOMPARE(label.font().pixelSize(), 23);
        QVERIFY(label.font().bold());
        QCOMPARE(label.font().families(), font.families());
        QCOMPARE(lumaret()->getFontSheet(nullptr), QString());
    }

    void colorSheetKeepsAlpha()
    {
        lumaret()->setColor(QStringLiteral("clr_masking_bg"), QColor(10, 20, 30, 40));
        QCOMPARE(lumaret()->getColorSheetByKey(QStringLiteral("clr_masking_bg")),
                 QStringLiteral("rgba(10, 20, 30, 40)"));
    }

    void staticTextsAreCachedPerTextAndFont()
    {
        QFont a = *lumaret()->getFont(QStringLiteral("fnt_default_normal"));
        QFont b = a;
        b.setPixelSize(a.pixelSize() + 5);
        const QStaticText* first = lumaret()->getStaticText(QStringLiteral("涨"), a);
        QVERIFY(first);
        QCOMPARE(first->text(), QStringLiteral("涨"));
        QCOMPARE(lumaret()->getStaticText(QStringLiteral("涨"), a), first);
        QVERIFY(lumaret()->getStaticText(QStringLiteral("跌"), a) != first);
        QVERIFY(lumaret()->getStaticText(QStringLiteral("涨"), b) != first);
        lumaret()->notifyThemeChanged();
        lumaret()->resetTheme();
        QCOMPARE(lumaret()->getStaticText(QStringLiteral("涨"), a), first);
        const auto& postFix = lumaret()->getPostFix();
        QVERIFY(!postFix.isEmpty());
        for (const QStaticText* dot : postFix)
            QVERIFY(dot);
        QCOMPARE(&lumaret()->getPostFix(), &postFix);
    }

    void customFontsLiveOn()
    {
        QFont font;
        font.setPixelSize(19);
        const QFont* kept = lumaret()->registerCustomFont(font, false);
        QVERIFY(kept);
        QCOMPARE(kept->pixelSize(), 19);
        // The same font is kept once, not once per call.
        QCOMPARE(lumaret()->registerCustomFont(font, false), kept);
        QFont other(font);
        other.setPixelSize(21);
        QVERIFY(lumaret()->registerCustomFont(other, false) != kept);
        QCOMPARE(kept->pixelSize(), 19);

        const QString key = lumaret()->registerCustomFontKey(font, false);
        QCOMPARE(lumaret()->getFont(key)->pixelSize(), 19);
        QVERIFY(lumaret()->registerCustomFontKey(other, false) != key);
        // A caller's font is not a theme value: a theme reset keeps it.
        lumaret()->resetTheme();
        QCOMPARE(lumaret()->getFont(key)->pixelSize(), 19);
        QCOMPARE(kept->pixelSize(), 19);
        QCOMPARE(lumaret()->registerCustomFontKey(QStringLiteral("fnt_default_normal"), false),
                 QStringLiteral("fnt_default_normal"));
    }
};

VANTREL_TEST_MAIN(TestLumaret)
#include "tst_CLumaret.moc"
