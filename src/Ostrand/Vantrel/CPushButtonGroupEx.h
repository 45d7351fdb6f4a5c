#pragma once

#include "CPushButtonGroup.h"

namespace UW {

// An exclusive button group that reports the choice as one event 9 with its
// own id and stops the buttons' clicks.
class VANTREL_EXPORT CPushButtonGroupEx : public CPushButtonGroup
{
public:
    CPushButtonGroupEx(int groupId, Qt::Orientation orientation, int spacing, QWidget* parent = nullptr);
    CPushButtonGroupEx(int groupId, Qt::Orientation orientation, int spacing, const char* bgImage, int x1, int x2,
                       int y1, int y2, QWidget* parent = nullptr);
    CPushButtonGroupEx(int groupId, Qt::Orientation orientation, int spacing, QString bgColorKey,
                       QWidget* parent = nullptr);

    int groupID() const { return m_nGroupID; }

protected:
    bool handleEvent(int type, int id, int value, QString text, void* data) override;

private:
    int m_nGroupID;
};

} // namespace UW
