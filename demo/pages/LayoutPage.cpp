// Layout page: nested splitters with their live state strings, a tool bar
// with separators, a group box, a split container and a small tab control.

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

#include "CBaseTabControl.h"
#include "CBaseTabPage.h"
#include "CBaseToolBar.h"
#include "CEventDeliverer.h"
#include "CGroupBox.h"
#include "CLumaret.h"
#include "CSmallNormalButton.h"
#include "CSplitContainer.h"
#include "CSpliter.h"
#include "EventTypes.h"
#include "DemoTheme.h"
#include "GalleryPages.h"
#include "TabCustomBtnInfo.h"

namespace {


// Style sheets cut the font inheritance: they name the theme font themselves.
QString fontSheet()
{
    // The rule ends in its own semicolon, so callers can append it to a sheet as it is.
    return QStringLiteral("font: %1;").arg(UW::lumaret()->getFontSheet(UW::lumaret()->getFont(QStringLiteral("fnt_default_normal"))));
}

// A pane of a trading screen: a title and a few rows of made-up figures.
class CQuotePane : public QWidget
{
public:
    // Each row is one string with its cells separated by tabs, so a tab inside a value would start
    // a new column.
    CQuotePane(const QString& title, QStringList rows, QWidget* parent = nullptr)
        : QWidget(parent), m_title(title), m_rows(std::move(rows))
    {
    }

protected:
    // Draws at fixed offsets, whatever the pane's size: title, a line at 26, then a row every 20
    // pixels from 32, so the third starts at 72. What lies past the pane's edge is cut off.
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), themeColor("clr_table_background"));
        p.setFont(*UW::lumaret()->getFont(QStringLiteral("fnt_default_normal")));
        p.setPen(themeColor("clr_text_light_default"));
        p.drawText(QRect(8, 4, width() - 16, 20), Qt::AlignLeft | Qt::AlignVCenter, m_title);
        p.setPen(themeColor("clr_border_default"));
        p.drawLine(0, 26, width(), 26);
        int y = 32;
        for (const QString& row : m_rows) {
            const QStringList cells = row.split(QLatin1Char('\t'));
            for (int i = 0; i < cells.size(); ++i) {
                const QString& c = cells[i];
                QColor color = themeColor("clr_text_default");
                // The first character alone picks the colour, so a quantity of +20 is coloured
                // like a rise, and an unsigned figure keeps the default.
                if (c.startsWith(QLatin1Char('+')))
                    color = themeColor("clr_text_up");
                else if (c.startsWith(QLatin1Char('-')))
                    color = themeColor("clr_text_down");
                p.setPen(color);
                // Columns start 72 apart and are 70 wide: the third cell, i = 2, begins at 8 + 144
                // = 152.
                p.drawText(QRect(8 + i * 72, y, 70, 18), i == 0 ? Qt::AlignLeft : Qt::AlignRight, c);
            }
            y += 20;
        }
        // The pane's current size in pixels, so the effect of a drag or a state string can be read
        // off directly.
        p.setPen(themeColor("clr_text_hint"));
        p.drawText(rect().adjusted(0, 0, -6, -4), Qt::AlignRight | Qt::AlignBottom,
                   QStringLiteral("%1 × %2").arg(width()).arg(height()));
    }

private:
    QString m_title;
    QStringList m_rows;
};

// Colours and font are written into the sheet once, at creation, so the field does not follow a
// later theme change by itself.
QLineEdit* stateEdit(QWidget* parent)
{
    auto* edit = new QLineEdit(parent);
    edit->setStyleSheet(QStringLiteral("QLineEdit { background: %1; color: %2; border: 1px solid %3; padding: 2px 4px; %4 }")
                            .arg(themeColor("clr_lineedit_bg").name(), themeColor("clr_text_default").name(),
                                 themeColor("clr_lineedit_border").name(), fontSheet()));
    return edit;
}

QLabel* label(const QString& text, QWidget* parent, const char* colorKey = "clr_text_light_default")
{
    auto* l = new QLabel(text, parent);
    l->setStyleSheet(QStringLiteral("color: %1; %2").arg(themeColor(colorKey).name(), fontSheet()));
    return l;
}

// The id comes back in CLayoutPage::handleEvent() when the button is clicked, so a new id needs a
// case there.
UW::CPushButton* smallButton(const QString& text, int id, int width, QWidget* parent,
                             UW::ENormalButtonType type = UW::NBT_NORMAL)
{
    auto* b = new UW::CSmallNormalButton(id, false, type, parent);
    b->setText(text);
    b->resize(width, 22);
    b->setFixedSize(width, 22);
    return b;
}

// The page is the host end of the chain: it hears the tab control's event 64,
// the buttons' clicks and applies the state strings the user typed.
class CLayoutPage : public QWidget, public UW::CEventDeliverer
{
public:
    explicit CLayoutPage(QWidget* parent);

protected:
    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    // A hidden splitter saves nothing: the strings are read once shown.
    void showEvent(QShowEvent*) override { QTimer::singleShot(0, this, [this] { refreshStates(); }); }
    // Deferred to the next turn of the event loop, so the splitters have their new size before
    // they are read. The page is the timer's context object, so a page destroyed in between gets
    // no call.
    void resizeEvent(QResizeEvent*) override { QTimer::singleShot(0, this, [this] { refreshStates(); }); }
    // Tab pages are transparent: the page's body paints what lies under them.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), themeColor("clr_global_panel_bg")); }

private:
    void note(const QString& line);
    void refreshStates();
    void apply(UW::CSpliter* splitter, QLineEdit* edit);
    void addTab();
    void closeTab(int buttonId);

    QPlainTextEdit* m_pLog = nullptr;
    UW::CSpliter* m_pOuter = nullptr;
    UW::CSpliter* m_pInner = nullptr;
    QLineEdit* m_pOuterEdit = nullptr;
    QLineEdit* m_pInnerEdit = nullptr;
    QLabel* m_pStatus = nullptr;
    QLabel* m_pBarWidth = nullptr;
    UW::CBaseToolBar* m_pToolBar = nullptr;
    UW::CBaseTabControl* m_pTabs = nullptr;
    // Feeds both the title and the close button id of an added tab; addTab() takes the step back
    // when the tab does not fit.
    int m_nAddedTabs = 0;
};

// Each closable tab's button has an id of its own from BTN_TAB_CLOSE on.
enum { BTN_APPLY_OUTER = 901, BTN_APPLY_INNER, BTN_EVEN, BTN_SAMPLE_BAD, BTN_TAB_ADD, BTN_TAB_CLOSE = 950,
       // The whole range from 950 to 1949 belongs to close buttons. handleEvent() tests it before
       // its switch, so other button ids must stay outside it.
       BTN_TAB_CLOSE_LAST = 1949 };

// The null parent deliverer makes the page the end of the event chain.
CLayoutPage::CLayoutPage(QWidget* parent)
    : QWidget(parent), UW::CEventDeliverer(nullptr)
{
    setFont(*UW::lumaret()->getFont(QStringLiteral("fnt_default_normal")));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(8);

    // Tool bar: items and separators; its needed width is shown beside it.
    m_pToolBar = new UW::CBaseToolBar(this, 32);
    m_pToolBar->setShowBorder(true);
    m_pToolBar->setBorderColor(themeColor("clr_border_default"));
    m_pToolBar->addToolItem(smallButton(QStringLiteral("均分 Even"), BTN_EVEN, 76, m_pToolBar));
    m_pToolBar->addSeperator();
    m_pToolBar->addToolItem(smallButton(QStringLiteral("坏串 Bad"), BTN_SAMPLE_BAD, 70, m_pToolBar, UW::NBT_WARNING));
    m_pToolBar->addSeperator();
    m_pToolBar->addToolItem(smallButton(QStringLiteral("加页 Tab+"), BTN_TAB_ADD, 76, m_pToolBar, UW::NBT_LITE));
    // Fixed only after the last item is in, because the width needed depends on all items and
    // separators.
    m_pToolBar->setFixedWidth(m_pToolBar->actualWidth());
    auto* barRow = new QHBoxLayout;
    barRow->addWidget(m_pToolBar);
    m_pBarWidth = label(QStringLiteral("actualWidth() = %1").arg(m_pToolBar->actualWidth()), this, "clr_text_hint");
    barRow->addWidget(m_pBarWidth);
    barRow->addStretch(1);
    column->addLayout(barRow);

    // Nested splitters: watchlist | (order book / trades) | account group box.
    m_pOuter = new UW::CSpliter("clr_split_line", Qt::Horizontal, this);
    // The order of the addWidget() calls is the order of the panes, and with it the order of the
    // sizes in the state string.
    m_pOuter->addWidget(new CQuotePane(QStringLiteral("自选 Watchlist"),
                                       {QStringLiteral("600036\t35.12\t+1.24%"), QStringLiteral("601398\t5.43\t-0.18%"),
                                        QStringLiteral("000001\t10.48\t+0.58%"), QStringLiteral("600519\t1688.0\t-0.71%")}));
    m_pInner = new UW::CSpliter("clr_split_line", Qt::Vertical, m_pOuter);
    m_pInner->addWidget(new CQuotePane(QStringLiteral("盘口 Order book"),
                                       {QStringLiteral("卖一\t35.13\t120"), QStringLiteral("买一\t35.12\t300"),
                                        QStringLiteral("买二\t35.11\t85")}));
    m_pInner->addWidget(new CQuotePane(QStringLiteral("成交 Trades"),
                                       {QStringLiteral("10:02:11\t35.12\t+20"), QStringLiteral("10:02:09\t35.11\t-5")}));
    m_pOuter->addWidget(m_pInner);
    auto* group = new UW::CGroupBox(QStringLiteral("账户 Account"), m_pOuter);
    group->setFont(*UW::lumaret()->getFont(QStringLiteral("fnt_default_normal")));
    auto* groupLayout = new QGridLayout(group);
    groupLayout->setContentsMargins(10, 8, 10, 8);
    const QStringList names{QStringLiteral("总资产 Total"), QStringLiteral("可用 Available"), QStringLiteral("市值 Market")};
    const QStringList values{QStringLiteral("1,254,300.00"), QStringLiteral("312,050.40"), QStringLiteral("942,249.60")};
    for (int i = 0; i < names.size(); ++i) {
        groupLayout->addWidget(label(names[i], group), i, 0);
        groupLayout->addWidget(label(values[i], group, "clr_text_default"), i, 1, Qt::AlignRight);
    }
    // The empty row after the last name takes the spare height and keeps the three figures
    // together at the top.
    groupLayout->setRowStretch(names.size(), 1);
    m_pOuter->addWidget(group);
    // Starting shares, 820 in all; QSplitter scales them to the space it really gets.
    m_pOuter->setSizes({220, 360, 240});
    m_pInner->setSizes({140, 100});
    column->addWidget(m_pOuter, 3);
    QObject::connect(m_pOuter, &QSplitter::splitterMoved, this, [this] { refreshStates(); });
    QObject::connect(m_pInner, &QSplitter::splitterMoved, this, [this] { refreshStates(); });

    // The state strings, live; edit and apply (malformed ones change nothing).
    auto* states = new QGridLayout;
    states->addWidget(label(QStringLiteral("外层 Outer"), this), 0, 0);
    m_pOuterEdit = stateEdit(this);
    states->addWidget(m_pOuterEdit, 0, 1);
    states->addWidget(smallButton(QStringLiteral("应用 Apply"), BTN_APPLY_OUTER, 80, this), 0, 2);
    states->addWidget(label(QStringLiteral("内层 Inner"), this), 1, 0);
    m_pInnerEdit = stateEdit(this);
    states->addWidget(m_pInnerEdit, 1, 1);
    states->addWidget(smallButton(QStringLiteral("应用 Apply"), BTN_APPLY_INNER, 80, this), 1, 2);
    m_pStatus = label(QStringLiteral("拖动分隔条，或编辑状态串后应用 — drag a handle, or edit a state string and apply"),
                      this, "clr_text_hint");
    states->addWidget(m_pStatus, 2, 1, 1, 2);
    column->addLayout(states);
    // Enter takes the same path as the Apply button beside the field, whose click arrives through
    // handleEvent().
    QObject::connect(m_pOuterEdit, &QLineEdit::returnPressed, this, [this] { apply(m_pOuter, m_pOuterEdit); });
    QObject::connect(m_pInnerEdit, &QLineEdit::returnPressed, this, [this] { apply(m_pInner, m_pInnerEdit); });

    // A split container: the tab control keeps its width, the log takes the rest.
    auto* container = new UW::CSplitContainer(Qt::Horizontal, 4, this);
    container->setSpliterVisible(true);
    container->setFirstMinLength(220);
    // Must exist before the tab control: note() uses it unchecked, and the first tab activation
    // already writes a line.
    m_pLog = new QPlainTextEdit(container);
    m_pLog->setReadOnly(true);
    m_pLog->setStyleSheet(QStringLiteral("QPlainTextEdit { background: %1; color: %2; border: 1px solid %3; %4 }")
                              .arg(themeColor("clr_table_background").name(), themeColor("clr_text_light_default").name(),
                                   themeColor("clr_border_default").name(), fontSheet()));
    m_pLog->appendPlainText(QStringLiteral("事件 Events that reach the page (the host):"));
    // Built inside the container, so that its first activations already climb here.
    m_pTabs = new UW::CBaseTabControl(container);
    m_pTabs->setDrawBgColor(QStringLiteral("clr_panel_bg"));
    m_pTabs->setFirstOffset(6);
    m_pTabs->setTabHeaderSpace(2);
    const QStringList tabs{QStringLiteral("持仓 Positions"), QStringLiteral("委托 Orders"), QStringLiteral("成交 Fills"),
                           QStringLiteral("只读 Read-only")};
    for (int i = 0; i < tabs.size(); ++i) {
        auto* page = new UW::CBaseTabPage(UW::AL_TOP, m_pTabs);
        page->setText(tabs[i]);
        page->setTextInfo(QStringLiteral("clr_text_highlight"), QStringLiteral("fnt_tab_header"),
                          QStringLiteral("clr_text_light_default"), QStringLiteral("fnt_tab_header"));
        page->setHeaderSpace(10, 6, 10, 6);
        page->setHeaderActiveImage(QStringLiteral("img_table_tip"), 2, 3, 2, 3);
        page->setUserInteractive(i != 3);
        page->setWidget(new CQuotePane(tabs[i], {QStringLiteral("600036\t200\t+318.00"),
                                                 QStringLiteral("601398\t1000\t-42.00")}));
        // Only the second tab starts with a close button. It takes 950, the first id of the range;
        // addTab() hands out ids from 951 up, so the two cannot clash.
        if (i == 1) {
            UW::TabCustomBtnInfo info;
            info.m_qsTip = QStringLiteral("关闭 Close");
            info.m_qsImage = QStringLiteral("img_btn_float_dialog_close");
            info.m_nID = BTN_TAB_CLOSE;
            page->addButton(&info);
        }
        m_pTabs->addTabPage(page);
    }
    container->setWidgets(m_pTabs, m_pLog, true, 560);
    column->addWidget(container, 2);

    // Before the page is shown there may be nothing to save; showEvent() then fills the fields.
    refreshStates();
}

void CLayoutPage::note(const QString& line)
{
    m_pLog->appendPlainText(QStringLiteral("%1  %2").arg(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")), line));
}

// When saveState() returns false the field keeps its text, so a hidden splitter does not blank it.
// Otherwise the field is overwritten with the splitter's present state.
void CLayoutPage::refreshStates()
{
    QString outer;
    QString inner;
    if (m_pOuter->saveState(outer))
        m_pOuterEdit->setText(outer);
    if (m_pInner->saveState(inner))
        m_pInnerEdit->setText(inner);
}

// Parses the text only to learn the verdict for the status line and the log, then passes it to
// restoreState() either way. The closing refresh puts the splitter's real state back in the field,
// so a rejected string does not stay there as if it applied.
void CLayoutPage::apply(UW::CSpliter* splitter, QLineEdit* edit)
{
    const QString text = edit->text();
    // The pane count is part of the check: a string for two panes does not suit a splitter with
    // three.
    const bool accepted = UW::CSpliter::parseState(text, splitter->count(), nullptr);
    splitter->restoreState(text);
    m_pStatus->setText(accepted ? QStringLiteral("已应用 applied: \"%1\"").arg(text)
                                : QStringLiteral("未改变 unchanged: \"%1\" is not a state of %2 panes")
                                      .arg(text.left(40)).arg(splitter->count()));
    note(QStringLiteral("restoreState(\"%1\") → %2").arg(text.left(40), accepted ? QStringLiteral("applied")
                                                                                 : QStringLiteral("unchanged")));
    refreshStates();
}

// Takes only tab activations and button clicks. True stops the event here; false reports it as not
// handled.
bool CLayoutPage::handleEvent(int type, int id, int value, QString, void*)
{
    if (type == UW::EVT_TAB_ACTIVATED) {
        note(QStringLiteral("EVT_TAB_ACTIVATED (64) value = %1").arg(value));
        return true;
    }
    if (type != UW::EVT_PUSH_BUTTON_CLICKED)
        return false;
    // Close buttons are recognised by range, because their ids are worked out at run time and
    // cannot be case labels.
    if (id >= BTN_TAB_CLOSE && id <= BTN_TAB_CLOSE_LAST) {
        closeTab(id);
        return true;
    }
    switch (id) {
    case BTN_APPLY_OUTER:
        apply(m_pOuter, m_pOuterEdit);
        break;
    case BTN_APPLY_INNER:
        apply(m_pInner, m_pInnerEdit);
        break;
    // Divides the present total into whole pixels and gives the remainder to the first panes. For
    // 820 over 3 panes each gets 273 with 1 left over, so the string is 274|273|273. It then takes
    // the same route as a typed one.
    case BTN_EVEN: {
        const int panes = m_pOuter->count();
        int total = 0;
        for (int s : m_pOuter->sizes())
            total += s;
        QStringList parts;
        for (int i = 0; i < panes; ++i)
            parts << QString::number(total / panes + (i < total % panes ? 1 : 0));
        m_pOuterEdit->setText(parts.join(QLatin1Char('|')));
        apply(m_pOuter, m_pOuterEdit);
        break;
    }
    // Steps through the samples one per click and starts over after the fifth. The counter is
    // static, so a page created later carries on from it.
    case BTN_SAMPLE_BAD: {
        static const QStringList samples{QStringLiteral("120||80"), QStringLiteral("200|350"), QStringLiteral("1e3|0|0"),
                                         QStringLiteral("-40|300|300"), QString()};
        static int next = 0;
        m_pOuterEdit->setText(samples[next++ % samples.size()]);
        apply(m_pOuter, m_pOuterEdit);
        break;
    }
    case BTN_TAB_ADD:
        addTab();
        break;
    default:
        return false;
    }
    return true;
}

// Adds the tab first and measures it after, as its right edge depends on its place in the bar. If
// it does not fit, the steps are undone: page removed, earlier tab active again, counter back.
void CLayoutPage::addTab()
{
    auto* page = new UW::CBaseTabPage(UW::AL_TOP, m_pTabs);
    page->setText(QStringLiteral("新 New %1").arg(++m_nAddedTabs));
    page->setTextInfo(QStringLiteral("clr_text_highlight"), QStringLiteral("fnt_tab_header"),
                      QStringLiteral("clr_text_light_default"), QStringLiteral("fnt_tab_header"));
    page->setHeaderSpace(10, 6, 10, 6);
    page->setHeaderActiveImage(QStringLiteral("img_table_tip"), 2, 3, 2, 3);
    UW::TabCustomBtnInfo info;
    info.m_qsTip = QStringLiteral("关闭 Close");
    info.m_qsImage = QStringLiteral("img_btn_float_dialog_close");
    // Keeps the id inside the close range: the first added tab gets 952, the 998th 1949, and the
    // 999th wraps to 951.
    info.m_nID = BTN_TAB_CLOSE + 1 + (m_nAddedTabs % (BTN_TAB_CLOSE_LAST - BTN_TAB_CLOSE));
    page->addButton(&info);
    page->setWidget(new CQuotePane(page->getTabText(), {}));
    // Read before the new tab is activated, or the tab to return to would be lost.
    const int current = m_pTabs->currentTabIndex();
    m_pTabs->addTabPage(page);
    m_pTabs->activateTab(m_pTabs->tabCount() - 1);
    // The bar does not scroll: a tab past its edge could never be reached.
    if (page->getTabRight() > m_pTabs->width()) {
        // The new page was added last, so this index still names it.
        m_pTabs->removeTabPage(m_pTabs->tabCount() - 1);
        m_pTabs->activateTab(current);
        // The next tab that fits gets this number, which leaves no gap in the titles.
        --m_nAddedTabs;
        note(QStringLiteral("addTabPage: 页签栏已满 no room for another tab — close one first"));
        return;
    }
    note(QStringLiteral("addTabPage: %1 tabs").arg(m_pTabs->tabCount()));
}

// Searches by button id because positions shift as tabs are added and removed. Tabs without a
// button are passed over, and an unknown id changes nothing.
void CLayoutPage::closeTab(int buttonId)
{
    for (int i = 0; i < m_pTabs->tabCount(); ++i) {
        UW::CBaseTabPage* page = m_pTabs->getTabPage(i);
        if (page->customButton() && page->customButton()->getID() == buttonId) {
            note(QStringLiteral("removeTabPage(%1)").arg(i));
            m_pTabs->removeTabPage(i);
            // Stop at once: after a removal, i and the tab count no longer describe the same row
            // of tabs.
            return;
        }
    }
}

} // namespace

// The parent, when given, owns the page; with a null parent the caller has to delete it.
QWidget* createLayoutPage(QWidget* parent)
{
    return new CLayoutPage(parent);
}
