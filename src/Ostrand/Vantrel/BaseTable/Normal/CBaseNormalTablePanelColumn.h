#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSize>
#include <QString>
#include <QVector>

#include <memory>
#include <set>

#include "CBaseNormalTablePanelCell.h"
#include "CBaseTableItemWidthItemTraits.h"
#include "CRowIndexMap.h"
#include "IBaseTablePanelColumn.h"
#include "VantrelExport.h"

namespace UW {

class CBaseNormalCellWidgets;
class CBaseNormalColumnEditing;
class CBaseNormalColumnRows;
class CBaseNormalColumnWidths;
class CLineEdit;
struct CBaseTableItemEditParam;

// One column widget of the normal table's body. It keeps one cell per row id
// (ids index the cell vector; freed ids are reused smallest first), stores
// what the item setters give it and flashes changed values, paints the
// visible rows through the panel's cell painter and its delegate, keeps the
// selected rows, hosts child widgets in cells, shows a tip over a cut-off
// cell, edits a cell in place and can track its widest cell.
//
// With a line-edit or spin-box delegate the column also ends the delegate's
// edit when its editor finishes (230, 232 or 234 with the row key and the
// text); the spin box becomes the column's child on each press.
//
// Row identity belongs to the panel: the column reads, never writes, the
// panel's map and list and the id of the row being added.
//
// The column paints and flashes; its row bookkeeping and selection
// (CBaseNormalColumnRows), its cell widgets (CBaseNormalCellWidgets), its
// widest-cell tracking (CBaseNormalColumnWidths) and its in-place editing
// (CBaseNormalColumnEditing) are parts it forwards to.
//
// Alignment: a cell's text reads the bits the library's way (0x20 puts the
// text on the cell's bottom), a cell widget Qt's way (0x20 is the top), so
// 0x22 puts a text at the bottom right and a widget at the top right; hosts'
// stored settings rely on both.
class VANTREL_EXPORT CBaseNormalTablePanelColumn : public IBaseTablePanelColumn
{
    Q_OBJECT

public:
    using FormatFlags = tavvik::CFlags<tavvik::EFormatNumberFlag>;

    // rowIndexMap: row id -> display index; rowIDList: display index -> row
    // id; addingRowID: the id of the row being added and not yet placed
    // (-1 when none). All three belong to the panel and may be null.
    CBaseNormalTablePanelColumn(int tableID, int columnID, const CBaseTableHeader* header,
                                const CRowIndexMap* rowIndexMap, const QList<int>* rowIDList,
                                const int* addingRowID, QWidget* parent);
    ~CBaseNormalTablePanelColumn() override;

    // The display index answered for the row being added.
    static const int kAddingRowIndex = 0x40000000;

    // --- row bookkeeping (the panel calls every column alike) ---
    // Hands out one row id: a free one (smallest first), else a left-over
    // cell, else a new cell.
    int addRow();
    // Grows the column to count rows; the new ids in the order handed out,
    // empty when count <= rowCount() (never shrinks).
    QVector<int> setRowCount(int count);
    // Frees a row id still in the panel's map and list.
    void removeRow(int rowID);
    // Drops every row; cells stay for reuse.
    void clear();
    // Drops every row, then holds exactly the other column's row ids (free
    // ones included), each with a fresh cell: a column that joins or is
    // emptied later stays in step with its siblings.
    void resetRowsLike(const CBaseNormalTablePanelColumn& other);
    int rowCount() const override;
    int gapCount() const;
    int rowIndex(int rowID) const override;
    int rowID(int rowIndex) const override;
    // Whether the row bookkeeping holds together: ids handed out fit the
    // cell vector, free ids lie below them, the panel's map and list name
    // exactly the placed ids (for tests and assertions).
    bool checkConsistency() const;

    CBaseNormalTablePanelCell* getItemCell(int rowID);
    const CBaseNormalTablePanelCell* getItemCellConst(int rowID) const;
    CBaseNormalTablePanelCell* getItemCell_byIndex(int rowIndex);
    const CBaseNormalTablePanelCell* getItemCellConst_byIndex(int rowIndex) const;
    QWidget* itemWidget(int rowID);
    const QWidget* itemWidgetConst(int rowID) const;
    // Number of cells holding a widget.
    int widgetCount() const;
    void qDebugInfo() const;

    // --- item setters: nothing for an id without a cell; update asks for an
    // immediate repaint, else the column is only marked dirty ---
    void setItemInt(int rowID, int value, FormatFlags flags, bool update);
    void setItemLonglong(int rowID, long long value, FormatFlags flags, bool update);
    void setItemDouble(int rowID, double value, int decimals, FormatFlags flags, bool update);
    void setItemPriceDouble(int rowID, double price, double step, bool update);
    void setItemText(int rowID, const QString& text, bool update);
    // The text comes formatted; it flashes on change whatever the column's flash.
    void setItemPercentageColumn(int rowID, QString text, int decimals, FormatFlags flags, bool update);
    void setItemBackgroundColorKey(int rowID, const char* key, bool update);
    void setItemTextColorKey(int rowID, const char* key, bool update);
    void setItemTextAlignment(int rowID, EAligns align, bool update);
    void setItemTextFont(int rowID, const QFont& font, bool update);
    void setItemTextFontKey(int rowID, const char* key, bool update);
    // Ignored unless the column shows icons.
    void setItemTextSpecialTagImg(int rowID, QString image, QString text, bool update);
    void setItemEditable(int rowID, bool editable);
    void setItemEnabled(int rowID, bool enabled);
    void setCompareData(int rowID, double data);
    // Puts a widget (or null) into a cell with Qt-style alignment; the
    // column becomes its Qt parent and the widget leaves any other cell that
    // held it. deleteOld releases a replaced widget.
    void setItemWidget(int rowID, QWidget* widget, EAligns align, bool deleteOld);

    // --- column-wide settings ---
    void setBackgroundColorKey(const char* key) override;
    void setColUnitText(QString text) override;
    void setColumnBoldFont(bool bold) override;
    void setColumnEditable(bool editable);
    void setColumnVisible(bool visible) override;
    // Switches to the highlight flash (border and text colour) for good.
    void setFlashOnlyUpdateBorderAndText() { m_bFlashOnly = true; }
    bool flashOnly() const { return m_bFlashOnly; }
    void setItemDblClickEnabled(bool enabled) { m_bItemDblClickEnabled = enabled; }
    bool itemDblClickEnabled() const { return m_bItemDblClickEnabled; }
    // Off: cell widgets leaving a cell (remove, clear, replaced without
    // deleteOld) are handed back hidden and without a parent, never deleted;
    // clear() hands them back too rather than keeping them in the cells.
    void setAutoDeleteWidget(bool autoDelete) { m_bAutoDeleteWidget = autoDelete; }
    bool autoDeleteWidget() const { return m_bAutoDeleteWidget; }
    // Widest-cell tracking, off by default. On: every row in use and every
    // row handed out later keeps its width in the heap.
    void setAutoWidth(bool on);
    bool autoWidth() const;
    const CBaseTableItemWidthHeap& widthHeap() const;

    // --- item getters: sentinels for an id without a cell ---
    int itemInt(int rowID) const override;
    long long itemLonglong(int rowID) const override;
    double itemDouble(int rowID) const override;
    // The delegate's text, else the cell's text followed by the column unit.
    QString itemText(int rowID) override;
    QVariant::Type itemType(int rowID) override;
    FormatFlags itemFlag(int rowID) override;

    // --- selection (row ids) ---
    void setSelectedRow(int rowID) override;
    void toggleRowSelectedByCtrl(int rowID) override;
    void shiftSelectRowsByShiftEnd(int rowID) override;
    std::set<int> selectedRows() override;
    bool isRowSelected(int rowID) const override;
    int anchorRowID() const;

    // Whether the row at a display index is out of order with its
    // neighbours (order 1 descending, 0 ascending).
    bool isRowShouldRelocate_byIndex(int rowIndex, int order) const;

    // --- flash ---
    void setCellUpdateBgColor(CBaseNormalTablePanelCell* cell, EBaseTableCellBgFlag flag);
    // Ends flashes at least 500 ms old; the panel calls it every 250 ms.
    void onTimer(double now);

    void updateContent();
    bool contentDirty() const { return m_bContentDirty; }
    void updateUi();
    void recalcAndUpdate(QSize size);

    int getAdjustedWidth() const override;
    void setVerticalPosition(int verticalPosition) override;
    QSize getItemMinSize(int rowID) const override;
    void setFontSize(int fontSize, bool bold) override;

    // --- in-place editing ---
    // Opens the editor on an enabled, editable cell.
    void startEditItem(int rowID);
    // Ends an edit with event 52.
    void finishEditItem();
    // Ends an edit without an event.
    void finishEditItemImpl();
    // Replaces the editor (the old one is released); null allowed.
    void setColumnEditor(CLineEdit* editor);
    CLineEdit* columnEditor() const;
    bool isEditing() const;
    int editingRowID() const;

private:
    class EditHost;
    // Declared before the protected views that refer into them.
    std::unique_ptr<CBaseNormalColumnRows> m_pRows;
    std::unique_ptr<CBaseNormalCellWidgets> m_pCellWidgets;
    std::unique_ptr<CBaseNormalColumnWidths> m_pWidths;
    std::unique_ptr<EditHost> m_pEditHost;  // the editing's way back to the column
    std::unique_ptr<CBaseNormalColumnEditing> m_pEditing;

protected:
    virtual void createCell(CBaseNormalTablePanelCell* cell, int rowID);
    virtual void resetCell(CBaseNormalTablePanelCell* cell);

    void tryShowTip(int rowID) override;
    void fillEditParam(CBaseTableItemEditParam* param);
    void moveEditingEditor(QSize size);
    void moveCellWidget(int rowID, QSize size);
    void moveCellWidgets(QSize size);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // A cell widget the host deletes or gives another parent leaves its cell.
    void childEvent(QChildEvent* event) override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;

    bool m_bContentDirty;
    // Views into the row bookkeeping for derived columns: the cells (row id
    // -> cell) and the number of ids handed out, in use or free.
    QVector<CBaseNormalTablePanelCell>& m_rowItems;
    const int& m_nRoughRowCount;
    bool m_bEditable;                      // what new and reset cells take
    bool m_bAutoDeleteWidget;
    QString m_qsColUnit;
    bool m_bItemDblClickEnabled;
    bool m_bFlashOnly;

private:
    bool hasCell(int rowID) const { return rowID >= 0 && rowID < m_rowItems.size(); }
    // The display index of a row placed in the panel's list, else -1.
    int placedIndex(int rowID) const;
    // Takes a free or left-over id back into use and readies its cell.
    void reuseCell(int rowID);
    // After a value setter: flash colours, width, dirty mark, repaint.
    void afterValueSet(int rowID, CBaseNormalTablePanelCell& cell, EBaseTableCellBgFlag change, bool update,
                       const char* method);
    void afterStyleSet(bool update, const char* method);
    // A row's content changed: its width again when tracked.
    void updateRowWidth(int rowID);
    void logColumnUpdate(const char* method) const;
};

} // namespace UW
