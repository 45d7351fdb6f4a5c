#include <QContextMenuEvent>

#include "CBaseTableHeaderDrag_p.h"
#include "CBaseTableNumberCell.h"
#include "CBaseTablePlaceHolderCell.h"
#include "ClockMSec.h"
#include "HeaderTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using HeaderTest::idOrder;
using HeaderTest::CTableStandIn;
using HeaderTest::cellWidgetWidth;

class TestBaseTableHeader : public QObject
{
    Q_OBJECT

    double m_now = 1.0e6;
    // Rebuilt for each test. cleanup deletes only the table and then nulls both pointers, so
    // neither may be kept across tests.
    CTableStandIn* m_table = nullptr;
    CBaseTableHeader* m_header = nullptr;

    // The 100 asked for here reads back as 106 from columnWidth and saveConfigStr, which is why
    // 106 recurs in the expected values below.
    void makeColumns(int count) { HeaderTest::addColumns(m_header, count, 100); }

    void click(QWidget* widget, QPoint pos)
    {
        // Moves the clock forward by 1000 before the press, so code reading the time through the
        // installed source sees successive clicks well apart. The clock moves only here.
        m_now += 1000.0;
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
    }

    // Layout string of five untouched columns from makeColumns(5). Each item is id, flags and
    // width; in the flags 1 stands for visible and 2 for locked, so 3 is both and 0 is neither.
    QString defaultColumns() const
    {
        return QStringLiteral("0-1-106,1-1-106,2-1-106,3-1-106,4-1-106");
    }

private slots:
    // The lambda reads m_now on each call, so later changes to the field take effect without
    // installing it again. It captures this, hence the reset in cleanupTestCase before the object
    // goes away.
    void initTestCase() { tavvik::setClockMSecSource([this] { return m_now; }); }
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }

    void init()
    {
        m_table = new CTableStandIn;
        m_header = HeaderTest::makeHeader(m_table, 900);
        m_table->show();
        // Several tests check isVisible, which in Qt is true only when the ancestors are shown
        // too, so the table has to be on screen before a test starts.
        QVERIFY(QTest::qWaitForWindowExposed(m_table));
    }

    void cleanup()
    {
        delete m_table;
        m_table = nullptr;
        m_header = nullptr;
    }

    // State before any column exists: the number cell and the placeholder are already children of
    // the header, the number cell counts as locked, and the layout string is empty because it
    // lists ordinary columns only.
    void constructsItsSpecialCells()
    {
        QCOMPARE(m_header->objectName(), QStringLiteral("vomb_telmora_basetableheader"));
        QVERIFY(m_header->numberCell()->cellLocked());
        QCOMPARE(m_header->numberCell()->parentWidget(), m_header);
        QCOMPARE(m_header->placeHolderCell()->parentWidget(), m_header);
        QCOMPARE(m_header->height(), 26);
        QCOMPARE(m_header->numberButtonWidth(), cellWidgetWidth(20));
        QCOMPARE(m_header->saveConfigStr(), QString());
    }

    // Freed ids are handed out again lowest first, but a reused id is appended at the end of the
    // display order. Removing 3 and 1 leaves 0,2; the next three adds return 1, 3 and 4, giving
    // 0,2,1,3,4.
    void addColumnReusesTheLowestFreedId()
    {
        QList<int> ids;
        for (int i = 0; i < 4; ++i)
            ids << m_header->addColumn();
        QCOMPARE(ids, (QList<int>{0, 1, 2, 3}));
        CBaseTableHeaderCell* cell1 = m_header->getHeaderCell(1);
        m_header->setColumnHeader(1, QStringLiteral("名称"));
        m_header->setColumnFilterable(1, true);
        m_header->setColumnLocked(1, true);
        m_header->removeColumn(3);
        m_header->removeColumn(1);
        QCOMPARE(m_header->columnCount(), 2);
        // Column 1 was locked when it was removed, so the locked count has to drop with it.
        QCOMPARE(m_header->lockedColumnCount(), 0);
        QCOMPARE(idOrder(*m_header), (QStringList{"0", "2"}));
        QVERIFY(!cell1->isVisible());
        VERIFY_HEADER_CONSISTENT(*m_header);

        QCOMPARE(m_header->addColumn(), 1);
        // The removed cell object itself comes back for id 1. Text, filter and lock set before the
        // removal must therefore be reset, or the new column would inherit them.
        QCOMPARE(m_header->getHeaderCell(1), cell1);
        QVERIFY(cell1->cellVisible());
        QVERIFY(!cell1->cellLocked());
        QVERIFY(!cell1->getCellFilterable());
        QCOMPARE(cell1->text(), QString());
        QCOMPARE(m_header->addColumn(), 3);
        QCOMPARE(m_header->addColumn(), 4);
        QCOMPARE(idOrder(*m_header), (QStringList{"0", "2", "1", "3", "4"}));
        VERIFY_HEADER_CONSISTENT(*m_header);

        // setColumnCount only grows the header: asking for 3 with 5 columns present changes
        // nothing. After column 0 is removed, four remain, and asking for 7 adds the freed id 0
        // and then 5 and 6.
        m_header->setColumnCount(3);
        QCOMPARE(m_header->columnCount(), 5);
        m_header->removeColumn(0);
        m_header->setColumnCount(7);
        QCOMPARE(idOrder(*m_header), (QStringList{"2", "1", "3", "4", "0", "5", "6"}));
        VERIFY_HEADER_CONSISTENT(*m_header);
        m_header->clearColumns();
        QCOMPARE(m_header->columnCount(), 0);
        VERIFY_HEADER_CONSISTENT(*m_header);
        QCOMPARE(m_header->addColumn(), 0);
    }

    // With columns 0 and 1 present, the ids -1, 2 and 99 are unknown. Getters must return a
    // neutral value and setters must do nothing; the unchanged layout string at the end shows that
    // no setter had an effect.
    void unknownIdsAnswerNothing()
    {
        makeColumns(2);
        for (int id : {-1, 2, 99}) {
            QCOMPARE(m_header->columnIndex(id), -1);
            QCOMPARE(m_header->columnLeft(id), 0);
            QCOMPARE(m_header->columnWidth(id), 0);
            QVERIFY(!m_header->columnLocked(id));
            QVERIFY(!m_header->columnVisible(id));
            QVERIFY(!m_header->columnFilterable(id));
            QVERIFY(!m_header->getColListVisible(id));
            QCOMPARE(m_header->columnHeader(id), QString());
            QVERIFY(!m_header->getHeaderCell(id));
            QCOMPARE(m_header->getColumnMinSize(id), QSize(12, 0));
            m_header->setColumnLocked(id, true);
            m_header->setColumnVisible(id, false);
            m_header->setColumnWidth(id, 10);
            m_header->setColumnIcon(id, QStringLiteral("img_table_sort_ascending"));
            m_header->setColumnHeaderFilteredStyle(id, true);
            m_header->removeColumn(id);
        }
        for (int index : {-1, 2})
            QCOMPARE(m_header->columnID(index), -1);
        // One call has a target index past the end, the other a negative source index. Both are
        // ignored rather than clamped, so the order stays 0,1.
        m_header->moveColumn_byIndex(0, 5);
        m_header->moveColumn_byIndex(-1, 0);
        QCOMPARE(idOrder(*m_header), (QStringList{"0", "1"}));
        QCOMPARE(m_header->lockedColumnCount(), 0);
        QCOMPARE(m_header->saveConfigStr(), QStringLiteral("0-1-106,1-1-106"));
    }

    // Locked columns always sit together at the front. Locking moves a column to the end of that
    // block, unlocking moves it to the first place behind the block.
    void lockingKeepsThePrefix()
    {
        makeColumns(6);
        m_header->setColumnLocked(0, true);
        m_header->setColumnLocked(1, true);
        QCOMPARE(m_header->lockedColumnCount(), 2);
        // Column 4 joins behind 0 and 1, giving 0,1,4,2,3,5. Unlocking 0 then puts it behind the
        // remaining block 1,4.
        m_header->setColumnLocked(4, true);
        QCOMPARE(idOrder(*m_header), (QStringList{"0", "1", "4", "2", "3", "5"}));
        QCOMPARE(m_header->lockedColumnCount(), 3);
        VERIFY_HEADER_CONSISTENT(*m_header);
        m_header->setColumnLocked(0, false);
        QCOMPARE(idOrder(*m_header), (QStringList{"1", "4", "0", "2", "3", "5"}));
        QCOMPARE(m_header->lockedColumnCount(), 2);
        // Unlocking a column that is not locked must leave the count alone, otherwise it would
        // fall below the real length of the prefix.
        m_header->setColumnLocked(0, false);
        QCOMPARE(m_header->lockedColumnCount(), 2);
        VERIFY_HEADER_CONSISTENT(*m_header);

        // Locked cells stay put while the others scroll under them.
        const int lockedX = m_header->getHeaderCell(1)->x();
        const int unlockedX = m_header->getHeaderCell(2)->x();
        m_header->setHorizontalPosition(50);
        QCOMPARE(m_header->getHeaderCell(1)->x(), lockedX);
        QCOMPARE(m_header->getHeaderCell(2)->x(), unlockedX - 50);
        QCOMPARE(m_header->columnLeft(2), unlockedX - 50);
    }

    void widthAndLayout()
    {
        makeColumns(3);
        m_table->clear();
        m_header->setColumnWidth(1, 60);
        const int s = 1;
        // One leading split line, then each cell's width less the pixel it shares with its
        // neighbour. Columns 0 and 2 are 106 wide and so add 105 each. Leaving out the overlap
        // would make the sum one pixel too large per cell.
        const int expected = s + (cellWidgetWidth(20) - s) + (106 - s) + (cellWidgetWidth(60) - s) + (106 - s);
        QCOMPARE(m_header->headerWidth(), expected);
        QCOMPARE(m_table->last(EVT_TABLE_HEADER_RESIZED).id, -1);
        QCOMPARE(m_table->last(EVT_TABLE_HEADER_RESIZED).value, expected);
        // Neighbours overlap by the split line.
        QCOMPARE(m_header->columnLeft(0), cellWidgetWidth(20) - s);
        QCOMPARE(m_header->columnLeft(1), m_header->columnLeft(0) + 106 - s);
        QCOMPARE(m_header->columnWidth(1), cellWidgetWidth(60));
        QVERIFY(!m_header->placeHolderCell()->isVisible());
        // The placeholder appears only with its flag. It starts one split line before the end of
        // the header's cells, overlapping the last one, and fills the rest of the widget.
        m_header->setFlag(EBaseTableFlags(BTF_DEFAULT) | BTF_PLACEHOLDER_CELL);
        QVERIFY(m_header->placeHolderCell()->isVisible());
        QCOMPARE(m_header->placeHolderCell()->geometry(),
                 QRect(expected - s, 0, m_header->width() - (expected - s), m_header->height()));

        // A hidden column gives up its width less the shared pixel, and column 2 slides to the
        // place where column 1 began.
        m_header->setColumnVisible(1, false);
        QCOMPARE(m_header->headerWidth(), expected - (cellWidgetWidth(60) - s));
        QCOMPARE(m_header->columnLeft(2), m_header->columnLeft(0) + 106 - s);

        // setFlag replaces the whole flag word, so the placeholder disappears along with the
        // number cell. Without the number cell, column 0 starts at 0.
        EBaseTableFlags flag(BTF_DEFAULT);
        flag.setFlag(BTF_NUMBER_COLUMN, false);
        m_header->setFlag(flag);
        QVERIFY(!m_header->numberCell()->isVisible());
        QVERIFY(!m_header->placeHolderCell()->isVisible());
        QCOMPARE(m_header->numberButtonWidth(), 0);
        QCOMPARE(m_header->columnLeft(0), 0);
    }

    // The order written is the display order, not the id order. Locking 0 moves it ahead of 2 and
    // gives it flags 3, hiding 1 gives it flags 0 but keeps its item, and the 114 set on column 2
    // is written as 120.
    void saveWritesEveryColumnInDisplayOrder()
    {
        makeColumns(3);
        m_header->moveColumn_byIndex(2, 0);
        QCOMPARE(m_header->saveConfigStr(), QStringLiteral("2-1-106,0-1-106,1-1-106"));
        m_header->setColumnLocked(0, true);
        m_header->setColumnVisible(1, false);
        m_header->setColumnWidth(2, 114);
        QCOMPARE(m_header->saveConfigStr(), QStringLiteral("0-3-106,2-1-120,1-0-106"));
        VERIFY_HEADER_CONSISTENT(*m_header);
    }

    // Each row gives the string to load into five default columns, the string expected from saving
    // afterwards, and the resulting number of locked columns.
    void loadConfigStr_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<int>("locked");
        const QString unchanged = defaultColumns();
        QTest::newRow("empty") << "" << unchanged << 0;
        QTest::newRow("only commas") << ",,," << unchanged << 0;
        QTest::newRow("two fields") << "0-1" << unchanged << 0;
        QTest::newRow("four fields") << "0-1-100-5" << unchanged << 0;
        QTest::newRow("not numbers") << "a-b-c" << unchanged << 0;
        QTest::newRow("negative id") << "-1-1-100" << unchanged << 0;
        QTest::newRow("unknown id") << "5-1-80" << unchanged << 0;
        QTest::newRow("zero width") << "4-1-0" << unchanged << 0;
        // The width does not fit a 32-bit int, and the whole item is dropped instead of being
        // applied with a cut-off value.
        QTest::newRow("overflowing width") << "4-1-99999999999" << unchanged << 0;
        // Fields are ASCII digits only, as the writer puts them.
        QTest::newRow("minus sign U+2212 in the flags") << QStringLiteral("0-\u22121-100") << unchanged << 0;
        QTest::newRow("plus sign") << "4-+3-90" << unchanged << 0;
        QTest::newRow("blank before the width") << "4-1- 90" << unchanged << 0;
        QTest::newRow("no-break space after the id") << QStringLiteral("4\u00a0-1-90") << unchanged << 0;
        QTest::newRow("loose item takes no position")
            << QStringLiteral("3-\u22121-70,4-1-90") << "4-1-90,0-1-106,1-1-106,2-1-106,3-1-106" << 0;
        // A named column moves to the front and the unnamed ones follow in their former order. The
        // loaded width 80 is kept as it is, unlike the 100 given in makeColumns, which became 106.
        QTest::newRow("one column first") << "2-1-80" << "2-1-80,0-1-106,1-1-106,3-1-106,4-1-106" << 0;
        // The first three items fail on a bad id, an unknown id and a zero width. Column 4
        // therefore lands first, and the later valid item for 3 still counts, since the rejected
        // one did not use up its id.
        QTest::newRow("skipped items take no position")
            << "x-1-80,9-1-50,3-1-0,4-1-90,3-0-70" << "4-1-90,3-0-70,0-1-106,1-1-106,2-1-106" << 0;
        // Column 1 is unlocked and ends the prefix, so the lock asked for column 2 behind it is
        // dropped: its flags 3 are saved as 1 and one column stays locked.
        QTest::newRow("locks form a prefix only")
            << "0-3-100,1-1-80,2-3-90" << "0-3-100,1-1-80,2-1-90,3-1-106,4-1-106" << 1;
        QTest::newRow("unlocked first") << "1-1-80,0-3-90" << "1-1-80,0-1-90,2-1-106,3-1-106,4-1-106" << 0;
        // The second item for column 2 is ignored altogether, including its cleared lock and its
        // width 50. Column 0 thus directly follows the locked 2 and may be locked too, which gives
        // a count of 2.
        QTest::newRow("repeated id applied once")
            << "2-3-80,2-1-50,0-3-70" << "2-3-80,0-3-70,1-1-106,3-1-106,4-1-106" << 2;
        QTest::newRow("every column reordered")
            << "4-1-10,3-0-20,2-1-30,1-3-40,0-1-50" << "4-1-10,3-0-20,2-1-30,1-1-40,0-1-50" << 0;
        // 20000 items with an unknown id come before the only usable one. Column 1 must still land
        // first and be locked, as none of the skipped items takes a position.
        QString longText;
        for (int i = 0; i < 20000; ++i)
            longText += QStringLiteral("9-1-50,");
        longText += QStringLiteral("1-3-77");
        QTest::newRow("very long list") << longText << "1-3-77,0-1-106,2-1-106,3-1-106,4-1-106" << 1;
        QTest::newRow("very long item") << QString(100000, QLatin1Char('7')) + "-1-50" << unchanged << 0;
    }

    void loadConfigStr()
    {
        QFETCH(QString, text);
        QFETCH(QString, saved);
        QFETCH(int, locked);
        makeColumns(5);
        m_header->loadConfigStr(text);
        // Called after the load and before widths are read back, as in the other tests here that
        // compare loaded widths.
        m_header->resetHeaderWidth();
        QCOMPARE(m_header->saveConfigStr(), saved);
        QCOMPARE(m_header->lockedColumnCount(), locked);
        VERIFY_HEADER_CONSISTENT(*m_header);
    }

    void loadRoundTripsWhatWasSaved()
    {
        makeColumns(5);
        // Two locked columns in front, a hidden one and mixed widths: the load has to reproduce
        // the text exactly. Column 0 reads back as 140, so widths in the string are final cell
        // widths with nothing added.
        const QString text = QStringLiteral("3-3-90,1-3-60,0-1-140,4-0-70,2-1-106");
        m_header->loadConfigStr(text);
        m_header->resetHeaderWidth();
        QCOMPARE(m_header->saveConfigStr(), text);
        QCOMPARE(m_header->lockedColumnCount(), 2);
        QCOMPARE(m_header->columnWidth(0), 140);
        VERIFY_HEADER_CONSISTENT(*m_header);
    }

    void unnamedLockedColumnsDoNotStayLockedBehind()
    {
        makeColumns(5);
        // Locking gives the order 3,4,0,1,2. The load then puts 0,1,2 in front as unlocked, so 3
        // and 4 have to lose their locks to keep locked columns a prefix.
        m_header->setColumnLocked(3, true);
        m_header->setColumnLocked(4, true);
        // Columns 3 and 4 are not named: they end up behind unlocked ones.
        m_header->loadConfigStr(QStringLiteral("0-1-100,1-1-100,2-1-100"));
        VERIFY_HEADER_CONSISTENT(*m_header);
        QCOMPARE(m_header->lockedColumnCount(), 0);
        // Were column 3 still marked as locked, this call would lower a count that is already 0.
        // Locking it again must work normally and bring it to the front.
        m_header->setColumnLocked(3, false);
        QCOMPARE(m_header->lockedColumnCount(), 0);
        m_header->setColumnLocked(3, true);
        QCOMPARE(idOrder(*m_header).first(), QStringLiteral("3"));
        QCOMPARE(m_header->lockedColumnCount(), 1);

        // A string naming no column leaves a locked prefix alone.
        m_header->loadConfigStr(QString());
        QCOMPARE(m_header->lockedColumnCount(), 1);
        VERIFY_HEADER_CONSISTENT(*m_header);
        m_header->setColumnLocked(3, false);
        QCOMPARE(m_header->lockedColumnCount(), 0);
    }

    // A column taken out of the chooser accepts only its position from the string. The item 2-3-50
    // moves column 2 to the front, but it stays hidden, unlocked and 106 wide.
    void columnsOutOfTheChooserOnlyMove()
    {
        makeColumns(4);
        m_header->setColumnVisible(2, false);
        m_header->setColListVisible(2, false);
        m_header->loadConfigStr(QStringLiteral("2-3-50,1-1-80"));
        m_header->resetHeaderWidth();
        QCOMPARE(m_header->saveConfigStr(), QStringLiteral("2-0-106,1-1-80,0-1-106,3-1-106"));
        QCOMPARE(m_header->lockedColumnCount(), 0);
        VERIFY_HEADER_CONSISTENT(*m_header);
    }

    // Changing the header height or the split line lays the cells out again, which must not bring
    // back the widths from before the load.
    void loadedWidthSurvivesLaterChanges()
    {
        makeColumns(2);
        m_header->loadConfigStr(QStringLiteral("1-1-150,0-1-90"));
        m_header->resetHeaderWidth();
        m_header->setHeaderHeight(30);
        m_header->setSplitLine(HeaderTest::kSplitKey, 1);
        QCOMPARE(m_header->columnWidth(1), 150);
        QCOMPARE(m_header->columnWidth(0), 90);
        QCOMPARE(m_header->saveConfigStr(), QStringLiteral("1-1-150,0-1-90"));
        // The cell comes out 2 px taller than the height of 30 that was set.
        QCOMPARE(m_header->getHeaderCell(1)->height(), 32);
    }

    // xToColumnIndex returns a display index, not an id; columnID turns one into the other. A hit
    // on the number cell answers 0, the first column, and a hit past the last column answers -1.
    void hitTest()
    {
        makeColumns(3);
        const int first = m_header->columnLeft(0);
        QCOMPARE(m_header->xToColumnIndex(first + 50), 0);
        QCOMPARE(m_header->xToColumnIndex(m_header->columnLeft(2) + 50), 2);
        QCOMPARE(m_header->xToColumnIndex(5), 0);  // the number cell
        QCOMPARE(m_header->getStartColumnIndex(), 0);
        QCOMPARE(m_header->getEndColumnIndex(), 2);
        QCOMPARE(m_header->xToColumnIndex(m_header->headerWidth() + 40), -1);  // placeholder
        QCOMPARE(m_header->xToColumnIndex(5000), -1);
        m_header->moveColumn_byIndex(0, 2);
        // Moving column 0 to the end leaves the order 1,2,0. The number cell still answers index
        // 0, which now stands for id 1.
        QCOMPARE(m_header->xToColumnIndex(5), 0);
        QCOMPARE(m_header->columnID(m_header->xToColumnIndex(5)), 1);

        // A number cell that is switched off has no place to hit, even where
        // its old geometry still lies over the columns.
        m_header->setNumberButtonWidth(300);
        EBaseTableFlags flag(BTF_DEFAULT);
        flag.setFlag(BTF_NUMBER_COLUMN, false);
        m_header->setFlag(flag);
        QCOMPARE(m_header->columnLeft(m_header->columnID(1)), 105);
        QCOMPARE(m_header->xToColumnIndex(150), 1);
        // With the second and third columns hidden, only the first one is left, and it ends before
        // 150. An answer other than -1 there could only come from the old number cell geometry.
        m_header->setColumnVisible(m_header->columnID(1), false);
        m_header->setColumnVisible(m_header->columnID(2), false);
        QCOMPARE(m_header->xToColumnIndex(150), -1);
        QCOMPARE(m_header->xToColumnIndex(5), 0);
        m_header->setColumnVisible(m_header->columnID(1), true);
        m_header->setColumnVisible(m_header->columnID(2), true);
        m_header->setFlag(EBaseTableFlags(BTF_DEFAULT));

        // Nothing visible beside the number cell: no answer, no failure.
        for (int id : {0, 1, 2})
            m_header->setColumnVisible(id, false);
        QCOMPARE(m_header->xToColumnIndex(5), -1);
        QCOMPARE(m_header->getStartColumnIndex(), -1);
    }

    void hitTestUnderTheLockedBlock_data()
    {
        QTest::addColumn<int>("locked");
        QTest::addColumn<int>("scroll");
        QTest::newRow("one locked, not scrolled") << 1 << 0;
        QTest::newRow("one locked, scrolled 50 px") << 1 << 50;
        QTest::newRow("one locked, scrolled 300 px") << 1 << 300;
        QTest::newRow("two locked, scrolled 150 px") << 2 << 150;
        QTest::newRow("three locked, scrolled 420 px") << 3 << 420;
    }

    // Checks hits inside the locked block first, then one just to the right of it, for different
    // scroll positions.
    void hitTestUnderTheLockedBlock()
    {
        // Scrolled columns slide under the locked block, which covers them:
        // a hit there is the locked column's.
        QFETCH(int, locked);
        QFETCH(int, scroll);
        makeColumns(8);
        // Locking ids in ascending order from 0 leaves the display order unchanged, so index and
        // id stay equal in this test.
        for (int id = 0; id < locked; ++id)
            m_header->setColumnLocked(id, true);
        m_header->setHorizontalPosition(scroll);
        for (int index = 0; index < locked; ++index) {
            const QRect g = m_header->getHeaderCell_byIndex(index)->geometry();
            // The outer points lie 3 px inside the cell, clear of the split line pixel that
            // neighbours share, where two columns would both contain the point.
            for (int x : {g.left() + 3, g.center().x(), g.right() - 3})
                QCOMPARE(m_header->xToColumnIndex(x), index);
        }
        QCOMPARE(m_header->xToColumnIndex(5), 0);  // the number cell
        // Right of the block: the scrolled column shown there.
        const int x = m_header->getHeaderCell_byIndex(locked - 1)->geometry().right() + 20;
        int shown = -1;
        // Finds the expected column from the cell geometry, independently of xToColumnIndex. The
        // search starts behind the locked columns, as the point lies 20 px to the right of their
        // block.
        for (int index = locked; index < m_header->columnCount(); ++index) {
            if (m_header->getHeaderCell_byIndex(index)->geometry().contains(x, 5))
                shown = index;
        }
        QVERIFY(shown >= locked);
        QCOMPARE(m_header->xToColumnIndex(x), shown);
        QCOMPARE(m_header->getEndColumnIndex(), m_header->xToColumnIndex(m_header->headerWidth() - 1));
    }

    void clicksReportedByTheFlags_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("columnID");
        QTest::addColumn<bool>("reported");
        // Each word clears a single flag from the default, so a difference in the result can be
        // traced to that flag.
        const int noFirst = BTF_DEFAULT & ~BTF_FIRST_COLUMN_MOVE;
        const int noMove = BTF_DEFAULT & ~BTF_COLUMN_MOVE;
        QTest::newRow("default, column 1") << int(BTF_DEFAULT) << 1 << true;
        QTest::newRow("default, column 0") << int(BTF_DEFAULT) << 0 << true;
        // With moving allowed in general but not for the first column, a click on that column is
        // not reported at all. When moving is off altogether, clicks are reported for column 0 as
        // well.
        QTest::newRow("first column fixed, column 0") << noFirst << 0 << false;
        QTest::newRow("first column fixed, column 1") << noFirst << 1 << true;
        QTest::newRow("no move, column 0") << noMove << 0 << true;
        QTest::newRow("no move, column 2") << noMove << 2 << true;
    }

    void clicksReportedByTheFlags()
    {
        QFETCH(int, word);
        QFETCH(int, columnID);
        QFETCH(bool, reported);
        makeColumns(3);
        m_header->setFlag(EBaseTableFlags(word));
        m_table->clear();
        click(m_header->getHeaderCell(columnID), QPoint(50, 10));
        QCOMPARE(m_table->count(EVT_TABLE_HEADER_CLICKED), reported ? 1 : 0);
        if (reported) {
            // The click event carries -1 as its id and the column id in its value, unlike the menu
            // event, whose id is the column.
            QCOMPARE(m_table->last(EVT_TABLE_HEADER_CLICKED).id, -1);
            QCOMPARE(m_table->last(EVT_TABLE_HEADER_CLICKED).value, columnID);
        }
        // Pressing a movable column already announces a drag start, even if the mouse never moves.
        // For column 0 both move flags must be set. A plain click must then send neither a move
        // nor an end, and must leave the drag state at 0 with no mouse grab behind.
        const bool moves = (word & BTF_COLUMN_MOVE) && (columnID != 0 || (word & BTF_FIRST_COLUMN_MOVE));
        QCOMPARE(m_table->count(EVT_TABLE_COLUMN_DRAG_START), moves ? 1 : 0);
        QCOMPARE(m_table->count(EVT_TABLE_COLUMN_DRAG_MOVE), 0);
        QCOMPARE(m_table->count(EVT_TABLE_COLUMN_DRAG_END), 0);
        QCOMPARE(m_header->dragState().state, 0);
        QVERIFY(!QWidget::mouseGrabber());
    }

    // The header remembers the column of the last right press and uses it when the context menu
    // event arrives, so the press must come first.
    void menuRequests()
    {
        makeColumns(3);
        m_table->clear();
        CBaseTableHeaderCell* cell = m_header->getHeaderCell(1);
        // A right press on a cell marks its column for the context menu.
        QTest::mousePress(cell, Qt::RightButton, Qt::NoModifier, QPoint(50, 10));
        QTest::mouseRelease(cell, Qt::RightButton, Qt::NoModifier, QPoint(50, 10));
        QContextMenuEvent menu(QContextMenuEvent::Mouse, cell->pos() + QPoint(50, 10));
        QApplication::sendEvent(m_header, &menu);
        QCOMPARE(m_table->count(EVT_TABLE_HEADER_MENU), 1);
        QCOMPARE(m_table->last(EVT_TABLE_HEADER_MENU).id, 1);
        // A right press on the header itself, near its right edge and past the columns, clears the
        // remembered column. The same menu event sent again therefore reports -1.
        QTest::mousePress(m_header, Qt::RightButton, Qt::NoModifier, QPoint(m_header->width() - 5, 10));
        QApplication::sendEvent(m_header, &menu);
        QCOMPARE(m_table->last(EVT_TABLE_HEADER_MENU).id, -1);

        m_header->setColumnSetIconShow(2);
        // The cell's menu button sends the third menu request, this time for column 2, and must
        // not count as a click on the header.
        click(m_header->getHeaderCell(2)->menuButton(), QPoint(5, 5));
        QCOMPARE(m_table->count(EVT_TABLE_HEADER_MENU), 3);
        QCOMPARE(m_table->last(EVT_TABLE_HEADER_MENU).id, 2);
        QCOMPARE(m_table->count(EVT_TABLE_HEADER_CLICKED), 0);
    }

    // Colors and fonts set once must reach existing cells, the number cell and cells created
    // later, whether by addColumn or by setColumnCount.
    void appearanceReachesEveryCell()
    {
        makeColumns(2);
        const CButtonColor colors(QStringLiteral("clr_table_column_header_nomal"),
                                  QStringLiteral("clr_table_column_header_hover"),
                                  QStringLiteral("clr_table_column_header_press"),
                                  QStringLiteral("clr_table_column_header_disable"));
        m_header->setHeaderColor(colors);
        m_header->setHeaderTextInfo("clr_table_header_text", "fnt_table_text_default");
        m_header->setColumnIcon(1, QStringLiteral("img_table_sort_ascending"));
        QVERIFY(m_header->getHeaderCell(1)->hasIcon());
        QCOMPARE(m_header->getHeaderCell(1)->iconAlign(), IA_LEFT);
        m_header->setColumnIcon(1, QString());
        QVERIFY(!m_header->getHeaderCell(1)->hasIcon());
        const int id = m_header->addColumn();
        for (CBaseTableHeaderCell* cell : {m_header->getHeaderCell(0), m_header->getHeaderCell(id),
                                           static_cast<CBaseTableHeaderCell*>(m_header->numberCell())}) {
            QCOMPARE(cell->textFontKey(), QStringLiteral("fnt_table_text_default"));
        }
        QVERIFY(m_header->getHeaderCell(0)->isUseColorKey());
        QVERIFY(m_header->getHeaderCell(id)->isUseColorKey());
        m_header->setColumnCount(4);
        QVERIFY(m_header->getHeaderCell(3)->isUseColorKey());
        QCOMPARE(m_header->getHeaderCell(3)->buttonColor().m_qsHover, colors.m_qsHover);
        // A height of 0 is accepted as such and collapses the header, without falling back to the
        // initial 26.
        m_header->setHeaderHeight(0);
        QCOMPARE(m_header->height(), 0);
    }
};

// The test class with Q_OBJECT is defined in this source file, so its moc output has to be
// included here, after the class definition, for the build to link.
VANTREL_TEST_MAIN(TestBaseTableHeader)
#include "tst_CBaseTableHeader.moc"
