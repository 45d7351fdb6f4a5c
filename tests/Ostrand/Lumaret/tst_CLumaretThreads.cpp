// VANTREL_TSAN_SAFE: std::thread only; no pixmaps, no Qt threading.
#include <atomic>
#include <thread>
#include <vector>

#include "CLumaret.h"
#include "VantrelTest.h"

using UW::CLumaret;

// Each test builds its own CLumaret, so the threads contend for that object and not for the shared
// lumaret(). Workers report through an atomic counter or a result slot, because a failing QCOMPARE
// returns only from the function it stands in, here the thread's lambda; the GUI thread judges
// after joining.
class TestLumaretThreads : public QObject
{
    Q_OBJECT

private slots:
    // Feeder threads look up known and new keys while the GUI thread keeps
    // changing colours. Lookups hand out stable, non-null pointers, and the
    // value copies never show a half-written colour.
    void lookupsRaceWithThemeChanges()
    {
        CLumaret centre;
        const QString known = QStringLiteral("clr_text_default");
        const QString fontKey = QStringLiteral("fnt_default_normal");
        const QColor first(10, 20, 30);
        const QColor second(200, 100, 50);
        // Set before any thread starts, so a reader can see only the first or second colour; a
        // third value counts as a failure.
        centre.setColor(known, first);
        const QColor* knownPointer = centre.getColor(known);
        const QFont* fontPointer = centre.getFont(fontKey);
        const int fontPixels = centre.getFontValue(fontKey).pixelSize();

        constexpr int threadCount = 6;
        constexpr int rounds = 3000;
        std::atomic<bool> go{false};
        std::atomic<int> failures{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([&, t] {
                // Threads spin here until all of them exist, so their lookups overlap instead of
                // running one after another.
                while (!go.load())
                    std::this_thread::yield();
                for (int i = 0; i < rounds; ++i) {
                    if (centre.getColor(known) != knownPointer || centre.getFont(fontKey) != fontPointer)
                        ++failures;
                    const QColor seen = centre.getColorValue(known);
                    if (seen != first && seen != second)
                        ++failures;
                    // New keys from every thread, some shared between threads.
                    const QString fresh = QStringLiteral("clr_feed_%1_%2").arg(t % 3).arg(i % 97);
                    // With t % 3, six threads share three key families: threads 1 and 4 both ask
                    // for clr_feed_1_0 at i = 0. After 97 rounds the keys repeat, so first lookups
                    // and later ones are both raced, over 3 x 97 = 291 keys.
                    const QColor* a = centre.getColor(fresh);
                    if (!a || centre.getColor(fresh) != a)
                        ++failures;
                    if (!centre.getColorValue(fresh).isValid())
                        ++failures;
                    if (centre.getSize(QStringLiteral("siz_standard_table_item_height")) <= 0)
                        ++failures;
                    if (centre.getFontValue(fontKey).pixelSize() != fontPixels)
                        ++failures;
                    if (centre.getPixmap(QStringLiteral("img_menu_check_%1").arg(i % 5)))
                        ++failures; // no images without a GUI application
                }
            });
        }
        go = true;
        for (int i = 0; i < rounds; ++i) {
            centre.setColor(known, i % 2 ? first : second);
            // Writes keys that threads 0 and 3 may be creating at that moment.
            centre.setColor(QStringLiteral("clr_feed_0_%1").arg(i % 97), QColor(i % 256, 0, 0));
            // Cycles through 20 to 24, so a reader that sees zero or less has read a value never
            // stored here.
            centre.setSize(QStringLiteral("siz_standard_table_item_height"), 20 + i % 5);
        }
        for (auto& t : threads)
            t.join();
        QCOMPARE(failures.load(), 0);
        QCOMPARE(centre.getColor(known), knownPointer);
    }

    // Many threads asking one unknown key at once all get the same object.
    void concurrentFirstLookupCreatesOneFallback()
    {
        CLumaret centre;
        const QString key = QStringLiteral("clr_first_seen_everywhere");
        constexpr int threadCount = 8;
        // Sized up front with one slot per thread: no two threads write the same element, and the
        // joins make the results readable here.
        std::vector<const QColor*> seen(threadCount, nullptr);
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        for (int t = 0; t < threadCount; ++t) {
            threads.emplace_back([&, t] {
                while (!go.load())
                    std::this_thread::yield();
                seen[t] = centre.getColor(key);
            });
        }
        go = true;
        for (auto& t : threads)
            t.join();
        for (const QColor* p : seen)
            QCOMPARE(p, seen.front());
        QVERIFY(seen.front());
    }
};

VANTREL_TEST_GUILESS_MAIN(TestLumaretThreads)
#include "tst_CLumaretThreads.moc"
