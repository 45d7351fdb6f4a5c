#pragma once

#include "CNStateGridImage.h"

namespace UW {

// An N-state image drawn stretched whole, without cuts.
class VANTREL_EXPORT CNStateImage : public CNStateGridImage
{
public:
    CNStateImage(const QString& key, int stateCount);
};

} // namespace UW
