/*
 * Checks that the totals row of a high-performance table stays in step with the table above it. A
 * small frame class joins header, panel and totals row, and the tests change it through its column
 * calls or a scroll event. Column state is then read back from panel and totals row as text lists,
 * one entry per display index, and compared; scrolling is checked through the offset the totals
 * row reports.
 */
#include <QtTest>

#include "CBaseHpfTablePanel.h"
#include "CBaseTableCellPainter.h"
#include "CHpfTableStatWidget.h"
#include "CStatRowTableT.h"
#include "IBaseTablePanelColumn.h"
#include "ThemeFixtures.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// The shared table operations over the high-performance totals row, as the
// high-performance table will use them.
class CHpfFrame : public CStatRowTableT<CHpfTableStatWidget>
{
public:
    explicit CHpfFrame(QWidget* parent) : CStatRowTableT<CHpfTableStatWidget>(71, parent)
    {
        // Both parts get the header of the frame, so it has to exist by now, and both have the
        // frame as parent, which deletes them.
        m_pPanel = new CBaseHpfTablePanel(m_nTableID, m_pHeader, this);
        m_pStatWidget = new CHpfTableStatWidget(m_nTableID, m_pHeader, this);
        // ORed onto m_flag so that the flags already set stay on.
        setFlag(m_flag | BTF_STAT_ROW);
    }
    using CStatRowTableT<CHpfTableStatWidget>::handleEvent;
    using CStatRowTableT<CHpfTableStatWidget>::m_pHScrollBar;
};

QStringList columnsOf(IBaseTablePanel* panel, int count)
{
    QStringList out;
    for (int i = 0; i < count; ++i) {
        // Read by display index and not by id, so a different column order gives a different list
        // even when each column's own state is the same.
        const IBaseTablePanelColumn* c = panel->getColumn_byIndex(i);
        out << (c ? QStringLiteral("%1:%2:%3:%4")
                        .arg(c->columnID())
                        .arg(c->columnVisible())
                        .arg(c->columnLocked())
                        .arg(c->columnWidth())
                  : QStringLiteral("none"));
    }
    return out;
}

} // namespace

class TestStatRowTableT : public QObject
{
    Q_OBJECT

private slots:
    void hpfTotalsRowFollowsTheColumns_data()
    {
        QTest::addColumn<QString>("change");
        for (const char* c : {"add", "remove", "move", "hide", "lock", "width"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void hpfTotalsRowFollowsTheColumns()
    {
        QFETCH(QString, change);
        VantrelTest::ThemeReset theme;
        QWidget host;
        host.resize(500, 300);
        CHpfFrame frame(&host);
        frame.setGeometry(0, 0, 500, 300);
        for (int i = 0; i < 4; ++i)
            frame.addColumn();
        if (change == QLatin1String("add"))
            frame.addColumn();
        else if (change == QLatin1String("remove"))
            frame.removeColumn(1);
        else if (change == QLatin1String("move"))
            frame.moveColumn(3, 0);
        else if (change == QLatin1String("hide"))
            frame.setColumnVisible(2, false);
        else if (change == QLatin1String("lock"))
            frame.setColumnLocked(2, true);
        else
            frame.setColumnWidth(1, 150);
        QCOMPARE(columnsOf(frame.getStatWidget(), frame.columnCount()),
                 columnsOf(frame.getPanel(), frame.columnCount()));
    }

    void hpfTotalsRowScrollsWithTheHeader()
    {
        VantrelTest::ThemeReset theme;
        QWidget host;
        host.resize(300, 300);
        CHpfFrame frame(&host);
        frame.setGeometry(0, 0, 300, 300);
        // Six columns of 150 px make 900 px in a 300 px frame, which forces the horizontal bar to
        // appear.
        for (int i = 0; i < 6; ++i)
            frame.setColumnWidth(frame.addColumn(), 150);
        host.show();
        frame.updateUi();
        QVERIFY(frame.m_pHScrollBar->isVisible());
        frame.m_pHScrollBar->setValue(25);
        frame.handleEvent(EVT_SCROLL_BAR_VALUE_CHANGED, 0, 25, QString(), nullptr);
        QCOMPARE(frame.getStatWidget()->horizontalPosition(), 25);
        QCOMPARE(frame.getStatWidget()->verticalPosition(), 0);
        // QRect::bottom() is y + height - 1, so staying below height() means that the row's last
        // pixel line is still inside the frame.
        QVERIFY(frame.getStatWidget()->geometry().bottom() < frame.height());
    }
};

VANTREL_TEST_MAIN(TestStatRowTableT)
#include "tst_CStatRowTableT.moc"
