/*
 * Builds a smoothly scaled one-state image without cuts.
 */
#include "CImage.h"

namespace UW {

CImage::CImage(const QString& key)
    : CGridImage(true, key, nullptr, 0, nullptr, 0)
{
}

} // namespace UW
