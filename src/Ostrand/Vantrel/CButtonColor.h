#pragma once

#include <QString>

#include <utility>

#include "VantrelExport.h"

namespace UW {

// The four theme colour keys of a button background or text, one per
// image state: normal, hover, pressed, disabled.
struct VANTREL_EXPORT CButtonColor
{
    CButtonColor() = default;
    CButtonColor(QString normal, QString hover, QString pressed, QString disabled)
        : m_qsNormal(std::move(normal))
        , m_qsHover(std::move(hover))
        , m_qsPressed(std::move(pressed))
        , m_qsDisabled(std::move(disabled))
    {
    }

    // The key of an image state (EPushButtonImageIndex); normal for any other.
    const QString& keyOf(int imageIndex) const
    {
        switch (imageIndex) {
        case 1: return m_qsHover;
        case 2: return m_qsPressed;
        case 3: return m_qsDisabled;
        default: return m_qsNormal;
        }
    }

    QString m_qsNormal;
    QString m_qsHover;
    QString m_qsPressed;
    QString m_qsDisabled;
};

} // namespace UW
