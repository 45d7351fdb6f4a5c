#include "FilterPopupHelpers.h"

#include <QGuiApplication>
#include <QScreen>

#include <QFontMetrics>
#include <QHash>
#include <QVector>

#include <algorithm>

#include "CBaseHpfColumnDrawListWidget.h"
#include "CCheckBox.h"
#include "CImageWidget.h"
#include "CLineEdit.h"
#include "CLumaret.h"
#include "CSmallNormalButton.h"
#include "CWidgetList.h"
#include "Pinyin.h"

namespace UW {
namespace FilterPopup {

namespace {

// Shaping every text of a long column would stall the opening, so each
// text is first estimated from cached per-character advances and only the
// widest few are measured exactly (the estimate misses only kerning).
int widestLineText(const QList<QString>& values, const QList<QString>& displays)
{
    const QFontMetrics metrics(*lumaret()->getFont(QStringLiteral("fnt_btn_default")));
    const bool withDisplays = !displays.isEmpty();
    auto lineText = [&](int i) {
        return withDisplays ? values.at(i) + QLatin1Char(' ') + displays.at(i) : values.at(i);
    };
    QHash<QChar, int> advances;
    auto estimate = [&](const QString& text) {
        int width = 0;
        for (const QChar ch : text) {
            auto it = advances.constFind(ch);
            if (it == advances.constEnd())
                it = advances.insert(ch, metrics.horizontalAdvance(ch));
            width += it.value();
        }
        return width;
    };

    const int kExact = 16;
    QVector<QPair<int, int>> candidates;  // (estimate, index)
    candidates.reserve(values.size());
    for (int i = 0; i < values.size(); ++i) {
        const int guess = withDisplays ? estimate(values.at(i)) + estimate(QStringLiteral(" ")) + estimate(displays.at(i))
                                       : estimate(values.at(i));
        candidates.append(qMakePair(guess, i));
    }
    const int exact = qMin(kExact, candidates.size());
    std::partial_sort(candidates.begin(), candidates.begin() + exact, candidates.end(),
                      [](const QPair<int, int>& a, const QPair<int, int>& b) { return a.first > b.first; });
    int widest = 0;
    for (int k = 0; k < exact; ++k)
        widest = qMax(widest, metrics.horizontalAdvance(lineText(candidates.at(k).second)));
    return widest;
}

} // namespace

ValueListing makeListing(const QList<QString>& values, const QList<QString>& checkedValues,
                         const QList<QString>& displayTexts, bool customOn, const QString& customText, bool measure)
{
    ValueListing out;
    const bool withDisplays = !displayTexts.isEmpty();
    QSet<QString> seen;
    seen.reserve(values.size());
    for (int i = 0; i < values.size(); ++i) {
        const QString& value = values.at(i);
        if (seen.contains(value))
            continue;
        seen.insert(value);
        out.uniqueValues.append(value);
        if (withDisplays)
            out.uniqueDisplays.append(displayTexts.value(i));
    }

    if (customOn) {
        const QString keyword = customText.toUpper();
        for (int i = 0; i < out.uniqueValues.size(); ++i) {
            const QString& value = out.uniqueValues.at(i);
            if (value.contains(customText, Qt::CaseSensitive) || Quennet::isInByPy(value, keyword)) {
                out.shownValues.append(value);
                if (withDisplays)
                    out.shownDisplays.append(out.uniqueDisplays.at(i));
            }
        }
    } else {
        out.shownValues = out.uniqueValues;
        out.shownDisplays = out.uniqueDisplays;
    }

    // A stored filter is partial when some current value is outside it. A
    // size comparison would take a filter for "everything" (and drop it on
    // close) whenever the column's values changed to as many as it holds.
    const QSet<QString> checked(checkedValues.begin(), checkedValues.end());
    bool partial = false;
    if (!checked.isEmpty()) {
        for (const QString& value : out.uniqueValues) {
            if (!checked.contains(value)) {
                partial = true;
                break;
            }
        }
    }

    // One metrics object for the whole column: a lookup per value would
    // dominate the opening of a long list.
    if (measure)
        out.widestText = widestLineText(out.uniqueValues, out.uniqueDisplays);
    if (partial) {
        for (const QString& value : out.uniqueValues)
            if (checked.contains(value))
                out.restoredChecks.append(value);
    }
    return out;
}

QSet<QString> appliedSet(const QSet<QString>& checks, int valueCount, bool allChecked, bool customOn,
                         const QString& customText)
{
    if (customOn)
        return QSet<QString>{customText.trimmed()};
    if (allChecked && valueCount == checks.size())
        return QSet<QString>();
    return checks;
}

void buildValueRows(const ValuePage& page, CWidgetList* list, int customEditWidth)
{
    page.customRow = new CWidgetList(Qt::Horizontal, list);
    page.customRow->setMargin(0, 0, 0, 0);
    page.customRow->setSpacing(0);
    page.customRow->setFixedHeight(20);
    page.customCheck = new CCheckBox(VP_CUSTOM, QString(), page.customRow);
    page.customEdit = new CLineEdit(VP_CUSTOM, page.customRow);
    page.customEdit->setTextFontKey(QStringLiteral("fnt_default_normal_fix"));
    page.customEdit->setPlaceholderText(QStringLiteral("自定义"));
    if (customEditWidth >= 0)
        page.customEdit->setFixedWidth(customEditWidth);
    page.customType = new CSmallNormalButton(VP_CUSTOM_TYPE, false, NBT_NORMAL, page.customRow);
    page.customType->setText(QStringLiteral("包含"));
    page.customType->setToolTip(QStringLiteral("筛选时匹配自定义规则"));
    page.customType->setFixedSize(30, 20);
    page.customType->setFocusPolicy(Qt::NoFocus);
    page.customRow->addFixedWidget(page.customCheck, WAN_CENTER, true);
    page.customRow->addFixedSpace(5);
    page.customRow->addFixedWidget(page.customEdit, WAN_FILL, true);
    page.customRow->addStretchSpace(1);
    page.customRow->addFixedWidget(page.customType, WAN_CENTER, true);

    page.separator = new CImageWidget(0, QStringLiteral("img_table_filter_widget_seperator"), 7, 113, 0, 1, list);
    page.separator->setFixedHeight(5);

    page.drawList = new CBaseHpfColumnDrawListWidget(list);

    list->addFixedWidget(page.topRow, WAN_FILL, true);
    list->addFixedWidget(page.customRow, WAN_FILL, true);
    list->addFixedSpace(5);
    list->addFixedWidget(page.separator, WAN_FILL, true);
    list->addStretchWidget(page.drawList, 1, WAN_FILL, true);
}

int fillValuePage(const ValuePage& page, int columnID, const QList<QString>& values,
                  const QList<QString>& checkedValues, const QList<QString>& displayTexts, int widthPadding)
{
    const QString customText = page.customMap[columnID];
    // Writing back the text being typed would throw the cursor to the end.
    if (page.customEdit->QLineEdit::text() != customText)
        page.customEdit->setText(customText);

    ValueListing listing = makeListing(values, checkedValues, displayTexts, page.customCheck->isChecked(),
                                       customText, page.widestText < 0);
    if (listing.widestText >= 0)
        page.widestText = listing.widestText;
    page.drawList->setFilterAllList(listing.shownValues, listing.shownDisplays);
    page.drawList->setCheckList(listing.restoredChecks);

    const int typeWidth = page.customType->width();
    const int boxWidth = page.customCheck->width();
    const int w = qMax(typeWidth + page.customEdit->width() + boxWidth,
                       page.widestText + typeWidth + boxWidth + widthPadding);
    page.drawList->setMaxWidth(w);
    return w;
}

QSize valuePopupSize(const ValuePage& page, int listWidth, int valueCount, int minWidth, int extraHeight,
                     int margin, const QPoint& pos)
{
    const int popupWidth = qMax(minWidth, listWidth + 2 * margin + 12);
    int popupHeight = page.customRow->height() + page.topRow->height() + page.separator->height()
                      + page.drawList->getPerLineHeight() * valueCount + extraHeight + 2 * margin;
    popupHeight = qMin(popupHeight, 400);
    popupHeight = qMax(0, qMin(popupHeight, heightBelow(pos)));
    return QSize(popupWidth, popupHeight);
}

void setCustomControlsEnabled(const ValuePage& page, bool enabled)
{
    page.customEdit->setEnabled(enabled);
    page.customType->setEnabled(enabled);
}

void showCustomType(const ValuePage& page, EFilterType type)
{
    page.customType->setText(type == FT_CONTAIN ? QStringLiteral("包含") : QStringLiteral("相等"));
}

void onCheckBoxClicked(const ValuePage& page, int id)
{
    if (id == VP_SELECT_ALL) {
        if (page.selectAll->isChecked())
            page.drawList->checkAll();
        else
            page.drawList->clearCheckList();
        page.customCheck->setChecked(false);
        setCustomControlsEnabled(page, false);
    } else if (id == VP_CUSTOM) {
        page.selectAll->setChecked(false);
        page.drawList->clearCheckList();
        setCustomControlsEnabled(page, page.customCheck->isChecked());
    }
}

void onCheckListChanged(const ValuePage& page, int valueCount)
{
    page.selectAll->setChecked(page.drawList->getCheckList().size() == valueCount);
    page.customCheck->setChecked(false);
    setCustomControlsEnabled(page, false);
}

int heightBelow(const QPoint& pos)
{
    QScreen* screen = QGuiApplication::screenAt(pos);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    return screen->availableGeometry().bottom() - pos.y() + 1;
}

} // namespace FilterPopup
} // namespace UW
