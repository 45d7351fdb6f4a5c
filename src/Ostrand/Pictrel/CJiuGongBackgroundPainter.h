#pragma once

#include <QRect>
#include <QString>

#include "CJiuGongImage.h"
#include "VantrelExport.h"

class QPainter;

namespace UW {

// Mix-in that paints a widget's background from a nine-grid theme image.
// With an empty key (or one the theme lacks) it draws nothing.
class VANTREL_EXPORT CJiuGongBackgroundPainter
{
public:
    CJiuGongBackgroundPainter(bool bSmooth, const QString& key, int x1, int x2, int y1, int y2);
    virtual ~CJiuGongBackgroundPainter();

    void setBackgroundImage(const QString& key);
    void setBackgroundImage(bool bSmooth, const QString& key, int x1, int x2, int y1, int y2);
    QString backgroundImageKey() const { return m_background.imageKey(); }
    const CJiuGongImage& backgroundImage() const { return m_background; }

    void draw(QPainter* painter, const QRect& rect) const;

private:
    CJiuGongImage m_background;
};

} // namespace UW
