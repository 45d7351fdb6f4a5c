#pragma once

#include <vector>

#include <QString>

#include "CHpfFilterSet_p.h"
#include "CHpfTableModelCompareTraits.h"
#include "EBinarySearchBlurMode.h"
#include "VantrelExport.h"

namespace UW {

struct CHpfKeyIndex;
struct CHpfRowEntry;
class CHpfRowSequence;
class IBaseHpfTableData;

// Where rows go in the row model's two lists (all rows, and the visible rows
// that pass the filters): the searches, the sorted inserts and moves, and
// whether each list is still in its comparator's order. The lists are the
// caller's and outlive it. Not thread-safe: the model calls it under its row
// lock, with the comparisons bound for that operation.
class VANTREL_EXPORT CHpfRowPlacement
{
public:
    typedef CHpfTableModelCompareTraits::CBound Bound;

    // How a row went into a list.
    enum EHow
    {
        PH_NONE,    // it did not
        PH_APPEND,
        PH_PREPEND,
        PH_SORTED   // at its sorted place
    };
    struct CPlaced
    {
        EHow how;
        int index;      // where it went, -1 for PH_NONE
        int sizeBefore; // the list's size before
    };
    // The places of one row, -1 where it is not found.
    struct CPlaces
    {
        int all;
        int visible;
        // Whether the visible list was the all list row for row.
        bool mirrored;
    };

    CHpfRowPlacement(CHpfRowSequence& visible, CHpfRowSequence& all);
    CHpfRowPlacement(const CHpfRowPlacement&) = delete;
    CHpfRowPlacement& operator=(const CHpfRowPlacement&) = delete;

    CHpfRowSequence& visible() const { return m_visible; }
    CHpfRowSequence& all() const { return m_all; }

    // The sort column the lists follow; -1: rows stay in order of arrival.
    int sortColumnID() const { return m_nSortColumnID; }
    void setSortColumnID(int columnID) { m_nSortColumnID = columnID; }
    // Whether each list is in its comparator's order: binary searches are
    // tried only then, pointer scans otherwise.
    bool visibleOrdered() const { return m_bVisibleOrdered; }
    bool allOrdered() const { return m_bAllOrdered; }
    void setVisibleOrdered(bool ordered) { m_bVisibleOrdered = ordered; }
    void setAllOrdered(bool ordered) { m_bAllOrdered = ordered; }
    // The comparison changed under the lists: each stays in order only while
    // it holds at most one row.
    void orderLost();
    // True while the visible list is the all list row for row.
    bool listsMirrored() const;
    // Both lists empty (and so in order).
    void clear();

    // Binary search for a record; ordered lists take the chunk-aware path.
    // Out of order, a search still answers an index in range.
    static int binarySearch(const CHpfRowSequence& list, bool ordered, IBaseHpfTableData* data, const Bound& cmp,
                            EBinarySearchBlurMode mode);
    int searchVisible(IBaseHpfTableData* data, const Bound& cmp, EBinarySearchBlurMode mode) const;
    int searchAll(IBaseHpfTableData* data, const Bound& cmp, EBinarySearchBlurMode mode) const;
    // The index of an entry, found by its current record, then by identity:
    // the lists can be out of order (manual moves, a cleared sort, delegate
    // values that changed since the last sort). Keeps the entry's hint.
    int findVisible(CHpfRowEntry* entry, const Bound& cmp) const;
    int findAll(CHpfRowEntry* entry, const Bound& cmp) const;
    // Whether the row at index is out of place among its neighbours (never
    // without a sort column).
    bool needRelocateVisible(int index, const Bound& cmp) const;
    bool needRelocateAll(int index, const Bound& cmp) const;
    // Moves the row at index to its sorted place; answers the new index.
    int relocateVisible(int index, const Bound& cmp);
    int relocateAll(int index, const Bound& cmp);

    // Puts an entry that is in no list into the all list: sorted, or where
    // new rows go (the end, or the front when the sequence runs descending).
    CPlaced insertIntoAll(CHpfRowEntry* entry, const Bound& cmp, bool seqAscending);
    // Puts an entry that is not visible into the visible list and marks it
    // visible; a visible one is left alone (PH_NONE). Without a sort column
    // an ordered list takes it at the place of its sequence number, unless
    // forceAppend.
    CPlaced admit(CHpfRowEntry* entry, const Bound& cmp, bool forceAppend, bool seqAscending);
    // A known key back with a new record and sequence number, found at index
    // of the all list by its old record: without a sort column it goes where
    // new rows go, else to its sorted place.
    void renewInAll(CHpfRowEntry* entry, int index, const Bound& cmp, bool seqAscending);
    // Whether a new record of a row keeps the old one's place in both lists:
    // the same sort values (and tree path), or no sort column.
    bool keepsPlace(IBaseHpfTableData* oldData, IBaseHpfTableData* newData, const Bound& cmp) const;
    // The places of a row by its present record; visible says whether to
    // look in the visible list.
    CPlaces locate(CHpfRowEntry* entry, bool visible, const Bound& allCmp, const Bound& visibleCmp) const;
    // Takes a row out of both lists; answers where it was.
    CPlaces remove(CHpfRowEntry* entry, const Bound& allCmp, const Bound& visibleCmp);
    // After the row's record changed: moves it from its old places to its
    // sorted ones. Answers the all list's insert where the row was in no all
    // list, PH_NONE otherwise.
    CPlaced reposition(CHpfRowEntry* entry, const CPlaces& old, const Bound& allCmp, const Bound& visibleCmp,
                       bool seqAscending);

    // Sorts the all list by cmp; the visible rows take the order they have in it.
    // Both lists count as ordered after.
    void sortLists(const Bound& cmp);
    // Tests the candidates (rows in the order they keep) and makes the visible
    // list of those that pass, setting every candidate's visible flag and
    // hint. nextSeq is the next sequence number of the rows' model.
    void rebuildVisible(const std::vector<CHpfRowEntry*>& candidates, const CHpfFilterSet::CBound& filters,
                        int nextSeq);

    // Checks the lists against the key index that owns their entries: each
    // key once in the all list, the visible list a part of it marked
    // visible, and with checkOrder the lists known to be ordered in order.
    // Fills why on failure.
    bool checkInvariants(const CHpfKeyIndex& keys, const Bound& allCmp, const Bound& visibleCmp, bool checkOrder,
                         QString* why) const;

private:
    enum EList
    {
        VISIBLE_LIST,
        ALL_LIST
    };
    int find(EList which, const CHpfRowSequence& list, bool ordered, const Bound& cmp, CHpfRowEntry* entry) const;
    bool needRelocate(const CHpfRowSequence& list, int index, const Bound& cmp) const;
    int relocate(CHpfRowSequence& list, bool ordered, int index, const Bound& cmp);

    CHpfRowSequence& m_visible;
    CHpfRowSequence& m_all;
    int m_nSortColumnID;
    bool m_bVisibleOrdered;
    bool m_bAllOrdered;
};

} // namespace UW
