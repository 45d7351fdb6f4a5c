#include "CListWidget.h"

#include "CStandScrollBar.h"
#include "CStyleSheetCenter.h"
#include "EventTypes.h"

namespace UW {

CListWidget::CListWidget(int id, QWidget* parent)
    : CEventWidgetT<QListWidget>(parent, Qt::WindowFlags())
    , m_nId(id)
{
    connect(this, &QListWidget::itemClicked, this, &CListWidget::slotItemClicked);
    connect(this, &QListWidget::itemDoubleClicked, this, &CListWidget::slotItemDoubleClicked);
    connect(this, &QListWidget::itemChanged, this, &CListWidget::slotItemChanged);
    CStandScrollBar::attachWidget(this, this, true, true);
    resetStyleSheet();
}

CListWidget::~CListWidget() = default;

void CListWidget::resetStyleSheet()
{
    setStyleSheet(CStyleSheetCenter::getStyle(SS_LIST_WIDGET, nullptr));
    update();
}

void CListWidget::themeChanged()
{
    resetStyleSheet();
}

void CListWidget::slotItemClicked(QListWidgetItem* item)
{
    deliverEvent(EVT_LIST_WIDGET_ITEM_CLICKED, m_nId, 0, QString(), item);
}

void CListWidget::slotItemDoubleClicked(QListWidgetItem* item)
{
    deliverEvent(EVT_LIST_WIDGET_ITEM_DOUBLE_CLICKED, m_nId, 0, QString(), item);
}

void CListWidget::slotItemChanged(QListWidgetItem* item)
{
    deliverEvent(EVT_LIST_WIDGET_ITEM_CHANGED, m_nId, 0, QString(), item);
}

} // namespace UW
