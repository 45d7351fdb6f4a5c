#pragma once

#include <QString>

#include "VantrelExport.h"

namespace UW {

// Kinds of control that have a whole style sheet.
enum SS_ControlType
{
    SS_LINE_EDIT = 0,
    SS_TEXT_EDIT = 1,
    SS_SPIN_BOX = 4,
    SS_SCROLL_BAR = 7,
    SS_LIST_WIDGET = 8,
    SS_TREE_WIDGET = 14,
    SS_MENU = 15,
    SS_PROGRESS_BAR = 16,
};

// Option bits of the line and text edit sheets, passed through an int*.
enum SS_Option
{
    SSO_NO_BORDER = 0x1,
    SSO_NO_FOCUS_BORDER = 0x2,
};

// Whole dark style sheets built from the current theme's keys.
class VANTREL_EXPORT CStyleSheetCenter
{
public:
    // options: for SS_LINE_EDIT and SS_TEXT_EDIT an int* of SS_Option bits
    // (null means none); ignored for the other kinds. An unknown kind gives "".
    static QString getStyle(const SS_ControlType& type, void* options);

private:
    static QString lineEditStyle(int options);
    static QString textEditStyle(int options);
    static QString spinBoxStyle();
    static QString scrollBarStyle();
    static QString listWidgetStyle();
    static QString treeWidgetStyle();
    static QString menuStyle();
    static QString progressBarStyle();
};

} // namespace UW
