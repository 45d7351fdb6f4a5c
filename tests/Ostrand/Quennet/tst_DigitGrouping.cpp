// VANTREL_TSAN_SAFE: no threads.
#include "DigitGrouping.h"
#include "EFormatNumberFlag.h"
#include "VantrelTest.h"

using namespace Quennet;

namespace {

// The tests combine flags in plain int words, as digitGroupingOf() receives them.
const int kThousands = int(tavvik::FNF_THOUSANDS);
const int kGroup4 = int(tavvik::FNF_GROUP4_SPACE);

} // namespace

// digitGroupingOf() turns a flag word into a group size and separator, and the tests for inserting
// separators and for spotting wrong ones pass its result on. Removing separators and placing the
// cursor need no flag word. The cases follow a text as it is edited: group it, detect a grouping
// that no longer fits, strip it and find the cursor's new place.
class TestDigitGrouping : public QObject
{
    Q_OBJECT

private slots:
    void groupingOfAFlagWord_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("separator");
        QTest::newRow("none") << 0 << 0 << QString();
        QTest::newRow("thousands") << kThousands << 3 << ",";
        QTest::newRow("group4") << kGroup4 << 4 << " ";
        // Two groupings at once contradict each other, so neither applies. The next row shows that
        // another flag beside the thousands bit turns grouping off as well.
        QTest::newRow("both bits") << (kThousands | kGroup4) << 0 << QString();
        QTest::newRow("thousands with percent") << (kThousands | int(tavvik::FNF_PERCENT)) << 0 << QString();
    }
    void groupingOfAFlagWord()
    {
        QFETCH(int, flag);
        QFETCH(int, size);
        QFETCH(QString, separator);
        const DigitGrouping grouping = digitGroupingOf(flag);
        QCOMPARE(grouping.size, size);
        QCOMPARE(grouping.isOn(), size > 0);
        // Without grouping the separator has no meaning, so it is left unchecked.
        if (grouping.isOn())
            QCOMPARE(QString(grouping.separator), separator);
    }

    void groupDigits_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("grouped");
        QTest::newRow("thousands, fraction kept") << kThousands << "1234567.891" << "1,234,567.891";
        // Groups are counted leftwards from the decimal point, so the short group comes first:
        // 1234567 becomes "123 4567". Digits after the point are not touched.
        QTest::newRow("group4, fraction kept") << kGroup4 << "1234567.891" << "123 4567.891";
        QTest::newRow("whole groups") << kThousands << "123456" << "123,456";
        QTest::newRow("short") << kThousands << "12" << "12";
        QTest::newRow("empty") << kThousands << "" << "";
        QTest::newRow("point only") << kThousands << ".5" << ".5";
        // The sign must not count as a digit, or six digits would become "-,123,456".
        QTest::newRow("sign stays in front") << kThousands << "-123456" << "-123,456";
        QTest::newRow("plus sign") << kGroup4 << "+12345" << "+1 2345";
        QTest::newRow("no grouping") << 0 << "1234567.891" << "1234567.891";
        QTest::newRow("both bits") << (kThousands | kGroup4) << "1234567" << "1234567";
    }
    void groupDigits()
    {
        QFETCH(int, flag);
        QFETCH(QString, digits);
        QFETCH(QString, grouped);
        // The qualifier is needed because the slot groupDigits() hides the function of the same
        // name.
        QCOMPARE(Quennet::groupDigits(digits, digitGroupingOf(flag)), grouped);
    }

    // The first group may hold one digit up to the group size, and each later one must hold
    // exactly the group size. A number without separators is therefore wrong as soon as it is
    // longer than one group.
    void wrongGrouping_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("wrong");
        QTest::newRow("right") << kThousands << "12,345" << false;
        QTest::newRow("one group") << kThousands << "123" << false;
        QTest::newRow("empty") << kThousands << "" << false;
        QTest::newRow("first group too long") << kThousands << "1234" << true;
        QTest::newRow("later group short") << kThousands << "1,23" << true;
        QTest::newRow("later group long") << kThousands << "1,2345" << true;
        // Two commas in a row enclose an empty group, which is shorter than three.
        QTest::newRow("doubled separator") << kThousands << "1,,234" << true;
        QTest::newRow("fraction not counted") << kThousands << "1,234.56789" << false;
        QTest::newRow("sign not counted") << kThousands << "-123,456" << false;
        QTest::newRow("group4 right") << kGroup4 << "123 4567" << false;
        QTest::newRow("group4 wrong") << kGroup4 << "1234 567" << true;
        // Under grouping by blanks a comma is an ordinary character, so "1,234" is one group of
        // five where four are allowed.
        QTest::newRow("commas not separators under group4") << kGroup4 << "1,234" << true;
        // With grouping off nothing can be wrong, whatever separators the text holds.
        QTest::newRow("no grouping") << 0 << "1,2" << false;
    }
    void wrongGrouping()
    {
        QFETCH(int, flag);
        QFETCH(QString, text);
        QFETCH(bool, wrong);
        QCOMPARE(isGroupingWrong(text, digitGroupingOf(flag)), wrong);
    }

    void separatorsRemoved_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("commas") << "1,234,567" << "1234567";
        QTest::newRow("blanks") << "123 4567" << "1234567";
        // Commas and blanks are both removed, even when mixed, because the function takes no
        // grouping that could tell it which one to expect.
        QTest::newRow("both") << "1, 234 5" << "12345";
        QTest::newRow("none") << "-12.5" << "-12.5";
    }
    void separatorsRemoved()
    {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(withoutGroupSeparators(text), plain);
    }

    // The cursor keeps the characters that followed it, group characters aside.
    void cursorAfterRegrouping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("regrouped");
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("expected");
        QTest::newRow("at the end") << "1,2345" << 6 << "12,345" << "," << 6;
        QTest::newRow("at the start") << "1,2345" << 0 << "12,345" << "," << 0;
        // After index 2 of "1923,456" come the five digits 23456, the comma aside. In "1,923,456"
        // the same five digits follow index 3.
        QTest::newRow("inserted in the middle") << "1923,456" << 2 << "1,923,456" << "," << 3;
        // Three digits follow the cursor, which fits both sides of the last comma in "1,234,567".
        // The place after it, index 6, is expected.
        QTest::newRow("before a separator") << "1234,567" << 4 << "1,234,567" << "," << 6;  // after the new one
        QTest::newRow("trailing blank not counted") << "1,23 " << 5 << "123" << "," << 3;
        // Six columns of position are not compared; what counts is that the digits 123 follow the
        // cursor in both texts, which places it at 0.
        QTest::newRow("leading blank") << " 1,23" << 0 << "123" << "," << 0;
        QTest::newRow("group4") << "12345 678" << 1 << "1 2345 678" << " " << 2;
        // A cursor beyond the text has nothing after it, so it lands at the end, like one at index
        // 6.
        QTest::newRow("past the end") << "1,2345" << 99 << "12,345" << "," << 6;
    }
    void cursorAfterRegrouping()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, regrouped);
        QFETCH(QString, separator);
        QFETCH(int, expected);
        // The separator is passed as a single character, so each row must supply a non-empty one
        // for at(0).
        QCOMPARE(regroupedCursor(text, cursor, regrouped, separator.at(0)), expected);
    }
};

VANTREL_TEST_GUILESS_MAIN(TestDigitGrouping)
#include "tst_DigitGrouping.moc"
