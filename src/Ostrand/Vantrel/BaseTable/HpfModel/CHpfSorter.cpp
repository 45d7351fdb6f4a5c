#include "CHpfSorter_p.h"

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

// The threads of a parallel pass, asked once: the system answers by reading a file.
size_t workerThreads()
{
    static const size_t threads = std::min<size_t>(8, std::max(1u, std::thread::hardware_concurrency()));
    return threads;
}

// std::stable_sort's order, on several threads for many items: runs sorted
// side by side, then merged pairwise (std::merge takes the left run's item
// first among equal ones, so the result is stable). less must be safe to
// call from several threads at once.
template <class Item, class Less>
void stableSort(std::vector<Item>& items, const Less& less)
{
    const size_t n = items.size();
    const size_t threads = workerThreads();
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
    const size_t threads = workerThreads();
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

typedef boost::optional<QCollatorSortKey> SortKey;

// compareHpfTexts through collation keys: the collator, then length first.
int compareByCollation(const SortKey& a, const SortKey& b, const QString& ta, const QString& tb)
{
    const int r = a->compare(*b);
    return r != 0 ? (r < 0 ? -1 : 1) : compareKeysLengthFirst(ta, tb);
}

// Collation keys of texts, on several threads for many, each with its own collator.
std::vector<SortKey> makeSortKeys(size_t n, const std::function<const QString&(size_t)>& text)
{
    std::vector<SortKey> out(n);
    forSlices(n, [&](size_t first, size_t last) {
        QCollator& collator = hpfChineseCollator();
        for (size_t i = first; i < last; ++i)
            out[i].emplace(collator.sortKey(text(i)));
    });
    return out;
}

// The pinyin rank of each text: equal texts share one, and the distinct texts
// are ranked once by their collation keys. Equal texts are found by sorting
// the texts' hashes (no hash table to build and free); answers the number of
// distinct texts.
int rankTextsPinyin(const std::vector<QString>& texts, std::vector<int>& rank)
{
    const size_t n = texts.size();
    struct CHashed
    {
        uint hash;
        int index;
    };
    std::vector<CHashed> hashed(n);
    forSlices(n, [&](size_t first, size_t last) {
        for (size_t i = first; i < last; ++i)
            hashed[i] = CHashed{qHash(texts[i]), static_cast<int>(i)};
    });
    stableSort(hashed, [](const CHashed& a, const CHashed& b) { return a.hash < b.hash; });
    // Each text's first equal one within its run of equal hashes, runs side by side.
    std::vector<int> firstEqual(n);
    forSlices(n, [&](size_t first, size_t last) {
        size_t run = first;
        while (run > 0 && run < n && hashed[run].hash == hashed[run - 1].hash)
            ++run; // that run belongs to the slice before
        while (run < last) {
            size_t end = run + 1;
            while (end < n && hashed[end].hash == hashed[run].hash)
                ++end;
            for (size_t k = run; k < end; ++k) {
                const QString& text = texts[hashed[k].index];
                size_t j = run;
                while (j < k && (size_t(firstEqual[j]) != j || texts[hashed[j].index] != text))
                    ++j;
                firstEqual[k] = static_cast<int>(j);
            }
            run = end;
        }
    });
    std::vector<const QString*> distinct;
    std::vector<int> idAt(n);
    for (size_t k = 0; k < n; ++k) {
        if (size_t(firstEqual[k]) == k) {
            idAt[k] = static_cast<int>(distinct.size());
            distinct.push_back(&texts[hashed[k].index]);
        }
        rank[hashed[k].index] = idAt[firstEqual[k]];
    }
    const std::vector<SortKey> sortKeys =
        makeSortKeys(distinct.size(), [&](size_t i) -> const QString& { return *distinct[i]; });
    std::vector<int> order(distinct.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    stableSort(order, [&](int a, int b) {
        return compareByCollation(sortKeys[a], sortKeys[b], *distinct[a], *distinct[b]) < 0;
    });
    std::vector<int> rankOf(distinct.size());
    for (size_t r = 0; r < order.size(); ++r)
        rankOf[order[r]] = static_cast<int>(r);
    for (int& r : rank)
        r = rankOf[r];
    return static_cast<int>(distinct.size());
}

// Up to this many keys, comparing them costs less than making their collation keys.
const size_t kCompareDirectly = 8;

// Orders rows of equal texts stably by key in the pinyin rule.
void orderByKeyPinyin(std::vector<int>::iterator first, std::vector<int>::iterator last,
                      const std::vector<QString>& keys, bool descending)
{
    const size_t size = last - first;
    if (size <= kCompareDirectly) {
        auto less = [&keys, descending](int a, int b) {
            const int r = compareHpfTexts(keys[a], keys[b], true);
            return descending ? r > 0 : r < 0;
        };
        std::stable_sort(first, last, less);
        return;
    }
    const std::vector<SortKey> sortKeys =
        makeSortKeys(size, [&](size_t i) -> const QString& { return keys[first[i]]; });
    std::vector<int> at(size);
    for (size_t i = 0; i < size; ++i)
        at[i] = static_cast<int>(i);
    auto compare = [&](int a, int b) {
        return compareByCollation(sortKeys[a], sortKeys[b], keys[first[a]], keys[first[b]]);
    };
    if (descending)
        stableSort(at, [&compare](int a, int b) { return compare(a, b) > 0; });
    else
        stableSort(at, [&compare](int a, int b) { return compare(a, b) < 0; });
    std::vector<int> rows(size);
    for (size_t i = 0; i < size; ++i)
        rows[i] = first[at[i]];
    std::copy(rows.begin(), rows.end(), first);
}

// The same in pinyin order. Many rows: the texts are ranked (equal texts
// share a rank), the rows placed by rank in one counting pass, then each
// group of rows with equal texts ordered by key; keys get collation keys
// only where they decide. Below a few ten thousand rows comparing is cheaper.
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
    const bool descending = keys.order != 0;
    std::vector<int> rank(n, 0);
    const int groups = withText ? rankTextsPinyin(keys.texts, rank) : 1;
    // Group g holds rows start[g] to start[g + 1], in the output's order.
    auto groupOf = [descending, groups](int r) { return descending ? groups - 1 - r : r; };
    std::vector<int> start(groups + 1, 0);
    for (int r : rank)
        ++start[groupOf(r) + 1];
    for (int g = 0; g < groups; ++g)
        start[g + 1] += start[g];
    std::vector<int> rows(n);
    {
        std::vector<int> next(start.begin(), start.end() - 1);
        for (size_t i = 0; i < n; ++i)
            rows[next[groupOf(rank[i])]++] = static_cast<int>(i);
    }
    auto orderGroup = [&](int g) {
        orderByKeyPinyin(rows.begin() + start[g], rows.begin() + start[g + 1], keys.keys, descending);
    };
    // Large groups one after another, each on several threads; the others
    // side by side, each slice taking the groups that start in it.
    auto large = [&](int g) { return size_t(start[g + 1] - start[g]) >= kParallelRows; };
    for (int g = 0; g < groups; ++g)
        if (large(g))
            orderGroup(g);
    forSlices(n, [&](size_t first, size_t last) {
        for (int g = int(std::lower_bound(start.begin(), start.end() - 1, int(first)) - start.begin());
             g < groups && size_t(start[g]) < last; ++g)
            if (!large(g) && start[g + 1] - start[g] > 1)
                orderGroup(g);
    });
    return rows;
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
