#pragma once

#include <QFont>
#include <QList>
#include <QMap>
#include <QRect>
#include <QString>

#include "CHpfTableStatWidget.h"
#include "CStatRowTableT.h"
#include "EAlign.h"
#include "VantrelExport.h"

namespace UW {

class CBaseHpfTablePanel;
class CBaseTableColumnWidgetDelegate;
class IBaseHpfTableModel;

// The table whose rows live in a row model that other threads fill. The
// table keeps no rows: it hands the model to body and totals row, takes the
// columns and header texts from the model (column ids are the model's column
// numbers), turns the header's filters into model filters, lists the filter
// pop-ups' values from the model's rows and keeps the totals row's
// visibility and row count.
//
// Host order: construct, setDataModel, setColumnDelegate, feed the model
// (any thread), then updateTable on the GUI thread whenever the rows should
// show. The host owns the model and keeps it alive while it is set.
//
// setColumnDelegate hands the delegate to the column's widget, which owns
// it (for an id without a column it stays the caller's). The model sorts and
// filters a column through the delegate its widget holds, however the
// delegate was set or let go (table, body or column widget); a delegate set
// while no model is set never reaches a model set later.
class VANTREL_EXPORT CBaseHighPerformanceTable : public CStatRowTableT<CHpfTableStatWidget>
{
public:
    CBaseHighPerformanceTable(int tableID, QWidget* parent = nullptr,
                              EBaseTableMenuFlags menuFlags = EBaseTableMenuFlags());
    // Leaves no delegate of this table registered with its model.
    ~CBaseHighPerformanceTable() override;

    // --- overrides of the frame ---
    void loadConfigStr(QString text) override;
    void setFlag(EBaseTableFlags flag) override;
    void setNumberTextInfo(const char* colorKey, const char* fontKey, EAligns align) override;
    void clearColumns() override;
    void setColumnCount(int count) override;
    void removeColumn(int columnID) override;
    // Every row of the model, filtered ones included.
    int realRowCount() override;
    // Row = visible row of the model, column = column id.
    int itemInt(int row, int columnID) const override;
    long long itemLonglong(int row, int columnID) const override;
    double itemDouble(int row, int columnID) const override;
    QString itemText(int row, int columnID) override;
    // Row counted in the model's full, unfiltered list.
    QString itemTextFromAll(int row, int columnID) override;
    void filterColumn() override;
    void filterColumnRange() override;
    void clearFilter() override;
    void showFilterMenu(int columnID, QRect cellRect) override;

    // --- own slots ---
    virtual void updateUiData();
    // New row count from the model, scroll bar, totals row.
    virtual void updateTable();
    // Rebuilds the columns from the model (null: no columns, no model).
    virtual void setDataModel(IBaseHpfTableModel* model);

    // Repaints the visible cells without a new row count.
    void updateContent();
    CBaseHpfTablePanel* getPanel() const;

    // Column sums of the model; the largest value without a model.
    int getStatColumnInt(int columnID) const;
    long long getStatColumnLongLong(int columnID) const;
    double getStatColumnDouble(int columnID) const;

    // --- sorting on panel and model ---
    void backupSortColumnID();
    void reSortByColumnID();
    void clearSort();
    // The header forgets its sort; the model keeps its order.
    void clearSortColumnIcon();
    void resort();

    // --- column settings forwarded to the body ---
    void setColumnLockColorKey(int columnID, const char* colorKey, bool update);
    void setItemTextAlignment(int columnID, EAligns align, bool update);
    void setItemTextFont(int columnID, const QFont& font, bool update);
    void setItemTextFontKey(int columnID, const char* fontKey, bool update);
    void setNumberColumnLockColorKey(const char* colorKey, bool update);
    // Flash flags of the columns from the model.
    void setFlashChange();

    // --- totals row ---
    // Shows the totals row while BTF_STAT_ROW is set and the model holds more
    // than one row; with BTF_STAT_ROW_COUNT its title counts every row.
    void setStatVisiable();
    void setStatStatTextInfo(const char* colorKey, const char* fontKey);
    void setStatStatTextMargin(int margin);
    void setStatTextAlignment(int columnID, EAligns align);

    void setFixFont() override;

protected:
    IBaseHpfTableModel* getModel() const;
    int getBottomMargin() const override;
    void updateStatBoldFont() override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    // The visible rows of the model taken at one moment, under one lock, and
    // written in that order however feeders move rows meanwhile: every row
    // once, each from one record. All of them, also rows the body has not
    // been told of yet.
    CBaseTableExportWriter exportWriter() override;

private:
    // Removes this table's delegates (all, or one column's) from the model.
    void unregisterDelegates();
    void unregisterDelegate(int columnID);
    // Gives the model the delegate the column's widget holds now.
    void followColumnDelegate(int columnID);
    // Distinct filter texts of a column in row order; names on the code column.
    void collectFilterValues(int columnID, bool fromAllRows, QList<QString>& values, QList<QString>& names);

    // column id -> delegate this table registered with the current model
    QMap<int, CBaseTableColumnWidgetDelegate*> m_modelDelegates;
};

} // namespace UW
