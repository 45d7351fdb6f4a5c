#include "CWidgetList.h"

#include <QEvent>
#include <QPainter>
#include <QResizeEvent>

#include "CLumaret.h"
#include "EventTypes.h"

namespace UW {

CWidgetList::CWidgetList(Qt::Orientation orientation, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_widgetlist"), false, parent)
    , CJiuGongBackgroundPainter(true, QString(), -1, -1, -1, -1)
{
    init(orientation, 6);
}

CWidgetList::CWidgetList(Qt::Orientation orientation, const QString& colorKey, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_widgetlist"), false, parent)
    , CJiuGongBackgroundPainter(true, QString(), -1, -1, -1, -1)
{
    init(orientation, 6);
    m_backgroundColorKey = colorKey;
}

CWidgetList::CWidgetList(Qt::Orientation orientation, const char* image, int left, int top, int right, int bottom,
                         QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_widgetlist"), false, parent)
    , CJiuGongBackgroundPainter(true, QString::fromUtf8(image), left, top, right, bottom)
{
    init(orientation, 4);
}

CWidgetList::~CWidgetList()
{
    qDeleteAll(m_items);
}

void CWidgetList::init(Qt::Orientation orientation, int margin)
{
    m_eOrientation = orientation;
    m_margin = CSpaceInfo(margin, margin, margin, margin);
    m_nSpacing = margin;
    setMouseEventRule(MER_IGNORE);
}

int CWidgetList::alongLength(const QWidget* widget) const
{
    return m_eOrientation == Qt::Horizontal ? widget->width() : widget->height();
}

int CWidgetList::indexOf(const QWidget* widget) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->m_pWidget == widget)
            return i;
    }
    return -1;
}

int CWidgetList::insertItem(int index, QWidget* widget, bool fixed, int stretch, EWidgetAnchor anchor, bool forceShow)
{
    if (!widget || index < 0 || index > m_items.size())
        return index;
    widget->setParent(this);
    auto* item = new CWidgetListItem;
    item->m_pWidget = widget;
    item->m_eAnchor = anchor;
    item->m_bForceShow = forceShow;
    if (fixed)
        item->m_nLength = alongLength(widget);
    else
        item->m_nStretch = stretch;
    if (forceShow)
        widget->setVisible(true);
    item->m_bVisible = forceShow || widget->isVisible();
    m_items.insert(index, item);
    resetLayout(size());
    widget->installEventFilter(this);
    return index;
}

int CWidgetList::insertFixedWidget(int index, QWidget* widget, EWidgetAnchor anchor, bool forceShow)
{
    return insertItem(index, widget, true, 0, anchor, forceShow);
}

int CWidgetList::insertStretchWidget(int index, QWidget* widget, int stretch, EWidgetAnchor anchor, bool forceShow)
{
    return insertItem(index, widget, false, stretch, anchor, forceShow);
}

int CWidgetList::addFixedWidget(QWidget* widget, EWidgetAnchor anchor, bool forceShow)
{
    return insertFixedWidget(m_items.size(), widget, anchor, forceShow);
}

int CWidgetList::addStretchWidget(QWidget* widget, int stretch, EWidgetAnchor anchor, bool forceShow)
{
    return insertStretchWidget(m_items.size(), widget, stretch, anchor, forceShow);
}

void CWidgetList::addFixedSpace(int length)
{
    auto* item = new CWidgetListItem;
    item->m_nLength = length;
    m_items.append(item);
    resetLayout(size());
}

void CWidgetList::addStretchSpace(int stretch)
{
    auto* item = new CWidgetListItem;
    item->m_nStretch = stretch;
    m_items.append(item);
    resetLayout(size());
}

void CWidgetList::takeItem(int index)
{
    delete m_items.takeAt(index);
}

void CWidgetList::removeWidgetAt(int index)
{
    if (index < 0 || index >= m_items.size() || !m_items[index]->m_pWidget)
        return;
    m_items[index]->m_pWidget->hide();
    takeItem(index);
    resetLayout(size());
}

int CWidgetList::removeWidget(QWidget* widget)
{
    const int index = widget ? indexOf(widget) : -1;
    if (index >= 0)
        removeWidgetAt(index);
    return index;
}

QWidget* CWidgetList::popWidgetAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QWidget* widget = m_items[index]->m_pWidget;
    takeItem(index);
    resetLayout(size());
    return widget;
}

QVector<QWidget*> CWidgetList::popAll()
{
    QVector<QWidget*> widgets;
    widgets.reserve(m_items.size());
    for (CWidgetListItem* item : qAsConst(m_items))
        widgets.append(item->m_pWidget);
    qDeleteAll(m_items);
    m_items.clear();
    resetLayout(size());
    return widgets;
}

// Hidden while the items still exist, so the hide events relayout as usual.
void CWidgetList::hideAndRemoveAll()
{
    const QVector<CWidgetListItem*> items = m_items;
    for (CWidgetListItem* item : items) {
        if (item->m_pWidget)
            item->m_pWidget->hide();
    }
    qDeleteAll(m_items);
    m_items.clear();
}

void CWidgetList::removeAllWidgets()
{
    hideAndRemoveAll();
    resetLayout(size());
}

void CWidgetList::clear()
{
    hideAndRemoveAll();
}

int CWidgetList::setWidgetVisible(QWidget* widget, bool visible)
{
    const int index = indexOf(widget);
    if (index < 0 || !widget)
        return -1;
    m_items[index]->m_bVisible = visible;
    widget->setVisible(visible);
    return index;
}

void CWidgetList::changeStretch(QWidget* widget, int stretch)
{
    const int index = indexOf(widget);
    if (index < 0 || !widget)
        return;
    m_items[index]->m_nOldStretch = m_items[index]->m_nStretch;
    m_items[index]->m_nStretch = stretch;
}

void CWidgetList::resetOldStretch(QWidget* widget)
{
    const int index = widget ? indexOf(widget) : -1;
    if (index >= 0)
        m_items[index]->m_nStretch = m_items[index]->m_nOldStretch;
    resetLayout(size());
}

void CWidgetList::resetLengths()
{
    for (CWidgetListItem* item : qAsConst(m_items)) {
        if (item->m_pWidget && item->isFixedSize())
            item->m_nLength = alongLength(item->m_pWidget);
    }
}

void CWidgetList::updateWidgetLength()
{
    if (m_eOrientation == Qt::Horizontal || m_eOrientation == Qt::Vertical)
        resetLengths();
    resetLayout(size());
}

void CWidgetList::updateWidgetLength(const QWidget* widget)
{
    for (CWidgetListItem* item : qAsConst(m_items)) {
        if (widget && item->m_pWidget == widget && item->isFixedSize()) {
            item->m_nLength = alongLength(widget);
            resetLayout(size());
            return;
        }
    }
}

void CWidgetList::updateWidgetLengthRecursively()
{
    for (CWidgetListItem* item : qAsConst(m_items)) {
        if (auto* list = dynamic_cast<CWidgetList*>(item->m_pWidget))
            list->updateWidgetLengthRecursively();
    }
    updateWidgetLength();
}

QSize CWidgetList::getSize(bool visibleOnly) const
{
    int along = 0;
    int cross = 0;
    int counted = 0;
    for (const CWidgetListItem* item : m_items) {
        if (!item || (visibleOnly && item->m_pWidget && !item->m_bVisible))
            continue;
        ++counted;
        if (!item->isFixedSize())
            continue;
        along += item->m_nLength;
        if (item->m_pWidget)
            cross = qMax(cross, m_eOrientation == Qt::Horizontal ? item->m_pWidget->height() : item->m_pWidget->width());
    }
    if (counted > 0)
        along += counted * m_nSpacing;
    if (m_eOrientation == Qt::Horizontal)
        return QSize(m_margin.m_nLeft + m_margin.m_nRight + along, m_margin.m_nTop + m_margin.m_nBottom + cross);
    return QSize(m_margin.m_nLeft + m_margin.m_nRight + cross, m_margin.m_nTop + m_margin.m_nBottom + along);
}

QSize CWidgetList::minimumSizeHint() const
{
    return getSize(true);
}

// Takes the length of natural along the axis; the cross size stays.
void CWidgetList::resizeAlongAxis(QSize natural)
{
    if (m_eOrientation == Qt::Horizontal)
        resize(natural.width(), height());
    else
        resize(width(), natural.height());
}

void CWidgetList::updateList()
{
    resizeAlongAxis(getSize(false));
}

void CWidgetList::adjustListSize()
{
    resizeAlongAxis(minimumSizeHint());
}

void CWidgetList::reset()
{
    resetLayout(size());
}

void CWidgetList::setMargin(int left, int top, int right, int bottom)
{
    m_margin = CSpaceInfo(left, top, right, bottom);
    resetLayout(size());
}

void CWidgetList::setSpacing(int spacing)
{
    m_nSpacing = spacing;
    resetLayout(size());
}

void CWidgetList::setOrientation(Qt::Orientation orientation)
{
    if (orientation == m_eOrientation)
        return;
    m_eOrientation = orientation;
    resetLengths();
    resetLayout(size());
}

const CWidgetListItem* CWidgetList::getItem(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items[index] : nullptr;
}

QWidget* CWidgetList::widgetAt(int index)
{
    const CWidgetListItem* item = getItem(index);
    return item ? item->m_pWidget : nullptr;
}

const QWidget* CWidgetList::widgetAtConst(int index) const
{
    const CWidgetListItem* item = getItem(index);
    return item ? item->m_pWidget : nullptr;
}

// Sets the widget's place along the axis (and its length when asked) and its
// place across by the anchor.
void CWidgetList::placeAcross(QWidget* widget, int anchor, int along, int length, QSize size, bool resizeAlong) const
{
    const bool horizontal = m_eOrientation == Qt::Horizontal;
    const int crossStart = horizontal ? m_margin.m_nTop : m_margin.m_nLeft;
    const int crossEnd = horizontal ? m_margin.m_nBottom : m_margin.m_nRight;
    const int crossDimension = horizontal ? size.height() : size.width();
    const int crossLength = crossDimension - crossStart - crossEnd;
    const int extent = horizontal ? widget->height() : widget->width();
    const int alongExtent = resizeAlong ? length : (horizontal ? widget->width() : widget->height());

    int cross;
    int crossSize = extent;
    switch (anchor) {
    case WAN_FILL:
        cross = crossStart;
        crossSize = crossLength;
        break;
    case WAN_START:
        cross = crossStart;
        break;
    case WAN_CENTER:
        cross = crossStart + (crossLength - extent) / 2;
        break;
    default:
        cross = crossDimension - crossEnd - extent;
        break;
    }
    const QRect geometry = horizontal ? QRect(along, cross, alongExtent, crossSize) : QRect(cross, along, crossSize, alongExtent);
    if (anchor == WAN_FILL || resizeAlong)
        widget->setGeometry(geometry);
    else
        widget->move(geometry.topLeft());
}

void CWidgetList::resetLayout(QSize size)
{
    const bool horizontal = m_eOrientation == Qt::Horizontal;
    int laidOut = 0;
    int fixedSum = 0;
    int stretchSum = 0;
    for (const CWidgetListItem* item : qAsConst(m_items)) {
        if (!item || !item->m_bVisible)
            continue;
        ++laidOut;
        if (item->isFixedSize())
            fixedSum += item->m_nLength;
        else
            stretchSum += item->m_nStretch;
    }
    const int start = horizontal ? m_margin.m_nLeft : m_margin.m_nTop;
    const int end = horizontal ? m_margin.m_nRight : m_margin.m_nBottom;
    int free = (horizontal ? size.width() : size.height()) - (laidOut - 1) * m_nSpacing - start - end - fixedSum;

    int p = start;
    for (const CWidgetListItem* item : qAsConst(m_items)) {
        if (!item || !item->m_bVisible)
            continue;
        if (item->isFixedSize()) {
            if (item->m_pWidget)
                placeAcross(item->m_pWidget, item->m_eAnchor, p, item->m_nLength, size, item->m_eAnchor == WAN_FILL);
            p += item->m_nLength + m_nSpacing;
            continue;
        }
        int length = stretchSum > 0 ? item->m_nStretch * free / stretchSum : 0;
        if (item->m_pWidget) {
            const QSize minimum = item->m_pWidget->minimumSize();
            length = qMax(length, horizontal ? minimum.width() : minimum.height());
            placeAcross(item->m_pWidget, item->m_eAnchor, p, length, size, true);
        }
        free -= length;
        stretchSum -= item->m_nStretch;
        p += length + m_nSpacing;
    }
}

void CWidgetList::resizeEvent(QResizeEvent* event)
{
    resetLayout(event->size());
}

void CWidgetList::paintEvent(QPaintEvent*)
{
    if (m_backgroundColorKey.isEmpty()) {
        QPainter painter(this);
        draw(&painter, rect());
    } else {
        paintBackgroud(*lumaret()->getColor(m_backgroundColorKey));
    }
}

// A widget deleted by its owner must not stay in the layout: only its
// pointer is compared, the object is already half gone.
void CWidgetList::childEvent(QChildEvent* event)
{
    CVantrel::childEvent(event);
    if (event->type() != QEvent::ChildRemoved)
        return;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i]->m_pWidget == event->child()) {
            takeItem(i);
            resetLayout(size());
            return;
        }
    }
}

bool CWidgetList::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Show && event->type() != QEvent::Hide)
        return false;
    for (CWidgetListItem* item : qAsConst(m_items)) {
        if (item->m_pWidget == watched && !item->m_bForceShow) {
            item->m_bVisible = event->type() == QEvent::Show;
            resetLayout(size());
            break;
        }
    }
    return false;
}

bool CWidgetList::handleEvent(int type, int id, int value, QString text, void* data)
{
    if (type == EVT_WIDGET_LIST_RELAYOUT) {
        updateWidgetLength();
        return true;
    }
    return CVantrel::handleEvent(type, id, value, text, data);
}

void CWidgetList::scaleChanged()
{
    updateWidgetLength();
}

} // namespace UW
