/*
 * Supplies the table tests with quote rows, a four-column model and a delegate that only gives
 * texts. A test makes rows with quote() and adds them to the model; the model describes the
 * columns, while each row renders its own cells by column number. The Column values are both
 * column ids and indexes into the header names, so they must run from 0 without gaps, with
 * COLUMN_COUNT last.
 */
#pragma once

// A small quote model for the high-performance table tests: code, name,
// change (shown with "%", filtered on the bare number) and a note.

#include <QColor>
#include <QString>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "CBaseTableColumnWidgetDelegate.h"
#include "CDelegateKeyStateT.h"
#include "IBaseHighPerformanceTableModel.h"
#include "IBaseHpfTableData.h"

namespace HpfTableTest {

enum Column
{
    COL_CODE = 0,
    COL_NAME = 1,
    COL_CHANGE = 2,
    COL_NOTE = 3,
    COLUMN_COUNT = 4
};

class CQuote : public UW::IBaseHpfTableData
{
public:
    CQuote(QString code, QString name, double change, QString note = QString())
        : m_code(std::move(code)), m_name(std::move(name)), m_change(change), m_note(std::move(note))
    {
    }

    QString getDisplayQString(int column) override
    {
        switch (column) {
        case COL_CODE: return m_code;
        case COL_NAME: return m_name;
        case COL_CHANGE: return QString::number(m_change, 'f', 2) + QLatin1Char('%');
        case COL_NOTE: return m_note;
        default: return QString();
        }
    }
    // The change filters on the bare number, not on its display text.
    QString getFilterQString(int column) override
    {
        // A change of 0.5 gives "0.50" here and "0.50%" in the cell. The other columns reuse the
        // display text, so there the two stay the same.
        return column == COL_CHANGE ? QString::number(m_change, 'f', 2) : getDisplayQString(column);
    }
    QString getQString(int column) override { return getDisplayQString(column); }
    int getInt(int) override { return 0; }
    // The change comes back unrounded, while the texts above keep two decimals.
    double getDouble(int column) override { return column == COL_CHANGE ? m_change : 0.0; }
    long long getLongLong(int) override { return 0; }
    // Points into the row itself, so the pointer holds only as long as the row lives.
    const QColor* getColor(int) override { return &m_color; }
    // The code identifies the row, for removal by key and for the texts of CTextDelegate, so rows
    // in one model need different codes.
    QString getKey() override { return m_code; }

    QString m_code;
    QString m_name;
    double m_change;
    QString m_note;
    QColor m_color = QColor(10, 20, 30);
};

inline UW::IBaseHpfTableModel::DataPtr quote(const QString& code, const QString& name, double change,
                                             const QString& note = QString())
{
    return boost::make_shared<CQuote>(code, name, change, note);
}

class CQuoteModel : public UW::IBaseHpfTableModel
{
public:
    int getColumnCount() override { return COLUMN_COUNT; }
    QString getColumnHeader(int index) override
    {
        static const char* const names[] = {"代码", "名称", "涨跌幅", "备注"};
        // The range check comes first because names has exactly COLUMN_COUNT entries; any other
        // index gives an empty header.
        return index >= 0 && index < COLUMN_COUNT ? QString::fromUtf8(names[index]) : QString();
    }
    QVariant::Type getColumnDataType(int column) override
    {
        return column == COL_CHANGE ? QVariant::Double : QVariant::String;
    }
    QString getStatColumnText(int) override { return QString(); }
    bool isColumnFlashChange(int column) override { return column == COL_CHANGE; }
    const QColor* getRowBackgroundColor(int) override { return nullptr; }
    tavvik::CFlags<tavvik::EFormatNumberFlag> getColumnFormatFlag(int) override { return {}; }
};

// Texts per key that the GUI sets while feeders read them.
class CTextDelegate : public UW::CBaseTableColumnWidgetDelegate
{
public:
    explicit CTextDelegate(int column) : UW::CBaseTableColumnWidgetDelegate(column, nullptr) {}

    QString getText(const QString& key) override { return m_texts.value(key); }
    // Draws nothing, as the delegate is here only for its texts.
    void handlePaint(const QString&, QRect, QPainter*, bool) override {}

    UW::CDelegateKeyStateT<QString> m_texts;
};

} // namespace HpfTableTest
