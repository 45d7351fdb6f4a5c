// VANTREL_TSAN_SAFE
#include <QtTest>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "HpfTestRows.h"
#include "VantrelTest.h"

using namespace HpfTest;

namespace {

class CFlashRow : public CRow
{
public:
    CFlashRow(const QString& key, bool flash) : CRow(key), m_bFlash(flash) {}
    bool isFlashChange(int) const override { return m_bFlash; }
    bool m_bFlash;
};

DataPtr flashRow(const QString& key, bool flash)
{
    return boost::make_shared<CFlashRow>(key, flash);
}

// Exposes the row lock to hold it from another thread.
class CLockableModel : public CModel
{
public:
    boost::shared_mutex& rowMutex() { return m_dataMutex; }
};

} // namespace

class TestHpfModelPaintSlice : public QObject
{
    Q_OBJECT

private slots:
    // The painting thread's slice answers for its rows; rows outside it and
    // other threads read the model.
    void sliceAnswersOnlyItsThreadAndRows()
    {
        CModel model;
        model.addData(flashRow(QStringLiteral("a"), false));
        model.addData(flashRow(QStringLiteral("b"), false));
        model.addData(flashRow(QStringLiteral("c"), true));
        // The slice holds other records for rows 0 and 1 than the model has
        // now, as after a feeder replaced them during the paint.
        const QList<DataPtr> slice{flashRow(QStringLiteral("a"), true), flashRow(QStringLiteral("b"), true)};
        model.setPaintSlice(0, &slice);
        QVERIFY(model.isFlashChange(0, COL_INT));
        QVERIFY(model.isFlashChange(1, COL_INT));
        QVERIFY(model.isFlashChange(2, COL_INT));  // outside the slice: the model's record
        bool otherThread = true;
        std::thread reader([&] { otherThread = model.isFlashChange(0, COL_INT); });
        reader.join();
        QVERIFY(!otherThread);
        model.setPaintSlice(0, nullptr);
        QVERIFY(!model.isFlashChange(0, COL_INT));
    }

    // While a writer holds the row lock, the painting thread's flash test of
    // a slice row still answers.
    void sliceRowsNeedNoRowLock()
    {
        CLockableModel model;
        model.addData(flashRow(QStringLiteral("a"), true));
        const QList<DataPtr> slice{flashRow(QStringLiteral("a"), true)};
        model.setPaintSlice(0, &slice);

        std::mutex mutex;
        std::condition_variable changed;
        bool locked = false;
        bool answered = false;
        bool answeredWhileLocked = false;
        std::thread writer([&] {
            boost::unique_lock<boost::shared_mutex> rows(model.rowMutex());
            std::unique_lock<std::mutex> guard(mutex);
            locked = true;
            changed.notify_all();
            // Only a failing test waits this long: the answer never comes
            // while the lock is held.
            changed.wait_for(guard, std::chrono::seconds(5), [&] { return answered; });
            answeredWhileLocked = answered;
        });
        {
            std::unique_lock<std::mutex> guard(mutex);
            changed.wait(guard, [&] { return locked; });
        }
        const bool flash = model.isFlashChange(0, COL_INT);
        {
            std::lock_guard<std::mutex> guard(mutex);
            answered = true;
        }
        changed.notify_all();
        writer.join();
        model.setPaintSlice(0, nullptr);
        QVERIFY(flash);
        QVERIFY(answeredWhileLocked);
    }

    // The paint path under load: feeders replace and add rows while the
    // painting thread takes slices, asks the flash test per cell and reads
    // the records outside the lock. Each cell of a pass reads its slice's
    // record, so the row's key and text stay paired.
    void paintPassesUnderFeeders()
    {
        CModel model;
        for (int i = 0; i < 50; ++i)
            model.addData(row(QStringLiteral("k%1").arg(i), i, 0.0, QStringLiteral("k%1").arg(i)));
        std::atomic<bool> stop{false};
        std::vector<std::thread> feeders;
        for (int f = 0; f < 4; ++f) {
            feeders.emplace_back([&model, &stop, f] {
                for (int n = 0; !stop.load(); ++n) {
                    const QString key = QStringLiteral("k%1").arg((n * 7 + f) % 80);
                    RowPtr r = row(key, n, 0.0, key);
                    r->m_version = n;
                    model.updateData(r);
                }
            });
        }
        int mismatches = 0;
        int cells = 0;
        for (int pass = 0; pass < 300; ++pass) {
            QList<DataPtr> slice;
            model.getDatas(0, 30, slice);
            model.setPaintSlice(0, &slice);
            for (int r = 0; r < slice.size(); ++r) {
                for (int column : {int(COL_INT), int(COL_TEXT)}) {
                    model.isFlashChange(r, column);
                    const DataPtr& record = slice.at(r);
                    if (record->getKey() != record->getDisplayQString(COL_TEXT))
                        ++mismatches;
                    ++cells;
                }
            }
            model.setPaintSlice(0, nullptr);
        }
        stop = true;
        for (std::thread& feeder : feeders)
            feeder.join();
        QVERIFY(cells > 0);
        QCOMPARE(mismatches, 0);
        QVERIFY(model.checkInvariants());
    }
};

VANTREL_TEST_GUILESS_MAIN(TestHpfModelPaintSlice)
#include "tst_HpfModelPaintSlice.moc"
