/*
 * Drives a table's context menu and the popups behind it, and checks the entries, events and
 * column widths that come out. The menu is arranged by two flag words, one given at construction
 * and one changed through setFlag; tests read it back with shownEntries or trigger an entry found
 * by its text. Results are then read from the events CHost records, the calls the test table
 * keeps, or the layout string of saveConfigStr. Some tests send an event from a child widget
 * instead, from where it climbs to the table.
 */
#include <QAction>
#include <QGuiApplication>
#include <QScreen>

#include "CBaseSlider.h"
#include "CBaseTableColumnList.h"
#include "CBaseTableColumnSettingWidget.h"
#include "CBaseTableRowSettingWidget.h"
#include "CMenu.h"
#include "CParameterAction.h"
#include "CPushButton.h"
#include "CRecordingDeliverer.h"
#include "CStyleSheetCenter.h"
#include "ClockMSec.h"
#include "DataTableTestSupport.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using DataTableTest::CTable;
using DataTableTest::cellWidgetWidth;

namespace {

const int kTableID = 13;

// The entries that BTF_DEFAULT leaves out; the first data row adds them to get the full menu.
const EBaseTableFlags kOptionalBits =
    EBaseTableFlags(BTF_MENU_PASTE | BTF_MENU_DELETE_SELECTED | BTF_MENU_DELETE_ALL | BTF_MENU_POP_TRADE);

// The host: records what climbs and keeps the row ids of event 58 while
// they are delivered (the set lives only that long).
class CHost : public VantrelTest::CRecordingWidget
{
public:
    // Holds one set per delete event, in order of arrival, so its size also counts the events.
    QVector<std::set<int>> deletedRows;

    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        // The type is tested before the cast because data may point to something else for other
        // events. The set is copied, as the sender's one is gone after delivery.
        if (type == EVT_TABLE_DELETE_ROWS && data)
            deletedRows.append(*static_cast<std::set<int>*>(data));
        // The base class still records the event, so count and last work for deletions too.
        return VantrelTest::CRecordingWidget::handleEvent(type, id, value, text, data);
    }
};

// The menu as the user reads it: separators collapse, none at either end.
QStringList shownEntries(const QMenu* menu)
{
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isVisible())
            continue;
        if (action->isSeparator()) {
            // Hidden actions were skipped above, so two separators around a hidden entry meet here
            // and become one: A, -, (hidden), -, B reads A, -, B. A separator before the first
            // entry finds the list empty and is dropped.
            if (!entries.isEmpty() && entries.last() != QLatin1String("-"))
                entries << QStringLiteral("-");
        } else {
            entries << action->text();
        }
    }
    // A separator is known to be the last one only after the loop, so the end is trimmed here.
    while (!entries.isEmpty() && entries.last() == QLatin1String("-"))
        entries.removeLast();
    return entries;
}

// Ids and flags of a column part, widths left out.
QString idsAndFlags(const QString& columns)
{
    // Keeps the first two fields of each item: "2-3-80,0-1-100" becomes "2-3,0-1".
    QStringList items;
    for (const QString& item : columns.split(QLatin1Char(',')))
        items << item.section(QLatin1Char('-'), 0, 1);
    return items.join(QLatin1Char(','));
}

// Returns the first match, or null. Hidden actions are found too, so a null result means that the
// action is out of the menu and not merely invisible.
QAction* actionNamed(const QMenu* menu, const QString& text)
{
    for (QAction* action : menu->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

class TestIBaseTableMenu : public QObject
{
    Q_OBJECT

    double m_now = 1.0e6;
    // Parent and owner of the tables from makeTable; cleanup deletes it with them.
    CHost* m_host = nullptr;

    void clickButton(QWidget* popup, const QString& text)
    {
        // CPushButton has no meta-object of its own: findChildren<CPushButton*>
        // would hand back any QPushButton, so the C++ type is tested.
        for (QWidget* widget : popup->findChildren<QWidget*>()) {
            CPushButton* button = dynamic_cast<CPushButton*>(widget);
            if (button && button->text() == text) {
                // Moves the fake clock on before the press, so two clicks in one test, as on the
                // column chooser, lie a second apart.
                m_now += 1000.0;
                QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
                return;
            }
        }
        QFAIL("no such button");
    }

    // The menu word can be given only here, at construction; the table word starts at its default
    // and is changed later by setFlag.
    CTable* makeTable(EBaseTableMenuFlags menuFlags = EBaseTableMenuFlags(BTMF_ALL))
    {
        CTable* table = new CTable(kTableID, m_host, menuFlags);
        table->makeColumns(3);
        table->resize(600, 300);
        table->show();
        // Events from building and showing are dropped, so tests can compare the total number of
        // events.
        m_host->clear();
        return table;
    }

private slots:
    void initTestCase() { tavvik::setClockMSecSource([this] { return m_now; }); }
    // The clock source captured this fixture and must not outlive it.
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }

    void init()
    {
        DataTableTest::setTestTheme();
        m_host = new CHost;
        m_host->resize(800, 600);
        m_host->show();
    }

    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
        // The switch is static and shared by the tables of the process. Left on, it would carry
        // over into the tests that follow.
        IBaseTable::setAutoAdjust(false);
    }

    // Layout entries need both words: the menu word has to name them and the table word has to
    // hold BTF_LAYOUT_LOCK_MENU. The paste and delete entries come with the table word alone.
    void entriesFollowMenuAndTableFlags_data()
    {
        QTest::addColumn<int>("menuFlags");
        QTest::addColumn<int>("flags");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("everything")
            << int(BTMF_ALL) << int(BTF_DEFAULT | kOptionalBits)
            << QStringList{"锁定布局", "解锁布局", "默认布局", "-", "调整列宽", "-", "定制列", "-",
                           "导出数据", "复制数据", "粘贴数据", "删除选中", "删除所有", "独立交易面板"};
        QTest::newRow("default word")
            << int(BTMF_ALL) << int(BTF_DEFAULT)
            << QStringList{"锁定布局", "解锁布局", "默认布局", "-", "调整列宽", "-", "定制列", "-", "导出数据", "复制数据"};
        QTest::newRow("without the layout entries")
            << int(BTMF_ALL) << int(BTF_DEFAULT & ~BTF_LAYOUT_LOCK_MENU)
            << QStringList{"调整列宽", "-", "定制列", "-", "导出数据", "复制数据"};
        QTest::newRow("export and copy only") << 0x60 << int(BTF_DEFAULT) << QStringList{"导出数据", "复制数据"};
        // The menu word is the same as in the row above; the paste bit of the table word alone
        // adds the entry.
        QTest::newRow("export, copy, paste")
            << 0x60 << int(BTF_DEFAULT | BTF_MENU_PASTE) << QStringList{"导出数据", "复制数据", "粘贴数据"};
        // Its anchor, the unlock entry, is missing: the lock entry goes to the end.
        QTest::newRow("lock only") << int(BTMF_LOCK_LAYOUT | BTMF_ADJUST_COLUMN_WIDTH) << int(BTF_DEFAULT)
                                   << QStringList{"调整列宽", "-", "锁定布局"};
        QTest::newRow("unlock only") << int(BTMF_UNLOCK_LAYOUT | BTMF_ADJUST_COLUMN_WIDTH) << int(BTF_DEFAULT)
                                     << QStringList{"解锁布局", "-", "调整列宽"};
        // The menu word names just the copy entry, and still both delete entries appear. Selected
        // comes before all, whatever the order of the bits here.
        QTest::newRow("delete entries") << int(BTMF_COPY_DATA)
                                        << int(BTF_DEFAULT | BTF_MENU_DELETE_ALL | BTF_MENU_DELETE_SELECTED)
                                        << QStringList{"复制数据", "删除选中", "删除所有"};
    }

    void entriesFollowMenuAndTableFlags()
    {
        QFETCH(int, menuFlags);
        QFETCH(int, flags);
        QFETCH(QStringList, entries);
        CTable* table = makeTable(EBaseTableMenuFlags(menuFlags));
        table->setFlag(EBaseTableFlags(flags));
        QCOMPARE(shownEntries(table->getMenu()), entries);
        // Arranging again keeps the same menu.
        table->setFlag(EBaseTableFlags(flags));
        QCOMPARE(shownEntries(table->getMenu()), entries);
    }

    void tradePanelEntryIsBuiltOnce()
    {
        CTable* table = makeTable();
        QVERIFY(!actionNamed(table->getMenu(), QStringLiteral("独立交易面板")));
        table->setFlag(table->flag() | BTF_MENU_POP_TRADE);
        QAction* trade = actionNamed(table->getMenu(), QStringLiteral("独立交易面板"));
        QVERIFY(trade);
        // Taking the bit away removes the action from the menu, as actionNamed would still find a
        // hidden one.
        table->setFlag(table->flag() & ~EBaseTableFlags(BTF_MENU_POP_TRADE));
        QVERIFY(!actionNamed(table->getMenu(), QStringLiteral("独立交易面板")));
        table->setFlag(table->flag() | BTF_MENU_POP_TRADE);
        // The same pointer as before: the action is kept while it is out of the menu and then put
        // back, not built a second time.
        QCOMPARE(actionNamed(table->getMenu(), QStringLiteral("独立交易面板")), trade);
    }

    void lockUiComesAndGoesBeforeTheWidthEntry()
    {
        CTable* table = makeTable();
        table->enableLockUi(false);
        QVERIFY(!table->flag().testFlag(BTF_LAYOUT_LOCK_MENU));
        QCOMPARE(shownEntries(table->getMenu()),
                 (QStringList{"调整列宽", "-", "定制列", "-", "导出数据", "复制数据"}));
        table->enableLockUi(true);
        QVERIFY(table->flag().testFlag(BTF_LAYOUT_LOCK_MENU));
        // The three entries have to return to the front. Plain appending would put them after the
        // copy entry.
        QCOMPARE(shownEntries(table->getMenu()), (QStringList{"锁定布局", "解锁布局", "默认布局", "-", "调整列宽", "-",
                                                              "定制列", "-", "导出数据", "复制数据"}));
    }

    void hostEntriesStandWhereAdded()
    {
        CTable* table = makeTable(EBaseTableMenuFlags(BTMF_COPY_DATA));
        QAction* mine = table->addMenuAction(QStringLiteral("我的"));
        CParameterAction* param = table->addMenuAction(QStringLiteral("参数"), 7, QStringLiteral("p"));
        QAction* separator = table->addMenuSeparator();
        CMenu* sub = new CMenu(QStringLiteral("子菜单"), table);
        table->addMenu(sub);
        // The table is the parent, so both actions are destroyed with it.
        QCOMPARE(mine->parent(), table);
        QCOMPARE(param->parent(), table);
        QCOMPARE(param->getID(), 7);
        QCOMPARE(param->getParameter(), QStringLiteral("p"));
        QVERIFY(separator->isSeparator());
        // The paste entry is arranged after the host has added its own, so it lands behind them
        // and the host's entries keep their places.
        table->setFlag(table->flag() | BTF_MENU_PASTE);
        QCOMPARE(shownEntries(table->getMenu()), (QStringList{"复制数据", "我的", "参数", "-", "子菜单", "粘贴数据"}));
        table->removeMenuAction(mine);
        // Only pointers are compared, so the check holds whether or not the action still exists.
        QVERIFY(!table->getMenu()->actions().contains(mine));
    }

    void layoutEntriesSendTheirEvents_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("value");
        // Lock and unlock share one event and differ in the value, 1 or 0. They name the table by
        // id, while the two entries below send 0 for both fields.
        QTest::newRow("lock") << "锁定布局" << int(EVT_TABLE_LAYOUT_LOCK) << kTableID << 1;
        QTest::newRow("unlock") << "解锁布局" << int(EVT_TABLE_LAYOUT_LOCK) << kTableID << 0;
        QTest::newRow("default layout") << "默认布局" << int(EVT_TABLE_DEFAULT_LAYOUT) << 0 << 0;
        QTest::newRow("trading panel") << "独立交易面板" << int(EVT_TABLE_POP_TRADE_LAYOUT) << 0 << 0;
    }

    void layoutEntriesSendTheirEvents()
    {
        QFETCH(QString, entry);
        QFETCH(int, type);
        QFETCH(int, id);
        QFETCH(int, value);
        CTable* table = makeTable();
        table->setFlag(table->flag() | BTF_MENU_POP_TRADE);
        // Taken before the trigger, to show below that the entry changes nothing by itself.
        const QString before = table->saveConfigStr();
        m_host->clear();
        actionNamed(table->getMenu(), entry)->trigger();
        QCOMPARE(m_host->count(type), 1);
        // The total is checked too, so no second event of another type can slip through.
        QCOMPARE(m_host->events().size(), 1);
        QCOMPARE(m_host->last(type).id, id);
        QCOMPARE(m_host->last(type).value, value);
        // The entry just announces the wish. The layout string stays the same, so acting on it is
        // left to whoever receives the event.
        QCOMPARE(table->saveConfigStr(), before);
    }

    void lockMarks_data()
    {
        QTest::addColumn<int>("menuFlags");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<bool>("lockMark");
        QTest::addColumn<bool>("unlockMark");
        const int both = BTMF_LOCK_LAYOUT | BTMF_UNLOCK_LAYOUT;
        QTest::newRow("both, locked") << both << false << true << false;
        QTest::newRow("both, unlocked") << both << true << false << true;
        // With no unlock entry to take the mark over, the lock entry still has to lose its own.
        QTest::newRow("lock only, unlocked") << int(BTMF_LOCK_LAYOUT) << true << false << false;
        QTest::newRow("unlock only, unlocked") << int(BTMF_UNLOCK_LAYOUT) << true << false << true;
        QTest::newRow("neither") << 0 << true << false << false;
    }

    void lockMarks()
    {
        QFETCH(int, menuFlags);
        QFETCH(bool, unlocked);
        QFETCH(bool, lockMark);
        QFETCH(bool, unlockMark);
        CTable* table = makeTable(EBaseTableMenuFlags(menuFlags));
        // A menu word without the lock bit may leave this pointer null, so it is tested first here
        // and in the comparisons below.
        if (table->m_pLockAction)
            QVERIFY(table->m_pLockAction->isChecked());  // as built
        // The opposite state comes first, so the second call is a real change in both directions
        // and has to move the marks.
        table->updateLockStaus(!unlocked);
        table->updateLockStaus(unlocked);
        QCOMPARE(table->m_pLockAction && table->m_pLockAction->isChecked(), lockMark);
        QCOMPARE(table->m_pUnlockAction && table->m_pUnlockAction->isChecked(), unlockMark);
    }

    void deleteAllEmptiesTheTableFirst()
    {
        CTable* table = makeTable();
        table->setFlag(table->flag() | BTF_MENU_DELETE_ALL);
        table->addRow(7, {QStringLiteral("a")});
        table->addRow(3, {QStringLiteral("b")});
        table->addRow(5, {QStringLiteral("c")});
        actionNamed(table->getMenu(), QStringLiteral("删除所有"))->trigger();
        QCOMPARE(table->rowCount(), 0);
        // Three rows go, but the host gets one event with the ids together.
        QCOMPARE(m_host->deletedRows.size(), 1);
        // Added as 7, 3, 5; the std::set hands them over in rising order.
        QCOMPARE(m_host->deletedRows.first(), (std::set<int>{3, 5, 7}));
        QCOMPARE(m_host->last(EVT_TABLE_DELETE_ROWS).id, kTableID);
    }

    void deleteSelectedRemovesTheSelection()
    {
        CTable* table = makeTable();
        table->addRow(7, {QStringLiteral("a")});
        table->addRow(3, {QStringLiteral("b")});
        table->addRow(5, {QStringLiteral("c")});
        // The selection is made of row ids, not positions: 3 and 7 are the second and first row
        // added, and 5 is left over.
        table->body()->numberColumn()->selection = {3, 7};
        table->setFocus();
        // Goes in by the key and not by the menu, whose delete entries are absent from the default
        // word.
        QTest::keyClick(table, Qt::Key_Delete);  // BTF_DELETE_KEY is in the default word
        QCOMPARE(table->rows.ids, QVector<int>{5});
        QCOMPARE(m_host->deletedRows.size(), 1);
        QCOMPARE(m_host->deletedRows.first(), (std::set<int>{3, 7}));
    }

    void pasteCallsTheHostOnlyWhenSet()
    {
        CTable* table = makeTable();
        // The action exists although the default word keeps it out of the menu, so it is reached
        // through the member and not by its text.
        table->m_pPasteDataAction->trigger();  // nothing to call
        int pasted = 0;
        table->setPasteDataFunc(QStringLiteral("从剪贴板粘贴"), [&pasted] { ++pasted; });
        QCOMPARE(table->m_pPasteDataAction->toolTip(), QStringLiteral("从剪贴板粘贴"));
        table->m_pPasteDataAction->trigger();
        QCOMPARE(pasted, 1);
        // Paste is a direct call of the given function; no event climbs to the host.
        QVERIFY(m_host->events().isEmpty());
    }

    void dataEntriesCallExportAndCopy()
    {
        CTable* table = makeTable();
        actionNamed(table->getMenu(), QStringLiteral("导出数据"))->trigger();
        actionNamed(table->getMenu(), QStringLiteral("复制数据"))->trigger();
        // Both entries end in a direct call on the table, recorded in the order of the triggers.
        QCOMPARE(table->calls, (QStringList{QStringLiteral("exportData ."), QStringLiteral("copyData")}));
    }

    void menuOpensOnlyWithTheMenuBit()
    {
        CTable* table = makeTable();
        // Stands in for the table's body: what it sends climbs to the table as its parent. Living
        // on the stack, it is destroyed before cleanup deletes the table, which would otherwise
        // delete it as a child.
        VantrelTest::CRecordingWidget body(table);
        // The context menu bit is part of the default word here or not, so it is taken out
        // explicitly before the first request.
        table->setFlag(table->flag() & ~EBaseTableFlags(BTF_CONTEXT_MENU));
        body.send(EVT_TABLE_CONTEXT_MENU);
        QVERIFY(!table->getMenu()->isVisible());
        table->setFlag(table->flag() | BTF_CONTEXT_MENU);
        body.send(EVT_TABLE_CONTEXT_MENU);
        QVERIFY(table->getMenu()->isVisible());
        QCOMPARE(table->getMenu()->styleSheet(), CStyleSheetCenter::getStyle(SS_MENU, nullptr));
        table->getMenu()->hide();
    }

    // Fitting to all rows takes the width as it comes, 450 stays 450. Fitting to the visible rows
    // stops at 300: 450 becomes 300, 120 stays 120, and 300 itself passes unchanged.
    void fittingCapsOnlyTheVisibleRowsWidth_data()
    {
        QTest::addColumn<int>("event");
        QTest::addColumn<int>("fitted");
        QTest::addColumn<int>("expected");
        QTest::newRow("all rows, wide") << int(EVT_TABLE_ADJUST_COLUMN_WIDTH) << 450 << 450;
        QTest::newRow("visible rows, wide") << int(EVT_FONT_SCALE_CHANGED) << 450 << 300;
        QTest::newRow("visible rows, narrow") << int(EVT_FONT_SCALE_CHANGED) << 120 << 120;
        QTest::newRow("visible rows, at the cap") << int(EVT_FONT_SCALE_CHANGED) << 300 << 300;
    }

    void fittingCapsOnlyTheVisibleRowsWidth()
    {
        QFETCH(int, event);
        QFETCH(int, fitted);
        QFETCH(int, expected);
        CTable* table = makeTable();
        // Columns 0 and 2 carry the width under test; column 1 needs 90 in each case and must get
        // it, which shows that the cap works per column.
        table->fittedWidths = {{0, fitted}, {1, 90}, {2, fitted}};
        VantrelTest::CRecordingWidget child(table);
        child.send(event, 0, 100);
        QCOMPARE(table->contentWidth(0), expected);
        QCOMPARE(table->contentWidth(1), 90);
        QCOMPARE(table->contentWidth(2), expected);
        // The body's own column has to follow, or header and cells would no longer line up.
        QCOMPARE(table->body()->getColumn(0)->columnWidth(), expected);
    }

    void revertAlternatesFitAndRestore_data()
    {
        QTest::addColumn<bool>("revert");
        QTest::newRow("revert") << true;
        QTest::newRow("no revert") << false;
    }

    void revertAlternatesFitAndRestore()
    {
        QFETCH(bool, revert);
        CTable* table = makeTable();
        // Items of the column part are id, flags and width, so the columns start at 100, 80 and
        // 60. With revert on, column 1 then goes 450, 80, 450, 80 over the four triggers; with
        // revert off it stays at 450.
        table->loadConfigStr(QStringLiteral("20!12!-1!-1:0-1-100,1-1-80,2-1-60"));
        table->setRevertColumn(revert);
        table->fittedWidths = {{0, 450}, {1, 450}, {2, 450}};
        QAction* adjust = actionNamed(table->getMenu(), QStringLiteral("调整列宽"));
        adjust->trigger();
        QCOMPARE(table->contentWidth(0), 450);
        adjust->trigger();
        if (revert) {
            // The widths of the last layout, exactly.
            QCOMPARE(table->saveConfigStr(), QStringLiteral("20!12!-1!-1:0-1-100,1-1-80,2-1-60"));
        } else {
            // Without revert a second trigger fits again and finds the same width.
            QCOMPARE(table->contentWidth(0), 450);
        }
        adjust->trigger();
        QCOMPARE(table->contentWidth(1), 450);
        adjust->trigger();
        // The restored width is the 80 of the layout string as it stands. A fitted 450 is a
        // content width and has to go through cellWidgetWidth before it can be compared with a
        // column width.
        QCOMPARE(table->columnWidth(1), revert ? 80 : cellWidgetWidth(450));
    }

    void autoAdjustFitsAtOnce()
    {
        CTable* table = makeTable();
        // Column 0 alone has a fitted width set, and it differs from the 100 the column starts
        // with.
        table->fittedWidths = {{0, 222}};
        // Switching off must not fit: column 0 keeps its 100.
        table->onAutoAdjustToggled(false);
        QVERIFY(!IBaseTable::autoAdjust());
        QCOMPARE(table->contentWidth(0), 100);
        // Switching on fits at once, without waiting for another event.
        table->onAutoAdjustToggled(true);
        QVERIFY(IBaseTable::autoAdjust());
        QCOMPARE(table->contentWidth(0), 222);
    }

    void popupsOpenBelowTheHeader()
    {
        CTable* table = makeTable();
        // The string holds two layouts, the current one and then the default one. They differ in
        // row height, 24 against 18, and in column order, so a mix-up shows.
        table->loadConfigStr(QStringLiteral("24!12!-1!-1:0-1-100,1-1-80,2-1-60:18!12!-1!-1:2-1-60,0-1-100,1-1-80"));
        VantrelTest::CRecordingWidget child(table);
        child.send(EVT_TABLE_CUSTOMIZE_COLUMNS);
        CBaseTableColumnSettingWidget* chooser = table->m_pColumnSettingWidget;
        QVERIFY(chooser);
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->columnList()->count(), 3);
        // The chooser gets the second layout whole, with its own head part.
        QCOMPARE(chooser->columnList()->defaultConfigStr(), QStringLiteral("18!12!-1!-1:2-1-60,0-1-100,1-1-80"));
        QCOMPARE(chooser->pos(), table->mapToGlobal(QPoint(0, table->getHeaderHeight())));
        chooser->hide();
        child.send(EVT_TABLE_CUSTOMIZE_COLUMNS);
        // The second request reuses the chooser instead of building another.
        QCOMPARE(table->m_pColumnSettingWidget, chooser);

        // The range includes the current height of 24, so the slider can show it without clamping.
        table->setRowHeightRange(10, 60);
        child.send(EVT_TABLE_ADJUST_ROW_HEIGHT);
        QVERIFY(table->m_pRowSettingWidget->isVisible());
        // The first number of the current layout is the row height.
        QCOMPARE(table->m_pRowSettingWidget->slider()->value(), 24);
        QCOMPARE(table->m_pRowSettingWidget->pos(), table->mapToGlobal(QPoint(0, table->getHeaderHeight())));
    }

    void chooserDefaultOrderAndDefaultLayoutAgree()
    {
        // Column 2 is hidden; the default shows and locks it.
        const QString layout =
            QStringLiteral("20!12!-1!-1:0-1-100,1-1-80,2-0-60:18!14!-1!-1:2-3-80,0-1-100,1-0-60");
        // Flag 0 hides a column, 1 shows it and 3 shows and locks it. The default thus moves
        // column 2 to the front as 2-3 and hides column 1, which is visible now.
        CTable* table = makeTable();
        table->loadConfigStr(layout);
        VantrelTest::CRecordingWidget child(table);
        child.send(EVT_TABLE_CUSTOMIZE_COLUMNS);
        clickButton(table->m_pColumnSettingWidget, QStringLiteral("默认顺序"));
        clickButton(table->m_pColumnSettingWidget, QStringLiteral("确定"));
        // Section 1 lies between the first and the second colon: the column part of the current
        // layout.
        const QString fromChooser = table->saveConfigStr().section(QLatin1Char(':'), 1, 1);
        // Widths are left out, since column 2 has 60 in the current layout and 80 in the default
        // one, and the order and flags are what both ways must agree on.
        QCOMPARE(idsAndFlags(fromChooser), QStringLiteral("2-3,0-1,1-0"));

        // Back to the same start, so the second way does not build on the result of the first.
        table->loadConfigStr(layout);
        table->loadDefaulfConfigStr(QString());
        // Same order and flags as through the chooser, and here the widths of the default come
        // along: column 2 goes from 60 to 80.
        QCOMPARE(table->saveConfigStr().section(QLatin1Char(':'), 1, 1), QStringLiteral("2-3-80,0-1-100,1-0-60"));
    }

    void popupStaysOnScreenNearTheBottom()
    {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // Without a parent the table is a window of its own, so move takes screen coordinates; it
        // also has no owner and is deleted at the end.
        CTable* table = new CTable(kTableID, nullptr);
        table->makeColumns(3);
        table->resize(300, 100);
        // The top edge lies about 40 pixels above the lower end of the usable screen, too little
        // for a popup below the header.
        table->move(screen.left() + 10, screen.bottom() - 40);
        table->show();
        table->onAdjustRowHeightTriggered(false);
        // The frame is included, so a title bar or border would also have to fit on the screen.
        const QRect popup = table->m_pRowSettingWidget->frameGeometry();
        QVERIFY(screen.contains(popup));
        // The popup has to give up its usual place and start higher than the lower edge of the
        // header.
        QVERIFY(popup.top() < table->mapToGlobal(QPoint(0, table->getHeaderHeight())).y());
        delete table;
    }
};

VANTREL_TEST_MAIN(TestIBaseTableMenu)
#include "tst_IBaseTableMenu.moc"
