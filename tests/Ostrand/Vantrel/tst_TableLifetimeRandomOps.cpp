/*
 * Drives three kinds of table widget through thousands of seeded random operations and checks
 * after each one that no delegate is held past its life. The test function makes one run object
 * per data row, then alternates its step(), which performs one operation and describes it, with
 * its check(), which returns an empty string or the fault. Delegates made for the runs register
 * themselves in a shared live set, so a stale pointer shows up as an address missing from that
 * set. Pressing a column or clicking a cell widget leads back into step() through fromHandler(),
 * so tables are also changed while their own event handling is on the stack. The operations come
 * from a single generator per run, so the order and number of draws decide what a seed does.
 */
#include <QPointer>
#include <QPushButton>
#include <QSet>
#include <QtTest>

#include <functional>
#include <memory>
#include <random>

#include "CBaseHighPerformanceTable.h"
#include "CBaseHpfTablePanel.h"
#include "CBaseNormalTable.h"
#include "CBaseNormalTablePanel.h"
#include "CBaseTableColumnVHeaderDelegate.h"
#include "CHpfTreeTable.h"
#include "EAlign.h"
#include "HpfTableTestRows.h"
#include "IBaseTablePanelColumn.h"
#include "TreeTestRows.h"
#include "VantrelTest.h"

using namespace UW;

namespace {

// Long random runs of what a host does to a table's delegates, columns,
// rows and cell widgets, some of it from inside a delegate's or a cell
// widget's own click handler. After every step the tables' own checks hold
// and every delegate a column or the row model holds is still alive; the
// AddressSanitizer build reports any use of one that is gone.
class CRun
{
public:
    // The mt19937 sequence is fixed by the C++ standard but uniform_int_distribution is not, so a
    // seed repeats the same run with the same standard library and may differ with another.
    explicit CRun(unsigned seed) : m_random(seed) {}
    virtual ~CRun() = default;

    // One random step; what it did, for the failure message.
    virtual QString step(bool inHandler) = 0;
    // Empty when everything holds, else what does not.
    virtual QString check() = 0;

    // Gives 0 to below - 1. For zero or less it answers 0 without drawing, so such a call does not
    // advance the generator.
    int pick(int below) { return below > 0 ? std::uniform_int_distribution<int>(0, below - 1)(m_random) : 0; }
    // Compares addresses and never dereferences d, so it may be asked about a pointer whose object
    // is gone. Null counts as live because a column without a delegate is a valid state. Delegates
    // other than CProbeDelegate are not registered in m_live and would be reported as dead.
    bool isLive(const CBaseTableColumnWidgetDelegate* d) const { return !d || m_live.contains(d); }

    // The values index m_handlerRuns, so a further handler kind needs a larger array there too.
    enum Handler
    {
        DelegateHandler,
        WidgetHandler,
    };

    // A click handler runs one more step, never a nested one.
    void fromHandler(Handler handler)
    {
        // The flag is set before step() runs and cleared after it, so a handler that fires during
        // that inner step returns here instead of recursing.
        if (m_bInHandler)
            return;
        m_bInHandler = true;
        // The inner step's description is stored because the handler has no caller to return it
        // to. The outer press or click step collects it with takeHandlerSteps().
        m_handlerSteps << step(true);
        ++m_handlerRuns[handler];
        m_bInHandler = false;
    }
    int handlerRuns(Handler handler) const { return m_handlerRuns[handler]; }
    QString takeHandlerSteps()
    {
        // Joins and then empties the list, so a failure message shows the handler steps of its own
        // press and not those of earlier ones.
        const QString steps = m_handlerSteps.join(QStringLiteral(", "));
        m_handlerSteps.clear();
        return steps;
    }

    // Belongs to the base class, so it is still there while the derived runs destroy their tables
    // and the delegates in them remove themselves.
    QSet<const void*> m_live;  // delegates made and not yet deleted

protected:
    // Hands a delegate to a column as a host can: through the table, the
    // body or the column widget. One no column took stays the caller's.
    QString giveDelegate(IBaseTable* table, int path, int columnID, CBaseTableColumnWidgetDelegate* d)
    {
        // Looked up before the hand-over, because the answer decides below who owns d. The ID may
        // name no column: the randomColumn() helpers answer 0 when a table has none left.
        IBaseTablePanelColumn* column = table->getPanel()->getColumn(columnID);
        switch (path) {
        case 0: table->setColumnDelegate(columnID, d); break;
        case 1: table->getPanel()->setColumnDelegate(columnID, d); break;
        default:
            if (column)
                column->setWidgetDelegate(d);
            break;
        }
        // With no column to take it, d would leak, so it is deleted here. For a removal d is null
        // and the delete does nothing.
        if (!column)
            delete d;
        // Indexed by path, so the order must match the switch above and path must lie in 0 to 2,
        // which pick(3) guarantees.
        static const char* const paths[] = {"table", "panel", "column"};
        return QString::fromLatin1(paths[path]);
    }

    // Set, remove, release, set again or replace twice in one turn.
    QString delegateStep(IBaseTable* table, int columnID, const std::function<CBaseTableColumnWidgetDelegate*()>& make)
    {
        const int path = pick(3);
        IBaseTablePanelColumn* column = table->getPanel()->getColumn(columnID);
        // Read before anything is set, so that the "set again" case below still knows the delegate
        // which its first call replaces.
        CBaseTableColumnWidgetDelegate* held = column ? column->getWidgetDelegate() : nullptr;
        const QString where = QStringLiteral(" on column %1 through the ").arg(columnID);
        switch (pick(5)) {
        case 0: return QStringLiteral("delegate set") + where + giveDelegate(table, path, columnID, make());
        case 1: return QStringLiteral("delegate removed") + where + giveDelegate(table, path, columnID, nullptr);
        case 2:
            if (column)
                column->releaseWidgetDelegate();
            return QStringLiteral("delegate released") + where + QStringLiteral("column");
        // If the column holds D1, this gives it a new D2 and then D1 again, with no event delivery
        // in between. The column is thus asked to take back a delegate it has just let go. If it
        // held none, D2 simply stays.
        case 3: {
            const QString through = giveDelegate(table, path, columnID, make());
            if (held)
                giveDelegate(table, path, columnID, held);
            return QStringLiteral("delegate set again") + where + through;
        }
        // The first new delegate is replaced before posted events are delivered, so it is let go
        // in the same turn in which it arrived.
        default:
            giveDelegate(table, path, columnID, make());
            return QStringLiteral("delegate replaced twice") + where + giveDelegate(table, path, columnID, make());
        }
    }

    // Delivers the posted events in place and returns, without entering a loop that waits for
    // more, so a step stays synchronous.
    static QString eventLoop()
    {
        QCoreApplication::sendPostedEvents();
        return QStringLiteral("event loop");
    }

    // A template because the row models here share no base that this code relies on; it needs just
    // a const checkInvariants(QString*). The text is prefixed so a model fault can be told from a
    // column fault.
    template <class Model>
    static QString modelBroken(const Model& model)
    {
        QString why;
        return model.checkInvariants(&why) ? QString() : QStringLiteral("model: ") + why;
    }

    // A press on the first row of a column, which its delegate handles.
    static void pressColumn(IBaseTablePanelColumn* column)
    {
        if (!column)
            return;
        // Aims at the middle of the column, but at x = 1 or more so that a very narrow column
        // still gets a valid position. An item height of 24 gives y = 13, inside the first row.
        const QPoint at(qMax(column->width() / 2, 1), column->itemHeight() / 2 + 1);
        QTest::mousePress(column, Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseRelease(column, Qt::LeftButton, Qt::NoModifier, at);
    }

    std::mt19937 m_random;

private:
    bool m_bInHandler = false;
    QStringList m_handlerSteps;
    int m_handlerRuns[2] = {0, 0};
};

// Answers the row key as its text (the row model sorts by it) and runs a
// step from its press handler.
class CProbeDelegate : public CBaseTableColumnWidgetDelegate
{
public:
    // Registers on construction and unregisters on destruction, so the run must outlive the
    // delegate. The address stored here has to equal the one seen through a base pointer in
    // isLive(), which holds while the delegate class is the sole base.
    CProbeDelegate(int columnID, CRun* run) : CBaseTableColumnWidgetDelegate(columnID, nullptr), m_run(run)
    {
        m_run->m_live.insert(this);
    }
    ~CProbeDelegate() override { m_run->m_live.remove(this); }

    QString getText(const QString& key) override { return key; }
    void handlePaint(const QString&, QRect, QPainter*, bool) override {}
    // Calls back into the run while the column is still dispatching the press, so the inner step
    // may replace or release this very delegate.
    void handlePress(const QString&, QRect, QMouseEvent*) override { m_run->fromHandler(CRun::DelegateHandler); }

private:
    CRun* m_run;
};

// Runs the table that stores its own rows and can carry widgets in its cells. It adds to the
// delegate operations the ownership of those widgets, which passes between table and host.
class CNormalRun : public CRun
{
public:
    explicit CNormalRun(unsigned seed) : CRun(seed)
    {
        m_table->resize(500, 300);
        m_table->setColumnCount(3);
        m_table->show();
    }
    ~CNormalRun() override
    {
        // The table goes first, so that it can drop its widgets. Then the deferred deletions are
        // requested by type, which clears the QPointers of widgets that were waiting for them.
        // What is still non-null after both has no other owner and is deleted by hand.
        m_table.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // What is left was handed back to the host.
        for (const QPointer<QWidget>& widget : qAsConst(m_widgets)) {
            if (widget)
                delete widget.data();
        }
    }

    QString step(bool inHandler) override
    {
        CBaseNormalTable* t = m_table.get();
        // Column and row are drawn whether or not the chosen operation uses them. Moving these
        // draws into the cases would change what each seed does.
        const int columnID = randomColumn();
        const int rowID = randomRow();
        // Inside a handler the draw covers 0 to 13, otherwise 0 to 18. An operation permitted in
        // handlers must therefore be numbered below 14, and both limits move when cases are added.
        // Operations with two labels come up twice as often.
        switch (pick(inHandler ? 14 : 19)) {
        case 0:
        case 1:
            return delegateStep(t, columnID, [this] { return new CProbeDelegate(0, this); });
        case 2:
            // Grows by one up to six columns; at six the same count is set again.
            t->setColumnCount(qMin(t->columnCount() + 1, 6));
            return QStringLiteral("column added");
        case 3:
            t->removeColumn(columnID);
            return QStringLiteral("column %1 removed").arg(columnID);
        case 4:
            // Clears on one draw in four, so that columns live long enough to gather delegates and
            // widgets, and then starts again with three.
            if (pick(4) == 0) {
                t->clearColumns();
                t->setColumnCount(3);
            }
            return QStringLiteral("columns cleared");
        case 5:
        case 6:
            for (int n = pick(3) + 1; n > 0; --n)
                t->appendRow();
            return QStringLiteral("rows added");
        case 7:
            t->removeRow(rowID);
            return QStringLiteral("row %1 removed").arg(rowID);
        case 8:
            if (pick(4) == 0)
                t->clear();
            return QStringLiteral("rows cleared");
        case 9:
        case 10:
            return placeWidget(rowID, columnID);
        case 11:
            return moveWidget(rowID, columnID);
        case 12: {
            const bool deleteOld = pick(2) == 0;
            // A null widget empties the cell. When deleteOld is false the old widget is handed
            // back, and m_widgets still tracks it for later clicks, host deletion or the final
            // cleanup.
            t->setItemWidget(rowID, columnID, nullptr, AL_CENTER, deleteOld);
            return QStringLiteral("widget of %1/%2 released (delete %3)").arg(rowID).arg(columnID).arg(deleteOld);
        }
        case 13:
            // The member starts as true, so the first toggle passes false to the table.
            m_bAutoDelete = !m_bAutoDelete;
            t->setAutoDeleteWidget(m_bAutoDelete);
            return QStringLiteral("auto-delete %1").arg(m_bAutoDelete);
        // Not from inside a handler: a host deleting what is running, or
        // turning the event loop under it, is the host's own fault.
        case 14:
            return hostDeletesWidget();
        case 15:
        case 16:
            pressColumn(t->getPanel()->getColumn(columnID));
            // The press has completed by now, so the brackets list what its handler did, or stay
            // empty if no handler ran a step.
            return QStringLiteral("pressed column %1 [%2]").arg(columnID).arg(takeHandlerSteps());
        case 17:
            return clickWidget();
        default:
            return eventLoop();
        }
    }

    QString check() override
    {
        CBaseNormalTablePanel* panel = m_table->getPanel();
        if (!panel->checkConsistency())
            return QStringLiteral("panel inconsistent");
        // Walks positions and turns each into an ID, since removals mean that the IDs need not run
        // from 0 without gaps.
        for (int i = 0; i < m_table->columnCount(); ++i) {
            const IBaseTablePanelColumn* column = panel->getColumn(m_table->columnID(i));
            if (column && !isLive(column->getWidgetDelegate()))
                return QStringLiteral("column %1 holds a deleted delegate").arg(m_table->columnID(i));
        }
        return QString();
    }

private:
    int randomColumn() { return m_table->columnCount() ? m_table->columnID(pick(m_table->columnCount())) : 0; }
    int randomRow() { return m_table->rowCount() ? m_table->rowID(pick(m_table->rowCount())) : 0; }

    QString placeWidget(int rowID, int columnID)
    {
        auto* button = new QPushButton(QStringLiteral("x"));
        QObject::connect(button, &QPushButton::clicked, [this] { fromHandler(WidgetHandler); });
        // Tracked before the table sees it. Whoever deletes the button later, the QPointer turns
        // null by itself.
        m_widgets.append(button);
        m_table->setItemWidget(rowID, columnID, button, AL_CENTER, pick(2) == 0);
        // A cell that took no widget leaves it to the host.
        if (!button->parent())
            delete button;
        return QStringLiteral("widget put into %1/%2").arg(rowID).arg(columnID);
    }

    QString moveWidget(int rowID, int columnID)
    {
        // Source and target are drawn independently, so they can be the same cell, and the target
        // may already hold another widget that the move displaces.
        const int fromRow = randomRow();
        const int fromColumn = randomColumn();
        QWidget* widget = m_table->itemWidget(fromRow, fromColumn);
        if (!widget)
            return QStringLiteral("no widget to move");
        m_table->setItemWidget(rowID, columnID, widget, AL_CENTER, pick(2) == 0);
        return QStringLiteral("widget moved %1/%2 -> %3/%4").arg(fromRow).arg(fromColumn).arg(rowID).arg(columnID);
    }

    QWidget* randomWidget()
    {
        // Collects the surviving widgets anew on each call, because the table, the host or a
        // handler may have deleted some since the last one.
        QList<QWidget*> alive;
        for (const QPointer<QWidget>& widget : qAsConst(m_widgets)) {
            if (widget)
                alive << widget;
        }
        return alive.isEmpty() ? nullptr : alive.at(pick(alive.size()));
    }

    QString hostDeletesWidget()
    {
        QWidget* widget = randomWidget();
        if (widget)
            delete widget;
        return QStringLiteral("host deleted a widget");
    }

    QString clickWidget()
    {
        QWidget* widget = randomWidget();
        // A widget without a parent is not in a table at the moment, so it is not clicked. The
        // click runs the connected lambda synchronously, so the steps are complete when the text
        // below is built.
        if (widget && widget->parent())
            QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
        return QStringLiteral("clicked a widget [%1]").arg(takeHandlerSteps());
    }

    std::unique_ptr<CBaseNormalTable> m_table = std::make_unique<CBaseNormalTable>(201);
    QList<QPointer<QWidget>> m_widgets;  // every cell widget made
    bool m_bAutoDelete = true;
};

// The quote model with its own check under its lock.
class CCheckedModel : public HpfTableTest::CQuoteModel
{
public:
    bool checkInvariants(QString* why) const
    {
        // The shared lock is held for the whole check, so the rows cannot change under it. The
        // mutex is not recursive: a caller that already holds it exclusively would deadlock here.
        boost::shared_lock<boost::shared_mutex> lock(m_dataMutex);
        return _checkInvariants(why, false);
    }
};

// Runs the table whose rows live in a separate model. The model also reads the columns' delegates,
// for instance as it sorts, so both sides have to agree on which delegate is current.
class CHpfRun : public CRun
{
public:
    explicit CHpfRun(unsigned seed) : CRun(seed)
    {
        m_table->resize(500, 300);
        m_table->setDataModel(&m_model);
        m_table->show();
    }
    ~CHpfRun() override
    {
        // Detaches the model while both objects still exist, then destroys the table. m_model is
        // also declared before m_table, so it is destroyed after it in any case.
        m_table->setDataModel(nullptr);
        m_table.reset();
    }

    QString step(bool inHandler) override
    {
        CBaseHighPerformanceTable* t = m_table.get();
        const int columnID = randomColumn();
        // Values 0 to 9 may run inside a handler; 10 to 13, the presses and the event delivery,
        // may not.
        switch (pick(inHandler ? 10 : 14)) {
        case 0:
        case 1:
        case 2:
            return delegateStep(t, columnID, [this, columnID] { return new CProbeDelegate(columnID, this); });
        case 3:
            t->setColumnCount(qMin(t->columnCount() + 1, int(HpfTableTest::COLUMN_COUNT)));
            return QStringLiteral("column added");
        case 4:
            t->removeColumn(columnID);
            return QStringLiteral("column %1 removed").arg(columnID);
        case 5:
            if (pick(4) == 0) {
                t->clearColumns();
                t->setColumnCount(HpfTableTest::COLUMN_COUNT);
            }
            return QStringLiteral("columns cleared");
        case 6:
        case 7:
            for (int n = pick(3) + 1; n > 0; --n) {
                // Thirty possible codes, C0 to C29, keep collisions frequent: adding often meets a
                // code already present, and removing often finds one. The change value runs from
                // 0.0 to 9.9.
                const QString code = QStringLiteral("C%1").arg(pick(30));
                m_model.addData(HpfTableTest::quote(code, code, pick(100) / 10.0));
            }
            t->updateTable();
            return QStringLiteral("rows added");
        case 8:
            m_model.removeDataByKey(QStringLiteral("C%1").arg(pick(30)));
            // Emptying the whole model happens on one draw in eight, so rows usually have time to
            // accumulate.
            if (pick(8) == 0)
                m_model.clear();
            t->updateTable();
            return QStringLiteral("rows removed");
        case 9:
            return sortAndFilter(columnID);
        case 10:
        case 11:
            pressColumn(t->getPanel()->getColumn(columnID));
            return QStringLiteral("pressed column %1 [%2]").arg(columnID).arg(takeHandlerSteps());
        default:
            return eventLoop();
        }
    }

    QString check() override
    {
        if (const QString broken = modelBroken(m_model); !broken.isEmpty())
            return broken;
        IBaseTablePanel* panel = m_table->getPanel();
        // Goes through every possible ID, including columns now removed. For those held is null,
        // so the model must read null as well.
        for (int id = 0; id < HpfTableTest::COLUMN_COUNT; ++id) {
            const IBaseTablePanelColumn* column = panel->getColumn(id);
            CBaseTableColumnWidgetDelegate* held = column ? column->getWidgetDelegate() : nullptr;
            CBaseTableColumnWidgetDelegate* read = m_model.columnDelegate(id);
            // Liveness comes first, since a deleted delegate is the graver finding even when both
            // sides still agree on it.
            if (!isLive(held) || !isLive(read))
                return QStringLiteral("column %1: a deleted delegate is held").arg(id);
            // The model reads the column's delegate or none, never another.
            if (read && read != held)
                return QStringLiteral("column %1: the model reads a delegate the column let go").arg(id);
        }
        // The model calls the delegates it holds.
        sortAndFilter(randomColumn());
        return QString();
    }

private:
    int randomColumn() { return m_table->columnCount() ? m_table->columnID(pick(m_table->columnCount())) : 0; }

    QString sortAndFilter(int columnID)
    {
        // Sorts in either direction, filters on one random code and clears the filter at once, so
        // the next step again starts from unfiltered rows.
        m_model.sortByColumnID(columnID, pick(2));
        QSet<QString> values{QStringLiteral("C%1").arg(pick(30))};
        auto filter = qMakePair(FT_EQUAL, values);
        m_model.filterColumn(columnID, filter);
        m_model.clearFilter();
        m_table->updateTable();
        return QStringLiteral("sorted and filtered on %1").arg(columnID);
    }

    CCheckedModel m_model;
    std::unique_ptr<CBaseHighPerformanceTable> m_table = std::make_unique<CBaseHighPerformanceTable>(202);
};

// A ── A1 ── A1a
//   └─ A2
// B ── B1
class CTreeRun : public CRun
{
public:
    explicit CTreeRun(unsigned seed) : CRun(seed)
    {
        // The order fixes the indices used below: A is 0, A1 is 1, A1a is 2, A2 is 3, B is 4 and
        // B1 is 5. feed() also relies on 0 and 4 being the roots.
        for (const char* key : {"A", "A1", "A1a", "A2", "B", "B1"})
            m_nodes << TreeTest::node(QLatin1String(key));
        m_nodes[0]->appendChild(m_nodes[1]);
        m_nodes[1]->appendChild(m_nodes[2]);
        m_nodes[0]->appendChild(m_nodes[3]);
        m_nodes[4]->appendChild(m_nodes[5]);
        m_table->resize(400, 300);
        m_table->setDataModel(&m_model, 0);
        feed();
        m_table->show();
    }
    ~CTreeRun() override
    {
        m_table.reset();
        TreeTest::releaseNodes();
    }

    QString step(bool inHandler) override
    {
        CHpfTreeTable* t = m_table.get();
        const TreeTest::NodePtr& node = m_nodes.at(pick(m_nodes.size()));
        const QString key = node->getKey();
        // Values 0 to 7 may run inside a handler; 8 to 10 are kept for the outer level.
        switch (pick(inHandler ? 8 : 11)) {
        case 0:
        case 1:
            // Offers the tree's own header delegate half of the time and a probe otherwise, so the
            // column moves between a delegate the tree table knows and one it does not.
            return delegateStep(t, 0, [this]() -> CBaseTableColumnWidgetDelegate* {
                if (pick(2) == 0)
                    return new CBaseTableColumnVHeaderDelegate();
                return new CProbeDelegate(0, this);
            });
        case 2:
            t->setVHeader(pick(2));
            return QStringLiteral("tree-name delegate set");
        case 3:
            t->foldItem(key);
            return QStringLiteral("folded ") + key;
        case 4:
            t->expandItem(key);
            return QStringLiteral("expanded ") + key;
        case 5:
            t->updateVHeader(node);
            return QStringLiteral("statuses of ") + key;
        case 6:
            t->clear();
            // The nodes outlive the clear because m_nodes holds them, so the same tree can be fed
            // again.
            feed();
            return QStringLiteral("cleared and fed");
        case 7:
            t->updateTable();
            return QStringLiteral("updated");
        case 8:
        case 9:
            pressColumn(t->getPanel()->getColumn(0));
            return QStringLiteral("pressed the tree column [%1]").arg(takeHandlerSteps());
        default:
            return eventLoop();
        }
    }

    QString check() override
    {
        if (const QString broken = modelBroken(m_model); !broken.isEmpty())
            return broken;
        const IBaseTablePanelColumn* column = m_table->getPanel()->getColumn(0);
        const CBaseTableColumnWidgetDelegate* held = column ? column->getWidgetDelegate() : nullptr;
        const CBaseTableColumnVHeaderDelegate* vHeader = m_table->vHeader();
        // The table's header delegate must be null or the one its column holds. isLive() would not
        // serve here, as header delegates never enter m_live.
        if (vHeader && vHeader != held)
            return QStringLiteral("the tree table holds a delegate its column let go");
        return QString();
    }

private:
    void feed()
    {
        // Updates the header status of all six nodes, then hands over just the two roots; the
        // children hang from them through appendChild().
        for (const TreeTest::NodePtr& n : qAsConst(m_nodes))
            m_table->updateVHeader(n);
        m_table->updateDatas({m_nodes[0], m_nodes[4]}, true);
    }

    QVector<TreeTest::NodePtr> m_nodes;
    TreeTest::CTreeModel m_model;
    std::unique_ptr<CHpfTreeTable> m_table = std::make_unique<CHpfTreeTable>(203);
};

enum class Kind
{
    Normal,
    HighPerformance,
    Tree,
};

// The default label covers the tree, so control cannot run off the end without a return value.
std::unique_ptr<CRun> makeRun(Kind kind, unsigned seed)
{
    switch (kind) {
    case Kind::Normal: return std::make_unique<CNormalRun>(seed);
    case Kind::HighPerformance: return std::make_unique<CHpfRun>(seed);
    default: return std::make_unique<CTreeRun>(seed);
    }
}

} // namespace

// addColumn<Kind>() and QFETCH need the enum as a metatype. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace and before its first use.
Q_DECLARE_METATYPE(Kind)

class tst_TableLifetimeRandomOps : public QObject
{
    Q_OBJECT

private slots:
    void randomOperations_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<unsigned>("seed");
        QTest::addColumn<int>("steps");
        // Three seeds for three kinds give nine rows. The u suffix makes seed unsigned, which must
        // match both the column type and the %u in the names.
        for (unsigned seed : {1u, 7u, 2026u}) {
            QTest::addRow("normal table, seed %u", seed) << Kind::Normal << seed << 3000;
            QTest::addRow("high-performance table, seed %u", seed) << Kind::HighPerformance << seed << 3000;
            QTest::addRow("tree table, seed %u", seed) << Kind::Tree << seed << 2000;
        }
    }

    void randomOperations()
    {
        QFETCH(Kind, kind);
        QFETCH(unsigned, seed);
        QFETCH(int, steps);
        std::unique_ptr<CRun> run = makeRun(kind, seed);
        for (int i = 0; i < steps; ++i) {
            // The description is kept until check() has run, so a failure names the operation that
            // came just before it. Stopping at the first fault matters, because later steps would
            // work on a broken table.
            const QString what = run->step(false);
            const QString broken = run->check();
            QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("step %1 (%2): %3").arg(i).arg(what, broken)));
        }
        // Steps ran from inside the handlers too.
        QVERIFY(run->handlerRuns(CRun::DelegateHandler) > 0);
        if (kind == Kind::Normal)
            QVERIFY(run->handlerRuns(CRun::WidgetHandler) > 0);
        // Tears the run down within the test function and then delivers what that left posted, so
        // trouble during destruction is tied to this data row.
        run.reset();
        QCoreApplication::sendPostedEvents();
    }
};

VANTREL_TEST_MAIN(tst_TableLifetimeRandomOps)
#include "tst_TableLifetimeRandomOps.moc"
