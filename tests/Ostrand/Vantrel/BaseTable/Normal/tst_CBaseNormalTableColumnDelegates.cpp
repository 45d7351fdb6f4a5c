/*
 * Sets one delegate at a time on a three-row column under a host that records events, plays mouse
 * and key input, and compares what the host recorded with the expected types, ids, values and row
 * keys. For the two editing delegates a press opens an editor over the cell, and the end of the
 * edit must give exactly one report and store the text under the pressed row. The remaining
 * delegates are checked through their click and hover events. Keys are row ids written as text,
 * while cells are addressed by display index, so mixing the two up fails.
 */
#include <QLineEdit>

#include <memory>

#include "ButtonData.h"
#include "CBaseNormalTablePanelColumn.h"
#include "CBaseTableCellPainter.h"
#include "CBaseTableColumnCheckBoxDelegate.h"
#include "CBaseTableColumnDoubleSpinBoxDelegate.h"
#include "CBaseTableColumnLineeditDelegate.h"
#include "CBaseTableColumnMultiButtonsDelegate.h"
#include "CBaseTableColumnPushButtonDelegate.h"
#include "CBaseTableColumnRadioButtonDelegate.h"
#include "CBaseTableColumnSimpleTextDelegate.h"
#include "CDoubleSpinBox.h"
#include "CLineEdit.h"
#include "CLumaret.h"
#include "DelegateTestSupport.h"
#include "EventTypes.h"
#include "NormalColumnTestSupport.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

// The landed delegates driven through a real normal column, as a table
// drives them: what reaches the host, and how the column ends the edits of
// the line-edit and spin-box delegates.

using namespace UW;
using NormalTest::CColumn;
using NormalTest::CRowFixture;

namespace {

// The column and table ids differ from each other and from the row ids 0 to 2, so an id in the
// wrong place of an event is noticed.
const int kColumnID = 7;
const int kTableID = 3;
const int kMark = 13;

// Three placed rows shown in the order 2, 0, 1, so row keys and display
// indices differ.
struct DelegateColumn
{
    // Members are destroyed in reverse order of declaration, so being first keeps the painter
    // alive until the fixture that made the column is gone.
    CBaseTableCellPainter painter;  // outlives the column
    CRowFixture rows;
    CColumn* column = nullptr;
    QWidget* focusTaker = nullptr;  // takes the focus as the panel would

    DelegateColumn()
    {
        // As a child of the host it sits in the same window, so it can take the focus from an
        // editor, and the host deletes it.
        focusTaker = new QWidget(&rows.host);
        focusTaker->setFocusPolicy(Qt::StrongFocus);
        focusTaker->setGeometry(200, 0, 50, 50);
        column = rows.addColumn(kColumnID, kTableID);
        column->setCellPainter(&painter);
        for (int i = 0; i < 3; ++i)
            rows.addRow();
        rows.reorder({2, 0, 1});
    }
    // Turns a display index into the key the delegates use. Index 0 gives "2", index 1 gives "0"
    // and index 2 gives "1".
    QString key(int index) const { return QString::number(column->rowID(index)); }
    QPoint centre(int index) const { return column->cellRect(index).center(); }
    // The event types the host saw, in order.
    QVector<int> hostTypes(std::initializer_list<int> only) const
    {
        // Order and repeats are kept, so comparing the result also catches an event sent twice or
        // out of turn. Types that were not asked for are left out and cannot disturb the
        // comparison.
        QVector<int> result;
        for (const VantrelTest::RecordedEvent& e : rows.host.events())
            if (std::find(only.begin(), only.end(), e.type) != only.end())
                result << e.type;
        return result;
    }
};

// What the host saw of an edit report while it was delivered (the text
// pointer lives only then).
struct Report
{
    int type = -1;
    int id = -1;
    int value = -1;
    QString key;
    QString text;
    int count = 0;
};

// Must be installed before the input is played. Each matching event overwrites the fields and
// raises the count, so a test checks that the count is 1 before it trusts the rest.
void recordReports(DelegateColumn& f, Report& report)
{
    f.rows.host.onEvent = [&report](int type, int id, int value, const QString& text, void* data) {
        // Returning early for other types also protects the cast below, which takes data to be a
        // QString.
        if (type != EVT_DELEGATE_LINE_EDIT_COMMITTED && type != EVT_DELEGATE_SPIN_BOX_COMMITTED
            && type != EVT_DELEGATE_SPIN_BOX_ESCAPE)
            return;
        report.type = type;
        report.id = id;
        report.value = value;
        report.key = text;
        // The text is copied during delivery because the pointer is not valid later. A null
        // pointer becomes a marker that matches no expected text.
        report.text = data ? *static_cast<QString*>(data) : QStringLiteral("<null>");
        ++report.count;
    };
}

// The data table stores these as int, so the enum need not be registered as a meta type.
enum EKind { K_CHECK, K_RADIO, K_TEXT, K_PUSH, K_MULTI };

} // namespace

class TestBaseNormalTableColumnDelegates : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test and each data row. The theme object is shared, so it is
    // reset and given pictures of known size, and no result depends on an earlier test.
    void init()
    {
        lumaret()->resetTheme();
        for (const char* key : {"img_chk_check", "img_chk_check_hover", "img_chk_check_pressed", "img_chk_check_disable",
                                "img_chk_uncheck", "img_chk_uncheck_hover", "img_chk_uncheck_pressed",
                                "img_chk_uncheck_disable", "img_radio_button_checked", "img_radio_button_checked_d",
                                "img_radio_button_unchecked", "img_radio_button_unchecked_d"})
            lumaret()->setPixmap(QString::fromLatin1(key), DelegateTest::stateStrip({Qt::red}, kMark, kMark));
        // The button picture is a strip with one colour for each of four states, while the marks
        // above have a single colour in theirs.
        lumaret()->setPixmap(QStringLiteral("img_btn_small_normal"),
                             DelegateTest::stateStrip({Qt::gray, Qt::lightGray, Qt::darkGray, Qt::black}, 30, 20));
    }

    // --- line edit ---

    void lineEditEditEndsWithOneCommitReport_data()
    {
        QTest::addColumn<bool>("byReturn");
        QTest::newRow("Return") << true;
        QTest::newRow("focus moves away") << false;
    }
    void lineEditEditEndsWithOneCommitReport()
    {
        QFETCH(bool, byReturn);
        DelegateColumn f;
        auto* d = new CBaseTableColumnLineeditDelegate(kColumnID, nullptr);
        f.column->setWidgetDelegate(d);
        for (int i = 0; i < 3; ++i) {
            d->setItemVisible(f.key(i), true);
            d->setItemText(f.key(i), QStringLiteral("备注%1").arg(i));
        }
        Report report;
        recordReports(f, report);
        // Keyboard focus is only given inside an active window, and the checks below depend on it.
        QVERIFY(VantrelTest::showActive(&f.rows.host));

        // Display index 1 is row id 0, so the key in the event is "0" and a report that carried
        // the index would not match.
        VantrelTest::click(f.column, f.centre(1));
        QCOMPARE(f.rows.host.count(EVT_DELEGATE_LINE_EDIT_PRESSED), 1);
        const VantrelTest::RecordedEvent pressed = f.rows.host.last(EVT_DELEGATE_LINE_EDIT_PRESSED);
        QCOMPARE(pressed.id, 0);
        QCOMPARE(pressed.value, kColumnID);
        QCOMPARE(pressed.text, f.key(1));
        CLineEdit* editor = d->editor();
        // The editor belongs to the delegate, and the column has to be its parent for the cell
        // rectangle to be the right place for it.
        QCOMPARE(editor->parentWidget(), static_cast<QWidget*>(f.column));
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->geometry(), f.column->cellRect(1));
        QVERIFY(editor->hasFocus());

        QCOMPARE(editor->text(), QStringLiteral("备注1"));
        // Selecting everything first makes the typed text replace the old text instead of being
        // added to it.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, QStringLiteral("T+1 only"));
        if (byReturn)
            QTest::keyClick(editor, Qt::Key_Return);
        else
            f.focusTaker->setFocus(Qt::MouseFocusReason);
        // Anything still queued is delivered before the count is read, so a late second report
        // would be seen.
        QCoreApplication::processEvents();

        QCOMPARE(report.count, 1);  // the focus loss after hiding reports nothing more
        QCOMPARE(report.type, int(EVT_DELEGATE_LINE_EDIT_COMMITTED));
        QCOMPARE(report.id, 0);
        QCOMPARE(report.value, kColumnID);
        QCOMPARE(report.key, f.key(1));
        QCOMPARE(report.text, QStringLiteral("T+1 only"));
        // The new text must be stored under the edited row only, so a neighbouring row is read as
        // well.
        QCOMPARE(d->getText(f.key(1)), QStringLiteral("T+1 only"));
        QCOMPARE(d->getText(f.key(0)), QStringLiteral("备注0"));
        QVERIFY(editor->isHidden());

        // None of the cell editor's events: that editor never opened.
        QVERIFY(f.hostTypes({EVT_TABLE_ITEM_EDIT_TEXT_CHANGED, EVT_TABLE_ITEM_EDIT_COMMIT,
                             EVT_TABLE_ITEM_EDIT_FINISHED})
                    .isEmpty());
        QVERIFY(!f.column->isEditing());
        // The finishing events stop at the column, so no panel takes the focus for them.
        QCOMPARE(f.rows.host.count(EVT_LINE_EDIT_EDITING_FINISHED), 0);
        QCOMPARE(f.rows.host.count(EVT_LINE_EDIT_FOCUS_OUT), 0);
    }

    void cellEditorKeepsItsOwnEditsBesideALineEditDelegate()
    {
        DelegateColumn f;
        auto* d = new CBaseTableColumnLineeditDelegate(kColumnID, nullptr);
        f.column->setWidgetDelegate(d);
        // With this set the column can open its own cell editor, which is a different widget from
        // the delegate's line edit.
        f.column->setColumnEditable(true);
        QVERIFY(VantrelTest::showActive(&f.rows.host));
        f.column->startEditItem(2);
        QTest::keyClicks(f.column->columnEditor(), QStringLiteral("9"));
        QTest::keyClick(f.column->columnEditor(), Qt::Key_Return);
        // The delegate's commit type is in the filter although it is not expected, so the
        // comparison fails if the delegate also claims this edit. One typed character gives one
        // text change, followed by the commit and the finish.
        QCOMPARE(f.hostTypes({EVT_TABLE_ITEM_EDIT_TEXT_CHANGED, EVT_TABLE_ITEM_EDIT_COMMIT,
                              EVT_TABLE_ITEM_EDIT_FINISHED, EVT_DELEGATE_LINE_EDIT_COMMITTED}),
                 (QVector<int>{EVT_TABLE_ITEM_EDIT_TEXT_CHANGED, EVT_TABLE_ITEM_EDIT_COMMIT,
                               EVT_TABLE_ITEM_EDIT_FINISHED}));
        // The value is the number startEditItem() was given. Index 2 holds row id 1, so a row id
        // here would not match.
        QCOMPARE(f.rows.host.last(EVT_TABLE_ITEM_EDIT_TEXT_CHANGED).value, 2);
    }

    // --- double spin box ---

    void spinBoxEditEndsByKeyOrClick_data()
    {
        QTest::addColumn<int>("key");  // 0: a mouse click elsewhere
        QTest::addColumn<int>("report");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(EVT_DELEGATE_SPIN_BOX_COMMITTED);
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(EVT_DELEGATE_SPIN_BOX_COMMITTED);
        QTest::newRow("click elsewhere") << 0 << int(EVT_DELEGATE_SPIN_BOX_COMMITTED);
        // Escape does not discard the edit. It stores and reports the value as the other endings
        // do, only under its own event type.
        QTest::newRow("Escape stores too") << int(Qt::Key_Escape) << int(EVT_DELEGATE_SPIN_BOX_ESCAPE);
    }
    void spinBoxEditEndsByKeyOrClick()
    {
        QFETCH(int, key);
        QFETCH(int, report);
        DelegateColumn f;
        auto* d = new CBaseTableColumnDoubleSpinBoxDelegate(kColumnID, nullptr);
        f.column->setWidgetDelegate(d);
        // Two decimals and a range up to 1000 leave room for both values used here, 10.5 and
        // 12.25.
        d->setDoubleSpinBoxDecimals(2);
        d->setDoubleSpinBoxRange(0, 1000);
        for (int i = 0; i < 3; ++i) {
            d->setItemVisible(f.key(i), true);
            d->setItemText(f.key(i), QStringLiteral("10.5"));
        }
        Report seen;
        recordReports(f, seen);
        QVERIFY(VantrelTest::showActive(&f.rows.host));
        CDoubleSpinBox* editor = d->editor();
        QVERIFY(!editor->parentWidget());  // adopting the delegate leaves it alone

        VantrelTest::click(f.column, f.centre(2));
        const VantrelTest::RecordedEvent pressed = f.rows.host.last(EVT_DELEGATE_SPIN_BOX_PRESSED);
        QCOMPARE(pressed.id, 0);
        QCOMPARE(pressed.value, kColumnID);
        QCOMPARE(pressed.text, f.key(2));
        // The press made it a child of the column, placed over the pressed cell.
        QCOMPARE(editor->parentWidget(), static_cast<QWidget*>(f.column));
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->geometry(), f.column->cellRect(2));
        // The editor starts from the row's stored text, "10.5", converted to a number.
        QCOMPARE(editor->value(), 10.5);

        editor->setValue(12.25);
        // Key 0 stands for the click elsewhere, which is played by moving the focus with the mouse
        // as its reason.
        if (key)
            QTest::keyClick(editor, Qt::Key(key));
        else
            f.focusTaker->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();

        QCOMPARE(seen.count, 1);
        QCOMPARE(seen.type, report);
        QCOMPARE(seen.id, 0);
        QCOMPARE(seen.value, kColumnID);
        QCOMPARE(seen.key, f.key(2));
        QCOMPARE(seen.text, QStringLiteral("12.25"));
        // The number comes back as text under the pressed row, "1", and the row at index 0 keeps
        // its 10.5.
        QCOMPARE(d->getText(f.key(2)), QStringLiteral("12.25"));
        QCOMPARE(d->getText(f.key(0)), QStringLiteral("10.5"));
        QVERIFY(editor->isHidden());
        // Counts cannot be negative, so a sum of 0 means that none of the three reached the host.
        // The column turned them into the single report.
        QCOMPARE(f.rows.host.count(EVT_DOUBLE_SPIN_BOX_RETURN) + f.rows.host.count(EVT_DOUBLE_SPIN_BOX_ESCAPE)
                     + f.rows.host.count(EVT_DOUBLE_SPIN_BOX_FOCUS_OUT),
                 0);
    }

    // --- a press on a row that is not visible ---

    void invisibleRowOpensOnlyTheLineEdit_data()
    {
        QTest::addColumn<bool>("lineEdit");
        // Only zero or not zero matters for this column: it tells whether the editor must be
        // visible after the press.
        QTest::addColumn<int>("opened");
        QTest::newRow("line edit opens (231)") << true << int(EVT_DELEGATE_LINE_EDIT_PRESSED);
        QTest::newRow("spin box stays closed (no 233)") << false << 0;
    }
    void invisibleRowOpensOnlyTheLineEdit()
    {
        QFETCH(bool, lineEdit);
        QFETCH(int, opened);
        DelegateColumn f;
        QWidget* editor = nullptr;
        if (lineEdit) {
            auto* d = new CBaseTableColumnLineeditDelegate(kColumnID, nullptr);
            f.column->setWidgetDelegate(d);
            // Index 0 is row id 2. Its text is set as well, so the row differs from a normal one
            // only in being invisible.
            d->setItemVisible(f.key(0), false);
            d->setItemText(f.key(0), QStringLiteral("x"));
            editor = d->editor();
        } else {
            auto* d = new CBaseTableColumnDoubleSpinBoxDelegate(kColumnID, nullptr);
            f.column->setWidgetDelegate(d);
            d->setItemVisible(f.key(0), false);
            d->setItemText(f.key(0), QStringLiteral("5"));
            editor = d->editor();
        }
        QVERIFY(VantrelTest::showActive(&f.rows.host));
        VantrelTest::click(f.column, f.centre(0));
        QCOMPARE(f.rows.host.count(EVT_DELEGATE_LINE_EDIT_PRESSED), lineEdit ? 1 : 0);
        // This count must be 0 in both cases: with the line edit no spin box is involved, and the
        // spin box delegate ignores a press on an invisible row.
        QCOMPARE(f.rows.host.count(EVT_DELEGATE_SPIN_BOX_PRESSED), 0);
        QCOMPARE(editor->isVisible(), opened != 0);
    }

    // --- the other delegates' events, as the host sees them ---

    void delegateEventsReachTheHost_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("hover");  // a move onto the cell instead of a click
        // Types, ids and values run in parallel: entry i of each describes the i-th expected
        // event.
        QTest::addColumn<QVector<int>>("types");
        QTest::addColumn<QVector<int>>("ids");
        QTest::addColumn<QVector<int>>("values");
        // The column puts its own id in front of 225 to 229; the radio's own
        // events keep theirs.
        QTest::newRow("check box: toggled, then state")
            << int(K_CHECK) << false << QVector<int>{EVT_DELEGATE_CHECK_TOGGLED, EVT_DELEGATE_CHECK_STATE_CHANGED}
            << QVector<int>{kColumnID, kColumnID} << QVector<int>{1, 2};
        QTest::newRow("simple text") << int(K_TEXT) << false << QVector<int>{EVT_DELEGATE_TEXT_CLICKED}
                                     << QVector<int>{kColumnID} << QVector<int>{0};
        QTest::newRow("push button click") << int(K_PUSH) << false << QVector<int>{EVT_DELEGATE_BUTTON_CLICKED}
                                           << QVector<int>{kColumnID} << QVector<int>{0};
        QTest::newRow("push button hover") << int(K_PUSH) << true << QVector<int>{EVT_DELEGATE_BUTTON_HOVER}
                                           << QVector<int>{kColumnID} << QVector<int>{0};
        // The click lands on the second button, so the value is that button's id, 42, and not its
        // position in the cell.
        QTest::newRow("multiple buttons: the button id") << int(K_MULTI) << false
                                                         << QVector<int>{EVT_DELEGATE_BUTTON_CLICKED}
                                                         << QVector<int>{kColumnID} << QVector<int>{42};
        // Here the id is 0 where the check box rows have the column id 7. The values, 1 and then
        // 2, are the same for both.
        QTest::newRow("radio: toggled, then state")
            << int(K_RADIO) << false << QVector<int>{EVT_DELEGATE_RADIO_TOGGLED, EVT_DELEGATE_RADIO_STATE_CHANGED}
            << QVector<int>{0, 0} << QVector<int>{1, 2};
    }
    void delegateEventsReachTheHost()
    {
        QFETCH(int, kind);
        QFETCH(bool, hover);
        QFETCH(QVector<int>, types);
        QFETCH(QVector<int>, ids);
        QFETCH(QVector<int>, values);
        DelegateColumn f;
        const QString key = f.key(1);
        // The target is a function because a button's rectangle is read only after the column has
        // been painted, further down.
        std::function<QPoint()> target = [&] { return f.centre(1); };
        switch (kind) {
        case K_CHECK: {
            auto* d = new CBaseTableColumnCheckBoxDelegate(kColumnID, nullptr);
            f.column->setWidgetDelegate(d);
            d->setItemVisible(key, true, false);
            break;
        }
        case K_RADIO: {
            auto* d = new CBaseTableColumnRadioButtonDelegate(kColumnID, nullptr);
            f.column->setWidgetDelegate(d);
            d->setItemVisible(key, true, false);
            break;
        }
        case K_TEXT: {
            auto* d = new CBaseTableColumnSimpleTextDelegate(kColumnID, nullptr);
            f.column->setWidgetDelegate(d);
            // 0x84 equals Qt::AlignCenter, which puts the text around the middle of the cell,
            // where the click goes.
            d->setTextAlignment(0x84);
            d->setItemText(key, QStringLiteral("撤单撤单"), false);
            d->setItemVisible(key, true, false);
            d->setItemClickable(key, true, false);
            break;
        }
        case K_PUSH: {
            auto* d = new CBaseTableColumnPushButtonDelegate(kColumnID, nullptr);
            f.column->setWidgetDelegate(d);
            d->setItemText(key, QStringLiteral("撤"), UT_UPDATE_LATER);
            d->setItemVisible(key, true, UT_UPDATE_LATER);
            break;
        }
        case K_MULTI: {
            auto* d = new CBaseTableColumnMultiButtonsDelegate(kColumnID, nullptr);
            f.column->setWidgetDelegate(d);
            d->setItemButtons(key, {ButtonData(41, QStringLiteral("改"), NBT_NORMAL),
                                    ButtonData(42, QStringLiteral("撤"), NBT_NORMAL)});
            // The delegate pointer and the key are captured by value because d ends with this case
            // block, while the function is called after the switch.
            target = [d, key] { return d->itemButtons(key).at(1).m_rect.center(); };
            break;
        }
        }
        f.column->grab();  // the delegates hit-test what they painted
        if (hover) {
            VantrelTest::move(f.column, target());
        } else {
            VantrelTest::click(f.column, target());
        }

        QVector<VantrelTest::RecordedEvent> seen;
        // The filter is a range of event numbers, not the expected types, so an extra event from
        // any delegate inside the range changes the count and fails the test. A new type numbered
        // between the two ends would be caught as well.
        for (const VantrelTest::RecordedEvent& e : f.rows.host.events())
            if (e.type >= EVT_DELEGATE_CHECK_STATE_CHANGED && e.type <= EVT_DELEGATE_RADIO_TOGGLED)
                seen << e;
        // QCOMPARE leaves the function on a mismatch, so the loop below cannot index past the end
        // of the expected lists.
        QCOMPARE(seen.size(), types.size());
        for (int i = 0; i < seen.size(); ++i) {
            QCOMPARE(seen[i].type, types[i]);
            QCOMPARE(seen[i].id, ids[i]);
            QCOMPARE(seen[i].value, values[i]);
            QCOMPARE(seen[i].text, key);
        }
    }
};

VANTREL_TEST_MAIN(TestBaseNormalTableColumnDelegates)
#include "tst_CBaseNormalTableColumnDelegates.moc"
