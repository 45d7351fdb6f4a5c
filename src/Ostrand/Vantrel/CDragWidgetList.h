#pragma once

#include "CWidgetList.h"

namespace UW {

struct CVantrelMouseEventParam;

// A widget list whose gaps work like splitter handles: dragging a gap moves
// length from one neighbour to the other, never leaving a widget shorter
// than 21 pixels. Gaps are watched over the list itself and over child base
// widgets, whose mouse events reach the list through the event chain.
class VANTREL_EXPORT CDragWidgetList : public CWidgetList
{
public:
    CDragWidgetList(Qt::Orientation orientation, QWidget* parent);
    ~CDragWidgetList() override;

    void setDragEnable(bool enable) { m_bDragEnable = enable; }
    bool isDragEnable() const { return m_bDragEnable; }
    // The colour key of the bands painted in the gaps; the second argument
    // is kept for callers and has no effect.
    void setSplitter(const char* colorKey, int);

    bool isDragging() const { return m_bDragging; }

protected:
    bool canDrag(int gap) const;
    QRect getDragRect(int gap, int thickness) const;
    int getDragRectCount() const;
    void resetDragData();
    void resetStretchFactors(int index1, int delta1, int index2, int delta2);
    void tryBlockMouseEvent(int gap, CVantrelMouseEventParam* param);
    void tryStartDrag(int gap, const QPoint& pos, const QRect& band);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool handleEvent(int type, int id, int value, QString text, void* data) override;

private:
    // The first gap whose hit band holds the point, or -1.
    int gapAt(const QPoint& pos) const;
    bool horizontal() const { return m_eOrientation == Qt::Horizontal; }
    void releaseOwnGrab();
    static void releaseOtherGrab(const QWidget* self);

    const char* m_szSplitterColorKey;
    bool m_bDragging;
    int m_nDragGap;
    int m_nDragOffset;
    bool m_bDragEnable;
};

} // namespace UW
