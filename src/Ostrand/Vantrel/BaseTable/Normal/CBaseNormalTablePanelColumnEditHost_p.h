/*
 * Adapter through which the in-place editing reaches its column. Each override is a single call on
 * the column: the getters answer with cell, text, index and geometry, while storeEditedText,
 * editEnded and deliverEditEvent carry an edit's outcome back.
 */
#pragma once

#include "CBaseNormalColumnEditing_p.h"
#include "CBaseNormalTablePanelColumn.h"

namespace UW {

// The editing's view of its column.
class CBaseNormalTablePanelColumn::EditHost : public CBaseNormalColumnEditing::Host
{
public:
    explicit EditHost(CBaseNormalTablePanelColumn& column) : m_column(column) {}

    QWidget* editorParent() override { return &m_column; }
    const CBaseNormalTablePanelCell* editCell(int rowID) const override { return m_column.getItemCellConst(rowID); }
    QString editText(int rowID) override { return m_column.itemText(rowID); }
    int editRowIndex(int rowID) const override { return m_column.rowIndex(rowID); }
    // Gives -1 for a row not placed in the panel's list, where rowIndex has a special answer for
    // the row being added.
    int editPlacedIndex(int rowID) const override { return m_column.placedIndex(rowID); }
    int editColumnIndex() const override { return m_column.columnIndex(); }
    QRect editorRect(int rowIndex, QSize size) const override
    {
        return m_column.cellRectInner_byIndex(rowIndex, size);
    }
    QSize editorAreaSize() const override { return m_column.size(); }
    // Passing true asks the ordinary text setter for an immediate repaint.
    void storeEditedText(int rowID, const QString& text) override { m_column.setItemText(rowID, text, true); }
    void editEnded(int rowID) override { m_column.updateRowWidth(rowID); }
    void deliverEditEvent(int type, int id, int value, const QString& text, void* data) override
    {
        m_column.deliverEvent(type, id, value, text, data);
    }
    CBaseTableColumnWidgetDelegate* editDelegate() const override { return m_column.m_pWidgetDelegate; }
    void repaintEdited() override { m_column.update(); }

private:
    // The column owns this host, so the reference must not be used beyond the column's life.
    CBaseNormalTablePanelColumn& m_column;
};

} // namespace UW
