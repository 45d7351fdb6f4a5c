/*
 * Gives a frameless dialog its own background, moving and resizing. Mouse moves without a running
 * drag go to hoverTest, which leaves the border bits under the pointer in m_eBorder. A press reads
 * those bits: non-zero starts a resize, otherwise a press in the title area starts a move. Further
 * moves carry out the drag, and the release clears the whole state.
 */
#include "CCustomDialog.h"

#include <QMouseEvent>
#include <QPainter>

#include "CJiuGongImage.h"
#include "CLumaret.h"
#include "WindowCompositing.h"

namespace UW {

CCustomDialog::CCustomDialog(int borderMargin, int titleHeight, const char* bgImage, int cutX1, int cutX2, int cutY1,
                             int cutY2, QWidget* parent)
    : CBaseDialog(QString(), QString(), parent, Qt::Tool | Qt::FramelessWindowHint)
    , m_szBgImage(bgImage)
    , m_nTitleHeight(titleHeight)
    , m_nBorderMargin(borderMargin)
    , m_bMoving(false)
    , m_bResizing(false)
    , m_eBorder(0)
    , m_pBgImage(new CJiuGongImage(true, QString::fromUtf8(bgImage), cutX1, cutX2, cutY1, cutY2))
    , m_bDragAnyWhere(false)
    , m_bOpaqueMargin(false)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Closing only hides the dialog; it can be shown again and must be deleted by its owner or
    // parent.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
    // Hover moves must arrive without a pressed button for the border cursors.
    setMouseTracking(true);
}

CCustomDialog::~CCustomDialog() = default;

QRect CCustomDialog::getMaskRect()
{
    const int m = m_nBorderMargin;
    // With margin 5 and title height 30, a dialog of 400 by 300 has its content at (5, 35), 390
    // wide and 260 high.
    return QRect(m, m + m_nTitleHeight, width() - 2 * m, height() - 2 * m - m_nTitleHeight);
}

void CCustomDialog::getTitleRect(QRect* out) const
{
    if (!out)
        return;
    if (m_bDragAnyWhere) {
        *out = rect();
        return;
    }
    // A QRect built from two points includes both, hence the -1: in the same dialog the strip runs
    // from (5, 5) to (394, 34), which is 390 by 30.
    const int m = m_nBorderMargin;
    *out = QRect(QPoint(m, m), QPoint(width() - m - 1, m + m_nTitleHeight - 1));
}

bool CCustomDialog::testRect(const QRect& zone, QPoint pos, EBorder border, Qt::CursorShape cursor)
{
    const bool fixedWidth = minimumWidth() == maximumWidth();
    const bool fixedHeight = minimumHeight() == maximumHeight();
    // A border is refused if it would change a fixed dimension. A corner carries two bits, so
    // fixing either width or height rules it out.
    const bool refused = ((border & (BD_LEFT | BD_RIGHT)) && fixedWidth)
        || ((border & (BD_TOP | BD_BOTTOM)) && fixedHeight) || !zone.contains(pos, false);
    if (refused) {
        // Each refusal resets cursor and bits, so a pointer that hits none of the zones ends with
        // the arrow and m_eBorder at 0.
        setCursor(Qt::ArrowCursor);
        m_eBorder = 0;
        return false;
    }
    m_eBorder = border;
    setCursor(cursor);
    return true;
}

void CCustomDialog::hoverTest(const QPoint& pos)
{
    // The grip reaches 3 pixels further in than the margin: a margin of 5 gives zones 8 deep.
    const int z = m_nBorderMargin + 3;
    const int w = width();
    const int h = height();
    struct Zone
    {
        QRect rect;
        int border;
        Qt::CursorShape cursor;
    };
    // The first hit wins, and the corners stand first because the right strip reaches down into
    // the bottom right corner.
    const Zone zones[] = {
        {QRect(0, 0, z, z), BD_TOP | BD_LEFT, Qt::SizeFDiagCursor},
        {QRect(w - z, 0, z, z), BD_TOP | BD_RIGHT, Qt::SizeBDiagCursor},
        {QRect(0, h - z, z, z), BD_BOTTOM | BD_LEFT, Qt::SizeBDiagCursor},
        {QRect(w - z, h - z, z, z), BD_BOTTOM | BD_RIGHT, Qt::SizeFDiagCursor},
        {QRect(0, z, z, h - 2 * z), BD_LEFT, Qt::SizeHorCursor},
        {QRect(w - z, z, z, h - z - 2), BD_RIGHT, Qt::SizeHorCursor},
        {QRect(z, 0, w - 2 * z, z), BD_TOP, Qt::SizeVerCursor},
        {QRect(z, h - z, w - 2 * z, z), BD_BOTTOM, Qt::SizeVerCursor},
    };
    for (const Zone& zone : zones) {
        if (testRect(zone.rect, pos, EBorder(zone.border), zone.cursor))
            return;
    }
}

void CCustomDialog::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    if (m_eBorder != 0) {
        m_bResizing = true;
        // Kept in global coordinates, since dragging the left or top edge moves the dialog's own
        // origin.
        m_resizePressPos = mapToGlobal(event->pos());
        m_resizeStartGeometry = geometry();
        return;
    }
    QRect title;
    getTitleRect(&title);
    if (title.contains(event->pos())) {
        m_bMoving = true;
        m_movePressPos = event->pos();
    }
}

void CCustomDialog::resizeTo(const QPoint& globalPos)
{
    if (globalPos == m_resizePressPos)
        return;
    // Distances count from the press and are added to the starting edges, so single steps do not
    // add up errors.
    const int dx = globalPos.x() - m_resizePressPos.x();
    const int dy = globalPos.y() - m_resizePressPos.y();
    // Edges not being dragged keep their current place. With the right edge at 499 and a minimum
    // width of 200, the left edge stops at 499 - 200 + 1 = 300.
    QRect g = geometry();
    // Dragging the left or top edge stops at the minimum size with the
    // opposite edge unmoved; Qt applies the limits on the other two sides.
    if (m_eBorder & BD_LEFT)
        g.setLeft(qMin(m_resizeStartGeometry.left() + dx, g.right() - minimumWidth() + 1));
    else if (m_eBorder & BD_RIGHT)
        g.setRight(m_resizeStartGeometry.right() + dx);
    if (m_eBorder & BD_TOP)
        g.setTop(qMin(m_resizeStartGeometry.top() + dy, g.bottom() - minimumHeight() + 1));
    else if (m_eBorder & BD_BOTTOM)
        g.setBottom(m_resizeStartGeometry.bottom() + dy);
    setGeometry(g);
}

void CCustomDialog::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
    // hoverTest is left out during a drag, so the chosen border stays the same even when the
    // pointer runs ahead of the edge.
    if (m_bResizing) {
        resizeTo(event->globalPos());
    } else if (m_bMoving) {
        // Positions are local to the dialog, which follows the pointer. Pressed at (50, 10) and
        // now at (53, 10), it moves 3 to the right, and the pointer is back at (50, 10) inside it.
        if (event->pos() != m_movePressPos)
            move(pos() + event->pos() - m_movePressPos);
    } else {
        hoverTest(event->pos());
    }
}

void CCustomDialog::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    m_bResizing = false;
    m_bMoving = false;
    m_movePressPos = QPoint(0, 0);
    m_resizePressPos = QPoint(0, 0);
    // Without this, a press before the next hover move would start another resize.
    m_eBorder = 0;
}

void CCustomDialog::showEvent(QShowEvent* event)
{
    // Asked anew on each show, so a compositor that was started or stopped in between counts from
    // the next show on.
    m_bOpaqueMargin = !Kestrel::windowSystemComposes();
    CBaseDialog::showEvent(event);
}

void CCustomDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Without a compositor transparent pixels turn black: the shadow margin
    // is laid over the panels' colour, what a pop-up mostly stands on.
    if (m_bOpaqueMargin)
        painter.fillRect(rect(), lumaret()->getColorValue(QStringLiteral("clr_global_panel_bg")));
    // Drawn last, so the image lies over the colour fill.
    m_pBgImage->drawImage(&painter, rect());
}

} // namespace UW
