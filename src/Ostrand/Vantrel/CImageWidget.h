#pragma once

#include <QPixmap>
#include <QString>

#include <memory>

#include "CVantrel.h"

namespace UW {

class CGridImage;

// Shows one theme image, plain (the widget takes its size) or nine-grid
// (stretched over the widget). Clickable, it reports presses as event 84;
// otherwise mouse input goes to the parent.
class VANTREL_EXPORT CImageWidget : public CVantrel
{
public:
    CImageWidget(int id, QString image, QWidget* parent = nullptr);
    CImageWidget(int id, QString image, int x1, int x2, int y1, int y2, QWidget* parent = nullptr);
    ~CImageWidget() override;

    int getID() const { return m_nID; }
    void setImage(QString image);
    void setImage(QString image, int x1, int x2, int y1, int y2);
    void setPixmap(QPixmap pixmap);
    void setClickable(bool on);
    bool isClickable() const { return m_bClickable; }
    const CGridImage* image() const { return m_pImage.get(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    std::unique_ptr<CGridImage> m_pImage;
    int m_nID;
    bool m_bClickable;
};

} // namespace UW
