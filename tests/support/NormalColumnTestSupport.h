#pragma once

#include <QList>
#include <QMap>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>
#include <vector>

#include "CBaseNormalTableNumberColumn.h"
#include "CBaseNormalTablePanelColumn.h"
#include "CBaseTableCellPainter.h"
#include "CBaseTableColumnWidgetDelegate.h"
#include "CRecordingDeliverer.h"

// The panel's side of the normal table's row bookkeeping, for column tests:
// the fixture owns the map, the list and the pending row id that its columns
// read by pointer, and hands every row operation to all its columns alike.
namespace NormalTest {

// The columns with their protected parts opened.
class CColumn : public UW::CBaseNormalTablePanelColumn
{
public:
    using UW::CBaseNormalTablePanelColumn::CBaseNormalTablePanelColumn;
    using UW::CBaseNormalTablePanelColumn::cellRect;
    using UW::CBaseNormalTablePanelColumn::cellRectInner_byIndex;
    using UW::CBaseNormalTablePanelColumn::tryShowTip;
    using UW::CBaseNormalTablePanelColumn::m_rowItems;
};

class CNumberColumn : public UW::CBaseNormalTableNumberColumn
{
public:
    using UW::CBaseNormalTableNumberColumn::CBaseNormalTableNumberColumn;
    using UW::CBaseNormalTableNumberColumn::cellRect;
};

// The table's stand-in: records every event and lets a test act on one
// while it is being delivered (the edit record lives only then).
class CHost : public VantrelTest::CRecordingWidget
{
public:
    std::function<void(int type, int id, int value, const QString& text, void* data)> onEvent;

    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        if (onEvent)
            onEvent(type, id, value, text, data);
        return VantrelTest::CRecordingWidget::handleEvent(type, id, value, text, data);
    }
};

class CRowFixture
{
public:
    UW::CRowIndexMap map;  // row id -> display index
    QList<int> list;     // display index -> row id
    int adding = -1;     // row being added, not yet placed
    bool idsAgree = true;  // every column handed out the same ids

    CHost host;
    std::vector<UW::CBaseNormalTablePanelColumn*> columns;  // children of host

    CRowFixture() { host.resize(300, 400); }

    CColumn* addColumn(int columnID, int tableID = 1)
    {
        auto* column = new CColumn(tableID, columnID, nullptr, &map, &list, &adding, &host);
        prepare(column);
        return column;
    }
    CNumberColumn* addNumberColumn(int tableID = 1)
    {
        auto* column = new CNumberColumn(tableID, nullptr, &map, &list, &adding, &host);
        prepare(column);
        return column;
    }

    // A row added and placed at the end; the id every column agreed on.
    int addRow()
    {
        const int id = addRowBegin();
        addRowEnd();
        return id;
    }
    int addRowBegin()
    {
        int id = -1;
        for (UW::CBaseNormalTablePanelColumn* column : columns) {
            const int got = column->addRow();
            idsAgree = idsAgree && (id == -1 || got == id);
            id = got;
        }
        adding = id;
        return id;
    }
    void addRowEnd()
    {
        if (adding < 0)
            return;
        map.insert(adding, list.size());
        list.append(adding);
        adding = -1;
        for (UW::CBaseNormalTablePanelColumn* column : columns)
            column->updateUi();
    }
    QVector<int> setRowCount(int count)
    {
        QVector<int> ids;
        bool first = true;
        for (UW::CBaseNormalTablePanelColumn* column : columns) {
            const QVector<int> got = column->setRowCount(count);
            idsAgree = idsAgree && (first || got == ids);
            ids = got;
            first = false;
        }
        for (const int id : qAsConst(ids)) {
            map.insert(id, list.size());
            list.append(id);
        }
        return ids;
    }
    void removeRow(int id)
    {
        for (UW::CBaseNormalTablePanelColumn* column : columns)
            column->removeRow(id);
        list.removeAll(id);
        reindex();
    }
    void clear()
    {
        map.clear();
        list.clear();
        for (UW::CBaseNormalTablePanelColumn* column : columns)
            column->clear();
    }
    // Re-orders the rows as a sort would: ids in their new display order.
    void reorder(const QList<int>& ids)
    {
        list = ids;
        reindex();
        for (UW::CBaseNormalTablePanelColumn* column : columns)
            column->updateUi();
    }
    bool consistent() const
    {
        for (const UW::CBaseNormalTablePanelColumn* column : columns) {
            if (!column->checkConsistency())
                return false;
        }
        return true;
    }

private:
    void prepare(UW::CBaseNormalTablePanelColumn* column)
    {
        column->setColumnWidth(120);
        column->resize(column->width(), host.height());
        column->setColumnVisible(true);
        columns.push_back(column);
    }
    void reindex()
    {
        map.clear();
        for (int i = 0; i < list.size(); ++i)
            map.insert(list.at(i), i);
    }
};

// A delegate that records what the column asks of it.
class CProbeDelegate : public UW::CBaseTableColumnWidgetDelegate
{
public:
    CProbeDelegate() : UW::CBaseTableColumnWidgetDelegate(0, nullptr) {}

    QStringList paintedKeys;
    QStringList pressedKeys;
    int clears = 0;

    QString getText(const QString& key) override { return QStringLiteral("d") + key; }
    void handlePaint(const QString& key, QRect, QPainter*, bool) override { paintedKeys << key; }
    void handlePress(const QString& key, QRect, QMouseEvent*) override { pressedKeys << key; }
    void clear() override { ++clears; }
    // Sends as the real delegates do, to the column.
    void send(int type, int id, int value, const QString& text, void* data)
    {
        deliverEvent(type, id, value, text, data);
    }
};

// A cell painter that records every call instead of drawing.
class CRecordingPainter : public UW::CBaseTableCellPainter
{
public:
    struct Call
    {
        int row;
        bool numberCell;
        QRect rect;
    };
    mutable QVector<Call> calls;

    void drawCell(const UW::CBaseNormalTablePanelCell* cell, QPainter*, const QRect* rect, int row, const char*,
                  const char*, bool, int) const override
    {
        calls.append({row, cell && (cell->m_cellFlag & UW::BTCF_NUMBER) != 0, rect ? *rect : QRect()});
    }
};

} // namespace NormalTest
