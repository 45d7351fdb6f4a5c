/*
 * Hooks into Qt's focus and key handlers so that the box reports what the user did, with its id,
 * its current text and itself as the sender. Each report goes out after Qt's own handling, so the
 * receiver reads text that Qt has already processed.
 */
#include "CDoubleSpinBox.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "CStyleSheetCenter.h"
#include "EventTypes.h"

namespace UW {

CDoubleSpinBox::CDoubleSpinBox(int id, QWidget* parent)
    : CEventWidgetT<QDoubleSpinBox>(parent, Qt::WindowFlags())
    , m_nID(id)
{
    setStyleSheet(CStyleSheetCenter::getStyle(SS_SPIN_BOX, nullptr));
}

CDoubleSpinBox::~CDoubleSpinBox() = default;

void CDoubleSpinBox::setSpinBoxAlignment(QFlags<Qt::AlignmentFlag> alignment)
{
    setAlignment(alignment);
}

void CDoubleSpinBox::focusInEvent(QFocusEvent* event)
{
    CEventWidgetT<QDoubleSpinBox>::focusInEvent(event);  // base handling, then event 0
    selectAll();
}

void CDoubleSpinBox::focusOutEvent(QFocusEvent* event)
{
    const bool byClick = event->reason() == Qt::MouseFocusReason;
    // A box left with only its suffix counts as empty too: with the suffix " %", the text " %"
    // takes this branch.
    if (byClick && (text().isEmpty() || text() == suffix())) {
        // setValue writes the formatted number into the editor, so clear must come second or the
        // zero would stay visible. setValue also keeps to the range: with a minimum of 5 the value
        // becomes 5, not 0.
        setValue(0.0);
        clear();
    }
    // Qt's own handling for every reason, so the typed text is interpreted
    // and editingFinished is emitted also for Tab.
    QAbstractSpinBox::focusOutEvent(event);
    if (byClick)
        deliverEvent(EVT_DOUBLE_SPIN_BOX_FOCUS_OUT, m_nID, 0, text(), this);
}

void CDoubleSpinBox::keyPressEvent(QKeyEvent* event)
{
    CEventWidgetT<QDoubleSpinBox>::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape)
        deliverEvent(EVT_DOUBLE_SPIN_BOX_ESCAPE, m_nID, 0, text(), this);
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        deliverEvent(EVT_DOUBLE_SPIN_BOX_RETURN, m_nID, 0, text(), this);
}

void CDoubleSpinBox::themeChanged()
{
    setStyleSheet(CStyleSheetCenter::getStyle(SS_SPIN_BOX, nullptr));
    update();
}

} // namespace UW
