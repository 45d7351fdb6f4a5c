#pragma once

#include <QRect>
#include <QSize>

#include "VantrelExport.h"

namespace UW {

// The scrolling arithmetic of the table frame, kept apart from the widgets so
// each rule can be checked on plain numbers.
namespace BaseTableScroll {

// What the frame knows when it places its scroll bars.
struct CLayoutInput
{
    QSize size;            // the table
    int contentWidth = 0;  // the header's total width
    int contentHeight = 0; // the body's cells, less the widget above the body
    int headerPart = 0;    // header height counted above the body (0 while hidden)
    int headerHeight = 0;  // the header widget's own height
    int bottomMargin = 0;  // paging bar and totals row below the body
    int pagingHeight = 0;  // paging bar while it is shown
    int hBarHeight = 0;    // horizontal bar's thickness
    int vBarWidth = 0;     // vertical bar's thickness
    int margin = 0;        // gap between the bars and the table's corners
};

// Which bars are needed, their ranges (minimum 0) and places.
struct CLayout
{
    bool hShown = false;
    bool vShown = false;
    int hMaximum = 0;
    int hPageStep = 0;
    QRect hGeometry;
    int vMaximum = 0;
    int vPageStep = 0;   // the body's visible height
    QRect vGeometry;
};

VANTREL_EXPORT CLayout layout(const CLayoutInput& in);

// Body height left between header, horizontal bar and bottom margin.
VANTREL_EXPORT int innerPanelHeight(int height, int headerPart, int shownHBarHeight, int bottomMargin);

// The vertical offset moved back to the top of its row so no row is cut at
// the top; the maximum itself stays so the last row shows in full. A pitch
// that is not positive leaves the offset as it is.
VANTREL_EXPORT int snapToRow(int offset, int maximum, int pitch);

// Change of the vertical value for a wheel delta (120 a notch): two single
// steps a notch, up for a positive delta.
VANTREL_EXPORT int wheelScroll(int angleDelta, int singleStep, int wheelMultiple);

// As wheelScroll for a delta that comes in pieces (high-resolution wheels,
// touchpads): pending carries the part of a half notch not scrolled yet, so
// 120 of delta scrolls as one notch does however it is split.
VANTREL_EXPORT int wheelScroll(int& pending, int angleDelta, int singleStep, int wheelMultiple);

} // namespace BaseTableScroll
} // namespace UW
