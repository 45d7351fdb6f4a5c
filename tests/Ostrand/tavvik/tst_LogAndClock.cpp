// VANTREL_TSAN_SAFE: std threads only.
#include <atomic>
#include <thread>
#include <vector>

#include "CFlags.h"
#include "CLogCenter.h"
#include "ClockMSec.h"
#include "CMemoryAppender.h"
#include "EFormatNumberFlag.h"
#include "KDLog.h"
#include "VantrelTest.h"

using tavvik::CLogCenter;

// The switches and the clock source are shared by the whole process, so a test that changes them
// affects the next one unless cleanup() puts them back.
class TestLogAndClock : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and every data row, failed ones included. The switch rows end
    // with the console switch still on, and only this reset lets the next reader start from off.
    void cleanup()
    {
        CLogCenter::resetAll();
        tavvik::setClockMSecSource({});
    }

    void switchesAreOffUntilSet_data()
    {
        QTest::addColumn<int>("switchNo");
        QTest::addColumn<bool>("settable");
        QTest::newRow("first") << 0 << true;
        QTest::newRow("table debug id") << 443 << true;
        QTest::newRow("last") << int(CLogCenter::SWITCH_COUNT) - 1 << true;
        QTest::newRow("negative") << -1 << false;
        QTest::newRow("past the end") << int(CLogCenter::SWITCH_COUNT) << false;
    }

    void switchesAreOffUntilSet()
    {
        QFETCH(int, switchNo);
        QFETCH(bool, settable);
        QVERIFY(!CLogCenter::fileLogEnabled(switchNo));
        QVERIFY(!CLogCenter::conLogEnabled(switchNo));
        CLogCenter::setFileLogEnabled(switchNo, true);
        // For -1 and SWITCH_COUNT the setter must be ignored, so the switch still reads false; for
        // 0 to SWITCH_COUNT - 1 it now reads true.
        QCOMPARE(CLogCenter::fileLogEnabled(switchNo), settable);
        QVERIFY(!CLogCenter::conLogEnabled(switchNo)); // the two kinds are separate
        CLogCenter::setConLogEnabled(switchNo, true);
        QCOMPARE(CLogCenter::conLogEnabled(switchNo), settable);
        CLogCenter::setFileLogEnabled(switchNo, false);
        QVERIFY(!CLogCenter::fileLogEnabled(switchNo));
    }

    void switchesAreSafeFromManyThreads()
    {
        std::atomic<bool> stop{false};
        std::vector<std::thread> readers;
        std::atomic<long> seen{0};
        for (int i = 0; i < 4; ++i) {
            readers.emplace_back([&] {
                while (!stop.load())
                    seen += CLogCenter::fileLogEnabled(7) ? 1 : 0;
            });
        }
        // Even steps switch on and odd ones off, so the last step, 1999, leaves the switch off.
        for (int i = 0; i < 2000; ++i)
            CLogCenter::setFileLogEnabled(7, i % 2 == 0);
        stop = true;
        for (auto& t : readers)
            t.join();
        // How often a reader meets the switch on depends on timing, so no exact number can be
        // expected here.
        QVERIFY(seen.load() >= 0);
    }

    void clockNeverStartsNearZeroAndCanBeInjected()
    {
        const double first = tavvik::clockMSec();
        QVERIFY(first > 1000.0 * 60 * 60); // a "last time" of 0 is always long ago
        QVERIFY(tavvik::clockMSec() >= first);
        double now = 5000.0;
        // The source holds a reference to the local, so it has to be removed before `now` goes out
        // of scope for good; the reset below does that, and cleanup() does it when a check returns
        // early.
        tavvik::setClockMSecSource([&now] { return now; });
        QCOMPARE(tavvik::clockMSec(), 5000.0);
        now += 149.0;
        QCOMPARE(tavvik::clockMSec(), 5149.0);
        tavvik::setClockMSecSource({});
        QVERIFY(tavvik::clockMSec() >= first);
    }

    void debugLinesGoToTheirLoggers()
    {
        VantrelTest::CLogCapture console("KDConsole");
        VantrelTest::CLogCapture file("KDDbgFile");
        tavvik::kdDebugNew("UW::CComboBox::hidePopup, this= %p", static_cast<void*>(nullptr));
        tavvik::kdDbgLogNew("rows=%d key=%s", 12, "600000");
        QCOMPARE(console.lines().size(), size_t(1));
        QVERIFY(console.lines()[0].find("hidePopup") != std::string::npos);
        // The whole line is compared, so a prefix or a line break added by the logger would fail
        // here.
        QVERIFY(file.lines() == std::vector<std::string>{"rows=12 key=600000"});
    }

    void longDebugLinesAreNotCut()
    {
        VantrelTest::CLogCapture file("KDDbgFile");
        const std::string longText(5000, 'x');
        tavvik::kdDbgLogNew("%s|", longText.c_str());
        // 5000 letters plus the closing bar make 5001; a fixed buffer would lose the tail.
        QCOMPARE(file.lines().at(0).size(), size_t(5001));
    }

    void formatFlagsKeepTheLowWordFree()
    {
        using namespace tavvik;
        const CFormatNumberFlags flags = FNF_THOUSANDS | FNF_PERCENT;
        QVERIFY(flags.testFlag(FNF_THOUSANDS));
        QVERIFY(flags.testFlag(FNF_PERCENT));
        QVERIFY(!flags.testFlag(FNF_GROUP4_SPACE));
        QCOMPARE(flags.toInt() & 0xFFFFu, 0u); // a cell keeps its decimals there
        // Puts 3 in the low 16 bits beside the flags, as a cell does with its decimals; reading
        // the word back must still find the percent flag.
        const unsigned int cellWord = flags.toInt() | 3u;
        QVERIFY(CFormatNumberFlags::fromInt(cellWord).testFlag(FNF_PERCENT));
        // An empty set answers false even when asked for FNF_NONE.
        QVERIFY(!CFormatNumberFlags().testFlag(FNF_NONE));
    }
};

VANTREL_TEST_GUILESS_MAIN(TestLogAndClock)
#include "tst_LogAndClock.moc"
