// VANTREL_TSAN_SAFE: no threads.
#include <QKeyEvent>

#include "TextUtils.h"
#include "VantrelTest.h"

using namespace Quennet;

// Checks the conversion of UTF-8 strings and the test for the Return keys, each with a table of
// rows. No widget is involved; key events are built by hand and passed by pointer.
class TestTextUtils : public QObject
{
    Q_OBJECT

private slots:
    void sToQsReadsUtf8_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << QByteArray() << QString();
        QTest::newRow("ASCII") << QByteArray("600000") << QStringLiteral("600000");
        QTest::newRow("Chinese") << QByteArray("\xE4\xB8\xAD\xE5\x9B\xBD") << QStringLiteral("中国");
        QTest::newRow("supplementary") << QByteArray("\xF0\xA0\x80\x80") << QString::fromUcs4(U"\U00020000", 1);
        // The explicit length of 3 matters on both sides, because without it the literal would end
        // at the NUL and only the a would be compared.
        QTest::newRow("embedded NUL kept") << QByteArray("a\0b", 3) << QString::fromLatin1("a\0b", 3);
    }
    void sToQsReadsUtf8()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QCOMPARE(sToQs(bytes.toStdString()), expected);
    }

    void keyReturn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("expected");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
        // Modifiers do not count: Enter is accepted with Shift just as with the keypad flag.
        QTest::newRow("Enter with Shift") << int(Qt::Key_Enter) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << false;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << int(Qt::NoModifier) << false;
    }
    void keyReturn()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, expected);
        const QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers));
        const QKeyEvent release(QEvent::KeyRelease, key, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(isKeyReturn(&press), expected);
        // The same key must give the same answer for press and release, so the event type plays no
        // part.
        QCOMPARE(isKeyReturn(&release), expected);
    }

    void keyReturnOfNull()
    {
        // A null event is answered with false and must not be dereferenced.
        QVERIFY(!isKeyReturn(nullptr));
    }
};

VANTREL_TEST_GUILESS_MAIN(TestTextUtils)
#include "tst_TextUtils.moc"
