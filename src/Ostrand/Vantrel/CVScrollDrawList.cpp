#include "CVScrollDrawList.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <climits>

#include "CLumaret.h"
#include "CStandScrollBar.h"
#include "EventTypes.h"

namespace UW {

CVScrollDrawList::CVScrollDrawList(QFlags<EVScrollDrawFlag> flags, int lineHeight, int splitterHeight,
                                   QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_vscrolldrawlist"), false, parent)
    , m_flag(flags)
    , m_nLineHeight(lineHeight)
    , m_nSplitterHeight(splitterHeight)
    , m_nLeftMargin(0)
    , m_nRightMargin(0)
    , m_nTopMargin(0)
    , m_nBottomMargin(0)
    , m_nLineCount(0)
    , m_nHoverIndex(-1)
    , m_nSelIndex(-1)
    , m_bScrollBarShown(false)
    , m_pScrollBar(nullptr)
{
    if (m_flag.testFlag(VSDF_SCROLL_BAR)) {
        m_pScrollBar = new CStandScrollBar(0, Qt::Vertical, this);
        m_pScrollBar->resize(lumaret()->getSize(QStringLiteral("siz_scroll_bar_width")), m_pScrollBar->height());
        m_pScrollBar->setContextMenuPolicy(Qt::NoContextMenu);
        m_pScrollBar->setFocusPolicy(Qt::NoFocus);
        m_pScrollBar->hide();
    }
    setMouseTracking(true);
}

CVScrollDrawList::~CVScrollDrawList() = default;

void CVScrollDrawList::setLineCount(int count)
{
    m_nLineCount = qMax(0, count);
    resetScrollValue();
}

void CVScrollDrawList::setMarginInfo(int left, int right, int top, int bottom)
{
    m_nLeftMargin = left;
    m_nRightMargin = right;
    m_nTopMargin = top;
    m_nBottomMargin = bottom;
}

int CVScrollDrawList::clampIndex(int index) const
{
    return qBound(qMin(0, m_nLineCount - 1), index, qMax(0, m_nLineCount - 1));
}

void CVScrollDrawList::setSelIndex(int index)
{
    m_nSelIndex = clampIndex(index);
    setScrollValueByIdx(m_nSelIndex);
    update();
}

void CVScrollDrawList::unselect()
{
    m_nSelIndex = -1;
    setScrollValueByIdx(-1);
    update();
}

int CVScrollDrawList::getRowCountPerView() const
{
    return viewHeight() / getLineHeightWithSplitter();
}

void CVScrollDrawList::onScrollValueChanged(int)
{
    update();
}

int CVScrollDrawList::getLineHeightWithSplitter() const
{
    // Every position is divided by the pitch: a list of zero-height lines
    // and bands still gets a pitch of one pixel.
    return qMax(1, m_nLineHeight + m_nSplitterHeight);
}

int CVScrollDrawList::getLinesTotalHeight() const
{
    if (m_nLineCount <= 0)
        return 0;
    const qint64 total = qint64(m_nLineCount) * m_nLineHeight + qint64(m_nLineCount - 1) * m_nSplitterHeight;
    return int(qBound<qint64>(0, total, INT_MAX));
}

int CVScrollDrawList::viewHeight() const
{
    return height() - m_nTopMargin - m_nBottomMargin;
}

int CVScrollDrawList::getPageStep() const
{
    const int view = viewHeight();
    if (m_flag.testFlag(VSDF_LINE_STEP) && m_bScrollBarShown) {
        const int pitch = getLineHeightWithSplitter();
        return view / pitch * pitch;
    }
    return view;
}

bool CVScrollDrawList::scrolls() const
{
    return m_flag.testFlag(VSDF_SCROLL_BAR) && m_pScrollBar && m_bScrollBarShown;
}

int CVScrollDrawList::getViewportTop() const
{
    if (!scrolls() || m_nLineCount == 0)
        return 0;
    const qint64 span = qint64(m_pScrollBar->maximum()) - m_pScrollBar->minimum();
    if (span <= 0)
        return 0;
    const qint64 offset = qint64(m_pScrollBar->value()) - m_pScrollBar->minimum();
    qint64 top = (qint64(getLinesTotalHeight()) - getPageStep()) * offset / span;
    if (m_flag.testFlag(VSDF_SNAP_TOP) && m_flag.testFlag(VSDF_LINE_STEP)) {
        const int pitch = getLineHeightWithSplitter();
        top = top / pitch * pitch;
    }
    return int(top);
}

int CVScrollDrawList::getScrollWidth() const
{
    return scrolls() ? m_pScrollBar->width() : 0;
}

int CVScrollDrawList::getLineTop(int index) const
{
    return int(m_nTopMargin + qint64(index) * getLineHeightWithSplitter() - getViewportTop());
}

int CVScrollDrawList::getLineBottom(int index) const
{
    return getLineTop(index) + m_nLineHeight;
}

int CVScrollDrawList::getSplitterTop(int index) const
{
    return getLineTop(index) + m_nLineHeight;
}

int CVScrollDrawList::getFirstLineIndex(bool whole) const
{
    const int index = getViewportTop() / getLineHeightWithSplitter();
    if (whole)
        return getLineTop(index) < 0 ? index + 1 : index;
    return getLineTop(index) + m_nLineHeight <= 0 ? index + 1 : index;
}

int CVScrollDrawList::getLastLineIndex(bool whole) const
{
    const int page = getPageStep();
    int index = int((qint64(getViewportTop()) + page) / getLineHeightWithSplitter());
    if ((whole || m_flag.testFlag(VSDF_PARTIAL_LINE)) && getLineBottom(index) >= page)
        --index;
    return clampIndex(index);
}

int CVScrollDrawList::getFirstSplitterIndex() const
{
    return getViewportTop() / getLineHeightWithSplitter();
}

int CVScrollDrawList::getLastSplitterIndex() const
{
    return int((qint64(getViewportTop()) + getPageStep()) / getLineHeightWithSplitter() - 1);
}

int CVScrollDrawList::getSplitterCount() const
{
    return m_nLineCount - 1;
}

int CVScrollDrawList::getMinStep() const
{
    if (!m_flag.testFlag(VSDF_SCROLL_BAR) || !m_pScrollBar || m_nLineCount == 0)
        return 0;
    return m_flag.testFlag(VSDF_LINE_STEP) ? getLineHeightWithSplitter() : 1;
}

bool CVScrollDrawList::hasScrollBar() const
{
    return m_flag.testFlag(VSDF_SCROLL_BAR);
}

int CVScrollDrawList::contentRow(int x, int y) const
{
    if (x < m_nLeftMargin || x >= width() - m_nRightMargin - getScrollWidth() || y < m_nTopMargin
        || y >= height() - m_nBottomMargin)
        return -1;
    return getViewportTop() - m_nTopMargin + y;
}

int CVScrollDrawList::cursorPosToLineIndex(int x, int y) const
{
    const int row = contentRow(x, y);
    if (row < 0)
        return -1;
    const int pitch = getLineHeightWithSplitter();
    const int index = row / pitch;
    if (row % pitch >= m_nLineHeight)
        return -1;
    if (m_flag.testFlag(VSDF_PARTIAL_LINE) && getLineBottom(index) > getPageStep() + m_nTopMargin)
        return -1;
    return clampIndex(index);
}

int CVScrollDrawList::cursorPosToSplitterIndex(int x, int y) const
{
    const int row = contentRow(x, y);
    if (row < 0)
        return -1;
    const int pitch = getLineHeightWithSplitter();
    if (row % pitch < m_nLineHeight)
        return -1;
    return row / pitch;
}

void CVScrollDrawList::resetScrollValue()
{
    if (!m_flag.testFlag(VSDF_SCROLL_BAR) || !m_pScrollBar)
        return;
    int page = viewHeight();
    if (m_flag.testFlag(VSDF_LINE_STEP) && m_bScrollBarShown) {
        const int pitch = getLineHeightWithSplitter();
        page = page / pitch * pitch;
    }
    const int total = getLinesTotalHeight();
    if (page < total) {
        m_pScrollBar->setMinimum(0);
        m_pScrollBar->setMaximum(total - page);
        m_pScrollBar->setValue(m_pScrollBar->minimum());
        m_pScrollBar->setPageStep(page);
        m_pScrollBar->show();
        m_bScrollBarShown = true;
    } else {
        m_bScrollBarShown = false;
        m_pScrollBar->hide();
    }
    update();
}

void CVScrollDrawList::setScrollValueByIdx(int index)
{
    if (!scrolls())
        return;
    const qint64 scrollable = qint64(getLinesTotalHeight()) - getPageStep();
    if (scrollable <= 0)
        return;
    const int first = getFirstLineIndex(true);
    const int last = getLastLineIndex(true);
    const qint64 span = qint64(m_pScrollBar->maximum()) - m_pScrollBar->minimum();
    const int pitch = getLineHeightWithSplitter();
    if (index < first) {
        m_pScrollBar->setValue(int(qBound<qint64>(INT_MIN, span * pitch * index / scrollable, INT_MAX)));
    } else if (index > last) {
        const qint64 below = qint64(m_nLineCount) - index - 1;
        m_pScrollBar->setValue(int(qBound<qint64>(INT_MIN, m_pScrollBar->maximum() - span * below * pitch / scrollable,
                                                  INT_MAX)));
    }
}

void CVScrollDrawList::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
    const int index = cursorPosToLineIndex(event->pos().x(), event->pos().y());
    if (index != -1 && index != m_nSelIndex) {
        m_nSelIndex = index;
        update();
    }
}

void CVScrollDrawList::mouseMoveEvent(QMouseEvent* event)
{
    CVantrel::mouseMoveEvent(event);
    const int index = cursorPosToLineIndex(event->pos().x(), event->pos().y());
    if (index != -1 && index != m_nHoverIndex) {
        m_nHoverIndex = index;
        update();
    }
}

void CVScrollDrawList::wheelEvent(QWheelEvent* event)
{
    if (!scrolls() || m_pScrollBar->isHidden()) {
        event->ignore();
        return;
    }
    // The bar clamps; its change climbs back as event 17 and repaints.
    m_pScrollBar->setValue(m_pScrollBar->value() - event->angleDelta().y());
    event->accept();
}

void CVScrollDrawList::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    m_nHoverIndex = -1;
    update();
}

void CVScrollDrawList::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    paintBackground(&painter);
    if (m_nLineCount <= 0)
        return;

    const int lineWidth = width() - m_nLeftMargin - m_nRightMargin - getScrollWidth();
    const bool barReady = !m_flag.testFlag(VSDF_SCROLL_BAR)
        || (m_pScrollBar && m_pScrollBar->minimum() != m_pScrollBar->maximum());
    if (barReady) {
        painter.save();
        painter.setClipRect(QRect(m_nLeftMargin, m_nTopMargin, width() - m_nLeftMargin - m_nRightMargin, viewHeight()));
        const bool whole = m_flag.testFlag(VSDF_PARTIAL_LINE);
        const int last = getLastLineIndex(whole);
        for (int i = getFirstLineIndex(whole); i <= last; ++i) {
            const QRect r(m_nLeftMargin, getLineTop(i), lineWidth, m_nLineHeight);
            paintLine(&painter, i, &r);
        }
        painter.restore();
    }

    if (m_nLineCount > 1) {
        // Bands run on to the page's end even below the last line.
        const int last = getLastSplitterIndex();
        for (int s = getFirstSplitterIndex(); s <= last; ++s) {
            const QRect r(m_nLeftMargin, getSplitterTop(s), lineWidth, m_nSplitterHeight);
            painter.save();
            paintSplitter(&painter, &r);
            painter.restore();
        }
    }
}

void CVScrollDrawList::resizeEvent(QResizeEvent*)
{
    if (m_pScrollBar) {
        const int barWidth = m_pScrollBar->width();
        m_pScrollBar->setGeometry(width() - m_nRightMargin - barWidth, m_nTopMargin, barWidth, viewHeight());
    }
    resetScrollValue();
}

bool CVScrollDrawList::handleEvent(int type, int, int, QString, void*)
{
    if (type == EVT_SCROLL_BAR_VALUE_CHANGED) {
        update();
        return true;
    }
    // Everything else climbs on past the list.
    return false;
}

} // namespace UW
