#include "CBaseSlider.h"
#include "CMagnifierWidget.h"
#include "CPushButton.h"
#include "CRecordingDeliverer.h"
#include "CSimpleTextWidget.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;

class TestMagnifierWidget : public QObject
{
    Q_OBJECT

    double m_now = 1.0e6;
    VantrelTest::CRecordingWidget* m_host = nullptr;
    CMagnifierWidget* m_magnifier = nullptr;

    void click(CPushButton* button)
    {
        m_now += 1000.0;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

private slots:
    void initTestCase() { tavvik::setClockMSecSource([this] { return m_now; }); }
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }

    void init()
    {
        m_host = new VantrelTest::CRecordingWidget;
        m_magnifier = new CMagnifierWidget(m_host);
        m_magnifier->resize(200, 30);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
    }

    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
    }

    void buildsItsParts()
    {
        QCOMPARE(m_magnifier->objectName(), QStringLiteral("vomb_magnifierWidget"));
        QCOMPARE(m_magnifier->getFontScale(), 100);
        QCOMPARE(m_magnifier->slider()->minimum(), 100);
        QCOMPARE(m_magnifier->slider()->maximum(), 150);
        QCOMPARE(m_magnifier->slider()->minStep(), 25);
        QCOMPARE(m_magnifier->slider()->width(), 70);
        QCOMPARE(m_magnifier->scaleLabel()->getText(), QStringLiteral("100%"));
        QVERIFY(m_magnifier->zoomOutButton()->isEnabled());
        QVERIFY(m_magnifier->zoomInButton()->isEnabled());
        // Left to right, 10 px in, gaps of 4 and 2.
        QCOMPARE(m_magnifier->zoomOutButton()->x(), 10);
        QCOMPARE(m_magnifier->scaleLabel()->x(), 10 + m_magnifier->zoomOutButton()->width() + 4);
        QCOMPARE(m_magnifier->slider()->x(), m_magnifier->scaleLabel()->geometry().right() + 1 + 2);
        QCOMPARE(m_magnifier->zoomInButton()->x(), m_magnifier->slider()->geometry().right() + 1 + 2);
        QCOMPARE(m_magnifier->slider()->y(), (30 - m_magnifier->slider()->height()) / 2 - 10);
    }

    void stepsIn25AndStopsAtTheEnds()
    {
        click(m_magnifier->zoomInButton());
        QCOMPARE(m_magnifier->getFontScale(), 125);
        QCOMPARE(m_magnifier->scaleLabel()->getText(), QStringLiteral("125%"));
        QCOMPARE(m_host->last(EVT_FONT_SCALE_CHANGED).value, 125);
        QCOMPARE(m_host->last(EVT_FONT_SCALE_CHANGED).id, 0);
        click(m_magnifier->zoomInButton());
        QCOMPARE(m_magnifier->getFontScale(), 150);
        QVERIFY(!m_magnifier->zoomInButton()->isEnabled());
        QVERIFY(m_magnifier->zoomOutButton()->isEnabled());
        QCOMPARE(m_host->count(EVT_FONT_SCALE_CHANGED), 2);
        click(m_magnifier->zoomOutButton());
        click(m_magnifier->zoomOutButton());
        QCOMPARE(m_magnifier->getFontScale(), 100);
        QVERIFY(!m_magnifier->zoomOutButton()->isEnabled());
        QCOMPARE(m_host->count(EVT_FONT_SCALE_CHANGED), 4);
        // The clicks stay inside the magnifier.
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 0);
    }

    void zoomOutAtTheMinimumChangesNothing()
    {
        click(m_magnifier->zoomOutButton());
        QCOMPARE(m_magnifier->getFontScale(), 100);
        QCOMPARE(m_host->count(EVT_FONT_SCALE_CHANGED), 0);
        QVERIFY(!m_magnifier->zoomOutButton()->isEnabled());
    }

    void sliderReleaseSendsTheScale()
    {
        CBaseSlider* slider = m_magnifier->slider();
        // Thumb 14: E 7, track 54 from x 8, so 125 sits at 35.
        QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, QPoint(35, slider->height() / 2));
        QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, QPoint(35, slider->height() / 2));
        QCOMPARE(m_host->count(EVT_SLIDER_RELEASED), 0);
        QCOMPARE(m_host->count(EVT_FONT_SCALE_CHANGED), 1);
        QCOMPARE(m_host->last(EVT_FONT_SCALE_CHANGED).value, 125);
        QCOMPARE(m_magnifier->scaleLabel()->getText(), QStringLiteral("125%"));
    }

    void silentSetKeepsBothButtons()
    {
        m_magnifier->setFontScale(140, false);
        QCOMPARE(m_magnifier->scaleLabel()->getText(), QStringLiteral("140%"));
        QCOMPARE(m_magnifier->getFontScale(), 140);
        QCOMPARE(m_host->count(EVT_FONT_SCALE_CHANGED), 0);
        QVERIFY(m_magnifier->zoomOutButton()->isEnabled());
        QVERIFY(m_magnifier->zoomInButton()->isEnabled());
    }
};

VANTREL_TEST_MAIN(TestMagnifierWidget)
#include "tst_CMagnifierWidget.moc"
