/*
 * Drives the settings pop-up with synthetic clicks and events and checks what reaches the
 * recording host above it. For each test, init builds a fresh host and pop-up and clears the
 * record last, so counts start from zero; cleanup deletes only the host, and the pop-up goes with
 * it as its child. Time comes from m_now through a replaced clock source, which click moves on
 * before it presses. The later tests send events from a child widget to see which ones the pop-up
 * turns into table events, keeps or lets climb.
 */
#include "CBaseSlider.h"
#include "CBaseTableUiSettingWidget.h"
#include "CCheckBox.h"
#include "CMagnifierWidget.h"
#include "CPushButton.h"
#include "CRecordingDeliverer.h"
#include "CWidgetList.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

class TestCBaseTableUiSettingWidget : public QObject
{
    Q_OBJECT

    double m_now = 1.0e6;
    CRecordingWidget* m_host = nullptr;
    // Child of m_host, so it has no delete of its own; init assigns it anew before each test uses
    // it.
    CBaseTableUiSettingWidget* m_popup = nullptr;

    // Code that reads the replaced clock sees two clicks in a row, as in
    // checkBoxEnablesTheMagnifier, 1000 ms apart instead of at the same instant.
    void click(QWidget* widget)
    {
        m_now += 1000.0;
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

private slots:
    // The lambda reads m_now at each call, so adding to the field is enough to move time.
    // cleanupTestCase puts an empty source back, so that no call reaches this object afterwards.
    void initTestCase() { tavvik::setClockMSecSource([this] { return m_now; }); }
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }

    void init()
    {
        m_host = new CRecordingWidget;
        m_host->resize(400, 300);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
        m_popup = new CBaseTableUiSettingWidget(m_host);
        m_popup->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_popup));
        m_host->clear();
    }

    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
    }

    void buildsCheckBoxAboveDisabledMagnifier()
    {
        QCOMPARE(m_popup->size(), QSize(200, 160));
        CCheckBox* box = m_popup->checkBox();
        QCOMPARE(box->text(), QStringLiteral("手动控制字体"));
        QCOMPARE(box->id(), 0);
        QVERIFY(!box->isChecked());
        QVERIFY(!m_popup->magnifier()->isEnabled());
        QVERIFY(box->isVisible());
        QVERIFY(m_popup->magnifier()->isVisible());
        // Stacked in the middle, the magnifier below the box, both filling
        // the list across inside its border and margins.
        const QRect boxRect(box->mapTo(m_popup, QPoint()), box->size());
        const QRect magnifierRect(m_popup->magnifier()->mapTo(m_popup, QPoint()), m_popup->magnifier()->size());
        // QRect::bottom() is the last row inside the rectangle, hence the + 1 to reach the first
        // row below the box; the 10 is the gap between the two.
        QCOMPARE(magnifierRect.top(), boxRect.bottom() + 1 + 10);
        QCOMPARE(boxRect.left(), m_popup->getBorderMargin() + 8);
        QCOMPARE(boxRect.width(), 200 - 2 * (m_popup->getBorderMargin() + 8));
        QCOMPARE(magnifierRect.width(), boxRect.width());
        const int above = boxRect.top() - m_popup->getBorderMargin() - 8;
        // The same distance as above, measured from the last row inside the bottom margin, hence
        // the extra - 1.
        const int below = 160 - m_popup->getBorderMargin() - 8 - 1 - magnifierRect.bottom();
        // An odd number of spare rows cannot be halved, so the two distances may differ by one.
        QVERIFY(qAbs(above - below) <= 1);
        // Nothing of the font or row-height sliders: the magnifier's is the only one.
        QCOMPARE(m_popup->findChildren<CBaseSlider*>().size(), 1);
    }

    void checkBoxEnablesTheMagnifier()
    {
        click(m_popup->checkBox());
        QVERIFY(m_popup->checkBox()->isChecked());
        QVERIFY(m_popup->magnifier()->isEnabled());
        click(m_popup->checkBox());
        QVERIFY(!m_popup->checkBox()->isChecked());
        QVERIFY(!m_popup->magnifier()->isEnabled());
        // Two clicks on the box and none seen by the host: the pop-up uses these events up itself.
        QCOMPARE(m_host->count(EVT_CHECK_BOX_CLICKED), 0);
    }

    // The magnifier's own scale passes through; hiding adds 57 with 0.
    void scaleStepAndHidingReachTheTable()
    {
        click(m_popup->checkBox());
        click(m_popup->magnifier()->zoomInButton());
        QCOMPARE(m_host->count(EVT_FONT_SCALE_CHANGED), 1);
        QCOMPARE(m_host->last(EVT_FONT_SCALE_CHANGED).value, 125);
        // No button is pressed here, so the second event can only come from hiding. Its value 0 is
        // not a scale like the 125 before it, and it carries neither text nor data.
        m_popup->hide();
        QCOMPARE(m_host->count(EVT_FONT_SCALE_CHANGED), 2);
        const VantrelTest::RecordedEvent hidden = m_host->last(EVT_FONT_SCALE_CHANGED);
        QCOMPARE(hidden.id, 0);
        QCOMPARE(hidden.value, 0);
        QCOMPARE(hidden.text, QString());
        QVERIFY(!hidden.data);
    }

    // The event is sent by hand, so the test does not depend on the window system moving the
    // activation. One deactivation must both close the pop-up and send exactly one event.
    void closingOnDeactivationSendsTheScaleEvent()
    {
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(m_popup, &deactivate);
        QVERIFY(!m_popup->isVisible());
        QCOMPARE(m_host->count(EVT_FONT_SCALE_CHANGED), 1);
        QCOMPARE(m_host->last(EVT_FONT_SCALE_CHANGED).value, 0);
    }

    // A slider the host adds to the pop-up: id 0 sets the font size, id 1
    // the row height, others nothing; the release itself stays inside.
    void childSliderRelease_data()
    {
        QTest::addColumn<int>("sliderID");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("id");
        QTest::newRow("font size") << 0 << int(EVT_TABLE_SET_FONT_SIZE) << 0;
        QTest::newRow("row height") << 1 << int(EVT_TABLE_SET_ROW_HEIGHT) << 1;
        // A type of -1 means that no table event is expected: the sum of both counts must be 0,
        // and the look-up of the last event is skipped.
        QTest::newRow("other slider") << 2 << -1 << -1;
    }
    void childSliderRelease()
    {
        QFETCH(int, sliderID);
        QFETCH(int, type);
        QFETCH(int, id);
        // Lives on the stack under m_popup. It is destroyed at the end of the test, before cleanup
        // deletes the pop-up, and so is not deleted twice.
        CRecordingWidget child(m_popup);
        child.send(EVT_SLIDER_RELEASED, sliderID, 18);
        QCOMPARE(m_host->count(EVT_SLIDER_RELEASED), 0);
        // Adding both counts also shows that the other table event was not sent along with the
        // expected one.
        QCOMPARE(m_host->count(EVT_TABLE_SET_FONT_SIZE) + m_host->count(EVT_TABLE_SET_ROW_HEIGHT),
                 type < 0 ? 0 : 1);
        if (type >= 0) {
            QCOMPARE(m_host->last(type).id, id);
            QCOMPARE(m_host->last(type).value, 18);
        }
    }

    // The values lie outside their ranges on purpose: 30 against 12 to 18, and 5 against 16 to 30.
    // With no slider to take them, the calls must leave the scale, the painted picture and the
    // host's record as they were.
    void valuesWithoutSlidersChangeNothing()
    {
        const QPixmap before = m_popup->grab();
        m_popup->setFontRange(12, 18);
        m_popup->setFont(30);
        m_popup->setHeightRange(16, 30);
        m_popup->setHeight(5);
        QCOMPARE(m_popup->magnifier()->getFontScale(), 100);
        QCOMPARE(m_popup->grab().toImage(), before.toImage());
        QCOMPARE(m_host->events().size(), 0);
    }

    // Events the pop-up does not answer climb on unchanged.
    void otherEventsClimb()
    {
        CRecordingWidget child(m_popup);
        child.send(EVT_TABLE_CUSTOMIZE_COLUMNS, 3, 4, QStringLiteral("x"));
        QCOMPARE(m_host->count(EVT_TABLE_CUSTOMIZE_COLUMNS), 1);
        QCOMPARE(m_host->last(EVT_TABLE_CUSTOMIZE_COLUMNS).id, 3);
        QCOMPARE(m_host->last(EVT_TABLE_CUSTOMIZE_COLUMNS).value, 4);
    }
};

VANTREL_TEST_MAIN(TestCBaseTableUiSettingWidget)
#include "tst_CBaseTableUiSettingWidget.moc"
