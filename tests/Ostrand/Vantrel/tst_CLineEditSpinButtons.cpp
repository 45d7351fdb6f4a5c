/*
 * Checks the static helpers behind the spin buttons, mostly through tables of edge values. A
 * number read as double is first cut to the int range by truncatedInt, and steppedInt then adds or
 * subtracts in 64 bits and limits the result. appliedStep settles which step a click uses after
 * the host was asked. The last tests cover the placement of the button pair, the new buttons and
 * the idle repeat timer.
 */
#include <QTimer>
#include <QWidget>

#include <climits>
#include <cmath>
#include <limits>

#include "CLineEditButton.h"
#include "CLineEditSpinButtons_p.h"
#include "VantrelTest.h"

using UW::CLineEditButton;
using UW::CLineEditSpinButtons;

namespace {

// NaN fails every ordered comparison, so limiting by < and > alone would let it through to the
// conversion, which is undefined for it.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

} // namespace

// The step arithmetic, the step a click applies, the placement and the
// widgets of the spin buttons, without a line edit.
class tst_CLineEditSpinButtons : public QObject
{
    Q_OBJECT

private slots:
    void truncatedInt_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<qlonglong>("result");
        QTest::newRow("positive fraction") << 2.7 << 2LL;
        QTest::newRow("negative fraction toward zero") << -2.7 << -2LL;
        QTest::newRow("zero") << 0.0 << 0LL;
        QTest::newRow("NaN") << kNaN << 0LL;
        // The fraction is dropped before the limit matters: 2147483647.9 becomes exactly INT_MAX.
        QTest::newRow("just below INT_MAX + 1") << 2147483647.9 << 2147483647LL;
        QTest::newRow("typed beyond int") << 99999999999.0 << 2147483647LL;
        QTest::newRow("huge") << 1e20 << 2147483647LL;
        QTest::newRow("huge negative") << -1e20 << -2147483648LL;
        // Infinities end at the limits like other huge values, while NaN counts as 0.
        QTest::newRow("infinite") << kInf << 2147483647LL;
        QTest::newRow("minus infinite") << -kInf << -2147483648LL;
    }
    void truncatedInt()
    {
        QFETCH(double, value);
        QFETCH(qlonglong, result);
        QCOMPARE(CLineEditSpinButtons::truncatedInt(value), result);
    }

    void steppedInt_data()
    {
        QTest::addColumn<qlonglong>("current");
        QTest::addColumn<double>("step");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("result");
        QTest::newRow("up") << 10LL << 1.0 << true << 11;
        QTest::newRow("down") << 10LL << 1.0 << false << 9;
        QTest::newRow("step truncated up") << 10LL << 2.7 << true << 12;
        QTest::newRow("step truncated down") << 10LL << 2.7 << false << 8;
        // 0.9 is cut to 0, so the value stays at 5 instead of being rounded up to 6.
        QTest::newRow("step below one is none") << 5LL << 0.9 << true << 5;
        QTest::newRow("NaN step is none") << 5LL << kNaN << false << 5;
        // -3.5 is cut toward zero to -3, and 10 + (-3) gives 7 although the direction is up.
        QTest::newRow("negative step goes the other way") << 10LL << -3.5 << true << 7;
        QTest::newRow("below zero") << 0LL << 100.0 << false << -100;
        // INT_MAX is the no-value mark: a step up stops one below it.
        QTest::newRow("up to one below INT_MAX") << 2147483645LL << 1.0 << true << 2147483646;
        QTest::newRow("at one below INT_MAX") << 2147483646LL << 5.0 << true << 2147483646;
        // The current value may be the mark itself, because a text beyond int is limited to it.
        // One step down gives an ordinary number again.
        QTest::newRow("down from INT_MAX") << 2147483647LL << 1.0 << false << 2147483646;
        QTest::newRow("INT_MIN reached") << -2147483647LL << 1.0 << false << INT_MIN;
        QTest::newRow("saturated at INT_MIN") << -2147483647LL << 5.0 << false << INT_MIN;
        // The step is limited to 2147483647. The sum would then be the mark, so it ends one lower,
        // at 2147483646.
        QTest::newRow("huge step up") << 0LL << 1e20 << true << 2147483646;
        QTest::newRow("huge step down") << 0LL << 1e20 << false << -2147483647;
        QTest::newRow("minus infinite step up") << 0LL << -kInf << true << INT_MIN;
        // -2147483648 + 2147483647 is -1. The step is limited before the sum, and the result needs
        // no limit.
        QTest::newRow("huge step from INT_MIN up") << -2147483648LL << 1e20 << true << -1;
    }
    void steppedInt()
    {
        QFETCH(qlonglong, current);
        QFETCH(double, step);
        QFETCH(bool, plus);
        QFETCH(int, result);
        QCOMPARE(CLineEditSpinButtons::steppedInt(current, step, plus), result);
    }

    void steppedDouble_data()
    {
        QTest::addColumn<double>("current");
        QTest::addColumn<double>("step");
        QTest::addColumn<bool>("plus");
        QTest::addColumn<double>("result");
        QTest::newRow("up") << 1.0 << 0.5 << true << 1.5;
        QTest::newRow("down") << 1.0 << 0.5 << false << 0.5;
        QTest::newRow("below zero") << 0.0 << 0.25 << false << -0.25;
        // Unlike the int version, the step keeps its fraction: 10 + 2.7 gives 12.7.
        QTest::newRow("step kept whole") << 10.0 << 2.7 << true << 12.7;
        QTest::newRow("negative step goes the other way") << 1.0 << -0.5 << true << 0.5;
    }
    void steppedDouble()
    {
        QFETCH(double, current);
        QFETCH(double, step);
        QFETCH(bool, plus);
        QFETCH(double, result);
        // QCOMPARE compares doubles with a small tolerance, so binary rounding in the sum does not
        // fail a row.
        QCOMPARE(CLineEditSpinButtons::steppedDouble(current, step, plus), result);
    }

    void appliedStep_data()
    {
        // `asked` is the step sent to the host, `answer` is what the variable holds afterwards,
        // and `setting` is the step set at that later moment.
        QTest::addColumn<double>("asked");
        QTest::addColumn<double>("answer");
        QTest::addColumn<double>("setting");
        QTest::addColumn<double>("result");
        QTest::newRow("no answer") << 0.01 << 0.01 << 0.01 << 0.01;
        QTest::newRow("host tick size") << 0.01 << 0.05 << 0.01 << 0.05;
        // An answer equal to the question counts as no answer. The setting then applies as it is
        // now, 0.02, and not as it was when the host was asked.
        QTest::newRow("setting changed while asked") << 0.01 << 0.01 << 0.02 << 0.02;
        QTest::newRow("answer over a changed setting") << 0.01 << 0.05 << 0.02 << 0.05;
        // Zero differs from the 1.0 that was asked, so it is a real answer and the click then
        // moves by nothing.
        QTest::newRow("answer of zero") << 1.0 << 0.0 << 1.0 << 0.0;
    }
    void appliedStep()
    {
        QFETCH(double, asked);
        QFETCH(double, answer);
        QFETCH(double, setting);
        QFETCH(double, result);
        QCOMPARE(CLineEditSpinButtons::appliedStep(asked, answer, setting), result);
    }

    void place_data()
    {
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("plus");
        QTest::addColumn<QRect>("minus");
        QTest::addColumn<int>("width");
        // The top is (24 - 18) / 2 = 3. "+" starts at 199 - 18 = 181, "-" another 19 px to the
        // left at 162, and the width is 18 + 1 + 18 = 37.
        QTest::newRow("24 high: 18 px, centred") << 199 << 24 << QRect(181, 3, 18, 18) << QRect(162, 3, 18, 18) << 37;
        // (25 - 18) / 2 is cut to 3, which leaves 4 px below the buttons.
        QTest::newRow("25 high: the odd pixel below") << 50 << 25 << QRect(32, 3, 18, 18) << QRect(13, 3, 18, 18) << 37;
        QTest::newRow("18 high: full height") << 100 << 18 << QRect(82, 0, 18, 18) << QRect(63, 0, 18, 18) << 37;
        // Below 18 px the side follows the height, so the pair takes 16 + 1 + 16 = 33.
        QTest::newRow("16 high: the height") << 100 << 16 << QRect(84, 0, 16, 16) << QRect(67, 0, 16, 16) << 33;
    }
    void place()
    {
        QFETCH(int, right);
        QFETCH(int, height);
        QFETCH(QRect, plus);
        QFETCH(QRect, minus);
        QFETCH(int, width);
        const CLineEditSpinButtons::Placement placement = CLineEditSpinButtons::place(right, height);
        QCOMPARE(placement.plus, plus);
        QCOMPARE(placement.minus, minus);
        QCOMPARE(placement.width, width);
        // The pair ends at `right` and takes `width` from it.
        QCOMPARE(placement.plus.right() + 1, right);
        QCOMPARE(placement.minus.left(), right - width);
    }

    void buttonIds()
    {
        QVERIFY(CLineEditSpinButtons::isButtonId(100));
        QVERIFY(CLineEditSpinButtons::isButtonId(101));
        QVERIFY(!CLineEditSpinButtons::isButtonId(0));  // the unit-label button
        QVERIFY(!CLineEditSpinButtons::isButtonId(999));
    }

    void createButton_data()
    {
        QTest::addColumn<bool>("plus");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fontKey");
        QTest::newRow("+") << true << 100 << "+" << "fnt_spin_text_inc";
        QTest::newRow("-") << false << 101 << "-" << "fnt_spin_text_dec";
    }
    void createButton()
    {
        QFETCH(bool, plus);
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(QString, fontKey);
        QWidget parent;
        parent.show();
        CLineEditButton* button = CLineEditSpinButtons::createButton(plus, &parent);
        QCOMPARE(button->parentWidget(), &parent);
        QCOMPARE(button->getID(), id);
        QCOMPARE(button->text(), text);
        QCOMPARE(button->textFontKey(), fontKey);
        // A button that took the focus would pull it away from the line edit on each click.
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
        // isHidden looks at the button's own state. isVisible would also be false just because a
        // parent is hidden.
        QVERIFY(button->isHidden());  // shown once a spin is set
    }

    void repeatTimer()
    {
        QObject owner;
        QTimer* timer = CLineEditSpinButtons::createRepeatTimer(&owner);
        QCOMPARE(timer->parent(), &owner);
        // 500 ms is the delay before the first repeat. The timer is not single-shot, so it goes on
        // ticking until it is stopped.
        QCOMPARE(timer->interval(), 500);
        QVERIFY(!timer->isSingleShot());
        QVERIFY(!timer->isActive());  // started by a press
    }
};

VANTREL_TEST_MAIN(tst_CLineEditSpinButtons)
#include "tst_CLineEditSpinButtons.moc"
