#include "DelegatePainting_p.h"

#include <algorithm>

#include "CSimpleText.h"

namespace UW {

QRect centredInCell(const QRect& cell, const QSize& size)
{
    return QRect(cell.x() + (cell.width() - size.width()) / 2, cell.y() + (cell.height() - size.height()) / 2,
                 size.width(), size.height());
}

QRect drawCentredCellText(QPainter* painter, const QRect& cell, const QString& text, const QString& colorKey,
                          const QString& fontKey, bool underline)
{
    const CSimpleText simple(text, colorKey, fontKey);
    const QSize full = simple.getSize(false);
    const QSize cut(std::min(full.width(), cell.width()), std::min(full.height(), cell.height()));
    const QRect rect = centredInCell(cell, cut);
    simple.drawText(painter, rect, kCentredTextFlags, underline, false);
    return rect;
}

} // namespace UW
