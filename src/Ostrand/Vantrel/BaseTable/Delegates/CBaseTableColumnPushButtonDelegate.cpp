#include "CBaseTableColumnPushButtonDelegate.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "CNStateJiuGongImage.h"
#include "CSimpleText.h"
#include "DelegateMouseTracking_p.h"
#include "DelegatePainting_p.h"
#include "EventTypes.h"
#include "SmallButtonImages_p.h"

namespace UW {

CBaseTableColumnPushButtonDelegate::CBaseTableColumnPushButtonDelegate(int columnID, CEventDeliverer* parent)
    : CBaseTableColumnWidgetDelegate(columnID, parent)
    , m_images(SmallButtonImages::make())
    , m_qsTextColorKey(QStringLiteral("clr_btn_default"))
{
}

CBaseTableColumnPushButtonDelegate::~CBaseTableColumnPushButtonDelegate() = default;

template <class F>
void CBaseTableColumnPushButtonDelegate::change(const QString& key, EUpdateType update, F f)
{
    const bool changed = m_status.update(key, f);
    if (changed && update == UT_UPDATE_NOW)
        this->update();
}

void CBaseTableColumnPushButtonDelegate::setItemText(const QString& key, const QString& text, EUpdateType update)
{
    change(key, update, [&](ButtonStatus& s) {
        if (s.m_qsText == text)
            return false;
        s.m_qsText = text;
        return true;
    });
}

void CBaseTableColumnPushButtonDelegate::setItemEnabled(const QString& key, bool enabled, EUpdateType update)
{
    change(key, update, [&](ButtonStatus& s) {
        if (s.m_bEnabled == enabled)
            return false;
        s.m_bEnabled = enabled;
        s.m_eState = enabled ? BS_NORMAL : BS_DISABLED;
        return true;
    });
}

void CBaseTableColumnPushButtonDelegate::setItemType(const QString& key, ENormalButtonType type, EUpdateType update)
{
    change(key, update, [&](ButtonStatus& s) {
        if (s.m_eType == type)
            return false;
        s.m_eType = type;
        return true;
    });
}

void CBaseTableColumnPushButtonDelegate::setItemVisible(const QString& key, bool visible, EUpdateType update)
{
    change(key, update, [&](ButtonStatus& s) {
        if (s.m_bVisible == visible)
            return false;
        s.m_bVisible = visible;
        return true;
    });
}

QString CBaseTableColumnPushButtonDelegate::itemText(const QString& key) const
{
    return m_status.read(key, [](const ButtonStatus* s) { return s ? s->m_qsText : QString(); });
}

bool CBaseTableColumnPushButtonDelegate::itemEnabled(const QString& key) const
{
    return m_status.read(key, [](const ButtonStatus* s) { return s && s->m_bEnabled; });
}

ENormalButtonType CBaseTableColumnPushButtonDelegate::itemType(const QString& key) const
{
    return m_status.read(key, [](const ButtonStatus* s) { return s ? s->m_eType : NBT_NORMAL; });
}

bool CBaseTableColumnPushButtonDelegate::itemVisible(const QString& key) const
{
    return m_status.read(key, [](const ButtonStatus* s) { return s && s->m_bVisible; });
}

void CBaseTableColumnPushButtonDelegate::removeKey(const QString& key)
{
    m_status.remove(key);
    DelegateMouse::forget(key, m_qsHoveredKey, m_qsPressedKey);
}

void CBaseTableColumnPushButtonDelegate::removeItem(const QString& key)
{
    removeKey(key);
    update();
}

void CBaseTableColumnPushButtonDelegate::setTextColor(QString colorKey)
{
    m_qsTextColorKey = std::move(colorKey);
}

QMap<QString, CBaseTableColumnPushButtonDelegate::ButtonStatus> CBaseTableColumnPushButtonDelegate::getStatusMap() const
{
    return m_status.values();
}

void CBaseTableColumnPushButtonDelegate::setStatusMap(const QMap<QString, ButtonStatus>& map)
{
    m_status.setValues(map);
    update();
}

void CBaseTableColumnPushButtonDelegate::clear()
{
    m_status.clear();
    m_qsHoveredKey.clear();
    m_qsPressedKey.clear();
}

QString CBaseTableColumnPushButtonDelegate::getText(const QString& key)
{
    return itemText(key);
}

const CNStateJiuGongImage* CBaseTableColumnPushButtonDelegate::getImageByStatus(const ButtonStatus& status) const
{
    return SmallButtonImages::forButton(m_images, status.m_bVisible, status.m_eType);
}

int CBaseTableColumnPushButtonDelegate::getImageIndex(EButtonState state)
{
    return SmallButtonImages::stateIndex(state);
}

void CBaseTableColumnPushButtonDelegate::update()
{
    deliverEvent(EVT_DELEGATE_UPDATE, m_nColumnID, 0, QString(), nullptr);
}

void CBaseTableColumnPushButtonDelegate::handlePaint(const QString& key, QRect cell, QPainter* painter, bool)
{
    if (!painter)
        return;
    ButtonStatus status;
    if (!m_status.read(key, [&](const ButtonStatus* s) { return s ? (status = *s, true) : false; }))
        return;
    const CNStateJiuGongImage* image = getImageByStatus(status);
    if (!image)
        return;
    const int textWidth = painter->fontMetrics().horizontalAdvance(status.m_qsText);
    const QSize size(std::max(image->width(), textWidth + 10), image->height());
    const QRect rect = centredInCell(cell, size);
    image->drawImage(painter, getImageIndex(status.m_eState), rect);
    m_status.modify(key, [&](ButtonStatus* s) {
        if (s)
            s->m_rect = rect;
        return true;
    });
    CSimpleText(status.m_qsText, m_qsTextColorKey, QStringLiteral("fnt_btn_default"))
        .drawText(painter, rect, kCentredTextFlags, false, false);
}

void CBaseTableColumnPushButtonDelegate::handleMouseMove(const QString& key, QRect, QMouseEvent* event)
{
    if (!event)
        return;
    const DelegateMouseOutcome outcome =
        DelegateMouse::move(m_status, &ButtonStatus::m_eState, m_qsHoveredKey, key, event->pos());
    if (outcome.hoverEntered)
        deliverEvent(EVT_DELEGATE_BUTTON_HOVER, 0, 0, key, nullptr);
    if (outcome.repaint)
        update();
}

void CBaseTableColumnPushButtonDelegate::handlePress(const QString& key, QRect, QMouseEvent* event)
{
    if (event && DelegateMouse::press(m_status, &ButtonStatus::m_eState, m_qsPressedKey, key, event->pos()).repaint)
        update();
}

void CBaseTableColumnPushButtonDelegate::handleRelease(const QString& key, QRect, QMouseEvent* event)
{
    if (!event)
        return;
    const DelegateMouseOutcome outcome =
        DelegateMouse::release(m_status, &ButtonStatus::m_eState, m_qsPressedKey, key, event->pos());
    if (outcome.clicked)
        deliverEvent(EVT_DELEGATE_BUTTON_CLICKED, 0, 0, key, nullptr);
    if (outcome.repaint)
        update();
}

void CBaseTableColumnPushButtonDelegate::handleLeaveEvent(QEvent*)
{
    DelegateMouse::leave(m_status, &ButtonStatus::m_eState, m_qsHoveredKey);
    update();
}

} // namespace UW
