/*
 * Builds a demo page of scrolling lists from generated data. CListsPage lays out a quote strip,
 * three resizable panels (news, watchlist, accounts) and two lower ones (log, note), with CPanel
 * as the common frame. makeNews and makeQuote turn a running index into an entry, so a list grows
 * by asking for the indexes after its current count. Controls report to handleEvent, which queues
 * the next batch for a list at its end or passes a selection to appendLog. The log is built last
 * of the panels that write to it, so appendLog must cope with its absence.
 */
#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

#include "CDragWidgetList.h"
#include "CLineWidgetList.h"
#include "CListView.h"
#include "CLumaret.h"
#include "CMultiColorTextWidget.h"
#include "CScrollBar.h"
#include "CStyleSheetCenter.h"
#include "COutputEdit.h"
#include "CTextEdit.h"
#include "CTreeWidget.h"
#include "CVScrollWidgetList.h"
#include "CVScrollWidgetTable.h"
#include "EventTypes.h"
#include "DemoTheme.h"
#include "DemoFormat.h"
#include "DemoInstruments.h"
#include "GalleryPages.h"
#include "IVScrollWidgetSplitter.h"

namespace {

using UW::lumaret;


// Works on a copy of the font found under key, so the changes made here do not reach the shared
// one. A pixelSize of 0 keeps the size that comes with the key. getFont must yield a font for the
// key, because its result is dereferenced.
QFont themeFont(const char* key, int pixelSize = 0, bool bold = false)
{
    QFont font = *lumaret()->getFont(QString::fromLatin1(key));
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    // The flag can only add weight: passing false leaves an already bold font bold.
    font.setBold(bold || font.bold());
    return font;
}

// ---------------------------------------------------------------- news feed

struct NewsEntry
{
    QString time;
    QString source;
    QString title;
    // May be empty; the card then leaves out the text block and is shorter.
    QString summary;
    int tone;  // 1 rising, -1 falling, 0 neutral notice
};

// Computes the entry from index alone, with no random source, so a given index yields the same
// entry on every call. The index must not be negative, because its remainders are used as
// positions in the tables.
NewsEntry makeNews(int index)
{
    static const QStringList companies = {
        QStringLiteral("贵州茅台"), QStringLiteral("宁德时代"), QStringLiteral("比亚迪"), QStringLiteral("招商银行"),
        QStringLiteral("中国平安"), QStringLiteral("隆基绿能"), QStringLiteral("东方财富"), QStringLiteral("中信证券"),
        QStringLiteral("美的集团"), QStringLiteral("五粮液"), QStringLiteral("恒瑞医药"), QStringLiteral("海康威视")};
    static const QStringList sources = {QStringLiteral("公告"), QStringLiteral("快讯"), QStringLiteral("研报"),
                                        QStringLiteral("互动"), QStringLiteral("数据")};
    // %1 in a title stands for the company and an optional %2 for a number. A template without a
    // summary uses an empty string, not a null pointer.
    struct Template
    {
        const char* title;
        const char* summary;
        int tone;
    };
    static const Template templates[] = {
        {"%1发布三季度业绩预告，净利润同比增长%2%", "主营产品量价齐升，毛利率环比改善，经营性现金流保持充裕。", 1},
        {"%1获北向资金连续%2日净买入", "", 1},
        {"%1拟以不超过%2亿元回购股份", "回购股份将用于员工持股计划或股权激励，回购价格上限较现价溢价约三成。", 1},
        {"%1股东减持计划实施完毕", "", -1},
        {"%1中标%2亿元重大项目", "项目合同金额约占公司上一年度经审计营业收入的百分之六，对本年度业绩影响有限。", 1},
        {"%1收到监管问询函，要求说明关联交易定价", "公司需在五个交易日内就交易必要性、定价公允性及资金往来作出书面回复，并由保荐机构发表核查意见。", -1},
        {"%1召开临时股东大会审议董事会换届", "", 0},
        {"%1获%2家机构调研，聚焦海外业务进展", "调研机构关注海外产能爬坡节奏与汇率影响，公司表示订单储备充足。", 0},
    };
    // Taken from the array itself, so adding or removing a template needs no other change.
    const int templateCount = int(sizeof(templates) / sizeof(templates[0]));
    // The index / 5 term shifts the pattern by one every five entries, so it does not simply
    // repeat after eight. Index 5 gives 35 + 1 = 36, and 36 % 8 selects template 4.
    const Template& t = templates[(index * 7 + index / 5) % templateCount];
    // The step of 5 shares no factor with the 12 companies, so twelve entries in a row name twelve
    // different ones. Index 5 gives 28 % 12 = 4. Changing the list's length can break this
    // property.
    const QString company = companies[(index * 5 + 3) % companies.size()];
    NewsEntry entry;
    // Minutes since midnight, counting back from 15:00: index 0 gives 900, shown as 15:00, and
    // index 20 gives 840, shown as 14:00.
    const int minutes = 15 * 60 - index * 3;
    entry.time = QStringLiteral("%1:%2").arg((minutes / 60 + 24) % 24, 2, 10, QLatin1Char('0'))
                     .arg(((minutes % 60) + 60) % 60, 2, 10, QLatin1Char('0'));
    entry.source = sources[(index * 3) % sources.size()];
    entry.title = QString::fromUtf8(t.title).arg(company);
    // Some titles have no second marker, and QString::arg prints a warning when it finds nothing
    // to replace. The number lies between 3 and 59; index 5 gives 3 + 65 % 57 = 11.
    if (entry.title.contains(QLatin1String("%2")))
        entry.title = entry.title.arg(3 + (index * 13) % 57);
    entry.summary = QString::fromUtf8(t.summary);
    entry.tone = t.tone;
    return entry;
}

// One entry of the feed: time, source tag, headline, an optional summary and
// a close mark that collapses the card.
class CNewsCard : public QWidget
{
public:
    // The card does not hide itself: onClose receives the card's pointer and its owner decides
    // what to do. The number is only for display and counts from 1.
    CNewsCard(const NewsEntry& entry, int number, std::function<void(QWidget*)> onClose)
        : m_entry(entry)
        , m_nNumber(number)
        , m_onClose(std::move(onClose))
    {
        // Without tracking, Qt sends move events only while a button is held, and the close mark
        // would not react to plain hovering.
        setMouseTracking(true);
        // The height is fixed here from the text length, not from measured text: no summary gives
        // 46 pixels, up to 36 characters gives 64, and longer text gives 82. paintEvent relies on
        // this when it gives the summary the card's height less 48, which is 16 or 34 pixels.
        const int summaryLines = m_entry.summary.isEmpty() ? 0 : (m_entry.summary.size() > 36 ? 2 : 1);
        resize(400, 46 + summaryLines * 18);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), themeColor(m_bHover ? "clr_hover_bg" : "clr_panel_bg"));
        // One colour carries the tone for both the left bar and the source tag; a neutral entry
        // takes the highlight border colour.
        const QColor accent = m_entry.tone > 0 ? themeColor("clr_text_up")
                            : m_entry.tone < 0 ? themeColor("clr_text_down")
                                               : themeColor("clr_table_highlight_border");
        p.fillRect(QRect(0, 8, 3, height() - 16), accent);

        p.setFont(themeFont("fnt_default_small"));
        p.setPen(themeColor("clr_text_hint"));
        p.drawText(QRect(12, 6, 40, 16), Qt::AlignLeft | Qt::AlignVCenter, m_entry.time);
        const QRect tag(52, 7, 30, 15);
        p.setPen(accent);
        // The half-pixel inset keeps the one-pixel outline within the tag's rectangle.
        p.drawRoundedRect(QRectF(tag).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
        p.drawText(tag, Qt::AlignCenter, m_entry.source);
        p.setPen(themeColor("clr_text_disabled"));
        p.drawText(QRect(width() - 110, 6, 80, 16), Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("#%1").arg(m_nNumber));
        p.setPen(themeColor(m_bOverClose ? "clr_text_highlight_default" : "clr_text_hint"));
        p.drawText(closeRect(), Qt::AlignCenter, QStringLiteral("✕"));

        p.setFont(themeFont("fnt_default_normal", 13, true));
        p.setPen(themeColor("clr_text_standard"));
        const QRect titleRect(12, 24, width() - 24, 18);
        // fontMetrics measures with the painter's current font, so the bold title font has to be
        // set before the title is shortened to fit.
        p.drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(m_entry.title, Qt::ElideRight, titleRect.width()));
        if (!m_entry.summary.isEmpty()) {
            p.setFont(themeFont("fnt_default_normal"));
            p.setPen(themeColor("clr_text_default"));
            p.drawText(QRect(12, 44, width() - 24, height() - 48), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                       m_entry.summary);
        }
    }

    void enterEvent(QEvent*) override
    {
        m_bHover = true;
        update();
    }
    void leaveEvent(QEvent*) override
    {
        // Both flags are cleared together, because no further move event arrives to report that
        // the pointer has left the close mark.
        m_bHover = false;
        m_bOverClose = false;
        update();
    }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        const bool over = closeRect().contains(event->pos());
        // Acts only when the pointer crosses the edge of the close mark, so movement within either
        // area causes no repaint.
        if (over != m_bOverClose) {
            m_bOverClose = over;
            setCursor(over ? Qt::PointingHandCursor : Qt::ArrowCursor);
            update();
        }
    }
    void mousePressEvent(QMouseEvent* event) override
    {
        // Acts on the press, with any mouse button. The callback is tested first because calling
        // an empty std::function throws.
        if (closeRect().contains(event->pos()) && m_onClose)
            m_onClose(this);
    }

private:
    // Used for painting, hovering and pressing alike, so the visible mark and its active area stay
    // in step. It follows the current width: at 400 pixels it starts at x = 376, just right of the
    // entry number, whose box ends at 370.
    QRect closeRect() const { return QRect(width() - 24, 4, 18, 18); }

    NewsEntry m_entry;
    int m_nNumber;
    std::function<void(QWidget*)> m_onClose;
    bool m_bHover = false;
    bool m_bOverClose = false;
};

// A hairline between two cards, inset from both sides.
class CNewsSplitter : public UW::IVScrollWidgetSplitter
{
public:
    int getSplitterHeight() const override { return 7; }
    void paintSplitter(QPainter* painter, const QRect* rect) const override
    {
        // Fills the whole gap first and then draws the line across its middle row, 12 pixels in
        // from each side, in line with the cards' text.
        painter->fillRect(*rect, themeColor("clr_global_panel_bg"));
        painter->fillRect(QRect(rect->left() + 12, rect->center().y(), rect->width() - 24, 1),
                          themeColor("clr_split_line"));
    }
};

// ---------------------------------------------------------------- quote grid

struct Quote
{
    QString code;
    QString name;
    double price;
    // In percent, held between -9.9 and 9.9.
    double change;
    // Running levels of the random walk around zero, not prices; the tile scales them to its
    // chart.
    QVector<double> trail;
};

// The seed depends only on index, so the same index always repeats the same walk. The quote strip
// relies on this: its makeQuote(1) shows the same price and change as the second tile of the grid.
// Instruments recur after 20, but index 20 has another seed than index 0, so the same stock gets a
// different trail.
Quote makeQuote(int index)
{
    // The watchlist: the first instruments of the shared list, in turn.
    const Demo::Instrument& instrument = Demo::instrument(index % 20);
    QRandomGenerator random(quint32(index * 7919 + 17));
    Quote quote;
    quote.code = instrument.code;
    quote.name = instrument.name;
    double level = 0;
    for (int i = 0; i < 24; ++i) {
        // Each step lies between -0.97 and 1.03, which gives the walk a slight upward drift of
        // 0.03 on average.
        level += random.bounded(2.0) - 0.97;
        quote.trail.append(level);
    }
    // The change comes from the last level, so it has the same sign as the end of the trail. A
    // final level of 5 gives 4 percent, and a close of 100 then becomes a price of 104. A level of
    // 20 would give 16 and is cut to 9.9.
    quote.change = qBound(-9.9, level * 0.8, 9.9);
    quote.price = instrument.close * (1.0 + quote.change / 100.0);
    return quote;
}

// A watchlist tile: code, name, last price, change and an intraday trail.
class CQuoteCard : public QWidget
{
public:
    explicit CQuoteCard(const Quote& quote) : m_quote(quote) { resize(160, 70); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Changes within 0.005 of zero count as flat, since they round to about 0.00 at the two
        // decimals shown. The tone colours the price, the change and the trail.
        const QColor tone = m_quote.change > 0.005 ? themeColor("clr_text_up")
                          : m_quote.change < -0.005 ? themeColor("clr_text_down")
                                                    : themeColor("clr_text_flat");
        p.setPen(QPen(themeColor("clr_split_line"), 1));
        p.setBrush(themeColor("clr_panel_bg"));
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);

        p.setFont(themeFont("fnt_default_normal", 13, true));
        p.setPen(themeColor("clr_text_standard"));
        p.drawText(QRect(10, 6, width() - 20, 18), Qt::AlignLeft | Qt::AlignVCenter, m_quote.name);
        p.setFont(themeFont("fnt_default_small"));
        p.setPen(themeColor("clr_text_hint"));
        p.drawText(QRect(10, 6, width() - 20, 18), Qt::AlignRight | Qt::AlignVCenter, m_quote.code);

        p.setFont(themeFont("fnt_digit_bold", 15, true));
        p.setPen(tone);
        p.drawText(QRect(10, 28, width() / 2, 20), Qt::AlignLeft | Qt::AlignVCenter,
                   QString::number(m_quote.price, 'f', 2));
        p.setFont(themeFont("fnt_digit_normal"));
        p.drawText(QRect(10, 48, width() / 2, 16), Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("%1%2%").arg(m_quote.change > 0 ? QStringLiteral("+") : QString())
                       .arg(m_quote.change, 0, 'f', 2));

        // The trail in the right half.
        const QRectF chart(width() / 2.0 + 4, 30, width() / 2.0 - 14, 32);
        // Both bounds start at zero, not at the first value, so the zero line falls inside the
        // chart even when the whole trail lies on one side of it.
        double low = 0;
        double high = 0;
        for (double v : m_quote.trail) {
            low = qMin(low, v);
            high = qMax(high, v);
        }
        // The lower limit prevents a division by zero when the trail is empty or stays at zero.
        const double span = qMax(high - low, 0.001);
        QPainterPath path;
        for (int i = 0; i < m_quote.trail.size(); ++i) {
            // The first point lands on the left edge and the last on the right, which is why the
            // divisor is one less than the size; a trail therefore needs at least two points, and
            // makeQuote supplies 24. In a tile 160 wide the chart runs from x = 84 to 150.
            const QPointF point(chart.left() + chart.width() * i / (m_quote.trail.size() - 1),
                                chart.bottom() - chart.height() * (m_quote.trail[i] - low) / span);
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        // Uses the same mapping as the points. With low -2 and high 6 the span is 8, so zero sits
        // a quarter of the way up: 62 - 32 * 2 / 8 = 54.
        const double zero = chart.bottom() - chart.height() * (0 - low) / span;
        p.setPen(QPen(themeColor("clr_split_line"), 1, Qt::DotLine));
        p.drawLine(QPointF(chart.left(), zero), QPointF(chart.right(), zero));
        p.setPen(QPen(tone, 1.4));
        // The brush still holds the tile's background; drawPath would use it to fill the area
        // enclosed by the trail.
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }

private:
    Quote m_quote;
};

// ---------------------------------------------------------------- panels

// A titled, raised panel; its mouse input climbs the chain, so the drag
// list around it can offer its gaps from inside the panel too.
class CPanel : public UW::CVantrel
{
public:
    CPanel(const QString& title, const QString& note, QWidget* parent)
        : UW::CVantrel(QStringLiteral("vomb_telmora_demopanel"), false, parent)
    {
        auto* layout = new QVBoxLayout(this);
        // Leaves one pixel at the sides and the bottom so that the body does not cover the border
        // drawn in paintEvent.
        layout->setContentsMargins(1, 0, 1, 1);
        layout->setSpacing(0);
        auto* header = new QWidget(this);
        // paintEvent uses the same 30 pixels for the header band and the line under it; change
        // them together.
        header->setFixedHeight(30);
        auto* row = new QHBoxLayout(header);
        row->setContentsMargins(12, 0, 10, 0);
        auto* caption = new QLabel(title, header);
        caption->setStyleSheet(QStringLiteral("color:%1; font-weight:bold; font-size:13px;")
                                   .arg(lumaret()->getColorSheetByKey(QStringLiteral("clr_text_highlight_default"))));
        m_pNote = new QLabel(note, header);
        m_pNote->setStyleSheet(QStringLiteral("color:%1; font-size:11px;")
                                   .arg(lumaret()->getColorSheetByKey(QStringLiteral("clr_text_hint"))));
        row->addWidget(caption);
        row->addStretch(1);
        row->addWidget(m_pNote);
        layout->addWidget(header);
        m_pBody = new QVBoxLayout;
        m_pBody->setContentsMargins(0, 0, 0, 0);
        m_pBody->setSpacing(0);
        layout->addLayout(m_pBody, 1);
    }

    // A stretch of 0 keeps a widget at its own height, while widgets with a positive stretch share
    // the remaining space.
    void addBody(QWidget* widget, int stretch = 1) { m_pBody->addWidget(widget, stretch); }
    void setNote(const QString& note) { m_pNote->setText(note); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), themeColor("clr_global_bg"));
        p.fillRect(QRect(0, 0, width(), 30), themeColor("clr_panel_bg"));
        p.fillRect(QRect(0, 30, width(), 1), themeColor("clr_split_line"));
        p.setPen(themeColor("clr_border_default"));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QLabel* m_pNote;
    QVBoxLayout* m_pBody;
};

// Uses the English locale whatever the system setting, so 2000 always reads 2,000.
QString thousands(int n)
{
    return QLocale(QLocale::English).toString(n);
}

// ---------------------------------------------------------------- the page

// The page is the host of its lists: it answers their end events by loading
// more entries.
class CListsPage : public UW::CVantrel
{
public:
    explicit CListsPage(QWidget* parent)
        : UW::CVantrel(QStringLiteral("vomb_telmora_listspage"), false, parent)
    {
        // The member pointers already hold their null defaults here, so an event that arrives
        // while the panels are being built finds defined values.
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(18, 14, 18, 14);
        layout->setSpacing(10);
        layout->addLayout(buildHeading());
        layout->addWidget(buildQuoteStrip());

        auto* body = new UW::CDragWidgetList(Qt::Horizontal, this);
        body->setMargin(0, 0, 0, 0);
        body->setSpacing(4);
        body->addStretchWidget(buildNewsPanel(body), 5, UW::WAN_FILL, true);
        body->addStretchWidget(buildGridPanel(body), 4, UW::WAN_FILL, true);
        body->addStretchWidget(buildAccountPanel(body), 3, UW::WAN_FILL, true);
        layout->addWidget(body, 1);

        auto* bottom = new UW::CLineWidgetList(Qt::Horizontal, this);
        bottom->setMargin(1, 1, 1, 1);
        bottom->setSpacing(1);
        bottom->setFixedHeight(168);
        bottom->addStretchWidget(buildLogPanel(bottom), 3, UW::WAN_FILL, true);
        bottom->addStretchWidget(buildNotePanel(bottom), 2, UW::WAN_FILL, true);
        layout->addWidget(bottom);
    }

protected:
    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        if (type == UW::EVT_VSCROLL_WIDGET_LIST_AT_END) {
            // Loading inside the list's own placement would re-enter it.
            QTimer::singleShot(0, this, [this] { loadMoreNews(200); });
            return true;
        }
        if (type == UW::EVT_VSCROLL_WIDGET_TABLE_AT_END) {
            QTimer::singleShot(0, this, [this] { loadMoreQuotes(24); });
            return true;
        }
        // The id check limits this to the page's own account tree; other ids fall through to the
        // base class.
        if (type == UW::EVT_TREE_WIDGET_CURRENT_CHANGED && id == kTreeId) {
            appendLog(QStringLiteral("INFO"), QStringLiteral("切换账户 %1（节点 %2）").arg(text).arg(value));
            return true;
        }
        // A negative value is not logged as a choice of market and goes on to the base class.
        if (type == UW::EVT_LIST_VIEW_SELECTION_CHANGED && value >= 0) {
            appendLog(QStringLiteral("INFO"), QStringLiteral("市场过滤：%1").arg(text));
            return true;
        }
        return UW::CVantrel::handleEvent(type, id, value, text, data);
    }

    void paintEvent(QPaintEvent*) override { paintBackgroud(themeColor("clr_global_panel_bg")); }

private:
    // Must differ from the ids given to the other controls, since handleEvent recognises the tree
    // by it.
    static const int kTreeId = 31;

    QLayout* buildHeading()
    {
        auto* row = new QHBoxLayout;
        auto* heading = new QLabel(QStringLiteral("列表 Lists"), this);
        heading->setStyleSheet(QStringLiteral("color:%1; font-size:22px; font-weight:bold;")
                                   .arg(lumaret()->getColorSheetByKey(QStringLiteral("clr_text_highlight_default"))));
        auto* intro = new QLabel(QStringLiteral("虚拟滚动资讯流 · 自选网格 · 账户树 · 多色行情 · 日志输出。"
                                                " Drag the gaps between the panels to resize them."),
                                 this);
        intro->setStyleSheet(QStringLiteral("color:%1; font-size:12px; padding-top:8px;")
                                 .arg(lumaret()->getColorSheetByKey(QStringLiteral("clr_text_hint"))));
        row->addWidget(heading);
        row->addSpacing(14);
        row->addWidget(intro, 1);
        return row;
    }

    QWidget* buildQuoteStrip()
    {
        auto* strip = new UW::CLineWidgetList(Qt::Horizontal, this);
        strip->setFixedHeight(34);
        strip->setMargin(12, 8, 12, 6);
        strip->setSpacing(28);
        struct Piece
        {
            QString text;
            const char* color;
        };
        // The stock of the strip is the watchlist's own tile.
        const Quote stock = makeQuote(1);
        const char* stockTone = stock.change >= 0 ? "clr_text_up" : "clr_text_down";
        const QVector<QVector<Piece>> quotes = {
            {{QStringLiteral("上证指数 "), "clr_text_standard"}, {QStringLiteral("3,287.46 "), "clr_text_up"},
             {QStringLiteral("▲ +18.32  +0.56%"), "clr_text_up"}},
            {{QStringLiteral("深证成指 "), "clr_text_standard"}, {QStringLiteral("10,512.08 "), "clr_text_down"},
             {QStringLiteral("▼ -41.77  -0.40%"), "clr_text_down"}},
            {{stock.name + QLatin1Char(' '), "clr_text_standard"},
             {QLocale(QLocale::English).toString(stock.price, 'f', 2) + QLatin1Char(' '), stockTone},
             {Demo::signedPercent(stock.change), stockTone},
             {QStringLiteral("  成交 "), "clr_text_hint"}, {QStringLiteral("54.2亿"), "clr_text_default"}},
            {{QStringLiteral("两市成交 "), "clr_text_hint"}, {QStringLiteral("9,832亿 "), "clr_text_highlight_default"},
             {QStringLiteral("北向 "), "clr_text_hint"}, {QStringLiteral("+36.8亿"), "clr_text_up"}},
        };
        for (const QVector<Piece>& pieces : quotes) {
            auto* line = new UW::CMultiColorTextWidget(-1, QStringLiteral("fnt_default_large"), 0, 0, strip);
            for (const Piece& piece : pieces)
                line->appendText(piece.text, QString::fromLatin1(piece.color));
            // The width is read after all pieces have been appended, so that it can cover the
            // complete line.
            line->resize(line->sizeHint().width() + 4, 20);
            strip->addFixedWidget(line, UW::WAN_CENTER, true);
        }
        return strip;
    }

    QWidget* buildNewsPanel(QWidget* parent)
    {
        // The panel and the list must both be stored before loadMoreNews runs, because it adds
        // cards to the one and updates the note of the other.
        m_pNewsPanel = new CPanel(QStringLiteral("资讯 News feed"), QString(), parent);
        m_pNews = new UW::CVScrollWidgetList(QFlags<UW::EVScrollWidgetFlag>(UW::VSWF_SCROLL_BAR), m_pNewsPanel);
        m_pNews->setSplitter(&m_newsSplitter);
        m_pNews->scrollBar()->setSliderMinSize(36);
        m_pNewsPanel->addBody(m_pNews);
        loadMoreNews(2000);
        return m_pNewsPanel;
    }

    void loadMoreNews(int count)
    {
        // The current count is also the next index to generate, so batches join without gaps or
        // repeats.
        const int first = m_pNews->getWidgetCount();
        // The feed stops at 5000 entries. From the initial 2000, fifteen batches of 200 reach it;
        // after that first and last are equal and the call returns without a relayout.
        const int last = qMin(first + count, 5000);
        // Every placement at the end reports again: relayout only for new entries.
        if (last <= first)
            return;
        for (int i = first; i < last; ++i) {
            m_pNews->addWidget(new CNewsCard(makeNews(i), i + 1, [this](QWidget* card) {
                // The position is searched for by pointer at the time of the click, so the card
                // need not know where it stands in the list. The hidden counter rises only when
                // the card is found.
                for (int j = 0; j < m_pNews->getWidgetCount(); ++j) {
                    if (m_pNews->getWidgetAt(j) == card) {
                        m_pNews->hideWidget(j);
                        ++m_nHiddenNews;
                        break;
                    }
                }
                updateNewsNote();
            }));
        }
        m_pNews->updateUi();
        updateNewsNote();
    }

    void updateNewsNote()
    {
        // After one card is closed in a feed of 2000, the note gives the total as 2,000 and adds a
        // hidden count of 1; with none closed that part is left out.
        QString note = QStringLiteral("%1 条实时资讯").arg(thousands(m_pNews->getWidgetCount()));
        if (m_nHiddenNews > 0)
            note += QStringLiteral(" · 已隐藏 %1").arg(m_nHiddenNews);
        m_pNewsPanel->setNote(note + QStringLiteral(" · ✕ 收起"));
    }

    QWidget* buildGridPanel(QWidget* parent)
    {
        m_pGridPanel = new CPanel(QStringLiteral("自选 Watchlist"), QString(), parent);
        auto* holder = new QWidget(m_pGridPanel);
        auto* inner = new QVBoxLayout(holder);
        inner->setContentsMargins(8, 8, 0, 4);
        m_pGrid = new UW::CVScrollWidgetTable(holder);
        m_pGrid->setAutoExpand(150);
        m_pGrid->setSpacingInfo(8, 8);
        m_pGrid->setMarginInfo(0, 8, 0, 8);
        // The grid's bar is a plain Qt bar: the host dresses it.
        m_pGrid->setStyleSheet(UW::CStyleSheetCenter::getStyle(UW::SS_SCROLL_BAR, nullptr));
        // Has to exist before loadMoreQuotes is called, since the batch that reaches the limit
        // changes its text.
        m_pGridFooter = new QLabel(QStringLiteral("滚动到底部自动加载更多自选"), m_pGrid);
        m_pGridFooter->setAlignment(Qt::AlignCenter);
        m_pGridFooter->setFixedHeight(28);
        m_pGridFooter->setStyleSheet(QStringLiteral("color:%1; font-size:11px;")
                                         .arg(lumaret()->getColorSheetByKey(QStringLiteral("clr_text_hint"))));
        m_pGrid->setBottomWidget(m_pGridFooter);
        m_pGrid->showBottomWidget(true);
        inner->addWidget(m_pGrid);
        m_pGridPanel->addBody(holder);
        loadMoreQuotes(48);
        return m_pGridPanel;
    }

    void loadMoreQuotes(int count)
    {
        const int first = m_pGrid->getWidgetCount();
        // The grid ends at 240 tiles: 48 at the start and eight batches of 24. With 20 instruments
        // in turn, each then appears twelve times, every time with its own trail.
        const int last = qMin(first + count, 240);
        if (last <= first)
            return;
        for (int i = first; i < last; ++i)
            m_pGrid->addWidget(new CQuoteCard(makeQuote(i)));
        if (last >= 240)
            m_pGridFooter->setText(QStringLiteral("已全部加载"));
        m_pGrid->updateUi();
        m_pGridPanel->setNote(QStringLiteral("%1 只 · 网格虚拟滚动").arg(m_pGrid->getWidgetCount()));
    }

    QWidget* buildAccountPanel(QWidget* parent)
    {
        auto* panel = new CPanel(QStringLiteral("账户 Accounts"), QStringLiteral("4 个资金账户"), parent);
        auto* tree = new UW::CTreeWidget(kTreeId, panel);
        tree->setIndentation(16);
        const QString bold = QStringLiteral("fnt_default_bold");
        const QSize row(0, 26);
        // Each call returns the id under which child nodes are added, so a parent must be created
        // before its children. The four root nodes match the count written as fixed text in the
        // panel's note.
        const int normal = tree->addRootNode(QStringLiteral("普通账户  1088 0021 3456"), QString(), bold, row);
        const int fund = tree->addNode(QStringLiteral("资金 人民币  可用 386,420.55"), normal, QString(), QString());
        tree->addNode(QStringLiteral("沪A  A312 088 415"), fund, QString(), QString());
        tree->addNode(QStringLiteral("深A  0153 627 904"), fund, QString(), QString());
        tree->addNode(QStringLiteral("港股通  H77 201 335"), fund, QString(), QString());
        const int credit = tree->addRootNode(QStringLiteral("信用账户  8860 0021 7710"), QString(), bold, row);
        tree->addNode(QStringLiteral("担保比例 287.6%"), credit, QString(), QString());
        tree->addNode(QStringLiteral("融资负债 120,000.00"), credit, QString(), QString());
        const int options = tree->addRootNode(QStringLiteral("期权账户  9001 3320 0456"), QString(), bold, row);
        tree->addNode(QStringLiteral("50ETF 认购 2503"), options, QString(), QString());
        tree->addNode(QStringLiteral("300ETF 认沽 2503"), options, QString(), QString());
        tree->addRootNode(QStringLiteral("模拟账户  DEMO 0001"), QString(), bold, row);
        // Runs after all nodes exist, so that the expansion covers the whole tree; the options
        // account is the one left out.
        tree->expandAllExcept(options);
        tree->activeNode(fund);
        panel->addBody(tree, 3);

        auto* caption = new QLabel(QStringLiteral("  市场 Markets"), panel);
        caption->setFixedHeight(26);
        caption->setStyleSheet(QStringLiteral("color:%1; font-size:12px; background:%2;")
                                   .arg(lumaret()->getColorSheetByKey(QStringLiteral("clr_text_default")),
                                        lumaret()->getColorSheetByKey(QStringLiteral("clr_panel_bg"))));
        panel->addBody(caption, 0);
        auto* markets = new UW::CListView(32, panel);
        markets->setBorderWidth(1);
        markets->setSpacing(1);
        markets->setItemHeight(26);
        markets->addItems({QStringLiteral("沪深A股"), QStringLiteral("创业板"), QStringLiteral("科创板"),
                           QStringLiteral("北交所"), QStringLiteral("港股通")});
        markets->setSelectedIndex(0);
        // Taken after the items and the row height are set, so that the hint can reflect them.
        // Together with the stretch of 0 this leaves the spare height to the tree.
        markets->setFixedHeight(markets->sizeHint().height());
        panel->addBody(markets, 0);
        return panel;
    }

    QWidget* buildLogPanel(QWidget* parent)
    {
        auto* panel = new CPanel(QStringLiteral("日志 Log"), QStringLiteral("右键：全选 · 复制 · 清除"), parent);
        // Must be assigned before the lines below are added, since appendLog drops everything
        // while it is null.
        m_pLog = new UW::COutputEdit(0, panel);
        panel->addBody(m_pLog);
        // Level and message are separated by the first bar. The counts of 48 and 2,000 are plain
        // text that repeats the initial load sizes, so they have to be changed along with those.
        const QStringList lines = {
            QStringLiteral("INFO|行情连接已建立 quote-sh1:7709，延迟 3 ms"),
            QStringLiteral("INFO|交易通道登录成功，资金账号 1088****3456"),
            QStringLiteral("INFO|订阅自选 48 只，快照 48/48"),
            QStringLiteral("WARN|深市行情源 quote-sz2 心跳超时，切换至备用线路"),
            QStringLiteral("INFO|委托 #20231 买入 600519 100 股 @1,686.00 已报"),
            QStringLiteral("INFO|委托 #20231 成交 100 股，均价 1,686.00"),
            QStringLiteral("INFO|资讯流载入 2,000 条，可视 12 条"),
        };
        // The second call takes everything from field 1 to the end, so a message may itself
        // contain a bar.
        for (const QString& line : lines)
            appendLog(line.section(QLatin1Char('|'), 0, 0), line.section(QLatin1Char('|'), 1));
        // The timer is a child of the panel and ends with it.
        auto* ticker = new QTimer(panel);
        connect(ticker, &QTimer::timeout, panel, [this] {
            ++m_nPushBatch;
            // The trade count varies with the batch number between 120 and 209: batch 1 gives 157,
            // and batch 3 gives 120 + 111 % 90 = 141.
            appendLog(QStringLiteral("INFO"), QStringLiteral("行情推送 第 %1 批，%2 笔")
                                                  .arg(m_nPushBatch).arg(120 + (m_nPushBatch * 37) % 90));
        });
        ticker->start(2500);
        return panel;
    }

    void appendLog(const QString& level, const QString& text)
    {
        // The account panel is built before the log panel, so a selection reported during its
        // setup would arrive here with no log yet; such an entry is dropped.
        if (!m_pLog)
            return;
        const QString time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"));
        // The three values go in with a single arg call, so a marker such as %1 inside the message
        // stays as text. Chained calls would replace it. leftJustified pads a short level to four
        // characters and does not cut a longer one.
        m_pLog->appendPlainText(QStringLiteral("%1  [%2]  %3").arg(time, level.leftJustified(4), text));
    }

    QWidget* buildNotePanel(QWidget* parent)
    {
        auto* panel = new CPanel(QStringLiteral("备注 Note"), QStringLiteral("离开输入框时保存"), parent);
        auto* edit = new UW::CTextEdit(40, panel, true, true);
        edit->setPlaceholderText(QStringLiteral("记录交易计划、止盈止损位或复盘要点……"));
        panel->addBody(edit);
        connect(edit, &UW::CTextEdit::sigFocusOut, this, [this](const QString& text) {
            // Leaving an empty box logs nothing. The figure is QString::size, which counts UTF-16
            // units, so a character outside the basic plane counts as two.
            if (!text.isEmpty())
                appendLog(QStringLiteral("INFO"), QStringLiteral("备注已保存（%1 字）").arg(text.size()));
        });
        return panel;
    }

    CPanel* m_pNewsPanel = nullptr;
    UW::CVScrollWidgetList* m_pNews = nullptr;
    CNewsSplitter m_newsSplitter;
    int m_nHiddenNews = 0;
    CPanel* m_pGridPanel = nullptr;
    UW::CVScrollWidgetTable* m_pGrid = nullptr;
    QLabel* m_pGridFooter = nullptr;
    // Null until buildLogPanel has run; appendLog tests it.
    UW::COutputEdit* m_pLog = nullptr;
    int m_nPushBatch = 0;
};

} // namespace

// The way in from other source files: CListsPage lies in the unnamed namespace and cannot be named
// outside this one.
QWidget* createListsPage(QWidget* parent)
{
    return new CListsPage(parent);
}
