/*
 * Presents a tree inside a table by keeping the tree model, the node helper m_nodes and the
 * delegate of column 0 in step. setDataModel ties the three together for a new model, and
 * followTreeColumn keeps m_nodes on the right delegate when the column is given another one. Calls
 * that change nodes go to m_nodes and then refresh the table if asked to. Tips and expand clicks
 * arrive as events in handleEvent, which shows the tip or calls expandItem and foldItem.
 */
#include "CHpfTreeTable.h"

#include <QGuiApplication>
#include <QScreen>

#include "CBaseHpfTablePanel.h"
#include "CBaseTableColumnVHeaderDelegate.h"
#include "CBaseTableTipWidget.h"
#include "CHpfTreeTableModel.h"
#include "CLumaret.h"
#include "EventTypes.h"

namespace UW {

namespace {

const int kTreeColumn = 0;
const int kTreeColumnAdjustedWidth = 100;

} // namespace

CHpfTreeTable::CHpfTreeTable(int tableID, QWidget* parent)
    : CBaseHighPerformanceTable(tableID, parent, BTMF_ALL)
    , m_pVHeader(nullptr)
    , m_pTreeModel(nullptr)
    , m_pTipWidget(nullptr)
{
    resetStyleSheet();
    // Rows keep their tree order and the tree column stays first.
    CBaseHighPerformanceTable::setFlag(m_flag & ~EBaseTableFlags(BTF_SORT | BTF_FILTER_TIP_CLICK | BTF_FIRST_COLUMN_MOVE));
    m_pTipWidget = new CBaseTableTipWidget(this);
    // showTip starts the tip one pixel above the rectangle it is given, so the 2 extra pixels let
    // it overlap a rectangle of row height by one pixel at the top and one at the bottom.
    m_pTipWidget->setFixedHeight(lumaret()->getSize(QStringLiteral("siz_standard_table_item_height")) + 2);
    m_pTipWidget->hide();
    // Column 0 may be given another delegate, or none, behind the table's back.
    connect(m_pPanel, &IBaseTablePanel::columnDelegateChanged, this, &CHpfTreeTable::followTreeColumn);
}

CHpfTreeTable::~CHpfTreeTable() = default;

void CHpfTreeTable::setTreeModel(CHpfTreeTableModel* model)
{
    // The old delegate goes with the old columns.
    m_pVHeader = nullptr;
    // With no tree column recorded, followTreeColumn ignores every delegate change until
    // setVHeader records the new one.
    m_pTreeColumn = nullptr;
    m_nodes.setDelegate(nullptr);
    m_pTreeModel = model;
    m_nodes.setModel(model);
}

// The order matters. The old tree is detached before the base class swaps the model, so changes to
// the columns meanwhile cannot reach m_nodes. The new one is attached before setVHeader, which
// does nothing without a tree model, and sorting comes last. A null model stops after the
// detaching and leaves a table without a tree.
void CHpfTreeTable::setDataModel(CHpfTreeTableModel* model, int sortOrder)
{
    setTreeModel(nullptr);
    CBaseHighPerformanceTable::setDataModel(model);
    setTreeModel(model);
    if (!model)
        return;
    setVHeader(sortOrder);
    model->sortByColumnID(kTreeColumn, sortOrder);
}

// A tree model that arrives through the base type still gets the tree set-up, with sort order 0.
// Any other model, null included, leaves m_pTreeModel null, and the node calls that test it then
// do nothing.
void CHpfTreeTable::setDataModel(IBaseHpfTableModel* model)
{
    if (auto* tree = dynamic_cast<CHpfTreeTableModel*>(model)) {
        setDataModel(tree, 0);
        return;
    }
    setTreeModel(nullptr);
    CBaseHighPerformanceTable::setDataModel(model);
}

void CHpfTreeTable::setVHeader(int sortOrder)
{
    // Without a tree column no widget would own the delegate.
    IBaseTablePanelColumn* column = getPanel()->getColumn(kTreeColumn);
    if (!m_pTreeModel || !column)
        return;
    auto* delegate = new CBaseTableColumnVHeaderDelegate(this);
    // Must be recorded before setColumnDelegate: the change signal runs followTreeColumn, which
    // skips any column but this one, and m_pVHeader would otherwise stay null.
    m_pTreeColumn = column;
    setColumnDelegate(kTreeColumn, delegate);  // followTreeColumn takes it
    delegate->setSortOrder(sortOrder);
    setColumnLocked(kTreeColumn, true);
}

void CHpfTreeTable::followTreeColumn(IBaseTablePanelColumn* column)
{
    // The signal is not limited to column 0, so the column is compared by pointer; a null
    // m_pTreeColumn matches nothing.
    if (!column || column != m_pTreeColumn)
        return;
    // Another tree-name delegate (or ours set again) takes over; any other
    // leaves the tree without statuses rather than with a deleted delegate.
    m_pVHeader = dynamic_cast<CBaseTableColumnVHeaderDelegate*>(column->getWidgetDelegate());
    m_nodes.setDelegate(m_pVHeader);
}

void CHpfTreeTable::setVHeaderVisible(bool visible)
{
    // Lock and visibility change together, so the column is locked only while it is meant to be
    // shown.
    setColumnLocked(kTreeColumn, visible);
    setColumnVisible(kTreeColumn, visible);
}

void CHpfTreeTable::expandItem(QString key)
{
    // There is no refresh argument here as in showItem or hideItem; the table is updated only when
    // m_nodes returns true.
    if (m_nodes.expandItem(key))
        updateTable();
}

void CHpfTreeTable::foldItem(QString key)
{
    if (m_nodes.foldItem(key))
        updateTable();
}

// Passing false for refresh lets a caller batch its changes: hiding 50 items with false and one
// more with true updates the table once.
void CHpfTreeTable::showItem(QString key, bool refresh)
{
    if (!m_pTreeModel)
        return;
    m_nodes.showItem(key);
    if (refresh)
        updateTable();
}

void CHpfTreeTable::showItemNoRecursive(QString key, bool refresh)
{
    if (!m_pTreeModel)
        return;
    m_nodes.showItemNoRecursive(key);
    if (refresh)
        updateTable();
}

void CHpfTreeTable::hideItem(QString key, bool refresh)
{
    if (!m_pTreeModel)
        return;
    m_nodes.hideItem(key);
    if (refresh)
        updateTable();
}

void CHpfTreeTable::hideItemNoRecursive(QString key, bool refresh)
{
    if (!m_pTreeModel)
        return;
    m_nodes.hideItemNoRecursive(key);
    if (refresh)
        updateTable();
}

void CHpfTreeTable::updateData(NodePtr node, bool refresh)
{
    if (!node)
        return;
    // Unlike in updateDatas, the node is handed on even without a tree model; only the refresh
    // depends on one.
    m_nodes.updateData(node);
    if (refresh && m_pTreeModel)
        updateTable();
}

void CHpfTreeTable::updateDatas(const QVector<NodePtr>& nodes, bool refresh)
{
    if (!m_pTreeModel)
        return;
    m_nodes.updateDatas(nodes);
    if (refresh)
        updateTable();
}

void CHpfTreeTable::removeDataByKey(const QString& key, bool refresh)
{
    if (!m_pTreeModel)
        return;
    m_nodes.removeDataByKey(key);
    if (refresh)
        updateTable();
}

void CHpfTreeTable::removeDatasByKey(const QVector<QString>& keys, bool refresh)
{
    if (!m_pTreeModel)
        return;
    // The table is updated after the loop, so 200 keys cost one update instead of 200.
    for (const QString& key : keys)
        m_nodes.removeDataByKey(key);
    if (refresh)
        updateTable();
}

// The model and the delegate are cleared separately, each if present, and the table is updated in
// either case.
void CHpfTreeTable::clear()
{
    if (m_pTreeModel)
        m_pTreeModel->clear();
    if (m_pVHeader)
        m_pVHeader->clear();
    updateTable();
}

int CHpfTreeTable::getColumnAdjustedWidth(int columnId) const
{
    return columnId == kTreeColumn ? kTreeColumnAdjustedWidth : CBaseHighPerformanceTable::getColumnAdjustedWidth(columnId);
}

bool CHpfTreeTable::handleEvent(int type, int id, int value, QString text, void* data)
{
    if (type == EVT_VHEADER_TIP) {
        // For this event id is the show flag and data must point to a QRect; null data stands for
        // an empty rectangle.
        const QRect rect = data ? *static_cast<const QRect*>(data) : QRect();
        showTip(id != 0, text, *lumaret()->getFont(QStringLiteral("zv_fnt_vheader_text")), rect);
        return true;
    }
    if (type == EVT_VHEADER_EXPAND_CLICKED) {
        // id is the row's expanded mark at the press.
        const bool expand = id != 1;
        if (expand)
            expandItem(text);
        else
            foldItem(text);
        // Emitted after the tree has changed, so a slot finds the new state. It goes out even when
        // expandItem or foldItem had nothing to update.
        emit itemStatus(text, expand);
        return true;
    }
    return CBaseHighPerformanceTable::handleEvent(type, id, value, text, data);
}

// Keeps the tip inside the screen's width. With an area from 0 to 1920 and a tip 300 wide, x 1700
// would end at 2000, so it becomes 1620. The left edge is checked last and wins: a tip wider than
// the area starts at its left edge and runs over on the right.
int CHpfTreeTable::tipLeft(int x, int tipWidth, const QRect& available)
{
    const int right = available.x() + available.width();
    if (x + tipWidth > right)
        x = right - tipWidth;
    if (x < available.x())
        x = available.x();
    return x;
}

void CHpfTreeTable::showTip(bool show, const QString& text, const QFont& font, const QRect& rect)
{
    if (!m_pTipWidget)
        return;
    m_pTipWidget->setFont(font);
    m_pTipWidget->setText(text);
    // Worked out after the font and text are set, because the tip's width, used below, may depend
    // on both.
    QPoint at = mapToGlobal(QPoint(rect.left(), rect.top() - 1));
    QScreen* screen = this->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all the tip keeps its unadjusted position.
    if (screen)
        at.setX(tipLeft(at.x(), m_pTipWidget->width(), screen->availableGeometry()));
    m_pTipWidget->move(at);
    m_pTipWidget->setVisible(show);
    m_pTipWidget->raise();
}

void CHpfTreeTable::themeChanged()
{
    CBaseHighPerformanceTable::themeChanged();
    resetStyleSheet();
}

// Runs at construction and again after the base class has handled a theme change, so the settings
// made here come last. Colours and fonts are passed as keys, but heights and margins as numbers
// read from the theme now, which go stale unless this runs again.
void CHpfTreeTable::resetStyleSheet()
{
    CLumaret* theme = lumaret();
    setBackgroundColorKey("clr_table_background", "clr_table_number_background");
    setSplitLine("clr_table_split_line", 1, 1, "clr_table_sort_split_line", "clr_table_sort_noactive_split_line",
                 theme->isConciseStyle() ? "clr_table_split_line_header" : nullptr);
    setHeaderHeight(theme->getSize(QStringLiteral("siz_standard_table_header_height")));
    setItemHeight(theme->getSize(QStringLiteral("siz_standard_table_item_height")));
    setHeaderTextInfo("clr_table_header_text", "fnt_table_text_default");
    setNumberTextInfo("clr_table_text_default", "fnt_table_number_default", EAligns(AL_HCENTER | AL_VCENTER));
    setItemSelectedBackgroundColorKey("clr_table_background_selected", "clr_table_background_selected_no_focus");
    setNumberColumnSelectedBackgroundColorKey("clr_table_number_background_selected",
                                              "clr_table_number_background_selected_nofocus");
    setItemSelectedTextColorKey("clr_table_text_selected", false);
    setStatSplitLine("clr_table_stat_border", 0);
    setStatItemHeight(theme->getSize(QStringLiteral("siz_standard_table_item_height")));
    setStatBackgroundColorKey("clr_table_stat_background", "clr_table_stat_title_background");
    setStatStatTextInfo("clr_table_text_default", "fnt_table_stat_text_default");
    setStatStatTextMargin(theme->getSize(QStringLiteral("siz_standard_table_stat_text_margin")));
    setHeaderColor(CButtonColor(QStringLiteral("clr_table_column_header_nomal"), QStringLiteral("clr_table_column_header_hover"),
                                QStringLiteral("clr_table_column_header_press"),
                                QStringLiteral("clr_table_column_header_disable")));
    update();
}

} // namespace UW
