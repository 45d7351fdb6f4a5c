#pragma once

#include <QPoint>
#include <QRect>

#include <memory>

#include "CVantrel.h"
#include "VantrelExport.h"

class QTimer;

namespace UW {

class CJiuGongImage;

// A self-drawn scroll bar: keeps its own range, value and slider geometry,
// pages with a repeat while held beside the slider, drags, wheels and keys.
// Value changes climb as EVT_SCROLL_BAR_VALUE_CHANGED with the bar's id;
// its mouse input climbs as 13 to 15 with the bar's id before it acts.
class VANTREL_EXPORT CScrollBar : public CVantrel
{
    Q_OBJECT

public:
    CScrollBar(int id, Qt::Orientation orientation, QWidget* parent);
    ~CScrollBar() override;

    int id() const { return m_nId; }
    int value() const { return m_nValue; }
    int minimum() const { return m_nMinimum; }
    int maximum() const { return m_nMaximum; }
    int pageStep() const { return m_nPageStep; }
    int singleStep() const { return m_nSingleStep; }
    int wheelMultiple() const { return m_nWheelMultiple; }
    Qt::Orientation orientation() const { return m_eOrientation; }
    QRect sliderRect() const { return m_sliderRect; }
    bool isDragging() const { return m_bDragging; }
    bool isPaging() const { return m_bPaging; }

    void setValue(int value);
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    void setRange(int minimum, int maximum);
    void setPageStep(int step);
    void setSingleStep(int step);
    void setOrientation(Qt::Orientation orientation);
    void setSliderMinSize(int length);
    void setSliderImg(QString key);
    void moveLeftRight(bool left);

public slots:
    void onTimeout();

protected:
    void setValue(int value, bool notify);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void themeChanged() override;

    QTimer* repeatTimer() const { return m_pTimer; }

private:
    // Delivers the mouse event; true when the bar may go on with its own handling.
    bool deliverMouse(int type, QMouseEvent* event);
    // Moves by delta, clamped into the range, with notification.
    void stepBy(qint64 delta);
    void stepTo(int clamped, bool notify);
    void layoutSlider();
    void resetMinimumSize();
    int axisPos(const QPoint& point) const;
    int axisLength() const;
    int sliderStart() const;
    int sliderLength() const;
    void stopPaging();

    int m_nId;
    int m_nWheelMultiple;
    int m_nMinimum;
    int m_nMaximum;
    int m_nPageStep;
    int m_nSingleStep;
    int m_nValue;
    Qt::Orientation m_eOrientation;
    QRect m_sliderRect;
    bool m_bDragging;
    bool m_bPaging;
    int m_nGrabOffset;
    int m_nPagingDirection;
    QPoint m_lastPagingPos;
    int m_nSliderMinLength;
    std::unique_ptr<CJiuGongImage> m_pBackgroundImage;
    std::unique_ptr<CJiuGongImage> m_pSliderImage;
    QTimer* m_pTimer;
};

} // namespace UW
