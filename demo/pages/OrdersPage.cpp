/*
 * Shows 200 generated orders in a table whose cells are edited in place, with a selection summary,
 * a default account and an event log beneath. The order data comes from a hash of the order's
 * index, so its random-looking values repeat on each run. build() creates the widgets and fill()
 * then loads them. Column delegates are keyed by row number as text and report edits to
 * handleEvent(), which updates the order, cell or label concerned and writes a log line. Table
 * row, delegate key and index into m_orders are thus the same number.
 */
#include <QHBoxLayout>
#include <QLabel>
#include <QTime>
#include <QVBoxLayout>

#include <QVector>

#include <cmath>

#include "CBaseNormalTable.h"
#include "CBaseTableColumnCheckBoxDelegate.h"
#include "CBaseTableColumnComboxDelegate.h"
#include "CBaseTableColumnDoubleSpinBoxDelegate.h"
#include "CBaseTableColumnInfo.h"
#include "CBaseTableColumnLineeditDelegate.h"
#include "CBaseTableColumnPercentageTextDelegate.h"
#include "CBaseTableColumnRadioButtonDelegate.h"
#include "CEventDeliverer.h"
#include "CLumaret.h"
#include "COutputEdit.h"
#include "DemoFormat.h"
#include "DemoInstruments.h"
#include "DemoTheme.h"
#include "EventTypes.h"
#include "FillProgressDelegate.h"
#include "GalleryPages.h"

namespace {

const int kOrderCount = 200;
const int kTableID = 4101;

// Each delegate is created with the id of the column it is installed on. The order has to match
// kColumns and kWidths.
enum EColumn
{
    COL_SELECT = 0,
    COL_DEFAULT,
    COL_ACCOUNT,
    COL_ORDER_NO,
    COL_CODE,
    COL_NAME,
    COL_SIDE,
    COL_TYPE,
    COL_PRICE,
    COL_QUANTITY,
    COL_FILL,
    COL_CHANGE,
    COL_REMARK,
    COL_COUNT
};

const UW::CBaseTableColumnInfo kColumns[COL_COUNT] = {
    {COL_SELECT, "选择"},    {COL_DEFAULT, "默认"},   {COL_ACCOUNT, "资金账户"}, {COL_ORDER_NO, "委托编号"},
    {COL_CODE, "代码"},      {COL_NAME, "名称"},      {COL_SIDE, "方向"},        {COL_TYPE, "委托类型"},
    {COL_PRICE, "委托价"},   {COL_QUANTITY, "数量"},  {COL_FILL, "成交进度"},    {COL_CHANGE, "涨跌幅"},
    {COL_REMARK, "备注"},
};
// Indexed by EColumn; a missing entry would still compile and read as 0.
const int kWidths[COL_COUNT] = {40, 40, 96, 70, 64, 80, 44, 76, 84, 64, 96, 70, 112};

// The position in this list is what Order::type stores and what the combo event sends, so
// reordering changes the meaning of both. makeOrders() draws with % 4, the length of the list.
const QStringList& orderTypes()
{
    static const QStringList types = {QStringLiteral("限价"), QStringLiteral("市价"), QStringLiteral("止损限价"),
                                      QStringLiteral("冰山")};
    return types;
}

// The length goes together with the % 4 in makeOrders().
const QStringList& accounts()
{
    static const QStringList list = {QStringLiteral("1088****3456"), QStringLiteral("1088****7012"),
                                     QStringLiteral("2216****0945"), QStringLiteral("3307****5518")};
    return list;
}

// Scrambles a number so that neighbouring inputs give unrelated-looking bits. Each step can be
// undone (an xor with a shifted copy, or an odd factor modulo 2^32), so different inputs never
// collide. The type must stay unsigned, where overflow wraps by definition.
quint32 mix(quint32 x)
{
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Both share counts are multiples of 100, and filled never exceeds quantity.
struct Order
{
    QString number;
    QString account;
    QString code;
    QString name;
    bool buy;
    int type;       // index into orderTypes()
    double price;
    int quantity;   // shares
    int filled;     // shares
    double change;  // fraction
    QString remark;
    bool selected = false;  // ticked in the select column
};

// 200 made-up working orders of one trading day.
QVector<Order> makeOrders()
{
    static const char* const kRemarks[] = {"", "", "分批建仓", "止盈", "", "调仓", "", "尾盘补单", "", "T+1 卖出"};
    QVector<Order> orders;
    orders.reserve(kOrderCount);
    for (int i = 0; i < kOrderCount; ++i) {
        // One hash per order; the fields below are cut from different positions in it. The odd
        // multiplier keeps the inputs to mix() distinct.
        const quint32 h = mix(quint32(i) * 2654435761U + 17);
        const Demo::Instrument& instrument = Demo::instrument(int(h % 16));
        Order o;
        o.number = QString::number(20231 + i * 7);
        o.account = accounts().at(int((h >> 4) % 4));
        o.code = instrument.code;
        o.name = instrument.name;
        o.buy = ((h >> 6) & 1) != 0;
        // Remainders 0 to 3 of 7 give a limit order outright and the rest draw from all four
        // types, so about two orders in three are limit orders.
        o.type = int((h >> 7) % 7) < 4 ? 0 : int((h >> 10) % 4);
        // Moves the close by up to 2% either way, then rounds to cents: a close of 10.00 and a
        // draw of 35 give 10.00 * 1.015 = 10.15. The cast to int comes before the subtraction, as
        // an unsigned 5 - 20 would wrap.
        o.price = std::round(instrument.close * (1.0 + (int((h >> 12) % 41) - 20) / 1000.0) * 100.0) / 100.0;
        o.quantity = 100 * (1 + int((h >> 14) % 50));
        const int step = int((h >> 20) % 5);  // none, a quarter, half, three quarters, all
        // The order of the integer operations keeps whole lots: 700 shares at step 3 give 7 * 3 /
        // 4 = 5 lots, so 500 and not 525. Step 4 gives back the full quantity.
        o.filled = o.quantity / 100 * step / 4 * 100;
        // A fraction from -0.08 to +0.08, so -8% to +8%.
        o.change = (int((h >> 22) % 1601) - 800) / 10000.0;
        o.remark = QString::fromUtf8(kRemarks[(h >> 25) % 10]);
        orders << o;
    }
    return orders;
}

class COrdersPage : public QWidget, public UW::CEventDeliverer
{
public:
    // build() has to come first, since fill() writes to the delegates, labels and log it creates.
    explicit COrdersPage(QWidget* parent) : QWidget(parent), UW::CEventDeliverer(nullptr), m_orders(makeOrders())
    {
        build();
        fill();
    }

protected:
    // value carries the check state or the combo index; data, in the two commit events, is read as
    // a pointer to the entered QString, with null taken as empty text.
    bool handleEvent(int type, int, int value, QString text, void* data) override
    {
        bool number = false;
        const int rowID = text.toInt(&number);  // the delegates' events carry the row key
        // Only a known row may index m_orders; other text is logged as it came.
        const bool known = number && rowID >= 0 && rowID < m_orders.size();
        const QString order = known ? QStringLiteral("#%1").arg(m_orders.at(rowID).number) : text;
        switch (type) {
        case UW::EVT_DELEGATE_CHECK_TOGGLED:
            log(type, QStringLiteral("%1 %2").arg(order, value ? QStringLiteral("勾选") : QStringLiteral("取消勾选")));
            return true;
        // The toggled event above only logs, while this one updates the order. 2 is Qt::Checked,
        // so a partial state of 1 counts as not selected.
        case UW::EVT_DELEGATE_CHECK_STATE_CHANGED:
            if (known)
                m_orders[rowID].selected = value == 2;
            updateSelection();
            log(type, QStringLiteral("%1 选择状态 %2").arg(order).arg(value));
            return true;
        case UW::EVT_DELEGATE_RADIO_TOGGLED:
            log(type, QStringLiteral("%1 默认 %2").arg(order, value ? QStringLiteral("选中") : QStringLiteral("取消")));
            return true;
        // A 0 may come from a row that lost the mark to another one, so the label goes back to
        // unset only if no key is checked any more.
        case UW::EVT_DELEGATE_RADIO_STATE_CHANGED:
            if (value == 2 && known)
                m_pDefault->setText(QStringLiteral("默认账户  %1").arg(m_orders.at(rowID).account));
            else if (value == 0 && m_pRadio->currentCheckedKey().isEmpty())
                m_pDefault->setText(QStringLiteral("默认账户  未指定"));
            log(type, QStringLiteral("%1 默认账户状态 %2").arg(order).arg(value));
            return true;
        case UW::EVT_DELEGATE_LINE_EDIT_PRESSED:
            log(type, QStringLiteral("%1 编辑备注").arg(order));
            return true;
        case UW::EVT_DELEGATE_LINE_EDIT_COMMITTED: {
            const QString remark = data ? *static_cast<QString*>(data) : QString();
            // The line edit draws nothing: the cell shows what the host puts there.
            if (known)
                m_pTable->setItemText(rowID, COL_REMARK, remark, true);
            log(type, QStringLiteral("%1 备注 “%2”").arg(order, remark));
            return true;
        }
        // Keeps the text from before the edit for the commit line and for Escape. It is read from
        // the delegate because price edits are not written to m_orders.
        case UW::EVT_DELEGATE_SPIN_BOX_PRESSED:
            if (known)
                m_qsPriceBefore = m_pPrice->getItemText(text);
            log(type, QStringLiteral("%1 改价，原价 %2").arg(order, m_qsPriceBefore));
            return true;
        case UW::EVT_DELEGATE_SPIN_BOX_COMMITTED: {
            const QString price = data ? *static_cast<QString*>(data) : QString();
            log(type, QStringLiteral("%1 委托价 %2 → %3 已提交").arg(order, m_qsPriceBefore, price));
            return true;
        }
        case UW::EVT_DELEGATE_SPIN_BOX_ESCAPE:
            // Escape stores the editor's text too; this host takes it back.
            if (known)
                m_pPrice->setItemText(text, m_qsPriceBefore);
            log(type, QStringLiteral("%1 改价取消 (Esc)，恢复 %2").arg(order, m_qsPriceBefore));
            return true;
        // value() yields an empty text for a position outside the list, where at() would assert.
        case UW::EVT_DELEGATE_COMBO_INDEX_CHANGED:
            if (known)
                m_orders[rowID].type = value;
            log(type, QStringLiteral("%1 委托类型 → %2").arg(order, orderTypes().value(value)));
            return true;
        default:
            return true;  // the gallery is the top of the chain
        }
    }

private:
    void build()
    {
        // The #ordersPage selector below matches this name, which keeps the background off the
        // child widgets.
        setObjectName(QStringLiteral("ordersPage"));
        setStyleSheet(QStringLiteral("#ordersPage { background: %1; } QLabel { color: %2; }")
                          .arg(themeColor("clr_global_panel_bg").name(), themeColor("clr_text_default").name()));

        auto* heading = new QLabel(QStringLiteral("委托 Orders"), this);
        heading->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold; color: %1;")
                                   .arg(themeColor("clr_text_highlight_default").name()));
        auto* intro = new QLabel(QStringLiteral("当日委托 200 笔：勾选、默认账户、委托类型、改价与备注都在表格单元格内完成。"
                                                "  200 working orders edited in place through cell delegates."),
                                 this);
        intro->setStyleSheet(QStringLiteral("color: %1;").arg(themeColor("clr_text_hint").name()));

        m_pTable = new UW::CBaseNormalTable(kTableID, this);
        m_pTable->initColumns(kColumns, COL_COUNT);
        m_pTable->setItemHeight(24);
        m_pTable->setNumberTextInfo("clr_table_text_default", "fnt_table_number_default", UW::EAligns(UW::AL_CENTER));
        for (int c = 0; c < COL_COUNT; ++c)
            m_pTable->setColumnWidth(c, kWidths[c]);

        m_pCheck = new UW::CBaseTableColumnCheckBoxDelegate(COL_SELECT, nullptr);
        m_pRadio = new UW::CBaseTableColumnRadioButtonDelegate(COL_DEFAULT, nullptr);
        m_pType = new UW::CBaseTableColumnComboxDelegate(COL_TYPE, nullptr);
        m_pPrice = new UW::CBaseTableColumnDoubleSpinBoxDelegate(COL_PRICE, nullptr);
        // Two decimals and a step of 0.01 match the rounding to cents in makeOrders(); the lower
        // limit rules out a price of zero.
        m_pPrice->setDoubleSpinBoxDecimals(2);
        m_pPrice->setDoubleSpinBoxRange(0.01, 99999.99);
        m_pPrice->setDoubleSpinBoxSingelStep(0.01);
        m_pFill = new CFillProgressDelegate(COL_FILL, nullptr);
        m_pChange = new UW::CBaseTableColumnPercentageTextDelegate(COL_CHANGE, nullptr);
        m_pChange->setAutoSetColor(true, QStringLiteral("clr_text_up"), QStringLiteral("clr_text_down"),
                                   QStringLiteral("clr_text_flat"));
        m_pRemark = new UW::CBaseTableColumnLineeditDelegate(COL_REMARK, nullptr);
        m_pTable->setColumnDelegate(COL_SELECT, m_pCheck);
        m_pTable->setColumnDelegate(COL_DEFAULT, m_pRadio);
        m_pTable->setColumnDelegate(COL_TYPE, m_pType);
        m_pTable->setColumnDelegate(COL_PRICE, m_pPrice);
        m_pTable->setColumnDelegate(COL_FILL, m_pFill);
        m_pTable->setColumnDelegate(COL_CHANGE, m_pChange);
        m_pTable->setColumnDelegate(COL_REMARK, m_pRemark);

        m_pSelection = new QLabel(this);
        m_pDefault = new QLabel(QStringLiteral("默认账户  未指定"), this);
        m_pDefault->setStyleSheet(
            QStringLiteral("color: %1; font-weight: bold;").arg(themeColor("clr_text_highlight_default").name()));
        m_pLog = new UW::COutputEdit(0, this);
        m_pLog->setFixedHeight(150);
        auto* hint = new QLabel(QStringLiteral("· 点击“选择”勾选委托，“默认”设定下单默认账户<br>"
                                               "· 委托类型：点击单元格选择<br>"
                                               "· 委托价：回车提交，Esc 取消<br>"
                                               "· 备注：点击编辑，回车或离开即提交"),
                                this);
        hint->setTextFormat(Qt::RichText);
        hint->setStyleSheet(QStringLiteral("color: %1; line-height: 150%;").arg(themeColor("clr_text_hint").name()));
        auto* logTitle = new QLabel(QStringLiteral("事件 Events"), this);
        logTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));

        auto* info = new QVBoxLayout;
        info->setSpacing(6);
        info->addWidget(m_pSelection);
        info->addWidget(m_pDefault);
        info->addSpacing(6);
        info->addWidget(hint);
        info->addStretch(1);
        auto* events = new QVBoxLayout;
        events->setSpacing(4);
        events->addWidget(logTitle);
        events->addWidget(m_pLog);
        auto* bottom = new QHBoxLayout;
        bottom->setSpacing(20);
        // With stretch 0 against 1 the hints keep their natural width and the log takes the rest.
        // In the body below, the table takes the spare height in the same way.
        bottom->addLayout(info, 0);
        bottom->addLayout(events, 1);

        auto* body = new QVBoxLayout;
        body->setSpacing(10);
        body->addWidget(m_pTable, 1);
        body->addLayout(bottom, 0);

        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(20, 16, 20, 16);
        layout->setSpacing(6);
        layout->addWidget(heading);
        layout->addWidget(intro);
        layout->addSpacing(6);
        layout->addLayout(body, 1);
    }

    // Delegate cells are filled by key, plain cells by row through the table. The remark goes to
    // both, since its editor draws nothing and the cell needs the text itself.
    void fill()
    {
        const QVector<int> ids = m_pTable->setRowCount(m_orders.size());
        for (int i = 0; i < ids.size() && i < m_orders.size(); ++i) {
            const int row = ids.at(i);
            const Order& o = m_orders.at(row);
            const QString key = QString::number(row);
            m_pCheck->setItemVisible(key, true, false);
            m_pRadio->setItemVisible(key, true, false);
            m_pTable->setItemText(row, COL_ACCOUNT, o.account);
            m_pTable->setItemText(row, COL_ORDER_NO, o.number);
            m_pTable->setItemText(row, COL_CODE, o.code);
            m_pTable->setItemText(row, COL_NAME, o.name);
            m_pTable->setItemText(row, COL_SIDE, o.buy ? QStringLiteral("买入") : QStringLiteral("卖出"));
            m_pTable->setItemTextColorKey(row, COL_SIDE, o.buy ? "clr_text_up" : "clr_text_down");
            m_pType->setItems(key, orderTypes(), {});
            m_pType->setCurItem(key, orderTypes().at(o.type), -1);
            m_pPrice->setItemVisible(key, o.filled < o.quantity);  // a filled order keeps its price
            m_pPrice->setItemText(key, QString::number(o.price, 'f', 2));
            m_pTable->setItemInt(row, COL_QUANTITY, o.quantity);
            UW::progressData fill;
            fill.m_nTotal = o.quantity;
            fill.m_nCurrent = o.filled;
            m_pFill->setItemData(key, fill);
            m_pChange->setItemVisible(key, true, false);
            // change is a fraction but the text wants percent: 0.0125 is passed unchanged here and
            // as 1.25 to signedPercent().
            m_pChange->setPercentage(key, o.change, 2, false);
            m_pChange->setItemText(key, Demo::signedPercent(o.change * 100.0), false);
            m_pRemark->setItemVisible(key, true);
            m_pRemark->setItemText(key, o.remark);
            m_pTable->setItemText(row, COL_REMARK, o.remark);
        }
        // Type 0 marks a line that stems from no event, and log() then leaves the number out.
        log(0, QStringLiteral("载入当日委托 %1 笔").arg(m_orders.size()));
        m_pRadio->setItemChecked(QString::number(ids.value(0)), true, false);
        m_pDefault->setText(QStringLiteral("默认账户  %1").arg(m_orders.value(ids.value(0)).account));
        // Two orders picked for a batch cancel, as a user might leave them.
        for (const int index : {3, 5})
            m_pCheck->setItemChecked(QString::number(ids.value(index)), true, false);
        m_pTable->updateContent();
        updateTotals();
        updateSelection();
    }

    // Runs once, from fill(), as handleEvent() changes neither quantity nor filled. The rate is
    // weighted by shares and cut to a whole percent: 100 of 100 and 0 of 300 make 25, not the
    // average of 50. With no shares it shows 0 instead of dividing by zero.
    void updateTotals()
    {
        qint64 shares = 0, filled = 0;
        for (const Order& o : m_orders) {
            shares += o.quantity;
            filled += o.filled;
        }
        m_pTable->setStatText(COL_QUANTITY, QString::number(shares));
        m_pTable->setStatText(COL_FILL, QStringLiteral("%1%").arg(shares ? filled * 100 / shares : 0));
    }

    // Counts afresh instead of keeping a tally, so a repeated event for one row can't skew it. An
    // order of 700 with 500 filled adds 200 shares; a filled one adds only to the count.
    void updateSelection()
    {
        int count = 0;
        qint64 shares = 0;
        for (const Order& o : m_orders)
            if (o.selected) {
                ++count;
                shares += o.quantity - o.filled;
            }
        m_pSelection->setText(QStringLiteral("已选 %1 笔  未成交 %2 股").arg(count).arg(shares));
    }

    // The message is inserted last, or in one call with the time, so percent signs in a typed
    // remark aren't taken for placeholders.
    void log(int type, const QString& what)
    {
        const QString time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
        m_pLog->appendPlainText(type ? QStringLiteral("%1  %2  %3").arg(time).arg(type).arg(what)
                                     : QStringLiteral("%1       %2").arg(time, what));
    }

    // Events write only type and selected here; price and remark keep their generated values.
    QVector<Order> m_orders;
    UW::CBaseNormalTable* m_pTable = nullptr;
    UW::CBaseTableColumnCheckBoxDelegate* m_pCheck = nullptr;
    UW::CBaseTableColumnRadioButtonDelegate* m_pRadio = nullptr;
    UW::CBaseTableColumnComboxDelegate* m_pType = nullptr;
    UW::CBaseTableColumnDoubleSpinBoxDelegate* m_pPrice = nullptr;
    CFillProgressDelegate* m_pFill = nullptr;
    UW::CBaseTableColumnPercentageTextDelegate* m_pChange = nullptr;
    UW::CBaseTableColumnLineeditDelegate* m_pRemark = nullptr;
    QLabel* m_pSelection = nullptr;
    QLabel* m_pDefault = nullptr;
    UW::COutputEdit* m_pLog = nullptr;
    // Price text of the cell pressed last, so it belongs to one edit at a time.
    QString m_qsPriceBefore;
};

} // namespace

// Without a parent to delete the page, the caller has to.
QWidget* createOrdersPage(QWidget* parent)
{
    return new COrdersPage(parent);
}
