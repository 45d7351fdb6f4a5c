#pragma once

#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QVariant>

#include <set>

#include "CVantrel.h"
#include "EAlign.h"
#include "EBaseTableFlag.h"
#include "EFormatNumberFlag.h"
#include "VantrelExport.h"

namespace UW {

class CBaseTableCellPainter;
class CBaseTableColumnWidgetDelegate;
class CBaseTableHeader;
class IBaseTablePanelColumn;

// The body of a table below the header: one column widget per data column
// plus a row-number column, laid out where the header puts the cells,
// scrolled by the table. Removed column widgets wait in a pool by column id
// and come back with their delegate and settings. The panel turns keys and
// right presses into the events the table and host act on. Rows (count,
// ids, sorting, painting) are the derived panels' business; the base reads
// row count, selection and geometry from the row-number column.
class VANTREL_EXPORT IBaseTablePanel : public CVantrel
{
    Q_OBJECT

public:
    IBaseTablePanel(int tableID, CBaseTableHeader* header, QWidget* parent);
    ~IBaseTablePanel() override;

    // --- virtual slots ---
    // Empty here; the derived panels pass the size to the column's widget.
    virtual void setFontSize(int columnID, int fontSize, bool bold);
    virtual void setBackgroundColorKey(const char* key, const char* numberColumnKey);
    // Widths below 0 count as 0.
    virtual void setSplitLine(const char* colorKey, int width, const char* sortColorKey,
                              const char* sortNoActiveColorKey);
    // Forwarded only: widgets created later keep the column defaults.
    virtual void setMotionColorKeys(const char* plainKey, const char* riseKey, const char* fallKey);
    // Kept within 16..400 px (IBaseTablePanelColumn::boundedItemHeight).
    virtual void setItemHeight(int height);
    virtual void clearColumns();
    // Adds widgets with the next display indexes as ids up to count; never removes.
    virtual void setColumnCount(int count);
    virtual void addColumn(int columnID);
    virtual void removeColumn_byIndex(int index);
    // Item values of the widget at a display index; the sentinels without one.
    virtual int itemInt(int row, int columnIndex) const;
    virtual long long itemLonglong(int row, int columnIndex) const;
    virtual double itemDouble(int row, int columnIndex) const;
    // The widget's text followed by its unit.
    virtual QString itemText(int row, int columnIndex);
    virtual QVariant::Type itemType(int row, int columnIndex);
    virtual tavvik::CFlags<tavvik::EFormatNumberFlag> itemFlag(int row, int columnIndex);
    virtual int rowIndex(int rowID) const = 0;
    virtual int rowID(int rowIndex) const = 0;
    // The answer to a header click.
    virtual void reverseSortByColumn(int columnID) = 0;
    // Sorts and records the sort column and order.
    virtual void sortByColumn(int columnID, int order) = 0;
    virtual void setSelectedRow(int rowID);
    // Selects and keeps the row near the middle of the view.
    virtual void setSelectedRowMove(int rowID);
    virtual void toggleRowSelectedByCtrl(int rowID);
    virtual void shiftSelectRowsByShiftEnd(int rowID);
    // The table's scroll position; width is not used.
    virtual void setPosition(int horizontalPosition, int width, int verticalPosition);

    // --- column list (display indexes) ---
    void moveColumn_byIndex(int from, int to);
    void setColumnLocked_byIndex(int index, bool locked);
    // Follows the header's order, locks and visibility after it loaded a layout.
    void updateByHeaderConfig();
    void setColumnVisible_byIndex(int index, bool visible);
    void setColumnWidth_byIndex(int index, int width);
    // Header drag: the widget follows the dragged cell.
    void dragColumnToPos_byIndex(int index, int globalX);
    void autoShiftColumn_byIndex(int index, int dx);
    // The dragged widget paints above its neighbours, an unlocked one stays
    // below the locked block.
    void raiseColumn_byIndex(int index);
    void updateUi();

    // --- rows (answered by the row-number column) ---
    int rowCount() const;
    int getCellTotalHeight() const;
    int getStartRowIndex() const;
    int getEndRowIndex() const;
    int selectedRow() const;
    std::set<int> selectedRows();
    int yToRowID(int y) const;
    // Whole rows that fit the view.
    int rowCountPerView() const;
    int itemHeight() const { return m_nItemHeight; }
    int splitLineWidth() const { return m_nSplitLineWidth; }
    int verticalPosition() const { return m_nVerticalPosition; }
    int horizontalPosition() const { return m_nHorizontalPosition; }
    int getSortColumnID() const { return m_nSortColumnID; }
    int getSortOrder() const { return m_nSortOrder; }
    EBaseTableFlags flag() const { return m_flag; }
    CBaseTableHeader* header() const { return m_pHeader; }
    void adjustLastRowIndex();
    void handleKeyUpDown(QKeyEvent* event);

    // --- widgets ---
    IBaseTablePanelColumn* getNumberColumn() { return m_pNumberColumn; }
    // Null when the header has no such column or no widget stands there.
    IBaseTablePanelColumn* getColumn(int columnID);
    const IBaseTablePanelColumn* getColumnConst(int columnID) const;
    IBaseTablePanelColumn* getColumn_byIndex(int index);
    // Null without the column or without a delegate.
    CBaseTableColumnWidgetDelegate* columnDelegate(int columnID);
    int getAdjustedWidth_byIndex(int index) const;
    int getAdjustVisibleWidth_byIndex(int index) const;
    // The data columns' painter; the panel owns it.
    CBaseTableCellPainter* cellPainter() const { return m_pCellPainter; }
    CBaseTableCellPainter* numberCellPainter() const { return m_pNumberCellPainter; }

    // --- sort state ---
    // Saves column and order and clears the live column (the order stays).
    void backupSortColumnID();
    void resetSortColumnID();

    // --- appearance ---
    void setMotionColorKeys_byIndex(int index, const char* plainKey, const char* riseKey, const char* fallKey);
    void setItemSelectedBackgroundColorKey(const char* key, const char* noFocusKey);
    void setItemSelectedTextColorKey(const char* key, bool textColorOnly);
    // The row-number column only; not stored.
    void setNumberColumnSelectedBackgroundColorKey(const char* key, const char* noFocusKey);
    void setNumberTextInfo(const char* colorKey, const char* fontKey, EAligns align);
    void setSortShow(bool show);
    void setStatStyle(bool stat) { m_bStatStyle = stat; }
    void drawCurStockBackground(int row, bool on);
    void setFlag(EBaseTableFlags flag);
    // Takes ownership of the data columns' painter and makes a fresh default
    // one for the row-number column. The painter already held is kept.
    void setCellPainter(CBaseTableCellPainter* painter);
    void setColumnBoldFont(int columnID, bool bold);
    void setColumnShowIcon(int columnID, bool show);
    void setColumnDrawFocusEnterBkwhenSorted(int columnID, bool draw);
    void setColUnitText(int columnID, QString text);
    // The column's widget takes ownership; for an id without a column the
    // delegate stays the caller's.
    void setColumnDelegate(int columnID, CBaseTableColumnWidgetDelegate* delegate);
    void setColumnFlashChange_byIndex(int index, bool flash);

signals:
    // A data column's widget took another delegate or let its own go, set
    // through the table, the panel or the widget itself.
    void columnDelegateChanged(UW::IBaseTablePanelColumn* column);

protected:
    // Must return a new column widget with the panel as parent, never null.
    virtual IBaseTablePanelColumn* createColumn(int columnID) = 0;
    // Into the pool under its id, hidden.
    virtual void releaseColumn(IBaseTablePanelColumn* column);
    // Gives the widget the panel's painter, flags, keys and geometry.
    virtual void initColumn(IBaseTablePanelColumn* column);
    virtual void setColumnLockedImpl_byIndex(int index, bool locked);

    // A pooled widget of the id, else a new one; shown.
    IBaseTablePanelColumn* acquireColumn(int columnID);
    void clearColumnsImpl();
    void moveColumnImpl_byIndex(int from, int to);
    // The widget at index draws the end of the locked block; a negative index
    // gives it to the row-number column.
    void setNewDrawBorderColumn_byIndex(int index);
    void recalcAndUpdate(QSize size);
    void updateColumns();
    // Calls f on every data column in display order, then on the
    // row-number column.
    template <class F>
    void forEachColumn(F f)
    {
        for (IBaseTablePanelColumn* column : qAsConst(m_columns)) {
            if (column)
                f(column);
        }
        if (m_pNumberColumn)
            f(m_pNumberColumn);
    }

    // Header queries with the fallbacks of a panel without header.
    int columnCount() const;
    int columnID(int index) const;
    int columnIndex(int columnID) const;
    int xToColumnIndex(int x) const;
    int lockedColumnCount() const;
    int panelWidth() const;
    const IBaseTablePanelColumn* getColumnConst_byIndex(int index) const;

    void selectRow_byIndex(int rowIndex, Qt::KeyboardModifiers modifiers, int columnID);
    // Scrolls just enough to show the row.
    void confirmShowRow_byIndex(int rowIndex);
    void confirmShowRowMove_byIndex(int rowIndex);

    int getNumberColumnWidth() const;
    void resetNumberColumnWidth();

    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void scaleChanged() override;

    int rowPitch() const { return m_nItemHeight + m_nSplitLineWidth; }

    int m_nTableID;
    EBaseTableFlags m_flag;
    CBaseTableHeader* m_pHeader;              // borrowed, outlives the panel
    IBaseTablePanelColumn* m_pNumberColumn;   // made by the derived constructor
    QList<IBaseTablePanelColumn*> m_columns;  // display index -> widget
    QMap<int, IBaseTablePanelColumn*> m_releasedColumns;  // column id -> pooled widget
    int m_nItemHeight;
    int m_nSplitLineWidth;
    const char* m_backgroundColorKey;
    const char* m_numberBackgroundColorKey;
    const char* m_splitLineColorKey;
    const char* m_sortSplitLineColorKey;
    const char* m_sortNoActiveSplitLineColorKey;
    CBaseTableCellPainter* m_pCellPainter;        // owned
    CBaseTableCellPainter* m_pNumberCellPainter;  // owned
    int m_nSortColumnID;
    int m_nBackupSortColumnID;
    int m_nSortOrder;
    int m_nBackupSortOrder;
    const char* m_selectedTextColorKey;
    const char* m_selectedBackgroundColorKey;
    const char* m_selectedNoFocusBackgroundColorKey;
    const char* m_numberFontKey;
    int m_nHorizontalPosition;
    int m_nVerticalPosition;
    bool m_bSelectedTextColorOnly;
    bool m_bStatStyle;
    bool m_bColumnBoldFont;
    bool m_bDrawCurStockBackground;
    int m_nCurStockRow;
};

} // namespace UW
