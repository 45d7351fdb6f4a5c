#include "CHpfSorter.h"

#include <algorithm>
#include <climits>
#include <functional>
#include <thread>

#include <QCollator>
#include <QCollatorSortKey>
#include <QHash>
#include <QVariant>

#include <boost/optional.hpp>

#include "CBaseTableColumnWidgetDelegate.h"

namespace UW {

namespace {

// From this many rows on, a sort runs on several threads.
const size_t kParallelRows = 100000;

// std::stable_sort's order, on several threads for many items: runs sorted
// side by side, then merged pairwise (std::merge takes the left run's item
// first among equal ones, so the result is stable). less must be safe to
// call from several threads at once.
template <class Item, class Less>
void stableSort(std::vector<Item>& items, const Less& less)
{
    const size_t n = items.size();
    const size_t threads = std::min<size_t>(8, std::max(1u, std::thread::hardware_concurrency()));
    if (n < kParallelRows || threads < 2) {
        std::stable_sort(items.begin(), items.end(), less);
        return;
    }
    size_t runs = 1;
    while (runs * 2 <= threads)
        runs *= 2;
    std::vector<size_t> bounds(runs + 1);
    for (size_t r = 0; r <= runs; ++r)
        bounds[r] = n * r / runs;
    auto inParallel = [&](size_t count, const std::function<void(size_t)>& work) {
        std::vector<std::thread> pool;
        for (size_t i = 1; i < count; ++i)
            pool.emplace_back(work, i);
        work(0);
        for (std::thread& t : pool)
            t.join();
    };
    inParallel(runs, [&](size_t r) {
        std::stable_sort(items.begin() + bounds[r], items.begin() + bounds[r + 1], less);
    });
    // Merge rounds from one buffer into the other, pairs of runs side by side.
    std::vector<Item> other(n);
    std::vector<Item>* from = &items;
    std::vector<Item>* to = &other;
    for (size_t width = 1; width < runs; width *= 2) {
        inParallel(runs / (2 * width), [&](size_t m) {
            const size_t first = bounds[2 * width * m], middle = bounds[2 * width * m + width],
                         last = bounds[2 * width * (m + 1)];
            std::merge(from->begin() + first, from->begin() + middle, from->begin() + middle, from->begin() + last,
                       to->begin() + first, less);
        });
        std::swap(from, to);
    }
    if (from != &items)
        items.swap(other);
}

// A text in a fixed width for the length-first order: the length, then the
// first six UTF-16 code units. Two texts whose packed forms differ compare
// as the forms do; equal forms of texts longer than six compare in full.
struct CPackedText
{
    quint64 hi;
    quint64 lo;
};

CPackedText packText(const QString& text)
{
    const int size = text.size();
    const ushort* u = text.utf16();
    auto at = [&](int i) -> quint64 { return i < size ? u[i] : 0; };
    return CPackedText{(quint64(static_cast<uint>(size)) << 32) | (at(0) << 16) | at(1),
                       (at(2) << 48) | (at(3) << 32) | (at(4) << 16) | at(5)};
}

// -1, 0 or 1 as compareKeysLengthFirst of the texts behind the packed forms.
int comparePacked(const CPackedText& a, const CPackedText& b, const QString& ta, const QString& tb)
{
    if (a.hi != b.hi)
        return a.hi < b.hi ? -1 : 1;
    if (a.lo != b.lo)
        return a.lo < b.lo ? -1 : 1;
    return ta.size() > 6 ? compareKeysLengthFirst(ta, tb) : 0;
}

// One row's sort value and its index; the sort moves these, not the rows.
struct CIntItem
{
    long long v;
    int index;
};

struct CDoubleItem
{
    CHpfDoubleRank rank;
    int index;
    bool missing;
};

// Ties by key: length first, then code units; or the pinyin rule.
template <bool ByPinyin>
struct CKeyOrder
{
    const std::vector<QString>& keys;

    int operator()(int a, int b) const
    {
        if (ByPinyin)
            return compareHpfTexts(keys[a], keys[b], true);
        const QString& x = keys[a];
        const QString& y = keys[b];
        if (x.size() != y.size())
            return x.size() < y.size() ? -1 : 1;
        const int c = QString::compare(x, y, Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
};

// Int and long long columns. Without a delegate the sentinel (the largest
// value) is last in both orders; through a delegate it is the largest value
// and so first in a descending order.
template <bool Descending, bool SentinelLast, class KeyOrder>
struct CIntLess
{
    long long sentinel;
    KeyOrder key;

    bool operator()(const CIntItem& a, const CIntItem& b) const
    {
        if (a.v != b.v) {
            if (!Descending)
                return a.v < b.v;
            if (SentinelLast) {
                if (a.v == sentinel)
                    return false;
                if (b.v == sentinel)
                    return true;
            }
            return a.v > b.v;
        }
        const int r = key(a.index, b.index);
        return Descending ? r > 0 : r < 0;
    }
};

// Double columns: by bins of 1e-5; missing values as the int columns.
template <bool Descending, bool SentinelLast, class KeyOrder>
struct CDoubleLess
{
    KeyOrder key;

    bool operator()(const CDoubleItem& a, const CDoubleItem& b) const
    {
        int r;
        if (a.missing || b.missing) {
            if (a.missing == b.missing)
                r = 0;
            else if (SentinelLast && Descending)
                r = a.missing ? -1 : 1; // reversed below: missing last
            else
                r = a.missing ? 1 : -1;
        } else {
            r = compareDoubleRanks(a.rank, b.rank);
        }
        if (r == 0)
            r = key(a.index, b.index);
        return Descending ? r > 0 : r < 0;
    }
};

template <class Item>
std::vector<int> indexesOf(const std::vector<Item>& items)
{
    std::vector<int> out;
    out.reserve(items.size());
    for (const Item& item : items)
        out.push_back(item.index);
    return out;
}

template <bool ByPinyin>
std::vector<int> sortIntegers(const CHpfSorter::CKeys& keys)
{
    const size_t n = keys.keys.size();
    std::vector<CIntItem> items(n);
    for (size_t i = 0; i < n; ++i)
        items[i] = CIntItem{keys.integers[i], static_cast<int>(i)};
    const CKeyOrder<ByPinyin> key{keys.keys};
    const bool descending = keys.order != 0;
    const long long sentinel = keys.kind == CHpfSorter::SK_LONGLONG ? LLONG_MAX : INT_MAX;
    if (keys.kind == CHpfSorter::SK_DELEGATE_INT) {
        if (descending)
            stableSort(items, CIntLess<true, false, CKeyOrder<ByPinyin>>{sentinel, key});
        else
            stableSort(items, CIntLess<false, false, CKeyOrder<ByPinyin>>{sentinel, key});
    } else if (descending) {
        stableSort(items, CIntLess<true, true, CKeyOrder<ByPinyin>>{sentinel, key});
    } else {
        stableSort(items, CIntLess<false, true, CKeyOrder<ByPinyin>>{sentinel, key});
    }
    return indexesOf(items);
}

template <bool ByPinyin>
std::vector<int> sortDoubles(const CHpfSorter::CKeys& keys)
{
    const size_t n = keys.keys.size();
    std::vector<CDoubleItem> items(n);
    for (size_t i = 0; i < n; ++i)
        items[i] = CDoubleItem{hpfDoubleRank(keys.doubles[i]), static_cast<int>(i), isDoubleSortNoValue(keys.doubles[i])};
    const CKeyOrder<ByPinyin> key{keys.keys};
    const bool descending = keys.order != 0;
    if (keys.kind == CHpfSorter::SK_DELEGATE_DOUBLE) {
        if (descending)
            stableSort(items, CDoubleLess<true, false, CKeyOrder<ByPinyin>>{key});
        else
            stableSort(items, CDoubleLess<false, false, CKeyOrder<ByPinyin>>{key});
    } else if (descending) {
        stableSort(items, CDoubleLess<true, true, CKeyOrder<ByPinyin>>{key});
    } else {
        stableSort(items, CDoubleLess<false, true, CKeyOrder<ByPinyin>>{key});
    }
    return indexesOf(items);
}

// Runs work(first, last) over [0, n) in slices, on several threads for many rows.
void forSlices(size_t n, const std::function<void(size_t, size_t)>& work)
{
    const size_t threads = std::min<size_t>(8, std::max(1u, std::thread::hardware_concurrency()));
    if (n < kParallelRows || threads < 2) {
        work(0, n);
        return;
    }
    std::vector<std::thread> pool;
    for (size_t t = 1; t < threads; ++t)
        pool.emplace_back(work, n * t / threads, n * (t + 1) / threads);
    work(0, n / threads);
    for (std::thread& thread : pool)
        thread.join();
}

// Texts and rows without values (SK_NONE: every value ties), in the
// length-first order: texts and keys packed into fixed-width items, so most
// comparisons read the items alone.
std::vector<int> sortTextsLengthFirst(const CHpfSorter::CKeys& keys)
{
    struct CItem
    {
        CPackedText text;
        CPackedText key;
        int index;
    };
    const size_t n = keys.keys.size();
    const bool withText = keys.kind == CHpfSorter::SK_TEXT;
    std::vector<CItem> items(n);
    forSlices(n, [&](size_t first, size_t last) {
        for (size_t i = first; i < last; ++i)
            items[i] = CItem{withText ? packText(keys.texts[i]) : CPackedText{0, 0}, packText(keys.keys[i]),
                             static_cast<int>(i)};
    });
    auto compare = [&keys, withText](const CItem& a, const CItem& b) {
        const int r = withText ? comparePacked(a.text, b.text, keys.texts[a.index], keys.texts[b.index]) : 0;
        return r != 0 ? r : comparePacked(a.key, b.key, keys.keys[a.index], keys.keys[b.index]);
    };
    if (keys.order != 0)
        stableSort(items, [&compare](const CItem& a, const CItem& b) { return compare(a, b) > 0; });
    else
        stableSort(items, [&compare](const CItem& a, const CItem& b) { return compare(a, b) < 0; });
    return indexesOf(items);
}

// The same in pinyin order. Many rows: equal texts share a rank, from the
// distinct texts ordered once by their collation keys, and keys get their
// collation keys made once; the keys are made on several threads, each with
// its own collator (below a few ten thousand rows comparing is cheaper).
std::vector<int> sortTextsPinyin(const CHpfSorter::CKeys& keys)
{
    const size_t n = keys.keys.size();
    const bool withText = keys.kind == CHpfSorter::SK_TEXT;
    if (n < 20000) {
        std::vector<int> items(n);
        for (size_t i = 0; i < n; ++i)
            items[i] = static_cast<int>(i);
        auto compare = [&](int a, int b) {
            const int r = withText ? compareHpfTexts(keys.texts[a], keys.texts[b], true) : 0;
            return r != 0 ? r : compareHpfTexts(keys.keys[a], keys.keys[b], true);
        };
        if (keys.order != 0)
            std::stable_sort(items.begin(), items.end(), [&compare](int a, int b) { return compare(a, b) > 0; });
        else
            std::stable_sort(items.begin(), items.end(), [&compare](int a, int b) { return compare(a, b) < 0; });
        return items;
    }
    typedef boost::optional<QCollatorSortKey> SortKey;
    auto makeSortKeys = [](const std::vector<const QString*>& texts, std::vector<SortKey>& out) {
        out.resize(texts.size());
        forSlices(texts.size(), [&](size_t first, size_t last) {
            QCollator& collator = hpfChineseCollator();
            for (size_t i = first; i < last; ++i)
                out[i].emplace(collator.sortKey(*texts[i]));
        });
    };
    // compareHpfTexts: the collator, then length first.
    auto byCollation = [](const SortKey& a, const SortKey& b, const QString& ta, const QString& tb) {
        const int r = a->compare(*b);
        return r != 0 ? (r < 0 ? -1 : 1) : compareKeysLengthFirst(ta, tb);
    };
    struct CItem
    {
        int rank;
        int index;
    };
    std::vector<CItem> items(n);
    for (size_t i = 0; i < n; ++i)
        items[i] = CItem{0, static_cast<int>(i)};
    if (withText) {
        QHash<QString, int> ids;
        std::vector<const QString*> distinct;
        std::vector<int> id(n);
        for (size_t i = 0; i < n; ++i) {
            auto it = ids.find(keys.texts[i]);
            if (it == ids.end()) {
                it = ids.insert(keys.texts[i], static_cast<int>(distinct.size()));
                distinct.push_back(&keys.texts[i]);
            }
            id[i] = it.value();
        }
        std::vector<SortKey> textSort;
        makeSortKeys(distinct, textSort);
        std::vector<int> order(distinct.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        stableSort(order, [&](int a, int b) { return byCollation(textSort[a], textSort[b], *distinct[a], *distinct[b]) < 0; });
        std::vector<int> rankOf(distinct.size());
        for (size_t r = 0; r < order.size(); ++r)
            rankOf[order[r]] = static_cast<int>(r);
        for (size_t i = 0; i < n; ++i)
            items[i].rank = rankOf[id[i]];
    }
    std::vector<const QString*> rowKeys(n);
    for (size_t i = 0; i < n; ++i)
        rowKeys[i] = &keys.keys[i];
    std::vector<SortKey> keySort;
    makeSortKeys(rowKeys, keySort);
    auto compare = [&](const CItem& a, const CItem& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank ? -1 : 1;
        return byCollation(keySort[a.index], keySort[b.index], keys.keys[a.index], keys.keys[b.index]);
    };
    if (keys.order != 0)
        stableSort(items, [&compare](const CItem& a, const CItem& b) { return compare(a, b) > 0; });
    else
        stableSort(items, [&compare](const CItem& a, const CItem& b) { return compare(a, b) < 0; });
    return indexesOf(items);
}

template <bool ByPinyin>
std::vector<int> sortByKind(const CHpfSorter::CKeys& keys)
{
    switch (keys.kind) {
    case CHpfSorter::SK_INT:
    case CHpfSorter::SK_LONGLONG:
    case CHpfSorter::SK_DELEGATE_INT: return sortIntegers<ByPinyin>(keys);
    case CHpfSorter::SK_DOUBLE:
    case CHpfSorter::SK_DELEGATE_DOUBLE: return sortDoubles<ByPinyin>(keys);
    default: return ByPinyin ? sortTextsPinyin(keys) : sortTextsLengthFirst(keys);
    }
}

} // namespace

CHpfSorter::EKind CHpfSorter::kindOf(int columnID, int type, bool hasDelegate)
{
    if (columnID < 0)
        return SK_GENERIC;
    if (!hasDelegate) {
        switch (type) {
        case QVariant::Int: return SK_INT;
        case QVariant::LongLong: return SK_LONGLONG;
        case QVariant::Double: return SK_DOUBLE;
        case QVariant::String: return SK_TEXT;
        default: return SK_NONE;
        }
    }
    switch (type) {
    case QVariant::Int: return SK_DELEGATE_INT;
    case QVariant::Double: return SK_DELEGATE_DOUBLE;
    case QVariant::StringList: return SK_GENERIC;
    default: return SK_TEXT;
    }
}

std::vector<int> CHpfSorter::sortKeys(const CKeys& keys)
{
    return keys.byPinyin ? sortByKind<true>(keys) : sortByKind<false>(keys);
}

void CHpfSorter::sort(std::vector<CHpfRowEntry*>& rows, const CHpfTableModelCompareTraits::CBound& cmp)
{
    const size_t n = rows.size();
    CKeys keys;
    keys.kind = kindOf(cmp.columnID, cmp.type, cmp.delegate != nullptr);
    keys.order = cmp.order;
    keys.byPinyin = cmp.byPinyin;
    bool generic = keys.kind == SK_GENERIC;
    if (!generic) {
        keys.keys.resize(n);
        const int column = cmp.columnID;
        CBaseTableColumnWidgetDelegate* delegate = cmp.delegate;
        switch (keys.kind) {
        case SK_INT:
        case SK_LONGLONG:
        case SK_DELEGATE_INT: keys.integers.resize(n); break;
        case SK_DOUBLE:
        case SK_DELEGATE_DOUBLE: keys.doubles.resize(n); break;
        case SK_TEXT: keys.texts.resize(n); break;
        default: break;
        }
        for (size_t k = 0; k < n; ++k) {
            // The rows are visited in list order, scattered in memory: fetch ahead.
            if (k + 16 < n)
                __builtin_prefetch(rows[k + 16]);
            if (k + 8 < n)
                __builtin_prefetch(rows[k + 8]->data.get());
            IBaseHpfTableData* row = rows[k]->data.get();
            if (cmp.treeRows && row->treeParentRow()) {
                generic = true; // tree rows: the ancestry rule needs the full comparator
                break;
            }
            keys.keys[k] = row->getKey();
            switch (keys.kind) {
            case SK_INT: keys.integers[k] = row->getInt(column); break;
            case SK_LONGLONG: keys.integers[k] = row->getLongLong(column); break;
            case SK_DOUBLE: keys.doubles[k] = row->getDouble(column); break;
            case SK_DELEGATE_INT: keys.integers[k] = delegate->getInt(keys.keys[k]); break;
            case SK_DELEGATE_DOUBLE: keys.doubles[k] = delegate->getDouble(keys.keys[k]); break;
            case SK_TEXT: keys.texts[k] = delegate ? delegate->getText(keys.keys[k]) : row->getQString(column); break;
            default: break;
            }
        }
    }
    if (generic) {
        auto less = [&cmp](CHpfRowEntry* a, CHpfRowEntry* b) { return cmp.compare(a->data.get(), b->data.get()) < 0; };
        // Rows often come in order already (a tree's subtree walked in
        // sibling order): one pass instead of a sort.
        if (!std::is_sorted(rows.begin(), rows.end(), less))
            std::stable_sort(rows.begin(), rows.end(), less);
        return;
    }
    const std::vector<int> order = sortKeys(keys);
    std::vector<CHpfRowEntry*> sorted;
    sorted.reserve(n);
    for (int index : order)
        sorted.push_back(rows[index]);
    rows.swap(sorted);
}

} // namespace UW
