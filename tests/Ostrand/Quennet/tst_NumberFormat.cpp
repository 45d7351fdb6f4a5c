// VANTREL_TSAN_SAFE: no threads, Qt Core only.
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include "NumberFormat.h"
#include "VantrelTest.h"

using namespace Quennet;
using tavvik::CFormatNumberFlags;

// QTest stores column values by meta type, and neither of these two types has one built in. The
// macros must stand outside any namespace and before the first use of the types in a test.
Q_DECLARE_METATYPE(CFormatNumberFlags)
Q_DECLARE_METATYPE(long double)

namespace {

// Without flags the formatters write only sign, digits and decimal point. The constants below can
// be joined with |, as the tests with grouped percentages do.
const CFormatNumberFlags kNone;
const CFormatNumberFlags kThousands(tavvik::FNF_THOUSANDS);
const CFormatNumberFlags kGroup4(tavvik::FNF_GROUP4_SPACE);
const CFormatNumberFlags kPercent(tavvik::FNF_PERCENT);
// Handed to the formatters as the text for values they can't show. parse_data() checks that the
// parser does not take the same text for a number.
const QString kInvalid = QStringLiteral("非法值");

// Takes its argument by value because remove() changes the string in place: "-123 4567" becomes
// "-1234567".
QString plain(QString text)
{
    return text.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
}

} // namespace

// Checks the number formatters against fixed texts, then the parser against fixed values, then
// both together, and last getMaxSameLevel(). There are two forms for doubles: formatDoubleNumber()
// makes the text for display, with percent scaling and sign, while formatDoubleNumberSpace() only
// groups the digits. The parser has to undo the display form, including grouping and "%". The
// tests keep no state between them, so they can run alone or in any order.
class TestNumberFormat : public QObject
{
    Q_OBJECT

private slots:
    void integers_data()
    {
        QTest::addColumn<qlonglong>("value");
        QTest::addColumn<CFormatNumberFlags>("flags");
        QTest::addColumn<QString>("expected");

        QTest::newRow("zero") << 0LL << kNone << "0";
        QTest::newRow("plain") << 1234567LL << kNone << "1234567";
        QTest::newRow("plain negative") << -42LL << kNone << "-42";
        QTest::newRow("int max plain") << qlonglong(INT_MAX) << kNone << "2147483647";
        QTest::newRow("3 digits") << 123LL << kThousands << "123";
        QTest::newRow("4 digits") << 1234LL << kThousands << "1,234";
        QTest::newRow("6 digits") << 123456LL << kThousands << "123,456";
        // The minus is not counted as a digit: with it, six digits would be split as "-,123,456".
        QTest::newRow("minus outside groups") << -123456LL << kThousands << "-123,456";
        QTest::newRow("minus, 3 digits") << -123LL << kThousands << "-123";
        QTest::newRow("minus, 7 digits") << -1234567LL << kThousands << "-1,234,567";
        // Four digits are one full group, so no space comes in front; the fifth digit starts a new
        // group, as in "1 2345".
        QTest::newRow("group4 4 digits") << 1234LL << kGroup4 << "1234";
        QTest::newRow("group4 5 digits") << 12345LL << kGroup4 << "1 2345";
        QTest::newRow("group4 negative 8") << -12345678LL << kGroup4 << "-1234 5678";
        // With both grouping bits set, thousands win over groups of four.
        QTest::newRow("both grouping bits: thousands")
            << 1234567LL << (kThousands | kGroup4) << "1,234,567";
        // Percent multiplies by 100 before the sign is added, for integers too.
        QTest::newRow("percent") << 12LL << kPercent << "1200%";
        QTest::newRow("percent zero") << 0LL << kPercent << "0%";
        QTest::newRow("percent grouped") << -12345LL << (kPercent | kThousands) << "-1,234,500%";
        // The low bits of the flags can carry a number, here 3. It must neither add decimals nor
        // disturb the grouping.
        QTest::newRow("decimals in low bits ignored")
            << 1234LL << CFormatNumberFlags::fromInt(tavvik::FNF_THOUSANDS | 3) << "1,234";
        QTest::newRow("2^31") << 2147483648LL << kThousands << "2,147,483,648";
        QTest::newRow("3e9") << 3000000000LL << kNone << "3000000000";
        QTest::newRow("llong max") << LLONG_MAX << kThousands << "9,223,372,036,854,775,807";
        // The magnitude 9223372036854775808 is one more than LLONG_MAX, so negating this value as
        // a qlonglong would overflow.
        QTest::newRow("llong min") << LLONG_MIN << kNone << "-9223372036854775808";
        QTest::newRow("llong min grouped") << LLONG_MIN << kThousands << "-9,223,372,036,854,775,808";
        // A hundred times this value does not fit into 64 bits, so the expected text has two more
        // digits than any qlonglong.
        QTest::newRow("llong min percent") << LLONG_MIN << kPercent << "-922337203685477580800%";
    }
    void integers()
    {
        QFETCH(qlonglong, value);
        QFETCH(CFormatNumberFlags, flags);
        QFETCH(QString, expected);
        QCOMPARE(formatLonglongNumber(value, 0, flags), expected);
        // The int version must agree wherever the value fits. Larger ones, such as 2147483648, are
        // left out because the cast would change them.
        if (value >= INT_MIN && value <= INT_MAX)
            QCOMPARE(formatIntNumber(static_cast<int>(value), 0, flags), expected);
    }

    void noFlagsIsQtsPlainText_data()
    {
        QTest::addColumn<qlonglong>("value");
        // The number itself names the row. The values include both sides of zero, the step from
        // one digit to two, and the limits of both integer types.
        for (qlonglong v : {0LL, 1LL, -1LL, 9LL, 10LL, 999LL, -1000LL, qlonglong(INT_MAX), qlonglong(INT_MIN),
                            LLONG_MAX, LLONG_MIN})
            QTest::newRow(qPrintable(QString::number(v))) << v;
    }
    void noFlagsIsQtsPlainText()
    {
        QFETCH(qlonglong, value);
        // QString::number() uses no grouping and no locale, which makes it the reference for the
        // form without flags.
        QCOMPARE(formatLonglongNumber(value, 0, kNone), QString::number(value));
    }

    void doubles_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<CFormatNumberFlags>("flags");
        QTest::addColumn<bool>("trim");
        QTest::addColumn<QString>("expected");

        QTest::newRow("plain 2") << 1234.5 << 2 << kNone << false << "1234.50";
        // 1234.5 is an exact tie. It goes up to 1235, where rounding half to even would give 1234.
        QTest::newRow("plain 0") << 1234.5 << 0 << kNone << false << "1235";
        QTest::newRow("zero") << 0.0 << 2 << kNone << false << "0.00";
        // Negative zero must not show its sign bit, and neither may a value that only becomes zero
        // by rounding, such as the -0.004 below.
        QTest::newRow("negative zero") << -0.0 << 2 << kNone << false << "0.00";
        QTest::newRow("rounds to zero: no minus") << -0.004 << 2 << kNone << false << "0.00";
        // The double nearest to 2.675 lies slightly below it, so rounding the stored value would
        // give 2.67. The expected 2.68 follows the decimal digits as typed.
        QTest::newRow("half up as typed") << 2.675 << 2 << kNone << false << "2.68";
        // Ties move away from zero on the negative side too: -0.125 gives -0.13 and not -0.12.
        QTest::newRow("half away from zero") << -0.125 << 2 << kNone << false << "-0.13";
        QTest::newRow("exact tie") << 10.125 << 2 << kNone << false << "10.13";
        QTest::newRow("carry into integer") << 9.999 << 2 << kNone << false << "10.00";
        // Rounding turns 999999.996 into 1000000.00, one digit longer, so the groups have to be
        // set after rounding.
        QTest::newRow("carry adds a digit, grouped") << 999999.996 << 2 << kThousands << false << "1,000,000.00";
        QTest::newRow("small") << 0.001 << 2 << kNone << false << "0.00";
        // The value must be written out in full and not in exponent form, even this close to zero.
        QTest::newRow("tiny value, many decimals") << 1e-7 << 9 << kNone << false << "0.000000100";
        // Negative decimals count as 0, so 3.7 is rounded to 4. In the next row 40 decimals are
        // cut to 15.
        QTest::newRow("decimals clamped low") << 3.7 << -3 << kNone << false << "4";
        QTest::newRow("decimals clamped high") << 0.5 << 40 << kNone << false << "0.500000000000000";
        QTest::newRow("thousands") << 1234567.891 << 2 << kThousands << false << "1,234,567.89";
        QTest::newRow("thousands negative") << -123456.0 << 0 << kThousands << false << "-123,456";
        QTest::newRow("thousands short") << -123.25 << 1 << kThousands << false << "-123.3";
        QTest::newRow("group4") << 12345678.5 << 1 << kGroup4 << false << "1234 5678.5";
        // Grouping stops at the decimal point: six decimals stay together although thousands are
        // asked for.
        QTest::newRow("fraction never grouped") << 0.123456 << 6 << kThousands << false << "0.123456";
        QTest::newRow("percent") << 0.1234 << 2 << kPercent << false << "12.34%";
        // Moving the decimal point by two places turns 0.12345 into 12.345, a tie at two decimals,
        // which rounds up to 12.35.
        QTest::newRow("percent exact shift") << 0.12345 << 2 << kPercent << false << "12.35%";
        QTest::newRow("percent negative") << -0.5 << 1 << kPercent << false << "-50.0%";
        QTest::newRow("percent small") << 0.00001 << 3 << kPercent << false << "0.001%";
        // 123.456 becomes 12345.6 percent, is rounded to 12346 and only then grouped.
        QTest::newRow("percent grouped") << 123.456 << 0 << (kPercent | kThousands) << false << "12,346%";
        QTest::newRow("trim zeros") << 1.5 << 4 << kNone << true << "1.5";
        // When all decimals are zeros the point goes as well: "2.000" becomes "2".
        QTest::newRow("trim all zeros") << 2.0 << 3 << kNone << true << "2";
        // Only zeros after the point are trimmed: "1,000.00" becomes "1,000" and not "1".
        QTest::newRow("trim keeps integer zeros") << 1000.0 << 2 << kThousands << true << "1,000";
        // The decimals argument, 3, decides and not the 2 in the low bits of the flags, which
        // would give "1.23".
        QTest::newRow("decimals in low bits ignored")
            << 1.23456 << 3 << CFormatNumberFlags::fromInt(tavvik::FNF_THOUSANDS | 2) << false << "1.235";
        QTest::newRow("2^31") << 2147483648.0 << 0 << kThousands << false << "2,147,483,648";
        QTest::newRow("3e9 plain") << 3e9 << 2 << kNone << false << "3000000000.00";
        QTest::newRow("-3e9 grouped") << -3e9 << 0 << kThousands << false << "-3,000,000,000";
        QTest::newRow("llong range") << 9.0e18 << 0 << kThousands << false << "9,000,000,000,000,000,000";
        // Too large for a qlonglong, so the digits can't come from a cast to an integer.
        QTest::newRow("beyond llong") << 1e20 << 0 << kNone << false << "100000000000000000000";
        // This value needs all 16 digits; with 15 significant digits it would end in 990.
        QTest::newRow("2^53 + 2") << 9007199254740994.0 << 0 << kNone << false << "9007199254740994";
    }
    void doubles()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(CFormatNumberFlags, flags);
        QFETCH(bool, trim);
        QFETCH(QString, expected);
        QCOMPARE(formatDoubleNumber(value, decimals, flags, trim, kInvalid), expected);
    }

    void invalidValues_data()
    {
        // The column is long double because the last row lies outside the range of double.
        QTest::addColumn<long double>("value");
        QTest::newRow("NaN") << std::numeric_limits<long double>::quiet_NaN();
        QTest::newRow("+inf") << std::numeric_limits<long double>::infinity();
        QTest::newRow("-inf") << -std::numeric_limits<long double>::infinity();
        // DBL_MAX itself counts as no value, with either sign. largestShowableValue() checks that
        // the next smaller double is still shown.
        QTest::newRow("DBL_MAX sentinel") << static_cast<long double>(DBL_MAX);
        QTest::newRow("-DBL_MAX") << -static_cast<long double>(DBL_MAX);
        // Where long double is no wider than double, the product would be infinity and only repeat
        // the row above.
        if (std::numeric_limits<long double>::max() > DBL_MAX)
            QTest::newRow("beyond double") << static_cast<long double>(DBL_MAX) * 4;
    }
    void invalidValues()
    {
        QFETCH(long double, value);
        // The replacement text must come back unchanged, without separators or "%", whatever the
        // flags are.
        for (CFormatNumberFlags flags : {kNone, kThousands, kPercent}) {
            QCOMPARE(formatDoubleNumber(value, 2, flags, false, kInvalid), kInvalid);
            QCOMPARE(formatDoubleNumberSpace(value, 2, flags, false, kInvalid), kInvalid);
        }
        QCOMPARE(formatDoubleNumber(value, 2, kNone, false, QString()), QString());
    }

    void largestShowableValue()
    {
        // The double just below DBL_MAX, about 1.797e308, has 309 digits before the point. They
        // must all be written out, and the parser has to read such a long text without calling it
        // an overflow.
        const double below = std::nextafter(DBL_MAX, 0.0);
        const QString text = formatDoubleNumber(below, 0, kNone, false, kInvalid);
        QCOMPARE(text.size(), 309);
        bool ok = true;
        QCOMPARE(parseDoubleNumber(text, ok), below);
        QVERIFY(ok);
    }

    // The line edit relies on this: the grouped editing text minus "," and
    // " " is the plain number.
    void spaceFormRemovesToPlain_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<CFormatNumberFlags>("flags");
        const double values[] = {0, 1, -1, 12.5, -123456.789, 2147483647, 3e9, -9.87654321e15, 1e20};
        // 9 values, 3 numbers of decimals and 4 flag sets make 108 rows. The flags are part of the
        // row name, in hexadecimal, to tell the rows apart.
        for (double v : values)
            for (int d : {0, 2, 5})
                for (CFormatNumberFlags f : {kThousands, kGroup4, kThousands | kPercent, kGroup4 | kPercent})
                    QTest::newRow(qPrintable(QStringLiteral("%1 d%2 f%3").arg(v).arg(d).arg(f.toInt(), 0, 16)))
                        << v << d << f;
    }
    void spaceFormRemovesToPlain()
    {
        QFETCH(double, value);
        QFETCH(int, decimals);
        QFETCH(CFormatNumberFlags, flags);
        const QString grouped = formatDoubleNumberSpace(value, decimals, flags, false, kInvalid);
        // The right side is formatted without flags, so the percent flag must not scale the value:
        // 12.5 with two decimals stays 12.50 and does not become 1250.00.
        QCOMPARE(plain(grouped), formatDoubleNumber(value, decimals, kNone, false, kInvalid));
        QVERIFY(!grouped.contains(QLatin1Char('%')));
    }

    void spaceFormGroups()
    {
        // Groups are counted from the right, so the short one comes first, after the minus.
        QCOMPARE(formatDoubleNumberSpace(-1234567, 0, kGroup4, false, kInvalid), QStringLiteral("-123 4567"));
        QCOMPARE(formatDoubleNumberSpace(INT_MAX, 0, kThousands, false, kInvalid), QStringLiteral("2,147,483,647"));
        QCOMPARE(formatDoubleNumberSpace(1234.5, 2, kNone, false, kInvalid), QStringLiteral("1234.50"));
    }

    void parse_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<double>("expected");

        QTest::newRow("int") << "42" << true << 42.0;
        QTest::newRow("negative") << "-42.5" << true << -42.5;
        QTest::newRow("plus") << "+7" << true << 7.0;
        QTest::newRow("spaces around") << "  3.25 " << true << 3.25;
        QTest::newRow("thousands") << "1,234,567.5" << true << 1234567.5;
        QTest::newRow("negative thousands") << "-123,456" << true << -123456.0;
        QTest::newRow("group4") << "1234 5678.25" << true << 12345678.25;
        // The sign divides by 100, the reverse of what the formatter does: 12.5% is 0.125. A space
        // before the sign is accepted in the next row.
        QTest::newRow("percent") << "12.5%" << true << 0.125;
        QTest::newRow("percent grouped, space") << "-1,234 %" << true << -12.34;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("exponent") << "1e3" << true << 1000.0;
        QTest::newRow("3e9") << "3,000,000,000" << true << 3e9;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << "   " << false << 0.0;
        QTest::newRow("percent only") << "%" << false << 0.0;
        QTest::newRow("word") << "abc" << false << 0.0;
        QTest::newRow("invalid text") << "非法值" << false << 0.0;
        QTest::newRow("no-value dash") << "-" << false << 0.0;
        QTest::newRow("two signs") << "+-1" << false << 0.0;
        // A separator needs digits on both sides and is allowed only before the decimal point, as
        // this row and the two below it show.
        QTest::newRow("separator at start") << ",123" << false << 0.0;
        QTest::newRow("separator at end") << "123," << false << 0.0;
        QTest::newRow("separator in fraction") << "1.234,5" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("trailing garbage") << "12abc" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        // A number too large for a double is refused and gives 0, not infinity.
        QTest::newRow("overflow") << "1e999" << false << 0.0;
        // These are Unicode digits, but only ASCII ones count, so a test such as QChar::isDigit()
        // would accept too much.
        QTest::newRow("full-width digits") << "１２" << false << 0.0;
    }
    void parse()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(double, expected);
        // Has to start as true: the parser clears it on failure but does not set it on success.
        bool ok = true;
        const double value = parseDoubleNumber(text, ok);
        QCOMPARE(ok, isNumber);
        // A refused text must also return 0, the expected value in those rows.
        QCOMPARE(value, expected);
    }

    // The number is still returned, but ok stays false. One flag can therefore be passed through
    // several calls and ends up true only if none of them failed.
    void parseLeavesFalseFalse()
    {
        bool ok = false;
        QCOMPARE(parseDoubleNumber(QStringLiteral("12"), ok), 12.0);
        QVERIFY(!ok);
    }

    // What the formatter writes, the parser reads back.
    void formatThenParse_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<CFormatNumberFlags>("flags");
        // Each value has at most four decimals, so the six decimals used below lose nothing, and
        // percent only moves the point.
        for (double v : {0.0, 1.25, -98765.4321, 3e9, -2147483648.0})
            for (CFormatNumberFlags f : {kNone, kThousands, kGroup4, kPercent, kPercent | kThousands})
                QTest::newRow(qPrintable(QStringLiteral("%1 f%2").arg(v).arg(f.toInt(), 0, 16))) << v << f;
    }
    void formatThenParse()
    {
        QFETCH(double, value);
        QFETCH(CFormatNumberFlags, flags);
        bool ok = true;
        const QString text = formatDoubleNumber(value, 6, flags, false, kInvalid);
        // The tolerance grows with the value, about 0.0001 for -98765.4321, but never falls below
        // 1e-9. Without that lower bound it would be 0 for the value 0, and the strict comparison
        // could not hold.
        QVERIFY2(qAbs(parseDoubleNumber(text, ok) - value) < 1e-9 * qMax(1.0, qAbs(value)), qPrintable(text));
        QVERIFY(ok);
    }

    // Two numbers are on the same level when they have equally many digits, so the pairs sit on
    // both sides of each change, such as 9 and 10.
    void maxSameLevel_data()
    {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("0 and 9") << 0 << 9 << true;
        QTest::newRow("9 and 10") << 9 << 10 << false;
        QTest::newRow("10 and 99") << 10 << 99 << true;
        QTest::newRow("99 and 100") << 99 << 100 << false;
        QTest::newRow("100 and 999") << 100 << 999 << true;
        QTest::newRow("999 and 1000") << 999 << 1000 << false;
        QTest::newRow("999999999 and 1000000000") << 999999999 << 1000000000 << false;
        // The highest number with ten digits does not fit into an int, so INT_MAX stands for that
        // level.
        QTest::newRow("1000000000 and INT_MAX") << 1000000000 << INT_MAX << true;
        QTest::newRow("sign ignored") << -55 << 55 << true;
        // The magnitude of INT_MIN, 2147483648, is not an int either, so the sign can't be dropped
        // by simply negating the value.
        QTest::newRow("INT_MIN has ten digits") << INT_MIN << INT_MAX << true;
    }
    void maxSameLevel()
    {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(bool, same);
        QCOMPARE(getMaxSameLevel(a) == getMaxSameLevel(b), same);
    }

    void maxSameLevelHasTheSameDigitCount()
    {
        // Runs through 0, 1, 4, 13, 40, 121 and so on, which reaches every digit count up to ten.
        // The counter has 64 bits because the last step goes past INT_MAX before the loop ends.
        for (qint64 n = 0; n <= INT_MAX; n = n * 3 + 1) {
            const int v = static_cast<int>(n);
            QCOMPARE(QString::number(getMaxSameLevel(v)).size(), QString::number(v).size());
            // The negative value is compared with the digits of the positive one, so a minus in
            // the result would make it one character too long.
            QCOMPARE(QString::number(getMaxSameLevel(-v)).size(), QString::number(v).size());
        }
        QCOMPARE(getMaxSameLevel(0), 9);
        // Five digits give the largest five-digit number; 0 counts as one digit and gives 9.
        QCOMPARE(getMaxSameLevel(12345), 99999);
        QCOMPARE(getMaxSameLevel(INT_MAX), INT_MAX);
    }
};

// Qt Core is enough here, so the test runs without a GUI application.
VANTREL_TEST_GUILESS_MAIN(TestNumberFormat)
#include "tst_NumberFormat.moc"
