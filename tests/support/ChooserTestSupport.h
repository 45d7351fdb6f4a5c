#pragma once

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QStringList>
#include <QtTest>

#include "CBaseTableColumnList.h"
#include "CBaseTableColumnListItem.h"
#include "CBaseTableHeader.h"

namespace ChooserTest {

// The chooser list with its protected state opened for the tests.
class CList : public UW::CBaseTableColumnList
{
public:
    using UW::CBaseTableColumnList::CBaseTableColumnList;
    using UW::CBaseTableColumnList::addItem;
    using UW::CBaseTableColumnList::endDragColumn;

    QStringList idOrder() const
    {
        QStringList ids;
        for (int i = 0; i < count(); ++i)
            ids << QString::number(itemAt(i)->getID());
        return ids;
    }

    // Locked rows are exactly the first lockedCount() ones.
    bool lockedBlockHolds() const
    {
        for (int i = 0; i < count(); ++i) {
            if (itemAt(i)->currentlyLocked() != (i < lockedCount()))
                return false;
        }
        return true;
    }
};

// Header columns 0..n-1 titled "列<id>", then the given column part.
inline void fillHeader(UW::CBaseTableHeader* header, int count, const QString& columns)
{
    for (int i = 0; i < count; ++i) {
        const int id = header->addColumn();
        header->setColumnHeader(id, QStringLiteral("列%1").arg(id));
    }
    header->loadConfigStr(columns);
}

// A move with the left button held to a point given in the coordinates of
// `in`; the cursor goes there too (the list reads it).
inline void moveHeld(QWidget* row, QWidget* in, QPoint point)
{
    const QPoint global = in->mapToGlobal(point);
    QCursor::setPos(global);
    QMouseEvent move(QEvent::MouseMove, row->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(row, &move);
}

} // namespace ChooserTest
