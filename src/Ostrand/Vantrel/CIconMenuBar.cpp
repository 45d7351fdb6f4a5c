#include "CIconMenuBar.h"

#include "CNStateImage.h"

namespace UW {

CIconMenuBar::CIconMenuBar(QWidget* parent)
    : QMenuBar(parent)
    , m_eIconAlign(EIconAlign(-1))
    , m_nTextIconSpace(-1)
{
}

CIconMenuBar::~CIconMenuBar() = default;

void CIconMenuBar::setIcon(QString image, EIconAlign align, int space)
{
    m_eIconAlign = align;
    m_nTextIconSpace = space;
    m_pIcon = std::make_unique<CNStateImage>(image, 4);
    update();
}

} // namespace UW
