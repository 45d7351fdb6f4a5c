/*
 * Adds drawing calls without a state argument to the N-state grid image.
 */
#pragma once

#include "CNStateGridImage.h"

namespace UW {

// A one-state grid image.
class VANTREL_EXPORT CGridImage : public CNStateGridImage
{
public:
    CGridImage(bool bSmooth, const QString& key, const int* xCuts, int xCount, const int* yCuts, int yCount);

    using CNStateGridImage::drawImage;
    // State 0 goes to the base overloads, which these ones would hide without the using
    // declaration.
    void drawImage(QPainter* painter, const QRect& rect) const { drawImage(painter, 0, rect); }
    void drawImage(QPainter* painter, int x, int y, int w, int h) const { drawImage(painter, 0, QRect(x, y, w, h)); }
};

} // namespace UW
