/*
 * Filters a column by ticked values or by typed conditions, with two radio buttons switching the
 * pages. showFilter keeps a shared range record and opens the range page if that record is active,
 * the value page if not. dynamicRangeUi copies the record into the controls, and saveRangeFilter
 * copies them back when the filter button is pressed, so range edits stay provisional until then.
 * The value page is applied when its custom text is finished and when the window hides; hiding
 * from it also resets the range record. m_bRangeMode, set in showPage, tells hideEvent which page
 * was open.
 */
#include "CBaseTableColumnRangeFilterWidget.h"

#include <QButtonGroup>
#include <QDoubleValidator>

#include <limits>

#include "CBaseHpfColumnDrawListWidget.h"
#include "CBaseTableFilterValuePage_p.h"
#include "CCheckBox.h"
#include "CComboBox.h"
#include "CImageWidget.h"
#include "CLineEdit.h"
#include "CLumaret.h"
#include "CRadioButton.h"
#include "CSimpleTextWidget.h"
#include "CSmallNormalButton.h"
#include "CWidgetList.h"
#include "EventTypes.h"

namespace UW {

namespace {

// Ids the child controls send with their events; both pages share one number space because
// handleEvent tells senders apart by event type and id alone. The two taken from the value page
// must stay equal to its own.
enum EControlId
{
    ID_RANGE_SELECT_ALL = 0,
    ID_DIR1 = 1,
    ID_DIR2 = 2,
    ID_AND_OR = 3,
    ID_CONDITION1 = 4,
    ID_CONDITION2 = 5,
    ID_CASE1 = 6,
    ID_CASE2 = 7,
    ID_FILTER = 8,
    ID_CLEAR = 9,
    ID_CUSTOM = CBaseTableFilterValuePage::ID_CUSTOM,
    ID_BY_VALUE = 13,
    ID_BY_RANGE = 14,
    ID_CUSTOM_TYPE = CBaseTableFilterValuePage::ID_CUSTOM_TYPE,
};

const int kRangeWidth = 210;
const int kRangeHeight = 270;

QString radioStyleSheet()
{
    CLumaret* theme = lumaret();
    return CRadioButton::indicatorStyleSheet() + QStringLiteral("QRadioButton { font: ")
           + theme->getFontSheet(theme->getFont(QStringLiteral("fnt_radio_button")))
           + QStringLiteral("; color: ") + theme->getColorSheetByKey(QStringLiteral("clr_radio_button_text"))
           + QStringLiteral("; } ");
}

CWidgetList* makeRow(Qt::Orientation orientation, int spacing, QWidget* parent)
{
    auto* row = new CWidgetList(orientation, parent);
    row->setMargin(0, 0, 0, 0);
    // A negative spacing leaves the list's own default in place; the row with the two filter
    // buttons is made that way.
    if (spacing >= 0)
        row->setSpacing(spacing);
    return row;
}

void setCaseLook(CSmallNormalButton* button, bool caseSensitive)
{
    button->setNormalBtnType(caseSensitive ? NBT_WARNING : NBT_NORMAL);
}

} // namespace

CBaseTableColumnRangeFilterWidget::CBaseTableColumnRangeFilterWidget(QWidget* parent)
    : CFloatWidget(false, parent)
    , m_pRadioRow(nullptr)
    , m_bRangeMode(false)
    , m_pRadioGroup(nullptr)
    , m_pMainList(nullptr)
    , m_pByValueRadio(nullptr)
    , m_pByRangeRadio(nullptr)
    , m_nColumnID(-1)
    , m_bCaseSensitive1(true)
    , m_bCaseSensitive2(true)
    , m_pSelectAllRangeCheckBox(nullptr)
    , m_pDirCombo1(nullptr)
    , m_pDirCombo2(nullptr)
    , m_pAndOrCombo(nullptr)
    , m_pConditionEdit1(nullptr)
    , m_pConditionEdit2(nullptr)
    , m_pCaseButton1(nullptr)
    , m_pCaseButton2(nullptr)
    , m_pFilterButton(nullptr)
    , m_pClearButton(nullptr)
    , m_pRangePanel(nullptr)
    , m_pConditionRow1(nullptr)
    , m_pConditionRow2(nullptr)
    , m_pDoubleValidator(nullptr)
    , m_pSelectAllCheckBox(nullptr)
    , m_pCustomCheckBox(nullptr)
    , m_pCustomLineEdit(nullptr)
    , m_pCustomTypeButton(nullptr)
    , m_pDrawList(nullptr)
    , m_pSeparator(nullptr)
    , m_pTopRow(nullptr)
    , m_pCustomRow(nullptr)
    , m_pValuePanel(nullptr)
    , m_eCustomFilterType(FT_CONTAIN)
{
    createUi();
}

CBaseTableColumnRangeFilterWidget::~CBaseTableColumnRangeFilterWidget() = default;

CComboBox* CBaseTableColumnRangeFilterWidget::makeDirectionCombo(int id, QWidget* parent)
{
    static const char* const kDirections[] = {"等于", "不等于", "小于", "小于等于", "大于", "大于等于"};
    auto* combo = new CComboBox(id, parent);
    combo->setFixedSize(160, 20);
    combo->setViewWidth(160);
    // dir is both the index into kDirections and the item's data, so the enum values have to run
    // from 0 to 5 in the order of the captions. saveRangeFilter casts the data back to
    // EDirectionType.
    for (int dir = DT_EQUAL; dir <= DT_GREATER_EQUAL; ++dir)
        combo->addItem(QString::fromUtf8(kDirections[dir]), dir);
    return combo;
}

// Builds one condition line and hands its edit and case button back through the two out
// parameters, which must not be null. Both are created with the row as parent.
CWidgetList* CBaseTableColumnRangeFilterWidget::makeConditionRow(int editId, int buttonId, CLineEdit** edit,
                                                                 CSmallNormalButton** button, QWidget* parent)
{
    CWidgetList* row = makeRow(Qt::Horizontal, 1, parent);
    row->setFixedSize(160, 22);
    *edit = new CLineEdit(editId, row);
    (*edit)->setFixedSize(132, 20);
    *button = new CSmallNormalButton(buttonId, false, NBT_NORMAL, row);
    (*button)->setText(QStringLiteral("aA"));
    (*button)->setFixedSize(28, 20);
    row->addFixedWidget(*edit, WAN_CENTER, true);
    row->addFixedWidget(*button, WAN_CENTER, true);
    return row;
}

void CBaseTableColumnRangeFilterWidget::createUi()
{
    const int b = m_nBorderMargin;
    m_pMainList = makeRow(Qt::Vertical, 0, this);
    setInnerStretchWidget(m_pMainList, b + 10, b + 10 + m_nTitleHeight, b + 10, b + 10);

    // Page switch.
    m_pRadioRow = makeRow(Qt::Horizontal, 0, m_pMainList);
    m_pRadioRow->setFixedSize(160, 20);
    m_pByValueRadio = new CRadioButton(QStringLiteral("按值过滤"), ID_BY_VALUE, m_pRadioRow);
    m_pByRangeRadio = new CRadioButton(QStringLiteral("按范围过滤"), ID_BY_RANGE, m_pRadioRow);
    const QString sheet = radioStyleSheet();
    m_pByValueRadio->setStyleSheet(sheet);
    m_pByRangeRadio->setStyleSheet(sheet);
    m_pByValueRadio->adjustSize();
    m_pByRangeRadio->adjustSize();
    // The group is exclusive, so checking one radio unchecks the other and showPage needs to check
    // just one.
    m_pRadioGroup = new QButtonGroup(this);
    m_pRadioGroup->setExclusive(true);
    m_pRadioGroup->addButton(m_pByValueRadio);
    m_pRadioGroup->addButton(m_pByRangeRadio);
    m_pRadioRow->addStretchWidget(m_pByValueRadio, 1, WAN_CENTER, true);
    m_pRadioRow->addStretchWidget(m_pByRangeRadio, 1, WAN_CENTER, true);
    m_pMainList->addFixedWidget(m_pRadioRow, WAN_START, true);
    m_pMainList->addFixedSpace(5);
    auto* topSeparator =
        new CImageWidget(0, QStringLiteral("img_table_filter_widget_seperator"), 7, 210, 0, 1, m_pMainList);
    topSeparator->setFixedHeight(5);
    m_pMainList->addFixedWidget(topSeparator, WAN_FILL, true);

    // Range page.
    m_pRangePanel = new CWidgetList(Qt::Vertical, m_pMainList);
    m_pRangePanel->setMargin(0, 0, 0, 0);
    m_pRangePanel->setFixedSize(kRangeWidth, kRangeHeight);
    m_pSelectAllRangeCheckBox = new CCheckBox(ID_RANGE_SELECT_ALL, QStringLiteral("全选"), m_pRangePanel);
    auto* caption = new CSimpleTextWidget(QStringLiteral("显示在列中的数据:"), m_pRangePanel);
    m_pDirCombo1 = makeDirectionCombo(ID_DIR1, m_pRangePanel);
    m_pConditionRow1 = makeConditionRow(ID_CONDITION1, ID_CASE1, &m_pConditionEdit1, &m_pCaseButton1, m_pRangePanel);
    m_pAndOrCombo = new CComboBox(ID_AND_OR, m_pRangePanel);
    m_pAndOrCombo->setFixedSize(160, 20);
    m_pAndOrCombo->setViewWidth(160);
    // The positions matter: saveRangeFilter and dynamicRangeUi go by index, with 0 for either
    // condition and 1 for both.
    m_pAndOrCombo->addItem(QStringLiteral("或者"), 0);
    m_pAndOrCombo->addItem(QStringLiteral("并且"), 1);
    m_pDirCombo2 = makeDirectionCombo(ID_DIR2, m_pRangePanel);
    m_pConditionRow2 = makeConditionRow(ID_CONDITION2, ID_CASE2, &m_pConditionEdit2, &m_pCaseButton2, m_pRangePanel);
    CWidgetList* buttonRow = makeRow(Qt::Horizontal, -1, m_pRangePanel);
    buttonRow->setFixedSize(160, 22);
    m_pFilterButton = new CSmallNormalButton(ID_FILTER, false, NBT_NORMAL, buttonRow);
    m_pFilterButton->setText(QStringLiteral("筛选"));
    m_pFilterButton->setFixedSize(80, 20);
    m_pClearButton = new CSmallNormalButton(ID_CLEAR, false, NBT_NORMAL, buttonRow);
    m_pClearButton->setText(QStringLiteral("清除筛选"));
    m_pClearButton->setFixedSize(80, 20);
    buttonRow->addFixedWidget(m_pFilterButton, WAN_CENTER, true);
    buttonRow->addFixedWidget(m_pClearButton, WAN_CENTER, true);
    // The casts give the braced list a single element type, without which the loop would not
    // compile. The order here is the order in which the rows are added to the page.
    for (QWidget* item : {static_cast<QWidget*>(m_pSelectAllRangeCheckBox), static_cast<QWidget*>(caption),
                          static_cast<QWidget*>(m_pDirCombo1), static_cast<QWidget*>(m_pConditionRow1),
                          static_cast<QWidget*>(m_pAndOrCombo), static_cast<QWidget*>(m_pDirCombo2),
                          static_cast<QWidget*>(m_pConditionRow2), static_cast<QWidget*>(buttonRow)})
        m_pRangePanel->addFixedWidget(item, WAN_START, true);
    m_pMainList->addFixedWidget(m_pRangePanel, WAN_START, false);

    // Value page.
    m_pValuePanel = new CBaseTableFilterValuePage(0, 102, m_pMainList);
    m_pSelectAllCheckBox = m_pValuePanel->selectAllCheckBox();
    m_pCustomCheckBox = m_pValuePanel->customCheckBox();
    m_pCustomLineEdit = m_pValuePanel->customLineEdit();
    m_pCustomTypeButton = m_pValuePanel->customTypeButton();
    m_pDrawList = m_pValuePanel->drawList();
    m_pSeparator = m_pValuePanel->separator();
    m_pTopRow = m_pValuePanel->topRow();
    m_pCustomRow = m_pValuePanel->customRow();
    m_pMainList->addStretchWidget(m_pValuePanel, 1, WAN_FILL, true);

    m_pByValueRadio->setChecked(true);
    // Comes last because it touches both pages and both radios, which have to exist by then; it
    // also hides the page not in use before the first opening.
    showPage(false);
}

// Shows one page and hides the other without filling it; apart from createUi, callers then run
// dynamicRangeUi or dynamicXTUi to load the data and set the window size.
void CBaseTableColumnRangeFilterWidget::showPage(bool rangeMode)
{
    m_bRangeMode = rangeMode;
    m_pMainList->setWidgetVisible(m_pRangePanel, rangeMode);
    m_pMainList->setWidgetVisible(m_pValuePanel, !rangeMode);
    (rangeMode ? m_pByRangeRadio : m_pByValueRadio)->setChecked(true);
}

void CBaseTableColumnRangeFilterWidget::showFilter(QPoint pos, int columnID, bool customRuleOn,
                                                   QList<QString>& values, QList<QString>& checkedValues,
                                                   boost::shared_ptr<CRangeFilterData>& range, RangeCallback onApply,
                                                   QList<QString> displayTexts)
{
    // A column without a record yet starts from a fresh one; the caller's
    // holder shares it, so the edits land where the caller looks.
    if (!range)
        range = boost::shared_ptr<CRangeFilterData>(new CRangeFilterData());

    m_nColumnID = columnID;
    m_funcFilterCallback = std::move(onApply);
    m_showPos = pos;
    m_pRangeFilter = range;
    // The value page path does not run dynamicRangeUi, so the case flags are taken here as well.
    m_bCaseSensitive1 = range->m_bUpperLower1;
    m_bCaseSensitive2 = range->m_bUpperLower2;
    // Kept so that refillValuePage can fill the page again after a page switch or an edit of the
    // custom text.
    m_values = values;
    m_checkedValues = checkedValues;
    m_displayTexts = displayTexts;
    m_pValuePanel->forgetWidth();

    m_pCustomCheckBox->setChecked(customRuleOn);
    const bool rangeMode = range->isActive();
    showPage(rangeMode);
    if (rangeMode)
        dynamicRangeUi();
    else
        dynamicXTUi(values, checkedValues, pos, std::move(displayTexts));
    m_pSelectAllCheckBox->setChecked(m_pDrawList->isAllChecked());

    move(pos);
    show();
    raise();
}

void CBaseTableColumnRangeFilterWidget::dynamicXTUi(QList<QString>& values, QList<QString>& checkedValues, QPoint pos,
                                                    QList<QString> displayTexts)
{
    // operator[] gives a column without a custom text an empty entry in m_customMap.
    const int w = m_pValuePanel->fill(m_customMap[m_nColumnID], values, checkedValues, displayTexts, 10);
    m_pRadioRow->setFixedSize(w + 15, 20);
    setFixedSize(m_pValuePanel->popupSize(w, values.size(), kRangeWidth, 60, m_nBorderMargin + 10, pos));
    m_pMainList->updateList();
}

void CBaseTableColumnRangeFilterWidget::dynamicRangeUi()
{
    // Made on first use and kept for later openings; with this as parent it is deleted along with
    // the pop-up. The 2 allows two decimals.
    if (!m_pDoubleValidator) {
        // The lowest double as bottom: rises and falls filter below and at 0.
        m_pDoubleValidator = new QDoubleValidator(std::numeric_limits<double>::lowest(),
                                                  std::numeric_limits<double>::max(), 2, this);
    }
    if (m_pRangeFilter) {
        const CRangeFilterData& record = *m_pRangeFilter;
        m_pSelectAllRangeCheckBox->setChecked(record.m_bSelectedAll);
        // findData returns -1 for a direction the combo does not hold; qMax turns that into index
        // 0, the equality entry.
        m_pDirCombo1->setCurrentIndex(qMax(0, m_pDirCombo1->findData(int(record.m_dir1))));
        m_pConditionEdit1->setText(record.m_qsCondition1);
        m_pAndOrCombo->setCurrentIndex(record.m_bAnd ? 1 : 0);
        m_pDirCombo2->setCurrentIndex(qMax(0, m_pDirCombo2->findData(int(record.m_dir2))));
        m_pConditionEdit2->setText(record.m_qsCondition2);
        // Reloaded here because clearRangeFilter resets the record and the case buttons must
        // follow it.
        m_bCaseSensitive1 = record.m_bUpperLower1;
        m_bCaseSensitive2 = record.m_bUpperLower2;
    }

    // Text conditions accept any input and get a case button; any other kind, or no record at all,
    // gets the number validator and no button.
    const bool text = m_pRangeFilter && m_pRangeFilter->m_filterType == RFT_TEXT;
    for (CLineEdit* edit : {m_pConditionEdit1, m_pConditionEdit2}) {
        // 160 is the width of the row; the case button takes 28 of it, which leaves 132 for the
        // edit.
        edit->setFixedSize(text ? 132 : 160, 20);
        edit->setValidator(text ? nullptr : m_pDoubleValidator);
    }
    m_pConditionRow1->setWidgetVisible(m_pCaseButton1, text);
    m_pConditionRow2->setWidgetVisible(m_pCaseButton2, text);
    m_pConditionRow1->updateWidgetLength();
    m_pConditionRow2->updateWidgetLength();
    if (text) {
        setCaseLook(m_pCaseButton1, m_bCaseSensitive1);
        setCaseLook(m_pCaseButton2, m_bCaseSensitive2);
    }
    setFixedSize(kRangeWidth, kRangeHeight);
    m_pRadioRow->setFixedSize(160, 20);
    m_pMainList->updateList();
}

void CBaseTableColumnRangeFilterWidget::saveRangeFilter()
{
    if (!m_pRangeFilter)
        return;
    // Written through the shared pointer, so the caller's record changes at once, before the
    // callback runs.
    CRangeFilterData& record = *m_pRangeFilter;
    record.m_bSelectedAll = m_pSelectAllRangeCheckBox->isChecked();
    record.m_dir1 = static_cast<EDirectionType>(m_pDirCombo1->currentData().toInt());
    record.m_qsCondition1 = m_pConditionEdit1->text();
    record.m_bUpperLower1 = m_bCaseSensitive1;
    record.m_bAnd = m_pAndOrCombo->currentIndex() == 1;
    record.m_dir2 = static_cast<EDirectionType>(m_pDirCombo2->currentData().toInt());
    record.m_qsCondition2 = m_pConditionEdit2->text();
    record.m_bUpperLower2 = m_bCaseSensitive2;
}

void CBaseTableColumnRangeFilterWidget::clearRangeFilter()
{
    if (!m_pRangeFilter)
        return;
    // The assignment below resets the object in place, so the caller still shares the same record,
    // but it would also replace the kind. Keeping it means a text column is still shown as text by
    // the next dynamicRangeUi.
    const int kind = m_pRangeFilter->m_filterType;
    *m_pRangeFilter = CRangeFilterData();
    m_pRangeFilter->m_filterType = kind;
}

void CBaseTableColumnRangeFilterWidget::setCustomFilterType(EFilterType type)
{
    m_eCustomFilterType = type;
    m_pValuePanel->showCustomType(type);
}

EFilterType CBaseTableColumnRangeFilterWidget::getFilterType() const
{
    // Ticked values are matched exactly; the custom rule's own type counts just while its box is
    // checked.
    return m_pCustomCheckBox->isChecked() ? m_eCustomFilterType : FT_EQUAL;
}

void CBaseTableColumnRangeFilterWidget::refillValuePage()
{
    dynamicXTUi(m_values, m_checkedValues, m_showPos, m_displayTexts);
}

void CBaseTableColumnRangeFilterWidget::applyRange()
{
    if (!m_funcFilterCallback)
        return;
    // The conditions travel in the record, so the value set goes out empty.
    QSet<QString> none;
    m_funcFilterCallback(m_nColumnID, FT_EQUAL, m_pRangeFilter, none);
}

void CBaseTableColumnRangeFilterWidget::applyValuePage(bool resetRecord)
{
    // A pop-up shown by hand (never through showFilter) has nobody to tell.
    if (!m_funcFilterCallback)
        return;
    // On hiding, the value filter takes the place of a range filter, so the record is reset before
    // the callback sees it. A finished custom text passes false and leaves the record alone while
    // the window is open.
    if (resetRecord)
        clearRangeFilter();
    QSet<QString> set = m_pValuePanel->appliedSet();
    m_funcFilterCallback(m_nColumnID, getFilterType(), m_pRangeFilter, set);
}

bool CBaseTableColumnRangeFilterWidget::handleEvent(int type, int id, int, QString text, void*)
{
    switch (type) {
    case EVT_PUSH_BUTTON_CLICKED:
        if (id == ID_FILTER) {
            // Saving comes first because the callback receives the record, not the controls.
            // Nothing in this branch closes the window.
            saveRangeFilter();
            applyRange();
        } else if (id == ID_CLEAR) {
            // The record is reset, then the controls reload from it, then the cleared record is
            // reported; reloading earlier would bring back the old conditions.
            clearRangeFilter();
            dynamicRangeUi();
            applyRange();
        } else if (id == ID_CASE1) {
            // Changes the member and the button's look; the record learns of it when
            // saveRangeFilter runs.
            m_bCaseSensitive1 = !m_bCaseSensitive1;
            setCaseLook(m_pCaseButton1, m_bCaseSensitive1);
        } else if (id == ID_CASE2) {
            m_bCaseSensitive2 = !m_bCaseSensitive2;
            setCaseLook(m_pCaseButton2, m_bCaseSensitive2);
        } else if (id == ID_CUSTOM_TYPE) {
            setCustomFilterType(m_eCustomFilterType != FT_CONTAIN ? FT_CONTAIN : FT_EQUAL);
        }
        break;
    case EVT_CHECK_BOX_CLICKED:  // the value page takes its own; the range "全选" waits for saving
        break;
    case EVT_RADIO_BUTTON_CLICKED:
        if (id == ID_BY_VALUE) {
            // The page is shown first and then refilled from the lists stored at opening, since an
            // opening in range mode does not fill it.
            showPage(false);
            refillValuePage();
            // The list may come from an earlier opening; the box follows it.
            m_pSelectAllCheckBox->setChecked(m_pDrawList->isAllChecked());
        } else if (id == ID_BY_RANGE) {
            showPage(true);
            // Loads the controls from the record, so conditions typed earlier but not saved are
            // dropped here.
            dynamicRangeUi();
        }
        break;
    case EVT_LINE_EDIT_TEXT_EDITED:
        // The condition edits may send this event too, but their text is read when saveRangeFilter
        // runs, so just the custom edit needs a reaction.
        if (id == ID_CUSTOM) {
            m_customMap[m_nColumnID] = text;
            refillValuePage();
        }
        break;
    case EVT_LINE_EDIT_EDITING_FINISHED:
        // Finishing also happens when the closed pop-up takes the focus
        // away; the hide has applied already.
        if (id == ID_CUSTOM && isVisible()) {
            m_customMap[m_nColumnID] = text;
            refillValuePage();
            applyValuePage(false);
        }
        break;
    case EVT_LINE_EDIT_RETURN_PRESSED:
        hide();
        break;
    default:
        break;
    }
    // Nothing the pop-up's children send goes past it.
    return true;
}

void CBaseTableColumnRangeFilterWidget::hideEvent(QHideEvent* event)
{
    CFloatWidget::hideEvent(event);
    // A hide from the range page reports nothing: there the filter and clear buttons make the
    // callback themselves. From the value page it applies the ticks and resets the range record,
    // so a column does not keep both filters.
    if (!m_bRangeMode)
        applyValuePage(true);
}

void CBaseTableColumnRangeFilterWidget::resizeEvent(QResizeEvent* event)
{
    CFloatWidget::resizeEvent(event);
}

} // namespace UW
