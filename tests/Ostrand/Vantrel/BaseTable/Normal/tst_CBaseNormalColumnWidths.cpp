/*
 * Checks the tracker that knows the widest content among the rows in use. Its widths come from a
 * callback, here one that counts its calls and reads a map the tests can change. Once switched on,
 * the tracker measures the rows into a heap. After that it has to be told of each change through
 * push(), update(), remove() or refresh(), because it does not notice one by itself.
 */
#include <QMap>

#include "CBaseNormalColumnRows_p.h"
#include "CBaseNormalColumnWidths_p.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// Four rows in use, placed in id order, with the content widths a test sets.
struct Fixture
{
    CRowIndexMap map;
    QList<int> list;
    int adding = -1;
    CBaseNormalColumnRows rows{&map, &list, &adding};
    QMap<int, int> width;  // row id -> content width
    int measured = 0;      // how often a width was asked for
    // The callback captures this, so a copied Fixture would go on reading and counting in the
    // original.
    CBaseNormalColumnWidths widths{[this](int rowID) {
        ++measured;
        return width.value(rowID);
    }};

    Fixture()
    {
        // Row 1 is the widest with 50 and row 2 comes next with 40, which is the answer once row 1
        // leaves or narrows.
        const int start[] = {30, 50, 40, 10};
        for (const int w : start) {
            const int id = rows.addRow();
            map.insert(id, list.size());
            list.append(id);
            width.insert(id, w);
        }
    }
    // The tracker and the rows object do not inform each other, so both are told. The list changes
    // only after removeRow(), which needs the row to be placed.
    void remove(int id)
    {
        widths.remove(id);
        rows.removeRow(id);
        list.removeAll(id);
        map.clear();
        for (int i = 0; i < list.size(); ++i)
            map.insert(list.at(i), i);
    }
    // This holds even when a content width has changed unannounced, as the "nudge" scripts show,
    // so it does not compare stored widths with fresh ones.
    bool consistent() const { return widths.checkConsistency(rows); }
};

} // namespace

class TestBaseNormalColumnWidths : public QObject
{
    Q_OBJECT

private slots:
    void offByDefault()
    {
        Fixture f;
        QVERIFY(!f.widths.isOn());
        // While the tracker is off, none of these calls measures anything, so the counter stays at
        // 0 and there is no widest row.
        f.widths.push(0);
        f.widths.update(1);
        f.widths.refresh(f.rows);
        QCOMPARE(f.widths.widest(), -1);
        QVERIFY(f.widths.heap().empty());
        QCOMPARE(f.measured, 0);
        QVERIFY(f.consistent());
    }

    // Steps: "on", "off", "remove N", "set N W" (the content of row N is now
    // W wide and the row is updated), "refresh".
    void widest_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("widest");
        QTest::addColumn<int>("rows");
        QTest::newRow("on") << "on" << 50 << 4;
        QTest::newRow("widest goes") << "on,remove 1" << 40 << 3;
        QTest::newRow("a row widens") << "on,set 3 90" << 90 << 4;
        QTest::newRow("the widest narrows") << "on,set 1 5" << 40 << 4;
        QTest::newRow("off forgets") << "on,off" << -1 << 0;
        // The update is ignored while off, but the content is already 70 wide when switching on
        // measures it.
        QTest::newRow("changes while off count when on") << "set 2 70,on" << 70 << 4;
        QTest::newRow("an unmeasured change waits for refresh") << "on,nudge 0 80" << 50 << 4;
        QTest::newRow("refresh") << "on,nudge 0 80,refresh" << 80 << 4;
        QTest::newRow("all gone") << "on,remove 0,remove 1,remove 2,remove 3" << -1 << 0;
        // A width of 0 is a real answer and must stay distinct from -1, which means that no row is
        // tracked.
        QTest::newRow("zero width counts") << "set 0 0,set 1 0,set 2 0,set 3 0,on" << 0 << 4;
    }
    void widest()
    {
        QFETCH(QString, script);
        QFETCH(int, widest);
        QFETCH(int, rows);
        Fixture f;
        for (const QString& step : script.split(QLatin1Char(','))) {
            const QStringList w = step.split(QLatin1Char(' '));
            if (w.at(0) == QLatin1String("on")) {
                f.widths.setOn(true, f.rows);
            } else if (w.at(0) == QLatin1String("off")) {
                f.widths.setOn(false, f.rows);
            } else if (w.at(0) == QLatin1String("remove")) {
                f.remove(w.at(1).toInt());
            } else if (w.at(0) == QLatin1String("set")) {
                f.width[w.at(1).toInt()] = w.at(2).toInt();
                f.widths.update(w.at(1).toInt());
            } else if (w.at(0) == QLatin1String("nudge")) {
                f.width[w.at(1).toInt()] = w.at(2).toInt();
            } else if (w.at(0) == QLatin1String("refresh")) {
                f.widths.refresh(f.rows);
            }
            QVERIFY2(f.consistent(), qPrintable(step));
        }
        QCOMPARE(f.widths.widest(), widest);
        QCOMPARE(static_cast<int>(f.widths.heap().count()), rows);
    }

    void aRowComingIntoUse()
    {
        Fixture f;
        f.widths.setOn(true, f.rows);
        const int id = f.rows.addRow();
        QVERIFY(!f.consistent());  // not tracked yet
        // The width is set before the push, because the push is what measures the row.
        f.width.insert(id, 120);
        f.widths.push(id);
        QVERIFY(f.consistent());
        QCOMPARE(f.widths.widest(), 120);
    }

    void switchingMeasuresOnce()
    {
        Fixture f;
        f.widths.setOn(true, f.rows);
        QCOMPARE(f.measured, 4);
        f.widths.setOn(true, f.rows);  // already on: nothing
        QCOMPARE(f.measured, 4);
        f.widths.setOn(false, f.rows);
        QCOMPARE(f.measured, 4);
    }

    void freeRowsAreLeftOut()
    {
        Fixture f;
        // This happens while the tracker is off, so switching on has to skip the freed row by
        // itself and measure only the three left.
        f.remove(2);
        f.widths.setOn(true, f.rows);
        QCOMPARE(static_cast<int>(f.widths.heap().count()), 3);
        QVERIFY(!f.widths.heap().contains(2));
        QCOMPARE(f.widths.widest(), 50);
        QVERIFY(f.consistent());
    }

    void clearEmpties()
    {
        Fixture f;
        f.widths.setOn(true, f.rows);
        // Clearing drops the rows but does not switch the tracker off.
        f.widths.clear();
        QVERIFY(f.widths.heap().empty());
        QCOMPARE(f.widths.widest(), -1);
        QVERIFY(f.widths.isOn());
    }
};

VANTREL_TEST_MAIN(TestBaseNormalColumnWidths)
#include "tst_CBaseNormalColumnWidths.moc"
