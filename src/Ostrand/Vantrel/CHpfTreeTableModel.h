#pragma once

#include <thread>

#include <QMap>
#include <QString>

#include <boost/shared_ptr.hpp>

#include "CHpfTreeTableData.h"
#include "IBaseHighPerformanceTableModel.h"
#include "VantrelExport.h"

namespace UW {

// The row model of the tree table: a flat row model that adds a node with its
// expanded descendants, and keeps nodes taken out of it (folded away or
// hidden) in a hidden-data map by key, so they can come back.
//
// Threads: unlike its base, this model and the tree rows fed to it are used
// only on the thread that made the model (the GUI thread, through the tree
// table): the rows' links change while they are in the model and the hidden
// map has no lock. Debug builds assert it in every operation below.
//
// The host still supplies the column count, headers and value types. Null
// nodes are skipped.
class VANTREL_EXPORT CHpfTreeTableModel : public IBaseHpfTableModel
{
public:
    typedef CHpfTreeTableData::NodePtr NodePtr;

    CHpfTreeTableModel();
    ~CHpfTreeTableModel() override;

    // The node and, when it is expanded and its parent too, its children
    // recursively (whatever their show flags).
    void addData(const NodePtr& node);
    // The node alone.
    void addDataNoRecursive(const NodePtr& node);
    // Replaces the node's row; when it is expanded and its parent too, each
    // child the model does not hold goes through updateHiddenData.
    void updateData(const NodePtr& node);
    // The node of the key, in the model or the hidden map, and its whole
    // subtree leave both. Deliberately also the rows below a node the model
    // does not hold: none may stay behind without a key that removes it.
    // The tree links stay.
    void removeDataByKey(const QString& key);

    // Takes the rows of the node's descendants that sit right after it out
    // of the model in one step, as in ordered lists (false where the lists
    // are out of order, nothing changed). The hidden map stays.
    bool removeRowsBelow(const NodePtr& node);

    // insert: puts the node into the hidden map under its key (replacing an
    // entry); otherwise takes that key out.
    void insertHiddenData(NodePtr node, bool insert);
    // Null when the key is not hidden.
    NodePtr getHiddenDataByKey(QString key) const;
    // Replaces the hidden entry of the node's key, or adds the node (addData).
    void updateHiddenData(NodePtr node);
    int hiddenSize() const { return m_hiddenDatas.size(); }

    // The rows and the hidden map.
    void clear() override;

    // True on the thread that made the model.
    bool onOwnerThread() const { return std::this_thread::get_id() == m_ownerThread; }

private:
    void assertOwnerThread(const char* where) const;
    void removeSubtree(const NodePtr& node);

    QMap<QString, NodePtr> m_hiddenDatas;  // row key -> node out of the model
    std::thread::id m_ownerThread;
};

} // namespace UW
