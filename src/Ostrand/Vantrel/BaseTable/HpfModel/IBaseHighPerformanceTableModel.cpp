#include "IBaseHighPerformanceTableModel.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <functional>
#include <unordered_set>

#include <boost/format.hpp>

#include <log4cxx/logger.h>
#include <log4cxx/spi/location/locationinfo.h>

#include "CBaseTableColumnWidgetDelegate.h"
#include "CHpfColumnSums_p.h"
#include "CHpfFilterSet_p.h"
#include "CHpfNodePool_p.h"
#include "CHpfRowLock_p.h"
#include "CHpfSorter_p.h"
#include "CHpfWriterScope_p.h"
#include "CLogCenter.h"
#include "CLumaret.h"

namespace UW {

namespace {

// Log switch of the model's debug lines.
const int LSW_HPF_MODEL = 911;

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

log4cxx::LoggerPtr debugLogger()
{
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("KDDbgFile");
    return logger;
}

std::string toStd(const QString& text) { return text.toStdString(); }

// The model's filters with the delegates looked up now, for one operation
// under the row lock.
CHpfFilterSet::CBound bindFilters(const CHpfFilterSet& filters, const IBaseHpfTableModel& model)
{
    return filters.bind([&model](int column) { return model.columnDelegate(column); });
}

// Sets the visible flag of each row by the filters, visiting the rows in
// order of arrival (sequence number). That is about the order their records
// were made in, so records and texts are read front to back, where the sort
// order of the lists jumps all over memory; the test itself is the same.
void testInArrivalOrder(const std::vector<CHpfRowEntry*>& rows, const CHpfFilterSet::CBound& filters, int nextSeq)
{
    const size_t n = rows.size();
    std::vector<CHpfRowEntry*> bySeq;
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

#define HPF_MODEL_LOG(message)                                        \
    do {                                                              \
        if (shouldLog())                                              \
            logLine(__LINE__, __func__, (message).str());             \
    } while (0)

struct IBaseHpfTableModel::CKeyIndex
{
    typedef std::pair<const QString, CHpfRowEntry> Node;
    typedef std::unordered_map<QString, CHpfRowEntry, std::hash<QString>, std::equal_to<QString>,
                               CHpfPoolAllocator<Node>>
        Map;

    CKeyIndex() : map(0, std::hash<QString>(), std::equal_to<QString>(), CHpfPoolAllocator<Node>(&pool)) {}

    CHpfNodePool pool; // declared first: outlives the map's nodes
    Map map;
};

// --- construction ---------------------------------------------------------

IBaseHpfTableModel::IBaseHpfTableModel(bool appendSeq)
    : m_bLogDetail(false)
    , m_nSortColumnID(-1)
    , m_nSortOrder(0)
    , m_nBackupSortColumnID(-1)
    , m_nBackupSortOrder(0)
    , m_nLastSortColumnID(-1)
    , m_nLastSortOrder(0)
    , m_bAppendSeq(appendSeq)
    , m_nNextSeq(0)
    , m_bVisibleOrdered(true)
    , m_bAllOrdered(true)
    , m_bTreeRows(false)
    , m_pKeyIndex(new CKeyIndex)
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
    delete m_pVisibleCompareTraits;
    delete m_pAllCompareTraits;
}

CHpfWriterScope IBaseHpfTableModel::writerScope()
{
    return CHpfWriterScope(m_dataMutex, *m_pLockState, m_bUpdated, m_nWritersRunning);
}

// --- logging --------------------------------------------------------------

bool IBaseHpfTableModel::shouldLog() const
{
    return m_bLogDetail.load(std::memory_order_relaxed) && tavvik::CLogCenter::fileLogEnabled(LSW_HPF_MODEL)
        && debugLogger()->isDebugEnabled();
}

void IBaseHpfTableModel::logLine(int line, const char* function, const std::string& message) const
{
    const std::string text = (boost::format("[dbg_id=%1%] %2%") % LSW_HPF_MODEL % message).str();
    debugLogger()->forcedLog(log4cxx::Level::getDebug(), text,
                             log4cxx::spi::LocationInfo(__FILE__, log4cxx::spi::LocationInfo::calcShortFileName(__FILE__),
                                                        function, line));
}

// --- searching and placing ------------------------------------------------

CHpfTableModelCompareTraits::CBound IBaseHpfTableModel::boundVisible() const
{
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
    CHpfTableModelCompareTraits traits(this);
    traits.setSortInfo(m_nLastSortColumnID, m_nLastSortOrder);
    Bound b = traits.bind();
    b.treeRows = m_bTreeRows;
    return b;
}

void IBaseHpfTableModel::noteRecord(IBaseHpfTableData* data)
{
    if (!m_bTreeRows && (data->isTreeRow() || data->treeParentRow()))
        m_bTreeRows = true;
}

int IBaseHpfTableModel::binarySearch(const CHpfRowSequence& list, bool ordered, IBaseHpfTableData* data,
                                     const Bound& cmp, EBinarySearchBlurMode mode) const
{
    const int size = list.size();
    if (size == 0)
        return mode == BSBM_EXACT ? -1 : 0;
    const CHpfTableModelCompareTraits::CTarget target(cmp, data);
    if (ordered) {
        // In an ordered list both answers follow from the lower bound.
        const int lo = list.lowerBound([&](CHpfRowEntry* e) { return target.compare(e->data.get()); });
        if (mode == BSBM_INSERT_INDEX)
            return lo;
        return lo < size && target.compare(list.at(lo)->data.get()) == 0 ? lo : -1;
    }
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

int IBaseHpfTableModel::findEntry(const CHpfRowSequence& list, bool ordered, const Bound& cmp,
                                  CHpfRowEntry* entry) const
{
    if (!entry || list.isEmpty())
        return -1;
    const bool visibleList = &list == &m_visibleDatas;
    // A hidden row is in no visible list, and its hint word holds the flag.
    if (visibleList && !entry->isVisible())
        return -1;
    std::atomic<int>& hint = visibleList ? entry->visibleHint : entry->allHint;
    const int hinted = hint.load(std::memory_order_relaxed);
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
    hint.store(found >= 0 ? found : -1, std::memory_order_relaxed);
    return found;
}

bool IBaseHpfTableModel::needRelocate(const CHpfRowSequence& list, int index, const Bound& cmp) const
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

int IBaseHpfTableModel::relocate(CHpfRowSequence& list, bool ordered, int index, const Bound& cmp)
{
    if (!needRelocate(list, index, cmp))
        return index;
    CHpfRowEntry* entry = list.at(index);
    list.removeAt(index);
    const int to = binarySearch(list, ordered, entry->data.get(), cmp, BSBM_INSERT_INDEX);
    list.insert(to, entry);
    return to;
}

bool IBaseHpfTableModel::listsMirrored() const
{
    return m_bAllOrdered && m_bVisibleOrdered && m_allDatas.size() == m_visibleDatas.size();
}

void IBaseHpfTableModel::insertIntoAll(CHpfRowEntry* entry, const Bound& cmp)
{
    IBaseHpfTableData* data = entry->data.get();
    if (m_nSortColumnID < 0) {
        if (defaultSeqAscending()) {
            m_allDatas.append(entry);
            HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : append.") % this
                          % toStd(data->getKey()) % data->m_nSeq);
        } else {
            m_allDatas.prepend(entry);
            HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : prepend.") % this
                          % toStd(data->getKey()) % data->m_nSeq);
        }
        return;
    }
    const int size = m_allDatas.size();
    const int idx = binarySearch(m_allDatas, m_bAllOrdered, data, cmp, BSBM_INSERT_INDEX);
    m_allDatas.insert(idx, entry);
    HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : idxAll_insert = %4%, all_size = %5%, "
                                "insert with order.")
                  % this % toStd(data->getKey()) % data->m_nSeq % idx % size);
}

bool IBaseHpfTableModel::admit(CHpfRowEntry* entry, bool forceAppend, bool addStat)
{
    // A key that is visible already changes neither the list nor the sums.
    if (!entry || entry->isVisible())
        return false;
    IBaseHpfTableData* data = entry->data.get();
    const int size = m_visibleDatas.size();
    if (m_nSortColumnID >= 0 || (m_bVisibleOrdered && m_pVisibleCompareTraits->columnID() < 0 && !forceAppend)) {
        // Sorted place; with no sort column, the place of its sequence number.
        const int idx = binarySearch(m_visibleDatas, m_bVisibleOrdered, data, boundVisible(), BSBM_INSERT_INDEX);
        m_visibleDatas.insert(idx, entry);
        if (m_nSortColumnID < 0 && (idx == size || idx == 0))
            HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : %4%.") % this
                          % toStd(data->getKey()) % data->m_nSeq % (idx == size ? "append" : "prepend"));
        else
            HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : idx_insert = %4%, size = %5%, "
                                        "insert with order.")
                          % this % toStd(data->getKey()) % data->m_nSeq % idx % size);
    } else if (forceAppend || defaultSeqAscending()) {
        m_visibleDatas.append(entry);
        if (!defaultSeqAscending())
            m_bVisibleOrdered = m_visibleDatas.size() <= 1;
        HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : append.") % this
                      % toStd(data->getKey()) % data->m_nSeq);
    } else {
        m_visibleDatas.prepend(entry);
        HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : prepend.") % this
                      % toStd(data->getKey()) % data->m_nSeq);
    }
    entry->setVisible(true);
    if (addStat)
        m_pSums->add(data, +1);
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
    auto it = m_pKeyIndex->map.find(key);
    if (it == m_pKeyIndex->map.end())
        return;
    const DataPtr stored = it->second.data;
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
    m_visibleDatas.clear();
    m_allDatas.clear();
    m_pKeyIndex->map.clear();
    _resetStatMap();
    m_nNextSeq = 0;
    m_bVisibleOrdered = true;
    m_bAllOrdered = true;
}

void IBaseHpfTableModel::exchangeRowIndex(int from, int to)
{
    const CHpfWriterScope scope = writerScope();
    const int size = m_visibleDatas.size();
    if (from < 0 || from >= size || to < 0 || to >= size || from == to)
        return;
    m_visibleDatas.move(from, to);
    // A manual order: searches fall back to identity until the next sort.
    m_bVisibleOrdered = false;
}

void IBaseHpfTableModel::setColumnDelegate(int columnID, CBaseTableColumnWidgetDelegate* delegate)
{
    // Row lock first (the one order of the two locks), so the sort state can
    // note that the sort column now reads other values.
    const CHpfWriterScope scope = writerScope();
    {
        boost::unique_lock<boost::shared_mutex> delegateLock(m_delegateMutex);
        m_columnDelegates.insert(columnID, delegate);
        m_nDelegateEntries.store(m_columnDelegates.size(), std::memory_order_release);
    }
    if (m_pAllCompareTraits->columnID() == columnID) {
        m_bVisibleOrdered = m_visibleDatas.size() <= 1;
        m_bAllOrdered = m_allDatas.size() <= 1;
    }
}

void IBaseHpfTableModel::_addData(const DataPtr& data)
{
    if (!data)
        return;
    const QString key = data->getKey();
    auto it = m_pKeyIndex->map.find(key);
    if (it != m_pKeyIndex->map.end() && it->second.isVisible()) {
        _updateData(data);
        return;
    }
    noteRecord(data.get());
    data->m_nSeq = m_nNextSeq++;
    if (it == m_pKeyIndex->map.end()) {
        CHpfRowEntry* entry = &m_pKeyIndex->map.emplace(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple(data)).first->second;
        _testAddDataToVisible(data, false, true);
        insertIntoAll(entry, boundAll());
        return;
    }
    // A known hidden key comes back with a new sequence number.
    CHpfRowEntry* entry = &it->second;
    const Bound cmp = boundAll();
    const int idx = findEntry(m_allDatas, m_bAllOrdered, cmp, entry); // by the old record
    entry->data = data;
    _testAddDataToVisible(data, false, true);
    if (idx < 0) {
        insertIntoAll(entry, cmp);
        return;
    }
    if (m_nSortColumnID < 0) {
        // Its new sequence number is the newest: where new rows go.
        m_allDatas.removeAt(idx);
        if (defaultSeqAscending())
            m_allDatas.append(entry);
        else
            m_allDatas.prepend(entry);
    } else {
        relocate(m_allDatas, m_bAllOrdered, idx, cmp);
    }
    HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : idxAll = %4%, all_size = %5%, cover.")
                  % this % toStd(key) % data->m_nSeq % idx % m_allDatas.size());
}

void IBaseHpfTableModel::_updateData(const DataPtr& data)
{
    if (!data)
        return;
    const QString key = data->getKey();
    auto it = m_pKeyIndex->map.find(key);
    if (it == m_pKeyIndex->map.end()) {
        HPF_MODEL_LOG(boost::format("[Model] [%1%] [UPDATE] key = %2%, seq = %3% : <all %4%> idxAll = %5%, "
                                    "all_size = %6%, <%7%> idx = %8%, size = %9%")
                      % this % toStd(key) % data->m_nSeq % "FAIL" % -1 % m_allDatas.size() % "FAIL" % -1
                      % m_visibleDatas.size());
        return;
    }
    noteRecord(data.get());
    CHpfRowEntry* entry = &it->second;
    const DataPtr old = entry->data;
    data->m_nSeq = old->m_nSeq;
    const bool wasVisible = entry->isVisible();
    const Bound allCmp = boundAll();
    const int allSize = m_allDatas.size();
    const int size = m_visibleDatas.size();

    // Same sort values and key: the row keeps its place in both lists, so
    // only the entry changes.
    // (The keys are equal, so outside trees the values alone decide.)
    const bool samePlace = m_nSortColumnID < 0
        || (allCmp.treeRows ? allCmp.compare(old.get(), data.get()) : allCmp.compareValues(old.get(), data.get())) == 0;
    if (samePlace) {
        entry->data = data;
        if (wasVisible) {
            if (old != data)
                _updateStatColumnData(old.get(), data.get());
        } else {
            _testAddDataToVisible(data, false, true);
        }
        if (shouldLog()) {
            const int idxAll = findEntry(m_allDatas, m_bAllOrdered, allCmp, entry);
            const int idx = entry->isVisible() ? findEntry(m_visibleDatas, m_bVisibleOrdered, boundVisible(), entry) : -1;
            HPF_MODEL_LOG(boost::format("[Model] [%1%] [UPDATE] key = %2%, seq = %3% : <all %4%> idxAll = %5%, "
                                        "all_size = %6%, <%7%> idx = %8%, size = %9%")
                          % this % toStd(key) % data->m_nSeq % (idxAll >= 0 ? "pass" : "FAIL") % idxAll % allSize
                          % (idx >= 0 ? "pass" : "FAIL") % idx % size);
        }
        return;
    }

    // Find both places by the old record, then move to the new one.
    const bool mirrored = wasVisible && listsMirrored();
    const int idxAll = findEntry(m_allDatas, m_bAllOrdered, allCmp, entry);
    int idx = -1;
    if (wasVisible) {
        if (mirrored && idxAll >= 0 && m_visibleDatas.at(idxAll) == entry)
            idx = idxAll;
        else
            idx = findEntry(m_visibleDatas, m_bVisibleOrdered, boundVisible(), entry);
    }
    entry->data = data;
    if (wasVisible)
        _updateStatColumnData(old.get(), data.get());
    else
        _testAddDataToVisible(data, false, true);

    int newAll = -1;
    if (idxAll >= 0)
        newAll = relocate(m_allDatas, m_bAllOrdered, idxAll, allCmp);
    else
        insertIntoAll(entry, allCmp);
    if (idx >= 0) {
        if (mirrored && idx == idxAll && newAll >= 0) {
            m_visibleDatas.move(idx, newAll);
        } else {
            relocate(m_visibleDatas, m_bVisibleOrdered, idx, boundVisible());
        }
    }
    HPF_MODEL_LOG(boost::format("[Model] [%1%] [UPDATE] key = %2%, seq = %3% : <all %4%> idxAll = %5%, "
                                "all_size = %6%, <%7%> idx = %8%, size = %9%")
                  % this % toStd(key) % data->m_nSeq % (idxAll >= 0 ? "pass" : "FAIL") % idxAll % allSize
                  % (idx >= 0 ? "pass" : "FAIL") % idx % size);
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
    const DataPtr stored = entry->data;
    const Bound allCmp = boundAll();
    // A caller's record removes the row only when it stands for the stored one.
    if (stored != data && boundLastSort().compare(stored.get(), data.get()) != 0) {
        HPF_MODEL_LOG(boost::format("[Model] [%1%] [REMOVE] key = %2%, seq = %3% : <all %4%> idxAll = %5%, "
                                    "all_size = %6%, <%7%> idx = %8%, size = %9%")
                      % this % toStd(key) % data->m_nSeq % "FAIL" % -1 % m_allDatas.size() % "FAIL" % -1
                      % m_visibleDatas.size());
        return;
    }
    const int size = m_visibleDatas.size();
    const int allSize = m_allDatas.size();
    const bool mirrored = entry->isVisible() && listsMirrored();
    const int idxAll = findEntry(m_allDatas, m_bAllOrdered, allCmp, entry);
    int idx = -1;
    if (entry->isVisible()) {
        if (mirrored && idxAll >= 0 && m_visibleDatas.at(idxAll) == entry)
            idx = idxAll;
        else
            idx = findEntry(m_visibleDatas, m_bVisibleOrdered, boundVisible(), entry);
        if (idx >= 0) {
            m_visibleDatas.removeAt(idx);
            // The stored values are what the sums hold.
            m_pSums->add(stored.get(), -1);
        }
    }
    if (idxAll >= 0)
        m_allDatas.removeAt(idxAll);
    m_pKeyIndex->map.erase(it);
    HPF_MODEL_LOG(boost::format("[Model] [%1%] [REMOVE] key = %2%, seq = %3% : <all %4%> idxAll = %5%, "
                                "all_size = %6%, <%7%> idx = %8%, size = %9%")
                  % this % toStd(key) % stored->m_nSeq % (idxAll >= 0 ? "pass" : "FAIL") % idxAll % allSize
                  % (idx >= 0 ? "pass" : "FAIL") % idx % size);
}

bool IBaseHpfTableModel::removeRowsBelow(const DataPtr& ancestor,
                                         const std::unordered_set<const IBaseHpfTableData*>& below)
{
    const CHpfWriterScope scope = writerScope();
    if (!ancestor || !m_bAllOrdered || !m_bVisibleOrdered)
        return false;
    auto it = m_pKeyIndex->map.find(ancestor->getKey());
    if (it == m_pKeyIndex->map.end() || it->second.data != ancestor)
        return false;
    CHpfRowEntry* entry = &it->second;
    const int idxAll = findEntry(m_allDatas, true, boundAll(), entry);
    if (idxAll < 0)
        return false;
    auto inRun = [&below](const CHpfRowEntry* row) { return below.count(row->data.get()) > 0; };
    std::vector<CHpfRowEntry*> rows;
    for (int i = idxAll + 1; i < m_allDatas.size() && inRun(m_allDatas.at(i)); ++i)
        rows.push_back(m_allDatas.at(i));
    if (rows.empty())
        return true;
    // The visible ones follow where the ancestor sits (or would) in the visible list.
    int visibleFrom;
    if (entry->isVisible()) {
        const int at = findEntry(m_visibleDatas, true, boundVisible(), entry);
        if (at < 0)
            return false;
        visibleFrom = at + 1;
    } else {
        visibleFrom = binarySearch(m_visibleDatas, true, ancestor.get(), boundVisible(), BSBM_INSERT_INDEX);
    }
    int visibleCount = 0;
    while (visibleFrom + visibleCount < m_visibleDatas.size() && inRun(m_visibleDatas.at(visibleFrom + visibleCount)))
        ++visibleCount;
    const int flagged = static_cast<int>(
        std::count_if(rows.begin(), rows.end(), [](const CHpfRowEntry* row) { return row->isVisible(); }));
    if (flagged != visibleCount)
        return false;
    if (visibleCount > 0)
        m_visibleDatas.removeRange(visibleFrom, visibleCount);
    m_allDatas.removeRange(idxAll + 1, static_cast<int>(rows.size()));
    for (CHpfRowEntry* row : rows) {
        const DataPtr data = row->data;
        if (row->isVisible())
            m_pSums->add(data.get(), -1);
        m_pKeyIndex->map.erase(data->getKey());
        HPF_MODEL_LOG(boost::format("[Model] [%1%] [REMOVE] key = %2%, seq = %3% : below %4%") % this
                      % toStd(data->getKey()) % data->m_nSeq % toStd(ancestor->getKey()));
    }
    return true;
}

namespace {

// Puts entries sorted by cmp into a list ordered by it: one binary insert
// each for a few rows, a single merge pass for many.
void mergeSorted(CHpfRowSequence& list, const std::vector<CHpfRowEntry*>& rows, const Bound& cmp,
                 const std::function<int(const CHpfRowSequence&, IBaseHpfTableData*)>& insertIndex)
{
    if (rows.empty())
        return;
    const size_t n = static_cast<size_t>(list.size());
    size_t logN = 1;
    while ((size_t(1) << logN) < n + 1)
        ++logN;
    if (rows.size() * logN * 4 < n) {
        for (CHpfRowEntry* row : rows)
            list.insert(insertIndex(list, row->data.get()), row);
        return;
    }
    // All of them between the same two rows (a subtree under its parent):
    // one block insert instead of a merge over the whole list.
    const int at = insertIndex(list, rows.front()->data.get());
    if (at == list.size() || cmp.compare(rows.back()->data.get(), list.at(at)->data.get()) < 0) {
        list.insertRange(at, rows);
        return;
    }
    std::vector<CHpfRowEntry*> current = list.toVector();
    std::vector<CHpfRowEntry*> merged;
    merged.reserve(current.size() + rows.size());
    std::merge(current.begin(), current.end(), rows.begin(), rows.end(), std::back_inserter(merged),
               [&cmp](CHpfRowEntry* a, CHpfRowEntry* b) { return cmp.compare(a->data.get(), b->data.get()) < 0; });
    list.assign(std::move(merged));
}

} // namespace

void IBaseHpfTableModel::_doUpdateDatas(const QVector<DataPtr>& datas)
{
    // Within one batch the last record of a key wins: a known key is updated
    // once per record in turn; a key new to this batch takes the later record
    // in its entry (marked as new to the batch until the batch is placed).
    std::vector<CHpfRowEntry*> fresh;
    for (const DataPtr& data : datas) {
        if (!data)
            continue;
        const QString key = data->getKey();
        auto it = m_pKeyIndex->map.find(key);
        if (it != m_pKeyIndex->map.end()) {
            CHpfRowEntry* entry = &it->second;
            if (entry->allHint.load(std::memory_order_relaxed) == -2) {
                data->m_nSeq = entry->data->m_nSeq;
                entry->data = data;
            } else {
                _updateData(data);
            }
            continue;
        }
        noteRecord(data.get());
        data->m_nSeq = m_nNextSeq++;
        CHpfRowEntry* entry = &m_pKeyIndex->map.emplace(std::piecewise_construct, std::forward_as_tuple(key),
                                                  std::forward_as_tuple(data)).first->second;
        entry->allHint.store(-2, std::memory_order_relaxed); // new to this batch, in no list yet
        fresh.push_back(entry);
    }
    for (CHpfRowEntry* entry : fresh)
        entry->allHint.store(-1, std::memory_order_relaxed);
    if (fresh.empty()) {
        if (m_nSortColumnID >= 0 && (!m_bAllOrdered || !m_bVisibleOrdered))
            sortLists();
        return;
    }

    // New rows go through the filters like any other new row.
    const CHpfFilterSet::CBound filters = bindFilters(*m_pFilters, *this);
    std::vector<CHpfRowEntry*> admitted;
    admitted.reserve(fresh.size());
    if (m_nSortColumnID < 0) {
        const bool ascending = defaultSeqAscending();
        for (CHpfRowEntry* entry : fresh) {
            if (ascending)
                m_allDatas.append(entry);
            else
                m_allDatas.prepend(entry);
            if (filters.isEmpty() || filters.test(entry->data.get()))
                admitted.push_back(entry);
        }
        for (CHpfRowEntry* entry : admitted) {
            if (ascending)
                m_visibleDatas.append(entry);
            else
                m_visibleDatas.prepend(entry);
        }
    } else {
        const Bound allCmp = boundAll();
        CHpfSorter::sort(fresh, allCmp);
        for (CHpfRowEntry* entry : fresh)
            if (filters.isEmpty() || filters.test(entry->data.get()))
                admitted.push_back(entry);
        auto insertIndexAll = [this, &allCmp](const CHpfRowSequence& list, IBaseHpfTableData* row) {
            return binarySearch(list, m_bAllOrdered, row, allCmp, BSBM_INSERT_INDEX);
        };
        mergeSorted(m_allDatas, fresh, allCmp, insertIndexAll);
        const Bound visCmp = boundVisible();
        auto insertIndexVisible = [this, &visCmp](const CHpfRowSequence& list, IBaseHpfTableData* row) {
            return binarySearch(list, m_bVisibleOrdered, row, visCmp, BSBM_INSERT_INDEX);
        };
        mergeSorted(m_visibleDatas, admitted, visCmp, insertIndexVisible);
    }
    for (CHpfRowEntry* entry : admitted) {
        entry->setVisible(true);
        m_pSums->add(entry->data.get(), +1);
    }
    // The batch ends sorted, inside the same lock.
    if (m_nSortColumnID >= 0 && (!m_bAllOrdered || !m_bVisibleOrdered))
        sortLists();
}

bool IBaseHpfTableModel::_testAddDataToVisible(DataPtr data, bool forceAppend, bool addStat)
{
    if (!data)
        return false;
    if (!_testData(data.get())) {
        HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : filter not passed.") % this
                      % toStd(data->getKey()) % data->m_nSeq);
        return false;
    }
    auto it = m_pKeyIndex->map.find(data->getKey());
    // Only the stored record of a key can be visible.
    if (it == m_pKeyIndex->map.end() || it->second.data != data)
        return false;
    return admit(&it->second, forceAppend, addStat);
}

void IBaseHpfTableModel::setData(DataPtr data, bool append)
{
    if (!data)
        return;
    auto it = m_pKeyIndex->map.find(data->getKey());
    if (it != m_pKeyIndex->map.end() && it->second.data == data)
        admit(&it->second, append, true);
}

void IBaseHpfTableModel::addDataToVisible(DataPtr data, bool append)
{
    if (data && _testData(data.get()))
        setData(data, append);
}

bool IBaseHpfTableModel::_testData(IBaseHpfTableData* data) const
{
    if (m_pFilters->isEmpty())
        return true;
    return bindFilters(*m_pFilters, *this).test(data);
}

void IBaseHpfTableModel::_relocateData(int row)
{
    if (row < 0 || row >= m_visibleDatas.size())
        return;
    relocate(m_visibleDatas, m_bVisibleOrdered, row, boundVisible());
}

void IBaseHpfTableModel::_relocateAllData(int allIndex)
{
    if (allIndex < 0 || allIndex >= m_allDatas.size())
        return;
    relocate(m_allDatas, m_bAllOrdered, allIndex, boundAll());
}

bool IBaseHpfTableModel::_needRelocate(int row) const
{
    return needRelocate(m_visibleDatas, row, boundVisible());
}

bool IBaseHpfTableModel::_needAllDataRelocate(int allIndex) const
{
    return needRelocate(m_allDatas, allIndex, boundAll());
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
    return !entry.value() || filter(text, entry.value());
}

void IBaseHpfTableModel::rebuildVisible(const std::vector<CHpfRowEntry*>& candidates)
{
    // Every visible row is a candidate, so one pass sets every flag.
    _resetStatMap();
    const CHpfFilterSet::CBound filters = bindFilters(*m_pFilters, *this);
    const size_t n = candidates.size();
    // Up to a few hundred thousand rows one pass in list order, fetching
    // ahead, is cheaper than testing in order of arrival first.
    const bool testFirst = !filters.isEmpty() && n >= 262144;
    if (testFirst)
        testInArrivalOrder(candidates, filters, m_nNextSeq);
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
            entry->visibleHint.store(static_cast<int>(visible.size()), std::memory_order_relaxed);
            visible.push_back(entry);
        }
    }
    finishRebuild(std::move(visible), candidates);
}

void IBaseHpfTableModel::finishRebuild(std::vector<CHpfRowEntry*>&& visible,
                                       const std::vector<CHpfRowEntry*>& candidates)
{
    if (!m_pSums->isEmpty())
        for (CHpfRowEntry* entry : visible)
            m_pSums->add(entry->data.get(), +1);
    if (shouldLog()) {
        for (CHpfRowEntry* entry : candidates) {
            IBaseHpfTableData* data = entry->data.get();
            if (entry->isVisible())
                HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : append.") % this
                              % toStd(data->getKey()) % data->m_nSeq);
            else
                HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : filter not passed.") % this
                              % toStd(data->getKey()) % data->m_nSeq);
        }
    }
    m_visibleDatas.assign(std::move(visible));
}

void IBaseHpfTableModel::applyValueFilter(int columnID, const ValueFilter& filter,
                                          bool allRows)
{
    const CHpfWriterScope scope = writerScope();
    m_pFilters->setValueFilter(columnID, filter, columnDelegate(columnID) != nullptr);
    if (allRows) {
        rebuildVisible(m_allDatas.toVector());
        m_bVisibleOrdered = m_bAllOrdered;
    } else {
        rebuildVisible(m_visibleDatas.toVector());
    }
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
    const CHpfWriterScope scope = writerScope();
    // Filed by the delegate the column has now (it may have changed since
    // the column's filters were set).
    const bool viaDelegate = columnDelegate(columnID) != nullptr;
    m_pFilters->setRangeFilter(columnID, range, viaDelegate);
    m_pFilters->setValueFilter(columnID, filter, viaDelegate);
    rebuildVisible(m_allDatas.toVector());
    m_bVisibleOrdered = m_bAllOrdered;
}

void IBaseHpfTableModel::clearFilter()
{
    const CHpfWriterScope scope = writerScope();
    m_pFilters->clear();
    rebuildVisible(m_allDatas.toVector());
    m_bVisibleOrdered = m_bAllOrdered;
}

// --- sorting --------------------------------------------------------------

void IBaseHpfTableModel::setComparatorsSort(int columnID, int order)
{
    m_pVisibleCompareTraits->setSortInfo(columnID, order);
    m_pAllCompareTraits->setSortInfo(columnID, order);
}

void IBaseHpfTableModel::sortLists()
{
    std::vector<CHpfRowEntry*> rows = m_allDatas.toVector();
    CHpfSorter::sort(rows, boundAll());

    // The visible rows are a subset of all rows: their sorted order is the
    // order they take in the sorted all list.
    std::vector<CHpfRowEntry*> visible;
    if (m_visibleDatas.size() == static_cast<int>(rows.size())) {
        visible = rows;
    } else {
        visible.reserve(m_visibleDatas.size());
        for (CHpfRowEntry* row : rows)
            if (row->isVisible())
                visible.push_back(row);
    }
    m_allDatas.assign(std::move(rows));
    m_visibleDatas.assign(std::move(visible));
    m_bAllOrdered = true;
    m_bVisibleOrdered = true;
    m_nLastSortColumnID = m_pAllCompareTraits->columnID();
    m_nLastSortOrder = m_pAllCompareTraits->order();
}

void IBaseHpfTableModel::sortByColumnID(int columnID, int order)
{
    const CHpfWriterScope scope = writerScope();
    HPF_MODEL_LOG(boost::format("[Model] [%1%] sort col id = %2%, order = %3%.") % this % columnID % order);
    m_nSortColumnID = columnID < 0 ? -1 : columnID;
    m_nSortOrder = order;
    setComparatorsSort(m_nSortColumnID, order);
    sortLists();
}

void IBaseHpfTableModel::clearSort()
{
    WriteLock lock(m_dataMutex, *m_pLockState);
    clearSortLocked();
}

void IBaseHpfTableModel::clearSortLocked()
{
    m_nSortColumnID = -1;
    // The rows keep their present order; from now on they are compared by
    // sequence number, so the lists count as out of order unless they were in
    // sequence order already.
    if (m_pAllCompareTraits->columnID() >= 0) {
        setComparatorsSort(-1, m_nSortOrder);
        m_bAllOrdered = m_allDatas.size() <= 1;
        m_bVisibleOrdered = m_visibleDatas.size() <= 1;
    }
}

void IBaseHpfTableModel::backupSortColumnID()
{
    WriteLock lock(m_dataMutex, *m_pLockState);
    m_nBackupSortColumnID = m_nSortColumnID;
    m_nBackupSortOrder = m_nSortOrder;
    clearSortLocked();
}

void IBaseHpfTableModel::reSortByColumnID()
{
    const CHpfWriterScope scope = writerScope();
    m_nSortColumnID = m_nBackupSortColumnID;
    m_nSortOrder = m_nBackupSortOrder;
    if (m_nSortColumnID < 0) {
        // Nothing saved: unsorted, with the comparators and order flags to
        // match, or later writers would trust an order no longer kept.
        clearSortLocked();
        return;
    }
    HPF_MODEL_LOG(boost::format("[Model] [%1%] sort col id = %2%, order = %3%.") % this % m_nSortColumnID
                  % m_nSortOrder);
    setComparatorsSort(m_nSortColumnID, m_nSortOrder);
    sortLists();
}

void IBaseHpfTableModel::setSortByPin(bool byPin)
{
    WriteLock lock(m_dataMutex, *m_pLockState);
    if (m_bSortByPin.exchange(byPin) == byPin)
        return;
    // Text and key comparisons change: the lists wait for the next sort.
    if (m_pAllCompareTraits->columnID() >= 0) {
        m_bAllOrdered = m_allDatas.size() <= 1;
        m_bVisibleOrdered = m_visibleDatas.size() <= 1;
    }
}

bool IBaseHpfTableModel::getSortByPin() const
{
    return m_bSortByPin.load(std::memory_order_relaxed);
}

int IBaseHpfTableModel::sortColumnID() const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    return m_nSortColumnID;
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
    if (m_pAllCompareTraits->columnID() < 0) {
        m_bAllOrdered = m_allDatas.size() <= 1;
        m_bVisibleOrdered = m_visibleDatas.size() <= 1;
    }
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
    if (m_pSums->isEnabled(columnID))
        return;
    // Starts at the sum of the rows visible now.
    long long integerSum = 0;
    double doubleSum = 0.0;
    const int type = getColumnDataType(columnID);
    m_visibleDatas.forEach([&](CHpfRowEntry* row) {
        double d = 0.0;
        integerSum += CHpfColumnSums::contribution(row->data.get(), columnID, type, &d);
        doubleSum += d;
    });
    m_pSums->enable(columnID, integerSum, doubleSum);
}

double IBaseHpfTableModel::getStatColumnDouble(int columnID) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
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
    if (type != QVariant::LongLong && type != QVariant::Int)
        return LLONG_MAX;
    return m_pSums->integerSum(columnID);
}

// --- readers --------------------------------------------------------------

IBaseHpfTableModel::DataPtr IBaseHpfTableModel::_getData(int row) const
{
    return row >= 0 && row < m_visibleDatas.size() ? m_visibleDatas.at(row)->data : m_nullData;
}

IBaseHpfTableModel::DataPtr IBaseHpfTableModel::_getDataByKey(const QString& key) const
{
    auto it = m_pKeyIndex->map.find(key);
    return it != m_pKeyIndex->map.end() ? it->second.data : m_nullData;
}

IBaseHpfTableModel::DataPtr IBaseHpfTableModel::_getDataFromAll(int allIndex) const
{
    return allIndex >= 0 && allIndex < m_allDatas.size() ? m_allDatas.at(allIndex)->data : m_nullData;
}

int IBaseHpfTableModel::_getDataIndex(const DataPtr& data) const
{
    if (!data || m_visibleDatas.isEmpty())
        return -1;
    auto it = m_pKeyIndex->map.find(data->getKey());
    if (it == m_pKeyIndex->map.end() || !it->second.isVisible())
        return -1;
    const CHpfRowEntry* entry = &it->second;
    const int i = binarySearch(m_visibleDatas, m_bVisibleOrdered, data.get(), boundVisible(), BSBM_EXACT);
    if (i >= 0 && m_visibleDatas.at(i) == entry)
        return i;
    // The stored record itself is found by identity in a list out of order.
    return entry->data == data ? m_visibleDatas.indexOfPointer(entry) : -1;
}

int IBaseHpfTableModel::_getDataInsertIndex(const DataPtr& data) const
{
    if (!data)
        return -1;
    return binarySearch(m_visibleDatas, m_bVisibleOrdered, data.get(), boundVisible(), BSBM_INSERT_INDEX);
}

int IBaseHpfTableModel::_getAllDataIndex(const DataPtr& data) const
{
    if (!data || m_allDatas.isEmpty())
        return -1;
    auto it = m_pKeyIndex->map.find(data->getKey());
    if (it == m_pKeyIndex->map.end())
        return -1;
    const CHpfRowEntry* entry = &it->second;
    const int i = binarySearch(m_allDatas, m_bAllOrdered, data.get(), boundAll(), BSBM_EXACT);
    if (i >= 0 && m_allDatas.at(i) == entry)
        return i;
    return entry->data == data ? m_allDatas.indexOfPointer(entry) : -1;
}

int IBaseHpfTableModel::_getAllDataIndexByKey(const QString& key) const
{
    auto it = m_pKeyIndex->map.find(key);
    if (it == m_pKeyIndex->map.end())
        return -1;
    return findEntry(m_allDatas, m_bAllOrdered, boundAll(), const_cast<CHpfRowEntry*>(&it->second));
}

int IBaseHpfTableModel::_getAllDataInsertIndex(const DataPtr& data) const
{
    if (!data)
        return -1;
    return binarySearch(m_allDatas, m_bAllOrdered, data.get(), boundAll(), BSBM_INSERT_INDEX);
}

IBaseHpfTableModel::DataPtr IBaseHpfTableModel::getData(int row)
{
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
    return findEntry(m_visibleDatas, m_bVisibleOrdered, boundVisible(), const_cast<CHpfRowEntry*>(&it->second));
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
    out.reserve(m_visibleDatas.size());
    m_visibleDatas.forEach([&out](CHpfRowEntry* entry) { out.append(entry->data); });
}

void IBaseHpfTableModel::getDatas(int first, int count, QList<DataPtr>& out) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    out.clear();
    const int begin = std::max(0, first);
    // 64 bits: a count of INT_MAX ("to the end") must not wrap.
    const int end = static_cast<int>(
        std::min<qint64>(m_visibleDatas.size(), static_cast<qint64>(first) + std::max(0, count)));
    for (int i = begin; i < end; ++i)
        out.append(m_visibleDatas.at(i)->data);
}

QList<IBaseHpfTableModel::DataPtr> IBaseHpfTableModel::getAllDatas()
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    QList<DataPtr> out;
    out.reserve(m_allDatas.size());
    m_allDatas.forEach([&out](CHpfRowEntry* entry) { out.append(entry->data); });
    return out;
}

void IBaseHpfTableModel::getVisibleDataKey(QSet<QString>& keys) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    keys.clear();
    keys.reserve(m_visibleDatas.size());
    for (const auto& entry : m_pKeyIndex->map)
        if (entry.second.isVisible())
            keys.insert(entry.first);
}

int IBaseHpfTableModel::size() const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    return m_visibleDatas.size();
}

int IBaseHpfTableModel::originalSize() const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    return m_allDatas.size();
}

bool IBaseHpfTableModel::containData(const QString& key) const
{
    ReadLock lock(m_dataMutex, *m_pLockState);
    return m_pKeyIndex->map.count(key) != 0;
}

bool IBaseHpfTableModel::isFlashChange(int row, int columnID) const
{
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
    return getDisplayQStringFromAll(allIndex, columnID);
}

CBaseTableColumnWidgetDelegate* IBaseHpfTableModel::columnDelegate(int columnID) const
{
    // Most models never get a delegate: spare them the lock on every lookup.
    if (m_nDelegateEntries.load(std::memory_order_acquire) == 0)
        return nullptr;
    boost::shared_lock<boost::shared_mutex> lock(m_delegateMutex);
    CBaseTableColumnWidgetDelegate* delegate = m_columnDelegates.value(columnID, nullptr);
    return delegate;
}

// --- invariants -----------------------------------------------------------

bool IBaseHpfTableModel::_checkInvariants(QString* why, bool checkOrder) const
{
    auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    if (static_cast<size_t>(m_allDatas.size()) != m_pKeyIndex->map.size())
        return fail(QStringLiteral("all list has %1 rows, key index %2").arg(m_allDatas.size()).arg(m_pKeyIndex->map.size()));
    std::unordered_set<const CHpfRowEntry*> all;
    bool ok = true;
    QString problem;
    m_allDatas.forEach([&](CHpfRowEntry* entry) {
        if (!ok)
            return;
        if (!entry->data) {
            ok = false, problem = QStringLiteral("empty record in the all list");
            return;
        }
        const QString key = entry->data->getKey();
        auto it = m_pKeyIndex->map.find(key);
        if (!all.insert(entry).second)
            ok = false, problem = QStringLiteral("key %1 twice in the all list").arg(key);
        else if (it == m_pKeyIndex->map.end() || &it->second != entry)
            ok = false, problem = QStringLiteral("key index does not hold the listed entry of %1").arg(key);
    });
    if (!ok)
        return fail(problem);
    size_t visibleFlags = 0;
    for (const auto& entry : m_pKeyIndex->map) {
        visibleFlags += entry.second.isVisible() ? 1 : 0;
        if (!entry.second.data || entry.second.data->getKey() != entry.first)
            return fail(QStringLiteral("key index entry %1 holds another key").arg(entry.first));
    }
    if (visibleFlags != static_cast<size_t>(m_visibleDatas.size()))
        return fail(QStringLiteral("visible list has %1 rows, %2 keys marked visible")
                        .arg(m_visibleDatas.size())
                        .arg(visibleFlags));
    std::unordered_set<const CHpfRowEntry*> visible;
    m_visibleDatas.forEach([&](CHpfRowEntry* entry) {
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
        for (int i = 1; i < list.size(); ++i)
            if (cmp.compare(list.at(i - 1)->data.get(), list.at(i)->data.get()) >= 0) {
                problem = QStringLiteral("%1 list out of order at %2").arg(QLatin1String(name)).arg(i);
                return false;
            }
        return true;
    };
    if (checkOrder && m_bAllOrdered && !orderHolds(m_allDatas, boundAll(), "all"))
        return fail(problem);
    if (checkOrder && m_bVisibleOrdered && !orderHolds(m_visibleDatas, boundVisible(), "visible"))
        return fail(problem);
    return true;
}

} // namespace UW
