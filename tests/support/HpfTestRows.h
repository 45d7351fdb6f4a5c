/*
 * Builds rows whose cell values a test sets directly, a model that gives those columns fixed
 * types, and a delegate that answers from per-key stores. A row made by row() is held by shared
 * pointer, so the test can keep a handle and change its public fields later. Those fields carry no
 * lock of their own; changing a row that another thread may read needs synchronisation from
 * outside. Column numbers tie the parts together: the row's getters and the model's types both
 * switch on the same enum.
 */
#pragma once

// Row records, model and delegate shared by the row-model tests.

#include <cfloat>
#include <climits>

#include <QColor>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "CBaseTableColumnWidgetDelegate.h"
#include "CDelegateKeyStateT.h"
#include "IBaseHighPerformanceTableModel.h"
#include "IBaseHpfTableData.h"

namespace HpfTest {

// The values double as column indexes, so they stay contiguous from 0 and their number must match
// CModel::getColumnCount().
enum Column
{
    COL_INT = 0,      // int
    COL_DOUBLE = 1,   // double
    COL_TEXT = 2,     // text
    COL_LL = 3,       // long long
    COL_LIST = 4,     // string list (through a delegate)
    COL_DLG_INT = 5,  // int, meant for a delegate
    COL_VERSION = 6   // int: the feeder's version of the row
};

class CRow : public UW::IBaseHpfTableData
{
public:
    CRow(const QString& key, int i = 0, double d = 0.0, const QString& text = QString(), long long ll = 0)
        : m_key(key), m_i(i), m_d(d), m_text(text), m_ll(ll)
    {
    }

    // Precedence is dash, then per-column override, then stored value. With m_i = 5, COL_INT shows
    // "5"; an m_display entry "x" turns that into "x", and adding the column to m_dashColumns
    // turns it into "-".
    QString getDisplayQString(int column) override
    {
        if (m_dashColumns.contains(column))
            return QStringLiteral("-");
        if (m_display.contains(column))
            return m_display.value(column);
        switch (column) {
        case COL_INT: return QString::number(m_i);
        // QString::number keeps six significant digits by default, so 1234567.0 shows as
        // "1.23457e+06" while getDouble() still returns the full value.
        case COL_DOUBLE: return QString::number(m_d);
        case COL_TEXT: return m_text;
        case COL_LL: return QString::number(m_ll);
        case COL_VERSION: return QString::number(m_version);
        // COL_LIST and COL_DLG_INT land here: the row itself has no text for them.
        default: return QString();
        }
    }
    // COL_TEXT bypasses the dash and m_display, so its raw text can differ from what is displayed;
    // the other columns return their display text.
    QString getQString(int column) override { return column == COL_TEXT ? m_text : getDisplayQString(column); }
    // Columns other than COL_VERSION share m_i, COL_DLG_INT included.
    int getInt(int column) override { return column == COL_VERSION ? m_version : m_i; }
    double getDouble(int) override { return m_d; }
    // The column is ignored: for row("a", 5), getLongLong(COL_INT) is 0, not 5.
    long long getLongLong(int) override { return m_ll; }
    // Points into the row, so the pointer is valid only while the row lives.
    const QColor* getColor(int) override { return &m_color; }
    QString getKey() override { return m_key; }
    double getChangedValue(int) override { return m_changed; }
    const UW::IBaseHpfTableData* treeParentRow() const override { return m_parent.get(); }
    bool isTreeRow() const override { return m_tree; }

    QString m_key;
    int m_i;
    double m_d;
    QString m_text;
    long long m_ll;
    int m_version = 0;
    double m_changed = 0.0;
    QSet<int> m_dashColumns;
    QHash<int, QString> m_display;
    QColor m_color = QColor(1, 2, 3);
    // Owning the parent keeps the raw pointer from treeParentRow() valid; linking rows in a cycle
    // would leak them.
    boost::shared_ptr<CRow> m_parent;
    bool m_tree = false;
};

typedef boost::shared_ptr<CRow> RowPtr;
typedef UW::IBaseHpfTableModel::DataPtr DataPtr;

inline RowPtr row(const QString& key, int i = 0, double d = 0.0, const QString& text = QString(), long long ll = 0)
{
    return boost::make_shared<CRow>(key, i, d, text, ll);
}

class CModel : public UW::IBaseHpfTableModel
{
public:
    explicit CModel(bool appendSeq = true) : UW::IBaseHpfTableModel(appendSeq) {}

    int getColumnCount() override { return 7; }
    QString getColumnHeader(int index) override { return QString::number(index); }
    QVariant::Type getColumnDataType(int column) override
    {
        switch (column) {
        case COL_INT:
        case COL_DLG_INT:
        case COL_VERSION: return QVariant::Int;
        case COL_DOUBLE: return QVariant::Double;
        case COL_LL: return QVariant::LongLong;
        case COL_LIST: return QVariant::StringList;
        default: return QVariant::String;
        }
    }
    QString getStatColumnText(int) override { return QString(); }
    bool isColumnFlashChange(int) override { return false; }
    const QColor* getRowBackgroundColor(int) override { return nullptr; }
    tavvik::CFlags<tavvik::EFormatNumberFlag> getColumnFormatFlag(int) override { return {}; }

    // Takes the data mutex shared, so it must not be called by a thread that already holds it
    // exclusively.
    bool checkInvariants(QString* why = nullptr, bool checkOrder = true) const
    {
        boost::shared_lock<boost::shared_mutex> lock(m_dataMutex);
        return _checkInvariants(why, checkOrder);
    }

    // Keys of the visible rows in display order.
    QStringList visibleKeys() const
    {
        QList<DataPtr> rows;
        getDatas(rows);
        QStringList keys;
        for (const DataPtr& r : rows)
            keys << r->getKey();
        return keys;
    }
    QStringList allKeys()
    {
        QStringList keys;
        for (const DataPtr& r : getAllDatas())
            keys << r->getKey();
        return keys;
    }
};

// A delegate whose values the GUI thread sets per key while feeders read them.
class CDelegate : public UW::CBaseTableColumnWidgetDelegate
{
public:
    explicit CDelegate(int column) : UW::CBaseTableColumnWidgetDelegate(column, nullptr) {}

    QString getText(const QString& key) override { return m_texts.value(key); }
    // INT_MAX is the fallback for a key without a value, as DBL_MAX is for doubles; storing that
    // same number looks identical to having none.
    int getInt(const QString& key) const override { return m_ints.value(key, INT_MAX); }
    double getDouble(const QString& key) const override { return m_doubles.value(key, DBL_MAX); }
    QStringList getStringList(const QString& key) override { return m_lists.value(key); }
    void handlePaint(const QString&, QRect, QPainter*, bool) override {}

    UW::CDelegateKeyStateT<QString> m_texts;
    UW::CDelegateKeyStateT<int> m_ints;
    UW::CDelegateKeyStateT<double> m_doubles;
    UW::CDelegateKeyStateT<QStringList> m_lists;
};

} // namespace HpfTest
