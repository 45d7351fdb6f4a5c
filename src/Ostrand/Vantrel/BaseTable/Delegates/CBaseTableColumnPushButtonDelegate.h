#pragma once

#include <QMap>
#include <QRect>
#include <QString>

#include <array>
#include <memory>

#include "CBaseTableColumnWidgetDelegate.h"
#include "CDelegateKeyStateT.h"
#include "EButtonState.h"
#include "ENormalButtonType.h"
#include "EUpdateType.h"
#include "VantrelExport.h"

namespace UW {

class CNStateJiuGongImage;

// One small themed button per row. The mouse moving onto a button sends 229
// (0, 0, row key), a click 228 (0, 0, row key); the column sends both on
// with its own id. getText answers the button text, by which the normal
// table sorts the column. Rows draw nothing until made visible.
class VANTREL_EXPORT CBaseTableColumnPushButtonDelegate : public CBaseTableColumnWidgetDelegate
{
public:
    struct ButtonStatus
    {
        QString m_qsText;
        bool m_bVisible = false;
        bool m_bEnabled = true;
        EButtonState m_eState = BS_NORMAL;
        ENormalButtonType m_eType = NBT_NORMAL;
        QRect m_rect;  // hit rectangle, where the button was last drawn
    };

    CBaseTableColumnPushButtonDelegate(int columnID, CEventDeliverer* parent);
    ~CBaseTableColumnPushButtonDelegate() override;
    CBaseTableColumnPushButtonDelegate(const CBaseTableColumnPushButtonDelegate&) = delete;
    CBaseTableColumnPushButtonDelegate& operator=(const CBaseTableColumnPushButtonDelegate&) = delete;

    // Each creates a missing row and, on a real change, repaints with
    // UT_UPDATE_NOW. Enabling sets the state to normal, disabling to disabled.
    void setItemText(const QString& key, const QString& text, EUpdateType update);
    void setItemEnabled(const QString& key, bool enabled, EUpdateType update);
    void setItemType(const QString& key, ENormalButtonType type, EUpdateType update);
    void setItemVisible(const QString& key, bool visible, EUpdateType update);

    QString itemText(const QString& key) const;
    bool itemEnabled(const QString& key) const;
    ENormalButtonType itemType(const QString& key) const;

    // Drops the row and repaints.
    void removeItem(const QString& key);
    // Colour key of every button text.
    void setTextColor(QString colorKey);

    QMap<QString, ButtonStatus> getStatusMap() const;
    // Replaces every row and repaints.
    void setStatusMap(const QMap<QString, ButtonStatus>& map);

    void clear() override;
    QString getText(const QString& key) override;
    void handlePaint(const QString& key, QRect cell, QPainter* painter, bool selected) override;
    void handleMouseMove(const QString& key, QRect cell, QMouseEvent* event) override;
    void handlePress(const QString& key, QRect cell, QMouseEvent* event) override;
    void handleRelease(const QString& key, QRect cell, QMouseEvent* event) override;
    void handleLeaveEvent(QEvent* event) override;
    bool itemVisible(const QString& key) const override;
    void removeKey(const QString& key) override;

protected:
    // The image of the row's type; null when hidden or of no known type.
    const CNStateJiuGongImage* getImageByStatus(const ButtonStatus& status) const;
    static int getImageIndex(EButtonState state);
    // Asks the column to repaint (60).
    void update();

private:
    template <class F>
    void change(const QString& key, EUpdateType update, F f);

    std::array<std::unique_ptr<CNStateJiuGongImage>, 4> m_images;
    QString m_qsPressedKey;  // empty: none (GUI thread only)
    QString m_qsHoveredKey;
    CDelegateKeyStateT<ButtonStatus> m_status;
    QString m_qsTextColorKey;
};

} // namespace UW
