/*
 * Checks the two text views: the events and signals CTextEdit sends to its parent, its placeholder
 * and style sheet, and the context menu, theme style and zoom limits of COutputEdit. A recording
 * host serves as parent where events matter, and the tests read back the latest event of a type or
 * count them. The zoom tests put a font of known pixel size in the theme before they build the
 * edit, since the edit takes its starting font from there. cleanup resets the theme after each
 * test, so these changes do not reach the next one.
 */
#include <QAction>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>

#include "CLumaret.h"
#include "COutputEdit.h"
#include "CRecordingDeliverer.h"
#include "CTextEdit.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using UW::COutputEdit;
using UW::CTextEdit;
using VantrelTest::CRecordingWidget;

namespace {

// Matches the whole label and returns null if there is none. The callers trigger the result at
// once, so a label must be spelled exactly as in the menu.
QAction* action(COutputEdit& edit, const QString& text)
{
    for (QAction* a : edit.contextMenu()->actions()) {
        if (a->text() == text)
            return a;
    }
    return nullptr;
}

// Works on a copy, so the font held by the theme changes only when a test passes the result to
// setFont.
QFont fontWithPixels(int pixels)
{
    QFont font = *UW::lumaret()->getFont(QStringLiteral("fnt_output_log_text"));
    font.setPixelSize(pixels);
    return font;
}

} // namespace

class TestTextEdit : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each test, even one that stopped at a failed check, so it is the
    // right place for the reset.
    void cleanup() { UW::lumaret()->resetTheme(); }

    void textAndSelectionEvents()
    {
        CRecordingWidget host;
        auto* edit = new CTextEdit(6, &host, true, false);
        edit->setText(QStringLiteral("买入 600519"));
        QCOMPARE(host.last(UW::EVT_TEXT_EDIT_TEXT_CHANGED).id, 6);
        QCOMPARE(host.last(UW::EVT_TEXT_EDIT_TEXT_CHANGED).text, QStringLiteral("买入 600519"));
        QCOMPARE(host.last(UW::EVT_TEXT_EDIT_TEXT_CHANGED).data, static_cast<void*>(edit));
        QTextCursor cursor = edit->textCursor();
        cursor.setPosition(0);
        // KeepAnchor leaves the anchor at 0 while the position moves to 2, which selects the first
        // two characters.
        cursor.setPosition(2, QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        QCOMPARE(host.last(UW::EVT_TEXT_EDIT_SELECTION_CHANGED).text, QStringLiteral("买入"));
        QCOMPARE(host.last(UW::EVT_TEXT_EDIT_SELECTION_CHANGED).value, 0);
        // The library's bars replace Qt's.
        QVERIFY(edit->verticalScrollBar()->inherits("UW::CStandScrollBar"));
        QVERIFY(edit->horizontalScrollBar()->inherits("UW::CStandScrollBar"));
    }

    void focusOutSignalsThenSends()
    {
        CRecordingWidget host;
        host.resize(300, 200);
        auto* edit = new CTextEdit(2, &host, true, false);
        auto* other = new QLineEdit(&host);
        other->move(0, 120);
        edit->resize(200, 100);
        host.show();
        // Keyboard focus goes to a widget in a visible window, so the host must be on screen
        // before setFocus can have its effect.
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QSignalSpy spy(edit, &CTextEdit::sigFocusOut);
        // The start value of -1 tells a slot that never ran apart from one that ran before any
        // focus-out event was recorded.
        int eventsAtSignal = -1;
        connect(edit, &CTextEdit::sigFocusOut, this,
                [&] { eventsAtSignal = host.count(UW::EVT_TEXT_EDIT_FOCUS_OUT); });
        edit->setFocus();
        // The window system may grant focus later, so the check runs the event loop until it holds
        // or times out.
        QTRY_VERIFY(edit->hasFocus());
        QCOMPARE(host.last(UW::EVT_WIDGET_ACTIVATED).data, static_cast<void*>(edit));
        // The text is set after the edit has gained focus, so the signal must carry the content at
        // the time of leaving.
        edit->setPlainText(QStringLiteral("委托"));
        other->setFocus();
        QTRY_COMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toString(), QStringLiteral("委托"));
        // Zero events at the time of the signal, and one afterwards, prove the order: the signal
        // comes first, then the event.
        QCOMPARE(eventsAtSignal, 0);
        QCOMPARE(host.count(UW::EVT_TEXT_EDIT_FOCUS_OUT), 1);
        QCOMPARE(host.last(UW::EVT_TEXT_EDIT_FOCUS_OUT).text, QStringLiteral("委托"));
        QCOMPARE(host.last(UW::EVT_TEXT_EDIT_FOCUS_OUT).id, 2);
    }

    void placeholderDrawnWhileEmpty()
    {
        // Magenta is chosen as a colour that ordinary text and background do not produce, so
        // finding it means the hint was drawn.
        UW::lumaret()->setColor(QStringLiteral("clr_hint"), QColor(255, 0, 255));
        CTextEdit edit(1, nullptr, false, false);
        edit.resize(300, 100);
        edit.setPlaceholderTextColorKey(QStringLiteral("clr_hint"));
        edit.setPlaceholderText(QStringLiteral("请输入备注 HHHHHHHH"));
        QCOMPARE(edit.placeholderText(), QStringLiteral("请输入备注 HHHHHHHH"));
        auto hasHint = [&edit] {
            const QImage image = edit.grab().toImage();
            // The top 40 rows are enough for the first line of text. Limits are used instead of an
            // exact colour because smoothing blends the edges of the glyphs.
            for (int y = 0; y < 40; ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.red() > 200 && c.blue() > 200 && c.green() < 80)
                        return true;
                }
            }
            return false;
        };
        QVERIFY(hasHint());
        edit.setText(QStringLiteral("x"));
        QVERIFY(!hasHint());
    }

    void styleSheetOptions()
    {
        CTextEdit plain(1, nullptr, false, false);
        QVERIFY(plain.styleSheet().isEmpty());
        // Without the theme style, which the third constructor argument turns on, the border
        // option must not bring in a style sheet of its own.
        plain.setNoBorder(true);
        QVERIFY(plain.styleSheet().isEmpty());

        CTextEdit themed(1, nullptr, true, false);
        const QString bordered = themed.styleSheet();
        QVERIFY(!bordered.isEmpty());
        themed.setNoBorder(true);
        QVERIFY(themed.styleSheet() != bordered);
    }

    void outputMenuAndCopy()
    {
        COutputEdit edit(0, nullptr);
        QVERIFY(edit.isReadOnly());
        QCOMPARE(edit.frameStyle(), int(QFrame::NoFrame));
        QStringList texts;
        for (QAction* a : edit.contextMenu()->actions())
            texts << a->text();
        QCOMPARE(texts, (QStringList{QStringLiteral("全选"), QStringLiteral("复制"), QStringLiteral("清除")}));

        QClipboard* clipboard = QApplication::clipboard();
        // The old text makes the next check meaningful: an empty clipboard then shows that copying
        // replaced it, not that nothing happened.
        clipboard->setText(QStringLiteral("old"));
        action(edit, QStringLiteral("复制"))->trigger(); // empty view: empty text
        QCOMPARE(clipboard->text(), QString());

        edit.setPlainText(QStringLiteral("09:30:01 成交 600519\n09:30:02 撤单"));
        action(edit, QStringLiteral("复制"))->trigger(); // no selection: the whole text
        QCOMPARE(clipboard->text(), QStringLiteral("09:30:01 成交 600519\n09:30:02 撤单"));
        QTextCursor cursor = edit.textCursor();
        // The time takes positions 0 to 7 and the space 8, so 9 up to 11 covers the two characters
        // after it.
        cursor.setPosition(9);
        cursor.setPosition(11, QTextCursor::KeepAnchor);
        edit.setTextCursor(cursor);
        action(edit, QStringLiteral("复制"))->trigger();
        QCOMPARE(clipboard->text(), QStringLiteral("成交"));
        action(edit, QStringLiteral("全选"))->trigger();
        // Only the sizes are compared, because selectedText marks a line break with U+2029 where
        // toPlainText has a newline. The clipboard check below then shows that copying gives real
        // newlines.
        QCOMPARE(edit.textCursor().selectedText().size(), edit.toPlainText().size());
        action(edit, QStringLiteral("复制"))->trigger();
        QCOMPARE(clipboard->text(), edit.toPlainText());
        action(edit, QStringLiteral("清除"))->trigger();
        QVERIFY(edit.toPlainText().isEmpty());
    }

    void outputThemeStyle()
    {
        UW::lumaret()->setColor(QStringLiteral("clr_lineedit_bg"), QColor(1, 2, 3));
        COutputEdit edit(0, nullptr);
        QVERIFY(edit.styleSheet().startsWith(QStringLiteral("QPlainTextEdit{background-color:")));
        QVERIFY(edit.styleSheet().contains(UW::lumaret()->getColorSheetByKey(QStringLiteral("clr_lineedit_bg"))));
        // After the switch to other keys, the sheet must hold the colour of the third one.
        edit.setStyleColor(QStringLiteral("clr_a"), QStringLiteral("clr_b"), QStringLiteral("clr_c"));
        QVERIFY(edit.styleSheet().contains(UW::lumaret()->getColorSheetByKey(QStringLiteral("clr_c"))));
        QCOMPARE(edit.font(), *UW::lumaret()->getFont(QStringLiteral("fnt_output_log_text")));
    }

    // Only applied steps count: after refused zoom-ins one zoom-out undoes one step.
    void zoomBounds()
    {
        UW::lumaret()->setFont(QStringLiteral("fnt_output_log_text"), fontWithPixels(12));
        COutputEdit edit(0, nullptr);
        // From 12 pixels, 19 of the 21 steps are applied and lead to 31. The last two are refused
        // and must not be counted.
        for (int i = 0; i < 21; ++i)
            edit.zoomIn(1);
        QCOMPARE(edit.font().pixelSize(), 31);
        QCOMPARE(edit.zoomCount(), 19);
        edit.zoomOut(1);
        QCOMPARE(edit.font().pixelSize(), 30);
        QCOMPARE(edit.zoomCount(), 18);
        // From 30 pixels and a count of 18, 22 steps reach 8 pixels, and 18 - 22 gives -4. The
        // other 18 calls change nothing.
        for (int i = 0; i < 40; ++i)
            edit.zoomOut(1);
        QCOMPARE(edit.zoomCount(), -4); // the font stopped at 8 pixels
        QCOMPARE(edit.font().pixelSize(), 8);
        edit.zoomIn(1);
        QCOMPARE(edit.font().pixelSize(), 9);

        // A theme change puts the theme font back; the count stays.
        UW::lumaret()->notifyThemeChanged();
        QCOMPARE(edit.font().pixelSize(), 12);
        QCOMPARE(edit.zoomCount(), -3);
    }

    void zoomCountBounds()
    {
        UW::lumaret()->setFont(QStringLiteral("fnt_output_log_text"), fontWithPixels(20));
        COutputEdit edit(0, nullptr);
        // Here the count sets the limit, not the font: nine steps lead from 20 to 11 pixels, still
        // above the 8 at which the font stops, and three are refused.
        for (int i = 0; i < 12; ++i)
            edit.zoomOut(1);
        QCOMPARE(edit.zoomCount(), -9);
        QCOMPARE(edit.font().pixelSize(), 11);
        edit.zoomIn(1);
        QCOMPARE(edit.font().pixelSize(), 12);
    }

    void fontInPointsZoomsByPoints()
    {
        COutputEdit edit(0, nullptr);
        QFont points = edit.font();
        points.setPointSize(10);
        edit.setFont(points);
        // A QFont sized in points reports -1 as its pixel size, so zooming has to test for that
        // and step the point size instead.
        QCOMPARE(edit.font().pixelSize(), -1);
        // The argument is a number of steps: 2 adds two points and also two to the count.
        edit.zoomIn(2);
        QCOMPARE(edit.font().pointSize(), 12);
        QCOMPARE(edit.zoomCount(), 2);
        edit.zoomOut(1);
        QCOMPARE(edit.font().pointSize(), 11);
        QCOMPARE(edit.zoomCount(), 1);
    }
};

VANTREL_TEST_MAIN(TestTextEdit)
#include "tst_CTextEdit.moc"
