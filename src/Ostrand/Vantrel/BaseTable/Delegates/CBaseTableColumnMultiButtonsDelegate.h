#pragma once

#include <QMap>
#include <QRect>
#include <QString>
#include <QVector>

#include <array>
#include <memory>

#include "ButtonData.h"
#include "CBaseTableColumnWidgetDelegate.h"
#include "CDelegateKeyStateT.h"
#include "EButtonState.h"
#include "ENormalButtonType.h"
#include "VantrelExport.h"

namespace UW {

class CNStateJiuGongImage;

// A row of small themed buttons per row, each with an id. A click sends 228
// (button id, button id, row key); the column sends it on with its own id in
// front, so the host sees (column id, button id, row key). A button is
// (image width x characters of its text) / 2 wide, 5 px apart; hidden
// buttons and buttons of no known type take no room.
class VANTREL_EXPORT CBaseTableColumnMultiButtonsDelegate : public CBaseTableColumnWidgetDelegate
{
public:
    struct ButtonStatus
    {
        int m_nID = 0;
        QString m_qsText;
        bool m_bVisible = true;
        bool m_bEnabled = true;
        EButtonState m_eState = BS_NORMAL;
        ENormalButtonType m_eType = NBT_NORMAL;
        QRect m_rect;  // hit rectangle, where the button was last drawn
    };
    using Buttons = QVector<ButtonStatus>;

    CBaseTableColumnMultiButtonsDelegate(int columnID, CEventDeliverer* parent);
    ~CBaseTableColumnMultiButtonsDelegate() override;
    CBaseTableColumnMultiButtonsDelegate(const CBaseTableColumnMultiButtonsDelegate&) = delete;
    CBaseTableColumnMultiButtonsDelegate& operator=(const CBaseTableColumnMultiButtonsDelegate&) = delete;

    // Same count: ids, texts and types are copied, the buttons keep their
    // flags and states; another count rebuilds the row from defaults.
    void setItemButtons(const QString& key, const QVector<ButtonData>& buttons);
    // The setters below create an empty row for a new key; each repaints
    // when it changed something.
    void setItemButtonEnabled(const QString& key, int id, bool enabled);
    void setItemButtonVisible(const QString& key, int id, bool visible);
    void setItemButtonText(const QString& key, int id, QString text);
    void setItemButtonType(const QString& key, int id, ENormalButtonType type);
    void setItemVisible(const QString& key, bool visible);
    // The text colour key of every button of every row (the key is unused).
    void setItemColor(const QString& key, QString colorKey);

    QString getText(const QString& key, int id) const;
    bool getIsItemButtonEnabled(const QString& key, int id) const;
    // The widest row painted so far.
    int getMaxWidth() const { return m_nMaxWidth; }
    Buttons itemButtons(const QString& key) const;

    // Empties every row and repaints.
    void clear() override;
    // Width of the first row's buttons and gaps, never below 0.
    QSize minimumSizeHint() override;
    // The widest row with 5 px before, between and after its buttons.
    int getAdjustedWidth() const override;
    QString getText(const QString& key) override;
    void handlePaint(const QString& key, QRect cell, QPainter* painter, bool selected) override;
    void handleMouseMove(const QString& key, QRect cell, QMouseEvent* event) override;
    void handlePress(const QString& key, QRect cell, QMouseEvent* event) override;
    void handleRelease(const QString& key, QRect cell, QMouseEvent* event) override;
    void handleLeaveEvent(QEvent* event) override;
    void removeKey(const QString& key) override;

protected:
    const CNStateJiuGongImage* getImageByStatus(const ButtonStatus& status) const;
    static int getImageIndex(EButtonState state);
    void update();

private:
    static constexpr int kNoButton = 0x7fffffff;
    static constexpr int kGap = 5;

    // Total width and count of the buttons that take room.
    void measure(const Buttons& buttons, int& total, int& count) const;
    int buttonWidth(const ButtonStatus& button) const;
    template <class F>
    void changeRow(const QString& key, F f);
    void forgetKey(const QString& key);

    std::array<std::unique_ptr<CNStateJiuGongImage>, 4> m_images;
    QString m_qsPressedKey;  // GUI thread only
    int m_nPressedID = kNoButton;
    QString m_qsHoveredKey;
    int m_nHoveredID = kNoButton;
    CDelegateKeyStateT<Buttons> m_status;
    int m_nMaxWidth = 0;
    QString m_qsTextColorKey;  // empty: "clr_text_highlight_default"
};

} // namespace UW
