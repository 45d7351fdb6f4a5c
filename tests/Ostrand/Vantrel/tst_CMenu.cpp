#include <QSignalSpy>

#include "CLumaret.h"
#include "CMenu.h"
#include "VantrelTest.h"

namespace {

// Clicks an entry of an open menu with the left button.
void clickEntry(UW::CMenu& menu, QAction* action)
{
    const QPoint centre = menu.actionGeometry(action).center();
    QTest::mousePress(&menu, Qt::LeftButton, Qt::NoModifier, centre);
    QTest::mouseRelease(&menu, Qt::LeftButton, Qt::NoModifier, centre);
}

struct MenuFixture
{
    MenuFixture()
    {
        menu.setBatchMode(true);
        checkable = menu.addAction("显示网格");
        checkable->setCheckable(true);
        other = menu.addAction("显示行号");
        other->setCheckable(true);
        plain = menu.addAction("刷新");
        menu.popup(QPoint(100, 100));
        QVERIFY2(QTest::qWaitForWindowExposed(&menu), "menu not shown");
    }
    UW::CMenu menu;
    QAction* checkable;
    QAction* other;
    QAction* plain;
};

} // namespace

class TestMenu : public QObject
{
    Q_OBJECT

private slots:
    void batchAppliesOddClicksOnceAtClose_data()
    {
        QTest::addColumn<int>("clicks");
        QTest::addColumn<int>("triggered");
        QTest::newRow("once") << 1 << 1;
        QTest::newRow("twice") << 2 << 0;
        QTest::newRow("three times") << 3 << 1;
    }

    void batchAppliesOddClicksOnceAtClose()
    {
        QFETCH(int, clicks);
        QFETCH(int, triggered);
        MenuFixture f;
        QSignalSpy triggeredSpy(f.checkable, &QAction::triggered);
        QSignalSpy toggledSpy(f.checkable, &QAction::toggled);
        for (int i = 0; i < clicks; ++i)
            clickEntry(f.menu, f.checkable);
        QVERIFY(f.menu.isVisible());
        QCOMPARE(f.checkable->isChecked(), clicks % 2 == 1); // the user sees the mark at once
        QCOMPARE(triggeredSpy.count() + toggledSpy.count(), 0);

        f.menu.hide();
        QCOMPARE(triggeredSpy.count(), triggered);
        QCOMPARE(toggledSpy.count(), triggered);
        QCOMPARE(f.checkable->isChecked(), clicks % 2 == 1);
        if (triggered)
            QCOMPARE(toggledSpy.at(0).at(0).toBool(), true);
    }

    void plainEntryTriggersAndAppliesTheBatch()
    {
        MenuFixture f;
        QSignalSpy checkableSpy(f.checkable, &QAction::triggered);
        QSignalSpy plainSpy(f.plain, &QAction::triggered);
        clickEntry(f.menu, f.checkable);
        clickEntry(f.menu, f.plain);
        QCOMPARE(plainSpy.count(), 1);
        QVERIFY(!f.menu.isVisible());
        QCOMPARE(checkableSpy.count(), 1);
        QVERIFY(f.checkable->isChecked());
    }

    void eachOpeningStartsWithoutPendingToggles()
    {
        MenuFixture f;
        QSignalSpy spy(f.other, &QAction::triggered);
        clickEntry(f.menu, f.other);
        f.menu.hide();
        QCOMPARE(spy.count(), 1);
        f.menu.popup(QPoint(100, 100));
        QVERIFY(QTest::qWaitForWindowExposed(&f.menu));
        f.menu.hide();
        QCOMPARE(spy.count(), 1);
    }

    void withoutBatchModeAnEntryTriggersAtOnce()
    {
        MenuFixture f;
        f.menu.setBatchMode(false);
        QSignalSpy spy(f.checkable, &QAction::triggered);
        clickEntry(f.menu, f.checkable);
        QCOMPARE(spy.count(), 1);
        QVERIFY(f.checkable->isChecked());
        QVERIFY(!f.menu.isVisible());
    }

    void entryDeletedDuringTheOpeningIsSkipped()
    {
        MenuFixture f;
        clickEntry(f.menu, f.checkable);
        delete f.checkable;
        f.menu.hide(); // must not touch the deleted entry
        QVERIFY(true);
    }

    void themeChangeRebuildsTheStyleSheet()
    {
        UW::CMenu menu;
        UW::lumaret()->setColor("clr_menu_item_bg_selected", QColor(0x12, 0x34, 0x56));
        UW::lumaret()->setSize("siz_menu_item_height", 31);
        QVERIFY(!menu.styleSheet().contains("#123456"));
        UW::lumaret()->notifyThemeChanged();
        QVERIFY(menu.styleSheet().contains("QMenu::item::selected { background: #123456; }"));
        QVERIFY(menu.styleSheet().contains("height: 31;"));
        QVERIFY(menu.windowFlags() & Qt::FramelessWindowHint);
        UW::lumaret()->resetTheme();
    }

    void subMenusAreThemedMenus()
    {
        UW::CMenu menu;
        UW::CMenu* sub = menu.addMenu(QStringLiteral("导出"));
        QCOMPARE(sub->title(), QString("导出"));
        QCOMPARE(sub->parent(), &menu);
        QVERIFY(!sub->batchMode());
        QCOMPARE(menu.actions().size(), 1);
    }
};

VANTREL_TEST_MAIN(TestMenu)
#include "tst_CMenu.moc"
