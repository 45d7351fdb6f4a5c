#pragma once

#include <QPoint>

#include <memory>

#include "CHpfColumnItemStyle.h"
#include "IBaseTablePanel.h"
#include "VantrelExport.h"

namespace UW {

class CBaseHpfTablePanelColumn;
class CDragFolatWidget;
class CHpfPaintSlice;
class IBaseHpfTableModel;

// The body of the high-performance table: a panel whose rows live in a row
// model. It hands model, row count and one shared paint slice to its
// columns, turns left presses into row selection and the press and
// double-click events (54, 49), sorts the model on header clicks, re-sorts
// when a sort-influencing delegate of the sort column changes, and moves a
// row the user drags (BTF_ROW_DRAG) to where it is dropped. With Ctrl held,
// a drag asks the host to start its own drag (254) instead.
//
// A row id is a row index: the row's index in the model's visible rows.
class VANTREL_EXPORT CBaseHpfTablePanel : public IBaseTablePanel
{
    Q_OBJECT

public:
    CBaseHpfTablePanel(int tableID, CBaseTableHeader* header, QWidget* parent);
    ~CBaseHpfTablePanel() override;

    IBaseHpfTableModel* getDataModel() const { return m_pDataModel; }
    // Not owned; null allowed. The data columns get it, the row numbers not.
    void setDataModel(IBaseHpfTableModel* model);
    // The model's visible row count to every column; nothing without a model.
    void updateTable();
    void updateContent();
    // Positions back to 0, columns cleared (selection, rows, delegates).
    // Deliberately the row count too: columns added later take it.
    void clear();
    // Removes the sort icon and marks; the model keeps its order.
    void clearSort();
    void resort();

    void setFontSize(int columnID, int fontSize, bool bold) override;
    void clearColumns() override;
    // Item values by column id; the sentinels without such a column.
    int itemInt(int row, int columnID) const override;
    long long itemLonglong(int row, int columnID) const override;
    double itemDouble(int row, int columnID) const override;
    // No unit appended.
    QString itemText(int row, int columnID) override;
    int rowIndex(int rowID) const override;
    int rowID(int rowIndex) const override;
    // Descending first; only the current sort column toggles.
    void reverseSortByColumn(int columnID) override;
    // Needs BTF_SORT. Column -1 clears the sort of panel and model (it was
    // once ignored, keeping the old sort); another id needs a column widget,
    // else nothing changes. An order other than 0 is kept as 1 (descending).
    void sortByColumn(int columnID, int order) override;
    void setSelectedRow(int rowID) override;
    void setSelectedRowMove(int rowID) override;

    // Per-column style by column id; ignored without such a column.
    void setColumnLockColorKey(int columnID, const char* key, bool update);
    void setItemTextAlignment(int columnID, EAligns align, bool update);
    void setItemTextFont(int columnID, const QFont& font, bool update);
    void setItemTextFontKey(int columnID, const char* key, bool update);
    void setNumberColumnLockColorKey(const char* key, bool update);

    CDragFolatWidget* dragFloat() const { return m_pDragFloat; }
    CHpfPaintSlice* paintSlice() const { return m_pPaintSlice.get(); }
    int pressedRow() const { return m_nPressedRow; }

signals:
    void sigStartDrag(QPoint globalPos, bool isFirst);

protected slots:
    void slotStartDrag(QPoint pos, bool isFirst);

protected:
    void setRowCount(int count);
    // Notes the visible rows' records; with repaintChanged, repaints the rows
    // whose records differ from the last look.
    void lookAtShownRows(bool repaintChanged);
    // Whether a row's pixels follow from its record (the totals row paints
    // the model's sums instead, and repaints whole).
    virtual bool rowsShowRecords() const { return true; }
    IBaseTablePanelColumn* createColumn(int columnID) override;
    void initColumn(IBaseTablePanelColumn* column) override;

    CBaseHpfTablePanelColumn* getHpfColumn_byID(int columnID);
    CBaseHpfTablePanelColumn* getHpfColumn_byIndex(int index);
    const CBaseHpfTablePanelColumn* getHpfColumnConst_byIndex(int index) const;
    // Every data column and the row-number column.
    template <class F>
    void forEachHpfColumn(F f);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;

    // Steps of the left press and double-click shared by both.
    void armRowDrag(const QPoint& pos);
    void dragMove(QMouseEvent* event);
    void dropRow(int y);

    int m_nRowCount;
    IBaseHpfTableModel* m_pDataModel;  // borrowed from the host
    QPoint m_pressPos;                 // last left press with BTF_ROW_DRAG, panel coordinates
    CDragFolatWidget* m_pDragFloat;    // Qt child
    int m_nDragSourceRow;
    int m_nPressX;
    int m_nRowOffset;                  // y of the press within its row
    bool m_bPressed;                   // a drag press is held (moves drag)
    bool m_bFirstMove;
    bool m_bDropArmed;                 // a drag press was made: the release may drop
    QPoint m_dragStartPos;             // global position of the last left press on a row
    bool m_bDragStartSet;              // m_dragStartPos holds a press not yet released
    int m_nPressedRow;
    std::shared_ptr<CHpfPaintSlice> m_pPaintSlice;  // shared by the data columns
};

} // namespace UW
