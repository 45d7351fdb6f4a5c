/*
 * Filters a board of 5,000 quotes by column, using value and range pop-ups. The page owns the
 * stocks and the filters; the list and the title row borrow pointers to them. A button click opens
 * a pop-up with the column's present filter, and the pop-up's callback stores the new one, reports
 * it on the result card and filters again. Filtering tests each stock's displayed text and hands
 * the list the indices that pass. Clearing takes the same last step.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QVBoxLayout>

#include <boost/shared_ptr.hpp>

#include <functional>

#include "CBaseTableColumnFilterWidget.h"
#include "CBaseTableColumnRangeFilterWidget.h"
#include "CEventDeliverer.h"
#include "CLumaret.h"
#include "CRangeFilterData.h"
#include "CSmallNormalButton.h"
#include "CVScrollDrawList.h"
#include "EFilterType.h"
#include "EventTypes.h"
#include "DemoTheme.h"
#include "DemoInstruments.h"
#include "GalleryPages.h"
#include "Pinyin.h"
#include "ScreenUtils.h"

namespace {

using UW::lumaret;

// Used both for building the stocks and for the total in the count label. The intro text states
// the number separately.
const int kStockCount = 5000;



// Has no state or seed, so a stock shows the same move on every run.
quint32 mix(quint32 x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// The price is stored as text because filters compare what the cell shows: formatting it once
// keeps painting, value lists and filter tests in agreement.
struct Stock
{
    QString code;
    QString name;
    QString last;    // as the column shows it
    double change;   // percent
};

// The first 5,000 instruments of the shared list, each with a move of the day.
QVector<Stock> makeStocks()
{
    QVector<Stock> stocks;
    stocks.reserve(kStockCount);
    for (int i = 0; i < kStockCount; ++i) {
        const quint32 h = mix(quint32(i) * 2654435761U + 5);
        const Demo::Instrument& instrument = Demo::instrument(i);
        Stock s;
        s.code = instrument.code;
        s.name = instrument.name;
        // From -10.00 to +10.00 percent; a remainder of 350 gives -6.50. The cast to int comes
        // first so that the subtraction can go below zero.
        s.change = (int((h >> 8) % 2001) - 1000) / 100.0;
        // A close of 20.00 with a move of -6.50 is stored as "18.70".
        s.last = QString::number(instrument.close * (1.0 + s.change / 100.0), 'f', 2);
        stocks << s;
    }
    return stocks;
}

// These values index kColumns, the two filter arrays and the value lists, so they have to run from
// 0 without gaps, with COL_COUNT last. Painting also relies on the order: columns from COL_LAST on
// take the colour of the move.
enum EColumn
{
    COL_CODE = 0,
    COL_NAME = 1,
    COL_LAST = 2,
    COL_CHANGE = 3,
    COL_COUNT = 4
};

struct Column
{
    const char* title;
    int width;
    Qt::Alignment align;
};

const Column kColumns[COL_COUNT] = {
    {"代码", 110, Qt::AlignLeft},
    {"名称", 200, Qt::AlignLeft},
    {"最新价", 120, Qt::AlignRight},
    {"涨跌幅", 120, Qt::AlignRight},
};

// Shared by title row and list. For a line starting at 0 the cells begin at 12, 122, 322 and 442,
// and each is 12 px narrower than its column.
QVector<QRect> columnRects(const QRect& line)
{
    QVector<QRect> rects;
    int x = line.left() + 12;
    for (const Column& c : kColumns) {
        rects << QRect(x, line.top(), c.width - 12, line.height());
        x += c.width;
    }
    return rects;
}

// The single source of cell text for painting, for the lists of values to tick and for the filter
// tests. If one of them formatted a value differently, a ticked entry would no longer match its
// rows.
QString cellText(const Stock& s, int column)
{
    switch (column) {
    case COL_CODE: return s.code;
    case COL_NAME: return s.name;
    case COL_LAST: return s.last;
    // The percentage column lands here and carries its sign and percent mark, such as "+1.25%".
    default: return (s.change > 0 ? QStringLiteral("+") : QString()) + QString::number(s.change, 'f', 2) + '%';
    }
}

// The filters of the board, tested the way a table's row model tests them.
struct BoardFilters
{
    // A match type paired with a set of texts. An empty set means no value filter, whatever the
    // type says.
    UW::CColumnValueFilter values[COL_COUNT];
    // A null pointer means the column has no range filter. The page creates ranges for price and
    // name at the start.
    boost::shared_ptr<UW::CRangeFilterData> ranges[COL_COUNT];

    // An equal filter needs the whole text to be in the set. A contain filter is met by a single
    // matching word: "12" keeps the code "301234". Words are also tried through isInByPy(), in
    // upper case.
    static bool passesValues(const UW::CColumnValueFilter& filter, const QString& text)
    {
        if (filter.second.isEmpty())
            return true;
        if (filter.first == UW::FT_EQUAL)
            return filter.second.contains(text);
        for (const QString& word : filter.second)
            if (text.contains(word, Qt::CaseInsensitive) || Quennet::isInByPy(text, word.toUpper()))
                return true;
        return false;
    }

    // Turns the comparison into a sign, negative, zero or positive, which the direction is then
    // tested against. This way numbers and text share one switch.
    static bool holds(const UW::CRangeFilterData& r, int dir, const QString& operand, bool caseSensitive,
                      const QString& text)
    {
        int order = 0;
        if (r.m_filterType == UW::RFT_NUMBER) {
            bool okText = false, okOperand = false;
            const double a = text.toDouble(&okText), b = operand.toDouble(&okOperand);
            // Text that does not parse as a number fails under each direction, "not equal"
            // included. A percentage such as "+1.25%" does not parse because of its last
            // character, so that column would need its text stripped before a number range could
            // work on it.
            if (!okText || !okOperand)
                return false;
            // Values closer than 0.00001 count as equal, so "20.00" meets the operand "20" despite
            // binary rounding. The tolerance also applies to less and greater: a difference below
            // it satisfies neither.
            order = qAbs(a - b) < 1e-5 ? 0 : a < b ? -1 : 1;
        } else {
            order = text.compare(operand, caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive);
        }
        switch (dir) {
        case UW::DT_EQUAL: return order == 0;
        case UW::DT_NOT_EQUAL: return order != 0;
        case UW::DT_LESS: return order < 0;
        case UW::DT_LESS_EQUAL: return order <= 0;
        case UW::DT_GREATER: return order > 0;
        // Any direction not listed above is treated as greater or equal.
        default: return order >= 0;
        }
    }

    // A missing or inactive range lets everything through, and so does one marked as select-all,
    // whose conditions are then not looked at.
    static bool passesRange(const boost::shared_ptr<UW::CRangeFilterData>& range, const QString& text)
    {
        if (!range || !range->isActive() || range->m_bSelectedAll)
            return true;
        const UW::CRangeFilterData& r = *range;
        const bool has1 = !r.m_qsCondition1.isEmpty(), has2 = !r.m_qsCondition2.isEmpty();
        const bool one = has1 && holds(r, r.m_dir1, r.m_qsCondition1, r.m_bUpperLower1, text);
        const bool two = has2 && holds(r, r.m_dir2, r.m_qsCondition2, r.m_bUpperLower2, text);
        // The and/or switch matters when both operands are filled in; otherwise the one present
        // decides. With "at least 20 and below 60", "59.99" passes and "60.00" fails on the second
        // condition.
        if (has1 && has2)
            return r.m_bAnd ? one && two : one || two;
        return has1 ? one : two;
    }

    // Columns combine with "and", as do the value and range filters within a column, so the first
    // failure settles the row.
    bool passes(const Stock& s) const
    {
        for (int c = 0; c < COL_COUNT; ++c) {
            const QString text = cellText(s, c);
            if (!passesValues(values[c], text) || !passesRange(ranges[c], text))
                return false;
        }
        return true;
    }

    // Tells the title row which columns to mark. A value set or an active range is enough.
    bool filtered(int column) const
    {
        return !values[column].second.isEmpty() || (ranges[column] && ranges[column]->isActive());
    }
};

// The quote board: paints the rows that pass the filters, from an index list.
class CFilteredQuoteList : public UW::CVScrollDrawList
{
public:
    CFilteredQuoteList(const QVector<Stock>* stocks, QWidget* parent)
        : UW::CVScrollDrawList(UW::VSDF_SCROLL_BAR | UW::VSDF_LINE_STEP | UW::VSDF_SNAP_TOP, 24, 1, parent)
        , m_pStocks(stocks)
    {
        setMinimumWidth(440);
    }

    // The rows are replaced before the line count changes, so a repaint caused by the new count
    // already finds the matching indices. The explicit update() covers a result with the same
    // number of rows but different stocks.
    void setRows(QVector<int> rows)
    {
        m_rows = std::move(rows);
        setLineCount(m_rows.size());
        update();
    }
    int rowCount() const { return m_rows.size(); }

protected:
    void paintBackground(QPainter* painter) override { painter->fillRect(rect(), themeColor("clr_table_background")); }

    void paintLine(QPainter* painter, int index, const QRect* rect) override
    {
        // Guards the lookup below against an index outside the present rows.
        if (index < 0 || index >= m_rows.size())
            return;
        const Stock& s = m_pStocks->at(m_rows[index]);
        if (index == m_nHoverIndex)
            painter->fillRect(*rect, themeColor("clr_hover_bg"));
        const QColor tone = s.change > 0 ? themeColor("clr_text_up") : s.change < 0 ? themeColor("clr_text_down")
                                                                             : themeColor("clr_text_flat");
        painter->setFont(themeFont("fnt_table_text_default"));
        const QVector<QRect> cells = columnRects(*rect);
        for (int c = 0; c < COL_COUNT; ++c) {
            painter->setPen(c == COL_CODE ? themeColor("clr_text_standard") : c >= COL_LAST ? tone : themeColor("clr_text_default"));
            painter->drawText(cells[c], int(kColumns[c].align | Qt::AlignVCenter), cellText(s, c));
        }
    }

    void paintSplitter(QPainter* painter, const QRect* rect) const override
    {
        painter->fillRect(*rect, themeColor("clr_table_split_line"));
    }

private:
    // Borrowed from the page. The indices in m_rows point into this vector, so it must not be
    // shortened or reordered without setting new rows.
    const QVector<Stock>* m_pStocks;
    QVector<int> m_rows;
};

// Column titles; a filtered column shows its title highlighted with a mark.
class CQuoteTitles : public QWidget
{
public:
    // Keeps a pointer and reads the filters while painting, so the widget needs an update() after
    // they change; refilter() takes care of that.
    CQuoteTitles(const BoardFilters* filters, QWidget* parent) : QWidget(parent), m_pFilters(filters)
    {
        setFixedHeight(30);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), themeColor("clr_table_column_header_normal"));
        p.setPen(themeColor("clr_table_split_line_header"));
        p.drawLine(0, height() - 1, width(), height() - 1);
        p.setFont(themeFont("fnt_default_bold"));
        const QVector<QRect> cells = columnRects(rect());
        for (int c = 0; c < COL_COUNT; ++c) {
            const bool on = m_pFilters->filtered(c);
            p.setPen(on ? themeColor("clr_text_link") : themeColor("clr_table_header_text"));
            QString title = QString::fromUtf8(kColumns[c].title);
            // The mark goes on the inner side: before a right-aligned title and after a
            // left-aligned one. The title thus keeps its edge in line with the values below.
            if (on)
                title = kColumns[c].align == Qt::AlignRight ? QStringLiteral("▾ ") + title : title + QStringLiteral(" ▾");
            p.drawText(cells[c], int(kColumns[c].align | Qt::AlignVCenter), title);
        }
    }

private:
    const BoardFilters* m_pFilters;
};

QLabel* sectionTitle(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: %1; font-weight: bold; font-size: 13px; padding-top: 4px;")
                             .arg(themeColor("clr_text_standard").name()));
    return label;
}

// Any type other than FT_CONTAIN is shown as equal.
QString typeName(int type)
{
    return type == UW::FT_CONTAIN ? QStringLiteral("1 包含") : QStringLiteral("0 相等");
}

QString setPreview(const QSet<QString>& set)
{
    if (set.isEmpty())
        return QStringLiteral("{ }  (无值筛选)");
    QStringList items = set.values();
    // A QSet has no dependable order, so sorting keeps the preview the same for the same contents.
    // Nine entries show the first six, an ellipsis and the total of 9.
    std::sort(items.begin(), items.end());
    const int shown = qMin(6, items.size());
    QString text = QStringLiteral("{ ") + QStringList(items.mid(0, shown)).join(QStringLiteral("、"));
    if (items.size() > shown)
        text += QStringLiteral(" …");
    return text + QStringLiteral(" }  共 %1 项").arg(items.size());
}

// Puts a range into words for the result card and the history. The opening range on price reads as
// "大于等于 20", then "并且", then "小于 60".
QString rangePreview(const UW::CRangeFilterData& r)
{
    // Indexed by the direction value, so the entries have to follow the order of the direction
    // constants. qBound() below keeps an unexpected value inside the table.
    static const char* const kDirs[] = {"等于", "不等于", "小于", "小于等于", "大于", "大于等于"};
    if (!r.isActive())
        return QStringLiteral("未启用");
    if (r.m_bSelectedAll)
        return QStringLiteral("全选（全部通过）");
    QStringList parts;
    auto part = [&](int dir, const QString& operand, bool caseSensitive) {
        QString t = QString::fromUtf8(kDirs[qBound(0, dir, 5)]) + QLatin1Char(' ') + operand;
        if (r.m_filterType == UW::RFT_TEXT)
            t += caseSensitive ? QStringLiteral(" [aA 区分大小写]") : QStringLiteral(" [不区分大小写]");
        return t;
    };
    if (!r.m_qsCondition1.isEmpty())
        parts << part(r.m_dir1, r.m_qsCondition1, r.m_bUpperLower1);
    if (!r.m_qsCondition2.isEmpty())
        parts << part(r.m_dir2, r.m_qsCondition2, r.m_bUpperLower2);
    // A connective appears between two parts; a lone condition is printed without one.
    return parts.join(r.m_bAnd ? QStringLiteral("  并且  ") : QStringLiteral("  或者  "));
}

// Sent along with a button's click event and told apart in handleEvent(), so each button needs its
// own value.
enum EButton
{
    BTN_NAME_VALUES = 301,
    BTN_CODE_VALUES = 302,
    BTN_PRICE_RANGE = 303,
    BTN_NAME_RANGE = 304,
    BTN_CLEAR = 305,
};

// The page stands where a table will: it opens the pop-ups over its
// columns, keeps what their callbacks hand back and filters its rows.
class CFiltersPage : public QWidget, public UW::CEventDeliverer
{
public:
    // The stocks are made in the initializer list, so they are complete before the value lists are
    // collected and before build() hands their address to the list.
    explicit CFiltersPage(QWidget* parent) : QWidget(parent), UW::CEventDeliverer(nullptr), m_stocks(makeStocks())
    {
        m_filters.ranges[COL_LAST].reset(new UW::CRangeFilterData);
        m_filters.ranges[COL_NAME].reset(new UW::CRangeFilterData);
        // Names are compared as text. clearAll() carries this setting over.
        m_filters.ranges[COL_NAME]->m_filterType = UW::RFT_TEXT;
        // Collects the distinct texts of each column in the order they first appear. The set
        // answers whether a text was seen, and the list keeps the order, which a set would lose.
        for (int c = 0; c < COL_COUNT; ++c) {
            QSet<QString> seen;
            for (const Stock& s : m_stocks) {
                const QString text = cellText(s, c);
                if (!seen.contains(text)) {
                    seen.insert(text);
                    m_columnValues[c] << text;
                }
            }
        }
        // One name per stock, passed along with the codes. The code list drops repeats and this
        // one does not, so the two match entry by entry only while no code occurs twice.
        for (const Stock& s : m_stocks)
            m_codeNames << s.name;
        build();

        // Open on a range in force, as a user would leave it.
        UW::CRangeFilterData& price = *m_filters.ranges[COL_LAST];
        price.m_dir1 = UW::DT_GREATER_EQUAL;
        price.m_qsCondition1 = QStringLiteral("20");
        price.m_bAnd = true;
        price.m_dir2 = UW::DT_LESS;
        price.m_qsCondition2 = QStringLiteral("60");
        // The callback takes its set by non-const reference, so an empty one needs a name.
        QSet<QString> none;
        // Goes through the same function as the pop-up's callback, so card, history, count and
        // rows start out consistent. It writes to labels made in build(), so it cannot run
        // earlier.
        onRangeApplied(COL_LAST, 0, m_filters.ranges[COL_LAST], none);
    }

protected:
    bool handleEvent(int type, int id, int, QString, void*) override
    {
        // Arrives from outside the page's own buttons and clears all columns, not just the one
        // whose pop-up is open.
        if (type == UW::EVT_TABLE_CLEAR_FILTER) {
            clearAll(QStringLiteral("全消：所有列的筛选已取消 (事件 272)"));
            return true;
        }
        // The ids below have meaning for button clicks alone, so other events leave before the
        // switch.
        if (type != UW::EVT_PUSH_BUTTON_CLICKED)
            return true;
        switch (id) {
        case BTN_NAME_VALUES: openValues(COL_NAME, m_pNameButton, QList<QString>()); break;
        // Codes are the one column opened with a second list, the stock names.
        case BTN_CODE_VALUES: openValues(COL_CODE, m_pCodeButton, m_codeNames); break;
        case BTN_PRICE_RANGE: openRange(COL_LAST, m_pPriceButton); break;
        case BTN_NAME_RANGE: openRange(COL_NAME, m_pNameRangeButton); break;
        case BTN_CLEAR: clearAll(QStringLiteral("清除全部筛选")); break;
        default: break;
        }
        return true;
    }

private:
    void build()
    {
        setObjectName(QStringLiteral("filtersPage"));
        setStyleSheet(QStringLiteral("#filtersPage { background: %1; } QLabel { color: %2; }")
                          .arg(themeColor("clr_global_panel_bg").name(), themeColor("clr_text_default").name()));

        auto* heading = new QLabel(QStringLiteral("筛选 Filters"), this);
        heading->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold; color: %1;")
                                   .arg(themeColor("clr_text_highlight_default").name()));
        auto* intro = new QLabel(QStringLiteral("值筛选与范围筛选弹窗，作用于 5,000 只证券的列。"
                                                "  Value and range filter pop-ups over columns of 5,000 listings."),
                                 this);
        intro->setStyleSheet(QStringLiteral("color: %1;").arg(themeColor("clr_text_hint").name()));

        // Makes the four buttons that open pop-ups; the clear button differs in style and width
        // and is built separately.
        auto makeButton = [this](int id, const QString& text) {
            auto* b = new UW::CSmallNormalButton(id, false, UW::NBT_NORMAL, this);
            b->setText(text);
            b->setFixedSize(118, 26);
            return b;
        };
        m_pNameButton = makeButton(BTN_NAME_VALUES, QStringLiteral("名称 · 值筛选"));
        m_pCodeButton = makeButton(BTN_CODE_VALUES, QStringLiteral("代码 · 值筛选"));
        m_pPriceButton = makeButton(BTN_PRICE_RANGE, QStringLiteral("最新价 · 范围筛选"));
        m_pNameRangeButton = makeButton(BTN_NAME_RANGE, QStringLiteral("名称 · 范围筛选"));
        auto* clear = new UW::CSmallNormalButton(BTN_CLEAR, false, UW::NBT_WARNING, this);
        clear->setText(QStringLiteral("清除全部"));
        clear->setFixedSize(84, 26);
        auto* tools = new QHBoxLayout;
        tools->setSpacing(8);
        for (QWidget* w : {static_cast<QWidget*>(m_pNameButton), static_cast<QWidget*>(m_pCodeButton),
                           static_cast<QWidget*>(m_pPriceButton), static_cast<QWidget*>(m_pNameRangeButton)})
            tools->addWidget(w);
        tools->addStretch(1);
        tools->addWidget(clear);

        auto* board = new QWidget(this);
        board->setObjectName(QStringLiteral("filterBoard"));
        board->setStyleSheet(
            QStringLiteral("#filterBoard { border: 1px solid %1; }").arg(themeColor("clr_border_default").name()));
        // Titles and list receive addresses of the page's members. They read them while painting
        // and never change them.
        m_pTitles = new CQuoteTitles(&m_filters, board);
        m_pList = new CFilteredQuoteList(&m_stocks, board);
        auto* boardLayout = new QVBoxLayout(board);
        boardLayout->setContentsMargins(1, 1, 1, 1);
        boardLayout->setSpacing(0);
        boardLayout->addWidget(m_pTitles);
        boardLayout->addWidget(m_pList, 1);
        m_pCount = new QLabel(this);

        auto* left = new QVBoxLayout;
        left->setSpacing(8);
        left->addWidget(sectionTitle(QStringLiteral("行情 Quotes · 点击按钮打开对应列的筛选"), this));
        left->addLayout(tools);
        left->addWidget(board, 1);
        left->addWidget(m_pCount);

        auto* card = new QWidget(this);
        card->setObjectName(QStringLiteral("resultCard"));
        card->setStyleSheet(QStringLiteral("#resultCard { background: %1; border: 1px solid %2; }")
                                .arg(themeColor("clr_table_background").name(), themeColor("clr_border_default").name()));
        m_pResult = new QLabel(card);
        m_pResult->setWordWrap(true);
        // Rich text lets the callbacks use bold and line breaks. It also means that any text
        // coming from filters has to be escaped before it is put in.
        m_pResult->setTextFormat(Qt::RichText);
        m_pResult->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        m_pHistory = new QLabel(card);
        m_pHistory->setWordWrap(true);
        m_pHistory->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        m_pHistory->setStyleSheet(QStringLiteral("color: %1;").arg(themeColor("clr_text_hint").name()));
        auto* cardLayout = new QVBoxLayout(card);
        cardLayout->setContentsMargins(14, 12, 14, 12);
        cardLayout->setSpacing(10);
        cardLayout->addWidget(m_pResult);
        cardLayout->addWidget(sectionTitle(QStringLiteral("最近回调 History"), card));
        cardLayout->addWidget(m_pHistory, 1);

        auto* tips = new QLabel(QStringLiteral(
                                    "· 勾选“自定义”后输入文字或拼音首字母（如 ZSYH、hxkj）即时缩小列表，"
                                    "“包含 / 相等”切换匹配方式<br>"
                                    "· 点击勾选，按住 Shift 再点击连续勾选；弹窗失去焦点即应用<br>"
                                    "· 范围页：两个条件，“或者 / 并且”，文本列可用 aA 区分大小写；"
                                    "“筛选”应用而不关闭<br>"
                                    "· “全消”取消所有列的筛选"),
                                this);
        tips->setWordWrap(true);
        tips->setTextFormat(Qt::RichText);
        tips->setStyleSheet(QStringLiteral("color: %1; line-height: 150%;").arg(themeColor("clr_text_hint").name()));

        auto* side = new QVBoxLayout;
        side->setSpacing(8);
        side->addWidget(sectionTitle(QStringLiteral("回调结果 Callback"), this));
        side->addWidget(card, 1);
        side->addWidget(sectionTitle(QStringLiteral("操作 How to"), this));
        side->addWidget(tips);

        auto* body = new QHBoxLayout;
        body->setSpacing(18);
        body->addLayout(left, 3);
        body->addLayout(side, 2);

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(20, 16, 20, 16);
        layout->setSpacing(6);
        layout->addWidget(heading);
        layout->addWidget(intro);
        layout->addSpacing(6);
        layout->addLayout(body, 1);
    }

    // The lower left corner of the button plus a 2 px gap, in screen coordinates, since the
    // pop-ups are windows of their own.
    QPoint below(QWidget* button) const { return button->mapToGlobal(QPoint(0, button->height() + 2)); }

    // One pop-up serves both value columns: it is created on first use, then given the column, its
    // texts and its present ticks on each opening. The values offered are those of all stocks, not
    // just of the rows that currently pass.
    void openValues(int column, QWidget* button, QList<QString> displays)
    {
        if (!m_pValuePopup) {
            m_pValuePopup = new UW::CBaseTableColumnFilterWidget(this);
            // Adds to the flags the pop-up already has instead of replacing them. This happens
            // once, before it is first shown.
            m_pValuePopup->setWindowFlags(m_pValuePopup->windowFlags() | Qt::WindowStaysOnTopHint);
        }
        QList<QString> checked = m_filters.values[column].second.values();
        m_pValuePopup->showFilter(Quennet::ptInsideScreen(below(button), this, m_pValuePopup), column,
                                  m_filters.values[column].first == UW::FT_CONTAIN, m_columnValues[column], checked,
                                  [this](int col, int type, QSet<QString>& set) { onValuesApplied(col, type, set); },
                                  std::move(displays));
    }

    // Works like openValues(), but also passes the column's range object. The ticked values go
    // along because the callback returns a range and a set together, and both are stored.
    void openRange(int column, QWidget* button)
    {
        if (!m_pRangePopup) {
            m_pRangePopup = new UW::CBaseTableColumnRangeFilterWidget(this);
            m_pRangePopup->setWindowFlags(m_pRangePopup->windowFlags() | Qt::WindowStaysOnTopHint);
        }
        QList<QString> checked = m_filters.values[column].second.values();
        m_pRangePopup->showFilter(Quennet::ptInsideScreen(below(button), this, m_pRangePopup), column,
                                  m_filters.values[column].first == UW::FT_CONTAIN, m_columnValues[column], checked,
                                  m_filters.ranges[column],
                                  [this](int col, int type, boost::shared_ptr<UW::CRangeFilterData> range,
                                         QSet<QString>& set) { onRangeApplied(col, type, range, set); },
                                  QList<QString>());
    }

    QString columnName(int column) const { return QString::fromUtf8(kColumns[column].title); }

    void onValuesApplied(int column, int type, QSet<QString>& set)
    {
        // Copies the set into the page's filters, so nothing here depends on the pop-up's own set
        // afterwards. A range on the same column stays in force.
        m_filters.values[column] = qMakePair(UW::EFilterType(type), set);
        // The preview goes in with the last call, so a "%1" typed into a filter stays as it is.
        // Escaping stops typed angle brackets from being read as markup.
        m_pResult->setText(QStringLiteral("<b>值筛选回调</b> onFilterTrigger<br>列：%1 (id %2)<br>类型：%3<br>集合：%4")
                               .arg(columnName(column))
                               .arg(column)
                               .arg(typeName(type), setPreview(set).toHtmlEscaped()));
        remember(QStringLiteral("值筛选 %1 · %2 项").arg(columnName(column)).arg(set.size()));
        refilter();
    }

    // Replaces the range and the value set of the column together, unlike the value callback. A
    // null range is accepted: the card then shows a dash, and the column is not limited by a
    // range.
    void onRangeApplied(int column, int type, boost::shared_ptr<UW::CRangeFilterData> range, QSet<QString>& set)
    {
        m_filters.ranges[column] = range;
        m_filters.values[column] = qMakePair(UW::EFilterType(type), set);
        const QString kind = range && range->m_filterType == UW::RFT_TEXT ? QStringLiteral("文本") : QStringLiteral("数值");
        m_pResult->setText(
            QStringLiteral("<b>范围筛选回调</b> onFilterTriggerRange<br>列：%1 (id %2) · %3比较<br>范围：%4<br>"
                           "类型：%5<br>集合：%6")
                .arg(columnName(column))
                .arg(column)
                .arg(kind, range ? rangePreview(*range).toHtmlEscaped() : QStringLiteral("—"), typeName(type),
                     setPreview(set).toHtmlEscaped()));
        remember(QStringLiteral("范围筛选 %1 · %2").arg(columnName(column), range ? rangePreview(*range) : QString()));
        // Comes after both filters are stored; filtering between the two assignments would mix the
        // old set with the new range.
        refilter();
    }

    void clearAll(const QString& what)
    {
        for (int c = 0; c < COL_COUNT; ++c) {
            m_filters.values[c] = UW::CColumnValueFilter();
            if (m_filters.ranges[c]) {
                // A fresh CRangeFilterData would lose the text setting given to the name column,
                // so the comparison kind is kept aside and put back. The object is overwritten in
                // place, so other holders of the shared pointer see the cleared range too.
                const int kind = m_filters.ranges[c]->m_filterType;
                *m_filters.ranges[c] = UW::CRangeFilterData();
                m_filters.ranges[c]->m_filterType = kind;
            }
        }
        m_pResult->setText(QStringLiteral("<b>%1</b>").arg(what.toHtmlEscaped()));
        remember(what);
        refilter();
    }

    // Newest first, eight at most: a ninth entry pushes out the oldest.
    void remember(const QString& line)
    {
        m_history.prepend(line);
        while (m_history.size() > 8)
            m_history.removeLast();
        m_pHistory->setText(m_history.join(QLatin1Char('\n')));
    }

    // Has to follow any change to m_filters, since neither list nor titles notice one by
    // themselves. All stocks are tested again from the start, and ascending indices keep them in
    // their original order.
    void refilter()
    {
        QVector<int> rows;
        rows.reserve(m_stocks.size());
        for (int i = 0; i < m_stocks.size(); ++i)
            if (m_filters.passes(m_stocks[i]))
                rows << i;
        m_pList->setRows(rows);
        // Repaints the filter marks, which are not stored in the title row.
        m_pTitles->update();
        const QLocale en(QLocale::English);
        m_pCount->setText(QStringLiteral("显示 %1 / %2 行").arg(en.toString(rows.size()), en.toString(kStockCount)));
    }

    // Filled once and not changed afterwards, which keeps the list's pointer and row indices
    // valid.
    QVector<Stock> m_stocks;
    // Built once in the constructor, because the stocks do not change while the page exists.
    QList<QString> m_columnValues[COL_COUNT];
    QList<QString> m_codeNames;
    BoardFilters m_filters;
    CFilteredQuoteList* m_pList = nullptr;
    CQuoteTitles* m_pTitles = nullptr;
    QLabel* m_pCount = nullptr;
    QLabel* m_pResult = nullptr;
    QLabel* m_pHistory = nullptr;
    // Holds the lines themselves; the label's text is rebuilt from them after each entry.
    QStringList m_history;
    UW::CSmallNormalButton* m_pNameButton = nullptr;
    UW::CSmallNormalButton* m_pCodeButton = nullptr;
    UW::CSmallNormalButton* m_pPriceButton = nullptr;
    UW::CSmallNormalButton* m_pNameRangeButton = nullptr;
    // Both pop-ups stay null until first opened, and are then reused and owned by the page as
    // their parent.
    UW::CBaseTableColumnFilterWidget* m_pValuePopup = nullptr;
    UW::CBaseTableColumnRangeFilterWidget* m_pRangePopup = nullptr;
};

} // namespace

QWidget* createFiltersPage(QWidget* parent)
{
    return new CFiltersPage(parent);
}
