#include <QSignalSpy>

#include <cfloat>
#include <climits>

#include "CDoubleValidator.h"
#include "CIntValidator.h"
#include "CLineEdit.h"
#include "CMessageTip.h"
#include "CRecordingDeliverer.h"
#include "CSimpleTextWidget.h"
#include "EFormatNumberFlag.h"
#include "EventTypes.h"
#include "LineEditTestSupport.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

namespace {

const int kThousands = int(tavvik::FNF_THOUSANDS);
const int kGroup4 = int(tavvik::FNF_GROUP4_SPACE);

QList<CMessageTip*> tipsOf(QWidget* anchor)
{
    // A replaced tip is closed and deleted later.
    QList<CMessageTip*> shown;
    for (CMessageTip* tip : anchor->findChildren<CMessageTip*>())
        if (tip->isVisible())
            shown.append(tip);
    return shown;
}

// Opens the protected message builder.
class CMessageEdit : public CLineEdit
{
public:
    CMessageEdit() : CLineEdit(0) {}
    using CLineEdit::formatInvalidMessage;
};

} // namespace

// Typed values, digit grouping, end-of-editing completion and the
// validation hints of the line edit.
class tst_CLineEdit : public QObject, public LineEditTest::HostFixture
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(openHost()); }
    void cleanup() { closeHost(); }

    void priceDecimalCount_data()
    {
        QTest::addColumn<double>("price");
        QTest::addColumn<int>("count");
        QTest::newRow("0.01") << 0.01 << 2;
        QTest::newRow("0.5") << 0.5 << 1;
        QTest::newRow("0.125") << 0.125 << 3;
        QTest::newRow("1") << 1.0 << 0;
        QTest::newRow("0") << 0.0 << 0;
        QTest::newRow("1e-6") << 1e-6 << 6;
        QTest::newRow("DBL_MAX") << DBL_MAX << 2;
        // A scaled value just below a whole number counts as that number.
        QTest::newRow("0.57") << 0.57 << 2;
        QTest::newRow("123.456") << 123.456 << 3;
        QTest::newRow("-2.35") << -2.35 << 2;
        // Beyond the 32-bit range.
        QTest::newRow("3e9") << 3e9 << 0;
        QTest::newRow("12345678901.5") << 12345678901.5 << 1;
        QTest::newRow("1e300") << 1e300 << 0;
        // No finite decimal form within the cap.
        QTest::newRow("1/3 capped") << 1.0 / 3.0 << 11;
    }
    void priceDecimalCount()
    {
        QFETCH(double, price);
        QFETCH(int, count);
        QCOMPARE(getPriceDecimalCount(price), count);
    }

    void numberFlagText_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("thousands") << kThousands << "1234567.891" << "1,234,567.891";
        QTest::newRow("group4") << kGroup4 << "1234567.891" << "123 4567.891";
        QTest::newRow("exact groups") << kThousands << "123456" << "123,456";
        QTest::newRow("short") << kThousands << "12" << "12";
        QTest::newRow("minus kept out") << kThousands << "-123456" << "-123,456";
        QTest::newRow("minus, short") << kThousands << "-123" << "-123";
        QTest::newRow("minus group4") << kGroup4 << "-12345" << "-1 2345";
        QTest::newRow("plus kept out") << kThousands << "+1234" << "+1,234";
        QTest::newRow("fraction untouched") << kThousands << "1234.56789" << "1,234.56789";
        QTest::newRow("no flag") << 0 << "1234567.891" << "1234567.891";
        QTest::newRow("both bits: no grouping") << (kThousands | kGroup4) << "1234567" << "1234567";
        QTest::newRow("other bits: no grouping") << (kThousands | int(tavvik::FNF_PERCENT)) << "1234567" << "1234567";
    }
    void numberFlagText()
    {
        QFETCH(int, flag);
        QFETCH(QString, digits);
        QFETCH(QString, grouped);
        CLineEdit edit(0);
        edit.setNumberFormatFlag(flag);
        QCOMPARE(edit.getNumberFlagText(digits), grouped);
    }

    void setIntTexts_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << 0 << -5 << "-5";
        QTest::newRow("no value") << 0 << INT_MAX << "";
        QTest::newRow("no value, thousands") << kThousands << INT_MAX << "";
        QTest::newRow("no value, group4") << kGroup4 << INT_MAX << "";
        QTest::newRow("thousands") << kThousands << 1234567 << "1,234,567";
        QTest::newRow("negative thousands") << kThousands << -123456 << "-123,456";
        QTest::newRow("group4") << kGroup4 << 1234567 << "123 4567";
        QTest::newRow("INT_MIN") << kThousands << INT_MIN << "-2,147,483,648";
    }
    void setIntTexts()
    {
        QFETCH(int, flag);
        QFETCH(int, value);
        QFETCH(QString, text);
        CLineEdit edit(0);
        edit.setNumberFormatFlag(flag);
        edit.setInt(value);
        QCOMPARE(edit.QLineEdit::text(), text);
        QCOMPARE(edit.valueType(), int(QVariant::Int));
        CLineEdit only(0);
        only.setNumberFormatFlag(flag);
        only.setIntOnly(value);
        QCOMPARE(only.QLineEdit::text(), text);
    }

    void setIntRunsTheValidator()
    {
        CLineEdit edit(0);
        edit.setValidator(new CIntValidator(0, 100, &edit));
        edit.setInt(50);
        QCOMPARE(edit.text(), QStringLiteral("50"));
        edit.setInt(INT_MAX);
        QCOMPARE(edit.text(), QString());
        // setIntOnly does not consult the validator.
        edit.setIntOnly(-500);
        QCOMPARE(edit.text(), QStringLiteral("-500"));
    }

    void readingGroupedTexts_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<int>("asInt");
        QTest::newRow("thousands") << kThousands << "1,234,567" << "1234567" << 1234567;
        QTest::newRow("mixed separators, thousands") << kThousands << "1 234,567" << "1234567" << 1234567;
        QTest::newRow("mixed separators, group4") << kGroup4 << "1,234 567" << "1234567" << 1234567;
        QTest::newRow("no flag keeps commas") << 0 << "1,234" << "1,234" << 0;
        QTest::newRow("both bits keep commas") << (kThousands | kGroup4) << "1,234" << "1,234" << 0;
        QTest::newRow("not a number") << 0 << "abc" << "abc" << 0;
        QTest::newRow("outside int range") << 0 << "99999999999" << "99999999999" << 0;
    }
    void readingGroupedTexts()
    {
        QFETCH(int, flag);
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QFETCH(int, asInt);
        CLineEdit edit(0);
        edit.setText(text);
        edit.setNumberFormatFlag(flag);
        QCOMPARE(edit.toString(), plain);
        QCOMPARE(edit.toInt(), asInt);
    }

    void toDoubleFixesCommasUnderADoubleValidator()
    {
        CLineEdit edit(0);
        edit.setValidator(new CDoubleValidator(0, 1e9, 2, &edit));
        edit.setText(QStringLiteral("1,234.5"));
        QCOMPARE(edit.toDouble(), 1234.5);
        edit.setText(QStringLiteral("x"));
        QCOMPARE(edit.toDouble(), 0.0);
    }

    void setDoubleDecimals()
    {
        CLineEdit edit(0);
        edit.setDouble(1.5);
        QCOMPARE(edit.text(), QStringLiteral("1.50"));
        QCOMPARE(edit.valueType(), int(QVariant::Double));
        edit.setValidator(new CDoubleValidator(-1e9, 1e9, 3, &edit));
        edit.setDouble(1.5);
        QCOMPARE(edit.text(), QStringLiteral("1.500"));
        edit.setNumberFormatFlag(kThousands);
        edit.setDouble(-1234567.25);
        QCOMPARE(edit.QLineEdit::text(), QStringLiteral("-1,234,567.250"));
        QCOMPARE(edit.toDouble(), -1234567.25);
    }

    void setStringComparesTrimmed()
    {
        CLineEdit edit(0, m_host);
        edit.setString(QStringLiteral("abc"));
        m_host->clear();
        edit.setString(QStringLiteral("  abc "));
        QCOMPARE(edit.QLineEdit::text(), QStringLiteral("abc"));
        QCOMPARE(m_host->count(EVT_LINE_EDIT_TEXT_CHANGED), 0);
    }

    void replacingKeepsAWholeSelection()
    {
        CLineEdit edit(0);
        edit.setText(QStringLiteral("12"));
        edit.selectAll();
        edit.setTextReserveSelection(QStringLiteral("345"));
        QCOMPARE(edit.selectedText(), QStringLiteral("34"));
        edit.deselect();
        edit.setTextReserveSelection(QStringLiteral("6"));
        QVERIFY(!edit.hasSelectedText());
    }

    void typingRegroups_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("value");
        QTest::newRow("thousands") << kThousands << "12345" << "12,345" << 12345;
        QTest::newRow("group4") << kGroup4 << "1234567" << "123 4567" << 1234567;
        QTest::newRow("negative") << kThousands << "-123456" << "-123,456" << -123456;
    }
    void typingRegroups()
    {
        QFETCH(int, flag);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, value);
        CLineEdit* edit = makeEdit();
        edit->setNumberFormatFlag(flag);
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        QCOMPARE(edit->QLineEdit::text(), shown);
        QCOMPARE(edit->toInt(), value);
        QCOMPARE(edit->cursorPosition(), shown.size());
    }

    // Blanks around the text neither hide a wrong grouping nor make a right
    // one wrong: the check reads the same trimmed text the rebuild does.
    void groupingCheckedOnTheTrimmedText_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("shown");
        QTest::newRow("wrong") << kThousands << "1,23" << "123";
        QTest::newRow("wrong, trailing blank") << kThousands << "1,23 " << "123";
        QTest::newRow("wrong, leading blank") << kThousands << " 1,23" << "123";
        QTest::newRow("right, trailing blank") << kThousands << "1,234 " << "1,234 ";
        QTest::newRow("group4 wrong, trailing blank") << kGroup4 << "12 345 " << "1 2345";
    }
    void groupingCheckedOnTheTrimmedText()
    {
        QFETCH(int, flag);
        QFETCH(QString, set);
        QFETCH(QString, shown);
        CLineEdit* edit = makeEdit();
        edit->setNumberFormatFlag(flag);
        m_host->clear();
        edit->setText(set);
        QCOMPARE(edit->QLineEdit::text(), shown);
        QCOMPARE(m_host->last(EVT_LINE_EDIT_TEXT_CHANGED).text, shown);
    }

    void lastKeystrokeBringsTwoRegroupedChanges()
    {
        CLineEdit* edit = makeEdit();
        edit->setNumberFormatFlag(kThousands);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("1234"));
        m_host->clear();
        QTest::keyClick(edit, Qt::Key_5);
        const auto changed = m_host->eventsOfType(EVT_LINE_EDIT_TEXT_CHANGED);
        QCOMPARE(changed.size(), 2);
        for (const auto& e : changed) {
            QCOMPARE(e.text, QStringLiteral("12,345"));
            QCOMPARE(e.id, 7);
            QCOMPARE(e.data, static_cast<void*>(edit));
        }
        QCOMPARE(m_host->last(EVT_LINE_EDIT_TEXT_EDITED).text, QStringLiteral("1,2345"));
        QCOMPARE(edit->toolTip(), QStringLiteral("12,345"));
    }

    void typingInTheMiddleKeepsTheCursor()
    {
        CLineEdit* edit = makeEdit();
        edit->setNumberFormatFlag(kThousands);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("123456"));
        edit->setCursorPosition(1);  // after "1"
        QTest::keyClick(edit, Qt::Key_9);
        QCOMPARE(edit->QLineEdit::text(), QStringLiteral("1,923,456"));
        QCOMPARE(edit->cursorPosition(), 3);  // still before "23"
    }

    void toolTipWithOneLabel()
    {
        CLineEdit edit(0);
        edit.setLabels(QStringList{QStringLiteral("元")});
        edit.setText(QStringLiteral("12"));
        QCOMPARE(edit.toolTip(), QStringLiteral("12,元"));
        edit.setEchoMode(QLineEdit::Password);
        edit.setText(QStringLiteral("34"));
        QCOMPARE(edit.toolTip(), QStringLiteral("12,元"));
    }

    void editingFinishedCompletesALeadingPoint_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("finished");
        QTest::newRow(".5") << ".5" << "0.50";
        QTest::newRow("-.5 stays") << "-.5" << "-.5";
        QTest::newRow("1. stays") << "1." << "1.";
    }
    void editingFinishedCompletesALeadingPoint()
    {
        QFETCH(QString, typed);
        QFETCH(QString, finished);
        CLineEdit* edit = makeEdit();
        edit->setValidator(new CDoubleValidator(-100, 100, 2, edit));
        edit->setFocus();
        QTest::keyClicks(edit, typed);
        m_host->clear();
        QTest::keyClick(edit, Qt::Key_Return);
        QCOMPARE(edit->text(), finished);
        QCOMPARE(m_host->last(EVT_LINE_EDIT_EDITING_FINISHED).text, finished);
        // The completion comes before 99, so 99's text is already the new one.
        const QVector<int> sent = VantrelTest::eventTypes(*m_host);
        QVERIFY(sent.indexOf(EVT_LINE_EDIT_EDITING_FINISHED) > sent.indexOf(EVT_LINE_EDIT_RETURN_PRESSED));
    }

    void invalidMessages()
    {
        CMessageEdit edit;
        CMessageEdit* probe = &edit;
        QCOMPARE(probe->formatInvalidMessage(5, 5), QStringLiteral("只能输入整数 5"));
        QCOMPARE(probe->formatInvalidMessage(1, INT_MAX), QStringLiteral("请输入不小于 1 的整数"));
        QCOMPARE(probe->formatInvalidMessage(-10, 10), QStringLiteral("请输入 -10 到 10 之间的整数"));
        QCOMPARE(probe->formatInvalidMessage(0.0, DBL_MAX), QStringLiteral("请输入不小于 0.00 的浮点数"));
        QCOMPARE(probe->formatInvalidMessage(0.5, 99.5), QStringLiteral("请输入 0.50 到 99.50 之间的浮点数"));

        auto* validator = new CDoubleValidator(0, 100, 3, &edit);
        validator->setMinStep(0.01);
        edit.setValidator(validator);
        edit.setText(QStringLiteral("1.234"));
        QCOMPARE(probe->formatInvalidMessage(0.0, 100.0), QStringLiteral("仅支持小数点后2位"));
        edit.setText(QStringLiteral("1.23"));
        QCOMPARE(probe->formatInvalidMessage(0.0, 100.0), QStringLiteral("请输入 0.00 到 100.00 之间的浮点数"));
    }

    void hintTipAtBottomLeft()
    {
        CLineEdit* edit = makeEdit();
        edit->setValidator(new CIntValidator(1, 100, edit));
        edit->setShowInvalidHint(true);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("500"));
        QCOMPARE(edit->text(), QStringLiteral("50"));  // the refused digit is not taken
        const QList<CMessageTip*> tips = tipsOf(edit);
        QCOMPARE(tips.size(), 1);  // a new refusal replaces the last hint
        CMessageTip* tip = tips.first();
        QCOMPARE(tip->content()->getText(), QStringLiteral("请输入 1 到 100 之间的整数"));
        QCOMPARE(tip->secondsLeft(), 3);
        QCOMPARE(tip->geometry().topLeft(), edit->mapToGlobal(QPoint(0, edit->height())));
    }

    void doubleHintAndStepHint()
    {
        CLineEdit* edit = makeEdit();
        auto* validator = new CDoubleValidator(0, 10, 2, edit);
        validator->setMinStep(0.05);
        edit->setValidator(validator);
        edit->setShowInvalidHint(true);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("11"));
        QCOMPARE(tipsOf(edit).size(), 1);
        QCOMPARE(tipsOf(edit).first()->content()->getText(), QStringLiteral("请输入 0.00 到 10.00 之间的浮点数"));
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("1.03"));
        QCOMPARE(tipsOf(edit).size(), 1);
        QCOMPARE(tipsOf(edit).first()->content()->getText(), QStringLiteral("您输入的数据必须是 0.050 的整数倍"));
        QCOMPARE(tipsOf(edit).first()->secondsLeft(), 1);
    }

    void intStepHint()
    {
        CLineEdit* edit = makeEdit();
        auto* validator = new CIntValidator(100, 1000000, edit);
        validator->setMinStep(100);
        edit->setValidator(validator);
        edit->setShowInvalidHint(true);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("150"));
        QCOMPARE(tipsOf(edit).size(), 1);
        QCOMPARE(tipsOf(edit).first()->content()->getText(), QStringLiteral("您输入的数据必须是 100 的整数倍"));
        QCOMPARE(tipsOf(edit).first()->secondsLeft(), 1);
    }

    void noHintWithoutTheFlagOrAValidator()
    {
        CLineEdit* edit = makeEdit();
        edit->setShowInvalidHint(true);  // before any validator: nothing connected
        edit->setValidator(new CIntValidator(1, 100, edit));
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("500"));
        QVERIFY(tipsOf(edit).isEmpty());
        edit->setShowInvalidHint(true);
        edit->setShowInvalidHint(false);
        QTest::keyClicks(edit, QStringLiteral("0"));
        QVERIFY(tipsOf(edit).isEmpty());
    }

    void eventsOfAnEdit()
    {
        CLineEdit* edit = makeEdit(9);
        edit->setFocus();
        m_host->clear();
        QTest::keyClick(edit, Qt::Key_A);
        QCOMPARE(VantrelTest::eventTypes(*m_host), (QVector<int>{EVT_LINE_EDIT_TEXT_EDITED, EVT_LINE_EDIT_TEXT_CHANGED}));
        for (const auto& e : m_host->events()) {
            QCOMPARE(e.id, 9);
            QCOMPARE(e.value, 0);
            QCOMPARE(e.text, QStringLiteral("a"));
            QCOMPARE(e.data, static_cast<void*>(edit));
        }
    }
};

VANTREL_TEST_MAIN(tst_CLineEdit)
#include "tst_CLineEdit.moc"
