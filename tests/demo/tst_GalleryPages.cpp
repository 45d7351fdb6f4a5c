/*
 * Builds single gallery pages by title, drives them with simulated clicks and keys, and reads the
 * result from labels, tabs and the page's log box. Widgets are found by type, text or ID in the
 * built page, so a changed caption makes a lookup return null and the test fail. An injected clock
 * runs for the whole class and moves on only in click().
 */
#include <QLabel>
#include <QPlainTextEdit>

#include <memory>

#include "CBaseTabControl.h"
#include "CBaseTabPage.h"
#include "CLineEdit.h"
#include "CLineEditButton.h"
#include "CPushButton.h"
#include "CSpinBox.h"
#include "ClockMSec.h"
#include "GalleryPages.h"
#include "VantrelTest.h"

namespace {

// The gallery page of that title, built as the gallery builds it.
std::unique_ptr<QWidget> buildPage(const QString& title)
{
    // The page is created without a parent, so the returned pointer is its only owner. An unknown
    // title gives null, which the tests check first.
    for (const GalleryPage& page : galleryPages())
        if (page.title == title)
            return std::unique_ptr<QWidget>(page.create(nullptr));
    return nullptr;
}

// Searches all descendants, hidden ones too, for an exact match of the text and returns the first,
// or null. A label whose text changes has to be looked up again under its new text.
template <typename T>
T* childWithText(QWidget* root, const QString& text)
{
    for (T* child : root->findChildren<T*>())
        if (child->text() == text)
            return child;
    return nullptr;
}

} // namespace

// What the gallery's control and container pages promise a user.
class TestGalleryPages : public QObject
{
    Q_OBJECT

    double m_now = 1.0e6;

    // Moves the clock by a second before each press, so that by the injected time no two clicks
    // come close together. A failed QVERIFY here leaves only this helper; the calling test is
    // marked failed but runs on.
    void click(QWidget* widget)
    {
        QVERIFY(widget);
        m_now += 1000.0;
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
    }

private slots:
    void initTestCase() { tavvik::setClockMSecSource([this] { return m_now; }); }
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }

    // Added tabs stop at the bar's edge: every tab stays where it can be clicked.
    void addedTabsStayOnTheBar()
    {
        std::unique_ptr<QWidget> page = buildPage(QStringLiteral("布局 Layout"));
        QVERIFY(page);
        page->resize(1070, 720);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        UW::CBaseTabControl* tabs = page->findChild<UW::CBaseTabControl*>();
        QVERIFY(tabs);
        const int before = tabs->tabCount();
        UW::CPushButton* add = childWithText<UW::CPushButton>(page.get(), QStringLiteral("加页 Tab+"));
        for (int i = 0; i < 8; ++i)
            click(add);
        QVERIFY(tabs->tabCount() > before);
        // Fewer than eight new tabs proves that at least one click was refused for lack of room.
        QVERIFY(tabs->tabCount() < before + 8);
        for (int i = 0; i < tabs->tabCount(); ++i)
            QVERIFY2(tabs->getTabPage(i)->getTabRight() <= tabs->width(), qPrintable(tabs->getTabPage(i)->getTabText()));
        QVERIFY(page->findChild<QPlainTextEdit*>()->toPlainText().contains(QStringLiteral("页签栏已满")));
    }

    void orderTicketWarnsAndLogsTheUnit()
    {
        std::unique_ptr<QWidget> page = buildPage(QStringLiteral("表单 Form"));
        QVERIFY(page);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        UW::CLineEdit* quantity = nullptr;
        for (UW::CLineEdit* edit : page->findChildren<UW::CLineEdit*>())
            if (edit->getID() == 3)
                quantity = edit;
        QVERIFY(quantity);
        quantity->setFocus();
        quantity->selectAll();
        QTest::keyClicks(quantity, QStringLiteral("9999999"));
        // The hint label itself changes its text, so finding a label with the warning is the
        // check.
        QVERIFY(childWithText<QLabel>(page.get(), QStringLiteral("超出可买 48,600 股")));

        click(quantity->labelButton());
        QCOMPARE(quantity->curLabel(), QStringLiteral("手"));
        QPlainTextEdit* log = page->findChild<QPlainTextEdit*>();
        click(childWithText<UW::CPushButton>(page.get(), QStringLiteral("买入下单")));
        // The quantity is still too large, so the buy must be logged as not placed.
        QVERIFY2(log->toPlainText().contains(QStringLiteral("买入未下单")), qPrintable(log->toPlainText()));

        quantity->selectAll();
        QTest::keyClicks(quantity, QStringLiteral("2"));
        QVERIFY(childWithText<QLabel>(page.get(), QStringLiteral("可买 48,600 股")));
        click(childWithText<UW::CPushButton>(page.get(), QStringLiteral("卖出下单")));
        // The log already holds the refused buy, so only its end is compared; the line must carry
        // the unit chosen above.
        QVERIFY2(log->toPlainText().endsWith(QStringLiteral("卖出 2 手 @ 10.42")), qPrintable(log->toPlainText()));
    }

    void aDroppedSpinKeyShowsTheRange()
    {
        std::unique_ptr<QWidget> page = buildPage(QStringLiteral("表单 Form"));
        QVERIFY(page);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        UW::CSpinBox* refresh = page->findChild<UW::CSpinBox*>();
        QLabel* hint = childWithText<QLabel>(page.get(), QStringLiteral("可输入 1–60 秒"));
        QVERIFY(refresh && hint);
        QVERIFY(!hint->isVisible());
        refresh->setFocus();
        refresh->selectAll();
        QTest::keyClick(refresh, Qt::Key_9);
        // Lets queued events run first, so that a hint about to be shown would be caught by the
        // next check.
        QCoreApplication::processEvents();
        QVERIFY(!hint->isVisible());
        // A second 9 would make 99, above the limit of 60: the key is dropped, the value stays 9
        // and the hint appears.
        QTest::keyClick(refresh, Qt::Key_9);
        QTRY_VERIFY(hint->isVisible());
        QCOMPARE(refresh->value(), 9);
    }
};

VANTREL_TEST_MAIN(TestGalleryPages)
#include "tst_GalleryPages.moc"
