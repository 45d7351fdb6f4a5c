#pragma once

#include <QList>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QVector>

#include "CFlags.h"
#include "CRowIndexMap.h"
#include "EAlign.h"
#include "EFormatNumberFlag.h"
#include "IBaseTablePanel.h"
#include "VantrelExport.h"

class QTimer;

namespace UW {

class CBaseNormalTableNumberColumn;
class CBaseNormalTablePanelColumn;
class CLineEdit;

// The body of the normal table: rows live in the panel's column widgets,
// one cell per row id. The panel hands out row ids, keeps the two-way
// mapping between a row id and its display position, places, removes and
// sorts rows, turns presses into selection, editing and events, and ends
// cell flashes on a 250 ms timer.
//
// Flashes end only while the panel is active (CVantrel::setActive(true));
// a host that does not put the table on a tab page, which activates its
// pages, calls the table's setActive(true, false) itself.
//
// Every row operation takes a row id; operations ending in _byIndex and the
// item setters take the column's display index.
class VANTREL_EXPORT CBaseNormalTablePanel : public IBaseTablePanel
{
    Q_OBJECT

public:
    using FormatFlags = tavvik::CFlags<tavvik::EFormatNumberFlag>;

    // The display index answered for the row between addRowBegin and addRowEnd.
    static const int kAddingRowIndex = 0x40000000;

    CBaseNormalTablePanel(int tableID, CBaseTableHeader* header, QWidget* parent);
    ~CBaseNormalTablePanel() override;

    // --- overrides of the panel base ---
    void setFontSize(int columnID, int fontSize, bool bold) override;
    void clearColumns() override;
    void removeColumn_byIndex(int index) override;
    // kAddingRowIndex for the pending row, -1 for an id not placed (-1 too).
    int rowIndex(int rowID) const override;
    int rowID(int rowIndex) const override;
    // Descending when the stored order is not 1, else ascending.
    void reverseSortByColumn(int columnID) override;
    // Stable; nothing without BTF_SORT. Column -1 only clears the sort. An
    // order other than 0 is kept as 1 (descending), not as given.
    void sortByColumn(int columnID, int order) override;
    // Also stops the flash timer on deactivation.
    bool setActive(bool active, bool force) override;

    // --- rows (ids in and out) ---
    // Grows to count rows at the bottom (never shrinks, never re-sorts);
    // the ids added.
    virtual QVector<int> setRowCount(int count);
    // These three clear the sort.
    virtual int appendRow();
    virtual int prependRow();
    // index must lie in [0, rowCount()]; -1 and no row otherwise.
    virtual int insertRow_byIndex(int index);
    // A row whose cells can be set before addRowEnd places it (in sort
    // order when sorted, else at the bottom or top). -1 while one is pending.
    virtual int addRowBegin();
    virtual void addRowEnd(bool append);
    virtual void removeRow(int rowID);
    // Selects the neighbour and sends 47 with its id (-1 when none is left).
    virtual void removeSelectedRow();
    // Re-places a row whose sort cell changed.
    virtual void relocateRow(int rowID);
    virtual void resort();
    virtual void clearSort();

    // Empties the rows and scroll positions; a pending row is dropped too.
    void clear();
    // Resets the cells of one column for every row in use; the ids stay.
    void clearColumns(int columnID);
    // Event 21 when the cell needs a wider column (BTF_AUTO_FIT_WIDTH).
    void testAutoFitColumnWidth(int rowID, int columnIndex);
    void finishEditItem();
    void updateContent();
    void qDebugInfo();
    bool isFlashTimerActive() const;
    // Rows with a place; rowCount() also counts a pending row.
    int placedRowCount() const { return m_rowIDList.size(); }

    // --- forwarders to one data column ---
    void setItemText(int rowID, int columnIndex, const QString& text, bool update);
    void setItemInt(int rowID, int columnIndex, int value, FormatFlags flags, bool update);
    void setItemLonglong(int rowID, int columnIndex, long long value, FormatFlags flags, bool update);
    void setItemDouble(int rowID, int columnIndex, double value, int decimals, FormatFlags flags, bool update);
    void setItemPercentage(int rowID, int columnIndex, QString text, int decimals, FormatFlags flags, bool update);
    void setItemPriceDouble(int rowID, int columnIndex, double price, double step, bool update);
    void setItemTextColorKey(int rowID, int columnIndex, const char* key, bool update);
    void setItemTextFontKey(int rowID, int columnIndex, const char* key, bool update);
    void setItemTextAlignment(int rowID, int columnIndex, EAligns align, bool update);
    void setItemBackgroundColorKey(int rowID, int columnIndex, const char* key, bool update);
    void setItemTextSpecialTagImg(int rowID, int columnIndex, QString image, QString text, bool update);
    void setItemWidget(int rowID, int columnIndex, QWidget* widget, EAligns align, bool deleteOld);
    void setItemEnabled(int rowID, int columnIndex, bool enabled);
    void setItemEditable_byIndex(int rowID, int columnIndex, bool editable);
    QWidget* itemWidget(int rowID, int columnIndex);
    const QWidget* itemWidgetConst(int rowID, int columnIndex) const;
    void startEditItem(int rowID, int columnIndex);
    void setColumnEditable_byIndex(int columnIndex, bool editable);
    void setColumnEditor_byIndex(int columnIndex, CLineEdit* editor);
    void setCompareData(int rowID, int columnID, double data);
    void setItemDblClickEnabled(int columnID, bool enabled);
    void setAutoDeleteWidget(bool autoDelete);
    void setFlashOnlyUpdateBorderAndText();

    // Null without the column or for another kind of column.
    CBaseNormalTablePanelColumn* getNormalColumn(int columnID);
    const CBaseNormalTablePanelColumn* getNormalColumnConst(int columnID) const;
    CBaseNormalTablePanelColumn* getNormalColumn_byIndex(int index);
    const CBaseNormalTablePanelColumn* getNormalColumnConst_byIndex(int index) const;
    CBaseNormalTableNumberColumn* getNumberColumn();
    const CBaseNormalTableNumberColumn* getNumberColumnConst() const;

    // Whether the index structures agree with each other and with the first
    // column (for tests and debug assertions).
    bool checkConsistency() const;

public slots:
    void slotTimeout();

protected:
    void assertCheck() const;
    // updateUi on every column, then event 45.
    void updateColumnUis();
    void removeRowIndexInfo(int rowID);
    bool isRowShouldRelocate_byIndex(int rowIndex) const;
    // clearSort and the tail of an addition, for derived panels.
    void afterRowAddedImpl();

    IBaseTablePanelColumn* createColumn(int columnID) override;
    void releaseColumn(IBaseTablePanelColumn* column) override;
    void initColumn(IBaseTablePanelColumn* column) override;
    void onActive() override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    CRowIndexMap m_rowIndexMap;  // row id -> display index, placed rows only
    QList<int> m_rowIDList;        // display index -> row id, top to bottom
    int m_nAddingRowID;            // row between addRowBegin and addRowEnd, -1 none
    QTimer* m_pFlashTimer;         // Qt child

private:
    // Each data column and then the number column hands out the same id.
    int addRowToColumns();
    // Digit check after a count change from before to after, then the check.
    void afterRowCountChanged(int before, int after);
    // Where a row not in the list goes among the sorted rows.
    int sortedInsertIndex(int rowID) const;
    void placeSorted(int rowID);
    void rebuildIndexMap();
    int compareRowsForSort(int a, int b) const;
    // The column at pos with the id and display index of the row there; null
    // off the columns or the placed rows.
    CBaseNormalTablePanelColumn* bodyCellAt(const QPoint& pos, int& rowID, int& index);
    // Whether a press may still open an editor: the row placed, the column shown.
    bool isEditTarget(int rowID, const CBaseNormalTablePanelColumn* column) const;
    void logSort(const char* line) const;
    void logRowCount(const char* line) const;

    // The sorts of all normal panels run one at a time: the comparator gets
    // only two row ids and finds its panel here.
    static QMutex s_sortMutex;
    static CBaseNormalTablePanel* s_pSortingPanel;
    static bool lessRowForStableSort(int a, int b);
};

} // namespace UW
