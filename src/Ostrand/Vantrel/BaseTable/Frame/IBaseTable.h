#pragma once

#include <QFlags>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <set>
#include <string>

#include <boost/function.hpp>
#include <boost/shared_ptr.hpp>

#include "CBaseTableColumnInfo.h"
#include "CBaseTableExportWriter.h"
#include "CBaseTableSettingParam.h"
#include "CButtonColor.h"
#include "CFlags.h"
#include "CTableManager.h"
#include "CTablePageSetting.h"
#include "CVantrel.h"
#include "EAlign.h"
#include "EBaseTableFlag.h"
#include "EBaseTableMenuFlag.h"
#include "EFilterType.h"
#include "EFormatNumberFlag.h"
#include "EPageQueryType.h"
#include "VantrelExport.h"

class QAction;
class QTimer;

namespace UW {

class CBaseTableColumnFilterWidget;
class CBaseTableColumnRangeFilterWidget;
class CBaseTableColumnSettingWidget;
class CBaseTableColumnSync;
class CBaseTableColumnWidgetDelegate;
class CBaseTableEdgeScroll;
class CBaseTableExportFlow;
class CBaseTableFilterState;
class CBaseTableHeader;
class CBaseTableMenuBuilder;
class CBaseTableRowSettingWidget;
class CBaseTableUiSettingWidget;
class CBaseTableWidthFitter;
class CMenu;
class CPagingQueryWidget;
class CParameterAction;
class CRangeFilterData;
class CStandScrollBar;
class IBaseTablePanel;

// The frame of every table: header, body, two scroll bars, an optional
// widget between header and body, a paging bar, the context menu and the
// row-height pop-up. It holds the flag word and pushes it down, lays its
// parts out, scrolls the body, answers what header, body and pop-ups send up
// the event chain and forwards column and item operations to header and
// body. The body comes from the derived table after the frame is built;
// until then every body operation does nothing or gives its no-body answer.
// Column operations take a column id unless their name ends in _byIndex.
class VANTREL_EXPORT IBaseTable : public CVantrel
{
    Q_OBJECT

public:
    IBaseTable(int tableID, QWidget* parent = nullptr, EBaseTableMenuFlags menuFlags = EBaseTableMenuFlags());
    ~IBaseTable() override;

    // --- virtual slots, refined by the derived tables ---
    virtual void clear();
    virtual void loadConfigStr(QString text);
    virtual void loadDefaulfConfigStr(QString text);
    virtual CBaseTableSettingParam getTableSetting();
    virtual void setTableSetting(const CBaseTableSettingParam& setting);
    // Enables or disables header and body.
    virtual void setInnerEnabled(bool enabled);
    virtual void setFlag(EBaseTableFlags flag);
    // Colour, font and alignment of the row numbers.
    virtual void setNumberTextInfo(const char* colorKey, const char* fontKey, EAligns align);
    virtual void clearColumns();
    // Only grows: ids up to count - 1.
    virtual void setColumnCount(int count);
    // The new column's id; -1 without header or body.
    virtual int addColumn();
    virtual void removeColumn(int columnID);
    // The body's row count, 0 without one.
    virtual int realRowCount();
    virtual void removeRow(int rowID);
    virtual void setColumnVisible(int columnID, bool visible);
    virtual void setColumnLocked(int columnID, bool locked);
    // Moves the column to a display index.
    virtual void moveColumn(int columnID, int toIndex);
    virtual void setColumnWidth(int columnID, int width);
    // Item values by row id and column id; without a body the no-value
    // sentinels, an empty text, an invalid type and no flags.
    virtual int itemInt(int rowID, int columnID) const;
    virtual long long itemLonglong(int rowID, int columnID) const;
    virtual double itemDouble(int rowID, int columnID) const;
    virtual QString itemText(int rowID, int columnID);
    virtual QString itemTextFromAll(int rowID, int columnID);
    virtual QVariant::Type itemType(int rowID, int columnID);
    virtual tavvik::CFlags<tavvik::EFormatNumberFlag> itemFlag(int rowID, int columnID);
    // Asks for a file in the dialog "导出数据" (opening in the last export's
    // directory while it exists, else in startDir) and writes the visible
    // columns and every row to it as .txt, .csv or .xls by its ending, case
    // ignored; a name without one takes the chosen filter's, and replaces a
    // file of that full name only when confirmOverwrite agrees. A tab or line
    // break inside a ".txt" cell is written as a space. True only when
    // the whole file was written: false means "not exported" (cancelled, no
    // format, nothing or only part written), and a file already there is
    // then left as it was; why goes to "KDConsole" while console switch 59
    // is on.
    virtual bool exportData(QString startDir);
    // The header texts and every row's texts of the visible columns, joined
    // by tab, each line ending in "\n", onto the clipboard.
    virtual void copyData();
    virtual void filterColumn();
    virtual void filterColumnRange();
    virtual void clearFilter();
    virtual void showFilterMenu(int columnID, QRect cellRect);
    virtual void onFilterTrigger(int columnID, int filterType, QSet<QString>& values);
    virtual void onFilterTriggerRange(int columnID, int filterType, boost::shared_ptr<CRangeFilterData> range,
                                      QSet<QString>& values);
    // The column's widget owns the delegate from then on; for an id without
    // a column the delegate stays the caller's.
    virtual void setColumnDelegate(int columnID, CBaseTableColumnWidgetDelegate* delegate);
    // Width of the header cell's minimum size, 0 without header.
    virtual int getColumnAdjustedWidth(int columnID) const;
    virtual int getAdjustVisibleRowsColumnWidth(int columnID) const;
    virtual void enableLockUi(bool enable);
    virtual void updateLockStaus(bool unlocked);
    // Fixed, unscaled fonts from now on.
    void setFixFont() override;

    // --- configuration string ---
    // "height!font!sortColumn!sortOrder:columns", then ":" and the stored
    // default when there is one; "" without header, body or columns.
    QString saveConfigStr();

    // --- filters ---
    // The column opens the range pop-up; numeric decides how a new range
    // record of the column compares.
    void addRangeFilterColumn(int columnId, bool numeric);

    // --- context menu (each does nothing and gives null without a menu) ---
    // The paste entry's tool tip and what it calls.
    void setPasteDataFunc(const QString& tooltip, boost::function<void()> func);
    // Host entries, appended where the menu stands now; the table owns them.
    QAction* addMenuAction(const QString& text);
    CParameterAction* addMenuAction(const QString& text, int id, QString parameter);
    QAction* addMenuSeparator();
    void addMenu(CMenu* subMenu);
    void removeMenuAction(QAction* action);
    CMenu* getMenu() const { return m_pMenu; }

    // --- pop-ups, each opened just below the header ---
    void customizeColumns();
    void adjustRowHeight();
    void adjustFont();

    // --- width fitting ---
    // Every column to its fitted width.
    void adjustColumnWidth();
    // Every column to its width over the visible rows, at most 300.
    void adjustVisibleRowsColumnWidth();

    // --- columns (need header and body) ---
    // Builds ids 0 to count - 1 with the records' texts, only on a table
    // without columns.
    void initColumns(const CBaseTableColumnInfo* infos, int count);
    void removeCurrentHeader();
    // Listed in the customise-columns pop-up, and shown, or neither.
    void setColListVisible(int columnID, bool visible);

    // --- header (the value in brackets without one) ---
    int columnCount() const;                 // (0)
    int columnID(int index) const;           // (-1)
    int columnIndex(int columnID) const;     // (-1)
    int columnWidth(int columnID) const;     // (0)
    bool columnVisible(int columnID) const;  // (false)
    bool columnLocked(int columnID) const;   // (false)
    bool columnFilterable(int columnID) const;  // (true)
    QString columnHeader(int columnID) const;   // ("")
    void setColumnHeader(int columnID, QString text);
    void setColumnFilterable(int columnID, bool filterable);
    void setColumnHeaderFilteredStyle(int columnID, bool filtered);
    void setColumnHeaderSettingIconShow(int columnID);
    void setHeaderTextInfo(const char* colorKey, const char* fontKey);
    void setHeaderImage(QString image, int left, int top, int right, int bottom);
    void setHeaderColor(CButtonColor colors);
    void setHeaderHeight(int height);
    void setHeaderNumTextInfo(const char* colorKey, const char* fontKey, const char* text);
    // A null key is ignored; otherwise the header takes the theme size of it.
    void setHeaderHeightKey(const char* key);
    CBaseTableHeader* getHeader() const { return m_pHeader; }

    // --- body (the value in brackets without one) ---
    IBaseTablePanel* getPanel() const { return m_pPanel; }
    int rowCount() const;                    // (0)
    int rowID(int rowIndex) const;           // (-1)
    int rowIndex(int rowID) const;           // (-1)
    int itemHeight() const;                  // (0)
    int selectedRow() const;                 // (-1)
    std::set<int> selectedRows() const;      // (empty)
    void setSelectedRow(int rowID);
    void setSelectedRowIndex(int rowIndex);
    void setSelectedRowMove(int rowID);
    int getSortColumnID() const;             // (-1)
    int getSortOrder() const;                // (-1)
    void sortByColumn(int columnID, int order);
    void reverseSortByColumn(int columnID);
    int getStartRowIndex() const;            // (-1)
    int getEndRowIndex() const;              // (-1)
    void adjustLastRowIndex();
    void drawCurStockBackground(int row, bool on);
    CBaseTableColumnWidgetDelegate* columnDelegate(int columnID) const;  // (null)
    void setMotionColorKeys(const char* plainKey, const char* riseKey, const char* fallKey);
    void setItemSelectedBackgroundColorKey(const char* key, const char* noFocusKey);
    void setItemSelectedTextColorKey(const char* key, bool textColorOnly);
    void setNumberColumnSelectedBackgroundColorKey(const char* key, const char* noFocusKey);
    void setSortShow(bool show);
    void setColumnFlashChange(int columnID, bool flash);
    void setColumnMotionColorKeys(int columnID, const char* plainKey, const char* riseKey, const char* fallKey);
    void setColUnitText(int columnID, QString text);
    void setColumnBoldFont(int columnID, bool bold);
    void setColumnDrawFocusEnterBkwhenSorted(int columnID, bool draw);
    void setColumnShowIcon(int columnID, bool show);
    void setPanelFocus();
    // The first key paints the frame; both go to the body.
    void setBackgroundColorKey(const char* key, const char* numberColumnKey);

    // --- paging bar (the value in brackets without one) ---
    int getDisplayCountPerPage() const;      // (0)
    CTablePageSetting getPageSetting() const;  // (all 0)
    void resetPageNum(int page);
    void setPageButtonVisible(bool visible);
    void setPagingQueryBtnEnable(int buttonId, bool enabled);
    void setPagingQueryType(QStringList items);
    void setPagingQueryType(EPageQueryType type);
    void setSimplePagingQueryType();
    void setTotalCount(int total);

    // --- scrolling and geometry ---
    void moveHorizontalScrollBarCenter();
    void moveHorizontalScrollBarEnd();
    void setHorizontalScrollBarSingleStep(int step);
    void raiseScrollBar();
    // Header height less the row split line while the header shows, else 0.
    int getHeaderHeight() const;
    int getInnerHeight(int height) const;
    int getInnerPanelHeight(int height) const;
    int getInnerWidth(int width) const;
    // Resizes the table to show every row.
    void adjustTableSize();
    void updateUi();
    void moveHeader(QSize size);
    void movePanel(QSize size);
    void moveWidgetAbovePanel(QSize size);
    void movePagingWidget(QSize size);
    void resetScrollBar(QSize size);
    void resetVScrollMinStep();
    // The body keeps it within 16..400 px, also when a layout string asks more.
    void setItemHeight(int height);
    // Row and header split-line widths below 0 count as 0. A null header key
    // gives the header the row key.
    void setSplitLine(const char* colorKey, int rowWidth, int headerWidth, const char* sortKey = nullptr,
                      const char* sortNoActiveKey = nullptr, const char* headerColorKey = nullptr);
    // Shown between header and body; not owned.
    void setCustomWidgetAbovePanel(QWidget* widget);

    // --- other ---
    EBaseTableFlags flag() const { return m_flag; }
    int getID() const { return m_nTableID; }
    CBaseTableColumnFilterWidget* getFilterWidget() const { return m_pFilterWidget; }
    // The code column and its name column, read when a filter opens.
    void setCodeadditionalinfo(int codeColumnID, int nameColumnID);
    void setRevertColumn(bool revert) { m_bRevertColumn = revert; }
    void setRowHeightRange(int minimum, int maximum);
    void setSliderImg(QString image);
    // Edge auto-scroll while a header column is dragged; *running is set
    // while the scrolling goes on.
    void tryStartTimer(bool* running);
    void tryStopTimer();

    // --- process-wide settings ---
    static bool boldOnDigitColumn() { return CTableManager::boldOnDigitColumn(); }
    // Also refreshes every live table.
    static void setBoldOnDigitColumn(bool bold);
    static bool autoAdjust() { return m_bAutoAdjust; }
    static void setAutoAdjust(bool on) { m_bAutoAdjust = on; }
    // Kept for the host; the library does not read it.
    static bool adjustColumnAfterExit() { return m_bAdjstColumnAfterExit; }
    static void setAdjustColumnAfterExit(bool on) { m_bAdjstColumnAfterExit = on; }
    // Called with getTableName() and the number of rows written after every
    // export that wrote a file, while BTF_EXPORT_RECORD is set.
    static void setExportRecordFunc(const boost::function<void(const std::string&, const int&)>& func);
    // Numbers lose their grouping " " and "," (numeric value types only).
    static void filterSymbol(QString& text, QVariant::Type type);

public slots:
    void onMoveScrollTimerTimeout();
    void onCustomizeColumnTriggered(bool checked);
    void onAdjustColumnWidthTriggered(bool checked);
    void onAdjustRowHeightTriggered(bool checked);
    void onAutoAdjustToggled(bool on);
    void onExportDataTriggered(bool checked);
    void onCopyDataTriggered(bool checked);
    void onPasteDataTriggered(bool checked);
    void onDelSelectionTriggered(bool checked);
    void onDelAllTriggered(bool checked);
    void onLockTriggered(bool checked);
    void onUnlockTriggerd(bool checked);
    void onDeafaultTriggerd(bool checked);
    void onAdjustFontTriggered(bool checked);
    void onPopTradeLayoutTriggered(bool checked);

protected:
    // Pixel size for every column, the header and the row numbers.
    virtual void setFontSize(int pixelSize);
    // Scroll bars, header, widget above the body, body and paging bar for
    // that size; then a repaint.
    virtual void recalcAndUpdate(QSize size);
    // Paging bar height while it shows; the derived tables add their totals row.
    virtual int getBottomMargin() const;
    virtual void updateStatBoldFont();
    virtual std::string getTableName();
    // The modal save dialog of exportData; the chosen filter goes to
    // selectedFilter. "" when cancelled.
    virtual QString getExportFileName(const QString& caption, const QString& startDir, const QString& filter,
                                      QString* selectedFilter);
    // Whether the export may replace the file at path, which got its ending
    // from the chosen filter after the dialog had asked about the name as
    // typed. A modal question "<name> 已存在。要替换它吗？" with "No" as its
    // default button.
    virtual bool confirmOverwrite(const QString& path);
    // What export and copy write: the visible columns in display order, then
    // every row of the body in display order, read through the item
    // accessors while the writer asks for them.
    virtual CBaseTableExportWriter exportWriter();
    // The visible columns in display order and their header texts.
    void exportColumns(QList<int>& columnIDs, QStringList& header) const;
    // Appends text to the file in text mode; false when it cannot be opened
    // or written.
    bool writeDataToFile(const QString& text, QString path);
    // The spreadsheet writer's answer for rows (rows[0] the header).
    bool writeExcelDataToFile(QList<QStringList>& rows, QString path);
    virtual QList<QString> getMenuItems(int columnID);

    // Applies a frame part "height!font!sortColumn!sortOrder" field by field.
    void loadFontHeightConfigStr(QString frame);
    // The filter's information line on "KDStdFile".
    void logFilter(int columnID, const QPair<EFilterType, QSet<QString>>& filter);

    // Pops the context menu up at the cursor while BTF_CONTEXT_MENU is set.
    void showMenu();

    // Two single steps a notch; deltas in smaller pieces add up to it.
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void scaleChanged() override;

    // Header and body both there: what every column operation needs.
    bool hasHeaderAndPanel() const { return m_pHeader && m_pPanel; }
    int rowPitch() const;
    void sendLayoutChanged();

private:
    // The parts the frame forwards to, declared before the protected members
    // that refer into them.
    std::unique_ptr<CBaseTableFilterState> m_pFilterState;
    std::unique_ptr<CBaseTableMenuBuilder> m_pMenuBuilder;
    std::unique_ptr<CBaseTableWidthFitter> m_pWidthFitter;
    std::unique_ptr<CBaseTableEdgeScroll> m_pEdgeScroll;
    std::unique_ptr<CBaseTableExportFlow> m_pExportFlow;

protected:
    int m_nTableID;
    EBaseTableFlags m_flag = BTF_DEFAULT;
    CBaseTableHeader* m_pHeader = nullptr;
    QPointer<QWidget> m_pCustomWidget;            // between header and body; not owned, so it may go first
    IBaseTablePanel* m_pPanel = nullptr;          // set by the derived table
    CPagingQueryWidget* m_pPagingWidget = nullptr;
    int m_nSplitLineWidth = 1;                    // row spacing in every height and scroll computation
    int m_nHeaderSplitLineWidth = 1;
    int m_nWheelPending = 0;                      // wheel delta not scrolled yet (less than a step's 60)
    int& m_nScrollStep;                           // pixels per edge auto-scroll tick (in m_pEdgeScroll)
    QTimer* m_pMoveScrollTimer;                   // the edge auto-scroll's ticks (owned by m_pEdgeScroll)
    QString m_backgroundColorKey = QStringLiteral("clr_table_background");
    QString m_defaultConfig;
    bool m_bHeaderVisible;
    bool m_bHScrollBarShown = false;              // decisions of the last resetScrollBar
    bool m_bVScrollBarShown = false;
    CStandScrollBar* m_pHScrollBar = nullptr;
    CStandScrollBar* m_pVScrollBar = nullptr;
    CBaseTableColumnSettingWidget* m_pColumnSettingWidget = nullptr;  // built on first use
    CBaseTableRowSettingWidget* m_pRowSettingWidget = nullptr;
    CBaseTableUiSettingWidget* m_pUiSettingWidget = nullptr;  // built on first use
    CMenu* m_pMenu = nullptr;
    CBaseTableColumnFilterWidget* m_pFilterWidget = nullptr;  // built on first use
    int& m_nFilterColumnID;                       // the column of the last filter answer (in m_pFilterState)
    CBaseTableColumnRangeFilterWidget* m_pRangeFilterWidget = nullptr;
    // The menu's own entries, null where the menu flags left one out (in
    // m_pMenuBuilder).
    QAction*& m_pLockAction;
    QAction*& m_pUnlockAction;
    QAction*& m_pDefaultLayoutAction;
    QAction*& m_pLockSeparator;
    QAction*& m_pAdjustColumnWidthAction;
    QAction*& m_pCustomizeColumnAction;
    QAction*& m_pExportDataAction;
    QAction*& m_pCopyDataAction;
    QAction*& m_pPasteDataAction;
    QAction*& m_pDelSelectionAction;
    QAction*& m_pDelAllAction;
    QAction*& m_pPopTradeLayoutAction;
    // The filters (in m_pFilterState).
    QMap<int, QPair<EFilterType, QSet<QString>>>& m_columnFilters;  // column id -> value filter
    QMap<int, boost::shared_ptr<CRangeFilterData>>& m_rangeFilters;  // column id -> range filter
    QMap<int, bool>& m_rangeFilterColumns;        // column id -> range pop-up
    boost::function<void()> m_funcPasteData;
    int m_nFontSize = 0;
    const char* m_headerHeightKey = "siz_standard_table_header_height";
    QString& m_lastExportDir;                     // where the next save dialog opens (in m_pExportFlow)
    QMap<int, int>& m_columnWidths;               // column id -> width, snapshot of the last layout (in m_pWidthFitter)
    int& m_nAdjustColumnWidthCount;               // presses of the fit entry (in m_pWidthFitter)
    bool m_bRevertColumn = false;
    int m_nCodeInfo1 = -1;
    int m_nCodeInfo2 = -1;

    static bool m_bAutoAdjust;
    static bool m_bAdjstColumnAfterExit;
    static boost::function<void(const std::string&, const int&)> m_funcExportRecord;

private:
    // Builds the menu's own entries and connects them to the slots.
    void createMenuActions(EBaseTableMenuFlags menuFlags);
    void arrangeMenuActions();
    // A column part to header and body, then a new width snapshot.
    void applyColumnConfig(const QString& columns);
    void refillColumnWidths();
    // The column operations on header and body; only while both are there.
    CBaseTableColumnSync columns();
    // Below the visible header, kept on screen, then shown and raised.
    void placePopup(QWidget* popup);
    void applyAdjustedWidths(bool visibleRowsOnly);
};

} // namespace UW
