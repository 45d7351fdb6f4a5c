#include "CListView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "CImage.h"
#include "CLumaret.h"
#include "EventTypes.h"

namespace UW {

CListView::CListView(int id, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_hollisaberd_listview"), false, parent)
    , m_nId(id)
    , m_nSelectedIndex(-1)
    , m_nHoverIndex(-1)
    , m_nBorderWidth(0)
    , m_qsBorderColorKey(QStringLiteral("clr_list_view_border"))
    , m_nSpacing(0)
    , m_qsSpacingColorKey(QStringLiteral("clr_list_view_spacing"))
    , m_qsItemColorKey(QStringLiteral("clr_list_view_item_bg"))
    , m_nItemHeight(lumaret()->getSize(QStringLiteral("siz_list_view_item_height")))
    , m_qsSelectionColorKey(QStringLiteral("clr_list_view_bg_sel"))
    , m_qsHoverColorKey(QStringLiteral("clr_list_view_bg_hover"))
    , m_qsDisableColorKey(QStringLiteral("clr_list_view_disable"))
    , m_bCheckSelection(true)
    , m_pCheckImage(new CImage(QStringLiteral("img_list_view_check")))
{
    setMouseTracking(true);
    setMouseEventRule(MER_ACCEPT);
    setFocusPolicy(Qt::StrongFocus);
}

CListView::~CListView() = default;

void CListView::addItem(const QString& text, const QVariant& data)
{
    m_items.append(Item{text, data});
    update();
}

void CListView::addItems(const QStringList& texts)
{
    for (const QString& text : texts)
        addItem(text, QVariant());
}

void CListView::insertItem(int index, const QString& text, const QVariant& data)
{
    if (index < 0 || index > m_items.size())
        return;
    m_items.insert(index, Item{text, data});
    // The marks stay on the rows they named.
    if (m_nSelectedIndex >= index)
        ++m_nSelectedIndex;
    if (m_nHoverIndex >= index)
        ++m_nHoverIndex;
    update();
}

void CListView::clear()
{
    m_items.clear();
    m_nSelectedIndex = -1;
    update();
}

int CListView::findText(const QString& text) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].m_qsText == text)
            return i;
    }
    return -1;
}

int CListView::findData(const QVariant& data) const
{
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].m_data == data)
            return i;
    }
    return -1;
}

QString CListView::itemText(int index) const
{
    return isValid(index) ? m_items[index].m_qsText : QString();
}

QVariant CListView::itemData(int index) const
{
    return isValid(index) ? m_items[index].m_data : QVariant(QString());
}

void CListView::setItemText(int index, const QString& text)
{
    if (isValid(index)) {
        m_items[index].m_qsText = text;
        update();
    }
}

void CListView::setItemData(int index, const QVariant& data)
{
    if (isValid(index))
        m_items[index].m_data = data;
}

int CListView::getSelectedIndex() const
{
    return isValid(m_nSelectedIndex) ? m_nSelectedIndex : -1;
}

QString CListView::getSelectedText() const
{
    return itemText(getSelectedIndex());
}

void CListView::setSelectedIndex(int index)
{
    m_nSelectedIndex = -1;
    if (index >= -1 && index < m_items.size()) {
        m_nSelectedIndex = index;
        deliverEvent(EVT_LIST_VIEW_SELECTION_CHANGED, m_nId, index, itemText(index), nullptr);
    }
    update();
}

void CListView::setSelectedText(const QString& text)
{
    m_nSelectedIndex = -1;
    for (int i = 0; i < m_items.size(); ++i) {
        if (m_items[i].m_qsText != text)
            continue;
        m_nSelectedIndex = i;
        deliverEvent(EVT_LIST_VIEW_SELECTION_CHANGED, m_nId, i, text, nullptr);
    }
    update();
}

void CListView::setBorderWidth(int width)
{
    m_nBorderWidth = width;
    update();
}

void CListView::setBorderColor(const QString& key)
{
    m_qsBorderColorKey = key;
    update();
}

void CListView::setSpacing(int spacing)
{
    m_nSpacing = spacing;
    update();
}

void CListView::setSpacingColor(const QString& key)
{
    m_qsSpacingColorKey = key;
    update();
}

void CListView::setItemColorKey(const QString& key)
{
    m_qsItemColorKey = key;
    update();
}

void CListView::setItemHeight(int height)
{
    m_nItemHeight = height;
    update();
}

void CListView::setSeletionColorKey(const QString& key)
{
    m_qsSelectionColorKey = key;
    update();
}

void CListView::setHoverColorKey(const QString& key)
{
    m_qsHoverColorKey = key;
    update();
}

void CListView::setDisableColorKey(const QString& key)
{
    m_qsDisableColorKey = key;
    update();
}

void CListView::setCheckSelection(bool check)
{
    m_bCheckSelection = check;
    update();
}

double CListView::rowHeight() const
{
    return lumaret()->getUIScale() * m_nItemHeight;
}

int CListView::rowTop(int index) const
{
    return m_nBorderWidth + index * (m_nSpacing + scaledRowHeight());
}

int CListView::rowAt(int y) const
{
    if (!isEnabled() || m_items.isEmpty())
        return -1;
    const double h = rowHeight();
    for (int i = 0; i < m_items.size(); ++i) {
        const int top = rowTop(i);
        if (top < y && y <= top + h)
            return i;
    }
    return -1;
}

QSize CListView::sizeHint() const
{
    const int n = m_items.size();
    const int w = qBound(minimumWidth(), width(), maximumWidth());
    const int h = scaledRowHeight() * n + m_nSpacing * (n - 1) + 2 * m_nBorderWidth;
    return QSize(w, qBound(minimumHeight(), h, maximumHeight()));
}

void CListView::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
    const int row = rowAt(event->pos().y());
    if (row < 0)
        return;
    m_nSelectedIndex = row;
    const QString text = m_items[row].m_qsText;
    deliverEvent(EVT_LIST_VIEW_ITEM_CLICKED, m_nId, row, text, nullptr);
    deliverEvent(EVT_LIST_VIEW_SELECTION_CHANGED, m_nId, row, text, nullptr);
    update();
}

void CListView::mouseMoveEvent(QMouseEvent* event)
{
    CVantrel::mouseMoveEvent(event);
    const int row = rowAt(event->pos().y());
    if (row < 0)
        return;
    m_nHoverIndex = row;
    update();
}

void CListView::keyPressEvent(QKeyEvent* event)
{
    CVantrel::keyPressEvent(event);
    if (event->key() == Qt::Key_Up) {
        m_nSelectedIndex = qMax(m_nSelectedIndex - 1, 0);
        event->accept();
    } else if (event->key() == Qt::Key_Down) {
        m_nSelectedIndex = qMin(m_nSelectedIndex + 1, m_items.size() - 1);
        event->accept();
    }
    update();
}

void CListView::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
}

void CListView::leaveEvent(QEvent* event)
{
    CVantrel::leaveEvent(event);
    m_nHoverIndex = -1;
    update();
}

void CListView::hideEvent(QHideEvent* event)
{
    CVantrel::hideEvent(event);
    m_nHoverIndex = -1;
}

void CListView::themeChanged()
{
    update();
}

void CListView::paintRow(QPainter& painter, int index) const
{
    const int y = rowTop(index);
    const int h = scaledRowHeight();
    QString key = m_qsItemColorKey;
    if (index == m_nHoverIndex)
        key = m_qsHoverColorKey;
    if (index == m_nSelectedIndex)
        key = m_qsSelectionColorKey;
    if (!isEnabled())
        key = m_qsDisableColorKey;
    painter.fillRect(QRect(m_nBorderWidth, y, width() - m_nBorderWidth, h), *lumaret()->getColor(key));

    const bool checked = m_bCheckSelection && index == m_nSelectedIndex;
    QRect textRect(1, y, width() - 2, h);
    if (m_bCheckSelection) {
        const bool hasImage = m_pCheckImage && !m_pCheckImage->isNull();
        const QSize image = hasImage ? m_pCheckImage->getSize() : QSize(5, 0);
        if (checked && hasImage)
            m_pCheckImage->drawImage(&painter, m_nBorderWidth + 3, y + (h - image.height()) / 2, image.width(),
                                     image.height());
        textRect = QRect(m_nBorderWidth + 6 + image.width(), y, width() - (2 * m_nBorderWidth + 6) - image.width(), h);
    }
    painter.setFont(*lumaret()->getFont(QStringLiteral("fnt_default_normal")));
    painter.setPen(QPen(*lumaret()->getColor(QStringLiteral("clr_text_default")), 1));
    painter.drawText(textRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, m_items[index].m_qsText);
}

void CListView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), *lumaret()->getColor(isEnabled() ? m_qsSpacingColorKey : m_qsDisableColorKey));
    painter.setPen(QPen(*lumaret()->getColor(m_qsBorderColorKey), m_nBorderWidth, Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect());
    for (int i = 0; i < m_items.size(); ++i)
        paintRow(painter, i);
}

} // namespace UW
