/*
 * Checks the two table column delegates that draw buttons in cells, one with a single button per
 * row and one with several. Tests set up a row by key, paint a cell into an image, then send mouse
 * moves, presses and releases and look at the states, pixels and events that result. Painting must
 * come before the mouse input, because it is what gives a button its hit rectangle. A recording
 * deliverer stands in for the column, so the order of repaint, hover and click events can be
 * compared exactly.
 */
#include <QFontMetrics>
#include <QPainter>

#include "CBaseTableColumnMultiButtonsDelegate.h"
#include "CBaseTableColumnPushButtonDelegate.h"
#include "CLumaret.h"
#include "DelegateTestSupport.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using namespace DelegateTest;
using VantrelTest::CRecordingDeliverer;

namespace {

// One colour per button state, so a single pixel tells which state was drawn. The tests expect
// index 0 for normal, 1 for hover and 2 for pressed.
const QVector<QColor> kNormalStates = {QColor(10, 0, 0), QColor(20, 0, 0), QColor(30, 0, 0), QColor(40, 0, 0)};
const QVector<QColor> kWarningStates = {QColor(0, 10, 0), QColor(0, 20, 0), QColor(0, 30, 0), QColor(0, 40, 0)};
const int kImageWidth = 30;
const int kImageHeight = 20;
// With images 20 high, a button in this cell spans rows 10 to 29. Pixel row 20 therefore crosses
// it, and a point such as (1, 1) lies outside.
const QRect kCell(0, 0, 200, 40);
const QString kKey = QStringLiteral("1012");

using PushStatus = CBaseTableColumnPushButtonDelegate::ButtonStatus;

QRect pushRect(const CBaseTableColumnPushButtonDelegate& d, const QString& key)
{
    // An absent key yields a default status and so an empty rectangle, which tests can check
    // without adding the row.
    return d.getStatusMap().value(key).m_rect;
}

// The result follows the order of the row's buttons, so it is indexed by position and not by
// button id. A button that was not laid out has an empty rectangle.
QVector<QRect> buttonRects(const CBaseTableColumnMultiButtonsDelegate& d, const QString& key)
{
    QVector<QRect> rects;
    for (const auto& b : d.itemButtons(key))
        rects.append(b.m_rect);
    return rects;
}

QVector<EButtonState> buttonStates(const CBaseTableColumnMultiButtonsDelegate& d, const QString& key)
{
    QVector<EButtonState> states;
    for (const auto& b : d.itemButtons(key))
        states.append(b.m_eState);
    return states;
}

} // namespace

class tst_CBaseTableColumnButtonDelegates : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The button images must be registered before the first paint, since both the drawing and
        // the button width of 30 come from them.
        lumaret()->setPixmap(QStringLiteral("img_btn_small_normal"), stateStrip(kNormalStates, kImageWidth, kImageHeight));
        lumaret()->setPixmap(QStringLiteral("img_btn_small_warning"), stateStrip(kWarningStates, kImageWidth, kImageHeight));
    }

    void pushButtonWidthFollowsImageOrText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short text: image width") << QStringLiteral("a");
        QTest::newRow("long text: text + 10") << QStringLiteral("撤单撤单撤单撤单");
        QTest::newRow("empty") << QString();
    }
    void pushButtonWidthFollowsImageOrText()
    {
        QFETCH(QString, text);
        CRecordingDeliverer column;
        CBaseTableColumnPushButtonDelegate d(3, &column);
        d.setItemText(kKey, text, UT_UPDATE_NOW);
        d.setItemVisible(kKey, true, UT_UPDATE_NOW);

        QImage image(kCell.size(), QImage::Format_ARGB32);
        image.fill(Qt::black);
        QFont font;
        // The font is fixed here because the expected width is measured with the same font further
        // down.
        font.setPixelSize(14);
        QPainter painter(&image);
        painter.setFont(font);
        d.handlePaint(kKey, kCell, &painter, false);
        // Painting has to be finished before pixels are read from the image.
        painter.end();

        // The button is as wide as the larger of image and text plus 10. For the empty text that
        // is max(30, 0 + 10) = 30, so the button starts at x = (200 - 30) / 2 = 85 and y = (40 -
        // 20) / 2 = 10.
        const int expected = std::max(kImageWidth, QFontMetrics(font).horizontalAdvance(text) + 10);
        const QRect rect = pushRect(d, kKey);
        QCOMPARE(rect.width(), expected);
        QCOMPARE(rect.height(), kImageHeight);
        QCOMPARE(rect.x(), (kCell.width() - expected) / 2);
        QCOMPARE(rect.y(), (kCell.height() - kImageHeight) / 2);
        QCOMPARE(image.pixelColor(rect.x() + 1, rect.y() + 1), kNormalStates[0]);
        // The pixel just left of the button must still be background, which shows that nothing is
        // drawn beyond the stored rectangle.
        QCOMPARE(image.pixelColor(rect.x() - 1, rect.y() + 1), QColor(Qt::black));
    }

    void pushButtonDrawsNothingUntilVisibleOrForUnknownType()
    {
        CBaseTableColumnPushButtonDelegate d(3, nullptr);
        // Setting a text creates the row but leaves it hidden, so nothing is painted and no hit
        // rectangle arises.
        d.setItemText(kKey, QStringLiteral("买入"), UT_UPDATE_LATER);
        QImage image = paintCell(d, kKey, kCell);
        QCOMPARE(span(image, 20, kNormalStates[0]).first, -1);
        QVERIFY(pushRect(d, kKey).isEmpty());

        d.setItemVisible(kKey, true, UT_UPDATE_LATER);
        // A type with no image draws nothing even though the row is now visible. Setting a known
        // type below brings the button back.
        d.setItemType(kKey, ENormalButtonType(7), UT_UPDATE_LATER);
        image = paintCell(d, kKey, kCell);
        QCOMPARE(span(image, 20, kNormalStates[0]).first, -1);

        d.setItemType(kKey, NBT_WARNING, UT_UPDATE_LATER);
        image = paintCell(d, kKey, kCell);
        QVERIFY(span(image, 20, kWarningStates[0]).first >= 0);
        // Two keys that were never set up must give identical cells; painting an unknown row is
        // allowed.
        QCOMPARE(paintCell(d, QStringLiteral("no such row"), kCell), QImage(paintCell(d, QStringLiteral("x"), kCell)));
    }

    void pushButtonSettersRepaintOnlyOnChangeAndWhenAsked()
    {
        CRecordingDeliverer column;
        CBaseTableColumnPushButtonDelegate d(3, &column);
        d.setItemText(kKey, QStringLiteral("撤单"), UT_UPDATE_LATER);
        d.setItemVisible(kKey, true, UT_UPDATE_LATER);
        QCOMPARE(column.count(EVT_DELEGATE_UPDATE), 0);
        QCOMPARE(d.itemText(kKey), QStringLiteral("撤单"));
        QCOMPARE(d.getText(kKey), QStringLiteral("撤单"));

        // An unchanged value sends no repaint, even when an immediate one is asked for. The change
        // of the enabled flag below is the first to send one, and its id is the column number 3
        // given to the constructor.
        d.setItemText(kKey, QStringLiteral("撤单"), UT_UPDATE_NOW);  // same text
        QCOMPARE(column.count(EVT_DELEGATE_UPDATE), 0);
        d.setItemEnabled(kKey, false, UT_UPDATE_NOW);
        QCOMPARE(column.count(EVT_DELEGATE_UPDATE), 1);
        QCOMPARE(column.last(EVT_DELEGATE_UPDATE).id, 3);
        QCOMPARE(d.getStatusMap().value(kKey).m_eState, BS_DISABLED);
        d.setItemEnabled(kKey, true, UT_UPDATE_NOW);
        QCOMPARE(d.getStatusMap().value(kKey).m_eState, BS_NORMAL);

        // Absent rows answer the defaults.
        QCOMPARE(d.itemText(QStringLiteral("9")), QString());
        QVERIFY(!d.itemEnabled(QStringLiteral("9")));
        QVERIFY(!d.itemVisible(QStringLiteral("9")));
        QCOMPARE(d.itemType(QStringLiteral("9")), NBT_NORMAL);
    }

    void pushButtonHoverSends229BeforeRepaintAndClickSends228()
    {
        CRecordingDeliverer column;
        CBaseTableColumnPushButtonDelegate d(3, &column);
        d.setItemText(kKey, QStringLiteral("撤单"), UT_UPDATE_LATER);
        d.setItemVisible(kKey, true, UT_UPDATE_LATER);
        // Without this paint the rectangle would be empty and inside would be no usable point.
        paintCell(d, kKey, kCell);
        const QPoint inside = pushRect(d, kKey).center();

        move(d, kKey, QPoint(1, 1));  // outside the button
        QVERIFY(column.events().isEmpty());
        move(d, kKey, inside);
        // The hover event comes before the repaint, so the receiver can still change the row
        // before it is drawn.
        QCOMPARE(types(column), (QVector<int>{EVT_DELEGATE_BUTTON_HOVER, EVT_DELEGATE_UPDATE}));
        const auto hover = column.last(EVT_DELEGATE_BUTTON_HOVER);
        QCOMPARE(hover.id, 0);
        QCOMPARE(hover.value, 0);
        QCOMPARE(hover.text, kKey);
        QCOMPARE(d.getStatusMap().value(kKey).m_eState, BS_HOVER);
        QCOMPARE(paintCell(d, kKey, kCell).pixelColor(pushRect(d, kKey).topLeft() + QPoint(1, 1)), kNormalStates[1]);

        column.clear();
        press(d, kKey, inside);
        QCOMPARE(paintCell(d, kKey, kCell).pixelColor(pushRect(d, kKey).topLeft() + QPoint(1, 1)), kNormalStates[2]);
        release(d, kKey, inside);
        // The press sends one repaint. The release sends the click first and its own repaint after
        // it, with the row key as the text of the click.
        QCOMPARE(types(column), (QVector<int>{EVT_DELEGATE_UPDATE, EVT_DELEGATE_BUTTON_CLICKED, EVT_DELEGATE_UPDATE}));
        const auto clicked = column.last(EVT_DELEGATE_BUTTON_CLICKED);
        QCOMPARE(clicked.id, 0);
        QCOMPARE(clicked.value, 0);
        QCOMPARE(clicked.text, kKey);
        // The pointer is still over the button, yet the state returns to normal; hover needs
        // another move.
        QCOMPARE(d.getStatusMap().value(kKey).m_eState, BS_NORMAL);  // not back to hover
    }

    void pushButtonReleaseOutsideOrElsewhereSendsNoClick()
    {
        CRecordingDeliverer column;
        CBaseTableColumnPushButtonDelegate d(3, &column);
        const QString other = QStringLiteral("14669600");
        // Both rows are painted into the same cell rectangle, so a point inside one button is
        // inside the other too and only the key tells them apart.
        for (const QString& key : {kKey, other}) {
            d.setItemText(key, QStringLiteral("撤单"), UT_UPDATE_LATER);
            d.setItemVisible(key, true, UT_UPDATE_LATER);
            paintCell(d, key, kCell);
        }
        const QPoint inside = pushRect(d, kKey).center();

        press(d, kKey, inside);
        // A click needs press and release on the same button. Releasing outside still has to reset
        // the pressed state.
        release(d, kKey, QPoint(1, 1));
        QCOMPARE(column.count(EVT_DELEGATE_BUTTON_CLICKED), 0);
        QCOMPARE(d.getStatusMap().value(kKey).m_eState, BS_NORMAL);

        press(d, kKey, inside);
        release(d, other, inside);  // released over another row: only resets the pressed one
        QCOMPARE(column.count(EVT_DELEGATE_BUTTON_CLICKED), 0);
        QCOMPARE(d.getStatusMap().value(kKey).m_eState, BS_NORMAL);
        // The release over the other row already ended the press, so this one finds nothing to
        // click.
        release(d, kKey, inside);  // nothing pressed any more
        QCOMPARE(column.count(EVT_DELEGATE_BUTTON_CLICKED), 0);

        // A row never painted has no hit rectangle.
        const QString unpainted = QStringLiteral("5");
        d.setItemVisible(unpainted, true, UT_UPDATE_LATER);
        // The row is visible, but its rectangle is still empty because it was never painted, so no
        // point can hit it.
        click(d, unpainted, inside);
        QCOMPARE(column.count(EVT_DELEGATE_BUTTON_CLICKED), 0);

        // A disabled button ignores the press.
        d.setItemEnabled(kKey, false, UT_UPDATE_LATER);
        click(d, kKey, inside);
        QCOMPARE(column.count(EVT_DELEGATE_BUTTON_CLICKED), 0);
        QCOMPARE(d.getStatusMap().value(kKey).m_eState, BS_DISABLED);
    }

    void pushButtonLeaveResetsEveryLiveButton()
    {
        CRecordingDeliverer column;
        CBaseTableColumnPushButtonDelegate d(3, &column);
        d.setItemText(kKey, QStringLiteral("撤单"), UT_UPDATE_LATER);
        d.setItemVisible(kKey, true, UT_UPDATE_LATER);
        paintCell(d, kKey, kCell);
        press(d, kKey, pushRect(d, kKey).center());
        column.clear();
        QEvent leave(QEvent::Leave);
        // Leaving the table resets the pressed button with a single repaint and also forgets the
        // press. The release that follows is at the right place but sends no click.
        d.handleLeaveEvent(&leave);
        QCOMPARE(d.getStatusMap().value(kKey).m_eState, BS_NORMAL);
        QCOMPARE(types(column), QVector<int>{EVT_DELEGATE_UPDATE});
        release(d, kKey, pushRect(d, kKey).center());
        QCOMPARE(column.count(EVT_DELEGATE_BUTTON_CLICKED), 0);
    }

    void pushButtonRemovedKeyStartsAfresh()
    {
        CRecordingDeliverer column;
        CBaseTableColumnPushButtonDelegate d(3, &column);
        d.setItemText(kKey, QStringLiteral("撤单"), UT_UPDATE_LATER);
        d.setItemVisible(kKey, true, UT_UPDATE_LATER);
        paintCell(d, kKey, kCell);
        move(d, kKey, pushRect(d, kKey).center());
        column.clear();

        // removeKey drops the row silently, while removeItem further down sends a repaint.
        d.removeKey(kKey);
        QVERIFY(column.events().isEmpty());
        QVERIFY(!d.getStatusMap().contains(kKey));
        // The reused id gets a fresh, hidden row: no old button, no old hover.
        d.setItemText(kKey, QStringLiteral("新"), UT_UPDATE_LATER);
        QVERIFY(!d.itemVisible(kKey));
        QCOMPARE(span(paintCell(d, kKey, kCell), 20, kNormalStates[0]).first, -1);
        d.setItemVisible(kKey, true, UT_UPDATE_LATER);
        QCOMPARE(d.getStatusMap().value(kKey).m_eState, BS_NORMAL);

        d.removeItem(kKey);
        QCOMPARE(column.count(EVT_DELEGATE_UPDATE), 1);
        // Replaces the whole map at once: one repaint, and only the new key remains. clear()
        // afterwards empties it without sending another.
        d.setStatusMap({{QStringLiteral("2"), PushStatus()}});
        QCOMPARE(column.count(EVT_DELEGATE_UPDATE), 2);
        QCOMPARE(d.getStatusMap().keys(), QStringList{QStringLiteral("2")});
        d.clear();
        QCOMPARE(column.count(EVT_DELEGATE_UPDATE), 2);
        QVERIFY(d.getStatusMap().isEmpty());
    }

    void multiButtonsWidthsFromImageAndCharacters()
    {
        CRecordingDeliverer column;
        CBaseTableColumnMultiButtonsDelegate d(4, &column);
        d.setItemButtons(kKey, {ButtonData(1, QStringLiteral("买入"), NBT_NORMAL),
                                ButtonData(2, QStringLiteral("撤单重报"), NBT_NORMAL)});
        QCOMPARE(column.count(EVT_DELEGATE_UPDATE), 1);
        const QImage image = paintCell(d, kKey, kCell);
        const QVector<QRect> rects = buttonRects(d, kKey);
        QCOMPARE(rects.size(), 2);
        // Two characters give 30 and four give 60. With the 5 pixel gap the pair takes 30 + 5 + 60
        // = 95, so the first button starts at (200 - 95) / 2 = 52 and the second at 87. The
        // adjusted width adds a margin of 10.
        QCOMPARE(rects[0].width(), 30);
        QCOMPARE(rects[1].width(), 60);
        QCOMPARE(rects[1].x() - rects[0].x(), 35);
        QCOMPARE(rects[1].right() - rects[0].left() + 1, 95);
        QCOMPARE(rects[0].x(), (kCell.width() - 95) / 2);
        QCOMPARE(rects[0].y(), (kCell.height() - kImageHeight) / 2);
        QCOMPARE(d.getMaxWidth(), 95);
        QCOMPARE(d.getAdjustedWidth(), 105);
        QCOMPARE(d.minimumSizeHint(), QSize(95, 0));
        QCOMPARE(image.pixelColor(rects[0].x() + 1, rects[0].y() + 1), kNormalStates[0]);
        // The first button ends at x = 81 and the second starts at 87, so x = 83 falls into the
        // gap and must stay background.
        QCOMPARE(image.pixelColor(rects[0].right() + 2, rects[0].y() + 1), QColor(Qt::black));  // the gap
        // Without a button id the text is empty, as it is for an id the row does not have.
        QCOMPARE(d.getText(kKey), QString());
        QCOMPARE(d.getText(kKey, 2), QStringLiteral("撤单重报"));
        QCOMPARE(d.getText(kKey, 9), QString());
    }

    void multiButtonsHiddenOrUntypedButtonsTakeNoRoom_data()
    {
        QTest::addColumn<bool>("hide");
        QTest::newRow("hidden") << true;
        QTest::newRow("unknown type") << false;
    }
    void multiButtonsHiddenOrUntypedButtonsTakeNoRoom()
    {
        QFETCH(bool, hide);
        CBaseTableColumnMultiButtonsDelegate d(4, nullptr);
        d.setItemButtons(kKey, {ButtonData(1, QStringLiteral("买入"), NBT_NORMAL),
                                ButtonData(2, QStringLiteral("撤单重报"), NBT_NORMAL),
                                ButtonData(3, QStringLiteral("卖出"), NBT_NORMAL)});
        if (hide)
            d.setItemButtonVisible(kKey, 2, false);
        else
            d.setItemButtonType(kKey, 2, ENormalButtonType(9));
        paintCell(d, kKey, kCell);
        const QVector<QRect> rects = buttonRects(d, kKey);
        // The first button and the third are one gap apart, as if the second did not exist: 30 + 5
        // + 30 = 65 starts at 67, the first ends at 96 and the third begins at 102.
        QCOMPARE(rects[2].x() - rects[0].right() - 1, 5);
        QVERIFY(rects[1].isEmpty());
        // Two buttons of 30, one gap of 5 and the margin of 10 make 75. The skipped button adds
        // neither its 60 nor a second gap.
        QCOMPARE(d.getAdjustedWidth(), 30 + 30 + 15);
    }

    void multiButtonsMinimumSizeNeverNegative()
    {
        CBaseTableColumnMultiButtonsDelegate d(4, nullptr);
        // With no buttons there is no gap to subtract either; a plain n - 1 count would give -5
        // here.
        QCOMPARE(d.minimumSizeHint(), QSize(0, 0));
        QCOMPARE(d.getAdjustedWidth(), 0);
        d.setItemButtons(QStringLiteral("1"), {});
        d.setItemButtons(QStringLiteral("2"), {ButtonData(1, QStringLiteral("买入"), NBT_NORMAL)});
        QCOMPARE(d.minimumSizeHint(), QSize(0, 0));  // first row in key order has no button
        // Row 2 alone supplies this width, 30 + 10, although nothing has been painted. The
        // adjusted width thus looks beyond the first row, unlike the size hint.
        QCOMPARE(d.getAdjustedWidth(), 40);
    }

    void multiButtonsClickSendsButtonId_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("id");
        QTest::newRow("first") << 0 << 11;
        QTest::newRow("second") << 1 << 22;
    }
    void multiButtonsClickSendsButtonId()
    {
        QFETCH(int, button);
        QFETCH(int, id);
        CRecordingDeliverer column;
        CBaseTableColumnMultiButtonsDelegate d(4, &column);
        d.setItemButtons(kKey, {ButtonData(11, QStringLiteral("买入"), NBT_NORMAL),
                                ButtonData(22, QStringLiteral("撤单"), NBT_NORMAL)});
        paintCell(d, kKey, kCell);
        // The test column called button is a position in the row, while id is what the event must
        // carry. They differ on purpose, so that mixing them up fails.
        const QPoint at = buttonRects(d, kKey)[button].center();
        move(d, kKey, at);
        QCOMPARE(buttonStates(d, kKey)[button], BS_HOVER);
        column.clear();
        click(d, kKey, at);
        QCOMPARE(types(column), (QVector<int>{EVT_DELEGATE_UPDATE, EVT_DELEGATE_BUTTON_CLICKED, EVT_DELEGATE_UPDATE}));
        const auto e = column.last(EVT_DELEGATE_BUTTON_CLICKED);
        // Both numbers of the event hold the button id here, whereas the single-button delegate
        // sends 0 for both.
        QCOMPARE(e.id, id);
        QCOMPARE(e.value, id);
        QCOMPARE(e.text, kKey);
        QCOMPARE(buttonStates(d, kKey)[button], BS_NORMAL);
    }

    void multiButtonsReleaseOnAnotherButtonResetsWithoutClick()
    {
        CRecordingDeliverer column;
        CBaseTableColumnMultiButtonsDelegate d(4, &column);
        d.setItemButtons(kKey, {ButtonData(11, QStringLiteral("买入"), NBT_NORMAL),
                                ButtonData(22, QStringLiteral("撤单"), NBT_NORMAL)});
        paintCell(d, kKey, kCell);
        const QVector<QRect> rects = buttonRects(d, kKey);
        press(d, kKey, rects[0].center());
        QCOMPARE(buttonStates(d, kKey), (QVector<EButtonState>{BS_PRESSED, BS_NORMAL}));
        // The press belongs to the first button, so a release over the second is no click for
        // either, and both end up normal.
        release(d, kKey, rects[1].center());
        QCOMPARE(column.count(EVT_DELEGATE_BUTTON_CLICKED), 0);
        QCOMPARE(buttonStates(d, kKey), (QVector<EButtonState>{BS_NORMAL, BS_NORMAL}));

        d.setItemButtonEnabled(kKey, 22, false);
        QVERIFY(!d.getIsItemButtonEnabled(kKey, 22));
        QCOMPARE(buttonStates(d, kKey)[1], BS_DISABLED);
        click(d, kKey, rects[1].center());
        QCOMPARE(column.count(EVT_DELEGATE_BUTTON_CLICKED), 0);
    }

    void multiButtonsHoverMovesBetweenButtonsAndLeaveResets()
    {
        CRecordingDeliverer column;
        CBaseTableColumnMultiButtonsDelegate d(4, &column);
        d.setItemButtons(kKey, {ButtonData(11, QStringLiteral("买入"), NBT_NORMAL),
                                ButtonData(22, QStringLiteral("撤单"), NBT_NORMAL)});
        paintCell(d, kKey, kCell);
        const QVector<QRect> rects = buttonRects(d, kKey);
        // One move handles one change: going from the first button to the second only leaves the
        // first, and it takes another move at the same point to enter the second. The repeated
        // line is needed.
        move(d, kKey, rects[0].center());
        move(d, kKey, rects[1].center());  // leaves the first button
        move(d, kKey, rects[1].center());  // enters the second
        QCOMPARE(buttonStates(d, kKey), (QVector<EButtonState>{BS_NORMAL, BS_HOVER}));
        QCOMPARE(paintCell(d, kKey, kCell).pixelColor(rects[1].topLeft() + QPoint(1, 1)), kNormalStates[1]);
        press(d, kKey, rects[1].center());
        column.clear();
        QEvent leave(QEvent::Leave);
        d.handleLeaveEvent(&leave);
        QCOMPARE(buttonStates(d, kKey), (QVector<EButtonState>{BS_NORMAL, BS_NORMAL}));
        // Exactly one repaint is sent for leaving, although the row has two buttons.
        QCOMPARE(types(column), QVector<int>{EVT_DELEGATE_UPDATE});
        release(d, kKey, rects[1].center());  // the press was cancelled by leaving
        QCOMPARE(column.count(EVT_DELEGATE_BUTTON_CLICKED), 0);
    }

    void multiButtonsSameCountKeepsFlagsNewCountResets()
    {
        CRecordingDeliverer column;
        CBaseTableColumnMultiButtonsDelegate d(4, &column);
        d.setItemButtons(kKey, {ButtonData(1, QStringLiteral("买入"), NBT_NORMAL),
                                ButtonData(2, QStringLiteral("卖出"), NBT_NORMAL)});
        d.setItemButtonEnabled(kKey, 2, false);
        column.clear();
        // The number of buttons is unchanged, so the new text is taken over but button 2 stays
        // disabled.
        d.setItemButtons(kKey, {ButtonData(1, QStringLiteral("买入"), NBT_NORMAL),
                                ButtonData(2, QStringLiteral("撤单"), NBT_NORMAL)});
        QCOMPARE(column.count(EVT_DELEGATE_UPDATE), 1);
        QVERIFY(!d.getIsItemButtonEnabled(kKey, 2));
        QCOMPARE(d.getText(kKey, 2), QStringLiteral("撤单"));
        d.setItemButtons(kKey, {ButtonData(1, QStringLiteral("买入"), NBT_NORMAL),
                                ButtonData(2, QStringLiteral("撤单"), NBT_NORMAL)});
        QCOMPARE(column.count(EVT_DELEGATE_UPDATE), 1);  // nothing changed
        d.setItemButtons(kKey, {ButtonData(1, QStringLiteral("买入"), NBT_NORMAL),
                                ButtonData(2, QStringLiteral("撤单"), NBT_NORMAL),
                                ButtonData(3, QStringLiteral("改单"), NBT_NORMAL)});
        // Going from two buttons to three rebuilds the row, so button 2 is enabled again and its
        // former flag is lost.
        QVERIFY(d.getIsItemButtonEnabled(kKey, 2));
        d.setItemButtons(kKey, {});
        // Three repaints since the record was cleared: the changed text, the third button and the
        // emptied row. The identical list in between sent none.
        QCOMPARE(column.count(EVT_DELEGATE_UPDATE), 3);
        QVERIFY(d.itemButtons(kKey).isEmpty());
    }

    void multiButtonsRemovedKeyShowsNoOldButton()
    {
        CRecordingDeliverer column;
        CBaseTableColumnMultiButtonsDelegate d(4, &column);
        d.setItemButtons(kKey, {ButtonData(1, QStringLiteral("买入"), NBT_NORMAL)});
        paintCell(d, kKey, kCell);
        const QPoint at = buttonRects(d, kKey)[0].center();
        press(d, kKey, at);
        column.clear();
        // The row is removed while its button is pressed, so the remembered press has to go with
        // it, and no event is sent.
        d.removeKey(kKey);
        QVERIFY(column.events().isEmpty());
        QCOMPARE(span(paintCell(d, kKey, kCell), 20, kNormalStates[0]).first, -1);
        // A new row under the reused id is not taken for the old pressed one.
        d.setItemButtons(kKey, {ButtonData(1, QStringLiteral("买入"), NBT_NORMAL)});
        paintCell(d, kKey, kCell);
        column.clear();
        // The new row has the same key, button id and position as the old one. Only a press left
        // over from before the removal could turn this release into a click.
        release(d, kKey, at);
        QCOMPARE(column.count(EVT_DELEGATE_BUTTON_CLICKED), 0);
        d.clear();
        QCOMPARE(column.count(EVT_DELEGATE_UPDATE), 1);
        // With every row gone the width falls back to 0, without the margin of 10.
        QCOMPARE(d.getAdjustedWidth(), 0);
    }
};

VANTREL_TEST_MAIN(tst_CBaseTableColumnButtonDelegates)
#include "tst_CBaseTableColumnButtonDelegates.moc"
