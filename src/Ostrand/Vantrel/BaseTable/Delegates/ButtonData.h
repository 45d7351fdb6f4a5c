#pragma once

#include <QString>

#include "ENormalButtonType.h"

namespace UW {

// One button a host asks the multiple-buttons delegate to show in a row.
struct ButtonData
{
    ButtonData() = default;
    ButtonData(int id, QString text, ENormalButtonType type)
        : m_nID(id)
        , m_qsText(std::move(text))
        , m_eType(type)
    {
    }

    int m_nID = 0;  // reported with the click
    QString m_qsText;
    ENormalButtonType m_eType = NBT_NORMAL;
};

} // namespace UW
