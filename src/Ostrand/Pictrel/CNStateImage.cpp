/*
 * Builds a smoothly scaled image of several states without cuts.
 */
#include "CNStateImage.h"

namespace UW {

CNStateImage::CNStateImage(const QString& key, int stateCount)
    : CNStateGridImage(true, key, stateCount, nullptr, 0, nullptr, 0)
{
}

} // namespace UW
