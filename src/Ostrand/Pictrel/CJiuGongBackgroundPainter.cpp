/*
 * Holds one nine-grid image and forwards painting to it. Setting only a key keeps the cuts and the
 * smoothing.
 */
#include "CJiuGongBackgroundPainter.h"

namespace UW {

CJiuGongBackgroundPainter::CJiuGongBackgroundPainter(bool bSmooth, const QString& key, int x1, int x2, int y1, int y2)
    : m_background(bSmooth, key, x1, x2, y1, y2)
{
}

CJiuGongBackgroundPainter::~CJiuGongBackgroundPainter() = default;

void CJiuGongBackgroundPainter::setBackgroundImage(const QString& key)
{
    m_background.setImage(key);
}

void CJiuGongBackgroundPainter::setBackgroundImage(bool bSmooth, const QString& key, int x1, int x2, int y1, int y2)
{
    // The image has no public way to change its smoothing or cuts, so it is replaced whole.
    m_background = CJiuGongImage(bSmooth, key, x1, x2, y1, y2);
}

void CJiuGongBackgroundPainter::draw(QPainter* painter, const QRect& rect) const
{
    m_background.drawImage(painter, rect);
}

} // namespace UW
