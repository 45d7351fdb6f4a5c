#pragma once

#include <QApplication>
#include <QCoreApplication>
#include <QtTest>

class QWidget;

namespace VantrelTest {

// Stops log4cxx from reading a configuration file it finds by chance; the
// tests attach their own in-memory appenders.
void configureLogging();
// Fails the run loudly when no font is installed: offscreen text would
// otherwise render blank and painting tests would pass on nothing.
void requireFonts();
// Shows the window and makes it the active one, as keyboard tests need;
// false when the platform never activated it.
bool showActive(QWidget* window);

} // namespace VantrelTest

#define VANTREL_TEST_MAIN(TestClass)                 \
    int main(int argc, char** argv)                  \
    {                                                \
        VantrelTest::configureLogging();             \
        QApplication app(argc, argv);                \
        VantrelTest::requireFonts();                 \
        TestClass tc;                                \
        QTEST_SET_MAIN_SOURCE_PATH                   \
        return QTest::qExec(&tc, argc, argv);        \
    }

// For tests of code that needs no GUI (the ThreadSanitizer build runs them).
#define VANTREL_TEST_GUILESS_MAIN(TestClass)         \
    int main(int argc, char** argv)                  \
    {                                                \
        VantrelTest::configureLogging();             \
        QCoreApplication app(argc, argv);            \
        TestClass tc;                                \
        QTEST_SET_MAIN_SOURCE_PATH                   \
        return QTest::qExec(&tc, argc, argv);        \
    }
