#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>

#include <functional>
#include <string>

#include <boost/shared_ptr.hpp>

#include "EFilterType.h"
#include "VantrelExport.h"

namespace UW {

class CRangeFilterData;

// What the frame keeps about its column filters: the value filter and the
// range filter each column got from its pop-up, which columns open the range
// pop-up, and the column the last answer was for (what filterColumn and
// filterColumnRange of the derived tables apply).
class VANTREL_EXPORT CBaseTableFilterState
{
public:
    typedef QPair<EFilterType, QSet<QString>> CValueFilter;

    // Stores the value pop-up's answer for the column; true when the column
    // then counts as filtered (some value chosen).
    bool setValueFilter(int columnID, int filterType, const QSet<QString>& values);
    // Stores the range pop-up's answer, its range and its values; true when
    // the column then counts as filtered (a range that selects all or has a
    // condition, or some value chosen).
    bool setRangeFilter(int columnID, int filterType, const boost::shared_ptr<CRangeFilterData>& range,
                        const QSet<QString>& values);
    // Drops every value and range filter; the range columns and the last
    // column stay.
    void clear();
    // The column opens the range pop-up; numeric tells how a new range of
    // it compares.
    void addRangeColumn(int columnID, bool numeric);

    // What the value pop-up opens with: the stored kind (FT_EQUAL without
    // a filter) and the chosen values.
    int storedType(int columnID) const;
    QList<QString> storedValues(int columnID) const;

    // Non-empty texts of rows 0 to rowCount - 1, first occurrence first.
    static QList<QString> distinctValues(int rowCount, const std::function<QString(int)>& textOfRow);
    // The information line of a filter, without the logger's prefix.
    static std::string logLine(int tableID, int columnID, const QString& header, const CValueFilter& filter);

    QMap<int, CValueFilter>& valueFilters() { return m_valueFilters; }
    QMap<int, boost::shared_ptr<CRangeFilterData>>& rangeFilters() { return m_rangeFilters; }
    QMap<int, bool>& rangeColumns() { return m_rangeColumns; }
    int& lastColumn() { return m_nLastColumnID; }

private:
    QMap<int, CValueFilter> m_valueFilters;                        // column id -> value filter
    QMap<int, boost::shared_ptr<CRangeFilterData>> m_rangeFilters;  // column id -> range filter
    QMap<int, bool> m_rangeColumns;                                 // column id -> range pop-up, numeric
    int m_nLastColumnID = -1;
};

} // namespace UW
