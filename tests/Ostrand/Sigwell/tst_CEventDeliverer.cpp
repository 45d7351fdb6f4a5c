/*
 * Checks how an event climbs from a sender through its chain of parent deliverers until a handler
 * returns true. The recording classes note what reaches them, so a test builds a small chain,
 * sends from the bottom and looks at who saw the event. Handlers that answer through the data
 * pointer, send a new event or delete themselves are covered too. The last tests link this chain
 * to the widget tree, where a deliverer is looked up among a widget's ancestors and cleared when
 * it goes away.
 */
#include "CRecordingDeliverer.h"
#include "VantrelTest.h"

using VantrelTest::CRecordingDeliverer;
using VantrelTest::CRecordingWidget;

// A handler that re-sends a new event from inside handleEvent.
class CRelabellingDeliverer : public CRecordingDeliverer
{
public:
    using CRecordingDeliverer::CRecordingDeliverer;
    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        // The base class is called for its record; without it count(5) and last(5) would know
        // nothing of the event.
        CRecordingDeliverer::handleEvent(type, id, value, text, data);
        if (type == 5) {
            // The new event goes to this object's parent, not back to itself. Returning true then
            // ends the climb of type 5, so the parent sees only type 9 with id 77.
            deliverEvent(9, 77, value, text, data);
            return true;
        }
        return false;
    }
};

class TestEventDeliverer : public QObject
{
    Q_OBJECT

private slots:
    void climbStopsAtFirstTaker()
    {
        CRecordingDeliverer top;
        CRecordingDeliverer middle(&top);
        CRecordingDeliverer sender(&middle);
        // Only type 14 is taken by the middle deliverer. Type 15 has no answer set, is recorded
        // there and still climbs to the top.
        middle.setAnswer(14, true);

        sender.send(14, 1, 2, "x");
        sender.send(15);

        QCOMPARE(sender.events().size(), 0); // never offered its own event
        QCOMPARE(middle.count(14), 1);
        QCOMPARE(top.count(14), 0);
        QCOMPARE(middle.count(15), 1);
        QCOMPARE(top.count(15), 1); // unconsumed events go on up
        QCOMPARE(middle.last(14).text, QString("x"));
        QCOMPARE(middle.last(14).value, 2);
    }

    void answersAreWrittenBeforeTheCallReturns()
    {
        class Filler : public CRecordingDeliverer
        {
        public:
            bool handleEvent(int, int, int, QString, void* data) override
            {
                *static_cast<bool*>(data) = true;
                // The handler writes through data without a check, so a sender using it must pass
                // the address of a live bool.
                return true;
            }
        } filler;
        CRecordingDeliverer sender(&filler);
        bool scrolling = false;
        // Delivery is synchronous: the pointer refers to a local variable, and the result is read
        // right after the call.
        sender.send(37, -1, 0, QString(), &scrolling);
        QVERIFY(scrolling);
    }

    void relabelledEventStartsAtTheHandlersParent()
    {
        CRecordingDeliverer top;
        CRelabellingDeliverer group(&top);
        CRecordingDeliverer button(&group);
        button.send(5, 3, 1, "ok");
        QCOMPARE(top.count(5), 0);
        QCOMPARE(top.count(9), 1);
        QCOMPARE(top.last(9).id, 77);
        QCOMPARE(group.count(9), 0);
    }

    void handlerThatDeletesItselfPassesTheEventOn()
    {
        class CSelfDeleting : public CRecordingDeliverer
        {
        public:
            using CRecordingDeliverer::CRecordingDeliverer;
            bool handleEvent(int, int, int, QString, void*) override
            {
                // No member may be used after this. Delivery must have fetched the next parent
                // before calling the handler, or it could not carry the event on to the top.
                delete this;
                return false;
            }
        };
        CRecordingDeliverer top;
        // Created with new because the handler deletes it; the test must not delete it again.
        auto* middle = new CSelfDeleting(&top);
        CRecordingDeliverer sender(middle);
        sender.send(7);
        QCOMPARE(top.count(7), 1);
    }

    void castFindsNearestDelivererAmongAncestors()
    {
        CRecordingWidget host;
        QWidget plain(&host);
        QWidget inner(&plain);
        QCOMPARE(UW::castEventDeliverer(&host), static_cast<UW::CEventDeliverer*>(&host));
        // The lookup begins at the widget itself and goes up: inner and plain are bare widgets, so
        // the search ends at host. With no deliverer on the way, as for orphan, it gives null.
        QCOMPARE(UW::castEventDeliverer(&inner), static_cast<UW::CEventDeliverer*>(&host));
        QCOMPARE(UW::castEventDeliverer(nullptr), static_cast<UW::CEventDeliverer*>(nullptr));
        QWidget orphan;
        QCOMPARE(UW::castEventDeliverer(&orphan), static_cast<UW::CEventDeliverer*>(nullptr));
    }

    void detachClearsPointersToTheDyingDeliverer()
    {
        CRecordingWidget dying;
        QWidget plain(&dying);
        CRecordingWidget child(&plain);
        CRecordingWidget other;
        CRecordingWidget keeps(&plain);
        // This widget lies in the same subtree as child but points to another deliverer. Detaching
        // must clear only links to the dying one, so this link has to survive.
        keeps.setParentDeliverer(&other);
        QCOMPARE(child.parentDeliverer(), static_cast<UW::CEventDeliverer*>(&dying));
        UW::detachChildDeliverers(&dying, &dying);
        QCOMPARE(child.parentDeliverer(), static_cast<UW::CEventDeliverer*>(nullptr));
        QCOMPARE(keeps.parentDeliverer(), static_cast<UW::CEventDeliverer*>(&other));
    }
};

VANTREL_TEST_MAIN(TestEventDeliverer)
#include "tst_CEventDeliverer.moc"
