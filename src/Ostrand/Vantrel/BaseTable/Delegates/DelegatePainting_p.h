#pragma once

#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace UW {

// Geometry shared by the cell delegates (internal, not installed).

// A control of the given size centred in the cell, divisions truncating.
QRect centredInCell(const QRect& cell, const QSize& size);

// Draws text centred on one line in the cell, its size cut to the cell;
// returns the rectangle drawn.
QRect drawCentredCellText(QPainter* painter, const QRect& cell, const QString& text, const QString& colorKey,
                          const QString& fontKey, bool underline = false);

// Qt's horizontal and vertical centre on a single line.
constexpr int kCentredTextFlags = 388;

} // namespace UW
