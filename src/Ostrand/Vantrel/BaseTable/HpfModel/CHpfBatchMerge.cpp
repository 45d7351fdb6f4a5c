/*
 * Applies changes of many rows to the key index, the all list, the visible list and the sums
 * together, so that they stay in step. A merge has two phases: the records first pass through the
 * key index one by one, then the new entries are placed in the lists, and flags and sums follow
 * for those the filters admit. A removal locates and checks its run in both lists before it
 * changes anything. Numbering, filters, comparisons and one-row updates come from the caller's
 * hooks, of which removedBelow may be left empty.
 */
#include "CHpfBatchMerge_p.h"

#include <algorithm>
#include <iterator>

#include "CHpfColumnSums_p.h"
#include "CHpfKeyIndex_p.h"
#include "CHpfRowEntry_p.h"
#include "CHpfRowPlacement_p.h"
#include "CHpfRowSequence_p.h"
#include "CHpfSorter_p.h"
#include "IBaseHpfTableData.h"

namespace UW {

namespace {

// The allHint of an entry new to the running batch and in no list yet.
const int NEW_IN_BATCH = -2;

} // namespace

CHpfBatchMerge::CHpfBatchMerge(CHpfRowPlacement& lists, CHpfKeyIndex& keys, CHpfColumnSums& sums)
    : m_lists(lists)
    , m_keys(keys)
    , m_sums(sums)
{
}

// Rows must already be sorted by cmp, because the block insert looks at the first and last row
// alone and std::merge needs two sorted inputs.
void CHpfBatchMerge::mergeSorted(CHpfRowSequence& list, bool ordered, const std::vector<CHpfRowEntry*>& rows,
                                 const Bound& cmp)
{
    if (rows.empty())
        return;
    auto insertIndex = [&](IBaseHpfTableData* row) {
        return CHpfRowPlacement::binarySearch(list, ordered, row, cmp, BSBM_INSERT_INDEX);
    };
    const size_t n = static_cast<size_t>(list.size());
    size_t logN = 1;
    // Finds the smallest logN, at least 1, with 2^logN >= n + 1, about the steps of one binary
    // search: 10 for a list of 1000.
    while ((size_t(1) << logN) < n + 1)
        ++logN;
    // Single inserts are used while they look clearly cheaper than a full pass. With 1000 rows in
    // the list that means up to 24 new ones, as 24 * 10 * 4 = 960 is below 1000 and 25 gives 1000.
    if (rows.size() * logN * 4 < n) {
        for (CHpfRowEntry* row : rows)
            list.insert(insertIndex(row->data.get()), row);
        return;
    }
    // All of them between the same two rows (a subtree under its parent):
    // one block insert instead of a merge over the whole list.
    const int at = insertIndex(rows.front()->data.get());
    // The first row goes in at this index; if the last also sorts before the row now there,
    // nothing in the list falls between them.
    if (at == list.size() || cmp.compare(rows.back()->data.get(), list.at(at)->data.get()) < 0) {
        list.insertRange(at, rows);
        return;
    }
    std::vector<CHpfRowEntry*> current = list.toVector();
    std::vector<CHpfRowEntry*> merged;
    merged.reserve(current.size() + rows.size());
    // std::merge is stable and takes the first input on ties, so rows already in the list stay
    // ahead of new ones that compare equal.
    std::merge(current.begin(), current.end(), rows.begin(), rows.end(), std::back_inserter(merged),
               [&cmp](CHpfRowEntry* a, CHpfRowEntry* b) { return cmp.compare(a->data.get(), b->data.get()) < 0; });
    list.assign(std::move(merged));
}

void CHpfBatchMerge::merge(const QVector<DataPtr>& datas, const CHpfMergeHooks& hooks)
{
    // A key new to this batch takes a later record in its entry (marked as
    // new to the batch until the batch is placed).
    std::vector<CHpfRowEntry*> fresh;
    for (const DataPtr& data : datas) {
        if (!data)
            continue;
        const QString key = data->getKey();
        if (CHpfRowEntry* entry = m_keys.find(key)) {
            if (entry->allHint.load(std::memory_order_relaxed) == NEW_IN_BATCH) {
                // The later record takes over the sequence number given to the first one of its
                // key, so replacing it does not change the row's place in arrival order.
                data->m_nSeq = entry->data->m_nSeq;
                entry->data = data;
            } else {
                hooks.update(data);
            }
            continue;
        }
        hooks.number(data.get());
        CHpfRowEntry* entry = m_keys.emplace(key, data);
        entry->allHint.store(NEW_IN_BATCH, std::memory_order_relaxed);
        fresh.push_back(entry);
    }
    // The mark must be gone before the entries are placed or the next batch runs, or a known key
    // would be mistaken for a new one and skip its update.
    for (CHpfRowEntry* entry : fresh)
        entry->allHint.store(-1, std::memory_order_relaxed);
    if (fresh.empty())
        return;

    // New rows go through the filters like any other new row.
    const CHpfFilterSet::CBound filters = hooks.filters();
    std::vector<CHpfRowEntry*> admitted;
    admitted.reserve(fresh.size());
    CHpfRowSequence& all = m_lists.all();
    CHpfRowSequence& visible = m_lists.visible();
    if (m_lists.sortColumnID() < 0) {
        for (CHpfRowEntry* entry : fresh) {
            // Prepending one by one reverses the batch: A, B, C end up as C, B, A at the front,
            // the newest first.
            if (hooks.seqAscending)
                all.append(entry);
            else
                all.prepend(entry);
            if (filters.isEmpty() || filters.test(entry->data.get()))
                admitted.push_back(entry);
        }
        for (CHpfRowEntry* entry : admitted) {
            if (hooks.seqAscending)
                visible.append(entry);
            else
                visible.prepend(entry);
        }
    } else {
        const Bound allCmp = hooks.boundAll();
        CHpfSorter::sort(fresh, allCmp);
        // Filtering after the sort keeps admitted in sorted order, so it needs no sort of its own
        // before the visible merge.
        for (CHpfRowEntry* entry : fresh)
            if (filters.isEmpty() || filters.test(entry->data.get()))
                admitted.push_back(entry);
        mergeSorted(all, m_lists.allOrdered(), fresh, allCmp);
        mergeSorted(visible, m_lists.visibleOrdered(), admitted, hooks.boundVisible());
    }
    for (CHpfRowEntry* entry : admitted) {
        entry->setVisible(true);
        m_sums.add(entry->data.get(), +1);
    }
}

bool CHpfBatchMerge::removeRowsBelow(const DataPtr& ancestor,
                                     const std::unordered_set<const IBaseHpfTableData*>& below,
                                     const CHpfMergeHooks& hooks)
{
    // The run is found by position, which means something only while both lists are in order.
    if (!ancestor || !m_lists.allOrdered() || !m_lists.visibleOrdered())
        return false;
    CHpfRowEntry* entry = m_keys.find(ancestor->getKey());
    // Another record under the same key is refused: the caller's set of rows was built around this
    // very ancestor.
    if (!entry || entry->data != ancestor)
        return false;
    const int idxAll = m_lists.findAll(entry, hooks.boundAll());
    if (idxAll < 0)
        return false;
    CHpfRowSequence& all = m_lists.all();
    CHpfRowSequence& visible = m_lists.visible();
    auto inRun = [&below](const CHpfRowEntry* row) { return below.count(row->data.get()) > 0; };
    std::vector<CHpfRowEntry*> rows;
    // The run ends at the first row that is not in below; members of below further on stay where
    // they are.
    for (int i = idxAll + 1; i < all.size() && inRun(all.at(i)); ++i)
        rows.push_back(all.at(i));
    if (rows.empty())
        return true;
    // The visible ones follow where the ancestor sits (or would) in the visible list.
    int visibleFrom;
    if (entry->isVisible()) {
        const int at = m_lists.findVisible(entry, hooks.boundVisible());
        if (at < 0)
            return false;
        visibleFrom = at + 1;
    } else {
        // A hidden ancestor has no index in the visible list, so the search gives the place where
        // it would be inserted, and its visible rows would start right there.
        visibleFrom = m_lists.searchVisible(ancestor.get(), hooks.boundVisible(), BSBM_INSERT_INDEX);
    }
    int visibleCount = 0;
    while (visibleFrom + visibleCount < visible.size() && inRun(visible.at(visibleFrom + visibleCount)))
        ++visibleCount;
    const int flagged = static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const CHpfRowEntry* row) { return row->isVisible(); }));
    // Comparing the flags with the rows found catches visible rows that lie outside the run. With
    // three rows flagged and two found, it gives up while both lists are still untouched.
    if (flagged != visibleCount)
        return false;
    if (visibleCount > 0)
        visible.removeRange(visibleFrom, visibleCount);
    all.removeRange(idxAll + 1, static_cast<int>(rows.size()));
    for (CHpfRowEntry* row : rows) {
        // This copy keeps the record alive after its entry leaves the index, for the key lookup
        // and the hook below.
        const DataPtr data = row->data;
        if (row->isVisible())
            m_sums.add(data.get(), -1);
        m_keys.map.erase(data->getKey());
        if (hooks.removedBelow)
            hooks.removedBelow(data.get(), ancestor.get());
    }
    return true;
}

} // namespace UW
