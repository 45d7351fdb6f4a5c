/*
 * Keeps two lists of pointers to shared row entries, one of all rows and one of the visible rows,
 * sorted by a column or by sequence number. Sorted insertions and moves get their index from
 * binarySearch(); lookups of a known entry go through find(). One flag per list says whether its
 * order can be relied on, and searches choose their method by it. An update runs locate() and then
 * reposition() with the positions found, so neither list may change in between. An entry's visible
 * flag has to agree with the visible list.
 */
#include "CHpfRowPlacement_p.h"

#include <atomic>
#include <unordered_set>

#include <QString>

#include "CHpfKeyIndex_p.h"
#include "CHpfRowEntry_p.h"
#include "CHpfRowSequence_p.h"
#include "CHpfSorter_p.h"

namespace UW {

namespace {

// Sets the visible flag of each row by the filters, visiting the rows in
// order of arrival (sequence number). That is about the order their records
// were made in, so records and texts are read front to back, where the sort
// order of the lists jumps all over memory; the test itself is the same.
void testInArrivalOrder(const std::vector<CHpfRowEntry*>& rows, const CHpfFilterSet::CBound& filters, int nextSeq)
{
    const size_t n = rows.size();
    std::vector<CHpfRowEntry*> bySeq;
    // One slot per sequence number, as long as the table stays in proportion to the rows: 300000
    // rows allow up to 1201024 slots. Beyond that the table stays empty and the rows are tested
    // from rest, in the order given.
    if (nextSeq > 0 && static_cast<size_t>(nextSeq) <= 4 * n + 1024)
        bySeq.assign(static_cast<size_t>(nextSeq), nullptr);
    std::vector<CHpfRowEntry*> rest; // sequence numbers outside the range or taken
    for (size_t i = 0; i < n; ++i) {
        if (i + 16 < n)
            __builtin_prefetch(rows[i + 16]);
        if (i + 8 < n)
            __builtin_prefetch(rows[i + 8]->data.get());
        CHpfRowEntry* entry = rows[i];
        const int seq = entry->data->m_nSeq;
        if (seq >= 0 && static_cast<size_t>(seq) < bySeq.size() && !bySeq[seq])
            bySeq[seq] = entry;
        else
            rest.push_back(entry);
    }
    // Fetching ahead as the first pass does: entry, then its record.
    const size_t m = bySeq.size();
    for (size_t i = 0; i < m; ++i) {
        if (i + 16 < m && bySeq[i + 16])
            __builtin_prefetch(bySeq[i + 16]);
        if (i + 8 < m && bySeq[i + 8])
            __builtin_prefetch(bySeq[i + 8]->data.get());
        if (CHpfRowEntry* entry = bySeq[i])
            entry->setVisible(filters.test(entry->data.get()));
    }
    for (CHpfRowEntry* entry : rest)
        entry->setVisible(filters.test(entry->data.get()));
}

} // namespace

CHpfRowPlacement::CHpfRowPlacement(CHpfRowSequence& visible, CHpfRowSequence& all)
    : m_visible(visible)
    , m_all(all)
    , m_nSortColumnID(-1)
    , m_bVisibleOrdered(true)
    , m_bAllOrdered(true)
{
}

// A list of at most one row is in order whatever happened, so its flag stays true.
void CHpfRowPlacement::orderLost()
{
    m_bAllOrdered = m_all.size() <= 1;
    m_bVisibleOrdered = m_visible.size() <= 1;
}

bool CHpfRowPlacement::listsMirrored() const
{
    // The visible rows are a subset of all rows, so equal sizes mean the same rows, and two lists
    // in the same order then hold them at the same indexes.
    return m_bAllOrdered && m_bVisibleOrdered && m_all.size() == m_visible.size();
}

// Drops the pointers but leaves the entries with their flags and hints; checkInvariants() holds
// again once the key index is emptied too.
void CHpfRowPlacement::clear()
{
    m_visible.clear();
    m_all.clear();
    m_bVisibleOrdered = true;
    m_bAllOrdered = true;
}

// --- searching --------------------------------------------------------------

int CHpfRowPlacement::binarySearch(const CHpfRowSequence& list, bool ordered, IBaseHpfTableData* data,
                                   const Bound& cmp, EBinarySearchBlurMode mode)
{
    const int size = list.size();
    if (size == 0)
        return mode == BSBM_EXACT ? -1 : 0;
    const CHpfTableModelCompareTraits::CTarget target(cmp, data);
    if (ordered) {
        // In an ordered list both answers follow from the lower bound.
        const int lo = list.lowerBound([&](CHpfRowEntry* e) { return target.compare(e->data.get()); });
        // For rows 10, 20, 30 and a target of 25 the lower bound is 2: the insert index is 2,
        // while the exact search meets 30 there and gives -1.
        if (mode == BSBM_INSERT_INDEX)
            return lo;
        return lo < size && target.compare(list.at(lo)->data.get()) == 0 ? lo : -1;
    }
    // Without a reliable order the halving answers from the rows it happens to probe. In 30, 10,
    // 20 a search for 30 probes 10 and 20, moves right each time and gives -1 although the row is
    // at 0, so find() does not stop at a miss.
    int lo = 0, hi = size - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int c = target.compare(list.at(mid)->data.get());
        if (c == 0)
            return mid;
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    if (mode == BSBM_EXACT)
        return -1;
    if (lo < size) {
        if (target.compare(list.at(lo)->data.get()) < 0)
            return lo + 1;
        if (hi < 0)
            return 0;
        return target.compare(list.at(hi)->data.get()) > 0 ? hi : lo;
    }
    if (hi < 0)
        return lo;
    return target.compare(list.at(hi)->data.get()) > 0 ? hi : size;
}

int CHpfRowPlacement::searchVisible(IBaseHpfTableData* data, const Bound& cmp, EBinarySearchBlurMode mode) const
{
    return binarySearch(m_visible, m_bVisibleOrdered, data, cmp, mode);
}

int CHpfRowPlacement::searchAll(IBaseHpfTableData* data, const Bound& cmp, EBinarySearchBlurMode mode) const
{
    return binarySearch(m_all, m_bAllOrdered, data, cmp, mode);
}

// Tries the remembered index, then a search by sort place, then a scan by pointer, so a row is
// found even if its record no longer fits its position. The index found is remembered for the next
// call.
int CHpfRowPlacement::find(EList which, const CHpfRowSequence& list, bool ordered, const Bound& cmp,
                           CHpfRowEntry* entry) const
{
    if (!entry || list.isEmpty())
        return -1;
    // A hidden row is in no visible list, and its hint word holds the flag.
    if (which == VISIBLE_LIST && !entry->isVisible())
        return -1;
    std::atomic<int>& hint = which == VISIBLE_LIST ? entry->visibleHint : entry->allHint;
    const int hinted = hint.load(std::memory_order_relaxed);
    // Hints are not updated when other rows move: after an insertion at 3, the row remembered at 5
    // stands at 6. The pointer comparison detects this.
    if (hinted >= 0 && hinted < list.size() && list.at(hinted) == entry)
        return hinted;
    int found = -1;
    if (ordered) {
        const CHpfTableModelCompareTraits::CTarget target(cmp, entry->data.get());
        const int lo = list.lowerBound([&](CHpfRowEntry* e) { return target.compare(e->data.get()); });
        if (lo < list.size() && list.at(lo) == entry)
            found = lo;
    } else {
        const int i = binarySearch(list, ordered, entry->data.get(), cmp, BSBM_EXACT);
        if (i >= 0 && list.at(i) == entry)
            found = i;
    }
    // Out of order: find it by identity rather than lose track of it.
    if (found < 0)
        found = list.indexOfPointer(entry);
    // A miss is stored as -1, not HIDDEN, as that value in the visible hint would clear the row's
    // visible flag.
    hint.store(found >= 0 ? found : -1, std::memory_order_relaxed);
    return found;
}

int CHpfRowPlacement::findVisible(CHpfRowEntry* entry, const Bound& cmp) const
{
    return find(VISIBLE_LIST, m_visible, m_bVisibleOrdered, cmp, entry);
}

int CHpfRowPlacement::findAll(CHpfRowEntry* entry, const Bound& cmp) const
{
    return find(ALL_LIST, m_all, m_bAllOrdered, cmp, entry);
}

// Compares the row with its two neighbours, which is enough as long as the other rows are in order
// among themselves. With 20 changed to 35 in 10, 20, 30, the row is above its right neighbour and
// has to move. Without a sort column the answer is false, as values then decide nothing.
bool CHpfRowPlacement::needRelocate(const CHpfRowSequence& list, int index, const Bound& cmp) const
{
    if (index < 0 || index >= list.size() || m_nSortColumnID < 0)
        return false;
    IBaseHpfTableData* row = list.at(index)->data.get();
    if (index > 0 && cmp.compare(row, list.at(index - 1)->data.get()) < 0)
        return true;
    if (index + 1 < list.size() && cmp.compare(row, list.at(index + 1)->data.get()) > 0)
        return true;
    return false;
}

int CHpfRowPlacement::relocate(CHpfRowSequence& list, bool ordered, int index, const Bound& cmp)
{
    if (!needRelocate(list, index, cmp))
        return index;
    CHpfRowEntry* entry = list.at(index);
    // The row leaves before the search, so it cannot mislead it and the index fits the shortened
    // list: 10, 35, 30, 40 becomes 10, 30, 40, and 35 goes in at 2.
    list.removeAt(index);
    const int to = binarySearch(list, ordered, entry->data.get(), cmp, BSBM_INSERT_INDEX);
    list.insert(to, entry);
    return to;
}

bool CHpfRowPlacement::needRelocateVisible(int index, const Bound& cmp) const
{
    return needRelocate(m_visible, index, cmp);
}

bool CHpfRowPlacement::needRelocateAll(int index, const Bound& cmp) const
{
    return needRelocate(m_all, index, cmp);
}

int CHpfRowPlacement::relocateVisible(int index, const Bound& cmp)
{
    return relocate(m_visible, m_bVisibleOrdered, index, cmp);
}

int CHpfRowPlacement::relocateAll(int index, const Bound& cmp)
{
    return relocate(m_all, m_bAllOrdered, index, cmp);
}

// --- placing ----------------------------------------------------------------

CHpfRowPlacement::CPlaced CHpfRowPlacement::insertIntoAll(CHpfRowEntry* entry, const Bound& cmp, bool seqAscending)
{
    const int size = m_all.size();
    if (m_nSortColumnID < 0) {
        if (seqAscending) {
            m_all.append(entry);
            return {PH_APPEND, size, size};
        }
        m_all.prepend(entry);
        return {PH_PREPEND, 0, size};
    }
    const int idx = binarySearch(m_all, m_bAllOrdered, entry->data.get(), cmp, BSBM_INSERT_INDEX);
    m_all.insert(idx, entry);
    return {PH_SORTED, idx, size};
}

CHpfRowPlacement::CPlaced CHpfRowPlacement::admit(CHpfRowEntry* entry, const Bound& cmp, bool forceAppend,
                                                  bool seqAscending)
{
    const int size = m_visible.size();
    // A key that is visible already changes nothing.
    if (!entry || entry->isVisible())
        return {PH_NONE, -1, size};
    CPlaced placed;
    // A sort column decides the place even with forceAppend. Without one, the sequence number
    // does, provided the list is still in that order and no append is forced; otherwise the row
    // goes to one end.
    if (m_nSortColumnID >= 0 || (m_bVisibleOrdered && cmp.columnID < 0 && !forceAppend)) {
        // Sorted place; with no sort column, the place of its sequence number.
        const int idx = binarySearch(m_visible, m_bVisibleOrdered, entry->data.get(), cmp, BSBM_INSERT_INDEX);
        m_visible.insert(idx, entry);
        EHow how = PH_SORTED;
        // Reports an end position by name: with 5 rows, index 5 is an append, 0 a prepend, and 3
        // stays sorted. In an empty list index 0 equals the size and counts as an append.
        if (m_nSortColumnID < 0 && (idx == size || idx == 0))
            how = idx == size ? PH_APPEND : PH_PREPEND;
        placed = {how, idx, size};
    } else if (forceAppend || seqAscending) {
        m_visible.append(entry);
        // Appended against a descending sequence: out of its order.
        if (!seqAscending)
            m_bVisibleOrdered = m_visible.size() <= 1;
        placed = {PH_APPEND, size, size};
    } else {
        m_visible.prepend(entry);
        placed = {PH_PREPEND, 0, size};
    }
    entry->setVisible(true);
    return placed;
}

void CHpfRowPlacement::renewInAll(CHpfRowEntry* entry, int index, const Bound& cmp, bool seqAscending)
{
    // The index has to be the entry's current one, since removeAt() takes out whatever row stands
    // there.
    if (m_nSortColumnID < 0) {
        // Its new sequence number is the newest: where new rows go.
        m_all.removeAt(index);
        if (seqAscending)
            m_all.append(entry);
        else
            m_all.prepend(entry);
    } else {
        relocateAll(index, cmp);
    }
}

// True when the entry can take the new record and stay where it is by cmp. Without a sort column
// no values are compared; a new sequence number is the business of renewInAll().
bool CHpfRowPlacement::keepsPlace(IBaseHpfTableData* oldData, IBaseHpfTableData* newData, const Bound& cmp) const
{
    // (The keys are equal, so outside trees the values alone decide.)
    return m_nSortColumnID < 0
        || (cmp.treeRows ? cmp.compare(oldData, newData) : cmp.compareValues(oldData, newData)) == 0;
}

CHpfRowPlacement::CPlaces CHpfRowPlacement::locate(CHpfRowEntry* entry, bool visible, const Bound& allCmp,
                                                   const Bound& visibleCmp) const
{
    CPlaces at;
    // Noted before any change, because reposition() handles the all list first and still needs to
    // know whether the lists matched.
    at.mirrored = visible && listsMirrored();
    at.all = findAll(entry, allCmp);
    at.visible = -1;
    if (visible) {
        if (at.mirrored && at.all >= 0 && m_visible.at(at.all) == entry)
            at.visible = at.all;
        else
            at.visible = findVisible(entry, visibleCmp);
    }
    return at;
}

CHpfRowPlacement::CPlaces CHpfRowPlacement::remove(CHpfRowEntry* entry, const Bound& allCmp, const Bound& visibleCmp)
{
    // Both positions are taken before the first removal, which would make the sizes differ and end
    // the mirrored state. The entry and its visible flag are left as they are.
    const CPlaces at = locate(entry, entry->isVisible(), allCmp, visibleCmp);
    if (at.visible >= 0)
        m_visible.removeAt(at.visible);
    if (at.all >= 0)
        m_all.removeAt(at.all);
    return at;
}

CHpfRowPlacement::CPlaced CHpfRowPlacement::reposition(CHpfRowEntry* entry, const CPlaces& old, const Bound& allCmp,
                                                       const Bound& visibleCmp, bool seqAscending)
{
    CPlaced placed = {PH_NONE, -1, m_all.size()};
    int newAll = -1;
    if (old.all >= 0)
        newAll = relocateAll(old.all, allCmp);
    else
        placed = insertIntoAll(entry, allCmp, seqAscending);
    if (old.visible >= 0) {
        // Mirrored lists move the row the same way: no second search.
        if (old.mirrored && old.visible == old.all && newAll >= 0)
            m_visible.move(old.visible, newAll);
        else
            relocateVisible(old.visible, visibleCmp);
    }
    return placed;
}

// Sorts a copy of the all list and replaces both lists. The sort column is not set here, so it and
// the comparisons of later calls have to match cmp. Hints are left stale, which find() notices.
void CHpfRowPlacement::sortLists(const Bound& cmp)
{
    std::vector<CHpfRowEntry*> rows = m_all.toVector();
    CHpfSorter::sort(rows, cmp);

    // The visible rows are a subset of all rows: their sorted order is the
    // order they take in the sorted all list.
    std::vector<CHpfRowEntry*> visible;
    if (m_visible.size() == static_cast<int>(rows.size())) {
        visible = rows;
    } else {
        visible.reserve(m_visible.size());
        for (CHpfRowEntry* row : rows)
            if (row->isVisible())
                visible.push_back(row);
    }
    m_all.assign(std::move(rows));
    m_visible.assign(std::move(visible));
    m_bAllOrdered = true;
    m_bVisibleOrdered = true;
}

// The new visible list takes the order of the candidates, and m_bVisibleOrdered is not changed.
// The candidates have to include the rows now visible: one left out would leave the list but keep
// its visible flag.
void CHpfRowPlacement::rebuildVisible(const std::vector<CHpfRowEntry*>& candidates,
                                      const CHpfFilterSet::CBound& filters, int nextSeq)
{
    const size_t n = candidates.size();
    // Up to a few hundred thousand rows one pass in list order, fetching
    // ahead, is cheaper than testing in order of arrival first.
    const bool testFirst = !filters.isEmpty() && n >= 262144;
    if (testFirst)
        testInArrivalOrder(candidates, filters, nextSeq);
    std::vector<CHpfRowEntry*> visible;
    visible.reserve(candidates.size());
    for (size_t i = 0; i < n; ++i) {
        if (i + 16 < n)
            __builtin_prefetch(candidates[i + 16]);
        if (i + 8 < n && !testFirst)
            __builtin_prefetch(candidates[i + 8]->data.get());
        CHpfRowEntry* entry = candidates[i];
        if (!testFirst)
            entry->setVisible(filters.isEmpty() || filters.test(entry->data.get()));
        if (entry->isVisible()) {
            // The size before the push is the row's index: if candidates 1 and 3 pass, they get
            // the hints 0 and 1. Being at least 0, the hint keeps the row marked visible.
            entry->visibleHint.store(static_cast<int>(visible.size()), std::memory_order_relaxed);
            visible.push_back(entry);
        }
    }
    m_visible.assign(std::move(visible));
}

// --- checking ---------------------------------------------------------------

bool CHpfRowPlacement::checkInvariants(const CHpfKeyIndex& keys, const Bound& allCmp, const Bound& visibleCmp,
                                       bool checkOrder, QString* why) const
{
    auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    // Equal sizes, no entry listed twice and each listed entry held by the index under its key
    // together mean that list and index match one to one.
    if (static_cast<size_t>(m_all.size()) != keys.map.size())
        return fail(
            QStringLiteral("all list has %1 rows, key index %2").arg(m_all.size()).arg(keys.map.size()));
    std::unordered_set<const CHpfRowEntry*> all;
    bool ok = true;
    QString problem;
    m_all.forEach([&](CHpfRowEntry* entry) {
        if (!ok)
            return;
        if (!entry->data) {
            ok = false, problem = QStringLiteral("empty record in the all list");
            return;
        }
        const QString key = entry->data->getKey();
        auto it = keys.map.find(key);
        if (!all.insert(entry).second)
            ok = false, problem = QStringLiteral("key %1 twice in the all list").arg(key);
        else if (it == keys.map.end() || &it->second != entry)
            ok = false, problem = QStringLiteral("key index does not hold the listed entry of %1").arg(key);
    });
    if (!ok)
        return fail(problem);
    // Counts the flags on the index side; with the walk over the visible list below, this catches
    // a row that is marked visible but not listed.
    size_t visibleFlags = 0;
    for (const auto& entry : keys.map) {
        visibleFlags += entry.second.isVisible() ? 1 : 0;
        if (!entry.second.data || entry.second.data->getKey() != entry.first)
            return fail(QStringLiteral("key index entry %1 holds another key").arg(entry.first));
    }
    if (visibleFlags != static_cast<size_t>(m_visible.size()))
        return fail(QStringLiteral("visible list has %1 rows, %2 keys marked visible")
                        .arg(m_visible.size())
                        .arg(visibleFlags));
    std::unordered_set<const CHpfRowEntry*> visible;
    m_visible.forEach([&](CHpfRowEntry* entry) {
        if (!ok)
            return;
        const QString key = entry->data ? entry->data->getKey() : QString();
        if (!visible.insert(entry).second)
            ok = false, problem = QStringLiteral("key %1 twice in the visible list").arg(key);
        else if (!all.count(entry))
            ok = false, problem = QStringLiteral("visible row %1 is not in the all list").arg(key);
        else if (!entry->isVisible())
            ok = false, problem = QStringLiteral("visible row %1 not marked visible").arg(key);
    });
    if (!ok)
        return fail(problem);
    auto orderHolds = [&](const CHpfRowSequence& list, const Bound& cmp, const char* name) {
        // The order has to be strict: two neighbours that compare equal count as out of order, and
        // the index reported is that of the second row.
        for (int i = 1; i < list.size(); ++i)
            if (cmp.compare(list.at(i - 1)->data.get(), list.at(i)->data.get()) >= 0) {
                problem = QStringLiteral("%1 list out of order at %2").arg(QLatin1String(name)).arg(i);
                return false;
            }
        return true;
    };
    if (checkOrder && m_bAllOrdered && !orderHolds(m_all, allCmp, "all"))
        return fail(problem);
    if (checkOrder && m_bVisibleOrdered && !orderHolds(m_visible, visibleCmp, "visible"))
        return fail(problem);
    return true;
}

} // namespace UW
