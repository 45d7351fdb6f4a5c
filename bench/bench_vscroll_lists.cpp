// Scrolling the virtual-scroll widget list (2,000 real widgets of mixed
// heights) and the virtual-scroll grid (2,000 cells): the cost of one scroll
// step, which places the widgets that meet the view and hides the rest, and
// of one full relayout. Runs on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "CScrollBar.h"
#include "CVScrollWidgetList.h"
#include "CVScrollWidgetTable.h"
#include "CVswlDefualtSplitter.h"

#include <QScrollBar>

namespace {

constexpr int kWidgets = 2000;

struct ListFixture
{
    UW::CVswlDefualtSplitter splitter{6};
    UW::CVScrollWidgetList list{QFlags<UW::EVScrollWidgetFlag>(UW::VSWF_SCROLL_BAR), nullptr};

    ListFixture()
    {
        list.setSplitter(&splitter);
        for (int i = 0; i < kWidgets; ++i) {
            auto* w = new QWidget;
            w->resize(300, 40 + (i % 3) * 18);
            list.addWidget(w);
        }
        list.resize(400, 600);
        list.show();
        list.updateUi();
    }
};

void BM_WidgetListScrollStep(benchmark::State& state)
{
    ListFixture f;
    UW::CScrollBar* bar = f.list.scrollBar();
    int value = 0;
    for (auto _ : state) {
        value = (value + 37) % bar->maximum();
        bar->setValue(value);
    }
}
BENCHMARK(BM_WidgetListScrollStep);

void BM_WidgetListRelayout(benchmark::State& state)
{
    ListFixture f;
    for (auto _ : state)
        f.list.updateUi();
}
BENCHMARK(BM_WidgetListRelayout);

void BM_WidgetTableScrollStep(benchmark::State& state)
{
    UW::CVScrollWidgetTable table(nullptr);
    table.setSpacingInfo(8, 8);
    table.setAutoExpand(150);
    for (int i = 0; i < kWidgets; ++i) {
        auto* w = new QWidget;
        w->resize(150, 70);
        table.addWidget(w);
    }
    table.resize(640, 600);
    table.show();
    table.updateUi();
    QScrollBar* bar = table.scrollBar();
    int value = 0;
    for (auto _ : state) {
        value = (value + 37) % bar->maximum();
        bar->setValue(value);
    }
}
BENCHMARK(BM_WidgetTableScrollStep);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
