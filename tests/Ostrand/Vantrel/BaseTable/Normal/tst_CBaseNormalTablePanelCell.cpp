/*
 * These tests pin down what one table cell reports, stores and paints. Most of them feed a cell
 * through its setters and then read back the change report, the display text, the format word or
 * the sort order. The drawing tests paint the cell into a small white image and look at its pixels
 * or compare whole images. Time comes from a replaceable clock source that reads the test object's
 * own counter, so flash stamps are exact. The theme is reset and its two margins are set before
 * each test, because many expected fonts, colours and positions are looked up there.
 */
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <cfloat>
#include <climits>
#include <utility>

#include "CBaseNormalTablePanelCell.h"
#include "CBaseTableCellPainter.h"
#include "CLumaret.h"
#include "ClockMSec.h"
#include "IBaseTable.h"
#include "IBaseTableTipElement.h"
#include "VantrelTest.h"

using namespace UW;
using Flags = CBaseNormalTablePanelCell::FormatFlags;

namespace {

// Cells hold colours by pointer, so the colours they are given are namespace constants that
// outlive every cell built here, including those returned by value from textCell().
const QColor kInk(Qt::black);
const QColor kPaper(Qt::white);
const QColor kFlash(Qt::red);
const QColor kOwnBackground(Qt::green);
// The rectangle starts at the origin, so cell coordinates and image coordinates are the same in
// every pixel check.
const QRect kCell(0, 0, 160, 40);
// init() writes both margins into the theme, which lets alignmentBits() compute text edges from
// known numbers.
const int kMargin = 6;        // siz_table_column_x_min_margin
const int kBorderMargin = 2;  // siz_table_cell_border_margin

// A host's cell widget that tells its text.
class CTipWidget : public QWidget, public IBaseTableTipElement
{
public:
    explicit CTipWidget(const QString& text) : m_text(text) {}
    // compare() on two cells that both hold such widgets orders them by this text instead of by
    // their values.
    void getTipInfo(QString& text, QFont& font) override
    {
        text = m_text;
        font = QFont();
    }

private:
    QString m_text;
};

// Sets a value described as "int:5", "ll:5", "double:1.5", "text:abc" or
// "none" (leaves the cell as it is).
EBaseTableCellBgFlag apply(CBaseNormalTablePanelCell& cell, const QString& step, bool flash = true)
{
    // Only the first colon splits kind from value. "text:" therefore sets an empty text, while
    // "none" touches nothing, and the two start a test from different states.
    const QString kind = step.section(QLatin1Char(':'), 0, 0);
    const QString value = step.section(QLatin1Char(':'), 1);
    // "max" is the spelling for INT_MAX, the number a cell uses for "no value".
    if (kind == QLatin1String("int"))
        return cell.setInt(value == QLatin1String("max") ? INT_MAX : value.toInt(), Flags(), flash);
    if (kind == QLatin1String("ll"))
        return cell.setLonglong(value.toLongLong(), Flags(), flash);
    // Doubles are always set with 2 decimals, so the expected texts in displayTexts_data() are
    // rounded to two places.
    if (kind == QLatin1String("double"))
        return cell.setDouble(value == QLatin1String("max") ? DBL_MAX : value.toDouble(), 2, Flags(), flash);
    if (kind == QLatin1String("text"))
        return cell.setText(value, flash);
    // "none" ends here, and so does any other kind that is not listed above.
    return BTCBF_NONE;
}

// Every call starts from a fresh paper image of the same size and format, so two results can be
// compared as whole images with QCOMPARE.
QImage render(const CBaseNormalTablePanelCell& cell, int row = 0, const char* backgroundKey = nullptr)
{
    QImage image(kCell.size(), QImage::Format_ARGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    cell.draw(&painter, &kCell, row, nullptr, backgroundKey, false, nullptr, 0);
    return image;
}

// The box of every pixel that is not paper; null when none.
QRect inkBox(const QImage& image)
{
    // A default QRect is null, and uniting a null rectangle with another gives the other one. The
    // first inked pixel therefore starts the box by itself, and a blank image returns null.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The test is for exact paper colour, so the faint antialiased rim of a glyph counts
            // as ink. Position checks that use this box allow a few pixels of slack.
            if (image.pixelColor(x, y) != kPaper)
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Builds a cell with visible black text. The default 0x84 is the alignment a new cell has anyway,
// and flash is off so that no update time is stamped.
CBaseNormalTablePanelCell textCell(const QString& text, int align = 0x84)
{
    CBaseNormalTablePanelCell cell;
    cell.m_pTextColor = &kInk;
    cell.m_nAlign = align;
    cell.setText(text, false);
    return cell;
}

} // namespace

// m_now is the clock for the whole class. A test that cares about time assigns it before calling a
// setter.
class TestBaseNormalTablePanelCell : public QObject
{
    Q_OBJECT

    double m_now = 5.0e6;

private slots:
    void initTestCase()
    {
        // The lambda reads m_now at each call, so assigning the member moves the time for the cell
        // code at once.
        tavvik::setClockMSecSource([this] { return m_now; });
    }
    // The source captures this, so it has to be taken out before the test object is destroyed.
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }

    // Qt Test calls this before each test function and before each data row. Colours that one test
    // adds to the theme therefore do not reach the next.
    void init()
    {
        lumaret()->resetTheme();
        lumaret()->setSize(QStringLiteral("siz_table_column_x_min_margin"), kMargin);
        lumaret()->setSize(QStringLiteral("siz_table_cell_border_margin"), kBorderMargin);
    }

    // A cell without a value answers each numeric getter with the largest number of that type, and
    // its missing sort key likewise reads DBL_MAX. Code that reads a cell has to treat these
    // maxima as "nothing there".
    void construction()
    {
        CBaseNormalTablePanelCell cell;
        QVERIFY(cell.isEnabled());
        QVERIFY(!cell.editable());
        QCOMPARE(cell.m_nAlign, 0x84);
        QCOMPARE(cell.getCompareData(), DBL_MAX);
        QVERIFY(!cell.m_pWidget);
        QCOMPARE(cell.m_pFont, lumaret()->getFont(QStringLiteral("fnt_default_normal")));
        QVERIFY(!cell.m_pNumberFont);
        QCOMPARE(cell.updateTime(), 0.0);
        QCOMPARE(cell.dataType(), QVariant::Invalid);
        QVERIFY(cell.dataFlag().isEmpty());
        QCOMPARE(cell.getText(), QString());
        QCOMPARE(cell.getInt(), INT_MAX);
        QCOMPARE(cell.getLonglong(), LLONG_MAX);
        QCOMPARE(cell.getDouble(), DBL_MAX);
    }

    void changeReports_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("change");
        QTest::newRow("first int") << "none" << "int:5" << int(BTCBF_NONE);
        QTest::newRow("int rises") << "int:5" << "int:7" << int(BTCBF_RISE);
        QTest::newRow("int stays") << "int:7" << "int:7" << int(BTCBF_NONE);
        QTest::newRow("int falls") << "int:7" << "int:-2" << int(BTCBF_FALL);
        // INT_MAX means no value, so going from it to 7 is a first value and not a fall.
        QTest::newRow("int over no value") << "int:max" << "int:7" << int(BTCBF_NONE);
        QTest::newRow("long long rises") << "ll:5" << "ll:9000000000" << int(BTCBF_RISE);
        // The two doubles differ by 0.000001, which the cell treats as equal, so no rise is
        // reported.
        QTest::newRow("double within tolerance") << "double:1.0" << "double:1.000001" << int(BTCBF_NONE);
        QTest::newRow("double over no value") << "double:max" << "double:3.5" << int(BTCBF_NONE);
        QTest::newRow("double rises") << "double:1.0" << "double:1.5" << int(BTCBF_RISE);
        QTest::newRow("double falls") << "double:1.5" << "double:1.0" << int(BTCBF_FALL);
        QTest::newRow("first double") << "none" << "double:1.0" << int(BTCBF_NONE);
        QTest::newRow("text over empty") << "text:" << "text:abc" << int(BTCBF_NONE);
        QTest::newRow("text changed") << "text:abd" << "text:abc" << int(BTCBF_CHANGED);
        QTest::newRow("text same") << "text:abc" << "text:abc" << int(BTCBF_NONE);
        // A new text is compared with what the cell showed before. The int 5 shows "5", so setting
        // the text "5" changes nothing, while "6" in the next row is a change.
        QTest::newRow("text as the old number shows") << "int:5" << "text:5" << int(BTCBF_NONE);
        QTest::newRow("text over a number") << "int:5" << "text:6" << int(BTCBF_CHANGED);
    }

    void changeReports()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        QFETCH(int, change);
        CBaseNormalTablePanelCell cell;
        // The two values are set at different times, 1000 and 2000, so the stamp tells which of
        // the two calls wrote it last.
        m_now = 1000.0;
        apply(cell, before);
        const double stampBefore = cell.updateTime();
        m_now = 2000.0;
        QCOMPARE(int(apply(cell, after)), change);
        // A call that reports no change must leave the old stamp alone. In "first int" that stamp
        // is still 0, since "none" set nothing and a first value is not a change.
        QCOMPARE(cell.updateTime(), change == BTCBF_NONE ? stampBefore : 2000.0);

        // Without the flash request nothing is reported or stamped.
        CBaseNormalTablePanelCell quiet;
        apply(quiet, before, false);
        QCOMPARE(int(apply(quiet, after, false)), int(BTCBF_NONE));
        QCOMPARE(quiet.updateTime(), 0.0);
    }

    void formatWords_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<uint>("word");
        // The low bits of the word hold the decimals and 0x20000 is the thousands flag, so 2
        // decimals with that flag make 0x20002.
        QTest::newRow("2 decimals") << 2 << (0x20000u | 2u);
        QTest::newRow("none") << 0 << 0x20000u;
        QTest::newRow("15 is the most") << 15 << (0x20000u | 15u);
        // -1 would otherwise set every bit of the word.
        QTest::newRow("negative counts as 0") << -1 << 0x20000u;
        // The count is held to 15, so 40 (0x28) is stored as 0xF and sets no bit above the lowest
        // four.
        QTest::newRow("above 15 counts as 15") << 40 << (0x20000u | 15u);
    }

    void formatWords()
    {
        QFETCH(int, decimals);
        CBaseNormalTablePanelCell cell;
        cell.setDouble(1234.5, decimals, tavvik::FNF_THOUSANDS, false);
        QTEST(cell.dataFlag().toInt(), "word");
        // The percent flag was not passed in. It would show up here if the bits of a decimals
        // count such as -1 spilled over into the flags.
        QVERIFY(!cell.dataFlag().testFlag(tavvik::FNF_PERCENT));
    }

    void setterWordsCombine()
    {
        CBaseNormalTablePanelCell cell;
        cell.setDouble(1.5, 3, tavvik::FNF_PERCENT, false);
        // After this call the word is 0x30003: percent from the first setter, thousands from this
        // one, and the 3 decimals that setInt() leaves as they were.
        cell.setInt(7, tavvik::FNF_THOUSANDS, false);  // adds; decimals and earlier flags stay
        QCOMPARE(cell.dataFlag().toInt(), 0x10000u | 0x20000u | 3u);
        cell.setText(QStringLiteral("x"), false);  // the word stays
        QCOMPARE(cell.dataFlag().toInt(), 0x10000u | 0x20000u | 3u);

        // Unlike the setters above, the price setter replaces the word. The step 0.01 gives 2
        // decimals, and both earlier flags are gone.
        cell.setPriceDouble(12.3, 0.01, false);
        QCOMPARE(cell.getDouble(), 12.3);
        QCOMPARE(cell.dataFlag().toInt(), 2u);

        // The whole word can be replaced, so a flag can be taken away again.
        cell.setInt(1234567, tavvik::FNF_THOUSANDS, false);
        QCOMPARE(cell.getText(), QStringLiteral("1,234,567"));
        // Setters only add flags, so taking one away means writing the word back without its bit.
        // Here 0x20002 becomes 2.
        cell.setDataFlag(Flags::fromInt(cell.dataFlag().toInt() & ~0x20000u));
        // The same number is set again so that the text is built under the new word. The empty
        // flags add nothing to it.
        cell.setInt(cell.getInt(), Flags(), false);
        QCOMPARE(cell.getText(), QStringLiteral("1234567"));
        QCOMPARE(cell.dataFlag().toInt(), 2u);
    }

    void displayTexts_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("int") << "int:-42" << "-42";
        QTest::newRow("long long") << "ll:9000000000" << "9000000000";
        // The double nearest to 2.675 lies slightly below it, so rounding its exact binary value
        // would give 2.67. The cell has to round as the decimal number reads.
        QTest::newRow("double, 2 decimals") << "double:2.675" << "2.68";
        QTest::newRow("double without value") << "double:max" << "非法值";
        QTest::newRow("text") << "text:中国平安" << "中国平安";
        QTest::newRow("nothing") << "none" << "";
    }

    void displayTexts()
    {
        QFETCH(QString, value);
        CBaseNormalTablePanelCell cell;
        apply(cell, value, false);
        QTEST(cell.getText(), "text");
        // A cell keeps one prepared static text for each character of its display text, and none
        // when it shows nothing.
        QCOMPARE(cell.m_staticTexts.size(), cell.getText().size());
    }

    // Typed getters convert what is stored. A text that is no number reads as "no value", the text
    // "12" reads as 12, and in both cases the stored type remains String.
    void typedReadsOfOtherTypes()
    {
        CBaseNormalTablePanelCell cell;
        cell.setText(QStringLiteral("abc"), false);
        QCOMPARE(cell.getInt(), INT_MAX);
        QCOMPARE(cell.getLonglong(), LLONG_MAX);
        QCOMPARE(cell.getDouble(), DBL_MAX);
        cell.setText(QStringLiteral("12"), false);
        QCOMPARE(cell.getInt(), 12);
        QCOMPARE(cell.dataType(), QVariant::String);
    }

    void compare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<double>("aKey");   // DBL_MAX: no compare data
        QTest::addColumn<QString>("b");
        QTest::addColumn<double>("bKey");
        QTest::addColumn<int>("order");     // sign of a.compare(b)
        // INT_MAX is the largest int but means no value, so the cell sorts in front of -3 instead
        // of after it.
        QTest::newRow("int without value first") << "int:max" << DBL_MAX << "int:-3" << DBL_MAX << -1;
        QTest::newRow("ints") << "int:4" << DBL_MAX << "int:-3" << DBL_MAX << 1;
        QTest::newRow("equal ints") << "int:4" << DBL_MAX << "int:4" << DBL_MAX << 0;
        // Only the first cell has a sort key. It ranks after the cell without one, although its
        // value 1 is smaller than 99.
        QTest::newRow("compare data wins over values") << "int:1" << 1.0 << "int:99" << DBL_MAX << 1;
        QTest::newRow("compare data on both") << "int:99" << 1.0 << "int:1" << 2.0 << -1;
        QTest::newRow("compare data within tolerance") << "int:99" << 1.0 << "int:1" << 1.000001 << 0;
        // A cell that was never set comes before every set cell, even one holding -100, and the
        // next row shows that a sort key on the other side does not alter this.
        QTest::newRow("invalid first") << "none" << DBL_MAX << "int:-100" << DBL_MAX << -1;
        QTest::newRow("invalid before compare data") << "none" << DBL_MAX << "int:1" << 1.0 << -1;
        QTest::newRow("both invalid") << "none" << DBL_MAX << "none" << DBL_MAX << 0;
        QTest::newRow("double without value first") << "double:max" << DBL_MAX << "double:-1" << DBL_MAX << -1;
        QTest::newRow("doubles within tolerance") << "double:1.0" << DBL_MAX << "double:1.000001" << DBL_MAX << 0;
        QTest::newRow("texts") << "text:b" << DBL_MAX << "text:a" << DBL_MAX << 1;
    }

    void compare()
    {
        QFETCH(QString, a);
        QFETCH(double, aKey);
        QFETCH(QString, b);
        QFETCH(double, bKey);
        QFETCH(int, order);
        CBaseNormalTablePanelCell first;
        CBaseNormalTablePanelCell second;
        apply(first, a, false);
        apply(second, b, false);
        first.setCompareData(aKey);
        second.setCompareData(bKey);
        const int result = first.compare(second);
        // Only the sign of compare() is part of its contract here, so any positive result counts
        // as 1 and any negative one as -1.
        QCOMPARE((result > 0) - (result < 0), order);
        const int reverse = second.compare(first);
        // Swapping the operands has to flip the sign. A sort that uses compare() depends on both
        // directions agreeing.
        QCOMPARE((reverse > 0) - (reverse < 0), -order);
    }

    // Two cells that both hold widgets are ordered by the widgets' tip texts, and their values 1
    // and 2 are left out of it.
    void widgetCellsCompareByTheirTexts()
    {
        QWidget plainA;
        QWidget plainB;
        CTipWidget tipA(QStringLiteral("b"));
        CTipWidget tipB(QStringLiteral("a"));
        CBaseNormalTablePanelCell first;
        CBaseNormalTablePanelCell second;
        first.setInt(1, Flags(), false);
        second.setInt(2, Flags(), false);
        first.m_pWidget = &plainA;
        second.m_pWidget = &plainB;
        // Plain widgets tell no text, so the cells count as equal despite their different values.
        QCOMPARE(first.compare(second), 0);
        first.m_pWidget = &tipA;
        QCOMPARE(first.compare(second), 0);  // one of them tells nothing
        second.m_pWidget = &tipB;
        QCOMPARE(first.compare(second), 1);
        // With a widget on one side only, the values decide.
        second.m_pWidget = nullptr;
        // Now only the first cell has a widget, so 1 is compared with 2 and the result is
        // negative.
        QCOMPARE(first.compare(second), -1);
        // The widgets are local objects of this test, so both cells have let go of them before
        // they are destroyed.
        first.m_pWidget = nullptr;
    }

    void numberStrings_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("plain") << "12.5" << true;
        QTest::newRow("unit word") << "12.5万" << true;
        QTest::newRow("two-character unit") << "3十万" << true;
        QTest::newRow("percent") << "-3.2%" << true;
        // Exponent notation is refused, although a general number parser would accept it, because
        // any Latin letter rules a text out.
        QTest::newRow("latin letter") << "1.2e5" << false;
        QTest::newRow("ideographs") << "股票" << false;
        QTest::newRow("ideograph before the unit") << "约5万" << false;
        QTest::newRow("empty") << "" << true;
    }

    void numberStrings()
    {
        QFETCH(QString, text);
        QTEST(CBaseNormalTablePanelCell::isNumberString(text), "number");
    }

    // Every field gets a value that differs from a new cell's, so a field left out by a copy or
    // move shows up as a mismatch.
    void copiesKeepEveryField()
    {
        CBaseNormalTablePanelCell source;
        source.setDouble(3.25, 2, tavvik::FNF_THOUSANDS, false);
        source.setCompareData(7.5);
        source.setUnitText(QStringLiteral("%"));
        source.setFixFont();
        source.setBoldFont(true);
        source.setEditable(true);
        source.m_qsTagImage = QStringLiteral("img_tag");
        source.m_qsTagText = QStringLiteral("tag");
        source.m_pTextColor = &kInk;
        source.m_nAlign = 0x22;
        const QFont* font = source.m_pFont;
        const QFont* numberFont = source.m_pNumberFont;
        // The copies are checked by font pointer. That says something only if the source's font is
        // not the one a new cell starts with.
        QVERIFY(font != lumaret()->getFont(QStringLiteral("fnt_default_normal")));

        // Most values are spelled out instead of read from the source, so the check also notices a
        // source that was altered by copying from it.
        auto same = [&](const CBaseNormalTablePanelCell& c) {
            return c.getDouble() == 3.25 && c.dataFlag() == source.dataFlag() && c.getCompareData() == 7.5
                && c.unitText() == QStringLiteral("%") && c.m_pFont == font && c.m_pNumberFont == numberFont
                && c.isFixFont() && c.m_bBoldFont && c.editable() && c.m_qsTagImage == QStringLiteral("img_tag")
                && c.m_qsTagText == QStringLiteral("tag") && c.m_pTextColor == &kInk && c.m_nAlign == 0x22
                && c.m_staticTexts == source.m_staticTexts;
        };

        const CBaseNormalTablePanelCell copied(source);
        QVERIFY(same(copied));

        // The target already has another sort key and unit, so assignment has to overwrite old
        // contents and not just fill an empty cell.
        CBaseNormalTablePanelCell assigned;
        assigned.setCompareData(1.0);
        assigned.setUnitText(QStringLiteral("元"));
        assigned = source;
        QVERIFY(same(assigned));

        CBaseNormalTablePanelCell temporary(source);
        CBaseNormalTablePanelCell moved(std::move(temporary));
        QVERIFY(same(moved));
        CBaseNormalTablePanelCell moveAssigned;
        moveAssigned = CBaseNormalTablePanelCell(source);
        QVERIFY(same(moveAssigned));

        // A column's vector grows by copying or moving its cells.
        QVector<CBaseNormalTablePanelCell> cells(1, source);
        // One hundred appends outgrow the first allocation several times, and each time the first
        // cell is carried over to new storage.
        for (int i = 0; i < 100; ++i)
            cells.append(CBaseNormalTablePanelCell());
        QVERIFY(same(cells.first()));
        // std::vector moves its elements on growth only when their move constructor cannot throw
        // and otherwise copies them, so the cell has to come through either way.
        std::vector<CBaseNormalTablePanelCell> column(1, source);
        column.resize(100);
        QVERIFY(same(column.front()));
    }

    void resetReadiesAReusedRow()
    {
        CBaseNormalTablePanelCell cell;
        // The first set leaves the thousands flag and the second, a rise from 5 to 6 with flash
        // on, leaves the stamp 3000. Both are there for reset() to remove.
        cell.setInt(5, tavvik::FNF_THOUSANDS, false);
        m_now = 3000.0;
        cell.setInt(6, Flags(), true);
        cell.setCompareData(2.0);
        cell.setUnitText(QStringLiteral("股"));
        cell.setBoldFont(true);
        cell.setEditable(true);
        cell.m_pBackgroundColor = &kOwnBackground;
        cell.m_pUpdateBgColor = &kFlash;
        cell.m_pTextColor = &kInk;
        cell.m_nAlign = 0x21;
        // QPointer turns null when the widget is deleted, which lets the end of this test tell a
        // hidden widget from a destroyed one.
        QPointer<QWidget> widget = new QWidget;
        cell.m_pWidget = widget;

        cell.reset();
        QCOMPARE(cell.dataType(), QVariant::Invalid);
        QVERIFY(!cell.m_pUpdateBgColor && !cell.m_pTextColor);
        QCOMPARE(cell.updateTime(), 0.0);
        QCOMPARE(cell.m_nAlign, 0x84);
        // A reset cell gets the table's text font, not the "fnt_default_normal" that a newly
        // constructed cell has.
        QCOMPARE(cell.m_pFont, lumaret()->getFont(QStringLiteral("fnt_table_text_default")));
        QVERIFY(!cell.m_pWidget);
        QVERIFY(cell.m_staticTexts.isEmpty());
        // Nothing of the old row's value stays: no sort key, no number format.
        QCOMPARE(cell.getCompareData(), DBL_MAX);
        QCOMPARE(cell.dataFlag(), Flags());
        // What the column set stays.
        QVERIFY(cell.editable() && cell.isEnabled());
        QCOMPARE(cell.unitText(), QStringLiteral("股"));
        QCOMPARE(cell.m_pBackgroundColor, &kOwnBackground);
        QVERIFY(cell.m_bBoldFont);
        // The widget is released.
        QVERIFY(widget);
        // At this point the widget is only hidden and queued for deletion, since deleteLater()
        // acts when its event is delivered.
        QVERIFY(widget->isHidden());
        // No event loop runs inside the test, so the deferred deletion is delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!widget);
    }

    // resetText() is the smaller reset. It drops the value, the alignment and the flash colour,
    // but leaves the text colour and the widget, both of which reset() clears.
    void resetTextKeepsTheLook()
    {
        CBaseNormalTablePanelCell cell;
        QWidget widget;
        cell.setText(QStringLiteral("x"), false);
        cell.m_pWidget = &widget;
        cell.m_pTextColor = &kInk;
        cell.m_pUpdateBgColor = &kFlash;
        cell.m_nAlign = 0x21;
        cell.resetText();
        QCOMPARE(cell.dataType(), QVariant::Invalid);
        QCOMPARE(cell.m_nAlign, 0x84);
        QVERIFY(!cell.m_pUpdateBgColor);
        QCOMPARE(cell.m_pTextColor, &kInk);
        QCOMPARE(cell.m_pWidget, &widget);
        cell.m_pWidget = nullptr;
    }

    // The cell passes its enabled state on to its widget in both directions, so the widget needs
    // no call of its own.
    void enablingReachesTheWidget()
    {
        CBaseNormalTablePanelCell cell;
        QWidget widget;
        cell.m_pWidget = &widget;
        cell.setEnabled(false);
        QVERIFY(!cell.isEnabled());
        QVERIFY(!widget.isEnabled());
        cell.setEnabled(true);
        QVERIFY(widget.isEnabled());
        cell.m_pWidget = nullptr;
    }

    void fonts()
    {
        CBaseNormalTablePanelCell cell;
        // Without a font of its own the cell picks one from the theme. Bold selects the "num" key
        // and the fixed font adds "_fix", which gives the four keys checked below.
        cell.m_pFont = nullptr;
        QCOMPARE(cell.font(), lumaret()->getFont(QStringLiteral("fnt_table_text_default")));
        cell.setBoldFont(true);
        QCOMPARE(cell.font(), lumaret()->getFont(QStringLiteral("fnt_table_num_text_default")));
        cell.setFixFont();
        QCOMPARE(cell.font(), lumaret()->getFont(QStringLiteral("fnt_table_num_text_default_fix")));
        cell.setBoldFont(false);
        QCOMPARE(cell.font(), lumaret()->getFont(QStringLiteral("fnt_table_text_default_fix")));

        // Tables that do not bold digits keep bold-digit cells in the text font.
        cell.setBoldFont(true);
        // This switch is static and holds for all tables, so it has to be turned on again before
        // the test ends. It overrides the cell's bold setting but not its fixed font.
        IBaseTable::setBoldOnDigitColumn(false);
        QCOMPARE(cell.font(), lumaret()->getFont(QStringLiteral("fnt_table_text_default_fix")));
        IBaseTable::setBoldOnDigitColumn(true);
        QCOMPARE(cell.font(), lumaret()->getFont(QStringLiteral("fnt_table_num_text_default_fix")));
    }

    void unitDrawsOnlyWithAValue()
    {
        // The text is empty, and a unit alone must leave no ink.
        CBaseNormalTablePanelCell withUnit = textCell(QString());
        withUnit.setUnitText(QStringLiteral("%"));
        QVERIFY(inkBox(render(withUnit)).isNull());

        withUnit.setInt(5, Flags(), false);
        const QImage drawn = render(withUnit);
        QVERIFY(!inkBox(drawn).isNull());
        // The unit is drawn as if it were part of the text: 5 with the unit "%" gives the same
        // pixels as the text "5%".
        QCOMPARE(drawn, render(textCell(QStringLiteral("5%"))));
    }

    // In the low digit 1 is left and 2 is right. In the high digit 0x80 is the middle, and 0 is
    // the top.
    void alignmentBits()
    {
        // 0x20 puts the text on the cell's bottom, 0x40 is not read.
        const QRect bottomRight = inkBox(render(textCell(QStringLiteral("88"), 0x22)));
        const QRect middleRight = inkBox(render(textCell(QStringLiteral("88"), 0x82)));
        const QRect topRight = inkBox(render(textCell(QStringLiteral("88"), 0x02)));
        const QRect bottomLeft = inkBox(render(textCell(QStringLiteral("88"), 0x21)));
        QVERIFY(!bottomRight.isNull());
        QVERIFY(bottomRight.bottom() > middleRight.bottom());
        QVERIFY(middleRight.bottom() > topRight.bottom());
        // The 8 pixels leave room for the part of the line below the digits, which have no
        // descenders.
        QVERIFY(bottomRight.bottom() >= kCell.bottom() - 8);
        QCOMPARE(render(textCell(QStringLiteral("88"), 0x42)), render(textCell(QStringLiteral("88"), 0x02)));
        // Right: the block ends a border margin inside the text area.
        const int textRight = kCell.right() - kMargin - kBorderMargin;
        // The cell's last pixel is 159, so the text should end near 159 - 6 - 2 = 151. Anything
        // from 148 to 152 passes, because glyph edges vary with the font.
        QVERIFY(bottomRight.right() <= textRight + 1);
        QVERIFY(bottomRight.right() >= textRight - 3);
        QVERIFY(bottomLeft.left() <= kCell.left() + kMargin + 2);
        QCOMPARE(bottomLeft.bottom(), bottomRight.bottom());
    }

    void rowNumberCells()
    {
        CBaseNormalTablePanelCell cell = textCell(QStringLiteral("ignored"));
        // With this flag the cell draws the row index plus one and ignores its text, so rows 0 and
        // 11 show "1" and "12".
        cell.m_cellFlag |= BTCF_NUMBER;
        // INT_MAX stands for no row and draws nothing. Adding one to it would not fit an int.
        QVERIFY(inkBox(render(cell, INT_MAX)).isNull());
        const QRect one = inkBox(render(cell, 0));
        QVERIFY(!one.isNull());
        const QRect twelve = inkBox(render(cell, 11));
        QVERIFY(twelve.width() > one.width());  // "12" is wider than "1"
    }

    void backgroundPrecedence()
    {
        // The text is empty, so the probed pixel shows the background alone. The order tested is
        // flash colour first, then the key passed to draw(), then the cell's own colour.
        CBaseNormalTablePanelCell cell = textCell(QString());
        lumaret()->setColor(QStringLiteral("clr_test_sort_bg"), Qt::blue);
        cell.m_pBackgroundColor = &kOwnBackground;
        QCOMPARE(render(cell).pixelColor(2, 2), kOwnBackground);
        QCOMPARE(render(cell, 0, "clr_test_sort_bg").pixelColor(2, 2), QColor(Qt::blue));
        cell.m_pUpdateBgColor = &kFlash;
        QCOMPARE(render(cell, 0, "clr_test_sort_bg").pixelColor(2, 2), kFlash);
    }

    void borderAndTopLine()
    {
        CBaseNormalTablePanelCell cell = textCell(QString());
        const QColor border(Qt::magenta);
        cell.m_pBorderColor = &border;
        const QImage image = render(cell);
        // The outline lies on the cell's outermost pixels.
        QCOMPARE(image.pixelColor(0, 20), border);
        QCOMPARE(image.pixelColor(kCell.width() - 1, 20), border);
        QCOMPARE(image.pixelColor(50, kCell.height() - 1), border);
        // One pixel further in is paper again, so the outline is one pixel wide.
        QCOMPARE(image.pixelColor(kCell.width() - 2, 20), kPaper);

        cell.m_pBorderColor = nullptr;
        lumaret()->setColor(QStringLiteral("clr_test_top_line"), Qt::blue);
        QImage lined(kCell.size(), QImage::Format_ARGB32);
        lined.fill(kPaper);
        QPainter painter(&lined);
        const QPen pen(Qt::yellow);
        // An unusual pen is set beforehand, so that a draw() which leaves its own pen behind is
        // noticed.
        painter.setPen(pen);
        cell.draw(&painter, &kCell, 0, nullptr, nullptr, true, "clr_test_top_line", 0);
        QCOMPARE(painter.pen(), pen);  // the caller's pen again
        painter.end();
        QCOMPARE(lined.pixelColor(50, 0), QColor(Qt::blue));
        QCOMPARE(lined.pixelColor(50, 1), kPaper);
    }

    void defaultPainterDrawsTheCell()
    {
        const CBaseNormalTablePanelCell cell = textCell(QStringLiteral("600000"));
        CBaseTableCellPainter painter;
        QImage image(kCell.size(), QImage::Format_ARGB32);
        image.fill(kPaper);
        QPainter qp(&image);
        // The default painter adds nothing of its own here, so its picture equals the one from
        // cell.draw().
        painter.drawCell(&cell, &qp, &kCell, 0, nullptr, nullptr, true, 1);
        qp.end();
        QCOMPARE(image, render(cell));

        // Nothing without a cell, painter or rectangle.
        painter.drawCell(nullptr, &qp, &kCell, 0, nullptr, nullptr, false, 0);
        // The painter object has already ended, so these calls must return before they draw. The
        // test passes if none of them crashes.
        painter.drawCell(&cell, nullptr, &kCell, 0, nullptr, nullptr, false, 0);
        painter.drawCell(&cell, &qp, nullptr, 0, nullptr, nullptr, false, 0);
        cell.draw(nullptr, &kCell, 0, nullptr, nullptr, false, nullptr, 0);
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its moc output has to be included after the
// class in this same file.
VANTREL_TEST_MAIN(TestBaseNormalTablePanelCell)
#include "tst_CBaseNormalTablePanelCell.moc"
