#include "CBaseTableConfigString_p.h"
#include "CLumaret.h"
#include "VantrelTest.h"

using UW::CBaseTableConfigString;

namespace {

// "height/font/sortColumn/sortOrder", "-" for a field that does not apply
// (the sort fields apply together or not at all).
QString fieldsOf(const CBaseTableConfigString::CFrameFields& f)
{
    const QString height = f.hasHeight ? QString::number(f.height) : QStringLiteral("-");
    const QString font = f.hasFontSize ? QString::number(f.fontSize) : QStringLiteral("-");
    const QString sort = f.hasSort ? QStringLiteral("%1/%2").arg(f.sortColumn).arg(f.sortOrder) : QStringLiteral("-/-");
    return height + QLatin1Char('/') + font + QLatin1Char('/') + sort;
}

} // namespace

class TestBaseTableConfigString : public QObject
{
    Q_OBJECT

private slots:
    void init() { UW::lumaret()->resetTheme(); }

    void write_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("font");
        QTest::addColumn<int>("sortColumn");
        QTest::addColumn<int>("sortOrder");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<QString>("defaultConfig");
        QTest::addColumn<QString>("text");
        QTest::newRow("no sort") << 20 << 12 << -1 << -1 << "0-1-100,1-1-60" << "" << "20!12!-1!-1:0-1-100,1-1-60";
        QTest::newRow("sorted") << 24 << 14 << 3 << 1 << "3-1-80" << "" << "24!14!3!1:3-1-80";
        QTest::newRow("with default") << 20 << 12 << 0 << 0 << "0-1-100" << "18!14!-1!-1:2-3-80,0-1-100"
                                      << "20!12!0!0:0-1-100:18!14!-1!-1:2-3-80,0-1-100";
        QTest::newRow("no columns") << 20 << 12 << -1 << -1 << "" << "" << "";
        QTest::newRow("no columns, a default") << 20 << 12 << -1 << -1 << "" << "18!14!-1!-1:2-3-80" << "";
        QTest::newRow("zero font") << 16 << 0 << -1 << -1 << "0-1-100" << "" << "16!0!-1!-1:0-1-100";
    }

    void write()
    {
        QFETCH(int, height);
        QFETCH(int, font);
        QFETCH(int, sortColumn);
        QFETCH(int, sortOrder);
        QFETCH(QString, columns);
        QFETCH(QString, defaultConfig);
        QFETCH(QString, text);
        QCOMPARE(CBaseTableConfigString::write(height, font, sortColumn, sortOrder, columns, defaultConfig), text);
    }

    void split_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("hasFrame");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("columns");
        QTest::addColumn<bool>("hasDefault");
        QTest::addColumn<QString>("defaultConfig");
        QTest::newRow("frame and columns") << "20!12!-1!-1:0-1-100,1-1-60" << true << "20!12!-1!-1"
                                           << "0-1-100,1-1-60" << false << "";
        QTest::newRow("with default") << "20!12!3!1:0-1-100:18!14!-1!-1:2-3-80" << true << "20!12!3!1" << "0-1-100"
                                      << true << "18!14!-1!-1:2-3-80";
        QTest::newRow("columns only") << "2-3-80,0-1-100" << false << "" << "2-3-80,0-1-100" << false << "";
        QTest::newRow("three parts") << "a:b:c" << false << "" << "c" << false << "";
        QTest::newRow("five parts") << "a:b:c:d:e" << false << "" << "e" << false << "";
        QTest::newRow("empty columns") << "20!12!-1!-1:" << true << "20!12!-1!-1" << "" << false << "";
        QTest::newRow("four empty parts") << ":::" << true << "" << "" << true << ":";
    }

    void split()
    {
        QFETCH(QString, text);
        QFETCH(bool, hasFrame);
        QFETCH(QString, frame);
        QFETCH(QString, columns);
        QFETCH(bool, hasDefault);
        QFETCH(QString, defaultConfig);
        const CBaseTableConfigString::CSections parts = CBaseTableConfigString::split(text);
        QCOMPARE(parts.hasFrame, hasFrame);
        QCOMPARE(parts.frame, frame);
        QCOMPARE(parts.columns, columns);
        QCOMPARE(parts.hasDefault, hasDefault);
        QCOMPARE(parts.defaultConfig, defaultConfig);
    }

    void readFrame_data()
    {
        QTest::addColumn<QString>("frame");
        QTest::addColumn<int>("minHeight");
        QTest::addColumn<QString>("fields");
        QTest::newRow("all four") << "20!12!3!1" << 16 << "20/12/3/1";
        QTest::newRow("height raised to the minimum") << "10!12!-1!-1" << 16 << "16/12/-1/-1";
        QTest::newRow("negative height") << "-5!12!0!0" << 16 << "16/12/0/0";
        QTest::newRow("height at the minimum") << "16!12!0!0" << 16 << "16/12/0/0";
        QTest::newRow("height only") << "20" << 16 << "20/-/-/-";
        QTest::newRow("height and font") << "20!12" << 16 << "20/12/-/-";
        QTest::newRow("sort column without order") << "20!12!3" << 16 << "20/12/-/-";
        QTest::newRow("bad height") << "x!12!3!1" << 16 << "-/12/3/1";
        QTest::newRow("empty font") << "20!!3!1" << 16 << "20/-/3/1";
        QTest::newRow("bad sort order") << "20!12!3!x" << 16 << "20/12/-/-";
        QTest::newRow("bad sort column") << "20!12!x!1" << 16 << "20/12/-/-";
        QTest::newRow("plus sign") << "+20!12!3!1" << 16 << "-/12/3/1";
        QTest::newRow("blank in a field") << "20! 12!3!1" << 16 << "20/-/3/1";
        QTest::newRow("int overflow") << "20!99999999999!3!1" << 16 << "20/-/3/1";
        QTest::newRow("a fifth field") << "20!12!3!1!9" << 16 << "20/12/3/1";
        QTest::newRow("empty") << "" << 16 << "-/-/-/-";
    }

    void readFrame()
    {
        QFETCH(QString, frame);
        QFETCH(int, minHeight);
        QFETCH(QString, fields);
        QCOMPARE(fieldsOf(CBaseTableConfigString::readFrame(frame, minHeight)), fields);
    }

    void defaultColumns_data()
    {
        QTest::addColumn<QString>("defaultConfig");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("columns");
        QTest::newRow("frame and columns") << "18!14!-1!-1:2-3-80,0-1-100" << true << "2-3-80,0-1-100";
        QTest::newRow("empty column part") << "18!14!-1!-1:" << true << "";
        QTest::newRow("after the first colon") << "a:b:c" << true << "b:c";
        QTest::newRow("no colon") << "2-3-80" << false << "unchanged";
        QTest::newRow("empty") << "" << false << "unchanged";
    }

    void defaultColumns()
    {
        QFETCH(QString, defaultConfig);
        QFETCH(bool, found);
        QFETCH(QString, columns);
        QString read = QStringLiteral("unchanged");
        QCOMPARE(CBaseTableConfigString::defaultColumns(defaultConfig, read), found);
        QCOMPARE(read, columns);
    }

    void toSettingTitlesTheCurrentColumns()
    {
        const QString text = QStringLiteral("20!12!3!1:0-1-100,2-3-60:18!14!-1!-1:2-3-80");
        QList<int> asked;
        const UW::CBaseTableSettingParam setting = CBaseTableConfigString::toSetting(text, [&asked](int id) {
            asked << id;
            return QStringLiteral("t%1").arg(id);
        });
        QCOMPARE(asked, QList<int>({0, 2}));
        QCOMPARE(setting.m_frameSetting.toString(), QStringLiteral("20!12!3!1"));
        QCOMPARE(setting.m_columnSettings.size(), 2);
        QCOMPARE(setting.m_columnSettings.at(0).m_qsTitle, QStringLiteral("t0"));
        QCOMPARE(setting.m_columnSettings.at(1).m_qsTitle, QStringLiteral("t2"));
        QCOMPARE(setting.m_columnSettings.at(1).m_nWidth, 60);
        QCOMPARE(setting.m_defaultFrameSetting.toString(), QStringLiteral("18!14!-1!-1"));
        QCOMPARE(setting.m_defaultColumnSettings.size(), 1);
        QVERIFY(setting.m_defaultColumnSettings.at(0).m_qsTitle.isEmpty());
        QCOMPARE(setting.toString(), text);
    }

    void toSettingOfAnEmptyString()
    {
        UW::lumaret()->setSize(QStringLiteral("siz_standard_table_item_height"), 31);
        int asked = 0;
        const UW::CBaseTableSettingParam setting = CBaseTableConfigString::toSetting(QString(), [&asked](int) {
            ++asked;
            return QString();
        });
        QCOMPARE(asked, 0);
        QVERIFY(setting.m_columnSettings.isEmpty());
        QCOMPARE(setting.m_frameSetting.m_nRowHeight, 31);
    }
};

VANTREL_TEST_MAIN(TestBaseTableConfigString)
#include "tst_CBaseTableConfigString.moc"
