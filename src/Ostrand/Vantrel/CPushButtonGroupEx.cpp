#include "CPushButtonGroupEx.h"

#include "EventTypes.h"

namespace UW {

CPushButtonGroupEx::CPushButtonGroupEx(int groupId, Qt::Orientation orientation, int spacing, QWidget* parent)
    : CPushButtonGroup(orientation, spacing, parent)
    , m_nGroupID(groupId)
{
}

CPushButtonGroupEx::CPushButtonGroupEx(int groupId, Qt::Orientation orientation, int spacing, const char* bgImage,
                                       int x1, int x2, int y1, int y2, QWidget* parent)
    : CPushButtonGroup(orientation, spacing, bgImage, x1, x2, y1, y2, parent)
    , m_nGroupID(groupId)
{
}

CPushButtonGroupEx::CPushButtonGroupEx(int groupId, Qt::Orientation orientation, int spacing, QString bgColorKey,
                                       QWidget* parent)
    : CPushButtonGroup(orientation, spacing, std::move(bgColorKey), parent)
    , m_nGroupID(groupId)
{
}

bool CPushButtonGroupEx::handleEvent(int type, int id, int value, QString text, void* data)
{
    if (type != EVT_PUSH_BUTTON_CLICKED)
        return CPushButtonGroup::handleEvent(type, id, value, text, data);
    followClick(id, data);
    if (data)
        deliverEvent(EVT_PUSH_BUTTON_GROUP_SELECTED, m_nGroupID, id, text, data);
    return true;
}

} // namespace UW
