/*
 * Keeps a check mark per row key and turns mouse input into state changes, events and repaints.
 * The rows sit in one store that the shared check-mark helpers read and change, while a hovered
 * and a pressed key carry the mouse state from one call to the next. A press only marks the row;
 * the toggle comes on release, when the mouse helper reports a click. Repainting is asked for by
 * an event rather than done here.
 */
#include "CBaseTableColumnCheckBoxDelegate.h"

#include <QHash>
#include <QMouseEvent>

#include "CheckMarkRows_p.h"
#include "DelegateMouseTracking_p.h"
#include "EventTypes.h"

namespace UW {

namespace {

// The index ties a key to its slot in m_images, checked states in 0 to 3 and unchecked in 4 to 7:
// img_chk_uncheck_hover loads into slot 5.
const char* const kImageKeys[] = {"img_chk_check",   "img_chk_check_hover",   "img_chk_check_pressed",
                                  "img_chk_check_disable", "img_chk_uncheck", "img_chk_uncheck_hover",
                                  "img_chk_uncheck_pressed", "img_chk_uncheck_disable"};

} // namespace

CBaseTableColumnCheckBoxDelegate::CBaseTableColumnCheckBoxDelegate(int columnID, CEventDeliverer* parent)
    : CBaseTableColumnWidgetDelegate(columnID, parent)
{
    for (int i = 0; i < 8; ++i)
        m_images[i] = std::make_unique<CImage>(QLatin1String(kImageKeys[i]));
}

// Defined here because the header only declares CImage, and unique_ptr needs the full type to
// delete it.
CBaseTableColumnCheckBoxDelegate::~CBaseTableColumnCheckBoxDelegate() = default;

void CBaseTableColumnCheckBoxDelegate::setItemChecked(const QString& key, bool checked, bool update)
{
    // No change, as for a disabled row, sends no event and no repaint.
    if (!CheckMarkRows::setChecked(m_status, key, checked, m_bExclusive))
        return;
    deliverEvent(EVT_DELEGATE_CHECK_STATE_CHANGED, 0, checked ? 2 : 0, key, nullptr);
    // The parameter hides the method of the same name, hence the explicit this.
    if (update)
        this->update();
}

void CBaseTableColumnCheckBoxDelegate::setItemEnabled(const QString& key, bool enabled, bool update)
{
    if (CheckMarkRows::setEnabled(m_status, key, enabled) && update)
        this->update();
}

void CBaseTableColumnCheckBoxDelegate::setItemVisible(const QString& key, bool visible, bool update)
{
    if (CheckMarkRows::setVisible(m_status, key, visible) && update)
        this->update();
}

bool CBaseTableColumnCheckBoxDelegate::itemChecked(const QString& key) const
{
    return CheckMarkRows::flag(m_status, key, &CheckStatus::m_bChecked);
}

bool CBaseTableColumnCheckBoxDelegate::itemEnabled(const QString& key) const
{
    return CheckMarkRows::flag(m_status, key, &CheckStatus::m_bEnabled);
}

bool CBaseTableColumnCheckBoxDelegate::itemVisible(const QString& key) const
{
    return CheckMarkRows::flag(m_status, key, &CheckStatus::m_bVisible);
}

QMap<uint, CheckStatus> CBaseTableColumnCheckBoxDelegate::getStatusMap() const
{
    QMap<uint, CheckStatus> hashed;
    const auto rows = m_status.values();
    for (auto it = rows.cbegin(); it != rows.cend(); ++it)
        hashed.insert(qHash(it.key()), it.value());
    return hashed;
}

void CBaseTableColumnCheckBoxDelegate::setStatusMap(const QMap<uint, CheckStatus>& map)
{
    // A hash cannot be turned back into its key, so the walk goes over the existing rows and looks
    // each one up; no row is added.
    m_status.modifyAll([&](CheckMarkRows::Store::Map& rows) {
        for (auto it = rows.begin(); it != rows.end();) {
            const auto entry = map.constFind(qHash(it.key()));
            if (entry == map.constEnd()) {
                // erase already returns the next row, so only the other branch steps on.
                it = rows.erase(it);
            } else {
                it.value() = entry.value();
                ++it;
            }
        }
    });
    update();
}

void CBaseTableColumnCheckBoxDelegate::clear()
{
    m_status.clear();
}

void CBaseTableColumnCheckBoxDelegate::removeKey(const QString& key)
{
    m_status.remove(key);
    DelegateMouse::forget(key, m_qsHoveredKey, m_qsPressedKey);
}

QString CBaseTableColumnCheckBoxDelegate::getText(const QString&)
{
    return QString();
}

const CImage* CBaseTableColumnCheckBoxDelegate::getImageByStatus(const CheckStatus& status) const
{
    return CheckMarkRows::image(m_images, status);
}

void CBaseTableColumnCheckBoxDelegate::update()
{
    deliverEvent(EVT_DELEGATE_UPDATE, m_nColumnID, 0, QString(), nullptr);
}

void CBaseTableColumnCheckBoxDelegate::handlePaint(const QString& key, QRect cell, QPainter* painter, bool)
{
    CheckMarkRows::paint(m_status, m_images, key, cell, painter);
}

void CBaseTableColumnCheckBoxDelegate::handleMouseMove(const QString& key, QRect, QMouseEvent* event)
{
    if (event && DelegateMouse::move(m_status, &CheckStatus::m_nState, m_qsHoveredKey, key, event->pos()).repaint)
        update();
}

void CBaseTableColumnCheckBoxDelegate::handlePress(const QString& key, QRect, QMouseEvent* event)
{
    if (event && DelegateMouse::press(m_status, &CheckStatus::m_nState, m_qsPressedKey, key, event->pos()).repaint)
        update();
}

void CBaseTableColumnCheckBoxDelegate::handleRelease(const QString& key, QRect, QMouseEvent* event)
{
    if (!event)
        return;
    const DelegateMouseOutcome outcome =
        DelegateMouse::release(m_status, &CheckStatus::m_nState, m_qsPressedKey, key, event->pos());
    if (outcome.clicked) {
        const bool checked = CheckMarkRows::toggle(m_status, key, m_bExclusive, false);
        // The row is already toggled when both events go out, so a receiver that asks itemChecked
        // sees the new mark. A box now checked sends 1 and then 2, an unchecked one 0 twice.
        deliverEvent(EVT_DELEGATE_CHECK_TOGGLED, 0, checked ? 1 : 0, key, nullptr);
        deliverEvent(EVT_DELEGATE_CHECK_STATE_CHANGED, 0, checked ? 2 : 0, key, nullptr);
    }
    if (outcome.repaint)
        update();
}

} // namespace UW
