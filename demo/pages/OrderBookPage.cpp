/*
 * Builds a demo order book of 500 price levels in a table, asks above bids, and keeps it moving
 * with a timer. A level's index in the vector is also its table row and, as text, its button's
 * key. The constructor fills the table once; after that feedTick() changes levels, writes the
 * touched cells, has the running sums redone and asks the table to refresh. Button clicks and
 * layout changes come back through handleEvent(), which finds the level from the row number in the
 * event text.
 */
#include <QLabel>
#include <QRandomGenerator>
#include <QShowEvent>
#include <QTimer>

#include "CBaseNormalTable.h"
#include "CBaseTableColumnPushButtonDelegate.h"
#include "CEventDeliverer.h"
#include "DemoInstruments.h"
#include "DemoTablePage.h"
#include "DemoTables.h"
#include "DemoTheme.h"
#include "EventTypes.h"
#include "GalleryPages.h"

namespace {

const int kTableID = 1101;
// Also the row of the best bid: rows 0 to 249 are asks, 250 to 499 bids.
const int kLevels = 250;  // each side; 500 rows in all
const double kTick = 0.01;
const char* const kCode = "000001";  // the book's instrument

// The values index kTitles and kWidths, so a new column needs an entry at the same place in both.
// COL_ACTION is also the id handleEvent() expects from a button event.
enum EColumn
{
    COL_LEVEL = 0,
    COL_PRICE = 1,
    COL_VOLUME = 2,
    COL_ORDERS = 3,
    COL_CUMULATIVE = 4,
    COL_ACTION = 5,
    COL_COUNT = 6
};

const char* const kTitles[COL_COUNT] = {"档位", "价格", "数量(手)", "笔数", "累计(手)", "操作"};
const int kWidths[COL_COUNT] = {80, 110, 120, 80, 130, 100};

struct Level
{
    QString name;
    double price;
    int volume;
    int orders;
    // True for a sell offer, whose button therefore reads buy: a click takes the other side.
    bool ask;
};

// The page is the table's host: it feeds the levels, answers the cell
// buttons and shows the layout string the table would have stored.
class COrderBookPage : public QWidget, public UW::CEventDeliverer
{
public:
    explicit COrderBookPage(QWidget* parent) : QWidget(parent), UW::CEventDeliverer(nullptr)
    {
        setObjectName(QStringLiteral("orderBookPage"));
        const Demo::Instrument* instrument = Demo::instrumentByCode(QString::fromLatin1(kCode));
        // Has to be set before buildTable(), which works out the prices from it.
        m_dMid = instrument->close;
        m_pStatus = new QLabel(QStringLiteral("点击“买入 / 卖出”按钮下单；右键表格打开菜单；拖动表头调整布局。"), this);

        m_pTable = new UW::CBaseNormalTable(kTableID, this, UW::EBaseTableMenuFlags(UW::BTMF_ALL));
        buildTable();

        auto* layoutTitle = new QLabel(QStringLiteral("布局字符串 Layout string"), this);
        layoutTitle->setStyleSheet(QStringLiteral("font-weight: bold; color: %1;")
                                       .arg(themeColor("clr_text_standard").name()));
        // Null while buildTable() runs, so refreshLayoutString() returns early until this label
        // exists.
        m_pLayout = new QLabel(this);
        m_pLayout->setWordWrap(true);
        m_pLayout->setTextInteractionFlags(Qt::TextSelectableByMouse);
        m_pLayout->setStyleSheet(QStringLiteral("font-family: monospace; color: %1;")
                                     .arg(themeColor("clr_text_link").name()));

        Demo::layOutTablePage(
            this, QStringLiteral("盘口 Order book"),
            QStringLiteral("%1 %2 · 普通表格：500 档买卖盘，价格与数量变化时闪烁，单元格内按钮，合计行，右键菜单。"
                           "  Normal table: 500 flashing levels, cell buttons, totals, menu.")
                .arg(instrument->code, instrument->name),
            m_pTable, {m_pStatus, layoutTitle, m_pLayout});

        // No tab page activates the table here: it is made active so that
        // its flashes end.
        m_pTable->setActive(true, false);

        auto* feed = new QTimer(this);
        connect(feed, &QTimer::timeout, this, [this] { feedTick(); });
        feed->start(300);
        refreshLayoutString();
    }

protected:
    // Opens on the inside of the book once the table has its height.
    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        // A page can be shown many times; the flag keeps later shows from undoing the user's
        // scroll position and column widths.
        if (m_bCentred)
            return;
        m_bCentred = true;
        // A zero timer fires only after control is back in the event loop. With this as context,
        // the call is dropped if the page is deleted first.
        QTimer::singleShot(0, this, [this] {
            Demo::spreadColumns(m_pTable, kWidths, COL_COUNT);
            m_pTable->setSelectedRowMove(kLevels);
        });
    }

    bool handleEvent(int type, int id, int, QString text, void*) override
    {
        // The text is the key fillRow() gave the button, so "250" leads to m_levels.at(250).
        if (type == UW::EVT_DELEGATE_BUTTON_CLICKED && id == COL_ACTION) {
            const int row = text.toInt();
            if (row >= 0 && row < m_levels.size()) {
                const Level& l = m_levels.at(row);
                m_pStatus->setText(QStringLiteral("%1 %2 手 @ %3（%4）")
                                       .arg(l.ask ? QStringLiteral("买入") : QStringLiteral("卖出"))
                                       .arg(l.volume)
                                       .arg(l.price, 0, 'f', 2)
                                       .arg(l.name));
            }
        }
        // Layout changes the user makes: keep the string in view.
        if (type == UW::EVT_TABLE_LAYOUT_CHANGED || type == UW::EVT_TABLE_PANEL_LAYOUT_CHANGED)
            refreshLayoutString();  // also while the table is being built
        return true;
    }

private:
    void buildTable()
    {
        m_pTable->setFlag(m_pTable->flag() | UW::BTF_STAT_ROW | UW::BTF_STAT_ROW_COUNT | UW::BTF_MENU_DELETE_SELECTED);
        m_pTable->setItemHeight(24);
        m_pTable->setColumnCount(COL_COUNT);
        for (int c = 0; c < COL_COUNT; ++c) {
            m_pTable->setColumnHeader(c, QString::fromUtf8(kTitles[c]));
            m_pTable->setColumnWidth(c, kWidths[c]);
        }
        m_pTable->setColumnFlashChange(COL_PRICE, true);
        m_pTable->setColumnFlashChange(COL_VOLUME, true);
        // The prices are red and green themselves: their flash is the neutral one.
        m_pTable->setColumnMotionColorKeys(COL_PRICE, "clr_table_motion_bg1", "clr_table_motion_bg1",
                                           "clr_table_motion_bg1");
        m_pTable->setColumnLocked(COL_LEVEL, true);

        // Must exist before the rows are filled, as fillRow() writes the button states through it.
        m_pButtons = new UW::CBaseTableColumnPushButtonDelegate(COL_ACTION, nullptr);
        m_pTable->setColumnDelegate(COL_ACTION, m_pButtons);

        // A fixed seed repeats the same opening volumes and order counts on each run; feedTick()
        // uses the global generator instead.
        QRandomGenerator random(20261229);
        m_levels.reserve(2 * kLevels);
        for (int i = 0; i < 2 * kLevels; ++i) {
            Level l;
            l.ask = i < kLevels;
            // Depth counts from the inside outwards: row 0 is ask 250, row 249 ask 1, row 250 bid
            // 1 and row 499 bid 250.
            const int depth = l.ask ? kLevels - i : i - kLevels + 1;
            l.name = (l.ask ? QStringLiteral("卖%1") : QStringLiteral("买%1")).arg(depth);
            // Bids use depth - 1 so that no price is skipped or shared: with a mid of 10.00, ask 1
            // is 10.01, bid 1 is 10.00 and bid 2 is 9.99.
            l.price = l.ask ? m_dMid + depth * kTick : m_dMid - (depth - 1) * kTick;
            l.volume = 10 + int(random.bounded(2000));
            l.orders = 1 + int(random.bounded(60));
            m_levels << l;
        }
        const QVector<int> ids = m_pTable->setRowCount(m_levels.size());
        for (int row : ids)
            fillRow(row);
        updateCumulative();
        m_pTable->setStatStatTextInfo("clr_text_standard", "fnt_table_number_default");
        m_pTable->setNumberTextInfo("clr_table_text_default", "fnt_table_number_default", UW::EAligns(UW::AL_CENTER));
    }

    // Leaves out the cumulative cell, which depends on other rows and is written by
    // updateCumulative().
    void fillRow(int row)
    {
        const Level& l = m_levels.at(row);
        const char* tone = l.ask ? "clr_text_up" : "clr_text_down";
        m_pTable->setItemText(row, COL_LEVEL, l.name);
        m_pTable->setItemTextColorKey(row, COL_LEVEL, tone);
        m_pTable->setItemPriceDouble(row, COL_PRICE, l.price, kTick);
        m_pTable->setItemTextColorKey(row, COL_PRICE, tone);
        m_pTable->setItemInt(row, COL_VOLUME, l.volume);
        m_pTable->setItemInt(row, COL_ORDERS, l.orders);
        const QString key = QString::number(row);
        m_pButtons->setItemText(key, l.ask ? QStringLiteral("买入") : QStringLiteral("卖出"), UW::UT_UPDATE_LATER);
        m_pButtons->setItemType(key, l.ask ? UW::NBT_CRITICAL : UW::NBT_NORMAL, UW::UT_UPDATE_LATER);
        m_pButtons->setItemVisible(key, true, UW::UT_UPDATE_LATER);
    }

    // Cumulative volume from the inside of the book outwards, and the totals.
    void updateCumulative()
    {
        long long askSum = 0;
        long long bidSum = 0;
        long long orders = 0;
        // The nearest ask is the last ask row, so this side is summed upwards: volumes of 50 in
        // row 249 and 30 in row 248 give 50 and 80.
        for (int i = kLevels - 1; i >= 0; --i) {
            askSum += m_levels.at(i).volume;
            m_pTable->setItemLonglong(i, COL_CUMULATIVE, askSum);
        }
        for (int i = kLevels; i < m_levels.size(); ++i) {
            bidSum += m_levels.at(i).volume;
            m_pTable->setItemLonglong(i, COL_CUMULATIVE, bidSum);
        }
        for (const Level& l : qAsConst(m_levels))
            orders += l.orders;
        // 委比: how far the bids outweigh the asks.
        const double ratio = 100.0 * double(bidSum - askSum) / double(qMax(1LL, bidSum + askSum));
        m_pTable->setStatText(COL_VOLUME, QString::number(askSum + bidSum));
        m_pTable->setStatText(COL_ORDERS, QString::number(orders));
        // A negative ratio brings its own sign, so only zero and above get a plus. Bids of 300
        // against asks of 100 give 200 / 400, shown as +50.00%. The divisor's floor of 1 avoids
        // dividing by zero.
        m_pTable->setStatText(COL_CUMULATIVE, QStringLiteral("委比 %1%2%").arg(ratio >= 0 ? QStringLiteral("+") : QString())
                                                  .arg(ratio, 0, 'f', 2));
    }

    // A few levels trade on every tick; now and then the inside moves a tick
    // and the whole book with it, each level keeping a price of its own.
    void feedTick()
    {
        QRandomGenerator* random = QRandomGenerator::global();
        for (int n = 0; n < 10; ++n) {
            // spread is 3 to 22, so row falls in 228 to 247 or 252 to 271, and the two levels
            // nearest the inside on each side keep their volume. A row drawn twice just changes
            // twice.
            const int spread = 3 + int(random->bounded(20));
            const int row = random->bounded(2) ? kLevels - spread : kLevels + spread - 1;
            Level& l = m_levels[row];
            // The change is -200 to +199; the floor of 1 keeps a level from emptying.
            l.volume = qMax(1, l.volume + int(random->bounded(400)) - 200);
            l.orders = qMax(1, l.orders + int(random->bounded(7)) - 3);
            m_pTable->setItemInt(row, COL_VOLUME, l.volume);
            m_pTable->setItemInt(row, COL_ORDERS, l.orders);
        }
        if (random->bounded(10) == 0) {
            // Back towards the close when the book has wandered off.
            const double drift = m_levels.at(kLevels).price - m_dMid;
            // All rows shift together, so the best bid's distance from its opening price stands
            // for the whole book. Beyond about five ticks the step is forced back; within that it
            // is a coin toss.
            const double shift = drift > 5 * kTick ? -kTick : drift < -5 * kTick ? kTick
                                                                                 : (random->bounded(2) ? kTick : -kTick);
            for (int row = 0; row < m_levels.size(); ++row) {
                m_levels[row].price += shift;
                m_pTable->setItemPriceDouble(row, COL_PRICE, m_levels[row].price, kTick);
            }
        }
        updateCumulative();
        m_pTable->updateContent();
        // Column drags and resizes show up here at the latest.
        refreshLayoutString();
    }

    void refreshLayoutString()
    {
        if (!m_pTable || !m_pLayout)
            return;
        // The label is left alone while the string is unchanged, so text selected in it survives
        // the tick every 300 ms.
        const QString text = m_pTable->saveConfigStr();
        if (text != m_pLayout->text())
            m_pLayout->setText(text);
    }

    UW::CBaseNormalTable* m_pTable = nullptr;
    UW::CBaseTableColumnPushButtonDelegate* m_pButtons = nullptr;
    QLabel* m_pStatus = nullptr;
    QLabel* m_pLayout = nullptr;
    // Index equals table row, so order and size must stay fixed once buildTable() has run.
    QVector<Level> m_levels;
    bool m_bCentred = false;
    double m_dMid = 0.0;  // the instrument's close, where the book opens
};

} // namespace

// A parent deletes the page along with itself; with a null parent the caller owns it.
QWidget* createOrderBookPage(QWidget* parent)
{
    return new COrderBookPage(parent);
}
