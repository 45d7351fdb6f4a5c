/*
 * Moves tree nodes in and out of the flat rows kept by the base model, with m_hiddenDatas as a
 * second store, by key, for nodes waiting outside the rows. Adding descends only through expanded
 * nodes, while removal takes the whole subtree out of both stores. The tree links themselves are
 * read here but not changed.
 */
#include "CHpfTreeTableModel.h"

#include <QtGlobal>

namespace UW {

CHpfTreeTableModel::CHpfTreeTableModel()
    : IBaseHpfTableModel(false)
    , m_ownerThread(std::this_thread::get_id())
{
}

CHpfTreeTableModel::~CHpfTreeTableModel() = default;

void CHpfTreeTableModel::assertOwnerThread(const char* where) const
{
    Q_ASSERT_X(onOwnerThread(), where, "the tree model is used only on the thread that made it");
    // Without debug assertions the macro above drops its arguments, which would leave the
    // parameter unused.
    Q_UNUSED(where);
}

void CHpfTreeTableModel::addData(const NodePtr& node)
{
    assertOwnerThread("CHpfTreeTableModel::addData");
    if (!node)
        return;
    IBaseHpfTableModel::addData(node);
    // This test guards the children only: the node itself has become a row even under a folded
    // ancestor, so callers decide that beforehand.
    if (!node->selfExpanded() || !node->parentExpanded())
        return;
    for (const NodePtr& child : node->children())
        addData(child);
}

void CHpfTreeTableModel::addDataNoRecursive(const NodePtr& node)
{
    assertOwnerThread("CHpfTreeTableModel::addDataNoRecursive");
    if (node)
        IBaseHpfTableModel::addData(node);
}

void CHpfTreeTableModel::updateData(const NodePtr& node)
{
    assertOwnerThread("CHpfTreeTableModel::updateData");
    if (!node)
        return;
    IBaseHpfTableModel::updateData(node);
    if (!node->selfExpanded() || !node->parentExpanded())
        return;
    // Children that are rows already are left as they are. One waiting in the hidden map stays
    // there; any other is added with its expanded descendants.
    for (const NodePtr& child : node->children())
        if (child && !containData(child->getKey()))
            updateHiddenData(child);
}

void CHpfTreeTableModel::removeDataByKey(const QString& key)
{
    assertOwnerThread("CHpfTreeTableModel::removeDataByKey");
    // The cast gives null both for an absent key and for a row that is no tree node, hence the two
    // fallbacks.
    NodePtr node = boost::dynamic_pointer_cast<CHpfTreeTableData>(getDataByKey(key));
    if (!node)
        node = m_hiddenDatas.value(key);
    if (node)
        removeSubtree(node);
    else
        IBaseHpfTableModel::removeDataByKey(key);  // a flat row
}

void CHpfTreeTableModel::removeSubtree(const NodePtr& node)
{
    const QString key = node->getKey();
    // Both stores are tried for each node, since a subtree can be split between them.
    IBaseHpfTableModel::removeDataByKey(key);
    m_hiddenDatas.remove(key);
    for (const NodePtr& child : node->children())
        if (child)
            removeSubtree(child);
}

bool CHpfTreeTableModel::removeRowsBelow(const NodePtr& node)
{
    assertOwnerThread("CHpfTreeTableModel::removeRowsBelow");
    if (!node)
        return false;
    std::unordered_set<const IBaseHpfTableData*> below;
    QList<NodePtr> pending = node->children();
    while (!pending.isEmpty()) {
        const NodePtr next = pending.takeLast();
        if (!next)
            continue;
        below.insert(next.get());
        pending.append(next->children());
    }
    return IBaseHpfTableModel::removeRowsBelow(node, below);
}

void CHpfTreeTableModel::insertHiddenData(NodePtr node, bool insert)
{
    assertOwnerThread("CHpfTreeTableModel::insertHiddenData");
    if (!node)
        return;
    if (insert)
        m_hiddenDatas.insert(node->getKey(), node);
    else
        m_hiddenDatas.remove(node->getKey());
}

CHpfTreeTableModel::NodePtr CHpfTreeTableModel::getHiddenDataByKey(QString key) const
{
    assertOwnerThread("CHpfTreeTableModel::getHiddenDataByKey");
    return m_hiddenDatas.value(key);
}

void CHpfTreeTableModel::updateHiddenData(NodePtr node)
{
    assertOwnerThread("CHpfTreeTableModel::updateHiddenData");
    if (!node)
        return;
    // A known key only gets its pointer replaced and stays hidden; an unknown one becomes a row.
    const auto it = m_hiddenDatas.find(node->getKey());
    if (it != m_hiddenDatas.end())
        it.value() = node;
    else
        addData(node);
}

void CHpfTreeTableModel::clear()
{
    assertOwnerThread("CHpfTreeTableModel::clear");
    IBaseHpfTableModel::clear();
    m_hiddenDatas.clear();
}

} // namespace UW
