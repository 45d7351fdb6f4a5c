#include <QButtonGroup>

#include "CLumaret.h"
#include "CRadioButton.h"
#include "CRecordingDeliverer.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

class tst_CRadioButton : public QObject
{
    Q_OBJECT

private slots:
    void clickThatChecksSendsToggledThenClicked()
    {
        CRecordingWidget host;
        auto* buy = new CRadioButton(QStringLiteral("买入"), 1, &host);
        auto* sell = new CRadioButton(QStringLiteral("卖出"), 2, &host);
        sell->move(0, 30);
        QCOMPARE(buy->getID(), 1);
        QCOMPARE(buy->text(), QStringLiteral("买入"));
        QCOMPARE(buy->size(), buy->minimumSizeHint());
        host.show();

        QTest::mouseClick(buy, Qt::LeftButton, {}, QPoint(8, buy->height() / 2));
        QCOMPARE(host.events().size(), 2);
        QCOMPARE(host.events()[0].type, int(EVT_RADIO_BUTTON_TOGGLED));
        QCOMPARE(host.events()[0].value, 1);
        QCOMPARE(host.events()[1].type, int(EVT_RADIO_BUTTON_CLICKED));
        QCOMPARE(host.events()[1].id, 1);

        host.clear();
        QTest::mouseClick(sell, Qt::LeftButton, {}, QPoint(8, sell->height() / 2));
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
        lumaret()->notifyThemeChanged();
        QVERIFY(radio.styleSheet().contains(lumaret()->getColorSheetByKey(QStringLiteral("clr_default"))));
        lumaret()->resetTheme();
    }

    void cursorOnHover()
    {
        CRadioButton radio(QStringLiteral("市价"), 4);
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
