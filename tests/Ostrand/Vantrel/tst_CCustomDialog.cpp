/*
 * Checks the frameless dialogs that do their own moving and resizing, and the float panels built
 * in the same style. A mouse move without a button picks the border zone and the cursor shape, a
 * press starts a resize or a move from it, moves with the button held change the geometry, and the
 * release ends it. The later tests cover the panels' margins and titles, hiding when the window is
 * deactivated, and drawing the shadow margin with and without a compositor.
 */
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>

#include "CCustomDialog.h"
#include "CFloatWidget.h"
#include "CFramelessFloatWidget.h"
#include "CLumaret.h"
#include "CSimpleTextWidget.h"
#include "WindowCompositing.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

namespace {

// Fixes one geometry for the dialog tests, with a border margin of 5 and a title strip of 20; the
// expected rectangles below are computed from these.
class CProbeDialog : public UW::CCustomDialog
{
public:
    CProbeDialog() : UW::CCustomDialog(5, 20, "img_test_dialog_bg", 1, 2, 3, 4, nullptr) {}
    QRect titleRect() const
    {
        QRect r;
        getTitleRect(&r);
        // A null target must be accepted and ignored; the rectangle filled by the call before
        // stays as it was.
        getTitleRect(nullptr);
        return r;
    }
};

// Mouse events with the global position taken at send time, as the window
// system delivers them.
// Drags from a local point by an offset in global coordinates.
void drag(QWidget* widget, QPoint from, QPoint by)
{
    // The move without a button comes first because hovering sets the border zone that the press
    // then acts on.
    VantrelTest::move(widget, from);
    VantrelTest::press(widget, from);
    // The target is kept in global coordinates because the window moves under the pointer. For a
    // title drag from (100, 12) by (25, 35), the move is sent at local (125, 47), but once the
    // window has followed, the same global point is (100, 12) again, so the release maps it anew.
    const QPoint global = widget->mapToGlobal(from) + by;
    VantrelTest::move(widget, widget->mapFromGlobal(global), Qt::LeftButton);
    VantrelTest::release(widget, widget->mapFromGlobal(global));
}

} // namespace

class TestCustomDialog : public QObject
{
    Q_OBJECT

private slots:
    void construction()
    {
        CProbeDialog dialog;
        QCOMPARE(dialog.windowType(), Qt::Tool);
        QVERIFY(dialog.windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(dialog.testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(!dialog.testAttribute(Qt::WA_DeleteOnClose));
        QCOMPARE(dialog.focusPolicy(), Qt::StrongFocus);
        QVERIFY(dialog.hasMouseTracking());
        QCOMPARE(dialog.getBorderMargin(), 5);
        dialog.resize(200, 150);
        // Left 5 is the margin and top 25 the margin plus the title strip. The size is 200 - 2 * 5
        // = 190 by 150 - 25 - 5 = 120.
        QCOMPARE(dialog.getMaskRect(), QRect(5, 25, 190, 120));
        QCOMPARE(dialog.titleRect(), QRect(5, 5, 190, 20));
        dialog.setDragAnyWhere(true);
        // With dragging from anywhere, the title rectangle covers the whole window, margin
        // included.
        QCOMPARE(dialog.titleRect(), QRect(0, 0, 200, 150));
    }

    void hoverZones_data()
    {
        // The border is a sum of bits: 1 left, 2 right, 4 top, 8 bottom. Corners add two of them,
        // such as 8 + 2 = 10 at the bottom right.
        QTest::addColumn<QPoint>("pos");
        QTest::addColumn<int>("border");
        QTest::addColumn<int>("cursor");
        // 200 x 150, border margin 5: zones 8 deep.
        QTest::newRow("top-left") << QPoint(2, 2) << 5 << int(Qt::SizeFDiagCursor);
        QTest::newRow("top-right") << QPoint(197, 2) << 6 << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-left") << QPoint(2, 147) << 9 << int(Qt::SizeBDiagCursor);
        QTest::newRow("bottom-right") << QPoint(197, 147) << 10 << int(Qt::SizeFDiagCursor);
        QTest::newRow("left") << QPoint(3, 70) << 1 << int(Qt::SizeHorCursor);
        QTest::newRow("right") << QPoint(195, 70) << 2 << int(Qt::SizeHorCursor);
        // Row 7 is the last of the top zone (0 to 7). The title strip starts at row 5, so the two
        // overlap and the resize zone wins.
        QTest::newRow("top") << QPoint(100, 7) << 4 << int(Qt::SizeVerCursor);
        QTest::newRow("bottom") << QPoint(100, 145) << 8 << int(Qt::SizeVerCursor);
        QTest::newRow("inside") << QPoint(100, 70) << 0 << int(Qt::ArrowCursor);
    }

    void hoverZones()
    {
        QFETCH(QPoint, pos);
        CProbeDialog dialog;
        dialog.resize(200, 150);
        VantrelTest::move(&dialog, pos);
        QTEST(dialog.border(), "border");
        QTEST(int(dialog.cursor().shape()), "cursor");
    }

    void fixedSizesOfferNoZonesOnThatAxis()
    {
        CProbeDialog dialog;
        dialog.setFixedWidth(200);
        dialog.resize(200, 150);
        // With a fixed width the corners give 0 as well: (2, 2) does not fall back to a plain top
        // zone of 4.
        for (QPoint pos : {QPoint(2, 2), QPoint(3, 70), QPoint(195, 70), QPoint(197, 147)}) {
            VantrelTest::move(&dialog, pos);
            QCOMPARE(dialog.border(), 0);
            QCOMPARE(dialog.cursor().shape(), Qt::ArrowCursor);
        }
        VantrelTest::move(&dialog, QPoint(100, 145));
        QCOMPARE(dialog.border(), 8);

        CProbeDialog tall;
        tall.setFixedHeight(150);
        tall.resize(200, 150);
        VantrelTest::move(&tall, QPoint(100, 2));
        QCOMPARE(tall.border(), 0);
        VantrelTest::move(&tall, QPoint(3, 70));
        QCOMPARE(tall.border(), 1);
    }

    void leftAndTopBordersStopAtTheMinimumSize()
    {
        CProbeDialog dialog;
        dialog.setMinimumSize(120, 100);
        dialog.setGeometry(300, 200, 200, 150);
        dialog.show();
        drag(&dialog, QPoint(3, 70), QPoint(150, 0));
        // The right edge is at 300 + 200 = 500. Following the mouse would leave a width of 50, so
        // it stops at the minimum 120 and the left edge at 500 - 120 = 380.
        QCOMPARE(dialog.geometry(), QRect(380, 200, 120, 150));  // right edge unmoved
        drag(&dialog, QPoint(60, 2 + 5), QPoint(0, 400));  // top edge, down past the minimum
        // The same on the other axis: the bottom edge stays at 350, so the top stops at 350 - 100
        // = 250.
        QCOMPARE(dialog.geometry(), QRect(380, 250, 120, 100));
        // The release clears both the resize flag and the zone.
        QVERIFY(!dialog.isResizing());
        QCOMPARE(dialog.border(), 0);
    }

    void cornerResizesBothWays()
    {
        CProbeDialog dialog;
        dialog.setMinimumSize(50, 50);
        dialog.setGeometry(300, 200, 200, 150);
        dialog.show();
        drag(&dialog, QPoint(197, 147), QPoint(30, 40));
        QCOMPARE(dialog.geometry(), QRect(300, 200, 230, 190));
        drag(&dialog, QPoint(2, 2), QPoint(-20, -10));
        // The top left corner moves by (-20, -10) and the size grows by the same amounts, so the
        // opposite corner stays at (530, 390).
        QCOMPARE(dialog.geometry(), QRect(280, 190, 250, 200));
    }

    void titleStripMovesAndDragAnywhereMovesFromAnyPoint()
    {
        CProbeDialog dialog;
        dialog.setGeometry(300, 200, 200, 150);
        dialog.show();
        // Row 12 lies in the title strip (5 to 24) but below the resize zone, so this drag moves
        // the window.
        drag(&dialog, QPoint(100, 12), QPoint(25, 35));
        QCOMPARE(dialog.pos(), QPoint(325, 235));
        // Outside every zone and the strip: nothing starts.
        VantrelTest::press(&dialog, QPoint(100, 80));
        QVERIFY(!dialog.isMoving() && !dialog.isResizing());
        VantrelTest::release(&dialog, QPoint(100, 80));
        dialog.setDragAnyWhere(true);
        drag(&dialog, QPoint(100, 80), QPoint(-25, -35));
        QCOMPARE(dialog.pos(), QPoint(300, 200));
    }

    void floatWidgetForms()
    {
        UW::CFloatWidget titled(true, nullptr);
        titled.resize(300, 200);
        QCOMPARE(titled.getBorderMargin(), 13);
        QCOMPARE(titled.titleHeight(), 24);
        // Margin 13 plus title 24 puts the top at 37; the size is 300 - 26 = 274 by 200 - 37 - 13
        // = 150.
        QCOMPARE(titled.getMaskRect(), QRect(13, 37, 274, 150));
        QVERIFY(!titled.titleWidget()->isHidden());
        QCOMPARE(titled.titleWidget()->getColorKey(), QString("clr_float_widget_title"));
        QCOMPARE(titled.titleWidget()->getFontKey(), QString("fnt_default_normal_fix"));
        titled.setTitle(QStringLiteral("筛选"));
        // The title starts 10 pixels inside the margin of 13, and the next check centres it in the
        // strip's height.
        QCOMPARE(titled.titleWidget()->x(), 23);
        QCOMPARE(titled.titleWidget()->y(), 13 + (24 - titled.titleWidget()->height()) / 2);

        UW::CFloatWidget bare(false, nullptr);
        QCOMPARE(bare.titleHeight(), 0);
        QVERIFY(bare.titleWidget()->isHidden());
        // Without a title strip the text is still stored in the hidden label and used as the
        // window title.
        bare.setTitle(QStringLiteral("列设置"));
        QCOMPARE(bare.titleWidget()->getText(), QString("列设置"));
        QCOMPARE(bare.windowTitle(), QString("列设置"));
        QVERIFY(bare.titleWidget()->isHidden());
    }

    void floatWidgetHidesOnDeactivationAndShowsAgain()
    {
        // The guarded pointer becomes null if the panel is deleted, which is how the test tells
        // hiding from destroying.
        QPointer<UW::CFloatWidget> panel = new UW::CFloatWidget(true, nullptr);
        auto* edit = new QLineEdit(panel);
        panel->setDefaultWidget(edit);
        panel->setGeometry(100, 100, 240, 160);
        panel->show();
        QCOMPARE(panel->focusWidget(), static_cast<QWidget*>(edit));
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(panel, &deactivate);
        QVERIFY(!panel->isVisible());
        // Carries out pending deleteLater calls, so a deletion requested by the deactivation would
        // show in the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!panel.isNull());
        QVERIFY(!panel->isInShow());
        panel->show();
        QCOMPARE(panel->geometry(), QRect(100, 100, 240, 160));
        // The panel has no parent, so the test deletes it itself.
        delete panel.data();
    }

    // Without a compositor the shadow margin's transparent pixels would show
    // black: there it is laid over the panels' colour instead.
    void shadowMarginWithoutCompositing_data()
    {
        QTest::addColumn<bool>("composes");
        QTest::addColumn<bool>("titled");
        QTest::newRow("compositor, titled") << true << true;
        QTest::newRow("compositor, bare") << true << false;
        QTest::newRow("no compositor, titled") << false << true;
        QTest::newRow("no compositor, bare") << false << false;
    }
    void shadowMarginWithoutCompositing()
    {
        QFETCH(bool, composes);
        QFETCH(bool, titled);
        // Replaces the compositor query for the whole process. It is put back before the pixel
        // checks, since a failed check returns at once.
        Kestrel::setCompositingSource([composes] { return composes; });
        UW::CFloatWidget panel(titled, nullptr);
        panel.resize(240, 160);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        const QImage image = panel.grab().toImage();
        Kestrel::setCompositingSource({});
        const QColor ground = UW::lumaret()->getColorValue(QStringLiteral("clr_global_panel_bg"));
        // Points in the 13 px margin: the outer edge, the middle, the corner.
        for (const QPoint p : {QPoint(1, 80), QPoint(6, 80), QPoint(120, 2), QPoint(0, 0), QPoint(238, 158)}) {
            const QColor c = image.pixelColor(p);
            if (composes) {
                // With a compositor the margin keeps some transparency, even where the shadow is
                // drawn.
                QVERIFY2(c.alpha() < 255, qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
            } else {
                QCOMPARE(c.alpha(), 255);
                // The shadow darkens the ground a little; it never turns black.
                QVERIFY2(qAbs(c.lightness() - ground.lightness()) <= 8 && c.lightness() > 0,
                         qPrintable(QStringLiteral("(%1, %2): %3").arg(p.x()).arg(p.y()).arg(c.name())));
            }
        }
        // The panel's face inside the margin is the same either way.
        QCOMPARE(image.pixelColor(120, 100).alpha(), 255);
    }

    void framelessFloatWidgetFloatsAboveItsParent()
    {
        QWidget parent;
        parent.resize(400, 300);
        auto* panel = new UW::CFramelessFloatWidget(&parent);
        QCOMPARE(panel->windowType(), Qt::Tool);
        QVERIFY(panel->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(panel->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // It has a parent but is a window of its own, so it is not clipped to the parent; the
        // parent still deletes it.
        QVERIFY(panel->isWindow());
        QCOMPARE(panel->getBorderMargin(), 0);

        auto* content = new QLineEdit;
        panel->setWidget(content);
        QCOMPARE(content->parentWidget(), static_cast<QWidget*>(panel));
        panel->resize(180, 40);
        panel->show();
        // The border margin is 0, so the content fills the whole panel.
        QCOMPARE(content->geometry(), QRect(0, 0, 180, 40));
        QCOMPARE(panel->focusWidget(), static_cast<QWidget*>(content));
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(panel, &deactivate);
        QVERIFY(!panel->isVisible());

        // Setting null only makes the panel forget the content. The old widget is neither deleted
        // nor given another parent, so the panel still owns it.
        panel->setWidget(nullptr);
        QCOMPARE(panel->widget(), nullptr);
        QCOMPARE(content->parentWidget(), static_cast<QWidget*>(panel));
    }
};

VANTREL_TEST_MAIN(TestCustomDialog)
#include "tst_CCustomDialog.moc"
