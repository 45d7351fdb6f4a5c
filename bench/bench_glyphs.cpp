// The glyphs of one screen of table cells: asking the theme per character
// (font key built and the theme lock taken each time) against the per-font
// glyph table resolved once per paint. Both run in this process; the ratio
// is printed at the end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QStaticText>
#include <QStringList>
#include <QVector>

#include <cstdio>

#include "CLumaret.h"
#include "CLumaretGlyphTable.h"

namespace {

// Creates the application on the first call and returns the same one afterwards. It is never
// deleted, so it outlives every static font and text.
QApplication* application()
{
    // Static because QApplication keeps a reference to argc and uses argv for as long as it
    // exists.
    static int argc = 1;
    static char name[] = "bench_glyphs";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // Must be set before the constructor, which chooses the platform plugin; offscreen lets
        // the benchmark run without a display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return app;
}

// 444 cells (37 rows of 12 columns) of quote-board texts, about 4,100 characters.
QStringList screenTexts()
{
    static const QStringList samples = {QStringLiteral("600000"), QStringLiteral("浦发银行"),
                                        QStringLiteral("10.25"), QStringLiteral("+0.35%"),
                                        QStringLiteral("1,234,567"), QStringLiteral("12,345.67万"),
                                        QStringLiteral("10.26"), QStringLiteral("10.24"),
                                        QStringLiteral("3.21%"), QStringLiteral("-0.05"),
                                        QStringLiteral("98,765.43"), QStringLiteral("2026-12-29 14:35:00")};
    QStringList texts;
    for (int row = 0; row < 37; ++row) {
        // The appended last digit of the row number varies the texts from row to row while the set
        // of characters stays small.
        for (const QString& sample : samples)
            texts << sample + QString::number(row % 10);
    }
    return texts;
}

const QFont& cellFont()
{
    // Copied once, so later calls cost no theme lookup and both paths use an equal font. Call
    // application() first, as fonts need it.
    static const QFont font = *UW::lumaret()->getFont(QStringLiteral("fnt_table_text_default"));
    return font;
}

void BM_ScreenGlyphsPerCharacter(benchmark::State& state)
{
    application();
    const QStringList texts = screenTexts();
    UW::CLumaret* centre = UW::lumaret();
    QVector<const QStaticText*> glyphs;
    for (auto _ : state) {
        for (const QString& text : texts) {
            // Emptied and reused, so both paths fill the same kind of vector in the same way.
            glyphs.clear();
            for (const QChar c : text)
                glyphs.append(centre->getStaticText(QString(c), cellFont()));
            // Keeps the compiler from dropping the lookups, whose result is otherwise unused.
            benchmark::DoNotOptimize(glyphs.data());
        }
    }
}
BENCHMARK(BM_ScreenGlyphsPerCharacter)->Unit(benchmark::kMicrosecond);

void BM_ScreenGlyphsTable(benchmark::State& state)
{
    application();
    const QStringList texts = screenTexts();
    UW::CLumaret* centre = UW::lumaret();
    QVector<const QStaticText*> glyphs;
    // The table is fetched inside the loop, so its lookup is part of the measured cost of each
    // paint.
    for (auto _ : state) {
        // Once per paint.
        UW::CLumaretGlyphTable* table = centre->getGlyphTable(cellFont());
        for (const QString& text : texts) {
            glyphs.clear();
            table->appendGlyphs(text, glyphs);
            benchmark::DoNotOptimize(glyphs.data());
        }
    }
}
BENCHMARK(BM_ScreenGlyphsTable)->Unit(benchmark::kMicrosecond);

// Times both paths the same way, outside the library's reporter, for the ratio.
double timeOnePath(bool table, int rounds)
{
    const QStringList texts = screenTexts();
    UW::CLumaret* centre = UW::lumaret();
    QVector<const QStaticText*> glyphs;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i) {
        // Fetched anew each round, as a paint would do; null selects the path per character.
        UW::CLumaretGlyphTable* glyphTable = table ? centre->getGlyphTable(cellFont()) : nullptr;
        for (const QString& text : texts) {
            glyphs.clear();
            if (glyphTable) {
                glyphTable->appendGlyphs(text, glyphs);
            } else {
                for (const QChar c : text)
                    glyphs.append(centre->getStaticText(QString(c), cellFont()));
            }
            benchmark::DoNotOptimize(glyphs.data());
        }
    }
    // Average nanoseconds for one screen, including the table lookup where there is one.
    return double(timer.nsecsElapsed()) / rounds;
}

} // namespace

// Its own main, because the ratio needs both timings after the registered benchmarks have
// finished.
int main(int argc, char** argv)
{
    application();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // Runs whatever benchmark filter was given on the command line, so the ratio is printed even
    // when the cases above were skipped.
    const double perCharacter = timeOnePath(false, 200);
    const double table = timeOnePath(true, 200);
    // Nanoseconds become microseconds here. With 900,000 and 300,000 ns it prints 900 us, 300 us
    // and 3.00x, so a ratio above 1 means the table is faster.
    std::printf("screen of 444 cells: per character %.0f us, glyph table %.0f us, ratio %.2fx\n",
                perCharacter / 1000.0, table / 1000.0, table > 0 ? perCharacter / table : 0.0);
    return 0;
}
