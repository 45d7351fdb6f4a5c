// VANTREL_TSAN_SAFE: std threads only; the QStrings are built before the
// threads start and only read in them.
#include <atomic>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Pinyin.h"
#include "VantrelTest.h"

using namespace Quennet;

namespace {

// Gives the mask bit for one initial, with a as bit 0, so bit('h') is 1 << 7. The letter must be
// lower case, since a capital would make the shift count negative.
unsigned int bit(char letter)
{
    return 1u << (letter - 'a');
}

// A text with one supplementary-plane character (U+20000 reads he).
QString withSupplementary(const QString& before, char32_t cp, const QString& after)
{
    // fromUcs4 counts code points, so a length of 1 takes the whole character. Above U+FFFF it
    // becomes two UTF-16 units: 0x20000 adds 0xD840 and 0xDC00, and the string grows by two.
    return before + QString::fromUcs4(&cp, 1) + after;
}

// The rule written out plainly: at some start every keyword code point
// matches the text's code point at the same offset.
bool referenceIsIn(const QString& text, const QString& keyword)
{
    // Both strings are widened to code points first, so an offset counts characters and a
    // surrogate pair fills one position, not two.
    const QVector<uint> t = text.toUcs4();
    const QVector<uint> k = keyword.toUcs4();
    auto matches = [](uint tc, uint kc) {
        // Only ASCII letters in the keyword are matched loosely; any other keyword character goes
        // to the plain equality below. Full-width letters are not folded here although match_data
        // expects them to match, so the random alphabets in agreesWithThePlainRule must stay free
        // of them.
        if ((kc >= 'A' && kc <= 'Z') || (kc >= 'a' && kc <= 'z')) {
            const uint lower = kc | 0x20;
            // A letter in the text is compared without case and never by reading. Setting 0x20
            // turns 'Z' (0x5A) into 'z' (0x7A).
            if ((tc >= 'A' && tc <= 'Z') || (tc >= 'a' && tc <= 'z'))
                return (tc | 0x20) == lower;
            // The keyword letter picks one bit of the character's mask. For 行, whose mask holds x
            // and h, the key 'H' tests bit 7 and matches, while 'B' tests bit 1 and does not.
            return ((pinyinInitials(tc) >> (lower - 'a')) & 1u) != 0;
        }
        return tc == kc;
    };
    // The bound keeps t[start + j] inside the text, and a keyword longer than the text never
    // enters the loop. An empty keyword enters once even for an empty text (0 + 0 <= 0), leaves j
    // at 0 and so counts as found.
    for (int start = 0; start + k.size() <= t.size(); ++start) {
        int j = 0;
        while (j < k.size() && matches(t[start + j], k[j]))
            ++j;
        if (j == k.size())
            return true;
    }
    return false;
}

} // namespace

// Checks the lookup of initials and the search built on it in three ways: fixed rows, random
// comparison with referenceIsIn, and repeated calls from several threads. Qt Test runs each
// private slot, and a slot ending in _data supplies the rows for the slot of the same name.
class TestPinyin : public QObject
{
    Q_OBJECT

private slots:
    void initials_data()
    {
        QTest::addColumn<uint>("codePoint");
        QTest::addColumn<uint>("mask");
        QTest::newRow("中 zhong") << 0x4E2Du << bit('z');
        QTest::newRow("国 guo") << 0x56FDu << bit('g');
        QTest::newRow("银 yin") << 0x94F6u << bit('y');
        // The mask has one bit per distinct first letter, not per reading: hang and heng share h,
        // so three readings give two bits.
        QTest::newRow("行 xing, hang, heng") << 0x884Cu << (bit('x') | bit('h'));
        QTest::newRow("长 chang, zhang") << 0x957Fu << (bit('c') | bit('z'));
        QTest::newRow("城 cheng") << 0x57CEu << bit('c');
        QTest::newRow("重 zhong, chong, tong") << 0x91CDu << (bit('z') | bit('c') | bit('t'));
        QTest::newRow("一 yi") << 0x4E00u << bit('y');
        QTest::newRow("㐀 qiu (ext A)") << 0x3400u << bit('q');
        QTest::newRow("compatibility U+F900 = 豈 qi, kai") << 0xF900u << (bit('q') | bit('k'));
        QTest::newRow("U+20000 he (ext B)") << 0x20000u << bit('h');
        // ASCII letters have no initials of their own. The search therefore has to compare them
        // directly, as the reference rule does.
        QTest::newRow("ASCII A") << uint('A') << 0u;
        QTest::newRow("digit") << uint('7') << 0u;
        QTest::newRow("ideographic comma") << 0x3001u << 0u;
        QTest::newRow("hiragana") << 0x3042u << 0u;
        QTest::newRow("unassigned after the block") << 0x9FFFu << 0u;
        // One past the last code point, 0x10FFFF. Values outside Unicode must yield an empty mask
        // like any character without a reading.
        QTest::newRow("beyond Unicode") << 0x110000u << 0u;
        QTest::newRow("max") << 0xFFFFFFFFu << 0u;
    }
    void initials()
    {
        QFETCH(uint, codePoint);
        QFETCH(uint, mask);
        QCOMPARE(pinyinInitials(codePoint), mask);
    }

    void everyMaskIsLetters()
    {
        // Only the 26 letter bits, over the whole BMP and the CJK planes.
        int withReading = 0;
        // The bound takes in planes 0 to 3, surrogates and unassigned code points included, so the
        // lookup has to cope with every value in that range.
        for (char32_t cp = 0; cp < 0x40000; ++cp) {
            const unsigned int m = pinyinInitials(cp);
            // 0x3FFFFFF is the low 26 bits, a to z. A stray higher bit fails the test and prints
            // the code point in hex.
            QVERIFY2((m & ~0x3FFFFFFu) == 0, qPrintable(QString::number(cp, 16)));
            withReading += m != 0;
        }
        // Unihan 15 gives readings to about 42 000 characters.
        QVERIFY(withReading > 40000);
        QVERIFY(pinyinInitials(0x20000) != 0); // a supplementary character has one
    }

    void match_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("expected");

        const QString bank = QStringLiteral("中国银行");
        QTest::newRow("ZGYH (hang)") << bank << "ZGYH" << true;
        QTest::newRow("ZGYX (xing)") << bank << "ZGYX" << true;
        QTest::newRow("lower case") << bank << "zgyh" << true;
        QTest::newRow("mixed case") << bank << "zGyH" << true;
        QTest::newRow("prefix ZG") << bank << "ZG" << true;
        QTest::newRow("inner GY") << bank << "GY" << true;
        QTest::newRow("suffix YH") << bank << "YH" << true;
        // 中 gives z and 银 gives y, but 国 stands between them with only g. Skipping a character is
        // not allowed.
        QTest::newRow("ZY is not contiguous") << bank << "ZY" << false;
        QTest::newRow("wrong letter") << bank << "ZGYB" << false;
        QTest::newRow("longer than text") << bank << "ZGYHA" << false;
        // 长 carries c and z while 城 carries only c. So CC and ZC match, and CZ fails on its second
        // letter.
        QTest::newRow("长城 CC") << "长城" << "CC" << true;
        QTest::newRow("长城 ZC") << "长城" << "ZC" << true;
        QTest::newRow("长城 CZ") << "长城" << "CZ" << false;
        QTest::newRow("empty keyword") << bank << "" << true;
        QTest::newRow("empty keyword, empty text") << "" << "" << true;
        QTest::newRow("empty text") << "" << "A" << false;
        QTest::newRow("ASCII in text") << "*ST康美" << "STKM" << true;
        QTest::newRow("ASCII case-insensitive") << "*st康美" << "STK" << true;
        QTest::newRow("non-letter keyword char matches itself") << "*ST康美" << "*S" << true;
        QTest::newRow("digits match themselves") << "国债1905" << "GZ19" << true;
        QTest::newRow("digit mismatch") << "国债1905" << "GZ2" << false;
        QTest::newRow("letter does not match a digit") << "A1" << "AA" << false;
        QTest::newRow("Chinese keyword as itself") << bank << "国银" << true;
        QTest::newRow("Chinese keyword mixed") << bank << "国YH" << true;
        // At offset 0 国 is not 中. At offset 1 the characters 国, 银 and 行 fit, but nothing is left
        // in the text for the X.
        QTest::newRow("Chinese keyword no pinyin") << bank << "国Y行X" << false;
        QTest::newRow("letter does not match punctuation") << "中，国" << "ZG" << false;
        QTest::newRow("full-width letters in text") << "ＳＴ中" << "stz" << true;
        QTest::newRow("full-width keyword") << "中国" << "ＺＧ" << true;
        // The first 中 takes the Z and then fails on G, so the search must try again from the
        // second 中 instead of skipping past it.
        QTest::newRow("repeated start") << "中中国" << "ZG" << true;
        QTest::newRow("overlapping restart") << "aab" << "ab" << true;
        QTest::newRow("kana has no initials") << "あい" << "A" << false;
        // U+20000 reads he; it is one character, two code units.
        QTest::newRow("surrogate pair matches by initials")
            << withSupplementary("中", 0x20000, "国") << "ZHG" << true;
        // If the two halves of the pair were counted separately, the second H could find a partner
        // here. The expected false pins the pair to one position.
        QTest::newRow("surrogate pair is one character")
            << withSupplementary("中", 0x20000, "国") << "ZHHG" << false;
        QTest::newRow("keyword after surrogate pair")
            << withSupplementary("", 0x20000, "国") << "G" << true;
        QTest::newRow("supplementary keyword char as itself")
            << withSupplementary("中", 0x20000, "国") << withSupplementary("", 0x20000, "G") << true;
        // The high surrogate has no low half after it, so decoding must not swallow the 国 that
        // follows.
        QTest::newRow("lone high surrogate in text") << QString(QChar(0xD840)) + "国" << "G" << true;
        QTest::newRow("lone surrogate matches only itself") << QString(QChar(0xD840)) << "A" << false;
    }
    void match()
    {
        QFETCH(QString, text);
        QFETCH(QString, keyword);
        QFETCH(bool, expected);
        QCOMPARE(isInByPy(text, keyword), expected);
        // The UTF-8 overload gives the same answers (lone surrogates have no
        // UTF-8 form; both turn into replacement characters).
        QCOMPARE(isInByPy(text.toStdString(), keyword.toStdString()), expected);
    }

    // Keywords beyond 64 characters take the plain search instead of the
    // bit-parallel one.
    void longKeywords_data()
    {
        QTest::addColumn<int>("length");
        // 63 and 64 lie within the limit and 65 is the first length beyond it, so both search
        // paths are tried right at the switch.
        for (int n : {63, 64, 65, 100})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void longKeywords()
    {
        QFETCH(int, length);
        const QString bank = QStringLiteral("中国银行");
        const QString letters = QStringLiteral("ZGYX");
        // The two leading characters make the match begin at offset 2, so a search that only looks
        // at the start of the text would fail.
        QString text = QStringLiteral("前缀");
        QString keyword;
        for (int i = 0; i < length; ++i) {
            text += bank[i % 4];
            keyword += letters[i % 4];
        }
        QVERIFY(isInByPy(text, keyword));
        QVERIFY(isInByPy(text.toStdString(), keyword.toStdString()));
        // None of the four repeated characters has a reading in q. The keyword now differs from
        // the text at its last letter alone, so the search must compare the full length to reject
        // it.
        keyword[length - 1] = QLatin1Char('Q');
        QVERIFY(!isInByPy(text, keyword));
        // Lengthening both strings moves the wrong letter away from the end and takes the
        // 64-character case over the limit to 65.
        QVERIFY(!isInByPy(text + QStringLiteral("中"), keyword + QStringLiteral("Z")));
    }

    // Random texts and keywords over a small alphabet (polyphones, letters,
    // digits, a supplementary character) agree with the plain rule.
    void agreesWithThePlainRule()
    {
        const QString alphabet = QStringLiteral("中国银行长城重aZ1*") + withSupplementary("", 0x20000, "");
        const QString keyLetters = QStringLiteral("ZGYXHCTAz1*银");
        std::mt19937 rng(7);
        // The fixed seed and the plain use of % give the same sequence on every run, so a failing
        // pair can be reproduced.
        for (int round = 0; round < 20000; ++round) {
            QString text;
            // Texts have 0 to 8 characters and keywords 0 to 4, so empty strings and keywords
            // longer than the text turn up among the rounds.
            for (int n = int(rng() % 9); n > 0; --n) {
                // The alphabet has 13 UTF-16 units, the last being the low half of the pair.
                // Taking one off the bound keeps i within 0 to 11, and index 11, the high half,
                // copies both units. The supplementary character must stay at the end for this to
                // hold.
                const int i = int(rng() % (alphabet.size() - 1));
                text += alphabet.at(i).isHighSurrogate() ? alphabet.mid(i, 2) : alphabet.mid(i, 1);
                if (alphabet.at(i).isLowSurrogate())
                    text.chop(1);
            }
            QString keyword;
            for (int n = int(rng() % 5); n > 0; --n)
                keyword += keyLetters.at(int(rng() % keyLetters.size()));
            const bool expected = referenceIsIn(text, keyword);
            if (isInByPy(text, keyword) != expected || isInByPy(text.toStdString(), keyword.toStdString()) != expected)
                QFAIL(qPrintable(QStringLiteral("\"%1\" / \"%2\"").arg(text, keyword)));
        }
    }

    void malformedUtf8()
    {
        const std::string bank = QStringLiteral("中国银行").toStdString();
        QVERIFY(isInByPy(std::string("\xFF") + bank, "ZG"));
        // These characters take three bytes each, so substr(0, 4) is 中 plus the lead byte of 国.
        // The 0x80 continues that sequence, and the next lead byte cuts it short; decoding must
        // pick up again there.
        QVERIFY(isInByPy(bank.substr(0, 4) + "\x80" + bank.substr(3), "YH")); // broken 国, then 国银行
        QVERIFY(!isInByPy(std::string("\xE4\xB8"), "Z"));                     // truncated 中
        // 0xC0 0xAF spells 0x2F in two bytes where one is enough. It must not be read as a slash,
        // and the next check shows that it is searched as a replacement character.
        QVERIFY(!isInByPy(std::string("\xC0\xAF"), "/"));                     // overlong '/'
        QVERIFY(isInByPy(std::string("\xC0\xAF"), "\xEF\xBF\xBD"));           // reads as U+FFFD
    }

    void rawDataStringsAreReadInPlace()
    {
        // fromRawData does not copy, so the array has to outlive the string; static storage
        // ensures that.
        static const QChar chars[] = {QChar(0x4E2D), QChar(0x56FD)};
        const QString text = QString::fromRawData(chars, 2);
        QVERIFY(isInByPy(text, QStringLiteral("ZG")));
        QCOMPARE(text.constData(), chars); // not detached or copied
    }

    void concurrentCallsAgree()
    {
        const QString texts[] = {QStringLiteral("中国银行"), QStringLiteral("长城汽车"), QStringLiteral("*ST康美"),
                                 QStringLiteral("平安银行"), withSupplementary("中", 0x20000, "国")};
        const QString keywords[] = {QStringLiteral("ZGYH"), QStringLiteral("CC"), QStringLiteral("ZC"),
                                    QStringLiteral("YH"), QStringLiteral("ZY"), QStringLiteral("ZHG")};
        const std::string bank = QStringLiteral("中国银行").toStdString();
        bool expected[5][6];
        // The expected answers are computed on this thread before any other starts, so the threads
        // are held against single-threaded results.
        for (int t = 0; t < 5; ++t)
            for (int k = 0; k < 6; ++k)
                expected[t][k] = isInByPy(texts[t], keywords[k]);

        constexpr int threadCount = 8;
        std::atomic<int> mismatches{0};
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int i = 0; i < threadCount; ++i) {
            threads.emplace_back([&, i] {
                // Early threads wait here until all eight exist, so that their calls really
                // overlap.
                while (!go.load())
                    std::this_thread::yield();
                for (int round = 0; round < 2000; ++round) {
                    // Adding i makes neighbouring threads begin with different texts: thread 3
                    // starts at texts[3] and wraps to texts[0] two steps later.
                    for (int t = 0; t < 5; ++t)
                        for (int k = 0; k < 6; ++k)
                            if (isInByPy(texts[(t + i) % 5], keywords[k]) != expected[(t + i) % 5][k])
                                ++mismatches;
                    if (!isInByPy(bank, "ZGYX"))
                        ++mismatches;
                }
            });
        }
        go = true;
        // The threads hold references to local variables, so they must be joined before the count
        // is read and before the function ends.
        for (auto& t : threads)
            t.join();
        QCOMPARE(mismatches.load(), 0);
        // Agreement alone would also hold if every answer were wrong in the same way, so four
        // known answers are checked as well.
        QVERIFY(expected[0][0] && expected[1][1] && expected[1][2] && !expected[0][4]);
    }
};

VANTREL_TEST_GUILESS_MAIN(TestPinyin)
#include "tst_Pinyin.moc"
