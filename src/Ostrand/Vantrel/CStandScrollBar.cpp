#include "CStandScrollBar.h"

#include <QAbstractScrollArea>
#include <QStringList>
#include <QWheelEvent>

#include <climits>

#include "CLumaret.h"
#include "CStyleSheetCenter.h"
#include "EventTypes.h"

namespace UW {

namespace {

const char* const kHorizontalRules[] = {
    "QScrollBar:horizontal{height:%6px;background:%1; margin: 0px 0px 0px 0px;}",
    "QScrollBar::handle:horizontal { background: %2;min-width: 20px;}",
    "QScrollBar::handle:horizontal:hover {height:%6px; background: %3; min-width: 20px;}",
    "QScrollBar::handle:horizontal:pressed {height:%6px; background: %4; min-width: 20px;}",
    "QScrollBar::sub-line:horizontal{height:0px;width:0px;subcontrol-origin: margin;}",
    "QScrollBar::add-line:horizontal{height:0px;width:0px;subcontrol-origin: margin;}",
    "QScrollBar::add-page:horizontal,QScrollBar::sub-page:horizontal{background:%5;}",
};

const char* const kVerticalRules[] = {
    "QScrollBar:vertical{width:%6px;background:%1;}",
    "QScrollBar::handle:vertical { background: %2;min-height: 20px;}",
    "QScrollBar::handle:vertical:hover { width:%6px; background: %3; min-height: 20px;}",
    "QScrollBar::handle:vertical:pressed { width:%6px; background: %4; min-height: 20px;}",
    "QScrollBar::sub-line:vertical{height:0px;width:0px;subcontrol-origin: margin;}",
    "QScrollBar::add-line:vertical{height:0px;width:0px;subcontrol-origin: margin;}",
    "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:%5;}",
};

template <size_t N>
QString joinRules(const char* const (&rules)[N])
{
    QStringList parts;
    for (const char* rule : rules)
        parts << QString::fromLatin1(rule);
    return parts.join(QString(40, QLatin1Char(' ')));
}

// The wheel's notches (120 per notch, forward positive) as value steps:
// forward lowers the value.
int wheelSteps(const QWheelEvent* event)
{
    const QPoint angle = event->angleDelta();
    const int delta = angle.y() != 0 ? angle.y() : angle.x();
    return (delta / 8) / -15;
}

} // namespace

CStandScrollBar::CStandScrollBar(int id, Qt::Orientation orientation, QWidget* parent)
    : CEventWidgetT<QScrollBar>(parent, Qt::WindowFlags())
    , m_nId(id)
    , m_nLastValue(0)
    , m_nWheelMultiple(1)
{
    QAbstractSlider::setValue(0);
    setOrientation(orientation);
    resetStyleSheet(orientation);
    connect(this, &QAbstractSlider::valueChanged, this, &CStandScrollBar::slotValueChange);
    connect(this, &QAbstractSlider::sliderMoved, this, &CStandScrollBar::slotUserDraging);
    connect(this, &QAbstractSlider::sliderPressed, this, &CStandScrollBar::slotPressed);
    connect(this, &QAbstractSlider::sliderReleased, this, &CStandScrollBar::slotReleased);
}

CStandScrollBar::~CStandScrollBar() = default;

void CStandScrollBar::attachWidget(QWidget* owner, QWidget* view, bool vertical, bool horizontal)
{
    auto* area = qobject_cast<QAbstractScrollArea*>(view);
    if (!area)
        return;
    if (vertical)
        area->setVerticalScrollBar(new CStandScrollBar(0, Qt::Vertical, owner));
    if (horizontal)
        area->setHorizontalScrollBar(new CStandScrollBar(0, Qt::Horizontal, owner));
}

void CStandScrollBar::resetStyleSheet(Qt::Orientation)
{
    setScrollStyleSheet(QStringLiteral("clr_scrollbar_background"), QStringLiteral("clr_scrollbar_slider"),
                        QStringLiteral("clr_scrollbar_slider_hover"), QStringLiteral("clr_scrollbar_slider_pressed"),
                        QStringLiteral("clr_scrollbar_addsub_page_pressed"));
}

void CStandScrollBar::setScrollStyleSheet(QString background, QString slider, QString sliderHover,
                                          QString sliderPressed, QString pagePressed)
{
    QString sheet;
    if (orientation() == Qt::Horizontal)
        sheet = joinRules(kHorizontalRules);
    else if (orientation() == Qt::Vertical)
        sheet = joinRules(kVerticalRules);
    else
        return;
    CLumaret* theme = lumaret();
    sheet = sheet.arg(theme->getColorSheetByKey(background), theme->getColorSheetByKey(slider),
                      theme->getColorSheetByKey(sliderHover), theme->getColorSheetByKey(sliderPressed),
                      theme->getColorSheetByKey(pagePressed),
                      QString::number(theme->getSize(QStringLiteral("siz_scroll_bar_width"))));
    // The menu sheet styles the bar's context menu.
    setStyleSheet(sheet + CStyleSheetCenter::getStyle(SS_MENU, nullptr));
}

void CStandScrollBar::moveLeftRight(bool left)
{
    if (orientation() != Qt::Horizontal)
        return;
    setValue(left ? value() - singleStep() : value() + singleStep());
}

void CStandScrollBar::slotValueChange(int value)
{
    if (value == m_nLastValue)
        return;
    m_nLastValue = value;
    deliverEvent(EVT_SCROLL_BAR_VALUE_CHANGED, m_nId, value, QString(), nullptr);
}

void CStandScrollBar::slotUserDraging(int)
{
    // The owner reads value(), not the slider position the signal carries.
    deliverEvent(EVT_SCROLL_BAR_DRAGGING, m_nId, value(), QString(), nullptr);
}

void CStandScrollBar::slotPressed()
{
    deliverEvent(EVT_SCROLL_BAR_PRESSED, m_nId, value(), QString(), nullptr);
}

void CStandScrollBar::slotReleased()
{
    deliverEvent(EVT_SCROLL_BAR_RELEASED, m_nId, value(), QString(), nullptr);
}

void CStandScrollBar::wheelEvent(QWheelEvent* event)
{
    const qint64 wanted = qint64(value()) + qint64(wheelSteps(event)) * singleStep() * m_nWheelMultiple;
    const int target = int(qBound<qint64>(INT_MIN, wanted, INT_MAX));
    if (target != m_nLastValue) {
        QAbstractSlider::setValue(target);
        // Past either end the Qt bar clamps and stays silent: the owner still
        // hears the turn once, with the unclamped target (tables page on it).
        if (m_nLastValue != target) {
            m_nLastValue = target;
            deliverEvent(EVT_SCROLL_BAR_VALUE_CHANGED, m_nId, target, QString(), nullptr);
        }
    }
    event->accept();
}

void CStandScrollBar::themeChanged()
{
    resetStyleSheet(orientation());
    update();
}

} // namespace UW
