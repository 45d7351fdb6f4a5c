// VANTREL_TSAN_SAFE: single-threaded, no Qt threading.
#include <string>
#include <unordered_map>
#include <vector>

#include "CHpfNodePool_p.h"
#include "VantrelTest.h"

using UW::CHpfNodePool;
using UW::CHpfPoolAllocator;

namespace {

// Runs a std::unordered_map on an allocator that takes its nodes from a pool, and compares the
// pool's count of live blocks with the map's size after inserts, erases and reuse. A second test
// calls the allocator directly to see which requests bypass the pool. Both end by checking that no
// block is still live.
typedef std::pair<const int, std::string> Node;
typedef std::unordered_map<int, std::string, std::hash<int>, std::equal_to<int>, CHpfPoolAllocator<Node>> Map;

// The map's allocator is given a pointer to the pool, so the pool must outlive the map.
Map makeMap(CHpfNodePool& pool)
{
    return Map(0, std::hash<int>(), std::equal_to<int>(), CHpfPoolAllocator<Node>(&pool));
}

} // namespace

class TestCHpfNodePool : public QObject
{
    Q_OBJECT

private slots:
    // The pool holds exactly the map's nodes (bucket arrays come from the
    // heap) through inserts, erases and reuse, and the values stay intact.
    void poolHoldsTheNodes_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("within one slab") << 100;
        QTest::newRow("many slabs") << 20000;
    }
    void poolHoldsTheNodes()
    {
        QFETCH(int, count);
        CHpfNodePool pool;
        {
            Map map = makeMap(pool);
            for (int i = 0; i < count; ++i)
                map.emplace(i, std::string(40, char('a' + i % 26)));
            QCOMPARE(pool.liveBlocks(), map.size());
            QVERIFY(pool.blockSize() >= sizeof(Node));
            // With count 100 this frees 50 blocks and the 25 inserts after it leave 75 live, so
            // blocks given back can be taken again.
            for (int i = 0; i < count; i += 2)
                map.erase(i);
            QCOMPARE(pool.liveBlocks(), map.size());
            for (int i = count; i < count + count / 4; ++i)
                map.emplace(i, std::to_string(i));
            QCOMPARE(pool.liveBlocks(), map.size());
            for (int i = 1; i < count; i += 2)
                QCOMPARE(map.at(i), std::string(40, char('a' + i % 26)));
            for (int i = count; i < count + count / 4; ++i)
                QCOMPARE(map.at(i), std::to_string(i));
            map.clear();
            QCOMPARE(pool.liveBlocks(), size_t(0));
            // Emptied pools hand out blocks again.
            map.emplace(1, "one");
            QCOMPARE(map.at(1), std::string("one"));
        }
        // The map still held one entry at the end of its scope; its destructor has to give that
        // block back.
        QCOMPARE(pool.liveBlocks(), size_t(0));
    }

    // Allocations of another size, or of several objects, go to the heap.
    void otherSizesFromHeap()
    {
        CHpfNodePool pool;
        CHpfPoolAllocator<Node> nodes(&pool);
        Node* node = nodes.allocate(1);
        QCOMPARE(pool.liveBlocks(), size_t(1));
        std::vector<long long, CHpfPoolAllocator<long long>> values{CHpfPoolAllocator<long long>(&pool)};
        values.assign(1000, 7);
        // Shrinking may ask for a single long long: one object, but of another size than a node,
        // so the count alone cannot decide.
        values.resize(1);
        values.shrink_to_fit();
        QCOMPARE(pool.liveBlocks(), size_t(1));
        Node* several = nodes.allocate(3);
        QCOMPARE(pool.liveBlocks(), size_t(1));
        nodes.deallocate(several, 3);
        nodes.deallocate(node, 1);
        QCOMPARE(pool.liveBlocks(), size_t(0));
        // Equality depends on the pool and not on the value type; containers rely on it to know
        // whether one allocator may free the other's memory.
        QVERIFY(CHpfPoolAllocator<int>(&pool) == nodes);
        CHpfNodePool other;
        QVERIFY(CHpfPoolAllocator<int>(&other) != nodes);
    }
};

VANTREL_TEST_GUILESS_MAIN(TestCHpfNodePool)
#include "tst_CHpfNodePool.moc"
