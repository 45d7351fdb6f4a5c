#pragma once

#include <QVector>

#include "VantrelExport.h"

namespace UW {

// A column resize in the header as plain numbers, without widgets: which
// column edge a press takes hold of, the state of the resize under way and
// the width the pointer asks for. Positions are header coordinates, widths
// widget widths (content, border margins and split lines).
class VANTREL_EXPORT CBaseTableHeaderResize
{
public:
    // The values CBaseTableHeader::resizeState() reports.
    enum State { Idle = 0, Armed = 1, Active = 3 };

    // The cell of one column as laid out; its right edge is left + width.
    struct Column
    {
        int left;
        int width;
        bool visible;
    };

    // The display index of the visible column whose right edge lies nearest
    // to x and no further than margin from it; on a tie the first in display
    // order. -1 when no edge is within reach.
    static int edgeAt(const QVector<Column>& columns, int x, int margin);

    State state() const { return m_state; }
    bool armed() const { return m_state == Armed; }
    bool active() const { return m_state == Active; }
    // Display index of the column being resized, -1 when none.
    int columnIndex() const { return m_columnIndex; }

    // The mouse moved over the header: a press may now start a resize. A
    // resize under way stays so.
    void arm();
    // Takes hold of the right edge of the column at display index `index`,
    // whose cell spans [left, left + width), by a press at x. Only when
    // armed; false with nothing changed otherwise.
    bool start(int x, int index, int left, int width);
    // The widget width the pointer at x asks for the column being resized,
    // whose cell now starts at left: the edge keeps its distance to the
    // pointer from the press, and the width never goes under minWidth.
    int widthAt(int x, int left, int minWidth) const;
    // Back to idle; true when a resize was under way.
    bool finish();

private:
    State m_state = Idle;
    int m_columnIndex = -1;
    int m_offset = 0;  // x of the press less the edge it took hold of
};

} // namespace UW
