#pragma once

#include <functional>
#include <vector>

#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QVector>

#include <boost/shared_ptr.hpp>

#include "CRangeFilterData.h"
#include "EDirectionType.h"
#include "EFilterType.h"
#include "VantrelExport.h"

namespace UW {

class CBaseTableColumnWidgetDelegate;
class IBaseHpfTableData;

// The column filters of the row model and their test of a record: value and
// range filters of plain columns (tested on the record's filter text) and of
// delegate columns (tested on the delegate's filter text of the row key).
// Not thread-safe: the model's row lock guards it.
class VANTREL_EXPORT CHpfFilterSet
{
public:
    typedef QPair<EFilterType, QSet<QString>> ValueFilter;
    typedef boost::shared_ptr<CRangeFilterData> RangeFilterPtr;
    // The delegate of a column id now, or null.
    typedef std::function<CBaseTableColumnWidgetDelegate*(int)> DelegateLookup;

    // Sets the value filter of a column, filed by whether the column has a
    // delegate now; an empty set removes it. Drops an entry filed the other
    // way (the column's delegate may have changed since it was set).
    void setValueFilter(int columnID, const ValueFilter& filter, bool viaDelegate);
    // The same for a range filter, kept as a copy; a null record or one
    // without pass-all and conditions removes it.
    void setRangeFilter(int columnID, const RangeFilterPtr& range, bool viaDelegate);
    void clear();
    bool isEmpty() const;

    // column id -> filter, for columns without delegate
    const QMap<int, ValueFilter>& valueFilters() const { return m_columnFilters; }
    const QMap<int, RangeFilterPtr>& rangeFilters() const { return m_rangeFilters; }
    // column id -> filter, for columns with a delegate
    const QMap<int, ValueFilter>& delegateValueFilters() const { return m_delegateFilters; }
    const QMap<int, RangeFilterPtr>& delegateRangeFilters() const { return m_delegateRangeFilters; }

    // The filters with the delegates looked up and the operands prepared
    // once; valid while the set is unchanged.
    class VANTREL_EXPORT CBound
    {
    public:
        bool isEmpty() const { return m_steps.empty(); }
        // Every filter in the order plain value, plain range, delegate value,
        // delegate range (each by ascending column id); false at the first that fails.
        bool test(IBaseHpfTableData* data) const;

    private:
        friend class CHpfFilterSet;
        // A range condition with its operand read once.
        struct CNumberCondition
        {
            bool empty = true;
            bool ok = false;
            double value = 0.0;
        };
        struct Step
        {
            int column = -1;
            bool range = false;
            bool viaDelegate = false;
            CBaseTableColumnWidgetDelegate* delegate = nullptr;
            EFilterType type = FT_EQUAL;
            const QSet<QString>* set = nullptr;
            QVector<QString> members;
            QVector<QString> upperMembers;
            QVector<bool> asciiMembers;  // members of ASCII characters only
            const CRangeFilterData* rangeData = nullptr;
            CNumberCondition number1;
            CNumberCondition number2;
        };
        static bool rangeTest(const Step& step, const QString& text);
        void addValue(int column, const ValueFilter& filter, bool viaDelegate, CBaseTableColumnWidgetDelegate* delegate);
        void addRange(int column, const RangeFilterPtr& range, bool viaDelegate,
                      CBaseTableColumnWidgetDelegate* delegate);

        std::vector<Step> m_steps;
    };
    CBound bind(const DelegateLookup& delegateOf) const;

    // The tests of one filter on one text.
    static bool testValue(const ValueFilter& filter, const QString& text);
    // A null record passes.
    static bool testRange(const CRangeFilterData* range, const QString& text);
    static bool checkConditionString(const QString& text, EDirectionType dir, const QString& condition,
                                     bool upperLower);
    static bool checkConditionNumber(const QString& text, EDirectionType dir, const QString& condition);
    // The number reading of range conditions: the whole text as a double,
    // nothing else accepted (no spaces, separators, units or percent signs).
    static bool parseNumber(const QString& text, double& value);

private:
    QMap<int, ValueFilter> m_columnFilters;
    QMap<int, RangeFilterPtr> m_rangeFilters;
    QMap<int, ValueFilter> m_delegateFilters;
    QMap<int, RangeFilterPtr> m_delegateRangeFilters;
};

} // namespace UW
