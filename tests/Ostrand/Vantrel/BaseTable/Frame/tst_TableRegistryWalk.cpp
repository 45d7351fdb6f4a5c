#include <QPointer>
#include <QSet>
#include <QtTest>

#include <memory>
#include <vector>

#include "CBaseHighPerformanceTable.h"
#include "CBaseNormalTable.h"
#include "CTableManager.h"
#include "EAlign.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// Tables a host builds on the library's, which act on the process-wide
// bold-digit switch.
struct CWalkLog
{
    QSet<const void*> deleted;  // tables already destroyed
    QSet<const void*> touched;  // tables the walk reached
    std::vector<std::unique_ptr<IBaseTable>>* owned = nullptr;
    bool deleteOthers = false;  // the first table reached destroys the others
};

template <class Table>
class CHostTable : public Table
{
public:
    CHostTable(int tableID, CWalkLog* log) : Table(tableID), m_log(log) {}
    ~CHostTable() override { m_log->deleted.insert(this); }

protected:
    void updateStatBoldFont() override
    {
        m_log->touched.insert(this);
        if (m_log->deleteOthers) {
            m_log->deleteOthers = false;
            for (std::unique_ptr<IBaseTable>& table : *m_log->owned) {
                if (table.get() != this)
                    table.reset();
            }
        }
        Table::updateStatBoldFont();
    }

private:
    CWalkLog* m_log;
};

// A cell widget that, as it is hidden, asks whether its table is still
// registered.
class CProbeWidget : public QWidget
{
public:
    IBaseTable* table = nullptr;
    bool* tableRegistered = nullptr;

protected:
    void hideEvent(QHideEvent* event) override
    {
        if (table && tableRegistered)
            *tableRegistered = CTableManager::instance()->getTables().contains(table);
        QWidget::hideEvent(event);
    }
};

} // namespace

class tst_TableRegistryWalk : public QObject
{
    Q_OBJECT

private slots:
    // The walk reaches every live table once and never one that a table
    // reached before it destroyed.
    void walkSkipsTablesDestroyedOnTheWay()
    {
        CWalkLog log;
        std::vector<std::unique_ptr<IBaseTable>> tables;
        log.owned = &tables;
        for (int i = 0; i < 4; ++i) {
            tables.emplace_back(new CHostTable<CBaseNormalTable>(90 + i, &log));
            tables.emplace_back(new CHostTable<CBaseHighPerformanceTable>(100 + i, &log));
        }
        log.deleteOthers = true;
        IBaseTable::setBoldOnDigitColumn(true);
        IBaseTable::setBoldOnDigitColumn(false);
        QCOMPARE(log.deleted.size(), 7);
        QCOMPARE(log.touched.size(), 1);
        QVERIFY(!log.deleted.intersects(log.touched));
        tables.clear();
    }

    // Host code that runs while a table is destroyed (here a cell widget
    // hidden as the rows go) cannot reach it through the registry.
    void dyingTableHasLeftTheRegistry()
    {
        auto table = std::make_unique<CBaseNormalTable>(111);
        table->setColumnCount(1);
        bool registered = true;
        auto* probe = new CProbeWidget;
        probe->table = table.get();
        probe->tableRegistered = &registered;
        table->setItemWidget(table->appendRow(), 0, probe, AL_CENTER);
        table->show();
        QVERIFY(probe->isVisible());
        QVERIFY(CTableManager::instance()->getTables().contains(table.get()));
        table.reset();
        QVERIFY(!registered);
    }
};

VANTREL_TEST_MAIN(tst_TableRegistryWalk)
#include "tst_TableRegistryWalk.moc"
