/*
 * Dresses a QComboBox in style sheets built from theme keys and passes its signals on as events.
 * resetStyleSheet is the one place that builds the look; the constructor, font key changes, theme
 * changes and scale changes all go through it. The constructor connects the Qt signals to slots
 * that call deliverEvent with the box's id. m_pView points to the themed pop-up list and is null
 * once removeView has run, so code touching it tests it first.
 */
#include "CComboBox.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>

#include "CLogCenter.h"
#include "CLumaret.h"
#include "CStandScrollBar.h"
#include "ELogSwitch.h"
#include "EventTypes.h"
#include "KDLog.h"

namespace UW {

namespace {

// Fills %1 .. %n in one pass, so a value holding "%" is never read as a
// placeholder.
QString fillTemplate(const QString& pattern, const QStringList& values)
{
    QString result;
    for (int i = 0; i < pattern.size(); ++i) {
        if (pattern.at(i) == QLatin1Char('%') && i + 1 < pattern.size() && pattern.at(i + 1).isDigit()) {
            int j = i + 1;
            int number = 0;
            // Digits are taken only while the number stays within the count of values. With 12
            // values "%10" reads 1, then 10, and yields the tenth value; with 5 values "%12"
            // yields the first value followed by a plain "2".
            while (j < pattern.size() && pattern.at(j).isDigit() && number * 10 + pattern.at(j).digitValue() <= values.size()) {
                number = number * 10 + pattern.at(j).digitValue();
                ++j;
            }
            // A number of 0 or one beyond the values fills nothing: the "%" and its digits are
            // copied as they stand.
            if (number >= 1 && number <= values.size()) {
                result += values.at(number - 1);
                // The loop's own ++i then lands on the first character after the placeholder.
                i = j - 1;
                continue;
            }
        }
        result += pattern.at(i);
    }
    return result;
}

// The placeholders run through all rules as one sequence, %1 to %12, and must match the order of
// the values in resetStyleSheet. %10 to %12 stand for whole declarations between the braces, not
// for single values.
QStringList boxRules()
{
    return {QStringLiteral("QComboBox { border: 1px solid %1; font: %2; background-color:%3;color:%4; }"),
            QStringLiteral("QComboBox:disabled { background-color:%3;color:%5; }"),
            QStringLiteral("QComboBox:focus { border: 1px solid %6; font: %7; background-color:%8;color:%9;}"),
            QStringLiteral("QComboBox::drop-down {%10}"),
            QStringLiteral("QComboBox::drop-down:hover {%11}"),
            QStringLiteral("QComboBox::drop-down:editable:on {%12}"),
            QStringLiteral("QComboBox QAbstractItemView::item { height: 20px; }"),
            QStringLiteral("QComboBox QAbstractItemView {outline: 0px;}")};
}

// Numbered on its own from %1 to %5, since the list gets a separate sheet.
QStringList viewRules()
{
    return {QStringLiteral("QListView::item{ background-color:%1;color:%2;border: none;}"),
            QStringLiteral("QListView::item::hover{ background-color:%3;color:%4;border: none;}"),
            QStringLiteral("QListView::item::selected{ background-color:%5;border: none; }")};
}

bool comboLogOn()
{
    return tavvik::CLogCenter::conLogEnabled(LSW_COMBO_FOCUS);
}

} // namespace

CComboBox::CComboBox(int id, QWidget* parent)
    : CEventWidgetT<QComboBox>(parent, Qt::WindowFlags())
    , m_pView(nullptr)
    , m_nID(id)
    , m_nParam(-1)
    , m_qsFontKey(QStringLiteral("fnt_default_normal"))
{
    m_pView = new QListView(this);  // Qt deletes its own default view
    m_pView->setVerticalScrollBar(new CStandScrollBar(0, Qt::Vertical, this));
    m_pView->setHorizontalScrollBar(new CStandScrollBar(1, Qt::Horizontal, this));
    setView(m_pView);
    // Needs m_pView and m_qsFontKey to be set already, as it styles the list along with the box.
    resetStyleSheet();

    // Qt calls slots in the order of their connection, so this connect has to stay ahead of the
    // next one for the index event to precede the text event.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            QOverload<int>::of(&CComboBox::slotIndexChanged));
    // Qt 5.15 names the text forms of the two signals differently; the text
    // of an index change is that item's text, sent right after event 71.
    connect(this, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { slotIndexChanged(itemText(index)); });
    connect(this, QOverload<int>::of(&QComboBox::activated), this, QOverload<int>::of(&CComboBox::slotItemActivated));
    connect(this, &QComboBox::textActivated, this, QOverload<const QString&>::of(&CComboBox::slotItemActivated));
    connect(this, &QComboBox::editTextChanged, this, &CComboBox::slotEditTextChanged);
}

CComboBox::~CComboBox()
{
    m_changeIndexCallback.clear();
}

void CComboBox::setFontKey(const QString& key)
{
    // An unchanged key would only rebuild both sheets to the same result.
    if (key == m_qsFontKey)
        return;
    m_qsFontKey = key;
    resetStyleSheet();
}

void CComboBox::setViewWidth(int width)
{
    if (m_pView)
        m_pView->setFixedWidth(width);
}

void CComboBox::setEditable(bool editable)
{
    QComboBox::setEditable(editable);
    // A box made read-only deletes its line edit and the connection with it.
    if (editable) {
        if (QLineEdit* edit = lineEdit())
            connect(edit, &QLineEdit::returnPressed, this, &CComboBox::slotReturnPressed, Qt::UniqueConnection);
    }
}

void CComboBox::setChangeIndexCallbackFunc(const boost::function<void(int, QString)>& callback)
{
    m_changeIndexCallback = callback;
}

void CComboBox::removeView()
{
    // Qt refuses a null view and cannot open its pop-up after its view is
    // deleted: a plain list takes the place (Qt deletes the themed one).
    if (!m_pView)
        return;
    setView(new QListView(this));
    // The themed list is gone after setView, and a null pointer makes setViewWidth and
    // resetStyleSheet pass over it.
    m_pView = nullptr;
}

void CComboBox::hidePopup()
{
    if (comboLogOn())
        tavvik::kdDebugNew("UW::CComboBox::hidePopup, this= %p", static_cast<void*>(this));
    QComboBox::hidePopup();
    // Sent after the base call, so a receiver finds the pop-up closed. It goes out on every call,
    // whether or not a pop-up was open.
    deliverEvent(EVT_COMBO_BOX_POPUP_HIDDEN, m_nID, 0, QString(), nullptr);
}

void CComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // Needed for the log only; the event does not carry it.
    QWidget* focus = QApplication::focusWidget();
    if (comboLogOn())
        tavvik::kdDebugNew("UW::CComboBox::focusOutEvent, this= %p, focus widget = %p (%s)", static_cast<void*>(this),
                           static_cast<void*>(focus), focus ? focus->objectName().toUtf8().constData() : "");
    deliverEvent(EVT_COMBO_BOX_FOCUS_OUT, m_nID, currentIndex(), currentText(), nullptr);
}

void CComboBox::resetStyleSheet()
{
    CLumaret* theme = lumaret();
    auto colour = [theme](const char* key) { return theme->getColorSheetByKey(QString::fromLatin1(key)); };
    // This is a key, not a colour; it is resolved where the values are listed below.
    const QString background = QString::fromLatin1(theme->isConciseStyle() ? "clr_concisestyle_combo_bg" : "clr_combo_bg");
    const QString font = theme->getFontSheetByKey(m_qsFontKey);
    // The values stand in the order %1 to %12. Font and background appear twice, as %2 and %3 for
    // the normal state and as %7 and %8 for the focused one, so inserting a value shifts every
    // number behind it.
    const QString box = fillTemplate(
        boxRules().join(QString(29, QLatin1Char(' '))),
        {colour("clr_combo_border"), font, theme->getColorSheetByKey(background), colour("clr_text_default"),
         colour("clr_lineedit_hint_text"), colour("clr_combo_border"), font, theme->getColorSheetByKey(background),
         colour("clr_text_standard"), theme->getImageSheet(QStringLiteral("img_combo_dropdown_normal")),
         theme->getImageSheet(QStringLiteral("img_combo_dropdown_hover")),
         theme->getImageSheet(QStringLiteral("img_combo_dropdown_on"))});
    // The list gets its font and sheet directly, apart from the sheet of the box.
    if (m_pView) {
        m_pView->setFont(*theme->getFont(m_qsFontKey));
        m_pView->setStyleSheet(fillTemplate(viewRules().join(QString(17, QLatin1Char(' '))),
                                            {colour("clr_combo_list_item_bg"), colour("clr_text_default"),
                                             colour("clr_combo_list_item_hover_bg"), colour("clr_text_standard"),
                                             colour("clr_combo_list_item_selection_bg")}));
        m_pView->update();
    }
    setStyleSheet(box);
    update();
}

void CComboBox::setFixFont()
{
    const QString fixed = lumaret()->registerCustomFontKey(m_qsFontKey, false);
    // The same key coming back means there is nothing to change; otherwise the box moves over to
    // the returned key for good, and fontKey() reports that one.
    if (fixed == m_qsFontKey)
        return;
    m_qsFontKey = fixed;
    resetStyleSheet();
}

void CComboBox::themeChanged()
{
    resetStyleSheet();
}

void CComboBox::scaleChanged()
{
    // The sheets are plain text holding font and image entries fetched when they were built, so
    // they must be fetched again.
    resetStyleSheet();
}

void CComboBox::slotIndexChanged(int index)
{
    // The index travels as the value and the parameter as text. After setParam(5), moving to item
    // 2 sends value 2 with text "5"; the text form that follows sends value 5 with the item's
    // text. An index of -1, as after clearing the list, is passed on too.
    deliverEvent(EVT_COMBO_BOX_INDEX_CHANGED, m_nID, index, QString::number(m_nParam), nullptr);
}

void CComboBox::slotIndexChanged(const QString& text)
{
    deliverEvent(EVT_COMBO_BOX_CURRENT_TEXT_CHANGED, m_nID, m_nParam, text, nullptr);
}

void CComboBox::slotItemActivated(int index)
{
    // Qt emits activated for a choice by the user, even of the item already current, and not for
    // setCurrentIndex.
    deliverEvent(EVT_COMBO_BOX_ACTIVATED, m_nID, index, QString::number(m_nParam), nullptr);
    // Calling an empty boost::function throws, hence the test. The callback runs after the event,
    // and its text is looked up only then, so it sees whatever the event's receivers did to the
    // items.
    if (m_changeIndexCallback)
        m_changeIndexCallback(index, itemText(index));
}

void CComboBox::slotItemActivated(const QString& text)
{
    deliverEvent(EVT_COMBO_BOX_ACTIVATED_TEXT, m_nID, m_nParam, text, nullptr);
}

void CComboBox::slotEditTextChanged(const QString& text)
{
    deliverEvent(EVT_COMBO_BOX_EDIT_TEXT_CHANGED, m_nID, m_nParam, text, nullptr);
}

void CComboBox::slotReturnPressed()
{
    // Here the box passes itself as data, and the value is 0 instead of the parameter.
    deliverEvent(EVT_COMBO_BOX_RETURN_PRESSED, m_nID, 0, lineEdit() ? lineEdit()->text() : QString(), this);
}

} // namespace UW
