#include "CBaseHpfColumnDrawListWidget.h"
#include "CBaseTableFilterValuePage_p.h"
#include "CCheckBox.h"
#include "CLineEdit.h"
#include "CRecordingDeliverer.h"
#include "CSmallNormalButton.h"
#include "EventTypes.h"
#include "FilterTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using namespace FilterTest;
using VantrelTest::CRecordingWidget;

namespace {

QList<QString> values() { return {QStringLiteral("平安银行"), QStringLiteral("招商银行"), QStringLiteral("万科A")}; }

enum EStep
{
    ClickSelectAll,
    ClickSelectAllTwice,
    ClickCustom,
    ClickSecondLine,
};

} // namespace

// The value page on its own, in a host standing for a pop-up.
class TestBaseTableFilterValuePage : public QObject
{
    Q_OBJECT

    CRecordingWidget* m_host = nullptr;
    CBaseTableFilterValuePage* m_page = nullptr;

    void fill(const QList<QString>& checked, bool customOn, const QString& customText = QString())
    {
        m_page->customCheckBox()->setChecked(customOn);
        m_page->forgetWidth();
        m_page->fill(customText, values(), checked, {}, 5);
        m_page->selectAllCheckBox()->setChecked(m_page->drawList()->isAllChecked());
    }

    void run(EStep step)
    {
        switch (step) {
        case ClickSelectAll:
            clickCheckBox(m_page->selectAllCheckBox());
            break;
        case ClickSelectAllTwice:
            clickCheckBox(m_page->selectAllCheckBox());
            clickCheckBox(m_page->selectAllCheckBox());
            break;
        case ClickCustom:
            clickCheckBox(m_page->customCheckBox());
            break;
        case ClickSecondLine:
            QTest::mouseClick(m_page->drawList(), Qt::LeftButton, Qt::NoModifier, QPoint(4, 18 + 9));
            break;
        }
    }

private slots:
    void initTestCase() { putCheckPixmap(); }

    void init()
    {
        m_host = new CRecordingWidget;
        m_host->resize(300, 300);
        m_page = new CBaseTableFilterValuePage(10, -1, m_host);
        m_page->setGeometry(0, 0, 240, 200);
        m_host->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
    }
    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
        m_page = nullptr;
    }

    // "全选", the custom box and the checks exclude each other; the page
    // settles it alone and nothing of it reaches the owner.
    void controlsExcludeEachOther_data()
    {
        QTest::addColumn<QList<QString>>("checked");
        QTest::addColumn<bool>("customOn");
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("checksAfter");
        QTest::addColumn<bool>("selectAllAfter");
        QTest::addColumn<bool>("customAfter");
        const QList<QString> v = values();
        QTest::newRow("select all") << QList<QString>{v[0]} << false << int(ClickSelectAll) << 3 << true << false;
        QTest::newRow("select all ends the custom rule") << QList<QString>() << true << int(ClickSelectAll) << 3
                                                         << true << false;
        QTest::newRow("unselect all") << QList<QString>{v[0]} << false << int(ClickSelectAllTwice) << 0 << false
                                      << false;
        QTest::newRow("custom clears the checks") << QList<QString>{v[0], v[1]} << false << int(ClickCustom) << 0 << false << true;
        QTest::newRow("a check ends the custom rule") << QList<QString>() << true << int(ClickSecondLine) << 1
                                                      << false << false;
        QTest::newRow("the last check makes all") << QList<QString>{v[0], v[2]} << false << int(ClickSecondLine)
                                                  << 3 << true << false;
    }
    void controlsExcludeEachOther()
    {
        QFETCH(QList<QString>, checked);
        QFETCH(bool, customOn);
        QFETCH(int, step);
        QFETCH(int, checksAfter);
        QFETCH(bool, selectAllAfter);
        QFETCH(bool, customAfter);
        fill(checked, customOn);
        m_host->clear();
        run(EStep(step));
        QCOMPARE(m_page->drawList()->getCheckList().size(), checksAfter);
        QCOMPARE(m_page->selectAllCheckBox()->isChecked(), selectAllAfter);
        QCOMPARE(m_page->customCheckBox()->isChecked(), customAfter);
        QCOMPARE(m_page->customLineEdit()->isEnabled(), customAfter);
        QCOMPARE(m_page->customTypeButton()->isEnabled(), customAfter);
        QCOMPARE(m_host->count(EVT_CHECK_BOX_CLICKED), 0);
        QCOMPARE(m_host->count(EVT_DRAW_LIST_CHECK_CHANGED), 0);
    }

    void appliedSet_data()
    {
        QTest::addColumn<QList<QString>>("checked");
        QTest::addColumn<bool>("customOn");
        QTest::addColumn<QString>("customText");
        QTest::addColumn<QSet<QString>>("applied");
        const QList<QString> v = values();
        QTest::newRow("some checked") << QList<QString>{v[1]} << false << QString() << QSet<QString>{v[1]};
        QTest::newRow("all checked is no filter") << v << false << QString() << QSet<QString>();
        QTest::newRow("custom text, trimmed") << QList<QString>() << true << QStringLiteral(" 银行 ")
                                              << QSet<QString>{QStringLiteral("银行")};
    }
    void appliedSet()
    {
        QFETCH(QList<QString>, checked);
        QFETCH(bool, customOn);
        QFETCH(QString, customText);
        QFETCH(QSet<QString>, applied);
        fill(checked, customOn, customText);
        QCOMPARE(m_page->appliedSet(), applied);
    }

    // The custom text narrows the list (pinyin initials too); what the
    // owner must act on climbs past the page.
    void customTextNarrowsAndItsEditsClimb()
    {
        fill({}, true, QStringLiteral("ZS"));
        QCOMPARE(m_page->drawList()->getLineCount(), 1);
        QCOMPARE(m_page->drawList()->lineText(0), QStringLiteral("招商银行"));
        m_host->clear();
        CLineEdit* edit = m_page->customLineEdit();
        edit->setFocus();
        typeText(edit, QStringLiteral("x"));
        QCOMPARE(m_host->last(EVT_LINE_EDIT_TEXT_EDITED).id, int(CBaseTableFilterValuePage::ID_CUSTOM));
        QTest::mouseClick(m_page->customTypeButton(), Qt::LeftButton, Qt::NoModifier,
                          m_page->customTypeButton()->rect().center());
        QCOMPARE(m_host->last(EVT_PUSH_BUTTON_CLICKED).id, int(CBaseTableFilterValuePage::ID_CUSTOM_TYPE));
    }
};

VANTREL_TEST_MAIN(TestBaseTableFilterValuePage)
#include "tst_CBaseTableFilterValuePage.moc"
