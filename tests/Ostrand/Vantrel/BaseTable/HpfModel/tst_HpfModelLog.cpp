// VANTREL_TSAN_SAFE: no threads; log lines through an in-memory appender.
#include <regex>

#include <log4cxx/level.h>
#include <log4cxx/logger.h>

#include "CLogCenter.h"
#include "CMemoryAppender.h"
#include "HpfTestRows.h"
#include "VantrelTest.h"

using namespace HpfTest;

// Drives a CModel through adds, a sort, an update and a removal, and checks what reaches the
// "KDDbgFile" logger: first whether anything is written, then the exact text and order of the
// lines.
class TestHpfModelLog : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each data row too, so the reset falls between rows that set switch
    // 911 differently.
    void cleanup() { tavvik::CLogCenter::resetAll(); }

    // A line only when the model's detail flag, switch 911 and "KDDbgFile"
    // at DEBUG all agree.
    void switchesMustAgree_data()
    {
        QTest::addColumn<bool>("detail");
        QTest::addColumn<bool>("fileSwitch");
        QTest::addColumn<bool>("debugLevel");
        QTest::addColumn<bool>("expectLines");
        QTest::newRow("all on") << true << true << true << true;
        // This row and the next two each turn off one condition, so a stray line points to the
        // condition that was ignored.
        QTest::newRow("detail off") << false << true << true << false;
        QTest::newRow("switch off") << true << false << true << false;
        QTest::newRow("logger at INFO") << true << true << false << false;
    }
    void switchesMustAgree()
    {
        QFETCH(bool, detail);
        QFETCH(bool, fileSwitch);
        QFETCH(bool, debugLevel);
        QFETCH(bool, expectLines);
        VantrelTest::CLogCapture capture("KDDbgFile");
        // INFO drops DEBUG events; it is set before the model does any work.
        if (!debugLevel)
            log4cxx::Logger::getLogger("KDDbgFile")->setLevel(log4cxx::Level::getInfo());
        tavvik::CLogCenter::setFileLogEnabled(911, fileSwitch);
        CModel model;
        model.setLogDetail(detail);
        for (int i = 0; i < 20; ++i)
            model.addData(row(QStringLiteral("k%1").arg(i), i));
        // k3 is among k0 to k19, so the removal finds a row.
        model.sortByColumnID(COL_INT, 0);
        model.removeDataByKey("k3");
        QCOMPARE(!capture.lines().empty(), expectLines);
    }

    void lineShapes()
    {
        VantrelTest::CLogCapture capture("KDDbgFile");
        tavvik::CLogCenter::setFileLogEnabled(911, true);
        CModel model;
        model.setLogDetail(true);
        model.addData(row("a", 1));
        // Order 1 is descending, so b (2) goes in at index 0, ahead of a (1).
        model.sortByColumnID(COL_INT, 1);
        model.addData(row("b", 2));
        // The logged index is the one before the move: a is still at 1, then its new value 3 takes
        // it ahead of b, which is why b is removed from index 1.
        model.updateData(row("a", 3));
        model.removeDataByKey("b");
        const std::vector<std::string> lines = capture.lines();
        const std::string address = R"(\[dbg_id=911\] \[Model\] \[0x[0-9a-f]+\] )";
        // An add writes one line per list, hence the repeated first pattern. Sizes are taken
        // before the change: 1 when b is inserted, 2 when it is removed.
        const std::vector<std::string> patterns = {
            address + R"(\[ADD\] key = a, seq = 0 : append\.)",
            address + R"(\[ADD\] key = a, seq = 0 : append\.)",
            address + R"(sort col id = 0, order = 1\.)",
            address + R"(\[ADD\] key = b, seq = 1 : idx_insert = 0, size = 1, insert with order\.)",
            address + R"(\[ADD\] key = b, seq = 1 : idxAll_insert = 0, all_size = 1, insert with order\.)",
            address + R"(\[UPDATE\] key = a, seq = 0 : <all pass> idxAll = 1, all_size = 2, <pass> idx = 1, size = 2)",
            address + R"(\[REMOVE\] key = b, seq = 1 : <all pass> idxAll = 1, all_size = 2, <pass> idx = 1, size = 2)",
        };
        // A mismatch returns here, which keeps the indexing of patterns below in range.
        QCOMPARE(lines.size(), patterns.size());
        for (size_t i = 0; i < lines.size(); ++i)
            QVERIFY2(std::regex_match(lines[i], std::regex(patterns[i])), lines[i].c_str());
    }
};

VANTREL_TEST_GUILESS_MAIN(TestHpfModelLog)
#include "tst_HpfModelLog.moc"
