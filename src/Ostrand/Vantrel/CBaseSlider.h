#pragma once

#include <QPointer>
#include <QRect>
#include <QString>

#include <memory>

#include "CBaseSliderIndicator.h"
#include "CSpaceInfo.h"
#include "CVantrel.h"
#include "VantrelExport.h"

namespace UW {

class CImage;
class CJiuGongImage;

// The library's horizontal slider, painted from a track, a filled part and
// a thumb image. Mouse input snaps the value to multiples of the minimum
// step counted from the minimum; only the end of a gesture is reported, as
// EVT_SLIDER_RELEASED with the value. An optional bubble follows the thumb.
// Unlike a plain jump-to-pointer slider, a press on the thumb keeps the value
// and the drag moves it with the pointer; positions round to the nearest.
class VANTREL_EXPORT CBaseSlider : public CVantrel
{
    Q_OBJECT

public:
    // centred: the bar sits in the vertical middle instead of at the bottom.
    CBaseSlider(int id, bool centred, QWidget* parent = nullptr);
    ~CBaseSlider() override;

    int id() const { return m_nID; }
    int value() const { return m_nValue; }
    int minimum() const { return m_nMinimum; }
    int maximum() const { return m_nMaximum; }
    int minStep() const { return m_nMinStep; }
    bool isDragging() const { return m_bDragging; }

    // Stored as given: no clamping, no event.
    void setValue(int value);
    void setMinimum(int minimum);
    void setMaximum(int maximum);
    // A minimum of 0 or less becomes 0; a maximum not above it becomes it.
    void setRange(int minimum, int maximum);
    // Steps below 1 are refused and the previous step kept.
    void setMinStep(int step);
    void setPercentageFormat(bool percentage);
    void setBarHeight(int height);
    void setSliderMargin(int margin);
    void setProgressMargin(int left, int top, int right, int bottom);

    void setBackgroundImage(QString key, int x1, int x2, int y1, int y2);
    void setProgressImage(QString key, int x1, int x2, int y1, int y2);
    void setSliderImage(QString key);

    // The bubble is the caller's widget (normally a sibling of the slider, so
    // it may stand above it); null detaches it. Without one the indicator
    // calls below do nothing.
    void setIndicator(CBaseSliderIndicator* indicator);
    CBaseSliderIndicator* indicator() const { return m_pIndicator.data(); }
    void setIndicatorBackgroundImage(QString key);
    void setIndicatorTextInfo(QString colorKey, QString fontKey);
    void setIndicatorTextMargin(int left, int top, int right, int bottom);

protected:
    int extraHorizontalMargin() const;
    QRect getBarRect() const;
    QRect getProgressRectTotal() const;
    QRect getProgressRectCurrent() const;
    QRect getSliderRect() const;
    int valueToXPos(int value, int width) const;
    int xPosToValue(int x, int width) const;
    void setValueByMousePos(QPoint pos);
    void moveIndicator(int width);
    void setIndicatorText();

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void themeChanged() override;

    int m_nID;
    bool m_bCentred;
    std::unique_ptr<CJiuGongImage> m_pBackgroundImage;
    std::unique_ptr<CJiuGongImage> m_pProgressImage;
    std::unique_ptr<CImage> m_pSliderImage;
    QPointer<CBaseSliderIndicator> m_pIndicator;
    CSpaceInfo m_progressMargin;
    int m_nSliderMargin;
    int m_nBarHeight;
    int m_nMinStep;
    bool m_bPercentageFormat;
    int m_nMinimum;
    int m_nMaximum;
    int m_nValue;
    bool m_bDragging;
    int m_nDragOffset;  // pointer x less the thumb centre's at the press

private:
    int trackLength(int width) const;
    int trackStart() const;
    void valueChangedInternally();
};

} // namespace UW
