/*
 * Builds a one-state image with two cuts on each axis.
 */
#include "CJiuGongImage.h"

namespace UW {

CJiuGongImage::CJiuGongImage(bool bSmooth, const QString& key, int x1, int x2, int y1, int y2)
    : CGridImage(bSmooth, key, nullptr, 0, nullptr, 0)
{
    const int xCuts[] = {x1, x2};
    const int yCuts[] = {y1, y2};
    // The cuts are copied, so local arrays are enough.
    setCuts(xCuts, 2, yCuts, 2);
}

} // namespace UW
