// Placeholder implementations; replaced by the real formatters and tables.
#include "NumberFormat.h"
#include "Pinyin.h"
#include "ScreenUtils.h"
#include "TextUtils.h"

#include <QKeyEvent>
#include <QWidget>

namespace Quennet {

// The number is written as plain decimal digits with a leading minus for negatives, independent of
// the locale.
QString formatIntNumber(int value, int, CFormatNumberFlags) { return QString::number(value); }
QString formatLonglongNumber(long long value, int, CFormatNumberFlags) { return QString::number(value); }
QString formatDoubleNumber(long double value, int decimals, CFormatNumberFlags, bool, const QString&)
{
    // Fixed notation pads the fraction with zeros up to the given count, so 2.5 with 2 decimals
    // gives "2.50". The cast picks the double overload, as QString::number has none for long
    // double.
    return QString::number(static_cast<double>(value), 'f', decimals);
}
QString formatDoubleNumberSpace(long double value, int decimals, CFormatNumberFlags flags, bool trim, const QString& invalid)
{
    // Forwarding means both functions give the same text for the same arguments.
    return formatDoubleNumber(value, decimals, flags, trim, invalid);
}
double parseDoubleNumber(const QString& text, bool& ok) { return text.toDouble(&ok); }
int getMaxSameLevel(int n) { return QString::number(n).size(); }
QString sToQs(const std::string& text) { return QString::fromStdString(text); }
// The null test comes first, so a null event answers false.
bool isKeyReturn(const QKeyEvent* e) { return e && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter); }
bool isInByPy(const QString& text, const QString& keyword) { return text.contains(keyword, Qt::CaseInsensitive); }
// Converting both texts first makes the call resolve to the QString overload instead of recursing.
bool isInByPy(const std::string& text, const std::string& keyword) { return isInByPy(sToQs(text), sToQs(keyword)); }
unsigned int pinyinInitials(char32_t) { return 0; }
QPoint ptInsideScreen(QPoint point, QWidget*, QWidget*) { return point; }

} // namespace Quennet
