/*
 * Draws one header column and sorts its mouse input into button clicks, moves for the edge zones
 * and events from its child widgets. Both constructors run initCell, which makes the tip and tool
 * widgets hidden; the menu button is created later by setColumnSetIconShow. The setters for width,
 * height and border go through resetSize, and the resize event that follows puts the children back
 * at the right edge. Events from the children reach handleEvent, which turns some into events
 * carrying this column's id, swallows others and leaves the remainder to the button base.
 */
#include "CBaseTableHeaderCell.h"

#include <QMouseEvent>
#include <QPainter>

#include "BaseTableDebugLog_p.h"
#include "CBaseTableHeaderCellTipWidget.h"
#include "CBaseTableHeaderCellToolWidget.h"
#include "CLumaret.h"
#include "CNStateGridImage.h"
#include "EventTypes.h"
#include "TableLines_p.h"

namespace UW {

namespace {
const int kLogSwitchCell = 9;
const int kMenuButtonSize = 12;
} // namespace

CBaseTableHeaderCell::CBaseTableHeaderCell(QString image, int columnID, int left, int top, int right, int bottom,
                                           QWidget* parent)
    : CPushButton(std::move(image), columnID, left, right, top, bottom, parent)
{
    initCell();
}

CBaseTableHeaderCell::CBaseTableHeaderCell(QString image, int columnID, QWidget* parent)
    : CPushButton(std::move(image), columnID, parent)
{
    initCell();
    setTextMargin(3, 0, 3, 0);
}

CBaseTableHeaderCell::~CBaseTableHeaderCell() = default;

// Runs after the base constructor, because the child widgets are given m_nID. The plain fields are
// set first, so nothing reads them uninitialised while the children are created.
void CBaseTableHeaderCell::initCell()
{
    m_bCellVisible = true;
    m_bCellFilterable = false;
    m_bFilteredStyle = false;
    m_bShowMenuButton = false;
    m_bColListVisible = true;
    m_szSplitLineColorKey = nullptr;
    m_nHeaderHeight = 30;
    m_nCellWidth = 100;
    m_nSplitLineWidth = 1;
    m_flag = BTF_DEFAULT;
    m_pMenuButton = nullptr;
    m_pTipWidget = new CBaseTableHeaderCellTipWidget(m_nID, this);
    m_pTipWidget->hide();
    m_pToolWidget = new CBaseTableHeaderCellToolWidget(m_nID, this);
    m_pToolWidget->hide();
    setFocusPolicy(Qt::NoFocus);
}

bool CBaseTableHeaderCell::cellVisible() const
{
    if (BaseTableDebugLog::fileOn(kLogSwitchCell))
        BaseTableDebugLog::fileLine(kLogSwitchCell,
                                    QString::asprintf("UW::CBaseTableHeaderCell::cellVisible this=%p, bVisible=%d",
                                                      static_cast<const void*>(this), int(m_bCellVisible)));
    return m_bCellVisible;
}

// The flag is kept apart from the widget's own visibility: isVisible() is also false while a
// parent is hidden, but cellVisible() still tells whether the column is meant to be shown.
void CBaseTableHeaderCell::setCellVisible(bool visible)
{
    m_bCellVisible = visible;
    setVisible(visible);
}

bool CBaseTableHeaderCell::cellLocked() const
{
    return m_pToolWidget && m_pToolWidget->currentlyLocked();
}

void CBaseTableHeaderCell::setCellLocked(bool locked)
{
    if (m_pToolWidget)
        m_pToolWidget->setCurrentlyLocked(locked);
    // Locked cells stay on top while the others scroll under them.
    if (locked)
        raise();
    else
        lower();
}

void CBaseTableHeaderCell::setCellFilteredStyle(bool filtered)
{
    if (!m_pTipWidget)
        return;
    // leaveEvent reads this flag, so a filtered column keeps its tip on screen after the mouse has
    // gone.
    m_bFilteredStyle = filtered;
    update();
    m_pTipWidget->setFilteredStyle(filtered);
    m_pTipWidget->setVisible(filtered);
}

void CBaseTableHeaderCell::setCellWidth(int width)
{
    m_nCellWidth = width;
    resetSize();
}

void CBaseTableHeaderCell::setHeaderHeight(int height)
{
    m_nHeaderHeight = height;
    resetSize();
}

void CBaseTableHeaderCell::setSplitLine(const char* colorKey, int width)
{
    m_szSplitLineColorKey = colorKey;
    m_nSplitLineWidth = width;
    // Resizing to an unchanged size triggers no repaint, so a change of colour alone needs the
    // update() below.
    resetSize();
    update();
}

void CBaseTableHeaderCell::setColumnSetIconShow()
{
    // The button is created once; later calls only set the flag again. It stays hidden until
    // enterEvent shows it. In a cell 32 high it sits at y = (32 - 12) / 2 = 10.
    if (!m_pMenuButton) {
        m_pMenuButton = new CPushButton(QStringLiteral("img_table_header_menu_btn"), m_nID, this);
        m_pMenuButton->setFixedSize(kMenuButtonSize, kMenuButtonSize);
        m_pMenuButton->move(width() - kMenuButtonSize, (height() - kMenuButtonSize) / 2);
        m_pMenuButton->hide();
    }
    m_bShowMenuButton = true;
}

void CBaseTableHeaderCell::setFlag(EBaseTableFlags flag)
{
    m_flag = flag;
    if (m_pToolWidget)
        m_pToolWidget->setFlag(flag);
    if (m_pTipWidget)
        m_pTipWidget->setFlag(flag);
    if (flag.testFlag(BTF_FIXED_FONT))
        setTextFontKey("fnt_default_normal_fix");
}

void CBaseTableHeaderCell::setFontSize(int, bool) {}

// The tip starts below the top border, so it does not cover that line.
void CBaseTableHeaderCell::moveTipWidget(QSize size)
{
    if (m_pTipWidget)
        m_pTipWidget->move(size.width() - m_pTipWidget->width(), m_nSplitLineWidth);
}

void CBaseTableHeaderCell::moveToolWidget(QSize size)
{
    if (m_pToolWidget)
        m_pToolWidget->move(size.width() - m_pToolWidget->width(), 0);
}

// Content width plus margin and border on both sides. With a content width of 100, a margin of 4
// and a border of 1, the cell is 100 + 2 * (4 + 1) = 110 wide.
int CBaseTableHeaderCell::realWidth() const
{
    return m_nCellWidth + 2 * (lumaret()->getSize(QStringLiteral("siz_table_cell_border_margin")) + m_nSplitLineWidth);
}

void CBaseTableHeaderCell::resetSize()
{
    resize(realWidth(), m_nHeaderHeight + 2 * m_nSplitLineWidth);
}

// Returning true ends the event here. The data pointer is used below to recognise the menu button
// as sender; it is compared as a QWidget address, since an object with several base classes can
// have more than one address.
bool CBaseTableHeaderCell::handleEvent(int type, int id, int value, QString text, void* data)
{
    switch (type) {
    case EVT_PUSH_BUTTON_MOUSEDOWN:
        if (m_bShowMenuButton && m_pMenuButton)
            deliverEvent(EVT_HEADER_CELL_MENU_PRESSED, m_nID, 0, QString(), nullptr);
        return true;
    case EVT_HEADER_FILTER_TIP_PRESSED:
        if (m_flag.testFlag(BTF_FILTER_TIP_CLICK)) {
            QRect global(mapToGlobal(QPoint(0, 0)), size());
            // The rectangle is the whole cell in screen coordinates. It is a local variable, so a
            // receiver must copy it if it needs it after the call.
            deliverEvent(EVT_TABLE_SHOW_FILTER_MENU, m_nID, 0, QString(), &global);
        }
        return true;
    default:
        break;
    }
    // The rest of the menu button's traffic (hover, click, release) would
    // reach the header as if the cell itself had been clicked and sort it.
    if (m_pMenuButton && data == static_cast<QWidget*>(m_pMenuButton) && type >= EVT_PUSH_BUTTON_MOUSEDOWN
        && type <= EVT_PUSH_BUTTON_FOCUS_OUT)
        return true;
    return CPushButton::handleEvent(type, id, value, text, data);
}

// An ignored mouse event goes on to the parent widget, which is how the header gets to see presses
// in the edge zone. In a cell 110 wide the zone is x <= 8 and x >= 102; a cell of 17 pixels or
// fewer is edge zone throughout.
void CBaseTableHeaderCell::mousePressEvent(QMouseEvent* event)
{
    if (inEdgeZone(event->x())) {
        event->ignore();
        return;
    }
    CPushButton::mousePressEvent(event);
}

void CBaseTableHeaderCell::mouseMoveEvent(QMouseEvent* event)
{
    // A pressed cell keeps getting its moves even in the edge zone, so a press that wanders there
    // is not cut off.
    if (inEdgeZone(event->x()) && m_eStatus != PBS_PRESSED) {
        // The base gets a made-up leave so that it reacts as if the mouse had left the button. The
        // qualified call bypasses this class's leaveEvent, which would also hide the tip and the
        // menu button.
        QEvent leave(QEvent::Leave);
        CPushButton::leaveEvent(&leave);
        setCursor(Qt::SplitHCursor);
        event->ignore();
        return;
    }
    CPushButton::mouseMoveEvent(event);
    setCursor(Qt::PointingHandCursor);
}

void CBaseTableHeaderCell::enterEvent(QEvent* event)
{
    CPushButton::enterEvent(event);
    // The hover tip needs both a filterable column and the hover flag. A filtered column shows its
    // tip without either, through setCellFilteredStyle.
    if (m_bCellFilterable && m_flag.testFlag(BTF_FILTER_TIP_HOVER) && m_pTipWidget) {
        m_pTipWidget->move(width() - m_pTipWidget->width(), m_nSplitLineWidth);
        m_pTipWidget->show();
    }
    if (m_bShowMenuButton && m_pMenuButton)
        m_pMenuButton->show();
}

void CBaseTableHeaderCell::leaveEvent(QEvent* event)
{
    CPushButton::leaveEvent(event);
    if (m_pTipWidget && !m_bFilteredStyle)
        m_pTipWidget->hide();
    if (m_pToolWidget)
        m_pToolWidget->hide();
    if (m_bShowMenuButton && m_pMenuButton)
        m_pMenuButton->hide();
}

void CBaseTableHeaderCell::moveEvent(QMoveEvent* event)
{
    CPushButton::moveEvent(event);
    moveToolWidget(size());
}

void CBaseTableHeaderCell::resizeEvent(QResizeEvent* event)
{
    CPushButton::resizeEvent(event);
    moveToolWidget(event->size());
    moveTipWidget(event->size());
    if (m_bShowMenuButton && m_pMenuButton)
        m_pMenuButton->move(event->size().width() - m_pMenuButton->width(),
                            (height() - m_pMenuButton->height()) / 2);
}

void CBaseTableHeaderCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int s = m_nSplitLineWidth;
    // Every cell covers its whole rectangle, so that the cells scrolling
    // under the locked ones never show through them.
    painter.fillRect(rect(), m_bUseColorKey ? getColorForPaint()
                                            : lumaret()->getColorValue(QStringLiteral("clr_table_column_header_nomal")));
    // The image is drawn only without a colour key, inset by the border width on each side: a
    // border of 2 in a cell 110 wide leaves 106 for the image.
    if (!m_bUseColorKey && m_pImage)
        m_pImage->drawImage(&painter, getImageIndex(), QRect(s, s, width() - 2 * s, height() - 2 * s));

    const QColor border = *lumaret()->getColor(QString::fromUtf8(m_szSplitLineColorKey));
    if (s == 1) {
        // The pixels the 1-px outlined rectangle covers, filled.
        TableLines::frame(painter, rect(), border);
    } else {
        // A pen is centred on its path, so the rectangle is inset by half the width. With s = 2
        // and a width of 110 the path runs from 1 to 109 and the line covers 0 to 110. The miter
        // join keeps the corners square.
        QPen pen(border);
        pen.setWidth(s);
        pen.setJoinStyle(Qt::MiterJoin);
        // Qt draws a pen of width 0 as a one-pixel line, so having no border takes Qt::NoPen.
        painter.setPen(s > 0 ? pen : QPen(Qt::NoPen));
        painter.drawRect(QRect(s / 2, s / 2, width() - s, height() - s));
    }

    if (m_bHorizontalText)
        drawIconAndTextHorizontal(&painter);
    else
        drawIconAndTextVertical(&painter);
}

void CBaseTableHeaderCell::showEvent(QShowEvent* event)
{
    CPushButton::showEvent(event);
    // The log gives the column's flag, not the widget state; the two differ when, for example, a
    // parent is shown or hidden.
    if (BaseTableDebugLog::fileOn(kLogSwitchCell))
        BaseTableDebugLog::fileLine(kLogSwitchCell,
                                    QString::asprintf("UW::CBaseTableHeaderCell::showEvent this=%p, bVisible=%d",
                                                      static_cast<const void*>(this), int(m_bCellVisible)));
}

void CBaseTableHeaderCell::hideEvent(QHideEvent* event)
{
    CPushButton::hideEvent(event);
    if (BaseTableDebugLog::fileOn(kLogSwitchCell))
        BaseTableDebugLog::fileLine(kLogSwitchCell,
                                    QString::asprintf("UW::CBaseTableHeaderCell::hideEvent this=%p, bVisible=%d",
                                                      static_cast<const void*>(this), int(m_bCellVisible)));
}

} // namespace UW
