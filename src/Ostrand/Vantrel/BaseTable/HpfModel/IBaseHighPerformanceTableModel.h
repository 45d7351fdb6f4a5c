#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_set>
#include <unordered_map>
#include <vector>

#include <QColor>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>

#include <boost/shared_ptr.hpp>
#include <boost/thread/locks.hpp>
#include <boost/thread/shared_mutex.hpp>

#include "CFlags.h"
#include "CHpfTableModelCompareTraits.h"
#include "CRangeFilterData.h"
#include "EBinarySearchBlurMode.h"
#include "EFilterType.h"
#include "EFormatNumberFlag.h"
#include "IBaseHpfTableData.h"
#include "VantrelExport.h"

namespace UW {

class CBaseTableColumnWidgetDelegate;
class CHpfColumnSums;
class CHpfFilterSet;
struct CHpfKeyIndex;
struct CHpfMergeHooks;
struct CHpfRowLockState;
class CHpfRowPlacement;
class CHpfRowSequence;
class CHpfWriterScope;

// The row model of the high-performance table: keyed rows fed from any
// thread, kept in two ordered lists (all rows, and the visible rows that pass
// the column filters), with running column sums.
//
// Locking: m_dataMutex (rows, filters, sums, sort state) is taken exclusively
// by every writer and shared by every reader; m_delegateMutex (the delegate
// map) is taken after it, never the other way round. While a lock is held
// the model calls the host's getColumnDataType, the records' getters and the
// delegates' getters on the calling thread: these must not throw and must not
// call a locked operation of the same model (derived models use the
// protected "_" operations, which expect the caller to hold m_dataMutex).
//
// Row indexes are indexes into the visible list. Bad input gives a neutral
// answer: null records are ignored, unknown keys and bad indexes change
// nothing.
class VANTREL_EXPORT IBaseHpfTableModel
{
public:
    typedef boost::shared_ptr<IBaseHpfTableData> DataPtr;
    typedef QPair<EFilterType, QSet<QString>> ValueFilter;
    typedef boost::shared_ptr<CRangeFilterData> RangeFilterPtr;

    explicit IBaseHpfTableModel(bool appendSeq = true);
    virtual ~IBaseHpfTableModel();
    IBaseHpfTableModel(const IBaseHpfTableModel&) = delete;
    IBaseHpfTableModel& operator=(const IBaseHpfTableModel&) = delete;

    // Supplied by the host.
    virtual int getColumnCount() = 0;
    virtual QString getColumnHeader(int columnIndex) = 0;
    // 2 int, 4 long long, 6 double, 10 text, 11 string list.
    virtual QVariant::Type getColumnDataType(int columnID) = 0;
    virtual QString getStatColumnText(int columnID) = 0;
    virtual bool isColumnFlashChange(int columnID) = 0;
    virtual const QColor* getRowBackgroundColor(int row) = 0;
    virtual tavvik::CFlags<tavvik::EFormatNumberFlag> getColumnFormatFlag(int columnID) = 0;

    virtual void clear();
    // Value filter of a column; an empty set removes it. Tests every row again.
    virtual void filterColumn(int columnID, ValueFilter& filter);
    // The same, testing only the rows visible now.
    virtual void filterColumnCombin(int columnID, ValueFilter& filter);
    // The base answers the record's flash flag; rows of the calling thread's
    // paint slice (setPaintSlice) are answered without the row lock.
    virtual bool isFlashChange(int row, int columnID) const;

    // The rows one repaint of the GUI thread reads: rows[i] is visible row
    // first + i. Null ends it. Only the thread that set it reads it.
    void setPaintSlice(int first, const QList<DataPtr>* rows)
    {
        if (!rows) {
            m_paintSliceThread.store(std::thread::id(), std::memory_order_release);
            m_pPaintSlice = nullptr;
            return;
        }
        m_pPaintSlice = rows;
        m_nPaintSliceFirst = first;
        m_paintSliceThread.store(std::this_thread::get_id(), std::memory_order_release);
    }

    // Writers.
    void addData(const DataPtr& data);
    void updateData(const DataPtr& data);
    void updateDatas(const QVector<DataPtr>& datas);
    // Removes the row when data is the stored record or ties with it (same key
    // and sort values) under the column the lists were last sorted by, also
    // after clearSort; before any sort, the same sequence number.
    void removeData(const DataPtr& data);
    void removeDataByKey(const QString& key);
    void relocateData(int row);
    void exchangeRowIndex(int from, int to);
    // Not owned; null counts as no delegate.
    void setColumnDelegate(int columnID, CBaseTableColumnWidgetDelegate* delegate);

    // Filters.
    void filterColumnRange(int columnID, RangeFilterPtr& range, ValueFilter& filter);
    void clearFilter();

    // Sorting.
    void sortByColumnID(int columnID, int order);
    void clearSort();
    void backupSortColumnID();
    void reSortByColumnID();
    void setSortByPin(bool byPin);
    bool getSortByPin() const;
    int sortColumnID() const;
    int sortOrder() const;
    int getStringCompareResult(const QString& a, const QString& b) const;

    // Sums.
    void setColumnStatEnable(int columnID, bool enable);
    double getStatColumnDouble(int columnID) const;
    int getStatColumnInt(int columnID) const;
    long long getStatColumnLongLong(int columnID) const;

    // Readers.
    DataPtr getData(int row);
    DataPtr getDataByKey(const QString& key);
    int getDataIndex(const DataPtr& data) const;
    int getDataIndexByKey(const QString& key) const;
    QString getDataKeyByIndex(int row);
    void getDatas(QList<DataPtr>& out) const;
    // The visible rows first .. first + count - 1 that exist, under one lock:
    // painting a screen of rows takes the lock once, not once per cell.
    void getDatas(int first, int count, QList<DataPtr>& out) const;
    QList<DataPtr> getAllDatas();
    void getVisibleDataKey(QSet<QString>& keys) const;
    int size() const;
    int originalSize() const;
    bool containData(const QString& key) const;

    QString getDisplayQString(int row, int columnID);
    QString getQString(int row, int columnID);
    int getInt(int row, int columnID) const;
    double getDouble(int row, int columnID) const;
    long long getLongLong(int row, int columnID) const;
    const QColor* getColor(int row, int columnID) const;
    const QColor* getBackgroundColor(int row, int columnID) const;
    QString getDisplayUnit(int row, int columnID);
    const QString getItemIconKey(int row, int columnID) const;
    const QString getItemIconTip(int row, int columnID) const;
    QString getDisplayQStringFromAll(int allIndex, int columnID);
    QString getOriginalString(int allIndex, int columnID);

    CBaseTableColumnWidgetDelegate* columnDelegate(int columnID) const;

    // Flags read and written without the row lock.
    void setAppendSeq(bool appendSeq);
    bool defaultSeqAscending() const { return m_bAppendSeq.load(std::memory_order_relaxed); }
    void setLogDetail(bool on) { m_bLogDetail.store(on, std::memory_order_relaxed); }
    bool logDetail() const { return m_bLogDetail.load(std::memory_order_relaxed); }
    void setUpdated(bool updated) { m_bUpdated.store(updated, std::memory_order_release); }
    bool updated() const { return m_bUpdated.load(std::memory_order_acquire); }

protected:
    // The record of a row in the calling thread's paint slice, null when the
    // thread has none or the row lies outside it.
    const DataPtr* paintSliceRecord(int row) const
    {
        if (m_paintSliceThread.load(std::memory_order_acquire) != std::this_thread::get_id())
            return nullptr;
        const int i = row - m_nPaintSliceFirst;
        return m_pPaintSlice && i >= 0 && i < m_pPaintSlice->size() ? &m_pPaintSlice->at(i) : nullptr;
    }

    virtual void _addData(const DataPtr& data);
    virtual void _updateData(const DataPtr& data);

    // Removes the stored rows of below (records of rows under the tree row
    // ancestor) that sit in one run right after it, as they do in ordered
    // lists, in one step. False, with nothing changed, where the lists are
    // out of order or ancestor is not the stored row. The caller removes
    // the rest of below, if any, row by row.
    bool removeRowsBelow(const DataPtr& ancestor, const std::unordered_set<const IBaseHpfTableData*>& below);

    // Internals; the caller holds m_dataMutex.
    DataPtr _getData(int row) const;
    DataPtr _getDataByKey(const QString& key) const;
    DataPtr _getDataFromAll(int allIndex) const;
    int _getDataIndex(const DataPtr& data) const;
    int _getDataInsertIndex(const DataPtr& data) const;
    int _getAllDataIndex(const DataPtr& data) const;
    int _getAllDataIndexByKey(const QString& key) const;
    int _getAllDataInsertIndex(const DataPtr& data) const;
    void _relocateData(int row);
    void _relocateAllData(int allIndex);
    bool _needRelocate(int row) const;
    bool _needAllDataRelocate(int allIndex) const;
    void _removeData(const DataPtr& data);
    void _doUpdateDatas(const QVector<DataPtr>& datas);
    // The visibility pass: filter test, then admission. True when admitted now.
    bool _testAddDataToVisible(DataPtr data, bool forceAppend, bool addStat);
    // Admission without a filter test.
    void setData(DataPtr data, bool append);
    void addDataToVisible(DataPtr data, bool append);
    // The filter test of one record.
    bool _testData(IBaseHpfTableData* data) const;
    bool _testDataImpl(QMap<int, ValueFilter>::const_iterator entry, QString text) const;
    bool filter(const QString& text, const RangeFilterPtr& range) const;
    bool checkConditionString(const QString& text, const EDirectionType& dir, const QString& condition,
                              bool upperLower) const;
    bool checkConditionNumber(const QString& text, const EDirectionType& dir, const QString& condition) const;
    bool _testDataRangeImpl(QMap<int, RangeFilterPtr>::const_iterator& entry, const QString& text) const;
    void _addStatColumnData(IBaseHpfTableData* data);
    void _removeStatColumnData(IBaseHpfTableData* data);
    void _updateStatColumnData(IBaseHpfTableData* oldData, IBaseHpfTableData* newData);
    void _resetStatMap();
    void _clearStatMap();
    // Checks the invariants of the lists and the key index (for tests and
    // derived models); the caller holds m_dataMutex. Fills why on failure.
    // checkOrder also checks that lists known to be ordered are (delegate
    // values that changed since the last sort make that claim stale).
    bool _checkInvariants(QString* why = nullptr, bool checkOrder = true) const;

    mutable boost::shared_mutex m_dataMutex;
    mutable boost::shared_mutex m_delegateMutex;

private:
    // The writer's scope: the row lock held exclusively and the updated flag kept.
    CHpfWriterScope writerScope();
    CHpfTableModelCompareTraits::CBound boundVisible() const;
    CHpfTableModelCompareTraits::CBound boundAll() const;
    // The comparison of the last sort, also once the sort was cleared.
    CHpfTableModelCompareTraits::CBound boundLastSort() const;
    // What the batch merge asks of this model.
    CHpfMergeHooks mergeHooks();
    // Admission of the stored record of a key that passed (or skipped) the
    // filter test; true when admitted now.
    bool admitStored(const DataPtr& data, bool forceAppend, bool addStat);
    // Sets a value filter and tests every row (allRows) or the visible ones again.
    void applyValueFilter(int columnID, const ValueFilter& filter, bool allRows);
    // Tests all rows (allRows) or the visible ones again and rebuilds the
    // visible list from those that pass, in the order they have.
    void rebuildVisible(bool allRows);
    void sortLists();
    void setComparatorsSort(int columnID, int order);
    void clearSortLocked();
    void noteRecord(IBaseHpfTableData* data);
    bool shouldLog() const;

    std::atomic<bool> m_bLogDetail;
    int m_nSortOrder;
    int m_nBackupSortColumnID;
    int m_nBackupSortOrder;
    // The column and order the lists were last sorted by: removeData's record
    // stands for the stored one when the two tie under them, in every sort
    // state (a cleared sort keeps the lists in that order).
    int m_nLastSortColumnID;
    int m_nLastSortOrder;
    std::atomic<bool> m_bAppendSeq;
    int m_nNextSeq;
    // The visible rows and all rows, in order; the placement over them keeps
    // the sort column and whether each list is in order.
    std::unique_ptr<CHpfRowSequence> m_pVisibleDatas;
    std::unique_ptr<CHpfRowSequence> m_pAllDatas;
    std::unique_ptr<CHpfRowPlacement> m_pPlacement;
    // Set once a tree row entered: only then does the ancestry rule run.
    bool m_bTreeRows;
    // The key index (key -> its entry).
    std::unique_ptr<CHpfKeyIndex> m_pKeyIndex;
    DataPtr m_nullData;
    CHpfTableModelCompareTraits* m_pVisibleCompareTraits;
    CHpfTableModelCompareTraits* m_pAllCompareTraits;
    // The running sums of the visible rows, and the column filters.
    std::unique_ptr<CHpfColumnSums> m_pSums;
    std::unique_ptr<CHpfFilterSet> m_pFilters;
    QMap<int, CBaseTableColumnWidgetDelegate*> m_columnDelegates;
    std::atomic<bool> m_bUpdated;
    std::atomic<int> m_nWritersRunning;
    std::atomic<bool> m_bSortByPin;
    std::unique_ptr<CHpfRowLockState> m_pLockState;
    std::atomic<int> m_nDelegateEntries;
    // Written and read by the slice's own thread; others only compare the id.
    std::atomic<std::thread::id> m_paintSliceThread{std::thread::id()};
    const QList<DataPtr>* m_pPaintSlice = nullptr;
    int m_nPaintSliceFirst = 0;
};

} // namespace UW
