#pragma once

#include <QList>
#include <QMap>
#include <QSet>
#include <QSize>
#include <QString>

#include <memory>

#include "CButtonColor.h"
#include "CVantrel.h"
#include "EBaseTableFlag.h"
#include "VantrelExport.h"

class QTimer;

namespace UW {

class CBaseTableHeaderCell;
class CBaseTableHeaderDragController;
class CBaseTableHeaderResize;
class CBaseTableHeaderSections;
struct CBaseTableHeaderDrag;
class CBaseTableNumberCell;
class CBaseTablePlaceHolderCell;

// The header bar of a table: one cell per column in display order, plus the
// number cell on the left and a placeholder on the right. Column ids are
// small non-negative integers chosen here; ids of removed columns are handed
// out again first, with the same cell. Locked columns are always the first
// ones and stay in place while the rest scroll. The header reports clicks,
// resizes and drags to the table as events and reads and writes the column
// part of the table configuration string ("id-flags-width,..."). The
// column bookkeeping lives in a CBaseTableHeaderSections, which the cells
// mirror; the drag and its animation in a CBaseTableHeaderDrag, which a
// CBaseTableHeaderDragController plays on the cells; a column resize in a
// CBaseTableHeaderResize.
class VANTREL_EXPORT CBaseTableHeader : public CVantrel
{
    Q_OBJECT

public:
    CBaseTableHeader(int tableID, QWidget* parent = nullptr);
    ~CBaseTableHeader() override;

    // --- columns ---
    int addColumn();
    void setColumnCount(int count);
    // Removing the column being dragged ends the drag with no drop event, so
    // no other column is reported as moved.
    void removeColumn(int columnID);
    void clearColumns();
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
    int columnCount() const;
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
    CBaseTableHeaderCell* getHeaderCell(int columnID);
    const CBaseTableHeaderCell* getHeaderCellConst(int columnID) const;
    CBaseTableHeaderCell* getHeaderCell_byIndex(int index);
    const CBaseTableHeaderCell* getHeaderCellConst_byIndex(int index) const;
    int headerWidth() const { return m_nHeaderWidth; }
    int lockedColumnCount() const;
    int numberButtonWidth() const;
    int xToColumnIndex(int x) const;
    int getStartColumnIndex() const;
    int getEndColumnIndex() const;
    int getCurrentColId();
    CBaseTableNumberCell* numberCell() const { return m_pNumberCell; }
    CBaseTablePlaceHolderCell* placeHolderCell() const { return m_pPlaceHolderCell; }
    // The columns as data: ids, order, locks, geometry of the last layout.
    const CBaseTableHeaderSections& sections() const;
    // The column drag under way, if any, and its gap animation.
    const CBaseTableHeaderDrag& dragState() const;
    // 0 idle, 1 armed (the mouse moved over the header), 3 resizing.
    int resizeState() const;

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
    void moveCell(CBaseTableHeaderCell* cell, int& x, int unused);

    int m_nTableID;
    CBaseTableNumberCell* m_pNumberCell;
    CBaseTablePlaceHolderCell* m_pPlaceHolderCell;
    std::unique_ptr<CBaseTableHeaderSections> m_sections;
    QMap<int, CBaseTableHeaderCell*> m_cellOf;  // column id -> its cell (the ids of m_sections)
    QList<CBaseTableHeaderCell*> m_visibleButtons;
    QMap<int, CBaseTableHeaderCell*> m_releasedCells;  // free id -> its pooled cell
    EBaseTableFlags m_flag;
    int m_nNumberButtonWidth;
    int m_nSplitLineWidth;
    const char* m_szSplitLineColorKey;
    QString m_qsHeaderImage;
    int m_imageCuts[4];
    const char* m_szTextColorKey;
    const char* m_szTextFontKey;
    int m_nHeaderHeight;
    std::unique_ptr<CBaseTableHeaderResize> m_resize;  // the column resize under way, if any
    std::unique_ptr<CBaseTableHeaderDrag> m_drag;
    int m_nHorizontalPosition;
    int m_nHeaderWidth;
    QTimer* m_pDragTimer;
    int m_nLastPressX;
    bool m_bUseButtonColor;
    CButtonColor m_buttonColor;

private:
    QList<CBaseTableHeaderCell*> allCells() const;
    // allCells() and the placeholder and number cells.
    QList<CBaseTableHeaderCell*> everyCell() const;
    int appendColumn();
    // Widget width of a cell less its content width: border margin and
    // split line on both sides.
    int cellFrameWidth() const;
    void finishColumnChange();
    void applyCellAppearance(CBaseTableHeaderCell* cell);
    void applyTextInfo(CBaseTableHeaderCell* cell);

    std::unique_ptr<CBaseTableHeaderDragController> m_dragController;  // moves the cells as the drag goes
};

} // namespace UW
