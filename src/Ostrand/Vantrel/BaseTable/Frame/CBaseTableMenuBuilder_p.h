#pragma once

#include <QString>

#include "EBaseTableFlag.h"
#include "EBaseTableMenuFlag.h"
#include "VantrelExport.h"

class QAction;
class QObject;

namespace UW {

class CMenu;
class CParameterAction;

// The frame's context menu: builds its own entries from the menu flag word,
// keeps the host's entries where they were appended, and orders the entries
// the table flag word switches on or off. The entries belong to the owner
// given to build(); what an entry does is connected by the frame.
class VANTREL_EXPORT CBaseTableMenuBuilder
{
public:
    // The frame's own entries; null where the flags left one out.
    struct CActions
    {
        QAction* lock = nullptr;
        QAction* unlock = nullptr;
        QAction* defaultLayout = nullptr;
        QAction* lockSeparator = nullptr;   // after the layout entries, while there are lock entries
        QAction* adjustColumnWidth = nullptr;
        QAction* customizeColumns = nullptr;
        QAction* exportData = nullptr;
        QAction* copyData = nullptr;
        QAction* pasteData = nullptr;       // these three always exist, shown by the table flags
        QAction* delSelection = nullptr;
        QAction* delAll = nullptr;
        QAction* popTradeLayout = nullptr;  // built at the first arrange that shows it
    };

    // Fills menu with the entries menuFlags asks for, owned by owner.
    // Nothing else works before it.
    void build(CMenu* menu, QObject* owner, EBaseTableMenuFlags menuFlags);
    // Takes the optional entries out and puts back those the table flags
    // show: the layout entries before the width entry, the others at the end.
    void arrange(EBaseTableFlags tableFlags);

    // Host entries, appended where the menu stands now (null before build).
    QAction* addAction(const QString& text);
    CParameterAction* addAction(const QString& text, int id, const QString& parameter);
    QAction* addSeparator();
    void addMenu(CMenu* subMenu);
    void removeAction(QAction* action);

    CMenu* menu() const { return m_pMenu; }
    CActions& actions() { return m_actions; }

private:
    QAction* makeAction(const QString& text);

    CMenu* m_pMenu = nullptr;
    QObject* m_pOwner = nullptr;
    CActions m_actions;
};

} // namespace UW
