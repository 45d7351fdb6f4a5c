#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

#include "EBinarySearchBlurMode.h"
#include "IBaseHpfTableData.h"
#include "VantrelExport.h"

namespace UW {

// A row of the tree table that is also a tree node: its parent, its children
// in sibling order (CHpfTreeTableDataCompareTraits of the child sort order),
// the children that are shown, and its expanded, shown and last marks. The
// host derives its rows from it and still implements the record's getters.
//
// Every node is owned by a boost::shared_ptr before it is linked. A parent
// holds its children and each child its parent, both strongly: the host
// breaks the cycle (removeChild, clear) when it drops a tree.
//
// Threads: unlike flat rows, a node's links change after it entered a model
// (the model's comparator reads them). Build, link and change nodes only on
// the thread that made the tree model they are fed to (the GUI thread).
//
// Links as kept by one node:
//   m_children        this -> every child, in sibling order
//   m_showingChildren this -> the children whose show flag is set, in sibling order
//   m_parent          child -> this, for each of m_children
//   m_bLast           set on the last of m_showingChildren only
// checkLinks() tests them.
class VANTREL_EXPORT CHpfTreeTableData : public IBaseHpfTableData,
                                         public boost::enable_shared_from_this<CHpfTreeTableData>
{
public:
    typedef boost::shared_ptr<CHpfTreeTableData> NodePtr;

    // childSortOrder: 0 ascending, 1 descending. With any other value the
    // node takes one child only.
    explicit CHpfTreeTableData(int childSortOrder);
    // A copy shares the links (lists and parent); the host has no need of it.
    CHpfTreeTableData(const CHpfTreeTableData& other) = default;
    CHpfTreeTableData(CHpfTreeTableData&& other) = default;
    CHpfTreeTableData& operator=(const CHpfTreeTableData& other) = default;
    CHpfTreeTableData& operator=(CHpfTreeTableData&& other) = default;
    ~CHpfTreeTableData() override;

    QString name() const { return m_qsName; }
    void setName(QString name) { m_qsName = std::move(name); }
    // The node's own flag.
    bool selfExpanded() const { return m_bExpanded; }
    void setExpanded(bool expanded) { m_bExpanded = expanded; }
    // The own flag and that of every ancestor.
    bool expanded() const;
    // True for a root, else the parent's expanded().
    bool parentExpanded() const;
    bool isLast() const { return m_bLast; }
    // Overrides the mark the parent keeps.
    void setLast(bool last) { m_bLast = last; }
    bool isShow() const { return m_bShow; }
    // Sets the flag and tells the parent (onChildShow / onChildHide).
    void setShow(bool show);
    int childSortOrder() const { return m_nChildSortOrder; }

    NodePtr parent() const { return m_parent; }
    // Number of ancestors, 0 for a root.
    int level() const;
    QList<NodePtr> children() const { return m_children; }
    QList<NodePtr> showingChildren() const { return m_showingChildren; }
    // Null when out of range or empty.
    NodePtr childAt(int index) const;
    NodePtr firstChild() const;
    NodePtr lastChild() const;
    NodePtr lastShowingChild() const;
    bool isEmpty() const { return m_children.isEmpty(); }
    int size() const { return m_children.size(); }
    int showingChildrenNum() const { return m_showingChildren.size(); }

    // Links the child at its sibling place, detaching it from another parent
    // first. Refused: null, a child already here, this node or one of its
    // ancestors (a cycle), a second child under a child order other than 0
    // or 1, and a node not owned by a shared_ptr.
    void appendChild(NodePtr child);
    // Unlinks a child, shown or hidden; the last mark moves to the showing
    // child before it when the child held it. False when it is not a child.
    bool removeChild(NodePtr child);
    // Keep m_showingChildren in step with a child's show flag.
    void onChildShow(NodePtr child);
    void onChildHide(NodePtr child);
    // Empties both child lists; the children keep their parent pointer.
    void clear();

    // The row keys from the root down to this node.
    QStringList getIndexFromName() const override;
    const IBaseHpfTableData* treeParentRow() const override { return m_parent.get(); }
    bool isTreeRow() const override { return true; }

    // Checks the links above (and that no ancestor is this node); fills why
    // on failure. For tests.
    bool checkLinks(QString* why = nullptr) const;

protected:
    // Binary search of a child list by sibling order: the index of an equal
    // entry, else -1 (BSBM_EXACT) or the insertion index (BSBM_INSERT_INDEX).
    // -1 for every search of a node whose child order is neither 0 nor 1.
    int getDataIndex(const NodePtr& node, const QList<NodePtr>& list, EBinarySearchBlurMode mode) const;

private:
    bool validOrder() const { return m_nChildSortOrder == 0 || m_nChildSortOrder == 1; }
    // The index of this very node in the list, -1 when absent.
    int findNode(const NodePtr& node, const QList<NodePtr>& list) const;
    // The insertion index (the end for an empty list).
    int insertIndex(const NodePtr& node, const QList<NodePtr>& list) const;
    // Inserts into m_showingChildren; an entry landing at the end takes the last
    // mark, any other entry has none.
    void insertShowing(const NodePtr& child);
    // Takes the entry at index out of m_showingChildren, handing its last mark back.
    void takeShowing(int index);

    bool m_bExpanded;
    bool m_bLast;
    bool m_bShow;
    int m_nChildSortOrder;
    QString m_qsName;
    NodePtr m_parent;
    QList<NodePtr> m_children;
    QList<NodePtr> m_showingChildren;
};

} // namespace UW
