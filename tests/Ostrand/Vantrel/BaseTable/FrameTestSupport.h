#pragma once

#include <QList>
#include <QMap>
#include <QStringList>

#include <limits>
#include <set>

#include "CBaseTableHeader.h"
#include "CRecordingDeliverer.h"
#include "IBaseTable.h"
#include "IBaseTablePanel.h"
#include "IBaseTablePanelColumn.h"

namespace FrameTest {

// A column of n rows whose row ids are their indexes; row r holds the int
// r * 10 and the text "r<r>". It keeps its own selection.
class CColumn : public UW::IBaseTablePanelColumn
{
public:
    CColumn(int tableID, int columnID, const UW::CBaseTableHeader* header, QWidget* parent, const int* rows)
        : UW::IBaseTablePanelColumn(tableID, columnID, header, parent)
        , m_rows(rows)
    {
    }

    int rowCount() const override { return *m_rows; }
    int itemInt(int row) const override { return valid(row) ? row * 10 : std::numeric_limits<int>::max(); }
    long long itemLonglong(int row) const override { return itemInt(row); }
    double itemDouble(int row) const override { return itemInt(row); }
    QString itemText(int row) override { return valid(row) ? QStringLiteral("r%1").arg(row) : QString(); }
    QVariant::Type itemType(int) override { return QVariant::Int; }
    tavvik::CFlags<tavvik::EFormatNumberFlag> itemFlag(int) override { return {}; }
    int rowIndex(int rowID) const override { return valid(rowID) ? rowID : -1; }
    int rowID(int rowIndex) const override { return valid(rowIndex) ? rowIndex : -1; }
    QSize getItemMinSize(int) const override { return QSize(); }

    std::set<int> selectedRows() override { return m_selection; }
    void setSelectedRow(int rowID) override
    {
        m_selection.clear();
        if (valid(rowID))
            m_selection.insert(rowID);
        UW::IBaseTablePanelColumn::setSelectedRow(rowID);
    }

protected:
    void tryShowTip(int) override {}

private:
    bool valid(int row) const { return row >= 0 && row < *m_rows; }

    const int* m_rows;
    std::set<int> m_selection;
};

// A body of a settable number of rows; records the sorts it is asked for.
class CPanel : public UW::IBaseTablePanel
{
public:
    CPanel(int tableID, UW::CBaseTableHeader* header, QWidget* parent)
        : UW::IBaseTablePanel(tableID, header, parent)
    {
        m_pNumberColumn = new CColumn(tableID, -1, header, this, &m_nRows);
    }

    void setRows(int rows)
    {
        m_nRows = rows;
        updateUi();
    }

    int rowIndex(int rowID) const override { return rowID >= 0 && rowID < m_nRows ? rowID : -1; }
    int rowID(int rowIndex) const override { return rowIndex >= 0 && rowIndex < m_nRows ? rowIndex : -1; }
    void reverseSortByColumn(int columnID) override { reversedSorts.append(columnID); }
    void setFontSize(int columnID, int fontSize, bool) override { fontSizes.insert(columnID, fontSize); }
    void sortByColumn(int columnID, int order) override
    {
        m_nSortColumnID = columnID;
        m_nSortOrder = order;
    }

    // Column ids of the body's widgets in display order.
    QStringList idOrder() const
    {
        QStringList ids;
        for (UW::IBaseTablePanelColumn* column : m_columns)
            ids << QString::number(column ? column->columnID() : -2);
        return ids;
    }

    QList<int> reversedSorts;
    QMap<int, int> fontSizes;  // column id -> pixel size last given

protected:
    UW::IBaseTablePanelColumn* createColumn(int columnID) override
    {
        return new CColumn(m_nTableID, columnID, m_pHeader, this, &m_nRows);
    }

private:
    int m_nRows = 0;
};

// The frame with its protected parts opened for the tests; withBody adds
// the test body as a derived table would.
class CTable : public UW::IBaseTable
{
public:
    CTable(int tableID, QWidget* parent, bool withBody)
        : UW::IBaseTable(tableID, parent)
    {
        if (withBody) {
            m_pPanel = new CPanel(tableID, m_pHeader, this);
            setFlag(m_flag);
        }
    }

    using UW::IBaseTable::handleEvent;
    using UW::IBaseTable::m_bHScrollBarShown;
    using UW::IBaseTable::m_bVScrollBarShown;
    using UW::IBaseTable::m_columnWidths;
    using UW::IBaseTable::m_nSplitLineWidth;
    using UW::IBaseTable::m_pHScrollBar;
    using UW::IBaseTable::m_pMoveScrollTimer;
    using UW::IBaseTable::m_pPagingWidget;
    using UW::IBaseTable::m_pRowSettingWidget;
    using UW::IBaseTable::m_pVScrollBar;
    using UW::IBaseTable::wheelEvent;

    CPanel* body() const { return static_cast<CPanel*>(m_pPanel); }

    // A frame that lost its header (only for a table without body, whose
    // panel would still point at it).
    void dropHeader()
    {
        delete m_pHeader;
        m_pHeader = nullptr;
    }

    // Header order as column ids.
    QStringList headerOrder() const
    {
        QStringList ids;
        for (int i = 0; i < m_pHeader->columnCount(); ++i)
            ids << QString::number(m_pHeader->columnID(i));
        return ids;
    }

    // Header and body list the same columns in the same order, with the same
    // locked prefix; the tests check it after every column change.
    bool bodyFollowsHeader() const
    {
        if (!body() || headerOrder() != body()->idOrder())
            return false;
        for (int i = 0; i < m_pHeader->columnCount(); ++i) {
            const UW::IBaseTablePanelColumn* column = body()->getColumnConst(m_pHeader->columnID(i));
            if (!column || column->columnLocked() != (i < m_pHeader->lockedColumnCount()))
                return false;
        }
        return true;
    }

    using UW::IBaseTable::m_nFontSize;
    using UW::IBaseTable::scaleChanged;

    int statBoldFontUpdates = 0;
    QStringList calls;  // the hooks the frame reached, with their arguments
    QRect filterRect;

    void loadConfigStr(QString text) override { calls << QStringLiteral("loadConfigStr ") + text; }
    void copyData() override { calls << QStringLiteral("copyData"); }
    void filterColumn() override { calls << QStringLiteral("filterColumn"); }
    void clearFilter() override { calls << QStringLiteral("clearFilter"); }
    void showFilterMenu(int columnID, QRect cellRect) override
    {
        calls << QStringLiteral("showFilterMenu %1").arg(columnID);
        filterRect = cellRect;
    }

protected:
    void updateStatBoldFont() override { ++statBoldFontUpdates; }
};

} // namespace FrameTest
