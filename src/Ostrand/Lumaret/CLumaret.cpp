#include "CLumaret.h"

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <vector>

#include <boost/thread/locks.hpp>

#include "CLumaretChangeHandler.h"
#include "CLumaretTheme.h"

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

QString colorText(const QColor& c)
{
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

} // namespace

struct CLumaret::Private
{
    mutable boost::shared_mutex mutex;
    mutable KeyTable<QColor> colors;
    mutable KeyTable<QFont> fonts;
    mutable std::unordered_map<QString, int, QStringHash> sizes;
    mutable KeyTable<QPixmap> pixmaps;
    mutable KeyTable<QIcon> icons;
    std::vector<std::unique_ptr<QFont>> customFonts;
    std::unordered_map<QString, std::unique_ptr<QStaticText>, QStringHash> staticTexts;
    QVector<const QStaticText*> postFix;
    double uiScale = 1.0;
    bool concise = false;

    std::mutex handlerMutex;
    std::vector<CLumaretChangeHandler*> handlers;

    void loadBuiltIn()
    {
        for (auto it = LumaretTheme::colors().begin(); it != LumaretTheme::colors().end(); ++it)
            assign(colors, it.key(), it.value());
        for (auto it = LumaretTheme::fonts().begin(); it != LumaretTheme::fonts().end(); ++it)
            assign(fonts, it.key(), makeFont(it.value()));
        sizes.clear();
        for (auto it = LumaretTheme::sizes().begin(); it != LumaretTheme::sizes().end(); ++it)
            sizes[it.key()] = it.value();
        for (auto& entry : pixmaps)
            *entry.second = QPixmap();
        uiScale = 1.0;
        concise = false;
    }

    template <class V>
    static void assign(KeyTable<V>& table, const QString& key, const V& value)
    {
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
        boost::unique_lock<boost::shared_mutex> lock(mutex);
        auto& slot = table[key];
        if (!slot)
            slot.reset(new V(makeFallback()));
        return slot.get();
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
};

CLumaret::CLumaret()
    : d(new Private)
{
    d->loadBuiltIn();
}

CLumaret::~CLumaret() = default;

const QColor* CLumaret::getColor(const QString& key) const
{
    return d->lookup(d->colors, key, [&] { return LumaretTheme::fallbackColor(key); });
}

const QFont* CLumaret::getFont(const QString& key) const
{
    return d->lookup(d->fonts, key, [&] { return makeFont(LumaretTheme::fallbackFont(key)); });
}

int CLumaret::getSize(const QString& key) const
{
    boost::shared_lock<boost::shared_mutex> lock(d->mutex);
    auto it = d->sizes.find(key);
    return it != d->sizes.end() ? it->second : LumaretTheme::fallbackSize(key);
}

const QPixmap* CLumaret::getPixmap(const QString& key) const
{
    boost::shared_lock<boost::shared_mutex> lock(d->mutex);
    auto it = d->pixmaps.find(key);
    if (it == d->pixmaps.end() || it->second->isNull())
        return nullptr;
    return it->second.get();
}

const QIcon* CLumaret::getIcon(const QString& key) const
{
    const QPixmap* pixmap = getPixmap(key);
    return d->lookup(d->icons, key, [&] { return pixmap ? QIcon(*pixmap) : QIcon(); });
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
    return QStringLiteral("font-family: \"%1\"; font-size: %2px; font-weight: %3")
        .arg(font->family())
        .arg(font->pixelSize() > 0 ? font->pixelSize() : 12)
        .arg(font->bold() ? QStringLiteral("bold") : QStringLiteral("normal"));
}

QString CLumaret::getImageSheet(const QString&) const
{
    // Drawn images have no file behind them; style sheets fall back to the
    // style's own indicators and arrows.
    return QString();
}

const QStaticText* CLumaret::getStaticText(const QString& text, const QFont& font)
{
    const QString cacheKey = font.key() + QLatin1Char('\x1f') + text;
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    auto& slot = d->staticTexts[cacheKey];
    if (!slot) {
        slot.reset(new QStaticText(text));
        slot->setTextFormat(Qt::PlainText);
        slot->prepare(QTransform(), font);
    }
    return slot.get();
}

const QVector<const QStaticText*>& CLumaret::getPostFix() const
{
    if (d->postFix.isEmpty()) {
        const QStaticText* dot = const_cast<CLumaret*>(this)->getStaticText(QStringLiteral("."), *getFont(QStringLiteral("fnt_default_normal")));
        d->postFix = {dot, dot, dot};
    }
    return d->postFix;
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

const QFont* CLumaret::registerCustomFont(const QFont& font, bool)
{
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    d->customFonts.emplace_back(new QFont(font));
    return d->customFonts.back().get();
}

QString CLumaret::registerCustomFontKey(const QString& key, bool)
{
    getFont(key);
    return key;
}

QString CLumaret::registerCustomFontKey(const QFont& font, bool)
{
    const QString key = QStringLiteral("fnt_custom_") + font.key();
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    Private::assign(d->fonts, key, font);
    return key;
}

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
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    Private::assign(d->pixmaps, key, pixmap);
    auto icon = d->icons.find(key);
    if (icon != d->icons.end())
        *icon->second = pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

void CLumaret::setConciseStyle(bool concise)
{
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    d->concise = concise;
}

void CLumaret::setUIScale(double scale)
{
    {
        boost::unique_lock<boost::shared_mutex> lock(d->mutex);
        d->uiScale = scale;
    }
    for (CLumaretChangeHandler* handler : d->handlersCopy()) {
        if (d->isLive(handler))
            handler->scaleChanged();
    }
}

void CLumaret::notifyThemeChanged()
{
    for (CLumaretChangeHandler* handler : d->handlersCopy()) {
        if (d->isLive(handler))
            handler->themeChanged();
    }
}

void CLumaret::notifyFixFontChanged()
{
    for (CLumaretChangeHandler* handler : d->handlersCopy()) {
        if (d->isLive(handler))
            handler->setFixFont();
    }
}

void CLumaret::resetTheme()
{
    boost::unique_lock<boost::shared_mutex> lock(d->mutex);
    d->loadBuiltIn();
}

void CLumaret::addHandler(CLumaretChangeHandler* handler)
{
    std::lock_guard<std::mutex> lock(d->handlerMutex);
    d->handlers.push_back(handler);
}

void CLumaret::removeHandler(CLumaretChangeHandler* handler)
{
    std::lock_guard<std::mutex> lock(d->handlerMutex);
    d->handlers.erase(std::remove(d->handlers.begin(), d->handlers.end(), handler), d->handlers.end());
}

} // namespace UW
