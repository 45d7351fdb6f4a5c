#pragma once

#include <QHash>
#include <QPixmap>
#include <QString>

namespace UW {
namespace LumaretImages {

// One image of the built-in theme. Multi-state images hold their states side
// by side, each `pixmap.width() / states` wide, in the order normal, hover,
// pressed, disabled. Nine-grid images are drawn so that their decorations lie
// inside the cut positions the widgets pass (x1, x2, y1, y2 from the left and
// top edge of one state) and everything between the cuts is flat.
struct Image
{
    QPixmap pixmap;
    int states = 1;
};

// Draws every image of the dark theme. GUI thread only (QPixmap).
QHash<QString, Image> drawAll();

// The state count of a built-in key, 1 for keys the theme does not draw.
int stateCount(const QString& key);

} // namespace LumaretImages
} // namespace UW
