/*
 * Checks the text and percentage column delegates by painting cells into images, sending them
 * mouse events and reading back their row state. Painting comes before the mouse tests because it
 * records the text rectangle in the status map, and presses and moves are matched against that
 * rectangle. Getters are checked apart from the painting, since a row can keep its text or number
 * while nothing is drawn. Colours, fonts and the bold-digit switch are shared between tests, so a
 * test that turns the switch off turns it on again.
 */
#include <QHash>

#include <cfloat>

#include "CBaseTableColumnPercentageTextDelegate.h"
#include "CBaseTableColumnSimpleTextDelegate.h"
#include "CLumaret.h"
#include "CSimpleText.h"
#include "DelegateTestSupport.h"
#include "EventTypes.h"
#include "IBaseTable.h"
#include "VantrelTest.h"

using namespace UW;
using namespace DelegateTest;
using VantrelTest::CRecordingDeliverer;

namespace {

const QRect kCell(10, 4, 160, 30);
const QString kKey = QStringLiteral("1012");
const QString kColour = QStringLiteral("clr_test_delegate_text");
const QColor kInk(250, 10, 10);

QRect textRect(const CBaseTableColumnSimpleTextDelegate& d, const QString& key)
{
    // The status map is indexed by the key's hash. A missing entry yields a default status, and
    // the rectangle is meaningful only once the row has been painted.
    return d.getStatusMap().value(qHash(key)).m_rect;
}

QSize textSize(const QString& text)
{
    // Measures with the font key that the delegate starts with, so the result can be compared with
    // the rectangle it records.
    return CSimpleText(text, kColour, QStringLiteral("fnt_default_normal")).getSize(false);
}

// Glyph pixels of kInk over black, anti-aliased: strong red, little else.
bool isInk(const QColor& c)
{
    return c.red() > 180 && c.green() < 40 && c.blue() < 40;
}

// The bounding box of the pixels that are not the black background.
QRect inkBox(const QImage& image)
{
    // The box starts null, and uniting a null rectangle with a pixel gives that pixel's rectangle.
    // An image with nothing drawn therefore returns an empty box, which the tests use as proof
    // that no text was painted.
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != QColor(Qt::black))
                box |= QRect(x, y, 1, 1);
    return box;
}

} // namespace

class tst_CBaseTableColumnTextDelegates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { lumaret()->setColor(kColour, kInk); }

    void textPlacementFollowsAlignment_data()
    {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<QString>("place");
        // The values are Qt alignment flags: 0x80 is vertical centring, and 0x04, 0x01 and 0x02
        // add horizontal centre, left and right. 0x20 and 0x40 are top and bottom alone; the text
        // is still expected to be centred horizontally.
        QTest::newRow("0x84 centred") << 0x84 << "centre";
        QTest::newRow("0x81 left") << 0x81 << "left";
        QTest::newRow("0x82 right") << 0x82 << "right";
        QTest::newRow("0x20 top") << 0x20 << "top";
        QTest::newRow("0x40 bottom") << 0x40 << "bottom";
    }
    void textPlacementFollowsAlignment()
    {
        QFETCH(int, alignment);
        QFETCH(QString, place);
        const QString text = QStringLiteral("8888");
        const QSize size = textSize(text);
        // The text must be smaller than the cell in both directions, or the placements could not
        // be told apart.
        QVERIFY(size.width() < kCell.width() && size.height() < kCell.height());
        const int centreX = kCell.x() + (kCell.width() - size.width()) / 2;
        const int centreY = kCell.y() + (kCell.height() - size.height()) / 2;
        QRect expected(centreX, centreY, size.width(), size.height());
        // Each case moves one axis and leaves the other centred. QRect::right() is the last column
        // inside the cell, here 10 + 160 - 1 = 169, so a text 40 px wide starts at 129 and ends at
        // 168. The bottom case works the same way from row 33.
        if (place == "left")
            expected.moveLeft(kCell.x());
        else if (place == "right")
            expected.moveLeft(kCell.right() - size.width());
        else if (place == "top")
            expected.moveTop(kCell.y());
        else if (place == "bottom")
            expected.moveTop(kCell.bottom() - size.height());

        CBaseTableColumnSimpleTextDelegate d(5, nullptr);
        // The centred case skips the setter, so it also checks that 0x84 is the default.
        if (alignment != 0x84)
            d.setTextAlignment(alignment);
        QCOMPARE(d.textAlignment(), alignment);
        d.setItemText(kKey, text, false);
        d.setItemColorKey(kKey, kColour, false);
        const QImage image = paintCell(d, kKey, kCell, QSize(200, 40));
        // Has to follow paintCell, because painting is what fills in the rectangle.
        QCOMPARE(textRect(d, kKey), expected);
        const QRect ink = inkBox(image);
        QVERIFY2(expected.contains(ink), qPrintable(QStringLiteral("ink outside the text rectangle")));
        QVERIFY(!ink.isEmpty());
        if (place == "left")  // flags 257 keep the glyphs at the left edge
            QVERIFY(ink.left() - kCell.x() <= 2);
        bool inked = false;
        for (int y = ink.top(); y <= ink.bottom() && !inked; ++y)
            for (int x = ink.left(); x <= ink.right() && !inked; ++x)
                inked = isInk(image.pixelColor(x, y));
        QVERIFY(inked);  // the row's own colour key
    }

    void hiddenOrUndrawnRowsPaintNothing()
    {
        CRecordingDeliverer column;
        CBaseTableColumnSimpleTextDelegate d(5, &column);
        QVERIFY(inkBox(paintCell(d, kKey, kCell)).isEmpty());  // no record
        d.setItemText(kKey, QStringLiteral("600000"), true);
        d.setItemColorKey(kKey, kColour, true);
        // The last argument of the setters asks for a repaint: two calls with true give two update
        // events. The tests that pass false expect no event from these setters.
        QCOMPARE(column.count(EVT_DELEGATE_UPDATE), 2);
        QCOMPARE(column.last(EVT_DELEGATE_UPDATE).id, 5);
        d.setItemVisible(kKey, false, true);
        QVERIFY(inkBox(paintCell(d, kKey, kCell)).isEmpty());
        // Hiding a row blanks getText and turns getDouble into DBL_MAX, while itemText still
        // returns the stored string.
        QCOMPARE(d.getText(kKey), QString());
        QCOMPARE(d.itemText(kKey), QStringLiteral("600000"));
        QCOMPARE(d.getDouble(kKey), DBL_MAX);
        d.setItemVisible(kKey, true, false);
        // Unlike hiding, switching off the drawing leaves both getText and getDouble working.
        d.setDrawText(kKey, false, false);
        QVERIFY(inkBox(paintCell(d, kKey, kCell)).isEmpty());
        QCOMPARE(d.getText(kKey), QStringLiteral("600000"));  // still there for sorting
        QCOMPARE(d.getDouble(kKey), 600000.0);
    }

    void gettersForMissingRowsAndNonNumbers()
    {
        CBaseTableColumnSimpleTextDelegate d(5, nullptr);
        const QString none = QStringLiteral("missing");
        QCOMPARE(d.getText(none), QString());
        QCOMPARE(d.itemText(none), QString());
        QCOMPARE(d.getDouble(none), DBL_MAX);
        // The flags read false for a key without a row, whereas a row created by setItemText
        // starts visible, enabled and clickable, as checked below.
        QVERIFY(!d.itemVisible(none) && !d.itemEnabled(none) && !d.itemClickable(none));
        d.setItemText(kKey, QStringLiteral("浦发银行"), false);
        // Text that does not parse as a number gives the same DBL_MAX as a missing row.
        QCOMPARE(d.getDouble(kKey), DBL_MAX);
        QVERIFY(d.itemVisible(kKey) && d.itemEnabled(kKey) && d.itemClickable(kKey));
        QVERIFY(d.isInfluenceSort());
    }

    void pressOnClickableTextSends227()
    {
        CRecordingDeliverer column;
        CBaseTableColumnSimpleTextDelegate d(5, &column);
        d.setItemText(kKey, QStringLiteral("详情"), false);
        // The default alignment is centred, so the middle of the cell lies inside the text
        // rectangle once the row is painted.
        const QPoint inside = kCell.center();
        press(d, kKey, inside);  // never painted
        QVERIFY(column.events().isEmpty());
        paintCell(d, kKey, kCell);

        move(d, kKey, inside);
        QCOMPARE(types(column), QVector<int>{EVT_DELEGATE_UPDATE});
        QVERIFY(d.getStatusMap().value(qHash(kKey)).m_bHover);
        column.clear();
        press(d, kKey, inside);
        // The click event goes out before the update, and the press also ends the hover. The click
        // carries the delegate's id 5 and the row key as its text, so the receiver can tell which
        // cell was hit.
        QCOMPARE(types(column), (QVector<int>{EVT_DELEGATE_TEXT_CLICKED, EVT_DELEGATE_UPDATE}));
        const auto e = column.last(EVT_DELEGATE_TEXT_CLICKED);
        QCOMPARE(e.id, 5);
        QCOMPARE(e.value, 0);
        QCOMPARE(e.text, kKey);
        QVERIFY(!d.getStatusMap().value(qHash(kKey)).m_bHover);

        column.clear();
        d.setItemClickable(kKey, false, false);
        press(d, kKey, inside);
        QVERIFY(column.events().isEmpty());
        d.setItemClickable(kKey, true, false);
        // Clickable is switched back on first, so the silence here is due to the disabled flag
        // alone.
        d.setItemEnabled(kKey, false, false);
        press(d, kKey, inside);
        QVERIFY(column.events().isEmpty());
    }

    void leaveClearsHoverAndRepaints()
    {
        CRecordingDeliverer column;
        CBaseTableColumnSimpleTextDelegate d(5, &column);
        d.setItemText(kKey, QStringLiteral("详情"), false);
        paintCell(d, kKey, kCell);
        move(d, kKey, kCell.center());
        // Drops the update sent by the move, so that the one counted below belongs to the leave
        // event.
        column.clear();
        QEvent leave(QEvent::Leave);
        // The leave event names no row, so the delegate has to find the hovered one from its own
        // state.
        d.handleLeaveEvent(&leave);
        QVERIFY(!d.getStatusMap().value(qHash(kKey)).m_bHover);
        QCOMPARE(types(column), QVector<int>{EVT_DELEGATE_UPDATE});
    }

    void rowsAreKeyedByTheKeyNotItsHash()
    {
        const QString a = QStringLiteral("Aa");
        const QString b = QStringLiteral("BB");
        // Checks the premise first: if the two hashes differed, the rest would pass without
        // testing a collision. A hash that multiplies by 31 gives 65 * 31 + 97 = 2112 for "Aa" and
        // 66 * 31 + 66 = 2112 for "BB".
        QCOMPARE(qHash(a), qHash(b));
        CBaseTableColumnSimpleTextDelegate d(5, nullptr);
        d.setItemText(a, QStringLiteral("甲"), false);
        d.setItemText(b, QStringLiteral("乙"), false);
        QCOMPARE(d.getText(a), QStringLiteral("甲"));
        QCOMPARE(d.getText(b), QStringLiteral("乙"));
        // Removing one of two colliding keys must leave the other row, and its single status
        // entry, in place.
        d.removeItem(a, false);
        QCOMPARE(d.getText(a), QString());
        QCOMPARE(d.getText(b), QStringLiteral("乙"));
        QCOMPARE(d.getStatusMap().size(), 1);
    }

    void adjustedWidthAndFontKey()
    {
        CRecordingDeliverer column;
        CBaseTableColumnSimpleTextDelegate d(5, &column);
        // 6 is the width without any text; it comes back below once both rows hold empty strings,
        // so the width follows later text changes and does not stay at its maximum.
        QCOMPARE(d.getAdjustedWidth(), 6);
        d.setItemText(kKey, QStringLiteral("1"), false);
        d.setItemText(QStringLiteral("2"), QStringLiteral("上海浦东发展银行"), false);
        d.setItemVisible(QStringLiteral("2"), false, false);  // hidden rows count too
        QCOMPARE(d.getAdjustedWidth(),
                 CSimpleText(QStringLiteral("上海浦东发展银行"), QStringLiteral("clr_text_default"),
                             QStringLiteral("fnt_default_normal")).getSize(false).width());
        d.setItemText(QStringLiteral("2"), QString(), false);
        d.setItemText(kKey, QString(), false);
        QCOMPARE(d.getAdjustedWidth(), 6);

        // Setting the font key already in use sends nothing; a different key sends one update.
        d.setFontKey(QStringLiteral("fnt_default_normal"));
        QVERIFY(column.events().isEmpty());
        d.setFontKey(QStringLiteral("fnt_default_big"));
        QCOMPARE(types(column), QVector<int>{EVT_DELEGATE_UPDATE});
    }

    // A bold column paints in the number font only while the tables' bold-digit
    // switch is on; with it off it paints exactly as a plain column.
    void boldColumnFollowsTheTablesBoldDigitSwitch()
    {
        // A font this large and bold makes the two paintings differ clearly whenever the number
        // font is used.
        lumaret()->setFont(QStringLiteral("fnt_table_num_text_default"), QFont(QStringLiteral("DejaVu Sans"), 22, QFont::Bold));
        // Every call builds a new delegate and image, so two results can differ only through the
        // bold flag and the shared switch.
        auto paint = [](bool boldFlag) {
            CRecordingDeliverer column;
            CBaseTableColumnSimpleTextDelegate d(5, &column);
            d.setBoldFont(boldFlag);
            d.setItemText(kKey, QStringLiteral("12.30"), false);
            d.setItemColorKey(kKey, kColour, false);
            QImage image(200, 40, QImage::Format_RGB32);
            image.fill(Qt::black);
            QPainter painter(&image);
            d.handlePaint(kKey, kCell, &painter, false);
            return image;
        };
        const QImage plain = paint(false);
        QVERIFY(paint(true) != plain);
        IBaseTable::setBoldOnDigitColumn(false);
        const QImage switchedOff = paint(true);
        // The switch is shared by all tables and goes back on before the comparison, because a
        // failing QCOMPARE returns at once and would leave it off for later tests.
        IBaseTable::setBoldOnDigitColumn(true);
        QCOMPARE(switchedOff, plain);
    }

    void percentageNumberTextAndColour_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("colour");
        // With two decimals the number is the value times 100, so 0.1234 gives 12.34. The third
        // value is positive but so small that it counts as flat and prints as 0.00%. DBL_MAX
        // stands for no value: the text is a dash and the row keeps the colour it had.
        QTest::newRow("rising") << 0.1234 << 12.34 << "12.34%" << "clr_up";
        QTest::newRow("falling") << -0.05 << -5.0 << "-5.00%" << "clr_down";
        QTest::newRow("unchanged within 1e-5") << 0.000001 << 0.0001 << "0.00%" << "clr_flat";
        QTest::newRow("no value") << DBL_MAX << -1.0 << "-" << "clr_before";
    }
    void percentageNumberTextAndColour()
    {
        QFETCH(double, value);
        QFETCH(double, number);
        QFETCH(QString, text);
        QFETCH(QString, colour);
        CBaseTableColumnPercentageTextDelegate d(6, nullptr);
        // Gives the row a colour of its own, so that the no-value case can show it was left alone.
        d.setItemColorKey(kKey, QStringLiteral("clr_before"), false);
        d.setAutoSetColor(true, QStringLiteral("clr_up"), QStringLiteral("clr_down"), QStringLiteral("clr_flat"));
        d.setPercentage(kKey, value, 2, false);
        QCOMPARE(d.getText(kKey), text);
        QCOMPARE(d.itemColorKey(kKey), colour);
        // The -1.0 in the no-value row is a marker and is never compared; that row takes the else
        // branch. The falling row has a negative number too, but its value is not DBL_MAX, so it
        // is compared exactly like the rising one.
        if (number >= 0 || value != DBL_MAX)
            QCOMPARE(d.getDouble(kKey), number);
        else
            QVERIFY(d.getDouble(kKey) > 1e300);  // sorts after every number
    }

    void percentageWithoutAutoColourKeepsTheRowColour()
    {
        CBaseTableColumnPercentageTextDelegate d(6, nullptr);
        d.setPercentage(kKey, 0.5, 1, false);
        QCOMPARE(d.itemColorKey(kKey), QStringLiteral("clr_text_default"));
        // The number depends on the decimals argument: 0.5 with one decimal is expected as 5.0,
        // while 0.02 with two decimals gives 2.0 in the next test.
        QCOMPARE(d.getDouble(kKey), 5.0);
        QCOMPARE(d.getDouble(QStringLiteral("none")), DBL_MAX);
    }

    void percentageNumbersLeaveWithTheirRows_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("removeItem") << "removeItem";
        QTest::newRow("removeKey") << "removeKey";
        QTest::newRow("clear") << "clear";
        QTest::newRow("setStatusMap drops the key") << "setStatusMap";
    }
    void percentageNumbersLeaveWithTheirRows()
    {
        QFETCH(QString, how);
        const QString other = QStringLiteral("7");
        CBaseTableColumnPercentageTextDelegate d(6, nullptr);
        d.setPercentage(kKey, 0.1234, 2, false);
        d.setPercentage(other, 0.02, 2, false);
        // Four ways for a row to go. setStatusMap replaces the whole map with one that lists just
        // the other key, so the first row disappears without being named.
        if (how == "removeItem")
            d.removeItem(kKey, true);
        else if (how == "removeKey")
            d.removeKey(kKey);
        else if (how == "clear")
            d.clear();
        else
            d.setStatusMap({{qHash(other), TextStatus()}});
        QCOMPARE(d.getDouble(kKey), DBL_MAX);
        QCOMPARE(d.getText(kKey), QString());
        // A reused id shows no old number until it gets a new one.
        d.setItemText(kKey, QStringLiteral("x"), false);
        // The row exists again but has text only; 12.34 here would mean that the number had
        // outlived its row.
        QCOMPARE(d.getDouble(kKey), DBL_MAX);
        // clear() takes both numbers, while the other three ways must leave the second row's 0.02
        // * 100 = 2.0 untouched.
        if (how == "clear")
            QCOMPARE(d.getDouble(other), DBL_MAX);
        else
            QCOMPARE(d.getDouble(other), 2.0);
    }
};

// The test class is declared in a source file, so its moc output has to be included here, after
// the class.
VANTREL_TEST_MAIN(tst_CBaseTableColumnTextDelegates)
#include "tst_CBaseTableColumnTextDelegates.moc"
