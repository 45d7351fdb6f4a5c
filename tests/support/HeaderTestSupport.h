#pragma once

#include <QStringList>
#include <QTest>
#include <QTimer>

#include "CBaseTableHeader.h"
#include "CBaseTableHeaderCell.h"
#include "CBaseTableHeaderSections_p.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "EventTypes.h"

namespace HeaderTest {

// The column ids in display order.
inline QStringList idOrder(const UW::CBaseTableHeader& header)
{
    QStringList ids;
    for (int i = 0; i < header.columnCount(); ++i)
        ids << QString::number(header.columnID(i));
    return ids;
}

// Empty when the section model agrees with itself and every cell mirrors
// its column there (id, visibility, lock, parent); else what is wrong.
inline QString headerConsistency(const UW::CBaseTableHeader& header)
{
    const UW::CBaseTableHeaderSections& sections = header.sections();
    const QString problem = sections.checkConsistency();
    if (!problem.isEmpty())
        return problem;
    if (header.columnCount() != sections.count() || header.lockedColumnCount() != sections.lockedCount())
        return QStringLiteral("header and section model count differently");
    for (int i = 0; i < sections.count(); ++i) {
        const int id = sections.id(i);
        const UW::CBaseTableHeaderCell* cell = header.getHeaderCellConst_byIndex(i);
        if (!cell || cell->getID() != id)
            return QStringLiteral("index %1: no cell of id %2").arg(i).arg(id);
        if (cell->parentWidget() != &header)
            return QStringLiteral("cell of id %1 is not the header's child").arg(id);
        if (cell->cellVisible() != sections.visible(id) || cell->cellLocked() != sections.locked(id))
            return QStringLiteral("cell of id %1 does not mirror its column").arg(id);
    }
    return QString();
}

// The timer that runs the gap animation, and one tick of it by hand.
inline QTimer* dragTimer(UW::CBaseTableHeader* header)
{
    return header->findChild<QTimer*>(QStringLiteral("vantrel_header_drag_timer"));
}

inline void tickAnimation(UW::CBaseTableHeader* header)
{
    QMetaObject::invokeMethod(header, "onDragTimerTimeout", Qt::DirectConnection);
}

// The table's stand-in: records everything and can report that it is
// scrolling when asked to start its edge auto-scroll.
class CTableStandIn : public VantrelTest::CRecordingWidget
{
public:
    bool scrolling = false;
    // When set, column resizes are applied to it as the table does.
    UW::CBaseTableHeader* resizes = nullptr;

    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        if (type == UW::EVT_DRAG_AUTO_SCROLL_START && data && scrolling)
            *static_cast<bool*>(data) = true;
        if (type == UW::EVT_TABLE_COLUMN_RESIZE && resizes)
            resizes->setColumnWidth(id, value);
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

// The header under test: a child of the table stand-in, `width` wide,
// split line 1, content height 24 (26 in all), number cell 20 wide.
inline UW::CBaseTableHeader* makeHeader(CTableStandIn* table, int width)
{
    setTestTheme();
    table->resize(width, 80);
    auto* header = new UW::CBaseTableHeader(7, table);
    header->resize(width, 26);
    header->setSplitLine(kSplitKey, 1);
    header->setHeaderHeight(24);
    header->setNumberButtonWidth(20);
    return header;
}

// Appends count columns of content width `width`, titled by their ids.
inline void addColumns(UW::CBaseTableHeader* header, int count, int width)
{
    for (int i = 0; i < count; ++i) {
        const int id = header->addColumn();
        header->setColumnWidth(id, width);
        header->setColumnHeader(id, QStringLiteral("列%1").arg(id));
    }
}

// Widget width of a cell with content width w: margin 2, split line 1.
inline int cellWidgetWidth(int content)
{
    return content + 2 * (2 + 1);
}

} // namespace HeaderTest

#define VERIFY_HEADER_CONSISTENT(header)                                                      \
    do {                                                                                      \
        const QString headerProblem = HeaderTest::headerConsistency(header);                  \
        QVERIFY2(headerProblem.isEmpty(), qPrintable(headerProblem));                         \
    } while (false)
