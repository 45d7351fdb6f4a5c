/*
 * Gives table tests a concrete panel, column, table, delegate and cell painter whose values are
 * computed from the row number and whose calls leave traces in public fields or in the test's own
 * variables. The panel builds its columns on request and hands them the row count kept in the
 * row-number column, which also answers the panel's row lookups. Columns change their own
 * selection set first and then pass the call to the base class. Setting the row count through the
 * panel keeps the columns in step.
 */
#pragma once

#include <QMap>
#include <QSize>
#include <QString>
#include <QVector>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <set>

#include "CBaseTableCellPainter.h"
#include "CBaseTableColumnWidgetDelegate.h"
#include "CBaseTableHeader.h"
#include "CRecordingDeliverer.h"
#include "IBaseTablePanel.h"
#include "IBaseTablePanelColumn.h"

// Test-only panels and columns over the table body bases: rows are plain
// indexes (row id = row index), values come from small maps.
namespace TableTest {

// A column of rowCount rows; row id r holds the int r * 10 and the text "r<r>".
class CTestColumn : public UW::IBaseTablePanelColumn
{
public:
    CTestColumn(int tableID, int columnID, const UW::CBaseTableHeader* header, QWidget* parent)
        : UW::IBaseTablePanelColumn(tableID, columnID, header, parent)
    {
    }

    using UW::IBaseTablePanelColumn::cellRect;
    using UW::IBaseTablePanelColumn::cellRectInner_byIndex;
    using UW::IBaseTablePanelColumn::cellRectOuter_byIndex;
    using UW::IBaseTablePanelColumn::showTip;
    using UW::IBaseTablePanelColumn::m_tipCellRect;

    int rows = 0;
    std::set<int> selection;
    QMap<int, QSize> minSizes;   // row id -> content size; others are empty
    QVector<int> tipRequests;    // the row ids tryShowTip was asked for
    int paints = 0;

    int rowCount() const override { return rows; }
    std::set<int> selectedRows() override { return selection; }
    void setSelectedRow(int rowID) override
    {
        // Stored before the base call, so a selection query made during that call already sees the
        // new row.
        selection = {rowID};
        UW::IBaseTablePanelColumn::setSelectedRow(rowID);
    }
    void toggleRowSelectedByCtrl(int rowID) override
    {
        // erase returns 0 when the row was not selected, and only then is it inserted: toggling 5
        // in {2, 5} leaves {2}, and toggling it again restores {2, 5}.
        if (!selection.erase(rowID))
            selection.insert(rowID);
        UW::IBaseTablePanelColumn::toggleRowSelectedByCtrl(rowID);
    }
    void shiftSelectRowsByShiftEnd(int rowID) override
    {
        // The set is ordered, so the range starts at the lowest selected row, not the one last
        // clicked: {3, 7} extended to 5 becomes {3, 4, 5}. It is read before the clear; an empty
        // selection gives just the target row.
        const int from = selection.empty() ? rowID : *selection.begin();
        selection.clear();
        for (int r = std::min(from, rowID); r <= std::max(from, rowID); ++r)
            selection.insert(r);
        UW::IBaseTablePanelColumn::shiftSelectRowsByShiftEnd(rowID);
    }
    bool isRowSelected(int row) const override { return selection.count(row) > 0; }
    bool valid(int row) const { return row >= 0 && row < rows; }
    // Row 0 really holds 0, so a row outside the range answers with the type's maximum instead.
    // Row 3 gives 30 here, 300 as long long, 3.5 as double and "r3" as text.
    int itemInt(int row) const override { return valid(row) ? row * 10 : INT_MAX; }
    long long itemLonglong(int row) const override { return valid(row) ? row * 100LL : LLONG_MAX; }
    double itemDouble(int row) const override { return valid(row) ? row + 0.5 : DBL_MAX; }
    QString itemText(int row) override { return valid(row) ? QStringLiteral("r%1").arg(row) : QString(); }
    QVariant::Type itemType(int row) override { return valid(row) ? QVariant::Int : QVariant::Invalid; }
    tavvik::CFlags<tavvik::EFormatNumberFlag> itemFlag(int) override { return tavvik::FNF_THOUSANDS; }
    // Identity mapping inside the row count, -1 outside it, so lowering the count makes the higher
    // ids unknown.
    int rowIndex(int rowID) const override { return valid(rowID) ? rowID : -1; }
    int rowID(int rowIndex) const override { return valid(rowIndex) ? rowIndex : -1; }
    QSize getItemMinSize(int rowID) const override { return minSizes.value(rowID); }

    const char* selectedBackgroundKey() const { return m_selectedBackgroundColorKey; }
    const char* splitLineKey() const { return m_splitLineColorKey; }
    bool columnBoldFontFlag() const { return m_bColumnBoldFont; }
    int curStockRow() const { return m_nCurStockRow; }

protected:
    // Only notes the request; no tip appears unless a test calls showTip itself.
    void tryShowTip(int rowID) override { tipRequests.append(rowID); }
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// A panel of CTestColumn widgets with a row-number column of id -1.
class CTestPanel : public UW::IBaseTablePanel
{
public:
    CTestPanel(int tableID, UW::CBaseTableHeader* header, QWidget* parent, bool withNumberColumn = true)
        : UW::IBaseTablePanel(tableID, header, parent)
    {
        // Built directly rather than through createColumn, so it does not add to the created
        // count.
        if (withNumberColumn)
            m_pNumberColumn = new CTestColumn(tableID, -1, header, this);
    }

    using UW::IBaseTablePanel::confirmShowRow_byIndex;
    using UW::IBaseTablePanel::getNumberColumnWidth;
    using UW::IBaseTablePanel::m_columns;
    using UW::IBaseTablePanel::m_releasedColumns;
    using UW::IBaseTablePanel::resetNumberColumnWidth;
    using UW::IBaseTablePanel::selectRow_byIndex;

    int created = 0;
    QVector<int> reverseSorts;

    // The downcasts hold because the constructor and createColumn make nothing but CTestColumn.
    CTestColumn* numberColumn() { return static_cast<CTestColumn*>(m_pNumberColumn); }
    CTestColumn* column(int index) { return static_cast<CTestColumn*>(getColumn_byIndex(index)); }

    // Every column, the row-number one included, holds rows rows.
    void setRows(int rows)
    {
        if (m_pNumberColumn)
            numberColumn()->rows = rows;
        for (UW::IBaseTablePanelColumn* c : qAsConst(m_columns))
            static_cast<CTestColumn*>(c)->rows = rows;
    }

    // Both lookups depend on the row-number column, so they need a panel built with one.
    int rowIndex(int rowID) const override { return m_pNumberColumn->rowIndex(rowID); }
    int rowID(int rowIndex) const override { return m_pNumberColumn->rowID(rowIndex); }
    void reverseSortByColumn(int columnID) override { reverseSorts.append(columnID); }
    void sortByColumn(int columnID, int order) override
    {
        // Only the request is kept; rows stay in place because a row's id is its index.
        m_nSortColumnID = columnID;
        m_nSortOrder = order;
    }

protected:
    UW::IBaseTablePanelColumn* createColumn(int columnID) override
    {
        ++created;
        auto* c = new CTestColumn(m_nTableID, columnID, m_pHeader, this);
        // A column created after setRows(5) starts with 5 rows; without a row-number column it
        // starts with 0 until setRows runs again.
        c->rows = m_pNumberColumn ? numberColumn()->rows : 0;
        return c;
    }
};

// The table's stand-in: records every event and reads the column id that
// selection events carry by pointer while they are delivered.
class CTableStandIn : public VantrelTest::CRecordingWidget
{
public:
    QVector<int> selectionColumnIDs;

    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        // The id is copied out before the event is passed on. An event with null data adds no id,
        // so this list can be shorter than the recorded events.
        if ((type == 47 || type == 48) && data)
            selectionColumnIDs.append(*static_cast<int*>(data));
        return VantrelTest::CRecordingWidget::handleEvent(type, id, value, text, data);
    }
};

// A delegate that tells a flag when it dies.
class CTrackedDelegate : public UW::CBaseTableColumnWidgetDelegate
{
public:
    CTrackedDelegate(bool* deleted, int adjustedWidth = 0)
        : UW::CBaseTableColumnWidgetDelegate(0, nullptr), m_deleted(deleted), m_nAdjustedWidth(adjustedWidth)
    {
        // Cleared on construction, so one flag can serve several delegates in turn. The flag must
        // outlive the delegate, whose destructor writes to it; null turns tracking off.
        if (m_deleted)
            *m_deleted = false;
    }
    ~CTrackedDelegate() override
    {
        if (m_deleted)
            *m_deleted = true;
    }

    QString getText(const QString& key) override { return key; }
    void handlePaint(const QString&, QRect, QPainter*, bool) override {}
    int getAdjustedWidth() const override { return m_nAdjustedWidth; }
    QWidget* widgetParent = nullptr;
    void setWidgetParent(QWidget* column) override { widgetParent = column; }
    // Sends as the real delegates do, to the column.
    void send(int type, int id, int value, const QString& text, void* data)
    {
        deliverEvent(type, id, value, text, data);
    }

private:
    bool* m_deleted;
    int m_nAdjustedWidth;
};

// A painter that counts its own deaths.
class CCountedPainter : public UW::CBaseTableCellPainter
{
public:
    explicit CCountedPainter(int* deaths) : m_deaths(deaths) {}
    // Painters may share one counter, which then reaches 2 after two deaths. It must be non-null
    // and outlive them all.
    ~CCountedPainter() override { ++*m_deaths; }

private:
    int* m_deaths;
};

} // namespace TableTest
