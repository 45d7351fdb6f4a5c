/*
 * Draws a filter's check list line by line and turns mouse presses into changes of a set of
 * checked values. Checks are held by value, not by line, so lines with equal values share one
 * state. The values come in through setValues, which also sets the line count and the distinct
 * count that isAllChecked relies on. A press goes from mousePressEvent to toggleAt, and an event
 * is sent only when that reports a change.
 */
#include "CBaseHpfColumnDrawListWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "CLumaret.h"
#include "CNStateImage.h"
#include "EventTypes.h"

namespace UW {

CBaseHpfColumnDrawListWidget::CBaseHpfColumnDrawListWidget(QWidget* parent)
    : CVScrollDrawList(VSDF_SCROLL_BAR, 18, 0, parent)
    , m_pCheckImage(new CNStateImage(QStringLiteral("img_checkbox_check"), 4))
    , m_pUncheckImage(new CNStateImage(QStringLiteral("img_checkbox_uncheck"), 4))
    , m_nShiftAnchor(-1)
    , m_nMaxWidth(0)
    , m_nDistinctCount(0)
{
    setMarginInfo(0, 0, 0, 0);
}

CBaseHpfColumnDrawListWidget::~CBaseHpfColumnDrawListWidget()
{
    delete m_pCheckImage;
    delete m_pUncheckImage;
}

void CBaseHpfColumnDrawListWidget::setValues(QList<QString> values)
{
    m_values = std::move(values);
    // Duplicates collapse in the set: a, a, b gives three lines but a count of 2, which is the
    // size m_checkList has after checkAll.
    m_nDistinctCount = allData().size();
    setLineCount(m_values.size());
    update();
}

void CBaseHpfColumnDrawListWidget::setFilterAllList(QList<QString>& values, QList<QString> displayTexts)
{
    m_displayTexts = std::move(displayTexts);
    setValues(values);
}

void CBaseHpfColumnDrawListWidget::setFilterAllList(QSet<QString>& values)
{
    setValues(values.values());
}

void CBaseHpfColumnDrawListWidget::setCheckList(QList<QString>& values)
{
    m_checkList = QSet<QString>(values.begin(), values.end());
    m_nShiftAnchor = -1;
}

void CBaseHpfColumnDrawListWidget::setCheckList(QSet<QString>& values)
{
    m_checkList = values;
}

void CBaseHpfColumnDrawListWidget::checkAll()
{
    m_checkList = allData();
    update();
}

void CBaseHpfColumnDrawListWidget::clearCheckList()
{
    m_checkList.clear();
    update();
}

QSet<QString> CBaseHpfColumnDrawListWidget::allData() const
{
    return QSet<QString>(m_values.begin(), m_values.end());
}

bool CBaseHpfColumnDrawListWidget::isAllChecked() const
{
    // An empty list with no checks counts as all checked, since 0 equals 0.
    return m_checkList.size() == m_nDistinctCount;
}

QString CBaseHpfColumnDrawListWidget::lineText(int index) const
{
    if (index < 0 || index >= m_values.size())
        return QString();
    // Values stay as given (two differing by a line feed are two entries);
    // the line drawn for one is a single line.
    QString text = m_displayTexts.isEmpty() ? m_values.at(index)
                                            : m_values.at(index) + QLatin1Char(' ') + m_displayTexts.value(index);
    text.remove(QLatin1Char('\n'));
    return text;
}

void CBaseHpfColumnDrawListWidget::paintBackground(QPainter* painter)
{
    painter->fillRect(rect(), *lumaret()->getColor(QStringLiteral("clr_table_background3")));
}

void CBaseHpfColumnDrawListWidget::paintLine(QPainter* painter, int index, const QRect* rect)
{
    if (!painter || !rect || index < 0 || index >= m_values.size())
        return;
    const CNStateImage* image = m_checkList.contains(m_values.at(index)) ? m_pCheckImage : m_pUncheckImage;
    const int pitch = getPerLineHeight();
    const QSize imageSize = image->getSize();
    // Centres the image in the line: a pitch of 18 and an image 12 high leave 3 pixels above it.
    image->drawImage(painter, 0, 0, rect->top() + (pitch - imageSize.height()) / 2, imageSize.width(),
                     imageSize.height());

    painter->setFont(*lumaret()->getFont(QStringLiteral("fnt_default_normal_fix")));
    painter->setPen(*lumaret()->getColor(QStringLiteral("clr_text_default")));
    const int textLeft = imageSize.width() + 2;
    // The width left after the image, a gap of 3 and the scroll bar, so long text is cut before it
    // runs under the bar.
    const QRect textRect(textLeft, rect->top(), width() - textLeft - 3 - getScrollWidth(), pitch);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter, lineText(index));
}

void CBaseHpfColumnDrawListWidget::paintSplitter(QPainter*, const QRect*) const
{
}

bool CBaseHpfColumnDrawListWidget::toggleAt(int index, bool shift)
{
    const int count = m_values.size();
    // The run replaces the earlier checks and leaves the anchor alone, so a further Shift-click
    // pivots on the same line: with anchor 5, a click on 2 checks 2 to 5, then one on 7 checks 5
    // to 7.
    if (shift && m_nShiftAnchor != -1) {
        // The anchor is tested too because setValues does not reset it, and a shorter list could
        // leave it past the end.
        if (index < 0 || index >= count || m_nShiftAnchor >= count)
            return false;
        m_checkList.clear();
        for (int i = qMin(index, m_nShiftAnchor); i <= qMax(index, m_nShiftAnchor); ++i)
            m_checkList.insert(m_values.at(i));
        return true;
    }
    if (index < 0 || index >= count)
        return false;
    m_nShiftAnchor = index;
    const QString& value = m_values.at(index);
    // QSet::remove returns false when the value was absent, which makes this pair a toggle.
    if (!m_checkList.remove(value))
        m_checkList.insert(value);
    return true;
}

void CBaseHpfColumnDrawListWidget::mousePressEvent(QMouseEvent* event)
{
    CVScrollDrawList::mousePressEvent(event);
    // The theme's check pixmap sets the clickable square; without it the
    // list cannot tell where a check is and stays read-only.
    const QPixmap* pixmap = lumaret()->getPixmap(QStringLiteral("img_chk_uncheck"));
    if (!pixmap || pixmap->isNull())
        return;
    const int pitch = getPerLineHeight();
    const QRect checkArea(0, getLineTop(m_nSelIndex) + (pitch - pixmap->width()) / 2, pixmap->width() + m_nMaxWidth,
                          pixmap->height());
    // toggleAt sits behind the area test, so a click outside it leaves checks and anchor as they
    // were; a false result sends no event.
    if (checkArea.contains(event->pos())
        && toggleAt(m_nSelIndex, event->modifiers().testFlag(Qt::ShiftModifier)))
        deliverEvent(EVT_DRAW_LIST_CHECK_CHANGED, 0, 0, QString(), nullptr);
    update();
}

void CBaseHpfColumnDrawListWidget::resizeEvent(QResizeEvent* event)
{
    CVScrollDrawList::resizeEvent(event);
}

} // namespace UW
