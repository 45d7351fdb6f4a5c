#pragma once

#include <QList>
#include <QMap>
#include <QPoint>
#include <QSet>
#include <QSize>
#include <QString>

#include "EFilterType.h"

// What the value and range filter pop-ups share about their value page.
namespace UW {

class CBaseHpfColumnDrawListWidget;
class CCheckBox;
class CImageWidget;
class CLineEdit;
class CSmallNormalButton;
class CWidgetList;

namespace FilterPopup {

// Control ids of the value page, the same in both pop-ups.
enum ValuePageId
{
    VP_SELECT_ALL = 11,
    VP_CUSTOM = 12,
    VP_CUSTOM_TYPE = 16,
};

// The value page's parts as a pop-up holds them: references to its own
// members, so the builders below can set them.
struct ValuePage
{
    CBaseHpfColumnDrawListWidget*& drawList;
    CLineEdit*& customEdit;
    CCheckBox*& customCheck;
    CSmallNormalButton*& customType;
    CCheckBox*& selectAll;
    CWidgetList*& topRow;
    CWidgetList*& customRow;
    CImageWidget*& separator;
    QMap<int, QString>& customMap;  // custom text per column id
    int& widestText;                // widest value text of the opening; -1 until measured
};

// The values of one opening, without repeats, and their display texts.
struct ValueListing
{
    QList<QString> uniqueValues;    // first-seen order
    QList<QString> uniqueDisplays;  // parallel to uniqueValues; empty without display texts
    QList<QString> shownValues;     // what the list shows (narrowed by the custom rule)
    QList<QString> shownDisplays;
    QList<QString> restoredChecks;  // checks to show at opening
    int widestText = -1;            // widest line text in "fnt_btn_default"; -1 when not measured
};

// customText narrows the shown values when customOn: a case-sensitive
// substring or a match of the upper-cased text against pinyin initials.
// measure: find the widest line text (the values do not change while the
// user types, so a refill can keep the opening's width).
ValueListing makeListing(const QList<QString>& values, const QList<QString>& checkedValues,
                         const QList<QString>& displayTexts, bool customOn, const QString& customText, bool measure);

// The value set handed out on apply: the checks, nothing when all are
// checked, or the custom text alone while the custom rule is on.
QSet<QString> appliedSet(const QSet<QString>& checks, int valueCount, bool allChecked, bool customOn,
                         const QString& customText);

// Builds the custom row, separator and draw list under list and stacks
// them below the pop-up's own top row. customEditWidth < 0 leaves the
// edit's width to the row.
void buildValueRows(const ValuePage& page, CWidgetList* list, int customEditWidth);

// Shows the column's custom text and the values it lets through, and
// sizes the draw list: returns its width. widthPadding is the room added
// beside the widest text.
int fillValuePage(const ValuePage& page, int columnID, const QList<QString>& values,
                  const QList<QString>& checkedValues, const QList<QString>& displayTexts, int widthPadding);

// The pop-up's size around a filled value page of listWidth, at most 400
// high and never past the screen's bottom below pos.
QSize valuePopupSize(const ValuePage& page, int listWidth, int valueCount, int minWidth, int extraHeight,
                     int margin, const QPoint& pos);

void setCustomControlsEnabled(const ValuePage& page, bool enabled);
void showCustomType(const ValuePage& page, EFilterType type);

// "全选" and the custom box exclude each other and the checks.
void onCheckBoxClicked(const ValuePage& page, int id);
// A check made by hand ends the custom rule; "全选" follows the checks.
void onCheckListChanged(const ValuePage& page, int valueCount);

// Room below pos on the screen that holds it.
int heightBelow(const QPoint& pos);

} // namespace FilterPopup
} // namespace UW
