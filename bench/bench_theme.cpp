// Theme lookups run on every paint and on the row model's feeder threads.
#include <benchmark/benchmark.h>

#include "CLumaret.h"

static void BM_ThemeColorLookup(benchmark::State& state)
{
    const QString key = QStringLiteral("clr_text_default");
    UW::CLumaret* centre = UW::lumaret();
    for (auto _ : state)
        benchmark::DoNotOptimize(centre->getColor(key));
}
BENCHMARK(BM_ThemeColorLookup)->ThreadRange(1, 8);

BENCHMARK_MAIN();
