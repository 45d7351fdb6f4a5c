#include <QGuiApplication>
#include <QScreen>

#include <QFontMetrics>

#include "CBaseHpfColumnDrawListWidget.h"
#include "CBaseTableColumnFilterWidget.h"
#include "CLineEdit.h"
#include "CRecordingDeliverer.h"
#include "CSmallNormalButton.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "FilterTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using namespace FilterTest;
using VantrelTest::CRecordingWidget;

namespace {

const int kColumn = 7;

QList<QString> fiveValues()
{
    return {QStringLiteral("招商银行"), QStringLiteral("中国银行"), QStringLiteral("贵州茅台"), QStringLiteral("abc"),
            QStringLiteral("ABD")};
}

QSet<QString> setOf(const QList<QString>& list) { return QSet<QString>(list.begin(), list.end()); }

} // namespace

class TestBaseTableColumnFilterWidget : public QObject, public PopupFixture<CBaseTableColumnFilterWidget>
{
    Q_OBJECT

    CCheckBox* selectAll() const { return checkBoxById(m_popup, 11); }
    CCheckBox* customBox() const { return checkBoxById(m_popup, 12); }
    CLineEdit* customEdit() const { return edit(12); }

    void open(QList<QString> values, QList<QString> checked, bool customOn = false, int column = kColumn,
              QList<QString> displays = QList<QString>())
    {
        m_popup->showFilter(QPoint(50, 50), column, customOn, values, checked,
                            [this](int col, int type, QSet<QString>& set) {
                                m_applied.append({col, type, set, {}});
                            },
                            displays);
    }

    void typeCustom(const QString& text)
    {
        customEdit()->setFocus();
        typeText(customEdit(), text);
    }

private slots:
    void initTestCase() { startClock(); }
    void cleanupTestCase() { stopClock(); }
    void init() { createPopup(); }
    void cleanup() { destroyPopup(); }

    void openingWithoutFilterAndClosingGivesNoFilter()
    {
        open(fiveValues(), {});
        QVERIFY(m_popup->isVisible());
        QVERIFY(list()->getCheckList().isEmpty());
        QVERIFY(!selectAll()->isChecked());
        QCOMPARE(list()->getLineCount(), 5);
        m_popup->hide();
        QCOMPARE(m_applied.size(), 1);
        QCOMPARE(m_applied[0].column, kColumn);
        QCOMPARE(m_applied[0].type, int(FT_EQUAL));
        QVERIFY(m_applied[0].values.isEmpty());
    }

    void selectAllAndCloseGivesNoFilter()
    {
        open(fiveValues(), {});
        clickCheckBox(selectAll());
        QVERIFY(selectAll()->isChecked());
        QVERIFY(list()->isAllChecked());
        m_popup->hide();
        QCOMPARE(m_applied.size(), 1);
        QVERIFY(m_applied[0].values.isEmpty());
    }

    // The checks shown at opening, and what closing untouched hands back.
    void storedChecksAtOpening_data()
    {
        QTest::addColumn<QList<QString>>("values");
        QTest::addColumn<QList<QString>>("stored");
        QTest::addColumn<QList<QString>>("shown");
        const QList<QString> five = fiveValues();
        QTest::newRow("two of five") << five << QList<QString>{five[0], five[2]} << QList<QString>{five[0], five[2]};
        QTest::newRow("all of them") << five << five << QList<QString>{};
        QTest::newRow("more than the column has") << QList<QString>{five[0], five[1]}
                                                  << QList<QString>{five[0], five[1], five[2]} << QList<QString>{};
        // The column's values changed to as many as the filter holds: it is
        // still a filter (abc is out), not "everything".
        QTest::newRow("same size, other values") << QList<QString>{five[0], five[1], five[3]}
                                                 << QList<QString>{five[0], five[1], five[2]}
                                                 << QList<QString>{five[0], five[1]};
        QTest::newRow("one stored value gone") << QList<QString>{five[0], five[1], five[3], five[4]}
                                               << QList<QString>{five[0], five[2]} << QList<QString>{five[0]};
    }
    void storedChecksAtOpening()
    {
        QFETCH(QList<QString>, values);
        QFETCH(QList<QString>, stored);
        QFETCH(QList<QString>, shown);
        open(values, stored);
        QCOMPARE(list()->getCheckList(), setOf(shown));
        QVERIFY(!selectAll()->isChecked() || shown.isEmpty());
        m_popup->hide();
        QCOMPARE(m_applied.size(), 1);
        QCOMPARE(m_applied[0].values, setOf(shown));
    }

    void clickingAValueUpdatesSelectAll()
    {
        QList<QString> two{QStringLiteral("a"), QStringLiteral("b")};
        open(two, {QStringLiteral("a")});
        QVERIFY(!selectAll()->isChecked());
        QTest::mouseClick(list(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 18 + 9));
        QCOMPARE(list()->getCheckList(), setOf(two));
        QVERIFY(selectAll()->isChecked());
        m_popup->hide();
        QVERIFY(m_applied[0].values.isEmpty());
    }

    void customRuleHandsOutTrimmedText()
    {
        open(fiveValues(), {}, true);
        typeCustom(QStringLiteral(" 银行 "));
        m_popup->hide();
        QCOMPARE(m_applied.last().type, int(FT_CONTAIN));
        QCOMPARE(m_applied.last().values, QSet<QString>{QStringLiteral("银行")});

        open(fiveValues(), {}, true);
        clickButton(16);
        QCOMPARE(button(16)->text(), QStringLiteral("相等"));
        m_popup->hide();
        QCOMPARE(m_applied.last().type, int(FT_EQUAL));
        QCOMPARE(m_applied.last().values, QSet<QString>{QStringLiteral("银行")});
        clickButton(16);
        QCOMPARE(m_popup->customFilterType(), FT_CONTAIN);
    }

    void typingNarrowsTheList_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<QString>>("shown");
        QTest::newRow("substring") << QStringLiteral("银行")
                                   << QList<QString>{QStringLiteral("招商银行"), QStringLiteral("中国银行")};
        QTest::newRow("pinyin initials, lower case") << QStringLiteral("zgyh")
                                                     << QList<QString>{QStringLiteral("中国银行")};
        QTest::newRow("latin letters") << QStringLiteral("ab")
                                       << QList<QString>{QStringLiteral("abc"), QStringLiteral("ABD")};
        QTest::newRow("no match") << QStringLiteral("xyz") << QList<QString>{};
    }
    void typingNarrowsTheList()
    {
        QFETCH(QString, typed);
        QFETCH(QList<QString>, shown);
        open(fiveValues(), {}, true);
        typeCustom(typed);
        QCOMPARE(list()->values(), shown);
        QCOMPARE(m_popup->customMap().value(kColumn), typed);
        QVERIFY(m_applied.isEmpty());
    }

    void substringMatchIsCaseSensitive()
    {
        // "É" is no substring of "éclair", and outside ASCII the initials
        // match only the very character.
        open({QStringLiteral("Éclair"), QStringLiteral("éclair")}, {}, true);
        typeCustom(QStringLiteral("É"));
        QCOMPARE(list()->values(), QList<QString>{QStringLiteral("Éclair")});
    }

    void customTextSurvivesReopeningPerColumn()
    {
        open(fiveValues(), {}, true, 1);
        typeCustom(QStringLiteral("abc"));
        m_popup->hide();
        open(fiveValues(), {}, true, 2);
        QVERIFY(customEdit()->text().isEmpty());
        m_popup->hide();
        open(fiveValues(), {QStringLiteral("abc")}, true, 1);
        QCOMPARE(customEdit()->text(), QStringLiteral("abc"));
        QCOMPARE(list()->values(), QList<QString>{QStringLiteral("abc")});
    }

    void editingFinishedAppliesWithoutHiding()
    {
        open(fiveValues(), {}, true);
        typeCustom(QStringLiteral("abc"));
        emit customEdit()->editingFinished();
        QVERIFY(m_popup->isVisible());
        QCOMPARE(m_applied.size(), 1);
        QCOMPARE(m_applied[0].values, QSet<QString>{QStringLiteral("abc")});
    }

    void returnClosesAndAppliesOnce()
    {
        open(fiveValues(), {}, true);
        typeCustom(QStringLiteral("abc"));
        QTest::keyClick(customEdit(), Qt::Key_Return);
        QVERIFY(!m_popup->isVisible());
        QCOMPARE(m_applied.size(), 1);
        QCOMPARE(m_applied[0].type, int(FT_CONTAIN));
    }

    void clearAllHidesWithoutCallingBack()
    {
        open(fiveValues(), {QStringLiteral("abc")}, true);
        typeCustom(QStringLiteral("abc"));
        clickButton(15);
        QVERIFY(!m_popup->isVisible());
        QCOMPARE(m_host->count(EVT_TABLE_CLEAR_FILTER), 1);
        // The edit finishing as the closed pop-up loses focus must not bring
        // back the filter that "全消" just dropped.
        emit customEdit()->editingFinished();
        QVERIFY(m_applied.isEmpty());

        open(fiveValues(), {});
        m_popup->hide();
        QCOMPARE(m_applied.size(), 1);
        QCOMPARE(m_host->count(EVT_TABLE_CLEAR_FILTER), 1);
    }

    void selectAllAndCustomBoxExcludeEachOther()
    {
        open(fiveValues(), {}, true);
        clickCheckBox(selectAll());
        QVERIFY(!customBox()->isChecked());
        QVERIFY(!customEdit()->isEnabled());
        clickCheckBox(customBox());
        QVERIFY(customBox()->isChecked());
        QVERIFY(!selectAll()->isChecked());
        QVERIFY(list()->getCheckList().isEmpty());
        QVERIFY(customEdit()->isEnabled());
        QVERIFY(button(16)->isEnabled());
    }

    void hidingWithoutCallbackIsHarmless()
    {
        m_popup->show();
        m_popup->hide();
        QList<QString> values = fiveValues();
        QList<QString> none;
        m_popup->showFilter(QPoint(10, 10), 3, false, values, none, CBaseTableColumnFilterWidget::FilterCallback(),
                            {});
        m_popup->hide();
        QCOMPARE(m_popup->columnID(), 3);
    }

    void sizeFollowsValuesAndScreen()
    {
        const QList<QString> five = fiveValues();
        open(five, {});
        const int margin = m_popup->getBorderMargin() + 10;
        QCOMPARE(m_popup->height(), 20 + 15 + 5 + 18 * 5 + 24 + 2 * margin);
        QVERIFY(m_popup->width() >= 120);
        const int w = list()->maxWidth();
        QCOMPARE(m_popup->width(), qMax(120, w + 2 * margin + 12));

        QList<QString> many;
        for (int i = 0; i < 300; ++i)
            many << QString::number(i);
        open(many, {});
        QCOMPARE(m_popup->height(), 400);

        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QList<QString> none;
        m_popup->showFilter(QPoint(10, screen.bottom() - 99), 1, false, many, none, {}, {});
        QCOMPARE(m_popup->height(), 100);
    }

    // The widest line decides the text area, wherever it sits in a long column.
    void widestLineSetsTheTextArea_data()
    {
        QTest::addColumn<bool>("withDisplays");
        QTest::newRow("values") << false;
        QTest::newRow("values with display texts") << true;
    }
    void widestLineSetsTheTextArea()
    {
        QFETCH(bool, withDisplays);
        QList<QString> values, displays;
        for (int i = 0; i < 3000; ++i) {
            values << QStringLiteral("%1").arg(600000 + i);
            displays << QStringLiteral("银行");
        }
        values[1234] = QStringLiteral("iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii");
        values[2345] = QStringLiteral("MWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMW");
        displays[2345] = QStringLiteral("招商银行");
        open(values, {}, false, kColumn, withDisplays ? displays : QList<QString>());
        const QFontMetrics metrics(*lumaret()->getFont(QStringLiteral("fnt_btn_default")));
        int widest = 0;
        for (int i = 0; i < values.size(); ++i)
            widest = qMax(widest, metrics.horizontalAdvance(withDisplays ? values[i] + ' ' + displays[i] : values[i]));
        const int typeWidth = button(16)->width();
        const int boxWidth = customBox()->width();
        QCOMPARE(list()->maxWidth(),
                 qMax(typeWidth + customEdit()->width() + boxWidth, widest + typeWidth + boxWidth + 5));
    }

    void widestValueWidensThePopup()
    {
        open({QStringLiteral("a")}, {});
        const int narrow = m_popup->width();
        open({QString(60, QLatin1Char('W'))}, {});
        QVERIFY(m_popup->width() > narrow);
        QVERIFY(list()->maxWidth() > 200);
    }
};

VANTREL_TEST_MAIN(TestBaseTableColumnFilterWidget)
#include "tst_CBaseTableColumnFilterWidget.moc"
