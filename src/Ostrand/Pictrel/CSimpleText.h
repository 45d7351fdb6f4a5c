#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

#include "VantrelExport.h"

class QPainter;

namespace UW {

// One line of text with a theme colour key and a theme font key, measured
// and drawn in the current theme. The keys are resolved at each call, so a
// theme change shows at once.
class VANTREL_EXPORT CSimpleText
{
public:
    CSimpleText() = default;
    CSimpleText(const QString& text, const QString& colorKey, const QString& fontKey);

    QString getText() const { return m_qsText; }
    void setText(const QString& text) { m_qsText = text; }
    QString getColorKey() const { return m_qsColorKey; }
    void setColorKey(const QString& key) { m_qsColorKey = key; }
    QString getFontKey() const { return m_qsFontKey; }
    void setFontKey(const QString& key) { m_qsFontKey = key; }

    // The theme font of the font key, made bold when asked.
    QFont font(bool bold) const;

    // Advance width of the text and the line height of the font.
    QSize getSize(bool bold) const;
    // The box of the glyphs themselves (no line spacing, no side bearings).
    QSize getTightSize(bool bold) const;
    static QSize getSize(const QString& text, const QString& fontKey);
    static QSize getSize(const QString& text, const QFont& font);

    // Cuts the text in place to its longest beginning that, followed by the
    // suffix, fits the width, and appends the suffix; whole characters only
    // (never half a surrogate pair or a split combining sequence). A text
    // that fits is left as it is. The cut may leave no character at all
    // (only the suffix, or an empty text). Returns whether it cut.
    bool limitWidth(int width, const QString& suffix, bool bold = false);

    // Draws the text in its colour and font into the rectangle with Qt's
    // alignment and text flags; bUnderline underlines it (links on hover).
    void drawText(QPainter* painter, const QRect& rect, int flags, bool bUnderline, bool bold) const;
    void drawText(QPainter* painter, int x, int y, int w, int h, int flags, bool bUnderline, bool bold) const;

private:
    QString m_qsText;
    QString m_qsColorKey;
    QString m_qsFontKey;
};

} // namespace UW
