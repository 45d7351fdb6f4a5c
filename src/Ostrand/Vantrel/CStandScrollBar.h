#pragma once

#include <QScrollBar>
#include <QString>

#include "CEventWidgetT.h"
#include "CLumaretChangeHandler.h"
#include "VantrelExport.h"

// Built once, in the library (CEventWidgetT.cpp).
extern template class VANTREL_EXPORT UW::CEventWidgetT<QScrollBar>;

namespace UW {

// Qt's scroll bar in the event chain, styled from theme colour keys. Value
// changes climb as EVT_SCROLL_BAR_VALUE_CHANGED with the bar's id; the owner
// decides what scrolls. Slider drag, press and release climb as 18, 19, 20.
class VANTREL_EXPORT CStandScrollBar : public CEventWidgetT<QScrollBar>, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    CStandScrollBar(int id, Qt::Orientation orientation, QWidget* parent);
    ~CStandScrollBar() override;

    // Gives a Qt scroll area (view) library bars owned by owner, with id 0;
    // any other widget is left alone.
    static void attachWidget(QWidget* owner, QWidget* view, bool vertical, bool horizontal);

    int id() const { return m_nId; }
    int wheelMultiple() const { return m_nWheelMultiple; }

    void resetStyleSheet(Qt::Orientation orientation);
    // Colour keys of the groove, the handle (normal, hovered, pressed) and the
    // page areas; the bar's current orientation picks the template.
    void setScrollStyleSheet(QString background, QString slider, QString sliderHover, QString sliderPressed,
                             QString pagePressed);
    void moveLeftRight(bool left);

public slots:
    void slotValueChange(int value);
    void slotUserDraging(int position);
    void slotPressed();
    void slotReleased();

protected:
    void wheelEvent(QWheelEvent* event) override;
    void themeChanged() override;

private:
    int m_nId;
    int m_nLastValue;  // the value the last EVT_SCROLL_BAR_VALUE_CHANGED carried
    int m_nWheelMultiple;
};

} // namespace UW
