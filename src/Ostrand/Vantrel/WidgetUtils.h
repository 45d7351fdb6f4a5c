#pragma once

#include <string>

#include <QString>

#include "VantrelExport.h"

class QWidget;

namespace UW {

// Asks every themed descendant of root (not root itself) to switch to the
// fixed-size font, parents before their children.
VANTREL_EXPORT void setAllChildrenFixFont(QWidget* root);

// The UTF-8 bytes of text up to the first NUL, for log lines.
VANTREL_EXPORT std::string toStdString(const QString& text);

} // namespace UW
