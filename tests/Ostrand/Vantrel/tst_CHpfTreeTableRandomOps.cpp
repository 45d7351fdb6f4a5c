// Random host sessions on the tree bookkeeping, checked after every step
// against a plain reference tree of which rows show and in which order.

#include <random>

#include <QMap>
#include <QSet>
#include <QVector>

#include "CBaseTableColumnVHeaderDelegate.h"
#include "CHpfTableModelCompareTraits.h"
#include "CHpfTreeTableNodes.h"
#include "TreeTestRows.h"
#include "VantrelTest.h"

using namespace TreeTest;
using UW::CBaseTableColumnVHeaderDelegate;
using UW::CHpfTreeTableNodes;

namespace {

// Where the table keeps a node: nowhere, in the model, or waiting in the
// hidden map.
enum EWhere
{
    W_NONE,
    W_MODEL,
    W_WAITING
};

// A fresh record is shown and expanded but not yet in the table. A node in the model always has
// show set, while a waiting one may have it either way: set if an ancestor was folded, cleared if
// it was hidden itself.
struct CRefNode
{
    QString parent;  // empty for a root
    // Kept in the order of insertion; sortedChildren() orders them when the rows are read.
    QStringList children;
    bool show = true;
    bool expanded = true;
    EWhere where = W_NONE;
};

// The reference: the tree table's rules on plain records, one function per
// operation, written from its documented behaviour.
class CReference
{
public:
    explicit CReference(int order) : m_nOrder(order) {}

    // The record stays W_NONE until update() places it. The parent must already have a record, or
    // operator[] would create a stray root.
    void add(const QString& key, const QString& parent)
    {
        m_nodes[key].parent = parent;
        if (!parent.isEmpty())
            m_nodes[parent].children << key;
    }
    // The node and its subtree leave the table; the host then detaches them.
    void remove(const QString& key)
    {
        if (!m_nodes.contains(key) || m_nodes[key].where == W_NONE)
            return;
        // Read before drop() erases the record. Only the top node needs unlinking from its parent,
        // as the records below it go as well.
        const QString parent = m_nodes[key].parent;
        if (!parent.isEmpty())
            m_nodes[parent].children.removeOne(key);
        drop(key);
    }

    // Ignored for a node that is out of the model, already expanded or childless. The key must be
    // known, since the lookup would otherwise create a record; doStep() checks that first.
    void expand(const QString& key)
    {
        CRefNode& n = m_nodes[key];
        if (n.where != W_MODEL || n.expanded || n.children.isEmpty())
            return;
        // Set before the children are shown, because noRecursiveShow() asks parentExpanded() and
        // would leave them waiting under a node that still counts as folded.
        n.expanded = true;
        for (const QString& c : n.children)
            if (m_nodes[c].show)
                recursiveShow(c);
    }
    void fold(const QString& key)
    {
        CRefNode& n = m_nodes[key];
        if (n.where != W_MODEL || !n.expanded || n.children.isEmpty())
            return;
        n.expanded = false;
        // Passing false keeps the show marks, so a later expand can tell children that were folded
        // away from those that were hidden.
        for (const QString& c : n.children)
            recursiveHide(c, false);
    }
    // For a node in the model, recursive hiding marks the whole subtree. For one that already
    // waits, just its own mark is cleared, whatever recursive says, and its descendants keep
    // theirs.
    void hide(const QString& key, bool recursive)
    {
        if (m_nodes[key].where == W_MODEL) {
            if (recursive)
                recursiveHide(key, true);
            else
                noRecursiveHide(key, true);
        }
        // A node waiting hidden (folded away) is marked too.
        if (m_nodes[key].where == W_WAITING)
            m_nodes[key].show = false;
    }
    void show(const QString& key, bool recursive)
    {
        if (m_nodes[key].where != W_WAITING)
            return;
        if (recursive)
            recursiveShow(key);
        else
            noRecursiveShow(key);
    }
    // A node outside the model is placed itself. One inside it brings in children that are new,
    // while children already waiting stay where they are because place() does not release them.
    void update(const QString& key)
    {
        CRefNode& n = m_nodes[key];
        if (n.where != W_MODEL) {
            place(key);
            return;
        }
        if (!n.expanded || !parentExpanded(key))
            return;
        for (const QString& c : n.children)
            if (m_nodes[c].where != W_MODEL)
                place(c);
    }

    // The rows in the model, in tree order.
    QStringList rows() const
    {
        QStringList out;
        for (const QString& root : sortedChildren(QString()))
            walk(root, out);
        return out;
    }
    // QMap iterates in key order, the same order hiddenKeys() produces, so the two lists can be
    // compared directly.
    QStringList waiting() const
    {
        QStringList out;
        for (auto it = m_nodes.cbegin(); it != m_nodes.cend(); ++it)
            if (it->where == W_WAITING)
                out << it.key();
        return out;
    }
    QStringList keys() const { return m_nodes.keys(); }
    // value() returns a default record for an unknown key, whose W_NONE makes the answer false
    // without inserting anything.
    bool isKnown(const QString& key) const { return m_nodes.value(key).where != W_NONE; }

private:
    // Climbs from the parent to the root, leaving out the node's own fold state. Hidden ancestors
    // do not count, so a row may stand in the model below a node hidden without recursion.
    bool parentExpanded(const QString& key) const
    {
        for (QString p = m_nodes[key].parent; !p.isEmpty(); p = m_nodes[p].parent)
            if (!m_nodes[p].expanded)
                return false;
        return true;
    }
    // The mark is set even if a folded ancestor keeps the node out. It goes on waiting and enters
    // when that ancestor expands.
    void noRecursiveShow(const QString& key)
    {
        m_nodes[key].show = true;
        if (parentExpanded(key))
            m_nodes[key].where = W_MODEL;
    }
    void noRecursiveHide(const QString& key, bool mark)
    {
        if (mark)
            m_nodes[key].show = false;
        m_nodes[key].where = W_WAITING;
    }
    // Folded nodes need no test here. If A1 is folded below an expanded A, A1 enters, and its
    // children are visited but left waiting by the ancestor check.
    void recursiveShow(const QString& key)
    {
        noRecursiveShow(key);
        for (const QString& c : m_nodes[key].children)
            if (m_nodes[c].show)
                recursiveShow(c);
    }
    void recursiveHide(const QString& key, bool mark)
    {
        noRecursiveHide(key, mark);
        for (const QString& c : m_nodes[key].children)
            recursiveHide(c, mark);
    }
    // A node the model does not hold: it enters when it is shown under
    // expanded ancestors and does not wait hidden; otherwise it waits.
    void place(const QString& key)
    {
        CRefNode& n = m_nodes[key];
        // A node that already waits stays waiting even if it is shown and its ancestors are
        // expanded. Updates thus never undo a hide; that takes show() or an expand.
        if (n.where == W_WAITING || !n.show || !parentExpanded(key)) {
            n.where = W_WAITING;
            return;
        }
        n.where = W_MODEL;
        if (!n.expanded)
            return;
        for (const QString& c : n.children)
            if (m_nodes[c].where != W_MODEL)
                place(c);
    }
    void drop(const QString& key)
    {
        // Copied because the next line destroys the record that owns the list.
        const QStringList children = m_nodes[key].children;
        m_nodes.remove(key);
        for (const QString& c : children)
            drop(c);
    }
    QStringList sortedChildren(const QString& parent) const
    {
        QStringList keys;
        // An empty parent asks for the roots, which are kept in no list and are found by scanning
        // the records.
        if (parent.isEmpty()) {
            for (auto it = m_nodes.cbegin(); it != m_nodes.cend(); ++it)
                if (it->parent.isEmpty())
                    keys << it.key();
        } else {
            keys = m_nodes[parent].children;
        }
        const int order = m_nOrder;
        // Shorter keys sort first in ascending order: n7919 comes before n15838, although a plain
        // text comparison would put n15838 first. Any order other than 0 reverses this.
        std::sort(keys.begin(), keys.end(), [order](const QString& a, const QString& b) {
            const int r = UW::compareKeysLengthFirst(a, b);
            return order == 0 ? r < 0 : r > 0;
        });
        return keys;
    }
    void walk(const QString& key, QStringList& out) const
    {
        // The children are walked even if this node has no row, so rows below a node hidden
        // without recursion are still listed.
        if (m_nodes[key].where == W_MODEL)
            out << key;
        for (const QString& c : sortedChildren(key))
            walk(c, out);
    }

    int m_nOrder;
    QMap<QString, CRefNode> m_nodes;
};

// The tree table's parts without the widget: a model sorted by the tree
// column through its tree-name delegate, as the table sets them up.
struct CSession
{
    // The delegate is attached and given its order before the model sorts by column 0, and the
    // nodes are connected last, to a model already set up.
    explicit CSession(int order) : ref(order)
    {
        model.setColumnDelegate(0, &delegate);
        delegate.setSortOrder(order);
        model.sortByColumnID(0, order);
        nodes.setModel(&model);
        nodes.setDelegate(&delegate);
    }
    // The model is declared before the delegate and so outlives it; both links to the delegate are
    // cut here while it still exists.
    ~CSession()
    {
        nodes.setDelegate(nullptr);
        model.setColumnDelegate(0, nullptr);
    }

    CTreeModel model;
    CBaseTableColumnVHeaderDelegate delegate;
    CHpfTreeTableNodes nodes;
    QMap<QString, NodePtr> tree;  // the nodes still in the table's tree
    CReference ref;
};

} // namespace

class tst_CHpfTreeTableRandomOps : public QObject
{
    Q_OBJECT

    // The host's steps, each done on the table and on the reference.
    enum EStep
    {
        S_APPEND,
        S_REMOVE,
        S_EXPAND,
        S_FOLD,
        S_HIDE,
        S_HIDE_NR,
        S_SHOW,
        S_SHOW_NR,
        S_UPDATE,
        S_FEED,
        S_COUNT
    };

    // The names follow the order of EStep and must be changed along with it. S_COUNT has no entry
    // and is never drawn.
    static const char* stepName(int step)
    {
        static const char* const names[] = {"append", "remove", "expand", "fold", "hide",
                                            "hideNR", "show",   "showNR", "update", "feed"};
        return names[step];
    }

    // Returns the step's text for the failure log.
    static QString doStep(CSession& s, std::mt19937& random, int& nextKey)
    {
        const QStringList keys = s.ref.keys();
        // About one pick in twenty gives x0 to x6. Real keys start with n, so these never name an
        // existing node.
        auto pick = [&]() {
            // Now and then a key the table has never seen.
            if (keys.isEmpty() || random() % 20 == 0)
                return QStringLiteral("x%1").arg(random() % 7);
            return keys.at(int(random() % unsigned(keys.size())));
        };
        // With 20 keys a drawn remove turns into an append; above 80 an append turns into a
        // remove. Below 6 every step appends.
        int step = int(random() % S_COUNT);
        // Grow to a few dozen nodes, then hold about there.
        if (keys.size() < 6 || (step == S_REMOVE && keys.size() < 30))
            step = S_APPEND;
        else if (step == S_APPEND && keys.size() > 80)
            step = S_REMOVE;
        const QString key = pick();
        switch (step) {
        // Successive keys are n7919, n15838, n23757 and so on; the 13th wraps round to n2947. As
        // 7919 and 100000 share no factor, no key repeats within a session.
        case S_APPEND: {
            // Keys of varied length, so that the length-first order matters.
            const QString child = QStringLiteral("n%1").arg(nextKey++ * 7919 % 100000);
            const QString parent = keys.isEmpty() || random() % 6 == 0 ? QString() : keys.at(int(random() % unsigned(keys.size())));
            const NodePtr n = node(child);
            s.tree.insert(child, n);
            s.ref.add(child, parent);
            if (!parent.isEmpty()) {
                // Linked before the feed, so that the table can find the new node's ancestors and
                // decide whether it enters or waits.
                s.tree[parent]->appendChild(n);
                s.nodes.updateVHeaderNoRecursive(s.tree[parent]);  // it has children now
            }
            s.nodes.updateData(n);
            s.ref.update(child);
            return QStringLiteral("append %1 under %2").arg(child, parent.isEmpty() ? QStringLiteral("-") : parent);
        }
        case S_REMOVE:
            if (s.tree.contains(key)) {
                // The host removes the node from the table, then detaches it.
                const bool known = s.ref.isKnown(key);
                // The table is told while the node is still linked. Whether the reference knew the
                // key was read beforehand, because its remove() erases the record.
                s.nodes.removeDataByKey(key);
                s.ref.remove(key);
                if (known) {
                    const NodePtr n = s.tree.value(key);
                    if (const UW::CHpfTreeTableData::NodePtr parent = n->parent())
                        parent->removeChild(n);
                    // Works as a stack: the subtree's nodes leave the session's map one by one,
                    // and the children of each are queued before it is released.
                    QStringList gone{key};
                    while (!gone.isEmpty()) {
                        const NodePtr g = s.tree.take(gone.takeLast());
                        for (const UW::CHpfTreeTableData::NodePtr& c : g->children())
                            gone << c->getKey();
                    }
                }
            } else {
                s.nodes.removeDataByKey(key);
            }
            break;
        case S_EXPAND:
            s.nodes.expandItem(key);
            // Unknown keys go to the table, which must ignore them, but not to the reference,
            // whose lookup would add a record for them.
            if (s.tree.contains(key))
                s.ref.expand(key);
            break;
        case S_FOLD:
            s.nodes.foldItem(key);
            if (s.tree.contains(key))
                s.ref.fold(key);
            break;
        case S_HIDE:
        case S_HIDE_NR:
            if (step == S_HIDE)
                s.nodes.hideItem(key);
            else
                s.nodes.hideItemNoRecursive(key);
            if (s.tree.contains(key))
                s.ref.hide(key, step == S_HIDE);
            break;
        case S_SHOW:
        case S_SHOW_NR:
            if (step == S_SHOW)
                s.nodes.showItem(key);
            else
                s.nodes.showItemNoRecursive(key);
            if (s.tree.contains(key))
                s.ref.show(key, step == S_SHOW);
            break;
        case S_UPDATE:
        case S_FEED:
            if (!s.tree.contains(key))
                break;  // the host feeds only its own nodes
            if (step == S_UPDATE)
                s.nodes.updateData(s.tree[key]);
            else
                s.nodes.updateDatas({s.tree[key]});
            s.ref.update(key);
            break;
        }
        return QStringLiteral("%1 %2").arg(QLatin1String(stepName(step)), key);
    }

    // Looks up just the keys still in the tree. A hidden row left over from a removed node would
    // be missed here, which is why the caller compares hiddenSize() too.
    static QStringList hiddenKeys(const CSession& s)
    {
        QStringList out;
        for (const QString& key : s.tree.keys())
            if (s.model.getHiddenDataByKey(key))
                out << key;
        return out;
    }

private slots:
    void cleanup() { releaseNodes(); }

    void matchesTheReference_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("order");
        // Four seeds in both sort orders make eight sessions of 3000 steps.
        for (unsigned seed : {1u, 2u, 3u, 4u})
            for (int order : {0, 1})
                QTest::addRow("seed %u, order %d", seed, order) << seed << order;
    }

    void matchesTheReference()
    {
        QFETCH(unsigned, seed);
        QFETCH(int, order);
        // The standard fixes the output of std::mt19937 for a given seed, and the steps are drawn
        // with plain remainders, so a failing row can be replayed.
        std::mt19937 random(seed);
        CSession s(order);
        int nextKey = 1;
        QStringList log;
        for (int i = 0; i < 3000; ++i) {
            // The last twelve steps are kept for the failure message.
            log << doStep(s, random, nextKey);
            if (log.size() > 12)
                log.removeFirst();
            const QString where = QStringLiteral("step %1 (last steps: %2)").arg(i).arg(log.join(QLatin1String("; ")));
            QString why;
            QVERIFY2(s.model.checkInvariants(&why, true), qPrintable(why + QLatin1String(" at ") + where));
            QVERIFY2(s.nodes.checkConsistency(&why), qPrintable(why + QLatin1String(" at ") + where));
            // Compared unsorted, so a right row in the wrong place fails as well.
            QVERIFY2(s.model.visibleKeys() == s.ref.rows(),
                     qPrintable(QStringLiteral("rows %1, expected %2 at %3")
                                    .arg(s.model.visibleKeys().join(' '), s.ref.rows().join(' '), where)));
            QVERIFY2(hiddenKeys(s) == s.ref.waiting() && s.model.hiddenSize() == s.ref.waiting().size(),
                     qPrintable(QStringLiteral("hidden %1 (%2), expected %3 at %4")
                                    .arg(hiddenKeys(s).join(' '))
                                    .arg(s.model.hiddenSize())
                                    .arg(s.ref.waiting().join(' '), where)));
            // Every node in the tree has exactly one status, whether it shows or waits, and a
            // removed node leaves none.
            QVERIFY2(s.delegate.getStatusMap().keys() == s.tree.keys(),
                     qPrintable(QStringLiteral("%1 statuses for %2 nodes at %3")
                                    .arg(s.delegate.getStatusMap().size())
                                    .arg(s.tree.size())
                                    .arg(where)));
        }
    }
};

VANTREL_TEST_MAIN(tst_CHpfTreeTableRandomOps)
#include "tst_CHpfTreeTableRandomOps.moc"
