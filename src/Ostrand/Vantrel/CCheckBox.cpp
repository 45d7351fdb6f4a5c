/*
 * Shows a two-state box with a label and reports changes through deliverEvent(). Mouse clicks
 * toggle the state directly and send a click event followed by a state event, while the Space key
 * and callers go through setChecked(), which sends only the state event. Mouse, focus and enabled
 * changes choose the image state that paintEvent() draws. Size is computed from image, gap and
 * text, and the widget resizes itself when text, font or scale changes.
 */
#include "CCheckBox.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "CLumaret.h"
#include "CNStateImage.h"
#include "CSimpleText.h"
#include "EPushButton.h"
#include "EventTypes.h"

namespace UW {

namespace {

// Used for both measuring and painting; the two must agree or the text would be cut off.
const int kTextGap = 5;

} // namespace

CCheckBox::CCheckBox(int id, QString sid, QString text, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_hollisaberd_checkbox"), false, parent)
    , m_nID(id)
    , m_qsSid(std::move(sid))
    , m_bChecked(false)
    , m_qsText(std::move(text))
    , m_qsTextColorKey(QStringLiteral("clr_text_default"))
    , m_qsFontKey(QStringLiteral("fnt_default_normal_fix"))
    , m_pUncheckImage(std::make_unique<CNStateImage>(QStringLiteral("img_checkbox_uncheck"), 4))
    , m_pCheckImage(std::make_unique<CNStateImage>(QStringLiteral("img_checkbox_check"), 4))
    , m_nImageState(PBII_NORMAL)
    , m_bPressed(false)
{
    // Reachable by Tab and click, so Space can toggle it.
    setFocusPolicy(Qt::StrongFocus);
    // Runs after the members are set, since the hint measures the image and the text.
    resize(minimumSizeHint());
}

CCheckBox::CCheckBox(int id, QString text, QWidget* parent)
    : CCheckBox(id, text, text, parent)
{
}

CCheckBox::~CCheckBox() = default;

void CCheckBox::setChecked(bool checked)
{
    // An unchanged value sends no event, so a receiver that sets the same state again does not
    // cause a loop.
    if (checked == m_bChecked)
        return;
    // Stored before the event goes out, so a receiver that asks the box sees the new state.
    m_bChecked = checked;
    deliverEvent(EVT_CHECK_BOX_STATE_CHANGED, m_nID, checked ? Qt::Checked : Qt::Unchecked, m_qsSid, nullptr);
    update();
}

void CCheckBox::setCheckState(Qt::CheckState state)
{
    // There is no third state: Qt::PartiallyChecked counts as checked.
    setChecked(state != Qt::Unchecked);
}

void CCheckBox::setCheckable(bool checkable)
{
    setEnabled(checkable);
}

void CCheckBox::setText(const QString& text)
{
    m_qsText = text;
    // The label's width is part of the size, so new text needs a new size; a new colour, below,
    // needs only a repaint.
    resize(minimumSizeHint());
    update();
}

void CCheckBox::setTextFontKey(const QString& key)
{
    m_qsFontKey = key;
    resize(minimumSizeHint());
    update();
}

void CCheckBox::setTextColorKey(const QString& key)
{
    m_qsTextColorKey = key;
    update();
}

void CCheckBox::setImage(QString uncheckImage, QString checkImage)
{
    m_pUncheckImage = std::make_unique<CNStateImage>(uncheckImage, 4);
    m_pCheckImage = std::make_unique<CNStateImage>(checkImage, 4);
    update();
}

const CNStateImage* CCheckBox::currentImage() const
{
    return m_bChecked ? m_pCheckImage.get() : m_pUncheckImage.get();
}

QSize CCheckBox::minimumSizeHint() const
{
    const CNStateImage* image = currentImage();
    const QSize imageSize = image ? image->getSize() : QSize(0, 0);
    const QSize textSize = CSimpleText::getSize(m_qsText, m_qsFontKey);
    // Example: an image of 16 x 16 and text of 40 x 14 give 16 + 40 + 5 = 61 by 16.
    return QSize(imageSize.width() + textSize.width() + kTextGap, std::max(imageSize.height(), textSize.height()));
}

QSize CCheckBox::sizeHint() const
{
    return minimumSizeHint();
}

void CCheckBox::setImageState(int state)
{
    m_nImageState = state;
    update();
}

void CCheckBox::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
    m_bPressed = true;
    if (isEnabled())
        setImageState(PBII_PRESSED);
}

void CCheckBox::mouseReleaseEvent(QMouseEvent* event)
{
    CVantrel::mouseReleaseEvent(event);
    // Only a release that follows a press on this box counts.
    if (isEnabled() && m_bPressed) {
        // Releasing outside the box cancels the click: the state stays and no event is sent, but
        // the pressed image is still reset.
        if (rect().contains(event->pos())) {
            // Toggled here rather than through setChecked(), so that the click event goes out
            // before the state event.
            m_bChecked = !m_bChecked;
            deliverEvent(EVT_CHECK_BOX_CLICKED, m_nID, m_bChecked ? 1 : 0, m_qsSid, nullptr);
            deliverEvent(EVT_CHECK_BOX_STATE_CHANGED, m_nID, m_bChecked ? Qt::Checked : Qt::Unchecked, m_qsSid,
                         nullptr);
        }
        setImageState(PBII_NORMAL);
    }
    m_bPressed = false;
}

void CCheckBox::keyPressEvent(QKeyEvent* event)
{
    CVantrel::keyPressEvent(event);
    // Sends the state event but no click event, unlike the mouse.
    if (event->key() == Qt::Key_Space)
        setChecked(!m_bChecked);
}

void CCheckBox::focusInEvent(QFocusEvent* event)
{
    CEventWidgetT<QWidget>::focusInEvent(event);  // event 0
    if (isEnabled()) {
        // Keyboard focus is shown with the hover image, until focusOutEvent() returns to the
        // normal one.
        setImageState(PBII_HOVER);
        deliverEvent(EVT_CHECK_BOX_FOCUS_IN, m_nID, 0, QString(), nullptr);
    }
}

void CCheckBox::focusOutEvent(QFocusEvent* event)
{
    CVantrel::focusOutEvent(event);
    if (isEnabled()) {
        setImageState(PBII_NORMAL);
        deliverEvent(EVT_CHECK_BOX_FOCUS_OUT, m_nID, 0, QString(), nullptr);
    }
}

void CCheckBox::changeEvent(QEvent* event)
{
    CEventWidgetT<QWidget>::changeEvent(event);
    // By the time this event arrives isEnabled() already gives the new value. On enabling, the
    // cursor position decides between hover and normal, as the mouse may already be over the box.
    if (event->type() == QEvent::EnabledChange) {
        if (isEnabled())
            setImageState(rect().contains(mapFromGlobal(QCursor::pos())) ? PBII_HOVER : PBII_NORMAL);
        else
            setImageState(PBII_DISABLED);
    }
}

void CCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const CNStateImage* image = currentImage();
    const QSize imageSize = image ? image->getSize() : QSize(0, 0);
    if (image)
        image->drawImage(&painter, m_nImageState, 0, (height() - imageSize.height()) / 2, imageSize.width(),
                         imageSize.height());
    const int x = imageSize.width() + kTextGap;
    // Built for each paint from the stored keys, which is why themeChanged() needs only update().
    CSimpleText(m_qsText, m_qsTextColorKey, m_qsFontKey)
        .drawText(&painter, x, 0, width() - x, height(), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                  false, false);
}

void CCheckBox::setFixFont()
{
    // The returned key replaces the old one, and the box is measured again with it.
    m_qsFontKey = lumaret()->registerCustomFontKey(m_qsFontKey, false);
    resize(minimumSizeHint());
    update();
}

void CCheckBox::scaleChanged()
{
    // Image and text sizes can both depend on the scale, so the box is measured again.
    resize(minimumSizeHint());
    update();
}

void CCheckBox::themeChanged()
{
    update();
}

} // namespace UW
