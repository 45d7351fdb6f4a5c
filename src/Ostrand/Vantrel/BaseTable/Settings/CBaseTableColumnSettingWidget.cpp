/*
 * Builds a floating column chooser from stacked bars and keeps a list and its scroll bar in step.
 * The bar's value is the list's scroll position: wheel turns and timer ticks only set the bar,
 * whose change event comes back through handleEvent() and moves the list. resetScrollBar() works
 * out the bar's range again when the header or the window size changes. Button clicks reach the
 * same handler by id; OK sends the list's config string on before closing, Cancel just closes.
 * During a drag, start and stop events switch the timer that steps the bar.
 */
#include "CBaseTableColumnSettingWidget.h"

#include <QCursor>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

#include "BaseTableDebugLog_p.h"
#include "CBaseTableColumnList.h"
#include "CBaseTableHeader.h"
#include "CLumaret.h"
#include "CPushButton.h"
#include "CScrollBar.h"
#include "CSmallNormalButton.h"
#include "CWidgetList.h"
#include "EventTypes.h"
#include "KDLog.h"

namespace UW {

namespace {

const int kLogAutoScroll = 18;
const int kEdgeZone = 6;
// Five units every 20 ms come to about 250 units a second.
const int kScrollStep = 5;
const int kTimerMSec = 20;

// handleEvent() tells the buttons apart by id alone, so the values must differ. BTN_CLOSE has no
// case there and passes on to CFloatWidget.
enum { BTN_SELECT_ALL = 0, BTN_INVERT = 1, BTN_DEFAULT = 2, BTN_OK = 3, BTN_CANCEL = 4, BTN_CLOSE = 101 };

CPushButton* makeBottomButton(const char* image, int id, const char* textKey, const QString& text, QWidget* parent)
{
    auto* button = new CPushButton(QString::fromLatin1(image), id, 1, 3, 1, 3, parent);
    button->setTextColorKey(textKey, textKey, textKey, textKey);
    button->setText(text);
    button->setFixedSize(70, 24);
    // A click leaves the keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

CSmallNormalButton* makeBarButton(int id, const QString& text, int width, QWidget* parent)
{
    auto* button = new CSmallNormalButton(id, false, NBT_NORMAL, parent);
    button->setText(text);
    button->setFixedSize(width, 20);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

CBaseTableColumnSettingWidget::CBaseTableColumnSettingWidget(QWidget* parent)
    : CFloatWidget(true, parent)
    , m_nScrollStep(0)
    , m_pMoveScrollTimer(new QTimer(this))
    , m_bScrollBarShown(false)
    , m_pScrollBar(nullptr)
    , m_pColumnList(nullptr)
    , m_pCloseButton(nullptr)
{
    setTitle(QStringLiteral("定制列"));
    connect(m_pMoveScrollTimer, &QTimer::timeout, this, &CBaseTableColumnSettingWidget::onMoveScrollTimerTimeout);
    createUi();
    const int height = lumaret()->getSize(QStringLiteral("siz_table_column_setting_height"));
    // The theme's height is both the opening size and the lower bound. With the width fixed,
    // resizing only changes how much of the list shows.
    resize(width(), height);
    setFixedWidth(lumaret()->getSize(QStringLiteral("siz_table_column_setting_width")));
    setMinimumHeight(height);
}

CBaseTableColumnSettingWidget::~CBaseTableColumnSettingWidget() = default;

void CBaseTableColumnSettingWidget::createUi()
{
    // Stays out of the layout built below; resizeEvent() places it at the top right.
    m_pCloseButton = new CPushButton(QStringLiteral("img_btn_float_dialog_close"), BTN_CLOSE, this);
    m_pCloseButton->setFocusPolicy(Qt::NoFocus);

    auto* main = new CWidgetList(Qt::Vertical, this);
    main->setFocusPolicy(Qt::NoFocus);
    main->setMargin(0, 0, 0, 0);
    main->setSpacing(0);

    auto* buttonBar = new CWidgetList(Qt::Horizontal, main);
    buttonBar->setFocusPolicy(Qt::NoFocus);
    buttonBar->setFixedHeight(28);
    buttonBar->setMargin(0, 0, 0, 0);
    buttonBar->setSpacing(8);
    buttonBar->addFixedSpace(30);
    buttonBar->addFixedWidget(makeBarButton(BTN_SELECT_ALL, QStringLiteral("全选"), 40, buttonBar), WAN_CENTER, false);
    buttonBar->addFixedWidget(makeBarButton(BTN_INVERT, QStringLiteral("反选"), 40, buttonBar), WAN_CENTER, false);
    buttonBar->addFixedWidget(makeBarButton(BTN_DEFAULT, QStringLiteral("默认顺序"), 64, buttonBar), WAN_CENTER,
                              false);
    buttonBar->addStretchSpace(1);
    main->addFixedWidget(buttonBar, WAN_FILL, false);

    auto* middle = new CWidgetList(Qt::Horizontal, main);
    middle->setFocusPolicy(Qt::NoFocus);
    middle->setMargin(0, 0, 0, 0);
    middle->setSpacing(0);
    m_pColumnList = new CBaseTableColumnList(middle);
    m_pColumnList->setFocusPolicy(Qt::NoFocus);
    m_pScrollBar = new CScrollBar(0, Qt::Vertical, middle);
    m_pScrollBar->setFocusPolicy(Qt::NoFocus);
    m_pScrollBar->setFixedWidth(lumaret()->getSize(QStringLiteral("siz_scroll_bar_width")));
    // The list takes the width that the fixed scroll bar leaves, and this row the height left by
    // the bars of 28 and 39 and the gap of 2.
    middle->addStretchWidget(m_pColumnList, 1, WAN_FILL, false);
    middle->addFixedWidget(m_pScrollBar, WAN_FILL, false);
    main->addStretchWidget(middle, 1, WAN_FILL, false);
    main->addFixedSpace(2);

    auto* bottomBar = new CWidgetList(Qt::Horizontal, main);
    bottomBar->setFocusPolicy(Qt::NoFocus);
    bottomBar->setFixedHeight(39);
    bottomBar->setMargin(0, 0, 0, 0);
    bottomBar->setSpacing(0);
    bottomBar->addStretchSpace(1);
    bottomBar->addFixedWidget(
        makeBottomButton("img_btn_positive", BTN_OK, "clr_text_highlight_default", QStringLiteral("确定"), bottomBar),
        WAN_CENTER, false);
    bottomBar->addFixedSpace(10);
    bottomBar->addFixedWidget(
        makeBottomButton("img_btn_negative", BTN_CANCEL, "clr_text_light_default", QStringLiteral("取消"), bottomBar),
        WAN_CENTER, false);
    bottomBar->addFixedSpace(10);
    main->addFixedWidget(bottomBar, WAN_FILL, false);

    const int b = m_nBorderMargin;
    // The content starts below the title and inside the border: with a title of 30 and a border of
    // 1, the top margin is 31 and the others are 1.
    setInnerStretchWidget(main, b, m_nTitleHeight + b, b, b);
}

void CBaseTableColumnSettingWidget::setHeader(CBaseTableHeader* header)
{
    if (!m_pColumnList)
        return;
    m_pColumnList->setHeader(header);
    // Another header can change the list's total height, so the scroll range is worked out afresh
    // although the window keeps its size.
    resetScrollBar(size());
}

void CBaseTableColumnSettingWidget::setDefaultConfig(QString text)
{
    if (m_pColumnList)
        m_pColumnList->setDefaultConfigStr(text);
}

void CBaseTableColumnSettingWidget::verticalScrollValue(int value)
{
    if (m_pColumnList)
        m_pColumnList->setScrollPosition(value);
}

int CBaseTableColumnSettingWidget::chromeHeight() const
{
    // With a title of 30 and a border of 1 this gives 30 + 2 * 41 = 112.
    return m_nTitleHeight + 2 * (m_nBorderMargin + 40);
}

// Shows the bar only when the list is taller than the page. A list of 500 on a page of 300 gives a
// range of 0 to 200, and 200 is where the list's end meets the bottom of the page.
void CBaseTableColumnSettingWidget::resetScrollBar(QSize size)
{
    if (!m_pColumnList || !m_pScrollBar)
        return;
    const int page = size.height() - chromeHeight();
    m_bScrollBarShown = m_pColumnList->totalHeight() > page;
    m_pScrollBar->setVisible(m_bScrollBarShown);
    if (!m_bScrollBarShown) {
        m_pScrollBar->setValue(0);
        // The bar sends nothing when it already stands at 0.
        m_pColumnList->setScrollPosition(0);
        return;
    }
    const int maximum = m_pColumnList->totalHeight() - page;
    m_pScrollBar->setMinimum(0);
    m_pScrollBar->setMaximum(maximum);
    // The maximum shrinks when the window grows: a value of 200 drops to 150 if that is the new
    // end.
    m_pScrollBar->setValue(std::min(m_pScrollBar->value(), maximum));
    m_pScrollBar->setPageStep(page);
}

void CBaseTableColumnSettingWidget::updateTableUi()
{
    if (m_pColumnList)
        deliverEvent(EVT_TABLE_APPLY_COLUMN_CONFIG, 0, 0, m_pColumnList->genConfigStr(), nullptr);
}

// --- edge auto-scroll ------------------------------------------------------------

void CBaseTableColumnSettingWidget::tryStopTimer()
{
    if (!m_pMoveScrollTimer->isActive())
        return;
    // In this widget's coordinates. A stop request takes effect only while the cursor is between
    // the left and right edges; beyond them the timer runs on.
    const int x = mapFromGlobal(QCursor::pos()).x();
    if (x >= 0 && x <= width() - 1)
        m_pMoveScrollTimer->stop();
}

void CBaseTableColumnSettingWidget::tryStartTimer(bool* handled)
{
    if (!m_bScrollBarShown || !m_pColumnList)
        return;
    const int y = mapFromGlobal(QCursor::pos()).y();
    // The list's edges are mapped into the same coordinates as the cursor. For a list from 60 to
    // 360, upward scrolling starts at y below 66 and downward scrolling from y 354, also when the
    // cursor is past the edge.
    const int top = m_pColumnList->mapTo(this, QPoint(0, 0)).y();
    const int bottom = top + m_pColumnList->height();
    const bool log = BaseTableDebugLog::consoleOn(kLogAutoScroll);
    if (log)
        tavvik::kdDebugNew("y = %d, top border = %d, bottom border = %d.", y, top + kEdgeZone, bottom - kEdgeZone);
    if (y < top + kEdgeZone && m_pScrollBar->value() > m_pScrollBar->minimum()) {
        if (log)
            tavvik::kdDebugNew("START move scroll to top.");
        m_nScrollStep = -kScrollStep;
        m_pMoveScrollTimer->start(kTimerMSec);
        if (handled)
            *handled = true;
    } else if (y >= bottom - kEdgeZone && m_pScrollBar->maximum() > m_pScrollBar->value()) {
        if (log)
            tavvik::kdDebugNew("START move scroll to bottom.");
        m_nScrollStep = kScrollStep;
        m_pMoveScrollTimer->start(kTimerMSec);
        if (handled)
            *handled = true;
    }
    // A timer still running from an earlier call counts as handled too, even if the cursor is now
    // in neither zone.
    if (handled && m_pMoveScrollTimer->isActive())
        *handled = true;
}

// Moves the bar one step, cut to what is left before the end. At 198 of 200 a step of 5 becomes 2;
// the next tick finds the bar at its end, stops the timer and sets the same value again.
void CBaseTableColumnSettingWidget::onMoveScrollTimerTimeout()
{
    const int value = m_pScrollBar->value();
    int step = m_nScrollStep;
    if (step > 0) {
        if (value == m_pScrollBar->maximum())
            m_pMoveScrollTimer->stop();
        step = std::min(step, m_pScrollBar->maximum() - value);
    } else {
        if (value == m_pScrollBar->minimum())
            m_pMoveScrollTimer->stop();
        step = std::max(step, m_pScrollBar->minimum() - value);
    }
    m_pScrollBar->setValue(value + step);
}

// --- events ------------------------------------------------------------------------

bool CBaseTableColumnSettingWidget::handleEvent(int type, int id, int value, QString text, void* data)
{
    switch (type) {
    case EVT_PUSH_BUTTON_CLICKED:
        switch (id) {
        case BTN_SELECT_ALL: m_pColumnList->selectAll(); return true;
        case BTN_INVERT: m_pColumnList->invertAll(); return true;
        case BTN_DEFAULT: m_pColumnList->resetAll(); return true;
        case BTN_OK:
            // The config is sent before close(), so the list is read while the pop-up is still
            // open.
            updateTableUi();
            close();
            return true;
        case BTN_CANCEL: close(); return true;
        default: break;
        }
        break;
    case EVT_SCROLL_BAR_VALUE_CHANGED:
        // The one place where a moved bar reaches the list, whether the wheel, the timer or the
        // bar itself caused it.
        m_pColumnList->setScrollPosition(value);
        return true;
    case EVT_DRAG_AUTO_SCROLL_START:
        // The sender must pass null or a pointer to a bool, which is set when auto-scrolling is
        // running.
        tryStartTimer(static_cast<bool*>(data));
        return true;
    case EVT_DRAG_AUTO_SCROLL_STOP:
        tryStopTimer();
        return true;
    default:
        break;
    }
    return CFloatWidget::handleEvent(type, id, value, text, data);
}

void CBaseTableColumnSettingWidget::resizeEvent(QResizeEvent* event)
{
    CFloatWidget::resizeEvent(event);
    resetScrollBar(event->size());
    // Right-aligned by hand: at width 300, border 1 and button width 20, x is 300 - 4 - 1 - 20 =
    // 275.
    if (m_pCloseButton)
        m_pCloseButton->move(width() - 4 - m_nBorderMargin - m_pCloseButton->width(), m_nBorderMargin);
}

void CBaseTableColumnSettingWidget::wheelEvent(QWheelEvent* event)
{
    // Accepted even when there is nothing to scroll, so the event does not go on to a parent
    // widget.
    event->accept();
    if (!m_bScrollBarShown)
        return;
    // Qt reports 120 for a usual wheel notch, positive when turned away from the user, so one
    // notch up lowers the value by 120. From 50 that would be -70, which the clamp turns into the
    // minimum.
    const int value = m_pScrollBar->value() - event->angleDelta().y();
    m_pScrollBar->setValue(std::clamp(value, m_pScrollBar->minimum(), m_pScrollBar->maximum()));
}

} // namespace UW
