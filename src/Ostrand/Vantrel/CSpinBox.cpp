#include "CSpinBox.h"

#include <QFocusEvent>
#include <QLineEdit>

#include "CStyleSheetCenter.h"
#include "EventTypes.h"

namespace UW {

CSpinBox::CSpinBox(int id, QWidget* parent)
    : CEventWidgetT<QSpinBox>(parent, Qt::WindowFlags())
    , m_nID(id)
{
    setStyleSheet(CStyleSheetCenter::getStyle(SS_SPIN_BOX, nullptr));
    connect(this, QOverload<int>::of(&QSpinBox::valueChanged), this, QOverload<int>::of(&CSpinBox::slotValueChanged));
    // textChanged is Qt's current name of the text form of valueChanged.
    connect(this, &QSpinBox::textChanged, this, QOverload<const QString&>::of(&CSpinBox::slotValueChanged));
}

CSpinBox::~CSpinBox() = default;

void CSpinBox::setSpinBoxAlignment(QFlags<Qt::AlignmentFlag> alignment)
{
    lineEdit()->setAlignment(alignment);
}

void CSpinBox::slotValueChanged(int value)
{
    deliverEvent(EVT_SPIN_BOX_VALUE_CHANGED, m_nID, value, QString(), nullptr);
}

void CSpinBox::slotValueChanged(const QString&)
{
}

void CSpinBox::focusOutEvent(QFocusEvent* event)
{
    // A box emptied and left by a click means 0.
    if (event->reason() == Qt::MouseFocusReason && text().isEmpty()) {
        setValue(0);
        clear();
    }
    // Qt's own handling for every reason: the typed text is interpreted and
    // editingFinished is emitted also when Tab or a window change takes the focus.
    QAbstractSpinBox::focusOutEvent(event);
}

void CSpinBox::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(SS_SPIN_BOX, nullptr));
    update();
}

} // namespace UW
