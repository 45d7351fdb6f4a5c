#include "CBaseNormalTable.h"

#include <QFont>

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "CBaseNormalTablePanel.h"
#include "CBaseNormalTablePanelCell.h"
#include "CBaseNormalTablePanelColumn.h"
#include "CBaseTableCellPainter.h"
#include "CBaseTableHeader.h"
#include "CLogCenter.h"
#include "CLumaret.h"
#include "CTableManager.h"
#include "ClockMSec.h"
#include "KDLog.h"
#include "NumberFormat.h"
#include "TextUtils.h"

namespace UW {

namespace {
const int kRowCountTableID = 777;  // DTID_ROW_COUNT
const int kRowCountSwitch = 17;    // LSW_ROW_COUNT
const int kSetItemWidgetSwitch = 27;  // LSW_TABLE_SET_ITEM_WIDGET
const unsigned int kDecimalsMask = 0xFFFF;  // low bits of a cell's format word

bool isNoDouble(double value)
{
    return std::fabs(value - DBL_MAX) < 1e-5;
}
} // namespace

CBaseNormalTable::CBaseNormalTable(int tableID, QWidget* parent, EBaseTableMenuFlags menuFlags)
    : CStatRowTableT<CBaseTableStatWidget>(tableID, parent, menuFlags)
{
    auto* panel = new CBaseNormalTablePanel(m_nTableID, m_pHeader, this);
    m_pPanel = panel;
    panel->setCellPainter(new CBaseTableCellPainter());
    m_pStatWidget = new CBaseTableStatWidget(m_nTableID, m_pHeader, this);
    m_pStatWidget->setCellPainter(new CBaseTableCellPainter());
}

CBaseNormalTable::~CBaseNormalTable()
{
    // No walk of the registry may reach a table being destroyed (hosts'
    // handlers run while the rows go).
    CTableManager::instance()->removeTable(this);
    clear();
}

CBaseNormalTablePanel* CBaseNormalTable::getPanel()
{
    return qobject_cast<CBaseNormalTablePanel*>(m_pPanel);
}

const CBaseNormalTablePanel* CBaseNormalTable::getPanelConst() const
{
    return qobject_cast<const CBaseNormalTablePanel*>(m_pPanel);
}

// --- frame overrides ---

void CBaseNormalTable::clear()
{
    if (CBaseNormalTablePanel* panel = getPanel()) {
        panel->clear();
        // The totals row would otherwise keep showing over an empty body.
        setStatVisiable();
    }
    updateUi();
}

void CBaseNormalTable::loadConfigStr(QString text)
{
    CStatRowTableT<CBaseTableStatWidget>::loadConfigStr(text);
    if (!text.isEmpty() && m_pStatWidget)
        m_pStatWidget->updateByHeaderConfig();
}

void CBaseNormalTable::setInnerEnabled(bool enabled)
{
    CStatRowTableT<CBaseTableStatWidget>::setInnerEnabled(enabled);
    if (m_pStatWidget)
        m_pStatWidget->setEnabled(enabled);
}

void CBaseNormalTable::setFlag(EBaseTableFlags flag)
{
    CStatRowTableT<CBaseTableStatWidget>::setFlag(flag);
    setStatVisiable();
    updateUi();
}

void CBaseNormalTable::setColumnCount(int count)
{
    const int before = columnCount();
    CStatRowTableT<CBaseTableStatWidget>::setColumnCount(count);
    if (columnCount() <= before || !m_pStatWidget)
        return;
    // The header may hand out freed ids first: the totals row takes exactly
    // the header's new columns, as the body did.
    for (int i = before; i < columnCount(); ++i)
        m_pStatWidget->IBaseTablePanel::addColumn(columnID(i));
    m_pStatWidget->setColumnCount(columnCount());
    m_pStatWidget->setRowCount(1);
    m_pStatWidget->setFlag(m_flag);
    updateUi();
}

void CBaseNormalTable::setFontSize(int pixelSize)
{
    CStatRowTableT<CBaseTableStatWidget>::setFontSize(pixelSize);
    if (!m_pStatWidget || !m_pHeader)
        return;
    for (int i = 0; i < m_pHeader->columnCount(); ++i)
        m_pStatWidget->setFontSize(m_pHeader->columnID(i), pixelSize, true);
}

int CBaseNormalTable::getBottomMargin() const
{
    int margin = CStatRowTableT<CBaseTableStatWidget>::getBottomMargin();
    if (m_pStatWidget && m_flag.testFlag(BTF_STAT_ROW) && rowCount() >= 2)
        margin += m_pStatWidget->height();
    return margin;
}

void CBaseNormalTable::updateStatBoldFont()
{
    if (!m_pStatWidget)
        return;
    const char* key = boldOnDigitColumn() ? "fnt_table_stat_column_default" : "fnt_table_number_default";
    for (int i = 0; i < columnCount(); ++i)
        m_pStatWidget->setItemTextFontKey(0, i, key, true);
}

QByteArray CBaseNormalTable::getDefaultFontKey(QString key)
{
    QFont font = lumaret()->getFontValue(key);
    font.setPixelSize(m_nFontSize);
    return lumaret()->registerCustomFontKey(font, true).toLocal8Bit();
}

void CBaseNormalTable::setStatVisiable()
{
    const bool visible = m_flag.testFlag(BTF_STAT_ROW) && rowCount() > 1;
    EBaseTableFlags word = m_flag;
    word.setFlag(BTF_STAT_ROW_VISIBLE, visible);
    if (!m_pStatWidget)
        return;
    if (m_flag.testFlag(BTF_STAT_ROW_COUNT)) {
        const int rows = rowCount();
        m_pStatWidget->setStatText(QStringLiteral("共%1条").arg(rows));
        m_pStatWidget->setStatTextMargin(
            rows <= 9 ? lumaret()->getSize(QStringLiteral("siz_standard_table_stat_text_margin")) : 0);
    }
    m_pStatWidget->setFlag(word);
    m_pStatWidget->setVisible(visible);
}

// --- rows ---

void CBaseNormalTable::afterRowCountChange()
{
    setStatVisiable();
    updateUi();
}

int CBaseNormalTable::appendRow()
{
    CBaseNormalTablePanel* panel = getPanel();
    if (!panel)
        return -1;
    const int id = panel->appendRow();
    afterRowCountChange();
    return id;
}

int CBaseNormalTable::prependRow()
{
    CBaseNormalTablePanel* panel = getPanel();
    if (!panel)
        return -1;
    const int id = panel->prependRow();
    afterRowCountChange();
    return id;
}

int CBaseNormalTable::insertRow_byIndex(int index)
{
    CBaseNormalTablePanel* panel = getPanel();
    if (!panel)
        return -1;
    const int id = panel->insertRow_byIndex(std::max(0, std::min(index, panel->placedRowCount())));
    afterRowCountChange();
    return id;
}

int CBaseNormalTable::addRowBegin()
{
    CBaseNormalTablePanel* panel = getPanel();
    return panel ? panel->addRowBegin() : -1;
}

void CBaseNormalTable::addRowEnd(bool append)
{
    CBaseNormalTablePanel* panel = getPanel();
    if (!panel)
        return;
    panel->addRowEnd(append);
    afterRowCountChange();
}

QVector<int> CBaseNormalTable::setRowCount(int count)
{
    CBaseNormalTablePanel* panel = getPanel();
    if (!panel)
        return QVector<int>();
    const bool log = m_nTableID == kRowCountTableID && tavvik::CLogCenter::fileLogEnabled(kRowCountSwitch);
    if (log)
        tavvik::kdDbgLogNew("UW::CBaseNormalTable::setRowCount begin, old row count = %d, new row count = %d.",
                            rowCount(), count);
    const QVector<int> ids = panel->setRowCount(count);
    afterRowCountChange();
    if (log)
        tavvik::kdDbgLogNew("UW::CBaseNormalTable::setRowCount end.");
    return ids;
}

void CBaseNormalTable::removeRow(int rowID)
{
    CBaseNormalTablePanel* panel = getPanel();
    if (!panel)
        return;
    panel->removeRow(rowID);
    afterRowCountChange();
}

void CBaseNormalTable::removeSelectedRow()
{
    CBaseNormalTablePanel* panel = getPanel();
    if (!panel)
        return;
    panel->removeSelectedRow();
    afterRowCountChange();
}

void CBaseNormalTable::relocateRow(int rowID)
{
    if (CBaseNormalTablePanel* panel = getPanel())
        panel->relocateRow(rowID);
}

void CBaseNormalTable::resort()
{
    if (CBaseNormalTablePanel* panel = getPanel())
        panel->resort();
}

void CBaseNormalTable::clearColumn(int columnID)
{
    if (CBaseNormalTablePanel* panel = getPanel())
        panel->clearColumns(columnID);
}

// --- cells ---

// The body of each cell operation: a placed (or pending) row and a known
// column, else nothing.
#define NT_CELL(panelCall, fit)                                           \
    CBaseNormalTablePanel* panel = getPanel();                            \
    const int index = columnIndex(columnID);                              \
    if (!panel || index < 0 || panel->rowIndex(rowID) < 0)                \
        return;                                                           \
    panel->panelCall;                                                     \
    if (fit)                                                              \
        panel->testAutoFitColumnWidth(rowID, index);

void CBaseNormalTable::setItemText(int rowID, int columnID, const QString& text, bool update)
{
    NT_CELL(setItemText(rowID, index, text, update), true)
}

void CBaseNormalTable::setItemText(int rowID, int columnID, std::string text, bool update)
{
    setItemText(rowID, columnID, Quennet::sToQs(text), update);
}

void CBaseNormalTable::setItemInt(int rowID, int columnID, int value, FormatFlags flags, bool update)
{
    NT_CELL(setItemInt(rowID, index, value, flags, update), true)
}

void CBaseNormalTable::setItemLonglong(int rowID, int columnID, long long value, FormatFlags flags, bool update)
{
    NT_CELL(setItemLonglong(rowID, index, value, flags, update), true)
}

void CBaseNormalTable::setItemDouble(int rowID, int columnID, double value, int decimals, FormatFlags flags,
                                     bool update)
{
    NT_CELL(setItemDouble(rowID, index, value, decimals, flags, update), true)
}

void CBaseNormalTable::setItemPriceDouble(int rowID, int columnID, double price, double step, bool update)
{
    NT_CELL(setItemPriceDouble(rowID, index, price, step, update), true)
}

void CBaseNormalTable::setItemPercentage(int rowID, int columnID, double value, int decimals, FormatFlags flags,
                                         bool update)
{
    const QString text = isNoDouble(value)
                             ? QStringLiteral("-")
                             : Quennet::formatDoubleNumber(value, decimals, FormatFlags(tavvik::FNF_PERCENT), false,
                                                           QStringLiteral("非法值"));
    NT_CELL(setItemPercentage(rowID, index, text, decimals, flags, update), false)
}

void CBaseNormalTable::setItemTextFontKey(int rowID, int columnID, const char* key, bool update)
{
    NT_CELL(setItemTextFontKey(rowID, index, key, update), true)
}

void CBaseNormalTable::setItemWidget(int rowID, int columnID, QWidget* widget, EAligns align, bool deleteOld)
{
    const bool log = tavvik::CLogCenter::fileLogEnabled(kSetItemWidgetSwitch);
    if (log)
        tavvik::kdDbgLogNew("UW::CBaseNormalTable::setItemWidget begin.");
    const double started = tavvik::clockMSec();
    {
        NT_CELL(setItemWidget(rowID, index, widget, align, deleteOld), true)
    }
    if (log)
        tavvik::kdDbgLogNew("UW::CBaseNormalTable::setItemWidget end, time = %f.", tavvik::clockMSec() - started);
}

void CBaseNormalTable::setItemTextColorKey(int rowID, int columnID, const char* key, bool update)
{
    NT_CELL(setItemTextColorKey(rowID, index, key, update), false)
}

void CBaseNormalTable::setItemTextAlignment(int rowID, int columnID, EAligns align, bool update)
{
    NT_CELL(setItemTextAlignment(rowID, index, align, update), false)
}

void CBaseNormalTable::setItemBackgroundColorKey(int rowID, int columnID, const char* key, bool update)
{
    NT_CELL(setItemBackgroundColorKey(rowID, index, key, update), false)
}

void CBaseNormalTable::setItemTextSpecialTagImg(int rowID, int columnID, QString image, QString text, bool update)
{
    NT_CELL(setItemTextSpecialTagImg(rowID, index, image, text, update), false)
}

void CBaseNormalTable::setItemEnabled(int rowID, int columnID, bool enabled)
{
    NT_CELL(setItemEnabled(rowID, index, enabled), false)
}

void CBaseNormalTable::setItemEditable(int rowID, int columnID, bool editable)
{
    NT_CELL(setItemEditable_byIndex(rowID, index, editable), false)
}

void CBaseNormalTable::startEditItem(int rowID, int columnID)
{
    NT_CELL(startEditItem(rowID, index), false)
}

#undef NT_CELL

QWidget* CBaseNormalTable::itemWidget(int rowID, int columnID)
{
    CBaseNormalTablePanel* panel = getPanel();
    return panel ? panel->itemWidget(rowID, columnIndex(columnID)) : nullptr;
}

const QWidget* CBaseNormalTable::itemWidgetConst(int rowID, int columnID) const
{
    const CBaseNormalTablePanel* panel = getPanelConst();
    return panel ? panel->itemWidgetConst(rowID, columnIndex(columnID)) : nullptr;
}

void CBaseNormalTable::setAllItemCellFlag(FormatFlags flags, bool on)
{
    CBaseNormalTablePanel* panel = getPanel();
    if (!panel)
        return;
    const int rows = rowCount();
    for (int r = 0; r < rows; ++r) {
        const int id = rowID(r);
        for (int c = 0; c < columnCount(); ++c) {
            const int column = columnID(c);
            const QVariant::Type type = itemType(id, column);
            if (type != QVariant::Int && type != QVariant::LongLong && type != QVariant::Double)
                continue;
            const FormatFlags word = on ? (itemFlag(id, column) | flags) : (itemFlag(id, column) & ~flags);
            // The value setters only add flags: the word is replaced whole
            // first, then the cell is set again with its own value.
            CBaseNormalTablePanelColumn* normal = panel->getNormalColumn_byIndex(c);
            CBaseNormalTablePanelCell* cell = normal ? normal->getItemCell(id) : nullptr;
            if (!cell)
                continue;
            cell->setDataFlag(word);
            if (type == QVariant::Int) {
                setItemInt(id, column, itemInt(id, column), FormatFlags(), true);
            } else if (type == QVariant::LongLong) {
                setItemLonglong(id, column, itemLonglong(id, column), FormatFlags(), true);
            } else {
                const int decimals = static_cast<int>(word.toInt() & kDecimalsMask);
                setItemDouble(id, column, itemDouble(id, column), decimals,
                              word & FormatFlags::fromInt(~kDecimalsMask), true);
            }
        }
    }
}

// --- column-wide and table-wide ---

void CBaseNormalTable::setColumnEditable(int columnID, bool editable)
{
    if (CBaseNormalTablePanel* panel = getPanel())
        panel->setColumnEditable_byIndex(columnIndex(columnID), editable);
}

void CBaseNormalTable::setColumnEditor(int columnID, CLineEdit* editor)
{
    if (CBaseNormalTablePanel* panel = getPanel())
        panel->setColumnEditor_byIndex(columnIndex(columnID), editor);
}

void CBaseNormalTable::setItemDblClickEnabled(int columnID, bool enabled)
{
    if (CBaseNormalTablePanel* panel = getPanel())
        panel->setItemDblClickEnabled(columnID, enabled);
}

void CBaseNormalTable::setCompareData(int rowID, int columnID, double data)
{
    if (CBaseNormalTablePanel* panel = getPanel())
        panel->setCompareData(rowID, columnID, data);
}

void CBaseNormalTable::setAutoDeleteWidget(bool autoDelete)
{
    if (CBaseNormalTablePanel* panel = getPanel())
        panel->setAutoDeleteWidget(autoDelete);
}

void CBaseNormalTable::setFlashOnlyUpdateBorderAndText()
{
    if (CBaseNormalTablePanel* panel = getPanel())
        panel->setFlashOnlyUpdateBorderAndText();
}

void CBaseNormalTable::updateContent()
{
    if (CBaseNormalTablePanel* panel = getPanel())
        panel->updateContent();
}

void CBaseNormalTable::qDebugInfo()
{
    if (CBaseNormalTablePanel* panel = getPanel())
        panel->qDebugInfo();
}

// --- totals row ---

void CBaseNormalTable::setStatText(int columnID, QString text)
{
    if (m_pStatWidget)
        m_pStatWidget->setItemText(0, columnIndex(columnID), text, true);
}

void CBaseNormalTable::setStatTextAlignment(int columnID, EAligns align)
{
    if (m_pStatWidget)
        m_pStatWidget->setItemTextAlignment(0, columnIndex(columnID), align, true);
}

void CBaseNormalTable::setStatTextColorKey(int columnID, const char* key)
{
    if (m_pStatWidget)
        m_pStatWidget->setItemTextColorKey(0, columnIndex(columnID), key, true);
}

void CBaseNormalTable::setStatTextFontKey(int columnID, const char* key)
{
    if (m_pStatWidget)
        m_pStatWidget->setItemTextFontKey(0, columnIndex(columnID), key, true);
}

void CBaseNormalTable::setStatColumnEditable(int columnID, bool editable)
{
    if (m_pStatWidget)
        m_pStatWidget->setColumnEditable_byIndex(columnIndex(columnID), editable);
}

void CBaseNormalTable::setStatEditorItem(int columnID, CLineEdit* editor)
{
    if (m_pStatWidget)
        m_pStatWidget->setColumnEditor_byIndex(columnIndex(columnID), editor);
}

void CBaseNormalTable::setStatColumnBoldFont(int columnID, bool bold)
{
    if (m_pStatWidget)
        m_pStatWidget->setColumnBoldFont(columnID, bold);
}

void CBaseNormalTable::setStatStatTextInfo(const char* colorKey, const char* fontKey)
{
    if (m_pStatWidget)
        m_pStatWidget->setStatTextInfo(QString::fromLatin1(colorKey), QString::fromLatin1(fontKey));
}

void CBaseNormalTable::setStatStatTextMargin(int margin)
{
    if (m_pStatWidget)
        m_pStatWidget->setStatTextMargin(margin);
}

} // namespace UW
