/*
 * Checks the line edit, spin box and combo box delegates, each of which keeps values per row and
 * shares one editor widget between its rows. A press on a row places the editor over the cell and
 * fills it from that row; edits then go back into the pressed row and not into others. The column
 * is a recording widget that is both the event receiver and the editors' parent. The delegates
 * differ in which calls create a row and whether an invisible row may be opened, so each has its
 * own tests. Painting is checked by looking for pixels in a known text colour.
 */
#include <QAbstractItemView>

#include <cfloat>
#include <climits>

#include "CBaseTableColumnComboxDelegate.h"
#include "CBaseTableColumnDoubleSpinBoxDelegate.h"
#include "CBaseTableColumnLineeditDelegate.h"
#include "CComboBox.h"
#include "CDoubleSpinBox.h"
#include "CIntValidator.h"
#include "CLineEdit.h"
#include "CLumaret.h"
#include "CSimpleText.h"
#include "DelegateTestSupport.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using namespace UW;
using namespace DelegateTest;
using VantrelTest::CRecordingWidget;

namespace {

// Ends at x = 140 and y = 72, so it fits inside the 200 by 80 image used by the paint tests.
const QRect kCell(20, 48, 120, 24);
const QString kA = QStringLiteral("1012");
const QString kB = QStringLiteral("14669600");
const QColor kInk(10, 250, 10);

// Accepts only pixels close to kInk, which is (10, 250, 10). A half covered glyph edge over black,
// about (5, 125, 5), fails the green limit, so soft edges do not widen the box.
bool isInk(const QColor& c)
{
    return c.green() > 180 && c.red() < 40 && c.blue() < 40;
}

// Returns the smallest rectangle round all ink pixels. It stays a null rectangle when there are
// none, which callers test with isEmpty().
QRect inkBox(const QImage& image)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isInk(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Glyph boxes sit within a few pixels of the text's measured box.
void verifyCentred(const QRect& ink, const QRect& cell)
{
    // Must come first, since the centre of an empty box means nothing. A failure here returns only
    // from this helper; the calling test runs on, though it is marked as failed.
    QVERIFY(!ink.isEmpty());
    QVERIFY2(qAbs(ink.center().x() - cell.center().x()) <= 3, "not centred across");
    QVERIFY2(qAbs(ink.center().y() - cell.center().y()) <= 4, "not centred down");
}

} // namespace

// Qt Test runs init and cleanup round every test, so each one gets a fresh column and no editor or
// recorded event carries over.
class tst_CBaseTableColumnEditDelegates : public QObject
{
    Q_OBJECT

    CRecordingWidget* m_column = nullptr;

    // As a column adopts its delegate.
    template <class D>
    void adopt(D& d)
    {
        // The column plays two parts: as CEventDeliverer it receives the delegate's events, and as
        // a widget it becomes the parent of the editor. Tests that expect events or an open editor
        // call this first.
        d.setParent(static_cast<CEventDeliverer*>(m_column));
        d.setWidgetParent(m_column);
    }

private slots:
    // Sets the default text colour to kInk, so that painted text can be found by isInk.
    void initTestCase() { lumaret()->setColor(QStringLiteral("clr_text_default"), kInk); }
    void init()
    {
        // The column has to be shown, because a child widget's isVisible() stays false while its
        // parent is hidden.
        m_column = new CRecordingWidget;
        m_column->resize(300, 200);
        m_column->show();
    }
    void cleanup()
    {
        // Deletes the adopted editors along with the column. The delegates are locals of the test
        // and are already gone by now.
        delete m_column;
        m_column = nullptr;
    }

    void lineEditPressOpensTheEditorEvenOnAnInvisibleRow()
    {
        CBaseTableColumnLineeditDelegate d(7, nullptr);
        adopt(d);
        QCOMPARE(d.editor()->parentWidget(), m_column);
        QVERIFY(!d.editor()->isVisible());
        press(d, kA, kCell.center(), kCell);  // no row
        QCOMPARE(m_column->count(EVT_DELEGATE_LINE_EDIT_PRESSED), 0);

        d.setItemText(kA, QStringLiteral("ignored"));  // only for existing rows
        QCOMPARE(d.itemText(kA), QString());
        // Even with false this call creates the row, which setItemText needs here. The press below
        // then opens the editor although the row is invisible.
        d.setItemVisible(kA, false);
        d.setItemText(kA, QStringLiteral("先买后卖"));
        QVERIFY(!d.itemVisible(kA));
        press(d, kA, kCell.center(), kCell);
        // The event carries the number given to the constructor in value and the row key in text,
        // while id is 0.
        const auto e = m_column->last(EVT_DELEGATE_LINE_EDIT_PRESSED);
        QCOMPARE(e.id, 0);
        QCOMPARE(e.value, 7);
        QCOMPARE(e.text, kA);
        QVERIFY(d.editor()->isVisible());
        QCOMPARE(d.editor()->geometry(), kCell);
        QCOMPARE(d.getText(), QStringLiteral("先买后卖"));
        QCOMPARE(d.lastKey(), kA);
    }

    // The editor is shared, so a release is accepted only for the row that was pressed. Otherwise
    // the text typed for kA would land in kB.
    void lineEditReleaseWritesOnlyIntoThePressedRow()
    {
        CBaseTableColumnLineeditDelegate d(7, nullptr);
        adopt(d);
        for (const QString& key : {kA, kB}) {
            d.setItemVisible(key, true);
            d.setItemText(key, key == kA ? QStringLiteral("甲") : QStringLiteral("乙"));
        }
        press(d, kA, kCell.center(), kCell);
        d.editor()->setText(QStringLiteral("改过"));
        release(d, kB, kCell.center(), kCell);
        QCOMPARE(d.itemText(kB), QStringLiteral("乙"));
        release(d, kA, kCell.center(), kCell);
        QCOMPARE(d.itemText(kA), QStringLiteral("改过"));

        // The column's end of an edit.
        d.editor()->setText(QStringLiteral("  终稿 "));
        // Without a key, getText reads the editor; with a key it reads the row. modifyValue writes
        // to the last pressed row, and the surrounding spaces are gone by the time the text is
        // stored.
        d.modifyValue(d.getText());
        QCOMPARE(d.getText(kA), QStringLiteral("终稿"));
        d.hideLineedit();
        QVERIFY(!d.editor()->isVisible());
        d.removeKey(kA);
        // The last pressed row no longer exists, so the value is dropped and the row is not
        // created again.
        d.modifyValue(QStringLiteral("gone"));
        QCOMPARE(d.itemText(kA), QString());
        QVERIFY(!d.getStatusMap().contains(kA));
    }

    void lineEditTypedGetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<double>("asDouble");
        QTest::newRow("int") << "12" << 12 << 12.0;
        // A decimal is not cut down to 1: text that is not a whole number gives 0 as int.
        QTest::newRow("decimal") << "1.5" << 0 << 1.5;
        QTest::newRow("not a number") << "abc" << 0 << 0.0;
        QTest::newRow("empty") << "" << 0 << 0.0;
    }
    void lineEditTypedGetters()
    {
        QFETCH(QString, text);
        QFETCH(int, asInt);
        QFETCH(double, asDouble);
        CBaseTableColumnLineeditDelegate d(7, nullptr);
        d.setItemVisible(kA, true);
        d.setItemText(kA, text);
        QCOMPARE(d.getInt(kA), asInt);
        QCOMPARE(d.getDouble(kA), asDouble);
        // A missing row gives INT_MAX or DBL_MAX, so callers can tell it from a row whose text is
        // not a number, which gives 0.
        QCOMPARE(d.getInt(kB), INT_MAX);
        QCOMPARE(d.getDouble(kB), DBL_MAX);
        QCOMPARE(d.getText(kB), QString());
        QVERIFY(!d.itemVisible(kB));
        QVERIFY(d.isInfluenceSort());
    }

    void lineEditDrawsNothingAndClearForgetsTheEdit()
    {
        CBaseTableColumnLineeditDelegate d(7, nullptr);
        adopt(d);
        d.setItemVisible(kA, true);
        d.setItemText(kA, QStringLiteral("8888"));
        // The row is visible and has text, yet no ink appears: this delegate leaves drawing the
        // text to others.
        QVERIFY(inkBox(paintCell(d, kA, kCell, QSize(200, 80))).isEmpty());
        d.setIntRange(0, 100);
        QVERIFY(qobject_cast<const CIntValidator*>(d.editor()->validator()));
        // The validator is a child of the editor and so is freed with it.
        QCOMPARE(d.editor()->validator()->parent(), d.editor());
        d.setLineEditable(false);
        QVERIFY(d.editor()->isReadOnly());
        // The press comes before clear() so that there is a recent edit to forget: the editor must
        // be hidden and the last key empty afterwards.
        press(d, kA, kCell.center(), kCell);
        d.clear();
        QVERIFY(!d.editor()->isVisible());
        QCOMPARE(d.lastKey(), QString());
        QVERIFY(d.getStatusMap().isEmpty());
    }

    // A value equal to the range minimum, here 0, counts as not set and opens at the default.
    // "abc" reads as 0 and so also opens at 100, while "5" opens as it is. DBL_MAX in this table
    // means that no default is set, and then the minimum itself is shown.
    void spinBoxOpeningValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("defaultValue");
        QTest::addColumn<double>("opens");
        QTest::newRow("empty opens at the default") << "" << 100.0 << 100.0;
        QTest::newRow("minimum opens at the default") << "0" << 100.0 << 100.0;
        QTest::newRow("own value") << "5" << 100.0 << 5.0;
        QTest::newRow("non-number reads 0") << "abc" << 100.0 << 100.0;
        QTest::newRow("no default: minimum") << "0" << DBL_MAX << 0.0;
    }
    void spinBoxOpeningValue()
    {
        QFETCH(QString, text);
        QFETCH(double, defaultValue);
        QFETCH(double, opens);
        CBaseTableColumnDoubleSpinBoxDelegate d(9, nullptr);
        adopt(d);
        d.setDoubleSpinBoxParent(m_column);
        d.setDoubleSpinBoxRange(0, 1000);
        if (defaultValue != DBL_MAX)
            d.setDefaultValue(defaultValue);
        // Unlike the line edit delegate, this one creates the row on setItemText, so the text may
        // be set before the row is made visible.
        d.setItemText(kA, text);
        d.setItemVisible(kA, true);
        press(d, kA, kCell.center(), kCell);
        const auto e = m_column->last(EVT_DELEGATE_SPIN_BOX_PRESSED);
        QCOMPARE(e.id, 0);
        QCOMPARE(e.value, 9);
        QCOMPARE(e.text, kA);
        QVERIFY(d.editor()->isVisible());
        QCOMPARE(d.editor()->geometry(), kCell);
        QCOMPARE(d.editor()->value(), opens);
        QCOMPARE(d.lastKey(), kA);
    }

    // The opposite of the line edit rule: an invisible row sends no event, opens no editor and is
    // not remembered as the last key.
    void spinBoxIgnoresPressOnInvisibleRow()
    {
        CBaseTableColumnDoubleSpinBoxDelegate d(9, nullptr);
        adopt(d);
        d.setDoubleSpinBoxParent(m_column);
        d.setItemText(kA, QStringLiteral("5"));  // a new row is not visible
        press(d, kA, kCell.center(), kCell);
        QCOMPARE(m_column->count(EVT_DELEGATE_SPIN_BOX_PRESSED), 0);
        QVERIFY(!d.editor()->isVisible());
        QCOMPARE(d.lastKey(), QString());
    }

    void spinBoxPaintsCentredTextAndCreatesNoRows()
    {
        CBaseTableColumnDoubleSpinBoxDelegate d(9, nullptr);
        QCOMPARE(d.getAdjustedWidth(), 20);
        QVERIFY(inkBox(paintCell(d, kA, kCell, QSize(200, 80))).isEmpty());
        // Painting a row without a record leaves it without one: no value.
        QVERIFY(d.getStatusMap().isEmpty());
        QVERIFY(!d.itemVisible(kA));
        QCOMPARE(d.getInt(kA), INT_MAX);
        QCOMPARE(d.getDouble(kA), DBL_MAX);
        QCOMPARE(d.getAdjustedWidth(), 20);
        // Creates a row that is not visible, yet its text is painted all the same; here visibility
        // governs the press, not the painting. The adjusted width grows from 20 to the measured
        // text plus 14.
        d.setItemText(kA, QStringLiteral("10.55"));
        verifyCentred(inkBox(paintCell(d, kA, kCell, QSize(200, 80))), kCell);
        QCOMPARE(d.getAdjustedWidth(),
                 CSimpleText::getSize(QStringLiteral("10.55"), QStringLiteral("fnt_table_text_default")).width() + 14);
        QCOMPARE(d.getDouble(kA), 10.55);
        // The text "10.55" is not a whole number, so the int getter gives 0 and not 10.
        QCOMPARE(d.getInt(kA), 0);
        QCOMPARE(d.getDouble(kB), DBL_MAX);
        QCOMPARE(d.getInt(kB), INT_MAX);

        d.setItemVisible(kA, true);
        press(d, kA, kCell.center(), kCell);
        d.editor()->setValue(12.5);
        // The column ends an edit by reading the editor's text and handing it back, and it goes to
        // the row pressed last.
        d.modifyValue(d.getText());
        QCOMPARE(d.getItemText(kA), d.editor()->text());
        d.hideDoubleSpinBox();
        QVERIFY(!d.editor()->isVisible());
        d.removeItemByKey(kA);
        QCOMPARE(d.getText(kA), QString());
        d.clear();
        QVERIFY(d.getStatusMap().isEmpty());
    }

    void comboDataFollowTheTexts_data()
    {
        QTest::addColumn<QVector<QVariant>>("datas");
        QTest::addColumn<QVector<QVariant>>("expected");
        // Data are used only when there is exactly one for each text. Two data for three texts are
        // dropped as a whole and replaced by the indexes 0, 1, 2. Repeated data such as 7, 8, 7
        // are kept.
        QTest::newRow("2 data for 3 texts") << QVector<QVariant>{10, 20} << QVector<QVariant>{0, 1, 2};
        QTest::newRow("none") << QVector<QVariant>{} << QVector<QVariant>{0, 1, 2};
        QTest::newRow("one each") << QVector<QVariant>{7, 8, 7} << QVector<QVariant>{7, 8, 7};
    }
    void comboDataFollowTheTexts()
    {
        QFETCH(QVector<QVariant>, datas);
        QFETCH(QVector<QVariant>, expected);
        CBaseTableColumnComboxDelegate d(11, nullptr);
        d.setItems(kA, {QStringLiteral("限价"), QStringLiteral("市价"), QStringLiteral("止损")}, datas);
        const ComboItem item = d.item(kA);
        QCOMPARE(item.m_datas, expected);
        QCOMPARE(item.m_nIndex, 0);
        QCOMPARE(d.getText(kA), QStringLiteral("限价"));
        QCOMPARE(d.getItemData(kA), expected.first());
    }

    void comboSetCurItem()
    {
        CBaseTableColumnComboxDelegate d(11, nullptr);
        const QStringList texts = {QStringLiteral("限价"), QStringLiteral("市价"), QStringLiteral("止损")};
        d.setItems(kA, texts, {5, 7, 7});
        // The text is looked up first; the data value decides only when no item has that text.
        d.setCurItem(kA, QStringLiteral("止损"), -1);
        QCOMPARE(d.getText(kA), QStringLiteral("止损"));
        d.setCurItem(kA, QStringLiteral("none"), 7);  // the first item with data 7
        QCOMPARE(d.item(kA).m_nIndex, 1);
        QCOMPARE(d.getItemData(kA), QVariant(7));
        // Neither the text nor the data match, and this clears the row's items instead of keeping
        // the old choice. The next call names a valid text but has no items left to search.
        d.setCurItem(kA, QStringLiteral("none"), -1);
        QVERIFY(d.item(kA).m_items.isEmpty());
        QCOMPARE(d.getText(kA), QString());
        QVERIFY(!d.getItemData(kA).isValid());
        d.setCurItem(kA, QStringLiteral("限价"), -1);  // no row: nothing
        QCOMPARE(d.getText(kA), QString());

        // Neither an empty key nor an empty list of texts adds to the width, which reads 26 here.
        d.setItems(QString(), texts, {});
        d.setItems(kB, {}, {});
        QCOMPARE(d.getAdjustedWidth(), 26);
    }

    void comboChoiceSends268WithThePressedRow()
    {
        CBaseTableColumnComboxDelegate d(11, nullptr);
        adopt(d);
        d.setItems(kA, {QStringLiteral("限价"), QStringLiteral("市价"), QStringLiteral("止损")}, {});
        d.setItems(kB, {QStringLiteral("买"), QStringLiteral("卖")}, {});
        d.setCurItem(kA, QStringLiteral("市价"), -1);
        // The press fills the editor with the three texts of kA and selects index 1. Doing so must
        // not count as a choice, so no event is expected yet.
        press(d, kA, kCell.center(), kCell);
        CComboBox* editor = d.editor();
        QVERIFY(editor->isVisible());
        QCOMPARE(editor->geometry(), kCell);
        QCOMPARE(editor->count(), 3);
        QCOMPARE(editor->currentIndex(), 1);
        QCOMPARE(m_column->count(EVT_DELEGATE_COMBO_INDEX_CHANGED), 0);  // none on press

        editor->setCurrentIndex(2);
        // Here value is the chosen index, 2, and not the constructor's 11 as in the press events
        // of the other two editors. The row is updated as well, and kB keeps its own choice.
        const auto e = m_column->last(EVT_DELEGATE_COMBO_INDEX_CHANGED);
        QCOMPARE(e.id, 0);
        QCOMPARE(e.value, 2);
        QCOMPARE(e.text, kA);
        QCOMPARE(d.getText(kA), QStringLiteral("止损"));
        QCOMPARE(d.getText(kB), QStringLiteral("买"));
        QVERIFY(editor->isVisible());  // stays open

        // Leaving the column with the list closed hides and empties it, as no choice.
        m_column->clear();
        QEvent leave(QEvent::Leave);
        d.handleLeaveEvent(&leave);
        QVERIFY(!editor->isVisible());
        // Emptying the list must not be taken for a new choice: no event is sent and the row keeps
        // its text.
        QCOMPARE(editor->count(), 0);
        QCOMPARE(m_column->count(EVT_DELEGATE_COMBO_INDEX_CHANGED), 0);
        QCOMPARE(d.getText(kA), QStringLiteral("止损"));
    }

    void comboPaintsTheCurrentTextCentred()
    {
        CBaseTableColumnComboxDelegate d(11, nullptr);
        QVERIFY(inkBox(paintCell(d, kA, kCell, QSize(200, 80))).isEmpty());
        d.setItems(kA, {QStringLiteral("88"), QStringLiteral("8888")}, {});
        verifyCentred(inkBox(paintCell(d, kA, kCell, QSize(200, 80))), kCell);
        // The width follows the widest text in the list, "8888" plus 20, although the current and
        // painted text is "88".
        QCOMPARE(d.getAdjustedWidth(),
                 CSimpleText::getSize(QStringLiteral("8888"), QStringLiteral("fnt_table_text_default")).width() + 20);
        d.removeKey(kA);
        QVERIFY(inkBox(paintCell(d, kA, kCell, QSize(200, 80))).isEmpty());
    }

    void editorsOfUnadoptedDelegatesDoNotLeak()
    {
        // Built and dropped without a column: the delegate frees its editor
        // (the address-sanitizer build checks for leaks).
        { CBaseTableColumnLineeditDelegate d(1, nullptr); }
        { CBaseTableColumnDoubleSpinBoxDelegate d(1, nullptr); }
        { CBaseTableColumnComboxDelegate d(1, nullptr); }
        // An adopted editor outlives its delegate as the column's child.
        QPointer<CLineEdit> editor;
        {
            CBaseTableColumnLineeditDelegate d(1, nullptr);
            adopt(d);
            // QPointer turns null when the object is deleted, so the check after the block shows
            // whether the editor survived its delegate.
            editor = d.editor();
        }
        QVERIFY(editor);
        QCOMPARE(editor->parentWidget(), m_column);
    }

    // A delegate replaced while its editor is open leaves the editor behind
    // hidden: no row takes what is typed into it any more.
    void openEditorHidesWithItsDelegate()
    {
        QPointer<QWidget> lineEdit;
        {
            CBaseTableColumnLineeditDelegate d(1, nullptr);
            adopt(d);
            d.setItemVisible(kA, true);
            press(d, kA, kCell.center(), kCell);
            QVERIFY(d.editor()->isVisible());
            // The block ends with the editor still open, so the delegate's destructor is what has
            // to hide it.
            lineEdit = d.editor();
        }
        QPointer<QWidget> spinBox;
        {
            CBaseTableColumnDoubleSpinBoxDelegate d(1, nullptr);
            adopt(d);
            d.setDoubleSpinBoxParent(m_column);
            d.setItemVisible(kA, true);
            press(d, kA, kCell.center(), kCell);
            QVERIFY(d.editor()->isVisible());
            spinBox = d.editor();
        }
        QPointer<QWidget> combo;
        {
            CBaseTableColumnComboxDelegate d(1, nullptr);
            adopt(d);
            // For the combo box, setItems alone is enough for a row that can be pressed; no call
            // to setItemVisible is needed.
            d.setItems(kA, {QStringLiteral("买"), QStringLiteral("卖")}, {});
            press(d, kA, kCell.center(), kCell);
            QVERIFY(d.editor()->isVisible());
            combo = d.editor();
        }
        for (QWidget* editor : {lineEdit.data(), spinBox.data(), combo.data()}) {
            QVERIFY(editor);
            QCOMPARE(editor->parentWidget(), m_column);
            // isHidden() asks about the widget itself, whereas isVisible() would also be false if
            // only the parent were hidden.
            QVERIFY(editor->isHidden());
        }
    }
};

VANTREL_TEST_MAIN(tst_CBaseTableColumnEditDelegates)
#include "tst_CBaseTableColumnEditDelegates.moc"
