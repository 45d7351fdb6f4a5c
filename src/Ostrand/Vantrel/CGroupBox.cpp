#include "CGroupBox.h"

#include <QLayout>
#include <QPainter>
#include <QResizeEvent>

#include "CJiuGongImage.h"
#include "CLumaret.h"

namespace UW {

CGroupBox::CGroupBox(const QString& title, QWidget* parent)
    : CGroupBox(parent)
{
    setTitle(title);
}

CGroupBox::CGroupBox(QWidget* parent)
    : CEventWidgetT<QGroupBox>(parent, Qt::WindowFlags())
    , m_pBgImage(std::make_unique<CJiuGongImage>(true, QStringLiteral("img_groupbox_bg"), 2, 47, 25, 47))
{
}

CGroupBox::~CGroupBox() = default;

void CGroupBox::paintEvent(QPaintEvent*)
{
    if (!m_pBgImage)
        return;
    QPainter painter(this);
    m_pBgImage->drawImage(&painter, rect());
    painter.setPen(*lumaret()->getColor(QStringLiteral("clr_text_default")));
    painter.setFont(font());
    painter.drawText(QPoint(5, 15), title());
}

bool CGroupBox::event(QEvent* event)
{
    const bool result = QGroupBox::event(event);
    // Qt runs the layout on every layout request (a widget added, the title
    // changed) over QGroupBox's own contents rect; put it back under the title.
    if (event->type() == QEvent::LayoutRequest) {
        if (QLayout* l = layout())
            l->setGeometry(layoutRect(size()));
    }
    return result;
}

void CGroupBox::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    if (QLayout* l = layout())
        l->setGeometry(layoutRect(event->size()));
}

} // namespace UW
