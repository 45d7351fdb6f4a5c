/*
 * Checks how a group keeps boxes of one id in step, how it reports changes, and how it sizes
 * itself in each direction. A click on a box climbs to the group, which consumes the clicked
 * event, updates the other boxes of that id and emits sig_statusChange. The state-changed events
 * pass on to the group's parent, so the first test puts a recording host there.
 */
#include <QMouseEvent>
#include <QSignalSpy>

#include "CCheckBox.h"
#include "CCheckBoxGroup.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "EventTypes.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

class tst_CCheckBoxGroup : public QObject
{
    Q_OBJECT

private slots:
    void boxesOfOneIdStayInStep()
    {
        CRecordingWidget host;
        auto* group = new CCheckBoxGroup(Qt::Horizontal, 6, &host);
        QSignalSpy spy(group, &CCheckBoxGroup::sig_statusChange);
        CCheckBox* first = group->addCheckBox(QStringLiteral("沪A"), 1, false, WAN_CENTER);
        // The id links the boxes, not the text. The trailing space keeps the texts distinct, since
        // getCheckedText returns a set and equal texts would merge into one entry.
        CCheckBox* twin = group->addCheckBox(QStringLiteral("沪A "), 1, false, WAN_CENTER);
        CCheckBox* other = group->addCheckBox(QStringLiteral("深A"), 2, false, WAN_CENTER);
        host.clear();
        VantrelTest::click(first, QPoint(3, 3));
        QVERIFY(first->isChecked());
        QVERIFY(twin->isChecked());
        QVERIFY(!other->isChecked());
        // One click gives one signal, with the text of the clicked box, although two boxes
        // changed.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().at(0).toString(), QStringLiteral("沪A"));
        QCOMPARE(spy.first().at(1).toBool(), true);
        QCOMPARE(host.count(EVT_CHECK_BOX_CLICKED), 0);       // consumed by the group
        QCOMPARE(host.count(EVT_CHECK_BOX_STATE_CHANGED), 2);  // one from each box
        QCOMPARE(group->getCheckedText(), (QSet<QString>{QStringLiteral("沪A"), QStringLiteral("沪A ")}));
    }

    void selectAllAndReverseAll()
    {
        CCheckBoxGroup group(Qt::Horizontal, 6);
        QSignalSpy spy(&group, &CCheckBoxGroup::sig_statusChange);
        CCheckBox* a = group.addCheckBox(QStringLiteral("a"), 1, true, WAN_CENTER);
        CCheckBox* b = group.addCheckBox(QStringLiteral("b"), 2, false, WAN_CENTER);
        QVERIFY(a->isChecked());
        group.reverseAll();
        QVERIFY(!a->isChecked());
        QVERIFY(b->isChecked());
        // One signal for each reversed box. The total of 2 also shows that adding a box already
        // checked emitted nothing.
        QCOMPARE(spy.count(), 2);
        group.selectAll(true);
        QCOMPARE(group.getCheckedText().size(), 2);
        // Two more signals, although b was checked before the call and only a changed.
        QCOMPARE(spy.count(), 4);
        // The slot is called by name and finds the box by its text. It changes the box without
        // emitting, so the count stays at 4.
        QVERIFY(QMetaObject::invokeMethod(&group, "slot_statusChange", Q_ARG(QString, QStringLiteral("a")),
                                          Q_ARG(bool, false)));
        QVERIFY(!a->isChecked());
        QCOMPARE(spy.count(), 4);
    }

    void horizontalSize()
    {
        lumaret()->setSize(QStringLiteral("zv_siz_querypanel_toolbar_item_height"), 26);
        CCheckBoxGroup group(Qt::Horizontal, 6);
        int sum = 0;
        for (const QString& text : {QStringLiteral("全部"), QStringLiteral("委托中"), QStringLiteral("已成交")}) {
            sum += group.addCheckBox(text, 0, false, WAN_CENTER)->width();
        }
        // Three boxes have two gaps of 6 between them and none at the ends.
        QCOMPARE(group.totalWidth(), sum + 2 * 6);
        // The height is the theme size 26 set above, not the height of the boxes.
        QCOMPARE(group.size(), QSize(sum + 12, 26));
        // The maximum equals the size, so a layout cannot stretch the group.
        QCOMPARE(group.maximumSize(), group.size());
    }

    // A column is as wide as its widest box and as tall as its boxes.
    void verticalSize()
    {
        CCheckBoxGroup group(Qt::Vertical, 4);
        int widest = 0;
        int height = 0;
        for (const QString& text : {QStringLiteral("显示"), QStringLiteral("显示在列中的数据"), QStringLiteral("合计")}) {
            CCheckBox* box = group.addCheckBox(text, 0, false, WAN_START);
            widest = std::max(widest, box->width());
            height += box->height();
        }
        // Here too only the two inner gaps count: 2 * 4 = 8.
        QCOMPARE(group.totalHeight(), height + 2 * 4);
        QCOMPARE(group.size(), QSize(widest, height + 8));
        // Rules out a match of two zero widths in the comparison above.
        QVERIFY(group.width() > 0);
    }
};

VANTREL_TEST_MAIN(tst_CCheckBoxGroup)
#include "tst_CCheckBoxGroup.moc"
