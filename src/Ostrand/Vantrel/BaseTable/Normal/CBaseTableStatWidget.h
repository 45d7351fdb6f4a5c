#pragma once

#include <QString>
#include <QVector>

#include "CBaseNormalTablePanel.h"
#include "VantrelExport.h"

namespace UW {

class CBaseTableStatTitleWidget;

// The totals row of the normal table: a one-row normal panel (row id 0) on
// the table's header, so its cells follow the header's order, widths,
// visibility and locks, with the title cell ("合计") over its left end. It
// cannot be added to, removed from, sorted or selected; a left press opens
// the pressed cell's editor, and no press or double-click reports a body row.
class VANTREL_EXPORT CBaseTableStatWidget : public CBaseNormalTablePanel
{
    Q_OBJECT

public:
    CBaseTableStatWidget(int tableID, CBaseTableHeader* header, QWidget* parent);
    ~CBaseTableStatWidget() override;

    // Data cells get key, the row-number column none, the title titleKey.
    void setBackgroundColorKey(const char* key, const char* titleKey) override;
    // The row's height follows: item height plus twice the split-line width.
    void setItemHeight(int height) override;
    void setSplitLine(const char* colorKey, int width);
    // Vertical position always 0.
    void setPosition(int horizontalPosition, int width, int verticalPosition) override;
    void clearColumns() override;
    void setColumnCount(int count) override;
    // The new cell takes the totals font.
    void addColumn(int columnID) override;
    void removeColumn_byIndex(int index) override;

    // Sorting and selection do nothing here.
    void reverseSortByColumn(int columnID) override;
    void sortByColumn(int columnID, int order) override;
    void setSelectedRow(int rowID) override;
    void toggleRowSelectedByCtrl(int rowID) override;
    void shiftSelectRowsByShiftEnd(int rowID) override;

    // The row is fixed: one row, made once; adding answers -1.
    QVector<int> setRowCount(int count) override;
    int appendRow() override { return -1; }
    int prependRow() override { return -1; }
    int insertRow_byIndex(int) override { return -1; }
    int addRowBegin() override { return -1; }
    void addRowEnd(bool) override {}
    void removeRow(int) override {}
    void removeSelectedRow() override {}
    void relocateRow(int) override {}
    void resort() override {}
    void clearSort() override {}

    // Editing starts only by a press on the row itself.
    void startEditItem(int, int) {}
    void finishEditItem() {}

    void setStatText(const QString& text);
    void setStatTextInfo(QString colorKey, QString fontKey);
    // Extra title width on each side of its text.
    void setStatTextMargin(int margin);
    int statTextMargin() const { return m_nStatTextMargin; }
    CBaseTableStatTitleWidget* titleWidget() const { return m_pTitleWidget; }

protected:
    void setColumnLockedImpl_byIndex(int index, bool locked) override;
    // Follows the header's number cell instead of sizing it from one row.
    void scaleChanged() override;
    void raiseTitle();
    void resetTitleGeometry(QSize size);

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    int m_nStatTextMargin;
    CBaseTableStatTitleWidget* m_pTitleWidget;  // Qt child
};

} // namespace UW
