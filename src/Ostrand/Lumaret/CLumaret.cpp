/*
 * Keeps the theme's colors, fonts, sizes, pixmaps and icons in tables by string key and hands out
 * pointers to the stored objects. Setters and a reset write into those objects under one
 * reader-writer lock, so a pointer stays good while its value changes. Images are drawn on first
 * need, on the GUI thread, and icons and style-sheet resources are derived from them on request.
 * Change handlers sit behind a mutex of their own and are called with neither lock held, so they
 * can read the theme. Apart from the UI scale, changing a value tells no handler; the notify
 * methods do that separately.
 */
#include "CLumaret.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <boost/thread/locks.hpp>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>

#include "CLumaretChangeHandler.h"
#include "CLumaretGlyphTable.h"
#include "CLumaretImageResource_p.h"
#include "CLumaretImages_p.h"
#include "CLumaretTheme_p.h"

template class tavvik::CSingletonT<UW::CLumaret>;

namespace UW {

namespace {

struct QStringHash
{
    size_t operator()(const QString& s) const { return qHash(s); }
};

// Values live in unique_ptrs so that the pointers handed out stay valid while
// the tables grow; a theme change assigns through them in place.
template <class V>
using KeyTable = std::unordered_map<QString, std::unique_ptr<V>, QStringHash>;

QFont makeFont(const LumaretTheme::FontSpec& spec)
{
    QFont font;
    font.setFamilies(LumaretTheme::fontFamilies());
    font.setPixelSize(spec.pixelSize);
    font.setBold(spec.bold);
    return font;
}

// Alpha is written on the 0 to 255 scale like the other channels: half-transparent red becomes
// "rgba(255, 0, 0, 128)".
QString colorText(const QColor& c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace

struct CLumaret::Private
{
    mutable boost::shared_mutex mutex;
    // Mutable because a const lookup of an unknown key inserts its fallback.
    mutable KeyTable<QColor> colors;
    mutable KeyTable<QFont> fonts;
    std::unordered_map<QString, int, QStringHash> sizes;
    // Pixmaps and icons are written on the GUI thread only; other threads may
    // look a pixmap pointer up under the shared lock.
    KeyTable<QPixmap> pixmaps;
    KeyTable<QIcon> icons;
    QHash<QString, LumaretImages::Image> builtInImages;
    std::atomic<bool> imagesReady{false};
    // Style-sheet urls of the images; a replaced image keeps its old resource
    // registered, since sheets set before the change still name it.
    std::unordered_map<QString, std::unique_ptr<CLumaretImageResource>, QStringHash> imageResources;
    std::vector<std::unique_ptr<CLumaretImageResource>> retiredResources;
    int resourceSerial = 0;
    // Fonts handed in by callers: one kept object per distinct font, and the
    // keys made for them, which a theme reset leaves alone.
    std::unordered_map<QString, std::unique_ptr<QFont>, QStringHash> customFonts;
    std::unordered_map<QString, QFont, QStringHash> customFontKeys;
    std::unordered_map<QString, std::unique_ptr<QStaticText>, QStringHash> staticTexts;
    QVector<const QStaticText*> postFix;
    // Font key -> the glyph table of that font (GUI thread).
    std::unordered_map<QString, std::unique_ptr<CLumaretGlyphTable>, QStringHash> glyphTables;
    double uiScale = 1.0;
    bool concise = false;

    // Separate from the theme lock, so the handler list can be used without blocking readers of
    // the tables.
    std::mutex handlerMutex;
    std::vector<CLumaretChangeHandler*> handlers;

    // Caller holds the exclusive lock.
    void loadBuiltIn()
    {
        for (auto it = LumaretTheme::colors().begin(); it != LumaretTheme::colors().end(); ++it)
            assign(colors, it.key(), it.value());
        for (auto it = LumaretTheme::fonts().begin(); it != LumaretTheme::fonts().end(); ++it)
            assign(fonts, it.key(), makeFont(it.value()));
        // Keys that only the setters or a fallback put into the tables go back
        // to their fallback values; their objects stay, so pointers stay valid.
        for (auto& entry : colors)
            *entry.second = LumaretTheme::builtInColor(entry.first);
        // Covers every entry, the custom font keys included; those have no spec and get a fallback
        // here, which is why they are restored right after this loop.
        for (auto& entry : fonts) {
            const auto spec = LumaretTheme::fonts().constFind(entry.first);
            *entry.second = makeFont(spec != LumaretTheme::fonts().constEnd()
                                         ? spec.value()
                                         : LumaretTheme::fallbackFont(entry.first));
        }
        for (const auto& custom : customFontKeys)
            assign(fonts, custom.first, custom.second);
        // Sizes are returned by value, so this table can be emptied without leaving a dangling
        // pointer.
        sizes.clear();
        for (auto it = LumaretTheme::sizes().begin(); it != LumaretTheme::sizes().end(); ++it)
            sizes[it.key()] = it.value();
        // Writes to existing entries only, so the iteration stays valid. A key without a built-in
        // image gets a null pixmap, which getPixmap and imageKeys treat as absent. In the
        // constructor the table is still empty and nothing happens.
        for (auto& entry : pixmaps)
            setPixmapLocked(entry.first, builtInImages.value(entry.first).pixmap);
        uiScale = 1.0;
        concise = false;
    }

    template <class V>
    static void assign(KeyTable<V>& table, const QString& key, const V& value)
    {
        // A new key yields an empty slot and gets a fresh object; a known key keeps its object and
        // only the value changes. Replacing the object instead would break pointers already handed
        // out.
        auto& slot = table[key];
        if (slot)
            *slot = value;
        else
            slot.reset(new V(value));
    }

    // Finds key under the shared lock; inserts the fallback under the
    // exclusive lock when the theme lacks it, so every key has a stable object.
    template <class V, class Make>
    V* lookup(KeyTable<V>& table, const QString& key, Make makeFallback) const
    {
        {
            boost::shared_lock<boost::shared_mutex> lock(mutex);
            auto it = table.find(key);
            if (it != table.end())
                return it->second.get();
        }
        // The shared lock is gone before this one is taken, as the mutex cannot be upgraded this
        // way. Another thread may insert the key in between, hence the second look at the slot.
        // makeFallback runs under the exclusive lock and must not call anything that locks this
        // mutex again.
        boost::unique_lock<boost::shared_mutex> lock(mutex);
        auto& slot = table[key];
        if (!slot)
            slot.reset(new V(makeFallback()));
        return slot.get();
    }

    static bool onGuiThread()
    {
        QCoreApplication* app = QCoreApplication::instance();
        return qobject_cast<QGuiApplication*>(app) && app->thread() == QThread::currentThread();
    }

    // Draws the built-in images the first time they are needed on the GUI
    // thread (QPixmap needs a GUI application); elsewhere there are none yet.
    void ensureImages()
    {
        // The acquire load pairs with the release store at the end, so a caller that sees true
        // also sees the filled tables. Off the GUI thread this returns without drawing, and image
        // lookups find only what is already there.
        if (imagesReady.load(std::memory_order_acquire) || !onGuiThread())
            return;
        boost::unique_lock<boost::shared_mutex> lock(mutex);
        // Checked again because the flag may have changed while waiting; relaxed order is enough,
        // since the mutex already orders the accesses.
        if (imagesReady.load(std::memory_order_relaxed))
            return;
        builtInImages = LumaretImages::drawAll();
        for (auto it = builtInImages.cbegin(); it != builtInImages.cend(); ++it) {
            // The state table cuts set pixmaps and icons; it must match the drawing.
            Q_ASSERT(it.value().states == LumaretImages::stateCount(it.key()));
            setPixmapLocked(it.key(), it.value().pixmap);
        }
        imagesReady.store(true, std::memory_order_release);
    }

    // Caller holds the exclusive lock.
    void setPixmapLocked(const QString& key, const QPixmap& pixmap)
    {
        assign(pixmaps, key, pixmap);
        // An icon already handed out is rebuilt in place. Icons nobody asked for are left to
        // getIcon, which makes them from the current pixmap.
        auto icon = icons.find(key);
        if (icon != icons.end())
            *icon->second = makeIcon(key, pixmap);
        auto resource = imageResources.find(key);
        if (resource != imageResources.end()) {
            // Moved out before the erase, which would otherwise destroy the resource. The next
            // getImageSheet call finds no entry and registers the new picture under a new url.
            retiredResources.push_back(std::move(resource->second));
            imageResources.erase(resource);
        }
    }

    // An icon whose modes show the image's states: normal, active (hover),
    // selected (pressed), disabled.
    static QIcon makeIcon(const QString& key, const QPixmap& pixmap)
    {
        if (pixmap.isNull())
            return QIcon();
        const int states = LumaretImages::stateCount(key);
        // The states lie side by side in equal widths. A strip that does not divide evenly, such
        // as 82 pixels for 4 states, is used whole as a single picture.
        if (states <= 1 || pixmap.width() % states != 0)
            return QIcon(pixmap);
        // With 4 states and 80 pixels, w is 20 and the copies start at x = 0, 20, 40 and 60.
        // States past the fourth have no icon mode and are left out.
        const int w = pixmap.width() / states;
        QIcon icon;
        const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Active, QIcon::Selected, QIcon::Disabled};
        for (int s = 0; s < states && s < 4; ++s)
            icon.addPixmap(pixmap.copy(s * w, 0, w, pixmap.height()), modes[s]);
        return icon;
    }

    std::vector<CLumaretChangeHandler*> handlersCopy()
    {
        std::lock_guard<std::mutex> lock(handlerMutex);
        return handlers;
    }

    bool isLive(CLumaretChangeHandler* handler)
    {
        std::lock_guard<std::mutex> lock(handlerMutex);
        return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
    }

    template <class Call>
    void callHandlers(Call call)
    {
        // A copy, so handlers may come and go during the calls; one destroyed
        // by an earlier callback is skipped.
        for (CLumaretChangeHandler* handler : handlersCopy()) {
            // isLive releases the mutex before the call, so the handler may add or remove handlers
            // without a deadlock. One added now is first called in the next round.
            if (isLive(handler))
                call(handler);
        }
    }
};

// Fills everything but the images, which wait for ensureImages because a GUI application may not
// exist yet. The lock meets the precondition of loadBuiltIn.
CLumaret::CLumaret()
    : d(new Private)
{
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    d->loadBuiltIn();
}

CLumaret::~CLumaret() = default;

// The pointer stays valid as long as this object, and later setColor or resetTheme calls show
// through it. Reading through it happens outside the lock; getColorValue copies under the lock
// instead.
const QColor* CLumaret::getColor(const QString& key) const
{
    return d->lookup(d->colors, key, [&] { return LumaretTheme::fallbackColor(key); });
}

const QFont* CLumaret::getFont(const QString& key) const
{
    return d->lookup(d->fonts, key, [&] { return makeFont(LumaretTheme::fallbackFont(key)); });
}

QColor CLumaret::getColorValue(const QString& key) const
{
    {
        boost::shared_lock<boost::shared_mutex> lock(d->mutex);
        auto it = d->colors.find(key);
        if (it != d->colors.end())
            return *it->second;
    }
    // On a miss, getColor takes the lock itself, so the shared lock above has to end first. Its
    // pointer is still good for the copy below, because color entries are never erased.
    const QColor* color = getColor(key);
    boost::shared_lock<boost::shared_mutex> lock(d->mutex);
    return *color;
}

QFont CLumaret::getFontValue(const QString& key) const
{
    {
        boost::shared_lock<boost::shared_mutex> lock(d->mutex);
        auto it = d->fonts.find(key);
        if (it != d->fonts.end())
            return *it->second;
    }
    // Same steps as in getColorValue: insert the fallback without holding a lock, then copy under
    // one. Font entries are never erased either.
    const QFont* font = getFont(key);
    boost::shared_lock<boost::shared_mutex> lock(d->mutex);
    return *font;
}

int CLumaret::getSize(const QString& key) const
{
    boost::shared_lock<boost::shared_mutex> lock(d->mutex);
    auto it = d->sizes.find(key);
    // Unlike colors and fonts, an unknown size is not stored; the fallback is worked out on each
    // call.
    return it != d->sizes.end() ? it->second : LumaretTheme::fallbackSize(key);
}

const QPixmap* CLumaret::getPixmap(const QString& key) const
{
    d->ensureImages();
    boost::shared_lock<boost::shared_mutex> lock(d->mutex);
    auto it = d->pixmaps.find(key);
    // An entry can hold a null pixmap after a reset, so callers get nullptr for that just as for
    // an unknown key.
    if (it == d->pixmaps.end() || it->second->isNull())
        return nullptr;
    return it->second.get();
}

const QIcon* CLumaret::getIcon(const QString& key) const
{
    d->ensureImages();
    // Exclusive even for a known key, since the line below may insert.
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    auto& slot = d->icons[key];
    if (!slot) {
        auto pixmap = d->pixmaps.find(key);
        // An unknown key gets an empty icon, never nullptr. The object is kept, so a pixmap set
        // later under this key fills the same icon through setPixmapLocked.
        slot.reset(new QIcon(pixmap != d->pixmaps.end() ? Private::makeIcon(key, *pixmap->second) : QIcon()));
    }
    return slot.get();
}

bool CLumaret::hasBuiltInKey(const QString& key) const
{
    // Asks the theme's own tables, not the live ones, so keys added by setters or fallbacks do not
    // count. Images come last because they may have to be drawn first.
    if (LumaretTheme::colors().contains(key) || LumaretTheme::fonts().contains(key)
        || LumaretTheme::sizes().contains(key))
        return true;
    d->ensureImages();
    boost::shared_lock<boost::shared_mutex> lock(d->mutex);
    return d->builtInImages.contains(key);
}

QStringList CLumaret::imageKeys() const
{
    d->ensureImages();
    QStringList keys;
    boost::shared_lock<boost::shared_mutex> lock(d->mutex);
    for (const auto& entry : d->pixmaps) {
        if (!entry.second->isNull())
            keys << entry.first;
    }
    // The hash table has no useful order; sorting gives callers a stable list.
    keys.sort();
    return keys;
}

int CLumaret::getPixmapStateCount(const QString& key) const
{
    return getPixmap(key) ? LumaretImages::stateCount(key) : 1;
}

QString CLumaret::getColorSheetByKey(const QString& key) const
{
    return colorText(*getColor(key));
}

QString CLumaret::getFontSheetByKey(const QString& key) const
{
    return getFontSheet(getFont(key));
}

QString CLumaret::getFontSheet(const QFont* font) const
{
    if (!font)
        return QString();
    // The value of a "font:" shorthand: weight, size, then every family quoted
    // in order (style sheets hand the list to QFont, which tries each).
    QStringList families = font->families();
    if (families.isEmpty())
        families << font->family();
    QStringList quoted;
    for (const QString& family : families)
        quoted << QLatin1Char('"') + family + QLatin1Char('"');
    // pixelSize() is -1 for a font set in points, which is then converted at 96 dpi: 9 points give
    // 9 * 4 / 3 = 12 pixels. If neither size is usable, 12 is written below.
    const int pixels = font->pixelSize() > 0 ? font->pixelSize() : qRound(font->pointSizeF() * 4 / 3);
    return QStringLiteral("%1 %2px %3")
        .arg(font->bold() ? QStringLiteral("bold") : QStringLiteral("normal"))
        .arg(pixels > 0 ? pixels : 12)
        .arg(quoted.join(QStringLiteral(", ")));
}

QString CLumaret::getImageSheet(const QString& key) const
{
    d->ensureImages();
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    auto pixmap = d->pixmaps.find(key);
    if (pixmap == d->pixmaps.end() || pixmap->second->isNull())
        return QString();
    auto& resource = d->imageResources[key];
    if (!resource) {
        // Makes the key usable in a url: "btn close.png" turns into "btn_close_png". Different
        // keys can end up with the same name; the numbered root keeps them apart.
        QString name = key.trimmed();
        for (QChar& c : name) {
            if (!c.isLetterOrNumber() && c != QLatin1Char('_'))
                c = QLatin1Char('_');
        }
        // The serial only goes up, so an image first registered under "/lumaret/1" and then
        // replaced gets another root, and sheets naming the old url keep the old picture.
        const QString root = QStringLiteral("/lumaret/%1").arg(++d->resourceSerial);
        resource.reset(new CLumaretImageResource(root, name, *pixmap->second));
    }
    // A resource that failed stays in its slot, so later calls also return an empty string until
    // the pixmap is replaced.
    if (!resource->isValid())
        return QString();
    return QStringLiteral("image: url(%1)").arg(resource->path());
}

const QStaticText* CLumaret::getStaticText(const QString& text, const QFont& font)
{
    // The control character separates font key and text, so that two different pairs do not run
    // together into one key.
    const QString cacheKey = font.key() + QLatin1Char('\x1f') + text;
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    auto& slot = d->staticTexts[cacheKey];
    if (!slot) {
        slot.reset(new QStaticText(text));
        slot->setTextFormat(Qt::PlainText);
        // Does the layout now for this font and no scaling, so that drawing with the same font can
        // reuse it. Entries are never dropped, so the pointer stays valid and each distinct text
        // takes up memory for good.
        slot->prepare(QTransform(), font);
    }
    return slot.get();
}

const QVector<const QStaticText*>& CLumaret::getPostFix() const
{
    if (d->postFix.isEmpty()) {
        // Three pointers to one cached dot make up an ellipsis. The list is built on the first
        // call and then kept, with the font of that moment.
        const QStaticText* dot = const_cast<CLumaret*>(this)->getStaticText(QStringLiteral("."), *getFont(QStringLiteral("fnt_default_normal")));
        d->postFix = {dot, dot, dot};
    }
    return d->postFix;
}

CLumaretGlyphTable* CLumaret::getGlyphTable(const QFont& font)
{
    const QString fontKey = font.key();
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    auto& table = d->glyphTables[fontKey];
    // One table per font key, created on first use and owned here. Its constructor runs under the
    // exclusive lock and must not call a method that takes the same lock.
    if (!table)
        table.reset(new CLumaretGlyphTable(this, font));
    return table.get();
}

double CLumaret::getUIScale() const
{
    boost::shared_lock<boost::shared_mutex> lock(d->mutex);
    return d->uiScale;
}

bool CLumaret::isConciseStyle() const
{
    boost::shared_lock<boost::shared_mutex> lock(d->mutex);
    return d->concise;
}

// Equal fonts share one object, so repeated registration returns the same pointer. Neither setFont
// nor resetTheme touches it; the second parameter is ignored.
const QFont* CLumaret::registerCustomFont(const QFont& font, bool)
{
    // QFont::key() leaves out the fallback families, so they join the identity.
    const QString identity = font.key() + QLatin1Char('|') + font.families().join(QLatin1Char(','));
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    auto& slot = d->customFonts[identity];
    if (!slot)
        slot.reset(new QFont(font));
    return slot.get();
}

QString CLumaret::registerCustomFontKey(const QString& key, bool)
{
    // Called for its side effect: an unknown key gets its fallback font stored.
    getFont(key);
    return key;
}

QString CLumaret::registerCustomFontKey(const QFont& font, bool)
{
    // The key is built from the font itself, so registering an equal font again yields the same
    // key.
    const QString key = QStringLiteral("fnt_custom_") + font.key() + QLatin1Char('|')
        + font.families().join(QLatin1Char(','));
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    Private::assign(d->fonts, key, font);
    // This second copy is what loadBuiltIn restores; setFont on the key changes only the live
    // table, and a reset brings the registered font back.
    d->customFontKeys[key] = font;
    return key;
}

// Visible at once through pointers from getColor, but no handler is called; notifyThemeChanged
// does that, so several values can be set before one notification.
void CLumaret::setColor(const QString& key, const QColor& color)
{
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    Private::assign(d->colors, key, color);
}

void CLumaret::setFont(const QString& key, const QFont& font)
{
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    Private::assign(d->fonts, key, font);
}

void CLumaret::setSize(const QString& key, int size)
{
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    d->sizes[key] = size;
}

void CLumaret::setPixmap(const QString& key, const QPixmap& pixmap)
{
    d->ensureImages(); // drawn first, so the built-in image cannot overwrite this one later
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    d->setPixmapLocked(key, pixmap);
}

void CLumaret::setConciseStyle(bool concise)
{
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    d->concise = concise;
}

void CLumaret::setUIScale(double scale)
{
    {
        // This scope ends before the handlers run. A handler that calls getUIScale takes the same
        // non-recursive mutex and would deadlock if it were still held.
        boost::unique_lock<boost::shared_mutex> lock(d->mutex);
        d->uiScale = scale;
    }
    d->callHandlers([](CLumaretChangeHandler* handler) { handler->scaleChanged(); });
}

void CLumaret::notifyThemeChanged()
{
    d->callHandlers([](CLumaretChangeHandler* handler) { handler->themeChanged(); });
}

void CLumaret::notifyFixFontChanged()
{
    d->callHandlers([](CLumaretChangeHandler* handler) { handler->setFixFont(); });
}

void CLumaret::resetTheme()
{
    // Has to come before the lock, which it takes itself. It also makes the built-in pictures
    // available, so the reset does not blank their pixmaps.
    d->ensureImages();
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    d->loadBuiltIn();
}

void CLumaret::addHandler(CLumaretChangeHandler* handler)
{
    std::lock_guard<std::mutex> lock(d->handlerMutex);
    // Duplicates are not filtered: a handler added twice is called twice per notification.
    d->handlers.push_back(handler);
}

void CLumaret::removeHandler(CLumaretChangeHandler* handler)
{
    std::lock_guard<std::mutex> lock(d->handlerMutex);
    // Drops every occurrence of the handler, and does nothing if it is not listed. A notification
    // already under way then skips it through isLive.
    d->handlers.erase(std::remove(d->handlers.begin(), d->handlers.end(), handler), d->handlers.end());
}

} // namespace UW
