/*
 * Checks a text widget that cuts its text into lines itself and derives its size, painting and
 * clicks from them. The text is split at line breaks into natural lines, and with word wrap these
 * are cut into shown pieces that fit the width. Expected sizes are measured with the running
 * system's font, so they hold on any machine. For n lines the height is n * (line height + space)
 * - space. Flag, width and line limit shape the cutting, so the tests set them before or together
 * with the text they measure. Tests that change theme colours or fonts reset the shared theme at
 * the end.
 */
#include <QMouseEvent>

#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "CSimpleText.h"
#include "CSimpleTextWidget.h"
#include "EventTypes.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using VantrelTest::CRecordingWidget;

namespace {

// The mark at the end of a shortened line: two ellipsis characters, not one.
const QString kMark = QStringLiteral("\u2026\u2026");
const int kWrap = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

// Measures with the same colour and font keys a new widget starts with, so the results can be
// compared with the widget's own line widths.
int textWidth(const QString& text)
{
    return UW::CSimpleText(text, "clr_text_default", "fnt_default_normal").getSize(false).width();
}

int lineHeight()
{
    return UW::CSimpleText(QStringLiteral("测试"), "clr_text_default", "fnt_default_normal").getSize(false).height();
}

// A word-wrap text at a fixed width, not resizing itself.
UW::CSimpleTextWidget* wrapped(const QString& text, int width, int maxLines, QWidget* parent = nullptr)
{
    // The text is set again at the end, when wrap flag, width and limit are in place. Automatic
    // resizing is off so that the given width stays. Without a parent the caller owns the widget,
    // which is why the tests hold it in a QScopedPointer.
    auto* widget = new UW::CSimpleTextWidget(text, parent);
    widget->setAutoResize(false);
    widget->setFlag(kWrap);
    widget->resize(width, 200);
    widget->setText(text, maxLines);
    return widget;
}

} // namespace

class TestSimpleTextWidget : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        UW::CSimpleTextWidget plain(QStringLiteral("最新价"), nullptr);
        QCOMPARE(plain.objectName(), QString("vomb_telmora_simpletextwidget"));
        QCOMPARE(plain.flag(), 0x184);
        QCOMPARE(plain.getColorKey(), QString("clr_text_default"));
        QCOMPARE(plain.getFontKey(), QString("fnt_default_normal"));
        // The space between lines is two thirds of the line height in whole numbers: a height of
        // 16 gives 32 / 3 = 10.
        QCOMPARE(plain.getLineSpace(), lineHeight() * 2 / 3);
        QCOMPARE(plain.mouseEventRule(), UW::MER_ACCEPT);
        // Text that is not clickable lets the mouse through to what lies behind it; the clickable
        // one below must not.
        QVERIFY(plain.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(plain.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(plain.size(), plain.sizeHint());  // sized to its text
        QCOMPARE(plain.width(), textWidth(QStringLiteral("最新价")));

        UW::CSimpleTextWidget link(true, 9, QStringLiteral("详情"), nullptr);
        QVERIFY(!link.testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(link.cursor().shape(), Qt::PointingHandCursor);
        // Disabling a clickable text keeps its colour key, while a plain text changes to the
        // disabled one.
        link.setEnabled(false);
        QCOMPARE(link.getColorKey(), QString("clr_text_default"));
        plain.setEnabled(false);
        QCOMPARE(plain.getColorKey(), QString("clr_simple_text_disable"));
    }

    void crLfGivesThreeNaturalLines()
    {
        UW::CSimpleTextWidget widget(QStringLiteral("a\r\nb"), nullptr);
        // \r and \n count as two breaks, which leaves an empty line between a and b. The empty
        // line is not among the shown ones, but the size hint still counts it and so reserves
        // three lines.
        QCOMPARE(widget.naturalLines(), (QVector<QString>{"a", "", "b"}));
        QCOMPARE(widget.shownLines(), (QVector<QString>{"a", "b"}));
        const int h = lineHeight(), space = widget.getLineSpace();
        QCOMPARE(widget.sizeHint().height(), 3 * (h + space) - space);
    }

    void longWordBreaksBetweenCharacters()
    {
        const QString text = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
        // The extra pixel absorbs rounding of the measured width. How many letters fit still
        // depends on the font, so the checks ask for a least number of pieces and for their width.
        const int width = textWidth("abcde") + 1;
        QScopedPointer<UW::CSimpleTextWidget> widget(wrapped(text, width, 100000));
        const QVector<QString> lines = widget->shownLines();
        QVERIFY(lines.size() >= 5);
        QStringList joined;
        for (const QString& line : lines) {
            QVERIFY(!line.isEmpty());
            QVERIFY(textWidth(line) <= width);
            joined << line;
        }
        // Joining the pieces must give the text back, so no character is lost or doubled at a
        // break.
        QCOMPARE(joined.join(QString()), text);
    }

    void lineLimitElidesTheLastShownLine()
    {
        const int width = textWidth("abcdef") + 1;
        QScopedPointer<UW::CSimpleTextWidget> widget(wrapped(QStringLiteral("abcdefghijklmnopqr"), width, 2));
        const QVector<QString> lines = widget->shownLines();
        QCOMPARE(lines.size(), 2);
        // The mark has to fit within the width as well, so letters of the second line give way to
        // it.
        QVERIFY(lines[1].endsWith(kMark));
        QVERIFY(textWidth(lines[1]) <= width);

        // A limit of 1 drops the second natural line without a mark.
        QScopedPointer<UW::CSimpleTextWidget> two(wrapped(QStringLiteral("abc\ndef"), 200, 1));
        QCOMPARE(two->shownLines(), QVector<QString>{"abc"});
    }

    void tooNarrowAWidthStillTakesOneCharacterPerPiece()
    {
        const QString text = QStringLiteral("委托价格");
        // Not even one character fits into 1 pixel. Each piece still takes one, otherwise the
        // cutting would never move forward.
        QScopedPointer<UW::CSimpleTextWidget> widget(wrapped(text, 1, 100000));
        QCOMPARE(widget->shownLines(), (QVector<QString>{"委", "托", "价", "格"}));
        const int h = lineHeight(), space = widget->getLineSpace();
        QCOMPARE(widget->heightForWidth(1), 4 * (h + space) - space);
        // A width of 0 is handled like a width that is too small: four pieces, four lines.
        QCOMPARE(widget->heightForWidth(0), 4 * (h + space) - space);
        // A surrogate pair is one character.
        widget->setText(QStringLiteral("a\U0001F600b"), 100000);
        QCOMPARE(widget->shownLines(), (QVector<QString>{"a", QStringLiteral("\U0001F600"), "b"}));
    }

    void sizesNeverGoBelowZero()
    {
        QScopedPointer<UW::CSimpleTextWidget> widget(wrapped(QString(), 100, 100000));
        // With no lines the formula would give 0 * (h + space) - space, a negative height, so the
        // result is held at 0.
        QCOMPARE(widget->heightForWidth(100), 0);
        QVERIFY(widget->sizeHint().height() >= 0);
        QVERIFY(widget->shownLines().isEmpty());
        // Two breaks give only empty lines. None of them is shown, so the height stays 0 and
        // automatic resizing takes that height over.
        widget->setText(QStringLiteral("\n\n"), 100000);
        QCOMPARE(widget->heightForWidth(100), 0);
        widget->setAutoResize(true);
        QCOMPARE(widget->height(), 0);
    }

    void multiLineAutoResizeFollowsTheWidth()
    {
        UW::CSimpleTextWidget widget(QString(), nullptr);
        widget.setFlag(kWrap);
        // The height of 10 is only a start. Automatic resizing keeps the width and sets the height
        // for the three pieces of about three letters.
        widget.resize(textWidth("abc") + 1, 10);
        widget.setText(QStringLiteral("abcdefghi"), 100000);
        const int h = lineHeight(), space = widget.getLineSpace();
        QCOMPARE(widget.height(), 3 * (h + space) - space);
        QCOMPARE(widget.shownLines().size(), 3);
    }

    void heightForWidthIsCachedUntilTheTextChanges()
    {
        QScopedPointer<UW::CSimpleTextWidget> widget(wrapped(QStringLiteral("abcdefghijkl"), 300, 100000));
        const int first = widget->heightForWidth(200);
        // A caller that changes the line height alone keeps getting the old result for this width,
        // until setText clears it.
        widget->setTextLineHeight(100);  // does not invalidate the cache
        QCOMPARE(widget->heightForWidth(200), first);
        // Even the same text clears the cached height. With a line height of 100, one line then
        // gives 1 * (100 + space) - space = 100.
        widget->setText(QStringLiteral("abcdefghijkl"), 100000);
        widget->setTextLineHeight(100);
        QCOMPARE(widget->heightForWidth(200), 100);
    }

    void setTextResetsTheLineSpace()
    {
        UW::CSimpleTextWidget widget(QStringLiteral("abc"), nullptr);
        // A line space of one's own lasts until the next setText, which returns it to two thirds
        // of the line height. To keep it, set it again after each text.
        widget.setLineSpace(10);
        QCOMPARE(widget.getLineSpace(), 10);
        widget.setText(QStringLiteral("def"), 100000);
        QCOMPARE(widget.getLineSpace(), lineHeight() * 2 / 3);

        // The resize inside setText measured with the old space; the height
        // asked for afterwards uses the new one.
        UW::CSimpleTextWidget wrappedText(QString(), nullptr);
        wrappedText.setFlag(kWrap);
        wrappedText.resize(textWidth("abc") + 1, 10);
        wrappedText.setLineSpace(40);
        wrappedText.setText(QStringLiteral("abcdef"), 100000);
        const int h = lineHeight(), space = wrappedText.getLineSpace();
        QCOMPARE(wrappedText.heightForWidth(wrappedText.width()), 2 * (h + space) - space);
    }

    void clicksAndHover()
    {
        CRecordingWidget host;
        auto* link = new UW::CSimpleTextWidget(true, 42, QStringLiteral("撤单"), &host);
        // The click is reported on the press already, with no release needed. It carries the id,
        // the text and a pointer to the widget itself.
        VantrelTest::press(link, QPoint(2, 2));
        QCOMPARE(host.count(UW::EVT_SIMPLE_TEXT_CLICKED), 1);
        const auto clicked = host.last(UW::EVT_SIMPLE_TEXT_CLICKED);
        QCOMPARE(clicked.id, 42);
        QCOMPARE(clicked.text, QString("撤单"));
        QCOMPARE(clicked.data, static_cast<void*>(link));

        link->setEnabled(false);
        VantrelTest::press(link, QPoint(2, 2));
        // The count is still 1, so the press on the disabled text added no event.
        QCOMPARE(host.count(UW::EVT_SIMPLE_TEXT_CLICKED), 1);

        // A plain QWidget::setEnabled does not reach the text's own flag.
        link->setEnabled(true);
        // QWidget::setEnabled is not virtual, so a call through the base class runs Qt's version
        // and skips the one of this class.
        static_cast<QWidget*>(link)->setEnabled(false);
        QVERIFY(link->isTextEnabled());
        QCOMPARE(link->getColorKey(), QString("clr_text_default"));
    }

    void textThatIsNotClickableLetsClicksThrough()
    {
        QWidget parent;
        parent.resize(200, 100);
        auto* text = new UW::CSimpleTextWidget(QStringLiteral("只读"), &parent);
        text->move(10, 10);
        // childAt() passes over widgets that are transparent for the mouse. The point lies 2
        // pixels inside the text, yet no child is found there.
        QCOMPARE(parent.childAt(12, 12), nullptr);
        auto* link = new UW::CSimpleTextWidget(true, 1, QStringLiteral("链接"), &parent);
        link->move(10, 50);
        QCOMPARE(parent.childAt(12, 52), static_cast<QWidget*>(link));
    }

    void scaleChangeSendsResized()
    {
        CRecordingWidget host;
        new UW::CSimpleTextWidget(QStringLiteral("abc"), &host);
        // The scale is set on the shared theme object and not on the widget, so the event shows
        // that the widget listens to it.
        UW::lumaret()->setUIScale(1.0);
        QCOMPARE(host.count(UW::EVT_SIMPLE_TEXT_RESIZED), 1);
    }

    void notInShowAfterShow()
    {
        UW::CSimpleTextWidget widget(QStringLiteral("abc"), nullptr);
        widget.show();
        QVERIFY(widget.isVisible());
        // The flag must be down again once show() has returned.
        QVERIFY(!widget.isInShow());
    }

    // The pieces are cut already; Qt wrapping them again at a word would
    // drop the words past the break on fractional glyph widths.
    void shownPiecesAreDrawnWithoutQtWrapping()
    {
        struct CProbe : UW::CSimpleTextWidget
        {
            using UW::CSimpleTextWidget::CSimpleTextWidget;
            using UW::CSimpleTextWidget::getDrawFlag;
        };
        CProbe widget(QStringLiteral("委托已提交 600519 买入 300 股 @ 1688.00"), nullptr);
        widget.setFlag(kWrap);
        // The alignment stays, but for drawing the single line flag takes the place of word wrap.
        QCOMPARE(widget.getDrawFlag(), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine));
        UW::lumaret()->setColor("clr_test_text", QColor(255, 255, 255));
        widget.setColorKey("clr_test_text");
        const QImage image = widget.grab().toImage();
        // The widget is as wide as its text, so the last 6 columns must hold part of the final
        // digit. If Qt wrapped the line again, the tail would leave this place and the columns
        // would stay empty. Alpha is tested too, since the widget's background is transparent.
        bool inkAtTheEnd = false;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = image.width() - 6; x < image.width(); ++x)
                inkAtTheEnd |= image.pixelColor(x, y).alpha() > 0 && image.pixelColor(x, y).red() > 128;
        }
        QVERIFY(inkAtTheEnd);
        UW::lumaret()->resetTheme();
    }

    void paintsBackgroundLinesAndShadows()
    {
        UW::lumaret()->setColor("clr_test_bg", QColor(0, 0, 80));
        UW::lumaret()->setColor("clr_test_text", QColor(255, 255, 255));
        UW::lumaret()->setColor("clr_test_shadow", QColor(255, 0, 0));
        // Large, bold, solid blocks give pixels of pure text and shadow colour, not just blended
        // edges, so exact colours can be compared.
        UW::lumaret()->setFont("fnt_test_big", QFont(QFont().family(), 24, QFont::Bold));
        UW::CSimpleTextWidget widget(QStringLiteral("■■\n■■\n■■"), nullptr);
        widget.setFontKey("fnt_test_big");
        widget.setColorKey("clr_test_text");
        widget.setBackgroundColorKey("clr_test_bg");
        widget.setShadowInfo(3, 3, "clr_test_shadow", "clr_test_shadow");
        // Set again after the font change, with a limit high enough to keep all three lines. The 6
        // extra pixels each way then give the shadows, offset by 3, room inside the widget.
        widget.setText(widget.getText(), 100000);
        widget.resize(widget.width() + 6, widget.height() + 6);
        const QImage image = widget.grab().toImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(0, 0, 80));
        // Every line band holds both the text and its shadow.
        QCOMPARE(widget.shownLines().size(), 3);
        // Splits the image into three strips of equal height, one per line. Rows left over by the
        // division at the bottom are not searched.
        const int band = image.height() / 3;
        for (int i = 0; i < 3; ++i) {
            bool text = false, shadow = false;
            for (int y = i * band; y < (i + 1) * band; ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    text |= c == QColor(255, 255, 255);
                    shadow |= c == QColor(255, 0, 0);
                }
            }
            // Names the strip that failed, which a plain QVERIFY in a loop would not tell.
            QVERIFY2(text && shadow, qPrintable(QString("line %1").arg(i)));
        }
        UW::lumaret()->resetTheme();
    }
};

VANTREL_TEST_MAIN(TestSimpleTextWidget)
#include "tst_CSimpleTextWidget.moc"
