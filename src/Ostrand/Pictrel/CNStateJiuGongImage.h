#pragma once

#include "CNStateGridImage.h"

namespace UW {

// An N-state nine-grid image: x1, x2 cut each state into three columns and
// y1, y2 into three rows; corners keep their size, edges and centre stretch.
class VANTREL_EXPORT CNStateJiuGongImage : public CNStateGridImage
{
public:
    CNStateJiuGongImage(bool bSmooth, const QString& key, int stateCount, int x1, int x2, int y1, int y2);
};

} // namespace UW
