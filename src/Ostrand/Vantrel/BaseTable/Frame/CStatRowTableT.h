/*
 * Keeps a totals row in step with the header and body of a table. A column change first runs in
 * the frame and is then repeated on the totals row, which is addressed by index where the frame
 * uses column ids. The derived table creates the totals row, so the code here accepts a null
 * pointer and then behaves like the plain frame. Layout adds one step to the frame's sequence, and
 * drag events are shown on the totals row before the frame applies them to the body.
 */
#pragma once

#include <QSize>

#include <algorithm>

#include "CPagingQueryWidget.h"
#include "CStandScrollBar.h"
#include "EventTypes.h"
#include "IBaseTable.h"
#include "IBaseTablePanel.h"

namespace UW {

// What the normal and the high-performance table share: a frame whose
// totals row (TStatWidget, a one-row panel on the table's header) follows
// every column change of header and body, lies under the body and above
// the paging bar, scrolls horizontally with them and takes the totals-row
// settings. TStatWidget offers IBaseTablePanel's column list plus
// setSplitLine(const char*, int).
template <class TStatWidget>
class CStatRowTableT : public IBaseTable
{
public:
    using IBaseTable::IBaseTable;

    int addColumn() override
    {
        const int id = IBaseTable::addColumn();
        // A negative id means the frame had no header or panel and added nothing. The frame's own
        // layout ran before the totals row had its new column, hence the second one through
        // updateUi.
        if (id >= 0 && m_pStatWidget) {
            m_pStatWidget->addColumn(id);
            m_pStatWidget->setFlag(m_flag);
            updateUi();
        }
        return id;
    }

    void clearColumns() override
    {
        IBaseTable::clearColumns();
        if (m_pStatWidget) {
            m_pStatWidget->clearColumns();
            updateUi();
        }
    }

    void removeColumn(int columnID) override
    {
        // The index has to be read before the removal, because afterwards the id no longer leads
        // to a position.
        const int index = columnIndex(columnID);
        IBaseTable::removeColumn(columnID);
        if (m_pStatWidget && index >= 0) {
            m_pStatWidget->removeColumn_byIndex(index);
            updateUi();
        }
    }

    void moveColumn(int columnID, int toIndex) override
    {
        // This is the source position; the destination is read again after the frame has moved the
        // column.
        const int index = columnIndex(columnID);
        IBaseTable::moveColumn(columnID, toIndex);
        // The frame snaps a refused target back; the totals row must follow
        // the header, not the request.
        if (m_pStatWidget && index >= 0)
            m_pStatWidget->moveColumn_byIndex(index, columnIndex(columnID));
    }

    void setColumnVisible(int columnID, bool visible) override
    {
        IBaseTable::setColumnVisible(columnID, visible);
        if (m_pStatWidget)
            m_pStatWidget->setColumnVisible_byIndex(columnIndex(columnID), visible);
    }

    void setColumnLocked(int columnID, bool locked) override
    {
        const int index = columnIndex(columnID);
        IBaseTable::setColumnLocked(columnID, locked);
        if (m_pStatWidget && index >= 0)
            m_pStatWidget->setColumnLocked_byIndex(index, locked);
    }

    void setColumnWidth(int columnID, int width) override
    {
        IBaseTable::setColumnWidth(columnID, width);
        // The totals row gets its width after the frame has already laid itself out, so another
        // layout follows.
        const int index = columnIndex(columnID);
        if (m_pStatWidget && index >= 0) {
            m_pStatWidget->setColumnWidth_byIndex(index, width);
            updateUi();
        }
    }

    int getColumnAdjustedWidth(int columnID) const override
    {
        const int index = columnIndex(columnID);
        // The widest of header, body and totals wins, and a missing part counts as 0: 60, 85 and
        // 110 give 110, so a long total is not cut off.
        return std::max({IBaseTable::getColumnAdjustedWidth(columnID),
                         m_pPanel ? m_pPanel->getAdjustedWidth_byIndex(index) : 0,
                         m_pStatWidget ? m_pStatWidget->getAdjustedWidth_byIndex(index) : 0});
    }

    int getAdjustVisibleRowsColumnWidth(int columnID) const override
    {
        const int index = columnIndex(columnID);
        // The qualified call takes the header's width alone. The override above would bring in the
        // widths of all body rows and defeat the limit to visible ones.
        return std::max({IBaseTable::getColumnAdjustedWidth(columnID),
                         m_pPanel ? m_pPanel->getAdjustVisibleWidth_byIndex(index) : 0,
                         m_pStatWidget ? m_pStatWidget->getAdjustVisibleWidth_byIndex(index) : 0});
    }

    // Row background and title background.
    void setStatBackgroundColorKey(const char* key, const char* titleKey)
    {
        if (m_pStatWidget)
            m_pStatWidget->setBackgroundColorKey(key, titleKey);
    }

    void setStatItemHeight(int height)
    {
        if (!m_pStatWidget)
            return;
        m_pStatWidget->setItemHeight(height);
        // The height is stored in either case, but while the totals row is switched off it does
        // not affect the layout, so none is run.
        if (m_flag.testFlag(BTF_STAT_ROW))
            updateUi();
    }

    void setStatSplitLine(const char* colorKey, int width)
    {
        if (!m_pStatWidget)
            return;
        m_pStatWidget->setSplitLine(colorKey, width);
        if (m_flag.testFlag(BTF_STAT_ROW))
            updateUi();
    }

    TStatWidget* getStatWidget() const { return m_pStatWidget; }

protected:
    // Repeats the frame's sequence with moveStat added. The scroll bars are computed first because
    // the later steps read their state, and raised last so that the totals row does not cover
    // them.
    void recalcAndUpdate(QSize size) override
    {
        resetScrollBar(size);
        moveHeader(size);
        moveWidgetAbovePanel(size);
        movePanel(size);
        movePagingWidget(size);
        moveStat(size);
        raiseScrollBar();
        update();
    }

    // Under the body, above the paging bar, scrolled with the header.
    void moveStat(QSize size)
    {
        if (!m_pStatWidget)
            return;
        // A hidden bar counts as offset 0, which matches how the frame places header and body.
        const int offset = m_bHScrollBarShown && m_pHScrollBar ? m_pHScrollBar->value() : 0;
        const int innerHeight = getInnerHeight(size.height());
        const int paging = m_pPagingWidget && m_flag.testFlag(BTF_PAGING) ? m_pPagingWidget->height() : 0;
        const int innerWidth = getInnerWidth(size.width());
        // Stacked upwards from the bottom: a height of 400 with a 10 pixel scroll bar, a 30 pixel
        // paging bar and a 20 pixel totals row gives 400 - 10 - 30 - 20 = 340 as the top.
        m_pStatWidget->setGeometry(0, innerHeight - paging - m_pStatWidget->height(), innerWidth,
                                   m_pStatWidget->height());
        // The vertical offset is fixed at 0, since a single row has nothing to scroll.
        m_pStatWidget->setPosition(offset, std::min(m_pStatWidget->width(), innerWidth), 0);
    }

    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        switch (type) {
        case EVT_SCROLL_BAR_VALUE_CHANGED: {
            // The frame moves header and body first, then the totals row follows for bar 0, the
            // horizontal one. Vertical scrolling leaves it where it is.
            const bool consumed = IBaseTable::handleEvent(type, id, value, text, data);
            if (id == 0)
                moveStat(size());
            return consumed;
        }
        case EVT_TABLE_HEADER_RESIZED:
            if (m_pPanel && m_pStatWidget)
                m_pStatWidget->updateUi();
            break;
        // This case and the other drag cases break instead of returning, so the frame still gets
        // the event and moves the body column too.
        case EVT_TABLE_COLUMN_DRAG_START:
            if (m_pPanel && m_pStatWidget)
                m_pStatWidget->raiseColumn_byIndex(id);
            break;
        case EVT_TABLE_COLUMN_DRAG_MOVE:
            if (m_pPanel && m_pStatWidget)
                m_pStatWidget->dragColumnToPos_byIndex(id, value);
            break;
        case EVT_TABLE_COLUMN_AUTO_SHIFT:
            if (m_pPanel && m_pStatWidget)
                m_pStatWidget->autoShiftColumn_byIndex(id, value);
            break;
        default:
            break;
        }
        return IBaseTable::handleEvent(type, id, value, text, data);
    }

    TStatWidget* m_pStatWidget = nullptr;  // Qt child, made by the derived table
};

} // namespace UW
