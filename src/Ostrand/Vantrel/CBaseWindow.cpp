/*
 * Places a main window on the available screens, tracks whether it is shown and answers chain
 * events about it. Both placement calls pass their rect through confirmRectInScreen(), which
 * combines the current screen list with the static choice in fitRectToScreens(). The window name
 * is also the resource name of the icon, loaded at construction and again on a theme change.
 */
#include "CBaseWindow.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include <algorithm>

#include "CLumaret.h"
#include "EventTypes.h"
#include "InfoLog_p.h"

namespace UW {

namespace {

// Available geometries: the default screen first, then screens 0 .. n-1.
QVector<QRect> availableScreens()
{
    QVector<QRect> out;
    const QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    // The slot is filled even without a primary screen, because callers reach screen n at index n
    // + 1.
    out.append(primary ? primary->availableGeometry() : QRect());
    for (QScreen* screen : screens)
        out.append(screen->availableGeometry());
    return out;
}

int primaryScreenNumber()
{
    const int index = QGuiApplication::screens().indexOf(QGuiApplication::primaryScreen());
    return index < 0 ? 0 : index;
}

long long area(const QRect& r)
{
    // An empty intersection counts as 0, and the 64-bit product avoids int overflow.
    return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

} // namespace

CBaseWindow::CBaseWindow(QString title, QString name, QWidget* parent, Qt::WindowFlags flags)
    : CEventWidgetT<QMainWindow>(parent, flags)
    , m_bShown(false)
    , m_qsName(name)
{
    VANTREL_INFO_LINE(this, "UW::CBaseWindow::CBaseWindow", "m_bShown = 0");
    setWindowTitle(title);
    // Closing only hides the window; the object lives on until its owner deletes it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(QIcon(QStringLiteral(":/") + m_qsName));
}

CBaseWindow::~CBaseWindow() = default;

int CBaseWindow::currentScreen() const
{
#if QT_VERSION >= QT_VERSION_CHECK(5, 14, 0)
    const int index = QGuiApplication::screens().indexOf(screen());
    // indexOf() gives -1 for an unlisted screen; the primary number stands in.
    return index < 0 ? primaryScreenNumber() : index;
#else
    return QApplication::desktop()->screenNumber(this);
#endif
}

bool CBaseWindow::maximized() const
{
    return isMaximized();
}

void CBaseWindow::showInScreen(int screen)
{
    const QVector<QRect> screens = availableScreens();
    const int count = screens.size() - 1;
    // Out-of-range numbers are clamped: with two screens 5 becomes 1 and -3 becomes -1, the
    // default. Without screens the result is -1.
    screen = std::max(-1, std::min(screen, count - 1));
    const int number = screen < 0 ? primaryScreenNumber() : screen;
    if (maximized() && currentScreen() == number)
        return;
    const QRect geometry = confirmRectInScreen(screens.value(screen + 1));
    // The window leaves the maximized state and moves first, so that showMaximized() fills the
    // target screen rather than the current one.
    showNormal();
    move(geometry.topLeft());
    showMaximized();
}

void CBaseWindow::showInRect(QRect rect)
{
    // Set before showing, so the window appears at its final place.
    setGeometry(confirmRectInScreen(rect));
    showNormal();
}

QRect CBaseWindow::fitRectToScreens(const QRect& rect, const QVector<QRect>& screens)
{
    if (screens.isEmpty())
        return rect;
    int candidate = 0;
    long long best = -1;
    for (int i = 0; i < screens.size(); ++i) {
        const QRect& screen = screens[i];
        if (screen.contains(rect))
            return rect;
        const long long a = area(rect.intersected(screen));
        // Strictly greater, so the earliest entry wins a tie; with no overlap at all the default
        // screen at index 0 remains.
        if (i == 0 || a > best) {
            candidate = i;
            best = a;
        }
    }
    const QRect& c = screens[candidate];
    const int w = std::min(c.width(), rect.width());
    const int h = std::min(c.height(), rect.height());
    // Example: a rect of 3000 x 500 on a screen of 1920 x 1040 at (0, 0) becomes 1920 x 500 at (0,
    // 270).
    return QRect(c.x() + (c.width() - w) / 2, c.y() + (c.height() - h) / 2, w, h);
}

QRect CBaseWindow::confirmRectInScreen(const QRect& rect) const
{
    return fitRectToScreens(rect, availableScreens());
}

void CBaseWindow::showEvent(QShowEvent* event)
{
    VANTREL_INFO_LINE(this, "UW::CBaseWindow::showEvent", "m_bShown = 1");
    QWidget::showEvent(event);
    m_bInShow = true;
    m_bShown = true;
}

void CBaseWindow::hideEvent(QHideEvent* event)
{
    VANTREL_INFO_LINE(this, "UW::CBaseWindow::hideEvent", "m_bShown = 0");
    QWidget::hideEvent(event);
    m_bInShow = false;
    m_bShown = false;
}

// Returning true ends the event here. For the queries data is an output slot whose type depends on
// the event: QString for name and title, QWidget* for the widget. A null slot is skipped, yet the
// event still counts as handled.
bool CBaseWindow::handleEvent(int type, int, int, QString, void* data)
{
    switch (type) {
    case EVT_WIDGET_MOUSEMOVE:
    case EVT_WIDGET_MOUSEDOWN:
    case EVT_WIDGET_MOUSEUP:
        return true;
    case EVT_WINDOW_GET_NAME:
        if (data)
            *static_cast<QString*>(data) = m_qsName;
        return true;
    case EVT_WINDOW_GET_TITLE:
        if (data)
            *static_cast<QString*>(data) = windowTitle();
        return true;
    case EVT_WINDOW_ACTIVATE:
        activateWindow();
        return true;
    case EVT_WINDOW_GET_WIDGET:
        if (data)
            *static_cast<QWidget**>(data) = this;
        return true;
    default:
        // No base class is asked: the event climbs on to the parent deliverer.
        return false;
    }
}

void CBaseWindow::themeChanged()
{
    setWindowIcon(QIcon(QStringLiteral(":/") + m_qsName));
    update();
}

void CBaseWindow::scaleChanged()
{
    // Child widgets without a font of their own inherit the window's, so this rescales their text
    // too.
    setFont(*lumaret()->getFont(QStringLiteral("fnt_default_normal")));
}

} // namespace UW
