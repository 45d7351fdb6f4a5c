#pragma once

#include <QList>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <memory>

#include "CButtonColor.h"
#include "CEventWidgetT.h"
#include "CLumaretChangeHandler.h"
#include "CMenu.h"
#include "CSpaceInfo.h"
#include "EIconAlign.h"
#include "EPushButton.h"
#include "IHelpWidget.h"
#include "VantrelExport.h"

// Built once, in the library (CEventWidgetT.cpp).
extern template class VANTREL_EXPORT UW::CEventWidgetT<QPushButton>;

namespace UW {

class CJiuGongImage;
class CNStateGridImage;
class CNStateImage;

// The themed push button. It paints itself (colour-key or four-state image
// background, optional four-state icon, horizontal or vertical text, focus
// frame), keeps its own status that follows mouse, focus, checked and
// enabled state, and reports every interaction up the event chain as events
// 1 to 8. Clicks are debounced to one per 150 ms. A button with a pop-up
// menu opens it on press instead of reporting presses and clicks.
class VANTREL_EXPORT CPushButton : public CEventWidgetT<QPushButton>, public IHelpWidget, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    CPushButton(CButtonColor colors, int id, QWidget* parent = nullptr);
    CPushButton(QString image, int id, int x1, int x2, int y1, int y2, QWidget* parent = nullptr);
    CPushButton(QString image, int id, QWidget* parent = nullptr);
    ~CPushButton() override;

    int getID() const { return m_nID; }
    EPushButtonStatus getButtonStatus() const { return m_eStatus; }
    void setButtonStatus(EPushButtonStatus status) { m_eStatus = status; }
    void setButtonDownStyle(EPushButtonDownStyle style);
    EPushButtonDownStyle buttonDownStyle() const { return m_eDownStyle; }
    void setPushButtonShapeStyle(EPushButtonShapeStyle style);

    void setButtonColor(CButtonColor colors);
    CButtonColor buttonColor() const { return m_buttonColor; }
    void setUserColorKey(bool use) { m_bUseColorKey = use; }
    bool isUseColorKey() const { return m_bUseColorKey; }
    void setDefaultStyle();

    void setTextColorKey(const char* normal, const char* hover, const char* pressed, const char* disabled);
    void setTextColorKey(const CButtonColor& colors);
    void setTextFontKey(const char* key);
    QString textFontKey() const { return m_szFontKey; }
    void setTextMargin(int left, int top, int right, int bottom);
    void setTextSpaceVertical(int space) { m_nTextSpaceVertical = space; }
    void setHorizontalText(bool horizontal);
    bool isHorizontalText() const { return m_bHorizontalText; }
    void setBoldOnHover(bool bold);
    void setIsAlwaysBold(bool bold) { m_bAlwaysBold = bold; }
    void setIsBoldOnChecked(bool bold) { m_bBoldOnChecked = bold; }
    void setAutoRaise(bool raise) { m_bAutoRaise = raise; }
    void setUnderlineInfo(int width, int space);
    void setShadowInfo(int dx, int dy, const char* normal, const char* hover, const char* pressed,
                       const char* disabled);
    void setFocueDashLineColor(const char* key);
    QString focusDashLineColor() const { return m_szFocusDashColor; }
    void setFocusBorderImage(QString image, int x1, int x2, int y1, int y2);

    void setImage(QString image);
    void setJiuGongImage(QString image);
    void setJiuGongImage(QString image, int x1, int x2, int y1, int y2);
    void setJiuGongImage(QString image, QList<int> xCuts, QList<int> yCuts);
    QString imageKey() const { return m_qsImage; }

    void setIcon(QString image, EIconAlign align, int space);
    void clearIcon();
    bool hasIcon() const { return m_pIcon != nullptr; }
    EIconAlign iconAlign() const { return m_eIconAlign; }

    // The button keeps its menu as the caller's until another one replaces
    // it, then deletes the old one later. A menu deleted elsewhere is simply
    // forgotten.
    void setPopupMenu(CMenu* menu);
    CMenu* popupMenu() const { return m_pPopupMenu.data(); }

    QSize minimumSizeHint() const override;
    int getMinWidth() const;

    void setFixFont() override;

protected slots:
    virtual void slotClicked(bool checked);
    void slotToggled(bool checked);
    void slotMenuAboutToHide();

protected:
    virtual void paintBackground(QPainter* painter);

    QSize getExpectedSize() const;
    EPushButtonImageIndex getImageIndex() const { return pushButtonImageIndex(m_eStatus); }
    QString getColorKey() const { return m_szTextColorKeys[getImageIndex()]; }
    QString getShadowColorKey() const { return m_szShadowColorKeys[getImageIndex()]; }
    QColor getColorForPaint() const;
    bool showUnderline() const { return m_nUnderlineWidth > 0; }
    bool isBoldForPaint() const;

    void drawIconAndTextHorizontal(QPainter* painter);
    void drawIconAndTextVertical(QPainter* painter);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void themeChanged() override;

    int m_nID;
    EPushButtonDownStyle m_eDownStyle;
    EPushButtonStatus m_eStatus;
    EPushButtonStatus m_eSavedStatus;
    EPushButtonShapeStyle m_eShapeStyle;
    bool m_bHorizontalText;
    bool m_bShowShadow;
    bool m_bAutoRaise;
    CSpaceInfo m_textMargin;
    std::unique_ptr<CNStateGridImage> m_pImage;
    std::unique_ptr<CNStateImage> m_pIcon;
    std::unique_ptr<CJiuGongImage> m_pFocusBorderImage;
    QString m_szFocusDashColor;
    EIconAlign m_eIconAlign;
    int m_nIconSpace;
    QString m_szFontKey;
    int m_nUnderlineWidth;
    int m_nUnderlineSpace;
    int m_nShadowOffsetX;
    int m_nShadowOffsetY;
    int m_nTextSpaceVertical;
    QString m_szTextColorKeys[4];
    QString m_szShadowColorKeys[4];
    QString m_qsImage;
    QPointer<CMenu> m_pPopupMenu;
    double m_lastClickTime;
    bool m_bBoldOnHover;
    bool m_bUseColorKey;
    CButtonColor m_buttonColor;
    bool m_bAlwaysBold;
    bool m_bBoldOnChecked;

private:
    CPushButton(int id, QWidget* parent);
    void init();
    void sendEvent(int type, int value, const QString& text);
    void popupMenuAtBottomLeft();
    QSize iconSize() const;
    QSize textSize(bool bold) const;
    // The button inside its text margins, where icon and text are laid out.
    QRect textArea() const;
};

} // namespace UW
