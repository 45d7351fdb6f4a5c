#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include "CEventDeliverer.h"
#include "VantrelExport.h"

class QEvent;
class QMouseEvent;
class QPainter;
class QWidget;

namespace UW {

// The cell delegate of one table column: paints and handles the mouse for the
// column's cells and answers typed questions about a row, addressed by its
// row key (the row id in decimal in the normal table, the record's key in the
// high-performance table). The column widget owns it.
//
// The high-performance row model calls getText, getInt, getDouble,
// getStringList and getFilterText on feeder threads while it holds its row
// lock; those getters must not throw and must not call back into the model.
// Per-row state that the GUI thread changes must be guarded by the delegate
// itself (CDelegateKeyStateT), released before the delegate sends an event.
class VANTREL_EXPORT CBaseTableColumnWidgetDelegate : public CEventDeliverer
{
public:
    CBaseTableColumnWidgetDelegate(int columnID, CEventDeliverer* parent);
    CBaseTableColumnWidgetDelegate(const CBaseTableColumnWidgetDelegate& other) = default;
    CBaseTableColumnWidgetDelegate& operator=(const CBaseTableColumnWidgetDelegate& other) = default;
    ~CBaseTableColumnWidgetDelegate() override;

    int columnID() const { return m_nColumnID; }
    void setBoldFont(bool bold) { m_bBoldFont = bold; }
    bool boldFont() const { return m_bBoldFont; }
    // The column that adopts the delegate passes its own deliverer.
    void setParent(CEventDeliverer* parent) { m_pParentDeliverer = parent; }

    virtual void setWidgetParent(QWidget* column);
    // Drops the delegate's per-row state.
    virtual void clear();
    virtual QSize minimumSizeHint();
    // Width the column's content needs; 0 asks for nothing.
    virtual int getAdjustedWidth() const;
    virtual QString getText(const QString& key) = 0;
    // INT_MAX: no value.
    virtual int getInt(const QString& key) const;
    // DBL_MAX: no value.
    virtual double getDouble(const QString& key) const;
    virtual QStringList getStringList(const QString& key);
    virtual void handlePaint(const QString& key, QRect cell, QPainter* painter, bool selected) = 0;
    virtual void handleMouseMove(const QString& key, QRect cell, QMouseEvent* event);
    virtual void handlePress(const QString& key, QRect cell, QMouseEvent* event);
    virtual void handleRelease(const QString& key, QRect cell, QMouseEvent* event);
    virtual void handleDoubleClick(const QString& key, QRect cell, QMouseEvent* event);
    virtual void handleLeaveEvent(QEvent* event);
    // The text a value filter of the column matches against.
    virtual QString getFilterText(const QString& key);
    // True when a change reported through EVT_DELEGATE_UPDATE can change the order.
    virtual bool isInfluenceSort();
    virtual bool isShowTip(QString& key);
    virtual QString getTipText(QString& key);
    virtual bool itemVisible(const QString& key) const;
    // Drops the row's state without an event, so a reused row id starts
    // afresh; the base keeps none.
    virtual void removeKey(const QString& key);

protected:
    int m_nColumnID;
    bool m_bBoldFont;
};

} // namespace UW
