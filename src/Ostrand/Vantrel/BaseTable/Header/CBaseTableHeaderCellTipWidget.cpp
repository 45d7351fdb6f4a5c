/*
 * Paints a small image and turns a left press on it into EVT_HEADER_FILTER_TIP_PRESSED with the
 * column id, which the header cell handles.
 */
#include "CBaseTableHeaderCellTipWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "EventTypes.h"

namespace UW {

namespace {
const char* const kTipImage = "img_table_tool_widget";
const int kInactiveRightEdge = 3;
} // namespace

CBaseTableHeaderCellTipWidget::CBaseTableHeaderCellTipWidget(int columnID, QWidget* parent)
    : CVantrel(QStringLiteral("vomb_telmora_basetableheadercelltipwidget"), false, parent)
    , CBackgroundPainter(QLatin1String(kTipImage))
    , m_flag(BTF_DEFAULT)
    , m_nColumnID(columnID)
{
    setFixedSize(15, 19);
}

// The argument is unused: both states have the same image, and the cell expresses filtering by
// keeping the tip visible.
void CBaseTableHeaderCellTipWidget::setFilteredStyle(bool)
{
    setImage(QLatin1String(kTipImage));
    update();
}

void CBaseTableHeaderCellTipWidget::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
    // The type check drops double clicks, which QWidget by default also sends to mousePressEvent.
    // With a width of 15, x from 0 to 11 counts as a press.
    if (procMouseEvent() && event->type() == QEvent::MouseButtonPress && event->button() == Qt::LeftButton
        && event->x() < width() - kInactiveRightEdge)
        deliverEvent(EVT_HEADER_FILTER_TIP_PRESSED, m_nColumnID, 0, QString(), nullptr);
}

void CBaseTableHeaderCellTipWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    draw(&painter, rect());
}

// The cell decides when the tip shows; hovering it changes nothing.
void CBaseTableHeaderCellTipWidget::enterEvent(QEvent*) {}
void CBaseTableHeaderCellTipWidget::leaveEvent(QEvent*) {}
void CBaseTableHeaderCellTipWidget::showEvent(QShowEvent*) {}

} // namespace UW
