#pragma once

#include "IVScrollWidgetSplitter.h"

namespace UW {

// A band of a fixed height that paints nothing: plain spacing.
class VANTREL_EXPORT CVswlDefualtSplitter : public IVScrollWidgetSplitter
{
public:
    explicit CVswlDefualtSplitter(int height) : m_nHeight(height) {}
    CVswlDefualtSplitter(const CVswlDefualtSplitter&) = default;
    CVswlDefualtSplitter(CVswlDefualtSplitter&&) = default;
    CVswlDefualtSplitter& operator=(const CVswlDefualtSplitter&) = default;
    CVswlDefualtSplitter& operator=(CVswlDefualtSplitter&&) = default;
    virtual ~CVswlDefualtSplitter() = default;

    int getSplitterHeight() const override { return m_nHeight; }
    void paintSplitter(QPainter*, const QRect*) const override {}

private:
    int m_nHeight;
};

} // namespace UW
