/*
 * Keeps one resize as three values that pass from arm() to start(), widthAt() and finish();
 * start() works once per arm(), as it leaves the armed state.
 */
#include "CBaseTableHeaderResize_p.h"

#include <algorithm>
#include <cstdlib>

namespace UW {

int CBaseTableHeaderResize::edgeAt(const QVector<Column>& columns, int x, int margin)
{
    int best = -1;
    // Starting one past margin lets a distance of exactly margin win.
    int bestDistance = margin + 1;
    for (int i = 0; i < columns.size(); ++i) {
        const Column& column = columns.at(i);
        if (!column.visible)
            continue;
        const int distance = std::abs(x - (column.left + column.width));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void CBaseTableHeaderResize::arm()
{
    if (m_state != Active)
        m_state = Armed;
}

bool CBaseTableHeaderResize::start(int x, int index, int left, int width)
{
    if (m_state != Armed)
        return false;
    m_state = Active;
    m_columnIndex = index;
    // A press at 203 on a cell with left 100 and width 100 stores 3; widthAt(253, 100, 20) then
    // gives 253 - 3 - 100 = 150.
    m_offset = x - (left + width);
    return true;
}

int CBaseTableHeaderResize::widthAt(int x, int left, int minWidth) const
{
    return std::max(x - m_offset - left, minWidth);
}

bool CBaseTableHeaderResize::finish()
{
    const bool wasActive = m_state == Active;
    m_state = Idle;
    m_columnIndex = -1;
    m_offset = 0;
    return wasActive;
}

} // namespace UW
