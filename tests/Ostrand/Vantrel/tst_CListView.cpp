#include <QMouseEvent>

#include "CListView.h"
#include "CListWidget.h"
#include "CLumaret.h"
#include "CRecordingDeliverer.h"
#include "EventTypes.h"
#include "ThemeFixtures.h"
#include "VantrelTest.h"
#include "WidgetInput.h"

using UW::CListView;
using VantrelTest::CRecordingWidget;

namespace {

void press(QWidget* w, int y)
{
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(10, y));
}

// A view of rows "a".."e" with border 2, spacing 4 and rows 20 high.
struct Fixture
{
    CRecordingWidget host;
    CListView* view;

    explicit Fixture(double scale = 1.0)
    {
        UW::lumaret()->setUIScale(scale);
        host.resize(200, 300);
        view = new CListView(5, &host);
        view->setGeometry(0, 0, 120, 200);
        view->setBorderWidth(2);
        view->setSpacing(4);
        view->setItemHeight(20);
        view->addItems({"a", "b", "c", "d", "e"});
        host.show();
    }

    VantrelTest::ThemeReset themeReset;  // last: the theme goes back before the widgets die
};

} // namespace

class TestListView : public QObject
{
    Q_OBJECT

private slots:
    void hitTestFollowsTheRowLayout_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("row");
        QTest::newRow("row 0") << 1.0 << 10 << 0;
        QTest::newRow("border") << 1.0 << 2 << -1;
        QTest::newRow("row 0 last line") << 1.0 << 22 << 0;
        QTest::newRow("gap") << 1.0 << 25 << -1;
        QTest::newRow("start of row 1 misses") << 1.0 << 26 << -1;
        QTest::newRow("row 1") << 1.0 << 27 << 1;
        QTest::newRow("row 2") << 1.0 << 51 << 2;
        QTest::newRow("below the last") << 1.0 << 140 << -1;
        // Scaled 1.5: rows 30 high at 2, 36, 70.
        QTest::newRow("scaled row 0 end") << 1.5 << 32 << 0;
        QTest::newRow("scaled gap") << 1.5 << 35 << -1;
        QTest::newRow("scaled row 2") << 1.5 << 71 << 2;
    }

    void hitTestFollowsTheRowLayout()
    {
        QFETCH(double, scale);
        QFETCH(int, y);
        QFETCH(int, row);
        Fixture f(scale);
        press(f.view, y);
        QCOMPARE(f.view->getSelectedIndex(), row);
        QCOMPARE(f.host.count(UW::EVT_LIST_VIEW_ITEM_CLICKED), row < 0 ? 0 : 1);
    }

    void pressSendsClickThenSelection()
    {
        Fixture f;
        press(f.view, 27);
        QCOMPARE(f.host.events().size(), 2);
        QCOMPARE(f.host.events()[0].type, int(UW::EVT_LIST_VIEW_ITEM_CLICKED));
        QCOMPARE(f.host.events()[1].type, int(UW::EVT_LIST_VIEW_SELECTION_CHANGED));
        for (const auto& event : f.host.events()) {
            QCOMPARE(event.id, 5);
            QCOMPARE(event.value, 1);
            QCOMPARE(event.text, QStringLiteral("b"));
            QVERIFY(!event.data);
        }
        QTest::mousePress(f.view, Qt::RightButton, Qt::NoModifier, QPoint(10, 51)); // any button
        QCOMPARE(f.view->getSelectedText(), QStringLiteral("c"));
    }

    void selectionSetters()
    {
        Fixture f;
        f.view->setSelectedIndex(2);
        QCOMPARE(f.host.last(UW::EVT_LIST_VIEW_SELECTION_CHANGED).value, 2);
        QCOMPARE(f.host.last(UW::EVT_LIST_VIEW_SELECTION_CHANGED).text, QStringLiteral("c"));
        f.host.clear();
        f.view->setSelectedIndex(f.view->count());
        QCOMPARE(f.view->getSelectedIndex(), -1);
        QCOMPARE(f.host.events().size(), 0);
        f.view->setSelectedIndex(-1);
        QCOMPARE(f.host.count(UW::EVT_LIST_VIEW_SELECTION_CHANGED), 1);
        QCOMPARE(f.host.last(UW::EVT_LIST_VIEW_SELECTION_CHANGED).value, -1);
        QCOMPARE(f.host.last(UW::EVT_LIST_VIEW_SELECTION_CHANGED).text, QString());

        f.host.clear();
        f.view->setItemText(3, QStringLiteral("b"));
        f.view->setSelectedText(QStringLiteral("b"));
        QCOMPARE(f.host.count(UW::EVT_LIST_VIEW_SELECTION_CHANGED), 2);
        QCOMPARE(f.host.events()[0].value, 1);
        QCOMPARE(f.host.events()[1].value, 3);
        QCOMPARE(f.view->getSelectedIndex(), 3);
        f.host.clear();
        f.view->setSelectedText(QStringLiteral("zzz"));
        QCOMPARE(f.view->getSelectedIndex(), -1);
        QCOMPARE(f.host.events().size(), 0);
    }

    void keysMoveTheSelectionSilently()
    {
        Fixture f;
        f.view->setSelectedIndex(1);
        f.host.clear();
        QTest::keyClick(f.view, Qt::Key_Up);
        QCOMPARE(f.view->getSelectedIndex(), 0);
        QTest::keyClick(f.view, Qt::Key_Up);
        QCOMPARE(f.view->getSelectedIndex(), 0);
        for (int i = 0; i < 7; ++i)
            QTest::keyClick(f.view, Qt::Key_Down);
        QCOMPARE(f.view->getSelectedIndex(), 4);
        QTest::keyClick(f.view, Qt::Key_Left);
        QCOMPARE(f.view->getSelectedIndex(), 4);
        QCOMPARE(f.host.events().size(), 0);

        CListView empty(1, nullptr);
        QTest::keyClick(&empty, Qt::Key_Up); // the selection becomes 0, naming no row
        QCOMPARE(empty.getSelectedIndex(), -1);
        empty.addItem(QStringLiteral("x"), QVariant());
        QCOMPARE(empty.getSelectedIndex(), 0);
    }

    void itemsAndGuards()
    {
        CListView view(1, nullptr);
        view.addItem(QStringLiteral("甲"), 10);
        view.addItem(QStringLiteral("乙"), 20);
        view.insertItem(0, QStringLiteral("丙"), 30);
        view.insertItem(5, QStringLiteral("x"), 0);
        view.insertItem(-1, QStringLiteral("x"), 0);
        QCOMPARE(view.count(), 3);
        QCOMPARE(view.findText(QStringLiteral("乙")), 2);
        QCOMPARE(view.findData(30), 0);
        QCOMPARE(view.findText(QStringLiteral("丁")), -1);
        QCOMPARE(view.itemText(9), QString());
        QCOMPARE(view.itemData(9), QVariant(QString()));
        view.setItemData(1, 11);
        view.setItemData(7, 11);
        QCOMPARE(view.itemData(1), QVariant(11));
        view.setSelectedIndex(2);
        view.clear();
        QCOMPARE(view.count(), 0);
        QCOMPARE(view.getSelectedIndex(), -1);
        QCOMPARE(view.getSelectedText(), QString());
    }

    // An insert before a marked row moves the mark with its row.
    void insertKeepsSelectionAndHoverOnTheirRows()
    {
        Fixture f;
        f.view->setSelectedIndex(2);
        VantrelTest::move(f.view, QPoint(10, 80)); // row 3 spans 74..94
        QCOMPARE(f.view->hoverIndex(), 3);
        f.view->insertItem(1, QStringLiteral("new"), QVariant());
        QCOMPARE(f.view->getSelectedText(), QStringLiteral("c"));
        QCOMPARE(f.view->hoverIndex(), 4);
        f.view->insertItem(6, QStringLiteral("tail"), QVariant());
        QCOMPARE(f.view->getSelectedIndex(), 3);
        QCOMPARE(f.view->hoverIndex(), 4);
    }

    void hoverFollowsMovesAndClearsOnLeave()
    {
        Fixture f;
        VantrelTest::move(f.view, QPoint(10, 27));
        QCOMPARE(f.view->hoverIndex(), 1);
        VantrelTest::move(f.view, QPoint(10, 25)); // a gap keeps the hover
        QCOMPARE(f.view->hoverIndex(), 1);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(f.view, &leave);
        QCOMPARE(f.view->hoverIndex(), -1);
        VantrelTest::move(f.view, QPoint(10, 51));
        f.view->hide();
        QCOMPARE(f.view->hoverIndex(), -1);
    }

    void sizeHintUsesTheScaledRows_data()
    {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("height");
        QTest::newRow("1") << 1.0 << 5 * 20 + 4 * 4 + 4;
        QTest::newRow("1.5") << 1.5 << 5 * 30 + 4 * 4 + 4;
    }

    void sizeHintUsesTheScaledRows()
    {
        QFETCH(double, scale);
        QFETCH(int, height);
        Fixture f(scale);
        QCOMPARE(f.view->sizeHint(), QSize(120, height));
        f.view->setMaximumHeight(50);
        QCOMPARE(f.view->sizeHint().height(), 50);
    }

    void paintsRowsInTheirColours()
    {
        UW::lumaret()->setColor(QStringLiteral("clr_list_view_item_bg"), QColor(10, 10, 10));
        UW::lumaret()->setColor(QStringLiteral("clr_list_view_bg_sel"), QColor(0, 0, 200));
        UW::lumaret()->setColor(QStringLiteral("clr_list_view_bg_hover"), QColor(0, 200, 0));
        UW::lumaret()->setColor(QStringLiteral("clr_list_view_spacing"), QColor(50, 50, 50));
        UW::lumaret()->setColor(QStringLiteral("clr_list_view_disable"), QColor(90, 90, 90));
        Fixture f(1.5);
        f.view->setSelectedIndex(1);
        VantrelTest::move(f.view, QPoint(10, 80)); // row 2 spans 70..100 at this scale
        const QImage image = f.view->grab().toImage();
        // Right edge of each row (away from text and the check mark).
        QCOMPARE(image.pixelColor(110, 5), QColor(10, 10, 10));
        QCOMPARE(image.pixelColor(110, 40), QColor(0, 0, 200));
        QCOMPARE(image.pixelColor(110, 99), QColor(0, 200, 0)); // scaled rows reach y 99
        QCOMPARE(image.pixelColor(110, 34), QColor(50, 50, 50)); // gap
        f.view->setEnabled(false);
        const QImage disabled = f.view->grab().toImage();
        QCOMPARE(disabled.pixelColor(110, 40), QColor(90, 90, 90));
        QCOMPARE(disabled.pixelColor(110, 34), QColor(90, 90, 90));
        // A disabled view ignores presses.
        press(f.view, 10);
        QCOMPARE(f.view->getSelectedIndex(), 1);
    }

    void listWidgetEvents()
    {
        CRecordingWidget host;
        host.resize(200, 200);
        auto* list = new UW::CListWidget(4, &host);
        list->resize(200, 200);
        QCOMPARE(list->sid(), QString());
        list->addItem(QStringLiteral("one"));
        list->addItem(QStringLiteral("two"));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QListWidgetItem* two = list->item(1);
        const QPoint at = list->visualItemRect(two).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(host.count(UW::EVT_LIST_WIDGET_ITEM_CLICKED), 1);
        QCOMPARE(host.last(UW::EVT_LIST_WIDGET_ITEM_CLICKED).data, static_cast<void*>(two));
        QCOMPARE(host.last(UW::EVT_LIST_WIDGET_ITEM_CLICKED).id, 4);
        QCOMPARE(host.last(UW::EVT_LIST_WIDGET_ITEM_CLICKED).value, 0);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QCOMPARE(host.last(UW::EVT_LIST_WIDGET_ITEM_DOUBLE_CLICKED).data, static_cast<void*>(two));
        two->setText(QStringLiteral("二"));
        QCOMPARE(host.last(UW::EVT_LIST_WIDGET_ITEM_CHANGED).data, static_cast<void*>(two));
        QVERIFY(qobject_cast<QScrollBar*>(list->verticalScrollBar())->inherits("UW::CStandScrollBar"));
    }
};

VANTREL_TEST_MAIN(TestListView)
#include "tst_CListView.moc"
