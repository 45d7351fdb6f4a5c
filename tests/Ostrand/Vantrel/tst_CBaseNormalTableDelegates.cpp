/*
 * Clicks and types into a live CBaseNormalTable and checks what its parent widget records against
 * what the delegates store. A test builds its own Fixture: a host holding a table of five columns
 * and three rows, with a different delegate on each column. cell() turns a column and a row index
 * into a point to click, and the recorded events or reports are then compared with the delegate's
 * getters. Delegates key their items by the row id as a decimal string, not by the row index, so
 * tests go through rowID() or the ids setRowCount() returned.
 */
#include <QAction>
#include <QtTest>

#include "CBaseNormalTable.h"
#include "CBaseNormalTablePanel.h"
#include "CBaseNormalTablePanelColumn.h"
#include "CBaseTableColumnCheckBoxDelegate.h"
#include "CBaseTableColumnComboxDelegate.h"
#include "CBaseTableColumnDoubleSpinBoxDelegate.h"
#include "CBaseTableColumnLineeditDelegate.h"
#include "CBaseTableColumnProgressWidgetDelegate.h"
#include "CComboBox.h"
#include "CDoubleSpinBox.h"
#include "CLineEdit.h"
#include "CLumaret.h"
#include "CMenu.h"
#include "CRecordingDeliverer.h"
#include "EventTypes.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

// Delegates in a whole normal table: their events climb through column,
// panel and table to the host, and the editing delegates' editors open and
// close inside the table's body.

using namespace UW;

namespace {

const int kTableID = 62;
// One value serves both as the column's index in the table and as the id given to its delegate, so
// an event's id or value can be compared with these names. COL_COUNT comes last and so equals 5.
enum { COL_SELECT, COL_TYPE, COL_PRICE, COL_REMARK, COL_FILLED, COL_COUNT };

// Records the edit reports while they are delivered (their text lives only then).
class CHost : public VantrelTest::CRecordingWidget
{
public:
    QStringList reports;  // "type key text"

    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        // Data is read as a QString for these three types alone, since other events may point at
        // something else. Key and text go into one arg() call so that a percent sign in the key is
        // not taken for a place marker.
        if ((type == EVT_DELEGATE_LINE_EDIT_COMMITTED || type == EVT_DELEGATE_SPIN_BOX_COMMITTED
             || type == EVT_DELEGATE_SPIN_BOX_ESCAPE)
            && data)
            reports << QStringLiteral("%1 %2 %3").arg(type).arg(text, *static_cast<QString*>(data));
        return VantrelTest::CRecordingWidget::handleEvent(type, id, value, text, data);
    }
};

struct Fixture
{
    CHost host;
    CBaseNormalTable* table = nullptr;
    CBaseTableColumnCheckBoxDelegate* check = new CBaseTableColumnCheckBoxDelegate(COL_SELECT, nullptr);
    CBaseTableColumnComboxDelegate* combo = new CBaseTableColumnComboxDelegate(COL_TYPE, nullptr);
    CBaseTableColumnDoubleSpinBoxDelegate* spin = new CBaseTableColumnDoubleSpinBoxDelegate(COL_PRICE, nullptr);
    CBaseTableColumnLineeditDelegate* remark = new CBaseTableColumnLineeditDelegate(COL_REMARK, nullptr);
    CBaseTableColumnProgressWidgetDelegate* filled = new CBaseTableColumnProgressWidgetDelegate(COL_FILLED, nullptr);
    QVector<int> rows;

    Fixture()
    {
        host.resize(700, 400);
        table = new CBaseNormalTable(kTableID, &host);
        table->setGeometry(0, 0, 700, 400);
        table->setColumnCount(COL_COUNT);
        for (int c = 0; c < COL_COUNT; ++c) {
            table->setColumnHeader(c, QStringLiteral("列%1").arg(c));
            table->setColumnWidth(c, 120);
        }
        table->setItemHeight(24);
        table->setColumnDelegate(COL_SELECT, check);
        table->setColumnDelegate(COL_TYPE, combo);
        table->setColumnDelegate(COL_PRICE, spin);
        table->setColumnDelegate(COL_REMARK, remark);
        table->setColumnDelegate(COL_FILLED, filled);
        // Two decimals are why an editor value of 21.5 is later reported as "21.50"; the range
        // covers that and the starting 21.04.
        spin->setDoubleSpinBoxDecimals(2);
        spin->setDoubleSpinBoxRange(0, 10000);
        // Rows come before the item data because the delegates' keys are made from the ids
        // returned here.
        rows = table->setRowCount(3);
        for (const int row : qAsConst(rows)) {
            const QString key = QString::number(row);
            check->setItemVisible(key, true, false);
            combo->setItems(key, {QStringLiteral("限价"), QStringLiteral("市价")}, {});
            spin->setItemVisible(key, true);
            spin->setItemText(key, QStringLiteral("21.04"));
            remark->setItemVisible(key, true);
            // An empty remark lets the line edit test expect exactly the text it types.
            remark->setItemText(key, QString());
            filled->setItemData(key, progressData{10, 3});
        }
    }
    CBaseNormalTablePanelColumn* column(int columnID)
    {
        return static_cast<CBaseNormalTablePanelColumn*>(table->getPanel()->getColumn(columnID));
    }
    // The middle of a row's cell, in its column's coordinates, found as the
    // column maps y to rows.
    QPoint cell(int columnID, int rowIndex)
    {
        const CBaseNormalTablePanelColumn* c = column(columnID);
        int top = -1, bottom = -1;
        // Scans the column pixel by pixel, keeping the first and last y that map to the row: a row
        // covering 25 to 48 gives (25 + 48) / 2 = 36. For a row that is not visible both ends stay
        // -1, and the point lies above the widget.
        for (int y = 0; y < c->height(); ++y)
            if (c->yToRowIndex(y) == rowIndex) {
                top = top < 0 ? y : top;
                bottom = y;
            }
        return QPoint(c->width() / 2, (top + bottom) / 2);
    }
};

} // namespace

class TestBaseNormalTableDelegates : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test and each data row, so theme changes do not carry over
    // from one to the next.
    void init() { lumaret()->resetTheme(); }

    void checkBoxEventsReachTheHostWithTheColumnID()
    {
        Fixture f;
        QVERIFY(VantrelTest::showActive(&f.host));
        f.column(COL_SELECT)->grab();  // marks are hit where they were painted
        VantrelTest::click(f.column(COL_SELECT), f.cell(COL_SELECT, 1));
        const QString key = QString::number(f.table->rowID(1));
        QVERIFY(f.check->itemChecked(key));
        const VantrelTest::RecordedEvent toggled = f.host.last(EVT_DELEGATE_CHECK_TOGGLED);
        QCOMPARE(toggled.id, int(COL_SELECT));
        QCOMPARE(toggled.value, 1);
        QCOMPARE(toggled.text, key);
        QCOMPARE(f.host.last(EVT_DELEGATE_CHECK_STATE_CHANGED).value, 2);
    }

    void spinBoxOpensInTheBodyAndReportsOnce_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("report");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(EVT_DELEGATE_SPIN_BOX_COMMITTED);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(EVT_DELEGATE_SPIN_BOX_ESCAPE);
    }
    void spinBoxOpensInTheBodyAndReportsOnce()
    {
        QFETCH(int, key);
        QFETCH(int, report);
        Fixture f;
        QVERIFY(VantrelTest::showActive(&f.host));
        VantrelTest::click(f.column(COL_PRICE), f.cell(COL_PRICE, 2));
        const QString row = QString::number(f.table->rowID(2));
        QCOMPARE(f.host.last(EVT_DELEGATE_SPIN_BOX_PRESSED).text, row);
        CDoubleSpinBox* editor = f.spin->editor();
        QCOMPARE(editor->parentWidget(), static_cast<QWidget*>(f.column(COL_PRICE)));
        QVERIFY(editor->isVisible());
        editor->setValue(21.5);
        QTest::keyClick(editor, Qt::Key(key));
        // Both keys keep the new value: Escape differs from Return in the type of its report, and
        // does not bring back 21.04. Comparing the whole list makes a second report, for instance
        // one sent as the editor hides, fail the test.
        QCOMPARE(f.host.reports, QStringList{QStringLiteral("%1 %2 21.50").arg(report).arg(row)});
        QCOMPARE(f.spin->getText(row), QStringLiteral("21.50"));
        QVERIFY(editor->isHidden());
    }

    void lineEditCommitsWhenTheFocusLeaves()
    {
        Fixture f;
        QVERIFY(VantrelTest::showActive(&f.host));
        VantrelTest::click(f.column(COL_REMARK), f.cell(COL_REMARK, 0));
        const QString row = QString::number(f.table->rowID(0));
        QCOMPARE(f.host.last(EVT_DELEGATE_LINE_EDIT_PRESSED).value, int(COL_REMARK));
        CLineEdit* editor = f.remark->editor();
        // A widget has focus only in an active window, hence showActive() rather than a plain
        // show().
        QVERIFY(editor->hasFocus());
        QTest::keyClicks(editor, QStringLiteral("stop 20"));
        // No key ends this edit; moving the focus to the panel alone must commit it, and just
        // once.
        f.table->getPanel()->setFocus(Qt::MouseFocusReason);
        QCOMPARE(f.host.reports, QStringList{QStringLiteral("%1 %2 stop 20").arg(EVT_DELEGATE_LINE_EDIT_COMMITTED).arg(row)});
        QCOMPARE(f.remark->getText(row), QStringLiteral("stop 20"));
        QVERIFY(editor->isHidden());
        // The delegate's editor is not the cell editor: no cell edit events.
        QCOMPARE(f.host.count(EVT_TABLE_ITEM_EDIT_TEXT_CHANGED), 0);
        QCOMPARE(f.host.count(EVT_TABLE_ITEM_EDIT_COMMIT), 0);
    }

    void comboChoiceReachesTheHost()
    {
        Fixture f;
        QVERIFY(VantrelTest::showActive(&f.host));
        VantrelTest::click(f.column(COL_TYPE), f.cell(COL_TYPE, 1));
        CComboBox* editor = f.combo->editor();
        QVERIFY(editor->isVisible());
        // Index 1 is the second item the Fixture gave this row. The event carries the index as its
        // value and the row id as its text, which therefore works directly as the key for
        // getText().
        editor->setCurrentIndex(1);
        const VantrelTest::RecordedEvent chosen = f.host.last(EVT_DELEGATE_COMBO_INDEX_CHANGED);
        QCOMPARE(chosen.value, 1);
        QCOMPARE(chosen.text, QString::number(f.table->rowID(1)));
        QCOMPARE(f.combo->getText(chosen.text), QStringLiteral("市价"));
    }

    // Emptying the table frees every row id; a row that gets one again
    // shows none of the old row's choice or progress.
    void emptiedTableForgetsTheDelegatesRows_data()
    {
        QTest::addColumn<bool>("byMenu");
        QTest::newRow("clear()") << false;
        QTest::newRow("menu: delete all") << true;
    }
    void emptiedTableForgetsTheDelegatesRows()
    {
        QFETCH(bool, byMenu);
        Fixture f;
        const QString key = QString::number(f.rows.at(1));
        // The row first gets a choice and is shown to have progress, so that finding neither
        // afterwards proves they were dropped.
        f.combo->setCurItem(key, QStringLiteral("市价"), -1);
        QCOMPARE(f.combo->getText(key), QStringLiteral("市价"));
        QVERIFY(f.filled->hasItem(key));

        if (byMenu) {
            // The flag is added to those already set before the menu is searched. The entry is
            // found by its text, and trigger() runs it without opening the menu.
            f.table->setFlag(f.table->flag() | BTF_MENU_DELETE_ALL);
            QAction* deleteAll = nullptr;
            for (QAction* action : f.table->getMenu()->actions())
                if (action->text() == QStringLiteral("删除所有"))
                    deleteAll = action;
            QVERIFY(deleteAll);
            deleteAll->trigger();
        } else {
            f.table->clear();
        }
        QCOMPARE(f.table->rowCount(), 0);
        const QVector<int> again = f.table->setRowCount(3);
        // The checks below depend on this: as the same ids are handed out again, key names a live
        // row once more, and leftover delegate data would show up in it.
        QCOMPARE(again, f.rows);
        QCOMPARE(f.combo->getText(key), QString());
        QVERIFY(!f.combo->getItemData(key).isValid());
        QVERIFY(!f.filled->hasItem(key));
        QCOMPARE(f.filled->itemData(key).m_nCurrent, 0);
    }
};

VANTREL_TEST_MAIN(TestBaseNormalTableDelegates)
#include "tst_CBaseNormalTableDelegates.moc"
