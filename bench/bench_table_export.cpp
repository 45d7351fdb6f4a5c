// A table export of many rows against what a Qt developer would write
// instead, in one process on the same rows:
//   ours - CBaseTableExportWriter: chunks of a thousand lines through one
//          QSaveFile, numbers cleaned, comma-separated fields quoted
//   qt   - a QFile and a QTextStream taking the same lines one by one
// At the end it prints ours/qt per format (below 1 = we are faster).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <map>
#include <string>

#include "CBaseTableExportWriter.h"

namespace {

using UW::CBaseTableExportWriter;

const int kColumns = 10;

QTemporaryDir& scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// Row r: a code, a name with a comma every seventh row, and grouped numbers.
QVector<CBaseTableExportWriter::Cell> rowOf(int r)
{
    QVector<CBaseTableExportWriter::Cell> cells;
    cells.reserve(kColumns);
    cells.append({QString::number(600000 + r), QVariant::String});
    cells.append({r % 7 ? QStringLiteral("招商银行") : QStringLiteral("招商银行, A"), QVariant::String});
    for (int c = 2; c < kColumns; ++c)
        cells.append({QStringLiteral("1,234,%1").arg(r % 1000, 3, 10, QLatin1Char('0')), QVariant::LongLong});
    return cells;
}

QStringList header()
{
    QStringList texts;
    for (int c = 0; c < kColumns; ++c)
        texts << QStringLiteral("列%1").arg(c);
    return texts;
}

void ours(benchmark::State& state, CBaseTableExportWriter::EFormat format)
{
    const int rows = int(state.range(0));
    const QString path = scratch().filePath(QStringLiteral("ours") + CBaseTableExportWriter::suffixOf(format));
    for (auto _ : state) {
        CBaseTableExportWriter writer(header(), rows, rowOf);
        if (!writer.write(format, path))
            state.SkipWithError("export failed");
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void qtBaseline(benchmark::State& state, CBaseTableExportWriter::EFormat format)
{
    const int rows = int(state.range(0));
    const QLatin1Char separator(format == CBaseTableExportWriter::EF_CSV ? ',' : '\t');
    const QString path = scratch().filePath(QStringLiteral("qt") + CBaseTableExportWriter::suffixOf(format));
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            state.SkipWithError("open failed");
            break;
        }
        QTextStream stream(&file);
        stream << header().join(separator);
        for (int r = 0; r < rows; ++r) {
            QStringList texts;
            for (CBaseTableExportWriter::Cell& cell : rowOf(r)) {
                CBaseTableExportWriter::filterSymbol(cell.text, cell.type);
                texts << (format == CBaseTableExportWriter::EF_CSV ? CBaseTableExportWriter::csvField(cell.text)
                                                                   : cell.text);
            }
            stream << '\n' << texts.join(separator);
        }
    }
    state.SetItemsProcessed(state.iterations() * rows);
}

void BM_Text_ours(benchmark::State& s) { ours(s, CBaseTableExportWriter::EF_TEXT); }
void BM_Text_qt(benchmark::State& s) { qtBaseline(s, CBaseTableExportWriter::EF_TEXT); }
void BM_Csv_ours(benchmark::State& s) { ours(s, CBaseTableExportWriter::EF_CSV); }
void BM_Csv_qt(benchmark::State& s) { qtBaseline(s, CBaseTableExportWriter::EF_CSV); }

// The spreadsheet export has no Qt counterpart; its cost per row is shown.
void BM_Xls_ours(benchmark::State& s) { ours(s, CBaseTableExportWriter::EF_XLS); }

BENCHMARK(BM_Text_ours)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Text_qt)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Csv_ours)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Csv_qt)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Xls_ours)->Arg(60000)->Unit(benchmark::kMillisecond);

// Prints ours/qt per format once every run is in.
class CRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.benchmark_name();
            const size_t under = name.find('_', 3);
            const size_t slash = name.find('/');
            if (under == std::string::npos || slash == std::string::npos)
                continue;
            m_times[name.substr(3, under - 3)][name.substr(under + 1, slash - under - 1)] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-8s %12s %12s %10s\n", "format", "ours (ms)", "qt (ms)", "ours/qt");
        for (const auto& entry : m_times) {
            const auto ours = entry.second.find("ours");
            const auto qt = entry.second.find("qt");
            if (ours == entry.second.end() || qt == entry.second.end() || qt->second <= 0)
                continue;
            std::printf("%-8s %12.1f %12.1f %10.3f\n", entry.first.c_str(), ours->second, qt->second,
                        ours->second / qt->second);
        }
        std::fflush(stdout);
    }

private:
    std::map<std::string, std::map<std::string, double>> m_times;  // format -> implementation -> time
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
