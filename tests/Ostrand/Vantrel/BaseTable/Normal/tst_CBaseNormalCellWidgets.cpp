/*
 * Checks how widgets are put into the cells of a table column: where they land, who owns them and
 * when they leave. A test calls setItemWidget, takeWidget, setVisible or childRemoved, then
 * compares the widget itself with the record in the fixture's rows, since both must tell the same
 * story. Replaced or taken widgets are deleted later or handed back without a parent, so those
 * tests watch them through QPointer and deliver the pending deletes themselves. Most cases end
 * with a consistency check over rows and widgets together.
 */
#include <QPointer>
#include <QWidget>

#include "CBaseNormalCellWidgets_p.h"
#include "CBaseNormalColumnRows_p.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// A column stand-in, 100 px wide: three placed rows, row index i spanning
// y = 20 * i .. 20 * i + 19.
struct Fixture
{
    // The order of these members matters: rows takes pointers to map, list and adding, and widgets
    // takes column and rows, so each has to be built before its user. On the way out widgets goes
    // first, and then column deletes the cell widgets still parented to it.
    CRowIndexMap map;
    QList<int> list;
    int adding = -1;
    CBaseNormalColumnRows rows{&map, &list, &adding};
    QWidget column;
    CBaseNormalCellWidgets widgets{&column, rows,
                                   [](int index, QSize size) { return QRect(0, 20 * index, size.width(), 20); }};

    Fixture()
    {
        column.resize(100, 200);
        // map leads from row id to display index and list from index to id. The index is read from
        // list.size() before the append, so the two agree: the first row gets index 0, the third
        // index 2.
        for (int i = 0; i < 3; ++i) {
            const int id = rows.addRow();
            map.insert(id, list.size());
            list.append(id);
        }
    }
    bool consistent() const { return rows.checkConsistency() && widgets.checkConsistency(); }
};

// The widget starts without a parent. Once setItemWidget has put it under the column, the column
// owns it, so a test deletes it by hand just where it was handed back.
QWidget* sized(int w, int h)
{
    auto* widget = new QWidget;
    widget->resize(w, h);
    return widget;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot whose name ends in _data supplies the rows
// for the slot it is named after.
class TestBaseNormalCellWidgets : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        // Centring halves the spare room: 10 + (100 - 40) / 2 = 40 across and 20 + (30 - 10) / 2 =
        // 30 down. The right edge gives 10 + 100 - 40 = 70, the bottom edge 20 + 30 - 10 = 40.
        QTest::addColumn<QSize>("widget");
        QTest::addColumn<int>("align");
        QTest::addColumn<QRect>("expected");
        // The cell is QRect(10, 20, 100, 30).
        QTest::newRow("centred") << QSize(40, 10) << 0 << QRect(40, 30, 40, 10);
        QTest::newRow("centre bits") << QSize(40, 10) << int(AL_CENTER) << QRect(40, 30, 40, 10);
        QTest::newRow("left") << QSize(40, 10) << 0x1 << QRect(10, 30, 40, 10);
        QTest::newRow("right") << QSize(40, 10) << 0x2 << QRect(70, 30, 40, 10);
        // With both side bits set, left wins.
        QTest::newRow("left before right") << QSize(40, 10) << 0x3 << QRect(10, 30, 40, 10);
        // A fill bit stretches its own direction and leaves the other centred: the width becomes
        // 100 while y stays 30.
        QTest::newRow("wide fill") << QSize(40, 10) << 0x1000 << QRect(10, 30, 100, 10);
        QTest::newRow("top") << QSize(40, 10) << 0x20 << QRect(40, 20, 40, 10);
        QTest::newRow("bottom") << QSize(40, 10) << 0x40 << QRect(40, 40, 40, 10);
        QTest::newRow("high fill") << QSize(40, 10) << 0x2000 << QRect(40, 20, 40, 30);
        QTest::newRow("top right") << QSize(40, 10) << 0x22 << QRect(70, 20, 40, 10);
        QTest::newRow("both fills") << QSize(40, 10) << 0x3000 << QRect(10, 20, 100, 30);
        // An oversized widget is neither shrunk nor clipped. The spare room turns negative, so it
        // sticks out evenly: 10 + (100 - 120) / 2 = 0 and 20 + (30 - 40) / 2 = 15.
        QTest::newRow("larger than the cell") << QSize(120, 40) << 0 << QRect(0, 15, 120, 40);
    }
    void placement()
    {
        QFETCH(QSize, widget);
        QFETCH(int, align);
        QFETCH(QRect, expected);
        QCOMPARE(CBaseNormalCellWidgets::placement(QRect(10, 20, 100, 30), widget, align), expected);
    }

    void aWidgetJoinsItsCell_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QRect>("geometry");
        QTest::newRow("row 0, shown") << 0 << true << QRect(0, 0, 30, 10);
        QTest::newRow("row 2, hidden") << 2 << false << QRect(0, 40, 30, 10);
    }
    void aWidgetJoinsItsCell()
    {
        QFETCH(int, row);
        QFETCH(bool, visible);
        QFETCH(QRect, geometry);
        Fixture f;
        // isVisible is true just when the ancestors are shown as well, so without this the visible
        // row would fail.
        f.column.show();
        QWidget* widget = sized(30, 10);
        f.widgets.setItemWidget(row, widget, EAligns(AL_LEFT | AL_TOP), true, visible, f.column.size());
        QCOMPARE(widget->parentWidget(), &f.column);
        QCOMPARE(widget->isVisible(), visible);
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(f.rows.cell(row).m_pWidget.data(), widget);
        // The cell keeps the alignment as given, left 0x1 plus top 0x20, so that later moves can
        // place the widget again.
        QCOMPARE(f.rows.cell(row).m_nAlign, 0x21);
        QCOMPARE(f.rows.widgetCount(), 1);
        QVERIFY(f.consistent());
    }

    // An index past the end and a negative one are both refused before the widget is touched. It
    // lives on the stack here, so it must not be adopted by the column.
    void noCellNoWidget()
    {
        Fixture f;
        QWidget widget;
        f.widgets.setItemWidget(5, &widget, AL_CENTER, true, true, f.column.size());
        f.widgets.setItemWidget(-1, &widget, AL_CENTER, true, true, f.column.size());
        QVERIFY(!widget.parent());
        QCOMPARE(f.rows.widgetCount(), 0);
    }

    void aWidgetMovesBetweenCells()
    {
        Fixture f;
        QWidget* widget = sized(30, 10);
        f.widgets.setItemWidget(0, widget, AL_CENTER, true, true, f.column.size());
        f.widgets.setItemWidget(2, widget, EAligns(AL_RIGHT), true, true, f.column.size());
        // Joining a new cell has to clear the old one, or two cells would claim one widget and the
        // count would be 2.
        QVERIFY(!f.rows.cell(0).m_pWidget);
        QCOMPARE(f.rows.cell(2).m_pWidget.data(), widget);
        QCOMPARE(f.rows.widgetCount(), 1);
        // Right aligned in row 2: 100 - 30 = 70 across, 40 + (20 - 10) / 2 = 45 down.
        QCOMPARE(widget->geometry(), QRect(70, 45, 30, 10));
        QVERIFY(f.consistent());
    }

    void theSameWidgetIsRealigned()
    {
        Fixture f;
        QWidget* widget = sized(30, 10);
        f.widgets.setItemWidget(1, widget, AL_CENTER, true, true, f.column.size());
        QCOMPARE(widget->geometry(), QRect(35, 25, 30, 10));
        // The delete flag is true here, yet the widget already in the cell must not count as
        // replaced by itself; just its alignment changes, moving x from 35 to 0.
        f.widgets.setItemWidget(1, widget, EAligns(AL_LEFT), true, true, f.column.size());
        QCOMPARE(widget->geometry(), QRect(0, 25, 30, 10));
        QCOMPARE(f.rows.widgetCount(), 1);
        QVERIFY(f.consistent());
    }

    void aReplacedWidgetLeaves_data()
    {
        QTest::addColumn<bool>("deleteOld");
        QTest::newRow("deleted") << true;
        QTest::newRow("handed back") << false;
    }
    void aReplacedWidgetLeaves()
    {
        QFETCH(bool, deleteOld);
        Fixture f;
        f.column.show();
        QPointer<QWidget> old(sized(30, 10));
        f.widgets.setItemWidget(1, old, AL_CENTER, true, true, f.column.size());
        QWidget* next = sized(20, 10);
        f.widgets.setItemWidget(1, next, AL_CENTER, deleteOld, true, f.column.size());
        QCOMPARE(f.rows.cell(1).m_pWidget.data(), next);
        // The old widget is hidden at once but outlives the call in both cases. One due for
        // deletion keeps its parent until then; one handed back loses it immediately.
        QVERIFY(old);
        QVERIFY(old->isHidden());
        QCOMPARE(old->parent() == nullptr, !deleteOld);
        // No event loop runs inside a test, so the deferred deletes have to be delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(old.isNull(), deleteOld);
        // Frees the widget that was handed back; in the other case the QPointer is already null
        // and the delete does nothing.
        delete old;
        QVERIFY(f.consistent());
    }

    void nullEmptiesTheCell()
    {
        Fixture f;
        QPointer<QWidget> widget(sized(30, 10));
        f.widgets.setItemWidget(0, widget, AL_CENTER, true, true, f.column.size());
        f.widgets.setItemWidget(0, nullptr, AL_CENTER, false, true, f.column.size());
        QVERIFY(!f.rows.cell(0).m_pWidget);
        QVERIFY(widget);
        QVERIFY(!widget->parent());
        QCOMPARE(f.rows.widgetCount(), 0);
        delete widget;
        QVERIFY(f.consistent());
    }

    void aLostChildLeavesItsCell()
    {
        Fixture f;
        QWidget* widget = sized(30, 10);
        f.widgets.setItemWidget(1, widget, AL_CENTER, true, true, f.column.size());
        QWidget elsewhere;
        // Moving the widget away behind the column's back leaves the cell pointing at a widget
        // that is no longer the column's child; childRemoved is what clears it.
        widget->setParent(&elsewhere);
        QVERIFY(!f.widgets.checkConsistency());  // until the column hears of it
        f.widgets.childRemoved(widget);
        QVERIFY(!f.rows.cell(1).m_pWidget);
        QCOMPARE(f.rows.widgetCount(), 0);
        QVERIFY(f.consistent());
    }

    void rowsWithoutAPlaceStayPut()
    {
        Fixture f;
        // The new row has a cell but no entry in map or list, so there is no display index to
        // compute a rectangle from, and the widget keeps its own geometry.
        f.adding = f.rows.addRow();
        QWidget* widget = sized(30, 10);
        widget->setGeometry(1, 2, 30, 10);
        f.widgets.setItemWidget(f.adding, widget, AL_CENTER, true, true, f.column.size());
        QCOMPARE(widget->geometry(), QRect(1, 2, 30, 10));

        // Placed at the end: the next move puts it in its cell.
        f.map.insert(f.adding, f.list.size());
        f.list.append(f.adding);
        f.adding = -1;
        f.widgets.moveCellWidgets(f.column.size());
        // The row now has index 3, so its cell starts at y = 60 and the centred widget sits at 60
        // + 5 = 65.
        QCOMPARE(widget->geometry(), QRect(35, 65, 30, 10));
        QVERIFY(f.consistent());
    }

    void visibility()
    {
        Fixture f;
        f.column.show();
        QWidget* a = sized(10, 10);
        QWidget* b = sized(10, 10);
        f.widgets.setItemWidget(0, a, AL_CENTER, true, true, f.column.size());
        f.widgets.setItemWidget(2, b, AL_CENTER, true, true, f.column.size());
        f.widgets.setVisible(false);
        QVERIFY(a->isHidden());
        QVERIFY(b->isHidden());
        f.widgets.setVisible(true);
        QVERIFY(a->isVisible());
        QVERIFY(b->isVisible());
    }

    void takeWidget_data()
    {
        QTest::addColumn<bool>("deleteIt");
        QTest::newRow("deleted") << true;
        QTest::newRow("handed back") << false;
    }
    void takeWidget()
    {
        QFETCH(bool, deleteIt);
        Fixture f;
        QPointer<QWidget> widget(sized(10, 10));
        f.widgets.setItemWidget(2, widget, AL_CENTER, true, true, f.column.size());
        f.widgets.takeWidget(2, deleteIt);
        // Taking from an emptied cell must be harmless, with the delete flag set or not.
        f.widgets.takeWidget(2, deleteIt);  // nothing left to take
        QVERIFY(!f.rows.cell(2).m_pWidget);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(widget.isNull(), deleteIt);
        delete widget;
        QVERIFY(f.consistent());
    }
};

VANTREL_TEST_MAIN(TestBaseNormalCellWidgets)
#include "tst_CBaseNormalCellWidgets.moc"
