#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <thread>
#include <vector>

#include "CBaseHighPerformanceTable.h"
#include "CLoopThread.h"
#include "HpfTableTestRows.h"
#include "VantrelTest.h"

using namespace UW;
using namespace HpfTableTest;

namespace {

const int kRows = 100000;
const int kFeeders = 4;

QString codeOf(int i)
{
    return QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
}

// The change of an instrument at a version of its quote, on the grid of
// 0.01 between -10.00 and +10.00 that a quote board shows.
double changeOf(int code, unsigned version)
{
    unsigned h = unsigned(code) * 2654435761u ^ (version + 1) * 40503u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return (int(h % 2001u) - 1000) / 100.0;
}

// Name and note carry the code and the version, so every line of an export
// tells which record each of its cells came from.
IBaseHpfTableModel::DataPtr quoteAt(int code, unsigned version)
{
    return quote(codeOf(code), QStringLiteral("N%1").arg(code), changeOf(code, version), QString::number(version));
}

// Replaces random quotes with new versions until stopped.
class CFeeder : public VantrelTest::CLoopThread
{
public:
    CFeeder(CQuoteModel* model, unsigned index)
        : CLoopThread([model, index, seed = 17 + index, round = 0u]() mutable {
            seed = seed * 1103515245u + 12345u;
            const int code = int((seed >> 8) % unsigned(kRows));
            // Versions of different feeders never meet.
            model->updateData(quoteAt(code, ++round * kFeeders + index));
        })
    {
    }
};

class CTable : public CBaseHighPerformanceTable
{
public:
    using CBaseHighPerformanceTable::CBaseHighPerformanceTable;

    QString exportPath;

protected:
    QString getExportFileName(const QString&, const QString&, const QString&, QString*) override { return exportPath; }
};

// Every line after the header: one record's cells, every code once, the
// change (the sort column) never rising from one line to the next.
void verifyOneMoment(const QString& text, QChar separator)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    QCOMPARE(lines.size(), kRows + 1);
    QCOMPARE(lines.first(), QStringList({"代码", "名称", "涨跌幅", "备注"}).join(separator));
    QSet<QString> codes;
    codes.reserve(kRows);
    double previous = 1e9;
    for (int i = 1; i < lines.size(); ++i) {
        const QStringList cells = lines.at(i).split(separator);
        QCOMPARE(cells.size(), 4);
        bool ok = false;
        const int code = cells.at(0).toInt(&ok);
        QVERIFY2(ok, qPrintable(lines.at(i)));
        QVERIFY2(!codes.contains(cells.at(0)), qPrintable(QStringLiteral("twice: ") + cells.at(0)));
        codes.insert(cells.at(0));
        QCOMPARE(cells.at(1), QStringLiteral("N%1").arg(code));
        const unsigned version = cells.at(3).toUInt(&ok);
        QVERIFY2(ok, qPrintable(lines.at(i)));
        const double change = changeOf(code, version);
        QCOMPARE(cells.at(2), QString::number(change, 'f', 2) + QLatin1Char('%'));
        // Grid values: the model's order is the plain order of the numbers.
        QVERIFY2(change <= previous, qPrintable(QStringLiteral("line %1 rises: %2").arg(i).arg(lines.at(i))));
        previous = change;
    }
    QCOMPARE(codes.size(), kRows);
}

} // namespace

class TestCBaseHighPerformanceTableExport : public QObject
{
    Q_OBJECT

    CQuoteModel* m_model = nullptr;
    CTable* m_table = nullptr;
    std::vector<std::unique_ptr<CFeeder>> m_feeders;

    // Waits until the feeders have replaced some more quotes.
    void letFeedersRun(long updates)
    {
        for (const auto& feeder : m_feeders) {
            const long start = feeder->rounds();
            while (feeder->rounds() < start + updates / kFeeders)
                std::this_thread::yield();
        }
    }

private slots:
    // A board of 100,000 quotes sorted by change, descending, with four
    // feeders moving rows all the time.
    void init()
    {
        m_model = new CQuoteModel;
        QVector<IBaseHpfTableModel::DataPtr> rows;
        rows.reserve(kRows);
        for (int i = 0; i < kRows; ++i)
            rows << quoteAt(i, 0);
        m_model->updateDatas(rows);
        m_table = new CTable(82);
        m_table->resize(800, 600);
        m_table->setDataModel(m_model);
        m_table->sortByColumn(COL_CHANGE, 1);
        QCOMPARE(m_model->sortColumnID(), int(COL_CHANGE));
        m_table->updateTable();
        QCOMPARE(m_table->rowCount(), kRows);
        for (unsigned i = 0; i < kFeeders; ++i)
            m_feeders.emplace_back(new CFeeder(m_model, i));
        letFeedersRun(2000);
    }

    void cleanup()
    {
        m_feeders.clear();
        delete m_table;
        m_table = nullptr;
        delete m_model;
        m_model = nullptr;
    }

    // The file is the board as it stood at one moment: every instrument
    // once, each line one record, in the order of the sort column.
    void exportWritesOneMomentOfAMovingBoard()
    {
        QTemporaryDir dir;
        m_table->exportPath = dir.filePath(QStringLiteral("board.csv"));
        const long before = m_feeders.front()->rounds();
        QVERIFY(m_table->exportData(dir.path()));
        QVERIFY(m_feeders.front()->rounds() > before);  // it ran while rows moved
        QFile file(m_table->exportPath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        verifyOneMoment(QString::fromUtf8(file.readAll()), QLatin1Char(','));
    }

    void copyTakesOneMomentOfAMovingBoard()
    {
        QGuiApplication::clipboard()->clear();
        const long before = m_feeders.front()->rounds();
        m_table->copyData();
        QVERIFY(m_feeders.front()->rounds() > before);
        verifyOneMoment(QGuiApplication::clipboard()->text(), QLatin1Char('\t'));
    }
};

VANTREL_TEST_MAIN(TestCBaseHighPerformanceTableExport)
#include "tst_CBaseHighPerformanceTableExport.moc"
