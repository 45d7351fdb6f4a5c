/*
 * Draws one state of a pixmap by cutting it into a grid and scaling each cell on its own.
 * drawImage fetches the pixmap, finds the state's slice, turns the stored cuts into source edges
 * and those into target edges, then paints cell by cell. Both edge lists of an axis have the same
 * length, so one index serves source and target. The edges are worked out at each draw, because
 * the pixmap and its size can change between draws.
 */
#include "CNStateGridImage.h"

#include <QPainter>

#include <algorithm>

#include "CLumaret.h"

namespace UW {

CNStateGridImage::CNStateGridImage(bool bSmooth, const QString& key, int stateCount, const int* xCuts, int xCount,
                                   const int* yCuts, int yCount)
    : m_bSmooth(bSmooth)
    , m_qsKey(key)
    , m_nStateCount(std::max(1, stateCount))
    , m_bOwnPixmap(false)
{
    setCuts(xCuts, xCount, yCuts, yCount);
}

CNStateGridImage::~CNStateGridImage() = default;

void CNStateGridImage::setCuts(const int* xCuts, int xCount, const int* yCuts, int yCount)
{
    m_xCuts = validCuts(xCuts, xCount);
    m_yCuts = validCuts(yCuts, yCount);
}

QVector<int> CNStateGridImage::validCuts(const int* cuts, int count)
{
    QVector<int> result;
    for (int i = 0; cuts && i < count; ++i) {
        // Compared with the last cut kept, so 10, 5, 20 becomes 10, 20. Equal cuts are kept: they
        // form an empty segment, which preserves the fixed and stretched order of those after it.
        if (cuts[i] < 0 || (!result.isEmpty() && cuts[i] < result.last()))
            continue;
        result.append(cuts[i]);
    }
    return result;
}

bool CNStateGridImage::isNull() const
{
    const QPixmap* source = pixmap();
    return !source || source->isNull();
}

void CNStateGridImage::setImage(const QString& key)
{
    m_qsKey = key;
    m_ownPixmap = QPixmap();
    m_bOwnPixmap = false;
}

void CNStateGridImage::setPixmap(const QPixmap& pixmap)
{
    m_ownPixmap = pixmap;
    m_bOwnPixmap = true;
}

const QPixmap* CNStateGridImage::pixmap() const
{
    // The flag decides, not the pixmap's content: a null pixmap given through setPixmap still
    // hides the keyed one.
    if (m_bOwnPixmap)
        return &m_ownPixmap;
    if (m_qsKey.isEmpty())
        return nullptr;
    return lumaret()->getPixmap(m_qsKey);
}

QSize CNStateGridImage::getSize() const
{
    const QPixmap* source = pixmap();
    if (!source || source->isNull())
        return QSize(0, 0);
    // The constructor keeps the count at 1 or more, so the division is defined. It rounds down:
    // 101 pixels in 4 states give 25 each, and the last pixel column belongs to no state.
    return QSize(source->width() / m_nStateCount, source->height());
}

// Edges of the source segments along one axis: 0, the cuts inside the
// length, the length.
QVector<int> CNStateGridImage::sourceEdges(const QVector<int>& cuts, int length)
{
    QVector<int> edges{0};
    for (int cut : cuts) {
        // A cut beyond the length is left out and the segment before it runs to the end: cuts 10
        // and 40 on a length of 30 give edges 0, 10, 30.
        if (cut <= length)
            edges.append(cut);
    }
    edges.append(length);
    return edges;
}

// Target edges for a length: even segments keep their source size, odd
// ones share what is left in proportion to their source size. When the
// target is shorter than the fixed segments, those shrink together and the
// stretched ones vanish.
QVector<int> CNStateGridImage::targetEdges(const QVector<int>& source, int length)
{
    const int segments = source.size() - 1;
    // A lone segment has index 0 and would count as fixed below, yet an uncut axis has to stretch.
    if (segments == 1)
        return {0, length};

    double fixedSum = 0.0;
    double stretchSum = 0.0;
    int stretchCount = 0;
    for (int i = 0; i < segments; ++i) {
        const int extent = source[i + 1] - source[i];
        if (i % 2 == 0) {
            fixedSum += extent;
        } else {
            stretchSum += extent;
            ++stretchCount;
        }
    }

    QVector<int> edges{0};
    double position = 0.0;
    for (int i = 0; i < segments; ++i) {
        const int extent = source[i + 1] - source[i];
        double size = 0.0;
        // Source edges 0, 10, 30, 40 have 20 fixed pixels. A target of 100 leaves 80 for the
        // middle and gives 0, 10, 90, 100; a target of 10 halves the outer segments and gives 0,
        // 5, 5, 10.
        if (length < fixedSum) {
            size = i % 2 == 0 ? extent * length / fixedSum : 0.0;
        } else if (i % 2 == 1) {
            const double free = length - fixedSum;
            // When the stretched segments are all empty in the source, there is no proportion to
            // follow and they share the free length evenly. The count is at least 1 here, since
            // this segment is one of them.
            size = stretchSum > 0.0 ? free * extent / stretchSum : free / stretchCount;
        } else {
            size = extent;
        }
        position += size;
        // Rounding the running position instead of each size keeps rounding errors from adding up,
        // and neighbouring cells share an edge without gaps or overlap. The last edge is set to
        // the exact length.
        edges.append(i == segments - 1 ? length : qRound(position));
    }
    return edges;
}

void CNStateGridImage::drawImage(QPainter* painter, int state, const QRect& rect) const
{
    const QPixmap* source = pixmap();
    if (!painter || !source || source->isNull() || rect.width() <= 0 || rect.height() <= 0)
        return;
    const QSize stateSize = getSize();
    if (stateSize.width() <= 0 || stateSize.height() <= 0)
        return;
    const int stateIndex = std::min(std::max(state, 0), m_nStateCount - 1);
    const int stateLeft = stateIndex * stateSize.width();

    const QVector<int> sx = sourceEdges(m_xCuts, stateSize.width());
    const QVector<int> sy = sourceEdges(m_yCuts, stateSize.height());
    const QVector<int> tx = targetEdges(sx, rect.width());
    const QVector<int> ty = targetEdges(sy, rect.height());

    // The painter belongs to the caller, so its smoothing hint is saved here and put back after
    // the loop.
    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, m_bSmooth);
    for (int row = 0; row + 1 < sy.size(); ++row) {
        for (int column = 0; column + 1 < sx.size(); ++column) {
            const QRect from(stateLeft + sx[column], sy[row], sx[column + 1] - sx[column], sy[row + 1] - sy[row]);
            const QRect to(rect.left() + tx[column], rect.top() + ty[row], tx[column + 1] - tx[column],
                           ty[row + 1] - ty[row]);
            // Coinciding cuts or a target shorter than the fixed segments give cells without area.
            if (from.isEmpty() || to.isEmpty())
                continue;
            painter->drawPixmap(to, *source, from);
        }
    }
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

void CNStateGridImage::drawImage(QPainter* painter, int state, int x, int y, int w, int h) const
{
    drawImage(painter, state, QRect(x, y, w, h));
}

} // namespace UW
