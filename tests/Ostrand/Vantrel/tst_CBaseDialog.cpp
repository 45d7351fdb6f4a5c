/*
 * Checks the dialog's buttons, window flags, default focus and background, and how the dialog
 * manager hides and restores dialogs under a lock. Events start at a recording child of the
 * dialog, and whatever the dialog does not consume turns up in the recording host above it. The
 * manager is one object for the whole process, so the tests compare its count with an earlier
 * reading and release each lock they set.
 */
#include <QLineEdit>
#include <QPointer>

#include "CBaseDialog.h"
#include "CBaseDialogManager.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using VantrelTest::CRecordingDeliverer;
using VantrelTest::CRecordingWidget;

namespace {

UW::CBaseDialogManager* registry()
{
    return tavvik::CSingletonT<UW::CBaseDialogManager>::instance();
}

// A dialog whose OK can be vetoed and counts its onOK calls.
class CFormDialog : public UW::CBaseDialog
{
public:
    explicit CFormDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags())
        : UW::CBaseDialog(QStringLiteral("下单确认"), QString(), parent, flags)
    {
    }
    // What checkOK answers. With false, buttons 102 and 104 neither call onOK nor close the
    // dialog.
    bool accept = true;
    int okCalls = 0;

protected:
    bool checkOK() override { return accept; }
    void onOK() override { ++okCalls; }
};

// Destroys another dialog when it is hidden, as a user handler might.
class CKillerDialog : public UW::CBaseDialog
{
public:
    CKillerDialog() : UW::CBaseDialog(QString(), QString()) {}
    // Turns null by itself once the dialog is destroyed, however that happens. A second hide then
    // deletes null, which does nothing, and the test can ask isNull().
    QPointer<QWidget> victim;

protected:
    void hideEvent(QHideEvent* event) override
    {
        UW::CBaseDialog::hideEvent(event);
        // Runs inside the hide call, so whoever is hiding dialogs one after another loses one of
        // them in the middle of the loop.
        delete victim.data();
    }
};

} // namespace

class TestBaseDialog : public QObject
{
    Q_OBJECT

private slots:
    void buttonIds_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("accept");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("okCalls");
        QTest::newRow("close") << 101 << true << false << 101 << 0;
        QTest::newRow("ok") << 102 << true << false << 102 << 1;
        QTest::newRow("ok refused") << 102 << false << true << 0 << 0;
        // accept is false here to show that cancelling does not ask checkOK: the dialog closes
        // with 103 all the same.
        QTest::newRow("cancel") << 103 << false << false << 103 << 0;
        // Apply does the work of OK, one onOK call, but leaves the dialog open and the result at
        // 0.
        QTest::newRow("apply") << 104 << true << true << 0 << 1;
        QTest::newRow("apply refused") << 104 << false << true << 0 << 0;
    }

    void buttonIds()
    {
        QFETCH(int, id);
        QFETCH(bool, accept);
        // Never shown itself. A dialog is a window of its own, so it can be visible under a hidden
        // parent.
        CRecordingWidget host;
        CFormDialog dialog(&host);
        dialog.accept = accept;
        dialog.show();
        CRecordingDeliverer button(&dialog);
        button.send(UW::EVT_PUSH_BUTTON_CLICKED, id);
        // QTEST fetches the expected value from the named column, which is why only id and accept
        // are fetched above.
        QTEST(dialog.isVisible(), "stillOpen");
        QTEST(dialog.result(), "result");
        QTEST(dialog.okCalls, "okCalls");
        // The four ids are consumed, refused or not.
        QCOMPARE(host.count(UW::EVT_PUSH_BUTTON_CLICKED), 0);
    }

    void whatTheDialogConsumes()
    {
        CRecordingWidget host;
        CFormDialog dialog(&host);
        QCOMPARE(dialog.parentDeliverer(), static_cast<UW::CEventDeliverer*>(&host));
        CRecordingDeliverer child(&dialog);
        for (int type : {UW::EVT_WIDGET_MOUSEMOVE, UW::EVT_WIDGET_MOUSEDOWN, UW::EVT_WIDGET_MOUSEUP})
            child.send(type);
        QVERIFY(host.events().isEmpty());
        // The first id after the four handled ones, 101 to 104, so it has to climb.
        child.send(UW::EVT_PUSH_BUTTON_CLICKED, 105);
        child.send(UW::EVT_WIDGET_MOUSEDBLCLICK);
        child.send(UW::EVT_SCROLL_BAR_VALUE_CHANGED, 0, 7);
        // Six events were sent; the three mouse events in the loop stopped at the dialog.
        QCOMPARE(host.events().size(), 3);
        QCOMPARE(host.last(UW::EVT_PUSH_BUTTON_CLICKED).id, 105);
    }

    void flagsWithoutAWindowTypeStayADialog()
    {
        QWidget parent;
        CFormDialog plain(&parent);
        QCOMPARE(plain.windowType(), Qt::Dialog);
        // This hint has no window type in it. Unless Qt::Dialog is added, a widget with a parent
        // would be embedded in that parent instead of being a window.
        CFormDialog hinted(&parent, Qt::FramelessWindowHint);
        QCOMPARE(hinted.windowType(), Qt::Dialog);
        QVERIFY(hinted.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(hinted.isWindow());
        CFormDialog tool(&parent, Qt::Tool);
        QCOMPARE(tool.windowType(), Qt::Tool);
    }

    void defaultWidgetTakesFocusOnTheFirstActivation()
    {
        CFormDialog dialog;
        auto* first = new QLineEdit(&dialog);
        auto* preferred = new QLineEdit(&dialog);
        dialog.setDefaultWidget(preferred);
        dialog.show();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&dialog, &activate);
        // focusWidget() gives the child that has or would get the focus within this window, so the
        // check holds even if the window is not really active.
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(preferred));
        // A later activation leaves the user's focus alone.
        first->setFocus();
        QCoreApplication::sendEvent(&dialog, &activate);
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(first));
    }

    // Nothing is compared after the last event: what matters is that the activation does not reach
    // for the deleted edit.
    void deletedDefaultWidgetIsForgotten()
    {
        CFormDialog dialog;
        auto* edit = new QLineEdit(&dialog);
        dialog.setDefaultWidget(edit);
        delete edit;
        QCOMPARE(dialog.defaultWidget(), nullptr);
        dialog.show();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&dialog, &activate);
    }

    void defaultWidgetWithoutFocusPolicyGetsNone()
    {
        CFormDialog dialog;
        auto* edit = new QLineEdit(&dialog);
        auto* label = new QWidget(&dialog);
        label->setFocusPolicy(Qt::NoFocus);
        edit->setFocus();
        dialog.setDefaultWidget(label);
        dialog.show();
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&dialog, &activate);
        // Only the label is ruled out; where the focus is instead is left open.
        QVERIFY(dialog.focusWidget() != label);
    }

    void paintsThePanelColour()
    {
        UW::lumaret()->setColor("clr_global_panel_bg", QColor(12, 34, 56));
        CFormDialog dialog;
        dialog.resize(80, 60);
        // The middle of the 80 x 60 dialog, away from its edges.
        QCOMPARE(dialog.grab().toImage().pixelColor(40, 30), QColor(12, 34, 56));
        // The theme is shared, so the colour must not stay behind for later tests.
        UW::lumaret()->resetTheme();
    }

    void registryFollowsTheDialogsLife()
    {
        const int before = registry()->dialogCount();
        auto* dialog = new CFormDialog;
        QVERIFY(registry()->isRegistered(dialog));
        QCOMPARE(registry()->dialogCount(), before + 1);
        delete dialog;
        QCOMPARE(registry()->dialogCount(), before);
    }

    void lockHidesAllAndRestoresExactlyTheVisible()
    {
        CFormDialog shown;
        CFormDialog hidden;
        shown.show();
        registry()->setLock(true);
        QVERIFY(!shown.isVisible());
        QVERIFY(registry()->isLocked());
        registry()->setLock(false);
        QVERIFY(shown.isVisible());
        QVERIFY(!hidden.isVisible());
    }

    // At the second lock every dialog is already hidden. If that call recorded the visible dialogs
    // afresh, it would replace the first record with an empty one, and the unlock would bring
    // nothing back.
    void secondLockDoesNotForgetTheUsersDialogs()
    {
        CFormDialog shown;
        shown.show();
        registry()->setLock(true);
        registry()->setLock(true);
        registry()->setLock(false);
        QVERIFY(shown.isVisible());
        // Unlocking again changes nothing.
        shown.hide();
        registry()->setLock(false);
        QVERIFY(!shown.isVisible());
    }

    void dialogsBornOrDyingDuringALock()
    {
        CFormDialog before;
        before.show();
        auto* dying = new CFormDialog;
        dying->show();
        registry()->setLock(true);
        CFormDialog born;
        born.show();
        // Was visible when the lock came, so it is among those to restore; the unlock has to pass
        // over it.
        delete dying;
        registry()->setLock(false);
        QVERIFY(before.isVisible());
        QVERIFY(born.isVisible());  // not hidden by the lock already in force
        // Hidden before the second lock, so that round must restore only what was visible at its
        // own start and nothing kept from the first.
        born.hide();
        registry()->setLock(true);
        registry()->setLock(false);
        QVERIFY(!born.isVisible());
    }

    // Locking hides the killer, whose hideEvent deletes the victim while the manager is still
    // going through its dialogs. The walk must carry on, the count drop by exactly one, and the
    // unlock bring back the two that remain.
    void aHandlerDestroyingADialogDoesNotBreakTheWalk()
    {
        CKillerDialog killer;
        auto* victim = new CFormDialog;
        killer.victim = victim;
        CFormDialog survivor;
        killer.show();
        victim->show();
        survivor.show();
        const int count = registry()->dialogCount();
        registry()->setLock(true);
        QVERIFY(killer.victim.isNull());
        QCOMPARE(registry()->dialogCount(), count - 1);
        registry()->setLock(false);
        QVERIFY(killer.isVisible());
        QVERIFY(survivor.isVisible());
    }
};

VANTREL_TEST_MAIN(TestBaseDialog)
#include "tst_CBaseDialog.moc"
