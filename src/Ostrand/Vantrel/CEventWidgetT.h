#pragma once

#include <QPointer>
#include <QWidget>

#include <boost/function.hpp>

#include "CEventDeliverer.h"
#include "VantrelExport.h"

namespace UW {

// A Qt widget class T that is also a link of the event chain. The widget
// takes the deliverer of its parent widget as its parent deliverer when it is
// built and again at every parent change, reports keyboard focus as event 0,
// and can keep one inner child laid out on every resize.
template <class T>
class CEventWidgetT : public T, public CEventDeliverer
{
public:
    CEventWidgetT(QWidget* parent, Qt::WindowFlags flags);
    ~CEventWidgetT() override;

    // The inner child fills the widget less the margins.
    void setInnerStretchWidget(QWidget* widget, int left, int top, int right, int bottom);
    // The inner child keeps its own size and is centred.
    void setInnerFixWidget(QWidget* widget);
    // Parents the widget here without making it the inner child.
    void setChild(QWidget* widget);

    bool isInShow() const { return m_bInShow; }
    void grabMouseSafely();

    // Visits root and every descendant widget in pre-order (root also when null).
    static void enumChildrenRecursive(QWidget* root, boost::function<void(QWidget*)> visitor);
    // True when parent is a strict ancestor of child.
    static bool hasChildWidget(const QWidget* parent, const QWidget* child);
    bool hasChildWidget(const QWidget* child) const { return hasChildWidget(this, child); }

protected:
    void resetInnerWidgetGeometry(QSize size);

    void focusInEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    CEventDeliverer* nextDeliverer() override;

    QPointer<QWidget> m_pInnerWidget;  // the owner may delete it
    int m_innerMargins[4];  // left, top, right, bottom; -1 for a fixed child
    bool m_bInnerStretch;
    bool m_bInShow;

private:
    // The parent deliverer as this widget last found it in the widget tree;
    // while m_pParentDeliverer still equals it, nobody redirected the chain.
    CEventDeliverer* m_pFoundParent;
};

} // namespace UW

// The library builds sixteen instances once, for every module to share; each
// is declared beside the class built on it (CEventWidgetT<QLineEdit> in
// CLineEdit.h, and so on), so this header needs no widget class but QWidget.
extern template class VANTREL_EXPORT UW::CEventWidgetT<QWidget>;
