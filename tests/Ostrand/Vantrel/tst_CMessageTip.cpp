#include <QLineEdit>
#include <QPointer>

#include "CLumaret.h"
#include "CMessageTip.h"
#include "CSimpleText.h"
#include "CSimpleTextWidget.h"
#include "ThemeFixtures.h"
#include "VantrelTest.h"

namespace {

void tick(UW::CMessageTip* tip)
{
    QMetaObject::invokeMethod(tip, "slotTimeout", Qt::DirectConnection);
}

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A shown anchor window at a known place, with margins set through the theme.
struct Fixture
{
    Fixture()
    {
        UW::lumaret()->setSize("siz_msg_tip_content_margin_left", 10);
        UW::lumaret()->setSize("siz_msg_tip_content_margin_right", 12);
        UW::lumaret()->setSize("siz_msg_tip_content_margin_top", 6);
        UW::lumaret()->setSize("siz_msg_tip_content_margin_bottom", 8);
        window.setGeometry(100, 200, 300, 200);
        anchor = new QLineEdit(&window);
        anchor->setGeometry(20, 30, 80, 40);
        window.show();
    }

    QWidget window;
    QLineEdit* anchor;

    VantrelTest::ThemeReset themeReset;  // last: the theme goes back before the widgets die
};

int tipTextWidth(const QString& text)
{
    return UW::CSimpleText(text, "clr_mesage_tip_text", "fnt_msg_tip_content").getSize(false).width();
}

} // namespace

class TestMessageTip : public QObject
{
    Q_OBJECT

private slots:
    void sizeComesFromContentAndMargins()
    {
        Fixture f;
        const QString shortText = QStringLiteral("价格超出涨停价");
        UW::CMessageTip* tip = UW::CMessageTip::showTip(f.anchor, 0, 0, shortText, -1, 300);
        QVERIFY(tip);
        const int w = tipTextWidth(shortText);
        QVERIFY(w < 300);
        QCOMPARE(tip->content()->geometry().topLeft(), QPoint(10, 6));
        QCOMPARE(tip->width(), 10 + w + 12);
        QCOMPARE(tip->height(), 6 + tip->content()->heightForWidth(w) + 8);

        QString longText;
        while (tipTextWidth(longText) < 500)
            longText += QStringLiteral("委托数量必须为整手");
        UW::CMessageTip* wide = UW::CMessageTip::showTip(f.anchor, 0, 0, longText, -1, 300);
        QCOMPARE(wide->content()->width(), 300);
        QCOMPARE(wide->width(), 10 + 300 + 12);
        QVERIFY(wide->content()->shownLines().size() >= 2);
    }

    void threeSecondTipClosesOnTheThirdTick()
    {
        Fixture f;
        QPointer<UW::CMessageTip> tip = UW::CMessageTip::showTip(f.anchor, UW::AL_LEFT | UW::AL_BOTTOM,
                                                                 QStringLiteral("已撤单"), 3, 300);
        QVERIFY(tip->isVisible());
        QVERIFY(tip->isCountingDown());
        tick(tip);
        tick(tip);
        flushDeletes();
        QVERIFY(tip && tip->isVisible());
        QCOMPARE(tip->secondsLeft(), 1);
        tick(tip);
        flushDeletes();
        QVERIFY(tip.isNull());
    }

    void countDownRunsOnItsOwnTimer()
    {
        Fixture f;
        QPointer<UW::CMessageTip> tip = UW::CMessageTip::showTip(f.anchor, 0, 0, QStringLiteral("ok"), 1, 300);
        QVERIFY(tip);
        QTRY_VERIFY_WITH_TIMEOUT(tip.isNull(), 3000);
    }

    void secondsBelowOneStartNoTimer_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::newRow("-1") << -1;
        QTest::newRow("0") << 0;
        QTest::newRow("-5") << -5;
    }

    void secondsBelowOneStartNoTimer()
    {
        QFETCH(int, seconds);
        Fixture f;
        QPointer<UW::CMessageTip> tip = UW::CMessageTip::showTip(f.anchor, 0, 0, QStringLiteral("x"), seconds, 300);
        QVERIFY(!tip->isCountingDown());
        tick(tip);
        flushDeletes();
        QVERIFY(tip && tip->isVisible());
    }

    void nullOrHiddenAnchorShowsNothing()
    {
        QVERIFY(!UW::CMessageTip::showTip(nullptr, 0, 0, QStringLiteral("x"), 3, 300));
        QWidget hidden;
        QVERIFY(!UW::CMessageTip::showTip(&hidden, UW::AL_CENTER, QStringLiteral("x"), 3, 300));
        QVERIFY(!UW::CMessageTip::showLoginTip(&hidden, UW::AL_CENTER, QStringLiteral("x"), 3, 300));
        QVERIFY(hidden.findChildren<UW::CMessageTip*>().isEmpty());
        QCOMPARE(UW::CMessageTip::getPoint(nullptr, UW::AL_RIGHT), QPoint(0, 0));
    }

    void anchorPoint_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<QPoint>("local");
        QTest::newRow("right bottom") << int(UW::AL_RIGHT | UW::AL_BOTTOM) << QPoint(80, 40);
        QTest::newRow("left and right count as left") << int(UW::AL_LEFT | UW::AL_RIGHT) << QPoint(0, 0);
        QTest::newRow("no bits") << 0 << QPoint(0, 0);
        QTest::newRow("centre") << int(UW::AL_CENTER) << QPoint(40, 20);
        QTest::newRow("top and bottom count as top") << int(UW::AL_TOP | UW::AL_BOTTOM | UW::AL_HCENTER)
                                                     << QPoint(40, 0);
        QTest::newRow("vertical centre right") << int(UW::AL_VCENTER | UW::AL_RIGHT) << QPoint(80, 20);
    }

    void anchorPoint()
    {
        QFETCH(int, align);
        QFETCH(QPoint, local);
        Fixture f;
        const QFlags<UW::EAlign> flags(align);
        QCOMPARE(UW::CMessageTip::getPoint(f.anchor, flags), f.anchor->mapToGlobal(local));
        UW::CMessageTip* tip = UW::CMessageTip::showTip(f.anchor, flags, QStringLiteral("x"), -1, 300);
        QCOMPARE(tip->pos(), f.anchor->mapToGlobal(local));
        QCOMPARE(tip->anchor(), static_cast<QWidget*>(f.anchor));
    }

    void neverTakesFocusOrActivation()
    {
        Fixture f;
        f.anchor->setFocus();
        UW::CMessageTip* tip = UW::CMessageTip::showTip(f.anchor, UW::AL_BOTTOM, QStringLiteral("x"), 3, 300);
        QCOMPARE(tip->windowType(), Qt::ToolTip);
        QVERIFY(tip->windowFlags().testFlag(Qt::FramelessWindowHint));
        QVERIFY(tip->testAttribute(Qt::WA_ShowWithoutActivating));
        QVERIFY(tip->testAttribute(Qt::WA_DeleteOnClose));
        QVERIFY(!tip->testAttribute(Qt::WA_QuitOnClose));
        QCOMPARE(tip->focusPolicy(), Qt::NoFocus);
        QCOMPARE(f.window.focusWidget(), static_cast<QWidget*>(f.anchor));
    }

    void tipsAreIndependentAndDieWithTheirAnchor()
    {
        auto* f = new Fixture;
        QPointer<UW::CMessageTip> first = UW::CMessageTip::showTip(f->anchor, 0, 0, QStringLiteral("a"), 3, 300);
        QPointer<UW::CMessageTip> second = UW::CMessageTip::showTip(f->anchor, 0, 0, QStringLiteral("b"), 3, 300);
        QVERIFY(first != second);
        QCOMPARE(first->content()->getText(), QString("a"));
        QCOMPARE(second->content()->getText(), QString("b"));
        first->close();
        flushDeletes();
        QVERIFY(first.isNull());
        QVERIFY(second->isVisible());
        delete f;
        QVERIFY(second.isNull());
    }

    void loginTipDrawsBlackTextOnTheLoginBackground()
    {
        Fixture f;
        QPixmap normal(64, 64), login(64, 64);
        normal.fill(QColor(50, 50, 50));
        login.fill(QColor(0, 160, 0));
        UW::lumaret()->setPixmap("img_message_tip_bg", normal);
        UW::lumaret()->setPixmap("img_message_tip_login_bg", login);
        UW::CMessageTip* tip = UW::CMessageTip::showLoginTip(f.anchor, UW::AL_BOTTOM, QStringLiteral("请登录"), 3, 300);
        QCOMPARE(tip->content()->getColorKey(), QString("clr_global_black"));
        QCOMPARE(tip->grab().toImage().pixelColor(1, 1), QColor(0, 160, 0));
        UW::CMessageTip* plain = UW::CMessageTip::showTip(f.anchor, UW::AL_BOTTOM, QStringLiteral("提示"), 3, 300);
        QCOMPARE(plain->content()->getColorKey(), QString("clr_mesage_tip_text"));
        QCOMPARE(plain->grab().toImage().pixelColor(1, 1), QColor(50, 50, 50));
    }
};

VANTREL_TEST_MAIN(TestMessageTip)
#include "tst_CMessageTip.moc"
