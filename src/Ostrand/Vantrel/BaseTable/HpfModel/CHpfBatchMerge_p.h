#pragma once

#include <functional>
#include <unordered_set>
#include <vector>

#include <QVector>

#include <boost/shared_ptr.hpp>

#include "CHpfFilterSet_p.h"
#include "CHpfTableModelCompareTraits.h"
#include "VantrelExport.h"

namespace UW {

class CHpfColumnSums;
struct CHpfKeyIndex;
class CHpfRowPlacement;
struct CHpfRowEntry;
class CHpfRowSequence;
class IBaseHpfTableData;

// What a batch merge asks of the model it runs for.
struct CHpfMergeHooks
{
    typedef boost::shared_ptr<IBaseHpfTableData> DataPtr;
    typedef CHpfTableModelCompareTraits::CBound Bound;

    // Updates a key known before the batch (the model's one-row update).
    std::function<void(const DataPtr&)> update;
    // Gives the record of a key new to the model its sequence number.
    std::function<void(IBaseHpfTableData*)> number;
    // The filters new rows must pass, bound for this batch.
    std::function<CHpfFilterSet::CBound()> filters;
    // The comparisons of the all list and of the visible list.
    std::function<Bound()> boundAll;
    std::function<Bound()> boundVisible;
    // Told of each row removeRowsBelow took out, after it left the index.
    std::function<void(IBaseHpfTableData* row, IBaseHpfTableData* ancestor)> removedBelow;
    // Where rows go without a sort column: the end, or else the front.
    bool seqAscending = true;
};

// The row model's changes of many rows in one step: a batch of records
// merged into the sorted lists, and the removal of a run of tree rows under
// their ancestor. Works on the model's lists, key index and sums; not
// thread-safe: the model runs it under its row lock.
class VANTREL_EXPORT CHpfBatchMerge
{
public:
    typedef boost::shared_ptr<IBaseHpfTableData> DataPtr;
    typedef CHpfTableModelCompareTraits::CBound Bound;

    CHpfBatchMerge(CHpfRowPlacement& lists, CHpfKeyIndex& keys, CHpfColumnSums& sums);
    CHpfBatchMerge(const CHpfBatchMerge&) = delete;
    CHpfBatchMerge& operator=(const CHpfBatchMerge&) = delete;

    // Within one batch the last record of a key wins: a known key is updated
    // once per record in turn; a key new to the model gets one entry, with
    // the batch's last record for it. The new rows that pass the filters are
    // visible and counted in the sums. The lists keep the order they had: a
    // caller that wants them sorted sorts where they were out of order.
    void merge(const QVector<DataPtr>& datas, const CHpfMergeHooks& hooks);

    // Removes the stored rows of below that sit in one run right after the
    // stored row ancestor, in both ordered lists, in one step. False, with
    // nothing changed, where a list is out of order, ancestor is not the
    // stored row or the visible rows of the run do not match the visible flags.
    bool removeRowsBelow(const DataPtr& ancestor, const std::unordered_set<const IBaseHpfTableData*>& below,
                         const CHpfMergeHooks& hooks);

    // Puts entries sorted by cmp into a list ordered by it (ordered: whether
    // it is): one binary insert each for a few rows, a single merge pass for
    // many, one block insert where all go between the same two rows.
    static void mergeSorted(CHpfRowSequence& list, bool ordered, const std::vector<CHpfRowEntry*>& rows,
                            const Bound& cmp);

private:
    CHpfRowPlacement& m_lists;
    CHpfKeyIndex& m_keys;
    CHpfColumnSums& m_sums;
};

} // namespace UW
