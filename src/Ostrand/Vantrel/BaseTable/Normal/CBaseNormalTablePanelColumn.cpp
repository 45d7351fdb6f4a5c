#include "CBaseNormalTablePanelColumn.h"

#include <QChildEvent>
#include <QCursor>
#include <QDebug>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPixmap>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>

#include "CBaseTableCellPainter.h"
#include "CBaseTableColumnDoubleSpinBoxDelegate.h"
#include "CBaseTableColumnLineeditDelegate.h"
#include "CBaseTableColumnWidgetDelegate.h"
#include "CBaseTableItemEditParam.h"
#include "CDoubleSpinBox.h"
#include "CLineEdit.h"
#include "CLogCenter.h"
#include "CLumaret.h"
#include "CSimpleText.h"
#include "CTableManager.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "IBaseTableTipElement.h"
#include "KDLog.h"
#include "TableLines_p.h"

namespace UW {

namespace {

// Debug lines: one column of one application table, paint timings, cell
// editing and cell widgets.
const int kDebugTableID = 345;       // DTID_COLUMN_UPDATE
const int kDebugColumnID = 6;
const int kColumnUpdateSwitch = 31;  // LSW_COLUMN_UPDATE
const int kTimingTableID = 88;       // DTID_TIMING
const int kTimingSwitch = 101;       // LSW_TIMING
const int kCellEditSwitch = 57;      // LSW_CELL_EDIT
const int kSetItemWidgetSwitch = 58; // LSW_COLUMN_SET_ITEM_WIDGET

const double kFlashMSec = 500.0;
const double kTolerance = 1e-5;

const QColor* themeColor(const char* key)
{
    return lumaret()->getColor(QLatin1String(key));
}

const QFont* themeFont(const char* key)
{
    return lumaret()->getFont(QLatin1String(key));
}

int marginSize()
{
    return lumaret()->getSize(QStringLiteral("siz_table_column_x_min_margin"));
}

bool isFlashing(const CBaseNormalTablePanelCell& cell)
{
    return cell.m_pUpdateBgColor || cell.m_pFlashTextColor || cell.m_pBorderColor;
}

} // namespace

CBaseNormalTablePanelColumn::CBaseNormalTablePanelColumn(int tableID, int columnID, const CBaseTableHeader* header,
                                                         const CRowIndexMap* rowIndexMap,
                                                         const QList<int>* rowIDList, const int* addingRowID,
                                                         QWidget* parent)
    : IBaseTablePanelColumn(tableID, columnID, header, parent)
    , m_bContentDirty(true)
    , m_pRowIndexMap(rowIndexMap)
    , m_pRowIDList(rowIDList)
    , m_pAddingRowID(addingRowID)
    , m_nRoughRowCount(0)
    , m_bEditable(false)
    , m_bEditing(false)
    , m_nEditingRowID(-1)
    , m_pEditor(new CLineEdit(0, this, false))
    , m_bAutoWidth(false)
    , m_bAutoDeleteWidget(true)
    , m_nAnchorRowID(-1)
    , m_bItemDblClickEnabled(true)
    , m_bFlashOnly(false)
    , m_bSettingEditorText(false)
    , m_bFinishingEdit(false)
    , m_nEditSerial(0)
{
    setObjectName(QStringLiteral("vomb_telmora_cbasenormaltablepanelcolumn"));
    m_pEditor->setFrame(false);
    m_pEditor->hide();
    setMouseTracking(true);
}

CBaseNormalTablePanelColumn::~CBaseNormalTablePanelColumn()
{
    // The editor goes while the column can still take its last events (its
    // focus loss finds the column idle).
    finishEditItemImpl();
    delete m_pEditor;
    m_pEditor = nullptr;
}

void CBaseNormalTablePanelColumn::logColumnUpdate(const char* method) const
{
    if (m_nTableID == kDebugTableID && m_nColumnID == kDebugColumnID
        && tavvik::CLogCenter::conLogEnabled(kColumnUpdateSwitch))
        tavvik::kdDebugNew("UPDATE : by column : %s", method);
}

// --- row bookkeeping ---

int CBaseNormalTablePanelColumn::rowCount() const
{
    return m_nRoughRowCount - m_removedRows.size();
}

int CBaseNormalTablePanelColumn::rowIndex(int rowID) const
{
    // Without a pending row the pending id is -1, which must not make -1 a row.
    if (m_pAddingRowID && *m_pAddingRowID >= 0 && rowID == *m_pAddingRowID)
        return kAddingRowIndex;
    if (!m_pRowIndexMap)
        return -1;
    return m_pRowIndexMap->value(rowID, -1);
}

int CBaseNormalTablePanelColumn::rowID(int rowIndex) const
{
    if (rowIndex == kAddingRowIndex && m_pAddingRowID)
        return *m_pAddingRowID;
    if (!m_pRowIDList || rowIndex < 0 || rowIndex >= m_pRowIDList->size())
        return -1;
    return m_pRowIDList->at(rowIndex);
}

int CBaseNormalTablePanelColumn::placedIndex(int rowID) const
{
    const int index = rowIndex(rowID);
    return index >= 0 && index < rowCount() ? index : -1;
}

void CBaseNormalTablePanelColumn::takeWidget(CBaseNormalTablePanelCell& cell, bool deleteIt)
{
    QWidget* widget = cell.m_pWidget;
    if (!widget)
        return;
    m_widgetRows.remove(widget);
    cell.m_pWidget = nullptr;
    widget->hide();
    if (deleteIt)
        widget->deleteLater();
    else
        widget->setParent(nullptr);  // the host's again: it must not die with the column
}

void CBaseNormalTablePanelColumn::forgetWidget(const QObject* widget)
{
    const auto it = m_widgetRows.find(widget);
    if (it == m_widgetRows.end())
        return;
    if (hasCell(it.value()))
        m_rowItems[it.value()].m_pWidget = nullptr;
    m_widgetRows.erase(it);
}

void CBaseNormalTablePanelColumn::childEvent(QChildEvent* event)
{
    if (event->type() == QEvent::ChildRemoved)
        forgetWidget(event->child());
    IBaseTablePanelColumn::childEvent(event);
}

void CBaseNormalTablePanelColumn::reuseCell(int rowID)
{
    CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
    // The cell's reset would delete its widget; a host that keeps its
    // widgets gets them back hidden instead.
    takeWidget(cell, m_bAutoDeleteWidget);
    resetCell(&cell);
}

int CBaseNormalTablePanelColumn::addRow()
{
    int id;
    if (!m_removedRows.isEmpty()) {
        id = m_removedRows.firstKey();
        m_removedRows.erase(m_removedRows.begin());
        reuseCell(id);
    } else if (m_nRoughRowCount < m_rowItems.size()) {
        id = m_nRoughRowCount++;
        reuseCell(id);
    } else {
        m_rowItems.append(CBaseNormalTablePanelCell());
        id = m_nRoughRowCount++;
        createCell(&m_rowItems[id], id);
    }
    pushRowWidth(id);
    return id;
}

QVector<int> CBaseNormalTablePanelColumn::setRowCount(int count)
{
    QVector<int> ids;
    int needed = count - rowCount();
    if (needed <= 0)
        return ids;
    ids.reserve(needed);
    while (needed > 0 && !m_removedRows.isEmpty()) {
        const int id = m_removedRows.firstKey();
        m_removedRows.erase(m_removedRows.begin());
        reuseCell(id);
        ids.append(id);
        --needed;
    }
    while (needed > 0 && m_nRoughRowCount < m_rowItems.size()) {
        const int id = m_nRoughRowCount++;
        reuseCell(id);
        ids.append(id);
        --needed;
    }
    if (needed > 0) {
        const int first = m_rowItems.size();
        m_rowItems.resize(first + needed);
        for (int id = first; id < m_rowItems.size(); ++id) {
            createCell(&m_rowItems[id], id);
            ids.append(id);
        }
        m_nRoughRowCount = m_rowItems.size();
    }
    for (const int id : qAsConst(ids))
        pushRowWidth(id);
    recalcAndUpdate(size());
    return ids;
}

void CBaseNormalTablePanelColumn::removeRow(int rowID)
{
    // Whatever the cell's editable flag says now, an editor must not stay
    // on a freed row.
    if (m_bEditing && rowID == m_nEditingRowID)
        finishEditItem();
    if (!hasCell(rowID) || placedIndex(rowID) < 0)
        return;
    takeWidget(m_rowItems[rowID], m_bAutoDeleteWidget);
    if (m_bAutoWidth)
        m_widthHeap.removeByKey(CBaseTableItemWidthItem(rowID, 0));
    m_removedRows.insert(rowID, 0);

    // A freed id must not come back selected when it is handed out again.
    m_ctrlRows.erase(rowID);
    m_rangeRows.erase(rowID);
    if (m_nAnchorRowID == rowID) {
        // The rest of the range stays selected without its anchor.
        m_ctrlRows.insert(m_rangeRows.begin(), m_rangeRows.end());
        m_rangeRows.clear();
        m_nAnchorRowID = -1;
    }
}

void CBaseNormalTablePanelColumn::clear()
{
    finishEditItemImpl();
    for (CBaseNormalTablePanelCell& cell : m_rowItems)
        takeWidget(cell, m_bAutoDeleteWidget);
    m_removedRows.clear();
    m_nVerticalPosition = 0;
    m_nRoughRowCount = 0;
    m_ctrlRows.clear();
    m_rangeRows.clear();
    m_nAnchorRowID = -1;
    IBaseTablePanelColumn::setSelectedRow(-1);
    m_widthHeap.clear();
    if (m_pWidgetDelegate)
        m_pWidgetDelegate->clear();
}

void CBaseNormalTablePanelColumn::resetRowsLike(const CBaseNormalTablePanelColumn& other)
{
    clear();
    setRowCount(other.m_nRoughRowCount);
    for (auto it = other.m_removedRows.constBegin(); it != other.m_removedRows.constEnd(); ++it) {
        if (m_bAutoWidth)
            m_widthHeap.removeByKey(CBaseTableItemWidthItem(it.key(), 0));
        m_removedRows.insert(it.key(), 0);
    }
}

bool CBaseNormalTablePanelColumn::checkConsistency() const
{
    if (m_nRoughRowCount < 0 || m_nRoughRowCount > m_rowItems.size())
        return false;
    for (auto it = m_removedRows.constBegin(); it != m_removedRows.constEnd(); ++it) {
        if (it.key() < 0 || it.key() >= m_nRoughRowCount)
            return false;
    }
    auto inUse = [this](int id) { return id >= 0 && id < m_nRoughRowCount && !m_removedRows.contains(id); };

    const int pending = m_pAddingRowID ? *m_pAddingRowID : -1;
    if (pending >= 0 && !inUse(pending))
        return false;
    if (m_pRowIndexMap && m_pRowIDList) {
        if (m_pRowIndexMap->size() != m_pRowIDList->size())
            return false;
        if (m_pRowIDList->size() + (pending >= 0 ? 1 : 0) != rowCount())
            return false;
        for (int index = 0; index < m_pRowIDList->size(); ++index) {
            const int id = m_pRowIDList->at(index);
            if (!inUse(id) || id == pending || m_pRowIndexMap->value(id, -1) != index)
                return false;
        }
    }

    // One cell per widget, every one a child of the column.
    int widgets = 0;
    for (int id = 0; id < m_rowItems.size(); ++id) {
        const QWidget* widget = m_rowItems.at(id).m_pWidget;
        if (!widget)
            continue;
        ++widgets;
        if (m_widgetRows.value(widget, -1) != id || widget->parent() != this)
            return false;
    }
    if (widgets != m_widgetRows.size())
        return false;

    if (m_bAutoWidth) {
        if (!m_widthHeap.isValid() || static_cast<int>(m_widthHeap.count()) != rowCount())
            return false;
        for (int id = 0; id < m_nRoughRowCount; ++id) {
            if (inUse(id) && !m_widthHeap.contains(id))
                return false;
        }
    } else if (!m_widthHeap.empty()) {
        return false;
    }
    return !m_bEditing || inUse(m_nEditingRowID);
}

CBaseNormalTablePanelCell* CBaseNormalTablePanelColumn::getItemCell(int rowID)
{
    return hasCell(rowID) ? &m_rowItems[rowID] : nullptr;
}

const CBaseNormalTablePanelCell* CBaseNormalTablePanelColumn::getItemCellConst(int rowID) const
{
    return hasCell(rowID) ? &m_rowItems.at(rowID) : nullptr;
}

CBaseNormalTablePanelCell* CBaseNormalTablePanelColumn::getItemCell_byIndex(int rowIndex)
{
    return getItemCell(rowID(rowIndex));
}

const CBaseNormalTablePanelCell* CBaseNormalTablePanelColumn::getItemCellConst_byIndex(int rowIndex) const
{
    return getItemCellConst(rowID(rowIndex));
}

QWidget* CBaseNormalTablePanelColumn::itemWidget(int rowID)
{
    return hasCell(rowID) ? m_rowItems[rowID].m_pWidget : nullptr;
}

const QWidget* CBaseNormalTablePanelColumn::itemWidgetConst(int rowID) const
{
    return hasCell(rowID) ? m_rowItems.at(rowID).m_pWidget : nullptr;
}

void CBaseNormalTablePanelColumn::qDebugInfo() const
{
    QString removed = QStringLiteral("(");
    for (auto it = m_removedRows.constBegin(); it != m_removedRows.constEnd(); ++it)
        removed += QString::number(it.key()) + QLatin1Char(',');
    removed += QLatin1Char(')');
    qDebug("column (%d) : m_rowItems size = %d, removed_rows = %s, m_nRoughRowCount = %d, rowCount() = %d.",
           m_nColumnID, m_rowItems.size(), qPrintable(removed), m_nRoughRowCount, rowCount());
}

// --- item setters ---

void CBaseNormalTablePanelColumn::afterValueSet(int rowID, CBaseNormalTablePanelCell& cell,
                                                EBaseTableCellBgFlag change, bool update, const char* method)
{
    setCellUpdateBgColor(&cell, change);
    updateRowWidth(rowID);
    afterStyleSet(update, method);
}

void CBaseNormalTablePanelColumn::afterStyleSet(bool update, const char* method)
{
    m_bContentDirty = true;
    if (method)
        logColumnUpdate(method);
    if (update)
        this->update();
}

void CBaseNormalTablePanelColumn::setItemInt(int rowID, int value, FormatFlags flags, bool update)
{
    if (!hasCell(rowID))
        return;
    CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
    afterValueSet(rowID, cell, cell.setInt(value, flags, m_bFlashChange), update,
                  "UW::CBaseNormalTablePanelColumn::setItemInt");
}

void CBaseNormalTablePanelColumn::setItemLonglong(int rowID, long long value, FormatFlags flags, bool update)
{
    if (!hasCell(rowID))
        return;
    CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
    afterValueSet(rowID, cell, cell.setLonglong(value, flags, m_bFlashChange), update,
                  "UW::CBaseNormalTablePanelColumn::setItemLonglong");
}

void CBaseNormalTablePanelColumn::setItemDouble(int rowID, double value, int decimals, FormatFlags flags,
                                                bool update)
{
    if (!hasCell(rowID))
        return;
    CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
    afterValueSet(rowID, cell, cell.setDouble(value, decimals, flags, m_bFlashChange), update,
                  "UW::CBaseNormalTablePanelColumn::setItemDouble");
}

void CBaseNormalTablePanelColumn::setItemPriceDouble(int rowID, double price, double step, bool update)
{
    if (!hasCell(rowID))
        return;
    CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
    afterValueSet(rowID, cell, cell.setPriceDouble(price, step, m_bFlashChange), update,
                  "UW::CBaseNormalTablePanelColumn::setItemPriceDouble");
}

void CBaseNormalTablePanelColumn::setItemText(int rowID, const QString& text, bool update)
{
    if (!hasCell(rowID))
        return;
    CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
    afterValueSet(rowID, cell, cell.setText(text, m_bFlashChange), update,
                  "UW::CBaseNormalTablePanelColumn::setItemText");
}

void CBaseNormalTablePanelColumn::setItemPercentageColumn(int rowID, QString text, int, FormatFlags, bool update)
{
    if (!hasCell(rowID))
        return;
    CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
    afterValueSet(rowID, cell, cell.setText(text, true), update, nullptr);
}

void CBaseNormalTablePanelColumn::setItemBackgroundColorKey(int rowID, const char* key, bool update)
{
    if (!hasCell(rowID))
        return;
    m_rowItems[rowID].m_pBackgroundColor = themeColor(key);
    afterStyleSet(update, "UW::CBaseNormalTablePanelColumn::setItemBackgroundColorKey");
}

void CBaseNormalTablePanelColumn::setItemTextColorKey(int rowID, const char* key, bool update)
{
    if (!hasCell(rowID))
        return;
    m_rowItems[rowID].m_pTextColor = themeColor(key);
    afterStyleSet(update, "UW::CBaseNormalTablePanelColumn::setItemTextColorKey");
}

void CBaseNormalTablePanelColumn::setItemTextAlignment(int rowID, EAligns align, bool update)
{
    if (!hasCell(rowID))
        return;
    m_rowItems[rowID].m_nAlign = static_cast<int>(align);
    afterStyleSet(update, "UW::CBaseNormalTablePanelColumn::setItemTextAlignment");
}

void CBaseNormalTablePanelColumn::setItemTextFont(int rowID, const QFont& font, bool update)
{
    if (!hasCell(rowID))
        return;
    m_rowItems[rowID].m_pFont = lumaret()->registerCustomFont(font, true);
    updateRowWidth(rowID);
    afterStyleSet(update, "UW::CBaseNormalTablePanelColumn::setItemTextFont");
}

void CBaseNormalTablePanelColumn::setItemTextFontKey(int rowID, const char* key, bool update)
{
    if (!hasCell(rowID))
        return;
    m_rowItems[rowID].m_pFont = themeFont(key);
    updateRowWidth(rowID);
    afterStyleSet(update, "UW::CBaseNormalTablePanelColumn::setItemTextFontKey");
}

void CBaseNormalTablePanelColumn::setItemTextSpecialTagImg(int rowID, QString image, QString text, bool update)
{
    if (!hasCell(rowID))
        return;
    if (isColumnShowIcon()) {
        CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
        cell.m_qsTagImage = image;
        cell.m_qsTagText = text;
    }
    updateRowWidth(rowID);
    afterStyleSet(update, nullptr);
}

void CBaseNormalTablePanelColumn::setItemEditable(int rowID, bool editable)
{
    if (hasCell(rowID))
        m_rowItems[rowID].setEditable(editable);
}

void CBaseNormalTablePanelColumn::setItemEnabled(int rowID, bool enabled)
{
    if (!hasCell(rowID))
        return;
    m_rowItems[rowID].setEnabled(enabled);
    logColumnUpdate("UW::CBaseNormalTablePanelColumn::setItemEnabled");
    update();
}

void CBaseNormalTablePanelColumn::setCompareData(int rowID, double data)
{
    if (hasCell(rowID))
        m_rowItems[rowID].setCompareData(data);
}

void CBaseNormalTablePanelColumn::setItemWidget(int rowID, QWidget* widget, EAligns align, bool deleteOld)
{
    if (!hasCell(rowID))
        return;
    // Step times only for the debug line.
    const bool timed = tavvik::CLogCenter::fileLogEnabled(kSetItemWidgetSwitch);
    auto now = [timed] { return timed ? tavvik::clockMSec() : 0.0; };
    const double t1 = now();
    CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
    // The widget the cell already holds is only realigned and placed again.
    const bool same = widget && widget == cell.m_pWidget;
    const bool replaced = !same && cell.m_pWidget;
    if (replaced)
        takeWidget(cell, deleteOld);
    // One widget, one cell: it leaves the cell it was in, in this column here
    // or in another one through the new parent (childEvent there).
    if (widget && !same)
        forgetWidget(widget);
    const double t2 = now();
    cell.m_pWidget = widget;
    cell.m_nAlign = static_cast<int>(align);
    const double t3 = now();
    double t4 = t3;
    double t5 = t3;
    if (widget) {
        if (!same) {
            widget->setParent(this);
            m_widgetRows.insert(widget, rowID);
            widget->setVisible(m_bColumnVisible);
            // Below the editor and the tip.
            widget->lower();
        }
        t4 = now();
        moveCellWidget(rowID, size());
        t5 = now();
    }
    if (timed) {
        const double t6 = now();
        tavvik::kdDbgLogNew("UW::CBaseNormalTablePanelColumn::setItemWidget : bOld = %d, total_time = %f : d12 = %f, "
                            "d23 = %f, d34 = %f, d45 = %f, d56 = %f.",
                            replaced ? 1 : 0, t6 - t1, t2 - t1, t3 - t2, t4 - t3, t5 - t4, t6 - t5);
    }
}

// --- column-wide settings ---

void CBaseNormalTablePanelColumn::setBackgroundColorKey(const char* key)
{
    const QColor* color = themeColor(key);
    for (int id = 0; id < m_nRoughRowCount; ++id)
        m_rowItems[id].m_pBackgroundColor = color;
    IBaseTablePanelColumn::setBackgroundColorKey(key);
}

void CBaseNormalTablePanelColumn::setColUnitText(QString text)
{
    // Free and pending cells too: the unit holds for every row; cells made
    // later take it in createCell.
    for (CBaseNormalTablePanelCell& cell : m_rowItems)
        cell.setUnitText(text);
    m_qsColUnit = text;
    // Every row's width includes the unit.
    refreshAllRowWidths();
}

void CBaseNormalTablePanelColumn::setColumnBoldFont(bool bold)
{
    IBaseTablePanelColumn::setColumnBoldFont(bold);
    for (CBaseNormalTablePanelCell& cell : m_rowItems)
        cell.m_bBoldFont = bold;
    refreshAllRowWidths();
}

void CBaseNormalTablePanelColumn::setColumnEditable(bool editable)
{
    m_bEditable = editable;
    const int rows = rowCount();
    for (int index = 0; index < rows; ++index) {
        if (CBaseNormalTablePanelCell* cell = getItemCell_byIndex(index))
            cell->setEditable(editable);
    }
}

void CBaseNormalTablePanelColumn::setColumnVisible(bool visible)
{
    IBaseTablePanelColumn::setColumnVisible(visible);
    for (int id = 0; id < m_nRoughRowCount; ++id) {
        if (QWidget* widget = m_rowItems[id].m_pWidget)
            widget->setVisible(visible);
    }
}

// --- width heap ---

void CBaseNormalTablePanelColumn::setAutoWidth(bool on)
{
    if (on == m_bAutoWidth)
        return;
    m_bAutoWidth = on;
    m_widthHeap.clear();
    refreshAllRowWidths();
}

void CBaseNormalTablePanelColumn::pushRowWidth(int rowID)
{
    if (m_bAutoWidth)
        m_widthHeap.pushItem(CBaseTableItemWidthItem(rowID, getItemMinSize(rowID).width()));
}

void CBaseNormalTablePanelColumn::updateRowWidth(int rowID)
{
    if (m_bAutoWidth)
        m_widthHeap.updateByKey(CBaseTableItemWidthItem(rowID, getItemMinSize(rowID).width()));
}

void CBaseNormalTablePanelColumn::refreshAllRowWidths()
{
    if (!m_bAutoWidth)
        return;
    for (int id = 0; id < m_nRoughRowCount; ++id) {
        if (!m_removedRows.contains(id))
            pushRowWidth(id);
    }
}

int CBaseNormalTablePanelColumn::getAdjustedWidth() const
{
    if (m_bAutoWidth && !m_widthHeap.empty() && m_widgetRows.isEmpty())
        return m_widthHeap.top().m_nWidth + 2 * marginSize();
    return IBaseTablePanelColumn::getAdjustedWidth();
}

// --- item getters ---

int CBaseNormalTablePanelColumn::itemInt(int rowID) const
{
    return hasCell(rowID) ? m_rowItems.at(rowID).getInt() : INT_MAX;
}

long long CBaseNormalTablePanelColumn::itemLonglong(int rowID) const
{
    return hasCell(rowID) ? m_rowItems.at(rowID).getLonglong() : LLONG_MAX;
}

double CBaseNormalTablePanelColumn::itemDouble(int rowID) const
{
    return hasCell(rowID) ? m_rowItems.at(rowID).getDouble() : DBL_MAX;
}

QString CBaseNormalTablePanelColumn::itemText(int rowID)
{
    if (!hasCell(rowID))
        return QString();
    if (m_pWidgetDelegate)
        return m_pWidgetDelegate->getText(QString::number(rowID));
    return m_rowItems.at(rowID).getText() + m_qsColUnit;
}

QVariant::Type CBaseNormalTablePanelColumn::itemType(int rowID)
{
    return hasCell(rowID) ? m_rowItems.at(rowID).dataType() : QVariant::Invalid;
}

CBaseNormalTablePanelColumn::FormatFlags CBaseNormalTablePanelColumn::itemFlag(int rowID)
{
    return hasCell(rowID) ? m_rowItems.at(rowID).dataFlag() : FormatFlags();
}

// --- selection ---

void CBaseNormalTablePanelColumn::setSelectedRow(int rowID)
{
    m_ctrlRows.clear();
    m_nAnchorRowID = rowID;
    m_rangeRows = {rowID};
    IBaseTablePanelColumn::setSelectedRow(rowID);
}

void CBaseNormalTablePanelColumn::toggleRowSelectedByCtrl(int rowID)
{
    if (m_nAnchorRowID >= 0 && !m_rangeRows.empty())
        m_ctrlRows.insert(m_rangeRows.begin(), m_rangeRows.end());
    if (m_ctrlRows.count(rowID) == 0) {
        m_nAnchorRowID = rowID;
        m_rangeRows = {rowID};
    } else {
        m_ctrlRows.erase(rowID);
        m_nAnchorRowID = rowID;
        m_rangeRows.clear();
    }
    IBaseTablePanelColumn::toggleRowSelectedByCtrl(rowID);
}

void CBaseNormalTablePanelColumn::shiftSelectRowsByShiftEnd(int rowID)
{
    if (m_nAnchorRowID >= 0) {
        const int from = rowIndex(m_nAnchorRowID);
        const int to = rowIndex(rowID);
        const int rows = rowCount();
        if (from >= 0 && from < rows && to >= 0 && to < rows) {
            m_rangeRows.clear();
            for (int index = std::min(from, to); index <= std::max(from, to); ++index)
                m_rangeRows.insert(this->rowID(index));
        }
    }
    IBaseTablePanelColumn::shiftSelectRowsByShiftEnd(rowID);
}

std::set<int> CBaseNormalTablePanelColumn::selectedRows()
{
    std::set<int> rows = m_ctrlRows;
    if (m_nAnchorRowID >= 0)
        rows.insert(m_rangeRows.begin(), m_rangeRows.end());
    return rows;
}

bool CBaseNormalTablePanelColumn::isRowSelected(int rowID) const
{
    return m_ctrlRows.count(rowID) > 0 || (m_nAnchorRowID >= 0 && m_rangeRows.count(rowID) > 0);
}

bool CBaseNormalTablePanelColumn::isRowShouldRelocate_byIndex(int rowIndex, int order) const
{
    const CBaseNormalTablePanelCell* cell = getItemCellConst_byIndex(rowIndex);
    if (!cell)
        return false;
    if (const CBaseNormalTablePanelCell* previous = getItemCellConst_byIndex(rowIndex - 1)) {
        const int c = cell->compare(*previous);
        if ((c > 0 && order == 1) || (c < 0 && order == 0))
            return true;
    }
    if (const CBaseNormalTablePanelCell* next = getItemCellConst_byIndex(rowIndex + 1)) {
        const int c = cell->compare(*next);
        if ((c > 0 && order == 0) || (c < 0 && order == 1))
            return true;
    }
    return false;
}

// --- flash ---

void CBaseNormalTablePanelColumn::setCellUpdateBgColor(CBaseNormalTablePanelCell* cell, EBaseTableCellBgFlag flag)
{
    if (!cell || flag == BTCBF_NONE)
        return;
    if (m_bFlashOnly) {
        if (flag == BTCBF_CHANGED) {
            cell->m_pBorderColor = nullptr;
            cell->m_pFlashTextColor = nullptr;
        } else {
            cell->m_pBorderColor = themeColor("clr_table_highlight_border");
            cell->m_pFlashTextColor = themeColor("clr_table_falsh_text");
        }
        return;
    }
    switch (flag) {
    case BTCBF_RISE:
        cell->setUpdateBackgroundColorKey(m_motionRiseColorKey);
        break;
    case BTCBF_FALL:
        cell->setUpdateBackgroundColorKey(m_motionFallColorKey);
        break;
    case BTCBF_CHANGED:
        cell->setUpdateBackgroundColorKey(m_motionColorKey);
        break;
    default:
        break;
    }
}

void CBaseNormalTablePanelColumn::onTimer(double now)
{
    bool repaint = false;
    const int rows = rowCount();
    const int start = getStartRowIndex();
    const int end = getEndRowIndex();
    for (int index = 0; index < rows; ++index) {
        CBaseNormalTablePanelCell* cell = getItemCell_byIndex(index);
        if (!cell || std::fabs(cell->m_dUpdateTime) <= kTolerance || now - cell->m_dUpdateTime < kFlashMSec
            || !isFlashing(*cell))
            continue;
        cell->m_pUpdateBgColor = nullptr;
        cell->m_pFlashTextColor = nullptr;
        cell->m_pBorderColor = nullptr;
        repaint = repaint || (index >= start && index <= end);
    }
    if (repaint)
        update();
}

// --- layout ---

void CBaseNormalTablePanelColumn::updateContent()
{
    if (!m_bContentDirty)
        return;
    m_bContentDirty = false;
    update();
}

void CBaseNormalTablePanelColumn::updateUi()
{
    recalcAndUpdate(size());
}

void CBaseNormalTablePanelColumn::recalcAndUpdate(QSize size)
{
    moveCellWidgets(size);
    moveEditingEditor(size);
    logColumnUpdate("UW::CBaseNormalTablePanelColumn::recalcAndUpdate");
    update();
}

void CBaseNormalTablePanelColumn::setVerticalPosition(int verticalPosition)
{
    IBaseTablePanelColumn::setVerticalPosition(verticalPosition);
    recalcAndUpdate(size());
}

void CBaseNormalTablePanelColumn::setFontSize(int, bool) {}

void CBaseNormalTablePanelColumn::resizeEvent(QResizeEvent* event)
{
    IBaseTablePanelColumn::resizeEvent(event);
    recalcAndUpdate(event->size());
}

void CBaseNormalTablePanelColumn::moveCellWidget(int rowID, QSize size)
{
    if (!hasCell(rowID))
        return;
    CBaseNormalTablePanelCell& cell = m_rowItems[rowID];
    QWidget* widget = cell.m_pWidget;
    // Rows not placed (freed, or still being added) have no rectangle.
    const int index = placedIndex(rowID);
    if (!widget || index < 0)
        return;
    const QRect r = cellRectInner_byIndex(index, size);
    int w = widget->width();
    int h = widget->height();
    int x = r.left() + (r.width() - w) / 2;
    int y = r.top() + (r.height() - h) / 2;
    const int align = cell.m_nAlign;
    if (align & AL_LEFT) {
        x = r.left();
    } else if (align & AL_RIGHT) {
        x = r.right() - w + 1;
    } else if (align & AL_HFILL) {
        x = r.left();
        w = r.width();
    }
    if (align & AL_TOP) {
        y = r.top();
    } else if (align & AL_BOTTOM) {
        y = r.bottom() - h + 1;
    } else if (align & AL_VFILL) {
        y = r.top();
        h = r.height();
    }
    widget->setGeometry(x, y, w, h);
}

void CBaseNormalTablePanelColumn::moveCellWidgets(QSize size)
{
    // A copy: a widget's own handlers may take it out while it moves.
    const QList<int> rows = m_widgetRows.values();
    for (const int rowID : rows)
        moveCellWidget(rowID, size);
}

// --- cells ---

void CBaseNormalTablePanelColumn::createCell(CBaseNormalTablePanelCell* cell, int)
{
    if (!cell)
        return;
    cell->m_pBackgroundColor = themeColor(m_backgroundColorKey);
    cell->setEditable(m_bEditable);
    if (m_flag.testFlag(BTF_FIXED_FONT))
        cell->setFixFont();
    cell->m_bBoldFont = m_bColumnBoldFont;
    cell->setUnitText(m_qsColUnit);
}

void CBaseNormalTablePanelColumn::resetCell(CBaseNormalTablePanelCell* cell)
{
    if (!cell)
        return;
    if (m_flag.testFlag(BTF_FIXED_FONT))
        cell->setFixFont();
    cell->reset();
    cell->m_pBackgroundColor = themeColor(m_backgroundColorKey);
    cell->setEditable(m_bEditable);
    cell->m_bBoldFont = m_bColumnBoldFont;
}

QSize CBaseNormalTablePanelColumn::getItemMinSize(int rowID) const
{
    if (!hasCell(rowID))
        return QSize(0, 0);
    const CBaseNormalTablePanelCell& cell = m_rowItems.at(rowID);
    if (cell.m_pWidget)
        return cell.m_pWidget->minimumSizeHint();
    const QString valueText = cell.getText();
    if (valueText.isEmpty())
        return QSize(0, 0);
    QFont font = *cell.font();
    if (CTableManager::boldOnDigitColumn())
        font.setBold(true);
    QSize size = CSimpleText::getSize(valueText + m_qsColUnit, font);
    if (isColumnShowIcon() && !cell.m_qsTagImage.isEmpty()) {
        if (const QPixmap* tag = lumaret()->getPixmap(cell.m_qsTagImage))
            size.setWidth(size.width() + tag->width() + 5);
    }
    return size;
}

// --- tip ---

void CBaseNormalTablePanelColumn::tryShowTip(int rowID)
{
    const int index = placedIndex(rowID);
    if (index < 0 || !hasCell(rowID) || !m_flag.testFlag(BTF_CELL_TIP))
        return;
    const QRect outer = cellRectOuter_byIndex(index);
    // Rows cut to half their height at the top or bottom show no tip.
    const QRect band(0, m_nItemHeight / 2, width(), height() - m_nItemHeight);
    if (!outer.intersects(band))
        return;

    const CBaseNormalTablePanelCell& cell = m_rowItems.at(rowID);
    QFont font = *themeFont("fnt_table_text_default");
    QString text;
    if (cell.m_pWidget) {
        if (auto* element = dynamic_cast<IBaseTableTipElement*>(cell.m_pWidget.data()))
            element->getTipInfo(text, font);
    } else {
        text = cell.getText() + m_qsColUnit;
        if (cell.m_pFont)
            font = *cell.m_pFont;
    }
    if (text.isEmpty())
        return;
    if (QFontMetrics(font).horizontalAdvance(text) > cellRect(index).width() - 2 * marginSize())
        showTip(text, font, outer);
}

// --- mouse ---

void CBaseNormalTablePanelColumn::mousePressEvent(QMouseEvent* event)
{
    const int y = event->pos().y();
    // The spin box opens over a cell in this column's coordinates, and its
    // events must reach this column to end the edit.
    if (auto* spinBox = dynamic_cast<CBaseTableColumnDoubleSpinBoxDelegate*>(m_pWidgetDelegate))
        spinBox->setDoubleSpinBoxParent(this);
    if (m_pWidgetDelegate)
        m_pWidgetDelegate->handlePress(QString::number(yToRowID(y)), cellRect(yToRowIndex(y)), event);
    IBaseTablePanelColumn::mousePressEvent(event);
}

void CBaseNormalTablePanelColumn::mouseReleaseEvent(QMouseEvent* event)
{
    const int y = event->pos().y();
    if (m_pWidgetDelegate)
        m_pWidgetDelegate->handleRelease(QString::number(yToRowID(y)), cellRect(yToRowIndex(y)), event);
    IBaseTablePanelColumn::mouseReleaseEvent(event);
}

void CBaseNormalTablePanelColumn::mouseDoubleClickEvent(QMouseEvent* event)
{
    const int y = event->pos().y();
    if (m_pWidgetDelegate)
        m_pWidgetDelegate->handleDoubleClick(QString::number(yToRowID(y)), cellRect(yToRowIndex(y)), event);
    IBaseTablePanelColumn::mouseDoubleClickEvent(event);
}

void CBaseNormalTablePanelColumn::mouseMoveEvent(QMouseEvent* event)
{
    const int y = event->pos().y();
    if (m_pWidgetDelegate)
        m_pWidgetDelegate->handleMouseMove(QString::number(yToRowID(y)), cellRect(yToRowIndex(y)), event);
    IBaseTablePanelColumn::mouseMoveEvent(event);
}

void CBaseNormalTablePanelColumn::leaveEvent(QEvent* event)
{
    if (m_pWidgetDelegate)
        m_pWidgetDelegate->handleLeaveEvent(event);
    IBaseTablePanelColumn::leaveEvent(event);
}

// --- painting ---

void CBaseNormalTablePanelColumn::paintEvent(QPaintEvent*)
{
    const double started = tavvik::clockMSec();
    QPainter painter(this);
    fillStatBackground(&painter);

    bool numberColumn = false;
    if (getEndRowIndexBound() > 0) {
        CBaseNormalTablePanelCell probe;
        createCell(&probe, 0);
        numberColumn = (probe.m_cellFlag & BTCF_NUMBER) != 0;
    }
    const QColor splitColor = *themeColor(m_splitLineColorKey);
    const QPen splitPen(QBrush(splitColor), m_nSplitLineWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    // A 1-px split line is filled over the pixels its pen covers; wider ones
    // keep the pen's square caps.
    auto splitLine = [&](int x1, int y1, int x2, int y2) {
        if (m_nSplitLineWidth == 1) {
            TableLines::line(painter, x1, y1, x2, y2, splitColor);
        } else {
            painter.setPen(splitPen);
            painter.drawLine(x1, y1, x2, y2);
        }
    };
    painter.setPen(splitPen);

    if (m_pCellPainter) {
        const QColor statBorder = *themeColor("clr_table_stat_border");
        const int end = getEndRowIndex();
        const int half = m_nSplitLineWidth / 2;
        QVector<QRect> selections;
        for (int i = getStartRowIndex(); i <= getEndRowIndexBound(); ++i) {
            const int id = rowID(i);
            const bool selected = isRowSelected(id);
            CBaseNormalTablePanelCell scratch;
            createCell(&scratch, i);
            const bool pastData = i > end;
            if (pastData)
                scratch.m_cellFlag &= ~static_cast<unsigned int>(BTCF_NUMBER);
            const int y = rowTop(i) - m_nSplitLineWidth;
            const CBaseNormalTablePanelCell* cell = pastData ? &scratch : getItemCellConst(id);
            const QRect rect = cellRect(i);

            if (cell) {
                const char* backgroundKey = nullptr;
                QRect drawRect = rect;
                if (m_bStatStyle) {
                    drawRect.setLeft(drawRect.left() + 1);
                } else {
                    if (m_bSort && m_bDrawFocusEnterBkWhenSorted)
                        backgroundKey = m_bInFocus ? "clr_table_sort_background" : "clr_table_sort_background_noactive";
                    if (m_bColumnLocked)
                        backgroundKey = "clr_table_lock_column_background";
                }
                const int sortFlag = m_bSort && m_bSortShow ? 1 : 0;
                m_pCellPainter->drawCell(cell, &painter, &drawRect, i, backgroundKey, nullptr, m_bInFocus, sortFlag);
            }

            const int splitY = rect.bottom() + 1 + half;
            painter.setPen(splitPen);  // what the widget delegates paint with
            if (m_bDrawBorder) {
                const int right = width() + (half - m_nSplitLineWidth);
                splitLine(right, y, right, splitY);
                splitLine(0, y, 0, splitY);
            }
            // Every selected row shows as selected, not just the last one met.
            if (selected && !pastData)
                selections.append(QRect(rect.x(), rect.y() - 1, rect.width(), rect.height() + 2));
            if (m_bStatStyle) {
                TableLines::line(painter, rect.left(), rect.top(), rect.width(), rect.top(), statBorder);
            } else {
                splitLine(rect.left(), rect.top() - 1, rect.width(), rect.top() - 1);
                if (i == getEndRowIndexBound())
                    splitLine(rect.left(), rect.bottom(), rect.width(), rect.bottom());
            }
            if (m_pWidgetDelegate)
                m_pWidgetDelegate->handlePaint(pastData ? QStringLiteral("-1") : QString::number(id), rect, &painter,
                                               selected);
        }

        const int bottom = height() - 1 + half;
        if (numberColumn || columnIndex() == 0)
            splitLine(0, 0, 0, bottom);
        splitLine(width() - 1, 0, width() - 1, bottom);

        const QColor border = *themeColor(m_bInFocus ? "clr_table_row_select_border"
                                                     : "clr_table_row_select_border_nofocus");
        const QColor fill = *themeColor(m_bInFocus ? "clr_table_row_select_rect" : "clr_table_row_select_rect_nofocus");
        for (const QRect& selection : qAsConst(selections)) {
            TableLines::line(painter, selection.left(), selection.bottom(), selection.right() + 1, selection.bottom(),
                             border);
            TableLines::line(painter, selection.left(), selection.top(), selection.right() + 1, selection.top(), border);
            painter.fillRect(selection, fill);
        }
    }

    const double elapsed = tavvik::clockMSec() - started;
    if (m_nTableID == kTimingTableID && elapsed > kTolerance && tavvik::CLogCenter::fileLogEnabled(kTimingSwitch))
        tavvik::kdDbgLogNew("PAINT : this = %p, table_id = %d, col_id = %d, time = %.2f.", static_cast<void*>(this),
                            m_nTableID, m_nColumnID, elapsed);
}

// --- editing ---

void CBaseNormalTablePanelColumn::setColumnEditor(CLineEdit* editor)
{
    if (editor == m_pEditor)
        return;
    // The old editor's last events (its focus loss) find the column idle.
    finishEditItemImpl();
    if (m_pEditor)
        m_pEditor->deleteLater();
    m_pEditor = editor;
    if (m_pEditor) {
        m_pEditor->setParent(this);
        m_pEditor->hide();
    }
}

void CBaseNormalTablePanelColumn::startEditItem(int rowID)
{
    if (!m_pEditor || !hasCell(rowID))
        return;
    const CBaseNormalTablePanelCell& cell = m_rowItems.at(rowID);
    if (!cell.isEnabled() || !cell.editable())
        return;
    if (tavvik::CLogCenter::fileLogEnabled(kCellEditSwitch))
        tavvik::kdDbgLogNew("UW::CBaseNormalTablePanelColumn::startEditItem");
    m_bEditing = true;
    m_nEditingRowID = rowID;
    ++m_nEditSerial;
    m_pEditor->setFont(cell.m_pFont ? *cell.m_pFont : QFont());
    m_pEditor->show();
    m_pEditor->raise();
    moveEditingEditor(size());

    QString text = itemText(rowID);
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

void CBaseNormalTablePanelColumn::setEditorText(const QString& text)
{
    m_bSettingEditorText = true;
    m_pEditor->setText(text);
    m_bSettingEditorText = false;
}

void CBaseNormalTablePanelColumn::fillEditParam(CBaseTableItemEditParam* param)
{
    if (!param || !m_pEditor)
        return;
    param->m_nRowIndex = rowIndex(m_nEditingRowID);
    param->m_nColumnIndex = columnIndex();
    param->m_nRowID = m_nEditingRowID;
    param->m_nColumnID = m_nColumnID;
    param->m_bValid = true;
    param->m_qsText = m_pEditor->text();
    param->m_pEditor = m_pEditor;
}

void CBaseNormalTablePanelColumn::moveEditingEditor(QSize size)
{
    if (!m_bEditing || !m_pEditor)
        return;
    const int index = placedIndex(m_nEditingRowID);
    if (index < 0)
        return;
    const QRect rect = cellRectInner_byIndex(index, size);
    if (tavvik::CLogCenter::fileLogEnabled(kCellEditSwitch))
        tavvik::kdDbgLogNew("rt(%d %d %d %d)", rect.left(), rect.top(), rect.width(), rect.height());
    m_pEditor->setGeometry(rect);
}

void CBaseNormalTablePanelColumn::finishEditItem()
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
    deliverEvent(EVT_TABLE_ITEM_EDIT_FINISHED, m_nTableID, row, QString(), &param);
    m_bFinishingEdit = false;
    // A host that opened the next edit while hearing of this end keeps it.
    if (m_nEditSerial == serial)
        finishEditItemImpl();
    updateRowWidth(row);
}

void CBaseNormalTablePanelColumn::finishEditItemImpl()
{
    // Idle before the editor hides: hiding a focused editor finishes its
    // editing once more, and that must commit nothing.
    m_bEditing = false;
    m_nEditingRowID = -1;
    if (m_pEditor)
        m_pEditor->hide();
}

void CBaseNormalTablePanelColumn::commitEdit()
{
    CBaseTableItemEditParam param;
    fillEditParam(&param);
    const int row = m_nEditingRowID;
    const unsigned serial = m_nEditSerial;
    deliverEvent(EVT_TABLE_ITEM_EDIT_COMMIT, m_nTableID, 0, QString(), &param);
    // The host may have ended the edit (or dropped the row) meanwhile.
    if (!m_bEditing || !m_pEditor)
        return;
    if (m_nEditSerial != serial) {
        // The host opened an edit elsewhere: the accepted text still belongs
        // to the row this edit was opened on, and the new edit stays open.
        if (param.m_bValid && placedIndex(row) >= 0)
            setItemText(row, param.m_qsText.trimmed() + m_pEditor->curLabel(), true);
        return;
    }
    if (param.m_bValid) {
        setEditorText(param.m_qsText);
        setItemText(row, m_pEditor->text() + m_pEditor->curLabel(), true);
        finishEditItem();
        return;
    }
    // Refused: the cell keeps its value, the editor stays open with the
    // refused text for the user to correct.
    startEditItem(row);
    setEditorText(param.m_qsText);
    m_pEditor->selectAll();
}

bool CBaseNormalTablePanelColumn::endDelegateEdit(int type, void* data)
{
    if (!data || !m_pWidgetDelegate)
        return false;
    CBaseTableColumnWidgetDelegate* const delegate = m_pWidgetDelegate;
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
    deliverEvent(committed, 0, m_nColumnID, key, &edited);
    // The host may have replaced the delegate meanwhile.
    if (m_pWidgetDelegate != delegate)
        return true;
    if (lineEdit)
        lineEdit->hideLineedit();
    else
        spinBox->hideDoubleSpinBox();
    update();
    return true;
}

bool CBaseNormalTablePanelColumn::handleEvent(int type, int id, int value, QString text, void* data)
{
    if (endDelegateEdit(type, data))
        return true;
    switch (type) {
    case EVT_DELEGATE_UPDATE:
        update();
        return true;
    case EVT_DELEGATE_SET_CURSOR:
        setCursor(QCursor(Qt::CursorShape(value)));
        return true;
    case EVT_LINE_EDIT_TEXT_CHANGED:
        // Only the column's own editor; a host's line edit in a cell keeps its events.
        if (!m_pEditor || data != static_cast<void*>(m_pEditor))
            break;
        if (m_bEditing && !m_bSettingEditorText) {
            QString changed = text;
            deliverEvent(EVT_TABLE_ITEM_EDIT_TEXT_CHANGED, m_nTableID, m_nEditingRowID,
                         QString::number(m_nColumnID), &changed);
        }
        return true;
    case EVT_LINE_EDIT_EDITING_FINISHED: {
        if (!m_pEditor || data != static_cast<void*>(m_pEditor))
            break;
        if (!m_bEditing)
            return true;
        const bool wasEditing = m_bEditing;
        commitEdit();
        // An accepted edit climbs on so that the panel takes the focus back.
        return wasEditing && m_bEditing;
    }
    default:
        break;
    }
    return IBaseTablePanelColumn::handleEvent(type, id, value, text, data);
}

} // namespace UW
