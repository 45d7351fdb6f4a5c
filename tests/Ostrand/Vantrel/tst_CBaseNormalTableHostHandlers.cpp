#include <QtTest>

#include "CBaseNormalTable.h"
#include "CBaseNormalTablePanel.h"
#include "CBaseNormalTablePanelColumn.h"
#include "CBaseTableCellPainter.h"
#include "CBaseTableColumnDoubleSpinBoxDelegate.h"
#include "CBaseTableColumnLineeditDelegate.h"
#include "CBaseTableColumnPushButtonDelegate.h"
#include "CDoubleSpinBox.h"
#include "CLineEdit.h"
#include "EventTypes.h"
#include "TestHosts.h"
#include "ThemeFixtures.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using namespace UW;

namespace {

const int kTableID = 62;

// A host whose answers to the table's events change the table under the
// handler that sent them, as trading hosts do (a cancel button dropping its
// order row, a selection clearing the book).
struct Fixture
{
    VantrelTest::CHookedHost host;
    CBaseNormalTable* table = nullptr;

    explicit Fixture(int rows = 3)
    {
        host.resize(600, 400);
        table = new CBaseNormalTable(kTableID, &host);
        table->setGeometry(0, 0, 600, 400);
        table->setColumnCount(3);
        table->setFlag(EBaseTableFlags(BTF_DEFAULT));
        table->setRowCount(rows);
        host.show();
    }
    CBaseNormalTablePanel* panel() { return table->getPanel(); }
    CBaseNormalTablePanelColumn* column(int index) { return panel()->getNormalColumn_byIndex(index); }
    // The middle of a row's cell in a column, in the column's coordinates.
    QPoint cellPoint(int index, int row)
    {
        const int pitch = panel()->itemHeight() + 1;
        return QPoint(column(index)->width() / 2, pitch * row + pitch / 2);
    }
    bool consistent()
    {
        if (!panel()->checkConsistency())
            return false;
        for (int i = 0; i < table->columnCount(); ++i) {
            if (!column(i)->checkConsistency())
                return false;
        }
        return true;
    }
    VantrelTest::ThemeReset theme;
};

} // namespace

class TestBaseNormalTableHostHandlers : public QObject
{
    Q_OBJECT

private slots:
    // A press on the selected row opens the editor only on a row that is
    // still there after the host has heard of the selection.
    void pressOpensNoEditorOnARowTheHostDropped_data()
    {
        QTest::addColumn<bool>("dropColumns");
        QTest::addColumn<bool>("doubleClick");
        QTest::newRow("press, row dropped") << false << false;
        QTest::newRow("press, columns dropped") << true << false;
        QTest::newRow("double-click, row dropped") << false << true;
        QTest::newRow("double-click, columns dropped") << true << true;
    }
    void pressOpensNoEditorOnARowTheHostDropped()
    {
        QFETCH(bool, dropColumns);
        QFETCH(bool, doubleClick);
        Fixture f;
        f.table->setColumnEditable(1, true);
        f.table->setColumnEditor(1, new CLineEdit(0, nullptr));
        f.table->setSelectedRow(1);
        bool dropped = false;
        f.host.setHook([&](int type, int, int, const QString&, void*) {
            if (type == EVT_TABLE_ROW_SELECTED && !dropped) {
                dropped = true;
                if (dropColumns)
                    f.table->clearColumns();
                else
                    f.table->removeRow(1);
            }
        });
        CBaseNormalTablePanelColumn* pressed = f.column(1);
        const QPoint at = f.cellPoint(1, 1);
        if (doubleClick)
            VantrelTest::sendMouse(pressed, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        else
            VantrelTest::press(pressed, at);
        QVERIFY(dropped);
        QVERIFY(!pressed->isEditing());
        QVERIFY(pressed->checkConsistency());
        QVERIFY(f.consistent());
    }

    // A cancel button's click may drop its row, the table's rows or columns,
    // or the button column itself, while the button's handler still runs.
    void buttonClickHandlerChangesTheTable_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("remove the row") << 0;
        QTest::newRow("replace the delegate") << 1;
        QTest::newRow("clear the table") << 2;
        QTest::newRow("clear columns") << 3;
    }
    void buttonClickHandlerChangesTheTable()
    {
        QFETCH(int, action);
        Fixture f;
        auto* buttons = new CBaseTableColumnPushButtonDelegate(2, nullptr);
        f.table->setColumnDelegate(2, buttons);
        for (int id = 0; id < 3; ++id) {
            buttons->setItemText(QString::number(id), QStringLiteral("撤单"), UT_UPDATE_LATER);
            buttons->setItemVisible(QString::number(id), true, UT_UPDATE_LATER);
        }
        f.column(2)->grab();
        bool acted = false;
        f.host.setHook([&](int type, int, int, const QString& text, void*) {
            if (type != EVT_DELEGATE_BUTTON_CLICKED || acted)
                return;
            acted = true;
            if (action == 0)
                f.table->removeRow(text.toInt());
            else if (action == 1)
                f.table->setColumnDelegate(2, nullptr);
            else if (action == 2)
                f.table->clear();
            else
                f.table->clearColumns();
        });
        const QPoint at = f.cellPoint(2, 1);
        VantrelTest::press(f.column(2), at);
        VantrelTest::release(f.column(2), at);
        QVERIFY(acted);
        QCoreApplication::sendPostedEvents();  // a replaced delegate goes now
        f.host.grab();
        QVERIFY(f.consistent());
    }

    // The host may answer the end of an edit by dropping the edited row, the
    // rows, or by giving the column another editor: the edit ends once, and
    // is reported at most once (a host ending it itself hears nothing).
    void editHandlersChangeTheTable_data()
    {
        QTest::addColumn<int>("answeredEvent");
        QTest::addColumn<int>("action");
        QTest::newRow("commit: remove the row") << int(EVT_TABLE_ITEM_EDIT_COMMIT) << 0;
        QTest::newRow("commit: clear") << int(EVT_TABLE_ITEM_EDIT_COMMIT) << 1;
        QTest::newRow("commit: new editor") << int(EVT_TABLE_ITEM_EDIT_COMMIT) << 2;
        QTest::newRow("finished: remove the row") << int(EVT_TABLE_ITEM_EDIT_FINISHED) << 0;
        QTest::newRow("finished: clear") << int(EVT_TABLE_ITEM_EDIT_FINISHED) << 1;
        QTest::newRow("finished: new editor") << int(EVT_TABLE_ITEM_EDIT_FINISHED) << 2;
    }
    void editHandlersChangeTheTable()
    {
        QFETCH(int, answeredEvent);
        QFETCH(int, action);
        Fixture f;
        f.column(1)->setAutoWidth(true);
        f.table->setColumnEditable(1, true);
        auto* editor = new CLineEdit(0, nullptr);
        f.table->setColumnEditor(1, editor);
        f.table->startEditItem(1, 1);
        QVERIFY(f.column(1)->isEditing());
        bool acted = false;
        f.host.setHook([&](int type, int, int, const QString&, void*) {
            if (type != answeredEvent || acted)
                return;
            acted = true;
            if (action == 0)
                f.table->removeRow(1);
            else if (action == 1)
                f.table->clear();
            else
                f.table->setColumnEditor(1, new CLineEdit(0, nullptr));
        });
        f.host.clear();
        QTest::keyClicks(editor, QStringLiteral("7"));
        QTest::keyClick(editor, Qt::Key_Return);
        QVERIFY(acted);
        QVERIFY(f.host.count(EVT_TABLE_ITEM_EDIT_FINISHED) <= 1);
        if (answeredEvent == EVT_TABLE_ITEM_EDIT_FINISHED)
            QCOMPARE(f.host.count(EVT_TABLE_ITEM_EDIT_FINISHED), 1);
        QVERIFY(!f.column(1)->isEditing());
        QCoreApplication::sendPostedEvents();
        QVERIFY(f.consistent());
    }

    // A delegate's editor commits to a host that may drop the row, the rows
    // or the delegate from its handler.
    void delegateCommitHandlersChangeTheTable_data()
    {
        QTest::addColumn<bool>("spinBox");
        QTest::addColumn<int>("action");
        for (const bool spin : {false, true}) {
            const char* kind = spin ? "spin box" : "line edit";
            QTest::newRow(qPrintable(QStringLiteral("%1: remove the row").arg(kind))) << spin << 0;
            QTest::newRow(qPrintable(QStringLiteral("%1: clear").arg(kind))) << spin << 1;
            QTest::newRow(qPrintable(QStringLiteral("%1: drop the delegate").arg(kind))) << spin << 2;
        }
    }
    void delegateCommitHandlersChangeTheTable()
    {
        QFETCH(bool, spinBox);
        QFETCH(int, action);
        Fixture f;
        QWidget* editor = nullptr;
        if (spinBox) {
            auto* d = new CBaseTableColumnDoubleSpinBoxDelegate(2, nullptr);
            d->setDoubleSpinBoxRange(0, 1000);
            for (int i = 0; i < 3; ++i) {
                d->setItemVisible(QString::number(i), true);
                d->setItemText(QString::number(i), QStringLiteral("10.5"));
            }
            f.table->setColumnDelegate(2, d);
            editor = d->editor();
        } else {
            auto* d = new CBaseTableColumnLineeditDelegate(2, nullptr);
            for (int i = 0; i < 3; ++i) {
                d->setItemVisible(QString::number(i), true);
                d->setItemText(QString::number(i), QStringLiteral("备注"));
            }
            f.table->setColumnDelegate(2, d);
            editor = d->editor();
        }
        QVERIFY(VantrelTest::showActive(&f.host));
        const int committed = spinBox ? EVT_DELEGATE_SPIN_BOX_COMMITTED : EVT_DELEGATE_LINE_EDIT_COMMITTED;
        int commits = 0;
        f.host.setHook([&](int type, int, int, const QString&, void*) {
            if (type != committed || commits++)
                return;
            if (action == 0)
                f.table->removeRow(1);
            else if (action == 1)
                f.table->clear();
            else
                f.table->setColumnDelegate(2, nullptr);
        });
        VantrelTest::click(f.column(2), f.cellPoint(2, 1));
        QVERIFY(editor->isVisible());
        QTest::keyClicks(editor, QStringLiteral("5"));
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(commits, 1);
        QCoreApplication::sendPostedEvents();
        f.host.grab();
        QVERIFY(f.consistent());
    }

    // Removing the edited row ends its edit; a host adding a row on hearing
    // of that end gets a row that every column knows by the same id.
    void rowAddedWhileTheEditedRowGoes()
    {
        Fixture f;
        f.table->setColumnEditable(1, true);
        f.table->setColumnEditor(1, new CLineEdit(0, nullptr));
        f.table->startEditItem(1, 1);
        QVERIFY(f.column(1)->isEditing());
        int added = -1;
        f.host.setHook([&](int type, int, int, const QString&, void*) {
            if (type == EVT_TABLE_ITEM_EDIT_FINISHED && added < 0)
                added = f.table->appendRow();
        });
        f.table->removeRow(1);
        QVERIFY(added >= 0);
        QCOMPARE(f.table->rowCount(), 3);
        QVERIFY(f.table->rowIndex(added) >= 0);
        QVERIFY(f.table->rowIndex(1) < 0 || added == 1);
        QVERIFY(f.consistent());
        // The rows go on working: every column takes the same next id.
        const int next = f.table->appendRow();
        QVERIFY(next >= 0);
        QVERIFY(f.consistent());
    }

};

VANTREL_TEST_MAIN(TestBaseNormalTableHostHandlers)
#include "tst_CBaseNormalTableHostHandlers.moc"
