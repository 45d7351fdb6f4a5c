#pragma once

#include <QMap>

#include "VantrelExport.h"

namespace UW {

// The arithmetic of fitting column widths, apart from the frame that lays
// the columns out: the width a fitted column gets, the snapshot of content
// widths the fit entry restores, and when a press of that entry fits and
// when it restores.
class VANTREL_EXPORT CBaseTableWidthFitter
{
public:
    // Fitting to the rows on screen must not let one long text take the view.
    static constexpr int kMaxVisibleRowsWidth = 300;

    // A column's fitted width -> the width it is given.
    static int appliedWidth(int fittedWidth, bool visibleRowsOnly);

    // The fit entry pressed once more: true when this press fits, false when
    // it restores the snapshot (every second press, on a table that reverts).
    bool pressFits(bool revert);

    // Snapshot of the last layout, in content widths as setColumnWidth
    // takes them.
    void remember(int columnID, int contentWidth) { m_widths.insert(columnID, contentWidth); }
    void forget(int columnID) { m_widths.remove(columnID); }
    void clear() { m_widths.clear(); }

    QMap<int, int>& widths() { return m_widths; }
    int& presses() { return m_nPresses; }

private:
    QMap<int, int> m_widths;  // column id -> content width
    int m_nPresses = 0;       // presses of the fit entry so far
};

} // namespace UW
