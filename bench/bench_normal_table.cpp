// A normal table fed in sort order: each new row is placed by a binary
// search and one pass over the index map, against a sorting QTableWidget
// taking the same rows. Both run in this process; the ratio is printed last.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTableWidget>

#include <cstdio>

#include "CBaseNormalTable.h"

namespace {

// Compares inserting one row into an already sorted table, using the project's table and a
// QTableWidget. SortedTable and SortedWidget offer the same constructor and step(), so timeSteps
// can drive either one. Each step adds a row and removes one, which keeps the size constant
// however many iterations run. The application object must exist before either fixture is built.
QApplication* application()
{
    static int argc = 1;
    static char name[] = "bench_normal_table";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return app;
}

// Scatters consecutive inputs over 0 to 99999, the same way on every run. The arithmetic is
// unsigned because the product is meant to wrap, and signed overflow would be undefined: 1 gives
// 35761, while 2 wraps to 1013904226 and gives 4226.
int valueOf(int i)
{
    return int((unsigned(i) * 2654435761U) % 100000U);
}

// A table of `rows` rows sorted by column 0.
struct SortedTable
{
    UW::CBaseNormalTable table{1};

    explicit SortedTable(int rows)
    {
        table.resize(800, 600);
        table.setColumnCount(3);
        // setRowCount returns row ids, and the cell setters take those ids rather than positions.
        for (const int id : table.setRowCount(rows))
            table.setItemInt(id, 0, valueOf(id));
        table.sortByColumn(0, 0);
    }

    // One row placed in order, then the oldest removed: the size stays.
    void step(int i)
    {
        const int id = table.addRowBegin();
        // The sort column is filled before addRowEnd, so the key is there when the row is
        // completed.
        table.setItemInt(id, 0, valueOf(i));
        table.setItemText(id, 1, QStringLiteral("r"));
        table.addRowEnd();
        table.removeRow(table.rowID(i % table.rowCount()));
    }
};

struct SortedWidget
{
    QTableWidget widget;

    explicit SortedWidget(int rows) : widget(rows, 3)
    {
        widget.resize(800, 600);
        for (int r = 0; r < rows; ++r) {
            auto* item = new QTableWidgetItem;
            // Stored as an int, so items compare as numbers; as text, "10" would sort before "9".
            item->setData(Qt::DisplayRole, valueOf(r));
            widget.setItem(r, 0, item);
        }
        // Sorted once after filling. With sorting already enabled, each setItem in column 0 could
        // move rows while the loop still counts by position.
        widget.sortByColumn(0, Qt::AscendingOrder);
        widget.setSortingEnabled(true);
    }

    void step(int i)
    {
        const int row = widget.rowCount();
        widget.insertRow(row);
        auto* item = new QTableWidgetItem;
        item->setData(Qt::DisplayRole, valueOf(i));
        widget.setItem(row, 0, item);
        // Setting the sort column may already have moved the new row, so its current position is
        // looked up again; `row` may now belong to another one.
        widget.setItem(widget.row(item), 1, new QTableWidgetItem(QStringLiteral("r")));
        widget.removeRow(i % widget.rowCount());
    }
};

// Construction stays outside the timer. Steps start at `rows`, continuing the value sequence after
// the initial fill. Returns nanoseconds per step, so steps must be above zero.
template <class T>
double timeSteps(int rows, int steps)
{
    T subject(rows);
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < steps; ++i)
        subject.step(rows + i);
    return double(timer.nsecsElapsed()) / steps;
}

} // namespace

static void BM_NormalTableSortedInsert(benchmark::State& state)
{
    application();
    SortedTable t(int(state.range(0)));
    int i = int(state.range(0));
    for (auto _ : state)
        t.step(i++);
    state.SetLabel(std::to_string(state.range(0)) + " rows");
}
BENCHMARK(BM_NormalTableSortedInsert)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

static void BM_QTableWidgetSortedInsert(benchmark::State& state)
{
    application();
    SortedWidget w(int(state.range(0)));
    int i = int(state.range(0));
    for (auto _ : state)
        w.step(i++);
    state.SetLabel(std::to_string(state.range(0)) + " rows");
}
BENCHMARK(BM_QTableWidgetSortedInsert)->Arg(1000)->Arg(20000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    application();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // timeSteps builds new tables for each size, so the ratio does not depend on what the
    // benchmarks did. A ratio of -1 marks a zero QTableWidget time.
    for (const int rows : {1000, 20000}) {
        const double ours = timeSteps<SortedTable>(rows, 500);
        const double qt = timeSteps<SortedWidget>(rows, 500);
        std::printf("sorted insert into %d rows: normal table %.1f us, QTableWidget %.1f us, ours/QTableWidget %.3f\n",
                    rows, ours / 1000.0, qt / 1000.0, qt > 0 ? ours / qt : -1.0);
    }
    return 0;
}
