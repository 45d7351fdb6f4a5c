#include "CMultiColorTextWidget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextBoundaryFinder>

#include "CLumaret.h"
#include "CSimpleText.h"

namespace UW {

namespace {

// Length of the first character (a whole grapheme) of the text.
int firstCharacterLength(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const int next = finder.toNextBoundary();
    return next > 0 ? next : qMin(1, text.size());
}

// The longest start of the text, in whole characters, whose width fits;
// 0 when not even the first character fits.
int fittingLength(const QFontMetrics& metrics, const QString& text, int room)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    int fits = 0;
    for (int position = finder.toNextBoundary(); position > 0; position = finder.toNextBoundary()) {
        if (metrics.horizontalAdvance(text.left(position)) > room)
            break;
        fits = position;
        if (position >= text.size())
            break;
    }
    return fits;
}

} // namespace

CMultiColorTextWidget::CMultiColorTextWidget(int id, QString fontKey, int textFlag, int lineSpace, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_hollisaberd_multicolortextwidget"), false, parent)
    , m_nId(id)
    , m_qsFontKey(fontKey)
    , m_nTextFlag(textFlag)
    , m_nLineSpace(lineSpace)
{
}

CMultiColorTextWidget::~CMultiColorTextWidget() = default;

void CMultiColorTextWidget::appendText(QString text, QString colorKey)
{
    m_segments.append(Segment{text, colorKey});
    update();
}

void CMultiColorTextWidget::clearText()
{
    m_segments.clear();
    update();
}

QString CMultiColorTextWidget::getText() const
{
    QString text;
    for (const Segment& segment : m_segments)
        text += segment.m_qsText;
    return text;
}

void CMultiColorTextWidget::setFontKey(QString fontKey)
{
    m_qsFontKey = fontKey;
    update();
}

void CMultiColorTextWidget::setLineSpace(int lineSpace)
{
    m_nLineSpace = lineSpace;
    update();
}

void CMultiColorTextWidget::setTextFlag(int textFlag)
{
    m_nTextFlag = textFlag;
    update();
}

QSize CMultiColorTextWidget::sizeHint() const
{
    return QFontMetrics(*lumaret()->getFont(m_qsFontKey)).size(m_nTextFlag, getText());
}

int CMultiColorTextWidget::heightForWidth(int width) const
{
    const QString colorKey = QStringLiteral("clr_text_default");
    int h = 0;
    QString rest = getText();
    while (!rest.isEmpty()) {
        CSimpleText row(rest, colorKey, m_qsFontKey);
        row.limitWidth(width, QString());
        // A width narrower than one character still takes one per row.
        const int taken = qMax(row.getText().size(), firstCharacterLength(rest));
        h += row.getSize(false).height();
        rest.remove(0, taken);
        if (!rest.isEmpty())
            h += m_nLineSpace;
    }
    const int breakRow = CSimpleText(QStringLiteral("测试"), colorKey, m_qsFontKey).getSize(false).height();
    for (const Segment& segment : m_segments) {
        if (segment.m_qsText.contains(QLatin1Char('\n')))
            h += breakRow + m_nLineSpace;
    }
    return h;
}

QVector<CMultiColorTextWidget::Paragraph> CMultiColorTextWidget::paragraphs() const
{
    QVector<Paragraph> result;
    Paragraph current;
    for (const Segment& segment : m_segments) {
        const int lineBreak = segment.m_qsText.indexOf(QLatin1Char('\n'));
        if (lineBreak < 0) {
            current.append(segment);
            continue;
        }
        // Only the first break counts; the rest stays in the text.
        current.append(Segment{segment.m_qsText.left(lineBreak), segment.m_qsColorKey});
        result.append(current);
        current.clear();
        current.append(Segment{segment.m_qsText.mid(lineBreak + 1), segment.m_qsColorKey});
    }
    if (!current.isEmpty())
        result.append(current);
    return result;
}

void CMultiColorTextWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawText(&painter, rect());
}

void CMultiColorTextWidget::drawText(QPainter* painter, QRect rect)
{
    if (!painter)
        return;
    const QFont font = *lumaret()->getFont(m_qsFontKey);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    const int lineHeight = metrics.height();
    const int advance = rowAdvance(lineHeight);
    const int fullWidth = rect.width();
    const int bottom = height();
    const int flags = Qt::AlignLeft | Qt::AlignVCenter;

    const QVector<Paragraph> all = paragraphs();
    int y = 0;
    for (int p = 0; p < all.size(); ++p) {
        if (p > 0)
            y += advance;
        int x = 0;
        int room = fullWidth;
        for (const Segment& segment : all[p]) {
            painter->setPen(*lumaret()->getColor(segment.m_qsColorKey));
            QString rest = segment.m_qsText;
            while (!rest.isEmpty()) {
                if (y >= bottom)
                    break;
                const int restWidth = metrics.horizontalAdvance(rest);
                if (restWidth <= room) {
                    painter->drawText(QRect(rect.left() + x, rect.top() + y, fullWidth, lineHeight), flags, rest);
                    x += restWidth;
                    room -= restWidth;
                    break;
                }
                const int fits = fittingLength(metrics, rest, room);
                if (fits > 0) {
                    const QString piece = rest.left(fits);
                    painter->drawText(QRect(rect.left() + x, rect.top() + y, fullWidth, lineHeight), flags, piece);
                    rest.remove(0, fits);
                }
                y += advance;
                x = 0;
                room = fullWidth;
            }
        }
    }
}

} // namespace UW
