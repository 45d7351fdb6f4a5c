/*
 * Builds the page that shows frameless dialogs, floating panels, tips and help mode. Its buttons
 * carry integer ids; a click climbs the event chain to CDialogsPage::handleEvent, which passes the
 * id to the onButton callback, where a switch opens the matching window or toggles a mode. The
 * windows are created on first use and kept in guarded pointers inside that callback, so later
 * clicks show the same window again as long as it still exists. The page and the order dialog
 * report through CDialogsPage::note, which needs the log widget to be set first.
 */
#include <QDateTime>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include "CBaseDialogManager.h"
#include "CDefaultPushButton.h"
#include "CEventDeliverer.h"
#include "CFloatWidget.h"
#include "CFramelessFloatWidget.h"
#include "CLumaret.h"
#include "CMediumNormalButton.h"
#include "CMessageTip.h"
#include "CSimpleTextWidget.h"
#include "CSmallNormalButton.h"
#include "CStyleSheetCenter.h"
#include "CVantrel.h"
#include "EventTypes.h"
#include "DemoTheme.h"
#include "GalleryPages.h"

namespace {

using UW::lumaret;


QLineEdit* themedEdit(const QString& text, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    int noFocus = UW::SSO_NO_FOCUS_BORDER;
    edit->setStyleSheet(UW::CStyleSheetCenter::getStyle(UW::SS_LINE_EDIT, &noFocus));
    edit->setFixedHeight(28);
    return edit;
}

// The colour is handed over as a key rather than as a resolved colour. TextSingleLine turns line
// breaks into spaces, so text that must wrap needs its own widget, as the help steps in
// createDialogsPage have.
UW::CSimpleTextWidget* text(const QString& value, const char* colorKey, QWidget* parent)
{
    auto* label = new UW::CSimpleTextWidget(value, parent);
    label->setColorKey(QString::fromLatin1(colorKey));
    label->setFlag(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine);
    return label;
}

UW::CPushButton* smallButton(int id, UW::ENormalButtonType type, const QString& caption, QWidget* parent)
{
    auto* button = new UW::CSmallNormalButton(id, false, type, parent);
    button->setText(caption);
    // The width follows the caption but never drops below 72: a 30 px caption gives max(72, 58) =
    // 72, a 60 px one gives 88. It is measured once, so a later setText does not widen the button.
    button->setFixedSize(qMax(72, button->fontMetrics().horizontalAdvance(caption) + 28), 28);
    return button;
}

// The host end of the page's chain: the buttons' clicks climb here.
class CDialogsPage : public QWidget, public UW::CEventDeliverer
{
public:
    explicit CDialogsPage(QWidget* parent) : QWidget(parent), UW::CEventDeliverer(nullptr) {}

    // Must be set before the first note(), which uses it without a null check.
    QPlainTextEdit* log = nullptr;
    // Empty until createDialogsPage assigns it; handleEvent tests for that, so a click arriving
    // earlier is ignored.
    std::function<void(int)> onButton;

    void note(const QString& line)
    {
        // Both values go into one arg() call, so a "%1" inside the line is kept as text instead of
        // being replaced as a placeholder.
        log->appendPlainText(QStringLiteral("%1  %2").arg(QTime::currentTime().toString("HH:mm:ss"), line));
    }

protected:
    bool handleEvent(int type, int id, int, QString, void*) override
    {
        if (type == UW::EVT_PUSH_BUTTON_CLICKED && onButton)
            onButton(id);
        // Returns true for every event, also for types and ids that nothing here reacts to.
        return true;
    }
};

// An order confirmation without system frame: drag it by its title, resize
// it by its borders; OK only when the quantity is a whole number of lots.
class COrderDialog : public UW::CCustomDialog
{
public:
    // The page is both passed on as parent and stored for logging. It is used without a check when
    // the dialog finishes, when the quantity is rejected and when values are applied, so it must
    // not be null.
    COrderDialog(CDialogsPage* page)
        : UW::CCustomDialog(13, 24, "img_float_widget_bg_h", 14, 19, 37, 42, page)
        , m_pPage(page)
    {
        setMinimumSize(360, 250);
        resize(380, 260);
        auto* title = new UW::CSimpleTextWidget(QStringLiteral("委托确认 · 600519 贵州茅台"), this);
        title->setColorKey(QStringLiteral("clr_float_widget_title"));
        // Centres the title vertically in a band that starts at 13 and is 24 high, the same two
        // numbers the base class receives above. A 16 px high title lands at y = 13 + 4 = 17.
        title->move(23, 13 + (24 - title->height()) / 2);

        auto* body = new QWidget(this);
        auto* form = new QFormLayout;
        form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
        form->setHorizontalSpacing(12);
        form->setVerticalSpacing(10);
        m_pPrice = themedEdit(QStringLiteral("1688.00"), body);
        m_pQuantity = themedEdit(QStringLiteral("300"), body);
        form->addRow(text(QStringLiteral("方向"), "clr_text_light_default", body),
                     text(QStringLiteral("买入 · 限价"), "clr_text_up", body));
        form->addRow(text(QStringLiteral("价格"), "clr_text_light_default", body), m_pPrice);
        form->addRow(text(QStringLiteral("数量(股)"), "clr_text_light_default", body), m_pQuantity);
        m_pHint = text(QStringLiteral("数量须为 100 股的整数倍"), "clr_text_hint", body);

        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        auto* apply = new UW::CMediumNormalButton(UW::DLG_BTN_APPLY, false, body);
        apply->setText(QStringLiteral("应用"));
        apply->setFixedSize(80, 30);
        buttons->addWidget(apply);
        buttons->addWidget(new UW::CDefaultPushButton(body, UW::DLG_BTN_OK));
        buttons->addWidget(new UW::CDefaultPushButton(body, UW::DLG_BTN_CANCEL));

        auto* layout = new QVBoxLayout(body);
        layout->setContentsMargins(18, 14, 18, 12);
        layout->addLayout(form);
        layout->addWidget(m_pHint);
        layout->addStretch(1);
        layout->addLayout(buttons);
        // The top inset 37 is 13 + 24, so the body begins right below the title band. Change these
        // numbers together with the constructor arguments and the title position.
        setInnerStretchWidget(body, 13, 37, 13, 13);
        setDefaultWidget(m_pQuantity);
        // Covers every way the dialog can finish: a code that is neither OK nor Cancel is logged
        // as a plain close.
        connect(this, &QDialog::finished, this, [this](int code) {
            m_pPage->note(QStringLiteral("对话框关闭，结果 %1 (%2)")
                              .arg(code)
                              .arg(code == UW::DLG_BTN_OK ? "确定" : code == UW::DLG_BTN_CANCEL ? "取消" : "关闭"));
        });
    }

protected:
    // Besides returning the verdict it recolours the hint and logs a refusal. The hint shows the
    // result of the last check and does not follow the typing; the price is not examined.
    bool checkOK() override
    {
        const int quantity = m_pQuantity->text().toInt();
        // toInt() yields 0 for empty, non-numeric or overflowing text, so the first test rejects
        // those as well. "300" passes, "250" leaves 50 and fails, and "-100" divides evenly but
        // fails the sign test.
        const bool ok = quantity > 0 && quantity % 100 == 0;
        // Set on both outcomes, so a valid quantity takes the warning colour away again.
        m_pHint->setColorKey(ok ? QStringLiteral("clr_text_hint") : QStringLiteral("clr_text_up"));
        if (!ok)
            m_pPage->note(QStringLiteral("数量 %1 不是整手：拒绝确定/应用").arg(m_pQuantity->text()));
        return ok;
    }
    void onOK() override
    {
        // Logs the text as typed, not the parsed number: "0300" passes checkOK and appears as
        // 0300.
        m_pPage->note(QStringLiteral("已应用：%1 股 @ %2").arg(m_pQuantity->text(), m_pPrice->text()));
    }

private:
    // Not owned. The edits and the hint below belong to the body widget through Qt parenting, so
    // the dialog has nothing to delete itself.
    CDialogsPage* m_pPage;
    QLineEdit* m_pPrice;
    QLineEdit* m_pQuantity;
    UW::CSimpleTextWidget* m_pHint;
};

// A stop-order pop-up on the floating-panel background.
UW::CFloatWidget* makeFloatPanel(QWidget* parent)
{
    auto* panel = new UW::CFloatWidget(true, parent);
    panel->setTitle(QStringLiteral("条件单 · 止盈止损"));
    panel->resize(290, 190);
    auto* body = new QWidget(panel);
    auto* form = new QFormLayout(body);
    form->setContentsMargins(14, 10, 14, 10);
    form->setVerticalSpacing(8);
    form->addRow(text(QStringLiteral("止盈价"), "clr_text_light_default", body), themedEdit("1760.00", body));
    form->addRow(text(QStringLiteral("止损价"), "clr_text_light_default", body), themedEdit("1620.00", body));
    // The empty label fills the label column, which keeps the hint aligned with the edits above
    // it.
    form->addRow(text(QString(), "clr_text_hint", body),
                 text(QStringLiteral("点击面板外任意处即收起"), "clr_text_hint", body));
    panel->setInnerStretchWidget(body, 13, 37, 13, 13);
    return panel;
}

// A frameless always-on-top quote card.
UW::CFramelessFloatWidget* makeQuoteCard(QWidget* parent)
{
    // A local class cannot carry Q_OBJECT, which is enough here because it just overrides painting
    // and adds no signals or slots.
    class CQuoteCard : public QWidget
    {
    public:
        using QWidget::QWidget;

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(themeColor("clr_panel_bg"));
            p.setPen(themeColor("clr_table_highlight_border"));
            // The half-pixel inset puts the centre of the one-pixel outline on pixel centres;
            // without it half of the stroke would fall outside the widget. At 230 x 96 the outline
            // measures 229 x 95.
            p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
            p.setPen(themeColor("clr_text_standard"));
            // The returned pointer is dereferenced at once, so each font key used here must
            // resolve to a font. Fonts and colours are looked up on every repaint rather than
            // cached.
            p.setFont(*lumaret()->getFont(QStringLiteral("fnt_default_bold")));
            p.drawText(QRect(14, 10, width() - 28, 20), Qt::AlignLeft, QStringLiteral("贵州茅台 600519"));
            p.setPen(themeColor("clr_text_up"));
            p.setFont(*lumaret()->getFont(QStringLiteral("fnt_default_large_bold")));
            p.drawText(QRect(14, 34, width() - 28, 30), Qt::AlignLeft, QStringLiteral("1688.00  +2.35%"));
            p.setPen(themeColor("clr_text_hint"));
            p.setFont(*lumaret()->getFont(QStringLiteral("fnt_default_small")));
            // The three text rows sit at fixed offsets. This last one ends at 68 + 18 = 86, within
            // the card's height of 96; a further row would need a taller card.
            p.drawText(QRect(14, 68, width() - 28, 18), Qt::AlignLeft, QStringLiteral("置顶浮层 · 失去激活即隐藏"));
        }
    };
    auto* card = new UW::CFramelessFloatWidget(parent);
    card->setWidget(new CQuoteCard);
    card->resize(230, 96);
    return card;
}

// The order ticket that help mode explains.
UW::CVantrel* makeTicket(QWidget* parent)
{
    class CTicket : public UW::CVantrel
    {
    public:
        explicit CTicket(QWidget* parent) : UW::CVantrel(QStringLiteral("vomb_telmora_vantrel"), false, parent) {}

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter p(this);
            p.fillRect(rect(), themeColor("clr_panel_bg"));
            // The frame colour depends on the masking state at paint time, so whoever toggles the
            // mask has to call update() on the ticket, as the help button's case does.
            p.setPen(themeColor(isMaskingShow() ? "clr_table_highlight_border" : "clr_border_default"));
            // drawRect strokes one pixel beyond the given width and height, so without the -1 the
            // right and bottom edges would be clipped.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        }
    };
    auto* ticket = new CTicket(parent);
    ticket->setMinimumSize(330, 210);
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setVerticalSpacing(10);
    form->addRow(text(QStringLiteral("证券代码"), "clr_text_light_default", ticket), themedEdit("600519", ticket));
    form->addRow(text(QStringLiteral("委托价格"), "clr_text_light_default", ticket), themedEdit("1688.00", ticket));
    form->addRow(text(QStringLiteral("委托数量"), "clr_text_light_default", ticket), themedEdit("300", ticket));

    // Ids 301 to 303 have no case in the page's switch, so a ticket click that reaches it falls
    // through to the default branch and does nothing.
    auto* buy = smallButton(301, UW::NBT_CRITICAL, QStringLiteral("买入"), ticket);
    buy->setHelpText(QStringLiteral("以委托价格买入：资金先冻结，成交后划转。"));
    auto* sell = smallButton(302, UW::NBT_NORMAL, QStringLiteral("卖出"), ticket);
    sell->setHelpText(QStringLiteral("卖出可用持仓；当日买入的股份次日方可卖出。"));
    auto* cancel = smallButton(303, UW::NBT_LITE, QStringLiteral("撤单"), ticket);
    cancel->setHelpText(QStringLiteral("撤销尚未成交的委托，已成交部分不受影响。"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(buy);
    buttons->addWidget(sell);
    buttons->addWidget(cancel);
    buttons->addStretch(1);

    auto* layout = new QVBoxLayout(ticket);
    layout->setContentsMargins(18, 16, 18, 16);
    layout->addWidget(text(QStringLiteral("普通委托"), "clr_text_standard", ticket));
    layout->addLayout(form);
    layout->addLayout(buttons);
    layout->addStretch(1);
    ticket->setMasking(false, QString(), 0, 0, 0, 0, 1, QStringLiteral("clr_table_highlight_border"));
    return ticket;
}

// The page's handler tells buttons apart by id alone, so these values must stay distinct from each
// other and from the ticket's 301 to 303.
enum EPageButton
{
    BTN_DIALOG = 201,
    BTN_FLOAT = 202,
    BTN_CARD = 203,
    BTN_TIP = 204,
    BTN_LOCK = 205,
    BTN_HELP = 206,
};

} // namespace

QWidget* createDialogsPage(QWidget* parent)
{
    auto* page = new CDialogsPage(parent);
    // The name is what the "#dialogsPage" selector matches. It limits the background to the page
    // itself; an unscoped rule would cascade to the child widgets.
    page->setObjectName(QStringLiteral("dialogsPage"));
    // CDialogsPage has no Q_OBJECT, so Qt treats it as a plain QWidget and paints the style sheet
    // background by itself. Adding Q_OBJECT would call for WA_StyledBackground or a paintEvent.
    page->setStyleSheet(QStringLiteral("#dialogsPage { background: %1; }"
                                       "QPlainTextEdit { background: %2; color: %3; border: 1px solid %4;"
                                       " font-family: 'DejaVu Sans Mono'; font-size: 12px; }")
                            .arg(themeColor("clr_global_panel_bg").name(), themeColor("clr_lineedit_bg").name(),
                                 themeColor("clr_text_light_default").name(), themeColor("clr_border_default").name()));

    auto* heading = new QLabel(QStringLiteral("对话框 Dialogs"), page);
    heading->setStyleSheet(QStringLiteral("font-size: 20px; font-weight: bold; color: %1;")
                               .arg(themeColor("clr_text_highlight_default").name()));
    auto* intro = new QLabel(QStringLiteral("无边框对话框、浮动面板、消息提示与帮助模式；按钮的点击沿事件链到达页面。"
                                            "  Frameless dialogs, floating panels, tips and help mode."),
                             page);
    intro->setStyleSheet(QStringLiteral("color: %1;").arg(themeColor("clr_text_hint").name()));

    auto* log = new QPlainTextEdit(page);
    log->setReadOnly(true);
    log->setMinimumHeight(150);
    page->log = log;

    UW::CVantrel* ticket = makeTicket(page);
    auto* helpState = text(QStringLiteral("帮助模式关闭"), "clr_text_hint", page);

    auto* actions = new QVBoxLayout;
    actions->setSpacing(10);
    struct Action
    {
        int id;
        UW::ENormalButtonType type;
        const char* caption;
        const char* note;
    };
    // Adding an entry creates its button and row, but the click does nothing until onButton has a
    // case for the id. The strings are UTF-8, hence fromUtf8 in the loop.
    const Action kActions[] = {
        {BTN_DIALOG, UW::NBT_NORMAL, "委托确认对话框", "确定 / 取消 / 应用，拖动标题移动，拖动边框缩放"},
        {BTN_FLOAT, UW::NBT_NORMAL, "浮动面板", "带标题的弹出面板，窗口失去激活即收起"},
        {BTN_CARD, UW::NBT_NORMAL, "置顶浮层", "无边框、始终置顶的内容浮层"},
        {BTN_TIP, UW::NBT_WARNING, "消息提示", "在按钮下方显示 3 秒后自动关闭"},
        {BTN_LOCK, UW::NBT_LITE, "隐藏全部对话框", "登记表隐藏所有对话框，再次点击恢复可见的那些"},
        {BTN_HELP, UW::NBT_LITE, "帮助模式", "移到委托面板的按钮上查看轮廓，点击显示说明"},
    };
    QHash<int, UW::CPushButton*> buttons;
    for (const Action& action : kActions) {
        auto* row = new QHBoxLayout;
        auto* button = smallButton(action.id, action.type, QString::fromUtf8(action.caption), page);
        // Replaces the width smallButton computed, so the column lines up and the lock button
        // keeps its size when its caption changes.
        button->setFixedWidth(128);
        buttons.insert(action.id, button);
        row->addWidget(button);
        row->addSpacing(10);
        row->addWidget(text(QString::fromUtf8(action.note), "clr_text_light_default", page), 1);
        actions->addLayout(row);
    }
    auto* countDown = text(QString(), "clr_text_link", page);
    actions->addWidget(countDown);

    auto* tipTimer = new QTimer(page);
    tipTimer->setInterval(100);
    // The timer callback and onButton each hold their own copy of the captures; the shared_ptr
    // makes both see the same guarded pointer. That pointer turns null when the tip is destroyed,
    // which is how the countdown learns that it is over.
    auto lastTip = std::make_shared<QPointer<UW::CMessageTip>>();
    auto showCountDown = [tipTimer, countDown, lastTip] {
        if (lastTip->isNull()) {
            countDown->setText(QStringLiteral("提示已关闭并释放"), 100000);
            tipTimer->stop();
            return;
        }
        countDown->setText(QStringLiteral("提示倒计时：%1 秒").arg((*lastTip)->secondsLeft()), 100000);
    };
    // The page is the context object, so the connection ends with it and the callback cannot run
    // on a deleted label.
    QObject::connect(tipTimer, &QTimer::timeout, page, showCountDown);

    // These three are captured by value, so the live pointers are the copies inside the callback
    // and the locals here stay null. A window that was destroyed resets its pointer, and the next
    // click builds a new one; otherwise the old one returns with its edited values.
    QPointer<COrderDialog> dialog;
    QPointer<UW::CFloatWidget> panel;
    QPointer<UW::CFramelessFloatWidget> card;
    auto locked = std::make_shared<bool>(false);
    // The lambda is mutable because the cases assign to captured pointers. The button table is
    // copied at this point, so it has to be filled beforehand.
    page->onButton = [=](int id) mutable {
        // Gives null for an id outside the table, such as the ticket's 301, so the button may be
        // used only in cases whose ids are listed in kActions.
        UW::CPushButton* button = buttons.value(id);
        switch (id) {
        case BTN_DIALOG:
            if (!dialog)
                dialog = new COrderDialog(page);
            // A dialog is placed in screen coordinates, hence mapToGlobal. With the 128 px button
            // it opens 148 px right of the button's left edge and 40 px above its top.
            dialog->move(button->mapToGlobal(QPoint(button->width() + 20, -40)));
            dialog->show();
            page->note(QStringLiteral("打开委托确认对话框"));
            break;
        case BTN_FLOAT:
            if (!panel)
                panel = makeFloatPanel(page);
            // Moving left by 13, the body's own left inset, lines the panel's content up with the
            // button. With a 28 px high button the panel starts at y = 20 and overlaps it by 8 px.
            panel->move(button->mapToGlobal(QPoint(-13, button->height() - 8)));
            panel->show();
            page->note(QStringLiteral("打开浮动面板"));
            break;
        case BTN_CARD:
            if (!card)
                card = makeQuoteCard(page);
            card->move(button->mapToGlobal(QPoint(button->width() + 12, 0)));
            card->show();
            page->note(QStringLiteral("打开置顶浮层"));
            break;
        case BTN_TIP:
            *lastTip = UW::CMessageTip::showTip(button, UW::AL_LEFT | UW::AL_BOTTOM,
                                                QStringLiteral("委托已提交：600519 买入 300 股 @ 1688.00"), 3, 300);
            // Start the timer before the direct call: that call shows the countdown without
            // waiting 100 ms and stops the timer again if there is no tip. A second click makes
            // the countdown follow the newest tip.
            tipTimer->start();
            showCountDown();
            page->note(QStringLiteral("显示 3 秒消息提示"));
            break;
        case BTN_LOCK:
            *locked = !*locked;
            // The flag is flipped first, so the manager, the caption and the log line all use the
            // new state: the first click locks and the caption then offers to restore.
            tavvik::CSingletonT<UW::CBaseDialogManager>::instance()->setLock(*locked);
            button->setText(*locked ? QStringLiteral("恢复对话框") : QStringLiteral("隐藏全部对话框"));
            page->note(*locked ? QStringLiteral("已隐藏全部对话框") : QStringLiteral("已恢复之前可见的对话框"));
            break;
        case BTN_HELP:
            // The ticket itself is asked for the state rather than a separate flag, and asked
            // again for the log line, so the log reports what the toggle actually achieved.
            if (ticket->isMaskingShow()) {
                ticket->hideMasking();
                helpState->setText(QStringLiteral("帮助模式关闭"), 100000);
            } else {
                ticket->showMasking();
                helpState->setText(QStringLiteral("帮助模式开启 · 点击按钮查看说明"), 100000);
            }
            ticket->update();
            page->note(ticket->isMaskingShow() ? QStringLiteral("进入帮助模式") : QStringLiteral("退出帮助模式"));
            break;
        default:
            break;
        }
    };

    auto* left = new QVBoxLayout;
    left->setSpacing(8);
    left->addWidget(text(QStringLiteral("委托面板 · 帮助模式"), "clr_text_standard", page));
    left->addWidget(ticket);
    left->addWidget(helpState);
    left->addSpacing(12);
    auto* steps = new UW::CSimpleTextWidget(QString(), page);
    steps->setColorKey(QStringLiteral("clr_text_light_default"));
    steps->setFlag(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap);
    steps->setAutoResize(false);
    steps->setText(QStringLiteral("帮助模式的用法：\n"
                                  "1. 点击右侧「帮助模式」，委托面板上盖一层透明遮罩，控件不再响应点击。\n"
                                  "2. 鼠标移到带说明的按钮上，按钮被琥珀色轮廓圈出。\n"
                                  "3. 点击按钮，在点击处弹出 3 秒的说明提示。\n"
                                  "4. 再次点击「帮助模式」退出。"),
                   100000);
    steps->setFixedWidth(330);
    // The height depends on the wrapped text, so it is computed after the text and flags are set
    // and for the same 330 px as the fixed width. Change both widths together.
    steps->setFixedHeight(steps->heightForWidth(330));
    left->addWidget(steps);
    left->addStretch(1);

    auto* right = new QVBoxLayout;
    right->setSpacing(8);
    right->addWidget(text(QStringLiteral("窗口与提示"), "clr_text_standard", page));
    right->addLayout(actions);
    right->addSpacing(8);
    right->addWidget(text(QStringLiteral("事件记录"), "clr_text_standard", page));
    // The log takes the spare height, as the body row below gives the spare width to the right
    // column.
    right->addWidget(log, 1);

    auto* body = new QHBoxLayout;
    body->setSpacing(30);
    body->addLayout(left, 0);
    body->addLayout(right, 1);

    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->setSpacing(6);
    layout->addWidget(heading);
    layout->addWidget(intro);
    layout->addSpacing(10);
    layout->addLayout(body, 1);
    page->note(QStringLiteral("就绪：点击右侧按钮打开对话框与浮层"));
    return page;
}
