#include "CBaseTableColumnRadioButtonDelegate.h"

#include <QMouseEvent>

#include "CheckMarkRows_p.h"
#include "DelegateMouseTracking_p.h"
#include "EventTypes.h"

namespace UW {

namespace {

// Hover and press look like the normal state.
const char* const kImageKeys[] = {"img_radio_button_checked",   "img_radio_button_checked",
                                  "img_radio_button_checked",   "img_radio_button_checked_d",
                                  "img_radio_button_unchecked", "img_radio_button_unchecked",
                                  "img_radio_button_unchecked", "img_radio_button_unchecked_d"};

} // namespace

CBaseTableColumnRadioButtonDelegate::CBaseTableColumnRadioButtonDelegate(int columnID, CEventDeliverer* parent)
    : CBaseTableColumnWidgetDelegate(columnID, parent)
{
    for (int i = 0; i < 8; ++i)
        m_images[i] = std::make_unique<CImage>(QLatin1String(kImageKeys[i]));
}

CBaseTableColumnRadioButtonDelegate::~CBaseTableColumnRadioButtonDelegate() = default;

void CBaseTableColumnRadioButtonDelegate::setItemChecked(const QString& key, bool checked, bool update)
{
    if (!CheckMarkRows::setChecked(m_status, key, checked, true))
        return;
    deliverEvent(EVT_DELEGATE_RADIO_STATE_CHANGED, 0, checked ? 2 : 0, key, nullptr);
    if (update)
        this->update();
}

void CBaseTableColumnRadioButtonDelegate::setItemEnabled(const QString& key, bool enabled, bool update)
{
    if (CheckMarkRows::setEnabled(m_status, key, enabled) && update)
        this->update();
}

void CBaseTableColumnRadioButtonDelegate::setItemVisible(const QString& key, bool visible, bool update)
{
    if (CheckMarkRows::setVisible(m_status, key, visible) && update)
        this->update();
}

bool CBaseTableColumnRadioButtonDelegate::itemChecked(const QString& key) const
{
    return CheckMarkRows::flag(m_status, key, &CheckStatus::m_bChecked);
}

bool CBaseTableColumnRadioButtonDelegate::itemEnabled(const QString& key) const
{
    return CheckMarkRows::flag(m_status, key, &CheckStatus::m_bEnabled);
}

bool CBaseTableColumnRadioButtonDelegate::itemVisible(const QString& key) const
{
    return CheckMarkRows::flag(m_status, key, &CheckStatus::m_bVisible);
}

QString CBaseTableColumnRadioButtonDelegate::currentCheckedKey() const
{
    return m_status.readAll([](const CheckMarkRows::Store::Map& map) {
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            if (it->m_bChecked)
                return it.key();
        return QString();
    });
}

QMap<QString, CheckStatus> CBaseTableColumnRadioButtonDelegate::getStatusMap() const
{
    return m_status.values();
}

void CBaseTableColumnRadioButtonDelegate::setStatusMap(const QMap<QString, CheckStatus>& map)
{
    m_status.setValues(map);
    update();
}

void CBaseTableColumnRadioButtonDelegate::clear()
{
    m_status.clear();
}

void CBaseTableColumnRadioButtonDelegate::removeKey(const QString& key)
{
    m_status.remove(key);
    DelegateMouse::forget(key, m_qsHoveredKey, m_qsPressedKey);
}

QString CBaseTableColumnRadioButtonDelegate::getText(const QString&)
{
    return QString();
}

bool CBaseTableColumnRadioButtonDelegate::isDrawTextSelf() const
{
    return true;
}

const CImage* CBaseTableColumnRadioButtonDelegate::getImageByStatus(const CheckStatus& status) const
{
    return CheckMarkRows::image(m_images, status);
}

void CBaseTableColumnRadioButtonDelegate::update()
{
    deliverEvent(EVT_DELEGATE_UPDATE, m_nColumnID, 0, QString(), nullptr);
}

void CBaseTableColumnRadioButtonDelegate::handlePaint(const QString& key, QRect cell, QPainter* painter, bool)
{
    CheckMarkRows::paint(m_status, m_images, key, cell, painter);
}

void CBaseTableColumnRadioButtonDelegate::handleMouseMove(const QString& key, QRect cell, QMouseEvent* event)
{
    handleMouseMove(key, cell, event, 0);
}

void CBaseTableColumnRadioButtonDelegate::handlePress(const QString& key, QRect cell, QMouseEvent* event)
{
    handlePress(key, cell, event, 0);
}

void CBaseTableColumnRadioButtonDelegate::handleRelease(const QString& key, QRect cell, QMouseEvent* event)
{
    handleRelease(key, cell, event, 0);
}

void CBaseTableColumnRadioButtonDelegate::handleMouseMove(const QString& key, QRect, QMouseEvent* event, int)
{
    if (event && DelegateMouse::move(m_status, &CheckStatus::m_nState, m_qsHoveredKey, key, event->pos()).repaint)
        update();
}

void CBaseTableColumnRadioButtonDelegate::handlePress(const QString& key, QRect, QMouseEvent* event, int)
{
    if (event && DelegateMouse::press(m_status, &CheckStatus::m_nState, m_qsPressedKey, key, event->pos()).repaint)
        update();
}

void CBaseTableColumnRadioButtonDelegate::handleRelease(const QString& key, QRect, QMouseEvent* event, int)
{
    if (!event)
        return;
    const DelegateMouseOutcome outcome =
        DelegateMouse::release(m_status, &CheckStatus::m_nState, m_qsPressedKey, key, event->pos());
    if (outcome.clicked) {
        const bool checked = CheckMarkRows::toggle(m_status, key, true, true);
        deliverEvent(EVT_DELEGATE_RADIO_TOGGLED, 0, checked ? 1 : 0, key, nullptr);
        deliverEvent(EVT_DELEGATE_RADIO_STATE_CHANGED, 0, checked ? 2 : 0, key, nullptr);
    }
    if (outcome.repaint)
        update();
}

} // namespace UW
