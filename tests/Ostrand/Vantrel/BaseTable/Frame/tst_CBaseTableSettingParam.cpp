#include <climits>

#include "CBaseTableSettingParam.h"
#include "CLumaret.h"
#include "VantrelTest.h"

using UW::CBaseTableColumnSetting;
using UW::CBaseTableFrameSetting;
using UW::CBaseTableSettingParam;

namespace {

QString columnFields(const CBaseTableColumnSetting& c)
{
    return QStringLiteral("%1/%2/%3").arg(c.m_nColumnID).arg(c.m_nFlag).arg(c.m_nWidth);
}

QString frameFields(const CBaseTableFrameSetting& f)
{
    return QStringLiteral("%1/%2/%3/%4").arg(f.m_nRowHeight).arg(f.m_nFontSize).arg(f.m_nSortColumnID).arg(f.m_nSortOrder);
}

} // namespace

class TestBaseTableSettingParam : public QObject
{
    Q_OBJECT

private slots:
    void init() { UW::lumaret()->resetTheme(); }

    void frameDefaultsComeFromTheTheme()
    {
        UW::lumaret()->setSize(QStringLiteral("siz_standard_table_item_height"), 31);
        QFont font = *UW::lumaret()->getFont(QStringLiteral("fnt_default_normal"));
        font.setPixelSize(17);
        UW::lumaret()->setFont(QStringLiteral("fnt_default_normal"), font);
        const CBaseTableFrameSetting frame;
        QCOMPARE(frameFields(frame), QStringLiteral("31/17/-1/-1"));
        QCOMPARE(frame.toString(), QStringLiteral("31!17!-1!-1"));
        const CBaseTableColumnSetting column;
        QCOMPARE(column.toString(), QStringLiteral("-1-0-100"));
        QVERIFY(column.m_qsTitle.isEmpty());
    }

    void columnSetString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fields");
        QTest::newRow("three fields") << "5-3-80" << "5/3/80";
        QTest::newRow("zeros") << "0-0-0" << "0/0/0";
        QTest::newRow("two parts") << "5-3" << "7/1/55";
        QTest::newRow("four parts") << "5-3-80-1" << "7/1/55";
        QTest::newRow("own default text") << "-1-0-100" << "7/1/55";
        QTest::newRow("id not a number") << "x-1-80" << "7/1/55";
        QTest::newRow("width not a number") << "3-1-wide" << "7/1/55";
        QTest::newRow("empty field") << "3--80" << "7/1/55";
        QTest::newRow("int overflow") << "3-1-99999999999" << "7/1/55";
        QTest::newRow("empty") << "" << "7/1/55";
        // Only what the writer produces: ASCII digits after an optional "-".
        QTest::newRow("minus sign U+2212") << QStringLiteral("1-3-\u221280") << "7/1/55";
        QTest::newRow("plus sign") << "1-+3-80" << "7/1/55";
        QTest::newRow("leading blank") << "1-3- 80" << "7/1/55";
        QTest::newRow("trailing tab") << "1-3-80\t" << "7/1/55";
        QTest::newRow("no-break space") << QStringLiteral("1\u00a0-3-80") << "7/1/55";
        QTest::newRow("full-width digit") << QStringLiteral("\uff11-3-80") << "7/1/55";
        QTest::newRow("leading zeros") << "007-03-080" << "7/3/80";
    }

    void columnSetString()
    {
        QFETCH(QString, text);
        QFETCH(QString, fields);
        CBaseTableColumnSetting column;
        column.m_nColumnID = 7;
        column.m_nFlag = 1;
        column.m_nWidth = 55;
        column.m_qsTitle = QStringLiteral("名称");
        column.setString(text);
        QCOMPARE(columnFields(column), fields);
        QCOMPARE(column.m_qsTitle, QStringLiteral("名称"));
    }

    void frameSetString_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("fields");
        QTest::newRow("four fields") << "20!12!-1!-1" << "20/12/-1/-1";
        QTest::newRow("sorted") << "22!14!3!1" << "22/14/3/1";
        QTest::newRow("three parts") << "20!12!3" << "9/9/9/9";
        QTest::newRow("five parts") << "20!12!3!1!0" << "9/9/9/9";
        QTest::newRow("font not a number") << "20!x!-1!-1" << "9/9/9/9";
        QTest::newRow("empty field") << "20!!-1!-1" << "9/9/9/9";
        QTest::newRow("empty") << "" << "9/9/9/9";
        QTest::newRow("negative sort fields") << "20!12!-5!-1" << "20/12/-5/-1";
        QTest::newRow("minus sign U+2212") << QStringLiteral("20!12!\u22121!-1") << "9/9/9/9";
        QTest::newRow("plus sign") << "+20!12!-1!-1" << "9/9/9/9";
        QTest::newRow("blank after minus") << "20!12!- 1!-1" << "9/9/9/9";
        QTest::newRow("no-break space") << QStringLiteral("20!12\u00a0!-1!-1") << "9/9/9/9";
        QTest::newRow("lone minus") << "20!12!-!-1" << "9/9/9/9";
    }

    void frameSetString()
    {
        QFETCH(QString, text);
        QFETCH(QString, fields);
        CBaseTableFrameSetting frame;
        frame.m_nRowHeight = frame.m_nFontSize = frame.m_nSortColumnID = frame.m_nSortOrder = 9;
        frame.setString(text);
        QCOMPARE(frameFields(frame), fields);
    }

    void paramSetString_data()
    {
        // Current frame | current columns | default frame | default columns,
        // on top of a record already holding one entry in each list.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("defaultFrame");
        QTest::addColumn<QString>("defaultColumns");
        const QString d = QStringLiteral("9/9/9/9");
        QTest::newRow("empty") << "" << d << "8/1/50" << d << "8/1/50";
        QTest::newRow("one part") << "20!12!-1!-1" << d << "8/1/50" << d << "8/1/50";
        QTest::newRow("two parts") << "20!12!-1!-1:0-1-100,1-3-90" << "20/12/-1/-1" << "8/1/50 0/1/100 1/3/90" << d
                                   << "8/1/50";
        QTest::newRow("empty column part") << "20!12!-1!-1:" << "20/12/-1/-1" << "8/1/50 -1/0/100" << d << "8/1/50";
        QTest::newRow("three parts ignore the third")
            << "20!12!-1!-1:0-1-100:22!13!0!0" << "20/12/-1/-1" << "8/1/50 0/1/100" << d << "8/1/50";
        QTest::newRow("four parts") << "20!12!-1!-1:0-1-100:22!13!0!0:2-1-70" << "20/12/-1/-1" << "8/1/50 0/1/100"
                                    << "22/13/0/0" << "8/1/50 2/1/70";
        QTest::newRow("beyond four ignored") << "20!12!-1!-1:0-1-100:22!13!0!0:2-1-70:junk" << "20/12/-1/-1"
                                             << "8/1/50 0/1/100" << "22/13/0/0" << "8/1/50 2/1/70";
        QTest::newRow("malformed frame kept, items still appended")
            << "20!x!-1!-1:x-1-80,3-1-60" << d << "8/1/50 -1/0/100 3/1/60" << d << "8/1/50";
    }

    void paramSetString()
    {
        QFETCH(QString, text);
        CBaseTableSettingParam param;
        for (CBaseTableFrameSetting* f : {&param.m_frameSetting, &param.m_defaultFrameSetting})
            f->m_nRowHeight = f->m_nFontSize = f->m_nSortColumnID = f->m_nSortOrder = 9;
        CBaseTableColumnSetting existing;
        existing.m_nColumnID = 8;
        existing.m_nFlag = 1;
        existing.m_nWidth = 50;
        param.m_columnSettings << existing;
        param.m_defaultColumnSettings << existing;
        param.setString(text);
        auto listed = [](const QList<CBaseTableColumnSetting>& list) {
            QStringList out;
            for (const CBaseTableColumnSetting& c : list)
                out << columnFields(c);
            return out.join(QLatin1Char(' '));
        };
        QTEST(frameFields(param.m_frameSetting), "frame");
        QTEST(listed(param.m_columnSettings), "columns");
        QTEST(frameFields(param.m_defaultFrameSetting), "defaultFrame");
        QTEST(listed(param.m_defaultColumnSettings), "defaultColumns");
    }

    void toStringAlwaysWritesFourParts()
    {
        CBaseTableSettingParam fresh;
        const QString frame = CBaseTableFrameSetting().toString();
        QCOMPARE(fresh.toString(), frame + ":" + ":" + frame + ":");
        QCOMPARE(fresh.toString().split(':').size(), 4);
        // An empty column part is one empty item: read back, it is one entry
        // with the defaults.
        CBaseTableSettingParam read;
        read.setString(fresh.toString());
        QCOMPARE(read.m_columnSettings.size(), 1);
        QCOMPARE(read.m_defaultColumnSettings.size(), 1);
        QCOMPARE(columnFields(read.m_columnSettings.first()), QStringLiteral("-1/0/100"));
    }

    void looseNumberDoesNotRoundTripToAnotherValue()
    {
        // A width read from "−80" would be written as "1-3--80", which no
        // reader takes back: the item must not be read in the first place.
        CBaseTableSettingParam param;
        param.setString(QStringLiteral("20!12!-1!-1:1-3-\u221280,2-1-60"));
        QCOMPARE(param.m_columnSettings.size(), 2);
        QCOMPARE(columnFields(param.m_columnSettings[0]), QStringLiteral("-1/0/100"));
        QCOMPARE(columnFields(param.m_columnSettings[1]), QStringLiteral("2/1/60"));
    }

    void textRoundTrips_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("full") << "20!12!3!1:0-1-100,1-3-80,2-0-60:24!12!-1!-1:0-1-100,1-1-80,2-1-60";
        QTest::newRow("hidden and locked") << "20!12!-1!-1:0-3-102,1-0-80,2-1-120:24!12!-1!-1:0-1-90";
        QTest::newRow("one column") << "30!14!0!0:5-1-1:30!14!0!0:5-1-1";
    }

    void textRoundTrips()
    {
        QFETCH(QString, text);
        CBaseTableSettingParam param;
        param.setString(text);
        QCOMPARE(param.toString(), text);
    }

    void defaultColumnIsNotReadBack()
    {
        CBaseTableSettingParam param;
        param.m_columnSettings << CBaseTableColumnSetting();
        const QString text = param.toString();
        QVERIFY(text.contains(QStringLiteral(":-1-0-100:")));
        CBaseTableSettingParam read;
        read.setString(text);
        QCOMPARE(read.m_columnSettings.size(), 1);
        // Four fields: the item keeps the defaults rather than a parsed id.
        QCOMPARE(columnFields(read.m_columnSettings.first()), QStringLiteral("-1/0/100"));
    }

    void textMinusConsiderNumber_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("sign");
        QTest::newRow("numbers 10 > 9") << "10" << "9" << 1;
        QTest::newRow("within tolerance") << "1.000001" << "1.000002" << 0;
        QTest::newRow("decimals") << "2.5" << "2.75" << -1;
        QTest::newRow("numbers beat text order") << "9" << "10" << -1;
        QTest::newRow("texts") << "abc" << "abd" << -1;
        QTest::newRow("texts after") << "b" << "a" << 1;
        QTest::newRow("two empty") << "" << "" << 0;
        QTest::newRow("text and number") << "abc" << "5" << 1;
        QTest::newRow("same text") << "平安银行" << "平安银行" << 0;
    }

    void textMinusConsiderNumber()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, sign);
        const int result = UW::textMinusConsiderNumber(a, b);
        QCOMPARE((result > 0) - (result < 0), sign);
        const int reverse = UW::textMinusConsiderNumber(b, a);
        QCOMPARE((reverse > 0) - (reverse < 0), -sign);
    }

    void farApartIntsKeepTheirOrder()
    {
        // Ints far apart on both sides of zero: their plain difference wraps.
        const QString big = QString::number(INT_MAX);
        const QString small = QString::number(INT_MIN + 1);
        QVERIFY(UW::textMinusConsiderNumber(big, small) > 0);
        QVERIFY(UW::textMinusConsiderNumber(small, big) < 0);
    }
};

VANTREL_TEST_MAIN(TestBaseTableSettingParam)
#include "tst_CBaseTableSettingParam.moc"
