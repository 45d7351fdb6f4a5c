/*
 * Drives a table's layout string through loadConfigStr and saveConfigStr and checks what the
 * table, its header and its body show afterwards. The string has up to four parts split by colons:
 * frame, columns, default frame, default columns. A frame is "height!font!sortColumn!sortOrder"; a
 * column item is "id-flag-width", and the items stand in display order. The tests also cover the
 * routes around the string: the stored default, the width snapshot, the setting object and the
 * column chooser's event. Each test builds its own table under a host widget that lives for that
 * test alone.
 */
#include "CBaseTableHeaderSections_p.h"
#include "CBaseTableSettingParam.h"
#include "CRecordingDeliverer.h"
#include "DataTableTestSupport.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using DataTableTest::CTable;
using DataTableTest::cellWidgetWidth;
using DataTableTest::kStandardItemHeight;

namespace {

const int kTableID = 9;

// The frame alone, as a derived table is before it adds its body.
class CBodilessTable : public IBaseTable
{
public:
    using IBaseTable::IBaseTable;
};

// Takes the second part, the current columns: "20!12!3!1:0-3-100" gives "0-3-100". With four parts
// it is still the current layout, not the default.
QString columnPart(const QString& config)
{
    return config.section(QLatin1Char(':'), 1, 1);
}

// Takes the first part: "20!12!3!1:0-3-100" gives "20!12!3!1".
QString framePart(const QString& config)
{
    return config.section(QLatin1Char(':'), 0, 0);
}

// Walks the display positions from left to right and joins the id found at each, so "2,0,1" means
// column 2 stands first.
QString order(const CTable& table)
{
    QStringList ids;
    for (int i = 0; i < table.columnCount(); ++i)
        ids << QString::number(table.columnID(i));
    return ids.join(QLatin1Char(','));
}

} // namespace

// init and cleanup run around every data row too, so no row sees a table that an earlier one
// configured.
class TestIBaseTableConfigString : public QObject
{
    Q_OBJECT

    VantrelTest::CRecordingWidget* m_host = nullptr;

    // The ids run from 0 to columns - 1, in that order. The host owns the table, so tests never
    // delete it.
    CTable* makeTable(int columns)
    {
        CTable* table = new CTable(kTableID, m_host);
        table->makeColumns(columns);
        table->resize(600, 300);
        table->show();
        return table;
    }

private slots:
    void init()
    {
        DataTableTest::setTestTheme();
        m_host = new VantrelTest::CRecordingWidget;
        m_host->resize(800, 600);
        m_host->show();
    }

    void cleanup()
    {
        // Takes the tables from makeTable with it, as they are its children.
        delete m_host;
        m_host = nullptr;
    }

    // "written" differs from "text" where loading has to correct the layout.
    void writtenAndReadBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        QTest::newRow("frame and columns") << "20!12!3!1:0-3-100,1-1-80,2-0-60"
                                           << "20!12!3!1:0-3-100,1-1-80,2-0-60";
        // The third and fourth parts come back as they were read, in their own column order.
        QTest::newRow("with default") << "20!12!3!1:0-3-100,1-1-80,2-0-60:18!14!-1!-1:2-1-70,0-1-100,1-1-80"
                                      << "20!12!3!1:0-3-100,1-1-80,2-0-60:18!14!-1!-1:2-1-70,0-1-100,1-1-80";
        // Locked columns must form an unbroken run from the left. Column 0 is unlocked, so column
        // 1 loses its lock and flag 3 becomes 1; it stays visible.
        QTest::newRow("lock behind unlocked dropped") << "20!12!-1!-1:0-1-100,1-3-80,2-1-60"
                                                      << "20!12!-1!-1:0-1-100,1-1-80,2-1-60";
        // Column 0 keeps its lock as the first column, but column 2 stands behind the unlocked
        // column 1 and falls from 3 to 1.
        QTest::newRow("locks after an unlocked one") << "20!12!-1!-1:0-3-100,1-1-80,2-3-90"
                                                     << "20!12!-1!-1:0-3-100,1-1-80,2-1-90";
        // The order of the items is the display order, and a hidden column (flag 0) keeps its
        // place and width in it.
        QTest::newRow("reordered") << "22!13!1!0:2-1-60,0-0-100,1-1-80" << "22!13!1!0:2-1-60,0-0-100,1-1-80";
    }

    void writtenAndReadBack()
    {
        QFETCH(QString, text);
        QFETCH(QString, written);
        CTable* table = makeTable(3);
        table->loadConfigStr(text);
        QCOMPARE(table->saveConfigStr(), written);
    }

    // Flag 3 is visible and locked, 1 visible only, 0 hidden. The getters are asked one by one
    // here, because a round trip alone would also pass if the text were merely stored.
    void appliesEveryPartOfTheString()
    {
        CTable* table = makeTable(3);
        table->loadConfigStr(QStringLiteral("20!12!3!1:0-3-100,1-1-80,2-0-60"));
        QCOMPARE(table->itemHeight(), 20);
        QCOMPARE(table->m_nFontSize, 12);
        QCOMPARE(table->getSortColumnID(), 3);
        QCOMPARE(table->getSortOrder(), 1);
        QVERIFY(table->columnLocked(0));
        QVERIFY(table->columnVisible(0));
        QVERIFY(!table->columnLocked(1));
        QVERIFY(table->columnVisible(1));
        QVERIFY(!table->columnVisible(2));
        QCOMPARE(table->columnWidth(0), 100);
        QCOMPARE(table->columnWidth(1), 80);
        QCOMPARE(table->getHeader()->lockedColumnCount(), 1);
        // An empty result means that the header's sections found nothing inconsistent.
        QVERIFY(table->getHeader()->sections().checkConsistency().isEmpty());
        // The body follows: its widgets stand where the header cells do.
        QCOMPARE(table->body()->getColumn(1)->columnLocked(), false);
        QCOMPARE(table->body()->getColumn(0)->columnLocked(), true);
    }

    void emptyWithoutHeaderBodyOrColumns()
    {
        CTable withoutColumns(kTableID, m_host);
        QCOMPARE(withoutColumns.saveConfigStr(), QString());

        // Two columns are set, so the missing body is the only reason left for an empty string.
        CBodilessTable bodiless(kTableID, m_host);
        bodiless.setColumnCount(2);
        QCOMPARE(bodiless.saveConfigStr(), QString());
        bodiless.loadConfigStr(QStringLiteral("20!12!3!1:0-1-100"));  // ignored, no crash
        QCOMPARE(bodiless.getTableSetting().m_columnSettings.size(), 0);
    }

    void columnOnlyStringChangesOnlyTheColumns()
    {
        CTable* table = makeTable(2);
        table->loadConfigStr(QStringLiteral("20!12!3!1:0-1-100,1-1-80"));
        // Read after the first load, which may sort by itself because its frame names a sort
        // column.
        const int sorts = table->body()->sorts;
        // Without a colon the whole text is one part and is read as columns. The frame stays
        // "20!12!3!1" and the body isn't sorted again.
        table->loadConfigStr(QStringLiteral("1-1-70,0-0-90"));
        QCOMPARE(table->saveConfigStr(), QStringLiteral("20!12!3!1:1-1-70,0-0-90"));
        QCOMPARE(table->body()->sorts, sorts);
    }

    void threePartsApplyTheLastPartAlone()
    {
        // Eight columns, so that id 7 exists and has to travel from the last position to the
        // first.
        CTable* table = makeTable(8);
        const QString before = table->saveConfigStr();
        const int sorts = table->body()->sorts;
        table->loadConfigStr(QStringLiteral("20!12!-1!-1:0-1-100:7-1-50"));
        QCOMPARE(framePart(table->saveConfigStr()), framePart(before));
        QCOMPARE(table->body()->sorts, sorts);
        // The one column named goes to the front; those not named follow in the order they had.
        QCOMPARE(order(*table), QStringLiteral("7,0,1,2,3,4,5,6"));
        QCOMPARE(table->columnWidth(7), 50);
        // Still the width the column was made with: the middle part, which asks for 100 for column
        // 0, is not applied.
        QCOMPARE(table->columnWidth(0), cellWidgetWidth(100));
        QVERIFY(table->m_defaultConfig.isEmpty());
    }

    // Height and font each apply on their own, while the two sort fields apply only as a pair.
    // "sorted" tells whether the load sorts the body; where it is false, the two sort values are
    // placeholders that aren't compared.
    void frameFieldsApplyOneByOne_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("height");  // -1: unchanged
        QTest::addColumn<int>("font");    // -1: unchanged
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<int>("sortOrder");
        QTest::newRow("all four") << "20!12!3!1" << 20 << 12 << true << 3 << 1;
        // -1 is a valid number here: the load still sorts once and leaves -1 as both column and
        // order.
        QTest::newRow("not sorted") << "20!12!-1!-1" << 20 << 12 << true << -1 << -1;
        // A height under the standard one is raised to it, not refused.
        QTest::newRow("height below standard") << "10!12!-1!-1" << kStandardItemHeight << 12 << true << -1 << -1;
        QTest::newRow("three fields") << "20!12!3" << 20 << 12 << false << 0 << 0;
        QTest::newRow("sort fields not numbers") << "20!12!x!y" << 20 << 12 << false << 0 << 0;
        QTest::newRow("sort order not a number") << "20!12!3!y" << 20 << 12 << false << 0 << 0;
        QTest::newRow("sort column not a number") << "20!12!x!1" << 20 << 12 << false << 0 << 0;
        // A field that can't be read is skipped alone: the height stays, while font 13 and sort
        // 2!0 apply.
        QTest::newRow("height not a number") << "x!13!2!0" << -1 << 13 << true << 2 << 0;
        QTest::newRow("height alone") << "25" << 25 << -1 << false << 0 << 0;
        QTest::newRow("empty fields") << "!!!" << -1 << -1 << false << 0 << 0;
        // A leading plus makes the field unreadable, so the height stays as it was while the other
        // fields apply.
        QTest::newRow("plus sign") << "+20!12!-1!-1" << -1 << 12 << true << -1 << -1;
    }

    void frameFieldsApplyOneByOne()
    {
        QFETCH(QString, frame);
        QFETCH(int, height);
        QFETCH(int, font);
        QFETCH(bool, sorted);
        QFETCH(int, sortColumn);
        QFETCH(int, sortOrder);
        CTable* table = makeTable(2);
        // No row asks for 30, so a height left alone can be told from one that was applied.
        table->setItemHeight(30);
        const int fontBefore = table->m_nFontSize;
        const int sorts = table->body()->sorts;
        // Every frame gets the same valid columns, so the outcome differs by the frame alone.
        table->loadConfigStr(frame + QStringLiteral(":0-1-100,1-1-80"));
        QCOMPARE(table->itemHeight(), height < 0 ? 30 : height);
        QCOMPARE(table->m_nFontSize, font < 0 ? fontBefore : font);
        // Exactly one sort for a frame with a usable sort pair, none otherwise.
        QCOMPARE(table->body()->sorts, sorts + (sorted ? 1 : 0));
        if (sorted) {
            QCOMPARE(table->getSortColumnID(), sortColumn);
            QCOMPARE(table->getSortOrder(), sortOrder);
        }
    }

    // Each item is put in front of a good one. It must neither stop the good one from being read
    // nor use up a display position.
    void malformedItemsTakeNoPosition_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("negative id") << "-1-1-100";
        QTest::newRow("zero width") << "1-1-0";
        QTest::newRow("id not a number") << "x-1-100";
        QTest::newRow("unknown id") << "9-1-100";
        QTest::newRow("two fields") << "1-1";
        // A surplus field spoils the item as much as a missing one.
        QTest::newRow("four fields") << "1-1-80-3";
        QTest::newRow("empty item") << "";
        QTest::newRow("blank in a field") << " 1-1-80";
        QTest::newRow("plus sign") << "+1-1-80";
        QTest::newRow("width not a number") << "1-1-8x";
    }

    void malformedItemsTakeNoPosition()
    {
        QFETCH(QString, item);
        CTable* table = makeTable(3);
        table->loadConfigStr(QStringLiteral("20!12!-1!-1:") + item + QStringLiteral(",2-1-70"));
        // Column 2 comes first although its item was second in the text, so the bad item took no
        // position. Columns 0 and 1 follow in their old order.
        QCOMPARE(order(*table), QStringLiteral("2,0,1"));
        QCOMPARE(table->columnWidth(2), 70);
        // The bad items mostly aim at column 1, so its width and visibility show that nothing of
        // them was applied.
        QCOMPARE(table->columnWidth(1), cellWidgetWidth(100));
        QVERIFY(table->columnVisible(1));
    }

    void malformedStringsChangeNothing_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("colon only") << ":";
        // One part too many refuses the whole string, although its first two parts would be valid
        // alone.
        QTest::newRow("five parts, last empty") << "20!12!3!1:0-1-100:a:b:";
        QTest::newRow("no number anywhere") << "a:b";
        QTest::newRow("separators only") << ",,,";
        QTest::newRow("frame without columns") << "20!x!y!z:";
    }

    void malformedStringsChangeNothing()
    {
        QFETCH(QString, text);
        CTable* table = makeTable(3);
        // A layout with a hidden column, so that a reset to plain visible columns would show.
        table->loadConfigStr(QStringLiteral("20!12!-1!-1:0-1-100,1-0-80,2-3-60"));
        // Read back instead of taken from the literal, because a lock behind an unlocked column is
        // dropped on loading.
        const QString before = table->saveConfigStr();
        table->loadConfigStr(text);
        QCOMPARE(table->saveConfigStr(), before);
    }

    void fourPartsStoreTheDefault()
    {
        CTable* table = makeTable(3);
        // The current layout comes from the first two parts. The last two are only kept as text,
        // which the next load must not lose.
        table->loadConfigStr(QStringLiteral("20!12!-1!-1:0-1-100,1-1-80,2-0-60:18!14!-1!-1:2-3-80,0-1-100,1-1-60"));
        QCOMPARE(table->m_defaultConfig, QStringLiteral("18!14!-1!-1:2-3-80,0-1-100,1-1-60"));
        QVERIFY(table->saveConfigStr().endsWith(QStringLiteral(":18!14!-1!-1:2-3-80,0-1-100,1-1-60")));
        // A later two-part string keeps it.
        table->loadConfigStr(QStringLiteral("20!12!-1!-1:0-1-100,1-1-80,2-0-60"));
        QCOMPARE(table->m_defaultConfig, QStringLiteral("18!14!-1!-1:2-3-80,0-1-100,1-1-60"));
    }

    void defaultLayoutAppliesTheStoredColumns()
    {
        CTable* table = makeTable(3);
        // Column 2 is hidden now; the default shows and locks it.
        table->loadConfigStr(QStringLiteral("20!12!-1!-1:0-1-100,1-1-80,2-0-60:18!14!-1!-1:2-3-80,0-1-100,1-1-60"));
        // The argument has no effect: the layout comes from m_defaultConfig, which the load above
        // filled.
        table->loadDefaulfConfigStr(QStringLiteral("not read"));
        QCOMPARE(columnPart(table->saveConfigStr()), QStringLiteral("2-3-80,0-1-100,1-1-60"));
        // Only the columns of the default are applied; its frame 18!14 is not, so height and font
        // stay 20 and 12.
        QCOMPARE(framePart(table->saveConfigStr()), QStringLiteral("20!12!-1!-1"));
        QVERIFY(table->columnVisible(2));
        QVERIFY(table->columnLocked(2));
        QCOMPARE(table->body()->getColumn(2)->columnLocked(), true);
        // The snapshot holds content widths, while the string holds cell widths. cellWidgetWidth
        // turns the first into the second, which gives the 80 from the default.
        QCOMPARE(table->m_columnWidths.value(2), table->contentWidth(2));
        QCOMPARE(cellWidgetWidth(table->m_columnWidths.value(2)), 80);
    }

    void defaultLayoutWithoutADefaultChangesNothing()
    {
        CTable* table = makeTable(2);
        // Reordered and with a hidden column, so that a fallback to the initial layout would
        // change the saved string.
        table->loadConfigStr(QStringLiteral("20!12!-1!-1:1-1-80,0-0-100"));
        const QString before = table->saveConfigStr();
        table->loadDefaulfConfigStr(QString());
        QCOMPARE(table->saveConfigStr(), before);
    }

    void columnWidthsSnapshotKeepsContentWidths()
    {
        CTable* table = makeTable(3);
        table->loadConfigStr(QStringLiteral("20!12!-1!-1:0-1-100,1-1-80,2-1-60"));
        for (int id = 0; id < 3; ++id) {
            QCOMPARE(table->m_columnWidths.value(id), table->contentWidth(id));
            QCOMPARE(cellWidgetWidth(table->m_columnWidths.value(id)), table->columnWidth(id));
        }
        // Restoring the snapshot gives back the same widths.
        const QString before = table->saveConfigStr();
        // setColumnWidth takes a content width, the unit of the snapshot. The string's cell widths
        // are in another unit and would not do here.
        for (auto it = table->m_columnWidths.constBegin(); it != table->m_columnWidths.constEnd(); ++it)
            table->setColumnWidth(it.key(), it.value());
        QCOMPARE(table->saveConfigStr(), before);

        // Columns that come later must enter the snapshot as well, whether added singly or by
        // raising the count.
        const int added = table->addColumn();
        QCOMPARE(table->m_columnWidths.value(added), table->contentWidth(added));
        table->setColumnCount(6);
        for (int id = 0; id < 6; ++id)
            QCOMPARE(table->m_columnWidths.value(id), table->contentWidth(id));
    }

    // Goes from string to setting object and back. The object carries the column titles too, which
    // the string doesn't.
    void tableSettingRoundTrip()
    {
        CTable* table = makeTable(2);
        table->loadConfigStr(QStringLiteral("20!12!1!0:0-3-100,1-1-80"));
        const CBaseTableSettingParam setting = table->getTableSetting();
        QCOMPARE(setting.m_frameSetting.m_nRowHeight, 20);
        QCOMPARE(setting.m_frameSetting.m_nFontSize, 12);
        QCOMPARE(setting.m_frameSetting.m_nSortColumnID, 1);
        QCOMPARE(setting.m_frameSetting.m_nSortOrder, 0);
        QCOMPARE(setting.m_columnSettings.size(), 2);
        QCOMPARE(setting.m_columnSettings[0].m_nColumnID, 0);
        QCOMPARE(setting.m_columnSettings[0].m_nFlag, 3);
        QCOMPARE(setting.m_columnSettings[0].m_nWidth, 100);
        QCOMPARE(setting.m_columnSettings[0].m_qsTitle, QStringLiteral("c0"));
        QCOMPARE(setting.m_columnSettings[1].m_qsTitle, QStringLiteral("c1"));
        // A two-part string gives a default of the theme's frame and no columns.
        QCOMPARE(setting.m_defaultFrameSetting.m_nRowHeight, kStandardItemHeight);
        QVERIFY(setting.m_defaultColumnSettings.isEmpty());

        table->setTableSetting(setting);
        QVERIFY(table->saveConfigStr().startsWith(QStringLiteral("20!12!1!0:0-3-100,1-1-80:")));
        // The default now exists but names no columns, so its text is the frame followed by a bare
        // colon.
        QCOMPARE(table->m_defaultConfig, setting.m_defaultFrameSetting.toString() + QStringLiteral(":"));
        const QString before = table->saveConfigStr();
        // A stored default with an empty column part leaves the layout alone, just as having no
        // default does.
        table->loadDefaulfConfigStr(QString());
        QCOMPARE(table->saveConfigStr(), before);
    }

    void chooserResultIsAppliedAsColumns()
    {
        CTable* table = makeTable(3);
        table->loadConfigStr(QStringLiteral("20!12!-1!-1:0-1-100,1-1-80,2-1-60"));
        // A child of the table, so that what it sends goes to the table as its parent. As a local
        // it is destroyed before cleanup deletes the host.
        VantrelTest::CRecordingWidget chooser(table);
        // The text is a column part without a frame, so the frame 20!12!-1!-1 must survive.
        chooser.send(EVT_TABLE_APPLY_COLUMN_CONFIG, 0, 0, QStringLiteral("2-1-60,1-0-80,0-1-100"));
        QCOMPARE(table->saveConfigStr(), QStringLiteral("20!12!-1!-1:2-1-60,1-0-80,0-1-100"));
    }
};

VANTREL_TEST_MAIN(TestIBaseTableConfigString)
#include "tst_IBaseTableConfigString.moc"
