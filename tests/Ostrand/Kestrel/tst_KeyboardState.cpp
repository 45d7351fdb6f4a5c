#include "KeyboardState.h"
#include "VantrelTest.h"

// VANTREL_TSAN_SAFE
// The Caps Lock source can be replaced and restored.
class tst_KeyboardState : public QObject
{
    Q_OBJECT

private slots:
    void injectedSource()
    {
        bool on = true;
        Kestrel::setCapsLockSource([&on] { return on; });
        QVERIFY(Kestrel::isCapsLockOn());
        on = false;
        QVERIFY(!Kestrel::isCapsLockOn());
        Kestrel::setCapsLockSource({});
        // The platform answer: whatever it is, asking is safe.
        const bool platform = Kestrel::isCapsLockOn();
        QCOMPARE(Kestrel::isCapsLockOn(), platform);
    }
};

VANTREL_TEST_GUILESS_MAIN(tst_KeyboardState)
#include "tst_KeyboardState.moc"
