/*
 * Resolves a column's colours and fonts: a pointer set on the style wins, a null one is answered
 * by the theme. Text and number fonts resolve independently, so setting m_pFont alone leaves
 * numberFont() on its own theme key.
 */
#include "CHpfColumnItemStyle.h"

#include "CLumaret.h"

namespace UW {

const QColor* CHpfColumnItemStyle::textColor() const
{
    return m_pTextColor ? m_pTextColor : lumaret()->getColor(QStringLiteral("clr_text_default"));
}

const QColor* CHpfColumnItemStyle::lockBackgroundColor() const
{
    return m_pLockBackgroundColor ? m_pLockBackgroundColor
                                  : lumaret()->getColor(QStringLiteral("clr_table_lock_column_background"));
}

const QFont* CHpfColumnItemStyle::textFont() const
{
    return m_pFont ? m_pFont : lumaret()->getFont(QStringLiteral("fnt_table_text_default"));
}

const QFont* CHpfColumnItemStyle::numberFont() const
{
    return m_pNumberFont ? m_pNumberFont : lumaret()->getFont(QStringLiteral("fnt_table_num_text_default"));
}

} // namespace UW
