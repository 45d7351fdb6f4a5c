/*
 * Builds a page of four cards that show what CSimpleTextWidget can do: wrapping and elision,
 * shadow and background, links, and a wrap width set by a scroll bar. createTextPage assembles it
 * once; after that, two event handlers drive the changes. CTextPage shows which link was clicked
 * and opens a tip for its button, and CReflowBox wraps its text anew when the bar moves or the box
 * is resized. The card and box painters look their colours up at each paint, while the style
 * sheets hold the colours read when the page was built.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "CEventDeliverer.h"
#include "CLumaret.h"
#include "CMessageTip.h"
#include "CSimpleTextWidget.h"
#include "CSmallNormalButton.h"
#include "CStandScrollBar.h"
#include "EventTypes.h"
#include "DemoTheme.h"
#include "GalleryPages.h"

namespace {

using UW::lumaret;

// The line limit for texts that should appear in full; the shortened notice passes 2 in its place.
const int kAllLines = 100000;
const int kWrap = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;


const QString kNotice = QStringLiteral(
    "【交易所公告】自下周一起，科创板股票盘后固定价格交易时段调整为 15:05 至 15:30；"
    "投资者可在 9:30 至 11:30、13:00 至 15:30 申报，收盘后按收盘价成交。"
    "请关注委托类型与撤单时限的变化，避免因申报时段错误造成废单。");

// Sets up the single-line texts. Wrapped ones are built by hand, because they need kWrap and a
// size that does not follow the text.
UW::CSimpleTextWidget* label(const QString& value, const char* colorKey, const char* fontKey, QWidget* parent)
{
    auto* text = new UW::CSimpleTextWidget(value, parent);
    text->setColorKey(QString::fromLatin1(colorKey));
    text->setFontKey(QString::fromLatin1(fontKey));
    text->setFlag(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
    return text;
}

// A card with a title line, painted as a panel.
class CCard : public QWidget
{
public:
    CCard(const QString& title, QWidget* parent) : QWidget(parent)
    {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(16, 12, 16, 14);
        layout->setSpacing(10);
        layout->addWidget(label(title, "clr_text_standard", "fnt_default_bold", this));
        body = layout;
    }
    // The card's own layout, already holding the title; callers append their content beneath it.
    // The card owns it.
    QVBoxLayout* body;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), themeColor("clr_panel_bg"));
        p.setPen(themeColor("clr_border_default"));
        // A one-pixel outline reaches one pixel past the rectangle's width and height, so the
        // adjustment keeps the right and bottom edges inside the card.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// A wrapped text whose width follows the bar below it (a wrap width, not a
// layout, decides its height: heightForWidth).
class CReflowBox : public QWidget, public UW::CEventDeliverer
{
public:
    explicit CReflowBox(QWidget* parent) : QWidget(parent), UW::CEventDeliverer(nullptr)
    {
        m_pText = new UW::CSimpleTextWidget(QString(), this);
        // The size must come from relayout() alone, or the text could undo the wrap width given
        // there.
        m_pText->setAutoResize(false);
        m_pText->setFlag(kWrap);
        m_pText->setText(kNotice, kAllLines);
        m_pCaption = label(QString(), "clr_text_hint", "fnt_default_small", this);
        m_pBar = new UW::CStandScrollBar(0, Qt::Horizontal, this);
        m_pBar->setRange(120, 520);
        m_pBar->setPageStep(40);
        // Text, caption and bar all exist by now, because a value event may lead through
        // handleEvent straight into relayout(), which uses all three.
        m_pBar->setValue(380);
        setMinimumHeight(250);
        // Places the children whether or not setValue sent an event.
        relayout(m_pBar->value());
    }

protected:
    bool handleEvent(int type, int, int value, QString, void*) override
    {
        if (type == UW::EVT_SCROLL_BAR_VALUE_CHANGED)
            relayout(qBound(m_pBar->minimum(), value, m_pBar->maximum()));
        return true;
    }
    // The bar's value stays as it is, but a narrower box can force a smaller wrap width and the
    // bar and caption hang from the bottom edge.
    void resizeEvent(QResizeEvent*) override { relayout(m_pBar->value()); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(themeColor("clr_table_highlight_border"), 1, Qt::DashLine));
        // right() is the last pixel inside the text, so at a width of 380 the line stands at x =
        // 383.
        p.drawLine(m_pText->geometry().right() + 4, 0, m_pText->geometry().right() + 4, m_pText->height());
    }

private:
    void relayout(int wrapWidth)
    {
        // The 8 pixels leave room for the dashed line: in a box 300 wide, a bar value of 380 gives
        // a text of 292 and a line at 295.
        const int w = qMin(wrapWidth, width() - 8);
        m_pText->setGeometry(0, 0, w, m_pText->heightForWidth(w));
        // Measured from the bottom: the bar covers 12 pixels from height - 34, which leaves a gap
        // of 4 above the caption at height - 18.
        m_pBar->setGeometry(0, height() - 34, qMax(200, width() - 8), 12);
        // Reads the text's height, so it must follow the setGeometry call above.
        m_pCaption->setText(QStringLiteral("折行宽度 %1 px · 高度 %2 px · 拖动下方滚动条")
                                .arg(w)
                                .arg(m_pText->height()),
                            kAllLines);
        m_pCaption->move(0, height() - 18);
        // The dashed line is painted by this box and not by the text, so the box itself has to be
        // repainted when the width changes.
        update();
    }

    UW::CSimpleTextWidget* m_pText;
    UW::CStandScrollBar* m_pBar;
    UW::CSimpleTextWidget* m_pCaption;
};

// The host end of the chain: link clicks climb here.
class CTextPage : public QWidget, public UW::CEventDeliverer
{
public:
    explicit CTextPage(QWidget* parent) : QWidget(parent), UW::CEventDeliverer(nullptr) {}
    // Both pointers are null until createTextPage has built the widgets, and handleEvent tests
    // them. The widgets belong to their cards, not to these pointers.
    UW::CSimpleTextWidget* lastClick = nullptr;
    QWidget* tipAnchor = nullptr;

protected:
    bool handleEvent(int type, int id, int, QString text, void*) override
    {
        // The caption is inserted last, so a percent sign followed by a digit in it would not be
        // taken for a placeholder.
        if (type == UW::EVT_SIMPLE_TEXT_CLICKED && lastClick)
            lastClick->setText(QStringLiteral("事件 10 · 链接 %1 「%2」").arg(id).arg(text), kAllLines);
        // 401 is the id given to the tip button in createTextPage; the two must change together.
        if (type == UW::EVT_PUSH_BUTTON_CLICKED && id == 401 && tipAnchor)
            UW::CMessageTip::showLoginTip(tipAnchor, UW::AL_LEFT | UW::AL_BOTTOM,
                                          QStringLiteral("登录已过期，请重新输入交易密码"), 3, 260);
        return true;
    }
};

} // namespace

QWidget* createTextPage(QWidget* parent)
{
    auto* page = new CTextPage(parent);
    page->setObjectName(QStringLiteral("textPage"));
    // The selector needs the object name set above and keeps the background from spreading to the
    // child widgets.
    page->setStyleSheet(QStringLiteral("#textPage { background: %1; }").arg(themeColor("clr_global_panel_bg").name()));

    auto* heading = new QLabel(QStringLiteral("文本 Text"), page);
    heading->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold; color: %1;")
                               .arg(themeColor("clr_text_highlight_default").name()));
    auto* intro = new QLabel(QStringLiteral("主题文字：逐字折行、末行省略、阴影与底色、可点击链接。"
                                            "  Themed text: character wrap, elided last line, shadow, links."),
                             page);
    intro->setStyleSheet(QStringLiteral("color: %1;").arg(themeColor("clr_text_hint").name()));

    // Wrapping and elision.
    auto* notices = new CCard(QStringLiteral("公告 · 折行与省略"), page);
    auto* full = new UW::CSimpleTextWidget(QString(), notices);
    full->setColorKey(QStringLiteral("clr_text_default"));
    full->setFlag(kWrap);
    full->setAutoResize(false);
    full->setText(kNotice, kAllLines);
    // A wrapped text may be narrower than its one-line hint.
    full->setMinimumWidth(240);
    auto* limited = new UW::CSimpleTextWidget(QString(), notices);
    limited->setColorKey(QStringLiteral("clr_text_light_default"));
    limited->setFlag(kWrap);
    limited->setAutoResize(false);
    // The same notice as above with a limit of two lines, so the two texts can be compared
    // directly.
    limited->setText(kNotice, 2);
    limited->setMinimumWidth(240);
    auto* tight = label(QStringLiteral("最多两行，末行以“……”结束："), "clr_text_hint", "fnt_default_small", notices);
    notices->body->addWidget(full);
    notices->body->addWidget(tight);
    notices->body->addWidget(limited);
    notices->body->addStretch(1);
    notices->setMinimumHeight(200);

    // Emphasis: shadow and background tags.
    auto* styles = new CCard(QStringLiteral("强调 · 阴影与底色"), page);
    auto* price = label(QStringLiteral("1688.00  +2.35%"), "clr_text_up", "fnt_default_large_bold", styles);
    price->setShadowInfo(1, 2, QStringLiteral("clr_global_black"), QStringLiteral("clr_global_black"));
    auto* tags = new QHBoxLayout;
    tags->setSpacing(8);
    // Pairs of caption and colour key. Captions hold Chinese text and are read as UTF-8; the keys
    // are plain ASCII.
    const char* const kTags[][2] = {{"融", "clr_small_btn_normal_normal"},  {"科创", "clr_small_btn_warning_normal"},
                                    {"ST", "clr_small_btn_critical_normal"}, {"港股通", "clr_small_btn_lite_normal"}};
    for (const auto& tag : kTags) {
        // The spaces around the caption widen the badge, so its background extends past the
        // letters.
        auto* badge = label(QStringLiteral(" %1 ").arg(QString::fromUtf8(tag[0])), "clr_text_highlight_default",
                            "fnt_default_small", styles);
        badge->setBackgroundColorKey(QString::fromLatin1(tag[1]));
        tags->addWidget(badge);
    }
    tags->addStretch(1);
    auto* disabled = label(QStringLiteral("停牌 · 不可交易"), "clr_text_default", "fnt_default_normal", styles);
    disabled->setEnabled(false);
    styles->body->addWidget(price);
    styles->body->addLayout(tags);
    styles->body->addWidget(disabled);
    styles->body->addStretch(1);

    // Links.
    auto* links = new CCard(QStringLiteral("链接 · 点击送出事件 10"), page);
    auto* linkRow = new QHBoxLayout;
    linkRow->setSpacing(18);
    const char* const kLinks[] = {"查看详情", "撤单", "条件单", "资金流水"};
    // The links get ids 11 to 14 in the order of kLinks, and a click shows that id in lastClick.
    // The disabled link below has 99.
    int id = 11;
    for (const char* caption : kLinks) {
        auto* link = new UW::CSimpleTextWidget(true, id++, QString::fromUtf8(caption), links);
        link->setColorKey(QStringLiteral("clr_text_link"));
        linkRow->addWidget(link);
    }
    auto* off = new UW::CSimpleTextWidget(true, 99, QStringLiteral("融券（未开通）"), links);
    off->setColorKey(QStringLiteral("clr_text_link"));
    off->setEnabled(false);
    linkRow->addWidget(off);
    linkRow->addStretch(1);
    page->lastClick = label(QStringLiteral("尚未点击"), "clr_text_hint", "fnt_default_small", links);
    auto* tipButton = new UW::CSmallNormalButton(401, false, UW::NBT_WARNING, links);
    tipButton->setText(QStringLiteral("登录提示"));
    tipButton->setFixedSize(88, 28);
    // Arms the tip: handleEvent ignores the button until the anchor is set.
    page->tipAnchor = tipButton;
    links->body->addLayout(linkRow);
    links->body->addWidget(page->lastClick);
    links->body->addWidget(tipButton);
    links->body->addStretch(1);

    auto* reflow = new CCard(QStringLiteral("随宽度折行 · heightForWidth"), page);
    // The stretch gives the box the card's spare height, and its bar and caption move down with
    // the lower edge.
    reflow->body->addWidget(new CReflowBox(reflow), 1);

    auto* top = new QHBoxLayout;
    top->setSpacing(16);
    // The factors 3:2 here and 2:3 in the lower row put the wide cards on opposite sides: the
    // notices at the top left, the reflow box at the bottom right.
    top->addWidget(notices, 3);
    top->addWidget(styles, 2);
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(16);
    bottom->addWidget(links, 2);
    bottom->addWidget(reflow, 3);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(6);
    layout->addWidget(heading);
    layout->addWidget(intro);
    layout->addSpacing(10);
    layout->addLayout(top, 0);
    layout->addSpacing(10);
    layout->addLayout(bottom, 0);
    layout->addStretch(1);
    return page;
}
