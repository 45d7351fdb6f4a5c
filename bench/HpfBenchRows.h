/*
 * Makes reproducible quote records and keeps them in two Qt table setups that can be loaded,
 * updated by key, filtered and searched like the model under test. CGenerator builds shared
 * CBenchRow records, and its next() copies one into a replacement that upsert() matches by key.
 * CQ2Model stores records in slots that do not move and sorts a separate vector of slot numbers,
 * which it searches by bisection. CQ1 copies the values into standard items and leaves order and
 * filtering to a proxy. CQ2Model needs setSort() before rows go in; CQ1 sorts inside load().
 */
#pragma once

// Seeded quote rows, their row model and the Qt models the benchmarks
// compare against (Q2, the careful hand-written one, and Q1, an item model
// behind a proxy), shared by the model, memory and paint benchmarks so all
// measure the same records.
#include <algorithm>
#include <climits>
#include <functional>
#include <random>
#include <vector>

#include <QAbstractTableModel>
#include <QColor>
#include <QHash>
#include <QPersistentModelIndex>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QStringList>

#include <boost/make_shared.hpp>

#include "CHpfTableModelCompareTraits.h"
#include "CRangeFilterData.h"
#include "EFilterType.h"
#include "IBaseHighPerformanceTableModel.h"
#include "Pinyin.h"

namespace HpfBench {

using UW::IBaseHpfTableData;
using UW::IBaseHpfTableModel;

enum Column
{
    C_CODE,
    C_NAME,
    C_VOLUME,
    C_AMOUNT,
    C_PRICE,
    C_BID,
    C_ASK,
    C_STATUS,
    C_TEXT1,
    C_TEXT2,
    // Has the value 10, which C_CHANGE then shares; C_MEMO is 11 and PAINT_COLUMN_COUNT 12. A
    // model of COLUMN_COUNT columns therefore ends at C_TEXT2.
    COLUMN_COUNT,
    // Painted boards only: a signed, coloured change and a long memo.
    C_CHANGE = COLUMN_COUNT,
    C_MEMO,
    PAINT_COLUMN_COUNT
};

// Single source of the column types: the comparator's CBenchModel, the alignment in CQ2Model and
// the item values in CQ1 all read it, so a new numeric column has to be added here.
inline QVariant::Type columnType(int column)
{
    switch (column) {
    case C_VOLUME: return QVariant::Int;
    case C_AMOUNT: return QVariant::LongLong;
    case C_PRICE:
    case C_BID:
    case C_ASK:
    case C_CHANGE: return QVariant::Double;
    default: return QVariant::String;
    }
}

class CBenchRow : public IBaseHpfTableData
{
public:
    QString getDisplayQString(int column) override
    {
        switch (column) {
        case C_CODE: return code;
        case C_NAME: return name;
        // INT_MAX marks a missing volume and shows as a dash, while getInt() still returns the raw
        // number.
        case C_VOLUME: return volume == INT_MAX ? QStringLiteral("-") : QString::number(volume);
        case C_AMOUNT: return QString::number(amount);
        case C_PRICE: return QString::number(price, 'f', 2);
        case C_BID: return QString::number(bid, 'f', 2);
        case C_ASK: return QString::number(ask, 'f', 2);
        case C_STATUS: return status;
        case C_TEXT1: return text1;
        case C_CHANGE: return QString::number(change, 'f', 2);
        case C_MEMO: return memo;
        default: return text2;
        }
    }
    QString getQString(int column) override { return getDisplayQString(column); }
    // The column can be ignored because C_VOLUME is the only Int column; getLongLong() relies on
    // the same for C_AMOUNT.
    int getInt(int) override { return volume; }
    double getDouble(int column) override
    {
        // Any column other than bid, ask and change reads as the price.
        return column == C_BID ? bid : (column == C_ASK ? ask : (column == C_CHANGE ? change : price));
    }
    long long getLongLong(int) override { return amount; }
    const QColor* getColor(int column) override
    {
        // Static, so the returned pointers stay valid after the call. A change of exactly zero
        // counts as a rise; a null pointer means the column has no colour of its own.
        static const QColor rise(230, 60, 60), fall(40, 180, 90);
        return column == C_CHANGE ? (change < 0 ? &fall : &rise) : nullptr;
    }
    QString getKey() override { return key; }

    QString key, code, name, status, text1, text2;
    int volume = 0;
    long long amount = 0;
    double price = 0, bid = 0, ask = 0;
    double change = 0;
    QString memo;
};
typedef boost::shared_ptr<CBenchRow> RowPtr;

class CBenchModel : public IBaseHpfTableModel
{
public:
    int getColumnCount() override { return COLUMN_COUNT; }
    QString getColumnHeader(int index) override { return QString::number(index); }
    QVariant::Type getColumnDataType(int column) override { return columnType(column); }
    QString getStatColumnText(int) override { return QString(); }
    bool isColumnFlashChange(int) override { return false; }
    const QColor* getRowBackgroundColor(int) override { return nullptr; }
    tavvik::CFlags<tavvik::EFormatNumberFlag> getColumnFormatFlag(int) override { return {}; }
};

// --- seeded data -------------------------------------------------------------

const char* const kNameChars[] = {"中", "国", "平", "安", "银", "行", "招", "商", "万", "科", "贵", "州", "茅", "台",
                                  "五", "粮", "液", "海", "天", "味", "业", "美", "的", "集", "团", "格", "力", "电",
                                  "器", "长", "江", "证", "券", "北", "方", "华", "创", "阿", "里", "上"};
const char* const kStatus[] = {"已成", "未成", "部成", "已撤"};

struct CGenerator
{
    // The fixed seed makes every new generator produce the same sequence. Adding, dropping or
    // reordering a draw in make() changes all the values drawn after it.
    std::mt19937 rng{20261229};

    int volume()
    {
        // About one volume in twenty is the missing marker; the others lie in 0 to 999999.
        return rng() % 20 == 0 ? INT_MAX : static_cast<int>(rng() % 1000000);
    }

    RowPtr make(int id)
    {
        RowPtr r = boost::make_shared<CBenchRow>();
        // Zero-padded to seven digits, so id 42 gives K0000042. The key is unique per id, unlike
        // the code, which is drawn at random and may repeat.
        r->key = QStringLiteral("K%1").arg(id, 7, 10, QLatin1Char('0'));
        r->code = QStringLiteral("%1").arg(rng() % 1000000, 6, 10, QLatin1Char('0'));
        // Names have two to four characters.
        const int len = 2 + static_cast<int>(rng() % 3);
        for (int i = 0; i < len; ++i)
            r->name += QString::fromUtf8(kNameChars[rng() % (sizeof(kNameChars) / sizeof(kNameChars[0]))]);
        r->volume = volume();
        // Widened before multiplying, since a draw of up to 4,294,967,295 times 1000 does not fit
        // in 32 bits.
        r->amount = static_cast<long long>(rng()) * 1000;
        r->price = (rng() % 100000) / 100.0;
        r->bid = r->price - 0.01;
        r->ask = r->price + 0.01;
        r->status = QString::fromUtf8(kStatus[rng() % 4]);
        r->text1 = QStringLiteral("w%1").arg(rng() % 5000);
        r->text2 = QStringLiteral("note %1").arg(rng() % 100);
        // From the id, not the generator: the model benchmark's rows stay as they were.
        r->change = ((id * 7919) % 2001 - 1000) / 100.0;
        // The prefix takes 13 characters for ids of up to seven digits, so 17 dots fill the memo
        // up to 30.
        r->memo = QStringLiteral("memo %1 ").arg(id, 7, 10, QLatin1Char('0')).leftJustified(30, QLatin1Char('.'));
        return r;
    }

    // A new record of the same key: other price, and a new volume when moving.
    RowPtr next(const RowPtr& old, bool moving)
    {
        // A copy rather than a change in place: the old record keeps the values by which a model
        // has sorted it, and CQ2Model::upsert() needs those to find its row.
        RowPtr r = boost::make_shared<CBenchRow>(*old);
        r->price = old->price + 0.01;
        if (moving)
            r->volume = static_cast<int>(rng() % 1000000);
        return r;
    }
};

// The filters of the benchmark, in the model's terms and as a row test for
// the baselines (the same rules: contains ignores case or matches pinyin
// initials, equal is exact, the range reads numbers).
struct CFilterCase
{
    const char* name;
    int column;
    int type; // EFilterType, or -1 for a range
    QStringList members;
    double rangeMin;
};

// The list is static, so pointers to its cases stay valid until the program ends, as
// CQ2Model::setFilter() requires. By plain text, the first case picks w12, w120 to w129 and w1200
// to w1299, 111 of the 5000 possible texts.
inline const std::vector<CFilterCase>& filterCases()
{
    static const std::vector<CFilterCase> cases = {
        {"FilterContains1", C_TEXT1, UW::FT_CONTAIN, {"w12"}, 0},
        {"FilterContains5Pinyin", C_NAME, UW::FT_CONTAIN, {"ZG", "PA", "GZ", "WK", "CJ"}, 0},
        {"FilterEqual", C_STATUS, UW::FT_EQUAL, {QString::fromUtf8("已成")}, 0},
        {"FilterRange", C_PRICE, -1, {}, 500.0},
    };
    return cases;
}

inline bool memberMatches(const QString& text, const QString& m)
{
    // An empty member stands for empty cells only; without this case it would match everything,
    // because every string contains the empty one.
    return m.isEmpty() ? text.isEmpty() : (text.contains(m, Qt::CaseInsensitive) || Quennet::isInByPy(text, m.toUpper()));
}

inline bool baselineAccepts(const CFilterCase& f, IBaseHpfTableData* row)
{
    const QString text = row->getFilterQString(f.column);
    if (f.type < 0) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        // Text that is not a number fails. The small tolerance absorbs rounding: with a minimum of
        // 500, the text 500.00 passes and 499.99 does not.
        return ok && v - f.rangeMin >= -1e-5;
    }
    if (f.type == UW::FT_EQUAL)
        return f.members.contains(text);
    for (const QString& m : f.members)
        if (memberMatches(text, m))
            return true;
    return false;
}

// --- Q2: the careful hand-written model ------------------------------------------

class CQ2Model : public QAbstractTableModel
{
public:
    explicit CQ2Model(int columns = COLUMN_COUNT)
        : m_traits(&m_types), m_nColumns(columns)
    {
    }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override
    {
        // A flat table: a valid parent is a cell, and cells have no children.
        return parent.isValid() ? 0 : static_cast<int>(m_view.size());
    }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return m_nColumns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return QVariant();
        // Two steps: the view position gives the slot, and the slot gives the record.
        IBaseHpfTableData* row = m_rows[m_view[index.row()]].get();
        switch (role) {
        case Qt::DisplayRole: return row->getDisplayQString(index.column());
        case Qt::ForegroundRole:
            if (const QColor* color = row->getColor(index.column()))
                return *color;
            // An empty value leaves the text colour to the view.
            return QVariant();
        case Qt::TextAlignmentRole:
            return int(columnType(index.column()) == QVariant::String ? Qt::AlignLeft | Qt::AlignVCenter
                                                                       : Qt::AlignRight | Qt::AlignVCenter);
        default: return QVariant();
        }
    }

    // Changes the setting only. The view is neither rebound nor sorted again until setSort() runs.
    void setPinyin(bool byPinyin) { m_types.setSortByPin(byPinyin); }

    void setSort(int column, int order)
    {
        m_traits.setSortInfo(column, order);
        // Has to come before the sort, because less() compares through m_cmp.
        m_cmp = m_traits.bind();
        beginResetModel();
        std::stable_sort(m_view.begin(), m_view.end(), [this](int a, int b) { return less(a, b); });
        endResetModel();
    }

    // Rebuilds the view from all slots, passing over those emptied by remove(). Null lifts the
    // filter; otherwise the case is kept by pointer and must outlive its use here.
    void setFilter(const CFilterCase* filter)
    {
        m_filter = filter;
        beginResetModel();
        m_view.clear();
        for (size_t slot = 0; slot < m_rows.size(); ++slot)
            if (m_rows[slot] && accepts(m_rows[slot].get()))
                m_view.push_back(static_cast<int>(slot));
        std::stable_sort(m_view.begin(), m_view.end(), [this](int a, int b) { return less(a, b); });
        endResetModel();
    }

    // Bulk load: append everything, sort once (inserting one by one into the
    // index vector would be quadratic).
    void load(const std::vector<RowPtr>& rows)
    {
        beginResetModel();
        for (const RowPtr& row : rows) {
            const int slot = static_cast<int>(m_rows.size());
            m_rows.push_back(row);
            // Expects keys that are not loaded yet: the hash holds one slot per key, and a
            // repeated key would point to the last one while both records stayed in the view.
            m_slots.insert(row->key, slot);
            if (accepts(row.get()))
                m_view.push_back(slot);
        }
        std::stable_sort(m_view.begin(), m_view.end(), [this](int a, int b) { return less(a, b); });
        endResetModel();
    }

    void upsert(const RowPtr& row)
    {
        auto it = m_slots.find(row->key);
        if (it == m_slots.end()) {
            int slot;
            // Slots freed by remove() are used first, so steady adding and removing does not
            // lengthen m_rows.
            if (!m_free.empty()) {
                slot = m_free.back();
                m_free.pop_back();
                m_rows[slot] = row;
            } else {
                slot = static_cast<int>(m_rows.size());
                m_rows.push_back(row);
            }
            m_slots.insert(row->key, slot);
            if (accepts(row.get())) {
                // Found before the insertion is announced, as Qt wants the position first and the
                // change between the begin and end calls.
                const int pos = insertPos(row.get());
                beginInsertRows(QModelIndex(), pos, pos);
                m_view.insert(m_view.begin() + pos, slot);
                endInsertRows();
            }
            return;
        }
        const int slot = it.value();
        // Must precede the replacement below: the search compares stored records, and the view is
        // still ordered by the old values.
        const int pos = viewPos(m_rows[slot].get());
        m_rows[slot] = row;
        if (pos < 0)
            return;
        // Comparing with both neighbours is enough to show that the order still holds, which
        // spares the erase and insert when only an unsorted value changed.
        const bool inPlace = (pos == 0 || less(m_view[pos - 1], slot))
            && (pos + 1 >= static_cast<int>(m_view.size()) || less(slot, m_view[pos + 1]));
        if (inPlace) {
            emit dataChanged(index(pos, 0), index(pos, COLUMN_COUNT - 1));
            return;
        }
        // Taken out before searching, since insertPos() bisects and needs the remaining rows to be
        // in order.
        m_view.erase(m_view.begin() + pos);
        const int to = insertPos(row.get());
        m_view.insert(m_view.begin() + to, slot);
        // Qt's move destination is the index before which the row goes.
        const int dest = to > pos ? to + 1 : to;
        // A row going from 2 to 5 has destination 6, one going from 5 to 2 has destination 2. Qt
        // refuses a destination equal to the row or just behind it.
        if (dest != pos && dest != pos + 1) {
            beginMoveRows(QModelIndex(), pos, pos, QModelIndex(), dest);
            endMoveRows();
        }
        emit dataChanged(index(to, 0), index(to, COLUMN_COUNT - 1));
    }

    void remove(const QString& key)
    {
        auto it = m_slots.find(key);
        if (it == m_slots.end())
            return;
        const int slot = it.value();
        // Looked up while the record is still stored, because the search compares and dereferences
        // it.
        const int pos = viewPos(m_rows[slot].get());
        if (pos >= 0) {
            beginRemoveRows(QModelIndex(), pos, pos);
            m_view.erase(m_view.begin() + pos);
            endRemoveRows();
        }
        m_rows[slot].reset();
        // The slot is emptied and kept for reuse instead of erased, so the slot numbers held in
        // m_view and m_slots stay right for the other rows.
        m_free.push_back(slot);
        m_slots.erase(it);
    }

    // Gives -1 both for an unknown key and for a row the filter hides.
    int indexOfKey(const QString& key) const
    {
        auto it = m_slots.find(key);
        return it == m_slots.end() ? -1 : viewPos(m_rows[it.value()].get());
    }

    // Unchecked: pos must be from 0 to rowCount() - 1.
    RowPtr rowAt(int pos) const { return m_rows[m_view[pos]]; }
    // Counts reserved capacity of the slot and view vectors; the key hash, the free list and the
    // records are left out.
    size_t memoryOfStructures() const
    {
        return m_rows.capacity() * sizeof(RowPtr) + m_view.capacity() * sizeof(int);
    }

private:
    bool accepts(IBaseHpfTableData* row) const { return !m_filter || baselineAccepts(*m_filter, row); }
    bool less(int a, int b) const { return m_cmp.compare(m_rows[a].get(), m_rows[b].get()) < 0; }
    // First position whose row does not sort before the given one, or the end. Valid only while
    // m_view is sorted by the current m_cmp.
    int insertPos(IBaseHpfTableData* row) const
    {
        auto it = std::lower_bound(m_view.begin(), m_view.end(), row, [this](int slot, IBaseHpfTableData* r) {
            return m_cmp.compare(m_rows[slot].get(), r) < 0;
        });
        return static_cast<int>(it - m_view.begin());
    }
    int viewPos(IBaseHpfTableData* row) const
    {
        const int pos = insertPos(row);
        // The record is recognised by its address, so the caller must pass the pointer stored in
        // m_rows, not a copy with the same key.
        return pos < static_cast<int>(m_view.size()) && m_rows[m_view[pos]].get() == row ? pos : -1;
    }

    // Declared before m_traits, which receives its address in the constructor, so it is built
    // earlier and destroyed later.
    CBenchModel m_types; // column types for the comparator
    UW::CHpfTableModelCompareTraits m_traits;
    // Bound by setSort(); every sort and search goes through it.
    UW::CHpfTableModelCompareTraits::CBound m_cmp;
    // Indexed by slot; an empty pointer marks a free slot.
    std::vector<RowPtr> m_rows;
    std::vector<int> m_free;
    QHash<QString, int> m_slots;
    // Slots of the accepted rows in display order.
    std::vector<int> m_view;
    const CFilterCase* m_filter = nullptr;
    int m_nColumns;
};

// --- Q1: item model and proxy ------------------------------------------------------

class CQ1Proxy : public QSortFilterProxyModel
{
public:
    // Receives a source row, not a proxy row; while unset, all rows pass.
    std::function<bool(int)> accept;

    // To be called after accept changes, since the proxy cannot notice that by itself.
    void refilter() { invalidateFilter(); }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex&) const override
    {
        return !accept || accept(sourceRow);
    }
};

struct CQ1
{
    QStandardItemModel source{0, COLUMN_COUNT};
    CQ1Proxy proxy;
    // Persistent indexes follow their rows when a removal shifts them, where stored row numbers
    // would go stale.
    QHash<QString, QPersistentModelIndex> keys;

    CQ1()
    {
        proxy.setDynamicSortFilter(true);
    }

    static QList<QStandardItem*> items(const RowPtr& r)
    {
        QList<QStandardItem*> list;
        for (int c = 0; c < COLUMN_COUNT; ++c) {
            QStandardItem* item = new QStandardItem;
            // Stored as a typed value because the proxy sorts on the display role by default: as
            // text, 100 would come before 20.
            item->setData(sortValue(r, c), Qt::DisplayRole);
            list << item;
        }
        return list;
    }
    static QVariant sortValue(const RowPtr& r, int c)
    {
        switch (columnType(c)) {
        case QVariant::Int: return r->volume;
        case QVariant::LongLong: return r->amount;
        case QVariant::Double: return r->getDouble(c);
        default: return r->getDisplayQString(c);
        }
    }

    void load(const std::vector<RowPtr>& rows)
    {
        // Detached while filling, so the proxy does not handle each appended row; it maps and
        // sorts them together once attached again.
        proxy.setSourceModel(nullptr);
        for (const RowPtr& r : rows) {
            source.appendRow(items(r));
            keys.insert(r->key, QPersistentModelIndex(source.index(source.rowCount() - 1, 0)));
        }
        proxy.setSourceModel(&source);
        proxy.sort(C_VOLUME, Qt::AscendingOrder);
    }

    void upsert(const RowPtr& r)
    {
        auto it = keys.find(r->key);
        if (it == keys.end()) {
            source.appendRow(items(r));
            keys.insert(r->key, QPersistentModelIndex(source.index(source.rowCount() - 1, 0)));
            return;
        }
        const int row = it->row();
        // Only the volume and price are written, the two fields that CGenerator::next() changes.
        for (int c : {int(C_VOLUME), int(C_PRICE)}) {
            source.item(row, c)->setData(sortValue(r, c), Qt::DisplayRole);
        }
    }

    void remove(const QString& key)
    {
        auto it = keys.find(key);
        if (it == keys.end())
            return;
        // Deletes the row's items as well, since the model owns them.
        source.removeRow(it->row());
        keys.erase(it);
    }

    int indexOfKey(const QString& key) const
    {
        auto it = keys.find(key);
        // A row the proxy filters out maps to an invalid index, whose row is -1.
        return it == keys.end() ? -1 : proxy.mapFromSource(QModelIndex(*it)).row();
    }
};

} // namespace HpfBench
