/*
 * Exercises editing a table cell in place through one line editor that the column moves from row
 * to row. Most tests build a fresh fixture, install a handler that plays the host, show the
 * window, open an edit by row and drive the editor with key presses. They then compare the
 * column's state, the cell texts and the events the host recorded. Many handlers call back into
 * the column or the rows while an event is still being delivered, so the order of commit, finish
 * and row removal is what is being pinned down.
 */
#include <QPointer>

#include "CBaseNormalTablePanelColumn.h"
#include "CBaseTableItemEditParam.h"
#include "CLineEdit.h"
#include "CLumaret.h"
#include "EventTypes.h"
#include "NormalColumnTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using NormalTest::CColumn;
using NormalTest::CRowFixture;

namespace {

// The two IDs differ from each other and from the row IDs 0 to 2, so an event that carries the
// wrong one fails its comparison.
const int kColumnID = 7;
const int kTableID = 3;

// The types of the edit events the host saw, in order.
QList<int> editEvents(const VantrelTest::CRecordingDeliverer& host)
{
    // Other event types are dropped, so an empty result means no edit event was sent, not that the
    // host heard nothing.
    QList<int> types;
    for (const VantrelTest::RecordedEvent& e : host.events()) {
        if (e.type == EVT_TABLE_ITEM_EDIT_COMMIT || e.type == EVT_TABLE_ITEM_EDIT_FINISHED
            || e.type == EVT_TABLE_ITEM_EDIT_TEXT_CHANGED)
            types << e.type;
    }
    return types;
}

// A shown, active table stand-in with one editable column of three rows.
struct EditFixture
{
    CRowFixture rows;
    CColumn* column = nullptr;
    QWidget* focusTaker = nullptr;  // where the focus goes when the editor hides, as the panel

    EditFixture()
    {
        // Being a child of the host, this widget is deleted along with it. Strong focus lets it
        // receive the focus that a hiding editor gives up.
        focusTaker = new QWidget(&rows.host);
        focusTaker->setFocusPolicy(Qt::StrongFocus);
        focusTaker->setGeometry(200, 0, 50, 50);
        column = rows.addColumn(kColumnID, kTableID);
        column->setColumnEditable(true);
        // Row i holds "v" plus its number, so row 1 reads "v1". The tests use these texts to tell
        // which row the editor was loaded from and which row was written.
        for (int i = 0; i < 3; ++i) {
            rows.addRow();
            column->setItemText(i, QStringLiteral("v%1").arg(i), false);
        }
        column->setColumnEditable(true);
    }
    // Asks the column on each call instead of keeping a pointer, because tests replace the editor
    // or take it away.
    CLineEdit* editor() const { return column->columnEditor(); }
};

} // namespace

// Qt Test runs the private slots. One ending in _data supplies the rows for the test of the same
// name, and init() runs before each of those rows, so no theme change carries over.
class TestBaseNormalCellEditing : public QObject
{
    Q_OBJECT

private slots:
    void init() { lumaret()->resetTheme(); }

    void startsOnlyOnEnabledEditableCells_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("withEditor");
        QTest::addColumn<bool>("opens");
        // Only the first row meets all three conditions. Each of the others switches off exactly
        // one, so a failure names the condition that was ignored.
        QTest::newRow("enabled, editable") << true << true << true << true;
        QTest::newRow("not editable") << false << true << true << false;
        QTest::newRow("disabled") << true << false << true << false;
        QTest::newRow("no editor") << true << true << false << false;
    }
    void startsOnlyOnEnabledEditableCells()
    {
        QFETCH(bool, editable);
        QFETCH(bool, enabled);
        QFETCH(bool, withEditor);
        QFETCH(bool, opens);
        EditFixture f;
        // Only row 1 is altered, after the fixture has made the column editable.
        f.column->setItemEditable(1, editable);
        f.column->setItemEnabled(1, enabled);
        if (!withEditor)
            f.column->setColumnEditor(nullptr);
        // The window has to be active before the edit opens, otherwise the focus check below could
        // not hold.
        QVERIFY(VantrelTest::showActive(&f.rows.host));
        f.column->startEditItem(1);
        QCOMPARE(f.column->isEditing(), opens);
        // -1 is the row ID reported while no edit is open.
        QCOMPARE(f.column->editingRowID(), opens ? 1 : -1);
        // With the editor taken away there is no widget whose visibility could be asked.
        if (withEditor) {
            QCOMPARE(f.editor()->isVisible(), opens);
        }
        if (opens) {
            QCOMPARE(f.editor()->geometry(), f.column->cellRectInner_byIndex(1));
            QCOMPARE(f.editor()->text(), QStringLiteral("v1"));
            // The whole text is selected on opening, so the first typed key replaces it. Later
            // tests rely on this: typing "typed" gives "typed", not "v0typed".
            QCOMPARE(f.editor()->selectedText(), QStringLiteral("v1"));
            QVERIFY(f.editor()->hasFocus());
        }
        QVERIFY(editEvents(f.rows.host).isEmpty());  // opening sends nothing
    }

    void returnCommitsOnceWithTheUnitLabel()
    {
        EditFixture f;
        f.editor()->setLabels(QStringList{QStringLiteral("万")});
        QCOMPARE(f.editor()->curLabel(), QStringLiteral("万"));
        f.column->setItemText(2, QStringLiteral("12万"), false);
        // Puts row ID 2 at index 0, so that mixing up index and ID shows in the checks on the
        // commit parameter.
        f.rows.reorder({2, 0, 1});

        // A copy taken while the commit is delivered, so the checks further down need not rely on
        // the event's data pointer.
        CBaseTableItemEditParam seen;
        f.rows.host.onEvent = [&](int type, int, int, const QString&, void* data) {
            if (type == EVT_TABLE_ITEM_EDIT_COMMIT)
                seen = *static_cast<CBaseTableItemEditParam*>(data);
        };
        QVERIFY(VantrelTest::showActive(&f.rows.host));
        f.column->startEditItem(2);
        // The unit is split off for editing: the cell holds "12万" and the editor shows "12" beside
        // its label.
        QCOMPARE(f.editor()->text(), QStringLiteral("12"));

        QSignalSpy finishedSignals(f.editor(), &QLineEdit::editingFinished);
        QTest::keyClick(f.editor(), Qt::Key_Return);
        QCoreApplication::processEvents();
        // Hiding the focused editor moved the focus on and finished editing again.
        QCOMPARE(finishedSignals.count(), 2);
        QVERIFY(f.focusTaker->hasFocus());
        // Although the editor signalled twice, the host hears one commit and one finish, in that
        // order.
        QCOMPARE(editEvents(f.rows.host), (QList<int>{EVT_TABLE_ITEM_EDIT_COMMIT, EVT_TABLE_ITEM_EDIT_FINISHED}));
        // The label is joined on again when the text is stored, while the commit parameter below
        // carries the bare "12".
        QCOMPARE(f.column->itemText(2), QStringLiteral("12万"));
        QVERIFY(!f.column->isEditing());
        QVERIFY(f.editor()->isHidden());

        const VantrelTest::RecordedEvent commit = f.rows.host.last(EVT_TABLE_ITEM_EDIT_COMMIT);
        QCOMPARE(commit.id, kTableID);
        QCOMPARE(commit.value, 0);
        QCOMPARE(seen.m_nRowIndex, 0);
        QCOMPARE(seen.m_nRowID, 2);
        QCOMPARE(seen.m_nColumnID, kColumnID);
        QCOMPARE(seen.m_nColumnIndex, -1);  // no header
        QVERIFY(seen.m_bValid);
        QCOMPARE(seen.m_qsText, QStringLiteral("12"));
        QCOMPARE(seen.m_pEditor, f.editor());
        const VantrelTest::RecordedEvent finished = f.rows.host.last(EVT_TABLE_ITEM_EDIT_FINISHED);
        QCOMPARE(finished.id, kTableID);
        // The finish event carries the row ID, 2, and not the index, 0.
        QCOMPARE(finished.value, 2);
    }

    void hostReplacesTheText()
    {
        EditFixture f;
        // The commit hands out a pointer to its parameter, and the column stores whatever text is
        // in there once the handler returns.
        f.rows.host.onEvent = [&](int type, int, int, const QString&, void* data) {
            if (type == EVT_TABLE_ITEM_EDIT_COMMIT)
                static_cast<CBaseTableItemEditParam*>(data)->m_qsText = QStringLiteral("host text");
        };
        QVERIFY(VantrelTest::showActive(&f.rows.host));
        f.column->startEditItem(0);
        QTest::keyClicks(f.editor(), QStringLiteral("typed"));
        QTest::keyClick(f.editor(), Qt::Key_Return);
        QCOMPARE(f.column->itemText(0), QStringLiteral("host text"));
        QCOMPARE(f.rows.host.count(EVT_TABLE_ITEM_EDIT_COMMIT), 1);
        QCOMPARE(f.rows.host.count(EVT_TABLE_ITEM_EDIT_FINISHED), 1);
    }

    void refusedCommitKeepsTheValueAndTheEditorOpen()
    {
        EditFixture f;
        // Captured by reference, so one handler first refuses and later accepts.
        bool refuse = true;
        f.rows.host.onEvent = [&](int type, int, int, const QString&, void* data) {
            if (type == EVT_TABLE_ITEM_EDIT_COMMIT && refuse)
                static_cast<CBaseTableItemEditParam*>(data)->m_bValid = false;
        };
        QVERIFY(VantrelTest::showActive(&f.rows.host));
        f.column->startEditItem(1);
        QTest::keyClicks(f.editor(), QStringLiteral("bad"));
        QTest::keyClick(f.editor(), Qt::Key_Return);

        QCOMPARE(f.column->itemText(1), QStringLiteral("v1"));
        QVERIFY(f.column->isEditing());
        QCOMPARE(f.column->editingRowID(), 1);
        QVERIFY(f.editor()->isVisible());
        // The rejected text stays in the editor for the user to correct, while the cell still
        // holds "v1".
        QCOMPARE(f.editor()->text(), QStringLiteral("bad"));
        QCOMPARE(f.rows.host.count(EVT_TABLE_ITEM_EDIT_FINISHED), 0);

        refuse = false;
        QTest::keyClick(f.editor(), Qt::Key_Return);
        QCOMPARE(f.column->itemText(1), QStringLiteral("bad"));
        // The refused attempt counts as a commit too, hence two commits but a single finish.
        QCOMPARE(f.rows.host.count(EVT_TABLE_ITEM_EDIT_COMMIT), 2);
        QCOMPARE(f.rows.host.count(EVT_TABLE_ITEM_EDIT_FINISHED), 1);
    }

    void textChangesReachTheHost()
    {
        EditFixture f;
        QStringList texts;
        f.rows.host.onEvent = [&](int type, int, int, const QString&, void* data) {
            if (type == EVT_TABLE_ITEM_EDIT_TEXT_CHANGED)
                texts << *static_cast<QString*>(data);
        };
        QVERIFY(VantrelTest::showActive(&f.rows.host));
        f.column->startEditItem(2);
        QTest::keyClicks(f.editor(), QStringLiteral("ab"));
        // One event per key, each with the full text so far. The first key replaces the selected
        // "v2", so the list starts with "a".
        QCOMPARE(texts, (QStringList{QStringLiteral("a"), QStringLiteral("ab")}));
        const VantrelTest::RecordedEvent e = f.rows.host.last(EVT_TABLE_ITEM_EDIT_TEXT_CHANGED);
        QCOMPARE(e.id, kTableID);
        QCOMPARE(e.value, 2);
        // The row travels in the event's value, and the column ID as text, here "7".
        QCOMPARE(e.text, QString::number(kColumnID));
        // The editor's own events stay with the column.
        QCOMPARE(f.rows.host.count(EVT_LINE_EDIT_TEXT_CHANGED), 0);
    }

    void removingTheEditedRowEndsTheEditFirst_data()
    {
        QTest::addColumn<bool>("lockedMeanwhile");  // the cell turned read-only during the edit
        QTest::newRow("editable cell") << false;
        QTest::newRow("cell locked during the edit") << true;
    }
    void removingTheEditedRowEndsTheEditFirst()
    {
        QFETCH(bool, lockedMeanwhile);
        EditFixture f;
        // Starts at -1 so that a finish event that never comes cannot pass for a count of 0.
        int freeIdsDuringFinish = -1;
        f.rows.host.onEvent = [&](int type, int, int, const QString&, void*) {
            if (type == EVT_TABLE_ITEM_EDIT_FINISHED)
                freeIdsDuringFinish = f.column->gapCount();
        };
        QVERIFY(VantrelTest::showActive(&f.rows.host));
        f.column->startEditItem(1);
        // Locking the cell must not stop its open edit from being ended when the row goes.
        if (lockedMeanwhile)
            f.column->setItemEditable(1, false);
        f.rows.removeRow(1);
        // Removal ends the edit without a commit, so the host is never asked about the editor's
        // text.
        QCOMPARE(editEvents(f.rows.host), QList<int>{EVT_TABLE_ITEM_EDIT_FINISHED});
        // The gap count is still 0 while the finish is heard and 1 after the removal, which shows
        // that the edit ends before the row's ID is given up.
        QCOMPARE(freeIdsDuringFinish, 0);
        QCOMPARE(f.column->gapCount(), 1);
        QVERIFY(!f.column->isEditing());
        QVERIFY(f.editor()->isHidden());
        QVERIFY(f.rows.consistent());
    }

    // A host that drops the row when its edit finishes hears the end once;
    // the removal must not end the same edit again from inside it.
    void hostRemovingTheRowOnFinishHearsItOnce_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("edit ended by Return") << true;
        QTest::newRow("edit ended by the table") << false;
    }
    void hostRemovingTheRowOnFinishHearsItOnce()
    {
        QFETCH(bool, byReturn);
        EditFixture f;
        int depth = 0;
        f.rows.host.onEvent = [&](int type, int, int value, const QString&, void*) {
            // Bounded so that a fault shows as extra events, not a stack overflow.
            if (type != EVT_TABLE_ITEM_EDIT_FINISHED || depth >= 3)
                return;
            // The removal runs inside the finish event. If it ended the edit again, the handler
            // would be re-entered at depth 1 and the count below would exceed one.
            ++depth;
            f.rows.removeRow(value);
            --depth;
        };
        QVERIFY(VantrelTest::showActive(&f.rows.host));
        f.column->startEditItem(1);
        // Return goes through the commit before finishing, while finishEditItem() ends the edit
        // directly. The removal has to be harmless on both paths.
        if (byReturn)
            QTest::keyClick(f.editor(), Qt::Key_Return);
        else
            f.column->finishEditItem();
        QCOMPARE(f.rows.host.count(EVT_TABLE_ITEM_EDIT_FINISHED), 1);
        // Exactly row 1 is gone, so the row was not removed twice and no neighbour went with it.
        QCOMPARE(f.rows.list, (QList<int>{0, 2}));
        QVERIFY(!f.column->isEditing());
        QVERIFY(f.editor()->isHidden());
        QVERIFY(f.rows.consistent());
    }

    void anotherRowMovesTheEditorSilently()
    {
        EditFixture f;
        QVERIFY(VantrelTest::showActive(&f.rows.host));
        f.column->startEditItem(0);
        // Opening row 2 while row 0 is being edited neither commits nor finishes row 0 towards the
        // host.
        f.column->startEditItem(2);
        QCOMPARE(f.column->editingRowID(), 2);
        QCOMPARE(f.editor()->geometry(), f.column->cellRectInner_byIndex(2));
        QCOMPARE(f.editor()->text(), QStringLiteral("v2"));
        QVERIFY(editEvents(f.rows.host).isEmpty());

        // Scrolling keeps it on its cell.
        f.column->setVerticalPosition(5);
        // The cell's rectangle is asked for again after the scroll, so the editor is compared with
        // the new position.
        QCOMPARE(f.editor()->geometry(), f.column->cellRectInner_byIndex(2));
    }

    void clearEndsTheEditSilently()
    {
        EditFixture f;
        QVERIFY(VantrelTest::showActive(&f.rows.host));
        f.column->startEditItem(0);
        // Unlike removing a single row, clearing the table sends no finish event.
        f.rows.clear();
        QVERIFY(!f.column->isEditing());
        QVERIFY(f.editor()->isHidden());
        QVERIFY(editEvents(f.rows.host).isEmpty());
    }

    void aHostLineEditInACellKeepsItsEvents()
    {
        EditFixture f;
        auto* cellEdit = new CLineEdit(5, nullptr);
        f.column->setItemWidget(0, cellEdit, AL_CENTER, true);
        QVERIFY(VantrelTest::showActive(&f.rows.host));
        // An edit is open on another row at the same time, so the column has to tell its own
        // editor's signals from those of a line edit placed in a cell.
        f.column->startEditItem(1);

        cellEdit->setText(QStringLiteral("host"));
        // Raises the signal without a key press or focus change. The direct connection runs it at
        // once, so the counts are ready on the next line.
        QMetaObject::invokeMethod(cellEdit, "editingFinished", Qt::DirectConnection);
        QCOMPARE(f.rows.host.count(EVT_LINE_EDIT_TEXT_CHANGED), 1);
        QCOMPARE(f.rows.host.last(EVT_LINE_EDIT_TEXT_CHANGED).data, static_cast<void*>(cellEdit));
        QCOMPARE(f.rows.host.count(EVT_LINE_EDIT_EDITING_FINISHED), 1);
        QVERIFY(editEvents(f.rows.host).isEmpty());
        QVERIFY(f.column->isEditing());
        QCOMPARE(f.column->itemText(1), QStringLiteral("v1"));
    }

    void replacingTheEditor()
    {
        EditFixture f;
        // Turns null when the editor is deleted, so its deletion can be checked without touching a
        // dangling pointer.
        QPointer<CLineEdit> old(f.editor());
        f.column->setColumnEditor(f.editor());  // the same one again is kept
        // Carries out pending deleteLater() calls, which processEvents() would leave waiting. Had
        // setting the same editor again scheduled its deletion, the pointer would be null here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old);

        QVERIFY(VantrelTest::showActive(&f.rows.host));
        f.column->startEditItem(2);
        auto* editor = new CLineEdit(0, nullptr, true);
        f.column->setColumnEditor(editor);
        // The new editor was created without a parent, and the column takes it as a child.
        QCOMPARE(editor->parentWidget(), static_cast<QWidget*>(f.column));
        QVERIFY(editor->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        QVERIFY2(!f.column->isEditing(), "the edit on the old editor ended");
        QVERIFY(editEvents(f.rows.host).isEmpty());

        f.column->startEditItem(0);
        QVERIFY(editor->isVisible());
        // Shows that the replacement is wired up like the first editor: Return on it ends the edit
        // and reaches the host.
        QTest::keyClick(editor, Qt::Key_Return);
        QCOMPARE(f.rows.host.count(EVT_TABLE_ITEM_EDIT_FINISHED), 1);
    }

    // A host that moves on to the next row while it hears the commit: the
    // accepted text goes into the row the edit was opened on.
    void hostOpeningAnotherEditOnCommit()
    {
        EditFixture f;
        f.rows.host.onEvent = [&](int type, int, int, const QString&, void* data) {
            if (type != EVT_TABLE_ITEM_EDIT_COMMIT)
                return;
            auto* param = static_cast<CBaseTableItemEditParam*>(data);
            // Runs inside the commit of row 0, so by the time the handler returns the column is
            // already editing row 1. The rest of that commit must still write to row 0.
            f.column->startEditItem(param->m_nRowID + 1);
        };
        QVERIFY(VantrelTest::showActive(&f.rows.host));
        f.column->startEditItem(0);
        QTest::keyClicks(f.editor(), QStringLiteral("typed"));
        QTest::keyClick(f.editor(), Qt::Key_Return);

        QCOMPARE(f.column->itemText(0), QStringLiteral("typed"));
        QCOMPARE(f.column->itemText(1), QStringLiteral("v1"));
        // Completing row 0's commit must not close the edit just opened on row 1 or overwrite the
        // text loaded for it.
        QVERIFY(f.column->isEditing());
        QCOMPARE(f.column->editingRowID(), 1);
        QVERIFY(f.editor()->isVisible());
        QCOMPARE(f.editor()->text(), QStringLiteral("v1"));
        QCOMPARE(f.editor()->geometry(), f.column->cellRectInner_byIndex(1));
    }

    // Enter commits and the host opens the next row's edit when it hears
    // that the edit ended; that edit stays open for the user.
    void hostOpeningTheNextEditOnFinish_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("edit ended by Return") << true;
        QTest::newRow("edit ended by the table") << false;
    }
    void hostOpeningTheNextEditOnFinish()
    {
        QFETCH(bool, byReturn);
        EditFixture f;
        f.rows.host.onEvent = [&](int type, int, int value, const QString&, void*) {
            // The limit stops the chain at the last row: finishing row 0 opens 1, finishing 1
            // opens 2, and finishing 2 opens nothing.
            if (type == EVT_TABLE_ITEM_EDIT_FINISHED && value < 2)
                f.column->startEditItem(value + 1);
        };
        QVERIFY(VantrelTest::showActive(&f.rows.host));
        f.column->startEditItem(0);
        QTest::keyClicks(f.editor(), QStringLiteral("a"));
        if (byReturn)
            QTest::keyClick(f.editor(), Qt::Key_Return);
        else
            f.column->finishEditItem();
        // Only Return stores the typed text. Ended through finishEditItem(), the edit drops "a"
        // and the cell keeps "v0".
        QCOMPARE(f.column->itemText(0), byReturn ? QStringLiteral("a") : QStringLiteral("v0"));
        QVERIFY(f.column->isEditing());
        QCOMPARE(f.column->editingRowID(), 1);
        QVERIFY(f.editor()->isVisible());
        QCOMPARE(f.editor()->text(), QStringLiteral("v1"));

        // The user goes on typing into the next row.
        QTest::keyClicks(f.editor(), QStringLiteral("b"));
        QTest::keyClick(f.editor(), Qt::Key_Return);
        QCOMPARE(f.column->itemText(1), QStringLiteral("b"));
        // The second finish has opened row 2 in turn, so two finishes are counted, for rows 0 and
        // 1, and one edit is still open.
        QCOMPARE(f.column->editingRowID(), 2);
        QCOMPARE(f.rows.host.count(EVT_TABLE_ITEM_EDIT_FINISHED), 2);
    }

    void finishWithoutEditingSendsNothing()
    {
        EditFixture f;
        f.column->finishEditItem();
        // Called directly as well, since the inner function has to cope with no open edit by
        // itself. The window need not be shown, as nothing here takes focus.
        f.column->finishEditItemImpl();
        QVERIFY(editEvents(f.rows.host).isEmpty());
    }
};

VANTREL_TEST_MAIN(TestBaseNormalCellEditing)
#include "tst_CBaseNormalCellEditing.moc"
