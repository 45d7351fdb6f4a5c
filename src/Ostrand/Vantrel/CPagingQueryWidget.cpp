#include "CPagingQueryWidget.h"

#include <QPainter>

#include <algorithm>
#include <climits>

#include "CComboBox.h"
#include "CIntValidator.h"
#include "CLineEdit.h"
#include "CLumaret.h"
#include "CMessageTip.h"
#include "CPushButton.h"
#include "CSimpleTextWidget.h"
#include "CWidgetList.h"
#include "EAlign.h"
#include "EventTypes.h"

namespace UW {

namespace {

enum { BTN_FIRST = 1, BTN_PREV = 2, BTN_LAST = 3, BTN_NEXT = 4, BTN_REFRESH = 5 };

const int kAllLines = 100000;

QStringList rowsList(EPageQueryType type)
{
    switch (type) {
    case PQT_ROWS_1000_3000: return {"1000", "2000", "3000"};
    case PQT_ROWS_1000_5000: return {"1000", "3000", "5000"};
    case PQT_ROWS_100_500: return {"100", "200", "500"};
    case PQT_ROWS_100_300_500: return {"100", "300", "500"};
    case PQT_ROWS_30_90: return {"30", "60", "90"};
    case PQT_ROWS_25_100: return {"25", "50", "100"};
    case PQT_ROWS_1000_10000: return {"1000", "3000", "5000", "10000"};
    default: return {"100", "200", "300"};
    }
}

CPushButton* pageButton(const char* image, int id, QWidget* parent)
{
    auto* button = new CPushButton(QString::fromLatin1(image), id, parent);
    button->setFixedSize(20, 20);
    return button;
}

} // namespace

CPagingQueryWidget::CPagingQueryWidget(int id, QWidget* parent)
    : CVantrel(QStringLiteral("pagingquery_widget"), false, parent)
    , m_pWidgetList(nullptr)
    , m_pRowsCombo(nullptr)
    , m_pFirstButton(nullptr)
    , m_pLastButton(nullptr)
    , m_pPrevButton(nullptr)
    , m_pNextButton(nullptr)
    , m_pRefreshButton(nullptr)
    , m_pPageEdit(nullptr)
    , m_pPageLabel(nullptr)
    , m_pRecordLabel(nullptr)
    , m_pPageCountLabel(nullptr)
    , m_nCurrentPage(1)
    , m_nPageCount(1)
    , m_nCountPerPage(0)
    , m_nTotalCount(0)
    , m_nOffset(0)
    , m_eType(PQT_DEFAULT)
    , m_nID(id)
    , m_bSimple(false)
{
    setFixedHeight(30);
    createUi();
}

CPagingQueryWidget::~CPagingQueryWidget() = default;

void CPagingQueryWidget::createUi()
{
    m_pWidgetList = new CWidgetList(Qt::Horizontal, this);
    CWidgetList* list = m_pWidgetList;
    list->setSpacing(0);
    list->setMargin(5, 5, 5, 5);

    m_pRowsCombo = new CComboBox(0, list);
    m_pRowsCombo->setFixedSize(55, 20);
    list->addFixedWidget(m_pRowsCombo, WAN_FILL, false);
    list->addFixedSpace(10);
    // The theme key of this image ends in one space.
    m_pFirstButton = pageButton("vek_img_page_start ", BTN_FIRST, list);
    list->addFixedWidget(m_pFirstButton, WAN_FILL, false);
    list->addFixedSpace(5);
    m_pPrevButton = pageButton("vek_img_page_up", BTN_PREV, list);
    list->addFixedWidget(m_pPrevButton, WAN_FILL, false);
    list->addFixedSpace(10);
    m_pPageLabel = new CSimpleTextWidget(false, 0, QStringLiteral("当前第"), list);
    list->addFixedWidget(m_pPageLabel, WAN_FILL, false);
    list->addFixedSpace(2);
    m_pPageEdit = new CLineEdit(0, list, false);
    m_pPageEdit->setFixedSize(30, 20);
    m_pPageEdit->setValidator(new CIntValidator(1, 2147483647, m_pPageEdit));
    m_pPageEdit->setText(QStringLiteral("1"));
    list->addFixedWidget(m_pPageEdit, WAN_FILL, false);
    list->addFixedSpace(2);
    m_pPageCountLabel = new CSimpleTextWidget(false, 1, QString(), list);
    m_pPageCountLabel->setFixedSize(70, 20);
    list->addFixedWidget(m_pPageCountLabel, WAN_FILL, false);
    list->addFixedSpace(10);
    m_pNextButton = pageButton("vek_img_page_down", BTN_NEXT, list);
    list->addFixedWidget(m_pNextButton, WAN_FILL, false);
    list->addFixedSpace(5);
    m_pLastButton = pageButton("vek_img_page_end", BTN_LAST, list);
    list->addFixedWidget(m_pLastButton, WAN_FILL, false);
    list->addFixedSpace(5);
    m_pRefreshButton = pageButton("vek_img_page_refersh", BTN_REFRESH, list);
    list->addFixedWidget(m_pRefreshButton, WAN_FILL, false);
    list->addStretchSpace(3);
    m_pRecordLabel = new CSimpleTextWidget(false, 3, QString(), list);
    m_pRecordLabel->setFixedSize(300, 20);
    list->addStretchWidget(m_pRecordLabel, 1, WAN_FILL, false);

    setInnerStretchWidget(list, 0, 0, 0, 0);
}

CPushButton* CPagingQueryWidget::button(int buttonId) const
{
    switch (buttonId) {
    case BTN_FIRST: return m_pFirstButton;
    case BTN_PREV: return m_pPrevButton;
    case BTN_LAST: return m_pLastButton;
    case BTN_NEXT: return m_pNextButton;
    case BTN_REFRESH: return m_pRefreshButton;
    default: return nullptr;
    }
}

void CPagingQueryWidget::fillCombo(const QStringList& items)
{
    m_pRowsCombo->clear();
    m_pRowsCombo->addItems(items);
}

void CPagingQueryWidget::setRowItems(EPageQueryType type)
{
    m_eType = type;
    addItems();
}

void CPagingQueryWidget::addItems()
{
    if (m_pRowsCombo)
        fillCombo(rowsList(m_eType));
}

void CPagingQueryWidget::setRowItsms(QStringList items)
{
    if (!m_pRowsCombo)
        return;
    m_eType = PQT_CUSTOM;
    fillCombo(items);
}

CTablePageSetting CPagingQueryWidget::getPageSetting() const
{
    CTablePageSetting setting;
    setting.m_nPageCount = m_nPageCount;
    setting.m_nCurrentPage = m_nCurrentPage;
    setting.m_nCountPerPage = m_nCountPerPage;
    setting.m_nTotalCount = m_nTotalCount;
    return setting;
}

void CPagingQueryWidget::showRecordRange()
{
    if (!m_pRecordLabel)
        return;
    const int first = m_nTotalCount == 0 ? 0 : m_nOffset + 1;
    const qint64 last = std::min<qint64>(m_nTotalCount, qint64(m_nOffset) + m_nCountPerPage);
    m_pRecordLabel->setText(
        QStringLiteral("当前第 %1 至 %2 条数据, 共 %3 条数据").arg(first).arg(last).arg(m_nTotalCount), kAllLines);
}

void CPagingQueryWidget::setTotalDataCount(int total)
{
    if (m_nCountPerPage == 0 || total == -1 || total == INT_MAX)
        return;
    m_nTotalCount = total;
    m_nPageCount = total == 0 ? 1 : total / m_nCountPerPage + (total % m_nCountPerPage != 0 ? 1 : 0);
    if (m_pPageCountLabel && m_pRecordLabel) {
        m_pPageCountLabel->setText(QStringLiteral("页, 共%1页").arg(m_nPageCount), kAllLines);
        showRecordRange();
    }
}

void CPagingQueryWidget::resetPageNum(int page)
{
    if (m_pPageEdit) {
        m_nCurrentPage = page;
        m_pPageEdit->setText(QString::number(page));
    }
    sendEvent();
}

void CPagingQueryWidget::setFirstEndButtonVisible(bool visible)
{
    for (CPushButton* b : {m_pFirstButton, m_pLastButton, m_pRefreshButton}) {
        if (b)
            m_pWidgetList->setWidgetVisible(b, visible);
    }
    m_pWidgetList->updateWidgetLength();
}

void CPagingQueryWidget::setPagingQueryBtnEnable(int buttonId, bool enabled)
{
    if (buttonId == BTN_REFRESH)
        return;
    if (CPushButton* b = button(buttonId))
        b->setEnabled(enabled);
}

void CPagingQueryWidget::setSimplePagingQueryType()
{
    m_bSimple = true;
    for (QWidget* w : std::initializer_list<QWidget*>{m_pRowsCombo, m_pPageLabel, m_pPageEdit, m_pPageCountLabel,
                                                      m_pLastButton, m_pRefreshButton, m_pRecordLabel}) {
        if (w)
            w->hide();
    }
    m_pWidgetList->clear();
    m_pWidgetList->addFixedSpace(10);
    m_pWidgetList->addFixedWidget(m_pFirstButton, WAN_FILL, false);
    m_pWidgetList->addFixedSpace(5);
    m_pWidgetList->addFixedWidget(m_pPrevButton, WAN_FILL, false);
    m_pWidgetList->addFixedSpace(5);
    m_pWidgetList->addFixedWidget(m_pNextButton, WAN_FILL, false);
    const QPair<CPushButton*, QString> tips[] = {{m_pFirstButton, QStringLiteral("首页")},
                                                 {m_pPrevButton, QStringLiteral("上一页")},
                                                 {m_pNextButton, QStringLiteral("下一页")}};
    for (const auto& tip : tips) {
        tip.first->setFocusPolicy(Qt::NoFocus);
        tip.first->setToolTip(tip.second);
        tip.first->show();
    }
    m_pWidgetList->updateWidgetLength();
}

bool CPagingQueryWidget::checkPageNum()
{
    if (!m_pPageEdit)
        return false;
    if (m_pPageEdit->text().toInt() > m_nPageCount) {
        CMessageTip::showTip(m_pPageEdit, AL_BOTTOM, QStringLiteral("查询页数超过最大页数"), 3, 300);
        m_nCurrentPage = 1;
        m_pPageEdit->setText(QStringLiteral("1"));
        return false;
    }
    return true;
}

void CPagingQueryWidget::sendEvent()
{
    if (!checkPageNum() || !m_pPageEdit)
        return;
    const qint64 offset = (qint64(m_nCurrentPage) - 1) * m_nCountPerPage;
    // No page before the first: page 0, a page left over from a shrunk total
    // and anything that would give a negative offset start again at page 1.
    if (offset > m_nTotalCount || offset < 0 || m_nCurrentPage < 1) {
        m_nOffset = 0;
        m_nCurrentPage = 1;
        m_pPageEdit->setText(QStringLiteral("1"));
    } else {
        m_nOffset = int(offset);
        m_pPageEdit->setText(QString::number(m_nCurrentPage));
    }
    showRecordRange();
    deliverEvent(EVT_PAGING_QUERY, m_nID, m_nOffset, QString::number(m_nCountPerPage), nullptr);
}

bool CPagingQueryWidget::handleEvent(int type, int id, int value, QString text, void* data)
{
    switch (type) {
    case EVT_PUSH_BUTTON_CLICKED:
        if (m_bSimple)
            break;
        switch (id) {
        case BTN_FIRST: m_nCurrentPage = 1; break;
        case BTN_PREV:
            if (m_nCurrentPage > 1)
                --m_nCurrentPage;
            break;
        case BTN_NEXT:
            if (m_nCurrentPage < m_nPageCount)
                ++m_nCurrentPage;
            break;
        case BTN_LAST: m_nCurrentPage = m_nPageCount; break;
        default: break;
        }
        sendEvent();
        return true;
    case EVT_COMBO_BOX_CURRENT_TEXT_CHANGED: {
        // Read from the box: while the list is cleared it has no number.
        const int rows = m_pRowsCombo ? m_pRowsCombo->currentText().toInt() : 0;
        if (rows != 0) {
            m_nCountPerPage = rows;
            sendEvent();
        }
        return true;
    }
    case EVT_LINE_EDIT_EDITING_FINISHED:
        if (m_pPageEdit) {
            const int page = m_pPageEdit->text().toInt();
            if (page == m_nCurrentPage)
                return true;
            m_nCurrentPage = page;
        }
        sendEvent();
        return true;
    case EVT_LINE_EDIT_TEXT_EDITED:
    case EVT_LINE_EDIT_TEXT_CHANGED:
    case EVT_LINE_EDIT_RETURN_PRESSED:
    case EVT_LINE_EDIT_RETURN_RELEASED:
    case EVT_LINE_EDIT_FOCUS_OUT:
    case EVT_LINE_EDIT_FOCUS_IN:
        return true;
    default:
        break;
    }
    return CVantrel::handleEvent(type, id, value, text, data);
}

void CPagingQueryWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), *lumaret()->getColor(QStringLiteral("clr_global_panel_bg")));
    painter.setPen(*lumaret()->getColor(QStringLiteral("clr_table_page_top_line")));
    painter.drawLine(0, 0, width(), 0);
    painter.end();
    QWidget::paintEvent(event);
}

} // namespace UW
