/*
 * Declares the widget that holds the column state of a table: which columns exist, their order,
 * widths, locks and looks. Callers mostly address a column by its id, which stays the same when
 * the column moves, while the _byIndex methods and columnID() take a display position. Mouse and
 * resize events arrive through the overridden handlers and work on state kept in members, so a
 * column resize or drag can span many events. The index, position and width maps repeat what
 * follows from the cells and their layout, so a change there has to reach the maps too.
 */
#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QSize>
#include <QString>

#include "CButtonColor.h"
#include "CVantrel.h"
#include "EBaseTableFlag.h"
#include "VantrelExport.h"

// A pointer member needs no more than this declaration, whereas CButtonColor is held by value and
// so needs its full header.
class QTimer;

namespace UW {

class CBaseTableHeaderCell;
class CBaseTableNumberCell;
class CBaseTablePlaceHolderCell;

// The header bar of a table: one cell per column in display order, plus the
// number cell on the left and a placeholder on the right. Column ids are
// small non-negative integers chosen here; ids of removed columns are handed
// out again first, with the same cell. Locked columns are always the first
// ones and stay in place while the rest scroll. The header reports clicks,
// resizes and drags to the table as events and reads and writes the column
// part of the table configuration string ("id-flags-width,...").
class VANTREL_EXPORT CBaseTableHeader : public CVantrel
{
    Q_OBJECT

public:
    CBaseTableHeader(int tableID, QWidget* parent = nullptr);
    ~CBaseTableHeader() override;

    // --- columns ---
    int addColumn();
    void setColumnCount(int count);
    void removeColumn(int columnID);
    void clearColumns();
    // Both arguments are display positions; setColumnIndex() takes the id of the column to move
    // instead.
    void moveColumn_byIndex(int from, int to);
    void setColumnIndex(int columnID, int index);
    void setColumnLocked(int columnID, bool locked);
    void setColumnVisible(int columnID, bool visible);
    void setColumnWidth(int columnID, int width);
    void setColumnHeader(int columnID, QString text);
    void setColumnIcon(int columnID, QString image);
    void setColumnFilterable(int columnID, bool filterable);
    void setColumnHeaderFilteredStyle(int columnID, bool filtered);
    void setColListVisible(int columnID, bool visible);
    void setColumnSetIconShow(int columnID);

    // --- queries ---
    int columnCount() const { return m_cells.size(); }
    int columnID(int index) const;
    int columnIndex(int columnID) const;
    int columnLeft(int columnID) const;
    int columnWidth(int columnID) const;
    bool columnLocked(int columnID) const;
    bool columnVisible(int columnID) const;
    bool columnFilterable(int columnID) const;
    bool getColListVisible(int columnID);
    QString columnHeader(int columnID);
    QSize getColumnMinSize(int columnID);
    // The cell can serve a later column once this one is removed, so don't hold the pointer across
    // a removal.
    CBaseTableHeaderCell* getHeaderCell(int columnID);
    const CBaseTableHeaderCell* getHeaderCellConst(int columnID) const;
    CBaseTableHeaderCell* getHeaderCell_byIndex(int index);
    const CBaseTableHeaderCell* getHeaderCellConst_byIndex(int index) const;
    // Returns the stored value and measures nothing, so it is only as recent as the last write to
    // the field.
    int headerWidth() const { return m_nHeaderWidth; }
    // Also the index of the first column that scrolls: with 2 locked, indexes 0 and 1 stay in
    // place.
    int lockedColumnCount() const { return m_nLockedColumnCount; }
    int numberButtonWidth() const;
    int xToColumnIndex(int x) const;
    int getStartColumnIndex() const;
    int getEndColumnIndex() const;
    int getCurrentColId();
    CBaseTableNumberCell* numberCell() const { return m_pNumberCell; }
    CBaseTablePlaceHolderCell* placeHolderCell() const { return m_pPlaceHolderCell; }

    // --- appearance ---
    void setHeaderImage(QString image, int left, int top, int right, int bottom);
    void setHeaderColor(CButtonColor colors);
    // The keys are kept as pointers: the caller keeps the texts alive.
    void setHeaderTextInfo(const char* colorKey, const char* fontKey);
    void setHeaderNumTextInfo(const char* colorKey, const char* fontKey, const char* text);
    void setHeaderHeight(int height);
    void setSplitLine(const char* colorKey, int width);
    void setNumberButtonWidth(int width);
    void setHorizontalPosition(int offset, int unused = 0);
    void setFlag(EBaseTableFlags flag);
    EBaseTableFlags flag() const { return m_flag; }
    void setFontSize(int size, bool bold);
    void clearFilter();

    // --- configuration string (column part) ---
    QString saveConfigStr();
    // Entries name columns by id: "2-0-80" means id 2, flags 0, width 80. A saved string therefore
    // fits only a table whose columns were given the same ids.
    void loadConfigStr(QString text);

    // --- layout ---
    void resetLayout(QSize size);
    void resetHeaderWidth();
    void resetHeight();
    void updateVisibleButtonList();
    void updateHeaderPositionMaps();

protected slots:
    void onDragTimerTimeout();

protected:
    CBaseTableHeaderCell* acquireHeader(QString image, int columnID, int left, int top, int right, int bottom,
                                        QWidget* parent);
    void releaseHeader(CBaseTableHeaderCell* cell);
    void clearColumnsImpl();
    void moveColumnImpl_byIndex(int from, int to);

    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    // Resizing and dragging.
    int getNearestColumnRight(int x) const;
    void startDragColumn(int columnID, int x);
    void draggingColumn(int x);
    bool endDragColumn();
    void tryStartTimer(int nextGap, int prevGap, int distance);
    void endTimerMoveColumn();
    void genDraaginColumnReverseMap();
    bool isDraggingCellLocked() const;
    // x is a reference, so the position can be carried from one cell to the next.
    void moveCell(CBaseTableHeaderCell* cell, int& x, int unused);

    int m_nTableID;
    CBaseTableNumberCell* m_pNumberCell;
    CBaseTablePlaceHolderCell* m_pPlaceHolderCell;
    // A column's index is its position in this list.
    QList<CBaseTableHeaderCell*> m_cells;
    QList<CBaseTableHeaderCell*> m_visibleButtons;
    // Removed columns' cells by id, kept for reuse. QMap orders its keys, so with 1 and 4 released
    // the first entry is 1.
    QMap<int, CBaseTableHeaderCell*> m_releasedCells;
    EBaseTableFlags m_flag;
    int m_nNumberButtonWidth;
    int m_nSplitLineWidth;
    // A bare pointer, not a copy: the text must stay alive as long as it is used here, as a string
    // literal does.
    const char* m_szSplitLineColorKey;
    // Id to display index, the inverse of m_cells: ids 2, 0, 1 in display order give 2 at 0, 0 at
    // 1 and 1 at 2. One move can shift several entries.
    QMap<int, int> m_columnIndexMap;
    QString m_qsHeaderImage;
    int m_imageCuts[4];
    const char* m_szTextColorKey;
    const char* m_szTextFontKey;
    int m_nHeaderHeight;
    int m_nResizeState;
    int m_nResizeColIndex;
    int m_nResizeOffset;
    int m_nDragState;
    int m_iColIndexCellDrag;
    int m_nDragPressX;
    int m_nHorizontalPosition;
    int m_nHeaderWidth;
    int m_nLockedColumnCount;
    QMap<int, int> m_columnLeftMap;
    QMap<int, int> m_columnWidthMap;
    QMap<int, int> m_draggingColumnPosMap;
    QMap<int, int> m_draggingColumnReversePosMap;
    QMap<int, int> m_draggingColumnNextPosMap;
    QSet<int> m_movingCells;
    int m_iTempNextGapPos;
    int m_nGapPos;
    int m_nAnimationDistance;
    int m_nAnimationStep;
    bool m_bAnimating;
    QTimer* m_pDragTimer;
    int m_nLastPressX;
    bool m_bUseButtonColor;
    CButtonColor m_buttonColor;

private:
    void finishColumnChange();
    void applyCellAppearance(CBaseTableHeaderCell* cell);
    void applyTextInfo(CBaseTableHeaderCell* cell);
    void rebuildIndexMap();
    // Locked columns must form an unbroken run from index 0. If those at 0 and 2 are locked, the
    // one at 2 belongs at 1.
    void restoreLockedPrefix();
    void layoutForDrag(QSize size);
    void placeHolderAndMaps(int x, QSize size);
    void logPosMaps();
    void releaseDragGrab();
};

} // namespace UW
