/*
 * Builds a scrolling page that displays the theme itself: colour swatches by group, ordinary Qt
 * controls with style sheets from CStyleSheetCenter, and a board of the theme's images.
 * createThemePage stacks these sections in one column. CSwatchRow and CImageBoard store only keys
 * and fetch colours, fonts and pixmaps from lumaret() at each paint, with drawKey and hexText
 * writing the captions. The labels and sample controls instead get style-sheet strings made once,
 * when the page is built. The painters dereference colours and fonts directly, so they rely on the
 * theme returning one for each key used here.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWidget>

#include "CLumaret.h"
#include "CStyleSheetCenter.h"
#include "GalleryPages.h"

namespace {

using UW::lumaret;

// One row of swatches; the order of the keys is the order from left to right.
struct SwatchGroup
{
    QString title;
    QStringList keys;
};

QString hexText(const QColor& c)
{
    // HexRgb leaves the alpha out, so a translucent colour gets it as a percentage: #2A2F38 with
    // alpha 128 reads "#2A2F38 · 50%".
    QString text = c.name(QColor::HexRgb).toUpper();
    if (c.alpha() < 255)
        text += QStringLiteral(" · %1%").arg(qRound(c.alphaF() * 100));
    return text;
}

// A key in two lines where one is too narrow, broken after an underscore;
// no part of it is cut away. Answers the bottom of the text drawn.
int drawKey(QPainter& p, const QRect& rect, const QString& key)
{
    QString breakable = key;
    // The zero-width space is invisible but lets the line break there. Without it a key is one
    // long word that word wrap does not split.
    breakable.replace(QLatin1Char('_'), QStringLiteral("_\u200B"));
    QRect drawn;
    // Qt reports the rectangle really used in drawn, so the caller can put the next line right
    // below a key of one line or of two.
    p.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, breakable, &drawn);
    return drawn.bottom();
}

// Paints a titled row of colour swatches, each with its key and value.
class CSwatchRow : public QWidget
{
public:
    CSwatchRow(const SwatchGroup& group, QWidget* parent)
        : QWidget(parent)
        , m_group(group)
    {
        // paintEvent works with fixed offsets for title, chip, key and value, so the row must not
        // be squeezed below their total height.
        setMinimumHeight(kRowHeight);
    }

    // Wide enough for all swatches side by side: 8 keys ask for 1056 pixels.
    QSize sizeHint() const override { return QSize(kTile * m_group.keys.size(), kRowHeight); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QFont small = *lumaret()->getFont(QStringLiteral("fnt_default_small"));
        const QFont title = *lumaret()->getFont(QStringLiteral("fnt_default_bold"));
        p.setFont(title);
        p.setPen(*lumaret()->getColor(QStringLiteral("clr_text_light_default")));
        p.drawText(QRect(0, 0, width(), 18), Qt::AlignLeft | Qt::AlignVCenter, m_group.title);

        // Swatches that do not fit are left out and not wrapped: a width of 700 shows 5 of them.
        // At least one is drawn however narrow the row is.
        const int columns = qMax(1, width() / kTile);
        for (int i = 0; i < m_group.keys.size() && i < columns; ++i) {
            const QString& key = m_group.keys.at(i);
            const QColor color = *lumaret()->getColor(key);
            // The half pixel puts the one-pixel outline on pixel centres, where antialiasing does
            // not blur it over two rows.
            const QRectF chip(i * kTile + 0.5, 24.5, kTile - 12, 34);
            // A checker under translucent colours shows their alpha.
            if (color.alpha() < 255) {
                // The clip keeps the checker inside the chip. Without save and restore it would
                // stay in force and cut off the texts and chips drawn afterwards.
                p.save();
                p.setClipRect(chip);
                for (int y = 0; y < 34; y += 6)
                    for (int x = 0; x < kTile; x += 6)
                        p.fillRect(QRectF(chip.left() + x, chip.top() + y, 6, 6),
                                   ((x + y) / 6) % 2 ? QColor(0x2a, 0x2f, 0x38) : QColor(0x3a, 0x41, 0x4d));
                p.restore();
            }
            p.setPen(QPen(*lumaret()->getColor(QStringLiteral("clr_border_default")), 1));
            p.setBrush(color);
            // Draws fill and outline in one go, over the checker where there is one, so that it
            // shows through a translucent colour.
            p.drawRoundedRect(chip, 3, 3);
            p.setFont(small);
            p.setPen(*lumaret()->getColor(QStringLiteral("clr_text_default")));
            // mid(4) drops the "clr_" that the keys in createThemePage begin with; a key with
            // another prefix would lose its first four characters.
            const int keyBottom = drawKey(p, QRect(i * kTile, 62, kTile - 8, 32), key.mid(4));
            p.setPen(*lumaret()->getColor(QStringLiteral("clr_text_hint")));
            // Placed from the bottom of the key just drawn, so the value moves down when the key
            // takes two lines.
            p.drawText(QRect(i * kTile, keyBottom + 2, kTile - 8, 16), Qt::AlignLeft | Qt::AlignVCenter, hexText(color));
        }
    }

private:
    static constexpr int kTile = 132;
    static constexpr int kRowHeight = 116;
    SwatchGroup m_group;
};

// Paints every image of the theme on a tile with its key; multi-state images
// are split into their states.
class CImageBoard : public QWidget
{
public:
    explicit CImageBoard(QWidget* parent)
        : QWidget(parent)
    {
        // The theme answers one key in two spellings; show it once.
        for (const QString& key : lumaret()->imageKeys()) {
            // Looks for the trimmed key and for the same key with one space after it, so "a" and
            // "a " give one entry. The spelling met first is kept as it is for the pixmap lookup
            // and trimmed only when it is drawn.
            if (!m_keys.contains(key.trimmed()) && !m_keys.contains(key.trimmed() + QLatin1Char(' ')))
                m_keys << key;
        }
    }

    // Tells the layout to ask heightForWidth, so the board grows taller as fewer tiles fit side by
    // side.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int w) const override
    {
        const int columns = qMax(1, w / kTileWidth);
        // Rounds the number of rows up: 13 images in 6 columns take 3 rows of 124 pixels, 372 in
        // all. The column count must be worked out as in paintEvent, or the last rows would be cut
        // off or blank space would remain.
        return ((m_keys.size() + columns - 1) / columns) * (kTileHeight + kGap);
    }
    QSize sizeHint() const override { return QSize(6 * kTileWidth, heightForWidth(6 * kTileWidth)); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int columns = qMax(1, width() / kTileWidth);
        const QFont small = *lumaret()->getFont(QStringLiteral("fnt_default_small"));
        static const QString stateNames[4] = {QStringLiteral("常态"), QStringLiteral("悬停"),
                                              QStringLiteral("按下"), QStringLiteral("禁用")};
        for (int i = 0; i < m_keys.size(); ++i) {
            const QString& key = m_keys.at(i);
            // The horizontal gap is taken out of kTileWidth while the vertical one is added to
            // kTileHeight. In 6 columns, image 7 starts at x = 190, y = 124 and is 182 wide.
            const QRect tile((i % columns) * kTileWidth, (i / columns) * (kTileHeight + kGap), kTileWidth - kGap,
                             kTileHeight);
            p.setPen(QPen(*lumaret()->getColor(QStringLiteral("clr_split_line")), 1));
            p.setBrush(*lumaret()->getColor(QStringLiteral("clr_global_bg")));
            p.drawRoundedRect(QRectF(tile).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);

            const QPixmap* pixmap = lumaret()->getPixmap(key);
            // A key without a pixmap leaves its empty frame, without a caption, and the other
            // tiles keep their places.
            if (!pixmap)
                continue;
            const int states = lumaret()->getPixmapStateCount(key);
            // The states lie side by side at equal widths in one pixmap. The count is a divisor
            // here and below, so it must be at least 1.
            const int stateWidth = pixmap->width() / states;
            // Keeps 40 pixels at the bottom of the tile for the key, which leaves 166 by 68 for
            // the image.
            const QRect art = tile.adjusted(8, 8, -8, -40);
            // Large images shrink to the tile; small ones show at twice their size for legibility.
            const qreal scale = qBound(0.25, qMin(qreal(art.width() / states - 6) / stateWidth,
                                                  qreal(art.height() - (states > 1 ? 12 : 0)) / pixmap->height()),
                                       2.0);
            // An 80 by 20 pixmap with 4 states has states 20 wide. The width allows (41 - 6) / 20
            // = 1.75 and the height (68 - 12) / 20 = 2.8, so the smaller factor applies and each
            // state is drawn 35 by 35.
            const QSizeF shown(stateWidth * scale, pixmap->height() * scale);
            const qreal cell = qreal(art.width()) / states;
            p.setFont(small);
            for (int s = 0; s < states; ++s) {
                // Centres each state in its own cell. With more than one state, 12 pixels at the
                // bottom are left free for the state names.
                const QPointF centre(art.left() + cell * (s + 0.5), art.top() + (art.height() - (states > 1 ? 12 : 0)) / 2.0);
                const QRectF target(centre - QPointF(shown.width() / 2, shown.height() / 2), shown);
                // The source rectangle cuts state s out of the strip.
                p.drawPixmap(target, *pixmap, QRectF(s * stateWidth, 0, stateWidth, pixmap->height()));
                // The names fit only the four-state order of stateNames; images with another count
                // are drawn without names.
                if (states == 4) {
                    p.setPen(*lumaret()->getColor(QStringLiteral("clr_text_hint")));
                    p.drawText(QRectF(art.left() + cell * s, art.bottom() - 12, cell, 14), Qt::AlignCenter,
                               stateNames[s]);
                }
            }
            p.setPen(*lumaret()->getColor(QStringLiteral("clr_text_default")));
            drawKey(p, QRect(tile.left() + 8, tile.bottom() - 36, tile.width() - 16, 32), key.trimmed());
        }
    }

private:
    static constexpr int kTileWidth = 190;
    static constexpr int kTileHeight = 116;
    static constexpr int kGap = 8;
    QStringList m_keys;
};

QLabel* sectionTitle(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    // The colour and font are written into the string here, so a title keeps the values it was
    // built with.
    label->setStyleSheet(QStringLiteral("color: %1; font: %2; padding-top: 10px;")
                             .arg(lumaret()->getColorSheetByKey(QStringLiteral("clr_text_standard")),
                                  lumaret()->getFontSheetByKey(QStringLiteral("fnt_title"))));
    return label;
}

// Plain Qt controls dressed by the style-sheet centre.
QWidget* styledSamples(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(14);

    // getStyle takes its option by address, so the value needs a variable of its own; the other
    // samples pass nullptr.
    int noFocus = UW::SSO_NO_FOCUS_BORDER;
    auto* edit = new QLineEdit(row);
    edit->setPlaceholderText(QStringLiteral("证券代码 / 拼音"));
    edit->setText(QStringLiteral("600519 贵州茅台"));
    edit->setFixedSize(190, 26);
    edit->setStyleSheet(UW::CStyleSheetCenter::getStyle(UW::SS_LINE_EDIT, &noFocus));

    auto* spin = new QSpinBox(row);
    spin->setRange(100, 100000);
    spin->setSingleStep(100);
    spin->setValue(1200);
    spin->setSuffix(QStringLiteral(" 股"));
    spin->setFixedSize(120, 26);
    spin->setStyleSheet(UW::CStyleSheetCenter::getStyle(UW::SS_SPIN_BOX, nullptr));

    auto* progress = new QProgressBar(row);
    progress->setValue(64);
    // Qt replaces %p with the percentage, so this reads "成交 64%".
    progress->setFormat(QStringLiteral("成交 %p%"));
    progress->setFixedSize(200, 20);
    progress->setStyleSheet(UW::CStyleSheetCenter::getStyle(UW::SS_PROGRESS_BAR, nullptr));

    auto* list = new QListWidget(row);
    for (const QString& text : {QStringLiteral("沪深A股"), QStringLiteral("创业板"), QStringLiteral("科创板"),
                                QStringLiteral("港股通"), QStringLiteral("可转债")}) {
        // Passing the list as parent also appends the item to it, and the list then owns it.
        auto* item = new QListWidgetItem(text, list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Gives the sample both check states: only "沪深A股" has more than three characters, so it
        // alone starts checked.
        item->setCheckState(text.size() > 3 ? Qt::Checked : Qt::Unchecked);
    }
    list->setCurrentRow(1);
    list->setFixedSize(170, 96);
    list->setStyleSheet(UW::CStyleSheetCenter::getStyle(UW::SS_LIST_WIDGET, nullptr));

    layout->addWidget(edit, 0, Qt::AlignTop);
    layout->addWidget(spin, 0, Qt::AlignTop);
    layout->addWidget(progress, 0, Qt::AlignTop);
    layout->addWidget(list, 0, Qt::AlignTop);
    layout->addStretch(1);
    return row;
}

} // namespace

QWidget* createThemePage(QWidget* parent)
{
    auto* scroll = new QScrollArea(parent);
    // The page follows the width of the viewport, and so the image board rearranges its columns
    // when the window is resized.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // setStyleSheet replaces what was set before, so the background and the scroll bar rules go in
    // as one string. The QScrollArea selector keeps the background off the widgets inside.
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: %1; }")
                              .arg(lumaret()->getColorSheetByKey(QStringLiteral("clr_global_panel_bg")))
                          + UW::CStyleSheetCenter::getStyle(UW::SS_SCROLL_BAR, nullptr));

    auto* page = new QWidget(scroll);
    page->setObjectName(QStringLiteral("themePage"));
    // Bound to the object name, so the background does not spread to the labels and sample
    // controls.
    page->setStyleSheet(QStringLiteral("#themePage { background: %1; }")
                            .arg(lumaret()->getColorSheetByKey(QStringLiteral("clr_global_panel_bg"))));
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 16, 20, 20);
    layout->setSpacing(6);

    auto* heading = new QLabel(QStringLiteral("主题 Theme"), page);
    heading->setStyleSheet(QStringLiteral("color: %1; font-size: 22px; font-weight: bold;")
                               .arg(lumaret()->getColorSheetByKey(QStringLiteral("clr_text_highlight_default"))));
    auto* intro = new QLabel(QStringLiteral("内置深色主题：近黑面板、浅灰文字、红涨绿跌、蓝色选中、琥珀色强调。"
                                            " Every widget looks its colours, fonts and images up here by key."),
                             page);
    intro->setStyleSheet(QStringLiteral("color: %1; font-size: 13px;")
                             .arg(lumaret()->getColorSheetByKey(QStringLiteral("clr_text_hint"))));
    layout->addWidget(heading);
    layout->addWidget(intro);

    layout->addWidget(sectionTitle(QStringLiteral("颜色 Colours"), page));
    // Each entry becomes one CSwatchRow. A row never wraps, so a long group needs a wide window to
    // show its last keys.
    const QVector<SwatchGroup> groups = {
        {QStringLiteral("底色 Ground"),
         {"clr_global_bg", "clr_global_panel_bg", "clr_panel_bg", "clr_lineedit_bg", "clr_hover_bg",
          "clr_border_default", "clr_split_line", "clr_masking_bg"}},
        {QStringLiteral("文字 Text"),
         {"clr_text_highlight_default", "clr_text_standard", "clr_text_default", "clr_text_light_default",
          "clr_text_hint", "clr_text_disabled", "clr_text_link"}},
        {QStringLiteral("行情 Market"),
         {"clr_text_up", "clr_text_down", "clr_text_flat", "clr_table_motion_rise_bg1", "clr_table_motion_fall_bg1",
          "clr_table_motion_bg1", "clr_table_highlight_border"}},
        {QStringLiteral("按钮 Buttons"),
         {"clr_small_btn_normal_normal", "clr_small_btn_normal_hover", "clr_small_btn_warning_normal",
          "clr_small_btn_critical_normal", "clr_small_btn_lite_normal", "clr_btn_default_ok_disable",
          "clr_btn_s_normal_0"}},
        {QStringLiteral("表格 Table"),
         {"clr_table_background", "clr_table_column_header_nomal", "clr_table_background_selected",
          "clr_table_row_select_border", "clr_table_row_select_rect", "clr_table_stat_background",
          "clr_table_header_text", "clr_table_split_line"}},
    };
    for (const SwatchGroup& group : groups)
        layout->addWidget(new CSwatchRow(group, page));

    layout->addWidget(sectionTitle(QStringLiteral("样式表 Style sheets"), page));
    layout->addWidget(styledSamples(page));

    layout->addWidget(sectionTitle(QStringLiteral("图像 Images  ·  %1").arg(lumaret()->imageKeys().size()), page));
    layout->addWidget(new CImageBoard(page));
    layout->addStretch(1);

    // Comes after the page has its layout, which Qt requires for setWidget, and makes the scroll
    // area the owner of the page. The caller gets the scroll area, not the page.
    scroll->setWidget(page);
    return scroll;
}
