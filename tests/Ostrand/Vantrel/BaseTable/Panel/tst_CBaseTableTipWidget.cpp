#include <QFontMetrics>

#include <cstdlib>
#include <QKeyEvent>
#include <QMouseEvent>

#include "CBaseSlider.h"
#include "CBaseTableRowSettingWidget.h"
#include "CBaseTableStatTitleWidget.h"
#include "CBaseTableTipWidget.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "CSimpleText.h"
#include "CSimpleTextWidget.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// Stands for the column under a tip: records the keys and presses it gets.
class CColumnStandIn : public VantrelTest::CRecordingWidget
{
public:
    // Lets the column take keyboard focus, which the test of forwarded presses looks at.
    CColumnStandIn() { setFocusPolicy(Qt::StrongFocus); }

    // Holds copies, because an event need not outlive its delivery.
    QVector<QKeyEvent> keys;
    // Positions are in the column's own coordinates; entry i belongs to entry i of pressTypes.
    QVector<QPoint> presses;
    QVector<QEvent::Type> pressTypes;

protected:
    // The base handler is not called: QWidget's would ignore the key, and Qt would then offer it
    // to a parent.
    void keyPressEvent(QKeyEvent* e) override { keys << QKeyEvent(*e); }
    void keyReleaseEvent(QKeyEvent* e) override { keys << QKeyEvent(*e); }
    void mousePressEvent(QMouseEvent* e) override
    {
        presses << e->pos();
        pressTypes << e->type();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        presses << e->pos();
        pressTypes << e->type();
    }
};

// True as soon as one pixel lies within 59 of the wanted colour in red, green and blue alike. For
// (255, 0, 255) a pixel of (200, 40, 210) counts, while (190, 40, 210) is 65 off in red and does
// not. Transparency is ignored, and an empty image gives false.
bool hasColour(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Glyph edges blend with the background: a strong share of the colour counts.
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) < 60 && std::abs(c.green() - colour.green()) < 60
                && std::abs(c.blue() - colour.blue()) < 60)
                return true;
        }
    }
    return false;
}

} // namespace

class TestBaseTableTipWidget : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup around each test function and each data row, and cleanup also
    // runs after a failed check. Colours set by one test therefore cannot reach the next.
    void init() { lumaret()->resetTheme(); }
    void cleanup() { lumaret()->resetTheme(); }

    // --- table tip ---

    void tipIsAPassiveToolWindow()
    {
        CColumnStandIn column;
        CBaseTableTipWidget tip(&column);
        QCOMPARE(tip.objectName(), QStringLiteral("vomb_birchelwander_basetabletipwidget"));
        // The tip has a parent here, so it is a window only by virtue of its window flags.
        QVERIFY(tip.isWindow());
        QVERIFY(tip.windowFlags().testFlag(Qt::FramelessWindowHint));
        QCOMPARE(tip.windowType(), Qt::Tool);
        QVERIFY(tip.testAttribute(Qt::WA_ShowWithoutActivating));
        // Qt does not route real mouse input to such a widget, which is why the later tests hand
        // their mouse events to the tip with sendEvent.
        QVERIFY(tip.testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(tip.testAttribute(Qt::WA_TranslucentBackground));
        QCOMPARE(tip.focusPolicy(), Qt::NoFocus);
        QVERIFY(!tip.hasMouseTracking());
        QCOMPARE(tip.font(), *lumaret()->getFont(QStringLiteral("fnt_table_text_default")));
        QCOMPARE(tip.width(), 0);
    }

    // The width is the advance of the text plus 20 pixels, worked out in setText with the font of
    // that moment. Empty text gives 0, not 20.
    void widthFollowsTheText()
    {
        CBaseTableTipWidget tip;
        tip.setText(QStringLiteral("贵州茅台股份有限公司"));
        QCOMPARE(tip.width(), QFontMetrics(tip.font()).horizontalAdvance(QStringLiteral("贵州茅台股份有限公司")) + 20);
        const int before = tip.width();
        QFont big = tip.font();
        big.setPixelSize(40);
        // A new font does not change the width by itself. The text has to be set again, and
        // setting the same text must still measure it anew.
        tip.setFont(big);
        QCOMPARE(tip.width(), before);
        tip.setText(QStringLiteral("贵州茅台股份有限公司"));
        QCOMPARE(tip.width(), QFontMetrics(big).horizontalAdvance(QStringLiteral("贵州茅台股份有限公司")) + 20);
        tip.setText(QString());
        QCOMPARE(tip.width(), 0);
    }

    void paintsTextOnlyWhenItHasWidth()
    {
        // No grey, black or white pixel can pass hasColour for magenta: it would need red above
        // 195 and green below 60 at once. A hit therefore points to the text and not to a neutral
        // background.
        lumaret()->setColor(QStringLiteral("clr_table_text_default"), QColor(255, 0, 255));
        CBaseTableTipWidget tip;
        tip.setFixedHeight(24);
        tip.setText(QStringLiteral("WWWW"));
        QVERIFY(hasColour(tip.grab().toImage(), QColor(255, 0, 255)));
    }

    void forwardsKeysToTheParent()
    {
        CColumnStandIn column;
        column.resize(200, 100);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        CBaseTableTipWidget tip(&column);
        tip.setFixedHeight(20);
        tip.setText(QStringLiteral("abc"));
        // Carries a text, the auto-repeat mark and a count of 3 on purpose. The column must
        // receive key and modifiers only: empty text, no auto-repeat and a count of 1.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Down, Qt::ShiftModifier, QStringLiteral("x"), true, 3);
        QCoreApplication::sendEvent(&tip, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Down, Qt::ShiftModifier, QStringLiteral("x"));
        QCoreApplication::sendEvent(&tip, &release);
        QCOMPARE(column.keys.size(), 2);
        QCOMPARE(column.keys[0].type(), QEvent::KeyPress);
        QCOMPARE(column.keys[0].key(), int(Qt::Key_Down));
        QCOMPARE(column.keys[0].modifiers(), Qt::ShiftModifier);
        QCOMPARE(column.keys[0].text(), QString());
        QVERIFY(!column.keys[0].isAutoRepeat());
        QCOMPARE(column.keys[0].count(), 1);
        QCOMPARE(column.keys[1].type(), QEvent::KeyRelease);
    }

    void forwardsPressesAtTheSamePlace()
    {
        CColumnStandIn column;
        column.resize(300, 100);
        column.show();
        // The window must be on screen before mapToGlobal is used, as its final place may not be
        // settled earlier.
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        CBaseTableTipWidget tip(&column);
        tip.setFixedHeight(20);
        tip.setText(QStringLiteral("abc"));
        // Puts the tip's corner at (40, 30) in the column. A press at (5, 6) in the tip is then
        // (45, 36) for the column, and the double-click at (7, 8) is (47, 38).
        tip.move(column.mapToGlobal(QPoint(40, 30)));
        tip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        QMouseEvent press(QEvent::MouseButtonPress, QPoint(5, 6), tip.mapToGlobal(QPoint(5, 6)), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&tip, &press);
        QMouseEvent dbl(QEvent::MouseButtonDblClick, QPoint(7, 8), tip.mapToGlobal(QPoint(7, 8)), Qt::LeftButton,
                        Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&tip, &dbl);
        QCOMPARE(column.presses, (QVector<QPoint>{QPoint(45, 36), QPoint(47, 38)}));
        // A double-click must arrive as a double-click and not be turned into a plain press.
        QCOMPARE(column.pressTypes, (QVector<QEvent::Type>{QEvent::MouseButtonPress, QEvent::MouseButtonDblClick}));
        // Focus can only be observed in an active window, and not every platform activates a test
        // window, so an inactive one passes as well.
        QVERIFY(column.hasFocus() || QApplication::focusWidget() == &column || !column.isActiveWindow());
        // Leaving hides it.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&tip, &leave);
        QVERIFY(!tip.isVisible());
    }

    // --- totals title ---

    void totalsTitle()
    {
        CBaseTableStatTitleWidget title;
        QCOMPARE(title.objectName(), QStringLiteral("vomb_telmora_basetablestattitlewidget"));
        QCOMPARE(title.statText(), QStringLiteral("合计"));
        // Measures the same text separately in the title's default font, so the expected size does
        // not depend on the fonts installed.
        QCOMPARE(title.minimumSizeHint(),
                 CSimpleText(QStringLiteral("合计"), QString(), QStringLiteral("fnt_table_number_default")).getSize(false));
        title.setStatText(QStringLiteral("总计"));
        QCOMPARE(title.statText(), QStringLiteral("总计"));
    }

    void totalsTitlePaintsFromItsKeys()
    {
        // Background, border and text get colours far apart, so a sampled pixel tells which of
        // them was painted there. They are set before the title is made.
        lumaret()->setColor(QStringLiteral("clr_table_background"), QColor(10, 20, 30));
        lumaret()->setColor(QStringLiteral("clr_table_stat_border"), QColor(0, 255, 0));
        lumaret()->setColor(QStringLiteral("clr_test_stat_text"), QColor(255, 0, 0));
        CBaseTableStatTitleWidget title;
        title.resize(80, 24);
        QImage image = title.grab().toImage();
        QCOMPARE(image.pixelColor(40, 0), QColor(0, 255, 0));
        QCOMPARE(image.pixelColor(2, 20), QColor(10, 20, 30));
        // No red may show while the title still uses its default text colour; only then does red
        // in the later image prove that the new key is in use.
        QVERIFY(!hasColour(image, QColor(255, 0, 0)));
        title.setStatTextInfo(QStringLiteral("clr_test_stat_text"), QStringLiteral("fnt_table_number_default"));
        QCOMPARE(title.textColorKey(), QStringLiteral("clr_test_stat_text"));
        QVERIFY(hasColour(title.grab().toImage(), QColor(255, 0, 0)));
        static const char kOther[] = "clr_test_stat_back";
        lumaret()->setColor(QStringLiteral("clr_test_stat_back"), QColor(1, 1, 1));
        // The same title is grabbed again: pixel (2, 20) changes from the default background (10,
        // 20, 30) to the colour of the new key.
        title.setStatBackgroundColorKey(kOther);
        QCOMPARE(title.grab().toImage().pixelColor(2, 20), QColor(1, 1, 1));
    }

    // --- row-height pop-up ---

    void rowHeightClampsIntoItsRange_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("shown");
        // A maximum of 0 means that setRange is not called and the initial range of 16 to 20
        // applies, so 25 becomes 20 and 10 becomes 16.
        QTest::newRow("above default") << 0 << 0 << 25 << 20;
        QTest::newRow("below default") << 0 << 0 << 10 << 16;
        QTest::newRow("inside default") << 0 << 0 << 18 << 18;
        QTest::newRow("18..30") << 18 << 30 << 25 << 25;
        // A range wholly above the old one must not be refused by the slider.
        QTest::newRow("25..40") << 25 << 40 << 10 << 25;
        // The opposite case, a range wholly below the initial one: 30 is cut to 14.
        QTest::newRow("10..14") << 10 << 14 << 30 << 14;
    }

    void rowHeightClampsIntoItsRange()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, height);
        QFETCH(int, shown);
        CBaseTableRowSettingWidget popup;
        if (maximum > 0) {
            popup.setRange(minimum, maximum);
            QCOMPARE(popup.slider()->minimum(), minimum);
            QCOMPARE(popup.slider()->maximum(), maximum);
        }
        // The range has to be set first, because the height is clamped to the range in force. For
        // 18..30, setting 25 beforehand would have given 20.
        popup.setItemHeight(height);
        QCOMPARE(popup.slider()->value(), shown);
    }

    void rowHeightPopupBuildsItsSlider()
    {
        CBaseTableRowSettingWidget popup;
        QCOMPARE(popup.size(), QSize(200, 65));
        QCOMPARE(popup.minRowHeight(), 16);
        QCOMPARE(popup.maxRowHeight(), 20);
        CBaseSlider* slider = popup.slider();
        // Ends the test here on a null pointer, before the lines below use it.
        QVERIFY(slider);
        QCOMPARE(slider->id(), 0);
        QCOMPARE(slider->minimum(), 16);
        QCOMPARE(slider->maximum(), 20);
        QCOMPARE(slider->minStep(), 1);
        QVERIFY(popup.isAncestorOf(slider));
        // The pop-up is never shown, so isVisible() would be false in any case. isVisibleTo tells
        // whether the title would appear along with the pop-up.
        QVERIFY(!popup.titleWidget()->isVisibleTo(&popup));
    }

    void sliderReleaseSetsTheRowHeight()
    {
        VantrelTest::CRecordingWidget table;
        // The table is the parent and deletes the pop-up.
        auto* popup = new CBaseTableRowSettingWidget(&table);
        popup->setItemHeight(19);
        // Releasing the slider makes the pop-up report to its parent. The table must get one
        // row-height event carrying the slider's value, 19, and must not see the slider's own
        // release event.
        QTest::mouseRelease(popup->slider(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
        QCOMPARE(table.count(EVT_SLIDER_RELEASED), 0);
        QCOMPARE(table.count(EVT_TABLE_SET_ROW_HEIGHT), 1);
        const auto ev = table.last(EVT_TABLE_SET_ROW_HEIGHT);
        QCOMPARE(ev.id, 0);
        QCOMPARE(ev.value, 19);
        QCOMPARE(ev.text, QString());
        QVERIFY(!ev.data);
    }
};

VANTREL_TEST_MAIN(TestBaseTableTipWidget)
#include "tst_CBaseTableTipWidget.moc"
