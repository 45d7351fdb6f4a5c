#pragma once

#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QString>
#include <QVector>

#include <array>

#include "VantrelExport.h"

namespace UW {

class CLumaret;

// The cached one-character static texts of one font, looked up without the
// theme's font key or lock: a painter resolves the table once per paint and
// then asks it per character. It hands out the same QStaticText pointers as
// CLumaret::getStaticText, which it asks on a miss. GUI thread only; the
// centre owns the table and keeps it while it lives.
class VANTREL_EXPORT CLumaretGlyphTable
{
public:
    CLumaretGlyphTable(CLumaret* centre, const QFont& font);

    const QFont& font() const { return m_font; }
    // The static text of one character in the table's font; never null.
    const QStaticText* glyph(QChar c);
    // Appends the glyph of each character of text, in text order.
    void appendGlyphs(const QString& text, QVector<const QStaticText*>& out);

private:
    CLumaret* m_pCentre;
    QFont m_font;
    std::array<const QStaticText*, 256> m_latin;   // code point -> glyph, null until first asked
    QHash<ushort, const QStaticText*> m_others;     // code unit -> glyph
};

} // namespace UW
