/*
 * These tests drive one table column through a row fixture and check its row ids, flashing,
 * painting, cell widgets, tips, selection and width. Row steps go through the fixture, which
 * carries the row order that the column displays, while values and looks are set on the column
 * itself by row id. Row ids and display indexes differ as soon as rows are removed or reordered,
 * and many tests exist to keep the two apart. Paint tests grab the column into an image and probe
 * pixels, and flash tests advance a fake clock and call the timer by hand. The last test mixes
 * random steps and checks the column's bookkeeping after each of them.
 */
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

#include <cfloat>
#include <climits>
#include <random>

#include "CBaseNormalTablePanelColumn.h"
#include "CBaseTableCellPainter.h"
#include "CBaseTableTipWidget.h"
#include "CLumaret.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "NormalColumnTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using NormalTest::CColumn;
using NormalTest::CRowFixture;
using Flags = CBaseNormalTablePanelColumn::FormatFlags;

namespace {

// init() puts this value into the theme, and widestPlusMargins() adds it on both sides of the
// widest cell.
const int kMargin = 6;  // siz_table_column_x_min_margin
// All six colours differ, so a single probed pixel tells which of them was painted.
const QColor kRise(200, 0, 0);
const QColor kFall(0, 160, 0);
const QColor kPlain(200, 200, 0);
const QColor kSelection(0, 0, 255);
const QColor kHighlight(255, 0, 255);

// Widgets given to deleteLater() stay alive until their event is delivered. Tests call this before
// they ask whether a widget is gone.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Sends a hover move at height y in the middle of the widget. The event is handled before
// sendEvent() returns, so its effect can be checked on the next line.
void moveMouse(QWidget* widget, int y)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(widget->width() / 2, y), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// Widest cell of the placed rows plus both margins.
int widestPlusMargins(CBaseNormalTablePanelColumn* column, const QList<int>& ids)
{
    // This scan is the slow, independent answer that the column's width heap is compared with.
    int widest = 0;
    for (const int id : ids)
        widest = std::max(widest, column->getItemMinSize(id).width());
    // For an empty list this gives 12, the two margins alone, whereas a column without rows
    // reports 0. Callers compare only while there are rows.
    return widest + 2 * kMargin;
}

} // namespace

// m_now is the clock the column sees. Only the flash timing test moves it.
class TestBaseNormalTablePanelColumn : public QObject
{
    Q_OBJECT

    double m_now = 1.0e6;

private slots:
    void initTestCase()
    {
        // The source is read at each call, so assigning m_now is enough to advance time.
        tavvik::setClockMSecSource([this] { return m_now; });
    }
    // The lambda refers to this object, so it is removed before the object goes away.
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }

    void init()
    {
        // This runs before every test and data row, so colours set by an earlier one are gone and
        // the flash, selection and margin values are known.
        lumaret()->resetTheme();
        lumaret()->setSize(QStringLiteral("siz_table_column_x_min_margin"), kMargin);
        lumaret()->setColor(QStringLiteral("clr_table_motion_rise_bg1"), kRise);
        lumaret()->setColor(QStringLiteral("clr_table_motion_fall_bg1"), kFall);
        lumaret()->setColor(QStringLiteral("clr_table_motion_bg1"), kPlain);
        lumaret()->setColor(QStringLiteral("clr_table_row_select_rect_nofocus"), kSelection);
        lumaret()->setColor(QStringLiteral("clr_table_highlight_border"), kHighlight);
    }

    // --- row ids ---

    void rowIds_data()
    {
        // a: add a row, r<id>: remove it, c: clear, n<count>: setRowCount.
        QTest::addColumn<QString>("script");
        // Lists the ids returned by the "a" and "n" steps in the order they were handed out.
        // Removing and clearing return none.
        QTest::addColumn<QString>("handedOut");
        QTest::addColumn<int>("rows");
        QTest::newRow("three rows") << "a a a" << "0 1 2" << 3;
        QTest::newRow("a freed id comes back") << "a a a r1 a" << "0 1 2 1" << 3;
        // After the removals 0 and 2 are free, and they come back in ascending order whatever
        // order they were freed in.
        QTest::newRow("smallest free id first") << "a a a r0 r2 a a" << "0 1 2 0 2" << 3;
        QTest::newRow("clear starts again at 0") << "a a a c a" << "0 1 2 0" << 1;
        // Removing row 1 leaves three rows, so five rows need two more: the free id 1 is used
        // first, then the new id 4.
        QTest::newRow("setRowCount: free id, then a new one") << "a a a a r1 n5" << "0 1 2 3 1 4" << 5;
        // Three rows are left after the removal. Asking for two changes nothing and hands out no
        // id.
        QTest::newRow("setRowCount never shrinks") << "a a a a r1 n2" << "0 1 2 3" << 3;
        // Clearing keeps the three cells, so the first three ids reuse them and only the fourth
        // row needs a new cell.
        QTest::newRow("setRowCount takes left-over cells first") << "a a a c n4" << "0 1 2 0 1 2 3" << 4;
        QTest::newRow("unknown ids free nothing") << "a a r7 r-1 a" << "0 1 2" << 3;
        // The second removal of 0 must not put it on the free list again, or two rows would share
        // one id. The second add therefore gets 2.
        QTest::newRow("an id freed twice comes back once") << "a a r0 r0 a a" << "0 1 0 2" << 3;
    }
    // Runs the script step by step and collects the ids, then compares them with the expected list
    // and row count.
    void rowIds()
    {
        QFETCH(QString, script);
        QFETCH(QString, handedOut);
        QFETCH(int, rows);

        CRowFixture f;
        CColumn* column = f.addColumn(0);
        f.addColumn(1);
        QStringList ids;
        for (const QString& op : script.split(QLatin1Char(' '))) {
            if (op == QLatin1String("a")) {
                ids << QString::number(f.addRow());
            } else if (op == QLatin1String("c")) {
                f.clear();
            } else if (op.startsWith(QLatin1Char('r'))) {
                f.removeRow(op.mid(1).toInt());
            } else if (op.startsWith(QLatin1Char('n'))) {
                for (const int id : f.setRowCount(op.mid(1).toInt()))
                    ids << QString::number(id);
            }
            // Checked after every step, with the step as the message, so a failure names the
            // operation that broke the bookkeeping and not just the script.
            QVERIFY2(f.consistent(), qPrintable(op));
        }
        QVERIFY(f.idsAgree);
        QCOMPARE(ids.join(QLatin1Char(' ')), handedOut);
        QCOMPARE(column->rowCount(), rows);
    }

    // clear() takes the rows away but keeps their cells for later rows. Such a cell must look new,
    // so text, colour and alignment are set first and have to be gone afterwards.
    void clearReusesTheResetCell()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        for (int i = 0; i < 3; ++i)
            f.addRow();
        column->setItemText(0, QStringLiteral("old"), false);
        column->setItemTextColorKey(0, "clr_table_text_default", false);
        column->setItemTextAlignment(0, AL_LEFT, false);
        f.clear();
        QCOMPARE(column->rowCount(), 0);
        QCOMPARE(f.addRow(), 0);
        // The row count dropped to 0 and is now 1, yet there are still three cells, since id 0
        // went back to its old one.
        QCOMPARE(column->m_rowItems.size(), 3);  // the old cell, not a new one
        const CBaseNormalTablePanelCell* cell = column->getItemCellConst(0);
        QCOMPARE(cell->dataType(), QVariant::Invalid);
        QVERIFY(!cell->m_pTextColor);
        QCOMPARE(cell->m_nAlign, int(AL_CENTER));
        QCOMPARE(column->itemText(0), QString());
        QVERIFY(f.consistent());
    }

    // A row id handed out again starts like a new row: nothing of the row
    // that had it before shows or sorts.
    void aReusedIdStartsLikeANewRow_data()
    {
        QTest::addColumn<QString>("reuse");
        QTest::newRow("removed, then added") << "remove";
        QTest::newRow("cleared, then added") << "clear";
        QTest::newRow("cleared, then counted") << "count";
    }
    // Marks row 1 with a number format, sort key, tag and disabled state, frees it in one of three
    // ways and checks that the next owner of the id inherits none of them.
    void aReusedIdStartsLikeANewRow()
    {
        QFETCH(QString, reuse);
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        column->setColumnShowIcon(true);
        f.addRow();
        // The second row is used, so row 0 stays as an untouched cell to compare with at the end.
        const int id = f.addRow();
        column->setItemInt(id, 1234567, Flags(tavvik::FNF_THOUSANDS), false);
        QCOMPARE(column->itemText(id), QStringLiteral("1,234,567"));
        column->setCompareData(id, 9.0);
        column->setItemTextSpecialTagImg(id, QStringLiteral("img_tag"), QStringLiteral("tag"), false);
        column->setItemEnabled(id, false);

        int again = -1;
        if (reuse == QLatin1String("remove")) {
            f.removeRow(id);
            again = f.addRow();
        } else {
            f.clear();
            if (reuse == QLatin1String("clear")) {
                f.addRow();
                again = f.addRow();
            } else {
                // After the clear both rows are handed out anew as 0 and 1, so the second entry is
                // the id being reused.
                again = f.setRowCount(2).at(1);
            }
        }
        QCOMPARE(again, id);
        // Number formats add up from call to call, so a thousands flag left by the old row would
        // turn this text into "1,234,567" again.
        column->setItemInt(id, 1234567, Flags(), false);
        QCOMPARE(column->itemText(id), QStringLiteral("1234567"));
        const CBaseNormalTablePanelCell* cell = column->getItemCellConst(id);
        QCOMPARE(cell->dataFlag(), Flags());
        QCOMPARE(cell->getCompareData(), DBL_MAX);
        QVERIFY(cell->m_qsTagImage.isEmpty());
        QVERIFY(cell->m_qsTagText.isEmpty());
        QVERIFY(cell->isEnabled());

        // It sorts by its value, as the untouched row 0 does.
        column->setItemInt(0, 1, Flags(), false);
        // Without a sort key on either side the values decide, and 1234567 comes after 1.
        QVERIFY(cell->compare(*column->getItemCellConst(0)) > 0);
    }

    // A column's unit holds for every row, whenever it was added.
    void unitHoldsForRowsAddedLater_data()
    {
        QTest::addColumn<QString>("later");
        QTest::newRow("new cell") << "add";
        QTest::newRow("reused cell") << "reuse";
        QTest::newRow("counted cells") << "count";
    }
    // The unit is set while only row 0 exists in the table. Row 1 then arrives as a new cell, a
    // reused cell or through setRowCount(), and has to carry the unit all the same.
    void unitHoldsForRowsAddedLater()
    {
        QFETCH(QString, later);
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        CBaseTableCellPainter painter;
        column->setCellPainter(&painter);
        f.addRow();
        if (later == QLatin1String("reuse")) {
            // Adding row 1 and removing it leaves a free cell, so the row added after the unit is
            // set takes that one.
            f.addRow();
            f.removeRow(1);
        }
        column->setColUnitText(QStringLiteral("元"));
        // One row exists, so setRowCount(2) hands out a single id. All three ways lead to id 1.
        const int id = later == QLatin1String("count") ? f.setRowCount(2).at(0) : f.addRow();
        QCOMPARE(id, 1);
        for (int row = 0; row < 2; ++row)
            column->setItemText(row, QStringLiteral("12"), false);
        QCOMPARE(column->itemText(id), QStringLiteral("12元"));
        QCOMPARE(column->getItemCellConst(id)->unitText(), QStringLiteral("元"));

        // Drawn alike: row 1 shows the unit as row 0 does.
        const QImage image = column->grab().toImage();
        const QRect first = column->cellRect(0);
        const QRect second = column->cellRect(1);
        // Both rows hold the same text, so their pictures match only if both draw the unit.
        QCOMPARE(image.copy(second), image.copy(first));
        column->setColUnitText(QString());
        const QImage plain = column->grab().toImage();
        // Without the unit the picture changes. This shows that the unit was visible and that the
        // comparison above was not between two rows lacking it.
        QVERIFY(plain.copy(first) != image.copy(first));
    }

    // Two hundred further rows make the column's cell storage grow several times, and the first
    // cell has to come through with text, sort key, unit and font.
    void cellsKeepTheirLookWhenTheColumnGrows()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        const int id = f.addRow();
        column->setItemText(id, QStringLiteral("kept"), false);
        column->setCompareData(id, 3.5);
        column->setColUnitText(QStringLiteral("元"));
        QFont font(QStringLiteral("Sans"), 17);
        column->setItemTextFont(id, font, false);
        // A cell refers to its font by pointer. The pointer is kept here, because comparing equal
        // fonts would not show that the cell still refers to the same one.
        const QFont* registered = column->getItemCellConst(id)->m_pFont;

        for (int i = 0; i < 200; ++i)
            f.addRow();
        // The cell is looked up again after the growth, because a pointer into a vector does not
        // survive reallocation.
        const CBaseNormalTablePanelCell* cell = column->getItemCellConst(id);
        QCOMPARE(cell->getText(), QStringLiteral("kept"));
        QCOMPARE(cell->getCompareData(), 3.5);
        QCOMPARE(cell->unitText(), QStringLiteral("元"));
        QCOMPARE(cell->m_pFont, registered);
    }

    // Between addRowBegin() and addRowEnd() a row has an id but no place in the order. For that
    // time the display index 0x40000000 stands for it, in both directions of the lookup.
    void pendingRow()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        f.addRow();
        // No row pending: the pending id -1 is no row.
        QCOMPARE(column->rowIndex(-1), -1);
        // With no row pending, the special index leads to no row either.
        QCOMPARE(column->rowID(0x40000000), -1);

        const int id = f.addRowBegin();
        QCOMPARE(id, 1);
        QCOMPARE(column->rowIndex(id), 0x40000000);
        QCOMPARE(column->rowID(0x40000000), id);
        // The pending row already counts as a row, although it has no place yet.
        QCOMPARE(column->rowCount(), 2);
        QVERIFY(f.consistent());
        f.addRowEnd();
        // Once placed, the row has its ordinary index 1, and the pending index no longer refers to
        // it.
        QCOMPARE(column->rowIndex(id), 1);
        QCOMPARE(column->rowIndex(-1), -1);
        QVERIFY(f.consistent());
    }

    // --- bad input ---

    void badIds_data()
    {
        QTest::addColumn<int>("id");
        QTest::newRow("-1") << -1;
        // The rows have the ids 0 to 2, so 3 is the first one outside.
        QTest::newRow("one past the cells") << 3;
        QTest::newRow("INT_MAX") << INT_MAX;
        QTest::newRow("INT_MIN") << INT_MIN;
    }
    // Calls every setter with an id that has no cell, then checks that the three real rows are
    // unchanged and that each getter gives its "nothing there" answer.
    void badIds()
    {
        QFETCH(int, id);
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        for (int i = 0; i < 3; ++i) {
            f.addRow();
            column->setItemText(i, QStringLiteral("v%1").arg(i), false);
        }
        QWidget* widget = new QWidget;
        // The column must not take a widget for a row that does not exist, so the test still has
        // to delete it. The guard makes that possible without touching a widget that is already
        // gone.
        QPointer<QWidget> guard(widget);

        column->setItemInt(id, 1, Flags(), true);
        column->setItemLonglong(id, 1, Flags(), true);
        column->setItemDouble(id, 1.5, 2, Flags(), true);
        column->setItemPriceDouble(id, 1.5, 0.01, true);
        column->setItemText(id, QStringLiteral("x"), true);
        column->setItemPercentageColumn(id, QStringLiteral("1%"), 2, Flags(), true);
        column->setItemBackgroundColorKey(id, "clr_table_background", true);
        column->setItemTextColorKey(id, "clr_text_default", true);
        column->setItemTextAlignment(id, AL_LEFT, true);
        column->setItemTextFont(id, QFont(), true);
        column->setItemTextFontKey(id, "fnt_table_text_default", true);
        column->setItemTextSpecialTagImg(id, QStringLiteral("img"), QStringLiteral("t"), true);
        column->setItemEditable(id, true);
        column->setItemEnabled(id, false);
        column->setCompareData(id, 1.0);
        column->setItemWidget(id, widget, AL_CENTER, true);
        column->removeRow(id);
        column->startEditItem(id);

        for (int i = 0; i < 3; ++i)
            QCOMPARE(column->itemText(i), QStringLiteral("v%1").arg(i));
        QCOMPARE(column->widgetCount(), 0);
        QVERIFY(!column->isEditing());
        // For a bad id the numeric getters return the same maxima as for a cell without a value,
        // so callers need only one check.
        QCOMPARE(column->itemInt(id), INT_MAX);
        QCOMPARE(column->itemLonglong(id), LLONG_MAX);
        QCOMPARE(column->itemDouble(id), DBL_MAX);
        QCOMPARE(column->itemText(id), QString());
        QCOMPARE(column->itemType(id), QVariant::Invalid);
        QCOMPARE(column->itemFlag(id).toInt(), 0);
        QVERIFY(!column->getItemCell(id));
        QVERIFY(!column->itemWidget(id));
        QCOMPARE(column->getItemMinSize(id), QSize(0, 0));
        QCOMPARE(column->rowIndex(id), -1);
        // rowID() takes a display index, not an id. None of the four tested values is a valid
        // index, so -1 is expected each time.
        QCOMPARE(column->rowID(id), id >= 0 && id < 3 ? id : -1);
        QVERIFY(f.consistent());
        // If the widget is already gone, the guard is null and deleting it does nothing.
        delete guard.data();
    }

    // Each row gets a value of another type, and each value has to come back through the getter of
    // its type, along with that type.
    void getters()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        for (int i = 0; i < 4; ++i)
            f.addRow();
        column->setItemInt(0, 42, Flags(), false);
        column->setItemLonglong(1, 1LL << 40, Flags(), false);
        column->setItemDouble(2, 2.5, 2, Flags(), false);
        column->setItemText(3, QStringLiteral("abc"), false);
        column->setColUnitText(QStringLiteral("元"));

        QCOMPARE(column->itemInt(0), 42);
        QCOMPARE(column->itemType(0), QVariant::Int);
        QCOMPARE(column->itemLonglong(1), 1LL << 40);
        QCOMPARE(column->itemType(1), QVariant::LongLong);
        QCOMPARE(column->itemDouble(2), 2.5);
        // The mask drops the flag bits and leaves the number of decimals.
        QCOMPARE(column->itemFlag(2).toInt() & 0xFFFF, 2);
        QCOMPARE(column->itemText(3), QStringLiteral("abc元"));
        QCOMPARE(column->itemInt(3), INT_MAX);  // text that is no number
        // The unit is added once, by itemText; the base's unit stays empty.
        QCOMPARE(column->getColUnit(), QString());

        auto* delegate = new NormalTest::CProbeDelegate;
        column->setWidgetDelegate(delegate);
        // With a delegate set, the row's text comes from the delegate and no longer from the cell,
        // so the stored "abc" and the unit do not appear.
        QCOMPARE(column->itemText(3), QStringLiteral("d3"));
        f.clear();
        // Clearing the column has to reach the delegate too, and only once.
        QCOMPARE(delegate->clears, 1);
    }

    // --- flash ---

    void flashKinds_data()
    {
        QTest::addColumn<bool>("highlight");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QColor>("background");  // invalid: none
        QTest::addColumn<bool>("border");
        QTest::newRow("rise") << false << "10" << "11" << kRise << false;
        QTest::newRow("fall") << false << "10" << "9" << kFall << false;
        QTest::newRow("text change") << false << "a" << "b" << kPlain << false;
        QTest::newRow("no change") << false << "10" << "10" << QColor() << false;
        // The empty string leaves the cell unset, so 10 is its first value and nothing flashes.
        QTest::newRow("first value") << false << "" << "10" << QColor() << false;
        QTest::newRow("highlight rise") << true << "10" << "11" << QColor() << true;
        QTest::newRow("highlight fall") << true << "10" << "9" << QColor() << true;
        // A text change has no direction. In highlight mode it therefore shows neither a border
        // nor a background.
        QTest::newRow("highlight text change") << true << "a" << "b" << QColor() << false;
    }
    // Sets two values in a row and checks which flash the second one leaves on the cell: a
    // background in normal mode, a border with a text colour in highlight mode.
    void flashKinds()
    {
        QFETCH(bool, highlight);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QColor, background);
        QFETCH(bool, border);

        CRowFixture f;
        CColumn* column = f.addColumn(0);
        column->setFlashChange(true);
        if (highlight)
            column->setFlashOnlyUpdateBorderAndText();
        const int id = f.addRow();
        // Numbers go in as ints and everything else as text, so one pair of strings can describe
        // both rises and text changes. An empty string sets nothing.
        auto set = [&](const QString& v) {
            bool number = false;
            const int n = v.toInt(&number);
            if (number)
                column->setItemInt(id, n, Flags(), false);
            else if (!v.isEmpty())
                column->setItemText(id, v, false);
        };
        set(first);
        set(second);
        const CBaseNormalTablePanelCell* cell = column->getItemCellConst(id);
        // No flash is a null pointer. It is turned into an invalid QColor, which is how the table
        // writes "none".
        QCOMPARE(cell->m_pUpdateBgColor ? *cell->m_pUpdateBgColor : QColor(), background);
        QCOMPARE(cell->m_pBorderColor != nullptr, border);
        // The border and the flash text colour come together, so one expected value covers both.
        QCOMPARE(cell->m_pFlashTextColor != nullptr, border);
        if (border)
            QCOMPARE(*cell->m_pBorderColor, kHighlight);
    }

    void flashLastsHalfASecondToThreeQuarters_data()
    {
        // The timer ticks every 250 ms, while a value may change at any moment between two ticks.
        // The phase is that distance.
        QTest::addColumn<double>("phase");  // change time after the last tick
        QTest::newRow("on a tick") << 0.0;
        QTest::newRow("just after a tick") << 1.0;
        QTest::newRow("between ticks") << 125.0;
        QTest::newRow("just before a tick") << 249.0;
    }
    // The flash can only end on a tick, so its length depends on when the change came. A change at
    // 10001 has to end between 10501 and 10751, which only the tick at 10750 meets, after 749 ms.
    // A change at 10249 ends on the same tick after 501 ms.
    void flashLastsHalfASecondToThreeQuarters()
    {
        QFETCH(double, phase);
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        CBaseTableCellPainter painter;
        column->setCellPainter(&painter);
        column->setFlashChange(true);
        const int id = f.addRow();
        column->setItemInt(id, 10, Flags(), false);

        const double firstTick = 10000.0;
        const double changed = firstTick + phase;
        m_now = changed;
        // The old value is an int and the new one a double. Going from 10 to 11.0 still counts as
        // a rise.
        column->setItemDouble(id, 11.0, 2, Flags(), false);
        const QPoint inCell = column->cellRect(0).center();
        QCOMPARE(column->grab().toImage().pixelColor(inCell), kRise);

        double ended = -1;
        // Stops at the first tick that leaves the cell without a flash colour. If none does within
        // two seconds, ended stays -1 and the check below fails.
        for (double tick = firstTick + 250.0; tick < firstTick + 2000.0 && ended < 0; tick += 250.0) {
            m_now = tick;
            column->onTimer(tick);
            if (!column->getItemCellConst(id)->m_pUpdateBgColor)
                ended = tick;
        }
        QVERIFY(ended > 0);
        QVERIFY2(ended - changed >= 500.0 && ended - changed <= 750.0, qPrintable(QString::number(ended - changed)));
        // The colour must also be gone from the picture, not only from the cell's field.
        QVERIFY(column->grab().toImage().pixelColor(inCell) != kRise);
    }

    // In highlight mode a rise draws an outline and leaves the background alone. The corner pixel
    // shows the outline and the centre pixel shows the background.
    void highlightDrawsBorderUntilATextChange()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        CBaseTableCellPainter painter;
        column->setCellPainter(&painter);
        column->setFlashChange(true);
        column->setFlashOnlyUpdateBorderAndText();
        const int id = f.addRow();
        column->setItemInt(id, 10, Flags(), false);
        column->setItemInt(id, 12, Flags(), false);

        const QRect cell = column->cellRect(0);
        const QImage flashing = column->grab().toImage();
        QCOMPARE(flashing.pixelColor(cell.topLeft()), kHighlight);
        QVERIFY(flashing.pixelColor(cell.center()) != kRise);  // no background flash

        // Going from 12 to a word is a change without direction, which takes the border of the
        // earlier rise away at once, with no timer tick.
        column->setItemText(id, QStringLiteral("other"), false);
        QVERIFY(column->grab().toImage().pixelColor(cell.topLeft()) != kHighlight);
    }

    // Percentage cells flash on a change even when the column's flash is switched off.
    void percentageFlashesWithColumnFlashOff()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        QVERIFY(!column->flashChange());
        const int a = f.addRow();
        const int b = f.addRow();
        column->setItemPercentageColumn(a, QStringLiteral("1.00%"), 2, Flags(), false);
        column->setItemPercentageColumn(a, QStringLiteral("2.00%"), 2, Flags(), false);
        // Row b gets the same two strings through the ordinary text setter and serves as the
        // counterpart that must not flash.
        column->setItemText(b, QStringLiteral("1.00%"), false);
        column->setItemText(b, QStringLiteral("2.00%"), false);
        QVERIFY(column->getItemCellConst(a)->m_pUpdateBgColor);
        // The percentage arrives as a string, so going from 1% to 2% is a text change and flashes
        // in the plain colour, not in the rise colour.
        QCOMPARE(*column->getItemCellConst(a)->m_pUpdateBgColor, kPlain);
        QVERIFY(!column->getItemCellConst(b)->m_pUpdateBgColor);
    }

    // --- painting ---

    void paintsOnlyTheRowsInView()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        NormalTest::CRecordingPainter painter;
        column->setCellPainter(&painter);
        QCOMPARE(f.setRowCount(100000).size(), 100000);
        // A row takes 21 pixels, 20 for the cell and 1 for the split line. This scrolls 60000 rows
        // down and 7 pixels into the next one.
        column->setVerticalPosition(21 * 60000 + 7);
        const int start = column->getStartRowIndex();
        const int bound = column->getEndRowIndexBound();
        QVERIFY(start >= 60000 && bound < 60000 + 30);

        column->grab();
        // The end bound is itself a painted row, hence the plus one. With 100000 rows, painting
        // all of them would show up here at once.
        QCOMPARE(painter.calls.size(), bound - start + 1);
        for (int i = 0; i < painter.calls.size(); ++i)
            QCOMPARE(painter.calls.at(i).row, start + i);
    }

    // The delegate is asked to paint by row id, not by display index. Removing row 1 and
    // reordering makes the two differ for the rows on screen.
    void delegatePaintsByRowID()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        CBaseTableCellPainter painter;
        column->setCellPainter(&painter);
        auto* delegate = new NormalTest::CProbeDelegate;
        column->setWidgetDelegate(delegate);
        for (int i = 0; i < 4; ++i)
            f.addRow();
        f.removeRow(1);
        f.reorder({3, 0, 2});

        column->grab();
        const int bound = column->getEndRowIndexBound();
        QVERIFY(bound > 3);  // empty rows fill the view
        QStringList expected = {QStringLiteral("3"), QStringLiteral("0"), QStringLiteral("2")};
        // The view is taller than three rows, and the empty rows below them are painted too, each
        // with the id -1.
        while (expected.size() < bound + 1)
            expected << QStringLiteral("-1");
        QCOMPARE(delegate->paintedKeys, expected);
    }

    void everySelectedRowIsDrawnSelected_data()
    {
        QTest::addColumn<QList<int>>("selected");  // row ids, each selected by Ctrl
        QTest::newRow("first and last") << QList<int>{0, 2};
        QTest::newRow("two adjacent") << QList<int>{1, 2};
        QTest::newRow("all three") << QList<int>{0, 1, 2};
        QTest::newRow("one") << QList<int>{1};
    }
    // Selects rows one by one with Ctrl and checks in the picture that exactly those rows have the
    // selection colour.
    void everySelectedRowIsDrawnSelected()
    {
        QFETCH(QList<int>, selected);
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        CBaseTableCellPainter painter;
        column->setCellPainter(&painter);
        for (int i = 0; i < 3; ++i) {
            f.addRow();
            column->setItemText(i, QStringLiteral("row"), false);
        }
        // Toggling adds each row to the selection and keeps the earlier ones, so gaps such as rows
        // 0 and 2 are possible.
        for (const int id : selected)
            column->toggleRowSelectedByCtrl(id);
        // A std::set runs in ascending order and the lists in the table are ascending too, so they
        // can be compared directly.
        const std::set<int> rows = column->selectedRows();
        QCOMPARE(QList<int>(rows.begin(), rows.end()), selected);

        const QImage image = column->grab().toImage();
        for (int id = 0; id < 3; ++id) {
            const QPoint probe(column->width() / 2, column->cellRect(column->rowIndex(id)).center().y());
            QCOMPARE(image.pixelColor(probe) == kSelection, selected.contains(id));
        }
    }

    // --- cell widgets ---

    void widgetPlacement_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<QString>("place");  // expected edges against the inner cell rectangle
        // For widgets 0x1 is left, 0x2 right, 0x20 top and 0x40 bottom, while 0x1000 and 0x2000
        // stretch the widget across and down. Cell text reads 0x20 the other way round.
        QTest::newRow("fill across, top") << (0x1000 | 0x20) << "spans-top";
        QTest::newRow("right, top (0x22)") << 0x22 << "right-top";
        QTest::newRow("centred") << 0x84 << "centre";
        QTest::newRow("left, bottom") << 0x41 << "left-bottom";
        QTest::newRow("left, fill down") << (0x2000 | 0x1) << "left-spans-down";
    }
    // Places a 30 by 10 widget in the second row and compares its geometry with the inner cell
    // rectangle, then moves the row and checks that the widget went along.
    void widgetPlacement()
    {
        QFETCH(int, align);
        QFETCH(QString, place);
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        column->setItemHeight(24);
        f.addRow();
        const int id = f.addRow();
        auto* widget = new QWidget;
        // The widget keeps this size unless a fill flag stretches it, and then only in that
        // direction.
        widget->resize(30, 10);
        column->setItemWidget(id, widget, EAligns(align), true);
        // The column becomes the widget's parent, so the geometry below is in the column's own
        // coordinates.
        QCOMPARE(widget->parentWidget(), static_cast<QWidget*>(column));
        QVERIFY(!widget->isHidden());
        QCOMPARE(column->widgetCount(), 1);

        const QRect r = column->cellRectInner_byIndex(1);
        const QRect g = widget->geometry();
        if (place == QLatin1String("spans-top")) {
            QCOMPARE(g, QRect(r.left(), r.top(), r.width(), 10));
        } else if (place == QLatin1String("right-top")) {
            // QRect::right() is the last pixel inside the rectangle, so a width of 30 that ends
            // there starts at right - 29. The bottom case subtracts 9 from a height of 10 for the
            // same reason.
            QCOMPARE(g, QRect(r.right() - 29, r.top(), 30, 10));
        } else if (place == QLatin1String("centre")) {
            QCOMPARE(g, QRect(r.left() + (r.width() - 30) / 2, r.top() + (r.height() - 10) / 2, 30, 10));
        } else if (place == QLatin1String("left-bottom")) {
            QCOMPARE(g, QRect(r.left(), r.bottom() - 9, 30, 10));
        } else {
            QCOMPARE(g, QRect(r.left(), r.top(), 30, r.height()));
        }

        // Re-ordering the rows moves the widget with its row.
        f.reorder({id, 0});
        // The row is now first. The widget must have the same distance from the top of its new
        // rectangle as it had from the old one.
        QCOMPARE(widget->geometry().top() - column->cellRectInner_byIndex(0).top(), g.top() - r.top());
    }

    // The value 0x22 means right and bottom for a cell's text but right and top for a cell's
    // widget. Merging the two readings would move one of them.
    void textAndWidgetRead0x22Differently()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        column->setItemHeight(40);
        CBaseTableCellPainter painter;
        column->setCellPainter(&painter);
        lumaret()->setColor(QStringLiteral("clr_text_default"), Qt::black);
        const int text = f.addRow();
        const int widgetRow = f.addRow();
        column->setItemText(text, QStringLiteral("88"), false);
        column->setItemTextAlignment(text, EAligns(0x22), false);
        column->setItemBackgroundColorKey(text, "clr_test_white", false);
        lumaret()->setColor(QStringLiteral("clr_test_white"), Qt::white);
        column->setItemBackgroundColorKey(text, "clr_test_white", false);

        const QRect cell = column->cellRect(0);
        const QImage image = column->grab().toImage();
        QRect ink;
        // The cell's outermost pixels are left out, so lines along its edge are not taken for
        // text.
        for (int y = cell.top() + 1; y < cell.bottom(); ++y) {
            for (int x = cell.left() + 1; x < cell.right(); ++x) {
                // The text is black on white, so dark pixels are glyphs, and the pale ones at
                // their edges are skipped.
                if (image.pixelColor(x, y).lightness() < 100)
                    ink |= QRect(x, y, 1, 1);
            }
        }
        QVERIFY(!ink.isNull());
        QVERIFY2(ink.center().y() > cell.center().y(), "text at the bottom");
        QVERIFY2(ink.center().x() > cell.center().x(), "text at the right");

        auto* widget = new QWidget;
        widget->resize(20, 10);
        column->setItemWidget(widgetRow, widget, EAligns(0x22), true);
        const QRect inner = column->cellRectInner_byIndex(1);
        QCOMPARE(widget->geometry().topRight(), inner.topRight());
    }

    // Setting the widget a cell already holds must only apply the new alignment. The delete
    // argument is true, so treating it as a replacement would destroy the widget that is being
    // set.
    void sameWidgetIsOnlyRealigned()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        const int id = f.addRow();
        auto* widget = new QWidget;
        widget->resize(30, 10);
        QPointer<QWidget> guard(widget);
        column->setItemWidget(id, widget, AL_CENTER, true);
        column->setItemWidget(id, widget, EAligns(0x22), true);
        // Delivers any pending deletion first, since a widget that was wrongly queued would
        // otherwise still look alive.
        flushDeletes();
        QVERIFY(guard);
        QVERIFY(!widget->isHidden());
        QCOMPARE(column->itemWidget(id), widget);
        QCOMPARE(column->widgetCount(), 1);
        QCOMPARE(widget->geometry().topRight(), column->cellRectInner_byIndex(0).topRight());
        QVERIFY(f.consistent());
    }

    void widgetLeavingACell_data()
    {
        // With it the column deletes a widget that leaves its cell. Without it the widget is
        // handed back to the host.
        QTest::addColumn<bool>("autoDelete");  // also the deleteOld argument of a replacement
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<bool>("stillInCell");
        // Only a replacement leaves a widget in the column, the new one, so only those rows expect
        // 1.
        QTest::addColumn<int>("widgets");
        QTest::newRow("remove") << true << "remove" << true << false << 0;
        QTest::newRow("remove, reuse") << true << "remove add" << true << false << 0;
        QTest::newRow("clear") << true << "clear" << true << false << 0;
        QTest::newRow("clear, reuse") << true << "clear add" << true << false << 0;
        QTest::newRow("replace") << true << "replace" << true << false << 1;
        QTest::newRow("take out") << true << "null" << true << false << 0;
        QTest::newRow("kept: remove") << false << "remove" << false << false << 0;
        QTest::newRow("kept: remove, reuse") << false << "remove add" << false << false << 0;
        QTest::newRow("kept: clear") << false << "clear" << false << false << 0;
        QTest::newRow("kept: clear, reuse") << false << "clear add" << false << false << 0;
        QTest::newRow("kept: replace") << false << "replace" << false << false << 1;
        QTest::newRow("kept: take out") << false << "null" << false << false << 0;
    }
    // Puts a widget into row 0, lets it leave by the steps in path, and checks its fate, the
    // column's widget count and the bookkeeping.
    void widgetLeavingACell()
    {
        QFETCH(bool, autoDelete);
        QFETCH(QString, path);
        QFETCH(bool, deleted);
        QFETCH(bool, stillInCell);
        QFETCH(int, widgets);

        CRowFixture f;
        CColumn* column = f.addColumn(0);
        column->setAutoDeleteWidget(autoDelete);
        const int id = f.addRow();
        f.addRow();
        auto* widget = new QWidget;
        QPointer<QWidget> guard(widget);
        column->setItemWidget(id, widget, AL_CENTER, true);
        // The steps run in order. "add" after "remove" or "clear" gets the same id back, which
        // shows that the reused cell does not bring the old widget with it.
        for (const QString& op : path.split(QLatin1Char(' '))) {
            if (op == QLatin1String("remove"))
                f.removeRow(id);
            else if (op == QLatin1String("add"))
                QCOMPARE(f.addRow(), id);
            else if (op == QLatin1String("clear"))
                f.clear();
            else if (op == QLatin1String("replace"))
                column->setItemWidget(id, new QWidget, AL_CENTER, autoDelete);
            else if (op == QLatin1String("null"))
                column->setItemWidget(id, nullptr, AL_CENTER, autoDelete);
        }
        flushDeletes();
        // The guard is null only if the widget was really destroyed, so this tells deleted widgets
        // from kept ones.
        QCOMPARE(guard.isNull(), deleted);
        if (guard)
            QVERIFY(guard->isHidden());
        QCOMPARE(column->itemWidget(id) == widget, stillInCell);
        QCOMPARE(column->widgetCount(), widgets);
        QVERIFY(f.consistent());
        // A widget kept for the host is handed back to it, without a parent.
        if (guard && !stillInCell) {
            // With no parent left, nothing else would delete the widget, so the test does it.
            QVERIFY(!guard->parent());
            delete guard.data();
        }
    }

    // A pending row has no rectangle, so its widget is taken into the cell but not moved until
    // addRowEnd() gives the row a place.
    void widgetOfAPendingRowWaitsForItsPlace()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        f.addRow();
        const int id = f.addRowBegin();
        auto* widget = new QWidget;
        widget->setGeometry(3, 4, 30, 10);
        column->setItemWidget(id, widget, EAligns(0x21), true);
        QCOMPARE(widget->geometry(), QRect(3, 4, 30, 10));  // no rectangle for an unplaced row
        f.addRowEnd();
        // 0x21 is left and top for a widget, so its corner meets the corner of the inner rectangle
        // of the row, now at index 1.
        QCOMPARE(widget->geometry().topLeft(), column->cellRectInner_byIndex(1).topLeft());
    }

    // --- tip and sizes ---

    void tip_data()
    {
        QTest::addColumn<bool>("cellTipFlag");
        QTest::addColumn<bool>("longText");
        QTest::addColumn<QString>("where");
        QTest::addColumn<bool>("shown");
        QTest::newRow("cut-off text") << true << true << "middle" << true;
        QTest::newRow("text that fits") << true << false << "middle" << false;
        QTest::newRow("without the flag") << false << true << "middle" << false;
        QTest::newRow("top half row") << true << true << "top" << false;
        QTest::newRow("bottom half row") << true << true << "bottom" << false;
        QTest::newRow("row below the rows") << true << true << "past" << false;
    }
    // The tip appears only if the flag is set, the text is too long for its cell, and the mouse is
    // over a row that is completely in view. Each data row but the first breaks one of these
    // conditions.
    void tip()
    {
        QFETCH(bool, cellTipFlag);
        QFETCH(bool, longText);
        QFETCH(QString, where);
        QFETCH(bool, shown);

        CRowFixture f;
        CColumn* column = f.addColumn(0);
        // The flag is set or cleared explicitly, so the test does not depend on whether the
        // defaults contain it.
        column->setFlag(cellTipFlag ? EBaseTableFlags(BTF_DEFAULT | BTF_CELL_TIP) : EBaseTableFlags(BTF_DEFAULT & ~BTF_CELL_TIP));
        // Forty rows need 840 pixels and overfill the view. Three rows leave empty space, where
        // the "past" case points.
        const int rows = where == QLatin1String("past") ? 3 : 40;
        for (int i = 0; i < rows; ++i) {
            f.addRow();
            column->setItemText(i, longText ? QString(60, QLatin1Char('W')) : QStringLiteral("1"), false);
        }
        // Rows are 20 high with a 1 px split line: row i starts at 1 + 21 i.
        column->resize(column->width(), 385);
        int y = column->cellRect(5).center().y();
        if (where == QLatin1String("top")) {
            // Row 0 lies at 1 to 20, so scrolling by 12 leaves it at -11 to 8. The mouse at 3 is
            // on its visible part.
            column->setVerticalPosition(12);  // row 0 keeps 9 px in view
            y = 3;
        } else if (where == QLatin1String("bottom")) {
            // Row 18 starts at 1 + 21 * 18 = 379 and the view ends at 384, so only its first 6
            // pixels can be hit.
            y = 382;  // row 18 shows its top 6 px
        } else if (where == QLatin1String("past")) {
            // Only indexes 0 to 2 have rows, so index 4 is a place on the column without a row.
            y = column->cellRect(4).center().y();
        }
        f.host.show();
        moveMouse(column, y);
        QCOMPARE(column->tipWidget()->isVisible(), shown);
        // Hidden again, so that no tip is left open when the next data row starts.
        column->tipWidget()->hide();
    }

    // A cell without a value needs no space, even in a column with a unit. With a value the unit
    // counts towards the width.
    void minimumSizes()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        column->setColUnitText(QStringLiteral("元"));
        const int empty = f.addRow();
        const int text = f.addRow();
        column->setItemText(text, QStringLiteral("12"), false);
        QCOMPARE(column->getItemMinSize(empty), QSize(0, 0));
        const QSize withUnit = column->getItemMinSize(text);
        column->setColUnitText(QString());
        QVERIFY(withUnit.width() > column->getItemMinSize(text).width());
        QVERIFY(withUnit.height() > 0);
    }

    // --- selection ---

    void removedRowsLeaveTheSelection_data()
    {
        QTest::addColumn<QString>("select");  // s<id> plain, c<id> Ctrl, x<id> Shift
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("selectedAfter");
        QTest::addColumn<int>("anchorAfter");
        // The row last toggled with Ctrl becomes the anchor, so removing row 0 leaves the anchor
        // on 2.
        QTest::newRow("Ctrl row") << "s0 c2" << 0 << "2" << 2;
        QTest::newRow("the anchor") << "s0 c2" << 2 << "0" << -1;
        // Shift selects rows 1 to 3 from the anchor 1. Without the anchor the other two rows stay
        // selected, and the anchor becomes -1.
        QTest::newRow("anchor of a Shift range") << "s1 x3" << 1 << "2 3" << -1;
        QTest::newRow("inside a Shift range") << "s1 x3" << 2 << "1 3" << 1;
        QTest::newRow("plain selection") << "s2" << 2 << "" << -1;
    }
    // Removing a row takes its id out of the selection and, if it was the anchor, clears the
    // anchor. Ids are handed out again, so a leftover entry would select a new row.
    void removedRowsLeaveTheSelection()
    {
        QFETCH(QString, select);
        QFETCH(int, removed);
        QFETCH(QString, selectedAfter);
        QFETCH(int, anchorAfter);

        CRowFixture f;
        CColumn* column = f.addColumn(0);
        for (int i = 0; i < 5; ++i)
            f.addRow();
        for (const QString& op : select.split(QLatin1Char(' '))) {
            const int id = op.mid(1).toInt();
            if (op.startsWith(QLatin1Char('s')))
                column->setSelectedRow(id);
            else if (op.startsWith(QLatin1Char('c')))
                column->toggleRowSelectedByCtrl(id);
            else
                column->shiftSelectRowsByShiftEnd(id);
        }
        f.removeRow(removed);
        auto text = [](const std::set<int>& rows) {
            QStringList ids;
            for (const int id : rows)
                ids << QString::number(id);
            return ids.join(QLatin1Char(' '));
        };
        QCOMPARE(text(column->selectedRows()), selectedAfter);
        QCOMPARE(column->anchorRowID(), anchorAfter);
        // The removed id is the only free one, so the next row gets it.
        QCOMPARE(f.addRow(), removed);
        QVERIFY(!column->isRowSelected(removed));  // the reused id comes back unselected
    }

    void relocation_data()
    {
        QTest::addColumn<QList<int>>("values");  // by display index
        QTest::addColumn<int>("index");
        // 0 asks for ascending order and 1 for descending.
        QTest::addColumn<int>("order");
        QTest::addColumn<bool>("relocate");
        QTest::newRow("ascending, in order") << QList<int>{1, 2, 3} << 1 << 0 << false;
        // The row holds 5 and its next neighbour 3, so it is too far up. The row below this one
        // tests the other neighbour, with 4 before 2.
        QTest::newRow("ascending, above its next") << QList<int>{1, 5, 3} << 1 << 0 << true;
        QTest::newRow("ascending, below its previous") << QList<int>{4, 2, 5} << 1 << 0 << true;
        QTest::newRow("descending, in order") << QList<int>{3, 2, 1} << 1 << 1 << false;
        QTest::newRow("descending, ascending rows") << QList<int>{1, 2, 3} << 1 << 1 << true;
        QTest::newRow("first row") << QList<int>{1, 2, 3} << 0 << 0 << false;
        // The last row has only a neighbour before it, and 0 after 2 is out of order.
        QTest::newRow("last row out of order") << QList<int>{1, 2, 0} << 2 << 0 << true;
        QTest::newRow("no row") << QList<int>{1, 2, 3} << 7 << 0 << false;
    }
    // Only the row's direct neighbours matter: it has to move when it is out of order with the one
    // before or after it. An index outside the rows never asks for a move.
    void relocation()
    {
        QFETCH(QList<int>, values);
        QFETCH(int, index);
        QFETCH(int, order);
        QFETCH(bool, relocate);
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        for (const int v : values)
            column->setItemInt(f.addRow(), v, Flags(), false);
        QCOMPARE(column->isRowShouldRelocate_byIndex(index, order), relocate);
    }

    // --- delegate and events ---

    void delegateGetsMouseAndRepaintRequests()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        auto* delegate = new NormalTest::CProbeDelegate;
        column->setWidgetDelegate(delegate);
        for (int i = 0; i < 3; ++i)
            f.addRow();
        // After this the first row on screen has the id 2, so the press shows whether the delegate
        // gets the id or the index.
        f.reorder({2, 0, 1});
        QTest::mousePress(column, Qt::LeftButton, Qt::NoModifier, column->cellRect(0).center());
        QCOMPARE(delegate->pressedKeys, QStringList{QStringLiteral("2")});

        // The repaint and cursor requests of the delegate are meant for the column, which deals
        // with them itself.
        delegate->send(EVT_DELEGATE_UPDATE, 0, 0, QString(), nullptr);
        delegate->send(EVT_DELEGATE_SET_CURSOR, 0, Qt::PointingHandCursor, QString(), nullptr);
        QCOMPARE(column->cursor().shape(), Qt::PointingHandCursor);
        // Neither event may travel on to the host, whose counters stay at 0.
        QCOMPARE(f.host.count(EVT_DELEGATE_UPDATE), 0);
        QCOMPARE(f.host.count(EVT_DELEGATE_SET_CURSOR), 0);
    }

    // A setter called with its last argument false only marks the column as dirty. updateContent()
    // then takes the mark away.
    void settersMarkDirtyAndRepaintOnce()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        const int id = f.addRow();
        // Starts from a clean column, so that the mark seen afterwards can only come from the text
        // setter.
        column->updateContent();
        QVERIFY(!column->contentDirty());
        column->setItemText(id, QStringLiteral("x"), false);
        QVERIFY(column->contentDirty());
        column->updateContent();
        QVERIFY(!column->contentDirty());
    }

    // --- width heap ---

    void autoWidthIsOffByDefault()
    {
        // Without automatic width no cell enters the heap, so columns that do not use it do no
        // heap work.
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        column->setItemText(f.addRow(), QStringLiteral("abc"), false);
        QVERIFY(!column->autoWidth());
        QVERIFY(column->widthHeap().empty());
    }

    // After each kind of change the heap's width must equal a fresh scan of the placed rows. The
    // steps cover values, fonts, units, removal, reuse, clearing and rows added by count.
    void autoWidthFollowsTheWidestCell()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        column->setAutoWidth(true);
        // A failed check returns only from this lambda, so the later steps still run and report
        // under their own names.
        auto check = [&](const char* step) {
            QVERIFY2(f.consistent(), step);
            QVERIFY2(column->getAdjustedWidth() == widestPlusMargins(column, f.list), step);
        };
        const int a = f.addRow();
        const int b = f.addRow();
        const int c = f.addRow();
        column->setItemText(a, QStringLiteral("a"), false);
        column->setItemText(b, QStringLiteral("bbbbbbbbbb"), false);
        column->setItemInt(c, 12345, Flags(), false);
        check("values");
        // The widest cell is b, not c, which was set last. A width that simply followed the latest
        // value would fail here.
        QVERIFY(column->getAdjustedWidth() > column->getItemMinSize(c).width() + 2 * kMargin);

        // Narrowing the widest cell is the hard case for a heap, since the old top entry is
        // outdated and the next widest has to take over.
        column->setItemText(b, QStringLiteral("b"), false);
        check("widest narrowed");
        column->setItemTextFont(a, QFont(QStringLiteral("Sans"), 40), false);
        check("font");
        // Row a was the widest because of its 40 point font, so its entry has to leave the heap
        // with the row.
        f.removeRow(a);
        check("widest removed");
        // The reused cell is empty and has a width of 0, so the row's earlier width must not come
        // back with its id.
        QCOMPARE(f.addRow(), a);
        check("reused, empty");
        column->setItemText(a, QStringLiteral("reused and wide"), false);
        check("reused");
        // A unit changes the width of every cell that has a value, so all their entries are
        // outdated at once.
        column->setColUnitText(QStringLiteral("元元元元元元元元"));
        check("unit");

        f.clear();
        QCOMPARE(column->getAdjustedWidth(), 0);  // no rows: the base's scan
        const int again = f.addRow();
        column->setItemText(again, QStringLiteral("xy"), false);
        check("after clear");

        f.setRowCount(4);
        // Ids 0 to 3 get one to four letters, so each row has a different width.
        for (const int id : f.list)
            column->setItemText(id, QString(id + 1, QLatin1Char('m')), false);
        check("rows by setRowCount");
    }

    // The base class measures by a scan that stops at 500, while the heap has no such limit. A
    // widget in the column brings the capped scan back until it is taken out again.
    void autoWidthIsNotCappedUnlessAWidgetIsInTheColumn()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        const int wide = f.addRow();
        const int other = f.addRow();
        column->setItemText(wide, QString(200, QLatin1Char('W')), false);
        QVERIFY(column->getItemMinSize(wide).width() > 500);
        QCOMPARE(column->getAdjustedWidth(), 500);  // the base's capped scan

        // Both rows were added before the switch, so turning it on has to measure the existing
        // cells and not only later ones.
        column->setAutoWidth(true);  // rows already there enter the heap
        QCOMPARE(column->getAdjustedWidth(), widestPlusMargins(column, f.list));
        QVERIFY(column->getAdjustedWidth() > 500);

        // One widget in any row is enough, even though the wide text is in another row.
        column->setItemWidget(other, new QWidget, AL_CENTER, true);
        QCOMPARE(column->getAdjustedWidth(), 500);
        column->setItemWidget(other, nullptr, AL_CENTER, true);
        QVERIFY(column->getAdjustedWidth() > 500);

        // Switching off returns to the capped scan, and the bookkeeping has to agree with an
        // unused heap.
        column->setAutoWidth(false);
        QCOMPARE(column->getAdjustedWidth(), 500);
        QVERIFY(f.consistent());
    }
    // Random row, value, width-switch, widget and selection steps: after
    // each one the column's bookkeeping holds, the heap's width is the
    // widest placed row's, and only placed rows are selected.
    void randomStepsKeepTheColumnConsistent()
    {
        CRowFixture f;
        CColumn* column = f.addColumn(0);
        f.addColumn(1);
        column->setAutoWidth(true);
        // A fixed seed repeats the same steps on every run with the same standard library, so a
        // failing step number can be reached again.
        std::mt19937 random(7);
        // Returns 0 to n - 1, so n has to be at least 1. anyPlaced() therefore needs a row in the
        // list.
        auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
        auto anyPlaced = [&]() { return f.list.at(pick(f.list.size())); };
        for (int step = 0; step < 3000; ++step) {
            // Three of twelve kinds add a row and one removes one, so the table tends to grow.
            // Kinds 5 and 7 usually miss their second draw and then fall through to the selection
            // step at the end.
            const int kind = pick(12);
            QString what;
            // An empty table always gets a row first, so every later branch can pick a placed one.
            if (kind <= 2 || f.list.isEmpty()) {
                what = QStringLiteral("add %1").arg(f.addRow());
            } else if (kind == 3) {
                // Asks for zero to three more rows than there are, which includes the case where
                // nothing is to be added.
                const int count = f.list.size() + pick(4);
                f.setRowCount(count);
                what = QStringLiteral("count %1").arg(count);
            } else if (kind == 4) {
                const int id = anyPlaced();
                f.removeRow(id);
                what = QStringLiteral("remove %1").arg(id);
            } else if (kind == 5 && pick(20) == 0) {
                f.clear();
                what = QStringLiteral("clear");
            } else if (kind == 6) {
                const int id = anyPlaced();
                column->setItemText(id, QString(pick(30), QLatin1Char('w')), false);
                what = QStringLiteral("text %1").arg(id);
            } else if (kind == 7 && pick(10) == 0) {
                // Switching is rare, about one step in 120, so the heap lives through long runs of
                // changes and is also rebuilt now and then.
                column->setAutoWidth(!column->autoWidth());
                what = QStringLiteral("auto width %1").arg(column->autoWidth());
            } else if (kind == 8) {
                QList<int> ids = f.list;
                std::shuffle(ids.begin(), ids.end(), random);
                f.reorder(ids);
                what = QStringLiteral("reorder");
            } else if (kind == 9) {
                const int id = anyPlaced();
                // Half of these steps set a new widget and half take the current one out. A widget
                // that is replaced or taken out is deleted.
                column->setItemWidget(id, pick(2) ? new QWidget : nullptr, AL_CENTER, true);
                what = QStringLiteral("widget %1").arg(id);
            } else {
                const int id = anyPlaced();
                switch (pick(3)) {
                case 0: column->setSelectedRow(id); break;
                case 1: column->toggleRowSelectedByCtrl(id); break;
                default: column->shiftSelectRowsByShiftEnd(id); break;
                }
                what = QStringLiteral("select %1").arg(id);
            }
            // The text is kept in a named QByteArray, because the checks below use its raw pointer
            // as their message.
            const QByteArray where = QStringLiteral("step %1: %2").arg(step).arg(what).toLatin1();
            QVERIFY2(f.idsAgree, where.constData());
            QVERIFY2(f.consistent(), where.constData());
            for (const int id : column->selectedRows())
                QVERIFY2(f.list.contains(id), where.constData());
            // A widget in any placed row makes the column use the capped scan, and then its width
            // need not be the widest row's.
            bool widgets = false;
            for (const int id : qAsConst(f.list))
                widgets = widgets || column->itemWidget(id);
            // An empty table is left out as well: the scan would give the two margins, while the
            // column reports 0.
            if (column->autoWidth() && !widgets && !f.list.isEmpty())
                QVERIFY2(column->getAdjustedWidth() == widestPlusMargins(column, f.list), where.constData());
        }
        // The widgets dropped during the steps are still queued for deletion, and they are
        // destroyed here while the column exists.
        flushDeletes();
    }
};

// The test class has Q_OBJECT and lives in a .cpp file, so its moc output is included below it.
VANTREL_TEST_MAIN(TestBaseNormalTablePanelColumn)
#include "tst_CBaseNormalTablePanelColumn.moc"
