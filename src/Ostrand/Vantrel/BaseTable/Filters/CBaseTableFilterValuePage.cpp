/*
 * Builds the rows of a filter pop-up's value page and turns their state into a shown list, a size
 * and a value set. fill() passes the column's texts through FilterPopup::makeListing into the
 * check list and returns a width, from which popupSize() works out the pop-up around it. Clicks
 * arrive in handleEvent(), which only brings the boxes, checks and custom controls back in step;
 * it neither refills the list nor applies anything. appliedSet() reads the controls as they stand
 * when it is called.
 */
#include "CBaseTableFilterValuePage_p.h"

#include "CBaseHpfColumnDrawListWidget.h"
#include "CCheckBox.h"
#include "CImageWidget.h"
#include "CLineEdit.h"
#include "CSmallNormalButton.h"
#include "CWidgetList.h"
#include "EventTypes.h"
#include "FilterPopupHelpers_p.h"

namespace UW {

CBaseTableFilterValuePage::CBaseTableFilterValuePage(int margin, int customEditWidth, QWidget* parent)
    : CVantrel(QStringLiteral("draw_list_vantrel"), false, parent)
    , m_nWidestText(-1)
{
    auto* list = new CWidgetList(Qt::Vertical, this);
    list->setMargin(0, 0, 0, 0);
    list->setSpacing(4);
    setInnerStretchWidget(list, margin, margin, margin, margin);

    m_pTopRow = new CWidgetList(Qt::Horizontal, list);
    m_pTopRow->setMargin(0, 0, 0, 0);
    m_pTopRow->setSpacing(0);
    m_pTopRow->setFixedHeight(15);
    m_pSelectAllCheckBox = new CCheckBox(ID_SELECT_ALL, QStringLiteral("全选"), m_pTopRow);
    m_pTopRow->addFixedWidget(m_pSelectAllCheckBox, WAN_CENTER, true);

    m_pCustomRow = new CWidgetList(Qt::Horizontal, list);
    m_pCustomRow->setMargin(0, 0, 0, 0);
    m_pCustomRow->setSpacing(0);
    m_pCustomRow->setFixedHeight(20);
    m_pCustomCheckBox = new CCheckBox(ID_CUSTOM, QString(), m_pCustomRow);
    // The edit shares ID_CUSTOM with the check box, so handleEvent() has to test the event type as
    // well as the id.
    m_pCustomLineEdit = new CLineEdit(ID_CUSTOM, m_pCustomRow);
    m_pCustomLineEdit->setTextFontKey(QStringLiteral("fnt_default_normal_fix"));
    m_pCustomLineEdit->setPlaceholderText(QStringLiteral("自定义"));
    if (customEditWidth >= 0)
        m_pCustomLineEdit->setFixedWidth(customEditWidth);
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
}

CBaseTableFilterValuePage::~CBaseTableFilterValuePage() = default;

int CBaseTableFilterValuePage::fill(const QString& customText, const QList<QString>& values,
                                    const QList<QString>& checkedValues, const QList<QString>& displayTexts,
                                    int widthPadding)
{
    // Writing back the text being typed would throw the cursor to the end.
    if (m_pCustomLineEdit->QLineEdit::text() != customText)
        m_pCustomLineEdit->setText(customText);

    // Only the first fill of an opening measures, since m_nWidestText is negative just then. Later
    // fills get -1 back, and the test below keeps the width already found.
    FilterPopup::ValueListing listing = FilterPopup::makeListing(
        values, checkedValues, displayTexts, m_pCustomCheckBox->isChecked(), customText, m_nWidestText < 0);
    if (listing.widestText >= 0)
        m_nWidestText = listing.widestText;
    m_pDrawList->setFilterAllList(listing.shownValues, listing.shownDisplays);
    // The restored checks come from all distinct values, so they can include some the custom rule
    // hides. With values A, B, C a stored A, C restores both, while a stored A, B, C is no partial
    // filter and restores none.
    m_pDrawList->setCheckList(listing.restoredChecks);

    const int typeWidth = m_pCustomTypeButton->width();
    const int boxWidth = m_pCustomCheckBox->width();
    // The wider of the custom row's controls and the longest line wins. With a button of 30, an
    // edit of 120, a box of 20, a widest text of 200 and padding 10 it is max(170, 260) = 260.
    const int w = qMax(typeWidth + m_pCustomLineEdit->width() + boxWidth,
                       m_nWidestText + typeWidth + boxWidth + widthPadding);
    m_pDrawList->setMaxWidth(w);
    return w;
}

QSize CBaseTableFilterValuePage::popupSize(int listWidth, int valueCount, int minWidth, int extraHeight, int margin,
                                           const QPoint& pos) const
{
    const int popupWidth = qMax(minWidth, listWidth + 2 * margin + 12);
    // The height follows the caller's valueCount, not the lines now shown. With rows of 20, 15 and
    // 5, lines of 20, extra 30 and margin 5, 10 values need 280, while 30 would need 680 and are
    // cut to 400.
    int popupHeight = m_pCustomRow->height() + m_pTopRow->height() + m_pSeparator->height()
                      + m_pDrawList->getPerLineHeight() * valueCount + extraHeight + 2 * margin;
    popupHeight = qMin(popupHeight, 400);
    // heightBelow() is 0 without a screen and negative when pos lies under the usable area, so the
    // outer qMax keeps the size from going below zero.
    popupHeight = qMax(0, qMin(popupHeight, FilterPopup::heightBelow(pos)));
    return QSize(popupWidth, popupHeight);
}

void CBaseTableFilterValuePage::setCustomControlsEnabled(bool enabled)
{
    m_pCustomLineEdit->setEnabled(enabled);
    m_pCustomTypeButton->setEnabled(enabled);
}

void CBaseTableFilterValuePage::showCustomType(EFilterType type)
{
    // Every type other than FT_CONTAIN is shown as "相等".
    m_pCustomTypeButton->setText(type == FT_CONTAIN ? QStringLiteral("包含") : QStringLiteral("相等"));
}

QSet<QString> CBaseTableFilterValuePage::appliedSet() const
{
    // The custom box is tested first and yields its trimmed text. "全选" counts only if the number
    // of checks agrees: 5 checks of 5 values give an empty set, but 4 checks give those 4 even
    // with the box ticked.
    return FilterPopup::appliedSet(m_pDrawList->getCheckList(), m_pDrawList->distinctCount(),
                                   m_pSelectAllCheckBox->isChecked(), m_pCustomCheckBox->isChecked(),
                                   m_pCustomLineEdit->text());
}

bool CBaseTableFilterValuePage::handleEvent(int type, int id, int value, QString text, void* data)
{
    // Check boxes with other ids, such as those a pop-up adds to the top row, fall through to the
    // base class.
    if (type == EVT_CHECK_BOX_CLICKED && (id == ID_SELECT_ALL || id == ID_CUSTOM)) {
        onCheckBoxClicked(id);
        return true;
    }
    if (type == EVT_DRAW_LIST_CHECK_CHANGED) {
        onCheckListChanged();
        return true;
    }
    return CVantrel::handleEvent(type, id, value, text, data);
}

// "全选" and the custom box exclude each other and the checks.
void CBaseTableFilterValuePage::onCheckBoxClicked(int id)
{
    if (id == ID_SELECT_ALL) {
        // The box already holds its new state when the click is handled.
        if (m_pSelectAllCheckBox->isChecked())
            m_pDrawList->checkAll();
        else
            m_pDrawList->clearCheckList();
        // This must be cleared too, because appliedSet() would otherwise return the custom text
        // whatever is checked.
        m_pCustomCheckBox->setChecked(false);
        setCustomControlsEnabled(false);
    } else {
        m_pSelectAllCheckBox->setChecked(false);
        m_pDrawList->clearCheckList();
        // Both ticking and unticking the custom box come here, so unticking it leaves no checks
        // behind and locks the text and type again.
        setCustomControlsEnabled(m_pCustomCheckBox->isChecked());
    }
}

// A check made by hand ends the custom rule; "全选" follows the checks.
void CBaseTableFilterValuePage::onCheckListChanged()
{
    m_pSelectAllCheckBox->setChecked(m_pDrawList->getCheckList().size() == m_pDrawList->distinctCount());
    m_pCustomCheckBox->setChecked(false);
    setCustomControlsEnabled(false);
}

} // namespace UW
