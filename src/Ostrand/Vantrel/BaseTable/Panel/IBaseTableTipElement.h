#pragma once

#include <QFont>
#include <QString>

#include "VantrelExport.h"

namespace UW {

// Implemented by a host's cell widget as well, so that a normal cell showing
// the widget can still be compared and show a tip with the widget's text.
class VANTREL_EXPORT IBaseTableTipElement
{
public:
    virtual ~IBaseTableTipElement();
    // The text the widget shows and the font it shows it in.
    virtual void getTipInfo(QString& text, QFont& font) = 0;
};

} // namespace UW
