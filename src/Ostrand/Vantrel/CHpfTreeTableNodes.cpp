#include "CHpfTreeTableNodes.h"

#include <QList>

#include "CBaseTableColumnVHeaderDelegate.h"
#include "CHpfTreeTableModel.h"

namespace UW {

class CHpfTreeTableNodes::CBatch
{
public:
    explicit CBatch(CHpfTreeTableNodes& nodes) : m_nodes(nodes)
    {
        if (!m_nodes.m_pBatch)
            m_nodes.m_pBatch = &m_rows;
    }
    ~CBatch()
    {
        if (m_nodes.m_pBatch != &m_rows)
            return;  // an outer batch flushes
        m_nodes.m_pBatch = nullptr;
        if (!m_rows.isEmpty() && m_nodes.m_pModel)
            m_nodes.m_pModel->updateDatas(m_rows);
    }
    CBatch(const CBatch&) = delete;
    CBatch& operator=(const CBatch&) = delete;

private:
    CHpfTreeTableNodes& m_nodes;
    QVector<IBaseHpfTableModel::DataPtr> m_rows;
};

void CHpfTreeTableNodes::enter(const NodePtr& node)
{
    if (m_pBatch)
        m_pBatch->append(node);
    else
        m_pModel->addDataNoRecursive(node);
    m_pModel->insertHiddenData(node, false);
}

CHpfTreeTableNodes::NodePtr CHpfTreeTableNodes::getData(int index) const
{
    return m_pModel ? boost::dynamic_pointer_cast<CHpfTreeTableData>(m_pModel->getData(index)) : NodePtr();
}

CHpfTreeTableNodes::NodePtr CHpfTreeTableNodes::getDataByKey(const QString& key) const
{
    return m_pModel ? boost::dynamic_pointer_cast<CHpfTreeTableData>(m_pModel->getDataByKey(key)) : NodePtr();
}

int CHpfTreeTableNodes::getDataIndex(const NodePtr& node) const
{
    return m_pModel && node ? m_pModel->getDataIndex(node) : -1;
}

bool CHpfTreeTableNodes::expandItem(const QString& key)
{
    const NodePtr node = getDataByKey(key);
    if (!node || node->selfExpanded() || node->isEmpty())
        return false;
    node->setExpanded(true);
    {
        CBatch batch(*this);
        for (const NodePtr& child : node->children())
            if (child->isShow())
                recursiveShow(child);
    }
    if (m_pDelegate)
        m_pDelegate->setItemExpand(key, true);
    return true;
}

bool CHpfTreeTableNodes::foldItem(const QString& key)
{
    const NodePtr node = getDataByKey(key);
    if (!node || !node->selfExpanded() || node->isEmpty())
        return false;
    node->setExpanded(false);
    // The rows below sit in one run after the node: out in one step; the
    // walk then files every descendant in the hidden map. Show flags stay,
    // so expanding again brings back the same rows.
    if (m_pModel)
        m_pModel->removeRowsBelow(node);
    for (const NodePtr& child : node->children())
        recursiveHide(child, false);
    if (m_pDelegate)
        m_pDelegate->setItemExpand(key, false);
    return true;
}

void CHpfTreeTableNodes::hideItem(const QString& key)
{
    if (!m_pModel)
        return;
    recursiveHide(getDataByKey(key), true);
    // Also marks a node that was folded away and so only in the hidden map.
    if (const NodePtr hidden = m_pModel->getHiddenDataByKey(key))
        hidden->setShow(false);
}

void CHpfTreeTableNodes::hideItemNoRecursive(const QString& key)
{
    if (!m_pModel)
        return;
    noRecursiveHide(getDataByKey(key), true);
    if (const NodePtr hidden = m_pModel->getHiddenDataByKey(key))
        hidden->setShow(false);
}

void CHpfTreeTableNodes::showItem(const QString& key)
{
    if (!m_pModel)
        return;
    CBatch batch(*this);
    recursiveShow(m_pModel->getHiddenDataByKey(key));
}

void CHpfTreeTableNodes::showItemNoRecursive(const QString& key)
{
    if (m_pModel)
        noRecursiveShow(m_pModel->getHiddenDataByKey(key));
}

void CHpfTreeTableNodes::updateData(const NodePtr& node)
{
    if (!node)
        return;
    updateVHeader(node);
    replaceOrPlace(node);
}

void CHpfTreeTableNodes::updateDatas(const QVector<NodePtr>& nodes)
{
    CBatch batch(*this);
    for (const NodePtr& node : nodes)
        if (node)
            replaceOrPlace(node);
}

void CHpfTreeTableNodes::replaceOrPlace(const NodePtr& node)
{
    if (!m_pModel)
        return;
    if (!m_pModel->containData(node->getKey())) {
        CBatch batch(*this);
        place(node);
        return;
    }
    // The row alone; its children are placed here so that a hidden child is
    // not brought back by its parent's update.
    m_pModel->IBaseHpfTableModel::updateData(node);
    if (!node->selfExpanded() || !node->parentExpanded())
        return;
    for (const NodePtr& child : node->children())
        if (!m_pModel->containData(child->getKey()))
            place(child);
}

void CHpfTreeTableNodes::place(const NodePtr& node)
{
    // A node waiting hidden may sit under a parent the user hid: an update
    // must not bring it back.
    if (!node->isShow() || !node->parentExpanded() || m_pModel->getHiddenDataByKey(node->getKey())) {
        // Waits, replacing an older instance of the same key.
        m_pModel->insertHiddenData(node, true);
        return;
    }
    enter(node);
    if (!node->selfExpanded())
        return;
    for (const NodePtr& child : node->children())
        if (!m_pModel->containData(child->getKey()))
            place(child);
}

void CHpfTreeTableNodes::removeDataByKey(const QString& key)
{
    if (!m_pModel)
        return;
    NodePtr node = getDataByKey(key);
    if (!node)
        node = m_pModel->getHiddenDataByKey(key);
    m_pModel->removeDataByKey(key);
    if (m_pDelegate && node)
        removeStatuses(node);
}

void CHpfTreeTableNodes::removeStatuses(const NodePtr& node)
{
    m_pDelegate->removeStatus(node->getKey());
    for (const NodePtr& child : node->children())
        if (child)
            removeStatuses(child);
}

void CHpfTreeTableNodes::updateVHeader(const NodePtr& node)
{
    if (!node || !m_pDelegate)
        return;
    updateVHeaderNoRecursive(node);
    for (const NodePtr& child : node->children())
        updateVHeader(child);
}

void CHpfTreeTableNodes::updateVHeaderNoRecursive(const NodePtr& node)
{
    if (!node || !m_pDelegate)
        return;
    const NodePtr parent = node->parent();
    CBaseTableColumnVHeaderDelegate::VHeaderStatus status;
    status.m_qsText = node->name();
    status.m_nLevel = node->level();
    status.m_bNoChildren = node->isEmpty();
    status.m_bExpand = node->selfExpanded();
    status.m_bLast = parent ? node->isLast() : false;
    status.m_qsKeyPath = node->getIndexFromName();
    status.m_bVisible = false;
    status.m_bEnabled = true;
    m_pDelegate->setStatus(parent ? parent->getKey() : QString(), node->getKey(), status, node->isShow());
}

void CHpfTreeTableNodes::noRecursiveShow(const NodePtr& node)
{
    if (!node)
        return;
    node->setShow(true);
    if (m_pModel && node->parentExpanded())
        enter(node);
}

void CHpfTreeTableNodes::noRecursiveHide(const NodePtr& node, bool markHidden)
{
    if (!node)
        return;
    if (markHidden)
        node->setShow(false);
    if (m_pModel) {
        m_pModel->removeData(node);
        m_pModel->insertHiddenData(node, true);
    }
}

void CHpfTreeTableNodes::recursiveShow(const NodePtr& node)
{
    if (!node)
        return;
    noRecursiveShow(node);
    for (const NodePtr& child : node->children())
        if (child->isShow())
            recursiveShow(child);
}

void CHpfTreeTableNodes::recursiveHide(const NodePtr& node, bool markHidden)
{
    if (!node)
        return;
    noRecursiveHide(node, markHidden);
    for (const NodePtr& child : node->children())
        recursiveHide(child, markHidden);
}

bool CHpfTreeTableNodes::checkConsistency(QString* why) const
{
    auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    if (!m_pModel)
        return true;
    for (const IBaseHpfTableModel::DataPtr& row : m_pModel->getAllDatas()) {
        const NodePtr node = boost::dynamic_pointer_cast<CHpfTreeTableData>(row);
        if (!node)
            return fail(QStringLiteral("a model row is not a tree node"));
        const QString key = node->getKey();
        if (!node->isShow())
            return fail(QStringLiteral("%1 is in the model but marked hidden").arg(key));
        if (!node->parentExpanded())
            return fail(QStringLiteral("%1 is in the model under a folded ancestor").arg(key));
        if (m_pModel->getHiddenDataByKey(key))
            return fail(QStringLiteral("%1 is in the model and in the hidden map").arg(key));
        if (!node->selfExpanded())
            continue;
        for (const NodePtr& child : node->children())
            if (child->isShow() && !m_pModel->containData(child->getKey())
                && !m_pModel->getHiddenDataByKey(child->getKey()))
                return fail(QStringLiteral("%1 is shown under expanded %2 but lost: neither in the model nor hidden")
                                .arg(child->getKey(), key));
    }
    return true;
}

} // namespace UW
