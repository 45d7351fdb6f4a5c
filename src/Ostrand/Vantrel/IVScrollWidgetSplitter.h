#pragma once

#include "VantrelExport.h"

class QPainter;
class QRect;

namespace UW {

// Measures and paints the band between two widgets of a virtual-scroll
// widget list. The list does not own its splitter.
class VANTREL_EXPORT IVScrollWidgetSplitter
{
public:
    virtual int getSplitterHeight() const = 0;
    virtual void paintSplitter(QPainter* painter, const QRect* rect) const = 0;

protected:
    ~IVScrollWidgetSplitter() = default;
};

} // namespace UW
