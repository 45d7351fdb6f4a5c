#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTimer>

#include "CDoubleValidator.h"
#include "CLineEdit.h"
#include "CLumaret.h"
#include "CPushButton.h"
#include "CRecordingDeliverer.h"
#include "CStyleSheetCenter.h"
#include "EventTypes.h"
#include "KeyboardState.h"
#include "LineEditTestSupport.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

namespace {

} // namespace

// Focus events, navigation keys, select-all, Caps Lock notice, empty hint,
// operation image and style sheets of the line edit.
class tst_CLineEditFocus : public QObject, public LineEditTest::HostFixture
{
    Q_OBJECT

    bool m_capsLock = false;
    CLineEdit* m_edit = nullptr;
    CLineEdit* m_other = nullptr;

private slots:
    void initTestCase() { Kestrel::setCapsLockSource([this] { return m_capsLock; }); }
    void cleanupTestCase() { Kestrel::setCapsLockSource({}); }
    void init()
    {
        m_capsLock = false;
        createHost();
        m_edit = makeEdit(7, QRect(10, 10, 160, 24));
        m_other = makeEdit(8, QRect(10, 50, 160, 24));
        QVERIFY(showHost());
        m_other->setFocus();
        m_host->clear();
    }
    void cleanup() { closeHost(); }

    QVector<int> typesOf(int id) const
    {
        QVector<int> result;
        for (const auto& event : m_host->events())
            if (event.id == id || (event.type == EVT_WIDGET_ACTIVATED && event.data == static_cast<void*>(
                                                                                     static_cast<QWidget*>(id == 7 ? m_edit : m_other))))
                result.append(event.type);
        return result;
    }

    void focusEvents()
    {
        m_edit->setText(QStringLiteral("12"));
        m_host->clear();
        m_edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(typesOf(7), (QVector<int>{EVT_WIDGET_ACTIVATED, EVT_LINE_EDIT_FOCUS_IN}));
        QCOMPARE(typesOf(8), (QVector<int>{EVT_LINE_EDIT_FOCUS_LEAVING, EVT_LINE_EDIT_FOCUS_OUT}));
        QCOMPARE(m_host->last(EVT_LINE_EDIT_FOCUS_IN).text, QStringLiteral("12"));
        QCOMPARE(m_edit->selectedText(), QStringLiteral("12"));
    }

    void capsLockNotice()
    {
        m_edit->setEchoMode(QLineEdit::Password);
        m_capsLock = true;
        m_edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(typesOf(7), (QVector<int>{EVT_WIDGET_ACTIVATED, EVT_LINE_EDIT_FOCUS_IN, EVT_LINE_EDIT_CAPS_LOCK}));
        QCOMPARE(m_host->last(EVT_LINE_EDIT_CAPS_LOCK).value, 1);
        m_host->clear();
        m_capsLock = false;
        QTest::keyRelease(m_edit, Qt::Key_CapsLock);
        QCOMPARE(m_host->last(EVT_LINE_EDIT_CAPS_LOCK).value, 0);
        m_host->clear();
        m_other->setFocus(Qt::TabFocusReason);
        QCOMPARE(typesOf(7), (QVector<int>{EVT_LINE_EDIT_FOCUS_LEAVING, EVT_LINE_EDIT_FOCUS_OUT, EVT_LINE_EDIT_CAPS_LOCK}));
        QCOMPARE(m_host->last(EVT_LINE_EDIT_CAPS_LOCK).value, 0);
        // Caps Lock off at focus in: no notice; and never outside password mode.
        m_host->clear();
        m_edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(m_host->count(EVT_LINE_EDIT_CAPS_LOCK), 0);
        m_edit->setEchoMode(QLineEdit::Normal);
        m_capsLock = true;
        m_other->setFocus();
        m_edit->setFocus();
        QTest::keyRelease(m_edit, Qt::Key_CapsLock);
        QCOMPARE(m_host->count(EVT_LINE_EDIT_CAPS_LOCK), 0);
    }

    void firstClickSelectsAllSecondPlacesCursor()
    {
        m_edit->setText(QStringLiteral("123456"));
        // Through QTest, so the press brings the focus as a real one does.
        QTest::mouseClick(m_edit, Qt::LeftButton, Qt::NoModifier, QPoint(30, 12));
        QVERIFY(m_edit->hasFocus());
        QCOMPARE(m_edit->selectedText(), QStringLiteral("123456"));
        QTest::mouseClick(m_edit, Qt::LeftButton, Qt::NoModifier, QPoint(30, 12));
        QVERIFY(!m_edit->hasSelectedText());
        // Leaving and coming back by click selects all again.
        m_other->setFocus();
        QTest::mouseClick(m_edit, Qt::LeftButton, Qt::NoModifier, QPoint(30, 12));
        QCOMPARE(m_edit->selectedText(), QStringLiteral("123456"));
        m_edit->setAutoSelectAll(false);
        m_other->setFocus();
        QTest::mouseClick(m_edit, Qt::LeftButton, Qt::NoModifier, QPoint(30, 12));
        QVERIFY(!m_edit->hasSelectedText());
    }

    void contextMenuDoesNotReselect()
    {
        m_edit->setText(QStringLiteral("123456"));
        m_edit->setFocus();
        m_edit->deselect();
        m_edit->setCursorPosition(2);
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&closer] {
            if (QWidget* menu = QApplication::activePopupWidget()) {
                menu->close();
                closer.stop();
            }
        });
        closer.start(10);
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 10), m_edit->mapToGlobal(QPoint(20, 10)));
        QApplication::sendEvent(m_edit, &event);
        // Slow (sanitizer) runs of the offscreen platform may leave no window
        // active after the menu, so the focus never comes back to the field.
        if (!QApplication::activeWindow())
            QSKIP("no window was active again after the context menu");
        QTRY_VERIFY(m_edit->hasFocus());
        QVERIFY(!m_edit->hasSelectedText());
        // The next focus-in by Tab selects all again.
        m_other->setFocus(Qt::TabFocusReason);
        m_edit->setFocus(Qt::TabFocusReason);
        QCOMPARE(m_edit->selectedText(), QStringLiteral("123456"));
    }

    void returnSequence()
    {
        m_edit->setValidator(new CDoubleValidator(0, 100, 2, m_edit));
        m_edit->setFocus();
        QTest::keyClicks(m_edit, QStringLiteral("1.5"));
        m_host->clear();
        QTest::keyPress(m_edit, Qt::Key_Return);
        QTest::keyRelease(m_edit, Qt::Key_Return);
        QCOMPARE(VantrelTest::eventTypes(*m_host), (QVector<int>{EVT_LINE_EDIT_NAVIGATE, EVT_LINE_EDIT_RETURN_PRESSED,
                                                EVT_LINE_EDIT_EDITING_FINISHED, EVT_LINE_EDIT_RETURN_RELEASED}));
        QCOMPARE(m_host->events().first().value, 1);
        QCOMPARE(m_host->last(EVT_LINE_EDIT_RETURN_PRESSED).text, QStringLiteral("1.5"));
        // An auto-repeated release sends no 101.
        m_host->clear();
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(m_edit, &repeat);
        QCOMPARE(m_host->count(EVT_LINE_EDIT_RETURN_RELEASED), 0);
    }

    void navigationKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("value");
        QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::NoModifier) << 1;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << 1;
        QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::NoModifier) << 0;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << 1;
        QTest::newRow("Shift+Tab as Tab") << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << 0;
        QTest::newRow("Backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << 0;
        QTest::newRow("Ctrl+Tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 1;
    }
    void navigationKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, value);
        m_edit->setFocus();
        m_host->clear();
        QTest::keyPress(m_edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(m_host->count(EVT_LINE_EDIT_NAVIGATE), 1);
        const auto e = m_host->last(EVT_LINE_EDIT_NAVIGATE);
        QCOMPARE(e.id, 7);
        QCOMPARE(e.value, value);
        QCOMPARE(e.text, QString());
        QCOMPARE(e.data, static_cast<void*>(m_edit));
    }

    void ignoredTabKeepsFocus_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier);
        QTest::newRow("Backtab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier);
    }
    void ignoredTabKeepsFocus()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        m_edit->setFocus();
        m_edit->setIgnoreTabKey(true);
        QTest::keyClick(m_edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(m_edit->hasFocus());
        m_edit->setIgnoreTabKey(false);
        QTest::keyClick(m_edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!m_edit->hasFocus());
        QCOMPARE(m_host->count(EVT_LINE_EDIT_NAVIGATE), 2);
    }

    void emptyHint()
    {
        const QColor hint(0, 255, 0);
        lumaret()->setColor(QStringLiteral("clr_test_hint"), hint);
        m_edit->setEmptyHintColor(QStringLiteral("clr_test_hint"));
        m_edit->setEmptyHintText(QStringLiteral("请输入价格"));
        m_edit->setText(QStringLiteral("   "));  // blanks only: still empty
        auto leftmostHint = [this] {
            const QImage image = m_edit->grab().toImage();
            for (int x = 0; x < image.width(); ++x)
                for (int y = 0; y < image.height(); ++y)
                    if (image.pixelColor(x, y).green() > 200 && image.pixelColor(x, y).red() < 60)
                        return x;
            return -1;
        };
        const int plain = leftmostHint();
        QVERIFY(plain >= 0);
        QPixmap op(14, 14);
        op.fill(Qt::blue);
        lumaret()->setPixmap(QStringLiteral("img_test_op"), op);
        m_edit->setOperationImg(true, QStringLiteral("img_test_op"));
        QVERIFY(m_edit->operationButton()->isVisible());
        QCOMPARE(m_edit->operationButton()->x(), 1);
        QCOMPARE(m_edit->textMargins().left(), 15);
        QCOMPARE(leftmostHint(), plain + 14);
        m_edit->setFocus();
        QCOMPARE(leftmostHint(), -1);  // no hint in the focused field
        m_edit->setOperationImg(false, QString());
        QVERIFY(!m_edit->operationButton()->isVisible());
        QCOMPARE(m_edit->textMargins().left(), 1);
    }

    void operationButtonEventsStop()
    {
        m_edit->setOperationImg(true, QStringLiteral("img_text_filter_edit_btn_search"));
        m_host->clear();
        VantrelTest::click(m_edit->operationButton(), QPoint(3, 3));
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_MOUSEDOWN) + m_host->count(EVT_PUSH_BUTTON_CLICKED)
                     + m_host->count(EVT_PUSH_BUTTON_MOUSEUP),
                 0);
    }

    void styleSheets()
    {
        int none = 0;
        QCOMPARE(m_edit->styleSheet(), CStyleSheetCenter::getStyle(SS_LINE_EDIT, &none));
        m_edit->setBorderWidth(2);
        QVERIFY(m_edit->styleSheet().contains(QStringLiteral("border: 2px solid")));
        lumaret()->notifyThemeChanged();
        QCOMPARE(m_edit->styleSheet(), CStyleSheetCenter::getStyle(SS_LINE_EDIT, &none));
        m_edit->setNoBorder(true);
        m_edit->setNoFoucusBorder(true);
        int both = SSO_NO_BORDER | SSO_NO_FOCUS_BORDER;
        QCOMPARE(m_edit->styleSheet(), CStyleSheetCenter::getStyle(SS_LINE_EDIT, &both));
    }

    void minimumSizeHintIsTheSize()
    {
        m_edit->resize(100, 24);
        QCOMPARE(m_edit->minimumSizeHint(), QSize(100, 24));
    }

    void imageConstructorHasNoFrame()
    {
        CLineEdit edit(3, "img_text_filter_edit_bg", 3, 24, 3, 18, m_host);
        QVERIFY(!edit.hasFrame());
        QCOMPARE(edit.backgroundImageKey(), QStringLiteral("img_text_filter_edit_bg"));
    }
};

VANTREL_TEST_MAIN(tst_CLineEditFocus)
#include "tst_CLineEditFocus.moc"
