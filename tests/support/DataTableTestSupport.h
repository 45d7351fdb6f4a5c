#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include "CBaseTableHeader.h"
#include "CBaseTableHeaderCell.h"
#include "CLumaret.h"
#include "IBaseTable.h"
#include "IBaseTablePanel.h"
#include "TableTestSupport.h"

// A table over rows with chosen ids and per-cell texts, for what the frame
// does with its rows: configuration strings, filters, the context menu.
namespace DataTableTest {

const int kStandardItemHeight = 18;
const int kBorderMargin = 2;

// Row ids in display order and the cell texts by column id and row id.
struct CRows
{
    QVector<int> ids;
    QMap<int, QMap<int, QString>> texts;  // column id -> row id -> text
};

inline void setTestTheme()
{
    UW::lumaret()->resetTheme();
    UW::lumaret()->setSize(QStringLiteral("siz_scroll_bar_width"), 12);
    UW::lumaret()->setSize(QStringLiteral("siz_table_scrollbar_margin"), 0);
    UW::lumaret()->setSize(QStringLiteral("siz_standard_table_item_height"), kStandardItemHeight);
    UW::lumaret()->setSize(QStringLiteral("siz_table_cell_border_margin"), kBorderMargin);
}

class CColumn : public TableTest::CTestColumn
{
public:
    CColumn(int tableID, int columnID, const UW::CBaseTableHeader* header, QWidget* parent, const CRows* rows)
        : TableTest::CTestColumn(tableID, columnID, header, parent), m_rows(rows)
    {
    }

    int rowCount() const override { return m_rows->ids.size(); }
    int rowID(int rowIndex) const override
    {
        return rowIndex >= 0 && rowIndex < m_rows->ids.size() ? m_rows->ids.at(rowIndex) : -1;
    }
    int rowIndex(int rowID) const override { return m_rows->ids.indexOf(rowID); }
    QString itemText(int row) override { return m_rows->texts.value(columnID()).value(row); }

private:
    const CRows* m_rows;
};

class CPanel : public UW::IBaseTablePanel
{
public:
    CPanel(int tableID, UW::CBaseTableHeader* header, QWidget* parent, const CRows* rows)
        : UW::IBaseTablePanel(tableID, header, parent), m_rows(rows)
    {
        m_pNumberColumn = new CColumn(tableID, -1, header, this, rows);
    }

    CColumn* numberColumn() { return static_cast<CColumn*>(m_pNumberColumn); }
    int rowIndex(int rowID) const override { return m_pNumberColumn->rowIndex(rowID); }
    int rowID(int rowIndex) const override { return m_pNumberColumn->rowID(rowIndex); }
    void reverseSortByColumn(int) override {}
    void sortByColumn(int columnID, int order) override
    {
        m_nSortColumnID = columnID;
        m_nSortOrder = order;
        ++sorts;
    }

    int sorts = 0;

protected:
    UW::IBaseTablePanelColumn* createColumn(int columnID) override
    {
        return new CColumn(m_nTableID, columnID, m_pHeader, this, m_rows);
    }

private:
    const CRows* m_rows;
};

// The frame with the data body; the export and copy hooks only record that
// they were reached, fitted widths can be fixed per column.
class CTable : public UW::IBaseTable
{
public:
    CTable(int tableID, QWidget* parent, UW::EBaseTableMenuFlags menuFlags = UW::EBaseTableMenuFlags(UW::BTMF_ALL))
        : UW::IBaseTable(tableID, parent, menuFlags)
    {
        m_pPanel = new CPanel(tableID, m_pHeader, this, &rows);
        setFlag(m_flag);
    }

    // count columns 0..count-1 with the given content width and texts "c<id>".
    void makeColumns(int count, int width = 100)
    {
        setColumnCount(count);
        for (int id = 0; id < count; ++id) {
            setColumnHeader(id, QStringLiteral("c%1").arg(id));
            setColumnWidth(id, width);
        }
    }

    // Appends a row with one text per column, column 0 first.
    void addRow(int rowID, const QStringList& texts)
    {
        rows.ids.append(rowID);
        for (int c = 0; c < texts.size(); ++c)
            rows.texts[c].insert(rowID, texts.at(c));
    }

    CPanel* body() const { return static_cast<CPanel*>(m_pPanel); }
    int contentWidth(int columnID) const
    {
        const UW::CBaseTableHeaderCell* cell = m_pHeader->getHeaderCellConst(columnID);
        return cell ? cell->cellWidth() : -1;
    }
    bool headerFiltered(int columnID) const
    {
        const UW::CBaseTableHeaderCell* cell = m_pHeader->getHeaderCellConst(columnID);
        return cell && cell->cellFilteredStyle();
    }

    using UW::IBaseTable::handleEvent;
    using UW::IBaseTable::logFilter;
    using UW::IBaseTable::m_columnFilters;
    using UW::IBaseTable::m_columnWidths;
    using UW::IBaseTable::m_defaultConfig;
    using UW::IBaseTable::m_nFilterColumnID;
    using UW::IBaseTable::m_nFontSize;
    using UW::IBaseTable::m_pColumnSettingWidget;
    using UW::IBaseTable::m_pLockAction;
    using UW::IBaseTable::m_pPasteDataAction;
    using UW::IBaseTable::m_pRowSettingWidget;
    using UW::IBaseTable::m_pUnlockAction;
    using UW::IBaseTable::m_rangeFilterColumns;
    using UW::IBaseTable::m_rangeFilters;
    using UW::IBaseTable::scaleChanged;

    CRows rows;
    QStringList calls;            // export, copy and filter hooks reached
    QMap<int, int> fittedWidths;  // column id -> width both fitting hooks answer

    void clear() override { rows.ids.clear(); }
    void removeRow(int rowID) override { rows.ids.removeAll(rowID); }
    void filterColumn() override { calls << QStringLiteral("filterColumn %1").arg(m_nFilterColumnID); }
    void filterColumnRange() override { calls << QStringLiteral("filterColumnRange %1").arg(m_nFilterColumnID); }
    bool exportData(QString startDir) override
    {
        calls << QStringLiteral("exportData ") + startDir;
        return false;
    }
    void copyData() override { calls << QStringLiteral("copyData"); }
    int getColumnAdjustedWidth(int columnID) const override
    {
        return fittedWidths.value(columnID, UW::IBaseTable::getColumnAdjustedWidth(columnID));
    }
    int getAdjustVisibleRowsColumnWidth(int columnID) const override
    {
        return fittedWidths.value(columnID, UW::IBaseTable::getAdjustVisibleRowsColumnWidth(columnID));
    }
};

// Widget width of a header cell of content width w (split line 1).
inline int cellWidgetWidth(int content)
{
    return content + 2 * (kBorderMargin + 1);
}

} // namespace DataTableTest
