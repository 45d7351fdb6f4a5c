/*
 * Shows one shared double spin box over the pressed cell of a column whose rows keep their values
 * as text. A press sends its event first, then places the editor, loads it from the row's text and
 * remembers the row's key. Nothing here copies an edit back by itself: a caller has to pass the
 * new text to modifyValue, which writes it to the row pressed last. Decimals, range and step
 * belong to the editor and so hold for all rows until they are set again.
 */
#include "CBaseTableColumnDoubleSpinBoxDelegate.h"

#include <QMouseEvent>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "CDoubleSpinBox.h"
#include "CSimpleText.h"
#include "DelegatePainting_p.h"
#include "EventTypes.h"

namespace UW {

namespace {

bool near(double a, double b)
{
    // A difference of up to 1e-5 counts as equal; two DBL_MAX differ by 0 and so match, as the
    // test for an unset default needs.
    return std::fabs(a - b) <= 1e-5;
}

} // namespace

CBaseTableColumnDoubleSpinBoxDelegate::CBaseTableColumnDoubleSpinBoxDelegate(int columnID, CEventDeliverer* parent)
    : CBaseTableColumnWidgetDelegate(columnID, parent)
    , m_pEditor(new CDoubleSpinBox(0, nullptr))
    , m_dDefaultValue(DBL_MAX)
{
    m_pEditor->hide();
}

CBaseTableColumnDoubleSpinBoxDelegate::~CBaseTableColumnDoubleSpinBoxDelegate()
{
    // An adopted editor belongs to its column, and stays there hidden, as
    // no row takes its text any more; one never adopted is ours.
    if (m_pEditor && m_pEditor->parent())
        m_pEditor->hide();
    else
        delete m_pEditor;
}

void CBaseTableColumnDoubleSpinBoxDelegate::setItemText(const QString& key, QString text)
{
    m_status.update(key, [&](DoubleSpinBoxStatus& s) {
        s.m_qsText = std::move(text);
        return true;
    });
}

void CBaseTableColumnDoubleSpinBoxDelegate::setItemVisible(const QString& key, bool visible)
{
    m_status.update(key, [&](DoubleSpinBoxStatus& s) { return s.m_bVisible = visible; });
}

void CBaseTableColumnDoubleSpinBoxDelegate::removeItemByKey(const QString& key)
{
    m_status.remove(key);
}

void CBaseTableColumnDoubleSpinBoxDelegate::removeKey(const QString& key)
{
    m_status.remove(key);
}

QString CBaseTableColumnDoubleSpinBoxDelegate::getItemText(const QString& key) const
{
    return m_status.read(key, [](const DoubleSpinBoxStatus* s) { return s ? s->m_qsText : QString(); });
}

bool CBaseTableColumnDoubleSpinBoxDelegate::itemVisible(const QString& key) const
{
    return m_status.read(key, [](const DoubleSpinBoxStatus* s) { return s && s->m_bVisible; });
}

void CBaseTableColumnDoubleSpinBoxDelegate::setDefaultValue(double value)
{
    // DBL_MAX, the initial value, stands for no default.
    m_dDefaultValue = value;
}

void CBaseTableColumnDoubleSpinBoxDelegate::setDoubleSpinBoxDecimals(int decimals)
{
    if (m_pEditor)
        m_pEditor->setDecimals(decimals);
}

void CBaseTableColumnDoubleSpinBoxDelegate::setDoubleSpinBoxRange(double minimum, double maximum)
{
    if (m_pEditor)
        m_pEditor->setRange(minimum, maximum);
}

void CBaseTableColumnDoubleSpinBoxDelegate::setDoubleSpinBoxSingelStep(double step)
{
    if (m_pEditor)
        m_pEditor->setSingleStep(step);
}

void CBaseTableColumnDoubleSpinBoxDelegate::setDoubleSpinBoxValue(double value)
{
    if (m_pEditor)
        m_pEditor->setValue(value);
}

void CBaseTableColumnDoubleSpinBoxDelegate::setDoubleSpinBoxable(bool editable)
{
    if (m_pEditor)
        m_pEditor->setReadOnly(!editable);
}

void CBaseTableColumnDoubleSpinBoxDelegate::setDoubleSpinBoxParent(QWidget* parent)
{
    if (m_pEditor && parent && m_pEditor->parentWidget() != parent) {
        // QWidget::setParent hides the widget, so an open editor is shown again under its new
        // parent; for the parent it already has, the call is left out.
        const bool shown = m_pEditor->isVisible();
        m_pEditor->setParent(parent);
        m_pEditor->setVisible(shown);
    }
}

QString CBaseTableColumnDoubleSpinBoxDelegate::getText() const
{
    return m_pEditor ? m_pEditor->text() : QString();
}

void CBaseTableColumnDoubleSpinBoxDelegate::modifyValue(QString text)
{
    // Does nothing for a row removed since the press, instead of making it anew.
    m_status.modify(m_qsLastKey, [&](DoubleSpinBoxStatus* s) {
        if (s)
            s->m_qsText = std::move(text);
        return true;
    });
}

void CBaseTableColumnDoubleSpinBoxDelegate::hideDoubleSpinBox()
{
    if (m_pEditor)
        m_pEditor->hide();
}

CDoubleSpinBox* CBaseTableColumnDoubleSpinBoxDelegate::editor() const
{
    return m_pEditor;
}

QMap<QString, DoubleSpinBoxStatus> CBaseTableColumnDoubleSpinBoxDelegate::getStatusMap() const
{
    return m_status.values();
}

void CBaseTableColumnDoubleSpinBoxDelegate::setStatusMap(const QMap<QString, DoubleSpinBoxStatus>& map)
{
    m_status.setValues(map);
}

void CBaseTableColumnDoubleSpinBoxDelegate::clear()
{
    m_status.clear();
    hideDoubleSpinBox();
    // Without this a later modifyValue could write into a new row that got the old key.
    m_qsLastKey.clear();
}

int CBaseTableColumnDoubleSpinBoxDelegate::getAdjustedWidth() const
{
    const auto rows = m_status.values();
    if (rows.isEmpty())
        return 20;
    // The floor of 6 plus the 14 below gives the same 20 as no rows at all; a widest text of 40
    // gives 54.
    int widest = 6;
    const QString font = QStringLiteral("fnt_table_text_default");
    for (const DoubleSpinBoxStatus& s : rows)
        widest = std::max(widest, CSimpleText::getSize(s.m_qsText, font).width());
    return widest + 14;
}

QString CBaseTableColumnDoubleSpinBoxDelegate::getText(const QString& key)
{
    return getItemText(key);
}

int CBaseTableColumnDoubleSpinBoxDelegate::getInt(const QString& key) const
{
    // A missing row gives INT_MAX, while text that is no whole number gives 0: for "12.5" this
    // returns 0 and getDouble 12.5.
    return m_status.read(key, [](const DoubleSpinBoxStatus* s) { return s ? s->m_qsText.toInt(nullptr, 10) : INT_MAX; });
}

double CBaseTableColumnDoubleSpinBoxDelegate::getDouble(const QString& key) const
{
    return m_status.read(key, [](const DoubleSpinBoxStatus* s) { return s ? s->m_qsText.toDouble() : DBL_MAX; });
}

void CBaseTableColumnDoubleSpinBoxDelegate::handlePaint(const QString& key, QRect cell, QPainter* painter, bool)
{
    if (!painter)
        return;
    // Reads only: a row without a record keeps none (its getters answer "no value").
    const QString text = getItemText(key);
    drawCentredCellText(painter, cell, text, QStringLiteral("clr_text_default"), QStringLiteral("fnt_default"));
}

void CBaseTableColumnDoubleSpinBoxDelegate::handlePress(const QString& key, QRect cell, QMouseEvent* event)
{
    if (!event || !m_pEditor || !itemVisible(key))
        return;
    // Sent before the editor is loaded, so a receiver can still set the range, decimals, default
    // or text for this row and the lines below use them.
    deliverEvent(EVT_DELEGATE_SPIN_BOX_PRESSED, 0, m_nColumnID, key, nullptr);
    // The receivers ran in between, so the pointer is tested again.
    if (!m_pEditor)
        return;
    m_pEditor->setGeometry(cell);
    m_pEditor->show();
    const double value = getItemText(key).toDouble();  // 0 when not a number
    // A row at the editor's minimum opens on the default instead, if one is set. With a minimum of
    // 0 and a default of 5, both an empty text and "0" open on 5, while "3" opens on 3.
    const bool useDefault = near(value, m_pEditor->minimum()) && !near(m_dDefaultValue, DBL_MAX);
    m_pEditor->setValue(useDefault ? m_dDefaultValue : value);
    m_pEditor->setFocus(Qt::MouseFocusReason);
    m_qsLastKey = key;
}

bool CBaseTableColumnDoubleSpinBoxDelegate::isInfluenceSort()
{
    return true;
}

} // namespace UW
