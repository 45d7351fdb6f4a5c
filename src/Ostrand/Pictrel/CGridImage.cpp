/*
 * Builds a grid image with its state count fixed at 1.
 */
#include "CGridImage.h"

namespace UW {

CGridImage::CGridImage(bool bSmooth, const QString& key, const int* xCuts, int xCount, const int* yCuts, int yCount)
    : CNStateGridImage(bSmooth, key, 1, xCuts, xCount, yCuts, yCount)
{
}

} // namespace UW
