#pragma once

#include <QList>
#include <QPoint>
#include <QSet>
#include <QString>

class QScreen;

// The pure parts of the filter pop-ups' value page: the listing of one
// opening and the set it applies.
namespace UW {

namespace FilterPopup {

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

// The screen that holds pos, else the primary one; null without screens.
QScreen* screenHolding(const QPoint& pos);

// Room below pos on the screen that holds it.
int heightBelow(const QPoint& pos);

} // namespace FilterPopup
} // namespace UW
