#pragma once

#include <QString>

#include "CBaseHpfTablePanel.h"
#include "VantrelExport.h"

namespace UW {

class CBaseTableStatTitleWidget;

// The totals row of the high-performance table: a one-row panel on the
// table's header whose cells paint the model's totals texts, with the title
// cell ("合计") over its left end. It cannot be sorted, keeps no selection,
// and a press on it acts on no body row (no selection events, no 54 or 49,
// no row drag); a right press still asks for the context menu (44).
class VANTREL_EXPORT CHpfTableStatWidget : public CBaseHpfTablePanel
{
    Q_OBJECT

public:
    CHpfTableStatWidget(int tableID, CBaseTableHeader* header, QWidget* parent);
    ~CHpfTableStatWidget() override;

    // Data cells get key, the row-number column none, the title titleKey.
    void setBackgroundColorKey(const char* key, const char* titleKey) override;
    // The height follows: item height plus twice the split-line width.
    void setItemHeight(int height) override;
    void setSplitLine(const char* colorKey, int width);
    // Vertical position always 0.
    void setPosition(int horizontalPosition, int width, int verticalPosition) override;
    void clearColumns() override;
    void setColumnCount(int count) override;
    void addColumn(int columnID) override;
    void removeColumn_byIndex(int index) override;
    // Sorting and selection do nothing here.
    void reverseSortByColumn(int columnID) override;
    void sortByColumn(int columnID, int order) override;
    void setSelectedRow(int rowID) override;
    void toggleRowSelectedByCtrl(int rowID) override;
    void shiftSelectRowsByShiftEnd(int rowID) override;

    // The row is fixed: these add nothing and answer -1.
    int appendRow() { return -1; }
    int prependRow() { return -1; }
    int insertRow_byIndex(int) { return -1; }
    int addRowBegin() { return -1; }

    void setStatText(const QString& text);
    // The title takes both keys; cells created from now on take the colour.
    void setStatTextInfo(QString colorKey, QString fontKey);
    void setStatTextMargin(int margin);
    CBaseTableStatTitleWidget* titleWidget() const { return m_pTitleWidget; }

protected:
    bool rowsShowRecords() const override { return false; }
    IBaseTablePanelColumn* createColumn(int columnID) override;
    void setColumnLockedImpl_byIndex(int index, bool locked) override;
    void setItemTextColor(QString colorKey) { m_itemTextColorKey = std::move(colorKey); }
    void raiseTitle();
    void resetTitleGeometry(QSize size);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    CBaseTableStatTitleWidget* m_pTitleWidget;  // Qt child
    int m_nStatTextMargin;
    QString m_itemTextColorKey;
};

} // namespace UW
