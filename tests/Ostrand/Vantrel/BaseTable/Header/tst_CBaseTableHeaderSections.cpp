/*
 * Checks the column bookkeeping behind the table header: display order, reuse of freed ids, the
 * locked block at the front, geometry, and the text that saves and restores columns. The scripted
 * cases are Steps lists that run() replays on an empty object, with checkConsistency() asked
 * before the first step and after each one. The text cases start from columns(5), hand a string to
 * readColumnPart() and write the result out again with columnPart(). An item of that text reads
 * id-flags-width; in the expected strings 0 stands for hidden, 1 for visible and 3 for visible and
 * locked.
 */
#include <QSet>
#include <QStringList>
#include <QVector>

#include "CBaseTableHeaderSections_p.h"
#include "VantrelTest.h"

using UW::CBaseTableHeaderSections;

namespace {

enum class Op { Add, Remove, Move, Lock, Unlock, Hide, Clear };

// One scripted call. The meaning of the operands depends on op: a is the column id for Remove,
// Lock, Unlock and Hide, a and b are source and destination for Move, and Add and Clear ignore
// both.
struct Step
{
    Op op;
    int a;
    int b;
};

using Steps = QVector<Step>;

Step add() { return {Op::Add, 0, 0}; }
Step remove(int id) { return {Op::Remove, id, 0}; }
Step move(int from, int to) { return {Op::Move, from, to}; }
Step lock(int id) { return {Op::Lock, id, 0}; }
Step unlock(int id) { return {Op::Unlock, id, 0}; }
Step hide(int id) { return {Op::Hide, id, 0}; }
Step clear() { return {Op::Clear, 0, 0}; }

// The n leading adds run on an empty object, so the steps in "then" can name ids 0 to n-1 right
// away: adds(4, {remove(1)}) is four adds and one removal.
Steps adds(int n, Steps then = {})
{
    Steps steps(n, add());
    steps += then;
    return steps;
}

void run(CBaseTableHeaderSections& sections, const Step& step)
{
    switch (step.op) {
    case Op::Add: sections.add(); break;
    case Op::Remove: sections.remove(step.a); break;
    case Op::Move: sections.move(step.a, step.b); break;
    case Op::Lock: sections.setLocked(step.a, true); break;
    case Op::Unlock: sections.setLocked(step.a, false); break;
    case Op::Hide: sections.setVisible(step.a, false); break;
    case Op::Clear: sections.clear(); break;
    }
}

QString joined(const QList<int>& ids)
{
    QStringList out;
    for (int id : ids)
        out << QString::number(id);
    return out.join(QLatin1Char(','));
}

QString freeIds(const CBaseTableHeaderSections& sections)
{
    // The two iterators come from separate calls, so they form one range only as long as freeIds()
    // returns a reference to the same container.
    return joined(QList<int>(sections.freeIds().begin(), sections.freeIds().end()));
}

// n columns 0..n-1, each with widget width 106 laid out at 10 * id.
CBaseTableHeaderSections columns(int n)
{
    CBaseTableHeaderSections sections;
    for (int i = 0; i < n; ++i) {
        // An empty object hands out 0, 1, 2 and so on, which is why i can serve as the id in the
        // next line.
        sections.add();
        sections.setGeometry(i, 10 * i, 106);
    }
    return sections;
}

QString columnPart(const CBaseTableHeaderSections& sections, const QMap<int, int>& widths = {})
{
    // Widths are asked for through the callback, not taken from the geometry set in columns(). An
    // id missing from the map gets 106, so a 106 in an expected string usually means that no width
    // was given for that column.
    return sections.columnPart([&widths](int id) { return widths.value(id, 106); });
}

} // namespace

// Lets a Steps value travel through the QVariant behind addColumn and QFETCH. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Steps)

#define VERIFY_CONSISTENT(sections)                                        \
    do {                                                                   \
        const QString problem = (sections).checkConsistency();             \
        QVERIFY2(problem.isEmpty(), qPrintable(problem));                  \
    } while (false)

class TestBaseTableHeaderSections : public QObject
{
    Q_OBJECT

private slots:
    void operations_data()
    {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("free");
        QTest::addColumn<int>("locked");
        QTest::newRow("fresh ids count up") << adds(3) << "0,1,2" << "" << 0;
        QTest::newRow("a freed id comes back first")
            << adds(4, {remove(1), remove(3), add()}) << "0,2,1" << "3" << 0;
        // Freed in the order 3, 1 but handed out as 1, 3: the lowest free id wins, not the one
        // freed last.
        QTest::newRow("lowest freed id first") << adds(4, {remove(3), remove(1), add(), add()}) << "0,2,1,3" << ""
                                               << 0;
        // Id 0 is the one free id and goes to the first add. The second add finds none left and
        // continues with 3, past the highest id so far.
        QTest::newRow("new id after the freed ones") << adds(3, {remove(0), add(), add()}) << "1,2,0,3" << "" << 0;
        QTest::newRow("clear frees every id") << adds(3, {lock(1), clear(), add()}) << "0" << "1,2" << 0;
        QTest::newRow("move right") << adds(4, {move(0, 2)}) << "1,2,0,3" << "" << 0;
        QTest::newRow("move left") << adds(4, {move(3, 1)}) << "0,3,1,2" << "" << 0;
        // With two columns the positions are 0 and 1. A target of 2 equals the count and is
        // refused as well, not taken as "append".
        QTest::newRow("moves off the order do nothing")
            << adds(2, {move(0, 5), move(-1, 0), move(1, 1), move(0, 2)}) << "0,1" << "" << 0;
        QTest::newRow("unknown ids do nothing") << adds(2, {remove(7), lock(7), remove(-1)}) << "0,1" << "" << 0;
        // Columns 0 and 1 are locked where they stand; 4 then jumps to position 2, right behind
        // them, and the unlocked ones keep their relative order.
        QTest::newRow("lock joins the end of the block")
            << adds(6, {lock(0), lock(1), lock(4)}) << "0,1,4,2,3,5" << "" << 3;
        // The block is 0,1,4 before the unlock. Column 0 leaves it for position 2, the first place
        // behind the remaining 1,4, and does not return to where it once stood.
        QTest::newRow("unlock goes just behind the block")
            << adds(6, {lock(0), lock(1), lock(4), unlock(0)}) << "1,4,0,2,3,5" << "" << 2;
        QTest::newRow("a second lock counts once") << adds(3, {lock(2), lock(2)}) << "2,0,1" << "" << 1;
        QTest::newRow("unlock of an unlocked column") << adds(3, {lock(2), unlock(0)}) << "2,0,1" << "" << 1;
        // The two locks give 1,2,0,3; removing 1 must lower the locked count from 2 to 1, or
        // column 0 would be counted as locked.
        QTest::newRow("removing a locked column shrinks the block")
            << adds(4, {lock(1), lock(2), remove(1)}) << "2,0,3" << "1" << 1;
        QTest::newRow("a hidden column keeps its place") << adds(3, {hide(1), lock(1)}) << "1,0,2" << "" << 1;
    }

    void operations()
    {
        QFETCH(Steps, steps);
        CBaseTableHeaderSections sections;
        VERIFY_CONSISTENT(sections);
        for (const Step& step : steps) {
            run(sections, step);
            // Checked after each step and not just at the end, because a later move rebuilds the
            // index and could hide what an earlier step broke.
            VERIFY_CONSISTENT(sections);
        }
        QTEST(joined(sections.order()), "order");
        QTEST(freeIds(sections), "free");
        QTEST(sections.lockedCount(), "locked");
        for (int i = 0; i < sections.count(); ++i)
            QCOMPARE(sections.index(sections.id(i)), i);
    }

    void queriesOfUnknownColumns()
    {
        CBaseTableHeaderSections sections = columns(2);
        // The ids are a negative one, the first one past the two columns, and one far off. Queries
        // answer with -1, 0 or false, and the changing calls return false without touching the
        // state.
        for (int id : {-1, 2, 99}) {
            QCOMPARE(sections.index(id), -1);
            QCOMPARE(sections.left(id), 0);
            QCOMPARE(sections.width(id), 0);
            QVERIFY(!sections.visible(id));
            QVERIFY(!sections.locked(id));
            QVERIFY(!sections.contains(id));
            QVERIFY(!sections.remove(id));
            QVERIFY(!sections.setLocked(id, true));
        }
        for (int index : {-1, 2})
            QCOMPARE(sections.id(index), -1);
        VERIFY_CONSISTENT(sections);
    }

    void geometryFollowsTheColumns()
    {
        CBaseTableHeaderSections sections = columns(3);
        QCOMPARE(sections.left(2), 20);
        QCOMPARE(sections.width(2), 106);
        sections.setGeometry(1, -40, 60);
        QCOMPARE(sections.left(1), -40);
        QCOMPARE(sections.width(1), 60);
        // A removed column has no geometry, and its id comes back without one.
        QVERIFY(sections.remove(1));
        VERIFY_CONSISTENT(sections);
        QCOMPARE(sections.width(1), 0);
        QCOMPARE(sections.add(), 1);
        QCOMPARE(sections.left(1), 0);
        QCOMPARE(sections.width(1), 0);
        VERIFY_CONSISTENT(sections);
        sections.clear();
        QCOMPARE(sections.width(0), 0);
        VERIFY_CONSISTENT(sections);
    }

    void overriddenIndexIsReported()
    {
        // The header lets a caller write an index entry by hand; the check
        // must notice that the order no longer agrees.
        CBaseTableHeaderSections sections = columns(3);
        // The order still has column 0 first while its index entry now says 2, which is the
        // disagreement checkConsistency() has to report.
        sections.overrideIndex(0, 2);
        QCOMPARE(sections.index(0), 2);
        QVERIFY(!sections.checkConsistency().isEmpty());
        // Any move rebuilds the index from the order.
        QVERIFY(sections.move(0, 1));
        VERIFY_CONSISTENT(sections);
        QCOMPARE(joined(sections.order()), QStringLiteral("1,0,2"));
    }

    void writesOneItemPerColumnInDisplayOrder()
    {
        CBaseTableHeaderSections sections;
        QCOMPARE(columnPart(sections), QString());
        sections = columns(3);
        sections.setLocked(0, true);
        sections.setVisible(1, false);
        // Three columns, the second hidden and the first locked.
        QCOMPARE(columnPart(sections, {{0, 102}, {1, 80}, {2, 120}}), QStringLiteral("0-3-102,1-0-80,2-1-120"));
        // Without a widths map the items fall back to 106. Hidden column 1 keeps its flag 0 while
        // it moves from second to third place.
        sections.move(2, 1);
        QCOMPARE(columnPart(sections), QStringLiteral("0-3-106,2-1-106,1-0-106"));
    }

    void readColumnPart_data()
    {
        // Five columns 0..4 before the text; "unlisted" are kept out of the
        // column chooser, "lockedBefore" were locked before.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<int>>("unlisted");
        QTest::addColumn<QList<int>>("lockedBefore");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("locked");
        QTest::addColumn<int>("applied");
        // The five columns as columns(5) leaves them: visible, unlocked, in id order, with the
        // fallback width.
        const QString unchanged = QStringLiteral("0-1-106,1-1-106,2-1-106,3-1-106,4-1-106");
        QTest::newRow("empty") << "" << QList<int>() << QList<int>() << unchanged << 0 << 0;
        QTest::newRow("one column first") << "2-1-80" << QList<int>() << QList<int>()
                                          << "2-1-80,0-1-106,1-1-106,3-1-106,4-1-106" << 0 << 1;
        // Column 1 comes first and is unlocked, so the lock asked for by 0-3-90 is dropped and
        // column 0 is written as 0-1-90. Its width still applies.
        QTest::newRow("an unlocked column first ends the locks")
            << "1-1-80,0-3-90" << QList<int>() << QList<int>() << "1-1-80,0-1-90,2-1-106,3-1-106,4-1-106" << 0 << 2;
        QTest::newRow("locks form a prefix only") << "0-3-100,1-1-80,2-3-90" << QList<int>() << QList<int>()
                                                  << "0-3-100,1-1-80,2-1-90,3-1-106,4-1-106" << 1 << 3;
        // Rejected in turn: too few parts, width 0, an id that is no number, an unknown id, and
        // two items that split into four parts. The rejected 3-1-90-1 does not use up id 3, so
        // 3-1-60 still applies.
        QTest::newRow("malformed items take no position")
            << "0-1,4-1-0,x-1-80,9-1-70,-1-1-100,3-1-90-1,3-1-60" << QList<int>() << QList<int>()
            << "3-1-60,0-1-106,1-1-106,2-1-106,4-1-106" << 0 << 1;
        QTest::newRow("loose numbers are malformed")
            << QStringLiteral("0-\u22121-100,1-+3-100,2- 1-100,3-1-100\u00a0,4-1-50") << QList<int>() << QList<int>()
            << "4-1-50,0-1-106,1-1-106,2-1-106,3-1-106" << 0 << 1;
        // The first item for an id wins: column 2 stays locked at 80, and 2-1-50 neither unlocks
        // it nor ends the locked prefix for column 0.
        QTest::newRow("a repeated id applies once") << "2-3-80,2-1-50,0-3-70" << QList<int>() << QList<int>()
                                                    << "2-3-80,0-3-70,1-1-106,3-1-106,4-1-106" << 2 << 2;
        // Column 2 takes the first place but keeps its visibility and width, and it is not
        // reported as applied, hence a count of 1 for two items.
        QTest::newRow("an unlisted column only moves") << "2-2-50,1-0-80" << QList<int>{2} << QList<int>{}
                                                       << "2-1-106,1-0-80,0-1-106,3-1-106,4-1-106" << 0 << 1;
        // The locks give 3,4,0,1,2 beforehand. Naming 0 and 1 as unlocked puts them first, so 3
        // and 4 can no longer form a prefix; they lose their locks and follow in their old order.
        QTest::newRow("unnamed locked columns are unlocked behind the named")
            << "0-1-100,1-1-100" << QList<int>() << QList<int>{3, 4} << "0-1-100,1-1-100,3-1-106,4-1-106,2-1-106"
            << 0 << 2;
        QTest::newRow("no column named keeps a locked prefix")
            << "" << QList<int>() << QList<int>{3} << "3-3-106,0-1-106,1-1-106,2-1-106,4-1-106" << 1 << 0;
    }

    void readColumnPart()
    {
        QFETCH(QString, text);
        QFETCH(QList<int>, unlisted);
        QFETCH(QList<int>, lockedBefore);
        CBaseTableHeaderSections sections = columns(5);
        for (int id : lockedBefore)
            sections.setLocked(id, true);
        VERIFY_CONSISTENT(sections);
        const QSet<int> out(unlisted.begin(), unlisted.end());
        const QVector<CBaseTableHeaderSections::AppliedItem> applied =
            sections.readColumnPart(text, [&out](int id) { return !out.contains(id); });
        VERIFY_CONSISTENT(sections);
        QMap<int, int> widths;
        for (const CBaseTableHeaderSections::AppliedItem& item : applied) {
            // An applied item has to report the state that was reached, not the flags in the text:
            // for 0-3-90 behind an unlocked column, locked must be false.
            QCOMPARE(item.visible, sections.visible(item.id));
            QCOMPARE(item.locked, sections.locked(item.id));
            widths.insert(item.id, item.width);
        }
        QTEST(columnPart(sections, widths), "after");
        QTEST(sections.lockedCount(), "locked");
        QTEST(int(applied.size()), "applied");
    }

    void readBackWhatWasWritten()
    {
        CBaseTableHeaderSections sections = columns(5);
        // Round trip: the text names all five columns and has its locked ones, 3 and 1, at the
        // front, so nothing is normalised on reading and it must come back unchanged.
        const QString text = QStringLiteral("3-3-90,1-3-60,0-1-140,4-0-70,2-1-106");
        QMap<int, int> widths;
        for (const auto& item : sections.readColumnPart(text, [](int) { return true; }))
            widths.insert(item.id, item.width);
        VERIFY_CONSISTENT(sections);
        QCOMPARE(columnPart(sections, widths), text);
        QCOMPARE(sections.lockedCount(), 2);
    }
};

VANTREL_TEST_GUILESS_MAIN(TestBaseTableHeaderSections)
#include "tst_CBaseTableHeaderSections.moc"
