/*
 * Lets the user filter one table column by ticking values or by typing a custom text. showFilter
 * stores the column's lists and callback, then dynamicUi fills and sizes the pop-up from them;
 * typing runs dynamicUi again through refill. The controls report to handleEvent, which keeps the
 * check boxes, the list and the custom row consistent. The result reaches the callback through
 * apply, which runs when the pop-up hides or the text edit finishes. Custom texts are kept per
 * column in m_customMap, so they outlast a single showing.
 */
#include "CBaseTableColumnFilterWidget.h"

#include <QGuiApplication>
#include <QScreen>

#include "CBaseHpfColumnDrawListWidget.h"
#include "CCheckBox.h"
#include "CImageWidget.h"
#include "CLineEdit.h"
#include "CSimpleText.h"
#include "CSmallNormalButton.h"
#include "CVantrel.h"
#include "CWidgetList.h"
#include "EventTypes.h"
#include "FilterPopupHelpers.h"

namespace UW {

namespace {

// The custom check box and the line edit share ID_CUSTOM; handleEvent tells them apart by event
// type.
enum EControlId
{
    ID_SELECT_ALL = 11,
    ID_CUSTOM = 12,
    ID_CLEAR_ALL = 15,
    ID_CUSTOM_TYPE = 16,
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
    , m_nWidestText(-1)
{
    createUi();
}

CBaseTableColumnFilterWidget::~CBaseTableColumnFilterWidget() = default;

// Builds the controls once, from the constructor. The overload with lists only fills and sizes
// them, so it relies on this one having run.
void CBaseTableColumnFilterWidget::createUi()
{
    auto* panel = new CVantrel(QStringLiteral("draw_list_vantrel"), false, this);
    const int b = m_nBorderMargin;
    setInnerStretchWidget(panel, b, b, b, b);

    auto* list = new CWidgetList(Qt::Vertical, panel);
    list->setMargin(0, 0, 0, 0);
    list->setSpacing(4);
    panel->setInnerStretchWidget(list, 10, 10, 10, 10);

    m_pTopRow = new CWidgetList(Qt::Horizontal, list);
    m_pTopRow->setMargin(0, 0, 0, 0);
    m_pTopRow->setSpacing(0);
    m_pTopRow->setFixedHeight(15);
    m_pSelectAllCheckBox = new CCheckBox(ID_SELECT_ALL, QStringLiteral("全选"), m_pTopRow);
    m_pClearAllButton = new CSmallNormalButton(ID_CLEAR_ALL, false, NBT_NORMAL, m_pTopRow);
    m_pClearAllButton->setText(QStringLiteral("全消"));
    m_pClearAllButton->setToolTip(QStringLiteral("取消所有列的筛选"));
    m_pClearAllButton->setFixedSize(30, 16);
    m_pClearAllButton->setFocusPolicy(Qt::NoFocus);
    m_pTopRow->addFixedWidget(m_pSelectAllCheckBox, WAN_CENTER, true);
    m_pTopRow->addStretchSpace(1);
    m_pTopRow->addFixedWidget(m_pClearAllButton, WAN_CENTER, true);

    m_pCustomRow = new CWidgetList(Qt::Horizontal, list);
    m_pCustomRow->setMargin(0, 0, 0, 0);
    m_pCustomRow->setSpacing(0);
    m_pCustomRow->setFixedHeight(20);
    m_pCustomCheckBox = new CCheckBox(ID_CUSTOM, QString(), m_pCustomRow);
    m_pCustomLineEdit = new CLineEdit(ID_CUSTOM, m_pCustomRow);
    m_pCustomLineEdit->setTextFontKey(QStringLiteral("fnt_default_normal_fix"));
    m_pCustomLineEdit->setPlaceholderText(QStringLiteral("自定义"));
    m_pCustomTypeButton = new CSmallNormalButton(ID_CUSTOM_TYPE, false, NBT_NORMAL, m_pCustomRow);
    m_pCustomTypeButton->setText(QStringLiteral("包含"));
    m_pCustomTypeButton->setToolTip(QStringLiteral("筛选时匹配自定义规则"));
    m_pCustomTypeButton->setFixedSize(30, 20);
    m_pCustomTypeButton->setFocusPolicy(Qt::NoFocus);
    m_pCustomRow->addFixedWidget(m_pCustomCheckBox, WAN_CENTER, true);
    m_pCustomRow->addFixedSpace(5);
    m_pCustomRow->addFixedWidget(m_pCustomLineEdit, WAN_FILL, true);
    m_pCustomRow->addStretchSpace(1);
    m_pCustomRow->addFixedWidget(m_pCustomTypeButton, WAN_CENTER, true);

    m_pSeparator = new CImageWidget(0, QStringLiteral("img_table_filter_widget_seperator"), 7, 113, 0, 1, list);
    m_pSeparator->setFixedHeight(5);

    m_pDrawList = new CBaseHpfColumnDrawListWidget(list);

    list->addFixedWidget(m_pTopRow, WAN_FILL, true);
    list->addFixedWidget(m_pCustomRow, WAN_FILL, true);
    list->addFixedSpace(5);
    list->addFixedWidget(m_pSeparator, WAN_FILL, true);
    list->addStretchWidget(m_pDrawList, 1, WAN_FILL, true);

    // A starting size only: dynamicUi and the other createUi replace it once the values are known.
    setFixedSize(140, 110);
}

void CBaseTableColumnFilterWidget::showFilter(QPoint pos, int columnID, bool customRuleOn, QList<QString>& values,
                                              QList<QString>& checkedValues, FilterCallback onApply,
                                              QList<QString> displayTexts)
{
    // The column must be set before dynamicUi runs, which looks up the custom text by it.
    m_nColumnID = columnID;
    m_funcFilterCallback = std::move(onApply);
    m_values = values;
    m_checkedValues = checkedValues;
    m_displayTexts = displayTexts;
    // -1 means not measured, so the first dynamicUi of each showing asks for the widest text and
    // later refills reuse it.
    m_nWidestText = -1;
    m_showPos = pos;
    // Set before dynamicUi, which passes this state on when it builds the listing.
    m_pCustomCheckBox->setChecked(customRuleOn);
    dynamicUi(values, checkedValues, pos, std::move(displayTexts));
    // Read only after dynamicUi has filled the list and restored its checks.
    m_pSelectAllCheckBox->setChecked(m_pDrawList->isAllChecked());
    // The offset shifts the pop-up left of the requested point; it stays 0 unless the createUi
    // overload with lists has computed one.
    move(pos.x() - m_nOffsetX, pos.y());
    show();
    raise();
}

void CBaseTableColumnFilterWidget::dynamicUi(QList<QString>& values, QList<QString>& checkedValues, QPoint pos,
                                             QList<QString> displayTexts)
{
    // operator[] adds an empty entry for a column that has no custom text yet.
    const QString customText = m_customMap[m_nColumnID];
    // Writing back the text being typed would throw the cursor to the end.
    if (m_pCustomLineEdit->QLineEdit::text() != customText)
        m_pCustomLineEdit->setText(customText);

    FilterPopup::ValueListing listing = FilterPopup::makeListing(values, checkedValues, displayTexts,
                                                                 m_pCustomCheckBox->isChecked(), customText,
                                                                 m_nWidestText < 0);
    // A negative result leaves the earlier measurement in place.
    if (listing.widestText >= 0)
        m_nWidestText = listing.widestText;
    // The values go in before the checks that refer to them.
    m_pDrawList->setFilterAllList(listing.shownValues, listing.shownDisplays);
    m_pDrawList->setCheckList(listing.restoredChecks);

    const int typeWidth = m_pCustomTypeButton->width();
    const int boxWidth = m_pCustomCheckBox->width();
    // The wider of the current control row and the widest text plus controls wins. With a text of
    // 100, a button of 30 and a box of 15, the second is 150.
    const int w = qMax(typeWidth + m_pCustomLineEdit->width() + boxWidth, m_nWidestText + typeWidth + boxWidth + 5);
    m_pDrawList->setMaxWidth(w);

    const int margin = m_nBorderMargin + 10;
    // With a border margin of 2, margin is 12, so w = 150 gives 150 + 24 + 12 = 186; the result is
    // at least 120.
    const int popupWidth = qMax(120, w + 2 * margin + 12);
    // Counts all values, not just the shown ones, so typing a custom text does not shrink the
    // pop-up. Ten values at 18 per line with margin 12 give 20 + 15 + 5 + 180 + 24 + 24 = 268.
    int popupHeight = m_pCustomRow->height() + m_pTopRow->height() + m_pSeparator->height()
                      + m_pDrawList->getPerLineHeight() * values.size() + 24 + 2 * margin;
    popupHeight = qMin(popupHeight, 400);
    // The room below the position may cut the height further, and a negative result becomes 0.
    popupHeight = qMax(0, qMin(popupHeight, FilterPopup::heightBelow(pos)));
    setFixedSize(popupWidth, popupHeight);
}

void CBaseTableColumnFilterWidget::createUi(QList<QString>& values, QList<QString>& checkedValues, QPoint pos)
{
    // The custom controls start disabled and are enabled again at the end if the checks turn out
    // to express the custom text.
    setCustomControlsEnabled(false);
    m_pCustomLineEdit->setText(m_customMap.value(m_nColumnID));
    m_pDrawList->setFilterAllList(values, QList<QString>());
    m_pDrawList->setCheckList(checkedValues);
    if (m_pSelectAllCheckBox->isChecked())
        m_pDrawList->checkAll();

    int widest = 0;
    for (const QString& value : values)
        widest = qMax(widest, CSimpleText::getSize(value, QStringLiteral("fnt_btn_default")).width());
    // Kept within 120..300: a widest text of 100 gives 190, one of 250 gives 300 instead of 340.
    const int popupWidth = qBound(120, widest + 90, 300);

    QScreen* screen = QGuiApplication::screenAt(pos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without any screen the width is chosen so that the offset below becomes 0.
    const int screenWidth = screen ? screen->geometry().width() : popupWidth + pos.x();
    // The overhang past the screen width. On a 1920 wide screen, x = 1850 and a width of 190 give
    // 120, so showFilter would place the left edge at 1730 and the right edge at 1920.
    m_nOffsetX = screenWidth < popupWidth + pos.x() ? popupWidth - screenWidth + pos.x() : 0;

    int popupHeight = qMin(m_pSelectAllCheckBox->height() + 18 * values.size() + m_pCustomLineEdit->height() + 37, 314);
    popupHeight = qMax(0, qMin(popupHeight, FilterPopup::heightBelow(pos)));
    setFixedSize(popupWidth, popupHeight);
    m_pDrawList->setFixedWidth(popupWidth - 18);
    m_pCustomLineEdit->setFixedWidth(popupWidth - 60);

    // A single checked value equal to the column's custom text is taken as an active custom rule.
    if (checkedValues.size() == 1 && checkedValues.first() == m_customMap.value(m_nColumnID)) {
        m_pCustomCheckBox->setChecked(true);
        setCustomControlsEnabled(true);
    }
    m_values = values;
    m_checkedValues = checkedValues;
    m_showPos = pos;
}

void CBaseTableColumnFilterWidget::setCustomFilterType(EFilterType type)
{
    // Only the type and the button text change here; the callback hears of it at the next apply.
    m_eCustomFilterType = type;
    m_pCustomTypeButton->setText(type == FT_CONTAIN ? QStringLiteral("包含") : QStringLiteral("相等"));
}

void CBaseTableColumnFilterWidget::initCustomMap(QMap<int, QString>& map)
{
    // Takes a copy, so texts typed later do not reach the caller's map. Call it before showFilter,
    // which reads the column's text from here.
    m_customMap = map;
}

EFilterType CBaseTableColumnFilterWidget::getFilterType() const
{
    // The chosen type counts only while the custom box is ticked; ticked list values are compared
    // for equality.
    return m_pCustomCheckBox->isChecked() ? m_eCustomFilterType : FT_EQUAL;
}

void CBaseTableColumnFilterWidget::setCustomControlsEnabled(bool enabled)
{
    m_pCustomLineEdit->setEnabled(enabled);
    m_pCustomTypeButton->setEnabled(enabled);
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
    // Built from the live state of the controls, so callers must bring the list up to date first.
    QSet<QString> set = FilterPopup::appliedSet(m_pDrawList->getCheckList(), m_pDrawList->distinctCount(),
                                                m_pSelectAllCheckBox->isChecked(), m_pCustomCheckBox->isChecked(),
                                                m_pCustomLineEdit->text());
    m_funcFilterCallback(m_nColumnID, getFilterType(), set);
}

bool CBaseTableColumnFilterWidget::handleEvent(int type, int id, int value, QString text, void* data)
{
    switch (type) {
    case EVT_PUSH_BUTTON_CLICKED:
        if (id == ID_CLEAR_ALL) {
            // hide() runs hideEvent before it returns, which would apply the current checks. The
            // flag holds that back, so only the clear event goes out, and it is restored for the
            // next hide.
            m_bApplyOnHide = false;
            hide();
            m_bApplyOnHide = true;
            deliverEvent(EVT_TABLE_CLEAR_FILTER, 0, 0, QString(), nullptr);
        } else if (id == ID_CUSTOM_TYPE) {
            setCustomFilterType(m_eCustomFilterType != FT_CONTAIN ? FT_CONTAIN : FT_EQUAL);
        }
        return true;
    case EVT_CHECK_BOX_CLICKED:
        if (id == ID_SELECT_ALL) {
            // The list follows the state the box has after the click. Select-all and the custom
            // rule exclude each other, so the custom box is unticked as well.
            if (m_pSelectAllCheckBox->isChecked())
                m_pDrawList->checkAll();
            else
                m_pDrawList->clearCheckList();
            m_pCustomCheckBox->setChecked(false);
            setCustomControlsEnabled(false);
        } else if (id == ID_CUSTOM) {
            // Toggling the custom box either way clears the ticks; the edit and type button are
            // usable only while it is ticked.
            m_pSelectAllCheckBox->setChecked(false);
            m_pDrawList->clearCheckList();
            setCustomControlsEnabled(m_pCustomCheckBox->isChecked());
        }
        return true;
    case EVT_LINE_EDIT_TEXT_EDITED:
        // Stored before refill: dynamicUi compares the edit with the map and would otherwise put
        // the old text back.
        m_customMap[m_nColumnID] = text;
        refill();
        return true;
    case EVT_LINE_EDIT_EDITING_FINISHED:
        // The edit also finishes when the closed pop-up takes its focus
        // away: the hide has applied already (or, after "全消", must not).
        if (!isVisible())
            return true;
        // The order matters: the map feeds refill, and apply then reads the refilled list. The
        // pop-up stays open.
        m_customMap[m_nColumnID] = text;
        refill();
        apply();
        return true;
    case EVT_LINE_EDIT_RETURN_PRESSED:
        // No explicit apply is needed, as hiding triggers it through hideEvent.
        hide();
        return true;
    case EVT_DRAW_LIST_CHECK_CHANGED:
        // Select-all is ticked only when the number of checked entries equals that of the column's
        // values. A manual tick also ends the custom rule.
        m_pSelectAllCheckBox->setChecked(m_pDrawList->getCheckList().size() == m_values.size());
        m_pCustomCheckBox->setChecked(false);
        setCustomControlsEnabled(false);
        return true;
    default:
        // Calls CBaseDialog's handler by name, so an override in CFloatWidget would not run.
        return CBaseDialog::handleEvent(type, id, value, text, data);
    }
}

void CBaseTableColumnFilterWidget::hideEvent(QHideEvent* event)
{
    // The base class finishes its hide handling before the callback runs.
    CFloatWidget::hideEvent(event);
    if (m_bApplyOnHide)
        apply();
}

void CBaseTableColumnFilterWidget::moveEvent(QMoveEvent* event)
{
    // Goes straight to QWidget, so a CFloatWidget override of moveEvent would be bypassed, unlike
    // in resizeEvent.
    QWidget::moveEvent(event);
}

void CBaseTableColumnFilterWidget::resizeEvent(QResizeEvent* event)
{
    CFloatWidget::resizeEvent(event);
}

} // namespace UW
