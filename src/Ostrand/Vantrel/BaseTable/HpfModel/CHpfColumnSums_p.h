#pragma once

#include <functional>
#include <map>

#include "VantrelExport.h"

namespace UW {

class IBaseHpfTableData;

// The running sums of the totals columns of the row model, over the rows
// the model counts (its visible rows). Int and long long columns sum as
// long long, double columns as double, other types stay at zero. A record
// adds nothing to a column where it shows "-" or holds the no-value sentinel.
// Not thread-safe: the model's row lock guards it.
class VANTREL_EXPORT CHpfColumnSums
{
public:
    // The value type of a column id (QVariant::Type numbers: 2 int, 4 long
    // long, 6 double), asked on every change.
    typedef std::function<int(int)> TypeLookup;

    explicit CHpfColumnSums(TypeLookup typeOf);

    bool isEmpty() const { return m_sums.empty(); }
    bool isEnabled(int columnID) const { return m_sums.count(columnID) != 0; }
    // Starts a column at the given sums; an enabled column keeps its own.
    void enable(int columnID, long long integerSum = 0, double doubleSum = 0.0);
    void disable(int columnID);
    // Removes every column.
    void clear();
    // Every sum back to zero; the columns stay.
    void reset();

    // sign +1 adds the record, -1 takes it away.
    void add(IBaseHpfTableData* data, int sign = +1);
    // Moves the sums from the old record to its replacement; a double column
    // also takes the replacement's changed value unless either shows "-".
    void replace(IBaseHpfTableData* oldData, IBaseHpfTableData* newData);

    // The sum of a column, 0 when not enabled.
    long long integerSum(int columnID) const;
    double doubleSum(int columnID) const;

    // What a record adds to a column of the given type: the integer part,
    // and the double part through asDouble.
    static long long contribution(IBaseHpfTableData* data, int columnID, int type, double* asDouble);

private:
    struct CSum
    {
        long long ll = 0;
        double d = 0.0;
    };

    TypeLookup m_typeOf;
    std::map<int, CSum> m_sums;  // column id -> its sums
};

} // namespace UW
