#include "CLineEdit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <cfloat>
#include <climits>
#include <cmath>

#include "CDoubleValidator.h"
#include "CLineEditButton.h"
#include "CLineEditInvalidHint_p.h"
#include "CLineEditSpinButtons_p.h"
#include "CLumaret.h"
#include "CSimpleText.h"
#include "CStyleSheetCenter.h"
#include "DigitGrouping.h"
#include "EventTypes.h"
#include "KeyboardState.h"
#include "NumberFormat.h"
#include "TextUtils.h"

namespace UW {

namespace {

const int kCentredSingleLine = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;  // 388

tavvik::CFormatNumberFlags flagsOf(int word)
{
    return tavvik::CFormatNumberFlags::fromInt(static_cast<unsigned int>(word));
}

} // namespace

int getPriceDecimalCount(const double& price)
{
    if (std::fabs(price - DBL_MAX) < 1e-5)
        return 2;
    const double tolerance = price <= 1e-5 ? 1e-6 : 1e-5;
    int count = 0;
    double v = price;
    // Rounding in double: a scaled value just below a whole number (0.57 * 100)
    // counts as that number, and no magnitude overflows an integer type.
    while (std::fabs(v - std::round(v)) >= tolerance && count <= 10) {
        v *= 10.0;
        ++count;
    }
    return count;
}

// --- construction --------------------------------------------------------

CLineEdit::CLineEdit(int id, QWidget* parent, bool noBorder)
    : CEventWidgetT<QLineEdit>(parent, Qt::WindowFlags())
    , CJiuGongBackgroundPainter(false, QString(), 0, 0, 0, 0)
    , m_nID(id)
    , m_nValueType(QVariant::String)
    , m_pLabelButton(nullptr)
    , m_nCurLabelIndex(-1)
    , m_bShowLabel(true)
    , m_bNoBorder(noBorder)
    , m_bNoFocusBorder(false)
    , m_bShowSpecialTag(false)
    , m_pPlusButton(nullptr)
    , m_pMinusButton(nullptr)
    , m_pOperationButton(nullptr)
    , m_bShowOperationImg(false)
    , m_qsEmptyHintColorKey(QStringLiteral("clr_lineedit_hint_text"))
    , m_qsEmptyHintFontKey(QStringLiteral("fnt_default_normal"))
    , m_qsLabelColorKey(QStringLiteral("clr_text_default"))
    , m_qsLabelFontKey(QStringLiteral("fnt_default_normal"))
    , m_bSelectAllOnPress(true)
    , m_bAutoSelectAll(true)
    , m_bSpinPlus(true)
    , m_pRepeatTimer(nullptr)
    , m_bFirstRepeat(true)
    , m_bRepeated(false)
    , m_bContextMenuShown(false)
    , m_bShowInvalidHint(false)
    , m_bIgnoreTabKey(false)
    , m_qsTextFontKey(QStringLiteral("fnt_default_normal"))
    , m_nNumberFlag(0)
    , m_bShowTip(false)
    , m_bValidateStep(true)
    , m_pInvalidHint(new CLineEditInvalidHint)
{
    init();
    resetStyleSheet();
}

CLineEdit::CLineEdit(int id, const char* bgImage, int cutX1, int cutX2, int cutY1, int cutY2, QWidget* parent)
    : CLineEdit(id, parent, false)
{
    setBackgroundImage(false, QString::fromUtf8(bgImage), cutX1, cutX2, cutY1, cutY2);
    setFrame(false);
    resetStyleSheet();
}

CLineEdit::~CLineEdit() = default;

void CLineEdit::init()
{
    installEventFilter(this);
    connect(this, &QLineEdit::editingFinished, this, &CLineEdit::slotEditingFinished);
    connect(this, &QLineEdit::textEdited, this, &CLineEdit::slotTextEdited);
    connect(this, &QLineEdit::textChanged, this, &CLineEdit::slotTextChanged);
    connect(this, &QLineEdit::returnPressed, this, &CLineEdit::slotReturnPressed);

    m_pPlusButton = CLineEditSpinButtons::createButton(true, this);
    m_pMinusButton = CLineEditSpinButtons::createButton(false, this);
    m_pRepeatTimer = CLineEditSpinButtons::createRepeatTimer(this);
    m_bFirstRepeat = true;
    connect(m_pRepeatTimer, &QTimer::timeout, this, &CLineEdit::slotTimeout);
}

void CLineEdit::sendEvent(int type, int value, const QString& text)
{
    deliverEvent(type, m_nID, value, text, this);
}

bool CLineEdit::isGrouping() const
{
    return Quennet::digitGroupingOf(m_nNumberFlag).isOn();
}

// --- typed values --------------------------------------------------------

void CLineEdit::setInt(int value)
{
    m_nValueType = QVariant::Int;
    QString shown = value == INT_MAX ? QString() : QString::number(value);
    if (const QValidator* v = validator()) {
        int pos = -1;
        if (v->validate(shown, pos) != QValidator::Acceptable)
            v->fixup(shown);
    }
    // An empty field (the no-value mark) stays empty under grouping.
    if (isGrouping() && !shown.isEmpty())
        shown = Quennet::formatDoubleNumberSpace(shown.toInt(nullptr, 10), 0, flagsOf(m_nNumberFlag), false,
                                                 CLineEditInvalidHint::invalidText());
    if (shown != text())
        setTextReserveSelection(shown);
}

void CLineEdit::setIntOnly(int value)
{
    m_nValueType = QVariant::Int;
    QString shown;
    if (value != INT_MAX)
        shown = isGrouping() ? Quennet::formatDoubleNumberSpace(value, 0, flagsOf(m_nNumberFlag), false,
                                                                CLineEditInvalidHint::invalidText())
                             : QString::number(value);
    if (shown != text())
        setTextReserveSelection(shown);
}

void CLineEdit::setDouble(double value)
{
    m_nValueType = QVariant::Double;
    const auto* dv = qobject_cast<const CDoubleValidator*>(validator());
    const int decimals = dv ? dv->precision() : 2;
    const QString invalid = CLineEditInvalidHint::invalidText();
    QString shown = isGrouping()
        ? Quennet::formatDoubleNumberSpace(value, decimals, flagsOf(m_nNumberFlag), false, invalid)
        : Quennet::formatDoubleNumber(value, decimals, tavvik::FNF_NONE, false, invalid);
    if (dv) {
        int pos = -1;
        if (dv->validate(shown, pos) != QValidator::Acceptable)
            dv->fixup(shown);
    }
    if (shown != text())
        setTextReserveSelection(shown);
}

void CLineEdit::setString(QString value)
{
    m_nValueType = QVariant::String;
    // Blanks around the same text change nothing.
    if (value.trimmed() != text())
        setTextReserveSelection(value);
}

QString CLineEdit::text() const
{
    return QLineEdit::text().trimmed();
}

QString CLineEdit::getOriginalText() const
{
    return isGrouping() ? Quennet::withoutGroupSeparators(text()) : text();
}

QString CLineEdit::toString() const
{
    return isGrouping() ? getOriginalText() : text();
}

int CLineEdit::toInt() const
{
    return toString().toInt(nullptr, 10);
}

double CLineEdit::toDouble() const
{
    QString plain = toString();
    if (const auto* dv = qobject_cast<const CDoubleValidator*>(validator())) {
        if (plain.contains(QLatin1Char(',')))
            dv->fixup(plain);
    }
    return plain.toDouble();
}

QString CLineEdit::getNumberFlagText(const QString& digits) const
{
    return Quennet::groupDigits(digits, Quennet::digitGroupingOf(m_nNumberFlag));
}

void CLineEdit::setTextReserveSelection(QString value)
{
    const int start = selectionStart();
    const int length = selectedText().length();
    setText(value);
    if (start >= 0 && start < length)
        setSelection(start, length);
}

void CLineEdit::setShowTip(bool show)
{
    m_bShowTip = show;
    update();
}

void CLineEdit::slotEditingFinished()
{
    onEditingFinished();
}

void CLineEdit::onEditingFinished()
{
    if (const auto* dv = qobject_cast<const CDoubleValidator*>(validator())) {
        const QString current = text();
        bool ok = false;
        const double value = current.toDouble(&ok);
        if (current.startsWith(QLatin1Char('.')) && ok) {
            const QString completed = QString::number(value, 'f', dv->precision());
            if (completed != current)
                setTextReserveSelection(completed);
        }
    }
    sendEvent(EVT_LINE_EDIT_EDITING_FINISHED, 0, text());
}

void CLineEdit::slotTextEdited(const QString& edited)
{
    sendEvent(EVT_LINE_EDIT_TEXT_EDITED, 0, edited);
}

void CLineEdit::slotTextChanged(const QString& newText)
{
    QString shown = newText;
    const Quennet::DigitGrouping grouping = Quennet::digitGroupingOf(m_nNumberFlag);
    // The rebuild reads the trimmed text, so the check must too.
    if (Quennet::isGroupingWrong(newText.trimmed(), grouping)) {
        const QString rebuilt = getNumberFlagText(getOriginalText());
        if (rebuilt != QLineEdit::text()) {
            // Keep the cursor before the same characters it had after it.
            const int cursor = Quennet::regroupedCursor(QLineEdit::text(), cursorPosition(), rebuilt,
                                                        grouping.separator);
            setText(rebuilt);
            setCursorPosition(cursor);
        }
        shown = rebuilt;
    }
    if (echoMode() == QLineEdit::Normal) {
        // A grouped text is grouped again from its digits, never twice.
        if (isGrouping())
            setToolTip(getNumberFlagText(getOriginalText()));
        else if (m_nNumberFlag != 0)
            setToolTip(getNumberFlagText(newText));
        else if (m_labels.size() == 1)
            setToolTip(newText + QStringLiteral(",") + m_labels.first().m_qsText);
        else
            setToolTip(newText);
    }
    sendEvent(EVT_LINE_EDIT_TEXT_CHANGED, 0, shown);
}

void CLineEdit::slotReturnPressed()
{
    sendEvent(EVT_LINE_EDIT_RETURN_PRESSED, 0, text());
}

// --- validation hints ----------------------------------------------------

void CLineEdit::setShowInvalidHint(bool show)
{
    m_bShowInvalidHint = show;
    CLineEditInvalidHint::connectRefusals(validator(), this, show, &CLineEdit::slotIntInvalidate,
                                          &CLineEdit::slotDoubleInvalidate, &CLineEdit::slotIntInvalidMinStep,
                                          &CLineEdit::slotDoubleInvalidMinStep);
}

void CLineEdit::showInvalidTip(const QString& message, int seconds)
{
    if (m_bShowInvalidHint)
        m_pInvalidHint->show(this, message, seconds);
}

void CLineEdit::slotIntInvalidate(int minimum, int maximum)
{
    showInvalidTip(formatInvalidMessage(minimum, maximum), CLineEditInvalidHint::kRangeSeconds);
}

void CLineEdit::slotDoubleInvalidate(double minimum, double maximum)
{
    showInvalidTip(formatInvalidMessage(minimum, maximum), CLineEditInvalidHint::kRangeSeconds);
}

void CLineEdit::slotIntInvalidMinStep(int step)
{
    showInvalidTip(CLineEditInvalidHint::stepMessage(step), CLineEditInvalidHint::kStepSeconds);
}

void CLineEdit::slotDoubleInvalidMinStep(double step)
{
    showInvalidTip(CLineEditInvalidHint::stepMessage(step), CLineEditInvalidHint::kStepSeconds);
}

QString CLineEdit::formatInvalidMessage(int minimum, int maximum) const
{
    return CLineEditInvalidHint::rangeMessage(minimum, maximum);
}

QString CLineEdit::formatInvalidMessage(double minimum, double maximum) const
{
    return CLineEditInvalidHint::rangeMessage(minimum, maximum, CLineEditInvalidHint::decimalsOf(validator()), text());
}

// --- unit labels -----------------------------------------------------------

void CLineEdit::applyLabelButtonStyle(const LabelData& label)
{
    if (label.m_bUseColor) {
        m_pLabelButton->setButtonColor(
            CButtonColor(label.m_qsColorKey, label.m_qsColorKey, label.m_qsColorKey, label.m_qsColorKey));
        m_pLabelButton->setTextColorKey("clr_global_white", "clr_global_white", "clr_global_white",
                                        "clr_global_white");
    }
}

void CLineEdit::setLabels(const QList<LabelData>& labels)
{
    if (labels.isEmpty() || labels.first().m_qsText.isEmpty()) {
        if (m_pLabelButton)
            m_pLabelButton->hide();
        m_labels.clear();
        resetLayout(size());
        update();
        return;
    }
    m_nCurLabelIndex = 0;
    m_labels = labels;
    if (m_labels.size() == 1) {
        if (m_pLabelButton)
            m_pLabelButton->hide();
    } else {
        if (!m_pLabelButton)
            m_pLabelButton = new CLineEditButton(0, this);
        m_pLabelButton->setVisible(m_bShowLabel);
        m_pLabelButton->setText(m_labels.first().m_qsText);
        applyLabelButtonStyle(m_labels.first());
        m_pLabelButton->setFocusPolicy(Qt::NoFocus);
    }
    resetLayout(size());
    update();
}

void CLineEdit::setLabels(QStringList texts)
{
    QList<LabelData> labels;
    for (const QString& t : texts) {
        LabelData label;
        label.m_qsText = t;
        labels.append(label);
    }
    setLabels(labels);
}

QString CLineEdit::curLabel() const
{
    if (m_nCurLabelIndex < 0 || m_nCurLabelIndex >= m_labels.size())
        return QString();
    return m_labels.at(m_nCurLabelIndex).m_qsText;
}

void CLineEdit::setCurLabel(QString label)
{
    if (m_pLabelButton && !m_labels.isEmpty()) {
        for (int i = 0; i < m_labels.size(); ++i) {
            if (m_labels.at(i).m_qsText != label)
                continue;
            m_nCurLabelIndex = i;
            m_pLabelButton->setText(label);
            if (m_labels.at(i).m_bUseColor) {
                applyLabelButtonStyle(m_labels.at(i));
            } else {
                m_pLabelButton->setUserColorKey(false);
                m_pLabelButton->resetDefaultTextColor();
            }
            resetLayout(size());
            break;
        }
    }
    update();
}

void CLineEdit::changeLabel(const QString& oldText, const QString& newText, bool useColor)
{
    if (m_spins.contains(oldText))
        m_spins.insert(newText, m_spins.take(oldText));
    for (LabelData& label : m_labels) {
        if (label.m_qsText == oldText) {
            label.m_bUseColor = useColor;
            label.m_qsText = newText;
        }
    }
}

void CLineEdit::changeAllLabel(const QString& newText)
{
    for (LabelData& label : m_labels) {
        if (m_fixedUnits.contains(label.m_qsText, Qt::CaseSensitive))
            continue;
        if (m_spins.contains(label.m_qsText))
            m_spins.insert(newText, m_spins.take(label.m_qsText));
        label.m_qsText = newText;
    }
}

void CLineEdit::setShowLabel(bool show)
{
    if (show == m_bShowLabel)
        return;
    m_bShowLabel = show;
    if (m_pLabelButton)
        m_pLabelButton->setVisible(show && m_labels.size() >= 2);
    resetLayout(size());
}

void CLineEdit::setLabelColor(const QString& key)
{
    m_qsLabelColorKey = key;
    update();
}

void CLineEdit::setLabelFont(const QString& key)
{
    m_qsLabelFontKey = key;
    resetLayout(size());
    update();
}

void CLineEdit::setLableBtnEnable(bool enable)
{
    if (m_pLabelButton)
        m_pLabelButton->setEnabled(enable);
}

void CLineEdit::setSpecialTagImg(bool show, QString image, QString tip)
{
    m_bShowSpecialTag = show;
    m_qsSpecialTagImage = std::move(image);
    m_qsSpecialTagTip = std::move(tip);
    updateSpecialTagRect();
    update();
}

// --- spin ----------------------------------------------------------------

void CLineEdit::setSpin(QString label, QPair<bool, double> spin)
{
    m_spins.insert(label, spin);
    resetLayout(size());
}

void CLineEdit::setSpins(QMap<QString, QPair<bool, double>> spins)
{
    m_spins = std::move(spins);
    resetLayout(size());
}

QPair<bool, double> CLineEdit::curSpin() const
{
    return m_spins.value(curLabel(), qMakePair(false, 0.0));
}

void CLineEdit::resetSpinVisibility()
{
    const bool show = curSpin().first;
    m_pPlusButton->setVisible(show);
    m_pMinusButton->setVisible(show);
}

void CLineEdit::stepBy(double step, bool plus, long long current)
{
    if (m_nValueType == QVariant::Int)
        setInt(CLineEditSpinButtons::steppedInt(current, step, plus));
    else if (m_nValueType == QVariant::Double)
        setDouble(CLineEditSpinButtons::steppedDouble(toDouble(), step, plus));
}

void CLineEdit::slotTimeout()
{
    m_bRepeated = true;
    if (m_bFirstRepeat) {
        m_pRepeatTimer->setInterval(CLineEditSpinButtons::kRepeatIntervalMSec);
        m_bFirstRepeat = false;
    }
    stepBy(curSpin().second, m_bSpinPlus, toInt());
}

void CLineEdit::spinClicked(bool plus)
{
    if (m_bRepeated || !curSpin().first)
        return;
    const double setting = curSpin().second;
    const double current = toDouble();
    // A host may answer with its own step (a price-dependent tick size)
    // written through the pointer; otherwise the setting as it stands after
    // the event applies.
    double step = setting;
    deliverEvent(EVT_LINE_EDIT_SPIN_STEP, m_nID, plus ? 1 : 0, QString(), &step);
    const double applied = CLineEditSpinButtons::appliedStep(setting, step, curSpin().second);
    if (m_nValueType == QVariant::Int)
        setInt(CLineEditSpinButtons::steppedInt(CLineEditSpinButtons::truncatedInt(current), applied, plus));
    else if (m_nValueType == QVariant::Double)
        setDouble(CLineEditSpinButtons::steppedDouble(current, applied, plus));
    deliverEvent(EVT_LINE_EDIT_SPIN_STEPPED, m_nID, 0, QString(), nullptr);
}

bool CLineEdit::handleEvent(int type, int id, int value, QString text, void* data)
{
    switch (type) {
    case EVT_PUSH_BUTTON_MOUSEDOWN:
        if (CLineEditSpinButtons::isButtonId(id)) {
            m_bSpinPlus = id == CLineEditSpinButtons::kPlusId;
            if (m_pRepeatTimer) {
                m_bFirstRepeat = true;
                m_bRepeated = false;
                m_pRepeatTimer->setInterval(CLineEditSpinButtons::kRepeatDelayMSec);
                m_pRepeatTimer->start();
            }
        }
        return true;
    case EVT_PUSH_BUTTON_MOUSEUP:
        if (CLineEditSpinButtons::isButtonId(id) && m_pRepeatTimer)
            m_pRepeatTimer->stop();
        return true;
    case EVT_PUSH_BUTTON_CLICKED:
        if (id == 0 && !m_labels.isEmpty()) {
            const int next = (m_nCurLabelIndex + 1) % m_labels.size();
            const QString label = m_labels.at(next).m_qsText;
            setCurLabel(label);
            resetLayout(size());
            deliverEvent(EVT_LINE_EDIT_LABEL_CHANGED, m_nID, 0, label, nullptr);
        } else if (CLineEditSpinButtons::isButtonId(id)) {
            spinClicked(id == CLineEditSpinButtons::kPlusId);
        }
        return true;
    default:
        return CEventWidgetT<QLineEdit>::handleEvent(type, id, value, text, data);
    }
}

// --- layout ----------------------------------------------------------------

void CLineEdit::resetLayout(QSize size)
{
    resetSpinVisibility();
    int x = size.width() - 1;
    int leftMargin = 1;
    int rightMargin = 1;

    if (m_bShowOperationImg && m_pOperationButton) {
        const int buttonHeight = m_pOperationButton->height();
        const int y = int((height() - buttonHeight) * 0.5 + 0.5);
        m_pOperationButton->setGeometry(1, y, 14, std::min(buttonHeight, size.height() - 2));
        leftMargin = 15;
    }

    if (m_bShowLabel && !m_labels.isEmpty()) {
        if (m_labels.size() == 1 || !m_pLabelButton) {
            const int w = CSimpleText(curLabel(), m_qsLabelColorKey, m_qsLabelFontKey).getSize(false).width();
            x -= 4 + w;
            rightMargin = w + 5;
        } else {
            const int c = m_pLabelButton->text().size();
            x -= 12 * c + 2;
            m_pLabelButton->setGeometry(x, 3, 12 * c + 2, size.height() - 6);
            rightMargin = 12 * c + 3;
        }
    }

    if (curSpin().first) {
        const CLineEditSpinButtons::Placement spin = CLineEditSpinButtons::place(x, size.height());
        m_pPlusButton->setGeometry(spin.plus);
        m_pMinusButton->setGeometry(spin.minus);
        rightMargin += spin.width;
    }

    resetTextLeftMargin(leftMargin);
    resetTextRightMargin(rightMargin);
    updateSpecialTagRect();
}

void CLineEdit::resetTextLeftMargin(int margin)
{
    const QMargins m = textMargins();
    setTextMargins(margin, m.top(), m.right(), m.bottom());
}

void CLineEdit::resetTextRightMargin(int margin)
{
    const QMargins m = textMargins();
    setTextMargins(m.left(), m.top(), margin, m.bottom());
}

QSize CLineEdit::minimumSizeHint() const
{
    return size();
}

// --- focus, keys and appearance -----------------------------------------

void CLineEdit::setEmptyHintText(QString hint)
{
    m_qsEmptyHintText = std::move(hint);
    update();
}

void CLineEdit::setEmptyHintColor(QString key)
{
    m_qsEmptyHintColorKey = std::move(key);
    update();
}

void CLineEdit::setEmptyHintFont(QString key)
{
    m_qsEmptyHintFontKey = std::move(key);
    update();
}

void CLineEdit::setOperationImg(bool show, QString image)
{
    if (show) {
        if (!m_pOperationButton && !image.isEmpty())
            m_pOperationButton = new CPushButton(image, 999, this);
        if (m_pOperationButton)
            m_pOperationButton->show();
        m_bShowOperationImg = true;
    } else {
        if (m_pOperationButton)
            m_pOperationButton->hide();
        m_bShowOperationImg = false;
    }
    resetLayout(size());
    update();
}

void CLineEdit::setTextFontKey(QString key)
{
    m_qsTextFontKey = std::move(key);
    setFont(*lumaret()->getFont(m_qsTextFontKey));
}

void CLineEdit::setColorKey(QString key)
{
    QPalette p = palette();
    p.setColor(QPalette::Text, *lumaret()->getColor(key));
    setPalette(p);
}

void CLineEdit::setNoBorder(bool noBorder)
{
    m_bNoBorder = noBorder;
    resetStyleSheet();
}

void CLineEdit::setNoFoucusBorder(bool noFocusBorder)
{
    m_bNoFocusBorder = noFocusBorder;
    resetStyleSheet();
}

void CLineEdit::setBorderWidth(int width)
{
    CLumaret* theme = lumaret();
    const QString w = QString::number(width);
    setStyleSheet(QStringLiteral("QLineEdit {background-color:%1; color:%2; border: %3px solid %4; }"
                                 "QLineEdit:focus {border: %5px solid %6}")
                      .arg(theme->getColorSheetByKey(QStringLiteral("clr_lineedit_bg")),
                           theme->getColorSheetByKey(QStringLiteral("clr_lineedit_btn_text_normal")), w,
                           theme->getColorSheetByKey(QStringLiteral("clr_lineedit_border")), w,
                           theme->getColorSheetByKey(QStringLiteral("clr_lineedit_border_focus"))));
}

void CLineEdit::resetStyleSheet()
{
    for (CLineEditButton* button : {m_pMinusButton, m_pPlusButton}) {
        if (button) {
            button->setButtonColor(CLineEditButton::spinBackgroundColor());
            button->resetDefaultTextColor();
        }
    }
    int options = (m_bNoBorder ? SSO_NO_BORDER : 0) | (m_bNoFocusBorder ? SSO_NO_FOCUS_BORDER : 0);
    setStyleSheet(CStyleSheetCenter::getStyle(SS_LINE_EDIT, &options));
}

void CLineEdit::themeChanged()
{
    resetStyleSheet();
    updateSpecialTagRect();
    update();
}

void CLineEdit::scaleChanged()
{
    setFont(*lumaret()->getFont(m_qsTextFontKey));
}

void CLineEdit::setFixFont()
{
    CLumaret* theme = lumaret();
    m_qsTextFontKey = theme->registerCustomFontKey(m_qsTextFontKey, false);
    setFont(*theme->getFont(m_qsTextFontKey));
    m_qsEmptyHintFontKey = theme->registerCustomFontKey(m_qsEmptyHintFontKey, false);
    m_qsLabelFontKey = theme->registerCustomFontKey(m_qsLabelFontKey, false);
    resetLayout(size());
    update();
}

void CLineEdit::focusInEvent(QFocusEvent* event)
{
    CEventWidgetT<QLineEdit>::focusInEvent(event);  // base handling, then event 0
    m_bSelectAllOnPress = true;
    if (m_bAutoSelectAll && !hasSelectedText() && !m_bContextMenuShown)
        selectAll();
    m_bContextMenuShown = false;
    sendEvent(EVT_LINE_EDIT_FOCUS_IN, 0, text());
    if (echoMode() == QLineEdit::Password && Kestrel::isCapsLockOn())
        sendEvent(EVT_LINE_EDIT_CAPS_LOCK, 1, text());
}

void CLineEdit::focusOutEvent(QFocusEvent* event)
{
    sendEvent(EVT_LINE_EDIT_FOCUS_LEAVING, 0, text());
    CEventWidgetT<QLineEdit>::focusOutEvent(event);
    m_bSelectAllOnPress = true;
    sendEvent(EVT_LINE_EDIT_FOCUS_OUT, 0, text());
    if (echoMode() == QLineEdit::Password)
        sendEvent(EVT_LINE_EDIT_CAPS_LOCK, 0, text());
}

void CLineEdit::mousePressEvent(QMouseEvent* event)
{
    CEventWidgetT<QLineEdit>::mousePressEvent(event);
    if (m_bSelectAllOnPress) {
        if (m_bAutoSelectAll)
            selectAll();
        m_bSelectAllOnPress = false;
    }
}

void CLineEdit::mouseMoveEvent(QMouseEvent* event)
{
    if (m_specialTagRect.contains(event->pos())) {
        setToolTip(m_qsSpecialTagTip);
        return;
    }
    CEventWidgetT<QLineEdit>::mouseMoveEvent(event);
}

void CLineEdit::contextMenuEvent(QContextMenuEvent* event)
{
    m_bContextMenuShown = true;
    QPointer<QMenu> menu = createStandardContextMenu();
    menu->setStyleSheet(CStyleSheetCenter::getStyle(SS_MENU, nullptr));
    menu->exec(event->globalPos());
    delete menu.data();
}

void CLineEdit::keyPressEvent(QKeyEvent* event)
{
    CEventWidgetT<QLineEdit>::keyPressEvent(event);
    if (Quennet::isKeyReturn(event))
        event->accept();
}

void CLineEdit::keyReleaseEvent(QKeyEvent* event)
{
    CEventWidgetT<QLineEdit>::keyReleaseEvent(event);
    if (Quennet::isKeyReturn(event) && !event->isAutoRepeat())
        sendEvent(EVT_LINE_EDIT_RETURN_RELEASED, 0, text());
    if (event->key() == Qt::Key_CapsLock && echoMode() == QLineEdit::Password)
        sendEvent(EVT_LINE_EDIT_CAPS_LOCK, Kestrel::isCapsLockOn() ? 1 : 0, text());
}

bool CLineEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != this || event->type() != QEvent::KeyPress)
        return CEventWidgetT<QLineEdit>::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
        if (!curSpin().first)
            return false;
        stepBy(curSpin().second, key->key() != Qt::Key_Minus, toInt());
        key->accept();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        sendEvent(EVT_LINE_EDIT_NAVIGATE, 1, QString());
        return false;
    case Qt::Key_Up:
        sendEvent(EVT_LINE_EDIT_NAVIGATE, 0, QString());
        return false;
    case Qt::Key_Tab:
        sendEvent(EVT_LINE_EDIT_NAVIGATE, key->modifiers() == Qt::ShiftModifier ? 0 : 1, QString());
        return m_bIgnoreTabKey;
    case Qt::Key_Backtab:
        // Qt reports Shift+Tab as Backtab.
        sendEvent(EVT_LINE_EDIT_NAVIGATE, 0, QString());
        return m_bIgnoreTabKey;
    default:
        return false;
    }
}

void CLineEdit::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        draw(&painter, rect());
    }
    CEventWidgetT<QLineEdit>::paintEvent(event);

    QPainter painter(this);
    if (QApplication::focusWidget() != this && text().isEmpty() && !m_qsEmptyHintText.isEmpty()) {
        const CSimpleText hint(m_qsEmptyHintText, m_qsEmptyHintColorKey, m_qsEmptyHintFontKey);
        const QSize s = hint.getSize(false);
        const int y = (height() - s.height()) / 2;
        const int x = y + (m_bShowOperationImg ? 14 : 0);
        hint.drawText(&painter, x, y, s.width(), s.height(), kCentredSingleLine, false, false);
    }
    const QString label = curLabel();
    if (m_labels.size() == 1 && m_bShowLabel && !label.isEmpty()) {
        const CSimpleText labelText(label, m_qsLabelColorKey, m_qsLabelFontKey);
        const QSize s = labelText.getSize(false);
        const int x = width() - 4 - s.width();
        labelText.drawText(&painter, x, (height() - s.height()) / 2, s.width(), s.height(), kCentredSingleLine, false,
                           false);
        const QRect tag = specialTagRect();
        if (!tag.isNull())
            painter.drawPixmap(tag, *lumaret()->getPixmap(m_qsSpecialTagImage));
    }
}

QRect CLineEdit::specialTagRect() const
{
    const QString label = curLabel();
    if (!m_bShowSpecialTag || m_labels.size() != 1 || !m_bShowLabel || label.isEmpty())
        return QRect();
    const QPixmap* tag = lumaret()->getPixmap(m_qsSpecialTagImage);
    if (!tag)
        return QRect();
    const int x = width() - 4 - CSimpleText(label, m_qsLabelColorKey, m_qsLabelFontKey).getSize(false).width();
    return QRect(x - tag->width() - 3, (height() - tag->height()) / 2, tag->width(), tag->height());
}

void CLineEdit::updateSpecialTagRect()
{
    // The tag's tool tip area stays where the tag was last shown.
    const QRect tag = specialTagRect();
    if (!tag.isNull())
        m_specialTagRect = tag;
}

void CLineEdit::resizeEvent(QResizeEvent* event)
{
    CEventWidgetT<QLineEdit>::resizeEvent(event);
    resetLayout(event->size());
}

} // namespace UW
