#pragma once

#include "CGridImage.h"

namespace UW {

// A one-state nine-grid image: x1, x2 are the two column cuts and y1, y2
// the two row cuts of the source; corners keep their size.
class VANTREL_EXPORT CJiuGongImage : public CGridImage
{
public:
    CJiuGongImage(bool bSmooth, const QString& key, int x1, int x2, int y1, int y2);
};

} // namespace UW
