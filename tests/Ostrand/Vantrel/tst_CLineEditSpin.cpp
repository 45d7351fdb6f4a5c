/*
 * Drives a line edit in a host window with simulated presses, keys and timer ticks, then checks
 * its text, the events the host recorded and the geometry of the child buttons. init opens a fresh
 * host for each test and installs a hook that answers the step query from m_tick. The clock is
 * replaced by m_now, which stands still until a test moves it. Since the host records setup events
 * too, tests clear it before the action they measure.
 */
#include <QMouseEvent>
#include <QTimer>

#include <climits>

#include "CLineEdit.h"
#include "CLineEditButton.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "CSimpleText.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "LineEditTestSupport.h"
#include "TestHosts.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

namespace {

} // namespace

// Unit labels, spin buttons (click, hold, keys) and the layout of the
// child buttons of the line edit.
class tst_CLineEditSpin : public QObject, public LineEditTest::HostFixture
{
    Q_OBJECT

    double m_now = 100000.0;
    double m_tick = 0.0;  // the host's answer to the step query; 0: none

    // The id 7 and the width of 200 are what the event and geometry checks below count from. The
    // qualifier is needed because this method hides the fixture's makeEdit.
    CLineEdit* makeEdit(int height = 24) { return HostFixture::makeEdit(7, QRect(10, 10, 200, height)); }
    void click(QWidget* button)
    {
        // The clock does not run by itself, so without this jump two clicks in a row would carry
        // the same time.
        m_now += 1000.0;  // past the click debounce
        VantrelTest::press(button, VantrelTest::middleOf(button));
        VantrelTest::release(button, VantrelTest::middleOf(button));
    }

private slots:
    void initTestCase() { tavvik::setClockMSecSource([this] { return m_now; }); }
    // The clock source captured `this`, so it has to be removed before the test object goes away.
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }
    void init()
    {
        // One test object serves all the tests, so a tick size left by an earlier test would
        // change the steps of the next one.
        m_tick = 0.0;
        QVERIFY(openHost());
        // For the step query `data` points to a double holding the step. Writing to it is the
        // host's answer; leaving it alone lets the step from setSpin apply.
        m_host->setHook([this](int type, int, int, const QString&, void* data) {
            if (type == EVT_LINE_EDIT_SPIN_STEP && m_tick > 0.0)
                *static_cast<double*>(data) = m_tick;
        });
    }
    void cleanup() { closeHost(); }

    void clickSteps_data()
    {
        QTest::addColumn<bool>("isInt");
        QTest::addColumn<QString>("start");
        QTest::addColumn<double>("step");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<QString>("result");
        QTest::newRow("double +") << false << "1.00" << 0.5 << true << "1.50";
        QTest::newRow("double -") << false << "1.00" << 0.5 << false << "0.50";
        // In an int edit the step loses its fraction before the sum: 2.7 becomes 2, and 10 + 2
        // gives 12.
        QTest::newRow("int step truncated") << true << "10" << 2.7 << true << "12";
        QTest::newRow("empty text starts at 0") << true << "" << 1.0 << true << "1";
        QTest::newRow("non-numeric starts at 0") << false << "abc" << 0.25 << false << "-0.25";
        // Near and beyond the int range: 64-bit sums, saturated below the no-value mark.
        QTest::newRow("near INT_MAX") << true << "2147483646" << 5.0 << true << "2147483646";
        // -2147483647 - 5 would be -2147483652, so the result stops at INT_MIN.
        QTest::newRow("near INT_MIN") << true << "-2147483647" << 5.0 << false << "-2147483648";
        // The typed number is first limited to 2147483647, and the step down then gives
        // 2147483646.
        QTest::newRow("typed beyond int") << true << "99999999999" << 1.0 << false << "2147483646";
        // The step is limited as well: 1e20 becomes 2147483647, and 0 minus that still fits an
        // int.
        QTest::newRow("huge step") << true << "0" << 1e20 << false << "-2147483647";
    }
    void clickSteps()
    {
        QFETCH(bool, isInt);
        QFETCH(QString, start);
        QFETCH(double, step);
        QFETCH(bool, plus);
        QFETCH(QString, result);
        CLineEdit* edit = makeEdit();
        // setInt or setDouble decides which arithmetic the buttons use. It comes before setText,
        // because it writes a value of its own that would replace the start text.
        if (isInt)
            edit->setInt(0);
        else
            edit->setDouble(0);
        edit->setText(start);
        // The empty label name sets the spin for an edit without unit labels. The pair holds
        // whether the spin is on and its step.
        edit->setSpin(QString(), qMakePair(true, step));
        QVERIFY(edit->plusButton()->isVisible());
        m_host->clear();
        click(plus ? edit->plusButton() : edit->minusButton());
        QCOMPARE(edit->text(), result);
        // The query carries the edit's own id, not the button's, and its value gives the
        // direction: 1 for up, 0 for down.
        const auto stepEvent = m_host->last(EVT_LINE_EDIT_SPIN_STEP);
        QCOMPARE(stepEvent.id, 7);
        QCOMPARE(stepEvent.value, plus ? 1 : 0);
        QCOMPARE(m_host->count(EVT_LINE_EDIT_SPIN_STEPPED), 1);
        // No button event climbs past the line edit.
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED) + m_host->count(EVT_PUSH_BUTTON_MOUSEDOWN)
                     + m_host->count(EVT_PUSH_BUTTON_MOUSEUP),
                 0);
    }

    void clickSendsStepThenStepped()
    {
        CLineEdit* edit = makeEdit();
        edit->setDouble(1.0);
        edit->setSpin(QString(), qMakePair(true, 0.5));
        m_host->clear();
        click(edit->plusButton());
        QVector<int> order;
        // Other events, such as those about focus or the mouse, are left out so that the
        // comparison covers the order of these three alone.
        for (const auto& e : m_host->events())
            if (e.type == EVT_LINE_EDIT_SPIN_STEP || e.type == EVT_LINE_EDIT_SPIN_STEPPED
                || e.type == EVT_LINE_EDIT_TEXT_CHANGED)
                order.append(e.type);
        // The query comes first because the host's answer is needed for the sum. By the time the
        // host hears that the step is done, the text has already changed.
        QCOMPARE(order, (QVector<int>{EVT_LINE_EDIT_SPIN_STEP, EVT_LINE_EDIT_TEXT_CHANGED, EVT_LINE_EDIT_SPIN_STEPPED}));
        // The pointer is compared but not read, since the double it pointed to belongs to a query
        // that is over.
        QVERIFY(m_host->last(EVT_LINE_EDIT_SPIN_STEP).data != nullptr);
        QCOMPARE(m_host->last(EVT_LINE_EDIT_SPIN_STEPPED).data, nullptr);
    }

    void hostTickSizeApplies()
    {
        CLineEdit* edit = makeEdit();
        edit->setDouble(10.0);
        edit->setSpin(QString(), qMakePair(true, 0.01));
        m_tick = 0.05;
        // The host's 0.05 replaces the set step of 0.01, so 10.00 becomes 10.05.
        click(edit->plusButton());
        QCOMPARE(edit->text(), QStringLiteral("10.05"));
        m_tick = 0.0;  // no answer: the setting's step
        // The earlier answer is not kept: this click uses 0.01 again and goes from 10.05 to 10.06.
        click(edit->plusButton());
        QCOMPARE(edit->text(), QStringLiteral("10.06"));
    }

    void disabledSpinDoesNothing()
    {
        CLineEdit* edit = makeEdit();
        edit->setInt(5);
        edit->setSpin(QString(), qMakePair(false, 1.0));
        QVERIFY(!edit->plusButton()->isVisible());
        // With the spin off the key is not taken as a step, so it reaches the text and is added
        // after the 5.
        QTest::keyClick(edit, Qt::Key_Minus);  // typed as a character
        QCOMPARE(edit->text(), QStringLiteral("5-"));
    }

    void holdRepeatsWithoutEvents()
    {
        CLineEdit* edit = makeEdit();
        edit->setDouble(1.0);
        edit->setSpin(QString(), qMakePair(true, 0.5));
        QTimer* timer = edit->repeatTimer();
        m_host->clear();
        VantrelTest::press(edit->plusButton(), VantrelTest::middleOf(edit->plusButton()));
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);
        // Calling the signal by hand replaces the waiting. The first tick shortens the interval
        // from 500 ms to 80 ms, so a short press does not repeat but a long one runs fast.
        QMetaObject::invokeMethod(timer, "timeout");
        QCOMPARE(timer->interval(), 80);
        QMetaObject::invokeMethod(timer, "timeout");
        QMetaObject::invokeMethod(timer, "timeout");
        // Three ticks of 0.5 lead from 1.00 to 2.50, so the press itself adds nothing.
        QCOMPARE(edit->text(), QStringLiteral("2.50"));
        // The clock moves past the debounce time, so the release is not ignored for being too
        // early. It still must not count as a click after a hold.
        m_now += 1000.0;
        VantrelTest::release(edit->plusButton(), VantrelTest::middleOf(edit->plusButton()));
        QVERIFY(!timer->isActive());
        QCOMPARE(edit->text(), QStringLiteral("2.50"));  // the release adds no step
        // Repeated steps neither ask the host for a step nor report to it, so a hold uses the step
        // given to setSpin.
        QCOMPARE(m_host->count(EVT_LINE_EDIT_SPIN_STEP), 0);
        QCOMPARE(m_host->count(EVT_LINE_EDIT_SPIN_STEPPED), 0);
    }

    void holdRepeatsForReal()
    {
        CLineEdit* edit = makeEdit();
        edit->setInt(0);
        edit->setSpin(QString(), qMakePair(true, 1.0));
        VantrelTest::press(edit->minusButton(), VantrelTest::middleOf(edit->minusButton()));
        // The third repeat is due after about 500 + 80 + 80 = 660 ms, well within the limit. The
        // test uses <= because more repeats may pass before the value is looked at.
        QTRY_VERIFY_WITH_TIMEOUT(edit->toInt() <= -3, 2000);
        m_now += 1000.0;
        VantrelTest::release(edit->minusButton(), VantrelTest::middleOf(edit->minusButton()));
        const int held = edit->toInt();
        // 200 ms is longer than two repeat intervals, so a timer still running would change the
        // value.
        QTest::qWait(200);
        QCOMPARE(edit->toInt(), held);
    }

    void keysStep_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("result");
        QTest::newRow("+") << int(Qt::Key_Plus) << "11";
        // The equals key steps up like plus, which saves holding Shift on keyboards where both
        // share a key.
        QTest::newRow("=") << int(Qt::Key_Equal) << "11";
        QTest::newRow("-") << int(Qt::Key_Minus) << "9";
    }
    void keysStep()
    {
        QFETCH(int, key);
        QFETCH(QString, result);
        CLineEdit* edit = makeEdit();
        edit->setInt(10);
        edit->setSpin(QString(), qMakePair(true, 1.0));
        edit->setFocus();
        m_host->clear();
        QTest::keyClick(edit, Qt::Key(key));
        QCOMPARE(edit->text(), result);
        // Steps made by key do not query the host, so its tick size has no influence on them.
        QCOMPARE(m_host->count(EVT_LINE_EDIT_SPIN_STEP), 0);
    }

    void labelsCycle()
    {
        CLineEdit* edit = makeEdit();
        edit->setLabels(QStringList{QStringLiteral("股"), QStringLiteral("手"), QStringLiteral("元")});
        CLineEditButton* button = edit->labelButton();
        QVERIFY(button && button->isVisible());
        QCOMPARE(button->text(), QStringLiteral("股"));
        // The first label is current at the start, so two clicks lead to the third one. The click
        // after that wraps round to the first.
        click(button);
        click(button);
        QCOMPARE(edit->curLabel(), QStringLiteral("元"));
        m_host->clear();
        click(button);
        QCOMPARE(edit->curLabel(), QStringLiteral("股"));
        QCOMPARE(button->text(), QStringLiteral("股"));
        QCOMPARE(m_host->last(EVT_LINE_EDIT_LABEL_CHANGED).text, QStringLiteral("股"));
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 0);
        // The button sits at the right end: 12 px per character plus 2.
        QCOMPARE(button->geometry(), QRect(200 - 1 - 14, 3, 14, 24 - 6));
        // The text keeps clear of the 14 px button and the 1 px at the edge: 14 + 1 = 15.
        QCOMPARE(edit->textMargins().right(), 15);
    }

    void labelColours()
    {
        const QColor own(200, 30, 30);
        // The colour has to be registered under its key before the button is painted, since the
        // label names just the key.
        lumaret()->setColor(QStringLiteral("clr_test_margin_label"), own);
        CLineEdit* edit = makeEdit();
        LabelData margin;
        margin.m_bUseColor = true;
        margin.m_qsColorKey = QStringLiteral("clr_test_margin_label");
        margin.m_qsText = QStringLiteral("融");
        LabelData cash;
        cash.m_qsText = QStringLiteral("普");
        edit->setLabels(QList<LabelData>{margin, cash});
        CLineEditButton* button = edit->labelButton();
        QVERIFY(button->isUseColorKey());
        QCOMPARE(button->buttonColor().m_qsNormal, QStringLiteral("clr_test_margin_label"));
        // The pixel is taken in row 2, close to the top edge, to hit the background rather than
        // the character.
        QCOMPARE(button->grab().toImage().pixelColor(button->width() / 2, 2), own);
        edit->setCurLabel(QStringLiteral("普"));
        QVERIFY(!button->isUseColorKey());  // no background of its own
        edit->setCurLabel(QStringLiteral("融"));
        QVERIFY(button->isUseColorKey());
    }

    void spinFollowsTheLabel()
    {
        CLineEdit* edit = makeEdit();
        edit->setLabels(QStringList{QStringLiteral("股"), QStringLiteral("手")});
        edit->setSpin(QStringLiteral("手"), qMakePair(true, 100.0));
        // The spin belongs to the second label while the first is current, so the buttons stay
        // hidden until the label changes.
        QVERIFY(!edit->plusButton()->isVisible());
        edit->setCurLabel(QStringLiteral("手"));
        QVERIFY(edit->plusButton()->isVisible());
        QCOMPARE(edit->curSpin(), qMakePair(true, 100.0));
        // From the right: label button, "+", then "-".
        const QRect label = edit->labelButton()->geometry();
        QCOMPARE(edit->plusButton()->geometry(), QRect(label.left() - 18, 3, 18, 18));
        // The 19 is one button width plus a gap of 1 px. With the label at x = 185, "+" starts at
        // 167 and "-" at 148.
        QCOMPARE(edit->minusButton()->geometry(), QRect(label.left() - 18 - 19, 3, 18, 18));
        // The label part of 15, two buttons of 18 and the gap of 1 make 52, which is the distance
        // from "-" to the right edge.
        QCOMPARE(edit->textMargins().right(), 15 + 2 * 18 + 1);
    }

    void singleLabelIsText()
    {
        CLineEdit* edit = makeEdit();
        edit->setLabels(QStringList{QStringLiteral("元")});
        // A single label offers nothing to switch, so no button exists and labelButton() returns
        // null. Callers have to check for that.
        QVERIFY(!edit->labelButton());
        const int w = CSimpleText(QStringLiteral("元"), QStringLiteral("clr_text_default"),
                                  QStringLiteral("fnt_default_normal"))
                          .getSize(false)
                          .width();
        QCOMPARE(edit->textMargins().right(), w + 5);
        const QColor colour(255, 0, 128);
        lumaret()->setColor(QStringLiteral("clr_test_label"), colour);
        edit->setLabelColor(QStringLiteral("clr_test_label"));
        const QImage image = edit->grab().toImage();
        bool found = false;
        // The scan covers the strip where the label is painted, w pixels wide and ending 4 px
        // before the right edge.
        for (int x = 200 - 4 - w; x < 200 - 4 && !found; ++x)
            for (int y = 0; y < image.height() && !found; ++y)
                found = image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 40;  // glyph edges blend
        QVERIFY(found);
    }

    void hiddenLabelsAndSmallHeight()
    {
        CLineEdit* edit = makeEdit(16);
        edit->setShowLabel(false);
        edit->setLabels(QStringList{QStringLiteral("股"), QStringLiteral("手")});
        // The button is created although labels are switched off. It is merely hidden, so turning
        // them on needs no new setLabels call.
        QVERIFY(!edit->labelButton()->isVisible());
        edit->setShowLabel(true);
        QVERIFY(edit->labelButton()->isVisible());
        edit->setSpin(QStringLiteral("股"), qMakePair(true, 1.0));
        // An edit lower than 18 px gives square buttons as high as itself.
        QCOMPARE(edit->plusButton()->size(), QSize(16, 16));
    }

    void renamingMovesSpins()
    {
        CLineEdit* edit = makeEdit();
        edit->setLabels(QStringList{QStringLiteral("股"), QStringLiteral("手"), QStringLiteral("元")});
        edit->setSpin(QStringLiteral("股"), qMakePair(true, 1.0));
        edit->setSpin(QStringLiteral("元"), qMakePair(true, 0.01));
        // A fixed unit is left out of changeAllLabel, so 元 keeps its name below and can still be
        // found by changeLabel.
        edit->setFixedUnit(QStringList{QStringLiteral("元")});
        edit->changeAllLabel(QStringLiteral("张"));
        QCOMPARE(edit->curLabel(), QStringLiteral("张"));
        // Spins are stored by label name, so a rename has to carry them along. Otherwise the
        // renamed label would have lost its step of 1.0.
        QCOMPARE(edit->curSpin(), qMakePair(true, 1.0));
        edit->changeLabel(QStringLiteral("元"), QStringLiteral("美元"), false);
        edit->setCurLabel(QStringLiteral("美元"));
        QCOMPARE(edit->curSpin(), qMakePair(true, 0.01));
    }

    void tagToolTipStaysWhereItWasDrawn()
    {
        QPixmap tag(8, 8);
        tag.fill(Qt::red);
        lumaret()->setPixmap(QStringLiteral("img_test_tag"), tag);
        CLineEdit* edit = makeEdit();
        edit->setLabels(QStringList{QStringLiteral("元")});
        edit->setSpecialTagImg(true, QStringLiteral("img_test_tag"), QStringLiteral("融资标的"));
        // grab() paints the edit, and this is the one time the tag is drawn while its image is
        // set.
        const QImage image = edit->grab().toImage();
        // The negative x means that no red pixel has been found yet. The loop below stops at the
        // first one in row 12, the middle of the edit.
        QPoint red(-1, -1);
        for (int x = 0; x < image.width() && red.x() < 0; ++x)
            if (image.pixelColor(x, 12) == QColor(Qt::red))
                red = QPoint(x, 12);
        // This catches both a tag that was not painted, where x is still -1, and one painted in
        // the left half.
        QVERIFY(red.x() > 100);
        edit->setSpecialTagImg(false, QString(), QStringLiteral("融资标的"));
        // The event is sent straight to the edit, so the result does not depend on the real
        // cursor. The image is gone by now, but its old place still sets the tooltip.
        QMouseEvent move(QEvent::MouseMove, red, edit->mapToGlobal(red), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &move);
        QCOMPARE(edit->toolTip(), QStringLiteral("融资标的"));
    }
};

VANTREL_TEST_MAIN(tst_CLineEditSpin)
#include "tst_CLineEditSpin.moc"
