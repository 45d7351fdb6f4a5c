/*
 * Drives a table column inside a shown host widget and checks it from outside: by the pixels it
 * paints, by its cell texts and selection, and by the events that reach the host. QTest runs init
 * before and cleanup after each test function and data row, so the shared pointers are valid only
 * in between. For painting, records go into the model, the column draws them, and the grabbed
 * image is searched for one theme colour at a time. For editing, clicks and keys reach a
 * delegate's editor, and the stored text is read back afterwards.
 */
#include <QtTest>

#include <QMouseEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

#include "CBaseHpfTablePanelColumn.h"
#include "CBaseTableColumnCheckBoxDelegate.h"
#include "CBaseTableColumnDoubleSpinBoxDelegate.h"
#include "CBaseTableColumnLineeditDelegate.h"
#include "CBaseTableTipWidget.h"
#include "CDoubleSpinBox.h"
#include "CHpfTableNumberColumn.h"
#include "CLineEdit.h"
#include "CLogCenter.h"
#include "CLumaret.h"
#include "CMemoryAppender.h"
#include "ClockMSec.h"
#include "HpfWidgetTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using namespace HpfWidgetTest;
using HpfTest::COL_TEXT;

Q_DECLARE_METATYPE(QList<int>)

namespace {

// init puts this value into the theme as the cell margin, and tests shrink cells by it to get the
// text area: in a 200 px column the cell spans x 1 to 198 and the text area x 7 to 192.
const int kMargin = 6;
const int kItemHeight = 40;

// Row r's cell in a column with split line 1, not scrolled.
QRect cellOf(int row, int width)
{
    // Each row takes its height plus one split line, after one line at the top: row 0 covers y 1
    // to 40, row 1 y 42 to 81. The width loses one pixel on either side.
    return QRect(1, (kItemHeight + 1) * row + 1, width - 2, kItemHeight);
}

// Steps: "s3" setSelectedRow, "c7" Ctrl toggle, "S9" Shift end.
void select(CBaseHpfTablePanelColumn* column, const QStringList& steps)
{
    // The first letter picks the call and the rest is the row, so "S9" means row 9. Letters other
    // than s and c end in the Shift call, and a step without a valid number means row 0.
    for (const QString& step : steps) {
        const int row = step.mid(1).toInt();
        if (step.startsWith(QLatin1Char('s')))
            column->setSelectedRow(row);
        else if (step.startsWith(QLatin1Char('c')))
            column->toggleRowSelectedByCtrl(row);
        else
            column->shiftSelectRowsByShiftEnd(row);
    }
}

// Sends as the delegate's editors and repaint requests do.
class CSendingCheckDelegate : public CBaseTableColumnCheckBoxDelegate
{
public:
    CSendingCheckDelegate() : CBaseTableColumnCheckBoxDelegate(COL_TEXT, nullptr) {}
    void send(int type, int id) { deliverEvent(type, id, 0, QString(), nullptr); }
};

// The column with its cell drawing opened to the tests.
class CProbeColumn : public CBaseHpfTablePanelColumn
{
public:
    using CBaseHpfTablePanelColumn::CBaseHpfTablePanelColumn;
    using CBaseHpfTablePanelColumn::drawCell;
};

} // namespace

class TestBaseHpfTablePanelColumn : public QObject
{
    Q_OBJECT

    CEditRecorder* m_host = nullptr;
    CPaintModel* m_model = nullptr;
    CProbeColumn* m_column = nullptr;

    // The column keeps its own row count and draws nothing beyond it, so the count is raised
    // together with the model. The returned row stays shared with the model: a test can add a
    // flash, unit or icon afterwards and the next paint shows it.
    PaintRowPtr addRow(const QString& key, const QString& text)
    {
        PaintRowPtr r = paintRow(key, text);
        m_model->addData(r);
        m_column->setRowCount(m_model->size());
        return r;
    }

    QImage paint() { return m_column->grab().toImage(); }

private slots:
    void init()
    {
        lumaret()->resetTheme();
        lumaret()->setSize(QStringLiteral("siz_table_column_x_min_margin"), kMargin);
        lumaret()->setColor(QStringLiteral("clr_test_back"), kBack);
        lumaret()->setColor(QStringLiteral("clr_table_falsh_text"), kFlashText);
        lumaret()->setColor(QStringLiteral("clr_table_highlight_border"), kOutline);
        lumaret()->setColor(QStringLiteral("clr_text_default"), kText);
        // The icon is a solid 6 by 6 square, so its ink box in a grabbed image equals its painted
        // rectangle and can be compared directly with iconRect.
        QPixmap icon(6, 6);
        icon.fill(kIcon);
        lumaret()->setPixmap(QStringLiteral("img_test_icon"), icon);
        m_host = new CEditRecorder;
        m_host->resize(600, 400);
        m_model = new CPaintModel;
        m_column = new CProbeColumn(1, COL_TEXT, nullptr, m_host);
        m_column->setColumnWidth(198);
        m_column->resize(200, 200);
        m_column->setItemHeight(kItemHeight);
        m_column->setSplitLine(nullptr, 1, nullptr, nullptr);
        m_column->setBackgroundColorKey("clr_test_back");
        m_column->setHpfData(m_model);
        m_host->show();
    }

    void cleanup()
    {
        // Deleting the host also destroys the column, its child, which was given a pointer to the
        // model; the model therefore goes last, so the column does not outlive it.
        delete m_host;
        m_host = nullptr;
        m_column = nullptr;
        delete m_model;
        m_model = nullptr;
    }

    // Painting reads each visible record once per cell and asks the host's
    // row colour per cell; with no rows nothing is drawn per cell.
    void rowCountZeroDrawsNoCell()
    {
        addRow(QStringLiteral("a"), QStringLiteral("888"));
        addRow(QStringLiteral("b"), QStringLiteral("888"));
        // The model still holds two records here, so this shows that the column's own count, not
        // the model's size, limits the painting.
        m_column->setRowCount(0);
        QImage image = paint();
        QCOMPARE(m_model->rowBackgroundCalls.load(), 0);
        QVERIFY(inkBox(image, kText, image.rect()).isEmpty());
        m_column->setRowCount(2);
        image = paint();
        QCOMPARE(m_model->rowBackgroundCalls.load(), 2);
        QVERIFY(!inkBox(image, kText, cellOf(0, 200)).isEmpty());
        QVERIFY(!inkBox(image, kText, cellOf(1, 200)).isEmpty());
    }

    // The record exists and the row count was set to 1, so the detached model alone must make the
    // cell empty. The getters then answer with neutral values: an empty string, INT_MAX, an
    // invalid type and a 0 by 0 size.
    void noModelPaintsNoText()
    {
        addRow(QStringLiteral("a"), QStringLiteral("888"));
        m_column->setHpfData(nullptr);
        const QImage image = paint();
        QVERIFY(inkBox(image, kText, image.rect()).isEmpty());
        QCOMPARE(m_column->itemText(0), QString());
        QCOMPARE(m_column->itemInt(0), INT_MAX);
        QCOMPARE(m_column->itemType(0), QVariant::Invalid);
        QCOMPARE(m_column->getItemMinSize(0), QSize(0, 0));
    }

    // Data cells put bit 0x20 at the bottom; row numbers hand the word to
    // QPainter::drawText, where it means top.
    void alignment_data()
    {
        // "numbers" picks row numbers instead of model text; "right" and "bottom" say where the
        // ink is expected. The same two alignment words appear in both modes with opposite
        // vertical results, so treating the modes alike fails two of the rows.
        QTest::addColumn<bool>("numbers");
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("bottom");
        QTest::newRow("data 0x22 bottom right") << false << int(AL_RIGHT | AL_TOP) << true << true;
        QTest::newRow("data 0x41 top left") << false << int(AL_LEFT | AL_BOTTOM) << false << false;
        QTest::newRow("numbers 0x22 top right") << true << int(AL_RIGHT | AL_TOP) << true << false;
        QTest::newRow("numbers 0x41 bottom left") << true << int(AL_LEFT | AL_BOTTOM) << false << true;
    }

    void alignment()
    {
        QFETCH(bool, numbers);
        QFETCH(int, align);
        QFETCH(bool, right);
        QFETCH(bool, bottom);
        addRow(QStringLiteral("a"), QStringLiteral("88"));
        if (numbers) {
            m_column->setHpfData(nullptr);
            m_column->setColumnTableFlag(BTCF_NUMBER);
        }
        m_column->setItemTextAlignment(COL_TEXT, EAligns(align), true);
        const QImage image = paint();
        const QRect cell = cellOf(0, 200);
        const QRect ink = inkBox(image, kText, cell);
        QVERIFY(!ink.isEmpty());
        // For row 0 the text area runs from x 7 to 192, so right-aligned ink must reach x 188 and
        // left-aligned ink must start by x 11. The 4 px allow for the blank edge that glyphs
        // carry.
        const QRect inner = cell.adjusted(kMargin, 0, -kMargin, 0);
        if (right)
            QVERIFY2(inner.right() - ink.right() <= 4, "not at the right");
        else
            QVERIFY2(ink.left() - inner.left() <= 4, "not at the left");
        // The cell's centre is y 20: bottom ink has to reach below y 25 and top ink has to start
        // above y 15. Centred text that stays between the two satisfies neither.
        if (bottom)
            QVERIFY2(ink.bottom() > cell.center().y() + 5, "not at the bottom");
        else
            QVERIFY2(ink.top() < cell.center().y() - 5, "not at the top");
    }

    // No record is added, so what is painted comes from the row count alone. The digits are not
    // read; only their ink is found and the two widths are compared.
    void rowNumbersCountFromOne()
    {
        m_column->setColumnTableFlag(BTCF_NUMBER);
        m_column->setRowCount(2);
        QCOMPARE(m_column->columnTableFlag() & BTCF_NUMBER, EBaseTableCellFlags(BTCF_NUMBER));
        const QImage image = paint();
        const QRect one = inkBox(image, kText, cellOf(0, 200));
        const QRect two = inkBox(image, kText, cellOf(1, 200));
        QVERIFY(!one.isEmpty());
        QVERIFY(!two.isEmpty());
        // Nothing below the last row.
        QVERIFY(inkBox(image, kText, cellOf(2, 200)).isEmpty());
        // "1" is narrower than "2" in the table font.
        QVERIFY(one.width() <= two.width());
    }

    // A flash wins over any text colour, and the model's flash test adds the
    // one-pixel outline.
    void flashDrawsFlashTextAndOutline()
    {
        PaintRowPtr r = addRow(QStringLiteral("a"), QStringLiteral("888"));
        r->m_flash.insert(COL_TEXT);
        const QImage image = paint();
        const QRect cell = cellOf(0, 200);
        QVERIFY(inkBox(image, kText, cell).isEmpty());
        QVERIFY(!inkBox(image, kFlashText, cell).isEmpty());
        QVERIFY(near(image.pixelColor(cell.topLeft()), kOutline));
        QVERIFY(near(image.pixelColor(cell.bottomRight()), kOutline));
        // drawCell with a text colour key still paints the flash colour.
        QImage keyed(200, 200, QImage::Format_RGB32);
        keyed.fill(Qt::black);
        {
            // The painter lives in its own block so that it has finished with the image before the
            // pixels are read.
            QPainter painter(&keyed);
            m_column->drawCell(&painter, &cell, 0, "clr_test_back", nullptr, false, nullptr);
        }
        QVERIFY(!inkBox(keyed, kFlashText, cell).isEmpty());
    }

    void unitsFollowTheText()
    {
        PaintRowPtr r = addRow(QStringLiteral("a"), QStringLiteral("88"));
        // Left alignment pins the start of the text. Centred or right-aligned digits would shift
        // when the unit is added, and the left edges could not be compared.
        m_column->setItemTextAlignment(COL_TEXT, AL_LEFT | AL_VCENTER, true);
        const QRect plain = inkBox(paint(), kText, cellOf(0, 200));
        r->m_units.insert(COL_TEXT, QStringLiteral("88"));
        const QRect withUnit = inkBox(paint(), kText, cellOf(0, 200));
        QCOMPARE(withUnit.left(), plain.left());
        QVERIFY(withUnit.right() > plain.right() + 5);
        // Copies and exports get the text without the unit.
        QCOMPARE(m_column->itemText(0), QStringLiteral("88"));
    }

    // The icon sits 5 px after the text, also after a text cut with the
    // post-fix glyphs; an empty text draws no icon.
    void iconsFollowTheText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("short") << QStringLiteral("88") << true;
        QTest::newRow("cut") << QStringLiteral("8888888888888888888888888888888888888888888888") << true;
        QTest::newRow("empty") << QString() << false;
    }

    void iconsFollowTheText()
    {
        QFETCH(QString, text);
        QFETCH(bool, drawn);
        PaintRowPtr r = addRow(QStringLiteral("a"), text);
        r->m_icons.insert(COL_TEXT, QStringLiteral("img_test_icon"));
        m_column->setColumnShowIcon(true);
        m_column->setItemTextAlignment(COL_TEXT, AL_LEFT | AL_VCENTER, true);
        const QImage image = paint();
        const QRect cell = cellOf(0, 200);
        const QRect icon = inkBox(image, kIcon, cell);
        QCOMPARE(!icon.isEmpty(), drawn);
        if (!drawn) {
            QVERIFY(m_column->iconRect(0).isNull());
            return;
        }
        QCOMPARE(icon, m_column->iconRect(0));
        const QRect ink = inkBox(image, kText, cell);
        const QRect inner = cell.adjusted(kMargin, 0, -kMargin, 0);
        QVERIFY(ink.left() >= inner.left());
        QVERIFY2(ink.right() <= inner.right(), "the cut text overflows the cell");
        // The subtraction counts the blank pixel columns between text and icon: text ending at x
        // 30 and an icon starting at x 36 give 36 - 30 - 1 = 5. Up to 8 is accepted because the
        // last glyph may end in blank pixels of its own.
        QVERIFY2(icon.left() - ink.right() - 1 >= 5, "icon closer than 5 px");
        QVERIFY2(icon.left() - ink.right() - 1 <= 8, "icon far from the text");
    }

    void hoveringAnIconShowsTheModelsCurrentTip()
    {
        PaintRowPtr r = addRow(QStringLiteral("a"), QStringLiteral("88"));
        r->m_icons.insert(COL_TEXT, QStringLiteral("img_test_icon"));
        r->m_iconTips.insert(COL_TEXT, QStringLiteral("停牌"));
        m_column->setColumnShowIcon(true);
        const QRect icon = m_column->iconRect(0);
        QVERIFY(!icon.isNull());
        QTest::mouseMove(m_column, icon.center());
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), QStringLiteral("停牌"));
        QTest::mouseMove(m_column, QPoint(icon.left() - 20, icon.center().y()));
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    void cutOffTipNeedsTheCellTipFlag_data()
    {
        QTest::addColumn<bool>("tipFlag");
        QTest::newRow("with BTF_CELL_TIP") << true;
        QTest::newRow("without") << false;
    }

    void cutOffTipNeedsTheCellTipFlag()
    {
        QFETCH(bool, tipFlag);
        addRow(QStringLiteral("a"), QStringLiteral("8888888888888888888888888888888888888888888888"));
        addRow(QStringLiteral("b"), QStringLiteral("88888888888888888888888888888888888888888888888"));
        m_column->resize(200, 300);
        // The flag is set or removed on top of the defaults, so neither case depends on whether
        // BTF_DEFAULT contains it.
        EBaseTableFlags flags(BTF_DEFAULT);
        flags.setFlag(BTF_CELL_TIP, tipFlag);
        m_column->setFlag(flags);
        QTest::mouseMove(m_column, cellOf(1, 200).center());
        QCOMPARE(m_column->tipWidget()->isVisible(), tipFlag);
    }

    void selection_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("rows");
        // s3 gives {3}, c7 adds row 7 and makes it the anchor, and S9 adds 7 to 9 while 3 stays:
        // Shift extends the selection instead of replacing it.
        QTest::newRow("set, ctrl, shift") << QStringList{"s3", "c7", "S9"} << QList<int>{3, 7, 8, 9};
        QTest::newRow("then set") << QStringList{"s3", "c7", "S9", "s5"} << QList<int>{5};
        QTest::newRow("shift without anchor") << QStringList{"S4"} << QList<int>();
        QTest::newRow("ctrl deselects and anchors") << QStringList{"s2", "c6", "c2"} << QList<int>{6};
        // c2 takes row 2 out but still leaves the anchor there: {2}, then {2, 6}, then {6}. S4
        // adds 2 to 4, which brings row 2 back and keeps 6.
        QTest::newRow("shift from the deselected anchor") << QStringList{"s2", "c6", "c2", "S4"}
                                                          << QList<int>{2, 3, 4, 6};
        QTest::newRow("shift upwards") << QStringList{"s6", "S3"} << QList<int>{3, 4, 5, 6};
    }

    void selection()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, rows);
        for (const QString& step : steps) {
            // The steps run one at a time so that the interval list is checked after each of them;
            // damage is caught even if a later step would hide it.
            select(m_column, {step});
            QString why;
            QVERIFY2(m_column->selectedIntervals().checkConsistency(&why), qPrintable(why));
        }
        const std::set<int> expected(rows.begin(), rows.end());
        QCOMPARE(m_column->selectedRows(), expected);
        // selectedRow gives the lowest selected row, not the last one touched, and -1 for an empty
        // selection. The expected lists must therefore be written in ascending order, since
        // rows.first() does not sort.
        QCOMPARE(m_column->selectedRow(), rows.isEmpty() ? -1 : rows.first());
        for (int r = 0; r < 12; ++r)
            QCOMPARE(m_column->isRowSelected(r), expected.count(r) > 0);
    }

    // Rows 0 to 999999 are stored as one interval, with a count of 999999 - 0 + 1 = 1000000.
    // Taking out row 500000 splits it into 0 to 499999 and 500001 to 999999. selectedRows is not
    // called here, as it would list the rows one by one in a set.
    void shiftOverAMillionRowsHoldsOneInterval()
    {
        m_column->setSelectedRow(0);
        m_column->shiftSelectRowsByShiftEnd(999999);
        QCOMPARE(m_column->selectedIntervals().intervals().size(), size_t(1));
        QCOMPARE(m_column->selectedIntervals().count(), 1000000LL);
        QVERIFY(m_column->isRowSelected(999999));
        QCOMPARE(m_column->selectedRow(), 0);
        m_column->toggleRowSelectedByCtrl(500000);
        QVERIFY(!m_column->isRowSelected(500000));
        QCOMPARE(m_column->selectedIntervals().intervals().size(), size_t(2));
    }

    void clearKeepsTheAnchor()
    {
        addRow(QStringLiteral("a"), QStringLiteral("1"));
        m_column->setSelectedRow(4);
        m_column->clear();
        QCOMPARE(m_column->rowCount(), 0);
        QVERIFY(m_column->selectedRows().empty());
        // The anchor at row 4 has survived clear, so Shift to 6 selects 4 to 6. Had it been
        // dropped, the selection would stay empty, as in the "shift without anchor" case.
        m_column->shiftSelectRowsByShiftEnd(6);
        QCOMPARE(m_column->selectedRows(), (std::set<int>{4, 5, 6}));
    }

    // 60 repaints and climbs on; an editor event under a delegate of
    // another kind is consumed and sends nothing.
    void delegateUpdateClimbsAndStrayEditorEventsStop()
    {
        auto* check = new CSendingCheckDelegate;
        m_column->setWidgetDelegate(check);
        m_host->clear();
        check->send(EVT_DELEGATE_UPDATE, COL_TEXT);
        QCOMPARE(m_host->count(EVT_DELEGATE_UPDATE), 1);
        for (int type : {int(EVT_LINE_EDIT_EDITING_FINISHED), int(EVT_LINE_EDIT_FOCUS_OUT),
                         int(EVT_DOUBLE_SPIN_BOX_FOCUS_OUT), int(EVT_DOUBLE_SPIN_BOX_ESCAPE),
                         int(EVT_DOUBLE_SPIN_BOX_RETURN)})
            check->send(type, 0);
        // The total stays at the one update event from above. Comparing the total rather than a
        // single type also catches an editor event that climbs under a changed type.
        QCOMPARE(m_host->events().size(), 1);
    }

    void lineEditCommitSendsTheStoredText()
    {
        addRow(QStringLiteral("k0"), QStringLiteral("1"));
        auto* lineEdit = new CBaseTableColumnLineeditDelegate(COL_TEXT, nullptr);
        m_column->setWidgetDelegate(lineEdit);
        lineEdit->setItemVisible(QStringLiteral("k0"), true);
        lineEdit->setItemText(QStringLiteral("k0"), QStringLiteral("10"));
        QTest::mousePress(m_column, Qt::LeftButton, {}, cellOf(0, 200).center());
        QTest::mouseRelease(m_column, Qt::LeftButton, {}, cellOf(0, 200).center());
        QVERIFY(lineEdit->editor()->isVisible());
        lineEdit->editor()->setText(QStringLiteral("42"));
        m_host->clear();
        QTest::keyClick(lineEdit->editor(), Qt::Key_Return);
        QCOMPARE(m_host->count(EVT_DELEGATE_LINE_EDIT_COMMITTED), 1);
        const auto e = m_host->last(EVT_DELEGATE_LINE_EDIT_COMMITTED);
        // The event names the place and not the value: id is the row, value the column and text
        // the row's key. A receiver has to fetch the new text itself, so it must be stored before
        // the event goes out.
        QCOMPARE(e.id, 0);
        QCOMPARE(e.value, int(COL_TEXT));
        QCOMPARE(e.text, QStringLiteral("k0"));
        QCOMPARE(m_host->editedTexts, QStringList{QStringLiteral("42")});
        QCOMPARE(lineEdit->getText(QStringLiteral("k0")), QStringLiteral("42"));
        QVERIFY(!lineEdit->editor()->isVisible());
        // The delegate's text is what copies see for the row.
        QCOMPARE(m_column->itemText(0), QStringLiteral("42"));
    }

    // With the editor focused, as in use: Return commits once, although
    // hiding the editor takes its focus and the line edit reports that too.
    void focusedLineEditCommitsOnce_data()
    {
        QTest::addColumn<bool>("byFocusLoss");
        QTest::newRow("return") << false;
        QTest::newRow("focus moves away") << true;
    }

    void focusedLineEditCommitsOnce()
    {
        QFETCH(bool, byFocusLoss);
        addRow(QStringLiteral("k0"), QStringLiteral("1"));
        auto* lineEdit = new CBaseTableColumnLineeditDelegate(COL_TEXT, nullptr);
        m_column->setWidgetDelegate(lineEdit);
        lineEdit->setItemVisible(QStringLiteral("k0"), true);
        lineEdit->setItemText(QStringLiteral("k0"), QStringLiteral("10"));
        auto* elsewhere = new QLineEdit(m_host);
        elsewhere->move(300, 300);
        elsewhere->show();
        // Focus is only given in an active window. Where the platform refuses activation the test
        // is skipped, as hasFocus could not become true.
        if (!VantrelTest::showActive(m_host))
            QSKIP("the platform did not activate the window");
        QTest::mousePress(m_column, Qt::LeftButton, {}, cellOf(0, 200).center());
        QTest::mouseRelease(m_column, Qt::LeftButton, {}, cellOf(0, 200).center());
        lineEdit->editor()->setFocus();
        QTRY_VERIFY(lineEdit->editor()->hasFocus());
        lineEdit->editor()->setText(QStringLiteral("42"));
        m_host->clear();
        if (byFocusLoss)
            elsewhere->setFocus();
        else
            QTest::keyClick(lineEdit->editor(), Qt::Key_Return);
        // Events still queued by the commit and the focus change are delivered before counting, so
        // a late second commit would be seen.
        QCoreApplication::processEvents();
        QCOMPARE(m_host->count(EVT_DELEGATE_LINE_EDIT_COMMITTED), 1);
        QCOMPARE(m_host->editedTexts, QStringList{QStringLiteral("42")});
        QVERIFY(!lineEdit->editor()->isVisible());
    }

    void spinBoxEndingsSendTheirEvents_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("event");
        QTest::newRow("return") << int(Qt::Key_Return) << int(EVT_DELEGATE_SPIN_BOX_COMMITTED);
        QTest::newRow("escape") << int(Qt::Key_Escape) << int(EVT_DELEGATE_SPIN_BOX_ESCAPE);
    }

    void spinBoxEndingsSendTheirEvents()
    {
        QFETCH(int, key);
        QFETCH(int, event);
        addRow(QStringLiteral("k0"), QStringLiteral("1"));
        auto* spin = new CBaseTableColumnDoubleSpinBoxDelegate(COL_TEXT, nullptr);
        m_column->setWidgetDelegate(spin);
        spin->setItemVisible(QStringLiteral("k0"), true);
        spin->setItemText(QStringLiteral("k0"), QStringLiteral("1.5"));
        QTest::mousePress(m_column, Qt::LeftButton, {}, cellOf(0, 200).center());
        QTest::mouseRelease(m_column, Qt::LeftButton, {}, cellOf(0, 200).center());
        QCOMPARE(spin->editor()->parentWidget(), m_column);
        QVERIFY(spin->editor()->isVisible());
        spin->editor()->setValue(2.25);
        m_host->clear();
        QTest::keyClick(spin->editor(), Qt::Key(key));
        QCOMPARE(m_host->count(event), 1);
        const auto e = m_host->last(event);
        QCOMPARE(e.id, 0);
        QCOMPARE(e.value, int(COL_TEXT));
        QCOMPARE(e.text, QStringLiteral("k0"));
        QCOMPARE(m_host->editedTexts.size(), 1);
        // Stored first, Escape included.
        QCOMPARE(spin->getText(QStringLiteral("k0")), m_host->editedTexts.first());
        // Only the beginning is compared, since the spin box may pad with zeros up to its number
        // of decimals, as in 2.2500.
        QVERIFY(m_host->editedTexts.first().startsWith(QStringLiteral("2.25")));
        QVERIFY(!spin->editor()->isVisible());
    }

    // One timed line per paint behind file switch 56.
    void paintLogsItsTimeBehindTheSwitch()
    {
        addRow(QStringLiteral("a"), QStringLiteral("1"));
        VantrelTest::CLogCapture capture("KDDbgFile");
        double now = 100.0;
        // Each reading returns the current value and then moves it on by 2.5, so a paint that
        // reads the clock at its start and end measures exactly 2.5, for example 102.5 - 100.0.
        // Real time plays no part.
        tavvik::setClockMSecSource([&now] {
            const double t = now;
            now += 2.5;
            return t;
        });
        paint();
        tavvik::CLogCenter::setFileLogEnabled(56, true);
        paint();
        // Switch and clock source outlast this test, so they are put back before the checks,
        // because a failing QCOMPARE returns at once. The source also refers to the local variable
        // now, which is gone after this function.
        tavvik::CLogCenter::setFileLogEnabled(56, false);
        tavvik::setClockMSecSource(nullptr);
        const std::vector<std::string> lines = capture.lines();
        QCOMPARE(int(lines.size()), 1);
        QCOMPARE(QString::fromStdString(lines.front()),
                 QStringLiteral("[dbg_id=56] Main thread paint table colume %1, time = 2.5 msec.").arg(int(COL_TEXT)));
    }

    void numberColumnFollowsTheNumberFlag()
    {
        auto* number = new CHpfTableNumberColumn(1, -1, nullptr, m_host);
        // Removing and then adding the flag gives both states, whatever BTF_DEFAULT contains.
        number->setFlag(EBaseTableFlags(BTF_DEFAULT) & ~EBaseTableFlags(BTF_NUMBER_COLUMN));
        QVERIFY(number->isHidden());
        number->setFlag(EBaseTableFlags(BTF_DEFAULT) | BTF_NUMBER_COLUMN);
        QVERIFY(!number->isHidden());
        QVERIFY(number->flag().testFlag(BTF_NUMBER_COLUMN));
    }
};

VANTREL_TEST_MAIN(TestBaseHpfTablePanelColumn)
#include "tst_CBaseHpfTablePanelColumn.moc"
