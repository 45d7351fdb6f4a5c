#include "CMagnifierWidget.h"

#include <QResizeEvent>

#include "CBaseSlider.h"
#include "CPushButton.h"
#include "CSimpleTextWidget.h"
#include "EventTypes.h"

namespace UW {

namespace {

const int kScaleStep = 25;

} // namespace

CMagnifierWidget::CMagnifierWidget(QWidget* parent)
    : CVantrel(QStringLiteral("vomb_magnifierWidget"), false, parent)
    , m_pZoomOutButton(new CPushButton(QStringLiteral("img_status_bar_zoom_out"), 0, this))
    , m_pScaleLabel(new CSimpleTextWidget(false, 0, QStringLiteral("100%"), this))
    , m_pSlider(new CBaseSlider(1, false, this))
    , m_pZoomInButton(new CPushButton(QStringLiteral("img_status_bar_zoom_in"), 1, this))
{
    m_pScaleLabel->setFontKey(QStringLiteral("fnt_default_normal_fix"));
    m_pScaleLabel->setColorKey(QStringLiteral("clr_text_default"));
    m_pSlider->setFixedWidth(70);
    m_pSlider->setBackgroundImage(QStringLiteral("img_money_transfer_slider_progress"), 4, 9, 1, 7);
    m_pSlider->setProgressImage(QStringLiteral("img_money_transfer_slider_bg"), 2, 71, 3, 7);
    m_pSlider->setSliderImage(QStringLiteral("img_money_transfer_slider_slider"));
    m_pSlider->setProgressMargin(1, 0, 1, 1);
    m_pSlider->setSliderMargin(2);
    m_pSlider->setBarHeight(4);
    m_pSlider->setRange(100, 150);
    m_pSlider->setMinStep(kScaleStep);
}

CMagnifierWidget::~CMagnifierWidget() = default;

int CMagnifierWidget::getFontScale() const
{
    return m_pSlider->value();
}

void CMagnifierWidget::setFontScale(int scale, bool notify)
{
    m_pScaleLabel->setText(QStringLiteral("%1%").arg(scale), 100000);
    m_pSlider->setValue(scale);
    checkOuTOrInEnabled();
    if (notify)
        deliverEvent(EVT_FONT_SCALE_CHANGED, 0, m_pSlider->value(), QString(), nullptr);
}

void CMagnifierWidget::checkOuTOrInEnabled()
{
    const int value = m_pSlider->value();
    if (value == 100) {
        m_pZoomInButton->setEnabled(true);
        m_pZoomOutButton->setEnabled(false);
        return;
    }
    m_pZoomOutButton->setEnabled(true);
    m_pZoomInButton->setEnabled(value != 150);
}

bool CMagnifierWidget::handleEvent(int type, int id, int value, QString text, void* data)
{
    if (type == EVT_PUSH_BUTTON_CLICKED && (id == 0 || id == 1)) {
        const int scale = m_pSlider->value();
        if (id == 0 && scale > m_pSlider->minimum())
            setFontScale(scale - kScaleStep, true);
        else if (id == 1 && scale < m_pSlider->maximum())
            setFontScale(scale + kScaleStep, true);
        checkOuTOrInEnabled();
        return true;
    }
    if (type == EVT_SLIDER_RELEASED) {
        if (id == 1) {
            setFontScale(value, true);
            checkOuTOrInEnabled();
        }
        return true;
    }
    return CVantrel::handleEvent(type, id, value, text, data);
}

void CMagnifierWidget::resizeEvent(QResizeEvent* event)
{
    CVantrel::resizeEvent(event);
    const int h = event->size().height();
    auto centredY = [h](const QWidget* w) { return (h - w->height()) / 2; };
    int x = 10;
    m_pZoomOutButton->move(x, centredY(m_pZoomOutButton));
    x += m_pZoomOutButton->width() + 4;
    m_pScaleLabel->move(x, centredY(m_pScaleLabel));
    x += m_pScaleLabel->width() + 2;
    m_pSlider->move(x, centredY(m_pSlider) - 10);
    x += m_pSlider->width() + 2;
    m_pZoomInButton->move(x, centredY(m_pZoomInButton));
}

} // namespace UW
