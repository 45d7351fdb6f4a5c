/*
 * Paints the rounded buttons of a line edit in themed colours. The constructor hands the
 * background keys to the base class and sets the text keys through resetDefaultTextColor. The fill
 * colour is asked for anew at each paint, so a theme change needs no more than a repaint.
 */
#include "CLineEditButton.h"

#include <QPainter>
#include <QPainterPath>

namespace UW {

CButtonColor CLineEditButton::spinBackgroundColor()
{
    // The last key repeats the first: the background has no disabled colour of its own, while the
    // text has one.
    return CButtonColor(QStringLiteral("clr_lineeidt_plus_minus_button_bg"),
                        QStringLiteral("clr_lineeidt_plus_minus_button_bg_hover"),
                        QStringLiteral("clr_lineeidt_plus_minus_button_bg_pressed"),
                        QStringLiteral("clr_lineeidt_plus_minus_button_bg"));
}

CButtonColor CLineEditButton::spinTextColor()
{
    return CButtonColor(QStringLiteral("clr_lineeidt_plus_minus_button_text"),
                        QStringLiteral("clr_lineeidt_plus_minus_button_text_hover"),
                        QStringLiteral("clr_lineeidt_plus_minus_button_text_pressed"),
                        QStringLiteral("clr_lineeidt_plus_minus_button_text_disabled"));
}

CLineEditButton::CLineEditButton(int id, QWidget* parent)
    : CPushButton(spinBackgroundColor(), id, parent)
{
    resetDefaultTextColor();
}

CLineEditButton::~CLineEditButton() = default;

void CLineEditButton::resetDefaultTextColor()
{
    setTextColorKey(spinTextColor());
}

void CLineEditButton::paintBackground(QPainter* painter)
{
    painter->save();
    // HighQualityAntialiasing is folded into Antialiasing in Qt 5.15.
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QPainterPath path;
    // AbsoluteSize keeps the corner radii at 3 units whatever the button's size; relative radii
    // would be percentages of it.
    path.addRoundedRect(QRectF(0, 0, width(), height()), 3.0, 3.0, Qt::AbsoluteSize);
    painter->fillPath(path, QBrush(getColorForPaint()));
    painter->restore();
}

void CLineEditButton::themeChanged()
{
    update();
}

} // namespace UW
