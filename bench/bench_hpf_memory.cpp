// Heap bytes per row that the row model and the Qt models of bench_hpf_model
// (ours, Q1 up to 100k rows, Q2) keep after a bulk load of the same seeded
// rows, the records themselves excluded. At the end it prints ours/Q1 and
// ours/Q2 (below 1 = we take less).
//
// The allocator's own statistics depend on what ran before (cached, reused
// and mapped blocks), so this program replaces malloc and its family
// (operator new ends there too, and Qt's containers call malloc directly)
// with one that keeps each block's size in a header in front of it and,
// while a figure is taken, adds up what the heap charges for blocks of those
// sizes. The headers would change the timings, hence a program of its own.
//
// Row counts: 10k by default (the CI smoke run); VANTREL_BENCH_FULL=1 adds
// 100k and 1M.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

#include <QCoreApplication>

#include "HpfBenchRows.h"

// --- counting heap -------------------------------------------------------------------
// Sanitizers bring their own malloc; there the figures are skipped.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define VANTREL_BENCH_COUNT_HEAP 1

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* block);
}

namespace {

std::atomic<bool> g_countHeap{false};
std::atomic<long long> g_heapBytes{0};

// 16 bytes keep malloc's alignment for the block behind it.
struct CHeader
{
    size_t size;   // as asked for
    size_t offset; // from the start of glibc's block
};
static_assert(sizeof(CHeader) == 16, "the header keeps 16-byte alignment");

CHeader* headerOf(void* block)
{
    return static_cast<CHeader*>(block) - 1;
}

// What glibc's heap charges for a block of that size (64-bit), counted from
// the size alone: the extra of a larger free block it happens to be carved
// from, or of a mapping, would depend on the history.
long long heapCost(size_t size)
{
    return static_cast<long long>(std::max<size_t>(32, (size + 8 + 15) & ~size_t(15)));
}

void count(long long bytes)
{
    if (g_countHeap.load(std::memory_order_relaxed))
        g_heapBytes.fetch_add(bytes, std::memory_order_relaxed);
}

void* place(void* raw, size_t offset, size_t size)
{
    if (!raw)
        return nullptr;
    void* block = static_cast<char*>(raw) + offset;
    *headerOf(block) = CHeader{size, offset};
    count(heapCost(size));
    return block;
}

void* allocateAligned(size_t alignment, size_t size)
{
    if (alignment <= sizeof(CHeader))
        return malloc(size);
    while (alignment & (alignment - 1)) // glibc takes the next power of two
        alignment += alignment & -alignment;
    if (size > SIZE_MAX - alignment) {
        errno = ENOMEM;
        return nullptr;
    }
    return place(__libc_memalign(alignment, size + alignment), alignment, size);
}

size_t pageSize()
{
    return static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

// Seen by every shared object, which the build's hidden default would prevent.
#pragma GCC visibility push(default)
extern "C" {

void* malloc(size_t size) noexcept
{
    if (size > SIZE_MAX - sizeof(CHeader)) {
        errno = ENOMEM;
        return nullptr;
    }
    return place(__libc_malloc(size + sizeof(CHeader)), sizeof(CHeader), size);
}

void free(void* block) noexcept
{
    if (!block)
        return;
    const CHeader header = *headerOf(block);
    count(-heapCost(header.size));
    __libc_free(static_cast<char*>(block) - header.offset);
}

void* calloc(size_t items, size_t size) noexcept
{
    size_t bytes;
    if (__builtin_mul_overflow(items, size, &bytes) || bytes > SIZE_MAX - sizeof(CHeader)) {
        errno = ENOMEM;
        return nullptr;
    }
    return place(__libc_calloc(1, bytes + sizeof(CHeader)), sizeof(CHeader), bytes);
}

void* realloc(void* block, size_t size) noexcept
{
    if (!block)
        return malloc(size);
    if (size == 0) {
        free(block);
        return nullptr;
    }
    const CHeader old = *headerOf(block);
    if (old.offset != sizeof(CHeader)) { // aligned: glibc would not keep the alignment
        void* moved = malloc(size);
        if (moved) {
            memcpy(moved, block, std::min(old.size, size));
            free(block);
        }
        return moved;
    }
    if (size > SIZE_MAX - sizeof(CHeader)) {
        errno = ENOMEM;
        return nullptr;
    }
    void* raw = __libc_realloc(headerOf(block), size + sizeof(CHeader));
    if (!raw)
        return nullptr; // the old block stays
    count(-heapCost(old.size));
    return place(raw, sizeof(CHeader), size);
}

void* reallocarray(void* block, size_t items, size_t size) noexcept
{
    size_t bytes;
    if (__builtin_mul_overflow(items, size, &bytes)) {
        errno = ENOMEM;
        return nullptr;
    }
    return realloc(block, bytes);
}

void* memalign(size_t alignment, size_t size) noexcept
{
    return allocateAligned(alignment, size);
}

void* aligned_alloc(size_t alignment, size_t size) noexcept
{
    return allocateAligned(alignment, size);
}

int posix_memalign(void** out, size_t alignment, size_t size) noexcept
{
    if (alignment % sizeof(void*) != 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;
    void* block = allocateAligned(alignment, size);
    if (!block)
        return ENOMEM;
    *out = block;
    return 0;
}

void* valloc(size_t size) noexcept
{
    return allocateAligned(pageSize(), size);
}

void* pvalloc(size_t size) noexcept
{
    const size_t page = pageSize();
    if (size > SIZE_MAX - page) {
        errno = ENOMEM;
        return nullptr;
    }
    return allocateAligned(page, (size + page - 1) / page * page);
}

size_t malloc_usable_size(void* block) noexcept
{
    return block ? headerOf(block)->size : 0;
}

} // extern "C"
#pragma GCC visibility pop
#endif

using namespace HpfBench;

namespace {

// Heap bytes that came into use since construction; one at a time.
class CHeapCount
{
public:
    static bool works()
    {
#ifdef VANTREL_BENCH_COUNT_HEAP
        return true;
#else
        return false;
#endif
    }

    CHeapCount()
    {
#ifdef VANTREL_BENCH_COUNT_HEAP
        g_heapBytes = 0;
        g_countHeap = true;
#endif
    }
    ~CHeapCount() { stop(); }

    long long stop()
    {
#ifdef VANTREL_BENCH_COUNT_HEAP
        g_countHeap = false;
        return g_heapBytes;
#else
        return 0;
#endif
    }
};

const std::vector<RowPtr>& rowsFor(int n)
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

// Making the model and loading the rows are counted; the rows are made
// before, and a small model first so that what Qt and the model set up once
// per process is not counted either.
template <class Model, class Load>
void measure(benchmark::State& s, int n, Load load)
{
    if (!CHeapCount::works()) {
        s.SkipWithError("heap counting needs glibc's malloc");
        return;
    }
    const std::vector<RowPtr>& rows = rowsFor(n);
    {
        Model warmUp;
        load(warmUp, std::vector<RowPtr>(rows.begin(), rows.begin() + std::min<size_t>(rows.size(), 100)));
    }
    for (auto _ : s) {
        std::unique_ptr<Model> model;
        CHeapCount heap;
        model.reset(new Model);
        load(*model, rows);
        s.counters["bytes_per_row"] = double(heap.stop()) / n;
    }
}

void registerAll(const std::vector<int>& sizes)
{
    using benchmark::State;
    auto reg = [](const std::string& name, void (*fn)(State&, int), int n) {
        benchmark::RegisterBenchmark(name.c_str(), [fn, n](State& s) { fn(s, n); })->Iterations(1);
    };
    for (int n : sizes) {
        const std::string N = "/" + std::to_string(n);
        reg("MemoryPerRow" + N + "/ours", [](State& s, int n) {
            measure<CBenchModel>(s, n, [](CBenchModel& m, const std::vector<RowPtr>& rows) {
                m.sortByColumnID(C_VOLUME, 0);
                m.updateDatas(QVector<IBaseHpfTableModel::DataPtr>(rows.begin(), rows.end()));
            });
        }, n);
        reg("MemoryPerRow" + N + "/Q2", [](State& s, int n) {
            measure<CQ2Model>(s, n, [](CQ2Model& m, const std::vector<RowPtr>& rows) {
                m.setSort(C_VOLUME, 0);
                m.load(rows);
            });
        }, n);
        if (n <= 100000)
            reg("MemoryPerRow" + N + "/Q1", [](State& s, int n) {
                measure<CQ1>(s, n, [](CQ1& m, const std::vector<RowPtr>& rows) { m.load(rows); });
            }, n);
    }
}

// Collects every figure and prints the ratios once all have run.
class CRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto counter = run.counters.find("bytes_per_row");
            if (run.error_occurred || run.run_type != Run::RT_Iteration || counter == run.counters.end())
                continue;
            std::string name = run.benchmark_name();
            const size_t suffix = name.find("/iterations:");
            if (suffix != std::string::npos)
                name.erase(suffix);
            const size_t slash = name.find_last_of('/');
            if (slash != std::string::npos)
                m_values[name.substr(0, slash)][name.substr(slash + 1)] = counter->second;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        printf("\n%-34s %14s %14s %14s %10s %10s\n", "operation (bytes per row)", "ours", "Q1", "Q2", "ours/Q1",
               "ours/Q2");
        for (const auto& entry : m_values) {
            const auto& v = entry.second;
            auto get = [&v](const char* k) { auto it = v.find(k); return it == v.end() ? -1.0 : it->second; };
            const double ours = get("ours"), q1 = get("Q1"), q2 = get("Q2");
            if (ours < 0)
                continue;
            auto ratio = [ours](double other) { return other > 0 ? ours / other : -1.0; };
            printf("%-34s %14.2f %14.2f %14.2f %10.3f %10.3f\n", entry.first.c_str(), ours, q1, q2, ratio(q1),
                   ratio(q2));
        }
        fflush(stdout);
    }

private:
    std::map<std::string, std::map<std::string, double>> m_values;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<int> sizes = {10000};
    if (getenv("VANTREL_BENCH_FULL"))
        sizes = {10000, 100000, 1000000};
    registerAll(sizes);
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
