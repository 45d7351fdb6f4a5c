#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QVector>

#include "CBaseHighPerformanceTable.h"
#include "CHpfTreeTableData.h"
#include "CHpfTreeTableNodes.h"
#include "IBaseTablePanelColumn.h"
#include "VantrelExport.h"

namespace UW {

class CBaseTableColumnVHeaderDelegate;
class CBaseTableTipWidget;
class CHpfTreeTableModel;

// A high-performance table whose column 0 shows a tree of CHpfTreeTableData
// nodes held in a CHpfTreeTableModel: indented names, tree lines and expand
// boxes drawn by a CBaseTableColumnVHeaderDelegate. A node is in the model
// while it is shown and every ancestor is expanded; the others wait in the
// model's hidden-data map (see CHpfTreeTableNodes). Header sorting, the
// header tip's filter pop-up and dragging column 0 are off; column 0 is
// locked at the left.
//
// The host builds the tree (appendChild), feeds roots with updateData or
// updateDatas, calls updateVHeader for new nodes and refreshes with
// updateTable. GUI thread only, like the tree model.
class VANTREL_EXPORT CHpfTreeTable : public CBaseHighPerformanceTable
{
    Q_OBJECT

public:
    typedef CHpfTreeTableData::NodePtr NodePtr;

    CHpfTreeTable(int tableID, QWidget* parent = nullptr);
    ~CHpfTreeTable() override;

    // Columns and headers from the model, a new tree-name delegate on
    // column 0, and the model sorted by column 0 in sortOrder (0 ascending,
    // 1 descending). Null clears the table and sorts nothing. Not owned.
    void setDataModel(CHpfTreeTableModel* model, int sortOrder);
    // A tree model goes the way above (ascending); any other model is shown
    // flat, without tree operations.
    void setDataModel(IBaseHpfTableModel* model) override;
    // A new tree-name delegate on column 0 (owned by its column), locking it;
    // nothing without a column 0.
    void setVHeader(int sortOrder);
    void setVHeaderVisible(bool visible);
    // The tree-name delegate column 0's widget holds: null once it holds
    // another kind or none, however its delegate was replaced or let go.
    // Tree operations then keep the rows without statuses.
    CBaseTableColumnVHeaderDelegate* vHeader() const { return m_pVHeader; }
    CHpfTreeTableModel* treeModel() const { return m_pTreeModel; }

    // Null without a model, out of range, or for a row that is no tree node.
    NodePtr getData(int index) const { return m_nodes.getData(index); }
    NodePtr itemAt(int index) const { return m_nodes.getData(index); }
    NodePtr getDataByKey(const QString& key) const { return m_nodes.getDataByKey(key); }
    // The node's visible index, -1 without a model.
    int getDataIndex(const NodePtr& node) const { return m_nodes.getDataIndex(node); }

    // Each refreshes with updateTable when refresh is true (with a model).
    void showItem(QString key, bool refresh);
    void showItemNoRecursive(QString key, bool refresh);
    void hideItem(QString key, bool refresh);
    void hideItemNoRecursive(QString key, bool refresh);

    // Null nodes are skipped. A node the model does not hold goes in only
    // when it is shown under expanded ancestors; a hidden one stays out.
    void updateData(NodePtr node, bool refresh);
    void updateDatas(const QVector<NodePtr>& nodes, bool refresh);
    // The node and its descendants leave the model, the hidden map and the
    // tree column's statuses.
    void removeDataByKey(const QString& key, bool refresh);
    void removeDatasByKey(const QVector<QString>& keys, bool refresh);

    // The tree column's status of the node (and of all its descendants).
    void updateVHeader(NodePtr node) { m_nodes.updateVHeader(node); }
    void updateVHeaderNoRecursive(NodePtr node) { m_nodes.updateVHeaderNoRecursive(node); }

    // Model rows, hidden map and tree-column statuses.
    void clear() override;

    // Left x of a tip of that width at x, kept inside the available area.
    static int tipLeft(int x, int tipWidth, const QRect& available);
    CBaseTableTipWidget* tipWidget() const { return m_pTipWidget; }

public slots:
    // Nothing for a key outside the model, a node already so, or a leaf.
    virtual void expandItem(QString key);
    virtual void foldItem(QString key);

signals:
    // A press on an expand box: the row key and whether it asked to expand
    // (sent whether or not the row changed).
    void itemStatus(QString qsRootKey, bool bCheck);

protected:
    // 100 for the tree column.
    int getColumnAdjustedWidth(int columnId) const override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void themeChanged() override;

    void recursiveShow(const NodePtr& node) { m_nodes.recursiveShow(node); }
    void recursiveHide(const NodePtr& node, bool markHidden) { m_nodes.recursiveHide(node, markHidden); }
    void noRecursiveShow(const NodePtr& node) { m_nodes.noRecursiveShow(node); }
    void noRecursiveHide(const NodePtr& node, bool markHidden) { m_nodes.noRecursiveHide(node, markHidden); }
    void showTip(bool show, const QString& text, const QFont& font, const QRect& rect);
    void resetStyleSheet();

    CBaseTableColumnVHeaderDelegate* m_pVHeader;  // column 0's delegate, owned by its column widget
    CHpfTreeTableModel* m_pTreeModel;             // not owned
    CBaseTableTipWidget* m_pTipWidget;            // Qt child, hidden

private:
    void setTreeModel(CHpfTreeTableModel* model);
    // Takes the delegate the tree column's widget now holds.
    void followTreeColumn(IBaseTablePanelColumn* column);

    QPointer<IBaseTablePanelColumn> m_pTreeColumn;  // the widget given m_pVHeader

    CHpfTreeTableNodes m_nodes;
};

} // namespace UW
