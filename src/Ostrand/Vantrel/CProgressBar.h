#pragma once

#include <QProgressBar>
#include <QRect>
#include <QString>

#include <memory>
#include <optional>

#include "CEventWidgetT.h"
#include "CLumaretChangeHandler.h"

// Built once, in the library (CEventWidgetT.cpp).
extern template class VANTREL_EXPORT UW::CEventWidgetT<QProgressBar>;

namespace UW {

class CJiuGongImage;

// A progress bar in the theme's style sheet or, when asked, painted from
// three nine-grid images: the background, the completed part and a header
// that marks the moving end of the completed part.
class VANTREL_EXPORT CProgressBar : public CEventWidgetT<QProgressBar>, public CLumaretChangeHandler
{
public:
    explicit CProgressBar(int id, QWidget* parent = nullptr);
    ~CProgressBar() override;

    int getID() const { return m_nID; }
    void setBackgroundImg(QString image, int x1, int x2, int y1, int y2);
    void setCompletedImg(QString image, int x1, int x2, int y1, int y2);
    void setHeaderImg(QString image, int x1, int x2, int y1, int y2, int width);
    void setUseCustomImage(bool use);
    bool isUseCustomImage() const { return m_bUseCustomImage; }

    // Where the custom painting puts the completed part and the header;
    // both empty when there is no progress to show (vertical bar, or a
    // range without width).
    QRect completedRect() const;
    QRect headerRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void themeChanged() override;

private:
    void applyStyleSheet();
    std::optional<double> completedFraction() const;

    int m_nID;
    bool m_bUseCustomImage;
    std::unique_ptr<CJiuGongImage> m_pBackgroundImg;
    std::unique_ptr<CJiuGongImage> m_pCompletedImg;
    std::unique_ptr<CJiuGongImage> m_pHeaderImg;
    int m_nHeaderWidth;
};

} // namespace UW
