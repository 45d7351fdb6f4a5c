/*
 * Draws the theme's images in code and hands them out as a hash from key to pixmap and state
 * count. drawAll() passes one hash through the add...() groups, whose entries come from strip(),
 * which lays states side by side and calls a painter once per state, or from single(), its
 * one-cell form. Painters work in a cell that starts at 0,0 and share shapes such as chevron() and
 * padlock(). stateCount() answers from a separate list of keys, which has to agree with the strips
 * drawn here.
 */
#include "CLumaretImages_p.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <functional>

#include "CLumaretTheme_p.h"

namespace UW {
namespace LumaretImages {

namespace {

// The values double as positions: strip() passes the cell index as the state, and the fill, rim
// and suffix arrays are indexed with it. Reordering them would put looks into the wrong cells.
enum State { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };

// Asks LumaretTheme directly instead of going through CLumaret::getColor. Keys are plain Latin-1
// literals, so a mistyped one is not caught at compile time.
QColor color(const char* key)
{
    return LumaretTheme::builtInColor(QLatin1String(key));
}

// The four colours come in State order. Any value outside Hover, Pressed and Disabled gets the
// normal colour.
QColor pick(int state, const QColor& normal, const QColor& hover, const QColor& pressed, const QColor& disabled)
{
    switch (state) {
    case Hover: return hover;
    case Pressed: return pressed;
    case Disabled: return disabled;
    default: return normal;
    }
}

// Works on its own copy, so the caller's colour keeps its alpha and can be used again.
QColor withAlpha(QColor c, int a)
{
    c.setAlpha(a);
    return c;
}

// The rectangle whose 1 px outline covers the outer pixels of r exactly.
QRectF hairline(const QRectF& r)
{
    // A pen is centred on its line, hence the half pixel. For a 37 x 21 cell the line runs from
    // 0.5 to 36.5 across, and a 1 px pen then covers exactly 0 to 37.
    return r.adjusted(0.5, 0.5, -0.5, -0.5);
}

using StatePainter = std::function<void(QPainter& p, const QRectF& r, int state)>;

// One pixmap of `states` cells of w x h side by side.
Image strip(int w, int h, int states, const StatePainter& paint)
{
    // With w 16 and four states the pixmap is 64 x 16, and state 2 occupies x 32 to 48.
    QPixmap pixmap(w * states, h);
    // A new pixmap has undefined content. The fill gives clear pixels wherever a painter draws
    // nothing, such as around rounded corners or behind an icon without a plate.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    for (int s = 0; s < states; ++s) {
        // Brackets everything a painter may change: translation, clip, pen, brush and render
        // hints. A painter that turns antialiasing off therefore affects its own cell only, and
        // the next translate() starts from the origin again.
        p.save();
        p.translate(s * w, 0);
        // Set after the translation, so the rectangle is in cell coordinates. It keeps wide
        // strokes and round caps from spilling into the neighbouring state.
        p.setClipRect(0, 0, w, h);
        paint(p, QRectF(0, 0, w, h), s);
        p.restore();
    }
    return {pixmap, states};
}

Image single(int w, int h, const std::function<void(QPainter&, const QRectF&)>& paint)
{
    // The adapter drops the state argument, which is 0 here. strip() uses the lambda only while it
    // runs, so capturing paint by reference is enough.
    return strip(w, h, 1, [&](QPainter& p, const QRectF& r, int) { paint(p, r); });
}

// --- glyphs ---------------------------------------------------------------

void strokePath(QPainter& p, const QPainterPath& path, const QColor& c, qreal width)
{
    // Round caps reach half the pen width past the end points, so callers have to leave that much
    // room inside the cell.
    QPen pen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    // drawPath() also fills with the current brush, closing open paths for that purpose. A brush
    // left over from an earlier shape would fill the inside of a tick or chevron.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void checkMark(QPainter& p, const QRectF& r, const QColor& c, qreal width)
{
    // The three points are fractions of r, so the tick scales with its box. For the menu check r
    // is 2 to 14 both ways, which gives (4.4, 8.24), (7.04, 10.88) and (11.6, 5.36).
    QPainterPath path;
    path.moveTo(r.left() + r.width() * 0.20, r.top() + r.height() * 0.52);
    path.lineTo(r.left() + r.width() * 0.42, r.top() + r.height() * 0.74);
    path.lineTo(r.left() + r.width() * 0.80, r.top() + r.height() * 0.28);
    strokePath(p, path, c, width);
}

enum Direction { Up, Down, Left, Right };

void chevron(QPainter& p, const QPointF& centre, qreal half, Direction d, const QColor& c, qreal width)
{
    QPainterPath path;
    // half is the reach across the pointing direction, h2 the reach along it. Down with half 3.5
    // around (10, 10) runs (6.5, 8.25), (10, 11.75), (13.5, 8.25): 7 wide and 3.5 high, before the
    // pen width.
    const qreal h2 = half / 2;
    switch (d) {
    case Up:
        path.moveTo(centre + QPointF(-half, h2));
        path.lineTo(centre + QPointF(0, -h2));
        path.lineTo(centre + QPointF(half, h2));
        break;
    case Down:
        path.moveTo(centre + QPointF(-half, -h2));
        path.lineTo(centre + QPointF(0, h2));
        path.lineTo(centre + QPointF(half, -h2));
        break;
    case Left:
        path.moveTo(centre + QPointF(h2, -half));
        path.lineTo(centre + QPointF(-h2, 0));
        path.lineTo(centre + QPointF(h2, half));
        break;
    case Right:
        path.moveTo(centre + QPointF(-h2, -half));
        path.lineTo(centre + QPointF(h2, 0));
        path.lineTo(centre + QPointF(-h2, half));
        break;
    }
    strokePath(p, path, c, width);
}

void triangle(QPainter& p, const QPointF& centre, qreal half, Direction d, const QColor& c)
{
    QPolygonF poly;
    // Slightly deeper than a chevron of the same half: 3.5 gives 2.1 to each side of the centre,
    // so 7 x 4.2 in all. centre is the middle of that bounding box, not the triangle's centre of
    // gravity.
    const qreal h2 = half * 0.6;
    switch (d) {
    case Up: poly << centre + QPointF(-half, h2) << centre + QPointF(0, -h2) << centre + QPointF(half, h2); break;
    case Down: poly << centre + QPointF(-half, -h2) << centre + QPointF(0, h2) << centre + QPointF(half, -h2); break;
    case Left: poly << centre + QPointF(h2, -half) << centre + QPointF(-h2, 0) << centre + QPointF(h2, half); break;
    case Right: poly << centre + QPointF(-h2, -half) << centre + QPointF(h2, 0) << centre + QPointF(-h2, half); break;
    }
    // Without a pen the shape keeps exactly the size computed above; an outline would add half its
    // width all round.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(poly);
}

void cross(QPainter& p, const QRectF& r, const QColor& c, qreal width)
{
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.bottomRight());
    // The second moveTo() starts a separate line in the same path. Both diagonals are stroked in
    // one go, so even a translucent colour is not laid on twice where they meet.
    path.moveTo(r.topRight());
    path.lineTo(r.bottomLeft());
    strokePath(p, path, c, width);
}

void plusMinus(QPainter& p, const QPointF& centre, qreal half, bool plus, const QColor& c, qreal width)
{
    QPainterPath path;
    path.moveTo(centre + QPointF(-half, 0));
    path.lineTo(centre + QPointF(half, 0));
    if (plus) {
        path.moveTo(centre + QPointF(0, -half));
        path.lineTo(centre + QPointF(0, half));
    }
    strokePath(p, path, c, width);
}

void magnifier(QPainter& p, const QRectF& r, const QColor& c)
{
    // The lens diameter comes from the width alone, so r should be square. In the 16 px search
    // button r is 1 to 15, d is 8.12 and the lens spans 2.68 to 10.8.
    const qreal d = r.width() * 0.58;
    const QRectF lens(r.left() + r.width() * 0.12, r.top() + r.height() * 0.12, d, d);
    p.setPen(QPen(c, 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(lens);
    QPainterPath handle;
    // 0.36 d on both axes is about 0.51 d from the centre, while the lens radius is 0.5 d. The
    // handle thus begins on the rim at the lower right.
    handle.moveTo(lens.center() + QPointF(d * 0.36, d * 0.36));
    handle.lineTo(r.right() - r.width() * 0.12, r.bottom() - r.height() * 0.12);
    strokePath(p, handle, c, 2.0);
}

void padlock(QPainter& p, const QRectF& r, bool closed, const QColor& c)
{
    // Everything else is placed relative to this body. In a 16 px button r is 1 to 15, which puts
    // the body at x 4.08, y 7.44 with a size of 7.84 x 5.6.
    const QRectF body(r.left() + r.width() * 0.22, r.top() + r.height() * 0.46, r.width() * 0.56, r.height() * 0.40);
    QPainterPath shackle;
    const qreal sx = body.left() + body.width() * 0.18;
    const qreal sw = body.width() * 0.64;
    // An open lock lifts its shackle clear of the body on the left.
    const qreal lift = closed ? 0 : r.height() * 0.16;
    // Closed, the shackle's top is at y 2.96 in that button. Open, the lift of 2.24 raises it to
    // 0.72, and half the 1.4 px stroke takes it to 0.02, so a larger lift would be cut off by the
    // cell's clip.
    const qreal top = r.top() + r.height() * 0.14 - lift;
    // Closed, the left leg starts at the body. Open, it ends at y 4.57 in the same button, while
    // the right leg still comes down to the body at 7.44.
    shackle.moveTo(sx, closed ? body.top() : top + sw / 2 + lift * 0.6);
    shackle.lineTo(sx, top + sw / 2);
    // Angles count counter-clockwise from three o'clock, so 180 with a sweep of -180 goes from the
    // left end over the top to the right end, joining the two legs.
    shackle.arcTo(QRectF(sx, top, sw, sw), 180, -180);
    shackle.lineTo(sx + sw, body.top());
    strokePath(p, shackle, c, 1.4);
    // strokePath() left its own pen and an empty brush behind, so both are set again. The body
    // comes last and covers the shackle's round ends.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawRoundedRect(body, 1.2, 1.2);
}

void eyeSlash(QPainter& p, const QRectF& r, const QColor& c)
{
    const QRectF eye = r.adjusted(r.width() * 0.12, r.height() * 0.28, -r.width() * 0.12, -r.height() * 0.28);
    QPainterPath outline;
    outline.moveTo(eye.left(), eye.center().y());
    // A quadratic curve gets only halfway to its control point. The control lies 0.95 of the eye's
    // height above the centre line, so the lid peaks at 0.475, just inside the top edge of eye;
    // the lower lid mirrors this.
    outline.quadTo(eye.center().x(), eye.top() - eye.height() * 0.45, eye.right(), eye.center().y());
    outline.quadTo(eye.center().x(), eye.bottom() + eye.height() * 0.45, eye.left(), eye.center().y());
    strokePath(p, outline, c, 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(eye.center(), eye.height() * 0.28, eye.height() * 0.28);
    QPainterPath slash;
    // Drawn last, in the same colour as the eye, from the lower left to the upper right across the
    // pupil.
    slash.moveTo(r.left() + r.width() * 0.18, r.bottom() - r.height() * 0.16);
    slash.lineTo(r.right() - r.width() * 0.18, r.top() + r.height() * 0.16);
    strokePath(p, slash, c, 1.5);
}

// --- shared state looks ----------------------------------------------------

// The rounded hover and press plate behind the small icon buttons.
void iconPlate(QPainter& p, const QRectF& r, int state)
{
    // Normal and disabled icons get no plate, so their background stays transparent.
    if (state != Hover && state != Pressed)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(state == Hover ? color("clr_hover_bg") : QColor(0x2c, 0x33, 0x3f));
    p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

QColor iconColor(int state)
{
    return pick(state, color("clr_text_light_default"), color("clr_global_white"), color("clr_text_default"),
                color("clr_text_disabled"));
}

// A plain four-state icon button: a plate on hover and press, the glyph on top.
Image iconButton(int size, const std::function<void(QPainter&, const QRectF&, const QColor&)>& glyph)
{
    // The plate has to come first, since it would hide the glyph. Painting finishes before strip()
    // returns, so the reference captures do not outlive glyph.
    return strip(size, size, 4, [&](QPainter& p, const QRectF& r, int s) {
        iconPlate(p, r, s);
        glyph(p, r, iconColor(s));
    });
}

// A filled four-state nine-grid button: a rounded plate with a 1 px rim.
Image plateButton(int w, int h, qreal radius, const QColor (&fill)[4], const QColor (&rim)[4])
{
    // The array parameters are references to exactly four colours, so a shorter or longer set does
    // not compile. hairline() keeps the 1 px rim inside the cell instead of having its outer half
    // clipped.
    return strip(w, h, 4, [&](QPainter& p, const QRectF& r, int s) {
        p.setPen(QPen(rim[s], 1));
        p.setBrush(fill[s]);
        p.drawRoundedRect(hairline(r), radius, radius);
    });
}

Image typedButton(const char* normal, const char* hover, const char* pressed, const char* disabled)
{
    const QColor fill[4] = {color(normal), color(hover), color(pressed), color(disabled)};
    // The rims derive from the fills: 15 percent brighter for normal and hover, darker by a factor
    // of 1.1 when pressed. The disabled rim equals its fill, so that state looks flat.
    const QColor rim[4] = {fill[0].lighter(115), fill[1].lighter(115), fill[2].darker(110), fill[3]};
    return plateButton(37, 21, 3, fill, rim);
}

// --- check boxes and radio buttons ----------------------------------------

void checkBox(QPainter& p, const QRectF& r, bool checked, int state)
{
    // In a 14 px cell the line runs from 1.5 to 12.5, so the rim covers pixels 1 to 12 and one
    // clear pixel remains on each side.
    const QRectF box = hairline(r.adjusted(1, 1, -1, -1));
    const QColor blue = color("clr_small_btn_normal_normal");
    if (checked) {
        const QColor fill = pick(state, blue, color("clr_small_btn_normal_hover"), color("clr_small_btn_normal_press"),
                                 color("clr_small_btn_normal_disable"));
        p.setPen(QPen(fill.darker(115), 1));
        p.setBrush(fill);
        p.drawRoundedRect(box, 2.5, 2.5);
        checkMark(p, box.adjusted(1, 1, -1, -1), state == Disabled ? color("clr_text_disabled") : Qt::white, 1.8);
    } else {
        const QColor rim = pick(state, QColor(0x5a, 0x63, 0x72), blue, blue, QColor(0x34, 0x3a, 0x46));
        // Normal and hover share a fill, so hovering an empty box changes only its rim. Pressing
        // keeps the hover rim and changes the fill.
        const QColor fill = pick(state, color("clr_lineedit_bg"), color("clr_lineedit_bg"), QColor(0x1f, 0x3a, 0x63),
                                 QColor(0x1a, 0x1d, 0x23));
        p.setPen(QPen(rim, 1));
        p.setBrush(fill);
        p.drawRoundedRect(box, 2.5, 2.5);
    }
}

void radioButton(QPainter& p, const QRectF& r, bool checked, bool disabled)
{
    // In a 15 px cell the ring spans 1 to 14, and half of the 1.2 px pen takes it to 0.4 and 14.6,
    // still inside the cell.
    const QRectF ring = r.adjusted(1, 1, -1, -1);
    const QColor blue = color("clr_small_btn_normal_normal");
    if (checked) {
        // A filled disc with a light dot, as the checked check box is filled:
        // the mark must stand out against the unchecked rings.
        const QColor fill = disabled ? color("clr_small_btn_normal_disable") : blue;
        p.setPen(QPen(fill.darker(115), 1.2));
        p.setBrush(fill);
        p.drawEllipse(ring);
        p.setPen(Qt::NoPen);
        p.setBrush(disabled ? color("clr_text_disabled") : QColor(Qt::white));
        // This overload takes radii, not a size: 13 * 0.22 gives a dot of radius 2.86 in the 15 px
        // cell.
        p.drawEllipse(ring.center(), ring.width() * 0.22, ring.height() * 0.22);
    } else {
        p.setPen(QPen(disabled ? QColor(0x34, 0x3a, 0x46) : QColor(0x5a, 0x63, 0x72), 1.2));
        p.setBrush(disabled ? QColor(0x1a, 0x1d, 0x23) : color("clr_lineedit_bg"));
        p.drawEllipse(ring);
    }
}

// --- panels -----------------------------------------------------------------

// A floating panel: a soft shadow in the outer `margin` pixels, a square 1 px
// rim right inside it (the cuts sit one pixel further in) and, with a title,
// a title band of `title` pixels.
Image floatingPanel(int w, int h, int margin, int title)
{
    return single(w, h, [&](QPainter& p, const QRectF& r) {
        // Rings, fills and rim all lie on whole pixels, and antialiasing could smear them over two
        // rows.
        p.setRenderHint(QPainter::Antialiasing, false);
        for (int i = 0; i < margin; ++i) {
            // The opacity grows with the square of the way inwards, in integer arithmetic. With
            // margin 13, ring 0 gets 6, ring 6 gets 6 + 1440 / 169 = 14 and ring 12 gets 40. A
            // margin of 0 skips the loop, so nothing divides by zero.
            const int a = 6 + (i * i * 40) / (margin * margin);
            p.setPen(QColor(0, 0, 0, a));
            p.setBrush(Qt::NoBrush);
            // A 1 px outline covers one pixel more than the rectangle's size, hence the extra -1
            // terms. Tops start two pixels lower: with margin 13, the top edges of rings 11 and 12
            // fall on rows 13 and 14, where the panel covers them, so the shadow is weaker above
            // than at the sides.
            p.drawRect(QRectF(r).adjusted(i, i + 2, -i - 1, -i - 1).toRect().adjusted(0, 0, 0, -1));
        }
        // The 33 px background leaves 33 - 2 * 13 = 7 pixels, columns and rows 13 to 19.
        const QRect panel = r.toRect().adjusted(margin, margin, -margin, -margin);
        p.fillRect(panel, color("clr_global_panel_bg"));
        if (title > 0) {
            p.fillRect(QRect(panel.left(), panel.top(), panel.width(), title), color("clr_panel_bg"));
            // The divider is the last row of the band and counts towards title. In the 56 px high
            // image the band covers rows 13 to 36 and the line is row 36.
            p.fillRect(QRect(panel.left(), panel.top() + title - 1, panel.width(), 1), color("clr_border_default"));
        }
        p.setPen(color("clr_menu_border"));
        p.setBrush(Qt::NoBrush);
        // One pixel smaller because drawRect() outlines reach one pixel beyond the given size; the
        // rim then lands on the panel's own outer pixels. Drawing it after the fills keeps the
        // title band from covering it.
        p.drawRect(panel.adjusted(0, 0, -1, -1));
    });
}

Image messageTip(const QColor& fill, const QColor& rim)
{
    return single(65, 38, [&](QPainter& p, const QRectF& r) {
        p.setPen(QPen(rim, 1));
        p.setBrush(fill);
        p.drawRoundedRect(hairline(r), 4, 4);
    });
}

// --- the table of images -----------------------------------------------------

void addButtons(QHash<QString, Image>& images)
{
    {
        const QColor fill[4] = {color("clr_btn_normal_normal"), color("clr_btn_normal_hover"),
                                color("clr_btn_normal_press"), color("clr_btn_normal_disable")};
        const QColor rim[4] = {QColor(0x40, 0x47, 0x54), QColor(0x4c, 0x55, 0x64), QColor(0x3a, 0x41, 0x4d),
                               QColor(0x2a, 0x2f, 0x38)};
        images.insert("img_btn_medium_normal", plateButton(37, 21, 3, fill, rim));
    }
    {
        // The secondary small button: an outline that fills on hover.
        const QColor fill[4] = {QColor(0, 0, 0, 0), color("clr_hover_bg"), QColor(0x22, 0x27, 0x2f),
                                QColor(0, 0, 0, 0)};
        // The first and last fills are fully transparent, so in those states this rim is all that
        // is visible of the button.
        const QColor rim[4] = {QColor(0x46, 0x4e, 0x5c), QColor(0x5a, 0x63, 0x72), QColor(0x46, 0x4e, 0x5c),
                               QColor(0x2a, 0x2f, 0x38)};
        images.insert("img_btn_small_nonormal", plateButton(72, 24, 3, fill, rim)); // the theme's small-button size
    }
    images.insert("img_btn_small_lite", typedButton("clr_small_btn_lite_normal", "clr_small_btn_lite_hover",
                                                    "clr_small_btn_lite_press", "clr_small_btn_lite_disable"));
    images.insert("img_btn_small_normal", typedButton("clr_small_btn_normal_normal", "clr_small_btn_normal_hover",
                                                      "clr_small_btn_normal_press", "clr_small_btn_normal_disable"));
    images.insert("img_btn_small_warning", typedButton("clr_small_btn_warning_normal", "clr_small_btn_warning_hover",
                                                       "clr_small_btn_warning_press", "clr_small_btn_warning_disable"));
    images.insert("img_btn_small_critical",
                  typedButton("clr_small_btn_critical_normal", "clr_small_btn_critical_hover",
                              "clr_small_btn_critical_press", "clr_small_btn_critical_disable"));

    // OK and Cancel of the pop-ups: cut at 1 and 3, so a 4 x 4 cell of rim and flat fill.
    auto tiny = [](const QColor (&fill)[4], const QColor (&rim)[4]) {
        return strip(4, 4, 4, [&](QPainter& p, const QRectF& r, int s) {
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(r, rim[s]);
            // The first fill covers the whole 4 x 4 cell, and this one replaces the 2 x 2 centre,
            // leaving a 1 px frame.
            p.fillRect(r.adjusted(1, 1, -1, -1), fill[s]);
        });
    };
    {
        const QColor fill[4] = {color("clr_btn_default_ok_normal"), color("clr_btn_default_ok_hover"),
                                color("clr_btn_default_ok_press"), color("clr_btn_default_ok_disable")};
        // Pressed and disabled rims equal their fills, so no frame shows in those states.
        const QColor rim[4] = {fill[0].lighter(112), fill[1].lighter(112), fill[2], fill[3]};
        images.insert("img_btn_positive", tiny(fill, rim));
    }
    {
        const QColor fill[4] = {color("clr_btn_default_cancel_normal"), color("clr_btn_default_cancel_hover"),
                                color("clr_btn_default_cancel_press"), color("clr_btn_default_cancel_disable")};
        const QColor rim[4] = {QColor(0x46, 0x4e, 0x5c), QColor(0x5a, 0x63, 0x72), QColor(0x3a, 0x41, 0x4d),
                               QColor(0x2a, 0x2f, 0x38)};
        images.insert("img_btn_negative", tiny(fill, rim));
    }

    // Title-bar buttons of floating panels and dialogs.
    images.insert("img_btn_float_dialog_close", strip(16, 16, 4, [](QPainter& p, const QRectF& r, int s) {
        // Paints its own plate because iconPlate() would use the neutral hover colours. The cross
        // turns white on the same two states.
        if (s == Hover || s == Pressed) {
            p.setPen(Qt::NoPen);
            p.setBrush(s == Hover ? color("clr_small_btn_critical_hover") : color("clr_small_btn_critical_press"));
            p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
        }
        cross(p, r.adjusted(4.5, 4.5, -4.5, -4.5), s == Hover || s == Pressed ? Qt::white : iconColor(s), 1.5);
    }));
    images.insert("img_btn_float_dialog_min", iconButton(16, [](QPainter& p, const QRectF& r, const QColor& c) {
        p.fillRect(QRectF(r.left() + 4, r.center().y() + 2, r.width() - 8, 1.5), c);
    }));
    images.insert("img_btn_float_dialog_max", iconButton(16, [](QPainter& p, const QRectF& r, const QColor& c) {
        p.setPen(QPen(c, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(4.5, 4.5, -4.5, -4.5));
    }));

    // Status bar zoom and the paging bar.
    images.insert("img_status_bar_zoom_out", iconButton(16, [](QPainter& p, const QRectF& r, const QColor& c) {
        p.setPen(QPen(c, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(2, 2, -2, -2));
        // The sign reaches 3 px from the centre plus 0.7 for the cap, and the ring's inner edge is
        // at 5.4, so a gap of 1.7 px remains.
        plusMinus(p, r.center(), 3, false, c, 1.4);
    }));
    images.insert("img_status_bar_zoom_in", iconButton(16, [](QPainter& p, const QRectF& r, const QColor& c) {
        p.setPen(QPen(c, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(r.adjusted(2, 2, -2, -2));
        plusMinus(p, r.center(), 3, true, c, 1.4);
    }));
    const auto page = [](Direction d, bool toEnd) {
        return iconButton(20, [=](QPainter& p, const QRectF& r, const QColor& c) {
            // The end variants move the arrow away from their bar so that the pair stays roughly
            // centred. For Left in a 20 px cell the centre goes from 10 to 11.5: the bar takes x 7
            // to 8.5 and the triangle 8.8 to 14.2.
            const QPointF centre = r.center() + QPointF(toEnd ? (d == Left ? 1.5 : -1.5) : 0, 0);
            triangle(p, centre, 4.5, d, c);
            if (toEnd) {
                // Any direction other than Left is treated as Right. The bar's height of 9 is
                // twice the triangle's half of 4.5, so both end level.
                const qreal x = d == Left ? centre.x() - 4.5 : centre.x() + 3.5;
                p.fillRect(QRectF(x, centre.y() - 4.5, 1.5, 9), c);
            }
        });
    };
    // The key with the trailing blank is an entry of its own with the same picture as the next
    // one. stateCount() lists both spellings too, so a change to one has to be made to the other.
    images.insert("vek_img_page_start ", page(Left, true));
    images.insert("vek_img_page_start", page(Left, true));
    images.insert("vek_img_page_up", page(Left, false));
    images.insert("vek_img_page_down", page(Right, false));
    images.insert("vek_img_page_end", page(Right, true));
    images.insert("vek_img_page_refersh", iconButton(20, [](QPainter& p, const QRectF& r, const QColor& c) {
        const QRectF arc = r.adjusted(5, 5, -5, -5);
        QPainterPath path;
        // arcTo() draws a line from the current position to the start of its arc. Moving there
        // first avoids a stray line from 0,0.
        path.arcMoveTo(arc, 60);
        // The sweep runs counter-clockwise from 60 to 340 degrees and leaves an 80 degree gap at
        // the right.
        path.arcTo(arc, 60, 280);
        strokePath(p, path, c, 1.5);
        QPointF tip;
        QPainterPath probe;
        // path now stands at the far end of the arc, so a second path is used to find the start
        // point. With a radius of 5 around (10, 10) that is about (12.5, 5.67), and the arrowhead
        // is built around it.
        probe.arcMoveTo(arc, 60);
        tip = probe.currentPosition();
        QPolygonF head;
        head << tip + QPointF(-3.5, -2.5) << tip + QPointF(1.5, -2.0) << tip + QPointF(-0.5, 2.5);
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        p.drawPolygon(head);
    }));
}

void addChecks(QHash<QString, Image>& images)
{
    images.insert("img_checkbox_uncheck", strip(14, 14, 4, [](QPainter& p, const QRectF& r, int s) {
        checkBox(p, r, false, s);
    }));
    images.insert("img_checkbox_check", strip(14, 14, 4, [](QPainter& p, const QRectF& r, int s) {
        checkBox(p, r, true, s);
    }));
    // The same looks one state per key, for the table's check cells.
    static const char* const suffix[4] = {"", "_hover", "_pressed", "_disable"};
    // s picks the key's suffix and is also the state given to checkBox(), so suffix has to keep
    // the State order: s = 2 stores the pressed look under img_chk_check_pressed.
    for (int s = 0; s < 4; ++s) {
        images.insert(QStringLiteral("img_chk_check") + QLatin1String(suffix[s]),
                      single(14, 14, [s](QPainter& p, const QRectF& r) { checkBox(p, r, true, s); }));
        images.insert(QStringLiteral("img_chk_uncheck") + QLatin1String(suffix[s]),
                      single(14, 14, [s](QPainter& p, const QRectF& r) { checkBox(p, r, false, s); }));
    }
    images.insert("img_radio_button_checked",
                  single(15, 15, [](QPainter& p, const QRectF& r) { radioButton(p, r, true, false); }));
    images.insert("img_radio_button_unchecked",
                  single(15, 15, [](QPainter& p, const QRectF& r) { radioButton(p, r, false, false); }));
    // The _d keys are the disabled looks. Radio buttons have one image per key and no hover or
    // pressed picture.
    images.insert("img_radio_button_checked_d",
                  single(15, 15, [](QPainter& p, const QRectF& r) { radioButton(p, r, true, true); }));
    images.insert("img_radio_button_unchecked_d",
                  single(15, 15, [](QPainter& p, const QRectF& r) { radioButton(p, r, false, true); }));
    images.insert("img_list_view_check", single(14, 14, [](QPainter& p, const QRectF& r) {
        checkMark(p, r.adjusted(1, 1, -1, -1), color("clr_text_link"), 1.8);
    }));
}

void addMenusAndCombos(QHash<QString, Image>& images)
{
    images.insert("img_menu_check", single(16, 16, [](QPainter& p, const QRectF& r) {
        checkMark(p, r.adjusted(2, 2, -2, -2), color("clr_text_standard"), 1.7);
    }));
    images.insert("img_menu_arrow", single(16, 16, [](QPainter& p, const QRectF& r) {
        chevron(p, r.center(), 3.5, Right, color("clr_text_light_default"), 1.5);
    }));
    images.insert("img_combo_dropdown_normal", single(20, 20, [](QPainter& p, const QRectF& r) {
        chevron(p, r.center(), 3.5, Down, color("clr_text_light_default"), 1.5);
    }));
    images.insert("img_combo_dropdown_hover", single(20, 20, [](QPainter& p, const QRectF& r) {
        chevron(p, r.center(), 3.5, Down, color("clr_global_white"), 1.6);
    }));
    // The on state differs in direction as well as colour: its arrow points up.
    images.insert("img_combo_dropdown_on", single(20, 20, [](QPainter& p, const QRectF& r) {
        chevron(p, r.center(), 3.5, Up, color("clr_text_link"), 1.6);
    }));
    // Spin box arrows and tree branch marks of the style sheets.
    images.insert("img_spin_up", single(9, 6, [](QPainter& p, const QRectF& r) {
        // Tightly fitted: around (4.5, 3) the chevron spans 1.5 to 7.5 by 1.5 to 4.5, and the
        // round 1.4 px stroke widens that to 0.8 to 8.2 by 0.8 to 5.2 in a 9 x 6 cell.
        chevron(p, r.center(), 3, Up, color("clr_text_light_default"), 1.4);
    }));
    images.insert("img_spin_down", single(9, 6, [](QPainter& p, const QRectF& r) {
        chevron(p, r.center(), 3, Down, color("clr_text_light_default"), 1.4);
    }));
    images.insert("img_tree_branch_closed", single(16, 16, [](QPainter& p, const QRectF& r) {
        triangle(p, r.center(), 3.5, Right, color("clr_text_light_default"));
    }));
    images.insert("img_tree_branch_open", single(16, 16, [](QPainter& p, const QRectF& r) {
        triangle(p, r.center(), 3.5, Down, color("clr_text_light_default"));
    }));
    images.insert("img_toolbar_seperator", single(2, 18, [](QPainter& p, const QRectF& r) {
        // Two 1 px columns side by side form a groove, the first one using a fixed colour. Both
        // stop 2 px short of the top and bottom, so 14 of the 18 rows are painted.
        p.fillRect(QRectF(0, r.top() + 2, 1, r.height() - 4), QColor(0x0b, 0x0d, 0x10));
        p.fillRect(QRectF(1, r.top() + 2, 1, r.height() - 4), color("clr_border_default"));
    }));
}

void addScrollBarsAndSliders(QHash<QString, Image>& images)
{
    // Cut at 2 and 4 both ways: 2 px corners around a flat centre.
    images.insert("img_scrollbar_background", single(6, 6, [](QPainter& p, const QRectF& r) {
        p.fillRect(r, color("clr_scrollbar_background"));
    }));
    images.insert("img_scrollbar_slider", single(6, 6, [](QPainter& p, const QRectF& r) {
        p.setPen(Qt::NoPen);
        p.setBrush(color("clr_scrollbar_slider"));
        // The radius equals the 2 px corner of the cut. A larger one would run into the middle
        // part and be distorted when that is stretched.
        p.drawRoundedRect(r, 2, 2);
    }));
    // Track and fill: flat bars with 1 px ends, so any of the cuts the slider uses works.
    images.insert("img_money_transfer_slider_bg", single(150, 8, [](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(r, color("clr_border_default"));
        p.fillRect(r.adjusted(1, 1, -1, -1), QColor(0x24, 0x29, 0x31));
    }));
    images.insert("img_money_transfer_slider_progress", single(150, 8, [](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(r, color("clr_btn_default_ok_press"));
        p.fillRect(r.adjusted(1, 1, -1, -1), color("clr_btn_default_ok_normal"));
    }));
    images.insert("img_money_transfer_slider_slider", single(14, 14, [](QPainter& p, const QRectF& r) {
        p.setPen(QPen(color("clr_btn_default_ok_normal"), 2));
        p.setBrush(color("clr_text_standard"));
        // The outline lies at 1.5 to 12.5, and half of the 2 px pen takes it to 0.5 and 13.5,
        // inside the 14 px cell.
        p.drawEllipse(r.adjusted(1.5, 1.5, -1.5, -1.5));
    }));
    // The value bubble: an amber label with a pointer in its bottom 5 px.
    images.insert("img_money_transfer_slider_indicator", single(36, 22, [](QPainter& p, const QRectF& r) {
        const QColor amber = color("clr_small_btn_warning_normal");
        p.setPen(Qt::NoPen);
        p.setBrush(amber);
        // The body ends at y 17 while the pointer's base is at 16.5. This half pixel of overlap
        // avoids a visible seam between the two antialiased edges; the tip is at 21.5.
        p.drawRoundedRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, r.height() - 5.5), 3, 3);
        QPolygonF pointer;
        pointer << QPointF(r.center().x() - 4, r.bottom() - 5.5) << QPointF(r.center().x() + 4, r.bottom() - 5.5)
                << QPointF(r.center().x(), r.bottom() - 0.5);
        p.drawPolygon(pointer);
    }));
}

void addTableParts(QHash<QString, Image>& images)
{
    const auto sortArrow = [](Direction d) {
        return strip(10, 10, 4, [d](QPainter& p, const QRectF& r, int s) {
            const QColor c = pick(s, color("clr_small_btn_warning_normal"), color("clr_small_btn_warning_hover"),
                                  color("clr_small_btn_warning_press"), color("clr_text_disabled"));
            // With half 3.5 the arrow takes 7 x 4.2 of the 10 px cell, leaving at least 1.5 px on
            // each side.
            triangle(p, r.center(), 3.5, d, c);
        });
    };
    images.insert("img_table_sort_ascending", sortArrow(Up));
    images.insert("img_table_sort_descending", sortArrow(Down));

    images.insert("img_table_header_menu_btn", strip(12, 12, 4, [](QPainter& p, const QRectF& r, int s) {
        iconPlate(p, r, s);
        const QColor c = iconColor(s);
        // Three bars at y 3.5, 6 and 8.5, each 1.2 high and running from x 3 to 9.
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRectF(r.left() + 3, r.top() + 3.5 + i * 2.5, r.width() - 6, 1.2), c);
    }));

    // The filter tip at the right end of a header cell: a tab with a funnel.
    images.insert("img_table_tool_widget", single(15, 19, [](QPainter& p, const QRectF& r) {
        QPainterPath tab;
        tab.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
        p.setPen(QPen(QColor(0x46, 0x4e, 0x5c), 1));
        p.setBrush(QColor(0x2c, 0x33, 0x3f));
        p.drawPath(tab);
        QPolygonF funnel;
        const qreal cx = r.center().x();
        // The y values are absolute, which works because a cell's rectangle starts at 0. The spout
        // ends at 14 on the right and 13 on the left, giving it a slanted tip.
        funnel << QPointF(cx - 4.5, 6) << QPointF(cx + 4.5, 6) << QPointF(cx + 1.2, 10) << QPointF(cx + 1.2, 14)
               << QPointF(cx - 1.2, 13) << QPointF(cx - 1.2, 10);
        p.setPen(Qt::NoPen);
        p.setBrush(color("clr_small_btn_warning_normal"));
        p.drawPolygon(funnel);
    }));

    const auto lockButton = [](bool closed) {
        return iconButton(16, [closed](QPainter& p, const QRectF& r, const QColor& c) {
            padlock(p, r.adjusted(1, 1, -1, -1), closed, c);
        });
    };
    // The lock keys carry the open padlock and the unlock keys the closed one. Swapping them to
    // match the key names would show a locked column as open.
    images.insert("img_column_header_lock", lockButton(false));
    images.insert("img_column_header_unlock", strip(16, 16, 4, [](QPainter& p, const QRectF& r, int s) {
        // Shown while the column is locked: the closed padlock in amber.
        iconPlate(p, r, s);
        // The padlock stays amber on hover and press, where only the plate behind it changes. This
        // is why iconButton(), which recolours the glyph per state, is not used.
        padlock(p, r.adjusted(1, 1, -1, -1), true,
                s == Disabled ? color("clr_text_disabled") : color("clr_small_btn_warning_normal"));
    }));
    images.insert("img_column_header_hide", iconButton(16, [](QPainter& p, const QRectF& r, const QColor& c) {
        eyeSlash(p, r, c);
    }));
    images.insert("img_btn_table_column_setting_lock", lockButton(false));
    images.insert("img_btn_table_column_setting_unlock", strip(16, 16, 4, [](QPainter& p, const QRectF& r, int s) {
        iconPlate(p, r, s);
        padlock(p, r.adjusted(1, 1, -1, -1), true,
                s == Disabled ? color("clr_text_disabled") : color("clr_small_btn_warning_normal"));
    }));

    images.insert("img_table_column_setting_drag", single(10, 14, [](QPainter& p, const QRectF& r) {
        p.setPen(Qt::NoPen);
        p.setBrush(color("clr_text_hint"));
        // Dot centres fall on x 3 and 7 and y 3, 7 and 11, which centres the grip in the 10 x 14
        // cell.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 2; ++col)
                p.drawEllipse(QPointF(r.left() + 3 + col * 4, r.top() + 3 + row * 4), 1.1, 1.1);
    }));
    // Cut at x 10 and 17, y 1 and 6: a flat row with a 1 px line at the bottom.
    images.insert("img_table_column_setting_row", single(27, 7, [](QPainter& p, const QRectF& r) {
        p.fillRect(r, color("clr_panel_bg"));
        // QRectF::bottom() is top plus height, 7 here, so the line fills row 6. The integer QRect
        // would answer 6 and need a different offset.
        p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), color("clr_table_split_line"));
    }));
    // Chooser rows, cut at 2 and 18: locked rows carry an amber tint.
    const auto chooserRow = [](bool locked) {
        return strip(20, 20, 4, [locked](QPainter& p, const QRectF& r, int s) {
            QColor fill = pick(s, color("clr_global_panel_bg"), color("clr_hover_bg"), QColor(0x2c, 0x33, 0x3f),
                               color("clr_global_bg"));
            // Replaces the whole set of fills, so the tint still differs in each of the four
            // states.
            if (locked)
                fill = pick(s, QColor(0x2a, 0x26, 0x1c), QColor(0x36, 0x30, 0x20), QColor(0x40, 0x38, 0x22),
                            QColor(0x20, 0x1e, 0x19));
            p.setRenderHint(QPainter::Antialiasing, false);
            p.fillRect(r, fill);
            p.fillRect(QRectF(r.left(), r.bottom() - 1, r.width(), 1), color("clr_table_split_line"));
            // The mark is as wide as the left cut, so it keeps its 2 px when the middle of the row
            // is stretched. Disabled locked rows show the tint alone.
            if (locked && s != Disabled)
                p.fillRect(QRectF(r.left(), r.top(), 2, r.height()), color("clr_small_btn_warning_normal"));
        });
    };
    images.insert("img_table_custom_column_item_locked", chooserRow(true));
    images.insert("img_table_custom_column_item_unlocked", chooserRow(false));

    // Cut at 1 and 4 both ways: a 1 px rim around a flat fill.
    images.insert("img_table_tip", single(5, 5, [](QPainter& p, const QRectF& r) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(r, color("clr_menu_border"));
        p.fillRect(r.adjusted(1, 1, -1, -1), color("clr_menu_bg"));
    }));
    // Cut at x 7 and 113, y 0 and 1: a line that fades in and out over 7 px.
    images.insert("img_table_filter_widget_seperator", single(120, 1, [](QPainter& p, const QRectF& r) {
        QLinearGradient g(r.topLeft(), r.topRight());
        const QColor line = color("clr_border_default");
        // The end stops use the line's own colour at zero alpha, so only the opacity changes along
        // the fade. Between x 7 and 113 the colour is constant, and stretching that part leaves no
        // visible trace.
        g.setColorAt(0, withAlpha(line, 0));
        g.setColorAt(7.0 / 120, line);
        g.setColorAt(113.0 / 120, line);
        g.setColorAt(1, withAlpha(line, 0));
        p.fillRect(r, g);
    }));
}

void addPanels(QHash<QString, Image>& images)
{
    images.insert("img_float_widget_bg", floatingPanel(33, 33, 13, 0));
    images.insert("img_float_widget_bg_h", floatingPanel(33, 56, 13, 24));
    images.insert("img_message_tip_bg", messageTip(QColor(0x20, 0x24, 0x2c), color("clr_menu_border")));
    images.insert("img_message_tip_login_bg", messageTip(QColor(0xff, 0xf4, 0xd6), color("clr_small_btn_warning_normal")));
    // Cut at x 2 and 47, y 25 and 47: a title band above the body, 2 px rounded rim.
    images.insert("img_groupbox_bg", single(49, 49, [](QPainter& p, const QRectF& r) {
        QPainterPath outline;
        outline.addRoundedRect(hairline(r), 2, 2);
        p.setPen(Qt::NoPen);
        p.setBrush(color("clr_global_panel_bg"));
        p.drawPath(outline);
        p.save();
        // Without the clip the square band would paint over the rounded top corners.
        p.setClipPath(outline);
        p.fillRect(QRectF(r.left(), r.top(), r.width(), 25), color("clr_panel_bg"));
        // Row 24 is the last of the 25 px title band, so the divider stays in the top slice and is
        // not stretched with the body.
        p.fillRect(QRectF(r.left(), 24, r.width(), 1), color("clr_border_default"));
        // Drops the clip before the rim is stroked; with it still set, the outer half of the 1 px
        // line would be cut away.
        p.restore();
        p.setPen(QPen(color("clr_border_default"), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(outline);
    }));
    // The search box: cut at x 3 and 24, y 3 and 18.
    images.insert("img_text_filter_edit_bg", single(27, 21, [](QPainter& p, const QRectF& r) {
        p.setPen(QPen(color("clr_lineedit_border"), 1));
        p.setBrush(color("clr_lineedit_bg"));
        p.drawRoundedRect(hairline(r), 2.5, 2.5);
    }));
    images.insert("img_text_filter_edit_btn_search", iconButton(16, [](QPainter& p, const QRectF& r, const QColor& c) {
        magnifier(p, r.adjusted(1, 1, -1, -1), c);
    }));
}

void addMenuIcons(QHash<QString, Image>& images)
{
    const QColor c = color("clr_text_light_default");
    images.insert("ry_img_all_select", single(16, 16, [c](QPainter& p, const QRectF& r) {
        p.setPen(QPen(c, 1, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(2.5, 2.5, -2.5, -2.5));
        // The tick's area runs from 4 to 12, inside the dashed frame at 2.5 to 13.5.
        checkMark(p, r.adjusted(4, 4, -4, -4), color("clr_text_link"), 1.5);
    }));
    images.insert("ry_img_copy", single(16, 16, [c](QPainter& p, const QRectF& r) {
        p.setPen(QPen(c, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(r.left() + 2.5, r.top() + 2.5, 8, 9), 1, 1);
        // The front sheet is filled so that it hides the lines of the one behind it. The fill is
        // the menu background colour, so the icon blends in on a menu but would show a patch on
        // other backgrounds.
        p.setBrush(color("clr_menu_bg"));
        p.drawRoundedRect(QRectF(r.left() + 5.5, r.top() + 5.5, 8, 9), 1, 1);
    }));
    images.insert("ry_img_index_import_file", single(16, 16, [c](QPainter& p, const QRectF& r) {
        // A sheet being wiped: the output edit's "clear".
        QPolygonF sheet;
        sheet << QPointF(r.left() + 3.5, r.top() + 2.5) << QPointF(r.left() + 9.5, r.top() + 2.5)
              << QPointF(r.left() + 12.5, r.top() + 5.5) << QPointF(r.left() + 12.5, r.top() + 13.5)
              << QPointF(r.left() + 3.5, r.top() + 13.5);
        p.setPen(QPen(c, 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPolygon(sheet);
        // The 4 px cross is centred on (8, 9), in the middle of the sheet's width and below its
        // cut corner.
        cross(p, QRectF(r.left() + 6, r.top() + 7, 4, 4), color("clr_small_btn_critical_hover"), 1.4);
    }));
}

} // namespace

QHash<QString, Image> drawAll()
{
    // The groups use different keys, so their order does not matter; a key inserted twice would
    // silently keep the later image. Nothing is cached here, and each call paints the whole set
    // again.
    QHash<QString, Image> images;
    addButtons(images);
    addChecks(images);
    addMenusAndCombos(images);
    addScrollBarsAndSliders(images);
    addTableParts(images);
    addPanels(images);
    addMenuIcons(images);
    return images;
}

int stateCount(const QString& key)
{
    // Fixed by the widgets that use the keys; kept apart from the painting so a
    // pixmap set from outside is cut into the same states.
    static const QHash<QString, int> counts = [] {
        // Built once, on the first call, and constant afterwards.
        QHash<QString, int> table;
        for (const char* key : {"img_btn_medium_normal", "img_btn_small_nonormal", "img_btn_small_lite",
                                "img_btn_small_normal", "img_btn_small_warning", "img_btn_small_critical",
                                "img_btn_positive", "img_btn_negative", "img_btn_float_dialog_close",
                                "img_btn_float_dialog_min", "img_btn_float_dialog_max", "img_status_bar_zoom_out",
                                "img_status_bar_zoom_in", "vek_img_page_start ", "vek_img_page_start",
                                "vek_img_page_up", "vek_img_page_down", "vek_img_page_end", "vek_img_page_refersh",
                                "img_checkbox_uncheck", "img_checkbox_check", "img_table_sort_ascending",
                                "img_table_sort_descending", "img_table_header_menu_btn", "img_column_header_lock",
                                "img_column_header_unlock", "img_column_header_hide",
                                "img_btn_table_column_setting_lock", "img_btn_table_column_setting_unlock",
                                "img_table_custom_column_item_locked", "img_table_custom_column_item_unlocked",
                                "img_text_filter_edit_btn_search"})
            table.insert(QLatin1String(key), 4);
        return table;
    }();
    // A key that is not listed counts as a single image. A new strip with four states therefore
    // has to be entered above as well, or this answers 1 for it although its pixmap holds four
    // cells.
    return counts.value(key, 1);
}

} // namespace LumaretImages
} // namespace UW
