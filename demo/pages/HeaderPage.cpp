/*
 * Builds the gallery page that exercises a table header with sample quote rows instead of a real
 * table. The body widget paints those rows at the places the header's cells hold at paint time.
 * The board owns both: header events arrive in its handleEvent(), which changes the header or the
 * body's sort and filter fields, repaints and reports through note(). The page function hooks that
 * report to two labels, one for the configuration string and one for the last action. A column id
 * doubles as the index into a row's cells, whatever order the columns are shown in.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTime>
#include <QVBoxLayout>

#include <cmath>

#include "CBaseTableHeader.h"
#include "CBaseTableHeaderCell.h"
#include "CLumaret.h"
#include "CMenu.h"
#include "CSmallNormalButton.h"
#include "CVantrel.h"
#include "EventTypes.h"
#include "DemoFormat.h"
#include "DemoInstruments.h"
#include "GalleryPages.h"

namespace {

using UW::lumaret;

struct QuoteRow
{
    QStringList cells;
    double change;  // sign colours the price columns
};

// A title's position here is its column id everywhere else. Adding or moving an entry means
// changing kWidths, kPriceColumns, the cells built in quoteRows() and the literal ids 0, 1, 3 and
// 19 used further down.
const QStringList kColumns{
    QStringLiteral("代码"), QStringLiteral("名称"), QStringLiteral("最新价"), QStringLiteral("涨跌幅"),
    QStringLiteral("涨跌"), QStringLiteral("成交量"), QStringLiteral("成交额"), QStringLiteral("换手率"),
    QStringLiteral("量比"), QStringLiteral("振幅"), QStringLiteral("今开"), QStringLiteral("最高"),
    QStringLiteral("最低"), QStringLiteral("昨收"), QStringLiteral("买一"), QStringLiteral("卖一"),
    QStringLiteral("市盈率"), QStringLiteral("总市值"), QStringLiteral("流通市值"), QStringLiteral("所属行业")};
const int kWidths[] = {64, 76, 66, 78, 56, 84, 84, 60, 50, 56, 62, 62, 62, 62, 62, 62, 60, 80, 80, 72};
// Column ids whose text takes the up or down colour. The previous close, id 13, is left out and
// keeps the default colour.
const int kPriceColumns[] = {2, 3, 4, 10, 11, 12, 14, 15};

// Turns each seed into twenty display strings. The last price comes from the instrument's close
// and the seed's move; the other figures derive from these two prices and the volume.
QList<QuoteRow> quoteRows()
{
    // The first instruments of the shared list, with the day's move and volume (in 万 lots).
    struct Seed { double move; double volume; };
    const Seed seeds[] = {{+0.0071, 56.2}, {+0.0093, 2.31}, {-0.0069, 61.4}, {0.0, 88.3},  {+0.0412, 27.9},
                          {-0.0099, 12.7}, {-0.0180, 18.6}, {+0.0319, 95.0}, {-0.0210, 40.3}, {+0.0088, 33.5},
                          {+0.0271, 120.8}, {+0.0053, 21.2}};
    QList<QuoteRow> rows;
    for (int i = 0; i < int(sizeof(seeds) / sizeof(seeds[0])); ++i) {
        const Demo::Instrument& instrument = Demo::instrument(i);
        // The last price is rounded to two decimals before anything is derived from it, so the row
        // agrees with itself. A close of 10.00 with a move of +0.0412 gives 10.412, kept as 10.41;
        // the change is then 0.41 and the percentage 4.10, not 4.12.
        struct
        {
            QString code, name, sector;
            double prev, last, volume;
        } s{instrument.code, instrument.name, instrument.sector, instrument.close,
            std::round(instrument.close * (1.0 + seeds[i].move) * 100.0) / 100.0, seeds[i].volume};
        const double change = s.last - s.prev;
        const double pct = change / s.prev * 100.0;
        // The range is stretched around both prices, so each lies inside it. For 10.00 and 10.41
        // the high shows 10.53, the low 9.91 and the amplitude 6.25%.
        const double high = std::max(s.last, s.prev) * 1.012;
        const double low = std::min(s.last, s.prev) * 0.991;
        QuoteRow row;
        row.change = change;
        // The order of these insertions must match kColumns. Only a rise gets an explicit plus
        // sign: a fall already carries its minus from the number, and an unchanged price shows
        // neither.
        row.cells << s.code << s.name << QString::number(s.last, 'f', 2)
                  << QStringLiteral("%1%2%").arg(pct > 0 ? "+" : "").arg(pct, 0, 'f', 2)
                  << QStringLiteral("%1%2").arg(change > 0 ? "+" : "").arg(change, 0, 'f', 2)
                  << Demo::amountText(s.volume * 1e5) << Demo::amountText(s.volume * s.last * 1e6)
                  << QStringLiteral("%1%").arg(s.volume / 40.0, 0, 'f', 2) << QString::number(0.8 + s.volume / 200.0, 'f', 2)
                  << QStringLiteral("%1%").arg((high - low) / s.prev * 100.0, 0, 'f', 2)
                  << QString::number(s.prev * 1.002, 'f', 2) << QString::number(high, 'f', 2)
                  << QString::number(low, 'f', 2) << QString::number(s.prev, 'f', 2)
                  << QString::number(s.last - 0.01, 'f', 2) << QString::number(s.last, 'f', 2)
                  << QString::number(8 + s.last / 30.0, 'f', 1)
                  << QStringLiteral("%1亿").arg(s.last * 12.5, 0, 'f', 0) << QStringLiteral("%1亿").arg(s.last * 9.8, 0, 'f', 0)
                  << s.sector;
        rows << row;
    }
    return rows;
}

// The quote rows under the header, painted at the header cells' current
// places so that they follow resizing, scrolling and the drag animation.
class CQuoteBody : public QWidget
{
public:
    CQuoteBody(UW::CBaseTableHeader* header, QWidget* parent)
        : QWidget(parent), m_pHeader(header), m_rows(quoteRows())
    {
    }

    // The board sets these fields and must call update() afterwards, since assigning them repaints
    // nothing. -1 leaves the rows in seed order.
    int m_nSortColumn = -1;
    Qt::SortOrder m_eOrder = Qt::AscendingOrder;
    QString m_qsSectorFilter;
    QString m_qsTrendFilter;  // "上涨", "下跌" or empty

    // Builds the list to show anew on each call, filtering first and sorting after. m_rows is
    // never altered, so clearing a filter brings its rows back.
    QList<QuoteRow> visibleRows() const
    {
        QList<QuoteRow> rows;
        for (const QuoteRow& row : m_rows) {
            const bool sector = m_qsSectorFilter.isEmpty() || row.cells.value(19) == m_qsSectorFilter;
            // Any non-empty text other than 上涨 selects falling rows. An unchanged row has change 0
            // and passes neither test, so it shows only while no trend filter is set.
            const bool trend = m_qsTrendFilter.isEmpty()
                || (m_qsTrendFilter == QStringLiteral("上涨") ? row.change > 0 : row.change < 0);
            if (sector && trend)
                rows << row;
        }
        if (m_nSortColumn >= 0) {
            const int c = m_nSortColumn;
            // The sort is stable, and descending order compares with greater instead of reversing
            // the result, so rows with equal keys keep their seed order in both directions.
            std::stable_sort(rows.begin(), rows.end(), [c, this](const QuoteRow& a, const QuoteRow& b) {
                bool okA = false, okB = false;
                QString ta = a.cells.value(c), tb = b.cells.value(c);
                for (QString* t : {&ta, &tb})
                    t->remove(QRegExp(QStringLiteral("[%+,万亿]")));
                // Cells that both parse are compared as numbers, so 9.50 comes before 10.20, which
                // text order would turn round. Text that does not parse, such as a name, falls
                // back to comparing the original strings.
                const double x = ta.toDouble(&okA), y = tb.toDouble(&okB);
                const bool less = okA && okB ? x < y : a.cells.value(c) < b.cells.value(c);
                const bool greater = okA && okB ? x > y : b.cells.value(c) < a.cells.value(c);
                return m_eOrder == Qt::AscendingOrder ? less : greater;
            });
        }
        return rows;
    }

protected:
    // Repaints the whole body in layers: background, scrolling columns, locked columns, number
    // strip, row lines. Later layers cover earlier ones with opaque fills, so the order matters.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), *lumaret()->getColor(QStringLiteral("clr_table_background")));
        const int rowHeight = lumaret()->getSize(QStringLiteral("siz_standard_table_item_height"));
        const QList<QuoteRow> rows = visibleRows();
        const QColor grid = *lumaret()->getColor(QStringLiteral("clr_table_split_line"));
        const QColor text = *lumaret()->getColor(QStringLiteral("clr_table_text_default"));
        const QColor up(0xf0, 0x4b, 0x4b), down(0x2e, 0xc2, 0x7e), code(0xe8, 0xc5, 0x6a);
        const QColor lockedBack = *lumaret()->getColor(QStringLiteral("clr_table_lock_column_background"));
        p.setFont(*lumaret()->getFont(QStringLiteral("fnt_table_num_text_default")));

        // Unlocked columns first, so the locked block covers them when scrolled.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < m_pHeader->columnCount(); ++i) {
                const UW::CBaseTableHeaderCell* cell = m_pHeader->getHeaderCellConst_byIndex(i);
                if (!cell || !cell->cellVisible() || cell->cellLocked() != (pass == 1))
                    continue;
                // The id, unlike the position i, stays with a column when it is moved, so it
                // selects the text and colour.
                const int id = cell->getID();
                // A cell's x serves directly as a body x because relayout() gives header and body
                // the same left edge and width. A cell at 100 with width 66 gives a column from
                // 100 to 164, and its right grid line falls on 165.
                const QRect column(cell->x(), 0, cell->width() - 1, height());
                p.fillRect(column, cell->cellLocked() ? lockedBack : *lumaret()->getColor(QStringLiteral("clr_table_background")));
                for (int r = 0; r < rows.size(); ++r) {
                    const QRect box = QRect(column.x(), r * rowHeight, column.width(), rowHeight).adjusted(6, 0, -6, 0);
                    QColor colour = text;
                    if (id == 0 || id == 1)
                        colour = code;
                    else if (std::find(std::begin(kPriceColumns), std::end(kPriceColumns), id) != std::end(kPriceColumns))
                        colour = rows[r].change > 0 ? up : rows[r].change < 0 ? down : text;
                    p.setPen(colour);
                    p.drawText(box, (id <= 1 || id == 19 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter,
                               rows[r].cells.value(id));
                }
                // On the cells' shared borders, as the header draws them.
                p.setPen(grid);
                p.drawLine(column.left(), 0, column.left(), height());
                p.drawLine(column.right() + 1, 0, column.right() + 1, height());
            }
        }
        // Row numbers last: they stay put under the number cell, over any
        // column scrolled beneath them.
        const int numberWidth = m_pHeader->numberButtonWidth();
        p.fillRect(QRect(0, 0, numberWidth, height()), *lumaret()->getColor(QStringLiteral("clr_table_number_background")));
        p.setPen(text.darker(130));
        for (int r = 0; r < rows.size(); ++r)
            p.drawText(QRect(0, r * rowHeight, numberWidth, rowHeight), Qt::AlignCenter, QString::number(r + 1));
        p.setPen(grid);
        // Line r lies under row r, so the loop starts at 1 and an empty list draws none.
        for (int r = 1; r <= rows.size(); ++r)
            p.drawLine(0, r * rowHeight, width(), r * rowHeight);
    }

private:
    UW::CBaseTableHeader* m_pHeader;
    QList<QuoteRow> m_rows;
};

enum { BTN_LOCK = 201, BTN_FILTER = 202, BTN_RESET = 203 };

// Stands where the table will: it answers the header's events by applying
// widths, moves, locks and sorts, and shows the live column part.
class CHeaderBoard : public UW::CVantrel
{
public:
    explicit CHeaderBoard(QWidget* parent)
        : UW::CVantrel(QStringLiteral("vomb_telmora_vantrel"), false, parent)
    {
        m_pHeader = new UW::CBaseTableHeader(1, this);
        m_pHeader->setFlag(UW::EBaseTableFlags(UW::BTF_DEFAULT) | UW::BTF_PLACEHOLDER_CELL);
        m_pHeader->setSplitLine("clr_table_split_line_header", 1);
        m_pHeader->setHeaderHeight(lumaret()->getSize(QStringLiteral("siz_table_header_height")));
        m_pHeader->setHeaderColor(UW::CButtonColor(QStringLiteral("clr_table_column_header_nomal"),
                                                   QStringLiteral("clr_table_column_header_hover"),
                                                   QStringLiteral("clr_table_column_header_press"),
                                                   QStringLiteral("clr_table_column_header_disable")));
        m_pHeader->setHeaderTextInfo("clr_table_header_text", "fnt_default_normal");
        m_pHeader->setHeaderNumTextInfo("clr_table_header_text", "fnt_default_normal", "序");
        m_pHeader->setNumberButtonWidth(28);
        // Later code uses literal ids that count from 0 in the order of kColumns, so the columns
        // must be added in this order.
        for (int i = 0; i < kColumns.size(); ++i) {
            const int id = m_pHeader->addColumn();
            m_pHeader->setColumnHeader(id, kColumns[i]);
            m_pHeader->setColumnWidth(id, kWidths[i]);
        }
        for (int id : {3, 19})
            m_pHeader->setColumnFilterable(id, true);
        m_pHeader->setColumnSetIconShow(1);
        m_pHeader->setColumnLocked(0, true);
        m_pHeader->setColumnLocked(1, true);

        m_pBody = new CQuoteBody(m_pHeader, this);
        m_pScroll = new QScrollBar(Qt::Horizontal, this);
        m_pScroll->setStyleSheet(QStringLiteral(
            "QScrollBar:horizontal { background: #15181e; height: 10px; margin: 0; }"
            "QScrollBar::handle:horizontal { background: #3a4250; border-radius: 4px; min-width: 40px; }"
            "QScrollBar::add-line, QScrollBar::sub-line { width: 0; }"));
        QObject::connect(m_pScroll, &QScrollBar::valueChanged, this, [this](int v) {
            m_pHeader->setHorizontalPosition(v);
            m_pBody->update();
        });
        // Taken once widths and locks are set but before the opening sort and filter;
        // resetLayoutToDefault() goes back to this string.
        m_qsDefault = m_pHeader->saveConfigStr();
        // The opening view puts the biggest risers first and leaves out falling and unchanged
        // rows. onChanged is still empty here, so neither call reaches the page's labels.
        sort(3, Qt::DescendingOrder);
        applyTrendFilter(QStringLiteral("上涨"));
    }

    UW::CBaseTableHeader* header() const { return m_pHeader; }
    QString defaultConfig() const { return m_qsDefault; }
    std::function<void(const QString&)> onChanged;

    void note(const QString& what)
    {
        if (onChanged)
            onChanged(what);
    }

    // Column 1 alone decides the direction, and both columns then get the same state. If only
    // column 0 was unlocked from the menu, column 1 is still locked, so this call unlocks both.
    void toggleLockedCodes()
    {
        const bool lock = !m_pHeader->columnLocked(1);
        m_pHeader->setColumnLocked(0, lock);
        m_pHeader->setColumnLocked(1, lock);
        m_pBody->update();
        note(lock ? QStringLiteral("锁定 代码、名称") : QStringLiteral("解锁 代码、名称"));
    }

    // Sets the body's filter and the header's filtered style together, so the two agree. An empty
    // sector clears both. A row must also pass the trend filter to be shown.
    void applyFilter(const QString& sector)
    {
        m_pBody->m_qsSectorFilter = sector;
        m_pHeader->setColumnHeaderFilteredStyle(19, !sector.isEmpty());
        m_pBody->update();
        note(sector.isEmpty() ? QStringLiteral("清除筛选 所属行业") : QStringLiteral("筛选 所属行业 = ") + sector);
    }

    // The trend is matched against the sign of the row's change, not against the text in column 3.
    void applyTrendFilter(const QString& trend)
    {
        m_pBody->m_qsTrendFilter = trend;
        m_pHeader->setColumnHeaderFilteredStyle(3, !trend.isEmpty());
        m_pBody->update();
        note(trend.isEmpty() ? QStringLiteral("清除筛选 涨跌幅") : QStringLiteral("筛选 涨跌幅：") + trend);
    }

    // Restores the header's columns only; the body's sort and filters stay as they are.
    void resetLayoutToDefault()
    {
        m_pHeader->loadConfigStr(m_qsDefault);
        m_pHeader->resetHeaderWidth();
        m_pBody->update();
        note(QStringLiteral("恢复默认布局"));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        UW::CVantrel::resizeEvent(event);
        relayout();
    }

    // Returning true marks the event as dealt with; types not listed go to the base class. Where
    // id is the column, value carries its new width, flag or position, but a header click puts the
    // column id in value.
    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        switch (type) {
        case UW::EVT_TABLE_COLUMN_RESIZE:
            m_pHeader->setColumnWidth(id, value);
            m_pBody->update();
            note(QStringLiteral("列宽 %1 → %2").arg(m_pHeader->columnHeader(id)).arg(value));
            return true;
        case UW::EVT_TABLE_HEADER_RESIZED:
            relayout();
            return true;
        case UW::EVT_TABLE_SET_COLUMN_VISIBLE:
            m_pHeader->setColumnVisible(id, value != 0);
            m_pBody->update();
            note(QStringLiteral("%1 %2").arg(value ? "显示" : "隐藏", m_pHeader->columnHeader(id)));
            return true;
        case UW::EVT_TABLE_SET_COLUMN_LOCKED:
            m_pHeader->setColumnLocked(id, value != 0);
            m_pBody->update();
            note(QStringLiteral("%1 %2").arg(value ? "锁定" : "解锁", m_pHeader->columnHeader(id)));
            return true;
        // When given, data must point to a QRect, the cell the menu hangs from. Without it the
        // pointer's position is used.
        case UW::EVT_TABLE_SHOW_FILTER_MENU:
            showFilterMenu(id, data ? *static_cast<QRect*>(data) : QRect(QCursor::pos(), QSize()));
            return true;
        // A newly clicked column starts descending, and a further click flips it. The board opens
        // sorted by column 3 descending, so the first click there gives ascending.
        case UW::EVT_TABLE_HEADER_CLICKED:
            sort(value, m_pBody->m_nSortColumn == value && m_pBody->m_eOrder == Qt::DescendingOrder
                            ? Qt::AscendingOrder : Qt::DescendingOrder);
            return true;
        case UW::EVT_TABLE_COLUMN_DRAG_START:
        case UW::EVT_TABLE_COLUMN_DRAG_MOVE:
        case UW::EVT_TABLE_COLUMN_AUTO_SHIFT:
            m_pBody->update();
            return true;
        case UW::EVT_DRAG_AUTO_SCROLL_START:
        case UW::EVT_DRAG_AUTO_SCROLL_STOP:
            return true;
        // value is the target position, while id names the column, so the id is first turned into
        // its present position. The message counts from 1: value 4 is reported as column 5.
        case UW::EVT_TABLE_COLUMN_DRAG_END:
            m_pHeader->moveColumn_byIndex(m_pHeader->columnIndex(id), value);
            m_pBody->update();
            note(QStringLiteral("移动 %1 → 第 %2 列").arg(m_pHeader->columnHeader(id)).arg(value + 1));
            return true;
        case UW::EVT_TABLE_HEADER_MENU:
            showColumnMenu(id);
            return true;
        // The filter button is a toggle: with no sector filter it picks the banks, and with one
        // set, even from the menu, it clears it.
        case UW::EVT_PUSH_BUTTON_CLICKED:
            if (id == BTN_LOCK)
                toggleLockedCodes();
            else if (id == BTN_FILTER)
                applyFilter(m_pBody->m_qsSectorFilter.isEmpty() ? QStringLiteral("银行") : QString());
            else if (id == BTN_RESET)
                resetLayoutToDefault();
            return true;
        default:
            return UW::CVantrel::handleEvent(type, id, value, text, data);
        }
    }

private:
    // Places the three children by hand, as no layout manages them. With a board 300 high and a
    // header of 30, the body gets 260 and the scroll bar the last 10.
    void relayout()
    {
        // The header reports its width while it is still being set up.
        if (!m_pBody || !m_pScroll)
            return;
        m_pHeader->setGeometry(0, 0, width(), m_pHeader->height());
        m_pBody->setGeometry(0, m_pHeader->height(), width(), std::max(0, height() - m_pHeader->height() - 10));
        m_pScroll->setGeometry(0, height() - 10, width(), 10);
        // The page step is the width left for scrolling columns. At the starting widths, the
        // number strip and two locked columns take 28 + 64 + 76 = 168, so a board 900 wide steps
        // by 732. The loop expects locked columns to hold the first positions.
        int lockedWidth = m_pHeader->numberButtonWidth();
        for (int i = 0; i < m_pHeader->lockedColumnCount(); ++i)
            lockedWidth += m_pHeader->columnWidth(m_pHeader->columnID(i));
        // Only the part that does not fit can be scrolled: a header 1300 wide in a board of 900
        // gives 0 to 400, and one that fits gives 0 to 0.
        m_pScroll->setRange(0, std::max(0, m_pHeader->headerWidth() - width()));
        m_pScroll->setPageStep(std::max(1, width() - lockedWidth));
        m_pBody->update();
    }

    // The old column's icon is cleared first; clearing it last would wipe the new icon when the
    // same column is sorted again.
    void sort(int id, Qt::SortOrder order)
    {
        if (m_pBody->m_nSortColumn >= 0)
            m_pHeader->setColumnIcon(m_pBody->m_nSortColumn, QString());
        m_pBody->m_nSortColumn = id;
        m_pBody->m_eOrder = order;
        m_pHeader->setColumnIcon(id, order == Qt::AscendingOrder ? QStringLiteral("img_table_sort_ascending")
                                                                 : QStringLiteral("img_table_sort_descending"));
        m_pBody->update();
        note(QStringLiteral("排序 %1 %2").arg(m_pHeader->columnHeader(id), order == Qt::AscendingOrder ? "↑" : "↓"));
    }

    // Column 3 gets the trend choices, any other id the sector list. The menu is built anew on
    // each opening, so its ticks match the filter in force.
    void showFilterMenu(int id, const QRect& cell)
    {
        auto* menu = new UW::CMenu(this);
        // The board is the parent, so without this flag each closed menu would live on until the
        // board is destroyed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        if (id == 3) {
            for (const char* trend : {"全部", "上涨", "下跌"}) {
                // The 全部 entry becomes an empty string, the body's value for no filter, so it is
                // the ticked one when no trend is set.
                const QString value = QString::fromUtf8(trend) == QStringLiteral("全部") ? QString() : QString::fromUtf8(trend);
                QAction* action = menu->addAction(QString::fromUtf8(trend));
                action->setCheckable(true);
                action->setChecked(m_pBody->m_qsTrendFilter == value);
                QObject::connect(action, &QAction::triggered, this, [this, value] { applyTrendFilter(value); });
            }
            menu->popup(cell.bottomRight() - QPoint(cell.width() / 2, 0));
            return;
        }
        QAction* all = menu->addAction(QStringLiteral("全部行业"));
        QObject::connect(all, &QAction::triggered, this, [this] { applyFilter(QString()); });
        menu->addSeparator();
        for (const char* sector : {"银行", "白酒", "保险", "电池", "光伏"}) {
            QAction* action = menu->addAction(QString::fromUtf8(sector));
            action->setCheckable(true);
            action->setChecked(m_pBody->m_qsSectorFilter == QString::fromUtf8(sector));
            // Capturing the bare pointer is enough, as it points to a string literal that lives as
            // long as the program.
            QObject::connect(action, &QAction::triggered, this, [this, sector] { applyFilter(QString::fromUtf8(sector)); });
        }
        menu->popup(cell.bottomRight() - QPoint(cell.width() / 2, 0));
    }

    void showColumnMenu(int id)
    {
        // A negative id names no column, so there is nothing to lock or hide.
        if (id < 0)
            return;
        auto* menu = new UW::CMenu(this);
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // Read once on opening. The entry's label, the action it takes and whether hiding is
        // enabled all rest on this value, so a locked column must be unlocked before this menu can
        // hide it.
        const bool locked = m_pHeader->columnLocked(id);
        QObject::connect(menu->addAction(locked ? QStringLiteral("解锁列") : QStringLiteral("锁定列")),
                         &QAction::triggered, this, [this, id, locked] {
                             m_pHeader->setColumnLocked(id, !locked);
                             m_pBody->update();
                             note(QStringLiteral("%1 %2").arg(locked ? "解锁" : "锁定", m_pHeader->columnHeader(id)));
                         });
        QAction* hide = menu->addAction(QStringLiteral("隐藏列"));
        hide->setEnabled(!locked);
        QObject::connect(hide, &QAction::triggered, this, [this, id] {
            m_pHeader->setColumnVisible(id, false);
            m_pBody->update();
            note(QStringLiteral("隐藏 ") + m_pHeader->columnHeader(id));
        });
        QObject::connect(menu->addAction(QStringLiteral("显示全部列")), &QAction::triggered, this, [this] {
            for (int i = 0; i < m_pHeader->columnCount(); ++i)
                m_pHeader->setColumnVisible(m_pHeader->columnID(i), true);
            m_pBody->update();
            note(QStringLiteral("显示全部列"));
        });
        menu->popup(QCursor::pos());
    }

    UW::CBaseTableHeader* m_pHeader = nullptr;
    // This and m_pScroll stay null until the constructor creates them, which relayout() tests for.
    CQuoteBody* m_pBody = nullptr;
    QScrollBar* m_pScroll = nullptr;
    QString m_qsDefault;
};

} // namespace

QWidget* createHeaderPage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setStyleSheet(QStringLiteral("QLabel { color: #d6dbe3; }"));
    auto* heading = new QLabel(QStringLiteral("表头 · 列头 Column header"), page);
    heading->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: bold;"));
    auto* hint = new QLabel(QStringLiteral(
        "拖动列边缘调整列宽，拖动列头调整顺序（其余列滑开让位），点击列头排序；“涨跌幅”“所属行业”悬停显示筛选标签，"
        "右键列头可锁定、隐藏。Drag an edge to resize, a cell to reorder, click to sort; the two filterable columns "
        "show their filter tip on hover; right-click for lock and hide."), page);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: #8a93a0;"));

    auto* frame = new QWidget(page);
    // The name lets the sheet below address this widget alone; without a selector the border would
    // also reach the widgets inside it.
    frame->setObjectName(QStringLiteral("headerFrame"));
    frame->setStyleSheet(QStringLiteral("#headerFrame { border: 1px solid #2a2f38; background: #101217; }"));
    auto* board = new CHeaderBoard(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->setContentsMargins(1, 1, 1, 1);
    frameLayout->addWidget(board);

    auto* tools = new QHBoxLayout;
    tools->setSpacing(8);
    const struct { int id; const char* text; UW::ENormalButtonType type; } buttons[] = {
        {BTN_LOCK, "锁定/解锁 代码·名称", UW::ENormalButtonType(1)},
        {BTN_FILTER, "筛选 银行股", UW::ENormalButtonType(0)},
        {BTN_RESET, "恢复默认布局", UW::ENormalButtonType(0)},
    };
    for (const auto& b : buttons) {
        // Made under the board, then moved to the page, whose tool row holds it. The deliverer is
        // set after the move, so that it is the last word on where clicks go.
        auto* button = new UW::CSmallNormalButton(b.id, false, b.type, board);
        button->setText(QString::fromUtf8(b.text));
        button->setFixedSize(button->getMinWidth() + 28, 26);
        button->setParent(page);
        // Clicks still reach the board, which stands for the table.
        button->setParentDeliverer(board);
        tools->addWidget(button);
    }
    tools->addStretch(1);
    auto* lastAction = new QLabel(page);
    lastAction->setStyleSheet(QStringLiteral("color: #e8c56a;"));
    tools->addWidget(lastAction);

    auto* configTitle = new QLabel(QStringLiteral("列配置串 Column part of the configuration string"), page);
    configTitle->setStyleSheet(QStringLiteral("color: #8a93a0; font-weight: bold;"));
    auto* config = new QLabel(page);
    config->setWordWrap(true);
    config->setTextInteractionFlags(Qt::TextSelectableByMouse);
    config->setStyleSheet(QStringLiteral("background: #101217; color: #8fd18f; border: 1px solid #2a2f38;"
                                         " padding: 8px; font-family: 'DejaVu Sans Mono'; font-size: 12px;"));
    auto* legend = new QLabel(QStringLiteral("每项 id-标志-宽度：标志 1 显示，2 锁定，3 显示且锁定；隐藏列也写入。"
                                             "  Each item is id-flags-width (1 visible, 2 locked); hidden columns are written too."),
                              page);
    legend->setStyleSheet(QStringLiteral("color: #6f7785;"));

    UW::CBaseTableHeader* header = board->header();
    // Header and labels live under the same page as the board, so the captured pointers last as
    // long as the board can use them. The space put after each comma gives the wrapping label
    // places to break the string.
    board->onChanged = [header, config, lastAction](const QString& what) {
        config->setText(header->saveConfigStr().replace(QLatin1Char(','), QStringLiteral(", ")));
        if (!what.isEmpty())
            lastAction->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss  ")) + what);
    };
    // The board's constructor sent its notes before onChanged was set, so this call fills both
    // labels for the first time.
    board->note(QStringLiteral("筛选 涨跌幅：上涨"));

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(heading);
    layout->addWidget(hint);
    layout->addLayout(tools);
    // The stretch gives the board all spare height.
    layout->addWidget(frame, 1);
    layout->addWidget(configTitle);
    layout->addWidget(config);
    layout->addWidget(legend);
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, QColor(0x16, 0x19, 0x1f));
    page->setPalette(palette);
    return page;
}
