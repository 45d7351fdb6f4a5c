/*
 * Checks the registry of tables behind CTableManager: adding, removing, copying the set and
 * starting over. It is one shared instance, so each test begins by releasing it and then fetches
 * it again. Registered tables are mere addresses of local integers, which works as long as the
 * registry never dereferences them.
 */
#include "CTableManager.h"
#include "VantrelTest.h"

using UW::CTableManager;
using UW::IBaseTable;

class TestTableManager : public QObject
{
    Q_OBJECT

private slots:
    void init() { CTableManager::release(); }

    void registersAndRemoves()
    {
        // The registry keeps pointers only; stand-ins are enough.
        int a = 0, b = 0;
        auto* tableA = reinterpret_cast<IBaseTable*>(&a);
        auto* tableB = reinterpret_cast<IBaseTable*>(&b);
        CTableManager* manager = CTableManager::instance();
        manager->registerTable(tableA);
        manager->registerTable(tableB);
        // Registering a table twice keeps one entry, hence a size of 2 and not 3. Likewise the
        // second removal below finds nothing and does no harm.
        manager->registerTable(tableA);
        QCOMPARE(manager->getTables().size(), 2);
        manager->removeTable(tableA);
        manager->removeTable(tableA);
        QCOMPARE(manager->getTables(), QSet<IBaseTable*>{tableB});
    }

    void copyIsUnaffectedByLaterChanges()
    {
        int a = 0, b = 0;
        CTableManager* manager = CTableManager::instance();
        manager->registerTable(reinterpret_cast<IBaseTable*>(&a));
        // The set is held by value. Adding b and removing a afterwards must not reach it, so a
        // caller can loop over its copy while tables come and go.
        const QSet<IBaseTable*> copy = manager->getTables();
        manager->registerTable(reinterpret_cast<IBaseTable*>(&b));
        manager->removeTable(reinterpret_cast<IBaseTable*>(&a));
        QCOMPARE(copy, QSet<IBaseTable*>{reinterpret_cast<IBaseTable*>(&a)});
    }

    void releaseGivesAFreshRegistry()
    {
        int a = 0;
        CTableManager::instance()->registerTable(reinterpret_cast<IBaseTable*>(&a));
        CTableManager::release();
        // After a release the next call to instance() has to create a new, empty registry, not
        // return null.
        QVERIFY(CTableManager::instance());
        QVERIFY(CTableManager::instance()->getTables().isEmpty());
    }
};

VANTREL_TEST_MAIN(TestTableManager)
#include "tst_CTableManager.moc"
