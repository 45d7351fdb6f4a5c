/*
 * Drives the check box and radio button cell delegates through painting, mouse events and setters,
 * then compares pixels, row getters and the events that reach a recording column. One flat colour
 * is registered per image key, so a single pixel tells which image was drawn. Painting is part of
 * the setup, not only an output: a row that was never painted ignores the mouse. Mouse helpers
 * take the row key and a point, so two rows may share one cell rectangle. The check delegate shows
 * its status map by qHash of the key, while the radio's map is read by the key itself.
 */
#include <QHash>

#include "CBaseTableColumnCheckBoxDelegate.h"
#include "CBaseTableColumnRadioButtonDelegate.h"
#include "CLumaret.h"
#include "DelegateTestSupport.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using namespace DelegateTest;
using VantrelTest::CRecordingDeliverer;

namespace {

// Side of the square mark image. In the 60 by 24 cell the margins are 47 / 2 = 23 and 11 / 2 = 5,
// rounded down, so the mark's top left corner is at (33, 25).
const int kMark = 13;
const QRect kCell(10, 20, 60, 24);
// These two keys have the same qHash, which checkRowsAreKeyedByTheKeyNotItsHash asserts. Tests
// that use both therefore also fail if rows are told apart by hash alone.
const QString kA = QStringLiteral("1012");
const QString kB = QStringLiteral("14669600");

// One flat colour per image key: red channel numbers the key.
const QStringList kCheckKeys = {"img_chk_check",   "img_chk_check_hover",   "img_chk_check_pressed",
                                "img_chk_check_disable", "img_chk_uncheck", "img_chk_uncheck_hover",
                                "img_chk_uncheck_pressed", "img_chk_uncheck_disable"};
// The order matters: initTestCase takes i < 2 as checked and odd i as disabled. There are no keys
// for hover or press.
const QStringList kRadioKeys = {"img_radio_button_checked", "img_radio_button_checked_d",
                                "img_radio_button_unchecked", "img_radio_button_unchecked_d"};

// Gives red 100 to 103 for checked and 104 to 107 for unchecked, where state is 0 normal, 1 hover,
// 2 pressed and 3 disabled. Unchecked and pressed is 100 + 4 + 2 = 106. This must follow the order
// of kCheckKeys.
QColor checkColour(bool checked, int state)
{
    return QColor(100 + (checked ? 0 : 4) + state, 0, 0);
}
QColor radioColour(bool checked, bool disabled)
{
    return QColor(0, 100 + (checked ? 0 : 2) + (disabled ? 1 : 0), 0);
}

// Paints the cell afresh and samples one pixel inside the mark's top left corner, here (34, 26).
// Black means that no mark was drawn. The paint also refreshes the rectangle that later mouse
// events are tested against.
QColor markColour(CBaseTableColumnWidgetDelegate& d, const QString& key)
{
    return paintCell(d, key, kCell).pixelColor(kCell.x() + (kCell.width() - kMark) / 2 + 1,
                                               kCell.y() + (kCell.height() - kMark) / 2 + 1);
}

QPoint markCentre()
{
    return QPoint(kCell.x() + kCell.width() / 2, kCell.y() + kCell.height() / 2);
}

// Makes a row ready for the mouse: it has to be visible and painted once, since the paint stores
// the mark's rectangle. The false flag keeps the setup free of update events.
template <class D>
void showRow(D& d, const QString& key)
{
    d.setItemVisible(key, true, false);
    paintCell(d, key, kCell);
}

} // namespace

// Each test builds its own delegate, so only the images from initTestCase are shared. Where a
// recording column is used it is declared before the delegate, so it is destroyed after it and the
// delegate's pointer stays valid.
class tst_CBaseTableColumnCheckDelegates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Index i maps to checked = i < 4 and state = i % 4. For example i = 6 is
        // img_chk_uncheck_pressed with red 106.
        for (int i = 0; i < kCheckKeys.size(); ++i)
            lumaret()->setPixmap(kCheckKeys[i], stateStrip({checkColour(i < 4, i % 4)}, kMark, kMark));
        for (int i = 0; i < kRadioKeys.size(); ++i)
            lumaret()->setPixmap(kRadioKeys[i], stateStrip({radioColour(i < 2, i % 2)}, kMark, kMark));
    }

    // Walks one row through normal, hover, pressed, checked and disabled, and finally hidden,
    // reading the drawn image after each step.
    void checkMarkCentredWithItsImagePerState()
    {
        CRecordingDeliverer column;
        CBaseTableColumnCheckBoxDelegate d(2, &column);
        QCOMPARE(markColour(d, kA), QColor(Qt::black));  // no record
        d.setItemVisible(kA, true, true);
        QCOMPARE(column.count(EVT_DELEGATE_UPDATE), 1);
        QCOMPARE(markColour(d, kA), checkColour(false, 0));
        // The check delegate's map is keyed by hash, so the lookup needs qHash(kA). The rectangle
        // is there because markColour has just painted the row.
        const QRect rect = d.getStatusMap().value(qHash(kA)).m_rect;
        QCOMPARE(rect, QRect(kCell.x() + (kCell.width() - kMark) / 2, kCell.y() + (kCell.height() - kMark) / 2, kMark, kMark));

        move(d, kA, markCentre());
        QCOMPARE(markColour(d, kA), checkColour(false, 1));
        press(d, kA, markCentre());
        QCOMPARE(markColour(d, kA), checkColour(false, 2));
        release(d, kA, markCentre());
        // The release toggles the row and puts it back to the normal image, not hover, although
        // the pointer is still on the mark.
        QCOMPARE(markColour(d, kA), checkColour(true, 0));
        d.setItemEnabled(kA, false, true);
        QCOMPARE(markColour(d, kA), checkColour(true, 3));
        d.setItemVisible(kA, false, true);
        QCOMPARE(markColour(d, kA), QColor(Qt::black));
    }

    void radioMarkUsesNormalImageForHoverAndPress()
    {
        CBaseTableColumnRadioButtonDelegate d(2, nullptr);
        showRow(d, kA);
        QCOMPARE(markColour(d, kA), radioColour(false, false));
        move(d, kA, markCentre());
        // The hover state is recorded as 1 even though the drawn image does not change, so the
        // state has to be read from the map and not from the pixel.
        QCOMPARE(d.getStatusMap().value(kA).m_nState, 1);
        QCOMPARE(markColour(d, kA), radioColour(false, false));
        d.setItemChecked(kA, true, false);
        QCOMPARE(markColour(d, kA), radioColour(true, false));
        d.setItemEnabled(kA, false, false);
        QCOMPARE(markColour(d, kA), radioColour(true, true));
        QVERIFY(d.isDrawTextSelf());
        QCOMPARE(d.getText(kA), QString());
    }

    // A full click gives an update, then toggled, then state changed, then a closing update.
    // Toggled carries 1 or 0, while state changed carries 2 or 0, the values of Qt::Checked and
    // Qt::Unchecked. The row key travels in the text field.
    void checkClickSendsToggledThenStateChanged()
    {
        CRecordingDeliverer column;
        CBaseTableColumnCheckBoxDelegate d(2, &column);
        showRow(d, kA);
        click(d, kA, markCentre());
        QCOMPARE(types(column), (QVector<int>{EVT_DELEGATE_UPDATE, EVT_DELEGATE_CHECK_TOGGLED,
                                              EVT_DELEGATE_CHECK_STATE_CHANGED, EVT_DELEGATE_UPDATE}));
        QCOMPARE(column.last(EVT_DELEGATE_CHECK_TOGGLED).value, 1);
        QCOMPARE(column.last(EVT_DELEGATE_CHECK_STATE_CHANGED).value, 2);
        QCOMPARE(column.last(EVT_DELEGATE_CHECK_STATE_CHANGED).id, 0);
        QCOMPARE(column.last(EVT_DELEGATE_CHECK_STATE_CHANGED).text, kA);
        column.clear();
        click(d, kA, markCentre());
        QCOMPARE(column.last(EVT_DELEGATE_CHECK_TOGGLED).value, 0);
        QCOMPARE(column.last(EVT_DELEGATE_CHECK_STATE_CHANGED).value, 0);
        QVERIFY(!d.itemChecked(kA));

        // Released outside the mark: no click, back to normal.
        column.clear();
        press(d, kA, markCentre());
        release(d, kA, QPoint(0, 0));
        QCOMPARE(column.count(EVT_DELEGATE_CHECK_TOGGLED), 0);
        QCOMPARE(d.getStatusMap().value(qHash(kA)).m_nState, 0);
    }

    // With exclusive set, checking one row by a click unchecks the other. Without it both stay
    // checked.
    void exclusiveClickLeavesOnlyTheClickedRow_data()
    {
        QTest::addColumn<bool>("exclusive");
        QTest::addColumn<bool>("otherStaysChecked");
        QTest::newRow("exclusive") << true << false;
        QTest::newRow("independent") << false << true;
    }
    void exclusiveClickLeavesOnlyTheClickedRow()
    {
        QFETCH(bool, exclusive);
        QFETCH(bool, otherStaysChecked);
        CRecordingDeliverer column;
        CBaseTableColumnCheckBoxDelegate d(2, &column);
        d.setExclusive(exclusive);
        showRow(d, kA);
        showRow(d, kB);
        d.setItemChecked(kB, true, false);
        column.clear();
        click(d, kA, markCentre());
        QVERIFY(d.itemChecked(kA));
        QCOMPARE(d.itemChecked(kB), otherStaysChecked);
        // Exactly one event of each kind is expected in both cases, so the row that loses its
        // check in exclusive mode does so silently. A listener must not wait for an event about
        // kB.
        QCOMPARE(column.eventsOfType(EVT_DELEGATE_CHECK_TOGGLED).size(), 1);
        QCOMPARE(column.eventsOfType(EVT_DELEGATE_CHECK_STATE_CHANGED).size(), 1);
        QCOMPARE(column.last(EVT_DELEGATE_CHECK_TOGGLED).text, kA);
        QCOMPARE(column.last(EVT_DELEGATE_CHECK_STATE_CHANGED).text, kA);
    }

    // The setter creates a missing row, hidden but checked, and reports only a real change. Its
    // last argument adds an update event after the state change, but setting the value a row
    // already has sends nothing even with that flag on.
    void setItemCheckedSendsOnlyOnChangeAndNotWhenDisabled()
    {
        CRecordingDeliverer column;
        CBaseTableColumnCheckBoxDelegate d(2, &column);
        d.setItemChecked(kA, true, false);  // a new row: checked but hidden
        QVERIFY(d.itemChecked(kA));
        QVERIFY(!d.itemVisible(kA));
        QCOMPARE(types(column), QVector<int>{EVT_DELEGATE_CHECK_STATE_CHANGED});
        QCOMPARE(column.last(EVT_DELEGATE_CHECK_STATE_CHANGED).value, 2);
        d.setItemChecked(kA, true, true);
        QCOMPARE(column.events().size(), 1);
        d.setItemChecked(kA, false, true);
        QCOMPARE(types(column).mid(1), (QVector<int>{EVT_DELEGATE_CHECK_STATE_CHANGED, EVT_DELEGATE_UPDATE}));
        QCOMPARE(column.last(EVT_DELEGATE_CHECK_STATE_CHANGED).value, 0);

        column.clear();
        showRow(d, kA);
        d.setItemEnabled(kA, false, false);
        QVERIFY(!d.itemEnabled(kA));
        // A disabled row refuses both the setter and the click. The row was unchecked above, so a
        // change by either one would show in itemChecked or as an event.
        d.setItemChecked(kA, true, true);
        click(d, kA, markCentre());
        QVERIFY(!d.itemChecked(kA));
        QVERIFY(column.events().isEmpty());
    }

    // Visibility alone is not enough for a hit: without a paint the row has no mark rectangle for
    // the point to fall in.
    void unpaintedRowsIgnorePresses()
    {
        CRecordingDeliverer column;
        CBaseTableColumnCheckBoxDelegate d(2, &column);
        d.setItemVisible(kA, true, false);
        click(d, kA, markCentre());
        move(d, kA, markCentre());
        QVERIFY(column.events().isEmpty());
        QVERIFY(!d.itemChecked(kA));
    }

    void checkRowsAreKeyedByTheKeyNotItsHash_data()
    {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // With the hash that multiplies by 31 and adds each character, both strings give the same
        // number: 65 * 31 + 97 = 2112 and 66 * 31 + 66 = 2112.
        QTest::newRow("Aa/BB") << QStringLiteral("Aa") << QStringLiteral("BB");
        QTest::newRow("row ids") << kA << kB;
    }
    void checkRowsAreKeyedByTheKeyNotItsHash()
    {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QCOMPARE(qHash(first), qHash(second));  // the keys do collide
        CBaseTableColumnCheckBoxDelegate d(2, nullptr);
        d.setItemVisible(first, true, false);
        d.setItemChecked(first, true, false);
        QVERIFY(d.itemChecked(first));
        QVERIFY(!d.itemChecked(second));
        QVERIFY(!d.itemVisible(second));
        // Both rows now exist with one hash, so removing the first must leave the second visible.
        d.setItemVisible(second, true, false);
        d.removeKey(first);
        QVERIFY(!d.itemVisible(first));
        QVERIFY(d.itemVisible(second));
    }

    void checkStatusMapIsAHashedView()
    {
        CRecordingDeliverer column;
        CBaseTableColumnCheckBoxDelegate d(2, &column);
        d.setItemChecked(QStringLiteral("Aa"), true, false);
        d.setItemVisible(QStringLiteral("BB"), true, false);
        d.setItemVisible(QStringLiteral("x"), true, false);
        const QMap<uint, CheckStatus> view = d.getStatusMap();
        // Three rows give two entries, because "Aa" and "BB" fall on one hash.
        QCOMPARE(view.size(), 2);
        QVERIFY(view.contains(qHash(QStringLiteral("x"))));

        CheckStatus checkedVisible;
        checkedVisible.m_bVisible = true;
        checkedVisible.m_bChecked = true;
        column.clear();
        // Each given status goes to every existing row with that hash, so "BB" becomes checked
        // along with "Aa". The hash 12345 belongs to no row and adds none. The whole replacement
        // sends a single update.
        d.setStatusMap({{qHash(QStringLiteral("Aa")), checkedVisible}, {12345u, CheckStatus()}});
        QCOMPARE(types(column), QVector<int>{EVT_DELEGATE_UPDATE});
        QVERIFY(d.itemChecked(QStringLiteral("Aa")) && d.itemVisible(QStringLiteral("Aa")));
        QVERIFY(d.itemChecked(QStringLiteral("BB")));
        QVERIFY(!d.itemVisible(QStringLiteral("x")));  // its hash was not given: gone
        QCOMPARE(d.getStatusMap().size(), 1);
        d.clear();
        QVERIFY(d.getStatusMap().isEmpty());
        QCOMPARE(column.events().size(), 1);
    }

    void removedCheckRowStartsAfreshWithoutEvents()
    {
        CRecordingDeliverer column;
        CBaseTableColumnCheckBoxDelegate d(2, &column);
        showRow(d, kA);
        d.setItemChecked(kA, true, false);
        // The row is removed while the button is still down, so that a pressed state left behind
        // would show up at the release below.
        press(d, kA, markCentre());
        column.clear();
        d.removeKey(kA);
        QVERIFY(column.events().isEmpty());
        QVERIFY(!d.itemChecked(kA));
        QCOMPARE(markColour(d, kA), QColor(Qt::black));
        showRow(d, kA);
        release(d, kA, markCentre());  // the old press does not carry over
        QVERIFY(!d.itemChecked(kA));
        QCOMPARE(column.count(EVT_DELEGATE_CHECK_TOGGLED), 0);
    }

    // The setter reports only state changed and an update; toggled comes only from a click. When
    // the click on kA takes the check from kB, no separate event is sent for kB.
    void radioClickChecksOneRowOnly()
    {
        CRecordingDeliverer column;
        CBaseTableColumnRadioButtonDelegate d(2, &column);
        showRow(d, kA);
        showRow(d, kB);
        QCOMPARE(d.currentCheckedKey(), QString());
        d.setItemChecked(kB, true, true);
        QCOMPARE(types(column), (QVector<int>{EVT_DELEGATE_RADIO_STATE_CHANGED, EVT_DELEGATE_UPDATE}));
        QCOMPARE(d.currentCheckedKey(), kB);
        column.clear();

        // The column's plain mouse slots reach the radio's handlers.
        click(d, kA, markCentre());
        QCOMPARE(types(column), (QVector<int>{EVT_DELEGATE_UPDATE, EVT_DELEGATE_RADIO_TOGGLED,
                                              EVT_DELEGATE_RADIO_STATE_CHANGED, EVT_DELEGATE_UPDATE}));
        QCOMPARE(column.last(EVT_DELEGATE_RADIO_TOGGLED).value, 1);
        QCOMPARE(column.last(EVT_DELEGATE_RADIO_STATE_CHANGED).value, 2);
        QCOMPARE(column.last(EVT_DELEGATE_RADIO_STATE_CHANGED).text, kA);
        QVERIFY(d.itemChecked(kA));
        QVERIFY(!d.itemChecked(kB));
        QCOMPARE(d.currentCheckedKey(), kA);

        // A click on the checked row leaves none checked.
        column.clear();
        click(d, kA, markCentre());
        QCOMPARE(column.last(EVT_DELEGATE_RADIO_TOGGLED).value, 0);
        QCOMPARE(column.last(EVT_DELEGATE_RADIO_STATE_CHANGED).value, 0);
        QCOMPARE(d.currentCheckedKey(), QString());
    }

    // Checking kB by the setter unchecks kA, the same rule as for clicks. Unchecking or removing
    // the current row leaves no current key, and no other row takes its place. A removed row also
    // reads as not enabled.
    void radioUncheckBySetterClearsOnlyThatRow()
    {
        CBaseTableColumnRadioButtonDelegate d(2, nullptr);
        d.setItemChecked(kA, true, false);
        d.setItemChecked(kB, true, false);
        QVERIFY(!d.itemChecked(kA));
        d.setItemChecked(kB, false, false);
        QCOMPARE(d.currentCheckedKey(), QString());
        d.setItemChecked(kA, true, false);
        d.removeKey(kA);
        QCOMPARE(d.currentCheckedKey(), QString());
        QVERIFY(!d.itemVisible(kA) && !d.itemEnabled(kA));
    }
};

VANTREL_TEST_MAIN(tst_CBaseTableColumnCheckDelegates)
#include "tst_CBaseTableColumnCheckDelegates.moc"
