/*
 * Builds a demo page around a board of 100,000 quote lines whose contents are computed from the
 * line index whenever a line is painted or described. The page factory at the end creates the
 * widgets and wires them up. A press on the list or a number typed into the jump field ends in one
 * shared lambda that rewrites the status label. The header and the list lines take their cells
 * from the same column function, which keeps titles and values on one grid. Scroll bar reports
 * arrive at the page's event handler, which shows them in a label.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>
#include <functional>

#include "CEventDeliverer.h"
#include "CLumaret.h"
#include "CScrollArea.h"
#include "CScrollBar.h"
#include "CSmallNormalButton.h"
#include "CStandScrollBar.h"
#include "CStyleSheetCenter.h"
#include "CVScrollDrawList.h"
#include "EventTypes.h"
#include "DemoInstruments.h"
#include "DemoTheme.h"
#include "GalleryPages.h"

namespace {

using UW::lumaret;

// Valid indices run from 0 to kQuoteCount - 1, while the user sees and types 1 to 100,000. The
// intro, the placeholder of the jump field and the board title spell the number out as text, so
// they have to be edited along with this constant.
const int kQuoteCount = 100000;



// One made-up quote per line, derived from the index alone: the list keeps
// no per-line state, so 100,000 lines cost nothing until painted.
struct Quote
{
    // Code and name come from the shared instrument list; the three numbers below are computed in
    // quoteAt().
    QString code;
    QString name;
    double last;
    double change;  // percent
    qint64 volume;  // lots
};

// Scrambles the bits so that neighbouring indices give unrelated values. Each step can be undone
// modulo 2^32 (the multipliers are odd), so two different inputs never share a result. Zero maps
// to zero.
quint32 mix(quint32 x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Pure function of the index: painting a line and describing it in the status label call it
// separately and still agree. The index goes to Demo::instrument() unchecked, so callers filter
// out negative values first.
Quote quoteAt(int index)
{
    const Demo::Instrument& instrument = Demo::instrument(index);
    // The unsigned product wraps modulo 2^32, which is well defined. Adding 17 keeps index 0 from
    // feeding zero to mix(), which would return zero.
    const quint32 h = mix(quint32(index) * 2654435761U + 17);
    Quote q;
    q.code = instrument.code;
    q.name = instrument.name;
    // Gives -10.00 to +10.00 in steps of 0.01: a remainder of 1250 becomes 250, then 2.50. The
    // cast to int has to come before the subtraction, because an unsigned remainder below 1000
    // would wrap to a huge number.
    q.change = (int((h >> 8) % 2001) - 1000) / 100.0;
    // Rounded to two decimals here, so later arithmetic starts from the price as displayed. A
    // close of 20.00 with a change of 2.50 gives 20.50.
    q.last = std::round(instrument.close * (1.0 + q.change / 100.0) * 100.0) / 100.0;
    // Ranges from 100 to 900,099.
    q.volume = 100 + (h >> 12) % 900000;
    return q;
}

// Width is the distance from the start of one column to the start of the next, gap included.
struct Column
{
    const char* title;
    int width;
    Qt::Alignment align;
};

// The order is a contract with paintLine(): its texts array and its test for coloured columns both
// go by position. A column added here needs a text at the same place there.
const Column kColumns[] = {
    {"序号", 64, Qt::AlignRight},   {"代码", 74, Qt::AlignLeft},   {"名称", 100, Qt::AlignLeft},
    {"最新价", 80, Qt::AlignRight}, {"涨跌幅", 80, Qt::AlignRight}, {"涨跌额", 74, Qt::AlignRight},
    {"成交量(手)", 104, Qt::AlignRight},
};

// The column rectangles of a line, with 10 px of padding on either side.
QVector<QRect> columnRects(const QRect& line)
{
    QVector<QRect> rects;
    // With a line starting at 0, the first cell begins at x = 10 and is 54 wide, and the second
    // begins at 74. The last one ends at 576, inside the 600 px minimum width of the list.
    int x = line.left() + 10;
    for (const Column& c : kColumns) {
        rects << QRect(x, line.top(), c.width - 10, line.height());
        x += c.width;
    }
    return rects;
}

// Zero has a colour of its own, so an unchanged quote reads as neither up nor down.
QColor changeColor(double change)
{
    if (change > 0)
        return themeColor("clr_text_up");
    if (change < 0)
        return themeColor("clr_text_down");
    return themeColor("clr_text_flat");
}

// The owner-drawn quote board: each visible line is painted from its index.
class CQuoteDrawList : public UW::CVScrollDrawList
{
public:
    explicit CQuoteDrawList(QWidget* parent)
        : UW::CVScrollDrawList(UW::VSDF_SCROLL_BAR | UW::VSDF_LINE_STEP | UW::VSDF_SNAP_TOP, 26, 1, parent)
    {
        setLineCount(kQuoteCount);
        setMinimumWidth(600);
    }

    // May stay empty. It receives the selected index after a press, not the position of the mouse.
    std::function<void(int)> onSelect;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        // The base class handles the press first, so that selIndex() below already reflects it.
        // The callback runs after each press that arrives here, even when the selection has not
        // moved.
        UW::CVScrollDrawList::mousePressEvent(event);
        // Calling an empty std::function would throw, hence the test.
        if (onSelect)
            onSelect(selIndex());
    }

    void paintBackground(QPainter* painter) override
    {
        painter->fillRect(rect(), themeColor("clr_table_background"));
    }

    void paintLine(QPainter* painter, int index, const QRect* rect) override
    {
        const Quote q = quoteAt(index);
        // Selection is tested before hover, so a line that is both keeps its selected look. The
        // fills come before the text, which they would otherwise cover.
        if (index == m_nSelIndex) {
            painter->fillRect(*rect, themeColor("clr_table_background_selected"));
            painter->fillRect(QRect(rect->left(), rect->top(), 3, rect->height()), themeColor("clr_table_row_select_border"));
        } else if (index == m_nHoverIndex) {
            painter->fillRect(*rect, themeColor("clr_hover_bg"));
        }
        const QVector<QRect> cells = columnRects(*rect);
        const QColor tone = changeColor(q.change);
        // Negative numbers bring their own minus sign and zero gets none, so just the plus has to
        // be added.
        const QString sign = q.change > 0 ? QStringLiteral("+") : QString();
        // One text per column, in the order of kColumns. The amount is worked back from price and
        // percentage: 20.50 at +2.50% gives 20.50 - 20.50 / 1.025 = 0.50. The divisor stays
        // between 0.9 and 1.1, so it cannot be zero.
        const QString texts[] = {
            QString::number(index + 1),
            q.code,
            q.name,
            QString::number(q.last, 'f', 2),
            sign + QString::number(q.change, 'f', 2) + QLatin1Char('%'),
            sign + QString::number(q.last - q.last / (1.0 + q.change / 100.0), 'f', 2),
            QLocale(QLocale::English).toString(q.volume),
        };
        painter->setFont(themeFont("fnt_table_text_default"));
        for (int i = 0; i < cells.size(); ++i) {
            // Columns 3 to 5 are price, percentage and amount; they share the colour of the
            // change.
            const bool market = i >= 3 && i <= 5;
            painter->setPen(market ? tone : i == 0 ? themeColor("clr_text_hint") : themeColor("clr_text_default"));
            painter->drawText(cells[i], int(kColumns[i].align | Qt::AlignVCenter), texts[i]);
        }
    }

    void paintSplitter(QPainter* painter, const QRect* rect) const override
    {
        painter->fillRect(*rect, themeColor("clr_table_split_line"));
    }
};

// The column titles above the list, on the same grid as its lines.
class CQuoteHeader : public QWidget
{
public:
    explicit CQuoteHeader(QWidget* parent) : QWidget(parent) { setFixedHeight(30); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), themeColor("clr_table_column_header_normal"));
        p.setPen(themeColor("clr_table_split_line_header"));
        p.drawLine(0, height() - 1, width(), height() - 1);
        p.setFont(themeFont("fnt_default_bold"));
        p.setPen(themeColor("clr_table_header_text"));
        // Uses the header's own rectangle, so titles line up with values as long as the header and
        // the list lines start at the same left edge.
        const QVector<QRect> cells = columnRects(rect());
        for (int i = 0; i < cells.size(); ++i)
            p.drawText(cells[i], int(kColumns[i].align | Qt::AlignVCenter), QString::fromUtf8(kColumns[i].title));
    }
};

// A sector heat map larger than its view, for the scroll area.
class CHeatMap : public QWidget
{
public:
    // Eight columns of 100 px and five rows of 112 px need 800 x 560. A change to the tile count
    // or size in paintEvent() has to be carried over to this fixed size.
    explicit CHeatMap(QWidget* parent) : QWidget(parent) { resize(820, 560); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        static const char* const kSectors[] = {"半导体", "白酒", "银行", "券商", "光伏", "储能", "医疗器械", "军工",
                                               "煤炭", "有色", "汽车整车", "消费电子", "保险", "游戏", "航运", "电力"};
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const int cols = 8, tile = 100, gap = 2;
        for (int i = 0; i < 40; ++i) {
            // Tile 13 falls in column 5 of row 1: its corner is at (502, 114) and it measures 96 x
            // 108, which leaves 4 px between neighbours.
            const QRect r((i % cols) * tile + gap, (i / cols) * (tile + 12) + gap, tile - 2 * gap, tile + 12 - 2 * gap);
            // From -6.00 to +6.00 percent, fixed for each tile, so repaints do not make the map
            // flicker between values.
            const double change = (int(mix(quint32(i) * 31 + 7) % 1201) - 600) / 100.0;
            QColor base = changeColor(change);
            // Strength shows as opacity: no change gives 0.25, 3.00% gives 0.625 and 6.00% reaches
            // 1.0. The cap keeps the alpha within its valid range if the spread of changes grows.
            base.setAlphaF(qMin(1.0, 0.25 + qAbs(change) / 8.0));
            p.fillRect(r, base);
            p.setPen(themeColor("clr_text_highlight_default"));
            p.setFont(themeFont("fnt_default_bold"));
            // The name is centred 46 px below the top of the tile and the percentage 73 px below
            // it. The 16 names repeat over the 40 tiles.
            p.drawText(r.adjusted(0, 24, 0, -40), Qt::AlignCenter, QString::fromUtf8(kSectors[i % 16]));
            p.setFont(themeFont("fnt_default_large_bold"));
            p.drawText(r.adjusted(0, 48, 0, -10), Qt::AlignCenter,
                       (change > 0 ? QStringLiteral("+") : QString()) + QString::number(change, 'f', 2) + "%");
        }
    }
};

// The theme colour is written into the style sheet as text when the label is made, so a title
// keeps the colour it was built with.
QLabel* sectionTitle(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 13px; padding-top: 4px;")
                             .arg(themeColor("clr_text_standard").name()));
    return label;
}

// The owner lays the slider out again after each resize, as the bar asks.
class CFittedScrollBar : public UW::CScrollBar
{
public:
    using UW::CScrollBar::CScrollBar;

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        // The base class has to take in the new size first. Setting the unchanged value afterwards
        // makes it lay the slider out for that size.
        UW::CScrollBar::resizeEvent(event);
        setValue(value());
    }
};

// The page is the host end of the chain: it shows what the bars report.
class CDrawListPage : public QWidget, public UW::CEventDeliverer
{
public:
    explicit CDrawListPage(QWidget* parent) : QWidget(parent), UW::CEventDeliverer(nullptr) {}
    // Not owned through this pointer. It is null while createDrawListPage() is still building the
    // page.
    QLabel* barReadout = nullptr;

protected:
    bool handleEvent(int type, int id, int value, QString, void*) override
    {
        // The label test covers reports that arrive before the factory has assigned it. Other
        // event types are answered with true as well and otherwise ignored.
        if (type == UW::EVT_SCROLL_BAR_VALUE_CHANGED && barReadout)
            barReadout->setText(QStringLiteral("滚动条 %1 · 值 %2").arg(id).arg(value));
        return true;
    }
};

} // namespace

// Widgets are created under the page or one of its descendants, so deleting the page removes them
// too. The page belongs to the given parent; with a null parent the caller has to delete it.
QWidget* createDrawListPage(QWidget* parent)
{
    auto* page = new CDrawListPage(parent);
    page->setObjectName(QStringLiteral("drawListPage"));
    // The id selector confines the background to the page itself, while the label colour applies
    // to the labels inside it unless they set their own.
    page->setStyleSheet(QStringLiteral("#drawListPage { background: %1; } QLabel { color: %2; }")
                            .arg(themeColor("clr_global_panel_bg").name(), themeColor("clr_text_default").name()));

    auto* heading = new QLabel(QStringLiteral("滚动列表 Draw list"), page);
    heading->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold; color: %1;")
                               .arg(themeColor("clr_text_highlight_default").name()));
    auto* intro = new QLabel(QStringLiteral("十万行自绘行情，只绘制可见的行；滚轮、拖动与定位都按整行对齐。"
                                            "  100,000 owner-drawn quote lines: only what is in view is painted."),
                             page);
    intro->setStyleSheet(QStringLiteral("color: %1;").arg(themeColor("clr_text_hint").name()));

    // The quote board.
    auto* board = new QWidget(page);
    board->setObjectName(QStringLiteral("quoteBoard"));
    board->setStyleSheet(QStringLiteral("#quoteBoard { border: 1px solid %1; }").arg(themeColor("clr_border_default").name()));
    auto* header = new CQuoteHeader(board);
    auto* list = new CQuoteDrawList(board);
    auto* boardLayout = new QVBoxLayout(board);
    // One pixel of margin keeps header and list from covering the border.
    boardLayout->setContentsMargins(1, 1, 1, 1);
    boardLayout->setSpacing(0);
    boardLayout->addWidget(header);
    boardLayout->addWidget(list, 1);

    auto* status = new QLabel(page);
    // Holds nothing but the label pointer, so it can be copied into the list callback and into
    // jumpTo. A negative index means no selection and shows the total instead.
    auto showSelection = [status](int index) {
        if (index < 0) {
            status->setText(QStringLiteral("共 %1 只证券 · 点击一行查看").arg(QLocale(QLocale::English).toString(kQuoteCount)));
            return;
        }
        const Quote q = quoteAt(index);
        // Code and name go in with one call, so a percent sign inside either is not taken for a
        // placeholder. The last % of the pattern is literal text.
        status->setText(QStringLiteral("第 %1 行 · %2 %3 · 最新 %4 · 涨跌幅 %5%")
                            .arg(index + 1)
                            .arg(q.code, q.name)
                            .arg(q.last, 0, 'f', 2)
                            .arg(q.change, 0, 'f', 2));
    };
    list->onSelect = showSelection;
    showSelection(-1);

    auto* jump = new QLineEdit(page);
    // The option is handed over by address, so it needs a variable of its own.
    int noFocus = UW::SSO_NO_FOCUS_BORDER;
    jump->setStyleSheet(UW::CStyleSheetCenter::getStyle(UW::SS_LINE_EDIT, &noFocus));
    jump->setPlaceholderText(QStringLiteral("行号 1 – 100000"));
    jump->setFixedSize(150, 26);
    auto* go = new UW::CSmallNormalButton(1, false, UW::NBT_NORMAL, page);
    go->setText(QStringLiteral("定位"));
    go->setFixedSize(64, 26);
    // Empty or non-numeric input changes nothing. "42" selects index 41. The callback fires from
    // mouse presses alone, so the label is refreshed here, from selIndex() rather than the typed
    // number, to show the selection the list really holds.
    auto jumpTo = [list, jump, showSelection] {
        bool ok = false;
        const int line = jump->text().trimmed().toInt(&ok);
        if (!ok)
            return;
        list->setSelIndex(line - 1);
        showSelection(list->selIndex());
    };
    QObject::connect(go, &QPushButton::clicked, page, jumpTo);
    QObject::connect(jump, &QLineEdit::returnPressed, page, jumpTo);

    auto* boardTools = new QHBoxLayout;
    boardTools->addWidget(status, 1);
    boardTools->addWidget(jump);
    boardTools->addWidget(go);

    // The scroll area and the two bar kinds.
    auto* area = new UW::CScrollArea(page);
    area->setBackgroundColorKey(QStringLiteral("clr_table_background"));
    // The map is larger than the minimum size of the area, which gives it something to scroll in
    // both directions.
    area->setWidget(new CHeatMap(area));
    area->widget()->show();
    area->setMinimumSize(300, 240);

    auto* barBox = new QWidget(page);
    // The ids 7, 8 and 9 are what the readout prints to tell the bars apart, so they should stay
    // distinct.
    auto* drawnH = new CFittedScrollBar(7, Qt::Horizontal, barBox);
    drawnH->setRange(0, 200);
    drawnH->setPageStep(40);
    drawnH->setFixedHeight(12);
    drawnH->setValue(60);
    auto* drawnV = new CFittedScrollBar(8, Qt::Vertical, barBox);
    drawnV->setRange(0, 100);
    drawnV->setPageStep(25);
    drawnV->setFixedSize(12, 120);
    drawnV->setValue(30);
    auto* standard = new UW::CStandScrollBar(9, Qt::Horizontal, barBox);
    standard->setRange(0, 100);
    standard->setPageStep(20);
    standard->setValue(45);
    auto* readout = new QLabel(QStringLiteral("拖动、点击或滚轮 · drag, page or wheel"), barBox);
    readout->setStyleSheet(QStringLiteral("color: %1;").arg(themeColor("clr_text_link").name()));
    // Assigned after the starting values are set, so a report raised directly by those calls finds
    // no label and the hint stays in place.
    page->barReadout = readout;
    auto* bars = new QVBoxLayout;
    bars->setSpacing(6);
    bars->addWidget(new QLabel(QStringLiteral("自绘滚动条 CScrollBar · 按住空白处连续翻页"), barBox));
    bars->addWidget(drawnH);
    bars->addSpacing(6);
    bars->addWidget(new QLabel(QStringLiteral("样式表滚动条 CStandScrollBar"), barBox));
    bars->addWidget(standard);
    bars->addSpacing(6);
    bars->addWidget(readout);
    bars->addStretch(1);
    auto* barRow = new QHBoxLayout(barBox);
    barRow->setContentsMargins(0, 0, 0, 0);
    barRow->setSpacing(14);
    barRow->addLayout(bars, 1);
    barRow->addWidget(drawnV, 0, Qt::AlignTop);

    auto* side = new QVBoxLayout;
    side->setSpacing(8);
    side->addWidget(sectionTitle(QStringLiteral("滚动区域 Scroll area · 板块热力图"), page));
    side->addWidget(area, 1);
    side->addWidget(sectionTitle(QStringLiteral("滚动条 Scroll bars"), page));
    side->addWidget(barBox);

    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(sectionTitle(QStringLiteral("行情列表 Quote board · 100,000 行"), page));
    left->addWidget(board, 1);
    left->addLayout(boardTools);

    auto* body = new QHBoxLayout;
    body->setSpacing(18);
    // List side and tool side share the width 3 to 2.
    body->addLayout(left, 3);
    body->addLayout(side, 2);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(6);
    layout->addWidget(heading);
    layout->addWidget(intro);
    layout->addSpacing(6);
    layout->addLayout(body, 1);
    return page;
}
