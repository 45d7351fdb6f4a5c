#include "CSimpleTextWidget.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QTextBoundaryFinder>

#include "CLumaret.h"
#include "CSimpleText.h"
#include "EventTypes.h"

namespace UW {

namespace {

const int kAllLines = 100000;
const QString kElision = QStringLiteral("\u2026\u2026");
const QString kMeasureText = QStringLiteral("测试");

// The first character of a text as the user sees it (a surrogate pair or a
// combining sequence stays whole).
int firstCharacterLength(const QString& text)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const int next = finder.toNextBoundary();
    return next > 0 ? next : text.size();
}

} // namespace

CSimpleTextWidget::CSimpleTextWidget(QString text, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_simpletextwidget"), false, parent)
    , m_bClickable(false)
    , m_nId(-1)
    , m_qsDisableColorKey(QStringLiteral("clr_simple_text_disable"))
{
    init();
    setText(text, kAllLines);
    remeasure();
}

CSimpleTextWidget::CSimpleTextWidget(bool clickable, int id, QString text, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_simpletextwidget"), false, parent)
    , m_bClickable(clickable)
    , m_nId(id)
    , m_qsDisableColorKey(QStringLiteral("clr_text_default"))
{
    init();
    setText(text, kAllLines);
    remeasure();
}

CSimpleTextWidget::~CSimpleTextWidget() = default;

void CSimpleTextWidget::init()
{
    m_bTight = false;
    m_qsColorKey = QStringLiteral("clr_text_default");
    m_qsFontKey = QStringLiteral("fnt_default_normal");
    m_nFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;
    m_nShadowX = 0;
    m_nShadowY = 0;
    m_bShadow = false;
    m_bHover = false;
    m_bEnabled = true;
    m_nCachedWidth = 0;
    m_nCachedHeight = 0;
    m_nMaxLines = kAllLines;
    m_bAutoResize = true;
    m_nTextLineHeight = measureLineHeight();
    m_nLineSpace = m_nTextLineHeight * 2 / 3;

    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    setMouseEventRule(MER_ACCEPT);
    setCursor(m_bClickable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!m_bClickable)
        setAttribute(Qt::WA_TransparentForMouseEvents);
}

int CSimpleTextWidget::measureLineHeight() const
{
    const CSimpleText probe(kMeasureText, m_qsColorKey, m_qsFontKey);
    return m_bTight ? probe.getTightSize(false).height() : probe.getSize(false).height();
}

void CSimpleTextWidget::remeasure()
{
    m_nTextLineHeight = measureLineHeight();
    m_nLineSpace = m_nTextLineHeight * 2 / 3;
}

void CSimpleTextWidget::setText(QString text, int maxLines)
{
    m_qsText = text;
    m_nMaxLines = maxLines;
    setOriginalCursor(m_bClickable && !text.trimmed().isEmpty() ? Qt::PointingHandCursor : Qt::ArrowCursor);
    resetCacheData();
    splitNatrualLines();
    splitShowLines(size());
    resetDefaultSize();
    update();
    // After the resize, which still used the previous line space; a height
    // cached with that space would no longer be true.
    remeasure();
    resetCacheData();
}

void CSimpleTextWidget::setFlag(int flags)
{
    m_nFlags = flags;
    resetCacheData();
    splitNatrualLines();
    resetDefaultSize();
    update();
}

void CSimpleTextWidget::setFontKey(QString key)
{
    m_qsFontKey = key;
    remeasure();
    resetCacheData();
    resetDefaultSize();
    update();
}

void CSimpleTextWidget::setLineSpace(int space)
{
    m_nLineSpace = space;
    resetCacheData();
    resetDefaultSize();
    update();
}

void CSimpleTextWidget::setTight(bool tight)
{
    m_bTight = tight;
    resetCacheData();
    resetDefaultSize();
    update();
}

void CSimpleTextWidget::setTextLineHeight(int height)
{
    const int measured = measureLineHeight();
    m_nTextLineHeight = height > 0 ? height : measured;
    m_nLineSpace = measured * 2 / 3;
}

void CSimpleTextWidget::setColorKey(QString key)
{
    m_qsColorKey = key;
    update();
}

void CSimpleTextWidget::setDisableColorKey(QString key)
{
    m_qsDisableColorKey = key;
    update();
}

void CSimpleTextWidget::setBackgroundColorKey(QString key)
{
    m_qsBackgroundColorKey = key;
    update();
}

void CSimpleTextWidget::setShadowInfo(int dx, int dy, QString colorKey, QString disableColorKey)
{
    m_bShadow = true;
    m_nShadowX = dx;
    m_nShadowY = dy;
    m_qsShadowColorKey = colorKey;
    m_qsDisableShadowColorKey = disableColorKey;
    update();
}

void CSimpleTextWidget::setEnabled(bool enabled)
{
    m_bEnabled = enabled;
    QWidget::setEnabled(enabled);
    update();
}

void CSimpleTextWidget::setAutoResize(bool on)
{
    if (on == m_bAutoResize)
        return;
    m_bAutoResize = on;
    if (on) {
        resetDefaultSize();
        update();
    }
}

QString CSimpleTextWidget::getColorKey() const
{
    return m_bEnabled ? m_qsColorKey : m_qsDisableColorKey;
}

QString CSimpleTextWidget::getShadowColorKey() const
{
    return m_bEnabled ? m_qsShadowColorKey : m_qsDisableShadowColorKey;
}

void CSimpleTextWidget::splitNatrualLines()
{
    static const QRegularExpression breaks(QStringLiteral("[\r\n]"));
    m_naturalLines = m_qsText.split(breaks).toVector();
}

QVector<QString> CSimpleTextWidget::splitPieces(int width, bool elide) const
{
    QVector<QString> pieces;
    const int elisionWidth = elide ? CSimpleText(kElision, m_qsColorKey, m_qsFontKey).getSize(false).width() : 0;
    for (const QString& line : m_naturalLines) {
        if (pieces.size() >= m_nMaxLines)
            break;
        QString rest = line;
        while (!rest.isEmpty() && pieces.size() < m_nMaxLines) {
            CSimpleText piece(rest, m_qsColorKey, m_qsFontKey);
            const bool last = pieces.size() + 1 == m_nMaxLines;
            if (elide && last && piece.getSize(false).width() > width) {
                piece.limitWidth(width - elisionWidth, QString());
                pieces.append(piece.getText() + kElision);
                break;
            }
            piece.limitWidth(width, QString());
            QString cut = piece.getText();
            // A width narrower than one character still moves on by one
            // character, so a text never turns into a run of empty pieces.
            if (cut.isEmpty())
                cut = rest.left(firstCharacterLength(rest));
            pieces.append(cut);
            rest = rest.mid(cut.size());
        }
    }
    return pieces;
}

void CSimpleTextWidget::splitShowLines(QSize size)
{
    m_showLines = splitPieces(size.width(), true);
}

int CSimpleTextWidget::heightForWidth(int width) const
{
    if (m_nCachedWidth != 0 && width == m_nCachedWidth)
        return m_nCachedHeight;
    m_nCachedWidth = width;
    const int pieces = splitPieces(width, false).size();
    m_nCachedHeight = qMax(0, pieces * (m_nTextLineHeight + m_nLineSpace) - m_nLineSpace);
    return m_nCachedHeight;
}

bool CSimpleTextWidget::hasHeightForWidth() const
{
    return isMultiLine();
}

QSize CSimpleTextWidget::sizeHint() const
{
    int width = 0;
    int height = 0;
    for (const QString& line : m_naturalLines) {
        const CSimpleText text(line, m_qsColorKey, m_qsFontKey);
        const QSize size = m_bTight ? text.getTightSize(false) : text.getSize(false);
        width = qMax(width, size.width());
        height += size.height() + m_nLineSpace;
    }
    return QSize(width, qMax(0, height - m_nLineSpace));
}

QSize CSimpleTextWidget::minimumSizeHint() const
{
    return sizeHint();
}

void CSimpleTextWidget::resetCurrentWidthSize()
{
    resetSize(QSize(width(), heightForWidth(width())));
}

void CSimpleTextWidget::resetDefaultSize()
{
    if (!m_bAutoResize)
        return;
    if (isMultiLine())
        resetCurrentWidthSize();
    else
        resetHintSize();
}

void CSimpleTextWidget::resetHintSize()
{
    resetSize(sizeHint());
}

void CSimpleTextWidget::resetSize(QSize size)
{
    resize(size);
    splitShowLines(size);
}

void CSimpleTextWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!m_qsBackgroundColorKey.isEmpty())
        painter.fillRect(rect(), *lumaret()->getColor(m_qsBackgroundColorKey));
    const int count = m_showLines.size();
    if (count == 0)
        return;
    const int total = count * m_nTextLineHeight + (count - 1) * m_nLineSpace;
    int y = (height() - total) / 2;
    const int flags = getDrawFlag();
    for (const QString& line : m_showLines) {
        if (m_bShadow) {
            const CSimpleText shadow(line, getShadowColorKey(), m_qsFontKey);
            shadow.drawText(&painter, m_nShadowX, y + m_nShadowY, width(), m_nTextLineHeight, flags, m_bHover, false);
        }
        const CSimpleText text(line, getColorKey(), m_qsFontKey);
        text.drawText(&painter, 0, y, width(), m_nTextLineHeight, flags, m_bHover, false);
        y += m_nTextLineHeight + m_nLineSpace;
    }
}

void CSimpleTextWidget::resizeEvent(QResizeEvent* event)
{
    splitShowLines(event->size());
}

void CSimpleTextWidget::showEvent(QShowEvent*)
{
    // Deliberately nothing: the text lays itself out when it changes.
}

void CSimpleTextWidget::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
    if (m_bClickable && m_bEnabled) {
        deliverEvent(EVT_SIMPLE_TEXT_CLICKED, m_nId, 0, m_qsText, this);
        event->accept();
    } else {
        event->ignore();
    }
}

void CSimpleTextWidget::mouseMoveEvent(QMouseEvent* event)
{
    CVantrel::mouseMoveEvent(event);
    if (m_bClickable && m_bEnabled) {
        m_bHover = true;
        update();
    } else {
        event->ignore();
    }
}

void CSimpleTextWidget::leaveEvent(QEvent*)
{
    m_bHover = false;
    update();
}

void CSimpleTextWidget::setFixFont()
{
    setFontKey(lumaret()->registerCustomFontKey(m_qsFontKey, false));
}

void CSimpleTextWidget::themeChanged()
{
    update();
}

void CSimpleTextWidget::scaleChanged()
{
    resetCacheData();
    resetDefaultSize();
    update();
    deliverEvent(EVT_SIMPLE_TEXT_RESIZED, 0, 0, QString(), nullptr);
}

} // namespace UW
