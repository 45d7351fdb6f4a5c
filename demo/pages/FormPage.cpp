/*
 * Builds a demo page that holds an order ticket, a small settings panel and a text log.
 * createFormPage creates the controls and hands a few of them to the page object, a CFormHost, as
 * raw pointers. User actions come back to that object as typed events in handleEvent, which tells
 * controls apart by their field id, updates the labels beside the fields and writes lines to the
 * log. Placing an order goes no further than such a log line. The page's pointers start null and
 * are filled in step by step, so the handlers have to cope with events that arrive while the page
 * is half built.
 */
#include <QDateTime>
#include <QKeyEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "CButtonColor.h"
#include "CClickComboBox.h"
#include "CComboBox.h"
#include "CDoubleSpinBox.h"
#include "CDoubleValidator.h"
#include "CEventDeliverer.h"
#include "CIntValidator.h"
#include "CLineEdit.h"
#include "CPushButton.h"
#include "CSearchTextLineEdit.h"
#include "CSpinBox.h"
#include "CVantrelEx.h"
#include "EFormatNumberFlag.h"
#include "EventTypes.h"
#include "DemoFormat.h"
#include "DemoInstruments.h"
#include "GalleryPages.h"

namespace {

// Ids passed to the controls' constructors and returned as the id argument of handleEvent, which
// uses them to tell price from quantity and buy from sell. They must stay distinct.
enum EFormField
{
    FF_CODE = 1,
    FF_PRICE = 2,
    FF_QUANTITY = 3,
    FF_PASSWORD = 4,
    FF_SIDE = 5,
    FF_ORDER_TYPE = 6,
    FF_ACCOUNT = 7,
    FF_BUY = 8,
    FF_SELL = 9,
    FF_REFRESH = 10,
    FF_STOP = 11,
};

const char* const kPage = "#16191f";
const char* const kLabel = "#8a93a0";
const char* const kQuiet = "#5d6570";
const char* const kWarning = "#f0b429";
const long long kBuyable = 48600;  // shares the account can buy at the ticket's price

// Text for the quote label. An empty code gives a dash, a code not in the demo list gives a
// not-found message, and a known one gives code, name and last price to two decimals, so a close
// of 10.4 shows as 10.40.
QString quoteLine(const QString& code)
{
    const Demo::Instrument* instrument = Demo::instrumentByCode(code);
    if (!instrument)
        return code.isEmpty() ? QStringLiteral("—") : QStringLiteral("%1  未找到该证券").arg(code);
    return QStringLiteral("%1  %2  最新 %3").arg(code, instrument->name).arg(instrument->close, 0, 'f', 2);
}

// A spin box drops a key that would leave its range without a word: the
// hint below the field says why, for a few seconds.
class CSpinRangeHint : public QObject
{
public:
    // The spin box becomes the parent, so this object is destroyed with it and callers need not
    // keep the pointer. The label is only borrowed.
    CSpinRangeHint(QAbstractSpinBox* box, QLabel* hint) : QObject(box), m_box(box), m_hint(hint)
    {
        m_hint->hide();
        // Single shot, so each start gives one three-second showing; starting it again while it
        // runs begins the three seconds anew.
        m_timer.setSingleShot(true);
        m_timer.setInterval(3000);
        connect(&m_timer, &QTimer::timeout, m_hint, &QWidget::hide);
        box->installEventFilter(this);
    }

protected:
    // Only watches: it returns false on every path, so the spin box still gets each key.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Keys without text, such as arrows and modifiers, and keys that are not digits never
        // raise the hint.
        if (typed.isEmpty() || !typed.at(0).isDigit())
            return false;
        // Whether the box took the key shows once it has handled it.
        const QString before = m_box->text();
        // The filter runs before the box sees the key, so the comparison is put off until control
        // returns to the event loop. With a range of 1 to 60 and 6 already typed, a further 7
        // would make 67; the box drops it, the text stays the same and the hint appears. Passing
        // this as context cancels the call if the object is gone by then.
        QTimer::singleShot(0, this, [this, before] {
            if (m_box->text() == before) {
                m_hint->show();
                m_timer.start();
            }
        });
        return false;
    }

private:
    QAbstractSpinBox* m_box;
    QLabel* m_hint;
    QTimer m_timer;
};

// Tick size of the exchange's price bands: the host answers the spin step.
double tickFor(double price)
{
    // The band starts at exactly 100: a price of 99.99 steps by 0.01, 100.00 by 0.05. The note in
    // the settings panel states the same rule in words, so change both together.
    return price >= 100.0 ? 0.05 : 0.01;
}

// The page is the host's end of the chain: it answers the ticket's events.
class CFormHost : public QWidget, public UW::CEventDeliverer
{
public:
    explicit CFormHost(QWidget* parent) : QWidget(parent), UW::CEventDeliverer(nullptr) {}

    // Set by createFormPage while it builds the page and null until then. The widgets belong to
    // their Qt parents, not to these pointers.
    QPlainTextEdit* log = nullptr;
    QLabel* capsLock = nullptr;
    QLabel* quote = nullptr;
    UW::CLineEdit* price = nullptr;
    UW::CLineEdit* quantity = nullptr;
    QLabel* buyable = nullptr;

    // Shares the quantity field asks for, in either unit.
    long long shares() const
    {
        // The field groups its digits, so the commas go before parsing: "12,300" gives 12300.
        // Empty or unparsable text gives 0.
        const long long count = quantity->text().remove(QLatin1Char(',')).trimmed().toLongLong();
        // One 手 is 100 shares, so 123 手 counts as 12300. The field's validator allows up to
        // 99999900, which times 100 no longer fits 32 bits; hence long long.
        return quantity->curLabel() == QStringLiteral("手") ? count * 100 : count;
    }
    // The null test has to come first, because shares() uses the field unchecked. The limit itself
    // is still allowed: 486 手 is 48600 shares and passes, 487 手 does not.
    bool overBuyable() const { return quantity && shares() > kBuyable; }
    void checkQuantity()
    {
        // Both pointers are needed, and they are set at different moments during building; a call
        // in between does nothing.
        if (!buyable || !quantity)
            return;
        const bool over = overBuyable();
        buyable->setText(over ? QStringLiteral("超出可买 %1 股").arg(Demo::groupedNumber(kBuyable))
                              : QStringLiteral("可买 %1 股").arg(Demo::groupedNumber(kBuyable)));
        buyable->setStyleSheet(QStringLiteral("color: %1;").arg(over ? kWarning : kQuiet));
    }

protected:
    // Every branch returns true, the default one included. What text, value and data carry depends
    // on the event type.
    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        switch (type) {
        case UW::EVT_LINE_EDIT_SPIN_STEP:
            // For the price field, data points to a double that receives the step: at a price of
            // 120 it becomes 0.05. For other ids the double is left as it came.
            if (id == FF_PRICE && price) {
                *static_cast<double*>(data) = tickFor(price->toDouble());
                note(QStringLiteral("价格步长 %1").arg(tickFor(price->toDouble()), 0, 'f', 2));
            }
            return true;
        case UW::EVT_LINE_EDIT_CAPS_LOCK:
            // A nonzero value means caps lock is on. The other text and colour match those the
            // label is created with.
            if (capsLock)
                capsLock->setText(value ? QStringLiteral("⚠ 大写锁定已打开") : QStringLiteral("密码区分大小写"));
            if (capsLock)
                capsLock->setStyleSheet(value ? QStringLiteral("color: #f0b429;") : QStringLiteral("color: #5d6570;"));
            return true;
        // The same digits stand for 100 times as many shares once the unit goes from 股 to 手, so
        // the limit is checked again although no digit was typed.
        case UW::EVT_LINE_EDIT_LABEL_CHANGED:
            note(QStringLiteral("数量单位 → %1").arg(text));
            checkQuantity();
            return true;
        case UW::EVT_LINE_EDIT_TEXT_CHANGED:
            if (id == FF_QUANTITY)
                checkQuantity();
            return true;
        case UW::EVT_LINE_EDIT_EDITING_FINISHED:
            // The id test also keeps the password field's text out of the log.
            if (id == FF_PRICE || id == FF_QUANTITY)
                note(QStringLiteral("%1 = %2").arg(id == FF_PRICE ? "委托价格" : "委托数量", text));
            return true;
        // Both events refresh the quote, so it follows the typing, but only an actual search is
        // logged.
        case UW::EVT_SEARCH_EDIT_TEXT_EDITED:
        case UW::EVT_SEARCH_EDIT_SEARCH:
            if (quote)
                quote->setText(quoteLine(text));
            if (type == UW::EVT_SEARCH_EDIT_SEARCH)
                note(QStringLiteral("查询 %1").arg(text));
            return true;
        case UW::EVT_COMBO_BOX_ACTIVATED_TEXT:
        case UW::EVT_CLICK_COMBO_BOX_ACTIVATED_TEXT:
            note(QStringLiteral("选择 %1").arg(text));
            return true;
        case UW::EVT_PUSH_BUTTON_CLICKED:
            // Only buying is held to the buyable limit. A buy above it logs a refusal with both
            // share counts, and a sell of the same size goes on to the next branch.
            if (id == FF_BUY && overBuyable())
                note(QStringLiteral("买入未下单：%1 股超出可买 %2 股")
                         .arg(Demo::groupedNumber(shares()), Demo::groupedNumber(kBuyable)));
            else if ((id == FF_BUY || id == FF_SELL) && price && quantity)
                note(QStringLiteral("%1 %2 %3 @ %4")
                         .arg(id == FF_BUY ? "买入" : "卖出", quantity->text(), quantity->curLabel(), price->text()));
            return true;
        default:
            return true;
        }
    }

private:
    void note(const QString& line)
    {
        // Without a log the line is dropped, which is what happens to notes raised while the page
        // is being built.
        if (log)
            log->appendPlainText(QStringLiteral("%1  %2").arg(QTime::currentTime().toString("HH:mm:ss"), line));
    }
};

QLabel* fieldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("color: %1;").arg(kLabel));
    // A common minimum width keeps the field columns lined up from row to row.
    label->setMinimumWidth(72);
    return label;
}

UW::CPushButton* tradeButton(int id, const QString& text, const char* family, QWidget* parent)
{
    // The family name is put into four colour keys, one per button state: "critical" gives
    // clr_small_btn_critical_normal and its hover, press and disable variants.
    const QString f = QString::fromLatin1(family);
    auto* button = new UW::CPushButton(
        UW::CButtonColor(QStringLiteral("clr_small_btn_%1_normal").arg(f), QStringLiteral("clr_small_btn_%1_hover").arg(f),
                         QStringLiteral("clr_small_btn_%1_press").arg(f), QStringLiteral("clr_small_btn_%1_disable").arg(f)),
        id, parent);
    button->setText(text);
    button->setTextColorKey("clr_global_white", "clr_global_white", "clr_global_white", "clr_text_disabled");
    button->setPushButtonShapeStyle(UW::PBSS_ROUND);
    button->setFixedHeight(30);
    return button;
}

} // namespace

QWidget* createFormPage(QWidget* parent)
{
    auto* page = new CFormHost(parent);
    // Applies to the labels inside the page too. Labels with a style sheet of their own override
    // only what they set, so the heading changes its font and keeps this colour.
    page->setStyleSheet(QStringLiteral("QLabel { color: #d6dbe3; }"
                                       "QPlainTextEdit { background: #101217; color: #8fd18f; border: 1px solid #2a2f38;"
                                       " font-family: 'DejaVu Sans Mono'; font-size: 12px; }"));

    auto* heading = new QLabel(QStringLiteral("表单 · 委托下单 Order ticket"), page);
    heading->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: bold;"));
    auto* hint = new QLabel(QStringLiteral("价格与数量带单位和 +/- 步进（按住连续步进，+ / - 键亦可）；超出范围时在输入框下方提示。"
                                           "数量单位可在 股 与 手 之间切换，数量按千位分组。"), page);
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: %1;").arg(kLabel));

    // --- ticket ---
    auto* ticket = new UW::CVantrelEx(QStringLiteral("普通委托"), false, page);
    ticket->setMinimumWidth(420);
    auto* grid = new QGridLayout(ticket);
    grid->setContentsMargins(22, 34, 22, 20);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    // Label and field share a row: the label is added with row as it is, and adding the field
    // moves it on. Keep the increment on the second call.
    int row = 0;

    auto* account = new UW::CClickComboBox(FF_ACCOUNT, ticket);
    // The items must be in before activated(0) is emitted below, so that index 0 names an account.
    for (const char* a : {"沪A A123456789", "深A 0123456789", "信用 8800012345"})
        account->addItem(QString::fromUtf8(a));
    // The first account starts chosen, as if the user had picked it.
    emit account->comboBox()->activated(0);
    account->setToolTip(QStringLiteral("点击切换股东账户"));
    grid->addWidget(fieldLabel(QStringLiteral("股东账户"), ticket), row, 0);
    grid->addWidget(account, row++, 1, Qt::AlignLeft | Qt::AlignVCenter);

    auto* search = new UW::CSearchTextLineEdit(ticket);
    search->setEmptyTip(QStringLiteral("代码/简称"));
    search->setRegExp(QStringLiteral("[0-9A-Za-z]{0,6}"));
    search->setText(QStringLiteral("000001"));
    // Filled in directly, because page->quote is still null when the search text is set above and
    // an event from it could not update this label.
    auto* quote = new QLabel(quoteLine(QStringLiteral("000001")), ticket);
    quote->setStyleSheet(QStringLiteral("color: #f04b4b;"));
    page->quote = quote;
    grid->addWidget(fieldLabel(QStringLiteral("证券代码"), ticket), row, 0);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(search);
    codeRow->addSpacing(10);
    codeRow->addWidget(quote, 1);
    grid->addLayout(codeRow, row++, 1);

    auto* orderType = new UW::CComboBox(FF_ORDER_TYPE, ticket);
    orderType->addItems({QStringLiteral("限价委托"), QStringLiteral("对手方最优"), QStringLiteral("本方最优"),
                         QStringLiteral("最优五档即成剩撤"), QStringLiteral("全额成交或撤单")});
    orderType->setFixedSize(200, 26);
    grid->addWidget(fieldLabel(QStringLiteral("委托方式"), ticket), row, 0);
    grid->addWidget(orderType, row++, 1, Qt::AlignLeft);

    auto* price = new UW::CLineEdit(FF_PRICE, ticket);
    // Prices from 0.01 to 9999.99 with two decimals. The field is the validator's parent and so
    // frees it.
    auto* priceValidator = new UW::CDoubleValidator(0.01, 9999.99, 2, price);
    price->setValidator(priceValidator);
    price->setShowInvalidHint(true);
    price->setLabels(QStringList{QStringLiteral("元")});
    price->setSpin(QStringLiteral("元"), qMakePair(true, 0.01));
    price->setEmptyHintText(QStringLiteral("请输入价格"));
    price->setDouble(Demo::instrumentByCode(QStringLiteral("000001"))->close);
    price->setFixedSize(200, 26);
    page->price = price;
    grid->addWidget(fieldLabel(QStringLiteral("委托价格"), ticket), row, 0);
    grid->addWidget(price, row++, 1, Qt::AlignLeft);

    auto* quantity = new UW::CLineEdit(FF_QUANTITY, ticket);
    auto* quantityValidator = new UW::CIntValidator(1, 99999900, quantity);
    quantity->setValidator(quantityValidator);
    quantity->setShowInvalidHint(true);
    quantity->setNumberFormatFlag(int(tavvik::FNF_THOUSANDS));
    quantity->setLabels(QStringList{QStringLiteral("股"), QStringLiteral("手")});
    // The step depends on the unit, yet one press moves the order by 100 shares either way: 100 股
    // or 1 手.
    quantity->setSpin(QStringLiteral("股"), qMakePair(true, 100.0));
    quantity->setSpin(QStringLiteral("手"), qMakePair(true, 1.0));
    quantity->setInt(12300);
    quantity->setFixedSize(200, 26);
    page->quantity = quantity;
    grid->addWidget(fieldLabel(QStringLiteral("委托数量"), ticket), row, 0);
    auto* quantityRow = new QHBoxLayout;
    quantityRow->addWidget(quantity);
    auto* maxLabel = new QLabel(ticket);
    page->buyable = maxLabel;
    // Has to follow the two assignments to the page, or it would return early and leave the label
    // blank. The starting 12300 股 is under the limit, so the label starts in the quiet colour.
    page->checkQuantity();
    quantityRow->addWidget(maxLabel);
    quantityRow->addStretch(1);
    grid->addLayout(quantityRow, row++, 1);

    auto* password = new UW::CLineEdit(FF_PASSWORD, ticket);
    password->setEchoMode(QLineEdit::Password);
    password->setEmptyHintText(QStringLiteral("交易密码"));
    password->setFixedSize(200, 26);
    auto* caps = new QLabel(QStringLiteral("密码区分大小写"), ticket);
    caps->setStyleSheet(QStringLiteral("color: #5d6570;"));
    page->capsLock = caps;
    grid->addWidget(fieldLabel(QStringLiteral("交易密码"), ticket), row, 0);
    auto* passwordRow = new QHBoxLayout;
    passwordRow->addWidget(password);
    passwordRow->addWidget(caps);
    passwordRow->addStretch(1);
    grid->addLayout(passwordRow, row++, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(tradeButton(FF_BUY, QStringLiteral("买入下单"), "critical", ticket));
    buttons->addWidget(tradeButton(FF_SELL, QStringLiteral("卖出下单"), "normal", ticket));
    grid->addLayout(buttons, row++, 1);
    grid->setColumnStretch(1, 1);

    // --- settings ---
    auto* settings = new UW::CVantrelEx(QStringLiteral("盯盘设置"), false, page);
    auto* settingsGrid = new QGridLayout(settings);
    settingsGrid->setContentsMargins(22, 34, 22, 20);
    settingsGrid->setHorizontalSpacing(12);
    settingsGrid->setVerticalSpacing(12);
    auto* refresh = new UW::CSpinBox(FF_REFRESH, settings);
    refresh->setRange(1, 60);
    refresh->setValue(3);
    refresh->setSuffix(QStringLiteral(" 秒"));
    refresh->setFixedSize(120, 26);
    auto* stop = new UW::CDoubleSpinBox(FF_STOP, settings);
    stop->setRange(0, 50);
    stop->setDecimals(1);
    stop->setValue(5.0);
    stop->setSuffix(QStringLiteral(" %"));
    stop->setFixedSize(120, 26);
    auto* side = new UW::CComboBox(FF_SIDE, settings);
    side->addItems({QStringLiteral("全部方向"), QStringLiteral("只看买入"), QStringLiteral("只看卖出")});
    side->setFixedSize(120, 26);
    // Makes a warning label owned by the panel; CSpinRangeHint hides it at once.
    auto rangeHint = [settings](const QString& text) {
        auto* hint = new QLabel(text, settings);
        hint->setStyleSheet(QStringLiteral("color: %1;").arg(kWarning));
        return hint;
    };
    QLabel* refreshHint = rangeHint(QStringLiteral("可输入 1–60 秒"));
    QLabel* stopHint = rangeHint(QStringLiteral("可输入 0–50 %"));
    new CSpinRangeHint(refresh, refreshHint);
    new CSpinRangeHint(stop, stopHint);
    settingsGrid->addWidget(fieldLabel(QStringLiteral("刷新间隔"), settings), 0, 0);
    settingsGrid->addWidget(refresh, 0, 1);
    // The hints have rows of their own and span two columns, so their text may run wider than the
    // 120-pixel spin box.
    settingsGrid->addWidget(refreshHint, 1, 1, 1, 2);
    settingsGrid->addWidget(fieldLabel(QStringLiteral("止损比例"), settings), 2, 0);
    settingsGrid->addWidget(stop, 2, 1);
    settingsGrid->addWidget(stopHint, 3, 1, 1, 2);
    settingsGrid->addWidget(fieldLabel(QStringLiteral("成交方向"), settings), 4, 0);
    settingsGrid->addWidget(side, 4, 1);
    settingsGrid->setColumnStretch(2, 1);
    // The empty row 5 takes the spare height and pushes the note in row 6 to the bottom.
    settingsGrid->setRowStretch(5, 1);
    auto* settingsNote = new QLabel(QStringLiteral("价格 ≥ 100 元时步长 0.05 元，其余 0.01 元。"), settings);
    settingsNote->setStyleSheet(QStringLiteral("color: #5d6570;"));
    settingsNote->setWordWrap(true);
    settingsGrid->addWidget(settingsNote, 6, 0, 1, 3);

    auto* log = new QPlainTextEdit(page);
    log->setReadOnly(true);
    // Fixed sample rows, written straight to the widget and so without the time stamp that note()
    // adds.
    for (const char* line : {"09:30:02  买入 000001 平安银行   1,000 股 @ 10.41  已成",
                             "09:41:17  卖出 600036 招商银行     500 股 @ 35.10  已成",
                             "10:05:44  买入 000858 五粮液       200 股 @ 132.85 已报",
                             "10:06:03  撤单 000858 五粮液       200 股          已撤"})
        log->appendPlainText(QString::fromUtf8(line));
    // Set after the sample rows are in, so from here on user actions are appended below them.
    page->log = log;

    auto* columns = new QHBoxLayout;
    columns->setSpacing(12);
    columns->addWidget(ticket, 3);
    columns->addWidget(settings, 2);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addWidget(heading);
    layout->addWidget(hint);
    layout->addLayout(columns);
    auto* logTitle = new QLabel(QStringLiteral("当日委托 Today's orders"), page);
    logTitle->setStyleSheet(QStringLiteral("font-weight: bold;"));
    layout->addWidget(logTitle);
    layout->addWidget(log, 1);
    // The page style sheet gives the page itself no background, so the dark colour comes from the
    // palette's Window role, which a child widget paints only with auto fill on.
    page->setAutoFillBackground(true);
    QPalette palette = page->palette();
    palette.setColor(QPalette::Window, QColor(kPage));
    page->setPalette(palette);
    return page;
}
