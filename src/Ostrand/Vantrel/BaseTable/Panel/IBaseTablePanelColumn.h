#pragma once

#include <QColor>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QVariant>
#include <QVector>

#include <set>

#include "CVantrel.h"
#include "EAlign.h"
#include "EBaseTableFlag.h"
#include "EFormatNumberFlag.h"
#include "VantrelExport.h"

class QPainter;

namespace UW {

class CBaseTableCellPainter;
class CBaseTableColumnWidgetDelegate;
class CBaseTableHeader;
class CBaseTableTipWidget;

// The widget that paints one column of a table body: as tall as the panel,
// as wide as its header cell plus a split line on each side, scrolled
// vertically by the offset the panel gives it. The base keeps geometry,
// theme keys, display flags, the owned delegate, edge colours and a unit
// text, maps pixels to rows, shows the full-text tip and forwards the
// delegate's events with the column id. Rows, values, selection and painting
// come from the derived columns.
//
// Row i occupies y = (h + m) * i + m - V, h high, with h the item height,
// m the split-line width and V the vertical offset.
class VANTREL_EXPORT IBaseTablePanelColumn : public CVantrel
{
    Q_OBJECT

public:
    IBaseTablePanelColumn(int tableID, int columnID, const CBaseTableHeader* header, QWidget* parent);
    ~IBaseTablePanelColumn() override;

    // --- virtual slots the panel and the derived columns refine ---
    virtual void setFontSize(int fontSize, bool bold);
    // Stores the word; no repaint.
    virtual void setFlag(EBaseTableFlags flag);
    virtual void setBackgroundColorKey(const char* key);
    // The flash colour keys of a change without direction, a rise and a fall.
    virtual void setMotionColorKeys(const char* plainKey, const char* riseKey, const char* fallKey);
    virtual void setColumnVisible(bool visible);
    virtual void setColumnBoldFont(bool bold);
    // Empty here; the row-number columns take their text look through it.
    virtual void setTextInfo(const char* colorKey, const char* fontKey, EAligns align);
    virtual int rowCount() const = 0;
    // Repaint only: the derived columns keep the selection.
    virtual void setSelectedRow(int rowID);
    virtual void setColUnitText(QString text);
    // Selected row ids; empty here.
    virtual std::set<int> selectedRows();
    virtual void toggleRowSelectedByCtrl(int rowID);
    virtual void shiftSelectRowsByShiftEnd(int rowID);
    virtual bool isRowSelected(int row) const;
    // Item values of the derived column's own row argument (a row id in the
    // normal table, a row index in the high-performance table).
    virtual int itemInt(int row) const = 0;
    virtual long long itemLonglong(int row) const = 0;
    virtual double itemDouble(int row) const = 0;
    virtual QString itemText(int row) = 0;
    virtual QVariant::Type itemType(int row) = 0;
    virtual tavvik::CFlags<tavvik::EFormatNumberFlag> itemFlag(int row) = 0;
    // The unit the panel appends to itemText.
    virtual QString getColUnit();
    virtual int rowIndex(int rowID) const = 0;
    virtual int rowID(int rowIndex) const = 0;
    // Width the content of every row needs: the delegate's answer when there
    // is one, else the widest cell plus margins, at most 500.
    virtual int getAdjustedWidth() const;
    // As getAdjustedWidth for the rows in view, without the cap.
    virtual int getAdjustVisibleRowsColumnWidth() const;
    virtual void setVerticalPosition(int verticalPosition);
    // Size the cell's content needs; empty for an id without a cell.
    virtual QSize getItemMinSize(int rowID) const = 0;

    // --- queries ---
    int columnID() const { return m_nColumnID; }
    // Display index by the header; -1 without one.
    int columnIndex() const;
    bool columnLocked() const { return m_bColumnLocked; }
    bool columnVisible() const { return m_bColumnVisible; }
    // Content width, without the split lines.
    int columnWidth() const { return m_nColumnWidth; }
    int splitLineWidth() const { return m_nSplitLineWidth; }
    bool isColumnBoldFont() const { return m_bColumnBoldFont; }
    bool isColumnShowIcon() const { return m_bColumnShowIcon; }
    int itemHeight() const { return m_nItemHeight; }
    int verticalPosition() const { return m_nVerticalPosition; }
    EBaseTableFlags flag() const { return m_flag; }
    CBaseTableColumnWidgetDelegate* getWidgetDelegate() const { return m_pWidgetDelegate; }
    CBaseTableCellPainter* cellPainter() const { return m_pCellPainter; }
    // The smallest selected row id, -1 when none.
    virtual int selectedRow() const;
    bool drawBorder() const { return m_bDrawBorder; }
    bool drawEdge() const { return m_bDrawEdge; }
    bool inFocus() const { return m_bInFocus; }
    bool flashChange() const { return m_bFlashChange; }
    bool statStyle() const { return m_bStatStyle; }
    // Edge colour of a row key; an invalid colour when none.
    QColor edgeColor(const QString& rowKey) const { return m_edgeColors.value(rowKey); }
    const char* backgroundColorKey() const { return m_backgroundColorKey; }
    const char* motionColorKey() const { return m_motionColorKey; }
    const char* motionRiseColorKey() const { return m_motionRiseColorKey; }
    const char* motionFallColorKey() const { return m_motionFallColorKey; }
    CBaseTableTipWidget* tipWidget() const { return m_pTipWidget; }

    // --- rows and pixels ---
    // Row index under y, not clamped: y inside the top split line gives 0,
    // a y below the last row an index past the rows.
    int yToRowIndex(int y) const;
    int yToRowID(int y) const { return rowID(yToRowIndex(y)); }
    // rowCount() rows with a split line above each and below the last.
    int getCellTotalHeight() const;
    int getStartRowIndex() const;
    int getEndRowIndex() const;
    // As getEndRowIndex, but counting the empty row bands that still show
    // below the last row when all rows fit.
    int getEndRowIndexBound() const;

    // --- setters ---
    // The painter is the panel's; the column only borrows it.
    void setCellPainter(CBaseTableCellPainter* painter) { m_pCellPainter = painter; }
    // Raises a locked widget above the scrolled ones, lowers an unlocked one.
    void setColumnLocked(bool locked);
    // Content width; the widget is 2 split lines wider.
    void setColumnWidth(int width);
    // Kept within kMinItemHeight..kMaxItemHeight (16..400 px): a taller row,
    // as a stored layout string may ask, would take the pixel sums of a long
    // table past int.
    void setItemHeight(int height);
    static constexpr int kMinItemHeight = 16;
    static constexpr int kMaxItemHeight = 400;
    static int boundedItemHeight(int height);
    // Widths below 0 count as 0.
    void setSplitLine(const char* colorKey, int width, const char* sortColorKey, const char* sortNoActiveColorKey);
    void setItemSelectedBackgroundColorKey(const char* key, const char* noFocusKey);
    void setItemSelectedTextColorKey(const char* key, bool textColorOnly);
    void setInFocus(bool inFocus);
    void setDrawBorder(bool draw);
    void setDrawEdge(bool draw);
    void setEdgeColor(QString rowKey, QColor color);
    void deleteEdgeColor(QString rowKey);
    // Both set the current-instrument row mark.
    void drawCurStockBackground(int row, bool on);
    void setDrawItemSelectedTextBackground(int row, bool on);
    void setFlashChange(bool flash) { m_bFlashChange = flash; }
    void setSort(bool sort) { m_bSort = sort; }
    void setSortShow(bool show) { m_bSortShow = show; }
    void setStatStyle(bool stat) { m_bStatStyle = stat; }
    void setColumnShowIcon(bool show) { m_bColumnShowIcon = show; }
    void setColumnDrawFocusEnterBkwhenSorted(bool draw) { m_bDrawFocusEnterBkWhenSorted = draw; }
    // Takes ownership and deletes the delegate held before (once control is
    // back in the event loop); the same one again is kept, null removes and
    // deletes the current one. A delegate replaced and set again before the
    // event loop runs is kept.
    void setWidgetDelegate(CBaseTableColumnWidgetDelegate* delegate);
    void releaseWidgetDelegate();

signals:
    // The column took another delegate or let its own go, whoever asked it
    // to; the one let go lives until the event loop is back.
    void widgetDelegateChanged();

protected:
    // In a totals row, fills the whole widget with the row's ground first:
    // locked cells stand above the columns scrolling under them and must
    // not let their lines or texts through.
    void fillStatBackground(QPainter* painter) const;

    // Drops the current delegate, deleting it from the event loop.
    void retireWidgetDelegate();

    // Called on every mouse move with the row under the cursor; the derived
    // column decides whether the cell is cut off and calls showTip.
    virtual void tryShowTip(int rowID) = 0;

    // Rectangles of display row r; a locked column's cell spans the widget.
    QRect cellRect(int r) const;
    QRect cellRectInner_byIndex(int r) const;
    QRect cellRectInner_byIndex(int r, QSize size) const;
    QRect cellRectOuter_byIndex(int r) const;
    void resetWidth();
    void resetTipHeight();
    // Shows the tip with the cell's full text above a cell in column
    // coordinates, kept inside the screen horizontally.
    void showTip(QString text, QFont font, const QRect& cellRect);

    // Presses, releases and double clicks travel on to the panel.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;

    int rowPitch() const { return m_nItemHeight + m_nSplitLineWidth; }
    // Top of row r in the widget, computed in 64 bits (far rows stay far).
    int rowTop(int r) const;
    long long cellTotalHeight64() const;
    void logUpdate(const char* method) const;

    int m_nTableID;
    int m_nColumnID;
    bool m_bDrawBorder;
    bool m_bFlashChange;
    bool m_bDrawEdge;
    QMap<QString, QColor> m_edgeColors;  // row key -> edge colour
    int m_nVerticalPosition;
    EBaseTableFlags m_flag;
    CBaseTableCellPainter* m_pCellPainter;  // borrowed from the panel
    const CBaseTableHeader* m_pHeader;      // borrowed
    const char* m_selectedTextColorKey;
    const char* m_selectedBackgroundColorKey;
    const char* m_selectedNoFocusBackgroundColorKey;
    const char* m_backgroundColorKey;
    const char* m_splitLineColorKey;
    const char* m_sortSplitLineColorKey;
    const char* m_sortNoActiveSplitLineColorKey;
    const char* m_motionRiseColorKey;
    const char* m_motionFallColorKey;
    const char* m_motionColorKey;
    bool m_bSortShow;
    int m_nColumnWidth;
    int m_nSplitLineWidth;
    int m_nItemHeight;
    bool m_bColumnVisible;
    bool m_bColumnLocked;
    bool m_bSort;
    bool m_bSelectedTextColorOnly;
    bool m_bStatStyle;
    bool m_bColumnBoldFont;
    bool m_bColumnShowIcon;
    bool m_bDrawFocusEnterBkWhenSorted;
    bool m_bInFocus;
    bool m_bDrawCurStockBackground;
    int m_nCurStockRow;
    CBaseTableTipWidget* m_pTipWidget;                  // Qt child
    CBaseTableColumnWidgetDelegate* m_pWidgetDelegate;  // owned
    // Replaced delegates, owned until the event loop is back: a host may
    // replace a delegate from its own click handler, which is still running.
    QVector<CBaseTableColumnWidgetDelegate*> m_retiredDelegates;
    QRect m_tipCellRect;
    QString m_colUnitText;
};

// Orders column widgets by column id, null first.
VANTREL_EXPORT bool tablePanelColumnLessThan(const IBaseTablePanelColumn* a, const IBaseTablePanelColumn* b);

} // namespace UW
