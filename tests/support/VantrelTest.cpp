/*
 * Marks log4cxx as configured, aborts the run when Qt lists no font family, and activates windows
 * for tests.
 */
#include "VantrelTest.h"

#include <QFontDatabase>
#include <QWidget>

#include <log4cxx/logmanager.h>
#include <log4cxx/spi/loggerrepository.h>

namespace VantrelTest {

void configureLogging()
{
    log4cxx::LogManager::getLoggerRepository()->setConfigured(true);
}

void requireFonts()
{
    if (QFontDatabase().families().isEmpty())
        qFatal("No fonts installed: install fonts-dejavu-core and a CJK font (scripts/install-deps.sh)");
}

bool showActive(QWidget* window)
{
    window->show();
    QApplication::setActiveWindow(window);
    // Blocks until activation or Qt's default timeout, so a false answer comes late.
    return QTest::qWaitForWindowActive(window);
}

} // namespace VantrelTest
