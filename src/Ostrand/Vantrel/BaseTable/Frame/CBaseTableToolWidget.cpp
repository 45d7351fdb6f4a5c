/*
 * Shows a strip that opens a menu of three layout commands and passes the chosen one on as an
 * event. The strip does not know the table: each slot delivers just an event type, and
 * IBaseTable::handleEvent turns that type into the matching call. Hovering changes the opacity of
 * one graphics effect, which applies to everything the strip paints.
 */
#include "CBaseTableToolWidget.h"

#include <QAction>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>

#include "CMenu.h"
#include "CStyleSheetCenter.h"
#include "EventTypes.h"

namespace UW {

namespace {
const qreal kRestingOpacity = 0.5;
const qreal kHoverOpacity = 1.0;
const int kStripWidth = 15;
} // namespace

CBaseTableToolWidget::CBaseTableToolWidget(QWidget* parent)
    : CVantrel(QStringLiteral("vomb_birchelwander_basetabletoolwidget"), false, parent)
    , CBackgroundPainter(QStringLiteral("img_table_tool_widget"))
    , m_pOpacityEffect(new QGraphicsOpacityEffect)
    , m_pMenu(new CMenu(this))
    , m_pCustomizeColumnAction(nullptr)
    , m_pAdjustColumnWidthAction(nullptr)
    , m_pAdjustRowHeightAction(nullptr)
{
    m_pOpacityEffect->setOpacity(kRestingOpacity);
    // The widget takes ownership of the effect here, so the pointer used by the hover handlers
    // stays valid until the widget goes.
    setGraphicsEffect(m_pOpacityEffect);

    m_pAdjustColumnWidthAction = new QAction(QStringLiteral("调整列宽"), this);
    m_pAdjustRowHeightAction = new QAction(QStringLiteral("调整行高"), this);
    m_pCustomizeColumnAction = new QAction(QStringLiteral("定制列"), this);
    connect(m_pAdjustColumnWidthAction, &QAction::triggered, this,
            &CBaseTableToolWidget::onAdjustColumnWidthTriggered);
    connect(m_pAdjustRowHeightAction, &QAction::triggered, this, &CBaseTableToolWidget::onAdjustRowHeightTriggered);
    connect(m_pCustomizeColumnAction, &QAction::triggered, this, &CBaseTableToolWidget::onCustomizeColumnTriggered);
    m_pMenu->addAction(m_pAdjustColumnWidthAction);
    m_pMenu->addAction(m_pAdjustRowHeightAction);
    m_pMenu->addAction(m_pCustomizeColumnAction);

    // Only the width is fixed; the height is left to whoever places the strip.
    setFixedWidth(kStripWidth);
}

// The installed graphics effect is deleted by QWidget with the widget.
CBaseTableToolWidget::~CBaseTableToolWidget() = default;

qreal CBaseTableToolWidget::opacity() const
{
    return m_pOpacityEffect->opacity();
}

void CBaseTableToolWidget::onCustomizeColumnTriggered(bool)
{
    // The type alone carries the command, so id, value, text and data stay empty.
    deliverEvent(EVT_TABLE_CUSTOMIZE_COLUMNS, 0, 0, QString(), nullptr);
}

void CBaseTableToolWidget::onAdjustColumnWidthTriggered(bool)
{
    deliverEvent(EVT_TABLE_ADJUST_COLUMN_WIDTH, 0, 0, QString(), nullptr);
}

void CBaseTableToolWidget::onAdjustRowHeightTriggered(bool)
{
    deliverEvent(EVT_TABLE_ADJUST_ROW_HEIGHT, 0, 0, QString(), nullptr);
}

void CBaseTableToolWidget::enterEvent(QEvent* event)
{
    CVantrel::enterEvent(event);
    // Setting the effect's opacity also schedules the repaint, so no update call is needed.
    m_pOpacityEffect->setOpacity(kHoverOpacity);
}

void CBaseTableToolWidget::leaveEvent(QEvent* event)
{
    CVantrel::leaveEvent(event);
    m_pOpacityEffect->setOpacity(kRestingOpacity);
}

void CBaseTableToolWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    draw(&painter, rect());
}

void CBaseTableToolWidget::mousePressEvent(QMouseEvent* event)
{
    CVantrel::mousePressEvent(event);
    // The style is fetched at each press, so a style that changed since the last opening is picked
    // up.
    m_pMenu->setStyleSheet(CStyleSheetCenter::getStyle(SS_MENU, nullptr));
    // popup returns at once; the choice arrives later through the triggered signals connected in
    // the constructor. The mouse button is not checked, so any of them opens the menu.
    m_pMenu->popup(event->globalPos());
}

} // namespace UW
