// Pinyin-initial filtering of a quote board: isInByPy over 100 000 stock
// names against a naive QString baseline that builds each row's initials
// string through a QHash and searches it (the usual one-initial-per-character
// approach, which also misses the polyphones' other readings). Prints the
// ratio of the two at the end.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <QHash>
#include <QString>
#include <QVector>

#include "Pinyin.h"

namespace {

// Runs the same keywords over the same generated names through isInByPy and through a simple
// baseline. The benchmark argument is an index into keywords(), and it also ends up in the run's
// name. CRatioReporter collects the times by name while the benchmarks run, and printRatios
// afterwards pairs the two sides through that index. main builds the names and the baseline table
// up front so that no measured loop pays for them.
constexpr int kRows = 100000;

// Characters common in A-share names.
const char16_t kNameChars[] =
    u"中国银行平安招商工商建设农业交通民生兴业浦发光大华夏北京上海深圳万科"
    u"长城汽车比亚迪格力美的海尔五粮液茅台贵州云南白药恒瑞医药东方财富证券"
    u"科技电子信息通信软件网络能源石油化工钢铁有色金属煤炭电力水务环保地产"
    u"置业发展控股集团股份实业重工机械航空航天船舶汽车零部件食品饮料酒业";

const std::vector<QString>& names()
{
    static const std::vector<QString> rows = [] {
        // The fixed seed gives the same names on every run, which keeps hit counts comparable.
        std::mt19937 rng(42);
        // The array includes the terminating null, which the -1 keeps out of the draw.
        const int charCount = int(sizeof kNameChars / sizeof kNameChars[0]) - 1;
        std::vector<QString> out;
        out.reserve(kRows);
        for (int i = 0; i < kRows; ++i) {
            QString name;
            if (rng() % 20 == 0)
                name += QStringLiteral("*ST");
            // Two to five characters; about one name in 20 also gets the prefix and one in 10 a
            // trailing A or B.
            const int len = 2 + int(rng() % 4);
            for (int j = 0; j < len; ++j)
                name += QChar(kNameChars[rng() % charCount]);
            if (rng() % 10 == 0)
                name += QLatin1Char(rng() % 2 ? 'A' : 'B');
            out.push_back(name);
        }
        return out;
    }();
    return rows;
}

// Both benchmarks use DenseRange(0, 4), which must match these five entries when one is added or
// removed.
const std::vector<QString>& keywords()
{
    static const std::vector<QString> k = {QStringLiteral("ZGYH"), QStringLiteral("YH"), QStringLiteral("CC"),
                                           QStringLiteral("STKJ"), QStringLiteral("GF")};
    return k;
}

// The baseline's table: each character's first initial, upper case.
const QHash<QChar, QChar>& baselineTable()
{
    static const QHash<QChar, QChar> table = [] {
        QHash<QChar, QChar> t;
        for (const char16_t* p = kNameChars; *p; ++p) {
            // Bit 0 of the mask stands for A and bit 25 for Z. Only the lowest set bit is kept:
            // with bits 2 and 25 set, the table holds C and drops Z. A character with an empty
            // mask gets no entry.
            const unsigned int mask = Quennet::pinyinInitials(*p);
            for (int b = 0; b < 26; ++b)
                if (mask & (1u << b)) {
                    t.insert(QChar(*p), QChar('A' + b));
                    break;
                }
        }
        return t;
    }();
    return table;
}

bool baselineIsIn(const QString& text, const QString& keyword)
{
    const QHash<QChar, QChar>& table = baselineTable();
    QString initials;
    // Characters without an entry stand for themselves in upper case, so a "*ST" prefix stays
    // searchable.
    for (const QChar c : text)
        initials += table.value(c, c.toUpper());
    return initials.contains(keyword, Qt::CaseInsensitive);
}

void BM_IsInByPy(benchmark::State& state)
{
    const auto& rows = names();
    const QString& keyword = keywords()[state.range(0)];
    for (auto _ : state) {
        int hits = 0;
        for (const QString& row : rows)
            hits += Quennet::isInByPy(row, keyword);
        // Keeps the compiler from dropping the search as unused work.
        benchmark::DoNotOptimize(hits);
        // Shown beside the time, so the matches of both methods can be compared; the baseline may
        // find fewer because it knows one initial per character.
        state.counters["hits"] = hits;
    }
    // Makes the report show names per second, not passes over the whole list.
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_IsInByPy)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void BM_NaiveQStringBaseline(benchmark::State& state)
{
    const auto& rows = names();
    const QString& keyword = keywords()[state.range(0)];
    for (auto _ : state) {
        int hits = 0;
        for (const QString& row : rows)
            hits += baselineIsIn(row, keyword);
        benchmark::DoNotOptimize(hits);
        state.counters["hits"] = hits;
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_NaiveQStringBaseline)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration, to print the ratio at the end.
class CRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // The base class still prints the usual console table.
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                m_times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }

    void printRatios() const
    {
        double ours = 0;
        double naive = 0;
        for (const auto& kv : m_times) {
            const std::string& name = kv.first;
            // "BM_IsInByPy/3" gives the suffix "/3", which leads to "BM_NaiveQStringBaseline/3"
            // and to keyword 3. The map holds both sides, so baseline entries come through here
            // too and are skipped below, as is a keyword whose baseline was filtered out.
            const std::string suffix = name.substr(name.find('/'));
            const auto base = m_times.find("BM_NaiveQStringBaseline" + suffix);
            if (name.rfind("BM_IsInByPy", 0) != 0 || base == m_times.end())
                continue;
            std::printf("keyword %s: naive / isInByPy = %.1f\n",
                        qPrintable(keywords()[std::stoi(suffix.substr(1))]), base->second / kv.second);
            // The overall figure divides summed times, so slow keywords weigh more: 20 against 2
            // ms and 16 against 4 ms give 36 / 6 = 6.0, not the mean ratio of 7.
            ours += kv.second;
            naive += base->second;
        }
        // Stays zero when no pair was found, which also avoids dividing by zero.
        if (ours > 0)
            std::printf("all keywords: isInByPy is %.1f times as fast as the naive QString baseline\n", naive / ours);
    }

private:
    std::map<std::string, double> m_times;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    names();
    baselineTable();
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Must follow the run, since the reporter's map is filled only while benchmarks report.
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
