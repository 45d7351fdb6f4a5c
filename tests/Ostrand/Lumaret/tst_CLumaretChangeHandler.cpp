/*
 * Exercises how lumaret() passes theme, scale and fix-font changes to live CLumaretChangeHandler
 * objects, above all when handlers come and go during a callback. Constructing a handler is enough
 * to be notified, and destroying it ends that; no test registers one by hand. The counting
 * subclass records calls and runs a hook from themeChanged(), through which tests destroy or
 * create handlers in mid-notification. lumaret() is shared, so cleanup() resets it after each
 * test.
 */
#include <functional>
#include <memory>
#include <vector>

#include "CLumaret.h"
#include "CLumaretChangeHandler.h"
#include "VantrelTest.h"

using UW::CLumaretChangeHandler;
using UW::lumaret;

namespace {

// Counts its callbacks and can run a step inside one of them.
class CCountingHandler : public CLumaretChangeHandler
{
public:
    int themes = 0;
    int scales = 0;
    int fixFonts = 0;
    double seenScale = 0;
    std::function<void()> onTheme;

    void setFixFont() override { ++fixFonts; }

protected:
    void themeChanged() override
    {
        // Counted before the hook runs, because a hook may destroy this very handler; no member is
        // read after it returns.
        ++themes;
        if (onTheme)
            onTheme();
    }
    void scaleChanged() override
    {
        ++scales;
        seenScale = lumaret()->getUIScale();
    }
};

} // namespace

class TestLumaretChangeHandler : public QObject
{
    Q_OBJECT

private slots:
    // Also puts the UI scale back to 1.0, so the 1.25 set by one test does not reach the next.
    void cleanup() { lumaret()->resetTheme(); }

    void liveHandlersGetEachKindOfChange()
    {
        CCountingHandler a;
        CCountingHandler b;
        lumaret()->notifyThemeChanged();
        lumaret()->setUIScale(1.25);
        lumaret()->notifyFixFontChanged();
        lumaret()->notifyFixFontChanged();
        for (CCountingHandler* h : {&a, &b}) {
            QCOMPARE(h->themes, 1);
            QCOMPARE(h->scales, 1);
            QCOMPARE(h->seenScale, 1.25); // the new scale is in place before the call
            QCOMPARE(h->fixFonts, 2);
        }
    }

    void destroyedHandlersAreForgotten()
    {
        auto gone = std::make_unique<CCountingHandler>();
        CCountingHandler stays;
        // Built first and destroyed before the notification, so a stale list entry would be
        // reached ahead of the surviving handler.
        gone.reset();
        lumaret()->notifyThemeChanged(); // would touch freed memory under ASan if remembered
        QCOMPARE(stays.themes, 1);
    }

    void handlerDestroyedByAnotherCallbackIsNotCalled_data()
    {
        QTest::addColumn<bool>("killerFirst");
        QTest::newRow("victim after killer") << true;
        QTest::newRow("victim before killer") << false;
    }
    void handlerDestroyedByAnotherCallbackIsNotCalled()
    {
        QFETCH(bool, killerFirst);
        std::unique_ptr<CCountingHandler> killer;
        std::unique_ptr<CCountingHandler> victim;
        if (killerFirst) {
            killer.reset(new CCountingHandler);
            victim.reset(new CCountingHandler);
        } else {
            victim.reset(new CCountingHandler);
            killer.reset(new CCountingHandler);
        }
        // Stays -1 if the hook never runs, which keeps that case apart from a victim that was
        // called 0 times.
        int victimThemes = -1;
        killer->onTheme = [&] {
            victimThemes = victim->themes;
            victim.reset();
        };
        lumaret()->notifyThemeChanged();
        QVERIFY(!victim);
        QCOMPARE(killer->themes, 1);
        // Called before its destruction only when it came first in the list.
        QCOMPARE(victimThemes, killerFirst ? 0 : 1);
    }

    void handlersMadeDuringACallbackWaitForTheNextChange()
    {
        CCountingHandler maker;
        std::vector<std::unique_ptr<CCountingHandler>> made;
        maker.onTheme = [&] { made.emplace_back(new CCountingHandler); };
        lumaret()->notifyThemeChanged();
        QCOMPARE(made.size(), size_t(1));
        QCOMPARE(made[0]->themes, 0);
        // Without clearing the hook, the second notification would create another handler.
        maker.onTheme = nullptr;
        lumaret()->notifyThemeChanged();
        QCOMPARE(made[0]->themes, 1);
    }

    void handlerDestroyingItselfIsSafe()
    {
        auto* self = new CCountingHandler;
        // Built after the self-deleting handler, so the notification has to carry on past a
        // destroyed entry to reach it.
        CCountingHandler after;
        self->onTheme = [self] { delete self; };
        lumaret()->notifyThemeChanged();
        QCOMPARE(after.themes, 1);
    }

    void resetDoesNotNotify()
    {
        CCountingHandler h;
        // The handler is alive for both calls, so the zero counts cover setColor() as well as the
        // reset.
        lumaret()->setColor(QStringLiteral("clr_text_default"), Qt::red);
        lumaret()->resetTheme();
        QCOMPARE(h.themes, 0);
        QCOMPARE(h.scales, 0);
        QCOMPARE(lumaret()->getUIScale(), 1.0);
    }
};

VANTREL_TEST_MAIN(TestLumaretChangeHandler)
#include "tst_CLumaretChangeHandler.moc"
