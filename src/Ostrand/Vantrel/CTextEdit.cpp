#include "CTextEdit.h"

#include <QPainter>
#include <QResizeEvent>

#include "CLumaret.h"
#include "CStandScrollBar.h"
#include "CStyleSheetCenter.h"
#include "EventTypes.h"

namespace UW {

CTextEdit::CTextEdit(int id, QWidget* parent, bool useStyleSheet, bool noBorder)
    : CEventWidgetT<QTextEdit>(parent, Qt::WindowFlags())
    , m_nID(id)
    , m_qsPlaceholderColorKey(QStringLiteral("clr_text_light_default"))
    , m_bUseStyleSheet(useStyleSheet)
    , m_bNoBorder(noBorder)
    , m_bNoFocusBorder(false)
{
    connect(this, &QTextEdit::selectionChanged, this, &CTextEdit::slotSelectionChanged);
    connect(this, &QTextEdit::textChanged, this, &CTextEdit::slotTextChanged);
    resetStyleSheet();
    CStandScrollBar::attachWidget(parent, this, true, true);
}

CTextEdit::~CTextEdit() = default;

void CTextEdit::setNoBorder(bool noBorder)
{
    m_bNoBorder = noBorder;
    resetStyleSheet();
}

void CTextEdit::setNoFoucusBorder(bool noFocusBorder)
{
    m_bNoFocusBorder = noFocusBorder;
    resetStyleSheet();
}

void CTextEdit::setPlaceholderText(const QString& text)
{
    m_qsPlaceholderText = text;
    viewport()->update();
}

void CTextEdit::setPlaceholderTextColorKey(const QString& key)
{
    m_qsPlaceholderColorKey = key;
    viewport()->update();
}

void CTextEdit::setText(const QString& text)
{
    QTextEdit::setText(text);
    viewport()->update();
}

void CTextEdit::resetStyleSheet()
{
    if (!m_bUseStyleSheet)
        return;
    int options = (m_bNoBorder ? SSO_NO_BORDER : 0) | (m_bNoFocusBorder ? SSO_NO_FOCUS_BORDER : 0);
    setStyleSheet(CStyleSheetCenter::getStyle(SS_TEXT_EDIT, &options) + CStyleSheetCenter::getStyle(SS_MENU, nullptr));
    update();
}

void CTextEdit::themeChanged()
{
    resetStyleSheet();
}

void CTextEdit::slotTextChanged()
{
    deliverEvent(EVT_TEXT_EDIT_TEXT_CHANGED, m_nID, 0, toPlainText(), this);
}

void CTextEdit::slotSelectionChanged()
{
    deliverEvent(EVT_TEXT_EDIT_SELECTION_CHANGED, m_nID, 0, textCursor().selectedText(), this);
}

void CTextEdit::focusInEvent(QFocusEvent* event)
{
    CEventWidgetT<QTextEdit>::focusInEvent(event);
}

void CTextEdit::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    const QString text = toPlainText();
    emit sigFocusOut(text);
    deliverEvent(EVT_TEXT_EDIT_FOCUS_OUT, m_nID, 0, text, this);
}

void CTextEdit::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    if (!toPlainText().isEmpty() || m_qsPlaceholderText.isEmpty())
        return;
    QPainter painter(viewport());
    painter.setFont(*lumaret()->getFont(QStringLiteral("fnt_default_normal_fix")));
    painter.setPen(*lumaret()->getColor(m_qsPlaceholderColorKey));
    painter.drawText(QRect(5, 5, width() - 5, height() - 5), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     m_qsPlaceholderText);
}

void CTextEdit::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    resetInnerWidgetGeometry(event->size());
}

} // namespace UW
