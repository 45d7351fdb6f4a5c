// A small host window built from the installed library: a few controls whose
// events climb the event chain to the window, shown and painted once.
#include <QApplication>
#include <QHBoxLayout>
#include <QPixmap>
#include <QVector>

#include <cstdio>
#include <memory>

#include <log4cxx/consoleappender.h>
#include <log4cxx/logger.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/spi/loggerrepository.h>

#include "CBaseWindow.h"
#include "CCheckBox.h"
#include "CComboBox.h"
#include "CLineEdit.h"
#include "CSmallNormalButton.h"
#include "EventTypes.h"

namespace {

struct Event
{
    int type;
    int id;
};

// Notes the type and id of what climbs to the window; value, text and data are passed on but not
// kept, since the checks compare only type and id.
class CHostWindow : public UW::CBaseWindow
{
public:
    CHostWindow() : CBaseWindow(QStringLiteral("Host"), QStringLiteral("host")) {}

    QVector<Event> events;

protected:
    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        // Recorded before the base class runs, so the entry exists whatever the base answers; its
        // answer is returned unchanged.
        events.append({type, id});
        return CBaseWindow::handleEvent(type, id, value, text, data);
    }
};

int failures = 0;

// A failed check is printed and counted but does not stop the run, so one run reports every
// failing check.
void expect(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "vantrel-host: %s\n", what);
        ++failures;
    }
}

bool received(const CHostWindow& window, int type, int id)
{
    for (const Event& e : window.events) {
        if (e.type == type && e.id == id)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // The library only logs; a host decides where lines go (here: warnings
    // to the console).
    log4cxx::LogManager::getLoggerRepository()->setConfigured(true);
    auto lineLayout = std::make_shared<log4cxx::PatternLayout>(LOG4CXX_STR("%c %m%n"));
    log4cxx::Logger::getRootLogger()->addAppender(std::make_shared<log4cxx::ConsoleAppender>(lineLayout));
    log4cxx::Logger::getRootLogger()->setLevel(log4cxx::Level::getWarn());
    // Must exist before the first widget; being declared ahead of the window, it is also destroyed
    // after it.
    QApplication app(argc, argv);

    CHostWindow window;
    // Parented to the window before the controls are made, so the parent chain of each control
    // already leads to the window. The ids 1 to 4 given below are the ones the checks look for.
    auto* central = new QWidget(&window);
    auto* layout = new QHBoxLayout(central);
    auto* refresh = new UW::CSmallNormalButton(1, false, UW::NBT_NORMAL, central);
    refresh->setText(QStringLiteral("Refresh"));
    auto* code = new UW::CLineEdit(2, central);
    auto* market = new UW::CComboBox(3, central);
    market->addItems({QStringLiteral("SH"), QStringLiteral("SZ")});
    auto* autoRefresh = new UW::CCheckBox(4, QStringLiteral("Auto"), central);
    // The casts give the braced list one element type; four different pointer types could not be
    // deduced.
    for (QWidget* w : {static_cast<QWidget*>(refresh), static_cast<QWidget*>(code),
                       static_cast<QWidget*>(market), static_cast<QWidget*>(autoRefresh)})
        layout->addWidget(w);
    window.setCentralWidget(central);
    window.resize(480, 80);
    window.show();
    // The event loop is never entered with exec(), so pending show and paint events are handled
    // here.
    QApplication::processEvents();

    refresh->click();
    code->setText(QStringLiteral("600000"));
    // Has to be a real change to be signalled: filling an empty Qt combo box selects index 0, so
    // index 1 (SZ) differs.
    market->setCurrentIndex(1);
    autoRefresh->setChecked(true);

    // No events are processed between the actions and these checks, so each event must have
    // arrived during the call that caused it.
    expect(received(window, UW::EVT_PUSH_BUTTON_CLICKED, 1), "the button's click did not reach the window");
    expect(received(window, UW::EVT_LINE_EDIT_TEXT_CHANGED, 2), "the line edit's change did not reach the window");
    expect(received(window, UW::EVT_COMBO_BOX_INDEX_CHANGED, 3), "the combo box's change did not reach the window");
    expect(received(window, UW::EVT_CHECK_BOX_STATE_CHANGED, 4), "the check box's change did not reach the window");

    // One type identity for the library's classes and template instances.
    expect(qobject_cast<UW::CLineEdit*>(static_cast<QObject*>(code)) == code, "qobject_cast to CLineEdit failed");
    // Starting from QObject makes this a runtime downcast; from the static type it would be
    // settled at compile time and prove nothing.
    expect(dynamic_cast<UW::CEventWidgetT<QLineEdit>*>(static_cast<QObject*>(code)) != nullptr,
           "dynamic_cast to the library's CEventWidgetT<QLineEdit> failed");
    expect(dynamic_cast<UW::CEventDeliverer*>(static_cast<QObject*>(market)) != nullptr,
           "dynamic_cast of a combo box to CEventDeliverer failed");

    expect(window.shown(), "the window does not know it is shown");
    const QPixmap picture = window.grab();
    expect(!picture.isNull() && picture.width() == window.width(), "the window did not paint");

    if (failures == 0)
        std::printf("vantrel-host: ok\n");
    return failures == 0 ? 0 : 1;
}
