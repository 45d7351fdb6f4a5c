/*
 * Paints progress cells into an image and reads the pixels back to check bar length, bar height
 * and text colour, and counts the events that a recording column receives. Rows go in through
 * counts() and setItemData and are painted by paintCell or handlePaint. The span helper is
 * expected to give the first and last bar-coloured column of a pixel row, with -1 as the first
 * when there is none. The bar colour is held by the shared lumaret() object, so it is set before
 * the tests and again after one of them resets the theme.
 */
#include <QPainter>

#include <climits>

#include "CBaseTableColumnProgressWidgetDelegate.h"
#include "CLumaret.h"
#include "DelegateTestSupport.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using namespace DelegateTest;
using VantrelTest::CRecordingDeliverer;

namespace {

const QColor kBar(20, 200, 60);
const QString kKey = QStringLiteral("1012");

// Fields other than the two counts keep progressData's defaults; the last test relies on this for
// a row that starts out visible.
progressData counts(int current, int total)
{
    progressData d;
    d.m_nCurrent = current;
    d.m_nTotal = total;
    return d;
}

} // namespace

class tst_CBaseTableColumnProgressWidgetDelegate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { lumaret()->setColor(QStringLiteral("clr_task_progress_background"), kBar); }

    void barAlongTheBottomEdge_data()
    {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("expected");
        // The expected width is cell width times current over total, cut to whole pixels: 120 * 5
        // / 10 = 60 and 120 * 1 / 7 = 17. A zero total or a zero count gives a 6 px stub, and 15
        // of 10 gives 180, past the cell's right edge.
        QTest::newRow("5 of 10 in 120 px") << 5 << 10 << 60;
        QTest::newRow("total 0: stub") << 3 << 0 << 6;
        QTest::newRow("nothing done: stub") << 0 << 10 << 6;
        QTest::newRow("done") << 10 << 10 << 120;
        QTest::newRow("truncated") << 1 << 7 << 17;
        QTest::newRow("over the total: longer than the cell") << 15 << 10 << 180;
    }
    void barAlongTheBottomEdge()
    {
        QFETCH(int, current);
        QFETCH(int, total);
        QFETCH(int, expected);
        CBaseTableColumnProgressWidgetDelegate d(8, nullptr);
        d.setItemData(kKey, counts(current, total));
        // The longest bar covers x 10 to 189, so the 220 px image leaves room to measure it beyond
        // the cell.
        const QRect cell(10, 5, 120, 24);
        const QImage image = paintCell(d, kKey, cell, QSize(220, 40));
        // Last pixel row of the cell: 5 + 24 - 1 = 28. Bar colour must be found in rows 28 and 24
        // and be absent from row 23.
        const int bottom = cell.y() + cell.height() - 1;
        QCOMPARE(span(image, bottom, kBar), qMakePair(cell.x(), cell.x() + expected - 1));
        QCOMPARE(span(image, bottom - 4, kBar), qMakePair(cell.x(), cell.x() + expected - 1));
        QCOMPARE(span(image, bottom - 5, kBar).first, -1);  // 5 px high
    }

    void barWidthDoesNotOverflow_data()
    {
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("expected");
        // 120 * 2000000000 is far above INT_MAX, so the product needs a type wider than int before
        // the division. In the last row the quotient itself, 1000 * INT_MAX, does not fit, and the
        // result stops at INT_MAX.
        QTest::newRow("large counts") << 120 << 2000000000 << 2000000000 << 120;
        QTest::newRow("half of large counts") << 120 << 1000000000 << 2000000000 << 60;
        QTest::newRow("clamped to int") << 1000 << INT_MAX << 1 << INT_MAX;
    }
    void barWidthDoesNotOverflow()
    {
        QFETCH(int, cell);
        QFETCH(int, current);
        QFETCH(int, total);
        QFETCH(int, expected);
        QCOMPARE(CBaseTableColumnProgressWidgetDelegate::barWidth(cell, current, total), expected);
    }

    void textOverTheBarAndNothingWithoutRow()
    {
        CBaseTableColumnProgressWidgetDelegate d(8, nullptr);
        const QRect cell(0, 0, 120, 24);
        QCOMPARE(paintCell(d, kKey, cell), paintCell(d, QStringLiteral("x"), cell));  // no rows: nothing
        d.setItemData(kKey, counts(3, 0));
        const QImage drawn = paintCell(d, kKey, cell, QSize(200, 40), Qt::white);
        bool text = false;
        // A bar 5 px high takes rows 19 to 23 of this cell, so a non-white pixel in rows 3 to 11
        // comes from the text.
        for (int y = 3; y < 12 && !text; ++y)
            for (int x = 5; x < 115 && !text; ++x)
                text = drawn.pixelColor(x, y) != QColor(Qt::white);
        QVERIFY(text);  // "3/0"
        QCOMPARE(d.getText(kKey), QString());
        QCOMPARE(d.getAdjustedWidth(), 120);
    }

    // The column paints with its split-line pen still set; the text takes
    // the delegate's text colour all the same.
    void textInTheTextColourNotThePainterPen_data()
    {
        QTest::addColumn<QString>("key");  // empty: the default key
        QTest::newRow("default key") << QString();
        QTest::newRow("own key") << QStringLiteral("clr_progress_text_test");
    }
    void textInTheTextColourNotThePainterPen()
    {
        QFETCH(QString, key);
        const QColor ink(250, 250, 40);
        const QColor splitLine(40, 40, 48);
        lumaret()->setColor(key.isEmpty() ? QStringLiteral("clr_text_default") : key, ink);
        CBaseTableColumnProgressWidgetDelegate d(8, nullptr);
        if (!key.isEmpty())
            d.setTextColorKey(key);
        QCOMPARE(d.textColorKey(), key.isEmpty() ? QStringLiteral("clr_text_default") : key);
        d.setItemData(kKey, counts(8, 8));
        const QRect cell(0, 0, 120, 24);
        QImage image(200, 40, QImage::Format_ARGB32);
        image.fill(Qt::black);
        {
            QPainter painter(&image);
            painter.setPen(QPen(splitLine, 1.0));
            d.handlePaint(kKey, cell, &painter, false);
        }
        int inked = 0;
        int pen = 0;
        // The scan must stay above the bar: the bar colour (20, 200, 60) also has more blue than
        // red and would be counted as pen.
        for (int y = 3; y < 12; ++y)
            for (int x = 5; x < 115; ++x) {
                const QColor c = image.pixelColor(x, y);
                // Glyph edges blend into black; only the pen's blue outweighs red.
                inked += c.red() > 200 && c.green() > 200 ? 1 : 0;
                pen += c.blue() > c.red() ? 1 : 0;
            }
        QVERIFY(inked > 0);
        QCOMPARE(pen, 0);
        lumaret()->resetTheme();
        // initTestCase runs once, so the bar colour has to be put back here after the theme reset.
        lumaret()->setColor(QStringLiteral("clr_task_progress_background"), kBar);
    }

    void visibilityAndDataSetters()
    {
        CRecordingDeliverer column;
        CBaseTableColumnProgressWidgetDelegate d(8, &column);
        d.setItemVisible(kKey, true, false);  // already visible by default
        QVERIFY(column.events().isEmpty());
        d.setItemVisible(kKey, false, false);
        QCOMPARE(types(column), QVector<int>{EVT_DELEGATE_UPDATE});
        QCOMPARE(column.last(EVT_DELEGATE_UPDATE).id, 8);
        progressData shown = counts(5, 10);
        shown.m_bVisible = true;
        // The record says visible while the row was hidden above: the counts are taken over, the
        // visibility is not.
        d.setItemData(kKey, shown);  // an existing row keeps its flags
        QVERIFY(!d.itemData(kKey).m_bVisible);
        QCOMPARE(d.itemData(kKey).m_nCurrent, 5);
        QCOMPARE(span(paintCell(d, kKey, QRect(0, 0, 120, 24)), 23, kBar).first, -1);
        d.setItemEnabled(kKey, true, false);
        QCOMPARE(column.count(EVT_DELEGATE_UPDATE), 2);
        d.update();
        QCOMPARE(column.count(EVT_DELEGATE_UPDATE), 3);

        column.clear();
        d.removeKey(kKey);
        QVERIFY(column.events().isEmpty());
        QVERIFY(!d.hasItem(kKey));
        // The removed row was hidden, so a visible row here shows that no flag outlived removeKey.
        d.setItemData(kKey, counts(1, 2));
        QVERIFY(d.itemData(kKey).m_bVisible);  // a reused key starts from the given record
    }
};

VANTREL_TEST_MAIN(tst_CBaseTableColumnProgressWidgetDelegate)
#include "tst_CBaseTableColumnProgressWidgetDelegate.moc"
