// VANTREL_TSAN_SAFE: std::thread feeders and reader, no Qt threading.
#include <atomic>
#include <map>
#include <random>
#include <thread>
#include <vector>

#include "HpfTestRows.h"
#include "VantrelTest.h"

using namespace HpfTest;
// Runs several threads on one model and checks that no update is lost and that its invariants hold
// meanwhile. Each feeder writes only its own keys and notes what it left there, a reader polls,
// and the main thread sorts, filters and moves rows until the feeders finish. After the join the
// notes, counts and sums are compared with the model. Two smaller tests cover the updated flag
// with overlapping writers and delegate values that change during a feeder's sorted inserts.
typedef QPair<UW::EFilterType, QSet<QString>> Filter;

namespace {

// What a feeder last did to one key. The version counts only while present is true; a removal
// leaves the old number behind.
struct CExpected
{
    bool present = false;
    int version = 0;
};

// The feeder's number is part of the key, so feeders never share one and each knows the final
// state of its keys without any locking. The "k" keeps feeder 1 with key 23 apart from feeder 12
// with key 3.
QString keyOf(int feeder, int k) { return QStringLiteral("t%1k%2").arg(feeder).arg(k); }

RowPtr makeRow(const QString& key, int version, std::mt19937& rng)
{
    std::uniform_int_distribution<int> value(-50, 50);
    RowPtr r = row(key, value(rng), value(rng) / 4.0, rng() % 7 == 0 ? QStringLiteral("hide") : QStringLiteral("show"),
                   value(rng));
    if (rng() % 13 == 0)
        r->m_i = INT_MAX; // no value
    if (rng() % 17 == 0)
        r->m_dashColumns.insert(COL_INT);
    // Each record a feeder makes gets a higher version, so an outdated record is recognised even
    // if its values happen to match.
    r->m_version = version;
    return r;
}

// What the sums must be: the visible rows' values, "-" and sentinels as 0.
long long expectedIntSum(CModel& model)
{
    QList<DataPtr> rows;
    model.getDatas(rows);
    long long sum = 0;
    for (const DataPtr& r : rows) {
        // Both tests are needed: makeRow can mark a column as a dash while the record still holds
        // an ordinary number in it.
        if (r->getDisplayQString(COL_INT) == QLatin1String("-") || r->getInt(COL_INT) == INT_MAX)
            continue;
        sum += r->getInt(COL_INT);
    }
    return sum;
}

} // namespace


// A record whose int getter holds its writer inside the model's lock until
// released, so two writers can be made to overlap.
class CBlockingRow : public CRow
{
public:
    CBlockingRow(const QString& key, int value, std::atomic<bool>& entered, std::atomic<bool>& release)
        : CRow(key, value), m_entered(entered), m_release(release)
    {
    }
    int getInt(int column) override
    {
        // Reports arrival before waiting, so the test knows the writer is inside the model. Once
        // released the flag stays set, and later calls pass straight through.
        m_entered.store(true);
        while (!m_release.load())
            std::this_thread::yield();
        return CRow::getInt(column);
    }

private:
    std::atomic<bool>& m_entered;
    std::atomic<bool>& m_release;
};

class TestHpfModelConcurrency : public QObject
{
    Q_OBJECT

private slots:
    void feedersReaderAndGuiThread_data()
    {
        QTest::addColumn<int>("feeders");
        QTest::addColumn<bool>("appendSeq");
        QTest::newRow("2 feeders") << 2 << true;
        QTest::newRow("4 feeders, prepending") << 4 << false;
    }

    // The flag says "no writer running": the first of two overlapping writers
    // to end must not report the second one's work as done.
    void updatedFlagWaitsForTheLastWriter()
    {
        CModel model;
        // Sorted by the int column, so that adding a row makes the model call getInt, where
        // CBlockingRow waits.
        model.sortByColumnID(COL_INT, 0);
        model.addData(DataPtr(new CRow(QStringLiteral("a"), 1)));
        std::atomic<bool> entered1{false}, release1{false}, entered2{false}, release2{false};
        std::thread first([&] { model.addData(DataPtr(new CBlockingRow(QStringLiteral("x"), 2, entered1, release1))); });
        while (!entered1.load())
            std::this_thread::yield();
        std::thread second([&] { model.addData(DataPtr(new CBlockingRow(QStringLiteral("y"), 3, entered2, release2))); });
        // Give the second writer time to start and wait for the lock.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        release1 = true;
        first.join();
        while (!entered2.load())
            std::this_thread::yield();
        // The first writer has ended and the second is held in its getter, so exactly one is
        // running and the flag must still be false.
        QVERIFY(!model.updated());
        release2 = true;
        second.join();
        QVERIFY(model.updated());
        QCOMPARE(model.size(), 3);
    }

    void feedersReaderAndGuiThread()
    {
        QFETCH(int, feeders);
        QFETCH(bool, appendSeq);
        const int keysPerFeeder = 150;
        const int opsPerFeeder = 1500;

        CModel model(appendSeq);
        CDelegate delegate(COL_DLG_INT);
        model.setColumnDelegate(COL_DLG_INT, &delegate);
        model.setColumnStatEnable(COL_INT, true);
        model.sortByColumnID(COL_INT, 0);

        // Sized before the threads start, so each feeder fills its own map without a lock. The
        // main thread reads the maps only after the join.
        std::vector<std::map<QString, CExpected>> expected(feeders);
        std::atomic<int> running{feeders};
        std::atomic<bool> failed{false};
        QString failure;
        std::atomic<long> readerRounds{0};

        std::vector<std::thread> threads;
        for (int t = 0; t < feeders; ++t) {
            threads.emplace_back([&, t] {
                std::mt19937 rng(1000 + t);
                std::map<QString, CExpected>& mine = expected[t];
                int version = 0;
                for (int op = 0; op < opsPerFeeder; ++op) {
                    const QString key = keyOf(t, static_cast<int>(rng() % keysPerFeeder));
                    const int choice = static_cast<int>(rng() % 100);
                    if (choice < 40) {
                        model.addData(makeRow(key, ++version, rng));
                        mine[key] = {true, version};
                    } else if (choice < 60) {
                        model.updateData(makeRow(key, ++version, rng));
                        // An update of a missing key must not add it, so the version is noted only
                        // for a present key. The lookup still leaves an entry, and the final check
                        // then demands that the key is absent.
                        if (mine[key].present)
                            mine[key].version = version;
                    } else if (choice < 72) {
                        model.removeDataByKey(key);
                        mine[key].present = false;
                    } else if (choice < 80) {
                        // The lookup may find nothing, and the removal must then do nothing. No
                        // other thread writes this key, so a record that is found is still the
                        // stored one.
                        model.removeData(model.getDataByKey(key));
                        mine[key].present = false;
                    } else {
                        QVector<DataPtr> batch;
                        for (int i = 0; i < 20; ++i) {
                            const QString k = keyOf(t, static_cast<int>(rng() % keysPerFeeder));
                            batch << makeRow(k, ++version, rng);
                            // Unlike a single update, a batch also adds missing keys. If a key is
                            // drawn twice, the later version is the one that must remain.
                            mine[k] = {true, version};
                        }
                        // A null record in the batch must be passed over.
                        batch << DataPtr();
                        model.updateDatas(batch);
                    }
                }
                --running;
            });
        }
        // The reader: slices, per-cell getters and the invariants, all the time.
        threads.emplace_back([&] {
            std::mt19937 rng(7);
            while (running.load() > 0) {
                const int size = model.size();
                // The size may be out of date by the time the rows are read, and with 40 rows or
                // fewer the loop runs past the end, so the getters must cope with rows that are
                // not there.
                const int first = size > 40 ? static_cast<int>(rng() % (size - 40)) : 0;
                for (int r = first; r < first + 40; ++r) {
                    DataPtr data = model.getData(r);
                    if (data)
                        data->getDisplayQString(COL_TEXT);
                    model.getInt(r, COL_INT);
                    model.getDisplayQString(r, COL_TEXT);
                }
                model.getDataIndexByKey(keyOf(0, static_cast<int>(rng() % keysPerFeeder)));
                model.updated();
                model.sortColumnID();
                QString why;
                // The exchange lets only the first failing thread write the message, which is read
                // after the join. The order is left out here, as the reader cannot tell which step
                // the main thread is at.
                if (!model.checkInvariants(&why, false) && !failed.exchange(true))
                    failure = QStringLiteral("reader: ") + why;
                ++readerRounds;
            }
        });

        // The GUI thread sorts, filters, moves rows and changes delegate state.
        std::mt19937 rng(99);
        Filter hide(UW::FT_NOT_CONTAIN, {QStringLiteral("hide")});
        Filter none(UW::FT_NOT_CONTAIN, {});
        int step = 0;
        while (running.load() > 0) {
            // The kind comes from the step before it is counted up, so "after step 1" in a message
            // means case 0.
            const int kind = step++ % 12;
            switch (kind) {
            case 0: model.sortByColumnID(COL_INT, 1); break;
            case 1: model.filterColumn(COL_TEXT, hide); break;
            case 2: model.setSortByPin(true); model.sortByColumnID(COL_TEXT, 0); break;
            case 3: model.exchangeRowIndex(0, model.size() / 2); break;
            case 4: model.sortByColumnID(COL_DLG_INT, 0); break;
            case 5:
                // Picks keys of all feeders, whether or not the model holds them at the moment.
                for (int i = 0; i < 20; ++i)
                    delegate.m_ints.setValue(keyOf(static_cast<int>(rng() % feeders), static_cast<int>(rng() % keysPerFeeder)),
                                             static_cast<int>(rng() % 100));
                break;
            case 6: model.clearFilter(); break;
            case 7: model.backupSortColumnID(); break;
            case 8: model.reSortByColumnID(); model.setSortByPin(false); break;
            case 9: model.clearSort(); model.setAppendSeq(appendSeq); model.setLogDetail(false); break;
            case 10: model.filterColumnCombin(COL_TEXT, none); model.relocateData(1); break;
            case 11: model.sortByColumnID(COL_LL, 0); break;
            }
            {
                // After every step; the order of lists known to be ordered
                // too, except while the delegate's new values (step 5) leave
                // the delegate sort behind, until the backup of step 7.
                QString why;
                const bool orderKnown = kind != 5 && kind != 6;
                if (!model.checkInvariants(&why, orderKnown) && !failed.exchange(true))
                    failure = QStringLiteral("gui after step %1: ").arg(step) + why;
            }
            model.getStatColumnLongLong(COL_INT);
            std::this_thread::yield();
        }
        for (auto& thread : threads)
            thread.join();
        QVERIFY2(!failed.load(), qPrintable(failure));
        // Makes sure the reader really ran alongside the feeders.
        QVERIFY(readerRounds.load() > 0);

        // No lost update, no ghost: every key as its feeder left it.
        int present = 0;
        for (int t = 0; t < feeders; ++t) {
            for (const auto& entry : expected[t]) {
                DataPtr stored = model.getDataByKey(entry.first);
                QCOMPARE(bool(stored), entry.second.present);
                QCOMPARE(model.containData(entry.first), entry.second.present);
                if (stored) {
                    ++present;
                    QCOMPARE(stored->getInt(COL_VERSION), entry.second.version);
                }
            }
        }
        // The loop may stop with a filter still set, so the count is taken from originalSize
        // first; size must match it once the filter is cleared.
        QCOMPARE(model.originalSize(), present);
        QString why;
        QVERIFY2(model.checkInvariants(&why, false), qPrintable(why));
        QCOMPARE(model.getStatColumnLongLong(COL_INT), expectedIntSum(model));

        model.clearFilter();
        QCOMPARE(model.size(), present);
        QCOMPARE(model.getStatColumnLongLong(COL_INT), expectedIntSum(model));
        model.filterColumn(COL_TEXT, hide);
        QCOMPARE(model.getStatColumnLongLong(COL_INT), expectedIntSum(model));
        model.sortByColumnID(COL_INT, 0);
        QVERIFY2(model.checkInvariants(&why, true), qPrintable(why));
        // Order right: ascending ints, rows without value last.
        QList<DataPtr> rows;
        model.getDatas(rows);
        for (int i = 1; i < rows.size(); ++i) {
            // Once a row has no value, all later ones must have none: 3, 7, INT_MAX, INT_MAX
            // passes, while INT_MAX followed by 7 fails.
            const int a = rows[i - 1]->getInt(COL_INT), b = rows[i]->getInt(COL_INT);
            QVERIFY(a == INT_MAX ? b == INT_MAX : (b == INT_MAX || a <= b));
        }
    }

    // The delegate's per-key state is written by the GUI thread while a
    // feeder sorts through it; each side uses only its own lock.
    void delegateStateUnderFeeders()
    {
        CModel model;
        CDelegate delegate(COL_DLG_INT);
        model.setColumnDelegate(COL_DLG_INT, &delegate);
        model.sortByColumnID(COL_DLG_INT, 1);
        std::atomic<bool> done{false};
        std::thread feeder([&] {
            std::mt19937 rng(3);
            for (int i = 0; i < 3000; ++i)
                model.addData(row(QStringLiteral("k%1").arg(rng() % 200), static_cast<int>(rng() % 10)));
            done = true;
        });
        std::mt19937 rng(4);
        while (!done.load()) {
            delegate.m_ints.setValue(QStringLiteral("k%1").arg(rng() % 200), static_cast<int>(rng() % 1000));
            delegate.m_texts.setValue(QStringLiteral("k%1").arg(rng() % 200), QStringLiteral("t"));
        }
        feeder.join();
        // Values set after a row was placed leave the order behind, so the model is sorted once
        // more before the order is checked.
        model.sortByColumnID(COL_DLG_INT, 1);
        QString why;
        QVERIFY2(model.checkInvariants(&why, true), qPrintable(why));
        QCOMPARE(model.size(), model.originalSize());
    }
};

VANTREL_TEST_GUILESS_MAIN(TestHpfModelConcurrency)
#include "tst_HpfModelConcurrency.moc"
