#include <QMouseEvent>

#include "CBaseTableHeaderCell.h"
#include "CBaseTableHeaderCellTipWidget.h"
#include "CBaseTableHeaderCellToolWidget.h"
#include "CBaseTableNumberCell.h"
#include "CBaseTablePlaceHolderCell.h"
#include "CLogCenter.h"
#include "CLumaret.h"
#include "CMemoryAppender.h"
#include "CRecordingDeliverer.h"
#include "ClockMSec.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using VantrelTest::CRecordingWidget;

namespace {

// Stands for the header: records the presses the cell leaves to it and the
// rectangle a filter request points to while it is delivered.
class CHeaderStandIn : public CRecordingWidget
{
public:
    // Positions are in this widget's coordinates, because Qt maps a press that a child ignores
    // before passing it to the parent.
    QList<QPoint> presses;
    QRect filterRect;

    // The rectangle is copied during delivery, since the pointer need not stay valid afterwards. A
    // request without data leaves the earlier rectangle in place.
    bool handleEvent(int type, int id, int value, QString text, void* data) override
    {
        if (type == EVT_TABLE_SHOW_FILTER_MENU && data)
            filterRect = *static_cast<QRect*>(data);
        // The base class does the recording that count() and last() read, so the event has to be
        // passed on to it.
        return CRecordingWidget::handleEvent(type, id, value, text, data);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { presses << event->pos(); }
};

const char* const kSplitKey = "clr_test_header_split";

} // namespace

class TestBaseTableHeaderCell : public QObject
{
    Q_OBJECT

    double m_now = 1.0e6;
    // Owns the cell as its Qt parent. Deleting the host in cleanup() therefore deletes the cell
    // too, and m_cell must not be used until init() has set it again.
    CHeaderStandIn* m_host = nullptr;
    CBaseTableHeaderCell* m_cell = nullptr;

    // Moves the fake clock on by 1000 ms before clicking, so two clicks in one test are never
    // taken at the same moment.
    void click(QWidget* widget, QPoint pos)
    {
        m_now += 1000.0;
        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, pos);
    }

private slots:
    // The source captures this and reads m_now at call time. It has to be taken out again in
    // cleanupTestCase(), or it would outlive the test object.
    void initTestCase() { tavvik::setClockMSecSource([this] { return m_now; }); }
    void cleanupTestCase() { tavvik::setClockMSecSource({}); }

    void init()
    {
        lumaret()->resetTheme();
        // The margin goes into the cell width, so it is fixed before the cell is built. With a
        // split line of 1 the cell is 100 + 2 * (2 + 1) = 106 wide and 24 + 2 * 1 = 26 high.
        lumaret()->setSize(QStringLiteral("siz_table_cell_border_margin"), 2);
        lumaret()->setColor(QLatin1String(kSplitKey), QColor(0x12, 0x34, 0x56));
        m_host = new CHeaderStandIn;
        m_host->resize(400, 60);
        // The 3 is the id that the cell's events carry, which later tests compare with.
        m_cell = new CBaseTableHeaderCell(QString(), 3, -1, -1, -1, -1, m_host);
        m_cell->setText(QStringLiteral("最新价"));
        m_cell->setHeaderHeight(24);
        m_cell->setCellWidth(100);
        m_host->show();
        // The host must really be on screen, because isVisible() on the cell's children is true
        // only when their ancestors are shown as well.
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
    }

    void cleanup()
    {
        delete m_host;
        m_host = nullptr;
    }

    // Width is the content width plus margin and split line on both sides; height is the header
    // height plus the split line twice. The margin does not count in the height.
    void sizeIsDerived()
    {
        QCOMPARE(m_cell->size(), QSize(100 + 2 * (2 + 1), 24 + 2));
        QCOMPARE(m_cell->realWidth(), 106);
        m_cell->setSplitLine(kSplitKey, 2);
        QCOMPARE(m_cell->size(), QSize(100 + 2 * (2 + 2), 24 + 4));
        // The new margin is checked after setHeaderHeight(), so one comparison covers both
        // changes: 100 + 2 * 7 = 114 wide and 30 + 4 = 34 high.
        lumaret()->setSize(QStringLiteral("siz_table_cell_border_margin"), 5);
        m_cell->setHeaderHeight(30);
        QCOMPARE(m_cell->size(), QSize(100 + 2 * (5 + 2), 30 + 4));
        QCOMPARE(m_cell->focusPolicy(), Qt::NoFocus);
    }

    // The zone is 8 pixels deep and includes its limit on both sides. In a cell 106 wide, x = 8
    // and x = 98 go to the header, while 9 and 97 stay with the cell.
    void edgeZoneLeavesPressesToTheHeader_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("toHeader");
        QTest::newRow("left edge 8") << 8 << true;
        QTest::newRow("left 9") << 9 << false;
        QTest::newRow("right edge width-8") << 106 - 8 << true;
        QTest::newRow("right width-9") << 106 - 9 << false;
        QTest::newRow("middle") << 50 << false;
    }

    void edgeZoneLeavesPressesToTheHeader()
    {
        QFETCH(int, x);
        QFETCH(bool, toHeader);
        // Moved off the origin so that cell and header coordinates differ. A press at x = 8 must
        // then arrive at the header as (28, 15).
        m_cell->move(20, 5);
        QTest::mousePress(m_cell, Qt::LeftButton, Qt::NoModifier, QPoint(x, 10));
        QTest::mouseRelease(m_cell, Qt::LeftButton, Qt::NoModifier, QPoint(x, 10));
        // A press goes one way only: either the header gets the raw press, or the cell takes it
        // and sends a mouse-down event whose value is the x inside the cell.
        QCOMPARE(m_host->presses.size(), toHeader ? 1 : 0);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_MOUSEDOWN), toHeader ? 0 : 1);
        if (toHeader)
            QCOMPARE(m_host->presses.first(), QPoint(20 + x, 15));
        else
            QCOMPARE(m_host->last(EVT_PUSH_BUTTON_MOUSEDOWN).value, x);
    }

    void edgeZoneShowsTheSplitCursor()
    {
        QTest::mouseMove(m_cell, QPoint(50, 10));
        QCOMPARE(m_cell->cursor().shape(), Qt::PointingHandCursor);
        // 103 lies past 106 - 8 = 98 and so in the right zone; the 2 used further down lies in the
        // left one.
        QTest::mouseMove(m_cell, QPoint(103, 10));
        QCOMPARE(m_cell->cursor().shape(), Qt::SplitHCursor);
        QTest::mouseMove(m_cell, QPoint(2, 10));
        QCOMPARE(m_cell->cursor().shape(), Qt::SplitHCursor);
        // The hover look is dropped in the zone.
        QCOMPARE(m_cell->getButtonStatus(), PBS_NORMAL);
    }

    void filterTipFollowsHoverAndFilteredStyle()
    {
        m_cell->setFlag(EBaseTableFlags(BTF_DEFAULT) | BTF_FILTER_TIP_HOVER);
        m_cell->setCellFilterable(true);
        // Enter and Leave are sent directly to the cell, so the result does not depend on where
        // the real pointer is.
        QEvent enter(QEvent::Enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_cell, &enter);
        QVERIFY(m_cell->tipWidget()->isVisible());
        // The tip keeps to the right end of the cell: 106 - 15 = 91, one pixel below the top.
        QCOMPARE(m_cell->tipWidget()->pos(), QPoint(106 - 15, 1));
        QApplication::sendEvent(m_cell, &leave);
        QVERIFY(!m_cell->tipWidget()->isVisible());

        // The filtered style shows the tip without hover, and a Leave must not hide it. Once the
        // style is dropped the tip goes at once, as the cell is no longer hovered.
        m_cell->setCellFilteredStyle(true);
        QVERIFY(m_cell->tipWidget()->isVisible());
        QApplication::sendEvent(m_cell, &leave);
        QVERIFY(m_cell->tipWidget()->isVisible());
        m_cell->setCellFilteredStyle(false);
        QVERIFY(!m_cell->tipWidget()->isVisible());

        // Not filterable, or without the hover bit: no tip.
        m_cell->setCellFilterable(false);
        QApplication::sendEvent(m_cell, &enter);
        QVERIFY(!m_cell->tipWidget()->isVisible());
        m_cell->setCellFilterable(true);
        m_cell->setFlag(EBaseTableFlags(BTF_DEFAULT) & ~EBaseTableFlags(BTF_FILTER_TIP_HOVER));
        QApplication::sendEvent(m_cell, &enter);
        QVERIFY(!m_cell->tipWidget()->isVisible());
    }

    // Presses count up to x = 11. From 12 on they fall in the dead strip at the right end of the
    // tip, which is 15 pixels wide.
    void tipPressAsksForTheFilter_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<bool>("clickBit");
        QTest::addColumn<bool>("requested");
        QTest::newRow("inside") << 5 << true << true;
        QTest::newRow("last active pixel") << 11 << true << true;
        QTest::newRow("rightmost 3 px") << 12 << true << false;
        QTest::newRow("click bit cleared") << 5 << false << false;
    }

    void tipPressAsksForTheFilter()
    {
        QFETCH(int, x);
        QFETCH(bool, clickBit);
        QFETCH(bool, requested);
        EBaseTableFlags flag(BTF_DEFAULT);
        flag.setFlag(BTF_FILTER_TIP_CLICK, clickBit);
        m_cell->setFlag(flag);
        m_cell->move(30, 7);
        // The filtered style makes the tip visible without a hover event, so it can be pressed
        // straight away.
        m_cell->setCellFilteredStyle(true);
        QTest::mousePress(m_cell->tipWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));
        QTest::mouseRelease(m_cell->tipWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(x, 5));
        // The cell takes the tip's request in every case.
        QCOMPARE(m_host->count(EVT_HEADER_FILTER_TIP_PRESSED), 0);
        QCOMPARE(m_host->count(EVT_TABLE_SHOW_FILTER_MENU), requested ? 1 : 0);
        if (requested) {
            const VantrelTest::RecordedEvent e = m_host->last(EVT_TABLE_SHOW_FILTER_MENU);
            QCOMPARE(e.id, 3);
            QCOMPARE(e.value, 0);
            QCOMPARE(e.text, QString());
            // The request carries the whole cell in global coordinates, not just the tip. The cell
            // was moved to (30, 7) so that a rectangle taken from the host's origin would not
            // match.
            QCOMPARE(m_host->filterRect, QRect(m_cell->mapToGlobal(QPoint(0, 0)), m_cell->size()));
        }
        // A right press asks for nothing.
        QTest::mousePress(m_cell->tipWidget(), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(m_host->count(EVT_TABLE_SHOW_FILTER_MENU), requested ? 1 : 0);
    }

    void menuButtonPressSendsMenuEventOnly()
    {
        m_cell->setColumnSetIconShow();
        CPushButton* menu = m_cell->menuButton();
        QVERIFY(menu);
        // A second call must keep the existing button, hence the pointer comparison.
        m_cell->setColumnSetIconShow();
        QCOMPARE(m_cell->menuButton(), menu);
        QCOMPARE(menu->size(), QSize(12, 12));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(m_cell, &enter);
        QVERIFY(menu->isVisible());
        // Flush right and centred vertically: 106 - 12 = 94 and (26 - 12) / 2 = 7.
        QCOMPARE(menu->pos(), QPoint(106 - 12, (26 - 12) / 2));

        // Drops what the setup and the hover have recorded, so that the counts below belong to the
        // click alone.
        m_host->clear();
        click(menu, QPoint(6, 6));
        QCOMPARE(m_host->count(EVT_HEADER_CELL_MENU_PRESSED), 1);
        QCOMPARE(m_host->last(EVT_HEADER_CELL_MENU_PRESSED).id, 3);
        // Its click must not reach the header as a click of the cell.
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_CLICKED), 0);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_MOUSEUP), 0);
        QCOMPARE(m_host->count(EVT_PUSH_BUTTON_MOUSEDOWN), 0);
    }

    void toolWidgetTurnsClicksIntoRequests()
    {
        CBaseTableHeaderCellToolWidget* tool = m_cell->toolWidget();
        tool->show();
        QCOMPARE(tool->lockButton()->toolTip(), QStringLiteral("锁定列"));
        QCOMPARE(tool->hideButton()->toolTip(), QStringLiteral("隐藏列"));
        // The buttons sit side by side, so the widths add up while the taller one sets the height.
        QCOMPARE(tool->size(), QSize(tool->lockButton()->width() + tool->hideButton()->width(),
                                     std::max(tool->lockButton()->height(), tool->hideButton()->height())));
        QCOMPARE(tool->pos(), QPoint(106 - tool->width(), 0));

        click(tool->lockButton(), QPoint(2, 2));
        QCOMPARE(m_host->count(EVT_TABLE_SET_COLUMN_LOCKED), 1);
        VantrelTest::RecordedEvent e = m_host->last(EVT_TABLE_SET_COLUMN_LOCKED);
        QCOMPARE(e.id, 3);
        // The value is the state asked for: 1 to lock here, 0 to hide further down. The click only
        // asks; the cell changes when setCellLocked() is called.
        QCOMPARE(e.value, 1);
        QCOMPARE(e.text, QString());
        QVERIFY(!e.data);

        click(tool->hideButton(), QPoint(2, 2));
        QCOMPARE(m_host->count(EVT_TABLE_SET_COLUMN_VISIBLE), 1);
        e = m_host->last(EVT_TABLE_SET_COLUMN_VISIBLE);
        QCOMPARE(e.id, 3);
        QCOMPARE(e.value, 0);
        QCOMPARE(e.text, QString());

        m_cell->setCellLocked(true);
        QVERIFY(m_cell->cellLocked());
        QVERIFY(!tool->hideButton()->isEnabled());
        QCOMPARE(tool->lockButton()->toolTip(), QStringLiteral("解锁列"));
        QCOMPARE(tool->lockButton()->imageKey(), QStringLiteral("img_column_header_unlock"));
        click(tool->lockButton(), QPoint(2, 2));
        QCOMPARE(m_host->last(EVT_TABLE_SET_COLUMN_LOCKED).value, 0);
        // A locked column cannot be hidden: the button is disabled, so the click adds nothing and
        // the count stays at 1.
        click(tool->hideButton(), QPoint(2, 2));
        QCOMPARE(m_host->count(EVT_TABLE_SET_COLUMN_VISIBLE), 1);

        // Nothing else of the buttons' traffic climbs.
        for (int type = EVT_PUSH_BUTTON_MOUSEDOWN; type <= EVT_PUSH_BUTTON_FOCUS_OUT; ++type)
            QCOMPARE(m_host->count(type), 0);

        m_cell->setCellLocked(false);
        QVERIFY(tool->hideButton()->isEnabled());
        QCOMPARE(tool->lockButton()->toolTip(), QStringLiteral("锁定列"));

        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(m_cell, &leave);
        QVERIFY(!tool->isVisible());
    }

    void toolButtonsFollowTheFlags()
    {
        CBaseTableHeaderCellToolWidget* tool = m_cell->toolWidget();
        EBaseTableFlags flag(BTF_DEFAULT);
        flag.setFlag(BTF_LOCK_BUTTON, false);
        m_cell->setFlag(flag);
        // isVisibleTo() asks whether the button would show if the tool widget did, so the widget
        // itself need not be on screen.
        QVERIFY(!tool->lockButton()->isVisibleTo(tool));
        QVERIFY(tool->hideButton()->isVisibleTo(tool));
        flag.setFlag(BTF_LOCK_BUTTON, true);
        flag.setFlag(BTF_HIDE_BUTTON, false);
        m_cell->setFlag(flag);
        QVERIFY(tool->lockButton()->isVisibleTo(tool));
        QVERIFY(!tool->hideButton()->isVisibleTo(tool));
        m_cell->setFlag(flag | BTF_FIXED_FONT);
        QCOMPARE(m_cell->textFontKey(), QStringLiteral("fnt_default_normal_fix"));
    }

    void specialCellsMaskTheColumnBits_data()
    {
        QTest::addColumn<int>("word");
        QTest::newRow("default") << int(BTF_DEFAULT);
        // Sets every bit of a positive int, so a column bit the special cells fail to mask would
        // show up.
        QTest::newRow("all bits") << int(0x7FFFFFFF);
        QTest::newRow("no number, no placeholder") << int(BTF_DEFAULT & ~(BTF_NUMBER_COLUMN | BTF_PLACEHOLDER_CELL));
    }

    void specialCellsMaskTheColumnBits()
    {
        QFETCH(int, word);
        auto* number = new CBaseTableNumberCell(QString(), -1, -1, -1, -1, m_host);
        auto* placeholder = new CBaseTablePlaceHolderCell(QString(), -1, -1, -1, -1, m_host);
        // These constructors take no id, and both cells report -1.
        QCOMPARE(number->getID(), -1);
        QCOMPARE(placeholder->getID(), -1);
        const EBaseTableFlags flag = EBaseTableFlags(word);
        number->setFlag(flag);
        placeholder->setFlag(flag);
        for (CBaseTableHeaderCell* cell : {static_cast<CBaseTableHeaderCell*>(number),
                                           static_cast<CBaseTableHeaderCell*>(placeholder)}) {
            // 0x7F0 covers bits 4 to 10. They must read as zero whatever word was passed in, which
            // is also why no button and no tip appears below.
            QCOMPARE(int(cell->flag()) & 0x7F0, 0);
            QVERIFY(!cell->toolWidget()->lockButton()->isVisibleTo(cell->toolWidget()));
            QVERIFY(!cell->toolWidget()->hideButton()->isVisibleTo(cell->toolWidget()));
            cell->setCellFilterable(true);
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(cell, &enter);
            QVERIFY(!cell->tipWidget()->isVisible());
        }
        // Each special cell keeps the bit that controls its own visibility. The expected value
        // comes from the word, so the third row, with both bits cleared, expects both cells
        // hidden.
        QCOMPARE(number->cellVisible(), flag.testFlag(BTF_NUMBER_COLUMN));
        QCOMPARE(number->isVisible(), flag.testFlag(BTF_NUMBER_COLUMN));
        QCOMPARE(placeholder->cellVisible(), flag.testFlag(BTF_PLACEHOLDER_CELL));
        QCOMPARE(placeholder->isVisible(), flag.testFlag(BTF_PLACEHOLDER_CELL));
    }

    void paintsBorderAndColourKeyBackground()
    {
        const CButtonColor colors(QStringLiteral("clr_test_cell_n"), QStringLiteral("clr_test_cell_h"),
                                  QStringLiteral("clr_test_cell_p"), QStringLiteral("clr_test_cell_d"));
        lumaret()->setColor(colors.m_qsNormal, QColor(0x20, 0x40, 0x60));
        m_cell->setButtonColor(colors);
        m_cell->setSplitLine(kSplitKey, 1);
        // Without text no glyph can cover the centre pixel, which is read as the background.
        m_cell->setText(QString());
        const QImage image = m_cell->grab().toImage();
        // The corner and the right edge must show the split line colour, and the centre the normal
        // button colour.
        QCOMPARE(QColor(image.pixel(0, 0)), QColor(0x12, 0x34, 0x56));
        QCOMPARE(QColor(image.pixel(image.width() - 1, image.height() / 2)), QColor(0x12, 0x34, 0x56));
        QCOMPARE(QColor(image.pixel(image.width() / 2, image.height() / 2)), QColor(0x20, 0x40, 0x60));
    }

    void logsVisibilityQueries()
    {
        VantrelTest::CLogCapture capture("KDDbgFile");
        tavvik::CLogCenter::setFileLogEnabled(9, true);
        m_cell->cellVisible();
        tavvik::CLogCenter::setFileLogEnabled(9, false);
        m_cell->cellVisible();
        const std::vector<std::string> lines = capture.lines();
        // Of the two calls only the one made while logging for id 9 was on may leave a line.
        QCOMPARE(int(lines.size()), 1);
        // Only the start and the end are compared, because the address printed between them
        // changes from run to run.
        QVERIFY(QString::fromStdString(lines.front()).startsWith(QStringLiteral("[dbg_id=9] UW::CBaseTableHeaderCell::cellVisible this=")));
        QVERIFY(QString::fromStdString(lines.front()).endsWith(QStringLiteral(", bVisible=1")));
    }
};

// The Q_OBJECT class lives in this source file, so its moc output is included below, after the
// class definition.
VANTREL_TEST_MAIN(TestBaseTableHeaderCell)
#include "tst_CBaseTableHeaderCell.moc"
