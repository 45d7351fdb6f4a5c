#pragma once

#include <QString>
#include <QVariant>

namespace UW {

// What the host gives CBaseTabPage::addButton for a header button.
struct TabCustomBtnInfo
{
    QString m_qsTip;      // the button's tooltip
    QString m_qsImage;    // theme key of the button's four-state image
    QVariant m_userData;  // the host's own; the library does not read it
    int m_nID = 0;        // the button id (sent with EVT_PUSH_BUTTON_CLICKED)
};

} // namespace UW
