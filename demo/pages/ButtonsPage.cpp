/*
 * Builds the gallery page that shows the library's buttons, button groups, pop-up menu and image
 * widgets as captioned samples on cards. Small painters first draw icon strips, dots, spinner
 * frames and a badge, and registerArt stores them in the theme centre together with the buy, sell
 * and tab colours. The button helpers then refer to this art by key, so registration has to come
 * before the widgets that use it. createButtonsPage runs these steps in order, fills the cards
 * from top to bottom and returns the root widget of the finished page.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include "CDefaultPushButton.h"
#include "CGridImage.h"
#include "CImage.h"
#include "CImageWidget.h"
#include "CLumaret.h"
#include "CMediumNormalButton.h"
#include "CMenu.h"
#include "CMultiStatusImgWidget.h"
#include "CPushButton.h"
#include "CPushButtonGroup.h"
#include "CPushButtonGroupEx.h"
#include "CSmallNoNormalButton.h"
#include "CSmallNormalButton.h"
#include "CTimerMultiImageWidget.h"
#include "ControlsShowcase.h"
#include "GalleryPages.h"

namespace {

using UW::lumaret;

// drawGlyph has a case for each of these; a new entry needs one there too, or its icon comes out
// empty.
enum class Glyph { Refresh, Drop, Plus, Star, Up, Down, Gear };

// Draws one glyph centred in box, which may be any cell of a wider strip. It replaces the
// painter's pen and brush and doesn't restore them, so a caller can't count on its own settings
// afterwards. Antialiasing is left to the caller.
void drawGlyph(QPainter& p, Glyph glyph, const QRectF& box, const QColor& colour)
{
    p.setPen(QPen(colour, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QPointF c = box.center();
    // The margin of 2 keeps the round pen inside the cell, so strokes don't spill into the
    // neighbouring state. A 14 pixel cell gives r = 5, a 20 pixel cell r = 8.
    const qreal r = box.width() / 2 - 2;
    switch (glyph) {
    case Glyph::Refresh: {
        // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock.
        // The arc runs from 40 to 320 degrees and leaves an 80 degree gap on the right for the
        // arrowhead.
        p.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), 40 * 16, 280 * 16);
        // The arrowhead sits where the arc starts. The sine is subtracted because y grows downward
        // on screen while arc angles turn counter-clockwise.
        const QPointF tip(c.x() + r * qCos(qDegreesToRadians(40.0)), c.y() - r * qSin(qDegreesToRadians(40.0)));
        p.setBrush(colour);
        p.drawPolygon(QPolygonF({tip + QPointF(-3.5, -1.5), tip + QPointF(1.5, -3.5), tip + QPointF(1.5, 1.5)}));
        break;
    }
    case Glyph::Drop:
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        // A fixed 8 by 5 pixel triangle: unlike the other glyphs it doesn't grow with the box.
        p.drawPolygon(QPolygonF({QPointF(c.x() - 4, c.y() - 2), QPointF(c.x() + 4, c.y() - 2), QPointF(c.x(), c.y() + 3)}));
        break;
    case Glyph::Plus:
        p.drawEllipse(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
        p.drawLine(QPointF(c.x() - r / 2, c.y()), QPointF(c.x() + r / 2, c.y()));
        p.drawLine(QPointF(c.x(), c.y() - r / 2), QPointF(c.x(), c.y() + r / 2));
        break;
    case Glyph::Star: {
        QPolygonF star;
        for (int i = 0; i < 10; ++i) {
            // Even points lie on the outer circle and odd ones on the inner, 36 degrees apart,
            // starting at -90 so that one tip points straight up. With r = 5 the radii are 5.5 and
            // 2.25.
            const qreal radius = i % 2 ? r * 0.45 : r + 0.5;
            const qreal angle = qDegreesToRadians(-90.0 + i * 36.0);
            star << QPointF(c.x() + radius * qCos(angle), c.y() + radius * qSin(angle));
        }
        p.setBrush(colour);
        p.drawPolygon(star);
        break;
    }
    case Glyph::Up:
    case Glyph::Down: {
        // s mirrors the arrow vertically: the tip lies at c.y + s * r, above the centre for Up and
        // below it for Down.
        const qreal s = glyph == Glyph::Up ? -1 : 1;
        p.setBrush(colour);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(c.x(), c.y() + s * r), QPointF(c.x() - r, c.y() - s * r * 0.3),
                                 QPointF(c.x() + r, c.y() - s * r * 0.3)}));
        // The shaft joins the flat side of the head, away from the tip. A rectangle is given by
        // its top edge, so Down must first go up by the shaft's height. With r = 5, Up covers 1.5
        // to 5 below the centre and Down 5 to 1.5 above it.
        p.drawRect(QRectF(c.x() - r * 0.35, c.y() - s * r * 0.3 - (s < 0 ? 0 : r * 0.7), r * 0.7, r * 0.7));
        break;
    }
    case Glyph::Gear:
        // A hub of radius 0.45 r with eight separate teeth from 0.7 r to r, one every 45 degrees.
        p.drawEllipse(QRectF(c.x() - r * 0.45, c.y() - r * 0.45, r * 0.9, r * 0.9));
        for (int i = 0; i < 8; ++i) {
            const qreal a = qDegreesToRadians(i * 45.0);
            p.drawLine(QPointF(c.x() + r * 0.7 * qCos(a), c.y() + r * 0.7 * qSin(a)),
                       QPointF(c.x() + r * qCos(a), c.y() + r * qSin(a)));
        }
        break;
    }
}

// A four-state icon strip: normal, hover, pressed, disabled.
QPixmap iconStrip(Glyph glyph, int side = 14)
{
    // In cell order: normal, hover, pressed, disabled. The position in this array decides which
    // cell a colour paints.
    const QColor states[] = {QColor(0xae, 0xb6, 0xc2), QColor(0xff, 0xff, 0xff), QColor(0xf0, 0xb4, 0x29),
                             QColor(0x55, 0x5b, 0x66)};
    QPixmap strip(4 * side, side);
    // A new pixmap has undefined contents, so it is cleared before the painter starts; the glyphs
    // leave most of each cell uncovered.
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 4; ++i)
        drawGlyph(p, glyph, QRectF(i * side, 0, side, side), states[i]);
    return strip;
}

// Makes a strip with one square cell per colour, in the order given, so a colour's index is also
// its cell number. Three colours at side 14 give a strip of 42 by 14 pixels.
QPixmap dots(const QVector<QColor>& colours, int side)
{
    QPixmap strip(colours.size() * side, side);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < colours.size(); ++i) {
        // The gradient is centred on its own cell: for i = 1 and side 14 that is x = 21. It runs
        // from a lightened core through the plain colour at 55 % to nothing at the rim, which
        // gives the dot its soft edge.
        QRadialGradient glow(QPointF(i * side + side / 2.0, side / 2.0), side / 2.0);
        glow.setColorAt(0.0, colours[i].lighter(140));
        glow.setColorAt(0.55, colours[i]);
        glow.setColorAt(1.0, Qt::transparent);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QRectF(i * side + 1, 1, side - 2, side - 2));
    }
    return strip;
}

// Draws one of eight frames of a turning wheel. Spoke number frame is fully opaque and the ones
// behind it fade, so playing the frames in rising order turns the wheel clockwise.
QPixmap spinnerFrame(int frame)
{
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 8; ++i) {
        // Counts how many steps ago spoke i was the bright one. Adding 8 keeps the left side of %
        // positive for frames 0 to 7, as a negative one would give a negative age. Frame 2 and
        // spoke 5 give 5, hence an opacity of 0.45; the oldest spoke, age 7, still has 0.23.
        const int age = (frame - i + 8) % 8;
        QColor colour(0x3d, 0x8b, 0xfd);
        colour.setAlphaF(1.0 - age * 0.11);
        const qreal a = qDegreesToRadians(i * 45.0 - 90.0);
        p.setPen(QPen(colour, 2.4, Qt::SolidLine, Qt::RoundCap));
        // The spokes reach 9 pixels from the centre and the round cap adds 1.2, which stays within
        // the 11 available.
        p.drawLine(QPointF(11 + 4.5 * qCos(a), 11 + 4.5 * qSin(a)), QPointF(11 + 9 * qCos(a), 11 + 9 * qSin(a)));
    }
    return pixmap;
}

// A one-state tag such as quote panels show beside a security's name.
QPixmap badge(const QString& text)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    font.setBold(true);
    // The text is measured before the pixmap exists, since its width sets the pixmap's size. The
    // extra 10 pixels leave 5 on each side, provided the painter below uses this same font.
    const int width = QFontMetrics(font).horizontalAdvance(text) + 10;
    QPixmap pixmap(width, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xf0, 0xb4, 0x29));
    p.drawRoundedRect(QRectF(0, 0, width, 16), 3, 3);
    // Text is drawn with the pen, so the NoPen set for the background has to be replaced first.
    p.setPen(QColor(0x1a, 0x1d, 0x23));
    p.setFont(font);
    p.drawText(QRect(0, 0, width, 16), Qt::AlignCenter, text);
    return pixmap;
}

// Demo art and the buy/sell colour families, given to the theme centre as a
// host would.
void registerArt()
{
    // The flag lets later page creations skip the work: the art is drawn and the shades are
    // derived at the first call of the process and then kept.
    static bool done = false;
    if (done)
        return;
    done = true;
    UW::CLumaret* theme = lumaret();
    theme->setPixmap(QStringLiteral("img_demo_icon_refresh"), iconStrip(Glyph::Refresh));
    theme->setPixmap(QStringLiteral("img_demo_icon_drop"), iconStrip(Glyph::Drop));
    theme->setPixmap(QStringLiteral("img_demo_icon_plus"), iconStrip(Glyph::Plus, 20));
    theme->setPixmap(QStringLiteral("img_demo_icon_star"), iconStrip(Glyph::Star));
    theme->setPixmap(QStringLiteral("img_demo_icon_up"), iconStrip(Glyph::Up));
    theme->setPixmap(QStringLiteral("img_demo_icon_down"), iconStrip(Glyph::Down));
    theme->setPixmap(QStringLiteral("img_demo_icon_gear"), iconStrip(Glyph::Gear));
    // Grey, amber and green become cells 0, 1 and 2; the link status widget is created with the
    // same count of three.
    theme->setPixmap(QStringLiteral("img_demo_link_status"),
                     dots({QColor(0x6b, 0x72, 0x80), QColor(0xf0, 0xb4, 0x29), QColor(0x2e, 0xc2, 0x7e)}, 14));
    // The numbers in these names are the frame numbers, and createButtonsPage asks for the same
    // eight names.
    for (int i = 0; i < 8; ++i)
        theme->setPixmap(QStringLiteral("img_demo_spinner_%1").arg(i), spinnerFrame(i));
    theme->setPixmap(QStringLiteral("img_demo_badge_level2"), badge(QStringLiteral("Level-2")));

    // Copied by value, so the shades below start from the same base while setColor adds entries.
    // Both keys must already be known to the theme, because the results are dereferenced at once.
    const QColor up = *theme->getColor(QStringLiteral("clr_text_up"));
    const QColor down = *theme->getColor(QStringLiteral("clr_text_down"));
    // family() builds its keys from these same four words; a changed spelling here must be changed
    // there as well.
    const char* states[] = {"normal", "hover", "press", "disable"};
    for (int i = 0; i < 4; ++i) {
        // Derives one state's shade from the base colour. A base with an HSV value of 200 becomes
        // 236 on hover and 160 when pressed, while the disabled grey is the same for whatever base
        // is passed.
        auto shade = [i](QColor c) {
            switch (i) {
            case 1: return c.lighter(118);
            case 2: return c.darker(125);
            case 3: return QColor(0x3a, 0x3f, 0x48);
            default: return c;
            }
        };
        theme->setColor(QStringLiteral("clr_demo_buy_%1").arg(QLatin1String(states[i])), shade(up));
        theme->setColor(QStringLiteral("clr_demo_sell_%1").arg(QLatin1String(states[i])), shade(down));
        // The tab colours are fixed and owe nothing to the theme's up and down colours.
        theme->setColor(QStringLiteral("clr_demo_tab_%1").arg(QLatin1String(states[i])),
                        i == 0 ? QColor(0x22, 0x26, 0x2e)
                               : i == 1 ? QColor(0x2c, 0x32, 0x3c)
                                        : i == 2 ? QColor(0x26, 0x3f, 0x66) : QColor(0x1c, 0x1f, 0x25));
    }
}

// Turns a family name into its four state keys, so "buy" gives clr_demo_buy_normal and its three
// companions. The name must be one that registerArt stores: buy, sell or tab.
UW::CButtonColor family(const char* name)
{
    auto key = [name](const char* state) { return QStringLiteral("clr_demo_%1_%2").arg(QLatin1String(name), QLatin1String(state)); };
    return UW::CButtonColor(key("normal"), key("hover"), key("press"), key("disable"));
}

// Makes a button with a coloured background from one of the families. The text keeps its highlight
// colour in three states and changes just for the fourth, the disabled one.
UW::CPushButton* colourButton(const char* familyName, const QString& text, int id, QWidget* parent, QSize size = QSize(84, 30))
{
    auto* button = new UW::CPushButton(family(familyName), id, parent);
    button->setText(text);
    button->setFixedSize(size);
    button->setTextColorKey("clr_text_highlight_default", "clr_text_highlight_default", "clr_text_highlight_default",
                            "clr_text_disabled");
    button->setTextFontKey("fnt_default_bold");
    return button;
}

// Fills one grid row with the same button in five statuses. The samples share one id, so events
// that carry the id don't tell them apart.
void addStateRow(QGridLayout* grid, int row, const char* familyName, const QString& text, int id,
                 UW::EPushButtonShapeStyle shape)
{
    QWidget* card = grid->parentWidget();
    const struct { UW::EPushButtonStatus status; const char* label; } states[] = {
        {UW::PBS_NORMAL, "常态 normal"}, {UW::PBS_HOVER, "悬停 hover"}, {UW::PBS_PRESSED, "按下 pressed"},
        {UW::PBS_DOWN, "选中 down"}, {UW::PBS_DISABLED, "禁用 disabled"}};
    int column = 0;
    for (const auto& state : states) {
        UW::CPushButton* button = colourButton(familyName, text, id, card);
        button->setPushButtonShapeStyle(shape);
        // The disabled sample is really disabled, so it takes no input. The others stay live and
        // merely start in the status given, which means the mouse can move them out of it.
        if (state.status == UW::PBS_DISABLED)
            button->setEnabled(false);
        else
            button->setButtonStatus(state.status);
        Showcase::addSample(grid, row, column++, button, QString::fromUtf8(state.label));
    }
}

UW::CPushButton* tabButton(const QString& text, int id, QWidget* parent, int width = 48)
{
    auto* button = new UW::CPushButton(family("tab"), id, parent);
    button->setText(text);
    button->setFixedSize(width, 26);
    button->setTextColorKey("clr_text_default", "clr_text_highlight_default", "clr_text_highlight_default",
                            "clr_text_disabled");
    // Bold text marks the checked button, which matters in the period group, where one button at a
    // time stays selected.
    button->setIsBoldOnChecked(true);
    return button;
}

// Makes a rounded tab-coloured button with an icon. The icon name must be a strip stored by
// registerArt, and gap is the distance between icon and text. Buttons made here share the id 30.
UW::CPushButton* iconButton(const QString& text, const char* icon, UW::EIconAlign align, int gap, QWidget* parent,
                            QSize size)
{
    auto* button = new UW::CPushButton(family("tab"), 30, parent);
    button->setText(text);
    button->setFixedSize(size);
    button->setPushButtonShapeStyle(UW::PBSS_ROUND);
    button->setTextColorKey("clr_text_default", "clr_text_highlight_default", "clr_text_highlight_default",
                            "clr_text_disabled");
    button->setIcon(QString::fromLatin1(icon), align, gap);
    return button;
}

} // namespace

QWidget* createButtonsPage(QWidget* parent)
{
    // Comes first because the samples below name their icons and colours by the keys it stores.
    registerArt();
    Showcase::Page page = Showcase::makePage(
        QStringLiteral("按钮 Buttons"),
        QStringLiteral("自绘按钮：颜色键或四态图像背景、图标、横排或竖排文字、焦点虚线框；每次交互都以事件上报，"
                       "点击 150 ms 去抖，一次按键只报一次点击。 Self-painted buttons in every status, shape, down "
                       "style and icon placement; try them and watch the monitor."),
        parent);

    // Status of the colour-key buttons.
    QGridLayout* states = Showcase::addCard(page, QStringLiteral("状态 Statuses"),
                                            QStringLiteral("颜色键 CButtonColor · 圆角与直角"));
    addStateRow(states, 0, "buy", QStringLiteral("买入"), 1, UW::PBSS_ROUND);
    addStateRow(states, 1, "sell", QStringLiteral("卖出"), 2, UW::PBSS_RECT);

    // Down styles and groups.
    QGridLayout* styles = Showcase::addCard(page, QStringLiteral("按下方式与按钮组 Down styles & groups"),
                                            QStringLiteral("PBDS_NONE / TOGGLE / STAY · CPushButtonGroupEx 只报一次 9"));
    {
        QWidget* card = styles->parentWidget();
        UW::CPushButton* plain = tabButton(QStringLiteral("查询"), 10, card, 72);
        UW::CPushButton* toggle = tabButton(QStringLiteral("自动刷新"), 11, card, 84);
        toggle->setButtonDownStyle(UW::PBDS_TOGGLE);
        toggle->setChecked(true);
        UW::CPushButton* stay = tabButton(QStringLiteral("锁定布局"), 12, card, 84);
        stay->setButtonDownStyle(UW::PBDS_STAY);
        Showcase::addSample(styles, 0, 0, plain, QStringLiteral("普通 plain"));
        Showcase::addSample(styles, 0, 1, toggle, QStringLiteral("切换 toggle"));
        Showcase::addSample(styles, 0, 2, stay, QStringLiteral("保持 stay"));

        auto* periods = new UW::CPushButtonGroupEx(900, Qt::Horizontal, 1, QStringLiteral("clr_border_default"), card);
        const QStringList names{QStringLiteral("分时"), QStringLiteral("1分"), QStringLiteral("5分"), QStringLiteral("15分"),
                                QStringLiteral("30分"), QStringLiteral("日K"), QStringLiteral("周K"), QStringLiteral("月K")};
        // Each button adds its 44 pixels and a gap of 1, and the start of -1 takes back the gap
        // after the last: 8 * 45 - 1 = 359.
        int width = -1;
        for (int i = 0; i < names.size(); ++i) {
            periods->addPushButton(tabButton(names[i], 100 + i, periods, 44), false);
            width += 45;
        }
        periods->setFixedSize(width, 26);
        // Ids run from 100 in the order of the names, so 105 selects the daily chart, 日K.
        periods->setCheckedByID(105);
        styles->addWidget(periods, 2, 0, 1, 4, Qt::AlignLeft | Qt::AlignBottom);
        styles->addWidget(Showcase::caption(QStringLiteral("周期 · 互斥组 Ex（事件 9，组 id 900）"), card), 3, 0, 1, 4);

        auto* sides = new UW::CPushButtonGroup(Qt::Horizontal, 0, card);
        sides->addPushButton(colourButton("buy", QStringLiteral("买入"), 200, sides, QSize(64, 26)), false);
        sides->addPushButton(colourButton("sell", QStringLiteral("卖出"), 201, sides, QSize(64, 26)), false);
        // Two buttons of 64 pixels with no gap between them fill exactly 128; a wider button needs
        // a wider group.
        sides->setFixedSize(128, 26);
        sides->setCheckedByID(200);
        Showcase::addSample(styles, 0, 3, sides, QStringLiteral("方向 · 互斥组"));
    }

    // Icons and text directions.
    QGridLayout* icons = Showcase::addCard(page, QStringLiteral("图标与文字方向 Icons & text direction"),
                                           QStringLiteral("IA_LEFT / IA_RIGHT / IA_TOP · 竖排一字一行"));
    {
        QWidget* card = icons->parentWidget();
        Showcase::addSample(icons, 0, 0, iconButton(QStringLiteral("刷新"), "img_demo_icon_refresh", UW::IA_LEFT, 5, card, QSize(78, 30)),
                            QStringLiteral("左 left"));
        Showcase::addSample(icons, 0, 1, iconButton(QStringLiteral("更多"), "img_demo_icon_drop", UW::IA_RIGHT, 4, card, QSize(78, 30)),
                            QStringLiteral("右 right"));
        Showcase::addSample(icons, 0, 2, iconButton(QStringLiteral("下单"), "img_demo_icon_plus", UW::IA_TOP, 4, card, QSize(64, 54)),
                            QStringLiteral("上 top"));
        // A gap larger than the button can hold pushes the icon to the right edge, which sets it
        // apart from the text as in a combo box.
        Showcase::addSample(icons, 0, 3,
                            iconButton(QStringLiteral("委托类型"), "img_demo_icon_drop", UW::IA_RIGHT, 9999, card, QSize(150, 30)),
                            QStringLiteral("右贴边 right edge (gap > width)"));
        UW::CPushButton* vertical = iconButton(QStringLiteral("自选股"), "img_demo_icon_star", UW::IA_LEFT, 4, card, QSize(30, 80));
        // With vertical text the left position puts the icon above the text and the right one
        // below it, so both samples keep the horizontal constants.
        vertical->setHorizontalText(false);
        UW::CPushButton* verticalBelow = iconButton(QStringLiteral("设置"), "img_demo_icon_gear", UW::IA_RIGHT, 4, card, QSize(30, 80));
        verticalBelow->setHorizontalText(false);
        Showcase::addSample(icons, 0, 4, vertical, QStringLiteral("竖排·图标在上"));
        Showcase::addSample(icons, 0, 5, verticalBelow, QStringLiteral("竖排·图标在下"));
    }

    // Text effects.
    QGridLayout* texts = Showcase::addCard(page, QStringLiteral("文字效果 Text effects"));
    {
        QWidget* card = texts->parentWidget();
        UW::CPushButton* bold = tabButton(QStringLiteral("悬停加粗"), 40, card, 84);
        bold->setBoldOnHover(true);
        UW::CPushButton* underline = tabButton(QStringLiteral("持仓明细"), 41, card, 84);
        underline->setUnderlineInfo(1, 2);
        underline->setButtonDownStyle(UW::PBDS_TOGGLE);
        // Starts checked, because the underline belongs to the down state and would otherwise not
        // show until the first click.
        underline->setChecked(true);
        UW::CPushButton* shadow = colourButton("buy", QStringLiteral("一键清仓"), 42, card, QSize(96, 30));
        shadow->setShadowInfo(1, 1, "clr_global_bg", "clr_global_bg", "clr_global_bg", "clr_global_bg");
        // A sample takes one widget, so the two buttons share a plain host. Its layout has no
        // margins, which keeps them level with the other samples.
        auto* stepper = new QWidget(card);
        auto* stepperLayout = new QHBoxLayout(stepper);
        stepperLayout->setContentsMargins(0, 0, 0, 0);
        stepperLayout->setSpacing(4);
        UW::CPushButton* minus = tabButton(QStringLiteral("-"), 43, stepper, 26);
        UW::CPushButton* plus = tabButton(QStringLiteral("+"), 44, stepper, 26);
        stepperLayout->addWidget(minus);
        stepperLayout->addWidget(plus);
        Showcase::addSample(texts, 0, 0, bold, QStringLiteral("悬停加粗 bold on hover"));
        Showcase::addSample(texts, 0, 1, underline, QStringLiteral("按下下划线 underline"));
        Showcase::addSample(texts, 0, 2, shadow, QStringLiteral("阴影 shadow"));
        Showcase::addSample(texts, 0, 3, stepper, QStringLiteral("步进 - / +"));
    }

    // Standard buttons.
    QGridLayout* standard = Showcase::addCard(page, QStringLiteral("标准按钮 Standard buttons"),
                                              QStringLiteral("对话框默认按钮 · 中号 · 小号与四种类型"));
    {
        QWidget* card = standard->parentWidget();
        Showcase::addSample(standard, 0, 0, new UW::CDefaultPushButton(card, 102), QStringLiteral("确定 id 102"));
        Showcase::addSample(standard, 0, 1, new UW::CDefaultPushButton(card, 103), QStringLiteral("取消 id 103"));
        auto* apply = new UW::CDefaultPushButton(card, 104);
        apply->setText(QStringLiteral("应用"));
        Showcase::addSample(standard, 0, 2, apply, QStringLiteral("图像背景 id 104"));
        auto* medium = new UW::CMediumNormalButton(60, false, card);
        medium->setText(QStringLiteral("查询"));
        medium->setFixedSize(80, 30);
        Showcase::addSample(standard, 0, 3, medium, QStringLiteral("中号 medium"));
        auto* more = new UW::CSmallNoNormalButton(61, false, card, false);
        more->setText(QStringLiteral("更多"));
        Showcase::addSample(standard, 0, 4, more, QStringLiteral("小号次要 image"));
        auto* reset = new UW::CSmallNoNormalButton(62, false, QStringLiteral("重置"), card, true);
        reset->setButtonColor(UW::CButtonColor(QStringLiteral("clr_btn_normal_normal"), QStringLiteral("clr_btn_normal_hover"),
                                               QStringLiteral("clr_btn_normal_press"), QStringLiteral("clr_btn_normal_disable")));
        Showcase::addSample(standard, 0, 5, reset, QStringLiteral("小号次要 theme size"));

        const struct { UW::ENormalButtonType type; const char* text; const char* label; } types[] = {
            {UW::NBT_LITE, "取消", "lite"}, {UW::NBT_NORMAL, "确认", "normal"},
            {UW::NBT_WARNING, "全撤", "warning"}, {UW::NBT_CRITICAL, "撤单", "critical"}};
        int column = 0;
        for (const auto& type : types) {
            // The id is read before column++ below moves on, so the four types get the ids 70 to
            // 73. The loop leaves column at 4, where the two extra samples continue the row.
            auto* button = new UW::CSmallNormalButton(70 + column, false, type.type, card);
            button->setText(QString::fromUtf8(type.text));
            button->setFixedSize(64, 24);
            button->setPushButtonShapeStyle(UW::PBSS_ROUND);
            Showcase::addSample(standard, 1, column++, button, QString::fromUtf8(type.label));
        }
        auto* disabled = new UW::CSmallNormalButton(75, false, UW::NBT_NORMAL, card);
        disabled->setText(QStringLiteral("确认"));
        disabled->setFixedSize(64, 24);
        disabled->setPushButtonShapeStyle(UW::PBSS_ROUND);
        disabled->setEnabled(false);
        Showcase::addSample(standard, 1, column++, disabled, QStringLiteral("disabled"));
        auto* aA = new UW::CSmallNormalButton(76, false, UW::NBT_NORMAL, card);
        aA->setText(QStringLiteral("aA"));
        aA->setFixedSize(28, 20);
        aA->setButtonDownStyle(UW::PBDS_TOGGLE);
        // The button changes its own type when toggled, warning while on and normal while off.
        // Naming it as the receiver as well ties the connection to its lifetime, so the captured
        // pointer can't outlive it.
        QObject::connect(aA, &QAbstractButton::toggled, aA, [aA](bool on) {
            aA->setNormalBtnType(on ? UW::NBT_WARNING : UW::NBT_NORMAL);
        });
        Showcase::addSample(standard, 1, column++, aA, QStringLiteral("区分大小写 (setNormalBtnType)"));
    }

    // Pop-up menu.
    QGridLayout* menus = Showcase::addCard(page, QStringLiteral("弹出菜单 Pop-up menu"),
                                           QStringLiteral("按下即弹出，当前文字的菜单项被勾选；不发 1 和 5"));
    {
        QWidget* card = menus->parentWidget();
        // Starts with the text of the first menu entry. The menu ticks the entry that equals the
        // button's text, so the two spellings have to match.
        UW::CPushButton* orderType = iconButton(QStringLiteral("限价委托"), "img_demo_icon_drop", UW::IA_RIGHT, 9999, card,
                                                QSize(150, 28));
        auto* menu = new UW::CMenu(card);
        for (const char* entry : {"限价委托", "市价委托", "对手方最优", "本方最优", "最优五档即时成交"}) {
            QAction* action = menu->addAction(QString::fromUtf8(entry));
            action->setCheckable(true);
            // Picking an entry copies its text to the button, and that text is the only record of
            // the choice.
            QObject::connect(action, &QAction::triggered, orderType, [orderType, action] { orderType->setText(action->text()); });
        }
        orderType->setPopupMenu(menu);
        Showcase::addSample(menus, 0, 0, orderType, QStringLiteral("委托类型 order type"));
    }

    // Image widgets.
    QGridLayout* images = Showcase::addCard(page, QStringLiteral("图像控件 Image widgets"),
                                            QStringLiteral("单图 · 九宫格拉伸 · 可点击（事件 84）· 多态轮播 · 定时动画"));
    {
        QWidget* card = images->parentWidget();
        Showcase::addSample(images, 0, 0, new UW::CImageWidget(80, QStringLiteral("img_demo_badge_level2"), card),
                            QStringLiteral("单图 plain"));
        auto* stretched = new UW::CImageWidget(81, QStringLiteral("img_groupbox_bg"), 2, 47, 25, 47, card);
        stretched->setFixedSize(150, 44);
        Showcase::addSample(images, 0, 1, stretched, QStringLiteral("九宫格 nine-grid 150×44"));
        auto* clickable = new UW::CImageWidget(82, QStringLiteral("img_demo_icon_star"), card);
        // Replaces the four-state strip with a single picture. At side 20 the strip is 80 pixels
        // wide, and the cut at x = 40 takes cell 2, the amber pressed star.
        clickable->setPixmap(iconStrip(Glyph::Star, 20).copy(40, 0, 20, 20));
        clickable->setClickable(true);
        Showcase::addSample(images, 0, 2, clickable, QStringLiteral("可点击 clickable"));
        auto* link = new UW::CMultiStatusImgWidget(QStringLiteral("img_demo_link_status"), 3, card);
        // One cell of the strip measures 14 by 14, so the widget shows a single dot at a time.
        link->setFixedSize(14, 14);
        Showcase::addSample(images, 0, 3, link, QStringLiteral("连接状态 1 s 轮换"));
        auto* spinner = new UW::CTimerMultiImageWidget(card);
        // Added in rising order, since the bright spoke moves one step on with each frame and
        // another order would make the wheel jump.
        for (int i = 0; i < 8; ++i)
            spinner->addImage(new UW::CImage(QStringLiteral("img_demo_spinner_%1").arg(i)));
        spinner->setFixedSize(22, 22);
        spinner->start(90);
        Showcase::addSample(images, 0, 4, spinner, QStringLiteral("加载中 timed frames"));
    }

    // Called after the last card has been added, and before the root is handed to the caller.
    Showcase::finishPage(page);
    return page.root;
}
