#include "CSpliter.h"

#include <limits>

#include "CSplitterHandle.h"

namespace UW {

CSpliter::CSpliter(const char* handleColorKey, Qt::Orientation orientation, QWidget* parent)
    : CEventWidgetT<QSplitter>(parent, Qt::WindowFlags())
    , m_eOrientation(orientation)
    , m_szHandleColor(handleColorKey)
{
    setHandleWidth(1);
    setChildrenCollapsible(false);
    setOrientation(orientation);
}

CSpliter::~CSpliter() = default;

QString CSpliter::stateString(const QList<int>& sizes)
{
    QString out;
    for (int i = 0; i < sizes.size(); ++i) {
        if (i > 0)
            out += QLatin1Char('|');
        out += QString::number(sizes[i], 10);
    }
    return out;
}

bool CSpliter::saveState(QString& out)
{
    if (!isVisible())
        return false;
    out = stateString(sizes());
    return true;
}

bool CSpliter::parseState(const QString& state, int paneCount, QList<int>* sizes)
{
    // Count first: a long stored text of the wrong shape costs no allocation.
    if (paneCount < 1 || state.count(QLatin1Char('|')) + 1 != paneCount)
        return false;
    QList<int> parsed;
    parsed.reserve(paneCount);
    const QChar* p = state.constData();
    const QChar* const end = p + state.size();
    while (true) {
        long long value = 0;
        int digits = 0;
        for (; p != end && *p != QLatin1Char('|'); ++p) {
            const ushort c = p->unicode();
            if (c < '0' || c > '9')
                return false;
            value = value * 10 + (c - '0');
            if (value > std::numeric_limits<int>::max())
                return false;
            ++digits;
        }
        if (digits == 0)
            return false;
        parsed.append(int(value));
        if (p == end)
            break;
        ++p; // the separator
    }
    if (sizes)
        *sizes = parsed;
    return true;
}

void CSpliter::restoreState(const QString& state)
{
    QList<int> parsed;
    if (parseState(state, count(), &parsed))
        setSizes(parsed);
}

QSplitterHandle* CSpliter::createHandle()
{
    return new CSplitterHandle(m_szHandleColor, m_eOrientation, this);
}

void CSpliter::themeChanged()
{
    update();
    for (int i = 0; i < count(); ++i) {
        if (QSplitterHandle* h = handle(i))
            h->update();
    }
}

} // namespace UW
