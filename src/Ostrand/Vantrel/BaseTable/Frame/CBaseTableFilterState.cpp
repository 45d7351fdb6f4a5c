/*
 * Remembers by column id which filter type, values and range were chosen, and gives them back on
 * request. Both setters replace the column's entry and note the column as the last one used. Their
 * result tells whether the choice narrows anything, not whether it was stored: an empty choice is
 * stored as well. distinctValues() and logLine() work from their arguments alone.
 */
#include "CBaseTableFilterState_p.h"

#include <QStringList>

#include <boost/format.hpp>

#include "CRangeFilterData.h"
#include "WidgetUtils.h"

namespace UW {

bool CBaseTableFilterState::setValueFilter(int columnID, int filterType, const QSet<QString>& values)
{
    m_valueFilters[columnID] = qMakePair(EFilterType(filterType), values);
    m_nLastColumnID = columnID;
    return !values.isEmpty();
}

bool CBaseTableFilterState::setRangeFilter(int columnID, int filterType,
                                           const boost::shared_ptr<CRangeFilterData>& range,
                                           const QSet<QString>& values)
{
    m_rangeFilters[columnID] = range;
    m_valueFilters[columnID] = qMakePair(EFilterType(filterType), values);
    m_nLastColumnID = columnID;
    // A null range is allowed and counts as no range. Otherwise one filled condition is enough, so
    // an open-ended range with only a lower or an upper bound is a filter, and so is
    // m_bSelectedAll with both conditions empty.
    const bool ranged = range
                        && (range->m_bSelectedAll || !range->m_qsCondition1.isEmpty()
                            || !range->m_qsCondition2.isEmpty());
    return ranged || !values.isEmpty();
}

// Drops the stored choices only; the columns registered by addRangeColumn() and the last column id
// stay.
void CBaseTableFilterState::clear()
{
    m_valueFilters.clear();
    m_rangeFilters.clear();
}

void CBaseTableFilterState::addRangeColumn(int columnID, bool numeric)
{
    m_rangeColumns.insert(columnID, numeric);
}

int CBaseTableFilterState::storedType(int columnID) const
{
    // constFind() looks without adding, whereas operator[] would leave an empty entry behind for
    // each column merely asked about.
    const auto stored = m_valueFilters.constFind(columnID);
    return stored != m_valueFilters.constEnd() ? int(stored->first) : int(FT_EQUAL);
}

QList<QString> CBaseTableFilterState::storedValues(int columnID) const
{
    const auto stored = m_valueFilters.constFind(columnID);
    // The values come out of a set, so their order is arbitrary; a caller that shows them has to
    // sort.
    return stored != m_valueFilters.constEnd() ? stored->second.values() : QList<QString>();
}

// The list keeps the order of first appearance and the set only makes the lookup fast: rows "b",
// "", "a", "b" give "b", "a". textOfRow is called once for each row.
QList<QString> CBaseTableFilterState::distinctValues(int rowCount, const std::function<QString(int)>& textOfRow)
{
    QList<QString> values;
    QSet<QString> seen;
    for (int r = 0; r < rowCount; ++r) {
        const QString text = textOfRow(r);
        if (text.isEmpty() || seen.contains(text))
            continue;
        seen.insert(text);
        values.append(text);
    }
    return values;
}

std::string CBaseTableFilterState::logLine(int tableID, int columnID, const QString& header,
                                           const CValueFilter& filter)
{
    QStringList texts;
    for (const QString& text : filter.second)
        texts << text;
    // The number of values fed in must match the five placeholders, as boost::format throws on too
    // many or too few.
    boost::format line("[table|%1%] filter : column = %2% (%3%), filter_type = %4%, filters = [%5%]");
    line % tableID % columnID % toStdString(header) % int(filter.first) % toStdString(texts.join(QLatin1Char('|')));
    return line.str();
}

} // namespace UW
