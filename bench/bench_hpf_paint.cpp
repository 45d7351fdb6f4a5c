// A quote board painted by the high-performance table from its row model
// against a QTableView over the hand-written Qt model (Q2), in one process
// on the same seeded records: 1600x900, 24-px rows (ours 23 + split line 1),
// 12 columns, no row numbers, a CJK font, 37 x 12 = 444 cells a screen.
// Cases per row count: vp_top / vp_mid / vp_bottom (body against the view's
// viewport), widget_top (whole widgets), sorted (by price), selected (10
// rows, 20 flashes), pagedown (100 pages), upd_row (1,000 updates, then a
// render), elide_narrow (memo at 80 px), feed (4 feeder threads, a render
// every 16 ms: p50/p99 and updates/s; apart, ours' updateTable or the Qt
// view's queue drain, and the render). ours/Qt per case at the end.
//
// Row counts: 1k (the CI smoke run); VANTREL_BENCH_FULL=1 adds 100k and 1M.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <functional>
#include <vector>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CBaseHighPerformanceTable.h"
#include "CBaseHpfTablePanel.h"
#include "CStandScrollBar.h"
#include "HpfBenchRows.h"

using namespace HpfBench;
using benchmark::State;

namespace {

const QSize kScreen(1600, 900);
const int kItemHeight = 23;  // + split line 1 = QTableView's 24-px section
// With 12 columns this is 1600 / 12 = 133 in integer division, less 2, so 131 px. The columns
// together take 1572 of the 1600 px.
const int kColumnWidth = 1600 / PAINT_COLUMN_COUNT - 2;
const int kNarrowMemo = 80;

// Creates the application at the first call and returns the same pointer afterwards. main deletes
// it at the very end, so it must not be used after that.
QApplication* application()
{
    // QApplication keeps a reference to argc and uses argv for its whole life, so these are static
    // and not locals.
    static int argc = 1;
    static char name[] = "bench_hpf_paint";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        // Qt reads the platform name while the application is constructed, so it must be set
        // first. With offscreen no display is needed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        QFont font(QStringLiteral("WenQuanYi Micro Hei"));
        font.setPixelSize(13);
        // Set application-wide before a widget exists, so both tables start from the same font.
        QApplication::setFont(font);
        return a;
    }();
    return app;
}

// The benchmark model cut to the painted columns, with a switch for flashing cells in the change
// column.
class CPaintModel : public CBenchModel
{
public:
    int getColumnCount() override { return PAINT_COLUMN_COUNT; }
    bool isColumnFlashChange(int column) override { return column == C_CHANGE; }
    bool isFlashChange(int row, int column) const override
    {
        // While the switch is on, the change cells of rows 0, 2, 4 up to 38 flash, which makes 20
        // cells. The Qt side of the selected case signals the same rows.
        return column == C_CHANGE && flashing.load(std::memory_order_relaxed) && row % 2 == 0 && row < 40;
    }
    std::atomic<bool> flashing{false};
};

class CTable : public UW::CBaseHighPerformanceTable
{
public:
    using UW::CBaseHighPerformanceTable::CBaseHighPerformanceTable;
    // Our scroll bar counts pixels, so the row is multiplied by the full row pitch of 24: row 500
    // is at 12000.
    void scrollToRow(int row) { m_pVScrollBar->setValue(row * (kItemHeight + 1)); }
    int pageRows() const { return getPanel()->height() / (kItemHeight + 1); }
};

// Makes the records of one size once and shares them between both screens, the update lists and
// the feeders, so the two sides show the same data.
std::vector<RowPtr>& records(int n)
{
    static std::map<int, std::vector<RowPtr>> cache;
    std::vector<RowPtr>& rows = cache[n];
    if (rows.empty()) {
        CGenerator gen;
        rows.reserve(n);
        for (int i = 0; i < n; ++i)
            rows.push_back(gen.make(i));
    }
    return rows;
}

// Our table with its model. The model is declared first and so destroyed last, which keeps it
// alive for as long as the table points to it.
struct COurs
{
    CPaintModel model;
    std::unique_ptr<CTable> table;

    explicit COurs(int n)
    {
        for (const RowPtr& r : records(n))
            model.addData(r);
        table.reset(new CTable(1));
        // Turns off the row number column, leaving just the data columns that the Qt view shows
        // too.
        table->setFlag(table->flag() & ~UW::EBaseTableFlags(UW::BTF_NUMBER_COLUMN));
        table->setItemHeight(kItemHeight);
        // A split line of 1 px on top of the 23 px item height gives the 24 px pitch that
        // scrollToRow calculates with.
        table->setSplitLine("clr_table_split_line", 1, 1);
        table->setDataModel(&model);
        for (int c = 0; c < PAINT_COLUMN_COUNT; ++c)
            table->setColumnWidth(c, kColumnWidth);
        table->resize(kScreen);
        table->setFlashChange();
        table->updateTable();
    }
    QWidget* body() { return table->getPanel(); }
    QWidget* widget() { return table.get(); }
};

// The Qt side, with the same member order for the same reason: the view goes before the model it
// shows.
struct CQt
{
    CQ2Model model{PAINT_COLUMN_COUNT};
    QTableView view;

    explicit CQt(int n)
    {
        model.load(records(n));
        view.setModel(&model);
        view.verticalHeader()->hide();
        // The vertical header is hidden but still decides the row height, so the 24 px are set on
        // it.
        view.verticalHeader()->setDefaultSectionSize(kItemHeight + 1);
        view.horizontalHeader()->setDefaultSectionSize(kColumnWidth);
        view.setWordWrap(false);
        view.resize(kScreen);
    }
    QWidget* body() { return view.viewport(); }
    QWidget* widget() { return &view; }
    // The view scrolls by items vertically unless told otherwise, so its scroll bar takes the row
    // number itself and not pixels.
    void scrollToRow(int row) { view.verticalScrollBar()->setValue(row); }
    int pageRows() const { return view.viewport()->height() / (kItemHeight + 1); }
};

// Widgets must go before the application does: static destruction at exit
// runs after Qt's own thread storage is gone.
std::vector<std::function<void()>>& screenCleanups()
{
    static std::vector<std::function<void()>> cleanups;
    return cleanups;
}

// Returns the shown screen of type Screen for n rows, building it at first use. Each Screen type
// has its own cache, so the two sides never share one. Cases reuse these screens and therefore
// have to undo their scrolling, widths and selection.
template <class Screen>
Screen& screen(int n)
{
    static std::map<int, std::unique_ptr<Screen>> cache;
    // The cache is empty only before its first screen is added, so each Screen type registers a
    // single cleanup.
    if (cache.empty())
        screenCleanups().push_back([] { cache.clear(); });
    std::unique_ptr<Screen>& s = cache[n];
    if (!s) {
        application();
        s.reset(new Screen(n));
        s->widget()->show();
        // Handles the events caused by showing the widget now, so that the first layout does not
        // fall into a timed frame.
        QCoreApplication::processEvents();
    }
    return *s;
}

// Paints one frame into an image that is reused, so allocating it is not part of each frame. Both
// sides pay for the same white fill.
void render(QWidget* widget)
{
    static QImage image(kScreen, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    widget->render(&image);
    // Delivers events posted before or during the painting, so their cost belongs to this frame
    // and is not left for the next.
    QCoreApplication::sendPostedEvents();
}

// These overloads let the templated cases scroll either screen by row number, whatever unit its
// scroll bar uses.
void scrollTo(COurs& s, int row) { s.table->scrollToRow(row); }
void scrollTo(CQt& s, int row) { s.scrollToRow(row); }

template <class Screen>
void viewportAt(State& state, int n, int where)
{
    Screen& s = screen<Screen>(n);
    // 0 is the top, 1 the middle and 2 the last screenful of 37 rows. For n = 1000 the rows are 0,
    // 500 and 963; with fewer than 37 rows the last case falls back to 0.
    const int row = where == 0 ? 0 : (where == 1 ? n / 2 : std::max(0, n - 37));
    scrollTo(s, row);
    for (auto _ : state)
        render(s.body());
    // The screen is shared, so it goes back to the top for the cases that do not scroll
    // themselves, such as widgetTop.
    scrollTo(s, 0);
}

template <class Screen>
void widgetTop(State& state, int n)
{
    Screen& s = screen<Screen>(n);
    for (auto _ : state)
        render(s.widget());
}

void sortOurs(COurs& s, int order)
{
    // The model is sorted first and the table updated afterwards, the same sequence the other
    // cases use after changing our model's data.
    s.model.sortByColumnID(C_PRICE, order);
    s.table->updateTable();
}
void sortQt(CQt& s, int order) { s.model.setSort(C_PRICE, order); }

void sorted(State& state, int n, bool ours)
{
    if (ours) {
        COurs& s = screen<COurs>(n);
        // Sorting happens before the timed loop, so this case measures painting rows in price
        // order and not the sort.
        sortOurs(s, 0);
        for (auto _ : state)
            render(s.body());
        s.model.clearSort();
        s.table->updateTable();
    } else {
        CQt& s = screen<CQt>(n);
        sortQt(s, 0);
        for (auto _ : state)
            render(s.body());
    }
}

void selected(State& state, int n, bool ours)
{
    if (ours) {
        COurs& s = screen<COurs>(n);
        // Selects rows 0, 3, 6 up to 27, all within the first screen. The call toggles, so it
        // relies on nothing being selected beforehand; the library may run this function several
        // times, hence the reset at the end.
        for (int r = 0; r < 10; ++r)
            s.table->getPanel()->toggleRowSelectedByCtrl(r * 3);
        s.model.flashing = true;
        for (auto _ : state)
            render(s.body());
        s.model.flashing = false;
        s.table->getPanel()->setSelectedRow(-1);
    } else {
        CQt& s = screen<CQt>(n);
        QItemSelection selection;
        for (int r = 0; r < 10; ++r)
            selection.select(s.model.index(r * 3, 0), s.model.index(r * 3, PAINT_COLUMN_COUNT - 1));
        s.view.selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
        for (auto _ : state) {
            // The Qt model has no flash switch, so a change signal for the same 20 cells stands in
            // for it, sent anew in each timed frame.
            for (int r = 0; r < 40; r += 2)
                emit s.model.dataChanged(s.model.index(r, C_CHANGE), s.model.index(r, C_CHANGE));
            render(s.body());
        }
        s.view.selectionModel()->clear();
    }
}

template <class Screen>
void pageDown(State& state, int n)
{
    Screen& s = screen<Screen>(n);
    for (auto _ : state) {
        for (int page = 0; page < 100; ++page) {
            // Steps on by one screenful and wraps near the end. With n = 1000 page 26 starts at
            // row 962 and page 27 at 36. The lower limit of 1 keeps the modulus valid when there
            // are 37 rows or fewer.
            scrollTo(s, (page * 37) % std::max(1, n - 37));
            render(s.body());
        }
    }
    scrollTo(s, 0);
}

// Makes count new records from the base rows with a generator of its own.
std::vector<RowPtr> updatesOf(int n, int count)
{
    CGenerator gen;
    std::vector<RowPtr> out;
    const std::vector<RowPtr>& rows = records(n);
    for (int i = 0; i < count; ++i)
        out.push_back(gen.next(rows[(i * 7919) % rows.size()], i % 3 == 0));
    return out;
}

void updRow(State& state, int n, bool ours)
{
    // Made before the loop, so the timing covers applying the 1,000 records and one render, not
    // generating them.
    const std::vector<RowPtr> updates = updatesOf(n, 1000);
    if (ours) {
        COurs& s = screen<COurs>(n);
        QVector<IBaseHpfTableModel::DataPtr> batch(updates.begin(), updates.end());
        for (auto _ : state) {
            // Our model takes the updates as one batch, while the Qt model below gets them one by
            // one.
            s.model.updateDatas(batch);
            s.table->updateTable();
            render(s.body());
        }
    } else {
        CQt& s = screen<CQt>(n);
        for (auto _ : state) {
            for (const RowPtr& r : updates)
                s.model.upsert(r);
            render(s.body());
        }
    }
}

void elideNarrow(State& state, int n, bool ours)
{
    if (ours) {
        COurs& s = screen<COurs>(n);
        // The memo column shrinks from 131 to 80 px outside the timing and gets its width back
        // afterwards, because other cases paint the same table.
        s.table->setColumnWidth(C_MEMO, kNarrowMemo);
        for (auto _ : state)
            render(s.body());
        s.table->setColumnWidth(C_MEMO, kColumnWidth);
    } else {
        CQt& s = screen<CQt>(n);
        s.view.setColumnWidth(C_MEMO, kNarrowMemo);
        for (auto _ : state)
            render(s.body());
        s.view.setColumnWidth(C_MEMO, kColumnWidth);
    }
}

// Four feeders for the run time; the GUI renders every 16 ms.
void feed(State& state, int n, bool ours)
{
    const auto duration = std::chrono::milliseconds(getenv("VANTREL_BENCH_FULL") ? 2000 : 300);
    const std::vector<RowPtr>& rows = records(n);
    // Set once at the end of the run and not reset, so this function depends on being registered
    // with a single iteration.
    std::atomic<bool> stop{false};
    std::atomic<long> fed{0};
    std::mutex queueMutex;
    // A Qt model attached to a view may only be changed in the GUI thread. The feeders therefore
    // leave records here for the GUI thread to apply, while our model takes updateData straight
    // from the feeder threads.
    std::deque<RowPtr> queue;
    std::vector<double> times;
    std::vector<double> takes;    // ours: updateTable; Qt: draining the queue into the model
    std::vector<double> paints;   // the render alone
    for (auto _ : state) {
        std::vector<std::thread> feeders;
        // The screen is fetched, and built if need be, in the GUI thread before a feeder starts.
        COurs* o = ours ? &screen<COurs>(n) : nullptr;
        CQt* q = ours ? nullptr : &screen<CQt>(n);
        for (int t = 0; t < 4; ++t) {
            feeders.emplace_back([&, t] {
                CGenerator gen;
                // A different seed per thread, so the four feeders do not send the same updates.
                gen.rng.seed(t + 1);
                while (!stop.load(std::memory_order_relaxed)) {
                    RowPtr r = gen.next(rows[gen.rng() % rows.size()], gen.rng() % 4 == 0);
                    if (o) {
                        o->model.updateData(r);
                    } else {
                        std::lock_guard<std::mutex> lock(queueMutex);
                        // Limits the backlog to 100,000 records when the GUI thread falls behind.
                        // A record refused here is dropped and not counted, and the continue
                        // releases the lock.
                        if (queue.size() < 100000)
                            queue.push_back(r);
                        else
                            continue;
                    }
                    // Counts a record once our model or, on the Qt side, the queue has taken it.
                    fed.fetch_add(1, std::memory_order_relaxed);
                }
            });
        }
        const auto end = std::chrono::steady_clock::now() + duration;
        while (std::chrono::steady_clock::now() < end) {
            // The next frame is due 16 ms after this one began. If the work takes 20 ms,
            // sleep_until returns at once and the next frame starts late.
            const auto frame = std::chrono::steady_clock::now() + std::chrono::milliseconds(16);
            QElapsedTimer timer;
            timer.start();
            if (o) {
                o->table->updateTable();
            } else {
                std::deque<RowPtr> drained;
                {
                    std::lock_guard<std::mutex> lock(queueMutex);
                    // Swapping takes the whole backlog in one short step, so the feeders can go on
                    // queueing while the records are applied without the lock.
                    drained.swap(queue);
                }
                for (const RowPtr& r : drained)
                    q->model.upsert(r);
            }
            const qint64 taken = timer.nsecsElapsed();
            render(o ? o->body() : q->body());
            const qint64 all = timer.nsecsElapsed();
            times.push_back(all / 1e6);
            takes.push_back(taken / 1e6);
            // The render time is the difference of the two readings: 6,000,000 ns in all with
            // 2,500,000 ns taken before it leaves 3.5 ms.
            paints.push_back((all - taken) / 1e6);
            std::this_thread::sleep_until(frame);
        }
        stop = true;
        // The threads use the queue, flag and counter of this function by reference, so they must
        // end before it returns.
        for (std::thread& f : feeders)
            f.join();
    }
    // Sorts the samples in place and writes two counters. With 19 frames p50 is index 9 and p99
    // index 18, the slowest frame.
    auto percentiles = [&state](std::vector<double>& v, const std::string& name) {
        if (v.empty())
            return;
        std::sort(v.begin(), v.end());
        state.counters[name + "p50_ms"] = v[v.size() / 2];
        state.counters[name + "p99_ms"] = v[std::min(v.size() - 1, v.size() * 99 / 100)];
    };
    // The empty prefix yields plain "p99_ms", the counter that CRatioReporter looks up for the
    // feed case.
    percentiles(times, "");
    percentiles(takes, ours ? "update_" : "drain_");
    percentiles(paints, "paint_");
    state.counters["updates_per_s"] = fed.load() / std::chrono::duration<double>(duration).count();
}

void registerAll()
{
    std::vector<int> sizes{1000};
    if (getenv("VANTREL_BENCH_FULL")) {
        sizes.push_back(100000);
        sizes.push_back(1000000);
    }
    // Hands back the registered benchmark, so that the pagedown and feed cases can fix their
    // iteration count.
    auto reg = [](const std::string& name, std::function<void(State&)> f) {
        return benchmark::RegisterBenchmark(name.c_str(), f)->Unit(benchmark::kMillisecond);
    };
    for (int n : sizes) {
        const std::string N = "/" + std::to_string(n);
        const char* vp[] = {"vp_top", "vp_mid", "vp_bottom"};
        for (int w = 0; w < 3; ++w) {
            // Size and position are captured by value because the lambdas run after this function
            // has returned.
            reg(vp[w] + N + "/ours", [n, w](State& s) { viewportAt<COurs>(s, n, w); });
            reg(vp[w] + N + "/Qt", [n, w](State& s) { viewportAt<CQt>(s, n, w); });
        }
        reg("widget_top" + N + "/ours", [n](State& s) { widgetTop<COurs>(s, n); });
        reg("widget_top" + N + "/Qt", [n](State& s) { widgetTop<CQt>(s, n); });
        reg("sorted" + N + "/ours", [n](State& s) { sorted(s, n, true); });
        reg("sorted" + N + "/Qt", [n](State& s) { sorted(s, n, false); });
        reg("selected" + N + "/ours", [n](State& s) { selected(s, n, true); });
        reg("selected" + N + "/Qt", [n](State& s) { selected(s, n, false); });
        // One iteration is already 100 renders, so the count is fixed at three. The reported time
        // is for the 100 pages together.
        reg("pagedown" + N + "/ours", [n](State& s) { pageDown<COurs>(s, n); })->Iterations(3);
        reg("pagedown" + N + "/Qt", [n](State& s) { pageDown<CQt>(s, n); })->Iterations(3);
        reg("upd_row" + N + "/ours", [n](State& s) { updRow(s, n, true); });
        reg("upd_row" + N + "/Qt", [n](State& s) { updRow(s, n, false); });
        reg("elide_narrow" + N + "/ours", [n](State& s) { elideNarrow(s, n, true); });
        reg("elide_narrow" + N + "/Qt", [n](State& s) { elideNarrow(s, n, false); });
        reg("feed" + N + "/ours", [n](State& s) { feed(s, n, true); })->Iterations(1)->UseRealTime();
        reg("feed" + N + "/Qt", [n](State& s) { feed(s, n, false); })->Iterations(1)->UseRealTime();
    }
}

// Prints ours/Qt per case once every run is in.
class CRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Skips failed runs and aggregates, so only measured iterations reach the table.
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            std::string name = run.benchmark_name();
            // Strips what the library adds for fixed iterations and real time:
            // "pagedown/1000/ours/iterations:3" becomes "pagedown/1000/ours", which then splits
            // into "pagedown/1000" and "ours".
            for (const std::string suffix : {"/iterations:3", "/iterations:1", "/real_time"}) {
                const size_t at = name.find(suffix);
                if (at != std::string::npos)
                    name.erase(at, suffix.size());
            }
            const size_t slash = name.rfind('/');
            const std::string which = name.substr(slash + 1);
            double value = run.GetAdjustedRealTime();
            // The feed run lasts a fixed time, so its duration would give a ratio near 1 whatever
            // the speed. The 99th percentile of the frame time is compared instead.
            if (name.compare(0, 4, "feed") == 0 && run.counters.count("p99_ms"))
                value = run.counters.at("p99_ms");
            m_results[name.substr(0, slash)][which] = value;
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%-26s %12s %12s %10s   (ms; feed: p99 ms)\n", "case", "ours", "Qt", "ours/Qt");
        for (const auto& entry : m_results) {
            const double ours = entry.second.count("ours") ? entry.second.at("ours") : -1;
            const double qt = entry.second.count("Qt") ? entry.second.at("Qt") : -1;
            // Below 1 our table is faster: 3 ms against 6 ms gives 0.500. Without a Qt result the
            // ratio is printed as -1.
            std::printf("%-26s %12.3f %12.3f %10.3f\n", entry.first.c_str(), ours, qt, qt > 0 ? ours / qt : -1.0);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> m_results;
};

} // namespace

int main(int argc, char** argv)
{
    application();
    registerAll();
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Each cleanup empties the cache of one Screen type and so deletes its widgets and models
    // while the application still exists.
    for (const auto& cleanup : screenCleanups())
        cleanup();
    screenCleanups().clear();
    delete application();
    return 0;
}
