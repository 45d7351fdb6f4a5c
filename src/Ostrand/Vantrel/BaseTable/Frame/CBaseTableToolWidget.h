#pragma once

#include "CNStateImageBackgroundPainterT.h"
#include "CVantrel.h"
#include "VantrelExport.h"

class QAction;
class QGraphicsOpacityEffect;

namespace UW {

class CMenu;

// A narrow, half-transparent strip the host places beside a table: a press
// pops up "调整列宽", "调整行高" and "定制列", and the chosen command climbs
// to the table as its event (26, 27, 25). Fully opaque while hovered.
class VANTREL_EXPORT CBaseTableToolWidget : public CVantrel, public CBackgroundPainter
{
    Q_OBJECT

public:
    explicit CBaseTableToolWidget(QWidget* parent = nullptr);
    ~CBaseTableToolWidget() override;

    CMenu* menu() const { return m_pMenu; }
    // The opacity the strip is drawn at.
    qreal opacity() const;

protected slots:
    void onCustomizeColumnTriggered(bool checked);
    void onAdjustColumnWidthTriggered(bool checked);
    void onAdjustRowHeightTriggered(bool checked);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    QGraphicsOpacityEffect* m_pOpacityEffect;  // the installed graphics effect
    CMenu* m_pMenu;
    QAction* m_pCustomizeColumnAction;
    QAction* m_pAdjustColumnWidthAction;
    QAction* m_pAdjustRowHeightAction;
};

} // namespace UW
