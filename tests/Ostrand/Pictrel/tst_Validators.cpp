/*
 * Feeds typed texts to CIntValidator and CDoubleValidator and checks the returned state together
 * with the signals sent on the way. One signal reports a refused text and another a number that
 * misses the minimum step, and the spies count them separately. The last test covers how the
 * double validator falls back to a default step and how fixup() rewrites a text.
 */
#include <QSignalSpy>

#include "CDoubleValidator.h"
#include "CIntValidator.h"
#include "VantrelTest.h"

using namespace UW;

// QFETCH and addColumn pass the state through QVariant, which needs the enum known as a metatype.
Q_DECLARE_METATYPE(QValidator::State)

// The int and double validators: grouped input, refusals and their signals.
class tst_Validators : public QObject
{
    Q_OBJECT

private slots:
    void intValidation_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("step");
        QTest::addColumn<QValidator::State>("state");
        QTest::addColumn<int>("rangeSignals");
        QTest::addColumn<int>("stepSignals");
        QTest::newRow("in range") << "50" << 1 << QValidator::Acceptable << 0 << 0;
        QTest::newRow("grouped") << "1,000" << 1 << QValidator::Acceptable << 0 << 0;
        // Blanks group as well as commas: the text reads as 10000, which is exactly the upper
        // limit and still accepted.
        QTest::newRow("grouped by four") << "1 0000" << 1 << QValidator::Acceptable << 0 << 0;
        QTest::newRow("empty") << "" << 1 << QValidator::Intermediate << 0 << 0;
        QTest::newRow("below, may grow") << "-" << 1 << QValidator::Intermediate << 0 << 0;
        QTest::newRow("above") << "20000" << 1 << QValidator::Invalid << 1 << 0;
        QTest::newRow("letters") << "1a" << 1 << QValidator::Invalid << 1 << 0;
        // 150 lies in the range but is no multiple of 100. It stays Intermediate, so typing can go
        // on, and reports the step instead of the range.
        QTest::newRow("off the step") << "150" << 100 << QValidator::Intermediate << 0 << 1;
        QTest::newRow("on the step") << "200" << 100 << QValidator::Acceptable << 0 << 0;
    }
    void intValidation()
    {
        QFETCH(QString, input);
        QFETCH(int, step);
        QFETCH(QValidator::State, state);
        QFETCH(int, rangeSignals);
        QFETCH(int, stepSignals);
        CIntValidator validator(-100, 10000);
        validator.setMinStep(step);
        // The spies are attached after setMinStep(), so they count what validate() sends and
        // nothing from the setup.
        QSignalSpy range(&validator, &CIntValidator::sigInvalidate);
        QSignalSpy steps(&validator, &CIntValidator::sigInvalidMinStep);
        int pos = input.size();
        QCOMPARE(validator.validate(input, pos), state);
        QCOMPARE(range.size(), rangeSignals);
        QCOMPARE(steps.size(), stepSignals);
        // first() on an empty spy is not allowed, so the arguments are compared only in rows that
        // expect a signal.
        if (rangeSignals)
            QCOMPARE(range.first(), (QVariantList{-100, 10000}));
        if (stepSignals)
            QCOMPARE(steps.first(), (QVariantList{step}));
    }

    void doubleValidation_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<double>("step");
        QTest::addColumn<QValidator::State>("state");
        QTest::addColumn<int>("rangeSignals");
        QTest::addColumn<int>("stepSignals");
        QTest::newRow("in range") << "12.34" << 0.0 << QValidator::Acceptable << 0 << 0;
        QTest::newRow("leading point") << ".5" << 0.0 << QValidator::Acceptable << 0 << 0;
        QTest::newRow("grouped") << "1,234.5" << 0.0 << QValidator::Acceptable << 0 << 0;
        // The value is in range; the third decimal exceeds the precision of 2 and is refused with
        // the same signal as a value out of range.
        QTest::newRow("too many decimals") << "1.234" << 0.0 << QValidator::Invalid << 1 << 0;
        QTest::newRow("above") << "10001" << 0.0 << QValidator::Invalid << 1 << 0;
        QTest::newRow("tick 0.05 off") << "1.03" << 0.05 << QValidator::Intermediate << 0 << 1;
        // 0.05 has no exact binary form, and a plain fmod(1.05, 0.05) leaves almost 0.05 instead
        // of 0. This row fails if the step check does not allow for rounding.
        QTest::newRow("tick 0.05 on") << "1.05" << 0.05 << QValidator::Acceptable << 0 << 0;
    }
    void doubleValidation()
    {
        QFETCH(QString, input);
        QFETCH(double, step);
        QFETCH(QValidator::State, state);
        QFETCH(int, rangeSignals);
        QFETCH(int, stepSignals);
        CDoubleValidator validator(0, 10000, 2);
        validator.setMinStep(step);
        QSignalSpy range(&validator, &CDoubleValidator::sigInvalidate);
        QSignalSpy steps(&validator, &CDoubleValidator::sigInvalidMinStep);
        int pos = input.size();
        QCOMPARE(validator.validate(input, pos), state);
        QCOMPARE(range.size(), rangeSignals);
        QCOMPARE(steps.size(), stepSignals);
    }

    void doubleStepAndFixup()
    {
        CDoubleValidator validator(0, 100, 2);
        QCOMPARE(validator.precision(), 2);
        QCOMPARE(validator.minStep(), 0.01);
        validator.setMinStep(0.05);
        QCOMPARE(validator.minStep(), 0.05);
        validator.setMinStep(-1);
        // A negative step restores the default, one unit of the last decimal: 0.01 for a precision
        // of 2.
        QCOMPARE(validator.minStep(), 0.01);
        QString text = QStringLiteral("1,234.567");
        QSignalSpy range(&validator, &CDoubleValidator::sigInvalidate);
        validator.fixup(text);
        // The comma goes and the value is rounded to two decimals, but it is not clamped to the
        // maximum of 100; the signal alone reports that.
        QCOMPARE(text, QStringLiteral("1234.57"));
        QCOMPARE(range.size(), 1);  // out of range at the end of editing
        text = QStringLiteral("abc");
        validator.fixup(text);
        // A text that is no number is left as typed.
        QCOMPARE(text, QStringLiteral("abc"));
    }
};

VANTREL_TEST_MAIN(tst_Validators)
#include "tst_Validators.moc"
