/*
 * Keeps keyed row records in two lists, one of all rows and one of the rows that pass the column
 * filters, and holds running sums over the second. m_dataIndex holds the entry of each key and
 * both lists hold pointers to those entries, so an entry must keep its address while other keys
 * come and go. A writer takes the row lock, looks the key up, finds the row's place by its old
 * record, puts the new record in and moves the entry. A flag per list says whether it is in
 * comparator order; while it is false, searches may miss and fall back to a scan by identity until
 * the next sort. Public methods take the lock, and those with a leading underscore expect it to be
 * held.
 */
#include "IBaseHighPerformanceTableModel.h"

#include <algorithm>
#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <thread>
#include <unordered_set>

#include <QCollator>
#include <QCollatorSortKey>

#include <boost/format.hpp>
#include <boost/lexical_cast/try_lexical_convert.hpp>

#include <log4cxx/logger.h>
#include <log4cxx/spi/location/locationinfo.h>

#include "CBaseTableColumnWidgetDelegate.h"
#include "CLogCenter.h"
#include "CLumaret.h"
#include "Pinyin.h"

namespace UW {

namespace {

// Log switch of the model's debug lines.
const int LSW_HPF_MODEL = 911;

// The row lock under feeders at market-data rates. A short spin before
// blocking keeps the hand-over between feeders out of the kernel (a blocked
// thread wakes far later than the microseconds a writer holds the lock), and
// writers step back while a reader waits, so painting is never starved by a
// stream of updates.
template <bool Exclusive>
class CRowLock
{
public:
    // The counter is a hint between the two kinds of lock and the mutex alone gives exclusion,
    // which is why relaxed ordering is enough for the counter.
    CRowLock(boost::shared_mutex& mutex, std::atomic<int>& readersWaiting)
        : m_mutex(mutex)
    {
        if (Exclusive) {
            // A writer gives way for at most 256 yields while readers wait, then goes on
            // regardless, so steady readers cannot hold it here for ever.
            for (int i = 0; i < 256 && readersWaiting.load(std::memory_order_relaxed) > 0; ++i)
                std::this_thread::yield();
            // The first 8 tries follow each other directly, the other 24 yield in between, and
            // after 32 failures the thread blocks in lock().
            for (int i = 0; i < 32; ++i) {
                if (m_mutex.try_lock())
                    return;
                if (i >= 8)
                    std::this_thread::yield();
            }
            m_mutex.lock();
        } else {
            // A reader that gets in at once leaves the counter alone, so writers give way only to
            // readers that really had to wait.
            if (m_mutex.try_lock_shared())
                return;
            // Counted before blocking and taken off once the lock is held. Raising it after
            // lock_shared() would tell writers about a reader that no longer waits.
            readersWaiting.fetch_add(1, std::memory_order_relaxed);
            m_mutex.lock_shared();
            readersWaiting.fetch_sub(1, std::memory_order_relaxed);
        }
    }
    ~CRowLock()
    {
        if (Exclusive)
            m_mutex.unlock();
        else
            m_mutex.unlock_shared();
    }
    // A copy would release the same hold on the mutex a second time.
    CRowLock(const CRowLock&) = delete;
    CRowLock& operator=(const CRowLock&) = delete;

private:
    boost::shared_mutex& m_mutex;
};

typedef CRowLock<true> WriteLock;
typedef CRowLock<false> ReadLock;
typedef CHpfTableModelCompareTraits::CBound Bound;

log4cxx::LoggerPtr debugLogger()
{
    // A function-local static: the logger is looked up on the first call, and the language makes
    // that first initialisation thread-safe.
    static const log4cxx::LoggerPtr logger = log4cxx::Logger::getLogger("KDDbgFile");
    return logger;
}

std::string toStd(const QString& text) { return text.toStdString(); }

// --- filter tests ---------------------------------------------------------

bool memberMatches(const QString& member, const QString& upperMember, const QString& text)
{
    // An empty member stands for empty cells. Without this test contains() would answer true for
    // every text, because an empty string is found in any string.
    if (member.isEmpty())
        return text.isEmpty();
    // upperMember is the same member in upper case, prepared by splitMembers for isInByPy; the
    // plain substring test ignores case by itself.
    return text.contains(member, Qt::CaseInsensitive) || Quennet::isInByPy(text, upperMember);
}

bool valueTest(EFilterType type, const QSet<QString>& set, const QVector<QString>& members,
               const QVector<QString>& upperMembers, const QString& text)
{
    switch (type) {
    // The whole text must be in the set, case included: with the set {Buy}, the text "buy" fails
    // here but passes under FT_CONTAIN.
    case FT_EQUAL:
        return set.contains(text);
    case FT_CONTAIN:
        // With nothing to look for, the filter lets all texts through instead of hiding all rows.
        if (members.isEmpty())
            return true;
        for (int i = 0; i < members.size(); ++i)
            if (memberMatches(members[i], upperMembers[i], text))
                return true;
        return false;
    // One matching member is enough to hide the row; with no members the loop does not run and the
    // text passes.
    case FT_NOT_CONTAIN:
        for (int i = 0; i < members.size(); ++i)
            if (memberMatches(members[i], upperMembers[i], text))
                return false;
        return true;
    // A type without a case of its own does not filter.
    default:
        return true;
    }
}

// Fills two arrays that run in parallel: upperMembers[i] is the upper-case form of members[i].
// Doing this once per filter saves an upper-casing per row.
void splitMembers(const QSet<QString>& set, QVector<QString>& members, QVector<QString>& upperMembers)
{
    members.reserve(set.size());
    upperMembers.reserve(set.size());
    for (const QString& m : set) {
        members.append(m);
        upperMembers.append(m.toUpper());
    }
}

// The number reading of range conditions: the whole UTF-8 text as a double,
// nothing else accepted (no spaces, separators, units or percent signs).
bool parseNumber(const QString& text, double& value)
{
    // The array must stay alive for the whole function, since begin and end point into it.
    const QByteArray utf8 = text.toUtf8();
    const char* begin = utf8.constData();
    const char* end = begin + utf8.size();
    // Plain decimal texts take the quick locale-free path; anything else
    // (inf, nan, stray characters) gets the full reading.
    bool plain = begin != end;
    for (const char* c = begin; c != end && plain; ++c)
        plain = (*c >= '0' && *c <= '9') || *c == '.' || *c == '-' || *c == '+' || *c == 'e' || *c == 'E';
    if (plain) {
        const char* from = begin;
        // from_chars takes no leading plus, so it is stepped over here. "+5" reads as 5, while "+"
        // and "+-5" are refused, as a second sign must not slip through to from_chars.
        if (*from == '+') {
            ++from;
            if (from == end || *from == '+' || *from == '-')
                return false;
        }
        double parsed = 0.0;
        const std::from_chars_result r = std::from_chars(from, end, parsed);
        // Both tests are needed: from_chars stops at the first character it cannot use and still
        // reports success. "1.2.3" reads as 1.2 with ".3" left over, so the end test refuses it.
        if (r.ec == std::errc() && r.ptr == end) {
            value = parsed;
            return true;
        }
        // Digits that are well formed but do not fit a double, such as 1e999, are left to the full
        // reading to decide.
        if (r.ec == std::errc::result_out_of_range)
            return boost::conversion::try_lexical_convert(utf8.toStdString(), value);
        return false;
    }
    return boost::conversion::try_lexical_convert(utf8.toStdString(), value);
}

bool numberDirection(double d, EDirectionType dir)
{
    switch (dir) {
    case DT_EQUAL: return std::fabs(d) <= 1e-5;
    case DT_NOT_EQUAL: return std::fabs(d) > 1e-5;
    case DT_LESS: return d < -1e-5;
    case DT_LESS_EQUAL: return d <= 1e-5;
    case DT_GREATER: return d > 1e-5;
    case DT_GREATER_EQUAL: return d >= -1e-5;
    default: return false;
    }
}

// Compares by character code, not by number or locale, so "10" is less than "9". upperLower set to
// true makes the comparison case-sensitive.
bool stringCondition(const QString& text, EDirectionType dir, const QString& condition, bool upperLower)
{
    // An empty condition passes, which joinConditions relies on when both conditions must hold.
    if (condition.isEmpty())
        return true;
    const int c = QString::compare(text, condition, upperLower ? Qt::CaseSensitive : Qt::CaseInsensitive);
    switch (dir) {
    case DT_EQUAL: return c == 0;
    case DT_NOT_EQUAL: return c != 0;
    case DT_LESS: return c < 0;
    case DT_LESS_EQUAL: return c <= 0;
    case DT_GREATER: return c > 0;
    case DT_GREATER_EQUAL: return c >= 0;
    default: return false;
    }
}

// Joins the two results of one range filter. The results of empty conditions arrive here as true,
// which is right for "and" but has to be sorted out for "or".
bool joinConditions(const CRangeFilterData& range, bool c1, bool c2)
{
    if (range.m_bAnd)
        return c1 && c2;
    // Under "or" an empty side must not take part, as its true would let all rows pass. With
    // condition 1 "greater than 5", condition 2 empty and a cell of 3, c1 is false and c2 is true,
    // and the answer is c1.
    const bool has1 = !range.m_qsCondition1.isEmpty();
    const bool has2 = !range.m_qsCondition2.isEmpty();
    if (has1 && has2)
        return c1 || c2;
    if (has2)
        return c2;
    if (has1)
        return c1;
    // "Or" with both sides empty passes nothing. storeRangeFilter does not keep such a record
    // unless m_bSelectedAll is set, and that is answered before the join.
    return false;
}

// A range condition with its operand read once.
struct NumberCondition
{
    // empty and ok are separate because they lead to opposite answers: an empty operand passes all
    // cells, an operand that is no number fails them all.
    bool empty = true;
    bool ok = false;
    double value = 0.0;

    void set(const QString& condition)
    {
        empty = condition.isEmpty();
        ok = !empty && parseNumber(condition, value);
    }
    bool test(bool haveCell, double cell, EDirectionType dir) const
    {
        // Comes before the number checks, so an empty condition passes even where the cell holds
        // no number.
        if (empty)
            return true;
        if (!ok || !haveCell)
            return false;
        return numberDirection(cell - value, dir);
    }
};


} // namespace

// The model's filters with the delegates looked up and the operands prepared
// once, for one operation under the row lock.
class IBaseHpfTableModel::CBoundFilter
{
public:
    // Turns the four filter maps into one list of steps, which test() joins with "and". Steps keep
    // pointers into the model's maps and range records, so the object must not outlive the row
    // lock or a change of the filters. Looking up delegates here takes the delegate lock after the
    // row lock, the permitted order.
    explicit CBoundFilter(const IBaseHpfTableModel& model)
    {
        for (auto it = model.m_columnFilters.constBegin(); it != model.m_columnFilters.constEnd(); ++it)
            addValue(it.key(), it.value(), false, nullptr);
        for (auto it = model.m_rangeFilters.constBegin(); it != model.m_rangeFilters.constEnd(); ++it)
            addRange(it.key(), it.value(), false, nullptr);
        for (auto it = model.m_delegateFilters.constBegin(); it != model.m_delegateFilters.constEnd(); ++it)
            addValue(it.key(), it.value(), true, model.columnDelegate(it.key()));
        for (auto it = model.m_delegateRangeFilters.constBegin(); it != model.m_delegateRangeFilters.constEnd(); ++it)
            addRange(it.key(), it.value(), true, model.columnDelegate(it.key()));
    }

    // Lets loops over many rows skip the per-row call when no filter is set.
    bool isEmpty() const { return m_steps.empty(); }

    // Runs the steps in order and stops at the first that fails. The record's key is fetched when
    // the first delegate step needs it and reused by later ones.
    bool test(IBaseHpfTableData* data) const
    {
        QString key;
        bool haveKey = false;
        for (const Step& step : m_steps) {
            QString text;
            if (step.viaDelegate) {
                // A step filed under a delegate whose column has none now keeps the empty text,
                // and the filter judges that.
                if (step.delegate) {
                    if (!haveKey) {
                        key = data->getKey();
                        haveKey = true;
                    }
                    text = step.delegate->getFilterText(key);
                }
            } else {
                text = data->getFilterQString(step.column);
            }
            if (!(step.range ? rangeTest(step, text) : valueTest(step.type, *step.set, step.members, step.upperMembers, text)))
                return false;
        }
        return true;
    }

private:
    struct Step
    {
        int column = -1;
        bool range = false;
        bool viaDelegate = false;
        CBaseTableColumnWidgetDelegate* delegate = nullptr;
        EFilterType type = FT_EQUAL;
        // Borrowed from the filter map entry, like rangeData below from its range record; neither
        // is owned by the step.
        const QSet<QString>* set = nullptr;
        // Filled for the two contain types only; FT_EQUAL looks the text up in the set itself.
        QVector<QString> members;
        QVector<QString> upperMembers;
        const CRangeFilterData* rangeData = nullptr;
        NumberCondition number1;
        NumberCondition number2;
    };

    void addValue(int column, const QPair<EFilterType, QSet<QString>>& filter, bool viaDelegate,
                  CBaseTableColumnWidgetDelegate* delegate)
    {
        Step step;
        step.column = column;
        step.viaDelegate = viaDelegate;
        step.delegate = delegate;
        step.type = filter.first;
        step.set = &filter.second;
        if (filter.first == FT_CONTAIN || filter.first == FT_NOT_CONTAIN)
            splitMembers(filter.second, step.members, step.upperMembers);
        m_steps.push_back(std::move(step));
    }

    void addRange(int column, const RangeFilterPtr& range, bool viaDelegate, CBaseTableColumnWidgetDelegate* delegate)
    {
        if (!range)
            return; // an entry without a record passes
        Step step;
        step.column = column;
        step.range = true;
        step.viaDelegate = viaDelegate;
        step.delegate = delegate;
        step.rangeData = range.get();
        // Reading the operands here means one parse per filter operation, however many rows are
        // tested after it.
        step.number1.set(range->m_qsCondition1);
        step.number2.set(range->m_qsCondition2);
        m_steps.push_back(std::move(step));
    }

    // Answers as IBaseHpfTableModel::filter does, but with operands already read. A change to the
    // rules of one has to be made in the other too, or single tests and rebuilds would disagree.
    static bool rangeTest(const Step& step, const QString& text)
    {
        const CRangeFilterData& range = *step.rangeData;
        if (range.m_bSelectedAll)
            return true;
        bool c1, c2;
        if (range.m_filterType == RFT_NUMBER) {
            double cell = 0.0;
            // The cell is parsed once for both conditions, and not at all when both are empty.
            const bool haveCell = (!step.number1.empty || !step.number2.empty) && parseNumber(text, cell);
            c1 = step.number1.test(haveCell, cell, range.m_dir1);
            c2 = step.number2.test(haveCell, cell, range.m_dir2);
        } else {
            c1 = stringCondition(text, range.m_dir1, range.m_qsCondition1, range.m_bUpperLower1);
            c2 = stringCondition(text, range.m_dir2, range.m_qsCondition2, range.m_bUpperLower2);
        }
        return joinConditions(range, c1, c2);
    }

    std::vector<Step> m_steps;
};

// The message argument is evaluated only after shouldLog() agrees, so the formatting and the key
// look-ups in it cost nothing while logging is off. The do/while shell makes the macro one
// statement, which the unbraced if/else uses in admit() depend on. __LINE__ and __func__ are those
// of the calling method.
#define HPF_MODEL_LOG(message)                                        \
    do {                                                              \
        if (shouldLog())                                              \
            logLine(__LINE__, __func__, (message).str());             \
    } while (0)

// --- construction ---------------------------------------------------------

IBaseHpfTableModel::IBaseHpfTableModel(bool appendSeq)
    : m_bLogDetail(false)
    , m_nSortColumnID(-1)
    , m_nSortOrder(0)
    , m_nBackupSortColumnID(-1)
    , m_nBackupSortOrder(0)
    , m_bAppendSeq(appendSeq)
    , m_nNextSeq(0)
    , m_bVisibleOrdered(true)
    , m_bAllOrdered(true)
    , m_bTreeRows(false)
    , m_pVisibleCompareTraits(new CHpfTableModelCompareTraits(this))
    , m_pAllCompareTraits(new CHpfTableModelCompareTraits(this))
    , m_bUpdated(false)
    , m_nWritersRunning(0)
    , m_bSortByPin(false)
    , m_nReadersWaiting(0)
    , m_nDelegateEntries(0)
{
}

// The two compare traits are owned raw pointers made in the constructor. Column delegates belong
// to the host and are left alone.
IBaseHpfTableModel::~IBaseHpfTableModel()
{
    delete m_pVisibleCompareTraits;
    delete m_pAllCompareTraits;
}

// --- logging --------------------------------------------------------------

bool IBaseHpfTableModel::shouldLog() const
{
    // Cheapest test first: with the model's own flag off, the log centre and the logger are not
    // asked.
    return m_bLogDetail.load(std::memory_order_relaxed) && tavvik::CLogCenter::fileLogEnabled(LSW_HPF_MODEL)
        && debugLogger()->isDebugEnabled();
}

void IBaseHpfTableModel::logLine(int line, const char* function, const std::string& message) const
{
    // forcedLog skips the logger's level test, which shouldLog() has already made. The location
    // passed in is the caller's line and function, not this one.
    const std::string text = (boost::format("[dbg_id=%1%] %2%") % LSW_HPF_MODEL % message).str();
    debugLogger()->forcedLog(log4cxx::Level::getDebug(), text,
                             log4cxx::spi::LocationInfo(__FILE__, log4cxx::spi::LocationInfo::calcShortFileName(__FILE__),
                                                        function, line));
}

// --- searching and placing ------------------------------------------------

CHpfTableModelCompareTraits::CBound IBaseHpfTableModel::boundVisible() const
{
    // A fresh comparison is bound for each operation and then told whether tree rows exist, so a
    // writer must call noteRecord() for a new record before it binds.
    Bound b = m_pVisibleCompareTraits->bind();
    b.treeRows = m_bTreeRows;
    return b;
}

CHpfTableModelCompareTraits::CBound IBaseHpfTableModel::boundAll() const
{
    // Differs from boundVisible() only in the traits object used; setComparatorsSort gives both
    // objects the same column and order.
    Bound b = m_pAllCompareTraits->bind();
    b.treeRows = m_bTreeRows;
    return b;
}

void IBaseHpfTableModel::noteRecord(IBaseHpfTableData* data)
{
    // Goes from false to true and is not set back, not even by clear(). The two virtual calls stop
    // once the first tree row has been seen.
    if (!m_bTreeRows && (data->isTreeRow() || data->treeParentRow()))
        m_bTreeRows = true;
}

// BSBM_EXACT gives the index of a row that compares equal, or -1. BSBM_INSERT_INDEX gives the
// place to insert at, from 0 to size, and does not fail.
int IBaseHpfTableModel::binarySearch(const CHpfRowSequence& list, bool ordered, IBaseHpfTableData* data,
                                     const Bound& cmp, EBinarySearchBlurMode mode) const
{
    const int size = list.size();
    if (size == 0)
        return mode == BSBM_EXACT ? -1 : 0;
    if (ordered) {
        // In an ordered list both answers follow from the lower bound.
        const int lo = list.lowerBound([&](CHpfRowEntry* e) { return cmp.compare(e->data.get(), data); });
        if (mode == BSBM_INSERT_INDEX)
            return lo;
        return lo < size && cmp.compare(list.at(lo)->data.get(), data) == 0 ? lo : -1;
    }
    // In a list out of order this search only guesses. For the values 1, 5, 3 in rising order,
    // looking for 3 meets 5, then 1, and ends with -1 although 3 is there. An insert index for 4
    // comes out as 1 by the same path. Callers that must not miss a row check the entry and fall
    // back to a scan.
    int lo = 0, hi = size - 1;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        const int c = cmp.compare(list.at(mid)->data.get(), data);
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
        if (cmp.compare(list.at(lo)->data.get(), data) < 0)
            return lo + 1;
        if (hi < 0)
            return 0;
        return cmp.compare(list.at(hi)->data.get(), data) > 0 ? hi : lo;
    }
    if (hi < 0)
        return lo;
    return cmp.compare(list.at(hi)->data.get(), data) > 0 ? hi : size;
}

// Tries the remembered index, then a search by the entry's record, then a scan of the list. The
// search uses entry->data, so callers look a row up before they replace its record with one that
// sorts elsewhere.
int IBaseHpfTableModel::findEntry(const CHpfRowSequence& list, bool ordered, const Bound& cmp,
                                  CHpfRowEntry* entry) const
{
    if (!entry || list.isEmpty())
        return -1;
    // Each entry remembers one index per list, and the list's address decides which is meant, so
    // only the model's two lists may be passed. The hints are atomic because readers sharing the
    // lock, such as getDataIndexByKey, write them at the same time.
    std::atomic<int>& hint = &list == &m_visibleDatas ? entry->visibleHint : entry->allHint;
    const int hinted = hint.load(std::memory_order_relaxed);
    // Inserts and removals shift rows without touching the hints of others, so a hint counts only
    // if the entry really sits there. A stale one costs a search, not a wrong answer.
    if (hinted >= 0 && hinted < list.size() && list.at(hinted) == entry)
        return hinted;
    int found = -1;
    if (ordered) {
        IBaseHpfTableData* data = entry->data.get();
        const int lo = list.lowerBound([&](CHpfRowEntry* e) { return cmp.compare(e->data.get(), data); });
        // An equal comparison is not enough here: the entry found must be this very one.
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
    // A miss is stored too, as -1, and the range check above then skips the hint next time.
    hint.store(found, std::memory_order_relaxed);
    return found;
}

bool IBaseHpfTableModel::needRelocate(const CHpfRowSequence& list, int index, const Bound& cmp) const
{
    // Without a sort column a row has no sorted place to go to, so it is left where it is.
    if (index < 0 || index >= list.size() || m_nSortColumnID < 0)
        return false;
    // Looks at the two direct neighbours only, which settles the matter when the rest of the list
    // is in order. Ties do not ask for a move.
    IBaseHpfTableData* row = list.at(index)->data.get();
    if (index > 0 && cmp.compare(row, list.at(index - 1)->data.get()) < 0)
        return true;
    if (index + 1 < list.size() && cmp.compare(row, list.at(index + 1)->data.get()) > 0)
        return true;
    return false;
}

// Returns the index where the row ends up, the old one if it did not have to move.
int IBaseHpfTableModel::relocate(CHpfRowSequence& list, bool ordered, int index, const Bound& cmp)
{
    if (!needRelocate(list, index, cmp))
        return index;
    CHpfRowEntry* entry = list.at(index);
    // The row comes out before the search, since it would break the order the search relies on,
    // and the index found then fits the shortened list. With 10, 20, 30 where the first becomes
    // 25, removal leaves 20, 30, the search gives 1, and the list ends as 20, 25, 30.
    list.removeAt(index);
    const int to = binarySearch(list, ordered, entry->data.get(), cmp, BSBM_INSERT_INDEX);
    list.insert(to, entry);
    return to;
}

bool IBaseHpfTableModel::listsMirrored() const
{
    // Visible rows are a subset of all rows, so equal sizes mean the same rows, and under the same
    // comparison both lists then hold them at the same indexes. Writers use this to search once
    // instead of twice.
    return m_bAllOrdered && m_bVisibleOrdered && m_allDatas.size() == m_visibleDatas.size();
}

// Places an entry that is not in the all list yet; calling it for a listed entry would list the
// row twice. Without a sort column new rows go to the end or the front, depending on
// defaultSeqAscending().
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
    // The search reads the record through data, so the entry must already hold its final record.
    const int idx = binarySearch(m_allDatas, m_bAllOrdered, data, cmp, BSBM_INSERT_INDEX);
    m_allDatas.insert(idx, entry);
    HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : idxAll_insert = %4%, all_size = %5%, "
                                "insert with order.")
                  % this % toStd(data->getKey()) % data->m_nSeq % idx % size);
}

// The one-row way into the visible list: it inserts the entry, sets its flag and adds it to the
// sums together. False means no entry was given or the row was visible already.
bool IBaseHpfTableModel::admit(CHpfRowEntry* entry, bool forceAppend, bool addStat)
{
    // A key that is visible already changes neither the list nor the sums.
    if (!entry || entry->visible)
        return false;
    // The size before the insert, used below to tell an append from a place in the middle.
    IBaseHpfTableData* data = entry->data.get();
    const int size = m_visibleDatas.size();
    // The second half serves rows that show again after being hidden. They keep their old sequence
    // number: with 0, 1, 3 visible in ascending order, row 2 belongs at index 2 and not at the
    // end.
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
        // A forced append into a newest-first list breaks its order, so the flag then survives
        // only when this is the sole row.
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
    // The flag and the membership in the visible list must change together: sortLists() and
    // getVisibleDataKey() go by the flag alone, and _checkInvariants() counts both.
    entry->visible = true;
    if (addStat)
        statAdd(data, +1);
    return true;
}

// --- writers --------------------------------------------------------------

void IBaseHpfTableModel::addData(const DataPtr& data)
{
    // Declared before the lock and so destroyed after it: the row lock is already free when this
    // scope ends. The other writers keep the same order.
    CUpdatedScope updated(m_bUpdated, m_nWritersRunning);
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    // A virtual call with the lock held, so an override must use the underscore methods; taking
    // the lock again on this thread would block.
    _addData(data);
}

void IBaseHpfTableModel::updateData(const DataPtr& data)
{
    CUpdatedScope updated(m_bUpdated, m_nWritersRunning);
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    _updateData(data);
}

void IBaseHpfTableModel::updateDatas(const QVector<DataPtr>& datas)
{
    CUpdatedScope updated(m_bUpdated, m_nWritersRunning);
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    // The whole batch runs under one lock, so readers see either none or all of it.
    _doUpdateDatas(datas);
}

void IBaseHpfTableModel::removeData(const DataPtr& data)
{
    CUpdatedScope updated(m_bUpdated, m_nWritersRunning);
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    _removeData(data);
}

void IBaseHpfTableModel::removeDataByKey(const QString& key)
{
    CUpdatedScope updated(m_bUpdated, m_nWritersRunning);
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    auto it = m_dataIndex.find(key);
    if (it == m_dataIndex.end())
        return;
    const DataPtr stored = it->second.data;
    _removeData(stored);
}

void IBaseHpfTableModel::relocateData(int row)
{
    CUpdatedScope updated(m_bUpdated, m_nWritersRunning);
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    _relocateData(row);
}

// Forgets the rows and restarts the sequence numbers. Filters, sort column, delegates and the
// choice of summed columns stay, so rows added later are filtered and sorted as before.
void IBaseHpfTableModel::clear()
{
    CUpdatedScope updated(m_bUpdated, m_nWritersRunning);
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    // The lists are emptied before the index because they point at entries the index holds.
    m_visibleDatas.clear();
    m_allDatas.clear();
    m_dataIndex.clear();
    // Sets the sums to zero but keeps their columns enabled.
    _resetStatMap();
    m_nNextSeq = 0;
    // An empty list is in order by definition, whatever state it was in before.
    m_bVisibleOrdered = true;
    m_bAllOrdered = true;
}

// Changes the visible list alone. The all list keeps its order, so the next rebuild from all rows,
// as filterColumn or clearFilter does, replaces the manual order.
void IBaseHpfTableModel::exchangeRowIndex(int from, int to)
{
    CUpdatedScope updated(m_bUpdated, m_nWritersRunning);
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    const int size = m_visibleDatas.size();
    // Leaves before the ordered flag is touched: a call that moves nothing must not make later
    // searches slower.
    if (from < 0 || from >= size || to < 0 || to >= size || from == to)
        return;
    m_visibleDatas.move(from, to);
    // A manual order: searches fall back to identity until the next sort.
    m_bVisibleOrdered = false;
}

void IBaseHpfTableModel::setColumnDelegate(int columnID, CBaseTableColumnWidgetDelegate* delegate)
{
    CUpdatedScope updated(m_bUpdated, m_nWritersRunning);
    // Row lock first (the one order of the two locks), so the sort state can
    // note that the sort column now reads other values.
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    {
        boost::unique_lock<boost::shared_mutex> delegateLock(m_delegateMutex);
        m_columnDelegates.insert(columnID, delegate);
        // Counts map entries, null delegates included. columnDelegate() reads it to skip the
        // delegate lock while the map is empty, and the release store pairs with its acquire load.
        m_nDelegateEntries.store(m_columnDelegates.size(), std::memory_order_release);
    }
    // Rows are not sorted again here; the lists are just marked as out of order. A list of 0 or 1
    // row stays in order under any values.
    if (m_pAllCompareTraits->columnID() == columnID) {
        m_bVisibleOrdered = m_visibleDatas.size() <= 1;
        m_bAllOrdered = m_allDatas.size() <= 1;
    }
}

// Three cases: a visible key is handled as an update and keeps its sequence number, an unknown key
// gets a new entry, and a known but hidden key gets the new record and a new number.
void IBaseHpfTableModel::_addData(const DataPtr& data)
{
    if (!data)
        return;
    // The key is read once and kept, since the index look-up, the new entry and the log line all
    // need it.
    const QString key = data->getKey();
    auto it = m_dataIndex.find(key);
    if (it != m_dataIndex.end() && it->second.visible) {
        _updateData(data);
        return;
    }
    noteRecord(data.get());
    data->m_nSeq = m_nNextSeq++;
    if (it == m_dataIndex.end()) {
        // The entry is built in place because its atomic hints can be neither copied nor moved. It
        // must be in the index before the filter test below, which admits a record only if the
        // index stores it for its key.
        CHpfRowEntry* entry = &m_dataIndex.emplace(std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple(data)).first->second;
        _testAddDataToVisible(data, false, true);
        insertIntoAll(entry, boundAll());
        return;
    }
    // A known hidden key comes back with a new sequence number.
    CHpfRowEntry* entry = &it->second;
    // Bound after noteRecord(), so a first tree row is compared by the tree rule from the start.
    const Bound cmp = boundAll();
    const int idx = findEntry(m_allDatas, m_bAllOrdered, cmp, entry); // by the old record
    // From here on a search would compare the new values and could look in the wrong part of the
    // list, hence the find one line earlier.
    entry->data = data;
    _testAddDataToVisible(data, false, true);
    // The entry was in no place of the all list, so it is inserted like a new row.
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
        // The entry already holds the new record, so only its neighbours decide whether it has to
        // move from idx.
        relocate(m_allDatas, m_bAllOrdered, idx, cmp);
    }
    HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : idxAll = %4%, all_size = %5%, cover.")
                  % this % toStd(key) % data->m_nSeq % idx % m_allDatas.size());
}

// Replaces the record of a known key and ignores an unknown one. A visible row is not put to the
// filters again and stays visible whatever its new values; a hidden row is tested and may appear.
void IBaseHpfTableModel::_updateData(const DataPtr& data)
{
    if (!data)
        return;
    const QString key = data->getKey();
    auto it = m_dataIndex.find(key);
    if (it == m_dataIndex.end()) {
        HPF_MODEL_LOG(boost::format("[Model] [%1%] [UPDATE] key = %2%, seq = %3% : <all %4%> idxAll = %5%, "
                                    "all_size = %6%, <%7%> idx = %8%, size = %9%")
                      % this % toStd(key) % data->m_nSeq % "FAIL" % -1 % m_allDatas.size() % "FAIL" % -1
                      % m_visibleDatas.size());
        return;
    }
    noteRecord(data.get());
    CHpfRowEntry* entry = &it->second;
    // A copy that keeps the old record alive after the entry lets go of it; the sums still need
    // its values.
    const DataPtr old = entry->data;
    // The new record inherits the arrival number, so an update does not change the row's place in
    // sequence order.
    data->m_nSeq = old->m_nSeq;
    const bool wasVisible = entry->visible;
    const Bound allCmp = boundAll();
    const int allSize = m_allDatas.size();
    const int size = m_visibleDatas.size();

    // Same sort values and key: the row keeps its place in both lists, so
    // only the entry changes.
    if (m_nSortColumnID < 0 || allCmp.compare(old.get(), data.get()) == 0) {
        // Has to come before the filter test, which refuses a record that is not the stored one.
        entry->data = data;
        if (wasVisible) {
            // Handing in the stored record again leaves the sums as they are.
            if (old != data)
                _updateStatColumnData(old.get(), data.get());
        } else {
            _testAddDataToVisible(data, false, true);
        }
        // The two searches serve the log line alone, so they run under the same switch.
        if (shouldLog()) {
            const int idxAll = findEntry(m_allDatas, m_bAllOrdered, allCmp, entry);
            const int idx = entry->visible ? findEntry(m_visibleDatas, m_bVisibleOrdered, boundVisible(), entry) : -1;
            HPF_MODEL_LOG(boost::format("[Model] [%1%] [UPDATE] key = %2%, seq = %3% : <all %4%> idxAll = %5%, "
                                        "all_size = %6%, <%7%> idx = %8%, size = %9%")
                          % this % toStd(key) % data->m_nSeq % (idxAll >= 0 ? "pass" : "FAIL") % idxAll % allSize
                          % (idx >= 0 ? "pass" : "FAIL") % idx % size);
        }
        return;
    }

    // Find both places by the old record, then move to the new one.
    const bool mirrored = wasVisible && listsMirrored();
    // Both places are looked up while the entry still holds the old record, which is the one the
    // lists are ordered by.
    const int idxAll = findEntry(m_allDatas, m_bAllOrdered, allCmp, entry);
    int idx = -1;
    if (wasVisible) {
        // Mirrored lists hold the row at the same index, and the comparison with entry confirms it
        // before the second search is saved.
        if (mirrored && idxAll >= 0 && m_visibleDatas.at(idxAll) == entry)
            idx = idxAll;
        else
            idx = findEntry(m_visibleDatas, m_bVisibleOrdered, boundVisible(), entry);
    }
    // The turning point: places were found by the old record above, and the moves below compare
    // the new one. Until they are done, an ordered list may hold this row out of place.
    entry->data = data;
    // A hidden row is not in the visible list yet, so the insertion search inside the admission
    // test does not meet a misplaced row.
    if (wasVisible)
        _updateStatColumnData(old.get(), data.get());
    else
        _testAddDataToVisible(data, false, true);

    // Stays -1 when the row had no place in the all list, which also rules out the shortcut for
    // the visible list below.
    int newAll = -1;
    if (idxAll >= 0)
        newAll = relocate(m_allDatas, m_bAllOrdered, idxAll, allCmp);
    else
        insertIntoAll(entry, allCmp);
    if (idx >= 0) {
        if (mirrored && idx == idxAll && newAll >= 0) {
            // Both lists held the same rows in the same order, so the new index in one is right
            // for the other. A row that went from 5 to 2 in the all list goes from 5 to 2 here
            // without a search.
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

// Takes the row out of the sums, both lists and the index. Nothing changes for a null record, an
// unknown key or a record that does not stand for the stored one.
void IBaseHpfTableModel::_removeData(const DataPtr& data)
{
    if (!data)
        return;
    const QString key = data->getKey();
    auto it = m_dataIndex.find(key);
    if (it == m_dataIndex.end())
        return;
    CHpfRowEntry* entry = &it->second;
    // Keeps the record alive past the erase below; the sums and the last log line read it.
    const DataPtr stored = entry->data;
    const Bound allCmp = boundAll();
    // A caller's record removes the row only when it stands for the stored one.
    if (stored != data && allCmp.compare(stored.get(), data.get()) != 0) {
        HPF_MODEL_LOG(boost::format("[Model] [%1%] [REMOVE] key = %2%, seq = %3% : <all %4%> idxAll = %5%, "
                                    "all_size = %6%, <%7%> idx = %8%, size = %9%")
                      % this % toStd(key) % data->m_nSeq % "FAIL" % -1 % m_allDatas.size() % "FAIL" % -1
                      % m_visibleDatas.size());
        return;
    }
    const int size = m_visibleDatas.size();
    const int allSize = m_allDatas.size();
    // Worked out before any removal, since the answer depends on both lists having the same size.
    const bool mirrored = entry->visible && listsMirrored();
    const int idxAll = findEntry(m_allDatas, m_bAllOrdered, allCmp, entry);
    int idx = -1;
    if (entry->visible) {
        if (mirrored && idxAll >= 0 && m_visibleDatas.at(idxAll) == entry)
            idx = idxAll;
        else
            idx = findEntry(m_visibleDatas, m_bVisibleOrdered, boundVisible(), entry);
        // The sums change only along with a real removal from the visible list, so a row cannot be
        // subtracted without having been listed.
        if (idx >= 0) {
            m_visibleDatas.removeAt(idx);
            // The stored values are what the sums hold.
            statAdd(stored.get(), -1);
        }
    }
    if (idxAll >= 0)
        m_allDatas.removeAt(idxAll);
    // Last of all, because erasing frees the entry that both lists pointed to.
    m_dataIndex.erase(it);
    HPF_MODEL_LOG(boost::format("[Model] [%1%] [REMOVE] key = %2%, seq = %3% : <all %4%> idxAll = %5%, "
                                "all_size = %6%, <%7%> idx = %8%, size = %9%")
                  % this % toStd(key) % stored->m_nSeq % (idxAll >= 0 ? "pass" : "FAIL") % idxAll % allSize
                  % (idx >= 0 ? "pass" : "FAIL") % idx % size);
}

namespace {

// Puts entries sorted by cmp into a list ordered by it: one binary insert
// each for a few rows, a single merge pass for many.
void mergeSorted(CHpfRowSequence& list, const std::vector<CHpfRowEntry*>& rows, const Bound& cmp,
                 const std::function<int(const CHpfRowSequence&, IBaseHpfTableData*)>& insertIndex)
{
    if (rows.empty())
        return;
    // Finds the smallest logN, at least 1, with 2^logN not below n + 1: roughly the comparisons of
    // one binary search.
    const size_t n = static_cast<size_t>(list.size());
    size_t logN = 1;
    while ((size_t(1) << logN) < n + 1)
        ++logN;
    // For a list of 1000 rows logN is 10, so up to 24 new rows are inserted one by one (24 * 40 =
    // 960 is below 1000), and from 25 on the whole list is merged.
    if (rows.size() * logN * 4 < n) {
        // Each search sees the rows inserted before it, so the indexes fit the list as it grows.
        for (CHpfRowEntry* row : rows)
            list.insert(insertIndex(list, row->data.get()), row);
        return;
    }
    std::vector<CHpfRowEntry*> current = list.toVector();
    std::vector<CHpfRowEntry*> merged;
    merged.reserve(current.size() + rows.size());
    // std::merge takes the list's own row first when two compare equal.
    std::merge(current.begin(), current.end(), rows.begin(), rows.end(), std::back_inserter(merged),
               [&cmp](CHpfRowEntry* a, CHpfRowEntry* b) { return cmp.compare(a->data.get(), b->data.get()) < 0; });
    list.assign(std::move(merged));
}

} // namespace

// Applies a batch in two parts: known keys are updated in the loop, new keys are collected and
// placed together afterwards. Placing them in one go allows one sort and one merge in place of a
// search per row.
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
        auto it = m_dataIndex.find(key);
        if (it != m_dataIndex.end()) {
            CHpfRowEntry* entry = &it->second;
            // The hint doubles as a marker here. If a batch brings a new key K twice, the second
            // record replaces the first in the entry and takes over its sequence number, and fresh
            // still lists K once. Such an entry is in no list, so _updateData would look for it in
            // vain.
            if (entry->allHint.load(std::memory_order_relaxed) == -2) {
                data->m_nSeq = entry->data->m_nSeq;
                entry->data = data;
            } else {
                _updateData(data);
            }
            continue;
        }
        // Done before the comparisons are bound further down, so tree rows in this batch are
        // already known to them.
        noteRecord(data.get());
        data->m_nSeq = m_nNextSeq++;
        CHpfRowEntry* entry = &m_dataIndex.emplace(std::piecewise_construct, std::forward_as_tuple(key),
                                                  std::forward_as_tuple(data)).first->second;
        entry->allHint.store(-2, std::memory_order_relaxed); // new to this batch, in no list yet
        fresh.push_back(entry);
    }
    // The marker must not outlive the loop: a later batch would take the key for an unplaced one
    // and skip _updateData for it.
    for (CHpfRowEntry* entry : fresh)
        entry->allHint.store(-1, std::memory_order_relaxed);
    // Only known keys came in. Their rows were moved one by one, so a sort is needed only if a
    // list was already marked as out of order.
    if (fresh.empty()) {
        if (m_nSortColumnID >= 0 && (!m_bAllOrdered || !m_bVisibleOrdered))
            sortLists();
        return;
    }

    // New rows go through the filters like any other new row.
    const CBoundFilter filters(*this);
    // Kept in the order of fresh, so in the sorted branch it comes out sorted without a second
    // sort.
    std::vector<CHpfRowEntry*> admitted;
    admitted.reserve(fresh.size());
    if (m_nSortColumnID < 0) {
        // Read once, so that the whole batch goes to the same end of both lists.
        const bool ascending = defaultSeqAscending();
        for (CHpfRowEntry* entry : fresh) {
            if (ascending)
                m_allDatas.append(entry);
            else
                m_allDatas.prepend(entry);
            // Filters are bound once for the batch, whereas _testData would bind them again for
            // each row.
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
        // mergeSorted needs its rows sorted by the same comparison as the list.
        sortEntries(fresh, allCmp);
        for (CHpfRowEntry* entry : fresh)
            if (filters.isEmpty() || filters.test(entry->data.get()))
                admitted.push_back(entry);
        // Passes the list's ordered flag on, so single inserts use the quick lower bound when they
        // can.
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
    // These rows did not go through admit(), so the flag and the sums are brought into line with
    // the visible list here.
    for (CHpfRowEntry* entry : admitted) {
        entry->visible = true;
        statAdd(entry->data.get(), +1);
    }
    // The batch ends sorted, inside the same lock.
    if (m_nSortColumnID >= 0 && (!m_bAllOrdered || !m_bVisibleOrdered))
        sortLists();
}

// The caller must have stored the record in its entry first; otherwise the look-up refuses it even
// if it passes the filters.
bool IBaseHpfTableModel::_testAddDataToVisible(DataPtr data, bool forceAppend, bool addStat)
{
    if (!data)
        return false;
    if (!_testData(data.get())) {
        HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : filter not passed.") % this
                      % toStd(data->getKey()) % data->m_nSeq);
        return false;
    }
    auto it = m_dataIndex.find(data->getKey());
    // Only the stored record of a key can be visible.
    if (it == m_dataIndex.end() || it->second.data != data)
        return false;
    return admit(&it->second, forceAppend, addStat);
}

void IBaseHpfTableModel::setData(DataPtr data, bool append)
{
    if (!data)
        return;
    // Like _testAddDataToVisible but without asking the filters, so a row they would hide can be
    // made visible. An outdated record of the key is ignored.
    auto it = m_dataIndex.find(data->getKey());
    if (it != m_dataIndex.end() && it->second.data == data)
        admit(&it->second, append, true);
}

void IBaseHpfTableModel::addDataToVisible(DataPtr data, bool append)
{
    // Tests the filters first, then admits through setData, which adds the row to the sums.
    if (data && _testData(data.get()))
        setData(data, append);
}

bool IBaseHpfTableModel::_testData(IBaseHpfTableData* data) const
{
    // With no filters set, the cost of building a CBoundFilter is saved. With filters, each call
    // builds one, so loops over many rows bind their own once.
    if (m_columnFilters.isEmpty() && m_rangeFilters.isEmpty() && m_delegateFilters.isEmpty()
        && m_delegateRangeFilters.isEmpty())
        return true;
    return CBoundFilter(*this).test(data);
}

void IBaseHpfTableModel::_relocateData(int row)
{
    if (row < 0 || row >= m_visibleDatas.size())
        return;
    // Moves the row in the visible list only; the all list has its own counterpart,
    // _relocateAllData.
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
    // Index checks are left to needRelocate, which answers false for a bad index.
    return needRelocate(m_visibleDatas, row, boundVisible());
}

bool IBaseHpfTableModel::_needAllDataRelocate(int allIndex) const
{
    return needRelocate(m_allDatas, allIndex, boundAll());
}

// --- filters --------------------------------------------------------------

bool IBaseHpfTableModel::_testDataImpl(QMap<int, QPair<EFilterType, QSet<QString>>>::const_iterator entry,
                                       QString text) const
{
    // Prepares the members on each call, which suits a single test; CBoundFilter keeps them for a
    // whole pass. Both end in valueTest, so the answers agree.
    QVector<QString> members, upperMembers;
    splitMembers(entry.value().second, members, upperMembers);
    return valueTest(entry.value().first, entry.value().second, members, upperMembers, text);
}

bool IBaseHpfTableModel::filter(const QString& text, const RangeFilterPtr& range) const
{
    // No range record and a record with everything selected both pass, before the text is looked
    // at.
    if (!range)
        return true;
    if (range->m_bSelectedAll)
        return true;
    bool c1, c2;
    if (range->m_filterType == RFT_NUMBER) {
        c1 = checkConditionNumber(text, range->m_dir1, range->m_qsCondition1);
        c2 = checkConditionNumber(text, range->m_dir2, range->m_qsCondition2);
    } else {
        c1 = checkConditionString(text, range->m_dir1, range->m_qsCondition1, range->m_bUpperLower1);
        c2 = checkConditionString(text, range->m_dir2, range->m_qsCondition2, range->m_bUpperLower2);
    }
    // An empty condition has come back as true by now; joinConditions sorts out what that means
    // under "or".
    return joinConditions(*range, c1, c2);
}

bool IBaseHpfTableModel::checkConditionString(const QString& text, const EDirectionType& dir,
                                              const QString& condition, bool upperLower) const
{
    return stringCondition(text, dir, condition, upperLower);
}

bool IBaseHpfTableModel::checkConditionNumber(const QString& text, const EDirectionType& dir,
                                              const QString& condition) const
{
    // Answered before the text is parsed, so a cell such as "-" passes an empty condition.
    if (condition.isEmpty())
        return true;
    double value = 0.0, operand = 0.0;
    // A cell or an operand that is not a number fails in all directions, not-equal included.
    if (!parseNumber(text, value) || !parseNumber(condition, operand))
        return false;
    return numberDirection(value - operand, dir);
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
    // Bound after the caller has stored the changed filters. The candidates' order becomes the
    // visible order, so the caller also has to settle m_bVisibleOrdered.
    const CBoundFilter filters(*this);
    std::vector<CHpfRowEntry*> visible;
    visible.reserve(candidates.size());
    const size_t n = candidates.size();
    // The entry is fetched 16 rows ahead and its record 8 rows ahead: the record's address is read
    // from the entry, which should have arrived by then.
    for (size_t i = 0; i < n; ++i) {
        // The rows are visited in sort order, scattered in memory: fetch ahead.
        if (i + 16 < n)
            __builtin_prefetch(candidates[i + 16]);
        if (i + 8 < n)
            __builtin_prefetch(candidates[i + 8]->data.get());
        CHpfRowEntry* entry = candidates[i];
        // Written for failing rows too, which is what clears the flag of a row that was visible
        // before.
        entry->visible = filters.isEmpty() || filters.test(entry->data.get());
        if (entry->visible)
            visible.push_back(entry);
    }
    finishRebuild(std::move(visible), candidates);
}

// Expects the sums at zero and the flags set, as rebuildVisible leaves them. The candidates are
// needed for the log lines only.
void IBaseHpfTableModel::finishRebuild(std::vector<CHpfRowEntry*>&& visible,
                                       const std::vector<CHpfRowEntry*>& candidates)
{
    if (!m_statColumns.empty())
        for (CHpfRowEntry* entry : visible)
            statAdd(entry->data.get(), +1);
    if (shouldLog()) {
        for (CHpfRowEntry* entry : candidates) {
            IBaseHpfTableData* data = entry->data.get();
            if (entry->visible)
                HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : append.") % this
                              % toStd(data->getKey()) % data->m_nSeq);
            else
                HPF_MODEL_LOG(boost::format("[Model] [%1%] [ADD] key = %2%, seq = %3% : filter not passed.") % this
                              % toStd(data->getKey()) % data->m_nSeq);
        }
    }
    // Comes last because the vector is moved from and the sums above still read it.
    m_visibleDatas.assign(std::move(visible));
}

// The column's entry may sit in the other map if its delegate changed since
// it was set: drop it from both, then file it by the delegate it has now.
void IBaseHpfTableModel::storeValueFilter(int columnID, const QPair<EFilterType, QSet<QString>>& filter)
{
    m_columnFilters.remove(columnID);
    m_delegateFilters.remove(columnID);
    // An empty set stores nothing, so after the two removals the column has no value filter,
    // whatever the filter type.
    if (!filter.second.isEmpty())
        (columnDelegate(columnID) ? m_delegateFilters : m_columnFilters).insert(columnID, filter);
}

void IBaseHpfTableModel::storeRangeFilter(int columnID, const RangeFilterPtr& range)
{
    m_rangeFilters.remove(columnID);
    m_delegateRangeFilters.remove(columnID);
    // A null record, or one with no conditions and not everything selected, means no range filter.
    // What is kept is a copy, so the caller may go on changing its own record without reaching the
    // model's.
    if (!range || (!range->m_bSelectedAll && range->m_qsCondition1.isEmpty() && range->m_qsCondition2.isEmpty()))
        return;
    (columnDelegate(columnID) ? m_delegateRangeFilters : m_rangeFilters)
        .insert(columnID, RangeFilterPtr(new CRangeFilterData(*range)));
}

void IBaseHpfTableModel::applyValueFilter(int columnID, const QPair<EFilterType, QSet<QString>>& filter,
                                          bool allRows)
{
    CUpdatedScope updated(m_bUpdated, m_nWritersRunning);
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    storeValueFilter(columnID, filter);
    // A rebuild from all rows gives the visible list the order of the all list, so it also takes
    // over that list's ordered flag.
    if (allRows) {
        rebuildVisible(m_allDatas.toVector());
        m_bVisibleOrdered = m_bAllOrdered;
    } else {
        // Only rows visible now are tested, so this can hide rows but not bring any back. Their
        // order does not change, and neither does the flag.
        rebuildVisible(m_visibleDatas.toVector());
    }
}

void IBaseHpfTableModel::filterColumn(int columnID, QPair<EFilterType, QSet<QString>>& filter)
{
    applyValueFilter(columnID, filter, true);
}

void IBaseHpfTableModel::filterColumnCombin(int columnID, QPair<EFilterType, QSet<QString>>& filter)
{
    applyValueFilter(columnID, filter, false);
}

void IBaseHpfTableModel::filterColumnRange(int columnID, RangeFilterPtr& range,
                                           QPair<EFilterType, QSet<QString>>& filter)
{
    CUpdatedScope updated(m_bUpdated, m_nWritersRunning);
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    // Both filters of the column are set before the single rebuild, so no list is built from one
    // without the other.
    storeRangeFilter(columnID, range);
    storeValueFilter(columnID, filter);
    rebuildVisible(m_allDatas.toVector());
    m_bVisibleOrdered = m_bAllOrdered;
}

void IBaseHpfTableModel::clearFilter()
{
    CUpdatedScope updated(m_bUpdated, m_nWritersRunning);
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    m_columnFilters.clear();
    m_rangeFilters.clear();
    m_delegateFilters.clear();
    m_delegateRangeFilters.clear();
    // With the maps empty all rows pass, and the sums are built up again from zero over the full
    // list.
    rebuildVisible(m_allDatas.toVector());
    m_bVisibleOrdered = m_bAllOrdered;
}

// --- sorting --------------------------------------------------------------

void IBaseHpfTableModel::setComparatorsSort(int columnID, int order)
{
    // Both comparisons must agree on column and order, or listsMirrored() and the subset step in
    // sortLists() would not hold.
    m_pVisibleCompareTraits->setSortInfo(columnID, order);
    m_pAllCompareTraits->setSortInfo(columnID, order);
}

namespace {

// One row's sort values, fetched once per sort.
struct SortItem
{
    // i carries int and long long values, d carries doubles, and text kinds use neither.
    long long i;
    double d;
    // The row's position before sorting. Items move while rows, keys and texts stay put, so this
    // links an item to its key, its text and its entry.
    int index;
};

enum SortKind
{
    // A column type without a comparison of its own: such rows are ordered by key alone.
    SK_NONE,
    SK_INT,
    SK_LONGLONG,
    SK_DOUBLE,
    SK_DELEGATE_INT,
    SK_DELEGATE_DOUBLE,
    SK_TEXT
};

// Compares instead of subtracting, because a difference of two large values could overflow.
int compareSign(long long x, long long y) { return x < y ? -1 : (x > y ? 1 : 0); }

} // namespace

// Sorts by values fetched once per row where the column type allows, and by the bound comparator
// otherwise. The quick path must give the same order as cmp, because later binary searches run cmp
// over the result.
void IBaseHpfTableModel::sortEntries(std::vector<CHpfRowEntry*>& rows, const Bound& cmp) const
{
    const size_t n = rows.size();

    SortKind kind = SK_NONE;
    // generic selects the full comparator. It is used without a sort column, for string lists from
    // a delegate and for tree rows with a parent.
    bool generic = cmp.columnID < 0;
    if (!generic) {
        if (!cmp.delegate) {
            switch (cmp.type) {
            case QVariant::Int: kind = SK_INT; break;
            case QVariant::LongLong: kind = SK_LONGLONG; break;
            case QVariant::Double: kind = SK_DOUBLE; break;
            case QVariant::String: kind = SK_TEXT; break;
            default: kind = SK_NONE; break;
            }
        } else {
            switch (cmp.type) {
            case QVariant::Int: kind = SK_DELEGATE_INT; break;
            case QVariant::Double: kind = SK_DELEGATE_DOUBLE; break;
            case QVariant::StringList: generic = true; break;
            // The remaining types of a delegate column are sorted by the delegate's text.
            default: kind = SK_TEXT; break;
            }
        }
    }

    std::vector<QString> keys;
    std::vector<QString> texts;
    std::vector<SortItem> items;
    if (!generic) {
        keys.resize(n);
        if (kind == SK_TEXT)
            texts.resize(n);
        items.resize(n);
        const int column = cmp.columnID;
        // One pass of getter calls, n in all, where sorting through the comparator would call
        // getters on each comparison.
        for (size_t k = 0; k < n && !generic; ++k) {
            IBaseHpfTableData* row = rows[k]->data.get();
            // The flag is tested first, so flat tables are spared a virtual call per row. What was
            // collected up to here is simply not used.
            if (m_bTreeRows && row->treeParentRow()) {
                generic = true; // tree rows: the ancestry rule needs the full comparator
                break;
            }
            // Needed for delegate look-ups now and for breaking ties later.
            keys[k] = row->getKey();
            SortItem& item = items[k];
            item.index = static_cast<int>(k);
            item.i = 0;
            item.d = 0.0;
            switch (kind) {
            case SK_INT: item.i = row->getInt(column); break;
            case SK_LONGLONG: item.i = row->getLongLong(column); break;
            case SK_DOUBLE: item.d = row->getDouble(column); break;
            case SK_DELEGATE_INT: item.i = cmp.delegate->getInt(keys[k]); break;
            case SK_DELEGATE_DOUBLE: item.d = cmp.delegate->getDouble(keys[k]); break;
            case SK_TEXT: texts[k] = cmp.delegate ? cmp.delegate->getText(keys[k]) : row->getQString(column); break;
            case SK_NONE: break;
            }
        }
    }

    if (generic) {
        // Stable, so rows that compare equal keep the order they had.
        std::stable_sort(rows.begin(), rows.end(), [&cmp](CHpfRowEntry* a, CHpfRowEntry* b) {
            return cmp.compare(a->data.get(), b->data.get()) < 0;
        });
    } else {
        const int order = cmp.order;
        const bool byPinyin = cmp.byPinyin;
        // Pinyin order of many texts: collation keys made once, not per
        // comparison (below a few ten thousand rows comparing is cheaper).
        // Keys only break ties and are compared when needed.
        std::vector<QCollatorSortKey> textSort;
        // With fewer than 20000 rows, or for other kinds, textSort stays empty, and textCompare
        // must then not touch it.
        const bool sortKeys = byPinyin && kind == SK_TEXT && n >= 20000;
        if (sortKeys) {
            QCollator& collator = hpfChineseCollator();
            textSort.reserve(n);
            for (const QString& text : texts)
                textSort.push_back(collator.sortKey(text));
        }
        auto textCompare = [&](int a, int b) {
            if (sortKeys) {
                // Different texts can have equal collation keys, so those are told apart by the
                // texts themselves before the row key is asked.
                const int r = textSort[a].compare(textSort[b]);
                if (r != 0)
                    return r < 0 ? -1 : 1;
                return compareKeysLengthFirst(texts[a], texts[b]);
            }
            return compareHpfTexts(texts[a], texts[b], byPinyin);
        };
        auto compareItems = [&](const SortItem& x, const SortItem& y) {
            int r = 0;
            switch (kind) {
            case SK_INT:
                r = compareIntWithSentinel(static_cast<int>(x.i), static_cast<int>(y.i), order);
                break;
            case SK_LONGLONG: r = compareLongLongWithSentinel(x.i, y.i, order); break;
            case SK_DOUBLE: r = compareDoubleWithSentinel(x.d, y.d, order); break;
            case SK_DELEGATE_INT: {
                // INT_MAX marks a missing value and ranks above all numbers. The flip at the end
                // applies to it as well, so missing values come last in ascending order and first
                // in descending.
                const bool nx = x.i == INT_MAX, ny = y.i == INT_MAX;
                r = (nx || ny) ? (nx == ny ? 0 : (nx ? 1 : -1)) : compareSign(x.i, y.i);
                break;
            }
            case SK_DELEGATE_DOUBLE: {
                const bool nx = isDoubleNoValue(x.d), ny = isDoubleNoValue(y.d);
                if (nx || ny) {
                    r = nx == ny ? 0 : (nx ? 1 : -1);
                } else {
                    const double diff = x.d - y.d;
                    // Values within 1e-5 of each other count as equal and leave the decision to
                    // the key.
                    r = diff < -1e-5 ? -1 : (diff > 1e-5 ? 1 : 0);
                }
                break;
            }
            case SK_TEXT: r = textCompare(x.index, y.index); break;
            case SK_NONE: break;
            }
            // Equal values are ordered by key, so that rows with different keys have a definite
            // order that a search can find again.
            if (r == 0)
                r = compareHpfTexts(keys[x.index], keys[y.index], byPinyin);
            // Any order other than 0 is descending, and the order by key is reversed along with
            // the values.
            return order != 0 ? -r : r;
        };
        std::stable_sort(items.begin(), items.end(),
                         [&](const SortItem& x, const SortItem& y) { return compareItems(x, y) < 0; });
        std::vector<CHpfRowEntry*> sorted;
        sorted.reserve(n);
        // Turns the sorted items back into entries through the saved positions.
        for (const SortItem& item : items)
            sorted.push_back(rows[item.index]);
        rows.swap(sorted);
    }
}

// Sorts by whatever the comparators are set to, so setComparatorsSort has to run first when the
// column changes. With no column the rows return to sequence order.
void IBaseHpfTableModel::sortLists()
{
    std::vector<CHpfRowEntry*> rows = m_allDatas.toVector();
    sortEntries(rows, boundAll());

    // The visible rows are a subset of all rows: their sorted order is the
    // order they take in the sorted all list.
    std::vector<CHpfRowEntry*> visible;
    // Equal sizes mean that all rows are visible, so the sorted list is copied without looking at
    // the flags.
    if (m_visibleDatas.size() == static_cast<int>(rows.size())) {
        visible = rows;
    } else {
        visible.reserve(m_visibleDatas.size());
        for (CHpfRowEntry* row : rows)
            if (row->visible)
                visible.push_back(row);
    }
    // rows is given away here, after the visible list has been taken from it.
    m_allDatas.assign(std::move(rows));
    m_visibleDatas.assign(std::move(visible));
    m_bAllOrdered = true;
    m_bVisibleOrdered = true;
}

void IBaseHpfTableModel::sortByColumnID(int columnID, int order)
{
    CUpdatedScope updated(m_bUpdated, m_nWritersRunning);
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    HPF_MODEL_LOG(boost::format("[Model] [%1%] sort col id = %2%, order = %3%.") % this % columnID % order);
    // All negative ids become -1. Calling this with one sorts the rows back into sequence order,
    // whereas clearSort() leaves them where they are.
    m_nSortColumnID = columnID < 0 ? -1 : columnID;
    m_nSortOrder = order;
    setComparatorsSort(m_nSortColumnID, order);
    sortLists();
}

void IBaseHpfTableModel::clearSort()
{
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    // Rows do not move, and rows added from now on go by their arrival.
    clearSortLocked();
}

void IBaseHpfTableModel::clearSortLocked()
{
    m_nSortColumnID = -1;
    // The rows keep their present order; from now on they are compared by
    // sequence number, so the lists count as out of order unless they were in
    // sequence order already.
    if (m_pAllCompareTraits->columnID() >= 0) {
        // Skipped if the comparators had no column already: the lists may then be in true sequence
        // order, and marking them as out of order would slow later searches for nothing.
        setComparatorsSort(-1, m_nSortOrder);
        m_bAllOrdered = m_allDatas.size() <= 1;
        m_bVisibleOrdered = m_visibleDatas.size() <= 1;
    }
}

// Saves the sort and suspends it; reSortByColumnID() brings it back. In between, new rows are
// placed by arrival instead of being searched into sorted order.
void IBaseHpfTableModel::backupSortColumnID()
{
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    m_nBackupSortColumnID = m_nSortColumnID;
    m_nBackupSortOrder = m_nSortOrder;
    clearSortLocked();
}

void IBaseHpfTableModel::reSortByColumnID()
{
    CUpdatedScope updated(m_bUpdated, m_nWritersRunning);
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    m_nSortColumnID = m_nBackupSortColumnID;
    m_nSortOrder = m_nBackupSortOrder;
    // If no sort was active at the backup there is nothing to sort by, and the rows stay as they
    // are.
    if (m_nSortColumnID < 0)
        return;
    HPF_MODEL_LOG(boost::format("[Model] [%1%] sort col id = %2%, order = %3%.") % this % m_nSortColumnID
                  % m_nSortOrder);
    setComparatorsSort(m_nSortColumnID, m_nSortOrder);
    // Sorts in full, which also places the rows that came in while the sort was suspended.
    sortLists();
}

void IBaseHpfTableModel::setSortByPin(bool byPin)
{
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    // exchange returns the former value, so setting the flag to what it already is leaves the
    // ordered flags alone.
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
    // The sort fields are plain ints written under the exclusive lock, so even this short read
    // takes the shared one.
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    return m_nSortColumnID;
}

int IBaseHpfTableModel::sortOrder() const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    return m_nSortOrder;
}

void IBaseHpfTableModel::setAppendSeq(bool appendSeq)
{
    // The flag can be read without the lock, but it changes what "in order" means for both lists,
    // so it is changed together with their ordered flags.
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    if (m_bAppendSeq.exchange(appendSeq) == appendSeq)
        return;
    // Sequence order reverses.
    if (m_pAllCompareTraits->columnID() < 0) {
        // Rows already present keep their places; the lists are only marked, as 0, 1, 2 is no
        // longer in order once the newest comes first.
        m_bAllOrdered = m_allDatas.size() <= 1;
        m_bVisibleOrdered = m_visibleDatas.size() <= 1;
    }
}

int IBaseHpfTableModel::getStringCompareResult(const QString& a, const QString& b) const
{
    // Needs no row lock, because the pin flag is atomic and the texts are the caller's.
    return compareHpfTexts(a, b, getSortByPin());
}

// --- sums -----------------------------------------------------------------

long long IBaseHpfTableModel::contribution(IBaseHpfTableData* data, int columnID, int type, double* asDouble) const
{
    *asDouble = 0.0;
    // The shown text decides, not the stored value: a cell that displays "-" adds nothing even if
    // its getter would return a number.
    if (data->getDisplayQString(columnID) == QLatin1String("-"))
        return 0;
    switch (type) {
    case QVariant::Int: {
        const int v = data->getInt(columnID);
        // The no-value sentinel must not enter the sum, where it would count as about two billion.
        return v == INT_MAX ? 0 : v;
    }
    case QVariant::LongLong: {
        const long long v = data->getLongLong(columnID);
        return v == LLONG_MAX ? 0 : v;
    }
    case QVariant::Double: {
        const double v = data->getDouble(columnID);
        *asDouble = isDoubleNoValue(v) ? 0.0 : v;
        // Doubles travel through asDouble, and the returned integer part is 0.
        return 0;
    }
    default:
        return 0;
    }
}

// Adds a row to all enabled sums or takes it out, with sign +1 or -1. Removal must be given the
// record that was added, or an amount would be left behind.
void IBaseHpfTableModel::statAdd(IBaseHpfTableData* data, int sign)
{
    for (auto& entry : m_statColumns) {
        const int type = getColumnDataType(entry.first);
        double d = 0.0;
        const long long v = contribution(data, entry.first, type, &d);
        // Double columns use d; int and long long columns share the 64-bit ll, so many int values
        // can be added without leaving its range soon.
        if (type == QVariant::Double)
            entry.second.d += sign * d;
        else if (type == QVariant::Int || type == QVariant::LongLong)
            entry.second.ll += sign * v;
    }
}

void IBaseHpfTableModel::_addStatColumnData(IBaseHpfTableData* data)
{
    if (data)
        statAdd(data, +1);
}

void IBaseHpfTableModel::_removeStatColumnData(IBaseHpfTableData* data)
{
    if (data)
        statAdd(data, -1);
}

// Applies the difference between two records of one visible row. For a hidden row it must not be
// called, as that row's old value is not in the sums.
void IBaseHpfTableModel::_updateStatColumnData(IBaseHpfTableData* oldData, IBaseHpfTableData* newData)
{
    if (!oldData || !newData)
        return;
    for (auto& entry : m_statColumns) {
        const int column = entry.first;
        const int type = getColumnDataType(column);
        if (type != QVariant::Int && type != QVariant::LongLong && type != QVariant::Double)
            continue;
        // A side that shows "-" counts as 0, so a row can enter or leave the sum.
        double oldD = 0.0, newD = 0.0;
        // If the old cell showed 10 and the new one shows "-", the change is 0 - 10 and the row
        // leaves the sum; the other way round it enters with its full value.
        const long long oldV = contribution(oldData, column, type, &oldD);
        const long long newV = contribution(newData, column, type, &newD);
        if (type == QVariant::Double) {
            entry.second.d += newD - oldD;
            // The record's own extra amount counts only when both cells show a value. From 10 to
            // 12 with an extra of 0.5, the sum grows by 2.5.
            if (oldData->getDisplayQString(column) != QLatin1String("-")
                && newData->getDisplayQString(column) != QLatin1String("-"))
                entry.second.d += newData->getChangedValue(column);
        } else {
            entry.second.ll += newV - oldV;
        }
    }
}

void IBaseHpfTableModel::_resetStatMap()
{
    // The columns stay enabled; _clearStatMap() below drops the columns themselves, after which
    // nothing is summed until they are enabled again.
    for (auto& entry : m_statColumns)
        entry.second = CStatSum();
}

void IBaseHpfTableModel::_clearStatMap()
{
    m_statColumns.clear();
}

void IBaseHpfTableModel::setColumnStatEnable(int columnID, bool enable)
{
    CUpdatedScope updated(m_bUpdated, m_nWritersRunning);
    WriteLock lock(m_dataMutex, m_nReadersWaiting);
    if (!enable) {
        m_statColumns.erase(columnID);
        return;
    }
    // Enabling a column twice keeps its running sum and saves a pass over the rows.
    if (m_statColumns.count(columnID))
        return;
    // Starts at the sum of the rows visible now.
    CStatSum sum;
    const int type = getColumnDataType(columnID);
    // The same contribution() as in statAdd, so that later removals take off exactly what is
    // counted here.
    m_visibleDatas.forEach([&](CHpfRowEntry* row) {
        double d = 0.0;
        const long long v = contribution(row->data.get(), columnID, type, &d);
        sum.ll += v;
        sum.d += d;
    });
    // The column joins the map with its sum complete, and from then on statAdd keeps it up to
    // date.
    m_statColumns[columnID] = sum;
}

double IBaseHpfTableModel::getStatColumnDouble(int columnID) const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    auto it = m_statColumns.find(columnID);
    // DBL_MAX is the no-value answer for a column that is not enabled or not of type double. The
    // const_cast is needed because the host's getColumnDataType is not a const method.
    if (it == m_statColumns.end() || const_cast<IBaseHpfTableModel*>(this)->getColumnDataType(columnID) != QVariant::Double)
        return DBL_MAX;
    return it->second.d;
}

int IBaseHpfTableModel::getStatColumnInt(int columnID) const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    auto it = m_statColumns.find(columnID);
    if (it == m_statColumns.end() || const_cast<IBaseHpfTableModel*>(this)->getColumnDataType(columnID) != QVariant::Int)
        return INT_MAX;
    // The sum is kept in 64 bits and narrowed here. Two rows of 2000000000 add up to 4000000000,
    // which does not fit an int; getStatColumnLongLong also answers for int columns and gives it
    // whole.
    return static_cast<int>(it->second.ll);
}

long long IBaseHpfTableModel::getStatColumnLongLong(int columnID) const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    auto it = m_statColumns.find(columnID);
    if (it == m_statColumns.end())
        return LLONG_MAX;
    const int type = const_cast<IBaseHpfTableModel*>(this)->getColumnDataType(columnID);
    if (type != QVariant::LongLong && type != QVariant::Int)
        return LLONG_MAX;
    return it->second.ll;
}

// --- readers --------------------------------------------------------------

IBaseHpfTableModel::DataPtr IBaseHpfTableModel::_getData(int row) const
{
    // Returns a shared pointer, so a caller can go on using the record after the lock is gone,
    // even if the row is replaced or removed meanwhile.
    return row >= 0 && row < m_visibleDatas.size() ? m_visibleDatas.at(row)->data : m_nullData;
}

IBaseHpfTableModel::DataPtr IBaseHpfTableModel::_getDataByKey(const QString& key) const
{
    auto it = m_dataIndex.find(key);
    return it != m_dataIndex.end() ? it->second.data : m_nullData;
}

IBaseHpfTableModel::DataPtr IBaseHpfTableModel::_getDataFromAll(int allIndex) const
{
    // The index counts hidden rows too, so it is not interchangeable with a visible row index.
    return allIndex >= 0 && allIndex < m_allDatas.size() ? m_allDatas.at(allIndex)->data : m_nullData;
}

// Takes a record that need not be the stored one. It is found if it sorts to the same place and
// its key belongs to the entry there.
int IBaseHpfTableModel::_getDataIndex(const DataPtr& data) const
{
    if (!data || m_visibleDatas.isEmpty())
        return -1;
    auto it = m_dataIndex.find(data->getKey());
    // Hidden rows are sorted out here, before a search that could not find them.
    if (it == m_dataIndex.end() || !it->second.visible)
        return -1;
    const CHpfRowEntry* entry = &it->second;
    const int i = binarySearch(m_visibleDatas, m_bVisibleOrdered, data.get(), boundVisible(), BSBM_EXACT);
    // An equal comparison must also lead to the entry of this key. If it does not, only the stored
    // record itself is worth the scan that follows.
    if (i >= 0 && m_visibleDatas.at(i) == entry)
        return i;
    // The stored record itself is found by identity in a list out of order.
    return entry->data == data ? m_visibleDatas.indexOfPointer(entry) : -1;
}

int IBaseHpfTableModel::_getDataInsertIndex(const DataPtr& data) const
{
    if (!data)
        return -1;
    // Tells where the record would go under the present sort; nothing is inserted, and whether the
    // record would pass the filters is not considered.
    return binarySearch(m_visibleDatas, m_bVisibleOrdered, data.get(), boundVisible(), BSBM_INSERT_INDEX);
}

int IBaseHpfTableModel::_getAllDataIndex(const DataPtr& data) const
{
    if (!data || m_allDatas.isEmpty())
        return -1;
    auto it = m_dataIndex.find(data->getKey());
    if (it == m_dataIndex.end())
        return -1;
    const CHpfRowEntry* entry = &it->second;
    // The same steps as _getDataIndex over the all list, without the visibility check, since
    // hidden rows are listed here too.
    const int i = binarySearch(m_allDatas, m_bAllOrdered, data.get(), boundAll(), BSBM_EXACT);
    if (i >= 0 && m_allDatas.at(i) == entry)
        return i;
    return entry->data == data ? m_allDatas.indexOfPointer(entry) : -1;
}

int IBaseHpfTableModel::_getAllDataIndexByKey(const QString& key) const
{
    auto it = m_dataIndex.find(key);
    if (it == m_dataIndex.end())
        return -1;
    // The cast is needed because findEntry stores the index it found in the entry's hint, which is
    // atomic and may be written under a shared lock.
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
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    return _getData(row);
}

IBaseHpfTableModel::DataPtr IBaseHpfTableModel::getDataByKey(const QString& key)
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    return _getDataByKey(key);
}

int IBaseHpfTableModel::getDataIndex(const DataPtr& data) const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    return _getDataIndex(data);
}

int IBaseHpfTableModel::getDataIndexByKey(const QString& key) const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    auto it = m_dataIndex.find(key);
    if (it == m_dataIndex.end() || !it->second.visible)
        return -1;
    // The hint makes repeated look-ups of an unmoved row a single comparison, with no search.
    return findEntry(m_visibleDatas, m_bVisibleOrdered, boundVisible(), const_cast<CHpfRowEntry*>(&it->second));
}

QString IBaseHpfTableModel::getDataKeyByIndex(int row)
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    const DataPtr data = _getData(row);
    // An empty string stands for a row index that does not exist.
    return data ? data->getKey() : QString();
}

void IBaseHpfTableModel::getDatas(QList<DataPtr>& out) const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    // The caller's list is replaced, not added to. The records are shared with the model, so the
    // list is a snapshot that later updates do not alter.
    out.clear();
    out.reserve(m_visibleDatas.size());
    m_visibleDatas.forEach([&out](CHpfRowEntry* entry) { out.append(entry->data); });
}

void IBaseHpfTableModel::getDatas(int first, int count, QList<DataPtr>& out) const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    out.clear();
    // A negative first cuts rows off the front and does not shift the range: first -2 with count 5
    // ends at 3 and gives rows 0, 1 and 2. A negative count gives none.
    const int begin = std::max(0, first);
    // 64 bits: a count of INT_MAX ("to the end") must not wrap.
    const int end = static_cast<int>(
        std::min<qint64>(m_visibleDatas.size(), static_cast<qint64>(first) + std::max(0, count)));
    for (int i = begin; i < end; ++i)
        out.append(m_visibleDatas.at(i)->data);
}

QList<IBaseHpfTableModel::DataPtr> IBaseHpfTableModel::getAllDatas()
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    QList<DataPtr> out;
    out.reserve(m_allDatas.size());
    m_allDatas.forEach([&out](CHpfRowEntry* entry) { out.append(entry->data); });
    return out;
}

void IBaseHpfTableModel::getVisibleDataKey(QSet<QString>& keys) const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    keys.clear();
    keys.reserve(m_visibleDatas.size());
    // Goes through the whole index, hidden keys included, so the cost follows the number of all
    // rows. The flag must match the visible list for the answer to be right.
    for (const auto& entry : m_dataIndex)
        if (entry.second.visible)
            keys.insert(entry.first);
}

int IBaseHpfTableModel::size() const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    return m_visibleDatas.size();
}

int IBaseHpfTableModel::originalSize() const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    return m_allDatas.size();
}

bool IBaseHpfTableModel::containData(const QString& key) const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    // Answers true for hidden rows as well; getDataIndexByKey tells whether a key is visible.
    return m_dataIndex.count(key) != 0;
}

bool IBaseHpfTableModel::isFlashChange(int row, int columnID) const
{
    // A row in this thread's slice is answered from the slice, even if the model has changed
    // since. An empty record in it counts as no flash.
    if (const DataPtr* record = paintSliceRecord(row))
        return *record && (*record)->isFlashChange(columnID);
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    const DataPtr data = _getData(row);
    return data ? data->isFlashChange(columnID) : false;
}

QString IBaseHpfTableModel::getDisplayQString(int row, int columnID)
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    // The record's getter runs while the shared lock is held, as in the readers below, so it must
    // not call back into the model.
    const DataPtr data = _getData(row);
    return data ? data->getDisplayQString(columnID) : QString();
}

QString IBaseHpfTableModel::getQString(int row, int columnID)
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    const DataPtr data = _getData(row);
    return data ? data->getQString(columnID) : QString();
}

int IBaseHpfTableModel::getInt(int row, int columnID) const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    const DataPtr data = _getData(row);
    // A row that does not exist gives the same sentinel as a cell without a value, so callers need
    // one check for both. The double and long long readers do likewise.
    return data ? data->getInt(columnID) : INT_MAX;
}

double IBaseHpfTableModel::getDouble(int row, int columnID) const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    const DataPtr data = _getData(row);
    return data ? data->getDouble(columnID) : DBL_MAX;
}

long long IBaseHpfTableModel::getLongLong(int row, int columnID) const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    const DataPtr data = _getData(row);
    return data ? data->getLongLong(columnID) : LLONG_MAX;
}

const QColor* IBaseHpfTableModel::getColor(int row, int columnID) const
{
    {
        // The inner block frees the row lock before the theme is asked for the default colour, so
        // lumaret() is not called with the lock held.
        ReadLock lock(m_dataMutex, m_nReadersWaiting);
        const DataPtr data = _getData(row);
        if (data)
            return data->getColor(columnID);
    }
    // The default serves rows that do not exist; an existing row's answer is returned as it is.
    return lumaret()->getColor(QStringLiteral("clr_text_default"));
}

const QColor* IBaseHpfTableModel::getBackgroundColor(int row, int columnID) const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    const DataPtr data = _getData(row);
    // Null means no background, and a row that does not exist gives the same answer.
    return data ? data->getBackgroundColor(columnID) : nullptr;
}

QString IBaseHpfTableModel::getDisplayUnit(int row, int columnID)
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    const DataPtr data = _getData(row);
    return data ? data->getDisplayUnit(columnID) : QString();
}

const QString IBaseHpfTableModel::getItemIconKey(int row, int columnID) const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    const DataPtr data = _getData(row);
    return data ? data->getItemIconKey(columnID) : QString();
}

const QString IBaseHpfTableModel::getItemIconTip(int row, int columnID) const
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    const DataPtr data = _getData(row);
    return data ? data->getItemIconTip(columnID) : QString();
}

QString IBaseHpfTableModel::getDisplayQStringFromAll(int allIndex, int columnID)
{
    ReadLock lock(m_dataMutex, m_nReadersWaiting);
    // Reads through the all list, so texts of rows hidden by a filter can be had as well.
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
    // Gives null both for a column without an entry and for one whose delegate was set to null, so
    // callers have one case to handle.
    CBaseTableColumnWidgetDelegate* delegate = m_columnDelegates.value(columnID, nullptr);
    return delegate;
}

// --- invariants -----------------------------------------------------------

bool IBaseHpfTableModel::_checkInvariants(QString* why, bool checkOrder) const
{
    // Returns false so that a failed check can report and leave in one statement; why may be null.
    auto fail = [why](const QString& text) {
        if (why)
            *why = text;
        return false;
    };
    // Equal counts, no entry listed twice and each listed entry found in the index together prove
    // that list and index hold the same rows.
    if (static_cast<size_t>(m_allDatas.size()) != m_dataIndex.size())
        return fail(QStringLiteral("all list has %1 rows, key index %2").arg(m_allDatas.size()).arg(m_dataIndex.size()));
    std::unordered_set<const CHpfRowEntry*> all;
    bool ok = true;
    QString problem;
    m_allDatas.forEach([&](CHpfRowEntry* entry) {
        // The visit runs on to the end, so after the first problem the remaining rows are passed
        // over and the first message is kept.
        if (!ok)
            return;
        if (!entry->data) {
            ok = false, problem = QStringLiteral("empty record in the all list");
            return;
        }
        // The key comes from the record, so a record whose key changed after it was stored shows
        // up as a mismatch with the index.
        const QString key = entry->data->getKey();
        auto it = m_dataIndex.find(key);
        if (!all.insert(entry).second)
            ok = false, problem = QStringLiteral("key %1 twice in the all list").arg(key);
        else if (it == m_dataIndex.end() || &it->second != entry)
            ok = false, problem = QStringLiteral("key index does not hold the listed entry of %1").arg(key);
    });
    if (!ok)
        return fail(problem);
    // Counted from the index side, so a row marked visible but absent from the visible list is
    // noticed as well.
    size_t visibleFlags = 0;
    for (const auto& entry : m_dataIndex) {
        visibleFlags += entry.second.visible ? 1 : 0;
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
        // Checked in this order so that the message names the first rule broken: listed once, also
        // in the all list, and marked visible.
        if (!visible.insert(entry).second)
            ok = false, problem = QStringLiteral("key %1 twice in the visible list").arg(key);
        else if (!all.count(entry))
            ok = false, problem = QStringLiteral("visible row %1 is not in the all list").arg(key);
        else if (!entry->visible)
            ok = false, problem = QStringLiteral("visible row %1 not marked visible").arg(key);
    });
    if (!ok)
        return fail(problem);
    // Neighbours must be strictly rising under the comparison. A tie fails too, because a search
    // could then stop at either row.
    auto orderHolds = [&](const CHpfRowSequence& list, const Bound& cmp, const char* name) {
        for (int i = 1; i < list.size(); ++i)
            if (cmp.compare(list.at(i - 1)->data.get(), list.at(i)->data.get()) >= 0) {
                problem = QStringLiteral("%1 list out of order at %2").arg(QLatin1String(name)).arg(i);
                return false;
            }
        return true;
    };
    // A list marked as out of order is not tested, since it makes no claim about its order.
    if (checkOrder && m_bAllOrdered && !orderHolds(m_allDatas, boundAll(), "all"))
        return fail(problem);
    if (checkOrder && m_bVisibleOrdered && !orderHolds(m_visibleDatas, boundVisible(), "visible"))
        return fail(problem);
    return true;
}

} // namespace UW
