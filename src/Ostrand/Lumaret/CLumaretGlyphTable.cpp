/*
 * Answers per-character lookups from two caches, an array for codes below 256 and a hash for the
 * rest, and fills either from the centre on a miss.
 */
#include "CLumaretGlyphTable.h"

#include "CLumaret.h"

namespace UW {

CLumaretGlyphTable::CLumaretGlyphTable(CLumaret* centre, const QFont& font) : m_pCentre(centre), m_font(font)
{
    // glyph() reads null as not asked yet, so each slot must start null.
    m_latin.fill(nullptr);
}

const QStaticText* CLumaretGlyphTable::glyph(QChar c)
{
    const ushort code = c.unicode();
    if (code < m_latin.size()) {
        const QStaticText*& slot = m_latin[code];
        if (!slot)
            slot = m_pCentre->getStaticText(QString(c), m_font);
        return slot;
    }
    auto it = m_others.find(code);
    if (it == m_others.end())
        it = m_others.insert(code, m_pCentre->getStaticText(QString(c), m_font));
    return it.value();
}

void CLumaretGlyphTable::appendGlyphs(const QString& text, QVector<const QStaticText*>& out)
{
    out.reserve(out.size() + text.size());
    for (const QChar c : text)
        out.append(glyph(c));
}

} // namespace UW
