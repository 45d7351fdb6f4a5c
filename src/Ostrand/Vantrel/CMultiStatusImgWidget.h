#pragma once

#include <QString>
#include <QTimer>

#include "CNStateImage.h"
#include "CVantrel.h"

namespace UW {

// A widget that is its own N-state image and steps through the states once
// a second while shown, starting with state 1 (state 0 when there is only
// one). The state survives hiding.
class VANTREL_EXPORT CMultiStatusImgWidget : public CVantrel, public CNStateImage
{
    Q_OBJECT

public:
    CMultiStatusImgWidget(QString image, int count, QWidget* parent = nullptr);
    ~CMultiStatusImgWidget() override;

    // The widget's geometry, not the image's.
    using QWidget::height;
    using QWidget::width;

    int currentStatus() const { return m_nCurrentStatus; }
    bool isAnimating() const { return m_timer.isActive(); }

public slots:
    void slot_timeout();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer m_timer;
    int m_nCurrentStatus;
};

} // namespace UW
