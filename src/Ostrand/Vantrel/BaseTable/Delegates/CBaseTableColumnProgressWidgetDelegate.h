#pragma once

#include <QMap>
#include <QString>

#include "CBaseTableColumnWidgetDelegate.h"
#include "CDelegateKeyStateT.h"
#include "VantrelExport.h"

namespace UW {

// One row of the progress delegate.
struct progressData
{
    int m_nTotal = 0;
    int m_nCurrent = 0;
    bool m_bVisible = true;
    bool m_bEnabled = false;  // stored only
};

// "current/total" in the upper part of the cell and a 5 px bar along its
// bottom, (cell width x current) / total long; a 6 px stub while either
// count is below 1. No mouse handling.
//
// The text is drawn in the delegate's text colour key, not in whatever pen
// the column left on the painter (its split-line pen).
class VANTREL_EXPORT CBaseTableColumnProgressWidgetDelegate : public CBaseTableColumnWidgetDelegate
{
public:
    CBaseTableColumnProgressWidgetDelegate(int columnID, CEventDeliverer* parent);
    ~CBaseTableColumnProgressWidgetDelegate() override;
    CBaseTableColumnProgressWidgetDelegate(const CBaseTableColumnProgressWidgetDelegate&) = delete;
    CBaseTableColumnProgressWidgetDelegate& operator=(const CBaseTableColumnProgressWidgetDelegate&) = delete;

    // A new row takes the whole record; an existing one only the counts.
    void setItemData(const QString& key, const progressData& data);
    // A change repaints (60); the last argument is not used.
    void setItemVisible(const QString& key, bool visible, bool);
    void setItemEnabled(const QString& key, bool enabled, bool);
    progressData itemData(const QString& key) const;
    bool hasItem(const QString& key) const;

    // Asks the column to repaint (60).
    void update();

    // Theme colour key of the "current/total" text; "clr_text_default" by default.
    void setTextColorKey(const QString& key) { m_qsTextColorKey = key; }
    QString textColorKey() const { return m_qsTextColorKey; }

    // The bar's length for a cell width; 64-bit, clamped to int.
    static int barWidth(int cellWidth, int current, int total);

    int getAdjustedWidth() const override;
    QString getText(const QString& key) override;
    void handlePaint(const QString& key, QRect cell, QPainter* painter, bool selected) override;
    // Forgets every row: the table's keys are handed out again.
    void clear() override;
    void removeKey(const QString& key) override;

private:
    CDelegateKeyStateT<progressData> m_status;
    QString m_qsTextColorKey = QStringLiteral("clr_text_default");
};

} // namespace UW
