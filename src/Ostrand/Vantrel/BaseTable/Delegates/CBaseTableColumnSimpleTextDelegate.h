#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include "CBaseTableColumnWidgetDelegate.h"
#include "CDelegateKeyStateT.h"
#include "TextStatus.h"
#include "VantrelExport.h"

namespace UW {

// One text per row, each with its own colour key and flags. A press on a
// clickable text sends 227 (column id, 0, row key). The texts also sort and
// filter the column; getText and getDouble may run on feeder threads.
//
// Rows are kept by their key; getStatusMap/setStatusMap show them keyed by
// the key's qHash for callers of the hashed form.
class VANTREL_EXPORT CBaseTableColumnSimpleTextDelegate : public CBaseTableColumnWidgetDelegate
{
public:
    CBaseTableColumnSimpleTextDelegate(int columnID, CEventDeliverer* parent);
    ~CBaseTableColumnSimpleTextDelegate() override;
    CBaseTableColumnSimpleTextDelegate(const CBaseTableColumnSimpleTextDelegate&) = delete;
    CBaseTableColumnSimpleTextDelegate& operator=(const CBaseTableColumnSimpleTextDelegate&) = delete;

    // Each creates a missing row; with update a real change repaints (60).
    void setItemText(const QString& key, const QString& text, bool update);
    void setItemColorKey(const QString& key, const QString& colorKey, bool update);
    void setItemVisible(const QString& key, bool visible, bool update);
    void setItemEnabled(const QString& key, bool enabled, bool update);
    void setItemClickable(const QString& key, bool clickable, bool update);
    void setDrawText(const QString& key, bool draw, bool update);

    // The row's text whether visible or not; empty without a row.
    QString itemText(const QString& key) const;
    bool itemEnabled(const QString& key) const;
    bool itemClickable(const QString& key) const;
    QString itemColorKey(const QString& key) const;

    void removeItem(const QString& key, bool update);
    // Repaints when the key changes.
    void setFontKey(QString fontKey);
    QString fontKey() const { return m_qsFontKey; }
    // Qt alignment bits: left, right, top or bottom (first set wins), else centred.
    void setTextAlignment(const int& alignment) { m_nAlignment = alignment; }
    int textAlignment() const { return m_nAlignment; }

    // The rows keyed by qHash of their keys (colliding keys show once).
    QMap<uint, TextStatus> getStatusMap() const;
    // Every row whose key hashes to an entry takes that entry, the other
    // rows go; entries no row hashes to are dropped. Repaints.
    void setStatusMap(const QMap<uint, TextStatus>& map);

    void clear() override;
    // The widest text of all rows, at least 6.
    int getAdjustedWidth() const override;
    // The text of a visible row, else empty.
    QString getText(const QString& key) override;
    // getText as a number; DBL_MAX when it is none.
    double getDouble(const QString& key) const override;
    void handlePaint(const QString& key, QRect cell, QPainter* painter, bool selected) override;
    void handleMouseMove(const QString& key, QRect cell, QMouseEvent* event) override;
    void handlePress(const QString& key, QRect cell, QMouseEvent* event) override;
    void handleLeaveEvent(QEvent* event) override;
    bool isInfluenceSort() override;
    bool itemVisible(const QString& key) const override;
    void removeKey(const QString& key) override;

protected:
    // Rows that went (removed, cleared, dropped by setStatusMap).
    virtual void rowsRemoved(const QStringList& keys);
    QString visibleText(const QString& key) const;
    void update();

private:
    template <class F>
    void change(const QString& key, bool update, F f);

    QString m_qsFontKey;
    QString m_qsHoveredKey;  // empty: none (GUI thread only)
    CDelegateKeyStateT<TextStatus> m_status;
    int m_nAlignment;
};

} // namespace UW
