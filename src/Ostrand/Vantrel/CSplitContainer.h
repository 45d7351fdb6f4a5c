#pragma once

#include <QPoint>
#include <QRect>

#include "CVantrel.h"

namespace UW {

// A light two-pane container: one pane keeps a fixed ("stable") length along
// the orientation, the other takes the rest; a bar between them can be
// dragged to change the stable length. Either pane can be hidden, and the
// other then fills the container.
class VANTREL_EXPORT CSplitContainer : public CVantrel
{
    Q_OBJECT

public:
    // The least length the free pane keeps while the bar is dragged.
    enum { MIN_FREE_LENGTH = 21 };

    CSplitContainer(Qt::Orientation orientation, int spliterWidth, QWidget* parent = nullptr);
    ~CSplitContainer() override;

    // Nothing happens when either pane is null. The panes become children;
    // the stable length is raised to the first minimum length.
    void setWidgets(QWidget* first, QWidget* second, bool firstStable, int stableLength);
    // Stored unchanged (no minimum applied), then laid out.
    void setStableLength(int length);
    int stableLength() const { return m_nStableLength; }
    void setFirstMinLength(int length);
    int firstMinLength() const { return m_nFirstMinLength; }
    void setFirstVisible(bool visible);
    void setSecondVisible(bool visible);
    bool firstVisible() const { return m_bFirstVisible; }
    bool secondVisible() const { return m_bSecondVisible; }
    void setSpliterVisible(bool visible) { m_bSpliterVisible = visible; }
    int getSecondWidth();

    QWidget* firstWidget() const { return m_pFirstWidget; }
    QWidget* secondWidget() const { return m_pSecondWidget; }
    bool firstStable() const { return m_bFirstStable; }
    QRect spliterRect() const { return m_spliterRect; }
    bool isDragging() const { return m_bDragging; }

protected:
    void resetLayout(QSize size);

    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

    Qt::Orientation m_eOrientation;
    int m_nSpliterWidth;
    QWidget* m_pFirstWidget;
    QWidget* m_pSecondWidget;
    bool m_bFirstStable;
    int m_nStableLength;
    QRect m_spliterRect;
    bool m_bDragging;
    int m_nPressLength;
    QPoint m_pressPos;
    bool m_bFirstVisible;
    bool m_bSecondVisible;
    bool m_bSpliterVisible;
    int m_nFirstMinLength;

private:
    void attach(QWidget* pane);
    int alongLength(QSize size) const;
};

} // namespace UW
