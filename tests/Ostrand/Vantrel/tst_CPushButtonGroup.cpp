/*
 * Checks how a group of push buttons keeps at most one member checked and which events get past it
 * to the parent. Clicks are sent to the member buttons; the group sees their events on the way up,
 * releases the other members and then either lets the click climb on or, in the Ex kind, replaces
 * it with one selection event of its own. A recording host above the group shows what came
 * through. The clock is a member variable, moved forward wherever a second click must not be
 * debounced.
 */
#include <QMouseEvent>

#include "CLumaret.h"
#include "CPushButton.h"
#include "CPushButtonGroup.h"
#include "CPushButtonGroupEx.h"
#include "CRecordingDeliverer.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using namespace UW;
using VantrelTest::CRecordingDeliverer;
using VantrelTest::CRecordingWidget;

class tst_CPushButtonGroup : public QObject
{
    Q_OBJECT

    double m_now = 500000.0;
    CRecordingWidget* m_host = nullptr;

    // A group of three buttons: ids 1, 2, 3, texts "1分", "5分", "日K".
    template <class Group>
    Group* makeGroup(Group* group, QVector<CPushButton*>* buttons)
    {
        const QStringList texts{QStringLiteral("1分"), QStringLiteral("5分"), QStringLiteral("日K")};
        for (int i = 0; i < 3; ++i) {
            // The loop index gives ids 1 to 3, so a button's id is its index in the list plus one.
            auto* button = new CPushButton(CButtonColor(), i + 1, group);
            button->setText(texts[i]);
            button->resize(40, 24);
            group->addPushButton(button, false);
            buttons->append(button);
        }
        group->resize(130, 24);
        group->show();
        return group;
    }

private slots:
    void initTestCase() { tavvik::setClockMSecSource([this] { return m_now; }); }
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }
    void init()
    {
        m_now += 10000;
        m_host = new CRecordingWidget;
        m_host->resize(300, 100);
        QVERIFY(VantrelTest::showActive(m_host));
    }
    void cleanup()
    {
        m_host->hide();
        delete m_host;
    }

    void exGroupSendsOneSelectionAndStopsTheClick()
    {
        QVector<CPushButton*> b;
        auto* group = makeGroup(new CPushButtonGroupEx(77, Qt::Horizontal, 2, m_host), &b);
        // makeGroup adds its buttons unchecked, and -1 stands for no checked member.
        QCOMPARE(group->checkedButton(), -1);
        // makeGroup never sets a style, so it is the group that turned its member into a stay
        // button.
        QCOMPARE(b[0]->buttonDownStyle(), PBDS_STAY);
        VantrelTest::click(b[0], QPoint(5, 5));
        QCOMPARE(group->checkedButton(), 1);
        // Drops what the first click sent, so that the single selection counted below belongs to
        // the second.
        m_host->clear();
        m_now += 1000;
        VantrelTest::click(b[1], QPoint(5, 5));
        QVERIFY(b[1]->isChecked());
        QVERIFY(b[1]->getButtonStatus() == PBS_DOWN || b[1]->getButtonStatus() == PBS_HOVER_DOWN);
        QVERIFY(!b[0]->isChecked());
        QCOMPARE(b[0]->getButtonStatus(), PBS_NORMAL);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 0);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_GROUP_SELECTED), 1);
        const auto selected = m_host->last(EVT_PUSH_BUTTON_GROUP_SELECTED);
        QCOMPARE(selected.id, 77);
        // The event's id names the group, 77, while its value carries the id of the chosen button.
        QCOMPARE(selected.value, 2);
        QCOMPARE(selected.text, QStringLiteral("5分"));
        QCOMPARE(selected.data, static_cast<void*>(static_cast<QWidget*>(b[1])));
        QCOMPARE(group->checkedButton(), 2);
        // Other button events pass through unchanged.
        QVERIFY(m_host->count(EVT_PUSH_BUTTON_MOUSEUP) >= 1);

        // The member already checked cannot be clicked up.
        m_host->clear();
        // Rules out debouncing as the reason for the missing events: it is the stay style that
        // ignores the click.
        m_now += 1000;
        VantrelTest::click(b[1], QPoint(5, 5));
        QVERIFY(b[1]->isChecked());
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_GROUP_SELECTED), 0);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 0);
    }

    void plainGroupLetsTheClickClimb()
    {
        QVector<CPushButton*> b;
        auto* group = makeGroup(new CPushButtonGroup(Qt::Horizontal, 2, m_host), &b);
        VantrelTest::click(b[2], QPoint(5, 5));
        m_now += 1000;
        VantrelTest::click(b[0], QPoint(5, 5));
        QVERIFY(b[0]->isChecked());
        QVERIFY(!b[2]->isChecked());
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 2);
        // The click keeps the id of the button, not one of the group, so the parent can tell the
        // members apart without a selection event.
        QCOMPARE(m_host->last(EVT_PUSH_BUTTON_CLICKED).id, 1);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_GROUP_SELECTED), 0);
        QCOMPARE(group->checkedButton(), 1);
    }

    void setCheckedByID()
    {
        QVector<CPushButton*> b;
        auto* group = makeGroup(new CPushButtonGroupEx(1, Qt::Vertical, 0, m_host), &b);
        // Checking by code changes the buttons but tells the parent nothing.
        group->setCheckedByID(3);
        QCOMPARE(group->checkedButton(), 3);
        QCOMPARE(b[2]->getButtonStatus(), PBS_DOWN);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_GROUP_SELECTED), 0);
        // No member has this id. The old selection is cleared and not kept, so the group ends with
        // nothing checked.
        group->setCheckedByID(42);
        QCOMPARE(group->checkedButton(), -1);
        QCOMPARE(b[2]->getButtonStatus(), PBS_NORMAL);
        group->addPushButton(nullptr, true);  // ignored
        QCOMPARE(group->count(), 3);
    }

    void clickWithoutSenderStillReleasesTheOthers_data()
    {
        QTest::addColumn<bool>("ex");
        QTest::newRow("group") << false;
        QTest::newRow("ex group") << true;
    }
    void clickWithoutSenderStillReleasesTheOthers()
    {
        QFETCH(bool, ex);
        QVector<CPushButton*> b;
        // The template argument is spelled out so that both branches of the conditional give the
        // same pointer type.
        CPushButtonGroup* group = ex ? makeGroup<CPushButtonGroup>(new CPushButtonGroupEx(5, Qt::Horizontal, 2, m_host), &b)
                                     : makeGroup(new CPushButtonGroup(Qt::Horizontal, 2, m_host), &b);
        group->setCheckedByID(1);
        // A child of the group that is not one of its buttons. Its click names id 2 but carries no
        // button pointer, so button 1 is released and none takes its place.
        CRecordingDeliverer sender(group);
        sender.send(EVT_PUSH_BUTTON_CLICKED, 2, 0, QStringLiteral("5分"), nullptr);
        QCOMPARE(group->checkedButton(), -1);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_GROUP_SELECTED), 0);
        // The Ex group stops the click even when it has no selection to report; the plain group
        // passes it on.
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), ex ? 0 : 1);
        // Other events climb through both kinds of group, even from a sender that is not a member.
        sender.send(EVT_PUSH_BUTTON_ENTER, 2, 0, QString(), nullptr);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_ENTER), 1);
    }

    void colourBackgroundIsFilled()
    {
        lumaret()->setColor(QStringLiteral("clr_test_group_bg"), QColor(33, 44, 55));
        CPushButtonGroup group(Qt::Horizontal, 4, QStringLiteral("clr_test_group_bg"));
        group.resize(50, 20);
        QCOMPARE(group.getMargin(), CSpaceInfo(0, 0, 0, 0));
        QCOMPARE(group.getSpacing(), 4);
        QCOMPARE(group.grab().toImage().pixelColor(25, 10), QColor(33, 44, 55));
    }
};

VANTREL_TEST_MAIN(tst_CPushButtonGroup)
#include "tst_CPushButtonGroup.moc"
