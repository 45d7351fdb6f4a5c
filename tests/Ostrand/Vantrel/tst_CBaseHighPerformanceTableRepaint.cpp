// What updateTable repaints: nothing when no visible row got a new record,
// the bands of the rows that did, everything when the row count changed,
// and the screen then shows what a full paint shows.

#include <QPaintEvent>
#include <QScreen>

#include "CBaseHighPerformanceTable.h"
#include "CBaseHpfTablePanel.h"
#include "HpfTableTestRows.h"
#include "IBaseTablePanelColumn.h"
#include "VantrelTest.h"

using namespace HpfTableTest;

namespace {

const int kRows = 200;
const int kItemHeight = 23;  // + the 1-px split line

// The regions a widget was asked to paint.
class CPaintLog : public QObject
{
public:
    explicit CPaintLog(QWidget* widget) { widget->installEventFilter(this); }
    QRegion painted;
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

QString codeOf(int i)
{
    return QStringLiteral("%1").arg(600000 + i);
}

struct CBoard
{
    CBoard()
    {
        table.setItemHeight(kItemHeight);
        table.setDataModel(&model);
        for (int i = 0; i < kRows; ++i)
            model.addData(quote(codeOf(i), QStringLiteral("名称%1").arg(i), i * 0.5));
        table.resize(420, 300);
        table.updateTable();
        table.show();
    }
    QWidget* nameColumn() { return table.getPanel()->getColumn(COL_NAME); }
    // The middle of a row's cell in column coordinates.
    QPoint rowCentre(int row) { return QPoint(nameColumn()->width() / 2, row * (kItemHeight + 1) + 1 + kItemHeight / 2); }
    void settle()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    CQuoteModel model;
    UW::CBaseHighPerformanceTable table{7201};
};

QImage onScreen(QWidget* window)
{
    const QImage image = window->screen()->grabWindow(window->winId()).toImage();
    return image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
}

QImage fullPaint(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class tst_CBaseHighPerformanceTableRepaint : public QObject
{
    Q_OBJECT

private slots:
    void repaintsWhatChanged_data()
    {
        QTest::addColumn<QList<int>>("replaced");  // rows that get a new record
        QTest::addColumn<bool>("addRow");
        QTest::addColumn<QList<int>>("repainted");  // visible rows expected in the paint
        QTest::addColumn<QList<int>>("untouched");  // visible rows expected outside it
        QTest::newRow("nothing changed") << QList<int>{} << false << QList<int>{} << QList<int>{0, 3, 8};
        QTest::newRow("a row below the view") << QList<int>{150} << false << QList<int>{} << QList<int>{0, 3, 8};
        QTest::newRow("one visible row") << QList<int>{3} << false << QList<int>{3} << QList<int>{0, 1, 5, 8};
        QTest::newRow("two visible rows") << QList<int>{1, 6} << false << QList<int>{1, 6} << QList<int>{3, 8};
        QTest::newRow("a new row") << QList<int>{} << true << QList<int>{0, 3, 8} << QList<int>{};
    }

    void repaintsWhatChanged()
    {
        QFETCH(QList<int>, replaced);
        QFETCH(bool, addRow);
        QFETCH(QList<int>, repainted);
        QFETCH(QList<int>, untouched);
        CBoard board;
        QVERIFY(QTest::qWaitForWindowExposed(&board.table));
        board.settle();
        board.table.updateTable();  // the first look at the shown rows repaints them all
        board.settle();
        CPaintLog log(board.nameColumn());

        for (int row : replaced)
            board.model.updateData(quote(codeOf(row), QStringLiteral("新%1").arg(row), row * 0.5));
        if (addRow)
            board.model.addData(quote(QStringLiteral("999999"), QStringLiteral("末"), 1.0));
        board.table.updateTable();
        board.settle();

        if (repainted.isEmpty())
            QCOMPARE(log.paints, 0);
        for (int row : repainted)
            QVERIFY2(log.painted.contains(board.rowCentre(row)), qPrintable(QString::number(row)));
        for (int row : untouched)
            QVERIFY2(!log.painted.contains(board.rowCentre(row)), qPrintable(QString::number(row)));
    }

    // The pixels on screen after partial repaints are those of a full paint:
    // the band covers the row's split lines and selection edges.
    void screenMatchesAFullPaint()
    {
        CBoard board;
        board.table.getPanel()->setSelectedRow(4);
        QVERIFY(QTest::qWaitForWindowExposed(&board.table));
        board.settle();
        for (int round = 0; round < 3; ++round) {
            for (int row : {2, 4, 5, 9})
                board.model.updateData(quote(codeOf(row), QStringLiteral("第%1轮%2").arg(round).arg(row), -row * 1.5));
            board.table.updateTable();
            board.settle();
        }
        QVERIFY(!onScreen(&board.table).isNull());
        QCOMPARE(onScreen(&board.table), fullPaint(&board.table));
    }

    // A row that shows another record after a paint between two looks (an
    // expose, a scroll) is repainted even when its old record came back.
    void recordBackAfterAPaintInBetween()
    {
        CBoard board;
        QVERIFY(QTest::qWaitForWindowExposed(&board.table));
        board.settle();
        board.table.updateTable();
        board.settle();
        const UW::IBaseHpfTableModel::DataPtr before = board.model.getData(3);
        board.model.updateData(quote(codeOf(3), QStringLiteral("临时"), -9.0));
        board.table.getPanel()->getColumn(COL_NAME)->repaint();
        board.model.updateData(before);
        board.table.updateTable();
        board.settle();
        QCOMPARE(onScreen(&board.table), fullPaint(&board.table));
    }
};

VANTREL_TEST_MAIN(tst_CBaseHighPerformanceTableRepaint)
#include "tst_CBaseHighPerformanceTableRepaint.moc"
