/*
 * Checks that a CParameterAction carries an id and a string and sends both with parameterTriggered
 * when it fires. Entries are fired by real clicks in an open menu and by trigger(), with
 * QSignalSpy recording the signals. The click tests wait until the menu is exposed, because
 * clickEntry() depends on its finished layout.
 */
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>

#include "CParameterAction.h"
#include "VantrelTest.h"

using UW::CParameterAction;

namespace {

// Clicks an entry of an open menu with the left button.
void clickEntry(QMenu& menu, QAction* action)
{
    // actionGeometry() and mouseClick() both use the menu's own coordinates, so the point needs no
    // mapping.
    const QPoint centre = menu.actionGeometry(action).center();
    QTest::mouseClick(&menu, Qt::LeftButton, Qt::NoModifier, centre);
}

} // namespace

class TestParameterAction : public QObject
{
    Q_OBJECT

private slots:
    void carriesItsValues()
    {
        auto* owner = new QObject;
        // QPointer turns null when its object is deleted, so the ownership check at the end never
        // touches freed memory.
        QPointer<CParameterAction> action = new CParameterAction(QStringLiteral("买入"), 7, QStringLiteral("600000"), owner);
        QCOMPARE(action->text(), QStringLiteral("买入"));
        QCOMPARE(action->getID(), 7);
        QCOMPARE(action->getParameter(), QStringLiteral("600000"));
        QCOMPARE(action->parent(), owner);
        action->setID(-3);
        action->setParameter(QString());
        QCOMPARE(action->getID(), -3);
        QVERIFY(action->getParameter().isEmpty());
        delete owner;  // the parent owns the action
        QVERIFY(action.isNull());
    }

    // One slot serves several entries of a menu: a click tells which one,
    // with the values the action carries when it fires.
    void clickInMenuSendsItsValues()
    {
        QMenu menu;
        auto* buy = new CParameterAction(QStringLiteral("买入"), 1, QStringLiteral("B"), &menu);
        auto* sell = new CParameterAction(QStringLiteral("卖出"), 2, QStringLiteral("S"), &menu);
        menu.addAction(buy);
        menu.addAction(sell);
        QSignalSpy buySpy(buy, &CParameterAction::parameterTriggered);
        QSignalSpy sellSpy(sell, &CParameterAction::parameterTriggered);
        // Watches the inherited signal too: one click must give exactly one of each.
        QSignalSpy plainSpy(sell, &QAction::triggered);
        // Changed after the spies are attached and before the click, so expecting "S2" proves the
        // value is read at firing time.
        sell->setParameter(QStringLiteral("S2"));

        menu.popup(QPoint(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        clickEntry(menu, sell);
        QCOMPARE(plainSpy.count(), 1);
        QCOMPARE(sellSpy.count(), 1);
        QCOMPARE(sellSpy.at(0).at(0).toInt(), 2);
        QCOMPARE(sellSpy.at(0).at(1).toString(), QStringLiteral("S2"));
        QCOMPARE(buySpy.count(), 0);

        buy->trigger();
        QCOMPARE(buySpy.count(), 1);
        QCOMPARE(buySpy.at(0).at(0).toInt(), 1);
        QCOMPARE(buySpy.at(0).at(1).toString(), QStringLiteral("B"));
    }

    void disabledEntrySendsNothing()
    {
        QMenu menu;
        auto* cancel = new CParameterAction(QStringLiteral("撤单"), 3, QStringLiteral("x"), &menu);
        menu.addAction(cancel);
        // The entry stays in the menu and the click still lands on it, so the zero count comes
        // from the disabled state.
        cancel->setEnabled(false);
        QSignalSpy spy(cancel, &CParameterAction::parameterTriggered);
        menu.popup(QPoint(50, 50));
        QVERIFY(QTest::qWaitForWindowExposed(&menu));
        clickEntry(menu, cancel);
        QCOMPARE(spy.count(), 0);
    }
};

VANTREL_TEST_MAIN(TestParameterAction)
#include "tst_CParameterAction.moc"
