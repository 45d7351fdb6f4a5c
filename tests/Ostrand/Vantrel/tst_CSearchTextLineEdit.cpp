/*
 * Checks a search box that wraps a line edit and a search button and reports to its host by
 * events. Typing, program changes, the button and Return lead to different event types, with the
 * text trimmed on the way. Each test gets a new box in a shown, active host, whose record is
 * cleared before the test acts.
 */
#include <QLineEdit>

#include "CPushButton.h"
#include "CRecordingDeliverer.h"
#include "CSearchTextLineEdit.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

// The search box: trimmed text events, search button, Return, validator.
class tst_CSearchTextLineEdit : public QObject
{
    Q_OBJECT

    CRecordingWidget* m_host = nullptr;
    // A child of m_host, deleted together with it in cleanup().
    CSearchTextLineEdit* m_box = nullptr;

    // Collects the texts of one event type in the order they came. An event with an id other than
    // -1 or with data adds a marker, so the comparison with the expected list fails.
    QStringList textsOf(int type) const
    {
        QStringList texts;
        for (const auto& e : m_host->eventsOfType(type)) {
            texts.append(e.text);
            if (e.id != -1 || e.data != nullptr)
                texts.append(QStringLiteral("<bad id or data>"));
        }
        return texts;
    }

private slots:
    void init()
    {
        m_host = new CRecordingWidget;
        m_host->resize(300, 100);
        m_box = new CSearchTextLineEdit(m_host);
        // The window has to be active for the line edit to take keyboard focus. The clear() below
        // drops whatever the setup recorded.
        QVERIFY(VantrelTest::showActive(m_host));
        m_box->lineEdit()->setFocus();
        m_host->clear();
    }
    void cleanup()
    {
        m_host->hide();
        delete m_host;
        m_host = nullptr;
    }

    void construction()
    {
        QCOMPARE(m_box->size(), QSize(117, 21));
        QCOMPARE(m_box->lineEdit()->placeholderText(), QStringLiteral("请输入关键字"));
        QVERIFY(!m_box->lineEdit()->hasFrame());
        QCOMPARE(m_box->backgroundImageKey(), QStringLiteral("img_text_filter_edit_bg"));
        QVERIFY(m_box->lineEdit()->geometry().right() < m_box->searchButton()->geometry().left());
    }

    void typingSendsTrimmedChanges()
    {
        // The trailing space changes the raw text but not the trimmed one, so four keys give three
        // events of each type.
        QTest::keyClicks(m_box->lineEdit(), QStringLiteral("abc "));
        const QStringList expected{QStringLiteral("a"), QStringLiteral("ab"), QStringLiteral("abc")};
        QCOMPARE(textsOf(EVT_SEARCH_EDIT_TEXT_CHANGED), expected);
        QCOMPARE(textsOf(EVT_SEARCH_EDIT_TEXT_EDITED), expected);
    }

    void programChangeIsNoEdit()
    {
        QTest::keyClicks(m_box->lineEdit(), QStringLiteral("x"));
        m_host->clear();
        // A change made by the program sends the changed event but not the edited one, which
        // belongs to typing.
        m_box->setText(QString());
        QCOMPARE(textsOf(EVT_SEARCH_EDIT_TEXT_CHANGED), QStringList{QString()});
        QCOMPARE(m_host->count(EVT_SEARCH_EDIT_TEXT_EDITED), 0);
    }

    void searchButtonAndReturn()
    {
        double now = 1e6;
        // Holds the clock at a fixed time for the click. The source refers to the local variable,
        // so it is taken away again below before that variable ends.
        tavvik::setClockMSecSource([&now] { return now; });
        m_box->setText(QStringLiteral("  x  "));
        m_host->clear();
        QTest::mouseClick(m_box->searchButton(), Qt::LeftButton);
        const auto e = m_host->last(EVT_SEARCH_EDIT_SEARCH);
        QCOMPARE(e.text, QStringLiteral("x"));
        // The search event carries id 0, unlike the text events with -1. The button's own click
        // event stops at the box and never reaches the host.
        QCOMPARE(e.id, 0);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 0);
        tavvik::setClockMSecSource({});
        QTest::keyClick(m_box->lineEdit(), Qt::Key_Return);
        QCOMPARE(textsOf(EVT_LINE_EDIT_RETURN_PRESSED), QStringList{QStringLiteral("x")});
    }

    void regExp()
    {
        m_box->setRegExp(QStringLiteral("[0-9]*"));
        // The validator refuses the letter and lets the digits through, so 12 remains.
        QTest::keyClicks(m_box->lineEdit(), QStringLiteral("1a2"));
        QCOMPARE(m_box->getText(), QStringLiteral("12"));
        const QValidator* before = m_box->lineEdit()->validator();
        m_box->setRegExp(QStringLiteral("([0-9"));  // invalid: the old validator stays
        QCOMPARE(m_box->lineEdit()->validator(), before);
        QTest::keyClicks(m_box->lineEdit(), QStringLiteral("b3"));
        QCOMPARE(m_box->getText(), QStringLiteral("123"));
    }
};

VANTREL_TEST_MAIN(tst_CSearchTextLineEdit)
#include "tst_CSearchTextLineEdit.moc"
