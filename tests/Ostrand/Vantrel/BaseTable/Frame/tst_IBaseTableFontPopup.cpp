/*
 * Asks a table for its font popup twice and checks that the second request shows the widget built
 * by the first, placed right below the header.
 */
#include "CBaseTableUiSettingWidget.h"
#include "CLumaret.h"
#include "EventTypes.h"
#include "FrameTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

class TestIBaseTableFontPopup : public QObject
{
    Q_OBJECT

private slots:
    // Built once with the table as parent, then shown below the header
    // each time it is asked for.
    void opensBelowTheHeaderAndIsKept()
    {
        lumaret()->resetTheme();
        CRecordingWidget host;
        host.resize(700, 500);
        // Owned by the host on the stack, so nothing is deleted by hand.
        FrameTest::CTable* table = new FrameTest::CTable(3, &host, true);
        table->setGeometry(20, 30, 600, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(!table->findChild<CBaseTableUiSettingWidget*>());

        table->onAdjustFontTriggered(false);
        auto* popup = table->findChild<CBaseTableUiSettingWidget*>();
        QVERIFY(popup);
        QCOMPARE(popup->parentWidget(), table);
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        // The popup is a window of its own despite its parent, so its position is compared in
        // screen coordinates.
        QCOMPARE(popup->pos(), table->mapToGlobal(QPoint(0, table->getHeaderHeight())));

        popup->hide();
        table->onAdjustFontTriggered(false);
        // A second build would leave two children of this type here.
        QCOMPARE(table->findChildren<CBaseTableUiSettingWidget*>().size(), 1);
        QVERIFY(popup->isVisible());
        popup->hide();
    }
};

VANTREL_TEST_MAIN(TestIBaseTableFontPopup)
#include "tst_IBaseTableFontPopup.moc"
