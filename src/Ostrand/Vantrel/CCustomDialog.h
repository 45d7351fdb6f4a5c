#pragma once

#include <QPoint>
#include <QRect>

#include <memory>

#include "CBaseDialog.h"
#include "VantrelExport.h"

namespace UW {

class CJiuGongImage;

// Border zones under the pointer; a corner is the sum of its two sides.
enum EBorder : int
{
    BD_LEFT   = 1,
    BD_RIGHT  = 2,
    BD_TOP    = 4,
    BD_BOTTOM = 8,
};

// A dialog without system frame: paints itself with a nine-grid theme
// image, moves by dragging its title strip (or any point on request) and
// resizes by dragging its borders and corners. Where the window system
// cannot compose translucent windows, the image's transparent margin is laid
// over the theme's panel colour "clr_global_panel_bg" instead of showing black.
class VANTREL_EXPORT CCustomDialog : public CBaseDialog
{
    Q_OBJECT

public:
    // The four cuts are the two horizontal and then the two vertical cut
    // positions of the background image.
    CCustomDialog(int borderMargin, int titleHeight, const char* bgImage, int cutX1, int cutX2, int cutY1, int cutY2,
                  QWidget* parent);
    ~CCustomDialog() override;

    int getBorderMargin() const { return m_nBorderMargin; }
    int titleHeight() const { return m_nTitleHeight; }
    void setTitleHeight(int height) { m_nTitleHeight = height; }
    void setDragAnyWhere(bool on) { m_bDragAnyWhere = on; }
    // The content area inside the border and below the title.
    QRect getMaskRect() override;

    bool isMoving() const { return m_bMoving; }
    bool isResizing() const { return m_bResizing; }
    int border() const { return m_eBorder; }

protected:
    void getTitleRect(QRect* out) const;
    bool testRect(const QRect& zone, QPoint pos, EBorder border, Qt::CursorShape cursor);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    const char* m_szBgImage;
    int m_nTitleHeight;
    int m_nBorderMargin;
    bool m_bMoving;
    QPoint m_movePressPos;
    bool m_bResizing;
    QPoint m_resizePressPos;
    QRect m_resizeStartGeometry;
    int m_eBorder;
    std::unique_ptr<CJiuGongImage> m_pBgImage;
    bool m_bDragAnyWhere;
    bool m_bOpaqueMargin;  // the window system cannot compose the shadow

private:
    void hoverTest(const QPoint& pos);
    void resizeTo(const QPoint& globalPos);
};

} // namespace UW
