/*
 * Checks the events, styling, indicator image and cursor of the themed radio button. Real mouse
 * clicks on two siblings show which events the parent records and in what order. The look is
 * tested twice: by searching the style sheet for theme colours, and by comparing single pixels of
 * grabbed buttons with colours read from the theme. Tests that change the shared theme or depend
 * on its defaults reset it, because it outlives each of them.
 */
#include <QButtonGroup>
#include <QStyleOptionButton>

#include "CLumaret.h"
#include "CRadioButton.h"
#include "CRecordingDeliverer.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

namespace {

// The radio button with the indicator's place opened for the tests.
class CRadio : public CRadioButton
{
public:
    using CRadioButton::CRadioButton;
    // initStyleOption is protected, so a subclass has to fill in the option. The rectangle then
    // comes from the button's own style, in the button's coordinates, which are also those of a
    // grabbed image.
    QRect indicatorRect()
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        return style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
    }
};

int lightness(const QColor& c) { return c.lightness(); }

} // namespace

class tst_CRadioButton : public QObject
{
    Q_OBJECT

private slots:
    void clickThatChecksSendsToggledThenClicked()
    {
        CRecordingWidget host;
        auto* buy = new CRadioButton(QStringLiteral("买入"), 1, &host);
        // Both buttons share a parent, so Qt treats them as exclusive, and checking this one later
        // unchecks the other.
        auto* sell = new CRadioButton(QStringLiteral("卖出"), 2, &host);
        sell->move(0, 30);
        QCOMPARE(buy->getID(), 1);
        QCOMPARE(buy->text(), QStringLiteral("买入"));
        QCOMPARE(buy->size(), buy->minimumSizeHint());
        host.show();

        // x = 8 is near the left edge, where the indicator is.
        QTest::mouseClick(buy, Qt::LeftButton, {}, QPoint(8, buy->height() / 2));
        QCOMPARE(host.events().size(), 2);
        // The state changes before the click is reported, so a parent handling clicked can rely on
        // the new state. Toggled carries it as its value: 1 for checked, 0 for unchecked.
        QCOMPARE(host.events()[0].type, int(EVT_RADIO_BUTTON_TOGGLED));
        QCOMPARE(host.events()[0].value, 1);
        QCOMPARE(host.events()[1].type, int(EVT_RADIO_BUTTON_CLICKED));
        QCOMPARE(host.events()[1].id, 1);

        host.clear();
        QTest::mouseClick(sell, Qt::LeftButton, {}, QPoint(8, sell->height() / 2));
        // Called on the spot; it keeps only the types of the events sent by the first button,
        // since the host records both.
        const auto forBuy = [&host] {
            QVector<int> types;
            for (const auto& e : host.events())
                if (e.id == 1)
                    types.append(e.type);
            return types;
        }();
        QCOMPARE(forBuy, QVector<int>{EVT_RADIO_BUTTON_TOGGLED});  // unchecked by its sibling
        for (const auto& e : host.events())
            if (e.id == 1)
                QCOMPARE(e.value, 0);
        QCOMPARE(host.last(EVT_RADIO_BUTTON_CLICKED).id, 2);
    }

    void styleFollowsTheTheme()
    {
        lumaret()->setColor(QStringLiteral("clr_default"), QColor(1, 2, 3));
        CRadioButton radio(QStringLiteral("限价"), 3);
        QVERIFY(radio.styleSheet().contains(lumaret()->getColorSheetByKey(QStringLiteral("clr_default"))));
        lumaret()->setColor(QStringLiteral("clr_default"), QColor(4, 5, 6));
        // The radio button already exists when the colour changes, so its style sheet has to be
        // built again for the new value to appear in it.
        lumaret()->notifyThemeChanged();
        QVERIFY(radio.styleSheet().contains(lumaret()->getColorSheetByKey(QStringLiteral("clr_default"))));
        // Takes the test colours out of the shared theme again, so that later tests do not see
        // them.
        lumaret()->resetTheme();
    }

    // The indicator is the theme's image: checked is a filled disc with a
    // light dot, unchecked a dark ring, so the two read differently.
    void checkedIndicatorShowsTheMark()
    {
        lumaret()->resetTheme();
        QWidget host;
        host.setStyleSheet(QStringLiteral("background: #101217;"));
        auto* checked = new CRadio(QStringLiteral("买入"), 1, &host);
        auto* unchecked = new CRadio(QStringLiteral("卖出"), 2, &host);
        unchecked->move(0, 30);
        // Without this the two siblings would influence each other's state; here each one is set
        // on its own.
        checked->setAutoExclusive(false);
        unchecked->setAutoExclusive(false);
        checked->setChecked(true);
        host.resize(120, 60);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        const QRect box = checked->indicatorRect();
        QCOMPARE(box.size(), QSize(15, 15));
        const QImage on = checked->grab().toImage();
        const QImage off = unchecked->grab().toImage();
        const QPoint centre = box.center();
        // The box is 15 pixels wide and its centre is at offset 7, so this point is at offset 3
        // from the left.
        const QPoint inDisc = centre - QPoint(4, 0);  // inside the disc, beside the dot
        // The expected colours are read from the theme and not written out, so they follow a
        // change of its values.
        const QColor blue = *lumaret()->getColor(QStringLiteral("clr_small_btn_normal_normal"));
        const QColor ground = *lumaret()->getColor(QStringLiteral("clr_lineedit_bg"));
        // Checked: the theme's blue disc around a light dot.
        QCOMPARE(on.pixelColor(inDisc), blue);
        // Lightness runs from 0 to 255. A limit is used here and not an exact colour, so the dot
        // only has to be light.
        QVERIFY(lightness(on.pixelColor(centre)) > 200);
        // Unchecked: a dark face, no mark.
        QCOMPARE(off.pixelColor(centre), ground);
        QCOMPARE(off.pixelColor(inDisc), ground);
        QVERIFY(lightness(on.pixelColor(inDisc)) > lightness(off.pixelColor(inDisc)));
    }

    void cursorOnHover()
    {
        CRadioButton radio(QStringLiteral("市价"), 4);
        // Events are sent directly to a button that is never shown, so the real pointer plays no
        // part. The hand cursor lasts only from enter to leave; it is not a fixed property of the
        // button.
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&radio, &enter);
        QCOMPARE(radio.cursor().shape(), Qt::PointingHandCursor);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&radio, &leave);
        QCOMPARE(radio.cursor().shape(), Qt::ArrowCursor);
    }
};

VANTREL_TEST_MAIN(tst_CRadioButton)
#include "tst_CRadioButton.moc"
