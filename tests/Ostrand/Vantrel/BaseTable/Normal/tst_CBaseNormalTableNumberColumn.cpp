/*
 * Checks the row-number column of a table: what it paints, which flag bits it acts on, how it
 * styles its cells, and that it takes neither edits nor delegate presses. Every test builds its
 * own row fixture, adds the number column to it and then adds or moves rows through the fixture,
 * so the column is exercised as part of a table. Painting is checked twice, by recorded painter
 * calls and by grabbed images. The style test relies on the theme keys that init registers.
 */
#include <QImage>
#include <QMouseEvent>

#include <cstdlib>
#include <cstring>

#include "CBaseNormalTableNumberColumn.h"
#include "CBaseTableCellPainter.h"
#include "CLumaret.h"
#include "NormalColumnTestSupport.h"
#include "VantrelTest.h"

using namespace UW;
using NormalTest::CNumberColumn;
using NormalTest::CRowFixture;

namespace {

const QColor kInk(10, 10, 10);
const QColor kOtherInk(250, 0, 0);

// The band of display row i of a column image.
QImage rowBand(const QImage& image, const QRect& cell)
{
    return image.copy(cell);
}

// Some pixel near the colour (glyph edges are blended).
bool hasColor(const QImage& image, const QColor& color)
{
    // The channel differences are summed, so a blended pixel such as (25, 25, 25) still counts as
    // kInk with a sum of 45. The two test inks are 260 apart, so a pure pixel of one never passes
    // for the other.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green())
                    + std::abs(c.blue() - color.blue()) < 60)
                return true;
        }
    }
    return false;
}

} // namespace

class TestBaseNormalTableNumberColumn : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so colour or font changes
    // cannot leak from one test into the next.
    void init()
    {
        lumaret()->resetTheme();
        lumaret()->setColor(QStringLiteral("clr_test_number"), kInk);
        lumaret()->setColor(QStringLiteral("clr_test_number_other"), kOtherInk);
        lumaret()->setFont(QStringLiteral("fnt_test_number"), QFont(QStringLiteral("Sans"), 11));
        lumaret()->setFont(QStringLiteral("fnt_test_number_big"), QFont(QStringLiteral("Sans"), 20));
    }

    void numbersFollowDisplayPositions()
    {
        CRowFixture f;
        CNumberColumn* numbers = f.addNumberColumn();
        QCOMPARE(numbers->columnID(), -1);
        f.addColumn(0);
        numbers->setItemHeight(30);
        numbers->setTextInfo("clr_test_number", "fnt_test_number_big", AL_CENTER);
        NormalTest::CRecordingPainter recorder;
        numbers->setCellPainter(&recorder);
        for (int i = 0; i < 3; ++i)
            f.addRow();

        numbers->grab();
        // There must be more calls than rows, otherwise the loop over the empty rows below would
        // check nothing.
        QVERIFY(recorder.calls.size() > 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(recorder.calls.at(i).row, i);  // drawn as row + 1
            QVERIFY(recorder.calls.at(i).numberCell);
        }
        for (int i = 3; i < recorder.calls.size(); ++i)
            QVERIFY2(!recorder.calls.at(i).numberCell, "empty rows show no number");

        // Drawn for real: 1, 2, 3 from the top, whatever the order of the ids.
        CBaseTableCellPainter painter;
        numbers->setCellPainter(&painter);
        const QImage before = numbers->grab().toImage();
        // Id 2 is now on top. A column that painted ids would show 3, 1, 2 here, while one that
        // paints positions yields the same image as before.
        f.reorder({2, 0, 1});
        const QImage after = numbers->grab().toImage();
        QCOMPARE(after, before);
        const QImage first = rowBand(before, numbers->cellRect(0));
        const QImage second = rowBand(before, numbers->cellRect(1));
        QVERIFY(hasColor(first, kInk));
        // Guards the image comparison above: two blank or identical grabs would be equal as well,
        // so the rows must show ink and differ from each other.
        QVERIFY(first != second);
    }

    void flagWord_data()
    {
        QTest::addColumn<int>("word");
        QTest::addColumn<int>("passedOn");
        QTest::addColumn<bool>("visible");
        // The column is expected to hold back bits 0x10 to 0x100 and pass on the rest. In the next
        // rows 0x51 becomes 0x1 and 0x184 becomes 0x4.
        QTest::newRow("default word") << int(BTF_DEFAULT) << int(BTF_DEFAULT & ~0x1F0) << true;
        QTest::newRow("sort and resize only") << (0x1 | 0x40 | 0x10) << 0x1 << true;
        QTest::newRow("without the number column") << (0x4 | 0x80 | 0x100) << 0x4 << false;
        QTest::newRow("nothing") << 0 << 0 << false;
    }
    void flagWord()
    {
        QFETCH(int, word);
        QFETCH(int, passedOn);
        QFETCH(bool, visible);
        CRowFixture f;
        CNumberColumn* numbers = f.addNumberColumn();
        numbers->setFlag(EBaseTableFlags(word));
        QCOMPARE(int(numbers->flag()), passedOn);
        // isHidden reads the widget's own state, so the window need not be shown; isVisible would
        // also depend on the ancestors.
        QCOMPARE(numbers->isHidden(), !visible);
        QCOMPARE(numbers->columnVisible(), visible);
    }

    void textInfoRestylesExistingAndLaterRows()
    {
        CRowFixture f;
        CNumberColumn* numbers = f.addNumberColumn();
        const int early = f.addRow();
        f.addRow();

        // The keys are the caller's to reuse at once.
        char colorKey[32];
        char fontKey[32];
        std::strcpy(colorKey, "clr_test_number");
        std::strcpy(fontKey, "fnt_test_number_big");
        numbers->setTextInfo(colorKey, fontKey, EAligns(0x22));
        // Overwrites both buffers before another row is added. Had the column kept the pointers,
        // the later row would pick up kOtherInk and the smaller font.
        std::strcpy(colorKey, "clr_test_number_other");
        std::strcpy(fontKey, "fnt_test_number");

        const QFont* big = lumaret()->getFont(QStringLiteral("fnt_test_number_big"));
        const CBaseNormalTablePanelCell* existing = numbers->getItemCellConst(early);
        QCOMPARE(*existing->m_pTextColor, kInk);
        // Compared by address: cells point at the theme's font object and hold no copy of their
        // own.
        QCOMPARE(existing->m_pFont, big);
        QCOMPARE(existing->m_nAlign, 0x22);
        QVERIFY(existing->m_cellFlag & BTCF_NUMBER);

        const int later = f.addRow();
        const CBaseNormalTablePanelCell* added = numbers->getItemCellConst(later);
        QCOMPARE(*added->m_pTextColor, kInk);
        QCOMPARE(added->m_pFont, big);
        QCOMPARE(added->m_nAlign, 0x22);

        // A reused row keeps the column's look, alignment included.
        f.removeRow(early);
        // The smallest free id is handed out again, so this row meets whatever the removed row
        // left in the column.
        QCOMPARE(f.addRow(), early);
        const CBaseNormalTablePanelCell* reused = numbers->getItemCellConst(early);
        QCOMPARE(reused->m_nAlign, 0x22);
        QCOMPARE(reused->m_pFont, big);
        QCOMPARE(*reused->m_pTextColor, kInk);
        QVERIFY(reused->m_cellFlag & BTCF_NUMBER);
        QVERIFY(f.consistent());
    }

    void cellsAreNeitherEditableNorBold()
    {
        CRowFixture f;
        CNumberColumn* numbers = f.addNumberColumn();
        numbers->setColumnEditable(true);
        numbers->setColumnBoldFont(true);
        const int id = f.addRow();
        QVERIFY(!numbers->getItemCellConst(id)->editable());
        // Asking for an edit directly must fail too, not just the cell's editable answer.
        numbers->startEditItem(id);
        QVERIFY(!numbers->isEditing());
    }

    void pressSkipsTheDelegate()
    {
        CRowFixture f;
        CNumberColumn* numbers = f.addNumberColumn();
        auto* delegate = new NormalTest::CProbeDelegate;
        numbers->setWidgetDelegate(delegate);
        f.addRow();
        QMouseEvent press(QEvent::MouseButtonPress, numbers->cellRect(0).center(), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        press.ignore();
        // sendEvent delivers before it returns, so the delegate's list can be read at once. The
        // point lies in row 0, which exists, so an empty list is not due to a missed row.
        QCoreApplication::sendEvent(numbers, &press);
        QVERIFY(delegate->pressedKeys.isEmpty());
    }
};

// The class uses Q_OBJECT inside a .cpp, so the generated .moc has to be included after it or the
// link fails.
VANTREL_TEST_MAIN(TestBaseNormalTableNumberColumn)
#include "tst_CBaseNormalTableNumberColumn.moc"
