#include "FilterPopupHelpers.h"

#include <QGuiApplication>
#include <QScreen>

#include "CSimpleText.h"
#include "Pinyin.h"

namespace UW {
namespace FilterPopup {

ValueListing makeListing(const QList<QString>& values, const QList<QString>& checkedValues,
                         const QList<QString>& displayTexts, bool customOn, const QString& customText)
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

    const QString fontKey = QStringLiteral("fnt_btn_default");
    for (int i = 0; i < out.uniqueValues.size(); ++i) {
        const QString& value = out.uniqueValues.at(i);
        const QString text = withDisplays ? value + QLatin1Char(' ') + out.uniqueDisplays.at(i) : value;
        out.widestText = qMax(out.widestText, CSimpleText::getSize(text, fontKey).width());
        if (partial && checked.contains(value))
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
