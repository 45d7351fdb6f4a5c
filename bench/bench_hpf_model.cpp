// The high-performance row model against what a Qt developer would write
// instead, in one process on the same seeded rows:
//   ours - IBaseHpfTableModel
//   Q1   - QStandardItemModel + QSortFilterProxyModel (dynamic sort and
//          filter), a key -> QPersistentModelIndex hash; up to 100k rows
//   Q2   - a QAbstractTableModel over a vector of rows with a key hash and a
//          sorted, filtered index vector kept by binary-search inserts and
//          beginMoveRows moves, using our comparator and filter rules.
// At the end it prints ours/Q1 and ours/Q2 per operation (below 1 = we are
// faster).
//
// Row counts: 10k by default (the CI smoke run); VANTREL_BENCH_FULL=1 adds
// 100k and 1M.
#include <benchmark/benchmark.h>

#include <malloc.h>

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
#include <QPersistentModelIndex>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <boost/make_shared.hpp>

#include "CHpfTableModelCompareTraits.h"
#include "IBaseHighPerformanceTableModel.h"
#include "Pinyin.h"

using UW::IBaseHpfTableData;
using UW::IBaseHpfTableModel;

namespace {

enum Column
{
    C_CODE,
    C_NAME,
    C_VOLUME,
    C_AMOUNT,
    C_PRICE,
    C_BID,
    C_ASK,
    C_STATUS,
    C_TEXT1,
    C_TEXT2,
    COLUMN_COUNT
};

QVariant::Type columnType(int column)
{
    switch (column) {
    case C_VOLUME: return QVariant::Int;
    case C_AMOUNT: return QVariant::LongLong;
    case C_PRICE:
    case C_BID:
    case C_ASK: return QVariant::Double;
    default: return QVariant::String;
    }
}

class CBenchRow : public IBaseHpfTableData
{
public:
    QString getDisplayQString(int column) override
    {
        switch (column) {
        case C_CODE: return code;
        case C_NAME: return name;
        case C_VOLUME: return volume == INT_MAX ? QStringLiteral("-") : QString::number(volume);
        case C_AMOUNT: return QString::number(amount);
        case C_PRICE: return QString::number(price, 'f', 2);
        case C_BID: return QString::number(bid, 'f', 2);
        case C_ASK: return QString::number(ask, 'f', 2);
        case C_STATUS: return status;
        case C_TEXT1: return text1;
        default: return text2;
        }
    }
    QString getQString(int column) override { return getDisplayQString(column); }
    int getInt(int) override { return volume; }
    double getDouble(int column) override { return column == C_BID ? bid : (column == C_ASK ? ask : price); }
    long long getLongLong(int) override { return amount; }
    const QColor* getColor(int) override { return nullptr; }
    QString getKey() override { return key; }

    QString key, code, name, status, text1, text2;
    int volume = 0;
    long long amount = 0;
    double price = 0, bid = 0, ask = 0;
};
typedef boost::shared_ptr<CBenchRow> RowPtr;

class CBenchModel : public IBaseHpfTableModel
{
public:
    int getColumnCount() override { return COLUMN_COUNT; }
    QString getColumnHeader(int index) override { return QString::number(index); }
    QVariant::Type getColumnDataType(int column) override { return columnType(column); }
    QString getStatColumnText(int) override { return QString(); }
    bool isColumnFlashChange(int) override { return false; }
    const QColor* getRowBackgroundColor(int) override { return nullptr; }
    tavvik::CFlags<tavvik::EFormatNumberFlag> getColumnFormatFlag(int) override { return {}; }
};

// --- seeded data -------------------------------------------------------------

const char* const kNameChars[] = {"中", "国", "平", "安", "银", "行", "招", "商", "万", "科", "贵", "州", "茅", "台",
                                  "五", "粮", "液", "海", "天", "味", "业", "美", "的", "集", "团", "格", "力", "电",
                                  "器", "长", "江", "证", "券", "北", "方", "华", "创", "阿", "里", "上"};
const char* const kStatus[] = {"已成", "未成", "部成", "已撤"};

struct CGenerator
{
    std::mt19937 rng{20261229};

    int volume()
    {
        return rng() % 20 == 0 ? INT_MAX : static_cast<int>(rng() % 1000000);
    }

    RowPtr make(int id)
    {
        RowPtr r = boost::make_shared<CBenchRow>();
        r->key = QStringLiteral("K%1").arg(id, 7, 10, QLatin1Char('0'));
        r->code = QStringLiteral("%1").arg(rng() % 1000000, 6, 10, QLatin1Char('0'));
        const int len = 2 + static_cast<int>(rng() % 3);
        for (int i = 0; i < len; ++i)
            r->name += QString::fromUtf8(kNameChars[rng() % (sizeof(kNameChars) / sizeof(kNameChars[0]))]);
        r->volume = volume();
        r->amount = static_cast<long long>(rng()) * 1000;
        r->price = (rng() % 100000) / 100.0;
        r->bid = r->price - 0.01;
        r->ask = r->price + 0.01;
        r->status = QString::fromUtf8(kStatus[rng() % 4]);
        r->text1 = QStringLiteral("w%1").arg(rng() % 5000);
        r->text2 = QStringLiteral("note %1").arg(rng() % 100);
        return r;
    }

    // A new record of the same key: other price, and a new volume when moving.
    RowPtr next(const RowPtr& old, bool moving)
    {
        RowPtr r = boost::make_shared<CBenchRow>(*old);
        r->price = old->price + 0.01;
        if (moving)
            r->volume = static_cast<int>(rng() % 1000000);
        return r;
    }
};

// The filters of the benchmark, in the model's terms and as a row test for
// the baselines (the same rules: contains ignores case or matches pinyin
// initials, equal is exact, the range reads numbers).
struct CFilterCase
{
    const char* name;
    int column;
    int type; // EFilterType, or -1 for a range
    QStringList members;
    double rangeMin;
};

const std::vector<CFilterCase>& filterCases()
{
    static const std::vector<CFilterCase> cases = {
        {"FilterContains1", C_TEXT1, UW::FT_CONTAIN, {"w12"}, 0},
        {"FilterContains5Pinyin", C_NAME, UW::FT_CONTAIN, {"ZG", "PA", "GZ", "WK", "CJ"}, 0},
        {"FilterEqual", C_STATUS, UW::FT_EQUAL, {QString::fromUtf8("已成")}, 0},
        {"FilterRange", C_PRICE, -1, {}, 500.0},
    };
    return cases;
}

bool memberMatches(const QString& text, const QString& m)
{
    return m.isEmpty() ? text.isEmpty() : (text.contains(m, Qt::CaseInsensitive) || Quennet::isInByPy(text, m.toUpper()));
}

bool baselineAccepts(const CFilterCase& f, IBaseHpfTableData* row)
{
    const QString text = row->getFilterQString(f.column);
    if (f.type < 0) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        return ok && v - f.rangeMin >= -1e-5;
    }
    if (f.type == UW::FT_EQUAL)
        return f.members.contains(text);
    for (const QString& m : f.members)
        if (memberMatches(text, m))
            return true;
    return false;
}

void applyOurFilter(CBenchModel& model, const CFilterCase& f)
{
    QPair<UW::EFilterType, QSet<QString>> value(UW::FT_EQUAL, {});
    if (f.type < 0) {
        boost::shared_ptr<UW::CRangeFilterData> range(new UW::CRangeFilterData);
        range->m_dir1 = UW::DT_GREATER_EQUAL;
        range->m_qsCondition1 = QString::number(f.rangeMin);
        model.filterColumnRange(f.column, range, value);
    } else {
        value.first = static_cast<UW::EFilterType>(f.type);
        value.second = QSet<QString>(f.members.begin(), f.members.end());
        model.filterColumn(f.column, value);
    }
}

// --- Q2: the careful hand-written model ------------------------------------------

class CQ2Model : public QAbstractTableModel
{
public:
    CQ2Model()
        : m_traits(&m_types)
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(m_view.size());
    }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return COLUMN_COUNT; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole || !index.isValid())
            return QVariant();
        return m_rows[m_view[index.row()]]->getDisplayQString(index.column());
    }

    void setPinyin(bool byPinyin) { m_types.setSortByPin(byPinyin); }

    void setSort(int column, int order)
    {
        m_traits.setSortInfo(column, order);
        m_cmp = m_traits.bind();
        beginResetModel();
        std::stable_sort(m_view.begin(), m_view.end(), [this](int a, int b) { return less(a, b); });
        endResetModel();
    }

    void setFilter(const CFilterCase* filter)
    {
        m_filter = filter;
        beginResetModel();
        m_view.clear();
        for (size_t slot = 0; slot < m_rows.size(); ++slot)
            if (m_rows[slot] && accepts(m_rows[slot].get()))
                m_view.push_back(static_cast<int>(slot));
        std::stable_sort(m_view.begin(), m_view.end(), [this](int a, int b) { return less(a, b); });
        endResetModel();
    }

    // Bulk load: append everything, sort once (inserting one by one into the
    // index vector would be quadratic).
    void load(const std::vector<RowPtr>& rows)
    {
        beginResetModel();
        for (const RowPtr& row : rows) {
            const int slot = static_cast<int>(m_rows.size());
            m_rows.push_back(row);
            m_slots.insert(row->key, slot);
            if (accepts(row.get()))
                m_view.push_back(slot);
        }
        std::stable_sort(m_view.begin(), m_view.end(), [this](int a, int b) { return less(a, b); });
        endResetModel();
    }

    void upsert(const RowPtr& row)
    {
        auto it = m_slots.find(row->key);
        if (it == m_slots.end()) {
            int slot;
            if (!m_free.empty()) {
                slot = m_free.back();
                m_free.pop_back();
                m_rows[slot] = row;
            } else {
                slot = static_cast<int>(m_rows.size());
                m_rows.push_back(row);
            }
            m_slots.insert(row->key, slot);
            if (accepts(row.get())) {
                const int pos = insertPos(row.get());
                beginInsertRows(QModelIndex(), pos, pos);
                m_view.insert(m_view.begin() + pos, slot);
                endInsertRows();
            }
            return;
        }
        const int slot = it.value();
        const int pos = viewPos(m_rows[slot].get());
        m_rows[slot] = row;
        if (pos < 0)
            return;
        const bool inPlace = (pos == 0 || less(m_view[pos - 1], slot))
            && (pos + 1 >= static_cast<int>(m_view.size()) || less(slot, m_view[pos + 1]));
        if (inPlace) {
            emit dataChanged(index(pos, 0), index(pos, COLUMN_COUNT - 1));
            return;
        }
        m_view.erase(m_view.begin() + pos);
        const int to = insertPos(row.get());
        m_view.insert(m_view.begin() + to, slot);
        // Qt's move destination is the index before which the row goes.
        const int dest = to > pos ? to + 1 : to;
        if (dest != pos && dest != pos + 1) {
            beginMoveRows(QModelIndex(), pos, pos, QModelIndex(), dest);
            endMoveRows();
        }
        emit dataChanged(index(to, 0), index(to, COLUMN_COUNT - 1));
    }

    void remove(const QString& key)
    {
        auto it = m_slots.find(key);
        if (it == m_slots.end())
            return;
        const int slot = it.value();
        const int pos = viewPos(m_rows[slot].get());
        if (pos >= 0) {
            beginRemoveRows(QModelIndex(), pos, pos);
            m_view.erase(m_view.begin() + pos);
            endRemoveRows();
        }
        m_rows[slot].reset();
        m_free.push_back(slot);
        m_slots.erase(it);
    }

    int indexOfKey(const QString& key) const
    {
        auto it = m_slots.find(key);
        return it == m_slots.end() ? -1 : viewPos(m_rows[it.value()].get());
    }

    RowPtr rowAt(int pos) const { return m_rows[m_view[pos]]; }
    size_t memoryOfStructures() const
    {
        return m_rows.capacity() * sizeof(RowPtr) + m_view.capacity() * sizeof(int);
    }

private:
    bool accepts(IBaseHpfTableData* row) const { return !m_filter || baselineAccepts(*m_filter, row); }
    bool less(int a, int b) const { return m_cmp.compare(m_rows[a].get(), m_rows[b].get()) < 0; }
    int insertPos(IBaseHpfTableData* row) const
    {
        auto it = std::lower_bound(m_view.begin(), m_view.end(), row, [this](int slot, IBaseHpfTableData* r) {
            return m_cmp.compare(m_rows[slot].get(), r) < 0;
        });
        return static_cast<int>(it - m_view.begin());
    }
    int viewPos(IBaseHpfTableData* row) const
    {
        const int pos = insertPos(row);
        return pos < static_cast<int>(m_view.size()) && m_rows[m_view[pos]].get() == row ? pos : -1;
    }

    CBenchModel m_types; // column types for the comparator
    UW::CHpfTableModelCompareTraits m_traits;
    UW::CHpfTableModelCompareTraits::CBound m_cmp;
    std::vector<RowPtr> m_rows;
    std::vector<int> m_free;
    QHash<QString, int> m_slots;
    std::vector<int> m_view;
    const CFilterCase* m_filter = nullptr;
};

// --- Q1: item model and proxy ------------------------------------------------------

class CQ1Proxy : public QSortFilterProxyModel
{
public:
    std::function<bool(int)> accept;

    void refilter() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex&) const override
    {
        return !accept || accept(sourceRow);
    }
};

struct CQ1
{
    QStandardItemModel source{0, COLUMN_COUNT};
    CQ1Proxy proxy;
    QHash<QString, QPersistentModelIndex> keys;

    CQ1()
    {
        proxy.setDynamicSortFilter(true);
    }

    static QList<QStandardItem*> items(const RowPtr& r)
    {
        QList<QStandardItem*> list;
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            QStandardItem* item = new QStandardItem;
            item->setData(sortValue(r, c), Qt::DisplayRole);
            list << item;
        }
        return list;
    }
    static QVariant sortValue(const RowPtr& r, int c)
    {
        switch (columnType(c)) {
        case QVariant::Int: return r->volume;
        case QVariant::LongLong: return r->amount;
        case QVariant::Double: return r->getDouble(c);
        default: return r->getDisplayQString(c);
        }
    }

    void load(const std::vector<RowPtr>& rows)
    {
        proxy.setSourceModel(nullptr);
        for (const RowPtr& r : rows) {
            source.appendRow(items(r));
            keys.insert(r->key, QPersistentModelIndex(source.index(source.rowCount() - 1, 0)));
        }
        proxy.setSourceModel(&source);
        proxy.sort(C_VOLUME, Qt::AscendingOrder);
    }

    void upsert(const RowPtr& r)
    {
        auto it = keys.find(r->key);
        if (it == keys.end()) {
            source.appendRow(items(r));
            keys.insert(r->key, QPersistentModelIndex(source.index(source.rowCount() - 1, 0)));
            return;
        }
        const int row = it->row();
        for (int c : {int(C_VOLUME), int(C_PRICE)}) {
            source.item(row, c)->setData(sortValue(r, c), Qt::DisplayRole);
        }
    }

    void remove(const QString& key)
    {
        auto it = keys.find(key);
        if (it == keys.end())
            return;
        source.removeRow(it->row());
        keys.erase(it);
    }

    int indexOfKey(const QString& key) const
    {
        auto it = keys.find(key);
        return it == keys.end() ? -1 : proxy.mapFromSource(QModelIndex(*it)).row();
    }
};

// --- shared fixtures -----------------------------------------------------------------

struct CData
{
    std::vector<RowPtr> rows;
    CGenerator gen;
};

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

CBenchModel& ourModel(int n)
{
    static std::map<int, std::unique_ptr<CBenchModel>> cache;
    auto& slot = cache[n];
    if (!slot) {
        slot.reset(new CBenchModel);
        slot->sortByColumnID(C_VOLUME, 0);
        QVector<IBaseHpfTableModel::DataPtr> batch;
        for (const RowPtr& r : dataFor(n).rows)
            batch << r;
        slot->updateDatas(batch);
    }
    return *slot;
}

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
    std::vector<RowPtr> current;
    std::mt19937 rng{77};
    explicit CUpdates(int n) : current(dataFor(n).rows) {}
    size_t pick() { return rng() % current.size(); }
};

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
    CGenerator& gen = dataFor(static_cast<int>(updates.current.size())).gen;
    std::vector<RowPtr> ahead;
    size_t next = 0;
    for (auto _ : state) {
        if (next == ahead.size()) {
            state.PauseTiming();
            ahead.clear();
            for (int i = 0; i < 4096; ++i) {
                const size_t k = updates.pick();
                updates.current[k] = gen.next(updates.current[k], moving);
                ahead.push_back(updates.current[k]);
            }
            next = 0;
            state.ResumeTiming();
        }
        upsert(ahead[next++]);
    }
}

void registerAll(const std::vector<int>& sizes)
{
    using benchmark::State;
    auto reg = [](const std::string& name, std::function<void(State&)> fn) {
        return benchmark::RegisterBenchmark(name.c_str(), [fn](State& s) { fn(s); })->Unit(benchmark::kMicrosecond);
    };
    for (int n : sizes) {
        const std::string N = "/" + std::to_string(n);
        const bool withQ1 = n <= 100000;

        // Bulk load of n rows into an empty model sorted by the int column.
        reg("BulkLoad" + N + "/ours", [n](State& s) {
            for (auto _ : s) {
                CBenchModel m;
                m.sortByColumnID(C_VOLUME, 0);
                QVector<IBaseHpfTableModel::DataPtr> batch;
                batch.reserve(n);
                for (const RowPtr& r : dataFor(n).rows)
                    batch << r;
                m.updateDatas(batch);
                benchmark::DoNotOptimize(m.size());
            }
        });
        reg("BulkLoad" + N + "/Q2", [n](State& s) {
            for (auto _ : s) {
                CQ2Model m;
                m.setSort(C_VOLUME, 0);
                m.load(dataFor(n).rows);
                benchmark::DoNotOptimize(m.rowCount());
            }
        });
        if (withQ1)
            reg("BulkLoad" + N + "/Q1", [n](State& s) {
                for (auto _ : s) {
                    CQ1 m;
                    m.load(dataFor(n).rows);
                    benchmark::DoNotOptimize(m.proxy.rowCount());
                }
            });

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
            RowPtr fresh = gen.make(n + 1);
            for (auto _ : s) {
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
            int fresh = n + 10;
            for (auto _ : s) {
                s.PauseTiming();
                std::vector<RowPtr> batch;
                for (int i = 0; i < 900; ++i) {
                    const size_t k = updates.pick();
                    updates.current[k] = gen.next(updates.current[k], true);
                    batch.push_back(updates.current[k]);
                }
                std::vector<QString> added;
                for (int i = 0; i < 100; ++i) {
                    batch.push_back(gen.make(fresh++));
                    added.push_back(batch.back()->key);
                }
                s.ResumeTiming();
                apply(batch);
                s.PauseTiming();
                for (const QString& k : added)
                    remove(k);
                s.ResumeTiming();
            }
        };
        reg("Batch1k" + N + "/ours", [n, batchOp](State& s) {
            CBenchModel& m = ourModel(n);
            batchOp(s, "ours", [&m](const std::vector<RowPtr>& b) {
                QVector<IBaseHpfTableModel::DataPtr> v(b.begin(), b.end());
                m.updateDatas(v);
            }, [&m](const QString& k) { m.removeDataByKey(k); });
        });
        reg("Batch1k" + N + "/Q2", [n, batchOp](State& s) {
            CQ2Model& m = q2Model(n);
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
            const bool pinyin = sort.first == "SortPinyin";
            reg(sort.first + N + "/ours", [n, column, pinyin](State& s) {
                CBenchModel& m = ourModel(n);
                m.setSortByPin(pinyin);
                int order = 1;
                for (auto _ : s) {
                    m.sortByColumnID(column, order);
                    order ^= 1;
                }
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
                m.setPinyin(false);
                m.setSort(C_VOLUME, 0);
            });
            if (withQ1 && !pinyin)
                reg(sort.first + N + "/Q1", [n, column](State& s) {
                    CQ1& m = q1Model(n);
                    int order = 1;
                    for (auto _ : s) {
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
                std::vector<std::pair<int, QString>> copy = pairs;
                s.ResumeTiming();
                std::stable_sort(copy.begin(), copy.end(), [order](const std::pair<int, QString>& a,
                                                                  const std::pair<int, QString>& b) {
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
            const CFilterCase* fp = &f;
            reg(std::string(f.name) + N + "/ours", [n, fp](State& s) {
                CBenchModel& m = ourModel(n);
                for (auto _ : s)
                    applyOurFilter(m, *fp);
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
                    m.proxy.accept = [src, fp](int row) {
                        const QString text = src->item(row, fp->column)->text();
                        CBenchRow probe;
                        probe.code = probe.name = probe.status = probe.text1 = probe.text2 = text;
                        if (fp->column == C_PRICE)
                            probe.price = text.toDouble();
                        return baselineAccepts(*fp, &probe);
                    };
                    for (auto _ : s)
                        m.proxy.refilter();
                    m.proxy.accept = nullptr;
                    m.proxy.refilter();
                });
        }
        reg("FilterClear" + N + "/ours", [n](State& s) {
            CBenchModel& m = ourModel(n);
            for (auto _ : s) {
                s.PauseTiming();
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
                CBenchModel* om = ours ? &ourModel(n) : nullptr;
                CQ2Model* qm = ours ? nullptr : &q2Model(n);
                std::shared_mutex q2Lock; // what the baseline needs to be fed from threads
                const auto duration = std::chrono::milliseconds(getenv("VANTREL_BENCH_FULL") ? 2000 : 200);
                for (auto _ : s) {
                    std::atomic<bool> stop{false};
                    std::atomic<long long> updates{0};
                    std::vector<std::thread> threads;
                    const std::vector<RowPtr>& base = dataFor(n).rows;
                    for (int t = 0; t < feeders; ++t) {
                        threads.emplace_back([&, t] {
                            std::mt19937 rng(100 + t);
                            while (!stop.load(std::memory_order_relaxed)) {
                                // Feeder t owns the keys k with k % feeders == t.
                                size_t k = rng() % base.size();
                                k -= k % feeders;
                                k += t;
                                if (k >= base.size())
                                    continue;
                                RowPtr r = boost::make_shared<CBenchRow>(*base[k]);
                                r->volume = static_cast<int>(rng() % 1000000);
                                if (om) {
                                    om->updateData(r);
                                } else {
                                    std::unique_lock<std::shared_mutex> lock(q2Lock);
                                    qm->upsert(r);
                                }
                                updates.fetch_add(1, std::memory_order_relaxed);
                            }
                        });
                    }
                    std::vector<double> latencies;
                    const auto end = std::chrono::steady_clock::now() + duration;
                    while (std::chrono::steady_clock::now() < end) {
                        const auto t0 = std::chrono::steady_clock::now();
                        if (om) {
                            // As painting does: fetch the row, then ask the record outside the lock.
                            QList<IBaseHpfTableModel::DataPtr> slice;
                            om->getDatas(std::max(0, om->size() / 2 - 20), 40, slice);
                            for (const IBaseHpfTableModel::DataPtr& row : slice)
                                for (int c = 0; c < 12; ++c)
                                    benchmark::DoNotOptimize(row->getDisplayQString(c % COLUMN_COUNT));
                        } else {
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
                    for (auto& th : threads)
                        th.join();
                    std::sort(latencies.begin(), latencies.end());
                    s.counters["updates_per_s"] = updates.load() / std::chrono::duration<double>(duration).count();
                    s.counters["reader_p50_ms"] = latencies[latencies.size() / 2];
                    s.counters["reader_p99_ms"] = latencies[std::min(latencies.size() - 1, latencies.size() * 99 / 100)];
                }
            };
            reg(name + N + "/ours", [feed](State& s) { feed(s, true); })->Iterations(1)->UseRealTime();
            reg(name + N + "/Q2", [feed](State& s) { feed(s, false); })->Iterations(1)->UseRealTime();
        }

        // Model memory per row (the records themselves excluded).
        reg("MemoryPerRow" + N + "/ours", [n](State& s) {
            const std::vector<RowPtr>& rows = dataFor(n).rows;
            for (auto _ : s) {
                const size_t before = mallinfo2().uordblks;
                {
                    CBenchModel m;
                    m.sortByColumnID(C_VOLUME, 0);
                    QVector<IBaseHpfTableModel::DataPtr> batch(rows.begin(), rows.end());
                    m.updateDatas(batch);
                    batch.clear();
                    batch.squeeze();
                    s.counters["bytes_per_row"] = double(mallinfo2().uordblks - before) / n;
                }
            }
        })->Iterations(1);
        reg("MemoryPerRow" + N + "/Q2", [n](State& s) {
            const std::vector<RowPtr>& rows = dataFor(n).rows;
            for (auto _ : s) {
                const size_t before = mallinfo2().uordblks;
                CQ2Model m;
                m.setSort(C_VOLUME, 0);
                m.load(rows);
                s.counters["bytes_per_row"] = double(mallinfo2().uordblks - before) / n;
            }
        })->Iterations(1);
        if (withQ1)
            reg("MemoryPerRow" + N + "/Q1", [n](State& s) {
                for (auto _ : s) {
                    const size_t before = mallinfo2().uordblks;
                    CQ1 m;
                    m.load(dataFor(n).rows);
                    s.counters["bytes_per_row"] = double(mallinfo2().uordblks - before) / n;
                }
            })->Iterations(1);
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
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            std::string name = run.benchmark_name();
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
            Cell& cell = m_cells[op];
            double value = run.GetAdjustedRealTime();
            auto counter = run.counters.find("bytes_per_row");
            if (counter != run.counters.end())
                value = counter->second;
            counter = run.counters.find("updates_per_s");
            if (counter != run.counters.end())
                value = 1e6 / std::max(1.0, double(counter->second)); // µs per update
            cell.values[impl] = value;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        printf("\n%-34s %14s %14s %14s %10s %10s\n", "operation (µs per op; bytes)", "ours", "Q1", "Q2", "ours/Q1",
               "ours/Q2");
        for (const auto& entry : m_cells) {
            const auto& v = entry.second.values;
            auto get = [&v](const char* k) { auto it = v.find(k); return it == v.end() ? -1.0 : it->second; };
            const double ours = get("ours"), q1 = get("Q1"), q2 = get("Q2"), std_ = get("std");
            if (ours < 0 && std_ < 0)
                continue;
            if (std_ >= 0) {
                printf("%-34s %14.1f %14s %14s %10s %10s\n", entry.first.c_str(), std_, "(std)", "", "", "");
                continue;
            }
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
    std::map<std::string, Cell> m_cells;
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
