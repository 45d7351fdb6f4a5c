// Expanding and folding one account of a 10,000-node tree table, repaint
// included: the account has 1,000 descendants (40 positions of 24 orders),
// the other 9 accounts share the rest. The goal is one frame, 16 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QColor>

#include <boost/make_shared.hpp>

#include <memory>

#include "CHpfTreeTable.h"
#include "CHpfTreeTableData.h"
#include "CHpfTreeTableModel.h"

namespace {

// Measures folding and expanding account A0 in one tree table that all benchmarks share through
// tree(). CTree builds the nodes, hands them to the table and shows it before any timing starts.
// Because fold state carries over from one benchmark to the next, the expand and fold loops first
// put A0 into the opposite state with the clock paused. The application object is created on the
// first call to tree(), with static argc and argv because QApplication keeps references to them.
QApplication* application()
{
    static int argc = 1;
    static char name[] = "bench_hpf_tree_expand";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return app;
}

const int kColumns = 6;

// Numbers derive from the serial, so every run shows the same data: serial 9999 in column 5 gives
// 9999 * 6 = 59994, shown as "599.94". Column 0 shows the key instead.
class CNode : public UW::CHpfTreeTableData
{
public:
    CNode(QString key, int serial) : UW::CHpfTreeTableData(0), m_key(std::move(key)), m_serial(serial)
    {
        // Uses the member because the parameter has already been moved from.
        setName(m_key);
    }
    QString getDisplayQString(int column) override
    {
        return column == 0 ? m_key : QString::number(m_serial * (column + 1) % 100003 / 100.0, 'f', 2);
    }
    QString getQString(int column) override { return getDisplayQString(column); }
    int getInt(int) override { return m_serial; }
    double getDouble(int column) override { return m_serial * (column + 1) % 100003 / 100.0; }
    long long getLongLong(int) override { return m_serial; }
    const QColor* getColor(int) override { return &m_color; }
    QString getKey() override { return m_key; }

private:
    QString m_key;
    int m_serial;
    QColor m_color{220, 220, 220};
};

class CModel : public UW::CHpfTreeTableModel
{
public:
    int getColumnCount() override { return kColumns; }
    QString getColumnHeader(int column) override { return QStringLiteral("C%1").arg(column); }
    QVariant::Type getColumnDataType(int column) override { return column == 0 ? QVariant::StringList : QVariant::Double; }
    QString getStatColumnText(int) override { return QString(); }
    bool isColumnFlashChange(int) override { return false; }
    const QColor* getRowBackgroundColor(int) override { return nullptr; }
    tavvik::CFlags<tavvik::EFormatNumberFlag> getColumnFormatFlag(int) override { return {}; }
};

// 10 accounts: account 0 with 40 x 24, the others with 40 x 24 too, the
// last one trimmed so that the tree holds 10,000 nodes.
struct CTree
{
    CTree()
    {
        int serial = 0;
        int total = 0;
        // A full account has 1 + 40 + 40 * 24 = 1001 nodes, so nine make 9009. The last one gets
        // the remaining 991: itself, 39 full positions, and a fortieth with only 14 orders.
        for (int a = 0; a < 10; ++a) {
            auto account = boost::make_shared<CNode>(QStringLiteral("A%1").arg(a), serial++);
            ++total;
            for (int p = 0; p < 40 && total < 10000; ++p) {
                // Numbers are zero-padded to two digits, as in "A0-P07", and an order extends its
                // position's key, as in "A0-P07-O03". Keys are therefore unique across the tree,
                // and "A0" names exactly one node.
                auto position = boost::make_shared<CNode>(QStringLiteral("A%1-P%2").arg(a).arg(p, 2, 10, QLatin1Char('0')), serial++);
                ++total;
                for (int o = 0; o < 24 && total < 10000; ++o, ++total)
                    position->appendChild(
                        boost::make_shared<CNode>(QStringLiteral("%1-O%2").arg(position->getKey()).arg(o, 2, 10, QLatin1Char('0')), serial++));
                // A position joins its account only once its own orders are attached.
                account->appendChild(position);
            }
            roots.append(account);
        }
        table.reset(new UW::CHpfTreeTable(77));
        table->resize(1600, 900);
        table->setDataModel(&model, 0);
        for (const UW::CHpfTreeTableData::NodePtr& root : roots)
            table->updateVHeader(root);
        table->updateDatas(roots, true);
        table->show();
        // Handles the events queued by show() here, so that they do not fall into the first
        // measurement.
        QCoreApplication::processEvents();
    }
    // The table goes first, while the model and nodes it was given still exist. The nodes are then
    // taken apart with an explicit stack instead of recursion. Children are pushed before clear()
    // is called, so the walk reaches them whatever clear() does to the node's links.
    ~CTree()
    {
        table.reset();
        QList<UW::CHpfTreeTableData::NodePtr> stack(roots.begin(), roots.end());
        while (!stack.isEmpty()) {
            const UW::CHpfTreeTableData::NodePtr n = stack.takeLast();
            stack.append(n->children());
            n->clear();
        }
    }

    CModel model;
    QVector<UW::CHpfTreeTableData::NodePtr> roots;
    std::unique_ptr<UW::CHpfTreeTable> table;
};

// The static is constructed on the first call, after application(), since the table is a widget
// and needs the application object.
CTree& tree()
{
    application();
    static CTree t;
    return t;
}

void BM_TreeExpandAccount(benchmark::State& state)
{
    CTree& t = tree();
    const QString key = QStringLiteral("A0");
    // repaint() paints at once instead of posting an event, so the folded state is fully drawn
    // before the clock resumes and the timed part holds just the expansion and its own paint.
    for (auto _ : state) {
        state.PauseTiming();
        t.table->foldItem(key);
        t.table->repaint();
        state.ResumeTiming();
        t.table->expandItem(key);
        t.table->repaint();
    }
    // Read after the loop, so it is the model size with A0 expanded; the fold benchmark reads it
    // with A0 folded.
    state.counters["rows"] = t.model.size();
}
BENCHMARK(BM_TreeExpandAccount)->Unit(benchmark::kMillisecond);

void BM_TreeFoldAccount(benchmark::State& state)
{
    CTree& t = tree();
    const QString key = QStringLiteral("A0");
    for (auto _ : state) {
        state.PauseTiming();
        t.table->expandItem(key);
        t.table->repaint();
        state.ResumeTiming();
        t.table->foldItem(key);
        t.table->repaint();
    }
    state.counters["rows"] = t.model.size();
}
BENCHMARK(BM_TreeFoldAccount)->Unit(benchmark::kMillisecond);

// The same without the repaint: the share of the model and the tree.
void BM_TreeExpandAccountNoPaint(benchmark::State& state)
{
    CTree& t = tree();
    const QString key = QStringLiteral("A0");
    for (auto _ : state) {
        // No event loop runs between iterations, so a paint that the table merely posts is not
        // carried out within this loop.
        state.PauseTiming();
        t.table->foldItem(key);
        state.ResumeTiming();
        t.table->expandItem(key);
    }
}
BENCHMARK(BM_TreeExpandAccountNoPaint)->Unit(benchmark::kMillisecond);

void BM_TreeFoldAccountNoPaint(benchmark::State& state)
{
    CTree& t = tree();
    const QString key = QStringLiteral("A0");
    for (auto _ : state) {
        state.PauseTiming();
        t.table->expandItem(key);
        state.ResumeTiming();
        t.table->foldItem(key);
    }
}
BENCHMARK(BM_TreeFoldAccountNoPaint)->Unit(benchmark::kMillisecond);

// Changes no fold state. Run alone it paints the tree as CTree left it; after other benchmarks, it
// paints whatever state they ended in.
void BM_TreeRepaint(benchmark::State& state)
{
    CTree& t = tree();
    for (auto _ : state)
        t.table->repaint();
}
BENCHMARK(BM_TreeRepaint)->Unit(benchmark::kMillisecond);

} // namespace

// The stock main is enough because tree() creates the application on demand.
BENCHMARK_MAIN();
