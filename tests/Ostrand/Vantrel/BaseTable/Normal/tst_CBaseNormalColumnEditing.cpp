/*
 * Checks the in-place editing of a table column: opening the line edit over a cell, committing or
 * refusing its text, and ending the edit. CEditArea plays the column. It answers the editing's
 * questions about rows and geometry, passes line edit events on to it and records what comes back.
 * A Return key thus travels from the editor through handleEvent into the editing, which sends a
 * commit event, stores the text in the cell and then sends a finished event. Much of the care goes
 * into hosts that call back into the editing from inside those events, since a new edit may
 * replace the one still being ended.
 */
#include <QMouseEvent>
#include <QPointer>
#include <QSet>

#include <functional>
#include <memory>

#include "CBaseNormalColumnEditing_p.h"
#include "CBaseNormalTablePanelCell.h"
#include "CBaseTableColumnLineeditDelegate.h"
#include "CBaseTableItemEditParam.h"
#include "CLineEdit.h"
#include "CLumaret.h"
#include "CVantrel.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// The ids and the index differ from each other so that a mix-up shows: 3 comes back as the event
// id, 7 as the column id and 4 as the column index.
const int kTableID = 3;
const int kColumnID = 7;
const int kColumnIndex = 4;
const int kRowHeight = 20;

// One delivered event without its data pointer. A test that needs the data reads or changes it in
// onEvent, while the event is being delivered.
struct Event
{
    int type;
    int id;
    int value;
    QString text;
};

// The column's stand-in: three rows, row id = display index, each 20 px
// high; the editors' events reach the editing through it, as in a column.
class CEditArea : public CVantrel, public CBaseNormalColumnEditing::Host
{
public:
    QVector<CBaseNormalTablePanelCell> cells;
    // Such a row still has its cell, so editCell finds it while editPlacedIndex answers -1. That
    // is how a test tells a row without a place from a row that does not exist.
    QSet<int> unplaced;  // rows gone from the display order
    QList<Event> events;  // what the editing told the host
    // Runs inside the delivery, after the event was recorded, so it can change the commit's param
    // or call the editing again before the sender carries on.
    std::function<void(int type, int value, void* data)> onEvent;
    QList<int> ended;
    CBaseTableColumnWidgetDelegate* delegate = nullptr;
    int repaints = 0;
    std::unique_ptr<CBaseNormalColumnEditing> editing;
    QWidget* focusTaker = nullptr;  // where the focus goes when the editor hides

    CEditArea()
    {
        resize(100, 100);
        cells.resize(3);
        for (int i = 0; i < cells.size(); ++i) {
            cells[i].setText(QStringLiteral("v%1").arg(i), false);
            cells[i].setEnabled(true);
            cells[i].setEditable(true);
        }
        // Hiding the focused editor makes Qt move the focus on, and this widget can take it. It
        // sits below the three rows, which end at y = 59.
        focusTaker = new QWidget(this);
        focusTaker->setFocusPolicy(Qt::StrongFocus);
        focusTaker->setGeometry(90, 90, 10, 10);
        // Built last, when the cells are there for the editing to ask about.
        editing.reset(new CBaseNormalColumnEditing(*this, kTableID, kColumnID));
    }
    // The editing goes while the host's members and overrides are still intact. reset clears the
    // pointer before it deletes the object, so an event raised during the deletion finds editing
    // null in handleEvent and goes to the base class.
    ~CEditArea() override { editing.reset(); }

    CLineEdit* editor() const { return editing->columnEditor(); }
    QList<int> types() const
    {
        QList<int> t;
        for (const Event& e : events)
            t << e.type;
        return t;
    }
    QString text(int rowID) const { return cells.at(rowID).getText(); }

    QWidget* editorParent() override { return this; }
    // Null stands for no such cell, which makes startEditItem refuse rows such as 5 or -1.
    const CBaseNormalTablePanelCell* editCell(int rowID) const override
    {
        return rowID >= 0 && rowID < cells.size() ? &cells.at(rowID) : nullptr;
    }
    QString editText(int rowID) override { return cells.at(rowID).getText(); }
    int editRowIndex(int rowID) const override { return editPlacedIndex(rowID); }
    int editPlacedIndex(int rowID) const override
    {
        return rowID >= 0 && rowID < cells.size() && !unplaced.contains(rowID) ? rowID : -1;
    }
    int editColumnIndex() const override { return kColumnIndex; }
    // Row 1 in an area 100 wide gives QRect(0, 20, 100, 20); just the width of the size is used.
    QRect editorRect(int rowIndex, QSize size) const override
    {
        return QRect(0, rowIndex * kRowHeight, size.width(), kRowHeight);
    }
    QSize editorAreaSize() const override { return size(); }
    // Expects a row id that has a cell, 0 to 2 here; unlike editCell it has no answer for others.
    void storeEditedText(int rowID, const QString& text) override { cells[rowID].setText(text, false); }
    void editEnded(int rowID) override { ended << rowID; }
    void deliverEditEvent(int type, int id, int value, const QString& text, void* data) override
    {
        events.append({type, id, value, text});
        if (onEvent)
            onEvent(type, value, data);
    }
    CBaseTableColumnWidgetDelegate* editDelegate() const override { return delegate; }
    void repaintEdited() override { ++repaints; }

protected:
    // The editing is asked first. If it claims the event, its result is the answer and the base
    // class does not see the event; otherwise the event takes the usual way.
    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        bool result = false;
        if (editing && editing->handleEvent(type, text, data, &result))
            return result;
        return CVantrel::handleEvent(type, id, value, text, data);
    }
};

} // namespace

// Tests that need focus, visibility or real key presses show the area as the active window first;
// the others drive the editing directly on a hidden area.
class TestBaseNormalColumnEditing : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row, so the theme left by one does not
    // reach the next.
    void init() { lumaret()->resetTheme(); }

    void opens_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("row 1") << 1 << true << true << true << QRect(0, 20, 100, 20);
        QTest::newRow("row 2") << 2 << true << true << true << QRect(0, 40, 100, 20);
        QTest::newRow("not editable") << 1 << false << true << false << QRect();
        QTest::newRow("disabled") << 1 << true << false << false << QRect();
        // The flags say yes in this row and the next, so it is the missing cell alone that keeps
        // the editor closed.
        QTest::newRow("no cell") << 5 << true << true << false << QRect();
        QTest::newRow("no row") << -1 << true << true << false << QRect();
    }
    void opens()
    {
        QFETCH(int, row);
        QFETCH(bool, editable);
        QFETCH(bool, enabled);
        QFETCH(bool, opens);
        QFETCH(QRect, geometry);
        CEditArea area;
        // Rows 5 and -1 have no cell to set up, and indexing with them would run outside the
        // vector.
        if (row >= 0 && row < 3) {
            area.cells[row].setEditable(editable);
            area.cells[row].setEnabled(enabled);
        }
        QVERIFY(VantrelTest::showActive(&area));
        QVERIFY(area.editor()->isHidden());
        QCOMPARE(area.editor()->parentWidget(), static_cast<QWidget*>(&area));
        area.editing->startEditItem(row);
        QCOMPARE(area.editing->isEditing(), opens);
        QCOMPARE(area.editing->editingRowID(), opens ? row : -1);
        QCOMPARE(area.editor()->isVisible(), opens);
        if (opens) {
            QCOMPARE(area.editor()->geometry(), geometry);
            QCOMPARE(area.editor()->text(), QStringLiteral("v%1").arg(row));
            // The whole text is selected on opening, so the first key typed replaces it; the
            // commit test relies on that.
            QCOMPARE(area.editor()->selectedText(), QStringLiteral("v%1").arg(row));
            QVERIFY(area.editor()->hasFocus());
        }
        QVERIFY(area.events.isEmpty());  // opening sends nothing
    }

    void noEditorNoEdit()
    {
        CEditArea area;
        area.editing->setColumnEditor(nullptr);
        area.editing->startEditItem(0);
        QVERIFY(!area.editing->isEditing());
        // With no edit open the param comes back marked invalid, so a reader can tell it apart
        // from a real edit.
        CBaseTableItemEditParam param;
        area.editing->fillEditParam(&param);
        QVERIFY(!param.m_bValid);
    }

    void theLabelStaysOutOfTheEditor_data()
    {
        QTest::addColumn<QString>("cellText");
        QTest::addColumn<QString>("editorText");
        QTest::newRow("with the label") << QStringLiteral("12万") << QStringLiteral("12");
        // One label is cut, and just from the end: the inner one belongs to the text and stays.
        QTest::newRow("label inside") << QStringLiteral("1万2万") << QStringLiteral("1万2");
        QTest::newRow("without it") << QStringLiteral("12") << QStringLiteral("12");
    }
    void theLabelStaysOutOfTheEditor()
    {
        QFETCH(QString, cellText);
        QFETCH(QString, editorText);
        CEditArea area;
        area.editor()->setLabels(QStringList{QStringLiteral("万")});
        area.cells[0].setText(cellText, false);
        area.editing->startEditItem(0);
        QCOMPARE(area.editor()->text(), editorText);
    }

    void returnCommitsThenEnds()
    {
        CEditArea area;
        CBaseTableItemEditParam seen;
        area.onEvent = [&](int type, int, void* data) {
            // The param is copied inside the handler because the data pointer is meant for the
            // length of the delivery.
            if (type == EVT_TABLE_ITEM_EDIT_COMMIT)
                seen = *static_cast<CBaseTableItemEditParam*>(data);
        };
        QVERIFY(VantrelTest::showActive(&area));
        area.editing->startEditItem(2);
        QTest::keyClicks(area.editor(), QStringLiteral("42"));
        QTest::keyClick(area.editor(), Qt::Key_Return);

        // Two typed characters give two text changes (56), then come the commit (51) and the
        // finish (52). The exact list also rules out a second commit when the editor hides and
        // loses its focus.
        QCOMPARE(area.types(), (QList<int>{56, 56, 51, 52}));
        QCOMPARE(area.events.at(2).id, 3);
        // The commit carries its row in the param and leaves value at 0, while the finished event
        // has no such param and gives the row id, 2, in value.
        QCOMPARE(area.events.at(2).value, 0);
        QCOMPARE(area.events.at(3).id, 3);
        QCOMPARE(area.events.at(3).value, 2);
        QCOMPARE(seen.m_nRowIndex, 2);
        QCOMPARE(seen.m_nRowID, 2);
        QCOMPARE(seen.m_nColumnIndex, 4);
        QCOMPARE(seen.m_nColumnID, 7);
        QVERIFY(seen.m_bValid);
        QCOMPARE(seen.m_qsText, QStringLiteral("42"));
        QCOMPARE(seen.m_pEditor, area.editor());
        QCOMPARE(area.text(2), QStringLiteral("42"));
        QCOMPARE(area.ended, QList<int>{2});
        QVERIFY(!area.editing->isEditing());
        QVERIFY(area.editor()->isHidden());
    }

    void textChangesAfterOpening()
    {
        CEditArea area;
        QVERIFY(VantrelTest::showActive(&area));
        area.editing->startEditItem(1);
        QVERIFY(area.events.isEmpty());
        QTest::keyClicks(area.editor(), QStringLiteral("ab"));
        QCOMPARE(area.types(), (QList<int>{56, 56}));
        QCOMPARE(area.events.at(1).id, 3);
        QCOMPARE(area.events.at(1).value, 1);
        // The text of a change event is the column id as a string, not what was typed; value holds
        // the row id.
        QCOMPARE(area.events.at(1).text, QStringLiteral("7"));

        // Text set while idle is nobody's edit.
        area.editing->finishEditItemImpl();
        area.editor()->setText(QStringLiteral("x"));
        // The count stays at 2 for two reasons: finishEditItemImpl ends the edit without a
        // finished event, unlike finishEditItem, and a change in an idle editor is not reported.
        QCOMPARE(area.events.size(), 2);
    }

    // The commit's param works both ways: the host may rewrite m_qsText and clear m_bValid.
    // Accepted, its text goes into the cell and the edit ends, giving a commit and a finish, 2
    // events. Refused, the cell keeps v1 and the edit stays open with the host's text selected,
    // giving 1 event. In both cases the editor takes on the new text without a text change event.
    void hostReplacesOrRefuses_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::addColumn<QString>("cellText");
        QTest::addColumn<bool>("stillEditing");
        QTest::addColumn<QString>("editorText");
        QTest::addColumn<int>("events");
        QTest::newRow("replaced") << true << QStringLiteral("host") << false << QStringLiteral("host") << 2;
        QTest::newRow("refused") << false << QStringLiteral("v1") << true << QStringLiteral("host") << 1;
    }
    void hostReplacesOrRefuses()
    {
        QFETCH(bool, accept);
        QFETCH(QString, cellText);
        QFETCH(bool, stillEditing);
        QFETCH(QString, editorText);
        QFETCH(int, events);
        CEditArea area;
        area.onEvent = [&](int type, int, void* data) {
            if (type != EVT_TABLE_ITEM_EDIT_COMMIT)
                return;
            auto* param = static_cast<CBaseTableItemEditParam*>(data);
            param->m_qsText = QStringLiteral("host");
            param->m_bValid = accept;
        };
        QVERIFY(VantrelTest::showActive(&area));
        area.editing->startEditItem(1);
        QTest::keyClick(area.editor(), Qt::Key_Return);
        QCOMPARE(area.text(1), cellText);
        QCOMPARE(area.editing->isEditing(), stillEditing);
        QCOMPARE(area.editor()->text(), editorText);
        QCOMPARE(area.events.size(), events);
        if (stillEditing) {
            QCOMPARE(area.editing->editingRowID(), 1);
            QCOMPARE(area.editor()->selectedText(), QStringLiteral("host"));
        }
    }

    // The host moves on to the next row while it hears the commit: the text
    // goes into the row the edit was opened on, the new edit stays open.
    void aCommitBelongsToItsRow()
    {
        CEditArea area;
        area.onEvent = [&](int type, int, void* data) {
            // This runs in the middle of row 0's commit, so the editor already shows row 1 when
            // the commit resumes. The row and the text therefore have to be held from before the
            // event, not read from the editor afterwards.
            if (type == EVT_TABLE_ITEM_EDIT_COMMIT)
                area.editing->startEditItem(static_cast<CBaseTableItemEditParam*>(data)->m_nRowID + 1);
        };
        QVERIFY(VantrelTest::showActive(&area));
        area.editing->startEditItem(0);
        QTest::keyClicks(area.editor(), QStringLiteral(" typed "));
        QTest::keyClick(area.editor(), Qt::Key_Return);
        // The blanks around the typed text are gone by the time it is stored.
        QCOMPARE(area.text(0), QStringLiteral("typed"));
        QCOMPARE(area.text(1), QStringLiteral("v1"));
        QVERIFY(area.editing->isEditing());
        QCOMPARE(area.editing->editingRowID(), 1);
        QCOMPARE(area.editor()->text(), QStringLiteral("v1"));
        QCOMPARE(area.editor()->geometry(), QRect(0, 20, 100, 20));
        // The edit of row 0 was replaced rather than ended, so no finish is sent; one sent here
        // would close or misreport the edit now open on row 1.
        QCOMPARE(area.types().count(EVT_TABLE_ITEM_EDIT_FINISHED), 0);
    }

    void aCommitForARowGoneMeanwhileIsDropped()
    {
        CEditArea area;
        area.onEvent = [&](int type, int, void*) {
            if (type != EVT_TABLE_ITEM_EDIT_COMMIT)
                return;
            // The row loses its place but keeps its cell, so the place has to be looked up again
            // after the event; the cell's existence alone would let the text through.
            area.unplaced.insert(0);
            area.editing->startEditItem(1);
        };
        QVERIFY(VantrelTest::showActive(&area));
        area.editing->startEditItem(0);
        QTest::keyClicks(area.editor(), QStringLiteral("x"));
        QTest::keyClick(area.editor(), Qt::Key_Return);
        QCOMPARE(area.text(0), QStringLiteral("v0"));
        QCOMPARE(area.editing->editingRowID(), 1);
    }

    // An edit the host opens while it hears that the last one ended stays.
    void anEditOpenedOnFinishStays_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::addColumn<QString>("row0");
        QTest::newRow("ended by Return") << true << QStringLiteral("a");
        // An end asked for by the column drops the typed text, so row 0 keeps v0; Return commits
        // it first and leaves a.
        QTest::newRow("ended by the column") << false << QStringLiteral("v0");
    }
    void anEditOpenedOnFinishStays()
    {
        QFETCH(bool, byReturn);
        QFETCH(QString, row0);
        CEditArea area;
        area.onEvent = [&](int type, int value, void*) {
            // The finished event for row 0 has value 0, so row 1 opens while row 0's end is still
            // under way. The bound stops the chain at the last row.
            if (type == EVT_TABLE_ITEM_EDIT_FINISHED && value < 2)
                area.editing->startEditItem(value + 1);
        };
        QVERIFY(VantrelTest::showActive(&area));
        area.editing->startEditItem(0);
        QTest::keyClicks(area.editor(), QStringLiteral("a"));
        if (byReturn)
            QTest::keyClick(area.editor(), Qt::Key_Return);
        else
            area.editing->finishEditItem();
        QCOMPARE(area.text(0), row0);
        QVERIFY(area.editing->isEditing());
        QCOMPARE(area.editing->editingRowID(), 1);
        // Hiding the editor has to come before the event, or be skipped when a new edit has
        // started; otherwise the end of row 0 would hide the editor of row 1.
        QVERIFY(area.editor()->isVisible());
        QCOMPARE(area.editor()->text(), QStringLiteral("v1"));
        QCOMPARE(area.ended, QList<int>{0});
    }

    // The end is heard once even when the host ends the edit again while
    // hearing it.
    void finishWhileHearingTheFinish()
    {
        CEditArea area;
        area.onEvent = [&](int type, int, void*) {
            // Row 1 is the row being ended. The edit must already be cleared when the event goes
            // out, or this call would find it open and send a second 52.
            if (type == EVT_TABLE_ITEM_EDIT_FINISHED)
                area.editing->rowRemoving(1);
        };
        area.editing->startEditItem(1);
        area.editing->finishEditItem();
        QCOMPARE(area.types(), QList<int>{52});
        QVERIFY(!area.editing->isEditing());
    }

    void rowRemoving_data()
    {
        QTest::addColumn<int>("removed");
        QTest::addColumn<int>("finishEvents");
        QTest::addColumn<bool>("stillEditing");
        // Removing the edited row ends its edit and tells the host; removing another row, or -1,
        // leaves the edit on row 1 alone.
        QTest::newRow("the edited row") << 1 << 1 << false;
        QTest::newRow("another row") << 2 << 0 << true;
        QTest::newRow("no row") << -1 << 0 << true;
    }
    void rowRemoving()
    {
        QFETCH(int, removed);
        QFETCH(int, finishEvents);
        QFETCH(bool, stillEditing);
        CEditArea area;
        area.editing->startEditItem(1);
        area.editing->rowRemoving(removed);
        QCOMPARE(area.types().count(EVT_TABLE_ITEM_EDIT_FINISHED), finishEvents);
        QCOMPARE(area.editing->isEditing(), stillEditing);
    }

    // Each way of ending must check for an open edit first, or the host would hear of an end that
    // had no beginning.
    void idleEndsSendNothing()
    {
        CEditArea area;
        area.editing->finishEditItem();
        area.editing->finishEditItemImpl();
        area.editing->rowRemoving(0);
        QVERIFY(area.events.isEmpty());
        QVERIFY(area.ended.isEmpty());
    }

    void theEditorFollowsItsRow()
    {
        CEditArea area;
        area.editing->startEditItem(1);
        // The area shrinks from 100 to 60 in width and the editor follows, keeping the y of row 1.
        area.editing->moveEditingEditor(QSize(60, 100));
        QCOMPARE(area.editor()->geometry(), QRect(0, 20, 60, 20));
        // A row without a place leaves the editor where it was.
        area.unplaced.insert(1);
        area.editing->moveEditingEditor(QSize(80, 100));
        QCOMPARE(area.editor()->geometry(), QRect(0, 20, 60, 20));
    }

    void replacingTheEditor()
    {
        CEditArea area;
        QPointer<CLineEdit> old(area.editor());
        // Setting the editor that is already in place must not schedule it for deletion. The
        // pending deletes are delivered right away so that such a mistake would show in old.
        area.editing->setColumnEditor(area.editor());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old);

        area.editing->startEditItem(2);
        auto* editor = new CLineEdit(0, nullptr, true);
        // Replacing the editor during an edit ends that edit without an event. The new editor
        // becomes a hidden child of the area, and the old one goes with the next deferred deletes.
        area.editing->setColumnEditor(editor);
        QVERIFY(!area.editing->isEditing());
        QCOMPARE(editor->parentWidget(), static_cast<QWidget*>(&area));
        QVERIFY(editor->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(old.isNull());
        QVERIFY(area.events.isEmpty());
    }

    void deleteEditorEndsSilently()
    {
        CEditArea area;
        QVERIFY(VantrelTest::showActive(&area));
        area.editing->startEditItem(0);
        QPointer<CLineEdit> editor(area.editor());
        // The editor is gone as soon as the call returns, with no deferred delete to deliver. It
        // has the focus at this point, and losing it must not be taken for a commit.
        area.editing->deleteEditor();
        QVERIFY(editor.isNull());
        QVERIFY(!area.editing->columnEditor());
        QVERIFY(!area.editing->isEditing());
        QVERIFY(area.events.isEmpty());
    }

    // A host's line edit sitting in a cell keeps its events.
    void otherEditorsPassThrough()
    {
        CEditArea area;
        // An edit is open on purpose: the events below are turned down because of their sender,
        // not because the editing is idle. A null sender is turned down as well.
        area.editing->startEditItem(1);
        CLineEdit other(5, nullptr);
        bool result = false;
        QVERIFY(!area.editing->handleEvent(EVT_LINE_EDIT_EDITING_FINISHED, QString(), &other, &result));
        QVERIFY(!area.editing->handleEvent(EVT_LINE_EDIT_TEXT_CHANGED, QStringLiteral("x"), &other, &result));
        QVERIFY(!area.editing->handleEvent(EVT_LINE_EDIT_EDITING_FINISHED, QString(), nullptr, &result));
        QVERIFY(area.events.isEmpty());
        QVERIFY(area.editing->isEditing());
    }

    // A line-edit delegate's editor ends its edit here: the text goes into
    // the delegate's row and 230 tells the host, once.
    void aDelegateEditEnds_data()
    {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("committed");
        QTest::addColumn<QString>("rowText");
        QTest::newRow("editor open") << true << 1 << QStringLiteral("77");
        QTest::newRow("editor hidden") << false << 0 << QStringLiteral("old");
    }
    void aDelegateEditEnds()
    {
        QFETCH(bool, shown);
        QFETCH(int, committed);
        QFETCH(QString, rowText);
        CEditArea area;
        CBaseTableColumnLineeditDelegate delegate(kColumnID, nullptr);
        delegate.setWidgetParent(&area);
        // The delegate names its rows by string, so the row is "1" here rather than a number.
        delegate.setItemVisible(QStringLiteral("1"), true);
        delegate.setItemText(QStringLiteral("1"), QStringLiteral("old"));
        area.delegate = &delegate;
        QVERIFY(VantrelTest::showActive(&area));
        // The press at (5, 25) falls inside the cell rectangle handed over with it, which spans y
        // 20 to 39, and opens the delegate's editor there.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 25), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        delegate.handlePress(QStringLiteral("1"), QRect(0, 20, 100, 20), &press);
        QVERIFY(delegate.editor()->isVisible());
        delegate.editor()->setText(QStringLiteral("77"));
        if (!shown)
            delegate.editor()->hide();

        bool result = false;
        QVERIFY(area.editing->handleEvent(EVT_LINE_EDIT_EDITING_FINISHED, QString(), delegate.editor(), &result));
        // The event is claimed even when the hidden editor has nothing to commit, so it does not
        // travel on to the base class; the row then keeps its old text and no repaint is asked
        // for.
        QVERIFY(result);
        QCOMPARE(area.types().count(EVT_DELEGATE_LINE_EDIT_COMMITTED), committed);
        QCOMPARE(delegate.itemText(QStringLiteral("1")), rowText);
        QVERIFY(delegate.editor()->isHidden());
        QCOMPARE(area.repaints, committed);
        // In the hidden case there may be no event at all, and last() needs a list that is not
        // empty.
        if (committed) {
            // For a delegate's commit, value is the column id and text is the delegate's row.
            QCOMPARE(area.events.last().value, 7);
            QCOMPARE(area.events.last().text, QStringLiteral("1"));
        }
        // The delegate was declared after the area and is destroyed before it, so the pointer is
        // cleared while it still points at a live object.
        area.delegate = nullptr;
    }
};

VANTREL_TEST_MAIN(TestBaseNormalColumnEditing)
#include "tst_CBaseNormalColumnEditing.moc"
