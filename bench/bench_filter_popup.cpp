// A filter pop-up over a large column must open and narrow without a
// visible stall: the cost is one pass over the values, never one widget each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "CBaseHpfColumnDrawListWidget.h"
#include "CBaseTableColumnFilterWidget.h"
#include "CStandScrollBar.h"

namespace {

QApplication* application()
{
    static int argc = 1;
    static char name[] = "bench_filter_popup";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return app;
}

QList<QString> columnValues(int count)
{
    static const char* const kNames[] = {"招商银行", "中国平安", "贵州茅台", "长江电力", "宁德时代", "紫金矿业"};
    QList<QString> values;
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values << QString::fromUtf8(kNames[i % 6]) + QString::number(i);
    return values;
}

} // namespace

// showFilter (filling, measuring and sizing) and hide (applying) for N values.
static void BM_ValueFilterOpenClose(benchmark::State& state)
{
    application();
    UW::CBaseTableColumnFilterWidget popup;
    QList<QString> values = columnValues(int(state.range(0)));
    QList<QString> checked = values.mid(0, values.size() / 2);
    for (auto _ : state) {
        popup.showFilter(QPoint(10, 10), 1, false, values, checked, {}, {});
        popup.hide();
    }
    state.SetLabel(std::to_string(state.range(0)) + " values");
}
BENCHMARK(BM_ValueFilterOpenClose)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// One repaint of the value list scrolled to the middle.
static void BM_ValueListRepaint(benchmark::State& state)
{
    application();
    UW::CBaseHpfColumnDrawListWidget list;
    list.resize(200, 380);
    list.show();
    QList<QString> values = columnValues(int(state.range(0)));
    list.setFilterAllList(values, {});
    list.scrollBar()->setValue(list.scrollBar()->maximum() / 2);
    QImage target(list.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        list.render(&target);
    state.SetLabel(std::to_string(state.range(0)) + " values");
}
BENCHMARK(BM_ValueListRepaint)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
