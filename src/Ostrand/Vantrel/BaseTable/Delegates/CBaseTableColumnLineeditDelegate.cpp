/*
 * Keeps one text per row key and edits it through a single hidden line edit that is moved over the
 * pressed cell. handlePress announces the press, opens the editor with the row's stored text and
 * remembers the key; the text comes back through handleRelease or modifyValue, both tied to that
 * key. Texts are stored only for existing rows, so a new key needs setItemVisible or setStatusMap
 * before setItemText has an effect. The editor sits behind a guarded pointer that turns null when
 * its parent destroys it, so code that uses it tests it first.
 */
#include "CBaseTableColumnLineeditDelegate.h"

#include <QMouseEvent>

#include <cfloat>
#include <climits>

#include "CDoubleValidator.h"
#include "CIntValidator.h"
#include "CLineEdit.h"
#include "EventTypes.h"

namespace UW {

CBaseTableColumnLineeditDelegate::CBaseTableColumnLineeditDelegate(int columnID, CEventDeliverer* parent)
    : CBaseTableColumnWidgetDelegate(columnID, parent)
    , m_pEditor(new CLineEdit(0, nullptr, false))
{
    m_pEditor->hide();
}

CBaseTableColumnLineeditDelegate::~CBaseTableColumnLineeditDelegate()
{
    // An adopted editor belongs to its column, and stays there hidden, as
    // no row takes its text any more; one never adopted is ours.
    if (m_pEditor && m_pEditor->parent())
        m_pEditor->hide();
    else
        delete m_pEditor;
}

void CBaseTableColumnLineeditDelegate::setItemText(const QString& key, QString text)
{
    // modify passes null for a key without a record, and the text is then dropped.
    m_status.modify(key, [&](LineEditStatus* s) {
        if (s)
            s->m_qsText = std::move(text);
        return true;
    });
}

void CBaseTableColumnLineeditDelegate::setItemVisible(const QString& key, bool visible)
{
    m_status.update(key, [&](LineEditStatus& s) { return s.m_bVisible = visible; });
}

QString CBaseTableColumnLineeditDelegate::itemText(const QString& key) const
{
    return m_status.read(key, [](const LineEditStatus* s) { return s ? s->m_qsText : QString(); });
}

bool CBaseTableColumnLineeditDelegate::itemVisible(const QString& key) const
{
    return m_status.read(key, [](const LineEditStatus* s) { return s && s->m_bVisible; });
}

void CBaseTableColumnLineeditDelegate::setIntRange(int minimum, int maximum)
{
    if (m_pEditor)
        m_pEditor->setValidator(new CIntValidator(minimum, maximum, m_pEditor));
}

void CBaseTableColumnLineeditDelegate::setDoubleRange(double minimum, double maximum, int decimals)
{
    if (m_pEditor)
        m_pEditor->setValidator(new CDoubleValidator(minimum, maximum, decimals, m_pEditor));
}

void CBaseTableColumnLineeditDelegate::setLineEditable(bool editable)
{
    if (m_pEditor)
        m_pEditor->setReadOnly(!editable);
}

QString CBaseTableColumnLineeditDelegate::getText() const
{
    return m_pEditor ? m_pEditor->text() : QString();
}

void CBaseTableColumnLineeditDelegate::modifyValue(QString text)
{
    setItemText(m_qsLastKey, std::move(text));
}

void CBaseTableColumnLineeditDelegate::hideLineedit()
{
    if (m_pEditor)
        m_pEditor->hide();
}

CLineEdit* CBaseTableColumnLineeditDelegate::editor() const
{
    return m_pEditor;
}

QMap<QString, LineEditStatus> CBaseTableColumnLineeditDelegate::getStatusMap() const
{
    return m_status.values();
}

void CBaseTableColumnLineeditDelegate::setStatusMap(const QMap<QString, LineEditStatus>& map)
{
    m_status.setValues(map);
}

void CBaseTableColumnLineeditDelegate::setWidgetParent(QWidget* column)
{
    if (m_pEditor && column) {
        // If the editor was open, the explicit hide after the move keeps Qt from showing it again
        // together with its new parent.
        m_pEditor->setParent(column);
        m_pEditor->hide();
    }
}

void CBaseTableColumnLineeditDelegate::clear()
{
    m_status.clear();
    hideLineedit();
    // A key left here would let a release on a row added later under the same key store the
    // editor's old text in it.
    m_qsLastKey.clear();
}

void CBaseTableColumnLineeditDelegate::removeKey(const QString& key)
{
    m_status.remove(key);
}

QString CBaseTableColumnLineeditDelegate::getText(const QString& key)
{
    return itemText(key);
}

int CBaseTableColumnLineeditDelegate::getInt(const QString& key) const
{
    // Only a whole number converts: "12.5" gives 0 here but 12.5 from getDouble. INT_MAX tells a
    // missing row from a stored 0.
    return m_status.read(key, [](const LineEditStatus* s) { return s ? s->m_qsText.toInt(nullptr, 10) : INT_MAX; });
}

double CBaseTableColumnLineeditDelegate::getDouble(const QString& key) const
{
    return m_status.read(key, [](const LineEditStatus* s) { return s ? s->m_qsText.toDouble() : DBL_MAX; });
}

void CBaseTableColumnLineeditDelegate::handlePaint(const QString&, QRect, QPainter*, bool) {}

void CBaseTableColumnLineeditDelegate::handlePress(const QString& key, QRect cell, QMouseEvent* event)
{
    if (!event || !m_pEditor || !m_status.contains(key))
        return;
    // Sent before the editor opens, so a text that a handler sets for this row is the one shown
    // below. lastKey still names the previously pressed row while the handlers run.
    deliverEvent(EVT_DELEGATE_LINE_EDIT_PRESSED, 0, m_nColumnID, key, nullptr);
    if (!m_pEditor)  // a handler may have torn the column down
        return;
    m_pEditor->setGeometry(cell);
    m_pEditor->show();
    m_pEditor->setText(itemText(key));
    m_pEditor->setFocus(Qt::MouseFocusReason);
    m_pEditor->setSelection(0, -1);
    // From here on modifyValue and handleRelease write to this row.
    m_qsLastKey = key;
}

void CBaseTableColumnLineeditDelegate::handleRelease(const QString& key, QRect, QMouseEvent* event)
{
    // Releasing over another row than the pressed one must not copy the
    // pressed row's text into it.
    if (!event || !m_pEditor || key != m_qsLastKey)
        return;
    setItemText(key, m_pEditor->text());
}

bool CBaseTableColumnLineeditDelegate::isInfluenceSort()
{
    return true;
}

} // namespace UW
