#pragma once

#include <QRect>
#include <QString>

namespace UW {

// One row of the simple-text and percentage-text delegates. A new row is
// visible, clickable and enabled.
struct TextStatus
{
    QString m_qsText;
    QString m_qsColorKey = QStringLiteral("clr_text_default");
    bool m_bVisible = true;    // exists for painting, getText and the mouse
    bool m_bClickable = true;  // reacts to hover and press
    bool m_bEnabled = true;
    bool m_bHover = false;     // the mouse is over the clickable text
    bool m_bDrawText = true;   // painted at all
    QRect m_rect;              // hit rectangle, where the text was last drawn
};

} // namespace UW
