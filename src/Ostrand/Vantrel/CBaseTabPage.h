#pragma once

#include <QPointer>

#include <memory>

#include "CSimpleText.h"
#include "CSpaceInfo.h"
#include "CVantrel.h"
#include "EAlign.h"

namespace UW {

class CJiuGongImage;
class CPushButton;
struct TabCustomBtnInfo;

// One page of a CBaseTabControl: a full-size transparent widget that paints
// its own header (nine-grid header image, text, optional button, optional
// active line) where the control places it, and holds one body widget.
class VANTREL_EXPORT CBaseTabPage : public CVantrel
{
    Q_OBJECT

public:
    // AL_TOP: header above the body; AL_BOTTOM: below. Any other value draws
    // no header and lays out no body.
    explicit CBaseTabPage(QFlags<EAlign> headerAlign = AL_TOP, QWidget* parent = nullptr);
    ~CBaseTabPage() override;

    void setWidget(QWidget* widget);
    QWidget* getWidget() { return m_pWidget; }
    int getID() const { return m_nID; }
    void setID(int id) { m_nID = id; }
    bool isUserInteractive() const { return m_bUserInteractive; }
    void setUserInteractive(bool on) { m_bUserInteractive = on; }
    void setDrawActiveLine(bool on) { m_bDrawActiveLine = on; }
    void setHeaderFixedSize(int width, int height);
    void setHeaderSpace(int left, int top, int right, int bottom);
    void setWidgetSpace(int left, int top, int right, int bottom);
    QFlags<EAlign> headerAlign() const { return m_eHeaderAlign; }

    void setText(QString text);
    QString getTabText();
    void setTextInfo(QString activeColorKey, QString activeFontKey, QString inactiveColorKey,
                     QString inactiveFontKey);

    void setBodyImage(QString key, int cutX1, int cutX2, int cutY1, int cutY2);
    void setHeaderActiveImage(QString key, int cutX1, int cutX2, int cutY1, int cutY2);
    void setHeaderInactiveImage(QString key, int cutX1, int cutX2, int cutY1, int cutY2);

    // A new header button; a button given earlier is deleted.
    void addButton(TabCustomBtnInfo* info);
    CPushButton* customButton() const { return m_pCustomButton; }

    int getTabWidth() const;
    int getTabHeight() const;
    int getTabLeft() const { return m_nTabLeft; }
    int getTabRight() const { return m_nTabLeft + getTabWidth(); }
    int getTabTop() const { return m_nTabTop; }
    void moveTabLeft(int left);
    void moveTabTop(int top);

    bool insideTabHeader(int x, int y) const;
    QRect getTabHeaderRect() const;
    // Where the header text is drawn (the header rect less the left inner
    // space unless the size is fixed) and the text flags used.
    QRect getTabTextRect() const;
    int getTabTextFlags() const;

    void onActive() override;

protected:
    const CJiuGongImage* getImage() const;
    const CSimpleText* getText() const;
    void resetLayout(QSize size);
    void placeButton();

    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void themeChanged() override;

    int m_nID;
    bool m_bUserInteractive;
    QFlags<EAlign> m_eHeaderAlign;
    std::unique_ptr<CJiuGongImage> m_pBodyImage;
    std::unique_ptr<CJiuGongImage> m_pHeaderActiveImage;
    std::unique_ptr<CJiuGongImage> m_pHeaderInactiveImage;
    CSpaceInfo m_headerSpace;
    CSpaceInfo m_widgetSpace;
    CSimpleText m_activeText;
    CSimpleText m_inactiveText;
    CSimpleText m_nonInteractiveText;
    QPointer<QWidget> m_pWidget;
    int m_nTabLeft;
    int m_nTabTop;
    bool m_bDrawActiveLine;
    CPushButton* m_pCustomButton;
    bool m_bHeaderFixedSize;
    int m_nHeaderFixedWidth;
    int m_nHeaderFixedHeight;
};

} // namespace UW
