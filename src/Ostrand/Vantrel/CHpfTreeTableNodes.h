#pragma once

#include <QString>
#include <QVector>

#include "CHpfTreeTableData.h"
#include "IBaseHighPerformanceTableModel.h"
#include "VantrelExport.h"

namespace UW {

class CBaseTableColumnVHeaderDelegate;
class CHpfTreeTableModel;

// The tree table's node bookkeeping, apart from the widget: which tree nodes
// sit in the row model and which wait in its hidden-data map, and the tree
// column's per-row statuses.
//
// A node enters the model only while its show flag is set and every
// ancestor is expanded, and leaves it when it is hidden or an ancestor folds.
// Expanding and showing walk down through shown nodes only, so the shown
// descendants of a hidden node wait until that node is shown again
// (showItemNoRecursive leaves them waiting). Any other node the table has
// seen waits in the hidden map under its key. checkConsistency() tests that
// after each operation.
//
// GUI thread only, like the tree model it drives. Neither the model nor the
// delegate is owned; without a model every operation does nothing.
class VANTREL_EXPORT CHpfTreeTableNodes
{
public:
    typedef CHpfTreeTableData::NodePtr NodePtr;

    void setModel(CHpfTreeTableModel* model) { m_pModel = model; }
    CHpfTreeTableModel* model() const { return m_pModel; }
    void setDelegate(CBaseTableColumnVHeaderDelegate* delegate) { m_pDelegate = delegate; }
    CBaseTableColumnVHeaderDelegate* delegate() const { return m_pDelegate; }

    // The model's visible row at index, or its row of that key, as a tree
    // node; null without a model, out of range or for another kind of row.
    NodePtr getData(int index) const;
    NodePtr getDataByKey(const QString& key) const;
    // -1 without a model or for a node not visible.
    int getDataIndex(const NodePtr& node) const;

    // Expand or fold the model's node of that key. False (nothing done) for
    // a key outside the model, a node already so, or one without children.
    bool expandItem(const QString& key);
    bool foldItem(const QString& key);

    // The node and its subtree leave the model, all marked hidden.
    void hideItem(const QString& key);
    // Only the node leaves the model, marked hidden.
    void hideItemNoRecursive(const QString& key);
    // The hidden node comes back with its shown descendants; nothing for a
    // key not in the hidden map.
    void showItem(const QString& key);
    void showItemNoRecursive(const QString& key);

    // Replaces a node the model holds, else places it: into the model when
    // it is shown under expanded ancestors (with its shown, unfolded
    // descendants), otherwise into the hidden map. A node waiting hidden
    // stays out. Null nodes are skipped.
    void updateData(const NodePtr& node);
    void updateDatas(const QVector<NodePtr>& nodes);
    // Takes the node and its descendants out of the model and the hidden
    // map, so none of them can come back by key, and drops their tree-column
    // statuses. The tree links stay.
    void removeDataByKey(const QString& key);

    // The tree column's status of the node and, recursively, its children.
    void updateVHeader(const NodePtr& node);
    void updateVHeaderNoRecursive(const NodePtr& node);

    void noRecursiveShow(const NodePtr& node);
    void noRecursiveHide(const NodePtr& node, bool markHidden);
    void recursiveShow(const NodePtr& node);
    void recursiveHide(const NodePtr& node, bool markHidden);

    // Every model row is a tree node that is shown, has expanded ancestors
    // and is not in the hidden map; every shown child of an expanded row in
    // the model is in the model or waits in the hidden map. Fills why on
    // failure. For tests.
    bool checkConsistency(QString* why = nullptr) const;

private:
    // Nodes entering the model within one operation go in as one sorted
    // batch (a merge instead of one sorted insert each).
    class CBatch;
    void enter(const NodePtr& node);

    // A node the model does not hold (see updateData).
    void place(const NodePtr& node);
    void replaceOrPlace(const NodePtr& node);
    void removeStatuses(const NodePtr& node);

    CHpfTreeTableModel* m_pModel = nullptr;
    CBaseTableColumnVHeaderDelegate* m_pDelegate = nullptr;
    QVector<IBaseHpfTableModel::DataPtr>* m_pBatch = nullptr;  // set while a batch is open
};

} // namespace UW
