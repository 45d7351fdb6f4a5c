/*
 * Starts the gallery program: it sets up console logging, creates the Qt application, reads the
 * command line, shows one window and runs the event loop. With the screenshot option a timer saves
 * a picture of that window and ends the loop, so the process exit code tells whether the file was
 * written.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <log4cxx/consoleappender.h>
#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/spi/loggerrepository.h>

#include "CGalleryWindow.h"

namespace {

// The library only logs; the program decides where lines go.
void configureLogging()
{
    // Marked as configured before a logger is fetched, so log4cxx doesn't run its own default
    // setup.
    log4cxx::LogManager::getLoggerRepository()->setConfigured(true);
    auto layout = std::make_shared<log4cxx::PatternLayout>(LOG4CXX_STR("%d{HH:mm:ss.SSS} %c %m%n"));
    auto appender = std::make_shared<log4cxx::ConsoleAppender>(layout);
    log4cxx::Logger::getRootLogger()->addAppender(appender);
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getInfo());
}

} // namespace

int main(int argc, char** argv)
{
    configureLogging();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vantrel-demo"));
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));  // where QSettings keeps the board layout

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Gallery of the Vantrel widget library"));
    parser.addHelpOption();
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Save a picture of the window to <file> and quit."),
                                  QStringLiteral("file"));
    QCommandLineOption page(QStringLiteral("page"), QStringLiteral("Open page <n> (from 0)."), QStringLiteral("n"));
    parser.addOption(screenshot);
    parser.addOption(page);
    parser.process(app);

    CGalleryWindow window;
    // toInt gives 0 for text that isn't a number, so such a value opens page 0.
    if (parser.isSet(page))
        window.showPage(parser.value(page).toInt());
    window.show();

    if (parser.isSet(screenshot)) {
        const QString file = parser.value(screenshot);
        // The delay runs inside exec(), which gives the window time to lay out and paint. The file
        // name is copied because the lambda outlives this block.
        QTimer::singleShot(2000, &window, [&window, file] {
            const bool saved = window.grab().save(file);
            QApplication::exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
