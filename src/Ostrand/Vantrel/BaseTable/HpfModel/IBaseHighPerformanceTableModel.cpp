/*
 * Keeps table rows in two lists, one of all records and one of those shown, both pointing to
 * entries that the key index owns by key. Writers such as addData() open a writer scope, which
 * takes the row lock exclusively, and then call underscore workers that take no row lock
 * themselves. A worker finds the entry by key, places it with a comparator bound to the current
 * sort, and keeps the column sums in step with the visible rows. Readers take the same lock
 * shared. Changes that spoil the sort order mark the lists as out of order, and a later sort puts
 * them right.
 */
#include "IBaseHighPerformanceTableModel.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <unordered_set>

#include <boost/format.hpp>

#include "CBaseTableColumnWidgetDelegate.h"
#include "CHpfBatchMerge_p.h"
#include "CHpfColumnSums_p.h"
#include "CHpfFilterSet_p.h"
#include "CHpfKeyIndex_p.h"
#include "CHpfModelLog_p.h"
#include "CHpfRowEntry_p.h"
#include "CHpfRowLock_p.h"
#include "CHpfRowPlacement_p.h"
#include "CHpfRowSequence_p.h"
#include "CHpfWriterScope_p.h"
#include "CLumaret.h"

namespace UW {

namespace {

// The readers' and the plain (flag-less) writers' row lock.
struct ReadLock : CHpfRowLock
{
    ReadLock(boost::shared_mutex& mutex, CHpfRowLockState& state) : CHpfRowLock(mutex, state, Shared) {}
};
struct WriteLock : CHpfRowLock
{
    WriteLock(boost::shared_mutex& mutex, CHpfRowLockState& state) : CHpfRowLock(mutex, state, Exclusive) {}
};

typedef CHpfTableModelCompareTraits::CBound Bound;

// The model's filters with the delegates looked up now, for one operation
// under the row lock.
CHpfFilterSet::CBound bindFilters(const CHpfFilterSet& filters, const IBaseHpfTableModel& model)
{
    // Each lookup goes through columnDelegate(), which may take the delegate lock while the row
    // lock is held. setColumnDelegate() nests the two in the same order, so the two paths cannot
    // block each other.
    return filters.bind([&model](int column) { return model.columnDelegate(column); });
}

typedef CHpfRowPlacement::CPlaced Placed;

} // namespace

// The message is an expression inside the if, so its formatting costs nothing while logging is
// off. The do-while turns the macro into one statement, which lets it stand without braces under
// an if or a for.
#define HPF_MODEL_LOG(message)                                                  \
    do {                                                                        \
        if (shouldLog())                                                        \
            CHpfModelLog::write(__FILE__, __LINE__, __func__, (message).str()); \
    } while (0)

// --- construction ---------------------------------------------------------

IBaseHpfTableModel::IBaseHpfTableModel(bool appendSeq)
    : m_bLogDetail(false)
    , m_nSortOrder(0)
    , m_nBackupSortColumnID(-1)
    , m_nBackupSortOrder(0)
    , m_nLastSortColumnID(-1)
    , m_nLastSortOrder(0)
    , m_bAppendSeq(appendSeq)
    , m_nNextSeq(0)
    , m_pVisibleDatas(new CHpfRowSequence)
    , m_pAllDatas(new CHpfRowSequence)
    , m_pPlacement(new CHpfRowPlacement(*m_pVisibleDatas, *m_pAllDatas))
    , m_bTreeRows(false)
    , m_pKeyIndex(new CHpfKeyIndex)
    , m_pVisibleCompareTraits(new CHpfTableModelCompareTraits(this))
    , m_pAllCompareTraits(new CHpfTableModelCompareTraits(this))
    , m_pSums(new CHpfColumnSums([this](int column) { return static_cast<int>(getColumnDataType(column)); }))
    , m_pFilters(new CHpfFilterSet)
    , m_bUpdated(false)
    , m_nWritersRunning(0)
    , m_bSortByPin(false)
    , m_pLockState(new CHpfRowLockState)
    , m_nDelegateEntries(0)
{
}

IBaseHpfTableModel::~IBaseHpfTableModel()
{
    // Both comparators are created with new in the constructor and held by raw pointer, so they
    // have to be freed by hand.
    delete m_pVisibleCompareTraits;
    delete m_pAllCompareTraits;
}

CHpfWriterScope IBaseHpfTableModel::writerScope()
{
    // The scope type can be neither copied nor moved, so this return relies on C++17 building the
    // object directly in the caller's variable. The lock is therefore taken once and held until
    // the caller's block ends.
    return CHpfWriterScope(m_dataMutex, *m_pLockState, m_bUpdated, m_nWritersRunning);
}

// --- logging --------------------------------------------------------------

bool IBaseHpfTableModel::shouldLog() const
{
    // The detail flag only decides what is logged and publishes no other data, so a relaxed load
    // is enough.
    return CHpfModelLog::enabled(m_bLogDetail.load(std::memory_order_relaxed));
}

// --- placing --------------------------------------------------------------

CHpfTableModelCompareTraits::CBound IBaseHpfTableModel::boundVisible() const
{
    // The tree flag is copied into the bound comparator. One bound before noteRecord() raises the
    // flag keeps the old value, so writers note a new record first and bind afterwards.
    Bound b = m_pVisibleCompareTraits->bind();
    b.treeRows = m_bTreeRows;
    return b;
}

CHpfTableModelCompareTraits::CBound IBaseHpfTableModel::boundAll() const
{
    Bound b = m_pAllCompareTraits->bind();
    b.treeRows = m_bTreeRows;
    return b;
}

CHpfTableModelCompareTraits::CBound IBaseHpfTableModel::boundLastSort() const
{
    // Compares by the column and order of the last sortLists() run, which clearing the sort leaves
    // in place. Example: after a sort by column 3 and a clearSort(), boundAll() goes by sequence
    // number while this comparator still goes by column 3. _removeData() uses it to judge a
    // caller's record.
    CHpfTableModelCompareTraits traits(this);
    traits.setSortInfo(m_nLastSortColumnID, m_nLastSortOrder);
    Bound b = traits.bind();
    b.treeRows = m_bTreeRows;
    return b;
}

void IBaseHpfTableModel::noteRecord(IBaseHpfTableData* data)
{
    // The flag only goes up: one tree row or child row is enough, and clear() does not lower it.
    // Once it is up, the two calls on the record are skipped.
    if (!m_bTreeRows && (data->isTreeRow() || data->treeParentRow()))
        m_bTreeRows = true;
}

CHpfMergeHooks IBaseHpfTableModel::mergeHooks()
{
    // The hooks run inside a merge that already holds the row lock, so they call the workers and
    // not the locking methods. Filters and comparators are handed over as functions, so one
    // fetched after number() has run carries the tree flag that call may have raised.
    CHpfMergeHooks hooks;
    hooks.update = [this](const DataPtr& data) { _updateData(data); };
    hooks.number = [this](IBaseHpfTableData* data) {
        noteRecord(data);
        data->m_nSeq = m_nNextSeq++;
    };
    hooks.filters = [this] { return bindFilters(*m_pFilters, *this); };
    hooks.boundAll = [this] { return boundAll(); };
    hooks.boundVisible = [this] { return boundVisible(); };
    hooks.removedBelow = [this](IBaseHpfTableData* data, IBaseHpfTableData* ancestor) {
        HPF_MODEL_LOG(boost::format("[Model] [%1%] [REMOVE] key = %2%, seq = %3% : below %4%") % this
                      % data->getKey().toStdString() % data->m_nSeq % ancestor->getKey().toStdString());
    };
    hooks.seqAscending = defaultSeqAscending();
    return hooks;
}

// Makes a stored record visible without testing the filters; callers that want the test run it
// first. It returns false and leaves the sums alone when the key is unknown, when the key now
// stores another record, or when the placement answers PH_NONE. Sums change only after a real
// placement, and only if addStat asks for it.
bool IBaseHpfTableModel::admitStored(const DataPtr& data, bool forceAppend, bool addStat)
{
    CHpfRowEntry* entry = m_pKeyIndex->find(data->getKey());
    // Only the stored record of a key can be visible.
    if (!entry || entry->data != data)
        return false;
    const Placed placed = m_pPlacement->admit(entry, boundVisible(), forceAppend, defaultSeqAscending());
    if (placed.how == CHpfRowPlacement::PH_NONE)
        return false;
    HPF_MODEL_LOG(CHpfModelLog::placed(this, data.get(), placed, false));
    if (addStat)
        m_pSums->add(data.get(), +1);
    return true;
}

// --- writers --------------------------------------------------------------

void IBaseHpfTableModel::addData(const DataPtr& data)
{
    const CHpfWriterScope scope = writerScope();
    _addData(data);
}

void IBaseHpfTableModel::updateData(const DataPtr& data)
{
    const CHpfWriterScope scope = writerScope();
    _updateData(data);
}

void IBaseHpfTableModel::updateDatas(const QVector<DataPtr>& datas)
{
    const CHpfWriterScope scope = writerScope();
    _doUpdateDatas(datas);
}

void IBaseHpfTableModel::removeData(const DataPtr& data)
{
    const CHpfWriterScope scope = writerScope();
    _removeData(data);
}

void IBaseHpfTableModel::removeDataByKey(const QString& key)
{
    const CHpfWriterScope scope = writerScope();
    const CHpfRowEntry* entry = m_pKeyIndex->find(key);
    if (!entry)
        return;
    // A pointer of its own, because _removeData() erases the entry and a reference into it would
    // then dangle. Since this is the stored record itself, the comparison that _removeData() makes
    // for a caller's record is skipped.
    const DataPtr stored = entry->data;
    _removeData(stored);
}

void IBaseHpfTableModel::relocateData(int row)
{
    const CHpfWriterScope scope = writerScope();
    _relocateData(row);
}

void IBaseHpfTableModel::clear()
{
    const CHpfWriterScope scope = writerScope();
    // The lists go before the key index: they hold plain pointers to entries that live in its map,
    // so emptying the map first would leave them pointing at destroyed objects.
    m_pPlacement->clear();
    m_pKeyIndex->map.clear();
    _resetStatMap();
    // Numbering may restart at 0 only because no stored row is left that holds a number.
    m_nNextSeq = 0;
}

void IBaseHpfTableModel::exchangeRowIndex(int from, int to)
{
    const CHpfWriterScope scope = writerScope();
    // Indices out of range, or two equal ones, leave the rows as they are. The updated flag still
    // goes down and up in that case, because the writer scope is already open.
    const int size = m_pVisibleDatas->size();
    if (from < 0 || from >= size || to < 0 || to >= size || from == to)
        return;
    m_pVisibleDatas->move(from, to);
    // A manual order: searches fall back to identity until the next sort.
    m_pPlacement->setVisibleOrdered(false);
}

void IBaseHpfTableModel::setColumnDelegate(int columnID, CBaseTableColumnWidgetDelegate* delegate)
{
    // Row lock first (the one order of the two locks), so the sort state can
    // note that the sort column now reads other values.
    const CHpfWriterScope scope = writerScope();
    {
        // Delegates have a mutex of their own, so columnDelegate() can be called with or without
        // the row lock. It is held just for the map change and the count.
        boost::unique_lock<boost::shared_mutex> delegateLock(m_delegateMutex);
        m_columnDelegates.insert(columnID, delegate);
        // Pairs with the acquire load in columnDelegate(), which skips the lock while the count is
        // 0. The count covers entries, not live delegates: setting a column back to null keeps its
        // entry, so the count does not fall.
        m_nDelegateEntries.store(m_columnDelegates.size(), std::memory_order_release);
    }
    if (m_pAllCompareTraits->columnID() == columnID)
        m_pPlacement->orderLost();
}

// Handles three cases. A visible key becomes an update and keeps its number; an unknown key gets a
// new entry; a known but hidden key takes the new record and a new number. Example: with
// m_nNextSeq at 7, an unknown key gets 7 and the counter goes to 8, while a visible row numbered 3
// stays 3 and the counter stays at 7.
void IBaseHpfTableModel::_addData(const DataPtr& data)
{
    if (!data)
        return;
    const QString key = data->getKey();
    CHpfRowEntry* entry = m_pKeyIndex->find(key);
    if (entry && entry->isVisible()) {
        _updateData(data);
        return;
    }
    noteRecord(data.get());
    data->m_nSeq = m_nNextSeq++;
    if (!entry) {
        // The entry has to exist before the visibility step, since admitStored() looks the key up
        // and accepts only the record stored there.
        entry = m_pKeyIndex->emplace(key, data);
        _testAddDataToVisible(data, false, true);
        // The all list takes the row whether or not the filters let it show; that is how a later
        // rebuildVisible(true) can bring it back.
        const Placed placed = m_pPlacement->insertIntoAll(entry, boundAll(), defaultSeqAscending());
        HPF_MODEL_LOG(CHpfModelLog::placed(this, data.get(), placed, true));
        return;
    }
    // A known hidden key comes back with a new sequence number.
    const Bound cmp = boundAll();
    const int idx = m_pPlacement->findAll(entry, cmp); // by the old record
    // The order matters on both sides. The search above needs the old record, because the list
    // still stands in the order of its values, and the visibility step below accepts only the
    // record that is stored now.
    entry->data = data;
    _testAddDataToVisible(data, false, true);
    if (idx < 0) {
        const Placed placed = m_pPlacement->insertIntoAll(entry, cmp, defaultSeqAscending());
        HPF_MODEL_LOG(CHpfModelLog::placed(this, data.get(), placed, true));
        return;
    }
    m_pPlacement->renewInAll(entry, idx, cmp, defaultSeqAscending());
    HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : idxAll = %4%, all_size = %5%, cover.")
                  % this % key.toStdString() % data->m_nSeq % idx % m_pAllDatas->size());
}

// Replaces the record of a known key and moves the row if its sort values changed. An unknown key
// is logged and otherwise ignored, so an update cannot add a row.
void IBaseHpfTableModel::_updateData(const DataPtr& data)
{
    if (!data)
        return;
    const QString key = data->getKey();
    CHpfRowEntry* entry = m_pKeyIndex->find(key);
    if (!entry) {
        HPF_MODEL_LOG(CHpfModelLog::found("UPDATE", this, key, data->m_nSeq, -1, m_pAllDatas->size(), -1,
                                   m_pVisibleDatas->size()));
        return;
    }
    noteRecord(data.get());
    // Holds on to the old record after the entry takes the new one, because the place check, the
    // search and the sums still need its values.
    const DataPtr old = entry->data;
    // The row carries its number on, so a row ordered by sequence number stays where it is.
    // Example: if the stored record has 4, the new one gets 4 too, and m_nNextSeq does not
    // advance.
    data->m_nSeq = old->m_nSeq;
    const bool wasVisible = entry->isVisible();
    const Bound allCmp = boundAll();
    const int allSize = m_pAllDatas->size();
    const int size = m_pVisibleDatas->size();

    // Same sort values and key: the row keeps its place in both lists, so
    // only the entry changes.
    if (m_pPlacement->keepsPlace(old.get(), data.get(), allCmp)) {
        entry->data = data;
        // Only a hidden row is tested against the filters, and it may appear now. A row that is
        // already visible stays so until the next rebuild, whatever its new values are.
        if (wasVisible) {
            if (old != data)
                _updateStatColumnData(old.get(), data.get());
        } else {
            _testAddDataToVisible(data, false, true);
        }
        // This path needs no positions for its own work, so the two searches are made only when
        // the log will print them.
        if (shouldLog()) {
            const int idxAll = m_pPlacement->findAll(entry, allCmp);
            const int idx = entry->isVisible() ? m_pPlacement->findVisible(entry, boundVisible()) : -1;
            HPF_MODEL_LOG(CHpfModelLog::found("UPDATE", this, key, data->m_nSeq, idxAll, allSize, idx, size));
        }
        return;
    }

    // Find both places by the old record, then move to the new one.
    const Bound visibleCmp = boundVisible();
    const CHpfRowPlacement::CPlaces at = m_pPlacement->locate(entry, wasVisible, allCmp, visibleCmp);
    entry->data = data;
    // The sums cover visible rows only. A row that was visible swaps its old values for the new
    // ones, while a hidden row is added inside admitStored() if the filters let it in. Using
    // wasVisible, read before the change, keeps a row from being counted both ways.
    if (wasVisible)
        _updateStatColumnData(old.get(), data.get());
    else
        _testAddDataToVisible(data, false, true);
    const Placed placed = m_pPlacement->reposition(entry, at, allCmp, visibleCmp, defaultSeqAscending());
    if (placed.how != CHpfRowPlacement::PH_NONE)
        HPF_MODEL_LOG(CHpfModelLog::placed(this, data.get(), placed, true));
    HPF_MODEL_LOG(CHpfModelLog::found("UPDATE", this, key, data->m_nSeq, at.all, allSize, at.visible, size));
}

void IBaseHpfTableModel::_removeData(const DataPtr& data)
{
    if (!data)
        return;
    const QString key = data->getKey();
    auto it = m_pKeyIndex->map.find(key);
    if (it == m_pKeyIndex->map.end())
        return;
    CHpfRowEntry* entry = &it->second;
    // Copied out because the entry is destroyed by the erase below, while the log line after it
    // still reads the record.
    const DataPtr stored = entry->data;
    const Bound allCmp = boundAll();
    // A caller's record removes the row only when it stands for the stored one.
    if (stored != data && boundLastSort().compare(stored.get(), data.get()) != 0) {
        HPF_MODEL_LOG(CHpfModelLog::found("REMOVE", this, key, data->m_nSeq, -1, m_pAllDatas->size(), -1,
                                   m_pVisibleDatas->size()));
        return;
    }
    // Both sizes are read before the removal, so the logged indices and sizes describe the same
    // state.
    const int size = m_pVisibleDatas->size();
    const int allSize = m_pAllDatas->size();
    const CHpfRowPlacement::CPlaces at = m_pPlacement->remove(entry, allCmp, boundVisible());
    // The stored values are what the sums hold.
    if (at.visible >= 0)
        m_pSums->add(stored.get(), -1);
    // Comes after the removal from both lists, which hold pointers to this entry. Nothing in
    // between changes the map here, so the iterator found at the top can be used without a second
    // lookup.
    m_pKeyIndex->map.erase(it);
    HPF_MODEL_LOG(CHpfModelLog::found("REMOVE", this, key, stored->m_nSeq, at.all, allSize, at.visible, size));
}

bool IBaseHpfTableModel::removeRowsBelow(const DataPtr& ancestor,
                                         const std::unordered_set<const IBaseHpfTableData*>& below)
{
    const CHpfWriterScope scope = writerScope();
    return CHpfBatchMerge(*m_pPlacement, *m_pKeyIndex, *m_pSums).removeRowsBelow(ancestor, below, mergeHooks());
}

void IBaseHpfTableModel::_doUpdateDatas(const QVector<DataPtr>& datas)
{
    // The merge calls back through the hooks under the lock already held. Afterwards a sort runs
    // only if a sort column is set and at least one list is out of order; without a sort column
    // the lists stay as the merge leaves them.
    CHpfBatchMerge(*m_pPlacement, *m_pKeyIndex, *m_pSums).merge(datas, mergeHooks());
    // The batch ends sorted, inside the same lock.
    if (m_pPlacement->sortColumnID() >= 0 && (!m_pPlacement->allOrdered() || !m_pPlacement->visibleOrdered()))
        sortLists();
}

// Returns true only if the row entered the visible list. A false answer covers a null record, one
// the filters reject, and one that admitStored() turns away.
bool IBaseHpfTableModel::_testAddDataToVisible(DataPtr data, bool forceAppend, bool addStat)
{
    if (!data)
        return false;
    if (!_testData(data.get())) {
        HPF_MODEL_LOG(CHpfModelLog::filtered(this, data.get(), false));
        return false;
    }
    return admitStored(data, forceAppend, addStat);
}

// Skips the filters and takes no lock, so the caller must already hold the row lock exclusively:
// the visible list and the sums may change.
void IBaseHpfTableModel::setData(DataPtr data, bool append)
{
    if (data)
        admitStored(data, append, true);
}

void IBaseHpfTableModel::addDataToVisible(DataPtr data, bool append)
{
    if (data && _testData(data.get()))
        setData(data, append);
}

bool IBaseHpfTableModel::_testData(IBaseHpfTableData* data) const
{
    // With no filter set, every record passes at once, which spares binding the filters and
    // looking up delegates for each added row.
    if (m_pFilters->isEmpty())
        return true;
    return bindFilters(*m_pFilters, *this).test(data);
}

void IBaseHpfTableModel::_relocateData(int row)
{
    // Works on the visible list alone. _relocateAllData() is the counterpart for the all list, and
    // the two indices of one row can differ as soon as another row is hidden.
    if (row < 0 || row >= m_pVisibleDatas->size())
        return;
    m_pPlacement->relocateVisible(row, boundVisible());
}

void IBaseHpfTableModel::_relocateAllData(int allIndex)
{
    if (allIndex < 0 || allIndex >= m_pAllDatas->size())
        return;
    m_pPlacement->relocateAll(allIndex, boundAll());
}

bool IBaseHpfTableModel::_needRelocate(int row) const
{
    return m_pPlacement->needRelocateVisible(row, boundVisible());
}

bool IBaseHpfTableModel::_needAllDataRelocate(int allIndex) const
{
    return m_pPlacement->needRelocateAll(allIndex, boundAll());
}

// --- filters --------------------------------------------------------------

bool IBaseHpfTableModel::_testDataImpl(QMap<int, ValueFilter>::const_iterator entry, QString text) const
{
    return CHpfFilterSet::testValue(entry.value(), text);
}

bool IBaseHpfTableModel::filter(const QString& text, const RangeFilterPtr& range) const
{
    return CHpfFilterSet::testRange(range.get(), text);
}

bool IBaseHpfTableModel::checkConditionString(const QString& text, const EDirectionType& dir,
                                              const QString& condition, bool upperLower) const
{
    return CHpfFilterSet::checkConditionString(text, dir, condition, upperLower);
}

bool IBaseHpfTableModel::checkConditionNumber(const QString& text, const EDirectionType& dir,
                                              const QString& condition) const
{
    return CHpfFilterSet::checkConditionNumber(text, dir, condition);
}

bool IBaseHpfTableModel::_testDataRangeImpl(QMap<int, RangeFilterPtr>::const_iterator& entry,
                                            const QString& text) const
{
    // A column entry without a range lets every text pass, and the short circuit keeps the null
    // pointer from reaching filter().
    return !entry.value() || filter(text, entry.value());
}

// Refills the visible list and its sums from the filters set now. With allRows, every stored row
// is tested, so hidden ones can return; without it, only the rows visible now are tested, so the
// view can shrink but not grow. Example: of 10 rows with 4 visible, true tests 10 and false tests
// 4.
void IBaseHpfTableModel::rebuildVisible(bool allRows)
{
    // Every visible row is a candidate, so one pass sets every flag.
    _resetStatMap();
    const CHpfFilterSet::CBound filters = bindFilters(*m_pFilters, *this);
    // A separate copy of the entry pointers is needed, because without allRows they come from the
    // very list that is about to be rebuilt. The log loop at the end also walks this copy.
    const std::vector<CHpfRowEntry*> candidates = (allRows ? m_pAllDatas : m_pVisibleDatas)->toVector();
    m_pPlacement->rebuildVisible(candidates, filters, m_nNextSeq);
    // Rows taken from the all list come in its order, so the visible list is ordered exactly when
    // that list is. Otherwise the flag keeps its value, since dropping rows does not disturb the
    // order of those that remain.
    if (allRows)
        m_pPlacement->setVisibleOrdered(m_pPlacement->allOrdered());
    // The sums were reset at the start and are filled again from the final visible list, so each
    // shown row counts once. The walk is left out when there is nothing to sum.
    if (!m_pSums->isEmpty())
        m_pVisibleDatas->forEach([this](CHpfRowEntry* entry) { m_pSums->add(entry->data.get(), +1); });
    if (shouldLog()) {
        for (CHpfRowEntry* entry : candidates)
            HPF_MODEL_LOG(CHpfModelLog::filtered(this, entry->data.get(), entry->isVisible()));
    }
}

void IBaseHpfTableModel::applyValueFilter(int columnID, const ValueFilter& filter, bool allRows)
{
    const CHpfWriterScope scope = writerScope();
    m_pFilters->setValueFilter(columnID, filter, columnDelegate(columnID) != nullptr);
    rebuildVisible(allRows);
}

void IBaseHpfTableModel::filterColumn(int columnID, ValueFilter& filter)
{
    applyValueFilter(columnID, filter, true);
}

void IBaseHpfTableModel::filterColumnCombin(int columnID, ValueFilter& filter)
{
    applyValueFilter(columnID, filter, false);
}

void IBaseHpfTableModel::filterColumnRange(int columnID, RangeFilterPtr& range,
                                           ValueFilter& filter)
{
    // Both filters are set under one lock and followed by one rebuild, so no reader holding the
    // row lock sees the rows with just one of them applied.
    const CHpfWriterScope scope = writerScope();
    // Filed by the delegate the column has now (it may have changed since
    // the column's filters were set).
    const bool viaDelegate = columnDelegate(columnID) != nullptr;
    m_pFilters->setRangeFilter(columnID, range, viaDelegate);
    m_pFilters->setValueFilter(columnID, filter, viaDelegate);
    rebuildVisible(true);
}

void IBaseHpfTableModel::clearFilter()
{
    const CHpfWriterScope scope = writerScope();
    m_pFilters->clear();
    rebuildVisible(true);
}

// --- sorting --------------------------------------------------------------

void IBaseHpfTableModel::setComparatorsSort(int columnID, int order)
{
    // Both comparators must always get the same column and order. rebuildVisible() hands the order
    // flag of the all list to the visible one, which holds only while the two sort alike.
    m_pVisibleCompareTraits->setSortInfo(columnID, order);
    m_pAllCompareTraits->setSortInfo(columnID, order);
}

void IBaseHpfTableModel::sortLists()
{
    // Sorts with the comparators as they stand, so setComparatorsSort() has to run first when the
    // column or order changes. What was used is then noted for boundLastSort().
    m_pPlacement->sortLists(boundAll());
    m_nLastSortColumnID = m_pAllCompareTraits->columnID();
    m_nLastSortOrder = m_pAllCompareTraits->order();
}

void IBaseHpfTableModel::sortByColumnID(int columnID, int order)
{
    const CHpfWriterScope scope = writerScope();
    HPF_MODEL_LOG(boost::format("[Model] [%1%] sort col id = %2%, order = %3%.") % this % columnID % order);
    // Any negative column is stored as -1, so -5 and -1 mean the same. The comparators read the
    // column back from the placement and get the cleaned value, and a sort with -1 puts the rows
    // in sequence order.
    m_pPlacement->setSortColumnID(columnID < 0 ? -1 : columnID);
    m_nSortOrder = order;
    setComparatorsSort(m_pPlacement->sortColumnID(), order);
    sortLists();
}

void IBaseHpfTableModel::clearSort()
{
    // A plain write lock and not a writer scope: the rows and their present order stay as they
    // are, so the updated flag is left alone.
    WriteLock lock(m_dataMutex, *m_pLockState);
    clearSortLocked();
}

void IBaseHpfTableModel::clearSortLocked()
{
    // Expects the exclusive row lock to be held. m_nSortOrder is not reset, so sortOrder() goes on
    // returning the last order while sortColumnID() returns -1.
    m_pPlacement->setSortColumnID(-1);
    // The rows keep their present order; from now on they are compared by
    // sequence number, so the lists count as out of order unless they were in
    // sequence order already.
    if (m_pAllCompareTraits->columnID() >= 0) {
        setComparatorsSort(-1, m_nSortOrder);
        m_pPlacement->orderLost();
    }
}

void IBaseHpfTableModel::backupSortColumnID()
{
    WriteLock lock(m_dataMutex, *m_pLockState);
    // Both values have to be saved before clearSortLocked() sets the column to -1. Example: with a
    // sort by column 3 the first call saves 3; a second call with no sort in between saves -1, and
    // reSortByColumnID() then leaves the rows unsorted.
    m_nBackupSortColumnID = m_pPlacement->sortColumnID();
    m_nBackupSortOrder = m_nSortOrder;
    clearSortLocked();
}

void IBaseHpfTableModel::reSortByColumnID()
{
    const CHpfWriterScope scope = writerScope();
    // The saved column and order are not used up, so a second call sorts by the same column again.
    m_pPlacement->setSortColumnID(m_nBackupSortColumnID);
    m_nSortOrder = m_nBackupSortOrder;
    if (m_nBackupSortColumnID < 0) {
        // Nothing saved: unsorted, with the comparators and order flags to
        // match, or later writers would trust an order no longer kept.
        clearSortLocked();
        return;
    }
    HPF_MODEL_LOG(boost::format("[Model] [%1%] sort col id = %2%, order = %3%.") % this % m_nBackupSortColumnID
                  % m_nSortOrder);
    setComparatorsSort(m_nBackupSortColumnID, m_nSortOrder);
    sortLists();
}

void IBaseHpfTableModel::setSortByPin(bool byPin)
{
    WriteLock lock(m_dataMutex, *m_pLockState);
    // exchange() returns the previous value, so setting the same value again leaves the order
    // flags alone. Without a sort column the rows go by sequence number, which this setting does
    // not affect.
    if (m_bSortByPin.exchange(byPin) == byPin)
        return;
    // Text and key comparisons change: the lists wait for the next sort.
    if (m_pAllCompareTraits->columnID() >= 0)
        m_pPlacement->orderLost();
}

bool IBaseHpfTableModel::getSortByPin() const
{
    // Takes no row lock, so getStringCompareResult() can also be called by code that already holds
    // it.
    return m_bSortByPin.load(std::memory_order_relaxed);
}

int IBaseHpfTableModel::sortColumnID() const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    return m_pPlacement->sortColumnID();
}

int IBaseHpfTableModel::sortOrder() const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    return m_nSortOrder;
}

void IBaseHpfTableModel::setAppendSeq(bool appendSeq)
{
    WriteLock lock(m_dataMutex, *m_pLockState);
    if (m_bAppendSeq.exchange(appendSeq) == appendSeq)
        return;
    // Sequence order reverses.
    if (m_pAllCompareTraits->columnID() < 0)
        m_pPlacement->orderLost();
}

int IBaseHpfTableModel::getStringCompareResult(const QString& a, const QString& b) const
{
    return compareHpfTexts(a, b, getSortByPin());
}

// --- sums -----------------------------------------------------------------

void IBaseHpfTableModel::_addStatColumnData(IBaseHpfTableData* data)
{
    m_pSums->add(data, +1);
}

void IBaseHpfTableModel::_removeStatColumnData(IBaseHpfTableData* data)
{
    m_pSums->add(data, -1);
}

void IBaseHpfTableModel::_updateStatColumnData(IBaseHpfTableData* oldData, IBaseHpfTableData* newData)
{
    m_pSums->replace(oldData, newData);
}

void IBaseHpfTableModel::_resetStatMap()
{
    m_pSums->reset();
}

void IBaseHpfTableModel::_clearStatMap()
{
    m_pSums->clear();
}

void IBaseHpfTableModel::setColumnStatEnable(int columnID, bool enable)
{
    const CHpfWriterScope scope = writerScope();
    if (!enable) {
        m_pSums->disable(columnID);
        return;
    }
    // A column that is already summed keeps its running sum, and another pass over the rows is
    // spared.
    if (m_pSums->isEnabled(columnID))
        return;
    // Starts at the sum of the rows visible now.
    long long integerSum = 0;
    double doubleSum = 0.0;
    const int type = getColumnDataType(columnID);
    // Each row yields an integer part as the return value and a double part through d, and both
    // are gathered whatever the column type. Since d starts at 0.0 for each row, a row that leaves
    // it untouched adds nothing and does not repeat the value before it.
    m_pVisibleDatas->forEach([&](CHpfRowEntry* row) {
        double d = 0.0;
        integerSum += CHpfColumnSums::contribution(row->data.get(), columnID, type, &d);
        doubleSum += d;
    });
    m_pSums->enable(columnID, integerSum, doubleSum);
}

double IBaseHpfTableModel::getStatColumnDouble(int columnID) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    // DBL_MAX stands for "no sum": the column is not summed, or it is not of type double. The cast
    // is there because getColumnDataType() cannot be called on a const model.
    if (!m_pSums->isEnabled(columnID)
        || const_cast<IBaseHpfTableModel*>(this)->getColumnDataType(columnID) != QVariant::Double)
        return DBL_MAX;
    return m_pSums->doubleSum(columnID);
}

int IBaseHpfTableModel::getStatColumnInt(int columnID) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    if (!m_pSums->isEnabled(columnID)
        || const_cast<IBaseHpfTableModel*>(this)->getColumnDataType(columnID) != QVariant::Int)
        return INT_MAX;
    return static_cast<int>(m_pSums->integerSum(columnID));
}

long long IBaseHpfTableModel::getStatColumnLongLong(int columnID) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    if (!m_pSums->isEnabled(columnID))
        return LLONG_MAX;
    const int type = const_cast<IBaseHpfTableModel*>(this)->getColumnDataType(columnID);
    // Int columns are accepted here as well, so a sum beyond the int range can be read whole: two
    // cells of 2,000,000,000 give 4,000,000,000.
    if (type != QVariant::LongLong && type != QVariant::Int)
        return LLONG_MAX;
    return m_pSums->integerSum(columnID);
}

// --- readers --------------------------------------------------------------

IBaseHpfTableModel::DataPtr IBaseHpfTableModel::_getData(int row) const
{
    // A row out of range gives m_nullData. The cell getters test for that and answer with a value
    // of their own, such as an empty string or INT_MAX.
    return row >= 0 && row < m_pVisibleDatas->size() ? m_pVisibleDatas->at(row)->data : m_nullData;
}

IBaseHpfTableModel::DataPtr IBaseHpfTableModel::_getDataByKey(const QString& key) const
{
    auto it = m_pKeyIndex->map.find(key);
    return it != m_pKeyIndex->map.end() ? it->second.data : m_nullData;
}

IBaseHpfTableModel::DataPtr IBaseHpfTableModel::_getDataFromAll(int allIndex) const
{
    return allIndex >= 0 && allIndex < m_pAllDatas->size() ? m_pAllDatas->at(allIndex)->data : m_nullData;
}

int IBaseHpfTableModel::_getDataIndex(const DataPtr& data) const
{
    if (!data || m_pVisibleDatas->isEmpty())
        return -1;
    auto it = m_pKeyIndex->map.find(data->getKey());
    if (it == m_pKeyIndex->map.end() || !it->second.isVisible())
        return -1;
    const CHpfRowEntry* entry = &it->second;
    // Searches with the caller's record, whose values may differ from the stored ones, so a hit
    // counts only if the entry found there is the one of this key. If that fails, a record other
    // than the stored one gets -1.
    const int i = m_pPlacement->searchVisible(data.get(), boundVisible(), BSBM_EXACT);
    if (i >= 0 && m_pVisibleDatas->at(i) == entry)
        return i;
    // The stored record itself is found by identity in a list out of order.
    return entry->data == data ? m_pVisibleDatas->indexOfPointer(entry) : -1;
}

int IBaseHpfTableModel::_getDataInsertIndex(const DataPtr& data) const
{
    if (!data)
        return -1;
    // The key index is not asked, so this also works for a record the model does not hold.
    // Example: in an ascending list of 10, 20 and 30, a record of 25 gets index 2.
    return m_pPlacement->searchVisible(data.get(), boundVisible(), BSBM_INSERT_INDEX);
}

int IBaseHpfTableModel::_getAllDataIndex(const DataPtr& data) const
{
    if (!data || m_pAllDatas->isEmpty())
        return -1;
    auto it = m_pKeyIndex->map.find(data->getKey());
    if (it == m_pKeyIndex->map.end())
        return -1;
    const CHpfRowEntry* entry = &it->second;
    // No visibility test is needed here, unlike in _getDataIndex(), because hidden rows are in
    // this list too.
    const int i = m_pPlacement->searchAll(data.get(), boundAll(), BSBM_EXACT);
    if (i >= 0 && m_pAllDatas->at(i) == entry)
        return i;
    return entry->data == data ? m_pAllDatas->indexOfPointer(entry) : -1;
}

int IBaseHpfTableModel::_getAllDataIndexByKey(const QString& key) const
{
    auto it = m_pKeyIndex->map.find(key);
    if (it == m_pKeyIndex->map.end())
        return -1;
    // Searches with the stored entry itself, so only the key is needed and no caller's values can
    // mislead it. The cast is needed because findAll() takes a non-const entry and the map is
    // const here.
    return m_pPlacement->findAll(const_cast<CHpfRowEntry*>(&it->second), boundAll());
}

int IBaseHpfTableModel::_getAllDataInsertIndex(const DataPtr& data) const
{
    if (!data)
        return -1;
    return m_pPlacement->searchAll(data.get(), boundAll(), BSBM_INSERT_INDEX);
}

IBaseHpfTableModel::DataPtr IBaseHpfTableModel::getData(int row)
{
    // The lock is taken here and _getData() does the work without one. This split lets a method
    // such as getDataKeyByIndex() look a row up and go on using it under a single lock.
    ReadLock lock(m_dataMutex, *m_pLockState);
    return _getData(row);
}

IBaseHpfTableModel::DataPtr IBaseHpfTableModel::getDataByKey(const QString& key)
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    return _getDataByKey(key);
}

int IBaseHpfTableModel::getDataIndex(const DataPtr& data) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    return _getDataIndex(data);
}

int IBaseHpfTableModel::getDataIndexByKey(const QString& key) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    auto it = m_pKeyIndex->map.find(key);
    if (it == m_pKeyIndex->map.end() || !it->second.isVisible())
        return -1;
    return m_pPlacement->findVisible(const_cast<CHpfRowEntry*>(&it->second), boundVisible());
}

QString IBaseHpfTableModel::getDataKeyByIndex(int row)
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    const DataPtr data = _getData(row);
    return data ? data->getKey() : QString();
}

void IBaseHpfTableModel::getDatas(QList<DataPtr>& out) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    out.clear();
    out.reserve(m_pVisibleDatas->size());
    m_pVisibleDatas->forEach([&out](CHpfRowEntry* entry) { out.append(entry->data); });
}

void IBaseHpfTableModel::getDatas(int first, int count, QList<DataPtr>& out) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    out.clear();
    // Only the start is clamped to 0, while the end is counted from first as given. Example with
    // 10 rows: first -2 and count 5 give rows 0 to 2, and first 8 with count INT_MAX gives rows 8
    // and 9. A start past the last row gives an empty list.
    const int begin = std::max(0, first);
    // 64 bits: a count of INT_MAX ("to the end") must not wrap.
    const int end = static_cast<int>(
        std::min<qint64>(m_pVisibleDatas->size(), static_cast<qint64>(first) + std::max(0, count)));
    for (int i = begin; i < end; ++i)
        out.append(m_pVisibleDatas->at(i)->data);
}

QList<IBaseHpfTableModel::DataPtr> IBaseHpfTableModel::getAllDatas()
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    QList<DataPtr> out;
    out.reserve(m_pAllDatas->size());
    // Records come in the order of the all list, hidden rows included.
    m_pAllDatas->forEach([&out](CHpfRowEntry* entry) { out.append(entry->data); });
    return out;
}

void IBaseHpfTableModel::getVisibleDataKey(QSet<QString>& keys) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    keys.clear();
    keys.reserve(m_pVisibleDatas->size());
    // Walks the key index and not the visible list, since the keys are ready there and no record
    // has to be asked for its own. The price is a pass over the hidden rows too.
    for (const auto& entry : m_pKeyIndex->map)
        if (entry.second.isVisible())
            keys.insert(entry.first);
}

int IBaseHpfTableModel::size() const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    return m_pVisibleDatas->size();
}

int IBaseHpfTableModel::originalSize() const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    return m_pAllDatas->size();
}

bool IBaseHpfTableModel::containData(const QString& key) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    return m_pKeyIndex->map.count(key) != 0;
}

bool IBaseHpfTableModel::isFlashChange(int row, int columnID) const
{
    // A record from paintSliceRecord() answers without taking the row lock. The result is a
    // pointer to a record pointer: null leads on to the locked path, while a pointer to an empty
    // record means false.
    if (const DataPtr* record = paintSliceRecord(row))
        return *record && (*record)->isFlashChange(columnID);
    ReadLock lock(m_dataMutex, *m_pLockState);
    const DataPtr data = _getData(row);
    return data ? data->isFlashChange(columnID) : false;
}

QString IBaseHpfTableModel::getDisplayQString(int row, int columnID)
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    const DataPtr data = _getData(row);
    return data ? data->getDisplayQString(columnID) : QString();
}

QString IBaseHpfTableModel::getQString(int row, int columnID)
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    const DataPtr data = _getData(row);
    return data ? data->getQString(columnID) : QString();
}

int IBaseHpfTableModel::getInt(int row, int columnID) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    const DataPtr data = _getData(row);
    // INT_MAX marks a missing row, so a cell that really holds this value cannot be told from one.
    // DBL_MAX and LLONG_MAX play the same part in the two getters that follow.
    return data ? data->getInt(columnID) : INT_MAX;
}

double IBaseHpfTableModel::getDouble(int row, int columnID) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    const DataPtr data = _getData(row);
    return data ? data->getDouble(columnID) : DBL_MAX;
}

long long IBaseHpfTableModel::getLongLong(int row, int columnID) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    const DataPtr data = _getData(row);
    return data ? data->getLongLong(columnID) : LLONG_MAX;
}

const QColor* IBaseHpfTableModel::getColor(int row, int columnID) const
{
    {
        // The inner block releases the row lock before the default colour is looked up, so that
        // call does not hold up writers.
        ReadLock lock(m_dataMutex, *m_pLockState);
        const DataPtr data = _getData(row);
        if (data)
            return data->getColor(columnID);
    }
    return lumaret()->getColor(QStringLiteral("clr_text_default"));
}

const QColor* IBaseHpfTableModel::getBackgroundColor(int row, int columnID) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    const DataPtr data = _getData(row);
    // A missing row gives a null pointer here, with no default colour as in getColor(), so the
    // caller has to check.
    return data ? data->getBackgroundColor(columnID) : nullptr;
}

QString IBaseHpfTableModel::getDisplayUnit(int row, int columnID)
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    const DataPtr data = _getData(row);
    return data ? data->getDisplayUnit(columnID) : QString();
}

const QString IBaseHpfTableModel::getItemIconKey(int row, int columnID) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    const DataPtr data = _getData(row);
    return data ? data->getItemIconKey(columnID) : QString();
}

const QString IBaseHpfTableModel::getItemIconTip(int row, int columnID) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    const DataPtr data = _getData(row);
    return data ? data->getItemIconTip(columnID) : QString();
}

QString IBaseHpfTableModel::getDisplayQStringFromAll(int allIndex, int columnID)
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    const DataPtr data = _getDataFromAll(allIndex);
    return data ? data->getDisplayQString(columnID) : QString();
}

QString IBaseHpfTableModel::getOriginalString(int allIndex, int columnID)
{
    // The index counts in the all list, so it must not be a row number of the filtered view.
    return getDisplayQStringFromAll(allIndex, columnID);
}

CBaseTableColumnWidgetDelegate* IBaseHpfTableModel::columnDelegate(int columnID) const
{
    // Most models never get a delegate: spare them the lock on every lookup.
    if (m_nDelegateEntries.load(std::memory_order_acquire) == 0)
        return nullptr;
    boost::shared_lock<boost::shared_mutex> lock(m_delegateMutex);
    // value() returns the default without adding an entry, so the map stays unchanged, as a shared
    // lock requires. A column that was never set and one set to null look the same to the caller.
    CBaseTableColumnWidgetDelegate* delegate = m_columnDelegates.value(columnID, nullptr);
    return delegate;
}

// --- invariants -----------------------------------------------------------

bool IBaseHpfTableModel::_checkInvariants(QString* why, bool checkOrder) const
{
    // Takes no lock, so the caller must keep writers out while both lists are compared with the
    // key index.
    return m_pPlacement->checkInvariants(*m_pKeyIndex, boundAll(), boundVisible(), checkOrder, why);
}

} // namespace UW
