#pragma once

#include <QColor>

#include "CCheckBox.h"

namespace UW {

// A check box that shows a colour swatch over its image while checked.
class VANTREL_EXPORT CColorCheckBox : public CCheckBox
{
public:
    CColorCheckBox(int id, QString sid, QColor color, QString text, QWidget* parent = nullptr);

    QColor getColor() const { return m_color; }
    // Returns an invalid colour: it generates none.
    static QColor genRandomColor() { return QColor(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_color;
};

} // namespace UW
