// The high-performance row model against what a Qt developer would write
// instead, in one process on the same seeded rows:
//   ours - IBaseHpfTableModel
//   Q1   - QStandardItemModel + QSortFilterProxyModel (dynamic sort and
//          filter), a key -> QPersistentModelIndex hash; up to 100k rows
//   Q2   - a QAbstractTableModel over a vector of rows with a key hash and a
//          sorted, filtered index vector kept by binary-search inserts and
//          beginMoveRows moves, using our comparator and filter rules.
// At the end it prints ours/Q1 and ours/Q2 per operation (below 1 = we are
// faster). Memory per row is measured by bench_hpf_memory.
//
// Row counts: 10k by default (the CI smoke run); VANTREL_BENCH_FULL=1 adds
// 100k and 1M.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <shared_mutex>
#include <thread>
#include <vector>

#include <QAbstractTableModel>
#include <QCoreApplication>
#include <QHash>

#include <boost/make_shared.hpp>

#include "CHpfTableModelCompareTraits.h"
#include "IBaseHighPerformanceTableModel.h"
#include "HpfBenchRows.h"
#include "Pinyin.h"

using UW::IBaseHpfTableData;
using UW::IBaseHpfTableModel;

using namespace HpfBench;

namespace {

// Translates one benchmark filter case into the calls of our model. A negative type marks a
// lower-bound range; other values are cast straight to EFilterType and sent with the case's member
// set.
void applyOurFilter(CBenchModel& model, const CFilterCase& f)
{
    // The range call takes this pair as well, so for a range it goes along as FT_EQUAL with no
    // members.
    QPair<UW::EFilterType, QSet<QString>> value(UW::FT_EQUAL, {});
    if (f.type < 0) {
        boost::shared_ptr<UW::CRangeFilterData> range(new UW::CRangeFilterData);
        // Only the first condition is filled in, giving a range with a lower bound alone: column
        // value >= rangeMin. The bound travels as text, hence QString::number.
        range->m_dir1 = UW::DT_GREATER_EQUAL;
        range->m_qsCondition1 = QString::number(f.rangeMin);
        model.filterColumnRange(f.column, range, value);
    } else {
        value.first = static_cast<UW::EFilterType>(f.type);
        value.second = QSet<QString>(f.members.begin(), f.members.end());
        model.filterColumn(f.column, value);
    }
}

// --- shared fixtures -----------------------------------------------------------------

struct CData
{
    // Base records, made from indexes 0 to n - 1. runUpdates and batchOp leave this vector alone
    // and advance the copy held in CUpdates.
    std::vector<RowPtr> rows;
    // Kept next to the rows because runUpdates goes on drawing from the same generator once the
    // rows exist.
    CGenerator gen;
};

// Builds the rows of one size at the first request and hands out the same object from then on.
// References stay valid while other sizes are added, because a std::map does not move its elements
// and the data sits behind a unique_ptr.
CData& dataFor(int n)
{
    static std::map<int, std::unique_ptr<CData>> cache;
    auto& slot = cache[n];
    if (!slot) {
        slot.reset(new CData);
        slot->rows.reserve(n);
        for (int i = 0; i < n; ++i)
            slot->rows.push_back(slot->gen.make(i));
    }
    return *slot;
}

// One loaded model per size, shared by the benchmarks that ask for it. Whatever a benchmark
// changes carries over to the next one, so the sort and filter cases put back the volume order and
// the unfiltered state when they finish.
CBenchModel& ourModel(int n)
{
    static std::map<int, std::unique_ptr<CBenchModel>> cache;
    auto& slot = cache[n];
    if (!slot) {
        slot.reset(new CBenchModel);
        // The order is set before the rows go in, as in the BulkLoad case. Order 0 is ascending:
        // the Q1 and std::stable_sort cases below map it the same way.
        slot->sortByColumnID(C_VOLUME, 0);
        QVector<IBaseHpfTableModel::DataPtr> batch;
        for (const RowPtr& r : dataFor(n).rows)
            batch << r;
        slot->updateDatas(batch);
    }
    return *slot;
}

// The Q2 counterpart of ourModel, with the same resting state of volume ascending and no filter,
// so both sides start a case alike.
CQ2Model& q2Model(int n)
{
    static std::map<int, std::unique_ptr<CQ2Model>> cache;
    auto& slot = cache[n];
    if (!slot) {
        slot.reset(new CQ2Model);
        slot->setSort(C_VOLUME, 0);
        slot->load(dataFor(n).rows);
    }
    return *slot;
}

// The Q1 counterpart, requested only by benchmarks registered for sizes up to 100,000. It gets its
// rows through load, and the sort cases return its proxy to volume ascending.
CQ1& q1Model(int n)
{
    static std::map<int, std::unique_ptr<CQ1>> cache;
    auto& slot = cache[n];
    if (!slot) {
        slot.reset(new CQ1);
        slot->load(dataFor(n).rows);
    }
    return *slot;
}

// Current record of a key, for building updates against each model's state.
struct CUpdates
{
    // Starts as a copy of the base rows and then moves forward with each update made, so a new
    // record follows from the last one made for that key.
    std::vector<RowPtr> current;
    // The fixed seed gives each implementation the same sequence of picked positions.
    std::mt19937 rng{77};
    explicit CUpdates(int n) : current(dataFor(n).rows) {}
    size_t pick() { return rng() % current.size(); }
};

// Keeps one update history per implementation and size, for example under "ours10000". Sharing one
// between models would hand a model records derived from updates that it never received.
CUpdates& updatesFor(const std::string& impl, int n)
{
    static std::map<std::string, std::unique_ptr<CUpdates>> cache;
    auto& slot = cache[impl + std::to_string(n)];
    if (!slot)
        slot.reset(new CUpdates(n));
    return *slot;
}

// --- operations ----------------------------------------------------------------------

// Updates are made ahead in runs of 4096 (each from the key's latest
// record), so the timing holds nothing but the model's work.
template <class Upsert>
void runUpdates(benchmark::State& state, CUpdates& updates, bool moving, Upsert upsert)
{
    // The size of the current vector equals n, so it finds the generator belonging to these rows
    // without passing n separately.
    CGenerator& gen = dataFor(static_cast<int>(updates.current.size())).gen;
    std::vector<RowPtr> ahead;
    // With ahead still empty, next equals its size, so the first iteration fills the buffer before
    // it applies anything.
    size_t next = 0;
    for (auto _ : state) {
        if (next == ahead.size()) {
            state.PauseTiming();
            ahead.clear();
            for (int i = 0; i < 4096; ++i) {
                const size_t k = updates.pick();
                // Storing the new record at once matters when a key is picked twice in a run: the
                // second record is then built on the first, and the two must be applied in that
                // order.
                updates.current[k] = gen.next(updates.current[k], moving);
                ahead.push_back(updates.current[k]);
            }
            next = 0;
            state.ResumeTiming();
        }
        upsert(ahead[next++]);
    }
}

// Registers each operation for each size under the name operation/size/implementation, which
// CRatioReporter later splits again. The lambdas run after this function has returned, so they
// capture sizes, columns and helper functions by value.
void registerAll(const std::vector<int>& sizes)
{
    using benchmark::State;
    // Returns the registered benchmark so that a caller can chain more settings, as the feeder
    // cases do with Iterations and UseRealTime.
    auto reg = [](const std::string& name, std::function<void(State&)> fn) {
        return benchmark::RegisterBenchmark(name.c_str(), [fn](State& s) { fn(s); })->Unit(benchmark::kMicrosecond);
    };
    for (int n : sizes) {
        const std::string N = "/" + std::to_string(n);
        const bool withQ1 = n <= 100000;

        // Bulk load of n rows into an empty model sorted by the int column.
        // The records (and our batch of them) are made before the timed loop.
        reg("BulkLoad" + N + "/ours", [n](State& s) {
            const std::vector<RowPtr>& rows = dataFor(n).rows;
            // Copied before the loop because updateDatas takes a QVector. The copy holds shared
            // pointers, not new records.
            const QVector<IBaseHpfTableModel::DataPtr> batch(rows.begin(), rows.end());
            for (auto _ : s) {
                // A new model per iteration keeps each load starting from empty. Its construction
                // and destruction fall inside the timed loop, for Q2 and Q1 as well.
                CBenchModel m;
                m.sortByColumnID(C_VOLUME, 0);
                m.updateDatas(batch);
                benchmark::DoNotOptimize(m.size());
            }
        });
        reg("BulkLoad" + N + "/Q2", [n](State& s) {
            const std::vector<RowPtr>& rows = dataFor(n).rows;
            for (auto _ : s) {
                CQ2Model m;
                m.setSort(C_VOLUME, 0);
                m.load(rows);
                benchmark::DoNotOptimize(m.rowCount());
            }
        });
        if (withQ1)
            reg("BulkLoad" + N + "/Q1", [n](State& s) {
                const std::vector<RowPtr>& rows = dataFor(n).rows;
                for (auto _ : s) {
                    CQ1 m;
                    m.load(rows);
                    benchmark::DoNotOptimize(m.proxy.rowCount());
                }
            });

        // The flag goes through to the generator's next call and picks the operation name, so the
        // two kinds of update get separate rows in the final table.
        for (bool moving : {false, true}) {
            const std::string op = moving ? "UpdateMove" : "UpdateSame";
            reg(op + N + "/ours", [n, moving](State& s) {
                CBenchModel& m = ourModel(n);
                runUpdates(s, updatesFor("ours", n), moving, [&m](const RowPtr& r) { m.updateData(r); });
            });
            reg(op + N + "/Q2", [n, moving](State& s) {
                CQ2Model& m = q2Model(n);
                runUpdates(s, updatesFor("Q2", n), moving, [&m](const RowPtr& r) { m.upsert(r); });
            });
            if (withQ1)
                reg(op + N + "/Q1", [n, moving](State& s) {
                    CQ1& m = q1Model(n);
                    runUpdates(s, updatesFor("Q1", n), moving, [&m](const RowPtr& r) { m.upsert(r); });
                });
        }

        // Insert of a new key into the sorted model, then its removal.
        auto insertRemove = [n](State& s, std::function<void(const RowPtr&)> insert,
                                std::function<void(const QString&)> remove) {
            CGenerator gen;
            // The base rows use indexes 0 to n - 1, so n + 1 lies outside them and the insert
            // meets no existing row made from that index.
            RowPtr fresh = gen.make(n + 1);
            for (auto _ : s) {
                // One iteration covers the insert and the removal together. Removing the row also
                // brings the shared model back to n rows before the next insert.
                insert(fresh);
                remove(fresh->key);
            }
        };
        reg("InsertRemove" + N + "/ours", [n, insertRemove](State& s) {
            CBenchModel& m = ourModel(n);
            insertRemove(s, [&m](const RowPtr& r) { m.addData(r); }, [&m](const QString& k) { m.removeDataByKey(k); });
        });
        reg("InsertRemove" + N + "/Q2", [n, insertRemove](State& s) {
            CQ2Model& m = q2Model(n);
            insertRemove(s, [&m](const RowPtr& r) { m.upsert(r); }, [&m](const QString& k) { m.remove(k); });
        });
        if (withQ1)
            reg("InsertRemove" + N + "/Q1", [n, insertRemove](State& s) {
                CQ1& m = q1Model(n);
                insertRemove(s, [&m](const RowPtr& r) { m.upsert(r); }, [&m](const QString& k) { m.remove(k); });
            });

        // A 1k-row batch: 900 known keys that move, 100 new keys (removed
        // again outside the timing).
        auto batchOp = [n](State& s, const std::string& impl, std::function<void(const std::vector<RowPtr>&)> apply,
                           std::function<void(const QString&)> remove) {
            CUpdates& updates = updatesFor(impl, n);
            CGenerator gen;
            // New rows start at n + 10, clear of the n + 1 used by InsertRemove. For n = 10000 the
            // first batch takes 10010 to 10109 and the second 10110 to 10209.
            int fresh = n + 10;
            for (auto _ : s) {
                s.PauseTiming();
                std::vector<RowPtr> batch;
                for (int i = 0; i < 900; ++i) {
                    // Picks are made with replacement, so a key can occur more than once among the
                    // 900. The later record builds on the earlier one, which makes the batch order
                    // significant.
                    const size_t k = updates.pick();
                    updates.current[k] = gen.next(updates.current[k], true);
                    batch.push_back(updates.current[k]);
                }
                std::vector<QString> added;
                for (int i = 0; i < 100; ++i) {
                    batch.push_back(gen.make(fresh++));
                    // The keys are noted here because the removal below needs them after the batch
                    // has been applied.
                    added.push_back(batch.back()->key);
                }
                s.ResumeTiming();
                apply(batch);
                s.PauseTiming();
                // Taking the new rows out again keeps the shared model at n rows, so the load does
                // not grow with the number of iterations.
                for (const QString& k : added)
                    remove(k);
                s.ResumeTiming();
            }
        };
        reg("Batch1k" + N + "/ours", [n, batchOp](State& s) {
            CBenchModel& m = ourModel(n);
            batchOp(s, "ours", [&m](const std::vector<RowPtr>& b) {
                // The conversion to QVector happens inside the timed call, after which the whole
                // batch goes to the model in one updateDatas call.
                QVector<IBaseHpfTableModel::DataPtr> v(b.begin(), b.end());
                m.updateDatas(v);
            }, [&m](const QString& k) { m.removeDataByKey(k); });
        });
        reg("Batch1k" + N + "/Q2", [n, batchOp](State& s) {
            CQ2Model& m = q2Model(n);
            // Q2 takes the batch as 1,000 separate upserts in batch order, as does Q1 below.
            batchOp(s, "Q2", [&m](const std::vector<RowPtr>& b) { for (const RowPtr& r : b) m.upsert(r); },
                    [&m](const QString& k) { m.remove(k); });
        });
        if (withQ1)
            reg("Batch1k" + N + "/Q1", [n, batchOp](State& s) {
                CQ1& m = q1Model(n);
                batchOp(s, "Q1", [&m](const std::vector<RowPtr>& b) { for (const RowPtr& r : b) m.upsert(r); },
                        [&m](const QString& k) { m.remove(k); });
            });

        // Full re-sorts, alternating the order so every pass does the work.
        const std::vector<std::pair<std::string, int>> sorts = {
            {"SortInt", C_VOLUME}, {"SortDouble", C_PRICE}, {"SortText", C_TEXT1}, {"SortPinyin", C_NAME}};
        for (const auto& sort : sorts) {
            const int column = sort.second;
            // Only the SortPinyin entry turns the pinyin mode on; SortText sorts its column with
            // the mode off.
            const bool pinyin = sort.first == "SortPinyin";
            reg(sort.first + N + "/ours", [n, column, pinyin](State& s) {
                CBenchModel& m = ourModel(n);
                m.setSortByPin(pinyin);
                // The model rests at volume ascending, so SortInt has to begin with descending.
                // Beginning with 0 would request the order that is already in place.
                int order = 1;
                for (auto _ : s) {
                    m.sortByColumnID(column, order);
                    order ^= 1;
                }
                // Runs after the timed loop. Later benchmarks use the same model and expect plain
                // volume order, so both the pinyin mode and the sort are put back.
                m.setSortByPin(false);
                m.sortByColumnID(C_VOLUME, 0);
            });
            // Q2 sorts through our comparator, which compares with the collator.
            reg(sort.first + N + "/Q2", [n, column, pinyin](State& s) {
                CQ2Model& m = q2Model(n);
                m.setPinyin(pinyin);
                int order = 1;
                for (auto _ : s) {
                    m.setSort(column, order);
                    order ^= 1;
                }
                // The mode is switched off before the volume sort is restored, the same sequence
                // as for our model.
                m.setPinyin(false);
                m.setSort(C_VOLUME, 0);
            });
            // Q1 has no pinyin case. For SortPinyin the final table therefore prints -1 in the Q1
            // column and in its ratio.
            if (withQ1 && !pinyin)
                reg(sort.first + N + "/Q1", [n, column](State& s) {
                    CQ1& m = q1Model(n);
                    int order = 1;
                    for (auto _ : s) {
                        // Maps our order flag to Qt's: 1 is descending and 0 ascending.
                        m.proxy.sort(column, order ? Qt::DescendingOrder : Qt::AscendingOrder);
                        order ^= 1;
                    }
                    m.proxy.sort(C_VOLUME, Qt::AscendingOrder);
                });
        }
        // std::stable_sort of the same (int, key) pairs: the yardstick of a re-sort.
        reg("SortIntPairs" + N + "/std", [n](State& s) {
            std::vector<std::pair<int, QString>> pairs;
            for (const RowPtr& r : dataFor(n).rows)
                pairs.emplace_back(r->volume, r->key);
            int order = 1;
            for (auto _ : s) {
                s.PauseTiming();
                // Each pass sorts a new copy of the unsorted pairs. Sorting the previous result
                // again would measure input that is already ordered. The copy is made with the
                // clock stopped.
                std::vector<std::pair<int, QString>> copy = pairs;
                s.ResumeTiming();
                std::stable_sort(copy.begin(), copy.end(), [order](const std::pair<int, QString>& a,
                                                                  const std::pair<int, QString>& b) {
                    // Volume decides first and the key breaks ties. For order 1 the combined
                    // result is negated, so rows with equal volume also come out in reverse key
                    // order.
                    int r = UW::compareIntWithSentinel(a.first, b.first, order);
                    if (r == 0)
                        r = UW::compareKeysLengthFirst(a.second, b.second);
                    return (order ? -r : r) < 0;
                });
                order ^= 1;
                benchmark::DoNotOptimize(copy.data());
            }
        });

        // Filter changes from the unfiltered model, and clearing one.
        for (const CFilterCase& f : filterCases()) {
            // The lambdas outlive this loop and keep only a pointer, so filterCases must hand out
            // a list that stays in place until the benchmarks have run.
            const CFilterCase* fp = &f;
            reg(std::string(f.name) + N + "/ours", [n, fp](State& s) {
                CBenchModel& m = ourModel(n);
                for (auto _ : s)
                    applyOurFilter(m, *fp);
                // Cleared once after the timed loop, so the next benchmark on this shared model
                // finds it unfiltered.
                m.clearFilter();
            });
            reg(std::string(f.name) + N + "/Q2", [n, fp](State& s) {
                CQ2Model& m = q2Model(n);
                for (auto _ : s)
                    m.setFilter(fp);
                m.setFilter(nullptr);
            });
            if (withQ1)
                reg(std::string(f.name) + N + "/Q1", [n, fp](State& s) {
                    CQ1& m = q1Model(n);
                    QStandardItemModel* src = &m.source;
                    // Q1 stores its cells as items, while baselineAccepts judges a CBenchRow. The
                    // predicate therefore reads the cell's text and wraps it in a temporary row
                    // for each call. It needs an item to exist at that row and column.
                    m.proxy.accept = [src, fp](int row) {
                        const QString text = src->item(row, fp->column)->text();
                        CBenchRow probe;
                        // The text is copied into each of these fields, so the one belonging to
                        // the filtered column is set without a switch on the column.
                        probe.code = probe.name = probe.status = probe.text1 = probe.text2 = text;
                        if (fp->column == C_PRICE)
                            probe.price = text.toDouble();
                        return baselineAccepts(*fp, &probe);
                    };
                    for (auto _ : s)
                        m.proxy.refilter();
                    // The predicate belongs to this filter case. It is dropped and the proxy
                    // filtered once more, so that later Q1 benchmarks do not run with it.
                    m.proxy.accept = nullptr;
                    m.proxy.refilter();
                });
        }
        reg("FilterClear" + N + "/ours", [n](State& s) {
            CBenchModel& m = ourModel(n);
            for (auto _ : s) {
                s.PauseTiming();
                // Sets the filter again with the clock stopped, so each timed clearFilter has a
                // filter to remove.
                applyOurFilter(m, filterCases()[0]);
                s.ResumeTiming();
                m.clearFilter();
            }
        });
        reg("FilterClear" + N + "/Q2", [n](State& s) {
            CQ2Model& m = q2Model(n);
            for (auto _ : s) {
                s.PauseTiming();
                m.setFilter(&filterCases()[0]);
                s.ResumeTiming();
                m.setFilter(nullptr);
            }
        });

        // Key to visible index.
        reg("KeyToIndex" + N + "/ours", [n](State& s) {
            CBenchModel& m = ourModel(n);
            // The three variants use the same seed and therefore look up the same sequence of
            // keys. Drawing the number and finding the row's key are inside the timing for each of
            // them.
            std::mt19937 rng(5);
            for (auto _ : s)
                benchmark::DoNotOptimize(m.getDataIndexByKey(dataFor(n).rows[rng() % n]->key));
        });
        reg("KeyToIndex" + N + "/Q2", [n](State& s) {
            CQ2Model& m = q2Model(n);
            std::mt19937 rng(5);
            for (auto _ : s)
                benchmark::DoNotOptimize(m.indexOfKey(dataFor(n).rows[rng() % n]->key));
        });
        if (withQ1)
            reg("KeyToIndex" + N + "/Q1", [n](State& s) {
                CQ1& m = q1Model(n);
                std::mt19937 rng(5);
                for (auto _ : s)
                    benchmark::DoNotOptimize(m.indexOfKey(dataFor(n).rows[rng() % n]->key));
            });

        // Feeder threads updating while a reader fetches a 40x12 slice every 16 ms.
        for (int feeders : {1, 2, 4}) {
            const std::string name = "Feeders" + std::to_string(feeders);
            auto feed = [n, feeders](State& s, bool ours) {
                // Exactly one of the two pointers is set, and the code below tests om to choose
                // the side. Fetching the model here also keeps its first build out of the measured
                // period.
                CBenchModel* om = ours ? &ourModel(n) : nullptr;
                CQ2Model* qm = ours ? nullptr : &q2Model(n);
                std::shared_mutex q2Lock; // what the baseline needs to be fed from threads
                const auto duration = std::chrono::milliseconds(getenv("VANTREL_BENCH_FULL") ? 2000 : 200);
                for (auto _ : s) {
                    std::atomic<bool> stop{false};
                    std::atomic<long long> updates{0};
                    std::vector<std::thread> threads;
                    // The feeders only read this vector, so they share it without a lock.
                    const std::vector<RowPtr>& base = dataFor(n).rows;
                    for (int t = 0; t < feeders; ++t) {
                        // t is captured by value because the loop variable changes while the
                        // threads run. The rest is captured by reference, which is why the threads
                        // must be joined before this iteration ends.
                        threads.emplace_back([&, t] {
                            std::mt19937 rng(100 + t);
                            while (!stop.load(std::memory_order_relaxed)) {
                                // Feeder t owns the keys k with k % feeders == t.
                                size_t k = rng() % base.size();
                                // Rounds k down to a multiple of feeders and adds t. With 4
                                // feeders and t = 3, k = 10 becomes 8 and then 11. The check below
                                // skips results past the end: with 10 rows, k = 9 would also
                                // become 11.
                                k -= k % feeders;
                                k += t;
                                if (k >= base.size())
                                    continue;
                                // The base record is shared with the other threads and with models
                                // that hold it, so the new volume goes into a copy.
                                RowPtr r = boost::make_shared<CBenchRow>(*base[k]);
                                r->volume = static_cast<int>(rng() % 1000000);
                                if (om) {
                                    om->updateData(r);
                                } else {
                                    std::unique_lock<std::shared_mutex> lock(q2Lock);
                                    qm->upsert(r);
                                }
                                // Relaxed order is enough for a plain counter, since the total is
                                // read only after the threads have been joined.
                                updates.fetch_add(1, std::memory_order_relaxed);
                            }
                        });
                    }
                    std::vector<double> latencies;
                    const auto end = std::chrono::steady_clock::now() + duration;
                    while (std::chrono::steady_clock::now() < end) {
                        // Taken before the lock is requested, so time spent waiting for a feeder
                        // counts towards the Q2 reader's latency.
                        const auto t0 = std::chrono::steady_clock::now();
                        if (om) {
                            // As painting does: fetch the row, then ask the record outside the lock.
                            QList<IBaseHpfTableModel::DataPtr> slice;
                            // Asks for 40 rows around the middle; with 10,000 rows that is 4980 to
                            // 5019. The feeders only rewrite existing keys, so the size stays the
                            // same between this call and the fetch.
                            om->getDatas(std::max(0, om->size() / 2 - 20), 40, slice);
                            for (const IBaseHpfTableModel::DataPtr& row : slice)
                                for (int c = 0; c < 12; ++c)
                                    benchmark::DoNotOptimize(row->getDisplayQString(c % COLUMN_COUNT));
                        } else {
                            // The shared lock is held through the display calls too, because rowAt
                            // reads the model for each cell while writers wait.
                            std::shared_lock<std::shared_mutex> lock(q2Lock);
                            const int first = std::max(0, qm->rowCount() / 2 - 20);
                            for (int r = first; r < first + 40; ++r)
                                for (int c = 0; c < 12; ++c)
                                    benchmark::DoNotOptimize(qm->rowAt(r)->getDisplayQString(c % COLUMN_COUNT));
                        }
                        latencies.push_back(
                            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
                        std::this_thread::sleep_for(std::chrono::milliseconds(16));
                    }
                    stop = true;
                    // Joining comes before the counters are read, so no update arrives while the
                    // results are worked out.
                    for (auto& th : threads)
                        th.join();
                    std::sort(latencies.begin(), latencies.end());
                    // Divides by the planned duration: 50,000 updates in 200 ms give 250,000 per
                    // second.
                    s.counters["updates_per_s"] = updates.load() / std::chrono::duration<double>(duration).count();
                    s.counters["reader_p50_ms"] = latencies[latencies.size() / 2];
                    // Indexes into the sorted samples with integer division. With 12 samples p99
                    // is index 11, the slowest one, and p50 is index 6.
                    s.counters["reader_p99_ms"] = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
                }
            };
            // One iteration already runs for the fixed duration, so the library must not repeat it
            // to reach its own minimum time. Real time is used because the work happens in other
            // threads and the reader mostly sleeps.
            reg(name + N + "/ours", [feed](State& s) { feed(s, true); })->Iterations(1)->UseRealTime();
            reg(name + N + "/Q2", [feed](State& s) { feed(s, false); })->Iterations(1)->UseRealTime();
        }
    }
}

// Collects every run and prints the ratios once all have run.
class CRatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Leaves out failed runs and aggregates such as mean or median, which would otherwise
            // overwrite the measured value of the same case.
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            std::string name = run.benchmark_name();
            // The library appends these settings to the name.
            // "Feeders2/10000/ours/iterations:1/real_time" has to become "Feeders2/10000/ours"
            // before it can be split at the last slash.
            for (const std::string suffix : {"/iterations:1", "/real_time"}) {
                const size_t at = name.find(suffix);
                if (at != std::string::npos)
                    name.erase(at, suffix.size());
            }
            const size_t slash = name.find_last_of('/');
            if (slash == std::string::npos)
                continue;
            const std::string impl = name.substr(slash + 1);
            const std::string op = name.substr(0, slash);
            // The operation keeps its size, as in "BulkLoad/10000", so each size gets its own
            // line. If a case is reported twice, the later value replaces the earlier one.
            Cell& cell = m_cells[op];
            double value = run.GetAdjustedRealTime();
            auto counter = run.counters.find("updates_per_s");
            if (counter != run.counters.end())
                value = 1e6 / std::max(1.0, double(counter->second)); // µs per update
            cell.values[impl] = value;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        printf("\n%-34s %14s %14s %14s %10s %10s\n", "operation (µs per op)", "ours", "Q1", "Q2", "ours/Q1",
               "ours/Q2");
        for (const auto& entry : m_cells) {
            const auto& v = entry.second.values;
            // Returns -1 for an implementation that did not run, for instance Q1 at a million rows
            // or a case left out by a benchmark filter.
            auto get = [&v](const char* k) { auto it = v.find(k); return it == v.end() ? -1.0 : it->second; };
            const double ours = get("ours"), q1 = get("Q1"), q2 = get("Q2"), std_ = get("std");
            if (ours < 0 && std_ < 0)
                continue;
            // The std::stable_sort yardstick has no counterparts under its name, so its time is
            // printed in the first column with a "(std)" mark and no ratios.
            if (std_ >= 0) {
                printf("%-34s %14.1f %14s %14s %10s %10s\n", entry.first.c_str(), std_, "(std)", "", "", "");
                continue;
            }
            // For example, 2 µs against 8 µs gives 0.250. A missing or zero baseline gives -1
            // instead of a division.
            auto ratio = [ours](double other) { return other > 0 ? ours / other : -1.0; };
            printf("%-34s %14.2f %14.2f %14.2f %10.3f %10.3f\n", entry.first.c_str(), ours, q1, q2, ratio(q1),
                   ratio(q2));
        }
        fflush(stdout);
    }

private:
    struct Cell
    {
        std::map<std::string, double> values;
    };
    // Filled by ReportRuns and read in Finalize. Being a map, it prints the operations in name
    // order, not in the order they ran.
    std::map<std::string, Cell> m_cells;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<int> sizes = {10000};
    // Only the presence of the variable counts, so setting it to 0 also selects the full sizes.
    if (getenv("VANTREL_BENCH_FULL"))
        sizes = {10000, 100000, 1000000};
    // Benchmarks have to be registered before RunSpecifiedBenchmarks, which picks from the
    // registered names.
    registerAll(sizes);
    benchmark::Initialize(&argc, argv);
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
