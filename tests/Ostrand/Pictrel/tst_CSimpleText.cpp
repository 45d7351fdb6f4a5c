/*
 * Checks how CSimpleText measures, shortens and paints a text whose font and colour are looked up
 * in the shared theme by key, and how UW::limitWidth shortens a row of prepared glyphs. init()
 * writes both theme entries again before each test function and data row, so a test may change the
 * theme without disturbing the next one. Expected widths are measured at run time with the font
 * the theme was given, so they follow whatever font the platform supplies.
 */
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include "CLumaret.h"
#include "CSimpleText.h"
#include "LimitWidth.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

const QString kFont = QStringLiteral("fnt_test_simple_text");
const QString kColour = QStringLiteral("clr_test_simple_text");

// Gives both the theme and the expected widths their font, so the two sides agree. A size in
// pixels, unlike one in points, does not vary with the screen's resolution.
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(14);
    return font;
}

int advance(const QString& text)
{
    return QFontMetrics(testFont()).horizontalAdvance(text);
}

} // namespace

class tst_CSimpleText : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        lumaret()->setFont(kFont, testFont());
        lumaret()->setColor(kColour, QColor(10, 200, 30));
    }

    void sizesFollowTheThemeFont()
    {
        // The mix of Chinese, Latin and digits makes font fallback part of the measurement. The
        // member and both static overloads, by theme key and by QFont, must agree on it.
        const CSimpleText text(QStringLiteral("买入 Buy 600519"), kColour, kFont);
        const QFontMetrics metrics(testFont());
        QCOMPARE(text.getSize(false), QSize(metrics.horizontalAdvance(text.getText()), metrics.height()));
        QCOMPARE(CSimpleText::getSize(text.getText(), kFont), text.getSize(false));
        QCOMPARE(CSimpleText::getSize(text.getText(), testFont()), text.getSize(false));
        QVERIFY(text.getSize(true).width() > text.getSize(false).width());
        QVERIFY(text.getTightSize(false).height() <= text.getSize(false).height());
        QVERIFY(text.getTightSize(false).width() > 0);

        // A theme change shows at the next measure.
        QFont larger = testFont();
        larger.setPixelSize(28);
        lumaret()->setFont(kFont, larger);
        // metrics still measures at 14 pixels while the theme now holds 28, so the same const
        // object must give a greater width than before. A size cached inside the object would fail
        // here.
        QVERIFY(text.getSize(false).width() > metrics.horizontalAdvance(text.getText()));
    }

    // QtTest runs this function before init(), when the theme may still hold another test's font.
    // The widths therefore come from advance(), which does not consult the theme.
    void limitWidth_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("cut");
        QTest::addColumn<QString>("expected");
        const QString text = QStringLiteral("abcdefgh");
        QTest::newRow("fits whole") << text << "..." << advance(text) << false << text;
        QTest::newRow("cut without suffix") << text << "" << advance("abcd") << true << "abcd";
        QTest::newRow("cut with suffix") << text << "..." << advance("abc...") << true << "abc...";
        // One pixel less than "abcd" needs must drop the whole "d"; a partly fitting glyph does
        // not count.
        QTest::newRow("cut just short of a glyph") << text << "" << advance("abcd") - 1 << true << "abc";
        QTest::newRow("no room for a glyph") << text << "" << 0 << true << "";
        QTest::newRow("no room beside the suffix") << text << "..." << advance("...") << true << "...";
        QTest::newRow("Chinese") << QStringLiteral("贵州茅台股份") << "" << advance(QStringLiteral("贵州茅")) << true
                                 << QStringLiteral("贵州茅");
        // A character outside the BMP is never split in half.
        const QString wide = QStringLiteral("ab") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("cd");
        // The emoji takes two QChars, so left(4) is "ab" plus the complete pair. One pixel less
        // leaves no room for it, and the cut has to go back to index 2, not to index 3 between the
        // surrogates.
        QTest::newRow("surrogate pair kept whole") << wide << "" << advance(wide.left(4)) - 1 << true << "ab";
    }
    void limitWidth()
    {
        QFETCH(QString, text);
        QFETCH(QString, suffix);
        QFETCH(int, width);
        QFETCH(bool, cut);
        QFETCH(QString, expected);
        CSimpleText simple(text, kColour, kFont);
        QCOMPARE(simple.limitWidth(width, suffix), cut);
        QCOMPARE(simple.getText(), expected);
        // The suffix is kept even where it alone fills the width, so the bound for a cut text is
        // the larger of the limit and the suffix.
        QVERIFY(!cut || simple.getSize(false).width() <= std::max(width, advance(suffix)));
    }

    void limitWidthBoldMeasuresBold()
    {
        const QString text = QStringLiteral("Position 仓位");
        // The regular width is an exact fit for the plain text, which must stay uncut. The same
        // text in bold is wider and must be cut, which shows that the third argument selects the
        // measuring font.
        const int width = CSimpleText(text, kColour, kFont).getSize(false).width();
        CSimpleText plain(text, kColour, kFont);
        QVERIFY(!plain.limitWidth(width, QString()));
        CSimpleText bold(text, kColour, kFont);
        QVERIFY(bold.limitWidth(width, QString(), true));
        QVERIFY(bold.getSize(true).width() <= width);
    }

    void drawTextPaintsInTheKeyedColour()
    {
        const CSimpleText text(QStringLiteral("HHHH"), kColour, kFont);
        QImage image(80, 30, QImage::Format_ARGB32);
        image.fill(Qt::black);
        QPainter painter(&image);
        painter.setPen(Qt::red);
        // The rectangle covers the left 40 of 80 columns, so the right half of the image reveals
        // painting beyond it. The red pen differs from the keyed colour, which tells the two apart
        // in the pixels and in the pen check.
        text.drawText(&painter, 0, 0, 40, 30, Qt::AlignCenter, false, false);
        // A null painter must be tolerated and do nothing.
        text.drawText(nullptr, QRect(0, 0, 40, 30), Qt::AlignCenter, false, false);
        QCOMPARE(painter.pen().color(), QColor(Qt::red));  // the painter is left as it was
        painter.end();
        bool sawColour = false;
        for (int x = 0; x < 80; ++x) {
            for (int y = 0; y < 30; ++y) {
                const QColor c = image.pixelColor(x, y);
                QVERIFY2(x < 40 || c == QColor(Qt::black), "drawn outside its rectangle");
                // Antialiased edges blend with the black background, so one pixel in the exact
                // colour is enough.
                sawColour = sawColour || c == QColor(10, 200, 30);
            }
        }
        QVERIFY(sawColour);
    }

    void limitWidthOfGlyphs()
    {
        CLumaret* theme = lumaret();
        const QFont font = testFont();
        QVector<const QStaticText*> glyphs;
        for (QChar c : QStringLiteral("12345678"))
            glyphs.append(theme->getStaticText(QString(c), font));
        // Rounding down makes 8 * glyphWidth a lower bound for the whole row; the dot is rounded
        // up below so that the limit surely has room for it.
        const int glyphWidth = int(glyphs.first()->size().width());
        const QVector<const QStaticText*> postfix = {theme->getStaticText(QStringLiteral("."), font)};
        const int dotWidth = int(std::ceil(postfix.first()->size().width()));

        QVector<const QStaticText*> whole = glyphs;
        // The qualifier is needed because the test slot limitWidth() hides the namespace function
        // of that name inside this class.
        const QSize wholeSize = UW::limitWidth(whole, 1000, postfix);
        QCOMPARE(whole, glyphs);
        QVERIFY(wholeSize.width() >= 8 * glyphWidth);
        QVERIFY(wholeSize.height() > 0);

        QVector<const QStaticText*> cut = glyphs;
        const int width = 4 * glyphWidth + dotWidth + 1;
        const QSize cutSize = UW::limitWidth(cut, width, postfix);
        QVERIFY(cutSize.width() <= width);
        // The count includes the dot, so between two and five digits may remain. The range leaves
        // room for rounded widths and spacing.
        QVERIFY(cut.size() >= 3 && cut.size() <= 6);
        // The vectors hold pointers, so these comparisons check that the very same glyph objects
        // are kept in order and not replaced by equal ones.
        QCOMPARE(cut.last(), postfix.first());
        QCOMPARE(cut.mid(0, cut.size() - 1), glyphs.mid(0, cut.size() - 1));

        QVector<const QStaticText*> none = glyphs;
        UW::limitWidth(none, 0, postfix);
        // With no room at all the postfix still remains, as the suffix does for a CSimpleText.
        QCOMPARE(none, postfix);
    }
};

VANTREL_TEST_MAIN(tst_CSimpleText)
#include "tst_CSimpleText.moc"
