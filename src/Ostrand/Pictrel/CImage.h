#pragma once

#include "CGridImage.h"

namespace UW {

// A one-state image drawn stretched whole.
class VANTREL_EXPORT CImage : public CGridImage
{
public:
    explicit CImage(const QString& key);
};

} // namespace UW
