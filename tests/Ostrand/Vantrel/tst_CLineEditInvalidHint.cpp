/*
 * Checks three things about the hint: its Chinese sentences, the wiring from validator refusals to
 * receiver slots, and the life of the tip on screen. The sentence and decimals tests are
 * table-driven and compare return values. The wiring tests push text through real validators and
 * read what CRefusalReceiver wrote down. The tip tests show a real anchor widget first, then count
 * the visible tips among its children. Ranges reach the code as plain numbers, with INT_MAX and
 * DBL_MAX standing for a missing upper bound.
 */
#include <QIntValidator>
#include <QWidget>

#include <cfloat>
#include <climits>
#include <memory>

#include "CDoubleValidator.h"
#include "CIntValidator.h"
#include "CLineEditInvalidHint_p.h"
#include "CMessageTip.h"
#include "CSimpleTextWidget.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// Records which refusal slot was called with what.
class CRefusalReceiver : public QObject
{
public:
    // The slots append to one list in call order, so a single comparison proves which slot ran,
    // with which arguments and how often.
    void intRange(int minimum, int maximum) { calls << QStringLiteral("int range %1 %2").arg(minimum).arg(maximum); }
    void doubleRange(double minimum, double maximum)
    {
        // QString::arg prints a whole double without a decimal point, so the range 0 to 10 is
        // recorded as "double range 0 10".
        calls << QStringLiteral("double range %1 %2").arg(minimum).arg(maximum);
    }
    void intStep(int step) { calls << QStringLiteral("int step %1").arg(step); }
    void doubleStep(double step) { calls << QStringLiteral("double step %1").arg(step); }

    QStringList calls;
};

void connectRefusals(const QValidator* validator, CRefusalReceiver* receiver, bool on)
{
    // The member pointers must stay in this order: int range, double range, int step, double step.
    // With `on` false the same call takes the connections away again.
    CLineEditInvalidHint::connectRefusals(validator, receiver, on, &CRefusalReceiver::intRange,
                                          &CRefusalReceiver::doubleRange, &CRefusalReceiver::intStep,
                                          &CRefusalReceiver::doubleStep);
}

// Runs the validator over the text, as typing does.
void validate(const QValidator* validator, const QString& input)
{
    // QValidator::validate takes text and position by non-const reference, so it needs local
    // variables. The returned state is dropped because these tests watch the signals instead.
    QString text = input;
    int pos = text.size();
    validator->validate(text, pos);
}

QList<CMessageTip*> tipsOf(QWidget* anchor)
{
    // A replaced tip is closed and deleted later.
    QList<CMessageTip*> shown;
    // Tips are found as children of the anchor, so a tip given another parent would not be counted
    // here.
    for (CMessageTip* tip : anchor->findChildren<CMessageTip*>())
        if (tip->isVisible())
            shown.append(tip);
    return shown;
}

} // namespace

// The texts, the validator connections and the one tip of the invalid-value
// hint, without a line edit.
class tst_CLineEditInvalidHint : public QObject
{
    Q_OBJECT

private slots:
    void intRangeMessage_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<QString>("message");
        // Equal ends leave one allowed value, so the sentence names that number instead of a range
        // from 5 to 5.
        QTest::newRow("one value") << 5 << 5 << "只能输入整数 5";
        // The test for equal ends has to come before the one for a missing upper bound. Otherwise
        // this row would read "not less than 2147483647".
        QTest::newRow("one value, the no-value mark") << INT_MAX << INT_MAX << "只能输入整数 2147483647";
        // INT_MAX as the maximum means there is no upper end, so the sentence names the minimum
        // alone.
        QTest::newRow("no upper bound") << 1 << INT_MAX << "请输入不小于 1 的整数";
        QTest::newRow("no upper bound, negative minimum") << -100 << INT_MAX << "请输入不小于 -100 的整数";
        QTest::newRow("both ends") << -10 << 10 << "请输入 -10 到 10 之间的整数";
        // INT_MAX - 1 is the largest maximum that still counts as a real end. INT_MIN has no
        // special meaning as a minimum and is printed as a number.
        QTest::newRow("the whole int range but the mark")
            << INT_MIN << INT_MAX - 1 << "请输入 -2147483648 到 2147483646 之间的整数";
    }
    void intRangeMessage()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(QString, message);
        QCOMPARE(CLineEditInvalidHint::rangeMessage(minimum, maximum), message);
    }

    void doubleRangeMessage_data()
    {
        QTest::addColumn<double>("minimum");
        QTest::addColumn<double>("maximum");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // DBL_MAX marks the missing upper bound for doubles. The end that is left is printed with
        // `decimals` places, so 0.0 becomes 0.00.
        QTest::newRow("no upper bound") << 0.0 << DBL_MAX << 2 << "" << "请输入不小于 0.00 的浮点数";
        QTest::newRow("both ends") << 0.5 << 99.5 << 2 << "" << "请输入 0.50 到 99.50 之间的浮点数";
        // The typed "-9" has no decimal places, so the range is named although a text is given.
        QTest::newRow("negative ends") << -5.25 << -0.75 << 2 << "-9" << "请输入 -5.25 到 -0.75 之间的浮点数";
        QTest::newRow("three places") << 0.0 << 10.0 << 3 << "11" << "请输入 0.000 到 10.000 之间的浮点数";
        QTest::newRow("no places") << 1.0 << 100.0 << 0 << "500" << "请输入 1 到 100 之间的浮点数";
        // Ends are rounded, not cut off: at two places 0.126 shows as 0.13 and 9.999 as 10.00.
        QTest::newRow("ends rounded to the places") << 0.126 << 9.999 << 2 << "" << "请输入 0.13 到 10.00 之间的浮点数";
        // The places typed beyond the step's are named instead of the range.
        QTest::newRow("one place too many") << 0.0 << 100.0 << 2 << "1.234" << "仅支持小数点后2位";
        // Two typed places against a limit of two is still allowed. The sentence about places
        // needs a count above the limit.
        QTest::newRow("the places allowed") << 0.0 << 100.0 << 2 << "1.23" << "请输入 0.00 到 100.00 之间的浮点数";
        // The point alone counts as zero places, and zero does not exceed the limit of zero, so
        // the range is named.
        QTest::newRow("a point, no places yet") << 0.0 << 100.0 << 0 << "1." << "请输入 0 到 100 之间的浮点数";
        QTest::newRow("a place where none is allowed") << 0.0 << 100.0 << 0 << "1.5" << "仅支持小数点后0位";
        // Two typed places exceed the limit of one, and this message also wins over the one for a
        // missing upper bound.
        QTest::newRow("too many places, no upper bound") << 0.0 << DBL_MAX << 1 << "0.25" << "仅支持小数点后1位";
        // A lower end at the no-value mark shows as the invalid-value text.
        QTest::newRow("no lower bound") << -DBL_MAX << 10.0 << 2 << "" << "请输入 非法值 到 10.00 之间的浮点数";
    }
    void doubleRangeMessage()
    {
        QFETCH(double, minimum);
        QFETCH(double, maximum);
        QFETCH(int, decimals);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QCOMPARE(CLineEditInvalidHint::rangeMessage(minimum, maximum, decimals, text), message);
    }

    void intStepMessage_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("100") << 100 << "您输入的数据必须是 100 的整数倍";
        QTest::newRow("1") << 1 << "您输入的数据必须是 1 的整数倍";
        // The sign is kept: the step goes into the sentence as it was given.
        QTest::newRow("negative") << -5 << "您输入的数据必须是 -5 的整数倍";
    }
    void intStepMessage()
    {
        QFETCH(int, step);
        QFETCH(QString, message);
        QCOMPARE(CLineEditInvalidHint::stepMessage(step), message);
    }

    void doubleStepMessage_data()
    {
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("message");
        QTest::newRow("0.05") << 0.05 << "您输入的数据必须是 0.050 的整数倍";
        QTest::newRow("0.001") << 0.001 << "您输入的数据必须是 0.001 的整数倍";
        QTest::newRow("whole") << 10.0 << "您输入的数据必须是 10.000 的整数倍";
        // Always three places, whatever the step's own.
        QTest::newRow("below the third place") << 0.0001 << "您输入的数据必须是 0.000 的整数倍";
    }
    void doubleStepMessage()
    {
        QFETCH(double, step);
        QFETCH(QString, message);
        QCOMPARE(CLineEditInvalidHint::stepMessage(step), message);
    }

    void decimalsOf_data()
    {
        QTest::addColumn<QString>("validator");
        QTest::addColumn<double>("minStep");  // 0: the validator's own
        QTest::addColumn<int>("decimals");
        // With no validator, or one that is not for doubles, the answer falls back to two places.
        QTest::newRow("none") << "none" << 0.0 << 2;
        QTest::newRow("int") << "int" << 0.0 << 2;
        // Without a setMinStep call, the three decimals given to the constructor decide.
        QTest::newRow("double, own step of 3 decimals") << "double" << 0.0 << 3;
        QTest::newRow("double, step 0.01") << "double" << 0.01 << 2;
        // The count is what the step needs to be written out: 0.05 takes two places, 0.5 takes one
        // and 1 takes none.
        QTest::newRow("double, step 0.05") << "double" << 0.05 << 2;
        QTest::newRow("double, step 0.5") << "double" << 0.5 << 1;
        QTest::newRow("double, step 1") << "double" << 1.0 << 0;
    }
    void decimalsOf()
    {
        QFETCH(QString, validator);
        QFETCH(double, minStep);
        QFETCH(int, decimals);
        // For "none" this stays empty, so decimalsOf receives a null pointer and has to accept it.
        std::unique_ptr<QValidator> owned;
        if (validator == QLatin1String("int")) {
            owned.reset(new CIntValidator(0, 100));
        } else if (validator == QLatin1String("double")) {
            // The validator is built with three decimals in all the double rows, so an answer of
            // 2, 1 or 0 can only come from setMinStep.
            auto* dv = new CDoubleValidator(0, 100, 3);
            if (minStep > 0)
                dv->setMinStep(minStep);
            owned.reset(dv);
        }
        QCOMPARE(CLineEditInvalidHint::decimalsOf(owned.get()), decimals);
    }

    void intRefusalsReachTheReceiver()
    {
        CIntValidator range(1, 100);
        CRefusalReceiver receiver;
        connectRefusals(&range, &receiver, true);
        // 500 lies above the maximum of 100, so the refusal is about the range and carries both
        // ends.
        validate(&range, QStringLiteral("500"));
        QCOMPARE(receiver.calls, QStringList{QStringLiteral("int range 1 100")});

        CIntValidator step(100, 1000000);
        step.setMinStep(100);
        connectRefusals(&step, &receiver, true);
        receiver.calls.clear();
        // 150 is inside 100 to 1000000 but is no multiple of 100, so the step is reported and not
        // the range.
        validate(&step, QStringLiteral("150"));
        QCOMPARE(receiver.calls, QStringList{QStringLiteral("int step 100")});
    }

    void doubleRefusalsReachTheReceiver()
    {
        CDoubleValidator validator(0, 10, 2);
        validator.setMinStep(0.05);
        CRefusalReceiver receiver;
        connectRefusals(&validator, &receiver, true);
        // 11 is beyond the upper end of 10. 1.03 is within the range but falls between the
        // multiples 1.00 and 1.05. The two inputs therefore give one refusal of each kind, in that
        // order.
        validate(&validator, QStringLiteral("11"));
        validate(&validator, QStringLiteral("1.03"));
        QCOMPARE(receiver.calls,
                 (QStringList{QStringLiteral("double range 0 10"), QStringLiteral("double step 0.05")}));
    }

    void connectingTwiceKeepsOne()
    {
        CIntValidator validator(1, 100);
        CRefusalReceiver receiver;
        connectRefusals(&validator, &receiver, true);
        // A second connection that added up would make one refused text call the slot twice, and
        // the size below would be 2.
        connectRefusals(&validator, &receiver, true);
        validate(&validator, QStringLiteral("500"));
        QCOMPARE(receiver.calls.size(), 1);
    }

    void disconnectingStops_data()
    {
        // Both kinds are run because int and double validators report to different pairs of slots.
        QTest::addColumn<bool>("isInt");
        QTest::newRow("int") << true;
        QTest::newRow("double") << false;
    }
    void disconnectingStops()
    {
        QFETCH(bool, isInt);
        std::unique_ptr<QValidator> validator;
        if (isInt)
            validator.reset(new CIntValidator(1, 100));
        else
            validator.reset(new CDoubleValidator(0, 10, 2));
        CRefusalReceiver receiver;
        connectRefusals(validator.get(), &receiver, true);
        connectRefusals(validator.get(), &receiver, false);
        // 500 is outside both ranges, 1 to 100 and 0 to 10, so any connection left over would
        // record a call.
        validate(validator.get(), QStringLiteral("500"));
        QVERIFY(receiver.calls.isEmpty());
        connectRefusals(validator.get(), &receiver, false);  // not connected: nothing to undo
        // Connecting again after two disconnects must give exactly one live connection, which the
        // count of 1 below shows.
        connectRefusals(validator.get(), &receiver, true);
        validate(validator.get(), QStringLiteral("500"));
        QCOMPARE(receiver.calls.size(), 1);
    }

    void otherValidatorsRefuseSilently()
    {
        CRefusalReceiver receiver;
        // A null validator is accepted, and a plain QIntValidator has no refusal signals to
        // connect. Both calls must pass without effect, so callers need not check the validator's
        // type first.
        connectRefusals(nullptr, &receiver, true);
        QIntValidator plain(1, 100);
        connectRefusals(&plain, &receiver, true);
        validate(&plain, QStringLiteral("500"));
        QVERIFY(receiver.calls.isEmpty());
    }

    void tipAtTheBottomLeft()
    {
        QWidget anchor;
        anchor.setGeometry(100, 100, 160, 24);
        QVERIFY(VantrelTest::showActive(&anchor));
        CLineEditInvalidHint hint;
        // Before the first show there is no tip, and callers of tip() must expect null.
        QVERIFY(!hint.tip());
        hint.show(&anchor, QStringLiteral("请输入 1 到 100 之间的整数"), CLineEditInvalidHint::kRangeSeconds);
        const QList<CMessageTip*> tips = tipsOf(&anchor);
        QCOMPARE(tips.size(), 1);
        QCOMPARE(hint.tip(), tips.first());
        QCOMPARE(hint.tip()->content()->getText(), QStringLiteral("请输入 1 到 100 之间的整数"));
        // A tip shown for kRangeSeconds starts with 3 seconds left. One shown for kStepSeconds
        // starts with 1, as the next test checks.
        QCOMPARE(hint.tip()->secondsLeft(), 3);
        // The tip is placed in global coordinates. The local point (0, 24) is the first row below
        // the 24 px high anchor, so the tip does not cover the text.
        QCOMPARE(hint.tip()->geometry().topLeft(), anchor.mapToGlobal(QPoint(0, anchor.height())));
    }

    void aNewHintReplacesTheLast()
    {
        QWidget anchor;
        anchor.setGeometry(100, 100, 160, 24);
        QVERIFY(VantrelTest::showActive(&anchor));
        CLineEditInvalidHint hint;
        hint.show(&anchor, QStringLiteral("first"), CLineEditInvalidHint::kRangeSeconds);
        // The first tip is destroyed during this test. QPointer turns null then, where a raw
        // pointer would be left dangling.
        QPointer<CMessageTip> first = hint.tip();
        hint.show(&anchor, QStringLiteral("second"), CLineEditInvalidHint::kStepSeconds);
        QVERIFY(hint.tip() != first.data());
        const QList<CMessageTip*> tips = tipsOf(&anchor);
        QCOMPARE(tips.size(), 1);
        QCOMPARE(tips.first()->content()->getText(), QStringLiteral("second"));
        QCOMPARE(tips.first()->secondsLeft(), 1);
        // Deletion happens in the event loop, which QTRY_VERIFY keeps running while it waits. A
        // plain QVERIFY could still find the closed tip alive.
        QTRY_VERIFY(!first);  // closed and deleted
    }

    void hintsOfTwoOwnersStayApart()
    {
        QWidget anchor;
        anchor.setGeometry(100, 100, 160, 24);
        QVERIFY(VantrelTest::showActive(&anchor));
        CLineEditInvalidHint one;
        CLineEditInvalidHint other;
        one.show(&anchor, QStringLiteral("one"), CLineEditInvalidHint::kRangeSeconds);
        other.show(&anchor, QStringLiteral("other"), CLineEditInvalidHint::kRangeSeconds);
        // Replacing a tip is a matter of the hint object, not of the anchor: two hints on one
        // widget keep a tip each.
        QCOMPARE(tipsOf(&anchor).size(), 2);
    }

    void aClosedTipIsForgotten()
    {
        QWidget anchor;
        anchor.setGeometry(100, 100, 160, 24);
        QVERIFY(VantrelTest::showActive(&anchor));
        CLineEditInvalidHint hint;
        hint.show(&anchor, QStringLiteral("gone"), CLineEditInvalidHint::kRangeSeconds);
        // The tip is closed from outside, without the hint's help. The hint has to notice by
        // itself, or its next show would work on a deleted tip.
        hint.tip()->close();
        QTRY_VERIFY(!hint.tip());
        hint.show(&anchor, QStringLiteral("again"), CLineEditInvalidHint::kRangeSeconds);  // nothing left to close
        QCOMPARE(tipsOf(&anchor).size(), 1);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so the generated moc file must be included
// after it, or its meta-object code would be missing.
VANTREL_TEST_MAIN(tst_CLineEditInvalidHint)
#include "tst_CLineEditInvalidHint.moc"
