#include "CTreeWidget.h"

#include "CLumaret.h"
#include "CStyleSheetCenter.h"
#include "EventTypes.h"

namespace UW {

CTreeWidget::CTreeWidget(int id, QWidget* parent)
    : CEventWidgetT<QTreeWidget>(parent, Qt::WindowFlags())
    , m_nId(id)
    , m_nIdCounter(0)
{
    setHeaderHidden(true);
    setFocusPolicy(Qt::NoFocus);
    setFrameStyle(QFrame::NoFrame);
    resetStyleSheet();
    connect(this, &QTreeWidget::currentItemChanged, this, &CTreeWidget::onCurrentItemChanged);
    connect(this, &QTreeWidget::itemClicked, this, &CTreeWidget::slotItemClicked);
}

CTreeWidget::~CTreeWidget()
{
    deleteDetachedItems();
}

void CTreeWidget::resetStyleSheet()
{
    setStyleSheet(CStyleSheetCenter::getStyle(SS_TREE_WIDGET, nullptr));
    update();
}

void CTreeWidget::themeChanged()
{
    resetStyleSheet();
}

int CTreeWidget::calcNextNodeId()
{
    do {
        ++m_nIdCounter;
    } while (m_nodes.contains(m_nIdCounter));
    return m_nIdCounter;
}

QTreeWidgetItem* CTreeWidget::makeItem(const QString& text, const QString& iconKey, const QString& fontKey) const
{
    auto* item = new QTreeWidgetItem(QStringList(text), 0);
    item->setForeground(0, QBrush(*lumaret()->getColor(QStringLiteral("clr_text_default"))));
    if (!iconKey.isEmpty())
        item->setIcon(0, *lumaret()->getIcon(iconKey));
    if (!fontKey.isEmpty())
        item->setFont(0, *lumaret()->getFont(fontKey));
    return item;
}

bool CTreeWidget::addNode(QString text, int parentNodeId, int nodeId, QString iconKey, QString fontKey)
{
    if (m_nodes.contains(nodeId))
        return false;
    QTreeWidgetItem* item = makeItem(text, iconKey, fontKey);
    QTreeWidgetItem* parentItem = m_nodes.value(parentNodeId, nullptr);
    if (m_nodes.contains(parentNodeId) && parentItem)
        parentItem->addChild(item);
    else
        addTopLevelItem(item);
    m_nodes.insert(nodeId, item);
    return true;
}

int CTreeWidget::addNode(QString text, int parentNodeId, QString iconKey, QString fontKey)
{
    const int nodeId = calcNextNodeId();
    return addNode(text, parentNodeId, nodeId, iconKey, fontKey) ? nodeId : -1;
}

int CTreeWidget::addNode(QTreeWidgetItem* parentItem, QString text)
{
    const int nodeId = calcNextNodeId();
    QTreeWidgetItem* item = makeItem(text, QString(), QString());
    if (parentItem)
        parentItem->addChild(item);
    else
        m_detachedItems.append(item);
    m_nodes.insert(nodeId, item);
    return nodeId;
}

bool CTreeWidget::addRootNode(QString text, int nodeId, QString iconKey, QString fontKey, QSize sizeHint)
{
    if (m_nodes.contains(nodeId))
        return false;
    QTreeWidgetItem* item = makeItem(text, iconKey, fontKey);
    if (!sizeHint.isNull())
        item->setSizeHint(0, sizeHint);
    addTopLevelItem(item);
    m_nodes.insert(nodeId, item);
    return true;
}

int CTreeWidget::addRootNode(QString text, QString iconKey, QString fontKey, QSize sizeHint)
{
    const int nodeId = calcNextNodeId();
    addRootNode(text, nodeId, iconKey, fontKey, sizeHint);
    return nodeId;
}

void CTreeWidget::activeNode(int nodeId)
{
    if (m_nodes.contains(nodeId))
        setCurrentItem(m_nodes.value(nodeId));
}

QTreeWidgetItem* CTreeWidget::getTreeWidgetItemByID(int nodeId)
{
    return m_nodes.value(nodeId, nullptr);
}

int CTreeWidget::nodeIdOf(const QTreeWidgetItem* item) const
{
    int found = -1;
    for (auto it = m_nodes.cbegin(); it != m_nodes.cend(); ++it) {
        if (it.value() == item)
            found = it.key();
    }
    return found;
}

int CTreeWidget::getCurrentNodeId()
{
    QTreeWidgetItem* item = currentItem();
    return item ? nodeIdOf(item) : -1;
}

bool CTreeWidget::isNodeExpanded(int nodeId)
{
    const QTreeWidgetItem* item = m_nodes.value(nodeId, nullptr);
    return item && item->isExpanded();
}

void CTreeWidget::setNodeExpanded(int nodeId, bool expanded)
{
    if (QTreeWidgetItem* item = m_nodes.value(nodeId, nullptr))
        item->setExpanded(expanded);
}

void CTreeWidget::expandAll()
{
    for (QTreeWidgetItem* item : qAsConst(m_nodes)) {
        if (item)
            item->setExpanded(true);
    }
}

void CTreeWidget::expandAllExcept(int nodeId)
{
    for (auto it = m_nodes.cbegin(); it != m_nodes.cend(); ++it) {
        if (it.key() != nodeId && it.value())
            it.value()->setExpanded(true);
    }
}

QMap<int, bool> CTreeWidget::saveExpandStatus()
{
    QMap<int, bool> status;
    for (auto it = m_nodes.cbegin(); it != m_nodes.cend(); ++it) {
        if (it.value())
            status.insert(it.key(), it.value()->isExpanded());
    }
    return status;
}

void CTreeWidget::setExpandStatus(QMap<int, bool>& status)
{
    for (auto it = status.cbegin(); it != status.cend(); ++it) {
        if (QTreeWidgetItem* item = m_nodes.value(it.key(), nullptr))
            item->setExpanded(it.value());
    }
}

void CTreeWidget::deleteDetachedItems()
{
    // Rows the host has since put into a tree belong to that tree.
    QList<QTreeWidgetItem*> detached;
    detached.swap(m_detachedItems);
    for (QTreeWidgetItem* item : qAsConst(detached)) {
        if (!item->parent() && !item->treeWidget())
            delete item;
    }
}

void CTreeWidget::clear()
{
    deleteDetachedItems();
    QTreeWidget::clear();
    m_nodes.clear();
}

void CTreeWidget::deleteAllNodes()
{
    deleteDetachedItems();
    m_nodes.clear();
    m_nIdCounter = 0;
    QTreeWidget::clear();
    m_nodes.clear();
}

void CTreeWidget::onCurrentItemChanged(QTreeWidgetItem* current, QTreeWidgetItem*)
{
    if (!current)
        return;
    deliverEvent(EVT_TREE_WIDGET_CURRENT_CHANGED, m_nId, nodeIdOf(current), current->text(0), nullptr);
}

void CTreeWidget::slotItemClicked(QTreeWidgetItem* item, int)
{
    if (!item)
        return;
    deliverEvent(EVT_TREE_WIDGET_ITEM_CLICKED, m_nId, nodeIdOf(item), item->text(0), nullptr);
}

} // namespace UW
