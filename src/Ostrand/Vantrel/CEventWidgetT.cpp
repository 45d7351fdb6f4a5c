#include "CEventWidgetT.h"

#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTextEdit>
#include <QTreeWidget>

#include "EventTypes.h"

namespace UW {

template <class T>
CEventWidgetT<T>::CEventWidgetT(QWidget* parent, Qt::WindowFlags flags)
    : T(parent)
    , CEventDeliverer(castEventDeliverer(parent))
    , m_pInnerWidget(nullptr)
    , m_innerMargins{0, 0, 0, 0}
    , m_bInnerStretch(false)
    , m_bInShow(false)
    , m_pFoundParent(m_pParentDeliverer)
{
    T::setWindowFlags(flags);
}

template <class T>
CEventWidgetT<T>::~CEventWidgetT()
{
    // The children outlive this destructor (QWidget deletes them later):
    // none of them may deliver to a deliverer that is being torn down.
    detachChildDeliverers(this, this);
}

template <class T>
void CEventWidgetT<T>::setInnerStretchWidget(QWidget* widget, int left, int top, int right, int bottom)
{
    m_pInnerWidget = widget;
    m_innerMargins[0] = left;
    m_innerMargins[1] = top;
    m_innerMargins[2] = right;
    m_innerMargins[3] = bottom;
    m_bInnerStretch = true;
    if (widget)
        widget->setParent(this);
}

template <class T>
void CEventWidgetT<T>::setInnerFixWidget(QWidget* widget)
{
    m_pInnerWidget = widget;
    for (int& margin : m_innerMargins)
        margin = -1;
    m_bInnerStretch = false;
    if (widget)
        widget->setParent(this);
}

template <class T>
void CEventWidgetT<T>::setChild(QWidget* widget)
{
    if (widget)
        widget->setParent(this);
}

template <class T>
void CEventWidgetT<T>::grabMouseSafely()
{
    T::grabMouse();
}

template <class T>
void CEventWidgetT<T>::enumChildrenRecursive(QWidget* root, boost::function<void(QWidget*)> visitor)
{
    visitor(root);
    if (!root)
        return;
    const QObjectList children = root->children();
    for (QObject* child : children) {
        if (QWidget* widget = qobject_cast<QWidget*>(child))
            enumChildrenRecursive(widget, visitor);
    }
}

template <class T>
bool CEventWidgetT<T>::hasChildWidget(const QWidget* parent, const QWidget* child)
{
    if (!child)
        return false;
    for (const QWidget* w = child->parentWidget(); w; w = w->parentWidget()) {
        if (w == parent)
            return true;
    }
    return false;
}

template <class T>
void CEventWidgetT<T>::resetInnerWidgetGeometry(QSize size)
{
    if (!m_pInnerWidget)
        return;
    if (m_bInnerStretch) {
        m_pInnerWidget->setGeometry(m_innerMargins[0], m_innerMargins[1],
                                    size.width() - m_innerMargins[0] - m_innerMargins[2],
                                    size.height() - m_innerMargins[1] - m_innerMargins[3]);
    } else {
        const QSize own = m_pInnerWidget->size();
        m_pInnerWidget->move((size.width() - own.width()) / 2, (size.height() - own.height()) / 2);
    }
}

template <class T>
void CEventWidgetT<T>::focusInEvent(QFocusEvent* event)
{
    T::focusInEvent(event);
    deliverEvent(EVT_WIDGET_ACTIVATED, 0, 0, QString(), static_cast<QWidget*>(this));
}

template <class T>
void CEventWidgetT<T>::resizeEvent(QResizeEvent* event)
{
    T::resizeEvent(event);
    resetInnerWidgetGeometry(event->size());
}

template <class T>
void CEventWidgetT<T>::showEvent(QShowEvent* event)
{
    T::showEvent(event);
    m_bInShow = true;
}

template <class T>
void CEventWidgetT<T>::hideEvent(QHideEvent* event)
{
    T::hideEvent(event);
    m_bInShow = false;
}

template <class T>
void CEventWidgetT<T>::changeEvent(QEvent* event)
{
    T::changeEvent(event);
    if (event->type() == QEvent::ParentChange)
        m_pParentDeliverer = m_pFoundParent = castEventDeliverer(T::parentWidget());
}

// Qt tells only the moved widget of a parent change: when a plain container
// above this widget moves to another window, the stored link would still name
// the old one (and dangle once it is gone). A link set by someone else
// (redirected, or cleared because the parent is dying) is kept as it is.
template <class T>
CEventDeliverer* CEventWidgetT<T>::nextDeliverer()
{
    if (m_pParentDeliverer == m_pFoundParent)
        m_pParentDeliverer = m_pFoundParent = castEventDeliverer(T::parentWidget());
    return m_pParentDeliverer;
}

} // namespace UW

// The instances every module shares. The QWidget one is declared exported in
// CEventWidgetT.h; the others are declared in their classes' headers, which
// this file does not need, so their definitions carry the export here.
template class UW::CEventWidgetT<QWidget>;
template class VANTREL_EXPORT UW::CEventWidgetT<QDialog>;
template class VANTREL_EXPORT UW::CEventWidgetT<QMainWindow>;
template class VANTREL_EXPORT UW::CEventWidgetT<QPushButton>;
template class VANTREL_EXPORT UW::CEventWidgetT<QRadioButton>;
template class VANTREL_EXPORT UW::CEventWidgetT<QLineEdit>;
template class VANTREL_EXPORT UW::CEventWidgetT<QComboBox>;
template class VANTREL_EXPORT UW::CEventWidgetT<QSpinBox>;
template class VANTREL_EXPORT UW::CEventWidgetT<QDoubleSpinBox>;
template class VANTREL_EXPORT UW::CEventWidgetT<QTextEdit>;
template class VANTREL_EXPORT UW::CEventWidgetT<QScrollBar>;
template class VANTREL_EXPORT UW::CEventWidgetT<QGroupBox>;
template class VANTREL_EXPORT UW::CEventWidgetT<QListWidget>;
template class VANTREL_EXPORT UW::CEventWidgetT<QTreeWidget>;
template class VANTREL_EXPORT UW::CEventWidgetT<QProgressBar>;
template class VANTREL_EXPORT UW::CEventWidgetT<QSplitter>;
