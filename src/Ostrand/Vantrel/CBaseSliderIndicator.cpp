#include "CBaseSliderIndicator.h"

#include <QPainter>

#include "CImage.h"

namespace UW {

namespace {

const int kTextFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;  // 0x184

} // namespace

CBaseSliderIndicator::CBaseSliderIndicator(QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_basesliderindicator"), false, parent)
{
}

CBaseSliderIndicator::~CBaseSliderIndicator() = default;

void CBaseSliderIndicator::setBackgroundImage(QString key)
{
    const QRect old = geometry();
    m_pBackgroundImage = std::make_unique<CImage>(key);
    const QSize size = m_pBackgroundImage->getSize();
    const int x = (old.left() + 1 + old.right()) / 2 - size.width() / 2;
    const int y = old.bottom() + 1 - size.height();
    setGeometry(x, y, size.width(), size.height());
    update();
}

void CBaseSliderIndicator::setText(QString text)
{
    m_text.setText(text);
    update();
}

void CBaseSliderIndicator::setTextInfo(QString colorKey, QString fontKey)
{
    m_text.setColorKey(colorKey);
    m_text.setFontKey(fontKey);
    update();
}

void CBaseSliderIndicator::setTextMargin(int left, int top, int right, int bottom)
{
    m_textMargin = CSpaceInfo(left, top, right, bottom);
    update();
}

void CBaseSliderIndicator::moveTo(QPoint p)
{
    move(p.x() - width() / 2, p.y() - height());
}

void CBaseSliderIndicator::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_pBackgroundImage)
        m_pBackgroundImage->drawImage(&painter, rect());
    const QRect textRect(m_textMargin.m_nLeft, m_textMargin.m_nTop, width() - m_textMargin.horizontalSpace(),
                         height() - m_textMargin.verticalSpace());
    m_text.drawText(&painter, textRect, kTextFlags, false, false);
}

} // namespace UW
