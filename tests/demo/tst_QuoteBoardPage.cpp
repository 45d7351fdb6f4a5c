/*
 * Runs the quote board page as a user would: header clicks, filter pop-ups, the context menu,
 * column drags and the export. Before each test init() makes a scratch folder and a page whose
 * settings live there; tests of the stored layout destroy the page and build another on the same
 * file. Feeders tick in real time while the clock read by the widgets is injected and moves only
 * in click() and dragColumn(), so waits for the page go through the event loop and not through
 * that clock.
 */
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <memory>

#include "CBaseHpfColumnDrawListWidget.h"
#include "CBaseHpfTablePanel.h"
#include "CBaseTableColumnFilterWidget.h"
#include "CBaseTableColumnList.h"
#include "CBaseTableColumnListItem.h"
#include "CBaseTableColumnRangeFilterWidget.h"
#include "CBaseTableColumnSettingWidget.h"
#include "CBaseTableHeader.h"
#include "CBaseTableHeaderCell.h"
#include "CBaseTableHeaderCellTipWidget.h"
#include "CCheckBox.h"
#include "CComboBox.h"
#include "CLineEdit.h"
#include "CMenu.h"
#include "CRadioButton.h"
#include "CSmallNormalButton.h"
#include "ClockMSec.h"
#include "DemoInstruments.h"
#include "FilterTestSupport.h"
#include "QuoteBoardPage.h"
#include "QuoteBoardTable.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using Page = CQuoteBoardPage;

namespace {

using FilterTest::checkBoxById;
using FilterTest::childById;

// Every row's text of a column, as the table shows them now.
QStringList columnTexts(UW::CBaseHighPerformanceTable* table, int column)
{
    // Rows are read in display order, so the list reflects the current sort and filter.
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row)
        texts << table->itemText(row, column);
    return texts;
}

} // namespace

// The helpers below use QVERIFY, which on failure leaves only the helper. The calling test goes
// on, so a later failure may just be the result of an earlier one.
class TestQuoteBoardPage : public QObject
{
    Q_OBJECT

    double m_now = 1.0e6;
    // Declared before the page so that it is destroyed after it: the page's settings file lies in
    // this folder.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Page> m_page;

    // The same path for every page built within one test; that is how a second page finds what the
    // first one stored.
    QString settingsPath() const { return m_dir->filePath(QStringLiteral("board.ini")); }
    CQuoteBoardTable* table() const { return m_page->table(); }

    // The page as the gallery shows it, on the scratch settings, with the
    // feeders running and the table shown once.
    void buildPage()
    {
        // The page takes over the settings object, so a test that wants to read the file apart
        // from the page opens its own QSettings on the path.
        m_page = std::make_unique<Page>(nullptr, std::make_unique<QSettings>(settingsPath(), QSettings::IniFormat));
        m_page->resize(1100, 700);
        QVERIFY(VantrelTest::showActive(m_page.get()));
        // Waits for proof that the feeders run, and then for the full row count, before a test
        // touches the table.
        QTRY_VERIFY(m_page->tickCount() > 1000);
        QTRY_COMPARE(table()->rowCount(), 100000);
        // Its first tick on screen has fitted the widths and kept the layout.
        QTRY_VERIFY(m_page->settings()->contains(QStringLiteral("quoteBoard/layout")));
    }

    // A click as the buttons take it: some time after the last one.
    void click(QWidget* widget, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
    {
        // Checked before any use, so callers may pass the result of a lookup that can be null.
        QVERIFY(widget);
        m_now += 1000.0;
        QTest::mouseMove(widget, pos);
        QTest::mouseClick(widget, button, Qt::NoModifier, pos);
    }
    void click(QWidget* widget) { click(widget, widget->rect().center()); }

    // Takes a column ID, which stays with the column when it is moved or hidden, and not a display
    // index.
    UW::CBaseTableHeaderCell* cell(int column) const { return table()->getHeader()->getHeaderCell(column); }

    // The mouse enters the header cell, its filter tip shows and is pressed.
    void pressFilterTip(int column)
    {
        UW::CBaseTableHeaderCell* headerCell = cell(column);
        QVERIFY(headerCell);
        // The event is sent straight to the cell, so the tip does not depend on where the real
        // cursor is. sendEvent() returns after the cell has handled it, which is why the tip must
        // be visible at once.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(headerCell, &enter);
        UW::CBaseTableHeaderCellTipWidget* tip = headerCell->tipWidget();
        QVERIFY(tip);
        QVERIFY2(tip->isVisible(), "no filter tip on the header cell");
        click(tip, QPoint(tip->width() / 2, tip->height() / 2));
    }

    // The value pop-up of a column, opened from its header cell's tip.
    UW::CBaseTableColumnFilterWidget* openValuePopup(int column)
    {
        pressFilterTip(column);
        UW::CBaseTableColumnFilterWidget* popup = table()->getFilterWidget();
        // Null covers three cases: no pop-up was made, it did not become visible in time, or it
        // belongs to another column.
        if (!popup || !QTest::qWaitFor([popup] { return popup->isVisible(); }) || popup->columnID() != column)
            return nullptr;
        return popup;
    }

    // Compares the full text and returns null if no entry has it. The action belongs to the
    // current table, so a pointer kept by a test is void once the page is destroyed.
    QAction* menuAction(const QString& text) const
    {
        for (QAction* action : table()->getMenu()->actions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    // A right click in the body, then the menu entry.
    void chooseFromMenu(const QString& text)
    {
        QWidget* panel = table()->getPanel();
        const QPoint at(panel->width() / 2, 40);
        // The click has to go to the innermost widget under the point, as a real one would; the
        // panel itself is used where it has no child there.
        QWidget* target = panel->childAt(at) ? panel->childAt(at) : panel;
        QCursor::setPos(panel->mapToGlobal(at));
        click(target, target->mapFrom(panel, at), Qt::RightButton);
        UW::CMenu* menu = table()->getMenu();
        QTRY_VERIFY(menu->isVisible());
        QAction* entry = menuAction(text);
        QVERIFY2(entry, qPrintable(text));
        click(menu, menu->actionGeometry(entry).center());
        QTRY_VERIFY(!menu->isVisible());
    }

    // 定制列: the row of the column is unticked and the choice confirmed.
    void hideInChooser(int column)
    {
        chooseFromMenu(QStringLiteral("定制列"));
        // Looked up only after the menu entry was chosen, and then waited for until it is on
        // screen.
        auto* chooser = table()->findChild<UW::CBaseTableColumnSettingWidget*>();
        QVERIFY(chooser);
        QTRY_VERIFY(chooser->isVisible());
        UW::CBaseTableColumnList* list = chooser->columnList();
        UW::CBaseTableColumnListItem* row = nullptr;
        // The position in the list need not equal the column ID, so the row is searched by its ID.
        for (int i = 0; i < list->count(); ++i)
            if (list->itemAt(i)->getID() == column)
                row = list->itemAt(i);
        QVERIFY(row);
        click(row->checkBox(), QPoint(4, row->checkBox()->height() / 2));
        // Confirmed by its caption; without this click the choice would not be applied and the
        // chooser would stay open.
        for (UW::CPushButton* button : chooser->findChildren<UW::CPushButton*>())
            if (button->text() == QStringLiteral("确定"))
                click(button);
        QTRY_VERIFY(!chooser->isVisible());
    }

    // Drags the right edge of a header cell by dx: the cell leaves its edge
    // to the header, which resizes.
    void resizeByMouse(int column, int dx)
    {
        UW::CBaseTableHeader* header = table()->getHeader();
        UW::CBaseTableHeaderCell* headerCell = cell(column);
        // Two pixels inside the right edge of the cell, in header coordinates, because the header
        // and not the cell receives the drag.
        const QPoint edge = headerCell->mapTo(header, QPoint(headerCell->width() - 2, headerCell->height() / 2));
        // A move without a button comes first, so that the header has seen the cursor at the edge
        // before the press.
        VantrelTest::move(header, edge);
        VantrelTest::drag(header, edge, {edge + QPoint(dx, 0)});
    }

    // Drags a header cell by its middle until the cursor is over the middle
    // of the column now at display index `over`, and drops it there.
    void dragColumn(int column, int over)
    {
        UW::CBaseTableHeader* header = table()->getHeader();
        UW::CBaseTableHeaderCell* dragged = cell(column);
        const QPoint from(dragged->width() / 2, dragged->height() / 2);
        // `over` is a display index, while cell() wants an ID, so it is translated first.
        UW::CBaseTableHeaderCell* target = cell(table()->columnID(over));
        // The target's centre is turned into the dragged cell's coordinates, since all the mouse
        // events go to that cell.
        const QPoint to = dragged->mapFrom(header, target->geometry().center());
        m_now += 1000.0;
        VantrelTest::press(dragged, from);
        for (int step = 1; step <= 10; ++step) {
            // Ten equal steps: for a distance of 250 pixels they lie at 25, 50 and so on, and the
            // tenth lands exactly on `to`.
            const QPoint at = from + (to - from) * step / 10;
            QCursor::setPos(dragged->mapToGlobal(at));
            VantrelTest::move(dragged, at, Qt::LeftButton);
            // Real time passes here so that timers and repaints can run between the moves; the
            // injected clock stands still.
            QTest::qWait(20);
        }
        QTest::qWait(300);  // the neighbours slide aside
        VantrelTest::release(dragged, to);
    }

private slots:
    // The source captures this object, so cleanupTestCase() has to remove it before the object
    // goes.
    void initTestCase() { tavvik::setClockMSecSource([this] { return m_now; }); }
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }

    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        buildPage();
    }

    void cleanup()
    {
        // The page goes first, while the folder with its settings file still exists.
        m_page.reset();
        m_dir.reset();
    }

    void headerClickSortsAndASecondReverses()
    {
        click(cell(Page::COL_CODE));
        QTRY_COMPARE(table()->getSortColumnID(), int(Page::COL_CODE));
        const int first = table()->getSortOrder();
        const QStringList once = columnTexts(table(), Page::COL_CODE);
        QStringList sorted = once;
        // The codes all have six digits, so sorting them as text gives their numeric order.
        std::sort(sorted.begin(), sorted.end());
        // Either direction is accepted for the first click; only the second click has to give the
        // opposite one.
        QVERIFY(once == sorted || once == QStringList(sorted.rbegin(), sorted.rend()));

        click(cell(Page::COL_CODE));
        QTRY_VERIFY(table()->getSortOrder() != first);
        const QStringList twice = columnTexts(table(), Page::COL_CODE);
        // No two codes are equal, so there are no ties and the second order must be the exact
        // reverse of the first.
        QCOMPARE(twice, QStringList(once.rbegin(), once.rend()));
    }

    void codeFilterListsCodesWithNames()
    {
        UW::CBaseTableColumnFilterWidget* popup = openValuePopup(Page::COL_CODE);
        QVERIFY(popup);
        UW::CBaseHpfColumnDrawListWidget* list = popup->getBaseHpfColumnDrawListWidget();
        QCOMPARE(list->values().size(), 100000);
        // Gives -1 if the code is not listed, hence the check before it is used as a line index.
        const int ping = list->values().indexOf(QStringLiteral("601318"));
        QVERIFY(ping >= 0);
        QCOMPARE(list->lineText(ping), QStringLiteral("601318 中国平安"));
    }

    void nameFilterFindsByPinyinInitials()
    {
        UW::CBaseTableColumnFilterWidget* popup = openValuePopup(Page::COL_NAME);
        QVERIFY(popup);
        // The lookups go by type and ID together: 12 names both this check box and the line edit
        // that belongs to it.
        UW::CCheckBox* custom = checkBoxById(popup, 12);
        QVERIFY(custom);
        click(custom, QPoint(4, custom->height() / 2));
        QVERIFY(custom->isChecked());
        UW::CLineEdit* rule = childById<UW::CLineEdit>(popup, 12);
        QVERIFY(rule && rule->isEnabled());
        rule->setFocus();
        // The first pinyin letters of 中国平安 (zhong guo ping an). The filter must leave that one row
        // out of 100000.
        VantrelTest::typeText(rule, QStringLiteral("ZGPA"));
        QTest::keyClick(rule, Qt::Key_Return);
        QTRY_VERIFY(!popup->isVisible());
        QTRY_COMPARE(table()->rowCount(), 1);
        QCOMPARE(table()->itemText(0, Page::COL_CODE), QStringLiteral("601318"));
        QCOMPARE(table()->itemText(0, Page::COL_NAME), QStringLiteral("中国平安"));
    }

    void rangeBelowZeroLeavesOnlyFalls()
    {
        // A row keeps its place when a tick lifts it above the bound, so the
        // prices hold still while the filtered rows are read.
        m_page->setFeedersPaused(true);
        // The first wait lets ticks already under way land. The count taken then must be unchanged
        // 50 ms later, or the feeders are still running.
        QTest::qWait(50);
        const long ticks = m_page->tickCount();
        QTest::qWait(50);
        QCOMPARE(m_page->tickCount(), ticks);
        pressFilterTip(Page::COL_CHANGE_PCT);
        // This column has a range pop-up, a different widget from the value pop-up, so it is found
        // by its type and not through openValuePopup().
        auto* popup = table()->findChild<UW::CBaseTableColumnRangeFilterWidget*>();
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());
        auto* byRange = childById<UW::CRadioButton>(popup, 14);
        QVERIFY(byRange);
        click(byRange, QPoint(5, byRange->height() / 2));
        QVERIFY(byRange->isChecked());
        // "小于" is two down from "等于".
        auto* direction = childById<UW::CComboBox>(popup, 1);
        QVERIFY(direction);
        direction->setFocus();
        QTest::keyClick(direction, Qt::Key_Down);
        QTest::keyClick(direction, Qt::Key_Down);
        QCOMPARE(direction->currentText(), QStringLiteral("小于"));
        UW::CLineEdit* operand = childById<UW::CLineEdit>(popup, 4);
        QVERIFY(operand);
        operand->setFocus();
        QTest::keyClicks(operand, QStringLiteral("0"));
        click(childById<UW::CSmallNormalButton>(popup, 8));
        QTRY_VERIFY(table()->rowCount() < 100000);
        // Guards the loop below, which would pass without checking anything if the filter had left
        // no rows.
        QVERIFY(table()->rowCount() > 10000);
        for (int row = 0; row < table()->rowCount(); ++row)
            QVERIFY2(table()->itemText(row, Page::COL_CHANGE_PCT).startsWith(QLatin1Char('-')),
                     qPrintable(table()->itemText(row, Page::COL_CHANGE_PCT)));
    }

    void chooserHidesAColumn()
    {
        QVERIFY(table()->columnVisible(Page::COL_TURNOVER));
        hideInChooser(Page::COL_TURNOVER);
        QVERIFY(!table()->columnVisible(Page::COL_TURNOVER));
        // The header cell of a hidden column still exists and is only not shown, so it can be
        // asked.
        QVERIFY(!cell(Page::COL_TURNOVER)->isVisible());
        QVERIFY(table()->columnVisible(Page::COL_VOLUME));
    }

    void exportWritesEveryRowOnceAsCsv()
    {
        QString caption, dir;
        QStringList filters;
        const QString path = m_dir->filePath(QStringLiteral("board"));
        // Stands in for the file dialog, which would block the test. It records what the table
        // proposes, picks the first filter and returns a path without an extension. It writes to
        // this function's locals by reference, so it may be called only while the function runs.
        table()->setExportFileChooser([&](const QString& c, const QString& d, const QStringList& f, QString* selected) {
            caption = c;
            dir = d;
            filters = f;
            *selected = f.first();
            return path;
        });
        chooseFromMenu(QStringLiteral("导出数据"));
        QCOMPARE(caption, QStringLiteral("导出数据"));
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // The proposed folder is the documents folder if it exists, and otherwise the home folder.
        QCOMPARE(dir, QDir(documents).exists() ? documents : QDir::homePath());
        QVERIFY2(filters.value(0).contains(QLatin1String("*.csv")), qPrintable(filters.join(";;")));

        // The chooser returned "board" only; the export has to add the ending of the chosen
        // filter.
        QFile file(path + QStringLiteral(".csv"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&file);
        // Set before the first read, because the caption check below needs the Chinese text
        // decoded correctly.
        in.setCodec("UTF-8");
        const QStringList lines = in.readAll().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // One caption line and one line for each instrument.
        QCOMPARE(lines.size(), 1 + 100000);
        QVERIFY(lines[0].contains(QStringLiteral("代码")));
        QSet<QString> codes;
        for (int i = 1; i < lines.size(); ++i)
            codes.insert(lines[i].section(QLatin1Char(','), 0, 0).remove(QLatin1Char('"')).trimmed());
        QCOMPARE(codes.size(), 100000);
        // A sample of 101 codes, at 0, 997, 1994 and so on up to 99700. Along with the count of
        // distinct codes it ties the file to the instrument list.
        for (int i = 0; i < 100000; i += 997)
            QVERIFY(codes.contains(Demo::instrument(i).code));
    }

    void layoutLockStopsResizingAndItsMarksFollow()
    {
        QAction* lock = menuAction(QStringLiteral("锁定布局"));
        QVERIFY(lock);
        QVERIFY(!lock->isChecked());
        const int width = table()->columnWidth(Page::COL_NAME);
        resizeByMouse(Page::COL_NAME, 30);
        QCOMPARE(table()->columnWidth(Page::COL_NAME), width + 30);

        chooseFromMenu(QStringLiteral("锁定布局"));
        QVERIFY(lock->isChecked());
        QVERIFY(!table()->flag().testFlag(UW::BTF_COLUMN_RESIZE));
        QVERIFY(!table()->flag().testFlag(UW::BTF_COLUMN_MOVE));
        resizeByMouse(Page::COL_NAME, 30);
        // The same drag again must change nothing: the width stays at 30 more than at the start,
        // not 60.
        QCOMPARE(table()->columnWidth(Page::COL_NAME), width + 30);

        // The next start is locked as this one was left.
        m_page.reset();
        buildPage();
        QVERIFY(!table()->flag().testFlag(UW::BTF_COLUMN_RESIZE));
        // The earlier pointer died with the first page, so the action is fetched from the new
        // table's menu.
        lock = menuAction(QStringLiteral("锁定布局"));
        QVERIFY(lock && lock->isChecked());

        // Choosing the unlock entry must also take the tick off the lock entry and give the resize
        // flag back.
        chooseFromMenu(QStringLiteral("解锁布局"));
        QVERIFY(!lock->isChecked());
        QVERIFY(table()->flag().testFlag(UW::BTF_COLUMN_RESIZE));
    }

    void aBoardNeverShownStoresNoLayout()
    {
        // The gallery opened on another page: the board's defaults are not
        // the user's layout and must not stand in for one at the next start.
        m_page.reset();
        // init() has already shown a board and so stored a layout. It is removed after that page
        // is gone, so that the page cannot write it again.
        QSettings(settingsPath(), QSettings::IniFormat).remove(QStringLiteral("quoteBoard"));
        m_page = std::make_unique<Page>(nullptr, std::make_unique<QSettings>(settingsPath(), QSettings::IniFormat));
        // Enough real time for a delayed store to happen if there were one; destroying the page
        // next covers a store on closing.
        QTest::qWait(350);
        m_page.reset();
        QVERIFY(!QSettings(settingsPath(), QSettings::IniFormat).contains(QStringLiteral("quoteBoard/layout")));
    }

    void anOlderLayoutKeepsTheCodeLocked()
    {
        // A layout stored while the code column was not locked.
        m_page.reset();
        // Written while no page is open, so that nothing overwrites it. The temporary QSettings
        // flushes the value to the file when it is destroyed at the end of the statement, before
        // the new page reads it.
        QSettings(settingsPath(), QSettings::IniFormat)
            .setValue(QStringLiteral("quoteBoard/layout"),
                      QStringLiteral("24!12!-1!-1:0-1-80,1-1-150,2-1-90,3-1-80,4-1-90,5-1-130,6-1-120,7-0-90,8-1-90"));
        buildPage();
        // The width and the hidden column checked next come from the stored string, which shows
        // that it was applied; the lock on the code column must hold all the same.
        QVERIFY(table()->columnLocked(Page::COL_CODE));
        QCOMPARE(table()->columnWidth(Page::COL_NAME), 150);
        QVERIFY(!table()->columnVisible(Page::COL_BID));
    }

    void aSecondPageShowsTheLayoutTheFirstLeft()
    {
        // The code column starts locked; building stored nothing yet.
        QVERIFY(table()->columnLocked(Page::COL_CODE));
        hideInChooser(Page::COL_BID);
        resizeByMouse(Page::COL_NAME, 40);
        const int nameWidth = table()->columnWidth(Page::COL_NAME);
        const int askBefore = table()->columnIndex(Page::COL_ASK);
        dragColumn(Page::COL_ASK, 2);
        const int askIndex = table()->columnIndex(Page::COL_ASK);
        // The exact landing place is left open: the column must have moved to the left but not in
        // front of everything. The index reached is kept for comparison with the second page.
        QVERIFY2(askIndex > 0 && askIndex < askBefore, qPrintable(QString::number(askIndex)));
        click(cell(Page::COL_VOLUME));
        QTRY_COMPARE(table()->getSortColumnID(), int(Page::COL_VOLUME));
        const int order = table()->getSortOrder();
        const QString layout = table()->saveConfigStr();
        // A fresh QSettings in each attempt reads what is really stored, since the page may write
        // the layout a little after the last change.
        QTRY_COMPARE(QSettings(settingsPath(), QSettings::IniFormat).value("quoteBoard/layout").toString(), layout);

        m_page.reset();
        buildPage();
        // Equal strings show that nothing was lost in storing; the checks that follow ask the
        // table itself, one property at a time, whether the layout is in force.
        QCOMPARE(table()->saveConfigStr(), layout);
        QVERIFY(!table()->columnVisible(Page::COL_BID));
        QCOMPARE(table()->columnWidth(Page::COL_NAME), nameWidth);
        QCOMPARE(table()->columnIndex(Page::COL_ASK), askIndex);
        QCOMPARE(table()->getSortColumnID(), int(Page::COL_VOLUME));
        QCOMPARE(table()->getSortOrder(), order);
        QVERIFY(table()->columnLocked(Page::COL_CODE));
    }
};

VANTREL_TEST_MAIN(TestQuoteBoardPage)
#include "tst_QuoteBoardPage.moc"
