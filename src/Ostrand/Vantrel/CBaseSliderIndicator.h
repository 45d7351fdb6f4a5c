#pragma once

#include <QString>

#include <memory>

#include "CSimpleText.h"
#include "CSpaceInfo.h"
#include "CVantrel.h"
#include "VantrelExport.h"

namespace UW {

class CImage;

// The value bubble of a slider: a background image with one centred line of
// text, placed by its bottom centre.
class VANTREL_EXPORT CBaseSliderIndicator : public CVantrel
{
    Q_OBJECT

public:
    explicit CBaseSliderIndicator(QWidget* parent = nullptr);
    ~CBaseSliderIndicator() override;

    // Takes the image's size, keeping the horizontal centre and the bottom edge.
    void setBackgroundImage(QString key);
    void setText(QString text);
    QString text() const { return m_text.getText(); }
    void setTextInfo(QString colorKey, QString fontKey);
    void setTextMargin(int left, int top, int right, int bottom);
    CSpaceInfo textMargin() const { return m_textMargin; }
    // Bottom centre of the bubble goes to p.
    void moveTo(QPoint p);

protected:
    void paintEvent(QPaintEvent* event) override;

    std::unique_ptr<CImage> m_pBackgroundImage;
    CSimpleText m_text;
    CSpaceInfo m_textMargin;
};

} // namespace UW
