#include "FilterPopupHelpers_p.h"

#include <QGuiApplication>
#include <QScreen>

#include <QFontMetrics>
#include <QHash>
#include <QVector>

#include <algorithm>

#include "CLumaret.h"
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

QScreen* screenHolding(const QPoint& pos)
{
    QScreen* screen = QGuiApplication::screenAt(pos);
    return screen ? screen : QGuiApplication::primaryScreen();
}

int heightBelow(const QPoint& pos)
{
    QScreen* screen = screenHolding(pos);
    if (!screen)
        return 0;
    return screen->availableGeometry().bottom() - pos.y() + 1;
}

} // namespace FilterPopup
} // namespace UW
