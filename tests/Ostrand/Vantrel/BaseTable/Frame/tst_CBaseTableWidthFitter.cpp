// VANTREL_TSAN_SAFE: plain arithmetic, no Qt threading.
#include "CBaseTableWidthFitter_p.h"
#include "VantrelTest.h"

using UW::CBaseTableWidthFitter;

class TestBaseTableWidthFitter : public QObject
{
    Q_OBJECT

private slots:
    void appliedWidth_data()
    {
        QTest::addColumn<int>("fitted");
        QTest::addColumn<bool>("visibleRowsOnly");
        QTest::addColumn<int>("width");
        QTest::newRow("all rows, narrow") << 80 << false << 80;
        QTest::newRow("all rows, wide") << 900 << false << 900;
        QTest::newRow("visible rows, narrow") << 80 << true << 80;
        QTest::newRow("visible rows, at the cap") << 300 << true << 300;
        QTest::newRow("visible rows, just above") << 301 << true << 300;
        QTest::newRow("visible rows, wide") << 900 << true << 300;
        QTest::newRow("zero") << 0 << true << 0;
        QTest::newRow("negative stays") << -5 << false << -5;
    }

    void appliedWidth()
    {
        QFETCH(int, fitted);
        QFETCH(bool, visibleRowsOnly);
        QFETCH(int, width);
        QCOMPARE(CBaseTableWidthFitter::appliedWidth(fitted, visibleRowsOnly), width);
    }

    void presses_data()
    {
        QTest::addColumn<bool>("revert");
        QTest::addColumn<QString>("answers");  // f fits, r restores, per press
        QTest::newRow("reverting table") << true << "frfrf";
        QTest::newRow("table that does not revert") << false << "fffff";
    }

    void presses()
    {
        QFETCH(bool, revert);
        QFETCH(QString, answers);
        CBaseTableWidthFitter fitter;
        QString read;
        for (int i = 0; i < answers.size(); ++i)
            read += fitter.pressFits(revert) ? QLatin1Char('f') : QLatin1Char('r');
        QCOMPARE(read, answers);
        QCOMPARE(fitter.presses(), answers.size());
    }

    void switchingRevertKeepsCounting()
    {
        CBaseTableWidthFitter fitter;
        QVERIFY(fitter.pressFits(false));   // 1
        QVERIFY(fitter.pressFits(false));   // 2
        QVERIFY(fitter.pressFits(true));    // 3: odd
        QVERIFY(!fitter.pressFits(true));   // 4: even, restores
    }

    void snapshot()
    {
        CBaseTableWidthFitter fitter;
        QVERIFY(fitter.widths().isEmpty());
        fitter.remember(2, 80);
        fitter.remember(0, 100);
        fitter.remember(2, 90);
        QCOMPARE(fitter.widths().keys(), QList<int>({0, 2}));
        QCOMPARE(fitter.widths().value(2), 90);
        fitter.forget(0);
        fitter.forget(7);
        QCOMPARE(fitter.widths().keys(), QList<int>({2}));
        fitter.clear();
        QVERIFY(fitter.widths().isEmpty());
        // The snapshot is the fitter's own: the frame reads it by reference.
        fitter.widths().insert(5, 40);
        QCOMPARE(fitter.widths().value(5), 40);
    }
};

VANTREL_TEST_GUILESS_MAIN(TestBaseTableWidthFitter)
#include "tst_CBaseTableWidthFitter.moc"
