#pragma once

#include <QColor>

#include "CVantrel.h"

namespace UW {

class CWidgetList;

// A horizontal strip of fixed height that lines up tool widgets and image
// separators, centred across its height, on an inner widget list, and keeps
// the width it needs (actualWidth) so that its owner can size it.
class VANTREL_EXPORT CBaseToolBar : public CVantrel
{
    Q_OBJECT

public:
    // A height of -1 takes the theme size "siz_tool_bar_size".
    explicit CBaseToolBar(QWidget* parent = nullptr, int height = -1);
    ~CBaseToolBar() override;

    void addToolItem(QWidget* item);
    void addSeperator();
    // For an item whose size changed: the list relays it out, and the width
    // the bar needs is computed again from the items' current widths.
    void updateItemLength(const QWidget* item);
    // The items leave the list and are hidden, not deleted.
    void clear();
    int actualWidth() { return m_nActualWidth; }
    int itemMargin() const { return m_nItemMargin; }
    CWidgetList* widgetList() const { return m_pWidgetList; }

    void setShowBorder(bool show) { m_bShowBorder = show; }
    void setBorderColor(QColor color) { m_borderColor = color; }

protected:
    void createUi();
    void paintEvent(QPaintEvent* event) override;

    CWidgetList* m_pWidgetList;
    int m_nHeight;
    int m_nActualWidth;
    int m_nItemMargin;
    bool m_bShowBorder;
    QColor m_borderColor;

private:
    void appendItem(QWidget* item);
};

} // namespace UW
