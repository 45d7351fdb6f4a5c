/*
 * Checks the demo instrument list as a whole and then its lookups. The first test walks all 100000
 * entries for the form of code, name and price and uses sets to prove that none repeats. The
 * others look up known entries by code and by index, including a code that does not exist and
 * indices outside the list.
 */
#include <QRegularExpression>
#include <QSet>

#include "DemoInstruments.h"
#include "VantrelTest.h"

// The one instrument list of the gallery: what every page shows must read
// as a market would list it.
class TestDemoInstruments : public QObject
{
    Q_OBJECT

private slots:
    void codesAreSixDigitsAndNamesAreTheirOwn()
    {
        const QVector<Demo::Instrument>& list = Demo::instruments();
        QCOMPARE(list.size(), 100000);
        const QRegularExpression sixDigits(QStringLiteral("^[0-9]{6}$"));
        QSet<QString> codes, names;
        for (const Demo::Instrument& instrument : list) {
            // The offending code is printed on failure, since the loop gives no other hint which
            // of the 100000 entries broke the rule.
            QVERIFY2(sixDigits.match(instrument.code).hasMatch(), qPrintable(instrument.code));
            QVERIFY2(!instrument.name.contains(QRegularExpression(QStringLiteral("[0-9]"))), qPrintable(instrument.name));
            // No word twice over, as in "银行银行".
            for (int i = 0; i + 4 <= instrument.name.size(); i += 2)
                QVERIFY2(instrument.name.mid(i, 2) != instrument.name.mid(i + 2, 2), qPrintable(instrument.name));
            QVERIFY(instrument.close >= 1.0 && instrument.close < 2000.0);
            codes.insert(instrument.code);
            names.insert(instrument.name);
        }
        // A set drops duplicates, so equal sizes mean that no code, and below no name, occurs
        // twice.
        QCOMPARE(codes.size(), list.size());
        QCOMPARE(names.size(), list.size());
    }

    void wellKnownInstrumentsKeepOnePrice_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<double>("close");
        QTest::newRow("招商银行") << QStringLiteral("600036") << QStringLiteral("招商银行") << 35.12;
        QTest::newRow("贵州茅台") << QStringLiteral("600519") << QStringLiteral("贵州茅台") << 1688.00;
        QTest::newRow("平安银行") << QStringLiteral("000001") << QStringLiteral("平安银行") << 10.42;
    }
    void wellKnownInstrumentsKeepOnePrice()
    {
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(double, close);
        const Demo::Instrument* instrument = Demo::instrumentByCode(code);
        QVERIFY(instrument);
        QCOMPARE(instrument->name, name);
        QCOMPARE(instrument->close, close);
        // Seven digits can match no six-digit code, so the lookup must return null.
        QVERIFY(!Demo::instrumentByCode(QStringLiteral("1000000")));
    }

    void indicesWrapAround()
    {
        // Valid indices are 0 to 99999: 100000 comes round to 0, and -1 to the last entry.
        QCOMPARE(Demo::instrument(100000).code, Demo::instrument(0).code);
        QCOMPARE(Demo::instrument(-1).code, Demo::instruments().last().code);
    }
};

VANTREL_TEST_GUILESS_MAIN(TestDemoInstruments)
#include "tst_DemoInstruments.moc"
