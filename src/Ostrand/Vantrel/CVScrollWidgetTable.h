#pragma once

#include <QVector>

#include "CVantrel.h"

class QScrollBar;

namespace UW {

// A grid of equal cells of real child widgets, as many columns as fit the
// width, scrolled vertically by a plain scroll bar. Only cells that meet the
// view are shown. An optional bottom widget follows the last row; reaching
// the end is reported so that the owner can load more cells.
class VANTREL_EXPORT CVScrollWidgetTable : public CVantrel
{
    Q_OBJECT

public:
    explicit CVScrollWidgetTable(QWidget* parent);
    ~CVScrollWidgetTable() override;

    // The table becomes the widget's parent; nothing is laid out until updateUi().
    void addWidget(QWidget* widget);
    void removeWidgetAt(int index);
    void removeLastWidget();
    // Forgets the cells without hiding or deleting them.
    void clearWidgets();

    QWidget* getWidgetAt(int index);
    int getWidgetCount() const { return m_widgets.size(); }
    QWidget* getLastWidget();

    // minWidth > 0: cells at least that wide, widened to fill the row.
    void setAutoExpand(int minWidth);
    void setMarginInfo(int left, int right, int top, int bottom);
    void setSpacingInfo(int hSpacing, int vSpacing);
    // Not owned and not reparented.
    void setBottomWidget(QWidget* widget);
    void showBottomWidget(bool show);

    void updateUi();

    int cellWidth() const { return m_nCellWidth; }
    int rowCount() const { return m_nRowCount; }
    int columnCount() const { return m_nColumnCount; }
    int contentHeight() const { return m_nContentHeight; }
    QScrollBar* scrollBar() const { return m_pScrollBar; }

protected:
    virtual void onAtEnd();

    bool calcRowAndColumn(int width, int height);
    void getWidgetWidthAndColCount(int& cellWidth, int& columns, int width) const;
    void fullyRecalcAndUpdate(int width, int height);
    void recalcAndUpdate(int width, int height, int scrollValue);
    void updateByRecalc(int width, int height, int scrollValue);
    int getScrollValue() const;
    int getScrollWidth() const;

    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

protected slots:
    void onScrollValueChanged(int value);

private:
    void storeGrid(int cellWidth, int rows, int columns, int contentHeight);
    int gridContentHeight(int rows) const;
    void hideEverything();

    QVector<QWidget*> m_widgets;
    QScrollBar* m_pScrollBar;
    int m_nAutoExpandWidth;
    int m_nCellWidth;
    int m_nRowCount;
    int m_nColumnCount;
    int m_nContentHeight;
    int m_nLeftMargin;
    int m_nRightMargin;
    int m_nTopMargin;
    int m_nBottomMargin;
    int m_nHSpacing;
    int m_nVSpacing;
    bool m_bScrollBarShown;
    bool m_bBottomWidgetShown;
    QWidget* m_pBottomWidget;
};

} // namespace UW
