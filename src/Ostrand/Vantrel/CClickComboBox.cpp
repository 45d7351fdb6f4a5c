/*
 * Stacks a label and a combo box in one widget and shows one of them at a time. setShowComboBox is
 * the single switch between the two: a mouse press turns the combo box on, and the events it sends
 * up to handleEvent turn it off again. The widget takes the size of whichever child is shown, and
 * resetLayout then places both children in it.
 */
#include "CClickComboBox.h"

#include <QApplication>
#include <QResizeEvent>

#include "CComboBox.h"
#include "CLogCenter.h"
#include "CSimpleTextWidget.h"
#include "ELogSwitch.h"
#include "EventTypes.h"
#include "KDLog.h"

namespace UW {

namespace {

const int kLabelMaxLines = 100000;

bool comboLogOn()
{
    return tavvik::CLogCenter::conLogEnabled(LSW_COMBO_FOCUS);
}

} // namespace

CClickComboBox::CClickComboBox(int id, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_clickcombobox"), false, parent)
    , m_bShown(false)
    , m_pComboBox(new CComboBox(id, this))
    , m_pLabel(new CSimpleTextWidget(QStringLiteral(" "), this))
{
    // The start state matches m_bShown being false: label visible, widget as large as the label.
    m_pComboBox->hide();
    m_pLabel->show();
    resize(m_pLabel->size());
    resetLayout(size());
}

CClickComboBox::~CClickComboBox() = default;

void CClickComboBox::addItem(QString text)
{
    if (m_pComboBox)
        m_pComboBox->addItem(text, QVariant());
}

void CClickComboBox::clear()
{
    if (m_pComboBox)
        m_pComboBox->clear();
}

int CClickComboBox::count() const
{
    return m_pComboBox ? m_pComboBox->count() : 0;
}

int CClickComboBox::currentIndex() const
{
    // -1 is also what QComboBox reports when nothing is selected.
    return m_pComboBox ? m_pComboBox->currentIndex() : -1;
}

QString CClickComboBox::currentText() const
{
    return m_pComboBox ? m_pComboBox->currentText() : QString();
}

void CClickComboBox::setCurrentIndex(int index)
{
    if (m_pComboBox)
        m_pComboBox->setCurrentIndex(index);
}

QSize CClickComboBox::sizeHint() const
{
    if (m_bShown && m_pComboBox)
        return m_pComboBox->size();
    return m_pLabel ? m_pLabel->size() : QSize();
}

void CClickComboBox::setShowComboBox(bool show)
{
    // Set first, because sizeHint reads it when updateGeometry below makes a parent layout ask
    // again.
    m_bShown = show;
    if (m_pComboBox) {
        m_pComboBox->setVisible(show);
        if (show) {
            // The combo box takes the focus here, so that losing it later arrives as
            // EVT_COMBO_BOX_FOCUS_OUT and can bring the label back.
            m_pComboBox->setFocus(Qt::MouseFocusReason);
            m_pComboBox->showPopup();
            resize(m_pComboBox->size());
        }
    }
    if (m_pLabel) {
        m_pLabel->setVisible(!show);
        if (!show)
            resize(m_pLabel->size());
    }
    // Called directly because a resize to the unchanged size sends no resizeEvent, which would
    // leave the children where they were.
    resetLayout(size());
    updateGeometry();
}

void CClickComboBox::resetLayout(QSize size)
{
    // The label keeps its size and is centred: 60 by 20 in a widget of 100 by 30 goes to (20, 5).
    // The combo box fills the whole widget.
    if (m_pLabel)
        m_pLabel->move((size.width() - m_pLabel->width()) / 2, (size.height() - m_pLabel->height()) / 2);
    if (m_pComboBox)
        m_pComboBox->setGeometry(0, 0, size.width(), size.height());
}

void CClickComboBox::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
    setShowComboBox(true);
}

void CClickComboBox::resizeEvent(QResizeEvent* event)
{
    CVantrel::resizeEvent(event);
    resetLayout(event->size());
}

void CClickComboBox::focusOutEvent(QFocusEvent* event)
{
    CVantrel::focusOutEvent(event);
    if (comboLogOn()) {
        // May be null, for example when the focus leaves the application; the log then prints an
        // empty name. This handler only logs, the switch back to the label hangs on the combo
        // box's own event.
        QWidget* focus = QApplication::focusWidget();
        tavvik::kdDebugNew("UW::CClickComboBox::focusOutEvent, this= %p, focus widget = %p (%s)",
                           static_cast<void*>(this), static_cast<void*>(focus),
                           focus ? focus->objectName().toUtf8().constData() : "");
    }
}

void CClickComboBox::themeChanged()
{
    update();
}

bool CClickComboBox::handleEvent(int type, int id, int value, QString text, void* data)
{
    switch (type) {
    case EVT_COMBO_BOX_ACTIVATED:
        if (m_pLabel && m_pComboBox) {
            // The text is looked up by index because this event's own text is the combo box's
            // parameter as a number, not the item's text.
            m_pLabel->setText(m_pComboBox->itemText(value), kLabelMaxLines);
            // A new text can change the label's size, so it is centred again.
            resetLayout(size());
            // The outer widget passes itself as data, so a receiver gets this object and not the
            // inner combo box.
            deliverEvent(EVT_CLICK_COMBO_BOX_ACTIVATED, id, value, text, this);
            setShowComboBox(false);
        }
        return true;
    case EVT_COMBO_BOX_ACTIVATED_TEXT:
        if (m_pLabel) {
            m_pLabel->setText(text, kLabelMaxLines);
            resetLayout(size());
            deliverEvent(EVT_CLICK_COMBO_BOX_ACTIVATED_TEXT, id, value, text, this);
            setShowComboBox(false);
        }
        return true;
    case EVT_COMBO_BOX_FOCUS_OUT: {
        // Focus moving into the box's own pop-up keeps the box open.
        if (hasChildWidget(QApplication::focusWidget()))
            return true;
        if (comboLogOn())
            tavvik::kdDebugNew("response to EVT_COMBO_BOX_FOCUS_OUT, hide combo box.");
        setShowComboBox(false);
        return true;
    }
    case EVT_COMBO_BOX_POPUP_HIDDEN:
        setShowComboBox(false);
        return true;
    default:
        return CVantrel::handleEvent(type, id, value, text, data);
    }
}

} // namespace UW
