/*
 * Paints coloured text segments with CMultiColorTextWidget, grabs the result as an image and looks
 * for red and green pixels in the rectangles where the rows should lie. Fixture puts two test
 * colours and a 20 pixel font into the shared theme first, then creates the text widget on a black
 * parent, so the rows can be computed from the same font metrics. The painting tests append
 * segments, grab once through image() and check with row() and colorsIn(). The heightForWidth()
 * tests paint nothing and compare heights with those CSimpleText reports for the same font key.
 */
#include <QFontMetrics>

#include "CLumaret.h"
#include "CMultiColorTextWidget.h"
#include "CSimpleText.h"
#include "ThemeFixtures.h"
#include "VantrelTest.h"

using UW::CMultiColorTextWidget;

namespace {

// The two text colours differ by 210 in red and in green, far more than the tolerance of
// isColor(), so one pixel can never match both.
const QColor kRed(230, 20, 20);
const QColor kGreen(20, 230, 20);
const QColor kBack(0, 0, 0);

// Each channel may be off by at most 39. A kRed pixel blended half and half with black is about
// (115, 10, 10), which is 115 away in red and so counts as neither colour.
bool isColor(const QColor& c, const QColor& wanted)
{
    // Anti-aliased glyph edges blend with the background; the cores match.
    return qAbs(c.red() - wanted.red()) < 40 && qAbs(c.green() - wanted.green()) < 40
        && qAbs(c.blue() - wanted.blue()) < 40;
}

// Which of the two colours appear in the rectangle of the image.
QPair<bool, bool> colorsIn(const QImage& image, const QRect& rect)
{
    bool red = false;
    bool green = false;
    // A rectangle wholly outside the image becomes empty here, the loops do not run and the result
    // is (false, false). A check for an empty row therefore means something only if that row lies
    // within the image.
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            red = red || isColor(c, kRed);
            green = green || isColor(c, kGreen);
        }
    }
    return qMakePair(red, green);
}

// The text painted on a black background, so the glyph colours show.
class CBlackBack : public QWidget
{
public:
    CBlackBack()
    {
        // Without the fill the Window colour of the palette would not be painted for a child
        // widget. The text widget lies on top, so whatever it leaves unpainted shows this black.
        setAutoFillBackground(true);
        QPalette palette;
        palette.setColor(QPalette::Window, kBack);
        setPalette(palette);
    }
};

// Owns the parent widget and, through it, the text widget: text is a child of back and is deleted
// with it, so it must not be deleted separately.
struct Fixture
{
    CBlackBack back;
    CMultiColorTextWidget* text;
    QFont font;
    int lineHeight;

    explicit Fixture(QSize size, int lineSpace = 0)
    {
        UW::lumaret()->setColor(QStringLiteral("clr_red"), kRed);
        UW::lumaret()->setColor(QStringLiteral("clr_green"), kGreen);
        // The theme font is copied before its size changes, so fnt_default_normal itself stays as
        // it was. The font is then read back under fnt_quote, the key given to the widget, to
        // measure with what the widget will use.
        QFont big = *UW::lumaret()->getFont(QStringLiteral("fnt_default_normal"));
        big.setPixelSize(20);
        UW::lumaret()->setFont(QStringLiteral("fnt_quote"), big);
        font = *UW::lumaret()->getFont(QStringLiteral("fnt_quote"));
        lineHeight = QFontMetrics(font).height();
        back.resize(size);
        text = new CMultiColorTextWidget(3, QStringLiteral("fnt_quote"), 0, lineSpace, &back);
        text->resize(size);
    }

    // Gives the x position where the next segment on the same row starts, as long as the font is
    // the one the widget paints with.
    int width(const QString& s) const { return QFontMetrics(font).horizontalAdvance(s); }
    QImage image() { return back.grab().toImage(); }
    // Rows are lineHeight + lineSpace apart, but the rectangle covers the line height alone. With
    // a line height of 24 and a line space of 10, row 1 covers y 34 to 57. The caller must pass
    // the same lineSpace as the widget has.
    QRect row(int index, int x, int w, int lineSpace = 0) const
    {
        return QRect(x, index * (lineHeight + lineSpace), w, lineHeight);
    }

    VantrelTest::ThemeReset themeReset;  // last: the theme goes back before the widgets die
};

} // namespace

class TestMultiColorTextWidget : public QObject
{
    Q_OBJECT

private slots:
    // A default widget has the ID -1 and no height while it is empty. The size hint is that of the
    // joined text in the default font, so the split into segments has no influence on it.
    void basics()
    {
        CMultiColorTextWidget widget;
        QCOMPARE(widget.getID(), -1);
        QCOMPARE(widget.objectName(), QStringLiteral("vomb_hollisaberd_multicolortextwidget"));
        QCOMPARE(widget.heightForWidth(100), 0);
        widget.appendText(QStringLiteral("买入 "), QStringLiteral("clr_red"));
        widget.appendText(QStringLiteral("600519"), QStringLiteral("clr_green"));
        QCOMPARE(widget.getText(), QStringLiteral("买入 600519"));
        const QFont font = *UW::lumaret()->getFont(QStringLiteral("fnt_default_normal"));
        QCOMPARE(widget.sizeHint(), QFontMetrics(font).size(0, widget.getText()));
        widget.clearText();
        QCOMPARE(widget.getText(), QString());
    }

    void segmentsShareARowInTheirColours()
    {
        Fixture f(QSize(400, 60));
        f.text->appendText(QStringLiteral("HHHH"), QStringLiteral("clr_red"));
        f.text->appendText(QStringLiteral("WWWW"), QStringLiteral("clr_green"));
        const QImage image = f.image();
        const int first = f.width(QStringLiteral("HHHH"));
        // One pixel is left out on both sides of the join, because a glyph edge may reach slightly
        // over its advance width and would bring the neighbour's colour into the rectangle.
        QCOMPARE(colorsIn(image, f.row(0, 0, first - 1)), qMakePair(true, false));
        QCOMPARE(colorsIn(image, f.row(0, first + 1, f.width(QStringLiteral("WWWW")) - 2)), qMakePair(false, true));
        QCOMPARE(colorsIn(image, f.row(1, 0, 400)), qMakePair(false, false));
    }

    // Row 0 takes HH, row 1 takes the rest of that segment followed by "end", and row 2 takes the
    // green text. Were the second break honoured too, a red HH would start row 2 and the last
    // check would find red there.
    void firstLineBreakOfASegmentStartsAParagraph()
    {
        Fixture f(QSize(400, 120));
        // The second break stays in the text of the second paragraph.
        f.text->appendText(QStringLiteral("HH\nWW\nHH"), QStringLiteral("clr_red"));
        f.text->appendText(QStringLiteral("end\n"), QStringLiteral("clr_red"));
        f.text->appendText(QStringLiteral("WWW"), QStringLiteral("clr_green"));
        const QImage image = f.image();
        QCOMPARE(colorsIn(image, f.row(0, 0, 400)), qMakePair(true, false));
        QCOMPARE(colorsIn(image, f.row(1, 0, 400)), qMakePair(true, false));
        // The segment ending in a break leaves the next one on a new row.
        QCOMPARE(colorsIn(image, f.row(2, 0, 400)), qMakePair(false, true));
    }

    void longSegmentWrapsAndTheNextFollowsIt()
    {
        // The width starts at 0 because it depends on the font, which the fixture has to install
        // first. The two spare pixels let five letters fit while a sixth still does not.
        Fixture f(QSize(0, 120));
        const int w = f.width(QStringLiteral("HHHHH"));
        f.back.resize(w + 2, 120);
        f.text->resize(w + 2, 120);
        f.text->appendText(QStringLiteral("HHHHHHH"), QStringLiteral("clr_red")); // 5 on row 0, 2 on row 1
        f.text->appendText(QStringLiteral("H"), QStringLiteral("clr_green"));
        const QImage image = f.image();
        const int two = f.width(QStringLiteral("HH"));
        QCOMPARE(colorsIn(image, f.row(0, 0, w)), qMakePair(true, false));
        QCOMPARE(colorsIn(image, f.row(1, 0, two - 1)), qMakePair(true, false));
        QCOMPARE(colorsIn(image, f.row(1, two + 1, f.width(QStringLiteral("H")) - 2)), qMakePair(false, true));
    }

    void lineSpaceSeparatesRows()
    {
        Fixture f(QSize(400, 120), 10);
        f.text->appendText(QStringLiteral("HH\nWW"), QStringLiteral("clr_green"));
        const QImage image = f.image();
        QCOMPARE(colorsIn(image, f.row(1, 0, 400, 10)), qMakePair(false, true));
        // The strip lies inside the 10 pixel gap, with two pixels free above and two below it, so
        // glyph edges of either row do not touch it.
        QCOMPARE(colorsIn(image, QRect(0, f.lineHeight + 2, 400, 6)), qMakePair(false, false));
    }

    void heightForWidth()
    {
        Fixture f(QSize(400, 60), 3);
        const int row = UW::CSimpleText(QStringLiteral("HH"), QStringLiteral("clr_text_default"),
                                        QStringLiteral("fnt_quote")).getSize(false).height();
        f.text->appendText(QStringLiteral("HH"), QStringLiteral("clr_red"));
        QCOMPARE(f.text->heightForWidth(400), row); // one row, no line space
        f.text->appendText(QStringLiteral("HHH"), QStringLiteral("clr_green"));
        // Five letters at the width of three need two rows, and the line space of 3 counts once,
        // between them.
        QCOMPARE(f.text->heightForWidth(f.width(QStringLiteral("HHH"))), 2 * row + 3);
        // A break adds one sample row and a line space per segment.
        f.text->appendText(QStringLiteral("\n"), QStringLiteral("clr_green"));
        const int sample = UW::CSimpleText(QStringLiteral("测试"), QStringLiteral("clr_text_default"),
                                           QStringLiteral("fnt_quote")).getSize(false).height();
        // At 4000 pixels both letter segments fit on one row, so the total is that row, the sample
        // row for the break and one line space.
        QCOMPARE(f.text->heightForWidth(4000), row + sample + 3);
    }

    // Narrower than one character: every row still takes one, so the
    // measuring ends with a row per character.
    void heightForANarrowWidthEnds_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("1 pixel") << 1;
        QTest::newRow("0") << 0;
        QTest::newRow("negative") << -20;
    }

    void heightForANarrowWidthEnds()
    {
        QFETCH(int, width);
        Fixture f(QSize(400, 60));
        f.text->appendText(QStringLiteral("HWH"), QStringLiteral("clr_red"));
        const int row = UW::CSimpleText(QStringLiteral("H"), QStringLiteral("clr_text_default"),
                                        QStringLiteral("fnt_quote")).getSize(false).height();
        // The width passed in decides, not the widget's own 400 pixels. HWH gives three rows of
        // one letter, with no line space to add because the fixture's default is 0.
        QCOMPARE(f.text->heightForWidth(width), 3 * row);
    }

    // A line space of minus the line height or less must not hold the rows
    // in place (which would never reach the bottom edge).
    void rowsAdvanceWhateverTheLineSpace_data()
    {
        QTest::addColumn<int>("lineSpaceBelowHeight");
        QTest::newRow("minus the line height") << 0;
        QTest::newRow("beyond") << 50;
    }

    void rowsAdvanceWhateverTheLineSpace()
    {
        QFETCH(int, lineSpaceBelowHeight);
        Fixture f(QSize(12, 40));
        // The step from row to row would be 0 in the first case and -50 in the second, if line
        // height and line space were simply added. The text needs several rows, so painting has to
        // move down in spite of that.
        f.text->setLineSpace(-f.lineHeight - lineSpaceBelowHeight);
        f.text->appendText(QStringLiteral("WWWWWWWW\nHHHH"), QStringLiteral("clr_red"));
        const QImage image = f.image(); // returns: painting ended
        QVERIFY(!image.isNull());
    }
};

// The test class has Q_OBJECT in a .cpp file, so the moc file must be included after the class or
// its meta-object is missing at link time.
VANTREL_TEST_MAIN(TestMultiColorTextWidget)
#include "tst_CMultiColorTextWidget.moc"
