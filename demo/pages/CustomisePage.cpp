/*
 * Demonstrates customising a table, using a simulated query of order records. The records are not
 * stored: cellText computes each cell from its record number, and painting, column fitting and
 * totals all call it. COrderBoard holds header, body, totals and paging bar, and its handleEvent
 * applies what they and the two pop-ups report. CToolStrip turns button clicks into calls on the
 * board, while the board and CStatusStrip report outwards through std::function callbacks.
 * createCustomisePage sets those callbacks before it starts the paging bar, so that queries sent
 * from then on reach the log.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QResizeEvent>
#include <QTime>
#include <QVBoxLayout>

#include <cmath>

#include "CBaseSlider.h"
#include "CBaseSliderIndicator.h"
#include "CBaseTableColumnSettingWidget.h"
#include "CBaseTableHeader.h"
#include "CBaseTableHeaderCell.h"
#include "CBaseTableRowSettingWidget.h"
#include "CBaseTableStatTitleWidget.h"
#include "CLumaret.h"
#include "CMagnifierWidget.h"
#include "CPagingQueryWidget.h"
#include "CSimpleTextWidget.h"
#include "CSmallNormalButton.h"
#include "CVantrel.h"
#include "EventTypes.h"
#include "DemoInstruments.h"
#include "GalleryPages.h"
#include "ScreenUtils.h"

namespace {

using UW::lumaret;

// The size of the simulated query. It is reported to the paging bar and limits the number of rows
// on the last page.
const int kTotalRows = 12345;

// A position in this list is also the column id used by cellText, kWidths, the body's colours and
// alignment, and the lock and visibility calls. Adding or moving a column means changing all of
// them.
const QStringList kColumns{QStringLiteral("代码"), QStringLiteral("名称"), QStringLiteral("委托时间"),
                           QStringLiteral("方向"), QStringLiteral("委托价"), QStringLiteral("委托量"),
                           QStringLiteral("成交量"), QStringLiteral("成交均价"), QStringLiteral("状态"),
                           QStringLiteral("委托编号"), QStringLiteral("股东账号"), QStringLiteral("备注")};
// Default widths in pixels, one for each entry of kColumns. fitColumnWidths also uses them as
// minimums.
const int kWidths[] = {64, 78, 72, 46, 66, 66, 66, 70, 64, 84, 92, 90};

// Indexed by n % 4, in step with the filled quantity in cellText: 0 is filled, 1 half filled, and
// 2 and 3 not filled at all.
const char* const kStates[] = {"已成", "部成", "已报", "已撤"};

// The cells of order record n (0-based over the whole query).
QString cellText(int n, int column)
{
    // Everything follows from n by plain arithmetic, so a record gives the same text on every
    // repaint and after paging away and back. k picks one of twelve instruments.
    const int k = n % 12;
    // 7 leaves remainder 1 when divided by 3, so this is false for each third record: 0 sells, 1
    // and 2 buy, 3 sells. paintEvent repeats the expression for its colours, so both must change
    // together.
    const bool buy = (n * 7) % 3 != 0;
    const Demo::Instrument& instrument = Demo::instrument(k);
    // Moves the close by -2.0% to +2.0% and rounds to two decimals. For n = 1, 37 % 41 - 20 is 17,
    // so a close of 10.00 becomes 10.17.
    const double price = std::round(instrument.close * (1.0 + (n * 37 % 41 - 20) / 1000.0) * 100.0) / 100.0;
    // Gives round lots from 100 to 5000. For n = 1 it is 100 * (1 + 13), or 1400.
    const int volume = 100 * (1 + n * 13 % 50);
    // Filled in full when n % 4 is 0, by half when it is 1, otherwise nothing: record 1 has 700 of
    // its 1400 done.
    const int done = (n % 4 == 0 || n % 4 == 1) ? (n % 4 == 0 ? volume : volume / 2) : 0;
    switch (column) {
    case 0: return instrument.code;
    case 1: return instrument.name;
    // 19800 seconds are five and a half hours, so times run from 09:30:00 to 14:59:59 and then
    // start over. Record 100 is 700 seconds in, at 09:41:40.
    case 2: return QTime(9, 30).addSecs(n * 7 % 19800).toString(QStringLiteral("HH:mm:ss"));
    case 3: return buy ? QStringLiteral("买入") : QStringLiteral("卖出");
    case 4: return QString::number(price, 'f', 2);
    case 5: return QString::number(volume);
    case 6: return QString::number(done);
    // Without a fill there is no average price, so dashes are shown in its place.
    case 7: return done ? QString::number(price - 0.01, 'f', 2) : QStringLiteral("--");
    case 8: return QString::fromUtf8(kStates[n % 4]);
    case 9: return QStringLiteral("%1").arg(20260000 + n, 8, 10, QLatin1Char('0'));
    case 10: return QStringLiteral("A%1").arg(125000000 + k * 1111);
    // Serves column 11 and any id not listed above; each fifth record gets a remark, the rest stay
    // empty.
    default: return n % 5 == 0 ? QStringLiteral("条件单") : QString();
    }
}

// The rows of the current page under the header, at the header cells' places.
class COrderBody : public QWidget
{
public:
    // The header is borrowed, not owned. The body reads column positions from it at every paint,
    // so after a header change it only needs an update().
    COrderBody(UW::CBaseTableHeader* header, QWidget* parent) : QWidget(parent), m_pHeader(header) {}

    // The 0-based number of the page's first record. The paging event sets it together with
    // m_nRows, and both must describe the same page.
    int m_nOffset = 0;
    int m_nRows = 0;
    // Also a divisor in paintEvent, so it must stay above zero; the row-height pop-up is limited
    // to 16 to 32.
    int m_nRowHeight = 22;
    int m_nFontScale = 100;  // percent

    // The rows' font: it grows with the row height and the font scale.
    QFont bodyFont() const
    {
        // Works on a copy, leaving the theme's font alone. A height of 22 gives 13 px at 100%, and
        // 13 * 150 / 100 = 19 px at 150%; a height of 16 would give 7 and is raised to 11 before
        // scaling. fitColumnWidths measures with this same font, so widths and painting agree.
        QFont font = *lumaret()->getFont(QStringLiteral("fnt_table_num_text_default"));
        font.setPixelSize(std::max(11, m_nRowHeight - 9) * m_nFontScale / 100);
        return font;
    }

protected:
    // Paints in layers: background, row numbers, columns, then horizontal lines. Later layers
    // cover earlier ones, so the order matters.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), *lumaret()->getColor(QStringLiteral("clr_table_background")));
        const QColor grid = *lumaret()->getColor(QStringLiteral("clr_table_split_line"));
        const QColor text = *lumaret()->getColor(QStringLiteral("clr_table_text_default"));
        const QColor lockedBack = *lumaret()->getColor(QStringLiteral("clr_table_lock_column_background"));
        const QColor up(0xf0, 0x4b, 0x4b), down(0x2e, 0xc2, 0x7e), code(0xe8, 0xc5, 0x6a), dim(0x7d, 0x86, 0x94);
        p.setFont(bodyFont());
        // The extra row covers one that is only partly visible at the bottom. A 230 px body with
        // 22 px rows shows ten whole rows and part of an eleventh. With no rows loaded the result
        // is 0 and only empty columns are drawn.
        const int shown = std::min(m_nRows, height() / m_nRowHeight + 1);
        const int numberWidth = m_pHeader->numberButtonWidth();
        for (int r = 0; r < shown; ++r) {
            const QRect cell(0, r * m_nRowHeight, numberWidth, m_nRowHeight);
            p.fillRect(cell, *lumaret()->getColor(QStringLiteral("clr_table_number_background")));
            p.setPen(dim);
            // Numbers count through the whole query, not the page: at offset 200 the first row
            // reads 201.
            p.drawText(cell, Qt::AlignCenter, QString::number(m_nOffset + r + 1));
        }
        // The first pass draws the free columns and the second the locked ones, so locked columns
        // stay on top wherever the two overlap.
        for (int pass = 0; pass < 2; ++pass) {
            for (int i = 0; i < m_pHeader->columnCount(); ++i) {
                // The index is the cell's place in the header, which changes when columns are
                // moved. The data is chosen by the cell's id below, so the contents follow their
                // column.
                const UW::CBaseTableHeaderCell* cell = m_pHeader->getHeaderCellConst_byIndex(i);
                if (!cell || !cell->cellVisible() || cell->cellLocked() != (pass == 1))
                    continue;
                const int id = cell->getID();
                // One pixel less than the cell leaves room for the dividing line. A cell at x 40
                // with width 64 is filled from 40 to 102, and the right-hand line falls on 103.
                const QRect column(cell->x(), 0, cell->width() - 1, height());
                // The column's background is filled before its text, which lets a locked column
                // hide anything painted there in the first pass.
                p.fillRect(column, cell->cellLocked() ? lockedBack
                                                      : *lumaret()->getColor(QStringLiteral("clr_table_background")));
                for (int r = 0; r < shown; ++r) {
                    const int n = m_nOffset + r;
                    const bool buy = (n * 7) % 3 != 0;
                    QColor colour = text;
                    // Code and name share one colour, direction and price show buy or sell, and
                    // the state is dimmed for withdrawn orders. Everything else keeps the theme's
                    // text colour.
                    if (id <= 1)
                        colour = code;
                    else if (id == 3 || id == 4)
                        colour = buy ? up : down;
                    else if (id == 8 && n % 4 == 3)
                        colour = dim;
                    p.setPen(colour);
                    const QRect box =
                        QRect(column.x(), r * m_nRowHeight, column.width(), m_nRowHeight).adjusted(6, 0, -6, 0);
                    // Words read from the left; prices, quantities and the order number in columns
                    // 4 to 7 and 9 are aligned right so that their digits line up.
                    const bool left = id <= 3 || id == 8 || id >= 10;
                    p.drawText(box, (left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, cellText(n, id));
                }
                p.setPen(grid);
                p.drawLine(column.left(), 0, column.left(), height());
                p.drawLine(column.right() + 1, 0, column.right() + 1, height());
            }
        }
        // Drawn after the columns, because their fills would otherwise cover these lines.
        p.setPen(grid);
        for (int r = 1; r <= shown; ++r)
            p.drawLine(0, r * m_nRowHeight, width(), r * m_nRowHeight);
    }

private:
    UW::CBaseTableHeader* m_pHeader;
};

// The ids given to the tool buttons; CToolStrip::handleEvent tells the clicks apart by them.
enum { BTN_CHOOSER = 301, BTN_ROW_HEIGHT = 302, BTN_RESET = 303 };

// Stands where the table will: header, body, totals title and paging bar;
// it opens the chooser and the row-height pop-up and answers their events.
class COrderBoard : public UW::CVantrel
{
public:
    // Sets up the header completely before the body that reads it, then creates the totals line,
    // paging bar and pop-ups. Nothing is queried yet; that waits for start().
    explicit COrderBoard(QWidget* parent) : UW::CVantrel(QStringLiteral("vomb_telmora_vantrel"), false, parent)
    {
        m_pHeader = new UW::CBaseTableHeader(7, this);
        m_pHeader->setFlag(UW::EBaseTableFlags(UW::BTF_DEFAULT) | UW::BTF_PLACEHOLDER_CELL);
        m_pHeader->setSplitLine("clr_table_split_line_header", 1);
        m_pHeader->setHeaderHeight(lumaret()->getSize(QStringLiteral("siz_table_header_height")));
        m_pHeader->setHeaderColor(UW::CButtonColor(QStringLiteral("clr_table_column_header_nomal"),
                                                   QStringLiteral("clr_table_column_header_hover"),
                                                   QStringLiteral("clr_table_column_header_press"),
                                                   QStringLiteral("clr_table_column_header_disable")));
        m_pHeader->setHeaderTextInfo("clr_table_header_text", "fnt_default_normal");
        m_pHeader->setHeaderNumTextInfo("clr_table_header_text", "fnt_default_normal", "序");
        m_pHeader->setNumberButtonWidth(40);
        for (int i = 0; i < kColumns.size(); ++i) {
            // The returned id is used as an index into kColumns and kWidths, so the columns have
            // to be added in list order.
            const int id = m_pHeader->addColumn();
            m_pHeader->setColumnHeader(id, kColumns[i]);
            m_pHeader->setColumnWidth(id, kWidths[i]);
        }
        m_pHeader->setColumnLocked(0, true);
        m_pHeader->setColumnLocked(1, true);
        m_pHeader->setColumnVisible(9, false);
        m_pHeader->setColumnVisible(10, false);
        m_pHeader->setColumnVisible(11, false);
        // Saved only after locks and visibility are set, so the default that can be restored
        // includes the two locked and the three hidden columns.
        m_qsDefault = m_pHeader->saveConfigStr();

        m_pBody = new COrderBody(m_pHeader, this);
        m_pTotalsTitle = new UW::CBaseTableStatTitleWidget(this);
        m_pTotalsTitle->setStatTextInfo(QStringLiteral("clr_table_text_default"),
                                        QStringLiteral("fnt_table_number_default"));
        m_pTotals = new QLabel(this);
        m_pTotals->setStyleSheet(QStringLiteral("color: #c9ced6; background: #14171c; padding-left: 8px;"
                                                " border-top: 1px solid #2a2f38;"));
        m_pPaging = new UW::CPagingQueryWidget(7, this);
        // The record range goes to the totals line, where it has room.
        m_pPaging->recordLabel()->hide();
        // Repeats the text of the paging bar's hidden record label, copied over after each query.
        m_pRange = new QLabel(this);
        m_pRange->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_pRange->setStyleSheet(QStringLiteral("color: #8a93a0; background: #14171c; padding-right: 10px;"
                                               " border-top: 1px solid #2a2f38;"));

        m_pChooser = new UW::CBaseTableColumnSettingWidget(this);
        m_pRowSetting = new UW::CBaseTableRowSettingWidget(this);
        // These bounds also protect the body, which divides by the row height when it paints.
        m_pRowSetting->setRange(16, 32);
        // The pop-up's slider gets a value bubble, standing beside it in the pop-up.
        UW::CBaseSlider* rowSlider = m_pRowSetting->slider();
        // A child widget is clipped to its parent's area, so a bubble inside the slider could not
        // stand next to it; the slider's own parent gives it that room.
        auto* bubble = new UW::CBaseSliderIndicator(rowSlider->parentWidget());
        rowSlider->setIndicator(bubble);
        rowSlider->setIndicatorBackgroundImage(QStringLiteral("img_money_transfer_slider_indicator"));
        rowSlider->setIndicatorTextInfo(QStringLiteral("clr_money_transfer_slider_indicator"),
                                        QStringLiteral("fnt_money_transfer_slider_indicator"));
        rowSlider->setIndicatorTextMargin(0, 0, 0, 5);
    }

    UW::CBaseTableHeader* header() const { return m_pHeader; }
    UW::CPagingQueryWidget* paging() const { return m_pPaging; }
    UW::CBaseTableColumnSettingWidget* chooser() const { return m_pChooser; }
    UW::CBaseTableRowSettingWidget* rowSetting() const { return m_pRowSetting; }
    // Optional hooks for the page around the board. Both are tested before use, so the board also
    // works with neither set.
    std::function<void(const QString&)> onNote;
    // Receives the event's id, the offset of the first record and the requested row count, which
    // arrives as text.
    std::function<void(int, int, const QString&)> onQuery;

    // Gives the paging bar its row choices. It is kept out of the constructor so the owner can set
    // onQuery first.
    void start() { m_pPaging->setRowItems(UW::PQT_ROWS_100_500); }

    // Hands the present header to the chooser each time, so it opens on the current columns. The
    // choice does not come back as a return value but later, as EVT_TABLE_APPLY_COLUMN_CONFIG in
    // handleEvent.
    void customizeColumns()
    {
        m_pChooser->setHeader(m_pHeader);
        m_pChooser->setDefaultConfig(QStringLiteral("0-1-22:") + m_qsDefault);
        // Aims just below the header, to the right of the row-number column, in screen
        // coordinates; ptInsideScreen then has the last word on the position.
        const QPoint under = m_pHeader->mapToGlobal(QPoint(m_pHeader->numberButtonWidth(), m_pHeader->height()));
        m_pChooser->move(Quennet::ptInsideScreen(under, this, m_pChooser));
        m_pChooser->show();
        m_pChooser->raise();
    }

    // Opens the pop-up 4 px below the anchor, with the slider preset to the current height.
    // Changes return as EVT_TABLE_SET_ROW_HEIGHT.
    void adjustRowHeight(QWidget* anchor)
    {
        m_pRowSetting->setItemHeight(m_pBody->m_nRowHeight);
        const QPoint under = anchor->mapToGlobal(QPoint(0, anchor->height() + 4));
        m_pRowSetting->move(Quennet::ptInsideScreen(under, this, m_pRowSetting));
        m_pRowSetting->show();
        m_pRowSetting->raise();
    }

    // The rows at the scale, then every column as wide as its texts need
    // (never narrower than its default), as a table fits its widths.
    void setFontScale(int percent)
    {
        // Stored before fitting, because the measuring font is derived from it.
        m_pBody->m_nFontScale = percent;
        fitColumnWidths();
    }

    // Sets each column to the largest of its default width, its title and its texts on the current
    // page. Other pages are not measured, and paging does not fit again. Widths the user dragged
    // are replaced.
    void fitColumnWidths()
    {
        const QFontMetrics header(*lumaret()->getFont(QStringLiteral("fnt_default_normal")));
        const QFontMetrics body(m_pBody->bodyFont());
        for (int id = 0; id < kColumns.size(); ++id) {
            int width = std::max(kWidths[id], header.horizontalAdvance(kColumns[id]) + 16);
            // The body insets text by 6 px on each side and gives up 1 px for the line, 13 in all,
            // so 14 leaves one to spare. A 60 px text makes the column at least 74 wide.
            for (int r = 0; r < m_pBody->m_nRows; ++r)
                width = std::max(width, body.horizontalAdvance(cellText(m_pBody->m_nOffset + r, id)) + 14);
            m_pHeader->setColumnWidth(id, width);
        }
        m_pHeader->resetHeaderWidth();
        relayout();
    }

    // Restores the columns from the saved string only. Row height and font scale live in the body
    // and stay as the user set them.
    void resetLayoutToDefault()
    {
        m_pHeader->loadConfigStr(m_qsDefault);
        m_pHeader->resetHeaderWidth();
        relayout();
        note(QStringLiteral("恢复默认列"));
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        UW::CVantrel::resizeEvent(event);
        // The children are placed by hand and no layout manager is involved, so each size change
        // has to pass through here.
        relayout();
    }

    // Answers the events of the header, paging bar and pop-ups. Returning true marks an event as
    // handled; types not listed go to the base class.
    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        switch (type) {
        case UW::EVT_TABLE_APPLY_COLUMN_CONFIG:
            m_pHeader->loadConfigStr(text);
            m_pHeader->resetHeaderWidth();
            relayout();
            note(QStringLiteral("定制列 → ") + text);
            return true;
        case UW::EVT_TABLE_SET_ROW_HEIGHT:
            // The height must be stored before the widths are fitted, since the font grows with
            // it: 24 px rows use a 15 px font at 100%.
            m_pBody->m_nRowHeight = value;
            fitColumnWidths();
            note(QStringLiteral("行高 → %1 px").arg(value));
            return true;
        case UW::EVT_PAGING_QUERY: {
            // The "server" answers at once with the rows of that page.
            m_pBody->m_nOffset = value;
            // The value is the offset and the text the wanted row count. At offset 12300 with 100
            // rows only 45 records are left, so 45 are shown. Text that is no number counts as 0,
            // and an offset past the end also gives 0.
            m_pBody->m_nRows = std::max(0, std::min(text.toInt(), kTotalRows - value));
            m_pPaging->setTotalDataCount(kTotalRows);
            m_pBody->update();
            updateTotals();
            // Read after the bar has been told the total, so the copy is taken from the updated
            // bar. The hook below runs last for the same reason.
            m_pRange->setText(m_pPaging->recordLabel()->getText());
            if (onQuery)
                onQuery(id, value, text);
            return true;
        }
        case UW::EVT_TABLE_COLUMN_RESIZE:
            m_pHeader->setColumnWidth(id, value);
            // Repainting is enough here, because the body takes the new positions from the header.
            m_pBody->update();
            return true;
        case UW::EVT_TABLE_HEADER_RESIZED:
            relayout();
            return true;
        // A drag in progress changes nothing on the board itself, but the cells may be moving, so
        // the body is redrawn to follow them.
        case UW::EVT_TABLE_COLUMN_DRAG_START:
        case UW::EVT_TABLE_COLUMN_DRAG_MOVE:
        case UW::EVT_TABLE_COLUMN_AUTO_SHIFT:
            m_pBody->update();
            return true;
        // Accepted without action, as the board does no scrolling of its own.
        case UW::EVT_DRAG_AUTO_SCROLL_START:
        case UW::EVT_DRAG_AUTO_SCROLL_STOP:
            return true;
        case UW::EVT_TABLE_COLUMN_DRAG_END:
            // The event names the dragged column by id and its target by index, so the id is first
            // turned into the column's current index.
            m_pHeader->moveColumn_byIndex(m_pHeader->columnIndex(id), value);
            m_pBody->update();
            return true;
        case UW::EVT_TABLE_HEADER_CLICKED:
        case UW::EVT_TABLE_HEADER_MENU:
            return true;
        default:
            return UW::CVantrel::handleEvent(type, id, value, text, data);
        }
    }

private:
    void note(const QString& what)
    {
        if (onNote)
            onNote(what);
    }

    // Adds up the current page only, by reading the numbers back from cellText. Columns 5 and 6
    // must therefore stay plain digits: toLongLong() gives 0 for text with separators. Records 0
    // and 1 alone would give 1,500 ordered and 800 filled.
    void updateTotals()
    {
        qint64 volume = 0;
        qint64 done = 0;
        for (int r = 0; r < m_pBody->m_nRows; ++r) {
            volume += cellText(m_pBody->m_nOffset + r, 5).toLongLong();
            done += cellText(m_pBody->m_nOffset + r, 6).toLongLong();
        }
        m_pTotals->setText(QStringLiteral("本页 %1 笔 · 委托 %2 · 成交 %3")
                               .arg(m_pBody->m_nRows)
                               .arg(QLocale(QLocale::English).toString(volume))
                               .arg(QLocale(QLocale::English).toString(done)));
    }

    void relayout()
    {
        // While the constructor is still working on the header, the body and paging bar are null,
        // so a call in that stretch has to return early.
        if (!m_pBody || !m_pPaging)
            return;
        const int totalsHeight = 24;
        const int pagingHeight = m_pPaging->height();
        m_pHeader->setGeometry(0, 0, width(), m_pHeader->height());
        const int bodyTop = m_pHeader->height();
        // The body gets what the fixed parts leave. With a height of 500, a 28 px header and a 32
        // px paging bar it is 500 - 28 - 24 - 32 = 416; in a very low window it stops at 0.
        const int bodyHeight = std::max(0, height() - bodyTop - totalsHeight - pagingHeight);
        m_pBody->setGeometry(0, bodyTop, width(), bodyHeight);
        const int numberWidth = m_pHeader->numberButtonWidth();
        m_pTotalsTitle->setGeometry(0, bodyTop + bodyHeight, numberWidth + 60, totalsHeight);
        const int rangeWidth = 300;
        // Fills the gap between the title and the 300 px range label. With a 40 px number column
        // and a width of 900, it starts at 100 and is 500 wide.
        m_pTotals->setGeometry(numberWidth + 60, bodyTop + bodyHeight, width() - numberWidth - 60 - rangeWidth,
                               totalsHeight);
        m_pRange->setGeometry(width() - rangeWidth, bodyTop + bodyHeight, rangeWidth, totalsHeight);
        m_pPaging->setGeometry(0, height() - pagingHeight, width(), pagingHeight);
        // Asked for explicitly, because setting an unchanged geometry does not repaint, while the
        // columns may have changed.
        m_pBody->update();
    }

    UW::CBaseTableHeader* m_pHeader = nullptr;
    COrderBody* m_pBody = nullptr;
    UW::CBaseTableStatTitleWidget* m_pTotalsTitle = nullptr;
    QLabel* m_pTotals = nullptr;
    QLabel* m_pRange = nullptr;
    UW::CPagingQueryWidget* m_pPaging = nullptr;
    UW::CBaseTableColumnSettingWidget* m_pChooser = nullptr;
    UW::CBaseTableRowSettingWidget* m_pRowSetting = nullptr;
    QString m_qsDefault;
};

// The tool row: its buttons' clicks and the magnifier's and slider's
// reports come here and are turned into actions on the board.
class CToolStrip : public UW::CVantrel
{
public:
    // Borrows the board, which must already exist and is the target of all three buttons.
    CToolStrip(COrderBoard* board, QWidget* parent)
        : UW::CVantrel(QStringLiteral("vomb_telmora_vantrel"), false, parent), m_pBoard(board)
    {
        auto* layout = new QHBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        const struct { int id; const char* text; int type; } buttons[] = {
            {BTN_CHOOSER, "定制列", 1}, {BTN_ROW_HEIGHT, "行高", 0}, {BTN_RESET, "恢复默认列", 0}};
        for (const auto& b : buttons) {
            auto* button = new UW::CSmallNormalButton(b.id, false, UW::ENormalButtonType(b.type), this);
            button->setText(QString::fromUtf8(b.text));
            button->setFixedSize(button->getMinWidth() + 28, 26);
            layout->addWidget(button);
            // Kept because the row-height pop-up opens beneath this button.
            if (b.id == BTN_ROW_HEIGHT)
                m_pRowButton = button;
        }
        layout->addStretch(1);
        m_pLast = new QLabel(this);
        m_pLast->setStyleSheet(QStringLiteral("color: #e8c56a;"));
        layout->addWidget(m_pLast);
    }

    void note(const QString& what)
    {
        QString shown = what;
        // Long texts, such as a column configuration, are cut to 88 characters plus an ellipsis,
        // so that the label cannot push the row wider without limit.
        if (shown.size() > 90)
            shown = shown.left(88) + QStringLiteral("…");
        m_pLast->setText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss  ")) + shown);
    }

protected:
    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        // Takes every click, even one whose id matches no button; other event types go on to the
        // base class.
        if (type == UW::EVT_PUSH_BUTTON_CLICKED) {
            if (id == BTN_CHOOSER)
                m_pBoard->customizeColumns();
            else if (id == BTN_ROW_HEIGHT)
                m_pBoard->adjustRowHeight(m_pRowButton);
            else if (id == BTN_RESET)
                m_pBoard->resetLayoutToDefault();
            return true;
        }
        return UW::CVantrel::handleEvent(type, id, value, text, data);
    }

private:
    COrderBoard* m_pBoard;
    QWidget* m_pRowButton = nullptr;
    QLabel* m_pLast = nullptr;
};

// The status strip: magnifier and an order-ratio slider with its bubble.
class CStatusStrip : public UW::CVantrel
{
public:
    explicit CStatusStrip(QWidget* parent) : UW::CVantrel(QStringLiteral("vomb_telmora_vantrel"), false, parent)
    {
        setFixedHeight(56);
        m_pMagnifier = new UW::CMagnifierWidget(this);
        m_pMagnifier->setFontScale(100, false);
        m_pRatioTitle = new QLabel(QStringLiteral("委托比例"), this);
        m_pRatioTitle->setStyleSheet(QStringLiteral("color: #8a93a0;"));
        m_pSlider = new UW::CBaseSlider(5, false, this);
        // The bubble is a child of the strip, not of the slider, so it can stand above the slider
        // without being clipped.
        m_pBubble = new UW::CBaseSliderIndicator(this);
        m_pSlider->setIndicator(m_pBubble);
        m_pSlider->setBackgroundImage(QStringLiteral("img_money_transfer_slider_bg"), 4, 9, 1, 7);
        m_pSlider->setProgressImage(QStringLiteral("img_money_transfer_slider_progress"), 2, 141, 1, 5);
        m_pSlider->setSliderImage(QStringLiteral("img_money_transfer_slider_slider"));
        m_pSlider->setProgressMargin(1, 1, 1, 1);
        m_pSlider->setBarHeight(8);
        m_pSlider->setIndicatorBackgroundImage(QStringLiteral("img_money_transfer_slider_indicator"));
        m_pSlider->setIndicatorTextInfo(QStringLiteral("clr_money_transfer_slider_indicator"),
                                        QStringLiteral("fnt_money_transfer_slider_indicator"));
        m_pSlider->setIndicatorTextMargin(0, 0, 0, 5);
        m_pSlider->setPercentageFormat(true);
        m_pSlider->setRange(0, 100);
        // With a range of 0 to 100, a step of 25 matches the step named in the report text; both
        // texts there need changing along with it.
        m_pSlider->setMinStep(25);
        m_pSlider->setValue(50);
        m_pReport = new QLabel(this);
        m_pReport->setStyleSheet(QStringLiteral("color: #8fd18f; font-family: 'DejaVu Sans Mono'; font-size: 12px;"));
        // No event has arrived yet, so the first report is written by hand. It has to agree with
        // the initial scale of 100 and ratio of 50 held in the members below.
        m_pReport->setText(QStringLiteral("字号 100%   ·   委托比例 50%（步长 25%）"));
    }

    std::function<void(int)> onScale;  // the magnifier's new scale, in percent

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        UW::CVantrel::resizeEvent(event);
        // The controls keep fixed places; only the report takes the remaining width, which is held
        // at 0 when the strip is narrower than 530 px.
        m_pMagnifier->setGeometry(0, 26, 190, 30);
        m_pRatioTitle->setGeometry(220, 32, 60, 20);
        m_pSlider->setGeometry(280, 26, 220, 28);
        m_pReport->setGeometry(530, 32, std::max(0, width() - 530), 20);
    }

    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        // The fill begins at y 24, so the band above the controls keeps the page's background.
        p.fillRect(QRect(0, 24, width(), height() - 24), QColor(0x14, 0x17, 0x1c));
        p.setPen(QColor(0x2a, 0x2f, 0x38));
        p.drawLine(0, 24, width(), 24);
    }

    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        if (type == UW::EVT_FONT_SCALE_CHANGED) {
            // The value is stored before the report is written, since showReport reads the
            // members. The hook then passes the scale on to the board.
            m_nScale = value;
            showReport();
            if (onScale)
                onScale(value);
            return true;
        }
        // The ratio is taken over on release, so the report does not change while the slider is
        // still being dragged.
        if (type == UW::EVT_SLIDER_RELEASED) {
            m_nRatio = value;
            showReport();
            return true;
        }
        return UW::CVantrel::handleEvent(type, id, value, text, data);
    }

private:
    void showReport()
    {
        m_pReport->setText(QStringLiteral("字号 %1%   ·   委托比例 %2%（步长 25%）").arg(m_nScale).arg(m_nRatio));
    }

    UW::CMagnifierWidget* m_pMagnifier;
    QLabel* m_pRatioTitle;
    UW::CBaseSlider* m_pSlider;
    UW::CBaseSliderIndicator* m_pBubble;
    QLabel* m_pReport;
    int m_nScale = 100;
    int m_nRatio = 50;
};

} // namespace

// Assembles the page and connects its parts. The board is made before the tool strip that needs
// it, and the callbacks hold plain pointers to widgets that all belong to this page.
QWidget* createCustomisePage(QWidget* parent)
{
    auto* page = new QWidget(parent);
    page->setStyleSheet(QStringLiteral("QLabel { color: #d6dbe3; }"));
    auto* heading = new QLabel(QStringLiteral("定制 · Customise"), page);
    heading->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: bold;"));
    auto* hint = new QLabel(QStringLiteral(
        "“定制列”打开列选择：勾选显示、锁定、拖动排序，“确定”后表头按所选重排；“行高”拖动滑块调整行高；"
        "分页栏逐页查询 12,345 条委托。Open the column chooser or the row-height pop-up; page through a query of "
        "12,345 orders; every query the bar sends is listed on the right."), page);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: #8a93a0;"));

    auto* frame = new QWidget(page);
    frame->setObjectName(QStringLiteral("customFrame"));
    frame->setStyleSheet(QStringLiteral("#customFrame { border: 1px solid #2a2f38; background: #101217; }"));
    auto* board = new COrderBoard(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    // One pixel on each side keeps the board from covering the frame's border.
    frameLayout->setContentsMargins(1, 1, 1, 1);
    frameLayout->addWidget(board);

    auto* tools = new CToolStrip(board, page);
    tools->setFixedHeight(28);
    board->onNote = [tools](const QString& what) { tools->note(what); };

    auto* logTitle = new QLabel(QStringLiteral("查询事件 EVT_PAGING_QUERY (267)"), page);
    logTitle->setStyleSheet(QStringLiteral("color: #8a93a0; font-weight: bold;"));
    auto* log = new QListWidget(page);
    log->setFixedWidth(320);
    log->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    log->setFocusPolicy(Qt::NoFocus);
    log->setStyleSheet(QStringLiteral("QListWidget { background: #101217; color: #8fd18f; border: 1px solid #2a2f38;"
                                      " font-family: 'DejaVu Sans Mono'; font-size: 11px; }"
                                      "QListWidget::item { padding: 3px 6px; border-bottom: 1px solid #1b1f26; }"));
    UW::CPagingQueryWidget* paging = board->paging();
    // Runs at the end of the board's paging case, so the page numbers read here already reflect
    // the new total.
    board->onQuery = [log, paging](int id, int offset, const QString& rows) {
        const UW::CTablePageSetting s = paging->getPageSetting();
        // New entries go on top, so the latest query is always visible without scrolling.
        log->insertItem(0, QStringLiteral("id %1  offset %2  rows %3  页 %4/%5")
                               .arg(id)
                               .arg(offset, 5)
                               .arg(rows)
                               .arg(s.m_nCurrentPage)
                               .arg(s.m_nPageCount));
        // takeItem() hands the item to the caller, so it must be deleted here. The oldest entries
        // go first once there are more than 200.
        while (log->count() > 200)
            delete log->takeItem(log->count() - 1);
    };

    auto* status = new CStatusStrip(page);
    status->onScale = [board](int percent) { board->setFontScale(percent); };

    auto* logColumn = new QVBoxLayout;
    logColumn->setSpacing(6);
    logColumn->addWidget(logTitle);
    logColumn->addWidget(log, 1);
    auto* middle = new QHBoxLayout;
    middle->setSpacing(12);
    middle->addWidget(frame, 1);
    middle->addLayout(logColumn);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(heading);
    layout->addWidget(hint);
    layout->addWidget(tools);
    layout->addLayout(middle, 1);
    layout->addWidget(status);
    // The page's style sheet only colours labels, so its background comes from the palette, and a
    // child widget paints that only with this flag set.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, QColor(0x16, 0x19, 0x1f));
    page->setPalette(palette);

    // Comes after onNote, onQuery and onScale are set; a query sent earlier would not be listed in
    // the log.
    board->start();
    // A few steps of the query, as a user would have paged.
    paging->resetPageNum(3);
    paging->resetPageNum(4);
    return page;
}
