/*
 * Binds a data model to two views under one header, the body panel and a totals row, and passes
 * cell reads, sorting and column settings on to them or to the model. setDataModel() drops the old
 * columns, builds new ones from the model, attaches it to both views and refreshes. The column
 * delegates handed to the model are recorded in m_modelDelegates and withdrawn before their
 * columns go. Filters are stored per column in the table and applied by the model, after which
 * updateTable() refreshes the rows, the scroll bar and the totals row.
 */
#include "CBaseHighPerformanceTable.h"

#include <QSet>

#include <cfloat>
#include <climits>
#include <map>

#include <boost/format.hpp>

#include "CBaseHpfTablePanel.h"
#include "CBaseHpfTablePanelColumn.h"
#include "CBaseTableCellPainter.h"
#include "CBaseTableColumnFilterWidget.h"
#include "CBaseTableColumnRangeFilterWidget.h"
#include "CBaseTableColumnWidgetDelegate.h"
#include "CBaseTableHeader.h"
#include "CLumaret.h"
#include "CRangeFilterData.h"
#include "EventTypes.h"
#include "IBaseHighPerformanceTableModel.h"
#include "IBaseHpfTableData.h"
#include "IBaseTablePanelColumn.h"
#include "InfoLog_p.h"
#include "ScreenUtils.h"
#include "WidgetUtils.h"

namespace UW {

using Base = CStatRowTableT<CHpfTableStatWidget>;

CBaseHighPerformanceTable::CBaseHighPerformanceTable(int tableID, QWidget* parent, EBaseTableMenuFlags menuFlags)
    : Base(tableID, parent, menuFlags)
{
    // Both views get the same header and table id, so they share one set of columns.
    m_pPanel = new CBaseHpfTablePanel(m_nTableID, m_pHeader, this);
    m_pStatWidget = new CHpfTableStatWidget(m_nTableID, m_pHeader, this);
    m_pStatWidget->setCellPainter(new CBaseTableCellPainter());
    // The model must never call a delegate its column let go of (deleted
    // once the event loop is back), whoever replaced it.
    connect(m_pPanel, &IBaseTablePanel::columnDelegateChanged, this,
            [this](IBaseTablePanelColumn* column) { followColumnDelegate(column->columnID()); });
}

// The panel is a child of the table and still exists while this body runs, so getModel() can reach
// the model through it.
CBaseHighPerformanceTable::~CBaseHighPerformanceTable()
{
    // Nothing here or in a derived table may follow a column's delegate
    // while the columns go.
    disconnect(m_pPanel, &IBaseTablePanel::columnDelegateChanged, nullptr, nullptr);
    // The model may outlive the table and keep being fed: it must not hold
    // delegates that go with the columns.
    unregisterDelegates();
}

// Null when there is no panel or it is of another type, which is why the callers test the result.
CBaseHpfTablePanel* CBaseHighPerformanceTable::getPanel() const
{
    return qobject_cast<CBaseHpfTablePanel*>(m_pPanel);
}

// The table keeps no model pointer of its own: the model is whichever one the panel holds, so a
// change of model takes effect here once the panel has it.
IBaseHpfTableModel* CBaseHighPerformanceTable::getModel() const
{
    CBaseHpfTablePanel* panel = getPanel();
    return panel ? panel->getDataModel() : nullptr;
}

// Takes back only what this table registered: an id without an entry is ignored, and the model's
// slot is cleared only if it still holds the recorded delegate.
void CBaseHighPerformanceTable::unregisterDelegate(int columnID)
{
    const auto it = m_modelDelegates.find(columnID);
    if (it == m_modelDelegates.end())
        return;
    IBaseHpfTableModel* model = getModel();
    // Another table sharing the model may have put its own there since.
    if (model && model->columnDelegate(columnID) == it.value())
        model->setColumnDelegate(columnID, nullptr);
    // The entry goes even when there is no model or another delegate has taken the slot, since the
    // table then has nothing left to withdraw.
    m_modelDelegates.erase(it);
}

void CBaseHighPerformanceTable::unregisterDelegates()
{
    // A copy of the keys, because each call removes an entry from the map.
    const QList<int> ids = m_modelDelegates.keys();
    for (int id : ids)
        unregisterDelegate(id);
}

// Brings the model's delegate for one column in line with the column's present one: a new delegate
// replaces the old registration, and a missing column or delegate withdraws it. A model can only
// come from a panel, so the panel needs no test of its own once the model is known.
void CBaseHighPerformanceTable::followColumnDelegate(int columnID)
{
    IBaseHpfTableModel* model = getModel();
    if (!model)
        return;
    // Only the widget the header shows under the id speaks for the column;
    // the registration waits for every feeder inside a delegate call.
    const IBaseTablePanelColumn* column = getPanel()->getColumn(columnID);
    CBaseTableColumnWidgetDelegate* delegate = column ? column->getWidgetDelegate() : nullptr;
    if (!delegate) {
        unregisterDelegate(columnID);
        return;
    }
    model->setColumnDelegate(columnID, delegate);
    m_modelDelegates.insert(columnID, delegate);
}

// --- model ---

void CBaseHighPerformanceTable::setDataModel(IBaseHpfTableModel* model)
{
    clearColumns();  // also takes our delegates out of the model we leave
    if (model) {
        // The columns are created before the views get the model, and their number is set before
        // their headers are filled in. A null model skips this but is still passed to both views
        // below.
        setColumnCount(model->getColumnCount());
        for (int i = 0; i < columnCount(); ++i)
            setColumnHeader(i, model->getColumnHeader(i));
    }
    if (CBaseHpfTablePanel* panel = getPanel())
        panel->setDataModel(model);
    if (m_pStatWidget)
        m_pStatWidget->setDataModel(model);
    updateTable();
    updateUi();  // the new columns are laid out even when the row count stayed
}

void CBaseHighPerformanceTable::updateTable()
{
    // With the same row count the layout stays: only the changed rows repaint.
    bool rowCountChanged = true;
    if (CBaseHpfTablePanel* panel = getPanel()) {
        // Taken before the refresh, which can change it. From 40 rows to 40 the layout is left
        // alone; from 40 to 41 updateUi() runs. Without a panel the flag stays true and the layout
        // is redone.
        const int before = panel->rowCount();
        panel->updateTable();
        rowCountChanged = panel->rowCount() != before;
        resetScrollBar(size());
    }
    if (m_pStatWidget) {
        m_pStatWidget->updateTable();
        setStatVisiable();
    }
    if (rowCountChanged)
        updateUi();
}

void CBaseHighPerformanceTable::updateUiData()
{
    updateTable();
}

void CBaseHighPerformanceTable::updateContent()
{
    if (CBaseHpfTablePanel* panel = getPanel())
        panel->updateContent();
}

// --- frame overrides ---

void CBaseHighPerformanceTable::loadConfigStr(QString text)
{
    Base::loadConfigStr(text);
    // The totals row follows the header, so it comes after the base has loaded the text. An empty
    // text leaves it as it is.
    if (!text.isEmpty() && m_pStatWidget)
        m_pStatWidget->updateByHeaderConfig();
}

void CBaseHighPerformanceTable::setFlag(EBaseTableFlags flag)
{
    Base::setFlag(flag);
    // Works from m_flag, so it has to follow the base call that takes the new flag.
    setStatVisiable();
    updateUi();
}

void CBaseHighPerformanceTable::setNumberTextInfo(const char* colorKey, const char* fontKey, EAligns align)
{
    Base::setNumberTextInfo(colorKey, fontKey, align);
    // The qualified name runs the panel base's version directly, without virtual dispatch.
    if (m_pStatWidget)
        m_pStatWidget->IBaseTablePanel::setNumberTextInfo(colorKey, fontKey, align);
}

void CBaseHighPerformanceTable::clearColumns()
{
    // The columns' delegates go with them.
    unregisterDelegates();
    Base::clearColumns();
}

void CBaseHighPerformanceTable::removeColumn(int columnID)
{
    // Goes first, so the model has let go of the delegate before the column is removed.
    unregisterDelegate(columnID);
    Base::removeColumn(columnID);
}

// Lets the base change the columns, then gives the totals row whatever was added. Going from 5 to
// 8 adds the ids found at positions 5, 6 and 7. An unchanged or smaller count returns early, and
// the count is read back from the table instead of being taken from the argument.
void CBaseHighPerformanceTable::setColumnCount(int count)
{
    const int before = columnCount();
    Base::setColumnCount(count);
    if (columnCount() <= before || !m_pStatWidget)
        return;
    // The header may hand out freed ids first: the totals row takes exactly
    // the header's new columns, as the body did.
    for (int i = before; i < columnCount(); ++i)
        m_pStatWidget->IBaseTablePanel::addColumn(columnID(i));
    m_pStatWidget->setColumnCount(columnCount());
    m_pStatWidget->setFlag(m_flag);
    updateUi();
}

// Asks the model for its original size; the row count on display serves only when there is no
// model.
int CBaseHighPerformanceTable::realRowCount()
{
    if (IBaseHpfTableModel* model = getModel())
        return model->originalSize();
    return rowCount();
}

int CBaseHighPerformanceTable::itemInt(int row, int columnID) const
{
    CBaseHpfTablePanel* panel = getPanel();
    // The largest value of the type stands for no panel here and in the two readers below, so
    // callers should test for it before calculating with the result.
    return panel ? panel->itemInt(row, columnID) : INT_MAX;
}

long long CBaseHighPerformanceTable::itemLonglong(int row, int columnID) const
{
    CBaseHpfTablePanel* panel = getPanel();
    return panel ? panel->itemLonglong(row, columnID) : LLONG_MAX;
}

double CBaseHighPerformanceTable::itemDouble(int row, int columnID) const
{
    CBaseHpfTablePanel* panel = getPanel();
    return panel ? panel->itemDouble(row, columnID) : DBL_MAX;
}

QString CBaseHighPerformanceTable::itemText(int row, int columnID)
{
    CBaseHpfTablePanel* panel = getPanel();
    return panel ? panel->itemText(row, columnID) : QString();
}

QString CBaseHighPerformanceTable::itemTextFromAll(int row, int columnID)
{
    // Goes round the panel, unlike itemText(), and asks the model directly.
    if (IBaseHpfTableModel* model = getModel())
        return model->getDisplayQStringFromAll(row, columnID);
    return Base::itemTextFromAll(row, columnID);
}

int CBaseHighPerformanceTable::getStatColumnInt(int columnID) const
{
    IBaseHpfTableModel* model = getModel();
    // As with the cell readers, the type's largest value means that there is no model to ask.
    return model ? model->getStatColumnInt(columnID) : INT_MAX;
}

long long CBaseHighPerformanceTable::getStatColumnLongLong(int columnID) const
{
    IBaseHpfTableModel* model = getModel();
    return model ? model->getStatColumnLongLong(columnID) : LLONG_MAX;
}

double CBaseHighPerformanceTable::getStatColumnDouble(int columnID) const
{
    IBaseHpfTableModel* model = getModel();
    return model ? model->getStatColumnDouble(columnID) : DBL_MAX;
}

// --- sorting ---

void CBaseHighPerformanceTable::backupSortColumnID()
{
    // Sort state is held by both the panel and the model, so each has to back up its own.
    if (CBaseHpfTablePanel* panel = getPanel())
        panel->IBaseTablePanel::backupSortColumnID();
    if (IBaseHpfTableModel* model = getModel())
        model->backupSortColumnID();
}

void CBaseHighPerformanceTable::reSortByColumnID()
{
    if (CBaseHpfTablePanel* panel = getPanel()) {
        // The panel is reset and sorted before the model restores its own sort column.
        panel->resetSortColumnID();
        panel->resort();
    }
    if (IBaseHpfTableModel* model = getModel())
        model->reSortByColumnID();
}

void CBaseHighPerformanceTable::clearSort()
{
    if (CBaseHpfTablePanel* panel = getPanel())
        panel->clearSort();
    if (IBaseHpfTableModel* model = getModel())
        model->clearSort();
}

// Clears the sort state of the panel alone; the model is not told, so its own sort stays in force.
// clearSort() drops both.
void CBaseHighPerformanceTable::clearSortColumnIcon()
{
    if (CBaseHpfTablePanel* panel = getPanel()) {
        panel->resetSortColumnID();
        panel->clearSort();
    }
}

void CBaseHighPerformanceTable::resort()
{
    if (CBaseHpfTablePanel* panel = getPanel())
        panel->resort();
}

// --- filters ---

void CBaseHighPerformanceTable::filterColumn()
{
    IBaseHpfTableModel* model = getModel();
    // Works only on the column in m_nFilterColumnID, whose filter must already be stored. Without
    // one, nothing is filtered, logged or refreshed.
    const auto it = m_columnFilters.find(m_nFilterColumnID);
    if (!getPanel() || !model || it == m_columnFilters.end())
        return;
    model->filterColumn(m_nFilterColumnID, it.value());
    logFilter(m_nFilterColumnID, it.value());
    setStatVisiable();
    updateTable();
}

void CBaseHighPerformanceTable::filterColumnRange()
{
    IBaseHpfTableModel* model = getModel();
    // A range filter needs both entries, the range record and the set of picked values; if either
    // is missing, nothing happens.
    const auto range = m_rangeFilters.find(m_nFilterColumnID);
    const auto values = m_columnFilters.find(m_nFilterColumnID);
    if (range == m_rangeFilters.end() || values == m_columnFilters.end() || !getPanel() || !model)
        return;
    model->filterColumnRange(m_nFilterColumnID, range.value(), values.value());

    // The stored pointer may be null. An empty record then stands in for the log, and it has to
    // outlive the reference bound to it.
    const CRangeFilterData empty;
    const CRangeFilterData& r = range.value() ? *range.value() : empty;
    // boost::format throws if the arguments do not match the placeholders, so the nine fields and
    // %1% to %9% must change together. The conditions go in as arguments, so a percent sign in
    // them is plain text.
    boost::format record("filter_type = %1%, m_dir1 = %2% m_qsCondition1 = %3% m_bUpperLower1 = %4% m_bAnd = %5% "
                         "m_dir2 = %6% m_qsCondition2 = %7% m_bUpperLower2 = %8% m_bSelectedAll = %9%");
    record % r.m_filterType % int(r.m_dir1) % toStdString(r.m_qsCondition1) % int(r.m_bUpperLower1) % int(r.m_bAnd)
        % int(r.m_dir2) % toStdString(r.m_qsCondition2) % int(r.m_bUpperLower2) % int(r.m_bSelectedAll);
    boost::format line("[table|%1%] filter : column = %2% (%3%), %4%");
    line % m_nTableID % m_nFilterColumnID % toStdString(columnHeader(m_nFilterColumnID)) % record.str();
    VANTREL_INFO_LINE(this, "UW::CBaseHighPerformanceTable::filterColumnRange", line.str());

    logFilter(m_nFilterColumnID, values.value());
    updateTable();
}

void CBaseHighPerformanceTable::clearFilter()
{
    Base::clearFilter();
    // The base drops the table's side and the model its own; only then are the rows refreshed.
    if (IBaseHpfTableModel* model = getModel())
        model->clearFilter();
    updateTable();
}

// Collects the distinct filter texts of a column. The caller must have checked that there is a
// model. For rows reading b, a, b an ordinary column yields b, a in row order and leaves names
// empty; the code column yields a, b in sorted order, with names filled to the same length.
void CBaseHighPerformanceTable::collectFilterValues(int columnID, bool fromAllRows, QList<QString>& values,
                                                    QList<QString>& names)
{
    IBaseHpfTableModel* model = getModel();
    // The model's own snapshot, walked once: record and delegate calls may
    // take locks of their own and must not run under the model's.
    const QList<IBaseHpfTableModel::DataPtr> rows = [&] {
        QList<IBaseHpfTableModel::DataPtr> out;
        if (fromAllRows)
            out = model->getAllDatas();
        else
            model->getDatas(out);
        return out;
    }();
    // The texts the model's filter test reads, so a pick always finds its rows.
    CBaseTableColumnWidgetDelegate* delegate = model->columnDelegate(columnID);
    const bool codeColumn = columnID == m_nCodeInfo1;
    // Names come from the m_nCodeInfo2 column of the first row with each text. With a delegate or
    // without that column, they are empty strings, so the two lists still match by index.
    const bool withNames = codeColumn && !delegate && m_nCodeInfo2 != -1;

    QSet<QString> seen;
    seen.reserve(rows.size());
    std::map<QString, QString> coded;  // text -> name, ordered by text
    for (const IBaseHpfTableModel::DataPtr& row : rows) {
        if (!row)
            continue;
        // A delegate is given the record's key and not the record itself.
        const QString text = delegate ? delegate->getFilterText(row->getKey()) : row->getFilterQString(columnID);
        if (seen.contains(text))
            continue;
        seen.insert(text);
        if (codeColumn)
            coded.emplace(text, withNames ? row->getDisplayQString(m_nCodeInfo2) : QString());
        else
            values.append(text);
    }
    if (!codeColumn)
        return;
    values.reserve(int(coded.size()));
    names.reserve(int(coded.size()));
    for (const auto& pair : coded) {
        values.append(pair.first);
        names.append(pair.second);
    }
}

// Opens the filter pop-up for a column, preset with the stored selection. The pop-ups are created
// at first use and then kept. Columns listed in m_rangeFilterColumns get the range pop-up, all
// others the plain one.
void CBaseHighPerformanceTable::showFilterMenu(int columnID, QRect cellRect)
{
    if (!m_pFilterWidget) {
        m_pFilterWidget = new CBaseTableColumnFilterWidget(this);
        m_pFilterWidget->setWindowFlags(m_pFilterWidget->windowFlags() | Qt::WindowStaysOnTopHint);
    }
    if (!m_pFilterWidget)
        return;

    // With no filter stored, type 0 and an empty selection are used.
    int filterType = 0;
    QList<QString> selected;
    const auto stored = m_columnFilters.constFind(columnID);
    if (stored != m_columnFilters.constEnd()) {
        filterType = stored->first;
        selected = stored->second.values();
    }

    // Fixed menu items take precedence; the rows are searched only if there are none.
    QList<QString> values = getMenuItems(columnID);
    QList<QString> names;
    // With a selection stored, the texts come from all rows, so values that the present filter
    // keeps out can still be picked.
    if (values.isEmpty() && getModel() && getPanel())
        collectFilterValues(columnID, !selected.isEmpty(), values, names);
    const bool contain = filterType == FT_CONTAIN;

    if (!m_rangeFilterColumns.contains(columnID)) {
        const QPoint pos = Quennet::ptInsideScreen(cellRect.bottomRight(), this, m_pFilterWidget);
        // Captures only the table; column, type and set come back as arguments, so no local of
        // this call has to live on.
        auto apply = [this](int column, int type, QSet<QString>& set) { onFilterTrigger(column, type, set); };
        m_pFilterWidget->showFilter(pos, columnID, contain, values, selected, apply, names);
        return;
    }

    if (!m_pRangeFilterWidget)
        m_pRangeFilterWidget = new CBaseTableColumnRangeFilterWidget(this);
    // A stored record is shared with the pop-up, not copied. If there is none, a new one is made
    // here but not stored in m_rangeFilters by this method.
    boost::shared_ptr<CRangeFilterData> range = m_rangeFilters.value(columnID);
    if (!range) {
        range.reset(new CRangeFilterData);
        // The map's value tells the kind of range: true for numbers, false for text.
        range->m_filterType = m_rangeFilterColumns.value(columnID) ? RFT_NUMBER : RFT_TEXT;
    }
    const QPoint pos = Quennet::ptInsideScreen(cellRect.bottomRight(), this, m_pRangeFilterWidget);
    auto apply = [this](int column, int type, boost::shared_ptr<CRangeFilterData> record, QSet<QString>& set) {
        onFilterTriggerRange(column, type, record, set);
    };
    m_pRangeFilterWidget->showFilter(pos, columnID, contain, values, selected, range, apply, names);
}

// --- export and copy ---

CBaseTableExportWriter CBaseHighPerformanceTable::exportWriter()
{
    IBaseHpfTableModel* model = getModel();
    CBaseHpfTablePanel* panel = getPanel();
    if (!model || !panel)
        return Base::exportWriter();
    // Filled side by side, so that header text and column id match by position.
    QList<int> columnIDs;
    QStringList header;
    exportColumns(columnIDs, header);
    struct Source
    {
        CBaseHpfTablePanelColumn* column;  // null: an empty cell
        QVariant::Type type;
    };
    QVector<Source> sources;
    sources.reserve(columnIDs.size());
    // A column of another class gives a null pointer but keeps its place, so the cells after it
    // stay under the right headers.
    for (int id : qAsConst(columnIDs))
        sources.append({dynamic_cast<CBaseHpfTablePanelColumn*>(panel->getColumn(id)), model->getColumnDataType(id)});
    // Records never change once handed over: reading their cells outside the
    // lock while the writer asks for them is reading that one moment.
    QList<IBaseHpfTableModel::DataPtr> rows;
    model->getDatas(rows);
    // The lambda holds its own copies of the row list and the sources, which keeps the records
    // alive. The column pointers are not owned, so the writer must be used while the columns still
    // exist. Row indexes run from 0 to rows.size() - 1.
    return CBaseTableExportWriter(header, rows.size(), [rows, sources](int rowIndex) {
        const IBaseHpfTableModel::DataPtr& record = rows.at(rowIndex);
        QVector<CBaseTableExportWriter::Cell> cells;
        cells.reserve(sources.size());
        for (const Source& source : sources)
            cells.append({source.column ? source.column->recordText(record) : QString(), source.type});
        return cells;
    });
}

// --- forwarded column settings ---

void CBaseHighPerformanceTable::setColumnLockColorKey(int columnID, const char* colorKey, bool update)
{
    if (CBaseHpfTablePanel* panel = getPanel())
        panel->setColumnLockColorKey(columnID, colorKey, update);
}

void CBaseHighPerformanceTable::setItemTextAlignment(int columnID, EAligns align, bool update)
{
    // Reaches the body only; setStatTextAlignment() does the same for the totals row.
    if (CBaseHpfTablePanel* panel = getPanel())
        panel->setItemTextAlignment(columnID, align, update);
}

void CBaseHighPerformanceTable::setItemTextFont(int columnID, const QFont& font, bool update)
{
    if (CBaseHpfTablePanel* panel = getPanel())
        panel->setItemTextFont(columnID, font, update);
}

void CBaseHighPerformanceTable::setItemTextFontKey(int columnID, const char* fontKey, bool update)
{
    if (CBaseHpfTablePanel* panel = getPanel())
        panel->setItemTextFontKey(columnID, fontKey, update);
}

void CBaseHighPerformanceTable::setNumberColumnLockColorKey(const char* colorKey, bool update)
{
    if (CBaseHpfTablePanel* panel = getPanel())
        panel->setNumberColumnLockColorKey(colorKey, update);
}

void CBaseHighPerformanceTable::setFlashChange()
{
    IBaseHpfTableModel* model = getModel();
    if (!model)
        return;
    // Copies the model's flags as they stand at this moment.
    for (int i = 0; i < columnCount(); ++i)
        setColumnFlashChange(i, model->isColumnFlashChange(i));
}

// --- totals row ---

void CBaseHighPerformanceTable::setStatVisiable()
{
    // Works on a copy, so m_flag keeps what was asked for. The totals row is shown only if it was
    // asked for and there is more than one row: with 1 row it is hidden, with 2 it appears.
    EBaseTableFlags flags = m_flag;
    flags.setFlag(BTF_STAT_ROW_VISIBLE, m_flag.testFlag(BTF_STAT_ROW) && realRowCount() > 1);
    if (!m_pStatWidget)
        return;
    if (m_flag.testFlag(BTF_STAT_ROW_COUNT)) {
        IBaseHpfTableModel* model = getModel();
        // Without a model the text shows 0, whatever the panel's row count is.
        const int rows = model ? model->originalSize() : 0;
        m_pStatWidget->setStatText(QStringLiteral("共%1条").arg(rows));
        // A single-digit count gets the theme's margin: 7 rows use it, while 12 rows get a margin
        // of 0.
        m_pStatWidget->setStatTextMargin(
            rows <= 9 ? lumaret()->getSize(QStringLiteral("siz_standard_table_stat_text_margin")) : 0);
    }
    // The views' flag and the widget's visibility come from the same copy, so the two agree.
    m_pStatWidget->setFlag(flags);
    m_pStatWidget->setVisible(flags.testFlag(BTF_STAT_ROW_VISIBLE));
}

void CBaseHighPerformanceTable::setStatStatTextInfo(const char* colorKey, const char* fontKey)
{
    if (m_pStatWidget)
        m_pStatWidget->setStatTextInfo(QString::fromLatin1(colorKey), QString::fromLatin1(fontKey));
}

void CBaseHighPerformanceTable::setStatStatTextMargin(int margin)
{
    if (m_pStatWidget)
        m_pStatWidget->setStatTextMargin(margin);
}

void CBaseHighPerformanceTable::setStatTextAlignment(int columnID, EAligns align)
{
    if (m_pStatWidget)
        m_pStatWidget->setItemTextAlignment(columnID, align, false);
}

int CBaseHighPerformanceTable::getBottomMargin() const
{
    int margin = Base::getBottomMargin();
    // isVisibleTo() is true even while the table itself is still hidden, so a layout made before
    // the first show already leaves room for the totals row. isVisible() would be false then.
    if (m_pStatWidget && m_pStatWidget->isVisibleTo(this))
        margin += m_pStatWidget->height();
    return margin;
}

void CBaseHighPerformanceTable::updateStatBoldFont()
{
    if (!m_pStatWidget)
        return;
    const char* key = boldOnDigitColumn() ? "fnt_table_stat_column_default" : "fnt_table_number_default";
    // Walks by position but sets the font by id, since the two can differ once ids are reused.
    for (int i = 0; i < columnCount(); ++i)
        m_pStatWidget->setItemTextFontKey(columnID(i), key, true);
}

void CBaseHighPerformanceTable::setFixFont()
{
    setHeaderTextInfo("clr_table_text_default", "fnt_default_normal_fix");
    CBaseHpfTablePanel* panel = getPanel();
    if (!panel)
        return;
    for (int i = 0; i < columnCount(); ++i)
        panel->setItemTextFontKey(i, "fnt_default_normal_fix", true);
}

// The base handles every event. The five types listed are then reported as handled whatever the
// base returned, so they go no further; for the others its answer stands.
bool CBaseHighPerformanceTable::handleEvent(int type, int id, int value, QString text, void* data)
{
    switch (type) {
    case EVT_SCROLL_BAR_VALUE_CHANGED:  // the frame sends 46 on a vertical scroll
    case EVT_TABLE_HEADER_RESIZED:
    case EVT_TABLE_COLUMN_DRAG_START:
    case EVT_TABLE_COLUMN_DRAG_MOVE:
    case EVT_TABLE_COLUMN_AUTO_SHIFT:
        Base::handleEvent(type, id, value, text, data);
        return true;
    default:
        return Base::handleEvent(type, id, value, text, data);
    }
}

} // namespace UW
