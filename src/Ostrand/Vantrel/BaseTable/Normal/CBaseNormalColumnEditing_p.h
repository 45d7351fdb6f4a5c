#pragma once

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>

#include "CLineEdit.h"
#include "VantrelExport.h"

class QWidget;

namespace UW {

class CBaseNormalTablePanelCell;
class CBaseTableColumnWidgetDelegate;
struct CBaseTableItemEditParam;

// In-place editing over the cells of one normal-table column.
//
// The column's own line edit opens over a cell; Return commits it through
// event 51 (the host may change or refuse the text) and the edit ends with
// event 52. A host may open another edit while it hears either: the text of
// a commit still goes into the row its edit was opened on, and an edit
// opened while hearing 52 stays open.
//
// A line-edit or spin-box delegate's editor is ended here too when it
// finishes: the text goes into the edited row and 230, 232 or 234 reports it.
class VANTREL_EXPORT CBaseNormalColumnEditing
{
public:
    // What the editing needs of its column.
    class Host
    {
    public:
        virtual ~Host() = default;
        // The Qt parent of the editors; their events reach it.
        virtual QWidget* editorParent() = 0;
        // Null for an id without a cell.
        virtual const CBaseNormalTablePanelCell* editCell(int rowID) const = 0;
        // The text the editor opens with, units included.
        virtual QString editText(int rowID) = 0;
        virtual int editRowIndex(int rowID) const = 0;
        // The display index of a placed row, else -1.
        virtual int editPlacedIndex(int rowID) const = 0;
        virtual int editColumnIndex() const = 0;
        // Where the editor goes over the row at a display index.
        virtual QRect editorRect(int rowIndex, QSize size) const = 0;
        virtual QSize editorAreaSize() const = 0;
        // An accepted text goes into the row's cell, shown at once.
        virtual void storeEditedText(int rowID, const QString& text) = 0;
        // The row's edit ended and the host heard of it.
        virtual void editEnded(int rowID) = 0;
        virtual void deliverEditEvent(int type, int id, int value, const QString& text, void* data) = 0;
        virtual CBaseTableColumnWidgetDelegate* editDelegate() const = 0;
        virtual void repaintEdited() = 0;
    };

    // Makes the column's line edit, hidden, as a child of host's editorParent().
    CBaseNormalColumnEditing(Host& host, int tableID, int columnID);
    // Deletes the editor if still there.
    ~CBaseNormalColumnEditing();

    CBaseNormalColumnEditing(const CBaseNormalColumnEditing&) = delete;
    CBaseNormalColumnEditing& operator=(const CBaseNormalColumnEditing&) = delete;

    // Opens the editor on an enabled, editable cell; another open edit moves
    // there without an event.
    void startEditItem(int rowID);
    // Ends an edit with event 52.
    void finishEditItem();
    // Ends an edit without an event.
    void finishEditItemImpl();
    // Ends the edit of a row about to go, with event 52.
    void rowRemoving(int rowID);
    // Replaces the editor (the old one is released); null allowed.
    void setColumnEditor(CLineEdit* editor);
    // Ends the edit silently and deletes the editor now, while the column can
    // still take its last events.
    void deleteEditor();
    CLineEdit* columnEditor() const { return m_pEditor; }
    bool isEditing() const { return m_bEditing; }
    int editingRowID() const { return m_nEditingRowID; }

    // The edit as events 51 and 52 carry it.
    void fillEditParam(CBaseTableItemEditParam* param);
    // Keeps the editor over its cell in an area of that size.
    void moveEditingEditor(QSize size);
    // Before a press reaches the delegate: its spin box opens on the column.
    void beforeDelegatePress();

    // An event that reached the column: true when it came from one of the
    // editors and was handled here, with *result what the column answers.
    bool handleEvent(int type, const QString& text, void* data, bool* result);

private:
    void commitEdit();
    // Ends a line-edit or spin-box delegate's edit on its editor's finishing
    // events. True when the event came from that editor (consumed).
    bool endDelegateEdit(int type, void* data);
    // Sets the editor's text without reporting it as the user's change.
    void setEditorText(const QString& text);

    Host& m_host;
    const int m_nTableID;
    const int m_nColumnID;
    bool m_bEditing;
    int m_nEditingRowID;             // -1 while idle
    QPointer<CLineEdit> m_pEditor;   // Qt child of the host's editor parent
    bool m_bSettingEditorText;
    bool m_bFinishingEdit;           // the host is hearing that the edit ends
    unsigned m_nEditSerial;          // counts opened edits: tells whether a host opened another while hearing of one
};

} // namespace UW
