/*
 * Checks what a column delegate inherits when it implements only text and painting: the default
 * answers, copying, and events that climb through a chain of parent deliverers. A minimal subclass
 * stands in for a concrete delegate, and recording deliverers take the places of column, panel and
 * table.
 */
#include <QMouseEvent>
#include <QPainter>

#include <cfloat>
#include <climits>

#include "CBaseTableColumnWidgetDelegate.h"
#include "CRecordingDeliverer.h"
#include "EventTypes.h"
#include "VantrelTest.h"

using UW::CBaseTableColumnWidgetDelegate;
using VantrelTest::CRecordingDeliverer;

namespace {

// The least a concrete delegate implements.
class CMinimalDelegate : public CBaseTableColumnWidgetDelegate
{
public:
    using CBaseTableColumnWidgetDelegate::CBaseTableColumnWidgetDelegate;

    // The prefix makes the result recognisable, so the test can see that the default filter text
    // is obtained through this override.
    QString getText(const QString& key) override { return QStringLiteral("text of ") + key; }
    void handlePaint(const QString&, QRect, QPainter*, bool) override { ++paints; }
    // The column id travels as the first number of the event, which the recorder reports as `id`.
    void requestUpdate() { deliverEvent(UW::EVT_DELEGATE_UPDATE, m_nColumnID, 0, QString(), nullptr); }

    int paints = 0;
};

} // namespace

class TestBaseTableColumnWidgetDelegate : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        CMinimalDelegate delegate(4, nullptr);
        const QString key = QStringLiteral("600000");
        QString tipKey = key;
        QCOMPARE(delegate.columnID(), 4);
        QCOMPARE(delegate.getFilterText(key), QStringLiteral("text of 600000"));
        // Without a number of its own a row reports the largest value of the type, so it compares
        // above ordinary numbers.
        QCOMPARE(delegate.getInt(key), INT_MAX);
        QCOMPARE(delegate.getDouble(key), DBL_MAX);
        QVERIFY(delegate.getStringList(key).isEmpty());
        QCOMPARE(delegate.getAdjustedWidth(), 0);
        QCOMPARE(delegate.minimumSizeHint(), QSize(0, 0));
        QVERIFY(!delegate.isShowTip(tipKey));
        QVERIFY(delegate.getTipText(tipKey).isEmpty());
        QVERIFY(delegate.itemVisible(key));
        QVERIFY(!delegate.isInfluenceSort());
        QVERIFY(!delegate.boldFont());

        // The mouse calls are no-ops that send nothing.
        CRecordingDeliverer column;
        delegate.setParent(&column);
        // One press event serves the move, press, release and double click calls alike, since only
        // the absence of sent events is checked.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(3, 3), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QEvent leave(QEvent::Leave);
        delegate.handleMouseMove(key, QRect(0, 0, 80, 24), &press);
        delegate.handlePress(key, QRect(0, 0, 80, 24), &press);
        delegate.handleRelease(key, QRect(0, 0, 80, 24), &press);
        delegate.handleDoubleClick(key, QRect(0, 0, 80, 24), &press);
        delegate.handleLeaveEvent(&leave);
        QVERIFY(column.events().isEmpty());
    }

    void copyKeepsIdBoldAndParent()
    {
        CRecordingDeliverer column;
        CMinimalDelegate delegate(7, &column);
        delegate.setBoldFont(true);
        CMinimalDelegate copy(delegate);
        QCOMPARE(copy.columnID(), 7);
        QVERIFY(copy.boldFont());
        QCOMPARE(copy.parentDeliverer(), &column);
        // Starts with another id and no parent, so both checks below fail unless the assignment
        // replaces them.
        CMinimalDelegate assigned(1, nullptr);
        assigned = delegate;
        QCOMPARE(assigned.columnID(), 7);
        QCOMPARE(assigned.parentDeliverer(), &column);
    }

    void updateClimbsWithTheColumnId()
    {
        // Column, panel, table: the request climbs until someone takes it.
        CRecordingDeliverer table;
        CRecordingDeliverer panel(&table);
        CRecordingDeliverer column(&panel);
        CMinimalDelegate delegate(3, &column);
        delegate.requestUpdate();
        QCOMPARE(table.count(UW::EVT_DELEGATE_UPDATE), 1);
        QCOMPARE(table.last(UW::EVT_DELEGATE_UPDATE).id, 3);
        // From here on the panel claims the event. It still records it, which brings its count to
        // 2, but the climb ends there and the table stays at 1.
        panel.setAnswer(UW::EVT_DELEGATE_UPDATE, true);
        delegate.requestUpdate();
        QCOMPARE(panel.count(UW::EVT_DELEGATE_UPDATE), 2);
        QCOMPARE(table.count(UW::EVT_DELEGATE_UPDATE), 1);
    }
};

VANTREL_TEST_MAIN(TestBaseTableColumnWidgetDelegate)
#include "tst_CBaseTableColumnWidgetDelegate.moc"
