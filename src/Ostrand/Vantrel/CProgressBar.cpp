#include "CProgressBar.h"

#include <QPainter>

#include "CJiuGongImage.h"
#include "CStyleSheetCenter.h"

namespace UW {

CProgressBar::CProgressBar(int id, QWidget* parent)
    : CEventWidgetT<QProgressBar>(parent, Qt::WindowFlags())
    , m_nID(id)
    , m_bUseCustomImage(false)
    , m_nHeaderWidth(0)
{
    applyStyleSheet();
}

CProgressBar::~CProgressBar() = default;

void CProgressBar::applyStyleSheet()
{
    const QString sheet = CStyleSheetCenter::getStyle(SS_PROGRESS_BAR, nullptr);
    if (!sheet.isEmpty())
        setStyleSheet(sheet);
}

void CProgressBar::themeChanged()
{
    applyStyleSheet();
}

void CProgressBar::setBackgroundImg(QString image, int x1, int x2, int y1, int y2)
{
    m_pBackgroundImg = std::make_unique<CJiuGongImage>(true, image, x1, x2, y1, y2);
    update();
}

void CProgressBar::setCompletedImg(QString image, int x1, int x2, int y1, int y2)
{
    m_pCompletedImg = std::make_unique<CJiuGongImage>(true, image, x1, x2, y1, y2);
    update();
}

void CProgressBar::setHeaderImg(QString image, int x1, int x2, int y1, int y2, int width)
{
    m_pHeaderImg = std::make_unique<CJiuGongImage>(true, image, x1, x2, y1, y2);
    m_nHeaderWidth = width;
    update();
}

void CProgressBar::setUseCustomImage(bool use)
{
    m_bUseCustomImage = use;
    update();
}

// The completed share of the range; none on a vertical bar or an empty
// range.
std::optional<double> CProgressBar::completedFraction() const
{
    if (orientation() != Qt::Horizontal || maximum() == minimum())
        return std::nullopt;
    return double(value() - minimum()) / double(maximum() - minimum());
}

QRect CProgressBar::completedRect() const
{
    const std::optional<double> f = completedFraction();
    if (!f)
        return QRect();
    const double w = width();
    const int h = m_nHeaderWidth;
    if (invertedAppearance())
        return QRect(int(h + w * (1.0 - *f)), 0, int(w * *f - h), height());
    return QRect(0, 0, int(w * *f - h), height());
}

QRect CProgressBar::headerRect() const
{
    const std::optional<double> f = completedFraction();
    if (!f)
        return QRect();
    const double w = width();
    const int h = m_nHeaderWidth;
    if (invertedAppearance())
        return QRect(int(w * (1.0 - *f)), 0, h, height());
    return QRect(int(w * *f - h), 0, h, height());
}

void CProgressBar::paintEvent(QPaintEvent* event)
{
    if (!m_bUseCustomImage) {
        QProgressBar::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    if (m_pBackgroundImg)
        m_pBackgroundImg->drawImage(&painter, rect());
    if (m_pCompletedImg)
        m_pCompletedImg->drawImage(&painter, completedRect());
    if (m_pHeaderImg)
        m_pHeaderImg->drawImage(&painter, headerRect());
}

} // namespace UW
