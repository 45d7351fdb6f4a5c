// VANTREL_TSAN_SAFE: no threads.
#include <algorithm>
#include <map>
#include <random>
#include <string>

#include "CHeapT.h"
#include "VantrelTest.h"

namespace {

// The shape of the column width entry and its traits.
struct CWidthItem
{
    int m_nKey = -1;
    int m_nWidth = 0;
};

struct CWidthItemTraits
{
    int key(const CWidthItem& e) const { return e.m_nKey; }
    int compareValue(const CWidthItem& a, const CWidthItem& b) const { return b.m_nWidth - a.m_nWidth; }
};

// Exposes the internal moves for the tests.
class CWidthHeap : public tavvik::CHeapT<CWidthItem, CWidthItemTraits>
{
public:
    using CHeapT::siftDown;
    using CHeapT::siftUp;
    using CHeapT::swapNodes;
};

CWidthItem item(int key, int width)
{
    return CWidthItem{key, width};
}

// Any key type the traits name: here a string key with a smaller-is-greater order.
struct CNamed
{
    std::string name;
    double value = 0;
};
struct CNamedMinTraits
{
    std::string key(const CNamed& e) const { return e.name; }
    int compareValue(const CNamed& a, const CNamed& b) const { return a.value < b.value ? -1 : (a.value > b.value ? 1 : 0); }
};

} // namespace

class TestHeap : public QObject
{
    Q_OBJECT

private slots:
    void emptyAtConstruction()
    {
        CWidthHeap heap;
        QVERIFY(heap.empty());
        QCOMPARE(heap.count(), size_t(0));
        QCOMPARE(heap.capacity(), size_t(0));
        QVERIFY(!heap.updateByKey(item(1, 5)));
        QVERIFY(!heap.removeByKey(item(1, 0)));
        QVERIFY(heap.isValid());
    }

    // 10, 30, 20 pushed leave 30 on top; the 30 entry updated to
    // 5 puts 20 on top; removing the 20 entry puts 10 on top.
    void partExample()
    {
        CWidthHeap heap;
        heap.pushItem(item(1, 10));
        heap.pushItem(item(2, 30));
        heap.pushItem(item(3, 20));
        QCOMPARE(heap.top().m_nWidth, 30);
        QCOMPARE(heap.top().m_nKey, 2);
        QVERIFY(heap.isValid());

        QVERIFY(heap.updateByKey(item(2, 5)));
        QCOMPARE(heap.top().m_nWidth, 20);
        QVERIFY(heap.isValid());

        QVERIFY(heap.removeByKey(item(3, 0)));
        QCOMPARE(heap.top().m_nWidth, 10);
        QCOMPARE(heap.top().m_nKey, 1);
        QCOMPARE(heap.count(), size_t(2));
        QVERIFY(!heap.contains(3));
        QVERIFY(heap.isValid());
    }

    void removeFromTheMiddleThenUpdateTheReplacement()
    {
        CWidthHeap heap;
        for (int k = 0; k < 7; ++k)
            heap.pushItem(item(k, 10 * (k + 1))); // 10 .. 70
        QCOMPARE(heap.top().m_nWidth, 70);
        // Take an entry that is neither top nor last.
        const size_t middle = 1;
        const int removedKey = heap.at(middle).m_nKey;
        const int lastKey = heap.at(heap.count() - 1).m_nKey;
        QVERIFY(heap.removeByKey(item(removedKey, 0)));
        QVERIFY(heap.isValid());
        QVERIFY(!heap.contains(removedKey));
        QVERIFY(heap.contains(lastKey));
        // The entry that took its place can be updated; the widest stays on top.
        QVERIFY(heap.updateByKey(item(lastKey, 100)));
        QCOMPARE(heap.top().m_nKey, lastKey);
        QVERIFY(heap.updateByKey(item(lastKey, 1)));
        QCOMPARE(heap.top().m_nWidth, 70);
        QVERIFY(heap.isValid());
        QCOMPARE(heap.count(), size_t(6));
    }

    // Two children of equal width, both wider than their parent: the right one
    // moves up.
    void equalChildrenRightMovesUp()
    {
        CWidthHeap heap;
        heap.pushItem(item(1, 30));
        heap.pushItem(item(2, 20)); // left child
        heap.pushItem(item(3, 20)); // right child
        QCOMPARE(heap.positionOf(2), size_t(1));
        QCOMPARE(heap.positionOf(3), size_t(2));
        QVERIFY(heap.updateByKey(item(1, 5)));
        QCOMPARE(heap.top().m_nKey, 3);
        QCOMPARE(heap.positionOf(1), size_t(2));
        QCOMPARE(heap.positionOf(2), size_t(1));
        QVERIFY(heap.isValid());
    }

    void equalWidthsDoNotMove()
    {
        CWidthHeap heap;
        heap.pushItem(item(1, 10));
        heap.pushItem(item(2, 10));
        QCOMPARE(heap.positionOf(1), size_t(0)); // a parent as wide as the child stays
        QVERIFY(heap.updateByKey(item(2, 10)));
        QCOMPARE(heap.positionOf(2), size_t(1));
    }

    void removeTheLastAndTheOnlyEntry()
    {
        CWidthHeap heap;
        heap.pushItem(item(1, 10));
        heap.pushItem(item(2, 5));
        QVERIFY(heap.removeByKey(item(2, 999))); // the last position; only the key is read
        QCOMPARE(heap.count(), size_t(1));
        QVERIFY(heap.removeByKey(item(1, 0)));
        QVERIFY(heap.empty());
        QVERIFY(!heap.removeByKey(item(1, 0)));
        QCOMPARE(heap.capacity(), size_t(2)); // storage kept for reuse
        heap.pushItem(item(7, 3));
        QCOMPARE(heap.capacity(), size_t(2));
        QCOMPARE(heap.top().m_nKey, 7);
    }

    void pushingAKeyInUseReplacesItsEntry()
    {
        CWidthHeap heap;
        heap.pushItem(item(1, 10));
        heap.pushItem(item(2, 20));
        heap.pushItem(item(1, 40));
        QCOMPARE(heap.count(), size_t(2));
        QCOMPARE(heap.top().m_nKey, 1);
        QVERIFY(heap.removeByKey(item(1, 0)));
        QCOMPARE(heap.top().m_nKey, 2);
        QVERIFY(heap.isValid());
    }

    void clearKeepsTheStorage()
    {
        CWidthHeap heap;
        for (int k = 0; k < 5; ++k)
            heap.pushItem(item(k, k));
        heap.clear();
        QVERIFY(heap.empty());
        QCOMPARE(heap.capacity(), size_t(5));
        QVERIFY(!heap.updateByKey(item(3, 1))); // forgotten
        heap.pushItem(item(3, 1));
        QCOMPARE(heap.count(), size_t(1));
        QCOMPARE(heap.capacity(), size_t(5));
        QVERIFY(heap.isValid());
    }

    // setRowCount's use: storage and count become `count`, entries that come
    // into use are default ones (key -1, width 0).
    void resize()
    {
        CWidthHeap heap;
        heap.resize(3);
        QCOMPARE(heap.count(), size_t(3));
        QCOMPARE(heap.capacity(), size_t(3));
        for (size_t i = 0; i < 3; ++i) {
            QCOMPARE(heap.at(i).m_nKey, -1);
            QCOMPARE(heap.at(i).m_nWidth, 0);
        }
        QVERIFY(!heap.updateByKey(item(0, 5))); // rows are not entered
        heap.pushItem(item(0, 5));
        QCOMPARE(heap.top().m_nKey, 0);
        QVERIFY(heap.isValid());

        // Shrinking forgets the keys that fell out of use; stale entries
        // beyond the count never come back.
        CWidthHeap h2;
        for (int k = 0; k < 6; ++k)
            h2.pushItem(item(k, 10 * k));
        QVERIFY(h2.removeByKey(item(5, 0))); // stale 50 beyond the count now
        h2.resize(3);
        QCOMPARE(h2.count(), size_t(3));
        int stillIn = 0;
        for (int k = 0; k < 6; ++k)
            stillIn += h2.contains(k);
        QCOMPARE(stillIn, 3);
        h2.resize(6);
        QVERIFY(h2.isValid());
        for (size_t i = 3; i < 6; ++i)
            QCOMPARE(h2.at(i).m_nWidth, 0);
        QCOMPARE(h2.top().m_nWidth, 40);
    }

    void internalMoves()
    {
        CWidthHeap heap;
        heap.pushItem(item(1, 30));
        heap.pushItem(item(2, 20));
        heap.pushItem(item(3, 10));
        heap.swapNodes(0, 2);
        QCOMPARE(heap.positionOf(1), size_t(2));
        QCOMPARE(heap.positionOf(3), size_t(0));
        QVERIFY(!heap.isValid());
        heap.siftUp(2);
        QCOMPARE(heap.positionOf(1), size_t(0));
        QCOMPARE(heap.positionOf(3), size_t(2));
        QVERIFY(heap.isValid());
        heap.swapNodes(0, 1);
        heap.siftDown(0);
        QCOMPARE(heap.top().m_nKey, 1);
        QVERIFY(heap.isValid());
    }

    void otherKeyTypesAndOrders()
    {
        tavvik::CHeapT<CNamed, CNamedMinTraits> heap; // smallest value on top
        heap.pushItem(CNamed{"b", 2.5});
        heap.pushItem(CNamed{"a", 1.5});
        heap.pushItem(CNamed{"c", 0.5});
        QCOMPARE(QString::fromStdString(heap.top().name), QStringLiteral("c"));
        QVERIFY(heap.updateByKey(CNamed{"c", 9}));
        QCOMPARE(QString::fromStdString(heap.top().name), QStringLiteral("a"));
        QVERIFY(heap.removeByKey(CNamed{"a", 0}));
        QCOMPARE(QString::fromStdString(heap.top().name), QStringLiteral("b"));
        QVERIFY(heap.isValid());
    }

    // Random pushes, updates and removes against a plain map of widths.
    void randomOperationsKeepTheInvariants()
    {
        std::mt19937 rng(20261229);
        CWidthHeap heap;
        std::map<int, int> model;
        for (int step = 0; step < 20000; ++step) {
            const int key = int(rng() % 300);
            const int width = int(rng() % 1000);
            switch (rng() % 4) {
            case 0:
            case 1:
                heap.pushItem(item(key, width));
                model[key] = width;
                break;
            case 2:
                QCOMPARE(heap.updateByKey(item(key, width)), model.count(key) == 1);
                if (model.count(key))
                    model[key] = width;
                break;
            default:
                QCOMPARE(heap.removeByKey(item(key, 0)), model.erase(key) == 1);
                break;
            }
            QCOMPARE(heap.count(), model.size());
            if (!model.empty()) {
                int widest = 0;
                for (const auto& kv : model)
                    widest = std::max(widest, kv.second);
                QCOMPARE(heap.top().m_nWidth, widest);
            }
            if (step % 97 == 0) {
                QVERIFY(heap.isValid());
                for (const auto& kv : model) {
                    const size_t p = heap.positionOf(kv.first);
                    QVERIFY(p < heap.count());
                    QCOMPARE(heap.at(p).m_nWidth, kv.second);
                }
            }
        }
    }
};

VANTREL_TEST_GUILESS_MAIN(TestHeap)
#include "tst_CHeapT.moc"
