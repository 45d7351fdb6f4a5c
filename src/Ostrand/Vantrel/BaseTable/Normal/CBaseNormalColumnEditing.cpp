#include "CBaseNormalColumnEditing_p.h"

#include <QFont>

#include "CBaseNormalTablePanelCell.h"
#include "CBaseTableColumnDoubleSpinBoxDelegate.h"
#include "CBaseTableColumnLineeditDelegate.h"
#include "CBaseTableItemEditParam.h"
#include "CDoubleSpinBox.h"
#include "CLogCenter.h"
#include "EventTypes.h"
#include "KDLog.h"

namespace UW {

namespace {

const int kCellEditSwitch = 57;  // LSW_CELL_EDIT

} // namespace

CBaseNormalColumnEditing::CBaseNormalColumnEditing(Host& host, int tableID, int columnID)
    : m_host(host)
    , m_nTableID(tableID)
    , m_nColumnID(columnID)
    , m_bEditing(false)
    , m_nEditingRowID(-1)
    , m_pEditor(new CLineEdit(0, host.editorParent(), false))
    , m_bSettingEditorText(false)
    , m_bFinishingEdit(false)
    , m_nEditSerial(0)
{
    m_pEditor->setFrame(false);
    m_pEditor->hide();
}

CBaseNormalColumnEditing::~CBaseNormalColumnEditing()
{
    deleteEditor();
}

void CBaseNormalColumnEditing::deleteEditor()
{
    // The editor's focus loss must find the edit ended.
    finishEditItemImpl();
    delete m_pEditor.data();
    m_pEditor = nullptr;
}

void CBaseNormalColumnEditing::setColumnEditor(CLineEdit* editor)
{
    if (editor == m_pEditor)
        return;
    // The old editor's last events (its focus loss) find the column idle.
    finishEditItemImpl();
    if (m_pEditor)
        m_pEditor->deleteLater();
    m_pEditor = editor;
    if (m_pEditor) {
        m_pEditor->setParent(m_host.editorParent());
        m_pEditor->hide();
    }
}

void CBaseNormalColumnEditing::startEditItem(int rowID)
{
    const CBaseNormalTablePanelCell* cell = m_host.editCell(rowID);
    if (!m_pEditor || !cell)
        return;
    if (!cell->isEnabled() || !cell->editable())
        return;
    if (tavvik::CLogCenter::fileLogEnabled(kCellEditSwitch))
        tavvik::kdDbgLogNew("UW::CBaseNormalTablePanelColumn::startEditItem");
    m_bEditing = true;
    m_nEditingRowID = rowID;
    ++m_nEditSerial;
    m_pEditor->setFont(cell->m_pFont ? *cell->m_pFont : QFont());
    m_pEditor->show();
    m_pEditor->raise();
    moveEditingEditor(m_host.editorAreaSize());

    QString text = m_host.editText(rowID);
    const QString label = m_pEditor->curLabel();
    if (!label.isEmpty()) {
        const int at = text.lastIndexOf(label);
        if (at >= 0)
            text = text.left(at);
    }
    // Opening the editor is no text change of the user's.
    setEditorText(text);
    m_pEditor->setFocus(Qt::MouseFocusReason);
    m_pEditor->selectAll();
}

void CBaseNormalColumnEditing::setEditorText(const QString& text)
{
    m_bSettingEditorText = true;
    m_pEditor->setText(text);
    m_bSettingEditorText = false;
}

void CBaseNormalColumnEditing::fillEditParam(CBaseTableItemEditParam* param)
{
    if (!param || !m_pEditor)
        return;
    param->m_nRowIndex = m_host.editRowIndex(m_nEditingRowID);
    param->m_nColumnIndex = m_host.editColumnIndex();
    param->m_nRowID = m_nEditingRowID;
    param->m_nColumnID = m_nColumnID;
    param->m_bValid = true;
    param->m_qsText = m_pEditor->text();
    param->m_pEditor = m_pEditor;
}

void CBaseNormalColumnEditing::moveEditingEditor(QSize size)
{
    if (!m_bEditing || !m_pEditor)
        return;
    const int index = m_host.editPlacedIndex(m_nEditingRowID);
    if (index < 0)
        return;
    const QRect rect = m_host.editorRect(index, size);
    if (tavvik::CLogCenter::fileLogEnabled(kCellEditSwitch))
        tavvik::kdDbgLogNew("rt(%d %d %d %d)", rect.left(), rect.top(), rect.width(), rect.height());
    m_pEditor->setGeometry(rect);
}

void CBaseNormalColumnEditing::rowRemoving(int rowID)
{
    // Whatever the cell's editable flag says now, an editor must not stay
    // on a freed row.
    if (m_bEditing && rowID == m_nEditingRowID)
        finishEditItem();
}

void CBaseNormalColumnEditing::finishEditItem()
{
    // A host removing the row while it hears the end would end it again,
    // and again from there.
    if (!m_bEditing || m_bFinishingEdit)
        return;
    CBaseTableItemEditParam param;
    fillEditParam(&param);
    const int row = m_nEditingRowID;
    const unsigned serial = m_nEditSerial;
    m_bFinishingEdit = true;
    m_host.deliverEditEvent(EVT_TABLE_ITEM_EDIT_FINISHED, m_nTableID, row, QString(), &param);
    m_bFinishingEdit = false;
    // A host that opened the next edit while hearing of this end keeps it.
    if (m_nEditSerial == serial)
        finishEditItemImpl();
    m_host.editEnded(row);
}

void CBaseNormalColumnEditing::finishEditItemImpl()
{
    // Idle before the editor hides: hiding a focused editor finishes its
    // editing once more, and that must commit nothing.
    m_bEditing = false;
    m_nEditingRowID = -1;
    if (m_pEditor)
        m_pEditor->hide();
}

void CBaseNormalColumnEditing::commitEdit()
{
    CBaseTableItemEditParam param;
    fillEditParam(&param);
    const int row = m_nEditingRowID;
    const unsigned serial = m_nEditSerial;
    m_host.deliverEditEvent(EVT_TABLE_ITEM_EDIT_COMMIT, m_nTableID, 0, QString(), &param);
    // The host may have ended the edit (or dropped the row) meanwhile.
    if (!m_bEditing || !m_pEditor)
        return;
    if (m_nEditSerial != serial) {
        // The host opened an edit elsewhere: the accepted text still belongs
        // to the row this edit was opened on, and the new edit stays open.
        if (param.m_bValid && m_host.editPlacedIndex(row) >= 0)
            m_host.storeEditedText(row, param.m_qsText.trimmed() + m_pEditor->curLabel());
        return;
    }
    if (param.m_bValid) {
        setEditorText(param.m_qsText);
        m_host.storeEditedText(row, m_pEditor->text() + m_pEditor->curLabel());
        finishEditItem();
        return;
    }
    // Refused: the cell keeps its value, the editor stays open with the
    // refused text for the user to correct.
    startEditItem(row);
    setEditorText(param.m_qsText);
    m_pEditor->selectAll();
}

void CBaseNormalColumnEditing::beforeDelegatePress()
{
    // The spin box opens over a cell in the column's coordinates, and its
    // events must reach the column to end the edit.
    if (auto* spinBox = dynamic_cast<CBaseTableColumnDoubleSpinBoxDelegate*>(m_host.editDelegate()))
        spinBox->setDoubleSpinBoxParent(m_host.editorParent());
}

bool CBaseNormalColumnEditing::endDelegateEdit(int type, void* data)
{
    CBaseTableColumnWidgetDelegate* const delegate = m_host.editDelegate();
    if (!data || !delegate)
        return false;
    int committed = 0;
    QWidget* editor = nullptr;
    void* sender = nullptr;  // the editor as it names itself in its events
    auto* lineEdit = dynamic_cast<CBaseTableColumnLineeditDelegate*>(delegate);
    auto* spinBox = dynamic_cast<CBaseTableColumnDoubleSpinBoxDelegate*>(delegate);
    if (lineEdit && (type == EVT_LINE_EDIT_EDITING_FINISHED || type == EVT_LINE_EDIT_FOCUS_OUT)) {
        CLineEdit* own = lineEdit->editor();
        editor = own;
        sender = own;
        committed = EVT_DELEGATE_LINE_EDIT_COMMITTED;
    } else if (spinBox && (type == EVT_DOUBLE_SPIN_BOX_FOCUS_OUT || type == EVT_DOUBLE_SPIN_BOX_RETURN
                           || type == EVT_DOUBLE_SPIN_BOX_ESCAPE)) {
        CDoubleSpinBox* own = spinBox->editor();
        editor = own;
        sender = own;
        committed = type == EVT_DOUBLE_SPIN_BOX_ESCAPE ? EVT_DELEGATE_SPIN_BOX_ESCAPE : EVT_DELEGATE_SPIN_BOX_COMMITTED;
    }
    // Other editors (the column's own, a host's widget in a cell) keep their events.
    if (!editor || data != sender)
        return false;
    // Hiding the focused editor finishes it once more: only an open edit ends,
    // so the host hears of each edit once.
    if (!editor->isVisible())
        return true;
    QString edited = lineEdit ? lineEdit->getText() : spinBox->getText();
    if (lineEdit)
        lineEdit->modifyValue(edited);
    else
        spinBox->modifyValue(edited);
    const QString key = lineEdit ? lineEdit->lastKey() : spinBox->lastKey();
    m_host.deliverEditEvent(committed, 0, m_nColumnID, key, &edited);
    // The host may have replaced the delegate meanwhile.
    if (m_host.editDelegate() != delegate)
        return true;
    if (lineEdit)
        lineEdit->hideLineedit();
    else
        spinBox->hideDoubleSpinBox();
    m_host.repaintEdited();
    return true;
}

bool CBaseNormalColumnEditing::handleEvent(int type, const QString& text, void* data, bool* result)
{
    if (endDelegateEdit(type, data)) {
        *result = true;
        return true;
    }
    // Only the column's own editor; a host's line edit in a cell keeps its events.
    if (!m_pEditor || data != static_cast<void*>(m_pEditor.data()))
        return false;
    switch (type) {
    case EVT_LINE_EDIT_TEXT_CHANGED:
        if (m_bEditing && !m_bSettingEditorText) {
            QString changed = text;
            m_host.deliverEditEvent(EVT_TABLE_ITEM_EDIT_TEXT_CHANGED, m_nTableID, m_nEditingRowID,
                                    QString::number(m_nColumnID), &changed);
        }
        *result = true;
        return true;
    case EVT_LINE_EDIT_EDITING_FINISHED: {
        if (!m_bEditing) {
            *result = true;
            return true;
        }
        commitEdit();
        // An accepted edit climbs on so that the panel takes the focus back.
        *result = m_bEditing;
        return true;
    }
    default:
        return false;
    }
}

} // namespace UW
