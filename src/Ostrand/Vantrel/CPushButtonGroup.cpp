#include "CPushButtonGroup.h"

#include <QPainter>

#include "CLumaret.h"
#include "CPushButton.h"
#include "EventTypes.h"

namespace UW {

CPushButtonGroup::CPushButtonGroup(Qt::Orientation orientation, int spacing, QWidget* parent)
    : CWidgetList(orientation, parent)
    , m_bFillBackground(false)
{
    initGroup(spacing);
}

CPushButtonGroup::CPushButtonGroup(Qt::Orientation orientation, int spacing, const char* bgImage, int x1, int x2,
                                   int y1, int y2, QWidget* parent)
    : CWidgetList(orientation, bgImage, x1, x2, y1, y2, parent)
    , m_bFillBackground(false)
{
    initGroup(spacing);
}

CPushButtonGroup::CPushButtonGroup(Qt::Orientation orientation, int spacing, QString bgColorKey, QWidget* parent)
    : CWidgetList(orientation, parent)
    , m_qsBgColorKey(std::move(bgColorKey))
    , m_bFillBackground(true)
{
    initGroup(spacing);
}

void CPushButtonGroup::initGroup(int spacing)
{
    setMargin(0, 0, 0, 0);
    setSpacing(spacing);
}

void CPushButtonGroup::addPushButton(CPushButton* button, bool stretch)
{
    if (!button)
        return;
    button->setButtonDownStyle(PBDS_STAY);
    if (stretch)
        addStretchWidget(button, 1, WAN_FILL, false);
    else
        addFixedWidget(button, WAN_FILL, false);
}

int CPushButtonGroup::checkedButton() const
{
    for (int i = 0; i < count(); ++i) {
        const auto* button = dynamic_cast<const CPushButton*>(widgetAtConst(i));
        if (button && button->isChecked())
            return button->getID();
    }
    return -1;
}

void CPushButtonGroup::setCheckedByID(int id)
{
    for (int i = 0; i < count(); ++i) {
        auto* button = dynamic_cast<CPushButton*>(widgetAt(i));
        if (!button)
            continue;
        button->setChecked(button->getID() == id);
        if (button->getID() == id)
            button->raise();
    }
}

void CPushButtonGroup::followClick(int id, void* data)
{
    for (int i = 0; i < count(); ++i) {
        auto* button = dynamic_cast<CPushButton*>(widgetAt(i));
        if (button && button->getID() != id)
            button->setChecked(false);
    }
    if (data)
        static_cast<QWidget*>(data)->raise();
}

bool CPushButtonGroup::handleEvent(int type, int id, int value, QString text, void* data)
{
    if (type != EVT_PUSH_BUTTON_CLICKED)
        return CWidgetList::handleEvent(type, id, value, text, data);
    followClick(id, data);
    return false;
}

void CPushButtonGroup::paintEvent(QPaintEvent* event)
{
    CWidgetList::paintEvent(event);
    if (!m_bFillBackground)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), *lumaret()->getColor(m_qsBgColorKey));
}

} // namespace UW
