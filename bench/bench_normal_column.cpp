// A normal-table column repaints only the rows in view, and with its width
// heap on it answers its widest cell without measuring every row: neither
// cost may grow with the number of rows.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QList>
#include <QMap>

#include "CBaseNormalTablePanelColumn.h"
#include "CBaseTableCellPainter.h"

namespace {

QApplication* application()
{
    static int argc = 1;
    static char name[] = "bench_normal_column";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return app;
}

// A column of `rows` placed rows with short texts, as the panel would hold it.
struct ColumnOfRows
{
    UW::CRowIndexMap map;
    QList<int> list;
    int adding = -1;
    UW::CBaseNormalTablePanelColumn column;

    ColumnOfRows(int rows, bool autoWidth) : column(1, 0, nullptr, &map, &list, &adding, nullptr)
    {
        column.setAutoWidth(autoWidth);
        column.setColumnWidth(120);
        column.resize(column.width(), 600);
        column.setColumnVisible(true);
        for (const int id : column.setRowCount(rows)) {
            map.insert(id, list.size());
            list.append(id);
            column.setItemText(id, QString::number(id % 9973), false);
        }
    }
};

} // namespace

// One repaint of a 600 px column scrolled to the middle.
static void BM_NormalColumnRepaint(benchmark::State& state)
{
    application();
    ColumnOfRows c(int(state.range(0)), false);
    UW::CBaseTableCellPainter painter;
    c.column.setCellPainter(&painter);
    c.column.setVerticalPosition(c.column.getCellTotalHeight() / 2);
    QImage target(c.column.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        c.column.render(&target);
    state.SetLabel(std::to_string(state.range(0)) + " rows");
}
BENCHMARK(BM_NormalColumnRepaint)->Arg(100)->Arg(100000);

// One cell changes, then the column is asked for the width its content
// needs: with the heap (arg 1) a logarithmic update, without it a scan.
static void BM_NormalColumnAdjustedWidth(benchmark::State& state)
{
    application();
    const bool heap = state.range(1) != 0;
    ColumnOfRows c(int(state.range(0)), heap);
    int i = 0;
    for (auto _ : state) {
        const int id = i++ % int(state.range(0));
        c.column.setItemText(id, QString::number(i % 99991), false);
        benchmark::DoNotOptimize(c.column.getAdjustedWidth());
    }
    state.SetLabel(std::to_string(state.range(0)) + (heap ? " rows, heap" : " rows, scan"));
}
BENCHMARK(BM_NormalColumnAdjustedWidth)->Args({1000, 0})->Args({1000, 1})->Args({100000, 0})->Args({100000, 1});

BENCHMARK_MAIN();
