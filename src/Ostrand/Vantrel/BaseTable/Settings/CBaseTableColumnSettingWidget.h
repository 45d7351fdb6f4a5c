#pragma once

#include <QString>

#include "CFloatWidget.h"
#include "VantrelExport.h"

class QTimer;

namespace UW {

class CBaseTableColumnList;
class CBaseTableHeader;
class CPushButton;
class CScrollBar;

// The "定制列" pop-up: the column chooser list with its scroll bar, "全选",
// "反选" and "默认顺序" above, "确定" and "取消" below. OK sends the new
// column part to the table as EVT_TABLE_APPLY_COLUMN_CONFIG. While a row is
// dragged near the list's top or bottom edge the list scrolls by itself.
class VANTREL_EXPORT CBaseTableColumnSettingWidget : public CFloatWidget
{
    Q_OBJECT

public:
    explicit CBaseTableColumnSettingWidget(QWidget* parent = nullptr);
    ~CBaseTableColumnSettingWidget() override;

    void setHeader(CBaseTableHeader* header);
    void setDefaultConfig(QString text);

    CBaseTableColumnList* columnList() const { return m_pColumnList; }
    CScrollBar* scrollBar() const { return m_pScrollBar; }
    CPushButton* closeButton() const { return m_pCloseButton; }
    QTimer* moveScrollTimer() const { return m_pMoveScrollTimer; }
    bool isScrollBarShown() const { return m_bScrollBarShown; }

public slots:
    void verticalScrollValue(int value);

protected slots:
    void onMoveScrollTimerTimeout();

protected:
    void createUi();
    void resetScrollBar(QSize size);
    void tryStartTimer(bool* handled);
    void tryStopTimer();
    void updateTableUi();

    bool handleEvent(int type, int id, int value, QString text, void* data) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    int m_nScrollStep;
    QTimer* m_pMoveScrollTimer;
    bool m_bScrollBarShown;
    CScrollBar* m_pScrollBar;
    CBaseTableColumnList* m_pColumnList;
    CPushButton* m_pCloseButton;

private:
    // Height of everything in the pop-up but the list.
    int chromeHeight() const;
};

} // namespace UW
