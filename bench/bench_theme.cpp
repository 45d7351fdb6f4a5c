// Theme lookups run on every paint and on the row model's feeder threads.
#include <benchmark/benchmark.h>

#include <QString>

#include "CLumaret.h"

// The pointer lookup of a key the theme defines, the common painting path.
static void BM_ThemeColorLookup(benchmark::State& state)
{
    const QString key = QStringLiteral("clr_text_default");
    UW::CLumaret* centre = UW::lumaret();
    for (auto _ : state)
        benchmark::DoNotOptimize(centre->getColor(key));
}
BENCHMARK(BM_ThemeColorLookup)->ThreadRange(1, 8);

// The copy under the lock that feeder threads use.
static void BM_ThemeColorValue(benchmark::State& state)
{
    const QString key = QStringLiteral("clr_table_text_default");
    UW::CLumaret* centre = UW::lumaret();
    for (auto _ : state)
        benchmark::DoNotOptimize(centre->getColorValue(key));
}
BENCHMARK(BM_ThemeColorValue)->ThreadRange(1, 8);

// A key answered by a fallback: created once, then found like any other.
static void BM_ThemeFallbackColorLookup(benchmark::State& state)
{
    const QString key = QStringLiteral("clr_bench_unknown_%1").arg(state.thread_index() % 4);
    UW::CLumaret* centre = UW::lumaret();
    for (auto _ : state)
        benchmark::DoNotOptimize(centre->getColor(key));
}
BENCHMARK(BM_ThemeFallbackColorLookup)->ThreadRange(1, 8);

static void BM_ThemeSizeLookup(benchmark::State& state)
{
    const QString key = QStringLiteral("siz_standard_table_item_height");
    UW::CLumaret* centre = UW::lumaret();
    for (auto _ : state)
        benchmark::DoNotOptimize(centre->getSize(key));
}
BENCHMARK(BM_ThemeSizeLookup)->ThreadRange(1, 8);

BENCHMARK_MAIN();
