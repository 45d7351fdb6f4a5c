#include <QLabel>
#include <QMouseEvent>

#include "CLumaret.h"
#include "CMaskingWidget.h"
#include "CMessageTip.h"
#include "CPushButton.h"
#include "CSimpleTextWidget.h"
#include "CVantrel.h"
#include "EventTypes.h"
#include "IHelpWidget.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

namespace {

// The library's push button carries a help text.
UW::CPushButton* helpButton(int id, const QString& text, const QString& help, QWidget* parent)
{
    auto* button = new UW::CPushButton(UW::CButtonColor(), id, parent);
    button->setText(text);
    button->setHelpText(help);
    return button;
}

// A window (base widget) > plain panel > base-widget panel > buttons, in help mode.
struct Form
{
    Form()
    {
        window.setWindowFlags(Qt::Window);
        window.resize(400, 300);
        auto* outer = new QWidget(&window);
        outer->setGeometry(20, 30, 300, 200);
        auto* inner = new UW::CVantrel(QStringLiteral("vomb_telmora_vantrel"), false, outer);
        inner->setGeometry(15, 25, 250, 150);
        buy = helpButton(1, QStringLiteral("买入"), QStringLiteral("以委托价买入"), inner);
        buy->setGeometry(10, 10, 80, 30);
        // A label inside the button: hovering it outlines the button.
        auto* label = new QLabel(QStringLiteral("B"), buy);
        label->setGeometry(5, 5, 20, 20);
        silent = helpButton(2, QStringLiteral("卖出"), QString(), inner);
        silent->setGeometry(10, 60, 80, 30);
        window.setMasking(false, QString(), 0, 0, 0, 0, 7, QStringLiteral("clr_help_outline"));
        window.show();
        window.showMasking();
        overlay = window.maskingWidget();
    }

    UW::CVantrel window;
    UW::CPushButton* buy;
    UW::CPushButton* silent;
    UW::CMaskingWidget* overlay;
};

QPoint centreIn(QWidget* widget, QWidget* ancestor)
{
    return widget->mapTo(ancestor, widget->rect().center());
}

} // namespace

class TestMaskingWidget : public QObject
{
    Q_OBJECT

private slots:
    void setMaskingKeepsTheFirstOverlayHiddenAtSize()
    {
        UW::CVantrel widget;
        widget.resize(120, 80);
        QVERIFY(!widget.isMaskingShow());
        widget.showMasking();  // no overlay: nothing
        widget.hideMasking();
        widget.setMasking(true, QStringLiteral("img_mask_a"), 1, 2, 3, 4, 5, QStringLiteral("clr_a"));
        UW::CMaskingWidget* overlay = widget.maskingWidget();
        QVERIFY(overlay);
        QCOMPARE(overlay->objectName(), QString("masking_widget"));
        QCOMPARE(overlay->parentWidget(), static_cast<QWidget*>(&widget));
        QCOMPARE(overlay->size(), QSize(120, 80));
        QCOMPARE(overlay->id(), 5);
        widget.show();
        widget.showMasking();
        QVERIFY(widget.isMaskingShow());
        widget.setMasking(true, QStringLiteral("img_mask_b"), 0, 0, 0, 0, 6, QStringLiteral("clr_b"));
        QCOMPARE(widget.maskingWidget(), overlay);
        QCOMPARE(overlay->imageKey(), QString("img_mask_a"));
        QCOMPARE(overlay->showColor(), QString("clr_a"));
        QVERIFY(!widget.isMaskingShow());
    }

    void emptyKeysKeepWhatThereIs()
    {
        UW::CMaskingWidget overlay(true, QStringLiteral("img_mask"), 0, 0, 0, 0, 1, QStringLiteral("clr_x"), nullptr);
        overlay.setImage(true, QString(), 1, 1, 1, 1);
        QCOMPARE(overlay.imageKey(), QString("img_mask"));
        overlay.setShowColor(QString());
        QCOMPARE(overlay.showColor(), QString("clr_x"));
        UW::CMaskingWidget bare(false, QString(), 0, 0, 0, 0, 1, QString(), nullptr);
        QVERIFY(!bare.hasImage());
    }

    void hoverOutlinesTheHelpCarryingControl()
    {
        Form f;
        QVERIFY(f.window.isMaskingShow());
        VantrelTest::move(f.overlay, centreIn(f.buy, &f.window));
        const QRect expected(f.buy->mapTo(&f.window, QPoint(0, 0)), f.buy->size());
        QCOMPARE(expected.topLeft(), QPoint(45, 65));
        QCOMPARE(f.overlay->standoutRect(), expected);

        // Empty space leaves the outline as it was.
        VantrelTest::move(f.overlay, QPoint(390, 290));
        QCOMPARE(f.overlay->standoutRect(), expected);
        // A label inside the button outlines the button.
        VantrelTest::move(f.overlay, QPoint(45 + 8, 65 + 8));
        QCOMPARE(f.overlay->standoutRect(), expected);
        // A button without help text clears it.
        VantrelTest::move(f.overlay, centreIn(f.silent, &f.window));
        QVERIFY(f.overlay->standoutRect().isEmpty());
        VantrelTest::move(f.overlay, centreIn(f.buy, &f.window));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(f.overlay, &leave);
        QVERIFY(f.overlay->standoutRect().isEmpty());
    }

    void pressShowsTheHelpTextAtThePressedPoint()
    {
        Form f;
        const QPoint point = centreIn(f.buy, &f.window);
        VantrelTest::press(f.overlay, point);
        const auto tips = f.overlay->findChildren<UW::CMessageTip*>();
        QCOMPARE(tips.size(), 1);
        QCOMPARE(tips[0]->pos(), f.overlay->mapToGlobal(point));
        QCOMPARE(tips[0]->content()->getText(), QString("以委托价买入"));
        QCOMPARE(tips[0]->secondsLeft(), 3);
        QVERIFY(tips[0]->isCountingDown());

        VantrelTest::press(f.overlay, centreIn(f.silent, &f.window));
        VantrelTest::press(f.overlay, QPoint(390, 290));
        QCOMPARE(f.overlay->findChildren<UW::CMessageTip*>().size(), 1);
        VantrelTest::press(f.overlay, point);
        QCOMPARE(f.overlay->findChildren<UW::CMessageTip*>().size(), 2);
        // The buttons below got nothing while masked.
        QVERIFY(!f.buy->isDown());
    }

    void paintsTheOutlineInTheShowColour()
    {
        UW::lumaret()->setColor("clr_help_outline", QColor(255, 200, 0));
        Form f;
        VantrelTest::move(f.overlay, centreIn(f.buy, &f.window));
        const QImage image = f.overlay->grab().toImage();
        QCOMPARE(image.pixelColor(45, 65 + 10), QColor(255, 200, 0));
        QVERIFY(image.pixelColor(48, 65 + 10) != QColor(255, 200, 0));
        UW::lumaret()->resetTheme();
    }

    void overlayFollowsTheWidgetsSize()
    {
        Form f;
        f.window.resize(520, 410);
        QCOMPARE(f.overlay->geometry(), QRect(0, 0, 520, 410));
        f.window.move(30, 40);
        QCOMPARE(f.overlay->geometry(), QRect(0, 0, 520, 410));
        f.window.hideMasking();
        QVERIFY(!f.window.isMaskingShow());
    }

    void helpEventsWithoutOverlayAreConsumed()
    {
        UW::CVantrel window;
        auto* child = new UW::CVantrel(QStringLiteral("c"), false, &window);
        Q_UNUSED(child);
        window.resize(50, 50);
        // An overlay of another widget sending to a base widget without one.
        UW::CMaskingWidget stray(false, QString(), 0, 0, 0, 0, 0, QString(), nullptr);
        stray.setParentDeliverer(&window);
        VantrelTest::move(&stray, QPoint(5, 5));
        VantrelTest::press(&stray, QPoint(5, 5));
        QVERIFY(window.findChildren<UW::CMessageTip*>().isEmpty());
    }
};

VANTREL_TEST_MAIN(TestMaskingWidget)
#include "tst_CMaskingWidget.moc"
