/*
 * Keeps a running total for each enabled column, so that a changed row costs one adjustment and
 * not a new pass over the rows. Adding, taking away and replacing all go through the same reading
 * of a cell, which turns missing values into 0. The caller must report each row that enters,
 * leaves or changes, since nothing here looks at the rows again.
 */
#include "CHpfColumnSums_p.h"

#include <climits>

#include <QVariant>

#include "CHpfTableModelCompareTraits.h"
#include "IBaseHpfTableData.h"

namespace UW {

CHpfColumnSums::CHpfColumnSums(TypeLookup typeOf)
    : m_typeOf(std::move(typeOf))
{
}

void CHpfColumnSums::enable(int columnID, long long integerSum, double doubleSum)
{
    // Enabling twice must not overwrite a total that has been kept up to date since the first
    // call.
    if (m_sums.count(columnID))
        return;
    CSum& sum = m_sums[columnID];
    sum.ll = integerSum;
    sum.d = doubleSum;
}

void CHpfColumnSums::disable(int columnID)
{
    m_sums.erase(columnID);
}

void CHpfColumnSums::clear()
{
    m_sums.clear();
}

void CHpfColumnSums::reset()
{
    for (auto& entry : m_sums)
        entry.second = CSum();
}

long long CHpfColumnSums::contribution(IBaseHpfTableData* data, int columnID, int type, double* asDouble)
{
    *asDouble = 0.0;
    // The displayed text decides before the stored value: a cell showing "-" counts as 0 even if
    // it holds a number.
    if (data->getDisplayQString(columnID) == QLatin1String("-"))
        return 0;
    switch (type) {
    case QVariant::Int: {
        const int v = data->getInt(columnID);
        // INT_MAX stands for no value here; adding it would swamp the total.
        return v == INT_MAX ? 0 : v;
    }
    case QVariant::LongLong: {
        const long long v = data->getLongLong(columnID);
        return v == LLONG_MAX ? 0 : v;
    }
    case QVariant::Double: {
        const double v = data->getDouble(columnID);
        *asDouble = isDoubleNoValue(v) ? 0.0 : v;
        return 0;
    }
    default:
        return 0;
    }
}

void CHpfColumnSums::add(IBaseHpfTableData* data, int sign)
{
    if (!data)
        return;
    // A record must read the same when it is taken away as when it was added, or the difference
    // stays in the sum.
    for (auto& entry : m_sums) {
        const int type = m_typeOf(entry.first);
        double d = 0.0;
        const long long v = contribution(data, entry.first, type, &d);
        if (type == QVariant::Double)
            entry.second.d += sign * d;
        else if (type == QVariant::Int || type == QVariant::LongLong)
            entry.second.ll += sign * v;
    }
}

void CHpfColumnSums::replace(IBaseHpfTableData* oldData, IBaseHpfTableData* newData)
{
    if (!oldData || !newData)
        return;
    for (auto& entry : m_sums) {
        const int column = entry.first;
        const int type = m_typeOf(column);
        if (type != QVariant::Int && type != QVariant::LongLong && type != QVariant::Double)
            continue;
        // A side that shows "-" counts as 0, so a row can enter or leave the sum.
        double oldD = 0.0, newD = 0.0;
        const long long oldV = contribution(oldData, column, type, &oldD);
        const long long newV = contribution(newData, column, type, &newD);
        if (type == QVariant::Double) {
            entry.second.d += newD - oldD;
            if (oldData->getDisplayQString(column) != QLatin1String("-")
                && newData->getDisplayQString(column) != QLatin1String("-"))
                entry.second.d += newData->getChangedValue(column);
        } else {
            // An old 30 replaced by a cell showing "-" moves the sum by 0 - 30.
            entry.second.ll += newV - oldV;
        }
    }
}

long long CHpfColumnSums::integerSum(int columnID) const
{
    // While a column's type is double, changes go to the double sum alone, and this one stays as
    // enable or reset left it.
    auto it = m_sums.find(columnID);
    return it == m_sums.end() ? 0 : it->second.ll;
}

double CHpfColumnSums::doubleSum(int columnID) const
{
    auto it = m_sums.find(columnID);
    return it == m_sums.end() ? 0.0 : it->second.d;
}

} // namespace UW
