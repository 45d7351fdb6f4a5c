#include <QtTest>

#include "CLumaret.h"
#include "CLumaretGlyphTable.h"
#include "VantrelTest.h"

using namespace UW;

class TestLumaretGlyphTable : public QObject
{
    Q_OBJECT

private slots:
    void init() { lumaret()->resetTheme(); }

    // Painters that use the table and painters that ask per character must
    // share one cache: the table hands out getStaticText's pointers.
    void sameStaticTextsAsPerCharacterLookup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << QStringLiteral("12,345.67");
        QTest::newRow("chinese") << QStringLiteral("合计浦发银行");
        QTest::newRow("mixed") << QStringLiteral("A股-0.5%");
    }

    void sameStaticTextsAsPerCharacterLookup()
    {
        QFETCH(QString, text);
        const QFont font = *lumaret()->getFont(QStringLiteral("fnt_table_text_default"));
        CLumaretGlyphTable* table = lumaret()->getGlyphTable(font);
        QVERIFY(table);
        QVector<const QStaticText*> glyphs;
        table->appendGlyphs(text, glyphs);
        QCOMPARE(glyphs.size(), text.size());
        for (int i = 0; i < text.size(); ++i) {
            QCOMPARE(glyphs.at(i), lumaret()->getStaticText(QString(text.at(i)), font));
            QCOMPARE(glyphs.at(i)->text(), QString(text.at(i)));
        }
        // Asked again, the table answers the same pointers.
        QVector<const QStaticText*> again;
        table->appendGlyphs(text, again);
        QCOMPARE(again, glyphs);
    }

    void oneTablePerFont()
    {
        QFont small = *lumaret()->getFont(QStringLiteral("fnt_table_text_default"));
        QFont large = small;
        large.setPixelSize(small.pixelSize() + 6);
        CLumaretGlyphTable* a = lumaret()->getGlyphTable(small);
        QCOMPARE(lumaret()->getGlyphTable(QFont(small)), a);
        CLumaretGlyphTable* b = lumaret()->getGlyphTable(large);
        QVERIFY(b != a);
        QCOMPARE(b->font().pixelSize(), large.pixelSize());
        QVERIFY(a->glyph(QLatin1Char('8')) != b->glyph(QLatin1Char('8')));
        QVERIFY(b->glyph(QLatin1Char('8'))->size().width() > a->glyph(QLatin1Char('8'))->size().width());
    }

    // A theme font changed in place has a new key: its painter gets the
    // table of the new font, not the glyphs of the old one.
    void fontChangedInPlaceGetsItsOwnTable()
    {
        const QString key = QStringLiteral("fnt_table_text_default");
        const QFont* themeFont = lumaret()->getFont(key);
        CLumaretGlyphTable* before = lumaret()->getGlyphTable(*themeFont);
        QFont bigger = *themeFont;
        bigger.setPixelSize(themeFont->pixelSize() + 10);
        lumaret()->setFont(key, bigger);
        CLumaretGlyphTable* after = lumaret()->getGlyphTable(*themeFont);
        QVERIFY(after != before);
        QCOMPARE(after->font().pixelSize(), bigger.pixelSize());
    }
};

VANTREL_TEST_MAIN(TestLumaretGlyphTable)
#include "tst_CLumaretGlyphTable.moc"
