/*
 * Adapts the panel column to row numbers by overriding visibility, text style and input.
 * Visibility follows the table flags, and the press, move and resize handlers go straight to
 * CVantrel, past the column base's own handling.
 */
#include "CHpfTableNumberColumn.h"

#include "CLumaret.h"

namespace UW {

CHpfTableNumberColumn::CHpfTableNumberColumn(int tableID, int columnID, const CBaseTableHeader* header,
                                             QWidget* parent)
    : CBaseHpfTablePanelColumn(tableID, columnID, header, parent)
{
}

CHpfTableNumberColumn::~CHpfTableNumberColumn() = default;

void CHpfTableNumberColumn::setFlag(EBaseTableFlags flags)
{
    CBaseHpfTablePanelColumn::setFlag(flags);
    setVisible(flags.testFlag(BTF_NUMBER_COLUMN));
}

void CHpfTableNumberColumn::setTextInfo(const char* colorKey, const char* fontKey, EAligns)
{
    // The key is resolved now and the pointer kept; a null key clears it, which puts the style
    // back on its theme default.
    m_itemStyle.m_pTextColor = colorKey ? lumaret()->getColor(QLatin1String(colorKey)) : nullptr;
    m_itemStyle.m_pFont = fontKey ? lumaret()->getFont(QLatin1String(fontKey)) : nullptr;
    update();
}

void CHpfTableNumberColumn::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
}

void CHpfTableNumberColumn::mouseMoveEvent(QMouseEvent* event)
{
    CVantrel::mouseMoveEvent(event);
}

// Left empty so that losing focus runs no base-class handling.
void CHpfTableNumberColumn::focusOutEvent(QFocusEvent*) {}

void CHpfTableNumberColumn::resizeEvent(QResizeEvent* event)
{
    CVantrel::resizeEvent(event);
}

} // namespace UW
