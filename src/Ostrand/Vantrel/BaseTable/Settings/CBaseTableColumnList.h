#pragma once

#include <QMap>
#include <QString>
#include <QVector>

#include "CVantrel.h"
#include "VantrelExport.h"

namespace UW {

class CBaseTableColumnListItem;
class CBaseTableHeader;

// Sort orders of chooser rows: by column id, by the default-order key, and
// of plain ints.
VANTREL_EXPORT bool columnIDLessThan(const CBaseTableColumnListItem* a, const CBaseTableColumnListItem* b);
VANTREL_EXPORT bool columnParamLessThan(const CBaseTableColumnListItem* a, const CBaseTableColumnListItem* b);
VANTREL_EXPORT bool vectorLessThan(int a, int b);

// The scrolling list of the column chooser: one 26 px row per column of a
// header that is meant to appear in the chooser, in display order, locked
// rows in a block at the top. Rows are dragged within their block; the lock
// button moves a row to the block's edge. The list writes the column part of
// the table configuration string ("id-flags-width,...") and can reset itself
// from the table's default configuration. It does not scroll by itself.
class VANTREL_EXPORT CBaseTableColumnList : public CVantrel
{
    Q_OBJECT

public:
    static const int kRowHeight = 26;

    explicit CBaseTableColumnList(QWidget* parent = nullptr);
    ~CBaseTableColumnList() override;

    void setHeader(CBaseTableHeader* header);
    QString genConfigStr() const;
    void resetAll();
    void selectAll();
    void invertAll();
    void setDefaultConfigStr(const QString& text) { m_qsDefaultConfigStr = text; }
    QString defaultConfigStr() const { return m_qsDefaultConfigStr; }
    void setScrollPosition(int position);
    int scrollPosition() const { return m_nScrollPosition; }
    int totalHeight() const { return m_nTotalHeight; }
    int lockedCount() const { return m_nLockedCount; }
    int count() const { return m_items.size(); }
    CBaseTableColumnListItem* itemAt(int index) const { return m_items.value(index); }
    bool isDragging() const { return m_eDragState == kDragging; }

protected:
    enum { kIdle = 0, kDragging = 3 };

    void addItem(int columnID, QString title, int width, bool selected, bool locked);
    int columnIndex(int columnID) const;
    void startDragColumn(int columnID, int y);
    void draggingColumn(int y);
    bool endDragColumn();
    void moveColumn_byIndex(int from, int to);
    void resetLayout(QSize size);

    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void resizeEvent(QResizeEvent* event) override;

    QVector<CBaseTableColumnListItem*> m_items;
    int m_nTotalHeight;
    int m_nScrollPosition;
    int m_nLockedCount;
    CBaseTableHeader* m_pHeader;
    bool m_bDragMoved;
    int m_eDragState;
    int m_nDragIndex;
    int m_nDragPressY;
    int m_nDragTargetSlot;
    QMap<int, int> m_slotMap;
    QString m_qsDefaultConfigStr;

private:
    void resetSlotMap();
    // Back to no drag: no dragged row, press or target.
    void clearDrag();
    void lockRow(int index, bool locked);
};

} // namespace UW
