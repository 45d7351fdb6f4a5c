/*
 * Keeps one table cell's value as a QVariant beside a number-format word, and turns the pair into
 * text, a sort order and pixels. A setter asked to flash first compares the new value with the old
 * one and stamps the time when they differ; it then stores the value and rebuilds the cached
 * glyphs. Sorting reads the raw number, while painting formats it anew. Fonts and colours are
 * pointers borrowed from the theme, which the cell does not delete. Resetting readies the same
 * object for another row.
 */
#include "CBaseNormalTablePanelCell.h"

#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QRegularExpression>
#include <QStaticText>
#include <QWidget>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "CLineEdit.h"
#include "CLumaret.h"
#include "CLumaretGlyphTable.h"
#include "CTableManager.h"
#include "ClockMSec.h"
#include "IBaseTableTipElement.h"
#include "LimitWidth.h"
#include "NumberFormat.h"
#include "TableLines_p.h"

namespace UW {

namespace {

// 0x80 centres the text down and 0x4 centres it across.
const int kDefaultAlign = 0x84;  // AL_CENTER
// Doubles no further apart than this count as equal, for flashing and for sorting: going from 10
// to 10.000001 is no change, going to 10.01 is a rise.
const double kTolerance = 1e-5;
const int kMaxDecimals = 15;
const unsigned int kDecimalsMask = 0xFFFF;

const QFont* themeFont(const char* key)
{
    return lumaret()->getFont(QLatin1String(key));
}

const QColor* themeColor(const char* key)
{
    return lumaret()->getColor(QLatin1String(key));
}

bool isNoDouble(double value)
{
    // Near DBL_MAX neighbouring doubles lie far more than the tolerance apart, so among finite
    // values this accepts DBL_MAX alone.
    return std::fabs(value - DBL_MAX) <= kTolerance;
}

int sign(int diff)
{
    return diff > 0 ? 1 : (diff < 0 ? -1 : 0);
}

int compareDoubles(double a, double b)
{
    const double diff = a - b;
    return diff > kTolerance ? 1 : (diff < -kTolerance ? -1 : 0);
}

// The text a widget cell shows, when its widget tells it.
bool widgetTipText(QWidget* widget, QString& text)
{
    // A widget without this interface gives false and leaves text untouched; compare() then treats
    // the two cells as equal.
    IBaseTableTipElement* element = dynamic_cast<IBaseTableTipElement*>(widget);
    if (!element)
        return false;
    QFont font;
    element->getTipInfo(text, font);
    return true;
}

} // namespace

CBaseNormalTablePanelCell::CBaseNormalTablePanelCell(int)
    : m_cellFlag(BTCF_ENABLED)
    , m_pWidget(nullptr)
    , m_nAlign(kDefaultAlign)
    , m_dCompareData(DBL_MAX)
    , m_bFixFont(false)
    , m_pTextColor(nullptr)
    , m_pBackgroundColor(nullptr)
    , m_pFont(themeFont("fnt_default_normal"))
    , m_pNumberFont(nullptr)
    , m_pUpdateBgColor(nullptr)
    , m_pFlashTextColor(nullptr)
    , m_pBorderColor(nullptr)
    , m_dUpdateTime(0)
    , m_bBoldFont(false)
{
}

// The QPointer only observes the widget, so destroying a cell does not delete it; reset() does.
// Copies of a cell point to the same widget.
CBaseNormalTablePanelCell::~CBaseNormalTablePanelCell() = default;

// --- values ---

EBaseTableCellBgFlag CBaseNormalTablePanelCell::setDouble(double value, int decimals, FormatFlags flags, bool flash)
{
    EBaseTableCellBgFlag change = BTCBF_NONE;
    if (flash) {
        bool ok = false;
        // An unset cell does not convert and becomes DBL_MAX, so its first value reports no
        // change. Text that reads as a number does convert: 13 after the text "12.5" is a rise.
        double old = m_value.toDouble(&ok);
        if (!ok)
            old = DBL_MAX;
        if (!isNoDouble(old)) {
            const double diff = value - old;
            change = diff > kTolerance ? BTCBF_RISE : (diff < -kTolerance ? BTCBF_FALL : BTCBF_NONE);
        }
        if (change != BTCBF_NONE)
            m_dUpdateTime = tavvik::clockMSec();
    }
    // Out-of-range decimals would spill into the format flags above them.
    const unsigned int places = static_cast<unsigned int>(std::min(std::max(decimals, 0), kMaxDecimals));
    // Plain assignment drops the flags of earlier calls, whereas setWholeNumber adds to them.
    // Decimals of 20 are stored as 15, and -3 as 0.
    m_dataFlag = flags | FormatFlags::fromInt(places);
    m_value = QVariant(value);
    resetStaticTexts();
    return change;
}

template <class T>
EBaseTableCellBgFlag CBaseNormalTablePanelCell::setWholeNumber(T value, FormatFlags flags, bool flash,
                                                             T (CBaseNormalTablePanelCell::*read)() const)
{
    EBaseTableCellBgFlag change = BTCBF_NONE;
    if (flash) {
        // The getter answers T's maximum when the old value is not a number, so that maximum must
        // not be compared as a real value: every first number would otherwise look like a fall.
        const T old = (this->*read)();
        if (old != std::numeric_limits<T>::max())
            change = value > old ? BTCBF_RISE : (value < old ? BTCBF_FALL : BTCBF_NONE);
        if (change != BTCBF_NONE)
            m_dUpdateTime = tavvik::clockMSec();
    }
    m_dataFlag |= flags;
    m_value = QVariant(value);
    resetStaticTexts();
    return change;
}

EBaseTableCellBgFlag CBaseNormalTablePanelCell::setInt(int value, FormatFlags flags, bool flash)
{
    return setWholeNumber(value, flags, flash, &CBaseNormalTablePanelCell::getInt);
}

EBaseTableCellBgFlag CBaseNormalTablePanelCell::setLonglong(long long value, FormatFlags flags, bool flash)
{
    return setWholeNumber(value, flags, flash, &CBaseNormalTablePanelCell::getLonglong);
}

EBaseTableCellBgFlag CBaseNormalTablePanelCell::setPriceDouble(double price, double step, bool flash)
{
    // Goes through setDouble, so the whole format word is replaced and flags set earlier are lost.
    return setDouble(price, getPriceDecimalCount(step), FormatFlags(), flash);
}

EBaseTableCellBgFlag CBaseNormalTablePanelCell::setText(const QString& text, bool flash)
{
    EBaseTableCellBgFlag change = BTCBF_NONE;
    if (flash) {
        // Must run before m_value is replaced. A number is compared in its formatted form, so
        // setting text equal to what the cell already shows reports no change; neither does
        // filling an empty cell.
        const QString old = getText();
        if (!old.isEmpty() && old != text)
            change = BTCBF_CHANGED;
        if (change != BTCBF_NONE)
            m_dUpdateTime = tavvik::clockMSec();
    }
    m_value = QVariant(text);
    resetStaticTexts();
    return change;
}

QString CBaseNormalTablePanelCell::getText() const
{
    switch (m_value.type()) {
    case QVariant::Int:
        return Quennet::formatIntNumber(getInt(), 0, m_dataFlag);
    case QVariant::LongLong:
        return Quennet::formatLonglongNumber(getLonglong(), 0, m_dataFlag);
    case QVariant::Double:
        // The decimals share the word with the format flags, so the mask cuts the flags off before
        // the count is used.
        return Quennet::formatDoubleNumber(getDouble(), static_cast<int>(m_dataFlag.toInt() & kDecimalsMask),
                                           m_dataFlag, false, QStringLiteral("非法值"));
    case QVariant::String:
        return m_value.toString();
    default:
        return QString();
    }
}

int CBaseNormalTablePanelCell::getInt() const
{
    bool ok = false;
    // A real value of INT_MAX cannot be told from a failed conversion; callers treat both as no
    // value.
    const int value = m_value.toInt(&ok);
    return ok ? value : INT_MAX;
}

long long CBaseNormalTablePanelCell::getLonglong() const
{
    bool ok = false;
    const long long value = m_value.toLongLong(&ok);
    return ok ? value : LLONG_MAX;
}

double CBaseNormalTablePanelCell::getDouble() const
{
    bool ok = false;
    const double value = m_value.toDouble(&ok);
    return ok ? value : DBL_MAX;
}

// --- state ---

void CBaseNormalTablePanelCell::setEditable(bool editable)
{
    m_cellFlag = editable ? (m_cellFlag | BTCF_EDITABLE) : (m_cellFlag & ~static_cast<unsigned int>(BTCF_EDITABLE));
}

void CBaseNormalTablePanelCell::setEnabled(bool enabled)
{
    m_cellFlag = enabled ? (m_cellFlag | BTCF_ENABLED) : (m_cellFlag & ~static_cast<unsigned int>(BTCF_ENABLED));
    // The QPointer turns null once the widget is destroyed elsewhere, so this test also covers a
    // widget that is already gone.
    if (m_pWidget)
        m_pWidget->setEnabled(enabled);
}

void CBaseNormalTablePanelCell::setUpdateBackgroundColorKey(const char* key)
{
    m_pUpdateBgColor = key ? themeColor(key) : nullptr;
}

void CBaseNormalTablePanelCell::setFixFont()
{
    // Remembered apart from the two pointers so that reset() picks the fixed-size pair again.
    m_bFixFont = true;
    m_pFont = themeFont("fnt_table_text_default_fix");
    m_pNumberFont = themeFont("fnt_table_num_text_default_fix");
}

const QFont* CBaseNormalTablePanelCell::font() const
{
    // Both the cell's own flag and the table-wide setting must be on. The setting is read at each
    // call, so a change applies without touching the cells.
    if (m_bBoldFont && CTableManager::boldOnDigitColumn())
        return m_pNumberFont ? m_pNumberFont : themeFont("fnt_table_num_text_default");
    return m_pFont ? m_pFont : themeFont("fnt_table_text_default");
}

const QColor* CBaseNormalTablePanelCell::color() const
{
    return m_pTextColor ? m_pTextColor : themeColor("clr_text_default");
}

void CBaseNormalTablePanelCell::reset()
{
    m_value = QVariant();
    // Only the enabled bit is touched, so an editable or row-number cell stays one.
    m_cellFlag |= BTCF_ENABLED;
    m_dCompareData = DBL_MAX;
    m_qsTagImage.clear();
    m_qsTagText.clear();
    m_dataFlag = FormatFlags();
    m_pUpdateBgColor = nullptr;
    m_pFlashTextColor = nullptr;
    m_pBorderColor = nullptr;
    m_pTextColor = nullptr;
    m_dUpdateTime = 0;
    m_pFont = themeFont(m_bFixFont ? "fnt_table_text_default_fix" : "fnt_table_text_default");
    m_pNumberFont = themeFont(m_bFixFont ? "fnt_table_num_text_default_fix" : "fnt_table_num_text_default");
    m_nAlign = kDefaultAlign;
    if (m_pWidget) {
        // deleteLater waits for the event loop, so the widget is hidden at once and may still be
        // running one of its own handlers. The pointer is cleared by hand because the QPointer
        // would stay set until the actual deletion.
        m_pWidget->hide();
        m_pWidget->deleteLater();
        m_pWidget = nullptr;
    }
    // Comes last because it reads the value, the format word and the fonts set above.
    resetStaticTexts();
}

void CBaseNormalTablePanelCell::resetText()
{
    // The format word and compare key stay. The key has no effect on sorting until a value is set
    // again, since compare() checks for a value first.
    m_value = QVariant();
    m_nAlign = kDefaultAlign;
    m_pUpdateBgColor = nullptr;
    m_pFlashTextColor = nullptr;
    m_pBorderColor = nullptr;
    m_dUpdateTime = 0;
    resetStaticTexts();
}

void CBaseNormalTablePanelCell::resetStaticTexts()
{
    // Has to follow every change of m_value: drawText skips the cell when this list is empty.
    // font() is dereferenced, so the theme must know the font keys in use.
    const QString text = getText();
    const QFont& glyphFont = *font();
    m_staticTexts.clear();
    m_staticTexts.reserve(text.size());
    for (const QChar c : text)
        m_staticTexts.append(lumaret()->getStaticText(QString(c), glyphFont));
}

// --- order ---

int CBaseNormalTablePanelCell::compare(const CBaseNormalTablePanelCell& other) const
{
    // Widget text decides only when both cells hold a widget; with one widget, the stored values
    // are compared as usual.
    if (m_pWidget && other.m_pWidget) {
        QString mine;
        QString theirs;
        if (!widgetTipText(m_pWidget, mine) || !widgetTipText(other.m_pWidget, theirs))
            return 0;
        return sign(QString::compare(mine, theirs));
    }

    const bool valid = m_value.isValid();
    const bool otherValid = other.m_value.isValid();
    // A cell without a value sorts before one with a value, even if it has a compare key.
    if (!valid || !otherValid)
        return valid ? 1 : (otherValid ? -1 : 0);

    const bool hasKey = m_dCompareData != DBL_MAX;
    const bool otherHasKey = other.m_dCompareData != DBL_MAX;
    if (hasKey && otherHasKey)
        return compareDoubles(m_dCompareData, other.m_dCompareData);
    // A cell with a key sorts after one without, whatever their values are.
    if (hasKey != otherHasKey)
        return hasKey ? 1 : -1;

    // This cell's type picks the comparison, and the other cell is converted to that type by its
    // getter.
    switch (m_value.type()) {
    case QVariant::Int: {
        const int a = getInt();
        const int b = other.getInt();
        // The no-value mark is the largest int and would sort last if compared directly. Here it
        // sorts first: INT_MAX against 5 gives -1, and two marks give 0.
        if (a == INT_MAX || b == INT_MAX)
            return (a == INT_MAX) == (b == INT_MAX) ? 0 : (a == INT_MAX ? -1 : 1);
        return a > b ? 1 : (a < b ? -1 : 0);
    }
    case QVariant::LongLong: {
        const long long a = getLonglong();
        const long long b = other.getLonglong();
        if (a == LLONG_MAX || b == LLONG_MAX)
            return (a == LLONG_MAX) == (b == LLONG_MAX) ? 0 : (a == LLONG_MAX ? -1 : 1);
        return a > b ? 1 : (a < b ? -1 : 0);
    }
    case QVariant::Double: {
        const double a = getDouble();
        const double b = other.getDouble();
        if (isNoDouble(a) || isNoDouble(b))
            return isNoDouble(a) == isNoDouble(b) ? 0 : (isNoDouble(a) ? -1 : 1);
        return compareDoubles(a, b);
    }
    case QVariant::String:
        return sign(QString::compare(getText(), other.getText()));
    default:
        return 0;
    }
}

bool CBaseNormalTablePanelCell::isNumberString(const QString& text)
{
    static const QString kUnits = QStringLiteral("元千万亿股手张%");
    static const QStringList kDoubleUnits = {QStringLiteral("十万"), QStringLiteral("百万"), QStringLiteral("千万"),
                                             QStringLiteral("十亿"), QStringLiteral("百亿"), QStringLiteral("千亿")};
    static const QRegularExpression kIdeograph(QStringLiteral("[\\x{4e00}-\\x{9fa5}]+"));
    static const QRegularExpression kLatin(QStringLiteral(".*[a-zA-Z]+.*"));

    // Both cuts start from the full text, so at most one unit is removed. "3千万" first becomes
    // "3千", then the two-character unit replaces that with "3". "3万千" keeps "3万" and is refused.
    QString rest = text;
    if (!text.isEmpty() && kUnits.contains(text.at(text.size() - 1)))
        rest = text.left(text.size() - 1);
    if (text.size() >= 2 && kDoubleUnits.contains(text.right(2)))
        rest = text.left(text.size() - 2);
    // Nothing is parsed: what remains passes if it has no Chinese character and no Latin letter.
    // "12.5%" and empty text pass, "1e5" does not.
    return !kIdeograph.match(rest).hasMatch() && !kLatin.match(rest).hasMatch();
}

// --- painting ---

void CBaseNormalTablePanelCell::draw(QPainter* painter, const QRect* rect, int row, const char* textColorKey,
                                     const char* backgroundKey, bool drawTopLine, const char* topLineColorKey,
                                     int) const
{
    if (!painter || !rect)
        return;
    // One background at most is painted: the flash colour wins over the caller's key, which wins
    // over the cell's own colour.
    if (m_pUpdateBgColor)
        painter->fillRect(*rect, *m_pUpdateBgColor);
    else if (backgroundKey)
        painter->fillRect(*rect, *themeColor(backgroundKey));
    else if (m_pBackgroundColor)
        painter->fillRect(*rect, *m_pBackgroundColor);

    drawText(painter, rect, row, textColorKey);

    // Frame and top line follow the background and text, which would otherwise paint over them.
    if (m_pBorderColor)
        TableLines::frame(*painter, *rect, *m_pBorderColor);
    if (drawTopLine && topLineColorKey)
        TableLines::line(*painter, rect->left(), rect->top(), rect->right(), rect->top(), *themeColor(topLineColorKey));
}

void CBaseNormalTablePanelCell::drawText(QPainter* painter, const QRect* rect, int row,
                                         const char* textColorKey) const
{
    const int margin = lumaret()->getSize(QStringLiteral("siz_table_column_x_min_margin"));
    const QRect r = rect->adjusted(margin, 0, -margin, 0);

    // A row-number cell ignores its value and shows the zero-based row plus one, so row 0 reads
    // "1". INT_MAX means no number to show.
    if (m_cellFlag & BTCF_NUMBER) {
        if (row == INT_MAX)
            return;
        painter->setPen(textColorKey ? *themeColor(textColorKey) : *color());
        painter->setFont(*font());
        painter->drawText(r, m_nAlign, QString::number(row + 1));
        return;
    }

    // An empty value draws nothing, not even its unit.
    if (m_staticTexts.isEmpty())
        return;
    const QFont& glyphFont = *font();
    const QString text = getText() + m_qsUnitText;
    // The font's glyph table hands out the theme's static texts, one font
    // look-up a cell rather than one a character.
    QVector<const QStaticText*> glyphs;
    glyphs.reserve(text.size());
    lumaret()->getGlyphTable(glyphFont)->appendGlyphs(text, glyphs);

    QSize block = limitWidth(glyphs, r.width(), lumaret()->getPostFix());
    const QPixmap* tag = m_qsTagImage.isEmpty() ? nullptr : lumaret()->getPixmap(m_qsTagImage);
    // Reserves the tag's width and a gap of 5, so text and tag are aligned as one block: text 40
    // wide with a tag of 16 makes 61.
    if (tag)
        block.setWidth(block.width() + tag->width() + 5);

    // Right wins over centre, and bottom over middle, when both bits are set; with neither bit the
    // text starts at the left or top. A block of 61 centred in a width of 100 starts 19 in from
    // the left.
    int x = r.left();
    if (m_nAlign & 0x2)
        x = r.left() - block.width() - lumaret()->getSize(QStringLiteral("siz_table_cell_border_margin")) + r.width();
    else if (m_nAlign & 0x4)
        x = r.left() + (r.width() - block.width()) / 2;
    int y = r.top();
    if (m_nAlign & 0x20)
        y = r.top() - block.height() + r.height();
    else if (m_nAlign & 0x80)
        y = r.top() + (r.height() - block.height()) / 2;

    // The flash text colour wins over the caller's key, which wins over the cell's own colour.
    const QColor& pen = m_pFlashTextColor ? *m_pFlashTextColor : (textColorKey ? *themeColor(textColorKey) : *color());
    painter->setPen(pen);
    painter->setFont(glyphFont);
    for (const QStaticText* glyph : glyphs) {
        if (!glyph)
            continue;
        painter->drawStaticText(x, y, *glyph);
        // The fraction of each glyph's width is dropped, which keeps every glyph on a whole pixel.
        x += static_cast<int>(glyph->size().width());
    }
    // x now stands at the end of the last glyph, so the tag lands in the space reserved for it
    // above.
    if (tag)
        painter->drawPixmap(QRect(x + 5, y, tag->width(), tag->height()), *tag);
}

} // namespace UW
