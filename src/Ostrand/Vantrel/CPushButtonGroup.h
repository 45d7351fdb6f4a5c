#pragma once

#include <QString>

#include "CWidgetList.h"

namespace UW {

class CPushButton;

// Push buttons in a row or column that are exclusive: each stays down once
// clicked, and a click on one releases the others. Clicks climb on to the
// host.
class VANTREL_EXPORT CPushButtonGroup : public CWidgetList
{
public:
    CPushButtonGroup(Qt::Orientation orientation, int spacing, QWidget* parent = nullptr);
    CPushButtonGroup(Qt::Orientation orientation, int spacing, const char* bgImage, int x1, int x2, int y1, int y2,
                     QWidget* parent = nullptr);
    CPushButtonGroup(Qt::Orientation orientation, int spacing, QString bgColorKey, QWidget* parent = nullptr);

    void addPushButton(CPushButton* button, bool stretch);
    // Id of the first checked button in list order; -1 when none is.
    int checkedButton() const;
    void setCheckedByID(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    // Unchecks the other buttons after a click and raises the clicked one.
    void followClick(int id, void* data);

    QString m_qsBgColorKey;
    bool m_bFillBackground;

private:
    void initGroup(int spacing);
};

} // namespace UW
