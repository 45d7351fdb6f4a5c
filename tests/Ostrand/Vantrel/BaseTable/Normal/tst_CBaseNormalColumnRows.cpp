/*
 * Plays short scripts of row operations against the row bookkeeping of a normal column and checks
 * the ids it hands out, its counts, display order, selection and widget pairings. A Panel owns the
 * display order and lends the rows object pointers to it, so both sides have to change together
 * before the state is consistent again. Panel::run() asks for inconsistency() after each step,
 * which pins a failure to the step that caused it. The last test plays long random sequences and
 * compares the result with a simple model.
 */
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

#include "CBaseNormalColumnRows_p.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// The panel's side: the display order the rows read, rewritten as the panel
// does on every row operation.
struct Panel
{
    // These three members are declared before rows because rows is built with their addresses. A
    // copied Panel would have rows still pointing into the original.
    CRowIndexMap map;   // row id -> display index
    QList<int> list;    // display index -> row id
    int adding = -1;    // row being added, not yet placed
    CBaseNormalColumnRows rows{&map, &list, &adding};

    int add()
    {
        const int id = rows.addRow();
        // The map entry is written before the append, while list.size() is still the index the new
        // row will take: with two rows listed, the third gets index 2.
        map.insert(id, list.size());
        list.append(id);
        return id;
    }
    QVector<int> grow(int count)
    {
        const QVector<int> ids = rows.setRowCount(count);
        for (const int id : ids) {
            map.insert(id, list.size());
            list.append(id);
        }
        return ids;
    }
    // The rows object is asked first, since removeRow() refuses an id that is not placed in the
    // order. Taking the id out of the list beforehand would make the call return false and leave
    // the row in use.
    bool remove(int id)
    {
        const bool removed = rows.removeRow(id);
        if (removed) {
            list.removeAll(id);
            reindex();
        }
        return removed;
    }
    void move(int from, int to)
    {
        // QList::move() takes the row out and puts it back at the target, so the rows in between
        // shift by one. Moving 4 to 0 turns 0, 1, 2, 3, 4 into 4, 0, 1, 2, 3, hence the full
        // reindex.
        list.move(from, to);
        reindex();
    }
    // Cells already made survive this, so the next adds hand out ids from 0 again over the same
    // cells.
    void clear()
    {
        map.clear();
        list.clear();
        rows.clear();
    }
    // Rebuilds the map from the list, so the list decides whenever the two differ.
    void reindex()
    {
        map.clear();
        for (int i = 0; i < list.size(); ++i)
            map.insert(list.at(i), i);
    }
    // Runs a script of "add", "remove N", "move A B", "clear", "select N",
    // "ctrl N", "shift N"; the ids the adds handed out, in order.
    QList<int> run(const QStringList& script)
    {
        QList<int> added;
        for (const QString& step : script) {
            const QStringList w = step.split(QLatin1Char(' '));
            const QString& op = w.at(0);
            const int a = w.size() > 1 ? w.at(1).toInt() : 0;
            // A step that matches no operation is passed over silently, but the consistency check
            // below still runs for it.
            if (op == QLatin1String("add"))
                added << add();
            else if (op == QLatin1String("remove"))
                remove(a);
            else if (op == QLatin1String("move"))
                move(a, w.at(2).toInt());
            else if (op == QLatin1String("clear"))
                clear();
            else if (op == QLatin1String("select"))
                rows.setSelectedRow(a);
            else if (op == QLatin1String("ctrl"))
                rows.toggleRowSelectedByCtrl(a);
            else if (op == QLatin1String("shift"))
                rows.shiftSelectRowsByShiftEnd(a);
            const QString why = rows.inconsistency();
            if (!why.isEmpty()) {
                qWarning("after %s: %s", qPrintable(step), qPrintable(why));
                // No row has the id -2, so this result cannot equal an expected list of ids, and
                // selection() looks for it explicitly.
                return {-2};
            }
        }
        return added;
    }
    QList<int> selected() const
    {
        // A local set keeps begin() and end() on the same object. The result is in ascending id
        // order, not display order, and the expected lists are written that way.
        const std::set<int> s = rows.selectedRows();
        return QList<int>(s.begin(), s.end());
    }
};

QStringList steps(const char* script)
{
    return QString::fromLatin1(script).split(QLatin1Char(','), Qt::SkipEmptyParts);
}

} // namespace

// Qt Test runs a slot that has a _data partner once per row of that table, and each run builds its
// own Panel.
class TestBaseNormalColumnRows : public QObject
{
    Q_OBJECT

private slots:
    // In each row roughRowCount is rowCount plus freeCount, the ids handed out since the last
    // clear. cellCount counts the cells ever made, which neither a remove nor a clear lowers.
    void idsHandedOut_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<int>>("added");
        QTest::addColumn<int>("rowCount");
        QTest::addColumn<int>("freeCount");
        QTest::addColumn<int>("roughRowCount");
        QTest::addColumn<int>("cellCount");
        QTest::newRow("three new") << "add,add,add" << QList<int>{0, 1, 2} << 3 << 0 << 3 << 3;
        QTest::newRow("a freed id first") << "add,add,add,remove 1,add" << QList<int>{0, 1, 2, 1} << 3 << 0 << 3 << 3;
        // Removing 2 and then 0 leaves both free. The next add takes 0, the smaller one, although
        // 2 was freed first.
        QTest::newRow("smallest free id first")
            << "add,add,add,remove 2,remove 0,add" << QList<int>{0, 1, 2, 0} << 2 << 1 << 3 << 3;
        // Three cells exist when the clear comes. The two adds after it reuse cells 0 and 1, so
        // cellCount stays 3 while roughRowCount is only 2.
        QTest::newRow("left-over cells after clear")
            << "add,add,add,clear,add,add" << QList<int>{0, 1, 2, 0, 1} << 2 << 0 << 2 << 3;
        QTest::newRow("past the left-overs") << "add,add,clear,add,add,add" << QList<int>{0, 1, 0, 1, 2} << 3 << 0 << 3
                                             << 3;
        // Neither 5 nor -1 is a placed row, so both removes change nothing and the next add goes
        // on with id 1.
        QTest::newRow("id not placed stays") << "add,remove 5,remove -1,add" << QList<int>{0, 1} << 2 << 0 << 2 << 2;
        // The second remove finds row 0 no longer placed, so its id enters the free ids only once.
        QTest::newRow("freed twice once") << "add,add,remove 0,remove 0" << QList<int>{0, 1} << 1 << 1 << 2 << 2;
    }
    void idsHandedOut()
    {
        QFETCH(QString, script);
        QFETCH(QList<int>, added);
        QFETCH(int, rowCount);
        QFETCH(int, freeCount);
        QFETCH(int, roughRowCount);
        QFETCH(int, cellCount);
        Panel p;
        QCOMPARE(p.run(script.split(QLatin1Char(','))), added);
        QCOMPARE(p.rows.rowCount(), rowCount);
        QCOMPARE(p.rows.freeCount(), freeCount);
        QCOMPARE(p.rows.roughRowCount(), roughRowCount);
        QCOMPARE(p.rows.cellCount(), cellCount);
        QCOMPARE(p.rows.cells().size(), cellCount);
    }

    void addTellsReuse_data()
    {
        // The id column is what the add after the script must return, and reused says whether that
        // id came from a cell made earlier.
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("reused");
        QTest::addColumn<int>("id");
        QTest::newRow("new cell") << "add" << false << 1;
        QTest::newRow("free id") << "add,remove 0" << true << 0;
        QTest::newRow("left-over") << "add,add,clear" << true << 0;
    }
    void addTellsReuse()
    {
        QFETCH(QString, script);
        QFETCH(bool, reused);
        QFETCH(int, id);
        Panel p;
        p.run(steps("add"));
        // The line above has already played the leading "add" of each script, so mid(1) drops it
        // here. For the script "add" nothing is left to run.
        p.run(script.split(QLatin1Char(',')).mid(1));
        // Starting from the opposite of the expected answer makes the test fail if addRow() leaves
        // the flag untouched.
        bool got = !reused;
        QCOMPARE(p.rows.addRow(&got), id);
        QCOMPARE(got, reused);
    }

    void setRowCount_data()
    {
        // The count is the total of rows wanted in use, while ids lists just the rows that come
        // into use to reach it.
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("count");
        QTest::addColumn<QVector<int>>("ids");
        QTest::addColumn<int>("reused");
        QTest::addColumn<int>("rowCount");
        QTest::newRow("empty") << "" << 3 << QVector<int>{0, 1, 2} << 0 << 3;
        // Rows 0 and 2 are left in use, so a count of 4 needs two more. Ids 1 and 3 come back in
        // ascending order although 3 was freed first.
        QTest::newRow("free ids first, ascending")
            << "add,add,add,add,remove 3,remove 1" << 4 << QVector<int>{1, 3} << 2 << 4;
        // After the clear one add brings back id 0. Growing to 5 takes the left-over cells 1 and
        // 2, which are the two reused ones, and then makes 3 and 4.
        QTest::newRow("then left-overs, then new")
            << "add,add,add,clear,add" << 5 << QVector<int>{1, 2, 3, 4} << 2 << 5;
        // A count below the present one hands out no ids and takes no row away.
        QTest::newRow("never shrinks") << "add,add,add" << 2 << QVector<int>{} << 0 << 3;
        QTest::newRow("same count") << "add,add" << 2 << QVector<int>{} << 0 << 2;
    }
    void setRowCount()
    {
        QFETCH(QString, script);
        QFETCH(int, count);
        QFETCH(QVector<int>, ids);
        QFETCH(int, reused);
        QFETCH(int, rowCount);
        Panel p;
        p.run(script.split(QLatin1Char(','), Qt::SkipEmptyParts));
        // Starting at -1 shows whether the call writes the number at all, since 0 is a valid
        // answer.
        int gotReused = -1;
        const QVector<int> got = p.rows.setRowCount(count, &gotReused);
        // The new ids have to be placed before inconsistency() is asked, because a row in use that
        // the order leaves out counts as a fault.
        for (const int id : got) {
            p.map.insert(id, p.list.size());
            p.list.append(id);
        }
        QCOMPARE(got, ids);
        QCOMPARE(gotReused, reused);
        QCOMPARE(p.rows.rowCount(), rowCount);
        QCOMPARE(p.rows.inconsistency(), QString());
    }

    void orderIsThePanels()
    {
        Panel p;
        p.run(steps("add,add,add,move 2 0"));  // display order 2, 0, 1
        QCOMPARE(p.rows.rowIndex(2), 0);
        QCOMPARE(p.rows.rowIndex(0), 1);
        QCOMPARE(p.rows.rowIndex(1), 2);
        QCOMPARE(p.rows.rowID(0), 2);
        QCOMPARE(p.rows.rowID(2), 1);
        // An index past either end gives -1 rather than a row, and so does the index of an id that
        // was never handed out.
        QCOMPARE(p.rows.rowID(3), -1);
        QCOMPARE(p.rows.rowID(-1), -1);
        QCOMPARE(p.rows.rowIndex(7), -1);
        // Without a pending row, -1 is no row.
        QCOMPARE(p.rows.rowIndex(-1), -1);
        QCOMPARE(p.rows.rowID(CBaseNormalColumnRows::kAddingRowIndex), -1);

        // Between being handed out and being placed, a row is in use but absent from map and list.
        // That state is consistent only while adding names it.
        p.adding = p.rows.addRow();
        QCOMPARE(p.adding, 3);
        // The pending row answers with an index far above the placed ones and can be looked up by
        // it, while placedIndex() keeps saying -1.
        QCOMPARE(p.rows.rowIndex(3), 0x40000000);
        QCOMPARE(p.rows.rowID(0x40000000), 3);
        QCOMPARE(p.rows.placedIndex(3), -1);
        QVERIFY(!p.rows.isPlaced(3));
        QVERIFY(p.rows.isInUse(3));
        QCOMPARE(p.rows.rowCount(), 4);
        QCOMPARE(p.rows.inconsistency(), QString());
        // The pending row is not placed: it cannot be removed yet.
        QVERIFY(!p.rows.removeRow(3));

        // Placing the row takes both writes and the reset of adding. If adding still named row 3
        // now, the check would report a pending row that is also placed.
        p.map.insert(3, p.list.size());
        p.list.append(3);
        p.adding = -1;
        QCOMPARE(p.rows.placedIndex(3), 3);
        QCOMPARE(p.rows.inconsistency(), QString());
    }

    void withoutThePanelsOrder()
    {
        // With no order to read, ids are still handed out but no row counts as placed. That is why
        // rowIndex() gives -1 and removeRow() refuses row 0, which stays in use.
        CBaseNormalColumnRows rows(nullptr, nullptr, nullptr);
        QCOMPARE(rows.addRow(), 0);
        QCOMPARE(rows.rowIndex(0), -1);
        QCOMPARE(rows.rowID(0), -1);
        QVERIFY(!rows.removeRow(0));
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.inconsistency(), QString());
    }

    // The anchor is the row a later shift press measures its range from, and -1 means there is
    // none.
    void selection_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<int>("anchor");
        // The trailing comma lets each script simply be appended to the five adds, which hand out
        // ids 0 to 4.
        const char* five = "add,add,add,add,add,";
        QTest::newRow("one row") << QString(five) + "select 2" << QList<int>{2} << 2;
        QTest::newRow("none") << QString(five) + "select 2,select -1" << QList<int>{} << -1;
        QTest::newRow("ctrl adds") << QString(five) + "select 1,ctrl 3" << QList<int>{1, 3} << 3;
        // The second ctrl press deselects row 1 and yet makes it the anchor: the anchor follows
        // the press, not the selection.
        QTest::newRow("ctrl again drops") << QString(five) + "select 1,ctrl 3,ctrl 1" << QList<int>{3} << 1;
        // A ctrl press on no row leaves the selection alone but drops the anchor.
        QTest::newRow("ctrl on none keeps") << QString(five) + "select 1,ctrl -1" << QList<int>{1} << -1;
        QTest::newRow("shift range") << QString(five) + "select 1,shift 3" << QList<int>{1, 2, 3} << 1;
        QTest::newRow("shift upwards") << QString(five) + "select 3,shift 0" << QList<int>{0, 1, 2, 3} << 3;
        // The first shift selects 1 to 4 and the second 1 to 2, so rows 3 and 4 have to leave
        // again instead of the ranges adding up.
        QTest::newRow("shift replaces its range") << QString(five) + "select 1,shift 4,shift 2" << QList<int>{1, 2}
                                                  << 1;
        // After ctrl the selection is 4 and 0 with the anchor at 0. The shift adds the range 0 to
        // 1 and keeps 4, which was selected outside that range.
        QTest::newRow("shift keeps ctrl rows") << QString(five) + "select 4,ctrl 0,shift 1" << QList<int>{0, 1, 4}
                                               << 0;
        // The display order is 4, 0, 1, 2, 3, so the range from row 4 to row 1 covers display
        // indices 0 to 2. Counting by id would have selected 1 to 4 instead.
        QTest::newRow("shift in display order") << QString(five) + "move 4 0,select 4,shift 1"
                                                << QList<int>{0, 1, 4} << 4;
        QTest::newRow("shift without anchor") << QString(five) + "select -1,shift 3" << QList<int>{} << -1;
        QTest::newRow("shift to a row not placed") << QString(five) + "select 1,shift 9" << QList<int>{1} << 1;
        QTest::newRow("removed row leaves") << QString(five) + "select 1,shift 3,remove 2" << QList<int>{1, 3} << 1;
        QTest::newRow("removed anchor keeps its range")
            << QString(five) + "select 1,shift 3,remove 1" << QList<int>{2, 3} << -1;
        // The add hands out id 2 again, so the selection must have dropped it at the removal, or
        // the new row would appear selected.
        QTest::newRow("a reused id comes back unselected") << QString(five) + "select 2,remove 2,add"
                                                           << QList<int>{} << -1;
        QTest::newRow("clear") << QString(five) + "select 1,ctrl 3,clear" << QList<int>{} << -1;
    }
    void selection()
    {
        QFETCH(QString, script);
        QFETCH(QList<int>, selected);
        QFETCH(int, anchor);
        Panel p;
        QVERIFY(!p.run(script.split(QLatin1Char(','))).contains(-2));
        QCOMPARE(p.selected(), selected);
        QCOMPARE(p.rows.anchorRowID(), anchor);
        // The range covers no row at all (-1), the five ids, and 5, which was never handed out.
        for (int id = -1; id < 6; ++id)
            QCOMPARE(p.rows.isRowSelected(id), selected.contains(id));
    }

    // Cells 1, 3, 2, 4 in display order (ids 3, 0, 1, 2 after a move).
    void outOfOrder_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QList<bool>>("outOfOrder");  // index -1 to 4
        // Ascending, 3 stands before the smaller 2, so both rows at index 1 and 2 are flagged.
        // Indices -1 and 4 hold no row and are never out of order.
        QTest::newRow("ascending") << 0 << QList<bool>{false, false, true, true, false, false};
        // Descending, each of the four rows has at least one neighbour on the wrong side. The
        // first row, 1, is followed by the larger 3.
        QTest::newRow("descending") << 1 << QList<bool>{false, true, true, true, true, false};
    }
    void outOfOrder()
    {
        QFETCH(int, order);
        QFETCH(QList<bool>, outOfOrder);
        Panel p;
        p.run(steps("add,add,add,add,move 3 0"));
        // Shown in the order 3, 0, 1, 2, these ids give the values 1, 3, 2, 4.
        const int values[] = {3, 2, 4, 1};  // by row id
        for (int id = 0; id < 4; ++id)
            p.rows.cell(id).setInt(values[id], {}, false);
        for (int index = -1; index <= 4; ++index)
            QCOMPARE(p.rows.isOutOfOrder(index, order), outOfOrder.at(index + 1));
    }

    void widgets()
    {
        Panel p;
        p.run(steps("add,add,add"));
        // The widgets live on the stack, so the rows object must hand them back or forget them and
        // not delete them.
        QWidget a;
        QWidget b;
        p.rows.setWidget(0, &a);
        p.rows.setWidget(2, &b);
        p.rows.setWidget(7, &b);  // no cell: nothing
        QCOMPARE(p.rows.inconsistency(), QString());
        QCOMPARE(p.rows.widgetCount(), 2);
        QCOMPARE(p.rows.cell(0).m_pWidget.data(), &a);
        // The order of the returned ids is not part of what is checked, so they are sorted before
        // the comparison.
        QList<int> rowIDs = p.rows.widgetRowIDs();
        std::sort(rowIDs.begin(), rowIDs.end());
        QCOMPARE(rowIDs, (QList<int>{0, 2}));

        // Taking hands the widget back and ends the pairing. A second take gets null, as does an
        // id that has no cell.
        QCOMPARE(p.rows.takeWidget(0), &a);
        QCOMPARE(p.rows.takeWidget(0), nullptr);
        QCOMPARE(p.rows.takeWidget(9), nullptr);
        QVERIFY(!p.rows.cell(0).m_pWidget);
        QCOMPARE(p.rows.widgetCount(), 1);
        QCOMPARE(p.rows.inconsistency(), QString());

        // Forgetting goes by the widget instead of the row, and returns true only while some row
        // is still paired with it.
        QVERIFY(p.rows.forgetWidget(&b));
        QVERIFY(!p.rows.forgetWidget(&b));
        QVERIFY(!p.rows.cell(2).m_pWidget);
        QCOMPARE(p.rows.widgetCount(), 0);
        QCOMPARE(p.rows.inconsistency(), QString());
    }

    void widgetsStayOverClear()
    {
        Panel p;
        p.run(steps("add,add"));
        QWidget a;
        p.rows.setWidget(1, &a);
        // Row 1 is no longer in use after this, but its cell still exists, so cell(1) can be read
        // below.
        p.clear();
        // The caller decides what happens to them; the pairing holds.
        QCOMPARE(p.rows.widgetCount(), 1);
        QCOMPARE(p.rows.cell(1).m_pWidget.data(), &a);
        QCOMPARE(p.rows.inconsistency(), QString());
    }

    void freeIdsLike()
    {
        Panel a;
        a.run(steps("add,add,add,add,remove 1,remove 3"));
        Panel b;
        b.run(steps("add"));
        b.clear();
        // The rough count is needed here, not the row count. Two rows are in use in a, but its ids
        // run up to 3, so b must have ids 0 to 3 before any of them can be freed.
        b.rows.setRowCount(a.rows.roughRowCount());
        // The ids in b were never placed in its list. Unlike removeRow(), this call frees them all
        // the same.
        b.rows.freeIdsLike(a.rows);
        QCOMPARE(b.rows.rowCount(), 2);
        QCOMPARE(b.rows.roughRowCount(), 4);
        QCOMPARE(QList<int>(b.rows.freeIDs().begin(), b.rows.freeIDs().end()), (QList<int>{1, 3}));
        QCOMPARE(b.rows.addRow(), 1);
    }

    // The check names what went wrong in the panel's order.
    void inconsistencies_data()
    {
        QTest::addColumn<int>("fault");
        QTest::newRow("list names a free id") << 0;
        QTest::newRow("map and list disagree") << 1;
        QTest::newRow("a row in use left out") << 2;
        QTest::newRow("pending row not handed out") << 3;
        QTest::newRow("pending row also placed") << 4;
    }
    void inconsistencies()
    {
        QFETCH(int, fault);
        Panel p;
        // This leaves rows 0 and 2 placed in that order and id 1 free. The next check makes sure
        // the state is sound before one fault is put in.
        p.run(steps("add,add,add,remove 1"));
        QCOMPARE(p.rows.inconsistency(), QString());
        switch (fault) {
        case 0:
            p.list.append(1);
            p.reindex();
            break;
        case 1:
            // Both map and list still hold exactly rows 0 and 2, so only comparing their positions
            // reveals this fault.
            p.map.insert(0, 1);
            p.map.insert(2, 0);
            break;
        case 2:
            p.list.removeAll(2);
            p.reindex();
            break;
        case 3:
            p.adding = 5;
            break;
        case 4:
            // Row 2 is already in the order, and a pending row has to be outside it.
            p.adding = 2;
            break;
        }
        QVERIFY(!p.rows.inconsistency().isEmpty());
        QVERIFY(!p.rows.checkConsistency());
    }

    // Seeded steps against a plain model: ids in use, the order, and the
    // selection as a set with the rows kept before the anchor's range.
    void randomSteps_data()
    {
        QTest::addColumn<unsigned>("seed");
        QTest::newRow("seed 1") << 1u;
        QTest::newRow("seed 7") << 7u;
        QTest::newRow("seed 2024") << 2024u;
    }
    void randomSteps()
    {
        QFETCH(unsigned, seed);
        std::mt19937 rng(seed);
        // The remainder is used because std::mt19937 gives the same numbers everywhere, while the
        // standard distributions may differ between libraries. n must be above 0, so the callers
        // check for an empty order first.
        auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };

        Panel p;
        // The model.
        std::vector<int> order;  // display order of the placed ids
        int cells = 0;           // cells ever made
        // Unlike cells, this goes back to 0 on a clear, so it is also the next new id when none is
        // free.
        int handedOut = 0;       // ids handed out since the last clear
        std::set<int> freeIds;
        std::set<int> selected;
        std::set<int> kept;      // selected before the anchor's latest range
        int anchor = -1;

        for (int step = 0; step < 4000; ++step) {
            // Adds take three of ten numbers and removes one, so the table tends to grow. A clear
            // needs 8 and then a one in 40 draw, about ten times in 4000 steps. An operation whose
            // condition fails does nothing, and the state is checked anyway.
            const int op = pick(10);
            if (op <= 2) {  // add
                int expected;
                if (!freeIds.empty()) {
                    expected = *freeIds.begin();
                    freeIds.erase(freeIds.begin());
                } else {
                    expected = handedOut++;
                    // After a clear the old cells are used up first: with 5 cells and one id
                    // handed out the total stays 5, and it rises only with the sixth id.
                    cells = std::max(cells, handedOut);
                }
                QCOMPARE(p.add(), expected);
                order.push_back(expected);
            } else if (op == 3 && !order.empty()) {  // remove
                const int id = order.at(pick(static_cast<int>(order.size())));
                QVERIFY(p.remove(id));
                order.erase(std::find(order.begin(), order.end(), id));
                freeIds.insert(id);
                selected.erase(id);
                kept.erase(id);
                // The rest of the range stays selected when the anchor goes. Shift presses then
                // change nothing until another press sets an anchor.
                if (anchor == id) {
                    anchor = -1;
                    kept = selected;
                }
            } else if (op == 4 && order.size() > 1) {  // move
                const int from = pick(static_cast<int>(order.size()));
                const int to = pick(static_cast<int>(order.size()));
                p.move(from, to);
                // The id is read before the erase, and the target index counts in the shortened
                // order, as in QList::move(). Moving index 1 to 3 in 0, 1, 2, 3 gives 0, 2, 3, 1.
                const int id = order.at(from);
                order.erase(order.begin() + from);
                order.insert(order.begin() + to, id);
            } else if (op == 5 && !order.empty()) {  // plain press
                const int id = order.at(pick(static_cast<int>(order.size())));
                p.rows.setSelectedRow(id);
                selected = {id};
                kept.clear();
                anchor = id;
            } else if (op == 6 && !order.empty()) {  // ctrl press
                const int id = order.at(pick(static_cast<int>(order.size())));
                p.rows.toggleRowSelectedByCtrl(id);
                if (selected.count(id))
                    selected.erase(id);
                else
                    selected.insert(id);
                // The pressed row is left out of the kept rows because the next shift range will
                // include it as the anchor. With 4 selected, ctrl on 0 keeps {4}, and a shift to 1
                // then selects 0, 1 and 4.
                kept = selected;
                kept.erase(id);
                anchor = id;
            } else if (op == 7 && !order.empty()) {  // shift press
                const int id = order.at(pick(static_cast<int>(order.size())));
                p.rows.shiftSelectRowsByShiftEnd(id);
                if (anchor >= 0) {
                    // Both searches succeed because a removed anchor is reset to -1 and id was
                    // picked from the order. The range therefore includes both ends without
                    // running past the last row.
                    const auto a = std::find(order.begin(), order.end(), anchor);
                    const auto b = std::find(order.begin(), order.end(), id);
                    selected = kept;
                    for (auto it = std::min(a, b); it <= std::max(a, b); ++it)
                        selected.insert(*it);
                }
            } else if (op == 8 && pick(40) == 0) {  // clear, now and then
                p.clear();
                order.clear();
                freeIds.clear();
                selected.clear();
                kept.clear();
                handedOut = 0;
                anchor = -1;
            } else if (op == 9 && pick(4) == 0) {  // no selection
                p.rows.setSelectedRow(-1);
                selected.clear();
                kept.clear();
                anchor = -1;
            }

            // This comes before the comparisons because its message carries the step number, which
            // a failed QCOMPARE would not show.
            const QString why = p.rows.inconsistency();
            if (!why.isEmpty())
                QFAIL(qPrintable(QStringLiteral("step %1: %2").arg(step).arg(why)));
            QCOMPARE(p.rows.rowCount(), static_cast<int>(order.size()));
            QCOMPARE(p.rows.freeCount(), static_cast<int>(freeIds.size()));
            QCOMPARE(p.rows.cellCount(), cells);
            QCOMPARE(p.rows.anchorRowID(), anchor);
            QCOMPARE(p.rows.selectedRows(), selected);
            for (int i = 0; i < static_cast<int>(order.size()); ++i) {
                QCOMPARE(p.rows.rowID(i), order.at(i));
                QCOMPARE(p.rows.rowIndex(order.at(i)), i);
            }
        }
    }
};

VANTREL_TEST_MAIN(TestBaseNormalColumnRows)
#include "tst_CBaseNormalColumnRows.moc"
