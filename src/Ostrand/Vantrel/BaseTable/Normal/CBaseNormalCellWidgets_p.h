#pragma once

#include <QRect>
#include <QSize>

#include <functional>

#include "EAlign.h"
#include "VantrelExport.h"

class QObject;
class QWidget;

namespace UW {

class CBaseNormalColumnRows;

// The child widgets that one normal-table column hosts in its cells. A
// widget joins a cell as the column's child and below its other children,
// leaves it hidden (deleted, or handed back without a parent), and sits in
// its cell by the cell's alignment read Qt's way (0x20 is the top). Which
// cell holds which widget is the row bookkeeping's.
class VANTREL_EXPORT CBaseNormalCellWidgets
{
public:
    // The inner rectangle of the row at a display index in an area of a size.
    using CellRect = std::function<QRect(int rowIndex, QSize size)>;

    CBaseNormalCellWidgets(QWidget* column, CBaseNormalColumnRows& rows, CellRect cellRect);

    // Puts a widget (or null) into the cell of an id with a cell; the widget
    // leaves any other cell, here or in another column. deleteOld deletes a
    // replaced widget, else it is handed back. The same widget again is only
    // realigned and placed.
    void setItemWidget(int rowID, QWidget* widget, EAligns align, bool deleteOld, bool visible, QSize size);
    // The cell's widget leaves it: hidden, then deleted (later) when asked,
    // else unparented.
    void takeWidget(int rowID, bool deleteIt);
    // A child the column lost (deleted, or given another parent) leaves its cell.
    void childRemoved(const QObject* child);
    // Places the widget of a placed row in an area of that size; nothing for
    // rows without a place (free, or still being added).
    void moveCellWidget(int rowID, QSize size);
    void moveCellWidgets(QSize size);
    // Shows or hides every widget of the ids handed out.
    void setVisible(bool visible);
    // Every cell widget is the column's child.
    bool checkConsistency() const;

    // Where a widget of a size goes in a cell by Qt-style alignment bits:
    // centred by default, flush with a side, or stretched by a fill bit.
    static QRect placement(const QRect& cell, QSize widget, int align);

private:
    QWidget* m_pColumn;             // the Qt parent of the widgets
    CBaseNormalColumnRows& m_rows;  // row id <-> widget
    CellRect m_cellRect;
};

} // namespace UW
