#include "CSplitContainer.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "CLumaret.h"

namespace UW {

CSplitContainer::CSplitContainer(Qt::Orientation orientation, int spliterWidth, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_splitcontainer"), false, parent)
    , m_eOrientation(orientation)
    , m_nSpliterWidth(spliterWidth)
    , m_pFirstWidget(nullptr)
    , m_pSecondWidget(nullptr)
    , m_bFirstStable(false)
    , m_nStableLength(0)
    , m_bDragging(false)
    , m_nPressLength(0)
    , m_bFirstVisible(true)
    , m_bSecondVisible(true)
    , m_bSpliterVisible(false)
    , m_nFirstMinLength(0)
{
    setMouseTracking(true);
}

CSplitContainer::~CSplitContainer() = default;

void CSplitContainer::attach(QWidget* pane)
{
    pane->setMouseTracking(true);
    pane->setCursor(Qt::ArrowCursor);
    pane->setParent(this);
}

void CSplitContainer::setWidgets(QWidget* first, QWidget* second, bool firstStable, int stableLength)
{
    if (!first || !second)
        return;
    m_pFirstWidget = first;
    attach(first);
    m_pSecondWidget = second;
    attach(second);
    m_bFirstStable = firstStable;
    m_nStableLength = std::max(stableLength, m_nFirstMinLength);
}

void CSplitContainer::setStableLength(int length)
{
    m_nStableLength = length;
    resetLayout(size());
}

void CSplitContainer::setFirstMinLength(int length)
{
    m_nFirstMinLength = length;
    if (m_nStableLength < length)
        m_nStableLength = length;
    resetLayout(size());
}

void CSplitContainer::setFirstVisible(bool visible)
{
    m_bFirstVisible = visible;
    resetLayout(size());
}

void CSplitContainer::setSecondVisible(bool visible)
{
    m_bSecondVisible = visible;
    resetLayout(size());
}

int CSplitContainer::getSecondWidth()
{
    return m_pSecondWidget ? m_pSecondWidget->geometry().width() : 0;
}

int CSplitContainer::alongLength(QSize size) const
{
    return m_eOrientation == Qt::Horizontal ? size.width() : size.height();
}

void CSplitContainer::resetLayout(QSize size)
{
    if (m_bFirstVisible && m_bSecondVisible) {
        const int s = m_nStableLength;
        const int b = m_nSpliterWidth;
        const int r = alongLength(size) - s - b;
        const int firstLen = m_bFirstStable ? s : r;
        const int secondLen = m_bFirstStable ? r : s;
        if (m_eOrientation == Qt::Horizontal) {
            if (m_pFirstWidget)
                m_pFirstWidget->setGeometry(0, 0, firstLen, size.height());
            if (m_pSecondWidget)
                m_pSecondWidget->setGeometry(firstLen + b, 0, secondLen, size.height());
            m_spliterRect = QRect(firstLen, 0, b, size.height());
        } else {
            if (m_pFirstWidget)
                m_pFirstWidget->setGeometry(0, 0, size.width(), firstLen);
            if (m_pSecondWidget)
                m_pSecondWidget->setGeometry(0, firstLen + b, size.width(), secondLen);
            m_spliterRect = QRect(0, firstLen, size.width(), b);
        }
        if (m_pFirstWidget)
            m_pFirstWidget->show();
        if (m_pSecondWidget)
            m_pSecondWidget->show();
    } else if (m_bFirstVisible) {
        if (m_pSecondWidget)
            m_pSecondWidget->hide();
        if (m_pFirstWidget) {
            m_pFirstWidget->setGeometry(QRect(QPoint(0, 0), size));
            m_pFirstWidget->show();
        }
    } else if (m_bSecondVisible) {
        if (m_pFirstWidget)
            m_pFirstWidget->hide();
        if (m_pSecondWidget) {
            m_pSecondWidget->setGeometry(QRect(QPoint(0, 0), size));
            m_pSecondWidget->show();
        }
    } else {
        if (m_pFirstWidget)
            m_pFirstWidget->hide();
        if (m_pSecondWidget)
            m_pSecondWidget->hide();
    }
    update();
}

void CSplitContainer::resizeEvent(QResizeEvent* event)
{
    CVantrel::resizeEvent(event);
    resetLayout(event->size());
}

void CSplitContainer::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (m_bSpliterVisible) {
        QPainter painter(this);
        painter.fillRect(m_spliterRect, *lumaret()->getColor(QStringLiteral("clr_multi_splitter_default")));
    }
}

void CSplitContainer::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
    if (!(m_bFirstVisible && m_bSecondVisible))
        return;
    if (m_spliterRect.contains(event->pos())) {
        m_nPressLength = m_nStableLength;
        m_bDragging = true;
        m_pressPos = event->globalPos();
    }
}

void CSplitContainer::mouseMoveEvent(QMouseEvent* event)
{
    CVantrel::mouseMoveEvent(event);
    if (!(m_bFirstVisible && m_bSecondVisible))
        return;
    if (m_bDragging) {
        const QPoint offset = event->globalPos() - m_pressPos;
        int d = m_eOrientation == Qt::Horizontal ? offset.x() : offset.y();
        if (!m_bFirstStable)
            d = -d;
        int length = m_nPressLength + d;
        if (length < m_nFirstMinLength)
            length = m_nFirstMinLength;
        const int most = alongLength(size()) - MIN_FREE_LENGTH;
        if (length > most)
            length = most;
        m_nStableLength = length;
        resetLayout(size());
    } else if (m_spliterRect.contains(event->pos())) {
        setCursor(m_eOrientation == Qt::Horizontal ? Qt::SizeHorCursor : Qt::SizeVerCursor);
    } else {
        setCursor(Qt::ArrowCursor);
    }
}

void CSplitContainer::mouseReleaseEvent(QMouseEvent*)
{
    m_bDragging = false;
    m_nPressLength = 0;
    m_pressPos = QPoint(0, 0);
}

void CSplitContainer::leaveEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
    m_bDragging = false;
    m_nPressLength = 0;
    m_pressPos = QPoint(0, 0);
}

} // namespace UW
