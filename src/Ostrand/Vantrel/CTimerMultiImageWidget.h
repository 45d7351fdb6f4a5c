#pragma once

#include <QList>

#include "CVantrel.h"

class QTimer;

namespace UW {

class CGridImage;

// Shows its images one after another at the interval given to start().
class VANTREL_EXPORT CTimerMultiImageWidget : public CVantrel
{
    Q_OBJECT

public:
    explicit CTimerMultiImageWidget(QWidget* parent = nullptr);
    ~CTimerMultiImageWidget() override;

    // Takes ownership; a null entry shows nothing for its tick.
    void addImage(CGridImage* image);
    // Deletes the images; the index stays.
    void clearImages();
    void start(int ms);

    int currentIndex() const { return m_nCurrentIndex; }
    int imageCount() const { return m_images.size(); }
    bool isRunning() const;

protected slots:
    void onTimeout();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<CGridImage*> m_images;
    QTimer* m_pTimer;
    int m_nCurrentIndex;
};

} // namespace UW
