#include "CBaseTableColumnSimpleTextDelegate.h"

#include <QHash>
#include <QMouseEvent>

#include <algorithm>
#include <cfloat>

#include "CSimpleText.h"
#include "CTableManager.h"
#include "DelegatePainting_p.h"
#include "EventTypes.h"

namespace UW {

namespace {

constexpr int kMinimumWidth = 6;

bool qualifies(const TextStatus& s)
{
    return s.m_bVisible && s.m_bEnabled && s.m_bClickable;
}

} // namespace

CBaseTableColumnSimpleTextDelegate::CBaseTableColumnSimpleTextDelegate(int columnID, CEventDeliverer* parent)
    : CBaseTableColumnWidgetDelegate(columnID, parent)
    , m_qsFontKey(QStringLiteral("fnt_default_normal"))
    , m_nAlignment(Qt::AlignHCenter | Qt::AlignVCenter)
{
}

CBaseTableColumnSimpleTextDelegate::~CBaseTableColumnSimpleTextDelegate() = default;

template <class F>
void CBaseTableColumnSimpleTextDelegate::change(const QString& key, bool update, F f)
{
    if (m_status.update(key, f) && update)
        this->update();
}

void CBaseTableColumnSimpleTextDelegate::setItemText(const QString& key, const QString& text, bool update)
{
    change(key, update, [&](TextStatus& s) { return s.m_qsText == text ? false : (s.m_qsText = text, true); });
}

void CBaseTableColumnSimpleTextDelegate::setItemColorKey(const QString& key, const QString& colorKey, bool update)
{
    change(key, update,
           [&](TextStatus& s) { return s.m_qsColorKey == colorKey ? false : (s.m_qsColorKey = colorKey, true); });
}

void CBaseTableColumnSimpleTextDelegate::setItemVisible(const QString& key, bool visible, bool update)
{
    change(key, update, [&](TextStatus& s) { return s.m_bVisible == visible ? false : (s.m_bVisible = visible, true); });
}

void CBaseTableColumnSimpleTextDelegate::setItemEnabled(const QString& key, bool enabled, bool update)
{
    change(key, update, [&](TextStatus& s) { return s.m_bEnabled == enabled ? false : (s.m_bEnabled = enabled, true); });
}

void CBaseTableColumnSimpleTextDelegate::setItemClickable(const QString& key, bool clickable, bool update)
{
    change(key, update,
           [&](TextStatus& s) { return s.m_bClickable == clickable ? false : (s.m_bClickable = clickable, true); });
}

void CBaseTableColumnSimpleTextDelegate::setDrawText(const QString& key, bool draw, bool update)
{
    change(key, update, [&](TextStatus& s) { return s.m_bDrawText == draw ? false : (s.m_bDrawText = draw, true); });
}

QString CBaseTableColumnSimpleTextDelegate::itemText(const QString& key) const
{
    return m_status.read(key, [](const TextStatus* s) { return s ? s->m_qsText : QString(); });
}

bool CBaseTableColumnSimpleTextDelegate::itemEnabled(const QString& key) const
{
    return m_status.read(key, [](const TextStatus* s) { return s && s->m_bEnabled; });
}

bool CBaseTableColumnSimpleTextDelegate::itemClickable(const QString& key) const
{
    return m_status.read(key, [](const TextStatus* s) { return s && s->m_bClickable; });
}

QString CBaseTableColumnSimpleTextDelegate::itemColorKey(const QString& key) const
{
    return m_status.read(key, [](const TextStatus* s) { return s ? s->m_qsColorKey : QString(); });
}

bool CBaseTableColumnSimpleTextDelegate::itemVisible(const QString& key) const
{
    return m_status.read(key, [](const TextStatus* s) { return s && s->m_bVisible; });
}

void CBaseTableColumnSimpleTextDelegate::removeKey(const QString& key)
{
    m_status.remove(key);
    if (m_qsHoveredKey == key)
        m_qsHoveredKey.clear();
    rowsRemoved({key});
}

void CBaseTableColumnSimpleTextDelegate::removeItem(const QString& key, bool update)
{
    removeKey(key);
    if (update)
        this->update();
}

void CBaseTableColumnSimpleTextDelegate::setFontKey(QString fontKey)
{
    if (fontKey == m_qsFontKey)
        return;
    m_qsFontKey = std::move(fontKey);
    update();
}

QMap<uint, TextStatus> CBaseTableColumnSimpleTextDelegate::getStatusMap() const
{
    QMap<uint, TextStatus> hashed;
    const auto rows = m_status.values();
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        hashed.insert(qHash(it.key()), it.value());
    return hashed;
}

void CBaseTableColumnSimpleTextDelegate::setStatusMap(const QMap<uint, TextStatus>& map)
{
    const QStringList dropped = m_status.modifyAll([&](CDelegateKeyStateT<TextStatus>::Map& rows) {
        QStringList gone;
        for (auto it = rows.begin(); it != rows.end();) {
            const auto entry = map.constFind(qHash(it.key()));
            if (entry == map.constEnd()) {
                gone.append(it.key());
                it = rows.erase(it);
            } else {
                it.value() = entry.value();
                ++it;
            }
        }
        return gone;
    });
    if (!dropped.isEmpty())
        rowsRemoved(dropped);
    update();
}

void CBaseTableColumnSimpleTextDelegate::clear()
{
    const QStringList keys = m_status.modifyAll([](CDelegateKeyStateT<TextStatus>::Map& rows) {
        const QStringList all = rows.keys();
        rows.clear();
        return all;
    });
    m_qsHoveredKey.clear();
    rowsRemoved(keys);
}

void CBaseTableColumnSimpleTextDelegate::rowsRemoved(const QStringList&) {}

int CBaseTableColumnSimpleTextDelegate::getAdjustedWidth() const
{
    const auto rows = m_status.values();
    int widest = kMinimumWidth;
    for (const TextStatus& s : rows)
        widest = std::max(widest, CSimpleText(s.m_qsText, s.m_qsColorKey, m_qsFontKey).getSize(false).width());
    return widest;
}

QString CBaseTableColumnSimpleTextDelegate::visibleText(const QString& key) const
{
    return m_status.read(key, [](const TextStatus* s) { return s && s->m_bVisible ? s->m_qsText : QString(); });
}

QString CBaseTableColumnSimpleTextDelegate::getText(const QString& key)
{
    return visibleText(key);
}

double CBaseTableColumnSimpleTextDelegate::getDouble(const QString& key) const
{
    bool ok = false;
    const double value = visibleText(key).toDouble(&ok);
    return ok ? value : DBL_MAX;
}

bool CBaseTableColumnSimpleTextDelegate::isInfluenceSort()
{
    return true;
}

void CBaseTableColumnSimpleTextDelegate::update()
{
    deliverEvent(EVT_DELEGATE_UPDATE, m_nColumnID, 0, QString(), nullptr);
}

void CBaseTableColumnSimpleTextDelegate::handlePaint(const QString& key, QRect cell, QPainter* painter, bool)
{
    if (!painter)
        return;
    TextStatus s;
    if (!m_status.read(key, [&](const TextStatus* r) { return r ? (s = *r, true) : false; }))
        return;
    if (!s.m_bVisible || !s.m_bDrawText)
        return;
    // Bold columns use the table's number font while the tables show digits bold.
    const bool bold = m_bBoldFont && CTableManager::boldOnDigitColumn();
    const QString fontKey = bold ? QStringLiteral("fnt_table_num_text_default") : m_qsFontKey;
    const CSimpleText text(s.m_qsText, s.m_qsColorKey, fontKey);
    const QSize full = text.getSize(false);
    const int w = std::min(full.width(), cell.width());
    const int h = std::min(full.height(), cell.height());
    const int centredX = cell.x() + (cell.width() - w) / 2;
    const int centredY = cell.y() + (cell.height() - h) / 2;
    QRect rect(centredX, centredY, w, h);
    int flags = kCentredTextFlags;
    if (m_nAlignment & Qt::AlignLeft) {
        rect.moveLeft(cell.x());
        flags = Qt::AlignLeft | Qt::TextSingleLine;
    } else if (m_nAlignment & Qt::AlignRight) {
        rect.moveLeft(cell.right() - w);
    } else if (m_nAlignment & Qt::AlignTop) {
        rect.moveTop(cell.y());
    } else if (m_nAlignment & Qt::AlignBottom) {
        rect.moveTop(cell.bottom() - h);
    }
    text.drawText(painter, rect, flags, s.m_bHover && s.m_bEnabled && s.m_bClickable, false);
    m_status.modify(key, [&](TextStatus* r) {
        if (r)
            r->m_rect = rect;
        return true;
    });
}

void CBaseTableColumnSimpleTextDelegate::handleMouseMove(const QString& key, QRect, QMouseEvent* event)
{
    if (!event || !m_status.contains(key))
        return;
    const QPoint pos = event->pos();
    if (m_qsHoveredKey != key) {
        bool cleared = false;
        if (!m_qsHoveredKey.isEmpty())
            cleared = m_status.modify(m_qsHoveredKey, [](TextStatus* s) {
                if (!s || !qualifies(*s))
                    return false;
                s->m_bHover = false;
                return true;
            });
        m_qsHoveredKey.clear();
        const bool entered = m_status.modify(key, [&](TextStatus* s) {
            if (!s || !qualifies(*s) || !s->m_rect.contains(pos))
                return false;
            s->m_bHover = true;
            return true;
        });
        if (entered)
            m_qsHoveredKey = key;
        if (entered || cleared)
            update();
        return;
    }
    const bool left = m_status.modify(key, [&](TextStatus* s) {
        if (!s || !qualifies(*s) || s->m_rect.contains(pos))
            return false;
        s->m_bHover = false;
        return true;
    });
    if (left) {
        m_qsHoveredKey.clear();
        update();
    }
}

void CBaseTableColumnSimpleTextDelegate::handlePress(const QString& key, QRect, QMouseEvent* event)
{
    if (!event)
        return;
    const QPoint pos = event->pos();
    const bool hit = m_status.modify(key, [&](TextStatus* s) {
        if (!s || !qualifies(*s) || !s->m_rect.contains(pos))
            return false;
        // The hover look returns only after the mouse has left the text once.
        s->m_bHover = false;
        return true;
    });
    if (!hit)
        return;
    deliverEvent(EVT_DELEGATE_TEXT_CLICKED, m_nColumnID, 0, key, nullptr);
    update();
}

void CBaseTableColumnSimpleTextDelegate::handleLeaveEvent(QEvent*)
{
    m_status.modifyAll([](CDelegateKeyStateT<TextStatus>::Map& rows) {
        for (TextStatus& s : rows)
            if (s.m_bVisible && s.m_bEnabled)
                s.m_bHover = false;
    });
    update();
}

} // namespace UW
