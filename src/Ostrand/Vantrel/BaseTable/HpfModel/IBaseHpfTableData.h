#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

#include "VantrelExport.h"

namespace UW {

// A row record of the high-performance table. The host derives it, creates
// each row as a boost::shared_ptr and hands it to the row model from any
// thread. A record is never changed once handed over: rows change by
// replacement. The model calls the getters with its row lock held on the
// feeding thread, and painting calls them on the GUI thread without it, so
// they must be safe to call from any thread, must not throw and must not
// call back into the model.
//
// Column arguments are column ids. No-value sentinels: INT_MAX, LLONG_MAX and
// (within 1e-5) DBL_MAX.
class VANTREL_EXPORT IBaseHpfTableData
{
public:
    IBaseHpfTableData();
    IBaseHpfTableData(const IBaseHpfTableData& other) = default;
    IBaseHpfTableData(IBaseHpfTableData&& other) = default;
    IBaseHpfTableData& operator=(const IBaseHpfTableData& other) = default;
    IBaseHpfTableData& operator=(IBaseHpfTableData&& other) = default;
    virtual ~IBaseHpfTableData();

    virtual QString getDisplayQString(int column) = 0;
    virtual QString getQString(int column) = 0;
    virtual int getInt(int column) = 0;
    virtual double getDouble(int column) = 0;
    virtual long long getLongLong(int column) = 0;
    // Text colour of a cell. The colour must outlive the record (e.g. a theme
    // colour from lumaret()->getColor(key)): painting reads it after the
    // model has released the row.
    virtual const QColor* getColor(int column) = 0;
    virtual QString getKey() = 0;
    virtual QString getFilterQString(int column);
    virtual QString getDisplayUnit(int column);
    virtual QStringList getIndexFromName() const;
    virtual QString getItemIconKey(int column) const;
    virtual QString getItemIconTip(int column) const;
    // Background of a cell, null for none. The colour must outlive the record
    // (e.g. a theme colour from lumaret()->getColor(key)): painting reads it
    // after the model has released the row.
    virtual const QColor* getBackgroundColor(int column) const;
    // Added to a double column's sum when this record replaces an older one.
    virtual double getChangedValue(int column);
    virtual bool isFlashChange(int column) const;

    // The tree link: the parent row of a tree row, null for a root or a flat
    // row. The comparator keeps children under their parents through it.
    virtual const IBaseHpfTableData* treeParentRow() const;
    // True for rows of the tree table.
    virtual bool isTreeRow() const;

    // Order of arrival, written by the model: feed a record to one model only.
    int m_nSeq;
    bool m_bOrderFlag;   // set by tree rows whose siblings keep key order
};

} // namespace UW
