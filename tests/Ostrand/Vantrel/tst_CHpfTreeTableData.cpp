// VANTREL_TSAN_SAFE: no threads at all; widget-free tree-row tests.
#include <algorithm>
#include <QHash>

#include <random>

#include <boost/weak_ptr.hpp>

#include "CHpfTreeTableDataCompareTraits.h"
#include "TreeTestRows.h"
#include "VantrelTest.h"

using namespace TreeTest;
using UW::CHpfTreeTableDataCompareTraits;

namespace {

// A macro rather than a function, because QVERIFY2 reports its own source line and returns from
// the function it stands in. A helper function would only return to the test, which would then run
// on with broken links. The do-while makes it one statement, so it can follow a for without
// braces.
#define VERIFY_LINKS(n)                                    \
    do {                                                   \
        QString why;                                       \
        QVERIFY2((n)->checkLinks(&why), qPrintable(why));  \
    } while (0)

// A parent with children appended in the given order; a key ending in '-'
// is appended hidden (the '-' is dropped).
NodePtr family(int order, const QStringList& keys)
{
    NodePtr parent = node(QStringLiteral("P"), order);
    // Takes the key by value, since the hidden marker is cut off the local copy and the caller's
    // list stays as it was.
    for (QString key : keys) {
        const bool hidden = key.endsWith('-');
        if (hidden)
            key.chop(1);
        // The show flag is set before the append, so a hidden child enters the parent as hidden.
        // Appending first would test a different path, show and then hide, which
        // hideAndShowMoveTheMark covers.
        NodePtr child = node(key);
        if (hidden)
            child->setShow(false);
        parent->appendChild(child);
    }
    return parent;
}

// Gives the first child in sibling order with this key, or null if there is none. With equal keys
// it can't reach the later ones, so equalKeysKeptApart holds its nodes directly.
TreePtr childByKey(const TreePtr& parent, const QString& key)
{
    for (const TreePtr& c : parent->children())
        if (c->getKey() == key)
            return c;
    return TreePtr();
}

} // namespace

// Tests the links of a tree node: its full child list, the list of showing children, the pointer
// up to the parent and the last mark. A slot with a matching _data slot runs once for each row of
// that table. The usual pattern is to build a small family, change it, run VERIFY_LINKS and then
// compare keys and marks.
class tst_CHpfTreeTableData : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, also when a check has failed
    // and returned early.
    void cleanup() { releaseNodes(); }

    void compareTraits_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("a");  // "" for a null row
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("flags");  // both rows carry the order flag
        QTest::addColumn<int>("sign");
        // A null row goes before a real one when ascending, and order 1 turns this round like any
        // other result.
        QTest::newRow("null first ascending") << 0 << "" << "a" << false << -1;
        QTest::newRow("null first descending") << 1 << "" << "a" << false << 1;
        QTest::newRow("null second ascending") << 0 << "a" << "" << false << 1;
        QTest::newRow("null second descending") << 1 << "a" << "" << false << -1;
        // Length is compared before text: "z" has one character and "aa" has two, so "z" comes
        // first although it is later in the alphabet.
        QTest::newRow("shorter first ascending") << 0 << "z" << "aa" << false << -1;
        QTest::newRow("shorter last descending") << 1 << "z" << "aa" << false << 1;
        QTest::newRow("same length by text") << 0 << "ab" << "ac" << false << -1;
        QTest::newRow("same length descending") << 1 << "ab" << "ac" << false << 1;
        // Characters compare by code: "B" is 66 and "a" is 97, so "B" comes first. A compare that
        // ignored case would give the opposite sign.
        QTest::newRow("case counts") << 0 << "B" << "a" << false << -1;
        QTest::newRow("equal") << 1 << "ab" << "ab" << false << 0;
        // Same keys and order as "shorter last descending", but with both flags set the order
        // argument no longer counts and the sign changes from 1 to -1.
        QTest::newRow("flagged stay ascending") << 1 << "z" << "aa" << true << -1;
        // The comparator takes 7 like 1. A node is stricter about its child order, as
        // invalidChildOrder shows.
        QTest::newRow("any other order is descending") << 7 << "z" << "aa" << false << 1;
    }
    void compareTraits()
    {
        QFETCH(int, order);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, flags);
        QFETCH(int, sign);
        NodePtr na = a.isEmpty() ? NodePtr() : node(a);
        NodePtr nb = b.isEmpty() ? NodePtr() : node(b);
        // A table row with flags set must name two real nodes, because both pointers are
        // dereferenced here.
        if (flags) {
            na->m_bOrderFlag = true;
            nb->m_bOrderFlag = true;
        }
        const int r = CHpfTreeTableDataCompareTraits(order).compare(na, nb);
        // Only the sign of the result is compared, so the comparator may return any negative or
        // positive number.
        QCOMPARE(r < 0 ? -1 : (r > 0 ? 1 : 0), sign);
    }

    // Flagged and unflagged children under a descending parent: one order
    // whatever order they come in (flagged ones first, ascending).
    void mixedOrderFlagsUnderDescendingParent()
    {
        QStringList keys{"a", "c", "b", "dd"};
        // next_permutation stops after the last arrangement in sorted order, so the loop must
        // start from the first one to see all 24.
        std::sort(keys.begin(), keys.end());
        do {
            NodePtr parent = node(QStringLiteral("P"), 1);
            for (const QString& key : keys) {
                NodePtr child = node(key);
                // The flag is set before the append, since the child's place among its siblings is
                // chosen while it is being appended.
                child->m_bOrderFlag = key == "a" || key == "b";
                parent->appendChild(child);
            }
            // "a" and "b" are flagged, so they lead in ascending order. The other two follow the
            // parent's descending order, where the longer "dd" goes before "c".
            QCOMPARE(keysOf(parent->children()), (QStringList{"a", "b", "dd", "c"}));
        } while (std::next_permutation(keys.begin(), keys.end()));
    }

    // Children are kept in sibling order whatever order they come in.
    void siblingOrder_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("flags");
        QTest::addColumn<QStringList>("appended");
        QTest::addColumn<QStringList>("children");
        const QStringList mixed{"bb", "a", "ccc", "ab", "b"};
        // The one-character keys "a" and "b" come first, then "ab" and "bb", then "ccc". Plain
        // text order would have put "ab" before "b".
        QTest::newRow("ascending") << 0 << false << mixed << QStringList{"a", "b", "ab", "bb", "ccc"};
        QTest::newRow("descending") << 1 << false << mixed << QStringList{"ccc", "bb", "ab", "b", "a"};
        QTest::newRow("flagged under descending") << 1 << true << mixed << QStringList{"a", "b", "ab", "bb", "ccc"};
    }
    void siblingOrder()
    {
        QFETCH(int, order);
        QFETCH(bool, flags);
        QFETCH(QStringList, appended);
        QFETCH(QStringList, children);
        NodePtr parent = node(QStringLiteral("P"), order);
        for (const QString& key : appended) {
            NodePtr child = node(key);
            child->m_bOrderFlag = flags;
            parent->appendChild(child);
            // Checked after every append, so that a bad state halfway is seen even if a later
            // append would mend it.
            VERIFY_LINKS(parent);
        }
        QCOMPARE(keysOf(parent->children()), children);
        // No child is hidden here, so the full list and the showing list must agree, and the mark
        // belongs to the last key of both.
        QCOMPARE(keysOf(parent->showingChildren()), children);
        QCOMPARE(parent->lastShowingChild()->getKey(), children.last());
        QCOMPARE(lastMarked(parent), QStringList{children.last()});
    }

    // The last showing child holds the last mark.
    void lastMarkOnAppend_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("appended");  // '-': hidden
        QTest::addColumn<QStringList>("children");
        QTest::addColumn<QStringList>("showing");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("first shown child") << 0 << QStringList{"a"} << QStringList{"a"} << QStringList{"a"}
                                           << QStringList{"a"};
        QTest::newRow("second after takes it") << 0 << QStringList{"a", "b"} << QStringList{"a", "b"}
                                               << QStringList{"a", "b"} << QStringList{"b"};
        // "a" arrives second but sorts before "b", so it must not take the mark just for being the
        // newest child.
        QTest::newRow("second before does not") << 0 << QStringList{"b", "a"} << QStringList{"a", "b"}
                                                << QStringList{"a", "b"} << QStringList{"b"};
        // Under order 1 "b" goes to the front. "a" is still at the end and keeps the mark it got
        // as the first child.
        QTest::newRow("descending: second after in key does not") << 1 << QStringList{"a", "b"}
                                                                  << QStringList{"b", "a"} << QStringList{"b", "a"}
                                                                  << QStringList{"a"};
        // The hidden "b" is last in the full list, yet the mark stays on "a", because it follows
        // the showing list.
        QTest::newRow("hidden child enters children only") << 0 << QStringList{"a", "b-"} << QStringList{"a", "b"}
                                                           << QStringList{"a"} << QStringList{"a"};
        QTest::newRow("hidden only child takes no mark") << 0 << QStringList{"a-"} << QStringList{"a"}
                                                         << QStringList{} << QStringList{};
    }
    void lastMarkOnAppend()
    {
        QFETCH(int, order);
        QFETCH(QStringList, appended);
        QFETCH(QStringList, children);
        QFETCH(QStringList, showing);
        QFETCH(QStringList, marked);
        NodePtr parent = family(order, appended);
        VERIFY_LINKS(parent);
        QCOMPARE(keysOf(parent->children()), children);
        QCOMPARE(keysOf(parent->showingChildren()), showing);
        QCOMPARE(parent->showingChildrenNum(), showing.size());
        QCOMPARE(lastMarked(parent), marked);
    }

    // A child that was last under a parent whose lists were emptied takes
    // no mark where it lands before the end, shown at once or later.
    void formerLastChildLandingBeforeTheEnd_data()
    {
        QTest::addColumn<bool>("hiddenFirst");
        QTest::newRow("appended shown") << false;
        QTest::newRow("appended hidden, then shown") << true;
    }
    void formerLastChildLandingBeforeTheEnd()
    {
        QFETCH(bool, hiddenFirst);
        NodePtr from = family(0, {"a", "c"});
        const TreePtr c = childByKey(from, "c");
        // The test proves something only if the child really carries the mark when it leaves, so
        // this is checked first.
        QVERIFY(c->isLast());
        // This empties the lists of the old parent, but the child still points up to it. The
        // append below therefore meets a child whose parent no longer lists it.
        from->clear();

        NodePtr to = family(0, {"d"});
        // Hiding it before the append moves the decision about the mark from appendChild to the
        // later setShow(true). Both ways must end with the mark on "d" alone.
        if (hiddenFirst)
            c->setShow(false);
        to->appendChild(c);
        if (hiddenFirst)
            c->setShow(true);
        VERIFY_LINKS(to);
        QCOMPARE(keysOf(to->showingChildren()), (QStringList{"c", "d"}));
        QCOMPARE(lastMarked(to), QStringList{"d"});
    }

    // Hiding the last showing child hands the mark to the one before it;
    // showing one at the end takes it back.
    void hideAndShowMoveTheMark()
    {
        NodePtr parent = family(0, {"a", "b", "c"});
        VERIFY_LINKS(parent);
        const TreePtr a = childByKey(parent, "a"), b = childByKey(parent, "b"), c = childByKey(parent, "c");
        // A child in the middle leaves the showing list and the mark does not move.
        b->setShow(false);
        VERIFY_LINKS(parent);
        QCOMPARE(lastMarked(parent), QStringList{"c"});
        // The mark must pass over "b", which is hidden by now, and reach "a". Taking the neighbour
        // in the full list would be wrong here.
        c->setShow(false);
        VERIFY_LINKS(parent);
        QCOMPARE(lastMarked(parent), QStringList{"a"});
        a->setShow(false);
        VERIFY_LINKS(parent);
        QCOMPARE(lastMarked(parent), QStringList{});
        QVERIFY(!parent->lastShowingChild());
        QCOMPARE(keysOf(parent->children()), (QStringList{"a", "b", "c"}));
        // "b" is now the one showing child, so it takes the mark although "c" stands behind it in
        // the full list.
        b->setShow(true);
        VERIFY_LINKS(parent);
        QCOMPARE(lastMarked(parent), QStringList{"b"});
        // "a" comes back in front of "b", so showing a child does not by itself bring the mark.
        a->setShow(true);
        VERIFY_LINKS(parent);
        QCOMPARE(lastMarked(parent), QStringList{"b"});
        c->setShow(true);
        VERIFY_LINKS(parent);
        QCOMPARE(lastMarked(parent), QStringList{"c"});
        // Showing twice does not list it twice.
        parent->onChildShow(c);
        VERIFY_LINKS(parent);
        QCOMPARE(parent->showingChildrenNum(), 3);
    }

    // Any child detaches, shown or hidden; only a showing one moves the mark.
    void removeChild_data()
    {
        QTest::addColumn<QStringList>("appended");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QStringList>("children");
        QTest::addColumn<QStringList>("marked");
        QTest::newRow("last showing child") << QStringList{"a", "b", "c"} << "c" << QStringList{"a", "b"}
                                            << QStringList{"b"};
        QTest::newRow("middle showing child") << QStringList{"a", "b", "c"} << "b" << QStringList{"a", "c"}
                                              << QStringList{"c"};
        // "c" is hidden and "b" already holds the mark, so taking "c" out must leave the mark
        // where it is.
        QTest::newRow("hidden child") << QStringList{"a", "b", "c-"} << "c" << QStringList{"a", "b"}
                                      << QStringList{"b"};
        QTest::newRow("hidden only child") << QStringList{"a-"} << "a" << QStringList{} << QStringList{};
        QTest::newRow("only child") << QStringList{"a"} << "a" << QStringList{} << QStringList{};
    }
    void removeChild()
    {
        QFETCH(QStringList, appended);
        QFETCH(QString, removed);
        QFETCH(QStringList, children);
        QFETCH(QStringList, marked);
        NodePtr parent = family(0, appended);
        VERIFY_LINKS(parent);
        // This handle keeps the child alive past its removal, so that its cleared parent and mark
        // can still be read.
        TreePtr child = childByKey(parent, removed);
        QVERIFY(parent->removeChild(child));
        VERIFY_LINKS(parent);
        QCOMPARE(keysOf(parent->children()), children);
        QCOMPARE(lastMarked(parent), marked);
        QVERIFY(!child->parent());
        QVERIFY(!child->isLast());
        // Nothing holds the child any more: the cycle is broken.
        boost::weak_ptr<UW::CHpfTreeTableData> watch = child;
        // The handles inside family() ended with that call and the parent has let go, so this
        // drops the last reference. A leftover link would keep the weak pointer from expiring.
        child.reset();
        QVERIFY(watch.expired());
    }

    // Each refusal must return false and change nothing on either side.
    void removeChildRefusesNonChildren()
    {
        NodePtr parent = family(0, {"a", "b"});
        VERIFY_LINKS(parent);
        NodePtr other = family(0, {"a"});
        QVERIFY(!parent->removeChild(TreePtr()));
        QVERIFY(!parent->removeChild(node("a")));               // an equal key, another node
        QVERIFY(!parent->removeChild(other->firstChild()));     // a child of another parent
        QCOMPARE(keysOf(parent->children()), (QStringList{"a", "b"}));
        // Refusing must not touch the stranger's pointer up either: it still names its own parent.
        QCOMPARE(other->firstChild()->parent().get(), other.get());
        VERIFY_LINKS(parent);
        VERIFY_LINKS(other);
    }

    // Siblings with equal keys are told apart by identity.
    void equalKeysKeptApart()
    {
        // The comparator finds these three children equal, so a search by order can't tell which
        // one is meant.
        NodePtr parent = node("P");
        NodePtr first = node("k"), second = node("k"), third = node("k");
        parent->appendChild(first);
        parent->appendChild(second);
        parent->appendChild(third);
        VERIFY_LINKS(parent);
        QCOMPARE(parent->size(), 3);
        // Of three equal rows the middle one must leave the showing list, not a neighbour. With
        // "first" removed below, "third" is then the only one showing.
        second->setShow(false);
        VERIFY_LINKS(parent);
        QVERIFY(parent->removeChild(first));
        VERIFY_LINKS(parent);
        QCOMPARE(parent->size(), 2);
        // contains() compares the pointers, so the equal keys of the two remaining children do not
        // count as a match.
        QVERIFY(!parent->children().contains(first));
        QCOMPARE(parent->showingChildren(), QList<TreePtr>{third});
    }

    // A cycle is refused: the node itself or any ancestor.
    void appendChildRefusesCycles_data()
    {
        QTest::addColumn<int>("childDepth");  // the appended node's depth in the chain r - a - b - c
        // Depth 3 is "c", to which the node is appended, depth 2 is its parent "b" and depth 0 is
        // the root.
        QTest::newRow("itself") << 3;
        QTest::newRow("parent") << 2;
        QTest::newRow("root") << 0;
    }
    void appendChildRefusesCycles()
    {
        QFETCH(int, childDepth);
        QList<NodePtr> chain{node("r"), node("a"), node("b"), node("c")};
        for (int i = 1; i < chain.size(); ++i)
            chain[i - 1]->appendChild(chain[i]);
        // If this were accepted, a walk up the parents would go round for ever.
        chain.last()->appendChild(chain[childDepth]);
        for (const NodePtr& n : chain)
            VERIFY_LINKS(n);
        QVERIFY(chain.last()->isEmpty());
        QVERIFY(!chain.first()->parent());
        QCOMPARE(chain.last()->level(), 3);
        // The full path also shows that a refused node did not leave its old parent first. In the
        // "parent" row "b" would otherwise lose its link to "a".
        QCOMPARE(chain.last()->getIndexFromName(), (QStringList{"r", "a", "b", "c"}));
    }

    // A child with another parent leaves it first, handing its mark back there.
    void appendChildMovesFromOtherParent()
    {
        NodePtr from = family(0, {"a", "c"});
        NodePtr to = family(0, {"b"});
        const TreePtr c = childByKey(from, "c");
        // No removeChild is needed before this, as the append detaches the child from the old
        // parent itself. The mark falls back to "a" there, and "c" takes the new parent's mark
        // because it lands after "b".
        to->appendChild(c);
        VERIFY_LINKS(from);
        VERIFY_LINKS(to);
        QCOMPARE(keysOf(from->children()), QStringList{"a"});
        QCOMPARE(lastMarked(from), QStringList{"a"});
        QCOMPARE(keysOf(to->children()), (QStringList{"b", "c"}));
        QCOMPARE(lastMarked(to), QStringList{"c"});
        QCOMPARE(c->parent().get(), to.get());
        // Appending again to the same parent changes nothing.
        to->appendChild(c);
        VERIFY_LINKS(to);
        QCOMPARE(to->size(), 2);
        // A null child is ignored.
        to->appendChild(TreePtr());
        QCOMPARE(to->size(), 2);
    }

    // No shared pointer owns a parent on the stack, so its children could not hold it through one.
    // The append leaves both sides unlinked.
    void appendChildNeedsAnOwnedParent()
    {
        CNode parent(QStringLiteral("stack"));
        NodePtr child = node("a");
        parent.appendChild(child);
        QVERIFY(parent.isEmpty());
        QVERIFY(!child->parent());
    }

    // A node whose child order is neither 0 nor 1 takes one child; its
    // searches answer -1.
    void invalidChildOrder()
    {
        NodePtr parent = node("P", 2);
        NodePtr a = node("a"), b = node("b");
        // Order 0 or 1 would answer 0 for an empty list, as in the "empty" row of
        // getDataIndex_data. Here even that is -1, and appendChild still has to take the first
        // child.
        QCOMPARE(parent->getDataIndex(a, parent->children(), UW::BSBM_INSERT_INDEX), -1);
        parent->appendChild(a);
        VERIFY_LINKS(parent);
        QCOMPARE(parent->children(), QList<TreePtr>{a});
        QCOMPARE(lastMarked(parent), QStringList{"a"});
        // The child is in the list, yet the search does not find it. Hiding, showing and removing
        // it below must work all the same.
        QCOMPARE(parent->getDataIndex(a, parent->children(), UW::BSBM_EXACT), -1);
        QCOMPARE(parent->getDataIndex(b, parent->children(), UW::BSBM_INSERT_INDEX), -1);
        a->setShow(false);
        VERIFY_LINKS(parent);
        a->setShow(true);
        VERIFY_LINKS(parent);
        QVERIFY(parent->removeChild(a));
        parent->appendChild(a);
#ifdef QT_NO_DEBUG
        // Runs only where QT_NO_DEBUG is defined. The second child has no defined place, so the
        // list keeps the first one and "b" gets no parent.
        parent->appendChild(b);
        VERIFY_LINKS(parent);
        QCOMPARE(parent->children(), QList<TreePtr>{a});
        QVERIFY(!b->parent());
#else
        // The checks above have run by this point, so a debug build leaves out only the refusal,
        // although the test is reported as skipped.
        QSKIP("debug builds assert on the refused second child");
#endif
    }

    // The binary search of a child list.
    void getDataIndex_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QStringList>("list");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("exact");
        QTest::addColumn<int>("insert");
        // An exact search answers -1 for a miss. An insert search answers the index where the key
        // belongs, from 0 up to the size of the list.
        QTest::newRow("empty") << 0 << QStringList{} << "a" << -1 << 0;
        QTest::newRow("before all") << 0 << QStringList{"b", "c", "d"} << "a" << -1 << 0;
        QTest::newRow("between") << 0 << QStringList{"a", "c", "d"} << "b" << -1 << 1;
        QTest::newRow("after all") << 0 << QStringList{"a", "b"} << "c" << -1 << 2;
        // For a key already present the insert index is that of the equal entry, not the one after
        // it.
        QTest::newRow("equal") << 0 << QStringList{"a", "b", "c"} << "c" << 2 << 2;
        // Under order 1 "c" belongs after "d" and before "b", hence 1. The lists in this table
        // must already be sorted by their order, as a binary search needs.
        QTest::newRow("descending between") << 1 << QStringList{"d", "b", "a"} << "c" << -1 << 1;
        QTest::newRow("descending equal") << 1 << QStringList{"d", "b", "a"} << "d" << 0 << 0;
    }
    void getDataIndex()
    {
        QFETCH(int, order);
        QFETCH(QStringList, list);
        QFETCH(QString, key);
        QFETCH(int, exact);
        QFETCH(int, insert);
        // The parent only supplies the order. The list is passed in separately and its nodes are
        // never made children.
        NodePtr parent = node("P", order);
        QList<TreePtr> nodes;
        for (const QString& k : list)
            nodes << node(k);
        // The probe is a node of its own, so an exact hit here goes by key, unlike removeChild,
        // which refuses another node with an equal key.
        const NodePtr probe = node(key);
        QCOMPARE(parent->getDataIndex(probe, nodes, UW::BSBM_EXACT), exact);
        QCOMPARE(parent->getDataIndex(probe, nodes, UW::BSBM_INSERT_INDEX), insert);
    }

    void treeQueries()
    {
        NodePtr r = node("r"), a = node("a"), b = node("b"), a1 = node("a1");
        r->appendChild(a);
        r->appendChild(b);
        a->appendChild(a1);
        QCOMPARE(r->level(), 0);
        QCOMPARE(a1->level(), 2);
        QCOMPARE(a1->getIndexFromName(), (QStringList{"r", "a", "a1"}));
        QCOMPARE(r->getIndexFromName(), QStringList{"r"});
        QCOMPARE(r->childAt(1).get(), b.get());
        QVERIFY(!r->childAt(2));
        QVERIFY(!r->childAt(-1));
        QCOMPARE(r->firstChild().get(), a.get());
        QCOMPARE(r->lastChild().get(), b.get());
        QVERIFY(!a1->firstChild());
        QVERIFY(!a1->lastChild());
        // Both sides are compared as pointers to the same base type, because a cast to a base
        // class may change the address.
        QCOMPARE(a1->treeParentRow(), static_cast<const UW::IBaseHpfTableData*>(a.get()));
        QVERIFY(a1->isTreeRow());

        QVERIFY(a1->expanded() && a1->parentExpanded() && r->parentExpanded());
        // Folding the root leaves the flag of "a1" alone, but expanded() and parentExpanded() look
        // at the ancestors too and turn false two levels further down.
        r->setExpanded(false);
        QVERIFY(a1->selfExpanded());
        QVERIFY(!a1->expanded());
        QVERIFY(!a1->parentExpanded());
        QVERIFY(!a->parentExpanded());
        // The root has no ancestor that could be folded, so this holds even while the root itself
        // is folded.
        QVERIFY(r->parentExpanded());
        r->setExpanded(true);
        a->setExpanded(false);
        QVERIFY(!a1->parentExpanded());
        // Folding "a" affects what is below it and not its sibling.
        QVERIFY(b->parentExpanded());

        // clear empties the lists; the children still point up.
        r->clear();
        QVERIFY(r->isEmpty());
        QCOMPARE(r->showingChildrenNum(), 0);
        QCOMPARE(a->parent().get(), r.get());
        // Such a child can be appended again.
        r->appendChild(a);
        VERIFY_LINKS(r);
        QCOMPARE(r->size(), 1);
        // A list down and a pointer up hold each other, so both parents let go of their children
        // at the end.
        a->clear();
        r->clear();
    }
    // Random links, unlinks, show flags and clears over a few nodes whose
    // keys differ in length and order: every node keeps sound links, no node
    // is listed by two parents, and once the child lists are emptied nothing
    // stays alive.
    void randomStepsKeepTheLinks()
    {
        // The fixed seed repeats the same steps on each run with the same standard library, so the
        // step number in a failure message can be reached again.
        std::mt19937 random(11);
        // Gives 0 to n - 1, as the bounds of the distribution are both included. n must be at
        // least 1.
        auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        const QStringList keys{"a", "b", "ab", "c", "abc", "d", "ba", "e", "cc", "f"};
        QList<NodePtr> nodes;
        QList<boost::weak_ptr<CNode>> watched;
        for (int i = 0; i < keys.size(); ++i) {
            // The child order alternates, so half of the nodes sort their children ascending and
            // half descending.
            nodes << node(keys.at(i), i % 2);
            watched << nodes.last();
        }
        for (int step = 0; step < 4000; ++step) {
            // The two picks may be the same node, or an ancestor and its descendant, so the steps
            // also try cycles and removals of nodes that are no children.
            const NodePtr a = nodes.at(pick(nodes.size()));
            const NodePtr b = nodes.at(pick(nodes.size()));
            switch (pick(6)) {
            case 0:
            case 1: a->appendChild(b); break;
            case 2: a->removeChild(b); break;
            case 3: b->setShow(!b->isShow()); break;
            case 4: a->setExpanded(!a->selfExpanded()); break;
            default:
                // A clear happens in one of 60 steps, about 67 times in the whole run. If it came
                // as often as the others, the trees would hardly grow.
                if (pick(10) == 0)
                    a->clear();
                break;
            }
            QHash<const CNode*, int> listings;
            for (const NodePtr& n : qAsConst(nodes)) {
                QString why;
                QVERIFY2(n->checkLinks(&why), qPrintable(QStringLiteral("step %1: %2").arg(step).arg(why)));
                for (const TreePtr& child : n->children())
                    ++listings[static_cast<const CNode*>(child.get())];
                // Ten nodes in one chain reach level 9 at most, so a higher level would mean that
                // the parents form a loop.
                QVERIFY(n->level() < nodes.size());
            }
            // A clear leaves children pointing at a parent that no longer lists them. When such a
            // child is appended elsewhere, it must still end up in one list only.
            for (auto it = listings.constBegin(); it != listings.constEnd(); ++it)
                QVERIFY2(it.value() == 1, qPrintable(QStringLiteral("step %1: listed twice").arg(step)));
        }
        // The order matters: emptying the lists breaks the cycles, dropping the handles releases
        // the nodes, and only then can the weak pointers have expired.
        for (const NodePtr& n : qAsConst(nodes))
            n->clear();
        nodes.clear();
        for (const boost::weak_ptr<CNode>& weak : qAsConst(watched))
            QVERIFY(weak.expired());
    }
};

// The Q_OBJECT class is declared in a .cpp file, so its moc output is included after it.
VANTREL_TEST_GUILESS_MAIN(tst_CHpfTreeTableData)
#include "tst_CHpfTreeTableData.moc"
