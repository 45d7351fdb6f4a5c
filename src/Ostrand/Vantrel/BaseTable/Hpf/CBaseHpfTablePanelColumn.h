#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>

#include <memory>

#include <boost/shared_ptr.hpp>

#include "CHpfColumnItemStyle.h"
#include "CRowIntervalSet.h"
#include "IBaseTablePanelColumn.h"
#include "VantrelExport.h"

namespace UW {

class CHpfPaintSlice;
class IBaseHpfTableData;
class IBaseHpfTableModel;

// A column widget of the high-performance panel: paints the visible rows of
// its column straight from the row model and keeps no cells. A repaint reads
// the records of one paint slice, which the panel's columns share, outside
// the model's lock; the host's per-cell slots (row background, flash test)
// are still asked per cell. Besides painting it keeps the column's share of
// the row selection (as row intervals), the drag line of the panel's row
// drag, its text style, the rectangles of painted icons (for icon tips), and
// it ends the line-edit and double-spin-box edits by reporting the text
// (230, 232, 234) towards the host.
//
// A row id and a row index are the same number here: the row's index in the
// model's visible rows. GUI thread only.
class VANTREL_EXPORT CBaseHpfTablePanelColumn : public IBaseTablePanelColumn
{
public:
    CBaseHpfTablePanelColumn(int tableID, int columnID, const CBaseTableHeader* header, QWidget* parent);
    ~CBaseHpfTablePanelColumn() override;

    // --- model and rows ---
    // Not owned; null allowed.
    void setHpfData(IBaseHpfTableModel* model);
    IBaseHpfTableModel* hpfData() const { return m_pHpfData; }
    // The panel's shared slice; null gives the column a slice of its own.
    void setPaintSlice(std::shared_ptr<CHpfPaintSlice> slice);
    CHpfPaintSlice* paintSlice() const { return m_pSlice.get(); }
    void setRowCount(int count);
    int rowCount() const override { return m_nRowCount; }
    int rowIndex(int rowID) const override { return rowID; }
    int rowID(int rowIndex) const override { return rowIndex; }
    // The model sorts both its row lists; nothing without a model.
    void sortByColumnID(int columnID, int order);
    void updateContent();
    // Repaints the bands of rows first .. last with their split lines and
    // selection edges.
    void updateRows(int first, int last);
    // Empties the selection, sets no rows and clears the delegate; anchor,
    // drag state and icon rectangles stay.
    void clear();

    // --- item values of a visible row (the model's, or the sentinels) ---
    int itemInt(int row) const override;
    long long itemLonglong(int row) const override;
    double itemDouble(int row) const override;
    // The delegate's text where it shows the row, else the display text (no unit).
    QString itemText(int row) override;
    // The same for a record already fetched from the model.
    QString recordText(const boost::shared_ptr<IBaseHpfTableData>& record);
    QVariant::Type itemType(int row) override;
    tavvik::CFlags<tavvik::EFormatNumberFlag> itemFlag(int row) override;
    QSize getItemMinSize(int row) const override;

    // --- style (the int argument is the column id the panel chose by) ---
    // ORs the kind in; bits are never cleared.
    void setColumnTableFlag(EBaseTableCellFlags flag);
    EBaseTableCellFlags columnTableFlag() const { return m_itemStyle.m_cellFlag; }
    void setBackgroundColorKey(const char* key) override;
    void setColumnLockColorKey(const char* key, bool update);
    // Data cells put text with bit 0x20 (AL_TOP) at the bottom and ignore
    // 0x40 (AL_BOTTOM); row numbers and totals hand the word to
    // QPainter::drawText, where 0x20 means top.
    void setItemTextAlignment(int columnID, EAligns align, bool update);
    void setItemTextFont(int columnID, const QFont& font, bool update);
    void setItemTextFontKey(int columnID, const char* key, bool update);
    const CHpfColumnItemStyle& itemStyle() const { return m_itemStyle; }
    void setVerticalPosition(int verticalPosition) override;

    // --- selection ---
    void setSelectedRow(int row) override;
    void toggleRowSelectedByCtrl(int row) override;
    void shiftSelectRowsByShiftEnd(int row) override;
    // Lists every selected row: costs a set entry per row.
    std::set<int> selectedRows() override;
    // The selection as intervals, without listing rows.
    CRowIntervalSet selectedIntervals() const;
    int selectedRow() const override;
    bool isRowSelected(int row) const override;
    int anchorRow() const { return m_nAnchorRow; }

    // --- row drag line ---
    void beginMove(bool moving, int row);
    bool isMoveIndexDef(int row) const { return row != m_nMoveRow; }
    bool isMoving() const { return m_bMoving; }
    int moveRow() const { return m_nMoveRow; }

    // Where the icon of a visible row is painted now (5 px after its text);
    // empty when the row shows none.
    QRect iconRect(int row) const;

protected:
    struct CPaintPass;
    struct CTextRun;

    void drawCell(QPainter* painter, const QRect* cell, int row, const char* textColorKey,
                  const char* backgroundColorKey, bool topLine, const char* topLineColorKey) const;
    void drawText(QPainter* painter, const QRect* cell, int row, const char* textColorKey) const;
    // What one paint resolves once: margin, fonts and glyph tables, post-fix,
    // and whether the records come from the paint slice.
    CPaintPass makePaintPass(bool fromSlice) const;
    void drawCell(QPainter* painter, const QRect* cell, int row, const char* textColorKey,
                  const char* backgroundColorKey, bool topLine, const char* topLineColorKey,
                  const CPaintPass& pass) const;
    void drawText(QPainter* painter, const QRect* cell, int row, const char* textColorKey,
                  const CPaintPass& pass) const;
    boost::shared_ptr<IBaseHpfTableData> recordOf(int row, const CPaintPass& pass) const;
    // The one layout of a data cell's text, shared by painting and the icon hit test.
    static CTextRun layoutText(const QRect& r, const QString& text, const CPaintPass& pass, EAligns align);
    bool boldDigits() const;

    void tryShowTip(int row) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;

    const QFont* textFont() const { return m_itemStyle.textFont(); }
    void rebuildFontMetrics();

    IBaseHpfTableModel* m_pHpfData;  // borrowed from the host
    int m_nRowCount;
    CHpfColumnItemStyle m_itemStyle;
    std::unique_ptr<QFontMetrics> m_pFontMetrics;  // of textFont()
    CRowIntervalSet m_rangeRows;     // rows selected from the anchor
    CRowIntervalSet m_keptRows;      // rows kept by Ctrl toggling
    int m_nAnchorRow;                // -1: no anchor
    bool m_bMoving;
    int m_nMoveRow;
    std::shared_ptr<CHpfPaintSlice> m_pSlice;  // the panel's, or the column's own
};

} // namespace UW
