#include "CHpfSorter.h"

#include <algorithm>
#include <climits>

#include <QCollator>
#include <QCollatorSortKey>
#include <QVariant>

#include "CBaseTableColumnWidgetDelegate.h"

namespace UW {

namespace {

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
            std::stable_sort(items.begin(), items.end(), CIntLess<true, false, CKeyOrder<ByPinyin>>{sentinel, key});
        else
            std::stable_sort(items.begin(), items.end(), CIntLess<false, false, CKeyOrder<ByPinyin>>{sentinel, key});
    } else if (descending) {
        std::stable_sort(items.begin(), items.end(), CIntLess<true, true, CKeyOrder<ByPinyin>>{sentinel, key});
    } else {
        std::stable_sort(items.begin(), items.end(), CIntLess<false, true, CKeyOrder<ByPinyin>>{sentinel, key});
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
            std::stable_sort(items.begin(), items.end(), CDoubleLess<true, false, CKeyOrder<ByPinyin>>{key});
        else
            std::stable_sort(items.begin(), items.end(), CDoubleLess<false, false, CKeyOrder<ByPinyin>>{key});
    } else if (descending) {
        std::stable_sort(items.begin(), items.end(), CDoubleLess<true, true, CKeyOrder<ByPinyin>>{key});
    } else {
        std::stable_sort(items.begin(), items.end(), CDoubleLess<false, true, CKeyOrder<ByPinyin>>{key});
    }
    return indexesOf(items);
}

// Texts and rows without values (SK_NONE: every value ties).
template <bool ByPinyin>
std::vector<int> sortTexts(const CHpfSorter::CKeys& keys)
{
    const size_t n = keys.keys.size();
    std::vector<int> items(n);
    for (size_t i = 0; i < n; ++i)
        items[i] = static_cast<int>(i);
    const CKeyOrder<ByPinyin> key{keys.keys};
    const bool withText = keys.kind == CHpfSorter::SK_TEXT;
    // Pinyin order of many texts: collation keys made once, not per
    // comparison (below a few ten thousand rows comparing is cheaper).
    // Keys only break ties and are compared when needed.
    std::vector<QCollatorSortKey> textSort;
    const bool sortKeys = ByPinyin && withText && n >= 20000;
    if (sortKeys) {
        QCollator& collator = hpfChineseCollator();
        textSort.reserve(n);
        for (const QString& text : keys.texts)
            textSort.push_back(collator.sortKey(text));
    }
    auto compare = [&](int a, int b) {
        int r = 0;
        if (withText) {
            if (sortKeys) {
                r = textSort[a].compare(textSort[b]);
                r = r != 0 ? (r < 0 ? -1 : 1) : compareKeysLengthFirst(keys.texts[a], keys.texts[b]);
            } else {
                r = compareHpfTexts(keys.texts[a], keys.texts[b], ByPinyin);
            }
        }
        return r != 0 ? r : key(a, b);
    };
    if (keys.order != 0)
        std::stable_sort(items.begin(), items.end(), [&](int a, int b) { return compare(a, b) > 0; });
    else
        std::stable_sort(items.begin(), items.end(), [&](int a, int b) { return compare(a, b) < 0; });
    return items;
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
    default: return sortTexts<ByPinyin>(keys);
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
        std::stable_sort(rows.begin(), rows.end(), [&cmp](CHpfRowEntry* a, CHpfRowEntry* b) {
            return cmp.compare(a->data.get(), b->data.get()) < 0;
        });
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
