// A virtual list repaints only what is in view: the cost of a repaint must
// not grow with the number of lines.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "CStandScrollBar.h"
#include "CVScrollDrawList.h"

namespace {

QApplication* application()
{
    static int argc = 1;
    static char name[] = "bench_draw_list";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return app;
}

class CBenchList : public UW::CVScrollDrawList
{
public:
    CBenchList() : UW::CVScrollDrawList(UW::VSDF_SCROLL_BAR | UW::VSDF_LINE_STEP | UW::VSDF_SNAP_TOP, 24, 1, nullptr) {}

protected:
    void paintBackground(QPainter* painter) override { painter->fillRect(rect(), Qt::black); }
    void paintLine(QPainter* painter, int index, const QRect* rect) override
    {
        painter->fillRect(*rect, (index & 1) ? Qt::darkGray : Qt::gray);
    }
    void paintSplitter(QPainter* painter, const QRect* rect) const override { painter->fillRect(*rect, Qt::blue); }
};

} // namespace

// One repaint of a 600 px view scrolled to the middle, for 100 to 10,000,000 lines.
static void BM_DrawListRepaint(benchmark::State& state)
{
    application();
    CBenchList list;
    list.resize(400, 600);
    list.show();
    list.setLineCount(int(state.range(0)));
    list.scrollBar()->setValue(list.scrollBar()->maximum() / 2);
    QImage target(list.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state)
        list.render(&target);
    state.SetLabel(std::to_string(state.range(0)) + " lines");
}
BENCHMARK(BM_DrawListRepaint)->Arg(100)->Arg(100000)->Arg(10000000);
BENCHMARK_MAIN();
