#pragma once

#include <QPair>
#include <QSet>
#include <QVector>

#include "CVSWLHideWidgetParam.h"
#include "CVantrel.h"
#include "EVScrollWidgetFlag.h"

class QTimer;

namespace UW {

class CScrollBar;
class IVScrollWidgetSplitter;

// A vertical list of real child widgets of varying heights, as wide as the
// list, with optional bands between them, scrolled by the library's own bar.
// Only widgets that meet the view are shown. A widget can be hidden with a
// short collapse; reaching the end is reported so that the owner can load
// more entries. Adding and removing lay nothing out: the owner calls updateUi().
class VANTREL_EXPORT CVScrollWidgetList : public CVantrel
{
    Q_OBJECT

public:
    CVScrollWidgetList(QFlags<EVScrollWidgetFlag> flags, QWidget* parent);
    ~CVScrollWidgetList() override;

    void addWidget(QWidget* widget);
    void updateUi();
    void setSplitter(IVScrollWidgetSplitter* splitter) { m_pSplitter = splitter; }
    void setMinStep(int step) { m_nMinStep = step; }
    void setTopReserveWidgetCount(int count) { m_nTopReserveWidgetCount = count; }

    QWidget* getWidgetAt(int index);
    int getWidgetCount() const { return m_widgets.size(); }
    QWidget* getLastWidget();
    int getScrollWidth() const;
    // The content height the list would have at that size.
    int getHeight(QSize& size);

    // Collapses the widget over 300 ms; it stays hidden until a clear.
    void hideWidget(int index);
    // Scrolls the least needed to bring the widget into view.
    void showWidgetAt(int index);

    // A running hide animation is cancelled by every remove and clear.
    void removeWidgetAt(int index);
    void removeWidgetAt(QWidget* widget);
    void removeLastWidget();
    void clearWidgets(bool deleteWidgets);
    void clearWidgetsAndReserve();

    int contentHeight() const { return m_nContentHeight; }
    CScrollBar* scrollBar() const { return m_pScrollBar; }
    bool isScrollBarShown() const { return m_bScrollBarShown; }
    const CVSWLHideWidgetParam& hideParam() const { return m_hideParam; }

protected:
    virtual void updateByRecalc(int width, int height, int scrollValue);
    virtual void onAtEnd();

    void fullyRecalcAndUpdate(int width, int height);
    void recalcAndUpdate(int width, int height, int scrollValue);
    bool needShowScroll(int width, int height) const;
    int getSplitterHeight() const;
    int getScrollValue() const;
    int getMinStep() const;
    bool hasScrollBar() const { return m_flag.testFlag(VSWF_SCROLL_BAR) && m_pScrollBar; }

    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

protected slots:
    void onScrollValueChanged(int value);
    void slotTimer();
    void slotUpdateTimer();

private:
    using Rows = QVector<QPair<int, int>>;
    // Lays the content out at the width: rows of the widgets and the bands,
    // and the content height. Hidden widgets take no room.
    int layoutContent(int width, Rows* widgetRows, Rows* splitterRows) const;
    static int widgetHeight(QWidget* widget, int width);
    bool isAnimating(int index) const;
    void cancelHide();
    void resetScrollBar();

    QFlags<EVScrollWidgetFlag> m_flag;
    CScrollBar* m_pScrollBar;
    QVector<QWidget*> m_widgets;
    QSet<int> m_hiddenIndexes;
    Rows m_widgetPositions;
    IVScrollWidgetSplitter* m_pSplitter;
    Rows m_splitterPositions;
    QTimer* m_pHideTimer;
    CVSWLHideWidgetParam m_hideParam;
    int m_nTopReserveWidgetCount;
    int m_nContentHeight;
    int m_nMinStep;
    bool m_bScrollBarShown;
    QTimer* m_pUpdateTimer;
};

} // namespace UW
