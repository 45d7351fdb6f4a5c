#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "CBaseHighPerformanceTable.h"
#include "CBaseHpfTablePanel.h"
#include "CLoopThread.h"
#include "HpfTableTestRows.h"
#include "IBaseTablePanelColumn.h"
#include "VantrelTest.h"

using namespace UW;
using namespace HpfTableTest;

namespace {

const int kRows = 300;

QString codeOf(int i)
{
    return QStringLiteral("K%1").arg(i);
}

// Feeds a model and filters it through the name column (its delegate once
// the table set one) until stopped.
class CFeeder : public VantrelTest::CLoopThread
{
public:
    explicit CFeeder(CQuoteModel* model)
        : CLoopThread([model, seed = 7u]() mutable {
            for (int i = 0; i < 50; ++i) {
                seed = seed * 1103515245u + 12345u;
                const int n = int(seed % kRows);
                model->addData(quote(codeOf(n), QStringLiteral("N%1").arg(n), double(seed % 200) / 10.0 - 10.0));
            }
            QSet<QString> names{QStringLiteral("甲"), QStringLiteral("N1")};
            auto filter = qMakePair(FT_EQUAL, names);
            model->filterColumn(COL_NAME, filter);
        })
    {
    }
};

CTextDelegate* nameDelegate(int generation)
{
    auto* d = new CTextDelegate(COL_NAME);
    for (int i = 0; i < kRows; ++i)
        d->m_texts.setValue(codeOf(i), (i + generation) % 3 ? QStringLiteral("乙") : QStringLiteral("甲"));
    return d;
}

// Waits until every feeder has filtered a few more rounds.
void letFeedersRun(const std::vector<std::unique_ptr<CFeeder>>& feeders)
{
    std::vector<long> start;
    for (const auto& f : feeders)
        start.push_back(f->rounds());
    for (size_t i = 0; i < feeders.size(); ++i)
        while (feeders[i]->rounds() < start[i] + 3)
            std::this_thread::yield();
}

} // namespace

class TestCBaseHighPerformanceTableFeeders : public QObject
{
    Q_OBJECT

private slots:
    void delegatesGoWhileFeedersFilterThroughThem_data()
    {
        QTest::addColumn<int>("path");  // who replaces the delegate
        QTest::newRow("table") << 0;
        QTest::newRow("body") << 1;
        QTest::newRow("column") << 2;
    }

    // Delegates replaced (and deleted once the event loop is back), the
    // model switched and the table destroyed while feeders keep filtering
    // through the delegates: no feeder may be inside or reach a deleted
    // delegate (AddressSanitizer reports it otherwise).
    void delegatesGoWhileFeedersFilterThroughThem()
    {
        QFETCH(int, path);
        CQuoteModel first;
        CQuoteModel second;
        std::vector<std::unique_ptr<CFeeder>> feeders;
        for (int i = 0; i < 2; ++i) {
            feeders.emplace_back(new CFeeder(&first));
            feeders.emplace_back(new CFeeder(&second));
        }

        auto table = std::make_unique<CBaseHighPerformanceTable>(81);
        table->resize(600, 300);
        table->setDataModel(&first);
        for (int generation = 0; generation < 20; ++generation) {
            CTextDelegate* d = nameDelegate(generation);
            if (path == 0)
                table->setColumnDelegate(COL_NAME, d);
            else if (path == 1)
                table->getPanel()->setColumnDelegate(COL_NAME, d);
            else
                table->getPanel()->getColumn(COL_NAME)->setWidgetDelegate(d);
            table->updateTable();
            QCoreApplication::sendPostedEvents();  // the replaced delegate goes
            if (generation % 5 == 4)
                letFeedersRun(feeders);
            if (generation == 10) {
                letFeedersRun(feeders);
                table->setDataModel(&second);
            }
        }
        letFeedersRun(feeders);
        QVERIFY(second.columnDelegate(COL_NAME));
        QVERIFY(!first.columnDelegate(COL_NAME));

        table.reset();
        QVERIFY(!second.columnDelegate(COL_NAME));
        letFeedersRun(feeders);
        for (auto& f : feeders)
            f->stop();

        // Without a delegate the models filter on the rows' own names.
        QVERIFY(second.originalSize() > 0);
        QVERIFY(second.size() <= 1);
    }
};

VANTREL_TEST_MAIN(TestCBaseHighPerformanceTableFeeders)
#include "tst_CBaseHighPerformanceTableFeeders.moc"
