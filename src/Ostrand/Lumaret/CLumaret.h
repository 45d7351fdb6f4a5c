#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QPixmap>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

#include <boost/thread/shared_mutex.hpp>

#include "CSingletonT.h"
#include "VantrelExport.h"

namespace UW {

class CLumaretChangeHandler;
class CLumaretGlyphTable;

// The theme centre: resolves "clr_", "fnt_", "siz_", "img_" and "zv_" keys of
// the built-in dark theme. Reached through tavvik::CSingletonT<CLumaret>::instance().
//
// Threads: getColor, getFont, getSize and getPixmap may be called from any
// thread; the key tables sit behind a reader-writer lock. Returned pointers stay
// valid while the centre lives, because a theme change assigns the new value
// in place. That in-place write is not synchronised with a reader that
// dereferences a pointer it got earlier: a feeder thread reading *getColor(k)
// while the GUI thread calls setColor(k) races (it may see a mix of old and new
// components), and copying *getFont(k) during setFont(k) may touch font data
// that is being released. Threads other than the GUI thread therefore read
// values through getColorValue / getFontValue, which copy under the lock.
// Images, icons, style-sheet pieces and static texts are GUI-thread only.
class VANTREL_EXPORT CLumaret
{
public:
    CLumaret();
    ~CLumaret();

    // Never null; a key the theme lacks yields a usable fallback object.
    const QColor* getColor(const QString& key) const;
    const QFont* getFont(const QString& key) const;
    int getSize(const QString& key) const;
    // Null when there is no image under the key.
    const QPixmap* getPixmap(const QString& key) const;
    const QIcon* getIcon(const QString& key) const;

    // Copies of the current values, taken under the lock: safe on any thread
    // even while the GUI thread changes the theme.
    QColor getColorValue(const QString& key) const;
    QFont getFontValue(const QString& key) const;

    // Whether the built-in dark theme defines the key itself (as a colour,
    // font, size or image) rather than answering it with a fallback.
    bool hasBuiltInKey(const QString& key) const;

    // The keys that currently have an image (built-in or set), sorted.
    QStringList imageKeys() const;
    // States side by side in the image of the key (normal, hover, pressed,
    // disabled); 1 for single images and keys without one.
    int getPixmapStateCount(const QString& key) const;

    // Pieces of style-sheet text for the widgets' templates: a colour value,
    // a "font:" shorthand value, and an "image: url(...)" declaration ("" for
    // a key without an image).
    QString getColorSheetByKey(const QString& key) const;
    QString getFontSheetByKey(const QString& key) const;
    QString getFontSheet(const QFont* font) const;
    QString getImageSheet(const QString& key) const;

    // Cached glyph runs (GUI thread).
    const QStaticText* getStaticText(const QString& text, const QFont& font);
    const QVector<const QStaticText*>& getPostFix() const;
    // The glyph table of a font: resolve it once per paint, then look each
    // character up in it. Same static texts as getStaticText; never null.
    CLumaretGlyphTable* getGlyphTable(const QFont& font);

    double getUIScale() const;
    bool isConciseStyle() const;

    const QFont* registerCustomFont(const QFont& font, bool fixed);
    QString registerCustomFontKey(const QString& key, bool fixed);
    QString registerCustomFontKey(const QFont& font, bool fixed);

    // Theme changes (the host's theme switch; tests use them as hooks).
    // Each setter changes one key in place; notify*() calls the handlers.
    void setColor(const QString& key, const QColor& color);
    void setFont(const QString& key, const QFont& font);
    void setSize(const QString& key, int size);
    void setPixmap(const QString& key, const QPixmap& pixmap);
    void setConciseStyle(bool concise);
    void setUIScale(double scale);      // then calls scaleChanged of every handler
    void notifyThemeChanged();          // themeChanged of every handler
    void notifyFixFontChanged();        // setFixFont of every handler
    // Back to the built-in dark theme, no notification: keys set only by the
    // setters fall back again, set images of keys without a built-in one go.
    void resetTheme();

    void addHandler(CLumaretChangeHandler* handler);
    void removeHandler(CLumaretChangeHandler* handler);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace UW

extern template class VANTREL_EXPORT tavvik::CSingletonT<UW::CLumaret>;

namespace UW {
// Shorthand for the one theme centre of the process.
inline CLumaret* lumaret() { return tavvik::CSingletonT<CLumaret>::instance(); }
}
