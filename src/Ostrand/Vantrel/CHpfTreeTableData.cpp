/*
 * Keeps one node's links in step: the sorted list of its children, the sorted sublist of those
 * shown, the pointer back to the parent and the last mark. appendChild finds the sibling place by
 * binary search and passes a shown child on to insertShowing; setShow repeats or undoes just that
 * second step through the parent, and removeChild undoes both. The searches compare row keys and
 * order flags, so a listed child must not change either in a way that moves its place, or it can
 * no longer be found.
 */
#include "CHpfTreeTableData.h"

#include <algorithm>

#include <QSet>
#include <QtGlobal>

#include "CHpfTreeTableDataCompareTraits.h"

namespace UW {

namespace {

// The two sibling orders, made once for the whole process.
const CHpfTreeTableDataCompareTraits& siblingOrder(int order)
{
    static const CHpfTreeTableDataCompareTraits ascending(0);
    static const CHpfTreeTableDataCompareTraits descending(1);
    // Anything but 0 gives the descending order, so callers test validOrder() before they rely on
    // the result.
    return order == 0 ? ascending : descending;
}

} // namespace

// A new node starts expanded and shown, so appendChild enters it in both lists unless
// setShow(false) came first.
CHpfTreeTableData::CHpfTreeTableData(int childSortOrder)
    : m_bExpanded(true)
    , m_bLast(false)
    , m_bShow(true)
    , m_nChildSortOrder(childSortOrder)
{
}

CHpfTreeTableData::~CHpfTreeTableData() = default;

bool CHpfTreeTableData::expanded() const
{
    for (const CHpfTreeTableData* node = this; node; node = node->m_parent.get())
        if (!node->m_bExpanded)
            return false;
    return true;
}

// The node's own flag does not count here: a folded node under expanded ancestors gives true,
// while its expanded() gives false.
bool CHpfTreeTableData::parentExpanded() const
{
    return !m_parent || m_parent->expanded();
}

void CHpfTreeTableData::setShow(bool show)
{
    // The flag is stored even without a parent, because a later appendChild reads it to decide
    // whether the child joins the showing list. With a parent, repeating the same value changes
    // nothing, since both handlers check the list first.
    m_bShow = show;
    const NodePtr parent = m_parent;
    const NodePtr self = weak_from_this().lock();
    if (!parent || !self)
        return;
    if (show)
        parent->onChildShow(self);
    else
        parent->onChildHide(self);
}

int CHpfTreeTableData::level() const
{
    int depth = 0;
    for (const CHpfTreeTableData* node = m_parent.get(); node; node = node->m_parent.get())
        ++depth;
    return depth;
}

CHpfTreeTableData::NodePtr CHpfTreeTableData::childAt(int index) const
{
    return index >= 0 && index < m_children.size() ? m_children.at(index) : NodePtr();
}

CHpfTreeTableData::NodePtr CHpfTreeTableData::firstChild() const
{
    return m_children.isEmpty() ? NodePtr() : m_children.first();
}

CHpfTreeTableData::NodePtr CHpfTreeTableData::lastChild() const
{
    return m_children.isEmpty() ? NodePtr() : m_children.last();
}

CHpfTreeTableData::NodePtr CHpfTreeTableData::lastShowingChild() const
{
    return m_showingChildren.isEmpty() ? NodePtr() : m_showingChildren.last();
}

int CHpfTreeTableData::getDataIndex(const NodePtr& node, const QList<NodePtr>& list, EBinarySearchBlurMode mode) const
{
    if (!validOrder())
        return -1;
    if (list.isEmpty())
        return mode == BSBM_INSERT_INDEX ? 0 : -1;
    // Example, ascending, with keys of lengths 1, 3 and 5 and a search for one of length 4: mid 1
    // is smaller, so lo becomes 2; mid 2 is larger, so hi becomes 1. The loop ends with lo at 2,
    // the place between the last two. Among equal entries the one returned is whichever mid meets
    // first.
    const CHpfTreeTableDataCompareTraits& order = siblingOrder(m_nChildSortOrder);
    int lo = 0;
    int hi = list.size() - 1;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        const int r = order.compare(list.at(mid).get(), node.get());
        if (r == 0)
            return mid;
        if (r < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return mode == BSBM_EXACT ? -1 : lo;
}

int CHpfTreeTableData::findNode(const NodePtr& node, const QList<NodePtr>& list) const
{
    if (!node)
        return -1;
    if (!validOrder())
        return list.indexOf(node);  // such a node has one child at most
    const int hit = getDataIndex(node, list, BSBM_EXACT);
    if (hit < 0)
        return -1;
    // Siblings with equal keys sit side by side: look for this very node.
    const CHpfTreeTableDataCompareTraits& order = siblingOrder(m_nChildSortOrder);
    // Both scans stop at the first unequal key. With equal keys at 2 to 4 and a hit at 3, the
    // order tried is 3, 2, 4.
    for (int i = hit; i >= 0 && order.compare(list.at(i).get(), node.get()) == 0; --i)
        if (list.at(i) == node)
            return i;
    for (int i = hit + 1; i < list.size() && order.compare(list.at(i).get(), node.get()) == 0; ++i)
        if (list.at(i) == node)
            return i;
    return -1;
}

int CHpfTreeTableData::insertIndex(const NodePtr& node, const QList<NodePtr>& list) const
{
    if (list.isEmpty() || !validOrder())
        return list.size();
    // An equal sibling counts as the place itself, so the new node goes before it: a second child
    // with the same key as an only child lands at index 0.
    return getDataIndex(node, list, BSBM_INSERT_INDEX);
}

void CHpfTreeTableData::insertShowing(const NodePtr& child)
{
    const int index = insertIndex(child, m_showingChildren);
    const bool atEnd = index == m_showingChildren.size();
    m_showingChildren.insert(index, child);
    if (!atEnd) {
        // A mark kept from a parent whose lists were emptied would give the
        // siblings two last children.
        child->m_bLast = false;
        return;
    }
    // The entry that was last until now gives up the mark, so that only the new end carries it.
    if (index > 0)
        m_showingChildren.at(index - 1)->m_bLast = false;
    child->m_bLast = true;
}

void CHpfTreeTableData::takeShowing(int index)
{
    // A copy, not a reference into the list, so the node stays valid after removeAt drops the
    // entry.
    const NodePtr child = m_showingChildren.at(index);
    if (index == m_showingChildren.size() - 1) {
        if (index > 0)
            m_showingChildren.at(index - 1)->m_bLast = true;
        child->m_bLast = false;
    }
    m_showingChildren.removeAt(index);
}

void CHpfTreeTableData::appendChild(NodePtr child)
{
    if (!child || findNode(child, m_children) >= 0)
        return;
    // A cycle would keep every node of it alive and hang every walk upwards.
    for (const CHpfTreeTableData* node = this; node; node = node->m_parent.get())
        if (node == child.get())
            return;
    if (!validOrder() && !m_children.isEmpty()) {
        Q_ASSERT_X(false, "CHpfTreeTableData::appendChild", "a second child needs child sort order 0 or 1");
        return;
    }
    const NodePtr self = weak_from_this().lock();
    if (!self)
        return;  // not owned by a shared_ptr: the child could not point back
    // Listed by two parents, a child would show twice.
    const NodePtr oldParent = child->m_parent;
    // The parent can already be this node when clear() emptied the lists but left the child's
    // pointer. The child is then simply listed again. An old parent that was cleared just returns
    // false from removeChild, and the pointer is overwritten below.
    if (oldParent && oldParent != self)
        oldParent->removeChild(child);
    child->m_parent = self;
    m_children.insert(insertIndex(child, m_children), child);
    if (child->m_bShow)
        insertShowing(child);
}

bool CHpfTreeTableData::removeChild(NodePtr child)
{
    // A hidden child must come off too, or the host could never break its
    // parent-child cycle.
    const int index = findNode(child, m_children);
    if (index < 0)
        return false;
    // The showing list has its own indexes: with children a, b, c and b hidden, c is at 2 in one
    // list and at 1 in the other. A hidden child gives -1 and leaves the last mark alone.
    const int showing = findNode(child, m_showingChildren);
    if (showing >= 0)
        takeShowing(showing);
    m_children.removeAt(index);
    // This node may be held only through the child: keep it alive to the end.
    const NodePtr self = child->m_parent;
    child->m_parent.reset();
    return true;
}

void CHpfTreeTableData::onChildShow(NodePtr child)
{
    // Only a child listed here can be among the showing children.
    if (findNode(child, m_children) < 0 || findNode(child, m_showingChildren) >= 0)
        return;
    insertShowing(child);
}

void CHpfTreeTableData::onChildHide(NodePtr child)
{
    const int index = findNode(child, m_showingChildren);
    if (index >= 0)
        takeShowing(index);
}

// Last marks stay on the children too; insertShowing sets them afresh when a shown child is linked
// again.
void CHpfTreeTableData::clear()
{
    m_children.clear();
    m_showingChildren.clear();
}

QStringList CHpfTreeTableData::getIndexFromName() const
{
    QStringList keys;
    // getKey is the host's non-const getter; it does not change the row.
    for (const CHpfTreeTableData* node = this; node; node = node->m_parent.get())
        keys.prepend(const_cast<CHpfTreeTableData*>(node)->getKey());
    return keys;
}

bool CHpfTreeTableData::checkLinks(QString* why) const
{
    auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    // Starting with this node in the set ends the walk at the first repeat, so a cyclic chain is
    // reported instead of looping forever.
    QSet<const CHpfTreeTableData*> seen{this};
    for (const CHpfTreeTableData* node = m_parent.get(); node; node = node->m_parent.get()) {
        if (seen.contains(node))
            return fail(QStringLiteral("the parent chain runs in a cycle"));
        seen.insert(node);
    }
    if (!validOrder() && m_children.size() > 1)
        return fail(QStringLiteral("more than one child without a valid child order"));
    const CHpfTreeTableDataCompareTraits& order = siblingOrder(m_nChildSortOrder);
    QList<NodePtr> shown;
    for (int i = 0; i < m_children.size(); ++i) {
        const NodePtr& child = m_children.at(i);
        if (!child)
            return fail(QStringLiteral("null child at %1").arg(i));
        if (child->m_parent.get() != this)
            return fail(QStringLiteral("child %1 points to another parent").arg(i));
        // Only a strictly greater predecessor fails, because siblings with equal keys are allowed
        // in either order.
        if (i > 0 && validOrder() && order.compare(m_children.at(i - 1).get(), child.get()) > 0)
            return fail(QStringLiteral("children out of order at %1").arg(i));
        if (child->m_bShow)
            shown.append(child);
    }
    // The lists compare by pointer and position, so a missing, extra, repeated or misplaced entry
    // fails here, even one whose key matches.
    if (shown != m_showingChildren)
        return fail(QStringLiteral("the showing children are not the shown children in order"));
    for (int i = 0; i < m_showingChildren.size(); ++i)
        if (m_showingChildren.at(i)->m_bLast != (i == m_showingChildren.size() - 1))
            return fail(QStringLiteral("last mark wrong at showing child %1").arg(i));
    return true;
}

} // namespace UW
