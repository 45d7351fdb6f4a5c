#include <QAction>
#include <QGraphicsOpacityEffect>

#include "CBaseTableToolWidget.h"
#include "CMenu.h"
#include "CRecordingDeliverer.h"
#include "CStyleSheetCenter.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

namespace {

void sendPlain(QWidget* widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

class TestCBaseTableToolWidget : public QObject
{
    Q_OBJECT

    CRecordingWidget* m_host = nullptr;
    CBaseTableToolWidget* m_strip = nullptr;

private slots:
    void init()
    {
        m_host = new CRecordingWidget;
        m_host->resize(300, 200);
        m_strip = new CBaseTableToolWidget(m_host);
        m_strip->setGeometry(10, 10, 40, 120);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
        m_host->clear();
    }

    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
    }

    void isANarrowHalfTransparentStrip()
    {
        QCOMPARE(m_strip->objectName(), QStringLiteral("vomb_birchelwander_basetabletoolwidget"));
        QCOMPARE(m_strip->width(), 15);
        QCOMPARE(m_strip->height(), 120);
        auto* effect = qobject_cast<QGraphicsOpacityEffect*>(m_strip->graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->opacity(), 0.5);
        QVERIFY(!m_strip->testAttribute(Qt::WA_OpaquePaintEvent));
    }

    void opaqueOnlyWhileTheCursorIsOver()
    {
        sendPlain(m_strip, QEvent::Enter);
        QCOMPARE(m_strip->opacity(), 1.0);
        sendPlain(m_strip, QEvent::Leave);
        QCOMPARE(m_strip->opacity(), 0.5);
    }

    // The strip image shows at half strength until the cursor enters.
    void drawsTheImageAtItsOpacity()
    {
        const QImage resting = m_strip->grab().toImage();
        sendPlain(m_strip, QEvent::Enter);
        const QImage hovered = m_strip->grab().toImage();
        sendPlain(m_strip, QEvent::Leave);
        int strongest = 0;
        QPoint at;
        for (int y = 0; y < hovered.height(); ++y) {
            for (int x = 0; x < hovered.width(); ++x) {
                if (qAlpha(hovered.pixel(x, y)) > strongest) {
                    strongest = qAlpha(hovered.pixel(x, y));
                    at = QPoint(x, y);
                }
            }
        }
        QVERIFY2(strongest > 200, "the strip painted nothing");
        QVERIFY(qAbs(qAlpha(resting.pixel(at)) - strongest / 2) <= 2);
    }

    void pressPopsUpTheThemedMenu()
    {
        QVERIFY(!m_strip->menu()->isVisible());
        QTest::mousePress(m_strip, Qt::LeftButton, Qt::NoModifier, QPoint(7, 30));
        QVERIFY(QTest::qWaitForWindowExposed(m_strip->menu()));
        QCOMPARE(m_strip->menu()->pos(), m_strip->mapToGlobal(QPoint(7, 30)));
        QCOMPARE(m_strip->menu()->styleSheet(), CStyleSheetCenter::getStyle(SS_MENU, nullptr));
        QStringList entries;
        for (QAction* action : m_strip->menu()->actions())
            entries << action->text();
        QCOMPARE(entries, (QStringList{QStringLiteral("调整列宽"), QStringLiteral("调整行高"), QStringLiteral("定制列")}));
        QTest::mouseRelease(m_strip, Qt::LeftButton, Qt::NoModifier, QPoint(7, 30));
        m_strip->menu()->hide();
    }

    // Each chosen entry climbs as exactly one event with id 0 and value 0.
    void entryBecomesTheTablesEvent_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("type");
        QTest::newRow("调整列宽") << 0 << int(EVT_TABLE_ADJUST_COLUMN_WIDTH);
        QTest::newRow("调整行高") << 1 << int(EVT_TABLE_ADJUST_ROW_HEIGHT);
        QTest::newRow("定制列") << 2 << int(EVT_TABLE_CUSTOMIZE_COLUMNS);
    }
    void entryBecomesTheTablesEvent()
    {
        QFETCH(int, entry);
        QFETCH(int, type);
        QTest::mousePress(m_strip, Qt::LeftButton, Qt::NoModifier, QPoint(7, 30));
        CMenu* menu = m_strip->menu();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QPoint centre = menu->actionGeometry(menu->actions().at(entry)).center();
        QTest::mousePress(menu, Qt::LeftButton, Qt::NoModifier, centre);
        QTest::mouseRelease(menu, Qt::LeftButton, Qt::NoModifier, centre);
        QTRY_VERIFY(!menu->isVisible());
        const QVector<int> commands{EVT_TABLE_CUSTOMIZE_COLUMNS, EVT_TABLE_ADJUST_COLUMN_WIDTH,
                                    EVT_TABLE_ADJUST_ROW_HEIGHT};
        for (int command : commands)
            QCOMPARE(m_host->count(command), command == type ? 1 : 0);
        const VantrelTest::RecordedEvent event = m_host->last(type);
        QCOMPARE(event.id, 0);
        QCOMPARE(event.value, 0);
        QCOMPARE(event.text, QString());
        QVERIFY(!event.data);
    }
};

VANTREL_TEST_MAIN(TestCBaseTableToolWidget)
#include "tst_CBaseTableToolWidget.moc"
