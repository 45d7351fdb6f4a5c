/*
 * Checks who owns a widget placed in a table cell and when the cell lets go of it: on deletion by
 * the host, on a move to another cell, on release with auto-delete off, and on a change of parent.
 * The tests place widgets through CFixture::put and then look at the cell, the number of widgets
 * the columns hold and the panel's consistency. Row ids are handed out again after removal, so a
 * leftover entry would attach an old widget to a new row. Deletions may be deferred, so
 * flushDeletes has to run before a test decides whether a widget is alive.
 */
#include <QPointer>
#include <QtTest>

#include <memory>

#include "CBaseNormalTable.h"
#include "CBaseNormalTablePanel.h"
#include "CBaseNormalTablePanelColumn.h"
#include "EAlign.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// A shown normal table of two columns, used as a host would.
struct CFixture
{
    explicit CFixture(bool autoDelete = true)
    {
        table.setColumnCount(2);
        table.setAutoDeleteWidget(autoDelete);
        table.resize(300, 200);
        table.show();
    }

    // deleteOld concerns the widget already in the cell, not the one being put in. A null widget
    // empties the cell.
    QWidget* put(int rowID, int columnID, QWidget* widget, bool deleteOld = true)
    {
        table.setItemWidget(rowID, columnID, widget, AL_CENTER, deleteOld);
        return widget;
    }
    int widgetCount()
    {
        // Counts what the columns hold on to, so an entry left under a removed row is found even
        // though no row leads to it. It covers exactly the two columns the constructor sets.
        int count = 0;
        for (int id = 0; id < 2; ++id)
            count += table.getPanel()->getNormalColumn(id)->widgetCount();
        return count;
    }
    bool consistent() { return table.getPanel()->checkConsistency(); }

    CBaseNormalTable table{81};
};

void flushDeletes()
{
    // Objects given to deleteLater normally wait for the event loop; asking for this event type by
    // name deletes them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

class tst_CBaseNormalTableCellWidgets : public QObject
{
    Q_OBJECT

private slots:
    void widgetDeletedByTheHostLeavesItsCell_data()
    {
        QTest::addColumn<bool>("autoDelete");
        QTest::addColumn<bool>("clearFirst");
        QTest::newRow("in a row") << true << false;
        QTest::newRow("kept by the host, in a row") << false << false;
        // Clear is paired only with auto-delete off. With it on the table would delete the widget
        // itself, and the test's own delete would be a second one.
        QTest::newRow("kept by the host, after clear") << false << true;
    }

    // The host deletes its widget (after clear, with auto-delete off, or
    // while the row still shows it); the row id handed out again must not
    // reach it.
    void widgetDeletedByTheHostLeavesItsCell()
    {
        QFETCH(bool, autoDelete);
        QFETCH(bool, clearFirst);
        CFixture f(autoDelete);
        const int id = f.table.appendRow();
        auto* widget = f.put(id, 0, new QWidget);
        if (clearFirst)
            f.table.clear();
        delete widget;
        QVERIFY(!f.table.itemWidget(id, 0));
        QCOMPARE(f.widgetCount(), 0);
        if (!clearFirst)
            f.table.removeRow(id);
        // The same id again is the point: an entry left under it would now belong to the new row.
        QCOMPARE(f.table.appendRow(), id);
        // Hiding and showing the column makes it deal with its cells once more, where a pointer to
        // the deleted widget could still be used.
        f.table.setColumnVisible(0, false);
        f.table.setColumnVisible(0, true);
        QVERIFY(!f.table.itemWidget(id, 0));
        QVERIFY(f.consistent());
    }

    void widgetPutIntoASecondCellLeavesTheFirst_data()
    {
        QTest::addColumn<int>("secondColumn");
        QTest::newRow("same column") << 0;
        QTest::newRow("other column") << 1;
    }

    // One widget, one cell: removing the row it left does not delete it.
    void widgetPutIntoASecondCellLeavesTheFirst()
    {
        QFETCH(int, secondColumn);
        CFixture f;
        const int first = f.table.appendRow();
        const int second = f.table.appendRow();
        // QPointer turns null when the widget is destroyed, so the later checks can ask whether it
        // lives without touching freed memory.
        QPointer<QWidget> widget = f.put(first, 0, new QWidget);
        f.put(second, secondColumn, widget);
        QVERIFY(!f.table.itemWidget(first, 0));
        QCOMPARE(f.table.itemWidget(second, secondColumn), widget.data());
        QCOMPARE(f.widgetCount(), 1);
        QVERIFY(f.consistent());

        f.table.removeRow(first);
        flushDeletes();
        // Auto-delete is on, so the widget would be gone by now if the first row still counted it
        // as its own.
        QVERIFY(widget);
        QCOMPARE(f.table.itemWidget(second, secondColumn), widget.data());
        QVERIFY(widget->isVisible());
        f.table.removeRow(second);
        flushDeletes();
        QVERIFY(!widget);
        QCOMPARE(f.widgetCount(), 0);
        QVERIFY(f.consistent());
    }

    void releasedWidgetIsHandedBack_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("row removed") << "remove";
        QTest::newRow("table cleared") << "clear";
        QTest::newRow("replaced, old kept") << "replace";
        QTest::newRow("taken out, old kept") << "null";
    }

    // With auto-delete off a widget leaving its cell is the host's again:
    // hidden, without a parent, alive after the table is gone, deleted once
    // by the host.
    void releasedWidgetIsHandedBack()
    {
        QFETCH(QString, path);
        // Held by pointer so that the table can be destroyed in the middle of the test while the
        // widget is still watched.
        auto f = std::make_unique<CFixture>(false);
        const int id = f->table.appendRow();
        QPointer<QWidget> widget = f->put(id, 0, new QWidget);
        if (path == QLatin1String("remove"))
            f->table.removeRow(id);
        else if (path == QLatin1String("clear"))
            f->table.clear();
        else
            f->put(id, 0, path == QLatin1String("replace") ? new QWidget : nullptr, false);
        QVERIFY(widget);
        QVERIFY(widget->isHidden());
        // A parent left in place would delete the widget along with the table further down.
        QVERIFY(!widget->parent());
        QVERIFY(f->consistent());
        f.reset();
        flushDeletes();
        QVERIFY(widget);
        delete widget.data();
    }

    // A host that takes its widget back (another parent) takes it out of the cell.
    void widgetGivenAnotherParentLeavesItsCell()
    {
        CFixture f;
        const int id = f.table.appendRow();
        // Declared after the fixture and therefore destroyed before it, taking the widget along
        // while the table still exists.
        QWidget elsewhere;
        QWidget* widget = f.put(id, 0, new QWidget);
        widget->setParent(&elsewhere);
        QVERIFY(!f.table.itemWidget(id, 0));
        QCOMPARE(f.widgetCount(), 0);
        f.table.removeRow(id);
        flushDeletes();
        // The row is removed with auto-delete on, so the child is still there only if the cell had
        // really given the widget up.
        QCOMPARE(elsewhere.children().size(), 1);
        QVERIFY(f.consistent());
    }
};

VANTREL_TEST_MAIN(tst_CBaseNormalTableCellWidgets)
#include "tst_CBaseNormalTableCellWidgets.moc"
