/*
 * Checks the events that CComboBox sends to its parent, its pop-up view and its style sheets, and
 * then CClickComboBox, which shows a label until it is clicked and a combo box while a choice is
 * made. User choices are imitated by emitting Qt's own signals, and the results are read from a
 * recording host that init creates and cleanup deletes. The tests also change state shared by the
 * process, such as the concise style and a log switch, and this has to be put back for the tests
 * that follow.
 */
#include <QAbstractItemView>
#include <QLineEdit>
#include <QListView>

#include "CClickComboBox.h"
#include "CComboBox.h"
#include "CLogCenter.h"
#include "CLumaret.h"
#include "CMemoryAppender.h"
#include "ELogSwitch.h"
#include "CRecordingDeliverer.h"
#include "CSimpleTextWidget.h"
#include "CStandScrollBar.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

// The combo box events and styles, and the click combo box's two states.
class tst_CComboBox : public QObject
{
    Q_OBJECT

    CRecordingWidget* m_host = nullptr;

    // The host owns the box. Adding items to an empty combo box makes index 0 current, so
    // setCurrentIndex(1) is a real change, and the events sent while filling are the reason that
    // tests clear the host afterwards.
    CComboBox* makeBox(int id = 3)
    {
        auto* box = new CComboBox(id, m_host);
        box->addItems({QStringLiteral("限价"), QStringLiteral("市价"), QStringLiteral("条件单")});
        box->setGeometry(10, 10, 120, 24);
        box->show();
        return box;
    }

private slots:
    void init()
    {
        m_host = new CRecordingWidget;
        m_host->resize(400, 300);
        QVERIFY(VantrelTest::showActive(m_host));
    }
    void cleanup()
    {
        m_host->hide();
        delete m_host;
        m_host = nullptr;
        // styleSheets turns this style on for the whole library. Resetting it here works even when
        // a check there fails and returns early.
        lumaret()->setConciseStyle(false);
    }

    void indexEventsCarryTheParameter()
    {
        CComboBox* box = makeBox();
        m_host->clear();
        box->setCurrentIndex(1);
        QCOMPARE(m_host->last(EVT_COMBO_BOX_INDEX_CHANGED).value, 1);
        // The parameter travels in the field that the event leaves free: as text beside an index,
        // as value beside a text. It is -1 until setParam is called.
        QCOMPARE(m_host->last(EVT_COMBO_BOX_INDEX_CHANGED).text, QStringLiteral("-1"));
        QCOMPARE(m_host->last(EVT_COMBO_BOX_CURRENT_TEXT_CHANGED).value, -1);
        QCOMPARE(m_host->last(EVT_COMBO_BOX_CURRENT_TEXT_CHANGED).text, QStringLiteral("市价"));
        box->setParam(42);
        box->setCurrentIndex(2);
        QCOMPARE(m_host->last(EVT_COMBO_BOX_INDEX_CHANGED).text, QStringLiteral("42"));
        QCOMPARE(m_host->last(EVT_COMBO_BOX_CURRENT_TEXT_CHANGED).value, 42);
        // Covers the events of both index changes, as nothing was cleared in between.
        for (const auto& e : m_host->events()) {
            QCOMPARE(e.id, 3);
            QCOMPARE(e.data, nullptr);
        }
    }

    void activationCallsTheCallbackAfterTheEvent()
    {
        CComboBox* box = makeBox();
        QVector<int> order;
        QString callbackText;
        box->setChangeIndexCallbackFunc([&](int index, QString text) {
            // Stores how many activated events the host already has at the time of the call. A 1
            // in first place proves that the event went out before the callback ran.
            order.append(m_host->count(EVT_COMBO_BOX_ACTIVATED));
            order.append(index);
            callbackText = text;
        });
        m_host->clear();
        // Emitting the signal does not move the current index, which is still 0. The callback must
        // therefore look up its text from the index 2 it was given, not from the current item.
        emit box->activated(2);
        QCOMPARE(order, (QVector<int>{1, 2}));
        QCOMPARE(callbackText, QStringLiteral("条件单"));
        QCOMPARE(m_host->last(EVT_COMBO_BOX_ACTIVATED).value, 2);
        QCOMPARE(m_host->last(EVT_COMBO_BOX_ACTIVATED).text, QStringLiteral("-1"));
        emit box->textActivated(QStringLiteral("市价"));
        QCOMPARE(m_host->last(EVT_COMBO_BOX_ACTIVATED_TEXT).value, -1);
        QCOMPARE(m_host->last(EVT_COMBO_BOX_ACTIVATED_TEXT).text, QStringLiteral("市价"));
    }

    void editableBox()
    {
        CComboBox* box = makeBox();
        box->setEditable(true);
        box->setEditable(true);  // connected once
        box->setFocus();
        m_host->clear();
        // With the old text selected, the typed 88 replaces it instead of being added to it.
        box->lineEdit()->selectAll();
        // Keys go to the box, which hands them to its line edit, as real ones do.
        QTest::keyClicks(box, QStringLiteral("88"));
        QCOMPARE(m_host->last(EVT_COMBO_BOX_EDIT_TEXT_CHANGED).text, QStringLiteral("88"));
        QCOMPARE(m_host->last(EVT_COMBO_BOX_EDIT_TEXT_CHANGED).value, -1);
        QTest::keyClick(box, Qt::Key_Return);
        // A second connection from the repeated setEditable(true) would make this 2.
        QCOMPARE(m_host->count(EVT_COMBO_BOX_RETURN_PRESSED), 1);
        QCOMPARE(m_host->last(EVT_COMBO_BOX_RETURN_PRESSED).text, QStringLiteral("88"));
        QCOMPARE(m_host->last(EVT_COMBO_BOX_RETURN_PRESSED).data, static_cast<void*>(box));
    }

    void focusOutAndPopupHidden()
    {
        CComboBox* box = makeBox();
        // Index 1 differs from the initial 0 and from the unset parameter -1, so the value in the
        // focus-out event can only be the current index.
        box->setCurrentIndex(1);
        box->setFocus();
        // A local child of the host: it is destroyed when the test returns, before cleanup deletes
        // the host, and takes itself off the host's child list.
        QLineEdit other(m_host);
        other.show();
        m_host->clear();
        other.setFocus();
        const auto e = m_host->last(EVT_COMBO_BOX_FOCUS_OUT);
        QCOMPARE(e.value, 1);
        QCOMPARE(e.text, QStringLiteral("市价"));
        box->showPopup();
        box->hidePopup();
        QCOMPARE(m_host->count(EVT_COMBO_BOX_POPUP_HIDDEN), 1);
        QCOMPARE(m_host->last(EVT_COMBO_BOX_POPUP_HIDDEN).text, QString());
    }

    void debugLinesBehindTheSwitch()
    {
        CComboBox* box = makeBox();
        VantrelTest::CLogCapture console("KDConsole");
        box->hidePopup();
        QVERIFY(console.lines().empty());
        tavvik::CLogCenter::setConLogEnabled(LSW_COMBO_FOCUS, true);
        box->hidePopup();
        // Switched off before the checks, because a failed QCOMPARE returns at once and would
        // leave the switch on for later tests.
        tavvik::CLogCenter::setConLogEnabled(LSW_COMBO_FOCUS, false);
        QCOMPARE(console.lines().size(), size_t(1));
        const QString line = QString::fromStdString(console.lines().front());
        // Only the start is compared, since the address after it differs between runs.
        QVERIFY2(line.startsWith(QStringLiteral("UW::CComboBox::hidePopup, this= 0x")), qPrintable(line));
    }

    void popupUsesTheLibraryScrollBars()
    {
        CComboBox* box = makeBox();
        QCOMPARE(box->view(), static_cast<QAbstractItemView*>(box->popupView()));
        auto* vertical = qobject_cast<CStandScrollBar*>(box->popupView()->verticalScrollBar());
        auto* horizontal = qobject_cast<CStandScrollBar*>(box->popupView()->horizontalScrollBar());
        QVERIFY(vertical && horizontal);
        QCOMPARE(vertical->id(), 0);
        QCOMPARE(horizontal->id(), 1);
        box->setViewWidth(200);
        QCOMPARE(box->popupView()->width(), 200);
        // popupView() is null after this, while view() still gives a list, so code that styles or
        // sizes the pop-up has to test popupView() first.
        box->removeView();
        QVERIFY(!box->popupView());
        QVERIFY(box->view());  // Qt's own list
        box->setViewWidth(100);  // skipped without a view
        // A theme change and a full open and close must also work with no library view present;
        // running through without a crash is the check.
        lumaret()->notifyThemeChanged();
        box->showPopup();
        box->hidePopup();
    }

    void styleSheets()
    {
        // The two keys get different colours so that the sheet text shows which one was used. They
        // are set before the box is built, because its sheet is read straight after construction.
        lumaret()->setColor(QStringLiteral("clr_combo_bg"), QColor(1, 2, 3));
        lumaret()->setColor(QStringLiteral("clr_concisestyle_combo_bg"), QColor(4, 5, 6));
        CComboBox* box = makeBox();
        const QString normal = lumaret()->getColorSheetByKey(QStringLiteral("clr_combo_bg"));
        const QString concise = lumaret()->getColorSheetByKey(QStringLiteral("clr_concisestyle_combo_bg"));
        QVERIFY(box->styleSheet().contains(QStringLiteral("background-color:") + normal));
        // Fixes the exact indentation of the sheet, so reformatting the sheet's text breaks this
        // check.
        QVERIFY(box->styleSheet().contains(QString(29, QLatin1Char(' ')) + QStringLiteral("QComboBox:disabled")));
        // A remaining %1 would mean a placeholder that no colour or font was put into.
        QVERIFY(!box->styleSheet().contains(QStringLiteral("%1")));
        QVERIFY(box->popupView()->styleSheet().startsWith(QStringLiteral("QListView::item{ background-color:")));
        lumaret()->setConciseStyle(true);
        // The sheet is read again only after this notice, which tells widgets to rebuild their
        // styles.
        lumaret()->notifyThemeChanged();
        QVERIFY(box->styleSheet().contains(QStringLiteral("background-color:") + concise));
        QVERIFY(!box->styleSheet().contains(QStringLiteral("background-color:") + normal));
        const QString before = box->styleSheet();
        box->setFontKey(box->fontKey());  // the same key rebuilds nothing
        QCOMPARE(box->styleSheet(), before);
    }

    void clickComboBox()
    {
        auto* click = new CClickComboBox(5, m_host);
        click->addItem(QStringLiteral("沪A"));
        click->addItem(QStringLiteral("深A"));
        click->move(20, 20);
        click->show();
        // The label starts with a single space, not an empty text.
        QCOMPARE(click->label()->getText(), QStringLiteral(" "));
        QCOMPARE(click->size(), click->label()->size());
        QVERIFY(!click->comboBox()->isVisible());

        click->setCurrentIndex(1);
        QCOMPARE(click->label()->getText(), QStringLiteral(" "));  // the label waits for a choice

        // The click swaps the two children: the combo box appears and the label hides, until a
        // choice, a closed pop-up or a loss of focus swaps them back.
        QTest::mouseClick(click, Qt::LeftButton);
        QVERIFY(click->isComboBoxShown());
        QVERIFY(click->comboBox()->isVisible());
        QVERIFY(!click->label()->isVisible());
        m_host->clear();
        // Both signals are emitted, as for a real choice: the first carries the index, the second
        // the text that the label then shows.
        emit click->comboBox()->activated(0);
        emit click->comboBox()->textActivated(QStringLiteral("沪A"));
        QCOMPARE(click->label()->getText(), QStringLiteral("沪A"));
        QVERIFY(!click->isComboBoxShown());
        QVERIFY(click->label()->isVisible());
        const auto activated = m_host->last(EVT_CLICK_COMBO_BOX_ACTIVATED);
        QCOMPARE(activated.id, 5);
        QCOMPARE(activated.value, 0);
        QCOMPARE(activated.text, QStringLiteral("-1"));
        QCOMPARE(activated.data, static_cast<void*>(click));
        QCOMPARE(m_host->last(EVT_CLICK_COMBO_BOX_ACTIVATED_TEXT).text, QStringLiteral("沪A"));
        // The inner box's own events are consumed; the host sees only the click box's variants,
        // with id 5 and the outer widget as data.
        QCOMPARE(m_host->count(EVT_COMBO_BOX_ACTIVATED) + m_host->count(EVT_COMBO_BOX_ACTIVATED_TEXT), 0);

        // Closing the pop-up without a choice: back to the label, nothing sent.
        QTest::mouseClick(click, Qt::LeftButton);
        QVERIFY(click->isComboBoxShown());
        m_host->clear();
        click->comboBox()->hidePopup();
        QVERIFY(!click->isComboBoxShown());
        QCOMPARE(click->label()->getText(), QStringLiteral("沪A"));
        QCOMPARE(m_host->count(EVT_CLICK_COMBO_BOX_ACTIVATED), 0);
        // The pop-up event of the inner box is held back as well, so a cancelled choice leaves no
        // trace at the host.
        QCOMPARE(m_host->count(EVT_COMBO_BOX_POPUP_HIDDEN), 0);
    }

    void clickComboBoxFocus()
    {
        auto* click = new CClickComboBox(5, m_host);
        click->addItem(QStringLiteral("沪A"));
        click->show();
        QLineEdit other(m_host);
        other.show();
        QTest::mouseClick(click, Qt::LeftButton);
        QVERIFY(click->isComboBoxShown());
        // The pop-up window goes without hidePopup: only the focus loss ends the box.
        click->comboBox()->view()->window()->hide();
        QVERIFY(click->isComboBoxShown());
        // The box must really hold the focus first, or moving it to the line edit would cause no
        // focus-out and prove nothing.
        QTRY_VERIFY(click->comboBox()->hasFocus());
        other.setFocus();
        QVERIFY(!click->isComboBoxShown());
    }
};

VANTREL_TEST_MAIN(tst_CComboBox)
#include "tst_CComboBox.moc"
