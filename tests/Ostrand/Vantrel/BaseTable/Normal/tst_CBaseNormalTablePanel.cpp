/*
 * Drives the table panel through its calls and through simulated mouse and focus input, and checks
 * row order, sorting, selection, editing and the events it sends. A row has a stable id and a
 * display index that changes; tests write cells by id and read the display order back as a list of
 * ids. The fixture's host records the panel's events, so tests clear it after setup to count just
 * what the next step causes. Tests that change rows or columns often end with checkConsistency,
 * which has to hold whatever the sequence of calls was.
 */
#include <QSignalSpy>
#include <QtTest>

#include <climits>
#include <memory>

#include "CBaseNormalTablePanel.h"
#include "CBaseNormalTablePanelColumn.h"
#include "CBaseTableColumnPushButtonDelegate.h"
#include "CLineEdit.h"
#include "CLumaret.h"
#include "EventTypes.h"
#include "NormalPanelTestSupport.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using namespace UW;
using NormalPanelTest::CFixture;

namespace {

// Ints of column 0 set per row in list order; the ids in the order made.
QList<int> fillInts(CFixture& f, const QList<int>& values)
{
    // The ids are collected instead of assumed, so expected orders can be written as positions in
    // the order of making.
    QList<int> ids;
    for (const int v : values) {
        const int id = f.panel->appendRow();
        f.panel->setItemInt(id, 0, v, tavvik::CFlags<tavvik::EFormatNumberFlag>(), false);
        ids << id;
    }
    return ids;
}

// Turns positions in the order of making into ids: with made {0, 1, 2}, positions {1, 2, 0} give
// the ids {1, 2, 0}. Positions must lie within made, as at() does not tolerate others.
QList<int> idsOf(const QList<int>& made, const QList<int>& positions)
{
    QList<int> ids;
    for (const int p : positions)
        ids << made.at(p);
    return ids;
}

} // namespace

class TestBaseNormalTablePanel : public QObject
{
    Q_OBJECT

private slots:
    void freedIdsAreReusedSmallestFirst()
    {
        CFixture f;
        for (int i = 0; i < 6; ++i)
            QCOMPARE(f.panel->appendRow(), i);
        // Freed as 4 then 1 but handed out as 1 then 4, so a queue that reuses the oldest freed id
        // would fail. A new id, 6, appears once both holes are filled.
        f.panel->removeRow(4);
        f.panel->removeRow(1);
        QVERIFY(f.panel->checkConsistency());
        QCOMPARE(f.order(), QList<int>({0, 2, 3, 5}));
        QCOMPARE(f.panel->appendRow(), 1);
        QCOMPARE(f.panel->appendRow(), 4);
        QCOMPARE(f.panel->appendRow(), 6);
        // A reused id does not return to its old place; it goes to the bottom like any appended
        // row.
        QCOMPARE(f.order(), QList<int>({0, 2, 3, 5, 1, 4, 6}));
        QVERIFY(f.panel->checkConsistency());
    }

    void placesRowsAtTheTopAndInside()
    {
        CFixture f;
        const int a = f.panel->appendRow();
        const int b = f.panel->prependRow();
        // Index 1 is a's place at this moment, so c lands between b and a and pushes a to index 2.
        const int c = f.panel->insertRow_byIndex(1);
        QCOMPARE(f.order(), QList<int>({b, c, a}));
        QCOMPARE(f.panel->rowIndex(a), 2);
        // With three rows, 4 lies past even the position after the last row. Both bad indexes give
        // -1 and must leave the count at 3.
        QCOMPARE(f.panel->insertRow_byIndex(4), -1);
        QCOMPARE(f.panel->insertRow_byIndex(-1), -1);
        QCOMPARE(f.panel->rowCount(), 3);
        QVERIFY(f.panel->checkConsistency());
    }

    void pendingRowHasTheFarIndexUntilPlaced()
    {
        CFixture f;
        f.panel->appendRow();
        // -1 is also what m_nAddingRowID holds while no row is pending. A lookup that merely
        // compared the id with that field would wrongly report the far index here.
        QCOMPARE(f.panel->rowIndex(-1), -1);
        const int pending = f.panel->addRowBegin();
        QCOMPARE(f.panel->rowIndex(pending), CBaseNormalTablePanel::kAddingRowIndex);
        QCOMPARE(f.panel->rowID(CBaseNormalTablePanel::kAddingRowIndex), pending);
        // The pending row is already counted, although it has no display position yet.
        QCOMPARE(f.panel->rowCount(), 2);
        // Its cells take values before it has a place.
        f.panel->setItemText(pending, 1, QStringLiteral("early"), false);
        // False puts the row at the top, true at the bottom, as long as no sort decides the place.
        f.panel->addRowEnd(false);
        QCOMPARE(f.order().first(), pending);
        QCOMPARE(f.panel->itemText(pending, 1), QStringLiteral("early"));
        QCOMPARE(f.panel->rowIndex(-1), -1);
        QVERIFY(f.panel->checkConsistency());
    }

    void clearForgetsThePendingRow()
    {
        CFixture f;
        f.panel->appendRow();
        f.panel->addRowBegin();
        f.panel->clear();
        QCOMPARE(f.panel->m_nAddingRowID, -1);
        // Nothing is pending after the clear, so this call must do nothing. If it still placed a
        // row, the list would hold an id that no longer exists.
        f.panel->addRowEnd(true);
        QCOMPARE(f.panel->rowCount(), 0);
        QCOMPARE(f.panel->placedRowCount(), 0);
        QCOMPARE(f.panel->rowIndex(-1), -1);
        QVERIFY(f.panel->checkConsistency());
        // Clearing also restarts the ids, so the next row is 0 again.
        QCOMPARE(f.panel->appendRow(), 0);
        QVERIFY(f.panel->checkConsistency());
    }

    void secondBeginPlacesTheFirstPendingRow()
    {
        CFixture f;
        const int first = f.panel->addRowBegin();
        // Only one row can be pending. The second begin puts the first row in the list, and the
        // addRowEnd below then places just the second one beneath it.
        const int second = f.panel->addRowBegin();
        QVERIFY(first != second);
        f.panel->addRowEnd(true);
        QCOMPARE(f.order(), QList<int>({first, second}));
        QVERIFY(f.panel->checkConsistency());
    }

    void sortIsStableBothWays_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QList<int>>("positions");  // made rows, top to bottom
        // values 3 1 3 2 1
        QTest::newRow("ascending") << 0 << QList<int>({1, 4, 3, 0, 2});
        // Gives 3 3 2 1 1, again with equal rows in the order made. Reversing the ascending result
        // would give 2 0 3 4 1 and break the ties the other way.
        QTest::newRow("descending") << 1 << QList<int>({0, 2, 3, 1, 4});
    }
    void sortIsStableBothWays()
    {
        QFETCH(int, order);
        QFETCH(QList<int>, positions);
        CFixture f;
        const QList<int> made = fillInts(f, {3, 1, 3, 2, 1});
        f.panel->sortByColumn(0, order);
        QCOMPARE(f.order(), idsOf(made, positions));
        QCOMPARE(f.panel->getSortColumnID(), 0);
        QCOMPARE(f.panel->getSortOrder(), order);
        QVERIFY(f.panel->checkConsistency());
        // Sorting again changes nothing.
        f.panel->resort();
        QCOMPARE(f.order(), idsOf(made, positions));
    }

    void sortNeedsTheSortFlag()
    {
        CFixture f;
        const QList<int> made = fillInts(f, {3, 1, 2});
        // Clears just the sort bit and keeps the other defaults. Both ways of sorting must then
        // leave the order and the stored sort column untouched.
        f.panel->setFlag(EBaseTableFlags(BTF_DEFAULT) & ~EBaseTableFlags(BTF_SORT));
        f.panel->sortByColumn(0, 0);
        f.panel->reverseSortByColumn(0);
        QCOMPARE(f.order(), made);
        QCOMPARE(f.panel->getSortColumnID(), -1);
    }

    void pushButtonColumnSortsByButtonTexts()
    {
        CFixture f;
        auto* buttons = new CBaseTableColumnPushButtonDelegate(1, nullptr);
        f.panel->setColumnDelegate(f.header->columnID(1), buttons);
        // Column 0 holds equal values, so it can't supply the expected order by accident; the rows
        // serve to provide ids for the buttons.
        const QList<int> made = fillInts(f, {0, 0, 0});
        // Button texts live in the delegate under the row id written as text, not in the cells.
        // The sort has to ask the delegate for them, or all rows of this column would compare
        // equal.
        buttons->setItemText(QString::number(made[0]), QStringLiteral("撤单"), UT_UPDATE_LATER);
        buttons->setItemText(QString::number(made[1]), QStringLiteral("A"), UT_UPDATE_LATER);
        buttons->setItemText(QString::number(made[2]), QStringLiteral("B"), UT_UPDATE_LATER);
        f.panel->sortByColumn(1, 0);
        QCOMPARE(f.order(), idsOf(made, {1, 2, 0}));
        f.panel->sortByColumn(1, 1);
        QCOMPARE(f.order(), idsOf(made, {0, 2, 1}));
    }

    void reverseSortFlipsTheStoredDirection()
    {
        CFixture f;
        fillInts(f, {1, 2, 3});
        // One direction serves the whole panel, not one per column: this call flips 0 to 1, and
        // the call on column 2 flips it back to 0.
        f.panel->reverseSortByColumn(0);
        QCOMPARE(f.panel->getSortColumnID(), 0);
        QCOMPARE(f.panel->getSortOrder(), 1);
        f.panel->reverseSortByColumn(2);
        QCOMPARE(f.panel->getSortColumnID(), 2);
        QCOMPARE(f.panel->getSortOrder(), 0);
        // Column -1 only clears; the next click sorts ascending.
        f.panel->sortByColumn(-1, 1);
        QCOMPARE(f.panel->getSortColumnID(), -1);
        f.panel->reverseSortByColumn(1);
        // A plain flip of the 0 left by the sort on column 2 would give 1, so clearing must affect
        // the direction as well.
        QCOMPARE(f.panel->getSortOrder(), 0);
    }

    void addedRowsKeepOrClearTheSort_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("expectedIndex");
        // rows sorted ascending: 1 3 5
        QTest::newRow("between") << 4 << 2;
        QTest::newRow("tie goes before the equal row") << 3 << 1;
        QTest::newRow("top") << 0 << 0;
        QTest::newRow("bottom") << 9 << 3;
    }
    void addedRowsKeepOrClearTheSort()
    {
        QFETCH(int, value);
        QFETCH(int, expectedIndex);
        CFixture f;
        fillInts(f, {5, 1, 3});
        f.panel->sortByColumn(0, 0);
        const int id = f.panel->addRowBegin();
        // The value must be set while the row is pending, because addRowEnd reads it to find the
        // sorted place.
        f.panel->setItemInt(id, 0, value, tavvik::CFlags<tavvik::EFormatNumberFlag>(), false);
        // True would mean the bottom in an unsorted table. Here the sort wins, as the case with
        // value 0 shows by ending at index 0.
        f.panel->addRowEnd(true);
        QCOMPARE(f.panel->rowIndex(id), expectedIndex);
        QCOMPARE(f.panel->getSortColumnID(), 0);
        QVERIFY(f.panel->checkConsistency());

        // A plain append ends the sort and goes to the bottom.
        const int last = f.panel->appendRow();
        // Three rows, the placed one and this one make five, so the bottom is index 4.
        QCOMPARE(f.panel->rowIndex(last), 4);
        QCOMPARE(f.panel->getSortColumnID(), -1);
    }

    void relocateMovesOnlyRowsOutOfOrder()
    {
        CFixture f;
        const QList<int> made = fillInts(f, {10, 20, 30});
        f.panel->sortByColumn(0, 0);
        // The values are now 25, 20, 30, so the row made first belongs between the other two.
        f.panel->setItemInt(made[0], 0, 25, tavvik::CFlags<tavvik::EFormatNumberFlag>(), false);
        f.panel->relocateRow(made[0]);
        QCOMPARE(f.order(), idsOf(made, {1, 0, 2}));
        // 21 still lies between 20 and 30, so relocating must leave the order alone.
        f.panel->setItemInt(made[0], 0, 21, tavvik::CFlags<tavvik::EFormatNumberFlag>(), false);
        f.panel->relocateRow(made[0]);
        QCOMPARE(f.order(), idsOf(made, {1, 0, 2}));
        QVERIFY(f.panel->checkConsistency());
    }

    // Any order but ascending sorts descending, and changed rows then move
    // as in a descending sort.
    void otherOrdersSortAndRelocateDescending_data()
    {
        QTest::addColumn<int>("order");
        QTest::newRow("2") << 2;
        QTest::newRow("-1") << -1;
        QTest::newRow("INT_MIN") << INT_MIN;
    }
    void otherOrdersSortAndRelocateDescending()
    {
        QFETCH(int, order);
        CFixture f;
        const QList<int> made = fillInts(f, {10, 20, 30});
        f.panel->sortByColumn(0, order);
        // The order is stored as 1, not as the raw argument. Later steps such as relocateRow and
        // resort can then rely on 0 or 1 and agree on the direction.
        QCOMPARE(f.panel->getSortOrder(), 1);
        QCOMPARE(f.order(), idsOf(made, {2, 1, 0}));
        // 30, 20, 10 becomes 30, 20, 25, so the changed row moves up between the other two. An
        // ascending search would put it elsewhere.
        f.panel->setItemInt(made[0], 0, 25, tavvik::CFlags<tavvik::EFormatNumberFlag>(), false);
        f.panel->relocateRow(made[0]);
        QCOMPARE(f.order(), idsOf(made, {2, 0, 1}));
        f.panel->resort();
        QCOMPARE(f.order(), idsOf(made, {2, 0, 1}));
        QVERIFY(f.panel->checkConsistency());
    }

    void setRowCountGrowsAtTheBottomOnly()
    {
        CFixture f;
        fillInts(f, {3, 1, 2});
        f.panel->sortByColumn(0, 0);
        const QList<int> sorted = f.order();
        // Returns the ids of the rows it made. Unlike appendRow, it leaves the sort column set
        // even though the new rows stand unsorted at the bottom.
        QCOMPARE(f.panel->setRowCount(5), QVector<int>({3, 4}));
        QCOMPARE(f.order(), sorted + QList<int>({3, 4}));
        QCOMPARE(f.panel->getSortColumnID(), 0);
        // A smaller count is no request to remove rows: nothing is made, nothing goes, and five
        // rows remain.
        QVERIFY(f.panel->setRowCount(4).isEmpty());
        QCOMPARE(f.panel->rowCount(), 5);
        QVERIFY(f.panel->checkConsistency());
    }

    void numberColumnResizesOnlyWhenDigitsChange_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("resized");
        // The appended row makes 10, which needs a second digit; 10 to 11 stays at two digits.
        QTest::newRow("9 to 10") << 9 << true;
        QTest::newRow("10 to 11") << 10 << false;
        QTest::newRow("99 to 100") << 99 << true;
    }
    void numberColumnResizesOnlyWhenDigitsChange()
    {
        QFETCH(int, rows);
        QFETCH(bool, resized);
        CFixture f;
        f.panel->setRowCount(rows);
        // Drops the events of setRowCount, so the counts below belong to the single append.
        f.host.clear();
        f.panel->appendRow();
        QCOMPARE(f.host.count(EVT_TABLE_NUMBER_COLUMN_WIDTH), resized ? 1 : 0);
        // The two events exclude each other: when the number column needs a new width, that event
        // is sent in place of the layout one.
        QCOMPARE(f.host.count(EVT_TABLE_PANEL_LAYOUT_CHANGED) > 0, !resized);
    }

    void removeRowDropsDelegateStateOfTheId()
    {
        CFixture f;
        auto* delegate = new NormalPanelTest::CKeyDelegate();
        f.panel->setColumnDelegate(f.header->columnID(2), delegate);
        f.panel->setRowCount(3);
        // Ids are reused, so state kept under the key "1" would otherwise turn up in the next row
        // that gets this id.
        f.panel->removeRow(1);
        QCOMPARE(delegate->removedKeys, QStringList({QStringLiteral("1")}));
        // An id not in use is no row of any delegate.
        f.panel->removeRow(7);
        QCOMPARE(delegate->removedKeys.size(), 1);
    }

    void removeSelectedRowSelectsTheNeighbour()
    {
        CFixture f;
        f.panel->setRowCount(3);
        f.panel->setSelectedRow(2);
        f.host.clear();
        f.panel->removeSelectedRow();
        // The last row has nothing below it, so the selection moves to the row above, and the
        // event carries that row's id.
        QCOMPARE(f.panel->selectedRow(), 1);
        QCOMPARE(f.host.last(EVT_TABLE_ROW_SELECTED).value, 1);
        f.panel->removeSelectedRow();
        // This removes the last remaining row. With no neighbour left, the event reports -1.
        f.panel->removeSelectedRow();
        QCOMPARE(f.host.last(EVT_TABLE_ROW_SELECTED).value, -1);
        QCOMPARE(f.panel->rowCount(), 0);
    }

    void clearingOneColumnKeepsItsIdsInStep()
    {
        CFixture f;
        f.panel->setRowCount(4);
        for (int id = 0; id < 4; ++id) {
            f.panel->setItemText(id, 0, QStringLiteral("keep%1").arg(id), false);
            f.panel->setItemText(id, 1, QStringLiteral("drop%1").arg(id), false);
        }
        // Leaves a hole at id 1 before one column is cleared. That column must still know that 0,
        // 2 and 3 are in use and 1 is free, or its next id would differ from the other columns'.
        f.panel->removeRow(1);
        f.panel->clearColumns(f.header->columnID(1));
        QVERIFY(f.panel->checkConsistency());
        QCOMPARE(f.panel->itemText(2, 1), QString());
        QCOMPARE(f.panel->itemText(2, 0), QStringLiteral("keep2"));
        // The freed id comes back in every column alike.
        QCOMPARE(f.panel->appendRow(), 1);
        f.panel->setItemText(1, 1, QStringLiteral("new"), false);
        QCOMPARE(f.panel->itemText(1, 1), QStringLiteral("new"));
        QVERIFY(f.panel->checkConsistency());
    }

    void columnsAddedLaterHoldEveryRow()
    {
        // Starts with two columns. One is added, then one is taken out and put back, so the loop
        // below covers three.
        CFixture f(2);
        f.panel->setRowCount(3);
        f.panel->removeRow(1);
        // A new column and one back from the pool.
        const int added = f.header->addColumn();
        f.panel->addColumn(added);
        f.panel->removeColumn_byIndex(0);
        f.panel->addColumn(f.header->columnID(0));
        QVERIFY(f.panel->checkConsistency());
        for (int index = 0; index < 3; ++index) {
            // Id 2 lies beyond the hole at id 1. A column filled merely by the row count of 2
            // would hold ids 0 and 1 and have no cell for it.
            f.panel->setItemText(2, index, QStringLiteral("x"), false);
            QCOMPARE(f.panel->itemText(2, index), QStringLiteral("x"));
        }
    }

    void firstPressSelectsSecondEdits()
    {
        CFixture f;
        f.panel->setRowCount(3);
        f.panel->setColumnEditable_byIndex(1, true);
        f.panel->setItemText(1, 1, QStringLiteral("abc"), true);
        f.host.show();
        const QPoint at = f.cellPoint(1, 1);
        // Events from filling and showing the table are dropped, so the counts below come from the
        // press alone.
        f.host.clear();
        VantrelTest::press(f.panel, at);
        QCOMPARE(f.panel->selectedRow(), 1);
        QCOMPARE(f.host.count(EVT_TABLE_ROW_SELECTED), 1);
        // The event carries the row id as its value and the column id as text.
        QCOMPARE(f.host.last(EVT_TABLE_ITEM_PRESSED).value, 1);
        QCOMPARE(f.host.last(EVT_TABLE_ITEM_PRESSED).text, QString::number(f.header->columnID(1)));
        QVERIFY(!f.column(1)->isEditing());
        VantrelTest::release(f.panel, at);
        // The row is selected by now, so the same press opens the editor instead. The release in
        // between makes it a separate click.
        VantrelTest::press(f.panel, at);
        QVERIFY(f.column(1)->isEditing());
        QCOMPARE(f.column(1)->editingRowID(), 1);
    }

    void doubleClickEvents_data()
    {
        QTest::addColumn<bool>("dblClickEnabled");
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("doubleClicked");
        QTest::addColumn<int>("pressed");
        QTest::newRow("enabled, left") << true << int(Qt::LeftButton) << 1 << 0;
        // With double clicks enabled, the right button yields neither event. With them disabled,
        // either button is reported as an ordinary press.
        QTest::newRow("enabled, right") << true << int(Qt::RightButton) << 0 << 0;
        QTest::newRow("not enabled, left") << false << int(Qt::LeftButton) << 0 << 1;
        QTest::newRow("not enabled, right") << false << int(Qt::RightButton) << 0 << 1;
    }
    void doubleClickEvents()
    {
        QFETCH(bool, dblClickEnabled);
        QFETCH(int, button);
        QFETCH(int, doubleClicked);
        QFETCH(int, pressed);
        CFixture f;
        f.panel->setRowCount(2);
        f.panel->setItemDblClickEnabled(f.header->columnID(0), dblClickEnabled);
        f.host.show();
        f.host.clear();
        // No press comes before this double click, so the selection checked at the end must come
        // from the double click itself.
        VantrelTest::sendMouse(f.panel, QEvent::MouseButtonDblClick, f.cellPoint(1, 0), Qt::MouseButton(button),
                               Qt::MouseButton(button));
        QCOMPARE(f.host.count(EVT_TABLE_ITEM_DOUBLE_CLICKED), doubleClicked);
        QCOMPARE(f.host.count(EVT_TABLE_ITEM_PRESSED), pressed);
        if (doubleClicked)
            QCOMPARE(f.host.last(EVT_TABLE_ITEM_DOUBLE_CLICKED).value, 1);
        QCOMPARE(f.panel->selectedRow(), 1);
    }

    void autoFitAsksOnlyForMoreWidth_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asked");
        const QString wide(60, QLatin1Char('W'));
        QTest::newRow("wide text") << true << wide << true;
        QTest::newRow("short text") << true << QStringLiteral("1") << false;
        QTest::newRow("without the flag") << false << wide << false;
    }
    void autoFitAsksOnlyForMoreWidth()
    {
        QFETCH(bool, flag);
        QFETCH(QString, text);
        QFETCH(bool, asked);
        CFixture f;
        // Starts from the default word and changes the one bit, so the cases differ in nothing but
        // that flag and the text.
        EBaseTableFlags word(BTF_DEFAULT);
        word.setFlag(BTF_AUTO_FIT_WIDTH, flag);
        f.panel->setFlag(word);
        f.panel->setRowCount(1);
        f.panel->setItemText(0, 1, text, false);
        f.host.clear();
        f.panel->testAutoFitColumnWidth(0, 1);
        QCOMPARE(f.host.count(EVT_TABLE_COLUMN_RESIZE), asked ? 1 : 0);
        if (asked) {
            QCOMPARE(f.host.last(EVT_TABLE_COLUMN_RESIZE).id, f.header->columnID(1));
            // The panel asks for the width and does not apply it: the column is still narrower
            // than the requested value.
            QVERIFY(f.host.last(EVT_TABLE_COLUMN_RESIZE).value > f.column(1)->columnWidth());
        }
    }

    void flashTimerRunsOnlyWhileActive()
    {
        CFixture f;
        QVERIFY(!f.panel->isFlashTimerActive());
        f.panel->setActive(true, false);
        QVERIFY(f.panel->isFlashTimerActive());
        // Intervals of a QTimer are in milliseconds, so the flash ticks four times a second.
        QCOMPARE(f.panel->m_pFlashTimer->interval(), 250);
        f.panel->setActive(false, false);
        QVERIFY(!f.panel->isFlashTimerActive());
    }

    void focusIntoTheEditorKeepsTheEdit()
    {
        CFixture f;
        // Declared after the fixture, so it is destroyed first and takes itself out of the host's
        // children. In the other order the host would delete an object that lives on the stack.
        QWidget elsewhere(&f.host);
        elsewhere.setFocusPolicy(Qt::StrongFocus);
        elsewhere.setGeometry(0, 380, 20, 20);
        f.panel->setRowCount(1);
        f.panel->setColumnEditable_byIndex(0, true);
        // Qt gives keyboard focus to widgets of the active window, so the focus steps below need
        // the host active.
        QVERIFY(VantrelTest::showActive(&f.host));
        f.panel->setFocus();
        f.panel->startEditItem(0, 0);
        QVERIFY(f.column(0)->isEditing());
        // Focus may arrive through the event loop, hence the retry. The panel loses focus to its
        // own editor here, and treating that as leaving the table would close the edit at once.
        QTRY_VERIFY(f.column(0)->columnEditor()->hasFocus());
        QVERIFY(f.column(0)->isEditing());
        f.panel->setFocus();
        // This widget lies outside the panel, so once focus is here the edit must have ended.
        elsewhere.setFocus();
        QTRY_VERIFY(!f.column(0)->isEditing());
    }
};

VANTREL_TEST_MAIN(TestBaseNormalTablePanel)
#include "tst_CBaseNormalTablePanel.moc"
