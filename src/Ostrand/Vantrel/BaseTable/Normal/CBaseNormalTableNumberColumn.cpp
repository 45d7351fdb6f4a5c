/*
 * Gives the row-number cells their colours, font and alignment and keeps the column out of the
 * header's column tools. The keys and the alignment held by the column are the source: setTextInfo
 * stores them and rewrites the present cells, while createCell and resetCell read them for cells
 * made or reused later.
 */
#include "CBaseNormalTableNumberColumn.h"

#include "CLumaret.h"

namespace UW {

namespace {

// The header's column tools do not apply to the row numbers.
const int kHeaderOnlyFlags = BTF_COLUMN_RESIZE | BTF_COLUMN_MOVE | BTF_SORT | BTF_LOCK_BUTTON | BTF_HIDE_BUTTON;

} // namespace

CBaseNormalTableNumberColumn::CBaseNormalTableNumberColumn(int tableID, const CBaseTableHeader* header,
                                                           const CRowIndexMap* rowIndexMap,
                                                           const QList<int>* rowIDList, const int* addingRowID,
                                                           QWidget* parent)
    : CBaseNormalTablePanelColumn(tableID, -1, header, rowIndexMap, rowIDList, addingRowID, parent)
    , m_nTextAlign(AL_CENTER)
{
    setObjectName(QStringLiteral("vomb_telmora_cbasenormaltablenumbercolumn"));
}

// The row id is ignored, since nothing stored in the cell depends on it; BTCF_NUMBER marks the
// cell as a number cell.
void CBaseNormalTableNumberColumn::createCell(CBaseNormalTablePanelCell* cell, int)
{
    if (!cell)
        return;
    cell->m_pBackgroundColor = lumaret()->getColor(QLatin1String(m_backgroundColorKey));
    cell->m_pTextColor = lumaret()->getColor(QString::fromLatin1(m_textColorKey));
    cell->m_pFont = lumaret()->getFont(QString::fromLatin1(m_fontKey));
    cell->m_nAlign = m_nTextAlign;
    cell->m_cellFlag |= BTCF_NUMBER;
    if (m_flag.testFlag(BTF_FIXED_FONT))
        cell->setFixFont();
}

void CBaseNormalTableNumberColumn::resetCell(CBaseNormalTablePanelCell* cell)
{
    if (!cell)
        return;
    cell->m_pBackgroundColor = lumaret()->getColor(QLatin1String(m_backgroundColorKey));
    cell->m_pTextColor = lumaret()->getColor(QString::fromLatin1(m_textColorKey));
    if (m_flag.testFlag(BTF_FIXED_FONT))
        cell->setFixFont();
    cell->resetText();
    // A reused row keeps the column's alignment, not the cell default.
    cell->m_nAlign = m_nTextAlign;
}

void CBaseNormalTableNumberColumn::setTextInfo(const char* colorKey, const char* fontKey, EAligns align)
{
    m_textColorKey = QByteArray(colorKey);
    m_fontKey = QByteArray(fontKey);
    m_nTextAlign = static_cast<int>(align);
    const QColor* color = lumaret()->getColor(QString::fromLatin1(m_textColorKey));
    const QFont* font = lumaret()->getFont(QString::fromLatin1(m_fontKey));
    // Row ids index m_rowItems, so the loop runs to the rough row count and takes in free ids as
    // well. Colour and font are looked up once and shared by pointer.
    for (int id = 0; id < m_nRoughRowCount; ++id) {
        CBaseNormalTablePanelCell& cell = m_rowItems[id];
        cell.m_pTextColor = color;
        cell.m_pFont = font;
        cell.m_nAlign = m_nTextAlign;
    }
    update();
}

void CBaseNormalTableNumberColumn::setFlag(EBaseTableFlags flags)
{
    // The base gets the word with the header tool bits masked out, while visibility is read from
    // the unmasked one: BTF_SORT | BTF_NUMBER_COLUMN reaches the base as BTF_NUMBER_COLUMN alone
    // and shows the column.
    CBaseNormalTablePanelColumn::setFlag(EBaseTableFlags(static_cast<int>(flags) & ~kHeaderOnlyFlags));
    setColumnVisible(flags.testFlag(BTF_NUMBER_COLUMN));
}

void CBaseNormalTableNumberColumn::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
}

void CBaseNormalTableNumberColumn::mouseMoveEvent(QMouseEvent* event)
{
    CVantrel::mouseMoveEvent(event);
}

// Left empty so that losing the focus runs none of the data column's handling.
void CBaseNormalTableNumberColumn::focusOutEvent(QFocusEvent*) {}

void CBaseNormalTableNumberColumn::resizeEvent(QResizeEvent* event)
{
    CBaseNormalTablePanelColumn::resizeEvent(event);
}

} // namespace UW
