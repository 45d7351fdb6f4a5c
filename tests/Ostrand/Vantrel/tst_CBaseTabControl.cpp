/*
 * Drives a tab control and its pages through a recording host widget, which keeps the events
 * climbing out of the control so that tests can compare them with the pages' active flags, ids and
 * header rectangles. The fixture builds a 400 x 200 control with a chosen number of pages; adding
 * those pages already reports activations, so a test that counts events clears the host first or
 * allows for them. Header tests follow one chain: inner space, text and button give a header its
 * size, sizes and spacings give its left position, and the resulting rectangle decides which page
 * a mouse press activates.
 */
#include <QMouseEvent>
#include <QPointer>

#include "CBaseTabControl.h"
#include "CBaseTabPage.h"
#include "CLogCenter.h"
#include "CLumaret.h"
#include "CMemoryAppender.h"
#include "CPushButton.h"
#include "CRecordingDeliverer.h"
#include "CSimpleText.h"
#include "EventTypes.h"
#include "TabCustomBtnInfo.h"
#include "VantrelTest.h"

using UW::CBaseTabControl;
using UW::CBaseTabPage;

namespace {

// A control under a recording host, W x H, shown.
struct Fixture
{
    // With the default of 60, each header is 60 x 24 and its position can be worked out without
    // font metrics. Passing 0 leaves the header to be sized from its text and button.
    explicit Fixture(int pages, int fixedWidth = 60)
    {
        // Host and control have the same size and the control stays at the host's origin, so a
        // point in host coordinates is the same point in the control.
        host.resize(400, 200);
        control = new CBaseTabControl(&host);
        control->resize(400, 200);
        // Each page added reports an activation, so a fixture with 3 pages starts with three
        // entries in the host's record.
        for (int i = 0; i < pages; ++i)
            control->addTabPage(page(QStringLiteral("Tab %1").arg(i), fixedWidth));
        // Shown last on purpose: Qt shows existing children together with their parent, while a
        // child created after that needs its own show().
        host.show();
    }
    CBaseTabPage* page(const QString& text, int fixedWidth)
    {
        // The control is the Qt parent from the start, so the page is deleted with it, but it
        // counts as a tab only once it is added or inserted.
        auto* p = new CBaseTabPage(UW::AL_TOP, control);
        p->setText(text);
        if (fixedWidth > 0)
            p->setHeaderFixedSize(fixedWidth, 24);
        return p;
    }
    // Lists the reported tab indices in order. An event that carries an id other than -1, a text
    // or data puts an extra -1000 before its value, so a comparison with the expected list fails
    // on both length and content.
    QVector<int> activations() const
    {
        QVector<int> out;
        for (const auto& e : host.eventsOfType(UW::EVT_TAB_ACTIVATED)) {
            if (e.id != -1 || !e.text.isEmpty() || e.data)
                out << -1000;  // wrong shape
            out << e.value;
        }
        return out;
    }
    // Read in display order: entry i belongs to the page that getTabPage(i) returns, not to the
    // order in which the pages were created.
    QVector<bool> activeFlags() const
    {
        QVector<bool> out;
        for (int i = 0; i < control->tabCount(); ++i)
            out << control->getTabPage(i)->isActive();
        return out;
    }
    // Owns the control as its Qt child, so the raw pointer below stays valid exactly as long as
    // the host does and must not be deleted separately.
    VantrelTest::CRecordingWidget host;
    CBaseTabControl* control = nullptr;
};

// Presses as the user would: on the topmost widget at the point, from where
// an ignored press climbs to the parents.
void pressAt(QWidget* root, QPoint pos)
{
    // childAt sees visible children only, so a hidden page is passed over and the press goes to
    // whatever lies beneath it, or to the root if nothing does.
    QWidget* target = root->childAt(pos);
    if (!target)
        target = root;
    // The position has to be in the target's own coordinates. When the target ignores the press,
    // Qt maps it again for each parent on the way up.
    QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(root, pos));
    QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(root, pos));
}

} // namespace

class TestBaseTabControl : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row. The theme object is shared by
    // the whole program, so a font or colour set by one test would otherwise reach the next.
    void init() { UW::lumaret()->resetTheme(); }

    void insertingActivatesTheFirstPage()
    {
        Fixture f(0);
        QCOMPARE(f.control->currentTabIndex(), -1);
        QCOMPARE(f.control->objectName(), QStringLiteral("vomb_telmora_basetabcontrol"));
        for (int i = 0; i < 3; ++i)
            f.control->addTabPage(f.page(QString::number(i), 50));
        QCOMPARE(f.control->tabCount(), 3);
        // Appending does not move the activation to the new page: with pages 0, 1 and 2 added in
        // turn, index 0 is reported each time.
        QCOMPARE(f.activations(), (QVector<int>{0, 0, 0}));
        QCOMPARE(f.activeFlags(), (QVector<bool>{true, false, false}));
        // Inserting in front makes the new page the first and current one.
        CBaseTabPage* front = f.page(QStringLiteral("front"), 50);
        // The ids follow the positions, so the three older pages move up by one and the page that
        // had id 2 now has id 3.
        f.control->insertTabPage(0, front);
        QCOMPARE(f.control->getTabPage(0), front);
        QCOMPARE(front->getID(), 0);
        QCOMPARE(f.control->getTabPage(3)->getID(), 3);
        QCOMPARE(f.activeFlags(), (QVector<bool>{true, false, false, false}));
        QCOMPARE(f.activations().size(), 4);
        // Every page covers the whole control.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(f.control->getTabPage(i)->geometry(), QRect(0, 0, 400, 200));
        QCOMPARE(front->objectName(), QStringLiteral("vomb_telmora_basetabpage"));
        QVERIFY(front->testAttribute(Qt::WA_TranslucentBackground));
    }

    // Mended: an index outside 0 .. count is ignored.
    void insertOutsideTheRangeIsIgnored_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        // With two pages the valid insert positions are 0, 1 and 2, the last one meaning append,
        // so 3 is the first index past the range.
        QTest::newRow("count + 1") << 3;
        QTest::newRow("far") << 1000;
    }

    void insertOutsideTheRangeIsIgnored()
    {
        QFETCH(int, index);
        Fixture f(2);
        f.host.clear();
        // Created without a parent, so parentWidget() tells whether the control took the page
        // over. A refused page stays with the caller, and here the valid insert further down hands
        // it on.
        auto* page = new CBaseTabPage(UW::AL_TOP);
        f.control->insertTabPage(index, page);
        QCOMPARE(f.control->tabCount(), 2);
        QCOMPARE(page->parentWidget(), nullptr);
        QCOMPARE(f.activations(), QVector<int>{});
        // Index 0 is valid here, so only the null page can be the reason for refusing.
        f.control->insertTabPage(0, nullptr);
        QCOMPARE(f.control->tabCount(), 2);
        f.control->insertTabPage(2, page);  // count itself is fine
        QCOMPARE(f.control->tabCount(), 3);
        QCOMPARE(page->parentWidget(), f.control);
        // Accepting the same page twice would give one object two positions, though it can hold
        // only one id.
        f.control->insertTabPage(0, page);  // already there: ignored
        QCOMPARE(f.control->tabCount(), 3);
    }

    // The expected index is the smaller of the removed index and the new count minus one. Removing
    // 2 of three pages leaves two, so min(2, 1) = 1; removing the only page gives min(0, -1) = -1,
    // meaning no current page.
    void removingActivatesTheSameIndexOrTheOneBefore_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("expected");
        QTest::newRow("last of three") << 3 << 2 << 1;
        QTest::newRow("first of three") << 3 << 0 << 0;
        QTest::newRow("middle of three") << 3 << 1 << 1;
        QTest::newRow("only page") << 1 << 0 << -1;
    }

    void removingActivatesTheSameIndexOrTheOneBefore()
    {
        QFETCH(int, pages);
        QFETCH(int, index);
        QFETCH(int, expected);
        Fixture f(pages);
        // A QPointer turns null when its object is deleted, which is how the end of this test
        // tells a hidden page from a deleted one.
        QPointer<CBaseTabPage> removed = f.control->getTabPage(index);
        // Looked up before the removal, while the old indices still hold. It is null when the last
        // page is the one removed.
        CBaseTabPage* next = f.control->getTabPage(index + 1);
        f.host.clear();
        f.control->removeTabPage(index);
        QCOMPARE(f.control->tabCount(), pages - 1);
        QCOMPARE(f.control->currentTabIndex(), expected);
        // Exactly one report per removal, and the removal of the only page is reported too, with
        // the value -1.
        QCOMPARE(f.activations(), QVector<int>{expected});
        if (expected >= 0) {
            QVERIFY(f.control->getTabPage(expected)->isActive());
            if (next)
                QCOMPARE(next->getID(), index);
        }
        // The page outlives the call: it is hidden at once but deleted later, so code still
        // running inside one of its own handlers does not lose its object.
        QVERIFY(removed);
        QVERIFY(removed->isHidden());
        // Deferred deletes wait for an event loop, and none runs between these lines, so they are
        // delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!removed);
    }

    void removeOutsideTheRangeIsIgnored()
    {
        Fixture f(2);
        f.host.clear();
        // Two pages have the indices 0 and 1, so 2 is the first one past the end.
        f.control->removeTabPage(2);
        f.control->removeTabPage(-1);
        QCOMPARE(f.control->tabCount(), 2);
        QCOMPARE(f.activations(), QVector<int>{});
    }

    void activateReportsEveryActivation()
    {
        Fixture f(3);
        f.host.clear();
        f.control->activateTab(2);
        f.control->activateTab(2);
        f.control->activateTab(1);
        // Activating the current tab again is reported like any other activation, so a listener
        // sees 2 twice and must not take an event as proof of a change.
        QCOMPARE(f.activations(), (QVector<int>{2, 2, 1}));
        QCOMPARE(f.activeFlags(), (QVector<bool>{false, true, false}));
        // The current page is raised: it is the topmost child.
        QCOMPARE(f.control->children().last(), static_cast<QObject*>(f.control->getTabPage(1)));
        // An id that no page has: every page inactive, the id still reported.
        f.control->activateTab(7);
        // The current index is the last id asked for, not a checked position, so compare it with
        // tabCount() or test the page pointer before using it.
        QCOMPARE(f.control->currentTabIndex(), 7);
        QCOMPARE(f.activations().last(), 7);
        QCOMPARE(f.activeFlags(), (QVector<bool>{false, false, false}));
    }

    void activationDebugLines()
    {
        Fixture f(2);
        // Created after the fixture, so activations caused by adding the pages cannot show up
        // among the captured lines.
        VantrelTest::CLogCapture log("KDConsole");
        f.control->activateTab(1);
        QVERIFY(log.lines().empty());  // switch off
        // The switch is static and would outlive this test, so it is on for a single activation
        // and turned off again right after it.
        tavvik::CLogCenter::setConLogEnabled(443, true);
        f.control->activateTab(1);
        tavvik::CLogCenter::setConLogEnabled(443, false);
        std::vector<std::string> tabLines;
        // Other messages may share the logger, so only lines with the per-page wording are
        // counted.
        for (const auto& line : log.lines()) {
            if (line.find("this id") != std::string::npos)
                tabLines.push_back(line);
        }
        // One activation writes one line per page in index order: page 0 is set inactive and page
        // 1 active. The text before the closing bracket is left out of the comparison.
        QCOMPARE(tabLines.size(), size_t(2));
        QVERIFY(tabLines[0].find("] this id = 0, active id = 1, set INACTIVE.") != std::string::npos);
        QVERIFY(tabLines[1].find("] this id = 1, active id = 1, set active.") != std::string::npos);
    }

    // The first header starts at first offset + left space. Each later one starts at the previous
    // left + previous width + header space + left space, so b is at 13 + 40 + 5 + 3 = 61 and c at
    // 61 + 60 + 5 + 3 = 129.
    void headerPlacement()
    {
        Fixture f(0);
        f.control->setFirstOffset(10);
        f.control->setTabHeaderLeftSpace(3);
        f.control->setTabHeaderSpace(5);
        f.control->setTabHeaderTopSpace(4);
        CBaseTabPage* a = f.page(QStringLiteral("a"), 40);
        CBaseTabPage* b = f.page(QStringLiteral("b"), 60);
        CBaseTabPage* c = f.page(QStringLiteral("c"), 30);
        f.control->addTabPage(a);
        f.control->addTabPage(b);
        f.control->addTabPage(c);
        QCOMPARE(a->getTabLeft(), 13);            // 10 + 3
        QCOMPARE(b->getTabLeft(), 13 + 40 + 5 + 3);
        QCOMPARE(c->getTabLeft(), 61 + 60 + 5 + 3);
        // Right is left plus width, 13 + 40 = 53, one past the last pixel. QRect::right() for the
        // same header would be 52.
        QCOMPARE(a->getTabRight(), 53);
        QCOMPARE(b->getTabTop(), 4);
        // The top space moves the image only: the header rect starts at 0.
        QCOMPARE(b->getTabHeaderRect(), QRect(61, 0, 60, 24));
        // A hidden page goes after all visible ones.
        a->hide();
        // Recomputes the row after the hide: b takes the first place at 13, c follows at 81, and
        // the hidden a is still given a position, 81 + 30 + 5 + 3 = 119.
        f.control->resetTabHeaderPositionsAndIDs();
        QCOMPARE(b->getTabLeft(), 13);
        QCOMPARE(c->getTabLeft(), 13 + 60 + 5 + 3);
        QCOMPARE(a->getTabLeft(), 81 + 30 + 5 + 3);
        QCOMPARE(a->getID(), 0);                   // ids stay the display order
        QCOMPARE(c->getID(), 2);
    }

    void headerWidthAndHeight()
    {
        // The page and the expected value use the same font key, so the sums hold whatever metrics
        // the installed font has.
        UW::lumaret()->setFont(QStringLiteral("fnt_test_tab"), QFont(QStringLiteral("DejaVu Sans"), 10));
        CBaseTabPage page(UW::AL_TOP);
        page.setText(QStringLiteral("Positions"));
        page.setTextInfo(QStringLiteral("clr_text_default"), QStringLiteral("fnt_test_tab"),
                         QStringLiteral("clr_text_default"), QStringLiteral("fnt_test_tab"));
        page.setHeaderSpace(8, 3, 6, 5);
        const QSize text = UW::CSimpleText::getSize(QStringLiteral("Positions"), QStringLiteral("fnt_test_tab"));
        // The header space arguments are left, top, right and bottom: 8 and 6 go into the width, 3
        // and 5 into the height.
        QCOMPARE(page.getTabWidth(), 8 + 6 + text.width());
        QCOMPARE(page.getTabHeight(), 3 + 5 + text.height());
        QCOMPARE(page.getTabText(), QStringLiteral("Positions"));
        // A header button adds its width and can raise the height.
        UW::TabCustomBtnInfo info;
        info.m_qsImage = QStringLiteral("img_btn_float_dialog_close");
        info.m_nID = 42;
        page.addButton(&info);
        UW::CPushButton* button = page.customButton();
        QVERIFY(button);
        // A known button size keeps the sums exact. The button's 40 replaces the smaller text
        // height instead of adding to it, while its 12 is added to the text width.
        button->setFixedSize(12, 40);
        QCOMPARE(page.getTabWidth(), 8 + 6 + text.width() + 12);
        QCOMPARE(page.getTabHeight(), 3 + 5 + 40);
        // A fixed size wins over everything.
        page.setHeaderFixedSize(77, 21);
        // Inner space, text and button are all still set at this point, yet none of them enters
        // the result.
        QCOMPARE(page.getTabWidth(), 77);
        QCOMPARE(page.getTabHeight(), 21);
        // Not user-interactive: the non-interactive text object is used.
        page.setUserInteractive(false);
        // The text was set while the page was interactive, so setText has to fill both text
        // objects and not just the one in use.
        QCOMPARE(page.getTabText(), QStringLiteral("Positions"));
    }

    // For the top row the body starts below the header at y = 20 + 2 = 22, is 300 - 1 - 3 = 296
    // wide and 200 - 20 - 2 - 4 = 174 high.
    void headerRectByAlignment_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<QRect>("header");
        QTest::addColumn<QRect>("body");
        // Page 300 x 200, header 50 x 20 at left 10, widget margins 1, 2, 3, 4.
        QTest::newRow("top") << int(UW::AL_TOP) << QRect(10, 0, 50, 20) << QRect(1, 22, 296, 174);
        // The header sits on the lower edge, 200 - 20 = 180. The body has the same size as in the
        // top case but starts at its own top margin, y = 2.
        QTest::newRow("bottom") << int(UW::AL_BOTTOM) << QRect(10, 180, 50, 20) << QRect(1, 2, 296, 174);
        // Without a header side the rectangle is empty and the body is not laid out, so the widget
        // keeps the 5, 5, 5, 5 it was given beforehand.
        QTest::newRow("left: none") << int(UW::AL_LEFT) << QRect(0, 0, 0, 0) << QRect(5, 5, 5, 5);
        QTest::newRow("top|left: none") << int(UW::AL_TOP | UW::AL_LEFT) << QRect(0, 0, 0, 0) << QRect(5, 5, 5, 5);
    }

    void headerRectByAlignment()
    {
        QFETCH(int, align);
        QFETCH(QRect, header);
        QFETCH(QRect, body);
        // The data table carries the alignment as a plain int, which also allows a combination
        // such as top and left.
        CBaseTabPage page{QFlags<UW::EAlign>(align)};
        page.setHeaderFixedSize(50, 20);
        page.setWidgetSpace(1, 2, 3, 4);
        page.moveTabLeft(10);
        // A top of 6 is set to show that it stays out of the header rectangle, whose y remains 0
        // or 180.
        page.moveTabTop(6);
        auto* widget = new QWidget;
        widget->setGeometry(5, 5, 5, 5);
        // The page gets its final size before the widget arrives, so setWidget itself has to place
        // the body without waiting for a resize.
        page.resize(300, 200);
        page.setWidget(widget);
        QCOMPARE(widget->parentWidget(), &page);
        QCOMPARE(page.getTabHeaderRect(), header);
        QCOMPARE(widget->geometry(), body);
        // For an empty header the point tested is (1, 1), which must count as outside.
        QCOMPARE(page.insideTabHeader(header.x() + 1, header.y() + 1), !header.isEmpty());
    }

    void pressActivatesThePageWhoseHeaderContainsIt()
    {
        Fixture f(3);
        f.host.clear();
        // Headers: 0..59, 60..119, 120..179 (fixed 60 x 24).
        pressAt(&f.host, QPoint(150, 10));
        QCOMPARE(f.control->currentTabIndex(), 2);
        pressAt(&f.host, QPoint(65, 10));
        QCOMPARE(f.control->currentTabIndex(), 1);
        // y = 23 is the last row of a header 24 pixels high, so this press checks the lower edge.
        pressAt(&f.host, QPoint(5, 23));
        QCOMPARE(f.control->currentTabIndex(), 0);
        QCOMPARE(f.activations(), (QVector<int>{2, 1, 0}));
        // Outside every header: nothing.
        pressAt(&f.host, QPoint(250, 10));
        // x = 150 lies in the range of header 2, but y = 100 is far below it, so both coordinates
        // must match.
        pressAt(&f.host, QPoint(150, 100));
        QCOMPARE(f.control->currentTabIndex(), 0);
        // Not user-interactive, or hidden: nothing.
        f.control->getTabPage(1)->setUserInteractive(false);
        pressAt(&f.host, QPoint(65, 10));
        QCOMPARE(f.control->currentTabIndex(), 0);
        f.control->getTabPage(2)->hide();
        f.control->resetTabHeaderPositionsAndIDs();
        // The two visible pages fill 0..119, so the hidden one keeps its place at 120. The next
        // press therefore lands inside its rectangle and is refused because the page is hidden,
        // not because the header moved.
        QCOMPARE(f.control->getTabPage(2)->getTabLeft(), 120);
        pressAt(&f.host, QPoint(150, 10));
        QCOMPARE(f.control->currentTabIndex(), 0);
        QCOMPARE(f.activations().size(), 3);
    }

    void bodiesFollowActivation()
    {
        Fixture f(2);
        auto* body0 = new QWidget;
        auto* body1 = new QWidget;
        f.control->getTabPage(0)->setWidget(body0);
        f.control->getTabPage(1)->setWidget(body1);
        // A page's body is shown when the page is activated.
        body1->hide();
        // The body was hidden explicitly just before, so its being visible afterwards can only
        // come from the activation.
        f.control->activateTab(1);
        QVERIFY(body1->isVisible());
        body0->hide();
        f.control->activateTab(0);
        QVERIFY(body0->isVisible());
        f.control->activateTab(1);
        // With no widget margins the body takes what the 24 pixel header leaves: 200 - 24 = 176.
        QCOMPARE(body1->geometry(), QRect(0, 24, 400, 176));
    }

    void controlActiveFlag()
    {
        Fixture f(3);
        f.control->activateTab(1);
        // The return value says whether the flag changed, so a repeated call with the same flag
        // returns false.
        QVERIFY(f.control->setActive(true, false));
        QVERIFY(!f.control->setActive(true, true));  // same flag: nothing, force not looked at
        QCOMPARE(f.activeFlags(), (QVector<bool>{false, true, false}));
        // Deactivating leaves the current page active (its header keeps the look).
        QVERIFY(f.control->setActive(false, false));
        QVERIFY(!f.control->isActive());
        QCOMPARE(f.activeFlags(), (QVector<bool>{false, true, false}));
    }

    void renameAndRange()
    {
        Fixture f(2);
        f.control->renamePage(1, QStringLiteral("Renamed"));
        QCOMPARE(f.control->getTabPage(1)->getTabText(), QStringLiteral("Renamed"));
        // Index 5 has no page, so the rename has nothing to act on. getTabPage answers null on
        // both sides of the range, and callers have to check for that.
        f.control->renamePage(5, QStringLiteral("x"));
        QCOMPARE(f.control->getTabPage(5), nullptr);
        QCOMPARE(f.control->getTabPage(-1), nullptr);
    }

    // Mended: a second addButton deletes the replaced button.
    void addButtonReplacesAndDeletes()
    {
        Fixture f(1, 0);
        CBaseTabPage* page = f.control->getTabPage(0);
        // Null info creates no button, so customButton() can be null and must be checked before
        // use.
        page->addButton(nullptr);
        QCOMPARE(page->customButton(), nullptr);
        UW::TabCustomBtnInfo info;
        info.m_qsTip = QStringLiteral("Close");
        info.m_qsImage = QStringLiteral("img_btn_float_dialog_close");
        info.m_nID = 7;
        page->addButton(&info);
        QPointer<UW::CPushButton> first = page->customButton();
        QVERIFY(first);
        QCOMPARE(first->toolTip(), QStringLiteral("Close"));
        QCOMPARE(first->getID(), 7);
        QCOMPARE(first->parentWidget(), page);
        info.m_nID = 8;
        page->addButton(&info);
        QVERIFY(page->customButton() != first);
        // Either outcome is accepted here: the old button is already gone, or it is hidden and
        // waiting for its deferred delete.
        QVERIFY(!first || first->isHidden());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!first);
        QCOMPARE(page->customButton()->getID(), 8);
        // Its clicks are not handled by page or control: they reach the host.
        f.host.clear();
        // The button's parent is the page, so the click event climbs from page to control to host
        // and arrives with the button's own id, 8.
        page->customButton()->click();
        QCOMPARE(f.host.count(UW::EVT_PUSH_BUTTON_CLICKED), 1);
        QCOMPARE(f.host.last(UW::EVT_PUSH_BUTTON_CLICKED).id, 8);
    }

    void buttonSitsAfterTheText()
    {
        Fixture f(0);
        CBaseTabPage* page = f.page(QStringLiteral("Quotes"), 0);
        page->setHeaderSpace(6, 2, 10, 2);
        UW::TabCustomBtnInfo info;
        info.m_qsImage = QStringLiteral("img_btn_float_dialog_close");
        page->addButton(&info);
        f.control->addTabPage(page);
        // The offset changes after the page was added, so the positions are computed again before
        // the rectangles are read.
        f.control->setFirstOffset(20);
        f.control->resetTabHeaderPositionsAndIDs();
        const int textWidth = UW::CSimpleText::getSize(QStringLiteral("Quotes"), QString()).width();
        const QRect r = page->getTabTextRect();
        // First offset 20 plus left inner space 6.
        QCOMPARE(r.left(), 26);
        UW::CPushButton* b = page->customButton();
        QCOMPARE(b->x(), r.left() + textWidth + 5);
        // Bottom minus top is the height less one, and each half is rounded down separately. With
        // a text height of 20 and a button of 12 this gives 19 / 2 - 6 = 3, not 4, so a rewritten
        // formula can be off by a pixel.
        QCOMPARE(b->y(), r.top() + (r.bottom() - r.top()) / 2 - b->height() / 2);
    }

    void textRectAndFlags()
    {
        CBaseTabPage page(UW::AL_TOP);
        page.setHeaderSpace(9, 0, 0, 0);
        page.moveTabLeft(30);
        QCOMPARE(page.getTabTextRect().left(), 39);
        QCOMPARE(page.getTabTextFlags(), 0x181);
        page.setDrawActiveLine(true);
        QCOMPARE(page.getTabTextFlags(), 0x184);
        // Turned off again so that the fixed size alone has to bring the flags to 0x184; either of
        // the two is enough.
        page.setDrawActiveLine(false);
        page.setHeaderFixedSize(80, 20);
        QCOMPARE(page.getTabTextFlags(), 0x184);
        QCOMPARE(page.getTabTextRect(), QRect(30, 0, 80, 20));  // no left inner space
    }

    void activeLineIsPainted()
    {
        Fixture f(2);
        f.control->setDrawBgColor(QStringLiteral("clr_test_tab_bg"));
        // The control was given only the key; the colour behind it arrives afterwards, so the key
        // cannot be resolved once and for all in setDrawBgColor.
        UW::lumaret()->setColor(QStringLiteral("clr_test_tab_bg"), QColor(0, 0, 0));
        for (int i = 0; i < 2; ++i)
            f.control->getTabPage(i)->setDrawActiveLine(true);
        // Waits until the window system has exposed the host, so that layout and visibility are
        // settled before the image is taken.
        QVERIFY(QTest::qWaitForWindowExposed(&f.host));
        const QImage image = f.control->grab().toImage();
        // Header 0 (active): line at y = 23 - 2 = 21 from x 0 to 59; header 1 has none.
        QCOMPARE(image.pixelColor(30, 21), QColor(14, 122, 239));
        QVERIFY(image.pixelColor(90, 21) != QColor(14, 122, 239));
        QCOMPARE(image.pixelColor(300, 150), QColor(0, 0, 0));
    }

    void themeChangeResetsTheTextKeys()
    {
        CBaseTabPage page(UW::AL_TOP);
        page.setText(QStringLiteral("T"));
        page.setTextInfo(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"));
        // 40 pixels is far above a usual text size, so a page still using the old keys would fail
        // the height check.
        QFont big(QStringLiteral("DejaVu Sans"));
        big.setPixelSize(40);
        UW::lumaret()->setFont(QStringLiteral("fnt_default_normal_fix"), big);
        UW::lumaret()->notifyThemeChanged();
        // No header space, button or fixed size is set, so the height is that of the text alone
        // and shows which font key is in use.
        QCOMPARE(page.getTabHeight(),
                 UW::CSimpleText::getSize(QStringLiteral("T"), QStringLiteral("fnt_default_normal_fix")).height());
        QVERIFY(page.getTabHeight() >= 40);
    }
};

// The .moc include that follows carries the generated meta-object code, needed here because the
// Q_OBJECT class is defined in a .cpp file.
VANTREL_TEST_MAIN(TestBaseTabControl)
#include "tst_CBaseTabControl.moc"
