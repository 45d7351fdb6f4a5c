#include "CSearchTextLineEdit.h"

#include <QLineEdit>
#include <QRegExp>
#include <QRegExpValidator>

#include "CLumaret.h"
#include "CPushButton.h"
#include "EventTypes.h"

namespace UW {

CSearchTextLineEdit::CSearchTextLineEdit(QWidget* parent)
    : CWidgetList(Qt::Horizontal, "img_text_filter_edit_bg", 3, 24, 3, 18, parent)
    , m_pLineEdit(nullptr)
    , m_pSearchButton(nullptr)
{
    setMargin(0, 0, 0, 0);
    setSpacing(0);

    m_pLineEdit = new QLineEdit(this);
    m_pLineEdit->setFont(*lumaret()->getFont(QStringLiteral("fnt_default_normal_fix")));
    m_pLineEdit->setFrame(false);
    resetStyleSheet();
    m_pLineEdit->setPlaceholderText(QStringLiteral("请输入关键字"));
    connect(m_pLineEdit, &QLineEdit::textChanged, this, &CSearchTextLineEdit::onTextChanged);
    connect(m_pLineEdit, &QLineEdit::textEdited, this, &CSearchTextLineEdit::onTextEdited);
    connect(m_pLineEdit, &QLineEdit::returnPressed, this, &CSearchTextLineEdit::onReturnPressed);
    addStretchWidget(m_pLineEdit, 1, WAN_CENTER, false);

    addFixedSpace(1);
    m_pSearchButton = new CPushButton(QStringLiteral("img_text_filter_edit_btn_search"), 0, this);
    addFixedWidget(m_pSearchButton, WAN_CENTER, false);
    addFixedSpace(1);

    setFixedSize(117, 21);
}

CSearchTextLineEdit::~CSearchTextLineEdit() = default;

QString CSearchTextLineEdit::getText() const
{
    return m_pLineEdit ? m_pLineEdit->text() : QString();
}

void CSearchTextLineEdit::setText(QString text)
{
    if (m_pLineEdit)
        m_pLineEdit->setText(text);
}

void CSearchTextLineEdit::setEmptyTip(const QString& tip)
{
    if (m_pLineEdit)
        m_pLineEdit->setPlaceholderText(tip);
}

void CSearchTextLineEdit::setFontKey(QString key)
{
    if (m_pLineEdit)
        m_pLineEdit->setFont(*lumaret()->getFont(key));
}

void CSearchTextLineEdit::setLineEditFrame(bool frame)
{
    if (m_pLineEdit)
        m_pLineEdit->setFrame(frame);
}

void CSearchTextLineEdit::setRegExp(QString pattern)
{
    if (!m_pLineEdit)
        return;
    const QRegExp regExp(pattern, Qt::CaseSensitive, QRegExp::RegExp);
    if (!regExp.isValid())
        return;
    const QValidator* previous = m_pLineEdit->validator();
    m_pLineEdit->setValidator(new QRegExpValidator(regExp, m_pLineEdit));
    if (previous && previous->parent() == m_pLineEdit)
        delete previous;
}

void CSearchTextLineEdit::onTextChanged(QString qsText)
{
    const QString trimmed = qsText.trimmed();
    if (trimmed == m_qsLastText)
        return;
    m_qsLastText = trimmed;
    deliverEvent(EVT_SEARCH_EDIT_TEXT_CHANGED, -1, 0, trimmed, nullptr);
}

void CSearchTextLineEdit::onTextEdited(QString qsText)
{
    const QString trimmed = qsText.trimmed();
    if (trimmed == m_qsLastEditedText)
        return;
    m_qsLastEditedText = trimmed;
    deliverEvent(EVT_SEARCH_EDIT_TEXT_EDITED, -1, 0, trimmed, nullptr);
}

void CSearchTextLineEdit::onReturnPressed()
{
    deliverEvent(EVT_LINE_EDIT_RETURN_PRESSED, -1, 0, getText().trimmed(), nullptr);
}

bool CSearchTextLineEdit::handleEvent(int type, int id, int value, QString text, void* data)
{
    if (type == EVT_PUSH_BUTTON_CLICKED) {
        deliverEvent(EVT_SEARCH_EDIT_SEARCH, id, 0, getText().trimmed(), nullptr);
        return true;
    }
    return CWidgetList::handleEvent(type, id, value, text, data);
}

void CSearchTextLineEdit::resetStyleSheet()
{
    if (!m_pLineEdit)
        return;
    CLumaret* theme = lumaret();
    m_pLineEdit->setStyleSheet(QStringLiteral("QLineEdit {background-color:%1; color:%2; border: 1px solid %3; }")
                                   .arg(theme->getColorSheetByKey(QStringLiteral("clr_graph_back")),
                                        theme->getColorSheetByKey(QStringLiteral("clr_text_default")),
                                        theme->getColorSheetByKey(QStringLiteral("clr_searchtext_lineedit_border"))));
}

void CSearchTextLineEdit::paintEvent(QPaintEvent* event)
{
    CWidgetList::paintEvent(event);
}

void CSearchTextLineEdit::themeChanged()
{
    resetStyleSheet();
}

} // namespace UW
