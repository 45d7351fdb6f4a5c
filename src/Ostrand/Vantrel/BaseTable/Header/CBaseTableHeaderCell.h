#pragma once

#include <QString>

#include "CPushButton.h"
#include "EBaseTableFlag.h"
#include "VantrelExport.h"

namespace UW {

class CBaseTableHeaderCellTipWidget;
class CBaseTableHeaderCellToolWidget;

// One column of a table header: a push button whose id is the column id,
// with its own border, a filter tip, a lock/hide tool widget holding the
// locked state and an optional menu button. Presses and moves within 8 px of
// either edge are left to the header, which resizes columns there.
// A cell always fills its whole rectangle (without a header colour with the
// theme's "clr_table_column_header_nomal"), unlike a transparent button, so
// that scrolled cells never show through the locked ones above them.
class VANTREL_EXPORT CBaseTableHeaderCell : public CPushButton
{
    Q_OBJECT

public:
    CBaseTableHeaderCell(QString image, int columnID, int left, int top, int right, int bottom,
                         QWidget* parent = nullptr);
    CBaseTableHeaderCell(QString image, int columnID, QWidget* parent = nullptr);
    ~CBaseTableHeaderCell() override;

    // Width of the resize zone at each edge of a cell.
    static const int kEdgeMargin = 8;

    bool cellVisible() const;
    void setCellVisible(bool visible);
    bool cellLocked() const;
    void setCellLocked(bool locked);
    bool getCellFilterable() const { return m_bCellFilterable; }
    void setCellFilterable(bool filterable) { m_bCellFilterable = filterable; }
    bool cellFilteredStyle() const { return m_bFilteredStyle; }
    void setCellFilteredStyle(bool filtered);
    bool getColListVisible() const { return m_bColListVisible; }
    void setColListVisible(bool visible) { m_bColListVisible = visible; }

    int cellWidth() const { return m_nCellWidth; }
    void setCellWidth(int width);
    int headerHeight() const { return m_nHeaderHeight; }
    void setHeaderHeight(int height);
    // The key is kept as a pointer: the caller keeps the text alive.
    void setSplitLine(const char* colorKey, int width);
    int splitLineWidth() const { return m_nSplitLineWidth; }

    void setColumnSetIconShow();
    virtual void setFlag(EBaseTableFlags flag);
    EBaseTableFlags flag() const { return m_flag; }
    void setFontSize(int size, bool bold);

    void moveTipWidget(QSize size);
    void moveToolWidget(QSize size);
    int realWidth() const;
    void resetSize();

    CBaseTableHeaderCellTipWidget* tipWidget() const { return m_pTipWidget; }
    CBaseTableHeaderCellToolWidget* toolWidget() const { return m_pToolWidget; }
    CPushButton* menuButton() const { return m_pMenuButton; }

protected:
    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

    bool inEdgeZone(int x) const { return x <= kEdgeMargin || x >= width() - kEdgeMargin; }

    bool m_bCellVisible;
    bool m_bCellFilterable;
    bool m_bFilteredStyle;
    bool m_bShowMenuButton;
    bool m_bColListVisible;
    const char* m_szSplitLineColorKey;
    int m_nHeaderHeight;
    int m_nCellWidth;
    int m_nSplitLineWidth;
    EBaseTableFlags m_flag;
    CBaseTableHeaderCellTipWidget* m_pTipWidget;
    CBaseTableHeaderCellToolWidget* m_pToolWidget;
    CPushButton* m_pMenuButton;

private:
    void initCell();
};

} // namespace UW
