#pragma once

#include <QString>

#include "VantrelExport.h"

namespace UW {

// A widget that carries a help text, shown in help mode.
class VANTREL_EXPORT IHelpWidget
{
public:
    virtual ~IHelpWidget() = default;

    QString helpText() const { return m_helpText; }
    void setHelpText(const QString& text) { m_helpText = text; }

protected:
    QString m_helpText;
};

} // namespace UW
