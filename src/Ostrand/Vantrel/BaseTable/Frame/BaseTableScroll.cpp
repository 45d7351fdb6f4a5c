/*
 * Works out scroll bars and offsets on plain integers, with no state between calls except the
 * remainder a wheel caller holds. layout() first settles which bars show, as each takes room from
 * the other, and only then derives ranges and places.
 */
#include "BaseTableScroll_p.h"

#include <algorithm>
#include <climits>

namespace UW {
namespace BaseTableScroll {

namespace {
const int kHalfNotch = 60; // wheel delta of one single step (a notch is 120)
} // namespace

int innerPanelHeight(int height, int headerPart, int shownHBarHeight, int bottomMargin)
{
    return height - headerPart - shownHBarHeight - bottomMargin;
}

CLayout layout(const CLayoutInput& in)
{
    const int w = in.size.width();
    const int h = in.size.height();
    const int viewHeight = h - in.headerPart - in.bottomMargin;

    CLayout out;
    if (w < in.contentWidth) {
        out.hShown = true;
        if (viewHeight - in.hBarHeight < in.contentHeight)
            out.vShown = true;
    }
    if (viewHeight < in.contentHeight) {
        out.vShown = true;
        // The vertical bar's width can call up the horizontal one: at width 300 with content 295
        // and a bar of 10, 290 < 295 shows both.
        out.hShown = w - in.vBarWidth < in.contentWidth;
    }

    if (out.hShown) {
        // A few pixels of overflow still get a range the handle can move in.
        out.hMaximum = std::max(in.contentWidth - w, 2 * in.hBarHeight + 1);
        out.hPageStep = w;
        out.hGeometry = QRect(in.margin, h - in.pagingHeight - in.hBarHeight, w - 2 * in.margin, in.hBarHeight);
    }
    if (out.vShown) {
        const int shownHBar = out.hShown ? in.hBarHeight : 0;
        const int inner = innerPanelHeight(h, in.headerPart, shownHBar, in.bottomMargin);
        // Above zero whenever the bar shows, since inner is then smaller than the content.
        out.vMaximum = in.contentHeight - inner;
        out.vPageStep = inner;
        out.vGeometry = QRect(w - in.vBarWidth, in.margin + in.headerHeight, in.vBarWidth,
                              h - shownHBar - in.pagingHeight - in.headerHeight - in.margin);
    }
    return out;
}

int snapToRow(int offset, int maximum, int pitch)
{
    if (pitch <= 0 || offset == maximum)
        return offset;
    // With a pitch of 20, offset 47 becomes 40.
    return offset - offset % pitch;
}

int wheelScroll(int angleDelta, int singleStep, int wheelMultiple)
{
    int pending = 0;
    return wheelScroll(pending, angleDelta, singleStep, wheelMultiple);
}

int wheelScroll(int& pending, int angleDelta, int singleStep, int wheelMultiple)
{
    // Widened so that the sum cannot overflow an int.
    const long long delta = static_cast<long long>(pending) + angleDelta;
    const long long halfNotches = delta / kHalfNotch;
    // Division truncates toward zero, so the remainder keeps the delta's sign: 100 leaves 40 and
    // -100 leaves -40.
    pending = static_cast<int>(delta - halfNotches * kHalfNotch);
    const long long change = -halfNotches * singleStep * wheelMultiple;
    return static_cast<int>(std::clamp<long long>(change, INT_MIN, INT_MAX));
}

} // namespace BaseTableScroll
} // namespace UW
