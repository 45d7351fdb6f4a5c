#pragma once

#include <QStringList>

#include "CBaseTableHeader.h"
#include "CBaseTableHeaderCell.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "EventTypes.h"

namespace HeaderTest {

// The header with its protected state opened for the tests.
class CHeader : public UW::CBaseTableHeader
{
public:
    using UW::CBaseTableHeader::CBaseTableHeader;
    using UW::CBaseTableHeader::endDragColumn;
    using UW::CBaseTableHeader::getNearestColumnRight;
    using UW::CBaseTableHeader::m_bAnimating;
    using UW::CBaseTableHeader::m_draggingColumnPosMap;
    using UW::CBaseTableHeader::m_iColIndexCellDrag;
    using UW::CBaseTableHeader::m_nDragPressX;
    using UW::CBaseTableHeader::m_nDragState;
    using UW::CBaseTableHeader::m_nGapPos;
    using UW::CBaseTableHeader::m_nResizeState;
    using UW::CBaseTableHeader::m_pDragTimer;
    using UW::CBaseTableHeader::onDragTimerTimeout;
    using UW::CBaseTableHeader::tryStartTimer;

    QStringList idOrder() const
    {
        QStringList ids;
        for (int i = 0; i < columnCount(); ++i)
            ids << QString::number(columnID(i));
        return ids;
    }

    // The locked columns are exactly the first lockedColumnCount() ones.
    bool lockedPrefixHolds() const
    {
        if (lockedColumnCount() < 0)
            return false;
        for (int i = 0; i < columnCount(); ++i) {
            if (getHeaderCellConst_byIndex(i)->cellLocked() != (i < lockedColumnCount()))
                return false;
        }
        return true;
    }
};

// The table's stand-in: records everything and can report that it is
// scrolling when asked to start its edge auto-scroll.
class CTableStandIn : public VantrelTest::CRecordingWidget
{
public:
    bool scrolling = false;

    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        if (type == UW::EVT_DRAG_AUTO_SCROLL_START && data && scrolling)
            *static_cast<bool*>(data) = true;
        return VantrelTest::CRecordingWidget::handleEvent(type, id, value, text, data);
    }
};

const char* const kSplitKey = "clr_table_split_line_header";

// Theme sizes the expected widths below are built from.
inline void setTestTheme()
{
    UW::lumaret()->resetTheme();
    UW::lumaret()->setSize(QStringLiteral("siz_table_cell_border_margin"), 2);
    UW::lumaret()->setSize(QStringLiteral("siz_table_column_x_min_margin"), 6);
}

// Widget width of a cell with content width w: margin 2, split line 1.
inline int cellWidgetWidth(int content)
{
    return content + 2 * (2 + 1);
}

} // namespace HeaderTest
