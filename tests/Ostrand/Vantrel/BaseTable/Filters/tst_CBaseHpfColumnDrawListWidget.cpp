#include <QMouseEvent>
#include <QPixmap>

#include "CBaseHpfColumnDrawListWidget.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "CStandScrollBar.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

namespace {

const int kPitch = 18;
const int kCheckSize = 13;   // the check pixmap the tests put in the theme
const int kTextWidth = 100;  // clickable text width right of it

QList<QString> numbered(int count)
{
    QList<QString> values;
    for (int i = 0; i < count; ++i)
        values << QStringLiteral("v%1").arg(i);
    return values;
}

} // namespace

class TestBaseHpfColumnDrawListWidget : public QObject
{
    Q_OBJECT

    QPixmap m_savedCheck;
    CRecordingWidget* m_host = nullptr;
    CBaseHpfColumnDrawListWidget* m_list = nullptr;

    void press(int line, int x = 5, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::mousePress(m_list, Qt::LeftButton, modifiers, QPoint(x, line * kPitch + kPitch / 2));
        QTest::mouseRelease(m_list, Qt::LeftButton, modifiers, QPoint(x, line * kPitch + kPitch / 2));
    }

    QSet<QString> lines(std::initializer_list<int> indexes) const
    {
        QSet<QString> out;
        for (int i : indexes)
            out << QStringLiteral("v%1").arg(i);
        return out;
    }

private slots:
    void initTestCase()
    {
        if (const QPixmap* builtIn = lumaret()->getPixmap(QStringLiteral("img_chk_uncheck")))
            m_savedCheck = *builtIn;
    }
    void cleanupTestCase() { lumaret()->setPixmap(QStringLiteral("img_chk_uncheck"), m_savedCheck); }

    void init()
    {
        QPixmap check(kCheckSize, kCheckSize);
        check.fill(Qt::white);
        lumaret()->setPixmap(QStringLiteral("img_chk_uncheck"), check);
        m_host = new CRecordingWidget;
        m_host->resize(300, 300);
        m_list = new CBaseHpfColumnDrawListWidget(m_host);
        m_list->setGeometry(0, 0, 200, 10 * kPitch);
        m_list->setMaxWidth(kTextWidth);
        QList<QString> values = numbered(8);
        m_list->setFilterAllList(values, QList<QString>());
        m_host->show();
    }
    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
        m_list = nullptr;
    }

    void clickOnCheckAreaTogglesAndReports_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("toggles");
        QTest::newRow("on the image") << 3 << true;
        QTest::newRow("on the text") << kCheckSize + kTextWidth - 2 << true;
        QTest::newRow("right of the text area") << kCheckSize + kTextWidth + 4 << false;
    }
    void clickOnCheckAreaTogglesAndReports()
    {
        QFETCH(int, x);
        QFETCH(bool, toggles);
        press(2, x);
        QCOMPARE(m_list->getCheckList(), toggles ? lines({2}) : QSet<QString>());
        QCOMPARE(m_host->count(EVT_DRAW_LIST_CHECK_CHANGED), toggles ? 1 : 0);
        if (toggles) {
            press(2, x);
            QVERIFY(m_list->getCheckList().isEmpty());
            QCOMPARE(m_host->count(EVT_DRAW_LIST_CHECK_CHANGED), 2);
            const auto event = m_host->last(EVT_DRAW_LIST_CHECK_CHANGED);
            QCOMPARE(event.id, 0);
            QCOMPARE(event.value, 0);
            QVERIFY(event.text.isEmpty());
            QVERIFY(!event.data);
        }
    }

    void shiftClickChecksRunFromAnchor()
    {
        QList<QString> stale{QStringLiteral("v7")};
        m_list->setCheckList(stale);
        press(2);
        press(5, 5, Qt::ShiftModifier);
        QCOMPARE(m_list->getCheckList(), lines({2, 3, 4, 5}));
        press(0, 5, Qt::ShiftModifier);
        QCOMPARE(m_list->getCheckList(), lines({0, 1, 2}));
        QCOMPARE(m_list->shiftAnchor(), 2);
        QCOMPARE(m_host->count(EVT_DRAW_LIST_CHECK_CHANGED), 3);
    }

    void shiftClickWithoutAnchorTogglesLikePlainClick()
    {
        press(4, 5, Qt::ShiftModifier);
        QCOMPARE(m_list->getCheckList(), lines({4}));
        QCOMPARE(m_list->shiftAnchor(), 4);

        // Each opening hands the checks over as a list, which forgets the anchor.
        QList<QString> reopened{QStringLiteral("v4")};
        m_list->setCheckList(reopened);
        press(6, 5, Qt::ShiftModifier);
        QCOMPARE(m_list->getCheckList(), lines({4, 6}));
    }

    void withoutThemePixmapClicksChangeNothing()
    {
        lumaret()->setPixmap(QStringLiteral("img_chk_uncheck"), QPixmap());
        press(1);
        press(3, 5, Qt::ShiftModifier);
        QVERIFY(m_list->getCheckList().isEmpty());
        QCOMPARE(m_host->count(EVT_DRAW_LIST_CHECK_CHANGED), 0);
    }

    void programmaticSettersSendNothing()
    {
        m_list->checkAll();
        QVERIFY(m_list->isAllChecked());
        m_list->clearCheckList();
        QSet<QString> some = lines({1});
        m_list->setCheckList(some);
        QCOMPARE(m_host->count(EVT_DRAW_LIST_CHECK_CHANGED), 0);
    }

    void allCheckedCountsDistinctValues()
    {
        QList<QString> none;
        m_list->setFilterAllList(none, QList<QString>());
        QVERIFY(m_list->isAllChecked());

        QList<QString> repeated{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")};
        m_list->setFilterAllList(repeated, QList<QString>());
        QSet<QString> both{QStringLiteral("a"), QStringLiteral("b")};
        m_list->setCheckList(both);
        QVERIFY(m_list->isAllChecked());
        QCOMPARE(m_list->allData(), both);
    }

    void lineTextCarriesDisplayText()
    {
        QList<QString> codes{QStringLiteral("600036"), QStringLiteral("000001")};
        m_list->setFilterAllList(codes, {QStringLiteral("招商银行"), QStringLiteral("平安银行")});
        QCOMPARE(m_list->lineText(1), QStringLiteral("000001 平安银行"));
        m_list->setFilterAllList(codes, QList<QString>());
        QCOMPARE(m_list->lineText(1), QStringLiteral("000001"));
    }

    void paintsCheckedAndUncheckedImages()
    {
        lumaret()->setColor(QStringLiteral("clr_table_background3"), QColor(1, 2, 3));
        QPixmap checked(kCheckSize * 4, kCheckSize);
        checked.fill(QColor(250, 0, 0));
        QPixmap unchecked(kCheckSize * 4, kCheckSize);
        unchecked.fill(QColor(0, 0, 250));
        lumaret()->setPixmap(QStringLiteral("img_checkbox_check"), checked);
        lumaret()->setPixmap(QStringLiteral("img_checkbox_uncheck"), unchecked);
        QSet<QString> one = lines({1});
        m_list->setCheckList(one);
        const QImage image = m_list->grab().toImage();
        const int imageTop = (kPitch - kCheckSize) / 2;
        QCOMPARE(image.pixelColor(2, imageTop + 2), QColor(0, 0, 250));
        QCOMPARE(image.pixelColor(2, kPitch + imageTop + 2), QColor(250, 0, 0));
        QCOMPARE(image.pixelColor(150, 9 * kPitch + 5), QColor(1, 2, 3));
    }

    // Values are kept as given, so two that differ by a line feed stay two
    // entries; only the drawn line loses it and reads as one line of text.
    void lineFeedsDroppedOnlyWhenDrawn_data()
    {
        QTest::addColumn<QList<QString>>("values");
        QTest::addColumn<QList<QString>>("displays");
        QTest::addColumn<QString>("drawn");
        QTest::addColumn<bool>("paintsLikeSecond");  // the second line draws the same text
        QTest::newRow("inside the value") << QList<QString>{QStringLiteral("ab\ncd"), QStringLiteral("abcd")}
                                          << QList<QString>() << QStringLiteral("abcd") << true;
        QTest::newRow("trailing") << QList<QString>{QStringLiteral("abcd\n"), QStringLiteral("abcd")}
                                  << QList<QString>() << QStringLiteral("abcd") << true;
        QTest::newRow("in the display text")
            << QList<QString>{QStringLiteral("600036"), QStringLiteral("000001")}
            << QList<QString>{QStringLiteral("招商\n银行"), QStringLiteral("平安银行")}
            << QStringLiteral("600036 招商银行") << false;
    }
    void lineFeedsDroppedOnlyWhenDrawn()
    {
        QFETCH(QList<QString>, values);
        QFETCH(QList<QString>, displays);
        QFETCH(QString, drawn);
        QFETCH(bool, paintsLikeSecond);
        m_list->setFilterAllList(values, displays);
        QCOMPARE(m_list->getLineCount(), 2);
        QCOMPARE(m_list->allData().size(), 2);
        QCOMPARE(m_list->lineText(0), drawn);
        m_list->checkAll();
        QCOMPARE(m_list->getCheckList().size(), 2);

        // The first line, with its line feed, paints like a plain one-line text.
        if (paintsLikeSecond) {
            const QImage image = m_list->grab().toImage();
            const QImage first = image.copy(0, 0, image.width(), kPitch);
            const QImage second = image.copy(0, kPitch, image.width(), kPitch);
            QCOMPARE(first, second);
        }
    }

    // Only the visible lines exist: a long list opens and scrolls to its end.
    void longListScrollsToTheEnd()
    {
        QList<QString> many = numbered(50000);
        m_list->setFilterAllList(many, QList<QString>());
        QCOMPARE(m_list->getLineCount(), 50000);
        CStandScrollBar* bar = m_list->scrollBar();
        QVERIFY(bar);
        bar->setValue(bar->maximum());
        m_list->grab();
        press(9);
        QCOMPARE(m_list->getCheckList(), QSet<QString>{QStringLiteral("v49999")});
    }
};

VANTREL_TEST_MAIN(TestBaseHpfColumnDrawListWidget)
#include "tst_CBaseHpfColumnDrawListWidget.moc"
