/*
 * Checks which source pixels the keyed images and background painters put on a target. Tests
 * register small generated pixmaps in lumaret(), draw them through paintOn() and probe single
 * pixels, mostly on either side of a seam. Each source region has a flat colour, so a probed
 * colour tells which region was sampled. init() renews the three shared pixmaps, but nothing here
 * resets the theme, so a test that adds a pixmap uses a key of its own.
 */
#include <QImage>
#include <QPainter>

#include "CGridImage.h"
#include "CImage.h"
#include "CJiuGongBackgroundPainter.h"
#include "CJiuGongImage.h"
#include "CLumaret.h"
#include "CNStateImage.h"
#include "CNStateImageBackgroundPainterT.h"
#include "CNStateJiuGongImage.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// The index is the state number, both when the strip is painted and when a test looks up the
// expected colour.
const QColor kStateColors[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

// Four states of 10 x 8 side by side, each one flat colour.
QPixmap fourStatePixmap()
{
    // A new QImage has undefined contents, but the four rectangles cover all 40 x 8 pixels; state
    // 2, for example, fills x = 20 to 29.
    QImage image(40, 8, QImage::Format_ARGB32);
    for (int state = 0; state < 4; ++state) {
        QPainter painter(&image);
        painter.fillRect(state * 10, 0, 10, 8, kStateColors[state]);
    }
    return QPixmap::fromImage(image);
}

// One state of 9 x 9 cut at 3 and 6 both ways: corners red, edges green,
// centre blue, with a white dot at the outer tip of the top-left corner.
QPixmap nineGridPixmap(int states = 1, int stateOffsetColour = 0)
{
    // stateOffsetColour is the red channel of the second state's centre and has no effect with one
    // state. Passing 200 gives (200, 0, 255) there while the first state stays pure blue, so a
    // test can tell which state was drawn.
    QImage image(9 * states, 9, QImage::Format_ARGB32);
    QPainter painter(&image);
    for (int state = 0; state < states; ++state) {
        const int left = state * 9;
        // Painted from back to front: green over the whole state, then the corners and the centre,
        // and the white dot last, since it lies on a red corner.
        painter.fillRect(left, 0, 9, 9, Qt::green);
        for (int x : {0, 6})
            for (int y : {0, 6})
                painter.fillRect(left + x, y, 3, 3, Qt::red);
        painter.fillRect(left + 3, 3, 3, 3, state == 1 ? QColor(stateOffsetColour, 0, 255) : QColor(Qt::blue));
        painter.fillRect(left, 0, 1, 1, Qt::white);
    }
    // The painter is still in scope here, so it is ended by hand to finish drawing before the
    // image is converted.
    painter.end();
    return QPixmap::fromImage(image);
}

// Cleared explicitly because new image memory is undefined; tests compare untouched pixels, or a
// whole image, with this transparent state.
QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// Runs the callback on a fresh canvas and ends the painter before handing the image back, so the
// result is complete and no longer being painted on.
template <class Draw>
QImage paintOn(int w, int h, Draw draw)
{
    QImage image = canvas(w, h);
    QPainter painter(&image);
    draw(&painter);
    painter.end();
    return image;
}

} // namespace

class tst_CNStateGridImage : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and every data row, so each starts with these
    // three keys freshly set.
    void init()
    {
        lumaret()->setPixmap(QStringLiteral("img_test_four"), fourStatePixmap());
        lumaret()->setPixmap(QStringLiteral("img_test_grid"), nineGridPixmap());
        lumaret()->setPixmap(QStringLiteral("img_test_grid2"), nineGridPixmap(2, 200));
    }

    void stateIsPickedFromTheStrip_data()
    {
        QTest::addColumn<int>("state");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("normal") << 0 << kStateColors[0];
        QTest::newRow("hover") << 1 << kStateColors[1];
        QTest::newRow("pressed") << 2 << kStateColors[2];
        QTest::newRow("disabled") << 3 << kStateColors[3];
        QTest::newRow("above the count clamps") << 9 << kStateColors[3];
        QTest::newRow("negative clamps") << -2 << kStateColors[0];
    }
    void stateIsPickedFromTheStrip()
    {
        QFETCH(int, state);
        QFETCH(QColor, expected);
        // The 4 is the number of states: 40 pixels of strip give a state width of 10, with the
        // full height of 8.
        CNStateImage image(QStringLiteral("img_test_four"), 4);
        QCOMPARE(image.getSize(), QSize(10, 8));
        QCOMPARE(image.width(), 10);
        QCOMPARE(image.height(), 8);
        // The state is stretched to the whole rectangle. Probing both far corners would reveal a
        // neighbouring state bleeding in at the right edge.
        const QImage out = paintOn(30, 20, [&](QPainter* p) { image.drawImage(p, state, QRect(0, 0, 30, 20)); });
        QCOMPARE(out.pixelColor(0, 0), expected);
        QCOMPARE(out.pixelColor(29, 19), expected);
        QCOMPARE(out.pixelColor(15, 10), expected);
    }

    void missingPixmapDrawsNothing()
    {
        CNStateImage missing(QStringLiteral("img_test_absent"), 4);
        // Braces are needed: with round brackets this would declare a function.
        CImage empty{QString()};
        QVERIFY(missing.isNull());
        QCOMPARE(missing.getSize(), QSize(0, 0));
        QCOMPARE(empty.getSize(), QSize(0, 0));
        const QImage out = paintOn(10, 10, [&](QPainter* p) {
            missing.drawImage(p, 0, QRect(0, 0, 10, 10));
            empty.drawImage(p, QRect(0, 0, 10, 10));
            // A null painter has to be tolerated as well; the call must simply return.
            missing.drawImage(nullptr, 0, QRect(0, 0, 10, 10));
        });
        QCOMPARE(out, canvas(10, 10));
    }

    void themeChangeShowsAtTheNextDraw()
    {
        // Created before its pixmap exists, so the later size can be right only if the key is
        // looked up again after construction.
        CImage image(QStringLiteral("img_test_later"));
        QCOMPARE(image.getSize(), QSize(0, 0));
        QPixmap red(6, 4);
        red.fill(Qt::red);
        lumaret()->setPixmap(QStringLiteral("img_test_later"), red);
        QCOMPARE(image.getSize(), QSize(6, 4));
        const QImage out = paintOn(6, 4, [&](QPainter* p) { image.drawImage(p, QRect(0, 0, 6, 4)); });
        QCOMPARE(out.pixelColor(3, 2), QColor(Qt::red));
    }

    void ownPixmapReplacesTheKeyedOneUntilSetImage()
    {
        CImage image(QStringLiteral("img_test_four"));
        QPixmap blue(5, 5);
        blue.fill(Qt::blue);
        image.setPixmap(blue);
        QCOMPARE(image.getSize(), QSize(5, 5));
        QCOMPARE(paintOn(5, 5, [&](QPainter* p) { image.drawImage(p, 0, 0, 5, 5); }).pixelColor(2, 2),
                 QColor(Qt::blue));
        // This is the key the image already had. Setting it again must still discard the pixmap
        // set directly, and the size goes back to the full 40 x 8.
        image.setImage(QStringLiteral("img_test_four"));
        QCOMPARE(image.getSize(), QSize(40, 8));
    }

    // Corners keep their 3 x 3 pixels whatever the target size; the edges
    // and the centre take the rest.
    void nineGridKeepsCornersUnscaled_data()
    {
        QTest::addColumn<QSize>("target");
        QTest::newRow("wide") << QSize(40, 12);
        QTest::newRow("tall") << QSize(12, 40);
        QTest::newRow("same as source") << QSize(9, 9);
        QTest::newRow("large") << QSize(100, 60);
    }
    void nineGridKeepsCornersUnscaled()
    {
        QFETCH(QSize, target);
        // Cuts at 3 and 6 split the 9 source pixels into 0-2, 3-5 and 6-8. On a target 40 wide,
        // the corners take 0-2 and 37-39 and the middle part stretches over 3-36, so w - 3 is
        // still corner and w - 4 is not.
        CJiuGongImage image(false, QStringLiteral("img_test_grid"), 3, 6, 3, 6);
        const int w = target.width();
        const int h = target.height();
        const QImage out = paintOn(w, h, [&](QPainter* p) { image.drawImage(p, QRect(0, 0, w, h)); });
        QCOMPARE(out.pixelColor(0, 0), QColor(Qt::white));  // the dot is not stretched away
        QCOMPARE(out.pixelColor(1, 0), QColor(Qt::red));
        QCOMPARE(out.pixelColor(2, 2), QColor(Qt::red));
        QCOMPARE(out.pixelColor(w - 3, h - 3), QColor(Qt::red));
        QCOMPARE(out.pixelColor(w - 1, 0), QColor(Qt::red));
        QCOMPARE(out.pixelColor(0, h - 1), QColor(Qt::red));
        QCOMPARE(out.pixelColor(3, 1), QColor(Qt::green));      // top edge starts right after the corner
        QCOMPARE(out.pixelColor(w - 4, 1), QColor(Qt::green));  // and ends right before the other
        QCOMPARE(out.pixelColor(1, h / 2), QColor(Qt::green));  // left edge
        QCOMPARE(out.pixelColor(3, 3), QColor(Qt::blue));
        QCOMPARE(out.pixelColor(w - 4, h - 4), QColor(Qt::blue));
    }

    void nineGridWithOffsetRectAndStates()
    {
        // The 2 is the number of states, and the cuts count within one state, 9 pixels wide, not
        // across the 18-pixel strip.
        CNStateJiuGongImage image(false, QStringLiteral("img_test_grid2"), 2, 3, 6, 3, 6);
        QCOMPARE(image.getSize(), QSize(9, 9));
        // The rectangle covers x = 10 to 39 and y = 5 to 24, so the probes at (9, 4) and (40, 25)
        // lie just outside it and must stay transparent.
        const QImage out = paintOn(50, 30, [&](QPainter* p) { image.drawImage(p, 1, QRect(10, 5, 30, 20)); });
        QCOMPARE(out.pixelColor(9, 4), QColor(Qt::transparent));
        QCOMPARE(out.pixelColor(10, 5), QColor(Qt::white));
        QCOMPARE(out.pixelColor(39, 24), QColor(Qt::red));
        QCOMPARE(out.pixelColor(40, 25), QColor(Qt::transparent));
        QCOMPARE(out.pixelColor(25, 15), QColor(200, 0, 255));  // centre of the second state
    }

    void targetSmallerThanTheCornersShrinksThem()
    {
        CJiuGongImage image(false, QStringLiteral("img_test_grid"), 3, 6, 3, 6);
        // The corners want 3 + 3 = 6 pixels each way but the target has 4. The canvas is larger
        // than the target, so drawing past the rectangle would show at (4, 4).
        const QImage out = paintOn(8, 8, [&](QPainter* p) { image.drawImage(p, QRect(0, 0, 4, 4)); });
        QCOMPARE(out.pixelColor(3, 3), QColor(Qt::red));  // shrunk corners meet, no centre left
        QCOMPARE(out.pixelColor(4, 4), QColor(Qt::transparent));
    }

    void invalidCutsStretchTheWholeImage()
    {
        CJiuGongImage image(false, QStringLiteral("img_test_grid"), -1, -1, -1, -1);
        // With no usable cuts, 9 pixels become 90: (5, 5) samples source pixel (0, 0), the dot,
        // and (45, 45) samples (4, 4), the centre.
        const QImage out = paintOn(90, 90, [&](QPainter* p) { image.drawImage(p, QRect(0, 0, 90, 90)); });
        QCOMPARE(out.pixelColor(5, 5), QColor(Qt::white));  // the 1-pixel dot grew tenfold
        QCOMPARE(out.pixelColor(45, 45), QColor(Qt::blue));
    }

    // Grid images alternate fixed and stretched segments: with four cuts the
    // 1st, 3rd and 5th keep their size.
    void gridWithFourCutsAlternates()
    {
        QImage source(10, 1, QImage::Format_ARGB32);
        const QColor colours[] = {Qt::red, Qt::green, Qt::blue, Qt::yellow, Qt::cyan};
        // x / 2 gives each colour two pixels, so the cuts at 2, 4, 6 and 8 fall exactly on the
        // colour changes.
        for (int x = 0; x < 10; ++x)
            source.setPixelColor(x, 0, colours[x / 2]);
        lumaret()->setPixmap(QStringLiteral("img_test_strip"), QPixmap::fromImage(source));
        const int xCuts[] = {2, 4, 6, 8};
        CGridImage image(false, QStringLiteral("img_test_strip"), xCuts, 4, nullptr, 0);
        // The three fixed segments use 3 x 2 = 6 of the 30 pixels; the other 24 are shared by the
        // two stretched ones, 12 each. Neighbouring probes such as 13 and 14 sit on both sides of
        // a seam.
        const QImage out = paintOn(30, 1, [&](QPainter* p) { image.drawImage(p, QRect(0, 0, 30, 1)); });
        // fixed 2 | stretched 2->12 | fixed 2 | stretched 2->12 | fixed 2
        QCOMPARE(out.pixelColor(1, 0), colours[0]);
        QCOMPARE(out.pixelColor(2, 0), colours[1]);
        QCOMPARE(out.pixelColor(13, 0), colours[1]);
        QCOMPARE(out.pixelColor(14, 0), colours[2]);
        QCOMPARE(out.pixelColor(15, 0), colours[2]);
        QCOMPARE(out.pixelColor(16, 0), colours[3]);
        QCOMPARE(out.pixelColor(27, 0), colours[3]);
        QCOMPARE(out.pixelColor(28, 0), colours[4]);
    }

    void backgroundPainters()
    {
        // Declared const, so draw() has to stay callable on a const painter; with no image it
        // leaves the canvas untouched.
        const CJiuGongBackgroundPainter none(true, QString(), -1, -1, -1, -1);
        QCOMPARE(paintOn(20, 20, [&](QPainter* p) { none.draw(p, QRect(0, 0, 20, 20)); }), canvas(20, 20));

        CJiuGongBackgroundPainter grid(true, QString(), -1, -1, -1, -1);
        // Replaces the image and the cuts together. On a 20 x 20 target, (2, 2) is the last pixel
        // of the unscaled corner and (10, 10) lies in the stretched centre.
        grid.setBackgroundImage(true, QStringLiteral("img_test_grid"), 3, 6, 3, 6);
        const QImage out = paintOn(20, 20, [&](QPainter* p) { grid.draw(p, QRect(0, 0, 20, 20)); });
        QCOMPARE(out.pixelColor(2, 2), QColor(Qt::red));
        QCOMPARE(out.pixelColor(10, 10), QColor(Qt::blue));

        CBackgroundPainter plain(QStringLiteral("img_test_four"));
        plain.setImage(QStringLiteral("img_test_grid"));
        QCOMPARE(plain.imageKey(), QStringLiteral("img_test_grid"));
        // The 9 x 9 source is doubled, so (9, 9) samples source pixel (4, 4), inside the blue
        // centre.
        QCOMPARE(paintOn(18, 18, [&](QPainter* p) { plain.draw(p, QRect(0, 0, 18, 18)); }).pixelColor(9, 9),
                 QColor(Qt::blue));
    }
};

VANTREL_TEST_MAIN(tst_CNStateGridImage)
#include "tst_CNStateGridImage.moc"
