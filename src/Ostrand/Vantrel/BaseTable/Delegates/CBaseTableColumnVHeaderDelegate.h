#pragma once

#include <memory>

#include <QFontMetrics>
#include <QMap>
#include <QRect>
#include <QString>
#include <QStringList>

#include "CBaseTableColumnWidgetDelegate.h"
#include "CDelegateKeyStateT.h"
#include "VantrelExport.h"

namespace UW {

// The tree-name cell delegate of a tree table's first column: each row's name
// indented by its tree level, with tree lines and an expand box. It knows
// nothing of the tree rows; the table pushes a status per row key.
//
// Geometry, x measured from the cell's left edge, for a row of level L: the
// name starts at L * 18 + 26; the 8 x 8 expand box is centred at
// x = L * 18 + 13 on the cell's middle line.
//
// Events: 244 (expanded mark, 0, row key) on a press inside the expand box;
// 62 (1 when the name does not fit else 0, indent, name, QRect* tip
// rectangle) on a mouse move; 63 on leave.
//
// GUI thread only, like the tree model that sorts by it; the statuses still
// sit in the family's locked per-row store, as the delegate interface asks.
class VANTREL_EXPORT CBaseTableColumnVHeaderDelegate : public CBaseTableColumnWidgetDelegate
{
public:
    struct VHeaderStatus
    {
        bool m_bVisible = false;    // the delegate supplies the row's text
        bool m_bExpand = true;      // expanded: the box shows minus
        bool m_bEnabled = true;
        QString m_qsText;           // the name drawn
        int m_nLevel = -1;          // 0 for a root
        bool m_bLast = true;        // last shown child of its parent; for roots the last root
        bool m_bNoChildren = true;  // no expand box, presses ignored
        QStringList m_qsKeyPath;    // row keys from the root down to the row
        int m_nReserved = 0;        // carried along, never read
        QRect m_rcReserved;         // carried along, never read
    };
    typedef QMap<QString, VHeaderStatus> StatusMap;

    explicit CBaseTableColumnVHeaderDelegate(CEventDeliverer* parent = nullptr);
    ~CBaseTableColumnVHeaderDelegate() override;
    CBaseTableColumnVHeaderDelegate(const CBaseTableColumnVHeaderDelegate&) = delete;
    CBaseTableColumnVHeaderDelegate& operator=(const CBaseTableColumnVHeaderDelegate&) = delete;

    // Records the row under its parent (empty for a root). A known row keeps
    // its visible, expand and enabled marks (and a root its last mark). A root
    // set with shown true takes the last-root mark when it sorts last; the
    // very first status always takes it.
    void setStatus(QString parentKey, QString rowKey, VHeaderStatus status, bool shown);
    // Forgets the row's status and parent; a removed last root hands its
    // mark to the root that now sorts last. Deliberately added: without it
    // a tree with churn keeps a status for every row it ever showed.
    void removeStatus(const QString& key);
    StatusMap getStatusMap() const;
    // Replaces every status; the parents and the last-root key stay.
    void setStatusMap(const StatusMap& map);

    // False for a key without status; the setters ignore such keys.
    bool itemVisible(const QString& key) const override;
    bool itemExpand(const QString& key) const;
    bool itemEnabled(const QString& key) const;
    void setItemVisible(QString& key, bool visible);
    void setItemExpand(const QString& key, bool expand);
    void setItemEnabled(const QString& key, bool enabled);
    // True for a key without status.
    bool isLast(QString key);

    // Qt::SortOrder number of the tree column: 0 ascending, 1 descending.
    void setSortOrder(int order);
    int sortOrder() const { return m_nSortOrder; }
    // The font of names; the tip test measures in it too.
    void setFontKey(QString fontKey);
    QString fontKey() const { return m_qsFontKey; }
    // The key of the root now marked last, empty before any status.
    QString lastKey() const { return m_qsLastKey; }

    // Empties statuses and parents and forgets the last root.
    void clear() override;
    // The widest indented name, at least 100.
    int getAdjustedWidth() const override;
    // The row's name, "" without status.
    QString getText(const QString& key) override;
    // The sort order as text, then the row's key path.
    QStringList getStringList(const QString& key) override;
    // The row's own tree lines stop at the expand box's edges instead of
    // running through it, so the box reads as a minus or a plus.
    void handlePaint(const QString& key, QRect cell, QPainter* painter, bool selected) override;
    void handleMouseMove(const QString& key, QRect cell, QMouseEvent* event) override;
    void handlePress(const QString& key, QRect cell, QMouseEvent* event) override;
    void handleLeaveEvent(QEvent* event) override;

    // Makes the key the last root when its path sorts after (ascending) or
    // before (descending) the current last root's, or equals it.
    void resetLastKey(QString key);

protected:
    // True when the ancestor depth steps above the row is not marked last
    // (its vertical line goes on below the row), or has no status.
    bool isParentLast(int depth, QString key);

private:
    // A status with its sort list (the order text and the key path), kept
    // ready: the model's sort asks for it at every comparison.
    struct CRow : VHeaderStatus
    {
        CRow() = default;
        CRow(const VHeaderStatus& status, const QString& orderText);
        QStringList sortList;
    };

    // The record or false; a copy, so no lock is held afterwards.
    bool status(const QString& key, VHeaderStatus* out) const;
    void rebuildFontMetrics();

    CDelegateKeyStateT<CRow> m_statusMap;  // row key -> status
    QMap<QString, QString> m_parentMap;             // row key -> parent key, "" for a root
    QString m_qsLastKey;                            // the root marked last
    int m_nSortOrder;
    QString m_qsFontKey;
    std::unique_ptr<QFontMetrics> m_pFontMetrics;   // of m_qsFontKey, for the tip test
};

} // namespace UW
