#pragma once

#include <QSize>
#include <QStaticText>
#include <QVector>

#include "VantrelExport.h"

namespace UW {

// Shortens a row of cached glyphs in place so that it fits the width: when
// the whole row is wider, glyphs are dropped from the end until what is left
// and the postfix fit together, and the postfix is appended. Returns the size
// of the row that is left (width rounded up, height of the tallest glyph).
// Null entries count as empty glyphs.
VANTREL_EXPORT QSize limitWidth(QVector<const QStaticText*>& glyphs, int width,
                                const QVector<const QStaticText*>& postfix);

} // namespace UW
