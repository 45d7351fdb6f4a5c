#pragma once

#include <QFlags>

#include "CVantrel.h"
#include "VantrelExport.h"

class QPainter;

namespace UW {

class CStandScrollBar;

enum EVScrollDrawFlag : int
{
    VSDF_SCROLL_BAR   = 0x1,  // the list has its own vertical bar; without it the list never scrolls
    VSDF_LINE_STEP    = 0x2,  // pages are whole pitches while the bar is shown
    VSDF_PARTIAL_LINE = 0x4,  // lines cut by the page's edges are not painted (nor hit at the bottom)
    VSDF_SNAP_TOP     = 0x8,  // with VSDF_LINE_STEP: the first line starts at the view's top edge
};
Q_DECLARE_FLAGS(EVScrollDrawFlags, EVScrollDrawFlag)

// An owner-drawn vertical list of equally tall lines, each followed by a
// splitter band. It holds no line data: a subclass sets the line count and
// paints the background, the visible lines and the visible splitters. Only
// what is in view is painted, so any length costs the same per repaint.
class VANTREL_EXPORT CVScrollDrawList : public CVantrel
{
    Q_OBJECT

public:
    CVScrollDrawList(QFlags<EVScrollDrawFlag> flags, int lineHeight, int splitterHeight, QWidget* parent);
    ~CVScrollDrawList() override;

    int getLineCount() const { return m_nLineCount; }
    // Back to the top; hover and selection stay.
    void setLineCount(int count);
    // Takes effect at the next resize or paint.
    void setMarginInfo(int left, int right, int top, int bottom);

    int selIndex() const { return m_nSelIndex; }
    void setSelIndex(int index);
    void unselect();
    int hoverIndex() const { return m_nHoverIndex; }

    int getRowCountPerView() const;
    CStandScrollBar* scrollBar() const { return m_pScrollBar; }

public slots:
    void onScrollValueChanged(int value);

protected:
    virtual void paintBackground(QPainter* painter) = 0;
    virtual void paintLine(QPainter* painter, int index, const QRect* rect) = 0;
    virtual void paintSplitter(QPainter* painter, const QRect* rect) const = 0;

    int getLineHeightWithSplitter() const;
    int getLinesTotalHeight() const;
    int getPageStep() const;
    int getViewportTop() const;
    int getScrollWidth() const;
    int getLineTop(int index) const;
    int getLineBottom(int index) const;
    int getSplitterTop(int index) const;
    int getFirstLineIndex(bool whole) const;
    int getLastLineIndex(bool whole) const;
    int getFirstSplitterIndex() const;
    int getLastSplitterIndex() const;
    int getSplitterCount() const;
    int getMinStep() const;
    bool hasScrollBar() const;
    int cursorPosToLineIndex(int x, int y) const;
    int cursorPosToSplitterIndex(int x, int y) const;

    void resetScrollValue();
    void setScrollValueByIdx(int index);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;

    QFlags<EVScrollDrawFlag> m_flag;
    int m_nLineHeight;
    int m_nSplitterHeight;
    int m_nLeftMargin;
    int m_nRightMargin;
    int m_nTopMargin;
    int m_nBottomMargin;
    int m_nLineCount;
    int m_nHoverIndex;
    int m_nSelIndex;
    bool m_bScrollBarShown;
    CStandScrollBar* m_pScrollBar;

private:
    bool scrolls() const;
    int viewHeight() const;
    int clampIndex(int index) const;
    // The view-relative content row of a widget y, or -1 outside the view.
    int contentRow(int x, int y) const;
};

} // namespace UW

Q_DECLARE_OPERATORS_FOR_FLAGS(UW::EVScrollDrawFlags)
