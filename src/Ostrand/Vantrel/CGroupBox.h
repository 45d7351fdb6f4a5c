#pragma once

#include <QGroupBox>
#include <QString>

#include <memory>

#include "CEventWidgetT.h"
#include "CLumaretChangeHandler.h"
#include "VantrelExport.h"

// Built once, in the library (CEventWidgetT.cpp).
extern template class VANTREL_EXPORT UW::CEventWidgetT<QGroupBox>;

namespace UW {

class CJiuGongImage;

// A QGroupBox whose frame and title are replaced by the theme nine-grid image
// "img_groupbox_bg" and a plainly drawn title; its layout lies inside the
// image's frame, under the title, from (1, 19).
class VANTREL_EXPORT CGroupBox : public CEventWidgetT<QGroupBox>, public CLumaretChangeHandler
{
    Q_OBJECT

public:
    CGroupBox(const QString& title, QWidget* parent = nullptr);
    explicit CGroupBox(QWidget* parent = nullptr);
    ~CGroupBox() override;

    // The area the layout is given for a box of that size.
    static QRect layoutRect(QSize size) { return QRect(1, 19, size.width() - 2, size.height() - 20); }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    std::unique_ptr<CJiuGongImage> m_pBgImage;
};

} // namespace UW
