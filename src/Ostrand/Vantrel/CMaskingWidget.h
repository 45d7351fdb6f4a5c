#pragma once

#include <QRect>
#include <QString>

#include <memory>

#include "CVantrel.h"
#include "VantrelExport.h"

namespace UW {

class CJiuGongImage;

// The overlay of help mode: lies over a whole base widget, catches the
// mouse, and reports moves (177) and presses (178) with the position to the
// widget below, which looks for the control under it. It outlines the
// rectangle the widget hands back in the show colour.
class VANTREL_EXPORT CMaskingWidget : public CVantrel
{
    Q_OBJECT

public:
    CMaskingWidget(bool imageFlag, QString image, int left, int top, int right, int bottom, int id, QString showColor,
                   QWidget* parent);
    ~CMaskingWidget() override;

    // An empty key keeps the image there is.
    void setImage(bool imageFlag, QString image, int a, int b, int c, int d);
    // An empty key keeps the colour there is.
    void setShowColor(QString key);
    QString showColor() const { return m_qsShowColor; }
    void showStandout(QRect rect);
    QRect standoutRect() const { return m_standoutRect; }
    int id() const { return m_nId; }
    bool hasImage() const { return m_pImage != nullptr; }
    QString imageKey() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int m_nId;
    QString m_qsShowColor;
    QRect m_standoutRect;
    std::unique_ptr<CJiuGongImage> m_pImage;
};

} // namespace UW
