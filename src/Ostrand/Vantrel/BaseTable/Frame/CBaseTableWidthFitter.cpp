/*
 * Caps fitted widths and alternates fitting with restoring.
 */
#include "CBaseTableWidthFitter_p.h"

#include <QtGlobal>

namespace UW {

int CBaseTableWidthFitter::appliedWidth(int fittedWidth, bool visibleRowsOnly)
{
    return visibleRowsOnly ? qMin(fittedWidth, kMaxVisibleRowsWidth) : fittedWidth;
}

bool CBaseTableWidthFitter::pressFits(bool revert)
{
    ++m_nPresses;
    // With revert set, presses 1 and 3 fit while 2 restores.
    return m_nPresses % 2 == 1 || !revert;
}

} // namespace UW
