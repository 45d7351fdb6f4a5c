/*
 * Shows a column's values for ticking, together with a free-text rule, and reports the outcome
 * through a callback. showFilter stores the column, the lists and the callback, fills the value
 * page and shows the window; typing in the custom edit refills the page from those stored lists.
 * Closing runs hideEvent, which calls apply, so the filter is handed over there unless
 * m_bApplyOnHide is off. The custom texts live in m_customMap by column id, so m_nColumnID must be
 * set before the page is filled.
 */
#include "CBaseTableColumnFilterWidget.h"

#include <QScreen>

#include "CBaseHpfColumnDrawListWidget.h"
#include "CBaseTableFilterValuePage_p.h"
#include "CCheckBox.h"
#include "CImageWidget.h"
#include "CLineEdit.h"
#include "CSimpleText.h"
#include "CSmallNormalButton.h"
#include "CWidgetList.h"
#include "EventTypes.h"
#include "FilterPopupHelpers_p.h"

namespace UW {

namespace {

enum EControlId
{
    ID_CUSTOM = CBaseTableFilterValuePage::ID_CUSTOM,
    ID_CLEAR_ALL = 15,
    ID_CUSTOM_TYPE = CBaseTableFilterValuePage::ID_CUSTOM_TYPE,
};

} // namespace

CBaseTableColumnFilterWidget::CBaseTableColumnFilterWidget(QWidget* parent)
    : CFloatWidget(false, parent)
    , m_nColumnID(-1)
    , m_pSelectAllCheckBox(nullptr)
    , m_pCustomCheckBox(nullptr)
    , m_pCustomLineEdit(nullptr)
    , m_pClearAllButton(nullptr)
    , m_pCustomTypeButton(nullptr)
    , m_pDrawList(nullptr)
    , m_pSeparator(nullptr)
    , m_pTopRow(nullptr)
    , m_pCustomRow(nullptr)
    , m_nOffsetX(0)
    , m_bApplyOnHide(true)
    , m_eCustomFilterType(FT_CONTAIN)
    , m_pValuePage(nullptr)
{
    createUi();
}

CBaseTableColumnFilterWidget::~CBaseTableColumnFilterWidget() = default;

void CBaseTableColumnFilterWidget::createUi()
{
    m_pValuePage = new CBaseTableFilterValuePage(10, -1, this);
    const int b = m_nBorderMargin;
    setInnerStretchWidget(m_pValuePage, b, b, b, b);
    m_pSelectAllCheckBox = m_pValuePage->selectAllCheckBox();
    m_pCustomCheckBox = m_pValuePage->customCheckBox();
    m_pCustomLineEdit = m_pValuePage->customLineEdit();
    m_pCustomTypeButton = m_pValuePage->customTypeButton();
    m_pDrawList = m_pValuePage->drawList();
    m_pSeparator = m_pValuePage->separator();
    m_pTopRow = m_pValuePage->topRow();
    m_pCustomRow = m_pValuePage->customRow();

    m_pClearAllButton = new CSmallNormalButton(ID_CLEAR_ALL, false, NBT_NORMAL, m_pTopRow);
    m_pClearAllButton->setText(QStringLiteral("全消"));
    m_pClearAllButton->setToolTip(QStringLiteral("取消所有列的筛选"));
    m_pClearAllButton->setFixedSize(30, 16);
    // Without this a click could take the focus from the custom edit, finishing its edit and
    // applying a filter just before everything is cleared.
    m_pClearAllButton->setFocusPolicy(Qt::NoFocus);
    m_pTopRow->addStretchSpace(1);
    m_pTopRow->addFixedWidget(m_pClearAllButton, WAN_CENTER, true);

    setFixedSize(140, 110);
}

void CBaseTableColumnFilterWidget::showFilter(QPoint pos, int columnID, bool customRuleOn, QList<QString>& values,
                                              QList<QString>& checkedValues, FilterCallback onApply,
                                              QList<QString> displayTexts)
{
    m_nColumnID = columnID;
    m_funcFilterCallback = std::move(onApply);
    // Copies for refill, which runs on later edits when the caller's lists may be gone.
    m_values = values;
    m_checkedValues = checkedValues;
    m_displayTexts = displayTexts;
    m_pValuePage->forgetWidth();
    m_showPos = pos;
    m_pCustomCheckBox->setChecked(customRuleOn);
    dynamicUi(values, checkedValues, pos, std::move(displayTexts));
    m_pSelectAllCheckBox->setChecked(m_pDrawList->isAllChecked());
    // In this class only the createUi that takes lists sets m_nOffsetX; otherwise it is 0 and the
    // window opens at pos.x().
    move(pos.x() - m_nOffsetX, pos.y());
    show();
    raise();
}

void CBaseTableColumnFilterWidget::dynamicUi(QList<QString>& values, QList<QString>& checkedValues, QPoint pos,
                                             QList<QString> displayTexts)
{
    // operator[] adds an empty text for a column that has none yet, so fill gets an entry that
    // exists in the map.
    const int w = m_pValuePage->fill(m_customMap[m_nColumnID], values, checkedValues, displayTexts, 5);
    setFixedSize(m_pValuePage->popupSize(w, values.size(), 120, 24, m_nBorderMargin + 10, pos));
}

void CBaseTableColumnFilterWidget::createUi(QList<QString>& values, QList<QString>& checkedValues, QPoint pos)
{
    m_pValuePage->setCustomControlsEnabled(false);
    m_pCustomLineEdit->setText(m_customMap.value(m_nColumnID));
    m_pDrawList->setFilterAllList(values, QList<QString>());
    m_pDrawList->setCheckList(checkedValues);
    // Runs after setCheckList because checkAll replaces the whole set: a ticked box overrides
    // checkedValues.
    if (m_pSelectAllCheckBox->isChecked())
        m_pDrawList->checkAll();

    int widest = 0;
    for (const QString& value : values)
        widest = qMax(widest, CSimpleText::getSize(value, QStringLiteral("fnt_btn_default")).width());
    // Text plus 90 for the rest, held between 120 and 300: a widest text of 50 gives 140, one of
    // 250 gives 300.
    const int popupWidth = qBound(120, widest + 90, 300);

    QScreen* screen = FilterPopup::screenHolding(pos);
    const int screenWidth = screen ? screen->geometry().width() : popupWidth + pos.x();
    // Shifts the window left by what would stick out: at x 1850 on a screen 1920 wide, a width of
    // 140 overshoots by 70. Without a screen both sides are equal and the offset is 0.
    m_nOffsetX = screenWidth < popupWidth + pos.x() ? popupWidth - screenWidth + pos.x() : 0;

    // Each value adds 18; with a box and an edit of 20 each, 10 values give 257 and 20 values are
    // capped at 314. The next line cuts that to the room below pos and does not go under 0.
    int popupHeight = qMin(m_pSelectAllCheckBox->height() + 18 * values.size() + m_pCustomLineEdit->height() + 37, 314);
    popupHeight = qMax(0, qMin(popupHeight, FilterPopup::heightBelow(pos)));
    setFixedSize(popupWidth, popupHeight);
    m_pDrawList->setFixedWidth(popupWidth - 18);
    m_pCustomLineEdit->setFixedWidth(popupWidth - 60);

    // A single check equal to the stored custom text is read as the custom rule being on.
    if (checkedValues.size() == 1 && checkedValues.first() == m_customMap.value(m_nColumnID)) {
        m_pCustomCheckBox->setChecked(true);
        m_pValuePage->setCustomControlsEnabled(true);
    }
    m_values = values;
    m_checkedValues = checkedValues;
    m_showPos = pos;
}

void CBaseTableColumnFilterWidget::setCustomFilterType(EFilterType type)
{
    m_eCustomFilterType = type;
    m_pValuePage->showCustomType(type);
}

void CBaseTableColumnFilterWidget::initCustomMap(QMap<int, QString>& map)
{
    m_customMap = map;
}

EFilterType CBaseTableColumnFilterWidget::getFilterType() const
{
    return m_pCustomCheckBox->isChecked() ? m_eCustomFilterType : FT_EQUAL;
}

void CBaseTableColumnFilterWidget::refill()
{
    dynamicUi(m_values, m_checkedValues, m_showPos, m_displayTexts);
}

void CBaseTableColumnFilterWidget::apply()
{
    // A pop-up shown by hand (never through showFilter) has nobody to tell.
    if (!m_funcFilterCallback)
        return;
    // A named set is needed because the callback takes a non-const reference.
    QSet<QString> set = m_pValuePage->appliedSet();
    m_funcFilterCallback(m_nColumnID, getFilterType(), set);
}

bool CBaseTableColumnFilterWidget::handleEvent(int type, int id, int value, QString text, void* data)
{
    switch (type) {
    case EVT_PUSH_BUTTON_CLICKED:
        if (id == ID_CLEAR_ALL) {
            // hide() runs hideEvent before it returns, so the flag is off just for that call and
            // apply does not send this column's filter ahead of the clear event.
            m_bApplyOnHide = false;
            hide();
            m_bApplyOnHide = true;
            deliverEvent(EVT_TABLE_CLEAR_FILTER, 0, 0, QString(), nullptr);
        } else if (id == ID_CUSTOM_TYPE) {
            setCustomFilterType(m_eCustomFilterType != FT_CONTAIN ? FT_CONTAIN : FT_EQUAL);
        }
        return true;
    case EVT_CHECK_BOX_CLICKED:  // the value page takes its own
        return true;
    case EVT_LINE_EDIT_TEXT_EDITED:
        m_customMap[m_nColumnID] = text;
        refill();
        return true;
    case EVT_LINE_EDIT_EDITING_FINISHED:
        // The edit also finishes when the closed pop-up takes its focus
        // away: the hide has applied already (or, after "全消", must not).
        if (!isVisible())
            return true;
        m_customMap[m_nColumnID] = text;
        refill();
        apply();
        return true;
    case EVT_LINE_EDIT_RETURN_PRESSED:
        // No apply here: hideEvent does it, and a second call would report the same filter twice.
        hide();
        return true;
    case EVT_DRAW_LIST_CHECK_CHANGED:
        return true;
    default:
        return CBaseDialog::handleEvent(type, id, value, text, data);
    }
}

void CBaseTableColumnFilterWidget::hideEvent(QHideEvent* event)
{
    CFloatWidget::hideEvent(event);
    if (m_bApplyOnHide)
        apply();
}

void CBaseTableColumnFilterWidget::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
}

void CBaseTableColumnFilterWidget::resizeEvent(QResizeEvent* event)
{
    CFloatWidget::resizeEvent(event);
}

} // namespace UW
